/*
 * Turns laid-out text into an indexed triangle list, measuring first so that the box fits the text
 * and its middle lands on the origin.
 */
#include "ui/feedback/WorldTextMesh.h"

#include "engine/render/UiDrawList.h"
#include "engine/text/Text.h"

namespace Grimhollow {

void FillCentred(engine::Text& text, engine::UiDrawList& list) {
    float outline = text.Style().outlineWidth;
    float width = 0, height = 0;
    text.PreferredSize(width, height);
    // Leaves room for the outline plus one unit on each side. A width of 40 with an outline of 2
    // gives a box of 46, and dx below is half of that, -23.
    text.SetBox(width + 2 * outline + 2, height + 2 * outline + 2);
    const engine::TextMesh& mesh = text.Mesh();
    list.Clear();
    // The renderer's origin is the top left of the laid-out box.
    float dx = -(width / 2 + outline + 1), dy = -(height / 2 + outline + 1);
    for (const engine::TextQuad& quad : mesh.quads) {
        // Quads stay in mesh order, so a new batch starts at each change of image, and an image
        // that returns later gets another batch.
        if (list.batches.empty() || list.batches.back().image != quad.image) {
            list.batches.push_back({quad.image, std::uint32_t(list.indices.size()), 0});
            list.batches.back().alphaMask = quad.alphaMask;
        }
        auto base = std::uint32_t(list.vertices.size());
        list.vertices.push_back({quad.x0 + dx, quad.y0 + dy, quad.u0, quad.v0, quad.rgba});
        list.vertices.push_back({quad.x1 + dx, quad.y0 + dy, quad.u1, quad.v0, quad.rgba});
        list.vertices.push_back({quad.x1 + dx, quad.y1 + dy, quad.u1, quad.v1, quad.rgba});
        list.vertices.push_back({quad.x0 + dx, quad.y1 + dy, quad.u0, quad.v1, quad.rgba});
        // Two triangles share the corners 0 and 2, so four vertices serve six indices.
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            list.indices.push_back(base + corner);
        }
        list.batches.back().indexCount += 6;
    }
}

} // namespace Grimhollow
