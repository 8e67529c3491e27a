#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A minimal synchronous event for the engine's own plumbing (the game uses the reactive streams).
/// Delivery is in connection order and survives connecting or disconnecting from inside a handler.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    std::uint64_t Connect(Handler handler) {
        std::uint64_t id = ++lastId_;
        slots_.push_back({id, std::move(handler)});
        return id;
    }
    void Disconnect(std::uint64_t id) {
        for (auto& slot : slots_) {
            if (slot.id == id) {
                slot.id = 0;
            }
        }
    }
    void Emit(Args... args) {
        ++depth_;
        // Slots added while emitting wait for the next emission.
        std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].id != 0) {
                auto handler = slots_[i].handler;
                handler(args...);
            }
        }
        if (--depth_ == 0) {
            std::erase_if(slots_, [](const Slot& slot) { return slot.id == 0; });
        }
    }
    void Clear() {
        for (auto& slot : slots_) {
            slot.id = 0;
        }
        if (depth_ == 0) {
            slots_.clear();
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
    };
    std::vector<Slot> slots_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
};

} // namespace engine
