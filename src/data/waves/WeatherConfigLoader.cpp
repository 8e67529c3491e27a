/*
 * Loads one config batch by its resource name, or does nothing without it.
 */
#include "data/waves/WeatherConfigLoader.h"

#include "framework/config/ConfigBatch.h"

namespace Grimhollow {

void WeatherConfigLoader::LoadConfig() {
    if (auto batch = Tolvane::ConfigBatch::FromResources("TolProjectConfigBatch")) {
        batch->Load();
    }
}

} // namespace Grimhollow
