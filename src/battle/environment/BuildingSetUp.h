#pragma once

#include "engine/reactive/Disposable.h"
#include "framework/quality/GPUPerformance.h"
#include "framework/singletons/GlobalReference.h"

#include <string_view>

namespace Grimhollow {

/// Shows each building of a place in the variant the device can afford: the breakable one, made of
/// many loose pieces, on the highest quality class, the optimised single mesh on every other. Variants
/// are named by suffix: "Break" or "Break_<digits>", "Optimized" or "Optimized_<digits>".
class BuildingSetUp : public Tolvane::GlobalReference<BuildingSetUp> {
public:
    static bool IsBreakName(std::string_view name);
    static bool IsOptimizedName(std::string_view name);

    void ChangeQuality(Tolvane::GPUPerformance quality);
    void ShowBreak() { Show(true); }
    void ShowOptimized() { Show(false); }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Show(bool breakable);

    engine::Disposable dis;
};

} // namespace Grimhollow
