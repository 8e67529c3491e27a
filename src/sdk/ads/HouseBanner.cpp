#include "sdk/ads/HouseBanner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "sdk/ads/AdWidgets.h"

namespace sdk {

using namespace sdk::ads;

namespace {

// Above the game's screens and popups, below a full-screen ad.
constexpr int BannerSortOrder = 29000;

} // namespace

void HouseBanner::Build() {
    auto& canvas = engine::Canvas::Create("HouseBanner", BannerSortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::World::Get().KeepAcrossLoads(root);
    auto& strip = AdPicture("Ad.Banner", root.transform(), {{0.5f, 0}, {0, 0}, {Width, Height}, {0.5f, 0}},
                            "icons/panel", 64, AdLook::Panel, true);
    auto& s = strip.transform();
    AdPicture("Edge", s, {{0.5f, 1}, {0, 0}, {Width - 24, 3}, {0.5f, 1}}, "icons/solid", 8, AdLook::Accent)
        .raycastTarget = false;
    auto& tile = AdPicture("Emblem", s, {{0, 0.5f}, {10, 0}, {50, 50}, {0, 0.5f}}, "icons/panel", 64,
                           AdLook::Accent, true);
    tile.raycastTarget = false;
    AdPicture("Skull", tile.transform(), {{0.5f, 0.5f}, {0, 0}, {38, 38}}, "icons/lobby/skull", 64,
              {1, 1, 1, 1})
        .raycastTarget = false;
    AdLabel("Name", s, {{0, 0.5f}, {72, 12}, {250, 32}, {0, 0.5f}}, "GRIMHOLLOW", 28, AdLook::Text).alignH =
        engine::TextAlignH::Left;
    AdLabel("Line", s, {{0, 0.5f}, {72, -14}, {250, 24}, {0, 0.5f}}, "New guns every week", 19,
            AdLook::TextDim)
        .alignH = engine::TextAlignH::Left;
    auto& badge = AdPicture("Play", s, {{1, 0.5f}, {-10, 0}, {92, 44}, {1, 0.5f}}, "icons/panel", 64,
                            AdLook::Accent, true);
    badge.raycastTarget = false;
    AdLabel("Label", badge.transform(), {{0.5f, 0.5f}, {0, 0}, {80, 34}}, "PLAY", 26, AdLook::Text);
    AdLabel("Tag", s, {{1, 1}, {-108, -4}, {28, 16}, {1, 1}}, "AD", 13, AdLook::TextDim);
    strip_ = engine::Ref<engine::RectTransform>(*strip.gameObject().GetComponent<engine::RectTransform>());
    root_ = engine::Ref<engine::GameObject>(&root);
}

void HouseBanner::Show(BannerPosition position) {
    if (!root_) {
        Build();
    }
    float y = position == BannerPosition::Top ? 1.0f : 0.0f;
    strip_->anchorMin = strip_->anchorMax = {0.5f, y};
    strip_->pivot = {0.5f, y};
    root_->SetActive(true);
}

void HouseBanner::Hide() {
    if (root_) {
        root_->SetActive(false);
    }
}

} // namespace sdk
