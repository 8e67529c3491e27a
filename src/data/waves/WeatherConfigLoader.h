#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Publishes the game's tables again when its scene starts: the same batch and the same table objects,
/// so that every table of the game batch is its class's instance in this scene too.
class WeatherConfigLoader : public engine::Component {
public:
    static void LoadConfig();

protected:
    void OnStart() override { LoadConfig(); }
};

} // namespace Grimhollow
