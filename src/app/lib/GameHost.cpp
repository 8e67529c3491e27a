/*
 * Carries the game from opened files to a running scene and back down again. Open must succeed
 * before Boot, and Boot must come before Step, because Boot loads the scene that the frames run.
 * Open fills process-wide settings and hooks polling and saving into the World's frame phases, so
 * Step itself only chooses between the World and a full-screen ad. Quit undoes the setup in a
 * fixed order, and the destructor calls it when the owner has not.
 */
#include "app/lib/GameHost.h"

#include "app/lib/DataFolder.h"
#include "app/lib/InputBridge.h"
#include "battle/bot/BotManager.h"
#include "content/ContentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/app/AppSettings.h"
#include "lobby/menu/DebugControl.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/ads/IAdsSdk.h"

#include <malloc.h>

namespace grimhollow {

GameHost::GameHost()
    : lock_(std::make_unique<engine::InstanceLock>()), inputBridge_(std::make_unique<InputBridge>()) {}

// Covers early returns in the owner, such as a window that fails to open. An empty folder name
// means Open was not called, so there is nothing to shut down.
GameHost::~GameHost() {
    if (!quit_ && !dataFolder_.empty()) {
        Quit();
    }
}

std::optional<std::string>
GameHost::Open(const LaunchOptions& launch, const GameSettings& settings,
               const std::vector<std::pair<std::string, std::string>>& presetEntries,
               const std::string& assetsOverlay) {
    launch_ = launch;
    settings_ = settings;
    Grimhollow::BotManager::launchWithBot = launch.bot;
    Grimhollow::DebugControl::activatedAtLaunch = launch.debugConsole;
    dataFolder_ = launch.dataDir.empty() ? DefaultDataFolder() : launch.dataDir;
    if (auto error = PrepareDataFolder(dataFolder_)) {
        return error;
    }
    // The lock comes before the log and the save, so a start that cannot get it returns without
    // opening either.
    if (!lock_->Acquire(dataFolder_)) {
        return lock_->Error();
    }
    if (!engine::Log::OpenFile(dataFolder_ + "/game.log")) {
        return "cannot write the log in " + dataFolder_;
    }
    // Software GL churns through large buffers every frame; keeping freed memory mapped avoids page
    // faults that otherwise cost several milliseconds a frame.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    // Requests below 32 MiB (32 << 20 bytes) come from the heap instead of a mapping of their own,
    // which would go back to the system at each free.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    engine::Resources::UseDefaultRoots();
    if (!assetsOverlay.empty()) {
        engine::Resources::AddOverlay(assetsOverlay);
    }

    auto& store = engine::KeyValueStore::Shared();
    store.Open(dataFolder_ + "/save.db");
    // Presets go in after the save is opened and before Boot loads the scene, so its components
    // find them; an entry with an existing key replaces the stored text.
    for (auto& [key, value] : presetEntries) {
        store.Set(key, value);
    }
    store.CommitFrame();
    Tolvane::AppSettings::applicationSecret = settings.applicationSecret;
    Tolvane::AppSettings::contentServer = settings.contentServer;
    Tolvane::AppSettings::device = settings.device;
    Tolvane::AppSettings::dataFolder = dataFolder_;
    Tolvane::AppSettings::remoteConfig = settings.remoteConfig;
    Tolvane::AppSettings::storePage = settings.storePage;
    Tolvane::AppSettings::adsAppKey = settings.adsAppKey;
    Tolvane::AppSettings::attributionDevKey = settings.attributionDevKey;
    Tolvane::AppSettings::analyticsAppId = settings.analyticsAppId;
    sdk::SdkEnvironment::SetDataFolder(dataFolder_);
    sdk::SdkEnvironment::SetRemoteConfigSource(settings.remoteConfig);
    // Downloads move only when polled; before the frame's streams and routines look at them.
    engine::World::Get().AddPhaseHandler(engine::FramePhase::Input, [] { engine::HttpRequest::PollAll(); });
    commitHandler_ = engine::World::Get().AddPhaseHandler(
        engine::FramePhase::EndOfFrame, [] { engine::KeyValueStore::Shared().CommitFrame(); });
    return std::nullopt;
}

void GameHost::Boot(std::function<void()> pump) {
    auto& input = engine::Input::Get();
    // Connect hands the input's window size to the interface, so the launch size is injected
    // first.
    input.InjectResize(launch_.width, launch_.height);
    // A copy is kept because the original is moved into the input, and Step needs the pump while
    // an ad holds the screen.
    pump_ = pump;
    input.Attach(std::move(pump));
    inputBridge_->Connect();
    content::RegisterContent();
    engine::World::Get().LoadScene(0, engine::LoadMode::Single);
}

void GameHost::Step(double realNow) {
    // A full-screen ad owns the screen and the input, and the game's frames stand still under it.
    auto& ads = sdk::IAdsSdk::Current();
    if (ads.HoldsScreen()) {
        // The World is not stepped here, so the window's events are pumped directly. Headless
        // programs pass no pump, and calling an empty std::function would throw.
        if (pump_) {
            pump_();
        }
        ads.StepHeld(realNow);
        return;
    }
    engine::World::Get().Step(realNow);
}

void GameHost::SetBackground(bool background) {
    // A repeated state is dropped, so components hear of each change once.
    if (background_ == background) {
        return;
    }
    background_ = background;
    engine::World::Get().SendApplicationPause(background);
    if (background) {
        // Flushed after the pause notice, so that entries written by the components' pause hooks
        // are included.
        engine::KeyValueStore::Shared().Flush();
    }
}

void GameHost::Quit() {
    if (quit_) {
        return;
    }
    // Set before the hooks run, so a second call, from a hook or the destructor, returns at once.
    quit_ = true;
    engine::World::Get().SendQuit();
    engine::KeyValueStore::Shared().Flush();
    // The scene goes before the process's statics (the renderer's registry among them), so that no
    // component outlives what it is registered with.
    engine::World::Reset();
    engine::KeyValueStore::Shared().Close();
    engine::Log::CloseFile();
    // Released last, when the save and the log are closed, so the next holder of the folder does
    // not meet them still open.
    lock_->Release();
}

} // namespace grimhollow
