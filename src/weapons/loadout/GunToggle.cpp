/*
 * Keeps a weapon slot in step with its gun. Init drops the old subscriptions, binds the gun, its
 * spec and the rack, and draws everything once; later events redraw only the part they concern.
 * Input runs the other way: turning the toggle on reaches OnValueChanged, which asks the rack to
 * select gunIndex, and the rack's WeaponChanged comes back to OnSelectedGun to set the toggle.
 * Warnings are separate tweens tied to their text's transform.
 */
#include "weapons/loadout/GunToggle.h"

#include "data/weapons/GunSpec.h"
#include "engine/assets/Pictures.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "framework/common/ProjectUtils.h"
#include "ui/audio/UISoundManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/widgets/WindowPoint.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"

#include <algorithm>

namespace Grimhollow {

namespace {

// Null parts are skipped, so a slot may leave out widgets it has no use for.
void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

void SetAlpha(engine::Graphic* image, float alpha) {
    if (image != nullptr) {
        image->color.a = alpha;
    }
}

/// The smallest part of `image` that holds every pixel that is not fully transparent (the whole image
/// when none is), so that a picture drawn with wide margins still fills the slot.
engine::Sprite OpaquePart(engine::Image& image) {
    // The bounds start inside out, so the first visible pixel sets all four. If none is found,
    // right stays at -1, which is the test for an empty picture below.
    int left = image.Width(), right = -1, top = image.Height(), bottom = -1;
    const auto& pixels = image.Pixels();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Four bytes a pixel with alpha last: in an image 10 wide, pixel (2, 1) is number 12
            // and its alpha is byte 51.
            if (pixels[(std::size_t(y) * std::size_t(image.Width()) + std::size_t(x)) * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    engine::Sprite sprite;
    sprite.image = engine::Ref<engine::Image>(&image);
    if (right < 0) {
        left = top = 0;
        right = image.Width() - 1;
        bottom = image.Height() - 1;
    }
    sprite.x = left;
    sprite.y = top;
    // Both edges are inclusive, hence the 1: columns 3 to 7 make a width of 5.
    sprite.width = right - left + 1;
    sprite.height = bottom - top + 1;
    return sprite;
}

int StartingCount(const Gun& gun) {
    return gun.spec && gun.spec->gunType == GunType::Main ? 1 : 0;
}

} // namespace

void GunToggle::OnCreated() {
    if (gunToggle) {
        // The handler captures a bare this, so the connection must be dropped in OnDestroyed
        // before the slot goes away.
        toggleConnection_ = gunToggle->onValueChanged.Connect([this](bool on) { OnValueChanged(on); });
    }
}

void GunToggle::OnDestroyed() {
    Unbind();
    if (gunToggle) {
        gunToggle->onValueChanged.Disconnect(toggleConnection_);
    }
}

// Looked up on each use instead of being stored, so it follows the current player; null while
// there is none.
WeaponSelector* GunToggle::Rack() const {
    Player* player = Player::Instance();
    return player != nullptr ? player->weaponSelector.Get() : nullptr;
}

bool GunToggle::isOutOfBullet() const {
    return gun && gun->OutOfAmmo();
}

std::string GunToggle::GunName() const {
    return gun && gun->spec ? gun->spec->gunName : std::string();
}

std::string GunToggle::TotalBullet() const {
    if (!gun || !gun->spec) {
        return {};
    }
    if (gun->spec->unlimitedAmmo) {
        return "\u221E";
    }
    return Tolvane::ProjectUtils::MoneyToString(gun->RemainingAmmo() + gun->bulletValue);
}

// The spec's signal works by connection number, not by a disposable, so it is disconnected by
// hand. boundSpec_ remembers which spec was connected, even if the gun has since been given
// another. Clearing it makes a second call harmless.
void GunToggle::Unbind() {
    binding_.Clear();
    if (boundSpec_) {
        boundSpec_->SpecUpdated.Disconnect(specConnection_);
    }
    boundSpec_ = {};
}

void GunToggle::Init(Gun& gunData) {
    // Without this a slot bound again would go on answering the previous gun's events and run each
    // handler twice for the same gun.
    Unbind();
    gun = engine::Ref<Gun>(&gunData);
    if (gunData.shooting) {
        gunData.shooting->ConfigApplied.Subscribe([this] { UpdateGunLock(); }).AddTo(binding_);
    }
    gunData.BulletCountChanged
        .Subscribe([this] {
            UpdateGunLock();
            UpdateBullet();
        })
        .AddTo(binding_);
    // With no player at this moment the slot does not follow selection changes until the next
    // Init.
    if (WeaponSelector* rack = Rack()) {
        rack->WeaponChanged.Subscribe([this] { OnSelectedGun(); }).AddTo(binding_);
        rack->BulletCountChanged.Subscribe([this] { OnSelectedGun(); }).AddTo(binding_);
    }
    if (gunData.spec) {
        boundSpec_ = gunData.spec;
        specConnection_ = gunData.spec->SpecUpdated.Connect([this] { UpdateGunLock(); });
    }
    ShowPicture();
    UpdateBullet();
    UpdateGunLock();
    // A warning may still be in flight from the previous binding. Cancelling its tweens also
    // cancels the delayed hide, so the text has to be hidden here.
    for (auto* warning : {outOfAmmoText.Get(), unlockInShopText.Get()}) {
        if (warning != nullptr) {
            engine::Tweens::CancelTarget(warning->transform());
            warning->gameObject().SetActive(false);
        }
    }
    amountChangedGun = StartingCount(gunData);
}

// Reads gun without a check, so it must run after Init has set it.
void GunToggle::ShowPicture() {
    if (!gunAvatarImage || !gun->spec || gun->spec->gunAvatar.empty()) {
        return;
    }
    // A weapon without a picture leaves the slot's as it is: at first the one that names its kind.
    auto image = engine::Resources::Load<engine::Image>(gun->spec->gunAvatar);
    if (!image) {
        return;
    }
    engine::Sprite sprite = OpaquePart(*image);
    glm::vec2 size{sprite.width, sprite.height};
    // A blade or a bar stood on end would be a sliver in a wide slot: it lies on its side instead.
    bool lying = size.y > 2 * size.x;
    // Only a picture more than twice as tall as wide is turned. One of 20 x 100 is measured as 100
    // x 20, giving a scale of min(96/100, 40/20) = 0.96 in the default box; it is sized 19.2 x 96
    // and, once turned, covers 96 x 19.2.
    if (lying) {
        size = {size.y, size.x};
    }
    gunAvatarImage->sprite = sprite;
    if (auto* place = gunAvatarImage->gameObject().GetComponent<engine::RectTransform>()) {
        // Sized on its side when lying, so the turn makes it fit the box.
        place->sizeDelta =
            glm::vec2(sprite.width, sprite.height) * std::min(pictureBox.x / size.x, pictureBox.y / size.y);
        place->transform().SetLocalEulerAngles({0, 0, lying ? -90.0f : 0.0f});
    }
}

void GunToggle::UpdateBullet() {
    if (!gun) {
        return;
    }
    bool unlimited = gun->spec && gun->spec->unlimitedAmmo;
    // A melee weapon's "bullets" are a bookkeeping number, not rounds a player counts: it shows none.
    bool rounds = gun->_weaponType != WeaponType::Melee;
    if (bulletInClipText) {
        bulletInClipText->SetText(Tolvane::ProjectUtils::MoneyToString(gun->bulletValue));
        Show(bulletInClipText.Get(), rounds);
    }
    Show(slash.Get(), rounds);
    if (remainingAmmoText) {
        remainingAmmoText->SetText(Tolvane::ProjectUtils::MoneyToString(gun->RemainingAmmo()));
        // The reserve and the infinity label exclude each other, so exactly one of them is
        // switched on when both exist.
        Show(remainingAmmoText.Get(), !unlimited);
    }
    Show(infinityLabel.Get(), unlimited);
}

// Runs on spec, configuration and bullet events alike, because lock, dimming and usability can
// each change through a different one.
void GunToggle::UpdateGunLock() {
    if (!gun || !gun->spec) {
        return;
    }
    bool locked = gun->spec->IsLocked();
    Show(lockIcon.Get(), locked);
    Show(bulletPanel.Get(), !locked);
    Show(gunAvatarImage.Get(), !locked);
    // Multiplied into the normal opacities rather than replacing them: a picture normally at 0.8
    // drops to 0.24 when the gun is empty and returns to 0.8 after a refill.
    float share = gun->OutOfAmmo() ? OutOfAmmoAlpha : 1;
    SetAlpha(gunAvatarImage.Get(), share * gunAvatarAlpha);
    if (bulletPanel) {
        bulletPanel->alpha = share * bulletPanelAlpha;
    }
    if (outOfAmmoGroup) {
        outOfAmmoGroup->SetActive(gun->OutOfAmmo());
    }
    if (gunToggle) {
        gunToggle->interactable = gun->Usable();
    }
}

void GunToggle::OnSelectedGun() {
    WeaponSelector* rack = Rack();
    if (gunToggle && rack != nullptr) {
        // Should this lead back into OnValueChanged, the rack ignores the request, since gunIndex
        // already equals selectedIndex, and the two cannot chase each other.
        gunToggle->SetIsOn(gunIndex == rack->selectedIndex);
    }
}

void GunToggle::OnValueChanged(bool newValue) {
    SetLabel(newValue);
    // Turning off only recolours the counts; the slot being turned on does the selecting.
    if (!newValue) {
        return;
    }
    ++amountChangedGun;
    if (WeaponSelector* rack = Rack()) {
        rack->SelectWeapon(gunIndex);
    }
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideSwitchGunTutorial();
    }
}

void GunToggle::SetLabel(bool flag) {
    glm::vec4 colour = flag ? selectedTextColour : textColour;
    // The list needs a single element type, so the text widgets are cast to the base class that
    // infinityLabel already has.
    for (engine::Graphic* text : {static_cast<engine::Graphic*>(bulletInClipText.Get()),
                                  static_cast<engine::Graphic*>(remainingAmmoText.Get()),
                                  static_cast<engine::Graphic*>(slash.Get()), infinityLabel.Get()}) {
        if (text != nullptr) {
            // Keeps each text's own alpha and replaces only its colour.
            text->color = glm::vec4(glm::vec3(colour), text->color.a);
        }
    }
}

void GunToggle::OnLockedButtonClicked() {
    if (unlockInShopText) {
        FlyUpLockWarning(*unlockInShopText);
    }
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayClickCancel();
    }
}

void GunToggle::OnOutOfAmmoButtonClicked() {
    if (outOfAmmoText) {
        FlyUpLockWarning(*outOfAmmoText);
    }
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayClickCancel();
    }
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideSwitchGunTutorial();
    }
}

