#include "Pages/Reusable/icon_cache.h"

#include <QHash>

#include "style/fonts.h"

namespace velmor {

QIcon whiteIcon(const QString& name, int pixelSize) {
    static QHash<QString, QIcon> cache;
    const QString key = name + QLatin1Char('@') + QString::number(pixelSize);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) {
        return *found;
    }
    QIcon icon = materialIcon(name, Qt::white, pixelSize);
    cache.insert(key, icon);
    return icon;
}

}  // namespace velmor
