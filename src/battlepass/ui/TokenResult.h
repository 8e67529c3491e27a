#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/UiText.h"

namespace Grimhollow {

/// The battle HUD's "+n" popup for the battle-pass tokens a killed zombie dropped: shown by the HUD, it
/// hides itself after a few seconds of game time, so a pause holds it.
class TokenResult : public engine::Component {
public:
    static constexpr float ShownSeconds = 3;

    float timer = 0;
    engine::Ref<engine::UiText> textTokenValue;

protected:
    void OnEnabled() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
