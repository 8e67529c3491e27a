#include "FirstsScenario.h"

#include "BattleBench.h"
#include "DrawnFrames.h"
#include "FrameMeter.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "data/weapons/GunSpec.h"
#include "engine/scene/World.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace bench {
namespace {

constexpr int Fps = 60;
constexpr double RaiseSeconds = 1.0; ///< long enough for the slowest arms to come up
constexpr double FireSeconds = 0.3;  ///< the trigger held: one round of any weapon, a spray of the others
constexpr double AfterSeconds = 0.8; ///< blasts, bursts and tracers play out
constexpr int GunIdShownAsNew = 5;
constexpr int WeaponKinds = 17; ///< weapons in the rack
constexpr int MostCrowdFrames = 60 * Fps;

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double Tenths(double value) {
    return std::round(value * 10) / 10;
}

/// Each event's frames, from its start until the next one starts (or End), in the meter's record: the
/// worst in wall time and in the game thread's processor time, against the medians of a quiet run.
class Firsts {
public:
    Firsts(BattleBench& battle, FrameMeter& meter) : battle_(battle), meter_(meter) {}

    void Begin(const std::string& name) {
        End();
        open_ = name;
        from_ = meter_.Milliseconds().size();
    }
    void End() {
        if (!open_.empty()) {
            worstMs_[open_] = Tenths(Worst(meter_.Milliseconds()));
            worstCpuMs_[open_] = Tenths(Worst(meter_.ThreadCpuMilliseconds()));
        }
        open_.clear();
    }
    void Step(double seconds) {
        for (int frames = int(std::lround(seconds * Fps)); frames > 0; --frames) {
            battle_.StepFrame();
        }
    }
    /// Steps frames in which nothing new happens: the battle's own cost.
    void Quiet(double seconds) {
        End();
        quietFrom_ = meter_.Milliseconds().size();
        Step(seconds);
        quietUntil_ = meter_.Milliseconds().size();
    }
    nlohmann::json Figures() const {
        return {{"medianMs", Tenths(QuietMedian(meter_.Milliseconds()))},
                {"medianCpuMs", Tenths(QuietMedian(meter_.ThreadCpuMilliseconds()))},
                {"worstMs", worstMs_},
                {"worstCpuMs", worstCpuMs_}};
    }

private:
    double Worst(const std::vector<double>& frames) const {
        return frames.size() > from_ ? *std::max_element(frames.begin() + std::ptrdiff_t(from_), frames.end())
                                     : 0;
    }
    double QuietMedian(const std::vector<double>& frames) const {
        return Median(
            {frames.begin() + std::ptrdiff_t(quietFrom_), frames.begin() + std::ptrdiff_t(quietUntil_)});
    }

