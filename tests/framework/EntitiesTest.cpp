#include "engine/reactive/MessageBroker.h"
#include "engine/scene/World.h"
#include "framework/entities/ComponentSystem.h"
#include "framework/entities/EntitySystem.h"
#include "framework/entities/InjectEntity.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace Tolvane;

namespace {

struct Speed : engine::Component {
    float value = 2;
};
struct Distance : engine::Component {
    float value = 0;
};

/// Moves every entity with a speed and a distance.
class Mover : public ComponentSystemOf<Speed, Distance> {
protected:
    void Update(IEntity&, Speed& speed, Distance& distance) override { distance.value += speed.value; }
};

void Frames(int count) {
    RunFramesUntil([] { return false; }, count);
}

} // namespace

TEST(Entities, SystemsKeepTheEntitiesThatCarryTheirComponentsUntilTheyAreAnnouncedAgain) {
    int handOvers = 0;
    auto counting = engine::MessageBroker::Receive<EntitiesToSystem>().Subscribe(
        [&](const EntitiesToSystem&) { ++handOvers; });
    EntitySystem entities;
    entities.Setup();
    entities.Install<Mover>();
    Mover& mover = *entities.Get<Mover>();

    auto& runner = engine::GameObject::Create("Runner");
    runner.AddComponent<Speed>();
    auto& distance = runner.AddComponent<Distance>();
    auto& entity = runner.AddComponent<InjectEntity>();
    auto& still = engine::GameObject::Create("Still");
    still.AddComponent<InjectEntity>(); // no components: never a member
    Frames(1);
    ASSERT_EQ(mover.Entities().size(), 1u);
    EXPECT_EQ(mover.Entities()[0].Get(), &entity);
    int before = handOvers;
    Frames(3);
    EXPECT_EQ(handOvers, before) << "frames without announcements hand nothing over";
    EXPECT_GE(distance.value, 6);

    // Losing a component changes nothing until the entity is announced again.
    engine::GameObject::Destroy(*runner.GetComponent<Speed>());
    Frames(1);
    EXPECT_EQ(mover.Entities().size(), 1u);
    entity.SetEnabled(false);
    entity.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(mover.Entities().empty());
    counting.Dispose();
}

TEST(Entities, AnEntityEnabledAndDisabledInOneFrameIsHandedOverOnceAsNotAlive) {
    std::vector<std::size_t> sizes;
    auto counting = engine::MessageBroker::Receive<EntitiesToSystem>().Subscribe(
        [&](const EntitiesToSystem& message) { sizes.push_back(message.entities.size()); });
    EntitySystem entities;
    entities.Setup();
    entities.Install<Mover>();
    auto& flicker = engine::GameObject::Create("Flicker");
    flicker.AddComponent<Speed>();
    flicker.AddComponent<Distance>();
    auto& entity = flicker.AddComponent<InjectEntity>();
    entity.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(sizes, std::vector<std::size_t>{1});
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_TRUE(entities.Get<Mover>()->Entities().empty());
    counting.Dispose();
}
