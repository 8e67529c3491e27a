#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/singletons/GlobalReference.h"

#include <memory>
#include <vector>

namespace Grimhollow {

/// The interface's short sounds, from a small fixed pool of sources. A request takes the first free
/// slot, waits its delay in real time (so sounds play behind a frozen game) and then plays its clip
/// once or loops it for a set time. The caller may keep the slot to change or end a loop, but only
/// until the slot is free again: a held slot can be handed to the next request.
class UISoundManager : public Tolvane::GlobalReference<UISoundManager> {
public:
    /// One slot of the pool, lent to the caller of a request.
    class SoundData {
    public:
        bool isFree = true;
        engine::Ref<engine::AudioSource> source;
        float delay = 0;    ///< seconds of real time until the slot's next action
        float duration = 0; ///< seconds; above 0 when the delay runs out, the clip loops this long

        SoundData* SetDelay(float value) {
            delay = value;
            return this;
        }
        SoundData* SetDuration(float value) {
            duration = value;
            return this;
        }
        SoundData* SetLoop();
        void Stop();
    };

    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> audioSource; ///< the manager's own, for Stop

    // One clip per cue; the builder fills them.
    engine::Ref<engine::AudioClip> sAccept, sCancle, playGame, selectGun, upgrade, coinCount, buttonClick,
        panelOpen, panelClose, slotSlide, slotClick, buySoftCClick, buyHardCClick, getNewGun, equipGunClick,
        playButton, winSound, loseSound, goldCount, nextButtonClick, playerDead, luckyWheelSound;

    /// Null when every slot is busy: the sound is dropped. Volume is the sound setting × `volume` / 10.
    SoundData* PlaySound(const engine::Ref<engine::AudioClip>& clip, float delayTime, float volume);
    SoundData* PlaySound(const engine::Ref<engine::AudioClip>& clip) { return PlaySound(clip, 0.0001f, 1); }

    SoundData* PlayClickAccept() { return PlaySound(sAccept); }
    SoundData* PlayClickCancel() { return PlaySound(sCancle); }
    SoundData* PlayButtonClick() { return PlaySound(buttonClick); }
    SoundData* PlayEnterGame() { return PlaySound(playGame); }
    SoundData* PlaySelectGun() { return PlaySound(selectGun); }
    SoundData* PlayUpgrade() { return PlaySound(upgrade); }
    SoundData* PlayCoinCount() { return PlaySound(coinCount); }
    SoundData* PlayGoldCountSound() { return PlaySound(goldCount); }
    SoundData* PlayPanelOpen() { return PlaySound(panelOpen); }
    SoundData* PlayPanelClose() { return PlaySound(panelClose); }
    SoundData* PlayGunSlide() { return PlaySound(slotSlide); }
    SoundData* PlayGunSlotClick() { return PlaySound(slotClick); }
    SoundData* PlayBuyGunUsingGold() { return PlaySound(buySoftCClick); }
    SoundData* PlayBuyGunUsingDiamond() { return PlaySound(buyHardCClick); }
    SoundData* PlayNewGunPopup() { return PlaySound(getNewGun); }
    SoundData* PlayEquipButtonClick() { return PlaySound(equipGunClick); }
    SoundData* PlayGameButton() { return PlaySound(playButton); }
    SoundData* PlayWinSound() { return PlaySound(winSound); }
    SoundData* PlayLoseSound() { return PlaySound(loseSound); }
    SoundData* PlayNextBattleSound() { return PlaySound(nextButtonClick); }
    SoundData* PlayPlayerDeadSound() { return PlaySound(playerDead); }
    SoundData* PlayLuckyWheelSound() { return PlaySound(luckyWheelSound); }

    /// Plays `cue` on the scene's manager, starting after `delay` real seconds when above 0, and looping
    /// for `duration` seconds when above 0. Null without a manager or a free slot: the sound is skipped.
    static SoundData* Cue(SoundData* (UISoundManager::*cue)(), float delay = 0, float duration = 0);

    void Stop();
    const std::vector<std::unique_ptr<SoundData>>& Slots() const { return soundDatas_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void BuildSlots();
    std::vector<std::unique_ptr<SoundData>> soundDatas_;
};

} // namespace Grimhollow
