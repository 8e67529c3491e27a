#pragma once

#include "engine/core/Signal.h"
#include "framework/context/ContextProperty.h"

#include <cstdint>

namespace Grimhollow {

/// The player profile: typed handles on fixed keys of the user-data store, each keyed by its own name.
/// Only the handles the screens read are declared here so far.
class UserData {
public:
    /// One heal kit less (the caller checks that one is owned), then OnConsumeFirstAid.
    static void ComsumeFirstAid();
    /// Raised after a heal kit is used; the player's health listens.
    static engine::Signal<>& OnConsumeFirstAid();

    static Tolvane::ContextProperty<std::int64_t>& Gold();
    static Tolvane::ContextProperty<int>& CurrentWave();
    static Tolvane::ContextProperty<int>& currentEndlessWave();
    static Tolvane::ContextProperty<bool>& AdRemoved();
    static Tolvane::ContextProperty<int>& FirstAid();
    static Tolvane::ContextProperty<int>& SoundVolume();
    static Tolvane::ContextProperty<int>& MusicVolume();
    static Tolvane::ContextProperty<int>& CurrentTryGun();
};

} // namespace Grimhollow
