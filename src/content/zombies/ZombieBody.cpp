/*
 * Builds a zombie's body under a root object from one model: bone objects, animation controller,
 * skinned meshes, hit boxes and a ground shadow. The bone objects come first, because the later
 * steps find the places to attach to by bone name. Meshes and controllers go through the resource
 * cache, so zombies of one model share them, while components are made for each zombie. The root
 * must already carry an Animator and a ZombieSkin, which are filled in here, not added.
 */
#include "content/zombies/ZombieBody.h"

#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieShadow.h"
#include "battle/zombie/ZombieSkin.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkinPose.h"
#include "engine/assets/ModelData.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"

#include <nlohmann/json.hpp>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace content {

namespace {

using namespace Grimhollow;
using engine::Transform;

// Looks up bones by name. `objects` is indexed by the skeleton's bone numbers, so both must come
// from the same skeleton. The skeleton is held by reference and has to outlive this struct, as it
// does within Build.
struct Bones {
    const engine::Skeleton& skeleton;
    std::vector<Transform*> objects;

    Transform* Get(std::string_view name) const {
        int bone = skeleton.Find(name);
        return bone < 0 ? nullptr : objects[bone];
    }
    // The position of a bone in the model's space at rest, taken from the translation column of
    // its matrix. An unknown name gives the origin, not an error.
    glm::vec3 Rest(std::string_view name) const {
        int bone = skeleton.Find(name);
        return bone < 0 ? glm::vec3(0) : glm::vec3(skeleton.RestModelMatrix(bone)[3]);
    }
};

/// True when two meshes have the same triangles over the same points, whatever their colours.
bool SameSurface(const engine::Mesh& a, const engine::Mesh& b) {
    auto sameRanges = [](const engine::Mesh::SubMesh& x, const engine::Mesh::SubMesh& y) {
        return x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
    };
    // Points are compared exactly and in order, so a skin with a single vertex moved counts as
    // another surface and gets detail levels of its own.
    return a.positions == b.positions && a.indices == b.indices &&
           std::equal(a.subMeshes.begin(), a.subMeshes.end(), b.subMeshes.begin(), b.subMeshes.end(),
                      sameRanges);
}

/// `sibling` is the model's previous mesh, if any. A body's skins are one surface in other colours, so
/// they take its detail levels instead of simplifying it again: that is most of what loading costs.
std::shared_ptr<engine::Mesh> ToMesh(const engine::MeshData& data, const engine::Mesh* sibling) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = data.name;
    mesh->positions = data.positions;
    mesh->normals = data.normals;
    mesh->colors = data.colors;
    mesh->weights = data.weights;
    mesh->indices = data.indices;
    mesh->joints.reserve(data.joints.size());
    for (auto joint : data.joints) {
        // Joint numbers become bytes here, so they have to lie within 0 to 255.
        mesh->joints.emplace_back(glm::u8vec4(joint));
    }
    for (auto& part : data.subMeshes) {
        // Only the index range is kept. The part's material number is used in AddSkins, which
        // lists the materials in the same order as these parts.
        mesh->subMeshes.push_back({part.firstIndex, part.indexCount});
    }
    mesh->MarkChanged();
    // A crowd is mostly far bodies a few dozen pixels tall, where the full triangles are wasted.
    static constexpr engine::Mesh::DetailStep Steps[] = {{0.35f, 0.5f, 0.01f}, {0.2f, 0.25f, 0.025f}};
    if (sibling != nullptr && SameSurface(*mesh, *sibling)) {
        mesh->detailLevels = sibling->detailLevels;
    } else {
        mesh->BuildDetailLevels(Steps);
    }
    return mesh;
}

/// Models share a controller file; only the model its clips come from differs.
std::shared_ptr<const engine::AnimatorController> ControllerFor(std::string_view path,
                                                                std::string_view model) {
    // Path and model together form the key: two models with one controller file get a controller
    // each, while zombies of the same model share one.
    return engine::Resources::Cached<engine::AnimatorController>(
        path, model, [model](const std::filesystem::path& file) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            // The last argument turns exceptions off, so broken text gives a discarded value that
            // the check below can see.
            auto json = nlohmann::json::parse(text.str(), nullptr, false);
            if (json.is_discarded() || !json.is_object()) {
                engine::Log::Error("{}: not a JSON object", file.string());
                // Build takes the null to mean "no controller" and goes on with the rest of the
                // body.
                return std::shared_ptr<engine::AnimatorController>();
            }
            json["model"] = std::string(model);
            return engine::AnimatorController::Parse(json.dump(), file.string());
        });
}

