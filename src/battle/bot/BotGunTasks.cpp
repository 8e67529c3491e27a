// The bot's hands between shots: switching guns, reloading when the coast is clear and healing.
#include "battle/bot/AIBotController.h"
#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "battle/bot/BotTasks.h"
#include "battle/bot/SharedPlayer.h"
#include "data/UserData.h"
#include "data/weapons/GunList.h"
#include "data/weapons/GunSpec.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Toggle.h"
#include "ui/hud/HudWidgets.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/GunToggle.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <charconv>
#include <string>
#include <string_view>

namespace Grimhollow::bot {
namespace {

/// The shared state every hand task reads: the player with a rack and the bot's profile.
struct Hands {
    Player* player = nullptr;
    AIBotController* bot = nullptr;
    const BotData* profile = nullptr;
    // Tasks test this before touching any member; a player without an AIBotController also counts
    // as out of reach.
    explicit operator bool() const { return player != nullptr && bot != nullptr && profile != nullptr; }
};

// Finds the player on the task's own object the first time and keeps it in `shared`, so later
// calls skip the component search. The result is empty unless the player, a rack with at least one
// gun, the manager and its profile all exist.
Hands Reach(SharedPlayer& shared, engine::Task& task) {
    if (!shared.Get()) {
        shared = engine::Ref<Player>(task.gameObject().GetComponent<Player>());
    }
    Hands hands;
    hands.player = shared.Get().Get();
    BotManager* manager = BotManager::Instance();
    if (hands.player == nullptr || !hands.player->weaponSelector ||
        hands.player->weaponSelector->guns.empty() || manager == nullptr || !manager->botData) {
        return {};
    }
    hands.bot = hands.player->gameObject().GetComponent<AIBotController>();
    // Borrowed from the manager's shared pointer. Hands is built anew for each use and must not be
    // stored, because setting another profile can free this one.
    hands.profile = manager->botData.get();
    return hands;
}

/// The profile's order of slots without those whose gun is still locked: nobody can pick up a gun
/// not yet bought, so the next slot in the order is taken rather than none.
std::string OwnedPriority(const Hands& hands) {
    const auto& guns = hands.player->weaponSelector->guns;
    std::string owned;
    std::string_view order = hands.profile->switchGunPriority;
    while (!order.empty()) {
        std::size_t end = order.find(';');
        std::string_view piece = order.substr(0, end);
        int slot = 0;
        // from_chars works on the unterminated view and leaves slot at 0 when the piece is not a
        // number, so 0 is then the slot looked up.
        std::from_chars(piece.data(), piece.data() + piece.size(), slot);
        GunToggle* toggle = hands.player->gunList->GetGunToggleByIndex(slot);
        int index = toggle == nullptr ? -1 : toggle->gunIndex;
        // The index is checked against the rack before the gun's level is read. With the order
        // "4;3;2;1" and slots 4 and 2 at level 0, the result is "3;1".
        if (index >= 0 && index < int(guns.size()) && guns[std::size_t(index)]->spec->gunLevel > 0) {
            owned += (owned.empty() ? "" : ";") + std::string(piece);
        }
        // The last piece needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would not end.
        order = end == std::string_view::npos ? std::string_view{} : order.substr(end + 1);
    }
    return owned;
}

/// The preferred owned gun that can fire, else the main gun.
int PreferredGun(const Hands& hands) {
    GunList& list = *hands.player->gunList;
    int index = list.GunDefaultIndex();
    if (!list.CheckWhichGunToSwitch(OwnedPriority(hands), index)) {
        return list.GunDefaultIndex();
    }
    const auto& guns = hands.player->weaponSelector->guns;
    // The chosen index is checked once more, for range and for a gun that can fire. The main gun
    // used as the fallback gets no such check, so callers may receive a gun without ammunition.
    bool usable = index >= 0 && index < int(guns.size()) && guns[std::size_t(index)]->Usable();
    return usable ? index : list.GunDefaultIndex();
}

// Carries out a switch by turning the rack index in gunSelectedIndex into a press of that gun's
// toggle. The work sits in OnStart, so it is done once per start of the task and not on every
// update.
class SwitchGun : public engine::Task {
public:
    SharedPlayer player;
    engine::Shared<int> gunSelectedIndex;

