#pragma once

#include "data/tables/GunUpgradeConfig.h"
#include "data/weapons/GunType.h"
#include "lobby/shop/ShopPanel.h"

#include <string>

namespace Grimhollow {

class GunUpgrader;

/// What the gun card shows of a gun's statistics: its bars against the best gun of its type, the
/// reload in seconds, and the count-up and level pop after a purchase.
namespace GunStats {

/// The upgrader of the player's weapon `gunId`, else a new one on `holder` with the gun's upgrade rows
/// (an upgrader is only a view of the saved level, so two for one gun agree). Null without rows.
engine::Ref<GunUpgrader> UpgraderOf(int gunId, engine::GameObject& holder);
/// "1.5s" for 1500 ms.
std::string ReloadText(int reloadMs);
/// The largest damage, fire rate, clip and ammunition over every gun of the type at its top level.
Tolvane::GunUpgradeConfigData BestOfType(GunType type);
/// Fill widths for `current` and `next` against `best`. A best of 0 leaves an empty bar, except the
/// ammunition's (`fullWhenNoBest`), which reads as full for guns that carry no count.
void ShowBar(ShopPanel::Bar& bar, int current, int next, int best, float maxWidth, bool fullWhenNoBest);
/// On a fixed 10 s scale; the upgrade fill adds the time the next level saves.
void ShowReloadBar(ShopPanel::Bar& bar, int currentMs, int nextMs, float maxWidth);
/// Counts the reload label from one time to the other in seconds, on the real clock.
void CountReload(engine::UiText& text, int fromMs, int toMs, float duration, float delay);
/// The level label swells to show the old level, then the new one, and greens back to `rest`.
void PopLevel(engine::UiText& text, int oldLevel, int newLevel, glm::vec4 flash, glm::vec4 rest, float delay);

} // namespace GunStats

} // namespace Grimhollow
