/*
 * Lays out shaped text in a box and turns it into textured quads. The setters only mark what is
 * out of date; Mesh then reshapes if needed, picks a size, breaks lines and emits quads, or
 * returns the kept mesh when nothing changed. The size search and the final layout both run
 * through Setter, so a size that was found to fit is drawn with the same measurements. Shaping is
 * in ems and survives a change of size, which keeps the search cheap. Texts without a language of
 * their own follow a shared interface language by comparing version numbers.
 */
#include "engine/text/Text.h"

#include "engine/text/FontSetImpl.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Shaper.h"
#include "engine/text/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Text.h only declares this type, which keeps the shaping headers out of it. The unique_ptr needs
// the full type to destroy it, so the destructor and moves of Text are defaulted in this file.
struct Text::Shaped : ShapedText {};

namespace {

/// Slack in pixels when deciding whether a line or block fits, so rounding never wraps a fitting word.
constexpr float kFitSlack = 0.5f;
/// Shrink-to-fit cuts a word only when keeping every word whole would shrink the text below this share of
/// the size that cutting allows: a slightly smaller label reads better than a broken word, a far smaller
/// one does not.
constexpr float kWholeWordsShare = 0.8f;

// A line covers the clusters from begin up to but not including end. Trailing spaces stay in the
// range even though width leaves them out.
struct Line {
    std::size_t begin = 0, end = 0; ///< clusters
    float width = 0;                ///< without trailing spaces
    float size = 0;                 ///< the largest character size on the line
};

/// Sets shaped text at one size: measuring for shrink-to-fit, then emitting quads for the chosen size.
class Setter {
public:
    // Keeps references to the shaped text and style, so both must outlive the Setter. Break must
    // run before anything that measures or emits lines. The first face's ascender and descender
    // serve all lines, whatever fonts their glyphs use; without faces the member defaults stand.
    Setter(const ShapedText& shaped, const TextStyle& style, const SpriteSheet* sprites, float size)
        : shaped_(shaped), style_(style), sprites_(sprites), size_(size) {
        auto& faces = FontSet::Shared().impl().faces;
        if (!faces.empty()) {
            ascender_ = faces[0].ascender;
            descender_ = faces[0].descender;
        }
    }

    /// Pixel size of the cluster's characters: whole pixels, so measuring and drawing agree.
    float SizeOf(const TextCluster& cluster) const {
        const RichText::Look& look = shaped_.rich.looks[cluster.firstChar];
        // An absolute tag size shrinks along with the text: a tag of 64 in a style of size 32, set
        // at 16, gives 64 * 16 / 32 = 32 pixels.
        float nominal = look.size > 0 ? look.size * size_ / std::max(style_.size, 1.0f) : size_;
        return std::max(1.0f, std::round(nominal * look.scale));
    }

    float WidthOf(const TextCluster& cluster) const {
        // A sprite's cluster has no advance from shaping, so its width comes from the sheet.
        if (shaped_.rich.chars[cluster.firstChar] == RichText::SpriteChar) {
            return SpriteWidth(cluster);
        }
        return cluster.advance * SizeOf(cluster);
    }

