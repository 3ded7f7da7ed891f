#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/platform/IPreferences.h"
#include "engine/platform/SaveDatabase.h"

namespace engine {

/// Raised when the save folder is already in use by another running game.
class SaveFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's preferences store: `save.sqlite3` in the save folder, one table `preferences(key, value)`.
///
/// Every entry is held in memory, so reads and writes cost a map lookup. `Commit` hands the frame's changes, as one
/// batch, to a writer thread of the store's own, which writes each batch in one transaction through prepared
/// statements, in the order they were handed over: a kill at any moment leaves a whole frame behind (the latest
/// frames may not have landed yet, never half of one). The file is in WAL mode with `synchronous=NORMAL`: a commit
/// survives the process being killed, and its cost and the periodic checkpoint's stay off the game's thread.
///
/// Nothing the player has is lost to bad input:
/// - a file that is not a database, or fails its quick check, is renamed aside with a timestamp (never overwritten)
///   and the copy taken at the last good launch takes its place;
/// - a write that fails (full disk, read-only folder) is reported once and tried again at every later commit, with
///   the changes made since merged in, until it succeeds; a folder that cannot be opened at all is tried again too;
/// - a second game on the same folder is refused with `SaveFolderInUse`, through a lock file held while it runs.
/// Problems are told as one line each to the report function (standard error by default), always on the thread
/// that commits: what the writer learns is told at the next commit.
///
/// Destroying the store waits until everything handed over is written (or has failed once more), so a relaunch in
/// the same process opens on all of it.
class SqlitePreferences : public IPreferences {
public:
    using Report = std::function<void(std::string_view)>;

    /// Opens (or creates) the store in `folder`. Throws `SaveFolderInUse` when another game holds the folder.
    explicit SqlitePreferences(std::filesystem::path folder, Report report = {});
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int64_t value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    /// Hands what changed to the writer, and tells what the writer reported since the last commit. Returns false
    /// while writes are failing, as far as the writer has told.
    bool Commit() override;
    std::vector<std::pair<std::string, std::string>> Entries() const override;

    /// As `Commit`, then waits until the writer has tried everything handed over, and tells what it reported.
    /// True when all of it is written.
    bool Flush();

    /// Whether the file is open for writing; false while the folder cannot be written.
    bool Connected() const { return _connected; }
    /// Whether changes are waiting to be written: made since the last commit, or handed over and not yet written.
    bool HasPendingChanges() const;

    static constexpr const char* FileName = "save.sqlite3";
    static constexpr const char* LastGoodSuffix = ".last-good";
    static constexpr const char* LockSuffix = ".lock";

private:
    using Value = std::variant<std::int64_t, std::string>;
    /// Changes by key; an empty optional deletes the key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;
    /// What one commit hands over, or several merged after a failure; `clearAll` empties the table first.
    struct Batch {
        Changes changes;
        bool clearAll = false;
    };

    // On the committing thread.
    void Load(const SaveDatabase::Row& row);
    void Set(std::string_view key, Value value);
    void HandOver(bool askAnyway);
    void TellReports();
    // On the writer thread (and at launch and shutdown, when it is not running).
    void Connect(bool atLaunch);
    bool Lock(bool atLaunch);
    void RunWriter();
    void Write(std::deque<Batch> batches);
    bool Attempt();
    bool WriteHeld(std::string& error);
    void Say(std::string line);

    std::filesystem::path _folder;
    Report _report;

    // The committing thread's own.
    std::map<std::string, Value, std::less<>> _values;
    Changes _pending;
    bool _clearAll = false;

    // Shared with the writer, under `_mutex`.
    mutable std::mutex _mutex;
    std::condition_variable _wake;  // the writer waits for work
    std::condition_variable _done;  // `Flush` waits for the writer
    std::deque<Batch> _queue;
    std::vector<std::string> _reports;
    std::uint64_t _asked = 0;      // passes asked of the writer
    std::uint64_t _served = 0;     // passes it has made
    bool _unwritten = false;       // the writer holds changes it has not written yet
    bool _wantEverything = false;  // the file in place is new: the next batch must hold every entry
    bool _stopping = false;
    std::atomic<bool> _failing = false;
    std::atomic<bool> _connected = false;

    // The writer's own once it runs.
    int _lockFd = -1;
    SaveDatabase _db;
    std::optional<Batch> _held;  // a batch being written, or one that failed and waits to be tried again
    bool _awaitingEverything = false;
    bool _failureReported = false;
    std::thread _writer;
};

}  // namespace engine
