/*
 * Holds the service list and the ready flag in function-local statics, so the separate Systems
 * values that Get returns all act on one registry.
 */
#include "framework/systems/Systems.h"

namespace Tolvane {

std::vector<std::unique_ptr<ISystem>>& Systems::List() {
    static std::vector<std::unique_ptr<ISystem>> systems;
    return systems;
}

bool& Systems::Ready() {
    static bool ready = false;
    return ready;
}

Systems& Systems::Setup() {
    for (auto& system : List()) {
        system->Setup();
    }
    Ready() = true;
    return *this;
}

void Systems::ResetForTests() {
    List().clear();
    Ready() = false;
}

} // namespace Tolvane
