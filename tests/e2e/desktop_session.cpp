#include "desktop_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>

#include "x_screen.h"

namespace velmor::testing {

namespace {

const QString kProgram = QStringLiteral(VELMOR_DIST_DIR "/velmor");
const QString kTitle = QStringLiteral("velmor_windows");

// A child started by a test dies with the test program, even when the test program crashes.
void endWithParent(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

}  // namespace

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (done()) {
            return true;
        }
        QThread::msleep(100);
    }
    return done();
}

DesktopSession::DesktopSession() {
    if (!display_.isRunning()) {
        problem_ = QStringLiteral("Xvfb did not start");
        return;
    }
    if (!scratch_.isValid() || !QDir(scratch_.path()).mkpath(QStringLiteral("runtime")) ||
        !QDir(scratch_.path()).mkpath(QStringLiteral("data"))) {
        problem_ = QStringLiteral("no scratch folder");
        return;
    }
    // The runtime folder must belong to the user alone, as on a real desktop.
    QFile::setPermissions(scratchPath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_.name());
    environment.insert(QStringLiteral("HOME"), scratch_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratchPath(QStringLiteral("config")));
    windowManager_.setProcessEnvironment(environment);
    windowManager_.setProgram(QStringLiteral("openbox"));
    windowManager_.setArguments({QStringLiteral("--sm-disable")});
    windowManager_.setStandardOutputFile(scratchPath(QStringLiteral("openbox.log")));
    windowManager_.setStandardErrorFile(scratchPath(QStringLiteral("openbox.log")));
    endWithParent(windowManager_);
    // The window manager is at work once it names its check window on the root window. On a
    // loaded machine it has been seen never to get there: it is started once more before the
    // session gives up, and what it said goes with the problem.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        windowManager_.start();
        if (!windowManager_.waitForStarted(10000)) {
            problem_ = QStringLiteral("openbox did not start");
            return;
        }
        const bool managing = waitFor([this] {
            return display_.run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                .contains(QStringLiteral("window id"));
        });
        if (managing) {
            problem_.clear();
            return;
        }
        QFile log(scratchPath(QStringLiteral("openbox.log")));
        problem_ = QStringLiteral("openbox never began to manage windows: ") +
                   QString::fromLocal8Bit(log.open(QIODevice::ReadOnly) ? log.readAll() : "");
        stop(windowManager_);
    }
}

DesktopSession::~DesktopSession() {
    for (auto& program : programs_) {
        stop(*program);
    }
    stop(windowManager_);
}

QProcess* DesktopSession::startProgram(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratchPath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratchPath(QStringLiteral("data")));
    environment.insert(QStringLiteral("VELMOR_INSTANCE_NAME"), QStringLiteral("velmor-e2e"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(*process);
    process->start(kProgram, arguments);
    process->waitForStarted(10000);
    programs_.push_back(std::move(process));
    return programs_.back().get();
}

QString DesktopSession::waitForWindow(bool anySize) {
    QString found;
    waitFor([&] {
        const QStringList windows = display_.visibleWindows(kTitle);
        if (windows.size() != 1) {
            return false;
        }
        const QRect area = geometry(windows.front());
        if (!anySize && area.size() != QSize(1500, 1000)) {
            return false;
        }
        found = windows.front();
        return true;
    });
    return found;
}

QRect DesktopSession::geometry(const QString& window) const {
    const WindowGeometry g = windowGeometry(display_, window);
    return {g.x, g.y, g.width, g.height};
}

QStringList DesktopSession::windowState(const QString& window) const {
    const QString text = display_.run(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE"});
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0) {
        return {};
    }
    QStringList atoms;
    for (const QString& atom : text.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        atoms << atom.trimmed();
    }
    return atoms;
}

bool DesktopSession::isMaximized(const QString& window) const {
    const QStringList state = windowState(window);
    return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

QString DesktopSession::mappingState(const QString& window) const {
    const QString text = display_.run(QStringLiteral("xprop"), {"-id", window, "WM_STATE"});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("window state: (\\w+)")).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString DesktopSession::activeWindow() const {
    const QString text = display_.run(QStringLiteral("xprop"), {"-root", "_NET_ACTIVE_WINDOW"});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(text);
    bool ok = false;
    const qulonglong id = match.captured(1).toULongLong(&ok, 16);
    return ok ? QString::number(id) : QString();
}

QStringList DesktopSession::stackingOrder() const {
    const QString text =
        display_.run(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    QStringList ids;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(text);
    while (it.hasNext()) {
        ids << QString::number(it.next().captured(0).toULongLong(nullptr, 16));
    }
    return ids;
}

QRect DesktopSession::workArea() const {
    const QString text = display_.run(QStringLiteral("xprop"), {"-root", "_NET_WORKAREA"});
    const QStringList values =
        text.mid(text.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (values.size() < 4) {
        return {};
    }
    return {values[0].trimmed().toInt(), values[1].trimmed().toInt(), values[2].trimmed().toInt(),
            values[3].trimmed().toInt()};
}

void DesktopSession::click(QPoint at, int count) const {
    display_.run(QStringLiteral("xdotool"),
                 {"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                  "--repeat", QString::number(count), "--delay", "80", "1", "sleep", "0.1",
                  // Off the controls again: no hover look and no tooltip in the next picture.
                  "mousemove", "0", "0"});
}

void DesktopSession::key(const QString& keys) const {
    display_.run(QStringLiteral("xdotool"), {"key", "--delay", "60", keys});
}

void DesktopSession::activate(const QString& window) const {
    display_.run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
}

QPoint DesktopSession::drag(QPoint from, QPoint to) const {
    // The first step goes past the program's drag distance; the pause lets the window manager
    // take the pointer before the rest of the way.
    const QPoint start = from + QPoint(12, 12);
    QStringList steps{"mousemove",
                      QString::number(from.x()),
                      QString::number(from.y()),
                      "mousedown",
                      "1",
                      "sleep",
                      "0.2",
                      "mousemove",
                      QString::number(start.x()),
                      QString::number(start.y()),
                      "sleep",
                      "0.5"};
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint step = start + (to - start) * i / kSteps;
        steps << "mousemove" << QString::number(step.x()) << QString::number(step.y()) << "sleep"
              << "0.05";
    }
    steps << "sleep"
          << "0.3"
          << "mouseup"
          << "1";
    display_.run(QStringLiteral("xdotool"), steps, 20000);
    return start;
}

QImage DesktopSession::screen() const {
    return grabScreen(display_.name());
}

QImage DesktopSession::windowPicture(const QString& window) const {
    return screen().copy(geometry(window));
}

QString DesktopSession::resultsFile() const {
    // The organisation and application names the program gives itself.
    return scratchPath(QStringLiteral("data/Velmor Philippines/velmor/velmor_preferences.json"));
}

QString DesktopSession::scratchPath(const QString& name) const {
    return QDir(scratch_.path()).filePath(name);
}

double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        return 255.0;
    }
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            total += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
                     std::abs(qBlue(l[x]) - qBlue(r[x]));
        }
    }
    return total / (3.0 * left.width() * left.height());
}

int countColour(const QImage& image, const QRect& area, QColor colour, int tolerance) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - colour.red()) <= tolerance &&
                std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
                std::abs(qBlue(pixel) - colour.blue()) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace velmor::testing
