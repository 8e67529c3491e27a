/*
 * Draws glTF models into pictures in software. Both entry points load a model with tinygltf, have
 * Pose turn one moment of a clip into a flat list of coloured triangles, project these to pixels,
 * and let FillTriangle settle what is visible through a depth buffer before EncodePng makes the
 * bytes. RenderPreview poses its rows before drawing, because they share one bounding box and so
 * one scale, while WeaponPicture frames its single pose by the projected outline. Depth grows
 * towards the viewer in both, and the buffers start at -1e30 so that the first surface wins.
 */
#include "Preview.hpp"
#include "FpWeapon.hpp"
#include "Png.hpp"
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/quaternion.hpp>
#include <tiny_gltf.h>

namespace artgen {
namespace {

// Corners stay in the model's frame after posing, so the lighting does not turn with the camera.
// The colour is linear and covers the whole face; FillTriangle applies the gamma.
struct Tri {
    glm::vec3 p[3];
    glm::vec3 color;
};

// Flattens an accessor into one list, so element i of a vec3 starts at i * 3. A negative index,
// which stands for an absent accessor, gives an empty list; Pose relies on that to notice missing
// colours and weights.
template <typename T>
std::vector<T> Read(const tinygltf::Model& m, int index) {
    std::vector<T> out;
    if (index < 0)
        return out;
    const auto& acc = m.accessors[index];
    const auto& view = m.bufferViews[acc.bufferView];
    const uint8_t* base = m.buffers[view.buffer].data.data() + view.byteOffset + acc.byteOffset;
    int comps = tinygltf::GetNumComponentsInType(acc.type);
    // The stride lets interleaved buffers work, where the next element starts some way past the
    // end of this one.
    size_t stride = acc.ByteStride(view);
    for (size_t i = 0; i < acc.count; ++i)
        for (int c = 0; c < comps; ++c) {
            const uint8_t* p = base + i * stride;
            switch (acc.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                out.push_back(T(reinterpret_cast<const float*>(p)[c]));
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                out.push_back(T(reinterpret_cast<const uint16_t*>(p)[c]));
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                out.push_back(T(reinterpret_cast<const uint32_t*>(p)[c]));
                break;
            default:
                out.push_back(T(p[c]));
            }
        }
    return out;
}

struct NodeTrs {
    glm::vec3 t{0.0f}, s{1.0f};
    glm::quat r{1, 0, 0, 0};
};

// Lays the clip's values at `time` over the transforms already in `trs`. Nodes without a channel
// keep what Pose put there, and a name that matches no animation changes nothing, so `trs` must
// hold the rest pose beforehand.
void Animate(const tinygltf::Model& m, const std::string& clip, float time, std::vector<NodeTrs>& trs) {
    for (const auto& anim : m.animations) {
        if (anim.name != clip)
            continue;
        for (const auto& ch : anim.channels) {
            const auto& sampler = anim.samplers[ch.sampler];
            std::vector<float> in = Read<float>(m, sampler.input), out = Read<float>(m, sampler.output);
            size_t k = 0;
            // Finds the keys around `time`: with keys at 0, 0.5 and 1 and a time of 0.7, k stops
            // at 1, k1 is 2 and u is 0.4. A time before the first key is clamped to u = 0; one
            // past the last makes k1 equal k, which gives u = 0 without dividing by zero.
            while (k + 1 < in.size() && in[k + 1] < time)
                ++k;
            size_t k1 = std::min(k + 1, in.size() - 1);
            float u = k1 == k ? 0.0f : std::clamp((time - in[k]) / (in[k1] - in[k]), 0.0f, 1.0f);
            if (ch.target_path == "rotation") {
                // glTF stores a quaternion as x, y, z, w, while this constructor takes w first,
                // hence element 3 at the front.
                glm::quat a(out[k * 4 + 3], out[k * 4], out[k * 4 + 1], out[k * 4 + 2]);
                glm::quat b(out[k1 * 4 + 3], out[k1 * 4], out[k1 * 4 + 1], out[k1 * 4 + 2]);
                trs[ch.target_node].r = glm::slerp(a, b, u);
            } else if (ch.target_path == "translation") {
                glm::vec3 a(out[k * 3], out[k * 3 + 1], out[k * 3 + 2]),
                    b(out[k1 * 3], out[k1 * 3 + 1], out[k1 * 3 + 2]);
                trs[ch.target_node].t = glm::mix(a, b, u);
            }
        }
    }
}

// Works in an order that must hold: rest transforms, the clip over them, global matrices from the
// roots down, and last the vertices, which need the finished matrices of their joints.
std::vector<Tri> Pose(const tinygltf::Model& m, const std::string& clip, float time) {
    std::vector<NodeTrs> trs(m.nodes.size());
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const auto& n = m.nodes[i];
        if (n.translation.size() == 3)
            trs[i].t = glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
        if (n.rotation.size() == 4)
            trs[i].r = glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                                 float(n.rotation[2]));
    }
    Animate(m, clip, time, trs);
    std::vector<glm::mat4> global(m.nodes.size(), glm::mat4(1.0f));
    // Writes a node's matrix before visiting its children, since theirs build on it. The explicit
    // std::function type lets the lambda call itself, which one declared `auto` could not do by
    // name.
    std::function<void(int, const glm::mat4&)> walk = [&](int i, const glm::mat4& parent) {
        global[i] = parent * glm::translate(glm::mat4(1.0f), trs[i].t) * glm::toMat4(trs[i].r) *
                    glm::scale(glm::mat4(1.0f), trs[i].s);
        for (int c : m.nodes[i].children)
            walk(c, global[i]);
    };
    // tinygltf leaves defaultScene at -1 when the file names none, and the first scene is taken
    // then. Nodes outside the scene keep the identity matrix.
    for (int root : m.scenes[std::max(m.defaultScene, 0)].nodes)
        walk(root, glm::mat4(1.0f));
    std::vector<Tri> tris;
    for (size_t ni = 0; ni < m.nodes.size(); ++ni) {
        const auto& node = m.nodes[ni];
        // Alternative skins share one surface; drawing them all would only z-fight.
        if (node.mesh < 0 || (node.name.rfind("Skin_", 0) == 0 && node.name != "Skin_0"))
            continue;
        std::vector<glm::mat4> joints;
        if (node.skin >= 0) {
            const auto& skin = m.skins[node.skin];
            std::vector<float> ibm = Read<float>(m, skin.inverseBindMatrices);
            // The inverse bind matrix takes a vertex from the bind pose into the joint's own
            // space, and the joint's global matrix carries it to where the clip has put that
            // joint.
            for (size_t j = 0; j < skin.joints.size(); ++j)
                joints.push_back(global[skin.joints[j]] * glm::make_mat4(&ibm[j * 16]));
        }
        for (const auto& prim : m.meshes[node.mesh].primitives) {
            auto attr = [&](const char* name) {
                auto it = prim.attributes.find(name);
                return it == prim.attributes.end() ? -1 : it->second;
            };
            std::vector<float> pos = Read<float>(m, attr("POSITION")), col = Read<float>(m, attr("COLOR_0")),
                               wgt = Read<float>(m, attr("WEIGHTS_0")),
                               jnt = Read<float>(m, attr("JOINTS_0"));
            std::vector<uint32_t> idx = Read<uint32_t>(m, prim.indices);
            const auto& mat = m.materials[prim.material].pbrMetallicRoughness.baseColorFactor;
            size_t count = pos.size() / 3;
            std::vector<glm::vec3> p(count), c(count);
            for (size_t v = 0; v < count; ++v) {
                glm::vec4 local(pos[v * 3], pos[v * 3 + 1], pos[v * 3 + 2], 1.0f);
                // A skinned vertex follows the weighted sum of four joint matrices and ignores its
                // own node's transform, because the joint matrices are already global. Without
                // joints or weights, the node's global matrix moves it instead. The sum starts at
                // zero, not identity, so that weights adding up to 1 give a proper blend.
                glm::mat4 skinM(0.0f);
                if (!joints.empty() && !wgt.empty())
                    for (int k = 0; k < 4; ++k)
                        skinM += joints[size_t(jnt[v * 4 + k])] * wgt[v * 4 + k];
                else
                    skinM = global[ni];
                p[v] = glm::vec3(skinM * local);
                c[v] = col.empty() ? glm::vec3(1.0f) : glm::vec3(col[v * 4], col[v * 4 + 1], col[v * 4 + 2]);
                c[v] *= glm::vec3(float(mat[0]), float(mat[1]), float(mat[2]));
            }
            // Takes indices three at a time, dropping an incomplete last group, and averages the
            // corner colours into one for the face.
            for (size_t t = 0; t + 2 < idx.size(); t += 3)
                tris.push_back({{p[idx[t]], p[idx[t + 1]], p[idx[t + 2]]},
                                (c[idx[t]] + c[idx[t + 1]] + c[idx[t + 2]]) / 3.0f});
        }
    }
    return tris;
}

