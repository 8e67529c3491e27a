#pragma once
#include "Png.hpp"
#include <string>
#include <vector>

namespace artgen {

/// Reads an 8-bit RGB or RGBA PNG without interlace (what the game's shots and our previews are); false,
/// with the reason on standard error, for anything else.
bool DecodePng(const std::string& file, Image& image);

/// A PNG compressed with zlib: contact sheets are large and looked at, not shipped.
std::vector<uint8_t> EncodePngCompressed(const Image& image);

/// Lays the pictures out `columns` to a row, each scaled to `cellWidth` pixels wide (keeping its
/// aspect), into one sheet; false when a picture cannot be read or written.
bool TileSheet(const std::string& out, const std::vector<std::string>& pictures, int columns, int cellWidth);

} // namespace artgen
