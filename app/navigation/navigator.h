#pragma once
// The one navigation stack of the application: screens are pushed on top; leaving a study mode
// replaces the whole stack with one fresh home screen, so memory does not grow with visits.

#include <QStackedWidget>

namespace velmor {

class Navigator final : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    // Shows `screen` on top of the stack; the stack owns it.
    void push(QWidget* screen);
    // Discards every screen and shows `home` as the only one.
    void resetTo(QWidget* home);

    int depth() const { return count(); }
    QWidget* top() const { return currentWidget(); }
};

}  // namespace velmor
