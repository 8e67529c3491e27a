#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace content {

/// Dresses a zombie root in a generated model: bone objects, the skins (one shown at a time) and the
/// eyes on their own material, the animator's controller, hit boxes with rag-doll bodies on the bones,
/// and the blob shadow.
class ZombieBody {
public:
    /// The shared controller file, with its clips taken from `model`.
    static constexpr std::string_view ControllerPath = "animators/zombie.json";

    /// A missing model is logged and leaves the root without a body. `controller` is the animator
    /// file the clips of `model` play in (the bosses have their own).
    static void Build(engine::GameObject& root, std::string_view model,
                      std::string_view controller = ControllerPath);
    /// The one material of every zombie's eyes, so that the weather tints them all at once.
    static const std::shared_ptr<engine::Material>& EyeMaterial();
};

} // namespace content
