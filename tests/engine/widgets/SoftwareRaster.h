/*
 * Rasterises the triangles of a draw list into an RGBA byte buffer, which tests can read by pixel
 * or save as a PNG. Draw walks the batches in list order and sends each index triple to Triangle,
 * which finds the covered pixels, has Shade work out a colour and Blend lay it over what is
 * already there. There is no depth test, so later triangles cover earlier ones. Rows are stored
 * top first with red in the first byte of each pixel, the order that WritePng needs.
 */
#pragma once

// Draws a UiDrawList on the CPU, so the interface can be looked at and checked without a GPU.

#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class SoftwareRaster {
public:
    SoftwareRaster(int width, int height, std::uint32_t clearRgba)
        : width_(width), height_(height), pixels_(std::size_t(width) * height * 4) {
        for (std::size_t i = 0; i < pixels_.size(); i += 4) {
            for (int c = 0; c < 4; ++c) {
                // The lowest byte is red, so 0xFF000000 clears to opaque black.
                pixels_[i + std::size_t(c)] = std::uint8_t(clearRgba >> (8 * c));
            }
        }
    }

    void Draw(const engine::UiDrawList& list) {
        for (const engine::UiBatch& batch : list.batches) {
            // Testing i + 2 rather than i drops an incomplete triple at the end of a batch instead
            // of reading indices that belong to the next one.
            for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
                Triangle(list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                         list.vertices[list.indices[i + 2]], batch);
            }
        }
    }

    /// Red, green, blue and alpha of a pixel.
    std::array<int, 4> At(int x, int y) const {
        // Nothing checks the range, so callers must keep x within 0 to width - 1 and y within 0 to
        // height - 1.
        const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    bool WritePng(const std::string& path) const;

private:
    // Tests each pixel centre in the triangle's bounding box with barycentric weights. Dividing by
    // the signed area makes the weights positive inside for either winding, so nothing is culled.
    void Triangle(const engine::UiVertex& a, const engine::UiVertex& b, const engine::UiVertex& c,
                  const engine::UiBatch& batch) {
        float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // A triangle with practically no area covers nothing, and the weights below would divide
        // by nearly zero.
        if (std::abs(area) < 1e-6f) {
            return;
        }
        // The box is cut to both the image and the batch's clip rectangle, which also keeps
        // Blend's unchecked index in range. The upper ends are exclusive.
        int x0 = std::max({0, batch.clipX, int(std::floor(std::min({a.x, b.x, c.x})))});
        int y0 = std::max({0, batch.clipY, int(std::floor(std::min({a.y, b.y, c.y})))});
        int x1 = std::min({width_, batch.clipX + batch.clipWidth, int(std::ceil(std::max({a.x, b.x, c.x})))});
        int y1 =
            std::min({height_, batch.clipY + batch.clipHeight, int(std::ceil(std::max({a.y, b.y, c.y})))});
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float px = float(x) + 0.5f, py = float(y) + 0.5f;
                // For corners (0,0), (4,0), (0,4) the area is 16, and the centre of pixel (0,0)
                // gets weights 0.75, 0.125 and 0.125.
                float w0 = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
                float w1 = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) {
                    continue;
                }
                float u = w0 * a.u + w1 * b.u + w2 * c.u, v = w0 * a.v + w1 * b.v + w2 * c.v;
                // Only the texture position is interpolated. The colour comes from the first
                // vertex, so a triangle has one flat tint.
                Blend(x, y, Shade(a.rgba, u, v, batch));
            }
        }
    }

    static std::array<float, 4> Unpack(std::uint32_t rgba) {
        return {float(rgba & 0xFF) / 255, float((rgba >> 8) & 0xFF) / 255, float((rgba >> 16) & 0xFF) / 255,
                float(rgba >> 24) / 255};
    }

    /// Bilinear, as the renderer samples.
    static std::array<float, 4> Sample(const engine::Image& image, float u, float v) {
        // Subtracting half a texel puts texel centres on whole numbers. In an image 2 wide, u =
        // 0.5 gives 0.5, an even mix of both columns.
        float fx = u * float(image.Width()) - 0.5f, fy = v * float(image.Height()) - 0.5f;
        // Floor matters left of the first centre: u = 0 gives -0.5, so ix is -1 and tx 0.5.
        // Truncating would give ix 0 and a negative weight.
        int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        float tx = fx - float(ix), ty = fy - float(iy);
        std::array<float, 4> out{0, 0, 0, 0};
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                // Neighbours beyond the border repeat the edge texel.
                int sx = std::clamp(ix + dx, 0, image.Width() - 1),
                    sy = std::clamp(iy + dy, 0, image.Height() - 1);
                float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
                const std::uint8_t* p = &image.Pixels()[(std::size_t(sy) * image.Width() + sx) * 4];
                for (int k = 0; k < 4; ++k) {
                    out[std::size_t(k)] += weight * float(p[k]) / 255;
                }
            }
        }
        return out;
    }

    static std::array<float, 4> Shade(std::uint32_t rgba, float u, float v, const engine::UiBatch& batch) {
        std::array<float, 4> color = Unpack(rgba);
        // Without an image, or with one of zero width, the vertex colour is used as it is.
        if (batch.image != nullptr && batch.image->Width() > 0) {
            std::array<float, 4> texel = Sample(*batch.image, u, v);
            // A mask supplies coverage only, and its red, green and blue are ignored.
            if (batch.alphaMask) {
                color[3] *= texel[3];
            } else {
                for (int k = 0; k < 4; ++k) {
                    color[std::size_t(k)] *= texel[std::size_t(k)];
                }
            }
        }
        return color;
    }

    void Blend(int x, int y, const std::array<float, 4>& src) {
        std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
        for (int k = 0; k < 3; ++k) {
            float dst = float(p[k]) / 255;
            // Source colours are not premultiplied, hence the multiplication by alpha here. White
            // at alpha 0.5 over black gives 127.5, rounded to 128.
            p[k] = std::uint8_t(std::lround((src[std::size_t(k)] * src[3] + dst * (1 - src[3])) * 255));
        }
        p[3] = 255;
    }

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

