// The application's registered store: obtained loaded, the same each time, retried on failure.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "services/product_names.h"
#include "store/preferences_registry.h"
#include "store/results_store.h"
#include "store_test_support.h"

namespace velmor {
namespace {

class PreferencesRegistryTest : public testing::StoreFolder {
protected:
    void TearDown() override { releasePreferencesStore(); }
};

TEST_F(PreferencesRegistryTest, WithoutARegisteredStoreObtainingFails) {
    releasePreferencesStore();
    const auto obtained = obtainPreferencesStore();
    ASSERT_FALSE(obtained.has_value());
    EXPECT_EQ(obtained.error().kind, LoadError::Kind::NotRegistered);
}

TEST_F(PreferencesRegistryTest, ObtainingLoadsOnceAndReturnsTheSameStore) {
    writeBytes(path(), R"({"velmor..deckmanc1":"70.00","velmor..gradingstatdeckmanc1":true})");
    registerPreferencesStore(std::make_unique<PreferencesStore>(path()));
    const auto first = obtainPreferencesStore();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE((*first)->isLoaded());
    EXPECT_EQ(readResult(**first, u"deckmanc1"), (MockResult{true, "70.00"}));
    const auto second = obtainPreferencesStore();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*first, *second);
}

TEST_F(PreferencesRegistryTest, AFailedLoadIsReportedAndTheNextCallTriesAgain) {
    ASSERT_TRUE(QDir().mkpath(path()));
    registerPreferencesStore(std::make_unique<PreferencesStore>(path()));
    const auto failed = obtainPreferencesStore();
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().kind, LoadError::Kind::Unreadable);

    ASSERT_TRUE(QDir(path()).removeRecursively());
    EXPECT_TRUE(obtainPreferencesStore().has_value());
}

TEST_F(PreferencesRegistryTest, ReleasingPutsPendingWritesOnDisk) {
    registerPreferencesStore(std::make_unique<PreferencesStore>(path()));
    saveResult(*obtainPreferencesStore().value(), u"engmanc3", true, "85.00");
    releasePreferencesStore();
    PreferencesStore restarted(path());
    EXPECT_EQ(readResult(restarted, u"engmanc3"), (MockResult{true, "85.00"}));
}

// The default store under the program's own names in a private XDG_DATA_HOME, restored after.
class DefaultStoreTest : public PreferencesRegistryTest {
protected:
    void SetUp() override {
        savedHome_ = qgetenv("XDG_DATA_HOME");
        savedOrganization_ = QCoreApplication::organizationName();
        savedApplication_ = QCoreApplication::applicationName();
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        QCoreApplication::setOrganizationName(kOrganizationName);
        QCoreApplication::setApplicationName(kApplicationName);
    }
    void TearDown() override {
        releasePreferencesStore();
        qputenv("XDG_DATA_HOME", savedHome_);
        QCoreApplication::setOrganizationName(savedOrganization_);
        QCoreApplication::setApplicationName(savedApplication_);
    }
    QString currentFile() { return path("data/Velmor Philippines/velmor/velmor_preferences.json"); }
    QString earlierFile() { return path("data/Velmor/velmor/velmor_preferences.json"); }

private:
    QByteArray savedHome_;
    QString savedOrganization_;
    QString savedApplication_;
};

TEST_F(DefaultStoreTest, ResultsLiveInTheCompanysFolder) {
    registerDefaultPreferencesStore();
    saveResult(*obtainPreferencesStore().value(), u"deckmanc1", true, "70.00");
    releasePreferencesStore();
    PreferencesStore restarted(currentFile());
    EXPECT_EQ(readResult(restarted, u"deckmanc1"), (MockResult{true, "70.00"}));
}

TEST_F(DefaultStoreTest, ResultsOfTheEarlierFolderMoveAlongOnce) {
    struct Case {
        const char* name;
        bool earlierExists;
        bool currentExists;
        MockResult expected;  // what the program then reads for deckmanc1
        bool earlierRemains;
    };
    const Case cases[] = {
        {"only the earlier file", true, false, {true, "90.00"}, false},
        {"both: the current file wins", true, true, {false, "40.00"}, true},
        {"neither", false, false, {false, "0.00"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("data")).removeRecursively();
        if (c.earlierExists) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(earlierFile()).path()));
            writeBytes(earlierFile(),
                       R"({"velmor..deckmanc1":"90.00","velmor..gradingstatdeckmanc1":true})");
        }
        if (c.currentExists) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(currentFile()).path()));
            writeBytes(currentFile(),
                       R"({"velmor..deckmanc1":"40.00","velmor..gradingstatdeckmanc1":false})");
        }
        registerDefaultPreferencesStore();
        EXPECT_EQ(readResult(*obtainPreferencesStore().value(), u"deckmanc1"), c.expected);
        releasePreferencesStore();
        EXPECT_EQ(QFile::exists(earlierFile()), c.earlierRemains);
    }
}

TEST_F(PreferencesRegistryTest, AFailedMoveLeavesTheEarlierFileInPlace) {
    const QString earlier = path("earlier/velmor_preferences.json");
    ASSERT_TRUE(QDir().mkpath(path("earlier")));
    writeBytes(earlier, R"({"velmor..deckmanc1":"90.00"})");
    // The new file's folder cannot be created: a file stands where it should be.
    writeBytes(path("blocked"), "not a folder");
    EXPECT_FALSE(
        PreferencesStore::adoptEarlierFile(path("blocked/velmor_preferences.json"), earlier));
    EXPECT_EQ(readBytes(earlier), QByteArray(R"({"velmor..deckmanc1":"90.00"})"));
}

}  // namespace
}  // namespace velmor
