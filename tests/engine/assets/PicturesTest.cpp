/*
 * Checks that pictures come out as rows of four-byte RGBA pixels, whether decoded from PNG bytes
 * or drawn from an SVG file. Colours are compared at single pixels through one helper. The SVG
 * test also covers the cache, which must tell sizes of the same file apart.
 */
#include "engine/assets/Pictures.h"

#include "LogCapture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using engine::Image;
using engine::Pictures;
using engine::Resources;

namespace {

// A 2×1 PNG: opaque red, then green at alpha 128.
const std::uint8_t TwoPixels[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                  0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                  0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                                  0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
                                  0x1f, 0x08, 0x1b, 0x00, 0x10, 0x79, 0x03, 0x7e, 0x7d, 0x63, 0xce, 0xd7,
                                  0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Pixels lie row by row, four bytes each: in an image 64 wide, pixel (10, 32) starts at byte (32 ·
// 64 + 10) · 4 = 8232. The coordinates must lie inside the image, as they are not checked.
std::vector<std::uint8_t> Pixel(const Image& image, int x, int y) {
    auto at = image.Pixels().begin() + (y * image.Width() + x) * 4;
    return {at, at + 4};
}

} // namespace

TEST(Pictures, DecodesPngIntoRgbaRows) {
    auto image = Pictures::Decode(TwoPixels, "two.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 2);
    EXPECT_EQ(image->Height(), 1);
    EXPECT_EQ(Pixel(*image, 0, 0), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // Green stays at 255 beside an alpha of 128, so colours are not multiplied by alpha.
    EXPECT_EQ(Pixel(*image, 1, 0), (std::vector<std::uint8_t>{0, 255, 0, 128}));

    LogCapture log;
    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_EQ(Pictures::Decode(junk, "junk.png"), nullptr);
    EXPECT_TRUE(log.Contains("junk.png"));
}

TEST(Pictures, RasterisesSvgAtTheAskedSizeAndCachesEachSize) {
    TempFolder folder;
    // Left half blue, right half transparent.
    folder.Write("icons/half.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
<rect x="0" y="0" width="5" height="10" fill="#0000ff"/></svg>)");
    Resources::SetSearchPath({folder.path});

    auto big = Pictures::Svg("icons/half.svg", 64, 64);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Width(), 64);
    EXPECT_EQ(big->Height(), 64);
    // At 64 pixels the rectangle's edge falls on x = 32. The samples at 10 and 54 lie well away
    // from it, where smoothing of the edge cannot reach.
    EXPECT_EQ(Pixel(*big, 10, 32), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(*big, 54, 32)[3], 0);

    auto small = Pictures::Svg("icons/half.svg", 16, 16);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->Width(), 16);
    EXPECT_NE(small, big);
    // Asked for again after the small one, the large picture must still be the cached object.
    EXPECT_EQ(Pictures::Svg("icons/half.svg", 64, 64), big);
}
