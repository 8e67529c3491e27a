#include "sdk/social/ISocialSdk.h"

namespace sdk {
namespace {
std::unique_ptr<ISocialSdk>& Slot() {
    // Never destroyed: components may still reach the service while the process shuts down.
    static auto* slot = new std::unique_ptr<ISocialSdk>(std::make_unique<ISocialSdk>());
    return *slot;
}
} // namespace

ISocialSdk& ISocialSdk::Current() {
    return *Slot();
}

void ISocialSdk::Install(std::unique_ptr<ISocialSdk> sdk) {
    Slot() = std::move(sdk);
}

} // namespace sdk
