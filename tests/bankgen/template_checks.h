#pragma once
// What the independent checks of computed templates share: reading numbers back from answer
// texts and comparing them with a calculation written from the textbook formula. Each group of
// templates keeps its checks in its own test file and hands them over as one map.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "bankgen.h"

namespace velmor::bankgen::checks {

inline constexpr double kPiT = 3.14159265358979323846;

// The first number in a text ("12.35 nm" gives 12.35; "Set 037°(T)" gives 37).
inline double firstNumber(const std::string& s, std::size_t* end = nullptr) {
    const auto i = s.find_first_of("0123456789");
    EXPECT_NE(i, std::string::npos) << s;
    std::size_t start = i;
    if (i > 0 && s[i - 1] == '-')
        start = i - 1;
    char* stop = nullptr;
    const double v = std::strtod(s.c_str() + start, &stop);
    if (end)
        *end = static_cast<std::size_t>(stop - s.c_str());
    return v;
}
inline int decimalsOf(const std::string& s) {
    std::size_t end = 0;
    firstNumber(s, &end);
    const auto i = s.find_first_of("0123456789");
    const auto dot = s.find('.', i);
    return (dot == std::string::npos || dot > end) ? 0 : static_cast<int>(end - dot - 1);
}
// The answer's number equals `expected` to the precision it is written with.
inline void expectNumber(const Generated& g, double expected) {
    const double shown = firstNumber(g.q.a);
    const double tol =
        0.5 * std::pow(10.0, -decimalsOf(g.q.a)) + 1e-9 * std::max(1.0, std::fabs(expected));
    EXPECT_NEAR(shown, expected, tol) << g.q.ques << " -> " << g.q.a;
}
inline double angleDiff(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}
inline void expectDirection(const Generated& g, double shown, double expected, double tol) {
    EXPECT_LE(angleDiff(shown, expected), tol) << g.q.ques << " -> " << g.q.a;
}
inline double signedEW(const std::string& a) {  // "6.5° W" -> -6.5
    return firstNumber(a) * (a.find(" W") != std::string::npos ? -1 : 1);
}
inline double rad(double d) {
    return d * kPiT / 180.0;
}
inline double deg(double r) {
    return r * 180.0 / kPiT;
}
// "1435 on 14 March": minutes since day 0.
inline double dayMinutes(const std::string& s) {
    const int hh = std::stoi(s.substr(0, 2)), mm = std::stoi(s.substr(2, 2));
    const int day = std::stoi(s.substr(s.find(" on ") + 4));
    return day * 1440.0 + hh * 60 + mm;
}
inline double hoursMinutesText(const std::string& s) {  // "2 h 05 min" -> minutes
    return std::stoi(s) * 60.0 + std::stoi(s.substr(s.find(" h ") + 3));
}

using Check = std::function<void(const Generated&)>;

using CheckMap = std::map<std::string, Check>;

// The checks of each group of templates, by template id.
CheckMap deckManagementNavigationChecks();
CheckMap deckManagementShipChecks();
CheckMap deckOperationalNavigationChecks();
CheckMap deckOperationalShipChecks();
CheckMap engineManagementPlantChecks();
CheckMap engineManagementShipChecks();
CheckMap engineOperationalPlantChecks();
CheckMap engineOperationalShipChecks();
CheckMap gmdssChecks();

}  // namespace velmor::bankgen::checks
