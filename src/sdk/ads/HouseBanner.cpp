/*
 * Builds the banner strip on its first showing and afterwards only rewords, moves and toggles it.
 * The fixed parts are laid out in Build, while the translated labels belong to a BannerWords
 * component on the same root, which refills them at each Show and on a language change. Show must
 * come first: the labels are empty until it calls Word.
 */
#include "sdk/ads/HouseBanner.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "sdk/ads/AdWidgets.h"

namespace sdk {

namespace ads {

/// Words the banner's labels in the game's language: at each showing, and again when the language changes
/// while the banner is up (the lobby keeps it up behind the settings).
class BannerWords : public engine::Component {
public:
    // Build sets these right after adding the component; Word uses them unchecked, so it must not
    // run earlier.
    engine::Ref<engine::UiText> line, play, tag;

    void Word() {
        line->SetText(Words("ad.banner.line", "New guns every week"));
        play->SetText(Words("common.play", "PLAY"));
        tag->SetText(Words("ad.tag", "AD"));
    }

protected:
    void OnEnabled() override {
        // The handler holds a Ref and tests it, so a call after the component has gone does
        // nothing.
        hook_ = WordsChanged().Connect([self = engine::Ref<BannerWords>(this)] {
            if (self) {
                self->Word();
            }
        });
    }
    // Pairs with OnEnabled, so a component that is enabled again does not end up connected twice.
    void OnDisabled() override { WordsChanged().Disconnect(hook_); }

private:
    std::uint64_t hook_ = 0;
};

} // namespace ads

using namespace sdk::ads;

namespace {

// Above the game's screens and popups, below a full-screen ad.
constexpr int BannerSortOrder = 29000;

} // namespace

void HouseBanner::Build() {
    auto& canvas = engine::Canvas::Create("HouseBanner", BannerSortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::World::Get().KeepAcrossLoads(root);
    // The strip keeps its touches while the parts marked raycastTarget = false leave theirs to it.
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
    auto& words = root.AddComponent<BannerWords>();
    // The line runs from 72 to 308 units across the 428-unit strip, and the play badge starts at
    // 326, so a longer text has little room to grow.
    words.line = engine::Ref<engine::UiText>(
        AdLabel("Line", s, {{0, 0.5f}, {72, -14}, {236, 24}, {0, 0.5f}}, "", 19, Style().textDim));
    words.line->alignH = engine::TextAlignH::Left;
    auto& badge = AdPicture("Play", s, {{1, 0.5f}, {-10, 0}, {92, 44}, {1, 0.5f}}, "icons/panel", 64,
                            Style().accent, true);
    badge.raycastTarget = false;
    words.play = engine::Ref<engine::UiText>(
        AdLabel("Label", badge.transform(), {{0.5f, 0.5f}, {0, 0}, {76, 34}}, "", 26, Style().text));
    // Wide enough for the longer words for "ad" in other languages, right of the game's name.
    words.tag = engine::Ref<engine::UiText>(
        AdLabel("Tag", s, {{1, 1}, {-108, -4}, {56, 16}, {1, 1}}, "", 13, Style().textDim));
    words.tag->alignH = engine::TextAlignH::Right;
    words_ = engine::Ref<BannerWords>(words);
    // Show moves the strip itself, not the root, which is only switched on and off.
    strip_ = engine::Ref<engine::RectTransform>(*strip.gameObject().GetComponent<engine::RectTransform>());
    root_ = engine::Ref<engine::GameObject>(&root);
}

void HouseBanner::Show(BannerPosition position) {
    if (!root_) {
        Build();
    }
    // Reworded at each showing, which also fills the empty labels after the first Build.
    words_->Word();
    // Anchor and pivot share this height: at 1 the strip hangs down from the top edge, at 0 it
    // stands on the foot, wholly inside the window either way.
    float y = position == BannerPosition::Top ? 1.0f : 0.0f;
    strip_->anchorMin = strip_->anchorMax = {0.5f, y};
    strip_->pivot = {0.5f, y};
    root_->SetActive(true);
}

void HouseBanner::Hide() {
    // LoadBanner and DestroyBanner can get here before any showing, when there is nothing to hide.
    if (root_) {
        root_->SetActive(false);
    }
}

} // namespace sdk
