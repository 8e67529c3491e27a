#pragma once

#include <string>

namespace Grimhollow {

/// The text of `key` in the chosen language from the game's text service. A key the text table lacks
/// reads as the key itself and is logged once, so a missing row shows on screen instead of failing.
std::string LobbyText(const std::string& key);

} // namespace Grimhollow
