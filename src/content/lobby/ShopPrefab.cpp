#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "content/weapons/WeaponPictures.h"
#include "data/tables/GunConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "lobby/FillTallWindow.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/shop/GunStatDisplay.h"
#include "lobby/shop/ItemSelector.h"
#include "lobby/shop/Loadout.h"
#include "lobby/shop/SelectedCardMark.h"
#include "lobby/shop/WeaponShopMenu.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "ui/theme/UiTheme.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

/// Reference units above the screen's middle where the cards, the view and the panel meet when they grow.
constexpr float GrowthLine = 10;

/// Lets one of the three groups grow on a 4:3 window about the shared line, where it stays put, so that
/// the three keep their tops level. A tenth larger is as far as the panel can grow before it meets the view.
void GrowAboutTheLine(engine::RectTransform& rect) {
    float height = rect.Size().y;
    float bottom = rect.anchoredPosition.y - rect.pivot.y * height;
    rect.pivot.y = (GrowthLine - bottom) / height;
    rect.anchoredPosition.y = GrowthLine;
    rect.gameObject().AddComponent<FillTallWindow>().maxScale = 1.1f;
}

template <class T>
engine::Ref<T> RefOf(T& value) {
    return engine::Ref<T>(value);
}

engine::Ref<engine::GameObject> ObjectOf(engine::Component& component) {
    return engine::Ref<engine::GameObject>(component.gameObject());
}

WeaponViewContainer& WeaponView(engine::Transform& parent, WeaponShopMenu& shop) {
    auto& view =
        WeaponViewRig(parent, {{0.5f, 0.5f}, {-65, 20}, {320, 320}}); // between the cards and the panel
    shop.weaponView = RefOf(view);
    shop.weaponModelTexture =
        engine::Ref<engine::RectTransform>(*view.gameObject().GetComponent<engine::RectTransform>());
    GrowAboutTheLine(*shop.weaponModelTexture);
    return view;
}

/// One stat row: its name, its figure, the current and upgrade fills, and the bonus of the next level.
ShopPanel::Bar StatRow(engine::Transform& rows, const std::string& caption,
                       engine::Ref<engine::UiText>& figure) {
    auto& row = Rect(caption, rows, {{0.5f, 1}, {0, 0}, {400, 50}});
    Label("Name", row.transform(), {{0, 1}, {0, -12}, {200, 24}, {0, 0.5f}}, Text(caption), UiTheme::Small,
          UiTheme::TextDim)
        .alignH = engine::TextAlignH::Left;
    auto& value = Label("Value", row.transform(), {{1, 1}, {-70, -12}, {130, 24}, {1, 0.5f}}, "",
                        UiTheme::Small, UiTheme::Text);
    value.alignH = engine::TextAlignH::Right;
    figure = RefOf(value);
    ShopPanel::Bar bar;
    bar.row = ObjectOf(row);
    auto& bonus = Label("Bonus", row.transform(), {{1, 1}, {0, -12}, {66, 24}, {1, 0.5f}}, "", UiTheme::Small,
                        UiTheme::Win);
    bar.bonus = RefOf(bonus);
    auto& track = Panel("Track", row.transform(), {{0, 0}, {28, 10}, {344, 12}, {0, 0.5f}}, UiTheme::Inset);
    auto& upgrade =
        Panel("Upgrade", track.transform(), {{0, 0.5f}, {0, 0}, {0, 12}, {0, 0.5f}}, UiTheme::Win);
    auto& current =
        Panel("Current", track.transform(), {{0, 0.5f}, {0, 0}, {0, 12}, {0, 0.5f}}, UiTheme::Accent);
    bar.upgradeFill =
        engine::Ref<engine::RectTransform>(*upgrade.gameObject().GetComponent<engine::RectTransform>());
    bar.currentFill =
        engine::Ref<engine::RectTransform>(*current.gameObject().GetComponent<engine::RectTransform>());
    return bar;
}

