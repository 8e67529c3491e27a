#pragma once

#include <memory>

namespace sdk {

/// The platform's social interface, as far as the game asks it: whether its local user is signed in.
/// The stand-in has no account, so nobody is.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsLocalUserSignedIn() const { return false; }

    static ISocialSdk& Current();
    static void Install(std::unique_ptr<ISocialSdk> sdk);
};

} // namespace sdk
