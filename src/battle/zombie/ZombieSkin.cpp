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

void ZombieSkin::ChangeColorOfSkinWhenBossAngry(float value) {
    if (!bossMaterial) {
        return;
    }
    for (auto& skin : availableSkins) {
        if (skin) {
            skin->SetSharedMaterial(bossMaterial);
            skin->material().SetFloat("Vector1_34B15A85", value);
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
