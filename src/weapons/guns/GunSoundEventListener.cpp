/*
 * Ties each clip event name to one audio source through a table of member pointers, so another
 * sound needs only a field and a row.
 */
#include "weapons/guns/GunSoundEventListener.h"

#include "engine/audio/AudioSource.h"
#include "weapons/guns/WeaponSound.h"

#include <utility>

namespace Grimhollow {

void GunSoundEventListener::OnCreated() {
    const std::pair<const char*, engine::Ref<engine::AudioSource> GunSoundEventListener::*> events[] = {
        {"OnMagoutEvent", &GunSoundEventListener::sfxReload_Magout},
        {"OnMagout1Event", &GunSoundEventListener::sfxReload_Magout1},
        {"OnMagintEvent", &GunSoundEventListener::sfxReload_Magin},
        {"OnReleaseEvent", &GunSoundEventListener::sfxReload_Release},
        {"OnGunUpEvent", &GunSoundEventListener::sfxReload_GunUp},
        {"OnCoverUpEvent", &GunSoundEventListener::sfxReload_CoverUp},
        {"OnAmmoBeltInEvent", &GunSoundEventListener::sfxReload_AmmoBeltIn},
        {"OnCoverDownEvent", &GunSoundEventListener::sfxReload_CoverDown},
        {"OnDoubleGunDown", &GunSoundEventListener::sfxGunDown},
        {"OnDoubleGunUp", &GunSoundEventListener::sfxGunUp},
    };
    for (const auto& [name, source] : events) {
        // The source is looked up when the event fires, not when it is registered, so one assigned
        // later is heard and one left empty is silent. The member pointer is captured by value
        // because the table is gone once OnCreated returns.
        OnEvent(name, [this, source](int) { PlayWeaponSound((this->*source).Get()); });
    }
}

} // namespace Grimhollow
