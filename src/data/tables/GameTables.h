#pragma once

namespace Grimhollow {

/// Makes the game's table classes known to configuration batches under their sheet names. Call once at
/// start-up, before the game batch is loaded; registering again is harmless.
void RegisterGameTables();

} // namespace Grimhollow
