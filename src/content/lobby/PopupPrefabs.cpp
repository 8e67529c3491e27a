/*
 * Builds the lobby's popups in code and registers a builder for each under a prefab path. Every
 * builder starts from Popup, which makes the canvas, the menu component and the panel, then fills
 * the panel with controls and stores references to them in the component's fields. Buttons lead
 * back into the component, or into one on a card, through handlers that check it is still alive.
 * Localize comes last in each builder, once all the labels exist.
 */
#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "content/lobby/PackCards.h"
#include "engine/scene/World.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/TextInput.h"
#include "lobby/offers/AdsChecker.h"
#include "lobby/offers/AdsPack.h"
#include "lobby/offers/CanvasOfferCurrencyPack.h"
#include "lobby/offers/NoAdsChecker.h"
#include "lobby/offers/NoAdsOfferMenu.h"
#include "lobby/popups/EnergyMenu.h"
#include "lobby/popups/FeedbackMenu.h"
#include "lobby/popups/RatingMenu.h"
#include "lobby/popups/UnlockWeaponMenu.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "ui/theme/UiTheme.h"

#include <fmt/format.h>

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

// Deduces the reference's type from the argument. Where a field holds another type, such as the
// plain engine::Button or the GameObject, the builders spell out engine::Ref instead.
template <class T>
engine::Ref<T> RefOf(T& value) {
    return engine::Ref<T>(value);
}

// Returns the component and hands the panel back through `panel`, which is set before the return,
// so callers may start it at null and dereference it straight after. `Screen` needs a `border`
// field that takes the panel.
template <class Screen>
Screen& Popup(const std::string& name, glm::vec2 size, const std::string& title,
              engine::RectTransform*& panel) {
    auto& canvas = ScreenCanvas(name, PopupOrder);
    auto& screen = canvas.gameObject().AddComponent<Screen>();
    panel = &PopupPanel(canvas.transform(), size, title);
    screen.border = RefOf(*panel);
    return screen;
}

engine::GameObject& BuildEnergy() {
    engine::RectTransform* panel = nullptr;
    auto& menu = Popup<EnergyMenu>("CanvasEnergy", {760, 420}, Text("popup.energy.title"), panel);
    auto& p = panel->transform();
    CloseButton("Energy", p, Call(menu, &EnergyMenu::Hide));
    // Both cards share this frame: 320 wide at -175 and 175, they leave 30 units between them and
    // 45 to each side of the 760 wide panel. Only what goes below the picture differs.
    auto card = [&](float x, const char* name) -> engine::Transform& {
        // Centred in the room below the header.
        auto& c = Panel(name, p, {{0.5f, 0.5f}, {x, -37}, {320, 280}}, UiTheme::Inset).transform();
        Icon("Picture", c, {{0.5f, 1}, {0, -70}, {90, 90}}, "lobby/energy");
        return c;
    };
    auto& paid = card(-175, "Paid");
    menu.txtEnergyValue1 = RefOf(
        Label("Value", paid, {{0.5f, 1}, {0, -140}, {280, 48}}, "", UiTheme::Heading, UiTheme::Win, true));
    // The button has no caption of its own; the price added next, with its diamond icon, takes
    // that place.
    auto& buy = Button("Energy.Buy", paid, {{0.5f, 0}, {0, 48}, {260, 64}}, UiTheme::Secondary, "", "",
                       Call(menu, &EnergyMenu::OnButtonBuyEnergy));
    menu.txtEnergyPrice = RefOf(Amount("Price", buy.transform(), {{0.5f, 0.5f}, {0, 0}, {150, 44}},
                                       "lobby/diamond", "", UiTheme::Diamond));
    auto& free = card(175, "Free");
    menu.txtEnergyValue2 = RefOf(
        Label("Value", free, {{0.5f, 1}, {0, -140}, {280, 48}}, "", UiTheme::Heading, UiTheme::Win, true));
    menu.txtAdsLeft =
        RefOf(Label("Left", free, {{0.5f, 1}, {0, -182}, {280, 28}}, "", UiTheme::Small, UiTheme::TextDim));
    auto& watch = Button("Energy.Watch", free, {{0.5f, 0}, {0, 48}, {260, 64}}, UiTheme::Accent,
                         "lobby/video", Text("common.free"), Call(menu, &EnergyMenu::OnButtonGetEnergyByAds));
    // The checker rides on the button it is given, and the menu keeps the checker rather than the
    // button.
    auto& checker = watch.gameObject().AddComponent<AdsChecker>();
    checker.button = engine::Ref<engine::Button>(watch);
    menu.adsButton = RefOf(checker);
    // Binds the labels that exist under the canvas at this moment. A label with a text key added
    // after this line would not be bound, and would neither show the key's text nor follow a
    // change of language.
    Localize(menu.gameObject());
    return menu.gameObject();
}

