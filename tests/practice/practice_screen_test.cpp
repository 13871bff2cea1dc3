// Practice mode as the user drives it: picking, submitting, revealing, keys, leaving and
// coming back, small banks, banks that cannot be read; an idle screen that does no work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "Pages/MenuPanel/menu-page.h"
#include "Pages/Reusable/loading_animation.h"
#include "Pages/VelmorCRP/answer_box.h"
#include "Pages/VelmorCRP/choice_buttons.h"
#include "Pages/VelmorCRP/velm-practice.h"
#include "app_fixture.h"
#include "bank_problem_notice.h"
#include "core/mode_selections.h"
#include "core/study_state.h"
#include "navigation/navigator.h"
#include "services/bank_cache.h"
#include "style/colours.h"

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

    // Opens practice mode on `path` as a competence card does, without waiting for the bank.
    VelmPracticeTest* openOnly(const char* path) {
        study().practice.select(PracticeSelectionRecord{"DECK MANAGEMENT LEVEL", path, "",
                                                        PracticeScope::WholeBank, ""});
        shell->openSelected(StudyMode::Practice);
        return qobject_cast<VelmPracticeTest*>(navigator->top());
    }
    // Opens it and waits for its first question.
    VelmPracticeTest* open(const char* path = kPath) {
        VelmPracticeTest* screen = openOnly(path);
        EXPECT_NE(screen, nullptr);
        waitUntil([screen] { return screen->findChild<QLabel*>("cardTitle") != nullptr; });
        settle();
        return screen;
    }
    const PracticeChoiceRecord& pick() { return study().practice.PracticeChoice(); }
    const PracticeProgressRecord& progress() { return study().practice.PracticeProgress(); }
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
    EXPECT_EQ(choice("ChoiceA")->currentColours().fill, colours::kTeal);
    click("SUBMIT ANSWER");
    EXPECT_EQ(counts(), (Counts{"2 / 266", "0", "1"}));
    EXPECT_EQ(figure("cardTitle"), "title 2");
    EXPECT_EQ(choice("ChoiceA")->text(), "answer 2");
    // Nothing is picked on the new question, and the buttons are the same widgets.
    EXPECT_EQ(pick().selectedLetter, "H");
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
    EXPECT_EQ(choice("ChoiceA")->currentColours().text, colours::kGreen);
    EXPECT_EQ(choice("ChoiceB")->currentColours().text, QColor(Qt::black));
    EXPECT_TRUE(screen()->findChild<QToolButton*>("Show answer")->toolTip().startsWith("Hide"));

    click("Show answer");
    EXPECT_FALSE(answerBoxShown());
    EXPECT_EQ(choice("ChoiceA")->currentColours().text, QColor(Qt::black));

    // A submission closes the answer for the next question.
    click("Show answer");
    click("SUBMIT ANSWER");
    EXPECT_FALSE(answerBoxShown());
    EXPECT_EQ(choice("ChoiceA")->currentColours().border, colours::kTeal);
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
        EXPECT_NE(b->currentColours().text, colours::kGreen) << b->objectName().toStdString();
        EXPECT_NE(b->currentColours().border, colours::kGreen);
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
    VelmPracticeTest* practice = openOnly("empty.json");
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(practice->findChild<QLabel*>("cardTitle"), nullptr);
    EXPECT_FALSE(practice->findChild<QPushButton*>("SUBMIT ANSWER")->isVisible());
    QTest::keyClick(practice, Qt::Key_Return);  // nothing to submit
    EXPECT_EQ(progress().wrongCount, 0);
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
    EXPECT_EQ(pick().selectedLetter, "H");

    open();
    EXPECT_EQ(counts(), (Counts{"1 / 266", "0", "0"}));
    EXPECT_TRUE(answerBoxShown());
    EXPECT_EQ(figure("answerExplanation"), "explanation 1");
    EXPECT_EQ(choice("ChoiceA")->currentColours().text, colours::kGreen);
    EXPECT_EQ(choice("ChoiceB")->currentColours().fill, QColor(Qt::transparent));
}

