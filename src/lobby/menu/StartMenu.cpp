/*
 * Runs the lobby screen: each time it is switched on it refreshes the pass bar, badge and boss
 * warning, puts the battle state back to rest and writes the coming day's label. What it shows is
 * worked out from the saved profile, the config tables and the player's current game mode. A mode
 * switch sets that mode first, covers the screen, loads the other scene and, once loaded, uncovers
 * and redraws the label. The pass tier is shared through BattlePassManager, so the tier walk has
 * to run before the badge check that reads it.
 */
#include "lobby/menu/StartMenu.h"

#include "battle/environment/AdditionalSceneManager.h"
#include "battle/flow/ResetWaveHelper.h"
#include "battle/spawn/SpawnZombies.h"
#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "battlepass/ui/UIBattlePass.h"
#include "data/UserData.h"
#include "data/profile/WeaponList.h"
#include "data/tables/BattlePassConfig.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/GunConfig.h"
#include "data/tables/QuestConfig.h"
#include "data/texts/Localization.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "lobby/LobbyText.h"
#include "lobby/menu/BotPanel.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/menu/UI_SwitchingMode.h"
#include "ui/BattleUiManager.h"
#include "ui/effects/UIPostEffectController.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {

using Tolvane::GameDefine;

constexpr float PlayPopFrom = 0.6f;     ///< of its size: big enough to be seen and tapped at once
constexpr float PlayPopSeconds = 0.25f; ///< real time; about the border's own entrance

// Without a player the lobby counts as being in normal mode.
bool IsGoldrush() {
    auto* player = Player::Instance();
    return player != nullptr && !player->IsNormalMode();
}

// The saved wave is used directly as the row index, so 0 is the first row. A missing table or an
// index outside it gives null, which callers must test.
const Tolvane::BattleWaveConfigData* DayRow() {
    auto waves = Tolvane::BattleWaveConfig::Instance();
    int day = UserData::CurrentWave().Value();
    if (!waves || day < 0 || day >= static_cast<int>(waves->dataArray.size())) {
        return nullptr;
    }
    return &waves->dataArray[day];
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->gameObject().SetActive(shown);
    }
}

/// The day's name in the chosen language: the first marker it holds is replaced by its text.
std::string LocalisedDayName(const std::string& name) {
    // The order matters: "Pay Day" contains "Day", so with "Day" tried first only the second word
    // would be replaced. "Day 12" becomes the text of common.day followed by " 12", and a name
    // with no marker gives an empty string.
    static const std::pair<const char*, const char*> markers[] = {
        {"Pay Day", "main.lobby.payday"}, {"BOSS!", "main.lobby.boss"}, {"Day", "common.day"}};
    for (auto [marker, key] : markers) {
        if (auto at = name.find(marker); at != std::string::npos) {
            return name.substr(0, at) + LobbyText(key) + name.substr(at + std::string_view(marker).size());
        }
    }
    return {};
}

} // namespace

void StartMenu::OnCreated() {
    instance_ = engine::Ref<StartMenu>(this);
    // Every gun that reaches level 1 from now on is presented; the manager skips the trial gun.
    UserData::OnWeaponUnlock = [](int gunId) {
        if (auto* ui = BattleUiManager::Instance()) {
            ui->ShowUnlockWeapon(gunId);
        }
    };
}

// The first showing ran when the screen manager first switched the lobby on.
void StartMenu::OnStart() {
    // The returned id is kept so that OnDestroyed can disconnect the handler; the Ref guards a
    // call that comes when the menu is already gone.
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [self = engine::Ref<StartMenu>(this)] {
            if (self) {
                self->ShowDay();
            }
        });
    SetShown(textComingSoon, !isEnableBP);
    SetShown(groupBPProcess, isEnableBP);
}

void StartMenu::OnDestroyed() {
    // Zero means OnStart never connected a handler, so there is nothing to disconnect.
    if (languageHook_ != 0) {
        Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
    }
}

// The screen manager switches the lobby on without calling Show, after loading and after a battle: every
// switching on is a showing.
void StartMenu::OnEnabled() {
    shownTokens_ = -1;
    // This goes before CheckWarningForBP, which compares the reward rows with the tier written
    // here.
    UpdateTierInfo();
    CheckWarningForBP();
    CheckWarningBossAppear();
    // In goldrush the mode buttons stay as the last switch left them.
    if (!IsGoldrush()) {
        ShowModeButtons(false);
        SetShown(imgGoldRushNotification, !UserData::IsPlayedGoldRush().Value());
    }
    ShowSteps();
}

