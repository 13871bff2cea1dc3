#include "Pages/VelmorCRP/examination_report.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Pages/VelmorCRP/examination_review_list.h"
#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

namespace {

constexpr int kIconSize = 35;
const QColor kDimming = QColor::fromRgba(0x8A000000);       // black at 54%
const QColor kSentenceText = QColor::fromRgba(0x8A000000);  // 54% black

const QString kSentence = QStringLiteral(
    "Result will be saved in the local system and will be available for viewing in ");
const QString kTabName = QStringLiteral("MOCK RESULT TAB");

}  // namespace

ExaminationReport::ExaminationReport(const QString& saveProblem, const ExaminationOutcome& outcome,
                                     QWidget* screen)
    : QWidget(screen) {
    setObjectName(QStringLiteral("examinationReport"));
    setAccessibleName(QStringLiteral("Examination Report"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoMousePropagation);

    band_ = new QWidget(this);
    band_->setObjectName(QStringLiteral("reportBand"));
    auto* column = new QVBoxLayout(band_);
    column->setContentsMargins(24, 12, 24, 14);
    column->setSpacing(4);

    auto* icon = new QLabel(band_);
    icon->setObjectName(QStringLiteral("reportIcon"));
    icon->setPixmap(materialIcon(Icon::Assignment, colours::kTeal, kIconSize).pixmap(kIconSize));
    icon->setFixedSize(kIconSize, kIconSize);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* title = new QLabel(QStringLiteral("Examination  Report"), band_);
    title->setObjectName(QStringLiteral("reportTitle"));
    title->setFont(bebasFont(20));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(colours::kTeal.name()));
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // One label, so the pointer to the tab flows on from the sentence when the line wraps.
    auto* sentence = new QLabel(band_);
    sentence->setObjectName(QStringLiteral("reportSentence"));
    sentence->setAccessibleName(kSentence + kTabName);
    sentence->setTextFormat(Qt::RichText);
    sentence->setWordWrap(true);
    sentence->setAlignment(Qt::AlignCenter);
    sentence->setFont(textFont(20));
    sentence->setText(QStringLiteral("<span style=\"color:%1;\">%2</span>"
                                     "<span style=\"color:%3; font-weight:bold;\">%4</span>")
                          .arg(kSentenceText.name(QColor::HexArgb), kSentence.toHtmlEscaped(),
                               colours::kTeal.name(), kTabName));
    column->addWidget(sentence);
    if (!saveProblem.isEmpty()) {
        // The results store is failing to write: the result may not be kept after all.
        auto* problem = new QLabel(saveProblem, band_);
        problem->setObjectName(QStringLiteral("reportSaveProblem"));
        problem->setTextFormat(Qt::PlainText);
        problem->setWordWrap(true);
        problem->setAlignment(Qt::AlignCenter);
        problem->setFont(textFont(14, true));
        problem->setStyleSheet(QStringLiteral("color: %1;").arg(colours::kRed.name()));
        column->addWidget(problem);
    }

    // The score and the verdict exactly as SAVE AND EXIT keeps them.
    auto* score = new QLabel(band_);
    score->setObjectName(QStringLiteral("reportScore"));
    score->setTextFormat(Qt::RichText);
    score->setAlignment(Qt::AlignCenter);
    score->setFont(textFont(20, true));
    const QString verdict = outcome.passed ? QStringLiteral("PASSED") : QStringLiteral("FAILED");
    score->setText(QStringLiteral("SCORE %1 &nbsp; <span style=\"color:%2;\">%3</span>")
                       .arg(outcome.scoreText.toHtmlEscaped(),
                            (outcome.passed ? colours::kGreen : colours::kRed).name(), verdict));
    score->setAccessibleName(QStringLiteral("Score %1, %2").arg(outcome.scoreText, verdict));
    column->addWidget(score);

    review_ = new ExaminationReviewList(outcome.items, band_);
    column->addWidget(review_, 1);

    saveAndExit_ = new QPushButton(QStringLiteral("SAVE AND EXIT"), band_);
    saveAndExit_->setObjectName(QStringLiteral("SAVE AND EXIT"));
    saveAndExit_->setAccessibleName(QStringLiteral("SAVE AND EXIT"));
    saveAndExit_->setToolTip(QStringLiteral(
        "Save the result and return to the menu (Enter); scroll the review with the arrow keys"));
    saveAndExit_->setCursor(Qt::PointingHandCursor);
    saveAndExit_->setFont(textFont(13));
    saveAndExit_->setMinimumSize(160, 34);
    saveAndExit_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                               " border: none; border-radius: 10px;"
                                               " padding: 0 18px; }"
                                               "QPushButton:pressed { background: %2; }")
                                    .arg(colours::kBlue.name(), colours::kButtonBlueDark.name()));
    connect(saveAndExit_, &QPushButton::clicked, this, &ExaminationReport::saveAndExitPressed);
    column->addWidget(saveAndExit_, 0, Qt::AlignHCenter);

    screen->installEventFilter(this);
    setGeometry(screen->rect());
    band_->setGeometry(bandRect());
    raise();
    show();
    saveAndExit_->setFocus();
}

QRect ExaminationReport::bandRect() const {
    const int bandHeight = std::max(kMinimumBandHeight, height() - 2 * kScreenMargin);
    return {0, (height() - bandHeight) / 2, width(), bandHeight};
}

bool ExaminationReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        band_->setGeometry(bandRect());
    }
    return QWidget::eventFilter(watched, event);
}

void ExaminationReport::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kDimming);
    painter.fillRect(bandRect(), Qt::white);
}

void ExaminationReport::keyPressEvent(QKeyEvent* event) {
    // Every key stops here, so nothing reaches the examination beneath; Escape does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit saveAndExitPressed();
    } else {
        review_->scrollByKey(event->key());
    }
    event->accept();
}

// A click on the dimmed screen neither dismisses the report nor reaches the screen beneath (nor
// starts a window move there).
void ExaminationReport::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void ExaminationReport::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void ExaminationReport::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace velmor
