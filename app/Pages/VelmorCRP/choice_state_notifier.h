#pragma once
// Tells a mode's choice buttons that the shared state they show has changed (a press, a
// submission, a reveal, a move to another question), so they repaint once. The buttons do not
// poll: whoever changes the practice or mock records announces it here.

#include <QObject>

namespace velmor {

class ChoiceStateNotifier final : public QObject {
    Q_OBJECT
public:
    void announce() { emit stateChanged(); }

signals:
    void stateChanged();
};

// One notifier per mode module.
ChoiceStateNotifier& practiceChoiceNotifier();
ChoiceStateNotifier& mockChoiceNotifier();

}  // namespace velmor
