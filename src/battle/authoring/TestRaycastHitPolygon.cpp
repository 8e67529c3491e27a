/*
 * Cuts a mesh down to the triangles that camera rays hit first. CaptureCurrentView prepares layer
 * and collider, then runs ScanPolyVisible for each stored direction or once for the current view.
 * Hits gather in DicTriangleIndex, and ShowMeshReview turns them into a shorter index list on the
 * displayed mesh. Triangle numbers refer to OriginalMesh throughout, so the collider must carry
 * its index order during a scan. NewMeshFromRayHit then builds a compact mesh from such numbers.
 */
#include "battle/authoring/TestRaycastHitPolygon.h"

#include "battle/authoring/CutMeshManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <chrono>

namespace Grimhollow {
namespace {

// Empty parts are kept: "a/b/" gives "a", "b" and "", so the last part is what follows the final
// slash, even when that is nothing.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = path.find('/'); at != std::string::npos; at = path.find('/', from)) {
        parts.push_back(path.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(path.substr(from));
    return parts;
}

// Meshes are engine objects, never copied by value: a new one with the same streams.
std::shared_ptr<engine::Mesh> Copy(const engine::Mesh& from) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = from.positions;
    mesh->normals = from.normals;
    mesh->uvs = from.uvs;
    mesh->colors = from.colors;
    mesh->joints = from.joints;
    mesh->weights = from.weights;
    mesh->indices = from.indices;
    mesh->subMeshes = from.subMeshes;
    mesh->MarkChanged();
    return mesh;
}

} // namespace

void TestRaycastHitPolygon::OnEnabled() {
    if (!CurMesh) {
        CurMesh = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
    }
    // Taken only while unset, so enabling the component again after a cut does not make the cut
    // mesh the new original.
    if (!OriginalMesh && CurMesh) {
        OriginalMesh = CurMesh->mesh;
    }
}

engine::MeshCollider& TestRaycastHitPolygon::Collider() {
    auto* collider = gameObject().GetComponent<engine::MeshCollider>();
    return collider != nullptr ? *collider : gameObject().AddComponent<engine::MeshCollider>();
}

void TestRaycastHitPolygon::Show(std::shared_ptr<engine::Mesh> mesh) {
    if (CurMesh) {
        CurMesh->mesh = std::move(mesh);
    }
}

std::shared_ptr<engine::Mesh> TestRaycastHitPolygon::Shown() const {
    return CurMesh ? CurMesh->mesh : nullptr;
}

void TestRaycastHitPolygon::CaptureCurrentView() {
    if (!OriginalMesh || !mainCam) {
        engine::Log::Warning("{}: nothing to cut, or no camera to cut it with", gameObject().name);
        return;
    }
    // Must come before the scan, whose ray mask admits this layer alone.
    gameObject().layer = CutLayer;
    auto& collider = Collider();
    // The collider gets the uncut mesh because a hit's triangleIndex is later used as a position
    // in OriginalMesh->indices; numbers from a cut mesh would pick other triangles.
    collider.SetMesh(OriginalMesh->positions, OriginalMesh->indices);
    auto* manager = mainCam->gameObject().GetComponent<CutMeshManager>();
    if (manager != nullptr) {
        engine::Transform& eye = mainCam->transform();
        glm::quat facing = eye.Rotation();
        // Hits are not cleared between directions, so each scan adds to the last and the final
        // review shows the union. A manager with an empty list means no scan at all.
        for (glm::vec3 direction : manager->listQuar) {
            eye.LookAt(eye.Position() + direction);
            ScanPolyVisible(true);
        }
        collider.SetEnabled(true);
        // LookAt turned the camera for each direction, so the rotation it had before is put back.
        eye.SetRotation(facing);
    } else {
        ScanPolyVisible(true);
    }
    triSource = static_cast<int>(OriginalMesh->TriangleCount());
    triTarget = Shown() ? static_cast<int>(Shown()->TriangleCount()) : 0;
}

