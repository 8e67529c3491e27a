/*
 * Runs the store screen: it hides the ad banner while the store is open, scrolls between sections
 * and pays out the two free offers. Show writes the reward amounts once, while the per-frame
 * update goes through ShowFreeOffers to redraw counts and waits. A press runs TakeFreeOffer, then
 * a rewarded video, then a callback that grants the reward and books the use with ChargeAdsFree.
 * The offer state lives in PlayerResourceManager and the ads profile, not in the screen, so a
 * payout does not depend on the screen still existing.
 */
#include "lobby/store/StoreMenu.h"

#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "engine/core/Time.h"
#include "engine/widgets/Scrollbar.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/offers/AdsChecker.h"
#include "lobby/shop/AdsGunRules.h"
#include "services/ads/AdsSystem.h"
#include "ui/BattleUiManager.h"

#include <algorithm>

namespace Grimhollow {

namespace {

constexpr float ScrollSeconds = 0.2f;

struct Offer {
    int remain, limit, value;
    engine::DateTime nextCharge;
};

// Takes one snapshot of an offer's saved numbers. It dereferences the manager without a test, so
// the caller must know that PlayerResourceManager exists.
Offer Read(StoreMenu::Currency currency) {
    auto& resources = *PlayerResourceManager::Instance();
    if (currency == StoreMenu::Currency::Gold) {
        return {resources.GoldAdsRemain(), resources.GoldFreeLimit(), resources.GoldFreeValue(),
                resources.NextChargeGold()};
    }
    return {resources.DiamondAdsRemain(), resources.DiamondFreeLimit(), resources.DiamondFreeValue(),
            resources.NextChargeDiamond()};
}

} // namespace

void StoreMenu::Show() {
    if (auto* ads = Tolvane::Ads::AdsSystem::Instance()) {
        ads->HideBanner();
    }
    UiScreen::Show();
    if (scrollbar) {
        scrollbar->SetValue(0);
    }
    if (canvasResource) {
        canvasResource->ResetChangeEnergyEffect();
    }
    if (PlayerResourceManager::Instance() != nullptr) {
        if (freeGold.txtValue) {
            freeGold.txtValue->SetText(std::to_string(Read(Currency::Gold).value));
        }
        if (freeDiamond.txtValue) {
            freeDiamond.txtValue->SetText(std::to_string(Read(Currency::Diamond).value));
        }
    }
}

void StoreMenu::Hide() {
    if (auto* ads = Tolvane::Ads::AdsSystem::Instance()) {
        // Back where the remote setting puts it, as the other screens leave it; the outcome is of no
        // interest here.
        ads->ShowBannerAds(AdsGunRules::BannerOnTop(), "")
            .Subscribe([](engine::Unit) {}, [](const engine::StreamError&) {});
    }
    UiScreen::Hide();
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowStartMenu();
    }
}

void StoreMenu::MoveToSection(int index) {
    // Also covers the time before any section positions have been worked out: with an empty list
    // every index is outside.
    if (index < 0 || index >= static_cast<int>(sectionPos.size())) {
        return;
    }
    // Two scrolls running at once would both write the scrollbar each frame, so the earlier one
    // ends first. The target is passed by value, so a later refit of sectionPos does not bend a
    // scroll already under way.
    Stop(scrolling_);
    scrolling_ = Run(SmoothScroll(sectionPos[index], ScrollSeconds));
}

engine::Routine StoreMenu::SmoothScroll(float endPos, float duration) {
    if (!scrollbar) {
        co_return;
    }
    float start = scrollbar->Value();
    for (float p = 0;;) {
        // Progress is a share of the duration, so the frame rate does not change the speed. With
        // 0.2 s and a frame of 0.05 s, p grows by 0.25; a scroll from 0.2 to 0.8 then stands at
        // 0.35 after one step. The cap at 1 keeps a long frame from overshooting. The duration
        // must not be zero.
        p = std::min(1.0f, p + engine::Time::UnscaledDelta() / duration);
        scrollbar->SetValue(start + (endPos - start) * p);
        if (p >= 1) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Has the same precondition as Read: the resource manager must exist.
FreeOffer::State StoreMenu::StateOf(Currency currency) {
    Offer offer = Read(currency);
    return FreeOffer::StateOf(offer.remain, offer.nextCharge, engine::DateTime::Now());
}

void StoreMenu::ChargeAdsFree(Currency currency) {
    auto& resources = *PlayerResourceManager::Instance();
    auto ads = UserData::AdsData().Value();
    if (currency == Currency::Gold) {
        // The wait starts even when there is no ads profile; only the count of uses needs one.
        resources.SetNextTimeChargeGoldAds();
        if (ads) {
            ads->WatchAdsGold();
        }
    } else {
        resources.SetNextTimeChargeDiamondAds();
        if (ads) {
            ads->WatchAdsDiamond();
        }
    }
}

void StoreMenu::TakeFreeOffer(Currency currency) {
    // The button may still show live for a frame after the offer was used; the saved state decides.
    if (PlayerResourceManager::Instance() == nullptr || StateOf(currency) != FreeOffer::State::Available) {
        return;
    }
    bool gold = currency == Currency::Gold;
    // The callback may run after the screen is destroyed, so it holds a Ref and tests it before
    // redrawing. The grant itself needs only the static StateOf and ChargeAdsFree, which work
    // without the screen.
    AdFlows::ShowRewardedVideo(
        gold ? "FREE_GOLD" : "FREE_DIAMOND", [self = engine::Ref<StoreMenu>(this), currency, gold] {
            // The reward may arrive after a second request was granted: the state is tested again.
            auto* resources = PlayerResourceManager::Instance();
            if (resources == nullptr || StateOf(currency) != FreeOffer::State::Available) {
                return;
            }
            if (gold) {
                resources->IncreaseGold(resources->GoldFreeValue(), ResourceChangeSource::StoreAds);
            } else {
                resources->IncreaseDiamond(resources->DiamondFreeValue(), ResourceChangeSource::StoreAds);
            }
            AdFlows::QuestEvent(QuestKeyName::WatchAds);
            // Booking comes after the grant and before the redraw: from here StateOf can refuse a
            // second callback, and the labels below show the offer as used.
            ChargeAdsFree(currency);
            if (self) {
                self->ShowFreeOffers();
            }
        });
}

void StoreMenu::ShowFreeOffers() {
    if (PlayerResourceManager::Instance() == nullptr) {
        return;
    }
    // One reading of the clock serves both offers, and both the state and the countdown of each,
    // so they cannot disagree within a frame.
    auto now = engine::DateTime::Now();
    for (auto [currency, view] :
         {std::pair{Currency::Gold, &freeGold}, std::pair{Currency::Diamond, &freeDiamond}}) {
        Offer offer = Read(currency);
        view->Show(FreeOffer::StateOf(offer.remain, offer.nextCharge, now), offer.remain, offer.limit,
                   offer.nextCharge, now);
    }
}

} // namespace Grimhollow
