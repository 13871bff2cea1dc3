// The preferences store: loading, memory-first writes, the file on disk, damaged files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include "store/preferences_store.h"
#include "store_test_support.h"

namespace velmor {
namespace {

using PreferencesStoreTest = testing::StoreFolder;

struct LoadCase {
    const char* name;
    std::optional<QByteArray> fileBytes;  // no file when absent
    LoadOutcome outcome;
    int entryCount;
};

TEST_F(PreferencesStoreTest, LoadingReportsWhatTheFileHeld) {
    const LoadCase cases[] = {
        {"missing", std::nullopt, LoadOutcome::NoFile, 0},
        {"empty", QByteArray(), LoadOutcome::NoFile, 0},
        {"blank", QByteArray("\n\n"), LoadOutcome::NoFile, 0},
        {"object", QByteArray(R"({"velmor..a":true,"velmor..b":"1.00"})"), LoadOutcome::Read, 2},
        {"array", QByteArray(R"([true])"), LoadOutcome::DamagedFile, 0},
        {"cut off", QByteArray(R"({"velmor..a":tr)"), LoadOutcome::DamagedFile, 0},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("case%1.json").arg(index++));
        if (c.fileBytes) {
            writeBytes(file, *c.fileBytes);
        }
        PreferencesStore store(file);
        const auto outcome = store.load();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, c.outcome);
        EXPECT_EQ(store.getBool("a").has_value() + store.getString("b").has_value(), c.entryCount);
        // Nothing is written by reading: a damaged file stays as it was.
        store.flush();
        EXPECT_EQ(QFile::exists(file), c.fileBytes.has_value());
        if (c.fileBytes) {
            EXPECT_EQ(readBytes(file), *c.fileBytes);
        }
    }
    EXPECT_EQ(filesInFolder().filter(".damaged-").size(), 0);
}

TEST_F(PreferencesStoreTest, WritesStoreEveryKeyBehindThePrefix) {
    {
        PreferencesStore store(path());
        store.setBool("gradingstatdeckmanc1", true);
        store.setString("deckmanc1", "70.00");
        store.setString("DeckManC1", "12.50");
        store.flush();
        EXPECT_EQ(readObject(path()), (QJsonObject{{"velmor..gradingstatdeckmanc1", true},
                                                   {"velmor..deckmanc1", "70.00"},
                                                   {"velmor..DeckManC1", "12.50"}}));
    }
    // A restart reads the same values, keys compared exactly.
    PreferencesStore restarted(path());
    EXPECT_EQ(restarted.getBool("gradingstatdeckmanc1"), true);
    EXPECT_EQ(restarted.getString("deckmanc1"), "70.00");
    EXPECT_EQ(restarted.getString("DeckManC1"), "12.50");
    EXPECT_EQ(restarted.getString("deckManC1"), std::nullopt);
    EXPECT_EQ(restarted.getString("velmor..deckmanc1"), std::nullopt);
}

TEST_F(PreferencesStoreTest, AValueOfTheOtherKindReadsAsAbsent) {
    PreferencesStore store(path());
    store.setString("flag", "true");
    store.setBool("text", false);
    EXPECT_EQ(store.getBool("flag"), std::nullopt);
    EXPECT_EQ(store.getString("text"), std::nullopt);
    EXPECT_EQ(store.getString("flag"), "true");
    EXPECT_EQ(store.getBool("text"), false);
}

TEST_F(PreferencesStoreTest, MembersItDoesNotOwnAreKeptThroughWrites) {
    writeBytes(path(), R"({"theme":"dark","velmor..count":3,"velmor..deckmanc1":"10.00"})");
    PreferencesStore store(path());
    EXPECT_EQ(store.getString("count"), std::nullopt);
    store.setString("deckmanc1", "90.00");
    store.flush();
    EXPECT_EQ(
        readObject(path()),
        (QJsonObject{{"theme", "dark"}, {"velmor..count", 3}, {"velmor..deckmanc1", "90.00"}}));

    // Writing a key whose member held another kind of value replaces that member.
    store.setBool("count", true);
    store.flush();
    EXPECT_EQ(readObject(path()).value("velmor..count"), QJsonValue(true));
}

TEST_F(PreferencesStoreTest, TheFileIsReadOnceOnFirstUse) {
    writeBytes(path(), R"({"velmor..deckmanc1":"10.00"})");
    PreferencesStore store(path());
    EXPECT_FALSE(store.isLoaded());
    // Changed before first use: the store sees the change.
    writeBytes(path(), R"({"velmor..deckmanc1":"20.00"})");
    EXPECT_EQ(store.getString("deckmanc1"), "20.00");
    EXPECT_TRUE(store.isLoaded());
    // Changed afterwards: the store keeps what it read.
    writeBytes(path(), R"({"velmor..deckmanc1":"30.00"})");
    EXPECT_EQ(store.getString("deckmanc1"), "20.00");
}

