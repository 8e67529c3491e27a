#pragma once

#include <cstdint>

namespace engine::detail {

class FrameTargets;
class GlState;
struct FrameContext;
struct GlProgram;

/// The full-screen passes: the sky behind a camera's geometry, and the post effects (white balance,
/// menu backdrop) that bring the 3D view to the window.
class ScreenPasses {
public:
    void Initialize();
    void Release();
    void DrawSky(const FrameContext& context);
    /// Into `output`, `width` by `height`; a plain copy when nothing needs grading. `grade` only
    /// balances the colour; `backdrop` also blurs and darkens.
    void DrawPost(GlState& gl, GlProgram& grade, GlProgram& backdrop, const FrameTargets& targets,
                  std::uint32_t output, int width, int height);

private:
    std::uint32_t emptyArray_ = 0; ///< the full-screen triangle has no vertex data
    bool sceneMipmaps_ = false;
};

} // namespace engine::detail
