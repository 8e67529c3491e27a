// TEMPORARY: the data layer replaces this file with the table-driven statistics sheet.
#include "data/weapons/GunSpec.h"
