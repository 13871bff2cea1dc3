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

#include "Pages/ByRank/catalogue.h"
#include "Pages/VelmorCRP/quiztion.h"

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
// `candidates`, skipping any equal to the answer or to one already taken; they are then put in
// a random order as B, C and D. Throws std::logic_error when fewer than three remain.
Quiztion makeQuestion(Rng& rng, std::string_view topic, std::string ques, std::string answer,
                      const std::vector<std::string>& candidates, std::string exp, int points = 1);

// A numeric question: the answer and each wrong value are written with `decimals` places and
// `unit` appended as is (so " kn" or "°"). If the wrong values give fewer than three distinct
// texts, near misses (+-10 %, +-25 %, ...) complete them.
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

// The template ids a competence draws on, by result key (empty for an unknown key).
std::span<const std::string_view> templatesForCompetence(std::string_view resultKey);

// ---- banks ----------------------------------------------------------------------------------

// The bank of one competence: exactly entry.bankItemCount questions, no question text twice,
// grouped by template. Throws std::runtime_error if the templates cannot fill it.
QuestionList generateBank(const CompetenceEntry& entry);

// JSON text of a bank: an array of objects with the ten members of the bank format.
std::string bankToJson(const QuestionList& questions);
// A JSON string literal (with the quotes) for `text`; UTF-8 passes through unchanged.
std::string jsonString(std::string_view text);

}  // namespace velmor::bankgen
