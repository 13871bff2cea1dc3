#include "test_state_reset.h"

namespace velmor::testing {

// Each mode module offers one reset function for tests; they are called here as the modes
// provide them.
void resetModuleState() {}

}  // namespace velmor::testing
