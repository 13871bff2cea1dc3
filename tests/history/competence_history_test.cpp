// A competence's history as the user reaches and reads it: a row of "Mock Result" opens it; it
// lists the saved attempts newest first with a trend of the scores, says so when there are none,
// shows each topic's accuracy weakest first with a practice over its questions, and leads back
// to "Mock Result".
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/VelmorCRP/competence_history.h"
#include "Pages/VelmorCRP/score_trend_chart.h"
#include "Pages/VelmorCRP/velm-mockres.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "app_fixture.h"
#include "core/catalogue.h"
#include "core/question_identity.h"
#include "navigation/navigator.h"
#include "store/preferences_store.h"

namespace velmor {
namespace {

const CompetenceEntry& kEntry = catalogue()[0];  // deckmanc1
const std::string kKey(kEntry.resultKey);

// Six questions in three topics: Tides (0, 3), Radar (1, 4), Charts (2, 5).
std::string topicBank() {
    return testing::makeBankWithTitles({"Tides", "Radar", "Charts", "Tides", "Radar", "Charts"});
}

QuestionId idOf(int n) {
    const std::string s = std::to_string(n);
    return questionIdentity(kKey, Quiztion{"", "question " + s, "answer " + s, "wrong " + s + " b",
                                           "wrong " + s + " c", "wrong " + s + " d", "A", 1, ""});
}

class HistoryTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(prefsFolder.isValid());
        services().preferences.use(
            std::make_unique<PreferencesStore>(QDir(prefsFolder.path()).filePath("prefs.json")));
        addBank(std::string(kEntry.bankPath), topicBank());
        root->show();
    }
    void TearDown() override {
        waitUntil([] { return false; }, 20);
        AppFixture::TearDown();
    }

    CompetenceHistory* openHistory() {
        shell->openHistory(kEntry);
        auto* page = qobject_cast<CompetenceHistory*>(navigator->top());
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(waitUntil([page] {
            return page->showsHistory() && page->findChild<QWidget*>("topicList") != nullptr;
        }));
        return page;
    }
    static QString text(QWidget* page, const char* name) {
        auto* label = page->findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QString("<none>");
    }
    static QStringList topics(QWidget* page) {
        QStringList names;
        for (QLabel* label :
             page->findChild<QWidget*>("topicList")->findChildren<QLabel*>("topicName")) {
            names << label->text();
        }
        return names;
    }
    void answer(int question, bool right) {
        services().memory.recordAnswer(
            {1, kKey, idOf(question), right ? "A" : "B", right, AnswerMode::Practice});
    }

    QTemporaryDir prefsFolder;
};

