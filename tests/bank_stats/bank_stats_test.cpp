// velmor-bank stats: matching questions to their sources, the counts, and the targets.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bank_check.h"
#include "bank_stats.h"
#include "bankgen.h"
#include "core/catalogue.h"
#include "temp_dir.h"

namespace velmor::bank_tool {
namespace {

namespace fs = std::filesystem;

Quiztion question(std::string title, std::string text) {
    return {std::move(title),
            std::move(text),
            "right",
            "wrong one",
            "wrong two",
            "wrong three",
            "A",
            1,
            "Why.\nKey words: fixture"};
}

TEST(Numberless, ReplacesEachNumberWithOneMark) {
    const struct {
        std::string_view text, expected;
    } cases[] = {
        {"Steam at 12.5 kn for 3 h.", "Steam at # kn for # h."},
        {"A barge of 1,024 t", "A barge of # t"},
        {"Course 073°, speed 9", "Course #°, speed #"},
        {"Lists 3, 5 and 7.", "Lists #, # and #."},  // separators followed by a space stay
        {"Time 0930-1200 on 14 March", "Time #-# on # March"},
        {"Table A-II/1, F1-C1", "Table A-II/#, F#-C#"},
        {"No figures at all", "No figures at all"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberless(c.text), c.expected) << c.text;
}

// Two computed-looking texts that differ only in numbers, a computed one of another form, two
// facts, and a question from nowhere.
struct SmallCompetence {
    CompetenceModel model{{"Speed item", "Fact item", "Empty item"},
                          {},
                          {{"calc", "Speed and time", true, "Speed item", {}},
                           {"facts", "Facts", false, "Fact item", {"First fact?", "Second fact?"}},
                           {"spare", "Spare facts", false, "", {"Spare fact?"}}}};
    QuestionList bank{
        question("Speed and time", "Steam 10 kn for 2 h: distance?"),
        question("Speed and time", "Steam 12 kn for 3 h: distance?"),
        question("Speed and time", "Run 30 nm at 10 kn: time?"),
        question("Facts", "First fact?"),
        question("Facts", "Second fact?"),
        question("Hand-written", "Who wrote this?"),
    };
};

TEST(ComputeStats, CountsQuestionsByTheirSources) {
    const SmallCompetence c;
    const BankStats s = computeStats(c.bank, c.model);
    EXPECT_EQ(s.questions, 6u);
    EXPECT_EQ(s.distinct, 5u);  // the two "Steam ..." questions are one item
    EXPECT_EQ(s.computed, 3u);
    EXPECT_EQ(s.conceptual, 2u);
    EXPECT_EQ(s.unmatched, 1u);
    EXPECT_EQ(s.topics, 3u);
    EXPECT_EQ(s.largestSource, "calc");
    EXPECT_EQ(s.largestCount, 3u);
    ASSERT_EQ(s.coverage.size(), 3u);
    EXPECT_EQ(s.coverage[0].name, "Speed item");
    EXPECT_EQ(s.coverage[0].questions, 2u);  // distinct items, not questions
    EXPECT_EQ(s.coverage[1].questions, 2u);
    EXPECT_EQ(s.coverage[2].questions, 0u);
}

TEST(ComputeStats, AFactIsKnownByItsTextWhateverItsHeading) {
    SmallCompetence c;
    c.bank[3].title = "Speed and time";  // a computed template's heading
    c.bank[5] = question("Facts", "Spare fact?");
    const BankStats s = computeStats(c.bank, c.model);
    EXPECT_EQ(s.conceptual, 3u);
    EXPECT_EQ(s.computed, 3u);
    EXPECT_EQ(s.unmatched, 0u);
    EXPECT_EQ(s.coverage[1].questions, 2u);
}

TEST(ComputeStats, QuestionsFromNoSourceAreGroupedByHeading) {
    SmallCompetence c;
    for (const char* text : {"Who?", "What?", "Where?", "When?"})
        c.bank.push_back(question("Hand-written", text));
    const BankStats s = computeStats(c.bank, c.model);
    EXPECT_EQ(s.unmatched, 5u);
    EXPECT_EQ(s.largestSource, "?Hand-written");
    EXPECT_EQ(s.largestCount, 5u);
    EXPECT_EQ(s.conceptual + s.computed + s.unmatched, s.questions);
}

// A bank of 100 questions meeting every target exactly at its limit; each case moves one
// figure past it.
TEST(MissedTargets, EachTargetMissesJustPastItsLimit) {
    BankStats atLimit;
    atLimit.questions = 100;
    atLimit.distinct = 40;
    atLimit.conceptual = 25;
    atLimit.largestSource = "nav.sdt";
    atLimit.largestCount = 6;
    atLimit.coverage = {{"Item one", 5}, {"Item two", 9}};
    EXPECT_TRUE(missedTargets(atLimit, 100).empty());

    const struct {
        const char* name;
        std::function<void(BankStats&)> change;
        std::size_t expectedCount;
        std::string missed;
    } cases[] = {
        {"count", [](BankStats&) {}, 101, "holds 100 questions, the catalogue says 101"},
        {"distinct", [](BankStats& s) { s.distinct = 39; }, 100, "distinct items 39.0% < 40%"},
        {"conceptual", [](BankStats& s) { s.conceptual = 24; }, 100, "conceptual 24.0% < 25%"},
        {"largest", [](BankStats& s) { s.largestCount = 7; }, 100, "largest nav.sdt 7.0% > 6%"},
        {"item", [](BankStats& s) { s.coverage[0].questions = 4; }, 100,
         "1 knowledge items under 5 questions"},
    };
    for (const auto& c : cases) {
        BankStats s = atLimit;
        c.change(s);
        const auto missed = missedTargets(s, c.expectedCount);
        ASSERT_EQ(missed.size(), 1u) << c.name;
        EXPECT_EQ(missed[0], c.missed) << c.name;
    }
}

TEST(SharedTypes, AreMeasuredAgainstTheSmallerBank) {
    BankStats a, b;
    a.types = {"w", "x", "y", "z", "v", "u", "t", "s", "r", "q"};
    b.types = {"x", "y", "k", "l", "m", "n", "o", "p", "j", "i", "h", "g"};
    EXPECT_DOUBLE_EQ(sharedTypesPercent(a, b), 20.0);
    EXPECT_DOUBLE_EQ(sharedTypesPercent(b, a), 20.0);
    b.types = {"x", "y"};
    EXPECT_DOUBLE_EQ(sharedTypesPercent(a, b), 100.0);
    EXPECT_DOUBLE_EQ(sharedTypesPercent(a, BankStats{}), 0.0);
}

// ---- the whole command on banks in a temporary folder ---------------------------------------

// A temporary folder named for these tests.
class TempDir : public testing::TempDir {
public:
    TempDir() : testing::TempDir("velmor-stats") {}
};

// Letters for n, so that texts differ in words, not numbers ("ba", "bb", ...).
std::string word(std::size_t n) {
    std::string w;
    do {
        w.insert(w.begin(), static_cast<char>('a' + n % 26));
        n /= 26;
    } while (n != 0);
    return w;
}

// A bank of `n` facts, each from a fact list of its own, all serving one item.
struct FixtureBank {
    QuestionList bank;
    CompetenceModel model;
};
FixtureBank factBank(const std::string& prefix, std::size_t n) {
    FixtureBank f;
    f.model.items = {prefix + " item"};
    for (std::size_t i = 0; i < n; ++i) {
        const std::string text = "Which answer fits case " + prefix + " " + word(i) + "?";
        f.bank.push_back(question(prefix + " facts", text));
        f.model.sources.push_back(
            {prefix + ".list" + word(i), prefix + " facts", false, prefix + " item", {text}});
    }
    return f;
}

struct Outcome {
    int status;
    std::string out;
};

// A management bank and its operational counterpart, 50 questions each.
struct PairFixture {
    static constexpr std::size_t kCount = 50;
    std::array<CompetenceEntry, 2> entries{{
        {"01", "assets/data/man/competence1.json", "Manage", "F1-C1", "50", "MAN", "man1", 10, 50},
        {"01", "assets/data/op/competence1.json", "Operate", "F1 - C1", "50", "OP", "op1", 10, 50},
    }};
    FixtureBank management = factBank("man", kCount);
    FixtureBank operational = factBank("op", kCount);
    Targets targets{.minConceptualTotal = 2 * kCount};
    bool writeOperational = true;

    PairFixture() { operational.model.counterparts = {"man1"}; }

    Outcome run(bool checkTargets) const {
        TempDir dir;
        auto write = [&](const CompetenceEntry& e, const QuestionList& bank) {
            const fs::path path = dir.path() / e.bankPath;
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << bankgen::bankToJson(bank);
        };
        write(entries[0], management.bank);
        if (writeOperational)
            write(entries[1], operational.bank);
        const std::map<std::string, CompetenceModel> models{{"man1", management.model},
                                                            {"op1", operational.model}};
        std::ostringstream out;
        const int status = runStats(
            dir.path(), entries,
            [&](const CompetenceEntry& e) { return models.at(std::string(e.resultKey)); },
            checkTargets, out, targets);
        return {status, out.str()};
    }
};

TEST(RunStats, BanksMeetingEveryTargetPass) {
    const PairFixture f;
    const Outcome result = f.run(true);
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out.find("misses"), std::string::npos) << result.out;
    EXPECT_NE(
        result.out.find("man1 (assets/data/man/competence1.json): 50 questions, 50 distinct "
                        "(100.0%), 50 conceptual (100.0%), 1 topics, largest man.lista 1 (2.0%)"),
        std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("  syllabus: 1 knowledge items, 0 under 5 questions\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(
        result.out.find("total: 2 banks, 100 questions, 100 distinct (100.0%), 100 conceptual "
                        "(100.0%), 0 from no known source; 2 knowledge items, 0 under 5 "
                        "questions\n"),
        std::string::npos)
        << result.out;
}

TEST(RunStats, EachMissedTargetIsNamedAndFailsOnlyWithTheFlag) {
    const struct {
        const char* name;
        std::function<void(PairFixture&)> change;
        std::string printed;
    } cases[] = {
        {"pair shares item types",
         [](PairFixture& f) {
             for (std::size_t i = 0; i < 11; ++i) {  // 11 of 50 shared: 22%
                 f.operational.bank[i].ques = f.management.bank[i].ques;
                 f.operational.model.sources[i].questions = {f.management.bank[i].ques};
             }
         },
         "  misses: op1 and man1 share 22.0% of item types > 20%\n"},
        {"one list gives too much",
         [](PairFixture& f) {
             for (std::size_t i = 1; i < 4; ++i)  // list "a" gives 4 of 50: 8%
                 f.management.model.sources[0].questions.push_back(f.management.bank[i].ques);
         },
         "  misses: largest man.lista 8.0% > 6%\n"},
        {"an item is thin",
         [](PairFixture& f) {
             f.management.model.items.push_back("Thin item");
             for (std::size_t i = 0; i < 4; ++i)
                 f.management.model.sources[i].item = "Thin item";
         },
         "  syllabus: 2 knowledge items, 1 under 5 questions: Thin item (4)\n"
         "  misses: 1 knowledge items under 5 questions\n"},
        {"computed questions crowd out facts",
         [](PairFixture& f) {
             f.operational.model.sources[0].computed = true;  // 1 of 50 questions becomes computed
             f.targets.minConceptualTotal = 100;
         },
         "  misses: conceptual 99 < 100\n"},
        {"too few distinct items",
         [](PairFixture& f) {
             for (std::size_t i = 0; i < 32; ++i)  // 32 questions of one form: 19 items of 50
                 f.operational.bank[i].ques = "Run " + std::to_string(i) + " nm: time?";
             f.operational.model.sources.push_back({"op.calc", "op facts", true, "op item", {}});
         },
         "distinct items 38.0% < 40%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PairFixture f;
        c.change(f);
        const Outcome strict = f.run(true);
        EXPECT_EQ(strict.status, 1) << strict.out;
        EXPECT_NE(strict.out.find(c.printed), std::string::npos) << strict.out;
        const Outcome plain = f.run(false);
        EXPECT_EQ(plain.status, 0) << plain.out;
        EXPECT_EQ(plain.out.find("misses"), std::string::npos) << plain.out;
    }
}

TEST(RunStats, AMissingBankIsAnErrorWithOrWithoutTheFlag) {
    PairFixture f;
    f.writeOperational = false;
    for (bool checkTargets : {false, true}) {
        const Outcome result = f.run(checkTargets);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.out.find("op1 (assets/data/op/competence1.json): error: missing\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("total: 1 banks, 50 questions"), std::string::npos) << result.out;
    }
}

TEST(StatsCommand, RejectsMisuseAndReportsMissingBanks) {
    const TempDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"stats"},
          {"stats", "--targets"},
          {"stats", "--verbose", dir.path().string()},
          {"stats", (dir.path() / "no").string()},
          {"stats", "--targets", dir.path().string(), "extra"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(run(args, out, err), kExitUsage) << args.size();
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("velmor-bank stats [--targets] ASSETS_DIR"), std::string::npos);
    }
    std::ostringstream out, err;
    const std::vector<std::string> args{"stats", dir.path().string()};
    EXPECT_EQ(run(args, out, err), kExitFault);
    EXPECT_NE(out.str().find("deckmanc1 (assets/data/deckman/competence1.json): error: missing"),
              std::string::npos);
    EXPECT_NE(out.str().find("total: 0 banks"), std::string::npos) << out.str();
}

// ---- stats and the generator agree ----------------------------------------------------------

TEST(GeneratedBanks, EveryQuestionIsTracedToASourceOfItsCompetence) {
    for (const auto& entry : catalogue()) {
        SCOPED_TRACE(entry.resultKey);
        const auto model = generatorModel(entry.resultKey);
        const BankStats s = computeStats(bankgen::generateBank(entry), model);
        EXPECT_EQ(s.unmatched, 0u);
        EXPECT_EQ(s.coverage.size(), bankgen::syllabusFor(entry.resultKey)->items.size());
    }
}

TEST(GeneratedBanks, AnItemsOwnQuestionsCountForThatItem) {
    const bankgen::Syllabus syllabus{
        "fixture",
        "A-II/1",
        {},
        {
            {"Timing", "time and distance", {"nav.sdt"}},
            {"Compass terms",
             "definitions",
             {},
             {
                 {"What is variation?", "True to magnetic north", "Magnetic to compass north",
                  "Gyro error", "Leeway", "Navigation.\nKey words: variation"},
                 {"What is deviation?", "Magnetic to compass north", "True to magnetic north",
                  "Gyro error", "Leeway", "Navigation.\nKey words: deviation"},
                 {"What is compass error?", "True to compass north", "Magnetic to compass north",
                  "Gyro error", "Leeway", "Navigation.\nKey words: compass error"},
             }},
        }};
    const std::vector<std::string_view> registered{"nav.sdt"};
    const auto sources = bankgen::sourcesFor(registered, &syllabus);
    // 50 questions: 6 % of the bank is 3, so the item's three questions all fit its share and
    // the one template fills the rest beyond its own.
    const CompetenceEntry entry{"01",      "x.json",  "Fixture", "F1 - C1", "50",
                                "FIXTURE", "fixture", 10,        50};
    const BankStats s =
        computeStats(bankgen::generateBank(entry, sources), modelOf(sources, &syllabus));
    EXPECT_EQ(s.unmatched, 0u);
    EXPECT_EQ(s.conceptual, 3u);
    EXPECT_EQ(s.computed, 47u);
    ASSERT_EQ(s.coverage.size(), 2u);
    EXPECT_EQ(s.coverage[1].name, "Compass terms");
    EXPECT_EQ(s.coverage[1].questions, 3u);
    EXPECT_GE(s.coverage[0].questions, 1u);
    EXPECT_EQ(s.largestSource, "nav.sdt");
    EXPECT_EQ(s.largestCount, 47u);
}

}  // namespace
}  // namespace velmor::bank_tool
