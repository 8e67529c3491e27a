/*
 * Holds the times at which energy, the free gold and diamond ads and the quest item come back.
 * Each setter stores its time and publishes the schedule; the times are saved as ISO 8601 text and
 * converted to the device's local time on reading.
 */
#include "data/profile/UserEventsScheduled.h"

#include "framework/context/TypeInfoDefine.h"

TOLVANE_DEFINE_RECORD_TYPE(Grimhollow::UserData::UserEventsScheduled, "UserData.UserEventsScheduled")

namespace Grimhollow {
namespace {

// Saved with the local offset, read back as local wall time of wherever the device is now.
std::string Write(engine::DateTime local) {
    return local.ToIso8601Local();
}

// A missing or non-string member leaves the time as it was, while a string that does not parse
// throws. The instant is kept, not the clock reading: 12:00+02:00 read on a device at UTC becomes
// 10:00.
void Read(const nlohmann::json& json, const char* name, engine::DateTime& local) {
    auto member = json.find(name);
    if (member == json.end() || !member->is_string()) {
        return;
    }
    auto instant = engine::DateTime::ParseIso8601(member->get<std::string>());
    if (!instant) {
        throw std::invalid_argument(std::string(name) + " is not an ISO 8601 time: " + member->dump());
    }
    local = instant->ToLocal();
}

} // namespace

// Only fills the fields; unlike the setters it publishes nothing.
UserData::UserEventsScheduled::UserEventsScheduled(engine::DateTime energy, engine::DateTime gold,
                                                   engine::DateTime diamond, engine::DateTime questItem)
    : RecoverEnergy(energy), RecoverAdsFreeGold(gold), RecoverAdsFreeDiamond(diamond),
      RecoverAdsQuestItem(questItem) {}

// Raises the profile's schedule, so it has to be called on the record held there.
void UserData::UserEventsScheduled::SetRecoverEnergy(engine::DateTime time) {
    RecoverEnergy = time;
    UserData::NextEventScheduled().Raise();
}

void UserData::UserEventsScheduled::SetRecoverAdsFreeGold(engine::DateTime time) {
    RecoverAdsFreeGold = time;
    UserData::NextEventScheduled().Raise();
}

void UserData::UserEventsScheduled::SetRecoverAdsFreeDiamond(engine::DateTime time) {
    RecoverAdsFreeDiamond = time;
    UserData::NextEventScheduled().Raise();
}

void UserData::UserEventsScheduled::SetRecoverAdsQuestItem() {
    // Exactly 24 hours from the call, not the next midnight: set at 18:00, it falls due 86400
    // seconds later.
    RecoverAdsQuestItem = engine::DateTime::Now().AddSeconds(86400);
    UserData::NextEventScheduled().Raise();
}

void to_json(nlohmann::ordered_json& json, const UserData::UserEventsScheduled& events) {
    json = {{"RecoverEnergy", Write(events.RecoverEnergy)},
            {"RecoverAdsFreeGold", Write(events.RecoverAdsFreeGold)},
            {"RecoverAdsFreeDiamond", Write(events.RecoverAdsFreeDiamond)},
            {"RecoverAdsQuestItem", Write(events.RecoverAdsQuestItem)}};
}

// Reads the members in turn, so when one throws, those before it have already been replaced.
void from_json(const nlohmann::json& json, UserData::UserEventsScheduled& events) {
    Read(json, "RecoverEnergy", events.RecoverEnergy);
    Read(json, "RecoverAdsFreeGold", events.RecoverAdsFreeGold);
    Read(json, "RecoverAdsFreeDiamond", events.RecoverAdsFreeDiamond);
    Read(json, "RecoverAdsQuestItem", events.RecoverAdsQuestItem);
}

} // namespace Grimhollow
