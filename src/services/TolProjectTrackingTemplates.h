#pragma once

// The templates live with the tracking pipeline; this path is where the data layer first met them.
#include "services/tracking/TolProjectTrackingTemplates.h"

namespace Grimhollow {
using Tolvane::Tracking::TolProjectTrackingTemplates;
}
