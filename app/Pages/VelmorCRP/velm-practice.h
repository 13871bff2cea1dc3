#pragma once
// The screen of practice mode: answer one question at a time, in bank order, with running
// counts of wrong and correct answers and the answer revealed on demand. It goes through the
// whole bank, or through a part of it that the study memory names (the marked questions, the
// wrong answers, one topic); every answer is recorded there, and the bookmark marks the
// question shown.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "core/question_identity.h"
#include "core/quiztion.h"

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velmor {

class AnswerBox;
class ChoiceButtons;
class PracticeCountsBand;
class PracticeState;
class QuestionCard;
class StudyScreenBody;
struct AppServices;

class VelmPracticeTest final : public QWidget {
    Q_OBJECT
public:
    // Shows `state` (the practice mode's, kept by the services) with the services' bank.
    VelmPracticeTest(PracticeState& state, AppServices& services);

    // Makes the order of the choices after each submission repeatable (tests).
    void reseedShuffler(std::uint64_t seed);

signals:
    // The user asked to leave the mode.
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBank(SharedQuestionList bank);
    // Once the bank and the study memory are there: the questions this practice goes through.
    void chooseQuestions();
    void practise(SharedQuestionList questions);
    void showBookmark();
    void toggleMark();
    // Shows the current state of the practice records.
    void render();
    void submitAnswer();
    void toggleAnswerShown();
    void leave();
    bool showsQuestion() const;
    const Quiztion& currentQuestion() const;

    PracticeState& state_;
    AppServices& services_;
    ChoiceButtons* practiceChoiceButtons_;
    SharedQuestionList loadedBank_;       // the competence's whole bank
    SharedQuestionList bank_;             // the questions this practice goes through
    std::vector<QuestionId> identities_;  // of bank_'s questions, in order
    int cardPosition_ = -1;               // the position the question card shows

    StudyScreenBody* body_;
    QVBoxLayout* column_;
    PracticeCountsBand* counts_;
    QLabel* reviewNote_;
    QuestionCard* card_ = nullptr;
    AnswerBox* answerBox_;
    QPushButton* submit_;
    QToolButton* bookmark_;
    QToolButton* eye_;
};

}  // namespace velmor