// The rating popup: five stars to tap, a comment line that starts empty, and buttons to rate or to
// send feedback.
engine::GameObject& BuildRating() {
    engine::RectTransform* panel = nullptr;
    auto& menu = Popup<RatingMenu>("CanvasRating", {720, 440}, Text("popup.rating.title"), panel);
    auto& p = panel->transform();
    CloseButton("Rating", p, Call(menu, &RatingMenu::CloseRatingMenu));
    // Centred on the middle star: i = 0 gives x = -220, i = 2 gives 0 and i = 4 gives 220. At 96
    // wide the stars stand 14 units apart.
    for (int i = 0; i < 5; ++i) {
        // The handler copies this number, so each button reports its own star, 1 to 5, while the
        // arrays are indexed from 0. Call cannot serve here, as it takes only methods without
        // arguments; the handler makes the same check that the menu still lives.
        int star = i + 1;
        auto& button =
            Button(fmt::format("Rating.Star{}", star), p, {{0.5f, 0.5f}, {(i - 2) * 110.0f, 50}, {96, 96}},
                   {0, 0, 0, 0}, "lobby/star_empty", "", [ref = RefOf(menu), star] {
                       if (ref) {
                           ref->StarClicked(star);
                       }
                   });
        menu.starsButton[i] = RefOf(button);
        // The full star lies over the empty one as a separate object, so the menu can show or hide
        // it without touching the button.
        auto& fill = Icon("Fill", button.transform(), {{0.5f, 0.5f}, {0, 0}, {60, 60}}, "lobby/star");
        menu.starFills[i] = engine::Ref<engine::GameObject>(fill.gameObject());
    }
    menu.commentText =
        RefOf(Label("Comment", p, {{0.5f, 0.5f}, {0, -40}, {640, 44}}, "", UiTheme::Body, UiTheme::Text));
    menu.rateButton =
        RefOf(Button("Rating.Rate", p, {{0.5f, 0}, {110, 60}, {300, 76}}, UiTheme::Accent, "lobby/star",
                     Text("popup.rating.rate"), Call(menu, &RatingMenu::OnRateButtonClicked)));
    Button("Rating.Feedback", p, {{0.5f, 0}, {-210, 60}, {260, 76}}, UiTheme::Secondary, "lobby/feedback",
           Text("popup.rating.feedback"), Call(menu, &RatingMenu::OnFeedbackClicked));
    Localize(menu.gameObject());
    return menu.gameObject();
}

// The text box is a panel with a TextInput on it and two labels inside: one for what is typed and
// one for the hint.
engine::GameObject& BuildFeedback() {
    engine::RectTransform* panel = nullptr;
    auto& menu = Popup<FeedbackMenu>("CanvasFeedback", {720, 440}, Text("popup.feedback.title"), panel);
    auto& p = panel->transform();
    CloseButton("Feedback", p, Call(menu, &FeedbackMenu::OnCloseButtonClicked));
    auto& field = Panel("Field", p, {{0.5f, 0.5f}, {0, 10}, {640, 180}}, UiTheme::Inset);
    auto& input = field.gameObject().AddComponent<engine::TextInput>();
    auto& text = Label("Text", field.transform(), {{0.5f, 0.5f}, {0, 0}, {610, 160}}, "", UiTheme::Body,
                       UiTheme::Text);
    // Typed text can be of any length, so its size is not fitted to the box automatically.
    text.autoSize = false;
    input.textComponent = RefOf(text);
    auto& hint = Label("Hint", field.transform(), {{0.5f, 0.5f}, {0, 0}, {610, 40}},
                       Text("popup.feedback.hint"), UiTheme::Body, UiTheme::TextDim);
    input.placeholder = RefOf(hint);
    menu.feedback = RefOf(input);
    // Looked up once, while this popup is being built; a rating popup made later is not picked up
    // here. The argument includes inactive objects, which matters because ScreenCanvas makes its
    // canvases inactive.
    menu.ratingMenu = engine::World::Get().FindObjectOfType<RatingMenu>(true);
    Button("Feedback.Send", p, {{0.5f, 0}, {0, 60}, {300, 76}}, UiTheme::Accent, "lobby/feedback",
           Text("popup.feedback.send"), Call(menu, &FeedbackMenu::OnSubmitButtonClicked));
    Localize(menu.gameObject());
    return menu.gameObject();
}

