/*
 * Keeps string entries in memory and mirrors them to an SQLite file, so reads touch only the map
 * and changes reach the disk in batches. Set and the deletes change values_ at once and queue the
 * same change in pending_ or clearAll_; CommitFrame or Flush then goes through TryWrite, which
 * opens the file if needed and writes the queue in one transaction. Open has to come first,
 * because an empty path_ stops every write. A failed open or write keeps the queue for a later
 * try.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <system_error>

namespace engine {

KeyValueStore& KeyValueStore::Shared() {
    static KeyValueStore store;
    return store;
}
namespace {

bool IsNotADatabase(int code) {
    // Extended result codes carry the primary code in their low byte: 267 & 0xff is 11, which is
    // SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Rollback(sqlite3* db) {
    // Autocommit is off only inside a transaction, so this does nothing when BEGIN failed or
    // SQLite has already rolled back by itself.
    if (sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

template <class T>
T Parse(const std::optional<std::string>& text, T fallback) {
    if (!text) {
        return fallback;
    }
    T value{};
    const char* end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number in range: for an int, "12" gives 12, while "12x", "1.5" and
    // an empty text give the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

} // namespace

KeyValueStore::~KeyValueStore() {
    Close();
}

bool KeyValueStore::Open(std::string path) {
    // Runs before path_ changes, so changes still queued go to the old file and not to the new
    // one.
    Close();
    path_ = std::move(path);
    values_.clear();
    pending_.clear();
    clearAll_ = false;
    failing_ = false;
    // After a false return the store still works in memory: path_ stays set, and CommitFrame tries
    // the file again.
    return OpenFile();
}

void KeyValueStore::Close() {
    // When only the checkpoint in Flush fails, the changes are already committed and nothing is
    // pending, so no loss is logged.
    if (!path_.empty() && !Flush() && PendingCount() > 0) {
        Log::Error("save: {} changes could not be written to '{}' and are lost", PendingCount(), path_);
    }
    CloseFile();
    // Closed means closed: a later commit must not open the file again.
    path_.clear();
    pending_.clear();
    clearAll_ = false;
}

bool KeyValueStore::OpenFile() {
    int code = Prepare();
    if (IsNotADatabase(code)) {
        std::string reason = sqlite3_errstr(code);
        // The handle has to be closed before the file is renamed and a new one is opened under the
        // same path.
        CloseFile();
        if (!MoveAside(reason)) {
            return false;
        }
        code = Prepare();
    }
    if (code != SQLITE_OK) {
        ReportFailure(fmt::format("cannot open '{}': {}", path_, sqlite3_errstr(code)));
        // Prepare can stop halfway with a handle or a statement already made, even when the open
        // itself failed; this frees whatever exists.
        CloseFile();
        return false;
    }
    return true;
}

// Opens the file, sets the journal up and loads every entry under what the game wrote meanwhile.
int KeyValueStore::Prepare() {
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    // A killed process keeps every committed transaction with normal syncing in WAL mode; only a lost
    // device can drop the latest ones, and Flush covers that.
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                        "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT);";
    if ((code = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return code;
    }
    if ((code = LoadEntries()) != SQLITE_OK) {
        return code;
    }
    const char* upsert = "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    if ((code = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr)) != SQLITE_OK) {
        return code;
    }
    return sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?1", -1, &erase_, nullptr);
}

int KeyValueStore::LoadEntries() {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, value FROM entries", -1, &select, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    decltype(values_) loaded;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        // SQLite allows NULL in a TEXT primary key, so such rows are skipped; a NULL value is read
        // as an empty string.
        if (key != nullptr) {
            loaded[key] = value != nullptr ? value : "";
        }
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE) {
        return code;
    }
    // The file is the older truth: writes made while it could not be opened stay on top of it.
    if (clearAll_) {
        // A queued DeleteAll hides everything in the file, and the pending writes made after it
        // are then laid on top. With a=1 in the file and b=2 pending, only b remains.
        loaded.clear();
    }
    for (auto& [key, value] : pending_) {
        if (value) {
            loaded[key] = *value;
        } else {
            loaded.erase(key);
        }
    }
    // Replaced only after a complete read, so a failure midway leaves the values in memory as they
    // were.
    values_ = std::move(loaded);
    return SQLITE_OK;
}

// Keeps the unreadable file for whoever wants to look at it, under the first free name.
bool KeyValueStore::MoveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        std::string aside = fmt::format("{}.broken-{}", path_, n);
        // The log name is checked too, because the rename below would otherwise overwrite a log
        // kept from an earlier move.
        if (fs::exists(aside, error) || fs::exists(aside + "-wal", error)) {
            continue;
        }
        fs::rename(path_, aside, error);
        if (error) {
            ReportFailure(fmt::format("'{}' is not a readable database ({}) and cannot be moved aside: {}",
                                      path_, reason, error.message()));
            return false;
        }
        // A stale log must not be replayed into the new file.
        fs::rename(path_ + "-wal", aside + "-wal", error);
        // Errors from these two steps are ignored, since either side file may be absent.
        fs::remove(path_ + "-shm", error);
        Log::Warning("save: '{}' is not a readable database ({}); moved it to '{}' and started a new save",
                     path_, reason, aside);
        return true;
    }
    ReportFailure(fmt::format("'{}' is not a readable database and every spare name is taken", path_));
    return false;
}

void KeyValueStore::CloseFile() {
    // Finalizing a null statement is harmless, so this also works after a partial Prepare.
    // Statements go first because they belong to the connection.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool KeyValueStore::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Parse(Get(key), fallback);
}
float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Parse(Get(key), fallback);
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    // A later write to the same key replaces the queued one, so a key set many times in a frame
    // costs one statement.
    pending_.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, std::to_string(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    Set(key, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void KeyValueStore::Delete(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        // An empty optional marks a deletion. It also replaces a value queued earlier for this
        // key, which then never reaches the file.
        pending_.insert_or_assign(std::string(key), std::nullopt);
    }
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Earlier changes are dropped because the table is emptied before the queue is written. Set a,
    // DeleteAll, Set b ends with b alone in the file.
    pending_.clear();
    clearAll_ = true;
}

void KeyValueStore::CommitFrame() {
    // With no file open it goes on even when nothing is pending, so that opening is retried too.
    if (PendingCount() == 0 && db_ != nullptr) {
        return;
    }
    // After a failure, attempts wait for nextTry_ instead of running each frame. Flush calls
    // TryWrite directly and ignores this delay.
    if (failing_ && Clock::Current().MonotonicSeconds() < nextTry_) {
        return;
    }
    TryWrite();
}

bool KeyValueStore::Flush() {
    if (!TryWrite()) {
        return false;
    }
    // Copies the log into the main database file with a sync and truncates the log, so that the
    // committed changes also survive a power loss.
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        ReportFailure(fmt::format("cannot sync '{}': {}", path_, sqlite3_errstr(code)));
        return false;
    }
    return true;
}

bool KeyValueStore::TryWrite() {
    // The empty path is tested first, so a closed store never reaches OpenFile.
    if (path_.empty() || (db_ == nullptr && !OpenFile())) {
        nextTry_ = Clock::Current().MonotonicSeconds() + retryInterval;
        return false;
    }
    int code = WritePending();
    if (code != SQLITE_OK) {
        Rollback(db_);
        ReportFailure(fmt::format("cannot write '{}': {}", path_, sqlite3_errstr(code)));
        nextTry_ = Clock::Current().MonotonicSeconds() + retryInterval;
        return false;
    }
    // Ends the run of failures, so the next one is logged again.
    if (failing_) {
        failing_ = false;
        Log::Info("save: '{}' is written again", path_);
    }
    return true;
}

// One transaction for everything pending, so that the frame lands whole or not at all.
int KeyValueStore::WritePending() {
    if (PendingCount() == 0) {
        return SQLITE_OK;
    }
    // Takes the write lock at the start, so a busy database shows up here, before anything has
    // changed.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && clearAll_) {
        code = sqlite3_exec(db_, "DELETE FROM entries", nullptr, nullptr, nullptr);
    }
    for (auto it = pending_.begin(); code == SQLITE_OK && it != pending_.end(); ++it) {
        sqlite3_stmt* statement = it->second ? upsert_ : erase_;
        // SQLITE_STATIC makes SQLite use the string without copying it, so pending_ must not
        // change until the statement has been stepped.
        sqlite3_bind_text(statement, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        if (it->second) {
            sqlite3_bind_text(statement, 2, it->second->data(), static_cast<int>(it->second->size()),
                              SQLITE_STATIC);
        }
        int step = sqlite3_step(statement);
        code = step == SQLITE_DONE ? SQLITE_OK : step;
        // Done after a failed step as well, because a statement must be reset before it can be
        // bound again on the next entry or retry.
        sqlite3_reset(statement);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The queue is emptied only once the commit has succeeded; after any error all of it stays for
    // the next attempt.
    if (code == SQLITE_OK) {
        pending_.clear();
        clearAll_ = false;
    }
    return code;
}

// One line per run of failures: a full disk must not flood the log every frame.
void KeyValueStore::ReportFailure(const std::string& what) {
    if (!failing_) {
        Log::Error("save: {}; keeping the changes in memory and trying again", what);
    }
    failing_ = true;
}

} // namespace engine
