#pragma once

#include <map>
#include <string>

namespace bench {

/// What the process holds at one moment, to tell a leak from the allocator keeping freed pages: the
/// resident size, the heap's bytes in use, and the scene's components by class.
struct MemoryCensus {
    double residentMb = -1;
    double heapMb = -1;         ///< bytes handed out by malloc and not yet freed
    double residentFileMb = -1; ///< resident pages backed by files: the program's code and mapped assets
    std::map<std::string, int> components;

    static MemoryCensus Take();
    /// The classes whose count grew most from `before` to this census, as "Class +N" texts.
    std::string Growth(const MemoryCensus& before, int most = 8) const;
};

} // namespace bench
