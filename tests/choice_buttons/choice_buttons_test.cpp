// The answer choice buttons: their colour table, "Loading. . . ." until the bank is there, a
// press that makes exactly one pick, repaints only when the shared state changes, and the
// practice and mock variants reading their own records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "Pages/Reusable/mode_selections.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/mock_state.h"
#include "Pages/VelmorCRP/practice_rules.h"
#include "app_fixture.h"
#include "style/colors.h"

namespace velmor {
namespace {

using testing::AppFixture;
using testing::makeBank;

const QColor kNone = Qt::transparent;

struct ColourCase {
    ChoiceVariant variant;
    bool highlighted;
    bool correctMark;
    ChoiceColours expected;
};

class ColourTable : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourTable, Matches) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(choiceColours(c.variant, c.highlighted, c.correctMark), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourTable,
    ::testing::Values(
        ColourCase{ChoiceVariant::Mock, true, false, {colors::kTeal, Qt::white, colors::kTeal}},
        ColourCase{ChoiceVariant::Mock, false, false, {kNone, Qt::black, colors::kTeal}},
        // a mock button never shows what is correct
        ColourCase{ChoiceVariant::Mock, true, true, {colors::kTeal, Qt::white, colors::kTeal}},
        ColourCase{ChoiceVariant::Mock, false, true, {kNone, Qt::black, colors::kTeal}},
        ColourCase{ChoiceVariant::Practice, true, false, {colors::kTeal, Qt::white, colors::kTeal}},
        ColourCase{ChoiceVariant::Practice, true, true, {colors::kTeal, Qt::white, colors::kGreen}},
        ColourCase{ChoiceVariant::Practice, false, true, {kNone, colors::kGreen, colors::kGreen}},
        ColourCase{ChoiceVariant::Practice, false, false, {kNone, Qt::black, colors::kTeal}}));

TEST(ChoiceKeys, LettersAndDigitsNameAPlaceOnScreen) {
    EXPECT_EQ(choicePlaceForKey(Qt::Key_A), 0);
    EXPECT_EQ(choicePlaceForKey(Qt::Key_D), 3);
    EXPECT_EQ(choicePlaceForKey(Qt::Key_1), 0);
    EXPECT_EQ(choicePlaceForKey(Qt::Key_4), 3);
    EXPECT_EQ(choicePlaceForKey(Qt::Key_E), std::nullopt);
    EXPECT_EQ(choicePlaceForKey(Qt::Key_5), std::nullopt);
    EXPECT_EQ(choicePlaceForKey(Qt::Key_0), std::nullopt);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

constexpr const char* kPath = "assets/data/deckman/competence1.json";

// Four buttons of one variant in a shown column.
class ChoiceButtonsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        addBank(kPath, makeBank(20));
        PracticeSelection = {"DECK MANAGEMENT LEVEL", kPath};
        MockSelection = {"DECK MANAGEMENT LEVEL", kPath, "deckmanc1", 10, 20};
        column = std::make_unique<QWidget>();
        column->resize(800, 400);
        layout = new QVBoxLayout(column.get());
    }
    void TearDown() override {
        column.reset();
        AppFixture::TearDown();
    }

    template <class A, class B, class C, class D>
    void makeButtons() {
        buttons = {new A(column.get()), new B(column.get()), new C(column.get()),
                   new D(column.get())};
        arrangeChoiceButtons(layout, 0, buttons);
        column->show();
        settle();
    }

