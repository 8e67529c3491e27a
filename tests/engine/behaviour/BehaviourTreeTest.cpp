/*
 * Runs behaviour trees written as inline JSON and compares what their tasks did with an expected
 * trace. SetUp registers the test tasks by name, Load parses JSON into an asset, and each instance
 * made from it has its own state. Run ticks such an instance directly, while Step moves the world
 * so that a BehaviourTreeRunner does the ticking. The tasks write to one global journal, which a
 * test clears whenever it wants to compare a fresh stretch. Logged errors are collected in the
 * fixture for the tests of bad data.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// The trace the tests compare: "a+" is the start of task a, "aR" an update with its script letter,
// "a-" its end. Run adds "| " after each tick. It outlives a single test, so SetUp clears it.
std::string journal;

/// Plays a script, one letter an update: S success, F failure, R running, X throws. The place in the
/// script survives re-entry; past its end the last letter repeats.
class Scripted : public Task {
public:
    std::string label = "?";
    std::string script = "S";
    void Fields(TaskFields& fields) override {
        fields.Field("label", label);
        fields.Field("script", script);
    }
    void OnStart() override { journal += label + "+ "; }
    TaskStatus OnUpdate() override {
        // Holds on the last letter: "RS" plays R, S, S and so on. The script needs at least one
        // letter, since size() - 1 would wrap around on an empty one. OnStart leaves next_ alone,
        // so a task entered again goes on in its script.
        char step = script[std::min(next_++, script.size() - 1)];
        // Written before the throw, so that an X shows up in the trace too.
        journal += label + std::string(1, step) + " ";
        if (step == 'X') {
            throw std::runtime_error("scripted failure");
        }
        return step == 'S' ? TaskStatus::Success : step == 'F' ? TaskStatus::Failure : TaskStatus::Running;
    }
    void OnEnd() override { journal += label + "- "; }

private:
    std::size_t next_ = 0;
};

/// Adds `step` to a shared counter and notes what it saw.
class Counter : public Task {
public:
    // Bound to a tree variable it is shared with the other tasks bound to it; given under "fields"
    // it is this task's own number.
    Shared<int> counter;
    int step = 1;
    int awakened = 0;
    void Fields(TaskFields& fields) override {
        fields.Field("counter", counter);
        fields.Field("step", step);
    }
    void OnAwake() override { ++awakened; }
    TaskStatus OnUpdate() override {
        // Assigning writes through to the bound variable, so the next task in the same tick
        // already reads the sum.
        counter = counter.Get() + step;
        journal += std::to_string(counter.Get()) + " ";
        return TaskStatus::Success;
    }
};

class Holder : public Component {
public:
    int value = 0;
};

/// Reads a component through an object variable that only code fills.
class ReadHolder : public Task {
public:
    Shared<Ref<Holder>> holder;
    Shared<glm::vec3> where;
    void Fields(TaskFields& fields) override {
        fields.Field("holder", holder);
        fields.Field("where", where);
    }
    TaskStatus OnUpdate() override {
        // Follows the reference without a check, so code must have set the holder variable before
        // the first update.
        journal += std::to_string(holder->value) + "@" + std::to_string(int(where.Get().x)) + " ";
        return TaskStatus::Success;
    }
};

/// Starts a routine for the tree that counts frames, and names the object running it.
class Ticker : public Task {
public:
    // Static, so a test can read it without finding the task. SetUp does not reset it: the count
    // runs on across trees.
    static inline int frames = 0;
    void OnStart() override { StartRoutine(Count()); }
    TaskStatus OnUpdate() override {
        journal += gameObject().name + " ";
        return TaskStatus::Running;
    }

private:
    Routine Count() {
        // Has no end of its own; it counts once a frame until the routine is stopped from outside.
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    }
};

// Resets time, world and journal around each test and owns the clock the frames run on. Run and
// Step both advance realNow, so time keeps rising when a test mixes them.
class BehaviourTreeTest : public testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Time::Reset();
        World::Reset();
        Log::SetEchoToStderr(false);
        // Parsing looks task names up in the registry, so this has to come before any Load.
        // TearDown clears the registry again.
        TaskRegistry::Register<Scripted>("Scripted");
        TaskRegistry::Register<Counter>("Counter");
        TaskRegistry::Register<ReadHolder>("ReadHolder");
        TaskRegistry::Register<Ticker>("Ticker");
        listener = Log::AddListener([this](LogLevel level, std::string_view line) {
            // Only errors are kept, one per line, so warnings and other messages cannot satisfy a
            // check.
            if (level == LogLevel::Error) {
                errors += std::string(line) + "\n";
            }
        });
    }
    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture is destroyed.
        Log::RemoveListener(listener);
        World::Reset();
        TaskRegistry::Clear();
    }

    std::shared_ptr<const BehaviourTreeAsset> Load(const std::string& json) {
        auto asset = BehaviourTreeAsset::Parse(json, "test.json");
        // On failure the collected errors become the test's message and null is returned, so a
        // caller that uses the asset at once relies on valid JSON.
        EXPECT_TRUE(asset) << errors;
        return asset;
    }
    /// Ticks a tree on its own, 0.1 s of real time a tick, and returns the statuses as letters.
    std::string Run(BehaviourTree& tree, int ticks) {
        std::string statuses;
        for (int i = 0; i < ticks; ++i) {
            realNow += 0.1;
            Time::BeginFrame(realNow, 1.0f);
            TaskStatus status = tree.Tick();
            statuses += status == TaskStatus::Success ? 'S' : status == TaskStatus::Failure ? 'F' : 'R';
            // Added even when no task ran, so an idle tick still shows as a bare bar.
            journal += "| ";
        }
        return statuses;
    }
    void Step(int frames = 1) {
        // One world step a frame, 1/60 s apart; the runner component ticks its tree from there.
        for (int i = 0; i < frames; ++i) {
            realNow += 1.0 / 60;
            World::Get().Step(realNow);
        }
    }

    double realNow = 0;
    int listener = 0;
    std::string errors;
};

// Builds the JSON for one Scripted task. The texts go in unescaped, so they must not contain
// quotes or backslashes.
std::string Leaf(const std::string& label, const std::string& script) {
    return R"({"task": "Scripted", "fields": {"label": ")" + label + R"(", "script": ")" + script + R"("}})";
}

// One tree with the statuses and the journal it should give: a status letter and a "| " for each
// tick.
struct CompositeCase {
    const char* what;
    std::string root;
    int ticks;
    std::string statuses;
    std::string journal;
    float timeScale = 1;
};

TEST_F(BehaviourTreeTest, CompositesFollowTheirRules) {
    const std::string a = Leaf("a", "S"), b = Leaf("b", "S"), aRS = Leaf("a", "RS");
    // Reading a case: in "parallel waits for all", a succeeds on tick 2 and is not entered again,
    // while b runs on to tick 3. An aborted child gets its "b-" without another update. A wait of
    // 0.25 s needs four ticks of 0.1 s because it counts from its first tick: 0, 0.1, 0.2, 0.3.
    // The weights [0,1] leave only b to draw, whatever the seed.
    const CompositeCase cases[] = {
        {"sequence runs all", R"({"type":"sequence","children":[)" + a + "," + b + "]}", 1, "S",
         "a+ aS a- b+ bS b- | "},
        {"sequence stops at a failure",
         R"({"type":"sequence","children":[)" + Leaf("a", "F") + "," + b + "]}", 1, "F", "a+ aF a- | "},
        {"sequence resumes its running child", R"({"type":"sequence","children":[)" + aRS + "," + b + "]}", 2,
         "RS", "a+ aR | aS a- b+ bS b- | "},
        {"selector stops at a success",
         R"({"type":"selector","children":[)" + Leaf("a", "F") + "," + b + "]}", 1, "S",
         "a+ aF a- b+ bS b- | "},
        {"selector fails when all fail",
         R"({"type":"selector","children":[)" + Leaf("a", "F") + "," + Leaf("b", "F") + "]}", 1, "F",
         "a+ aF a- b+ bF b- | "},
        {"parallel waits for all", R"({"type":"parallel","children":[)" + aRS + "," + Leaf("b", "RRS") + "]}",
         3, "RRS", "a+ aR b+ bR | aS a- bR | bS b- | "},
        {"parallel fails at the first failure and aborts the rest",
         R"({"type":"parallel","children":[)" + Leaf("a", "RF") + "," + Leaf("b", "R") + "]}", 2, "RF",
         "a+ aR b+ bR | aF a- b- | "},
        {"parallel with succeedOnAny",
         R"({"type":"parallel","succeedOnAny":true,"children":[)" + aRS + "," + Leaf("b", "R") + "]}", 2,
         "RS", "a+ aR b+ bR | aS a- b- | "},
        {"repeater runs once a tick", R"({"type":"repeater","count":3,"child":)" + a + "}", 3, "RRS",
         "a+ aS a- | a+ aS a- | a+ aS a- | "},
        {"repeater ends on failure when asked",
         R"({"type":"repeater","endOnFailure":true,"child":)" + Leaf("a", "SF") + "}", 2, "RF",
         "a+ aS a- | a+ aF a- | "},
        {"repeater without count goes on", R"({"type":"repeater","child":)" + Leaf("a", "F") + "}", 3, "RRR",
         "a+ aF a- | a+ aF a- | a+ aF a- | "},
        {"inverter", R"({"type":"inverter","child":)" + aRS + "}", 2, "RF", "a+ aR | aS a- | "},
        {"succeeder", R"({"type":"succeeder","child":)" + Leaf("a", "F") + "}", 1, "S", "a+ aF a- | "},
        {"random honours weights", R"({"type":"random","weights":[0,1],"children":[)" + a + "," + b + "]}", 1,
         "S", "b+ bS b- | "},
        {"game-time wait", R"({"type":"sequence","children":[{"type":"wait","seconds":0.25},)" + a + "]}", 4,
         "RRRS", "| | | a+ aS a- | "},
        {"game-time wait stands still at scale 0", R"({"type":"wait","seconds":0.25})", 5, "RRRRR",
         "| | | | | ", 0},
        {"real-time wait runs at scale 0", R"({"type":"wait","seconds":0.25,"realTime":true})", 4, "RRRS",
         "| | | | ", 0},
        {"a throwing task fails and the tree goes on",
         R"({"type":"selector","children":[)" + Leaf("a", "X") + "," + b + "]}", 1, "S",
         "a+ aX a- b+ bS b- | "},
        {"a completed tree stays completed", a, 3, "SSS", "a+ aS a- | | | "},
    };
    for (const CompositeCase& test : cases) {
        SCOPED_TRACE(test.what);
        journal.clear();
        // The scale is global, so it is set for every case; otherwise the 0 of one wait case would
        // carry over into the next.
        Time::SetScale(test.timeScale);
        auto asset = Load(R"({"root":)" + test.root + "}");
        ASSERT_TRUE(asset);
        auto tree = asset->Instantiate(1);
        // There is no game object here, which is fine for tasks that never ask for one.
        tree->Awake(nullptr);
        tree->Start();
        EXPECT_EQ(Run(*tree, test.ticks), test.statuses);
        EXPECT_EQ(journal, test.journal);
    }
    // Just one script in the table contains an X.
    EXPECT_EQ(Log::ExceptionCount(), 1) << "the throwing task is logged as an exception";
}

TEST_F(BehaviourTreeTest, RandomChoiceFollowsTheSeed) {
    // A repeater without a count makes one draw a tick and goes on, so 30 ticks give 30 draws.
    auto asset = Load(R"({"root":{"type":"repeater","child":{"type":"random","children":[)" + Leaf("a", "S") +
                      "," + Leaf("b", "S") + "," + Leaf("c", "S") + "]}}}");
    // Makes a new instance for each call and returns a copy of its journal, so the results can be
    // compared after the next call has cleared it.
    auto picks = [&](std::uint64_t seed) {
        journal.clear();
        auto tree = asset->Instantiate(seed);
        tree->Start();
        Run(*tree, 30);
        return journal;
    };
    std::string first = picks(5);
    EXPECT_EQ(picks(5), first);
    EXPECT_NE(picks(6), first);
    // The seed is fixed, so this check gives the same answer on each run.
    for (const char* label : {"a+", "b+", "c+"}) {
        EXPECT_NE(first.find(label), std::string::npos) << "30 draws never picked " << label;
    }
}

TEST_F(BehaviourTreeTest, TasksShareVariablesAndCodeReachesThemByName) {
    // "holder" is missing from the variables on purpose: binding it creates it, typed by the
    // field. A vec3 has to name its type, while the plain 5 is taken as an int.
    auto asset = Load(R"({"variables": {"count": 5, "where": {"type": "vec3", "value": [7, 0, 0]}},
        "root": {"type": "sequence", "children": [
            {"task": "Counter", "bind": {"counter": "count"}},
            {"task": "Counter", "bind": {"counter": "count"}, "fields": {"step": 10}},
            {"task": "Counter", "fields": {"counter": 100}},
            {"task": "ReadHolder", "bind": {"holder": "holder", "where": "where"}}]}})");
    auto& object = GameObject::Create("boss");
    auto& holder = object.AddComponent<Holder>();
    holder.value = 42;
    auto& runner = object.AddComponent<BehaviourTreeRunner>();
    runner.SetTree(asset);
    EXPECT_TRUE(runner.HasVariable("holder")) << "made by its first binding";
    EXPECT_TRUE(runner.SetVariable("holder", Ref<Holder>(holder)));
    EXPECT_FALSE(runner.SetVariable("count", 1.5f)) << "a variable keeps its type";
    // Replaces the 5 from the asset before the first tick, so the sums below start from 1.
    EXPECT_TRUE(runner.SetVariable("count", 1));

    Step();
    // 1 + 1 = 2, then 2 + 10 = 12 through the same variable. The third counter is unbound and has
    // its own 100 + 1. Last come the holder's 42 and the x of where.
    EXPECT_EQ(journal, "2 12 101 42@7 ");
    EXPECT_EQ(runner.GetVariable<int>("count"), 12);
    // Asking for the wrong type gives no value rather than a converted one.
    EXPECT_EQ(runner.GetVariable<float>("count"), std::nullopt);
    EXPECT_EQ(runner.Tree()->FindTask<Counter>()->awakened, 1);

    // Made after the runner's copy reached 12, and still starts from the asset's 5.
    auto other = asset->Instantiate();
    EXPECT_EQ(other->Variables().Get<int>("count"), 5) << "each instance has its own variables";
}

TEST_F(BehaviourTreeTest, RunnerRestartsStopsAndTicksAtTimeScaleZero) {
    auto asset = Load(R"({"root":{"type":"sequence","children":[)" + Leaf("a", "RS") + "]}}");
    auto& object = GameObject::Create("bot");
    auto& runner = object.AddComponent<BehaviourTreeRunner>();
    runner.SetTree(asset);
    // Two frames use up "RS"; the other two must add nothing.
    Step(4);
    EXPECT_EQ(journal, "a+ aR aS a- ") << "without restart the tree runs once";
    EXPECT_FALSE(runner.IsRunning());

    journal.clear();
    runner.restartWhenComplete = true;
    runner.StartTree();
    Step(4);
    // There is no R any more: StartTree reuses the same task objects, whose script is already at
    // its last letter. Each frame therefore completes one whole run.
    EXPECT_EQ(journal, "a+ aS a- a+ aS a- a+ aS a- a+ aS a- ") << "restarts on the next frame";

    journal.clear();
    Time::SetScale(0);
    Step(1);
    EXPECT_EQ(journal, "a+ aS a- ") << "ticks at time scale 0 by default";
    // With the scale still at 0, the two frames that follow must leave the journal as it is.
    runner.tickWhenTimeStopped = false;
    Step(2);
    EXPECT_EQ(journal, "a+ aS a- ");
    Time::SetScale(1);

    runner.restartWhenComplete = false;
    runner.SetTree(Load(R"({"root":)" + Leaf("p", "RRS") + "}"));
    // Cleared after SetTree, so the "p+" below shows that the task starts on the first tick and
    // not when the tree is set.
    journal.clear();
    Step(1);
    runner.SetEnabled(false);
    runner.SetEnabled(true);
    Step(1);
    // The second pR is the next letter of "RRS": the task is entered again, but its script is not
    // rewound.
    EXPECT_EQ(journal, "p+ pR p- p+ pR ") << "disabling ends the running task, enabling starts from the root";

    // The opposite setting: the two frames while disabled leave no entry, and no "q-" or second
    // "q+" appears around the pause.
    runner.pauseWhenDisabled = true;
    runner.SetTree(Load(R"({"root":)" + Leaf("q", "RRS") + "}"));
    journal.clear();
    Step(1);
    runner.SetEnabled(false);
    Step(2);
    runner.SetEnabled(true);
    Step(2);
    EXPECT_EQ(journal, "q+ qR qR qS q- ") << "a paused tree goes on where it was";
}

TEST_F(BehaviourTreeTest, TaskRoutinesRunOnTheObjectAndStopWithTheTree) {
    auto asset = Load(R"({"root": {"task": "Ticker"}})");
    auto& object = GameObject::Create("bot");
    auto& runner = object.AddComponent<BehaviourTreeRunner>();
    runner.SetTree(asset);
    Step(3);
    EXPECT_EQ(journal, "bot bot bot ");
    // The routine counts in the frame that starts it as well, so three frames give 3.
    EXPECT_EQ(Ticker::frames, 3);
    // Stops the routines alone, without disabling the runner or replacing its tree.
    runner.Tree()->StopRoutines();
    Step(2);
    EXPECT_EQ(Ticker::frames, 3);

    // Never handed to a runner, so gameObject() has nothing to return. The task throws, which the
    // tree turns into a failure and the log counts as one exception.
    auto loose = asset->Instantiate();
    loose->Start();
    EXPECT_EQ(Run(*loose, 1), "F") << "a tree no object runs has no gameObject";
    EXPECT_EQ(Log::ExceptionCount(), 1);
    loose->StopRoutines();
}

TEST_F(BehaviourTreeTest, BadDataIsReportedByNameAndReason) {
    // Pairs of bad JSON and a part of the message it should cause. Nodes are named by their path
    // from the root with children counted from 0, so the second child is root.children[1]; a
    // node's name follows in brackets. Fragments that stop early, such as "wants", leave the rest
    // of the wording free.
    const std::pair<std::string, std::string> cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "must be one JSON object"},
        {R"({"variables": {}})", "needs a \"root\" node"},
        {R"({"root": {"task": "Nope"}})", "root: unknown task 'Nope'"},
        {R"({"root": {"type": "sequence", "children": [{"task": "Scripted"}, {"type": "loop"}]}})",
         "root.children[1]: unknown node type 'loop'"},
        {R"({"root": {"name": "rest", "label": "x"}})", "root (rest): a node needs a \"task\" or a \"type\""},
        {R"({"root": {"task": "Scripted", "fields": {"scrip": "S"}}})",
         "task 'Scripted' has no field 'scrip'"},
        {R"({"root": {"task": "Scripted", "bind": {"script": "s"}}})",
         "task 'Scripted' has no shared field 'script'"},
        {R"({"root": {"task": "Scripted", "fields": {"script": 3}}})",
         "field 'script' of task 'Scripted' wants"},
        {R"({"variables": {"count": 1.5}, "root": {"task": "Counter", "bind": {"counter": "count"}}})",
         "field 'counter' (int) cannot bind variable 'count' holding a float"},
        {R"({"root": {"type": "sequence", "children": []}})", "needs a non-empty \"children\" array"},
        {R"({"root": {"type": "inverter"}})", "needs a \"child\""},
        {R"({"root": {"type": "wait"}})", "a wait needs \"seconds\""},
        {R"({"root": {"type": "repeater", "count": -2, "child": {"task": "Scripted"}}})",
         "\"count\" must be"},
        {R"({"root": {"type": "random", "weights": [0], "children": [{"task": "Scripted"}]}})",
         "add up to 0"},
        {R"({"variables": {"v": {"type": "quaternion"}}, "root": {"task": "Scripted"}})", "variable 'v'"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        // Without this, the message of an earlier case could satisfy the searches below.
        errors.clear();
        EXPECT_FALSE(BehaviourTreeAsset::Parse(json, "broken.json"));
        EXPECT_NE(errors.find("behaviour tree 'broken.json': "), std::string::npos) << errors;
        EXPECT_NE(errors.find(reason), std::string::npos) << errors;
    }
    errors.clear();
    // A file that cannot be read fails the same way as bad content: null, and an error that gives
    // the path.
    EXPECT_FALSE(BehaviourTreeAsset::LoadFile("/nonexistent/tree.json"));
    EXPECT_NE(errors.find("'/nonexistent/tree.json': cannot read"), std::string::npos) << errors;
    // Bad data must come back as logged errors, not as exceptions.
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

} // namespace
