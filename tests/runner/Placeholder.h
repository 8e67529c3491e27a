#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runner {

/// The first placeholder of the text tables left unfilled in `text`: "{0}", "{12}", "{count}", also with a
/// width or format after it ("{0,3}", "{0:N0}"). A player never reads one: a label that shows it was drawn
/// before its values were written in, or was never given them.
std::optional<std::string> UnfilledPlaceholder(std::string_view text);

/// The first visible label that shows an unfilled placeholder, as "NAME: TEXT", or nothing.
std::optional<std::string> LabelShowingPlaceholder();

} // namespace runner
