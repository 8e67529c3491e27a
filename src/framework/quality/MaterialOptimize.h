#pragma once

#include "engine/scene/Component.h"
#include "framework/quality/GPUPerformance.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace Tolvane {

struct MaterialOverrideInfo {
    std::shared_ptr<engine::Material> Material;
    GPUPerformance Performance = GPUPerformance::Low;
};

/// Swaps its renderer's base material for the one made for the device's graphics class, on its first
/// frame; a class without an override keeps the base material.
class MaterialOptimize : public engine::Component {
public:
    std::shared_ptr<engine::Material> BaseMaterial;
    std::vector<MaterialOverrideInfo> MaterialOverrides;

    /// Puts the first override for the device's class into slot `id`.
    void ReplaceMaterial(int id);

protected:
    void OnStart() override;
};

} // namespace Tolvane
