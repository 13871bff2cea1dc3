#pragma once
// The latest saved mock-examination result of each competence, kept in the preferences as two
// entries under its result key K: "gradingstat" + K (passed, a boolean) and K (the score text).

#include <QString>
#include <QStringView>

namespace velmor {

class PreferencesStore;

struct MockResult {
    bool passed = false;
    QString score = QStringLiteral("0.00");

    bool operator==(const MockResult&) const = default;
};

// "gradingstat" + resultKey, nothing between: "gradingstatengoptc16".
QString gradingStatKey(QStringView resultKey);

// The saved result, each absent (or wrongly typed) entry replaced by its default: not passed,
// "0.00".
MockResult readResult(PreferencesStore& store, QStringView resultKey);

// Writes the verdict, then the score text, and returns without waiting for the disk. Both reach
// the file in the same write, so the file never holds one without the other.
void saveResult(PreferencesStore& store, QStringView resultKey, bool passed,
                const QString& scoreText);

}  // namespace velmor
