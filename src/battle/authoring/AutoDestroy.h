#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// Removes its object as soon as it is created: marks what exists only while a place is authored.
class AutoDestroy : public engine::Component {
protected:
    void OnCreated() override;
};

} // namespace Grimhollow