// Eyes all share one material, so a tint set on it shows on every zombie at once. Any other part
// gets a new material on each call, so recolouring one body leaves the others alone.
std::shared_ptr<engine::Material> MaterialFor(const engine::MaterialData& data) {
    if (data.name == "ZombieEyes") {
        return ZombieBody::EyeMaterial();
    }
    auto material = std::make_shared<engine::Material>("lit");
    material->SetColor(data.baseColor);
    return material;
}

void AddSkins(engine::GameObject& root, std::string_view modelName, const engine::ModelData& model,
              const std::shared_ptr<const engine::Skeleton>& skeleton, const Bones& bones) {
    auto& skin = *root.GetComponent<ZombieSkin>();
    const engine::Mesh* previous = nullptr;
    for (auto& node : model.nodes) {
        // Nodes that carry no mesh, such as plain bones, have a negative index.
        if (node.mesh < 0 || node.mesh >= int(model.meshes.size())) {
            continue;
        }
        // A mesh hangs on the object that has its node's name, so a mesh node must be found in the
        // skeleton too.
        Transform* object = bones.Get(node.name);
        if (object == nullptr) {
            continue;
        }
        const auto& data = model.meshes[node.mesh];
        auto& pose = object->gameObject().AddComponent<engine::SkinPose>();
        pose.SetSkeleton(skeleton, &root.transform());
        auto& renderer = object->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
        renderer.mesh = engine::Resources::Cached<engine::Mesh>(
            modelName, data.name, [&](const std::filesystem::path&) { return ToMesh(data, previous); });
        // Taken from the renderer, so it is set whether the mesh was just built or came from the
        // cache. The next mesh can then borrow its detail levels.
        previous = renderer.mesh.get();
        // The return type is written out because a lambda without one would return a copy of the
        // whole matrix list at each call.
        renderer.jointSource = [ref =
                                    engine::Ref<engine::SkinPose>(pose)]() -> const std::vector<glm::mat4>& {
            return ref->JointMatrices();
        };
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (auto& part : data.subMeshes) {
            if (part.material >= 0 && part.material < int(model.materials.size())) {
                materials.push_back(MaterialFor(model.materials[part.material]));
            }
        }
        renderer.SetSharedMaterials(std::move(materials));
        // Meshes with this prefix are the alternatives ZombieSkin can choose from. Others, such as
        // eyes, get a renderer but are not offered as a skin.
        if (node.name.starts_with("Skin_")) {
            skin.availableSkins.emplace_back(renderer);
        }
    }
}

/// One hit box: a body part on its bone, with the kinematic body the rag doll later sets free.
void AddHitBox(engine::GameObject& root, Transform& bone, Tolvane::GameDefine::EBodyPart part) {
    auto& object = bone.gameObject();
    object.layer = Tolvane::GameDefine::Layer::ZOMBIE;
    auto& marker = object.AddComponent<ZombieBodyPart>();
    marker._part = part;
    marker._zombieRoot = engine::Ref<engine::GameObject>(root);
    auto& body = object.AddComponent<engine::Rigidbody>();
    // While kinematic, the body follows its bone instead of gravity and collisions, so animation
    // keeps control of the pose.
    body.SetKinematic(true);
    // The trunk is heavier than the limbs. With its two boxes marked as chest and hip, a full set
    // of eleven bodies weighs 2 * 12 + 9 * 4 = 60.
    body.SetMass(part == Tolvane::GameDefine::EBodyPart::Chest || part == Tolvane::GameDefine::EBodyPart::Hip
                     ? 12
                     : 4);
}

/// A box round the bone's segment to `child`, `radius` metres thick on every side, in the bone's space.
void AddSegmentBox(engine::GameObject& root, const Bones& bones, std::string_view bone,
                   std::string_view child, float radius) {
    Transform* object = bones.Get(bone);
    if (object == nullptr) {
        return;
    }
    int index = bones.skeleton.Find(bone);
    // The inverse rest matrix brings the child's position from the model's space into the bone's,
    // where colliders are measured.
    glm::mat4 toBone = glm::inverse(bones.skeleton.RestModelMatrix(index));
    glm::vec3 end = glm::vec3(toBone * glm::vec4(bones.Rest(child), 1));
    auto& box = object->gameObject().AddComponent<engine::BoxCollider>();
    box.SetCenter(end / 2.0f);
    // The child may lie along a negative axis, and a size cannot be negative. With the child at
    // (0, -0.4, 0) and a radius of 0.06, the centre is (0, -0.2, 0) and the size (0.12, 0.52,
    // 0.12). The box keeps to the bone's axes, so a slanting segment gets a wider one.
    box.SetSize(glm::abs(end) + glm::vec3(2 * radius));
    AddHitBox(root, *object, ZombieBodyPart::PartOfBone(bone));
}

