#pragma once

#include "BenchScenarios.h"

namespace bench {

/// The crowded battle stepped without drawing: frame times, allocations, peak memory and the state hash.
bool RunSimulate(const Options& options, std::string& line, std::string& error);
/// The same battle drawn at 1280×720 each frame on an offscreen context, waiting for the drawing to end.
bool RunDraw(const Options& options, std::string& line, std::string& error);

} // namespace bench
