// The mock examination screen driven as the user drives it: clicks, keys and a clock that the
// test advances.

#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include <set>
#include <vector>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/Reusable/header_bar.h"
#include "mock_screen_fixture.h"

namespace velmor {
namespace {

using testing::bankWith;

// Ten questions with mixed answers and points 1, 2, 1, 2, ...
const std::string kAnswers = "ABCDABCDAB";
const std::vector<int> kPoints = {1, 2};

class MockScreenTest : public testing::MockScreenFixture {
protected:
    // Picks the right or a wrong choice for the item on screen, by a real click.
    void pickAnswer(QWidget* screen, bool right) {
        const char answer = answerOfItemOnScreen(kAnswers);
        clickChoice(screen, right ? answer : (answer == 'A' ? 'B' : 'A'));
    }
};

TEST_F(MockScreenTest, StartsAtTenMinutesOnItemOneOnceTheBankHasLoaded) {
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 10, 10, /*waitForBank=*/false);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(clock.running()) << "no countdown before the bank is there";
    // The bank is decoded off the UI thread and delivered through the event loop: until then
    // the loading animation shows, not the notice of an unreadable bank.
    auto* loading = screen->findChild<QWidget*>(QStringLiteral("loadingAnimation"));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("bankProblem")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !countdown(screen).isEmpty(); }));

    EXPECT_EQ(countdown(screen), "10:00");
    EXPECT_EQ(counter(screen), "1 / 10");
    EXPECT_TRUE(clock.running());
    const QString shownTitle = labelText(screen, "cardTitle");
    EXPECT_EQ(shownTitle, QStringLiteral("title %1").arg(mock().random()));
    EXPECT_TRUE(waitUntil([&] {
        return choice(screen, 'C')->text() == QStringLiteral("choice %1 C").arg(mock().random());
    }));

    clock.advance(1);
    EXPECT_EQ(countdown(screen), "09:59");
    clock.advance(54);
    EXPECT_EQ(countdown(screen), "09:05");
}

TEST_F(MockScreenTest, TimesOutOneSecondAfterShowingZero) {
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 10, 10);
    clock.advance(600);
    EXPECT_EQ(countdown(screen), "00:00");
    EXPECT_EQ(report(screen), nullptr);

    clock.advance(1);
    ASSERT_NE(report(screen), nullptr);
    EXPECT_FALSE(clock.running());
}

TEST_F(MockScreenTest, AnExaminationOfMoreThanAnHourShowsHours) {
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 85, 10);
    EXPECT_EQ(countdown(screen), "1:25:00");
    clock.advance(25 * 60 + 1);
    EXPECT_EQ(countdown(screen), "59:59");
}

struct TimeOutCase {
    int right;
    int wrong;
    const char* score;
    bool passed;
};

void PrintTo(const TimeOutCase& c, std::ostream* out) {
    *out << c.right << " right, " << c.wrong << " wrong";
}

class MockTimeOutTest : public MockScreenTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(MockTimeOutTest, SavesTheItemsSubmittedBeforeTheTimeRanOut) {
    const TimeOutCase& c = GetParam();
    // Every question worth 1 point, so the expected score does not depend on the draws.
    VelmMock* screen = openMock(bankWith(kAnswers, {1}), 10, 10);
    for (int i = 0; i < c.right + c.wrong; ++i) {
        pickAnswer(screen, i < c.right);
        submit(screen);
    }
    clock.advance(601);
    ExaminationReport* shown = report(screen);
    ASSERT_NE(shown, nullptr);
    click(shown->saveAndExitButton());

    EXPECT_EQ(readResult(store(), u"deckmanc1"), (MockResult{c.passed, c.score}));
    EXPECT_TRUE(backOnMenuPage());
    EXPECT_EQ(mock().MockProgress().itemNumber, 1);
    EXPECT_EQ(mock().MockProgress().pointsAttempted, 0);
    EXPECT_EQ(mock().MockProgress().pointsEarned, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MockTimeOutTest,
                         ::testing::Values(
                             // Unanswered items do not count.
                             TimeOutCase{3, 0, "100.00", true},
                             // Nothing attempted: a zero score that does not pass.
                             TimeOutCase{0, 0, "0.00", false}, TimeOutCase{1, 2, "33.33", false}));

TEST_F(MockScreenTest, CompletionStopsTheCountdownAndKeepsTheCounterAtTheLastItem) {
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 10, 10);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(report(screen), nullptr) << "item " << i + 1;
        pickAnswer(screen, true);
        submit(screen);
    }
    ASSERT_NE(report(screen), nullptr);
    EXPECT_EQ(counter(screen), "10 / 10");
    EXPECT_FALSE(clock.running());
    EXPECT_TRUE(mock().MockProgress().passed);

    clock.advance(1000);
    EXPECT_EQ(screen->findChildren<ExaminationReport*>().size(), 1);
    EXPECT_EQ(counter(screen), "10 / 10");
}

