#include "asset_bundle.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace velmor {

FileAssetBundle::FileAssetBundle(QString assetsFolder) : folder_(std::move(assetsFolder)) {}

std::string FileAssetBundle::filePath(std::string_view path) const {
    return QDir(folder_)
        .filePath(QString::fromUtf8(path.data(), qsizetype(path.size())))
        .toStdString();
}

Expected<std::shared_ptr<const std::string>, AssetError> FileAssetBundle::text(
    std::string_view path) {
    const QString key = QString::fromUtf8(path.data(), qsizetype(path.size()));
    if (auto kept = texts_.constFind(key); kept != texts_.constEnd()) {
        return *kept;
    }
    QFile file(QString::fromStdString(filePath(path)));
    if (!file.exists()) {
        qDebug() << "asset bundle:" << key << "-" << describe(AssetError::NotFound).data();
        return unexpected(AssetError::NotFound);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "asset bundle:" << key << "-" << file.errorString();
        return unexpected(AssetError::Unreadable);
    }
    const QByteArray bytes = file.readAll();
    auto text = std::make_shared<const std::string>(bytes.constData(), std::size_t(bytes.size()));
    texts_.insert(key, text);
    return text;
}

}  // namespace velmor
