// The study memory of the real Windows program under Wine, used as a user uses it: questions
// marked and answered wrongly in practice come back under "MARK FAVORITE" and "WRONG ANSWERS",
// mock examinations end on a report that reviews every item, and the saved attempts are listed
// on the competence's history page after a restart. The records live in study.sqlite in the
// user's roaming application data, beside the preferences file.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>

#include "real_program_session.h"

namespace velmor {
namespace {

using testing::closeWithTheCloseControl;
using testing::labelText;
using testing::openAndWaitForTheMenuPage;
using testing::RealProgramSession;

const QString kResultKey = QStringLiteral("velmor..deckmanc1");

QString savedScore() {
    QFile file(QString::fromStdWString(testing::resultsFilePath()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(kResultKey).toString();
}

// The study database and its journal files: no records at all.
void removeStudyRecords() {
    QDir folder(QString::fromStdWString(testing::userDataFolder()));
    for (const QString& name :
         folder.entryList({QStringLiteral("study.sqlite*")}, QDir::Files | QDir::Hidden)) {
        ASSERT_TRUE(folder.remove(name)) << name.toStdString();
    }
}

// Waits until a practice shows its first question (its bank is decoded on a worker thread) and
// returns its screen.
QWidget* waitForPractice(const RealProgramSession& session) {
    QWidget* screen = nullptr;
    session.pumpUntil([&] {
        screen = session.findByClass("velmor::VelmPracticeTest");
        return screen != nullptr && screen->isVisible() &&
               session.find(QStringLiteral("Loading")) == nullptr &&
               labelText(session.findNamed(QStringLiteral("itemsFigure")))
                   .startsWith(QStringLiteral("1 / ")) &&
               session.findNamed(QStringLiteral("cardQuestion")) != nullptr;
    });
    return screen;
}

// Escape on a screen: it is deleted and the menu page is back with the competence cards.
void leaveWithEscape(const RealProgramSession& session, QPointer<QWidget> screen) {
    session.press(VK_ESCAPE);
    EXPECT_TRUE(session.pumpUntil([&] { return screen.isNull(); }, 5000))
        << "the screen was not left and deleted";
    ASSERT_NE(session.waitFor(QStringLiteral("MOCK MODE")), nullptr) << "the menu page is not back";
}

// A practice over part of the bank, opened from the first card.
struct ReviewPractice {
    const char* card;  // the card's button
    const char* header;
    const char* items;  // the counts band on its first question
};

// The report's review: ten items, each with its question, the pick, the right answer and the
// explanation.
void expectReviewOfTenItems(const QWidget* review) {
    ASSERT_NE(review, nullptr) << "no review on the report";
    EXPECT_EQ(
        review->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^reviewItem"))).size(),
        10);
    for (int item = 1; item <= 10; ++item) {
        SCOPED_TRACE(item);
        const auto* card = review->findChild<QFrame*>(QStringLiteral("reviewItem%1").arg(item));
        ASSERT_NE(card, nullptr);
        for (const char* line :
             {"reviewQuestion", "reviewPick", "reviewAnswer", "reviewExplanation"}) {
            const auto* label = card->findChild<QLabel*>(QString::fromLatin1(line));
            ASSERT_NE(label, nullptr) << line;
            EXPECT_FALSE(label->text().isEmpty()) << line;
        }
        EXPECT_TRUE(card->findChild<QLabel*>(QStringLiteral("reviewPick"))
                        ->text()
                        .startsWith(QStringLiteral("Your answer: ")));
    }
}

// Answers a mock examination of ten items by keyboard (`picks`), checks its report and saves it
// with SAVE AND EXIT; returns the score the report showed.
QString takeMockExamination(const RealProgramSession& session, const WORD (&picks)[10]) {
    session.click(session.find(QStringLiteral("MOCK MODE")));
    EXPECT_TRUE(session.pumpUntil([&] {
        return session.find(QStringLiteral("countdown")) != nullptr &&
               session.find(QStringLiteral("Loading")) == nullptr &&
               labelText(session.find(QStringLiteral("itemCounter"))).startsWith(QLatin1Char('1'));
    })) << "the examination did not open on its first item";
    QPointer<QWidget> examination = session.findByClass("velmor::VelmMock");
    for (const WORD pick : picks) {
        session.press(pick);
        session.press(VK_RETURN);
    }
    QWidget* save = session.waitFor(QStringLiteral("SAVE AND EXIT"));
    if (save == nullptr) {
        ADD_FAILURE() << "the end-of-examination report did not open";
        return {};
    }

    // "SCORE <score>  PASSED|FAILED", and the review of every item in the order they were given.
    const QWidget* score = session.findNamed(QStringLiteral("reportScore"));
    EXPECT_NE(score, nullptr) << "no score on the report";
    const QString scoreName = score != nullptr ? score->accessibleName() : QString();
    const QString shown = scoreName.section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 1);
    EXPECT_TRUE(labelText(score).contains(shown)) << labelText(score).toStdString();
    bool number = false;
    shown.toDouble(&number);
    EXPECT_TRUE(number) << scoreName.toStdString();

    expectReviewOfTenItems(session.findNamed(QStringLiteral("examinationReview")));

    session.click(save);
    // What the report showed is what was kept.
    EXPECT_TRUE(session.pumpUntil([&] { return savedScore() == shown; }))
        << "the report showed " << shown.toStdString() << ", the preferences keep "
        << savedScore().toStdString();
    EXPECT_TRUE(session.pumpUntil([&] { return examination.isNull(); }, 5000))
        << "the examination screen was never deleted";
    EXPECT_NE(session.waitFor(QStringLiteral("MOCK MODE")), nullptr) << "the menu page is not back";
    return shown;
}

// Practice marks question 1, answers it wrongly and marks question 2; "MARK FAVORITE" then goes
// through those two, "WRONG ANSWERS" through question 1. Two mock examinations are saved.
TEST(StudyMemory, PracticeMarksWrongAnswersAndMockAttemptsAreKept) {
    removeStudyRecords();
    RealProgramSession session;
    openAndWaitForTheMenuPage(session);

    // "PRACTICE MODE" of the first card (deck management F1-C1), by mouse.
    session.click(session.find(QStringLiteral("PRACTICE MODE")));
    QPointer<QWidget> practice = waitForPractice(session);
    ASSERT_FALSE(practice.isNull()) << "the practice did not open on its first question";
    const QString firstQuestion = labelText(session.findNamed(QStringLiteral("cardQuestion")));
    ASSERT_FALSE(firstQuestion.isEmpty());

    // The bookmark is usable once the study records are open.
    const auto bookmark = [&] { return session.findNamed(QStringLiteral("Bookmark")); };
    const auto bookmarkName = [&] {
        const QWidget* button = bookmark();
        return button != nullptr ? button->accessibleName() : QString();
    };
    ASSERT_TRUE(session.pumpUntil([&] { return bookmark() != nullptr && bookmark()->isEnabled(); }))
        << "the bookmark never became usable: "
        << (bookmark() ? bookmark()->toolTip() : QString()).toStdString();
    EXPECT_EQ(bookmarkName(), QStringLiteral("Mark question"));
    session.press('M');
    EXPECT_TRUE(session.pumpUntil(
        [&] { return bookmarkName() == QStringLiteral("Unmark question"); }, 3000))
        << "M did not mark question 1";

    // B is wrong on question 1 (its choices are in the order A B C D; its answer is A).
    session.press('B');
    session.press(VK_RETURN);
    EXPECT_TRUE(session.pumpUntil([&] {
        return labelText(session.findNamed(QStringLiteral("itemsFigure")))
                   .startsWith(QStringLiteral("2 / ")) &&
               labelText(session.findNamed(QStringLiteral("wrongFigure"))) == QStringLiteral("1");
    })) << "the wrong answer did not move the practice on";
    EXPECT_NE(labelText(session.findNamed(QStringLiteral("cardQuestion"))), firstQuestion);
    EXPECT_EQ(bookmarkName(), QStringLiteral("Mark question"));
    session.press('M');
    EXPECT_TRUE(session.pumpUntil(
        [&] { return bookmarkName() == QStringLiteral("Unmark question"); }, 3000))
        << "M did not mark question 2";
    leaveWithEscape(session, practice);

    // Each review practice: its header, the number of questions it goes through, and question 1
    // first.
    const ReviewPractice reviews[] = {{"MARK FAVORITE", "MARKED QUESTIONS", "1 / 2"},
                                      {"WRONG ANSWERS", "WRONG ANSWERS", "1 / 1"}};
    for (const ReviewPractice& review : reviews) {
        SCOPED_TRACE(review.card);
        session.click(session.find(QString::fromLatin1(review.card)));
        QPointer<QWidget> screen = waitForPractice(session);
        ASSERT_FALSE(screen.isNull()) << "the practice did not open on its first question";
        EXPECT_EQ(labelText(session.findNamed(QStringLiteral("itemsFigure"))),
                  QString::fromLatin1(review.items));
        EXPECT_EQ(labelText(session.findNamed(QStringLiteral("headerModeName"))),
                  QString::fromLatin1(review.header));
        EXPECT_EQ(labelText(session.findNamed(QStringLiteral("cardQuestion"))), firstQuestion);
        leaveWithEscape(session, screen);
    }

    // Two mock examinations, answered differently; each saves an attempt.
    const WORD firstPicks[10] = {'A', 'B', 'C', 'D', 'A', 'B', 'C', 'D', 'A', 'B'};
    const WORD secondPicks[10] = {'B', 'C', 'D', 'A', 'B', 'C', 'D', 'A', 'B', 'C'};
    EXPECT_FALSE(takeMockExamination(session, firstPicks).isEmpty());
    EXPECT_FALSE(takeMockExamination(session, secondPicks).isEmpty());

    closeWithTheCloseControl(session);
}

// Run after the test above (a CTest fixture): a new start lists both attempts on the history of
// deck management F1-C1, opened from its score on "Mock Result"; Escape returns there.
TEST(StudyMemory, SavedAttemptsAreOnTheHistoryAfterARestart) {
    const QString score = savedScore();
    ASSERT_FALSE(score.isEmpty()) << "no saved result: the study test runs first";
    RealProgramSession session;
    openAndWaitForTheMenuPage(session);
    session.click(session.find(QStringLiteral("Mock Result")));
    QWidget* cell = nullptr;
    ASSERT_TRUE(session.pumpUntil([&] {
        cell = session.find(QStringLiteral("deckmanc1 SCORE"));
        return labelText(cell) == score;
    })) << "Mock Result does not show "
        << score.toStdString();
    session.click(cell);

    QPointer<QWidget> history;
    ASSERT_TRUE(session.pumpUntil([&] {
        history = session.findByClass("velmor::CompetenceHistory");
        return !history.isNull() && history->isVisible();
    })) << "the history page did not open";
    // The attempts are read on the database's worker and arrive through the host's loop.
    QString summary;
    EXPECT_TRUE(session.pumpUntil([&] {
        summary = labelText(history->findChild<QLabel*>(QStringLiteral("attemptsSummary")));
        return summary.startsWith(QStringLiteral("2 saved attempts"));
    })) << summary.toStdString();
    // The last attempt is the one the preferences keep.
    EXPECT_TRUE(summary.contains(QStringLiteral("last ") + score)) << summary.toStdString();
    const auto* table = history->findChild<QTableView*>(QStringLiteral("attemptsTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_NE(history->findChild<QWidget*>(QStringLiteral("topicList")), nullptr);

    // Escape: back to the menu page on "Mock Result".
    session.press(VK_ESCAPE);
    EXPECT_TRUE(session.pumpUntil([&] { return history.isNull(); }, 5000))
        << "the history page was not left";
    EXPECT_NE(session.waitFor(QStringLiteral("deckmanc1 SCORE"), 5000), nullptr)
        << "Escape did not return to Mock Result";
    EXPECT_NE(session.findByClass("velmor::MenuPage"), nullptr);

    closeWithTheCloseControl(session);
}

}  // namespace
}  // namespace velmor
