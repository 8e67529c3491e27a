#include "ui/feedback/FloatingText.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/feedback/FloatingTextManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Grimhollow {

namespace {

engine::Random& Scatter() {
    static engine::Random random(0x7478);
    return random;
}

} // namespace

void FloatingText::initWithString(const std::string& text, bool) {
    glm::vec3 at = transform().Position() + offset;
    at += glm::vec3(Scatter().Range(-randomIntensity.x, randomIntensity.x),
                    Scatter().Range(0.0f, randomIntensity.y),
                    Scatter().Range(-randomIntensity.z, randomIntensity.z));
    transform().SetPosition(at);
    if (auto* camera = engine::Camera::Main()) {
        glm::vec3 look = at - camera->transform().Position();
        if (glm::length(look) > 1e-4f) {
            transform().SetRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
        }
    }
    text_.SetStyle(style);
    text_.SetString(text);
    Fill();
    Stop(hide_);
    hide_ = Invoke([this] { Hide(); }, timerDestroy);
}

void FloatingText::Hide() {
    gameObject().SetActive(false);
}

void FloatingText::OnDisabled() {
    Stop(hide_);
}

void FloatingText::Fill() {
    if (!txtMesh) {
        return;
    }
    float width = 0, height = 0;
    text_.PreferredSize(width, height);
    text_.SetBox(width + 2 * style.outlineWidth + 2, height + 2 * style.outlineWidth + 2);
    const engine::TextMesh& mesh = text_.Mesh();
    engine::UiDrawList& list = txtMesh->list;
    list.Clear();
    // Centred on the object: the renderer's origin is the top left of the laid-out box.
    float dx = -(width / 2 + style.outlineWidth + 1), dy = -(height / 2 + style.outlineWidth + 1);
    for (const engine::TextQuad& quad : mesh.quads) {
        if (list.batches.empty() || list.batches.back().image != quad.image) {
            list.batches.push_back({quad.image, std::uint32_t(list.indices.size()), 0});
            list.batches.back().alphaMask = quad.alphaMask;
        }
        auto base = std::uint32_t(list.vertices.size());
        list.vertices.push_back({quad.x0 + dx, quad.y0 + dy, quad.u0, quad.v0, quad.rgba});
        list.vertices.push_back({quad.x1 + dx, quad.y0 + dy, quad.u1, quad.v0, quad.rgba});
        list.vertices.push_back({quad.x1 + dx, quad.y1 + dy, quad.u1, quad.v1, quad.rgba});
        list.vertices.push_back({quad.x0 + dx, quad.y1 + dy, quad.u0, quad.v1, quad.rgba});
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            list.indices.push_back(base + corner);
        }
        list.batches.back().indexCount += 6;
    }
}

FloatingText* FloatingTextManager::Spawn(const std::string& name, glm::vec3 position, glm::quat rotation,
                                         const std::string& text, bool) {
    FloatingText* floating = TakeOldest(name, position, rotation);
    if (floating == nullptr) {
        floating = SpawnManager<FloatingText>::Spawn(name, position, rotation);
    }
    if (floating != nullptr) {
        floating->initWithString(text, false);
    }
    return floating;
}

FloatingText* FloatingTextManager::TakeOldest(const std::string& name, glm::vec3 position,
                                              glm::quat rotation) {
    auto found = spawners.find(name);
    if (found == spawners.end() || found->second.Count() < MaxShownEach) {
        return nullptr;
    }
    auto& actives = found->second.actives;
    auto oldest = std::find_if(actives.begin(), actives.end(), [](const auto& text) { return bool(text); });
    if (oldest == actives.end()) {
        return nullptr;
    }
    engine::Ref<FloatingText> text = *oldest;
    actives.erase(oldest);
    actives.push_back(text);
    text->transform().SetPositionAndRotation(position, rotation);
    text->gameObject().SetActive(true);
    return text.Get();
}

void FloatingTextManager::OnCreated() {
    instance_ = engine::Ref<FloatingTextManager>(this);
}

void FloatingTextManager::OnDestroyed() {
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

} // namespace Grimhollow
