/*
 * Turns building variants on or off by object name whenever the graphics quality changes. The
 * subscription made at start feeds ChangeQuality, which reduces the quality to a yes or no for
 * Show to apply to the objects it visits.
 */
#include "battle/environment/BuildingSetUp.h"

#include "engine/scene/GameObject.h"
#include "framework/quality/QualityControlSystem.h"

#include <cctype>

namespace Grimhollow {
namespace {

// `name` ends in `suffix`, or in `suffix`, '_' and one or more digits.
bool EndsInVariant(std::string_view name, std::string_view suffix) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) {
        --end;
    }
    // "House_Break_12" loses "_12" and is tested as "House_Break". "Break12" is refused for lack
    // of the underscore, as is a name made only of digits.
    if (end < name.size()) {
        if (end == 0 || name[end - 1] != '_') {
            return false;
        }
        name = name.substr(0, end - 1);
    }
    return name.ends_with(suffix);
}

} // namespace

bool BuildingSetUp::IsBreakName(std::string_view name) {
    return EndsInVariant(name, "Break");
}

bool BuildingSetUp::IsOptimizedName(std::string_view name) {
    return EndsInVariant(name, "Optimized");
}

void BuildingSetUp::OnStart() {
    dis = Tolvane::QualityControlSystem::Quality().Subscribe(
        [this](Tolvane::GPUPerformance quality) { ChangeQuality(quality); });
}

void BuildingSetUp::OnDestroyed() {
    // The subscribed lambda holds this object's pointer, so it must not outlive the object.
    dis.Dispose();
}

void BuildingSetUp::ChangeQuality(Tolvane::GPUPerformance quality) {
    Show(quality == Tolvane::GPUPerformance::High);
}

void BuildingSetUp::Show(bool breakable) {
    gameObject().Visit(true, [breakable](const engine::GameObject& object) {
        auto& variant = const_cast<engine::GameObject&>(object);
        if (IsBreakName(object.name)) {
            variant.SetActive(breakable);
        } else if (IsOptimizedName(object.name)) {
            // The two kinds get opposite values, so they are never both switched on; objects with
            // other names are left as they are.
            variant.SetActive(!breakable);
        }
        return true;
    });
}

} // namespace Grimhollow
