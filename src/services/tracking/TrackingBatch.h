#pragma once

#include "services/tracking/TrackingValue.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Tolvane::Tracking {

/// The parameters of one event: unique names in the order they were added, which is the order the
/// services send them in. Clearing keeps the storage, so a reused batch allocates little.
class TrackingBatch {
public:
    using Entry = std::pair<std::string, TrackingValue>;

    /// A name added twice keeps its first place and takes the new value.
    void Add(std::string name, TrackingValue value) {
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
        if (found != entries_.end()) {
            found->second = std::move(value);
        } else {
            entries_.emplace_back(std::move(name), std::move(value));
        }
    }
    const TrackingValue* Find(const std::string& name) const {
        for (const Entry& entry : entries_) {
            if (entry.first == name) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const TrackingBatch&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace Tolvane::Tracking
