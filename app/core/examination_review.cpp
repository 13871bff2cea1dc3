#include "core/examination_review.h"

#include "core/choice_letter.h"

namespace velmor {

std::string choiceLine(const Quiztion& question, const std::string& letter) {
    for (const ChoiceLetter choice : kChoiceLetters) {
        if (letterText(choice) == letter) {
            return letter + ". " + choiceText(question, choice);
        }
    }
    return letter == kNoPick ? std::string("No choice picked") : letter;
}

std::vector<ReviewedItem> reviewItems(const QuestionList& bank,
                                      const std::vector<MockItemRecord>& items) {
    std::vector<ReviewedItem> review;
    review.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MockItemRecord& item = items[i];
        if (item.position < 0 || static_cast<std::size_t>(item.position) >= bank.size()) {
            continue;
        }
        const Quiztion& question = bank[static_cast<std::size_t>(item.position)];
        review.push_back({static_cast<int>(i) + 1, question.title, question.ques,
                          choiceLine(question, item.pick), choiceLine(question, question.ans),
                          item.correct, question.exp});
    }
    return review;
}

}  // namespace velmor
