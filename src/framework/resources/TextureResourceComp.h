#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tolvane {

/// Names a texture resource on an object; it has no behaviour of its own.
class TextureResourceComp : public engine::Component {
public:
    std::string Name;
};

} // namespace Tolvane