// Shows fixed texts only, so the component receives no references beyond the border that Popup
// sets.
engine::GameObject& BuildThankYou() {
    engine::RectTransform* panel = nullptr;
    auto& menu = Popup<ThankYouMenu>("CanvasThankYou", {620, 360}, Text("popup.thankyou.title"), panel);
    auto& p = panel->transform();
    CloseButton("ThankYou", p, Call(menu, &ThankYouMenu::OnCloseButtonClicked));
    Icon("Heart", p, {{0.5f, 0.5f}, {0, 20}, {110, 110}}, "lobby/check");
    Label("Text", p, {{0.5f, 0}, {0, 70}, {560, 44}}, Text("popup.thankyou.desc"), UiTheme::Body,
          UiTheme::Text);
    Localize(menu.gameObject());
    return menu.gameObject();
}

// One builder for both currencies. Anything but Gold gets the diamond drawings, colours and free
// pack, while the cards follow `type` itself, so pass only Gold or Diamond. `name` also prefixes
// the names of the close and free buttons.
engine::GameObject& BuildCurrencyOffer(const char* name, PackageType type) {
    engine::RectTransform* panel = nullptr;
    bool gold = type == PackageType::Gold;
    // As wide as two cards and the title need, so the cards do not sit in a wide empty panel.
    auto& menu = Popup<CanvasOfferCurrencyPack>(name, {640, 470}, "", panel);
    auto& p = panel->transform();
    // Takes the first text found under the panel as the title, so it has to run before the cards
    // add texts of their own. It also relies on PopupPanel making a title label even for the empty
    // title passed above, as the result is dereferenced unchecked.
    menu._txtTitle = engine::Ref<engine::UiText>(*p.gameObject().GetComponentInChildren<engine::UiText>());
    CloseButton(name, p, Call(menu, &CanvasOfferCurrencyPack::Close));
    // One or two cards show at once; the row centres whichever are shown.
    auto& row = Rect("Packs", p, {{0.5f, 0.5f}, {0, -30}, {600, 320}});
    // With two 180 wide cards shown, the row takes 180 + 40 + 180 = 400 of its 600 units.
    auto& layout = row.gameObject().AddComponent<engine::LayoutGroup>();
    layout.kind = engine::LayoutGroup::Kind::Row;
    layout.spacing = {40, 0};
    layout.childAlignment = {0.5f, 0.5f};
    auto& free = Panel("FreePack", row.transform(), {{0, 0.5f}, {100, 0}, {180, 300}}, UiTheme::Inset);
    Icon("Picture", free.transform(), {{0.5f, 1}, {0, -70}, {90, 90}}, gold ? "lobby/gold" : "lobby/diamond");
    // The free pack is an AdsPack with its own handler, not a StorePackages card, so it goes into
    // its own field instead of `packages`.
    auto& pack = free.gameObject().AddComponent<AdsPack>();
    pack._adsPackType = gold ? AdsPack::EAdsPackType::Gold : AdsPack::EAdsPackType::Diamond;
    pack.txtFreeValue = RefOf(Label("Amount", free.transform(), {{0.5f, 0}, {0, 120}, {160, 44}}, "",
                                    UiTheme::Heading, gold ? UiTheme::Gold : UiTheme::Diamond, true));
    Button(std::string(name) + ".Free", free.transform(), {{0.5f, 0}, {0, 40}, {150, 58}}, UiTheme::Accent,
           "lobby/video", "", Call(pack, &AdsPack::OnButtonGetFreeByAds));
    menu._package_0 = RefOf(pack);
    // Stops at five cards or at the end of the table, whichever comes first. With three ids,
    // packages[3] and packages[4] are left as they were; with no table, only the free pack is
    // built.
    auto ids = PackIds(type);
    for (int i = 0; i < 5 && i < static_cast<int>(ids.size()); ++i) {
        // The starting places are 140 apart for cards 180 wide, so they would overlap if all stood
        // there; the row's layout is what spaces the ones shown.
        menu.packages[i] =
            RefOf(PackCard(row.transform(), {{0, 0.5f}, {300 + i * 140.0f, 0}, {180, 300}}, type, ids[i],
                           gold ? "lobby/gold" : "lobby/diamond", gold ? UiTheme::Gold : UiTheme::Diamond));
    }
    Localize(menu.gameObject());
    return menu.gameObject();
}

