#include "Pages/VelmorCRP/mock_progress.h"

namespace velmor {

MockProgressRecord MockProgress;

void resetMockProgress() {
    MockProgress = MockProgressRecord{};
}

}  // namespace velmor
