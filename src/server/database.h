#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zorvers::server {

/// The disk has no room for what a request changed; the request is undone.
class StorageFull : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file with the server's schema. Statements are literals and values are always bound. Every failure
/// throws std::runtime_error, and StorageFull when the disk is full.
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

    explicit Database(const std::filesystem::path& file);

    std::vector<Row> Run(const char* sql, Arguments arguments = {});
    std::optional<Row> First(const char* sql, Arguments arguments = {});
    /// Runs an INSERT and returns the new row's id.
    int Insert(const char* sql, Arguments arguments);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    [[noreturn]] void Fail() const;
    sqlite3_stmt* Prepare(const char* sql);

    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> prepared;
};

}  // namespace zorvers::server
