#pragma once

#include <cstdint>

namespace engine {

/// A tiny, non-atomic liveness flag shared between an object and the weak references to it.
/// The game runs on one thread, so a plain counter is enough and copying a Ref never allocates.
class LifeToken {
public:
    static LifeToken* Make() { return new LifeToken(); }
    void Acquire() { ++refs_; }
    void Release() {
        if (--refs_ == 0) {
            delete this;
        }
    }
    bool IsAlive() const { return alive_; }
    void Kill() { alive_ = false; }

private:
    LifeToken() = default;
    std::uint32_t refs_ = 1;
    bool alive_ = true;
};

} // namespace engine
