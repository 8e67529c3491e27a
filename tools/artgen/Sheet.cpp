/*
 * Reads PNG pictures, scales them into a grid and writes the result as one PNG. TileSheet decodes
 * every picture before it sizes the sheet, because the tallest scaled picture sets the row height.
 * Pixels travel between the steps as tightly packed 8-bit RGBA rows, whatever the source held. A
 * picture that fails to decode ends the run before anything is written.
 */
#include "Sheet.hpp"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace artgen {
namespace {

// PNG integers are big-endian; shifting bytes gives the same value on any host.
uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Picks the neighbour nearest to a + b - c, with ties going to a, then b, as the PNG format
// requires. For a = 10, b = 20, c = 12 the estimate is 18 and b wins.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

/// Undoes the per-row filters in place; `bpp` bytes a pixel.
void Unfilter(std::vector<uint8_t>& raw, int width, int height, int bpp, std::vector<uint8_t>& out) {
    size_t stride = size_t(width) * size_t(bpp);
    out.assign(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        // Each input row starts with a filter byte that the output drops, hence the two different
        // row lengths.
        const uint8_t* in = raw.data() + size_t(y) * (stride + 1);
        uint8_t* row = out.data() + size_t(y) * stride;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t x = 0; x < stride; ++x) {
            // Neighbours come from bytes already restored in out, not from the filtered input, so
            // rows and bytes must be handled in order. Those beyond the left or top edge count as
            // 0.
            int a = x >= size_t(bpp) ? row[x - size_t(bpp)] : 0, b = up ? up[x] : 0;
            int c = up && x >= size_t(bpp) ? up[x - size_t(bpp)] : 0;
            int v = in[1 + x];
            switch (in[0]) {
            case 1:
                v += a;
                break;
            case 2:
                v += b;
                break;
            case 3:
                v += (a + b) / 2;
                break;
            case 4:
                v += Paeth(a, b, c);
                break;
            default:
                break;
            }
            // The cast wraps modulo 256, as the filters expect: 200 + 100 is stored as 44.
            row[x] = uint8_t(v);
        }
    }
}

void Append(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    Append(out, uint32_t(body.size()));
    // The length field counts the body alone, while the checksum covers type and body, so the
    // start is marked after the length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Append(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

} // namespace

bool DecodePng(const std::string& file, Image& image) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), why);
        return false;
    };
    // The 8-byte signature and the 25-byte header chunk make 33 bytes, which keeps the fixed
    // offsets read below in range.
    if (b.size() < 33 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G')
        return fail("not a PNG");
    int width = int(Be32(&b[16])), height = int(Be32(&b[20])), type = b[25];
    if (b[24] != 8 || (type != 2 && type != 6) || b[28] != 0)
        return fail("only 8-bit RGB or RGBA without interlace is read");
    std::vector<uint8_t> packed;
    for (size_t at = 8; at + 12 <= b.size();) {
        size_t n = Be32(&b[at]);
        if (at + 12 + n > b.size())
            return fail("truncated");
        // Image data may be split over several chunks that form a single zlib stream, so they are
        // joined before inflating.
        if (std::equal(b.begin() + long(at + 4), b.begin() + long(at + 8), "IDAT"))
            packed.insert(packed.end(), b.begin() + long(at + 8), b.begin() + long(at + 8 + n));
        at += 12 + n;
    }
    int bpp = type == 6 ? 4 : 3;
    std::vector<uint8_t> raw(size_t(height) * (size_t(width) * size_t(bpp) + 1));
    uLongf size = uLongf(raw.size());
    // size goes in as the buffer's capacity and comes back as the bytes produced; a stream that
    // yields too few is refused.
    if (uncompress(raw.data(), &size, packed.data(), uLong(packed.size())) != Z_OK || size != raw.size())
        return fail("bad image data");
    std::vector<uint8_t> pixels;
    Unfilter(raw, width, height, bpp, pixels);
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
        for (int c = 0; c < 4; ++c)
            image.rgba[i * 4 + size_t(c)] = c < bpp ? pixels[i * size_t(bpp) + size_t(c)] : 255;
    return true;
}

std::vector<uint8_t> EncodePngCompressed(const Image& image) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header, raw;
    Append(header, uint32_t(image.width));
    Append(header, uint32_t(image.height));
    // Bit depth 8, colour type 6 (RGBA), then the standard compression and filter methods and no
    // interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", header);
    size_t stride = size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // Filter type 0 stores the row unchanged.
        raw.push_back(0);
        raw.insert(raw.end(), image.rgba.begin() + long(size_t(y) * stride),
                   image.rgba.begin() + long(size_t(y + 1) * stride));
    }
    // compressBound gives the worst case, so the buffer is trimmed to the real size afterwards.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6);
    packed.resize(size);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

bool TileSheet(const std::string& out, const std::vector<std::string>& pictures, int columns, int cellWidth) {
    std::vector<Image> images(pictures.size());
    int cellHeight = 1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!DecodePng(pictures[i], images[i]))
            return false;
        // A 1920 by 1080 picture in a 480-wide cell needs 270 rows.
        cellHeight = std::max(cellHeight, images[i].height * cellWidth / std::max(images[i].width, 1));
    }
    // Rounds up, so 7 pictures in 3 columns take 3 rows; columns must be above zero.
    const int gap = 4, rows = (int(images.size()) + columns - 1) / columns;
    Image sheet{columns * (cellWidth + gap) + gap, rows * (cellHeight + gap) + gap, {}};
    sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 24);
    for (size_t i = 3; i < sheet.rgba.size(); i += 4)
        sheet.rgba[i] = 255;
    for (size_t i = 0; i < images.size(); ++i) {
        const Image& src = images[i];
        int ox = gap + int(i) % columns * (cellWidth + gap), oy = gap + int(i) / columns * (cellHeight + gap);
        int h = src.height * cellWidth / std::max(src.width, 1);
        // A box filter: each cell pixel averages the source pixels it covers, so thin lines survive.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                // Shrinking 100 pixels to 30 makes cell pixel 0 average source pixels 0 to 2. When
                // enlarging, the range could be empty, so it is widened to one pixel, which also
                // keeps n above zero.
                int x0 = x * src.width / cellWidth, x1 = std::max(x0 + 1, (x + 1) * src.width / cellWidth);
                int y0 = y * src.height / h, y1 = std::max(y0 + 1, (y + 1) * src.height / h);
                int sum[4] = {}, n = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx, ++n)
                        for (int c = 0; c < 4; ++c)
                            sum[c] += src.rgba[(size_t(sy) * size_t(src.width) + size_t(sx)) * 4 + size_t(c)];
                uint8_t* p = &sheet.rgba[(size_t(oy + y) * size_t(sheet.width) + size_t(ox + x)) * 4];
                // Alpha is left at the 255 set earlier, so the sheet stays opaque.
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(sum[c] / n);
            }
    }
    std::vector<uint8_t> png = EncodePngCompressed(sheet);
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A failed open also leaves the stream in error, so it is reported here too.
    if (!file) {
        std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
        return false;
    }
    return true;
}

} // namespace artgen
