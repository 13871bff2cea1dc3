#pragma once
// The on-disk form of the preferences: one JSON object whose members are the entries' keys
// behind a fixed eight-character prefix. Booleans are JSON true/false, texts JSON strings.
// Needs only QtCore, so the fuzzer can compile it on its own.

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <variant>

#include "velmor/expected.h"

namespace velmor {

// Added to every key on writing and stripped on reading. Exactly eight characters.
inline constexpr QLatin1StringView kPreferenceKeyPrefix{"velmor.."};

using PreferenceValue = std::variant<bool, QString>;

struct PreferencesContent {
    // Entries by key, the prefix stripped.
    QMap<QString, PreferenceValue> entries;
    // Members this store does not understand (a name without the prefix, or a value that is
    // neither a boolean nor a text). They are written back unchanged so that nothing is lost.
    QJsonObject otherMembers;

    bool operator==(const PreferencesContent&) const = default;
};

struct ParseError {
    enum class Kind { NotJson, NotAnObject };
    Kind kind;
    QString detail;
};

// Reads the bytes of a preferences file. Empty or blank content is an empty set of entries.
Expected<PreferencesContent, ParseError> parsePreferences(QByteArrayView bytes);

// The file content for `content`: one JSON object, compact, members in key order.
QByteArray serializePreferences(const PreferencesContent& content);

}  // namespace velmor
