#include "engine/render/Billboards.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

struct Store {
    std::vector<Billboards::Quad> quads;
    std::int64_t frame = -1;
};

// Quads of an earlier frame go on the first Add of a new one, so a headless run never piles them up.
Store& Current() {
    static Store store;
    if (store.frame != Time::FrameCount()) {
        store.quads.clear();
        store.frame = Time::FrameCount();
    }
    return store;
}

} // namespace

void Billboards::Add(const Quad& quad) {
    Current().quads.push_back(quad);
}
const std::vector<Billboards::Quad>& Billboards::Quads() {
    return Current().quads;
}
void Billboards::Clear() {
    Current().quads.clear();
}

} // namespace engine
