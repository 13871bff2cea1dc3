#pragma once
// The mock examination's records: how far the examination has gone, and the pick its choice
// buttons make. Owned by the mock mode's state (core/study_state.h).

#include <cstdint>
#include <string>

#include "core/choice_letter.h"

namespace velmor {

struct MockProgressRecord {
    int itemNumber = 1;                // 1-based number of the item on screen
    std::int64_t pointsAttempted = 0;  // points of every item submitted so far
    std::int64_t pointsEarned = 0;     // points of the items answered correctly
    bool passed = false;               // the verdict, set when the examination ends
};

// Written by a press on a mock choice button; read (and cleared) by a submission.
struct MockChoiceRecord {
    std::string selectedLetter = kNoPick;
    bool highlightA = false;
    bool highlightB = false;
    bool highlightC = false;
    bool highlightD = false;
};

// One submitted item of the examination, kept for the review at its end.
struct MockItemRecord {
    int position = 0;  // 0-based bank position of the item
    std::string pick;  // the letter it was graded with ("H": none)
    bool correct = false;
    std::int64_t points = 0;

    bool operator==(const MockItemRecord&) const = default;
};

}  // namespace velmor
