#include "Pages/Reusable/image_assets.h"

#include <QDebug>
#include <QPixmapCache>

#include "services/app_services.h"
#include "velmor/app_environment.h"

namespace velmor {

QPixmap assetPixmap(const QString& assetPath) {
    QPixmap pixmap;
    if (QPixmapCache::find(assetPath, &pixmap)) {
        return pixmap;
    }
    AssetBundle* assets = appServices().assets;
    if (assets == nullptr) {
        return {};
    }
    const QString file = QString::fromStdString(assets->filePath(assetPath.toStdString()));
    if (!pixmap.load(file)) {
        qDebug() << "images: cannot load" << file;
        return {};
    }
    QPixmapCache::insert(assetPath, pixmap);
    return pixmap;
}

QPixmap coverPixmap(const QString& assetPath, QSize size) {
    const QPixmap source = assetPixmap(assetPath);
    if (source.isNull()) {
        return {};
    }
    const QPixmap scaled =
        source.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                       size.width(), size.height());
}

}  // namespace velmor
