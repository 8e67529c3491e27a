/*
 * Turns the JSON text of a tree into a checked description, and that description into separate
 * tree instances. Parse walks the nodes recursively into TreeNodeSpec records, then builds a
 * throwaway instance to check what depends on the task classes; Instantiate repeats the same build
 * for real use. Problems inside the tree object are collected in one error list passed down
 * through the calls, so a single load can report many of them, and a non-empty list means the
 * caller gets null. Tasks have to be registered before Parse, which looks their names up.
 */
#include "engine/behaviour/BehaviourTreeAsset.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/TreeNode.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

using Json = nlohmann::json;
using Errors = std::vector<std::string>;

// Task is chosen by a "task" member and has no row in Kinds. A new kind needs a row there, a case
// in ParseComposite and handling in BuildNode, whose default case builds a succeeder.
enum class NodeKind { Task, Sequence, Selector, Parallel, Repeater, Random, Wait, Inverter, Succeeder };

/// One node as the data describes it; instances are built from it.
struct TreeNodeSpec {
    // ParseTask relies on this default, as it does not set the kind itself.
    NodeKind kind = NodeKind::Task;
    // Where the node sits in the data, e.g. "root.children[1] (chase)"; it prefixes the node's
    // error messages.
    std::string path;
    std::string task;
    Json fields = Json::object();
    Json bind = Json::object();
    std::vector<TreeNodeSpec> children;
    // Filled for Random nodes only, one entry a child in the same order.
    std::vector<float> weights;
    // Repeater only: -1 stands for no "count" in the data, which differs from an explicit 0.
    int count = -1;
    bool flag = false; ///< succeedOnAny, endOnFailure or realTime, by kind
    float seconds = 0;
};