    void Fields(engine::TaskFields& fields) override {
        fields.Field("player", player);
        fields.Field("gunSelectedIndex", gunSelectedIndex);
    }
    void OnStart() override {
        Hands hands = Reach(player, *this);
        int index = gunSelectedIndex;
        if (!hands || index == hands.player->weaponSelector->selectedIndex) {
            return;
        }
        // The slot's toggle selects the gun and counts the switch for the log.
        GunToggle* slot = hands.player->gunList->CheckGunToggleById(index);
        // The toggle must confirm the index itself, so a lookup that comes back with another gun's
        // toggle presses nothing.
        if (slot != nullptr && slot->gunToggle && slot->gunIndex == index) {
            slot->gunToggle->SetIsOn(true);
        }
    }
};

// Uses a quiet moment to return to the main gun and then reload. Failure has two meanings here,
// too many zombies near or a return to the main gun requested, and only the second sets
// isDefaultSwitchGun. This task does not clear that flag.
class CheckAmountZombieAround : public engine::Task {
public:
    SharedPlayer player;
    engine::Shared<int> gunSelectedIndex;
    engine::Shared<bool> isDefaultSwitchGun;

    void Fields(engine::TaskFields& fields) override {
        fields.Field("player", player);
        fields.Field("gunSelectedIndex", gunSelectedIndex);
        fields.Field("isDefaultSwitchGun", isDefaultSwitchGun);
    }
    engine::TaskStatus OnUpdate() override {
        Hands hands = Reach(player, *this);
        // A reload under way ends the check here, so the reload button is not clicked again while
        // it lasts.
        if (!hands || BattleUiManager::CurrentScreen != "Battle" ||
            hands.player->weaponSelector->CurrentShooting().IsReloading()) {
            return engine::TaskStatus::Success;
        }
        // Reaching the limit is enough: with the default of 2, two zombies count as pressed and
        // one does not.
        if (hands.bot->amountZombieArround >= hands.profile->amountZombieArround) {
            return engine::TaskStatus::Failure;
        }
        int main = hands.player->gunList->GunDefaultIndex();
        // The switch comes before the reload. If the main gun is 1 and 3 is selected, this update
        // stores 1 and fails; a later one finds the two equal and goes on to the reload. A
        // selected index of 0 is left as it is.
        if (gunSelectedIndex != 0 && gunSelectedIndex != main) {
            gunSelectedIndex = main;
            isDefaultSwitchGun = true;
            return engine::TaskStatus::Failure;
        }
        // Stricter than the test above: a single zombie in this second count puts the reload off.
        if (hands.bot->amountZombieToReload == 0) {
            hands.player->weaponTrigger->OnReloadButtonClick();
        }
        return engine::TaskStatus::Success;
    }
};

/// The two checks that may ask for another gun: both bind the same fields and ask the same way.
class SwitchRequest : public engine::Task {
public:
    SharedPlayer player;
    engine::Shared<int> gunSelectedIndex;
    engine::Shared<bool> isSwitchGun;

