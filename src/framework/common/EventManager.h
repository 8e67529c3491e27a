#pragma once

#include "framework/singletons/GlobalReference.h"

#include <functional>
#include <map>
#include <vector>

namespace Grimhollow {

/// The ids of the game-wide events; none are defined yet.
enum class EventID {};

/// Listeners by event id, for game-wide events without arguments.
class EventManager : public Tolvane::GlobalReference<EventManager> {
public:
    using Listener = std::function<void()>;

    /// Returns the listener's token, which RemoveListener takes (functions cannot be compared).
    int AddListener(EventID id, Listener action);
    void RemoveListener(EventID id, int token);
    /// Calls the id's listeners in the order they were added; a listener may remove itself meanwhile.
    void DispatcherListener(EventID id);
    /// Drops every listener.
    void Destroy() { listeners_.clear(); }

private:
    std::map<EventID, std::vector<std::pair<int, Listener>>> listeners_;
    int nextToken_ = 1;
};

} // namespace Grimhollow
