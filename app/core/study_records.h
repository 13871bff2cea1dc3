#pragma once
// What the study memory keeps: every answer given in practice and in the mock examination, how
// each question has fared (its tally), the marked questions and every saved mock attempt with
// its items. Plain records, shared by the database, the services and the screens.

#include <cstdint>
#include <string>
#include <vector>

#include "core/question_identity.h"

namespace velmor {

enum class AnswerMode { Practice = 0, Mock = 1 };

struct AnswerRecord {
    std::int64_t timeMs = 0;  // milliseconds since the epoch (UTC)
    std::string competence;   // result key, e.g. "deckmanc1"
    QuestionId question = 0;
    std::string pick;  // the letter picked, "H" when none was
    bool correct = false;
    AnswerMode mode = AnswerMode::Practice;

    bool operator==(const AnswerRecord&) const = default;
};

// How one question has fared over every answer recorded for it.
struct QuestionTally {
    QuestionId question = 0;
    int right = 0;
    int wrong = 0;
    // Right answers in a row since the last wrong one (0 when the last answer was wrong).
    int rightSinceWrong = 0;

    bool operator==(const QuestionTally&) const = default;
};

// One item of a saved mock attempt, in the order it was asked.
struct AttemptItem {
    QuestionId question = 0;
    std::string pick;
    bool correct = false;
    std::int64_t points = 0;

    bool operator==(const AttemptItem&) const = default;
};

struct AttemptRecord {
    std::int64_t id = 0;  // given by the database
    std::int64_t timeMs = 0;
    std::string competence;
    int items = 0;  // items submitted
    std::int64_t pointsEarned = 0;
    std::int64_t pointsAttempted = 0;
    std::string scoreText;  // as saved to the results store, e.g. "70.00"
    bool passed = false;

    bool operator==(const AttemptRecord&) const = default;
};

}  // namespace velmor
