#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Mesh;
class MeshCollider;
class MeshRenderer;
struct RaycastHit;
} // namespace engine

namespace Grimhollow {

/// An authoring tool on a building mesh: scans the camera's view pixel by pixel and keeps only the
/// triangles some ray hits first, so that a building seen only from the post costs only what the post
/// sees. Run by hand while a place is built; the game never calls it.
class TestRaycastHitPolygon : public engine::Component {
public:
    /// The layer of meshes being cut; the scan's rays see nothing else.
    static constexpr int CutLayer = 13;

    engine::Ref<engine::Camera> mainCam;
    std::shared_ptr<engine::Mesh> OriginalMesh;
    engine::Ref<engine::MeshRenderer> CurMesh; ///< shows the cut; the object's own by default
    int step = 1;                              ///< pixels between scan rays; 2 costs a quarter
    std::map<int, int> DicTriangleIndex;       ///< the visible triangles, each once
    int triTarget = 0, triSource = 0;
    std::vector<std::vector<int>> CacheTriangles;
    std::vector<bool> CacheTrianglesEnable;
    std::vector<std::vector<int>> CacheTrianglesIndex;
    bool useOriginalMeshForCollider = false;
    std::vector<std::vector<int>> finalSubMesh;
    float measureTime = 0;                  ///< real seconds the last scan took
    std::vector<std::vector<int>> subMeshs; ///< the visible triangles' indices, per sub-mesh

    void CaptureCurrentView();
    void ScanPolyVisible(bool isAddingView);
    void ShowMeshReview(const std::vector<int>& listTriangleIndex, bool createNewMesh);
    /// A compact mesh of the listed triangles: only the vertices they use, renumbered in order of use.
    std::shared_ptr<engine::Mesh> NewMeshFromRayHit(const std::vector<int>& listTriangleIndex);
    std::shared_ptr<engine::Mesh> SaveCurTriangles();
    void resetMesh();
    void resetMeshView();
    void MixViews() { ScanPolyVisible(false); }
    void FinishCutmesh();
    void ShowMeshWithTriangles(int i);
    void DeleteCacheTriangles(int index);
    void AddHitTriagle(const engine::RaycastHit& hit);
    void ResetMeshCollider();
    std::vector<int> CollectedTriangles() const;

    /// "a/b/c.png" gives "a/b/"; with `subLength` 1, "a/".
    static std::string getFolder(const std::string& path);
    static std::string getFolder(const std::string& path, int subLength);

protected:
    void OnEnabled() override;

private:
    engine::MeshCollider& Collider();
    void Show(std::shared_ptr<engine::Mesh> mesh);
    std::shared_ptr<engine::Mesh> Shown() const;
};

} // namespace Grimhollow
