#pragma once

namespace Grimhollow {

/// How a wave (re)starts: the wave reset passes it to every resettable battle object.
enum class ResetMode { RETRY = 0, NEXT_LEVEL = 1, PUSH_BACK = 2, RESET_GAME = 3 };

/// A battle object that the wave reset puts back into its starting state.
class IResetable {
public:
    virtual void Reset(ResetMode mode) = 0;

protected:
    ~IResetable() = default;
};

} // namespace Grimhollow
