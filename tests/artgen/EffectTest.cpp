#include "Outputs.hpp"
#include <gtest/gtest.h>
#include <tiny_gltf.h>

namespace {

float Luma(const tinygltf::Image& img, size_t i) {
    return (0.3f * img.image[i] + 0.6f * img.image[i + 1] + 0.1f * img.image[i + 2]) / 255.0f;
}

// A particle or decal picture must fade out before its edge (or it shows as a square), and must keep its
// colour where it is transparent, so filtering does not pull a dark fringe round it.
TEST(Effects, PicturesFadeOutBeforeTheirEdgesAndKeepTheirColourThere) {
    for (const artgen::Output& out : artgen::EffectGroup().outputs) {
        if (out.file.size() < 4 || out.file.compare(out.file.size() - 4, 4, ".png") != 0)
            continue;
        SCOPED_TRACE(out.file);
        std::vector<uint8_t> png = out.make();
        tinygltf::Image img;
        std::string err, warn;
        ASSERT_TRUE(tinygltf::LoadImageData(&img, 0, &err, &warn, 0, 0, png.data(), int(png.size()), nullptr))
            << err;
        ASSERT_EQ(img.component, 4);
        // A strip of lightning tiles along its length, so only its long edges fade.
        bool tilesAlongX = out.file == "lightning_arc.png";
        float edgeLuma = 0.0f, bodyLuma = 0.0f, edges = 0.0f, bodies = 0.0f;
        int maxEdgeAlpha = 0, maxAlpha = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                size_t i = size_t(y * img.width + x) * 4;
                int a = img.image[i + 3];
                maxAlpha = std::max(maxAlpha, a);
                bool edge = y == 0 || y == img.height - 1 || (!tilesAlongX && (x == 0 || x == img.width - 1));
                if (edge) {
                    maxEdgeAlpha = std::max(maxEdgeAlpha, a);
                    edgeLuma += Luma(img, i);
                    edges += 1.0f;
                } else if (a > 128) {
                    bodyLuma += Luma(img, i);
                    bodies += 1.0f;
                }
            }
        EXPECT_GT(maxAlpha, 160) << "something to see";
        EXPECT_LT(maxEdgeAlpha, 24);
        ASSERT_GT(bodies, 0.0f);
        EXPECT_GT(edgeLuma / edges, 0.4f * bodyLuma / bodies);
    }
}

} // namespace