    /// Breaks into lines no wider than the box where the breaks allow, and where `cut`, cuts a word wider
    /// than a line.
    void Break(float boxWidth, bool cut = true) {
        lines_.clear();
        cuts_ = 0;
        const auto& clusters = shaped_.clusters;
        bool wrap = style_.wrap && boxWidth > 0;
        std::size_t start = 0, lastBreak = 0, lastCut = 0;
        float x = 0;
        for (std::size_t k = 0; k < clusters.size(); ++k) {
            if (clusters[k].newline) {
                // The newline itself belongs to no line. Two in a row finish an empty range, which
                // still becomes a line with height.
                Finish(start, k);
                start = lastBreak = k + 1;
                x = 0;
                continue;
            }
            lastBreak = clusters[k].breakBefore && k > start ? k : lastBreak;
            lastCut = cut && clusters[k].cutBefore && k > start ? k : lastCut;
            float w = WidthOf(clusters[k]);
            // A word wider than the line is cut only where its script allows; a Latin one overflows, and
            // shrink-to-fit then shrinks it.
            std::size_t end = lastBreak > start ? lastBreak : lastCut > start ? lastCut : start;
            // Spaces never cause a wrap; they may hang over the edge. Requiring end > start keeps
            // a wrap from producing an empty line.
            if (wrap && end > start && !clusters[k].space && x + w > boxWidth + kFitSlack) {
                cuts_ += end == lastBreak ? 0 : 1;
                Finish(start, end);
                start = end;
                // Spaces at the wrap point are dropped, so the next line does not start indented.
                while (start < k && clusters[start].space) {
                    ++start;
                }
                x = 0;
                // Clusters between the break and k move to the new line, so their widths are added
                // up again before k is placed.
                for (std::size_t j = start; j < k; ++j) {
                    x += WidthOf(clusters[j]);
                }
                lastBreak = start;
            }
            x += w;
        }
        // Runs even for empty text, so there is at least one line, and a trailing newline gives an
        // empty last line.
        Finish(start, clusters.size());
    }

    float LineHeight(const Line& line, bool last) const {
        // The descender is negative, so subtracting it adds the depth below the baseline. Line
        // spacing applies between lines only: three equal lines at spacing 1.5 take 1.5 + 1.5 + 1
        // = 4 line heights.
        return (ascender_ - descender_) * line.size * (last ? 1.0f : style_.lineSpacing);
    }
    float Height() const {
        float h = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            h += LineHeight(lines_[i], i + 1 == lines_.size());
        }
        return h;
    }
    float Width() const {
        float w = 0;
        for (const Line& line : lines_) {
            w = std::max(w, line.width);
        }
        return w;
    }
    // A box side of zero or less sets no limit in that direction.
    bool Fits(float boxWidth, float boxHeight) const {
        return (boxWidth <= 0 || Width() <= boxWidth + kFitSlack) &&
               (boxHeight <= 0 || Height() <= boxHeight + kFitSlack);
    }
    int LineCount() const { return int(lines_.size()); }
    int Cuts() const { return cuts_; }

    // Without a box width, lines align within the widest one; without a box height, the text
    // starts at 0. Text taller than its box gets a negative start when centred: (100 - 120) * 0.5
    // = -10, so it spills equally at both ends.
    void Emit(float boxWidth, float boxHeight, std::vector<TextQuad>& out) const {
        float width = boxWidth > 0 ? boxWidth : Width();
        float y = boxHeight > 0 ? (boxHeight - Height()) * AlignFactor(int(style_.alignV)) : 0;
        int outline = int(std::lround(style_.outlineWidth));
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            float x = (width - line.width) * AlignFactor(int(style_.alignH));
            float baseline = y + ascender_ * line.size;
            if (outline > 0) {
                // The whole line's outlines go first, so that one glyph's outline does not cover
                // its neighbour's fill.
                EmitLine(line, x, baseline, outline, out);
            }
            EmitLine(line, x, baseline, 0, out);
            EmitUnderlines(line, x, baseline, out);
            y += LineHeight(line, i + 1 == lines_.size());
        }
    }

