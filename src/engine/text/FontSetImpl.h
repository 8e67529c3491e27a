#pragma once

// Private to engine/text: the outside libraries' types behind FontSet.
#include "engine/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr; ///< scaled to font units, so shaping is independent of the size shown
    std::string family;
    std::string style;
    float unitsPerEm = 1000;
    // In ems.
    float ascender = 0.9f;
    float descender = -0.25f;
    float underlinePosition = -0.1f;
    float underlineThickness = 0.05f;
};

struct FontSet::Impl {
    FT_Library library = nullptr;
    std::vector<FontFace> faces;
    int thai = -1;
    /// Indexed by CjkForm.
    int cjk[4] = {-1, -1, -1, -1};

    enum CjkForm { Japanese, Korean, Simplified, Traditional };
    static CjkForm FormOf(std::string_view language);
    /// The font that sets `c`: the first of the chain that has it, else 0 (which shows its empty box).
    int FontFor(char32_t c, CjkForm form) const;
    bool Has(int font, char32_t c) const { return FT_Get_Char_Index(faces[font].ft, c) != 0; }
};

} // namespace engine
