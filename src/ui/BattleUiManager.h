#pragma once

#include "framework/singletons/GlobalReference.h"

#include <string>

namespace Grimhollow {

/// The screen manager. Only what the weapons read and call is declared here so far.
class BattleUiManager : public Tolvane::GlobalReference<BattleUiManager> {
public:
    /// The screen shown now ("StartMenu", "Battle", ...); empty at start.
    static inline std::string CurrentScreen;

    /// Every press of the shoot button (the first battle's shooting tutorial).
    void OnShoot();
};

} // namespace Grimhollow
