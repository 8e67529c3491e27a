// The battle's set-up, its starts in both modes, the next goldrush wave, pause and resume.
#include "battle/flow/BattleFlow.h"

#include "battle/bot/BotManager.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/flow/ResetWaveHelper.h"
#include "battle/spawn/SpawnZombies.h"
#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Time.h"
#include "framework/pools/ObjectPooler.h"
#include "services/ads/AdsSystem.h"
#include "services/tracking/BattleDataProvider.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "services/tracking/TrackingEventMapper.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/tutorial/TutorialMenu.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

namespace {

// The quest event of every battle start.
constexpr const char* QuestBattleStart = "BattleStart";

// A day counts as a boss day when its row has a non-zero Type8Count or Type9Count. The day is a
// zero-based row index: with 30 rows, day 29 is the last one looked up, and day 30, a negative day
// or a missing table gives false.
bool IsBossDay() {
    auto table = Tolvane::BattleWaveConfig::Instance();
    int day = UserData::CurrentWave().Value();
    if (!table || day < 0 || day >= static_cast<int>(table->dataArray.size())) {
        return false;
    }
    const auto& row = table->dataArray[static_cast<std::size_t>(day)];
    return row.Type8Count != 0 || row.Type9Count != 0;
}

bool IsNormal() {
    return ResetWaveHelper::IsNormalMode();
}

void HideDotBackground() {
    auto* ui = BattleUiManager::Instance();
    if (engine::GameObject* background = ui != nullptr ? ui->DotBackground() : nullptr) {
        background->SetActive(false);
    }
}

} // namespace

// Hooks the flow to the player's death, the spawner's wave requests and the weapon selector, and
// puts the wave in its starting state. It starts no battle: that waits for one of the StartBattle
// calls. Each hook is skipped when its object is absent.
void BattleFlow::OnStart() {
    Player* player = Player::Instance();
    if (player != nullptr && player->playerHealth) {
        player->playerHealth->OnDie.Subscribe([this](engine::Unit) { EndBattle(false); }).AddTo(*this);
    }
    if (player != nullptr) {
        player->Hide();
    }
    ResetWaveHelper::Reset(ResetMode::RETRY);
    CheckNewDayLogin();
    if (SpawnZombies* spawner = SpawnZombies::Instance()) {
        // This connection is not tied to the component with AddTo as the others are, so the
        // handler holds a Ref and tests it before use.
        spawner->OnRequestNextEndlessWave.Connect([flow = engine::Ref<BattleFlow>(this)] {
            if (flow) {
                flow->Handle_OnRequestNextEndlessWave();
            }
        });
    }
    if (player != nullptr && player->weaponSelector) {
        watchedWeapons_ = player->weaponSelector;
        OnBattleStart
            .Subscribe([this](engine::Unit) {
                if (watchedWeapons_) {
                    watchedWeapons_->ActivateCurrentWeapon();
                }
            })
            .AddTo(*this);
    }
}

void BattleFlow::StartBattleFromLoadingScreen() {
    StartBattle();
}

void BattleFlow::FinishLoading() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowStartMenu();
    }
}

void BattleFlow::StartBattleFromStartMenu() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideStartMenu();
    }
    StartBattle();
}

// A normal battle can start at once, because NextBattleFunc has already asked for the next
// environment. A goldrush loads its own scene first, behind the mask if there is a UI, and
// StartBattle runs only from the load's callback.
void BattleFlow::StartBattleFromGameOver() {
    if (IsNormal()) {
        StartBattle();
        return;
    }
    auto* ui = BattleUiManager::Instance();
    auto load = [this] {
        if (sceneManager) {
            sceneManager->LoadEndlessWaveScene([this] { StartBattle(); });
        }
    };
    if (ui != nullptr) {
        ui->ShowSceneMask(load);
    } else {
        load();
    }
}

