// Practice mode as the user drives it: picking, submitting, revealing, keys, leaving and
// coming back, small banks; an idle screen that does no work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/Reusable/mode_selections.h"
#include "Pages/VelmorCRP/answer_box.h"
#include "Pages/VelmorCRP/bank_cache.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/practice_rules.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "app_fixture.h"
#include "navigation/mode_navigation.h"
#include "navigation/navigator.h"
#include "style/colors.h"

namespace velmor {
namespace {

using testing::makeBank;

constexpr const char* kPath = "assets/data/deckman/competence1.json";

class PracticeScreenTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        addBank(kPath, makeBank(266));
        root->show();
    }
    void TearDown() override {
        // Lets the window requests of the last step finish while the fake window manager lives.
        waitUntil([] { return false; }, 20);
        AppFixture::TearDown();
    }

    VelmPracticeTest* open(const char* path = kPath) {
        PracticeSelection = {"DECK MANAGEMENT LEVEL", path};
        auto* screen = new VelmPracticeTest();
        openModeScreen(screen);
        waitUntil([screen] { return screen->findChild<QLabel*>("cardTitle") != nullptr; });
        settle();
        return screen;
    }
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    QWidget* screen() const { return navigator->top(); }
    QString figure(const char* name) const {
        auto* label = screen()->findChild<QLabel*>(name);
        return label ? label->text() : QString("<none>");
    }
    // "1 / 266", wrong, correct.
    std::tuple<QString, QString, QString> counts() const {
        return {figure("itemsFigure"), figure("wrongFigure"), figure("correctFigure")};
    }
    // The letters of the choice buttons from top to bottom.
    QString order() const {
        auto buttons = screen()->findChildren<ChoiceButton*>();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        QString letters;
        for (ChoiceButton* b : buttons) {
            letters += QChar('A' + static_cast<int>(b->letter()));
        }
        return letters;
    }
    ChoiceButton* choice(const char* name) const {
        return screen()->findChild<ChoiceButton*>(name);
    }
    void click(const char* name) {
        auto* button = screen()->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    bool answerBoxShown() const { return screen()->findChild<AnswerBox*>()->isVisible(); }
    void leave() {
        click("backButton");
        ASSERT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
    }
};

using Counts = std::tuple<QString, QString, QString>;

TEST_F(PracticeScreenTest, OpensOnPositionOneWithChoicesInLetterOrder) {
    open();
    EXPECT_EQ(counts(), (Counts{"1 / 266", "0", "0"}));
    EXPECT_EQ(figure("cardTitle"), "title 1");
    EXPECT_EQ(figure("headerModeName"), "PRACTICE TEST MODE");
    EXPECT_EQ(order(), "ABCD");
    EXPECT_EQ(choice("ChoiceA")->text(), "answer 1");
    EXPECT_EQ(choice("ChoiceD")->text(), "wrong 1 d");
    EXPECT_FALSE(answerBoxShown());
    EXPECT_TRUE(screen()->findChild<QToolButton*>("Show answer")->toolTip().startsWith("Show"));
}

TEST_F(PracticeScreenTest, SubmittingCountsMovesOnAndShufflesTheSameButtons) {
    VelmPracticeTest* practice = open();
    const auto before = practice->findChildren<ChoiceButton*>();
    click("ChoiceA");
    EXPECT_EQ(choice("ChoiceA")->currentColours().fill, colors::kTeal);
    click("SUBMIT ANSWER");
    EXPECT_EQ(counts(), (Counts{"2 / 266", "0", "1"}));
    EXPECT_EQ(figure("cardTitle"), "title 2");
    EXPECT_EQ(choice("ChoiceA")->text(), "answer 2");
    // Nothing is picked on the new question, and the buttons are the same widgets.
    EXPECT_EQ(PracticeChoice.selectedLetter, "H");
    for (ChoiceButton* b : practice->findChildren<ChoiceButton*>()) {
        EXPECT_EQ(b->currentColours().fill, QColor(Qt::transparent));
        EXPECT_TRUE(before.contains(b));
        EXPECT_TRUE(b->hasBank());
    }
    EXPECT_EQ(practice->findChildren<ChoiceButton*>().size(), 4);

    click("ChoiceC");
    click("SUBMIT ANSWER");
    EXPECT_EQ(counts(), (Counts{"3 / 266", "1", "1"}));
}

TEST_F(PracticeScreenTest, SubmittingWithoutANewPickCountsWrong) {
    open();
    click("SUBMIT ANSWER");  // nothing picked since the start
    EXPECT_EQ(counts(), (Counts{"2 / 266", "1", "0"}));
    click("ChoiceA");
    click("SUBMIT ANSWER");
    click("SUBMIT ANSWER");  // the pick of the previous question does not carry over
    EXPECT_EQ(counts(), (Counts{"4 / 266", "2", "1"}));
}

TEST_F(PracticeScreenTest, TheEyeRevealsTheAnswerAndMarksOnlyItsLetter) {
    open();
    click("Show answer");
    EXPECT_TRUE(answerBoxShown());
    EXPECT_EQ(figure("answerExplanation"), "explanation 1");
    EXPECT_EQ(figure("answerStrip"), "ANSWER & KEYWORDS");
    EXPECT_EQ(choice("ChoiceA")->currentColours().text, colors::kGreen);
    EXPECT_EQ(choice("ChoiceB")->currentColours().text, QColor(Qt::black));
    EXPECT_TRUE(screen()->findChild<QToolButton*>("Show answer")->toolTip().startsWith("Hide"));

    click("Show answer");
    EXPECT_FALSE(answerBoxShown());
    EXPECT_EQ(choice("ChoiceA")->currentColours().text, QColor(Qt::black));

    // A submission closes the answer for the next question.
    click("Show answer");
    click("SUBMIT ANSWER");
    EXPECT_FALSE(answerBoxShown());
    EXPECT_EQ(choice("ChoiceA")->currentColours().border, colors::kTeal);
}

TEST_F(PracticeScreenTest, AnAnswerInLowerCaseOpensTheBoxButMarksNothing) {
    addBank("lower.json", R"([{"title":"t0","ques":"q0","A":"a0","B":"b0","C":"c0","D":"d0",
        "ans":"a","pic":"","points":1,"exp":"e0"},{"title":"t1","ques":"q1","A":"a1","B":"b1",
        "C":"c1","D":"d1","ans":"a","pic":"","points":1,"exp":"why a1"}])");
    open("lower.json");
    click("Show answer");
    EXPECT_TRUE(answerBoxShown());
    EXPECT_EQ(figure("answerExplanation"), "why a1");
    for (ChoiceButton* b : screen()->findChildren<ChoiceButton*>()) {
        EXPECT_NE(b->currentColours().text, colors::kGreen) << b->objectName().toStdString();
        EXPECT_NE(b->currentColours().border, colors::kGreen);
    }
}

