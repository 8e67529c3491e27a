#include "EnglishLeft.h"
#include "LobbyFixture.h"

#include "content/ContentRegistry.h"
#include "data/profile/Language.h"
#include "data/tables/ConfigDiamondPack.h"
#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigHealKitPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "data/tables/GameTables.h"
#include "data/tables/GunConfig.h"
#include "data/texts/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/UiText.h"
#include "framework/config/ConfigBatch.h"
#include "framework/context/UserContext.h"
#include "lobby/offers/CanvasOfferCurrencyPack.h"
#include "lobby/popups/RatingMenu.h"
#include "lobby/popups/UnlockWeaponMenu.h"
#include "lobby/store/StoreMenu.h"
#include "ui/manager/UiScreen.h"
#include "ui/theme/UiTheme.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

using namespace Grimhollow;

namespace {

struct Shot {
    const char* name;
    const char* prefab;
    std::function<void(engine::GameObject&)> open; ///< after the screen is shown
};

const Shot Shots[] = {
    {"lobby", "Prefabs/UI/CanvasGameStart", {}},
    {"shop", "Prefabs/UI/CanvasWeaponShopMenu", {}},
    {"store", "Prefabs/UI/CanvasStore", {}},
    {"iapshop", "Prefabs/UI/CanvasIapShop", {}},
    {"energy", "Prefabs/UI/CanvasEnergy", {}},
    {"rating", "Prefabs/UI/CanvasRatingMenu",
     [](engine::GameObject& o) { o.GetComponent<RatingMenu>()->StarClicked(4); }},
    {"feedback", "Prefabs/UI/CanvasFeedbakMenu", {}},
    {"thankyou", "Prefabs/UI/CanvasThankYouMenu", {}},
    {"goldoffer", "Prefabs/UI/CanvasGoldPackOffer",
     [](engine::GameObject& o) {
         o.GetComponent<CanvasOfferCurrencyPack>()->Show(60000,
                                                         CanvasOfferCurrencyPack::EPackageOfferType::Gold);
     }},
    {"diamondoffer", "Prefabs/UI/CanvasDiamondPackOffer",
     [](engine::GameObject& o) {
         o.GetComponent<CanvasOfferCurrencyPack>()->Show(140,
                                                         CanvasOfferCurrencyPack::EPackageOfferType::Diamond);
     }},
    {"starteroffer", "Prefabs/UI/CanvasStarterOffer", {}},
    {"prooffer", "Prefabs/UI/CanvasProOffer", {}},
    {"noads", "Prefabs/UI/CanvasNoAdsOffer", {}},
    {"newweapon", "Prefabs/UI/CanvasUnlockWeapon",
     [](engine::GameObject& o) { o.GetComponent<UnlockWeaponMenu>()->Show(7); }},
};

} // namespace

/// The shipped tables and content, in `language`, with a player on day 42 who has something of everything.
class LobbyScreensTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        engine::Resources::SetSearchPath({GRIM_SOURCE_DIR "/assets", GRIM_BINARY_DIR "/generated"});
        RegisterGameTables();
        auto batch = Tolvane::ConfigBatch::FromResources("TolProjectConfigBatch");
        ASSERT_TRUE(batch);
        batch->Load();
        UseLanguage(::Language::ELocalizationLanguage::en);
        content::RegisterContent();
        UserData::CurrentWave().SetValue(41);
        UserData::Gold().SetValue(48210);
        UserData::Diamond().SetValue(135);
        UserData::Energy().SetValue(15);
        resources->energyConfig.PurchasedPack = {20, 20};
        resources->energyConfig.FreePack = {3, 10};
        for (int gun : {1, 2}) { // the weapon loaders give the default guns level 1 before the lobby exists
            UserData::WeaponList().Value()->SetWeaponLevel(gun, 1);
        }
    }
    static void UseLanguage(::Language::ELocalizationLanguage language) {
        auto chosen = std::make_shared<::Language>();
        chosen->language = language;
        UserData::LanguageSelected().SetValue(chosen); // the text service reads it when it starts
        Ultility::Localization::Localization::Instance().LocalizationLanguage(language);
    }
    engine::GameObject& Open(const Shot& shot) {
        auto* object = engine::World::Get().Instantiate(shot.prefab);
        EXPECT_NE(object, nullptr) << shot.prefab;
        if (auto* screen = object->GetComponent<UiScreen>()) {
            screen->Show();
        } else {
            object->SetActive(true);
        }
        if (shot.open) {
            shot.open(*object);
        }
        Seconds(1.0);
        return *object;
    }
};

