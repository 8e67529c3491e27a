#pragma once

#include "ui/feedback/FloatingText.h"
#include "ui/feedback/SpawnManager.h"

namespace engine {
class Random;
}

namespace Grimhollow {

/// The pools of world texts: the damage a boss takes ("BossDamageTextSmall", "BossDamageTextBig").
class FloatingTextManager : public SpawnManager<FloatingText> {
public:
    static FloatingTextManager* Instance() { return instance_.Get(); }

    /// Texts of one template out at once. A boss under a minigun or a shotgun takes twenty hits a second
    /// and each number stays three: beyond this the oldest number makes way for the newest, so the pool
    /// stops growing with the rate of fire and the numbers stay readable.
    static constexpr int MaxShownEach = 24;

    /// Places drawn for each new number by SpawnApart; the one farthest from the numbers still shown
    /// wins. One is plain random placement; more spread a burst of hits further apart, at the cost of a
    /// text laid out again per place.
    static constexpr int PlaceTries = 12;

    /// Spawns a text of `name` raised by a random height in [low, high] over `base`, as Spawn places
    /// it: of PlaceTries such places, it keeps the one farthest in height from the texts of `name` still
    /// shown within a few metres of `base`. So the numbers of several hits at once spread over the
    /// range instead of stacking on one another.
    FloatingText* SpawnApart(const std::string& name, glm::vec3 base, float low, float high,
                             const std::string& text, engine::Random& random);

    using SpawnManager<FloatingText>::Spawn;
    /// A text of the template `name` at the point, started showing `text`; null for an unknown name.
    FloatingText* Spawn(const std::string& name, glm::vec3 position, glm::quat rotation,
                        const std::string& text, bool isCritical);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The heights of the texts of `name` out within a few metres of `base` across.
    std::vector<float> HeightsNear(const std::string& name, glm::vec3 base) const;
    /// The template's oldest text out, moved to the point as its newest, once MaxShownEach are out.
    FloatingText* TakeOldest(const std::string& name, glm::vec3 position, glm::quat rotation);

    static inline engine::Ref<FloatingTextManager> instance_;
};

} // namespace Grimhollow
