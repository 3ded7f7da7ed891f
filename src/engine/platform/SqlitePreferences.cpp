/*
 * Serves preferences from memory and saves the changes on a writer thread. Setters update
 * `_values` and note the change in `_pending`; HandOver moves the pending changes into `_queue` as
 * one batch and raises `_asked`. The writer takes the queue, writes each batch as a transaction
 * and raises `_served`, which Flush waits for. A batch that fails stays in `_held`, takes in later
 * ones and is tried again at the next request. `_mutex` guards what both threads share, while
 * `_values` and `_pending` are used without it and belong to the calling thread.
 */
#include "engine/platform/SqlitePreferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

/// `save.sqlite3.damaged-20300101-120000`, with `-2`, `-3`... when that name is taken: nothing is overwritten.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = file;
    base += std::string(".damaged-") + stamp;
    std::filesystem::path name = base;
    std::error_code ec;
    // The log's name must be free too, since MoveAside renames both. A second damaged file within
    // the same second gets "-2".
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name.string() + "-wal", ec); ++n) {
        name = base.string() + "-" + std::to_string(n);
    }
    return name;
}

/// Moves a damaged file and its write-ahead log aside; the shared-memory index is rebuilt from them if ever needed.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = AsideName(file);
    // This rename throws on failure, which Connect catches; the later steps only fill `ec`, as the
    // main file is out of the way by then.
    std::filesystem::rename(file, aside);
    std::error_code ec;
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, ec)) {
        // Commits not yet copied into the main file exist only in the log, so the two must stay
        // together under matching names.
        std::filesystem::rename(wal, aside.string() + "-wal", ec);
    }
    std::filesystem::remove(file.string() + "-shm", ec);
    return aside;
}

}  // namespace

// Connects on the calling thread before the writer exists, so loading needs no lock. When another
// game holds the folder, SaveFolderInUse leaves from here with no thread started.
SqlitePreferences::SqlitePreferences(std::filesystem::path folder, Report report)
    : _folder(std::move(folder)), _report(std::move(report)) {
    Connect(true);
    _connected = _db.IsOpen();
    // A failure at launch counts as failing writes, so the first Commit wakes the writer even
    // without changes.
    _failing = _failureReported;
    TellReports();
    _writer = std::thread([this] { RunWriter(); });
}

SqlitePreferences::~SqlitePreferences() {
    // What was written while the game shut down is kept, as one last transaction; the writer finishes everything
    // handed over before it stops.
    HandOver(false);
    {
        std::lock_guard lock(_mutex);
        // Set after the hand-over, so a writer that sees it also finds the last batch in the
        // queue.
        _stopping = true;
    }
    _wake.notify_one();
    _writer.join();
    // The writer has been joined, so its state can be read and used here without the lock.
    if (_wantEverything && _db.IsOpen()) {
        // The file was replaced in the writer's last pass: it gets everything the game held, written from here.
        _held = Batch{{}, true};
        for (const auto& [key, value] : _values) {
            _held->changes.emplace(key, value);
        }
        Attempt();
    }
    TellReports();
    _db.Close();
    // The folder's lock goes last, after the database is closed, so another game cannot get in
    // while this one still has the file open.
    if (_lockFd >= 0) {
        close(_lockFd);
    }
}

// Takes `_mutex` itself, so it must not be called with that mutex held. The writer uses it to
// leave lines for TellReports.
void SqlitePreferences::Say(std::string line) {
    std::lock_guard lock(_mutex);
    _reports.push_back(std::move(line));
}

// Runs on the thread that constructs, commits, flushes or destroys, never on the writer. The lines
// are swapped out first so that the callback runs without the lock.
void SqlitePreferences::TellReports() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(_mutex);
        lines.swap(_reports);
    }
    for (const std::string& line : lines) {
        if (_report) {
            _report(line);
        } else {
            std::cerr << line << '\n';
        }
    }
}

