#include "Pages/VelmorCRP/choice_state_notifier.h"

namespace velmor {

ChoiceStateNotifier& practiceChoiceNotifier() {
    static ChoiceStateNotifier notifier;
    return notifier;
}

ChoiceStateNotifier& mockChoiceNotifier() {
    static ChoiceStateNotifier notifier;
    return notifier;
}

}  // namespace velmor
