// Practice with the study memory: the bookmark marks the question shown, "MARK FAVORITE" and
// "WRONG ANSWERS" practise the marked and the wrongly answered questions, a topic practises its
// own questions, and records that cannot be kept say so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "app_fixture.h"
#include "core/catalogue.h"
#include "core/question_identity.h"
#include "core/study_state.h"
#include "navigation/navigator.h"
#include "store/sqlite_connection.h"
#include "store/study_database.h"

namespace velmor {
namespace {

using testing::makeBank;
using testing::makeBankWithTitles;

// deckmanc1's bank, as the catalogue names it.
const CompetenceEntry& kEntry = catalogue()[0];
const std::string kKey(kEntry.resultKey);
const std::string kPath(kEntry.bankPath);

Quiztion question(int n) {
    const std::string s = std::to_string(n);
    return {"title " + s,        "question " + s,     "answer " + s, "wrong " + s + " b",
            "wrong " + s + " c", "wrong " + s + " d", "A",           1,
            "explanation " + s};
}

class PracticeReviewTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        addBank(kPath, makeBank(6));
        root->show();
    }
    void TearDown() override {
        waitUntil([] { return false; }, 20);
        AppFixture::TearDown();
    }

    VelmPracticeTest* open(StudyMode mode) {
        shell->openMode(mode, kEntry);
        auto* screen = qobject_cast<VelmPracticeTest*>(navigator->top());
        EXPECT_NE(screen, nullptr);
        waitUntil([this] { return shows("cardTitle") || shows("noticeTitle"); });
        return screen;
    }
    bool shows(const char* name) const {
        auto* label = navigator->top()->findChild<QLabel*>(name);
        return label != nullptr && label->isVisible();
    }
    QString text(const char* name) const {
        auto* label = navigator->top()->findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QString("<none>");
    }
    void click(const char* name) {
        auto* button = navigator->top()->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Picks `letter` on the question shown and submits it.
    void answer(const char* letter) {
        click((std::string("Choice") + letter).c_str());
        click("SUBMIT ANSWER");
    }
    void leave() {
        click("backButton");
        ASSERT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
    }
    QToolButton* bookmark() const { return navigator->top()->findChild<QToolButton*>("Bookmark"); }
    bool marked(int n) {
        return services().memory.isMarked(kKey, questionIdentity(kKey, question(n)));
    }
};

TEST_F(PracticeReviewTest, TheBookmarkMarksAndUnmarksTheQuestionShownAndNothingElse) {
    openStudyMemory();
    VelmPracticeTest* practice = open(StudyMode::Practice);
    click("ChoiceB");
    EXPECT_TRUE(bookmark()->isEnabled());
    EXPECT_EQ(bookmark()->accessibleName(), "Mark question");

    click("Bookmark");
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(bookmark()->toolTip().startsWith("Marked"));
    EXPECT_EQ(bookmark()->accessibleName(), "Unmark question");
    // The question, the counts and the pick stay as they were.
    EXPECT_EQ(text("itemsFigure"), "1 / 6");
    EXPECT_EQ(study().practice.PracticeChoice().selectedLetter, "B");

    // M does the same as the bookmark; the next question starts unmarked.
    QTest::keyClick(practice, Qt::Key_M);
    EXPECT_FALSE(marked(1));
    click("SUBMIT ANSWER");
    EXPECT_EQ(bookmark()->accessibleName(), "Mark question");
    QTest::keyClick(practice, Qt::Key_M);
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1));
}

TEST_F(PracticeReviewTest, MarkedQuestionsArePractisedInBankOrderAndSurviveARestart) {
    openStudyMemory();
    open(StudyMode::Practice);
    answer("A");  // to question 2
    answer("A");  // to question 3
    click("Bookmark");
    answer("A");  // to question 4: back to mark an earlier one through a new practice
    leave();
    open(StudyMode::Practice);
    click("Bookmark");  // question 1
    leave();

    // Written to the database and read again by a fresh memory.
    services().memory.flush();
    const QString file = QString::fromStdString((studyFolder->path() / "study.sqlite").string());
    auto reopened = StudyDatabase::open(file);
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(reopened->marks());
    EXPECT_EQ(reopened->marks()->size(), 2u);

    open(StudyMode::MarkedQuestions);
    EXPECT_EQ(text("headerModeName"), "MARKED QUESTIONS");
    EXPECT_EQ(text("itemsFigure"), "1 / 2");
    EXPECT_EQ(text("cardTitle"), "title 1");
    answer("B");
    EXPECT_EQ(text("itemsFigure"), "2 / 2");
    EXPECT_EQ(text("cardTitle"), "title 3");
    EXPECT_EQ(text("wrongFigure"), "1");
    answer("A");
    // After the last marked question the practice starts over, with fresh counts.
    EXPECT_EQ(text("itemsFigure"), "1 / 2");
    EXPECT_EQ(text("wrongFigure"), "0");
    EXPECT_FALSE(shows("reviewNote"));
}

TEST_F(PracticeReviewTest, WithNothingToReviewTheScreenSaysWhyAndTheBackArrowLeaves) {
    openStudyMemory();
    open(StudyMode::MarkedQuestions);
    EXPECT_EQ(text("noticeTitle"), "No marked questions yet.");
    EXPECT_TRUE(text("noticeLine0").contains("bookmark"));
    leave();

    open(StudyMode::WrongAnswers);
    EXPECT_EQ(text("noticeTitle"), "No wrong answers to review.");
    leave();
}

