#pragma once
// The question-bank generator: a deterministic random source, the question builders shared by
// every template, the template registry, and the bank writer. Toolkit-free; the generator
// program, its tests and its benchmark all link this one library.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/quiztion.h"

namespace velmor::bankgen {

// splitmix64: small, fast and identical on every platform and library version (the standard
// distributions are not), so the same seed always gives the same bank.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform integer in [lo, hi] (both included).
    int uniformInt(int lo, int hi);
    // Uniform in [0, 1).
    double uniform01();
    // lo + k * step for a uniform k, never above hi: realistic "round" values such as 12.5 kn.
    double stepped(double lo, double hi, double step);
    bool chance(int percent) { return uniformInt(0, 99) < percent; }
    template <class T>
    const T& pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(uniformInt(0, static_cast<int>(items.size()) - 1))];
    }
    template <class T>
    const T& pick(std::initializer_list<T> items) {
        return pick(std::span<const T>(items.begin(), items.size()));
    }
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(uniformInt(0, static_cast<int>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state_;
};

// The fixed seed of a competence, derived from its result key (FNV-1a, 64 bits).
std::uint64_t seedFor(std::string_view key);

// ---- text helpers ---------------------------------------------------------------------------

// `value` rounded to `decimals` places ("12.35"); never "-0.00".
std::string fixed(double value, int decimals);
// A direction as three digits and a degree sign, 0 <= d < 360 ("073°").
std::string deg3(double degrees);
// A four-digit clock time from minutes after midnight, taken modulo one day ("0930").
std::string hhmm(int minutes);
// An angle in degrees and minutes ("3°15'").
std::string degMin(double degrees);

// ---- question builders ----------------------------------------------------------------------

// A question whose correct answer is choice A: three distractors are taken, in order, from
// `candidates`, skipping any equal to the answer or to one already taken, and any that differs
// from a measured answer ("12.5 kn") by three units of its last digit or less; they are then put
// in a random order as B, C and D. Throws std::logic_error when fewer than three remain.
Quiztion makeQuestion(Rng& rng, std::string_view topic, std::string ques, std::string answer,
                      const std::vector<std::string>& candidates, std::string exp, int points = 1);

// Whether a question says how its answer is rounded ("to the nearest minute", "to one decimal
// place", "a whole number", "round ...").
bool statesRounding(std::string_view ques);
// " Give the answer to one decimal place." (or "... the nearest whole number.", "... two
// decimal places.") for an answer shown with `decimals` places.
std::string roundingNote(int decimals);

// A numeric question: the answer and each wrong value are written with `decimals` places and
// `unit` appended as is (so " kn" or "°"); a question that does not say how its answer is
// rounded gets roundingNote(decimals) appended. Wrong values within three units of the last
// shown digit of the answer, or showing as zero when the answer does not, are left out; if
// fewer than three distinct texts remain, misses of +-10 %, +-25 %, ... complete them.
Quiztion numericQuestion(Rng& rng, std::string_view topic, std::string ques, double answer,
                         int decimals, std::string_view unit, std::initializer_list<double> wrong,
                         std::string exp, int points = 1);

// ---- templates ------------------------------------------------------------------------------

// One computed question and the parameters it was drawn from, in the order the template
// documents, so a test can check the answer against its own calculation.
struct Generated {
    Quiztion q;
    std::vector<double> p;
};
using ComputedFn = Generated (*)(Rng&);

// One factual question: the correct answer and three wrong ones; "exp" names the instrument.
struct Fact {
    std::string_view ques;
    std::string_view a;
    std::string_view b;
    std::string_view c;
    std::string_view d;
    std::string_view exp;
};

struct TemplateInfo {
    std::string_view id;            // "nav.sdt"
    std::string_view topic;         // the heading written as "title"
    ComputedFn computed = nullptr;  // a computed template ...
    std::span<const Fact> facts;    // ... or a list of facts
    bool isComputed() const { return computed != nullptr; }
};

// Every template, topic file by topic file.
std::span<const TemplateInfo> allTemplates();
const TemplateInfo* findTemplate(std::string_view id);
// A fact of a list as a question (choices B to D shuffled).
Quiztion factQuestion(Rng& rng, const TemplateInfo& info, const Fact& fact);
// The same under another heading (a knowledge item's own questions).
Quiztion factQuestion(Rng& rng, std::string_view title, const Fact& fact);

// The template ids a competence draws on, by result key (empty for an unknown key).
std::span<const std::string_view> templatesForCompetence(std::string_view resultKey);

// ---- syllabus -------------------------------------------------------------------------------

// One knowledge item of a competence: a row, or a part of a row, of the column "Knowledge,
// understanding and proficiency" of the competence's STCW Code table, in our words, with the
// questions that serve it.
struct KnowledgeItem {
    // Short and unique within the competence; the heading ("title") of the item's own questions.
    std::string_view name;
    // What the row asks of the candidate, summarised.
    std::string_view content;
    // Templates and fact lists (by id) that serve this item in this competence. The bank draws
    // on each of them, whether or not registry.cpp names it for the competence.
    std::vector<std::string_view> templates = {};
    // Questions written for this item: each is one entry here.
    std::vector<Fact> facts = {};
};

struct Syllabus {
    std::string_view resultKey;  // "deckmanc1"
    std::string_view table;      // "A-II/2": the STCW Code table the items come from
    // For an operational competence: the management competences with a similar title. The
    // banks of such a pair should share few item types (velmor-bank stats --targets).
    std::vector<std::string_view> counterparts;
    std::vector<KnowledgeItem> items;
};

// The syllabi of the 59 competences, group by group.
std::span<const Syllabus> allSyllabi();
// The syllabus of a competence (nullptr for an unknown key).
const Syllabus* syllabusFor(std::string_view resultKey);

// A computed template written for one competence group, and the knowledge item it serves in one
// competence. The group files list these beside their templates, so that a competence draws on
// templates written for its level without the syllabus files naming every one.
struct TemplateUse {
    std::string_view resultKey;  // "deckmanc1"
    std::string_view item;       // a knowledge item's name in that competence's syllabus
    std::string_view id;         // the template
};

// Every use of every group file.
std::span<const TemplateUse> allTemplateUses();

// ---- what a bank draws on -------------------------------------------------------------------

// One source of questions of a competence's bank: a template or fact list, or the questions
// written for one of its knowledge items.
struct Source {
    std::string_view id;     // template id, or the item's name for the item's own questions
    std::string_view title;  // the heading written as "title"
    ComputedFn computed = nullptr;
    std::span<const Fact> facts;
    const KnowledgeItem* item = nullptr;  // the knowledge item it serves here, if any
    bool ownQuestions = false;            // the questions written for `item`
    bool isComputed() const { return computed != nullptr; }
};

// A competence's sources in drawing order: the templates registry.cpp names for it, then the
// templates its syllabus names that registry.cpp does not, then those its template uses name,
// then the items that have questions of their own. Throws std::runtime_error for an id that
// names no template, or a use that names no item of the syllabus.
std::vector<Source> sourcesForCompetence(std::string_view resultKey);
// The same from a given registry list, syllabus (nullptr for none) and uses (those of other
// competences are ignored).
std::vector<Source> sourcesFor(std::span<const std::string_view> registered,
                               const Syllabus* syllabus, std::span<const TemplateUse> uses = {});

// ---- banks ----------------------------------------------------------------------------------

// The most questions one source may give a bank, in percent of the bank: beyond it a bank
// would drill one computation or one list.
inline constexpr int kMaxSourcePercent = 6;

// The bank of one competence: exactly entry.bankItemCount questions, no question text twice,
// grouped by source. Each source gives at most kMaxSourcePercent of the bank while the others
// can still fill it; questions written as facts come before computed ones. Throws
// std::runtime_error if the sources cannot fill it even beyond that share.
QuestionList generateBank(const CompetenceEntry& entry);
// The same from a given list of sources (the tests use small ones).
QuestionList generateBank(const CompetenceEntry& entry, std::span<const Source> sources);

// JSON text of a bank: an array of objects with the ten members of the bank format.
std::string bankToJson(const QuestionList& questions);
// A JSON string literal (with the quotes) for `text`; UTF-8 passes through unchanged.
std::string jsonString(std::string_view text);

}  // namespace velmor::bankgen
