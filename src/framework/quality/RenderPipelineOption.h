#pragma once

namespace Tolvane {

/// The two shadow settings the weather changes: the sun's shadow-map resolution, on the renderer's
/// quality settings, and the split of two shadow cascades. The renderer draws one cascade, so the split
/// is kept here for whoever sets it to read back.
class RenderPipelineOption {
public:
    /// Texels a side.
    static int MainLightShadowResolution();
    static void SetMainLightShadowResolution(int texels);
    /// 0 to 1 of the shadow distance.
    static float MainLightCascade2Split() { return cascade2Split_; }
    static void SetMainLightCascade2Split(float split) { cascade2Split_ = split; }

private:
    static inline float cascade2Split_ = 0.25f;
};

} // namespace Tolvane
