#include "LobbyFixture.h"

#include "engine/scene/Transform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "lobby/shop/GunStatDisplay.h"
#include "lobby/shop/WeaponShopMenu.h"
#include "lobby/shop/WeaponViewContainer.h"

#include <glm/gtc/quaternion.hpp>

using namespace Grimhollow;

namespace {

/// The shop's turning view as the shop builds it: the picture off the middle of a canvas, its pivots
/// under it, and the shop listening to its inspection through a card.
class WeaponViewTest : public LobbyTest {
protected:
    static constexpr glm::vec2 Rest{-65, 20};

    void SetUp() override {
        LobbyTest::SetUp();
        engine::World::BuildScope scope;
        auto& canvas = engine::Canvas::Create("Shop", 0);
        shop = &canvas.gameObject().AddComponent<WeaponShopMenu>();
        picture = &engine::RectTransform::Create("Picture", canvas.transform());
        picture->anchoredPosition = Rest;
        view = &picture->gameObject().AddComponent<WeaponViewContainer>();
        view->minDragDistanceThreshold = 12; // as the shop sets them
        view->autoRotateSpeed = 0.35f;
        auto& yaw = engine::GameObject::Create("Yaw", picture->transform());
        auto& pitch = engine::GameObject::Create("Pitch", yaw.transform());
        view->xAxis = engine::Ref<engine::Transform>(yaw.transform());
        view->yAxis = engine::Ref<engine::Transform>(pitch.transform());
        view->WeaponModel3D =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("Gun", pitch.transform()));
        shop->weaponView = engine::Ref<WeaponViewContainer>(*view);
        shop->weaponModelTexture = engine::Ref<engine::RectTransform>(*picture);
        auto& card = engine::GameObject::Create("Card", canvas.transform()).AddComponent<GunStatDisplay>();
        shop->BindItemDisplayData(card);
    }
    static engine::PointerData At(float x, float y) {
        engine::PointerData data;
        data.position = {x, y};
        return data;
    }
    void Tap(float x, float y) {
        view->OnPointerDown(At(x, y));
        view->OnPointerUp(At(x, y));
    }
    float Yaw() const { return glm::degrees(glm::eulerAngles(view->xAxis->LocalRotation()).y); }

    WeaponShopMenu* shop = nullptr;
    engine::RectTransform* picture = nullptr;
    WeaponViewContainer* view = nullptr;
};

} // namespace

// Enabling the view closes its inspection, which sends the picture to its place at rest: that place is
// where the screen put it, not the middle of the screen.
TEST_F(WeaponViewTest, ThePictureRestsWhereTheScreenPutItAndInspectionBringsItToTheMiddle) {
    Seconds(0.5);
    EXPECT_EQ(picture->anchoredPosition, Rest);
    Tap(600, 360);
    ASSERT_TRUE(view->IsInspecting());
    Seconds(0.5);
    EXPECT_EQ(picture->anchoredPosition, glm::vec2(0));
    Tap(600, 360);
    EXPECT_FALSE(view->IsInspecting());
    Seconds(0.5);
    EXPECT_EQ(picture->anchoredPosition, Rest);
}

// A drag turns the gun and keeps inspection open; a tap that moves less than the threshold closes it, and
// the gun eases back to its rest pose before the idle sway starts again from there.
TEST_F(WeaponViewTest, ADragTurnsWithInertiaAndATapClosesAndEasesBack) {
    Seconds(0.5);
    Tap(600, 360);
    view->OnPointerDown(At(600, 360));
    view->OnBeginDrag(At(600, 360));
    view->OnDrag(At(620, 360)); // 20 reference pixels to the right: a step below the clamp
    Seconds(1.0 / 60);
    float first = Yaw();
    Seconds(1);
    view->OnPointerUp(At(620, 360));
    EXPECT_TRUE(view->IsInspecting());
    // The step goes on turning after the finger stops, to about a radian per 150 pixels in all.
    EXPECT_LT(Yaw(), first);
    EXPECT_NEAR(Yaw(), -20 / 150.0f * 57.3f, 0.5f);
    Tap(621, 361);
    EXPECT_FALSE(view->IsInspecting());
    Seconds(0.45);
    EXPECT_NEAR(Yaw(), 0, 0.5f);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(view->yAxis->LocalRotation()).x), 0, 0.5f);
}
