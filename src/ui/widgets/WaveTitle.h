#pragma once

#include <string>
#include <string_view>

namespace Grimhollow {

/// The day's caption as the HUD and the result screen show it, from the wave tables and the texts.
class WaveTitle {
public:
    /// The game text of `key`, or `fallback` while the texts lack it.
    static std::string Text(const std::string& key, std::string_view fallback);
    /// The normal mode's caption of day index `day`: its wave name with the first of "Pay Day", "BOSS!"
    /// and "Day" that it holds replaced by the localised word (every occurrence). Empty when the name
    /// holds none of them or the day has no row, so the caller keeps what it showed.
    static std::string Normal(int day);
    /// The goldrush caption of wave index `wave`: the word "Wave", a space and the wave's name; empty
    /// when the wave has no row.
    static std::string Goldrush(int wave);
};

} // namespace Grimhollow
