// The syllabus of every competence, and how its knowledge items become sources of a bank.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "bankgen.h"
#include "core/catalogue.h"

namespace velmor::bankgen {
namespace {

// All syllabi must have distinct result keys, one per catalogue entry, and each level's entries
// must name the table of their level and list at least two items.
TEST(Syllabus, EveryCompetenceHasOneFromItsLevelsTable) {
    // Keyed by each level's resultKeyPrefix; at() throws for a prefix not listed here, which fails
    // the test.
    const std::map<std::string_view, std::string_view> tableOfLevel{{"deckmanc", "A-II/2"},
                                                                    {"deckoptc", "A-II/1"},
                                                                    {"engmanc", "A-III/2"},
                                                                    {"engoptc", "A-III/1"},
                                                                    {"gmdssc", "A-IV/2"}};
    std::set<std::string_view> keys;
    // insert() returns false as its second value when the key was already present.
    for (const auto& s : allSyllabi())
        EXPECT_TRUE(keys.insert(s.resultKey).second) << s.resultKey << " twice";
    EXPECT_EQ(keys.size(), kCatalogueSize);

    // Adds each level's entryCount; the total must equal the catalogue size.
    std::size_t first = 0;
    for (const LevelInfo& level : kLevels) {
        for (const auto& entry : entriesOfLevel(level.levelCaption)) {
            const Syllabus* s = syllabusFor(entry.resultKey);
            ASSERT_NE(s, nullptr) << entry.resultKey;
            EXPECT_EQ(s->table, tableOfLevel.at(level.resultKeyPrefix)) << entry.resultKey;
            EXPECT_GE(s->items.size(), 2u) << entry.resultKey;
        }
        first += static_cast<std::size_t>(level.entryCount);
    }
    EXPECT_EQ(first, kCatalogueSize);
    // A key outside the catalogue yields nullptr.
    EXPECT_EQ(syllabusFor("deckmanc7"), nullptr);  // not in the catalogue
}

// Item names must be non-empty and unique within a syllabus, and each named template must exist.
TEST(Syllabus, ItemsHaveUniqueNamesAndEachSourceServesOneItemOfACompetence) {
    for (const auto& s : allSyllabi()) {
        SCOPED_TRACE(s.resultKey);
        std::set<std::string_view> names, ids;
        for (const auto& item : s.items) {
            EXPECT_FALSE(item.name.empty());
            EXPECT_FALSE(item.content.empty()) << item.name;
            EXPECT_TRUE(names.insert(item.name).second) << item.name << " twice";
            // ids is reset for each syllabus, so a template may serve one item per competence
            // while other competences may still use it.
            for (auto id : item.templates) {
                EXPECT_NE(findTemplate(id), nullptr) << id;
                EXPECT_TRUE(ids.insert(id).second) << id << " serves two items";
            }
        }
    }
}

// Only operational deck and engine competences may name counterparts, and each counterpart must be
// a management competence of the same department that has a syllabus.
TEST(Syllabus, CounterpartsPairOperationalWithManagementOfTheSameDepartment) {
    const std::map<std::string_view, std::string_view> managementOf{{"deckoptc", "deckmanc"},
                                                                    {"engoptc", "engmanc"}};
    std::size_t pairs = 0;
    for (const auto& s : allSyllabi()) {
        SCOPED_TRACE(s.resultKey);
        std::string_view prefix;
        // The management prefix is chosen when the key starts with an operational prefix; the two
        // prefixes cannot both match.
        for (const auto& [op, man] : managementOf) {
            if (s.resultKey.starts_with(op))
                prefix = man;
        }
        // Management and GMDSS competences have no entry in managementOf and so must list no
        // counterparts.
        if (prefix.empty()) {
            EXPECT_TRUE(s.counterparts.empty()) << "only operational competences name them";
            continue;
        }
        for (auto key : s.counterparts) {
            ++pairs;
            EXPECT_TRUE(key.starts_with(prefix)) << key;
            EXPECT_NE(syllabusFor(key), nullptr) << key;
        }
    }
    // At least one pair overall, so the loop above cannot pass while checking nothing.
    EXPECT_GT(pairs, 0u);
}

// Stats tells a fact's source by its text, so no two facts may share one.
TEST(Syllabus, EveryFactTextIsUniqueAndItemQuestionsAreWellFormed) {
    // texts is shared by template facts and syllabus item facts, so a text may not repeat across
    // the two.
    std::set<std::string_view> texts;
    for (const auto& t : allTemplates()) {
        for (const auto& f : t.facts)
            EXPECT_TRUE(texts.insert(f.ques).second) << f.ques << " (" << t.id << ")";
    }
    for (const auto& s : allSyllabi()) {
        for (const auto& item : s.items) {
            for (const auto& f : item.facts) {
                SCOPED_TRACE(std::string(s.resultKey) + " / " + std::string(item.name));
                EXPECT_TRUE(texts.insert(f.ques).second) << f.ques;
                // The four choices must all differ.
                EXPECT_EQ((std::set<std::string_view>{f.a, f.b, f.c, f.d}).size(), 4u) << f.ques;
                // Each explanation must contain the "Key words: " marker.
                EXPECT_NE(f.exp.find("Key words: "), std::string_view::npos) << f.ques;
            }
        }
    }
}

// A small syllabus: item A names a registered template and one the registry does not list,
// item B has questions of its own, item C names the second registered template.
struct SmallSyllabus {
    // Of the two templates named by item A, only nav.sdt is in the registry list the tests pass;
    // item C's deck.compass is in that list.
    Syllabus syllabus{
        "fixture",
        "A-II/1",
        {},
        {
            {"A", "first", {"nav.eta", "nav.sdt"}},
            {"B",
             "second",
             {},
             {
                 {"Which colour is the port sidelight?", "Red", "Green", "White", "Yellow",
                  "COLREG Rule 21(b).\nKey words: sidelight"},
                 {"Which colour is the starboard sidelight?", "Green", "Red", "White", "Yellow",
                  "COLREG Rule 21(b).\nKey words: sidelight"},
                 {"Which colour is the sternlight?", "White", "Red", "Green", "Yellow",
                  "COLREG Rule 21(c).\nKey words: sternlight"},
                 {"Which colour is the towing light?", "Yellow", "Red", "Green", "White",
                  "COLREG Rule 21(d).\nKey words: towing light"},
                 {"Which colour is a masthead light?", "White", "Red", "Green", "Yellow",
                  "COLREG Rule 21(a).\nKey words: masthead light"},
                 {"What arc does a sternlight show?", "135 degrees", "225 degrees", "112.5 degrees",
                  "360 degrees", "COLREG Rule 21(c).\nKey words: arc"},
             }},
            {"C", "third", {"deck.compass"}},
        }};
};

// sourcesFor must yield registry templates in registry order, then syllabus templates the registry
// lacks, then one source per item that has questions of its own.
TEST(Sources, RegistryFirstThenSyllabusTemplatesThenItemsOwnQuestions) {
    const SmallSyllabus small;
    const std::vector<std::string_view> registered{"nav.sdt", "deck.compass"};
    const auto sources = sourcesFor(registered, &small.syllabus);
    // Four sources: nav.sdt and deck.compass from the registry, nav.eta added from item A, and
    // item B; deck.compass is not repeated for item C.
    ASSERT_EQ(sources.size(), 4u);
    const auto& items = small.syllabus.items;
    struct Expected {
        std::string_view id, title;
        const KnowledgeItem* item;
        bool own, computed;
    };
    // Registered sources still point to the item naming them (nav.sdt to A, deck.compass to C);
    // the own-question source uses the item's name as both id and title.
    const Expected expected[] = {
        {"nav.sdt", "Time, speed and distance", &items[0], false, true},
        {"deck.compass", "Magnetic and gyro compasses", &items[2], false, false},
        {"nav.eta", "Passage planning: ETA", &items[0], false, true},
        {"B", "B", &items[1], true, false},
    };
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sources[i].id, expected[i].id);
        EXPECT_EQ(sources[i].title, expected[i].title);
        EXPECT_EQ(sources[i].item, expected[i].item);
        EXPECT_EQ(sources[i].ownQuestions, expected[i].own);
        EXPECT_EQ(sources[i].isComputed(), expected[i].computed);
    }
    // Item B's source carries all six of its questions.
    EXPECT_EQ(sources[3].facts.size(), 6u);

