// The mechanical parts of the quality rules, over every computed template and every generated
// bank: stated rounding, no wrong value that passes for the answer, figures in shipboard ranges,
// and keys that do not give themselves away by their length.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "bankgen.h"
#include "core/catalogue.h"

namespace velmor::bankgen {
namespace {

constexpr int kDraws = 1000;

// "12.5 kn" as 12.5 with 1 decimal and " kn"; nothing for text that is not one number and a unit.
struct Numeric {
    double value;
    int decimals;
    std::string unit;
};
std::optional<Numeric> numericAnswer(const std::string& text) {
    static const std::regex form(R"(^(-?\d+)(?:\.(\d+))?( ?[^\d]*)$)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return std::nullopt;
    return Numeric{std::stod(m[1].str() + (m[2].matched ? "." + m[2].str() : "")),
                   m[2].matched ? static_cast<int>(m[2].length()) : 0, m[3].str()};
}

// Each computed template, drawn many times: fn(id, question).
template <class Fn>
void forEachDraw(Fn&& fn) {
    for (const auto& t : allTemplates()) {
        if (!t.isComputed())
            continue;
        SCOPED_TRACE(std::string(t.id));
        Rng rng(seedFor(t.id) ^ 0xA11CE);
        for (int i = 0; i < kDraws; ++i)
            fn(t.id, t.computed(rng).q);
    }
}

// Templates whose decimal answers are exact: sums and differences of the figures given, or
// values looked up in a table.
const std::set<std::string_view> kExactAnswers{
    "nav.compass_error",       "nav.course_conversion", "nav.gyro_bearing",
    "nav.transit_error",       "radio.vhf_channel",     "eng.sulphur",
    "safety.rest_hours",       "stab.mean_draft",       "goc.distress_followon",
    "mnav.compass_comparison", "mnav.colreg_sound",     "mnav.rest_record",
    "oeng.cable_size",         "oplant.limit_phrases"};

TEST(QuestionQuality, DecimalAnswersSayHowTheyAreRounded) {
    static const std::regex leadingDecimal(R"(^-?\d+\.\d)");
    forEachDraw([](std::string_view id, const Quiztion& q) {
        // A figure that is the answer (not one quoted in a yes-or-no decision) says its rounding.
        if (!kExactAnswers.contains(id) && std::regex_search(q.a, leadingDecimal)) {
            EXPECT_TRUE(statesRounding(q.ques)) << q.ques << " -> " << q.a;
        }
    });
}

TEST(QuestionQuality, NoWrongValueWithinThreeUnitsOfTheKeysLastDigit) {
    forEachDraw([](std::string_view, const Quiztion& q) {
        // Codes without a unit (a zone description, a risk score) and small whole numbers
        // (counts, standard sizes) are not measures that rounding could blur.
        const auto key = numericAnswer(q.a);
        if (!key || (key->decimals == 0 && (key->unit.empty() || std::fabs(key->value) < 10.0)))
            return;
        const double unit = std::pow(10.0, -key->decimals);
        for (const std::string* other : {&q.b, &q.c, &q.d}) {
            const auto wrong = numericAnswer(*other);
            if (!wrong || wrong->unit != key->unit)
                continue;
            EXPECT_GT(std::fabs(wrong->value - key->value), 3.5 * unit)
                << q.ques << " -> " << q.a << " / " << *other;
        }
    });
}

TEST(QuestionQuality, FiguresStayInShipboardRanges) {
    // "On the bow" names a relative bearing forward of the beam only.
    static const std::regex onTheBow(R"((\d+)° on the (port|starboard) bow)");
    // Mean piston speeds of real engines.
    static const std::regex pistonSpeed(R"(mean piston speed of (\d+(?:\.\d+)?) m/s)");
    // Supplies are at the voltages of ships' (and shore) systems.
    static const std::regex supply(
        R"((\d+(?:\.\d+)?) V (?:supply|line voltage|switchboard|busbar|system|network)|line voltage of (\d+(?:\.\d+)?) V)");
    static const std::set<int> supplies{24,  110, 115, 220, 230,  380,  400,
                                        415, 440, 450, 690, 3300, 6600, 11000};
    forEachDraw([](std::string_view, const Quiztion& q) {
        std::smatch m;
        if (std::regex_search(q.ques, m, supply)) {
            EXPECT_TRUE(supplies.contains(static_cast<int>(std::stod(m[1].matched ? m[1] : m[2]))))
                << q.ques;
        }
        for (const std::string* text : {&q.ques, &q.a, &q.b, &q.c, &q.d}) {
            if (std::regex_search(*text, m, onTheBow)) {
                EXPECT_LE(std::stoi(m[1]), 90) << *text;
            }
        }
        if (std::regex_search(q.ques, m, pistonSpeed)) {
            EXPECT_GE(std::stod(m[1]), 6.0) << q.ques;
            EXPECT_LE(std::stod(m[1]), 11.0) << q.ques;
        }
        if (q.ques.find("What is the mean piston speed") != std::string::npos) {
            if (const auto key = numericAnswer(q.a); key && key->unit == " m/s") {
                EXPECT_GE(key->value, 6.0) << q.ques;
                EXPECT_LE(key->value, 11.0) << q.ques;
            }
        }
    });
}

// A key longer than all three wrong answers gives itself away; among the written questions of
// a bank that may happen in at most 35 %.
TEST(QuestionQuality, TheKeyIsTheLongestOptionInAtMostAThirdOfEachBanksFacts) {
    for (const auto& entry : catalogue()) {
        SCOPED_TRACE(std::string(entry.resultKey));
        std::set<std::string, std::less<>> factTexts;
        for (const auto& source : sourcesForCompetence(entry.resultKey)) {
            for (const auto& fact : source.facts)
                factTexts.emplace(fact.ques);
        }
        std::size_t facts = 0, longest = 0;
        for (const auto& q : generateBank(entry)) {
            if (!factTexts.contains(q.ques))
                continue;
            ++facts;
            const auto n = q.a.size();
            if (n > q.b.size() && n > q.c.size() && n > q.d.size())
                ++longest;
        }
        EXPECT_LE(longest * 100, facts * 35) << longest << " of " << facts;
    }
}

}  // namespace
}  // namespace velmor::bankgen
