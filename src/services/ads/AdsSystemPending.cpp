#include "services/ads/AdsSystem.h"

namespace Tolvane {

namespace {
IAdsServiceProvider* provider = nullptr;
}

AdsSystem* AdsSystem::Instance() {
    static AdsSystem instance;
    return &instance;
}

bool AdsSystem::IsReady() const {
    return provider != nullptr;
}

IAdsServiceProvider* AdsSystem::ServiceProvider() {
    return provider;
}

void AdsSystem::SetServiceProvider(IAdsServiceProvider* value) {
    provider = value;
}

} // namespace Tolvane
