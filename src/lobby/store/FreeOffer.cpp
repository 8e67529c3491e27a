/*
 * Derives an offer's state from the uses left and the recharge time, then shows it on labels and
 * button without rewriting what already fits.
 */
#include "lobby/store/FreeOffer.h"

#include "lobby/LobbyText.h"
#include "lobby/offers/AdsChecker.h"

#include <fmt/format.h>

namespace Grimhollow {

namespace {

void Write(engine::Ref<engine::UiText>& label, const std::string& text) {
    if (label && label->GetText() != text) {
        label->SetText(text);
    }
}

} // namespace

FreeOffer::State FreeOffer::StateOf(int remain, engine::DateTime nextCharge, engine::DateTime now) {
    if (remain <= 0) {
        return State::SoldOut;
    }
    // A charge due exactly now counts as available.
    return nextCharge > now ? State::Recharging : State::Available;
}

std::string FreeOffer::CountDown(engine::DateTime nextCharge, engine::DateTime now) {
    auto seconds = static_cast<long long>(nextCharge.SecondsSince(now));
    // A time already past shows 00:00, and 125 seconds show 02:05.
    seconds = std::max(0LL, seconds);
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

void FreeOffer::Show(State state, int remain, int limit, engine::DateTime nextCharge, engine::DateTime now) {
    Write(txtCountDown, state == State::Recharging ? CountDown(nextCharge, now) : std::string());
    Write(txtRemain,
          state == State::SoldOut ? LobbyText("iapstore.soldout") : fmt::format("{}/{}", remain, limit));
    if (imgWatchVideo) {
        imgWatchVideo->SetActive(state != State::Recharging);
    }
    // IsAdWatched serves as the not-available flag here, so it is set while recharging and when
    // sold out.
    if (button && button->IsAdWatched() != (state != State::Available)) {
        button->IsAdWatched(state != State::Available);
    }
}

} // namespace Grimhollow
