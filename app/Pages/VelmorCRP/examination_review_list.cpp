#include "Pages/VelmorCRP/examination_review_list.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

namespace {

QLabel* addLine(QVBoxLayout* column, const QString& text, int pixelSize, bool bold,
                const QColor& colour, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(textFont(pixelSize, bold));
    label->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(colour.name()));
    column->addWidget(label);
    return label;
}

QWidget* itemCard(const ReviewedItem& item, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("reviewItem%1").arg(item.number));
    card->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; }")
                            .arg(card->objectName(), colours::kTeal.name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(4);
    const QColor verdict = item.correct ? colours::kGreen : colours::kRed;
    addLine(column,
            QStringLiteral("%1. %2  %3")
                .arg(item.number)
                .arg(QString::fromStdString(item.title),
                     item.correct ? QStringLiteral("(right)") : QStringLiteral("(wrong)")),
            13, true, colours::kTeal, QStringLiteral("reviewTitle"));
    addLine(column, QString::fromStdString(item.question), 15, true, Qt::black,
            QStringLiteral("reviewQuestion"));
    addLine(column, QStringLiteral("Your answer: ") + QString::fromStdString(item.pick), 14, true,
            verdict, QStringLiteral("reviewPick"));
    addLine(column, QStringLiteral("Right answer: ") + QString::fromStdString(item.answer), 14,
            true, colours::kGreen, QStringLiteral("reviewAnswer"));
    addLine(column, QString::fromStdString(item.explanation), 14, false, Qt::darkGray,
            QStringLiteral("reviewExplanation"));
    card->setAccessibleName(
        QStringLiteral("Item %1, %2")
            .arg(item.number)
            .arg(item.correct ? QStringLiteral("right") : QStringLiteral("wrong")));
    return card;
}

}  // namespace

ExaminationReviewList::ExaminationReviewList(const std::vector<ReviewedItem>& items,
                                             QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("examinationReview"));
    setAccessibleName(QStringLiteral("Review of every item"));
    setToolTip(QStringLiteral("Scroll with the arrow keys, Page Up and Page Down"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("examinationReviewContent"));
    content->setStyleSheet(QStringLiteral("#examinationReviewContent { background: white; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(10);
    if (items.empty()) {
        addLine(column, QStringLiteral("No item was submitted."), 15, false, Qt::darkGray,
                QStringLiteral("reviewEmpty"));
    }
    for (const ReviewedItem& item : items) {
        column->addWidget(itemCard(item, content));
    }
    column->addStretch(1);
    setWidget(content);
}

bool ExaminationReviewList::scrollByKey(int key) {
    QScrollBar* bar = verticalScrollBar();
    switch (key) {
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return true;
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_PageUp:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            return true;
        case Qt::Key_PageDown:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            return true;
        case Qt::Key_Home:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            return true;
        case Qt::Key_End:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            return true;
        default:
            return false;
    }
}

}  // namespace velmor
