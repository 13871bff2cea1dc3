#pragma once
// Small bank texts for the tests: valid questions, and questions with one member changed.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor::test {

inline constexpr std::array<std::string_view, 10> kMembers{"title", "ques", "A",   "B",      "C",
                                                           "D",     "ans",  "pic", "points", "exp"};

// Question `n` with every member as raw JSON text, in the usual member order. `replaced`
// gives some members another raw value; a member in `removed` is left out; `extra` is
// written before the closing brace.
inline std::string questionWithValues(
    const std::vector<std::pair<std::string_view, std::string>>& replaced,
    const std::vector<std::string_view>& removed = {}, std::string_view extra = "", int n = 0) {
    const std::string k = std::to_string(n);
    const std::array<std::string, 10> values{"\"Title " + k + "\"",
                                             "\"Question " + k + "?\"",
                                             "\"Right " + k + "\"",
                                             "\"Wrong B " + k + "\"",
                                             "\"Wrong C " + k + "\"",
                                             "\"Wrong D " + k + "\"",
                                             "\"A\"",
                                             "\"\"",
                                             std::to_string(n + 1),
                                             "\"Because " + k + "\""};
    std::string out = "{";
    bool first = true;
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        const std::string_view member = kMembers[i];
        bool skip = false;
        for (const auto r : removed) {
            skip = skip || r == member;
        }
        if (skip) {
            continue;
        }
        std::string value = values[i];
        for (const auto& [name, raw] : replaced) {
            if (name == member) {
                value = raw;
            }
        }
        out += first ? "" : ", ";
        out += "\"" + std::string(member) + "\": " + value;
        first = false;
    }
    out += extra;
    out += "}";
    return out;
}

inline std::string question(int n, std::string_view extra = "") {
    return questionWithValues({}, {}, extra, n);
}

inline std::string questionWith(std::string_view member, std::string raw) {
    return questionWithValues({{member, std::move(raw)}});
}

inline std::string questionWithout(std::string_view member, std::string_view extra = "") {
    return questionWithValues({}, {member}, extra);
}

inline std::string bank(const std::vector<std::string>& elements) {
    std::string out = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        out += i == 0 ? "\n  " : ",\n  ";
        out += elements[i];
    }
    out += "\n]\n";
    return out;
}

// A valid bank of `count` questions.
inline std::string bankOf(int count) {
    std::vector<std::string> elements;
    for (int i = 0; i < count; ++i) {
        elements.push_back(question(i));
    }
    return bank(elements);
}

}  // namespace velmor::test
