#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tolvane {

/// Names a framework text key and its parameters on an object; screens read it, it does nothing itself.
class LocalizationComp : public engine::Component {
public:
    std::string Text;
    std::vector<std::string> Params;
};

} // namespace Tolvane
