/*
 * Holds view directions for a cutting camera and does bulk work on the meshes being cut. AddDir
 * records where the camera faces, and ChangeCamAngle turns it back to a recorded entry;
 * TestRaycastHitPolygon::CaptureCurrentView reads the same list and scans once per entry. The
 * static helpers use no instance state: CleanUp and EnableCollider start from GetAllCutMeshLayer,
 * while RemoveCollider walks down from the BuildingSetUp object.
 */
#include "battle/authoring/CutMeshManager.h"

#include "battle/authoring/TestRaycastHitPolygon.h"
#include "battle/environment/BuildingSetUp.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Grimhollow {

void CutMeshManager::OnStart() {
    gameObject().SetActive(false);
}

// Only while it is active, that is in an authoring scene: the stored directions green, the current red.
void CutMeshManager::OnUpdate() {
    if (!showGizmo) {
        return;
    }
    glm::vec3 from = transform().Position();
    for (glm::vec3 direction : listQuar) {
        engine::DebugLines::Add(from, from + direction, {0, 1, 0, 1});
    }
    engine::DebugLines::Add(from, from + transform().Forward(), {1, 0, 0, 1});
}

void CutMeshManager::AddDir() {
    listQuar.push_back(transform().Forward());
}

void CutMeshManager::ChangeCamAngle() {
    // curIndex is a public field, so it is checked here; with two stored directions, 0 and 1 turn
    // the camera and other values leave it alone.
    if (curIndex >= 0 && curIndex < static_cast<int>(listQuar.size())) {
        transform().LookAt(transform().Position() + listQuar[std::size_t(curIndex)]);
    }
}

std::vector<engine::GameObject*> CutMeshManager::GetAllCutMeshLayer() {
    std::vector<engine::GameObject*> found;
    for (auto& t : engine::World::Get().FindObjectsOfType<engine::Transform>(true)) {
        // Only the layer counts here, so the result may hold objects without a
        // TestRaycastHitPolygon; callers check for the component themselves.
        if (t->gameObject().layer == TestRaycastHitPolygon::CutLayer) {
            found.push_back(&t->gameObject());
        }
    }
    return found;
}

void CutMeshManager::CleanUp() {
    for (auto* object : GetAllCutMeshLayer()) {
        if (auto* cut = object->GetComponent<TestRaycastHitPolygon>()) {
            cut->ResetMeshCollider();
        }
    }
}

void CutMeshManager::EnableCollider() {
    for (auto* object : GetAllCutMeshLayer()) {
        auto* collider = object->GetComponent<engine::MeshCollider>();
        if (object->GetComponent<TestRaycastHitPolygon>() != nullptr && collider != nullptr) {
            collider->SetEnabled(true);
        }
    }
}

void CutMeshManager::RemoveCollider() {
    auto* buildings = BuildingSetUp::Instance();
    if (buildings == nullptr) {
        return;
    }
    // Goes by hierarchy instead of layer, so it also reaches a cutter not yet put on CutLayer.
    for (auto* cut : buildings->gameObject().GetComponentsInChildren<TestRaycastHitPolygon>(true)) {
        if (auto* collider = cut->gameObject().GetComponent<engine::MeshCollider>()) {
            engine::GameObject::Destroy(*collider);
        }
    }
}

} // namespace Grimhollow
