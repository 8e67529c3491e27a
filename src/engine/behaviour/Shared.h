#pragma once

#include "engine/behaviour/TreeVariable.h"

#include <utility>

namespace engine {

class TaskFields;

/// A task field that tree data may bind to a shared variable by name. Bound, it reads and writes the
/// variable (every task bound to it sees the same value); unbound, it is the task's own value.
/// The game names its own kinds, e.g. `using SharedZombie = engine::Shared<engine::Ref<Zombie>>;`.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T initial) : local_(std::move(initial)) {}

    const T& Get() const { return variable_ != nullptr ? variable_->value : local_; }
    T& Value() { return variable_ != nullptr ? variable_->value : local_; }
    void Set(T value) { Value() = std::move(value); }
    Shared& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    operator const T&() const { return Get(); }
    /// Reaches through a Ref or pointer held by the variable.
    decltype(auto) operator->() const requires requires(const T& held) { held.operator->(); }
    { return Get().operator->(); }

    bool IsBound() const { return variable_ != nullptr; }
    /// The bound variable's name; empty when unbound.
    const std::string& VariableName() const {
        static const std::string none;
        return variable_ != nullptr ? variable_->Name() : none;
    }

private:
    friend class TaskFields;
    T local_{};
    TreeVariableOf<T>* variable_ = nullptr;
};

} // namespace engine
