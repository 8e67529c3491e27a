/*
 * Connects a label's settings to the Text object that shapes it, and turns the laid-out glyph
 * quads into mesh quads. StyleAt converts reference units to window pixels for both PreferredSize
 * and Populate, which each set the style on the shared `text_` before reading from it. ContentHash
 * tells UiSystem when the label must be drawn again.
 */
#include "engine/widgets/UiText.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiMeshBuilder.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {

void UiText::SetText(std::string text) {
    // An equal string leaves the version alone, so setting the same text each frame causes no
    // rebuild.
    if (text != text_.String()) {
        text_.SetString(std::move(text));
        ++textVersion_;
    }
}

// Encodes each code point as UTF-8 by its size. For example U+00E9 takes the two-byte branch and
// becomes C3 A9.
std::string UiText::PlainText() const {
    std::string out;
    for (char32_t c : text_.PlainText()) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)),
                out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TextStyle UiText::StyleAt(float canvasScale) const {
    TextStyle style;
    // Sizes are whole pixels and at least 1: 32 at scale 1.5 gives 48, and 12 at scale 0.05 gives
    // 1. The maximum is raised to the minimum if it falls below it.
    style.size = std::max(1.0f, std::round(fontSize * canvasScale));
    style.autoSize = autoSize;
    style.minSize = std::max(1.0f, std::round(minSize * canvasScale));
    style.maxSize = std::max(style.minSize, std::round(maxSize * canvasScale));
    style.outlineWidth = outlineWidth * canvasScale;
    style.outlineColor = UiMeshBuilder::Pack(outlineColor);
    style.alignH = alignH;
    style.alignV = alignV;
    style.lineSpacing = lineSpacing;
    style.wrap = wrap;
    style.richText = richText;
    style.language = language;
    style.color = UiMeshBuilder::Pack(color);
    return style;
}

glm::vec2 UiText::PreferredSize() {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    text_.SetStyle(StyleAt(scale));
    float w = 0, h = 0;
    text_.PreferredSize(w, h);
    return glm::vec2(w, h) / scale;
}

std::uint64_t UiText::ContentHash() const {
    std::uint64_t hash = Mix(Graphic::ContentHash(), textVersion_);
    // A new setting that alters the look must be mixed in here too, or changing it would not
    // refresh the draw list.
    for (float v : {fontSize, minSize, maxSize, lineSpacing, outlineWidth}) {
        hash = Mix(hash, v);
    }
    hash = Mix(hash, outlineColor);
    // Packs the settings into separate bits, which holds while each alignment value stays below
    // 16.
    hash =
        Mix(hash, int(alignH) | int(alignV) << 4 | int(autoSize) << 8 | int(wrap) << 9 | int(richText) << 10);
    // A label that follows the interface language is drawn again when that changes, even if its string stays.
    hash = Mix(hash, language.empty() ? Text::InterfaceLanguageVersion() : 0);
    return Mix(Mix(hash, sprites), language.data(), language.size());
}

void UiText::Populate(UiMeshBuilder& mesh, const RectTransform::Placement& placed, float alpha,
                      float canvasScale) {
    // The box uses the canvas scale alone, so a label shrunk by its own scale keeps its line
    // breaks.
    glm::vec2 size = (placed.localMax - placed.localMin) * canvasScale;
    TextStyle style = StyleAt(canvasScale);
    text_.SetStyle(style);
    text_.SetBox(std::round(size.x), std::round(size.y));
    text_.SetSprites(sprites);
    const TextMesh& laid = text_.Mesh();
    shownSize_ = laid.size / canvasScale;
    // Text is set in window pixels; only scales below the canvas (a pressed button) stretch it.
    float k = placed.scale.x / canvasScale;
    glm::vec2 origin = placed.ToWindow({placed.localMin.x, placed.localMax.y});
    if (std::abs(k - 1) < 1e-4f) {
        origin = glm::round(origin); // whole pixels keep glyph edges sharp
    }
    // Negated because local y runs up, with localMax.y as the top edge, while window y runs down.
    float ky = -placed.scale.y / canvasScale;
    for (const TextQuad& q : laid.quads) {
        UiRect rect{origin.x + q.x0 * k, origin.y + q.y0 * ky, (q.x1 - q.x0) * k, (q.y1 - q.y0) * ky};
        // Fades only the alpha byte: 200 at alpha 0.5 becomes 100, and the colour bits are kept.
        std::uint32_t a = std::uint32_t(std::lround(float(q.rgba >> 24) * alpha));
        mesh.AddQuad(rect, {q.u0, q.v0, q.u1, q.v1}, (q.rgba & 0xFFFFFF) | (a << 24), q.image, q.alphaMask);
    }
}

} // namespace engine
