#pragma once
// How far the current mock examination has gone: shared by the mock screen and its rules, one
// record for the whole run, put back to its start values whenever an examination is left.

#include <cstdint>

namespace velmor {

struct MockProgressRecord {
    int itemNumber = 1;                // 1-based number of the item on screen
    std::int64_t pointsAttempted = 0;  // points of every item submitted so far
    std::int64_t pointsEarned = 0;     // points of the items answered correctly
    bool passed = false;               // the verdict, set when the examination ends
};

extern MockProgressRecord MockProgress;

// Back to item 1 with no points and no verdict, as at program start.
void resetMockProgress();

}  // namespace velmor
