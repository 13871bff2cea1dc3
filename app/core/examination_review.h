#pragma once
// What the end-of-examination report reviews: every submitted item with the question, the
// letter it was graded with, the right answer and the explanation.

#include <string>
#include <vector>

#include "core/mock_records.h"
#include "core/quiztion.h"

namespace velmor {

struct ReviewedItem {
    int number = 0;  // 1-based, in the order the items were asked
    std::string title;
    std::string question;
    std::string pick;    // "C. <choice text>", or "No choice picked"
    std::string answer;  // "A. <choice text>"
    bool correct = false;
    std::string explanation;

    bool operator==(const ReviewedItem&) const = default;
};

// The item at `letter` of `question` as the review shows it: "C. <choice text>"; a letter that
// names no choice (the "H" of no pick, or an answer key outside A to D) shows as itself, and no
// pick as "No choice picked".
std::string choiceLine(const Quiztion& question, const std::string& letter);

// The review of `items` (positions in `bank`); an item whose position the bank lacks is left out.
std::vector<ReviewedItem> reviewItems(const QuestionList& bank,
                                      const std::vector<MockItemRecord>& items);

}  // namespace velmor
