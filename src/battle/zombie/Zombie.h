#pragma once

#include "framework/singletons/GlobalReference.h"

/// The zombie actor on a zombie's root object. Weapons look for it above a hit collider to find the
/// zombie a hit belongs to.
class Zombie : public engine::Component {};
