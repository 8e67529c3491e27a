/*
 * Keeps a process-wide map from task names to factories and makes new tasks from it by name. The
 * map is not locked here, so callers must not change it while another thread uses it.
 */
#include "engine/behaviour/TaskRegistry.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so a registration made during static initialisation finds it ready. The
// transparent comparator lets lookups take a string_view without building a string.
std::map<std::string, TaskRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, TaskRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void TaskRegistry::Register(std::string name, Factory factory) {
    Factories().insert_or_assign(std::move(name), std::move(factory));
}

bool TaskRegistry::Has(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::unique_ptr<Task> TaskRegistry::Create(std::string_view name) {
    auto found = Factories().find(name);
    return found != Factories().end() ? found->second() : nullptr;
}

void TaskRegistry::Clear() {
    Factories().clear();
}

} // namespace engine