private:
    // Relies on both alignment enums listing start, middle and end in that order.
    static float AlignFactor(int align) { return align == 0 ? 0.0f : align == 1 ? 0.5f : 1.0f; }

    const SpriteSheet::Rect* SpriteOf(const TextCluster& cluster) const {
        int index = shaped_.rich.looks[cluster.firstChar].sprite;
        if (sprites_ == nullptr || !sprites_->image || index < 0) {
            return nullptr;
        }
        auto found = sprites_->sprites.find(shaped_.rich.spriteNames[std::size_t(index)]);
        // A sprite without a usable rectangle takes no width and draws nothing. The height test
        // also protects the divisions by height.
        return found == sprites_->sprites.end() || found->second.height <= 0 ? nullptr : &found->second;
    }
    float SpriteWidth(const TextCluster& cluster) const {
        const SpriteSheet::Rect* rect = SpriteOf(cluster);
        // The sprite is as tall as the character size and keeps its proportions: 64 by 32 at size
        // 20 is 40 wide.
        return rect == nullptr ? 0 : SizeOf(cluster) * float(rect->width) / float(rect->height);
    }

    // Measures the range and appends it as a line. Trailing spaces add no width, so they do not
    // shift aligned text, but they do count towards the line's size.
    void Finish(std::size_t begin, std::size_t end) {
        Line line{begin, end, 0, 0};
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && shaped_.clusters[visibleEnd - 1].space) {
            --visibleEnd;
        }
        for (std::size_t k = begin; k < end; ++k) {
            if (k < visibleEnd) {
                line.width += WidthOf(shaped_.clusters[k]);
            }
            if (!shaped_.clusters[k].newline) {
                line.size = std::max(line.size, SizeOf(shaped_.clusters[k]));
            }
        }
        // SizeOf never returns less than 1, so 0 means the range had no characters; the text's own
        // size then gives the empty line its height.
        if (line.size == 0) {
            line.size = std::max(1.0f, std::round(size_));
        }
        lines_.push_back(line);
    }

    std::uint32_t ColorOf(const TextCluster& cluster) const {
        const RichText::Look& look = shaped_.rich.looks[cluster.firstChar];
        return look.hasColor ? look.rgba : style_.color;
    }

    void EmitLine(const Line& line, float x, float baseline, int outline, std::vector<TextQuad>& out) const {
        auto& atlas = GlyphAtlas::Shared();
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const TextCluster& cluster = shaped_.clusters[k];
            float size = SizeOf(cluster);
            std::uint32_t rgba = ColorOf(cluster);
            if (outline > 0) {
                // The two alphas are multiplied, so an outline fades with its text: 255 * 128 /
                // 255 = 128.
                std::uint32_t alpha = ((style_.outlineColor >> 24) * (rgba >> 24)) / 255;
                rgba = (style_.outlineColor & 0x00FFFFFF) | (alpha << 24);
            }
            // Sprites are drawn in the fill pass only. Their glyphCount is 0, so the glyph loop
            // below does nothing for them.
            if (const SpriteSheet::Rect* rect = SpriteOf(cluster); rect != nullptr && outline == 0) {
                EmitSprite(*rect, x, baseline, size, rgba, out);
            }
            bool bold = shaped_.rich.looks[cluster.firstChar].bold;
            float pen = x;
            for (std::uint32_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
                const ShapedGlyph& glyph = shaped_.glyphs[g];
                const GlyphSlot& slot = atlas.Get(glyph.font, glyph.glyph, int(size), outline, bold);
                if (slot.page != nullptr) {
                    // Only the drawn position is rounded. The pen keeps its fraction, so rounding
                    // errors do not add up along the cluster. dy is subtracted because font
                    // offsets point up while y grows downwards.
                    float gx = std::round(pen + glyph.dx * size) + float(slot.left);
                    float gy = std::round(baseline - glyph.dy * size) - float(slot.top);
                    out.push_back({gx, gy, gx + float(slot.width), gy + float(slot.height), slot.u0, slot.v0,
                                   slot.u1, slot.v1, rgba, slot.page, true});
                }
                pen += glyph.advance * size;
            }
            // Steps by the measured width, which also moves past sprites and keeps drawing in line
            // with Break.
            x += WidthOf(cluster);
        }
    }

    void EmitSprite(const SpriteSheet::Rect& rect, float x, float baseline, float size, std::uint32_t rgba,
                    std::vector<TextQuad>& out) const {
        const Image& image = *sprites_->image;
        float w = size * float(rect.width) / float(rect.height);
        // Sits slightly below the baseline, as tall as a character, so it lines up with capitals and digits.
        float top = baseline - size * 0.85f;
        float iw = float(std::max(image.Width(), 1)), ih = float(std::max(image.Height(), 1));
        // A sprite keeps its own colours; only the text's alpha applies.
        std::uint32_t tint = 0x00FFFFFF | (rgba & 0xFF000000);
        out.push_back({x, top, x + w, top + size, float(rect.x) / iw, float(rect.y) / ih,
                       float(rect.x + rect.width) / iw, float(rect.y + rect.height) / ih, tint, &image,
                       false});
    }

    // Each underlined cluster gets its own bar in its own colour. Bars of neighbouring clusters
    // touch because x advances by the same width the bar covers.
    void EmitUnderlines(const Line& line, float x, float baseline, std::vector<TextQuad>& out) const {
        const GlyphSlot& solid = GlyphAtlas::Shared().Solid();
        auto& faces = FontSet::Shared().impl().faces;
        float position = faces.empty() ? -0.1f : faces[0].underlinePosition;
        float thickness = faces.empty() ? 0.05f : faces[0].underlineThickness;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const TextCluster& cluster = shaped_.clusters[k];
            float w = WidthOf(cluster);
            if (shaped_.rich.looks[cluster.firstChar].underline && !cluster.newline) {
                float size = SizeOf(cluster);
                // A negative position puts the bar below the baseline: -0.1 at size 20 is 2 pixels
                // down. The height is kept to at least one pixel so small text does not lose its
                // underline.
                float top = std::round(baseline - position * size);
                float h = std::max(1.0f, std::round(thickness * size));
                out.push_back({x, top, x + w, top + h, solid.u0, solid.v0, solid.u1, solid.v1,
                               ColorOf(cluster), solid.page, true});
            }
            x += w;
        }
    }

    const ShapedText& shaped_;
    const TextStyle& style_;
    const SpriteSheet* sprites_;
    float size_;
    float ascender_ = 0.93f;
    float descender_ = -0.24f;
    std::vector<Line> lines_;
    int cuts_ = 0;
};