TEST_F(HistoryTest, ARowOfMockResultOpensItsHistoryByClickOrEnter) {
    openStudyMemory();
    shell->showHome();
    auto* menu = qobject_cast<MenuPage*>(navigator->top());
    ASSERT_NE(menu, nullptr);
    menu->selectPage(MenuPage::MockResult);
    QWidget* report = menu->currentPage();
    ASSERT_NE(qobject_cast<VelmMockResult*>(report), nullptr);

    auto* score = report->findChild<QLabel*>("score_deckmanc1");
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(score->toolTip().isEmpty());
    QTest::mouseClick(score, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<CompetenceHistory*>(navigator->top()); }));
    EXPECT_EQ(text(navigator->top(), "historyHeading").left(5), "F1-C1");

    // The back arrow returns to "Mock Result".
    QTest::mouseClick(navigator->top()->findChild<QAbstractButton*>("backButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
    menu = qobject_cast<MenuPage*>(navigator->top());
    EXPECT_EQ(menu->selectedIndex(), MenuPage::MockResult);

    // Enter on a row's first cell opens its history too (a row of another table here).
    auto* function = menu->currentPage()->findChild<QLabel*>("function_gmdssc2");
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(function, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<CompetenceHistory*>(navigator->top()); }));
    EXPECT_TRUE(text(navigator->top(), "historyHeading").startsWith("F1 - C2"));
    QTest::keyClick(navigator->top(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
}

TEST_F(HistoryTest, ACompetenceNeverTakenSaysSoAndListsItsTopicsUnanswered) {
    openStudyMemory();
    CompetenceHistory* page = openHistory();
    EXPECT_TRUE(text(page, "attemptsSummary").startsWith("No mock examination of this competence"));
    EXPECT_FALSE(page->findChild<ScoreTrendChart*>()->isVisible());
    EXPECT_FALSE(page->findChild<QTableView*>("attemptsTable")->isVisible());
    EXPECT_EQ(topics(page), (QStringList{"Charts", "Radar", "Tides"}));
    EXPECT_TRUE(text(page, "topicsNote").startsWith("No question of this competence"));
}

TEST_F(HistoryTest, AttemptsNewestFirstWithTheirTrendAndTopicsWeakestFirst) {
    openStudyMemory();
    services().memory.saveAttempt({0, 1'765'000'000'000, kKey, 10, 8, 10, "80.00", true}, {});
    services().memory.saveAttempt({0, 1'765'100'000'000, kKey, 10, 4, 10, "40.00", false}, {});
    answer(0, true);  // Tides 2 of 2
    answer(3, true);
    answer(1, false);  // Radar 1 of 3
    answer(4, true);
    answer(4, false);
    // Charts never answered; an answer to a question the bank no longer holds counts nowhere.
    services().memory.recordAnswer({1, kKey, 12345, "B", false, AnswerMode::Mock});

    CompetenceHistory* page = openHistory();
    EXPECT_EQ(text(page, "attemptsSummary"),
              "2 saved attempts, 1 passed. Best 80.00, last 40.00 (FAILED).");
    auto* trend = page->findChild<ScoreTrendChart*>();
    EXPECT_TRUE(trend->isVisible());
    EXPECT_EQ(trend->scores(), (std::vector<double>{80.0, 40.0}));
    QAbstractItemModel* model = page->findChild<QTableView*>("attemptsTable")->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 1).data().toString(), "40.00");
    EXPECT_EQ(model->index(0, 3).data().toString(), "FAILED");
    EXPECT_EQ(model->index(1, 3).data().toString(), "PASSED");

    EXPECT_EQ(topics(page), (QStringList{"Radar", "Tides", "Charts"}));
    QStringList figures;
    for (QLabel* label : page->findChildren<QLabel*>("topicFigures")) {
        figures << label->text();
    }
    EXPECT_EQ(figures,
              (QStringList{"33%  (1 of 3 right)", "100%  (2 of 2 right)", "not answered yet"}));

    // An answer given meanwhile shows at once.
    answer(2, false);
    QApplication::processEvents();
    EXPECT_EQ(topics(page).front(), "Charts");
}

TEST_F(HistoryTest, ATopicOpensAPracticeOverItsQuestions) {
    openStudyMemory();
    CompetenceHistory* page = openHistory();
    auto* practise = page->findChild<QPushButton*>("practiseTopic");  // Charts, first by name
    ASSERT_NE(practise, nullptr);
    EXPECT_EQ(practise->accessibleName(), "Practise Charts");
    QTest::mouseClick(practise, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return qobject_cast<VelmPracticeTest*>(navigator->top()); }));
    QWidget* practice = navigator->top();
    ASSERT_TRUE(waitUntil([&] { return text(practice, "cardQuestion") != "<none>"; }));
    EXPECT_EQ(text(practice, "headerModeName"), "TOPIC PRACTICE: CHARTS");
    EXPECT_EQ(text(practice, "itemsFigure"), "1 / 2");
    EXPECT_EQ(text(practice, "cardQuestion"), "question 2");
}

TEST_F(HistoryTest, WithoutStudyRecordsThePageSaysWhy) {
    CompetenceHistory* page = openHistory();  // the memory was never opened
    EXPECT_TRUE(text(page, "attemptsSummary").startsWith("Your study records are not available"));
}

}  // namespace
}  // namespace velmor
