#pragma once

#include "data/waves/ResetMode.h"

/// A battle object that returns to its starting state at every wave (re)start.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset(Grimhollow::ResetMode mode) = 0;
};
