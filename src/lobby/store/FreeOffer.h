#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiText.h"

#include <string>

namespace Grimhollow {

class AdsChecker;

/// One free-by-ad offer of the store (gold or diamonds): how many uses are left today, the daily limit
/// and when the recharge wait ends, and the labels that show it.
struct FreeOffer {
    enum class State { Available, Recharging, SoldOut };

    engine::Ref<engine::UiText> txtValue, txtRemain, txtCountDown;
    engine::Ref<AdsChecker> button;
    engine::Ref<engine::GameObject> imgWatchVideo;

    /// Sold out first, then the recharge wait, as the labels read.
    static State StateOf(int remain, engine::DateTime nextCharge, engine::DateTime now);
    /// "mm:ss" of the span left; hours are dropped, as the label has room for minutes only.
    static std::string CountDown(engine::DateTime nextCharge, engine::DateTime now);
    /// Writes the labels and the button for this state; text is set only when it changed.
    void Show(State state, int remain, int limit, engine::DateTime nextCharge, engine::DateTime now);
};

} // namespace Grimhollow
