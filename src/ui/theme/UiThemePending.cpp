// TEMPORARY: the screens developer replaces this file with the theme.
#include "ui/theme/UiTheme.h"

#include "engine/assets/Pictures.h"

#include <string>

namespace Grimhollow {

engine::Sprite UiTheme::Icon(std::string_view name, int pixels) {
    engine::Sprite sprite;
    // The name "pause" with 32 pixels loads ui/icons/pause.svg at 32 by 32; when no picture comes
    // back, the sprite returned has no image set.
    if (auto image = engine::Pictures::Svg("ui/icons/" + std::string(name) + ".svg", pixels, pixels)) {
        sprite.image = engine::Ref<engine::Image>(image.get());
    }
    return sprite;
}

engine::Sprite UiTheme::RoundedPanel() {
    engine::Sprite sprite;
    if (auto image = engine::Pictures::Svg("ui/icons/lobby/panel.svg", 64, 64)) {
        sprite.image = engine::Ref<engine::Image>(image.get());
        // Of the 64 pixels, 18 on each side stay fixed, which leaves 28 in the middle to stretch.
        sprite.border = {18, 18, 18, 18};
    }
    return sprite;
}

} // namespace Grimhollow
