// Stands in for the player profile until the data layer lands: the handles the battle reads, by name.
#include "data/UserData.h"

namespace Grimhollow {

#define GRIM_PROFILE_HANDLE(Type, Name)                                                                      \
    Tolvane::ContextProperty<Type>& UserData::Name() {                                                       \
        static Tolvane::ContextProperty<Type> handle(#Name);                                                 \
        return handle;                                                                                       \
    }

GRIM_PROFILE_HANDLE(std::int64_t, LastTimeOnline)
GRIM_PROFILE_HANDLE(int, Resurrections)
GRIM_PROFILE_HANDLE(int, CurrentWave)
GRIM_PROFILE_HANDLE(int, currentEndlessWave)

} // namespace Grimhollow