TEST_F(MockScreenTest, EveryItemNeedsAPickOfItsOwn) {
    VelmMock* screen = openMock(bankWith("AAAAAAAAAA", {1}), 10, 10);
    clickChoice(screen, 'A');
    EXPECT_EQ(mock().MockChoice().selectedLetter, "A");
    EXPECT_TRUE(mock().MockChoice().highlightA);
    submit(screen);
    EXPECT_EQ(mock().MockChoice().selectedLetter, "H");
    EXPECT_FALSE(mock().MockChoice().highlightA);
    EXPECT_EQ(counter(screen), "2 / 10");

    // No new click: the earlier "A" must not be graded again.
    submit(screen);
    EXPECT_EQ(mock().MockProgress().pointsAttempted, 2);
    EXPECT_EQ(mock().MockProgress().pointsEarned, 1);
}

TEST_F(MockScreenTest, TheBackArrowWritesNothingAndLeavesToAFreshMenuPage) {
    saveResult(store(), u"deckmanc1", true, QStringLiteral("90.00"));
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 10, 10);
    pickAnswer(screen, false);
    submit(screen);
    pickAnswer(screen, false);
    submit(screen);
    clickChoice(screen, 'B');

    click(screen->findChild<HeaderBar*>()->backButton());
    ASSERT_TRUE(backOnMenuPage());
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(readResult(store(), u"deckmanc1"), (MockResult{true, QStringLiteral("90.00")}));
    EXPECT_EQ(mock().MockProgress().itemNumber, 1);
    EXPECT_EQ(mock().MockProgress().pointsAttempted, 0);
    EXPECT_EQ(mock().MockChoice().selectedLetter, "H");
    EXPECT_FALSE(mock().MockChoice().highlightB);

    // The next examination starts afresh.
    VelmMock* next = openMock(bankWith(kAnswers, kPoints), 10, 10);
    EXPECT_EQ(counter(next), "1 / 10");
    EXPECT_EQ(countdown(next), "10:00");
}

struct UnreadableBankCase {
    const char* name;
    std::string bankJson;  // empty: no such file
    const char* reasonStart;
};

void PrintTo(const UnreadableBankCase& c, std::ostream* out) {
    *out << c.name;
}

class MockUnreadableBankTest : public MockScreenTest,
                               public ::testing::WithParamInterface<UnreadableBankCase> {};

TEST_P(MockUnreadableBankTest, SaysWhyStartsNoCountdownAndLeavesSavingNothing) {
    const UnreadableBankCase& c = GetParam();
    saveResult(store(), u"deckmanc1", true, QStringLiteral("80.00"));
    VelmMock* screen = openMock(c.bankJson, 10, 10, /*waitForBank=*/false);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        auto* notice = screen->findChild<QWidget*>(QStringLiteral("bankProblem"));
        return notice != nullptr && notice->isVisible();
    }));
    EXPECT_EQ(labelText(screen, "bankProblemTitle"),
              "The questions of this competence could not be read.");
    EXPECT_EQ(labelText(screen, "bankProblemFile"),
              QStringLiteral("File: ") +
                  QString::fromStdString(assets.filePath("assets/data/deckman/competence1.json")));
    const QString reason = labelText(screen, "bankProblemReason");
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Reason: ") + QLatin1String(c.reasonStart)))
        << reason.toStdString();
    EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("loadingAnimation"))->isVisible());

    // No examination: no countdown ever starts, and no report opens however long it waits.
    clock.advance(700);
    EXPECT_EQ(clock.starts(), 0);
    EXPECT_EQ(screen->findChild<ExaminationReport*>(), nullptr);
    EXPECT_EQ(countdown(screen), "");

    // The choice buttons show nothing and take no pick, not even by key.
    for (const char letter : {'A', 'B', 'C', 'D'}) {
        ChoiceButton* button = choice(screen, letter);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text().isEmpty()) << letter;
        EXPECT_TRUE(button->hasBank()) << letter << " shows no loading text";
        EXPECT_FALSE(button->showsChoice()) << letter;
    }
    QTest::keyClick(screen, Qt::Key_A);
    QTest::keyClick(screen, Qt::Key_Return);
    EXPECT_EQ(mock().MockChoice().selectedLetter, "H");
    EXPECT_EQ(report(screen), nullptr);

    click(screen->findChild<HeaderBar*>()->backButton());
    ASSERT_TRUE(backOnMenuPage());
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_EQ(readResult(store(), u"deckmanc1"), (MockResult{true, QStringLiteral("80.00")}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MockUnreadableBankTest,
    ::testing::Values(
        UnreadableBankCase{"MissingFile", "", "no such asset"},
        UnreadableBankCase{"InvalidJson", R"([{"title":"title 0","ques":)", "not valid JSON"},
        UnreadableBankCase{"MemberOfTheWrongKind",
                           R"([{"title":"t","ques":"q","A":"a","B":"b","C":"c","D":"d",)"
                           R"("ans":"A","pic":"","points":"2","exp":"e"}])",
                           "question 0, member \"points\""}),
    [](const ::testing::TestParamInfo<UnreadableBankCase>& shown) { return shown.param.name; });

TEST_F(MockScreenTest, AnEmptyBankShowsNoCountdownAndNoItem) {
    VelmMock* screen = openMock("[]", 10, 266, /*waitForBank=*/false);
    ASSERT_TRUE(waitUntil([&] {
        auto* loading = screen->findChild<QWidget*>(QStringLiteral("loadingAnimation"));
        return !loading->isVisible();
    }));
    EXPECT_EQ(countdown(screen), "");
    EXPECT_FALSE(clock.running());
    EXPECT_TRUE(screen->findChild<HeaderBar*>()->isVisible());
}

TEST_F(MockScreenTest, DrawsStayInsideABankSmallerThanTheCatalogueSays) {
    VelmMock* screen = openMock(bankWith("ABC", {1}), 40, 266);
    std::set<int> seen;
    for (int i = 0; i < 39; ++i) {
        ASSERT_GE(mock().random(), 0);
        ASSERT_LT(mock().random(), 3);
        seen.insert(mock().random());
        submit(screen);
    }
    EXPECT_EQ(seen.size(), 3U);
    EXPECT_EQ(counter(screen), "40 / 40");
}

TEST_F(MockScreenTest, SubmissionsShuffleTheSameFourButtons) {
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 30, 10);
    const std::set<ChoiceButton*> buttons = {choice(screen, 'A'), choice(screen, 'B'),
                                             choice(screen, 'C'), choice(screen, 'D')};
    const auto order = [&] {
        std::vector<char> letters;
        std::vector<ChoiceButton*> sorted(buttons.begin(), buttons.end());
        QApplication::processEvents();
        std::sort(sorted.begin(), sorted.end(),
                  [](ChoiceButton* a, ChoiceButton* b) { return a->y() < b->y(); });
        for (ChoiceButton* button : sorted) {
            letters.push_back(button->objectName().back().toLatin1());
        }
        return std::string(letters.begin(), letters.end());
    };
    std::set<std::string> orders;
    for (int i = 0; i < 20; ++i) {
        orders.insert(order());
        submit(screen);
    }
    EXPECT_GT(orders.size(), 1U);
    EXPECT_EQ(screen->findChildren<ChoiceButton*>().size(), 4);
}

