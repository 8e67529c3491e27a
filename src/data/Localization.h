#pragma once

#include "engine/core/Signal.h"

#include <string>
#include <unordered_map>

namespace Grimhollow {

/// The game's texts in the chosen language. Only what the screens read is declared here so far.
class Localization {
public:
    static Localization* Instance();
    /// Text key to text in the chosen language.
    std::unordered_map<std::string, std::string> DictLocalizationData;
    engine::Signal<> OnChangeLocalization;
};

} // namespace Grimhollow
