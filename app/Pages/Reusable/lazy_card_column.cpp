#include "Pages/Reusable/lazy_card_column.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace velmor {

namespace {

constexpr int kFallbackEstimate = 140;

}  // namespace

LazyCardColumn::LazyCardColumn(CardFactory factory, QWidget* parent)
    : LazyCardColumn(std::move(factory), Spacing{}, parent) {}

LazyCardColumn::LazyCardColumn(CardFactory factory, Spacing spacing, QWidget* parent)
    : QAbstractScrollArea(parent), factory_(std::move(factory)), spacing_(spacing) {
    setObjectName(QStringLiteral("cardColumn"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(spacing_.scrollStep);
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

int LazyCardColumn::topOf(int row) const {
    int top = spacing_.margin;
    for (int r = 0; r < row; ++r) {
        top += heightOf(r) + spacing_.between;
    }
    return top;
}

QWidget* LazyCardColumn::showRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    // Twice: the first pass may measure the row (and so move it) at its new place.
    for (int pass = 0; pass < 2; ++pass) {
        QScrollBar* bar = verticalScrollBar();
        const int viewHeight = viewport()->height();
        const int top = topOf(row) - spacing_.margin;
        const int bottom = topOf(row) + heightOf(row) + spacing_.margin;
        int value = bar->value();
        if (top < value || bottom - top > viewHeight) {
            value = top;
        } else if (bottom > value + viewHeight) {
            value = bottom - viewHeight;
        }
        if (value != bar->value()) {
            bar->setValue(value);  // lays out through scrollContentsBy
        } else {
            relayout();
        }
    }
    return cardAt(row);
}

QWidget* LazyCardColumn::ensureCard(int row) {
    if (QWidget* card = cardAt(row)) {
        return card;
    }
    QWidget* card = factory_(row, viewport());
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
    const int width = std::max(1, viewport()->width() - 2 * spacing_.margin);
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
        int top = spacing_.margin;
        while (row < count && top + heightOf(row) <= value) {
            top += heightOf(row) + spacing_.between;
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
            top += heightOf(row) + spacing_.between;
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
            total += 2 * spacing_.margin + (count - 1) * spacing_.between;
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
    int top = topOf(first);
    for (int row = first; row <= last; ++row) {
        QWidget* card = cardAt(row);
        if (card == nullptr) {
            continue;
        }
        card->setGeometry(spacing_.margin, top - value, width, heightOf(row));
        card->show();
        top += heightOf(row) + spacing_.between;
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
