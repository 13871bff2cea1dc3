// The floor any Qt Widgets program pays to put a window on screen: one frameless window,
// created hidden and shown once its first frame is drawn, the way the launcher does it (the
// frame is rendered off screen while hidden, then the window is shown).
//
//   minimal_window [--size WIDTHxHEIGHT] [--screenshot FILE]
//
// --size         the window's size (default 1280x720, the size the hosts create their window
//                at and the reviewer draws its first frame at)
// --screenshot FILE behaves as in the launcher: 500 ms after the first frame the window is
// rendered into a PNG file and the program exits 0 (1 if the file cannot be written).

#include <QApplication>
#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace {

QString optionValue(const QStringList& arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

QSize windowSize(const QStringList& arguments) {
    const QStringList parts =
        optionValue(arguments, QStringLiteral("--size")).split(QLatin1Char('x'));
    if (parts.size() == 2) {
        const QSize size(parts[0].toInt(), parts[1].toInt());
        if (!size.isEmpty()) {
            return size;
        }
    }
    return {1280, 720};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString screenshot =
        optionValue(QApplication::arguments(), QStringLiteral("--screenshot"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal_window"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(windowSize(QApplication::arguments()));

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
