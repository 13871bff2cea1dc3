// The study memory as the screens use it: opened on its worker, answers and marks shown at once
// and written in order, what was kept read back by the next run, and a memory that cannot open
// keeping nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "store/sqlite_connection.h"
#include "store/study_memory.h"
#include "temp_dir.h"

namespace velmor {
namespace {

class StudyMemoryTest : public ::testing::Test {
protected:
    QString path() const {
        return QString::fromStdString((folder.path() / "study.sqlite").string());
    }
    static bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(2);
        }
        return done();
    }
    static void openAndWait(StudyMemory& memory, const QString& file) {
        memory.open(file);
        ASSERT_TRUE(waitFor([&] { return memory.state() != StudyMemory::State::Opening; }));
    }
    static AnswerRecord answer(QuestionId question, bool correct) {
        return {1, "deckmanc1", question, correct ? "A" : "C", correct, AnswerMode::Practice};
    }

    testing::TempDir folder{"velmor-study-memory"};
};

TEST_F(StudyMemoryTest, ChangesShowAtOnceAndTheNextRunReadsThem) {
    {
        StudyMemory memory;
        QSignalSpy state(&memory, &StudyMemory::stateChanged);
        memory.open(path());
        EXPECT_EQ(memory.state(), StudyMemory::State::Opening);
        // Made while the file is opening: shown at once, kept once it is open.
        memory.setMarked("deckmanc1", 5, true);
        memory.recordAnswer(answer(5, false));
        EXPECT_TRUE(memory.isMarked("deckmanc1", 5));
        ASSERT_TRUE(waitFor([&] { return memory.state() == StudyMemory::State::Ready; }));
        EXPECT_EQ(state.count(), 1);
        EXPECT_TRUE(memory.isMarked("deckmanc1", 5));
        EXPECT_EQ(memory.tallies("deckmanc1").at(5), (QuestionTally{5, 0, 1, 0}));

        QSignalSpy tallies(&memory, &StudyMemory::talliesChanged);
        memory.recordAnswer(answer(5, true));
        EXPECT_EQ(tallies.count(), 1);
        EXPECT_EQ(memory.tallies("deckmanc1").at(5), (QuestionTally{5, 1, 1, 1}));
        memory.setMarked("deckmanc1", 6, true);
        memory.setMarked("deckmanc1", 5, false);
        memory.saveAttempt({0, 42, "deckmanc1", 1, 1, 1, "100.00", true}, {{5, "A", true, 1}});
    }  // the destructor writes everything queued

    StudyMemory memory;
    openAndWait(memory, path());
    ASSERT_EQ(memory.state(), StudyMemory::State::Ready);
    EXPECT_EQ(memory.marked("deckmanc1"), (QuestionIdSet{6}));
    EXPECT_EQ(memory.tallies("deckmanc1").at(5), (QuestionTally{5, 1, 1, 1}));
    EXPECT_TRUE(memory.tallies("gmdssc1").empty());

    std::optional<StudyResult<std::vector<AttemptRecord>>> read;
    QObject receiver;
    memory.readAttempts("deckmanc1", &receiver,
                        [&](StudyResult<std::vector<AttemptRecord>> attempts) { read = attempts; });
    ASSERT_TRUE(waitFor([&] { return read.has_value(); }));
    ASSERT_TRUE(*read);
    ASSERT_EQ((*read)->size(), 1u);
    EXPECT_EQ((*read)->front().scoreText, "100.00");
}

TEST_F(StudyMemoryTest, AReadSeesEveryChangeQueuedBeforeItAndSkipsAReceiverThatIsGone) {
    StudyMemory memory;
    openAndWait(memory, path());
    for (int i = 0; i < 20; ++i) {
        memory.saveAttempt({0, i, "engoptc4", 1, i % 2, 1, i % 2 ? "100.00" : "0.00", i % 2 == 1},
                           {});
    }
    std::size_t seen = 0;
    QObject receiver;
    memory.readAttempts(
        "engoptc4", &receiver,
        [&](StudyResult<std::vector<AttemptRecord>> attempts) { seen = attempts->size(); });
    bool late = false;
    {
        QObject gone;
        memory.readAttempts("engoptc4", &gone, [&](auto) { late = true; });
    }
    ASSERT_TRUE(waitFor([&] { return seen > 0; }));
    EXPECT_EQ(seen, 20u);
    memory.flush();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

TEST_F(StudyMemoryTest, AMemoryThatCannotOpenKeepsNothingAndSaysWhy) {
    {
        auto connection = SqliteConnection::open(path());
        ASSERT_TRUE(connection);
        ASSERT_TRUE(connection->execute("PRAGMA user_version = 5"));
    }
    StudyMemory memory;
    openAndWait(memory, path());
    EXPECT_EQ(memory.state(), StudyMemory::State::Unavailable);
    EXPECT_FALSE(memory.accepting());
    EXPECT_TRUE(memory.problem().contains("newer version"));

    memory.setMarked("deckmanc1", 1, true);
    memory.recordAnswer(answer(1, false));
    EXPECT_FALSE(memory.isMarked("deckmanc1", 1));
    EXPECT_TRUE(memory.tallies("deckmanc1").empty());

    std::optional<bool> failed;
    QObject receiver;
    memory.readAttempts(
        "deckmanc1", &receiver,
        [&](StudyResult<std::vector<AttemptRecord>> attempts) { failed = !attempts.has_value(); });
    ASSERT_TRUE(waitFor([&] { return failed.has_value(); }));
    EXPECT_TRUE(*failed);
}

TEST_F(StudyMemoryTest, ADamagedDatabaseIsKeptAsideAndTheMemoryStartsEmpty) {
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, '\x7F'));
    }
    StudyMemory memory;
    openAndWait(memory, path());
    EXPECT_EQ(memory.state(), StudyMemory::State::Ready);
    EXPECT_TRUE(memory.keptAside().startsWith(path() + ".damaged-"));
    EXPECT_TRUE(memory.marked("deckmanc1").empty());
}

}  // namespace
}  // namespace velmor
