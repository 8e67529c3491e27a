#pragma once

#include "engine/behaviour/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The task classes that tree data may name. Game code registers its tasks before loading trees.
class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<Task>()>;

    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::unique_ptr<Task>(new T()); });
    }
    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    /// A new task of that name, or null when no class has it.
    static std::unique_ptr<Task> Create(std::string_view name);
    static void Clear();
};

} // namespace engine
