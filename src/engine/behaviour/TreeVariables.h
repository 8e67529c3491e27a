#pragma once

#include "engine/behaviour/TreeVariable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shared variables of one tree instance, by name. Tasks reach them through their bound fields;
/// other code reads and writes them here by name.
class TreeVariables {
public:
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    TreeVariable* Find(std::string_view name) const;
    /// The variable as a T, or null when it is missing or holds another type.
    template <class T>
    TreeVariableOf<T>* FindAs(std::string_view name) const {
        TreeVariable* found = Find(name);
        return found != nullptr && found->Type() == typeid(T) ? static_cast<TreeVariableOf<T>*>(found)
                                                              : nullptr;
    }

    /// The value, or none when the variable is missing or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        auto* found = FindAs<T>(name);
        return found != nullptr ? std::optional<T>(found->value) : std::nullopt;
    }
    /// Creates the variable when missing. A variable of another type is left alone: logged, false.
    template <class T>
    bool Set(std::string_view name, T value) {
        TreeVariable* found = Find(name);
        if (found == nullptr) {
            found = &Add(std::make_unique<TreeVariableOf<T>>(std::string(name)));
        } else if (found->Type() != typeid(T)) {
            ReportMismatch(*found, typeid(T));
            return false;
        }
        static_cast<TreeVariableOf<T>*>(found)->value = std::move(value);
        return true;
    }

    TreeVariable& Add(std::unique_ptr<TreeVariable> variable);
    const std::vector<std::unique_ptr<TreeVariable>>& All() const { return variables_; }

private:
    static void ReportMismatch(const TreeVariable& variable, std::type_index wanted);

    std::vector<std::unique_ptr<TreeVariable>> variables_;
};

} // namespace engine
