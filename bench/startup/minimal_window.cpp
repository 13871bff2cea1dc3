// The floor any Qt Widgets program pays to put a window on screen: one frameless 1280 x 720
// window, created hidden and shown once its first frame is drawn, the way the launcher does it
// (the frame is rendered off screen while hidden, then the window is shown).
//
//   minimal_window [--screenshot FILE]
//
// --screenshot FILE behaves as in the launcher: 500 ms after the first frame the window is
// rendered into a PNG file and the program exits 0 (1 if the file cannot be written).

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace {

QString screenshotPath(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString screenshot = screenshotPath(QApplication::arguments());

    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal_window"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(1280, 720);

    QTimer::singleShot(0, &window, [&window, &screenshot] {
        (void)window.grab();  // the first frame, drawn while hidden
        if (screenshot.isEmpty()) {
            window.show();
            return;
        }
        QTimer::singleShot(500, &window, [&window, &screenshot] {
            const bool saved = window.grab().save(screenshot, "PNG");
            if (!saved) {
                qWarning() << "minimal_window: cannot save" << screenshot;
            }
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
    return QApplication::exec();
}
