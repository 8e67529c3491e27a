#pragma once

#include "framework/context/ContextProperty.h"

namespace Tolvane {

/// The framework's own handles on player values, shared with the player profile's handles on the same keys.
struct SystemProperties {
    static ContextProperty<std::string>& Language();
    static ContextProperty<std::string>& UserID();
    static ContextProperty<std::string>& GoogleID();
    static ContextProperty<std::string>& GameCenterID();
    static ContextProperty<std::string>& UserName();
    static ContextProperty<int>& PayTimes();
};

} // namespace Tolvane
