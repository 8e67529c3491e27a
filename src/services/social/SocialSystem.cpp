/*
 * Keeps social-login providers under their names and passes login requests on to them. The map is
 * static and separate from the instance, so providers may be added before a SocialSystem exists,
 * but Login reaches them only after Setup has set ready_. The two IsLoggedIn forms ask different
 * sources: one the platform's SDK, the other the named provider.
 */
#include "services/social/SocialSystem.h"

#include "sdk/social/ISocialSdk.h"
#include "services/social/ISocialServiceProvider.h"

#include <map>

namespace Tolvane::Social {
namespace {

SocialSystem*& Slot() {
    static SocialSystem* instance = nullptr;
    return instance;
}

std::map<std::string, ISocialServiceProvider*>& Providers() {
    static std::map<std::string, ISocialServiceProvider*> providers;
    return providers;
}

} // namespace

SocialSystem::SocialSystem() {
    Slot() = this;
}

SocialSystem::~SocialSystem() {
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

SocialSystem* SocialSystem::Instance() {
    return Slot();
}

void SocialSystem::AddServiceProvider(const std::string& providerName,
                                      ISocialServiceProvider& providerInstance) {
    // The map holds a bare pointer and owns nothing, so the provider has to outlive its use here.
    Providers().emplace(providerName, &providerInstance);
}

engine::Observable<LoginResult> SocialSystem::Login(const std::string& socialNetworkName) {
    auto found = Providers().find(socialNetworkName);
    if (!ready_ || found == Providers().end()) {
        return engine::Observable<LoginResult>::Return(LoginResult{false});
    }
    return found->second->Login();
}

bool SocialSystem::IsLoggedIn() const {
    return sdk::ISocialSdk::Current().IsLocalUserSignedIn();
}

bool SocialSystem::IsLoggedIn(const std::string& socialNetworkName) const {
    auto found = Providers().find(socialNetworkName);
    return found != Providers().end() && found->second->IsLoggedIn();
}

void SocialSystem::ResetForTests() {
    Providers().clear();
}

} // namespace Tolvane::Social
