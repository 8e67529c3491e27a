// Stands in for the HUD, health bars, feedback and music until the screens land: nothing is shown.
#include "ui/HudMenu.h"

namespace Grimhollow {

void HudMenu::ShowWaveDay() {}
void HPBarManager::UpdateZombieHPBar(const std::vector<Zombie*>&) {}
void MusicManager::PlayLobbyTrack() {}
void MusicManager::PlayBattleTrack() {}
void MusicManager::PlayBossTrack() {}
void MusicManager::StopMusic() {}
void UISoundManager::PlayPlayerDeadSound() {}

} // namespace Grimhollow