TEST_F(PracticeScreenTest, AfterTheLastQuestionThePracticeStartsOver) {
    addBank("three.json", makeBank(3));
    open("three.json");
    EXPECT_EQ(counts(), (Counts{"1 / 3", "0", "0"}));
    click("ChoiceA");
    click("SUBMIT ANSWER");
    EXPECT_EQ(counts(), (Counts{"2 / 3", "0", "1"}));
    click("SUBMIT ANSWER");
    EXPECT_EQ(counts(), (Counts{"1 / 3", "0", "0"}));
    EXPECT_EQ(figure("cardTitle"), "title 1");
}

TEST_F(PracticeScreenTest, ABankOfOneQuestionShowsItAndStaysOnIt) {
    addBank("one.json", makeBank(1));
    open("one.json");
    EXPECT_EQ(counts(), (Counts{"0 / 1", "0", "0"}));
    EXPECT_EQ(figure("cardTitle"), "title 0");
    EXPECT_EQ(choice("ChoiceA")->text(), "answer 0");
    click("ChoiceA");
    click("SUBMIT ANSWER");
    EXPECT_EQ(counts(), (Counts{"0 / 1", "0", "0"}));
    EXPECT_EQ(choice("ChoiceB")->text(), "wrong 0 b");
}

TEST_F(PracticeScreenTest, AnEmptyBankShowsNoQuestionAndTheBackArrowWorks) {
    addBank("empty.json", "[]");
    PracticeSelection = {"GMDSS", "empty.json"};
    auto* practice = new VelmPracticeTest();
    openModeScreen(practice);
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(practice->findChild<QLabel*>("cardTitle"), nullptr);
    EXPECT_FALSE(practice->findChild<QPushButton*>("SUBMIT ANSWER")->isVisible());
    QTest::keyClick(practice, Qt::Key_Return);  // nothing to submit
    EXPECT_EQ(PracticeProgress.wrongCount, 0);
    leave();
}

