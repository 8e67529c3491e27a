#pragma once

#include <string>

namespace Grimhollow {

/// The text of `key` in the chosen language from the game's text service. A key the text table lacks
/// reads as the key itself and is logged once, so a missing row shows on screen instead of failing.
std::string LobbyText(const std::string& key);
/// The text of `key`, a pattern with one number in its slot {0}, filled with `value`; a broken pattern is
/// logged and the number shows alone.
std::string LobbyText(const std::string& key, int value);
/// A gun's level as the chosen language writes it ("LV 3").
inline std::string LevelText(int level) {
    return LobbyText("gunstore.level", level);
}

} // namespace Grimhollow
