#include "data/UserData.h"

namespace Grimhollow {

#define GRIM_PROFILE_HANDLE(Type, Name)                                                                      \
    Tolvane::ContextProperty<Type>& UserData::Name() {                                                       \
        static Tolvane::ContextProperty<Type> handle(#Name);                                                 \
        return handle;                                                                                       \
    }

GRIM_PROFILE_HANDLE(std::int64_t, Gold)
GRIM_PROFILE_HANDLE(int, CurrentWave)
GRIM_PROFILE_HANDLE(int, currentEndlessWave)
GRIM_PROFILE_HANDLE(bool, AdRemoved)
GRIM_PROFILE_HANDLE(int, FirstAid)
GRIM_PROFILE_HANDLE(int, SoundVolume)
GRIM_PROFILE_HANDLE(int, MusicVolume)
GRIM_PROFILE_HANDLE(int, CurrentTryGun)

#undef GRIM_PROFILE_HANDLE

engine::Signal<>& UserData::OnConsumeFirstAid() {
    static engine::Signal<> signal;
    return signal;
}

void UserData::ComsumeFirstAid() {
    FirstAid().SetValue(FirstAid().Value() - 1);
    OnConsumeFirstAid().Emit();
}

} // namespace Grimhollow
