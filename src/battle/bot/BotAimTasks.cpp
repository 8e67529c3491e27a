// The bot's eyes and trigger finger: which target to aim at, turning the view to it and firing.
#include "battle/boss/BossZombieAttack.h"
#include "battle/bot/AIBotController.h"
#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "battle/bot/BotTasks.h"
#include "battle/bot/SharedPlayer.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/player/Player.h"
#include "weapons/player/TouchLook.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <unordered_map>

namespace Grimhollow::bot {
namespace {

using SharedTransform = engine::Shared<engine::Ref<engine::Transform>>;

// Compared with the gunId of the gun's spec, so it has to agree with the gun data.
constexpr int MinigunId = 13;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Nearer and more wounded zombies weigh more, 0 to 1.
float Weight(Zombie& zombie, const Player& player) {
    glm::vec3 from = player.lookForward ? player.lookForward->Position() : player.transform().Position();
    float distance = glm::distance(zombie.transform().Position(), from);
    // Falls back to 1 so that an unset distance does not cause a division by 0.
    float reach = BotManager::currentDistance > 0 ? BotManager::currentDistance : 1;
    float health = zombie.zombieHealth ? zombie.zombieHealth->HealthPointScale() : 1;
    // Distance gives up to 0.4 and wounds up to 0.6. At 10 metres with a reach of 40 and half
    // health, that is 0.75 * 0.4 + 0.5 * 0.6 = 0.6. Each part is clamped by itself, so a boss
    // beyond the reach gets 0 for distance instead of a negative value that would eat into its
    // wounds.
    return Clamp01((1 - distance / reach) * 0.4f) + Clamp01((1 - health) * 0.6f);
}

bool IsLive(const engine::Ref<Zombie>& zombie) {
    return zombie && zombie->zombieState == Zombie::ZombieState::Live;
}

bool HoldsMainGun(const Player& player) {
    if (!player.weaponSelector || player.weaponSelector->guns.empty()) {
        return false;
    }
    Gun& gun = player.weaponSelector->CurrentGun();
    return gun.spec && gun.spec->gunType == GunType::Main;
}

/// Fills the shared player from the tree's own object the first time a task needs it.
Player* PlayerOf(SharedPlayer& player, engine::Task& task) {
    if (!player.Get()) {
        player = engine::Ref<Player>(task.gameObject().GetComponent<Player>());
    }
    return player.Get().Get();
}

// Chooses what the bot aims at and writes it to the shared target; an empty target means there is
// nothing to shoot. It keeps its list of zombies between updates, adds newcomers, drops the dead,
// weighs the rest and then lets barrels and boss targets take precedence. It succeeds even without
// a target, so the tree goes on to the next task.
class DetectZombieTarget : public engine::Task {
public:
    SharedPlayer player;
    SharedTransform target;
    // Living zombies that have come into reach. One that moves out of reach again stays until it
    // is no longer live.
    std::vector<engine::Ref<Zombie>> zombiesInView;

    void Fields(engine::TaskFields& fields) override {
        fields.Field("player", player);
        fields.Field("target", target);
    }
    void OnAwake() override { PlayerOf(player, *this); }

    engine::TaskStatus OnUpdate() override {
        Player* self = PlayerOf(player, *this);
        auto* bot = self != nullptr ? self->gameObject().GetComponent<AIBotController>() : nullptr;
        if (bot == nullptr) {
            // Clears the target, so that no earlier one remains to be fired at.
            target = engine::Ref<engine::Transform>();
            return engine::TaskStatus::Success;
        }
        AddZombiesInReach(*self);
        // Must run before the choice: BestCandidate follows each entry without a check, and
        // Overrides takes the front barrel as still worth a shot.
        ForgetTheFallen(*bot);
        target = Overrides(*self, *bot, BestCandidate(*self, *bot));
        return engine::TaskStatus::Success;
    }

private:
    void AddZombiesInReach(const Player& self) {
        auto* spawner = SpawnZombies::Instance();
        if (spawner == nullptr) {
            return;
        }
        for (Zombie* zombie : spawner->activeZombies) {
            engine::Ref<Zombie> ref(zombie);
            if (!IsLive(ref) ||
                std::find(zombiesInView.begin(), zombiesInView.end(), ref) != zombiesInView.end()) {
                continue;
            }
            float distance = glm::distance(zombie->transform().Position(), self.transform().Position());
            // Bosses join at any distance; whether one may be chosen is decided later, in
            // BestCandidate.
            if (distance <= BotManager::currentDistance || zombie->IsBoss()) {
                zombiesInView.push_back(ref);
                // Stored together with the list entry, so every zombie in view has an aim point
                // and the aim does not jump between head and body from frame to frame.
                aimPoints_[zombie] = AimPoint(*zombie);
            }
        }
    }

