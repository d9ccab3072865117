#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace zorvers::server {
namespace {

// A commit is in the log file before the reply leaves, so a killed process loses nothing it acknowledged. Unless
// each commit is flushed, the log reaches the disk at checkpoints, which a thread of their own makes about once a
// second: a flush can take a good part of a second on a busy disk, and requests should not wait for it.
// An account is one JSON document, with copies of the few fields that are searched or sorted by.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA wal_autocheckpoint = 0;
PRAGMA journal_size_limit = 268435456;
BEGIN EXCLUSIVE;
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, land_code INTEGER NOT NULL UNIQUE, email TEXT UNIQUE,
    name TEXT NOT NULL COLLATE NOCASE, cups INTEGER NOT NULL, trained INTEGER NOT NULL, state TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS accounts_by_cups ON accounts (trained, cups);
CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (name);
CREATE TABLE IF NOT EXISTS passwords (hash TEXT PRIMARY KEY, username TEXT NOT NULL, account INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS passwords_by_account ON passwords (account);
CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, account INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mail_codes (
    subject TEXT PRIMARY KEY, email TEXT NOT NULL, hash TEXT NOT NULL, expires INTEGER NOT NULL,
    tries INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mails_sent (email TEXT NOT NULL, sent INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS land_runs (
    land INTEGER PRIMARY KEY, seconds INTEGER NOT NULL, path TEXT NOT NULL, ghost TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS land_tallies (land INTEGER PRIMARY KEY, fallen INTEGER NOT NULL, held INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS land_reports (land INTEGER, reporter INTEGER, PRIMARY KEY (land, reporter));
CREATE TABLE IF NOT EXISTS replays (
    id INTEGER PRIMARY KEY AUTOINCREMENT, created INTEGER NOT NULL, data TEXT NOT NULL,
    attacker_cups INTEGER NOT NULL DEFAULT 0, defender_cups INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS replays_by_age ON replays (created);
CREATE TABLE IF NOT EXISTS notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL, land INTEGER NOT NULL, type TEXT NOT NULL,
    title TEXT NOT NULL, content TEXT NOT NULL, meta TEXT NOT NULL, created INTEGER NOT NULL,
    replay INTEGER NOT NULL, seen INTEGER NOT NULL, announced INTEGER NOT NULL DEFAULT 0, friendly INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS notices_by_owner ON notices (owner, type);
CREATE TABLE IF NOT EXISTS seasons (ends INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS season_rolls (ends INTEGER PRIMARY KEY, next_account INTEGER NOT NULL);
COMMIT;
)";

constexpr std::chrono::seconds kCheckpointInterval{1};
/// Pages of log past which the checkpoint starts the log again from its beginning, which it can do only while it
/// holds the writer, once all of the log has been copied: a checkpoint that leaves the writer alone never catches up
/// with steady writing, and the log would grow for ever. The hold lasts about as long as two flushes whatever the
/// log's size (see below), so a larger log means fewer holds, at the price of its room on the disk (a second or so of
/// writing beyond this, cut back to the size limit above at each start) and of reading it all after a crash.
constexpr int kLogPagesToRestart = 32768;
/// The passes that leave the writer alone, before it is held, go on while each finds more than this many new pages
/// in the log: what the writer wrote during the last of them is all that the hold has to copy.
constexpr int kPagesLeftForTheHold = 256;
constexpr int kMostPassesBeforeTheHold = 4;
/// How long a write, or the checkpoint, waits for the other.
constexpr int kBusyMillis = 10000;
/// How often a waiting write, or the checkpoint, looks again. The library's own waits grow to tens of milliseconds,
/// far longer than a hold lasts: every request queued behind the write would wait them out as well, and a checkpoint
/// that waits so for the writer's short read locks at the end of its hold makes the hold itself as long.
constexpr int kBusyStepMicros = 200;

int WaitForTheLock(void*, int tries) {
    if (tries >= kBusyMillis * 1000 / kBusyStepMicros) return 0;
    usleep(kBusyStepMicros);
    return 1;
}

/// Copies the log into the database file from a connection of its own, never holding up the one that writes.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& file) : databaseFile(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (databaseFile < 0 || sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_busy_handler(handle, WaitForTheLock, nullptr) != SQLITE_OK ||
            // Until it has read the file, a connection does not know that the file has a log to checkpoint.
            sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(handle);
            sqlite3_close(handle);
            if (databaseFile >= 0) close(databaseFile);
            throw std::runtime_error("database: " + error);
        }
        thread = std::thread([this] { Run(); });
    }
    Checkpointer(const Checkpointer&) = delete;

    ~Checkpointer() {
        {
            const std::lock_guard guard(lock);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
        sqlite3_close(handle);
        close(databaseFile);
    }

private:
    void Run() {
        std::unique_lock guard(lock);
        while (!wake.wait_for(guard, kCheckpointInterval, [this] { return stopping; })) {
            // Passive: it takes what has been committed and leaves the writer alone. Busy is no failure.
            int logPages = Pass(SQLITE_CHECKPOINT_PASSIVE);
            if (logPages <= kLogPagesToRestart) continue;
            // A pass that did not catch up with the writer leaves the pages that it copied unflushed. The hold flushes
            // the file before the log may start again: left to it, that would be all that the passes copied since the
            // last start, which takes a good part of a second on a busy disk. Flushed here, while the writer goes on,
            // they leave the hold only the pages of its own copy.
            fdatasync(databaseFile);
            // The next passes copy only what was written meanwhile, so that the hold has few pages to copy.
            for (int pass = 0; pass < kMostPassesBeforeTheHold; ++pass) {
                const int before = logPages;
                logPages = Pass(SQLITE_CHECKPOINT_PASSIVE);
                if (logPages < 0 || logPages - before <= kPagesLeftForTheHold) break;
            }
            fdatasync(databaseFile);
            Pass(SQLITE_CHECKPOINT_RESTART);
        }
    }

    /// The log's pages when the pass began, or -1 when it could not run.
    int Pass(int mode) {
        int logPages = -1;
        if (sqlite3_wal_checkpoint_v2(handle, nullptr, mode, &logPages, nullptr) != SQLITE_OK) return -1;
        return logPages;
    }

    /// The database file, opened again to be flushed.
    const int databaseFile;
    sqlite3* handle = nullptr;
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

class SqliteEngine final : public Database::Engine {
public:
    SqliteEngine(const std::string& file, bool flushEachCommit) {
        sqlite3* handle = nullptr;
        const int opened = sqlite3_open(file.c_str(), &handle);
        connection.reset(handle);
        if (opened != SQLITE_OK) Fail();
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // A second server on the same file would work from stale copies of the accounts. The lock ends with the
        // process, however that ends.
        owner.descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (owner.descriptor < 0 || flock(owner.descriptor, LOCK_EX | LOCK_NB) != 0) {
            throw std::runtime_error("database: another server is using " + file);
        }
        if (sqlite3_busy_handler(handle, WaitForTheLock, nullptr) != SQLITE_OK) Fail();
        if (sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
        const char* flushing = flushEachCommit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
        if (sqlite3_exec(handle, flushing, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
        checkpointer.emplace(file);
    }

    ~SqliteEngine() override {
        checkpointer.reset();
        prepared.clear();
    }

    std::vector<Database::Row> Run(const char* sql, Database::Arguments arguments) override {
        if (std::exchange(pendingBegin, false)) Step("BEGIN IMMEDIATE", {});
        return Step(sql, arguments);
    }

    std::vector<Database::Row> Step(const char* sql, Database::Arguments arguments) {
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> inUse(Prepare(sql), sqlite3_reset);
        sqlite3_stmt* statement = inUse.get();
        int index = 0;
        for (const Database::Value& argument : arguments) {
            const auto* text = std::get_if<std::string>(&argument);
            const int bound = text ? sqlite3_bind_text64(statement, ++index, text->data(), text->size(),
                                                         SQLITE_TRANSIENT, SQLITE_UTF8)
                                   : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(argument));
            if (bound != SQLITE_OK) Fail();
        }
        std::vector<Database::Row> rows;
        int status;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& columns = rows.emplace_back().columns;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                    columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, i)));
                } else {
                    columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, i)});
                }
            }
        }
        if (status != SQLITE_DONE) Fail();
        return rows;
    }

    std::int64_t Insert(const char* sql, Database::Arguments arguments) override {
        Run(sql, arguments);
        return sqlite3_last_insert_rowid(connection.get());
    }

    // The transaction begins with its first statement: a request that asks nothing of the file (most hits of a run)
    // takes and lets go of none of its locks. Immediate: the one writer takes the write lock at once, waiting out a
    // checkpoint that holds it. A deferred transaction that read first could not wait for it and would fail.
    void Begin() override { pendingBegin = true; }
    void Commit() override {
        if (std::exchange(pendingBegin, false)) return;
        Step("COMMIT", {});
    }
    void Rollback() override {
        pendingBegin = false;
        sqlite3* handle = connection.get();
        if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool IsPostgres() const override { return false; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    void EmptyLog() override {
        if (sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
            SQLITE_OK) {
            Fail();
        }
    }

    [[noreturn]] void Fail() const {
        const std::string message = std::string("database: ") + sqlite3_errmsg(connection.get());
        if (sqlite3_errcode(connection.get()) == SQLITE_FULL) throw StorageFull(message);
        throw std::runtime_error(message);
    }

    sqlite3_stmt* Prepare(const char* sql) {
        if (const auto known = prepared.find(sql); known != prepared.end()) return known->second.get();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
        prepared[sql].reset(statement);
        return statement;
    }

    struct FileLock {
        int descriptor = -1;
        ~FileLock() {
            if (descriptor >= 0) close(descriptor);
        }
    };

    /// Declared first, so that it is let go last.
    FileLock owner;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> prepared;
    std::optional<Checkpointer> checkpointer;
    /// A transaction has been asked for and begins with the next statement.
    bool pendingBegin = false;
};

}  // namespace

