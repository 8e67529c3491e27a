#pragma once

// The provider lives with the other tracking providers; one definition of the class, so this path only
// forwards to it.
#include "services/tracking/GameSessionDataProvider.h"
