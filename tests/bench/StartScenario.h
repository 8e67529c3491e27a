#pragma once

#include "BenchScenarios.h"

namespace bench {

/// From the process's first line to the first drawn frame, and the time of one environment scene change.
bool RunStart(const Options& options, std::string& line, std::string& error);

} // namespace bench
