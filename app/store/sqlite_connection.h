#pragma once
// A thin owner of an SQLite connection and its prepared statements, over SQLite's C API:
// resources are released by destructors and every failure comes back as a typed error with
// SQLite's code and message. Used from one thread at a time.

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

#include "velmor/expected.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmor {

struct SqliteError {
    int code = 0;  // SQLite's primary result code (SQLITE_CORRUPT, SQLITE_NOTADB, ...)
    QString message;

    // The database file is not one, or is damaged.
    bool isDamage() const;
};

// The outcome of an operation that returns nothing.
struct Done {};
template <class T>
using SqlResult = Expected<T, SqliteError>;

class SqliteStatement {
public:
    SqliteStatement(sqlite3_stmt* statement, sqlite3* connection)
        : statement_(statement), connection_(connection) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    ~SqliteStatement();

    // Parameters count from 1, as in SQL's "?1".
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, std::string_view text);

    // Runs the statement one step: true while it has a row to read.
    SqlResult<bool> step();
    // Runs it to the end (a statement without rows).
    SqlResult<Done> run();
    // Ready to run again with new parameters.
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* statement_;
    sqlite3* connection_;
};

class SqliteConnection {
public:
    // Opens (creating when missing) the database file at `path`.
    static SqlResult<SqliteConnection> open(const QString& path);

    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    ~SqliteConnection();

    // Runs one or more statements without parameters or rows.
    SqlResult<Done> execute(std::string_view sql);
    SqlResult<SqliteStatement> prepare(std::string_view sql);
    // The single integer or text a query such as "PRAGMA user_version" returns.
    SqlResult<std::int64_t> queryInteger(std::string_view sql);
    SqlResult<std::string> queryText(std::string_view sql);

    std::int64_t lastInsertId() const;

private:
    explicit SqliteConnection(sqlite3* connection) : connection_(connection) {}
    SqliteError lastError(int code) const;
    // The first column of the first row `sql` gives, read with `read`; T{} when it gives none.
    template <class T>
    SqlResult<T> querySingle(std::string_view sql, T (SqliteStatement::*read)(int) const);

    sqlite3* connection_ = nullptr;
};

// Runs `work` in one transaction: committed when it succeeds, rolled back when it fails.
template <class Work>
SqlResult<Done> inTransaction(SqliteConnection& connection, Work&& work) {
    if (auto begun = connection.execute("BEGIN IMMEDIATE"); !begun) {
        return begun;
    }
    SqlResult<Done> outcome = work();
    if (!outcome) {
        (void)connection.execute("ROLLBACK");
        return outcome;
    }
    if (auto committed = connection.execute("COMMIT"); !committed) {
        (void)connection.execute("ROLLBACK");
        return committed;
    }
    return Done{};
}

}  // namespace velmor
