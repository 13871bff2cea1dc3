// The answer choice buttons: their colour table, "Loading. . . ." until the screen has its
// bank, a press that makes exactly one pick in the state the screen feeds them from, a repaint
// only of what a state change changed, and the practice and mock variants showing their own
// records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/velm-mock.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "app_fixture.h"
#include "core/bank_decoder.h"
#include "core/mode_selections.h"
#include "core/study_state.h"
#include "navigation/navigator.h"
#include "style/colours.h"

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
        ColourCase{ChoiceVariant::Mock, true, false, {colours::kTeal, Qt::white, colours::kTeal}},
        ColourCase{ChoiceVariant::Mock, false, false, {kNone, Qt::black, colours::kTeal}},
        // a mock button never shows what is correct
        ColourCase{ChoiceVariant::Mock, true, true, {colours::kTeal, Qt::white, colours::kTeal}},
        ColourCase{ChoiceVariant::Mock, false, true, {kNone, Qt::black, colours::kTeal}},
        ColourCase{
            ChoiceVariant::Practice, true, false, {colours::kTeal, Qt::white, colours::kTeal}},
        ColourCase{
            ChoiceVariant::Practice, true, true, {colours::kTeal, Qt::white, colours::kGreen}},
        ColourCase{ChoiceVariant::Practice, false, true, {kNone, colours::kGreen, colours::kGreen}},
        ColourCase{ChoiceVariant::Practice, false, false, {kNone, Qt::black, colours::kTeal}}));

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

QuestionList decoded(const std::string& json) {
    auto bank = decodeBank(json);
    EXPECT_TRUE(bank.has_value());
    return bank ? std::move(*bank) : QuestionList{};
}

// The four buttons of one variant in a shown column, fed from a state the test owns the way a
// screen feeds them: a pick goes to the state, and each change of the state is shown.
class ChoiceButtonsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        column = std::make_unique<QWidget>();
        column->resize(800, 400);
        layout = new QVBoxLayout(column.get());
    }
    void TearDown() override {
        column.reset();
        AppFixture::TearDown();
    }

    // Practice buttons showing `bank` at the practice state's position, with its marks.
    void showPractice(QuestionList shownBank) {
        bank = std::move(shownBank);
        buttons = new ChoiceButtons(ChoiceVariant::Practice, column.get(), layout);
        QObject::connect(buttons, &ChoiceButtons::picked, &practice, &PracticeState::press);
        const auto show = [this] {
            buttons->showQuestion(bank[static_cast<std::size_t>(position())],
                                  practice.PracticeChoice(), &correctMarkOf);
        };
        QObject::connect(&practice, &PracticeState::changed, buttons, show);
        show();
        column->show();
        settle();
    }
    // Mock buttons showing nothing yet: the test plays the mock screen.
    void makeMockButtons() {
        buttons = new ChoiceButtons(ChoiceVariant::Mock, column.get(), layout);
        QObject::connect(buttons, &ChoiceButtons::picked, &mock, &MockState::press);
        column->show();
        settle();
    }

    int position() const { return practice.PracticeProgress().position; }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    ChoiceButton* button(ChoiceLetter letter) const { return buttons->button(letter); }

    PracticeState practice;
    MockState mock;
    QuestionList bank;
    std::unique_ptr<QWidget> column;
    QVBoxLayout* layout = nullptr;
    ChoiceButtons* buttons = nullptr;
};

