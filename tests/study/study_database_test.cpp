// The study database on real files: created in WAL mode at the current schema, answers with
// their tallies, marks and attempts kept across reopening, a damaged file kept aside, and a file
// of a newer schema left untouched.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/study_memory_rules.h"
#include "store/sqlite_connection.h"
#include "store/study_database.h"
#include "temp_dir.h"

namespace velmor {
namespace {

class StudyDatabaseTest : public ::testing::Test {
protected:
    QString path() const {
        return QString::fromStdString((folder.path() / "nested" / "study.sqlite").string());
    }
    StudyDatabase open() {
        auto database = StudyDatabase::open(path());
        EXPECT_TRUE(database) << (database ? "" : database.error().detail.toStdString());
        return std::move(*database);
    }
    QStringList filesInFolder() const {
        return QDir(QFileInfo(path()).path()).entryList(QDir::Files);
    }
    static AnswerRecord answer(QuestionId question, bool correct, AnswerMode mode,
                               const char* competence = "deckmanc1") {
        return {1000 + question, competence, question, correct ? "A" : "B", correct, mode};
    }

    testing::TempDir folder{"velmor-study-db"};
};

TEST_F(StudyDatabaseTest, ANewDatabaseIsMadeInItsFolderInWalModeAtTheCurrentSchema) {
    StudyDatabase database = open();
    EXPECT_TRUE(database.keptAside().isEmpty());
    auto connection = SqliteConnection::open(path());
    ASSERT_TRUE(connection);
    EXPECT_EQ(*connection->queryText("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(*connection->queryInteger("PRAGMA user_version"), StudyDatabase::kSchemaVersion);
    EXPECT_EQ(*database.integrityCheck(), "ok");
}

TEST_F(StudyDatabaseTest, AnswersMarksAndAttemptsAreKeptAcrossReopening) {
    {
        StudyDatabase database = open();
        // Question 7: wrong, right, right; question 8: right; question 7 of another competence.
        ASSERT_TRUE(database.recordAnswers({answer(7, false, AnswerMode::Practice),
                                            answer(7, true, AnswerMode::Mock),
                                            answer(8, true, AnswerMode::Practice)}));
        ASSERT_TRUE(database.recordAnswer(answer(7, true, AnswerMode::Practice)));
        ASSERT_TRUE(database.recordAnswer(answer(7, false, AnswerMode::Mock, "engoptc4")));
        ASSERT_TRUE(database.setMarked("deckmanc1", 7, true, 1));
        ASSERT_TRUE(database.setMarked("deckmanc1", 7, true, 2));  // twice is once
        ASSERT_TRUE(database.setMarked("deckmanc1", 9, true, 3));
        ASSERT_TRUE(database.setMarked("deckmanc1", 9, false, 4));
        ASSERT_TRUE(database.setMarked("gmdssc1", 9, true, 5));
        const AttemptRecord first{0, 10, "deckmanc1", 2, 1, 2, "50.00", false};
        const AttemptRecord second{0, 20, "deckmanc1", 1, 1, 1, "100.00", true};
        ASSERT_TRUE(database.saveAttempt(second, {{7, "A", true, 1}}));
        ASSERT_TRUE(database.saveAttempt(first, {{7, "C", false, 1}, {8, "A", true, 1}}));
        ASSERT_TRUE(database.saveAttempt({0, 5, "engmanc3", 0, 0, 0, "0.00", false}, {}));
    }
    StudyDatabase database = open();
    EXPECT_EQ(*database.answerCount(), 5);

    auto tallies = database.tallies();
    ASSERT_TRUE(tallies);
    std::map<std::pair<std::string, QuestionId>, QuestionTally> byQuestion;
    for (const StudyDatabase::Tally& tally : *tallies) {
        byQuestion[{tally.competence, tally.tally.question}] = tally.tally;
    }
    // The tallies follow the same rule as the memory's.
    QuestionTally expected7;
    for (const bool right : {false, true, true}) {
        tallyAnswer(expected7, right);
    }
    expected7.question = 7;
    EXPECT_EQ((byQuestion[{"deckmanc1", 7}]), expected7);
    EXPECT_EQ((byQuestion[{"deckmanc1", 8}]), (QuestionTally{8, 1, 0, 1}));
    EXPECT_EQ((byQuestion[{"engoptc4", 7}]), (QuestionTally{7, 0, 1, 0}));
    EXPECT_EQ(byQuestion.size(), 3u);

    const std::vector<StudyDatabase::Mark> marks = *database.marks();
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_NE(std::find(marks.begin(), marks.end(), StudyDatabase::Mark{"deckmanc1", 7}),
              marks.end());
    EXPECT_NE(std::find(marks.begin(), marks.end(), StudyDatabase::Mark{"gmdssc1", 9}),
              marks.end());

    // Oldest first, with their items in the order they were asked.
    const std::vector<AttemptRecord> attempts = *database.attempts("deckmanc1");
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].timeMs, 10);
    EXPECT_EQ(attempts[0].scoreText, "50.00");
    EXPECT_FALSE(attempts[0].passed);
    EXPECT_EQ(attempts[1].scoreText, "100.00");
    EXPECT_TRUE(attempts[1].passed);
    EXPECT_EQ(*database.attemptItems(attempts[0].id),
              (std::vector<AttemptItem>{{7, "C", false, 1}, {8, "A", true, 1}}));
    EXPECT_TRUE(database.attempts("deckmanc2")->empty());
}

TEST_F(StudyDatabaseTest, ADamagedOrForeignFileIsKeptAsideAndANewOneStarted) {
    struct Case {
        const char* what;
        QByteArray content;
    };
    const Case cases[] = {
        {"not a database", QByteArray("this is not a database, just text\n").repeated(200)},
        {"a truncated database", QByteArray()},  // filled below from a real one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QFileInfo(path()).path()).removeRecursively();
        QByteArray content = c.content;
        if (content.isEmpty()) {
            {
                StudyDatabase database = open();
                for (int i = 0; i < 200; ++i) {
                    ASSERT_TRUE(database.recordAnswer(answer(i, i % 2 == 0, AnswerMode::Mock)));
                }
            }
            QFile whole(path());
            ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
            content = whole.readAll();
            // The header stays, most pages go: the file now points past its own end.
            content.truncate(content.size() / 3);
            content.replace(200, 400, QByteArray(400, '\x5A'));
            QFile::remove(path() + "-wal");
            QFile::remove(path() + "-shm");
        }
        QDir().mkpath(QFileInfo(path()).path());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        StudyDatabase database = open();
        ASSERT_FALSE(database.keptAside().isEmpty());
        EXPECT_TRUE(database.keptAside().startsWith(path() + ".damaged-"));
        QFile aside(database.keptAside());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), content) << "the damaged file is kept as it was";
        EXPECT_EQ(*database.answerCount(), 0);
        EXPECT_EQ(*database.integrityCheck(), "ok");
        EXPECT_TRUE(database.recordAnswer(answer(1, true, AnswerMode::Practice)));
    }
}

TEST_F(StudyDatabaseTest, ANewerSchemaIsNeitherReadNorWritten) {
    QDir().mkpath(QFileInfo(path()).path());
    {
        auto connection = SqliteConnection::open(path());
        ASSERT_TRUE(connection);
        ASSERT_TRUE(
            connection->execute("CREATE TABLE answers (anything); "
                                "PRAGMA user_version = 7"));
    }
    QFile before(path());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    auto database = StudyDatabase::open(path());
    ASSERT_FALSE(database);
    EXPECT_EQ(database.error().kind, StudyDatabaseProblem::Kind::NewerSchema);
    EXPECT_TRUE(database.error().detail.contains("newer version"));

    QFile after(path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(filesInFolder(), QStringList{"study.sqlite"}) << "nothing kept aside, no journal";
}

TEST_F(StudyDatabaseTest, AFolderThatCannotBeMadeIsAProblemNotACrash) {
    QFile blocker(QString::fromStdString((folder.path() / "nested").string()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    auto database = StudyDatabase::open(path());
    ASSERT_FALSE(database);
    EXPECT_EQ(database.error().kind, StudyDatabaseProblem::Kind::CannotOpen);
}

}  // namespace
}  // namespace velmor
