#pragma once
#include <string>
#include <vector>

namespace artgen {

/// Renders a .glb with a flat-shaded z-buffer: one row a time of `clip` (the bind pose when empty),
/// three angles a row; `firstPerson` makes the first angle the player's eye at the origin. Returns false,
/// with the reason on standard error, when the model cannot be read.
bool RenderPreview(const std::string& out, const std::string& model, const std::string& clip,
                   const std::vector<float>& times, bool firstPerson);

} // namespace artgen