// Every lobby screen drawn at 16:9, 4:3 and 21:9 into build/<preset>/lobby-shots, to be looked at.
// Skipped where no offscreen GL context can be had. LOBBY_LANG picks another language by its number (9
// Russian, 10 Thai), LOBBY_SHOT one screen by its name.
TEST_F(LobbyScreensTest, EveryLobbyScreenDrawsAtEveryShape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = engine::Window::Open({2560, 1080, false, false, "shots"});
    if (!window) {
        GTEST_SKIP() << "no offscreen GL context";
    }
    engine::Renderer renderer;
    ASSERT_TRUE(renderer.Initialize());
    const char* language = std::getenv("LOBBY_LANG");
    if (language != nullptr) {
        UseLanguage(::Language::ELocalizationLanguage(std::atoi(language)));
    }
    std::filesystem::path folder = std::filesystem::path(GRIM_BINARY_DIR) / "lobby-shots";
    std::filesystem::create_directories(folder);
    const char* only = std::getenv("LOBBY_SHOT");
    const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    for (const auto& shot : Shots) {
        if (only != nullptr && std::string(only) != shot.name) {
            continue;
        }
        auto& object = Open(shot);
        for (auto [width, height] : sizes) {
            engine::UiSystem::Get().SetWindowSize(width, height);
            Seconds(0.02); // the screens fit themselves to the new shape
            renderer.SetInterface(&engine::UiSystem::Get().DrawList());
            renderer.DrawFrame(width, height);
            std::string tag = language != nullptr ? std::string("-") + language : std::string();
            auto file = folder / (std::string(shot.name) + tag + "-" + std::to_string(width) + "x" +
                                  std::to_string(height) + ".png");
            EXPECT_TRUE(renderer.SaveFrame(file.string())) << file;
        }
        engine::UiSystem::Get().SetWindowSize(1280, 720);
        engine::GameObject::Destroy(object);
        Seconds(0.1);
    }
}

// Each screen is opened in English and again in German: a label that reads the same in both may hold only
// words that the text table itself spells alike in the two (Gold, Premium), never English left in code.
TEST_F(LobbyScreensTest, NoLobbyScreenLeavesEnglishInGerman) {
    using L = ::Language::ELocalizationLanguage;
    std::set<std::string> shared = SharedGermanWords();
    for (const auto& shot : Shots) {
        std::map<std::string, std::string> shown;
        for (L language : {L::en, L::de}) {
            UseLanguage(language);
            auto& object = Open(shot);
            int index = 0;
            for (auto* label : object.GetComponentsInChildren<engine::UiText>(false)) {
                std::string where = label->gameObject().name + "#" + std::to_string(index++);
                if (language == L::en) {
                    shown[where] = label->GetText();
                    continue;
                }
                if (label->gameObject().name == "GunType") {
                    EXPECT_EQ(label->GetText(), shown[where])
                        << "a new weapon's kind is its class name (Main, "
                           "Heavy...) in every language";
                    continue;
                }
                if (label->GetText() != shown[where]) {
                    continue;
                }
                for (const auto& word : Words(label->GetText())) {
                    EXPECT_TRUE(shared.contains(word))
                        << shot.name << ": " << where << " reads \"" << label->GetText() << "\" in German";
                }
            }
            engine::GameObject::Destroy(object);
            Seconds(0.1);
        }
    }
}

