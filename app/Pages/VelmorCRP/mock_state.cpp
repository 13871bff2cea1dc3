#include "Pages/VelmorCRP/mock_state.h"

namespace velmor {

MockChoiceRecord MockChoice;
int random = 0;

void resetMockChoiceState() {
    MockChoice = MockChoiceRecord{};
    velmor::random = 0;
}

}  // namespace velmor
