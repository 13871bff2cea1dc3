#include "Pages/VelmorCRP/practice_rules.h"

namespace velmor {

PracticeProgressRecord PracticeProgress;
PracticeChoiceRecord PracticeChoice;

void resetPracticeState() {
    PracticeProgress = PracticeProgressRecord{};
    PracticeChoice = PracticeChoiceRecord{};
}

bool& correctMarkOf(PracticeChoiceRecord& record, ChoiceLetter letter) {
    switch (letter) {
        case ChoiceLetter::A:
            return record.correctMarkA;
        case ChoiceLetter::B:
            return record.correctMarkB;
        case ChoiceLetter::C:
            return record.correctMarkC;
        case ChoiceLetter::D:
            break;
    }
    return record.correctMarkD;
}

bool correctMarkOf(const PracticeChoiceRecord& record, ChoiceLetter letter) {
    return correctMarkOf(const_cast<PracticeChoiceRecord&>(record), letter);
}

namespace {

void clearCorrectMarks(PracticeChoiceRecord& choice) {
    for (const ChoiceLetter letter : kChoiceLetters) {
        correctMarkOf(choice, letter) = false;
    }
}

}  // namespace

int practiceStartPosition(std::size_t bankSize) {
    return bankSize == 1 ? 0 : 1;
}

bool keepPracticePositionInBank(PracticeProgressRecord& progress, std::size_t bankSize) {
    const bool outside = progress.position < 0 ||
                         static_cast<std::size_t>(progress.position) >= bankSize ||
                         (progress.position == 0 && bankSize > 1);
    if (!outside || bankSize == 0) {
        return false;
    }
    progress.position = practiceStartPosition(bankSize);
    return true;
}

PracticeVerdict submitPracticeAnswer(PracticeProgressRecord& progress, PracticeChoiceRecord& choice,
                                     const QuestionList& bank) {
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
        progress.position = practiceStartPosition(bank.size());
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
                correctMarkOf(choice, letter) = true;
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
