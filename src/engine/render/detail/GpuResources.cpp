/*
 * Copies meshes, images and render textures into GL objects and deletes the names of dead ones.
 * The GL names and the version or size last uploaded sit on the CPU object itself, so a call can
 * tell at once whether there is work to do. A changed mesh is packed into one vertex layout, its
 * index lists are joined in one buffer, and a large static one is cut into chunks that the mesh
 * pass culls one by one. The calls need a current GL context.
 */
#include "engine/render/detail/GpuResources.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/detail/GpuGarbage.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {

/// 44 bytes a vertex: positions, normals and uv as floats, the rest as bytes.
struct PackedVertex {
    // The fields add up to 12 + 12 + 8 + 4 + 4 + 4 bytes with no padding between them.
    // DescribeVertex repeats their types and counts by hand, so a change here needs the same
    // change there.
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
    std::uint8_t joints[4];
    std::uint8_t weights[4];
};

/// Puts back the texture bound before: the frame's state cache takes the binding to be what it last set,
/// and a draw after an upload or a new target would otherwise sample the new texture instead.
class KeptTextureBinding {
public:
    // The query answers for the active texture unit, so the unit must stay the same until the
    // destructor runs.
    KeptTextureBinding() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound_); }
    ~KeptTextureBinding() { glBindTexture(GL_TEXTURE_2D, GLuint(bound_)); }
    KeptTextureBinding(const KeptTextureBinding&) = delete;
    KeptTextureBinding& operator=(const KeptTextureBinding&) = delete;

private:
    GLint bound_ = 0;
};

// Clamping first keeps the cast within a byte, and the added half rounds to nearest: 0.5 gives
// 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t Byte(float value) {
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Absent attributes get defaults: an upward normal, a zero uv and white. An array that is not
// empty is read at i, so it has to be as long as the positions.
PackedVertex Pack(const Mesh& mesh, std::size_t i) {
    PackedVertex v{};
    std::memcpy(v.position, &mesh.positions[i], sizeof v.position);
    glm::vec3 normal = mesh.normals.empty() ? glm::vec3(0, 1, 0) : mesh.normals[i];
    std::memcpy(v.normal, &normal, sizeof v.normal);
    glm::vec2 uv = mesh.uvs.empty() ? glm::vec2(0) : mesh.uvs[i];
    std::memcpy(v.uv, &uv, sizeof v.uv);
    glm::vec4 color = mesh.colors.empty() ? glm::vec4(1) : mesh.colors[i];
    for (int c = 0; c < 4; ++c) {
        v.color[c] = Byte(color[c]);
    }
    if (mesh.HasSkin()) {
        for (int c = 0; c < 4; ++c) {
            // A joint past what the vertex stage holds would read another mesh's matrices: it is dropped.
            bool held = mesh.joints[i][c] < SkinnedMeshRenderer::MaxJoints;
            // Joint and weight are zeroed together, so the slot names joint 0 but adds nothing of
            // it.
            v.joints[c] = held ? mesh.joints[i][c] : 0;
            v.weights[c] = held ? Byte(mesh.weights[i][c]) : 0;
        }
    } else {
        v.weights[0] = 255;
    }
    return v;
}

// The pointers are recorded in the bound vertex array and refer to the buffer bound to
// GL_ARRAY_BUFFER at this moment, so both have to be bound before the call.
void DescribeVertex() {
    auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalise, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalise, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, normal));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, color));
    // Joints are not normalised: byte 7 reaches the shader as 7.0, while a colour or weight byte
    // of 255 arrives as 1.0.
    attribute(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(PackedVertex, joints));
    attribute(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(PackedVertex, weights));
}

/// Triangles a chunk of a large static mesh. Smaller chunks cull closer to the view but cost a box
/// test each and split the draw into more calls where visible and hidden runs alternate.
constexpr std::uint32_t ChunkTriangles = 256;
/// Meshes with fewer triangles than this are drawn whole: their renderer's box culls them well enough.
constexpr std::size_t ChunkedTriangles = 4 * ChunkTriangles;

