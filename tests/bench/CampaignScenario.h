#pragma once

#include "BenchScenarios.h"

namespace bench {

/// The test bot plays day after day from a new profile, spending between days only the gold it earned
/// (unless --level1 keeps the starting weapons at level 1): days won, losses by day, how long the won
/// battles took, what was bought, and the process's memory at days 10 and 40 and at the end: by day 40 every
/// kind of zombie, weapon and boss has come (if not yet been bought), so growth after it would be a leak.
bool RunCampaign(const Options& options, std::string& line, std::string& error);

} // namespace bench
