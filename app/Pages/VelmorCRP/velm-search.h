#pragma once
// The screen of search mode: one question at a time with all four choices and the answer
// marked, reached by stepping with the arrows or by typing its position.

#include <QWidget>

#include <cstdint>

#include "Pages/VelmorCRP/quiztion.h"

class QVBoxLayout;

namespace velmor {

class StudyScreenBody;

class QuestionCard;
class SearchNavigationBar;

class VelmSearch final : public QWidget {
    Q_OBJECT
public:
    VelmSearch();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBank(SharedQuestionList bank);
    // Draws the card for searchPosition (brought into the bank first).
    void drawCard();
    void moveTo(std::int64_t position);
    void onFieldChanged(const QString& text);
    void onMagnifier();
    void leaveMode();
    bool showsQuestion() const;

    SharedQuestionList bank_;
    StudyScreenBody* body_;
    QWidget* content_;
    QVBoxLayout* cardSlot_;
    QuestionCard* card_ = nullptr;
    SearchNavigationBar* navigation_;
};

}  // namespace velmor
