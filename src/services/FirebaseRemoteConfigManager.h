#pragma once

// The manager lives with the other remote-value services; this path is where the data layer first met it.
#include "services/remote/FirebaseRemoteConfigManager.h"