// Holds an flock on a separate file for the object's whole life, so moving the database aside does
// not disturb it. Once taken, later calls return at once.
bool SqlitePreferences::Lock(bool atLaunch) {
    if (_lockFd >= 0) {
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    std::filesystem::path path = _folder / FileName;
    path += LockSuffix;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // One line per spell of trouble: the flag stays set until Attempt succeeds again.
        if (!_failureReported) {
            Say("preferences: cannot use the save folder " + _folder.string() + ": " + std::strerror(errno) +
                "; playing on and trying again");
            _failureReported = true;
        }
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int error = errno;
        close(fd);
        const std::string message = "the save folder " + _folder.string() + " is in use by another running game";
        if (atLaunch && error == EWOULDBLOCK) {
            throw SaveFolderInUse(message);
        }
        if (!_failureReported) {
            Say("preferences: " + message + "; trying again");
            _failureReported = true;
        }
        return false;
    }
    _lockFd = fd;
    return true;
}

// Copies the views, which do not outlive the callback. Reading the same entries a second time
// replaces them.
void SqlitePreferences::Load(const SaveDatabase::Row& row) {
    if (row.isInteger) {
        _values.insert_or_assign(std::string(row.key), Value(row.integer));
    } else {
        _values.insert_or_assign(std::string(row.key), Value(std::string(row.text)));
    }
}

void SqlitePreferences::Connect(bool atLaunch) {
    const std::filesystem::path file = _folder / FileName;
    const std::filesystem::path lastGood = file.string() + LastGoodSuffix;
    // Entries are read only at launch: later the memory is the truth, and the file catches up with it.
    const SaveDatabase::RowSink rows =
        atLaunch ? [this](const SaveDatabase::Row& row) { Load(row); } : SaveDatabase::RowSink();
    if (!Lock(atLaunch)) {
        // Read what the file holds even so: once the folder can be used again, the changes are written into this
        // file, so they must be made against what it holds rather than against a game started afresh.
        if (atLaunch) {
            SaveDatabase::ReadOnly(file, rows);
        }
        return;
    }
    std::string error;
    SaveDatabase::Outcome outcome = _db.Open(file, rows, error);
    bool restored = false;
    const bool damaged = outcome == SaveDatabase::Outcome::Damaged;
    // A damaged file is moved aside and the last good copy tried once. If that copy proves damaged
    // too, `restored` is already true, so the next round moves it aside as well and Open creates
    // an empty file.
    while (outcome == SaveDatabase::Outcome::Damaged) {
        if (atLaunch) {
            _values.clear();  // whatever a damaged file gave before it failed
        }
        std::error_code ec;
        std::filesystem::path aside;
        try {
            aside = MoveAside(file);
        } catch (const std::filesystem::filesystem_error& moveError) {
            Say("preferences: " + file.string() + " is damaged (" + error +
                ") and cannot be moved aside: " + moveError.code().message() + "; playing on without saving");
            return;
        }
        std::string line = "preferences: " + file.string() + " is damaged (" + error + "); moved to " + aside.string();
        if (!restored && std::filesystem::exists(lastGood, ec)) {
            std::filesystem::copy_file(lastGood, file, ec);
            line += ec ? "; the copy from the last good launch cannot be restored: " + ec.message()
                       : "; restored the copy from the last good launch";
            restored = true;
        } else {
            line += "; starting afresh";
        }
        Say(line);
        outcome = _db.Open(file, rows, error);
    }
    if (outcome == SaveDatabase::Outcome::Unavailable) {
        if (atLaunch) {
            SaveDatabase::ReadOnly(file, rows);
        }
        if (!_failureReported) {
            Say("preferences: cannot write " + file.string() + ": " + error + "; playing on and trying again");
            _failureReported = true;
        }
        return;
    }
    if (damaged && !atLaunch) {
        // The file in place is not the one our changes were made against: it must get everything the game holds,
        // which the committing thread hands over at its next commit.
        _awaitingEverything = true;
    }
    // Reached only with an open database that passed its check. Later reconnections leave the copy
    // from launch alone.
    if (atLaunch && !_db.BackUpTo(lastGood, error)) {
        Say("preferences: cannot keep a copy in " + lastGood.string() + ": " + error);
    }
}

