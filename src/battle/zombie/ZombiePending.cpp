// TEMPORARY: the zombie developer replaces this file with the zombie actor.
#include "battle/zombie/Zombie.h"
