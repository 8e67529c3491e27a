#include "UiWorld.h"

#include "data/texts/Localization.h"

#include "battlepass/BattlePassManager.h"
#include "battlepass/ui/TokenResult.h"
#include "data/weapons/GunSpec.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/hud/BulletDisplayer.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/HudWidgets.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Health.h"

using namespace Grimhollow;

namespace {

engine::UiText& Text(const char* name) {
    return engine::RectTransform::Create(name, engine::GameObject::Create("Readout").transform())
        .gameObject()
        .AddComponent<engine::UiText>();
}

/// A weapon that only holds its counts: its object stays inactive, so nothing of it runs.
Gun& Weapon(const char* name, WeaponType type, bool unlimited, int loaded, int reserve) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    auto& gun = object.AddComponent<Gun>();
    auto& spec = object.AddComponent<GunSpec>();
    spec.gunName = name;
    spec.unlimitedAmmo = unlimited;
    gun.spec = engine::Ref<GunSpec>(spec);
    gun._weaponType = type;
    gun.bulletValue = loaded;
    gun.SetRemainingAmmo(reserve);
    return gun;
}

} // namespace

// The readout beside the shoot button follows the weapon in hand and each of its shots: the name, the
// rounds loaded and the reserve, "∞" for an unlimited one; a blade shows its name only.
TEST_F(UiWorld, TheAmmoReadoutFollowsTheWeaponInHandAndItsShots) {
    auto& rackObject = engine::GameObject::Create("Rack");
    rackObject.SetActive(false);
    auto& rack = rackObject.AddComponent<WeaponSelector>();
    Gun& rifle = Weapon("Rifle", WeaponType::Ranged, false, 30, 12500);
    rack.guns = {engine::Ref<Gun>(rifle),
                 engine::Ref<Gun>(Weapon("Pistol", WeaponType::Ranged, true, 12, 999)),
                 engine::Ref<Gun>(Weapon("Blade", WeaponType::Melee, true, 999, 999))};
    auto& display = engine::GameObject::Create("Ammo").AddComponent<BulletDisplayer>();
    display.weaponSelector = engine::Ref<WeaponSelector>(rack);
    auto& name = Text("Name");
    auto& loaded = Text("Loaded");
    auto& reserve = Text("Reserve");
    display.gunNameText = engine::Ref<engine::UiText>(name);
    display.loadedBulletsText = engine::Ref<engine::UiText>(loaded);
    display.remainingAmmoText = engine::Ref<engine::UiText>(reserve);
    struct Case {
        int selected, shots;
        const char *name, *loaded, *reserve;
        bool counts;
    };
    const Case cases[] = {
        {0, 0, "Rifle", "30", "/12,500", true}, {0, 3, "Rifle", "27", "/12,500", true},
        {1, 0, "Pistol", "12", "/∞", true},     {2, 0, "Blade", "", "", false},
        {0, 0, "Rifle", "27", "/12,500", true},
    };
    for (const Case& c : cases) {
        rack.selectedIndex = c.selected;
        rifle.bulletValue -= c.shots;
        Step();
        EXPECT_EQ(name.GetText(), c.name);
        EXPECT_EQ(loaded.gameObject().ActiveSelf(), c.counts) << c.name;
        EXPECT_EQ(reserve.gameObject().ActiveSelf(), c.counts) << c.name;
        if (c.counts) {
            EXPECT_EQ(loaded.GetText(), c.loaded);
            EXPECT_EQ(reserve.GetText(), c.reserve);
        }
    }
    // A weapon the texts name is called as the shop calls it, in the player's language.
    auto& texts = Ultility::Localization::Localization::Instance();
    texts.LocalizationLanguage(::Language::ELocalizationLanguage::ja);
    rifle.spec->gunId = 1;
    rack.selectedIndex = 1;
    Step();
    rack.selectedIndex = 0;
    Step();
    ASSERT_TRUE(texts.DictLocalizationData().contains("gun.1"));
    EXPECT_EQ(name.GetText(), texts.DictLocalizationData().at("gun.1"));
    EXPECT_NE(name.GetText(), "Rifle");
    texts.LocalizationLanguage(::Language::ELocalizationLanguage::en);
}

// The health bar writes the points left over the whole, never below none.
TEST_F(UiWorld, TheHealthBarWritesThePointsLeft) {
    auto& object = engine::GameObject::Create("Player");
    auto& health = object.AddComponent<Health>();
    health.originalHealthPoint = 10;
    health.SetHealthPoint(10);
    auto& bar = engine::GameObject::Create("HealthBar").AddComponent<HealthBar>();
    auto& fill = engine::GameObject::Create("Fill").AddComponent<engine::UiImage>();
    bar._remainingHealthImage = engine::Ref<engine::UiImage>(fill);
    auto& points = Text("Points");
    bar._txtHealth = engine::Ref<engine::UiText>(points);
    bar.Bind(health);
    EXPECT_EQ(points.GetText(), "10/10");
    health.TakeDamage(3, nullptr, -1);
    EXPECT_EQ(points.GetText(), "7/10");
    health.SetHealthPoint(-4);
    EXPECT_EQ(points.GetText(), "0/10");
}

// Each battle-pass token drop takes the next "+n" popup in turn, which shows three seconds of game time
// from its latest drop: a pause holds it.
TEST_F(UiWorld, TokenDropsShowInTurnAndEachPopupHidesThreeSecondsOfGameTimeAfterItsLatestDrop) {
    auto& hud = engine::GameObject::Create("Hud").AddComponent<HudMenu>();
    std::vector<TokenResult*> popups;
    for (const char* name : {"First", "Second"}) {
        auto& popup = engine::GameObject::Create(name).AddComponent<TokenResult>();
        popup.textTokenValue = engine::Ref<engine::UiText>(Text("Value"));
        popup.gameObject().SetActive(false);
        hud.tokenResults.emplace_back(popup);
        popups.push_back(&popup);
    }
    auto shown = [&](std::size_t i) { return popups[i]->gameObject().ActiveSelf(); };
    auto text = [&](std::size_t i) { return popups[i]->textTokenValue->GetText(); };

    BattlePassManager::OnTokenDropped().Emit({}, 3);
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(text(0), "+3");
    Seconds(1);
    BattlePassManager::OnTokenDropped().Emit({}, 5);
    EXPECT_EQ(text(1), "+5");
    Seconds(1);
    BattlePassManager::OnTokenDropped().Emit({}, 7); // the first popup again, from the start
    EXPECT_EQ(text(0), "+7");
    Seconds(1.5);
    EXPECT_TRUE(shown(0) && shown(1));
    Seconds(1);
    EXPECT_FALSE(shown(1)) << "3.5 s after its drop";
    EXPECT_TRUE(shown(0)) << "2.5 s after its latest drop";
    engine::Time::SetScale(0);
    Seconds(2);
    EXPECT_TRUE(shown(0)) << "a pause holds it";
    engine::Time::SetScale(1);
    Seconds(1);
    EXPECT_FALSE(shown(0));
}
