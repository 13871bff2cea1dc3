// A writer killed at random moments never leaves a study database that fails SQLite's integrity
// check, and never loses an attempt it had committed: after each kill the file holds attempts
// 0 to k - 1 with all their items and answers, k at least one past the last one the writer
// reported, and k never goes down.
#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <random>
#include <thread>

#include "store/sqlite_connection.h"
#include "temp_dir.h"

namespace velmor {
namespace {

constexpr int kKills = 300;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLongestRunMicroseconds = 80'000;
#else
constexpr int kLongestRunMicroseconds = 20'000;
#endif

// The last attempt the writer reported as committed, or -1.
long long lastCommitted(QProcess& writer) {
    long long last = -1;
    for (const QByteArray& line : writer.readAllStandardOutput().split('\n')) {
        if (line.startsWith("committed ")) {
            last = std::max(last, line.mid(10).toLongLong());
        }
    }
    return last;
}

// Checks the file and returns how many attempts it holds.
long long checkFile(const QString& file, long long committed) {
    auto connection = SqliteConnection::open(file);
    EXPECT_TRUE(connection);
    if (!connection) {
        return -1;
    }
    EXPECT_EQ(*connection->queryText("PRAGMA integrity_check"), "ok");
    const long long attempts = *connection->queryInteger("SELECT count(*) FROM attempts");
    EXPECT_GT(attempts, committed) << "a committed attempt was lost";
    // Attempts are whole: numbered 0 to k - 1, each with its three items and three answers.
    EXPECT_EQ(*connection->queryInteger("SELECT coalesce(max(time), -1) FROM attempts"),
              attempts - 1);
    EXPECT_EQ(*connection->queryInteger("SELECT count(DISTINCT time) FROM attempts"), attempts);
    EXPECT_EQ(*connection->queryInteger("SELECT count(*) FROM attempt_items"), 3 * attempts);
    // The answers are committed before their attempt (a killed writer may leave those of the
    // attempt it was writing, and writes them again on its next run).
    EXPECT_EQ(*connection->queryInteger(
                  "SELECT count(*) FROM attempts LEFT JOIN (SELECT time, count(*) AS n FROM "
                  "answers GROUP BY time) AS recorded USING (time) WHERE coalesce(n, 0) < 3"),
              0);
    return attempts;
}

TEST(StudyCrashSafety, AWriterKilledAtRandomMomentsNeverDamagesTheDatabaseOrLosesAnAttempt) {
    testing::TempDir folder("velmor-study-crash");
    const QString file = QString::fromStdString((folder.path() / "study.sqlite").string());
    std::mt19937 random(7717);
    std::uniform_int_distribution<int> runMicroseconds(0, kLongestRunMicroseconds);
    long long previous = 0;
    int advanced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        QProcess writer;
        writer.setProgram(QStringLiteral(VELMOR_STUDY_CRASH_WRITER));
        writer.setArguments({file});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        ASSERT_TRUE(writer.waitForStarted(10'000));
        while (!writer.canReadLine()) {
            ASSERT_TRUE(writer.waitForReadyRead(10'000));
        }
        ASSERT_EQ(writer.readLine().trimmed(), "ready");
        std::this_thread::sleep_for(std::chrono::microseconds(runMicroseconds(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10'000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        const long long attempts = checkFile(file, lastCommitted(writer));
        ASSERT_FALSE(::testing::Test::HasFailure());
        ASSERT_GE(attempts, previous);
        advanced += attempts > previous;
        previous = attempts;
    }
    // Many kills must have fallen while attempts were being written.
    EXPECT_GE(advanced, kKills / 10);
    RecordProperty("attempts", std::to_string(previous));
    RecordProperty("killsWithProgress", advanced);
}

}  // namespace
}  // namespace velmor
