/*
 * Runs the battle HUD: wave start, pause and resume, button locks, token popups, the boss marker
 * and the shoot and reload input. ShowWaveDay sets the HUD up for a wave, and presses are passed
 * on to the WeaponTrigger found in the world. SetActionButtons switches shoot and reload together,
 * and the pause, lock and reset paths go through it. The instance and the token connection are set
 * in OnCreated and released in OnDestroyed.
 */
#include "ui/hud/HudMenu.h"
#include "weapons/loadout/GunToggle.h"

#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "battle/flow/BattleFlow.h"
#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "battlepass/ui/TokenResult.h"
#include "data/UserData.h"
#include "data/weapons/GunList.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/effects/UIPostEffectController.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/widgets/WaveTitle.h"
#include "ui/widgets/WindowPoint.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {

int EquippedId(int slot) {
    switch (slot) {
    case 0:
        return UserData::EquippedMainWeapon().Value();
    case 1:
        return UserData::EquippedMeleeWeapon().Value();
    case 2:
        return UserData::EquippedSpecialWeapon().Value();
    case 3:
        return UserData::EquippedHeavyWeapon().Value();
    default:
        return 0;
    }
}

} // namespace

// Gives the rack index of the weapon equipped in the slot, or -1 without a player, a rack or a
// match. The search runs from the back, so if the same gunId stands at 1 and 4 the result is 4.
// The loop tests before it decrements, which lets the unsigned index reach 0 and copes with an
// empty rack.
int HudMenu::RackIndexOfSlot(int slot) {
    auto* player = Player::Instance();
    if (player == nullptr || !player->weaponSelector) {
        return -1;
    }
    const auto& guns = player->weaponSelector->guns;
    int id = EquippedId(slot);
    for (std::size_t at = guns.size(); at-- > 0;) {
        if (guns[at] && guns[at]->spec && guns[at]->spec->gunId == id) {
            return int(at);
        }
    }
    return -1;
}

void HudMenu::OnCreated() {
    instance_ = engine::Ref<HudMenu>(this);
    if (dayText) {
        dayText->gameObject().SetActive(false);
    }
    // The handler captures this menu, so the connection must not outlive it; OnDestroyed cuts it.
    tokenConnection_ = BattlePassManager::OnTokenDropped().Connect(
        [this](glm::vec3 position, int value) { ShowBPTokenUI(position, value); });
}

