/*
 * Gathers camera-dependent quads and lines into shared vertex and index arrays, split into runs of
 * equal state, and draws them; it also draws pixel-space interface lists. Build empties the arrays
 * and refills them for one camera, and Draw then uploads and draws what it left, so Build has to
 * come first for each camera. The adders open a run with BeginRun before they append indices, and
 * the order of appending is the order of drawing. Interface lists bypass those arrays: they go
 * straight into one of two further streams and share DrawUi. Initialize must precede any drawing,
 * and both it and Release need a current GL context.
 */
#include "engine/render/detail/QuadBatch.h"

#include "engine/render/Billboards.h"
#include "engine/render/DebugLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/render/detail/FrameContext.h"
#include "engine/render/detail/GpuResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Clamps each channel and rounds it to a byte, with red in the lowest: 0.5 becomes 127.5 + 0.5 =
// 128, and 1.0 becomes 255.5, cut to 255. Without the clamp, a bright colour above 1 would spill
// into the next channel's bits.
std::uint32_t Pack(glm::vec4 color) {
    glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
}

// Masking the layer with 31 keeps the shift within the 32 bits; layer 33 would test bit 1.
bool Visible(const FrameContext& context, const Component& component) {
    return (context.cullingMask & (1u << (component.gameObject().layer & 31))) != 0;
}

// Records the layout in the bound vertex array, with the bound array buffer as its source, so both
// must be bound beforehand. Positions of two floats reach the shader with z 0 and w 1, and colour
// bytes are normalized to 0..1.
void Describe(GLsizei stride, GLint positionSize, std::size_t uvOffset, std::size_t colorOffset) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(uvOffset));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(colorOffset));
}

} // namespace

void QuadBatch::Initialize() {
    // The vertex array is bound before the index buffer because the element buffer binding is part
    // of its state. It stays bound on return, ready for Describe.
    auto make = [](Stream& stream) {
        glGenBuffers(1, &stream.vertices);
        glGenBuffers(1, &stream.indices);
        glGenVertexArrays(1, &stream.vertexArray);
        glBindVertexArray(stream.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indices);
    };
    make(world_);
    Describe(sizeof(Vertex), 3, offsetof(Vertex, uv), offsetof(Vertex, rgba));
    for (Stream* stream : {&ui_, &apart_}) {
        make(*stream);
        Describe(sizeof(UiVertex), 2, offsetof(UiVertex, u), offsetof(UiVertex, rgba));
    }
    glBindVertexArray(0);
}

// Resetting a stream also zeroes its capacities, so that no size is remembered for a buffer that
// has been deleted.
void QuadBatch::Release() {
    for (Stream* stream : {&world_, &ui_, &apart_}) {
        GLuint buffers[] = {stream->vertices, stream->indices};
        glDeleteVertexArrays(1, &stream->vertexArray);
        glDeleteBuffers(2, buffers);
        *stream = {};
    }
}

// Extends the last run when all six states match, and otherwise opens a new one at the current end
// of the indices. Only the last run is compared: merging with an earlier one would change the
// drawing order, which blending depends on.
void QuadBatch::BeginRun(const Image* image, BlendMode blend, bool depthTest, bool alphaMask, bool fog,
                         bool lines) {
    auto first = std::uint32_t(indices_.size());
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.image == image && last.blend == blend && last.depthTest == depthTest &&
            last.alphaMask == alphaMask && last.fog == fog && last.lines == lines) {
            return;
        }
        // A run that received no indices is dropped, so it costs no state changes in Draw.
        if (last.indexCount == 0) {
            runs_.pop_back();
        }
    }
    runs_.push_back({image, blend, depthTest, alphaMask, fog, lines, first, 0});
}

// Corners must go round the edge of the quad, since the two triangles 0-1-2 and 0-2-3 share the
// diagonal from 0 to 2. A run must already be open, because the count is added to the last one.
void QuadBatch::AddQuad(const Vertex (&corners)[4]) {
    auto base = std::uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs_.back().indexCount += 6;
}

