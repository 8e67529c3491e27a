#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/UiImage.h"

#include <vector>

namespace Grimhollow {

class TabGroup;

/// One tab of a tab bar: shows selected or idle by colour or sprite, and can be locked.
class Tab : public engine::Component,
            public engine::IPointerEnterHandler,
            public engine::IPointerClickHandler,
            public engine::IPointerExitHandler {
public:
    enum class TabTransitionType { None = 0, Color = 1, Sprite = 2 };

    TabTransitionType type = TabTransitionType::Color;
    engine::Ref<engine::UiImage> background;
    glm::vec4 tabIdleColor{1, 1, 1, 0.6f}, tabSelectedColor{1};
    engine::Sprite activeTabSprite, inactiveTabSprite;
    engine::Ref<engine::GameObject> iconLock;
    std::vector<engine::Ref<engine::GameObject>> showOnUnlockObjects;
    engine::Ref<TabGroup> tabGroup;
    int index = 0;
    bool IsLock = false;
    engine::Signal<> onTabSelected, onTabDeselected;

    void Select() { onTabSelected.Emit(); }
    void Deselect() { onTabDeselected.Emit(); }
    void SetColor(bool isActiveFlag);
    void SetSprite(bool isActiveFlag);
    /// Shows the tab selected or idle in its transition's way.
    void Show(bool isActiveFlag);
    void Lock();
    void Unlock();

    void OnPointerEnter(const engine::PointerData&) override;
    void OnPointerClick(const engine::PointerData&) override;
    void OnPointerExit(const engine::PointerData&) override;

protected:
    void OnCreated() override;
    void OnStart() override;
};

} // namespace Grimhollow
