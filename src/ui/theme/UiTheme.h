#pragma once

#include "engine/widgets/Sprite.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace Grimhollow {

/// The one look of the interface: colours, type sizes and the hand-drawn icons. Every screen takes its
/// colours from here, so a change of palette is one edit.
struct UiTheme {
    // Dark panels over the 3D view, one hot accent for the main action of a screen.
    static constexpr glm::vec4 Panel{0.07f, 0.08f, 0.10f, 1};
    static constexpr glm::vec4 PanelEdge{0.22f, 0.24f, 0.28f, 1};
    static constexpr glm::vec4 Inset{0.13f, 0.14f, 0.17f, 1};
    static constexpr glm::vec4 Backdrop{0.02f, 0.02f, 0.03f, 0.72f};
    static constexpr glm::vec4 Accent{1.00f, 0.42f, 0.10f, 1};    ///< the main action
    static constexpr glm::vec4 Secondary{0.24f, 0.27f, 0.32f, 1}; ///< every other button
    static constexpr glm::vec4 Danger{0.78f, 0.16f, 0.14f, 1};
    static constexpr glm::vec4 Gold{1.00f, 0.80f, 0.18f, 1};
    static constexpr glm::vec4 GoldGround{0.30f, 0.20f, 0.08f, 1}; ///< under what only the premium pass gives
    static constexpr glm::vec4 Diamond{0.35f, 0.85f, 1.00f, 1};
    /// The divine shield's energy: the diamonds' cold blue, far from the reds of health and danger.
    static constexpr glm::vec4 Shield = Diamond;
    static constexpr glm::vec4 Health{0.86f, 0.18f, 0.16f, 1};
    static constexpr glm::vec4 HealthLost{1.00f, 0.85f, 0.55f, 1};
    static constexpr glm::vec4 Text{0.96f, 0.95f, 0.92f, 1};
    static constexpr glm::vec4 TextDim{0.62f, 0.64f, 0.68f, 1};
    static constexpr glm::vec4 Outline{0, 0, 0, 0.9f};
    static constexpr glm::vec4 Win{0.45f, 0.90f, 0.30f, 1};
    static constexpr glm::vec4 Lose{0.90f, 0.22f, 0.18f, 1};

    // A button shows pressed by darkening and shrinking, disabled by greying out at half alpha.
    static constexpr glm::vec4 Pressed{0.78f, 0.78f, 0.78f, 1};
    static constexpr glm::vec4 Disabled{0.45f, 0.45f, 0.45f, 0.55f};

    // Type sizes in reference units (the 1280 x 720 canvas).
    static constexpr float Title = 64;
    static constexpr float Heading = 40;
    static constexpr float Body = 28;
    static constexpr float Small = 20;
    /// Labels drawn straight over the 3D view get an outline this wide, so they read on any scene.
    static constexpr float OutlineWidth = 2.5f;

    /// An icon of assets/ui/icons by name ("pause", "reload"), rasterised at `pixels` square; an empty
    /// sprite (and one logged miss) when the file is missing.
    static engine::Sprite Icon(std::string_view name, int pixels);
    /// The rounded panel shape, nine-sliced, tinted by the image colour.
    static engine::Sprite RoundedPanel();
    /// The same rounded shape as an outline only: a mark drawn around a panel without hiding it.
    static engine::Sprite RoundedFrame();
};

} // namespace Grimhollow
