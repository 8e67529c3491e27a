/*
 * Assembles one weapon of the rack from its entry: an object with the spec, the upgrader, the gun,
 * its sounds and its shooting mechanism, tied to the bones and meshes of the arms model.
 * BuildWeapon makes the gun first, because the mechanism and the gun hold each other and the
 * muzzle is hung on the mechanism. The entry's mechanism name then picks the branch that sets up
 * shooting or swinging. Reload and accuracy settings come last, as they apply to whichever
 * mechanism was made.
 */
#include "content/weapons/WeaponPrefabs.h"

#include "content/weapons/ArsenalPrefabs.h"
#include "content/weapons/FirstPersonRig.h"
#include "content/weapons/ShotEffects.h"
#include "content/weapons/WeaponPictures.h"
#include "data/weapons/GunSpec.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SoundData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/guns/HandEventHandle.h"
#include "weapons/guns/MinigunSpinSound.h"
#include "weapons/hits/MeleeMechanism.h"
#include "weapons/hits/ShootFromCamera.h"
#include "weapons/hits/ShootMinigunFromCamera.h"

#include <algorithm>

namespace content {

namespace {
using namespace Grimhollow;

/// The minigun's shot sounds that may ring at once: its sound lasts about as long as seven shots.
constexpr int MinigunSoundSources = 7;

/// The first object named `name` under `root`, depth first: a model's bones come before its meshes.
engine::Transform* FindNode(engine::GameObject& root, const std::string& name) {
    for (auto* node : root.GetComponentsInChildren<engine::Transform>(true)) {
        if (node->gameObject().name == name) {
            return node;
        }
    }
    return nullptr;
}

// Without the bone the muzzle hangs on the gun's own object, so `firePos`, the flash and the
// tracer are still set. The offset then counts from the gun instead of the bone.
void AddMuzzle(ShootFromCamera& gun, const WeaponEntry& entry, engine::GameObject& arms) {
    engine::Transform* bone = FindNode(arms, entry.muzzle);
    if (bone == nullptr) {
        engine::Log::Error("{}: no bone {} for the muzzle", entry.name, entry.muzzle);
    }
    auto& muzzle = engine::GameObject::Create("Muzzle", bone != nullptr ? *bone : gun.transform());
    muzzle.transform().SetLocalPosition(entry.muzzleOffset);
    gun.firePos = muzzle.transform();

    gun.muzzleEffect = ShotEffects::AddFlash(muzzle.transform());
    gun.trailEffect = ShotEffects::AddTracer(muzzle.transform());
    ShotEffects::Add(gun, entry, muzzle.transform());
}

// Ties the gun and its mechanism together in both directions. It returns the concrete type, so
// that each branch of BuildWeapon can go on to set fields the base class lacks.
template <class Mechanism>
Mechanism& AddMechanism(engine::GameObject& object, Gun& gun, engine::Camera& aimingCamera) {
    auto& mechanism = object.AddComponent<Mechanism>();
    mechanism.gun = gun;
    mechanism.aimingCamera = aimingCamera;
    gun.shooting = mechanism;
    return mechanism;
}
} // namespace

Gun& BuildWeapon(const WeaponEntry& entry, engine::Transform& rack, Hand& hand, engine::GameObject& arms,
                 engine::Camera& aimingCamera) {
    auto& object = engine::GameObject::Create(entry.name, rack);
    auto& spec = object.AddComponent<GunSpec>();
    spec.gunId = entry.gunId;
    spec.gunName = entry.name;
    spec.gunAvatar = WeaponPictureFile(entry);
    object.AddComponent<GunUpgrader>().GunId = entry.gunId;
    // The mechanism's name also decides the gun's class, which is why the idle sound below is set
    // only after a cast.
    auto& gun = ArsenalPrefabs::AddGun(entry.mechanism, object);
    gun.spec = spec;
    gun.hand = hand;
    gun._weaponType = WeaponType(entry.weaponType);
    gun._reloadType = ReloadType(entry.reloadType);
    gun.sfxShoot = AddSound(object, entry.shotSound);
    gun.sfxHandUpInGame = AddSound(object, entry.raiseSound);
    // One source serves both places, so a change to its settings is heard in battle and in the
    // lobby alike.
    gun.sfxHandUpLobby = gun.sfxHandUpInGame;
    gun.sfxOutOfAmmo = AddSound(object, entry.emptySound);
    gun.sfxHit = AddSound(object, entry.hitSound);
    if (auto* idling = dynamic_cast<IdlingGun*>(&gun)) {
        idling->sfxIdle = AddSound(object, entry.idleSound);
        // An entry without an idle sound gives an empty reference, which must not be asked to
        // loop.
        if (idling->sfxIdle) {
            idling->sfxIdle->SetLoop(true);
        }
    }
    for (auto* renderer : arms.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto& names = entry.renderers;
        // Matches the names of the mesh objects, exactly and with case. Arms and hands that the
        // entry does not list stay out of the gun's renderers.
        if (std::find(names.begin(), names.end(), renderer->gameObject().name) != names.end()) {
            gun.renderers.emplace_back(renderer);
        }
    }
    ShootingMechanism* mechanism = nullptr;
    if (entry.mechanism == "hitscan") {
        auto& hitscan = AddMechanism<ShootFromCamera>(object, gun, aimingCamera);
        AddMuzzle(hitscan, entry, arms);
        mechanism = &hitscan;
    } else if (entry.mechanism == "minigun") {
        auto& minigun = AddMechanism<ShootMinigunFromCamera>(object, gun, aimingCamera);
        AddMuzzle(minigun, entry, arms);
        for (int i = 0; i < MinigunSoundSources; ++i) {
            // Each turn adds a source of its own, on top of `sfxShoot`, so shots that overlap do
            // not have to share one.
            minigun.fireSoundSources.push_back(AddSound(object, entry.shotSound));
        }
        auto& spin = arms.AddComponent<MinigunSpinSound>();
        spin.spinUp = AddSound(arms, "minigun_spin_up.wav");
        spin.spinDown = AddSound(arms, "minigun_spin_down.wav");
        mechanism = &minigun;
    } else if (auto* arsenal = ArsenalPrefabs::AddMechanism(entry, object, gun, arms, aimingCamera)) {
        mechanism = arsenal;
    } else {
        auto& melee = AddMechanism<MeleeMechanism>(object, gun, aimingCamera);
        melee.attackRange = entry.attackRange;
        melee._allowFireByEvent = entry.hitByEvent;
        melee._allowMultipleHitAnim = entry.comboSwings;
        // Zero seconds means that no clip length was given, so the swing is not scaled. An entry
        // with 0.8 turns scaling on and hands over 0.8 as the clip's length.
        melee._allowScaleAnimTime = entry.swingSeconds > 0;
        melee._animationTime = entry.swingSeconds;
        // The handle sits on the arms, not on the weapon's object, and is added only for weapons
        // whose hits or combos need it.
        if (entry.hitByEvent || entry.comboSwings) {
            arms.AddComponent<HandEventHandle>()._crowbarMelee = melee;
        }
        mechanism = &melee;
    }
    // Every branch above has set `mechanism`, the last one unconditionally, so it is never null
    // here.
    mechanism->isAnimReloadDoneByEvent = entry.reloadByEvent;
    auto& accuracy = object.AddComponent<AccuracyModifier>();
    accuracy.gunSpec = spec;
    mechanism->accuracy = accuracy;
    return gun;
}

// Every call with a name adds a new source to `object`, even for a sound it already has. Callers
// can pass optional names straight from the entry and test the result only if they use it at once.
engine::Ref<engine::AudioSource> AddSound(engine::GameObject& object, const std::string& resource) {
    if (resource.empty()) {
        return {};
    }
    auto clip =
        engine::Resources::Cached<engine::AudioClip>(resource, "clip", [&](const std::filesystem::path&) {
            return std::make_shared<engine::AudioClip>(engine::Resources::Load<engine::SoundData>(resource),
                                                       resource);
        });
    auto& source = object.AddComponent<engine::AudioSource>();
    // The source is given a plain pointer and the local owner ends with this function, so the clip
    // relies on the resource cache to stay alive.
    source.clip = clip.get();
    return source;
}

} // namespace content
