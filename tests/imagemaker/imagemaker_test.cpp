// velmor-imagemaker, run as a separate program the way the build runs it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

const QString kLogo = QStringLiteral("velmlogo1248x496-blue.png");
const QString kCard = QStringLiteral("carddesign1.png");
const QString kHeader = QStringLiteral("marina3.png");

int runTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(VELMOR_IMAGEMAKER), args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return tool.exitCode();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ImagemakerTest : public ::testing::Test {
protected:
    // One run for the whole suite, into a folder that does not exist yet.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        exitCode_ = runTool({dir_->filePath(QStringLiteral("assets/images"))});
    }
    static void TearDownTestSuite() { dir_.reset(); }

    void SetUp() override { ASSERT_EQ(exitCode_, 0); }

    static QString output(const QString& name) {
        return dir_->filePath(QStringLiteral("assets/images/") + name);
    }
    static QImage image(const QString& name) {
        return QImage(output(name)).convertToFormat(QImage::Format_ARGB32);
    }

    static std::unique_ptr<QTemporaryDir> dir_;
    static int exitCode_;
};

std::unique_ptr<QTemporaryDir> ImagemakerTest::dir_;
int ImagemakerTest::exitCode_ = -1;

TEST_F(ImagemakerTest, WritesEachImageAtItsSize) {
    struct Case {
        QString file;
        QSize size;
        bool translucent;
    };
    const Case cases[] = {
        {kLogo, {1248, 496}, true},
        {kCard, {960, 480}, true},
        {kHeader, {480, 256}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QImage loaded(output(c.file));
        ASSERT_FALSE(loaded.isNull());
        EXPECT_EQ(loaded.size(), c.size);
        EXPECT_EQ(loaded.hasAlphaChannel(), c.translucent);
    }
}

TEST_F(ImagemakerTest, LogoIsWhiteInkOnTransparentGround) {
    const QImage logo = image(kLogo);
    // Corners and the gap between the mark and the words show the menu behind.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(1247, 0), QPoint(0, 495), QPoint(1247, 495), QPoint(505, 248)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_EQ(qAlpha(logo.pixel(p)), 0);
    }
    // The anchor's shank and the wheel's rim are solid white.
    for (const QPoint p : {QPoint(250, 248), QPoint(411, 248)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_EQ(logo.pixel(p), qRgba(255, 255, 255, 255));
    }
    // The words were drawn: a good share of the text area is solid ink (an empty path, as
    // from a font that failed to load, leaves it bare).
    int ink = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 540; x < logo.width(); ++x) {
            ink += qAlpha(logo.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, (logo.width() - 540) * logo.height() / 10);
}

TEST_F(ImagemakerTest, CardDecorationIsFaintWhiteFadingToTheLeft) {
    const QImage card = image(kCard);
    int strongest = 0;
    for (int y = 0; y < card.height(); ++y) {
        EXPECT_EQ(qAlpha(card.pixel(0, y)), 0) << "left edge, row " << y;
        for (int x = 0; x < card.width(); ++x) {
            const QRgb pixel = card.pixel(x, y);
            if (qAlpha(pixel) > 0) {
                ASSERT_EQ(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), qRgb(255, 255, 255))
                    << x << "," << y;
            }
            strongest = std::max(strongest, qAlpha(pixel));
        }
    }
    // Visible on the card's blue, yet faint enough for white text over it.
    EXPECT_GE(strongest, 64);
    EXPECT_LE(strongest, 140);
    EXPECT_GT(qAlpha(card.pixel(735, 238)), 0);  // the compass rose's centre
}

TEST_F(ImagemakerTest, SecondRunWritesTheSameFiles) {
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    ASSERT_EQ(runTool({again.path()}), 0);
    for (const QString& name : {kLogo, kCard, kHeader}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray first = readAll(output(name));
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(readAll(QDir(again.path()).filePath(name)), first);
    }
}

TEST(ImagemakerCommandLine, RefusesWhatItCannotDo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("not-a-folder"));
    {
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
    };
    const Case cases[] = {
        {"no output folder", {}, 2},
        {"two output folders", {dir.path(), dir.path()}, 2},
        {"output is a file", {file}, 1},
        {"output below a file", {file + QStringLiteral("/images")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runTool(c.args), c.exitCode);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("not-a-folder")});
}

}  // namespace
