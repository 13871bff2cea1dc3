// velmor-imagemaker OUTPUT_DIR: draws the program's images and writes them as PNG files into
// OUTPUT_DIR (created when missing). Exits with 0 on success, 1 when a file cannot be written and
// 2 on a wrong command line.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "images.h"

namespace {

struct Output {
    const char* fileName;
    QImage (*draw)();
};

constexpr Output kOutputs[] = {
    {"velmlogo1248x496-blue.png", &velmor::imagemaker::drawLogo},
    {"carddesign1.png", &velmor::imagemaker::drawCardDecoration},
    {"marina3.png", &velmor::imagemaker::drawHeaderPicture},
};

// Writes through a temporary file so that an interrupted run never leaves a truncated image
// that looks up to date to the build.
bool writePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2 || args.at(1).isEmpty()) {
        std::fprintf(stderr, "usage: velmor-imagemaker OUTPUT_DIR\n");
        return 2;
    }

    const QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "velmor-imagemaker: cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const Output& output : kOutputs) {
        const QString path = dir.filePath(QString::fromLatin1(output.fileName));
        if (!writePng(output.draw(), path)) {
            std::fprintf(stderr, "velmor-imagemaker: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
