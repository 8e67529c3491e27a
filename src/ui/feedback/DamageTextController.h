#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/text/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Rigidbody;
class WorldUiRenderer;
} // namespace engine

namespace Grimhollow {

/// A damage number thrown into the air on its own rigid body: it flies off, fades by its curve and comes
/// to rest, frozen, when the fade is over.
class DamageTextController : public engine::Component {
public:
    engine::Ref<engine::WorldUiRenderer> textMesh;
    engine::TextStyle style;        ///< how the number is set, in the pixels of `textMesh`
    glm::vec2 randomDamage{10, 99}; ///< the number's range, both ends included
    float duration = 1;             ///< seconds of game time from the throw to the end of the fade
    float explosionForced = 100;    ///< newtons of the throw; the body's mass decides how far it flies
    engine::AnimationCurve curve{{0, 1, 0, 0}, {1, 0, 0, 0}}; ///< alpha over the fade, time 0 to 1
    bool testPlay = false;                                    ///< set to throw once on the next frame

    void Play();
    float CountDuration() const { return countDuration_; }
    const std::string& Shown() const { return text_.String(); }
    float Alpha() const { return curColor_.a; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowAlpha();

    engine::Ref<engine::Rigidbody> rigid_;
    engine::Text text_;
    glm::vec4 curColor_{1};
    float countDuration_ = 0;
};

} // namespace Grimhollow
