/*
 * Drives the result screen from opening to leaving. Show lays out one opening, picks the layout by
 * whether the multiplier bar is offered, and starts the drop-in; when that ends, AfterDropIn spins
 * the bar and brings in Next. Both reward buttons end in Pay, which sets paid_, books the gold and
 * reaches Continue, either directly or when the count-up animation finishes. Callbacks that may
 * run late hold a Ref to the screen, and those tied to one opening also compare the number they
 * captured with opening_, so a late one does nothing.
 */
#include "ui/result/BattleResultMenu.h"

#include "battle/Scoring.h"
#include "battle/flow/BattleFlow.h"
#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/economy/UserClassification.h"
#include "data/profile/UserAdsData.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "framework/common/ProjectUtils.h"
#include "framework/pools/ObjectPooler.h"
#include "lobby/offers/AdFlows.h"
#include "ui/effects/UIPostEffectController.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/widgets/WaveTitle.h"
#include "weapons/player/Player.h"

#include <algorithm>

namespace Grimhollow {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
using Sounds = UISoundManager;
} // namespace

void BattleResultMenu::OnCreated() {
    instance_ = engine::Ref<BattleResultMenu>(this);
}

void BattleResultMenu::OnDestroyed() {
    // Cleared only while this object is still the registered one; if another screen has registered
    // since, its entry survives this object's destruction.
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

// With no player present the battle counts as normal, so reward, titles and exit path all fall
// back to the normal mode together.
bool BattleResultMenu::Goldrush() {
    auto* player = Player::Instance();
    return player != nullptr && !player->IsNormalMode();
}

std::int64_t BattleResultMenu::Reward() {
    return Goldrush() ? Scoring::GoldInGoldRush().Value() : Scoring::GoldInWave().Value();
}

void BattleResultMenu::Show(bool winBattle) {
    gameObject().SetActive(true);
    Sounds::Cue(&UISoundManager::PlayPanelOpen);
    paid_ = false;
    isAdWatchedValue = false;
    // The new number cuts off callbacks captured by earlier openings: their stored value no longer
    // matches, so an old drop-in or video cannot act on this opening.
    ++opening_;
    bool offered = LuckyWheel::MeetConditions();
    if (btnNextWave) {
        // When the bar is offered, Next starts at scale 0 and AfterDropIn grows it after the
        // configured delay. When it is not offered, nothing later would grow it, so it must have
        // full size at once.
        btnNextWave->transform().SetLocalScale(glm::vec3(offered ? 0.0f : 1.0f));
        btnNextWave->EnableButton();
        PlaceNextButton(offered);
    }
    if (btnNextWaveWithAds) {
        btnNextWaveWithAds->gameObject().SetActive(offered);
        btnNextWaveWithAds->EnableButton();
    }
    if (luckyWheel) {
        luckyWheel->gameObject().SetActive(offered);
        luckyWheel->ResetValue();
    }
    SetActive(luckyWheelAlternate, !offered);
    SetActive(luckyWheelAlternateButton, !offered);
    std::uint64_t opening = opening_;
    engine::Ref<BattleResultMenu> self(this);
    DropIn([self, opening, winBattle] {
        if (self && self->opening_ == opening) {
            self->AfterDropIn(winBattle);
        }
    });
    curUserMonney = UserData::Gold().Value();
    SetUserGold();
    // Play is frozen from here until another part sets the scale again, so animation on this
    // screen has to run on the real clock, as the tween in AfterDropIn does.
    engine::Time::SetScale(0);
    if (auto* pools = Tolvane::ObjectPooler::Instance()) {
        pools->DisableAllObjects();
    }
    isWin = winBattle;
    SetActive(win, winBattle);
    SetActive(lose, !winBattle);
    SetActive(_imgTitleGoldrush, Goldrush());
    SetActive(_imgTitleNormal, !Goldrush());
    Sounds::Cue(winBattle ? &UISoundManager::PlayWinSound : &UISoundManager::PlayLoseSound, 0.2f);
    if (txtWinReward) {
        std::string amount = Tolvane::ProjectUtils::MoneyToString(Reward());
        txtWinReward->SetText(offered ? "<u>" + amount + "</u>" : amount);
    }
    // No shown amount is -1 for a reward of zero or more, so the first OnUpdate of the opening
    // writes the label even when the amount is 0.
    shownWithAds_ = -1;
    ShowTitle();
}

void BattleResultMenu::PlaceNextButton(bool offered) {
    // The scene's colour is read once, before the first overwrite. Reading it on each call would
    // pick up nextAloneColor after an opening without the bar, and the original would be lost.
    if (!nextBesideColor_) {
        nextBesideColor_ = btnNextWave->BaseColor();
    }
    btnNextWave->SetBaseColor(offered ? *nextBesideColor_ : nextAloneColor);
    auto* rect = btnNextWave->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // The position is remembered for the same reason: the line below moves the button to 0 when it
    // stands alone, and a later opening with the bar needs the scene's x back.
    if (!nextButtonX_) {
        nextButtonX_ = rect->anchoredPosition.x;
    }
    rect->anchoredPosition.x = offered ? *nextButtonX_ : 0.0f;
}

void BattleResultMenu::ShowTitle() {
    if (!txtDay) {
        return;
    }
    txtDay->gameObject().SetActive(true);
    std::string title = Goldrush() ? WaveTitle::Goldrush(UserData::currentEndlessWave().Value())
                                   : WaveTitle::Normal(UserData::CurrentWave().Value());
    // An empty title leaves the label with the text it already had instead of blanking it.
    if (!title.empty()) {
        txtDay->SetText(title);
    }
}

// Runs once the drop-in has finished, and only for the opening that started it. The bar spins only
// after a win; Next is grown after either result, provided the bar is offered.
void BattleResultMenu::AfterDropIn(bool winBattle) {
    if (winBattle && luckyWheel && luckyWheel->gameObject().ActiveInHierarchy()) {
        // The multipliers must be loaded before Spin marks the bar as started, because from then
        // on OnButtonNextWithAds accepts a press and pays what the bar shows.
        luckyWheel->SetLuckyWheelValue();
        luckyWheel->Spin();
    }
    // Without the offer Show has already put Next at full size, so there is nothing to bring in.
    if (!LuckyWheel::MeetConditions() || !btnNextWave) {
        return;
    }
    float delay = UserClassification::LuckyWheelConfig().TimeUntilSkipButton;
    engine::Log::Info("DELAY: {}", delay);
    engine::Ref<AnimatedUIButton> next = btnNextWave;
    // The in-back curve first dips below its start; a scale below 0 would draw the button mirrored, a
    // small flipped sliver before it grows, so the dip is held at nothing.
    auto setScale = [next](float scale) {
        if (next) {
            next->transform().SetLocalScale(glm::vec3(std::max(scale, 0.0f)));
        }
    };
    // Uses the real clock because Show set the time scale to 0; on scaled time neither the delay
    // nor the growth would advance, and Next would stay invisible.
    engine::Tween::FromTo(setScale, 0.0f, 1.0f, 0.1f)
        .WithTarget(next->transform())
        .WithEase(engine::Ease::InBack)
        .WithDelay(delay)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface)
        .OnComplete([next] {
            if (next) {
                next->transform().SetLocalScale(glm::vec3(1));
            }
        });
}

