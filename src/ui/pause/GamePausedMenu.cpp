/*
 * Runs the pause dialog: showing it sets the battle flow's paused flag and dims the music, and
 * hiding it undoes both. Two panels share the dialog, the paused one and the exit confirmation,
 * and the button handlers switch between them. Resume goes through the battle flow; Retry resumes
 * first and then resets wave, streak, trial guns and weapon; a confirmed exit hides the dialog
 * before the spawner is reset and the battle left.
 */
#include "ui/pause/GamePausedMenu.h"

#include "battle/flow/BattleFlow.h"
#include "battle/flow/ResetWaveHelper.h"
#include "battle/spawn/SpawnZombies.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/texts/LocalizedLabel.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/UiText.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/effects/UIPostEffectController.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/widgets/AnimatedUIButton.h"
#include "ui/widgets/WaveTitle.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {

// Without a player this is false, so the dialog falls back to the normal title and Retry leaves
// the goldrush wave alone.
bool Goldrush() {
    auto* player = Player::Instance();
    return player != nullptr && !player->IsNormalMode();
}

void SetPaused(bool paused) {
    if (auto* flow = BattleFlow::Instance()) {
        flow->isPaused = paused;
    }
    if (auto* music = MusicManager::Instance()) {
        music->DimMusic(paused);
    }
}

void ResetStreak() {
    if (auto* kills = KillFeedbackManager::Instance()) {
        kills->ResetStreak();
    }
}

void Drop(engine::RectTransform* border) {
    if (auto* effects = UIPostEffectController::Instance(); effects != nullptr && border != nullptr) {
        effects->EnableEffectVertical(*border);
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void GamePausedMenu::OnStart() {
    // Retry in goldrush moves the loader back to wave 0; the title follows whatever the loader holds.
    if (auto* loader = WaveConfigLoader::Instance()) {
        engine::Ref<GamePausedMenu> self(this);
        // The loader has a single callback slot, so the handler already there is kept and called
        // first; plain assignment would cut it off. The loader holds on to this wrapper, hence the
        // check on `self` before the dialog is touched.
        auto previous = loader->OnGoldrushWaveChanged;
        loader->OnGoldrushWaveChanged = [self, previous] {
            if (previous) {
                previous();
            }
            if (self) {
                self->UpdateWaveText();
            }
        };
    }
}

void GamePausedMenu::OnEnabled() {
    if (sensitivitySlider) {
        // Set silently and before the listener is connected, so opening the dialog does not write
        // the setting back.
        sensitivitySlider->SetValueWithoutNotify(float(UserData::TouchSensitivity().Value()));
        sliderListener_ =
            sensitivitySlider->onValueChanged.Connect([this](float) { ChangeSensitivitySlider(); });
    }
    if (homeButton) {
        // The first day teaches the controls; it has no way out to a lobby the player has not seen.
        if (UserData::CurrentWave().Value() != 0) {
            homeButton->EnableButton();
        } else {
            homeButton->DisableButton();
        }
    }
}

void GamePausedMenu::OnDisabled() {
    // Each enabling connects a new listener that captures `this`. Dropping it here keeps listeners
    // from piling up over repeated pauses; 0 stands for none connected.
    if (sensitivitySlider && sliderListener_ != 0) {
        sensitivitySlider->onValueChanged.Disconnect(sliderListener_);
    }
    sliderListener_ = 0;
}

void GamePausedMenu::Show() {
    SetPaused(true);
    gameObject().SetActive(true);
    // Both panels are set, since the dialog may last have been left with the confirmation showing.
    SetActive(pausedScreen, true);
    SetActive(confirmExitScreen, false);
    WriteTitle();
    Drop(border.Get());
}

void GamePausedMenu::Hide() {
    SetPaused(false);
    // Makes sure the object is active when the base class starts hiding it.
    gameObject().SetActive(true);
    UiScreen::Hide();
}

void GamePausedMenu::WriteTitle() {
    if (Goldrush()) {
        if (_localizedWave) {
            _localizedWave->SetEnabled(true);
        }
        UpdateWaveText();
        return;
    }
    if (_localizedWave) {
        _localizedWave->SetEnabled(false);
    }
    // An empty title leaves the text as it was.
    if (std::string title = WaveTitle::Normal(UserData::CurrentWave().Value());
        !title.empty() && waveNameText) {
        waveNameText->SetText(std::move(title));
    }
}

void GamePausedMenu::UpdateWaveText() {
    auto* loader = WaveConfigLoader::Instance();
    if (!_localizedWave || loader == nullptr) {
        return;
    }
    // Value 0 has to be replaced before UpdateUI, which redraws the label with it.
    _localizedWave->DictValues()[0] = loader->currentEndlessWaveConfig.WaveName;
    _localizedWave->UpdateUI();
}

void GamePausedMenu::ChangeSensitivitySlider() {
    if (sensitivitySlider) {
        // The cast drops the fraction: a slider at 3.7 stores 3, and the next time the dialog is
        // enabled the slider starts from 3.
        UserData::TouchSensitivity().SetAndRaise(int(sensitivitySlider->Value()));
    }
}

void GamePausedMenu::OnResumeButtonClicked() {
    if (auto* flow = BattleFlow::Instance()) {
        flow->ResumeBattle();
    }
}

void GamePausedMenu::OnRetryButtonClicked() {
    OnResumeButtonClicked();
    if (Goldrush()) {
        // Moving the loader to wave 0 comes before the reset, so the restart does not begin from
        // the goldrush wave the player had reached.
        if (auto* loader = WaveConfigLoader::Instance()) {
            loader->CurrentGoldrushsWave(0);
        }
    }
    ResetWaveHelper::Reset(ResetMode::RETRY);
    ResetStreak();
    // Has to precede the weapon check below, which counts on trial guns being gone.
    if (auto* resources = PlayerResourceManager::Instance()) {
        resources->ResetGunUnlockByTryAds();
    }
    // The wave reset drops the arms at once, past the end of the lowering that would raise a weapon again;
    // the wave starting over raises the battle's weapon as a battle start does, with any trial gun gone.
    if (Player* player = Player::Instance(); player != nullptr && player->gunList && player->weaponSelector) {
        player->CheckWeaponForBattle();
        player->weaponSelector->ActivateCurrentWeapon();
    }
}

void GamePausedMenu::OnButtonHomeClicked() {
    SetActive(pausedScreen, false);
    SetActive(confirmExitScreen, true);
    // The confirmation has its own panel to drop in; the battle stays paused meanwhile, as neither
    // this step nor closing the confirmation touches the paused flag.
    Drop(confirmBorder.Get());
}

void GamePausedMenu::OnButtonClosedConfirmScreenClicked() {
    SetActive(confirmExitScreen, false);
    SetActive(pausedScreen, true);
    Drop(border.Get());
}

void GamePausedMenu::OnExitButtonClicked() {
    ResetStreak();
    // Hiding first clears the paused flag and restores the music before the flow leaves the
    // battle.
    Hide();
    if (auto* spawner = SpawnZombies::Instance()) {
        spawner->Reset(ResetMode::RETRY);
    }
    if (auto* flow = BattleFlow::Instance()) {
        flow->ExitBattle();
    }
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayClickAccept();
    }
}

} // namespace Grimhollow