void QuadBatch::Build(const FrameContext& context) {
    // Clearing keeps the vectors' storage, so cameras of similar content rebuild without
    // allocating.
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    // This order decides what blends over what: sprites first, then billboards, lines and world
    // interface. Sorting by distance happens among sprites only.
    AddSprites(context);
    AddBillboards(context);
    AddLines(context);
    AddWorldUi(context);
    // Debug lines belong to the world's default layer, so overlay cameras leave them out.
    if ((context.cullingMask & 1u) != 0) {
        AddDebugLines();
    }
}

void QuadBatch::AddSprites(const FrameContext& context) {
    sprites_.clear();
    for (const SpriteRenderer* sprite : SpriteRenderer::AllSprites()) {
        glm::vec3 position = sprite->transform().Position();
        // A negative scale mirrors a sprite, so its magnitude is what counts for the culling
        // radius.
        glm::vec3 scale = glm::abs(sprite->transform().LossyScale());
        // The full larger side is used, not half of it, because a pivot at an edge puts the
        // opposite edge a whole size away from the position.
        float radius = std::max(sprite->size.x * scale.x, sprite->size.y * scale.y);
        if (Visible(context, *sprite) &&
            context.frustum.Intersects(Bounds::FromCenterExtents(position, glm::vec3(radius)))) {
            // This is depth along the viewing direction, not the straight distance to the camera,
            // so sprites in a plane parallel to the screen compare as equally far.
            sprites_.push_back({sprite, glm::dot(position - context.position, context.forward)});
        }
    }
    // Lower sorting orders are drawn first, and within one order the farther sprite comes first so
    // that nearer ones blend over it. Full ties may come out in any order.
    std::sort(sprites_.begin(), sprites_.end(), [](const SortedSprite& a, const SortedSprite& b) {
        return a.sprite->sortingOrder != b.sprite->sortingOrder
                   ? a.sprite->sortingOrder < b.sprite->sortingOrder
                   : a.distance > b.distance;
    });
    for (const auto& [sprite, distance] : sprites_) {
        const Transform& transform = sprite->transform();
        glm::vec3 scale = transform.LossyScale();
        glm::vec3 right = context.right, up = context.up;
        if (sprite->facing == SpriteFacing::Upright) {
            up = glm::vec3(0, 1, 0);
            glm::vec3 flat{context.right.x, 0, context.right.z};
            // With the camera rolled onto its side, its right vector has almost no horizontal
            // part. Normalizing that would divide by nearly zero, so the world's x axis stands in.
            right = glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec3(1, 0, 0);
        } else if (sprite->facing == SpriteFacing::Transform) {
            right = transform.Right(), up = transform.Up();
        }
        // The signed scale is used here, unlike in the culling above, so a negative scale flips
        // the picture.
        right *= sprite->size.x * scale.x;
        up *= sprite->size.y * scale.y;
        // The origin is the corner from which right and up extend. A sprite 2 wide with pivot x
        // 0.5 starts 1 to the left of its position and so is centred on it.
        glm::vec3 origin = transform.Position() - right * sprite->pivot.x - up * sprite->pivot.y;
        glm::vec4 uv = sprite->uvRect;
        std::uint32_t rgba = Pack(sprite->color);
        BeginRun(sprite->image, sprite->blend, sprite->depthTest, false, sprite->fog, false);
        // The rectangle holds a corner in x and y and a size in z and w. The lower corners take
        // the larger v, as v grows downwards in the picture.
        AddQuad({{origin, {uv.x, uv.y + uv.w}, rgba},
                 {origin + up, {uv.x, uv.y}, rgba},
                 {origin + up + right, {uv.x + uv.z, uv.y}, rgba},
                 {origin + right, {uv.x + uv.z, uv.y + uv.w}, rgba}});
    }
}

