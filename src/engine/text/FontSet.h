#pragma once

#include <memory>
#include <string>

namespace engine {

/// The process's fonts, all bold: Roboto Condensed first, then Noto Sans Thai, then the four Noto Sans CJK
/// faces (Japanese, Korean, Simplified and Traditional Chinese), found through Fontconfig. A character
/// is set in the first font of the chain that has it; the text's language decides which CJK face leads.
/// A font that cannot be found is reported once through Log and left out of the chain.
class FontSet {
public:
    static FontSet& Shared();
    ~FontSet();

    int Count() const;
    const std::string& Family(int font) const;
    /// The face's own style name ("Bold"), as the font file gives it.
    const std::string& Style(int font) const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    FontSet();
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
