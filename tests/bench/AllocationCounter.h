#pragma once

#include <cstdint>

namespace bench {

/// Every malloc, calloc and realloc of the process so far, counted by this program's own definitions of
/// them (which hand on to the C library's). Sanitizer builds bring their own allocator, so there the
/// count stays 0 and CountsAllocations() is false.
std::uint64_t AllocationCount();
bool CountsAllocations();

/// The process's peak resident memory so far, in megabytes.
double PeakResidentMb();

} // namespace bench
