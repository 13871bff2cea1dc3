#pragma once
// The screen of the timed mock examination: items drawn at random from the competence's bank,
// one minute per item, graded by points against a passing rate of 70%. When the last item is
// submitted or the time runs out, the end-of-examination report opens; SAVE AND EXIT keeps the
// result in the results store and asks to leave.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "core/quiztion.h"

namespace velmor {

class ExaminationReport;
class MockState;
struct AppServices;

class VelmMock final : public QWidget {
    Q_OBJECT
public:
    // Runs an examination on `state` (the mock mode's, kept by the services).
    VelmMock(MockState& state, AppServices& services);
    ~VelmMock() override;

signals:
    // The user asked to leave (the back arrow, Escape, or SAVE AND EXIT once saved).
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct VelmMockState;

    void showBank(SharedQuestionList bank);
    // Moves to a freshly drawn item with the choices in a new order.
    void drawItem();
    void showCounter();
    void showChoices();
    void showCountdown();
    void showQuestion();

    void startTimer();
    void setCountDown();
    void stopTimer();

    void submitAnswer();
    void endExamination();
    void saveAndExit();
    // Keeps the attempt, with its items, in the study memory.
    void saveAttempt();
    void leaveExamination();

    std::unique_ptr<VelmMockState> state_;
};

}  // namespace velmor