    void settle() {
        waitUntil([this] { return buttons[0]->hasBank(); });
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    ChoiceButton* button(ChoiceLetter letter) const {
        return buttons[static_cast<std::size_t>(letter)];
    }

    std::unique_ptr<QWidget> column;
    QVBoxLayout* layout = nullptr;
    std::array<ChoiceButton*, 4> buttons{};
};

TEST_F(ChoiceButtonsTest, ShowLoadingUntilTheBankIsDecodedThenTheirChoices) {
    PracticeProgress.position = 3;
    practice::ChoiceB before(column.get());
    EXPECT_FALSE(before.hasBank());
    EXPECT_EQ(before.text(), "Loading. . . .");
    QTest::mouseClick(&before, Qt::LeftButton);
    EXPECT_EQ(PracticeChoice.selectedLetter, "H");  // nothing to press while loading

    ASSERT_TRUE(waitUntil([&] { return before.hasBank(); }));
    EXPECT_EQ(before.text(), "wrong 3 b");

    // With the bank decoded, a new button has it at once.
    practice::ChoiceD after(column.get());
    EXPECT_TRUE(after.hasBank());
    EXPECT_EQ(after.text(), "wrong 3 d");
}

TEST_F(ChoiceButtonsTest, AnAmpersandInAChoiceIsShownAndMakesNoShortcut) {
    std::string bank = makeBank(20);
    for (std::size_t at = bank.find("wrong "); at != std::string::npos;
         at = bank.find("wrong ", at + 8)) {
        bank.replace(at, 6, "wrong &");
    }
    addBank(kPath, bank);
    PracticeProgress.position = 3;
    makeButtons<practice::ChoiceA, practice::ChoiceB, practice::ChoiceC, practice::ChoiceD>();
    for (ChoiceButton* b : buttons) {
        EXPECT_TRUE(b->shortcut().isEmpty()) << b->text().toStdString();
    }
    EXPECT_EQ(button(ChoiceLetter::B)->text(), "wrong &3 b");
    // Alt with the character after the "&" picks nothing (a shortcut would click after a delay).
    QApplication::setActiveWindow(column.get());
    QTest::keyClick(column.get(), Qt::Key_3, Qt::AltModifier);
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(PracticeChoice.selectedLetter, "H");
}

TEST_F(ChoiceButtonsTest, StayOnLoadingWhenTheBankFails) {
    addBank(kPath, "{\"not\": \"a bank\"}");
    makeButtons<practice::ChoiceA, practice::ChoiceB, practice::ChoiceC, practice::ChoiceD>();
    waitUntil([] { return false; }, 200);
    for (ChoiceButton* b : buttons) {
        EXPECT_EQ(b->text(), "Loading. . . .");
        QTest::mouseClick(b, Qt::LeftButton);
        b->click();
    }
    EXPECT_EQ(PracticeChoice.selectedLetter, "H");
    EXPECT_FALSE(PracticeChoice.highlightA || PracticeChoice.highlightB ||
                 PracticeChoice.highlightC || PracticeChoice.highlightD);
}

TEST_F(ChoiceButtonsTest, APressPicksItsLetterAloneAndRepaintsTheOthersOnce) {
    makeButtons<practice::ChoiceA, practice::ChoiceB, practice::ChoiceC, practice::ChoiceD>();
    PaintCounter paintsOfA(button(ChoiceLetter::A));

    QTest::mouseClick(button(ChoiceLetter::A), Qt::LeftButton);
    EXPECT_EQ(PracticeChoice.selectedLetter, "A");
    EXPECT_TRUE(PracticeChoice.highlightA);
    settle();

    const int paintsBefore = paintsOfA.paints;
    QTest::mouseClick(button(ChoiceLetter::B), Qt::LeftButton);
    EXPECT_EQ(PracticeChoice.selectedLetter, "B");
    EXPECT_FALSE(PracticeChoice.highlightA);
    EXPECT_TRUE(PracticeChoice.highlightB);
    EXPECT_FALSE(PracticeChoice.highlightC || PracticeChoice.highlightD);
    EXPECT_EQ(button(ChoiceLetter::B)->currentColours().fill, colors::kTeal);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours().fill, kNone);
    // A shows its unpicked look with one repaint, then nothing more happens.
    settle();
    EXPECT_EQ(paintsOfA.paints, paintsBefore + 1);
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(paintsOfA.paints, paintsBefore + 1);

    // Pressing the same button again changes nothing.
    QTest::mouseClick(button(ChoiceLetter::B), Qt::LeftButton);
    EXPECT_EQ(PracticeChoice.selectedLetter, "B");
    EXPECT_TRUE(PracticeChoice.highlightB);
}

TEST_F(ChoiceButtonsTest, APressLeavesTheCorrectMarksAlone) {
    makeButtons<practice::ChoiceA, practice::ChoiceB, practice::ChoiceC, practice::ChoiceD>();
    PracticeChoice.correctMarkA = true;
    practice::announceChoiceStateChanged();
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{kNone, colors::kGreen, colors::kGreen}));

    QTest::mouseClick(button(ChoiceLetter::A), Qt::LeftButton);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{colors::kTeal, Qt::white, colors::kGreen}));

    QTest::mouseClick(button(ChoiceLetter::C), Qt::LeftButton);
    EXPECT_TRUE(PracticeChoice.correctMarkA);
    EXPECT_EQ(button(ChoiceLetter::C)->currentColours().fill, colors::kTeal);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{kNone, colors::kGreen, colors::kGreen}));
}

