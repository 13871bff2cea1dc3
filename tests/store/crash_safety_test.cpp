// A writer process killed at random moments never leaves a damaged preferences file: after each
// kill the file is absent (nothing saved yet) or a complete JSON object holding a consistent
// snapshot of the saves, and a store opened on it reads every result it holds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <random>
#include <thread>

#include "crash_scheme.h"
#include "store/preferences_store.h"
#include "store/results_store.h"
#include "store_test_support.h"

namespace velmor {
namespace {

constexpr int kKills = 300;
// A writer built with AddressSanitizer saves several times more slowly; it gets a longer window
// so that as many kills still land while saves are being written.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kLongestRunMicroseconds = 80'000;
#else
constexpr int kLongestRunMicroseconds = 20'000;
#endif

class CrashSafetyTest : public testing::StoreFolder {
protected:
    // Starts the writer and waits until it has loaded the file.
    static bool startWriter(QProcess& writer, const QString& file) {
        writer.setProgram(QStringLiteral(VELMOR_CRASH_WRITER));
        writer.setArguments({file});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        if (!writer.waitForStarted(10'000)) {
            return false;
        }
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(10'000)) {
                return false;
            }
        }
        return writer.readLine().trimmed() == "ready";
    }

    // Checks the file left by a killed writer and returns the number of the last save it holds
    // (-1 when nothing is saved yet).
    long long checkFile(const QString& file) {
        if (!QFile::exists(file)) {
            return -1;
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(readBytes(file), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError)
            << "damaged file: " << error.errorString().toStdString();
        EXPECT_TRUE(document.isObject());
        const QJsonObject object = document.object();

        PreferencesStore store(file);
        const auto outcome = store.load();
        EXPECT_TRUE(outcome.has_value() && *outcome == LoadOutcome::Read);

        long long last = -1;
        MockResult results[kCatalogueSize];
        for (std::size_t index = 0; index < kCatalogueSize; ++index) {
            results[index] = readResult(store, crash::resultKeyOf(index));
            if (const auto n = crash::saveNumberOf(results[index].score)) {
                last = std::max(last, *n);
            }
        }
        EXPECT_GE(last, 0) << "a file was written without any result in it";

        // The file is the memory of the writer after save `last`: each key holds its most
        // recent save up to then, verdict and score from the same save.
        const long long keys = static_cast<long long>(kCatalogueSize);
        for (std::size_t index = 0; index < kCatalogueSize; ++index) {
            const long long i = static_cast<long long>(index);
            SCOPED_TRACE(crash::resultKeyOf(index).toStdString());
            if (last < i) {
                EXPECT_EQ(results[index], MockResult{});
            } else {
                const long long n = last - (last - i) % keys;
                EXPECT_EQ(results[index].score, crash::scoreOf(n));
                EXPECT_EQ(results[index].passed, crash::passedOf(n));
            }
        }
        EXPECT_EQ(object.size(), 2 * std::min(last + 1, keys));
        return last;
    }
};

TEST_F(CrashSafetyTest, AWriterKilledAtRandomMomentsNeverDamagesTheFile) {
    std::mt19937 random(5021);
    std::uniform_int_distribution<int> runMicroseconds(0, kLongestRunMicroseconds);
    long long previous = -1;
    int advanced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        QProcess writer;
        ASSERT_TRUE(startWriter(writer, path()));
        std::this_thread::sleep_for(std::chrono::microseconds(runMicroseconds(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10'000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        const long long last = checkFile(path());
        ASSERT_FALSE(::testing::Test::HasFailure());
        // The file never goes back to an older state.
        ASSERT_GE(last, previous);
        advanced += last > previous;
        previous = last;
    }
    EXPECT_TRUE(filesInFolder().filter(".damaged-").isEmpty());
    // Many kills must have fallen while saves were being written, not only before the first one
    // (a loaded machine slows the writer down, so the bar is low).
    EXPECT_GE(advanced, kKills / 10);
    RecordProperty("saves", std::to_string(previous + 1));
    RecordProperty("killsWithProgress", advanced);
}

}  // namespace
}  // namespace velmor
