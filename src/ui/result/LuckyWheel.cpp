/*
 * Moves an arrow back and forth between marker points and turns its position into a reward
 * multiplier. curIndex names the point the arrow is heading for and step its direction; together
 * they tell which segment it is in, for the payout and for the lit label alike. SetLuckyWheelValue
 * loads the multipliers, Spin starts the sweep, OnUpdate advances it, and Stop freezes both fields
 * so that the value can be read again unchanged.
 */
#include "ui/result/LuckyWheel.h"

#include "data/UserData.h"
#include "data/economy/UserClassification.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Grimhollow {

// With WavesBeforeEnable at 3 the test is 3 < wave + 1, so a current wave of 2 fails and 3 is the
// first that passes.
bool LuckyWheel::MeetConditions() {
    return UserClassification::LuckyWheelConfig().WavesBeforeEnable < UserData::CurrentWave().Value() + 1;
}

void LuckyWheel::SetLuckyWheelValue() {
    luckyWheelValue = UserClassification::GetLuckyWheelValue();
    // Five labels share three values, mirrored about the middle: values 2, 3 and 5 read x2 x3 x5
    // x3 x2. MapIndexToMultiply must keep the same layout, or the payout would differ from the
    // label.
    const int bySegment[5] = {0, 1, 2, 1, 0};
    for (std::size_t i = 0; i < txtMultiply.size(); ++i) {
        if (txtMultiply[i]) {
            txtMultiply[i]->SetText("x" + std::to_string(luckyWheelValue[std::size_t(bySegment[i])]));
        }
    }
    if (auto* sounds = UISoundManager::Instance()) {
        if (auto* slot = sounds->PlayLuckyWheelSound()) {
            luckyWheelSound = slot->SetDuration(10000)->SetDelay(0.15f);
        }
    }
}

// step is left as it was. That does no harm: at point 0 a leftover -1 would lead to index -1, so
// NextStep turns it to +1 on the first update.
void LuckyWheel::ResetValue() {
    curIndex = 0;
    started_ = false;
    if (arrow && points[0]) {
        arrow->anchoredPosition = points[0]->anchoredPosition;
        arrow->transform().SetLocalRotation(points[0]->transform().LocalRotation());
        posFrom_ = arrow->anchoredPosition;
    }
}

void LuckyWheel::Spin() {
    if (!points[0]) {
        return;
    }
    IsSpin = true;
    ResetValue();
    started_ = true;
}

int LuckyWheel::Stop() {
    IsSpin = false;
    StopLuckyWheelSound();
    return MapIndexToMultiply();
}

int LuckyWheel::Multiply() {
    return MapIndexToMultiply();
}

void LuckyWheel::StopLuckyWheelSound() {
    if (luckyWheelSound != nullptr) {
        luckyWheelSound->SetDuration(0)->SetDelay(0.1f);
        luckyWheelSound = nullptr;
    }
}

int LuckyWheel::NextStep() const {
    int last = int(points.size()) - 1;
    int next = curIndex + step;
    // Turns at the ends: at point 5 going right the next index would be 6, so the step becomes -1.
    return next < 0 || next > last ? -step : step;
}

void LuckyWheel::OnUpdate() {
    if (!IsSpin || curIndex < 0 || !arrow || !points[std::size_t(curIndex)]) {
        return;
    }
    auto& target = *points[std::size_t(curIndex)];
    float leg = glm::distance(posFrom_, target.anchoredPosition);
    // Measured from the start of the leg: at speed 600 the arrow gains 6 units a frame, so 50
    // units into a leg of 100 it moves to 0.56 of the way.
    float covered = glm::distance(posFrom_, arrow->anchoredPosition) + luckyWheelSpeed * 0.01f;
    // A leg of length 0 counts as finished, which avoids a division by zero; it occurs right after
    // a reset, when the arrow already stands on its target.
    lerpProcess = leg > 0 ? std::min(covered / leg, 1.0f) : 1.0f;
    arrow->anchoredPosition = posFrom_ + (target.anchoredPosition - posFrom_) * lerpProcess;
    if (glm::distance(arrow->anchoredPosition, target.anchoredPosition) <= 0.1f) {
        lerpProcess = 0;
        posFrom_ = arrow->anchoredPosition;
        step = NextStep();
        curIndex += step;
    }
}

void LuckyWheel::Highlight() {
    for (auto& label : txtMultiply) {
        if (label) {
            label->color = defaultTextColor;
        }
    }
    // The segment lies behind the target point. Heading right to point 3 the arrow is in segment
    // 2, and heading left to point 2 it is in segment 2 as well.
    int lit = curIndex == 0 ? 0 : curIndex == 5 ? 4 : (NextStep() > 0 ? curIndex - 1 : curIndex);
    if (lit >= 0 && lit < int(txtMultiply.size()) && txtMultiply[std::size_t(lit)]) {
        txtMultiply[std::size_t(lit)]->color = multiplierTextHighlightColor;
    }
}

int LuckyWheel::MapIndexToMultiply() {
    Highlight();
    auto [m1, m2, m3] = luckyWheelValue;
    // The same target means different segments by direction: point 4 is reached through segment 3
    // going right (m2) but through segment 4 going left (m1). An index outside the bar, such as
    // the initial -1, gives 0.
    if (step > 0) {
        switch (curIndex) {
        case 0:
        case 1:
        case 5:
            return m1;
        case 2:
        case 4:
            return m2;
        case 3:
            return m3;
        default:
            return 0;
        }
    }
    switch (curIndex) {
    case 0:
    case 4:
        return m1;
    case 1:
    case 3:
        return m2;
    case 2:
        return m3;
    default:
        return 0;
    }
}

} // namespace Grimhollow
