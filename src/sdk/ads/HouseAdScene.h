#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderSettings.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class RenderTexture;
} // namespace engine

namespace sdk::ads {

/// The moving picture behind the house ad: a few of the game's own zombies lurching out of the fog down a
/// lamp-lit street, seen from the player's post by a camera of its own far below every scene. It is
/// stepped by the ad while the game's frames stand still, and exists only while the ad shows.
class HouseAdScene {
public:
    HouseAdScene();
    ~HouseAdScene();

    /// The picture the camera draws into, sized to the window's shape (half its pixels: it sits
    /// under text and darkening, and software GL pays for every pixel).
    engine::RenderTexture& Picture() { return *picture_; }

    /// Puts the zombies back at their marks and starts drawing, in a moonlit look of its own whatever
    /// the place under the ad; the game's look comes back with Stop.
    void Start(int windowWidth, int windowHeight);
    /// Moves the walk on by `seconds` of real time.
    void Advance(float seconds);
    /// Gives the game its look back and releases the street.
    void Stop();

private:
    void Build();

    std::shared_ptr<engine::RenderTexture> picture_;
    engine::Ref<engine::GameObject> rig_;
    std::vector<engine::Ref<engine::Animator>> walkers_;
    engine::RenderSettings gameLook_;
    bool drawing_ = false;
};

} // namespace sdk::ads
