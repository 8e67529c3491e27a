// The HUD's weapon slots: bound to the equipped weapons, switching on a tap, showing each weapon's state.
#include "WeaponFixture.h"

#include "engine/assets/Pictures.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "framework/common/ProjectUtils.h"
#include "weapons/loadout/GunToggle.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Grimhollow {
namespace {

/// The player of the weapon fixture with a slot bar: four slots in one group, the first one lit.
class SlotTest : public WeaponTest {
protected:
    // The profile is written first, so the equipped ids are there when the slots bind. Ids 1 to 4
    // belong to the rack's guns 0 to 3: BuildPlayer adds the first two and the pistols here the
    // others. The build scope covers the added guns, the slots and the list's links, so no hook
    // sees a slot that is half wired.
    void BuildSlots() {
        SetProfile(UserData::EquippedMainWeapon(), 1);
        SetProfile(UserData::EquippedMeleeWeapon(), 2);
        SetProfile(UserData::EquippedSpecialWeapon(), 3);
        SetProfile(UserData::EquippedHeavyWeapon(), 4);
        BuildPlayer();
        engine::World::BuildScope scope;
        AddPistol(3, {});
        AddPistol(4, {});
        rack->guns[0]->spec->gunType = GunType::Main;
        auto& bar = engine::GameObject::Create("Slots");
        auto& group = bar.AddComponent<engine::ToggleGroup>();
        list = &bar.AddComponent<GunList>();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            auto& object = engine::GameObject::Create("Slot" + std::to_string(i + 1), bar.transform());
            auto& toggle = object.AddComponent<engine::Toggle>();
            // One toggle is lit before any joins the group, and without a change event, so
            // building the bar does not ask for a weapon switch.
            toggle.SetIsOnWithoutNotify(i == 0);
            toggle.SetGroup(&group);
            slots[i] = &object.AddComponent<GunToggle>();
            slots[i]->gunToggle = toggle;
            slots[i]->bulletPanel = object.AddComponent<engine::CanvasGroup>();
            slots[i]->bulletInClipText =
                engine::GameObject::Create("Loaded", object.transform()).AddComponent<engine::UiText>();
            slots[i]->remainingAmmoText =
                engine::GameObject::Create("Reserve", object.transform()).AddComponent<engine::UiText>();
            slots[i]->infinityLabel =
                engine::GameObject::Create("Infinity", object.transform()).AddComponent<engine::UiText>();
            auto& avatar = engine::RectTransform::Create("Avatar", object.transform());
            slots[i]->gunAvatarImage = avatar.gameObject().AddComponent<engine::UiImage>();
        }
        list->mainWeaponToggle = slots[0];
        list->meleeWeaponToggle = slots[1];
        list->specialWeaponToggle = slots[2];
        list->heavyWeaponToggle = slots[3];
        // Takes the place of the list that BuildPlayer made on the player's root. The fixture's
        // `gunList` still points to that one, so slot tests use `list`.
        player->gunList = list;
    }
    // Clicks the toggle instead of calling the rack, so a test covers the whole way from the slot
    // to the switch. The arms' events still have to be sent for the switch to finish.
    void Tap(std::size_t slot) { slots[slot]->gunToggle->OnPointerClick({}); }

    GunList* list = nullptr;
    // Indexed from 0 in the order main, melee, special, heavy, while a bot's order string counts
    // the same slots from 1.
    std::array<GunToggle*, 4> slots{};
};

