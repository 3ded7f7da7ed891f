#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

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
/// Every entry is held in memory, so reads and writes cost a map lookup; `Commit` writes the frame's changes in one
/// transaction through prepared statements, which is what makes a kill at any moment leave a whole frame behind.
/// The file is in WAL mode with `synchronous=NORMAL`: a commit survives the process being killed, and costs tens of
/// microseconds, cheap enough for a wallet that changes many times a second.
///
/// Nothing the player has is lost to bad input:
/// - a file that is not a database, or fails its quick check, is renamed aside with a timestamp (never overwritten)
///   and the copy taken at the last good launch takes its place;
/// - a write that fails (full disk, read-only folder) is reported once and tried again on every later commit,
///   keeping the changes in memory until it succeeds; a folder that cannot be opened at all is tried again too;
/// - a second game on the same folder is refused with `SaveFolderInUse`, through a lock file held while it runs.
/// Problems are told as one line each to the report function (standard error by default).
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
    bool Commit() override;
    std::vector<std::pair<std::string, std::string>> Entries() const override;

    /// Whether the file is open for writing; false while the folder cannot be written.
    bool Connected() const;
    /// Whether changes are waiting for a commit that succeeds.
    bool HasPendingChanges() const { return _clearAll || !_pending.empty(); }

    static constexpr const char* FileName = "save.sqlite3";
    static constexpr const char* LastGoodSuffix = ".last-good";
    static constexpr const char* LockSuffix = ".lock";

private:
    using Value = std::variant<std::int64_t, std::string>;

    void Connect(bool atLaunch);
    bool Lock(bool atLaunch);
    void Load(const SaveDatabase::Row& row);
    bool WritePending(std::string& error);
    void Set(std::string_view key, Value value);
    void Tell(const std::string& line) const;

    std::filesystem::path _folder;
    Report _report;
    int _lockFd = -1;
    SaveDatabase _db;
    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, std::optional<Value>, std::less<>> _pending;  // empty optional: deleted
    bool _clearAll = false;
    bool _failureReported = false;
};

}  // namespace engine
