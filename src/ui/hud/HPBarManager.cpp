/*
 * Draws health bars over hurt zombies and short falling damage numbers, both placed on one
 * screen-wide container. UpdateZombieHPBar grows a pool of bars, pairs them with the zombies by
 * index and shows or hides each. GetUIPos turns a world point into viewport coordinates, and
 * PlaceAt turns those into an offset from the container's centre. ShowLostDamage takes a free
 * label, and the Drop routine animates it and gives it back. OnStart builds the label slots, so
 * damage numbers appear only after it has run.
 */
#include "ui/hud/HPBarManager.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"

#include <fmt/format.h>

namespace Grimhollow {

namespace {

/// The depth at which a point in front of the camera is put on the interface.
constexpr float InterfaceDepth = 100;
constexpr float DropSeconds = 0.3f;

/// Glyph rows of the damage numbers: row 1 is the hit colour.
constexpr int DamageRow = 1;

// All drops share one generator with a fixed seed, so the sequence of offsets repeats from run to
// run.
engine::Random& DropRandom() {
    static engine::Random random(0x6d67);
    return random;
}

} // namespace

void HPBar::OnStart() {
    sColor = {0, 0, 0, 1};
}

// A share of 0.5 gives the colour midway between the red and the green. The alpha of sColor is
// kept as it was.
void HPBar::SetColor(float curHP) {
    sColor = {curHP, 1, 1, sColor.a};
    if (fore) {
        fore->fillAmount = curHP;
        // Full is green, a sliver is red: the eye reads the colour before the length.
        fore->color =
            glm::vec4(glm::mix(glm::vec3(0.92f, 0.18f, 0.12f), glm::vec3(0.35f, 0.85f, 0.25f), curHP), 1);
    }
}

void HPBar::Reset(ResetMode) {
    gameObject().SetActive(false);
}

void HPBarManager::OnStart() {
    // Comes first because it may add the new canvas's labels to DMGTexts, and the loop makes one
    // slot for each label it finds there.
    EnsureContainer();
    for (auto& text : DMGTexts) {
        dMGDatas.push_back(DMGData{true, text, 0, 0, 0});
        if (text) {
            text->gameObject().SetActive(false);
        }
    }
}

bool HPBarManager::EnsureContainer() {
    if (!container) {
        engine::GameObject* canvas = engine::World::Get().Instantiate(CanvasPath, &transform());
        container = canvas != nullptr ? canvas->GetComponent<engine::RectTransform>() : nullptr;
        // Labels are gathered only from a canvas made here; when container is set beforehand,
        // DMGTexts has to be filled beforehand too.
        if (canvas != nullptr) {
            for (engine::UiText* text : canvas->GetComponentsInChildren<engine::UiText>(true)) {
                DMGTexts.emplace_back(text);
            }
        }
    }
    return static_cast<bool>(container);
}

void HPBarManager::CreateMoreHpBars(int newHpBarQuantity) {
    if (!EnsureContainer()) {
        return;
    }
    // The pool grows to the largest number asked for and does not shrink. A bar that cannot be
    // made ends the loop, which would otherwise keep trying.
    while (int(hpBars.size()) < newHpBarQuantity) {
        engine::GameObject* made = engine::World::Get().Instantiate(BarPath, &container->transform());
        HPBar* bar = made != nullptr ? made->GetComponent<HPBar>() : nullptr;
        if (bar == nullptr) {
            return; // logged by the world
        }
        made->SetActive(false);
        hpBars.emplace_back(bar);
    }
}

void HPBarManager::UpdateZombieHPBar(const std::vector<Zombie*>& activeZombies) {
    CreateMoreHpBars(int(activeZombies.size()));
    for (std::size_t i = 0; i < hpBars.size(); ++i) {
        if (!hpBars[i]) {
            continue;
        }
        Zombie* zombie = i < activeZombies.size() ? activeZombies[i] : nullptr;
        const ZombieHealth* health = zombie != nullptr ? zombie->zombieHealth.Get() : nullptr;
        // Full health and no health both mean no bar. The sight test comes last, so a ray is cast
        // only for zombies that passed the cheaper checks.
        bool hurt = health != nullptr && health->HealthPoint() > 0 &&
                    health->HealthPoint() != health->MaxHealthPoint();
        if (hurt && zombie->IsBoss()) {
            hurt = zombie->isWakeUpBoss;
        }
        if (hurt && !InSight(*zombie)) {
            hurt = false;
        }
        if (hurt) {
            ShowHpBarOnZombie(*hpBars[i], *zombie);
        } else {
            HideHpBar(*hpBars[i]);
        }
    }
}

bool HPBarManager::InSight(const Zombie& zombie) const {
    auto* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return true;
    }
    // One ray to the head against the scenery alone: the zombie's own hit boxes are on their own
    // layers, and a head the bus hides takes its bar with it.
    engine::RaycastHit hit;
    return !engine::Physics::Linecast(camera->transform().Position(), HeadPoint(zombie), hit, SceneryMask,
                                      engine::QueryTriggerInteraction::Ignore);
}

glm::vec3 HPBarManager::HeadPoint(const Zombie& zombie) const {
    return zombie.head ? zombie.head->Position() : zombie.transform().Position();
}

