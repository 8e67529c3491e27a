#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/common/GameDefine.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace Grimhollow {

/// Marks a hit box on a zombie bone with the body part it stands for, so that a weapon can weigh the
/// hit and find the zombie it belongs to.
class ZombieBodyPart : public engine::Component {
public:
    Tolvane::GameDefine::EBodyPart _part = Tolvane::GameDefine::EBodyPart::None;
    engine::Ref<engine::GameObject> _zombieRoot;

    Tolvane::GameDefine::EBodyPart BodyPart() const { return _part; }
    engine::GameObject* ZombieRoot() const { return _zombieRoot.Get(); }

    /// Sets the part from the bone's name; a name that is no body part leaves it as it is.
    void MappingParts();
    /// The part a bone of the zombie skeleton stands for, None for the others.
    static Tolvane::GameDefine::EBodyPart PartOfBone(std::string_view bone);
};

} // namespace Grimhollow
