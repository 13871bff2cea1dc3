#include "Pages/VelmorCRP/score_trend_chart.h"

#include <QPainter>

#include <algorithm>

#include "core/mock_rules.h"
#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kLeftMargin = 44;
constexpr int kMargin = 12;

}  // namespace

ScoreTrendChart::ScoreTrendChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scoreTrend"));
    setAccessibleName(QStringLiteral("Trend of the mock scores"));
    setMinimumHeight(150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ScoreTrendChart::setScores(std::vector<double> scores) {
    scores_ = std::move(scores);
    if (!scores_.empty()) {
        setAccessibleDescription(QStringLiteral("%1 scores, first %2, last %3")
                                     .arg(scores_.size())
                                     .arg(scores_.front(), 0, 'f', 2)
                                     .arg(scores_.back(), 0, 'f', 2));
    }
    update();
}

QSize ScoreTrendChart::sizeHint() const {
    return {600, 160};
}

void ScoreTrendChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(kLeftMargin, kMargin, width() - kLeftMargin - kMargin,
                      height() - 2 * kMargin);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(textFont(11));
    const auto yOf = [&](double score) {
        return plot.bottom() - std::clamp(score, 0.0, 100.0) / 100.0 * plot.height();
    };
    // The scale and the passing line.
    for (const double mark : {0.0, 50.0, 100.0}) {
        painter.setPen(QColor(0xE0, 0xE0, 0xE0));
        painter.drawLine(QPointF(plot.left(), yOf(mark)), QPointF(plot.right(), yOf(mark)));
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0, yOf(mark) - 8, kLeftMargin - 6, 16),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(mark, 'f', 0));
    }
    painter.setPen(QPen(colours::kGreen, 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), yOf(kPassingScore)),
                     QPointF(plot.right(), yOf(kPassingScore)));
    painter.drawText(QRectF(plot.left() + 4, yOf(kPassingScore) - 16, 60, 14),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("70%"));
    if (scores_.empty()) {
        return;
    }

    const auto count = static_cast<double>(scores_.size());
    const auto xOf = [&](std::size_t index) {
        return scores_.size() == 1
                   ? plot.center().x()
                   : plot.left() + plot.width() * static_cast<double>(index) / (count - 1.0);
    };
    const auto columns = static_cast<std::size_t>(std::max(1.0, plot.width()));
    // A line through every score while the points stay a few pixels apart.
    if (scores_.size() <= columns / 4) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(scores_.size()));
        for (std::size_t i = 0; i < scores_.size(); ++i) {
            line << QPointF(xOf(i), yOf(scores_[i]));
        }
        painter.setPen(QPen(colours::kBlue, 2));
        painter.drawPolyline(line);
    } else {
        // One pixel column at a time: a vertical stroke from its lowest to its highest score.
        // Separate straight lines without antialiasing: a single path through thousands of
        // points would make the rasterizer's work grow with every crossing.
        std::vector<QLineF> strokes;
        strokes.reserve(columns);
        for (std::size_t column = 0; column < columns; ++column) {
            const std::size_t first = column * scores_.size() / columns;
            const std::size_t last = std::max(first + 1, (column + 1) * scores_.size() / columns);
            const auto [low, high] =
                std::minmax_element(scores_.begin() + static_cast<std::ptrdiff_t>(first),
                                    scores_.begin() + static_cast<std::ptrdiff_t>(last));
            const double x = plot.left() + static_cast<double>(column) + 0.5;
            strokes.emplace_back(x, yOf(*low), x, yOf(*high) - 1.0);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colours::kBlue, 1));
        painter.drawLines(strokes.data(), static_cast<int>(strokes.size()));
        painter.setRenderHint(QPainter::Antialiasing, true);
    }
    if (scores_.size() <= 60) {
        for (std::size_t i = 0; i < scores_.size(); ++i) {
            const bool passed = scores_[i] >= kPassingScore;
            painter.setBrush(passed ? colours::kGreen : colours::kRed);
            painter.setPen(Qt::white);
            painter.drawEllipse(QPointF(xOf(i), yOf(scores_[i])), 4, 4);
        }
    }
}

}  // namespace velmor