TEST_F(PracticeScreenTest, LeavingStartsOverAndKeepsARevealedAnswer) {
    open();
    for (const char* pick :
         {"ChoiceB", "ChoiceA", "ChoiceC", "ChoiceA", "ChoiceD", "ChoiceA", "ChoiceB", "ChoiceC"}) {
        click(pick);
        click("SUBMIT ANSWER");
    }
    EXPECT_EQ(counts(), (Counts{"9 / 266", "5", "3"}));
    click("Show answer");
    click("ChoiceB");
    leave();
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_EQ(PracticeChoice.selectedLetter, "H");

    open();
    EXPECT_EQ(counts(), (Counts{"1 / 266", "0", "0"}));
    EXPECT_TRUE(answerBoxShown());
    EXPECT_EQ(figure("answerExplanation"), "explanation 1");
    EXPECT_EQ(choice("ChoiceA")->currentColours().text, colors::kGreen);
    EXPECT_EQ(choice("ChoiceB")->currentColours().fill, QColor(Qt::transparent));
}

TEST_F(PracticeScreenTest, KeysPickByPlaceSubmitRevealAndLeave) {
    VelmPracticeTest* practice = open();
    practice->reseedShuffler(5);
    QTest::keyClick(practice, Qt::Key_3);  // the third button from the top: C at the start
    EXPECT_EQ(PracticeChoice.selectedLetter, "C");
    QTest::keyClick(practice, Qt::Key_A);
    EXPECT_EQ(PracticeChoice.selectedLetter, "A");
    QTest::keyClick(practice, Qt::Key_Return);
    settle();
    EXPECT_EQ(counts(), (Counts{"2 / 266", "0", "1"}));

    // After the shuffle the keys follow the places on screen.
    const QString now = order();
    QTest::keyClick(practice, Qt::Key_4);
    EXPECT_EQ(QString::fromStdString(PracticeChoice.selectedLetter), QString(now[3]));
    QTest::keyClick(practice, Qt::Key_B);
    EXPECT_EQ(QString::fromStdString(PracticeChoice.selectedLetter), QString(now[1]));

    QTest::keyClick(practice, Qt::Key_Space);
    settle();
    EXPECT_TRUE(answerBoxShown());
    QTest::keyClick(practice, Qt::Key_E);
    settle();
    EXPECT_FALSE(answerBoxShown());

    QTest::keyClick(practice, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
}

TEST_F(PracticeScreenTest, TheBookmarkChangesNothing) {
    open();
    click("ChoiceB");
    click("Bookmark");
    EXPECT_EQ(counts(), (Counts{"1 / 266", "0", "0"}));
    EXPECT_EQ(PracticeChoice.selectedLetter, "B");
    EXPECT_FALSE(answerBoxShown());
}

TEST_F(PracticeScreenTest, EachLetterComesFirstEquallyOftenAfterSubmissions) {
    addBank("big.json", makeBank(1000));
    VelmPracticeTest* practice = open("big.json");
    practice->reseedShuffler(424242);
    constexpr int kSubmissions = 400;
    std::map<QChar, int> first;
    for (int i = 0; i < kSubmissions; ++i) {
        click("SUBMIT ANSWER");
        ++first[order()[0]];
    }
    const double expected = kSubmissions / 4.0;
    double chiSquare = 0;
    for (const QChar letter : {QChar('A'), QChar('B'), QChar('C'), QChar('D')}) {
        chiSquare += (first[letter] - expected) * (first[letter] - expected) / expected;
    }
    // 3 degrees of freedom: 16.3 is exceeded by chance once in a thousand.
    EXPECT_LT(chiSquare, 16.3);
}

// Counts the paint events of every widget inside `screen`.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* screen) : screen_(screen) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && (widget == screen_ || screen_->isAncestorOf(widget))) {
                ++paints;
            }
        }
        return false;
    }

private:
    QWidget* screen_;
};

TEST_F(PracticeScreenTest, AnIdleScreenDecodesAndPaintsNothing) {
    VelmPracticeTest* practice = open();
    click("ChoiceB");
    click("Show answer");
    waitUntil([] { return false; }, 300);  // let the last repaints land

    const int decodes = BankCache::instance().decodeCount();
    PaintCounter counter(practice);
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(BankCache::instance().decodeCount(), decodes);

    // A change repaints, and then it is quiet again.
    click("SUBMIT ANSWER");
    waitUntil([] { return false; }, 300);
    EXPECT_GT(counter.paints, 0);
    const int afterSubmit = counter.paints;
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(counter.paints, afterSubmit);
    EXPECT_EQ(BankCache::instance().decodeCount(), decodes);
}

}  // namespace
}  // namespace velmor
