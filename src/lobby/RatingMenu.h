#pragma once

// The rating popup lives with the other popups.
#include "lobby/popups/RatingMenu.h"
