#pragma once
// The level screen: every competence of the catalogue as a card, section after section, in one
// vertical scrolling column with nothing between the levels. It holds no state of its own.

#include <QWidget>

#include <vector>

class QScrollArea;

namespace velmor {

class ReuseComptnce;

class ByRankReuse final : public QWidget {
    Q_OBJECT
public:
    ByRankReuse();

    // The cards, top to bottom.
    const std::vector<ReuseComptnce*>& cards() const { return cards_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

private:
    QScrollArea* scrollArea_;
    std::vector<ReuseComptnce*> cards_;
};

}  // namespace velmor
