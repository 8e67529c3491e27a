#include "battle/zombie/ZombieSkin.h"

#include "battle/zombie/Zombie.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void ZombieSkin::ApplyRandomSkin() {
    auto* zombie = gameObject().GetComponent<Zombie>();
    if ((zombie && zombie->IsBoss()) || availableSkins.empty()) {
        return;
    }
    int chosen = engine::Random::Shared().Range(0, int(availableSkins.size()));
    for (int i = 0; i < int(availableSkins.size()); ++i) {
        if (availableSkins[i]) {
            availableSkins[i]->gameObject().SetActive(i == chosen);
        }
    }
}

void ZombieSkin::ShowAll(bool shown) {
    for (auto& skin : availableSkins) {
        if (skin) {
            skin->gameObject().SetActive(shown);
        }
    }
}

namespace {
constexpr glm::vec4 AngryColour{1.0f, 0.35f, 0.25f, 1}; ///< the skin at a full flush, times its own colours
constexpr glm::vec4 AngryGlow{0.35f, 0.04f, 0.0f, 0};   ///< added light at a full flush
} // namespace

void ZombieSkin::ChangeColorOfSkinWhenBossAngry(float value) {
    if (!bossMaterial) {
        return;
    }
    for (auto& skin : availableSkins) {
        if (skin) {
            skin->SetSharedMaterial(bossMaterial);
            engine::Material& own = skin->material();
            own.SetFloat("Vector1_34B15A85", value);
            // The lit shader reads the flush as a redder skin that glows a little, so it shows at night too.
            own.SetColor(glm::mix(bossMaterial->Color(), AngryColour, value));
            own.SetColor("emission", AngryGlow * value);
        }
    }
}

void ZombieSkin::RetrieveZombieSkins() {
    availableSkins.clear();
    for (auto* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        availableSkins.emplace_back(renderer);
    }
}

} // namespace Grimhollow
