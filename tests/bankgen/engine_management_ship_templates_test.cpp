// Independent checks of the computed templates written for the engine management level, auxiliary
// machinery, safety, stability, pollution prevention, legislation, emergencies and leadership.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

namespace chr = std::chrono;

// Month names indexed from zero, so month number m reads as kMonthNames[m - 1]. The steering check
// also indexes it directly with a zero-based parameter, which must lie in 0..11.
const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Calendar arithmetic from the standard library: a month later keeps the day, or takes the last
// day of a shorter month.
chr::year_month_day plusMonths(chr::year_month_day d, int n) {
    // Adds whole months to the year_month, so the year carries over in either direction. With n =
    // -60, the year moves back five years and the month stays the same.
    const chr::year_month ym = chr::year_month{d.year(), d.month()} + chr::months{n};
    // This is the last valid day of the target month. Computing it first lets the clamp below turn
    // 31 January plus one month into the last day of February rather than an invalid date.
    const chr::day last =
        chr::year_month_day_last{ym.year(), chr::month_day_last{ym.month()}}.day();
    // std::min keeps the original day when it exists in the target month. Only 29, 30 or 31 are
    // ever cut back.
    return {ym.year(), ym.month(), std::min(d.day(), last)};
}
// Formats a date as day, month name and year, with no leading zero on the day. Every date answer
// is compared against this exact spelling.
std::string written(chr::year_month_day d) {
    // Casting the month to unsigned gives 1..12, and the -1 converts it to the zero-based array
    // index.
    return std::to_string(unsigned(d.day())) + " " + kMonthNames[unsigned(d.month()) - 1] + " " +
           std::to_string(int(d.year()));
}
// The generated parameters arrive as doubles. They are truncated to integers here, so they must
// already hold whole calendar values.
chr::year_month_day dateOf(double y, double m, double d) {
    return chr::year{int(y)} / chr::month{unsigned(m)} / chr::day{unsigned(d)};
}

// "2 h 05 min" within half a minute of `hours`.
void expectHoursMinutes(const Generated& g, double hours) {
    // The parsed text is compared against hours × 60. For example, 2.1 h is 126 min, so a text
    // reading anywhere from 125.5 to 126.5 min passes. The extra 1e-9 keeps an exact half-minute
    // from failing on rounding.
    EXPECT_NEAR(hoursMinutesText(g.q.a), hours * 60.0, 0.5 + 1e-9) << g.q.ques << " -> " << g.q.a;
}

// The NOx limit of a Tier at rated speed n, g/kWh (MARPOL Annex VI regulation 13).
double tierLimit(int tier, double n) {
    // Per-tier coefficients, indexed by tier - 1. Each row sets the flat limit below 130 rpm, the
    // factor and exponent of the power law in between, and the flat limit from 2000 rpm up.
    const double a[] = {17.0, 14.4, 3.4}, b[] = {45.0, 44.0, 9.0}, e[] = {-0.2, -0.23, -0.2},
                 c[] = {9.8, 7.7, 2.0};
    // The tier must be 1, 2 or 3, since any other value falls outside the three-element arrays.
    const int i = tier - 1;
    if (n < 130)
        return a[i];
    if (n >= 2000)
        return c[i];
    // Between the two speed bounds the limit falls with speed. For Tier II at 500 rpm it is 44 ×
    // 500^-0.23, about 10.5 g/kWh.
    return b[i] * std::pow(n, e[i]);
}

}  // namespace

