#include "data/Localization.h"

namespace Grimhollow {

// Holds no texts until the language tables are read; the screens fall back to their English words.
Localization* Localization::Instance() {
    static Localization instance;
    return &instance;
}

} // namespace Grimhollow
