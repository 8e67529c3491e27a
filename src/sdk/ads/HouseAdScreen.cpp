/*
 * Builds the full-screen ad page once and reuses it, so a later showing changes only the words,
 * the ring and the picture. Show builds on first use, starts the scene, sets the words and takes a
 * first Step before the page turns active; the owner then calls Step with the time left, and Hide
 * at the end. The widgets that change are kept as references filled in by Build, and root_ doubles
 * as the sign that Build has run. OnClose asks the UI system what lies under a point and climbs
 * from there.
 */
#include "sdk/ads/HouseAdScreen.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"
#include "sdk/ads/AdWidgets.h"

#include <algorithm>
#include <cmath>

namespace sdk {

using namespace sdk::ads;

namespace {

// Above every screen of the game, popups and the banner included.
constexpr int AdSortOrder = 30000;
/// Reference units of the close button's side: a thumb's width on a phone, easy to hit and no larger.
constexpr float CloseSide = 76;

/// A darkening from nothing at the height `from` to `alpha` at `to` (fractions of the page, 0 at the
/// foot), in bands fine enough to read as a gradient.
void Shade(engine::Transform& page, float from, float to, float alpha) {
    // The bands meet edge to edge: for the foot (0.45 to 0) band 0 spans about 0.436 to 0.45 and
    // band 31 ends at 0.
    constexpr int Bands = 32;
    for (int i = 0; i < Bands; ++i) {
        auto& band = engine::RectTransform::Create("Shade", page);
        float a = from + (to - from) * float(i) / Bands, b = from + (to - from) * float(i + 1) / Bands;
        // `from` lies above `to` when shading the foot, so the two heights are sorted to keep
        // anchorMin below anchorMax.
        band.anchorMin = {0, std::min(a, b)};
        band.anchorMax = {1, std::max(a, b)};
        band.sizeDelta = {0, 0};
        auto& image = band.gameObject().AddComponent<engine::UiImage>();
        // Taken at the band's middle and squared below, so the darkening starts gently: with alpha
        // 0.85, band 0 gets about 0.0002, band 16 about 0.226 and band 31 about 0.824.
        float t = (float(i) + 0.5f) / Bands;
        image.color = {0, 0, 0, alpha * t * t};
        image.raycastTarget = false;
    }
}

} // namespace

void HouseAdScreen::Build() {
    auto& canvas = engine::Canvas::Create("HouseAd", AdSortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::World::Get().KeepAcrossLoads(root);
    engine::Transform& page = root.transform();
    // The page itself takes every touch, so nothing reaches the game under it.
    auto& picture = AdBox("Ad.Page", page, {{0.5f, 0.5f}, {0, 0}, {0, 0}}).gameObject();
    picture.GetComponent<engine::RectTransform>()->Stretch();
    // Show calls Build before scene_.Start, so the scene must already hold its picture by now.
    picture.AddComponent<engine::UiImage>().sprite.image = engine::Ref<engine::Image>(scene_.Picture());
    // Darkening at the foot and the head, so the words read over any frame of the picture.
    Shade(page, 0.45f, 0, 0.85f);
    Shade(page, 0.78f, 1, 0.6f);

    // The changing texts start empty: Show fills the headline, line and tag, and Step the number
    // and caption.
    headline_ = engine::Ref<engine::UiText>(
        AdLabel("Headline", page, {{0, 0}, {60, 150}, {760, 96}, {0, 0.5f}}, "", 84, Style().accent));
    headline_->alignH = engine::TextAlignH::Left;
    line_ = engine::Ref<engine::UiText>(
        AdLabel("Line", page, {{0, 0}, {62, 82}, {760, 48}, {0, 0.5f}}, "", 36, Style().text));
    line_->alignH = engine::TextAlignH::Left;
    auto& tag = AdPicture("Tag", page, {{1, 0}, {-60, 64}, {72, 40}, {1, 0.5f}}, "icons/panel", 64,
                          Style().panel, true);
    tag_ = engine::Ref<engine::UiText>(
        AdLabel("Label", tag.transform(), {{0.5f, 0.5f}, {0, 0}, {60, 30}}, "AD", 24, Style().textDim));
    BuildCountdown(root);

    auto& close = AdPicture("Ad.Close", page, {{1, 1}, {-24, -24}, {CloseSide, CloseSide}, {1, 1}},
                            "icons/circle", 128, Style().panel);
    AdPicture("Edge", close.transform(), {{0.5f, 0.5f}, {0, 0}, {CloseSide, CloseSide}}, "icons/ring", 128,
              Style().edge)
        .raycastTarget = false;
    AdPicture("Icon", close.transform(), {{0.5f, 0.5f}, {0, 0}, {34, 34}}, "icons/close", 64, Style().text)
        .raycastTarget = false;
    // The circle is the parent of the edge and the icon, which ignore touches, so OnClose has one
    // object to look for.
    close_ = engine::Ref<engine::GameObject>(close.gameObject());
    root_ = engine::Ref<engine::GameObject>(&root);
}

void HouseAdScreen::BuildCountdown(engine::GameObject& root) {
    auto& dial = AdPicture("Countdown", root.transform(), {{0, 1}, {24, -24}, {76, 76}, {0, 1}},
                           "icons/circle", 128, Style().panel);
    dial.raycastTarget = false;
    auto& ring = AdPicture("Ring", dial.transform(), {{0.5f, 0.5f}, {0, 0}, {76, 76}}, "icons/ring", 128,
                           Style().accent);
    ring.type = engine::UiImage::Type::Filled;
    ring.fillMethod = engine::UiImage::FillMethod::Radial360;
    ring.fillOrigin = 2;
    ring.fillClockwise = false;
    ring.raycastTarget = false;
    // Step drives this ring's fillAmount, from 1 at the start of the ad to 0 at its end.
    ring_ = engine::Ref<engine::UiImage>(ring);
    seconds_ = engine::Ref<engine::UiText>(
        AdLabel("Seconds", dial.transform(), {{0.5f, 0.5f}, {0, 0}, {60, 50}}, "", 40, Style().text));
    caption_ = engine::Ref<engine::UiText>(AdLabel(
        "Caption", root.transform(), {{0, 1}, {116, -62}, {360, 40}, {0, 0.5f}}, "", 28, Style().text));
    caption_->alignH = engine::TextAlignH::Left;
}

void HouseAdScreen::Show(const Creative& creative, float seconds, int windowWidth, int windowHeight) {
    if (!root_) {
        Build();
    }
    scene_.Start(windowWidth, windowHeight);
    headline_->SetText(creative.headline);
    line_->SetText(creative.line);
    tag_->SetText(Words("ad.tag", "AD"));
    countdown_ = creative.countdown;
    // Step divides by this, so a zero or negative length is raised to a millisecond.
    length_ = std::max(seconds, 0.001f);
    // No whole count is negative, so the Step below must write the number and caption even if the
    // last ad ended on the same number.
    shownSeconds_ = -1;
    // A step of no frame time fills in the ring and the countdown before the page is seen.
    Step(seconds, 0);
    root_->SetActive(true);
}

void HouseAdScreen::Step(float secondsLeft, float frameSeconds) {
    if (!root_) {
        return;
    }
    scene_.Advance(frameSeconds);
    // The clamp keeps the ring between empty and full whatever time is passed in.
    ring_->fillAmount = std::clamp(secondsLeft / length_, 0.0f, 1.0f);
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time has run out.
    int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    if (whole != shownSeconds_) {
        shownSeconds_ = whole;
        seconds_->SetText(std::to_string(whole));
        // Works on a copy, because countdown_ must keep its "{0}" for the next number.
        std::string caption = countdown_;
        // Only the first "{0}" is replaced; a caption without one is shown as it stands.
        if (auto at = caption.find("{0}"); at != std::string::npos) {
            caption.replace(at, 3, std::to_string(whole));
        }
        caption_->SetText(std::move(caption));
    }
}

void HouseAdScreen::Hide() {
    scene_.Stop();
    if (root_) {
        root_->SetActive(false);
    }
}

bool HouseAdScreen::OnClose(float x, float y) const {
    // A hidden or unbuilt page has no close button to hit.
    if (!close_ || !root_ || !root_->ActiveSelf()) {
        return false;
    }
    // The hit may be the button or something inside it, so its parents are tried up to the top of
    // the tree.
    for (auto* hit = engine::UiSystem::Get().HitTest(x, y); hit != nullptr; hit = hit->Parent()) {
        if (hit == close_.Get()) {
            return true;
        }
    }
    return false;
}

} // namespace sdk
