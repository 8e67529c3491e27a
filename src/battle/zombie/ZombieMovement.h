#pragma once

#include "engine/scene/Component.h"

/// The zombie's walking component on its root object; a hit only hurts a zombie that has one.
class ZombieMovement : public engine::Component {};