// Lays a chequered floor of six by six tiles, each r / 3 wide: with r = 0.9 the tiles are 0.3 wide
// and run from -0.9 to 0.9 about the centre. The corner order of both triangles turns their
// normals up, so the light from above reaches them.
void AddGround(std::vector<Tri>& tris, glm::vec3 centre, float r) {
    for (int i = -3; i < 3; ++i)
        for (int j = -3; j < 3; ++j) {
            float s = r / 3.0f;
            glm::vec3 a = centre + glm::vec3(i * s, 0, j * s), b = a + glm::vec3(s, 0, 0),
                      c = a + glm::vec3(s, 0, s), d = a + glm::vec3(0, 0, s);
            glm::vec3 col = ((i + j) & 1) ? glm::vec3(0.16f) : glm::vec3(0.2f);
            tris.push_back({{a, c, b}, col});
            tris.push_back({{a, d, c}, col});
        }
}

/// Cuts triangles at the eye's near plane, as the game's camera does, so long shapes that pass beside
/// the head (a launcher's tube) still show their front.
std::vector<Tri> NearClipped(const std::vector<Tri>& tris, float near) {
    std::vector<Tri> out;
    for (const Tri& t : tris) {
        // Collects the corners in front of the plane plus a point where an edge crosses it. One
        // corner in front gives a triangle, two give a four-sided shape that the fan below splits
        // into two triangles, and none gives nothing.
        std::vector<glm::vec3> poly;
        for (int i = 0; i < 3; ++i) {
            glm::vec3 a = t.p[i], b = t.p[(i + 1) % 3];
            if (a.z >= near)
                poly.push_back(a);
            // One end is in front and the other behind, so the divisor cannot be zero. From z =
            // 0.13 to z = -0.07 with the plane at 0.03, the crossing lies at -0.10 / -0.20,
            // halfway along.
            if ((a.z >= near) != (b.z >= near))
                poly.push_back(a + (b - a) * ((near - a.z) / (b.z - a.z)));
        }
        for (size_t i = 2; i < poly.size(); ++i)
            out.push_back({{poly[0], poly[i - 1], poly[i]}, t.color});
    }
    return out;
}

