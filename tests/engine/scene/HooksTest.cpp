/*
 * Drives the World frame by frame and checks component hooks, deferred destruction, scene loading
 * and object lookup. Recorder components write a "label.Hook" line into a test's Journal each time
 * a hook runs, so hook order becomes a list of strings that can be compared. Step() advances
 * frames, and clearing the lines between steps narrows a check to the frames that follow. Actions
 * in the middle of a frame are injected through a recorder's update callback.
 */
#include "WorldFixture.h"

#include "engine/scene/GameObject.h"

#include <functional>

using namespace engine;

namespace {

class Recorder : public Component {
public:
    // Not owned, and Note dereferences it unchecked, so it must be set before the first hook runs.
    Journal* journal = nullptr;
    std::string label;
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { journal->Add(label + "." + hook); }
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override {
        // Noted before the callback, so the line is there even if the callback throws, and it
        // precedes the lines of hooks the callback triggers.
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }
};

// Hooks of a component added outside a build run inside AddComponent, so the fields are set inside a scope.
Recorder& AddRecorder(GameObject& object, Journal& journal, std::string label) {
    // Lives until the return, after both fields are set. Inside a prefab builder the hooks wait
    // longer still, until the whole prefab is built.
    World::BuildScope scope;
    auto& recorder = object.AddComponent<Recorder>();
    recorder.journal = &journal;
    recorder.label = std::move(label);
    return recorder;
}

} // namespace

TEST_F(WorldTest, PrefabHooksRunAfterWiringAndStartWaitsForAFrame) {
    Journal journal;
    World::Get().RegisterPrefab("Prefabs/Pair", [&]() -> GameObject& {
        auto& root = GameObject::Create("Root");
        AddRecorder(root, journal, "a");
        auto& child = GameObject::Create("Child", root.transform());
        AddRecorder(child, journal, "b");
        // Last step of the builder, yet expected first in the journal: closing the scopes inside
        // AddRecorder must not release any hooks while the prefab is being built.
        journal.Add("wired");
        return root;
    });
    World::Get().Instantiate("Prefabs/Pair");
    // Hooks go in passes over the whole prefab: both Created before either Enabled, and no Start
    // until a frame runs.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"wired", "a.Created", "b.Created", "a.Enabled", "b.Enabled"}));
    journal.lines.clear();
    Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(WorldTest, InactiveObjectsGetNoHooksAndDisabledComponentsNoStart) {
    Journal journal;
    auto& object = GameObject::Create("Sleeper");
    // Deactivated before the recorder is added, so even Created is held back.
    object.SetActive(false);
    auto& recorder = AddRecorder(object, journal, "s");
    Step(3);
    EXPECT_TRUE(journal.lines.empty());

    // Disabled before activation, which separates the two conditions: an active object is enough
    // for Created, while Enabled and Start also need an enabled component.
    recorder.SetEnabled(false);
    object.SetActive(true);
    Step(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"s.Created"}));

    recorder.SetEnabled(true);
    Step();
    // The journal was not cleared, so this also shows that Created does not run a second time.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"s.Created", "s.Enabled", "s.Start", "s.Update"}));
}

TEST_F(WorldTest, ExecutionOrderByClassThenCreation) {
    struct Late : Recorder {};
    // Late is created first but must update last, so the class order outranks creation order. The
    // two plain recorders then follow creation order between themselves.
    ExecutionOrder::Set<Late>(10);
    Journal journal;
    auto& object = GameObject::Create("O");
    {
        // AddRecorder only makes plain Recorders, so the scope is opened by hand; the block's end
        // closes it once the fields are set.
        World::BuildScope scope;
        auto& late = object.AddComponent<Late>();
        late.journal = &journal;
        late.label = "late";
    }
    AddRecorder(object, journal, "first");
    AddRecorder(GameObject::Create("P"), journal, "second");
    Step(2);
    journal.lines.erase(
        std::remove_if(journal.lines.begin(), journal.lines.end(),
                       [](const std::string& l) { return l.find("Update") == std::string::npos; }),
        journal.lines.end());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first.Update", "second.Update", "late.Update",
                                                       "first.Update", "second.Update", "late.Update"}));
}

TEST_F(WorldTest, DestroyFromInsideACallbackIsDeferredToTheFrameEnd) {
    Journal journal;
    auto& victim = GameObject::Create("Victim");
    auto& victimRecorder = AddRecorder(victim, journal, "v");
    Ref<Recorder> victimRef(victimRecorder);
    auto& killer = AddRecorder(GameObject::Create("Killer"), journal, "k");
    bool stillUsable = false;
    killer.onUpdate = [&] {
        GameObject::Destroy(victim);
        GameObject::Destroy(victim); // twice is harmless
        // Evaluated after both Destroy calls but still inside the callback: the reference must
        // resolve and the object must report that it is being destroyed.
        stillUsable = victimRef && victimRef->gameObject().IsDestroying();
    };
    Step();
    EXPECT_TRUE(stillUsable);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(journal.Count("v.Disabled"), 1);
    EXPECT_EQ(journal.Count("v.Destroyed"), 1);
    // A dead reference throws on access instead of reaching a destroyed component.
    EXPECT_THROW(victimRef->SetEnabled(false), NullReferenceError);
}

