/*
 * Turns JSON text into a filled AnimatorController, or logs one reason and yields null. Reading
 * runs in a fixed order: model name, parameters, states, then transitions and the entry, because
 * each step resolves names against what the earlier ones stored. Names become indices into the
 * controller's vectors, so reordering or removing elements afterwards would make those indices
 * point at the wrong thing. A reader that meets bad data throws, which abandons the whole
 * controller rather than a single entry.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using json = nlohmann::json;
using Controller = AnimatorController;

// The one exception type that Parse catches and logs. A reader that wants its message reported
// must throw this, which is why Member translates JSON type errors into it.
struct BadController : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An absent key gives the fallback, while a key that is present with an unsuitable value throws.
// Looking up a key in something that is not an object finds nothing, so a stray number in a list
// reads as all fallbacks and is left to the caller's own checks. With T = json, whatever value is
// there passes unchanged.
template <class T>
T Member(const json& object, const char* key, T fallback, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    try {
        return found->get<T>();
    } catch (const json::exception&) {
        throw BadController(where + ": '" + key + "' has the wrong type: " + found->dump());
    }
}

// Turns the -1 of a failed lookup into an exception, so an index stored through here refers to an
// existing parameter. The parameters must therefore be read before anything that names one.
int ParameterIndex(const Controller& controller, const std::string& name, const std::string& where) {
    int index = controller.FindParameter(Animator::StringToHash(name));
    if (index < 0) {
        throw BadController(where + ": no parameter named '" + name + "'");
    }
    return index;
}

int StateIndex(const Controller& controller, const std::string& name, const std::string& where) {
    int index = controller.FindState(Animator::StringToHash(name));
    if (index < 0) {
        throw BadController(where + ": no state named '" + name + "'");
    }
    return index;
}

Controller::Parameter ReadParameter(const json& item) {
    std::string where = "parameter " + item.dump();
    Controller::Parameter parameter;
    parameter.name = Member<std::string>(item, "name", "", where);
    std::string type = Member<std::string>(item, "type", "float", where);
    static const std::pair<const char*, Controller::ParameterType> types[] = {
        {"float", Controller::ParameterType::Float},
        {"int", Controller::ParameterType::Int},
        {"bool", Controller::ParameterType::Bool},
        {"trigger", Controller::ParameterType::Trigger}};
    auto found = std::find_if(std::begin(types), std::end(types), [&](auto& t) { return type == t.first; });
    if (parameter.name.empty() || found == std::end(types)) {
        throw BadController(where + ": needs a 'name' and a 'type' of float, int, bool or trigger");
    }
    parameter.type = found->second;
    parameter.id = Animator::StringToHash(parameter.name);
    // Defaults are held as floats whatever the declared type: true becomes 1, false 0, and a
    // number is stored as a float. Without the key the value stays 0.
    auto value = item.find("default");
    if (value != item.end()) {
        if (!value->is_number() && !value->is_boolean()) {
            throw BadController(where + ": 'default' must be a number or true/false");
        }
        parameter.defaultValue = value->is_boolean() ? float(value->get<bool>()) : value->get<float>();
    }
    return parameter;
}

/// "Name", "!Name" or "Name op value".
Controller::Condition ReadCondition(const Controller& controller, const std::string& text,
                                    const std::string& where) {
    // Words are split at whitespace, so "Hand == 2" gives "Hand", "==" and 2. Written as "Hand==2"
    // it is a single word and is looked up as a parameter of that whole name.
    std::istringstream words(text);
    std::string name;
    std::string op;
    float value = 0;
    words >> name >> op >> value;
    Controller::Condition condition;
    // This has to come before the stream's failure test: a lone "isLive" or "!isLive" also leaves
    // the stream failed, since there was no operator or number to extract.
    if (op.empty()) {
        bool negated = name.starts_with('!');
        condition.parameter = ParameterIndex(controller, negated ? name.substr(1) : name, where);
        condition.op = negated ? Controller::Op::IfNot : Controller::Op::If;
        return condition;
    }
    static const std::pair<const char*, Controller::Op> ops[] = {{">", Controller::Op::Greater},
                                                                 {"<", Controller::Op::Less},
                                                                 {"==", Controller::Op::Equals},
                                                                 {"!=", Controller::Op::NotEqual}};
    auto found = std::find_if(std::begin(ops), std::end(ops), [&](auto& o) { return op == o.first; });
    // The failed stream catches a missing or non-numeric value, such as "Hand ==" or "Hand ==
    // two".
    if (found == std::end(ops) || words.fail()) {
        throw BadController(where + ": cannot read the condition '" + text + "'");
    }
    condition.parameter = ParameterIndex(controller, name, where);
    condition.op = found->second;
    condition.threshold = value;
    return condition;
}

// Needs the complete state list, as the destination is stored as an index into it.
Controller::Transition ReadTransition(const Controller& controller, const json& item,
                                      const std::string& where) {
    Controller::Transition transition;
    transition.destination = StateIndex(controller, Member<std::string>(item, "to", "", where), where);
    for (const auto& text : Member<std::vector<std::string>>(item, "when", {}, where)) {
        transition.conditions.push_back(ReadCondition(controller, text, where));
    }
    // Kept apart from the value, so that an explicit exit time of 0 differs from having none.
    transition.hasExitTime = item.contains("exitTime");
    transition.exitTime = Member<float>(item, "exitTime", 0, where);
    // A negative duration becomes 0, which means a cut.
    transition.duration = std::max(Member<float>(item, "duration", 0, where), 0.0f);
    transition.offset = Member<float>(item, "offset", 0, where);
    transition.toSelf = Member<bool>(item, "toSelf", false, where);
    // With no conditions and no exit time there would be nothing to wait for, and the transition
    // could fire at once.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        throw BadController(where + ": a transition needs conditions or an exit time");
    }
    return transition;
}

// A '#' marks a full reference and is used as it stands. Otherwise the model name is put in front:
// "Idle" with the model "models/zombie.glb" loads "models/zombie.glb#Idle". Hence Read sets
// modelName before it reads any state.
std::shared_ptr<const AnimationClip> ReadClip(const Controller& controller, const std::string& clip,
                                              const std::string& where) {
    bool ownFile = clip.find('#') != std::string::npos;
    if (!ownFile && controller.modelName.empty()) {
        throw BadController(where + ": clip '" + clip + "' needs a \"model\" or a \"file.glb#Clip\" name");
    }
    std::string reference = ownFile ? clip : controller.modelName + "#" + clip;
    auto loaded = AnimationClip::Load(reference);
    if (!loaded) {
        throw BadController(where + ": clip '" + reference + "' cannot be loaded");
    }
    return loaded;
}

/// The state's own fields; its transitions are read once every state exists.
Controller::State ReadState(const Controller& controller, const json& item) {
    Controller::State state;
    // The dump holds the whole state with its motions and transitions, so it is cut to 40
    // characters for the message. Once the name is known, it labels the errors instead.
    state.name = Member<std::string>(item, "name", "", "state " + item.dump().substr(0, 40));
    std::string where = "state '" + state.name + "'";
    if (state.name.empty()) {
        throw BadController(where + ": needs a name");
    }
    state.id = Animator::StringToHash(state.name);
    // "clip" takes precedence over "blend". A plain clip becomes a single motion at 0, and
    // blendParameter stays -1.
    if (item.contains("clip")) {
        state.motions.push_back(
            {ReadClip(controller, Member<std::string>(item, "clip", "", where), where), 0});
    } else {
        state.blendParameter =
            ParameterIndex(controller, Member<std::string>(item, "blend", "", where), where);
        for (const auto& motion : Member<json>(item, "motions", json::array(), where)) {
            state.motions.push_back(
                {ReadClip(controller, Member<std::string>(motion, "clip", "", where), where),
                 Member<float>(motion, "at", 0, where)});
        }
        // The file may list motions in any order, but State promises ascending "at". Motions at
        // 1.5 and 0 end up as 0, 1.5, and those with equal values keep their file order.
        std::stable_sort(state.motions.begin(), state.motions.end(),
                         [](auto& a, auto& b) { return a.at < b.at; });
    }
    if (state.motions.empty()) {
        throw BadController(where + ": needs a 'clip' or a 'blend' with 'motions'");
    }
    state.loop = Member<bool>(item, "loop", true, where);
    state.speed = Member<float>(item, "speed", 1, where);
    state.cycleOffset = Member<float>(item, "cycleOffset", 0, where);
    // The index stays -1 when the key is absent, because 0 is already a valid parameter.
    if (item.contains("speedParameter")) {
        state.speedParameter =
            ParameterIndex(controller, Member<std::string>(item, "speedParameter", "", where), where);
    }
    if (item.contains("cycleOffsetParameter")) {
        state.cycleOffsetParameter =
            ParameterIndex(controller, Member<std::string>(item, "cycleOffsetParameter", "", where), where);
    }
    return state;
}

void Read(Controller& controller, const json& root) {
    if (!root.is_object()) {
        throw BadController("the file must hold one JSON object");
    }
    controller.modelName = Member<std::string>(root, "model", "", "the controller");
    for (const auto& item : Member<json>(root, "parameters", json::array(), "the controller")) {
        controller.parameters.push_back(ReadParameter(item));
    }
    // Kept in a local because it is walked twice. The first pass pushes one state per item, so
    // states[i] and controller.states[i] describe the same state in the second.
    const json states = Member<json>(root, "states", json::array(), "the controller");
    for (const auto& item : states) {
        controller.states.push_back(ReadState(controller, item));
    }
    if (controller.states.empty()) {
        throw BadController("the controller has no states");
    }
    // A separate pass lets a transition name a state that comes later in the file, or its own.
    for (std::size_t i = 0; i < controller.states.size(); ++i) {
        std::string where = "state '" + controller.states[i].name + "'";
        for (const auto& item : Member<json>(states[i], "transitions", json::array(), where)) {
            controller.states[i].transitions.push_back(ReadTransition(controller, item, where));
        }
    }
    for (const auto& item : Member<json>(root, "anyState", json::array(), "the controller")) {
        controller.anyState.push_back(ReadTransition(controller, item, "anyState"));
    }
    // Without "entry" the first state listed is used, which exists because an empty list was
    // rejected above.
    controller.entry = root.contains("entry")
                           ? StateIndex(controller, Member<std::string>(root, "entry", "", "entry"), "entry")
                           : 0;
}

} // namespace

// Returns the position of the first match, or -1. If two parameters share an id, the later one
// cannot be reached by lookup.
int AnimatorController::FindParameter(int id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) {
            return int(i);
        }
    }
    return -1;
}

// Takes the hashed name, not an index, and returns the index that entry and
// Transition::destination use.
int AnimatorController::FindState(int id) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].id == id) {
            return int(i);
        }
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view name) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value to test.
    auto root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("{}: not valid JSON", name);
        return nullptr;
    }
    // Filled in place and returned only after Read has finished. On an error the half-filled
    // object is released with this pointer.
    auto controller = std::make_shared<AnimatorController>();
    try {
        Read(*controller, root);
    } catch (const BadController& bad) {
        Log::Error("{}: {}", name, bad.what());
        return nullptr;
    }
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::ReadFile(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        return nullptr;
    }
    // The view borrows the bytes, which stay alive until Parse returns.
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 file.string());
}

} // namespace engine
