/*
 * Keeps keys and values in one SQLite table, over a single connection. Open checks the file, sets
 * it up, prepares the statements and then hands over the rows; a failure at any of these stages
 * goes through Close, so the object never stays half open. The write methods reuse the prepared
 * statements and therefore need an Open that succeeded. A caller groups writes between Begin and
 * End, and calls Abandon when one fails.
 */
#include "engine/platform/SaveDatabase.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

namespace {

// Extended codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) gives 267 &
// 0xff = 11, which is SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Steps a statement that yields rows, handing each to `row`; returns the final code.
template <class F>
int Each(sqlite3* db, const char* sql, F&& row) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        row(statement);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int ReadRows(sqlite3* db, const SaveDatabase::RowSink& rows) {
    return Each(db, "SELECT key, value FROM preferences", [&](sqlite3_stmt* s) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        SaveDatabase::Row row;
        // The text is fetched before its length, because sqlite3_column_text may convert the value
        // and the byte count must match the converted text. The view lasts only until the next
        // step, so the sink must copy what it keeps.
        row.key = std::string_view(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
            row.isInteger = true;
            row.integer = sqlite3_column_int64(s, 1);
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            row.text = std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        }
        rows(row);
    });
}

}  // namespace

SaveDatabase::~SaveDatabase() { Close(); }

SaveDatabase::Outcome SaveDatabase::Open(const std::filesystem::path& path, const RowSink& rows, std::string& error) {
    Close();
    int code =
        sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](Outcome outcome, std::string reason) {
        error = std::move(reason);
        Close();
        return outcome;
    };
    // The message is copied into the argument before `fail` runs, because Close frees the
    // connection that owns it.
    auto failWith = [&](int result) {
        return fail(IsDamage(result) ? Outcome::Damaged : Outcome::Unavailable,
                    _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result));
    };
    if (code != SQLITE_OK) {
        return failWith(code);
    }
    sqlite3_extended_result_codes(_db, 1);

    std::string check;
    // A sound file yields the single row "ok", a faulty one a row for each problem found; the
    // first row is enough to decide and to report.
    code = Each(_db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (check.empty()) {
            check = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
    });
    if (code != SQLITE_OK) {
        return failWith(code);
    }
    if (check != "ok") {
        return fail(Outcome::Damaged, "quick check: " + check);
    }

    std::string mode;
    code = Each(_db, "PRAGMA journal_mode=WAL",
                [&](sqlite3_stmt* s) { mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0)); });
    if (code != SQLITE_OK) {
        return failWith(code);
    }
    // When SQLite cannot switch, it may answer with the mode still in force instead of an error,
    // so a reply such as "delete" has to be caught here.
    if (mode != "wal") {
        return fail(Outcome::Unavailable, "cannot keep a write-ahead log (journal mode " + mode + ")");
    }
    code = sqlite3_exec(
        _db, "PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)", nullptr,
        nullptr, nullptr);
    if (code != SQLITE_OK) {
        return failWith(code);
    }

    // Prepared once the table exists, since preparing resolves its columns and ON CONFLICT(key)
    // needs a unique key. An existing table with another layout therefore fails here, before any
    // entry is written.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
        {&_upsert, "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2"},
        {&_erase, "DELETE FROM preferences WHERE key = ?1"},
        {&_eraseAll, "DELETE FROM preferences"},
    };
    for (const auto& [statement, sql] : statements) {
        code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            if ((code & 0xff) == SQLITE_ERROR) {
                // The table is there but not as this store writes it: as good as damaged.
                return fail(Outcome::Damaged, sqlite3_errmsg(_db));
            }
            return failWith(code);
        }
    }
    if (rows) {
        // Rows reach the sink one by one, so a failure part way leaves it with some entries
        // already.
        code = ReadRows(_db, rows);
        if (code != SQLITE_OK) {
            return failWith(code);
        }
    }
    return Outcome::Open;
}

bool SaveDatabase::ReadOnly(const std::filesystem::path& path, const RowSink& rows) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return false;
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) {
        code = ReadRows(db, rows);
    }
    sqlite3_close(db);
    return code == SQLITE_OK;
}

// Runs a prepared write once and readies it for the next use. SQLITE_STATIC binds the caller's
// text by pointer, without a copy, so the bindings are cleared before the caller's views can go
// away.
bool SaveDatabase::Run(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

// IMMEDIATE takes the write lock at once, so a conflict shows up here and not at the first write.
bool SaveDatabase::Begin() { return Run(_begin); }

bool SaveDatabase::Upsert(std::string_view key, std::int64_t value) {
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(_upsert, 2, value);
    return Run(_upsert);
}

bool SaveDatabase::Upsert(std::string_view key, std::string_view value) {
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    return Run(_upsert);
}

bool SaveDatabase::Erase(std::string_view key) {
    sqlite3_bind_text(_erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(_erase);
}

bool SaveDatabase::EraseAll() { return Run(_eraseAll); }

bool SaveDatabase::End() { return Run(_commit); }

// Does nothing when no transaction is open, so it can also follow a Begin that failed.
void SaveDatabase::Abandon() {
    // A failed commit may already have rolled the transaction back.
    if (_db && !sqlite3_get_autocommit(_db)) {
        Run(_rollback);
    }
}

std::string SaveDatabase::LastError() const { return _db ? sqlite3_errmsg(_db) : "not open"; }

bool SaveDatabase::BackUpTo(const std::filesystem::path& target, std::string& error) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", _db, "main");
        if (backup) {
            sqlite3_backup_step(backup, -1);
            code = sqlite3_backup_finish(backup);
        } else {
            code = sqlite3_errcode(copy);
        }
    }
    if (code != SQLITE_OK) {
        error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(code);
    }
    sqlite3_close(copy);
    if (code == SQLITE_OK) {
        // The target is touched only here, after the copy is closed, so an earlier failure leaves
        // the previous target as it was.
        std::filesystem::rename(temporary, target, ec);
        if (ec) {
            error = ec.message();
            code = SQLITE_ERROR;
        }
    }
    if (code != SQLITE_OK) {
        std::filesystem::remove(temporary, ec);
    }
    return code == SQLITE_OK;
}

// Statements are finalised first because sqlite3_close refuses a connection that still has some.
// Both calls accept null, so closing twice, or after an Open that stopped half way, is harmless.
void SaveDatabase::Close() {
    for (sqlite3_stmt** statement : {&_begin, &_commit, &_rollback, &_upsert, &_erase, &_eraseAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(_db);
    _db = nullptr;
}

}  // namespace engine
