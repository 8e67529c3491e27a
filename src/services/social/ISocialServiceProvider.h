/*
 * Lets SocialSystem start a login, or ask whether one stands, without knowing which provider sits
 * behind a name.
 */
#pragma once

#include "engine/reactive/Observable.h"
#include "services/social/LoginResult.h"

namespace Tolvane::Social {

class ISocialServiceProvider {
public:
    virtual ~ISocialServiceProvider() = default;
    virtual engine::Observable<LoginResult> Login() = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
};

} // namespace Tolvane::Social