TEST_F(ChoiceButtonsTest, MockButtonsReadTheMockRecordsAndNeverShowGreen) {
    velmor::random = 7;
    makeButtons<mock::ChoiceA, mock::ChoiceB, mock::ChoiceC, mock::ChoiceD>();
    EXPECT_EQ(button(ChoiceLetter::A)->text(), "answer 7");
    EXPECT_EQ(button(ChoiceLetter::C)->text(), "wrong 7 c");

    QTest::mouseClick(button(ChoiceLetter::C), Qt::LeftButton);
    EXPECT_EQ(MockChoice.selectedLetter, "C");
    EXPECT_TRUE(MockChoice.highlightC);
    EXPECT_EQ(PracticeChoice.selectedLetter, "H");  // the practice record is not touched

    // Even a practice correct mark does not reach a mock button.
    PracticeChoice.correctMarkA = true;
    practice::announceChoiceStateChanged();
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{kNone, Qt::black, colors::kTeal}));

    // The mock screen moves to another item and clears the highlights.
    velmor::random = 12;
    clearHighlights(MockChoice);
    mock::announceChoiceStateChanged();
    EXPECT_EQ(button(ChoiceLetter::A)->text(), "answer 12");
    EXPECT_EQ(button(ChoiceLetter::C)->currentColours().fill, kNone);
}

TEST_F(ChoiceButtonsTest, APositionOutsideTheBankShowsAnUnpickableEmptyButton) {
    velmor::random = 25;  // the catalogue's count is larger than this bank
    makeButtons<mock::ChoiceA, mock::ChoiceB, mock::ChoiceC, mock::ChoiceD>();
    EXPECT_TRUE(button(ChoiceLetter::B)->hasBank());
    EXPECT_FALSE(button(ChoiceLetter::B)->showsChoice());
    EXPECT_EQ(button(ChoiceLetter::B)->text(), "");
    QTest::mouseClick(button(ChoiceLetter::B), Qt::LeftButton);
    EXPECT_EQ(MockChoice.selectedLetter, "H");
}

TEST_F(ChoiceButtonsTest, ArrangingMovesTheSameButtonsAndUpdatesTheirKeys) {
    makeButtons<practice::ChoiceA, practice::ChoiceB, practice::ChoiceC, practice::ChoiceD>();
    const std::array<ChoiceButton*, 4> reordered{buttons[2], buttons[0], buttons[3], buttons[1]};
    arrangeChoiceButtons(layout, 0, reordered);
    settle();
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(layout->itemAt(place)->widget(), reordered[static_cast<std::size_t>(place)]);
    }
    EXPECT_LT(reordered[0]->y(), reordered[1]->y());
    EXPECT_LT(reordered[2]->y(), reordered[3]->y());
    EXPECT_EQ(layout->count(), 4);
    EXPECT_TRUE(reordered[0]->toolTip().contains("key A or 1"))
        << reordered[0]->toolTip().toStdString();
    EXPECT_TRUE(reordered[3]->toolTip().contains("key D or 4"));
    EXPECT_EQ(column->findChildren<ChoiceButton*>().size(), 4);
}

TEST_F(ChoiceButtonsTest, LongChoicesWrapAndGrowTheButton) {
    std::string longText(400, 'x');
    for (std::size_t i = 40; i < longText.size(); i += 41) {
        longText[i] = ' ';
    }
    addBank("long.json",
            R"([{"title":"t","ques":"q","A":")" + longText +
                R"(","B":"b","C":"c","D":"d","ans":"A","pic":"","points":1,"exp":"e"}])");
    PracticeSelection.bankPath = "long.json";
    PracticeProgress.position = 0;
    makeButtons<practice::ChoiceA, practice::ChoiceB, practice::ChoiceC, practice::ChoiceD>();
    EXPECT_GT(button(ChoiceLetter::A)->height(), 2 * button(ChoiceLetter::B)->height());
}

}  // namespace
}  // namespace velmor