void StartMenu::OnUpdate() {
    // The tier walk is repeated only when the token count differs from the one last drawn, not on
    // each frame.
    if (shownTokens_ != UserData::BattlePassToken().Value()) {
        UpdateTierInfo();
    }
}

// Entering goldrush depends on the day reached, while the way back to normal mode is offered
// whenever goldrush is on.
void StartMenu::ShowModeButtons(bool goldrush) {
    bool unlocked = UserData::CurrentWave().Value() >= UserData::DayToUnlockGoldRush().Value();
    SetShown(btnSwitchGoldRushMode, !goldrush && unlocked);
    SetShown(btnSwitchNormalMode, goldrush);
}

void StartMenu::Show() {
    // A lobby that is already active gets no new OnEnabled, so the steps are run directly. In the
    // other branch OnEnabled runs them, and a call here as well would run them twice.
    if (gameObject().ActiveInHierarchy()) {
        ShowSteps();
    } else {
        UiScreen::Show(); // switching on runs the showing
        PopInPlay();
    }
}

void StartMenu::PopInPlay() {
    if (!btnPlay) {
        return;
    }
    // Grown about its own centre, which a tap's press and release both find while it grows.
    auto& button = btnPlay->transform();
    // A pop still running from an earlier showing is cancelled, or two tweens would write the same
    // scale. The real clock keeps the length the same whatever the game's time scale.
    engine::Tweens::CancelTarget(button);
    button.SetLocalScale(glm::vec3(PlayPopFrom));
    engine::TransformTweens::Scale(button, 1.0f, PlayPopSeconds)
        .WithEase(engine::Ease::OutBack)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface);
}

void StartMenu::ShowSteps() {
    SetShown(textComingSoon, !isEnableBP);
    StartSeasonOnItsDay();
    // Game time returns to normal speed, whatever scale was in force before the lobby showed.
    engine::Time::SetScale(1);
    // The wave's state goes back to the start of the coming day. The spawner rests until a battle's start
    // switches it on: the next day's scene builds its spawn list while the lobby shows, and a running
    // spawner would walk that day's zombies up to the post behind the lobby's menus.
    ResetWaveHelper::Reset(ResetMode::RETRY);
    if (auto* spawner = SpawnZombies::Instance()) {
        spawner->Pause();
    }
    if (auto* player = Player::Instance(); player != nullptr && player->weaponSelector) {
        player->ShowHandOnly();
    }
    if (btnPlay) {
        btnPlay->EnableButton();
    }
    ShowDay();
    if (canvasResource) {
        canvasResource->ResetChangeEnergyEffect();
    }
    CheckWeaponUnlocked();
}

// Runs at each showing. Before the unlock day it only hides the pass entry; from that day on it
// marks the pass as started and, once, records the season's first day.
void StartMenu::StartSeasonOnItsDay() {
    if (UserData::CurrentWave().Value() < UserData::DayToUnlockBattlePass().Value()) {
        SetShown(imgBattlePass, false);
        return;
    }
    SetShown(imgBattlePass, isEnableBP);
    if (!isEnableBP) {
        return;
    }
    UserData::isStartBattlePass().SetValue(true);
    auto& store = engine::KeyValueStore::Shared();
    // The stored key makes this a one-time step: later showings find it and leave both the season
    // start and the login day alone.
    if (!store.Has("BattlePassStart")) {
        // The day text keeps whole seconds, as the season clock does.
        std::string text = engine::DateTime::Now().ToDayText();
        store.Set("BattlePassStart", text);
        // Raised, not set: the text can equal the first-launch default, which is not saved by itself.
        UserData::LoginDay().SetAndRaise(text);
    }
}

// If the index is outside its table, or the day's name holds no known marker, the label keeps its
// previous text.
void StartMenu::ShowDay() {
    if (!txtCurrentWave) {
        return;
    }
    if (IsGoldrush()) {
        auto waves = Tolvane::EndlessWaveConfig::Instance();
        int index = UserData::currentEndlessWave().Value();
        if (waves && index >= 0 && index < static_cast<int>(waves->dataArray.size())) {
            txtCurrentWave->SetText(Ultility::Localization::LocalizedLabel::Fill(
                LobbyText("main.lobby.goldrushwave"), {{0, waves->dataArray[index].WaveName}}));
        }
        return;
    }
    if (const auto* row = DayRow()) {
        if (auto text = LocalisedDayName(row->WaveName); !text.empty()) {
            txtCurrentWave->SetText(text);
        }
    }
}