void HudMenu::OnDestroyed() {
    BattlePassManager::OnTokenDropped().Disconnect(tokenConnection_);
    // Cleared only while it still points here, so a newer menu that has taken the place stays
    // registered.
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

void HudMenu::ShowBPTokenUI(glm::vec3, int value) {
    if (tokenResults.empty()) {
        return;
    }
    // The popups are used in turn: with three of them, a count of 3 wraps to 0. The empty list is
    // ruled out first because a remainder by zero is undefined. The count moves on even past an
    // unset popup, so the next drop tries the next entry.
    count %= int(tokenResults.size());
    auto& popup = tokenResults[std::size_t(count)];
    ++count;
    if (!popup) {
        return;
    }
    if (popup->textTokenValue) {
        popup->textTokenValue->SetText("+" + std::to_string(value));
    }
    // Shown again from the start when it is still up from an earlier drop.
    popup->gameObject().SetActive(false);
    popup->gameObject().SetActive(true);
}

void HudMenu::OnUpdate() {
    auto* flow = BattleFlow::Instance();
    if (flow != nullptr && flow->isInBattle) {
        playingTime += engine::Time::Delta();
    }
}

void HudMenu::ShowWaveDay() {
    playingTime = 0;
    QuestDataTransfer day;
    // A stored wave of 0 is reported to the quests as day 1.
    day.dayBattle = UserData::CurrentWave().Value() + 1;
    QuestManager::Raise(QuestKeyName::GoToDay, day);
    // Each wave counts its own switches for the test bot's log.
    if (Player* player = Player::Instance(); player != nullptr && player->gunList) {
        player->gunList->ResetAmountChangedGunForBot();
    }
    BotManager::ResetBattleCounters();
    // The bot fires and reloads by itself; its overlay says so.
    bool bot = BotManager::IsBotPlaying();
    for (auto* object : {shootButton ? &shootButton->gameObject() : nullptr,
                         firingButtonMask ? &firingButtonMask->gameObject() : nullptr,
                         reloadButton ? &reloadButton->gameObject() : nullptr}) {
        if (object != nullptr) {
            object->SetActive(!bot);
        }
    }
    if (overlapPanel) {
        overlapPanel->SetActive(bot);
    }
    for (auto& popup : tokenResults) {
        if (popup) {
            popup->gameObject().SetActive(false);
        }
    }
    // The square shrinks with the profile's share of the bot's full reach.
    if (auto* manager = BotManager::Instance(); bot && botView && manager->botData) {
        botView->transform().SetLocalScale(glm::vec3(manager->botData->findZombieRatio));
    }
    // The rest needs the label, so a step that must run without one belongs above this return.
    if (!dayText) {
        return;
    }
    dayText->gameObject().SetActive(true);
    std::string title = WaveTitle::Normal(UserData::CurrentWave().Value());
    if (!title.empty()) {
        dayText->SetText(title);
    }
    // Put back to 1 before the animation takes the label, so no scale left from an earlier wave
    // carries over.
    dayText->transform().SetLocalScale(glm::vec3(1));
    if (auto* effects = UIPostEffectController::Instance()) {
        effects->AnimDayInfo(*dayText);
    }
}

void HudMenu::OnToggleBotViewClicked(bool isCheck) {
    if (botView) {
        botView->gameObject().SetActive(isCheck);
    }
}

void HudMenu::SetActionButtons(bool usable) {
    if (shootButton) {
        shootButton->interactable = usable;
    }
    if (reloadButton) {
        reloadButton->interactable = usable;
    }
}

void HudMenu::OnGamePaused() {
    BattleUiManager::CurrentScreen = "Battle/Paused";
    if (auto* flow = BattleFlow::Instance()) {
        flow->PauseBattle();
    }
    SetActionButtons(false);
}

void HudMenu::OnGameResumed() {
    BattleUiManager::CurrentScreen = "Battle";
    SetActionButtons(true);
}

void HudMenu::LockAllButtons() {
    SetActionButtons(false);
    if (pauseButton) {
        pauseButton->interactable = false;
    }
    for (auto& toggle : gunToogles) {
        if (toggle) {
            toggle->interactable = false;
        }
    }
}

void HudMenu::UnlockAllButtons() {
    SetActionButtons(true);
    if (pauseButton) {
        pauseButton->interactable = true;
    }
    // A slot bound to a weapon is usable only while its weapon is; an unbound one is usable.
    for (auto& toggle : gunToogles) {
        if (!toggle) {
            continue;
        }
        // The plain unlock comes first and UpdateGunLock after it, so the weapon's own state has
        // the last word.
        toggle->interactable = true;
        if (auto* slot = toggle->gameObject().GetComponent<GunToggle>()) {
            slot->UpdateGunLock();
        }
    }
}

void HudMenu::UnlockShootButton() {
    if (shootButton) {
        shootButton->interactable = true;
    }
}

// The index counts within gunToogles; one out of range or an unset entry is ignored. The weapon's
// lock and ammo are not consulted here.
void HudMenu::UnlockGun(int index) {
    if (index >= 0 && index < int(gunToogles.size()) && gunToogles[std::size_t(index)]) {
        gunToogles[std::size_t(index)]->interactable = true;
    }
}

void HudMenu::SetFiringMaskPercent(float fillAmount) {
    if (firingButtonMask) {
        firingButtonMask->fillAmount = fillAmount;
    }
}

void HudMenu::ShowBossTargetGroup(glm::vec3 position) {
    Run(FollowBossTarget(position));
}

// The marker keeps to one fixed world point as the camera moves; it does not track the boss. The
// position is taken by value because the routine outlives the call that started it. A missing
// camera or widget skips that frame but not the loop, so the marker appears once they are there.
engine::Routine HudMenu::FollowBossTarget(glm::vec3 position) {
    isShowBossTarget = true;
    while (isShowBossTarget) {
        auto* camera = engine::Camera::Main();
        if (camera != nullptr && containGroupBossTarget && targetBoss) {
            glm::vec3 screen = camera->WorldToScreenPoint(position);
            containGroupBossTarget->SetActive(true);
            targetBoss->anchoredPosition = AnchoredAt(*targetBoss, {screen.x, screen.y});
        }
        co_await engine::NextFrame{};
    }
}

namespace {
// Looked up afresh on each press, so no trigger is remembered between presses. The result may be
// null, and callers test it.
WeaponTrigger* Trigger() {
    return engine::World::Get().FindObjectOfType<WeaponTrigger>(true).Get();
}
} // namespace

void HudMenu::OnShootDown() {
    if (auto* trigger = Trigger()) {
        trigger->OnShootButtonDown();
    }
    if (auto* ui = BattleUiManager::Instance()) {
        ui->OnShoot();
    }
}

void HudMenu::OnShootUp() {
    if (auto* trigger = Trigger()) {
        trigger->OnShootButtonUp();
    }
}

void HudMenu::OnReloadClicked() {
    if (auto* trigger = Trigger()) {
        trigger->OnReloadButtonClick();
    }
}

// A loop tests the flag when it next wakes, before it would show the group again, so the group
// hidden here stays hidden until the marker is next asked for.
void HudMenu::HideBossTargetGroup() {
    // Ends every marker loop: they all test the same flag.
    isShowBossTarget = false;
    if (containGroupBossTarget) {
        containGroupBossTarget->SetActive(false);
    }
}

// Any mode does the same: shoot and reload become usable, while the pause button, the weapon slots
// and the boss marker are left as they are.
void HudMenu::Reset(ResetMode /*mode*/) {
    SetActionButtons(true);
}

} // namespace Grimhollow
