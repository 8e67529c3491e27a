#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// Pictures into CPU images (RGBA8, rows top to bottom), decoded by SDL2_image; no window or GL
/// context is needed. `Resources::Load<Image>(name)` reads PNG (and whatever else SDL2_image knows);
/// icons drawn as SVG are rasterised at the size they are shown with `Svg`.
class Pictures {
public:
    /// Null, with the reason logged, when the bytes are no picture SDL2_image can read.
    static std::shared_ptr<Image> Decode(std::span<const std::uint8_t> bytes, std::string_view name);
    static std::shared_ptr<Image> ReadFile(const std::filesystem::path& file);
    /// The SVG rasterised to width × height pixels; 0 for one of them keeps the drawing's aspect.
    static std::shared_ptr<Image> RasteriseSvg(std::span<const std::uint8_t> bytes, int width, int height,
                                               std::string_view name);
    /// The resource `name` rasterised at that size, cached per name and size.
    static std::shared_ptr<Image> Svg(std::string_view name, int width, int height);
};

template <>
struct ResourceLoader<Image> {
    static std::shared_ptr<Image> Load(const std::filesystem::path& file) { return Pictures::ReadFile(file); }
};

} // namespace engine