// Does nothing unless the text has a rectangle and both ends of the flight exist. It is positioned
// through window coordinates because the icon, the target and the text may have different parents.
void GunToggle::FlyUpLockWarning(engine::UiText& textObject) {
    auto* rect = textObject.gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || !lockIcon || !outOfAmmoTextPosition) {
        return;
    }
    auto& transform = textObject.transform();
    textObject.gameObject().SetActive(true);
    // A second tap must also remove the first tap's delayed hide. With taps at 0 and 0.6 s, the
    // old call would otherwise hide the text at 1.0 s, only 0.4 s into the new flight.
    engine::Tweens::CancelTarget(transform);
    // From the lock icon's place, whether or not the icon is shown: the empty weapon has it hidden.
    rect->anchoredPosition = AnchoredAt(*rect, WindowCentre(lockIcon->transform()));
    transform.SetLocalScale(glm::vec3(0));
    glm::vec2 to = AnchoredAt(*rect, WindowCentre(outOfAmmoTextPosition->transform()));
    // Real time, in the interface's group, like every other interface tween.
    auto onInterface = [](engine::Tween tween) {
        tween.WithClock(engine::TimeBase::Real).InGroup(engine::TweenGroup::Interface);
    };
    // The tween writes to a plain field, so the transform is named as its target; otherwise
    // CancelTarget could not find it.
    onInterface(engine::Tween::To(&rect->anchoredPosition, to, FlyUpSeconds).WithTarget(transform));
    onInterface(engine::TransformTweens::Scale(transform, WarningScale, FlyUpSeconds));
    // The text may be destroyed before the second is up, so the callback tests its reference
    // first.
    engine::Ref<engine::GameObject> shown(textObject.gameObject());
    onInterface(engine::Tween::Call(WarningSeconds, [shown] {
                    if (shown) {
                        shown->SetActive(false);
                    }
                }).WithTarget(transform));
}

void GunToggle::ResetAmountChangedGunForBot() {
    if (gun) {
        amountChangedGun = StartingCount(*gun);
    }
}

} // namespace Grimhollow
