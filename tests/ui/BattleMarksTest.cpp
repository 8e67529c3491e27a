#include "UiWorld.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "content/ui/BattleMarksPrefabs.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/text/SpriteSheet.h"
#include "engine/widgets/UiText.h"
#include "framework/common/GameDefine.h"
#include "ui/feedback/FloatingTextManager.h"
#include "ui/hud/HPBarManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/Radar.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Grimhollow;

namespace {

/// A zombie that never runs (its object stays inactive), standing `metres` in front of the camera.
Zombie& StandIn(float metres, int type = 0) {
    auto& object = engine::GameObject::Create("Zombie");
    object.SetActive(false);
    auto& zombie = object.AddComponent<Zombie>();
    auto& health = object.AddComponent<ZombieHealth>();
    zombie.zombieHealth = engine::Ref<ZombieHealth>(health);
    zombie.SetZombieType(type);
    health.originalHealthPoint = 60;
    health.healthPointPercent = 100;
    health.healthPointValue = 60;
    auto& head = engine::GameObject::Create("Head", object.transform());
    zombie.head = engine::Ref<engine::Transform>(head.transform());
    object.transform().SetPosition({0, 0, metres});
    head.transform().SetPosition({0, 1.7f, metres});
    return zombie;
}

class BattleMarks : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        content::ui::RegisterBattleMarksPrefabs();
        auto& eye = engine::GameObject::Create("MainCamera");
        eye.tag = "MainCamera";
        eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 1.7f, 0});
        bars = &engine::GameObject::Create("HPBarManager").AddComponent<HPBarManager>();
        Step();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto& bar : bars->hpBars) {
            shown.push_back(bar->gameObject().ActiveSelf());
        }
        return shown;
    }
    HPBarManager* bars = nullptr;
};

} // namespace

TEST(RadarBorder, ArrowsMeetTheEdgeTheDirectionLeavesBy) {
    struct Case {
        glm::vec2 direction, expected; // expected: pixels from the centre
    } cases[] = {
        {{0.8f, 0.6f}, {720, 540}},       // steeper than the diagonal: top edge
        {{0.9487f, 0.3162f}, {960, 320}}, // x three times y: right edge
        {{-1, 0}, {-960, 0}},             // level: a side
        {{0.98f, 0.199f}, {960, 194.9f}}, // within 0.2 of level: a side, however wide the screen
        {{0, -1}, {0, -540}},
    };
    for (auto [direction, expected] : cases) {
        glm::vec2 at = Radar::BorderPoint(direction, {1920, 1080}) - glm::vec2(960, 540);
        EXPECT_NEAR(at.x, expected.x, 1) << direction.x << "," << direction.y;
        EXPECT_NEAR(at.y, expected.y, 1) << direction.x << "," << direction.y;
    }
}

