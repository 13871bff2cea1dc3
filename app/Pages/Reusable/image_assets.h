#pragma once
// Images shipped as assets, looked up by their asset path.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "velmor/expected.h"

namespace velmor {

// The images the screens show, by asset path.
namespace images {
inline constexpr char kLogo[] = "assets/images/velmlogo1248x496-blue.png";
inline constexpr char kCardDecoration[] = "assets/images/carddesign1.png";
inline constexpr char kHeaderPicture[] = "assets/images/marina3.png";
}  // namespace images

// The image in `file`, in the format the raster paint engine draws without converting (alpha
// premultiplied), or the reader's reason why it cannot be read. Safe on any thread.
Expected<QImage, QString> decodeImageFile(const QString& file);

// Starts decoding the images at `assetPaths` on a worker thread, so that the screen that shows
// them first finds them decoded instead of decoding them on the UI thread. Paths already cached
// or already being decoded are skipped.
void preloadAssetImages(const QStringList& assetPaths);

// Waits for the images still being decoded in the background and drops them (before the
// application goes away: a worker must not outlive the code it runs).
void finishAssetImagePreloads();

// The image at `assetPath` ("assets/images/..."); a null pixmap when it cannot be loaded.
// An image being preloaded is waited for; loaded images are kept by Qt's pixmap cache.
QPixmap assetPixmap(const QString& assetPath);

// The image scaled to cover `size` (keeping its aspect ratio) and cropped to it, centred.
QPixmap coverPixmap(const QString& assetPath, QSize size);

}  // namespace velmor