namespace {

struct KindName {
    const char* name;
    NodeKind kind;
};
constexpr KindName Kinds[] = {
    {"sequence", NodeKind::Sequence}, {"selector", NodeKind::Selector},   {"parallel", NodeKind::Parallel},
    {"repeater", NodeKind::Repeater}, {"random", NodeKind::Random},       {"wait", NodeKind::Wait},
    {"inverter", NodeKind::Inverter}, {"succeeder", NodeKind::Succeeder},
};

// The size test has to come before the indexing, which must not go past the end of a const array.
bool IsVec3(const Json& value) {
    return value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() &&
           value[2].is_number();
}

// Call only after IsVec3 accepted the value; nothing is checked here.
glm::vec3 ToVec3(const Json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

/// Reads optional members of a node, reporting a member of the wrong type.
class NodeReader {
public:
    // Keeps references to all three arguments, so the node, the path string and the error list
    // must outlive the reader.
    NodeReader(const Json& node, const std::string& path, Errors& errors)
        : node_(node), path_(path), errors_(errors) {}

    // A missing member quietly gives the fallback, while a present one that fails `check` gives
    // the fallback and an error. An explicit null counts as present: "succeedOnAny": null is
    // reported, not defaulted.
    template <class T>
    T Get(const char* key, T fallback, bool (Json::*check)() const, const char* wanted) {
        auto found = node_.find(key);
        if (found == node_.end()) {
            return fallback;
        }
        if (!((*found).*check)()) {
            errors_.push_back(path_ + ": \"" + key + "\" must be " + wanted);
            return fallback;
        }
        return found->get<T>();
    }

private:
    const Json& node_;
    const std::string& path_;
    Errors& errors_;
};

// Declared ahead because parsing is mutually recursive: ParseNode calls ParseComposite, which
// calls ParseChildren, which calls ParseNode for each child.
void ParseNode(const Json& node, std::string path, TreeNodeSpec& spec, Errors& errors);

// Fills spec.children from "child" when `single` is set, else from "children". Without errors a
// single-child kind ends up with exactly one entry, which BuildNode relies on when it takes
// children[0].
void ParseChildren(const Json& node, TreeNodeSpec& spec, bool single, Errors& errors) {
    const char* key = single ? "child" : "children";
    auto found = node.find(key);
    if (single) {
        if (found == node.end()) {
            errors.push_back(spec.path + ": needs a \"child\"");
            return;
        }
        spec.children.resize(1);
        ParseNode(*found, spec.path + ".child", spec.children[0], errors);
        return;
    }
    if (found == node.end() || !found->is_array() || found->empty()) {
        errors.push_back(spec.path + ": needs a non-empty \"children\" array");
        return;
    }
    // Sized once up front, so each child is parsed in place at its index in the data. The count
    // also holds when a child has errors, so ParseWeights can still compare against it.
    spec.children.resize(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        ParseNode((*found)[i], spec.path + ".children[" + std::to_string(i) + "]", spec.children[i], errors);
    }
}

void ParseWeights(const Json& node, TreeNodeSpec& spec, Errors& errors) {
    // Equal weights stand when the data gives none. ParseChildren must have run first, since the
    // number of children sets the length here.
    spec.weights.assign(spec.children.size(), 1.0f);
    auto found = node.find("weights");
    if (found == node.end()) {
        return;
    }
    if (!found->is_array() || found->size() != spec.children.size()) {
        errors.push_back(spec.path + ": \"weights\" must be an array with one number a child");
        return;
    }
    float total = 0;
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& weight = (*found)[i];
        if (!weight.is_number() || weight.get<float>() < 0) {
            errors.push_back(spec.path + ": weights must be numbers of 0 or more");
            return;
        }
        spec.weights[i] = weight.get<float>();
        total += spec.weights[i];
    }
    // Single zeros are allowed and only a zero sum is refused: [0, 3] passes with a total of 3,
    // while [0, 0] leaves nothing to draw from.
    if (total <= 0) {
        errors.push_back(spec.path + ": the weights add up to 0");
    }
}

// The caller has already found a "task" member, so indexing the const node by that key is valid.
void ParseTask(const Json& node, TreeNodeSpec& spec, Errors& errors) {
    if (!node["task"].is_string()) {
        errors.push_back(spec.path + ": \"task\" must be a task's name");
        return;
    }
    spec.task = node["task"].get<std::string>();
    // Parsing goes on after an unknown name, so malformed "fields" and "bind" members of the same
    // node are reported in the same load.
    if (!TaskRegistry::Has(spec.task)) {
        errors.push_back(spec.path + ": unknown task '" + spec.task + "'");
    }
    for (const char* key : {"fields", "bind"}) {
        if (node.contains(key) && !node[key].is_object()) {
            errors.push_back(spec.path + ": \"" + key + "\" must be an object");
        }
    }
    if (node.contains("fields") && node["fields"].is_object()) {
        spec.fields = node["fields"];
    }
    if (node.contains("bind") && node["bind"].is_object()) {
        spec.bind = node["bind"];
    }
}

void ParseComposite(const Json& node, TreeNodeSpec& spec, Errors& errors) {
    NodeReader read(node, spec.path, errors);
    switch (spec.kind) {
    case NodeKind::Sequence:
    case NodeKind::Selector:
        ParseChildren(node, spec, false, errors);
        break;
    case NodeKind::Parallel:
        ParseChildren(node, spec, false, errors);
        spec.flag = read.Get<bool>("succeedOnAny", false, &Json::is_boolean, "true or false");
        break;
    case NodeKind::Random:
        ParseChildren(node, spec, false, errors);
        ParseWeights(node, spec, errors);
        break;
    case NodeKind::Repeater:
        ParseChildren(node, spec, true, errors);
        // The unsigned check refuses -1 and 2.5 in the data, so a negative count can come only
        // from the fallback.
        spec.count = read.Get<int>("count", -1, &Json::is_number_unsigned, "a whole number of 0 or more");
        spec.flag = read.Get<bool>("endOnFailure", false, &Json::is_boolean, "true or false");
        break;
    case NodeKind::Inverter:
    case NodeKind::Succeeder:
        ParseChildren(node, spec, true, errors);
        break;
    case NodeKind::Wait:
        // The fallback of -1 turns a missing "seconds" into the error below, while an explicit 0
        // passes. A value of the wrong type yields two messages: one from the reader and one from
        // the range test.
        spec.seconds = read.Get<float>("seconds", -1, &Json::is_number, "a number of seconds");
        if (spec.seconds < 0) {
            errors.push_back(spec.path + ": a wait needs \"seconds\" of 0 or more");
        }
        spec.flag = read.Get<bool>("realTime", false, &Json::is_boolean, "true or false");
        break;
    case NodeKind::Task:
        break;
    }
}

void ParseNode(const Json& node, std::string path, TreeNodeSpec& spec, Errors& errors) {
    // contains() is false for anything but an object, so this test may come before the is_object
    // check. The name joins the path first so that errors about this node and its descendants show
    // it: a child of "root (boss)" gets "root (boss).children[0]".
    if (node.contains("name") && node["name"].is_string()) {
        path += " (" + node["name"].get<std::string>() + ")";
    }
    spec.path = std::move(path);
    if (!node.is_object()) {
        errors.push_back(spec.path + ": a node must be an object");
    } else if (node.contains("task")) {
        ParseTask(node, spec, errors);
    } else if (node.contains("type") && node["type"].is_string()) {
        std::string type = node["type"].get<std::string>();
        auto found =
            std::find_if(std::begin(Kinds), std::end(Kinds), [&](auto& kind) { return type == kind.name; });
        if (found == std::end(Kinds)) {
            errors.push_back(spec.path + ": unknown node type '" + type + "'");
            // The spec keeps its default kind here, but the recorded error keeps it from being
            // built.
            return;
        }
        spec.kind = found->kind;
        ParseComposite(node, spec, errors);
    } else {
        errors.push_back(spec.path + ": a node needs a \"task\" or a \"type\"");
    }
}

template <class T>
std::unique_ptr<TreeVariable> MakeVariable(const std::string& name, const Json& value) {
    return std::make_unique<TreeVariableOf<T>>(name, value.get<T>());
}

// Works out a type name and a value, then matches the two. A bare 1 becomes an int and 1.5 a
// float; {"type": "float", "value": 2} gives a float of 2, as any number fits a float. Null is
// returned with an error added when nothing matches, for instance for an array that is not three
// numbers.
std::unique_ptr<TreeVariable> ParseVariable(const std::string& name, const Json& declared, Errors& errors) {
    Json value = declared;
    std::string type;
    if (declared.is_object()) {
        type = declared.value("type", "");
        // A missing "value" becomes null, which selects the zero value of the type below: {"type":
        // "int"} starts at 0.
        value = declared.value("value", Json());
    } else if (declared.is_boolean()) {
        type = "bool";
    } else if (declared.is_number_integer()) {
        type = "int";
    } else if (declared.is_number()) {
        type = "float";
    } else if (declared.is_string()) {
        type = "string";
    } else if (IsVec3(declared)) {
        type = "vec3";
    }
    // A bare null also gets here, but it has no type name, so it falls through to the error.
    bool none = value.is_null();
    if (type == "bool" && (none || value.is_boolean())) {
        return MakeVariable<bool>(name, none ? Json(false) : value);
    }
    if (type == "int" && (none || value.is_number_integer())) {
        return MakeVariable<int>(name, none ? Json(0) : value);
    }
    if (type == "float" && (none || value.is_number())) {
        return MakeVariable<float>(name, none ? Json(0.0) : value);
    }
    if (type == "string" && (none || value.is_string())) {
        return MakeVariable<std::string>(name, none ? Json("") : value);
    }
    if (type == "vec3" && (none || IsVec3(value))) {
        return std::make_unique<TreeVariableOf<glm::vec3>>(name, none ? glm::vec3(0) : ToVec3(value));
    }
    errors.push_back("variable '" + name + "': wants a bool, int, float, string or vec3 value, got " +
                     declared.dump());
    return nullptr;
}

/// Sets a task's fields from its node and binds its shared fields to the tree's variables.
class FieldBinder final : public TaskFields {
public:
    // Serves one task during BuildTask: the task's Fields calls back into it for each field it
    // lists, and ReportLeftovers then finds what was not asked for. The spec, variables and error
    // list are held by reference.
    FieldBinder(const TreeNodeSpec& spec, TreeVariables& variables, Errors& errors)
        : spec_(spec), variables_(variables), errors_(errors) {}

