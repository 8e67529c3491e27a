#pragma once

#include "data/waves/ResetMode.h"

namespace Grimhollow {

/// The one road by which a wave (re)starts: moves the day or goldrush index, copies the wave rows,
/// flushes the saved profile and resets every resettable object of the loaded scenes, inactive ones
/// included. Synchronous: when it returns, everything has reset.
class ResetWaveHelper {
public:
    static void Reset(ResetMode mode);
    /// Whether the player plays the normal mode (true when there is no player yet).
    static bool IsNormalMode();
};

} // namespace Grimhollow
