#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Graphic.h"

#include <string>

namespace engine {

struct SpriteSheet;

/// A label. Sizes are in reference units; the text is shaped and rasterised at the window's true pixel
/// size, so it stays crisp at any resolution. It ignores touches unless told otherwise.
class UiText : public Graphic {
public:
    UiText() { raycastTarget = false; }

    float fontSize = 32;
    bool autoSize = false; ///< shrink-to-fit between minSize and maxSize
    float minSize = 12;
    float maxSize = 48;
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    float outlineWidth = 0; ///< reference units
    glm::vec4 outlineColor{0, 0, 0, 1};
    std::string language; ///< empty: the interface language (Text::SetInterfaceLanguage)
    const SpriteSheet* sprites = nullptr;

    void SetText(std::string text);
    const std::string& GetText() const { return text_.String(); }
    /// The text without its tags, for queries.
    std::string PlainText() const;
    /// The unwrapped size in reference units.
    glm::vec2 PreferredSize();
    /// The size used after shrink-to-fit, in reference units, as of the last draw.
    float ShownSize() const { return shownSize_; }

    void Populate(UiMeshBuilder& mesh, const RectTransform::Placement& placed, float alpha,
                  float canvasScale) override;
    std::uint64_t ContentHash() const override;

private:
    TextStyle StyleAt(float canvasScale) const;

    Text text_;
    std::uint64_t textVersion_ = 0;
    float shownSize_ = 0;
};

} // namespace engine
