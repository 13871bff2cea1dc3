#include "style/fonts.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

#include "style/glyph_icon_engine.h"

namespace velmor {

void registerApplicationFonts(const QString& fontsFolder) {
    const QDir dir(fontsFolder);
    QStringList families;
    for (const QString& name : dir.entryList({"*.otf", "*.ttf"}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        if (id < 0) {
            qDebug() << "fonts: cannot load" << dir.filePath(name);
            continue;
        }
        families += QFontDatabase::applicationFontFamilies(id);
    }
    for (const char* family : {kShippedBebasFamily, kIconFamily}) {
        if (!families.contains(QLatin1String(family))) {
            qDebug() << "fonts: no" << family << "under" << fontsFolder;
        }
    }
    QFont::insertSubstitution(QString::fromLatin1(kBebasFamily),
                              QString::fromLatin1(kShippedBebasFamily));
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
    return QIcon(new GlyphIconEngine(name, color, pixelSize));
}

}  // namespace velmor