/// Cuts each sub-mesh into runs of consecutive triangles, keeping the drawing order, so that drawing the
/// visible runs gives the very pixels the whole mesh gives.
void Chunk(const Mesh& mesh, std::vector<Mesh::GpuState::Chunk>& chunks) {
    // An empty list tells DrawItem to draw the range whole, so the early returns below leave it
    // empty.
    chunks.clear();
    // Chunk boxes are built from the unposed positions, which joints could move out of them, so
    // skinned meshes are not cut. The other limit is 4 * 256 = 1024 triangles.
    if (mesh.HasSkin() || mesh.TriangleCount() < ChunkedTriangles) {
        return;
    }
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        Mesh::SubMesh range = mesh.GetSubMesh(s);
        if (std::size_t(range.firstIndex) + range.indexCount > mesh.indices.size()) {
            chunks.clear(); // a malformed range is drawn as it stands, not cut
            return;
        }
        // Steps of 256 * 3 = 768 indices keep triangles whole; a range of 1800 indices gives runs
        // of 768, 768 and 264.
        for (std::uint32_t first = 0; first < range.indexCount; first += ChunkTriangles * 3) {
            Mesh::GpuState::Chunk chunk;
            chunk.firstIndex = range.firstIndex + first;
            chunk.indexCount = std::min(ChunkTriangles * 3, range.indexCount - first);
            for (std::uint32_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.indexCount; ++i) {
                chunk.bounds.Encapsulate(mesh.positions[mesh.indices[i]]);
            }
            chunks.push_back(chunk);
        }
    }
}

/// The full list first, then each detail level's, in one buffer so that a level is only another range.
void UploadIndices(const Mesh& mesh) {
    auto& gpu = mesh.gpu;
    std::size_t total = mesh.indices.size();
    gpu.levelStarts.clear();
    for (const auto& level : mesh.detailLevels) {
        // Starts count indices, not bytes. With 3000 full indices and levels of 1200 and 600, the
        // starts are 3000 and 4200 and the total is 4800.
        gpu.levelStarts.push_back(std::uint32_t(total));
        total += level.indices.size();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(total * 4), nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(mesh.indices.size() * 4), mesh.indices.data());
    for (std::size_t l = 0; l < mesh.detailLevels.size(); ++l) {
        const auto& list = mesh.detailLevels[l].indices;
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(gpu.levelStarts[l]) * 4,
                        GLsizeiptr(list.size() * 4), list.data());
    }
}

// Clearing after the delete keeps a name from being deleted twice, which could hit a new object
// that GL gave the same number.
template <class Delete>
void Drain(std::vector<std::uint32_t>& names, Delete erase) {
    if (!names.empty()) {
        erase(GLsizei(names.size()), names.data());
        names.clear();
    }
}

} // namespace

void GpuResources::Initialize() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GpuResources::Release() {
    CollectGarbage();
    glDeleteTextures(1, &white_);
    white_ = 0;
}

void GpuResources::CollectGarbage() {
    auto& garbage = GpuGarbage::Get();
    Drain(garbage.buffers, glDeleteBuffers);
    Drain(garbage.vertexArrays, glDeleteVertexArrays);
    Drain(garbage.textures, glDeleteTextures);
    Drain(garbage.framebuffers, glDeleteFramebuffers);
    Drain(garbage.renderbuffers, glDeleteRenderbuffers);
}

