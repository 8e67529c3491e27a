#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

// Objects a test leaves in the world go before the process's other statics, whose order of
// destruction is otherwise the order of their first use.
class WorldTeardown : public testing::Environment {
public:
    void TearDown() override { engine::World::Reset(); }
};

const auto* const registered = testing::AddGlobalTestEnvironment(new WorldTeardown);

} // namespace