std::unique_ptr<Database::Engine> OpenSqlite(const std::string& file, bool flushEachCommit) {
    return std::make_unique<SqliteEngine>(file, flushEachCommit);
}

bool Database::IsPostgresUrl(const std::string& location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Database::Database(const std::string& location, bool flushEachCommit)
    : engine(IsPostgresUrl(location) ? OpenPostgres(location, flushEachCommit)
                                     : OpenSqlite(location, flushEachCommit)) {}

Database::~Database() = default;

Database::Transaction::Transaction(Database& target) : database(target) { database.engine->Begin(); }

Database::Transaction::~Transaction() { database.engine->Rollback(); }

void Database::Transaction::Commit() { database.engine->Commit(); }

void Database::Lock(const char* name) {
    if (IsShared()) Run("SELECT pg_advisory_xact_lock(hashtext(current_schema() || ' ' || ?))", {name});
}

bool Database::TryLock(const char* name) {
    return !IsShared() ||
           First("SELECT pg_try_advisory_xact_lock(hashtext(current_schema() || ' ' || ?))::int", {name})->Int(0) != 0;
}

void Database::RefuseWriteWhenFull(const char* sql) const {
    if (!full) return;
    std::string_view statement{sql};
    statement.remove_prefix(std::min(statement.find_first_not_of(" \n\t"), statement.size()));
    if (!statement.starts_with("SELECT") && !statement.starts_with("select"))
        throw StorageFull("database or disk is full");
}

std::optional<Database::Row> Database::First(const char* sql, Arguments arguments) {
    auto rows = Run(sql, arguments);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace zorvers::server
