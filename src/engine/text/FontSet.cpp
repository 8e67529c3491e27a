/*
 * Finds a fixed list of font files through Fontconfig, opens them for FreeType and HarfBuzz, and
 * answers which font of the chain draws a character. The constructor walks the list once and
 * appends the fonts that open, so a font number is a position among the fonts found, not in the
 * list. FontFor then tests glyph coverage along that chain, with the leading CJK face picked by
 * the form that FormOf derives from the language tag.
 */
#include "engine/text/FontSetImpl.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <hb-ft.h>

namespace engine {
namespace {

/// Fontconfig's best file for a pattern, or "" when the match is some other family (a fallback we
/// would rather report than silently use).
std::pair<std::string, int> FindFile(FcConfig* config, const char* pattern, std::string_view family) {
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, query, &result);
    std::pair<std::string, int> found{"", 0};
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(name)) == family) {
        // The path is copied here because its memory belongs to the match pattern, which is
        // destroyed below.
        found.first = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(query);
    return found;
}

// The Fontconfig query, and the exact family name its match must report to be accepted.
struct Wanted {
    const char* pattern;
    const char* family;
};

// The chain's fonts in order, all of the bold weight: the interface is set in bold condensed type, and a
// Thai or CJK label in a regular weight reads thin and pale beside it, worst under an outline. The CJK faces
// share one collection file; each has its own glyph forms.
constexpr Wanted kWanted[] = {
    {"Roboto Condensed:style=Bold", "Roboto Condensed"}, {"Noto Sans Thai:style=Bold", "Noto Sans Thai"},
    {"Noto Sans CJK JP:style=Bold", "Noto Sans CJK JP"}, {"Noto Sans CJK KR:style=Bold", "Noto Sans CJK KR"},
    {"Noto Sans CJK SC:style=Bold", "Noto Sans CJK SC"}, {"Noto Sans CJK TC:style=Bold", "Noto Sans CJK TC"},
};

bool Open(FT_Library library, FcConfig* config, const Wanted& wanted, FontFace& face) {
    auto [file, index] = FindFile(config, wanted.pattern, wanted.family);
    if (file.empty()) {
        Log::Warning("text: font \"{}\" not found; its scripts fall back to other fonts", wanted.family);
        return false;
    }
    if (FT_New_Face(library, file.c_str(), index, &face.ft) != 0) {
        Log::Warning("text: cannot open font file {}", file);
        return false;
    }
    face.family = wanted.family;
    face.style = face.ft->style_name != nullptr ? face.ft->style_name : "";
    // Held as a float so the divisions below keep their fractions: with 1000 units an em, an
    // ascender of 880 becomes 0.88.
    face.unitsPerEm = float(face.ft->units_per_EM);
    face.ascender = face.ft->ascender / face.unitsPerEm;
    face.descender = face.ft->descender / face.unitsPerEm;
    face.underlinePosition = face.ft->underline_position / face.unitsPerEm;
    // The floor keeps underlines visible: 0.04 em is one pixel at a size of 25.
    face.underlineThickness = std::max(face.ft->underline_thickness / face.unitsPerEm, 0.04f);
    // The HarfBuzz face takes its own reference to the FreeType face, and the font one to the
    // HarfBuzz face, so the local reference can be dropped at once.
    hb_face_t* hbFace = hb_ft_face_create_referenced(face.ft);
    face.hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_font_set_scale(face.hb, face.ft->units_per_EM, face.ft->units_per_EM);
    return true;
}

} // namespace

FontSet& FontSet::Shared() {
    static FontSet set;
    return set;
}

FontSet::FontSet() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        Log::Error("text: FreeType failed to start; no text is drawn");
        return;
    }
    // A configuration of our own, dropped once the files are found: Fontconfig keeps nothing for the run.
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (int i = 0; i < int(std::size(kWanted)); ++i) {
        FontFace face;
        if (!Open(impl_->library, config, kWanted[i], face)) {
            continue;
        }
        // The position is taken before the push and differs from i once a font is missing: without
        // the Thai font, the Japanese face is 1 although its i is 2.
        int at = int(impl_->faces.size());
        impl_->faces.push_back(face);
        if (i == 1) {
            impl_->thai = at;
        } else if (i >= 2) {
            // Entries 2 to 5 of the list land on 0 to 3, so their order must match CjkForm.
            impl_->cjk[i - 2] = at;
        }
    }
    FcConfigDestroy(config);
}

FontSet::~FontSet() {
    // FontFace frees nothing itself, so its copies are harmless and the handles are released here
    // once, before the library they came from.
    for (auto& face : impl_->faces) {
        hb_font_destroy(face.hb);
        FT_Done_Face(face.ft);
    }
    if (impl_->library != nullptr) {
        FT_Done_FreeType(impl_->library);
    }
}

int FontSet::Count() const {
    return int(impl_->faces.size());
}

const std::string& FontSet::Family(int font) const {
    return impl_->faces.at(std::size_t(font)).family;
}

const std::string& FontSet::Style(int font) const {
    return impl_->faces.at(std::size_t(font)).style;
}

FontSet::Impl::CjkForm FontSet::Impl::FormOf(std::string_view language) {
    if (language.starts_with("ko")) {
        return Korean;
    }
    // "zh-Hant" and "zh-TW" give Traditional, "zh-Hans" and plain "zh" Simplified.
    if (language.starts_with("zh")) {
        bool traditional = language.find("Hant") != std::string_view::npos || language.ends_with("TW") ||
                           language.ends_with("HK") || language.ends_with("MO");
        return traditional ? Traditional : Simplified;
    }
    return Japanese;
}

int FontSet::Impl::FontFor(char32_t c, CjkForm form) const {
    if (faces.empty()) {
        return -1;
    }
    if (Has(0, c)) {
        return 0;
    }
    if (thai >= 0 && Has(thai, c)) {
        return thai;
    }
    // A Han character found in several CJK faces takes the shape of the text's language; the loop
    // below matters only when that face is absent or lacks it.
    if (cjk[form] >= 0 && Has(cjk[form], c)) {
        return cjk[form];
    }
    for (int font : cjk) {
        if (font >= 0 && Has(font, c)) {
            return font;
        }
    }
    return 0;
}

} // namespace engine