void HPBarManager::ShowHpBarOnZombie(HPBar& hpBar, Zombie& zombie) {
    if (!hpBar.gameObject().ActiveSelf()) {
        hpBar.gameObject().SetActive(true);
    }
    if (auto* rect = hpBar.gameObject().GetComponent<engine::RectTransform>()) {
        PlaceAt(*rect, GetUIPos(HeadPoint(zombie)));
    }
    const ZombieHealth& health = *zombie.zombieHealth;
    // 250 original points at 150 percent make 375, and 75 points left then give a share of 0.2. A
    // full value of zero gives 0 instead of a division by zero. zombieHealth must be set, which
    // UpdateZombieHPBar has checked before it calls.
    int full = health.originalHealthPoint * health.healthPointPercent / 100;
    hpBar.SetColor(full > 0 ? float(health.healthPointValue) / float(full) : 0);
}

void HPBarManager::HideHpBar(HPBar& hpBar) {
    if (hpBar.gameObject().ActiveSelf()) {
        hpBar.gameObject().SetActive(false);
    }
}

void HPBarManager::HideAllHpBars() {
    for (auto& bar : hpBars) {
        if (bar) {
            HideHpBar(*bar);
        }
    }
}

glm::vec3 HPBarManager::GetUIPos(glm::vec3 pos) const {
    auto* camera = engine::Camera::Main();
    if (camera == nullptr) {
        // The negative depth makes PlaceAt scale the widget to nothing, so without a camera it is
        // not seen.
        return {0, 0, -1};
    }
    glm::vec3 viewport = camera->WorldToViewportPoint(pos + glm::vec3(0, offsetY, 0));
    return {viewport.x, viewport.y, viewport.z > 0 ? InterfaceDepth : viewport.z};
}

void HPBarManager::PlaceAt(engine::RectTransform& rect, glm::vec3 at) const {
    if (!container) {
        return;
    }
    // Behind the camera the point is out of view, as it would be behind the interface camera.
    rect.transform().SetLocalScale(glm::vec3(at.z > 0 ? 1.0f : 0.0f));
    glm::vec2 size = container->Size();
    // The viewport starts at the top left, the offset at the centre with y upwards, so y is
    // flipped: (0.75, 0.25) on a 1920 by 1080 container becomes (480, 270).
    rect.anchoredPosition = {(at.x - 0.5f) * size.x, (0.5f - at.y) * size.y};
}

std::string HPBarManager::ReplaceWithText(char c, int rowFont) {
    for (std::size_t i = 0; i < mapChars.size(); ++i) {
        if (mapChars[i] == c) {
            // '5' is at index 5, so in row 1 it becomes sprite 5 + 1 * 23 = 28.
            return fmt::format("<sprite={}>", int(i) + rowFont * int(mapChars.size()));
        }
    }
    return std::string(1, c);
}

std::string HPBarManager::MapText(const std::string& text, int dmgType) {
    std::string mapped;
    for (char c : text) {
        mapped += ReplaceWithText(c, dmgType);
    }
    return mapped;
}

void HPBarManager::MapText(engine::UiText& target, const std::string& text, int dmgType) {
    if (!text.empty()) {
        target.SetText(MapText(text, dmgType));
    }
}

void HPBarManager::ShowLostDamage(Zombie& zombie, int damage) {
    for (std::size_t slot = 0; slot < dMGDatas.size(); ++slot) {
        if (dMGDatas[slot].isFree && dMGDatas[slot].text) {
            // Marked busy before the routine starts, so another hit in the same frame takes
            // another label. The head point is read once here; the number does not follow the
            // zombie afterwards.
            dMGDatas[slot].isFree = false;
            engine::UiText& text = *dMGDatas[slot].text;
            text.gameObject().SetActive(true);
            MapText(text, std::to_string(damage), DamageRow);
            Run(Drop(slot, GetUIPos(HeadPoint(zombie))));
            return;
        }
    }
}

engine::Routine HPBarManager::Drop(std::size_t slot, glm::vec3 at) {
    // This reference is held across the wait below, so dMGDatas must not grow or be rebuilt while
    // a drop runs.
    DMGData& data = dMGDatas[slot];
    auto* rect = data.text->gameObject().GetComponent<engine::RectTransform>();
    if (rect != nullptr && container) {
        // Starts a little beside and above the head and falls onto it, overshooting back first.
        PlaceAt(*rect, at);
        glm::vec2 rest = rect->anchoredPosition;
        // On a container 1080 high the rise is about 69 to 86 units; the sideways shift is at most
        // 20 either way.
        float rise = DropRandom().Range(0.8f, 1.0f) * container->Size().y * 0.08f;
        rect->anchoredPosition += glm::vec2(DropRandom().Range(-0.2f, 0.2f) * 100, rise);
        glm::vec2 target{rect->anchoredPosition.x, rest.y};
        engine::Tween::To(&rect->anchoredPosition, target, DropSeconds)
            .WithEase(engine::Ease::InBack)
            .WithTarget(rect->transform());
    }
    // As long as the tween, so the label is freed when the number lands.
    co_await engine::Seconds{DropSeconds};
    data.isFree = true;
    if (data.text) {
        data.text->gameObject().SetActive(false);
    }
}

} // namespace Grimhollow
