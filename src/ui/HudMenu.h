#pragma once

#include "framework/singletons/GlobalReference.h"

#include <vector>

namespace Grimhollow {

class Zombie;

/// The battle HUD.
class HudMenu : public Tolvane::GlobalReference<HudMenu> {
public:
    engine::Ref<engine::GameObject> reloadButton;
    /// The day caption and the HUD's per-wave reset, at every wave start.
    void ShowWaveDay();
};

/// The zombie health bars.
class HPBarManager : public Tolvane::GlobalReference<HPBarManager> {
public:
    void UpdateZombieHPBar(const std::vector<Zombie*>& activeZombies);
};

/// Battle, lobby and boss playlists.
class MusicManager : public Tolvane::GlobalReference<MusicManager> {
public:
    void PlayLobbyTrack();
    void PlayBattleTrack();
    void PlayBossTrack();
    void StopMusic();
};

/// Interface cues.
class UISoundManager : public Tolvane::GlobalReference<UISoundManager> {
public:
    void PlayPlayerDeadSound();
};

} // namespace Grimhollow
