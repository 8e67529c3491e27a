/*
 * Registers controls from creation to destruction and switches their objects by comparing two
 * quality classes.
 */
#include "framework/quality/QualityControl.h"

namespace Tolvane {

std::set<QualityControl*>& QualityControl::Registry() {
    static std::set<QualityControl*> registry;
    return registry;
}

void QualityControl::OnCreated() {
    Registry().insert(this);
    // The flag is shared, so one new control makes the service show them all again.
    needValidate = true;
}

void QualityControl::OnDestroyed() {
    Registry().erase(this);
}

void QualityControl::Show(GPUPerformance current) {
    bool high = current >= quality;
    for (auto& object : qualifies) {
        if (object) {
            object->SetActive(high);
        }
    }
    // Runs second, so an object in both lists ends as `replaces` has it.
    for (auto& object : replaces) {
        if (object) {
            object->SetActive(!high);
        }
    }
}

} // namespace Tolvane
