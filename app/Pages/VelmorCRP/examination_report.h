#pragma once
// The end-of-examination report: a white band across the whole width, centred over the dimmed
// examination screen, with the score and the verdict as they are saved and a scrollable review
// of every item. It covers the screen it is opened on and takes every click and key: a click
// outside the band or Escape does not dismiss it; SAVE AND EXIT (or Enter) is its only way out.

#include <QWidget>

#include <vector>

#include "core/examination_review.h"

class QPushButton;

namespace velmor {

class ExaminationReviewList;

// What the report shows of the examination.
struct ExaminationOutcome {
    QString scoreText;  // "70.00"
    bool passed = false;
    std::vector<ReviewedItem> items;
};

class ExaminationReport final : public QWidget {
    Q_OBJECT
public:
    // Covers `screen` (and follows its size) and takes the keyboard focus. A non-empty
    // `saveProblem` says, under the sentence, that results are not being saved and why.
    ExaminationReport(const QString& saveProblem, const ExaminationOutcome& outcome,
                      QWidget* screen);

    QPushButton* saveAndExitButton() const { return saveAndExit_; }
    ExaminationReviewList* review() const { return review_; }

    // The band leaves this much of the screen dimmed above and below it.
    static constexpr int kScreenMargin = 40;
    // The band is never lower than this.
    static constexpr int kMinimumBandHeight = 200;

signals:
    void saveAndExitPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect bandRect() const;

    QWidget* band_;
    ExaminationReviewList* review_;
    QPushButton* saveAndExit_;
};

}  // namespace velmor
