#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/quality/GPUPerformance.h"

#include <set>
#include <vector>

namespace Tolvane {

/// Shows `qualifies` at or above `quality` and `replaces` below it; switched by the quality service
/// on the first frame after a quality change or this control's creation.
class QualityControl : public engine::Component {
public:
    GPUPerformance quality = GPUPerformance::High; ///< the least quality for the normal content
    std::vector<engine::Ref<engine::GameObject>> qualifies;
    std::vector<engine::Ref<engine::GameObject>> replaces;

    static const std::set<QualityControl*>& controls() { return Registry(); }
    static inline bool needValidate = true;

    /// Shows or hides the two lists for the quality in force; missing entries are skipped.
    void Show(GPUPerformance current);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static std::set<QualityControl*>& Registry();
};

} // namespace Tolvane