// Through the practice screen, which feeds its buttons from the bank cache.
TEST_F(ChoiceButtonsTest, ShowLoadingUntilTheBankIsDecodedThenTheirChoices) {
    addBank(kPath, makeBank(20));
    const QuestionList twenty = decoded(makeBank(20));
    study().practice.submit(twenty);
    study().practice.submit(twenty);  // on to position 3
    study().practice.select(
        PracticeSelectionRecord{"DECK MANAGEMENT LEVEL", kPath, "", PracticeScope::WholeBank, ""});
    root->show();
    shell->openSelected(StudyMode::Practice);
    ChoiceButton* before = navigator->top()->findChild<ChoiceButton*>("ChoiceB");
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->hasBank());
    EXPECT_EQ(before->text(), "Loading. . . .");
    QTest::mouseClick(before, Qt::LeftButton);
    before->click();
    EXPECT_EQ(study().practice.PracticeChoice().selectedLetter, "H");  // nothing to press yet

    ASSERT_TRUE(waitUntil([&] { return before->hasBank(); }));
    EXPECT_EQ(before->text(), "wrong 3 b");

    // With the bank decoded, a new screen's buttons have it at once.
    shell->openSelected(StudyMode::Practice);
    ChoiceButton* after = navigator->top()->findChild<ChoiceButton*>("ChoiceD");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->hasBank());
    EXPECT_EQ(after->text(), "wrong 3 d");
    waitUntil([] { return false; }, 20);  // the window requests of opening finish
}

TEST_F(ChoiceButtonsTest, AnAmpersandInAChoiceIsShownAndMakesNoShortcut) {
    std::string text = makeBank(20);
    for (std::size_t at = text.find("wrong "); at != std::string::npos;
         at = text.find("wrong ", at + 8)) {
        text.replace(at, 6, "wrong &");
    }
    const QuestionList withAmpersands = decoded(text);
    practice.submit(withAmpersands);
    practice.submit(withAmpersands);  // on to position 3
    showPractice(withAmpersands);
    for (ChoiceButton* b : buttons->inOrder()) {
        EXPECT_TRUE(b->shortcut().isEmpty()) << b->text().toStdString();
    }
    EXPECT_EQ(button(ChoiceLetter::B)->text(), "wrong &3 b");
    // Alt with the character after the "&" picks nothing (a shortcut would click after a delay).
    QApplication::setActiveWindow(column.get());
    QTest::keyClick(column.get(), Qt::Key_3, Qt::AltModifier);
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(practice.PracticeChoice().selectedLetter, "H");
}

TEST_F(ChoiceButtonsTest, APressPicksItsLetterAloneAndRepaintsOnlyWhatChanged) {
    showPractice(decoded(makeBank(20)));
    std::array<std::unique_ptr<PaintCounter>, 4> paints;
    for (const ChoiceLetter letter : kChoiceLetters) {
        paints[static_cast<std::size_t>(letter)] = std::make_unique<PaintCounter>(button(letter));
    }
    const auto paintsOf = [&](ChoiceLetter letter) {
        return paints[static_cast<std::size_t>(letter)]->paints;
    };
    int changes = 0;
    QObject::connect(&practice, &PracticeState::changed, column.get(), [&] { ++changes; });

    QTest::mouseClick(button(ChoiceLetter::A), Qt::LeftButton);
    EXPECT_EQ(practice.PracticeChoice().selectedLetter, "A");
    EXPECT_TRUE(practice.PracticeChoice().highlightA);
    settle();

    const int aBefore = paintsOf(ChoiceLetter::A);
    const int cBefore = paintsOf(ChoiceLetter::C);
    const int dBefore = paintsOf(ChoiceLetter::D);
    changes = 0;
    QTest::mouseClick(button(ChoiceLetter::B), Qt::LeftButton);
    EXPECT_EQ(changes, 1) << "one press, one change of the state";
    EXPECT_EQ(practice.PracticeChoice().selectedLetter, "B");
    EXPECT_FALSE(practice.PracticeChoice().highlightA);
    EXPECT_TRUE(practice.PracticeChoice().highlightB);
    EXPECT_FALSE(practice.PracticeChoice().highlightC || practice.PracticeChoice().highlightD);
    EXPECT_EQ(button(ChoiceLetter::B)->currentColours().fill, colours::kTeal);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours().fill, kNone);
    // A shows its unpicked look with one repaint, C and D look as before and are not repainted,
    // then nothing more happens.
    settle();
    EXPECT_EQ(paintsOf(ChoiceLetter::A), aBefore + 1);
    EXPECT_EQ(paintsOf(ChoiceLetter::C), cBefore);
    EXPECT_EQ(paintsOf(ChoiceLetter::D), dBefore);
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(paintsOf(ChoiceLetter::A), aBefore + 1);
    EXPECT_EQ(paintsOf(ChoiceLetter::C), cBefore);

    // Pressing the same button again changes nothing.
    QTest::mouseClick(button(ChoiceLetter::B), Qt::LeftButton);
    EXPECT_EQ(practice.PracticeChoice().selectedLetter, "B");
    EXPECT_TRUE(practice.PracticeChoice().highlightB);
    EXPECT_FALSE(practice.PracticeChoice().highlightA);
}

