#include "style/fonts.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace velmor {

void registerApplicationFonts(const QString& fontsFolder) {
    const QDir dir(fontsFolder);
    QString bebasFamily;
    for (const QString& name : dir.entryList({"*.otf", "*.ttf"}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        if (id < 0) {
            qDebug() << "fonts: cannot load" << dir.filePath(name);
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            if (family.startsWith(QLatin1String("Bebas"))) {
                bebasFamily = family;
            }
        }
    }
    if (bebasFamily.isEmpty()) {
        qDebug() << "fonts: no Bebas Neue under" << fontsFolder;
        return;
    }
    QFont::insertSubstitution(QString::fromLatin1(kBebasFamily), bebasFamily);
}

QFont bebasFont(int pixelSize) {
    QFont font(QString::fromLatin1(kBebasFamily));
    font.setPixelSize(pixelSize);
    return font;
}

QFont iconFont(int pixelSize) {
    QFont font(QString::fromLatin1(kIconFamily));
    font.setPixelSize(pixelSize);
    return font;
}

QFont textFont(int pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QIcon materialIcon(const QString& name, const QColor& color, int pixelSize) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(iconFont(pixelSize));
        painter.setPen(color);
        painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, name);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace velmor
