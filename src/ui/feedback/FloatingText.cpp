/*
 * Places and times world texts, and limits how many of one template are out. Spawn reuses the
 * oldest text once the limit is reached, otherwise takes one from the base pools, and then
 * initWithString shifts it, turns it, fills its mesh and starts its hide timer. Hiding only
 * deactivates the object; the base manager's update later moves it from the active list to the
 * pool. SpawnApart builds on Spawn and retries the placement against heights it noted beforehand.
 */
#include "ui/feedback/FloatingText.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldUiRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/feedback/FloatingTextManager.h"
#include "ui/feedback/WorldTextMesh.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Grimhollow {

namespace {

engine::Random& Scatter() {
    static engine::Random random(0x7478);
    return random;
}

} // namespace

// Adds the offset and scatter to wherever the transform stands, so the caller must set the
// position before each call; a second call without that would raise the text by the offset again.
void FloatingText::initWithString(const std::string& text, bool) {
    glm::vec3 at = transform().Position() + offset;
    at += glm::vec3(Scatter().Range(-randomIntensity.x, randomIntensity.x),
                    Scatter().Range(0.0f, randomIntensity.y),
                    Scatter().Range(-randomIntensity.z, randomIntensity.z));
    transform().SetPosition(at);
    if (auto* camera = engine::Camera::Main()) {
        glm::vec3 look = at - camera->transform().Position();
        // A text exactly at the camera has no direction to normalize, so it keeps its rotation.
        if (glm::length(look) > 1e-4f) {
            transform().SetRotation(glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0)));
        }
    }
    text_.SetStyle(style);
    text_.SetString(text);
    Fill();
    // A reused text may still have a hide pending from its earlier number, which would cut the new
    // one short.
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
    if (txtMesh) {
        FillCentred(text_, txtMesh->list);
    }
}

FloatingText* FloatingTextManager::Spawn(const std::string& name, glm::vec3 position, glm::quat rotation,
                                         const std::string& text, bool) {
    // Null here means the limit is not reached or no live text was found, and the base class then
    // supplies one.
    FloatingText* floating = TakeOldest(name, position, rotation);
    if (floating == nullptr) {
        floating = SpawnManager<FloatingText>::Spawn(name, position, rotation);
    }
    if (floating != nullptr) {
        floating->initWithString(text, false);
    }
    return floating;
}

std::vector<float> FloatingTextManager::HeightsNear(const std::string& name, glm::vec3 base) const {
    constexpr float Near = 3; // metres across: the texts of one boss, not of the other
    std::vector<float> heights;
    if (auto found = spawners.find(name); found != spawners.end()) {
        for (const auto& text : found->second.actives) {
            glm::vec3 at = text ? text->transform().Position() : glm::vec3(0);
            // Distance is measured across the ground only: a text 1 m off in x and 2 m in z is
            // about 2.24 m away and counts, whatever its height.
            if (text && glm::length(glm::vec2(at.x - base.x, at.z - base.z)) < Near) {
                heights.push_back(at.y);
            }
        }
    }
    return heights;
}

FloatingText* FloatingTextManager::SpawnApart(const std::string& name, glm::vec3 base, float low, float high,
                                              const std::string& text, engine::Random& random) {
    // Read before Spawn adds the new text to the active list; otherwise its first place would be
    // compared with itself and score a gap of zero.
    const std::vector<float> shown = HeightsNear(name, base);
    // The first place from the caller's generator, the others from the texts' own: a hit takes one draw
    // of the game's generator however many places are tried, so the rest of the battle plays the same.
    auto lifted = [&](engine::Random& from) { return base + glm::vec3(0, from.Range(low, high), 0); };
    FloatingText* floating = Spawn(name, lifted(random), glm::quat(1, 0, 0, 0), text, false);
    if (floating == nullptr || shown.empty()) {
        return floating;
    }
    // The distance to the nearest shown height. With texts at 5 and 7, a place at 6.5 scores 0.5
    // and one at 8 scores 1, so 8 is preferred.
    auto gap = [&](float y) {
        float nearest = std::numeric_limits<float>::max();
        for (float other : shown) {
            nearest = std::min(nearest, std::abs(other - y));
        }
        return nearest;
    };
    glm::vec3 best = floating->transform().Position();
    // Starts at 1 because Spawn already made the first try. Each try resets the position, then
    // lets initWithString add its offset and scatter, so the gap is judged on the final height. A
    // tie keeps the earlier place.
    for (int tried = 1; tried < PlaceTries; ++tried) {
        floating->transform().SetPosition(lifted(Scatter()));
        floating->initWithString(text, false);
        if (gap(floating->transform().Position().y) > gap(best.y)) {
            best = floating->transform().Position();
        }
    }
    // Sets the position directly, since best already includes offset and scatter.
    floating->transform().SetPosition(best);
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
    // Copied before the erase, which invalidates the iterator. Moving the entry to the back keeps
    // the list ordered from oldest to newest, which the search above relies on.
    engine::Ref<FloatingText> text = *oldest;
    actives.erase(oldest);
    actives.push_back(text);
    text->transform().SetPositionAndRotation(position, rotation);
    // The text may have hidden itself since the manager's last update and still be listed as
    // active.
    text->gameObject().SetActive(true);
    return text.Get();
}

void FloatingTextManager::OnCreated() {
    instance_ = engine::Ref<FloatingTextManager>(this);
}

void FloatingTextManager::OnDestroyed() {
    // A manager that is no longer the registered one must not clear its successor's entry.
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

} // namespace Grimhollow
