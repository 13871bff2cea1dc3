// The results store over the preferences: keys, defaults, saves and their file form.
#include <gtest/gtest.h>

#include "store/preferences_store.h"
#include "store/results_store.h"
#include "store_test_support.h"

namespace velmor {
namespace {

using ResultsStoreTest = testing::StoreFolder;

TEST(ResultsStoreKeys, GradingStatKeyIsThePrefixWordAndTheResultKey) {
    const std::pair<QString, QString> cases[] = {
        {"deckmanc1", "gradingstatdeckmanc1"},
        {"deckoptc10", "gradingstatdeckoptc10"},
        {"engoptc16", "gradingstatengoptc16"},
        {"gmdssc2", "gradingstatgmdssc2"},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(gradingStatKey(key), expected);
    }
}

TEST_F(ResultsStoreTest, AnAbsentOrWronglyTypedResultReadsAsNotPassedWithZeroScore) {
    writeBytes(path(), R"({"velmor..gradingstatengmanc3":"true","velmor..engmanc3":70})");
    PreferencesStore store(path());
    const MockResult expected{false, "0.00"};
    EXPECT_EQ(readResult(store, u"deckmanc1"), expected);
    EXPECT_EQ(readResult(store, u"engmanc3"), expected);
}

TEST_F(ResultsStoreTest, ASaveReplacesTheWholeEarlierResult) {
    PreferencesStore store(path());
    saveResult(store, u"deckmanc1", true, "70.00");
    EXPECT_EQ(readResult(store, u"deckmanc1"), (MockResult{true, "70.00"}));
    saveResult(store, u"deckmanc1", false, "40.00");
    EXPECT_EQ(readResult(store, u"deckmanc1"), (MockResult{false, "40.00"}));
    // Other competences are untouched.
    EXPECT_EQ(readResult(store, u"deckmanc10"), (MockResult{false, "0.00"}));
}

TEST_F(ResultsStoreTest, ASavedResultIsInTheFileAndSurvivesARestart) {
    {
        PreferencesStore store(path());
        saveResult(store, u"engoptc16", true, "100.00");
        saveResult(store, u"gmdssc1", false, "66.67");
    }
    EXPECT_EQ(readObject(path()), (QJsonObject{{"velmor..gradingstatengoptc16", true},
                                               {"velmor..engoptc16", "100.00"},
                                               {"velmor..gradingstatgmdssc1", false},
                                               {"velmor..gmdssc1", "66.67"}}));
    PreferencesStore restarted(path());
    EXPECT_EQ(readResult(restarted, u"engoptc16"), (MockResult{true, "100.00"}));
    EXPECT_EQ(readResult(restarted, u"gmdssc1"), (MockResult{false, "66.67"}));
}

}  // namespace
}  // namespace velmor
