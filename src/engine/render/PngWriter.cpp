/*
 * Packs an image's RGBA pixels into a PNG byte stream with zlib and writes it to disk. Encode
 * prefixes the rows with filter bytes, compresses them in one go and wraps the result in chunks.
 * An empty vector is its failure signal, which Write turns into a logged false.
 */
#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Most significant byte first, as PNG wants it: 1280 (0x500) becomes 00 00 05 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(std::uint8_t(value >> shift));
    }
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size) {
    Put32(out, std::uint32_t(size));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    Put32(out, std::uint32_t(crc32(0, out.data() + start, uInt(size + 4))));
}

} // namespace

std::vector<std::uint8_t> PngWriter::Encode(const Image& image) {
    int width = image.Width(), height = image.Height();
    std::size_t row = std::size_t(width) * 4;
    if (width <= 0 || height <= 0 || image.Pixels().size() < row * height) {
        return {};
    }
    // Each scanline starts with its filter byte; 0 (none) keeps the encoder trivial.
    std::vector<std::uint8_t> raw;
    // A 2x2 image gives (8 + 1) * 2 = 18 bytes.
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const std::uint8_t* line = image.Pixels().data() + row * y;
        raw.insert(raw.end(), line, line + row);
    }
    // The worst case; compress2 overwrites it with the real length, so IDAT takes packedSize and
    // not packed.size().
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK) {
        return {};
    }
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, std::uint32_t(width));
    Put32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(out, "IHDR", header.data(), header.size());
    Chunk(out, "IDAT", packed.data(), packedSize);
    Chunk(out, "IEND", nullptr, 0);
    return out;
}

bool PngWriter::Write(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        Log::Error("{}: no picture to write ({}x{})", path, image.Width(), image.Height());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Log::Error("{}: cannot write: {}", path, std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so the file is closed even after a short write, and a failed final flush
    // counts as failure too.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        Log::Error("{}: writing failed: {}", path, std::strerror(errno));
    }
    return ok;
}

} // namespace engine
