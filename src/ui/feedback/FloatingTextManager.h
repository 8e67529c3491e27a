#pragma once

#include "ui/feedback/FloatingText.h"
#include "ui/feedback/SpawnManager.h"

namespace Grimhollow {

/// The pools of world texts: the damage a boss takes ("BossDamageTextSmall", "BossDamageTextBig").
class FloatingTextManager : public SpawnManager<FloatingText> {
public:
    static FloatingTextManager* Instance() { return instance_.Get(); }

    /// Texts of one template out at once. A boss under a minigun or a shotgun takes twenty hits a second
    /// and each number stays three: beyond this the oldest number makes way for the newest, so the pool
    /// stops growing with the rate of fire and the numbers stay readable.
    static constexpr int MaxShownEach = 24;

    using SpawnManager<FloatingText>::Spawn;
    /// A text of the template `name` at the point, started showing `text`; null for an unknown name.
    FloatingText* Spawn(const std::string& name, glm::vec3 position, glm::quat rotation,
                        const std::string& text, bool isCritical);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The template's oldest text out, moved to the point as its newest, once MaxShownEach are out.
    FloatingText* TakeOldest(const std::string& name, glm::vec3 position, glm::quat rotation);

    static inline engine::Ref<FloatingTextManager> instance_;
};

} // namespace Grimhollow
