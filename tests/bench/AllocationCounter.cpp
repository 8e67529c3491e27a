#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
std::atomic<std::uint64_t> allocations{0};
} // namespace

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The executable's definitions come first in symbol lookup, so every library's calls, operator new's
// among them, pass through here. Freeing needs no hook: the blocks are the C library's own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}
#define GRIM_COUNTS_ALLOCATIONS 1
#endif

namespace bench {

std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

bool CountsAllocations() {
#ifdef GRIM_COUNTS_ALLOCATIONS
    return true;
#else
    return false;
#endif
}

double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0; // given in kB
        }
    }
    return -1;
}

} // namespace bench
