#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class GameObject;
}

namespace Grimhollow {

/// On the camera that cuts building meshes: the directions the post looks in, each scanned in turn.
/// An authoring tool; it switches itself off when play starts.
class CutMeshManager : public engine::Component {
public:
    bool showGizmo = false;
    std::vector<glm::vec3> listQuar; ///< view directions, unit length
    int curIndex = 0;

    /// Stores the camera's current forward direction.
    void AddDir();
    /// Turns the camera to face listQuar[curIndex].
    void ChangeCamAngle();
    static std::vector<engine::GameObject*> GetAllCutMeshLayer();
    /// Gives each cut mesh its uncut collider and shape again.
    static void CleanUp();
    static void EnableCollider();
    /// Removes the cutting colliders of every building under the building set-up.
    static void RemoveCollider();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
