// The rules of practice mode: a submission counts and moves on, the eye marks the exact
// answer letter, leaving starts over; a pick never outlives its question. The practice state
// applies them and announces each change once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/practice_rules.h"
#include "core/study_state.h"

namespace velmor {
namespace {

Quiztion question(const std::string& ans) {
    return {"title", "ques", "a", "b", "c", "d", ans, 1, "exp"};
}

QuestionList bankOf(std::size_t size, const std::string& ans = "A") {
    return QuestionList(size, question(ans));
}

struct SubmitCase {
    const char* name;
    std::size_t bankSize;
    int position;
    std::string ans;
    std::string picked;
    PracticeVerdict verdict;
    int nextPosition;
    int wrong;  // counts after the submission, from 2 wrong and 3 correct before it
    int correct;
};

class Submission : public ::testing::TestWithParam<SubmitCase> {};

TEST_P(Submission, CountsMovesOnAndClearsThePick) {
    const SubmitCase& c = GetParam();
    PracticeProgressRecord progress{c.position, 2, 3, true};
    PracticeChoiceRecord choice;
    if (c.picked != kNoPick) {
        pressChoice(choice, static_cast<ChoiceLetter>(c.picked[0] - 'A'));
    }
    choice.correctMarkB = true;
    const QuestionList bank = bankOf(c.bankSize, c.ans);

    EXPECT_EQ(submitPracticeAnswer(progress, choice, bank), c.verdict);

    EXPECT_EQ(progress.position, c.nextPosition);
    EXPECT_EQ(progress.wrongCount, c.wrong);
    EXPECT_EQ(progress.correctCount, c.correct);
    EXPECT_FALSE(progress.answerShown);
    EXPECT_EQ(choice.selectedLetter, "H");
    for (const ChoiceLetter letter : kChoiceLetters) {
        EXPECT_FALSE(highlightOf(choice, letter));
        EXPECT_FALSE(correctMarkOf(choice, letter));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Submission,
    ::testing::Values(
        SubmitCase{"RightPick", 266, 1, "A", "A", PracticeVerdict::Correct, 2, 2, 4},
        SubmitCase{"WrongPick", 266, 1, "A", "C", PracticeVerdict::Wrong, 2, 3, 3},
        SubmitCase{"NoPick", 266, 7, "A", "H", PracticeVerdict::Wrong, 8, 3, 3},
        SubmitCase{"AnswerNamesAnotherLetter", 266, 1, "D", "D", PracticeVerdict::Correct, 2, 2, 4},
        SubmitCase{"LowerCaseAnswerNeverMatches", 266, 1, "a", "A", PracticeVerdict::Wrong, 2, 3,
                   3},
        SubmitCase{"PaddedAnswerNeverMatches", 266, 1, " A", "A", PracticeVerdict::Wrong, 2, 3, 3},
        SubmitCase{"LastPositionStartsOver", 266, 265, "A", "A", PracticeVerdict::Correct, 1, 0, 0},
        SubmitCase{"TwoQuestionsAlwaysStartOver", 2, 1, "A", "B", PracticeVerdict::Wrong, 1, 0, 0},
        SubmitCase{"OneQuestionStaysOnIt", 1, 0, "A", "A", PracticeVerdict::Correct, 0, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Submission, APickIsNotCarriedToTheNextQuestion) {
    PracticeProgressRecord progress;
    PracticeChoiceRecord choice;
    const QuestionList bank = bankOf(10, "C");
    pressChoice(choice, ChoiceLetter::C);
    EXPECT_EQ(submitPracticeAnswer(progress, choice, bank), PracticeVerdict::Correct);
    // The next question shows nothing picked, so submitting it is judged as no pick.
    EXPECT_EQ(submitPracticeAnswer(progress, choice, bank), PracticeVerdict::Wrong);
    EXPECT_EQ(progress.correctCount, 1);
    EXPECT_EQ(progress.wrongCount, 1);
}

struct RevealCase {
    std::string ans;
    std::vector<ChoiceLetter> marked;
};

class Reveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(Reveal, MarksOnlyTheExactLetterAndUnmarksOnClosing) {
    const RevealCase& c = GetParam();
    PracticeProgressRecord progress;
    PracticeChoiceRecord choice;
    pressChoice(choice, ChoiceLetter::B);

    toggleAnswer(progress, choice, question(c.ans));
    EXPECT_TRUE(progress.answerShown);
    for (const ChoiceLetter letter : kChoiceLetters) {
        const bool expected = std::find(c.marked.begin(), c.marked.end(), letter) != c.marked.end();
        EXPECT_EQ(correctMarkOf(choice, letter), expected) << letterText(letter);
    }
    // The reveal leaves the pick alone.
    EXPECT_EQ(choice.selectedLetter, "B");
    EXPECT_TRUE(choice.highlightB);

    toggleAnswer(progress, choice, question(c.ans));
    EXPECT_FALSE(progress.answerShown);
    for (const ChoiceLetter letter : kChoiceLetters) {
        EXPECT_FALSE(correctMarkOf(choice, letter));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Reveal,
                         ::testing::Values(RevealCase{"A", {ChoiceLetter::A}},
                                           RevealCase{"C", {ChoiceLetter::C}},
                                           RevealCase{"D", {ChoiceLetter::D}}, RevealCase{"a", {}},
                                           RevealCase{" A", {}}, RevealCase{"AB", {}},
                                           RevealCase{"", {}}));

TEST(Leaving, StartsOverButKeepsTheRevealedAnswer) {
    PracticeProgressRecord progress{40, 5, 3, true};
    PracticeChoiceRecord choice;
    pressChoice(choice, ChoiceLetter::D);
    choice.correctMarkA = true;

    leavePractice(progress, choice);

    EXPECT_EQ(progress.position, 1);
    EXPECT_EQ(progress.wrongCount, 0);
    EXPECT_EQ(progress.correctCount, 0);
    EXPECT_TRUE(progress.answerShown);
    EXPECT_TRUE(choice.correctMarkA);
    EXPECT_EQ(choice.selectedLetter, "H");
    EXPECT_FALSE(choice.highlightD);
}

struct BankFitCase {
    int position;
    std::size_t bankSize;
    int expected;
    bool changed;
};

class PositionInBank : public ::testing::TestWithParam<BankFitCase> {};

TEST_P(PositionInBank, SkipsQuestionZeroExceptInABankOfOne) {
    const BankFitCase& c = GetParam();
    PracticeProgressRecord progress{c.position, 0, 0, false};
    EXPECT_EQ(keepPracticePositionInBank(progress, c.bankSize), c.changed);
    EXPECT_EQ(progress.position, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PositionInBank,
                         ::testing::Values(BankFitCase{1, 266, 1, false},
                                           BankFitCase{265, 266, 265, false},
                                           BankFitCase{266, 266, 1, true},
                                           BankFitCase{0, 266, 1, true}, BankFitCase{1, 1, 0, true},
                                           BankFitCase{0, 1, 0, false},
                                           BankFitCase{1, 0, 1, false}));

TEST(PracticeState, StartsAtPositionOneWithNoPick) {
    const PracticeState state;
    const PracticeProgressRecord& progress = state.PracticeProgress();
    EXPECT_EQ(progress.position, 1);
    EXPECT_EQ(progress.wrongCount, 0);
    EXPECT_EQ(progress.correctCount, 0);
    EXPECT_FALSE(progress.answerShown);
    EXPECT_EQ(state.PracticeChoice().selectedLetter, "H");
    for (const ChoiceLetter letter : kChoiceLetters) {
        EXPECT_FALSE(highlightOf(state.PracticeChoice(), letter));
        EXPECT_FALSE(correctMarkOf(state.PracticeChoice(), letter));
    }
}

// The screen repaints once per announcement, so each change is announced exactly once, and a
// position that already fits the bank is no change at all.
TEST(PracticeState, AnnouncesEachChangeOnce) {
    PracticeState state;
    int announced = 0;
    QObject::connect(&state, &PracticeState::changed, [&] { ++announced; });
    const QuestionList bank = bankOf(5, "C");

    const auto step = [&](const char* what, const auto& change, int expected) {
        SCOPED_TRACE(what);
        announced = 0;
        change();
        EXPECT_EQ(announced, expected);
    };
    step(
        "select",
        [&] {
            state.select(
                PracticeSelectionRecord{"GMDSS", "bank.json", "", PracticeScope::WholeBank, ""});
        },
        1);
    EXPECT_EQ(state.PracticeSelection().bankPath, "bank.json");
    step(
        "press", [&] { state.press(ChoiceLetter::C); }, 1);
    EXPECT_EQ(state.PracticeChoice().selectedLetter, "C");
    step(
        "position fits", [&] { state.keepPositionInBank(5); }, 0);
    step(
        "reveal", [&] { state.toggleAnswer(bank[1]); }, 1);
    EXPECT_TRUE(state.PracticeChoice().correctMarkC);
    step(
        "submit", [&] { EXPECT_EQ(state.submit(bank), PracticeVerdict::Correct); }, 1);
    EXPECT_EQ(state.PracticeProgress().position, 2);
    EXPECT_EQ(state.PracticeProgress().correctCount, 1);
    step(
        "position outside a bank of one", [&] { state.keepPositionInBank(1); }, 1);
    EXPECT_EQ(state.PracticeProgress().position, 0);
    step(
        "leave", [&] { state.leave(); }, 1);
    EXPECT_EQ(state.PracticeProgress().position, 1);
}

}  // namespace
}  // namespace velmor
