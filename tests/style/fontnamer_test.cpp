// tools/fontnamer, run the way the build runs it: the copy carries the new family name, is a
// sound font file, and draws exactly what the original draws.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <map>

namespace {

const QString kIconSource = QStringLiteral(
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
const QString kBebasSource =
    QStringLiteral("/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf");

int runTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(VELMOR_PYTHON), QStringList{QStringLiteral(VELMOR_FONTNAMER)} + args);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return tool.exitCode();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sum of the file as big-endian 32-bit words: a font whose 'head' checksum adjustment is
// right sums to 0xB1B0AFBA.
quint32 fileChecksum(const QByteArray& data) {
    QByteArray padded = data;
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4) {
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    }
    return sum;
}

QStringList familiesOf(const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

QImage drawn(const QString& family, const QString& text) {
    QImage image(160, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Where the text inked the picture.
QRect inkOf(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 255) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The tables of a font file by tag.
std::map<QByteArray, QByteArray> tablesOf(const QByteArray& font) {
    std::map<QByteArray, QByteArray> tables;
    if (font.size() < 12) {
        return tables;
    }
    const int count = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < count && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const char* record = font.constData() + 12 + 16 * i;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        const quint32 length = qFromBigEndian<quint32>(record + 12);
        tables[QByteArray(record, 4)] = font.mid(offset, length);
    }
    return tables;
}

struct Case {
    QString source;
    QString family;
    QString sample;  // a ligature name or text the font draws
};

TEST(FontnamerTest, CopiesTheFontUnderTheNewFamilyAndDrawsTheSame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : {Case{kIconSource, QStringLiteral("Test Renamed Icons"), "quiz"},
                          Case{kBebasSource, QStringLiteral("Test Renamed Bebas"), "F1-C1"}}) {
        SCOPED_TRACE(c.source.toStdString());
        const QString copy = dir.filePath(c.family + QStringLiteral(".font"));
        ASSERT_EQ(runTool({c.source, copy, c.family}), 0);

        const QByteArray original = readAll(c.source);
        const QByteArray renamed = readAll(copy);
        ASSERT_FALSE(renamed.isEmpty());
        EXPECT_EQ(fileChecksum(renamed), 0xB1B0AFBAu) << "checksum adjustment";
        // Every table but the names is the original's; in 'head' only the checksum adjustment
        // (bytes 8 to 11) may differ.
        auto originalTables = tablesOf(original);
        auto renamedTables = tablesOf(renamed);
        ASSERT_EQ(renamedTables.size(), originalTables.size());
        for (auto& [tag, data] : originalTables) {
            SCOPED_TRACE(tag.toStdString());
            ASSERT_EQ(renamedTables.count(tag), 1u);
            QByteArray copied = renamedTables[tag];
            if (tag == "head") {
                copied.replace(8, 4, data.mid(8, 4));
            }
            if (tag != "name") {
                EXPECT_EQ(copied, data);
            }
        }

        EXPECT_EQ(familiesOf(copy), QStringList{c.family});
        QFont font(c.family);
        EXPECT_EQ(QFontInfo(font).family(), c.family) << "found by its new name";
        EXPECT_NE(inkOf(drawn(c.family, c.sample)),
                  inkOf(drawn(QStringLiteral("DejaVu Sans"), c.sample)))
            << "drawn with the copy's own glyphs";
    }
}

TEST(FontnamerTest, RefusesWhatIsNotAFontAndWritesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notAFont = dir.filePath(QStringLiteral("notes.ttf"));
    QFile file(notAFont);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a font, only text that is long enough to have a header");
    file.close();
    const QString out = dir.filePath(QStringLiteral("out.ttf"));

    EXPECT_EQ(runTool({notAFont, out, QStringLiteral("Family")}), 1);
    EXPECT_EQ(runTool({dir.filePath(QStringLiteral("missing.ttf")), out, QStringLiteral("F")}), 1);
    EXPECT_EQ(runTool({kIconSource, out}), 2) << "usage: a family is required";
    EXPECT_EQ(runTool({kIconSource, out, QStringLiteral("  ")}), 2);
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
