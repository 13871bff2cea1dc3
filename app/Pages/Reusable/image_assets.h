#pragma once
// Images shipped as assets, looked up by their asset path.

#include <QPixmap>
#include <QString>

namespace velmor {

// The image at `assetPath` ("assets/images/..."); a null pixmap when it cannot be loaded.
// Loaded images are kept by Qt's pixmap cache.
QPixmap assetPixmap(const QString& assetPath);

// The image scaled to cover `size` (keeping its aspect ratio) and cropped to it, centred.
QPixmap coverPixmap(const QString& assetPath, QSize size);

}  // namespace velmor