TEST_F(SlotTest, ATapSwitchesToTheSlotsWeaponAndTheLitSlotFollowsTheWeaponInHand) {
    BuildSlots();
    RaiseSelected();
    // A slot keeps the weapon's place in the rack, not its id: ids 1, 2 and 4 become 0, 1 and 3.
    EXPECT_EQ(slots[0]->gunIndex, 0);
    EXPECT_EQ(slots[1]->gunIndex, 1);
    EXPECT_EQ(slots[3]->gunIndex, 3);
    EXPECT_EQ(slots[0]->amountChangedGun, 1) << "the main weapon counts the one it starts with";

    Tap(1);
    // The switch takes two arms events. The frame after the first brings out the new weapon, and
    // the second makes the hand ready again.
    SendArms("EndHandDown");
    Step(0.02);
    SendArms("EndHandUp");
    Step(0.02);
    EXPECT_EQ(&InHand(), rack->guns[1].Get());
    EXPECT_TRUE(slots[1]->gunToggle->IsOn());
    EXPECT_FALSE(slots[0]->gunToggle->IsOn());
    EXPECT_EQ(slots[1]->amountChangedGun, 1);

    Tap(1); // the lit slot stays lit and nothing is lowered
    EXPECT_TRUE(slots[1]->gunToggle->IsOn());
    // A switch that had started would show here at once, because selecting another weapon makes
    // the hand unready before any frame runs.
    EXPECT_TRUE(hand->IsHandReady());

    // The profile equips the crowbar as the main weapon while its slot is lit: the slot follows it.
    Tap(0);
    SendArms("EndHandDown");
    Step(0.02);
    SendArms("EndHandUp");
    Step(0.02);
    // Id 2 sits at rack index 1, so the main slot moves from 0 to 1. Since that slot is lit, the
    // rack's selection has to move with it.
    SetProfile(UserData::EquippedMainWeapon(), 2);
    EXPECT_EQ(slots[0]->gunIndex, 1);
    EXPECT_EQ(list->GunDefaultIndex(), 1);
    EXPECT_EQ(rack->selectedIndex, 1);
    SetProfile(UserData::EquippedHeavyWeapon(), 99);
    EXPECT_EQ(slots[3]->gunIndex, 0) << "an id no rack weapon has binds to the first";
}

// Drives the slots through the guns' setters, the spec's signal and the profile. No frame is
// stepped after the raise, so each change has to reach the slot within the call that makes it.
TEST_F(SlotTest, ASlotShowsItsWeaponsCountsLockAndEmptyStateAndFollowsOnlyTheWeaponBoundLast) {
    BuildSlots();
    RaiseSelected();
    Gun& pistol = *rack->guns[0];
    Gun& crowbar = *rack->guns[1];
    EXPECT_EQ(slots[0]->bulletInClipText->GetText(), "12");
    EXPECT_EQ(slots[0]->remainingAmmoText->GetText(), "36") << "48 in reserve less the 12 loaded";
    EXPECT_TRUE(slots[0]->remainingAmmoText->gameObject().ActiveSelf());
    EXPECT_FALSE(slots[0]->infinityLabel->gameObject().ActiveSelf());
    EXPECT_FALSE(slots[1]->remainingAmmoText->gameObject().ActiveSelf()) << "unlimited shows no reserve";
    EXPECT_FALSE(slots[1]->bulletInClipText->gameObject().ActiveSelf()) << "a melee weapon counts no rounds";
    EXPECT_TRUE(slots[0]->bulletInClipText->gameObject().ActiveSelf());
    EXPECT_TRUE(slots[1]->infinityLabel->gameObject().ActiveSelf());
    EXPECT_EQ(slots[1]->TotalBullet(), "\u221E");

    // Both counts go to zero because rounds left in either would still be something to fire; the
    // bot's test below takes a weapon with 3 loaded and no reserve.
    pistol.SetRemainingAmmo(0);
    pistol.SetLoadedBulletCount(0);
    EXPECT_FALSE(slots[0]->gunToggle->interactable);
    EXPECT_FLOAT_EQ(slots[0]->bulletPanel->alpha, GunToggle::OutOfAmmoAlpha);
    EXPECT_TRUE(slots[0]->isOutOfBullet());

    // The level is written straight into the spec, so SpecUpdated is emitted by hand to make the
    // slot read it again. Level 0 means locked; the fixture builds its weapons at level 1.
    crowbar.spec->gunLevel = 0;
    crowbar.spec->SpecUpdated.Emit();
    EXPECT_FALSE(slots[1]->gunToggle->interactable) << "a locked weapon cannot be taken up";
    EXPECT_FALSE(slots[1]->bulletPanel->gameObject().ActiveSelf());

    // Bound to the crowbar instead, the main slot no longer hears the pistol.
    SetProfile(UserData::EquippedMainWeapon(), 2);
    // With the pistol still heard, the 7 would land in the main slot's text. The expected text
    // comes from the crowbar's own value, so the check does not depend on what that number is.
    pistol.SetRemainingAmmo(30);
    pistol.SetLoadedBulletCount(7);
    EXPECT_EQ(slots[0]->bulletInClipText->GetText(),
              Tolvane::ProjectUtils::MoneyToString(crowbar.bulletValue));
}

