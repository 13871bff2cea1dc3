#include "navigation/navigator.h"

namespace velmor {

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("navigator"));
}

void Navigator::push(QWidget* screen) {
    addWidget(screen);
    setCurrentWidget(screen);
    screen->setFocus();
}

void Navigator::resetTo(QWidget* home) {
    // The caller may be a slot of one of these screens: take them off the stack now and delete
    // them once control is back in the event loop.
    while (count() > 0) {
        QWidget* screen = widget(count() - 1);
        removeWidget(screen);
        screen->hide();
        screen->deleteLater();
    }
    push(home);
}

}  // namespace velmor
