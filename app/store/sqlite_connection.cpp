#include "store/sqlite_connection.h"

#include <sqlite3.h>

#include <utility>

namespace velmor {

namespace {

SqliteError errorOf(sqlite3* connection, int code) {
    const char* message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    return {code & 0xFF, QString::fromUtf8(message)};
}

}  // namespace

bool SqliteError::isDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), connection_(other.connection_) {}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

SqlResult<bool> SqliteStatement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    return unexpected(errorOf(connection_, code));
}

SqlResult<Done> SqliteStatement::run() {
    for (;;) {
        auto row = step();
        if (!row) {
            return unexpected(row.error());
        }
        if (!*row) {
            return Done{};
        }
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes != nullptr
               ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : std::string();
}

SqlResult<SqliteConnection> SqliteConnection::open(const QString& path) {
    sqlite3* handle = nullptr;
    const QByteArray name = path.toUtf8();
    const int code = sqlite3_open_v2(name.constData(), &handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        SqliteError error = errorOf(handle, code);
        sqlite3_close(handle);
        return unexpected(std::move(error));
    }
    sqlite3_extended_result_codes(handle, 0);
    // A writer and a reader of another process wait for each other briefly instead of failing.
    sqlite3_busy_timeout(handle, 5000);
    return SqliteConnection(handle);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        sqlite3_close(connection_);
        connection_ = std::exchange(other.connection_, nullptr);
    }
    return *this;
}

SqliteConnection::~SqliteConnection() {
    // Statements are finalized by their owners first; close_v2 waits for any left.
    sqlite3_close_v2(connection_);
}

SqliteError SqliteConnection::lastError(int code) const {
    return errorOf(connection_, code);
}

SqlResult<Done> SqliteConnection::execute(std::string_view sql) {
    const std::string text(sql);
    char* message = nullptr;
    const int code = sqlite3_exec(connection_, text.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        SqliteError error{code & 0xFF,
                          QString::fromUtf8(message != nullptr ? message : sqlite3_errstr(code))};
        sqlite3_free(message);
        return unexpected(std::move(error));
    }
    return Done{};
}

SqlResult<SqliteStatement> SqliteConnection::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()),
                                        &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return unexpected(lastError(code));
    }
    return SqliteStatement(statement, connection_);
}

template <class T>
SqlResult<T> SqliteConnection::querySingle(std::string_view sql,
                                           T (SqliteStatement::*read)(int) const) {
    auto statement = prepare(sql);
    if (!statement) {
        return unexpected(statement.error());
    }
    auto row = statement->step();
    if (!row) {
        return unexpected(row.error());
    }
    return *row ? ((*statement).*read)(0) : T{};
}

SqlResult<std::int64_t> SqliteConnection::queryInteger(std::string_view sql) {
    return querySingle(sql, &SqliteStatement::integer);
}

SqlResult<std::string> SqliteConnection::queryText(std::string_view sql) {
    return querySingle(sql, &SqliteStatement::text);
}

std::int64_t SqliteConnection::lastInsertId() const {
    return sqlite3_last_insert_rowid(connection_);
}

}  // namespace velmor
