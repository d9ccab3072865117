#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zorvers::server {
namespace {

// The exclusive lock keeps a second server off the same folder; it ends with the process, however that ends.
// A commit is in the log file before the reply leaves, so a killed process loses nothing it acknowledged; the log
// is flushed to the disk at checkpoints only, since a flush at every request would be most of the server's time.
// An account is one JSON document, with copies of the few fields that are searched or sorted by.
constexpr const char* kSchema = R"(
PRAGMA locking_mode = EXCLUSIVE;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
BEGIN EXCLUSIVE;
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, land_code INTEGER NOT NULL UNIQUE, email TEXT UNIQUE,
    name TEXT NOT NULL COLLATE NOCASE, cups INTEGER NOT NULL, trained INTEGER NOT NULL, state TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS accounts_by_cups ON accounts (trained, cups);
CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (name);
CREATE TABLE IF NOT EXISTS passwords (hash TEXT PRIMARY KEY, username TEXT NOT NULL, account INTEGER NOT NULL);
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

}  // namespace

void Database::Closer::operator()(sqlite3* handle) const { sqlite3_close(handle); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Transaction::Transaction(Database& target) : database(target) { database.Run("BEGIN"); }

Database::Transaction::~Transaction() {
    sqlite3* handle = database.connection.get();
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { database.Run("COMMIT"); }

Database::Database(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.c_str(), &handle);
    connection.reset(handle);
    if (opened != SQLITE_OK) Fail();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void Database::Fail() const {
    const std::string message = std::string("database: ") + sqlite3_errmsg(connection.get());
    if (sqlite3_errcode(connection.get()) == SQLITE_FULL) throw StorageFull(message);
    throw std::runtime_error(message);
}

sqlite3_stmt* Database::Prepare(const char* sql) {
    if (const auto known = prepared.find(sql); known != prepared.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    prepared[sql].reset(statement);
    return statement;
}

std::vector<Database::Row> Database::Run(const char* sql, Arguments arguments) {
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> inUse(Prepare(sql), sqlite3_reset);
    sqlite3_stmt* statement = inUse.get();
    int index = 0;
    for (const Value& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument);
        const int bound =
            text ? sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8)
                 : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(argument));
        if (bound != SQLITE_OK) Fail();
    }
    std::vector<Row> rows;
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

std::optional<Database::Row> Database::First(const char* sql, Arguments arguments) {
    auto rows = Run(sql, arguments);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

int Database::Insert(const char* sql, Arguments arguments) {
    Run(sql, arguments);
    return static_cast<int>(sqlite3_last_insert_rowid(connection.get()));
}

}  // namespace zorvers::server