void TestRaycastHitPolygon::ScanPolyVisible(bool /*isAddingView*/) {
    auto started = std::chrono::steady_clock::now();
    glm::ivec2 size = engine::Camera::ScreenSize();
    engine::Log::Info("Screen resolution: {}x{}", size.x, size.y);
    // A step below 1 would keep the loops below from advancing.
    if (size.x < 0 || size.y < 0 || !mainCam || step < 1) {
        return;
    }
    const engine::Collider* own = gameObject().GetComponent<engine::MeshCollider>();
    // Cost grows with the inverse square of step: at 1920x1080, step 1 casts 2,073,600 rays and
    // step 2 casts 960 x 540 = 518,400.
    for (int x = 0; x < size.x; x += step) {
        for (int y = 0; y < size.y; y += step) {
            engine::Ray ray = mainCam->ScreenPointToRay({float(x), float(y)});
            engine::RaycastHit hit;
            // The ray stops at the nearest object on the layer, so another mesh being cut can hide
            // this one; a hit on that other collider is not counted.
            if (engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Physics::Infinity,
                                         1u << CutLayer) &&
                hit.collider == own) {
                // emplace leaves an existing key alone, so a triangle hit by many rays is stored
                // once.
                DicTriangleIndex.emplace(hit.triangleIndex, hit.triangleIndex);
            }
        }
    }
    std::vector<int> found = CollectedTriangles();
    // Earlier cached lists are dropped: after a scan, entry 0 holds everything collected so far.
    CacheTriangles = {found};
    ShowMeshReview(found, true);
    measureTime = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info("Measure Time: {}", measureTime);
    engine::Log::Info("x: {0} y: {1} width: {2} height: {3}", 0, 0, size.x, size.y);
    engine::Log::Info("Triangle old: {0} -> new: {1}", OriginalMesh ? OriginalMesh->TriangleCount() : 0,
                      Shown() ? Shown()->TriangleCount() : 0);
}

// Keeps the vertex streams whole and replaces only indices and sub-meshes; dropping unused
// vertices is left to NewMeshFromRayHit. The per-sub-mesh lists it leaves in subMeshs are read
// there too.
void TestRaycastHitPolygon::ShowMeshReview(const std::vector<int>& listTriangleIndex, bool createNewMesh) {
    if (!OriginalMesh) {
        return;
    }
    auto mesh = createNewMesh || !Shown() ? Copy(*OriginalMesh) : Shown();
    const auto& source = OriginalMesh->indices;
    mesh->subMeshes.clear();
    if (listTriangleIndex.empty()) {
        mesh->indices = {0, 0, 0}; // a mesh must keep a triangle, if only a degenerate one
        mesh->MarkChanged();
        Show(mesh);
        return;
    }
    int count = OriginalMesh->SubMeshCount();
    subMeshs.assign(static_cast<std::size_t>(count), {});
    for (int triangle : listTriangleIndex) {
        // Triangle n owns indices 3n to 3n + 2: triangle 4 starts at 12 and needs 14 to exist.
        // Negative numbers and those past the end are skipped.
        auto first = static_cast<std::size_t>(triangle) * 3;
        if (triangle < 0 || first + 2 >= source.size()) {
            continue;
        }
        // The owning sub-mesh is found by comparing the three vertex numbers inside each range.
        // The break ends only the search of one range, so a triangle listed in two sub-meshes is
        // kept in both.
        for (int s = 0; s < count; ++s) {
            engine::Mesh::SubMesh range = OriginalMesh->GetSubMesh(s);
            for (std::uint32_t at = range.firstIndex; at + 2 < range.firstIndex + range.indexCount; at += 3) {
                if (source[at] == source[first] && source[at + 1] == source[first + 1] &&
                    source[at + 2] == source[first + 2]) {
                    subMeshs[std::size_t(s)].insert(
                        subMeshs[std::size_t(s)].end(),
                        {int(source[first]), int(source[first + 1]), int(source[first + 2])});
                    break;
                }
            }
        }
    }
    mesh->indices.clear();
    // Empty lists still get a range, so sub-mesh numbers stay as in the original: lists of 6, 0
    // and 3 indices become (0, 6), (6, 0) and (6, 3).
    for (const auto& list : subMeshs) {
        auto start = static_cast<std::uint32_t>(mesh->indices.size());
        mesh->indices.insert(mesh->indices.end(), list.begin(), list.end());
        mesh->subMeshes.push_back({start, static_cast<std::uint32_t>(list.size())});
    }
    mesh->MarkChanged();
    Show(mesh);
}

