#include "data/UserClassification.h"

namespace Grimhollow {

// Until the remote game configuration is read, every player is of class 0 with the shipped tuning.
const LuckyWheelConfigData& UserClassification::LuckyWheelConfig() {
    static const LuckyWheelConfigData config{{{2, 3, 5}, {3, 4, 6}, {4, 5, 8}}, 2, 2.5f};
    return config;
}

std::array<int, 3> UserClassification::GetLuckyWheelValue() {
    return LuckyWheelConfig().LuckyWheel[0];
}

void UserClassification::WatchAd() {}
void UserClassification::MissAd() {}

} // namespace Grimhollow
