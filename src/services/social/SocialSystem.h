#pragma once

#include "engine/reactive/Observable.h"
#include "framework/systems/ISystem.h"
#include "services/social/LoginResult.h"

#include <string>

namespace Tolvane::Social {

class ISocialServiceProvider;

/// Social-login providers by name, and the platform's signed-in flag.
class SocialSystem : public ISystem {
public:
    SocialSystem();
    ~SocialSystem() override;
    static SocialSystem* Instance();

    void Setup() override { ready_ = true; }
    bool IsReady() const override { return ready_; }

    /// A name already present keeps its first provider.
    static void AddServiceProvider(const std::string& providerName, ISocialServiceProvider& providerInstance);
    /// The provider's login; before set-up or for an unknown name one failed result.
    engine::Observable<LoginResult> Login(const std::string& socialNetworkName);
    /// Whether the platform's social interface has its local user signed in.
    bool IsLoggedIn() const;
    bool IsLoggedIn(const std::string& socialNetworkName) const;

    static void ResetForTests();

private:
    bool ready_ = false;
};

} // namespace Tolvane::Social
