#pragma once
// The engine's asset bundle: assets are files below the assets folder, read once and kept.

#include <QHash>
#include <QString>

#include "velmor/app_environment.h"

namespace velmor {

class FileAssetBundle final : public AssetBundle {
public:
    explicit FileAssetBundle(QString assetsFolder);

    Expected<std::shared_ptr<const std::string>, AssetError> text(std::string_view path) override;
    std::string filePath(std::string_view path) const override;

    const QString& folder() const { return folder_; }

private:
    QString folder_;
    QHash<QString, std::shared_ptr<const std::string>> texts_;
};

}  // namespace velmor