    /// The head or the body, drawn once for each life.
    engine::Ref<engine::Transform> AimPoint(const Zombie& zombie) {
        BotManager* manager = BotManager::Instance();
        float headRatio = manager != nullptr && manager->botData ? manager->botData->aimZombieHeadRatio : 0;
        // The ratio is on a scale of 100: at 30, draws below 30 choose the head, and at 0 none do.
        bool head = headRatio > float(Tree().random().Range(0, 100));
        // If the drawn part is missing the other one is used, so the result is empty only when the
        // zombie has neither.
        return head && zombie.head ? zombie.head : zombie.body ? zombie.body : zombie.head;
    }

    void ForgetTheFallen(AIBotController& bot) {
        // Goes from the back, so that erasing an entry does not shift those still to be looked at.
        for (int i = int(zombiesInView.size()) - 1; i >= 0; --i) {
            if (!IsLive(zombiesInView[std::size_t(i)])) {
                // The aim point goes first, while the list still holds its key. A zombie object
                // that becomes live again then gets a new draw.
                aimPoints_.erase(zombiesInView[std::size_t(i)].Get());
                zombiesInView.erase(zombiesInView.begin() + i);
            }
        }
        auto& barrels = bot.barrels;
        for (int i = int(barrels.size()) - 1; i >= 0; --i) {
            auto& barrel = barrels[std::size_t(i)];
            // The null test has to come first, since the other two follow the reference.
            if (!barrel || barrel->IsExploded() || !bot.HasNearZombie(*barrel)) {
                barrels.erase(barrels.begin() + i);
            }
        }
    }

    /// The heaviest candidate; a boss only while nothing presses the player. Ties keep the first, but
    /// a best of weight 0 gives way to any later candidate.
    engine::Ref<engine::Transform> BestCandidate(const Player& self, const AIBotController& bot) {
        // Searched afresh on each update, so a barrel that has since left the hole is not aimed
        // at.
        barrelInHole_ = {};
        Zombie* best = nullptr;
        float bestWeight = 0;
        for (auto& zombie : zombiesInView) {
            if (zombie->IsBoss()) {
                // Comes before the skip below, so a boss that may not be a candidate itself can
                // still offer its barrel.
                CollectBarrelInHole(*zombie);
                if (bot.amountZombieArround != 0 || !zombie->isWakeUpBoss) {
                    continue;
                }
            }
            float weight = Weight(*zombie, self);
            if (best == nullptr || weight > bestWeight || bestWeight == 0) {
                best = zombie.Get();
                bestWeight = weight;
            }
        }
        return best != nullptr ? aimPoints_[best] : engine::Ref<engine::Transform>();
    }

    /// The first boss holding an explosive barrel in the hole it dug: a shot there hurts it most.
    void CollectBarrelInHole(const Zombie& boss) {
        auto* attack = boss.bossZombieAttack.Get();
        if (!barrelInHole_ && attack != nullptr && attack->modelExplosionBarrel_InHole &&
            attack->modelExplosionBarrel_InHole->ActiveInHierarchy()) {
            barrelInHole_ = engine::Ref<engine::Transform>(attack->modelExplosionBarrel_InHole->transform());
        }
    }

    /// A barrel among zombies beats any zombie; with the main gun a boss's thrown object, then its open
    /// weak spot, beat the barrel.
    engine::Ref<engine::Transform> Overrides(const Player& self, const AIBotController& bot,
                                             engine::Ref<engine::Transform> aim) {
        // Only the front barrel is considered; if it has no model the zombie target stays, even
        // with other barrels in the list.
        if (!bot.barrels.empty() && bot.barrels.front()->model) {
            aim = engine::Ref<engine::Transform>(bot.barrels.front()->model->transform());
        }
        if (!HoldsMainGun(self)) {
            return aim;
        }
        engine::GameObject* thrown = nullptr;
        // The pointer is followed only when the count is above 0, since otherwise it is still
        // null.
        if (AIBotController::BossObjectsInFlight(&thrown) > 0) {
            aim = engine::Ref<engine::Transform>(thrown->transform());
        }
        if (self.weaknessOfBoss) {
            aim = self.weaknessOfBoss;
        }
        // Assigned last, so it wins over the weak spot, the thrown object and the barrel in the
        // scene.
        if (barrelInHole_) {
            aim = barrelInHole_;
        }
        return aim;
    }

    // Keyed by zombie address and kept in step with zombiesInView: entries are added and erased
    // with it.
    std::unordered_map<const Zombie*, engine::Ref<engine::Transform>> aimPoints_;
    engine::Ref<engine::Transform> barrelInHole_;
};

// Turns the view to the shared target and works the trigger: pressed once the view is on target,
// released otherwise, apart from the minigun, which fires on while it turns and briefly after its
// target is gone. Each update succeeds at once, so a long turn is spread over repeated runs of the
// task, and isFire and timer carry the minigun's state from one run to the next.
class ShootZombieInView : public engine::Task {
public:
    SharedPlayer player;
    SharedTransform target;
    engine::Shared<int> gunSelectedIndex;
    float rotateSpeed = 50; ///< degrees a second before the profile's factor; faster aims sooner
    // The first time scale other than 0 that OnStart sees; 0 means not taken yet. Aim multiplies
    // unscaled time by it, so later slow motion or speed-up does not change the turning speed.
    float timeScale = 0;
    bool isFire = false;
    float timer = 0;
    float delayForM134 = 1; ///< real seconds the minigun keeps firing after its target is gone

