#pragma once
// Puts every study mode's module-level state back to its program-start values.

namespace velmor::testing {
void resetModuleState();
}
