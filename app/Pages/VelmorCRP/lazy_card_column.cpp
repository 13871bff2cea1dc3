#include "Pages/VelmorCRP/lazy_card_column.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace velmor {

namespace {

constexpr int kMargin = 16;   // around the column
constexpr int kSpacing = 12;  // between two cards
constexpr int kFallbackEstimate = 140;
constexpr int kScrollStep = 24;

}  // namespace

LazyCardColumn::LazyCardColumn(CardFactory factory, QWidget* parent)
    : QAbstractScrollArea(parent), factory_(std::move(factory)) {
    setObjectName(QStringLiteral("cardColumn"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(kScrollStep);
}

void LazyCardColumn::setRowCount(int count) {
    for (auto& [row, card] : cards_) {
        delete card;
    }
    cards_.clear();
    heights_.assign(std::size_t(std::max(0, count)), -1);
    measured_.assign(heights_.size(), 0);
    measuredWidth_ = -1;
    buildCount_ = 0;
    {
        QScopedValueRollback guard(layingOut_, true);
        verticalScrollBar()->setValue(0);
    }
    relayout();
}

QWidget* LazyCardColumn::cardAt(int row) const {
    const auto found = cards_.find(row);
    return found == cards_.end() ? nullptr : found->second;
}

std::vector<int> LazyCardColumn::builtRows() const {
    std::vector<int> rows;
    for (const auto& [row, card] : cards_) {
        rows.push_back(row);
    }
    return rows;
}

int LazyCardColumn::heightOf(int row) const {
    const int height = heights_[std::size_t(row)];
    return height < 0 ? kFallbackEstimate : height;
}

QWidget* LazyCardColumn::ensureCard(int row) {
    if (QWidget* card = cardAt(row)) {
        return card;
    }
    QWidget* card = factory_(row);
    card->setParent(viewport());
    card->ensurePolished();
    cards_.emplace(row, card);
    ++buildCount_;
    return card;
}

int LazyCardColumn::measure(QWidget* card, int width) const {
    const int height =
        card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
    return std::max({height, card->minimumSizeHint().height(), 1});
}

void LazyCardColumn::relayout() {
    if (layingOut_) {
        // A scroll bar appearing or going resizes the viewport while we lay out: go again.
        relayoutPending_ = true;
        return;
    }
    QScopedValueRollback guard(layingOut_, true);
    for (int round = 0; round < 4; ++round) {
        relayoutPending_ = false;
        layoutOnce();
        if (!relayoutPending_) {
            break;
        }
    }
}

void LazyCardColumn::layoutOnce() {
    const int count = rowCount();
    const int viewHeight = viewport()->height();
    const int width = std::max(1, viewport()->width() - 2 * kMargin);
    if (width != measuredWidth_) {
        // Heights at the old width stay as estimates until each row is measured again.
        std::fill(measured_.begin(), measured_.end(), 0);
        measuredWidth_ = width;
    }
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->maximum() > 0 && bar->value() >= bar->maximum();
    int value = bar->value();
    int first = 0;
    int last = -1;
    for (int pass = 0; pass < 4; ++pass) {
        int row = 0;
        int top = kMargin;
        while (row < count && top + heightOf(row) <= value) {
            top += heightOf(row) + kSpacing;
            ++row;
        }
        first = row;
        while (row < count && top < value + viewHeight) {
            QWidget* card = ensureCard(row);
            if (!measured_[std::size_t(row)]) {
                const int old = heightOf(row);
                const int height = measure(card, width);
                heights_[std::size_t(row)] = height;
                measured_[std::size_t(row)] = 1;
                if (top < value) {
                    // The row starts above the top edge: keep the rows below it where they are.
                    value += height - old;
                }
            }
            top += heightOf(row) + kSpacing;
            ++row;
        }
        last = row - 1;

        // Rows never measured take the average height of those measured so far.
        if (std::find(heights_.begin(), heights_.end(), -1) != heights_.end()) {
            int sum = 0;
            int measuredCount = 0;
            for (int h : heights_) {
                if (h >= 0) {
                    sum += h;
                    ++measuredCount;
                }
            }
            if (measuredCount > 0) {
                const int estimate = sum / measuredCount;
                std::replace(heights_.begin(), heights_.end(), -1, estimate);
            }
        }

        int total = 0;
        if (count > 0) {
            for (int r = 0; r < count; ++r) {
                total += heightOf(r);
            }
            total += 2 * kMargin + (count - 1) * kSpacing;
        }
        const int maximum = std::max(0, total - viewHeight);
        bar->setRange(0, maximum);
        bar->setPageStep(std::max(1, viewHeight));
        const int wanted = atEnd ? maximum : std::clamp(value, 0, maximum);
        bar->setValue(wanted);
        if (wanted == value) {
            break;
        }
        value = wanted;
    }

    // Discard the cards that left the view; place the ones in it.
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (it->first < first || it->first > last) {
            delete it->second;
            it = cards_.erase(it);
        } else {
            ++it;
        }
    }
    int top = kMargin;
    for (int row = 0; row < first; ++row) {
        top += heightOf(row) + kSpacing;
    }
    for (int row = first; row <= last; ++row) {
        QWidget* card = cardAt(row);
        if (card == nullptr) {
            continue;
        }
        card->setGeometry(kMargin, top - value, width, heightOf(row));
        card->show();
        top += heightOf(row) + kSpacing;
    }
}

bool LazyCardColumn::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        relayout();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void LazyCardColumn::scrollContentsBy(int, int) {
    // The column moves its own cards; a value set while laying out is already accounted for.
    if (!layingOut_) {
        relayout();
    }
}

void LazyCardColumn::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    relayout();
}

void LazyCardColumn::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Home:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        case Qt::Key_Space:
            verticalScrollBar()->triggerAction((event->modifiers() & Qt::ShiftModifier)
                                                   ? QAbstractSlider::SliderPageStepSub
                                                   : QAbstractSlider::SliderPageStepAdd);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

}  // namespace velmor
