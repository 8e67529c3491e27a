#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and locks a whole subtree: its alpha multiplies every graphic below (0 also stops touches),
/// `interactable` false disables every control below, `blocksRaycasts` false lets touches pass through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
