/*
 * Builds the pieces that house ads are made of and holds the style they share. AdPicture and
 * AdLabel both place themselves through AdBox, then add their own component. Colours are copied
 * when a widget is made, so a later SetStyle affects new widgets only.
 */
#include "sdk/ads/AdWidgets.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/GameObject.h"

namespace sdk::ads {

namespace {

AdStyle& Current() {
    static AdStyle style;
    return style;
}

} // namespace

void SetStyle(AdStyle style) {
    Current() = std::move(style);
}

const AdStyle& Style() {
    return Current();
}

std::string Words(const std::string& key, const std::string& english) {
    const auto& words = Current().words;
    // An unset function would throw if called, so it is tested first.
    std::string text = words ? words(key) : std::string();
    return text.empty() ? english : text;
}

engine::Signal<>& WordsChanged() {
    static engine::Signal<> changed;
    return changed;
}

engine::RectTransform& AdBox(const std::string& name, engine::Transform& parent, AdPlace place) {
    auto& box = engine::RectTransform::Create(name, parent);
    // Both anchors are the same point, so the box does not stretch with its parent and sizeDelta
    // is its whole size.
    box.anchorMin = box.anchorMax = place.anchor;
    box.pivot = place.pivot;
    box.anchoredPosition = place.position;
    box.sizeDelta = place.size;
    return box;
}

engine::UiImage& AdPicture(const std::string& name, engine::Transform& parent, AdPlace place,
                           std::string_view svg, int pixels, glm::vec4 colour, bool sliced) {
    auto& image = AdBox(name, parent, place).gameObject().AddComponent<engine::UiImage>();
    image.color = colour;
    // The resource cache keeps each picture for the run; the sprite only points at it.
    if (auto picture = engine::Pictures::Svg("ui/" + std::string(svg) + ".svg", sliced ? 64 : pixels, 0)) {
        image.sprite.image = engine::Ref<engine::Image>(picture.get());
    }
    if (sliced) {
        image.type = engine::UiImage::Type::Sliced;
        image.sprite.border = {18, 18, 18, 18};
    }
    return image;
}

engine::UiText& AdLabel(const std::string& name, engine::Transform& parent, AdPlace place,
                        const std::string& text, float size, glm::vec4 colour) {
    auto& label = AdBox(name, parent, place).gameObject().AddComponent<engine::UiText>();
    // The size asked for is the upper limit; long text may shrink to half of it, so 40 can go down
    // to 20.
    label.fontSize = label.maxSize = size;
    label.autoSize = true;
    label.minSize = size * 0.5f;
    label.color = colour;
    label.outlineWidth = 2.5f;
    label.outlineColor = Style().outline;
    label.SetText(text);
    return label;
}

} // namespace sdk::ads
