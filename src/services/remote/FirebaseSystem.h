#pragma once

#include "framework/systems/ISystem.h"

#include <vector>

namespace Tolvane {

class IFirebaseCallback;

/// Starts the app services: checks their dependencies and, when usable, tells its listeners in order.
/// When the check fails the services never become ready and the built-in values stay in force.
class FirebaseSystem : public ISystem {
public:
    FirebaseSystem();
    ~FirebaseSystem() override;
    static FirebaseSystem* Instance();

    /// Starts the check and returns at once; the answer comes on a later frame.
    void Setup() override;
    bool IsReady() const override { return ready_; }
    /// Whether the check has ended, either way.
    bool HasFinishedCheck() const { return finished_; }

    /// A listener added after the check has ended is not called.
    static void RegisterCallback(IFirebaseCallback& callback);
    static void UnregisterCallback(IFirebaseCallback& callback);

private:
    static std::vector<IFirebaseCallback*>& Callbacks();
    bool ready_ = false;
    bool finished_ = false;
};

} // namespace Tolvane
