#pragma once

// The provider lives with the other tracking providers; this path is where the data layer first met it.
#include "services/tracking/GameSessionDataProvider.h"
