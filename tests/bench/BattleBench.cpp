#include "BattleBench.h"

#include "FrameMeter.h"

#include "BattleReading.h"
#include "Fighter.h"
#include "Journey.h"
#include "ScriptLine.h"
#include "WorldProbe.h"

#include "app/lib/GameHost.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "data/profile/Language.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int Fps = 60;
/// Hit points of a crowded zombie: no weapon of day 3 gets through them within a run, and a hundred times
/// them (the health share in percent) still fits an int.
constexpr int CrowdHp = 1000000;
/// Frames between the crowd being complete and the first measured one, so that the last zombies in
/// have left their entrance.
constexpr int SettleFrames = 60;
/// Seconds between two zombies entering: zombies that enter on top of each other lock in the crowd and
/// never walk.
constexpr float EntrySeconds = 0.4f;

// A returning player's way into a battle: the lobby (its popups closed), the weapon shop, the fight.
constexpr const char* WayIntoBattle[] = {
    "until widget Lobby.Play within 10", "wait 1", "dismiss",       "tap Lobby.Play",
    "until widget Shop.Play within 5",   "wait 1", "tap Shop.Play", "until screen Battle within 10",
};

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

} // namespace

BattleBench::BattleBench(const Options& options, std::vector<std::pair<std::string, std::string>> entries)
    : options_(options), entries_(std::move(entries)), host_(std::make_unique<grimhollow::GameHost>()) {}

BattleBench::~BattleBench() {
    journey_.reset();
    host_->Quit();
    if (!data_.empty()) {
        std::filesystem::remove_all(data_);
    }
}

bool BattleBench::Open(std::string& error) {
    engine::Log::SetEchoToStderr(false);
    auto start = engine::DateTime::ParseIso8601("2026-03-05T14:00:00");
    auto clock = std::make_unique<engine::ManualClock>(start->ToTicks());
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
    engine::Random::Shared().Seed(options_.seed);
    Language::DeviceLocale() = "en_US"; // the simulated device's, not the host's
    data_ =
        (std::filesystem::temp_directory_path() / ("grimhollow-bench-" + std::to_string(getpid()))).string();
    grimhollow::LaunchOptions launch;
    launch.dataDir = data_;
    // Day 3: both lessons are behind the player, so the battle starts at once.
    entries_.insert(entries_.begin(), {"CurrentWave", "2"});
    if (auto failure = host_->Open(launch, {}, entries_)) {
        error = *failure;
        return false;
    }
    host_->Boot();
    runner::WorldProbe::screenName = [] { return Grimhollow::BattleUiManager::CurrentScreen; };
    journey_ = std::make_unique<runner::Journey>(*host_, *clock_, Fps, options_.seed, out_);
    return true;
}

bool BattleBench::Play(const std::string& text, std::string& error) {
    auto line = runner::ParseScriptLine(text, 1, error);
    if (!line || !journey_->Run(*line, error)) {
        error = text + ": " + error + " (screen " + journey_->Screen() + ")";
        return false;
    }
    return true;
}

void BattleBench::StepFrame() {
    journey_->StepFrame();
}

bool BattleBench::EnterBattle(std::string& error, const LineHook& beforeLine) {
    for (const char* line : WayIntoBattle) {
        if (beforeLine && !beforeLine(line, error)) {
            return false;
        }
        if (!Play(line, error)) {
            return false;
        }
    }
    return Crowd(error);
}

