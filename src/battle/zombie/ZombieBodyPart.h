#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"

/// A hit box on one bone of a zombie: which part it is and the zombie's root object.
class ZombieBodyPart : public engine::Component {
public:
    Tolvane::GameDefine::EBodyPart _part = Tolvane::GameDefine::EBodyPart::None;
    engine::Ref<engine::GameObject> _zombieRoot;

    Tolvane::GameDefine::EBodyPart BodyPart() const { return _part; }
    engine::GameObject* ZombieRoot() const { return _zombieRoot.Get(); }
};
