#pragma once

namespace Grimhollow {

/// The player profile. Only what the framework's boot calls is declared here so far.
class UserData {
public:
    /// Creates every profile property in the user-data store with its new-player default.
    static void SetDefaultConfig();
};

} // namespace Grimhollow
