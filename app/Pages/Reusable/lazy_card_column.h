#pragma once
// A vertically scrolling column of cards that builds a card only while its row is in view and
// discards it once it has scrolled out, so a bank of a thousand questions costs a handful of
// widgets. Rows not measured at the current width take an estimated height (the average of the
// first rows measured, or their height at an earlier width); when a row above the top edge is
// measured, the scroll position moves with it, so what the user is reading does not jump.

#include <QAbstractScrollArea>

#include <functional>
#include <map>
#include <vector>

namespace velmor {

class LazyCardColumn final : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Makes the card of a row as a child of `parent`; the column places and deletes it.
    using CardFactory = std::function<QWidget*(int row, QWidget* parent)>;

    // Space around the column and between two cards, and the scroll of one arrow-key step.
    struct Spacing {
        int margin = 16;
        int between = 12;
        int scrollStep = 24;
    };

    explicit LazyCardColumn(CardFactory factory, QWidget* parent = nullptr);
    LazyCardColumn(CardFactory factory, Spacing spacing, QWidget* parent = nullptr);

    // Replaces all rows: built cards are discarded and the column starts at the top.
    void setRowCount(int count);
    int rowCount() const { return int(heights_.size()); }

    // The card of `row` while it is built (in view), else null.
    QWidget* cardAt(int row) const;
    // Rows whose cards exist, top to bottom.
    std::vector<int> builtRows() const;
    // Cards made since the last setRowCount.
    int buildCount() const { return buildCount_; }
    // Scrolls as little as needed to bring the whole of `row` into view (its top, if it is
    // taller than the view) and returns its card; null for a row that does not exist.
    QWidget* showRow(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void layoutOnce();
    int heightOf(int row) const;
    QWidget* ensureCard(int row);
    int measure(QWidget* card, int width) const;
    int topOf(int row) const;

    CardFactory factory_;
    Spacing spacing_;
    std::vector<int> heights_;    // measured, or estimated; -1 before any estimate
    std::vector<char> measured_;  // measured at measuredWidth_
    std::map<int, QWidget*> cards_;
    int measuredWidth_ = -1;
    int buildCount_ = 0;
    bool layingOut_ = false;
    bool relayoutPending_ = false;
};

}  // namespace velmor
