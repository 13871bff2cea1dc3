#pragma once
// Small helpers shared by the store tests: a scratch folder and raw file access.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace velmor::testing {

class StoreFolder : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("prefs.json")) const {
        return QDir(folder_.path()).filePath(name);
    }

    static void writeBytes(const QString& filePath, const QByteArray& bytes) {
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray readBytes(const QString& filePath) {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll();
    }

    // The file as a JSON object; fails the test when it is not one.
    static QJsonObject readObject(const QString& filePath) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(readBytes(filePath), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_TRUE(document.isObject());
        return document.object();
    }

    QStringList filesInFolder() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir folder_;
};

}  // namespace velmor::testing