/// The largest whole size in the style's range at which the text fits its box (fitting only gets easier
/// as the size falls), and whether words had to be cut at it; a size of 0 when none fits.
std::pair<int, bool> LargestFit(const ShapedText& shaped, const TextStyle& style, const SpriteSheet* sprites,
                                float boxWidth, float boxHeight, bool cut) {
    // A binary search over whole sizes. For 12 to 48 it tries 30 first, then 39 if that fits or 20
    // if not. A range holding no whole number also returns 0.
    int lo = int(std::ceil(style.minSize)), hi = int(std::floor(style.maxSize));
    std::pair<int, bool> best{0, false};
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        Setter trial(shaped, style, sprites, float(mid));
        trial.Break(boxWidth, cut);
        if (trial.Fits(boxWidth, boxHeight)) {
            // The cut flag is stored with its size, so it describes the best layout and not the
            // last trial.
            best = {mid, trial.Cuts() > 0};
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace

// Mesh and PreferredSize use shaped_ without a null check. A moved-from Text has lost it and must
// be assigned to before it is laid out again.
Text::Text() : shaped_(std::make_unique<Shaped>()) {}
Text::~Text() = default;
Text::Text(Text&&) noexcept = default;
Text& Text::operator=(Text&&) noexcept = default;

void Text::SetString(std::string utf8) {
    // Setting the same string again keeps the mesh, so callers may do it each frame.
    if (utf8 != string_) {
        string_ = std::move(utf8);
        shapeDirty_ = layoutDirty_ = true;
    }
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_) {
        return;
    }
    // Only these two fields affect parsing or shaping; the others need just a new layout.
    if (style.richText != style_.richText || style.language != style_.language) {
        shapeDirty_ = true;
    }
    style_ = style;
    layoutDirty_ = true;
}

void Text::SetBox(float width, float height) {
    if (width != boxWidth_ || height != boxHeight_) {
        boxWidth_ = width;
        boxHeight_ = height;
        layoutDirty_ = true;
    }
}

void Text::SetSprites(const SpriteSheet* sheet) {
    // Compares the pointer only, so changing the contents of the same sheet does not trigger a
    // layout.
    if (sheet != sprites_) {
        sprites_ = sheet;
        layoutDirty_ = true;
    }
}

namespace {

struct InterfaceLanguageState {
    std::string language = "ja";
    std::uint64_t version = 0;
};
// The state is built on first use, so it is ready even for calls made during static
// initialisation.
InterfaceLanguageState& Interface() {
    static InterfaceLanguageState state;
    return state;
}

} // namespace

void Text::SetInterfaceLanguage(std::string_view language) {
    InterfaceLanguageState& state = Interface();
    if (language != state.language) {
        state.language = language;
        ++state.version;
    }
}

const std::string& Text::InterfaceLanguage() {
    return Interface().language;
}

std::uint64_t Text::InterfaceLanguageVersion() {
    return Interface().version;
}

// Texts are not notified of a language change; each compares the version it was shaped with. Parse
// must come before Shape, which reads its characters, and new clusters always call for a new
// layout.
void Text::EnsureShaped() {
    if (style_.language.empty() && shapedLanguageVersion_ != InterfaceLanguageVersion()) {
        shapeDirty_ = true;
    }
    if (shapeDirty_) {
        shaped_->rich = RichText::Parse(string_, style_.richText);
        shaped_->Shape(style_.language.empty() ? InterfaceLanguage() : style_.language);
        shapedLanguageVersion_ = InterfaceLanguageVersion();
        shapeDirty_ = false;
        layoutDirty_ = true;
    }
}

// Parses the string afresh, so it is right even before the text has been shaped.
std::u32string Text::PlainText() const {
    return RichText::Parse(string_, style_.richText).chars;
}

const TextMesh& Text::Mesh() {
    EnsureShaped();
    if (!layoutDirty_) {
        return mesh_;
    }
    float size = style_.size;
    bool cut = true;
    if (style_.autoSize) {
        auto [best, cutAtBest] = LargestFit(*shaped_, style_, sprites_, boxWidth_, boxHeight_, true);
        if (cutAtBest) {
            // Cutting was needed, so a second search forbids it. If cutting allows 40, a
            // whole-word size of 33 is taken (at least 32), while 31 is refused and the cut layout
            // at 40 stays.
            int whole = LargestFit(*shaped_, style_, sprites_, boxWidth_, boxHeight_, false).first;
            if (whole > 0 && float(whole) >= float(best) * kWholeWordsShare) {
                best = whole;
                cut = false;
            }
        }
        // When nothing fits, the smallest whole size allowed is used, and fits below reports the
        // overflow.
        size = float(best > 0 ? best : int(std::ceil(style_.minSize)));
    }
    Setter setter(*shaped_, style_, sprites_, size);
    setter.Break(boxWidth_, cut);
    mesh_.quads.clear();
    setter.Emit(boxWidth_, boxHeight_, mesh_.quads);
    mesh_.size = size;
    mesh_.width = setter.Width();
    mesh_.height = setter.Height();
    mesh_.lineCount = setter.LineCount();
    mesh_.glyphCount = int(shaped_->glyphs.size());
    mesh_.missingGlyphs = shaped_->missing;
    mesh_.fits = setter.Fits(boxWidth_, boxHeight_);
    mesh_.runFonts = shaped_->runFonts;
    layoutDirty_ = false;
    // The returned reference is to the member, so the next layout overwrites what the caller sees;
    // the version tells holders of copies to refresh.
    ++meshVersion_;
    return mesh_;
}

void Text::PreferredSize(float& width, float& height) {
    EnsureShaped();
    Setter setter(*shaped_, style_, sprites_, style_.size);
    // A width of 0 turns wrapping off, though newlines still split lines. The kept mesh is left
    // untouched, and autoSize plays no part here.
    setter.Break(0);
    width = setter.Width();
    height = setter.Height();
}

} // namespace engine