// `row` is an index into the offer table, so the order of its rows decides which bundle each popup
// sells. Row 0 gets the starter title and any other row the pro title.
engine::GameObject& BuildOfferPack(const char* name, int row) {
    engine::RectTransform* panel = nullptr;
    auto& menu = Popup<CanvasOfferPack>(name, {620, 520},
                                        Text(row == 0 ? "popup.offer.starter" : "popup.offer.pro"), panel);
    auto& p = panel->transform();
    auto ids = PackIds(PackageType::Offer);
    // A table with too few rows gives an empty id; OfferCard then finds no row and falls back to
    // its stock drawings.
    menu.offer = RefOf(OfferCard(p, {{0.5f, 0.5f}, {0, -30}, {420, 360}},
                                 row < static_cast<int>(ids.size()) ? ids[row] : ""));
    // The round close button also serves as the menu's `_laterBtn`, kept as a whole object.
    auto& later = CloseButton(name, p, Call(menu, &CanvasOfferPack::Close));
    menu._laterBtn = engine::Ref<engine::GameObject>(later.gameObject());
    Localize(menu.gameObject());
    return menu.gameObject();
}

// The offer's button carries a NoAdsChecker, which gets both the button and the check mark on it.
engine::GameObject& BuildNoAds() {
    engine::RectTransform* panel = nullptr;
    auto& menu = Popup<NoAdsOfferMenu>("CanvasNoAdsOffer", {640, 440}, Text("popup.noads.title"), panel);
    auto& p = panel->transform();
    CloseButton("NoAdsOffer", p, Call(menu, &NoAdsOfferMenu::OnCloseButtonClicked));
    Icon("Picture", p, {{0.5f, 0.5f}, {0, 50}, {120, 120}}, "lobby/noads");
    Label("Desc", p, {{0.5f, 0.5f}, {0, -40}, {560, 60}}, Text("popup.noads.desc"), UiTheme::Body,
          UiTheme::Text);
    // The gold the coins fly to, in a counter like the resource bar's.
    auto& purse = Panel("Purse", p, {{0, 1}, {24, -112}, {190, 48}, {0, 0.5f}}, UiTheme::Inset);
    // Only the amount's text is kept, as that is the part that changes when the gold does.
    menu.userMoney = RefOf(Amount("Gold", purse.transform(), {{0, 0.5f}, {8, 0}, {174, 36}, {0, 0.5f}},
                                  "lobby/gold", "", UiTheme::Gold));
    auto& take = Button("NoAdsOffer.Take", p, {{0.5f, 0}, {0, 60}, {300, 76}}, UiTheme::Accent, "",
                        Text("common.free"), Call(menu, &NoAdsOfferMenu::OnTakeOfferClicked));
    auto& checker = take.gameObject().AddComponent<NoAdsChecker>();
    checker.button = engine::Ref<engine::Button>(take);
    // A child of the button, 30 units in from its right edge, so it moves and hides together with
    // the button.
    auto& owned = Icon("Owned", take.transform(), {{1, 0.5f}, {-30, 0}, {40, 40}}, "lobby/check");
    checker.purcharedMarker = engine::Ref<engine::GameObject>(owned.gameObject());
    Localize(menu.gameObject());
    return menu.gameObject();
}

