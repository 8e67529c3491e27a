#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

class MeleeMechanism;

/// Beside the arms' animator: turns the swing clips' events into the melee weapon's hits and combo
/// steps, and tells the animators which swing comes next. A combo left alone for a second starts over.
class HandEventHandle : public engine::Component {
public:
    /// Seconds of real time without a swing after which the combo starts over.
    static constexpr float ComboResetSeconds = 1;

    engine::Ref<MeleeMechanism> _crowbarMelee;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetHitCount(int value);

    double lastHitCountChange_ = 0;
};

} // namespace Grimhollow
