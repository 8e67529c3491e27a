// TEMPORARY: the screens developer replaces this file with the health bars; until then none is shown.
#include "ui/hud/HPBarManager.h"

namespace Grimhollow {

void HPBarManager::UpdateZombieHPBar(const std::vector<Zombie*>&) {}

} // namespace Grimhollow
