#pragma once

#include "engine/text/TextMesh.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SpriteSheet;

/// A block of shaped, wrapped and aligned text, ready to draw. Shaping is redone only when the text or
/// its language changes, layout only when the text, style or box changes; a steady frame reuses the mesh.
class Text {
public:
    Text();
    ~Text();
    Text(Text&&) noexcept;
    Text& operator=(Text&&) noexcept;

    void SetString(std::string utf8);
    const std::string& String() const { return string_; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return style_; }
    /// The box in pixels. Wrapping and shrink-to-fit work against it; alignment places lines in it.
    void SetBox(float width, float height);
    /// Where <sprite> tags find their pictures; the sheet must outlive this text (or be reset).
    void SetSprites(const SpriteSheet* sheet);

    /// Lays out when something changed since the last call.
    const TextMesh& Mesh();
    /// Grows whenever Mesh() produced a new result.
    std::uint64_t MeshVersion() const { return meshVersion_; }
    /// The size of the unwrapped text at the style's size, for layouts that fit their content.
    void PreferredSize(float& width, float& height);
    /// The text without its tags.
    std::u32string PlainText() const;

    /// The language of texts whose style names none: the interface's, "ja" until set. Such texts shape
    /// again on their next Mesh() after a change.
    static void SetInterfaceLanguage(std::string_view language);
    static const std::string& InterfaceLanguage();
    /// Grows with each change of the interface language, for those who keep drawn text.
    static std::uint64_t InterfaceLanguageVersion();

    struct Shaped;

private:
    void EnsureShaped();

    std::string string_;
    TextStyle style_;
    float boxWidth_ = 0, boxHeight_ = 0;
    const SpriteSheet* sprites_ = nullptr;
    std::unique_ptr<Shaped> shaped_;
    bool shapeDirty_ = true;
    std::uint64_t shapedLanguageVersion_ = 0; ///< the interface language the shaping used
    bool layoutDirty_ = true;
    TextMesh mesh_;
    std::uint64_t meshVersion_ = 0;
};

} // namespace engine
