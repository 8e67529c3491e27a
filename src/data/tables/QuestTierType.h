#pragma once

namespace Tolvane {

/// The battle-pass track a quest belongs to; a premium quest needs the premium pass to be claimed.
enum class QuestTierType { Free = 0, Premium = 1 };

} // namespace Tolvane