    void Field(std::string_view name, bool& field) override {
        Read(name, field, &Json::is_boolean, "a bool");
    }
    void Field(std::string_view name, int& field) override {
        // Stricter than the float overload: 2.5 is refused for an int field, while a float field
        // takes both 2 and 2.5.
        Read(name, field, &Json::is_number_integer, "a whole number");
    }
    void Field(std::string_view name, float& field) override {
        Read(name, field, &Json::is_number, "a number");
    }
    void Field(std::string_view name, std::string& field) override {
        Read(name, field, &Json::is_string, "a string");
    }
    void Field(std::string_view name, glm::vec3& field) override {
        // A field absent from the data is left untouched, so it keeps the value the task's own
        // class gave it.
        if (const Json* value = Take(spec_.fields, name, fieldsSeen_)) {
            IsVec3(*value) ? void(field = ToVec3(*value)) : Wrong(name, "an array of 3 numbers");
        }
    }
    using TaskFields::Field;

    /// Reports the members of "fields" and "bind" that name no field of the task.
    void ReportLeftovers() {
        // Meaningful only after the task's Fields has run, since until then no name is marked as
        // seen. A misspelt "sped" surfaces here, because the task asked for "speed".
        for (auto& [key, value] : spec_.fields.items()) {
            if (!fieldsSeen_.contains(key)) {
                errors_.push_back(spec_.path + ": task '" + spec_.task + "' has no field '" + key + "'");
            }
        }
        for (auto& [key, value] : spec_.bind.items()) {
            if (!bindsSeen_.contains(key)) {
                errors_.push_back(spec_.path + ": task '" + spec_.task + "' has no shared field '" + key +
                                  "'");
            }
        }
    }

protected:
    // Finds the variable that the data names for this shared field, or returns null when there is
    // no binding or it is in error. `type` is the type the field holds and `make` creates a
    // variable of that type.
    TreeVariable* Bind(std::string_view name, std::type_index type,
                       std::unique_ptr<TreeVariable> (*make)(std::string)) override {
        const Json* value = Take(spec_.bind, name, bindsSeen_);
        if (value == nullptr) {
            return nullptr;
        }
        if (!value->is_string()) {
            errors_.push_back(spec_.path + ": binding of '" + std::string(name) +
                              "' must be a variable's name");
            return nullptr;
        }
        std::string variableName = value->get<std::string>();
        TreeVariable* variable = variables_.Find(variableName);
        if (variable == nullptr) {
            // The first task to bind an undeclared name creates the variable and so fixes its
            // type; later bindings in the same tree find it and must match. Tasks are built depth
            // first in the order of the data, which decides who is first.
            return &variables_.Add(make(variableName));
        }
        if (variable->Type() != type) {
            errors_.push_back(spec_.path + ": field '" + std::string(name) + "' (" +
                              TreeVariable::TypeName(type) + ") cannot bind variable '" + variableName +
                              "' holding a " + variable->TypeName());
            return nullptr;
        }
        return variable;
    }

private:
    // Looks a name up and marks it as seen even if its value later proves to have the wrong type,
    // so such a member is reported once and not again as a leftover. The pointer refers into the
    // spec's own JSON.
    static const Json* Take(const Json& members, std::string_view name,
                            std::set<std::string, std::less<>>& seen) {
        auto found = members.find(std::string(name));
        if (found == members.end()) {
            return nullptr;
        }
        seen.emplace(name);
        return &*found;
    }
    template <class T>
    void Read(std::string_view name, T& field, bool (Json::*check)() const, const char* wanted) {
        if (const Json* value = Take(spec_.fields, name, fieldsSeen_)) {
            ((*value).*check)() ? void(field = value->get<T>()) : Wrong(name, wanted);
        }
    }
    void Wrong(std::string_view name, const char* wanted) {
        errors_.push_back(spec_.path + ": field '" + std::string(name) + "' of task '" + spec_.task +
                          "' wants " + wanted);
    }

