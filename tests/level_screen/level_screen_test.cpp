// The level screen and its competence cards: what each card shows, how it is laid out at wide
// and narrow windows, and what each of its six buttons does when clicked.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QTest>

#include <functional>

#include "Pages/ByRank/byrank-reuse.h"
#include "Pages/MenuPanel/menu-page.h"
#include "Pages/Reusable/card_badges.h"
#include "Pages/Reusable/card_button.h"
#include "Pages/Reusable/lazy_card_column.h"
#include "Pages/Reusable/reus_competence.h"
#include "Pages/VelmorCRP/velm-mock.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "Pages/VelmorCRP/velm-scan.h"
#include "Pages/VelmorCRP/velm-search.h"
#include "app_fixture.h"
#include "core/catalogue.h"
#include "core/mode_selections.h"
#include "navigation/navigator.h"

namespace velmor {
namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

class LevelScreenTest : public testing::AppFixture {
protected:
    // A fresh menu page (which opens on "Reviewer") as the only screen, shown in the root.
    ByRankReuse* showLevelScreen(int width = 1500) {
        root->resize(width, 1000);
        shell->showHome();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        root->show();
        auto* menu = qobject_cast<MenuPage*>(navigator->top());
        auto* screen = qobject_cast<ByRankReuse*>(menu->currentPage());
        EXPECT_NE(screen, nullptr);
        QApplication::processEvents();
        return screen;
    }

    // The card of the catalogue entry `level` `code`, scrolled into view.
    ReuseComptnce* card(ByRankReuse* screen, std::string_view level, std::string_view code) {
        for (std::size_t row = 0; row < catalogue().size(); ++row) {
            if (catalogue()[row].levelCaption == level && catalogue()[row].competenceCode == code) {
                ReuseComptnce* c = screen->showCard(int(row));
                QApplication::processEvents();
                EXPECT_NE(c, nullptr) << "row " << row << " is not built once in view";
                return c;
            }
        }
        ADD_FAILURE() << "no catalogue entry " << level << " " << code;
        return nullptr;
    }

    CardButton* button(ReuseComptnce* card, const char* caption) {
        for (CardButton* b : card->buttons()) {
            if (b->accessibleName() == QLatin1String(caption)) {
                return b;
            }
        }
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }

    void click(ReuseComptnce* card, const char* caption) {
        ASSERT_NE(card, nullptr);
        CardButton* b = button(card, caption);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    // Every selection holds a value no launch writes, so a stray write shows.
    void markSelections() {
        study().scan.select(ScanSelectionRecord{"scan level", "scan.json", "1"});
        study().search.select(SearchSelectionRecord{"search level", "search.json", "2"});
        study().practice.select(PracticeSelectionRecord{"practice level", "practice.json", "",
                                                        PracticeScope::WholeBank, ""});
        study().mock.select(MockSelectionRecord{"mock level", "mock.json", "mockkey", 3, 4});
    }
};

TEST_F(LevelScreenTest, ShowsOneCardPerEntryInCatalogueOrder) {
    ByRankReuse* screen = showLevelScreen();
    ASSERT_EQ(screen->cardCount(), 59);

    std::vector<std::pair<QString, int>> perLevel;
    ReuseComptnce* previous = nullptr;
    for (int row = 0; row < screen->cardCount(); ++row) {
        const CompetenceEntry& entry = catalogue()[std::size_t(row)];
        ReuseComptnce* c = screen->showCard(row);
        ASSERT_NE(c, nullptr) << "row " << row;
        SCOPED_TRACE(c->accessibleName().toStdString());
        EXPECT_EQ(c->levelBadge()->text(), q(entry.levelCaption));
        EXPECT_EQ(c->codeLabel()->text(), q(entry.competenceCode));
        EXPECT_EQ(c->titleLabel()->text(), q(entry.competenceTitle));
        EXPECT_EQ(
            c->countsBadge()->texts(),
            QStringList({QString::number(entry.bankItemCount), QString::number(entry.mockItemCount),
                         QString::number(entry.mockItemCount) + " MINUTES"}));
        EXPECT_EQ(c->accessibleName(), q(entry.levelCaption) + " " + q(entry.competenceCode));
        // White texts on the card's own blue, whatever surface the card sits on.
        for (QLabel* label : {c->codeLabel(), c->titleLabel()}) {
            EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::white))
                << label->objectName().toStdString();
        }
        if (perLevel.empty() || perLevel.back().first != c->levelBadge()->text()) {
            perLevel.emplace_back(c->levelBadge()->text(), 0);
        }
        ++perLevel.back().second;
        if (previous != nullptr && screen->cardAt(row - 1) == previous) {
            EXPECT_GT(c->y(), previous->geometry().bottom()) << "one column, top to bottom";
            EXPECT_EQ(c->x(), previous->x());
        }
        previous = c;
    }
    const std::vector<std::pair<QString, int>> expected = {{"DECK MANAGEMENT LEVEL", 18},
                                                           {"DECK OPERATIONAL LEVEL", 12},
                                                           {"ENGINE MANAGEMENT LEVEL", 14},
                                                           {"ENGINE OPERATIONAL LEVEL", 13},
                                                           {"GMDSS", 2}};
    EXPECT_EQ(perLevel, expected);
    EXPECT_EQ(screen->showCard(0)->accessibleName(), "DECK MANAGEMENT LEVEL F1-C1");
    EXPECT_EQ(screen->showCard(58)->accessibleName(), "GMDSS F1 - C2");
    EXPECT_EQ(screen->showCard(59), nullptr);

