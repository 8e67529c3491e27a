/*
 * Steps interface widgets and effects through frames of the UiWorld fixture and checks the state
 * they leave behind: scales, bar positions, pictures, vertex colours and particle counts. Most
 * tests build their objects by hand and link them through engine::Ref fields before the first
 * step, so the components find their links when they start. The heal kit test instead uses the
 * button and the effect manager already present in the fixture's world. Equipped guns and kits are
 * read and set through UserData, which lies outside the objects under test.
 */
#include "UiWorld.h"

#include "engine/assets/Pictures.h"

#include "data/weapons/GunSpec.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "ui/anim/PulsingUI.h"
#include "ui/anim/SwipeMenu.h"
#include "ui/bindings/BindWeaponIcon.h"
#include "ui/effects/ParticleEffectManager.h"
#include "ui/feedback/DamageTextController.h"
#include "ui/hud/HudWidgets.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Health.h"
#include "weapons/player/Player.h"

using namespace Grimhollow;

namespace {

/// A carousel of `count` children over a scroll bar.
struct Carousel {
    // The pointers are borrowed: the world owns the objects, and they are good only as long as it
    // keeps them.
    SwipeMenu* menu;
    engine::Scrollbar* bar;
    std::vector<engine::Transform*> items;
};

Carousel MakeCarousel(int count) {
    auto& root = engine::RectTransform::Create("Carousel", engine::GameObject::Create("Canvas").transform());
    Carousel carousel{&root.gameObject().AddComponent<SwipeMenu>(),
                      &engine::GameObject::Create("Bar").AddComponent<engine::Scrollbar>(),
                      {}};
    // The bar and all the items are in place before the caller's first step, because the item
    // positions depend on the number of children.
    carousel.menu->scrollbar = engine::Ref<engine::Scrollbar>(*carousel.bar);
    for (int i = 0; i < count; ++i) {
        carousel.items.push_back(&engine::RectTransform::Create("Item", root.transform()).transform());
    }
    return carousel;
}

} // namespace

