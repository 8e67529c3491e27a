#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace sdk::ads {

/// How the house ads look and speak. They advertise this game, so the game hands in its interface theme's
/// colours and its text tables when it starts; the ads know neither. Until then they draw in plain black
/// and white and in English.
struct AdStyle {
    glm::vec4 panel{0, 0, 0, 1};
    glm::vec4 edge{0.3f, 0.3f, 0.3f, 1};
    glm::vec4 accent{1, 1, 1, 1};
    glm::vec4 text{1, 1, 1, 1};
    glm::vec4 textDim{0.7f, 0.7f, 0.7f, 1};
    glm::vec4 outline{0, 0, 0, 1};
    /// The text of a key in the player's language; null or an empty answer keeps the English.
    std::function<std::string(const std::string& key)> words;
};

void SetStyle(AdStyle style);
const AdStyle& Style();
/// The text of `key`, or `english` when the game has none for it. "{0}" in it stands for a number.
std::string Words(const std::string& key, const std::string& english);
/// Raised by the game when the words its ads speak change (a new language): an ad on show words itself
/// again rather than keep the old language until its next showing.
engine::Signal<>& WordsChanged();

/// Where a widget sits: anchored at a point of its parent (0..1), offset and sized in reference units.
struct AdPlace {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0};
    glm::vec2 size{100};
    glm::vec2 pivot{0.5f};
};

engine::RectTransform& AdBox(const std::string& name, engine::Transform& parent, AdPlace place);
/// A picture of assets/ui (an SVG rasterised at `pixels` on its longer side), tinted by `colour`; a
/// rounded panel when `sliced` (the picture is then nine-sliced).
engine::UiImage& AdPicture(const std::string& name, engine::Transform& parent, AdPlace place,
                           std::string_view svg, int pixels, glm::vec4 colour, bool sliced = false);
/// A bold label, outlined so it reads over the picture.
engine::UiText& AdLabel(const std::string& name, engine::Transform& parent, AdPlace place,
                        const std::string& text, float size, glm::vec4 colour);

} // namespace sdk::ads
