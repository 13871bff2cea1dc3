#include "x_display.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace velmor::testing {

XDisplay::XDisplay() {
    // -displayfd makes Xvfb choose a free display and write its number on that descriptor.
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
    server_.start();
    if (!server_.waitForStarted(5000)) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    while (!output.contains('\n') && clock.elapsed() < 10000) {
        server_.waitForReadyRead(200);
        output += server_.readAllStandardOutput();
    }
    const QString number = QString::fromLatin1(output).trimmed();
    if (!number.isEmpty()) {
        name_ = QStringLiteral(":") + number;
    }
}

XDisplay::~XDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(3000)) {
        server_.kill();
        server_.waitForFinished(1000);
    }
}

QString XDisplay::run(const QString& program, const QStringList& arguments, int timeoutMs) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QStringList XDisplay::visibleWindows(const QString& title) const {
    const QString ids = run(QStringLiteral("xdotool"),
                            {"search", "--onlyvisible", "--name", "^" + title + "$"});
    return ids.split('\n', Qt::SkipEmptyParts);
}

bool XDisplay::waitForWindows(const QString& title, int count, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (visibleWindows(title).size() == count) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

WindowGeometry windowGeometry(const XDisplay& display, const QString& id) {
    const QString text =
        display.run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", id});
    WindowGeometry geometry;
    for (const QString& line : text.split('\n')) {
        const QStringList pair = line.split('=');
        if (pair.size() != 2) {
            continue;
        }
        const int value = pair[1].toInt();
        if (pair[0] == "X") {
            geometry.x = value;
        } else if (pair[0] == "Y") {
            geometry.y = value;
        } else if (pair[0] == "WIDTH") {
            geometry.width = value;
        } else if (pair[0] == "HEIGHT") {
            geometry.height = value;
        }
    }
    return geometry;
}

}  // namespace velmor::testing
