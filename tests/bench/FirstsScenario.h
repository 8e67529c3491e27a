#pragma once

#include "BenchScenarios.h"

namespace bench {

/// The drawn battle, with each first of a kind done twice: the shop from the lobby, each weapon raised
/// and fired, barrels blown up, the pause, the revive offer, the result and the new-weapon popup. The
/// worst frame of each, the first time and again, against the battle's median.
bool RunFirsts(const Options& options, std::string& line, std::string& error);

} // namespace bench
