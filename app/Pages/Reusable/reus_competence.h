#pragma once
// The competence card of the level screen: the level and the counts in two badges, the code in
// large type beside the wrapping title, and six buttons, four of which launch a study mode for
// this competence. The card keeps its catalogue entry and has no other state.

#include <QWidget>

#include <vector>

#include "Pages/ByRank/catalogue.h"

class QLabel;

namespace velmor {

class CardButton;
class CaptionBadge;
class FiguresBadge;

class ReuseComptnce final : public QWidget {
    Q_OBJECT
public:
    explicit ReuseComptnce(const CompetenceEntry& entry, QWidget* parent = nullptr);

    const CompetenceEntry& entry() const { return entry_; }

    CaptionBadge* levelBadge() const { return levelBadge_; }
    FiguresBadge* countsBadge() const { return countsBadge_; }
    QLabel* codeLabel() const { return code_; }
    QLabel* titleLabel() const { return title_; }
    // The six buttons, left to right.
    const std::vector<CardButton*>& buttons() const { return buttons_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CompetenceEntry entry_;
    CaptionBadge* levelBadge_;
    FiguresBadge* countsBadge_;
    QLabel* code_;
    QLabel* title_;
    std::vector<CardButton*> buttons_;
};

}  // namespace velmor
