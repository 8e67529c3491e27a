/*
 * Builds the store screen in code and registers its builder under a prefab path. The screen is one
 * horizontal strip of cards inside a masked scroll view: a running x lays out the free offers,
 * then the packs of each kind, then the larger offers, and the final x sets the strip's width. The
 * left edge of each section is collected on the way and handed to the component that fits sections
 * to the viewport. Callbacks and widget references tie the tree to the StoreMenu on the canvas, so
 * that component is added before the widgets that need it.
 */
#include "content/Registration.h"
#include "content/lobby/LobbyKit.h"
#include "content/lobby/PackCards.h"
#include "engine/scene/World.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "lobby/FillTallWindow.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/offers/AdsChecker.h"
#include "lobby/store/StoreMenu.h"
#include "lobby/store/StoreSectionFit.h"
#include "ui/theme/UiTheme.h"

namespace content::lobby {

using namespace Grimhollow;
using namespace content::ui;

namespace {

// Each card moves x on by its width plus Gap, and SectionGap is added on top of that, so the space
// between two sections is 20 + 70 = 90.
constexpr float CardWidth = 200, CardHeight = 300, Gap = 20, SectionGap = 70;

/// A free-by-ad offer: amount, uses left, countdown and the watch button.
void FreeOfferCard(engine::Transform& parent, float x, const char* name, const char* icon, glm::vec4 colour,
                   FreeOffer& offer, std::function<void()> onClick) {
    // Anchor and pivot are both at the left middle, so x is the card's left edge, measured from
    // the left of the strip.
    auto& card = Panel(std::string("Free.") + name, parent,
                       {{0, 0.5f}, {x, 0}, {CardWidth, CardHeight}, {0, 0.5f}}, UiTheme::Inset)
                     .transform();
    Icon("Picture", card, {{0.5f, 1}, {0, -84}, {104, 104}}, icon);
    offer.txtValue = engine::Ref<engine::UiText>(
        Label("Amount", card, {{0.5f, 0}, {0, 130}, {180, 44}}, "", UiTheme::Heading, colour, true));
    offer.txtRemain = engine::Ref<engine::UiText>(
        Label("Remain", card, {{0.5f, 0}, {0, 96}, {180, 26}}, "", UiTheme::Small, UiTheme::TextDim));
    auto& button = Button(std::string("Store.Free") + name, card, {{0.5f, 0}, {0, 40}, {170, 58}},
                          UiTheme::Accent, "", "", std::move(onClick));
    // The video icon and the countdown share the button's centre, so showing both at once would
    // draw one over the other.
    auto& video = Icon("Video", button.transform(), {{0.5f, 0.5f}, {0, 0}, {44, 44}}, "lobby/video");
    offer.imgWatchVideo = engine::Ref<engine::GameObject>(video.gameObject());
    offer.txtCountDown =
        engine::Ref<engine::UiText>(Label("CountDown", button.transform(), {{0.5f, 0.5f}, {0, 0}, {150, 40}},
                                          "", UiTheme::Body, UiTheme::Text, true));
    auto& checker = button.gameObject().AddComponent<AdsChecker>();
    checker.button = engine::Ref<engine::Button>(button);
    offer.button = engine::Ref<AdsChecker>(checker);
}

// Adds a section's heading and returns x unchanged, so that a caller can place the heading and
// record the section's start in one expression.
float Section(engine::Transform& content, float x, const std::string& title) {
    Label("Title." + title, content, {{0, 1}, {x, -24}, {CardWidth * 2, 36}, {0, 0.5f}}, Text(title),
          UiTheme::Body, UiTheme::TextDim, true)
        .alignH = engine::TextAlignH::Left;
    return x;
}

engine::GameObject& BuildStore() {
    auto& canvas = ScreenCanvas("CanvasStore", ScreenOrder);
    auto& root = canvas.transform();
    Cover("Background", root, {0.05f, 0.055f, 0.07f, 1});
    auto& store = canvas.gameObject().AddComponent<StoreMenu>();
    auto& border = Rect("Border", root, {});
    border.Stretch();
    store.border = engine::Ref<engine::RectTransform>(border);
    store.canvasResource = engine::Ref<ResourceMenu>(ResourceBar(border.transform()));
    CloseButton("Store", border.transform(), Call(store, &StoreMenu::Hide));

    auto& viewport = Rect("Viewport", border.transform(), {{0.5f, 0.5f}, {0, -40}, {1280, 480}});
    // Anchoring to both sides replaces the fixed width of 1280: with a sizeDelta of 0 across, the
    // viewport is as wide as the border.
    viewport.anchorMin = {0, 0.5f};
    viewport.anchorMax = {1, 0.5f};
    viewport.sizeDelta = {0, 480};
    // A 4:3 window shows the cards larger rather than between two empty bands; the scrollbar below
    // keeps clear of them up to this size.
    auto& taller = viewport.gameObject().AddComponent<FillTallWindow>();
    // At 1.3 a card's half height grows from 150 to 195, so it ends 235 below the middle of the
    // screen, above the scrollbar at 320.
    taller.maxScale = 1.3f;
    taller.spanWidth = true;
    viewport.gameObject().AddComponent<engine::Mask>();
    // Fully transparent: it draws nothing, but gives the viewport a graphic for the pointer to hit
    // between the cards.
    auto& hit = viewport.gameObject().AddComponent<engine::UiImage>();
    hit.color = {0, 0, 0, 0};
    // The width of 100 is provisional and is replaced once all the cards are placed. The height of
    // 420 leaves 60 above the centred cards, where the headings go.
    auto& content = Rect("Content", viewport.transform(), {{0, 0.5f}, {0, 0}, {100, 420}, {0, 0.5f}});
    auto& view = viewport.gameObject().AddComponent<engine::ScrollView>();
    view.content = engine::Ref<engine::RectTransform>(content);
    view.vertical = false;
    view.movement = engine::ScrollView::Movement::Clamped;

    float x = Section(content.transform(), 40, "iapstore.free");
    std::vector<float> starts{0};
    FreeOfferCard(content.transform(), x, "Gold", "lobby/gold", UiTheme::Gold, store.freeGold,
                  Call(store, &StoreMenu::OnButtonGetGoldByAds));
    FreeOfferCard(content.transform(), x + CardWidth + Gap, "Diamond", "lobby/diamond", UiTheme::Diamond,
                  store.freeDiamond, Call(store, &StoreMenu::OnButtonGetDiamondByAds));
    // Skips the two free cards: 40 + 2 * 220 + 70 puts the next section at 550.
    x += 2 * (CardWidth + Gap) + SectionGap;
    // The order of the entries is the order of the sections on the strip.
    struct Kind {
        PackageType type;
        const char* title;
        const char* icon;
        glm::vec4 colour;
    } kinds[] = {{PackageType::Diamond, "iapstore.diamonds", "lobby/diamond", UiTheme::Diamond},
                 {PackageType::Gold, "iapstore.gold", "lobby/gold", UiTheme::Gold},
                 {PackageType::Heal, "iapstore.healkits", "lobby/heal", UiTheme::Text}};
    // The first section starts at 0 rather than at its card's 40, so that it takes in the left
    // margin.
    std::vector<float> sectionX{0};
    for (const auto& kind : kinds) {
        sectionX.push_back(Section(content.transform(), x, kind.title));
        // A kind without packs still keeps its heading and its entry in sectionX, and moves x on
        // by SectionGap alone.
        for (const auto& id : PackIds(kind.type)) {
            PackCard(content.transform(), {{0, 0.5f}, {x, 0}, {CardWidth, CardHeight}, {0, 0.5f}}, kind.type,
                     id, kind.icon, kind.colour);
            x += CardWidth + Gap;
        }
        x += SectionGap;
    }
    sectionX.push_back(Section(content.transform(), x, "iapstore.offers"));
    for (const auto& id : PackIds(PackageType::Offer)) {
        // Offer cards are 320 wide, so the step must use the same 1.6 factor or the cards would
        // overlap.
        OfferCard(content.transform(), {{0, 0.5f}, {x, 0}, {CardWidth * 1.6f, CardHeight}, {0, 0.5f}}, id);
        x += CardWidth * 1.6f + Gap;
    }
    // After an offer card x already includes a Gap, so the space at the right end is 20 + 40 = 60.
    content.sizeDelta.x = x + 40;

    // Hangs under the cards and spans most of the view, so that a tall window does not leave it at the
    // foot of the screen, far from what it scrolls, and a wide one gives it the length it shows.
    auto& track = Panel("Scrollbar", border.transform(), {{0.15f, 0.5f}, {0, -320}, {0, 14}}, UiTheme::Inset);
    auto& trackRect = *track.gameObject().GetComponent<engine::RectTransform>();
    trackRect.anchorMax.x = 0.85f;
    auto& scrollbar = track.gameObject().AddComponent<engine::Scrollbar>();
    scrollbar.direction = engine::Scrollbar::Direction::LeftToRight;
    auto& handle = Panel("Handle", track.transform(), {{0, 0.5f}, {0, 0}, {120, 14}}, UiTheme::Accent);
    scrollbar.handleRect =
        engine::Ref<engine::RectTransform>(*handle.gameObject().GetComponent<engine::RectTransform>());
    view.horizontalScrollbar = engine::Ref<engine::Scrollbar>(scrollbar);
    store.scrollbar = engine::Ref<engine::Scrollbar>(scrollbar);
    auto& sections = canvas.gameObject().AddComponent<StoreSectionFit>();
    sections.store = engine::Ref<StoreMenu>(store);
    sections.viewport = engine::Ref<engine::RectTransform>(viewport);
    sections.content = engine::Ref<engine::RectTransform>(content);
    sections.sectionStarts = sectionX;
    // Called once the strip has its final width and the component has its references and section
    // starts.
    sections.Fit();
    Localize(canvas.gameObject());
    return canvas.gameObject();
}

void RegisterStorePrefab() {
    // The lambda needs its explicit return type: a deduced one would drop the reference and return
    // the object by value.
    engine::World::Get().RegisterPrefab("Prefabs/UI/CanvasStore",
                                        []() -> engine::GameObject& { return BuildStore(); });
}

// Constructed during static initialisation, so no other code has to name the register function.
const Registration registration(&RegisterStorePrefab);

} // namespace

} // namespace content::lobby
