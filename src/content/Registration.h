#pragma once

namespace content {

/// Adds a content file's registrations (scenes, prefabs, screens) to the ones RegisterContent runs, so
/// that a new content file needs no line anywhere else. In the file, at namespace scope:
///
///     static const content::Registration registration(&RegisterZombiePrefabs);
///
/// The content library is linked whole, so no such object is dropped by the linker.
class Registration {
public:
    explicit Registration(void (*registerContent)());
    /// Runs every registration once, in no promised order (they only register builders).
    static void RunAll();
};

} // namespace content