void DetailPanel(engine::Transform& parent, WeaponShopMenu& shop) {
    auto& p = shop.panel;
    // As wide as the cards' share of the width plus a margin, so the view stays midway between the two on
    // a wide window; the rows keep their width in the middle of it.
    auto& detail = Panel("Detail", parent, {{1, 0.5f}, {-24, 10}, {72, 470}, {1, 0.5f}}, UiTheme::Panel);
    detail.gameObject().GetComponent<engine::RectTransform>()->anchorMin.x = 0.72f;
    GrowAboutTheLine(*detail.gameObject().GetComponent<engine::RectTransform>());
    auto& panel = detail.transform();
    p.gunNameText = RefOf(
        Label("GunName", panel, {{0.5f, 1}, {-42, -36}, {316, 48}}, "", UiTheme::Heading, UiTheme::Text));
    p.gunLevelText =
        RefOf(Label("Level", panel, {{0.5f, 1}, {171, -36}, {76, 34}}, "", UiTheme::Body, UiTheme::Gold));
    // The rows stack in a column, so that the rows a melee weapon hides leave no gap.
    auto& rows = Rect("Stats", panel, {{0.5f, 1}, {0, -67}, {400, 260}, {0.5f, 1}});
    auto& column = rows.gameObject().AddComponent<engine::LayoutGroup>();
    column.spacing = {0, 2};
    p.damage = StatRow(rows.transform(), "gunstore.damage", p.damageText);
    p.fireRate = StatRow(rows.transform(), "gunstore.firerate", p.fireRateText);
    p.clipSize = StatRow(rows.transform(), "gunstore.clipsize", p.clipSizeText);
    p.reload = StatRow(rows.transform(), "gunstore.reload", p.reloadText);
    p.ammo = StatRow(rows.transform(), "gunstore.ammo", p.ammoText);
    p.infinityLabel =
        ObjectOf(Label("Infinity", *p.ammoText->transform().Parent(),
                       {{1, 1}, {-70, -12}, {60, 24}, {1, 0.5f}}, "∞", UiTheme::Body, UiTheme::Text));

    // Unlock: gold (waits for the gun's day) and diamonds (never wait), or the watch button of ad guns.
    auto& unlock = Rect("UnlockPanel", panel, {{0.5f, 0}, {0, 90}, {400, 170}});
    p.unlockPanel = ObjectOf(unlock);
    // The label sits just over the buttons, clear of the last stat bar above it.
    p.unlockLabelText = RefOf(Label("UnlockLabel", unlock.transform(), {{0.5f, 0}, {0, 116}, {320, 30}}, "",
                                    UiTheme::Body, UiTheme::Text));
    p.iconLockUnlock =
        ObjectOf(Icon("Lock", unlock.transform(), {{0, 0}, {22, 116}, {26, 26}}, "lobby/lock"));
    auto& gold = Button("Shop.UnlockGold", unlock.transform(), {{0, 0}, {100, 50}, {190, 76}},
                        UiTheme::Secondary, "", "", Call(shop, &WeaponShopMenu::OnButtonUnlockByGoldClicked));
    p.unlockGoldPriceText = RefOf(Amount("Price", gold.transform(), {{0.5f, 0.5f}, {0, 0}, {150, 40}},
                                         "lobby/gold", "", UiTheme::Gold));
    p.unlockByGoldButton = RefOf(gold);
    auto& diamond =
        Button("Shop.UnlockDiamond", unlock.transform(), {{1, 0}, {-100, 50}, {190, 76}}, UiTheme::Secondary,
               "", "", Call(shop, &WeaponShopMenu::OnButtonUnlockByDiamondClicked));
    p.unlockDiamondPriceText = RefOf(Amount("Price", diamond.transform(), {{0.5f, 0.5f}, {0, 0}, {150, 40}},
                                            "lobby/diamond", "", UiTheme::Diamond));
    p.unlockByDiamondButton = RefOf(diamond);
    // The watch-to-unlock button sits inside the unlock panel: it takes the priced buttons' place.
    auto& watch =
        Button("Shop.WatchAds", unlock.transform(), {{0.5f, 0}, {0, 50}, {380, 76}}, UiTheme::Accent,
               "lobby/video", "0/0", Call(shop, &WeaponShopMenu::OnButtonUnlockByWatchAdsClicked));
    watch.gameObject().SetActive(false);
    shop.btnWatchAds = RefOf(watch);
    shop.txtWatchAds =
        engine::Ref<engine::UiText>(*watch.gameObject().GetComponentInChildren<engine::UiText>(true));

    // Upgrade and equip.
    auto& upgrade = Rect("UpgradePanel", panel, {{0.5f, 0}, {0, 40}, {400, 170}});
    p.upgradePanel = ObjectOf(upgrade);
    auto& up = Button("Shop.Upgrade", upgrade.transform(), {{0, 0}, {100, 110}, {190, 96}}, UiTheme::Win, "",
                      "", Call(shop, &WeaponShopMenu::OnUpgradeButtonClicked));
    p.upgradeButton = RefOf(up);
    Icon("Arrow", up.transform(), {{0, 1}, {26, -26}, {30, 30}}, "lobby/upgrade");
    p.upgradeLabelText = RefOf(Label("UpgradeLabel", up.transform(), {{0.5f, 1}, {16, -26}, {140, 30}}, "",
                                     UiTheme::Small, UiTheme::Text, true));
    p.upgradePriceText = RefOf(
        Amount("Price", up.transform(), {{0.5f, 0}, {0, 28}, {130, 32}}, "lobby/gold", "", UiTheme::Gold));
    p.iconLockUpgrade = ObjectOf(Icon("Lock", up.transform(), {{1, 0}, {-20, 28}, {22, 22}}, "lobby/lock"));
    auto& max = Button("Shop.Max", upgrade.transform(), {{0, 0}, {100, 110}, {190, 96}}, UiTheme::Secondary,
                       "", Text("gunstore.max"));
    max.interactable = false;
    p.maxButton = RefOf(max);
    auto& equip =
        Button("Shop.Equip", upgrade.transform(), {{1, 0}, {-100, 110}, {190, 96}}, UiTheme::Secondary,
               "lobby/check", Text("gunstore.equip"), Call(shop, &WeaponShopMenu::OnEquipButtonClicked));
    p.equipButton = RefOf(equip);
    auto& equipped = Label("Equipped", upgrade.transform(), {{1, 0}, {-100, 110}, {190, 96}},
                           Text("gunstore.equipped"), UiTheme::Body, UiTheme::Win, true);
    p.hasEquippedButton = ObjectOf(equipped);

    // The ad store's trial and claim.
    auto& trial = Rect("TryAdsPanel", panel, {{0.5f, 0}, {0, 90}, {400, 170}});
    p.tryAdsPanel = ObjectOf(trial);
    p.txtDesc = RefOf(
        Label("Desc", trial.transform(), {{0.5f, 0}, {0, 116}, {380, 30}}, "", UiTheme::Body, UiTheme::Text));
    p.btnTryAds =
        RefOf(Button("Shop.TryNow", trial.transform(), {{0.5f, 0}, {0, 50}, {380, 76}}, UiTheme::Accent,
                     "lobby/video", Text("common.trynow"), Call(shop, &WeaponShopMenu::OnBtnTryNowClicked)));
    auto& claim = Rect("ClaimPanel", panel, {{0.5f, 0}, {0, 90}, {400, 170}});
    p.claimPanel = ObjectOf(claim);
    p.btnClaim =
        RefOf(Button("Shop.Claim", claim.transform(), {{0.5f, 0}, {0, 50}, {380, 76}}, UiTheme::Win,
                     "lobby/check", Text("common.claim"), Call(shop, &WeaponShopMenu::OnBtnClaimClicked)));
    for (auto* hidden : {&p.tryAdsPanel, &p.claimPanel, &p.upgradePanel}) {
        (*hidden)->SetActive(false);
    }
}