TEST_F(PreferencesStoreTest, ReadsSeeWritesAtOnceEvenWhenTheDiskRefusesThem) {
    writeBytes(path("not-a-folder"), "plain file");
    const QString unreachable = path("not-a-folder") + "/prefs.json";
    PreferencesStore store(unreachable);
    store.setBool("gradingstatgmdssc1", true);
    store.setString("gmdssc1", "75.00");
    EXPECT_EQ(store.getBool("gradingstatgmdssc1"), true);
    EXPECT_EQ(store.getString("gmdssc1"), "75.00");
    store.flush();  // the failed write is logged and does not block
    EXPECT_EQ(store.getString("gmdssc1"), "75.00");
    EXPECT_EQ(readBytes(path("not-a-folder")), "plain file");
}

TEST_F(PreferencesStoreTest, ManyWritesLandInOrderAndTheLastValueWins) {
    {
        PreferencesStore store(path());
        for (int i = 0; i < 2000; ++i) {
            store.setString(QStringLiteral("key%1").arg(i % 7), QString::number(i));
            store.setBool("even", i % 2 == 0);
        }
        // No flush: destroying the store puts everything issued on disk.
    }
    const QJsonObject object = readObject(path());
    EXPECT_EQ(object.size(), 8);
    for (int k = 0; k < 7; ++k) {
        int last = -1;
        for (int i = 0; i < 2000; ++i) {
            if (i % 7 == k) {
                last = i;
            }
        }
        EXPECT_EQ(object.value(QStringLiteral("velmor..key%1").arg(k)).toString(),
                  QString::number(last));
    }
    EXPECT_EQ(object.value("velmor..even"), QJsonValue(false));
}

TEST_F(PreferencesStoreTest, FoldersAreCreatedWhenMissing) {
    const QString nested = path("a/b/c/prefs.json");
    PreferencesStore store(nested);
    store.setBool("x", true);
    store.flush();
    EXPECT_EQ(readObject(nested), (QJsonObject{{"velmor..x", true}}));
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

TEST_F(PreferencesStoreTest, ADamagedFileIsKeptAsideBeforeTheFirstWriteReplacesIt) {
    const DamagedCase cases[] = {
        {"cut off", R"({"velmor..deckmanc1":"70.0)"},
        {"array", R"(["velmor..deckmanc1"])"},
        {"binary", QByteArray("\x7f\x45\x4c\x46\x00\x01", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : filesInFolder()) {
            QFile::remove(path(name));
        }
        writeBytes(path(), c.bytes);
        PreferencesStore store(path());
        EXPECT_EQ(store.load().value(), LoadOutcome::DamagedFile);
        EXPECT_EQ(store.getString("deckmanc1"), std::nullopt);

        store.setString("deckmanc1", "40.00");
        store.setBool("gradingstatdeckmanc1", false);
        store.flush();

        const QStringList aside =
            filesInFolder().filter(QRegularExpression(R"(^prefs\.json\.damaged-\d{8}-\d{6}$)"));
        ASSERT_EQ(aside.size(), 1) << filesInFolder().join(' ').toStdString();
        EXPECT_EQ(readBytes(path(aside.first())), c.bytes);
        EXPECT_EQ(readObject(path()), (QJsonObject{{"velmor..deckmanc1", "40.00"},
                                                   {"velmor..gradingstatdeckmanc1", false}}));
        // Only the first write keeps a file aside: the next ones replace the store's own file.
        store.setString("deckmanc1", "50.00");
        store.flush();
        EXPECT_EQ(filesInFolder().filter(".damaged-").size(), 1);
    }
}

TEST_F(PreferencesStoreTest, AnUnreadableFileIsNeverReplacedAndLoadingIsRetried) {
    // A folder where the file should be cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path()));
    PreferencesStore store(path());
    const auto first = store.load();
    ASSERT_FALSE(first.has_value());
    EXPECT_EQ(first.error().kind, LoadError::Kind::Unreadable);

    store.setString("deckmanc1", "80.00");
    EXPECT_EQ(store.getString("deckmanc1"), "80.00");
    store.flush();
    EXPECT_TRUE(QFileInfo(path()).isDir());

    // Once the file can be read, its entries join the ones written meanwhile, which win.
    ASSERT_TRUE(QDir(path()).removeRecursively());
    writeBytes(path(), R"({"velmor..deckmanc1":"10.00","velmor..engmanc2":"55.00"})");
    EXPECT_EQ(store.load().value(), LoadOutcome::Read);
    EXPECT_EQ(store.getString("deckmanc1"), "80.00");
    EXPECT_EQ(store.getString("engmanc2"), "55.00");
    store.flush();
    EXPECT_EQ(readObject(path()),
              (QJsonObject{{"velmor..deckmanc1", "80.00"}, {"velmor..engmanc2", "55.00"}}));
}

TEST_F(PreferencesStoreTest, TheDefaultFileFollowsXdgDataHomeAndTheApplicationNames) {
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const QString savedOrganization = QCoreApplication::organizationName();
    const QString savedApplication = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", path("data").toUtf8());
    QCoreApplication::setOrganizationName("Velmor Philippines");
    QCoreApplication::setApplicationName("velmor");

    const auto file = PreferencesStore::defaultFilePath();

    qputenv("XDG_DATA_HOME", savedHome);
    QCoreApplication::setOrganizationName(savedOrganization);
    QCoreApplication::setApplicationName(savedApplication);

    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, path("data/Velmor Philippines/velmor/velmor_preferences.json"));
}

}  // namespace
}  // namespace velmor