void QuadBatch::AddBillboards(const FrameContext& context) {
    for (const auto& quad : Billboards::Quads()) {
        // The box reaches a full larger side from the centre, enough at any rotation: a 2 by 2
        // quad has its corners 1.41 away, and the box extends 2.
        float radius = std::max(quad.size.x, quad.size.y);
        bool seen = (context.cullingMask & (1u << (quad.layer & 31))) != 0;
        if (!seen ||
            !context.frustum.Intersects(Bounds::FromCenterExtents(quad.position, glm::vec3(radius)))) {
            continue;
        }
        // Turns the camera's right and up together, so the quad keeps facing the camera. At a
        // quarter turn right becomes up and up becomes minus right, which is counterclockwise on
        // screen.
        float c = std::cos(quad.rotation), s = std::sin(quad.rotation);
        glm::vec3 right = (context.right * c + context.up * s) * (quad.size.x * 0.5f);
        glm::vec3 up = (context.up * c - context.right * s) * (quad.size.y * 0.5f);
        glm::vec4 uv = quad.uvRect;
        std::uint32_t rgba = Pack(quad.color);
        glm::vec3 p = quad.position;
        BeginRun(quad.image, quad.blend, true, false, true, false);
        AddQuad({{p - right - up, {uv.x, uv.y + uv.w}, rgba},
                 {p - right + up, {uv.x, uv.y}, rgba},
                 {p + right + up, {uv.x + uv.z, uv.y}, rgba},
                 {p + right - up, {uv.x + uv.z, uv.y + uv.w}, rgba}});
    }
}

// Builds a ribbon with one quad for each segment. Lines are filtered by layer but not by the
// frustum. Needing two points also keeps the divisor `last` at 1 or more.
void QuadBatch::AddLines(const FrameContext& context) {
    for (const LineRenderer* line : LineRenderer::AllLines()) {
        const auto& points = line->positions;
        if (!Visible(context, *line) || points.size() < 2) {
            continue;
        }
        const glm::mat4& toWorld = line->transform().LocalToWorld();
        auto at = [&](std::size_t i) {
            return line->useWorldSpace ? points[i] : glm::vec3(toWorld * glm::vec4(points[i], 1));
        };
        BeginRun(line->image, line->blend, true, false, true, false);
        auto last = float(points.size() - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            glm::vec3 a = at(i), b = at(i + 1);
            // The cross product is perpendicular to both the segment and the way to the camera,
            // which turns the ribbon's flat side to the viewer. It vanishes when the segment has
            // no length or points straight at the camera; the camera's up then replaces it.
            glm::vec3 side = glm::cross(b - a, context.position - a);
            float length = glm::length(side);
            side = length > 1e-6f ? side / length : context.up;
            // Progress counts points, not metres: with five points, the second segment runs from
            // 0.25 to 0.5 however long it is. Width, colour and the u coordinate all follow it, so
            // neighbouring segments agree on them where they meet.
            float t0 = float(i) / last, t1 = float(i + 1) / last;
            glm::vec3 wa = side * glm::mix(line->startWidth, line->endWidth, t0) * 0.5f;
            glm::vec3 wb = side * glm::mix(line->startWidth, line->endWidth, t1) * 0.5f;
            std::uint32_t ca = Pack(glm::mix(line->startColor, line->endColor, t0));
            std::uint32_t cb = Pack(glm::mix(line->startColor, line->endColor, t1));
            AddQuad(
                {{a - wa, {t0, 1}, ca}, {a + wa, {t0, 0}, ca}, {b + wb, {t1, 0}, cb}, {b - wb, {t1, 1}, cb}});
        }
    }
}

