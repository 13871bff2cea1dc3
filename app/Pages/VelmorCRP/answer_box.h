#pragma once
// The box practice mode opens under the question while the answer is shown: a green-framed
// card with the "ANSWER & KEYWORDS" strip and the question's explanation.

#include <QFrame>

class QLabel;

namespace velmor {

class AnswerBox final : public QFrame {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr);

    void setExplanation(const QString& text);
    QLabel* explanationLabel() const { return explanation_; }

private:
    QLabel* explanation_;
};

}  // namespace velmor
