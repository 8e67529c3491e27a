#pragma once

#include "battle/ResetMode.h"

/// A battle object that the wave reset returns to its starting state.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset(ResetMode mode) = 0;
};
