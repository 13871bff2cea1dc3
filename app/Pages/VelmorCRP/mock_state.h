#pragma once
// The mock examination's shared pick state: what the mock choice buttons read and write, and
// what the mock screen reads when the user submits. One instance each for the whole run.

#include <string>

#include "Pages/VelmorCRP/choice_letter.h"

namespace velmor {

struct MockChoiceRecord {
    std::string selectedLetter = kNoPick;
    bool highlightA = false;
    bool highlightB = false;
    bool highlightC = false;
    bool highlightD = false;
};

// Written by the mock choice buttons on a press; read (and its highlights cleared) by the mock
// screen on a submission.
extern MockChoiceRecord MockChoice;

// The 0-based bank position of the question the mock screen shows; the mock choice buttons
// show its choices. Refer to it as velmor::random (the C library has a ::random).
extern int random;

// Puts MockChoice and random back to their program-start values (tests).
void resetMockChoiceState();

}  // namespace velmor
