/*
 * Decodes picture bytes through SDL2_image and copies the result into an Image that no longer
 * depends on SDL. Raster files and SVG drawings take different decoding calls but both end in
 * ToImage, which owns the surface from then on and also turns a failed decode into a logged null.
 * Svg adds the resource cache on top.
 */
#include "engine/assets/Pictures.h"

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

namespace engine {

namespace {

/// Copies an SDL surface into a new image as RGBA8 and frees the surface.
std::shared_ptr<Image> ToImage(SDL_Surface* surface, std::string_view name) {
    if (surface == nullptr) {
        Log::Error("{}: not a readable picture: {}", name, IMG_GetError());
        return nullptr;
    }
    // RGBA32 names the byte order R, G, B, A in memory on every platform, whatever layout the
    // decoder chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        Log::Error("{}: cannot be converted to RGBA: {}", name, SDL_GetError());
        return nullptr;
    }
    auto image = std::make_shared<Image>(rgba->w, rgba->h);
    std::size_t row = std::size_t(rgba->w) * 4;
    SDL_LockSurface(rgba);
    // Rows are copied singly because SDL may pad them: pitch can exceed width * 4, while the image
    // is packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->Pixels().data() + y * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_RWops* Reader(std::span<const std::uint8_t> bytes) {
    // The reader only views the bytes, so they must outlive it.
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

} // namespace

std::shared_ptr<Image> Pictures::Decode(std::span<const std::uint8_t> bytes, std::string_view name) {
    // The 1 makes SDL2_image close the reader, even on failure.
    return ToImage(IMG_Load_RW(Reader(bytes), 1), name);
}

std::shared_ptr<Image> Pictures::ReadFile(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    return bytes ? Decode(*bytes, file.string()) : nullptr;
}

std::shared_ptr<Image> Pictures::RasteriseSvg(std::span<const std::uint8_t> bytes, int width, int height,
                                              std::string_view name) {
    SDL_RWops* reader = Reader(bytes);
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(reader, width, height);
    // The sized SVG loader leaves its reader open, unlike the call in Decode.
    SDL_RWclose(reader);
    return ToImage(surface, name);
}

std::shared_ptr<Image> Pictures::Svg(std::string_view name, int width, int height) {
    // The size is the cache variant, such as "64x32", which also keeps these entries apart from
    // the empty variant of a plain Load.
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    return Resources::Cached<Image>(
        name, size, [&](const std::filesystem::path& file) -> std::shared_ptr<Image> {
            auto bytes = ReadFileBytes(file);
            return bytes ? RasteriseSvg(*bytes, width, height, file.string()) : nullptr;
        });
}

} // namespace engine
