// The application's registered store: obtained loaded, the same each time, retried on failure.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmor
