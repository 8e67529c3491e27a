#pragma once

#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"

#include <functional>
#include <string>

namespace Grimhollow {
class ResourceMenu;
class WeaponViewContainer;
} // namespace Grimhollow

namespace content::lobby {

/// Screens over the 3D view, popups over screens.
constexpr int ScreenOrder = 50, PopupOrder = 60;

/// A handler that calls `method` on `target` while it lives.
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (ref) {
            (ref.Get()->*method)();
        }
    };
}

/// A label's text key; Localize turns it into the key's text in the chosen language.
std::string Text(const std::string& key);
/// Binds every label under `root` that holds a text key to that key, so it shows the key's text in the
/// chosen language and follows every change of language.
void Localize(engine::GameObject& root);

/// A screen's canvas, inactive, named for its resource.
engine::Canvas& ScreenCanvas(const std::string& name, int order);
/// A popup's dimmed cover and its panel (the screen's border), centred.
engine::RectTransform& PopupPanel(engine::Transform& canvas, glm::vec2 size, const std::string& title);
/// The round close button every popup and offer has, named `<screen>.Close`, at the panel's top right.
Grimhollow::AnimatedUIButton& CloseButton(const std::string& screen, engine::Transform& panel,
                                          std::function<void()> onClick);
/// The energy, gold and diamond bar across the top; its figures follow the profile.
Grimhollow::ResourceMenu& ResourceBar(engine::Transform& canvas);
/// An icon and an amount side by side, as the packs and prices show them.
engine::UiText& Amount(const std::string& name, engine::Transform& parent, ui::Place place, const char* icon,
                       const std::string& text, glm::vec4 colour);

/// A gun's turning view: a picture that its own camera, far below the scenes, draws the model into.
Grimhollow::WeaponViewContainer& WeaponViewRig(engine::Transform& parent, ui::Place place);

} // namespace content::lobby