// A day counts as a boss day when its row has at least one zombie of type 8 or type 9. Goldrush
// never does, so the switch handlers call this again after changing the mode.
void StartMenu::CheckWarningBossAppear() {
    const auto* row = DayRow();
    bool boss = !IsGoldrush() && row != nullptr && (row->Type8Count > 0 || row->Type9Count > 0);
    if (imgButtonPlay) {
        imgButtonPlay->sprite = spriteButtonPlays[boss ? 1 : 0];
    }
    SetShown(warningBossContent, boss);
}

void StartMenu::UpdateTierInfo() {
    shownTokens_ = UserData::BattlePassToken().Value();
    auto rows = BattlePassManager::RewardRows();
    if (rows.empty()) {
        return;
    }
    // The walk spends a copy, because shownTokens_ must keep the full count that OnUpdate
    // compares. With requests of 100, 200 and 300 and 250 tokens, the first row takes 100, the
    // tier becomes that of the second row, and the remaining 150 of 200 make the bar 280 * 150 /
    // 200 = 210 wide.
    std::int64_t tokens = shownTokens_;
    for (std::size_t p = 0; p < rows.size(); ++p) {
        std::int64_t request = rows[p]->TokenRequest;
        // Stopping at the last row also keeps the rows[p + 1] access below inside the list.
        if (tokens < request || p + 1 == rows.size()) {
            // Past the last tier the bar keeps growing with the tokens, as the walk leaves them there.
            if (bpProcess && request > 0) {
                bpProcess->sizeDelta.x = maxWidth * static_cast<float>(tokens) / static_cast<float>(request);
            }
            break;
        }
        tokens -= request;
        BattlePassManager::tier = rows[p + 1]->Tier;
    }
    if (textBPTier) {
        textBPTier->SetText(std::to_string(BattlePassManager::tier));
    }
}

// Looks for a reason to light the badge in three places: reached tiers, then quests, then the week
// reward. The first find settles it. While the pass is off, locked or without a season day, the
// badge is left as it is.
void StartMenu::CheckWarningForBP() {
    if (!isEnableBP || UserData::CurrentWave().Value() < UserData::DayToUnlockBattlePass().Value()) {
        return;
    }
    auto day = BattlePassManager::SeasonDay();
    if (!day) {
        return;
    }
    bool flag = false;
    for (const auto* row : BattlePassManager::RewardRows()) {
        // A tier counts only if it has a claim record, has been reached and has its free or
        // premium claim still open.
        auto claim = BattlePassManager::bpRewardDic.find(row->Tier);
        if (claim != BattlePassManager::bpRewardDic.end() && BattlePassManager::tier >= row->Tier &&
            (!claim->second.isFreeClaim || !claim->second.isPremiumClaim)) {
            flag = true;
            break;
        }
    }
    for (const auto* row : QuestManager::SeasonRows()) {
        if (flag) {
            break;
        }
        // Presence in the dictionary is tested before IsComplete, so only quests with a recorded
        // value are asked about.
        flag = row->QuestTime == UIBattlePass::battlePassId &&
               QuestManager::questValueDic.contains(row->Id) && QuestManager::IsComplete(row->Id);
    }
    auto weeks = BattlePassManager::WeekRows();
    // The second half of the season uses the second week row. If SeasonDays were 14, day 6 would
    // give index 0 and day 7 index 1.
    std::size_t week = *day >= BattlePassManager::SeasonDays / 2 ? 1 : 0;
    if (!flag && week < weeks.size()) {
        for (auto tier : {Tolvane::QuestTierType::Free, Tolvane::QuestTierType::Premium}) {
            auto record = BattlePassManager::weekRewardDic.find(weeks[week]->Id);
            // A week with no record is treated as already taken, so it cannot light the badge.
            bool taken = record == BattlePassManager::weekRewardDic.end() ||
                         (tier == Tolvane::QuestTierType::Free ? record->second.isClaimNormal
                                                               : record->second.isClaimElite);
            int quests = 0, claimed = 0;
            for (const auto* row : QuestManager::SeasonRows()) {
                if (row->QuestTime == weeks[week]->WeekId && row->QuestTier == tier) {
                    ++quests;
                    auto goal = QuestManager::questValueDic.find(row->Id);
                    claimed += goal != QuestManager::questValueDic.end() && goal->second.hasClaimed ? 1 : 0;
                }
            }
            // The week reward waits for the claims on its quests: with three quests of a tier and
            // two claimed there is no badge, and the third claim brings it, provided the reward is
            // not yet taken.
            flag = flag || (!taken && claimed == quests);
        }
    }
    SetShown(warningBP, flag);
}

void StartMenu::UpdataBotInfo() {
    if (botPanel) {
        botPanel->UpdataBotInfo();
    }
}

