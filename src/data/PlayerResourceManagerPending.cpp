#include "data/PlayerResourceManager.h"

#include "data/UserData.h"

namespace Grimhollow {

// Tracking of the change belongs to the economy's own file; this only moves the balance.
void PlayerResourceManager::IncreaseGold(std::int64_t value, ResourceChangeSource, bool) {
    UserData::Gold().SetValue(UserData::Gold().Value() + value);
}

} // namespace Grimhollow