// Polls the bar each frame to keep the video button's amount in step with the arrow. The call to
// Multiply also recolours the bar's labels, so this polling is what moves the highlight along.
void BattleResultMenu::OnUpdate() {
    if (!luckyWheel || !txtWinRewardWithAds) {
        return;
    }
    // The multiplier is widened before the product, so the multiplication is done in 64 bits. With
    // multiplier 3 and a reward of 200 the label shows the text for 600.
    std::int64_t amount = std::int64_t(luckyWheel->Multiply()) * Reward();
    // Redrawn only on change: the label's text is shaped again each time it is set.
    if (amount != shownWithAds_) {
        shownWithAds_ = amount;
        txtWinRewardWithAds->SetText(Tolvane::ProjectUtils::MoneyToString(amount));
    }
}

void BattleResultMenu::Hide() {
    if (auto* effects = UIPostEffectController::Instance()) {
        effects->DisableEffectVertical(border.Get(), gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

void BattleResultMenu::SetUserGold() {
    if (txtGold) {
        txtGold->SetText(Tolvane::ProjectUtils::MoneyToString(UserData::Gold().Value()));
    }
}

// Takes the plain reward. The presses after the first stop at paid_, so the skip count, the kill
// reset and the payment happen once per opening.
void BattleResultMenu::OnButtonNextClicked() {
    if (paid_) {
        return;
    }
    isSkipClick = true;
    // Every press counts a skipped offer, also with no bar shown: the count paces interstitials.
    if (auto ads = UserData::AdsData().Value()) {
        ads->SkipAdsRewarded();
    }
    isAdWatchedValue = true;
    Sounds::Cue(&UISoundManager::PlayNextBattleSound);
    if (auto* kills = KillFeedbackManager::Instance()) {
        kills->TotalKill.SetValue(0);
        kills->OnResetKillFeedback.OnNext(engine::Unit{});
    }
    // A missed offer is recorded only when the bar was on offer; a battle before the configured
    // day does not count against the player here.
    if (LuckyWheel::MeetConditions()) {
        UserClassification::MissAd();
    }
    AddReward();
    if (luckyWheel) {
        // This path never calls the bar's Stop, so the ticking sound has to be ended separately.
        luckyWheel->StopLuckyWheelSound();
    }
}

void BattleResultMenu::AddReward() {
    Pay(Reward(), false, txtWinReward.Get());
}

void BattleResultMenu::MultiplyReward(int x) {
    Pay(std::int64_t(x) * Reward(), true, txtWinRewardWithAds.Get());
}

// Books everything first and animates afterwards: the gold, the day and the quest progress are
// handled before the count-up starts, so the animation only displays a payment already made.
void BattleResultMenu::Pay(std::int64_t amount, bool multiplied, engine::UiText* shown) {
    // One opening pays once: both Next buttons go dead for the rest of it, whatever the animation does.
    paid_ = true;
    if (btnNextWave) {
        btnNextWave->DisableButton();
    }
    if (btnNextWaveWithAds) {
        btnNextWaveWithAds->DisableButton();
    }
    // The source records both the mode and whether the reward was multiplied: a multiplied
    // goldrush reward is FarmBattleAds, a plain normal one WinBattle.
    ResourceChangeSource source =
        Goldrush() ? (multiplied ? ResourceChangeSource::FarmBattleAds : ResourceChangeSource::FarmBattle)
                   : (multiplied ? ResourceChangeSource::WinBattleAds : ResourceChangeSource::WinBattle);
    // The day moves on in the very frame the gold is paid, so that a crash during the count-up leaves
    // both or neither.
    if (auto* loader = WaveConfigLoader::Instance(); loader != nullptr && !Goldrush()) {
        loader->MoveDayOnNow();
    }
    if (auto* economy = PlayerResourceManager::Instance()) {
        economy->IncreaseGold(amount, source, false);
    }
    QuestDataTransfer gold;
    gold.goldCollect = static_cast<int>(amount);
    QuestManager::Raise(QuestKeyName::ReceiveGoldFromMission, gold);
    auto* effects = UIPostEffectController::Instance();
    // With nothing to count or nothing to count it with, the player moves on at once. Without this
    // branch no animation callback would come, and the screen would stay with both Next buttons
    // dead.
    if (amount == 0 || effects == nullptr || shown == nullptr || !txtGold) {
        Continue();
        return;
    }
    // The count-up finishes later, so its callback holds a Ref and checks it before touching the
    // screen.
    engine::Ref<BattleResultMenu> self(this);
    effects->PlayLevelCompleted(
        *shown, *txtGold, *this,
        [self] {
            if (self) {
                self->Continue();
            }
        },
        shown->transform().Parent());
}

// A goldrush battle has no following day to go to, so it leaves through the same handler as the
// exit button, click sound included.
void BattleResultMenu::Continue() {
    if (Goldrush()) {
        OnExitButtonClicked();
    } else if (auto* flow = BattleFlow::Instance()) {
        flow->NextBattle();
    }
}

void BattleResultMenu::OnButtonNextWithAds() {
    // The bar must be running before its multiplier means anything; an early press would pay 0.
    if (paid_ || !luckyWheel || !luckyWheel->HasStarted()) {
        return;
    }
    isSkipClick = false;
    // The multiplier is fixed at the press and captured by value, so the reward callback pays what
    // the arrow showed then, however long the video takes. Stopping an already stopped bar returns
    // the same value, since its index and direction no longer change.
    int m = luckyWheel->Stop();
    Sounds::Cue(&UISoundManager::PlayClickAccept);
    // With ads removed the multiplied reward is paid at once, and the offer is still recorded as a
    // watched one.
    if (UserData::AdRemoved().Value()) {
        UserClassification::WatchAd();
        MultiplyReward(m);
        isAdWatchedValue = true;
        return;
    }
    engine::Ref<BattleResultMenu> self(this);
    std::uint64_t opening = opening_;
    // The reward is the video's signal, the video closing its end. A reward arriving after the plain
    // reward was taken, or in a later opening, pays nothing. A failure shows the no-internet notice and
    // leaves the bar stopped, so that a second request gives the same multiplier.
    AdFlows::ShowRewardedVideo(
        Goldrush() ? "FARM_COMPLETE" : "BATTLE_WIN",
        [self, opening, m] {
            if (self && self->opening_ == opening && !self->paid_) {
                UserClassification::WatchAd();
                QuestManager::Raise(QuestKeyName::WatchAds);
                self->MultiplyReward(m);
            }
        },
        {},
        [self, opening] {
            if (self && self->opening_ == opening) {
                self->isAdWatchedValue = true;
            }
        });
}

// Goes straight to the flow without calling Pay, so this handler itself gives no reward.
void BattleResultMenu::OnRetryButtonClicked() {
    Sounds::Cue(&UISoundManager::PlayNextBattleSound);
    if (auto* flow = BattleFlow::Instance()) {
        flow->RetryBattle();
    }
}

void BattleResultMenu::OnShopButtonClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGunStoreFromGameOver(true);
    }
    Sounds::Cue(&UISoundManager::PlayClickAccept);
}

void BattleResultMenu::OnGiveUpButtonClicked() {
    SetActive(giveUpConfirmDialog, true);
}

void BattleResultMenu::OnGiveUpConfirmed() {
    Hide();
    SetActive(giveUpConfirmDialog, false);
    if (auto* flow = BattleFlow::Instance()) {
        flow->GiveUp();
    }
    Sounds::Cue(&UISoundManager::PlayClickAccept);
}

void BattleResultMenu::OnGiveUpCanceled() {
    SetActive(giveUpConfirmDialog, false);
}

// Reached from the exit button and also from Continue after a goldrush reward, so a change here
// affects both ways out.
void BattleResultMenu::OnExitButtonClicked() {
    if (auto* flow = BattleFlow::Instance()) {
        flow->ExitBattle();
    }
    Sounds::Cue(&UISoundManager::PlayClickAccept);
}

} // namespace Grimhollow