/// Draws one triangle already on the screen (x, y in pixels, z growing towards the eye) into the cell at
/// `ox`, `oy` of `w` by `h`, lit by a fixed light in the model's frame.
void FillTriangle(Image& img, std::vector<float>& depth, int ox, int oy, int w, int h,
                  const glm::vec3 (&s)[3], const Tri& t) {
    const glm::vec3 light = glm::normalize(glm::vec3(0.4f, 0.8f, 0.6f));
    glm::vec3 n = glm::normalize(glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]));
    // Faces turned away from the light keep 0.35 of their colour, so their shape stays readable.
    float shade = 0.35f + 0.65f * std::max(0.0f, glm::dot(n, light));
    // Clamping comes before the gamma so that the result fits a byte: a linear 0.5 becomes about
    // 0.73, stored as 186.
    glm::vec3 c = glm::pow(glm::clamp(t.color * shade, 0.0f, 1.0f), glm::vec3(1.0f / 2.2f)) * 255.0f;
    // Twice the signed area. Its sign cancels in the weights below, so triangles of either winding
    // are filled; those seen edge-on are dropped before the division.
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    if (std::fabs(area) < 1e-9f)
        return;
    // The bounds are cut to the cell, so a triangle reaching past it cannot paint over a
    // neighbouring view or index outside the picture.
    int x0 = std::max(ox, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int x1 = std::min(ox + w - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int y0 = std::max(oy, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int y1 = std::min(oy + h - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Weights of the three corners at the pixel's centre, adding up to 1. A negative one
            // means that the centre lies outside the triangle.
            float b0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
            float b1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
            float b2 = 1.0f - b0 - b1;
            if (b0 < 0 || b1 < 0 || b2 < 0)
                continue;
            float z = b0 * s[0].z + b1 * s[1].z + b2 * s[2].z;
            size_t i = size_t(y) * size_t(img.width) + size_t(x);
            // A larger z is nearer to the eye, and on a tie the triangle drawn first stays.
            if (z <= depth[i])
                continue;
            depth[i] = z;
            img.rgba[i * 4] = uint8_t(c.r);
            img.rgba[i * 4 + 1] = uint8_t(c.g);
            img.rgba[i * 4 + 2] = uint8_t(c.b);
            // Full alpha marks the pixel as covered, which Outline reads to find the shape.
            img.rgba[i * 4 + 3] = 255;
        }
}

// Projects the triangles into one cell, either in perspective from the player's eye or without
// perspective from `yaw` and 12 degrees above. The side view fits the box from `lo` to `hi`; the
// eye view uses that box just to choose its aim when zoomed.
void Raster(Image& img, std::vector<float>& depth, int ox, int oy, int w, int h, const std::vector<Tri>& tris,
            float yaw, glm::vec3 lo, glm::vec3 hi, bool eye, float zoom) {
    // Applies from right to left: the box's middle moves to the origin, the model turns about its
    // upright, and then the view tilts. Tilting first would make the model lean differently at
    // each yaw.
    glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(12.0f), glm::vec3(1, 0, 0)) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(-yaw), glm::vec3(0, 1, 0)) *
                     glm::translate(glm::mat4(1.0f), -(lo + hi) * 0.5f);
    // Half the longest side would be 0.5; 0.56 leaves some margin. A 2 m model at zoom 1 gives
    // 1.12, so a 360-pixel cell gets about 161 pixels a metre and the model spans some 321.
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}) * 0.56f / zoom;
    float scale = std::min(w, h) * 0.5f / extent;
    // The game's weapon camera, from the bottom of the picture to the top.
    const float focal = h * 0.5f / std::tan(glm::radians(kWeaponFieldOfView * 0.5f));
    // Zoomed, the eye looks at the middle of the framed part instead of straight ahead.
    glm::vec3 mid = (lo + hi) * 0.5f;
    // A middle nearer than 0.05, or behind the eye, gives no usable direction for the division, so
    // the aim stays straight ahead.
    glm::vec2 aim = zoom > 1.0f && mid.z > 0.05f ? glm::vec2(mid.x, mid.y) / mid.z : glm::vec2(0.0f);
    // Perspective divides by z, which must therefore be kept away from zero; the side views do no
    // such division and draw the triangles uncut.
    const std::vector<Tri> clipped = eye ? NearClipped(tris, 0.03f) : std::vector<Tri>();
    for (const Tri& t : eye ? clipped : tris) {
        glm::vec3 s[3];
        bool behind = false;
        for (int i = 0; i < 3; ++i) {
            if (eye) {
                // The player's eye: at the origin looking along +Z, with −X on the right. Depth is
                // 1/z, which runs straight across the screen where z itself does not.
                glm::vec3 p = t.p[i];
                behind = behind || p.z < 0.02f;
                // Dividing by z gives the offset at unit distance: x = -0.1 at z = 0.5 lands 0.2
                // focal lengths right of the centre when neither zoomed nor aimed.
                s[i] = glm::vec3(ox + w * 0.5f - (p.x / p.z - aim.x) * focal * zoom,
                                 oy + h * 0.5f - (p.y / p.z - aim.y) * focal * zoom, 1.0f / p.z);
                continue;
            }
            glm::vec3 v = glm::vec3(view * glm::vec4(t.p[i], 1.0f));
            s[i] = glm::vec3(ox + w * 0.5f + v.x * scale, oy + h * 0.5f - v.y * scale, v.z);
        }
        if (!behind)
            FillTriangle(img, depth, ox, oy, w, h, s, t);
    }
}

