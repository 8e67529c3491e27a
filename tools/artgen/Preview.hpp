#pragma once
#include <string>
#include <vector>

namespace artgen {

/// Renders a .glb with a flat-shaded z-buffer: one row a time of `clip` (the bind pose when empty),
/// three angles a row. Returns false, with the reason on standard error, when the model cannot be read.
bool RenderPreview(const std::string& out, const std::string& model, const std::string& clip,
                   const std::vector<float>& times);

} // namespace artgen
