#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Lets string-keyed maps be searched with a string_view, without building a string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// The save: string values by string key, in an SQLite file with one table
/// `entries(key TEXT PRIMARY KEY, value TEXT)`.
///
/// Every read and write goes to memory; the writes of one frame reach the file as one transaction when
/// the app calls CommitFrame at the frame's end, so a crash leaves each frame whole or absent (a purchase
/// never half-saved). The journal is a write-ahead log with normal syncing: a killed process keeps every
/// committed frame, and Flush syncs the log into the file for the cases where the device itself may go
/// (going to the background, quitting).
///
/// Faults never lose what the game wrote: a file that is not a database is moved aside and a new one
/// started; a write that fails (full disk, read-only folder) is logged once and retried at each later
/// commit, with the values kept in memory and the file left as it was.
class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    /// The process's save, opened by the app on the data folder's save.db.
    static KeyValueStore& Shared();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Loads every entry of the file at `path`, creating it when missing. Returns false when the file
    /// cannot be opened now; the store then works from memory and tries again at each commit.
    bool Open(std::string path);
    /// Commits what is pending and closes the file; what cannot be written then is logged as lost.
    void Close();
    /// The file is open and the last commit reached it.
    bool IsHealthy() const { return db_ != nullptr && !failing_; }
    const std::string& Path() const { return path_; }

    bool Has(std::string_view key) const;
    /// The value, or none when the key has no entry.
    std::optional<std::string> Get(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The entry read as a number; `fallback` when missing or not a number.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void Set(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes this frame's changes as one transaction. Cheap when nothing changed.
    void CommitFrame();
    /// Commits, then syncs everything to the file itself. Returns false when the data is not on disk.
    bool Flush();
    /// Changes not yet in the file (this frame's, or those of failed commits).
    std::size_t PendingCount() const { return pending_.size() + (clearAll_ ? 1 : 0); }

    /// Real seconds between two tries of a failing file. Lower retries sooner after the disk frees up,
    /// at the cost of a failing write every so often; Flush always tries at once.
    double retryInterval = 1.0;

private:
    bool OpenFile();
    int Prepare();
    int LoadEntries();
    bool MoveAside(const std::string& reason);
    bool TryWrite();
    int WritePending();
    void ReportFailure(const std::string& what);
    void CloseFile();

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> values_;
    /// Key to new value; none deletes the entry.
    std::unordered_map<std::string, std::optional<std::string>, StringHash, std::equal_to<>> pending_;
    bool clearAll_ = false;
    bool failing_ = false;
    double nextTry_ = 0;
};

} // namespace engine
