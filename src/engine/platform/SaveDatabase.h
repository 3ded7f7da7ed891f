#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One open preferences file and its prepared statements: what the store needs from SQLite, and no more.
/// Opening tells a damaged file (not a database, a failed quick check, a table not as we write it) from one that
/// merely cannot be written at the moment, because the store moves the first aside and keeps trying the second.
class SaveDatabase {
public:
    enum class Outcome { Open, Damaged, Unavailable };

    struct Row {
        std::string_view key;
        bool isInteger = false;
        std::int64_t integer = 0;
        std::string_view text;
    };
    using RowSink = std::function<void(const Row&)>;

    /// Opens `path` for writing, creating it when missing, and hands every stored entry to `rows` (when given).
    /// On anything but `Open`, `error` says what went wrong and the object holds nothing.
    Outcome Open(const std::filesystem::path& path, const RowSink& rows, std::string& error);
    /// Reads the entries of a file that cannot be opened for writing; false when it cannot be read either.
    static bool ReadOnly(const std::filesystem::path& path, const RowSink& rows);

    SaveDatabase() = default;
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    bool IsOpen() const { return _db != nullptr; }

    // One transaction: Begin, then any of the writes, then End; Abandon after a failure. Each returns false on
    // failure and leaves the reason in `LastError`.
    bool Begin();
    bool Upsert(std::string_view key, std::int64_t value);
    bool Upsert(std::string_view key, std::string_view value);
    bool Erase(std::string_view key);
    bool EraseAll();
    bool End();
    void Abandon();

    /// Copies the whole database into `target` with SQLite's backup, through a temporary file renamed into place.
    bool BackUpTo(const std::filesystem::path& target, std::string& error);

    std::string LastError() const;
    void Close();

private:
    bool Run(sqlite3_stmt* statement);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _erase = nullptr;
    sqlite3_stmt* _eraseAll = nullptr;
};

}  // namespace engine
