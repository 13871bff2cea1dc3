#include "store/preferences_format.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>

namespace velmor {

namespace {

bool isBlank(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

Expected<PreferencesContent, ParseError> parsePreferences(QByteArrayView bytes) {
    PreferencesContent content;
    if (isBlank(bytes)) {
        return content;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        return unexpected(ParseError{
            ParseError::Kind::NotJson,
            QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)});
    }
    if (!document.isObject()) {
        return unexpected(ParseError{ParseError::Kind::NotAnObject,
                                     QStringLiteral("top level is not an object")});
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = it.key();
        const QJsonValue value = it.value();
        if (!name.startsWith(kPreferenceKeyPrefix)) {
            content.otherMembers.insert(name, value);
        } else if (value.isBool()) {
            content.entries.insert(name.mid(kPreferenceKeyPrefix.size()), value.toBool());
        } else if (value.isString()) {
            content.entries.insert(name.mid(kPreferenceKeyPrefix.size()), value.toString());
        } else {
            content.otherMembers.insert(name, value);
        }
    }
    return content;
}

QByteArray serializePreferences(const PreferencesContent& content) {
    QJsonObject object = content.otherMembers;
    for (auto it = content.entries.begin(); it != content.entries.end(); ++it) {
        const QString name = kPreferenceKeyPrefix + it.key();
        if (const bool* flag = std::get_if<bool>(&it.value())) {
            object.insert(name, *flag);
        } else {
            object.insert(name, std::get<QString>(it.value()));
        }
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace velmor