/// A small white cross at the centre of the view: the weapon must never cover it.
void Crosshair(Image& img, int cx, int cy) {
    // Writes with no bounds check, so the centre must lie at least 6 pixels inside the picture.
    for (int d = -6; d <= 6; ++d)
        for (auto [x, y] : {std::pair{cx + d, cy}, std::pair{cx, cy + d}}) {
            uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 255;
        }
}

/// Outlines where the battle's buttons and the crosshair's clear space are, in a 16:9 view.
void HudBoxes(Image& img, int oy, int w, int h) {
    // Has to agree with the focal length in Raster, or the boxes would not line up with the weapon
    // drawn under them.
    const float focal = h * 0.5f / std::tan(glm::radians(kWeaponFieldOfView * 0.5f));
    auto line = [&](float x0, float y0, float x1, float y1) {
        // One step more than the longer side in pixels leaves no gaps. Points outside the view are
        // skipped, so a box may reach past its edge.
        int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            int x = int(x0 + (x1 - x0) * float(i) / float(steps)),
                y = int(y0 + (y1 - y0) * float(i) / float(steps));
            if (x < 0 || x >= w || y < 0 || y >= h)
                continue;
            // Just the row offset is added: the screen view is a single column, so x in the cell
            // is x in the picture.
            uint8_t* p = &img.rgba[(size_t(oy + y) * size_t(img.width) + size_t(x)) * 4];
            p[0] = 255;
            p[1] = 140;
            p[2] = 20;
        }
    };
    std::vector<ScreenBox> boxes(std::begin(kHudBoxes), std::end(kHudBoxes));
    boxes.push_back(kCrosshairBox);
    for (const ScreenBox& b : boxes) {
        float x0 = w * 0.5f + b.u0 * focal, x1 = w * 0.5f + b.u1 * focal;
        // v counts upwards while picture rows run downwards, so v1 supplies y0 and v0 supplies y1.
        float y0 = h * 0.5f - b.v1 * focal, y1 = h * 0.5f - b.v0 * focal;
        line(x0, y0, x1, y0);
        line(x0, y1, x1, y1);
        line(x0, y0, x0, y1);
        line(x1, y0, x1, y1);
    }
}

} // namespace