void QuadBatch::AddWorldUi(const FrameContext& context) {
    for (const WorldUiRenderer* ui : WorldUiRenderer::AllWorldUi()) {
        const Transform& transform = ui->transform();
        // Only the origin is tested against the frustum, so the whole interface disappears once
        // that point leaves the view.
        if (!Visible(context, *ui) || !context.frustum.Contains(transform.Position())) {
            continue;
        }
        glm::vec3 scale = transform.LossyScale() * ui->metresPerPixel;
        // Interface coordinates grow downwards from the origin, hence the negated up vector. The
        // scale already includes metres per pixel: at 0.01 and unit scale, a vertex at y 50 lies
        // half a metre below.
        glm::vec3 right = (ui->faceCamera ? context.right : transform.Right()) * scale.x;
        glm::vec3 down = -(ui->faceCamera ? context.up : transform.Up()) * scale.y;
        glm::vec3 origin = transform.Position();
        // The list's indices count from its own first vertex, so each is shifted by the number of
        // vertices already gathered.
        auto base = std::uint32_t(vertices_.size());
        for (const UiVertex& v : ui->list.vertices) {
            vertices_.push_back({origin + right * v.x + down * v.y, {v.u, v.v}, v.rgba});
        }
        for (const UiBatch& batch : ui->list.batches) {
            BeginRun(batch.image, BlendMode::Alpha, ui->depthTest, batch.alphaMask, true, false);
            // The sum is widened to size_t before it is cut to the list's length, so a batch that
            // claims too many indices stops at the last real one.
            std::size_t end = std::min<std::size_t>(std::size_t(batch.firstIndex) + batch.indexCount,
                                                    ui->list.indices.size());
            for (std::size_t i = batch.firstIndex; i < end; ++i) {
                if (ui->list.indices[i] < ui->list.vertices.size()) {
                    indices_.push_back(base + ui->list.indices[i]);
                    ++runs_.back().indexCount;
                }
            }
        }
    }
}

void QuadBatch::AddDebugLines() {
    const auto& lines = DebugLines::Lines();
    if (lines.empty()) {
        return;
    }
    // Without a depth test, and added last by Build, these lines show through everything drawn
    // before them.
    BeginRun(nullptr, BlendMode::Alpha, false, false, false, true);
    for (const auto& line : lines) {
        auto base = std::uint32_t(vertices_.size());
        std::uint32_t rgba = Pack(line.color);
        vertices_.push_back({line.from, {0, 0}, rgba});
        vertices_.push_back({line.to, {0, 0}, rgba});
        indices_.insert(indices_.end(), {base, base + 1});
        runs_.back().indexCount += 2;
    }
}

