#pragma once

#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace sdk {

/// What a full-screen house ad shows: a dark page over everything, its title, the seconds left and a
/// close button in the top right corner. Drawn by the widgets above every other canvas; built on the
/// first ad and kept across scene loads.
class HouseAdScreen {
public:
    /// The close button's box, as fractions of the window from its top right corner. Larger is easier
    /// to hit and covers more of the ad.
    static constexpr float CloseBoxFraction = 0.12f;

    void Show(const std::string& title, int secondsLeft);
    /// Rewrites the countdown only when the number changes.
    void SetSecondsLeft(int secondsLeft);
    void Hide();
    /// Whether a window position (pixels) falls on the close button.
    static bool OnClose(float x, float y, float windowWidth, float windowHeight);

private:
    void Build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::UiText> title_;
    engine::Ref<engine::UiText> countdown_;
    int shownSeconds_ = -1;
};

} // namespace sdk