// Arrows slide along the edge rather than lie over what the HUD shows near it (the ammunition by the
// right edge was the one hidden), in every window shape, and stay on the edge while they slide.
TEST_F(BattleMarks, RadarArrowsKeepClearOfTheHudAtEveryShape) {
    auto radar = engine::World::Get().FindObjectOfType<Radar>(true);
    ASSERT_TRUE(radar);
    auto& hud = HudMenu::Instance()->gameObject();
    hud.SetActive(true);
    std::vector<engine::RectTransform*> shown;
    const std::vector<std::string> names = {"Ammo",       "KillStreak",    "ShieldIcon", "TokenResult",
                                            "HealthBar",  "ZombieCounter", "Hud.Pause",  "Hud.Shoot",
                                            "Hud.Reload", "Hud.FirstAid",  "Hud.Slot1",  "Hud.Slot4"};
    for (auto* part : hud.GetComponentsInChildren<engine::RectTransform>(true)) {
        if (std::find(names.begin(), names.end(), part->gameObject().name) != names.end()) {
            part->gameObject().SetActive(true); // the shield and the tokens show only now and then
            shown.push_back(part);
        }
    }
    ASSERT_EQ(shown.size(), names.size() + 2) << "three token popups";
    engine::RectTransform& arrow = *radar->icons[0];
    for (glm::ivec2 window : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        engine::UiSystem::Get().SetWindowSize(window.x, window.y);
        Step();
        glm::vec2 limit = radar->area->Size() / 2.0f - radar->inset;
        for (int degrees = 0; degrees < 360; degrees += 2) {
            float turn = glm::radians(float(degrees));
            radar->PlaceOnEdge(arrow, {std::cos(turn), std::sin(turn)});
            glm::vec2 at = arrow.anchoredPosition;
            EXPECT_TRUE(std::abs(std::abs(at.x) - limit.x) < 0.5f ||
                        std::abs(std::abs(at.y) - limit.y) < 0.5f)
                << degrees << " degrees leaves the edge at " << window.x << "x" << window.y;
            // A turned arrow reaches out to half its diagonal.
            engine::UiRect box = arrow.WindowRect();
            float reach = (std::sqrt(2.0f) - 1) / 2 * box.width;
            box = {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
            for (auto* part : shown) {
                EXPECT_TRUE(box.Intersect(part->WindowRect()).Empty())
                    << "at " << degrees << " degrees an arrow covers " << part->gameObject().name << " in "
                    << window.x << "x" << window.y;
            }
        }
    }
}

TEST_F(BattleMarks, BarsFollowHurtLiveZombiesByIndexAndOnlyHide) {
    std::vector<Zombie*> zombies;
    for (int i = 0; i < 10; ++i) {
        zombies.push_back(&StandIn(5 + float(i)));
    }
    zombies[1]->zombieHealth->healthPointValue = 30;
    zombies[2]->zombieHealth->healthPointValue = 0;  // dead: no bar
    zombies[3]->zombieHealth->healthPointValue = 59; // one hit
    bars->UpdateZombieHPBar(zombies);
    ASSERT_EQ(bars->hpBars.size(), 10u) << "ten zombies in one frame get ten bars";
    std::vector<bool> expected(10, false);
    expected[1] = expected[3] = true;
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(bars->hpBars[1]->sColor, glm::vec4(0.5f, 1, 1, 1));

    zombies.resize(3);
    bars->UpdateZombieHPBar(zombies);
    EXPECT_EQ(bars->hpBars.size(), 10u) << "bars are kept, never destroyed";
    expected.assign(10, false);
    expected[1] = true;
    EXPECT_EQ(Shown(), expected);
}

TEST_F(BattleMarks, ABossShowsItsBarOnlyOnceAwakeAndNothingBehindTheCameraIsSeen) {
    Zombie& boss = StandIn(8, Zombie::MaleBossType);
    Zombie& behind = StandIn(-6);
    boss.zombieHealth->healthPointValue = 40;
    behind.zombieHealth->healthPointValue = 20;
    std::vector<Zombie*> zombies{&boss, &behind};
    bars->UpdateZombieHPBar(zombies);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    boss.isWakeUpBoss = true;
    bars->UpdateZombieHPBar(zombies);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    EXPECT_GT(bars->GetUIPos(boss.head->Position()).z, 0);
    EXPECT_LE(bars->GetUIPos(behind.head->Position()).z, 0);
    EXPECT_EQ(bars->hpBars[1]->transform().LocalScale(), glm::vec3(0)) << "a bar behind the camera shows";
    EXPECT_EQ(bars->hpBars[0]->transform().LocalScale(), glm::vec3(1));
}

// A bar is for a zombie the player can see: one whose head the bus hides loses its bar, and a zombie's
// own hit boxes on the line of sight hide nothing.
TEST_F(BattleMarks, ABarHidesWhileScenerySitsBetweenTheCameraAndTheHead) {
    Zombie& behindCover = StandIn(12);
    Zombie& inTheOpen = StandIn(10);
    inTheOpen.transform().SetPosition({3, 0, 10});
    inTheOpen.head->SetPosition({3, 1.7f, 10});
    // Standing apart, since the stand-in's own object never runs.
    auto& headBox = engine::GameObject::Create("HeadBox");
    headBox.transform().SetPosition(inTheOpen.head->Position());
    headBox.layer = Tolvane::GameDefine::Layer::ZOMBIE;
    headBox.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    auto& bus = engine::GameObject::Create("Bus");
    bus.transform().SetPosition({0, 1.5f, 6});
    bus.AddComponent<engine::BoxCollider>().SetSize({2.5f, 3, 1});
    behindCover.zombieHealth->healthPointValue = 30;
    inTheOpen.zombieHealth->healthPointValue = 30;
    std::vector<Zombie*> zombies{&behindCover, &inTheOpen};
    Step();
    bars->UpdateZombieHPBar(zombies);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));

    bus.transform().SetPosition({-6, 1.5f, 6}); // driven out of the way
    Step();
    bars->UpdateZombieHPBar(zombies);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
}

