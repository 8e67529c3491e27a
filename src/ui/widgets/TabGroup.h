#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Grimhollow {

class Tab;

/// A tab bar and its pages, paired by index: selecting a tab shows its page and hides the others.
class TabGroup : public engine::Component {
public:
    std::vector<engine::Ref<Tab>> tabs;
    std::vector<engine::Ref<engine::GameObject>> pages;
    int tabNum = 0, pageNum = 0;
    /// Unset: the group's second child holds the tabs and its first child the pages.
    engine::Ref<engine::Transform> parentTab, parentPage;
    engine::Ref<Tab> selectedTab;

    void GetTabs();
    void OnTabSelected(int tabIndex);
    void OnTabEnter(int tabIndex);
    void OnTabExit(int tabIndex);
    /// The tab of the gun type in hand; the first tab until the weapons say which that is.
    void SelectCurrentWeaponTab(int gunType = 0);
    void LockTab(int tabIndex);
    void UnLockTab(int tabIndex);
    void ResetTabs();

protected:
    void OnCreated() override { GetTabs(); }
    void OnEnabled() override { SelectCurrentWeaponTab(); }
};

} // namespace Grimhollow
