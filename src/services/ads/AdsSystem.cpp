/*
 * Forwards ad calls to the provider in use and rolls the daily counts over when the date changes.
 * System, provider and storage sit in separate statics, so provider and storage outlast a system
 * object. IsReady needs both a finished Setup and a provider; until then the show calls return an
 * empty stream and HideBanner does nothing.
 */
#include "services/ads/AdsSystem.h"

#include "engine/core/DateTime.h"
#include "engine/reactive/FrameStreams.h"
#include "services/ads/AdsDataStorage.h"
#include "services/ads/IAdsServiceProvider.h"

#include <memory>

namespace Tolvane::Ads {
namespace {

// Seconds of game time between checks of the date. Shorter notices midnight sooner.
constexpr float DayCheckPeriod = 60;

AdsSystem*& Slot() {
    static AdsSystem* instance = nullptr;
    return instance;
}

IAdsServiceProvider*& Provider() {
    static IAdsServiceProvider* provider = nullptr;
    return provider;
}

std::unique_ptr<AdsDataStorage>& Storage() {
    static std::unique_ptr<AdsDataStorage> storage;
    return storage;
}

} // namespace

AdsSystem::AdsSystem() {
    // Creates the storage now, which loads the saved counts before Setup compares dates.
    DataStorage();
    Slot() = this;
}

AdsSystem::~AdsSystem() {
    // Ends the day check, whose callback holds `this`.
    disposables.Dispose();
    // A newer system may have taken the slot already; its pointer must stay.
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

AdsSystem* AdsSystem::Instance() {
    return Slot();
}

IAdsServiceProvider* AdsSystem::ServiceProvider() {
    return Provider();
}

void AdsSystem::SetServiceProvider(IAdsServiceProvider* provider) {
    // The provider is not owned: it must outlive its use here, or be replaced with null first.
    Provider() = provider;
}

AdsDataStorage& AdsSystem::DataStorage() {
    if (!Storage()) {
        Storage() = std::make_unique<AdsDataStorage>();
    }
    return *Storage();
}

void AdsSystem::ResetForTests() {
    Provider() = nullptr;
    Storage().reset();
}

void AdsSystem::Setup() {
    // Checked at once rather than left to the timer, so a player returning on a new day starts
    // with fresh counts.
    UpdateLastDate();
    disposables.Add(engine::FrameStreams::Interval(DayCheckPeriod).Subscribe([this] { UpdateLastDate(); }));
    isInitialized = true;
}

bool AdsSystem::IsReady() const {
    return isInitialized && Provider() != nullptr;
}

void AdsSystem::UpdateLastDate() {
    std::int64_t today = engine::DateTime::Today().ToTicks();
    // Tests for a different date, not a later one, so a clock set back also resets the counts. A
    // new player's stored 0 differs from today and takes the same path.
    if (today != DataStorage().LastDate()) {
        DataStorage().SwitchToNewDay(today);
    }
}

bool AdsSystem::IsRewardedVideoAvailable() const {
    // This and the next two queries dereference the provider directly, so one must be set before
    // they are called.
    return Provider()->IsRewardedVideoAvailable().Value();
}

int AdsSystem::RemainingVideoViews() const {
    return Provider()->RemainingVideoViews();
}

bool AdsSystem::IsInterstitialsAvailable() const {
    return Provider()->IsInterstitialsAvailable().Value();
}

engine::Observable<engine::Unit> AdsSystem::ShowRewardedVideo() {
    return IsReady() ? Provider()->ShowRewardedVideo("") : engine::Observable<engine::Unit>::Empty();
}

engine::Observable<engine::Unit> AdsSystem::ShowInterstitial() {
    return IsReady() ? Provider()->ShowInterstitial("") : engine::Observable<engine::Unit>::Empty();
}

engine::Observable<engine::Unit> AdsSystem::ShowBannerAds(bool topPos, const std::string&) {
    // The text argument is not passed on; the provider receives an empty one.
    return IsReady() ? Provider()->ShowBanner(topPos, "") : engine::Observable<engine::Unit>::Empty();
}

void AdsSystem::HideBanner() {
    if (IsReady()) {
        Provider()->HideBanner();
    }
}

} // namespace Tolvane::Ads
