// Independent checks of the computed templates written for the engine operational level,
// watchkeeping, English, internal communications, main and auxiliary machinery, pumping systems,
// electrical systems. Each check recomputes the answer from the drawn parameters (and, where the
// stem carries the data, from the stem itself) with the textbook formula, form by form.

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// Gravity in m/s², used only by the pump head checks to turn pressure into metres of liquid.
constexpr double kGrav = 9.81;

// The checks use this substring test to tell variants apart from the wording of the stem.
bool has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}
// The number written right after `key` in `s` ("bore of 600 mm" with key "bore of ").
double numberAfter(const std::string& s, const std::string& key) {
    // A missing key fails the check and yields 0 so the check can go on. strtod stops at the first
    // character that cannot belong to a number, so "600 mm" reads as 600.
    const auto i = s.find(key);
    EXPECT_NE(i, std::string::npos) << key << " not in: " << s;
    if (i == std::string::npos)
        return 0;
    return std::strtod(s.c_str() + i + key.size(), nullptr);
}
// The numbers written just before each occurrence of `unit` ("(1025 kg/m³)" gives 1025).
std::vector<double> numbersBefore(const std::string& s, const std::string& unit) {
    std::vector<double> out;
    // Each search restarts one character past the last hit, so every occurrence of the unit is
    // found, in stem order.
    for (auto i = s.find(unit); i != std::string::npos; i = s.find(unit, i + 1)) {
        // Walks back over digits and dots only, so a sign in front of the number is not part of
        // what is read.
        auto j = i;
        while (j > 0 && (std::isdigit(static_cast<unsigned char>(s[j - 1])) || s[j - 1] == '.'))
            --j;
        out.push_back(std::strtod(s.c_str() + j, nullptr));
    }
    return out;
}
// "HHMM" at the start of a text as minutes after midnight.
int clockMinutes(const std::string& s) {
    // The first two characters are the hours and the next two the minutes: "1830" gives 18 × 60 +
    // 30 = 1110.
    return std::stoi(s.substr(0, 2)) * 60 + std::stoi(s.substr(2, 2));
}
void expectClock(const Generated& g, double expectedMinutes) {
    // The expected value is rounded to a whole minute, then 14400 minutes (ten days) are added so
    // that a time before midnight wraps forward. For example, −30 becomes 14370, and fmod by 1440
    // leaves 1410, which is 2330.
    const double e = std::fmod(std::round(expectedMinutes) + 14400.0, 1440.0);
    EXPECT_EQ(clockMinutes(g.q.a), static_cast<int>(e)) << g.q.ques << " -> " << g.q.a;
}
void expectDuration(const Generated& g, double expectedMinutes) {
    // The half-minute tolerance, plus a hair for floating error, lets an answer rounded to the
    // nearest minute pass.
    EXPECT_NEAR(hoursMinutesText(g.q.a), expectedMinutes, 0.5 + 1e-9)
        << g.q.ques << " -> " << g.q.a;
}

// Spoken words for the digits, indexed by digit value.
constexpr std::array<const char*, 10> kWords{"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
// Phonetic words indexed by a capital letter minus 'A', used to spell the letters of part numbers.
constexpr std::array<const char*, 26> kNato{
    "Alfa",    "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliett", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra",  "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu"};

// Digits of a whole number in separate words: 105 -> "one-zero-five".
std::string digitsOf(const std::string& digits) {
    std::string out;
    // Callers pass only digit characters, because the character minus '0' indexes kWords. A hyphen
    // goes before every word but the first.
    for (char c : digits)
        out += (out.empty() ? "" : "-") + std::string(kWords[static_cast<std::size_t>(c - '0')]);
    return out;
}

// The initials of a term, hyphenated words counted separately ("Oily-water separator": OWS).
std::string initials(const std::string& term) {
    std::string out;
    // start is set by each space or hyphen, so only the first letter of each word is taken and
    // upper-cased. The rest of the word is skipped whatever its case.
    bool start = true;
    for (char c : term) {
        if (c == ' ' || c == '-') {
            start = true;
        } else if (start) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            start = false;
        }
    }
    return out;
}

// Minutes after midnight from "twenty past six in the evening".
int phraseMinutes(const std::string& s) {
    // A negative offset counts back from the hour named after it: "a quarter to seven" gives hour
    // seven with offset −15.
    static const std::vector<std::pair<std::string, int>> kPast = {
        {"twenty-five past", 25}, {"twenty-five to", -25}, {"a quarter past", 15},
        {"a quarter to", -15},    {"half past", 30},       {"twenty past", 20},
        {"twenty to", -20},       {"ten past", 10},        {"ten to", -10},
        {"five past", 5},         {"five to", -5}};
    int offset = 0;
    std::string rest = s;
    for (const auto& [words, m] : kPast) {
        // rfind at position 0 tests only for a prefix. The trailing space stops a phrase from
        // matching the start of a longer word.
        if (rest.rfind(words + " ", 0) == 0) {
            offset = m;
            // The phrase and its space are cut off so that the hour word now begins rest.
            rest = rest.substr(words.size() + 1);
            break;
        }
    }
    // The index is the hour on a 12-hour clock, with "twelve" stored at 0, so noon and midnight
    // both start from hour 0 before the day-part adjustment.
    static const std::array<const char*, 12> kHours{"twelve", "one",  "two", "three",
                                                    "four",   "five", "six", "seven",
                                                    "eight",  "nine", "ten", "eleven"};
    int hour = -1;
    for (int h = 11; h >= 0; --h) {  // "eleven" before "one"... matched at the start
        const std::string w = kHours[static_cast<std::size_t>(h)];
        if (rest.rfind(w + " ", 0) == 0) {
            hour = h;
            break;
        }
    }
    // An unrecognised hour leaves −1 and fails here, but a value is still returned.
    EXPECT_GE(hour, 0) << s;
    // Afternoon and evening always move to the second half of the day, but "night" only from eight
    // onward, so "eleven at night" is 23:00. Worked example: "twenty past six in the evening"
    // gives offset 20 and hour 6 + 12 = 18, so 1100.
    if (has(rest, "afternoon") || has(rest, "evening") || (has(rest, "night") && hour >= 8))
        hour += 12;
    // Adding 1440 before the modulo keeps "five to twelve" (0 × 60 − 5 = −5) at 1435 rather than a
    // negative value.
    return (hour * 60 + offset + 1440) % 1440;
}

}  // namespace

