#include "store/results_store.h"

#include "store/preferences_store.h"

namespace velmor {

QString gradingStatKey(QStringView resultKey) {
    return QStringLiteral("gradingstat") + resultKey.toString();
}

MockResult readResult(PreferencesStore& store, QStringView resultKey) {
    MockResult result;
    if (const auto passed = store.getBool(gradingStatKey(resultKey))) {
        result.passed = *passed;
    }
    if (auto score = store.getString(resultKey.toString())) {
        result.score = std::move(*score);
    }
    return result;
}

void saveResult(PreferencesStore& store, QStringView resultKey, bool passed,
                const QString& scoreText) {
    store.setEntries({{gradingStatKey(resultKey), passed}, {resultKey.toString(), scoreText}});
}

}  // namespace velmor
