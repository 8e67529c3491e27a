#include "ui/theme/UiTheme.h"

#include "engine/assets/Pictures.h"

#include <string>

namespace Grimhollow {

engine::Sprite UiTheme::Icon(std::string_view name, int pixels) {
    engine::Sprite sprite;
    std::string path = "ui/icons/" + std::string(name) + ".svg";
    // The resource cache keeps the picture alive for the whole run; the sprite only points at it.
    if (auto image = engine::Pictures::Svg(path, pixels, pixels)) {
        sprite.image = engine::Ref<engine::Image>(image.get());
    }
    return sprite;
}

namespace {

/// A 64 px drawing with 16 px corners, nine-sliced: the corners keep their size however it stretches.
engine::Sprite Rounded(const char* path) {
    engine::Sprite sprite;
    if (auto image = engine::Pictures::Svg(path, 64, 64)) {
        sprite.image = engine::Ref<engine::Image>(image.get());
        sprite.border = {18, 18, 18, 18};
    }
    return sprite;
}

} // namespace

engine::Sprite UiTheme::RoundedPanel() {
    return Rounded("ui/icons/panel.svg");
}

engine::Sprite UiTheme::RoundedFrame() {
    return Rounded("ui/icons/frame.svg");
}

} // namespace Grimhollow
