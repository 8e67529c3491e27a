#pragma once

#include "data/waves/ResetMode.h"

/// A battle object that the wave reset returns to its starting state.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset(Grimhollow::ResetMode mode) = 0;
};
