/*
 * Drives the shield icon from calls made by its owner; it keeps no timer itself. The effect and
 * cooldown updates both end in SetFill, which drives the two fill images, while the glyph is shown
 * or hidden separately through its colour. OnCreated must save that colour before a hit clears its
 * alpha.
 */
#include "ui/hud/BuffShieldIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "framework/common/ProjectUtils.h"

#include <algorithm>

namespace Grimhollow {

namespace {
/// The share `part / whole`, kept within 0 to 1; a tuning of zero seconds reads as empty.
float Share(float part, float whole) {
    // Testing the whole first avoids a division by zero.
    return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f;
}
} // namespace

void BuffShieldIcon::OnCreated() {
    // The lit colour is the one the glyph is drawn with, so the look stays in the prefab.
    if (_activeShieldSprite) {
        _activeColor = _activeShieldSprite->color;
    }
    gameObject().SetActive(false);
}

void BuffShieldIcon::UpdateShieldIconOnBattleStart() {
    gameObject().SetActive(true);
    SetFill(1);
}

void BuffShieldIcon::UpdateHitIgnoreCountText(int count) {
    if (_countText) {
        _countText->SetText(Tolvane::ProjectUtils::MoneyToString(count));
    }
}

void BuffShieldIcon::UpdateShieldIconAvailable() {
    if (_activeShieldSprite) {
        _activeShieldSprite->color = _activeColor;
    }
}

void BuffShieldIcon::UpdateShieldIconOnTakeDamage() {
    if (_activeShieldSprite) {
        // Hides the glyph but leaves the object active; UpdateShieldIconAvailable restores the
        // saved colour, alpha included.
        _activeShieldSprite->color.a = 0;
    }
}

// Leaves the fill as it was, unlike the battle start, which sets it to full.
void BuffShieldIcon::EnableShieldIcon() {
    if (!gameObject().ActiveSelf()) {
        gameObject().SetActive(true);
    }
}

void BuffShieldIcon::DisableShieldIcon() {
    if (gameObject().ActiveSelf()) {
        gameObject().SetActive(false);
    }
}

// Drains as time runs out: 4 s left of 10 fills 0.4.
void BuffShieldIcon::UpdateShieldIconEffectTime(float remainingTime, float configTime) {
    SetFill(Share(remainingTime, configTime));
}

// Fills up instead: 4 s left of 10 gives 0.6, and full means the cooldown is over.
void BuffShieldIcon::UpdateShieldIconCooldownTime(float remainingTime, float configTime) {
    SetFill(Share(configTime - remainingTime, configTime));
}

void BuffShieldIcon::SetFill(float share) {
    // The share is stored even when neither image is set.
    _fillPercentage = share;
    for (auto* image : {_inUseShieldBGSprite.Get(), _inUseShieldSprite.Get()}) {
        if (image != nullptr) {
            image->fillAmount = share;
        }
    }
}

} // namespace Grimhollow
