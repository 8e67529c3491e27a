// TEMPORARY: the zombie developer replaces this file with the hit boxes.
#include "battle/zombie/ZombieBodyPart.h"
