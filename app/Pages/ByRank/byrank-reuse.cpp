#include "Pages/ByRank/byrank-reuse.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Pages/ByRank/catalogue.h"
#include "Pages/Reusable/reus_competence.h"

namespace velmor {

namespace {
constexpr int kMargin = 12;  // around each card
}

ByRankReuse::ByRankReuse() {
    setObjectName(QStringLiteral("levelScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("levelScroll"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->verticalScrollBar()->setSingleStep(30);

    auto* column = new QWidget(scrollArea_);
    column->setObjectName(QStringLiteral("levelColumn"));
    auto* cards = new QVBoxLayout(column);
    cards->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    cards->setSpacing(kMargin);
    cards_.reserve(catalogue().size());
    for (const CompetenceEntry& entry : catalogue()) {
        auto* card = new ReuseComptnce(entry, column);
        cards->addWidget(card);
        cards_.push_back(card);
    }
    cards->addStretch(1);
    scrollArea_->setWidget(column);
    layout->addWidget(scrollArea_);
}

}  // namespace velmor