TEST_F(PracticeScreenTest, KeysPickByPlaceSubmitRevealAndLeave) {
    VelmPracticeTest* practice = open();
    practice->reseedShuffler(5);
    QTest::keyClick(practice, Qt::Key_3);  // the third button from the top: C at the start
    EXPECT_EQ(pick().selectedLetter, "C");
    QTest::keyClick(practice, Qt::Key_A);
    EXPECT_EQ(pick().selectedLetter, "A");
    QTest::keyClick(practice, Qt::Key_Return);
    settle();
    EXPECT_EQ(counts(), (Counts{"2 / 266", "0", "1"}));

    // After the shuffle the keys follow the places on screen.
    const QString now = order();
    QTest::keyClick(practice, Qt::Key_4);
    EXPECT_EQ(QString::fromStdString(pick().selectedLetter), QString(now[3]));
    QTest::keyClick(practice, Qt::Key_B);
    EXPECT_EQ(QString::fromStdString(pick().selectedLetter), QString(now[1]));

    QTest::keyClick(practice, Qt::Key_Space);
    settle();
    EXPECT_TRUE(answerBoxShown());
    QTest::keyClick(practice, Qt::Key_E);
    settle();
    EXPECT_FALSE(answerBoxShown());

    QTest::keyClick(practice, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
}

TEST_F(PracticeScreenTest, WithoutStudyRecordsTheBookmarkIsOffAndSaysWhy) {
    open();
    auto* bookmark = screen()->findChild<QToolButton*>("Bookmark");
    EXPECT_FALSE(bookmark->isEnabled());
    EXPECT_TRUE(bookmark->toolTip().startsWith("Marks cannot be kept"));
    QTest::keyClick(screen(), Qt::Key_M);
    EXPECT_EQ(counts(), (Counts{"1 / 266", "0", "0"}));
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

// A valid bank that has not been decoded yet (the decode runs off the UI thread and arrives
// through the event loop) shows the loading animation, not the notice.
TEST_F(PracticeScreenTest, ABankNotYetDecodedShowsTheLoadingAnimation) {
    VelmPracticeTest* practice = openOnly(kPath);
    ASSERT_NE(practice, nullptr);
    auto* loading = practice->findChild<LoadingAnimation*>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(test::shownBankProblem(practice), nullptr);

    ASSERT_TRUE(waitUntil([this] { return figure("cardTitle") == "title 1"; }));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(test::shownBankProblem(practice), nullptr);
}

// A bank that cannot be read: the notice, four choice buttons that show nothing and pick
// nothing, keys that do nothing, and both ways out still lead to a fresh menu page. Opening
// it again tries again and says so again.
class PracticeBankProblemTest : public PracticeScreenTest,
                                public ::testing::WithParamInterface<test::UnreadableBank> {
protected:
    void SetUp() override {
        PracticeScreenTest::SetUp();
        assets.texts.erase(kPath);
        if (GetParam().text) {
            addBank(kPath, *GetParam().text);
        }
    }

    int changes = 0;  // announcements of the practice state
};

TEST_P(PracticeBankProblemTest, ShowsTheNoticeAndNothingToPickAndCanBeLeft) {
    QObject::connect(&study().practice, &PracticeState::changed, [this] { ++changes; });
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "leaving by Escape" : "leaving by the back arrow");
        VelmPracticeTest* practice = openOnly(kPath);
        ASSERT_NE(practice, nullptr);
        ASSERT_TRUE(waitUntil([practice] { return test::shownBankProblem(practice) != nullptr; }));
        settle();
        test::expectBankProblemNotice(practice, assets.filePath(kPath), GetParam());

        changes = 0;
        const auto buttons = practice->findChildren<ChoiceButton*>();
        ASSERT_EQ(buttons.size(), 4);
        for (ChoiceButton* b : buttons) {
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_EQ(b->text(), "");
            EXPECT_FALSE(b->showsChoice());
            QTest::mouseClick(b, Qt::LeftButton);
            b->click();
        }
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_1, Qt::Key_4, Qt::Key_Return,
                                  Qt::Key_Enter, Qt::Key_Space, Qt::Key_E}) {
            QTest::keyClick(practice, key);
        }
        settle();
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(pick().selectedLetter, "H");
        for (const ChoiceLetter letter : kChoiceLetters) {
            EXPECT_FALSE(highlightOf(pick(), letter));
        }
        EXPECT_EQ(progress().wrongCount, 0);
        EXPECT_FALSE(progress().answerShown);

        if (byEscape) {
            QTest::keyClick(practice, Qt::Key_Escape);
        } else {
            click("backButton");
        }
        ASSERT_TRUE(waitUntil([this] { return qobject_cast<MenuPage*>(navigator->top()); }));
        EXPECT_EQ(navigator->depth(), 1);
        EXPECT_EQ(static_cast<MenuPage*>(navigator->top())->selectedIndex(), MenuPage::Reviewer);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticeBankProblemTest,
                         ::testing::ValuesIn(test::unreadableBanks()), test::unreadableBankName);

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

    const int decodes = services().banks.decodeCount();
    PaintCounter counter(practice);
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(services().banks.decodeCount(), decodes);

    // A change repaints, and then it is quiet again.
    click("SUBMIT ANSWER");
    waitUntil([] { return false; }, 300);
    EXPECT_GT(counter.paints, 0);
    const int afterSubmit = counter.paints;
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(counter.paints, afterSubmit);
    EXPECT_EQ(services().banks.decodeCount(), decodes);
}

}  // namespace
}  // namespace velmor
