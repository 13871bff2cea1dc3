#include "Pages/Reusable/image_assets.h"

#include <QDebug>
#include <QFuture>
#include <QImageReader>
#include <QPixmapCache>
#include <QtConcurrent/QtConcurrentRun>

#include <map>

#include "services/app_services.h"
#include "velmor/app_environment.h"

namespace velmor {

namespace {

using Decoded = Expected<QImage, QString>;

// Decodes started by preloadAssetImages and not yet taken, by asset path. UI thread only.
std::map<QString, QFuture<Decoded>>& pendingDecodes() {
    static std::map<QString, QFuture<Decoded>> pending;
    return pending;
}

QString assetFile(const QString& assetPath) {
    AssetBundle* assets = appServices().assets;
    if (assets == nullptr) {
        return {};
    }
    return QString::fromStdString(assets->filePath(assetPath.toStdString()));
}

}  // namespace

Expected<QImage, QString> decodeImageFile(const QString& file) {
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull()) {
        return unexpected(reader.errorString());
    }
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    } else {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

void preloadAssetImages(const QStringList& assetPaths) {
    for (const QString& assetPath : assetPaths) {
        QPixmap cached;
        if (pendingDecodes().count(assetPath) != 0 || QPixmapCache::find(assetPath, &cached)) {
            continue;
        }
        const QString file = assetFile(assetPath);
        if (file.isEmpty()) {
            continue;
        }
        pendingDecodes().emplace(assetPath,
                                 QtConcurrent::run([file] { return decodeImageFile(file); }));
    }
}

void finishAssetImagePreloads() {
    for (auto& [assetPath, decode] : pendingDecodes()) {
        decode.waitForFinished();
    }
    pendingDecodes().clear();
}

QPixmap assetPixmap(const QString& assetPath) {
    QPixmap pixmap;
    if (QPixmapCache::find(assetPath, &pixmap)) {
        return pixmap;
    }
    const QString file = assetFile(assetPath);
    if (file.isEmpty()) {
        return {};
    }
    Decoded decoded = unexpected(QString());
    if (auto pending = pendingDecodes().find(assetPath); pending != pendingDecodes().end()) {
        decoded = pending->second.result();
        pendingDecodes().erase(pending);
    } else {
        decoded = decodeImageFile(file);
    }
    if (!decoded) {
        qDebug() << "images: cannot load" << file << decoded.error();
        return {};
    }
    pixmap = QPixmap::fromImage(std::move(*decoded));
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