// Each slot shows its weapon's own picture, cut to what it draws and fitted to the slot's box, a long
// thin one lying down; a weapon whose picture is missing leaves the slot's picture as it was.
TEST_F(SlotTest, ASlotShowsItsWeaponsPictureFittedToItsBox) {
    // GRIM_BINARY_DIR has to be a string literal, because it is joined to the folder name at
    // compile time.
    engine::Resources::SetSearchPath({GRIM_BINARY_DIR "/generated"});
    BuildSlots();
    const char* pictures[] = {"rifle_picture.png", "crowbar_picture.png", "no_such_picture.png"};
    for (std::size_t i = 0; i < 3; ++i) {
        rack->guns[i]->spec->gunAvatar = pictures[i];
    }
    // A marker sprite: a width of 7 that survives the reload proves that the failed load left the
    // picture alone.
    engine::Sprite kept;
    kept.width = 7;
    slots[2]->gunAvatarImage->sprite = kept;
    // The picture names were set after the slots had been bound, so the weapons are loaded again
    // to bring them in.
    list->LoadCurrentWeapons();
    for (std::size_t i = 0; i < 2; ++i) {
        auto image = engine::Resources::Load<engine::Image>(pictures[i]);
        ASSERT_TRUE(image) << pictures[i];
        const engine::UiImage& avatar = *slots[i]->gunAvatarImage;
        // Compares addresses, not pixels, so it relies on loading one name twice giving the same
        // image object.
        EXPECT_EQ(avatar.sprite.image.Get(), image.get());
        EXPECT_LT(avatar.sprite.width * avatar.sprite.height, image->Width() * image->Height())
            << "the clear margins are cut away";
        glm::vec2 size = avatar.gameObject().GetComponent<engine::RectTransform>()->sizeDelta;
        // The sine's size is 1 for a quarter turn either way, at 90 or 270 degrees, and 0 at 0 or
        // 180, so the direction of the turn does not matter.
        bool lying = std::abs(std::sin(glm::radians(avatar.transform().LocalEulerAngles().z))) > 0.99f;
        EXPECT_EQ(lying, i == 1) << "a gun stands up, a crowbar lies down";
        // sizeDelta is measured before the rotation. A lying picture of 20 by 80 covers 80 by 20
        // on screen, so its sides are swapped before they are held against the box.
        glm::vec2 shown = lying ? glm::vec2(size.y, size.x) : size;
        glm::vec2 box = slots[i]->pictureBox;
        EXPECT_TRUE(shown.x <= box.x + 0.01f && shown.y <= box.y + 0.01f) << pictures[i];
        // Together with the check above this means the largest fit. In a box of 100 by 50, a
        // picture shown at 100 by 30 passes both, while 90 by 40 fits inside but touches neither
        // limit.
        EXPECT_TRUE(std::abs(shown.x - box.x) < 0.01f || std::abs(shown.y - box.y) < 0.01f)
            << pictures[i] << " fills its box one way";
        // Uses the unswapped size, since the sprite's width and height are also those of the
        // unturned picture.
        EXPECT_NEAR(size.x / size.y, float(avatar.sprite.width) / float(avatar.sprite.height), 0.01f)
            << pictures[i] << " keeps its shape";
    }
    EXPECT_EQ(slots[2]->gunAvatarImage->sprite.width, 7);
}