// The common path of both modes. Pooled objects are disabled first, so that nothing from the last
// battle is still active when the mode's start resets the wave. OnBattleStart comes last because
// its subscriber activates the current weapon, which CheckWeaponForBattle must have settled by
// then.
void BattleFlow::StartBattle() {
    if (auto* pools = Tolvane::ObjectPooler::Instance()) {
        pools->DisableAllObjects();
    }
    if (IsNormal()) {
        NormalStart();
    } else {
        GoldrushStart();
    }
    StartMusicAndBanner();
    // The rack picks the battle's weapon; a player without guns (a bare scene) has nothing to pick.
    if (Player* player = Player::Instance(); player != nullptr && player->gunList && player->weaponSelector) {
        player->CheckWeaponForBattle();
    }
    OnBattleStart.OnNext(engine::Unit{});
}

void BattleFlow::NormalStart() {
    BattleUiManager::CurrentScreen = "Battle";
    engine::Time::SetScale(BotManager::PlayTimeScale());
    SpawnZombies* spawner = SpawnZombies::Instance();
    if (spawner != nullptr) {
        spawner->Reset(ResetMode::RETRY);
        spawner->Resume();
    }
    // Applies what the result screen left pending: PUSH_BACK after GiveUp, RETRY after RetryBattle
    // or ExitBattle. After a normal win the day has already moved in NextBattleFunc, so RETRY
    // arrives here as well.
    ResetWaveHelper::Reset(nextAction);
    // The start uses the mode up: a second start must not give up (or move on) a second day.
    nextAction = ResetMode::RETRY;
    isInBattle = true;
    BattlePassManager::PrepareTokenQuantity(spawner != nullptr ? spawner->totalZombie : 0);
    auto* ui = BattleUiManager::Instance();
    Player* player = Player::Instance();
    // Read after the reset, which can move the day; read earlier, it would pick the tutorial for
    // the wrong day.
    int day = UserData::CurrentWave().Value();
    bool bot = BotManager::IsBotPlaying();
    auto* tutorial =
        ui != nullptr && ui->tutorialMenu ? ui->tutorialMenu->GetComponent<TutorialMenu>() : nullptr;
    bool aimingShown = tutorial != nullptr && tutorial->hasShownAimingTut;
    // The aiming tutorial needs day 0, a player who has not seen it and no bot; a missing tutorial
    // menu counts as not seen. The spawner, resumed above, is paused again for it. The day banner
    // and the quest event belong to the other branch, so a tutorial start raises neither here. A
    // second start on day 0 with hasShownAimingTut set goes the ordinary way.
    if (day == 0 && !aimingShown && !bot) {
        if (spawner != nullptr) {
            spawner->Pause();
        }
        HideDotBackground();
        if (player != nullptr) {
            player->Show();
        }
        if (ui != nullptr) {
            ui->ShowTutorial();
        }
    } else {
        if (day == 1 && !bot && ui != nullptr) {
            ui->ShowSwitchHeavyTutorial();
        }
        HideDotBackground();
        if (player != nullptr) {
            player->Show();
        }
        if (auto* hud = HudMenu::Instance()) {
            hud->ShowWaveDay();
        }
        if (auto* quests = QuestManager::Instance()) {
            quests->InvokeEventTrigger(QuestBattleStart, {});
        }
    }
    StartTracking();
}

