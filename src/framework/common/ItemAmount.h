#pragma once

#include <string>

namespace Tolvane {

/// A named amount of an item.
struct ItemAmount {
    std::string Name;
    int Value = 0;
};

} // namespace Tolvane