    // With no syllabus only the registry's templates come back, with no item attached.
    const auto bare = sourcesFor(registered, nullptr);
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_EQ(bare[0].item, nullptr);

    const std::vector<std::string_view> unknown{"nav.nosuch"};
    // An id the template registry does not know makes sourcesFor throw.
    EXPECT_THROW(sourcesFor(unknown, nullptr), std::runtime_error);
}

// For every catalogue competence the sources start with its registry templates, in the same order.
TEST(Sources, TodaysCompetencesDrawOnKnownTemplatesOnly) {
    for (const auto& e : catalogue()) {
        SCOPED_TRACE(e.resultKey);
        const auto sources = sourcesForCompetence(e.resultKey);
        const auto registered = templatesForCompetence(e.resultKey);
        ASSERT_GE(sources.size(), registered.size());
        for (std::size_t i = 0; i < registered.size(); ++i)
            EXPECT_EQ(sources[i].id, registered[i]) << "the registry's order comes first";
    }
}

// An item's own questions keep the item's name as title and their key in choice A.
TEST(Generator, DrawsAnItemsOwnQuestionsUnderTheItemsName) {
    const SmallSyllabus small;
    const std::vector<std::string_view> registered{"nav.sdt"};
    const auto sources = sourcesFor(registered, &small.syllabus);
    // 100 questions: 6 % of the bank is 6, so the item's six questions all fit its share.
    const CompetenceEntry entry{"01",      "x.json",  "Fixture", "F1 - C1", "100",
                                "FIXTURE", "fixture", 10,        100};
    // The bank must hold exactly 100 questions.
    const auto bank = generateBank(entry, sources);
    ASSERT_EQ(bank.size(), 100u);
    // Maps each of item B's questions to its key, so drawn questions can be matched by text.
    std::map<std::string, std::string> keyOf;
    for (const auto& f : small.syllabus.items[1].facts)
        keyOf[std::string(f.ques)] = std::string(f.a);
    std::size_t own = 0;
    for (const auto& q : bank) {
        if (const auto it = keyOf.find(q.ques); it != keyOf.end()) {
            ++own;
            EXPECT_EQ(q.title, "B");
            EXPECT_EQ(q.a, it->second);
            EXPECT_EQ(q.ans, "A");
        } else {
            const std::set<std::string> others{"Time, speed and distance", "Passage planning: ETA",
                                               "Magnetic and gyro compasses"};
            // Every other question must come from one of the three templates, under its title.
            EXPECT_TRUE(others.count(q.title)) << q.title;
        }
    }
    EXPECT_EQ(own, 6u) << "every question written for the item is drawn";
}

}  // namespace
}  // namespace velmor::bankgen