TEST_F(PracticeReviewTest, AWrongAnswerStaysUntilAnsweredRightTwiceInARow) {
    openStudyMemory();
    open(StudyMode::Practice);
    answer("C");  // question 1 wrong
    answer("A");  // question 2 right
    leave();

    // Twice: each visit answers question 1 right once.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        open(StudyMode::WrongAnswers);
        EXPECT_EQ(text("headerModeName"), "WRONG ANSWERS");
        EXPECT_EQ(text("itemsFigure"), "1 / 1");
        EXPECT_EQ(text("cardTitle"), "title 1");
        EXPECT_TRUE(shows("reviewNote"));
        EXPECT_TRUE(text("reviewNote").contains("twice"));
        answer("A");
        leave();
    }
    open(StudyMode::WrongAnswers);
    EXPECT_EQ(text("noticeTitle"), "No wrong answers to review.");
}

TEST_F(PracticeReviewTest, AWrongAnswerInBetweenStartsTheCountAgain) {
    openStudyMemory();
    open(StudyMode::Practice);
    answer("B");  // question 1 wrong
    leave();
    for (const char* letter : {"A", "D", "A"}) {  // right, wrong, right: still one short
        open(StudyMode::WrongAnswers);
        answer(letter);
        leave();
    }
    open(StudyMode::WrongAnswers);
    EXPECT_EQ(text("cardTitle"), "title 1");
}

TEST_F(PracticeReviewTest, RecordsFollowTheQuestionIntoAReplacedBank) {
    openStudyMemory();
    open(StudyMode::Practice);
    answer("A");  // to question 2
    click("Bookmark");
    leave();

    // The user's own file: question 2 (same text and choices, another title) now comes first,
    // and the other marked-free questions are new. The mark follows question 2 to its place.
    std::string replaced = makeBankWithTitles({"x", "y", "z"});
    replaced.replace(replaced.find("question 0"), 10, "question 2");
    replaced.replace(replaced.find("answer 0"), 8, "answer 2");
    replaced.replace(replaced.find("wrong 0 b"), 9, "wrong 2 b");
    replaced.replace(replaced.find("wrong 0 c"), 9, "wrong 2 c");
    replaced.replace(replaced.find("wrong 0 d"), 9, "wrong 2 d");
    addBank("user/replaced.json", replaced);
    study().practice.select(PracticeSelectionRecord{std::string(kEntry.levelCaption),
                                                    "user/replaced.json",
                                                    kKey,
                                                    PracticeScope::MarkedQuestions,
                                                    {}});
    shell->openSelected(StudyMode::Practice);
    ASSERT_TRUE(waitUntil([this] { return shows("cardTitle"); }));
    EXPECT_EQ(text("itemsFigure"), "1 / 1");
    EXPECT_EQ(text("cardTitle"), "x");
    EXPECT_EQ(text("cardQuestion"), "question 2");
}

TEST_F(PracticeReviewTest, ATopicPractisesItsOwnQuestionsInBankOrder) {
    addBank("topics.json", makeBankWithTitles({"Tides", "Stability", "Tides", "Radar", "Tides"}));
    study().practice.select(PracticeSelectionRecord{"DECK MANAGEMENT LEVEL", "topics.json", kKey,
                                                    PracticeScope::Topic, "Tides"});
    shell->openSelected(StudyMode::Practice);
    ASSERT_TRUE(waitUntil([this] { return shows("cardTitle"); }));
    EXPECT_EQ(text("headerModeName"), "TOPIC PRACTICE: TIDES");
    EXPECT_EQ(text("itemsFigure"), "1 / 3");
    EXPECT_EQ(text("cardQuestion"), "question 0");
    answer("A");
    EXPECT_EQ(text("cardQuestion"), "question 2");
    answer("A");
    EXPECT_EQ(text("cardQuestion"), "question 4");
}

TEST_F(PracticeReviewTest, RecordsOfANewerVersionAreLeftAloneAndTheScreensSaySo) {
    studyFolder = std::make_unique<testing::TempDir>("velmor-study");
    const QString file = QString::fromStdString((studyFolder->path() / "study.sqlite").string());
    {
        auto connection = SqliteConnection::open(file);
        ASSERT_TRUE(connection);
        ASSERT_TRUE(connection->execute("CREATE TABLE future (x); PRAGMA user_version = 99"));
    }
    services().memory.open(file);
    ASSERT_TRUE(
        waitUntil([this] { return services().memory.state() == StudyMemory::State::Unavailable; }));

    open(StudyMode::Practice);
    EXPECT_FALSE(bookmark()->isEnabled());
    EXPECT_TRUE(bookmark()->toolTip().contains("newer version"));
    answer("B");  // recorded nowhere
    leave();
    open(StudyMode::MarkedQuestions);
    EXPECT_EQ(text("noticeTitle"), "Your study records are not available.");
    EXPECT_TRUE(text("noticeLine0").contains("newer version"));
    services().memory.flush();

    auto connection = SqliteConnection::open(file);
    ASSERT_TRUE(connection);
    EXPECT_EQ(*connection->queryInteger("PRAGMA user_version"), 99);
    EXPECT_EQ(
        *connection->queryInteger("SELECT count(*) FROM sqlite_master WHERE name = 'answers'"), 0);
}

}  // namespace
}  // namespace velmor
