#pragma once

#include "engine/reactive/Observable.h"

#include <string>

namespace Tolvane {

/// What a shown video reports: the reward (or the show), then the closing.
enum class AdsResult { Rewarded, Completed };

/// The ad adapter contract. Only what the screens call is declared here so far.
class IAdsServiceProvider {
public:
    virtual ~IAdsServiceProvider() = default;
    virtual engine::Observable<AdsResult> ShowRewardedVideo(const std::string& placement) = 0;
};

/// The ads facade holding the registered provider.
class AdsSystem {
public:
    static AdsSystem* Instance();
    bool IsReady() const;
    /// Null while no provider has registered.
    static IAdsServiceProvider* ServiceProvider();
    static void SetServiceProvider(IAdsServiceProvider* provider);
};

} // namespace Tolvane
