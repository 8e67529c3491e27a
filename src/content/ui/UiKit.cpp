/*
 * Assembles widgets in layers: Rect makes a placed RectTransform, Panel, Label and Icon add one
 * drawing component to it, and Button sets an icon and a label on a panel and adds the click
 * component. Child names are part of the contract, since LocalizeButton finds a button's text by
 * the name "Label". Each builder returns a reference to the component it made, so that callers can
 * go on adjusting it.
 */
#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"

#include "data/texts/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "ui/theme/UiTheme.h"

namespace content::ui {

using Grimhollow::UiTheme;

// Adds a binding without looking for an earlier one, so bind a label only once.
Ultility::Localization::LocalizationText& Localize(engine::UiText& label, const char* key, bool dynamic) {
    auto& localized = label.gameObject().AddComponent<Ultility::Localization::LocalizationText>();
    localized._curText = engine::Ref<engine::UiText>(label);
    localized._key = key;
    localized._isContainsDynamicValue = dynamic;
    return localized;
}

// A button built with an icon only has no "Label" child; nothing is bound then, and nothing is
// reported.
void LocalizeButton(Grimhollow::AnimatedUIButton& button, const char* key) {
    if (auto* label = button.transform().Find("Label")) {
        if (auto* text = label->gameObject().GetComponent<engine::UiText>()) {
            Localize(*text, key);
        }
    }
}

engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, Place place) {
    auto& rect = engine::RectTransform::Create(name, parent);
    // With both anchors on one point the rect does not stretch with its parent, so sizeDelta is
    // its actual size.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return rect;
}

engine::UiImage& Panel(const std::string& name, engine::Transform& parent, Place place, glm::vec4 colour) {
    auto& image = Rect(name, parent, place).gameObject().AddComponent<engine::UiImage>();
    image.sprite = UiTheme::RoundedPanel();
    // Slicing keeps the corners at their own size while the middle stretches, so one sprite suits
    // panels of any size.
    image.type = engine::UiImage::Type::Sliced;
    image.color = colour;
    return image;
}

engine::UiImage& Cover(const std::string& name, engine::Transform& parent, glm::vec4 colour) {
    auto& rect = engine::RectTransform::Create(name, parent);
    rect.Stretch();
    auto& image = rect.gameObject().AddComponent<engine::UiImage>();
    image.color = colour;
    return image;
}

engine::UiText& Label(const std::string& name, engine::Transform& parent, Place place,
                      const std::string& text, float size, glm::vec4 colour, bool outlined) {
    auto& label = Rect(name, parent, place).gameObject().AddComponent<engine::UiText>();
    label.SetText(text);
    label.fontSize = size;
    // The requested size is the ceiling and 40 percent of it the floor: a label of 50 may shrink
    // to 20 and no further.
    label.maxSize = size;
    label.minSize = size * 0.4f;
    label.autoSize = true;
    label.color = colour;
    if (outlined) {
        label.outlineWidth = UiTheme::OutlineWidth;
        label.outlineColor = UiTheme::Outline;
    }
    return label;
}

engine::UiImage& Icon(const std::string& name, engine::Transform& parent, Place place, std::string_view icon,
                      glm::vec4 colour) {
    auto& image = Rect(name, parent, place).gameObject().AddComponent<engine::UiImage>();
    // No name: the caller fills the sprite in itself, so there is nothing to load yet.
    if (!icon.empty()) {
        image.sprite = UiTheme::Icon(icon, int(place.size.y * 2));
    }
    image.color = colour;
    // An icon lies over the panel of its button; by taking no raycasts it leaves the click to the
    // button.
    image.raycastTarget = false;
    return image;
}

Grimhollow::AnimatedUIButton& Button(const std::string& name, engine::Transform& parent, Place place,
                                     glm::vec4 colour, std::string_view icon, const std::string& label,
                                     std::function<void()> onClick) {
    auto& image = Panel(name, parent, place, colour);
    auto& self = image.transform();
    // Follows the button's height up to a cap: 110 gives 68.2, while 120 would give 74.4 and is
    // held at 72.
    float iconSize = std::min(place.size.y * 0.62f, 72.0f);
    bool both = !icon.empty() && !label.empty();
    if (!icon.empty()) {
        // Beside a label the icon's left edge is 18 in from the button's; on its own it is
        // centred. A 400 by 110 button gives -200 + 34.1 + 18 = -147.9.
        float x = both ? -place.size.x / 2 + iconSize / 2 + 18 : 0;
        Icon("Icon", self, {{0.5f, 0.5f}, {x, 0}, {iconSize, iconSize}}, icon);
    }
    if (!label.empty()) {
        // Room kept free on the left, against 16 on the right; the box shifts by half the
        // difference. For the same 400 by 110 button left is 92.2, the width 291.8 and the centre
        // 38.1, so the text runs from -107.8 to 184, clear of the icon's edge at -113.8.
        float left = both ? iconSize + 24 : 16;
        auto& text =
            Label("Label", self,
                  {{0.5f, 0.5f}, {(left - 16) / 2, 0}, {place.size.x - left - 16, place.size.y - 12}}, label,
                  std::min(place.size.y * 0.45f, Grimhollow::UiTheme::Heading), UiTheme::Text, true);
        // One line, shrunk to fit: a button's word broken over two lines reads as two buttons.
        text.wrap = false;
    }
    auto& button = image.gameObject().AddComponent<Grimhollow::AnimatedUIButton>();
    button.image = engine::Ref<engine::UiImage>(image);
    button.highlightedColor = UiTheme::Pressed;
    button.disabledColor = UiTheme::Disabled;
    // Calling an empty std::function throws, so the default argument is not connected and the
    // caller can add a handler later.
    if (onClick) {
        button.onClick.Connect(std::move(onClick));
    }
    return button;
}

} // namespace content::ui
