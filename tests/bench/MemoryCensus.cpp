/*
 * Takes a snapshot of the process's memory from /proc and malloc's own statistics, together with a
 * count of the scene's components by class name. Growth compares the counts of two snapshots, the
 * later one being the object it is called on.
 */
#include "MemoryCensus.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <cxxabi.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>
#include <vector>

namespace bench {
namespace {

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A "Name:   N kB" line of /proc/self/status, in megabytes.
double StatusMb(const std::string& name) {
    // A line "RssFile:  2048 kB" gives 2.0: strtod skips the blanks after the colon and stops at
    // the unit. A name that is not there gives -1, the same as a figure not taken.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":")) {
            return std::strtod(line.c_str() + name.size() + 1, nullptr) / 1024.0;
        }
    }
    return -1;
}

std::string ClassName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free and not delete.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

} // namespace

MemoryCensus MemoryCensus::Take() {
    MemoryCensus census;
    census.residentMb = ResidentMb();
    census.residentFileMb = StatusMb("RssFile");
    struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in hblkhd, apart from uordblks, so
    // both are needed.
    census.heapMb = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    engine::World::Get().ForEachComponent(
        true, [&](engine::Component& component) { ++census.components[ClassName(component)]; });
    return census;
}

std::string MemoryCensus::Growth(const MemoryCensus& before, int most) const {
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [name, count] : components) {
        auto old = before.components.find(name);
        // A class absent from the earlier census counts from 0; one that shrank or stayed level is
        // left out.
        int delta = count - (old == before.components.end() ? 0 : old->second);
        if (delta > 0) {
            grown.emplace_back(delta, name);
        }
    }
    // Sorting pairs in reverse puts the largest growth first.
    std::sort(grown.rbegin(), grown.rend());
    std::string text;
    for (int i = 0; i < most && i < int(grown.size()); ++i) {
        text += (text.empty() ? "" : ", ") + grown[std::size_t(i)].second + " +" +
                std::to_string(grown[std::size_t(i)].first);
    }
    return text;
}

} // namespace bench