using Objects = std::vector<engine::Ref<engine::GameObject>>;

/// Shows tab `tab`'s card list and its mark, and hides the others'.
void ShowTab(const Objects& lists, const Objects& marks, int tab) {
    for (int other = 0; other < int(lists.size()); ++other) {
        for (const auto* objects : {&lists, &marks}) {
            if (other < int(objects->size()) && (*objects)[other]) {
                (*objects)[other]->SetActive(other == tab);
            }
        }
    }
}

/// The gun a tab shows in the panel when it is opened: the slot's equipped gun when it is in the tab, else
/// the first card's, so that the panel never describes a gun of another tab.
int GunOfTab(const std::vector<int>& guns, int tab) {
    auto* equipped = Loadout::Equipped(static_cast<GunType>(tab + 1));
    if (equipped != nullptr && std::find(guns.begin(), guns.end(), equipped->Value()) != guns.end()) {
        return equipped->Value();
    }
    return guns.empty() ? 0 : guns.front();
}

/// The four weapon tabs and, under each, the cards of its guns.
void GunTabs(engine::Transform& parent, WeaponShopMenu& shop, ItemSelector& selector) {
    static const char* icons[] = {"lobby/rifle", "lobby/melee", "lobby/special", "lobby/heavy"};
    // The cards take a share of the width, so that a wide window shows three to a row instead of
    // leaving a band between them and the view; the group hangs from the middle height, level with the
    // detail panel, so that a tall window does not pull the two apart.
    auto& tabs = Rect("WeaponPanel", parent, {{0, 0.5f}, {24, 248}, {-24, 560}, {0, 1}});
    tabs.anchorMax.x = 0.28f;
    GrowAboutTheLine(tabs);
    std::vector<engine::Ref<engine::GameObject>> lists;
    for (int tab = 0; tab < 4; ++tab) {
        auto& list = Rect(fmt::format("List{}", tab), tabs.transform(), {{0, 1}, {0, -80}, {0, 480}, {0, 1}});
        list.anchorMax.x = 1;
        lists.emplace_back(list.gameObject());
        auto& grid = list.gameObject().AddComponent<engine::LayoutGroup>();
        grid.kind = engine::LayoutGroup::Kind::Grid;
        grid.cellSize = {140, 108};
        grid.spacing = {10, 10};
        auto& group = list.gameObject().AddComponent<engine::ToggleGroup>();
        auto guns = Tolvane::GunConfig::Instance();
        for (const auto& gun : guns ? guns->dataArray : std::vector<Tolvane::GunConfigData>{}) {
            if (static_cast<int>(gun.GunType) != tab + 1) {
                continue;
            }
            auto& back = Panel(fmt::format("Card{}", gun.GunID), list.transform(),
                               {{0, 1}, {0, 0}, {140, 108}}, UiTheme::Inset);
            auto& toggle = back.gameObject().AddComponent<engine::Toggle>();
            toggle.SetGroup(&group);
            toggle.targetGraphic = engine::Ref<engine::Graphic>(back);
            auto& card = back.gameObject().AddComponent<GunStatDisplay>();
            card.gunIndex = gun.GunID;
            card.toggle = RefOf(toggle);
            card.itemSelector = RefOf(selector);
            // Lit while the panel shows this gun; under the picture and the name, so a name of two lines
            // keeps clear of it.
            auto& mark =
                Panel("Selected", back.transform(), {{0.5f, 0.5f}, {0, 0}, {136, 104}}, UiTheme::Secondary);
            mark.raycastTarget = false;
            auto& selected = back.gameObject().AddComponent<SelectedCardMark>();
            selected.selector = RefOf(selector);
            selected.mark = engine::Ref<engine::Graphic>(mark);
            selected.gunId = gun.GunID;
            auto& avatar = Icon("Avatar", back.transform(), {{0.5f, 0.5f}, {0, 14}, {76, 76}}, icons[tab]);
            if (auto picture = WeaponPicture(gun.GunID); picture.image) {
                avatar.sprite = picture;
            }
            card.gunAvatar = RefOf(avatar);
            // Room for two lines, so a long name in another language wraps rather than shrinking away.
            Label("Name", back.transform(), {{0.5f, 0}, {0, 18}, {132, 32}},
                  Text(fmt::format("gun.{}", gun.GunID)), UiTheme::Small * 0.8f, UiTheme::Text);
            card.ownedLabel =
                ObjectOf(Icon("Owned", back.transform(), {{0, 1}, {16, -16}, {22, 22}}, "lobby/check"));
            card.equippedLabel = ObjectOf(
                Panel("Equipped", back.transform(), {{1, 1}, {-12, -12}, {16, 16}}, UiTheme::Accent));

            shop.BindItemDisplayData(card);
        }
        list.gameObject().SetActive(tab == 0);
    }
    // The marks are made with their buttons, after the handlers that switch them.
    auto marks = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
    for (int tab = 0; tab < 4; ++tab) {
        std::vector<int> guns;
        for (auto* card : lists[tab]->GetComponentsInChildren<GunStatDisplay>(true)) {
            guns.push_back(card->gunIndex);
        }
        auto& button = Button(fmt::format("Shop.Tab{}", tab), tabs.transform(),
                              {{0, 1}, {tab * 74.0f + 34, -34}, {68, 64}}, UiTheme::Secondary, icons[tab], "",
                              [lists, marks, guns, tab, select = RefOf(selector)] {
                                  ShowTab(lists, *marks, tab);
                                  if (select) {
                                      select->SelectItem(GunOfTab(guns, tab));
                                  }
                              });
        // The open tab is underlined in the hot colour.
        auto& mark = Panel("Selected", button.transform(), {{0.5f, 0}, {0, 5}, {52, 6}}, UiTheme::Accent);
        mark.raycastTarget = false;
        mark.gameObject().SetActive(tab == 0);
        marks->emplace_back(mark.gameObject());
        auto& lock = Icon("Lock", button.transform(), {{1, 1}, {-12, -12}, {22, 22}}, "lobby/lock");
        lock.gameObject().SetActive(false);
        if (tab == 2) {
            shop.specialTab = RefOf(button);
            shop.specialTabLock = ObjectOf(lock);
        } else if (tab == 3) {
            shop.heavyTab = RefOf(button);
            shop.heavyTabLock = ObjectOf(lock);
        }
    }
}

