/*
 * Runs two offer popups. The currency popup waits until its packs are initialized, works out how
 * much the player lacks, and switches on the packs that Choose names; the signals wired in
 * OnCreated close it. The bundle popup closes on its purchase signal and reveals its "later"
 * object after a delay.
 */
#include "lobby/offers/CanvasOfferCurrencyPack.h"

#include "data/UserData.h"
#include "engine/scene/GameObject.h"
#include "lobby/LobbyText.h"
#include "lobby/offers/AdsPack.h"
#include "lobby/store/StorePackages.h"

namespace Grimhollow {

// The first amount that reaches the shortfall decides, so the amounts must rise. With 100 free and
// amounts of 500, 1000 and 2000, a shortfall of 700 passes the first two tests, fits 1000 and
// shows packs 2 and 3.
std::array<bool, 6> CanvasOfferCurrencyPack::Choose(std::int64_t shortfall, int freeValue,
                                                    const std::array<int, 5>& amounts) {
    std::array<bool, 6> shown{};
    auto pick = [&shown](int a, int b) {
        shown[a] = true;
        if (b >= 0) {
            shown[b] = true;
        }
    };
    // An exact match counts as covered. A zero or negative shortfall also lands here.
    if (shortfall <= freeValue) {
        pick(0, 3);
    } else if (shortfall <= amounts[0]) {
        pick(1, 3);
    } else if (shortfall <= amounts[1]) {
        pick(2, 3);
    } else if (shortfall <= amounts[2]) {
        pick(3, 5);
    } else if (shortfall <= amounts[3]) {
        pick(4, 5);
    } else {
        // Above the fourth amount pack 5 stands alone; the -1 tells pick that there is no second
        // pack.
        pick(5, -1);
    }
    return shown;
}

void CanvasOfferCurrencyPack::OnCreated() {
    auto close = [self = engine::Ref<CanvasOfferCurrencyPack>(this)] {
        if (self) {
            self->Close();
        }
    };
    if (_package_0) {
        _package_0->OnCompleted.Connect(close);
        _package_0->OnError.Connect(close);
        _package_0->OnQuit.Connect(close);
    }
    for (auto& pack : packages) {
        if (pack) {
            pack->raisesPurchaseSucceed = true;
            pack->OnPurchaseSucceed.Connect(close);
        }
    }
}

void CanvasOfferCurrencyPack::Show(std::int64_t valueRequired, EPackageOfferType offerType) {
    UiScreen::Show();
    if (_txtTitle) {
        _txtTitle->SetText(LobbyText(offerType == EPackageOfferType::Gold ? "popup.offer.notenoughgold"
                                                                          : "popup.offer.notenoughdiamond"));
    }
    // A wait left from an earlier Show would otherwise finish later and choose packs for the old
    // price.
    Stop(waiting_);
    waiting_ = Run(WaitForPackageList(valueRequired, offerType));
}

engine::Routine CanvasOfferCurrencyPack::WaitForPackageList(std::int64_t valueRequired,
                                                            EPackageOfferType offerType) {
    // Waiting for the packs one after another is enough, as the loop ends when the last has been
    // passed. An unset pack passes at once.
    for (auto& pack : packages) {
        co_await engine::Until{[&pack] { return !pack || pack->IsInitialized(); }};
    }
    // The balance is read after the wait, so currency gained meanwhile reduces the shortfall.
    std::int64_t owned =
        offerType == EPackageOfferType::Gold ? UserData::Gold().Value() : UserData::Diamond().Value();
    std::array<int, 5> amounts{};
    for (int i = 0; i < 5; ++i) {
        amounts[i] = packages[i] ? packages[i]->GetValue() : 0;
    }
    auto shown = Choose(valueRequired - owned, _package_0 ? _package_0->FreeValue() : 0, amounts);
    if (_package_0) {
        _package_0->gameObject().SetActive(shown[0]);
    }
    for (int i = 0; i < 5; ++i) {
        if (packages[i]) {
            // Index 0 of the result is the free pack, hence the shift: packages[0] is pack 1.
            packages[i]->gameObject().SetActive(shown[i + 1]);
        }
    }
    waiting_ = {};
}

void CanvasOfferCurrencyPack::Close() {
    // Ends a pending wait, so that it does not switch packs on in a closed popup.
    Stop(waiting_);
    UiScreen::Hide();
}

void CanvasOfferPack::OnCreated() {
    if (offer) {
        offer->raisesPurchaseSucceed = true;
        offer->OnPurchaseSucceed.Connect([self = engine::Ref<CanvasOfferPack>(this)] {
            if (self) {
                self->Close();
            }
        });
    }
}

void CanvasOfferPack::Show() {
    UiScreen::Show();
    // An earlier showing may have left it active, so it is hidden again before the delay starts.
    if (_laterBtn) {
        _laterBtn->SetActive(false);
    }
    Run(ShowLaterButton());
}

engine::Routine CanvasOfferPack::ShowLaterButton() {
    co_await engine::Seconds{_delayLaterBtn};
    if (_laterBtn) {
        _laterBtn->SetActive(true);
    }
}

} // namespace Grimhollow
