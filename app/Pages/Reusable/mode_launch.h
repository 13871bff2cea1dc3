#pragma once
// Launching a study mode from a competence card: the mode's selection record is filled from
// the catalogue entry, the window is reset (not waited for) and the mode's screen is pushed.

#include "Pages/ByRank/catalogue.h"

namespace velmor {

enum class StudyMode { Scan, Search, Practice, Mock };

// Overwrites every field of `mode`'s selection with the entry's; the other modes' selections
// keep their values.
void fillSelection(StudyMode mode, const CompetenceEntry& entry);

// fillSelection, then opens the mode's screen, which reads the selection when it is created.
void launchMode(StudyMode mode, const CompetenceEntry& entry);

}  // namespace velmor