engine::GameObject& BuildWeaponShop() {
    auto& canvas = ScreenCanvas("CanvasWeaponShopMenu", ScreenOrder);
    auto& root = canvas.transform();
    Cover("Background", root, {0.05f, 0.055f, 0.07f, 1});
    auto& shop = canvas.gameObject().AddComponent<WeaponShopMenu>();
    auto& selector = canvas.gameObject().AddComponent<ItemSelector>();
    shop.itemSelector = RefOf(selector);
    WeaponView(root, shop); // under the panels, which fade while it is inspected
    auto& border = Rect("Border", root, {});
    border.Stretch();
    shop.border = RefOf(border);
    auto& inspection = border.gameObject().AddComponent<engine::CanvasGroup>();
    shop.weaponInspectionObjects = RefOf(inspection);
    shop.canvasResource = RefOf(ResourceBar(border.transform()));
    GunTabs(border.transform(), shop, selector);
    DetailPanel(border.transform(), shop);
    shop.backButton =
        RefOf(CloseButton("Shop", border.transform(), Call(shop, &WeaponShopMenu::OnCloseButtonClicked)));
    shop.playButton =
        RefOf(Button("Shop.Play", border.transform(), {{1, 0}, {-150, 70}, {240, 110}}, UiTheme::Accent,
                     "lobby/play", Text("common.play"), Call(shop, &WeaponShopMenu::OnPlayButtonClicked)));
    // The special shop's bags and the removal of ads, below the gun cards.
    Button("Shop.Special", border.transform(), {{0, 0}, {170, 70}, {290, 84}}, UiTheme::Gold, "lobby/gold",
           Text("iapshop.title"), Call(shop, &WeaponShopMenu::OnSpecialButtonClicked));
    Localize(canvas.gameObject());
    return canvas.gameObject();
}

void RegisterShopPrefab() {
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasWeaponShopMenu",
                                        []() -> engine::GameObject& { return BuildWeaponShop(); });
}

const Registration registration(&RegisterShopPrefab);

} // namespace

} // namespace content::lobby