/// A pale rim round the drawn shape, `width` pixels: a dark gun still reads on a dark card.
void Outline(Image& img, int width) {
    // The search reads a copy of the alpha, because rim pixels written into the image would count
    // as shape and the rim would keep growing along the scan.
    std::vector<uint8_t> alpha(img.rgba.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = img.rgba[i * 4 + 3];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            size_t i = size_t(y) * size_t(img.width) + size_t(x);
            bool near = false;
            // Looks through a square round the pixel, up to 9 by 9 for a width of 4, and stops at
            // the first covered pixel.
            for (int dy = -width; dy <= width && !near; ++dy)
                for (int dx = -width; dx <= width && !near; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < img.width && ny < img.height &&
                           alpha[size_t(ny) * size_t(img.width) + size_t(nx)] != 0;
                }
            if (alpha[i] == 0 && near)
                for (int c = 0; c < 4; ++c)
                    img.rgba[i * 4 + size_t(c)] = c < 3 ? 225 : 235;
        }
}

/// A weapon's picture seen from `yaw` and a little from above: the view, and the weapon's outline in it.
struct PictureView {
    glm::mat4 view{1.0f};
    // Starts inside out, so that the first point sets both corners.
    glm::vec2 lo{1e9f}, hi{-1e9f}; ///< The weapon's outline on the picture, in metres.

