#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears of the scene, usually on the main camera. Spatial sounds are heard from the most recently
/// enabled listener; with none, from the world's origin facing +Z.
class AudioListener : public Component {
public:
    ~AudioListener() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
