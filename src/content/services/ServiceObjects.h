#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// Builds the scene objects of the online services under one root kept across scene loads: the two
/// analytics adapters (an object each), the tracking providers with their triggers, the ad adapter, the
/// remote-values manager with its update prompt, and the frame-rate recorder. The first scene calls it
/// once, after the start-up object.
engine::GameObject& BuildServiceObjects();

} // namespace content
