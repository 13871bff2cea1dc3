#pragma once
// The band above the practice question: the position over the bank's size ("ITEMS"), the
// wrong count ("WRONG") and the correct count ("CORRECT"), on the blue gradient.

#include <QWidget>

class QLabel;

namespace velmor {

class PracticeCountsBand final : public QWidget {
    Q_OBJECT
public:
    explicit PracticeCountsBand(QWidget* parent = nullptr);

    void setCounts(int position, int total, int wrongCount, int correctCount);

    QLabel* itemsFigure() const { return items_; }
    QLabel* wrongFigure() const { return wrong_; }
    QLabel* correctFigure() const { return correct_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* items_;
    QLabel* wrong_;
    QLabel* correct_;
};

}  // namespace velmor
