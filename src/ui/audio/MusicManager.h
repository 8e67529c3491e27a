#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Grimhollow {

/// The background music: four playlists on two sources that cross-fade at each new track, a fade out
/// at a battle's end and a dimmed level behind the pause screen, all at the saved music setting.
/// Fades run on real time (they go on behind a pause); the next track of a playlist follows game time.
class MusicManager : public engine::Component {
public:
    static MusicManager* Instance() { return instance_.Get(); }

    std::vector<engine::Ref<engine::AudioClip>> lobbyTracks, battleTracks, bossTracks, gameOverTracks;
    std::array<engine::Ref<engine::AudioSource>, 2> musicSources;
    int activeMusicSource = 0;
    float baseMusicVolume = 0.7f; ///< the level at the full music setting

    void PlayLobbyTrack() { PlayList(lobbyTracks, baseMusicVolume, 0); }
    void PlayBattleTrack() { PlayList(battleTracks, baseMusicVolume, 2); }
    void PlayBossTrack() { PlayList(bossTracks, baseMusicVolume, 2); }
    void PlayGameOverTrack() { PlayList(gameOverTracks, 1, 2); }
    void PlayMusic(const engine::Ref<engine::AudioClip>& clip, float volume, float fadeDuration);
    /// Fades the current track to silence over 1 s.
    void StopMusic();
    /// true: down to min(0.1, level) over 1.5 s; false: back to the level over 2 s.
    void DimMusic(bool flag);
    /// The level at once (dimmed when paused), the other source silent.
    void SetVolume(bool isPaused);
    /// The music level now: base × setting / 10.
    float Level() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void PlayList(const std::vector<engine::Ref<engine::AudioClip>>& list, float volume, float fade);
    engine::Routine AnimateMusicCrossfade(float duration);
    engine::Routine FadeMusic(float duration, float targetVolume);
    void StopFades();

    static inline engine::Ref<MusicManager> instance_;
    engine::RoutineHandle nextTrack_;
    std::vector<engine::RoutineHandle> fades_;
};

} // namespace Grimhollow