// Five items sit at 0, 0.25 ... 1. A bar resting within a fifth of the spacing of an item selects it and
// eases onto it; the selected item is the largest and its neighbours shrink with their distance. A bar
// between two items keeps the last selection.
TEST_F(UiWorld, ACarouselSelectsTheItemNearTheBarEasesOntoItAndScalesIt) {
    Carousel carousel = MakeCarousel(5);
    Step();
    // Item i of n sits at i / (n - 1), so five items are 0.25 apart.
    EXPECT_EQ(carousel.menu->Positions(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    // 0.52 is 0.02 away from item 2 at 0.5, inside the reach of 0.05 (a fifth of 0.25).
    carousel.bar->SetValue(0.52f);
    Step();
    EXPECT_EQ(carousel.menu->SelectedIndex(), 2);
    float before = carousel.bar->Value();
    EXPECT_LT(before, 0.52f) << "eases towards the item";
    EXPECT_GT(before, 0.5f);
    glm::vec3 selected = carousel.items[2]->LocalScale();
    // The scale falls from 1.1 at the item by 0.4 over one spacing. With the bar at 0.51 the
    // distance is 0.04 of a spacing and the scale is 1.1 - 0.016 = 1.084.
    EXPECT_NEAR(selected.x, 1.1f - (before - 0.5f) / 0.25f * 0.4f, 1e-3f);
    EXPECT_EQ(selected.z, 0);
    EXPECT_LT(carousel.items[3]->LocalScale().x, selected.x);
    // Item 4 sits two spacings from the bar, so it rests at the lower bound of 0.7.
    EXPECT_NEAR(carousel.items[4]->LocalScale().x, 0.7f, 1e-6f) << "never near the bar";
    Seconds(60);
    EXPECT_NEAR(carousel.bar->Value(), 0.5f, 0.01f);
    // A bar still 0.01 off its item lowers the scale by 0.016, which is why this tolerance is
    // wider than the bar's.
    EXPECT_NEAR(carousel.items[2]->LocalScale().x, 1.1f, 0.02f);

    // 0.4 is 0.1 from item 2 and 0.15 from item 1, both outside the reach of 0.05.
    carousel.bar->SetValue(0.4f);
    Step();
    EXPECT_EQ(carousel.menu->SelectedIndex(), 2) << "between items: the selection stays";
}

// The pulse runs while the toggle is on; switching it off puts the target back at its size, hides the
// outline and whitens it on the next frame.
TEST_F(UiWorld, APulsingToggleRestoresItsTargetWhenSwitchedOff) {
    auto& object = engine::RectTransform::Create("Option", engine::GameObject::Create("Canvas").transform());
    auto& toggle = object.gameObject().AddComponent<engine::Toggle>();
    auto& outline = engine::RectTransform::Create("Outline", object.transform())
                        .gameObject()
                        .AddComponent<engine::UiImage>();
    // A resting size other than 1 shows that the pulse works from the target's own scale and
    // returns to it, not to a fixed size.
    object.transform().SetLocalScale(glm::vec3(0.8f));
    auto& pulse = object.gameObject().AddComponent<PulsingUI>();
    pulse.toggle = engine::Ref<engine::Toggle>(toggle);
    pulse.target = engine::Ref<engine::Transform>(object.transform());
    pulse.outline = engine::Ref<engine::UiImage>(outline);
    pulse.pulseSpeed = 0.7f;
    Step();
    toggle.SetIsOn(true);
    float largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        largest = std::max(largest, object.transform().LocalScale().x);
        // The pulse only grows the target and never takes it below its resting size; the small
        // margin is for float rounding.
        EXPECT_GE(object.transform().LocalScale().x, 0.8f - 1e-5f);
    }
    EXPECT_TRUE(outline.gameObject().ActiveSelf());
    // The peak is 5% above the resting size, 0.84 here. Frames sample the pulse at intervals and
    // may miss the exact top, hence the tolerance.
    EXPECT_NEAR(largest, 0.8f * 1.05f, 0.002f);
    toggle.SetIsOn(false);
    Step();
    // Compared exactly, because the size is put back in one go instead of easing down.
    EXPECT_EQ(object.transform().LocalScale(), glm::vec3(0.8f));
    EXPECT_FALSE(outline.gameObject().ActiveSelf());
    EXPECT_EQ(outline.color, glm::vec4(1));
}

// The icon follows the saved gun of its slot, whichever slot changes; an id the rack lacks shows the first
// gun's picture.
TEST_F(UiWorld, AWeaponIconFollowsItsSlotAndFallsBackToTheFirstGun) {
    auto& rackObject = engine::GameObject::Create("Rack");
    rackObject.SetActive(false);
    auto& rack = rackObject.AddComponent<WeaponSelector>();
    const char* pictures[] = {"crowbar_picture.png", "chainsaw_picture.png", "flamethrower_picture.png"};
    for (int id = 1; id <= 3; ++id) {
        auto& object = engine::GameObject::Create("Gun");
        object.SetActive(false);
        auto& gun = object.AddComponent<Gun>();
        auto& spec = object.AddComponent<GunSpec>();
        spec.gunId = id;
        // Ids start at 1 and the array at 0, so gun 1 has the crowbar picture.
        spec.gunAvatar = pictures[id - 1];
        gun.spec = engine::Ref<GunSpec>(spec);
        rack.guns.emplace_back(gun);
    }
    // No field of the icon is set to the rack; the player's weaponSelector is the link to it made
    // here.
    engine::GameObject::Create("Player").AddComponent<Player>().weaponSelector =
        engine::Ref<WeaponSelector>(rack);
    // The test compares image pointers, so loading the same name twice has to give the same
    // object.
    auto picture = [&pictures](int id) {
        return engine::Resources::Load<engine::Image>(pictures[id - 1]).get();
    };
    // Without these checks a picture that failed to load could equal an icon with no image, and
    // the comparisons below would pass for nothing.
    ASSERT_NE(picture(1), nullptr);
    ASSERT_NE(picture(3), nullptr);

    // Set before the icon exists, so its first frame has to pick up the current value and not wait
    // for a change.
    UserData::EquippedHeavyWeapon().SetValue(3);
    auto& image = engine::RectTransform::Create("Heavy", engine::GameObject::Create("Canvas").transform())
                      .gameObject()
                      .AddComponent<engine::UiImage>();
    auto& icon = image.gameObject().AddComponent<BindWeaponIcon>();
    icon.weaponAvatar = engine::Ref<engine::UiImage>(image);
    icon.type = GunType::Heavy;
    // The instance is already set when AddComponent returns, before any frame has run.
    EXPECT_EQ(BindWeaponIcon::Instance(), &icon);
    Step();
    EXPECT_EQ(image.sprite.image.Get(), picture(3));
    UserData::EquippedHeavyWeapon().SetValue(42);
    // No frame is stepped after the change: the icon must update within SetValue itself.
    EXPECT_EQ(image.sprite.image.Get(), picture(1)) << "an unknown id shows the first gun";
    EXPECT_EQ(BindWeaponIcon::GetGunFromId(2), rack.guns[1].Get());
}

// A thrown number flies off, fades by its curve over its duration and freezes once the fade is over.
TEST_F(UiWorld, AThrownDamageNumberFadesByItsCurveAndFreezesAtTheEnd) {
    auto& object = engine::GameObject::Create("Damage");
    object.transform().SetPosition({0, 50, 0});
    object.AddComponent<engine::SphereCollider>();
    auto& body = object.AddComponent<engine::Rigidbody>();
    // The body starts out kinematic and the throw has to release it, or physics would not move the
    // number.
    body.SetKinematic(true);
    auto& mesh = object.AddComponent<engine::WorldUiRenderer>();
    auto& thrown = object.AddComponent<DamageTextController>();
    thrown.textMesh = engine::Ref<engine::WorldUiRenderer>(mesh);
    thrown.duration = 1;
    // The curve falls from 1 to 0.2 over one second, so halfway the alpha is 1 - 0.5 * 0.8 = 0.6.
    thrown.curve = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
    // Starts the throw from the component itself, without a caller that supplies a number. The
    // test therefore checks only that two digits are shown.
    thrown.testPlay = true;
    Step(2);
    int shown = std::stoi(thrown.Shown());
    EXPECT_GE(shown, 10);
    EXPECT_LE(shown, 99);
    EXPECT_FALSE(body.IsKinematic());
    ASSERT_FALSE(mesh.list.vertices.empty());
    Seconds(0.5);
    EXPECT_NEAR(thrown.Alpha(), 0.6f, 0.03f);
    // Alpha is the top byte of the packed vertex colour: 0.6 becomes 153. This shows that the fade
    // reaches the drawn mesh and not just the component's own field.
    EXPECT_EQ(mesh.list.vertices.front().rgba >> 24, std::uint32_t(std::lround(thrown.Alpha() * 255)));
    EXPECT_NE(object.transform().Position(), glm::vec3(0, 50, 0)) << "thrown";
    // Together with the half second above this passes the duration of 1, so the countdown has run
    // out. The alpha stays at the curve's last value, 0.2, and does not drop to 0.
    Seconds(0.6);
    EXPECT_LE(thrown.CountDuration(), 0);
    EXPECT_NEAR(thrown.Alpha(), 0.2f, 0.03f);
    // Being kinematic again is what freezes the number: forces and gravity no longer move it.
    EXPECT_TRUE(body.IsKinematic());
}

// A heal kit used on a hurt player shows its motes at the player and takes one kit; on a player at full
// health it does neither.
TEST_F(UiWorld, AHealKitShowsItsEffectAtThePlayer) {
    auto button = engine::World::Get().FindObjectOfType<UIBtnFirstAid>(true);
    ASSERT_TRUE(button);
    auto& player = engine::GameObject::Create("Player");
    player.transform().SetPosition({3, 1.6f, -2});
    auto& health = player.AddComponent<Health>();
    Step();
    button->health = engine::Ref<Health>(health);
    UserData::FirstAid().SetValue(2);
    // Calling front() on an empty list is undefined, so the test stops here if there are no
    // systems.
    ASSERT_FALSE(ParticleEffectManager::Instance()->systems.empty());
    engine::ParticleSystem* effect = ParticleEffectManager::Instance()->systems.front().Get();
    // Full health comes first, while the effect has no motes yet, so a count of 0 proves that none
    // were emitted.
    health.SetHealthPoint(health.MaxHealthPoint());
    button->ConsumeFirstAid();
    Step();
    EXPECT_EQ(UserData::FirstAid().Value(), 2);
    EXPECT_EQ(effect->AliveCount(), 0) << "nothing to heal";

    health.SetHealthPoint(3);
    button->ConsumeFirstAid();
    // The motes need some frames to appear, so the effect gets ten before they are counted.
    Step(10);
    EXPECT_EQ(UserData::FirstAid().Value(), 1);
    // The test took the first system in the list; the name confirms that it is the heal effect
    // being counted.
    ASSERT_EQ(effect->gameObject().name, "Particle_FirstAid");
    EXPECT_GT(effect->AliveCount(), 10);
    EXPECT_EQ(effect->transform().Position(), glm::vec3(3, 1.6f, -2));
}