// The table maps a template name to a check run on each generated item. In most checks p[0]
// selects the question form and later p entries are the drawn parameters, read by position.
CheckMap engineOperationalPlantChecks() {
    CheckMap table;
    // ---- watchkeeping
    table["oplant.fuel_flowmeter"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // dv is the change in meter reading divided by 1000. Multiplied by the density at the
        // meter's temperature it gives the mass that every mass-based form builds on.
        const double dv = (g.p[2] - g.p[1]) / 1000.0, rho15 = g.p[3], t = g.p[4], h = g.p[5];
        const double power = g.p[6], rhoT = g.p[7], c = g.p[8];
        const double mass = dv * rhoT;
        if (v == 0)
            expectNumber(g, mass);
        if (v == 1)
            expectNumber(g, dv * rho15 * (1.0 - 0.00064 * (t - 15.0)));
        if (v == 2)
            expectNumber(g, mass / h * 24.0);
        if (v == 3) {
            // Form 3 is specific consumption: mass × 1e6 over power × hours. For example, 9 over
            // 10 h at 5000 gives 180, inside the 150–220 band.
            expectNumber(g, mass * 1e6 / (power * h));
            EXPECT_GT(firstNumber(g.q.a), 150.0);  // a realistic SFOC
            EXPECT_LT(firstNumber(g.q.a), 220.0);
        }
        if (v == 4)
            expectNumber(g, g.p[1] + c / rhoT * 1000.0 * h);
        // The density at the meter is the 15 °C density corrected for the temperature.
        EXPECT_NEAR(rhoT, rho15 * (1.0 - 0.00064 * (t - 15.0)), 0.0005 + 1e-9);
    };
    table["oplant.tank_sounding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The tank is treated as a prism of plan area a, so every volume is a times a height, and
        // mass is that volume times rho.
        const double a = g.p[1] * g.p[2], d = g.p[3], s = g.p[4], x = g.p[5], rho = g.p[6];
        EXPECT_LT(s, d) << g.q.ques;
        if (v == 0)
            expectNumber(g, a * s);
        if (v == 1)
            expectNumber(g, a * (d - s) * rho);
        if (v == 2) {
            EXPECT_LT(x, s);
            expectNumber(g, a * (s - x) * rho);
        }
        if (v == 3) {
            // Form 3 is the room left below x per cent of full capacity a·d. For example, 95% of
            // 100 m³ with 60 m³ held leaves 35. The check demands more than 5% of capacity so the
            // answer is not near zero.
            expectNumber(g, x / 100.0 * a * d - a * s);
            EXPECT_GT(firstNumber(g.q.a), 0.05 * a * d) << "no room left: " << g.q.ques;
        }
        if (v == 4) {
            // Adding mass x at density rho raises the level by x / (rho·a), and the new level must
            // still fit within depth d.
            const double s2 = s + x / (rho * a);
            expectNumber(g, s2);
            EXPECT_GT(x, 0.0);
            EXPECT_LE(s2, d) << "overfilled: " << g.q.ques;
        }
    };
    table["oplant.cooler_heat"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double flow = g.p[1], t1 = g.p[2], x = g.p[3], q = g.p[4];
        // 1025 kg/m³ times 4 kJ/(kg·K), divided by 3600 s, gives about 1.139. So 100 m³/h warmed
        // by 5 K carries 100 × 1.139 × 5 ≈ 569 kW.
        const double sw = 1025.0 * 4.0 / 3600.0;  // kW per (m³/h x K)
        if (v == 0)
            expectNumber(g, flow * sw * x);
        if (v == 1)
            expectNumber(g, t1 + q / (flow * sw));
        if (v == 2)
            expectNumber(g, q / (sw * x));
        if (v == 3) {
            // Form 3 uses fresh-water values (1000 kg/m³, 4.18) for the hot side and subtracts,
            // because that side gives its heat up.
            const double out = t1 - q / (flow * 1000.0 * 4.18 / 3600.0);
            expectNumber(g, out);
            EXPECT_GT(out, 55.0);  // jacket water is not cooled to sea temperature
        }
    };
    table["oplant.alarm_setpoint"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Pressures alarm when they fall, speeds when they rise.
        const double sign = has(g.q.ques, "pressure") ? -1.0 : 1.0;
        // The word "below" or "above" in the stem must agree with the sign chosen from "pressure",
        // so a wording and a sign cannot disagree.
        EXPECT_TRUE(has(g.q.ques, sign < 0 ? "below" : "above")) << g.q.ques;
        const double n = g.p[2], pc = g.p[3], x = g.p[4];
        // Form 0 moves the normal value by pc per cent in the alarm direction: 4 bar with a 25%
        // low alarm gives 3 bar. Form 1 undoes that division, and form 2 gives the deviation as a
        // per cent of n in either direction.
        if (v == 0)
            expectNumber(g, n * (1.0 + sign * pc / 100.0));
        if (v == 1)
            expectNumber(g, n / (1.0 + sign * pc / 100.0));  // p[2] is the set point here
        if (v == 2)
            expectNumber(g, std::fabs(x - n) / n * 100.0);
        if (v == 3)
            expectNumber(g, n * (x - pc) / 100.0);
    };
    table["oplant.transfer_stop"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cap = g.p[1], vol = g.p[2], fill = g.p[3], q = g.p[4], start = g.p[5];
        const double rho = g.p[6], x = g.p[7];
        // room is the volume still allowed below the filling limit of fill per cent of capacity.
        // Every form depends on it being positive.
        const double room = fill / 100.0 * cap - vol;
        EXPECT_GT(room, 0.0);
        // start is minutes after midnight: 50 m³ of room at 100 m³/h adds 30 minutes, so 1400
        // becomes 1430.
        if (v == 0)
            expectClock(g, start + room / q * 60.0);
        if (v == 1)
            expectNumber(g, room / x);
        if (v == 2) {
            expectNumber(g, (vol + q * x) / cap * 100.0);
            EXPECT_LE(firstNumber(g.q.a), fill) << "past the filling limit: " << g.q.ques;
        }
        if (v == 3)
            expectDuration(g, x / rho / q * 60.0);
    };
    table["oplant.lub_oil"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double feed = g.p[1], pw = g.p[2], rho = g.p[3];
        // Form 0 scales feed by power and 24 hours, divides by 1000, and converts to volume
        // through rho. Form 1 solves the same relation for the feed rate, taking the daily volume
        // from p[4].
        if (v == 0)
            expectNumber(g, feed * pw * 24.0 / 1000.0 / rho);
        if (v == 1)
            expectNumber(g, g.p[4] * rho * 1000.0 / (pw * 24.0));
        if (v == 2)
            expectNumber(g, g.p[5] * 1000.0 / g.p[4]);
        if (v == 3)
            expectNumber(g, g.p[4] * g.p[5] / g.p[6]);  // m² x mm = litres
    };
    table["oplant.air_start"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // a and b are the two receiver pressures of the forms. Form 1 floors the number of starts
        // after adding a small epsilon, so an exact multiple such as 30 / 2.5 gives 12 and not 11
        // through rounding. Form 4 works back from the 12 starts named in the stem.
        const double a = g.p[1], b = g.p[2];
        if (v == 0)
            expectNumber(g, (a - b) / g.p[3]);
        if (v == 1) {
            EXPECT_GE(a, b);
            expectNumber(g, std::floor((a - b) / g.p[6] + 1e-9));
        }
        if (v == 2)
            expectNumber(g, g.p[4] * g.p[6]);
        if (v == 3)
            expectNumber(g, g.p[4] * (b - a) / g.p[5] * 60.0);
        if (v == 4) {
            EXPECT_TRUE(has(g.q.ques, "12 consecutive starts"));
            expectNumber(g, 12.0 * g.p[6] / (a - b));
        }
    };
    // ---- main and auxiliary machinery
    table["oplant.indicated_power"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // area and len describe the indicator diagram: mean effective pressure is area / (len ×
        // scale), which is form 0 and the input to form 2.
        const double area = g.p[2], len = g.p[3], scale = g.p[4], pm = g.p[5], n = g.p[6];
        const double cyl = g.p[7], bp = g.p[8];
        const bool two = has(g.q.ques, "two-stroke");
        // The bar pressure times 1e5 gives Pa, which is multiplied by the piston area kPiT/4·d²
        // and the stroke, then by working cycles per second, and divided by 1000 for kW. A
        // two-stroke engine fires every revolution (n/60) and a four-stroke every other revolution
        // (n/120).
        auto ip = [&](double p) {
            const double d = numberAfter(g.q.ques, "bore of ") / 1000.0;
            const double s = numberAfter(g.q.ques, "stroke of ") / 1000.0;
            // Bore and stroke come from the stem in mm and are converted to m. For example, a 0.6
            // m stroke at 500 rpm gives a piston speed of 2 × 0.6 × 500 / 60 = 10 m/s, inside the
            // accepted 6–11 band.
            const double piston = 2.0 * s * n / 60.0;  // mean piston speed, m/s
            EXPECT_GT(piston, 6.0) << g.q.ques;
            EXPECT_LT(piston, 11.0) << g.q.ques;
            return p * 1e5 * kPiT / 4.0 * d * d * s * n / (two ? 60.0 : 120.0) / 1000.0;
        };
        if (v == 0)
            expectNumber(g, area / (len * scale));
        if (v == 1)
            expectNumber(g, ip(pm));
        if (v == 2)
            expectNumber(g, ip(area / (len * scale)) * cyl);
        if (v == 3) {
            // The ratio is mechanical efficiency as a per cent, and it must lie between 80 and 97.
            expectNumber(g, bp / area * 100.0);  // p[2] holds the indicated power here
            EXPECT_GT(firstNumber(g.q.a), 80.0);
            EXPECT_LT(firstNumber(g.q.a), 97.0);
        }
    };
    table["oplant.compression_ratio"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double vs = g.p[1], vc = g.p[2], cr = g.p[3], bore = g.p[4], stroke = g.p[5];
        // Compression ratio is (swept + clearance) / clearance: 10 L swept with 0.7 L of clearance
        // gives about 15.3.
        const double swept = kPiT / 4.0 * bore * bore * stroke / 1e6;  // litres from mm
        if (v == 0)
            expectNumber(g, (vs + vc) / vc);
        if (v == 1)
            expectNumber(g, vs / (cr - 1.0));
        if (v == 2)
            expectNumber(g, (swept + vc) / vc);
        if (v == 3) {
            // Form 3 enlarges the clearance by a cylinder of the bore's diameter and height p[6]
            // mm before taking the ratio.
            const double vc2 = vc + kPiT / 4.0 * bore * bore * g.p[6] / 1e6;
            expectNumber(g, (swept + vc2) / vc2);
        }
        // Form 1 is skipped because its answer is a clearance volume, not a ratio.
        if (v != 1) {
            EXPECT_GT(firstNumber(g.q.a), 9.0);  // diesel compression ratios
            EXPECT_LT(firstNumber(g.q.a), 18.0);
        }
    };
    table["oplant.firing_interval"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cyl = g.p[1], rpm = g.p[3];
        const bool two = g.p[2] == 1.0;
        EXPECT_TRUE(has(g.q.ques, two ? "two-stroke" : "four-stroke")) << g.q.ques;
        // The firing interval is one cycle (360° or 720°) shared among the cylinders. Form 3 turns
        // degrees into milliseconds: 120° at 600 rpm is one third of 0.1 s, about 33.3 ms.
        const double angle = (two ? 360.0 : 720.0) / cyl;
        if (v <= 1)
            expectNumber(g, angle);
        if (v == 2)
            expectNumber(g, cyl);
        if (v == 3)
            expectNumber(g, angle / 360.0 * 60.0 / rpm * 1000.0);
        if (v == 4)
            expectNumber(g, two ? cyl * rpm : cyl * rpm / 2.0);
    };
    table["oplant.valve_timing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double a = g.p[1], b = g.p[2];
        // Forms 0 and 1 add both timing angles to 180°, and forms 2 and 5 use their sum alone.
        // Form 3 converts that sum to milliseconds at p[3] rpm, as firing_interval does.
        if (v == 0 || v == 1)
            expectNumber(g, 180.0 + a + b);
        if (v == 2 || v == 5)
            expectNumber(g, a + b);
        if (v == 3)
            expectNumber(g, (a + b) / 360.0 * 60.0 / g.p[3] * 1000.0);
        if (v == 4)
            expectNumber(g, 2.0 * a);
    };
    table["oplant.fwg_output"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Form 0 scales the change in tank contents over p[3] hours up to 24 hours. Forms 1 and 3
        // convert between a daily amount and a rate per second through 86400 s and the factor
        // 1000.
        if (v == 0)
            expectNumber(g, (g.p[2] - g.p[1]) / g.p[3] * 24.0);
        if (v == 1)
            expectNumber(g, g.p[1] * 1000.0 / 86400.0 * g.p[4]);
        if (v == 2) {
            EXPECT_GT(g.p[3], g.p[4]);  // the tanks must be gaining
            expectNumber(g, (g.p[1] - g.p[2]) / (g.p[3] - g.p[4]));
        }
        if (v == 3)
            expectNumber(g, g.p[1] / g.p[4] * 86400.0 / 1000.0);
        if (v != 2) {
            // The band is checked on the daily figure: the drawn p[1] in form 1, and the answer in
            // forms 0 and 3.
            const double t = v == 1 ? g.p[1] : v == 3 ? firstNumber(g.q.a) : firstNumber(g.q.a);
            EXPECT_GT(t, 5.0);  // fresh water generators make tens of tonnes a day
            EXPECT_LT(t, 60.0);
        }
    };
    // ---- pumping
    table["oplant.pump_head"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Densities are read from the stem's "kg/m³" figures rather than from p. Form 2 compares
        // two different liquids, so it needs exactly two.
        const auto rho = numbersBefore(g.q.ques, " kg/m³");
        ASSERT_GE(rho.size(), 1u) << g.q.ques;
        const double ps = g.p[2], pd = g.p[3], h = g.p[4];
        // Head is Δp × 1e5 / (ρg): a 4 bar rise in 1025 kg/m³ water gives 400000 / 10055 ≈ 39.8 m.
        if (v == 0)
            expectNumber(g, (pd - ps) * 1e5 / (rho[0] * kGrav));
        if (v == 1)
            expectNumber(g, rho[0] * kGrav * h / 1e5);
        if (v == 2) {
            ASSERT_EQ(rho.size(), 2u);
            EXPECT_NE(rho[0], rho[1]);
            // At equal pressure, head varies inversely with density, so the head in the second
            // liquid is h × rho[0] / rho[1].
            expectNumber(g, h * rho[0] / rho[1]);
        }
        if (v == 3)
            expectNumber(g, rho[0] * kGrav * h / 1000.0);
    };
    table["oplant.ballast_rate"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double m = g.p[1], n = g.p[2], q = g.p[3], t = g.p[4];
        // Dividing tonnes of seawater by 1.025 gives m³, which is shared by n pumps of q m³/h
        // each. Form 2 is the mass still left after t hours, which must be positive.
        if (v == 0)
            expectDuration(g, m / 1.025 / (n * q) * 60.0);
        if (v == 1)
            expectNumber(g, m / 1.025 / t);
        if (v == 2) {
            expectNumber(g, m - n * q * t * 1.025);
            EXPECT_GT(firstNumber(g.q.a), 0.0);
        }
    };
    table["oplant.bilge_ingress"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double a = g.p[1], b = g.p[2], c = g.p[3];
        if (v == 0)
            expectNumber(g, a * b / 1000.0 / (c / 60.0));
        if (v == 1) {
            EXPECT_GT(b, c);  // the pump outruns the leak
            expectDuration(g, a / (b - c) * 60.0);
        }
        if (v == 2)
            expectNumber(g, 25.0 + 1.68 * std::sqrt(a * (b + c)));
        if (v == 3)
            expectNumber(g, 2.0 * kPiT / 4.0 * std::pow(a / 1000.0, 2) * 3600.0);
    };
    table["oplant.pipe_velocity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double q = g.p[1], d = g.p[2] / 1000.0, u = g.p[3];
        if (v == 0) {
            // Flow in m³/h is divided by 3600 and by the bore area. For example, 100 m³/h in a 150
            // mm pipe is 0.0278 / 0.01767 ≈ 1.57 m/s. Form 1 solves the same relation for the bore
            // in mm.
            expectNumber(g, q / 3600.0 / (kPiT / 4.0 * d * d));
            EXPECT_LT(firstNumber(g.q.a), 4.0);  // pipeline velocities stay a few m/s
        }
        if (v == 1)
            expectNumber(g, std::sqrt(4.0 * q / 3600.0 / (kPiT * u)) * 1000.0);
        if (v == 2)
            expectNumber(g, u * kPiT / 4.0 * d * d * 3600.0);
    };
    table["oplant.pump_affinity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // r is the ratio of new speed to old speed. Flow goes with r, head with r², and power with
        // r³, so r = 0.8 leaves 0.512 of the power. Form 3 reads the wanted flow from the stem and
        // scales the speed linearly.
        const double r = g.p[2] / g.p[1];
        if (v == 0)
            expectNumber(g, g.p[3] * r);
        if (v == 1)
            expectNumber(g, g.p[4] * r * r);
        if (v == 2)
            expectNumber(g, g.p[5] * r * r * r);
        if (v == 3) {
            const double q2 = numberAfter(g.q.ques, "will it deliver ");
            expectNumber(g, g.p[1] * q2 / g.p[3]);
        }
    };
    table["oplant.ows_throughput"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectDuration(g, g.p[2] / g.p[1] * 60.0);
        if (v == 1)
            expectNumber(g, (g.p[3] - g.p[2]) * g.p[1]);
        if (v == 2) {
            expectNumber(g, (0.9 * g.p[1] - g.p[2]) / g.p[3]);
            EXPECT_GT(firstNumber(g.q.a), 0.0);
        }
    };
    // ---- electrical and control
    table["oplant.gen_droop"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double poles = g.p[1], rpm = g.p[2], fr = g.p[3], droop = g.p[4], fnl = g.p[5];
        // Frequency is pole pairs × revolutions per second: 8 poles at 900 rpm gives 60 Hz. Form 1
        // inverts this to get speed.
        if (v == 0)
            expectNumber(g, poles / 2.0 * rpm / 60.0);
        if (v == 1)
            expectNumber(g, 120.0 * fr / poles);
        // With droop, frequency falls from its no-load value by droop per cent of rated frequency
        // at full load. Form 3 scales that fall by the load per cent in p[6], and form 4 sets
        // no-load at rated plus droop.
        if (v == 2)
            expectNumber(g, fnl - droop / 100.0 * fr);
        if (v == 3)
            expectNumber(g, fnl - droop / 100.0 * fr * g.p[6] / 100.0);
        if (v == 4)
            expectNumber(g, fr * (1.0 + droop / 100.0));
        if (v >= 2) {  // governed frequencies stay within a few per cent of rated
            EXPECT_NEAR(firstNumber(g.q.a), fr, 0.06 * fr) << g.q.ques;
        }
    };
    table["oplant.synchronising"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Slip is the difference between the two frequencies in Hz, so a synchroscope turn takes
        // 1/slip seconds and moves 360 × slip degrees per second.
        const double bus = g.p[1], slip = std::fabs(g.p[2] - g.p[1]);
        if (v == 0)
            expectNumber(g, slip);
        if (v == 1)
            expectNumber(g, 1.0 / slip);
        if (v == 2) {
            EXPECT_TRUE(has(g.q.ques, "FAST"));
            expectNumber(g, bus + 1.0 / g.p[3]);  // FAST: the incoming set is the faster
        }
        if (v == 3)
            expectNumber(g, 360.0 * slip);
    };
    table["oplant.load_sharing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Load is shared in proportion to ratings: sets of 500 and 300 carrying 400 take 250 and
        // 150, both at 50%.
        const double r1 = g.p[1], r2 = g.p[2], load = g.p[3];
        EXPECT_LT(load, r1 + r2);
        if (v == 0)
            expectNumber(g, load * r1 / (r1 + r2));
        if (v == 1)
            expectNumber(g, load / (r1 + r2) * 100.0);
        if (v == 2)
            expectNumber(g, load / r1 * 100.0);
        if (v == 3)
            expectNumber(g, load * r2 / (r1 + r2));
    };
    table["oplant.motor_current"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double out = g.p[1], volts = g.p[2], pf = g.p[3], eff = g.p[4], k = g.p[5];
        // Three-phase full-load current is P / (√3·V·pf·η). For example, 55 kW at 440 V with 0.85
        // and 0.9 gives 55000 / 583 ≈ 94.3 A. Form 1 multiplies it by the starting factor k, and
        // form 2 takes one third of that, as in star-delta starting.
        const double flc = out * 1000.0 / (std::sqrt(3.0) * volts * pf * eff);
        if (v == 0)
            expectNumber(g, flc);
        if (v == 1)
            expectNumber(g, k * flc);
        if (v == 2)
            expectNumber(g, k * flc / 3.0);
        if (v == 3)
            expectNumber(g, out / eff);
    };
    table["oplant.gen_panel"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double volts = g.p[1], amps = g.p[2], kw = g.p[3], pf = g.p[4];
        // Apparent power in kVA is √3·V·I / 1000, and real power cannot exceed it. Power factor is
        // kW over kVA, and reactive power follows from Pythagoras.
        const double s = std::sqrt(3.0) * volts * amps / 1000.0;
        EXPECT_LE(kw, s);
        if (v == 0)
            expectNumber(g, s);
        if (v == 1)
            expectNumber(g, kw / s);
        if (v == 2)
            expectNumber(g, std::sqrt(s * s - kw * kw));
        if (v == 3)
            expectNumber(g, kw * 1000.0 / (std::sqrt(3.0) * volts * pf));
        if (v == 4) {
            // Form 4 gives apparent power as a per cent of the rating in p[5], and it must not
            // pass 100.
            expectNumber(g, s / g.p[5] * 100.0);
            EXPECT_LE(firstNumber(g.q.a), 100.0);
        }
    };
    table["oplant.pid_output"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double pb = g.p[2], err = g.p[3], ti = g.p[4], t = g.p[5];
        if (v == 0 || v == 3) {
            std::size_t end = 0;
            // The two numbers after "measuring range of" are the span limits. The error as a per
            // cent of span, times 100 / PB, is the proportional output: an error of 5 on a span of
            // 0–100 with a PB of 50% gives 10%. Form 3 scales it by t / ti for integral action.
            const std::string from = g.q.ques.substr(g.q.ques.find("measuring range of ") + 19);
            const double lo = firstNumber(from, &end);
            const double hi = firstNumber(from.substr(end));
            const double p = err / (hi - lo) * 100.0 * 100.0 / pb;
            expectNumber(g, v == 0 ? p : p * t / ti);
        }
        if (v == 1)
            expectNumber(g, 100.0 / pb);
        if (v == 2)
            expectNumber(g, 100.0 / numberAfter(g.q.ques, "gain of "));
    };
    table["oplant.sensor_signal"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        std::size_t end = 0;
        // The range is read from the stem after "ranged ". A 4–20 mA signal maps linearly: 12 mA
        // on a 0–10 bar range reads 5 bar. Form 3 is a 0–10 V signal instead.
        const std::string from = g.q.ques.substr(g.q.ques.find("ranged ") + 7);
        const double lo = firstNumber(from, &end);
        const double hi = firstNumber(from.substr(end));
        const double x = g.p[2];
        if (v == 0)
            expectNumber(g, lo + (x - 4.0) / 16.0 * (hi - lo));
        if (v == 1)
            expectNumber(g, 4.0 + (g.p[3] - lo) / (hi - lo) * 16.0);
        if (v == 2)
            expectNumber(g, (x - 4.0) / 16.0 * 100.0);
        if (v == 3)
            expectNumber(g, lo + x / 10.0 * (hi - lo));
    };
    table["oplant.emergency_battery"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double lamps = g.p[1], w = g.p[2], volts = g.p[3], ah = g.p[4], use = g.p[5];
        // Lamp current is total watts over volts. Form 1 gives hours from usable capacity ah ×
        // use, and form 3 floors the number of lamps of p[6] hours that the battery can carry.
        const double i = lamps * w / volts;
        if (v == 0)
            expectNumber(g, i);
        if (v == 1)
            expectNumber(g, ah * use / i);
        if (v == 2) {
            // SOLAS II-1: 36 h for a passenger ship (reg. 42), 18 h for a cargo ship (reg. 43).
            const double hours = has(g.q.ques, "passenger") ? 36.0 : 18.0;
            expectNumber(g, i * hours / use);
        }
        if (v == 3)
            expectNumber(g, std::floor(ah * use * volts / (g.p[6] * w) + 1e-9));
    };
    table["oplant.ups_endurance"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double kwh = g.p[1], load = g.p[2], eff = g.p[3], dod = g.p[4], mins = g.p[5];
        // Usable energy is kWh × depth of discharge × efficiency, divided by load: 20 × 0.8 × 0.9
        // / 6 = 2.4 h, or 144 minutes.
        if (v == 0)
            expectNumber(g, kwh * dod * eff / load * 60.0);
        if (v == 1)
            expectNumber(g, load * mins / 60.0 / (eff * dod));
        if (v == 2)
            expectNumber(g, kwh * dod * eff / (mins / 60.0));
    };
    // ---- English and communication
    table["oplant.spoken_reading"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const int n = int(g.p[1]);
        std::string expected;
        // Form 1 speaks n as tenths, so 45 becomes "four decimal five bar". The assertion keeps n
        // / 10 within the digit table.
        ASSERT_LT(v == 1 ? n / 10 : 0, 10) << g.q.ques;  // a pressure below 10 bar
        if (v == 1)
            expected = std::string(kWords[static_cast<std::size_t>(n / 10)]) + " decimal " +
                       kWords[static_cast<std::size_t>(n % 10)] + " bar";
        else if (v == 3)
            expected = digitsOf(std::to_string(10000 + n).substr(1)) + " UTC";
        else
            expected = digitsOf(std::to_string(n)) + (v == 0   ? " revolutions per minute"
                                                      : v == 2 ? " degrees Celsius"
                                                               : " tonnes");
        EXPECT_EQ(g.q.a, expected) << g.q.ques;
        // No wrong choice is the same figure spoken the same way.
        for (const auto* w : {&g.q.b, &g.q.c, &g.q.d})
            EXPECT_NE(*w, expected);
    };
    table["oplant.manual_units"] = [](const Generated& g) {
        struct F {
            const char* from;
            const char* to;
            double factor;
        };
        // An entry applies only when the stem has the exact phrase " <from>. What is it in <to>,".
        // The tolerance is half a unit in the answer's last shown decimal plus 0.1% of the
        // expected value.
        static const F kFactors[] = {
            {"MPa", "bar", 10.0},         {"kPa", "bar", 0.01},
            {"bar", "MPa", 0.1},          {"psi", "bar", 0.0689476},
            {"metric hp", "kW", 0.73550}, {"kW", "metric hp", 1.0 / 0.73550},
            {"kgf·m", "N·m", 9.80665},    {"litres", "m³", 0.001}};
        const std::string& q = g.q.ques;
        const double x = g.p[1];
        bool found = false;
        for (const auto& f : kFactors) {
            if (has(q, " " + std::string(f.from) + ". What is it in " + f.to + ",")) {
                found = true;
                // Factors as printed in tables differ in the fourth figure: allow for it.
                const double shown = firstNumber(g.q.a);
                EXPECT_NEAR(shown, x * f.factor,
                            0.5 * std::pow(10.0, -decimalsOf(g.q.a)) + 1e-3 * x * f.factor)
                    << q << " -> " << g.q.a;
            }
        }
        EXPECT_TRUE(found) << q;
    };
    table["oplant.abbreviations"] = [](const Generated& g) {
        // The quoted text is the span between the first two double quotes. When p[0] is 0, the
        // answer is the full term whose initials must spell it. Otherwise the quoted term's
        // initials must equal the answer.
        const auto open = g.q.ques.find('"'), close = g.q.ques.find('"', open + 1);
        const std::string quoted = g.q.ques.substr(open + 1, close - open - 1);
        if (g.p[0] == 0) {
            EXPECT_EQ(initials(g.q.a), quoted) << g.q.a;
        } else {
            EXPECT_EQ(initials(quoted), g.q.a) << quoted;
        }
    };
    table["oplant.telegraph_rpm"] = [](const Generated& g) {
        static const std::array<const char*, 4> kNames{"Dead slow", "Slow", "Half", "Full"};
        const int v = int(g.p[0]);
        // Ahead orders are held in p[1..4] and astern orders in p[5..8], from dead slow to full.
        // p[9] and p[10] pick the orders that forms 0 and 3 combine.
        auto ahead = [&](int i) { return g.p[static_cast<std::size_t>(1 + i)]; };
        auto astern = [&](int i) { return g.p[static_cast<std::size_t>(5 + i)]; };
        for (int i = 0; i < 3; ++i) {  // the table rises order by order
            EXPECT_LT(ahead(i), ahead(i + 1));
            EXPECT_LT(astern(i), astern(i + 1));
        }
        if (v == 0)
            expectNumber(g, ahead(int(g.p[10])) - ahead(int(g.p[9])));
        if (v == 1) {
            // Form 1 takes the mean rpm as p[10] / p[11] and names the nearest ahead order.
            // Because the comparison is strict, a tie keeps the slower order.
            const double mean = g.p[10] / g.p[11];
            int best = 0;
            for (int i = 1; i < 4; ++i) {
                if (std::fabs(ahead(i) - mean) < std::fabs(ahead(best) - mean))
                    best = i;
            }
            EXPECT_EQ(g.q.a, std::string(kNames[static_cast<std::size_t>(best)]) + " ahead");
        }
        if (v == 2)
            expectNumber(g, (g.p[9] - ahead(3)) / g.p[10]);
        if (v == 3)
            expectNumber(g, ahead(int(g.p[9])) + astern(int(g.p[10])));
    };
    table["oplant.bell_book"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The times are differenced in minutes and the counter readings in revolutions. Form 2
        // multiplies revolutions by p[5] metres each and divides by 1852 to give nautical miles.
        const double mins = g.p[2] - g.p[1], revs = g.p[4] - g.p[3];
        if (v == 0 || v == 3)
            expectDuration(g, mins);
        if (v == 1)
            expectNumber(g, revs / mins);
        if (v == 2)
            expectNumber(g, revs * g.p[5] / 1852.0);
    };
    table["oplant.alarm_level"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double a = g.p[1];
        // LSA Code 7.2: the alarm 80 dB(A) and 10 above ambient; announcements 75 dB(A) and
        // 20 above the speech interference level.
        if (v == 0)
            expectNumber(g, std::max(80.0, a + 10.0));
        if (v == 1)
            expectNumber(g, std::max(75.0, a + 20.0));
        // Sound levels add as powers: two sources of 80 dB each give 10·log10(2 × 10^8) ≈ 83.0 dB.
        if (v == 2)
            expectNumber(
                g, 10.0 * std::log10(std::pow(10.0, a / 10.0) + std::pow(10.0, g.p[2] / 10.0)));
        if (v == 3) {
            // Form 3 is how far p[3] falls short of the required alarm level, and it must be
            // positive.
            expectNumber(g, std::max(80.0, a + 10.0) - g.p[3]);
            EXPECT_GT(firstNumber(g.q.a), 0.0);
        }
    };
    table["oplant.time_aloud"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // t is minutes after midnight. Form 0 needs both the clock answer and the quoted phrase to
        // give t, and form 1 needs the answer phrase to give it. Form 2 goes back p[2] hours,
        // wrapping past midnight through expectClock.
        const int t = int(g.p[1]);
        if (v == 0) {
            expectClock(g, t);
            const auto open = g.q.ques.find('"'), close = g.q.ques.find('"', open + 1);
            EXPECT_EQ(phraseMinutes(g.q.ques.substr(open + 1, close - open - 1)), t) << g.q.ques;
        }
        if (v == 1) {
            EXPECT_EQ(phraseMinutes(g.q.a), t) << g.q.a;
        }
        if (v == 2)
            expectClock(g, t - g.p[2] * 60.0);
        if (v == 3)
            expectDuration(g, g.p[3] - t);
    };
    table["oplant.limit_phrases"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {
            std::size_t end = 0;
            // The answer carries the lower limit then the upper limit, which are the nominal value
            // minus p[3] and plus p[2]. The tolerance covers rounding to two decimals.
            const double lo = firstNumber(g.q.a, &end);
            const double hi = firstNumber(g.q.a.substr(end));
            EXPECT_NEAR(lo, g.p[1] - g.p[3], 0.005 + 1e-9) << g.q.a;
            EXPECT_NEAR(hi, g.p[1] + g.p[2], 0.005 + 1e-9) << g.q.a;
        }
        if (v == 1)
            expectNumber(g, g.p[1] * (1.0 - g.p[2] / 100.0));
        if (v == 2)
            expectNumber(g, g.p[1] * g.p[2] / 100.0);
    };
    table["oplant.fraction_phrases"] = [](const Generated& g) {
        static const std::vector<std::pair<std::string, double>> kFr = {
            {"one half", 0.5},         {"one third", 1.0 / 3.0}, {"one quarter", 0.25},
            {"two thirds", 2.0 / 3.0}, {"three quarters", 0.75}, {"one fifth", 0.2}};
        const int v = int(g.p[0]);
        const double x = g.p[2];
        if (v == 3) {
            expectNumber(g, x * (1.0 + g.p[3] / 100.0));
            return;
        }
        double f = -1;
        for (const auto& [w, val] : kFr) {
            // A fraction is matched with "to " in form 1 and "by " in forms 0 and 2, followed by a
            // full stop. If none matches, f stays −1 and the assertion stops the check.
            if (has(g.q.ques, (v == 1 ? "to " : "by ") + w + "."))
                f = val;
        }
        ASSERT_GE(f, 0.0) << g.q.ques;
        if (v == 0)
            expectNumber(g, x * (1.0 - f));
        if (v == 1)
            expectNumber(g, x * f);
        if (v == 2)
            expectNumber(g, x * (1.0 + f));
    };
    table["oplant.torque_stages"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double tq = g.p[1];
        if (v == 0) {
            std::size_t end = 0;
            // The two stage percentages follow "stages, to ". The first is used when the stem
            // names the first stage, and otherwise the second.
            const std::string from = g.q.ques.substr(g.q.ques.find("stages, to ") + 11);
            const double first = firstNumber(from, &end);
            const double second = firstNumber(from.substr(end));
            expectNumber(g, tq * (has(g.q.ques, "first stage") ? first : second) / 100.0);
        }
        if (v == 1)
            expectNumber(g, g.p[3] / 360.0 * g.p[4]);
        if (v == 2)
            expectNumber(g, tq * g.p[5] / (g.p[5] + g.p[6]));
    };
    table["oplant.part_number"] = [](const Generated& g) {
        const auto open = g.q.ques.find('"'), close = g.q.ques.find('"', open + 1);
        const std::string label = g.q.ques.substr(open + 1, close - open - 1);
        std::string expected, digits;
        auto flush = [&] {
            if (!digits.empty())
                expected += (expected.empty() ? "" : " ") + digitsOf(digits);
            digits.clear();
        };
        // code walks p from index 1. Each digit must equal the next entry, and each capital letter
        // must equal 100 plus its alphabet index, so "B" is 101.
        std::size_t code = 1;
        for (char c : label) {
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits += c;
                EXPECT_EQ(g.p[code++], c - '0');
                continue;
            }
            // Any non-digit ends the current digit run, so "AB-12.5" is spoken "Alfa Bravo one-two
            // decimal five". Other characters, such as a hyphen, only end the run.
            flush();
            if (std::isupper(static_cast<unsigned char>(c))) {
                expected += (expected.empty() ? "" : " ") +
                            std::string(kNato[static_cast<std::size_t>(c - 'A')]);
                EXPECT_EQ(g.p[code++], 100 + (c - 'A'));
            }
            if (c == '.')
                expected += " decimal";
        }
        flush();
        EXPECT_EQ(g.q.a, expected) << label;
    };
    table["oplant.radio_battery"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cap = g.p[1], tx = g.p[2], rx = g.p[3], sb = g.p[4], ptx = g.p[5];
        const double prx = g.p[6];
        // The mean current weights transmit, receive and standby by their per cent of time. For
        // example, 10% at 20 A, 30% at 5 A and 60% at 1 A give 2 + 1.5 + 0.6 = 4.1 A.
        const double mean = (ptx * tx + prx * rx + (100.0 - ptx - prx) * sb) / 100.0;
        if (v == 0)
            expectNumber(g, mean);
        if (v == 1)
            expectNumber(g, cap / mean);
        if (v == 2)
            expectNumber(g, std::ceil(g.p[7] / (cap / mean) - 1e-9));
    };
    // Every template name above is inserted once, and the map is returned by value.
    return table;
}

}  // namespace velmor::bankgen::checks
