// The end of a mock examination with the study memory: the report shows the score and the
// verdict as they are saved and reviews every item; SAVE AND EXIT keeps the attempt with its
// items, and every submission is recorded as an answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "Pages/VelmorCRP/examination_review_list.h"
#include "core/question_identity.h"
#include "mock_screen_fixture.h"

namespace velmor::testing {
namespace {

class MockReviewTest : public MockScreenFixture {
protected:
    // Answers the item on screen: its right letter, or the one after it.
    void answer(VelmMock* screen, const std::string& answers, bool right) {
        const char key = answerOfItemOnScreen(answers);
        clickChoice(screen, right ? key : static_cast<char>('A' + (key - 'A' + 1) % 4));
        submit(screen);
    }
    static QStringList texts(QWidget* within, const char* name) {
        QStringList found;
        for (QLabel* label : within->findChildren<QLabel*>(name)) {
            found << label->text();
        }
        return found;
    }
};

TEST_F(MockReviewTest, TheReportShowsTheSavedScoreAndReviewsEveryItem) {
    openStudyMemory();
    const std::string answers = "ABCDABCD";
    VelmMock* screen = openMock(bankWith(answers, {2, 1}), 3, 8);
    std::vector<int> asked;
    asked.push_back(mock().random());
    answer(screen, answers, true);
    asked.push_back(mock().random());
    answer(screen, answers, false);
    asked.push_back(mock().random());
    submit(screen);  // no pick: wrong

    ExaminationReport* shown = report(screen);
    ASSERT_NE(shown, nullptr);
    const MockProgressRecord& progress = mock().MockProgress();
    const QString score = scoreText(progress.pointsEarned, progress.pointsAttempted);
    EXPECT_EQ(labelText(shown, "reportScore").contains(score), true);
    EXPECT_TRUE(labelText(shown, "reportScore").contains("FAILED"));

    ExaminationReviewList* review = shown->review();
    ASSERT_NE(review, nullptr);
    const QStringList questions = texts(review, "reviewQuestion");
    ASSERT_EQ(questions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(questions[i], QStringLiteral("question %1").arg(asked[i]));
    }
    const QStringList picks = texts(review, "reviewPick");
    const QStringList rights = texts(review, "reviewAnswer");
    const auto letterOf = [&](int position) { return QChar(answers[position]); };
    EXPECT_EQ(
        picks[0],
        QStringLiteral("Your answer: %1. choice %2 %1").arg(letterOf(asked[0])).arg(asked[0]));
    EXPECT_EQ(
        rights[1],
        QStringLiteral("Right answer: %1. choice %2 %1").arg(letterOf(asked[1])).arg(asked[1]));
    EXPECT_NE(picks[1], QString(rights[1]).replace("Right answer", "Your answer"));
    EXPECT_EQ(picks[2], "Your answer: No choice picked");
    EXPECT_EQ(texts(review, "reviewExplanation")[2],
              QStringLiteral("explanation %1").arg(asked[2]));

    // The keys scroll the review; Enter still saves.
    QTest::keyClick(shown, Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(backOnMenuPage());

    services().memory.flush();
    std::optional<std::vector<AttemptRecord>> attempts;
    QObject receiver;
    services().memory.readAttempts("deckmanc1", &receiver, [&](auto read) { attempts = *read; });
    ASSERT_TRUE(waitUntil([&] { return attempts.has_value(); }));
    ASSERT_EQ(attempts->size(), 1u);
    EXPECT_EQ(QString::fromStdString(attempts->front().scoreText), score);
    EXPECT_FALSE(attempts->front().passed);
    EXPECT_EQ(attempts->front().items, 3);
    EXPECT_EQ(readResult(store(), u"deckmanc1").score, score) << "the preferences keep it too";

    // Every submission was recorded: the wrong ones await review.
    const TallyMap& tallies = services().memory.tallies("deckmanc1");
    int answered = 0;
    for (const auto& [id, tally] : tallies) {
        answered += tally.right + tally.wrong;
    }
    EXPECT_EQ(answered, 3);
    EXPECT_FALSE(awaitingReview(tallies).empty());
}

TEST_F(MockReviewTest, ATimeOutBeforeAnySubmissionReviewsNothingAndTheBackArrowKeepsNoAttempt) {
    openStudyMemory();
    VelmMock* screen = openMock(bankWith("AAAA", {1}), 1, 4);
    clock.advance(61);
    ExaminationReport* shown = report(screen);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(labelText(shown, "reviewEmpty"), "No item was submitted.");
    EXPECT_TRUE(labelText(shown, "reportScore").contains("0.00"));
    click(shown->saveAndExitButton());
    ASSERT_TRUE(backOnMenuPage());

    // An examination left by the back arrow keeps nothing.
    VelmMock* second = openMock(bankWith("AAAA", {1}), 2, 4);
    submit(second);
    click(second->findChild<QToolButton*>("backButton"));
    ASSERT_TRUE(backOnMenuPage());
    services().memory.flush();
    std::optional<std::size_t> count;
    QObject receiver;
    services().memory.readAttempts("deckmanc1", &receiver,
                                   [&](auto read) { count = read->size(); });
    ASSERT_TRUE(waitUntil([&] { return count.has_value(); }));
    EXPECT_EQ(*count, 1u);
}

}  // namespace
}  // namespace velmor::testing