TEST_F(ChoiceButtonsTest, APressLeavesTheCorrectMarksAlone) {
    const QuestionList twenty = decoded(makeBank(20));
    showPractice(twenty);
    practice.toggleAnswer(twenty[1]);  // its answer is A
    ASSERT_TRUE(practice.PracticeChoice().correctMarkA);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{kNone, colours::kGreen, colours::kGreen}));

    QTest::mouseClick(button(ChoiceLetter::A), Qt::LeftButton);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{colours::kTeal, Qt::white, colours::kGreen}));

    QTest::mouseClick(button(ChoiceLetter::C), Qt::LeftButton);
    EXPECT_TRUE(practice.PracticeChoice().correctMarkA);
    EXPECT_EQ(button(ChoiceLetter::C)->currentColours().fill, colours::kTeal);
    EXPECT_EQ(button(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{kNone, colours::kGreen, colours::kGreen}));
}

// Through the mock screen, which feeds its buttons from the mock state.
TEST_F(ChoiceButtonsTest, MockButtonsReadTheMockRecordsAndNeverShowGreen) {
    addBank(kPath, makeBank(20));
    study().mock.select(MockSelectionRecord{"DECK MANAGEMENT LEVEL", kPath, "deckmanc1", 10, 20});
    root->show();
    shell->openSelected(StudyMode::Mock);
    QWidget* screen = navigator->top();
    ASSERT_NE(qobject_cast<VelmMock*>(screen), nullptr);
    const auto mockButton = [screen](ChoiceLetter letter) {
        return screen->findChild<ChoiceButton*>(
            QString::fromStdString("Choice" + letterText(letter)));
    };
    ASSERT_TRUE(waitUntil([&] { return mockButton(ChoiceLetter::A)->showsChoice(); }));
    const MockState& state = study().mock;
    const auto item = [&state] { return std::to_string(state.random()); };
    EXPECT_EQ(mockButton(ChoiceLetter::A)->text().toStdString(), "answer " + item());
    EXPECT_EQ(mockButton(ChoiceLetter::C)->text().toStdString(), "wrong " + item() + " c");

    QTest::mouseClick(mockButton(ChoiceLetter::C), Qt::LeftButton);
    EXPECT_EQ(state.MockChoice().selectedLetter, "C");
    EXPECT_TRUE(state.MockChoice().highlightC);
    EXPECT_EQ(study().practice.PracticeChoice().selectedLetter, "H")
        << "the practice record is not touched";

    // Even a practice correct mark does not reach a mock button.
    study().practice.toggleAnswer(decoded(makeBank(20))[static_cast<std::size_t>(state.random())]);
    ASSERT_TRUE(study().practice.PracticeChoice().correctMarkA);
    for (const ChoiceLetter letter : kChoiceLetters) {
        EXPECT_NE(mockButton(letter)->currentColours().text, colours::kGreen);
        EXPECT_NE(mockButton(letter)->currentColours().border, colours::kGreen);
    }
    EXPECT_EQ(mockButton(ChoiceLetter::A)->currentColours(),
              (ChoiceColours{kNone, Qt::black, colours::kTeal}));

    // Another item shows its choices; a submission clears the highlights.
    study().mock.moveTo(state.random() == 12 ? 13 : 12);
    EXPECT_EQ(mockButton(ChoiceLetter::A)->text().toStdString(), "answer " + item());
    EXPECT_EQ(mockButton(ChoiceLetter::C)->currentColours().fill, colours::kTeal);
    QTest::mouseClick(screen->findChild<QPushButton*>("SUBMIT ANSWER"), Qt::LeftButton);
    EXPECT_EQ(state.MockProgress().itemNumber, 2);
    EXPECT_EQ(state.MockChoice().selectedLetter, "H");
    EXPECT_EQ(mockButton(ChoiceLetter::A)->text().toStdString(), "answer " + item());
    EXPECT_EQ(mockButton(ChoiceLetter::C)->currentColours().fill, kNone);
    waitUntil([] { return false; }, 20);  // the window requests of opening finish
}

