// TEMPORARY: the battle developer replaces this file with the battle flow.
#include "battle/flow/BattleFlow.h"
