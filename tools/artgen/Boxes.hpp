#pragma once
#include "Model.hpp"

namespace artgen {

/// Appends a flat-shaded box, rigidly bound to `bone`: the crisp pieces of hard-surface models.
/// `rotation` turns the box about its own centre; colours are linear.
void AddBox(Mesh& mesh, glm::vec3 centre, glm::vec3 half, glm::quat rotation, glm::vec3 color, int bone);

} // namespace artgen
