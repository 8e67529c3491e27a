#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct PreviewFrame {
    std::string clip; ///< Empty for the bind pose.
    float time = 0.0f;
};

/// Renders a .glb with a flat-shaded z-buffer, a row a frame, three angles a row; `firstPerson` makes
/// the first angle the player's eye at the origin; `sheet` replaces the rows with one for every clip;
/// `portrait` frames the head and shoulders; `zoom` magnifies the side views about the model's middle;
/// `screen` draws only the player's view, as wide as the game's, with the crosshair.
/// Returns false, with the reason on standard error, when the model cannot be read.
bool RenderPreview(const std::string& out, const std::string& model, std::vector<PreviewFrame> rows,
                   bool firstPerson, bool sheet, bool portrait = false, float zoom = 1.0f,
                   bool screen = false);

/// The shop's picture of a weapon model (a .glb's bytes), on a clear ground, `size` pixels square: seen
/// from `yaw` degrees about the upright (-90 is side on, the muzzle to the right) and a little above,
/// filling the square.
std::vector<uint8_t> WeaponPicture(const std::vector<uint8_t>& glb, int size, float yaw = -90.0f);

} // namespace artgen
