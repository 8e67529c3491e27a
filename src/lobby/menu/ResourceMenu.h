#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiText.h"

#include <glm/vec2.hpp>

#include <string>

namespace Grimhollow {

/// The bar at the top of the lobby, the weapon shop and the store: energy, gold and diamonds (the
/// figures are bound labels of the scene). Its own work is the energy side: the countdown to the next
/// timed charge, and a "+n" or "-n" that flies off the energy box whenever energy changes.
class ResourceMenu : public engine::Component {
public:
    engine::Ref<engine::RectTransform> energyBox;
    engine::Ref<engine::RectTransform> energyChangeRect;
    engine::Ref<engine::CanvasGroup> energyChange;
    engine::Ref<engine::UiText> txtEnergyChange;
    engine::Ref<engine::GameObject> energyCountdown;
    engine::Ref<engine::UiText> txtEnergyCountdown;
    bool changeEnergy = false;
    /// Reference units the change text flies from the box; farther reads slower at the same fade.
    float flyDistance = 150;
    /// Share of the way to the target covered each frame, so the flight follows the frame rate.
    float flyFactor = 0.03f;

    void OnButtonEnergyClicked();
    void OnButtonShopClicked();
    void OnButtonAddGoldClicked();
    void OnButtonAddDiamondClicked();
    void PlayChangeEnergyEffect(int change);
    void ResetChangeEnergyEffect();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void OpenStoreAt(int section);

    glm::vec2 target_{0};
    int shownSeconds_ = -1;
};

} // namespace Grimhollow
