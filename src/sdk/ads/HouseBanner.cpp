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
                            "icons/panel", 64, Style().panel, true);
    auto& s = strip.transform();
    AdPicture("Edge", s, {{0.5f, 1}, {0, 0}, {Width - 24, 3}, {0.5f, 1}}, "icons/solid", 8, Style().accent)
        .raycastTarget = false;
    auto& tile = AdPicture("Emblem", s, {{0, 0.5f}, {10, 0}, {50, 50}, {0, 0.5f}}, "icons/panel", 64,
                           Style().accent, true);
    tile.raycastTarget = false;
    AdPicture("Skull", tile.transform(), {{0.5f, 0.5f}, {0, 0}, {38, 38}}, "icons/lobby/skull", 64,
              {1, 1, 1, 1})
        .raycastTarget = false;
    AdLabel("Name", s, {{0, 0.5f}, {72, 12}, {250, 32}, {0, 0.5f}}, "GRIMHOLLOW", 28, Style().text).alignH =
        engine::TextAlignH::Left;
    line_ = engine::Ref<engine::UiText>(
        AdLabel("Line", s, {{0, 0.5f}, {72, -14}, {236, 24}, {0, 0.5f}}, "", 19, Style().textDim));
    line_->alignH = engine::TextAlignH::Left;
    auto& badge = AdPicture("Play", s, {{1, 0.5f}, {-10, 0}, {92, 44}, {1, 0.5f}}, "icons/panel", 64,
                            Style().accent, true);
    badge.raycastTarget = false;
    play_ = engine::Ref<engine::UiText>(
        AdLabel("Label", badge.transform(), {{0.5f, 0.5f}, {0, 0}, {76, 34}}, "", 26, Style().text));
    // Wide enough for the longer words for "ad" in other languages, right of the game's name.
    tag_ = engine::Ref<engine::UiText>(
        AdLabel("Tag", s, {{1, 1}, {-108, -4}, {56, 16}, {1, 1}}, "", 13, Style().textDim));
    tag_->alignH = engine::TextAlignH::Right;
    strip_ = engine::Ref<engine::RectTransform>(*strip.gameObject().GetComponent<engine::RectTransform>());
    root_ = engine::Ref<engine::GameObject>(&root);
}

void HouseBanner::Show(BannerPosition position) {
    if (!root_) {
        Build();
    }
    // Worded at each showing, so a change of language reaches the next banner.
    line_->SetText(Words("ad.banner.line", "New guns every week"));
    play_->SetText(Words("common.play", "PLAY"));
    tag_->SetText(Words("ad.tag", "AD"));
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