    BattleBench& battle_;
    FrameMeter& meter_;
    std::string open_;
    std::size_t from_ = 0, quietFrom_ = 0, quietUntil_ = 0;
    nlohmann::json worstMs_ = nlohmann::json::object(), worstCpuMs_ = nlohmann::json::object();
};

/// The save's list of weapons with every one owned, so that each can be raised and fired.
std::string EveryWeaponOwned() {
    nlohmann::json list = nlohmann::json::array();
    for (int id = 1; id <= WeaponKinds; ++id) {
        list.push_back({{"id", id}, {"level", 1}});
    }
    return nlohmann::json{{"weaponDatas", list}}.dump();
}

/// Plenty of rounds in every weapon, so that none runs dry and hands the main one back.
void LoadEveryWeapon(Grimhollow::WeaponSelector& rack) {
    for (auto& gun : rack.guns) {
        gun->SetRemainingAmmo(1000);
        gun->RefillBullets(true);
    }
}

/// Pulls the trigger of the weapon in hand twice: the first round and one after it, which shows what
/// the weapon costs on its own.
void FireTwice(Firsts& firsts, Grimhollow::WeaponSelector& rack, const std::string& name) {
    for (const char* round : {"", " again"}) {
        firsts.Begin("shot " + name + round);
        rack.CurrentShooting().RequestFiring();
        firsts.Step(FireSeconds);
        rack.CurrentShooting().CancelFiringRequest();
        firsts.Step(AfterSeconds);
    }
    firsts.End();
}

bool BlowUpBarrels(Firsts& firsts) {
    auto barrels = engine::World::Get().FindObjectsOfType<Grimhollow::ExplosiveBarrel>();
    if (barrels.size() < 2) {
        return false;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        firsts.Begin(i == 0 ? "barrel" : "barrel again");
        barrels[i]->Explode();
        firsts.Step(AfterSeconds * 1.5);
    }
    firsts.End();
    return true;
}

bool PauseTwice(Firsts& firsts, BattleBench& battle, std::string& error) {
    for (const char* round : {"pause", "pause again"}) {
        firsts.Begin(round);
        if (!battle.Play("tap Hud.Pause", error) ||
            !battle.Play("until widget Pause.Resume within 3", error)) {
            return false;
        }
        firsts.Step(AfterSeconds);
        firsts.End();
        if (!battle.Play("tap Pause.Resume", error)) {
            return false;
        }
        firsts.Step(AfterSeconds);
    }
    return true;
}

/// The player falls: the revive offer, declined, then the result.
bool Fall(Firsts& firsts, BattleBench& battle, std::string& error) {
    auto* player = Grimhollow::Player::Instance();
    firsts.Begin("revive");
    player->playerHealth->_isInvincible = false;
    player->playerHealth->Die();
    if (!battle.Play("until widget Revive.No within 10", error)) {
        return false;
    }
    firsts.Step(AfterSeconds);
    firsts.Begin("result");
    if (!battle.Play("tap Revive.No", error) || !battle.Play("until widget Result.Retry within 10", error)) {
        return false;
    }
    firsts.Step(AfterSeconds);
    firsts.Begin("new weapon");
    Grimhollow::BattleUiManager::Instance()->ShowUnlockWeapon(GunIdShownAsNew);
    firsts.Step(AfterSeconds);
    firsts.End();
    return true;
}

/// Each of the lobby's other screens opened for the first time, then closed back to the lobby, which
/// settles unmeasured before the next.
bool VisitLobbyScreens(Firsts& firsts, BattleBench& battle, std::string& error) {
    struct Visit {
        const char* name;
        const char* open;
        const char* screen;
        std::vector<const char*> closes; ///< tapped in turn: an offer the screen opens with, then the screen
    };
    const Visit Visits[] = {
        {"store", "Lobby.Store", "Store", {"Store.Close"}},
        {"pass", "Lobby.Pass", "BattlePass", {"BP.CloseOffer", "BP.Close"}},
        {"settings", "Lobby.Settings", "Settings", {"Settings.Close"}},
        {"energy", "Energy.Add", "Energy", {"Energy.Close"}},
    };
    for (const Visit& visit : Visits) {
        firsts.Begin(visit.name);
        if (!battle.Play(std::string("tap ") + visit.open, error) ||
            !battle.Play(std::string("until screen ") + visit.screen + " within 5", error)) {
            return false;
        }
        firsts.Step(AfterSeconds);
        firsts.End();
        for (const char* close : visit.closes) {
            if (!battle.Play(std::string("tap ") + close, error)) {
                return false;
            }
        }
        if (!battle.Play("until screen StartMenu within 5", error)) {
            return false;
        }
        firsts.Step(AfterSeconds);
    }
    return true;
}

} // namespace

bool RunFirsts(const Options& options, std::string& line, std::string& error) {
    // A player's first launch has no compiled shaders on disk yet; without this, every run after the
    // first would find the driver's machine code cached and hide what the first one costs.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    DrawnFrames drawn;
    if (!drawn.Open(error)) {
        return false;
    }
    // The pass opens on the bench's day, so that its screen is visited with the others.
    BattleBench battle(options, {{"WeaponList", EveryWeaponOwned()}, {"DayToUnlockBattlePass", "2"}});
    FrameMeter meter([&] { drawn.Draw(); });
    if (!battle.Open(error)) {
        return false;
    }
    meter.StartRecording();
    Firsts firsts(battle, meter);
    auto lobby = [&](const std::string& next, std::string& lineError) {
        if (next == "tap Lobby.Play") {
            if (!VisitLobbyScreens(firsts, battle, lineError)) {
                return false;
            }
            firsts.Begin("shop");
        } else if (next == "tap Shop.Play") {
            firsts.Begin("battle start");
        } else if (next.rfind("until screen Battle", 0) != 0) {
            firsts.End();
        }
        return true;
    };
    if (!battle.EnterBattle(error, lobby)) {
        return false;
    }
    firsts.Step(AfterSeconds);
    firsts.End();
    // The crowd in, as the draw scenario measures it, before anything is done for the first time.
    for (int frames = 0; battle.LiveZombies() < options.zombies; ++frames) {
        if (frames > MostCrowdFrames) {
            error = "the crowd did not come in";
            return false;
        }
        battle.StepFrame();
    }
    auto* player = Grimhollow::Player::Instance();
    Grimhollow::WeaponSelector& rack = *player->weaponSelector;
    LoadEveryWeapon(rack);
    firsts.Quiet(2 * AfterSeconds);
    FireTwice(firsts, rack, rack.CurrentGun().spec->gunName);
    if (!BlowUpBarrels(firsts)) {
        error = "the battle has fewer than two barrels";
        return false;
    }
    for (std::size_t k = 1; k < rack.guns.size(); ++k) {
        std::string name = rack.guns[k]->spec->gunName;
        firsts.Begin("raise " + name);
        rack.SelectWeapon(int(k));
        firsts.Step(RaiseSeconds);
        firsts.End();
        FireTwice(firsts, rack, name);
    }
    if (!PauseTwice(firsts, battle, error) || !Fall(firsts, battle, error)) {
        return false;
    }
    line = firsts.Figures().dump();
    return true;
}

} // namespace bench
