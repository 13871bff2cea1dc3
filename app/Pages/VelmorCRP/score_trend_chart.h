#pragma once
// A small line chart of a competence's mock scores, oldest at the left, on a 0 to 100 scale with
// the 70% passing line. Many attempts are drawn as one stroke per pixel column (from the lowest to
// the highest score of the column), so a long history draws as fast as a short one.

#include <QWidget>

#include <vector>

namespace velmor {

class ScoreTrendChart final : public QWidget {
    Q_OBJECT
public:
    explicit ScoreTrendChart(QWidget* parent = nullptr);

    // Scores in percent, oldest first.
    void setScores(std::vector<double> scores);
    const std::vector<double>& scores() const { return scores_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> scores_;
};

}  // namespace velmor
