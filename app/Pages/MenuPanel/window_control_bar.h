#pragma once
// The window's own controls, since it has no system title bar: "ANDROID" (does nothing),
// minimize, maximize/restore and close.

#include <QWidget>

class QPushButton;
class QToolButton;

namespace velmor {

class WindowControlBar final : public QWidget {
    Q_OBJECT
public:
    explicit WindowControlBar(QWidget* parent = nullptr);

    // Shows the restore icon (two squares) when `maximized`, else the maximize icon.
    void showMaximized(bool maximized);

    QPushButton* androidButton() const { return android_; }
    QToolButton* minimizeButton() const { return minimize_; }
    QToolButton* maximizeButton() const { return maximize_; }
    QToolButton* closeButton() const { return close_; }

signals:
    void minimizePressed();
    void maximizePressed();
    void closePressed();

private:
    QPushButton* android_;
    QToolButton* minimize_;
    QToolButton* maximize_;
    QToolButton* close_;
};

}  // namespace velmor
