#pragma once

#include "engine/core/Ref.h"
#include "sdk/ads/HouseAdScene.h"

#include <string>

namespace engine {
class GameObject;
class UiImage;
class UiText;
} // namespace engine

namespace sdk {

/// What a full-screen house ad shows: the game's zombies coming down a lamp-lit street, its name and a
/// line, an "AD" tag, a ring that empties with the seconds left, and a round close button in the top
/// right corner. Drawn above every other canvas; built on the first ad and kept across scene loads.
class HouseAdScreen {
public:
    /// What the page is selling: a video says when its reward comes, an interstitial when it ends.
    struct Creative {
        std::string headline;
        std::string line;
        std::string countdown; ///< the seconds left, at its "{0}" ("REWARD IN {0}")
    };

    void Show(const Creative& creative, float seconds, int windowWidth, int windowHeight);
    /// Moves the picture on and rewrites the countdown; its number only when it changes.
    void Step(float secondsLeft, float frameSeconds);
    void Hide();
    /// Whether a window position (pixels) falls on the close button.
    bool OnClose(float x, float y) const;

private:
    void Build();
    void BuildCountdown(engine::GameObject& root);

    ads::HouseAdScene scene_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> close_;
    engine::Ref<engine::UiText> headline_;
    engine::Ref<engine::UiText> line_;
    engine::Ref<engine::UiText> tag_;
    engine::Ref<engine::UiText> caption_;
    engine::Ref<engine::UiText> seconds_;
    engine::Ref<engine::UiImage> ring_;
    std::string countdown_;
    float length_ = 1;
    int shownSeconds_ = -1;
};

} // namespace sdk