// Copies both arrays into the stream and leaves its vertex array bound, which Draw relies on.
// Binding it first matters: the index uploads go to whichever element buffer the bound vertex
// array holds.
void QuadBatch::Upload(Stream& stream, const void* vertices, std::size_t vertexBytes, const void* indices,
                       std::size_t indexBytes) {
    glBindVertexArray(stream.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
    if (vertexBytes > stream.vertexCapacity) {
        // Growth at least doubles, so slowly growing content seldom reallocates: from 1000 bytes,
        // a need of 1200 gives 2000 and a need of 5000 gives 5000.
        stream.vertexCapacity = std::max(vertexBytes, stream.vertexCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream.vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertexBytes), vertices);
    if (indexBytes > stream.indexCapacity) {
        stream.indexCapacity = std::max(indexBytes, stream.indexCapacity * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(stream.indexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indexBytes), indices);
}

void QuadBatch::Draw(const FrameContext& context) {
    if (indices_.empty()) {
        return;
    }
    GlProgram& program = context.Program(Quad);
    context.Use(program);
    Upload(world_, vertices_.data(), vertices_.size() * sizeof(Vertex), indices_.data(), indices_.size() * 4);
    context.gl->SetCull(false, false);
    for (const Run& run : runs_) {
        if (run.indexCount == 0) {
            continue;
        }
        context.gl->SetBlend(run.blend);
        // Depth is tested when the run asks for it but never written, so these blended quads
        // cannot hide each other through the depth buffer.
        context.gl->SetDepth(run.depthTest, false);
        context.gl->BindTexture(context.gpu->Texture(run.image));
        glUniform1f(program.alphaMask, run.alphaMask ? 1.0f : 0.0f);
        glUniform1f(program.additive, run.blend == BlendMode::Additive ? 1.0f : 0.0f);
        glUniform4fv(program.fog, 1, glm::value_ptr(run.fog ? context.fog : glm::vec4(0)));
        glDrawElements(run.lines ? GL_LINES : GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::size_t(run.firstIndex) * 4));
        ++context.gl->drawCalls;
        context.gl->triangles += run.lines ? 0 : run.indexCount / 3;
    }
    glBindVertexArray(0);
}

void QuadBatch::DrawInterface(const FrameContext& context, const UiDrawList& list, std::uint64_t version,
                              int width, int height) {
    if (list.indices.empty() || list.vertices.empty()) {
        return;
    }
    // The list's address is compared too, as two lists may carry the same version. Version 0
    // always uploads, and it is stored as well, so the next numbered version uploads again.
    if (version == 0 || version != uiVersion_ || &list != uiList_) {
        Upload(ui_, list.vertices.data(), list.vertices.size() * sizeof(UiVertex), list.indices.data(),
               list.indices.size() * 4);
        uiList_ = &list;
        uiVersion_ = version;
    }
    DrawUi(context, ui_, list, width, height);
}

void QuadBatch::DrawInterfaceApart(const FrameContext& context, const UiDrawList& list, int width,
                                   int height) {
    if (list.indices.empty() || list.vertices.empty()) {
        return;
    }
    // Uploads on every call and leaves the remembered list and version alone, since they describe
    // the other stream.
    Upload(apart_, list.vertices.data(), list.vertices.size() * sizeof(UiVertex), list.indices.data(),
           list.indices.size() * 4);
    DrawUi(context, apart_, list, width, height);
}

void QuadBatch::DrawUi(const FrameContext& context, const Stream& stream, const UiDrawList& list, int width,
                       int height) {
    GlProgram& program = context.Program(Quad);
    context.gl->UseProgram(program);
    program.stamp = 0; // the next camera must set its matrices again
    glm::mat4 pixels{1};
    // Maps pixels with the origin at the top left to clip space. In a window of 800 by 600, x runs
    // from -1 at 0 to 1 at 800, and y from 1 at 0 to -1 at 600.
    pixels[0][0] = 2.0f / float(width);
    pixels[1][1] = -2.0f / float(height);
    pixels[3] = glm::vec4(-1, 1, 0, 1);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(pixels));
    glUniform4f(program.fog, 0, 0, 0, 0);
    glUniform1f(program.additive, 0);
    glBindVertexArray(stream.vertexArray);
    context.gl->SetCull(false, false);
    context.gl->SetDepth(false, false);
    context.gl->SetBlend(BlendMode::Alpha);
    glEnable(GL_SCISSOR_TEST);
    for (const UiBatch& batch : list.batches) {
        // A batch whose range runs past the list is skipped whole, since the draw would read
        // beyond the uploaded indices.
        if (std::size_t(batch.firstIndex) + batch.indexCount > list.indices.size() || batch.indexCount == 0) {
            continue;
        }
        int x0 = std::clamp(batch.clipX, 0, width), y0 = std::clamp(batch.clipY, 0, height);
        // The sum is made in 64 bits so that a very wide clip cannot overflow. A clip at -10 with
        // width 50 covers 0 to 40 after clamping.
        int x1 = int(std::clamp<long long>((long long)batch.clipX + batch.clipWidth, 0, width));
        int y1 = int(std::clamp<long long>((long long)batch.clipY + batch.clipHeight, 0, height));
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        // GL measures the scissor from the bottom edge: in a window 600 high, rows 100 to 150
        // start at 450 and are 50 high.
        glScissor(x0, height - y1, x1 - x0, y1 - y0);
        context.gl->BindTexture(context.gpu->Texture(batch.image));
        glUniform1f(program.alphaMask, batch.alphaMask ? 1.0f : 0.0f);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::size_t(batch.firstIndex) * 4));
        ++context.gl->drawCalls;
        context.gl->triangles += batch.indexCount / 3;
    }
    // Left on, the last batch's rectangle would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace engine::detail
