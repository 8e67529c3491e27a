#pragma once

#include "framework/context/ContextProperty.h"

#include <cstdint>

namespace Grimhollow {

/// The player profile: typed handles on fixed keys of the user-data store, each keyed by its own name.
class UserData {
public:
    static Tolvane::ContextProperty<std::int64_t>& LastTimeOnline();
    static Tolvane::ContextProperty<int>& Resurrections();
    static Tolvane::ContextProperty<int>& CurrentWave();
    static Tolvane::ContextProperty<int>& currentEndlessWave();
};

} // namespace Grimhollow
