// Random source, text helpers, question builders and the JSON writer.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "templates.h"

namespace velmor::bankgen {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::uniformInt(int lo, int hi) {
    if (hi <= lo)
        return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    // Modulo of a 64-bit draw: the bias is below 1e-15 for spans this small.
    return lo + static_cast<int>(next() % span);
}

double Rng::uniform01() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Rng::stepped(double lo, double hi, double step) {
    const int steps = static_cast<int>(std::floor((hi - lo) / step + 1e-9));
    return lo + step * uniformInt(0, steps);
}

std::uint64_t seedFor(std::string_view key) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : key) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

std::string fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, roundTo(value, decimals));
    std::string s = buf;
    if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::string deg3(double degrees) {
    long d = std::lround(degrees);
    d = ((d % 360) + 360) % 360;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03ld°", d);
    return buf;
}

std::string hhmm(int minutes) {
    minutes = ((minutes % 1440) + 1440) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d%02d", minutes / 60, minutes % 60);
    return buf;
}

std::string degMin(double degrees) {
    long totalMinutes = std::lround(std::fabs(degrees) * 60.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld°%02ld'", totalMinutes / 60, totalMinutes % 60);
    return buf;
}

namespace {

// "12.5 kn" as its value, its number of decimals and what follows the number; nothing for a
// text that does not start with a number.
struct LeadingNumber {
    double value = 0;
    int decimals = 0;
    std::string_view rest;
};
std::optional<LeadingNumber> leadingNumber(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0)
        ++i;
    if (i == digits)
        return std::nullopt;
    int decimals = 0;
    if (i + 1 < text.size() && text[i] == '.' &&
        std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
            ++decimals;
        }
    }
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0)
        return std::nullopt;
    return LeadingNumber{std::stod(std::string(text.substr(0, i))), decimals, text.substr(i)};
}

