#include "Pages/Reusable/study_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Pages/Reusable/loading_animation.h"
#include "services/bank_cache.h"
#include "style/colours.h"
#include "style/fonts.h"

namespace velmor {

StudyScreenBody::StudyScreenBody(QWidget* content, const QString& scrollName, QWidget* parent)
    : QStackedWidget(parent) {
    auto* loading = new QWidget(this);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new LoadingAnimation(loading), 0, Qt::AlignCenter);
    addWidget(loading);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(scrollName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The content wraps its texts to the width it is given; it never scrolls sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    addWidget(scroll);

    addWidget(new QWidget(this));  // an empty bank: nothing to show
    addWidget(new QWidget(this));  // replaced by the notice when the bank cannot be read
    showPage(Loading);
}

void StudyScreenBody::showUnreadable(const BankFailure& failure) {
    replaceNotice(createBankProblemNotice(failure, this));
}

void StudyScreenBody::showNotice(const QString& title, const QStringList& lines) {
    replaceNotice(createNotice(title, colours::kBlue, lines, this));
}

void StudyScreenBody::replaceNotice(QWidget* notice) {
    QWidget* old = widget(Unreadable);
    removeWidget(old);
    old->deleteLater();
    insertWidget(Unreadable, notice);
    showPage(Unreadable);
}

QWidget* createNotice(const QString& title, const QColor& titleColour, const QStringList& lines,
                      QWidget* parent) {
    auto* notice = new QWidget(parent);
    notice->setObjectName(QStringLiteral("notice"));
    auto* column = new QVBoxLayout(notice);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(12);
    column->addStretch(1);
    const auto line = [&](const QString& text, int pixelSize, bool bold, const QColor& colour) {
        auto* label = new QLabel(text, notice);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFont(textFont(pixelSize, bold));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
        column->addWidget(label);
        return label;
    };
    line(title, 20, true, titleColour)->setObjectName(QStringLiteral("noticeTitle"));
    for (int i = 0; i < lines.size(); ++i) {
        line(lines[i], 15, false, Qt::black)->setObjectName(QStringLiteral("noticeLine%1").arg(i));
    }
    line(QStringLiteral("Press the back arrow to leave."), 15, false, Qt::darkGray);
    column->addStretch(2);
    notice->setAccessibleName(title);
    return notice;
}

QWidget* createBankProblemNotice(const BankFailure& failure, QWidget* parent) {
    QWidget* notice = createNotice(
        QStringLiteral("The questions of this competence could not be read."), colours::kRed,
        {QStringLiteral("File: ") + QString::fromStdString(failure.file),
         QStringLiteral("Reason: ") + QString::fromStdString(failure.reason)},
        parent);
    notice->setObjectName(QStringLiteral("bankProblem"));
    // The lines go by what they hold.
    const std::pair<const char*, const char*> names[] = {{"noticeTitle", "bankProblemTitle"},
                                                         {"noticeLine0", "bankProblemFile"},
                                                         {"noticeLine1", "bankProblemReason"}};
    for (const auto& [generic, specific] : names) {
        notice->findChild<QLabel*>(QLatin1String(generic))->setObjectName(QLatin1String(specific));
    }
    return notice;
}

void layOutStudyScreen(QWidget* screen, QWidget* header, QWidget* body) {
    screen->setFocusPolicy(Qt::StrongFocus);
    screen->setAutoFillBackground(true);
    QPalette background = screen->palette();
    background.setColor(QPalette::Window, Qt::white);
    screen->setPalette(background);

    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(body, 1);
}

QPushButton* createSubmitButton(QWidget* parent) {
    auto* submit = new QPushButton(QStringLiteral("SUBMIT ANSWER"), parent);
    submit->setObjectName(QStringLiteral("SUBMIT ANSWER"));
    submit->setAccessibleName(QStringLiteral("SUBMIT ANSWER"));
    submit->setToolTip(QStringLiteral("Submit the picked choice (Enter)"));
    submit->setFocusPolicy(Qt::NoFocus);
    submit->setCursor(Qt::PointingHandCursor);
    submit->setFont(textFont(16));
    submit->setMinimumHeight(44);
    submit->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white;"
                                         " border: none; border-radius: 10px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(colours::kBlue.name(), colours::kButtonBlueDark.name()));
    return submit;
}

}  // namespace velmor
