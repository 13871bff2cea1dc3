#pragma once
// The screen of the timed mock examination: items drawn at random from the competence's bank,
// one minute per item, graded by points against a passing rate of 70%. When the last item is
// submitted or the time runs out, the end-of-examination report opens; SAVE AND EXIT keeps the
// result in the results store and returns to a fresh menu page.

#include <QPointer>
#include <QWidget>

#include <memory>

#include "Pages/VelmorCRP/quiztion.h"

namespace velmor {

class ExaminationReport;

class VelmMock final : public QWidget {
    Q_OBJECT
public:
    VelmMock();
    ~VelmMock() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct VelmMockState;

    void showBank(SharedQuestionList bank);
    // Moves to a freshly drawn item with the choices in a new order.
    void drawItem();
    void showCounter();
    void showCountdown();
    void showQuestion();

    void startTimer();
    void setCountDown();
    void stopTimer();

    void submitAnswer();
    void endExamination();
    void saveAndExit();
    void leaveExamination();

    std::unique_ptr<VelmMockState> state_;
};

}  // namespace velmor
