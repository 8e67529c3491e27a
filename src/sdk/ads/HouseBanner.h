#pragma once

#include "engine/core/Ref.h"
#include "sdk/ads/IAdsSdk.h"

namespace engine {
class GameObject;
class RectTransform;
class UiText;
} // namespace engine

namespace sdk {

namespace ads {
class BannerWords;
}

/// The house banner: a strip at the top or the foot of the window, centred, of a phone banner's size,
/// showing the game's emblem, its name, a line and a play badge. It takes the touches that land on it,
/// as a real banner does, so the game's screens keep their controls out from under it.
class HouseBanner {
public:
    /// Reference units (the 1280 x 720 canvas): a phone banner of 320 by 50 points on the six-inch
    /// screen the window counts as. Larger is read more easily and leaves the screens less room.
    static constexpr float Width = 428;
    static constexpr float Height = 66;

    void Show(BannerPosition position);
    void Hide();

private:
    void Build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::RectTransform> strip_;
    engine::Ref<ads::BannerWords> words_;
};

} // namespace sdk
