#pragma once
#include <cstdint>
#include <vector>

namespace artgen {

struct Model;

/// Serialises a model as binary glTF 2.0: one buffer, one skin over all joints, one node a joint, one
/// animation a clip with its events in the animation's extras.
std::vector<uint8_t> WriteGlb(const Model& model);

} // namespace artgen
