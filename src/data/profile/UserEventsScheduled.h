#pragma once

#include "data/UserData.h"
#include "engine/core/DateTime.h"

#include <nlohmann/json_fwd.hpp>

namespace Grimhollow {

/// When the next timed rewards come, as local date-times (profile key "NextEventScheduled"). Each setter
/// publishes the profile value, so the change is saved and shown.
struct UserData::UserEventsScheduled {
    engine::DateTime RecoverEnergy;         ///< the next energy point
    engine::DateTime RecoverAdsFreeGold;    ///< the next free-by-ad gold pack
    engine::DateTime RecoverAdsFreeDiamond; ///< the next free-by-ad diamond pack
    engine::DateTime RecoverAdsQuestItem;   ///< the ad quests come back

    UserEventsScheduled() = default;
    UserEventsScheduled(engine::DateTime energy, engine::DateTime gold, engine::DateTime diamond,
                        engine::DateTime questItem);

    void SetRecoverEnergy(engine::DateTime time);
    void SetRecoverAdsFreeGold(engine::DateTime time);
    void SetRecoverAdsFreeDiamond(engine::DateTime time);
    /// A day from now.
    void SetRecoverAdsQuestItem();
};

void to_json(nlohmann::ordered_json& json, const UserData::UserEventsScheduled& events);
void from_json(const nlohmann::json& json, UserData::UserEventsScheduled& events);

} // namespace Grimhollow
