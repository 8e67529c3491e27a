// TEMPORARY: the zombie developer replaces this file with the zombie's movement.
#include "battle/zombie/ZombieMovement.h"
