#include "content/weapons/FirstPersonRig.h"

#include "content/Registration.h"
#include "content/weapons/WeaponPrefabs.h"
#include "content/weapons/WeaponRackData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ModelInstance.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/GunSoundEventListener.h"
#include "weapons/guns/Hand.h"
#include "weapons/loadout/GunConfigLoaderCollection.h"
#include "weapons/loadout/SecondWeaponSelector.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/ArmsFillLight.h"
#include "weapons/player/CameraShaker.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"

#include <map>
#include <string>

namespace content {

namespace {
using namespace Grimhollow;

// The overlay camera's view of the arms: a little narrower than the scene's, so the weapon is not
// stretched at the edges, and a near plane close enough for the muzzle.
constexpr float WeaponFieldOfView = 52;
constexpr float WeaponNearClip = 0.01f;
constexpr float WeaponFarClip = 3;

/// The arms' own light at night: from above the eye and to its left, so that the weapon's top and flank
/// read apart; pale and cool, so that it still reads as moonlight.
void AddArmsFill(engine::GameObject& weaponCamera) {
    auto& object = engine::GameObject::Create("ArmsFill", weaponCamera.transform());
    object.layer = FirstPersonRig::WeaponLayer;
    object.transform().SetLocalPosition({-0.35f, 0.45f, -0.1f});
    auto& light = object.AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = {0.78f, 0.85f, 1.0f};
    light.intensity = 0;
    light.range = 4; // metres: the weapon and the hands, nothing the weapon camera does not draw
    weaponCamera.AddComponent<ArmsFillLight>().fill = light;
}

engine::Camera& AddCameras(engine::Transform& view, engine::Camera*& weaponCamera) {
    // The shake moves the cameras, the arms with them, and leaves the view's aim to the look.
    auto& shake = engine::GameObject::Create("CameraShake", view);
    shake.AddComponent<CameraShaker>();
    auto& mainObject = engine::GameObject::Create("MainCamera", shake.transform());
    mainObject.tag = "MainCamera";
    auto& main = mainObject.AddComponent<engine::Camera>();
    // The ears go with the eyes, so a zombie's sound comes from where it is seen.
    mainObject.AddComponent<engine::AudioListener>();
    main.cullingMask = ~(1u << FirstPersonRig::WeaponLayer);
    auto& overlayObject = engine::GameObject::Create("WeaponCamera", mainObject.transform());
    auto& overlay = overlayObject.AddComponent<engine::Camera>();
    overlay.clear = engine::CameraClear::DepthOnly;
    overlay.cullingMask = 1u << FirstPersonRig::WeaponLayer;
    overlay.depth = 1;
    overlay.fieldOfView = WeaponFieldOfView;
    overlay.nearClip = WeaponNearClip;
    overlay.farClip = WeaponFarClip;
    AddArmsFill(overlayObject);
    weaponCamera = &overlay;
    return main;
}

/// The steps of a reload are heard on the events of the arms' clips: the magazine out and in, the bolt,
/// a cover or pump, a belt or a shell going in.
void AddReloadSounds(engine::GameObject& arms) {
    auto& sounds = arms.AddComponent<GunSoundEventListener>();
    sounds.sfxReload_Magout = AddSound(arms, "mag_out.wav");
    sounds.sfxReload_Magout1 = sounds.sfxReload_Magout;
    sounds.sfxReload_Magin = AddSound(arms, "mag_in.wav");
    sounds.sfxReload_Release = AddSound(arms, "bolt_release.wav");
    sounds.sfxReload_CoverUp = AddSound(arms, "pump_back.wav");
    sounds.sfxReload_CoverDown = AddSound(arms, "pump_forward.wav");
    sounds.sfxReload_AmmoBeltIn = AddSound(arms, "shell_insert.wav");
    sounds.sfxReload_GunUp = AddSound(arms, "raise_light.wav");
    sounds.sfxGunUp = sounds.sfxReload_GunUp;
    sounds.sfxGunDown = sounds.sfxReload_GunUp;
}

/// One pair of arms, holding its own weapon model, with their animator and the hand that reads its clips.
Hand& AddArms(const std::string& model, engine::Transform& parent) {
    engine::GameObject* arms = engine::ModelInstance::Create(model, "Arms", &parent);
    if (arms == nullptr) {
        arms = &engine::GameObject::Create("Arms", parent);
    }
    for (auto* renderer : arms->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->castShadows = false;
        // Hidden until their weapon is raised.
        renderer->SetEnabled(false);
    }
    for (auto* node : arms->GetComponentsInChildren<engine::Transform>(true)) {
        node->gameObject().layer = FirstPersonRig::WeaponLayer;
    }
    auto& animator = arms->AddComponent<engine::Animator>();
    auto& hand = arms->AddComponent<Hand>();
    hand.anim = animator;
    AddReloadSounds(*arms);
    for (auto* renderer : arms->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (renderer->gameObject().name == "Arms") {
            hand.handRenderer = renderer;
        }
    }
    return hand;
}

void AddRack(Player& player, engine::Camera& main, engine::Transform& armsParent) {
    auto& rackObject = engine::GameObject::Create("WeaponRack", main.transform());
    auto& rack = rackObject.AddComponent<WeaponSelector>();
    auto& trigger = rackObject.AddComponent<WeaponTrigger>();
    rackObject.AddComponent<GunConfigLoaderCollection>().weaponSelector = rack;
    trigger.selector = rack;
    player.weaponSelector = rack;
    player.weaponTrigger = trigger;
    auto entries = ReadWeaponRack(FirstPersonRig::RackResource);
    if (!entries) {
        return;
    }
    // Weapons whose arms model is the same share one pair of arms.
    std::map<std::string, Hand*> arms;
    for (const auto& entry : *entries) {
        Hand*& hand = arms[entry.armsModel];
        if (hand == nullptr) {
            hand = &AddArms(entry.armsModel, armsParent);
            hand->anim->SetController(entry.armsController);
        }
        rack.guns.emplace_back(BuildWeapon(entry, rackObject.transform(), *hand, hand->gameObject(), main));
        rack.handAnims.push_back(entry.armsController);
    }
}
} // namespace

engine::GameObject& FirstPersonRig::Build(engine::Transform* parent) {
    engine::World::BuildScope scope;
    auto& root = parent != nullptr ? engine::GameObject::Create("Player", *parent)
                                   : engine::GameObject::Create("Player");
    auto& player = root.AddComponent<Player>();
    auto& health = root.AddComponent<PlayerHealth>();
    health.player = player;
    player.playerHealth = health;
    // What the boss throws is heard landing on the player: a blow, or a steel drum's clang.
    health.sfxHit = AddSound(root, "boss_hit_player.wav");
    health.sfxHitByBarrel = AddSound(root, "boss_barrel_hit_player.wav");

    auto& view = engine::GameObject::Create("View", root.transform());
    player.touchLook = view.AddComponent<TouchLook>();
    auto& lookForward = engine::GameObject::Create("LookForward", root.transform());
    player.lookForward = lookForward.transform();

    engine::Camera* weaponCamera = nullptr;
    engine::Camera& main = AddCameras(view.transform(), weaponCamera);
    player.cameraMain = main;
    health.mainCamera = main;

    AddRack(player, main, weaponCamera->transform());
    player.secondWeaponSelector = root.GetComponentInChildren<SecondWeaponSelector>(true);
    return root;
}

namespace {
const Registration registration(&FirstPersonRig::RegisterPrefabs);
} // namespace

void FirstPersonRig::RegisterPrefabs() {
    engine::World::Get().RegisterPrefab(PrefabPath, []() -> engine::GameObject& { return Build(); });
}

} // namespace content
