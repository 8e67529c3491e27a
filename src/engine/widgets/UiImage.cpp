/*
 * Builds the mesh of an image widget: a plain or turned quad, a nine-slice, or a part cut off by a
 * fill amount. Populate picks one path from the type, and the paths share PaintOf for the texture
 * and its coordinates, except the nine-slice, which reads the sprite directly. Shapes are worked
 * out in local units with y up and converted to window positions last, while texture v runs
 * downwards, so top edges pair with the smaller v. ContentHash covers the inputs that decide the
 * result.
 */
#include "engine/widgets/UiImage.h"

#include "engine/scene/Transform.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/UiMeshBuilder.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::uint64_t UiImage::ContentHash() const {
    // A field that alters the mesh has to be mixed in here as well, or changing it leaves the hash
    // as it was. The image's version is included because its pixels can change behind the same
    // pointer.
    std::uint64_t hash = Graphic::ContentHash();
    const Image* image = sprite.image.Get();
    std::uint64_t version = image != nullptr ? image->Version() : 0;
    for (auto value : {Mix(0, image), version, std::uint64_t(type), std::uint64_t(fillMethod),
                       std::uint64_t(fillOrigin), std::uint64_t(fillClockwise)}) {
        hash = Mix(hash, value);
    }
    hash = Mix(hash, fillAmount);
    hash = Mix(hash, Turn());
    hash = Mix(hash, sprite.border);
    return Mix(hash, glm::ivec4(sprite.x, sprite.y, sprite.width, sprite.height));
}

UiImage::Paint UiImage::PaintOf() const {
    if (sprite) {
        return {sprite.image.Get(), sprite.Uv(), false};
    }
    // Plain colour samples the glyph atlas's opaque block, so panels and their labels share one batch.
    const GlyphSlot& solid = GlyphAtlas::Shared().Solid();
    return {solid.page, {solid.u0, solid.v0, solid.u1, solid.v1}, true};
}

void UiImage::Populate(UiMeshBuilder& mesh, const RectTransform::Placement& placed, float alpha, float) {
    std::uint32_t rgba = UiMeshBuilder::Pack({color.r, color.g, color.b, color.a * alpha});
    // A Sliced image without a sprite has no borders to cut and falls through to the plain paths.
    // The turn is consulted only there, after Sliced and Filled are ruled out.
    if (type == Type::Sliced && sprite) {
        Sliced(mesh, placed, rgba);
    } else if (type == Type::Filled) {
        Filled(mesh, placed, rgba);
    } else if (float turn = Turn(); turn != 0) {
        Turned(mesh, placed, rgba, turn);
    } else {
        Paint paint = PaintOf();
        mesh.AddQuad(placed.Window(), paint.uv, rgba, paint.image, paint.alphaMask);
    }
}

float UiImage::Turn() const {
    // The rotation about z in radians, from this transform alone and not its parents.
    return glm::roll(transform().LocalRotation());
}

void UiImage::Turned(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba,
                     float turn) {
    Paint paint = PaintOf();
    const glm::vec4& uv = paint.uv;
    glm::vec2 lo = placed.localMin, hi = placed.localMax;
    // Top left, top right, bottom right, bottom left: local units have y up, texture rows go down.
    const glm::vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    float c = std::cos(turn), s = std::sin(turn);
    glm::vec2 points[4];
    for (int i = 0; i < 4; ++i) {
        glm::vec2 p = corners[i];
        // Turns the corner about the local origin, counterclockwise for a positive angle: a
        // quarter turn takes (1, 0) to (0, 1). The result is no longer upright, so it goes out as
        // a fan of four points and not as a quad.
        points[i] = placed.ToWindow({p.x * c - p.y * s, p.x * s + p.y * c});
    }
    mesh.AddFan(points, uvs, 4, rgba, paint.image, paint.alphaMask);
}

void UiImage::Sliced(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba) {
    glm::vec4 uv = sprite.Uv();
    float iw = float(sprite.image->Width()), ih = float(sprite.image->Height());
    glm::vec2 size = placed.localMax - placed.localMin;
    // Borders shrink together when the rectangle is smaller than they are.
    float fit = std::min({1.0f, size.x / std::max(sprite.border.x + sprite.border.z, 1e-3f),
                          size.y / std::max(sprite.border.y + sprite.border.w, 1e-3f)});
    float xs[4] = {placed.localMin.x, placed.localMin.x + sprite.border.x * fit,
                   placed.localMax.x - sprite.border.z * fit, placed.localMax.x};
    // Listed from top to bottom to match the rows of vs. The border's w is the top and its y the
    // bottom.
    float ys[4] = {placed.localMax.y, placed.localMax.y - sprite.border.w * fit,
                   placed.localMin.y + sprite.border.y * fit, placed.localMin.y};
    // Texture cuts ignore fit, so a shrunken border still shows its whole strip. They divide by
    // the full image size because the coordinates span the image, not the sprite.
    float us[4] = {uv.x, uv.x + sprite.border.x / iw, uv.z - sprite.border.z / iw, uv.z};
    float vs[4] = {uv.y, uv.y + sprite.border.w / ih, uv.w - sprite.border.y / ih, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RectTransform::Placement cell = placed;
            cell.localMin = {xs[col], ys[row + 1]};
            cell.localMax = {xs[col + 1], ys[row]};
            mesh.AddQuad(cell.Window(), {us[col], vs[row], us[col + 1], vs[row + 1]}, rgba,
                         sprite.image.Get());
        }
    }
}