    const TreeNodeSpec& spec_;
    TreeVariables& variables_;
    Errors& errors_;
    std::set<std::string, std::less<>> fieldsSeen_;
    std::set<std::string, std::less<>> bindsSeen_;
};

void ReportAll(const std::string& source, const Errors& errors) {
    for (const std::string& error : errors) {
        Log::Error("behaviour tree '{}': {}", source, error);
    }
}

} // namespace

// Constructor and destructor are defined here because the header only declares TreeNodeSpec and
// TreeVariable, and the unique_ptr members need the complete types to delete them.
BehaviourTreeAsset::BehaviourTreeAsset() = default;
BehaviourTreeAsset::~BehaviourTreeAsset() = default;

std::shared_ptr<const BehaviourTreeAsset> BehaviourTreeAsset::Parse(std::string_view text,
                                                                    std::string source) {
    Errors errors;
    Json json;
    try {
        // Malformed JSON and a top level that is not an object end the parse at once, as there is
        // nothing further to check.
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        ReportAll(source, {std::string("not valid JSON: ") + error.what()});
        return nullptr;
    }
    if (!json.is_object()) {
        ReportAll(source, {"the tree must be one JSON object"});
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<BehaviourTreeAsset> asset(new BehaviourTreeAsset());
    NodeReader read(json, source, errors);
    asset->name_ = read.Get<std::string>("name", source, &Json::is_string, "a string");
    // Tested separately so that seed_ stays empty when the data has none; a fallback of 0 would
    // give every instance the same seed.
    if (json.contains("seed")) {
        asset->seed_ = read.Get<std::uint64_t>("seed", 0, &Json::is_number_unsigned, "a whole number");
    }
    if (json.contains("variables") && !json["variables"].is_object()) {
        errors.push_back("\"variables\" must be an object");
    } else if (json.contains("variables")) {
        for (auto& [name, declared] : json["variables"].items()) {
            if (auto variable = ParseVariable(name, declared, errors)) {
                asset->variables_.push_back(std::move(variable));
            }
        }
    }
    asset->root_ = std::make_unique<TreeNodeSpec>();
    if (!json.contains("root")) {
        errors.push_back("needs a \"root\" node");
    } else {
        ParseNode(json["root"], "root", *asset->root_, errors);
    }
    // A trial instance checks what only the task classes know: their fields and the bound types.
    if (errors.empty()) {
        // Skipped after earlier errors, because the build takes for granted what parsing checks,
        // such as a decorator having its child. The trial tree is dropped at once, so task
        // constructors and Fields run during Parse, but OnAwake does not.
        asset->Build(0, errors);
    }
    if (!errors.empty()) {
        ReportAll(source, errors);
        return nullptr;
    }
    return asset;
}

std::shared_ptr<const BehaviourTreeAsset> BehaviourTreeAsset::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("behaviour tree '{}': cannot read it: {}", path, std::strerror(errno));
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::unique_ptr<BehaviourTree> BehaviourTreeAsset::Instantiate(std::optional<std::uint64_t> seed) const {
    if (!seed) {
        // The argument wins, then the asset's seed, then a random one. That one joins two draws,
        // one shifted up by 32 bits: 1 above 2 gives 4294967298.
        seed =
            seed_ ? *seed_ : (std::uint64_t(Random::Shared().NextUInt()) << 32 | Random::Shared().NextUInt());
    }
    Errors errors;
    auto tree = Build(*seed, errors);
    if (!errors.empty()) {
        ReportAll(name_, errors);
        return nullptr;
    }
    return tree;
}

// Always returns a tree, even an incomplete one; callers must look at `errors` before using it.
std::unique_ptr<BehaviourTree> BehaviourTreeAsset::Build(std::uint64_t seed, Errors& errors) const {
    std::unique_ptr<BehaviourTree> tree(new BehaviourTree(name_, seed));
    for (auto& variable : variables_) {
        // Variables are copied in before the nodes are built, so that bindings find the declared
        // ones instead of creating their own. Cloning keeps instances from changing each other's
        // values or the asset's first values.
        tree->variables_.Add(variable->Clone());
    }
    tree->root_ = BuildNode(*root_, *tree, errors);
    return tree;
}

std::unique_ptr<TreeNode> BehaviourTreeAsset::BuildTask(const TreeNodeSpec& spec, BehaviourTree& tree,
                                                        Errors& errors) {
    std::unique_ptr<Task> task = TaskRegistry::Create(spec.task);
    if (!task) {
        errors.push_back(spec.path + ": unknown task '" + spec.task + "'");
        return nullptr;
    }
    // Set before Fields runs, so that a task may already use Tree() and TaskName() there.
    task->tree_ = &tree;
    task->taskName_ = spec.task;
    FieldBinder binder(spec, tree.Variables(), errors);
    task->Fields(binder);
    binder.ReportLeftovers();
    auto leaf = nodes::Leaf(*task, tree);
    // Moving the pointer leaves the task object where it is, so the reference given to the leaf
    // stays valid. The order of tasks_ is the order of this build, which is what FindTask means by
    // the first match.
    tree.tasks_.push_back(std::move(task));
    return leaf;
}

std::unique_ptr<TreeNode> BehaviourTreeAsset::BuildNode(const TreeNodeSpec& spec, BehaviourTree& tree,
                                                        Errors& errors) {
    if (spec.kind == NodeKind::Task) {
        return BuildTask(spec, tree, errors);
    }
    if (spec.kind == NodeKind::Wait) {
        return nodes::Wait(spec.seconds, spec.flag);
    }
    TreeNodes children;
    for (const TreeNodeSpec& child : spec.children) {
        // A failed task adds a null child here; the error recorded with it makes the caller
        // discard the whole tree.
        children.push_back(BuildNode(child, tree, errors));
    }
    switch (spec.kind) {
    case NodeKind::Sequence:
        return nodes::Sequence(std::move(children));
    case NodeKind::Selector:
        return nodes::Selector(std::move(children));
    case NodeKind::Parallel:
        return nodes::Parallel(std::move(children), spec.flag);
    case NodeKind::Random:
        return nodes::RandomChoice(std::move(children), spec.weights, tree);
    case NodeKind::Repeater:
        return nodes::Repeater(std::move(children[0]), spec.count, spec.flag);
    case NodeKind::Inverter:
        return nodes::Inverter(std::move(children[0]));
    default:
        return nodes::Succeeder(std::move(children[0]));
    }
}

} // namespace engine