// A wrong answer that differs from the key only by a few units of its last digit could pass
// for it (a rounding difference), so it is never offered. Codes without a unit (a zone
// description), small whole numbers (counts, standard sizes) and texts with more numbers after
// the first ("3 h 30 min") are not measures of that kind.
bool passesForKey(std::string_view answer, std::string_view candidate) {
    const auto key = leadingNumber(answer);
    const auto other = leadingNumber(candidate);
    if (!key || !other || key->rest != other->rest)
        return false;
    if (key->decimals == 0 && (key->rest.empty() || std::fabs(key->value) < 10.0))
        return false;
    if (std::any_of(key->rest.begin(), key->rest.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    return std::fabs(key->value - other->value) <= 3.5 * std::pow(10.0, -key->decimals);
}

// The question with `answer` as A and the first three usable candidates, shuffled, as B to D.
// A computed answer also refuses candidates that could pass for it; a written fact's wrong
// answers were chosen by its author and are kept as they are.
Quiztion assemble(Rng& rng, std::string_view topic, std::string ques, std::string answer,
                  const std::vector<std::string>& candidates, std::string exp, int points,
                  bool computed) {
    std::vector<std::string> wrong;
    for (const auto& c : candidates) {
        if (wrong.size() == 3)
            break;
        if (c.empty() || c == answer || (computed && passesForKey(answer, c)))
            continue;
        bool seen = false;
        for (const auto& w : wrong)
            seen = seen || w == c;
        if (!seen)
            wrong.push_back(c);
    }
    if (wrong.size() < 3) {
        throw std::logic_error("too few distinct distractors for: " + ques);
    }
    rng.shuffle(wrong);
    Quiztion q;
    q.title = std::string(topic);
    q.ques = std::move(ques);
    q.a = std::move(answer);
    q.b = std::move(wrong[0]);
    q.c = std::move(wrong[1]);
    q.d = std::move(wrong[2]);
    q.ans = "A";
    q.points = points;
    q.exp = std::move(exp);
    return q;
}

}  // namespace

Quiztion makeQuestion(Rng& rng, std::string_view topic, std::string ques, std::string answer,
                      const std::vector<std::string>& candidates, std::string exp, int points) {
    return assemble(rng, topic, std::move(ques), std::move(answer), candidates, std::move(exp),
                    points, true);
}

bool statesRounding(std::string_view ques) {
    for (std::string_view word : {"nearest", "decimal place", "whole number", "round"}) {
        if (ques.find(word) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string roundingNote(int decimals) {
    static constexpr std::array<std::string_view, 4> kPlaces{"", "one", "two", "three"};
    if (decimals <= 0)
        return " Give the answer to the nearest whole number.";
    if (decimals < static_cast<int>(kPlaces.size()))
        return " Give the answer to " + std::string(kPlaces[decimals]) + " decimal place" +
               (decimals == 1 ? "." : "s.");
    return " Give the answer to " + std::to_string(decimals) + " decimal places.";
}

Quiztion numericQuestion(Rng& rng, std::string_view topic, std::string ques, double answer,
                         int decimals, std::string_view unit, std::initializer_list<double> wrong,
                         std::string exp, int points) {
    auto text = [&](double v) { return fixed(v, decimals) + std::string(unit); };
    // A wrong value must not pass for the answer: it lies more than three units of the last
    // shown digit away, and it does not show as zero when the answer does not.
    const double step = std::pow(10.0, -decimals);
    const double shown = roundTo(answer, decimals);
    auto usable = [&](double w) {
        if (!std::isfinite(w))
            return false;
        const double value = roundTo(w, decimals);
        if (std::fabs(value - shown) <= 3.5 * step)
            return false;
        return value != 0.0 || shown == 0.0;
    };
    std::vector<std::string> candidates;
    for (double w : wrong) {
        if (usable(w))
            candidates.push_back(text(w));
    }
    for (double f : {1.1, 0.9, 1.25, 0.8, 1.5, 0.5, 2.0}) {
        if (usable(answer * f))
            candidates.push_back(text(answer * f));
    }
    for (int k = 5; k <= 20; k += 5) {
        if (usable(answer + k * step))
            candidates.push_back(text(answer + k * step));
        if (usable(answer - k * step))
            candidates.push_back(text(answer - k * step));
    }
    if (!statesRounding(ques))
        ques += roundingNote(decimals);
    return makeQuestion(rng, topic, std::move(ques), text(answer), candidates, std::move(exp),
                        points);
}

Quiztion factQuestion(Rng& rng, const TemplateInfo& info, const Fact& fact) {
    return factQuestion(rng, info.topic, fact);
}

Quiztion factQuestion(Rng& rng, std::string_view title, const Fact& fact) {
    return assemble(rng, title, std::string(fact.ques), std::string(fact.a),
                    {std::string(fact.b), std::string(fact.c), std::string(fact.d)},
                    std::string(fact.exp), 1, false);
}

const TemplateInfo* findTemplate(std::string_view id) {
    for (const auto& t : allTemplates()) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

std::string jsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(ch);  // ASCII, or a byte of a UTF-8 sequence: as is
                }
        }
    }
    out.push_back('"');
    return out;
}

std::string bankToJson(const QuestionList& questions) {
    std::string out;
    out.reserve(questions.size() * 700);
    out += "[";
    bool first = true;
    for (const auto& q : questions) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "  {\n";
        out += "    \"title\": " + jsonString(q.title) + ",\n";
        out += "    \"ques\": " + jsonString(q.ques) + ",\n";
        out += "    \"A\": " + jsonString(q.a) + ",\n";
        out += "    \"B\": " + jsonString(q.b) + ",\n";
        out += "    \"C\": " + jsonString(q.c) + ",\n";
        out += "    \"D\": " + jsonString(q.d) + ",\n";
        out += "    \"ans\": " + jsonString(q.ans) + ",\n";
        out += "    \"pic\": \"\",\n";
        out += "    \"points\": " + std::to_string(q.points) + ",\n";
        out += "    \"exp\": " + jsonString(q.exp) + "\n";
        out += "  }";
    }
    out += questions.empty() ? "]\n" : "\n]\n";
    return out;
}

}  // namespace velmor::bankgen
