// The battle's set-up, its starts in both modes, the next goldrush wave, pause and resume.
#include "battle/flow/BattleFlow.h"

#include "battle/bot/BotManager.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/flow/ResetWaveHelper.h"
#include "battle/waves/SpawnZombies.h"
#include "battlepass/BattlePassManager.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Time.h"
#include "framework/pools/ObjectPooler.h"
#include "services/ads/AdsSystem.h"
#include "services/tracking/BattleDataProvider.h"
#include "services/tracking/BattleTrackingTemplates.h"
#include "services/tracking/TrackingEventMapper.h"
#include "ui/BattleUiManager.h"
#include "ui/HudMenu.h"
#include "weapons/Player.h"

using Grimhollow::BattleUiManager;
using Grimhollow::ResetMode;
using Grimhollow::UserData;

namespace {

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
    if (engine::GameObject* background = BattleUiManager::DotBackground()) {
        background->SetActive(false);
    }
}

} // namespace

void BattleFlow::OnStart() {
    Player* player = Player::Instance();
    if (player != nullptr && player->playerHealth) {
        watchedHealth_ = player->playerHealth;
        onDieConnection_ = watchedHealth_->OnDie.Connect([this] { EndBattle(false); });
    }
    if (player != nullptr) {
        player->Hide();
    }
    ResetWaveHelper::Reset(ResetMode::RETRY);
    CheckNewDayLogin();
    if (SpawnZombies* spawner = SpawnZombies::Instance()) {
        watchedSpawner_ = engine::Ref<SpawnZombies>(spawner);
        nextWaveConnection_ =
            spawner->OnRequestNextEndlessWave.Connect([this] { Handle_OnRequestNextEndlessWave(); });
    }
    if (player != nullptr && player->weaponSelector) {
        watchedWeapons_ = player->weaponSelector;
        weaponConnection_ = OnBattleStart.Connect([this] {
            if (watchedWeapons_) {
                watchedWeapons_->ActivateCurrentWeapon();
            }
        });
    }
}

void BattleFlow::OnDestroyed() {
    if (watchedHealth_) {
        watchedHealth_->OnDie.Disconnect(onDieConnection_);
    }
    if (watchedSpawner_) {
        watchedSpawner_->OnRequestNextEndlessWave.Disconnect(nextWaveConnection_);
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
    if (ui != nullptr && ui->sceneMask) {
        ui->sceneMask->StartMasking(load);
    } else {
        load();
    }
}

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
    if (Player* player = Player::Instance()) {
        player->CheckWeaponForBattle();
    }
    OnBattleStart.Emit();
}

void BattleFlow::NormalStart() {
    BattleUiManager::CurrentScreen = "Battle";
    engine::Time::SetScale(BotManager::PlayTimeScale());
    SpawnZombies* spawner = SpawnZombies::Instance();
    if (spawner != nullptr) {
        spawner->Reset(ResetMode::RETRY);
        spawner->Resume();
    }
    ResetWaveHelper::Reset(nextAction);
    // The start uses the mode up: a second start must not give up (or move on) a second day.
    nextAction = ResetMode::RETRY;
    isInBattle = true;
    Grimhollow::BattlePassManager::PrepareTokenQuantity(spawner != nullptr ? spawner->totalZombie : 0);
    auto* ui = BattleUiManager::Instance();
    Player* player = Player::Instance();
    int day = UserData::CurrentWave().Value();
    bool bot = BotManager::IsBotPlaying();
    bool aimingShown = ui != nullptr && ui->tutorialMenu && ui->tutorialMenu->hasShownAimingTut;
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
        if (auto* hud = Grimhollow::HudMenu::Instance()) {
            hud->ShowWaveDay();
        }
        if (auto* quests = Grimhollow::QuestManager::Instance()) {
            quests->InvokeEventTrigger(Grimhollow::QuestKeyName::BattleStart, {});
        }
    }
    StartTracking();
}

void BattleFlow::GoldrushStart() {
    if (auto* loader = Grimhollow::WaveConfigLoader::Instance()) {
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
    nextAction = ResetMode::RETRY;
    isInBattle = true;
    Grimhollow::BattlePassManager::PrepareTokenQuantity(spawner != nullptr ? spawner->totalZombie : 0);
    HideDotBackground();
    if (Player* player = Player::Instance()) {
        player->Show();
    }
    if (auto* hud = Grimhollow::HudMenu::Instance(); hud != nullptr && hud->reloadButton) {
        hud->reloadButton->SetActive(true);
    }
    if (auto* quests = Grimhollow::QuestManager::Instance()) {
        quests->InvokeEventTrigger(Grimhollow::QuestKeyName::BattleStart, {});
    }
    StartTracking();
}

void BattleFlow::StartMusicAndBanner() {
    auto* ads = Tolvane::AdsSystem::Instance();
    auto* music = Grimhollow::MusicManager::Instance();
    bool boss = IsNormal() && IsBossDay();
    if (ads != nullptr) {
        if (IsNormal() && !boss) {
            ads->ShowBannerAds(true, "");
        } else {
            ads->HideBanner();
        }
    }
    if (music != nullptr) {
        boss ? music->PlayBossTrack() : music->PlayBattleTrack();
    }
}

void BattleFlow::StartTracking() {
    if (auto* provider = Tolvane::Tracking::BattleDataProvider::Instance()) {
        provider->StartTrackingBattle();
    }
    Tolvane::Tracking::TrackingEventMapper::NotifyBattleStart();
    Grimhollow::TolProjectTrackingTemplates::TrackBattleStart();
}

void BattleFlow::Handle_OnRequestNextEndlessWave() {
    BattleUiManager::CurrentScreen = "Battle";
    if (SpawnZombies* spawner = SpawnZombies::Instance()) {
        spawner->Pause();
    }
    nextAction = ResetMode::NEXT_LEVEL;
    ResetWaveHelper::Reset(ResetMode::NEXT_LEVEL);
    OnNextEndlessWave.Emit();
}

void BattleFlow::PauseBattle() {
    if (Player* player = Player::Instance()) {
        player->SetActive(false);
    }
    engine::Time::SetScale(0);
    BattleUiManager::PrevScreen = "Battle";
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGamePausedDialog();
    }
    OnBattlePaused.Emit();
}

void BattleFlow::ResumeBattle() {
    engine::Time::SetScale(BotManager::PlayTimeScale());
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideGamePausedDialog();
    }
    if (Player* player = Player::Instance()) {
        player->SetActive(true);
    }
    OnBattleResume.Emit();
}

void BattleFlow::OnApplicationPause(bool paused) {
    if (paused && isInBattle) {
        Grimhollow::TolProjectTrackingTemplates::TrackForceQuit();
    }
}
