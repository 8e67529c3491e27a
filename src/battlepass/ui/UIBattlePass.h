#pragma once

#include "battlepass/quests/QuestAdsList.h"
#include "data/tables/QuestTierType.h"
#include "engine/core/Ref.h"
#include "framework/common/GameDefine.h"
#include "ui/manager/UiScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollView;
class UiImage;
class UiText;
} // namespace engine
namespace Tolvane {
struct QuestConfigData;
}

namespace Grimhollow {

class AnimatedUIButton;

/// The lobby's battle-pass window: the reward track with its milestone preview, the free and premium
/// quests of either week, the week reward, tier purchase, claim-all and the premium offer. Every payment
/// goes through the battle-pass model, which tests the claim records when it pays.
class UIBattlePass : public UiScreen {
public:
    /// One reward row of the track (also the milestone preview).
    struct TierRow {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::UiText> tier, free, premium;
        engine::Ref<AnimatedUIButton> freeClaim, premiumClaim;
        engine::Ref<engine::GameObject> freeCheck, premiumCheck, freeLock, premiumLock, reached;
        int tierNumber = 0;
    };
    /// One quest row: its name, progress and the one action it offers; an ad row also shows how long
    /// the video offer lasts.
    struct QuestRow {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::UiText> name, progress, reward, action, adsTime;
        engine::Ref<engine::UiImage> bar;
        engine::Ref<AnimatedUIButton> button;
        /// Marks the button's number as a price in diamonds; shown while the quest can be skipped.
        engine::Ref<engine::GameObject> diamond;
        std::string id;
        bool isAdsClaim = false;
    };

    /// The WeekId of the week selected in the window; the quest lists filter by it.
    static inline std::string battlePassId;
    static UIBattlePass* Instance();

    std::vector<TierRow> tierRows;
    TierRow preview;
    std::vector<QuestRow> questRows;
    engine::Ref<engine::ScrollView> track;
    engine::Ref<engine::GameObject> rewardPanel, questPanel, buyPanel, upgradePanel, claimAllPanel;
    /// Tells the player that the premium pass is now theirs.
    engine::Ref<engine::GameObject> upgradeCompletePanel;
    /// The claim-all panel's part that shows, without the pass, what the pass would add.
    engine::Ref<engine::GameObject> claimAllPremium;
    /// The tabs' badges: something on the track, or in the shown week's free or premium quests, to claim.
    engine::Ref<engine::GameObject> warningReward, warningNormalQuest, warningEliteQuest;
    engine::Ref<engine::UiText> seasonName, countdown, tierText, tokenText, weekCaption, weekStatus,
        weekProgress, weekReward, buyCount, buyCost, buyRewards, claimAllText, claimAllPremiumText;
    engine::Ref<engine::UiImage> tokenBar, weekBar;
    engine::Ref<AnimatedUIButton> tabReward, tabFree, tabPremium, upgradeButton, buyTierButton, weekClaim,
        claimAllQuests, claimAllButton;
    /// The quests offered for a video; drawn at most once a day, for the week shown at the draw.
    QuestAdsList adsList;
    int tierGift = 10; ///< tiers the premium offer lifts a player below it to

    void Show() override;
    void Hide() override;

    void OnButtonRewardBPClicked();
    void OnButtonNormalQuestClicked();
    void OnButtonEliteQuestClicked();
    void OnButtonNextClicked();
    void OnButtonPreviousClicked();
    void OnButtonClaimWeekClicked();
    void OnButtonClaimAllClicked();
    void OnButtonCloseClicked();
    /// Closes the window as the close button does and opens the store at its diamonds.
    void OnButtonGotoDiamondClicked();
    void OnButtonUpgradeBPClicked();
    void ShowBPBuyTier(bool active);
    void ChangeBuyCount(int step);
    /// The diamonds the chosen tiers cost.
    int BuyCost() const;
    void OnButtonPurchaseClicked();
    void ShowClaimAllPanel(bool active);
    void OnClaimAllConfirmed();
    void OnOfferTaken(bool withTierGift);
    void ClaimTier(int tier, bool premium);
    void OnQuestAction(std::size_t row);
    /// The countdown of an ad row: whole minutes (past 59 too), then seconds.
    static std::string AdsTimeText(int seconds);
    /// Redraws everything from the model.
    void Refresh();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void SelectTab(Tolvane::GameDefine::EBattlePassTab tab);
    /// Fills the shown week's lists: the ad offer first (it may draw), then every row.
    void LoadQuestItemByWeek();
    void WatchAdForQuest(const Tolvane::QuestConfigData& row);
    void DrawAdsTime();
    void DrawTrack();
    void DrawTierRow(TierRow& row, int tierNumber);
    void DrawQuests();
    void DrawWeek();
    bool WeekComplete() const;
    bool WeekComplete(Tolvane::QuestTierType tier) const;
    /// Something of the shown week's quests of `tier` waits to be claimed: a complete quest, or the week
    /// reward once every quest is claimed.
    bool QuestsToClaim(Tolvane::QuestTierType tier) const;
    void DrawBadges();
    Tolvane::QuestTierType ShownTier() const;

    Tolvane::GameDefine::EBattlePassTab _currentTab = Tolvane::GameDefine::EBattlePassTab::Reward;
    int index = 0;
    int buyTiers = 1;
    int shownMilestone_ = -1;
    std::int64_t shownSecond_ = -1;
    int shownAdsTime_ = -1;
    bool _allowNewAdsList = false;
    bool offerChecked_ = false; ///< the premium offer is put forward at the window's first opening only
    std::uint64_t languageHook_ = 0;
};

} // namespace Grimhollow
