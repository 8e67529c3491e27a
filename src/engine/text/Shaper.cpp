/*
 * Turns parsed characters into positioned glyphs with HarfBuzz. Each character first gets a font,
 * neighbours with the same font form a run, and each run is shaped on its own. Newlines and
 * sprites become clusters without glyphs in the same list, so the clusters follow the text's
 * order. Break marks are worked out over the whole text at the end and copied to the clusters. The
 * rich member must be filled before Shape is called.
 */
#include "engine/text/Shaper.h"

#include "engine/text/FontSetImpl.h"
#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0;
}

/// Characters any script shares; they stay in the run before them, so spaces do not split runs.
bool IsNeutral(char32_t c) {
    return (c >= 0x20 && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E) ||
           (c >= 0x2000 && c <= 0x206F) || (c >= 0x0300 && c <= 0x036F);
}

// Negative, so that one test for fontOf >= 0 tells a real font index from these marks.
constexpr int kNewline = -2;
constexpr int kSprite = -3;

} // namespace

void ShapedText::Shape(std::string_view language) {
    glyphs.clear();
    clusters.clear();
    runFonts.clear();
    missing = 0;
    auto& fonts = FontSet::Shared().impl();
    if (fonts.faces.empty()) {
        return;
    }
    auto form = FontSet::Impl::FormOf(language);
    const std::u32string& chars = rich.chars;
    std::vector<int> fontOf(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == '\n' || c == RichText::SpriteChar) {
            fontOf[i] = c == '\n' ? kNewline : kSprite;
            continue;
        }
        int font = fonts.FontFor(c, form);
        // A neutral character keeps its neighbour's font only if that font has it. The neighbour
        // may have inherited its own font, so a chain such as ", 1" can stay in one run.
        if (i > 0 && fontOf[i - 1] >= 0 && IsNeutral(c) && fonts.Has(fontOf[i - 1], c)) {
            font = fontOf[i - 1];
        }
        fontOf[i] = font;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    hb_language_t hbLanguage = hb_language_from_string(language.data(), int(language.size()));
    for (std::size_t start = 0; start < chars.size();) {
        std::size_t end = start + 1;
        // Only real fonts extend a run, so two newlines in a row become two clusters.
        while (end < chars.size() && fontOf[end] == fontOf[start] && fontOf[start] >= 0) {
            ++end;
        }
        if (fontOf[start] < 0) {
            TextCluster cluster;
            cluster.firstGlyph = std::uint32_t(glyphs.size());
            cluster.firstChar = std::uint32_t(start);
            cluster.newline = fontOf[start] == kNewline;
            clusters.push_back(cluster);
            start = end;
            continue;
        }
        const FontFace& face = fonts.faces[std::size_t(fontOf[start])];
        hb_buffer_clear_contents(buffer);
        // HarfBuzz gets the whole text plus a range, so it sees the context around the run, and
        // its cluster values are indices into chars rather than into the run.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(chars.data()), int(chars.size()),
                            unsigned(start), int(end - start));
        hb_buffer_guess_segment_properties(buffer);
        // Lines are set left to right; none of our scripts runs the other way.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        // Direction and language are set after the guess, so they replace whatever it filled in.
        hb_buffer_set_language(buffer, hbLanguage);
        hb_shape(face.hb, buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        float em = 1.0f / face.unitsPerEm;
        for (unsigned g = 0; g < count; ++g) {
            // Glyphs sharing a cluster value belong together: a ligature of two characters gives
            // one cluster, whose firstChar is the first of them.
            if (g == 0 || info[g].cluster != info[g - 1].cluster) {
                TextCluster cluster;
                cluster.firstGlyph = std::uint32_t(glyphs.size());
                cluster.firstChar = info[g].cluster;
                cluster.space = IsSpace(chars[info[g].cluster]);
                clusters.push_back(cluster);
            }
            glyphs.push_back({fontOf[start], info[g].codepoint, pos[g].x_advance * em, pos[g].x_offset * em,
                              pos[g].y_offset * em});
            // After shaping, codepoint holds a glyph index, and index 0 is the font's
            // missing-glyph box.
            missing += info[g].codepoint == 0 ? 1 : 0;
            clusters.back().glyphCount++;
            clusters.back().advance += pos[g].x_advance * em;
        }
        runFonts.push_back(face.family);
        start = end;
    }
    hb_buffer_destroy(buffer);
    std::vector<Break> breaks = LineBreaks(chars, language);
    for (TextCluster& cluster : clusters) {
        // Only a cluster's first character is looked up, so no line can start inside a ligature.
        cluster.breakBefore = breaks[cluster.firstChar] == Break::Line;
        cluster.cutBefore = breaks[cluster.firstChar] == Break::Cut;
    }
}

} // namespace engine
