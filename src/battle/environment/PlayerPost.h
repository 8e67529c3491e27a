#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Where the player stands in an environment scene: at foot level on the navigation mesh, facing
/// its +Z, with the view limits of the place (degrees from that facing; both ranges contain 0).
/// On the scene's first frame it moves the player there, its eye EyeHeight above the marker.
class PlayerPost : public engine::Component {
public:
    static constexpr float EyeHeight = 1.6f; ///< metres above the feet

    float yawMin = -70;
    float yawMax = 70;
    float pitchMin = -20; ///< looking down
    float pitchMax = 25;

    static PlayerPost* Current() { return current_.Get(); }

protected:
    void OnCreated() override { current_ = engine::Ref<PlayerPost>(this); }
    void OnStart() override;

private:
    static inline engine::Ref<PlayerPost> current_;
};

} // namespace Grimhollow