CheckMap engineManagementShipChecks() {
    CheckMap m;

    m["meng.steering_solas"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, 65.0 / g.p[1]);  // 35° one side to 30° the other
        if (v == 1)
            expectNumber(g, std::max(g.p[1] / 2.0, 7.0));
        if (v == 2)
            expectNumber(g, 30.0 / g.p[1]);
        if (v == 3) {
            // 12 hours before departure; the answer is read back as a day and a clock time.
            const double dep = g.p[1] * 1440.0 + g.p[2];
            EXPECT_NEAR(dayMinutes(g.q.a), dep - 720.0, 1e-9) << g.q.a;
            // g.p[3] is a zero-based month index, and the answer text must contain that month's
            // name.
            EXPECT_NE(g.q.a.find(kMonthNames[int(g.p[3])]), std::string::npos) << g.q.a;
        }
    };

    m["meng.emergency_generator"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double load = g.p[1], sf = g.p[2], rho = g.p[3], hours = g.p[4], tank = g.p[5],
                     unusable = g.p[6];
        // Load in kW times specific consumption per kWh, divided by 1000, gives kg/h. For example,
        // 100 kW at 220 gives 22 kg/h.
        const double kgPerHour = load * sf / 1000.0;
        if (v == 0) {
            // The 36-hour duration is tied to the passenger-ship wording and any other duration to
            // the cargo-ship wording, so the question and the parameters cannot disagree.
            EXPECT_NE(g.q.ques.find(hours == 36.0 ? "passenger ship" : "cargo ship"),
                      std::string::npos);
            // Mass over the duration is divided by density and scaled by 1000 to give a volume. At
            // 22 kg/h for 18 h and density 850, the result is 396 kg, or about 466.
            expectNumber(g, kgPerHour * hours / rho * 1000.0);
        }
        if (v == 1)
            expectNumber(g, tank / 1000.0 * rho / kgPerHour);
        if (v == 2)
            expectNumber(g, kgPerHour * 18.0 / rho * 1000.0 / (1.0 - unusable / 100.0));
        if (v == 3)
            expectNumber(g, tank / 1000.0 * rho / 18.0 / sf * 1000.0);
    };

    m["meng.bilge_pumping"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // With L = 100 and B + D = 25, the root is 50 and the result is 25 + 84 = 109. Variant 1
        // uses the same form with the g.p[4] length and a factor of 2.16.
        if (v == 0)
            expectNumber(g, 25.0 + 1.68 * std::sqrt(g.p[1] * (g.p[2] + g.p[3])));
        if (v == 1)
            expectNumber(g, 25.0 + 2.16 * std::sqrt(g.p[4] * (g.p[2] + g.p[3])));
        if (v == 2) {
            // g.p[1] is a diameter in cm, divided by 100 to give metres before the circle area is
            // taken.
            const double area = kPiT / 4.0 * std::pow(g.p[1] / 100.0, 2);
            // Orifice flow with a coefficient of 0.6 and velocity sqrt(2 g h), converted from
            // per-second to per-hour. A 10 cm hole under a 4 m head gives about 150.
            expectNumber(g, 0.6 * area * std::sqrt(2.0 * 9.81 * g.p[2]) * 3600.0);
        }
        if (v >= 3) {
            // The water volume is the product of four dimensions.
            const double water = g.p[1] * g.p[2] * g.p[3] * g.p[4];
            // Pump count times rate, minus any inflow in g.p[7]. This rate must stay positive or
            // the compartment would never empty.
            const double net = g.p[5] * g.p[6] - g.p[7];
            EXPECT_GT(net, 0.0);
            if (v == 3) {
                // Variant 3 has no inflow; only the later variants pump against a leak.
                EXPECT_EQ(g.p[7], 0.0);
            }
            // Volume over net rate gives hours, which are checked as hours and minutes.
            expectHoursMinutes(g, water / net);
        }
    };

    m["meng.co2_quantity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The space size in g.p[1] selects which pair of percentages applies, with 2000 as the
        // boundary.
        const bool small = g.p[1] < 2000;
        const double freeGas =
            std::max((small ? 0.35 : 0.40) * g.p[2], (small ? 0.30 : 0.35) * g.p[3]);
        const double kg = freeGas / 0.56;
        if (v == 0) {
            // Whole containers of 45 kg, rounded up. The small epsilon keeps an exact multiple
            // from rounding up one too many. In the example, 2000 / 0.56 = 3571 kg gives 79.4,
            // which becomes 80.
            EXPECT_EQ(firstNumber(g.q.a), std::ceil(kg / 45.0 - 1e-9)) << g.q.ques;
        }
        if (v == 1)
            expectNumber(g, kg);
        if (v == 2)
            expectNumber(g, 0.85 * kg / 120.0);
        if (v == 3)
            expectNumber(g, 0.30 * g.p[4] / 0.56);
    };

    m["meng.sludge_tank"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // A daily mass divided by a density given per m³, scaled by 1000, gives a daily volume.
        const double m3PerDay = g.p[1] / (g.p[2] / 1000.0);
        if (v == 0) {
            const bool purified = g.q.ques.find("purified on board") != std::string::npos;
            // The factor must match the wording: 0.01 when the question says the fuel is purified
            // on board, otherwise 0.005.
            EXPECT_EQ(g.p[3], purified ? 0.01 : 0.005);
            expectNumber(g, g.p[3] * m3PerDay * g.p[4]);
        }
        const double sludge = m3PerDay * g.p[7] / 100.0;
        // The fill left up to 90 % of the tank, divided by the daily sludge volume, gives days.
        if (v == 1)
            expectNumber(g, (0.9 * g.p[5] - g.p[6]) / sludge);
        if (v == 2)
            expectNumber(g, sludge * 1000.0 / g.p[8]);
    };

    m["meng.blend_sulphur"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The mass-weighted mean of two sulphur contents.
        if (v == 0)
            expectNumber(g, (g.p[1] * g.p[2] + g.p[3] * g.p[4]) / (g.p[1] + g.p[3]));
        if (v == 1) {
            // The answer, mixed in, brings the blend to the limit.
            // The answer keeps the blend within the limit; 0.1 t more would not.
            auto blend = [&](double m1) { return (m1 * g.p[2] + g.p[3] * g.p[4]) / (m1 + g.p[3]); };
            const double m1 = firstNumber(g.q.a);
            // For example, with 100 t at 0.05 %, a 0.5 % fuel and a 0.10 limit, m1 = 12.5 gives
            // exactly 0.10. The next value, 12.6, exceeds it.
            EXPECT_LE(blend(m1), g.p[5] + 1e-12) << g.q.ques << " -> " << g.q.a;
            EXPECT_GT(blend(m1 + 0.1), g.p[5]) << g.q.ques << " -> " << g.q.a;
            // The 0.10 limit must go with the "inside" wording and any other limit with "outside".
            EXPECT_NE(g.q.ques.find(g.p[5] == 0.10 ? "inside" : "outside"), std::string::npos);
        }
        if (v == 2) {
            // A clock time in minutes, plus the changeover duration (g.p[1] / g.p[2] hours), minus
            // g.p[3] hours.
            const double start = g.p[4] + g.p[1] / g.p[2] * 60.0 - g.p[3] * 60.0;
            // The double modulo brings negative times into 0..1439. For example, -180 becomes
            // 1260, which is 21:00 on the previous day.
            const int minutes = ((int(std::floor(start + 1e-9)) % 1440) + 1440) % 1440;
            // The answer starts with four digits, hours then minutes, which are compared as
            // minutes past midnight.
            EXPECT_EQ(std::stoi(g.q.a.substr(0, 2)) * 60 + std::stoi(g.q.a.substr(2, 2)), minutes)
                << g.q.ques << " -> " << g.q.a;
        }
    };

    m["meng.nox_tier"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double built = g.p[1], n = g.p[2];
        // g.p[3] selects which of the two years the inside limit starts from.
        const int ecaYear = g.p[3] == 0 ? 2016 : 2021;
        const int outside = built >= 2011 ? 2 : 1;
        // Inside, Tier III applies only from that year onward. For example, a ship built in 2018
        // with the 2021 year stays at Tier II everywhere.
        const int inside = built >= ecaYear ? 3 : outside;
        if (v == 0)
            expectNumber(g, tierLimit(outside, n));
        if (v == 1)
            expectNumber(g, tierLimit(inside, n));
        if (v == 2) {
            const char* names[] = {"Tier I", "Tier II", "Tier III"};
            EXPECT_EQ(g.q.a, names[inside - 1]) << g.q.ques;
        }
    };

    m["meng.survey_dates"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const auto expiry = dateOf(g.p[1], g.p[2], g.p[3]);
        const auto survey = dateOf(g.p[4], g.p[5], g.p[6]);
        // The issue date is five years before expiry, and the question must print it. Clamping
        // means a 29 February expiry maps to 28 February.
        const auto issue = plusMonths(expiry, -60);
        EXPECT_NE(g.q.ques.find(written(issue)), std::string::npos) << g.q.ques;
        std::string expected;
        if (v == 0 || v == 1) {
            // The g.p[7]-th anniversary of the issue date. Variant 0 expects the date three months
            // before it, and variant 1 the date three months after.
            const auto anniversary = plusMonths(issue, 12 * int(g.p[7]));
            expected = written(plusMonths(anniversary, v == 0 ? -3 : 3));
        }
        if (v == 2)
            expected = written(plusMonths(issue, 21));
        if (v == 3 || v == 4) {
            // Within the 3 months before expiry the new term runs from the old expiry date.
            const auto windowOpens = plusMonths(expiry, -3);
            // Comparing as sys_days orders the two dates by day count. The generated variant must
            // agree with the outcome: 3 when inside the window, 4 when outside.
            const bool inWindow = chr::sys_days{survey} >= chr::sys_days{windowOpens};
            EXPECT_EQ(inWindow, v == 3) << g.q.ques;
            // The new five-year term runs from the old expiry when inside the window, otherwise
            // from the survey date.
            expected = written(plusMonths(inWindow ? expiry : survey, 60));
        }
        if (v == 5)
            expected = written(plusMonths(expiry, 3));
        EXPECT_EQ(g.q.a, expected) << g.q.ques;
    };

    m["meng.rest_schedule"] = [](const Generated& g) {
        // The weekly case: 77 minus six days' rest, but never below 10.
        if (g.p[0] == 1) {
            double sum = 0;
            for (int i = 1; i <= 6; ++i)
                sum += g.p[i];
            expectNumber(g, std::max(10.0, 77.0 - sum));
            return;
        }
        // Rest periods of a schedule repeated every day: totals, count, longest period and the
        // longest interval between consecutive periods, taken round the clock.
        std::vector<std::pair<double, double>> rest;
        // Each period is a (start, length) pair from g.p[2..7], and a zero length means the period
        // is absent.
        for (int i = 0; i < 3; ++i) {
            if (g.p[3 + 2 * i] > 0)
                rest.push_back({g.p[2 + 2 * i], g.p[3 + 2 * i]});
        }
        // Sorting by start lets each period be compared only with the one after it.
        std::sort(rest.begin(), rest.end());
        double total = 0, longest = 0, widest = 0;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            total += rest[i].second;
            longest = std::max(longest, rest[i].second);
            const double end = rest[i].first + rest[i].second;
            // The last period wraps to the first start on the next day. For example, a period
            // ending at 23 followed by one starting at 03 has a gap of 27 - 23 = 4 h.
            const double next = rest[(i + 1) % rest.size()].first + (i + 1 == rest.size() ? 24 : 0);
            EXPECT_GE(next - end, 1.0) << g.q.ques;  // periods neither overlap nor touch
            widest = std::max(widest, next - end);
        }
        // Gaps longer than 14 h are rejected as generated data.
        EXPECT_LE(widest, 14.0) << g.q.ques;
        // Four flags: the daily total under 10, the weekly total 7 × total under 77, more than two
        // periods, and no period reaching 6 h.
        const bool ten = total < 10, week = 7 * total<77, count = rest.size()> 2, six = longest < 6;
        // At most one rule may be broken, so the answer names a single reason. The weekly flag is
        // ignored when the daily one is set, because a day under 10 h always makes the week short
        // too.
        EXPECT_LE(int(ten) + int(count) + int(six) + int(week && !ten), 1) << g.q.ques;
        // With periods of 6 h and 5 h, the total is 11 and the week is exactly 77. None of the
        // flags fires, so the answer must say yes.
        std::string key = "Yes: it meets every";
        if (ten)
            key = "less than 10 h";
        else if (count)
            key = "three periods";
        else if (six)
            key = "neither rest period";
        else if (week)
            key = "less than 77 h";
        EXPECT_NE(g.q.a.find(key), std::string::npos) << g.q.ques << " -> " << g.q.a;
    };

    m["meng.load_line"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double s = g.p[1], disp = g.p[2], tpc = g.p[3], rho = g.p[4], now = g.p[5];
        // The allowance in mm is rounded to a whole number, the way it is shown to the candidate.
        // With 20000 t and TPC 25 it is 200 mm.
        const double fwaShown = std::round(disp / (4.0 * tpc));
        // The allowance is scaled by the density shortfall from 1025 over 25 and converted to
        // metres. At density 1010 it adds 200 × 15 / 25 = 120 mm, or 0.120 m.
        const double dockDraught = s + fwaShown * (1025.0 - rho) / 25.0 / 1000.0;
        if (v == 0)
            expectNumber(g, g.p[6] == 0 ? s * 47.0 / 48.0 : s * 49.0 / 48.0);
        if (v == 1)
            expectNumber(g, disp / (4.0 * tpc));
        if (v == 2)
            expectNumber(g, dockDraught);
        if (v == 3)
            expectNumber(g, (dockDraught - now) * 100.0 * tpc * rho / 1025.0);
    };

    m["meng.certificate_validity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const auto issued = dateOf(g.p[1], g.p[2], g.p[3]);
        auto monthYear = [](chr::year_month_day d) {
            return std::string(kMonthNames[unsigned(d.month()) - 1]) + " " +
                   std::to_string(int(d.year()));
        };
        if (v == 0) {
            // Only the month and year are checked here: 12 months ahead when g.p[4] is under 18,
            // otherwise 24.
            EXPECT_EQ(g.q.a, monthYear(plusMonths(issued, g.p[4] < 18 ? 12 : 24))) << g.q.ques;
        }
        if (v == 1) {
            EXPECT_EQ(g.q.a, written(plusMonths(issued, 27))) << g.q.ques;
        }
        if (v == 2) {
            EXPECT_EQ(g.q.a, monthYear(plusMonths(issued, 60))) << g.q.ques;
        }
    };

    m["meng.mlc_work_pay"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] * 2.5);
        if (v == 1)
            expectNumber(g, g.p[3] * g.p[2] * 1.25);
        if (v == 2)
            expectNumber(g, std::min(14.0, 72.0 - g.p[4]));
    };

    m["meng.workload"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double w = g.p[1], port = g.p[2], n = g.p[3], h = g.p[4], watch = g.p[5];
        // Whole persons or days: the smallest count that covers the man-hours.
        auto covering = [&](double perUnit) {
            const double k = firstNumber(g.q.a);
            EXPECT_GE(k * perUnit, w - 1e-9) << g.q.ques << " -> " << g.q.a;
            EXPECT_LT((k - 1) * perUnit, w) << g.q.ques << " -> " << g.q.a;
        };
        if (v == 0)
            covering(168.0 - 77.0);
        if (v == 1)
            covering(std::min(port, 24.0 - 10.0));
        if (v == 2)
            covering(n * h);
        if (v == 3)
            expectNumber(g, n * (168.0 - 77.0 - 7.0 * watch));
    };

    m["meng.drills"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const auto last = dateOf(g.p[1], g.p[2], g.p[3]);
        const chr::sys_days lastDay{last};
        if (v == 0) {
            const std::pair<const char*, int> intervals[] = {
                {"enclosed space", 2}, {"emergency steering", 3}, {"each lifeboat", 3},
                {"free-fall", 6},      {"security", 3},           {"fire drill", 1}};
            int months = 0;
            // Every phrase is searched, and a later match in the array overrides an earlier one.
            for (const auto& [what, n] : intervals) {
                if (g.q.ques.find(what) != std::string::npos)
                    months = n;
            }
            // If the question names no known drill the check stops here, rather than comparing
            // against a zero-month date.
            ASSERT_GT(months, 0) << g.q.ques;
            EXPECT_EQ(g.q.a, written(plusMonths(last, months))) << g.q.ques;
        }
        if (v == 1) {
            EXPECT_EQ(firstNumber(g.q.a), std::floor(g.p[5] / 4.0)) << g.q.ques;
        }
        if (v == 2) {
            // Day arithmetic runs through sys_days, so month and year boundaries are handled by
            // the calendar.
            EXPECT_EQ(g.q.a, written(chr::year_month_day{lastDay + chr::days{14}})) << g.q.ques;
        }
        if (v == 3) {
            EXPECT_EQ(g.q.a, written(chr::year_month_day{lastDay + chr::days{7}})) << g.q.ques;
        }
    };

    m["meng.enclosed_entry"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            // Entry criteria of A.1203(33): 20.9 % oxygen, below 1 % LFL, toxic gases below
            // their OEL (5 ppm H2S, 25 ppm CO as the stem gives them).
            const double o2 = g.p[2], lfl = g.p[3], h2s = g.p[4], co = g.p[5];
            std::vector<std::string> faults;
            // The boundaries are exact: 20.9 % oxygen passes, 1.0 % LFL fails, and 5 ppm H2S or 25
            // ppm CO still pass.
            if (o2 < 20.9 - 1e-9)
                faults.push_back("oxygen");
            if (lfl >= 1.0)
                faults.push_back("flammable");
            if (h2s > 5.0)
                faults.push_back("hydrogen sulphide");
            if (co > 25.0)
                faults.push_back("carbon monoxide");
            // Only one criterion may fail, so the answer can name a single gas.
            ASSERT_LE(faults.size(), 1u) << g.q.ques;
            if (faults.empty()) {
                // rfind with position 0 tests only whether the answer begins with the word.
                EXPECT_EQ(g.q.a.rfind("Yes", 0), 0u) << g.q.ques << " -> " << g.q.a;
            } else {
                EXPECT_EQ(g.q.a.rfind("No", 0), 0u) << g.q.a;
                EXPECT_NE(g.q.a.find(faults[0]), std::string::npos) << g.q.ques << " -> " << g.q.a;
            }
        }
        if (v == 2)
            expectNumber(g, g.p[8] * g.p[6] / g.p[7] * 60.0);
        if (v == 3)
            expectNumber(g, g.p[9] / g.p[10] * 100.0);
    };

    m["meng.breathing_apparatus"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cyl = g.p[1], p = g.p[2], whistle = g.p[3], use = g.p[4], entry = g.p[5];
        // Free air above the whistle pressure divided by consumption. For example, 6 L × (300 -
        // 55) / 40 gives 36.75 min.
        const double toWhistle = cyl * (p - whistle) / use;
        if (v == 0)
            expectNumber(g, cyl * p);
        if (v == 1)
            expectNumber(g, toWhistle);
        if (v == 2) {
            // The entry clock time plus the endurance, wrapped at midnight. For example, 600 +
            // 36.75 floors to 636, which reads as 1036.
            const int at = int(std::floor(entry + toWhistle + 1e-9)) % 1440;
            EXPECT_EQ(std::stoi(g.q.a.substr(0, 2)) * 60 + std::stoi(g.q.a.substr(2, 2)), at)
                << g.q.ques << " -> " << g.q.a;
        }
        if (v == 3)
            expectNumber(g, 1200.0 / cyl);
    };

    m["meng.noise"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double level = g.p[1], hours = g.p[2], other = g.p[3];
        // Exposures add as sound energy, one 8-hour day being the reference.
        auto energy = [](double db) { return std::pow(10.0, db / 10.0); };
        if (v == 0)
            expectNumber(g, 10.0 * std::log10(energy(level) * hours / 8.0));
        if (v == 1)
            expectHoursMinutes(g, 8.0 * energy(85.0) / energy(level));
        if (v == 2)
            expectNumber(g, 10.0 * std::log10(energy(level) + energy(other)));
    };

    m["meng.list_ballast"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], gm = g.p[2], list0 = g.p[3], d = g.p[4], w = g.p[5],
                     pump = g.p[6];
        // Heeling moment of the transfer against the righting moment Δ GM tan θ.
        const double toUpright = disp * gm * std::tan(rad(std::fabs(list0))) / d;
        if (v == 0)
            expectNumber(g, toUpright);
        if (v == 1)
            expectNumber(g, deg(std::atan2(w * d, disp * gm)));
        if (v == 2)
            expectHoursMinutes(g, toUpright / pump);
        if (v == 3) {
            // The righting moment left once the transfer is made. A negative value means the
            // transfer overshoots.
            const double remaining = disp * gm * std::tan(rad(std::fabs(list0))) - w * d;
            const double fin = deg(std::atan(remaining / (disp * gm)));
            const bool sameSide = remaining > 0;
            // A positive list0 means starboard. The final list stays on that side only while the
            // remaining moment keeps its sign, so overshooting flips it to port.
            const bool starboard = (list0 > 0) == sameSide;
            EXPECT_NEAR(firstNumber(g.q.a), std::fabs(fin), 0.05 + 1e-9) << g.q.a;
            EXPECT_NE(g.q.a.find(starboard ? "starboard" : "port"), std::string::npos)
                << g.q.ques << " -> " << g.q.a;
        }
    };

    m["meng.free_surface"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double rho = g.p[1], l = g.p[2], b = g.p[3], disp = g.p[4], gm = g.p[5];
        const double inertia = l * b * b * b / 12.0;  // second moment of the free surface
        // The free-surface correction to GM: density times the second moment, divided by
        // displacement.
        const double fsc = rho * inertia / disp;
        if (v == 0)
            expectNumber(g, fsc);
        if (v == 1)
            expectNumber(g, gm - fsc);
        if (v == 2)
            expectNumber(g, 2.0 * rho * (l * (b / 2) * (b / 2) * (b / 2) / 12.0) / disp);
    };

    m["meng.bunker_condition"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], kg = g.p[2], w = g.p[3], kgb = g.p[4], km = g.p[5], d = g.p[6],
                     tpc = g.p[7], mctc = g.p[8], lever = g.p[9], days = g.p[10], cons = g.p[11];
        if (v == 0)
            expectNumber(g, km - (disp * kg + w * kgb) / (disp + w));
        if (v == 1)
            expectNumber(g, d + w / tpc / 100.0);
        if (v == 2)
            expectNumber(g, d - days * cons / tpc / 100.0);
        if (v == 3) {
            // The trim change in cm from the moment about the centre of flotation. The sign of the
            // lever decides which end goes down, and the explanation text must say so.
            expectNumber(g, w * std::fabs(lever) / mctc);
            EXPECT_NE(g.q.exp.find(lever < 0 ? "by the stern" : "by the head"), std::string::npos);
        }
    };

    m["meng.bilging"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double L = g.p[1], B = g.p[2], d = g.p[3], l = g.p[4], mu = g.p[5], kg = g.p[6];
        // The lost volume μ l B d is made good by the intact waterplane (L - μ l) B.
        const double sink = mu * l * B * d / ((L - mu * l) * B);
        if (v == 0)
            expectNumber(g, d + sink);
        if (v == 1)
            expectNumber(g, sink * 100.0);
        if (v == 2) {
            // The BM uses the intact waterplane's transverse second moment over the original
            // underwater volume.
            const double bm = (L - mu * l) * std::pow(B, 3) / 12.0 / (L * B * d);
            // GM is KB (half the new draught) plus BM minus KG.
            expectNumber(g, (d + sink) / 2.0 + bm - kg);
        }
    };

    m["meng.pump_affinity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double n1 = g.p[1], n2 = g.p[2], q1 = g.p[3], h1 = g.p[4], p1 = g.p[5], q2 = g.p[6];
        const double k = n2 / n1;
        // Flow scales with speed, head with speed squared, and power with speed cubed.
        if (v == 0)
            expectNumber(g, q1 * k);
        if (v == 1)
            expectNumber(g, h1 * k * k);
        if (v == 2)
            expectNumber(g, p1 * std::pow(k, 3));
        if (v == 3)
            expectNumber(g, n1 * q2 / q1);
        if (v == 4)
            expectNumber(g, p1 - p1 * std::pow(q2 / q1, 3));
    };

    m["meng.pump_test"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double q = g.p[1], ps = g.p[2], pd = g.p[3], rho = g.p[4], pin = g.p[5], eta = g.p[6];
        // The pressure rise from discharge over suction, converted from bar to Pa.
        const double dpPa = (pd - ps) * 1e5;
        // Flow per hour is converted to per second, times the pressure rise, then converted to kW.
        // For example, 360 at 3 bar gives 30 kW.
        const double hydKw = q / 3600.0 * dpPa / 1000.0;
        if (v == 0)
            expectNumber(g, dpPa / (rho * 9.81));
        if (v == 1)
            expectNumber(g, hydKw);
        if (v == 2)
            expectNumber(g, 100.0 * hydKw / pin);
        if (v == 3)
            expectNumber(g, hydKw / eta);
    };

    m["meng.ut_thickness"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double t0 = g.p[1], echo = g.p[2], meas = g.p[3], allow = g.p[4], rate = g.p[5];
        // The minimum thickness once the allowed percentage is lost. 12 mm with 20 % allowed gives
        // 9.6 mm.
        const double limit = t0 - t0 * allow / 100.0;
        if (v == 0)
            expectNumber(g, 5.92 * echo / 2.0);  // 5920 m/s = 5.92 mm/µs, there and back
        if (v == 1)
            expectNumber(g, 100.0 * (t0 - meas) / t0);
        if (v == 2)
            expectNumber(g, limit);
        if (v == 3) {
            EXPECT_GT(meas, limit) << g.q.ques;
            // The years left at the given rate. 10.4 mm against 9.6 mm at 0.1 per year gives 8.
            expectNumber(g, (meas - limit) / rate);
        }
    };

    m["meng.ut_weld"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double t = g.p[1], a = rad(g.p[2]), s = g.p[3];
        if (v == 0)
            expectNumber(g, 2.0 * t * std::tan(a));
        if (v == 1) {
            // The variants are told apart by depth along the beam path. For example, with t = 20
            // and a 60° angle, a 30 mm path reaches a depth of 15, which is on the first leg.
            EXPECT_LT(s * std::cos(a), t) << g.q.ques;  // still on the first leg
            expectNumber(g, s * std::cos(a));
        }
        if (v == 2)
            expectNumber(g, s * std::sin(a));
        if (v == 3) {
            EXPECT_GT(s * std::cos(a), t) << g.q.ques;  // reflected from the back wall
            EXPECT_LT(s * std::cos(a), 2.0 * t) << g.q.ques;
            // On the second leg the depth is measured back up from the bottom. A 50 mm path gives
            // 25, so the depth is 40 - 25 = 15.
            expectNumber(g, 2.0 * t - s * std::cos(a));
        }
    };

    m["meng.vibration"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The shaft speed in g.p[1] per minute is converted to Hz.
        const double hz = g.p[1] / 60.0, z = g.p[2];
        if (v == 0 || v == 1)
            expectNumber(g, z * hz);
        if (v == 2) {
            const double omega = 2.0 * kPiT * hz;
            // The peak amplitude in g.p[3] times ω, scaled down by 1000 and divided by √2.
            expectNumber(g, omega * g.p[3] / 1000.0 / std::sqrt(2.0));
        }
        if (v == 3) {
            // The order is the measured frequency as a multiple of running speed, matched within
            // 0.01.
            const double order = g.p[4] / hz;
            std::string expected;
            if (std::fabs(order - 1.0) < 0.01)
                expected = "Unbalance";
            else if (std::fabs(order - 2.0) < 0.01)
                expected = "Misalignment";
            else if (std::fabs(order - z) < 0.01)
                expected = "Vane-pass";
            else if (order < 0.5)
                expected = "Oil whirl";
            EXPECT_EQ(g.q.a.rfind(expected, 0), 0u) << g.q.ques << " -> " << g.q.a;
        }
    };

    m["meng.purifier"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The density is brought back to 15 °C with the coefficient in g.p[6]. It must equal the
        // value in g.p[2], which the throughput formula divides by.
        const double rho15 = g.p[4] + g.p[6] * (g.p[5] - 15.0);
        EXPECT_NEAR(rho15, g.p[2], 1e-9);
        if (v == 0)
            expectNumber(g, g.p[1] * 1000.0 / g.p[2] * 1000.0 / 24.0 * (1.0 + g.p[3] / 100.0));
        if (v == 1)
            expectNumber(g, rho15);
        if (v == 2) {
            // The chart the stem gives: the first density limit not below the oil's.
            const std::pair<double, const char*> chart[] = {
                {920, "64"}, {940, "60"}, {960, "56"}, {980, "52"}, {991, "48"}};
            std::string disc;
            for (const auto& [limit, bore] : chart) {
                // The chart is ordered by rising limit, and the first entry not below the oil's
                // density is taken. For example, 950 selects "56".
                if (disc.empty() && rho15 <= limit)
                    disc = bore;
            }
            EXPECT_EQ(g.q.a, "The " + disc + " mm disc") << g.q.ques;
        }
        if (v == 3)
            expectNumber(g, g.p[7] / (g.p[9] / g.p[8]));
    };

    m["meng.cooler"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double qfw = g.p[1], fin = g.p[2], fout = g.p[3], swin = g.p[4], swout = g.p[5],
                     area = g.p[6], uClean = g.p[7];
        // Flow per hour divided by 3.6 gives kg/s for water, which is multiplied by 4.19 kJ/kg K
        // and the temperature drop to get kW.
        const double duty = qfw / 3.6 * 4.19 * (fin - fout);  // kg/s x kJ/kg K x K
        const double hot = fin - swout, cold = fout - swin;
        // The hot-end and cold-end differences of a counterflow cooler. When they are equal, the
        // log form is 0/0, and its limit is that common difference.
        const double lmtd =
            std::fabs(hot - cold) < 1e-9 ? hot : (hot - cold) / std::log(hot / cold);
        if (v == 0)
            expectNumber(g, duty);
        if (v == 1)
            expectNumber(g, std::round(duty) / (3.99 * (swout - swin)) / 1.025 * 3.6);
        if (v == 2)
            expectNumber(g, lmtd);
        if (v == 3)
            expectNumber(g, 100.0 * duty * 1000.0 / (area * lmtd) / uClean);
    };

    m["meng.steering_torque"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double bar = g.p[1], dia = g.p[2] / 1000.0, arm = g.p[3], a = rad(g.p[4]),
                     torque = g.p[5];
        const double area = kPiT * dia * dia / 4.0;
        // Pressure times ram area: bar converted to kPa, times m², gives kN.
        const double kn = bar * 100.0 * area;  // 1 bar = 100 kPa
        if (v == 0)
            expectNumber(g, kn);
        if (v == 1)
            expectNumber(g, kn * arm / (std::cos(a) * std::cos(a)));
        if (v == 2)
            expectNumber(g, torque * std::cos(a) * std::cos(a) / arm / area / 100.0);
    };

    m["meng.refrigeration"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double h1 = g.p[1], h2 = g.p[2], h3 = g.p[3], cap = g.p[4];
        // The mass flow is the cooling capacity divided by the refrigerating effect h1 - h3.
        const double flow = cap / (h1 - h3);
        if (v == 0)
            expectNumber(g, flow);
        if (v == 1)
            expectNumber(g, (h1 - h3) / (h2 - h1));
        if (v == 2)
            expectNumber(g, flow * (h2 - h1));
        if (v == 3)
            expectNumber(g, cap + flow * (h2 - h1));
    };

    m["meng.fresh_water_generator"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double kgPerDay = 86400.0;
        if (v == 0)
            expectNumber(g, g.p[1] / 3.6 * 4.19 * g.p[2] / g.p[3] * kgPerDay / 1000.0);
        if (v == 1)
            expectNumber(g, g.p[4] * 1000.0 / kgPerDay * g.p[3]);
        if (v == 2)
            expectNumber(g, (g.p[5] - g.p[6]) / (g.p[4] - g.p[7]));
    };

    m["meng.lifting"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double w = g.p[1], half = rad(g.p[2] / 2.0), wll = g.p[3];
        if (v == 0 || v == 2)
            expectNumber(g, w / 2.0 / std::cos(half));
        if (v == 1) {
            // At the answer's angle each leg carries exactly its working load limit.
            const double a = rad(firstNumber(g.q.a) / 2.0);
            // Checked within 1 % of the WLL. For example, with w = 10 and a WLL of 7.07, the angle
            // comes out at 90°.
            EXPECT_NEAR(w / 2.0 / std::cos(a), wll, 0.01 * wll) << g.q.ques << " -> " << g.q.a;
        }
    };

    m["meng.maintenance_plan"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const auto today = dateOf(g.p[1], g.p[2], g.p[3]);
        const double interval = g.p[4], since = g.p[5], perDay = g.p[6];
        const chr::sys_days byHours =
            chr::sys_days{today} + chr::days{int((interval - since) / perDay + 1e-9)};
        if (v == 0) {
            EXPECT_EQ(g.q.a, written(chr::year_month_day{byHours})) << g.q.ques;
        }
        if (v == 1) {
            // g.p[8] for each complete interval that fits into g.p[9].
            EXPECT_EQ(firstNumber(g.q.a), g.p[8] * std::floor(g.p[9] / interval + 1e-9));
        }
        if (v == 2) {
            const auto byCalendar = plusMonths(dateOf(g.p[10], g.p[11], g.p[12]), int(g.p[7]));
            // Whichever limit comes first applies. year_month_day compares chronologically, so
            // std::min gives the earlier date.
            EXPECT_EQ(g.q.a, written(std::min(chr::year_month_day{byHours}, byCalendar)))
                << g.q.ques;
        }
    };

    m["meng.thermal_fit"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double alpha = g.p[1], len = g.p[2], rise = g.p[3], bore = g.p[4], inter = g.p[5],
                     ambient = g.p[6], slide = g.p[7];
        if (v == 0 || v == 2)
            expectNumber(g, alpha * len * 1000.0 * rise);
        if (v == 1)
            expectNumber(g, ambient + (inter + slide) / (alpha * bore));
    };

    m["meng.stored_energy"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double farad = g.p[1] * 1e-6, volts = g.p[2], ohm = g.p[3] * 1000.0, safe = g.p[4],
                     wait = g.p[5];
        if (v == 0)
            expectNumber(g, farad * volts * volts / 2.0);
        if (v == 1)
            expectNumber(g, -ohm * farad * std::log(safe / volts));
        if (v == 2)
            expectNumber(g, volts / std::exp(wait / (ohm * farad)));
    };

    m["meng.fire_pumps"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double L = g.p[1], B = g.p[2], D = g.p[3], gt = g.p[4];
        // The same diameter formula as the bilge check, converted from mm to m.
        const double dm = (25.0 + 1.68 * std::sqrt(L * (B + D))) / 1000.0;
        const double bilgePump = 2.0 * 3600.0 * kPiT * dm * dm / 4.0;  // 2 m/s in the main
        // Four-thirds of the bilge pump rate, capped at 180.
        const double total = std::min(bilgePump * 4.0 / 3.0, 180.0);
        if (v == 0)
            expectNumber(g, bilgePump);
        if (v == 1)
            expectNumber(g, total);
        if (v == 2)
            expectNumber(g, std::max(0.8 * total / 2.0, 25.0));
        if (v == 3) {
            EXPECT_EQ(g.q.a, gt >= 6000 ? "270 kPa" : "250 kPa") << g.q.ques;
        }
    };

    m["meng.lsa_numbers"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The speed rises with the height in g.p[1]: 0.4 plus 0.02 per unit.
        const double h = g.p[1], speed = 0.4 + 0.02 * h;
        if (v == 0)
            expectNumber(g, speed);
        if (v == 1)
            expectNumber(g, h / speed);
        if (v == 2) {
            // The rafts on one side hold everyone; one fewer would not.
            const double rafts = firstNumber(g.q.a);
            EXPECT_GE(rafts * g.p[3], g.p[2]) << g.q.ques;
            EXPECT_LT((rafts - 1) * g.p[3], g.p[2]) << g.q.ques;
        }
    };

    m["meng.risk_matrix"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const int lik = int(g.p[1]), sev = int(g.p[2]), lik2 = int(g.p[3]);
        auto band = [](int s) {
            // The bands are under 5, 5 to 9, 10 to 19, and 20 or more.
            return s < 5 ? "low" : s < 10 ? "medium" : s < 20 ? "high" : "very high";
        };
        if (v == 0) {
            EXPECT_EQ(g.q.a, "Score " + std::to_string(lik * sev) + ", " + band(lik * sev));
        }
        if (v == 1) {
            EXPECT_EQ(g.q.a, "Score " + std::to_string(lik2 * sev) + ", " + band(lik2 * sev));
        }
        if (v == 2) {
            int best = 0;
            // The highest likelihood from 1 to 5 that keeps the score at 9 or less. For severity 4
            // this is 2, since 3 × 4 = 12. If the severity alone exceeds 9, the result stays 0.
            for (int k = 1; k <= 5; ++k) {
                if (k * sev <= 9)
                    best = k;
            }
            EXPECT_EQ(g.q.a, "Likelihood " + std::to_string(best) + " or lower") << g.q.ques;
        }
    };

    m["meng.inclining"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], w = g.p[2], d = g.p[3], pend = g.p[4] * 1000.0, defl = g.p[5],
                     km = g.p[6], gmExpected = g.p[7];
        // Moment of the shifted weight times pendulum length, divided by displacement times
        // deflection. The length is scaled by 1000 to match the deflection units.
        const double gm = w * d * pend / (disp * defl);
        if (v == 0)
            expectNumber(g, gm);
        if (v == 1)
            expectNumber(g, km - gm);
        if (v == 2)
            expectNumber(g, pend * w * d / (disp * gmExpected));
    };

    m["meng.drydock"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], mctc = g.p[2], trim = g.p[3], lcf = g.p[4], km = g.p[5],
                     kg = g.p[6], wanted = g.p[7];
        // The upthrust at the stern from the trim's moment about the centre of flotation.
        const double upthrust = trim * mctc / lcf;
        if (v == 0)
            expectNumber(g, upthrust);
        if (v == 1)
            expectNumber(g, upthrust * km / disp);
        if (v == 2)
            expectNumber(g, km - kg - upthrust * km / disp);
        if (v == 3) {
            // At the answer's trim the GM at the critical instant is the wanted one.
            const double t = firstNumber(g.q.a);
            // Checked within 0.001 of the wanted GM.
            EXPECT_NEAR(km - kg - t * mctc / lcf * km / disp, wanted, 0.001) << g.q.ques;
        }
    };

    m["meng.gz_criteria"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double kg = g.p[1], kn15 = g.p[2], kn30 = g.p[3];
        auto gz = [&](double angle, double k) {
            // Only the angles 15 and 30 are tabulated. GZ = KN - KG sin θ.
            return (angle == 15 ? kn15 : kn30) - k * std::sin(rad(angle));
        };
        if (v == 0)
            expectNumber(g, gz(30, kg));
        if (v == 1) {
            const double step = rad(15.0);  // Simpson's first rule over two intervals
            // GZ at 0° is zero, so the first ordinate drops out of h/3 (y0 + 4 y1 + y2), leaving
            // an area in m·rad.
            expectNumber(g, step / 3.0 * (4.0 * gz(15, kg) + gz(30, kg)));
        }
        if (v == 2) {
            const double k = firstNumber(g.q.a);
            // Since GZ changes by sin 30° per metre of KG, a 0.005 m tolerance on KG becomes
            // 0.0025 on GZ.
            EXPECT_NEAR(gz(30, k), 0.20, 0.005 * std::sin(rad(30.0)) + 1e-9) << g.q.a;
        }
    };

    m["meng.tank_quantity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double l = g.p[1], b = g.p[2], depth = g.p[3], reading = g.p[4], rho15 = g.p[5],
                     temp = g.p[6], k = g.p[7], mass = g.p[8];
        // The density falls as the temperature rises above 15 °C, at k per degree.
        const double rho = rho15 + k * (15.0 - temp);
        if (v == 0)
            expectNumber(g, l * b * reading * rho / 1000.0);
        if (v == 2)
            expectNumber(g, l * b * (depth - reading) * rho / 1000.0);
        if (v == 1)
            expectNumber(g, mass / (rho / 1000.0) / (l * b));
    };

    m["meng.loll"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double gm = g.p[1], bm = g.p[2], seen = rad(g.p[3]);
        // Wall-sided GZ = sin θ (GM + BM tan² θ / 2) vanishes at the angle of loll.
        const double tan2 = -2.0 * gm / bm;
        // With GM = -0.05 and BM = 5, tan² θ = 0.02, giving about 8.1°.
        const double loll = std::atan(std::sqrt(tan2));
        if (v == 0)
            expectNumber(g, deg(loll));
        if (v == 1)
            expectNumber(g, -2.0 * gm * std::sqrt(1.0 + tan2));
        if (v == 2)
            expectNumber(g, -0.5 * bm * std::tan(seen) * std::tan(seen));
    };

    m["meng.gas_freeing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double vol = g.p[1], fan = g.p[2], c0 = g.p[3], target = g.p[4],
                     hours = g.p[5] / 60.0;
        if (v == 0)
            expectNumber(g, 60.0 * vol * std::log(c0 / target) / fan);
        if (v == 1)
            expectNumber(g, c0 / std::exp(fan * hours / vol));
        if (v == 2)
            expectNumber(g, vol * std::log(c0 / target) / hours);
    };

    return m;
}

}  // namespace velmor::bankgen::checks
