#pragma once

namespace Tolvane {

/// Whether an item is used up. The names are the sheets' own spelling.
enum class ItemType { None = 0, Comsumable = 1, NonComsumable = 2 };

} // namespace Tolvane
