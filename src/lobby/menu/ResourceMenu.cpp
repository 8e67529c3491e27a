/*
 * Drives the energy part of the resource bar and turns its button taps into menu openings. A
 * reported energy change puts the change text back on the energy box and picks a target above or
 * below it; the frame update then moves and fades the text until it is nearly invisible. The same
 * update keeps the countdown current.
 */
#include "lobby/menu/ResourceMenu.h"

#include "data/economy/PlayerResourceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "lobby/store/StoreMenu.h"
#include "ui/BattleUiManager.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace Grimhollow {

void ResourceMenu::OnCreated() {
    if (auto* resources = PlayerResourceManager::Instance()) {
        // The callback holds a Ref and tests it, so a change reported after the bar is gone does
        // nothing.
        resources->OnEnergyChange = [self = engine::Ref<ResourceMenu>(this)](int change) {
            if (self) {
                self->PlayChangeEnergyEffect(change);
            }
        };
    }
}

void ResourceMenu::OnButtonEnergyClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowEnergyMenu();
    }
}

void ResourceMenu::OnButtonShopClicked() {
    OpenStoreAt(-1);
}
void ResourceMenu::OnButtonAddGoldClicked() {
    OpenStoreAt(2);
}
void ResourceMenu::OnButtonAddDiamondClicked() {
    OpenStoreAt(1);
}

// A negative section opens the store without moving it, which is what the plain shop button asks
// for with -1.
void ResourceMenu::OpenStoreAt(int section) {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowStoreMenu();
    }
    if (auto store = engine::World::Get().FindObjectOfType<StoreMenu>(true); store && section >= 0) {
        store->MoveToSection(section);
    }
}

void ResourceMenu::ResetChangeEnergyEffect() {
    if (energyChangeRect && energyBox) {
        energyChangeRect->anchoredPosition = energyBox->anchoredPosition;
    }
    if (energyChange) {
        energyChange->alpha = 1;
    }
    if (txtEnergyChange) {
        txtEnergyChange->SetText("");
    }
    changeEnergy = false;
}

void ResourceMenu::PlayChangeEnergyEffect(int change) {
    auto* resources = PlayerResourceManager::Instance();
    if (resources == nullptr || !resources->CanPlay()) {
        return;
    }
    // Resetting first makes a change that arrives in mid-flight start again from the box at full
    // opacity.
    ResetChangeEnergyEffect();
    changeEnergy = true;
    if (txtEnergyChange) {
        txtEnergyChange->SetText(change < 0 ? std::to_string(change) : "+" + std::to_string(change));
    }
    glm::vec2 from = energyBox ? energyBox->anchoredPosition : glm::vec2(0);
    // Widgets have y up: a loss sinks, a gain rises.
    target_ = from + glm::vec2(0, change < 0 ? -flyDistance : flyDistance);
}

void ResourceMenu::OnUpdate() {
    auto* resources = PlayerResourceManager::Instance();
    if (resources != nullptr && energyCountdown) {
        bool charging = resources->CanChargeEnergy();
        energyCountdown->SetActive(charging);
        if (charging && txtEnergyCountdown) {
            int seconds =
                std::max(0, int(resources->NextChargeEnergy().SecondsSince(engine::DateTime::Now())));
            // The text is rebuilt only when the whole second changes; 125 seconds reads 02:05.
            if (seconds != shownSeconds_) {
                shownSeconds_ = seconds;
                txtEnergyCountdown->SetText(fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60));
            }
        }
    }
    if (!energyChange) {
        return;
    }
    if (changeEnergy) {
        // Each frame takes a share of what remains: at 0.03 the alpha runs 1, 0.97, 0.941 and so
        // on, and drops below the 0.03 limit after about 116 frames.
        energyChange->alpha = glm::mix(energyChange->alpha, 0.0f, flyFactor);
        if (energyChangeRect) {
            energyChangeRect->anchoredPosition =
                glm::mix(energyChangeRect->anchoredPosition, target_, flyFactor);
        }
        changeEnergy = energyChange->alpha >= 0.03f;
    }
    // This ends the long tail of the fade, and also hides the text after a reset, which leaves the
    // alpha at 1.
    if (!changeEnergy) {
        energyChange->alpha = 0;
    }
}

} // namespace Grimhollow
