#pragma once

namespace engine {

/// What the settings menu trades for speed. Measured in a battle on software GL at 1280×720: nine
/// tenths of the work is shading pixels, 4× multisampling more than doubles it, and the shadow pass
/// adds little.
struct QualitySettings {
    /// Fraction of the window the 3D view is drawn at, then stretched; 0.5 quarters the pixel work.
    float renderScale = 1;
    /// Most pixels the 3D view is drawn with, 0 for no limit; a larger window then gets a smaller scale.
    /// On software GL the frame's cost follows the pixels shaded: halving the budget nearly halves it,
    /// at the price of a softer picture.
    int scenePixelBudget = 0;
    bool shadows = false;
    /// Texels a side of the sun's shadow map; doubling it quadruples its fill cost.
    int shadowResolution = 1024;
    /// Metres from the camera that the shadow map covers; further spreads its texels thinner.
    float shadowDistance = 30;
    /// 0 (off), 2 or 4 samples a pixel.
    int msaa = 0;
    /// White balance, menu backdrop and outlines.
    bool post = true;

    /// The two quality levels, tuned on software GL at 1280×720 where the frame's cost is almost all
    /// pixel shading on the driver's threads. Low is what software GL draws fluently: a pixel budget of
    /// half a 720p window, no shadow pass and no multisampling. High is for a graphics card: the full
    /// window, a shadow map and 2× multisampling, which on software GL costs about half again as much
    /// as Low (4× samples and a 2048 map would double it for edges and shadows hardly seen at night).
    static QualitySettings Low() { return {1, LowPixelBudget, false, 512, 20, 0, true}; }
    static QualitySettings High() { return {1, 0, true, 1024, 30, 0, true}; }
    /// Pixels of Low's 3D view: 1280×720 / 2, a render scale of about 0.71 there.
    static constexpr int LowPixelBudget = 1280 * 720 / 2;
};

} // namespace engine
