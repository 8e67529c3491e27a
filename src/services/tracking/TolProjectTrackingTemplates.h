#pragma once

#include "data/economy/ResourceChangeSource.h"
#include "services/tracking/TrackingValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tolvane::Tracking {

/// The game's ready-made analytics events. Each goes out twice before the call returns: with the
/// prefix "af_" (event and parameter names) to "AppsFlyer", then with "fb_" to "Firebase"; every value
/// is read again for the second half. Values of other parts of the game come from named tracking values
/// ("WaveId", "PlayMode", "TimeStamp", ...; a missing one reads "N/A"), from the battle pass, the screen
/// manager, the frame-rate recorder and the player's rack, and from the mob-hit source below.
class TolProjectTrackingTemplates {
public:
    /// Hits on the player by zombie type, in the order each type first hit in this battle.
    struct MobHit {
        std::string mobId; ///< "GHMB00010000" and so on
        int count = 0;
    };
    /// Set by the battle: this battle's hits by type. Unset sends no mob-hit entries.
    static std::function<std::vector<MobHit>()> mobHitSource;

    static void TrackAdview(const std::string& adPlacement);
    /// Counts the impression in the profile first, so both halves carry the new count.
    static void TrackAdCompleted(const std::string& adPlacement);
    static void TrackBattlePassClaimReward(const std::string& bpType);
    /// `questTier`: 0 Free, 1 Premium; sent by name.
    static void TrackBattlePassSkipQuest(int questTier, const std::string& week);
    static void TrackBattlePassClaimQuest(int questTier, const std::string& week);
    static void TrackBattlePassFinishQuest(int questTier, const std::string& week);
    static void TrackBattlePassPurchase();
    static void TrackBattleStart();
    static void TrackBattleEnd();
    static void TrackForceQuit();
    static void TrackFpsDrop(float duration, const std::string& dropScreen);
    static void TrackBattleContinousFps(const std::vector<int>& fpsSections);
    static void TrackRatingFeedback(int ratingStars, const std::string& feedback);
    /// `changeSource` goes by its member name ("WinBattle", "StoreAds", ...).
    static void TrackResourceChange(const std::string& resourceId, std::int64_t lastAmount,
                                    std::int64_t currentAmount, Grimhollow::ResourceChangeSource changeSource,
                                    const std::string& lastScreen, const std::string& currentScreen);
    static void TrackUpgrade(const std::string& resourceId, int gunId, int gunLevel, int requiredMoney);

    /// "GHWP000{id}0000".
    static std::string WeaponId(int gunId);
};

} // namespace Tolvane::Tracking
