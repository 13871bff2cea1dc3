#include "core/practice_rules.h"

namespace velmor {

namespace {

void clearCorrectMarks(PracticeChoiceRecord& choice) {
    for (bool PracticeChoiceRecord::*mark : kCorrectMarkFields) {
        choice.*mark = false;
    }
}

}  // namespace

int practiceStartPosition(std::size_t bankSize, PracticeScope scope) {
    if (scope != PracticeScope::WholeBank) {
        return 0;
    }
    return bankSize == 1 ? 0 : 1;
}

int practiceItemNumber(int position, PracticeScope scope) {
    return scope == PracticeScope::WholeBank ? position : position + 1;
}

bool keepPracticePositionInBank(PracticeProgressRecord& progress, std::size_t bankSize,
                                PracticeScope scope) {
    const int start = practiceStartPosition(bankSize, scope);
    const bool outside =
        progress.position < start || static_cast<std::size_t>(progress.position) >= bankSize;
    if (!outside || bankSize == 0) {
        return false;
    }
    progress.position = start;
    return true;
}

PracticeVerdict submitPracticeAnswer(PracticeProgressRecord& progress, PracticeChoiceRecord& choice,
                                     const QuestionList& bank, PracticeScope scope) {
    const Quiztion& question = bank.at(static_cast<std::size_t>(progress.position));
    const PracticeVerdict verdict =
        question.ans == choice.selectedLetter ? PracticeVerdict::Correct : PracticeVerdict::Wrong;
    if (verdict == PracticeVerdict::Correct) {
        ++progress.correctCount;
    } else {
        ++progress.wrongCount;
    }

    if (static_cast<std::size_t>(progress.position) + 1 >= bank.size()) {
        // The last question was answered: the practice starts over.
        progress.correctCount = 0;
        progress.wrongCount = 0;
        progress.position = practiceStartPosition(bank.size(), scope);
    } else {
        ++progress.position;
    }

    clearHighlights(choice);
    progress.answerShown = false;
    clearCorrectMarks(choice);
    choice.selectedLetter = kNoPick;
    return verdict;
}

void toggleAnswer(PracticeProgressRecord& progress, PracticeChoiceRecord& choice,
                  const Quiztion& question) {
    if (progress.answerShown) {
        clearCorrectMarks(choice);
    } else {
        for (const ChoiceLetter letter : kChoiceLetters) {
            if (question.ans == letterText(letter)) {
                choice.*kCorrectMarkFields[static_cast<std::size_t>(letter)] = true;
                break;
            }
        }
    }
    progress.answerShown = !progress.answerShown;
}

void leavePractice(PracticeProgressRecord& progress, PracticeChoiceRecord& choice) {
    clearHighlights(choice);
    progress.correctCount = 0;
    progress.wrongCount = 0;
    progress.position = 1;
    choice.selectedLetter = kNoPick;
}

}  // namespace velmor
