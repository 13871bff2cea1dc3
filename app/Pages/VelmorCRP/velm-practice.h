#pragma once
// The screen of practice mode: answer one question at a time, in bank order, with running
// counts of wrong and correct answers and the answer revealed on demand.

#include <QWidget>

#include <array>
#include <cstdint>

#include "Pages/VelmorCRP/choice_shuffler.h"
#include "Pages/VelmorCRP/quiztion.h"

class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velmor {

class StudyScreenBody;

class AnswerBox;
class ChoiceButton;
class PracticeCountsBand;
class QuestionCard;

class VelmPracticeTest final : public QWidget {
    Q_OBJECT
public:
    VelmPracticeTest();

    // Makes the order of the choices after each submission repeatable (tests).
    void reseedShuffler(std::uint64_t seed) { practiceShuffler_.seed(seed); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBank(SharedQuestionList bank);
    // Shows the current state of the practice records.
    void render();
    void submitAnswer();
    void toggleAnswerShown();
    void leave();
    bool showsQuestion() const;
    const Quiztion& currentQuestion() const;

    ChoiceShuffler practiceShuffler_;
    std::array<ChoiceButton*, 4> practiceChoiceButtons_{};
    SharedQuestionList bank_;
    int cardPosition_ = -1;  // the position the question card shows

    StudyScreenBody* body_;
    QVBoxLayout* column_;
    PracticeCountsBand* counts_;
    QuestionCard* card_ = nullptr;
    AnswerBox* answerBox_;
    QVBoxLayout* choices_;
    QPushButton* submit_;
    QToolButton* bookmark_;
    QToolButton* eye_;
};

}  // namespace velmor
