#include "Pages/Reusable/mode_selections.h"

namespace velmor {

ScanSelectionRecord ScanSelection;
SearchSelectionRecord SearchSelection;
PracticeSelectionRecord PracticeSelection;
MockSelectionRecord MockSelection;

void resetModeSelections() {
    ScanSelection = {};
    SearchSelection = {};
    PracticeSelection = {};
    MockSelection = {};
}

}  // namespace velmor
