#include "Pages/Reusable/study_screen.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Pages/Reusable/loading_animation.h"
#include "style/colors.h"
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
    showPage(Loading);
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
                              .arg(colors::kBlue.name(), colors::kButtonBlueDark.name()));
    return submit;
}

}  // namespace velmor
