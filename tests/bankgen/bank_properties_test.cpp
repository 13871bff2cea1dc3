// Properties every generated bank must have, and the writer's JSON.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "bankgen.h"
#include "core/bank_decoder.h"
#include "core/catalogue.h"

namespace velmor::bankgen {
namespace {

// Parameterised fixture: the parameter is an index into catalogue(), so each catalogue entry gets
// its own instance of every TEST_P below.
class EveryBank : public ::testing::TestWithParam<std::size_t> {
protected:
    // The Range in INSTANTIATE_TEST_SUITE_P keeps GetParam() below kCatalogueSize, so this index
    // stays inside the catalogue.
    const CompetenceEntry& entry() const { return catalogue()[GetParam()]; }
};

TEST_P(EveryBank, HasTheCatalogueCountAndWellFormedQuestions) {
    const auto bank = generateBank(entry());
    // ASSERT rather than EXPECT, so a bank of the wrong size stops here before the per-question
    // checks run; resultKey names the competence in the failure message.
    ASSERT_EQ(bank.size(), static_cast<std::size_t>(entry().bankItemCount)) << entry().resultKey;
    std::set<std::string> texts, titles;
    // Word boundaries catch a non-finite value printed as a word, such as "nan" or "-nan", without
    // matching those letters inside longer words.
    const std::regex badNumber(R"(\b(nan|inf|-nan)\b)");
    for (const auto& q : bank) {
        SCOPED_TRACE(q.ques);
        // std::set::insert returns false in .second when the text is already present, so a
        // repeated stem fails here.
        EXPECT_TRUE(texts.insert(q.ques).second) << "duplicate question text";
        titles.insert(q.title);
        // The generator puts the correct choice in slot a, so every answer letter is "A".
        EXPECT_EQ(q.ans, "A");
        EXPECT_TRUE(q.points == 1 || q.points == 2);
        EXPECT_FALSE(q.title.empty());
        EXPECT_FALSE(q.a.empty());
        // These six comparisons cover every pair of the four choices.
        EXPECT_NE(q.a, q.b);
        EXPECT_NE(q.a, q.c);
        EXPECT_NE(q.a, q.d);
        EXPECT_NE(q.b, q.c);
        EXPECT_NE(q.b, q.d);
        EXPECT_NE(q.c, q.d);
        EXPECT_NE(q.exp.find("Key words: "), std::string::npos);
        // Pointers let one loop scan all six text fields without copying the strings.
        for (const auto* s : {&q.ques, &q.a, &q.b, &q.c, &q.d, &q.exp}) {
            EXPECT_FALSE(std::regex_search(*s, badNumber)) << *s;
        }
    }
    // Distinct titles are counted over the whole bank, so one template repeated many times cannot
    // pass this check.
    EXPECT_GE(titles.size(), 6u) << "a competence draws on at least six templates";
}

TEST_P(EveryBank, DecodesBackToTheSameQuestions) {
    const auto bank = generateBank(entry());
    // The bank goes through the JSON writer and back through the decoder, so field order and
    // escaping must agree between them.
    const auto decoded = decodeBank(bankToJson(bank));
    // value() is read only after has_value() is asserted, and the failure message shows the
    // decoder's own description of the error.
    ASSERT_TRUE(decoded.has_value()) << decoded.error().describe();
    EXPECT_EQ(decoded.value(), bank);
}

TEST_P(EveryBank, IsDeterministic) {
    // Two separate generations from the same entry must give identical JSON.
    EXPECT_EQ(bankToJson(generateBank(entry())), bankToJson(generateBank(entry())));
}

// The range is half-open, [0, kCatalogueSize). The name generator uses each resultKey as the test
// name, so gtest needs the keys to be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryBank, ::testing::Range<std::size_t>(0, kCatalogueSize),
                         [](const auto& param) {
                             return std::string(catalogue()[param.param].resultKey);
                         });

TEST(Banks, DifferentCompetencesGetDifferentSeeds) {
    std::set<std::uint64_t> seeds;
    for (const auto& e : catalogue())
        seeds.insert(seedFor(e.resultKey));
    // The set reaches kCatalogueSize only if no two resultKeys map to the same seed.
    EXPECT_EQ(seeds.size(), kCatalogueSize);
}

// A bank of 6 % sources needs at least 17 of them; every template serves some bank.
TEST(Registry, EveryCompetenceDrawsOnSeventeenSourcesAndEveryTemplateIsUsed) {
    std::set<std::string_view> used;
    for (const auto& e : catalogue()) {
        const auto sources = sourcesForCompetence(e.resultKey);
        // Multiplying avoids integer division: with kMaxSourcePercent at 6, 17 sources give 102 ≥
        // 100, while 16 give only 96.
        EXPECT_GE(sources.size() * static_cast<std::size_t>(kMaxSourcePercent), 100u)
            << e.resultKey;
        for (const auto& s : sources)
            used.insert(s.id);
    }
    // Each template listed in allTemplates() must appear in at least one competence's source list.
    for (const auto& t : allTemplates())
        EXPECT_TRUE(used.count(t.id)) << t.id << " is unused";
}

TEST(Registry, TemplateUsesNameAKnownTemplateAndAnItemOfTheirCompetence) {
    for (const auto& use : allTemplateUses()) {
        SCOPED_TRACE(std::string(use.resultKey) + " " + std::string(use.id));
        EXPECT_NE(findTemplate(use.id), nullptr);
        const Syllabus* s = syllabusFor(use.resultKey);
        // ASSERT because s is dereferenced in the next statement.
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(std::any_of(s->items.begin(), s->items.end(), [&](const KnowledgeItem& i) {
            return i.name == use.item;
        })) << use.item;
    }
}

TEST(Registry, TemplateIdsAndTopicsAreUnique) {
    std::set<std::string_view> ids, topics;
    for (const auto& t : allTemplates()) {
        EXPECT_TRUE(ids.insert(t.id).second) << t.id;
        EXPECT_TRUE(topics.insert(t.topic).second) << t.topic;
        // Comparing two bools with NE means exactly one of them holds: a template is either
        // computed or carries facts, but not both and not neither.
        EXPECT_NE(t.isComputed(), !t.facts.empty()) << t.id;
    }
}

TEST(Registry, FactsHaveFourDistinctChoicesAndNameTheirSource) {
    for (const auto& t : allTemplates()) {
        for (const auto& f : t.facts) {
            SCOPED_TRACE(f.ques);
            // A set collapses equal choices, so a size of four means all four choices differ.
            std::set<std::string_view> choices{f.a, f.b, f.c, f.d};
            EXPECT_EQ(choices.size(), 4u);
            EXPECT_NE(f.exp.find("Key words: "), std::string_view::npos);
        }
    }
}

TEST(Json, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(jsonString("plain"), "\"plain\"");
    EXPECT_EQ(jsonString("say \"again\""), "\"say \\\"again\\\"\"");
    EXPECT_EQ(jsonString("a\\b"), "\"a\\\\b\"");
    EXPECT_EQ(jsonString("line\nnext\ttab\r"), "\"line\\nnext\\ttab\\r\"");
    EXPECT_EQ(jsonString(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
    // Bytes above 0x7F are copied unchanged, not escaped.
    EXPECT_EQ(jsonString("073°"), "\"073°\"");  // UTF-8 passes through
}

TEST(Json, RoundTripsAwkwardText) {
    // Each text field holds a character the writer must treat specially: a quote, a backslash, a
    // newline, a tab, a control byte, or non-ASCII text.
    Quiztion q{"T \"x\"", "Q\\n\n", "A°", "B\t", "C\x02", "D/", "A", 2, "E \"k\"\nKey words: x"};
    const auto decoded = decodeBank(bankToJson({q}));
    ASSERT_TRUE(decoded.has_value()) << decoded.error().describe();
    ASSERT_EQ(decoded.value().size(), 1u);
    EXPECT_EQ(decoded.value()[0], q);
    // An empty bank is written as an empty array followed by a newline.
    EXPECT_EQ(bankToJson({}), "[]\n");
}

TEST(Rng, IsReproducibleAndInRange) {
    // Equal seeds must give equal sequences. The checks below show that uniformInt includes both
    // of its bounds.
    Rng a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int x = a.uniformInt(-3, 7);
        EXPECT_EQ(x, b.uniformInt(-3, 7));
        EXPECT_GE(x, -3);
        EXPECT_LE(x, 7);
        const double s = a.stepped(6.0, 22.0, 0.5);
        // The result is discarded, but the call keeps b's sequence in step with a's so the next
        // uniformInt comparison still lines up.
        b.stepped(6.0, 22.0, 0.5);
        EXPECT_GE(s, 6.0);
        EXPECT_LE(s, 22.0);
    }
    // Pinned first values: a change here changes every bank.
    Rng c(0);
    EXPECT_EQ(c.next(), 0xE220A8397B1DCDAFull);
}

TEST(Text, FormatsNumbersAndAngles) {
    // A negative value that rounds to zero is printed without a minus sign.
    EXPECT_EQ(fixed(-0.001, 2), "0.00");
    EXPECT_EQ(fixed(2.345, 1), "2.3");
    // deg3 rounds, wraps into 0–359 and pads to three digits: 360.2 rounds to 360, which wraps to
    // 000; -10 becomes 350.
    EXPECT_EQ(deg3(360.2), "000°");
    EXPECT_EQ(deg3(-10), "350°");
    // hhmm wraps minutes into one day: -30 becomes 1410, which is 2330; 1515 becomes 75, which is
    // 0115.
    EXPECT_EQ(hhmm(-30), "2330");
    EXPECT_EQ(hhmm(1440 + 75), "0115");
    // degMin splits decimal degrees into degrees and minutes: 0.25° × 60 gives 15'.
    EXPECT_EQ(degMin(3.25), "3°15'");
}

}  // namespace
}  // namespace velmor::bankgen