    // Turns and tilts as Raster does but leaves out the centring; WeaponPicture subtracts the
    // outline's centre after the projection.
    PictureView(const std::vector<Tri>& tris, float yaw) {
        view = glm::rotate(glm::mat4(1.0f), glm::radians(12.0f), glm::vec3(1, 0, 0)) *
               glm::rotate(glm::mat4(1.0f), glm::radians(-yaw), glm::vec3(0, 1, 0));
        for (const Tri& t : tris)
            for (const auto& p : t.p) {
                glm::vec2 v(view * glm::vec4(p, 1.0f));
                lo = glm::min(lo, v);
                hi = glm::max(hi, v);
            }
    }
    float Longest() const { return std::max(hi.x - lo.x, hi.y - lo.y); }
};

// A model that cannot be loaded still gives a valid PNG of the asked size, fully transparent, and
// the caller gets no other sign of the failure.
std::vector<uint8_t> WeaponPicture(const std::vector<uint8_t>& glb, int size, float yaw) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string err, warn;
    Image img{size, size, std::vector<uint8_t>(size_t(size) * size_t(size) * 4, 0)};
    if (loader.LoadBinaryFromMemory(&m, &err, &warn, glb.data(), unsigned(glb.size()))) {
        std::vector<Tri> tris = Pose(m, "", 0.0f);
        // Level, so that a long gun fills the width of the battle's wide weapon slots; framed by its
        // outline on the picture rather than by its depth, which the picture does not show.
        const PictureView framing(tris, yaw);
        // A bold outline, so that a slim weapon still shows at the size of a slot (76 pixels of the
        // 256), and a little air on every side.
        const int outline = 4;
        const float margin = float(outline + 4);
        // The margin is kept on both sides: at size 256 it is 8, so the longest side of the weapon
        // covers 240 pixels.
        float scale = (float(size) - 2.0f * margin) / framing.Longest();
        glm::vec2 centre = (framing.lo + framing.hi) * 0.5f;
        std::vector<float> depth(img.rgba.size() / 4, -1e30f);
        for (const Tri& t : tris) {
            glm::vec3 s[3];
            for (int i = 0; i < 3; ++i) {
                glm::vec3 v(framing.view * glm::vec4(t.p[i], 1.0f));
                s[i] = glm::vec3(size * 0.5f + (v.x - centre.x) * scale,
                                 size * 0.5f - (v.y - centre.y) * scale, v.z);
            }
            FillTriangle(img, depth, 0, 0, size, size, s, t);
        }
        // Has to wait until the last triangle is drawn, since the rim follows the finished shape.
        Outline(img, outline);
    }
    return EncodePng(img);
}