TEST_F(BattleMarks, DamageNumbersAreWrittenInTheGlyphRowAndDropWhenAllLabelsAreBusy) {
    const std::pair<std::string, std::string> cases[] = {
        {"123", "<sprite=24><sprite=25><sprite=26>"},
        {"7", "<sprite=30>"},
        {"a-", "a<sprite=41>"},
    };
    for (const auto& [text, mapped] : cases) {
        EXPECT_EQ(HPBarManager::MapText(text, 1), mapped);
    }
    EXPECT_EQ(HPBarManager::ReplaceWithText('7', 0), "<sprite=7>");
    ASSERT_FALSE(bars->dMGDatas.empty());
    Zombie& zombie = StandIn(6);
    for (std::size_t i = 0; i <= bars->dMGDatas.size(); ++i) {
        bars->ShowLostDamage(zombie, 40);
    }
    for (const auto& slot : bars->dMGDatas) {
        EXPECT_FALSE(slot.isFree);
        EXPECT_EQ(slot.text->GetText(), "<sprite=27><sprite=23>");
    }
    Seconds(0.5);
    for (const auto& slot : bars->dMGDatas) {
        EXPECT_TRUE(slot.isFree);
        EXPECT_FALSE(slot.text->gameObject().ActiveSelf());
    }
}

// Each digit brings its own dark outline; two digits side by side must share one outline's width between
// their fills, as the letters of an outlined word do, or 34 reads as 3 and 4.
TEST_F(BattleMarks, TheDigitsOfADamageNumberStandNoFurtherApartThanOneOutline) {
    const engine::SpriteSheet& sheet = *bars->dMGDatas[0].text->sprites;
    const engine::Image& image = *sheet.image;
    auto filled = [&](int x, int y) { // the bright fill, not the dark outline nor the clear ground
        const std::uint8_t* pixel = &image.Pixels()[std::size_t(y * image.Width() + x) * 4];
        return pixel[3] > 0 && pixel[0] > 128;
    };
    for (int row = 0; row < 2; ++row) {
        for (int digit = 0; digit < 10; ++digit) {
            const auto& rect = sheet.sprites.at(std::to_string(row * 23 + digit));
            auto column = [&](int x) {
                for (int y = rect.y; y < rect.y + rect.height; ++y) {
                    if (filled(x, y)) {
                        return true;
                    }
                }
                return false;
            };
            int left = 0, right = 0;
            while (left < rect.width && !column(rect.x + left)) {
                ++left;
            }
            while (right < rect.width && !column(rect.x + rect.width - 1 - right)) {
                ++right;
            }
            EXPECT_LT(left, rect.width) << "digit " << digit << " of row " << row << " has no fill";
            // One outline's width (4 pixels) and a pixel of soft edge on either side.
            EXPECT_LE(left + right, 6) << "digit " << digit << " of row " << row;
        }
    }
}

