#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

/// One named value of a behaviour tree, of any copyable type: the plain ones that tree data can declare
/// (bool, int, float, string, vec3) and whatever the game puts there, such as a Ref to a component.
class TreeVariable {
public:
    TreeVariable(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
    virtual ~TreeVariable() = default;

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    /// A readable name of the value's type, for error messages.
    std::string TypeName() const { return TypeName(type_); }
    static std::string TypeName(std::type_index type);

    virtual std::unique_ptr<TreeVariable> Clone() const = 0;

private:
    std::string name_;
    std::type_index type_;
};

template <class T>
class TreeVariableOf final : public TreeVariable {
public:
    explicit TreeVariableOf(std::string name, T initial = T{})
        : TreeVariable(std::move(name), typeid(T)), value(std::move(initial)) {}

    std::unique_ptr<TreeVariable> Clone() const override {
        return std::make_unique<TreeVariableOf>(Name(), value);
    }
    static std::unique_ptr<TreeVariable> Make(std::string name) {
        return std::make_unique<TreeVariableOf>(std::move(name));
    }

    T value;
};

} // namespace engine
