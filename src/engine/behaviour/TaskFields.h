#pragma once

#include "engine/behaviour/Shared.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

/// What a task tells the loader about its fields, so that tree data can set them by name. A task lists
/// them in Task::Fields; plain fields take a value from the data, Shared fields a value or a binding.
class TaskFields {
public:
    virtual ~TaskFields() = default;

    virtual void Field(std::string_view name, bool& field) = 0;
    virtual void Field(std::string_view name, int& field) = 0;
    virtual void Field(std::string_view name, float& field) = 0;
    virtual void Field(std::string_view name, std::string& field) = 0;
    virtual void Field(std::string_view name, glm::vec3& field) = 0;

    template <class T>
    void Field(std::string_view name, Shared<T>& field) {
        if constexpr (IsPlain<T>) {
            Field(name, field.local_);
        }
        TreeVariable* variable = Bind(name, typeid(T), &TreeVariableOf<T>::Make);
        if (variable != nullptr) {
            field.variable_ = static_cast<TreeVariableOf<T>*>(variable);
        }
    }

protected:
    /// The variable that the data binds this field to, made with `make` when the tree has none yet;
    /// null when the field is unbound or the binding is wrong (then reported).
    virtual TreeVariable* Bind(std::string_view name, std::type_index type,
                               std::unique_ptr<TreeVariable> (*make)(std::string)) = 0;

private:
    template <class T>
    static constexpr bool IsPlain =
        std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
        std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec3>;
};

} // namespace engine