TEST_F(SlotTest, TheBotSwitchesToTheFirstSlotOfItsOrderThatHasBullets) {
    BuildSlots();
    RaiseSelected();
    // Empties the crowbar, which is slot 2, so every order that starts with 2 has to look further.
    rack->guns[1]->SetRemainingAmmo(0);
    rack->guns[1]->SetLoadedBulletCount(0);
    struct Case {
        const char* priority;
        bool parsed;
        int gunIndex;
    };
    // Orders are slot numbers from 1, parted by semicolons, and the result is a rack index. "2;1"
    // passes over the empty slot 2 and gives 0; "2;4" gives 3. An order that runs out, or an empty
    // one, still succeeds with 0, while "x" fails and leaves the index untouched.
    const Case cases[] = {
        {"2;1", true, 0}, {"2;4", true, 3}, {"2", true, 0}, {"2;x", false, -1}, {"", true, 0}};
    for (const Case& c : cases) {
        // Starts at -1, which is no rack index, so a call that writes nothing can be told from one
        // that answers 0.
        int gunIndex = -1;
        EXPECT_EQ(list->CheckWhichGunToSwitch(c.priority, gunIndex), c.parsed) << c.priority;
        EXPECT_EQ(gunIndex, c.gunIndex) << c.priority;
    }
    // The reserve is still 0: three loaded rounds are enough for slot 2 to win its place back.
    rack->guns[1]->SetLoadedBulletCount(3);
    int gunIndex = -1;
    EXPECT_TRUE(list->CheckWhichGunToSwitch("2;1", gunIndex));
    EXPECT_EQ(gunIndex, 1);
}

/// The centre of a rectangle in window pixels.
glm::vec2 Centre(const engine::RectTransform& rect) {
    // Window pixels give rectangles with different parents and anchors one common space, so their
    // centres can be compared.
    engine::UiRect box = rect.WindowRect();
    return {box.CenterX(), box.CenterY()};
}

TEST_F(SlotTest, AnEmptySlotsWarningFliesUpFromTheLockGrowingAndASecondTapRestartsIt) {
    // A slot in the window's lower left, its lock in the middle and the warning's goal above it.
    auto& canvas = engine::Canvas::Create("Hud");
    auto& slot = engine::RectTransform::Create("Slot", canvas.transform());
    slot.anchorMin = slot.anchorMax = slot.pivot = {0, 0};
    slot.anchoredPosition = {28, 28};
    slot.sizeDelta = {108, 84};
    auto& lock = engine::RectTransform::Create("Lock", slot.transform());
    auto& goal = engine::RectTransform::Create("Goal", slot.transform());
    // Anchored to the middle of the slot's top edge, the goal's pivot lies at y = 28 + 84 + 34 =
    // 146 in canvas units.
    goal.anchorMin = goal.anchorMax = {0.5f, 1};
    goal.anchoredPosition = {0, 34};
    auto& warning = engine::RectTransform::Create("Warning", slot.transform()).gameObject();
    // This slot stands alone, with no player, rack or group. The warning works from the three
    // links set below.
    GunToggle& toggle = slot.gameObject().AddComponent<GunToggle>();
    toggle.lockIcon = lock.gameObject().AddComponent<engine::UiImage>();
    toggle.outOfAmmoText = warning.AddComponent<engine::UiText>();
    toggle.outOfAmmoTextPosition = goal;
    warning.SetActive(false);
    auto& rect = *warning.GetComponent<engine::RectTransform>();
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 0.5f; };

    toggle.OnOutOfAmmoButtonClicked();
    EXPECT_TRUE(warning.ActiveSelf());
    EXPECT_TRUE(near(Centre(rect), Centre(lock)));
    EXPECT_FLOAT_EQ(warning.transform().LocalScale().x, 0);
    Step(0.3);
    EXPECT_TRUE(near(Centre(rect), Centre(goal))) << "it flies to its goal in a quarter of a second";
    EXPECT_FLOAT_EQ(warning.transform().LocalScale().x, GunToggle::WarningScale);

    Step(0.4); // 0.7 s after the first tap: a second tap starts it again from the lock
    toggle.OnOutOfAmmoButtonClicked();
    EXPECT_TRUE(near(Centre(rect), Centre(lock)));
    EXPECT_FLOAT_EQ(warning.transform().LocalScale().x, 0);
    // Now 1.2 s after the first tap but 0.5 s after the second, so a hiding left over from the
    // first would already have struck.
    Step(0.5); // past the first tap's second: the first hiding was cancelled with it
    EXPECT_TRUE(warning.ActiveSelf());
    // Brings the time since the second tap to 1.1 s, just beyond the second for which the warning
    // shows.
    Step(0.6);
    EXPECT_FALSE(warning.ActiveSelf()) << "gone a second after the second tap";
}

} // namespace
} // namespace Grimhollow