TEST_F(MockScreenTest, TheReportIsModalAndEnterSavesAndExits) {
    saveResult(store(), u"deckmanc1", true, QStringLiteral("80.00"));
    VelmMock* screen = openMock(bankWith(kAnswers, {1}), 10, 10);
    pickAnswer(screen, false);
    submit(screen);
    clock.advance(601);
    ExaminationReport* shown = report(screen);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->geometry(), screen->rect()) << "it covers the whole screen";

    // A click on the dimmed screen, even where a choice lies beneath, changes nothing.
    ChoiceButton* beneath = choice(screen, 'A');
    const QPoint onChoice = beneath->mapTo(screen, beneath->rect().center());
    QTest::mouseClick(shown, Qt::LeftButton, {}, onChoice);
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(shown, Qt::Key_Escape);
    QTest::keyClick(shown, Qt::Key_A);
    QApplication::processEvents();
    EXPECT_EQ(report(screen), shown);
    EXPECT_EQ(navigator->top(), screen);
    EXPECT_EQ(mock().MockChoice().selectedLetter, "H");
    EXPECT_EQ(readResult(store(), u"deckmanc1"), (MockResult{true, QStringLiteral("80.00")}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(readResult(store(), u"deckmanc1"), (MockResult{false, QStringLiteral("0.00")}));
    EXPECT_TRUE(backOnMenuPage());
}

TEST_F(MockScreenTest, KeysPickByPlaceSubmitAndLeave) {
    VelmMock* screen = openMock(bankWith(kAnswers, kPoints), 10, 10);
    QList<ChoiceButton*> byPlace = screen->findChildren<ChoiceButton*>();
    std::sort(byPlace.begin(), byPlace.end(),
              [](ChoiceButton* a, ChoiceButton* b) { return a->y() < b->y(); });
    ASSERT_EQ(byPlace.size(), 4);

    QTest::keyClick(screen, Qt::Key_3);
    EXPECT_EQ(mock().MockChoice().selectedLetter, letterText(byPlace[2]->letter()));
    QTest::keyClick(screen, Qt::Key_B);
    EXPECT_EQ(mock().MockChoice().selectedLetter, letterText(byPlace[1]->letter()));
    const int points = kPoints[static_cast<std::size_t>(mock().random()) % kPoints.size()];
    QTest::keyClick(screen, Qt::Key_Enter);
    EXPECT_EQ(counter(screen), "2 / 10");
    EXPECT_EQ(mock().MockProgress().pointsAttempted, points);

    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(backOnMenuPage());
    EXPECT_EQ(mock().MockProgress().pointsAttempted, 0);
}

}  // namespace
}  // namespace velmor