// Only a hit that takes health off an ordinary zombie drops a number: a boss shows its own text in the
// world, and a zombie already dead loses nothing.
TEST_F(BattleMarks, AHitThatCountsOnAnOrdinaryZombieDropsItsDamage) {
    auto busy = [&] {
        return std::count_if(bars->dMGDatas.begin(), bars->dMGDatas.end(),
                             [](auto& slot) { return !slot.isFree; });
    };
    struct Case {
        int type, health, expected;
    };
    const Case cases[] = {{0, 60, 1}, {Zombie::MaleBossType, 60, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        Zombie& zombie = StandIn(6, c.type);
        zombie.anim = engine::Ref<engine::Animator>(zombie.gameObject().AddComponent<engine::Animator>());
        zombie.zombieHealth->zombie = engine::Ref<Zombie>(zombie);
        zombie.zombieHealth->healthPointValue = c.health;
        zombie.zombieHealth->TakeDamage(12, nullptr, -1);
        EXPECT_EQ(busy(), c.expected) << "type " << c.type << " at " << c.health;
        if (c.expected > 0) {
            EXPECT_EQ(bars->dMGDatas[0].text->GetText(), "<sprite=24><sprite=25>");
        }
        Seconds(0.5);
    }
}

TEST_F(BattleMarks, FloatingTextsReturnToTheirPoolTheFrameAfterTheyHide) {
    auto& texts = *FloatingTextManager::Instance();
    FloatingText* first = texts.Spawn("BossDamageTextBig", {0, 0, 5}, glm::quat(1, 0, 0, 0), "-25", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Shown(), "-25");
    EXPECT_FALSE(first->txtMesh->list.vertices.empty());
    EXPECT_EQ(texts.Spawn("NoSuchText", {}, {}, "1", false), nullptr);
    Seconds(first->timerDestroy - 0.1);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(first->gameObject().ActiveSelf()) << "it outlived its three seconds";
    Step();
    EXPECT_EQ(texts.Spawn("BossDamageTextBig", {}, {}, "-3", false), first) << "a hidden text is reused";

    texts.Prepare("BossDamageTextSmall", 2, 2);
    EXPECT_NE(texts.Spawn("BossDamageTextSmall", {}, {}, "-1", false), nullptr);
    FloatingText* second = texts.Spawn("BossDamageTextSmall", {}, {}, "-2", false);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(texts.Spawn("BossDamageTextSmall", {}, {}, "-3", false), nullptr) << "the cap of two held";
    second->Hide();
    EXPECT_EQ(texts.Spawn("BossDamageTextSmall", {}, {}, "-4", false), nullptr)
        << "a text hidden this frame is back only from the next";
    Step();
    EXPECT_EQ(texts.ActiveCount(), 2);
}

TEST_F(BattleMarks, ABossUnderHeavyFireShowsItsNewestNumbersWithoutGrowingThePool) {
    auto& texts = *FloatingTextManager::Instance();
    constexpr int Cap = FloatingTextManager::MaxShownEach;
    std::vector<FloatingText*> shown;
    for (int hit = 0; hit < Cap + 3; ++hit) {
        shown.push_back(texts.Spawn("BossDamageTextBig", {0, 0, 5}, glm::quat(1, 0, 0, 0),
                                    "-" + std::to_string(hit), false));
        ASSERT_NE(shown.back(), nullptr);
    }
    EXPECT_EQ(texts.ActiveCount(), Cap);
    EXPECT_EQ(std::set<FloatingText*>(shown.begin(), shown.end()).size(), std::size_t(Cap));
    EXPECT_EQ(shown[Cap], shown[0]) << "the oldest number made way for the newest";
    EXPECT_EQ(shown[0]->Shown(), "-" + std::to_string(Cap));
    Step();
    EXPECT_EQ(texts.ActiveCount(), Cap) << "a text taken again is not also handed back to the pool";
}

// A burst of hits on a boss in one frame (a shotgun's pellets, a blast) puts up a number per hit, each
// placed at random over the boss. Over many bursts, the part of a number that the later ones of its burst
// cover stays small, so the numbers read one by one instead of as one blot.
TEST_F(BattleMarks, TheNumbersOfABurstOfHitsOnABossMostlyStandApart) {
    Zombie& boss = StandIn(12, Zombie::MaleBossType);
    boss.anim = engine::Ref<engine::Animator>(boss.gameObject().AddComponent<engine::Animator>());
    boss.zombieHealth->zombie = engine::Ref<Zombie>(boss);
    auto& texts = *FloatingTextManager::Instance();
    struct Box {
        glm::vec2 low, high;
        float Area() const { return (high.x - low.x) * (high.y - low.y); }
    };
    auto boxOf = [](FloatingText& text) {
        const auto& ui = *text.txtMesh;
        glm::vec2 low(1e9f), high(-1e9f);
        for (const auto& v : ui.list.vertices) {
            low = glm::min(low, glm::vec2(v.x, -v.y));
            high = glm::max(high, glm::vec2(v.x, -v.y));
        }
        glm::vec2 at(text.transform().Position());
        return Box{at + low * ui.metresPerPixel, at + high * ui.metresPerPixel};
    };
    constexpr int Bursts = 100, Hits = 5;
    double covered = 0;
    for (int burst = 0; burst < Bursts; ++burst) {
        boss.zombieHealth->healthPointValue = 100000;
        for (int hit = 0; hit < Hits; ++hit) {
            boss.zombieHealth->TakeDamage(120 + hit, nullptr, -1);
        }
        std::vector<FloatingText*> shown;
        texts.GetActives(shown);
        ASSERT_EQ(int(shown.size()), Hits);
        // Spawned in order; each later one is drawn over the earlier ones.
        for (int i = 0; i + 1 < Hits; ++i) {
            Box under = boxOf(*shown[i]);
            float hidden = 0;
            for (int j = i + 1; j < Hits; ++j) {
                Box over = boxOf(*shown[j]);
                glm::vec2 size = glm::min(under.high, over.high) - glm::max(under.low, over.low);
                hidden += std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
            }
            covered += std::min(hidden / under.Area(), 1.0f);
        }
        texts.Cleanup();
        Step();
    }
    EXPECT_LT(covered / (Bursts * (Hits - 1)), 0.2) << "the part of a number its later ones cover";
}
