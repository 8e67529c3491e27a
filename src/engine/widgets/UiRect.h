#pragma once

namespace engine {

/// An axis-aligned rectangle in window pixels, origin at the top left.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    float CenterX() const { return x + width / 2; }
    float CenterY() const { return y + height / 2; }
    bool Empty() const { return width <= 0 || height <= 0; }
    UiRect Intersect(const UiRect& o) const;
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

} // namespace engine