bool SqlitePreferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

// A key that holds an integer gives the fallback too; nothing is converted.
std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
    auto found = _values.find(key);
    if (found != _values.end()) {
        if (const auto* text = std::get_if<std::string>(&found->second)) {
            return *text;
        }
    }
    return std::string(fallback);
}

std::int64_t SqlitePreferences::GetInt(std::string_view key, std::int64_t fallback) const {
    auto found = _values.find(key);
    if (found != _values.end()) {
        if (const auto* number = std::get_if<std::int64_t>(&found->second)) {
            return *number;
        }
    }
    return fallback;
}

// Only the last value before a commit is kept: setting 1 and then 2 leaves one pending write of 2.
// The pending side copies `value` first, because the memory side then moves from it.
void SqlitePreferences::Set(std::string_view key, Value value) {
    auto pending = _pending.find(key);
    if (pending == _pending.end()) {
        _pending.emplace(std::string(key), value);
    } else {
        pending->second = value;
    }
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SqlitePreferences::SetInt(std::string_view key, std::int64_t value) { Set(key, value); }

void SqlitePreferences::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return;
    }
    _values.erase(found);
    auto pending = _pending.find(key);
    if (pending == _pending.end()) {
        _pending.emplace(std::string(key), std::nullopt);
    } else {
        // The entry becomes a deletion and is not dropped, because the file may hold an older
        // value: with 5 on file, setting 7 and then deleting must still erase the 5.
        pending->second.reset();
    }
}

void SqlitePreferences::DeleteAll() {
    _values.clear();
    // Earlier changes are pointless once the table is emptied. Those made from now on are applied
    // after the clearing, in the same batch.
    _pending.clear();
    _clearAll = true;
}

bool SqlitePreferences::HasPendingChanges() const {
    if (_clearAll || !_pending.empty()) {
        return true;
    }
    std::lock_guard lock(_mutex);
    // `_unwritten` covers batches the writer has taken from the queue but not yet saved.
    return !_queue.empty() || _unwritten;
}

void SqlitePreferences::HandOver(bool askAnyway) {
    bool wantEverything = false;
    {
        std::lock_guard lock(_mutex);
        wantEverything = std::exchange(_wantEverything, false);
    }
    if (wantEverything) {
        // The batch becomes a full image: empty the table, then write every value in memory.
        // Pending deletions can go, since their keys are absent from `_values`.
        _clearAll = true;
        _pending.clear();
        for (const auto& [key, value] : _values) {
            _pending.emplace(key, value);
        }
    }
    const bool changed = _clearAll || !_pending.empty();
    // While writes fail, every commit asks the writer to try again, with or without new changes.
    if (!changed && !askAnyway && !_failing) {
        return;
    }
    {
        std::lock_guard lock(_mutex);
        if (changed) {
            _queue.push_back(Batch{std::move(_pending), std::exchange(_clearAll, false)});
        }
        // Raised even without a batch, so that the writer makes a pass and retries what it holds.
        ++_asked;
    }
    _pending.clear();
    _wake.notify_one();
}

// Does not wait for the writer, so the result tells how earlier attempts went, not this one.
bool SqlitePreferences::Commit() {
    TellReports();
    HandOver(false);
    return !_failing;
}

// Waits until the writer has served this request. Writes can still have failed by then, hence the
// last check.
bool SqlitePreferences::Flush() {
    HandOver(true);
    {
        std::unique_lock lock(_mutex);
        const std::uint64_t asked = _asked;
        _done.wait(lock, [&] { return _served >= asked; });
    }
    TellReports();
    return !_failing && !HasPendingChanges();
}

