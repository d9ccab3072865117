#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zorvers::server {

/// The disk has no room for what a request changed; the request is undone.
class StorageFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another server's transaction stood in the way of this one, which is undone and may be tried again.
class Conflict : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server's store and its schema: an SQLite file, or a PostgreSQL database named by a `postgresql://` URL.
/// Statements are literals, written so that both engines read them alike, and values are always bound. Every
/// failure throws std::runtime_error, and StorageFull when the disk is full.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Arguments = std::initializer_list<Value>;

    struct Row {
        std::vector<Value> columns;

        std::int64_t Long(int column) const { return std::get<std::int64_t>(columns.at(column)); }
        int Int(int column) const { return static_cast<int>(Long(column)); }
        const std::string& Text(int column) const { return std::get<std::string>(columns.at(column)); }
    };

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& target);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database;
    };

    /// What each engine has to implement.
    class Engine {
    public:
        virtual ~Engine() = default;
        virtual std::vector<Row> Run(const char* sql, Arguments arguments) = 0;
        /// Runs an INSERT into a table with an `id` column and returns the new row's id.
        virtual std::int64_t Insert(const char* sql, Arguments arguments) = 0;
        virtual void Begin() = 0;
        virtual void Commit() = 0;
        /// Does nothing outside a transaction.
        virtual void Rollback() = 0;
        virtual bool IsPostgres() const = 0;
        /// The times that the server has waited for the database's answer; none for a file of its own.
        virtual std::uint64_t RoundTrips() const { return 0; }
        /// Copies the log into the database and cuts it to nothing, outside any transaction; nothing for an engine
        /// without such a log.
        virtual void EmptyLog() {}
    };

    /// A path is an SQLite file, created if absent, which no other server may be using; a URL that starts with
    /// "postgresql://" or "postgres://" is a PostgreSQL database, which must exist and which several servers may
    /// share. Without `flushEachCommit`, a commit is safe from a crash of the process but not from one of the machine.
    explicit Database(const std::string& location, bool flushEachCommit = false);
    ~Database();

    static bool IsPostgresUrl(const std::string& location);

    std::vector<Row> Run(const char* sql, Arguments arguments = {}) {
        RefuseWriteWhenFull(sql);
        return engine->Run(sql, arguments);
    }
    std::optional<Row> First(const char* sql, Arguments arguments = {});
    int Insert(const char* sql, Arguments arguments) {
        RefuseWriteWhenFull(sql);
        return static_cast<int>(engine->Insert(sql, arguments));
    }
    /// While set, every statement that writes throws StorageFull, as on a full disk; reads still answer. The playtest
    /// harness fills the disk this way without filling one.
    void SetFull(bool full) { this->full = full; }
    /// Whether other servers may be writing to the same database.
    bool IsShared() const { return engine->IsPostgres(); }
    std::uint64_t RoundTrips() const { return engine->RoundTrips(); }
    void EmptyLog() { engine->EmptyLog(); }
    /// Within a transaction, waits until no other server's transaction holds the lock of this name, and holds it
    /// until the end of this one. With SQLite, whose transactions never overlap, it does nothing.
    void Lock(const char* name);
    /// The same without waiting; returns whether the lock was free.
    bool TryLock(const char* name);
    /// For the few statements that the two engines spell differently.
    const char* Either(const char* sqlite, const char* postgres) const {
        return engine->IsPostgres() ? postgres : sqlite;
    }

private:
    void RefuseWriteWhenFull(const char* sql) const;

    std::unique_ptr<Engine> engine;
    bool full = false;
};

/// A connection of its own to a PostgreSQL database that hears what other servers announce on one channel. It runs
/// `setup` once it listens, and holds whatever session locks that takes for as long as it lives.
class Listener {
public:
    virtual ~Listener() = default;
    /// Readable when something has arrived.
    virtual int Descriptor() const = 0;
    /// Appends the payloads that have arrived. Returns false once the connection is lost.
    virtual bool Take(std::vector<std::string>& payloads) = 0;
};

std::unique_ptr<Listener> ListenPostgres(const std::string& url, const std::string& channel, const std::string& setup);

std::unique_ptr<Database::Engine> OpenSqlite(const std::string& file, bool flushEachCommit);
std::unique_ptr<Database::Engine> OpenPostgres(const std::string& url, bool flushEachCommit);

}  // namespace zorvers::server
