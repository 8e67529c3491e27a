#pragma once

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Ultility::Localization {
class LocalizationText;
}

namespace content::ui {

/// Where a widget sits: anchored at a point of its parent (0..1), offset and sized in reference units.
struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0};
    glm::vec2 size{100};
    glm::vec2 pivot{0.5f};
};

engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, Place place);
/// A panel of the theme's rounded shape in `colour`.
engine::UiImage& Panel(const std::string& name, engine::Transform& parent, Place place, glm::vec4 colour);
/// A full-size plain rectangle (backdrops, covers).
engine::UiImage& Cover(const std::string& name, engine::Transform& parent, glm::vec4 colour);
/// A label that shrinks to fit its box, so every language fits; outlined when it sits over the 3D view.
engine::UiText& Label(const std::string& name, engine::Transform& parent, Place place,
                      const std::string& text, float size, glm::vec4 colour, bool outlined = false);
/// Binds a label to a text key; the label keeps its text as its look before the texts load. A dynamic
/// text keeps its own place holders for the screen to fill.
Ultility::Localization::LocalizationText& Localize(engine::UiText& label, const char* key,
                                                   bool dynamic = false);
/// Binds a button's label to a text key.
void LocalizeButton(Grimhollow::AnimatedUIButton& button, const char* key);
engine::UiImage& Icon(const std::string& name, engine::Transform& parent, Place place, std::string_view icon,
                      glm::vec4 colour = glm::vec4(1));
/// A themed button: a rounded panel in `colour` with an icon on the left, a label, or both; its object
/// carries `name` (the control name the journeys use).
Grimhollow::AnimatedUIButton& Button(const std::string& name, engine::Transform& parent, Place place,
                                     glm::vec4 colour, std::string_view icon, const std::string& label,
                                     std::function<void()> onClick = {});

} // namespace content::ui
