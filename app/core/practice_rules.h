#pragma once
// Practice mode's records and the rules that change them: submitting an answer, revealing the
// answer, and leaving. The practice mode's state (core/study_state.h) owns one pair of records
// and applies these rules; they work on any pair, so they are tested on their own.

#include <array>
#include <cstddef>
#include <string>

#include "core/choice_letter.h"
#include "core/mode_selections.h"
#include "core/quiztion.h"

namespace velmor {

struct PracticeProgressRecord {
    int position = 1;  // 0-based bank position of the question shown
    int wrongCount = 0;
    int correctCount = 0;
    bool answerShown = false;
};

struct PracticeChoiceRecord {
    std::string selectedLetter = kNoPick;
    bool highlightA = false;
    bool highlightB = false;
    bool highlightC = false;
    bool highlightD = false;
    bool correctMarkA = false;
    bool correctMarkB = false;
    bool correctMarkC = false;
    bool correctMarkD = false;
};

// The correct mark of each letter, in the order A to D.
inline constexpr std::array<bool PracticeChoiceRecord::*, 4> kCorrectMarkFields{
    &PracticeChoiceRecord::correctMarkA, &PracticeChoiceRecord::correctMarkB,
    &PracticeChoiceRecord::correctMarkC, &PracticeChoiceRecord::correctMarkD};

inline bool correctMarkOf(const PracticeChoiceRecord& record, ChoiceLetter letter) {
    return record.*kCorrectMarkFields[static_cast<std::size_t>(letter)];
}

// The position a practice starts (and starts over) at in a list of `bankSize` questions. Over the
// whole bank: 1, since the question at 0 is skipped, except in a bank of one question, which has
// only 0. Over a part of the bank (marked questions, wrong answers, a topic) every question is
// asked, from 0.
int practiceStartPosition(std::size_t bankSize, PracticeScope scope = PracticeScope::WholeBank);

// The number the counts band shows for `position`: the position itself over the whole bank
// (whose first question shown is at 1), one more over a part of it (1 / k for its first).
int practiceItemNumber(int position, PracticeScope scope);

// Brings a position that lies outside the list (kept from a larger bank, or 1 in a bank of one
// question) back to the start position. Returns whether it changed.
bool keepPracticePositionInBank(PracticeProgressRecord& progress, std::size_t bankSize,
                                PracticeScope scope = PracticeScope::WholeBank);

enum class PracticeVerdict { Correct, Wrong };

// SUBMIT ANSWER on the question at progress.position of `bank` (which must hold it): counts
// the verdict, moves on (starting over with zero counts after the last question), closes the
// answer, and clears the pick, so the next question shows nothing picked and is judged only
// by a pick made on it.
PracticeVerdict submitPracticeAnswer(PracticeProgressRecord& progress, PracticeChoiceRecord& choice,
                                     const QuestionList& bank,
                                     PracticeScope scope = PracticeScope::WholeBank);

// The eye button: opens the answer (marking the choice whose letter equals the question's
// "ans" exactly, if any) or closes it (removing every mark).
void toggleAnswer(PracticeProgressRecord& progress, PracticeChoiceRecord& choice,
                  const Quiztion& question);

// The back arrow: back to the start with zero counts and no pick. Whether the answer is shown,
// and its mark, stay as they were.
void leavePractice(PracticeProgressRecord& progress, PracticeChoiceRecord& choice);

}  // namespace velmor
