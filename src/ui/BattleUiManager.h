#pragma once

// The screen manager lives with the other screen-manager classes.
#include "ui/manager/BattleUiManager.h"
