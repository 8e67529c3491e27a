#pragma once

#include "ui/feedback/FloatingText.h"
#include "ui/feedback/SpawnManager.h"

namespace Grimhollow {

/// The pools of world texts: the damage a boss takes ("BossDamageTextSmall", "BossDamageTextBig").
class FloatingTextManager : public SpawnManager<FloatingText> {
public:
    static FloatingTextManager* Instance() { return instance_.Get(); }

    using SpawnManager<FloatingText>::Spawn;
    /// A text of the template `name` at the point, started showing `text`; null for an unknown name.
    FloatingText* Spawn(const std::string& name, glm::vec3 position, glm::quat rotation,
                        const std::string& text, bool isCritical);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline engine::Ref<FloatingTextManager> instance_;
};

} // namespace Grimhollow