bool RenderPreview(const std::string& out, const std::string& path, std::vector<PreviewFrame> rows,
                   bool firstPerson, bool sheet, bool portrait, float zoom, bool screen) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string err, warn;
    if (!loader.LoadBinaryFromFile(&m, &err, &warn, path)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), err.c_str());
        return false;
    }
    if (sheet) {
        // A contact sheet: every clip, caught just before the middle where most of them are busiest.
        rows.clear();
        for (const auto& anim : m.animations) {
            // The clip lasts until the latest final key among its samplers; key times rise, so the
            // last of each is enough. A clip of 2 seconds is caught at 0.9.
            float length = 0.0f;
            for (const auto& sampler : anim.samplers)
                length = std::max(length, Read<float>(m, sampler.input).back());
            rows.push_back({anim.name, 0.45f * length});
        }
    }
    // Also catches a sheet of a model without animations: the picture needs some height, and
    // frames.front() below needs a frame.
    if (rows.empty())
        rows.push_back({"", 0.0f});
    const int cell = sheet ? 240 : 360;
    const float yaws[3] = {0.0f, firstPerson ? 150.0f : 40.0f, 90.0f};
    // The screen view is the player's eye alone, wide as the game's picture.
    const int cellW = screen ? 640 : cell, cellH = screen ? 360 : cell, views = screen ? 1 : 3;
    firstPerson = firstPerson || screen;
    Image img{cellW * views, cellH * int(rows.size()), {}};
    img.rgba.assign(size_t(img.width) * img.height * 4, 255);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        // Position within the row's own cell, from 0 at the top to just under 1, so the backdrop's
        // gradient restarts in each row instead of stretching over the whole sheet.
        float y = float(i / 4 / size_t(img.width) % size_t(cellH)) / float(cellH);
        img.rgba[i] = uint8_t(70 + 40 * y);
        img.rgba[i + 1] = uint8_t(80 + 40 * y);
        img.rgba[i + 2] = uint8_t(95 + 40 * y);
    }
    std::vector<float> depth(size_t(img.width) * img.height, -1e30f);
    // One box over the poses of all rows, so the model keeps its scale and place from row to row
    // and movement between them can be compared.
    glm::vec3 lo(1e9f), hi(-1e9f);
    std::vector<std::vector<Tri>> frames;
    for (const PreviewFrame& row : rows) {
        frames.push_back(Pose(m, row.clip, row.time));
        for (const Tri& tri : frames.back())
            for (const auto& p : tri.p) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
    }
    // Takes the floor at height 0 into the frame, so a model in mid-air is shown with its distance
    // to the ground.
    if (!firstPerson)
        lo.y = std::min(lo.y, 0.0f);
    if (portrait) {
        // Head and shoulders: the top 40 cm, to judge a face.
        glm::vec3 mid = (lo + hi) * 0.5f;
        lo = glm::vec3(mid.x - 0.2f, hi.y - 0.4f, mid.z - 0.2f);
        hi = glm::vec3(mid.x + 0.2f, hi.y, mid.z + 0.2f);
    }
    if (firstPerson && zoom > 1.0f) {
        // Close up, a first-person model is judged by its hands and weapon: the front third of it.
        float front = lo.z + 0.65f * (hi.z - lo.z);
        glm::vec3 sum(0.0f);
        float count = 0.0f;
        // Averages the corners in the front part of the first row. A vertex counts once for each
        // triangle that uses it, so finely modelled parts pull the middle towards them.
        for (const Tri& tri : frames.front())
            for (const auto& p : tri.p)
                if (p.z > front) {
                    sum += p;
                    count += 1.0f;
                }
        // Moves the box without resizing it, which leaves the magnification to `zoom` alone. The
        // box spans all rows, so the first may have no point in front; the box's own middle serves
        // then.
        glm::vec3 mid = count > 0.0f ? sum / count : (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
        lo = mid - half;
        hi = mid + half;
    }
    for (size_t row = 0; row < frames.size(); ++row) {
        // The floor joins after the box is measured, so it does not shrink the model. Its half
        // width grows with the larger footprint side: 0.6 m gives 0.42 + 0.3 = 0.72 m.
        if (!firstPerson && !portrait)
            AddGround(frames[row], glm::vec3((lo.x + hi.x) * 0.5f, 0.0f, (lo.z + hi.z) * 0.5f),
                      std::max(hi.x - lo.x, hi.z - lo.z) * 0.7f + 0.3f);
        for (int v = 0; v < views; ++v)
            Raster(img, depth, v * cellW, int(row) * cellH, cellW, cellH, frames[row], yaws[v], lo, hi,
                   firstPerson && v == 0, zoom);
        // Drawn after the model and without a depth test, so the boxes and the cross stay visible
        // over a weapon that covers them.
        if (screen) {
            HudBoxes(img, int(row) * cellH, cellW, cellH);
            Crosshair(img, cellW / 2, int(row) * cellH + cellH / 2);
        }
    }
    std::vector<uint8_t> png = EncodePng(img);
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return true;
}

} // namespace artgen