void SqlitePreferences::RunWriter() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || _served != _asked; });
        // Requests and queue are read under one lock. If `_asked` is 5 here and becomes 6 during
        // the write, `_served` is set to 5 and another pass follows.
        const std::uint64_t asked = _asked;
        const bool stopping = _stopping;
        std::deque<Batch> batches = std::exchange(_queue, {});
        // Set before the lock is released, so HasPendingChanges never sees the emptied queue as
        // saved work.
        _unwritten = _held.has_value() || !batches.empty();
        if (stopping && !_unwritten) {
            _served = asked;
            _done.notify_all();
            return;
        }
        // Disk work runs unlocked, so the game can hand over more without waiting for it.
        lock.unlock();
        Write(std::move(batches));
        lock.lock();
        _unwritten = _held.has_value();
        _served = asked;
        _done.notify_all();
        if (stopping) {
            return;
        }
    }
}

void SqlitePreferences::Write(std::deque<Batch> batches) {
    // Folds later batches into the held one, newest value winning: {a: 1} with {a: 2, b: 3} gives
    // {a: 2, b: 3}. A batch that clears everything replaces all before it. `_held` must be set.
    auto mergeRest = [&] {
        for (Batch& later : batches) {
            if (later.clearAll) {
                *_held = std::move(later);
                continue;
            }
            for (auto& [key, value] : later.changes) {
                _held->changes.insert_or_assign(key, std::move(value));
            }
        }
        batches.clear();
    };
    if (_held || !_db.IsOpen()) {
        // Writes are failing: what waits and everything since are tried again as one transaction.
        if (!_held && !batches.empty()) {
            _held = std::move(batches.front());
            batches.pop_front();
        }
        if (_held) {
            mergeRest();
        }
        // Called even with nothing held, so that a closed database is opened again.
        Attempt();
        return;
    }
    while (!batches.empty()) {
        _held = std::move(batches.front());
        batches.pop_front();
        if (!Attempt()) {
            mergeRest();
            return;
        }
    }
}

bool SqlitePreferences::Attempt() {
    if (!_db.IsOpen()) {
        Connect(false);
        _connected = _db.IsOpen();
        if (!_db.IsOpen()) {
            _failing = true;
            return false;
        }
    }
    // After a replacement, changes alone would leave the new file incomplete. The request is
    // answered by the next HandOver, whose clearing batch passes this test.
    if (_awaitingEverything && !(_held && _held->clearAll)) {
        std::lock_guard lock(_mutex);
        _wantEverything = true;
        _failing = true;
        return false;
    }
    if (_held) {
        std::string error;
        if (!WriteHeld(error)) {
            if (!_failureReported) {
                Say("preferences: cannot write " + (_folder / FileName).string() + ": " + error +
                    "; playing on and trying again");
                _failureReported = true;
            }
            _failing = true;
            return false;
        }
        // Dropped only after its transaction is committed.
        _held.reset();
        _awaitingEverything = false;
    }
    if (_failureReported) {
        Say("preferences: saving works again");
        _failureReported = false;
    }
    _failing = false;
    return true;
}

// Writes the held batch whole or not at all: clearing comes first, then the changes, where an
// empty value means a deletion. The first failure ends the loop.
bool SqlitePreferences::WriteHeld(std::string& error) {
    if (!_db.Begin()) {
        error = _db.LastError();
        return false;
    }
    bool ok = !_held->clearAll || _db.EraseAll();
    for (auto entry = _held->changes.begin(); ok && entry != _held->changes.end(); ++entry) {
        const auto& [key, value] = *entry;
        if (!value) {
            ok = _db.Erase(key);
        } else if (const auto* number = std::get_if<std::int64_t>(&*value)) {
            ok = _db.Upsert(key, *number);
        } else {
            ok = _db.Upsert(key, std::get<std::string>(*value));
        }
    }
    if (ok && _db.End()) {
        return true;
    }
    // Read before the rollback, which would replace the message.
    error = _db.LastError();
    _db.Abandon();
    return false;
}

// Lists what memory holds, changes not yet saved included, with integers as decimal text.
std::vector<std::pair<std::string, std::string>> SqlitePreferences::Entries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        entries.emplace_back(key, std::holds_alternative<std::string>(value)
                                      ? std::get<std::string>(value)
                                      : std::to_string(std::get<std::int64_t>(value)));
    }
    return entries;
}

}  // namespace engine
