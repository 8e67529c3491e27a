/*
 * Keeps a signed run of taken or missed reward offers in the saved ad data and derives the
 * player's class from it. The class then selects the row of wheel multipliers from the
 * configuration in force.
 */
#include "data/economy/UserClassification.h"

#include "data/UserData.h"
#include "data/profile/UserAdsData.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/TuningInForce.h"

namespace Grimhollow {

Config::LuckyWheelConfigData UserClassification::LuckyWheelConfig() {
    const auto* config = Config::TuningInForce::GameData();
    return config != nullptr ? config->luckyWheelConfig : Config::LuckyWheelConfigData{};
}

std::array<int, 3> UserClassification::GetLuckyWheelValue() {
    auto ads = UserData::AdsData().Value();
    auto wheel = LuckyWheelConfig();
    if (!ads || ads->UserType < 0 || ads->UserType >= static_cast<int>(wheel.LuckyWheel.size())) {
        return {0, 0, 0};
    }
    // A row shorter than three leaves the rest at zero: {2, 3} gives 2, 3, 0.
    const auto& multiply = wheel.LuckyWheel[ads->UserType].Multiply;
    std::array<int, 3> values{0, 0, 0};
    for (std::size_t i = 0; i < values.size() && i < multiply.size(); ++i) {
        values[i] = multiply[i];
    }
    return values;
}

void UserClassification::WatchAd() {
    auto ads = UserData::AdsData().Value();
    if (!ads) {
        return;
    }
    // Set directly before SetConsecutiveAds, whose single publish then covers both fields. A run
    // of -3 becomes 1, a run of 2 becomes 3.
    ads->UserType = 0;
    ads->SetConsecutiveAds(ads->ConsecutiveAds <= 0 ? 1 : ads->ConsecutiveAds + 1);
}

void UserClassification::MissAd() {
    auto ads = UserData::AdsData().Value();
    if (!ads) {
        return;
    }
    // The first miss ends a positive run at -1 and leaves the class alone.
    if (ads->ConsecutiveAds >= 0) {
        ads->SetConsecutiveAds(-1);
        return;
    }
    int count = ads->ConsecutiveAds - 1;
    ads->ConsecutiveAds = count;
    auto points = LuckyWheelConfig().TippingPoints;
    // The points are negative run lengths, the milder first. With -3 and -5, runs of -3 and -4
    // give class 1, and -5 or lower gives class 2.
    if (points.size() >= 2 && points[1] < count && count <= points[0]) {
        ads->UserType = 1;
    } else if (points.size() >= 2 && count <= points[1]) {
        ads->UserType = 2;
    }
    ads->SetConsecutiveAds(count);
}

} // namespace Grimhollow
