#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// The sounds of the steps of a reload and of raising the dual pistols, played on the clip events of
/// the animator beside it.
class GunSoundEventListener : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sfxReload_Magout, sfxReload_Magout1, sfxReload_Magin, sfxReload_Release,
        sfxReload_GunUp, sfxReload_CoverUp, sfxReload_AmmoBeltIn, sfxReload_CoverDown, sfxGunDown, sfxGunUp;

protected:
    void OnCreated() override;
};

} // namespace Grimhollow