// Level 0 marks a gun not yet owned, so a gun is given once. Returning after the first gift means
// that when both are due, gun 3 comes at this showing and gun 4 at the next.
void StartMenu::CheckWeaponUnlocked() {
    auto list = UserData::WeaponList().Value();
    auto guns = Tolvane::GunConfig::Instance();
    if (!list || !guns) {
        return;
    }
    int wave = UserData::CurrentWave().Value();
    for (int gunId : {3, 4}) {
        auto row = guns->Index_GunID.find(gunId);
        if (row != guns->Index_GunID.end() && wave >= row->second->UnlockOnMission &&
            list->GetWeapon(gunId).level == 0) {
            list->SetWeaponLevel(gunId, 1);
            // The list was changed in place rather than through SetValue, so the change has to be
            // raised explicitly.
            UserData::WeaponList().Raise();
            return;
        }
    }
}

void StartMenu::OnButtonStartClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGunStoreFromStart();
    }
}

void StartMenu::ButtonSettingsClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowSettingsMenu();
    }
}

void StartMenu::OnButtonBattlePassClicked() {
    if (auto* ui = BattleUiManager::Instance(); ui != nullptr && isEnableBP) {
        ui->ShowBattlePass();
    }
}

void StartMenu::ButtonSwitchToEndlessMode() {
    // The mode is set before loading because the label and the boss check that follow read it
    // through IsGoldrush.
    if (auto* player = Player::Instance()) {
        player->gameMode = GameDefine::EGameMode::Goldrush;
    }
    CoverThenLoad(true);
    ShowModeButtons(true);
}

void StartMenu::ButtonSwitchToNormalMode() {
    if (auto* player = Player::Instance()) {
        player->gameMode = GameDefine::EGameMode::Normal;
    }
    SetShown(txtGoldRush, false);
    CoverThenLoad(false);
    ShowModeButtons(false);
}

// The scene change waits until the fade has fully covered the screen, so the swap is not seen.
// Without a fade widget it starts at once.
void StartMenu::CoverThenLoad(bool goldrush) {
    if (!uiSwitchingMode) {
        LoadModeScene(goldrush);
        return;
    }
    uiSwitchingMode->ShowLoading(switchFadeSeconds, true, [self = engine::Ref<StartMenu>(this), goldrush] {
        if (self) {
            self->LoadModeScene(goldrush);
        }
    });
}

void StartMenu::LoadModeScene(bool goldrush) {
    auto* scenes = AdditionalSceneManager::Instance();
    // With no scene manager there is nothing to wait for, but the finishing step still has to run,
    // or the cover would stay up.
    if (scenes == nullptr) {
        OnModeSceneLoaded(goldrush);
    } else if (goldrush) {
        scenes->LoadEndlessWaveScene([self = engine::Ref<StartMenu>(this)] {
            if (self) {
                self->OnModeSceneLoaded(true);
            }
        });
    } else {
        scenes->LoadNormalEnvironmentScene([self = engine::Ref<StartMenu>(this)] {
            if (self) {
                self->OnModeSceneLoaded(false);
            }
        });
    }
    // The boss check reads only the wave table and the mode, so it does not wait for the scene to
    // load.
    if (!goldrush) {
        CheckWarningBossAppear();
    }
}

void StartMenu::OnModeSceneLoaded(bool goldrush) {
    if (uiSwitchingMode) {
        uiSwitchingMode->HideLoading(switchFadeSeconds, true);
    }
    if (goldrush) {
        SetShown(txtGoldRush, true);
        // The mode's caption greets the switch like a day caption, then clears the day card.
        if (auto* effects = UIPostEffectController::Instance(); effects != nullptr && txtGoldRush) {
            effects->AnimDayInfo(*txtGoldRush);
        }
        // The flag is set once the goldrush scene is in place; OnEnabled reads it to keep the
        // notification hidden from then on.
        UserData::IsPlayedGoldRush().SetValue(true);
        SetShown(imgGoldRushNotification, false);
        CheckWarningBossAppear();
    }
    ShowDay();
}

// Reloads the normal scene without the fade or a change of mode, then redraws the label for the
// current day. With no scene manager only the label and the boss warning are refreshed.
void StartMenu::CheatLoadEnvironmentScene() {
    if (auto* scenes = AdditionalSceneManager::Instance()) {
        scenes->LoadNormalEnvironmentScene([self = engine::Ref<StartMenu>(this)] {
            if (self) {
                self->ShowDay();
            }
        });
    } else {
        ShowDay();
    }
    CheckWarningBossAppear();
}

} // namespace Grimhollow