void AddHitBoxes(engine::GameObject& root, const Bones& bones) {
    // Sizes follow the model: its standing height against the 1.75 m the limb radii were set for.
    float k = bones.Rest("Head").y / 1.6f;
    if (Transform* head = bones.Get("Head")) {
        auto& sphere = head->gameObject().AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.13f * k);
        // The bone sits at the base of the head, so the sphere is moved up along the bone to cover
        // it.
        sphere.SetCenter({0, 0.1f * k, 0.01f * k});
        AddHitBox(root, *head, Tolvane::GameDefine::EBodyPart::Head);
    }
    AddSegmentBox(root, bones, "Spine_02", "Neck", 0.14f * k);
    AddSegmentBox(root, bones, "Hips", "Spine_02", 0.14f * k);
    for (const char* side : {"_L", "_R"}) {
        std::string s(side);
        AddSegmentBox(root, bones, "Shoulder" + s, "Elbow" + s, 0.06f * k);
        AddSegmentBox(root, bones, "Elbow" + s, "Hand" + s, 0.055f * k);
        AddSegmentBox(root, bones, "UpperLeg" + s, "LowerLeg" + s, 0.08f * k);
        AddSegmentBox(root, bones, "LowerLeg" + s, "Foot" + s, 0.065f * k);
    }
    auto& ragdoll = root.AddComponent<engine::Ragdoll>();
    // A bone turns about its own start, so these four are the elbows and the knees. The names must
    // match the bones given hit boxes above.
    ragdoll.hingeBones = {"Elbow_L", "Elbow_R", "LowerLeg_L", "LowerLeg_R"};
}

void AddShadow(engine::GameObject& root, const Bones& bones) {
    auto& object = engine::GameObject::Create("Shadow", root.transform());
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // The resource cache keeps the picture alive for the process.
    sprite.image = engine::Resources::Load<engine::Image>("blob_shadow.png").get();
    sprite.facing = engine::SpriteFacing::Transform;
    sprite.color = {0, 0, 0, 0.55f};
    // The same scale as the hit boxes: 0.9 wide for a head at 1.6, and 0.99 for one at 1.76.
    float width = 0.9f * bones.Rest("Head").y / 1.6f;
    sprite.size = {width, width};
    auto& shadow = object.AddComponent<ZombieShadow>();
    shadow.MeshRendererRef = engine::Ref<engine::SpriteRenderer>(sprite);
    // A mask with one bit per layer, unlike the plain layer number an object takes, so the
    // shadow's ray meets only the road.
    shadow.raycastLayer = 1u << Tolvane::GameDefine::Layer::ROAD;
    for (const char* bone : {"Hips", "Foot_L", "Foot_R"}) {
        // A model without one of these bones still gets a shadow, placed from those it has.
        if (Transform* t = bones.Get(bone)) {
            shadow.Transforms.emplace_back(*t);
        }
    }
}

} // namespace

const std::shared_ptr<engine::Material>& ZombieBody::EyeMaterial() {
    // Unlit so that they catch the player's eye in the dark; white, so the eyes' own colours show until
    // the weather tints them.
    static const auto eyes = std::make_shared<engine::Material>("unlit");
    return eyes;
}

// Loads the model and the skeleton before touching the root, so a failure leaves it without half a
// body. The order after that matters: bone objects are created, then collected into `bones`, and
// only then can skins, hit boxes and the shadow find them.
void ZombieBody::Build(engine::GameObject& root, std::string_view modelName,
                       std::string_view controllerPath) {
    auto model = engine::Resources::Load<engine::ModelData>(modelName);
    auto skeleton = engine::Skeleton::Load(modelName);
    if (!model || !skeleton) {
        engine::Log::Error("zombie {}: model {} cannot be loaded", root.name, modelName);
        return;
    }
    skeleton->CreateBoneObjects(root.transform());
    Bones bones{*skeleton, skeleton->FindBones(root.transform())};
    if (auto controller = ControllerFor(controllerPath, modelName)) {
        root.GetComponent<engine::Animator>()->SetController(controller);
    }
    AddSkins(root, modelName, *model, skeleton, bones);
    AddHitBoxes(root, bones);
    AddShadow(root, bones);
}

} // namespace content
