#pragma once

namespace engine {

/// What the settings menu trades for speed. Measured on software GL at 1280×720: geometry dominates,
/// a shadow pass adds about as much as the scene and 4× multisampling nearly as much again.
struct QualitySettings {
    /// Fraction of the window the 3D view is drawn at, then stretched; 0.5 quarters the pixel work.
    float renderScale = 1;
    bool shadows = false;
    /// Texels a side of the sun's shadow map; doubling it quadruples its fill cost.
    int shadowResolution = 1024;
    /// Metres from the camera that the shadow map covers; further spreads its texels thinner.
    float shadowDistance = 30;
    /// 0 (off), 2 or 4 samples a pixel.
    int msaa = 0;
    /// White balance, menu backdrop and outlines.
    bool post = true;

    /// Starting points for the settings menu. Low draws fewer pixels; High adds the shadow pass and
    /// 2× multisampling, which together about double a frame on software GL.
    static QualitySettings Low() { return {0.7f, false, 512, 20, 0, true}; }
    static QualitySettings Medium() { return {}; }
    static QualitySettings High() { return {1, true, 1024, 30, 2, true}; }
};

} // namespace engine
