/*
 * Pairs tabs with pages by position and shows one page at a time. GetTabs must fill the two lists
 * first; selecting before that does nothing. Selecting stores the tab, returns the others to idle
 * through ResetTabs, and then shows the chosen tab and its page.
 */
#include "ui/widgets/TabGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiImage.h"
#include "ui/widgets/Tab.h"

namespace Grimhollow {

void TabGroup::GetTabs() {
    auto& self = transform();
    // Without assigned parents, the second child is taken to hold the tabs and the first the
    // pages.
    if (!parentTab && self.ChildCount() > 1) {
        parentTab = engine::Ref<engine::Transform>(self.Child(1));
    }
    if (!parentPage && self.ChildCount() > 0) {
        parentPage = engine::Ref<engine::Transform>(self.Child(0));
    }
    tabNum = parentTab ? parentTab->ChildCount() : 0;
    pageNum = parentPage ? parentPage->ChildCount() : 0;
    tabs.clear();
    pages.clear();
    // Both lists are already empty here, so after a mismatch the group ignores selections and
    // locks.
    if (tabNum != pageNum) {
        engine::Log::Error("Number of tabs does not match number of pages");
        return;
    }
    for (int i = 0; i < tabNum; ++i) {
        auto& tabObject = parentTab->Child(i).gameObject();
        Tab* tab = tabObject.GetComponent<Tab>();
        if (tab != nullptr && !tab->background) {
            tab->background = engine::Ref<engine::UiImage>(tabObject.GetComponent<engine::UiImage>());
        }
        if (tab != nullptr) {
            tab->tabGroup = engine::Ref<TabGroup>(this);
            tab->index = i;
        }
        // A child without a Tab still takes an entry, which keeps tabs[i] and pages[i] a pair.
        tabs.emplace_back(tab);
        auto& page = parentPage->Child(i).gameObject();
        page.SetActive(false);
        pages.emplace_back(page);
    }
}

void TabGroup::OnTabSelected(int tabIndex) {
    if (tabs.empty() || tabIndex < 0 || tabIndex >= int(tabs.size())) {
        return;
    }
    selectedTab = tabs[std::size_t(tabIndex)];
    // selectedTab must be set before this call, since ResetTabs tells by it which tab to skip.
    ResetTabs();
    if (selectedTab) {
        selectedTab->Show(true);
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) {
            pages[i]->SetActive(int(i) == tabIndex);
        }
    }
}

void TabGroup::OnTabEnter(int) {
    ResetTabs();
}

void TabGroup::OnTabExit(int) {
    ResetTabs();
}

// Types 2, 3 and 4 open tabs 1, 2 and 3; type 0 or 7 opens tab 0.
void TabGroup::SelectCurrentWeaponTab(int gunType) {
    // Melee, special and heavy (2 to 4) have their own tabs; every other type shows the first.
    OnTabSelected(gunType >= 2 && gunType <= 4 ? gunType - 1 : 0);
}

void TabGroup::LockTab(int tabIndex) {
    if (tabIndex >= 0 && tabIndex < int(tabs.size()) && tabs[std::size_t(tabIndex)]) {
        tabs[std::size_t(tabIndex)]->Lock();
    }
}

void TabGroup::UnLockTab(int tabIndex) {
    if (tabIndex >= 0 && tabIndex < int(tabs.size()) && tabs[std::size_t(tabIndex)]) {
        tabs[std::size_t(tabIndex)]->Unlock();
    }
}

void TabGroup::ResetTabs() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i] || tabs[i] == selectedTab) {
            continue;
        }
        tabs[i]->Show(false);
        if (pages[i]) {
            pages[i]->SetActive(false);
        }
    }
}

} // namespace Grimhollow