    ReuseComptnce* largest = card(screen, "GMDSS", "F1 - C1");
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->countsBadge()->texts(), QStringList({"1024", "85", "85 MINUTES"}));

    // No headings or other widgets between the cards: the column holds cards only.
    for (QObject* child : screen->column()->viewport()->children()) {
        if (child->isWidgetType()) {
            EXPECT_NE(qobject_cast<ReuseComptnce*>(child), nullptr)
                << child->metaObject()->className();
        }
    }
}

// The level screen is the first screen of the program: it builds the cards in view, not all
// 59, and lets go of the ones scrolled away.
TEST_F(LevelScreenTest, BuildsOnlyTheCardsInView) {
    ByRankReuse* screen = showLevelScreen();
    const std::vector<ReuseComptnce*> first = screen->cardsInView();
    ASSERT_FALSE(first.empty());
    EXPECT_LE(first.size(), 8u) << "a 1000-high window shows about six cards";
    EXPECT_EQ(first.front(), screen->cardAt(0));
    EXPECT_EQ(screen->findChildren<ReuseComptnce*>().size(), qsizetype(first.size()));
    const QRect view = screen->column()->viewport()->rect();
    for (ReuseComptnce* c : first) {
        EXPECT_TRUE(c->isVisible());
        EXPECT_TRUE(view.intersects(c->geometry())) << c->accessibleName().toStdString();
    }

    ASSERT_NE(screen->showCard(58), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(screen->cardAt(0), nullptr) << "the first card was let go";
    EXPECT_LE(screen->findChildren<ReuseComptnce*>().size(), 8);
    const QRect last = screen->cardAt(58)->geometry();
    EXPECT_TRUE(view.contains(last)) << "the last card shows whole";
}

// Layout that holds at every window width the program allows: six equal buttons in one evenly
// spaced row inside the card, captions with room for their text, the title wrapping beside the
// code without pushing it, and nothing overlapping.
TEST_F(LevelScreenTest, CardsReadWellFromWideToNarrowWindows) {
    for (int windowWidth : {1500, 1000, 800, 600}) {
        SCOPED_TRACE("window width " + std::to_string(windowWidth));
        ByRankReuse* screen = showLevelScreen(windowWidth);
        ASSERT_NE(screen, nullptr);
        for (ReuseComptnce* c : screen->cardsInView()) {
            EXPECT_LE(c->geometry().right(), screen->column()->viewport()->width())
                << "no horizontal overflow";
        }
        for (auto [level, code] :
             {std::pair{"ENGINE MANAGEMENT LEVEL", "F4 - C11"}, std::pair{"GMDSS", "F1 - C1"},
              std::pair{"DECK MANAGEMENT LEVEL", "F2-C14"}}) {
            SCOPED_TRACE(code);
            ReuseComptnce* c = card(screen, level, code);
            ASSERT_NE(c, nullptr);
            const QRect inside = c->rect();
            EXPECT_GT(c->width(), screen->width() - 60) << "the card spans the page";

            const auto& buttons = c->buttons();
            ASSERT_EQ(buttons.size(), 6u);
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                CardButton* b = buttons[i];
                SCOPED_TRACE(b->text().toStdString());
                EXPECT_TRUE(inside.contains(b->geometry())) << "button inside the card";
                EXPECT_NEAR(b->width(), buttons[0]->width(), 1) << "equal widths";
                EXPECT_EQ(b->y(), buttons[0]->y()) << "one row";
                EXPECT_GE(b->height(), b->heightForWidth(b->width())) << "caption has room";
                EXPECT_EQ(b->fitsOnOneLine(b->width()),
                          buttons[0]->fitsOnOneLine(buttons[0]->width()))
                    << "one arrangement for the whole row";
                if (i > 0) {
                    const int gap = b->x() - buttons[i - 1]->geometry().right();
                    const int firstGap = buttons[1]->x() - buttons[0]->geometry().right();
                    EXPECT_GT(gap, 0);
                    EXPECT_NEAR(gap, firstGap, 1) << "evenly spaced";
                }
            }
            EXPECT_NEAR(buttons.front()->x() - c->rect().left(),
                        c->rect().right() - buttons.back()->geometry().right(), 1)
                << "the row is centred in the card";

            QLabel* codeLabel = c->codeLabel();
            QLabel* title = c->titleLabel();
            EXPECT_GE(codeLabel->width(), codeLabel->sizeHint().width()) << "code not squeezed";
            EXPECT_GT(title->x(), codeLabel->geometry().right()) << "title right of the code";
            EXPECT_LE(title->geometry().right(), inside.right());
            EXPECT_GE(title->height(), title->heightForWidth(title->width()))
                << "every line of the title shows";
            EXPECT_LT(title->geometry().bottom(), buttons[0]->y());
            EXPECT_LT(codeLabel->geometry().bottom(), buttons[0]->y());
            EXPECT_LT(c->levelBadge()->geometry().bottom(), title->y());
            EXPECT_LT(c->levelBadge()->geometry().right(), c->countsBadge()->x())
                << "badges at opposite ends";
            EXPECT_LE(c->countsBadge()->geometry().right(), inside.right());
        }
        ReuseComptnce* longTitle = card(screen, "ENGINE MANAGEMENT LEVEL", "F4 - C11");
        const int lineHeight = longTitle->titleLabel()->fontMetrics().height();
        EXPECT_GE(longTitle->titleLabel()->height(), 2 * lineHeight) << "long title wraps";
        navigator->resetTo(new QWidget());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Launch {
    const char* caption;
    const char* level;
    const char* code;
    // The launched mode's record, and the others kept.
    std::function<void(const StudyState&)> checkSelections;
    std::function<bool(QWidget*)> isModeScreen;
};

TEST_F(LevelScreenTest, ModeButtonsFillTheirSelectionResetTheWindowAndOpenTheirScreen) {
    const std::vector<Launch> launches = {
        {"SCAN MODE", "DECK MANAGEMENT LEVEL", "F1-C1",
         [](const StudyState& study) {
             EXPECT_EQ(study.scan.ScanSelection().levelCaption, "DECK MANAGEMENT LEVEL");
             EXPECT_EQ(study.scan.ScanSelection().bankPath, "assets/data/deckman/competence1.json");
             EXPECT_EQ(study.scan.ScanSelection().itemCountText, "266");
             EXPECT_EQ(study.search.SearchSelection().bankPath, "search.json");
             EXPECT_EQ(study.practice.PracticeSelection().bankPath, "practice.json");
             EXPECT_EQ(study.mock.MockSelection().resultKey, "mockkey");
         },
         [](QWidget* w) { return qobject_cast<VelmScan*>(w) != nullptr; }},
        {"SEARCH MODE", "ENGINE OPERATIONAL LEVEL", "F4 - C16",
         [](const StudyState& study) {
             EXPECT_EQ(study.search.SearchSelection().levelCaption, "ENGINE OPERATIONAL LEVEL");
             EXPECT_EQ(study.search.SearchSelection().bankPath,
                       "assets/data/engop/competence16.json");
             EXPECT_EQ(study.search.SearchSelection().itemCountText, "264");
             EXPECT_EQ(study.scan.ScanSelection().bankPath, "scan.json");
             EXPECT_EQ(study.practice.PracticeSelection().bankPath, "practice.json");
             EXPECT_EQ(study.mock.MockSelection().resultKey, "mockkey");
         },
         [](QWidget* w) { return qobject_cast<VelmSearch*>(w) != nullptr; }},
        {"PRACTICE MODE", "DECK OPERATIONAL LEVEL", "F3 - C17",
         [](const StudyState& study) {
             EXPECT_EQ(study.practice.PracticeSelection().levelCaption, "DECK OPERATIONAL LEVEL");
             EXPECT_EQ(study.practice.PracticeSelection().bankPath,
                       "assets/data/deckop/competence17.json");
             EXPECT_EQ(study.scan.ScanSelection().bankPath, "scan.json");
             EXPECT_EQ(study.search.SearchSelection().bankPath, "search.json");
             EXPECT_EQ(study.mock.MockSelection().resultKey, "mockkey");
         },
         [](QWidget* w) { return qobject_cast<VelmPracticeTest*>(w) != nullptr; }},
        {"MOCK MODE", "GMDSS", "F1 - C1",
         [](const StudyState& study) {
             EXPECT_EQ(study.mock.MockSelection().levelCaption, "GMDSS");
             EXPECT_EQ(study.mock.MockSelection().bankPath, "assets/data/goc/competence1.json");
             EXPECT_EQ(study.mock.MockSelection().resultKey, "gmdssc1");
             EXPECT_EQ(study.mock.MockSelection().mockItemCount, 85);
             EXPECT_EQ(study.mock.MockSelection().bankItemCount, 1024);
             EXPECT_EQ(study.scan.ScanSelection().bankPath, "scan.json");
             EXPECT_EQ(study.search.SearchSelection().bankPath, "search.json");
             EXPECT_EQ(study.practice.PracticeSelection().bankPath, "practice.json");
         },
         [](QWidget* w) { return qobject_cast<VelmMock*>(w) != nullptr; }},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.caption);
        markSelections();
        windowManager.autoReady = false;
        ByRankReuse* screen = showLevelScreen();
        windowManager.takeCalls();

        click(card(screen, launch.level, launch.code), launch.caption);

        launch.checkSelections(study());
        ASSERT_EQ(navigator->depth(), 2) << "the menu page stays below the mode screen";
        EXPECT_TRUE(launch.isModeScreen(navigator->top()));
        EXPECT_EQ(windowManager.takeCalls(), QStringList({"waitUntilReadyToShow"}))
            << "the window reset is requested, not waited for";
        windowManager.runReady();
        const QStringList ready = windowManager.takeCalls();
        ASSERT_GE(ready.size(), 3);
        EXPECT_EQ(ready.mid(ready.size() - 3),
                  QStringList({"show", "focus", "setMaximumSize 1500x1000"}));

        navigator->resetTo(new QWidget());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LevelScreenTest, FavoriteAndWrongAnswersOpenAPracticeOverTheirQuestions) {
    struct Case {
        const char* caption;
        PracticeScope scope;
        const char* modeName;
    };
    const Case cases[] = {
        {"MARK FAVORITE", PracticeScope::MarkedQuestions, "MARKED QUESTIONS"},
        {"WRONG ANSWERS", PracticeScope::WrongAnswers, "WRONG ANSWERS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        markSelections();
        ByRankReuse* screen = showLevelScreen();
        ReuseComptnce* card = screen->cardAt(0);
        ASSERT_NE(card, nullptr);
        windowManager.takeCalls();
        CardButton* b = button(card, c.caption);
        const QImage idle = b->grab().toImage();
        QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
        EXPECT_NE(b->grab().toImage(), idle) << "the press shows";
        QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
        QApplication::processEvents();

        // The practice selection names the card's competence and what to go through; the other
        // modes' selections stay; the window is reset and the practice screen pushed.
        const PracticeSelectionRecord& practice = study().practice.PracticeSelection();
        EXPECT_EQ(practice.bankPath, "assets/data/deckman/competence1.json");
        EXPECT_EQ(practice.resultKey, "deckmanc1");
        EXPECT_EQ(practice.scope, c.scope);
        EXPECT_EQ(study().scan.ScanSelection().bankPath, "scan.json");
        EXPECT_EQ(study().mock.MockSelection().resultKey, "mockkey");
        EXPECT_FALSE(windowManager.calls.isEmpty());
        ASSERT_EQ(navigator->depth(), 2);
        EXPECT_EQ(navigator->top()->objectName(), "velmPracticeTest");
        auto* mode = navigator->top()->findChild<QLabel*>("headerModeName");
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->text(), c.modeName);

        navigator->resetTo(new QWidget());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace velmor
