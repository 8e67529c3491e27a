/*
 * Animates a toggle's highlight each frame from a flag that changes only when the toggle reports a
 * change. The starting scale saved in OnStart is the base for each pulse and the size restored
 * when the toggle is off.
 */
#include "ui/anim/PulsingUI.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "ui/anim/Waves.h"

#include <glm/common.hpp>

namespace Grimhollow {

namespace {

constexpr float PulseScale = 1.05f; ///< the swell at the top of a pulse
constexpr glm::vec4 Green{0, 1, 0, 1};
constexpr glm::vec4 White{1, 1, 1, 1};

} // namespace

void PulsingUI::OnStart() {
    if (target) {
        startScale_ = target->LocalScale();
    }
    if (toggle) {
        // The handler holds a Ref and tests it, so a change reported after this component is gone
        // does nothing.
        engine::Ref<PulsingUI> self(*this);
        connection_ = toggle->onValueChanged.Connect([self](bool) {
            if (self) {
                self->SetActive();
            }
        });
    }
}

void PulsingUI::OnDestroyed() {
    if (toggle) {
        toggle->onValueChanged.Disconnect(connection_);
    }
}

// A missing toggle counts as off.
void PulsingUI::SetActive() {
    isActive_ = toggle && toggle->IsOn();
}

void PulsingUI::OnUpdate() {
    if (!isActive_) {
        if (outline) {
            outline->gameObject().SetActive(false);
            outline->color = White;
        }
        if (target) {
            // Written on every inactive frame, so other code cannot lastingly rescale the target
            // meanwhile.
            target->SetLocalScale(startScale_);
        }
        return;
    }
    // Real time, so the chosen toggle keeps glowing on screens that froze the game.
    float p = PingPong(engine::Time::RealNow() * pulseSpeed, 1);
    if (outline) {
        outline->gameObject().SetActive(true);
        outline->color = glm::mix(Green, White, p);
    }
    if (target) {
        // Scales from the saved size, not the current one, so pulses do not add up. At p = 0.5 the
        // factor is 1.025.
        target->SetLocalScale(startScale_ * SmoothStep(1, PulseScale, p));
    }
}

} // namespace Grimhollow