// A screen shows nothing for a position outside its bank (the catalogue's count is larger than
// the bank): a button with its bank, no text, that nothing picks.
TEST_F(ChoiceButtonsTest, APositionOutsideTheBankShowsAnUnpickableEmptyButton) {
    makeMockButtons();
    mock.moveTo(25);
    buttons->showAll(ChoiceView::Kind::Nothing);
    for (ChoiceButton* b : buttons->inOrder()) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->hasBank());
        EXPECT_FALSE(b->showsChoice());
        EXPECT_EQ(b->text(), "");
        EXPECT_NE(b->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(b, Qt::LeftButton);
        b->click();
    }
    EXPECT_TRUE(buttons->pressKey(Qt::Key_B)) << "the key is the buttons' to take";
    EXPECT_EQ(mock.MockChoice().selectedLetter, "H");
    EXPECT_FALSE(mock.MockChoice().highlightB);
}

TEST_F(ChoiceButtonsTest, ShufflingMovesTheSameButtonsAndUpdatesTheirKeys) {
    layout->addWidget(new QLabel("the choices follow", column.get()));
    showPractice(decoded(makeBank(20)));
    const std::array<ChoiceButton*, 4> made = buttons->inOrder();
    buttons->reseed(7);
    for (int i = 0; i < 20 && buttons->inOrder() == made; ++i) {
        buttons->shuffle();
    }
    const std::array<ChoiceButton*, 4> reordered = buttons->inOrder();
    ASSERT_NE(reordered, made) << "no shuffle changed the order";
    settle();
    EXPECT_EQ(std::set<ChoiceButton*>(reordered.begin(), reordered.end()),
              std::set<ChoiceButton*>(made.begin(), made.end()));
    EXPECT_EQ(layout->count(), 5);
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(layout->itemAt(place + 1)->widget(), reordered[static_cast<std::size_t>(place)]);
    }
    EXPECT_LT(reordered[0]->y(), reordered[1]->y());
    EXPECT_LT(reordered[2]->y(), reordered[3]->y());
    EXPECT_TRUE(reordered[0]->toolTip().contains("key A or 1"))
        << reordered[0]->toolTip().toStdString();
    EXPECT_TRUE(reordered[3]->toolTip().contains("key D or 4"));
    EXPECT_EQ(column->findChildren<ChoiceButton*>().size(), 4);

    // The keys pick by place.
    EXPECT_TRUE(buttons->pressKey(Qt::Key_1));
    EXPECT_EQ(practice.PracticeChoice().selectedLetter, letterText(reordered[0]->letter()));
    EXPECT_TRUE(buttons->pressKey(Qt::Key_D));
    EXPECT_EQ(practice.PracticeChoice().selectedLetter, letterText(reordered[3]->letter()));
    EXPECT_FALSE(buttons->pressKey(Qt::Key_E));
}

TEST_F(ChoiceButtonsTest, LongChoicesWrapAndGrowTheButton) {
    std::string longText(400, 'x');
    for (std::size_t i = 40; i < longText.size(); i += 41) {
        longText[i] = ' ';
    }
    const QuestionList one =
        decoded(R"([{"title":"t","ques":"q","A":")" + longText +
                R"(","B":"b","C":"c","D":"d","ans":"A","pic":"","points":1,"exp":"e"}])");
    practice.keepPositionInBank(one.size());  // a bank of one question shows question 0
    showPractice(one);
    EXPECT_GT(button(ChoiceLetter::A)->height(), 2 * button(ChoiceLetter::B)->height());
}

}  // namespace
}  // namespace velmor
