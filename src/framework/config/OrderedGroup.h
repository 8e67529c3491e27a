#pragma once

#include <map>
#include <utility>
#include <vector>

namespace Tolvane {

/// A table's group look-up: key to the rows with that key, the groups in order of their key's first
/// appearance and the rows in table order within each.
template <class Key, class Row>
class OrderedGroup {
public:
    using Rows = std::vector<const Row*>;

    void Clear() {
        groups_.clear();
        slot_.clear();
    }
    void Add(const Key& key, const Row* row) {
        auto [at, isNew] = slot_.emplace(key, groups_.size());
        if (isNew) {
            groups_.emplace_back(key, Rows{});
        }
        groups_[at->second].second.push_back(row);
    }
    /// The rows of `key`, or null.
    const Rows* Find(const Key& key) const {
        auto found = slot_.find(key);
        return found == slot_.end() ? nullptr : &groups_[found->second].second;
    }
    bool Contains(const Key& key) const { return slot_.contains(key); }
    std::size_t Size() const { return groups_.size(); }
    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }

private:
    std::vector<std::pair<Key, Rows>> groups_;
    std::map<Key, std::size_t> slot_;
};

} // namespace Tolvane