    void Fields(engine::TaskFields& fields) override {
        fields.Field("player", player);
        fields.Field("target", target);
        fields.Field("gunSelectedIndex", gunSelectedIndex);
        fields.Field("rotateSpeed", rotateSpeed);
        fields.Field("delayForM134", delayForM134);
    }
    void OnStart() override {
        if (timeScale == 0) {
            timeScale = engine::Time::Scale();
        }
    }

    engine::TaskStatus OnUpdate() override {
        Player* self = PlayerOf(player, *this);
        if (self == nullptr || !self->weaponSelector || self->weaponSelector->guns.empty() ||
            !self->touchLook) {
            return engine::TaskStatus::Success;
        }
        Gun& gun = self->weaponSelector->CurrentGun();
        bool minigun = gun.spec && gun.spec->gunId == MinigunId;
        // Switching to another gun drops the minigun's state, so its firing time does not carry
        // over when it is taken up again.
        if (!minigun) {
            isFire = false;
        } else if (isFire) {
            // Real time since the last update that had a target, because the block below sets it
            // back to 0 whenever there is one.
            timer += engine::Time::UnscaledDelta();
        }
        gunSelectedIndex = self->weaponSelector->selectedIndex;
        // Set even before the view is on target. With the timer at 0, StopFire then returns early,
        // so a trigger already held stays held while the bot swings to the next zombie.
        if (minigun && target.Get()) {
            timer = 0;
            isFire = true;
        }
        // The target is tested first, as Aim needs its position.
        if (target.Get() && Aim(*self, target.Get()->Position())) {
            self->weaponTrigger->OnShootButtonDown();
            return engine::TaskStatus::Success;
        }
        // Also reached while the view is still turning, when other guns let go of the trigger
        // until they are on target.
        StopFire(*self, minigun);
        return engine::TaskStatus::Success;
    }

private:
    /// Turns the view towards `point`; true once it looks straight at it.
    bool Aim(Player& self, glm::vec3 point) {
        engine::Transform& view = self.touchLook->transform();
        glm::vec3 direction = point - view.Position();
        // A point at the eye itself has no direction, and normalizing it would give invalid
        // numbers; it counts as on target.
        if (glm::dot(direction, direction) < 1e-8f) {
            return true;
        }
        glm::quat world = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
        engine::Transform* parent = view.Parent();
        // The view's rotation is set relative to its parent, so the world rotation is first
        // brought into the parent's frame.
        glm::quat wanted = parent != nullptr ? glm::inverse(parent->Rotation()) * world : world;
        glm::quat current = view.LocalRotation();
        float speed = BotManager::Instance() && BotManager::Instance()->botData
                          ? BotManager::Instance()->botData->aimZombieSpeed
                          : 1;
        // With a profile speed of 1, a rotateSpeed of 50, a scale of 1 and a frame of 0.02
        // seconds, the step is 1 degree; a target 10 degrees away is then approached with a slerp
        // factor of 0.1.
        float step = speed * rotateSpeed * timeScale * engine::Time::UnscaledDelta();
        // The absolute value is taken because a quaternion and its negative are the same rotation,
        // which gives the shorter angle. The minimum keeps rounding from pushing the argument of
        // acos above 1.
        float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(current, wanted)))));
        // Snaps to the exact rotation when the rest fits into one step, which also keeps an angle
        // of 0 out of the division below.
        if (angle <= step) {
            view.SetLocalRotation(wanted);
            return true;
        }
        view.SetLocalRotation(glm::slerp(current, wanted, step / angle));
        return false;
    }

    /// The minigun keeps spinning for a moment after its target is gone; every other gun stops at once.
    void StopFire(Player& self, bool minigun) {
        // With the default delay of 1, the trigger is held until a full second has gone by without
        // a target.
        if (minigun && isFire && timer < delayForM134) {
            return;
        }
        isFire = false;
        // Sent on each update without a shot, not only on the one where firing stops.
        self.weaponTrigger->OnShootButtonUp();
    }
};

} // namespace

// Both classes sit in an unnamed namespace, so this function is how the rest of the program gets
// at them, by the names given here.
void RegisterAimTasks() {
    engine::TaskRegistry::Register<DetectZombieTarget>("DetectZombieTarget");
    engine::TaskRegistry::Register<ShootZombieInView>("ShootZombieInView");
}

} // namespace Grimhollow::bot
