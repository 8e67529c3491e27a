// TEMPORARY: the screens developer replaces this file with the screen manager.
#include "ui/BattleUiManager.h"

namespace Grimhollow {

void BattleUiManager::OnShoot() {}

} // namespace Grimhollow