/// A PNG with stored (uncompressed) deflate blocks: no library needed, and any viewer reads it.
inline bool SoftwareRaster::WritePng(const std::string& path) const {
    // Table for the CRC-32 that PNG chunks carry: entry n is the result of running byte n through
    // eight shifts, low bit first.
    auto crcTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG stores its integers high byte first, whatever the host's byte order.
    auto be32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) {
            v.push_back(std::uint8_t(x >> s));
        }
    };
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        // The length counts the data alone, while the CRC covers the type and the data.
        be32(out, std::uint32_t(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::uint8_t b : body) {
            crc = crcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
        }
        out.insert(out.end(), body.begin(), body.end());
        be32(out, crc ^ 0xFFFFFFFFu);
    };
    std::vector<std::uint8_t> header;
    be32(header, std::uint32_t(width_));
    be32(header, std::uint32_t(height_));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    chunk("IHDR", header);
    // Each row is preceded by its filter byte, so a 1280x720 picture makes 720 * 5121 = 3687120
    // bytes.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height_; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), pixels_.begin() + std::ptrdiff_t(y) * width_ * 4,
                   pixels_.begin() + std::ptrdiff_t(y + 1) * width_ * 4);
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    // Adler-32 of the uncompressed bytes, which closes the zlib stream. Reducing at each step
    // keeps both sums below 65536, so they pack into one 32-bit word.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds its length in 16 bits, so the data is cut at 65535 bytes. 3687120 bytes
    // take 57 blocks, and only the last, of 17160, carries the final flag.
    for (std::size_t at = 0; at < raw.size(); at += 65535) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        // Length and complement go low byte first, unlike the PNG fields. 17160 is 0x4308, written
        // 08 43 and then F7 BC.
        z.push_back(std::uint8_t(n & 0xFF));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n & 0xFF));
        z.push_back(std::uint8_t((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
    }
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // A path that can't be opened leaves the stream failed, so the result is false. Missing
    // folders are not created.
    return bool(file);
}
