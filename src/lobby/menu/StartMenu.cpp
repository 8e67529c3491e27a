#include "lobby/menu/StartMenu.h"

#include "battle/environment/AdditionalSceneManager.h"
#include "data/UserData.h"
#include "data/profile/WeaponList.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/GunConfig.h"
#include "data/texts/Localization.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "lobby/LobbyText.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/menu/UI_SwitchingMode.h"
#include "ui/BattleUiManager.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {

using Tolvane::GameDefine;

bool IsGoldrush() {
    auto* player = Player::Instance();
    return player != nullptr && !player->IsNormalMode();
}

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

void StartMenu::OnStart() {
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [self = engine::Ref<StartMenu>(this)] {
            if (self) {
                self->ShowDay();
            }
        });
    Show();
}

void StartMenu::OnDestroyed() {
    if (languageHook_ != 0) {
        Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
    }
}

void StartMenu::OnEnabled() {
    CheckWarningBossAppear();
    if (!IsGoldrush()) {
        ShowModeButtons(false);
        SetShown(imgGoldRushNotification, !UserData::IsPlayedGoldRush().Value());
    }
}

void StartMenu::ShowModeButtons(bool goldrush) {
    bool unlocked = UserData::CurrentWave().Value() >= UserData::DayToUnlockGoldRush().Value();
    SetShown(btnSwitchGoldRushMode, !goldrush && unlocked);
    SetShown(btnSwitchNormalMode, goldrush);
}

void StartMenu::Show() {
    UiScreen::Show();
    SetShown(textComingSoon, !isEnableBP);
    StartSeasonOnItsDay();
    engine::Time::SetScale(1);
    if (auto* player = Player::Instance(); player != nullptr && player->weaponSelector) {
        player->ShowHandOnly();
    }
    if (btnPlay) {
        btnPlay->interactable = true;
    }
    ShowDay();
    if (canvasResource) {
        canvasResource->ResetChangeEnergyEffect();
    }
    CheckWeaponUnlocked();
}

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
    if (!store.Has("BattlePassStart")) {
        // The day text keeps whole seconds, as the season clock does.
        std::string text = engine::DateTime::Now().ToDayText();
        store.Set("BattlePassStart", text);
        UserData::LoginDay().SetValue(text);
    }
}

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

void StartMenu::CheckWarningBossAppear() {
    const auto* row = DayRow();
    bool boss = !IsGoldrush() && row != nullptr && (row->Type8Count > 0 || row->Type9Count > 0);
    if (imgButtonPlay) {
        imgButtonPlay->sprite = spriteButtonPlays[boss ? 1 : 0];
    }
    SetShown(warningBossContent, boss);
}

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
        UserData::IsPlayedGoldRush().SetValue(true);
        SetShown(imgGoldRushNotification, false);
        CheckWarningBossAppear();
    }
    ShowDay();
}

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