bool GpuResources::PrepareMesh(const Mesh& mesh) {
    auto& gpu = mesh.gpu;
    // A version already handled is not looked at again. A mesh that has never been uploaded still
    // has no vertex array, so it is refused here too.
    if (gpu.version == mesh.Version()) {
        return gpu.vertexArray != 0;
    }
    // Stored before the checks, so that a bad mesh is validated once and not at each draw.
    gpu.version = mesh.Version();
    if (mesh.positions.empty() || mesh.indices.empty() || !mesh.Validate()) {
        return false;
    }
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    scratch_.resize(mesh.positions.size() * sizeof(PackedVertex));
    auto* packed = reinterpret_cast<PackedVertex*>(scratch_.data());
    gpu.jointCount = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        packed[i] = Pack(mesh, i);
        for (int c = 0; c < 4 && mesh.HasSkin(); ++c) {
            // One past the highest joint named, whatever its weight: joints 0, 3 and 7 give a
            // count of 8.
            gpu.jointCount = std::max<std::uint32_t>(gpu.jointCount, mesh.joints[i][c] + 1u);
        }
    }
    // Pack has already dropped those joints, so the mesh is still drawn, and the lowered count
    // keeps UploadJoints within MaxJoints.
    if (gpu.jointCount > std::uint32_t(SkinnedMeshRenderer::MaxJoints)) {
        Log::Error("mesh '{}': uses joint {}, past the {} a skinned mesh may have", mesh.name,
                   gpu.jointCount - 1, SkinnedMeshRenderer::MaxJoints);
        gpu.jointCount = SkinnedMeshRenderer::MaxJoints;
    }
    // Bound before the uploads because the index buffer and the attribute pointers are recorded in
    // it.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size()), scratch_.data(), GL_STATIC_DRAW);
    UploadIndices(mesh);
    DescribeVertex();
    glBindVertexArray(0);
    Chunk(mesh, gpu.chunks);
    return true;
}

void GpuResources::UploadTexture(const Image& image) {
    KeptTextureBinding kept;
    if (image.gpuHandle == 0) {
        glGenTextures(1, &image.gpuHandle);
    }
    glBindTexture(GL_TEXTURE_2D, image.gpuHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    GLint magnify = image.linearFilter ? GL_LINEAR : GL_NEAREST;
    GLint minify =
        image.mipmaps ? (image.linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    if (image.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    GLint wrap = image.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    image.gpuVersion = image.Version();
}

std::uint32_t GpuResources::Texture(const Image* image) {
    if (image == nullptr) {
        return white_;
    }
    if (image->renderTarget) {
        return image->gpuHandle != 0 ? image->gpuHandle : white_;
    }
    // GL reads width * height * 4 bytes from the pointer, 16 for a 2x2 image, so a shorter array
    // must not get through. The product is formed in std::size_t to keep it from overflowing an
    // int.
    bool sized = image->Width() > 0 && image->Height() > 0 &&
                 image->Pixels().size() >= std::size_t(image->Width()) * image->Height() * 4;
    if (!sized) {
        return white_;
    }
    if (image->gpuHandle == 0 || image->gpuVersion != image->Version()) {
        UploadTexture(*image);
    }
    return image->gpuHandle;
}

bool GpuResources::PrepareTarget(RenderTexture& target) {
    int width = target.Width(), height = target.Height();
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (target.gpuFramebuffer != 0 && target.gpuWidth == width && target.gpuHeight == height) {
        return true;
    }
    // Just the texture binding is put back. After a rebuild the target's framebuffer and
    // renderbuffer stay bound, while the return above binds nothing, so a caller must bind the
    // framebuffer itself.
    KeptTextureBinding kept;
    if (target.gpuFramebuffer == 0) {
        glGenFramebuffers(1, &target.gpuFramebuffer);
        glGenRenderbuffers(1, &target.gpuDepth);
        glGenTextures(1, &target.gpuHandle);
    }
    glBindTexture(GL_TEXTURE_2D, target.gpuHandle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, target.gpuDepth);
    // The stencil bits are there for MeshPass, which marks outlined objects in them.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.gpuFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.gpuHandle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.gpuDepth);
    target.gpuWidth = width;
    target.gpuHeight = height;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render texture '{}' ({}x{}) cannot be drawn into", target.name, width, height);
        return false;
    }
    return true;
}

} // namespace engine::detail
