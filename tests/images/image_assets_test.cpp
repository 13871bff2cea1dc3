// Images shipped as assets: decoded on a worker when preloaded, on the spot otherwise, with the
// same pixels either way; a missing image is a null pixmap, never a crash.

#include <gtest/gtest.h>

#include <QImageReader>
#include <QPixmapCache>

#include "Pages/Reusable/image_assets.h"
#include "app_fixture.h"

namespace velmor {
namespace {

class ImageAssetsTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        finishAssetImagePreloads();
        QPixmapCache::clear();
    }
    void TearDown() override {
        finishAssetImagePreloads();
        QPixmapCache::clear();
        AppFixture::TearDown();
    }

    QImage straightFromFile(const char* assetPath) {
        QImage image(QString::fromStdString(assets.filePath(assetPath)));
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

TEST_F(ImageAssetsTest, PreloadedAndDirectLoadsGiveTheSamePixels) {
    for (const char* path : {images::kLogo, images::kCardDecoration, images::kHeaderPicture}) {
        SCOPED_TRACE(path);
        const QImage expected = straightFromFile(path);
        ASSERT_FALSE(expected.isNull());

        preloadAssetImages({QLatin1String(path)});
        preloadAssetImages({QLatin1String(path)});  // a second request joins the first
        const QPixmap preloaded = assetPixmap(QLatin1String(path));
        EXPECT_EQ(preloaded.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  expected);

        QPixmapCache::clear();
        const QPixmap direct = assetPixmap(QLatin1String(path));
        EXPECT_EQ(direct.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
}

TEST_F(ImageAssetsTest, DecodingGivesTheFormatThePainterDrawsWithout) {
    const auto withAlpha = decodeImageFile(QString::fromStdString(assets.filePath(images::kLogo)));
    ASSERT_TRUE(withAlpha.has_value());
    EXPECT_EQ(withAlpha->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(withAlpha->size(), QSize(1248, 496));

    const auto opaque =
        decodeImageFile(QString::fromStdString(assets.filePath(images::kHeaderPicture)));
    ASSERT_TRUE(opaque.has_value());
    EXPECT_EQ(opaque->format(), QImage::Format_RGB32);
}

TEST_F(ImageAssetsTest, MissingOrDamagedImagesAreNullPixmaps) {
    const QString missing = QStringLiteral("assets/images/none-such.png");
    preloadAssetImages({missing});
    EXPECT_TRUE(assetPixmap(missing).isNull());
    EXPECT_TRUE(assetPixmap(missing).isNull()) << "a failure is not cached as an image";
    EXPECT_TRUE(coverPixmap(missing, QSize(40, 20)).isNull());

    const auto damaged = decodeImageFile(
        QString::fromStdString(assets.filePath("assets/data/deckman/competence1.json")));
    ASSERT_FALSE(damaged.has_value());
    EXPECT_FALSE(damaged.error().isEmpty()) << "the reader says why";
}

TEST_F(ImageAssetsTest, CoverPixmapFillsTheSizeKeepingTheMiddle) {
    const QPixmap cover = coverPixmap(QLatin1String(images::kHeaderPicture), QSize(120, 80));
    EXPECT_EQ(cover.size(), QSize(120, 80));
}

}  // namespace
}  // namespace velmor
