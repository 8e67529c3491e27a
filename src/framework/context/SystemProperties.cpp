#include "framework/context/SystemProperties.h"

namespace Tolvane {

// Each handle is made on first use, so that nothing touches the store during static initialisation.
ContextProperty<std::string>& SystemProperties::Language() {
    static ContextProperty<std::string> handle("Language");
    return handle;
}
ContextProperty<std::string>& SystemProperties::UserID() {
    static ContextProperty<std::string> handle("UserId");
    return handle;
}
ContextProperty<std::string>& SystemProperties::GoogleID() {
    static ContextProperty<std::string> handle("GoogleId");
    return handle;
}
ContextProperty<std::string>& SystemProperties::GameCenterID() {
    static ContextProperty<std::string> handle("GameCenterId");
    return handle;
}
ContextProperty<std::string>& SystemProperties::UserName() {
    static ContextProperty<std::string> handle("UserName");
    return handle;
}
ContextProperty<int>& SystemProperties::PayTimes() {
    static ContextProperty<int> handle("PayTimes");
    return handle;
}

} // namespace Tolvane
