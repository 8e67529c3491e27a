// The special shop: three gold bags that grow with the day and the removal of ads, each granted when its
// button is pressed.
#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "engine/scene/World.h"
#include "framework/common/ProjectUtils.h"
#include "lobby/offers/NoAdsChecker.h"
#include "lobby/store/GoldBag.h"
#include "lobby/store/IAPShopMenu.h"
#include "ui/theme/UiTheme.h"

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

// Four cards and three gaps take 4 * 220 + 3 * 20 = 940 of the panel's 1000 units, which leaves 30
// at each side; a wider card or a fifth one needs a wider panel.
constexpr glm::vec2 PanelSize{1000, 560};
constexpr float CardWidth = 220, CardHeight = 340, Gap = 20;
/// The bags' multiples of the day's base gold: small, middle and large.
constexpr int BagMultipliers[] = {10, 30, 80};
/// Their drawings, from a pile of coins to a chest, as the store's gold packs grow.
constexpr const char* BagIcons[] = {"lobby/gold_pack_3", "lobby/gold_pack_4", "lobby/gold_pack_5"};

// Centres the row on the panel: 1.5 is the middle of indices 0 to 3, so the cards stand at x =
// -360, -120, 120 and 360. The row hangs 55 below the middle to leave room for the header and the
// gold box.
engine::Transform& Card(const std::string& name, engine::Transform& panel, int index) {
    float x = (float(index) - 1.5f) * (CardWidth + Gap);
    return Panel(name, panel, {{0.5f, 0.5f}, {x, -55}, {CardWidth, CardHeight}}, UiTheme::Inset).transform();
}

// `index` picks the multiplier, the picture and the place in the row together, so it must stay
// within 0 to 2.
void BagCard(IAPShopMenu& shop, engine::Transform& panel, int index) {
    auto& card = Card("Bag" + std::to_string(index), panel, index);
    Icon("Picture", card, {{0.5f, 1}, {0, -90}, {130, 130}}, BagIcons[index]);
    auto& bag = card.gameObject().AddComponent<GoldBag>();
    bag.goldMultiplier = BagMultipliers[index];
    // Built empty, so Localize finds no key in it and adds no localisation; the bag gets the label
    // to fill.
    bag.descriptionText =
        engine::Ref<engine::UiText>(Label("Desc", card, {{0.5f, 0}, {0, 130}, {CardWidth - 20, 64}}, "",
                                          UiTheme::Heading, UiTheme::Gold, true));
    // The button's callback outlives this function, so it holds refs by value and tests both
    // before it uses them.
    engine::Ref<IAPShopMenu> menu(shop);
    engine::Ref<GoldBag> ref(bag);
    Button("IapShop.Bag" + std::to_string(index), card, {{0.5f, 0}, {0, 50}, {CardWidth - 40, 64}},
           UiTheme::Accent, "", Text("common.free"), [menu, ref] {
               if (menu && ref) {
                   menu->OnGoldBagClicked(*ref);
               }
           });
}

void NoAdsCard(IAPShopMenu& shop, engine::Transform& panel) {
    auto& card = Card("NoAds", panel, 3);
    Icon("Picture", card, {{0.5f, 1}, {0, -80}, {100, 100}}, "lobby/noads");
    Label("Desc", card, {{0.5f, 0.5f}, {0, 0}, {CardWidth - 20, 56}}, Text("iapshop.noads"), UiTheme::Body,
          UiTheme::Text, true);
    // The figure comes from the menu's own constant. Of the 150 units the icon takes 34 and its
    // gap 6, which leaves 110 for the text.
    Amount("Gold", card, {{0.5f, 0}, {0, 128}, {150, 34}}, "lobby/gold",
           "+" + Tolvane::ProjectUtils::MoneyToString(IAPShopMenu::NoAdsGold), UiTheme::Gold);
    engine::Ref<IAPShopMenu> menu(shop);
    auto& take = Button("IapShop.NoAds", card, {{0.5f, 0}, {0, 50}, {CardWidth - 40, 64}}, UiTheme::Accent,
                        "", Text("common.free"), [menu] {
                            if (menu) {
                                menu->ApplyPurchasedPack(IAPShopMenu::NoAdsProductId());
                            }
                        });
    auto& checker = take.gameObject().AddComponent<NoAdsChecker>();
    checker.button = engine::Ref<engine::Button>(take);
    // A child of the button, so it moves and hides with it.
    auto& owned = Icon("Owned", take.transform(), {{1, 0.5f}, {-28, 0}, {36, 36}}, "lobby/check");
    checker.purcharedMarker = engine::Ref<engine::GameObject>(owned.gameObject());
}

// ScreenCanvas hands back an inactive canvas, and it is returned that way: the menu's references
// are all set before anything shows it.
engine::GameObject& BuildIapShop() {
    auto& canvas = ScreenCanvas("CanvasIapShop", ScreenOrder);
    auto& shop = canvas.gameObject().AddComponent<IAPShopMenu>();
    auto& border = PopupPanel(canvas.transform(), PanelSize, Text("iapshop.title"));
    shop.border = engine::Ref<engine::RectTransform>(border);
    auto& panel = border.transform();
    CloseButton("IapShop", panel, Call(shop, &IAPShopMenu::OnCloseButtonClicked));
    auto& box = Panel("GoldBox", panel, {{0.5f, 1}, {0, -110}, {220, 52}}, UiTheme::Panel);
    shop.goldBox = engine::Ref<engine::GameObject>(box.gameObject());
    shop.userMoney = engine::Ref<engine::UiText>(Amount("Gold", box.transform(),
                                                        {{0, 0.5f}, {10, 0}, {200, 38}, {0, 0.5f}},
                                                        "lobby/gold", "0", UiTheme::Gold));
    // The coins of a grant fly from the middle of the cards to the balance.
    shop.goldAnimToUserMoney = engine::Ref<engine::GameObject>(
        Rect("CoinSource", panel, {{0.5f, 0.5f}, {0, -55}, {10, 10}}).gameObject());
    // The count must match the entries of BagMultipliers and BagIcons; the fourth place in the row
    // belongs to the no-ads card.
    for (int index = 0; index < 3; ++index) {
        BagCard(shop, panel, index);
    }
    NoAdsCard(shop, panel);
    // Comes last because it walks the labels that exist now: "iapshop.title" has the form of a key
    // and is bound, "0" has not and stays. A label added after this would show its raw key.
    Localize(canvas.gameObject());
    return canvas.gameObject();
}

void RegisterIapShopPrefab() {
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasIapShop",
                                        []() -> engine::GameObject& { return BuildIapShop(); });
}

const Registration registration(&RegisterIapShopPrefab);

} // namespace

} // namespace content::lobby