bool BattleBench::Crowd(std::string& error) {
    auto* spawner = Grimhollow::SpawnZombies::Instance();
    if (spawner == nullptr || spawner->SpawnArray.empty()) {
        error = "the battle has no spawner with a spawn list";
        return false;
    }
    std::vector<int> kinds; // 1-based, as the spawn list counts them
    std::size_t room = 0;
    for (std::size_t kind = 0; kind < spawner->caches.size(); ++kind) {
        if (!spawner->caches[kind].cacheZombie.empty()) {
            kinds.push_back(int(kind) + 1);
            room += spawner->caches[kind].cacheZombie.size();
        }
    }
    if (room < std::size_t(options_.zombies)) {
        error = fmt::format("the pools hold {} zombies, fewer than {}", room, options_.zombies);
        return false;
    }
    // Slots keep their places and entrances; kinds take turns, so that no pool is asked for more than it
    // holds. Twice the crowd leaves room for any zombie that still dies (one of the day's own).
    std::vector<Grimhollow::SpawnData> slots;
    for (std::size_t i = 0; i < std::size_t(options_.zombies) * 2; ++i) {
        Grimhollow::SpawnData slot = spawner->SpawnArray[i % spawner->SpawnArray.size()];
        slot.ZombieType = kinds[i % kinds.size()];
        slot.Hp = CrowdHp;
        slot.Attack = 0;
        slot.isInHole = false;
        slots.push_back(slot);
    }
    spawner->SpawnArray = std::move(slots);
    spawner->zombieSpawned = 0;
    spawner->totalZombiesInScene = options_.zombies;
    // The wave's formation curve spreads the list's entries over its duration.
    spawner->waveDuration = EntrySeconds * float(spawner->SpawnArray.size());
    spawner->waveTime = 0;
    spawner->ZombiesInWave.SetValue(int(spawner->SpawnArray.size()));
    // The shield's invincibility: a crowd that cannot hurt still has barrels to blow up beside the player.
    auto* player = Grimhollow::Player::Instance();
    if (player == nullptr || !player->playerHealth) {
        error = "the battle has no player";
        return false;
    }
    player->playerHealth->_isInvincible = true;
    return true;
}

int BattleBench::LiveZombies() const {
    int live = 0;
    if (auto* spawner = Grimhollow::SpawnZombies::Instance()) {
        for (const Grimhollow::Zombie* zombie : spawner->activeZombies) {
            live += zombie->zombieState == Grimhollow::Zombie::ZombieState::Live ? 1 : 0;
        }
    }
    return live;
}

bool BattleBench::Fight(FrameMeter& meter, std::string& error) {
    int settle = -1; // frames before recording, counted once the crowd is complete
    int recorded = 0;
    bool done = false;
    auto step = [&] {
        if (done) {
            return; // the fighter plays out its time without frames
        }
        journey_->StepFrame();
        if (settle < 0 && LiveZombies() >= options_.zombies) {
            settle = SettleFrames;
        } else if (settle > 0 && --settle == 0) {
            meter.StartRecording();
        } else if (settle == 0 && ++recorded >= options_.frames) {
            done = true;
        }
        if (settle == 0) {
            CountShot();
        }
    };
    meter.WatchHitches();
    runner::Fighter fighter(step, 1.0 / Fps);
    double mostCrowdSeconds = EntrySeconds * 4.0 * options_.zombies; // whatever the formation
    double seconds = mostCrowdSeconds + double(SettleFrames + options_.frames) / Fps;
    if (!fighter.Run(seconds, error)) {
        return false;
    }
    if (!done) {
        error = settle < 0 ? fmt::format("the crowd of {} did not come in {} s (screen {})", options_.zombies,
                                         mostCrowdSeconds, journey_->Screen())
                           : "the battle ended before the run did (screen " + journey_->Screen() + ")";
        return false;
    }
    return true;
}

void BattleBench::CountShot() {
    std::optional<int> loaded = runner::BattleReading::Read(journey_->Screen()).loaded;
    if (loaded && lastLoaded_ && *loaded < *lastLoaded_) {
        ++shots_;
    }
    lastLoaded_ = loaded;
}

std::string BattleBench::StateHash() const {
    auto state = runner::BattleReading::Read(journey_->Screen()).ToJson().dump();
    return fmt::format("{:016x}", Fnv1a(state));
}

} // namespace bench
