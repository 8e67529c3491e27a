#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace engine {
class UiImage;
class UiText;
} // namespace engine

namespace Grimhollow {

/// The HUD's mark of the divine shield: two fills that drain with the shield's time and refill with its
/// cool-down, a glyph lit while the shield is ready, and the blows it has left. It shows what the shield
/// tells it and decides nothing; it stays hidden until the shield's weapon is in hand.
class BuffShieldIcon : public engine::Component {
public:
    engine::Ref<engine::UiImage> _inUseShieldBGSprite;
    engine::Ref<engine::UiImage> _inUseShieldSprite;
    engine::Ref<engine::UiImage> _activeShieldSprite;
    engine::Ref<engine::UiText> _countText;
    glm::vec4 _activeColor{1};
    float _fillPercentage = 0;

    /// A new battle: shown with both fills full.
    void UpdateShieldIconOnBattleStart();
    void UpdateHitIgnoreCountText(int count);
    /// Ready: the glyph takes its lit colour again.
    void UpdateShieldIconAvailable();
    /// In use: the glyph goes clear so the draining fill is what is read.
    void UpdateShieldIconOnTakeDamage();
    void EnableShieldIcon();
    void DisableShieldIcon();
    /// Both fills show the share of the shield's time left.
    void UpdateShieldIconEffectTime(float remainingTime, float configTime);
    /// Both fills show how far the cool-down has come.
    void UpdateShieldIconCooldownTime(float remainingTime, float configTime);

protected:
    void OnCreated() override;

private:
    void SetFill(float share);
};

} // namespace Grimhollow
