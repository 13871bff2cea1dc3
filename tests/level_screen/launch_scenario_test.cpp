// A whole visit through real clicks: the menu page's level screen, "SCAN MODE" on a card, the
// scan screen with its first card, and back to a fresh menu page; then scan mode for another
// competence starts on that competence, at the top of its list.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "Pages/ByRank/byrank-reuse.h"
#include "Pages/MenuPanel/menu-page.h"
#include "Pages/Reusable/card_badges.h"
#include "Pages/Reusable/card_button.h"
#include "Pages/Reusable/header_bar.h"
#include "Pages/Reusable/lazy_card_column.h"
#include "Pages/Reusable/question_card.h"
#include "Pages/Reusable/reus_competence.h"
#include "Pages/VelmorCRP/velm-scan.h"
#include "app_fixture.h"
#include "core/catalogue.h"
#include "core/mode_selections.h"
#include "navigation/navigator.h"

namespace velmor {
namespace {

class LaunchScenarioTest : public testing::AppFixture {
protected:
    ByRankReuse* levelScreen() {
        auto* menu = qobject_cast<MenuPage*>(navigator->top());
        if (menu == nullptr || menu->selectedIndex() != MenuPage::Reviewer) {
            return nullptr;
        }
        return qobject_cast<ByRankReuse*>(menu->currentPage());
    }

    void clickScanMode(const QString& cardName) {
        ByRankReuse* screen = levelScreen();
        ASSERT_NE(screen, nullptr);
        ReuseComptnce* card = nullptr;
        for (int row = 0; row < screen->cardCount() && card == nullptr; ++row) {
            const CompetenceEntry& entry = catalogue()[std::size_t(row)];
            const QString name =
                QString::fromUtf8(entry.levelCaption.data(), qsizetype(entry.levelCaption.size())) +
                QLatin1Char(' ') +
                QString::fromUtf8(entry.competenceCode.data(),
                                  qsizetype(entry.competenceCode.size()));
            if (name == cardName) {
                card = screen->showCard(row);
            }
        }
        ASSERT_NE(card, nullptr) << cardName.toStdString();
        EXPECT_EQ(card->accessibleName(), cardName);
        QApplication::processEvents();
        auto* button = card->findChild<CardButton*>("scanModeButton");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    static QString shown(QWidget* parent, const char* name) {
        auto* label = parent->findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QString();
    }
};

TEST_F(LaunchScenarioTest, ScanModeFromDeckManagementF1C1AndBack) {
    addBank("assets/data/deckman/competence1.json", testing::makeBank(266));
    addBank("assets/data/deckop/competence1.json", testing::makeBank(532));
    study().search.select(SearchSelectionRecord{"search level", "search.json", "7"});
    study().practice.select(PracticeSelectionRecord{"practice level", "practice.json", "",
                                                    PracticeScope::WholeBank, ""});
    study().mock.select(MockSelectionRecord{"mock level", "mock.json", "mockkey", 3, 4});
    shell->showHome();
    root->show();
    windowManager.takeCalls();

    clickScanMode("DECK MANAGEMENT LEVEL F1-C1");

    EXPECT_EQ(study().scan.ScanSelection().levelCaption, "DECK MANAGEMENT LEVEL");
    EXPECT_EQ(study().scan.ScanSelection().bankPath, "assets/data/deckman/competence1.json");
    EXPECT_EQ(study().scan.ScanSelection().itemCountText, "266");
    EXPECT_EQ(study().search.SearchSelection().bankPath, "search.json");
    EXPECT_EQ(study().search.SearchSelection().itemCountText, "7");
    EXPECT_EQ(study().practice.PracticeSelection().bankPath, "practice.json");
    EXPECT_EQ(study().mock.MockSelection().resultKey, "mockkey");
    EXPECT_EQ(study().mock.MockSelection().mockItemCount, 3);
    EXPECT_EQ(windowManager.calls.value(0), "waitUntilReadyToShow");

    auto* scan = qobject_cast<VelmScan*>(navigator->top());
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(navigator->depth(), 2);
    EXPECT_EQ(shown(scan->header(), "headerLevelCaption"), "DECK MANAGEMENT LEVEL");
    EXPECT_EQ(shown(scan->header(), "headerModeName"), "SCAN MODE");
    ASSERT_TRUE(waitUntil([&] { return scan->cardColumn()->cardAt(0) != nullptr; }));
    QWidget* first = scan->cardColumn()->cardAt(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(shown(first, "cardCounter"), "0 / 266");
    EXPECT_EQ(shown(first, "cardTitle"), "title 0");
    EXPECT_EQ(shown(first, "questionText"), "question 0");
    EXPECT_EQ(shown(first, "answerText"), "answer 0");
    ASSERT_TRUE(
        waitUntil([&] { return windowManager.calls.contains("setMaximumSize 1500x1000"); }));

    windowManager.takeCalls();
    QToolButton* back = scan->header()->backButton();
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    ASSERT_TRUE(
        waitUntil([&] { return windowManager.calls.contains("setMaximumSize 1500x1000"); }));
    EXPECT_EQ(windowManager.calls.value(0), "waitUntilReadyToShow");
    EXPECT_EQ(navigator->depth(), 1) << "the stack holds one screen";
    ASSERT_NE(levelScreen(), nullptr) << "a fresh menu page on Reviewer";
    EXPECT_EQ(levelScreen()->cardCount(), 59);
    EXPECT_EQ(study().scan.ScanSelection().bankPath, "assets/data/deckman/competence1.json")
        << "leaving keeps the selection";

    // Scan mode for another competence: its own header and cards, from the top.
    windowManager.takeCalls();
    clickScanMode("DECK OPERATIONAL LEVEL F1 - C1");
    scan = qobject_cast<VelmScan*>(navigator->top());
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(shown(scan->header(), "headerLevelCaption"), "DECK OPERATIONAL LEVEL");
    ASSERT_TRUE(waitUntil([&] { return scan->cardColumn()->cardAt(0) != nullptr; }));
    EXPECT_EQ(shown(scan->cardColumn()->cardAt(0), "cardCounter"), "0 / 532");
    // The recording window manager carries out the reset on a later turn of the event loop.
    EXPECT_TRUE(
        waitUntil([&] { return windowManager.calls.contains("setMaximumSize 1500x1000"); }));
    EXPECT_EQ(scan->cardColumn()->cardAt(0)->y(), scan->cardColumn()->cardAt(0)->x())
        << "the list starts at the top, one margin down";
}

}  // namespace
}  // namespace velmor
