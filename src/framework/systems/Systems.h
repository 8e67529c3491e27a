#pragma once

#include "framework/systems/ISystem.h"

#include <memory>
#include <vector>

namespace Tolvane {

/// The registry of framework services, in install order. An installed service lives until the process ends.
class Systems {
public:
    static Systems Get() { return {}; }

    /// Constructs one T and appends it; chains. Installing a class twice makes two (Instance is the second).
    template <class T>
    Systems& Install() {
        List().push_back(std::make_unique<T>());
        return *this;
    }
    /// Sets up every service in install order, then marks the registry ready. A set-up that throws
    /// passes out of here: later services stay without set-up and the registry is not ready.
    Systems& Setup();

    static bool IsReady() { return Ready(); }
    static const std::vector<std::unique_ptr<ISystem>>& InstalledSystems() { return List(); }
    /// Drops every service (tests only).
    static void ResetForTests();

private:
    static std::vector<std::unique_ptr<ISystem>>& List();
    static bool& Ready();
};

} // namespace Tolvane
