#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace runner {

class Journey;

/// The `autoplay DAY` command: the bot plays until day DAY is won; prints
/// {"autoplay":DAY,"battles":…,"losses":{"day":count,…}}.
bool Autoplay(Journey& journey, const std::vector<std::string>& args, std::string& error, std::ostream& out);

} // namespace runner