// From the panel's foot up: the button spans 18 to 94, the gun's type 115 to 145, its name 146 to
// 194 and the turning view 210 to 450. Making one of them taller means moving its neighbours.
engine::GameObject& BuildUnlockWeapon() {
    engine::RectTransform* panel = nullptr;
    // No taller than the store's window, so that it keeps clear of the banner's strip at either edge.
    auto& menu =
        Popup<UnlockWeaponMenu>("CanvasUnlockWeapon", {720, 560}, Text("popup.newweapon.title"), panel);
    auto& p = panel->transform();
    menu.weaponView = RefOf(WeaponViewRig(p, {{0.5f, 0.5f}, {0, 50}, {420, 240}}));
    menu.txtGunName = RefOf(
        Label("GunName", p, {{0.5f, 0}, {0, 170}, {640, 48}}, "", UiTheme::Heading, UiTheme::Gold, true));
    menu.txtGunType =
        RefOf(Label("GunType", p, {{0.5f, 0}, {0, 130}, {640, 30}}, "", UiTheme::Body, UiTheme::TextDim));
    // The only button this builder adds. There is no round close button beside it, so the player
    // leaves by collecting the weapon.
    Button("UnlockWeapon.Close", p, {{0.5f, 0}, {0, 56}, {300, 76}}, UiTheme::Accent, "lobby/check",
           Text("common.claim"), Call(menu, &UnlockWeaponMenu::OnButtonCollectClicked));
    Localize(menu.gameObject());
    return menu.gameObject();
}

// Registering builds nothing: the world keeps the lambdas, and a popup is made when its builder is
// run. The lambdas state their return type because a deduced one would drop the reference and
// return the object by value.
void RegisterPopupPrefabs() {
    auto& world = engine::World::Get();
    world.RegisterPrefab("Prefabs/UI/CanvasEnergy", []() -> engine::GameObject& { return BuildEnergy(); });
    world.RegisterPrefab("Prefabs/UI/CanvasRatingMenu",
                         []() -> engine::GameObject& { return BuildRating(); });
    // The path is a lookup key apart from the canvas's name, here "CanvasFeedback". Whoever asks
    // for the popup must use exactly this spelling.
    world.RegisterPrefab("Prefabs/UI/CanvasFeedbakMenu",
                         []() -> engine::GameObject& { return BuildFeedback(); });
    world.RegisterPrefab("Prefabs/UI/CanvasThankYouMenu",
                         []() -> engine::GameObject& { return BuildThankYou(); });
    world.RegisterPrefab("Prefabs/UI/CanvasGoldPackOffer", []() -> engine::GameObject& {
        return BuildCurrencyOffer("CanvasGoldPackOffer", PackageType::Gold);
    });
    world.RegisterPrefab("Prefabs/UI/CanvasDiamondPackOffer", []() -> engine::GameObject& {
        return BuildCurrencyOffer("CanvasDiamondPackOffer", PackageType::Diamond);
    });
    // The number is the bundle's row in the offer table: 0 here, 1 for the pro offer below.
    world.RegisterPrefab("Prefabs/UI/CanvasStarterOffer",
                         []() -> engine::GameObject& { return BuildOfferPack("CanvasStarterOffer", 0); });
    world.RegisterPrefab("Prefabs/UI/CanvasProOffer",
                         []() -> engine::GameObject& { return BuildOfferPack("CanvasProOffer", 1); });
    world.RegisterPrefab("Prefabs/UI/CanvasUnlockWeapon",
                         []() -> engine::GameObject& { return BuildUnlockWeapon(); });
    world.RegisterPrefab("Prefabs/UI/CanvasNoAdsOffer", []() -> engine::GameObject& { return BuildNoAds(); });
}

// Constructed during static initialisation, whose order between source files C++ leaves open, so
// the registration must not count on another file's having run first.
const Registration registration(&RegisterPopupPrefabs);

} // namespace

} // namespace content::lobby
