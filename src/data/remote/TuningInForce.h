#pragma once

#include "engine/reactive/Disposable.h"

namespace Grimhollow::Config {

struct GameDataConfig;

/// The data layer's view of the tuning in force, which the remote-configuration manager holds in its
/// text form: the records read back into their types, again only when the manager's value changed.
class TuningInForce {
public:
    /// The manager exists and has put its built-in values (at least) in force.
    static bool HasConfig();
    /// The game configuration in force; null while there is no manager or its value is unreadable.
    static const GameDataConfig* GameData();
    /// From now on, day rows the manager brings into force replace the day table's rows, held to the
    /// day table's rules first. Ends with the returned handle; nothing when there is no manager.
    static engine::Disposable FollowRemoteDays();
};

} // namespace Grimhollow::Config
