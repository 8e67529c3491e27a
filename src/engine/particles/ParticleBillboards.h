#pragma once

namespace engine {

/// Hands every live particle to the renderer as a camera-facing quad. The front calls Submit once a
/// frame, after the world has stepped and before it draws.
class ParticleBillboards {
public:
    static void Submit();
};

} // namespace engine
