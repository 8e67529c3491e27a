#pragma once

#include "data/waves/ResetMode.h"

namespace Grimhollow {

/// A battle object that the wave reset puts back into its starting state.
class IResetable {
public:
    virtual void Reset(ResetMode mode) = 0;

protected:
    ~IResetable() = default;
};

} // namespace Grimhollow
