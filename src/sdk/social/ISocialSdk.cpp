#include "sdk/social/ISocialSdk.h"

namespace sdk {
namespace {
std::unique_ptr<ISocialSdk>& Slot() {
    static std::unique_ptr<ISocialSdk> slot = std::make_unique<ISocialSdk>();
    return slot;
}
} // namespace

ISocialSdk& ISocialSdk::Current() {
    return *Slot();
}

void ISocialSdk::Install(std::unique_ptr<ISocialSdk> sdk) {
    Slot() = std::move(sdk);
}

} // namespace sdk
