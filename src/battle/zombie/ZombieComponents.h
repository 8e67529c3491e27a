#pragma once

namespace engine {
class GameObject;
}

namespace Grimhollow {

/// The components every zombie root carries, ordinary or boss: the actor first, then its siblings.
/// Bones, renderers and hit boxes are the model's and are added by the prefab's builder.
class ZombieComponents {
public:
    static void AddTo(engine::GameObject& root);
};

} // namespace Grimhollow