// Rewinds the goldrush to wave 0 before the reset, so that the reset loads the rows of the first
// wave. Unlike NormalStart it ignores nextAction, shows no tutorial and leaves the spawner paused
// when it returns.
void BattleFlow::GoldrushStart() {
    if (auto* loader = WaveConfigLoader::Instance()) {
        loader->CurrentGoldrushsWave(0);
    }
    BattleUiManager::CurrentScreen = "Battle";
    engine::Time::SetScale(BotManager::PlayTimeScale());
    SpawnZombies* spawner = SpawnZombies::Instance();
    if (spawner != nullptr) {
        spawner->Pause();
    }
    // Always RETRY: a goldrush begins at its first wave and with no gold, whatever was left pending.
    ResetWaveHelper::Reset(ResetMode::RETRY);
    // Drops a mode left by the last battle, such as the NEXT_LEVEL of a chained wave, so that a
    // later normal start does not act on it.
    nextAction = ResetMode::RETRY;
    isInBattle = true;
    BattlePassManager::PrepareTokenQuantity(spawner != nullptr ? spawner->totalZombie : 0);
    HideDotBackground();
    if (Player* player = Player::Instance()) {
        player->Show();
    }
    if (auto* hud = HudMenu::Instance(); hud != nullptr && hud->reloadButton) {
        hud->reloadButton->gameObject().SetActive(true);
    }
    if (auto* quests = QuestManager::Instance()) {
        quests->InvokeEventTrigger(QuestBattleStart, {});
    }
    StartTracking();
}

// The boss track on a normal boss day, the battle track otherwise.
void BattleFlow::PlayBattleMusic() {
    if (auto* music = MusicManager::Instance()) {
        IsNormal() && IsBossDay() ? music->PlayBossTrack() : music->PlayBattleTrack();
    }
}

void BattleFlow::StartMusicAndBanner() {
    auto* ads = Tolvane::Ads::AdsSystem::Instance();
    if (ads != nullptr) {
        // The banner appears only on normal days without a boss; goldrush and boss days hide it.
        // Both handlers are empty because neither outcome changes the battle.
        if (IsNormal() && !IsBossDay()) {
            ads->ShowBannerAds(true, "").Subscribe([](engine::Unit) {}, [](const engine::StreamError&) {});
        } else {
            ads->HideBanner();
        }
    }
    PlayBattleMusic();
}

void BattleFlow::StartTracking() {
    if (auto* provider = Tolvane::Tracking::BattleDataProvider::Instance()) {
        provider->StartTrackingBattle();
    }
    Tolvane::Tracking::TrackingEventMapper::NotifyBattleStart();
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattleStart();
}

// Chains the next goldrush wave inside the running battle. StartBattle is not run again, so music,
// weapon and tracking carry on, and NEXT_LEVEL lets Scoring keep the gold collected so far.
void BattleFlow::Handle_OnRequestNextEndlessWave() {
    BattleUiManager::CurrentScreen = "Battle";
    if (SpawnZombies* spawner = SpawnZombies::Instance()) {
        // Paused before the reset, so the spawner is not running while the wave rows change under
        // it.
        spawner->Pause();
    }
    nextAction = ResetMode::NEXT_LEVEL;
    ResetWaveHelper::Reset(ResetMode::NEXT_LEVEL);
    OnNextEndlessWave.OnNext(engine::Unit{});
}

void BattleFlow::PauseBattle() {
    if (Player* player = Player::Instance()) {
        player->SetActive(false);
    }
    // Zero scale stops everything that counts with scaled time. ResumeBattle must undo this, or
    // the game stays frozen after the dialog closes.
    engine::Time::SetScale(0);
    BattleUiManager::PrevScreen = "Battle";
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGamePausedDialog();
    }
    OnBattlePaused.OnNext(engine::Unit{});
}

void BattleFlow::ResumeBattle() {
    // Asks BotManager for the scale instead of assuming 1, so the battle goes on at the same speed
    // its start had set.
    engine::Time::SetScale(BotManager::PlayTimeScale());
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideGamePausedDialog();
    }
    if (Player* player = Player::Instance()) {
        player->SetActive(true);
    }
    OnBattleResume.OnNext(engine::Unit{});
}

void BattleFlow::OnApplicationPause(bool paused) {
    // Depends on isInBattle being cleared by every way out: EndBattle and ExitBattle both do it,
    // so sending the app to the background from the result screen or the lobby reports nothing.
    if (paused && isInBattle) {
        Tolvane::Tracking::TolProjectTrackingTemplates::TrackForceQuit();
    }
}

} // namespace Grimhollow
