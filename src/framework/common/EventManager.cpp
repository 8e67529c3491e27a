/*
 * Keeps listeners in a list per event id, identified by tokens from one counter that Destroy
 * leaves running, so an old token can't match a later listener.
 */
#include "framework/common/EventManager.h"

#include <algorithm>

namespace Grimhollow {

int EventManager::AddListener(EventID id, Listener action) {
    listeners_[id].emplace_back(nextToken_, std::move(action));
    return nextToken_++;
}

void EventManager::RemoveListener(EventID id, int token) {
    auto entry = listeners_.find(id);
    if (entry == listeners_.end()) {
        return;
    }
    std::erase_if(entry->second, [token](const auto& listener) { return listener.first == token; });
}

void EventManager::DispatcherListener(EventID id) {
    auto entry = listeners_.find(id);
    if (entry == listeners_.end()) {
        return;
    }
    auto snapshot = entry->second; // listeners may add or remove listeners while they run
    // A listener removed during this round is still called; one added waits for the next dispatch.
    for (auto& [token, listener] : snapshot) {
        listener();
    }
}

} // namespace Grimhollow