namespace {

template <class Table, class Row>
std::vector<int> Amounts(int Row::*amount) {
    std::vector<int> values;
    for (const auto& row : Table::Instance()->dataArray) {
        values.push_back(row.*amount);
    }
    return values;
}

bool Drawn(const std::string& icon) {
    return bool(UiTheme::Icon("lobby/" + icon, 64).image);
}

} // namespace

// What the store and its popups rely on in the shipped tables: the shortfall popups choose among five
// gold and five diamond packs in rising amounts, offers name real guns, every pack names a drawing, and
// the free offers come back within the hour.
TEST_F(LobbyScreensTest, TheShippedPacksHoldWhatTheStoreAndItsPopupsNeed) {
    for (const auto& amounts :
         {Amounts<Tolvane::ConfigGoldPack>(&Tolvane::ConfigGoldPackData::GoldAmount),
          Amounts<Tolvane::ConfigDiamondPack>(&Tolvane::ConfigDiamondPackData::DiamondAmount)}) {
        ASSERT_GE(amounts.size(), 5u);
        EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end(), std::less_equal<>()) &&
                    std::adjacent_find(amounts.begin(), amounts.end()) == amounts.end())
            << "amounts rise";
    }
    EXPECT_FALSE(Tolvane::ConfigHealKitPack::Instance()->dataArray.empty());
    for (const auto& row : Tolvane::ConfigGoldPack::Instance()->dataArray) {
        EXPECT_TRUE(Drawn(row.GoldIcon)) << row.ID;
    }
    for (const auto& row : Tolvane::ConfigDiamondPack::Instance()->dataArray) {
        EXPECT_TRUE(Drawn(row.DiamondIcon)) << row.ID;
    }
    for (const auto& row : Tolvane::ConfigHealKitPack::Instance()->dataArray) {
        EXPECT_TRUE(Drawn(row.HealKitIcon)) << row.ID;
    }
    const auto& offers = Tolvane::ConfigOfferPack::Instance()->dataArray;
    ASSERT_GE(offers.size(), 2u);
    for (const auto& row : offers) {
        EXPECT_TRUE(Tolvane::GunConfig::Instance()->Index_GunID.contains(row.GunID)) << row.ID;
        EXPECT_TRUE(Drawn(row.GoldIcon) && Drawn(row.HealKitIcon)) << row.ID;
    }
    std::ifstream file(GRIM_SOURCE_DIR "/assets/Tuning/RemoteConfigDefaults.json");
    auto game = nlohmann::json::parse(file).at("GameDataConfig");
    if (game.is_string()) {
        game = nlohmann::json::parse(game.get<std::string>());
    }
    EXPECT_GE(game.at("recommendPackDay").get<int>(), 4);
    for (const char* pack : {"GoldFreePack", "DiamondFreePack"}) {
        EXPECT_LT(game.at("storeConfig").at(pack).at("ChargeTime").get<int>(), 60) << pack;
    }
}

