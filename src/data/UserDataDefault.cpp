// TEMPORARY: the profile writes no defaults yet. The data layer replaces this file with the profile.
#include "data/UserData.h"

namespace Grimhollow {

void UserData::SetDefaultConfig() {}

} // namespace Grimhollow
