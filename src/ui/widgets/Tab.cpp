/*
 * Passes pointer events on to the TabGroup under the tab's index; the group decides what is
 * selected and calls Show back on the tabs. A locked tab, or one without a group, passes nothing
 * on.
 */
#include "ui/widgets/Tab.h"

#include "engine/scene/GameObject.h"
#include "ui/audio/UISoundManager.h"
#include "ui/widgets/TabGroup.h"

namespace Grimhollow {

void Tab::OnCreated() {
    if (iconLock) {
        iconLock->SetActive(false);
    }
}

void Tab::OnStart() {
    if (auto* parent = gameObject().Parent()) {
        // A group assigned beforehand, as GetTabs does, is kept; otherwise the search begins at
        // the parent.
        if (!tabGroup) {
            tabGroup = engine::Ref<TabGroup>(parent->GetComponentInParent<TabGroup>());
        }
    }
    // The index is the place among siblings, matching the one GetTabs hands out, so the order of
    // the objects is the order of the tabs.
    index = transform().SiblingIndex();
}

void Tab::SetColor(bool isActiveFlag) {
    if (background) {
        background->color = isActiveFlag ? tabSelectedColor : tabIdleColor;
    }
}

void Tab::SetSprite(bool isActiveFlag) {
    if (background) {
        background->sprite = isActiveFlag ? activeTabSprite : inactiveTabSprite;
    }
}

// With the None type neither branch runs, and the look stays as it is.
void Tab::Show(bool isActiveFlag) {
    if (type == TabTransitionType::Sprite) {
        SetSprite(isActiveFlag);
    } else if (type == TabTransitionType::Color) {
        SetColor(isActiveFlag);
    }
}

void Tab::Lock() {
    IsLock = true;
    if (background) {
        background->color = {1, 1, 1, 0.3f};
    }
    for (auto& object : showOnUnlockObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    if (iconLock) {
        iconLock->SetActive(true);
    }
}

void Tab::Unlock() {
    IsLock = false;
    if (background) {
        background->color = glm::vec4(1);
    }
    for (auto& object : showOnUnlockObjects) {
        if (object) {
            object->SetActive(true);
        }
    }
    if (iconLock) {
        iconLock->SetActive(false);
    }
}

void Tab::OnPointerEnter(const engine::PointerData&) {
    if (!IsLock && tabGroup) {
        tabGroup->OnTabEnter(index);
    }
}

void Tab::OnPointerClick(const engine::PointerData&) {
    // Checked before the sound, so a locked tab stays silent.
    if (IsLock || !tabGroup) {
        return;
    }
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayGunSlotClick();
    }
    tabGroup->OnTabSelected(index);
}

void Tab::OnPointerExit(const engine::PointerData&) {
    if (!IsLock && tabGroup) {
        tabGroup->OnTabExit(index);
    }
}

} // namespace Grimhollow
