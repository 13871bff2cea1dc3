#pragma once
// What a competence card hands to a study mode: one record per mode, overwritten in place by
// each launch of that mode and read by the mode's screen (and its choice buttons).

#include <string>

namespace velmor {

struct ScanSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    std::string itemCountText;
};

struct SearchSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    std::string itemCountText;
};

struct PracticeSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
};

struct MockSelectionRecord {
    std::string levelCaption;
    std::string bankPath;
    std::string resultKey;
    int mockItemCount = 0;
    int bankItemCount = 0;
};

extern ScanSelectionRecord ScanSelection;
extern SearchSelectionRecord SearchSelection;
extern PracticeSelectionRecord PracticeSelection;
extern MockSelectionRecord MockSelection;

// Empties all four records, as at program start (tests).
void resetModeSelections();

}  // namespace velmor
