// SQLite as the Windows build compiles it into the application (SQLite::SQLite3): a database in
// WAL mode, in a folder whose name is not ASCII (as a user's profile folder may be), written in a
// transaction, closed, reopened and read back; and the options the library was compiled with.
#include <gtest/gtest.h>

#include <windows.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmor {
namespace {

namespace fs = std::filesystem;

// SQLite takes file names in UTF-8.
std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), result.data(),
                        size, nullptr, nullptr);
    return result;
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

Database open(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    Database result(db);
    EXPECT_EQ(code, SQLITE_OK) << (db != nullptr ? sqlite3_errmsg(db) : "no memory");
    return code == SQLITE_OK ? std::move(result) : Database();
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db);
    return Statement(statement);
}

void execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
}

// The first column of every row `sql` gives, as text.
std::vector<std::string> firstColumn(sqlite3* db, const char* sql) {
    std::vector<std::string> values;
    Statement statement = prepare(db, sql);
    if (!statement) {
        return values;
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement.get(), 0);
        values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    EXPECT_EQ(code, SQLITE_DONE) << sql << ": " << sqlite3_errmsg(db);
    return values;
}

struct Row {
    int competence;
    std::string title;
    double score;
    bool operator==(const Row&) const = default;
};

// A folder of its own under the user's temporary folder, with a name that is not ASCII.
class SqliteDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  (L"velmor-sqlite-" + std::to_wstring(GetCurrentProcessId()) + L"-Mar\u00eda");
        fs::remove_all(folder_);
        ASSERT_TRUE(fs::create_directories(folder_));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

TEST_F(SqliteDatabase, RowsOfATransactionInWalModeAreThereAfterCloseAndReopen) {
    const fs::path file = folder_ / L"study.db";
    const fs::path log = folder_ / L"study.db-wal";
    const std::vector<Row> rows = {
        {1, "Plan and conduct a passage", 86.5},
        {2, "Se\u00f1ales: C\u00f3digo Internacional \u2014 \u00abSOS\u00bb", 70.0},
        {59, "GMDSS", 0.0},
    };

    {
        Database db = open(utf8(file.wstring()), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        ASSERT_TRUE(db);
        EXPECT_EQ(firstColumn(db.get(), "PRAGMA journal_mode=WAL"),
                  std::vector<std::string>{"wal"});
        execute(db.get(),
                "CREATE TABLE result(competence INTEGER PRIMARY KEY, title TEXT NOT NULL, "
                "score REAL NOT NULL)");
        execute(db.get(), "BEGIN");
        Statement insert = prepare(db.get(), "INSERT INTO result VALUES(?1, ?2, ?3)");
        ASSERT_TRUE(insert);
        for (const Row& row : rows) {
            sqlite3_bind_int(insert.get(), 1, row.competence);
            sqlite3_bind_text(insert.get(), 2, row.title.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert.get(), 3, row.score);
            EXPECT_EQ(sqlite3_step(insert.get()), SQLITE_DONE) << sqlite3_errmsg(db.get());
            sqlite3_reset(insert.get());
        }
        insert.reset();
        execute(db.get(), "COMMIT");
        // Committed, the rows are in the log beside the database until a checkpoint.
        EXPECT_TRUE(fs::exists(log));
        ASSERT_EQ(sqlite3_close(db.release()), SQLITE_OK);
    }
    // The UTF-8 name reached Windows as the same name; the last close checkpointed the log into
    // the database and removed it.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(log));

    Database db = open(utf8(file.wstring()), SQLITE_OPEN_READWRITE);
    ASSERT_TRUE(db);
    // WAL mode is kept in the file itself.
    EXPECT_EQ(firstColumn(db.get(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(firstColumn(db.get(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // Read as a WAL database, it is synced as the build sets for WAL: NORMAL (1), not FULL.
    EXPECT_EQ(firstColumn(db.get(), "PRAGMA synchronous"), std::vector<std::string>{"1"});
    std::vector<Row> read;
    Statement select =
        prepare(db.get(), "SELECT competence, title, score FROM result ORDER BY competence");
    ASSERT_TRUE(select);
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        read.push_back({sqlite3_column_int(select.get(), 0),
                        reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                        sqlite3_column_double(select.get(), 2)});
    }
    EXPECT_EQ(read, rows);
}

// The options the Windows library is compiled with (cmake/WindowsProgram.cmake). Two differ from
// Debian's Linux library: no loadable extensions, and double-quoted text is never a string.
TEST(SqliteBuild, IsSerializedAndHasTheDesktopDatabaseOptions) {
    EXPECT_STREQ(sqlite3_libversion(), SQLITE_VERSION) << "sqlite3.h is not the library's header";
    EXPECT_EQ(sqlite3_threadsafe(), 1) << "not serialized: connections are not safe across threads";
    for (const char* option :
         {"THREADSAFE=1", "DEFAULT_WAL_SYNCHRONOUS=1", "OMIT_LOAD_EXTENSION", "DQS=0"}) {
        EXPECT_EQ(sqlite3_compileoption_used(option), 1) << option;
    }

    // With DQS=0, double quotes make an identifier and never fall back to a string.
    Database db = open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    ASSERT_TRUE(db);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.get(), "SELECT \"not a column\"", -1, &statement, nullptr),
              SQLITE_ERROR);
    sqlite3_finalize(statement);
}

}  // namespace
}  // namespace velmor