namespace {

using Widgets = std::vector<engine::UiSystem::WidgetInfo>;

/// The box around the visible widgets called `name`, or around those whose name starts with it when
/// `prefix`; empty when none is visible.
engine::UiRect Around(const Widgets& widgets, const std::string& name, bool prefix = false) {
    engine::UiRect box;
    for (const auto& widget : widgets) {
        if (prefix ? !widget.name.starts_with(name) : widget.name != name) {
            continue;
        }
        if (box.Empty()) {
            box = widget.rect;
            continue;
        }
        float right = std::max(box.x + box.width, widget.rect.x + widget.rect.width);
        float bottom = std::max(box.y + box.height, widget.rect.y + widget.rect.height);
        box.x = std::min(box.x, widget.rect.x);
        box.y = std::min(box.y, widget.rect.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    return box;
}

/// The first object under `root` (itself included) called `name`, active or not.
engine::GameObject* Named(engine::GameObject& root, const std::string& name) {
    if (root.name == name) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        if (auto* found = Named(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The weapon shop at 16:9, 4:3 and 21:9: its groups lie inside the window and clear of each other, and
// no empty band wider than an eighth of the window opens between the cards, the model's view and the
// detail panel (the fault of a layout pinned to the edges on a wide window); the card of the panel's gun
// is marked in every tab, which a tab selects without a touch on a card. A melee weapon's panel
// leaves out the magazine and reload rows and closes the gap they leave.
TEST_F(LobbyScreensTest, TheWeaponShopFitsEveryShape) {
    auto& shop = Open(Shots[1]);
    auto openTab = [&shop, this](const std::string& tab) {
        auto* button = Named(shop, tab);
        ASSERT_NE(button, nullptr) << tab;
        button->GetComponent<AnimatedUIButton>()->OnPointerClick(engine::PointerData{});
        Seconds(0.1);
    };
    const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    for (auto [width, height] : sizes) {
        engine::UiSystem::Get().SetWindowSize(width, height);
        for (int tab = 0; tab < 4; ++tab) { // the special weapons' tab holds the most cards
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " tab " +
                         std::to_string(tab));
            openTab("Shop.Tab" + std::to_string(tab));
            Widgets widgets = engine::UiSystem::Get().VisibleWidgets();
            const std::pair<const char*, engine::UiRect> groups[] = {
                {"bar", Around(widgets, "Energy")},          {"close", Around(widgets, "Shop.Close")},
                {"cards", Around(widgets, "Card", true)},    {"view", Around(widgets, "WeaponModelTexture")},
                {"panel", Around(widgets, "Detail")},        {"play", Around(widgets, "Shop.Play")},
                {"special", Around(widgets, "Shop.Special")}};
            engine::UiRect window{0, 0, float(width), float(height)};
            for (const auto& [name, box] : groups) {
                ASSERT_FALSE(box.Empty()) << name;
                EXPECT_EQ(box.Intersect(window), box) << name << " leaves the window";
                for (const auto& [other, otherBox] : groups) {
                    if (name < std::string(other)) {
                        EXPECT_TRUE(box.Intersect(otherBox).Empty()) << name << " overlaps " << other;
                    }
                }
            }
            const auto& cards = groups[2].second;
            const auto& view = groups[3].second;
            const auto& panel = groups[4].second;
            EXPECT_LT(view.x - (cards.x + cards.width), width / 8.0f)
                << "band between the cards and the view";
            EXPECT_LT(panel.x - (view.x + view.width), width / 8.0f) << "band between the view and the panel";
            int marked = 0;
            for (const auto& widget : widgets) {
                marked += widget.name == "Selected" && widget.object->Parent()->name.starts_with("Card");
            }
            EXPECT_EQ(marked, 1) << "the card of the panel's gun, and only it, is marked";
        }
    }
    engine::UiSystem::Get().SetWindowSize(1280, 720);
    openTab("Shop.Tab0");

    auto rows = [&shop] {
        engine::UiSystem::Get().Refresh();
        std::vector<engine::UiRect> shown;
        for (const char* row : {"gunstore.damage", "gunstore.firerate", "gunstore.clipsize",
                                "gunstore.reload", "gunstore.ammo"}) {
            auto* object = Named(shop, row);
            EXPECT_NE(object, nullptr) << row;
            bool active = object != nullptr && object->ActiveInHierarchy();
            shown.push_back(active ? object->GetComponent<engine::RectTransform>()->WindowRect()
                                   : engine::UiRect{});
        }
        return shown;
    };
    auto gun = rows();
    for (const auto& row : gun) {
        EXPECT_FALSE(row.Empty());
    }
    openTab("Shop.Tab1"); // the melee weapons
    auto melee = rows();
    EXPECT_TRUE(melee[2].Empty()) << "magazine";
    EXPECT_TRUE(melee[3].Empty()) << "reload";
    EXPECT_FALSE(melee[4].Empty());
    EXPECT_FLOAT_EQ(melee[4].y, gun[2].y) << "the ammo row moves up into the magazine's place";
    openTab("Shop.Tab0");
    EXPECT_FALSE(rows()[3].Empty()) << "a gun shows its reload again";
}

// Scrolling the store to its gold section brings the section's title to the view's left edge, less the
// margin, at every window shape: a wide window shows more cards, so the same scroll value reaches less
// far, and values worked out for a 16:9 view stopped short of the section on 21:9.
TEST_F(LobbyScreensTest, TheStoreScrollsToASectionAtEveryShape) {
    auto& object = Open(Shots[2]);
    auto* store = object.GetComponent<StoreMenu>();
    ASSERT_NE(store, nullptr);
    const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::UiSystem::Get().SetWindowSize(width, height);
        Seconds(0.02);
        store->MoveToSection(2);
        Seconds(0.5);
        engine::UiSystem::Get().Refresh();
        auto view = Named(object, "Viewport")->GetComponent<engine::RectTransform>();
        auto title = Named(object, "Title.iapstore.gold")->GetComponent<engine::RectTransform>();
        // The view grows on a tall window, its margin with it.
        float scale = view->FindCanvas()->ScaleFactor() * view->transform().LocalScale().x;
        EXPECT_NEAR(title->WindowRect().x - view->WindowRect().x, 40 * scale, 2);
        EXPECT_NEAR(view->WindowRect().width, float(width), 1) << "the view spans the window";
    }
    engine::UiSystem::Get().SetWindowSize(1280, 720);
}

// The store's cards on a 4:3 window, which has the width of 16:9 and a third more height: they grow into
// that height, taking about the share of it they take on 16:9 instead of floating between two empty bands,
// and stay inside the window and clear of the bar above and the scrollbar below at every shape.
TEST_F(LobbyScreensTest, TheStoreCardsUseTheHeightOfEveryShape) {
    auto& object = Open(Shots[2]);
    const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    std::vector<float> shares;
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::UiSystem::Get().SetWindowSize(width, height);
        Seconds(0.02);
        Widgets widgets = engine::UiSystem::Get().VisibleWidgets();
        engine::UiRect cards = Around(widgets, "Free.", true);
        engine::UiRect window{0, 0, float(width), float(height)};
        ASSERT_FALSE(cards.Empty());
        EXPECT_EQ(cards.Intersect(window), cards);
        for (const char* other : {"Energy", "Store.Close", "Scrollbar"}) {
            engine::UiRect box = Around(widgets, other);
            ASSERT_FALSE(box.Empty()) << other;
            EXPECT_TRUE(cards.Intersect(box).Empty()) << "the cards overlap " << other;
        }
        shares.push_back(cards.height / float(height));
    }
    EXPECT_GT(shares[1], shares[0] * 0.9f) << "4:3 leaves the cards small between empty bands";
    EXPECT_GT(shares[2], shares[0] * 0.9f);
    engine::UiSystem::Get().SetWindowSize(1280, 720);
    engine::GameObject::Destroy(object);
}

// The menu column holds no hole for a button not offered yet: before the pass's day Settings sits right
// under Store, one step down, as each button sits under the one before once the pass is there.
TEST_F(LobbyScreensTest, TheLobbysMenuColumnClosesUpOverAButtonNotOfferedYet) {
    for (int wave : {2, 41}) {
        UserData::CurrentWave().SetValue(wave);
        auto& lobby = Open(Shots[0]);
        engine::UiSystem::Get().Refresh(); // lays the column out, as the next frame's drawing would
        std::vector<engine::UiRect> shown;
        for (const char* name : {"Lobby.Store", "Lobby.Pass", "Lobby.Settings"}) {
            for (auto* rect : lobby.GetComponentsInChildren<engine::RectTransform>(false)) {
                if (rect->gameObject().name == name) {
                    shown.push_back(rect->WindowRect());
                }
            }
        }
        ASSERT_EQ(shown.size(), wave < 5 ? 2u : 3u) << "day " << wave + 1;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i].x, shown[0].x, 1) << "day " << wave + 1;
            EXPECT_NEAR(shown[i].y - shown[i - 1].y, 145, 1) << "day " << wave + 1 << ", button " << i;
        }
        engine::GameObject::Destroy(lobby);
        Seconds(0.1);
    }
}
