#pragma once

namespace Tolvane {

/// Told once that the app services are ready.
class IFirebaseCallback {
public:
    virtual ~IFirebaseCallback() = default;
    virtual void OnFirebaseInit() = 0;
};

} // namespace Tolvane
