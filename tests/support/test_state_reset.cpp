#include "test_state_reset.h"

#include "Pages/VelmorCRP/mock_progress.h"
#include "Pages/VelmorCRP/mock_state.h"
#include "Pages/VelmorCRP/practice_rules.h"
#include "Pages/VelmorCRP/search_rules.h"

namespace velmor::testing {

// Each mode module offers one reset function for tests; they are called here as the modes
// provide them.
void resetModuleState() {
    resetSearchState();
    resetPracticeState();
    resetMockChoiceState();
    resetMockProgress();
}

}  // namespace velmor::testing