std::shared_ptr<engine::Mesh>
TestRaycastHitPolygon::NewMeshFromRayHit(const std::vector<int>& listTriangleIndex) {
    if (!OriginalMesh) {
        return nullptr;
    }
    const engine::Mesh& source = *OriginalMesh;
    std::map<std::uint32_t, std::uint32_t> renumber;
    std::vector<std::uint32_t> order;
    // Gives a vertex the next free number on first use and the same number afterwards: vertices 7,
    // 3, 7 become 0, 1, 0, and order holds 7, 3 for copying the streams.
    auto number = [&](std::uint32_t vertex) {
        auto [it, added] = renumber.emplace(vertex, static_cast<std::uint32_t>(order.size()));
        if (added) {
            order.push_back(vertex);
        }
        return it->second;
    };
    auto mesh = std::make_shared<engine::Mesh>();
    for (int triangle : listTriangleIndex) {
        for (int corner = 0; corner < 3; ++corner) {
            auto at = static_cast<std::size_t>(triangle) * 3 + std::size_t(corner);
            // Checked for each corner, so a triangle number outside the source adds no index.
            if (triangle >= 0 && at < source.indices.size()) {
                mesh->indices.push_back(number(source.indices[at]));
            }
        }
    }
    auto copy = [&](const auto& from, auto& to) {
        // A stream whose length differs from the positions, such as an absent one, is left empty,
        // since vertex numbers could not index it.
        if (from.size() == source.positions.size()) {
            for (std::uint32_t vertex : order) {
                to.push_back(from[vertex]);
            }
        }
    };
    copy(source.positions, mesh->positions);
    copy(source.uvs, mesh->uvs);
    copy(source.normals, mesh->normals);
    copy(source.joints, mesh->joints);
    copy(source.weights, mesh->weights);
    copy(source.colors, mesh->colors);
    engine::Log::Info("so triangle number: {}", mesh->positions.size());
    // With several sub-meshes, the flat index list is replaced by the lists from the latest
    // ShowMeshReview. The triangles passed in must cover those lists: the streams are already
    // copied, so a vertex first numbered here would have no data.
    if (source.SubMeshCount() > 1 && !subMeshs.empty()) {
        finalSubMesh.clear();
        mesh->indices.clear();
        for (const auto& list : subMeshs) {
            auto start = static_cast<std::uint32_t>(mesh->indices.size());
            finalSubMesh.emplace_back();
            for (int vertex : list) {
                finalSubMesh.back().push_back(int(number(std::uint32_t(vertex))));
                mesh->indices.push_back(std::uint32_t(finalSubMesh.back().back()));
            }
            mesh->subMeshes.push_back({start, static_cast<std::uint32_t>(list.size())});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> TestRaycastHitPolygon::SaveCurTriangles() {
    return NewMeshFromRayHit(CollectedTriangles());
}

// The map's ordering makes the result ascending and free of duplicates.
std::vector<int> TestRaycastHitPolygon::CollectedTriangles() const {
    std::vector<int> found;
    for (const auto& [triangle, same] : DicTriangleIndex) {
        found.push_back(triangle);
    }
    return found;
}

// Forgets the collected hits as well as the cut; without this, later scans go on adding to the
// earlier ones.
void TestRaycastHitPolygon::resetMesh() {
    Show(OriginalMesh);
    DicTriangleIndex.clear();
    CacheTriangles.clear();
    CacheTrianglesEnable.clear();
    CacheTrianglesIndex.clear();
}

// Shows the whole mesh but keeps the collected hits, so FinishCutmesh can bring the cut back.
void TestRaycastHitPolygon::resetMeshView() {
    if (OriginalMesh) {
        Show(Copy(*OriginalMesh));
    }
}

// Rebuilds the cut from the collected hits without a new scan, so triangles added through
// AddHitTriagle are included.
void TestRaycastHitPolygon::FinishCutmesh() {
    CacheTriangles = {CollectedTriangles()};
    ShowMeshReview(CacheTriangles.front(), true);
}

void TestRaycastHitPolygon::ShowMeshWithTriangles(int i) {
    if (i >= 0 && i < static_cast<int>(CacheTriangles.size())) {
        ShowMeshReview(CacheTriangles[std::size_t(i)], false);
    }
}

void TestRaycastHitPolygon::DeleteCacheTriangles(int index) {
    if (index >= 0 && index < static_cast<int>(CacheTriangles.size())) {
        // Later entries move down: after deleting 0, the former entry 1 answers to 0.
        CacheTriangles.erase(CacheTriangles.begin() + index);
    }
}

// The hit must come from a collider with OriginalMesh's index order, as in a scan.
void TestRaycastHitPolygon::AddHitTriagle(const engine::RaycastHit& hit) {
    DicTriangleIndex.emplace(hit.triangleIndex, hit.triangleIndex);
}

// The renderer gets the original back either way; the collider is rebuilt only when
// useOriginalMeshForCollider is set.
void TestRaycastHitPolygon::ResetMeshCollider() {
    if (useOriginalMeshForCollider && OriginalMesh) {
        Collider().SetMesh(OriginalMesh->positions, OriginalMesh->indices);
    }
    Show(OriginalMesh);
}

std::string TestRaycastHitPolygon::getFolder(const std::string& path) {
    return getFolder(path, 0);
}

std::string TestRaycastHitPolygon::getFolder(const std::string& path, int subLength) {
    std::vector<std::string> parts = Split(path);
    // Drops the file name and subLength folders: "x/y/z/f.png" with 2 has four parts, keeps 4 - 1
    // - 2 = 1 and gives "x/". A negative subLength, or one too large for the path, gives an empty
    // string.
    int keep = static_cast<int>(parts.size()) - 1 - subLength;
    std::string folder;
    for (int i = 0; subLength >= 0 && i < keep; ++i) {
        folder += parts[std::size_t(i)] + "/";
    }
    return folder;
}

} // namespace Grimhollow
