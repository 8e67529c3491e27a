// Stands in for the table listings until the data layer lands; nothing in the battle lists tables.
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/WeatherConfig.h"
#include "data/tables/ZombieConfig.h"

namespace Tolvane {

std::string BattleWaveConfig::ToJson() const {
    return "[]";
}
std::string EndlessWaveConfig::ToJson() const {
    return "[]";
}
std::string WeatherConfig::ToJson() const {
    return "[]";
}
std::string ZombieConfig::ToJson() const {
    return "[]";
}

} // namespace Tolvane
