#pragma once

#include "data/remote/GameDataConfig.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/singletons/GlobalReference.h"

#include <memory>

namespace Grimhollow {

/// The configuration in force: the built-in records first, the fetched remote values after.
class FirebaseRemoteConfigManager : public Tolvane::GlobalReference<FirebaseRemoteConfigManager> {
public:
    /// The game configuration in force; readers take it afresh at each use.
    engine::ReactiveProperty<std::shared_ptr<Config::GameDataConfig>> GameDataConfig;
    /// The built-in defaults are published (and again after remote values were applied).
    bool HasConfig = false;
};

} // namespace Grimhollow
