/*
 * Builds the game's analytics events and sends each to AppsFlyer and Firebase. A Track method
 * gives SendBoth an event name and a lambda that adds the parameters; SendBoth runs the lambda
 * once per service, with that service's prefix on the event name and on the keys. The parameters
 * gather in one static batch that is cleared before each half, so one event must be finished
 * before the next begins. Values come from the arguments, from game objects, or by name from
 * TrackingDataCollector.
 */
#include "services/tracking/TolProjectTrackingTemplates.h"

#include "battlepass/BattlePassManager.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "framework/context/ContextProperty.h"
#include "services/analytics/FpsRecorder.h"
#include "services/tracking/TrackingBatch.h"
#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingDistributer.h"
#include "services/tracking/TrackingServiceName.h"
#include "ui/BattleUiManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <fmt/format.h>

#include <array>

namespace Tolvane::Tracking {

// Supplies the mob hits of the battle_end event. While it is unset, that event goes out without
// them.
std::function<std::vector<TolProjectTrackingTemplates::MobHit>()> TolProjectTrackingTemplates::mobHitSource;

namespace {

constexpr const char* GoldId = "GHCC00010000";
constexpr const char* DiamondId = "GHCC00020000";
constexpr const char* BattlePassName = "battle_pass_1";

// One half of an event: its prefix, and the parameter map that every event reuses.
class Half {
public:
    explicit Half(std::string prefix) : prefix_(std::move(prefix)) {}
    void Add(const std::string& key, TrackingValue value) { Params().Add(prefix_ + key, std::move(value)); }
    // Reads the value under one name and sends it under another: "PlayDay" with the tracking key
    // "play_day" becomes "af_play_day" in the first half. The look-up is made again for the second
    // half.
    void AddAuto(const std::string& storingKey, const std::string& trackingKey) {
        Add(trackingKey, TrackingDataCollector::GetValue(storingKey));
    }
    const std::string& Prefix() const { return prefix_; }
    // One batch serves the whole process without a lock, so events must not be sent from two
    // threads at once. A lambda must not send an event of its own either, because the nested Clear
    // would drop what the outer one has added.
    static TrackingBatch& Params() {
        static TrackingBatch trackingParams;
        return trackingParams;
    }

private:
    std::string prefix_;
};

// Sends "battle_start" as "af_battle_start" and then as "fb_battle_start". Since prepare runs
// twice, it should only read: a change of state inside it would happen once per service.
template <class Prepare>
void SendBoth(const std::string& eventName, Prepare prepare) {
    static const std::array<std::pair<const char*, const char*>, 2> halves{
        {{"af_", TrackingServiceName::AppsFlyer}, {"fb_", TrackingServiceName::Firebase}}};
    for (const auto& [prefix, service] : halves) {
        // Without this the second half would also carry the "af_" keys of the first, and the first
        // half those of the previous event.
        Half::Params().Clear();
        Half half(prefix);
        prepare(half);
        // The batch is emptied for the next half, so a service that is not ready has to keep a
        // copy and not a reference.
        TrackingDistributer::SendTracking(prefix + eventName, {service}, Half::Params(), "");
    }
}

std::int64_t Gold() {
    // Built at the first call instead of at program start; later calls read through the same
    // property.
    static ContextProperty<std::int64_t> gold("Gold");
    return gold.Value();
}

int Diamond() {
    static ContextProperty<int> diamond("Diamond");
    return diamond.Value();
}

ContextProperty<int>& ImpressionCount() {
    static ContextProperty<int> count("AdsImpressionTotalCount");
    return count;
}

// The parameters shared by ad_view and ad_complete. The session_id they carry is the session
// count, not a unique identifier.
void AddAdGroup(Half& half, const std::string& placement) {
    half.Add("ad_placement", placement);
    half.AddAuto("SessionCount", "session_id");
    half.AddAuto("PlayDay", "play_day");
    half.AddAuto("WaveId", "current_mission");
    half.Add("current_gold", Gold());
    half.Add("impression_count", ImpressionCount().Value());
}

// Gives both balances as they stand when the event is built, so a caller that wants the amounts
// after a reward must credit it first.
void AddResourceGroup(Half& half) {
    half.Add("current_resource_1_id", GoldId);
    half.Add("current_resource_1_value", Gold());
    half.Add("current_resource_2_id", DiamondId);
    half.Add("current_resource_2_value", Diamond());
}

// The unlocked guns of the player's rack, in rack order; a locked gun uses up no number.
void AddWeaponList(Half& half) {
    Grimhollow::Player* player = Grimhollow::Player::Instance();
    // Without a player or a weapon selector the event still goes out, only with no weapon keys.
    if (player == nullptr || !player->weaponSelector) {
        return;
    }
    int n = 0;
    for (const auto& gun : player->weaponSelector->guns) {
        // Empty slots and guns without a spec are skipped like locked ones, which also protects
        // the calls through spec. If the second of four guns is locked and the third slot is
        // empty, the fourth gun becomes weapon_2.
        if (!gun || !gun->spec || gun->spec->IsLocked()) {
            continue;
        }
        ++n;
        half.Add(fmt::format("weapon_{}_id", n), TolProjectTrackingTemplates::WeaponId(gun->spec->gunId));
        half.Add(fmt::format("weapon_{}_level", n), gun->spec->gunLevel);
    }
}

void AddMobHitList(Half& half) {
    // Calling an empty std::function would throw, so an unset source ends the list here.
    if (!TolProjectTrackingTemplates::mobHitSource) {
        return;
    }
    int n = 0;
    // The source is called once per half, so twice for each battle_end. It must not reset its
    // counts when read, or the second service would get a different list.
    for (const auto& hit : TolProjectTrackingTemplates::mobHitSource()) {
        ++n;
        half.Add(fmt::format("mob_hit_{}_id", n), hit.mobId);
        half.Add(fmt::format("mob_hit_{}_count", n), hit.count);
    }
}

// The three quest events differ only in their name; a parameter added here reaches them all.
void SendQuestEvent(const char* event, int questTier, const std::string& week) {
    SendBoth(event, [&](Half& half) {
        AddResourceGroup(half);
        half.AddAuto("WaveId", "current_mission");
        // Tier 1 is named Premium and any other number Free. The number itself is passed along
        // with the name.
        half.Add("quest_type", TrackingValue::Enum(questTier, questTier == 1 ? "Premium" : "Free"));
        half.Add("quest_week", week);
        half.Add("bp_tier", Grimhollow::BattlePassManager::tier);
        half.Add("bp_name", BattlePassName);
    });
}

} // namespace

std::string TolProjectTrackingTemplates::WeaponId(int gunId) {
    // The number goes in without padding: 3 gives "GHWP00030000".
    return fmt::format("GHWP000{}0000", gunId);
}

void TolProjectTrackingTemplates::TrackAdview(const std::string& adPlacement) {
    SendBoth("ad_view", [&](Half& half) { AddAdGroup(half, adPlacement); });
}

void TolProjectTrackingTemplates::TrackAdCompleted(const std::string& adPlacement) {
    // Raised before sending, so the event counts the ad just completed, and outside the lambda,
    // which would raise it twice and give the services different numbers.
    ImpressionCount().SetValue(ImpressionCount().Value() + 1);
    SendBoth("ad_complete", [&](Half& half) { AddAdGroup(half, adPlacement); });
}

void TolProjectTrackingTemplates::TrackBattlePassClaimReward(const std::string& bpType) {
    SendBoth("bp_claim_reward", [&](Half& half) {
        AddResourceGroup(half);
        half.AddAuto("WaveId", "current_mission");
        half.Add("bp_type", bpType);
        half.Add("bp_tier", Grimhollow::BattlePassManager::tier);
        half.Add("bp_name", BattlePassName);
    });
}

void TolProjectTrackingTemplates::TrackBattlePassSkipQuest(int questTier, const std::string& week) {
    SendQuestEvent("bp_skip_quest", questTier, week);
}

void TolProjectTrackingTemplates::TrackBattlePassClaimQuest(int questTier, const std::string& week) {
    SendQuestEvent("bp_claim_quest", questTier, week);
}

void TolProjectTrackingTemplates::TrackBattlePassFinishQuest(int questTier, const std::string& week) {
    SendQuestEvent("bp_finish_quest", questTier, week);
}

// Takes no tier: the current one is read from BattlePassManager during the call, so the event
// shows a new tier only if it was set before.
void TolProjectTrackingTemplates::TrackBattlePassPurchase() {
    SendBoth("bp_purchase_tier", [](Half& half) {
        AddResourceGroup(half);
        half.AddAuto("WaveId", "current_mission");
        half.Add("bp_tier", Grimhollow::BattlePassManager::tier);
        half.Add("bp_name", BattlePassName);
    });
}

void TolProjectTrackingTemplates::TrackBattleStart() {
    SendBoth("battle_start", [](Half& half) {
        half.AddAuto("ResourceId", "current_resource_id");
        half.AddAuto("ResourceValue", "current_resource_value");
        AddWeaponList(half);
        half.AddAuto("WaveId", "current_mission");
        half.AddAuto("PlayMode", "play_mode");
        half.AddAuto("TimeStamp", "event_time");
    });
}

// Reads the weapons from the live player, so it has to be called before the player is removed if
// the weapon keys are wanted.
void TolProjectTrackingTemplates::TrackBattleEnd() {
    SendBoth("battle_end", [](Half& half) {
        half.AddAuto("ResourceId", "current_resource_id");
        half.AddAuto("ResourceValue", "current_resource_value");
        AddWeaponList(half);
        half.AddAuto("WaveId", "current_mission");
        half.AddAuto("BattleRewardId", "battle_reward_item_id");
        half.AddAuto("BattleRewardValue", "battle_reward_value");
        half.AddAuto("BattleResult", "battle_result");
        half.AddAuto("BattleDuration", "battle_end_time");
        half.AddAuto("Respawn", "respawn");
        AddMobHitList(half);
        half.AddAuto("PlayMode", "play_mode");
        half.AddAuto("TimeStamp", "event_time");
    });
}

void TolProjectTrackingTemplates::TrackForceQuit() {
    SendBoth("force_quit", [](Half& half) {
        half.Add("screen_name", Grimhollow::BattleUiManager::CurrentScreen);
        half.AddAuto("WaveId", "current_mission");
        FpsRecorder* recorder = FpsRecorder::Instance();
        // Without a recorder the key is still sent, with 0 as its value.
        half.Add("current_fps", recorder != nullptr ? recorder->CurrentFps : 0.0f);
        half.Add("second_in_game", static_cast<float>(engine::Time::Now()));
    });
}

void TolProjectTrackingTemplates::TrackFpsDrop(float duration, const std::string& dropScreen) {
    SendBoth("drop_fps", [&](Half& half) {
        half.AddAuto("WaveId", "current_mission");
        half.Add("drop_duration", duration);
        half.Add("screen_name", dropScreen);
    });
}

void TolProjectTrackingTemplates::TrackBattleContinousFps(const std::vector<int>& fpsSections) {
    // Joined once, ahead of the lambda, because both halves send the same text: 60, 58, 31 become
    // "[60, 58, 31]", and an empty list becomes "[]".
    std::string list = fmt::format("[{}]", fmt::join(fpsSections, ", "));
    SendBoth("battle_fps", [&](Half& half) {
        half.AddAuto("WaveId", "current_mission");
        half.Add("fps_by_10s", list);
    });
}

void TolProjectTrackingTemplates::TrackRatingFeedback(int ratingStars, const std::string& feedback) {
    SendBoth("rating", [&](Half& half) {
        half.Add("stars", ratingStars);
        half.Add("feedback", feedback);
        // Goes out as "wave_id" here, while the other events that carry the wave name it
        // "current_mission".
        half.AddAuto("WaveId", "wave_id");
    });
}

void TolProjectTrackingTemplates::TrackResourceChange(const std::string& resourceId, std::int64_t lastAmount,
                                                      std::int64_t currentAmount,
                                                      Grimhollow::ResourceChangeSource changeSource,
                                                      const std::string& lastScreen,
                                                      const std::string& currentScreen) {
    SendBoth("resource_change", [&](Half& half) {
        // One event covers one resource, so the same id appears before and after and only the
        // amounts differ. Both amounts come from the caller; no balance is read here.
        half.Add("resource_before_id", resourceId);
        half.Add("resource_before_value", lastAmount);
        half.Add("resource_after_id", resourceId);
        half.Add("resource_after_value", currentAmount);
        half.Add("change_source", TrackingValue::Enum(changeSource, Grimhollow::NameOf(changeSource)));
        half.Add("previous_screen", lastScreen);
        half.Add("current_screen", currentScreen);
        half.AddAuto("WaveId", "current_mission");
    });
}

// Reports success as a fixed text, so it should be called only once the upgrade has gone through,
// with the level the gun has reached.
void TolProjectTrackingTemplates::TrackUpgrade(const std::string& resourceId, int gunId, int gunLevel,
                                               int requiredMoney) {
    SendBoth("item_upgrade", [&](Half& half) {
        // The id gets a leading label here that the weapon list does not use: gun 3 gives
        // "item_id:GHWP00030000".
        half.Add("item_after_id", "item_id:" + WeaponId(gunId));
        half.Add("item_after_level", gunLevel);
        half.Add("upgrade_result", "Success");
        half.Add("upgrade_by_resource_id", resourceId);
        half.Add("upgrade_cost", requiredMoney);
        half.AddAuto("TimeStamp", "event_time");
    });
}

} // namespace Tolvane::Tracking
