#pragma once

#include "weapons/Health.h"

/// The player's hit points.
class PlayerHealth : public Health {};