    void Fields(engine::TaskFields& fields) override {
        fields.Field("player", player);
        fields.Field("gunSelectedIndex", gunSelectedIndex);
        fields.Field("isSwitchGun", isSwitchGun);
    }

protected:
    /// Failure tells the tree to run the switch that follows.
    engine::TaskStatus Request(int index) {
        // The index goes into a shared field, so a SwitchGun bound to the same variable picks it
        // up.
        gunSelectedIndex = index;
        isSwitchGun = true;
        return engine::TaskStatus::Failure;
    }
};

// Asks for the preferred gun as soon as the one in hand cannot fire, and repeats the request on
// each update until the gun in hand is usable again.
class CheckOutOfBulletToSwitchGun : public SwitchRequest {
public:
    engine::TaskStatus OnUpdate() override {
        Hands hands = Reach(player, *this);
        if (!hands || hands.player->weaponSelector->CurrentGun().Usable()) {
            return engine::TaskStatus::Success;
        }
        return Request(PreferredGun(hands));
    }
};

// Moves to the preferred gun by chance, whether or not the current one can still fire.
class CheckRandomToSwitchGun : public SwitchRequest {
public:
    static constexpr float Period = 1.5f; ///< game seconds between two draws

    float timer = 0;

    engine::TaskStatus OnUpdate() override {
        // Time is added before the reach test, so waiting for the player or profile counts too and
        // the first draw may come as soon as both are there.
        timer += engine::Time::Delta();
        Hands hands = Reach(player, *this);
        if (!hands || timer <= Period) {
            return engine::TaskStatus::Success;
        }
        // Reset before the draw, so a lost draw also waits a full period.
        timer = 0;
        int candidate = PreferredGun(hands);
        int draw = Tree().random().Range(0, 100);
        // With a ratio of 20, a draw of 19 switches and a draw of 20 does not; a ratio of 0 never
        // switches. No request is made for a gun that is already selected.
        if (candidate == gunSelectedIndex || hands.profile->switchGunRatio <= float(draw)) {
            return engine::TaskStatus::Success;
        }
        return Request(candidate);
    }
};

// Spends a first aid when health is critical, or when the bot is pressed and health has fallen to
// the profile's healRatio. It returns Success on every path, so healing never changes the tree's
// course.
class AutoHeal : public engine::Task {
public:
    /// Health fraction at which the bot heals whatever presses it.
    static constexpr float Critical = 0.2f;

    SharedPlayer player;

    void Fields(engine::TaskFields& fields) override { fields.Field("player", player); }
    engine::TaskStatus OnUpdate() override {
        Hands hands = Reach(player, *this);
        if (!hands || !hands.profile->autoHeal || UserData::FirstAid().Value() <= 0 ||
            !hands.player->playerHealth || !hands.player->canvasHud) {
            return engine::TaskStatus::Success;
        }
        float health = hands.player->playerHealth->HealthPointScale();
        bool pressed = hands.bot->amountZombieArround >= hands.profile->amountZombieArround;
        // Health is a fraction and healRatio a percentage, hence the division. With healRatio 40,
        // health of 0.35 heals only a pressed bot, while 0.15 heals in either case.
        if (health > Critical && !(pressed && health <= hands.profile->healRatio / 100)) {
            return engine::TaskStatus::Success;
        }
        auto* aid = hands.player->canvasHud->GetComponentInChildren<UIBtnFirstAid>(true);
        // Read before the button is used, so that the count afterwards shows whether a kit was
        // spent.
        int kits = UserData::FirstAid().Value();
        if (aid != nullptr) {
            aid->ConsumeFirstAid();
        }
        // The button waits between uses; only a kit really used counts in the log.
        if (UserData::FirstAid().Value() < kits) {
            ++BotManager::amountHealUse;
        }
        return engine::TaskStatus::Success;
    }
};

} // namespace

// Tasks are registered under these strings, so a renamed class should keep its string as long as a
// tree refers to it.
void RegisterGunTasks() {
    engine::TaskRegistry::Register<SwitchGun>("SwitchGun");
    engine::TaskRegistry::Register<CheckAmountZombieAround>("CheckAmountZombieAround");
    engine::TaskRegistry::Register<CheckOutOfBulletToSwitchGun>("CheckOutOfBulletToSwitchGun");
    engine::TaskRegistry::Register<CheckRandomToSwitchGun>("CheckRandomToSwitchGun");
    engine::TaskRegistry::Register<AutoHeal>("AutoHeal");
}

} // namespace Grimhollow::bot