void UiImage::Filled(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Radial360) {
        Radial(mesh, placed, rgba);
        return;
    }
    RectTransform::Placement part = placed;
    Paint paint = PaintOf();
    // A reference, so that cutting it below also changes the paint. Rectangle and texture are cut
    // by the same share, which uncovers the picture instead of squeezing it.
    glm::vec4& uv = paint.uv;
    if (fillMethod == FillMethod::Horizontal) {
        float cut = placed.localMin.x + (placed.localMax.x - placed.localMin.x) * amount;
        float cutU = uv.x + (uv.z - uv.x) * amount;
        // Origin 0 keeps the left part, others the right: for x from 0 to 200 and amount 0.25,
        // that is 0 to 50 or 150 to 200.
        if (fillOrigin == 0) {
            part.localMax.x = cut;
            uv.z = cutU;
        } else {
            part.localMin.x = placed.localMax.x - (cut - placed.localMin.x);
            uv.x = uv.z - (cutU - uv.x);
        }
    } else {
        float span = (placed.localMax.y - placed.localMin.y) * amount;
        float spanV = (uv.w - uv.y) * amount;
        // Origin 0 fills from the bottom, where v is largest, so the low end of v is the one cut.
        if (fillOrigin == 0) {
            part.localMax.y = placed.localMin.y + span;
            uv.y = uv.w - spanV;
        } else {
            part.localMin.y = placed.localMax.y - span;
            uv.w = uv.y + spanV;
        }
    }
    mesh.AddQuad(part.Window(), uv, rgba, paint.image, paint.alphaMask);
}

void UiImage::Radial(UiMeshBuilder& mesh, const RectTransform::Placement& placed, std::uint32_t rgba) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    glm::vec2 lo = placed.localMin, hi = placed.localMax, centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // Origins 0, 1, 2 and 3 start at the bottom, right, top and left, since angles count from the
    // right with y up.
    float start = turn / 4 * float(fillOrigin - 1);
    float direction = fillClockwise ? -1.0f : 1.0f;
    // Where the ray at a fraction of a turn meets the rectangle's edge.
    auto boundary = [&](float fraction) {
        float angle = start + direction * fraction * turn;
        glm::vec2 d{std::cos(angle), std::sin(angle)};
        // The nearer of the two edges stops the ray. One that runs almost parallel to an edge
        // never meets it, and the huge distance leaves the choice to the other.
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return centre + d * t;
    };
    // The corners the sweep passes, as fractions of a turn, in sweep order; they keep the edges straight.
    float corner = std::atan2(half.y, half.x);
    // Room for the start, at most four corners and the end; the point arrays need one more for the
    // centre.
    float fractions[6] = {0};
    int count = 1;
    for (float angle : {corner, turn / 2 - corner, turn / 2 + corner, turn - corner}) {
        float f = (angle - start) * direction / turn;
        // Wraps into 0 to 1, whichever way the sweep runs. For a square filled clockwise from the
        // top by 0.5, the corners land at 0.125, 0.875, 0.625 and 0.375; the first and last are
        // kept, giving 0, 0.125, 0.375, 0.5.
        f -= std::floor(f);
        if (f > 0 && f < amount) {
            int at = count++;
            // Insertion sort, as corners come in angle order and not sweep order. Slot 0 stays the
            // start.
            for (; at > 1 && fractions[at - 1] > f; --at) {
                fractions[at] = fractions[at - 1];
            }
            fractions[at] = f;
        }
    }
    fractions[count++] = amount;
    Paint paint = PaintOf();
    glm::vec4 uv = paint.uv;
    glm::vec2 points[7], uvs[7];
    auto set = [&](int i, glm::vec2 local) {
        // The floor keeps a rectangle with no width or height from dividing by zero.
        glm::vec2 f = (local - lo) / glm::max(hi - lo, glm::vec2(1e-6f));
        points[i] = placed.ToWindow(local);
        // Local y grows upwards and v downwards, so the bottom takes uv.w.
        uvs[i] = {uv.x + (uv.z - uv.x) * f.x, uv.w + (uv.y - uv.w) * f.y};
    };
    set(0, centre);
    for (int i = 0; i < count; ++i) {
        set(i + 1, boundary(fractions[i]));
    }
    mesh.AddFan(points, uvs, count + 1, rgba, paint.image, paint.alphaMask);
}

} // namespace engine
