// Reading and writing the preferences file's bytes.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <optional>

#include "store/preferences_format.h"

namespace velmor {
namespace {

TEST(PreferencesFormat, PrefixIsEightCharacters) {
    EXPECT_EQ(kPreferenceKeyPrefix.size(), 8);
}

struct EmptyCase {
    const char* name;
    QByteArray bytes;
};

TEST(PreferencesFormat, EmptyOrBlankContentIsAnEmptyStore) {
    const EmptyCase cases[] = {
        {"nothing", QByteArray()},
        {"blank", QByteArray(" \n\t\r\n")},
        {"empty object", QByteArray("{}")},
        {"empty object with blanks", QByteArray("\n  { }\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parsePreferences(c.bytes);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(parsed->entries.isEmpty());
        EXPECT_TRUE(parsed->otherMembers.isEmpty());
    }
}

struct BadCase {
    const char* name;
    QByteArray bytes;
    std::optional<ParseError::Kind> kind;  // unchecked where either kind describes it
};

TEST(PreferencesFormat, ContentThatIsNotAJsonObjectIsAnError) {
    const BadCase cases[] = {
        {"cut off", QByteArray(R"({"velmor..deckmanc1":"70.0)"), ParseError::Kind::NotJson},
        {"garbage", QByteArray("\x00\xff\x13garbage", 10), ParseError::Kind::NotJson},
        {"trailing text", QByteArray(R"({"a":true} x)"), ParseError::Kind::NotJson},
        {"two objects", QByteArray(R"({}{})"), ParseError::Kind::NotJson},
        {"array", QByteArray(R"([{"velmor..a":true}])"), ParseError::Kind::NotAnObject},
        {"string", QByteArray(R"("velmor..a")"), std::nullopt},
        {"number", QByteArray("42"), std::nullopt},
        {"null", QByteArray("null"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parsePreferences(c.bytes);
        ASSERT_FALSE(parsed.has_value());
        if (c.kind) {
            EXPECT_EQ(parsed.error().kind, *c.kind);
        }
    }
}

TEST(PreferencesFormat, PrefixedBooleansAndTextsAreEntriesEverythingElseIsKept) {
    const QByteArray bytes = R"({
        "velmor..gradingstatdeckmanc1": true,
        "velmor..deckmanc1": "70.00",
        "velmor..": "empty key",
        "velmor..count": 3,
        "velmor..list": [1, 2],
        "velmor.": "seven characters",
        "Velmor..deckmanc2": "wrong case",
        "theme": "dark"
    })";
    const auto parsed = parsePreferences(bytes);
    ASSERT_TRUE(parsed.has_value());

    const QMap<QString, PreferenceValue> expectedEntries{
        {"gradingstatdeckmanc1", true},
        {"deckmanc1", QStringLiteral("70.00")},
        {"", QStringLiteral("empty key")},
    };
    EXPECT_EQ(parsed->entries, expectedEntries);
    EXPECT_EQ(parsed->otherMembers.keys(), (QStringList{"Velmor..deckmanc2", "theme", "velmor.",
                                                        "velmor..count", "velmor..list"}));
}

TEST(PreferencesFormat, WritingAddsThePrefixAndKeepsOtherMembers) {
    PreferencesContent content;
    content.entries.insert("gradingstatengoptc16", false);
    content.entries.insert("engoptc16", QStringLiteral("66.67"));
    content.otherMembers.insert("theme", "dark");
    content.otherMembers.insert("velmor..count", 3);

    const QByteArray bytes = serializePreferences(content);
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(object, (QJsonObject{{"velmor..gradingstatengoptc16", false},
                                   {"velmor..engoptc16", "66.67"},
                                   {"theme", "dark"},
                                   {"velmor..count", 3}}));

    const auto reread = parsePreferences(bytes);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(*reread, content);
}

TEST(PreferencesFormat, TextsSurviveARoundTrip) {
    PreferencesContent content;
    const QString texts[] = {
        QStringLiteral(""),
        QStringLiteral("100.00"),
        QStringLiteral("quote \" backslash \\ newline \n tab \t"),
        QString::fromUtf8("Überfahrt – 航海 🚢"),
        QString(QChar(0)) + QStringLiteral("nul inside"),
    };
    int index = 0;
    for (const auto& text : texts) {
        content.entries.insert(QStringLiteral("key%1").arg(index++), text);
    }
    const auto reread = parsePreferences(serializePreferences(content));
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(*reread, content);
}

}  // namespace
}  // namespace velmor