TEST_F(WorldTest, DeactivatingAnotherObjectMidFrameSkipsItsUpdate) {
    Journal journal;
    auto& first = AddRecorder(GameObject::Create("First"), journal, "first");
    auto& second = AddRecorder(GameObject::Create("Second"), journal, "second");
    Step();
    journal.lines.clear();
    // First was created earlier and so updates earlier, which means Second is disabled before its
    // turn in the same frame.
    first.onUpdate = [&] { second.gameObject().SetActive(false); };
    Step();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first.Update", "second.Disabled"}));
    // Runs in both of the next frames. The first call notes Enabled at once, without an Update
    // that frame; the second finds the object already active and adds no line.
    first.onUpdate = [&] { second.gameObject().SetActive(true); };
    journal.lines.clear();
    Step(2);
    // Started once already, so back on the next frame with no second Start.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first.Update", "second.Enabled", "first.Update", "second.Update"}));
}

TEST_F(WorldTest, AnObjectDeactivatingItselfMidFrameDisablesEveryComponent) {
    // Several components leave the running list during one walk of it; later ones must still be found.
    Journal journal;
    auto& object = GameObject::Create("Pooled");
    std::vector<Recorder*> parts;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        parts.push_back(&AddRecorder(object, journal, label));
    }
    AddRecorder(GameObject::Create("Other"), journal, "o");
    Step();
    // Index 2 is "c", so a and b have already updated when the object goes inactive, while d and e
    // are still waiting.
    parts[2]->onUpdate = [&] { object.SetActive(false); };
    journal.lines.clear();
    Step(2);
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        EXPECT_EQ(journal.Count(std::string(label) + ".Disabled"), 1) << label;
    }
    EXPECT_EQ(journal.Count("d.Update"), 0);
    // The unrelated object updates in both frames, so the walk neither stops nor skips it when
    // entries drop out.
    EXPECT_EQ(journal.Count("o.Update"), 2);
}

TEST_F(WorldTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Journal journal;
    auto& thrower = AddRecorder(GameObject::Create("Thrower"), journal, "t");
    AddRecorder(GameObject::Create("Other"), journal, "o");
    thrower.onUpdate = [] { throw std::runtime_error("boom"); };
    Step(2);
    // One exception per frame: the throwing component stays enabled and is called again on the
    // second frame.
    EXPECT_EQ(NewExceptions(), 2);
    EXPECT_EQ(journal.Count("o.Update"), 2);
}

TEST_F(WorldTest, DestroyingAParentTakesChildrenAndWeakRefsDie) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", parent.transform());
    Ref<GameObject> childRef(child);
    GameObject::Destroy(parent);
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(World::Get().FindObject("Child"), nullptr);
}

TEST_F(WorldTest, ScenesLoadAsyncWithCallbackBeforeFirstFrameAndKeepPersistentObjects) {
    Journal journal;
    World& world = World::Get();
    world.RegisterScene(1, "Street", [&] { AddRecorder(GameObject::Create("Zombie"), journal, "z"); });
    world.RegisterScene(2, "Yard", [&] { AddRecorder(GameObject::Create("Boss"), journal, "b"); });
    auto& kept = GameObject::Create("Manager");
    world.KeepAcrossLoads(kept);
    int loadedEvents = 0;
    world.sceneLoaded.Connect([&](Scene&) { ++loadedEvents; });

    world.LoadSceneAsync(1, LoadMode::Additive, [&] { journal.Add("loaded"); });
    // The load call itself builds nothing; the scene builder runs during the next Step.
    EXPECT_TRUE(journal.lines.empty());
    Step();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"z.Created", "z.Enabled", "loaded", "z.Start", "z.Update"}));

    // Single mode replaces the loaded scene, so Zombie goes while Manager, marked as kept, stays.
    world.LoadSceneAsync(2, LoadMode::Single);
    Step();
    EXPECT_TRUE(journal.Has("z.Destroyed"));
    EXPECT_EQ(world.FindObject("Zombie"), nullptr);
    EXPECT_NE(world.FindObject("Boss"), nullptr);
    EXPECT_NE(world.FindObject("Manager"), nullptr);
    // One event per load, for additive and single mode alike, with or without a completion
    // callback.
    EXPECT_EQ(loadedEvents, 2);
}

TEST_F(WorldTest, FindIncludesInactiveOnlyWhenAsked) {
    Journal journal;
    auto& object = GameObject::Create("Hidden");
    AddRecorder(object, journal, "h");
    object.SetActive(false);
    // No Step comes after SetActive, so the lookup must reflect the inactive state immediately.
    EXPECT_TRUE(World::Get().FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(World::Get().FindObjectsOfType<Recorder>(true).size(), 1u);
}
