// Every computed template's answer (choice A) checked against an independent calculation, written
// here from the textbook formula, over a sample of drawn parameters.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "bankgen.h"
#include "template_checks.h"

namespace velmor::bankgen {
namespace {

// Draws per template in AnswersMatchIndependentCalculation.
constexpr int kSamples = 300;

using namespace checks;

// Checks for the core templates; in each, g.p holds the drawn parameters, with p[0] usually
// selecting the form, and expectNumber compares the answer with the value computed here.
std::map<std::string, Check> checks() {
    std::map<std::string, Check> m;
    // ---- navigation
    m["nav.sdt"] = [](const Generated& g) {
        // p[1] is speed, p[2] time in minutes, p[3] distance; 12 kn for 90 minutes gives 18, and
        // 18 at 12 kn gives 90 minutes.
        const int v = int(g.p[0]);
        const double s = g.p[1], t = g.p[2], d = g.p[3];
        if (v == 0)
            expectNumber(g, s * (t / 60.0));
        if (v == 1)
            expectNumber(g, d / (t / 60.0));
        if (v == 2) {
            // Form 2's answer is read as hours and minutes and may be off by half a minute of
            // rounding.
            EXPECT_NEAR(hoursMinutesText(g.q.a), d * 60.0 / s, 0.5 + 1e-9) << g.q.a;
        }
    };
    m["nav.eta"] = [](const Generated& g) {
        // Minutes counted from day 0: day p[2] at minute p[3]; distance p[0] at speed p[1] adds
        // p[0] / p[1] hours, so day 1 at 600 with 120 at 12 gives 2640.
        const double start = g.p[2] * 1440 + g.p[3];
        EXPECT_NEAR(dayMinutes(g.q.a), start + g.p[0] / g.p[1] * 60.0, 0.5 + 1e-9) << g.q.a;
    };
    m["nav.compass_error"] = [](const Generated& g) {
        // The answer's E/W sign must give the sum of p[0] and p[1] exactly.
        EXPECT_NEAR(signedEW(g.q.a), g.p[0] + g.p[1], 1e-9) << g.q.a;
    };
    m["nav.course_conversion"] = [](const Generated& g) {
        const double err = g.p[2] + g.p[3];
        // Form 0 adds the combined error to p[1], other forms subtract it.
        const double expected = g.p[0] == 0 ? g.p[1] + err : g.p[1] - err;
        expectDirection(g, firstNumber(g.q.a), expected, 0.05 + 1e-9);
    };
    m["nav.transit_error"] = [](const Generated& g) {
        const double trueB = g.p[1], seen = g.p[2], var = g.p[3];
        // The difference is brought into -180 to 180: true 2, seen 358 gives -356, then 4.
        double err = trueB - seen;
        if (err > 180)
            err -= 360;
        if (err < -180)
            err += 360;
        if (g.p[0] == 0) {
            EXPECT_NEAR(signedEW(g.q.a), err, 1e-9) << g.q.a;
        }
        if (g.p[0] == 1) {
            EXPECT_NEAR(firstNumber(g.q.a), std::fabs(err), 1e-9);
            // Form 1 states the size of the error, with "Low" for a positive error and "High"
            // otherwise.
            EXPECT_NE(g.q.a.find(err > 0 ? "Low" : "High"), std::string::npos) << g.q.a;
        }
        if (g.p[0] == 2) {
            // Form 2 removes the variation p[3] from the error.
            EXPECT_NEAR(signedEW(g.q.a), err - var, 1e-9) << g.q.a;
        }
    };
    m["nav.gyro_bearing"] = [](const Generated& g) {
        expectDirection(g, firstNumber(g.q.a), g.p[0] + g.p[1], 0.05 + 1e-9);
    };
    m["nav.variation_update"] = [](const Generated& g) {
        // Total minutes of arc: the magnitude of p[0] plus p[1] times p[2]; the answer is read as
        // degrees and then minutes, skipping the two characters after the degrees figure, and 90
        // minutes must read as 1 and 30.
        const double minutes = std::fabs(g.p[0]) + g.p[1] * g.p[2];
        std::size_t end = 0;
        const double d = firstNumber(g.q.a, &end);
        const double mins = firstNumber(g.q.a.substr(end + 2));
        EXPECT_NEAR(d * 60 + mins, minutes, 1e-9) << g.q.a;
        EXPECT_NE(g.q.a.find(g.p[0] > 0 ? " E" : " W"), std::string::npos);
    };
    m["nav.set_drift"] = [](const Generated& g) {
        const double n = g.p[0], e = g.p[1], h = g.p[2];
        // Set: the direction of the vector from DR to fix; computed via acos of the north part.
        const double dist = std::sqrt(n * n + e * e);
        // acos returns 0 to 180, so a westward e is reflected: n = -1, e = -1 gives 135, then 225.
        double set = deg(std::acos(n / dist));
        if (e < 0)
            set = 360.0 - set;
        std::size_t end = 0;
        const double shownSet = firstNumber(g.q.a, &end);
        expectDirection(g, shownSet, set, 0.5 + 1e-9);
        // The rate is the first number after "rate": the distance over p[2] hours.
        const double rate = firstNumber(g.q.a.substr(g.q.a.find("rate")));
        EXPECT_NEAR(rate, dist / h, 0.05 + 1e-9) << g.q.a;
    };
    m["nav.plane_sailing"] = [](const Generated& g) {
        const double c = g.p[1], d = g.p[2];
        // Form 0 is d times cos(course), form 1 d times sin(course): course 30 and distance 10
        // give 8.66 and 5.0.
        const double x = g.p[0] == 0 ? d * std::sin(rad(90.0 - c)) : d * std::cos(rad(90.0 - c));
        EXPECT_NEAR(firstNumber(g.q.a), std::fabs(x), 0.05 + 1e-9) << g.q.a;
        const char* name = g.p[0] == 0 ? (x >= 0 ? "N" : "S") : (x >= 0 ? "E" : "W");
        // The answer's last character is the sign's letter, N or S for form 0 and E or W
        // otherwise.
        EXPECT_EQ(g.q.a.back(), name[0]) << g.q.a;
    };
    m["nav.parallel_sailing"] = [](const Generated& g) {
        // c is the cosine of p[1]; form 0 multiplies p[2] by it, form 1 divides by it.
        const double c = std::sin(rad(90.0 - g.p[1]));
        expectNumber(g, g.p[0] == 0 ? g.p[2] * c : g.p[2] / c);
    };
    m["nav.horizon"] = [](const Generated& g) {
        const double h = g.p[1], hl = g.p[2];
        // 2.08 times the root of each height; form 1 adds the second height's range, so 16 gives
        // 8.32 for one height.
        expectNumber(g, g.p[0] == 0 ? 2.08 * std::pow(h, 0.5)
                                    : 2.08 * std::pow(h, 0.5) + 2.08 * std::pow(hl, 0.5));
    };
    m["nav.tide_twelfths"] = [](const Generated& g) {
        const int k = int(g.p[3]);
        // Cumulative twelfths after each hour 0 to 5; k = 3 moves half the range.
        const double twelfths[] = {0, 1, 1 + 2, 1 + 2 + 3, 1 + 2 + 3 + 3, 1 + 2 + 3 + 3 + 2};
        const double change = (g.p[2] - g.p[1]) * twelfths[k] / 12.0;
        // Form 0 counts up from p[1], other forms back from p[2].
        expectNumber(g, g.p[0] == 0 ? g.p[1] + change : g.p[2] - change);
    };
    m["nav.ukc"] = [](const Generated& g) {
        expectNumber(g, (g.p[0] + g.p[1]) - (g.p[2] + g.p[3]));
    };
    m["nav.squat"] = [](const Generated& g) {
        // Form 0 divides by 100, others by 50, so p[1] = 0.8 at speed 10 gives 0.8 or 1.6.
        expectNumber(g, g.p[1] * g.p[2] * g.p[2] / (g.p[0] == 0 ? 100.0 : 50.0));
    };
    m["nav.chart_scale"] = [](const Generated& g) {
        // 1 nm = 1852 m = 185200 cm
        expectNumber(g, g.p[0] == 0 ? g.p[2] * g.p[1] / 185200.0 : g.p[2] * 185200.0 / g.p[1]);
    };
    m["nav.zone_time"] = [](const Generated& g) {
        const double lon = g.p[1];
        // Rounds |lon| / 15 to the nearest whole zone, positive for west: -100 gives +7, 7.4 gives
        // 0.
        const int zone = int(std::floor(std::fabs(lon) / 15.0 + 0.5)) * (lon < 0 ? 1 : -1);
        if (g.p[0] == 0) {
            EXPECT_EQ(std::stoi(g.q.a), zone) << g.q.a;
            return;
        }
        const double clock = g.p[3] * 1440 + g.p[2];
        // Form 1 adds the zone in hours, form 2 subtracts it; the clock is minute p[2] of day
        // p[3].
        const double expected = g.p[0] == 1 ? clock + 60.0 * zone : clock - 60.0 * zone;
        EXPECT_NEAR(dayMinutes(g.q.a), expected, 1e-9) << g.q.a;
    };
    m["nav.williamson"] = [](const Generated& g) {
        const double c = g.p[1], side = g.p[2];
        // p[2] is a signed side; form 0 is the reciprocal, form 1 the first turn of 60, form 2 the
        // reciprocal less 20 times the side.
        const double expected = g.p[0] == 0   ? c - 180.0
                                : g.p[0] == 1 ? c + 60.0 * side
                                              : c - 180.0 + 20.0 * side;
        expectDirection(g, firstNumber(g.q.a), expected, 1e-9);
    };
    m["nav.rate_of_turn"] = [](const Generated& g) {
        // ROT (deg/min) = V / R x (180 / pi) / 60
        if (g.p[0] == 0)
            expectNumber(g, g.p[1] / g.p[2] * 180.0 / kPiT / 60.0);
        else
            expectNumber(g, g.p[1] / (g.p[2] * 60.0 * kPiT / 180.0));
    };
    m["nav.closing_range"] = [](const Generated& g) {
        // Closing speed from the range drop over p[3] minutes: 10 to 8 in 12 minutes is 10 kn;
        // form 0 then gives 48 minutes for the remaining 8.
        const double speed = (g.p[1] - g.p[2]) / (g.p[3] / 60.0);
        expectNumber(g, g.p[0] == 0 ? g.p[2] / speed * 60.0 : speed);
    };
    m["nav.true_wind"] = [](const Generated& g) {
        const double vs = g.p[1], beta = g.p[2], va = g.p[3];
        // Law of cosines in the wind triangle.
        const double tspd = std::sqrt(va * va + vs * vs - 2 * va * vs * std::cos(rad(beta)));
        // The speed is the first number after " at ", within half a knot.
        EXPECT_NEAR(firstNumber(g.q.a.substr(g.q.a.find(" at "))), tspd, 0.5 + 1e-9) << g.q.a;
        // Direction: relative true-wind angle from the bow via complex numbers (x ahead, y stbd).
        const double x = va * std::cos(rad(beta)) - vs, y = va * std::sin(rad(beta));
        // Own speed comes off the ahead part, and the angle is added to heading p[0].
        expectDirection(g, firstNumber(g.q.a), g.p[0] + deg(std::atan2(y, x)), 0.5 + 1e-9);
    };
    m["nav.beaufort"] = [](const Generated& g) {
        const int kn = int(g.p[0]);
        // Highest speed of forces 0 to 11; 18 kn first fits 21, so force 5, and above 63 stays 12.
        const int upper[] = {0, 3, 6, 10, 16, 21, 27, 33, 40, 47, 55, 63};
        int force = 12;
        for (int f = 0; f < 12; ++f) {
            if (kn <= upper[f]) {
                force = f;
                break;
            }
        }
        EXPECT_EQ(int(firstNumber(g.q.a)), force) << g.q.ques;
    };
    m["nav.pressure_units"] = [](const Generated& g) {
        // 760 mmHg = 1013.25 hPa; one inch of mercury is 25.4 mm of mercury.
        const double hpaPerMm = 1013.25 / 760.0, hpaPerIn = 25.4 * hpaPerMm;
        // Form 0 divides p[1] by hPa per inch, form 1 by hPa per mm, form 2 multiplies by hPa per
        // inch.
        if (g.p[0] == 0)
            expectNumber(g, g.p[1] / hpaPerIn);
        if (g.p[0] == 1)
            expectNumber(g, g.p[1] / hpaPerMm);
        if (g.p[0] == 2)
            expectNumber(g, g.p[1] * hpaPerIn);
    };
    m["nav.anchor_cable"] = [](const Generated& g) {
        // Form 0 divides p[1] by 27.5, form 1 multiplies by it, form 2 scales p[2] by 27.5 over
        // p[1].
        if (g.p[0] == 0)
            expectNumber(g, g.p[1] / 27.5);
        if (g.p[0] == 1)
            expectNumber(g, g.p[1] * 27.5);
        if (g.p[0] == 2)
            expectNumber(g, g.p[2] * 27.5 / g.p[1]);
    };
    m["nav.expanding_square"] = [](const Generated& g) {
        const double s = g.p[1];
        const int n = int(g.p[2]);
        double total = 0, leg = 0;
        // Leg k is s times ceil(k/2), so legs run 1, 1, 2, 2, 3 times s; five legs of s = 1 total
        // 9 and end with 3.
        for (int k = 1; k <= n; ++k) {
            leg = s * std::ceil(k / 2.0);
            total += leg;
        }
        expectNumber(g, g.p[0] == 0 ? leg : total);
    };
    m["nav.search_time"] = [](const Generated& g) { expectNumber(g, g.p[0] / g.p[1] / g.p[2]); };
    // ---- stability and cargo
    m["stab.gm"] = [](const Generated& g) {
        // +1 adds the weight, -1 removes it; 10000 with KG 8 plus 100 at 12 gives KG 8.0396.
        const double sgn = g.p[0] == 0 ? 1 : -1;
        const double disp = g.p[1], kg = g.p[2], km = g.p[3], w = g.p[4], kgw = g.p[5];
        // Shift of G towards (or away from) the added weight: GG1 = w x (kgw - KG) / new disp.
        const double kgNew = kg + sgn * w * (kgw - kg) / (disp + sgn * w);
        expectNumber(g, km - kgNew);
    };
    m["stab.list"] = [](const Generated& g) {
        // Angle whose tangent is p[0] times p[1] over p[2] times p[3].
        expectNumber(g, deg(std::atan2(g.p[0] * g.p[1], g.p[2] * g.p[3])));
    };
    m["stab.trim"] = [](const Generated& g) {
        // Size from |p[1]|, and the answer must say "stern" for a positive p[1] and "head"
        // otherwise.
        expectNumber(g, g.p[0] * std::fabs(g.p[1]) / g.p[2]);
        EXPECT_NE(g.q.a.find(g.p[1] > 0 ? "stern" : "head"), std::string::npos);
    };
    m["stab.tpc"] = [](const Generated& g) {
        if (g.p[0] == 0)
            expectNumber(g, std::fabs(g.p[1]) / g.p[2]);
        if (g.p[0] == 1)
            expectNumber(g, g.p[3] + g.p[1] / g.p[2] / 100.0);
        if (g.p[0] == 2)
            expectNumber(g, g.p[3] / 100.0 * 1.025);
    };
    m["stab.fwa"] = [](const Generated& g) {
        // p[1] / p[2] / 4: 20000 and 25 give 200; form 1 scales by (1025 - p[3]) / 25, so density
        // 1010 gives 120.
        const double fwaMm = g.p[1] / g.p[2] / 4.0;
        expectNumber(g, g.p[0] == 0 ? fwaMm : fwaMm * (1025.0 - g.p[3]) / 25.0);
    };
    m["stab.fsc"] = [](const Generated& g) {
        expectNumber(g, g.p[0] * std::pow(g.p[1], 3) / 12.0 * g.p[2] / g.p[3]);
    };
    m["stab.stowage"] = [](const Generated& g) {
        if (g.p[0] == 0)
            expectNumber(g, g.p[2] * g.p[1]);
        if (g.p[0] == 1)
            expectNumber(g, g.p[2] / g.p[1]);
        // Form 2 grosses up by p[3] %: 10 % multiplies by 100 / 90.
        if (g.p[0] == 2)
            expectNumber(g, g.p[2] * g.p[1] * 100.0 / (100.0 - g.p[3]));
    };
    m["stab.deadweight"] = [](const Generated& g) {
        expectNumber(g, g.p[0] - (g.p[1] + g.p[2] + g.p[3] + g.p[4] + g.p[5]));
    };
    m["stab.mean_draft"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            expectNumber(g, std::fabs(g.p[2] - g.p[1]));
            EXPECT_NE(g.q.a.find(g.p[2] > g.p[1] ? "stern" : "head"), std::string::npos);
        } else {
            expectNumber(g, 0.5 * g.p[1] + 0.5 * g.p[2]);
        }
    };
    m["stab.loadline_marks"] = [](const Generated& g) {
        // x is one forty-eighth of s and f converts mm to m; forms 0 to 3 are s - x, s + x, s + f
        // and s + x + f.
        const double s = g.p[1], f = g.p[2] / 1000.0, x = s / 48.0;
        const double expected[] = {s - x, s + x, s + f, s + x + f};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["stab.tank_volume"] = [](const Generated& g) {
        expectNumber(g, g.p[0] * g.p[1] * g.p[2] * g.p[4] - g.p[0] * g.p[1] * g.p[3] * g.p[4]);
    };
    // ---- machinery
    m["eng.cube_law"] = [](const Generated& g) {
        // r is new over old speed; form 0 scales p[1] by r cubed, so 40 at 15 to 12 kn gives
        // 20.48.
        const double r = g.p[3] / g.p[2];
        if (g.p[0] == 0)
            expectNumber(g, g.p[1] * r * r * r);
        // voyage: consumption per mile scales with speed squared
        else
            expectNumber(g, g.p[1] / (24.0 * g.p[2]) * r * r * g.p[4]);
    };
    m["eng.endurance"] = [](const Generated& g) {
        // Days from the fuel left after p[3] % is held back; form 1 turns days into distance at
        // p[4].
        const double days = g.p[1] * (100.0 - g.p[3]) / 100.0 / g.p[2];
        expectNumber(g, g.p[0] == 0 ? days : days * 24.0 * g.p[4]);
    };
    m["eng.pump_time"] = [](const Generated& g) {
        // Quantity over total rate, in minutes, within half a minute.
        EXPECT_NEAR(hoursMinutesText(g.q.a), g.p[0] / (g.p[1] * g.p[2]) * 60.0, 0.5 + 1e-9)
            << g.q.a;
    };
    m["eng.slip"] = [](const Generated& g) {
        // Distance per hour in nm from p[0] times revolutions p[1]: 5 and 100 give 16.2, so 14.58
        // gives 10 % slip.
        const double engineMilesPerHour = g.p[0] * g.p[1] * 60.0 / 1852.0;
        expectNumber(g, 100.0 * (1.0 - g.p[2] / engineMilesPerHour));
    };
    // p[0] times 1e6 over 24 hours and power p[1].
    m["eng.sfoc"] = [](const Generated& g) { expectNumber(g, g.p[0] * 1e6 / 24.0 / g.p[1]); };
    m["eng.thermal_efficiency"] = [](const Generated& g) {
        // 3.6e6 J is one kWh: 190 and 42700 give about 44.4 %.
        expectNumber(g, 100.0 * 3.6e6 / (g.p[0] * g.p[1]));
    };
    // Two strokes per revolution over 60 seconds: 2 times p[0] times p[1] over 60.
    m["eng.piston_speed"] = [](const Generated& g) { expectNumber(g, g.p[0] * g.p[1] / 30.0); };
    m["eng.pressure_units"] = [](const Generated& g) {
        const double psiPerBar = 1e5 / 6894.757;
        // Forms 0 to 3 multiply p[1] by 100, multiply by psiPerBar, divide by it, and multiply by
        // 10.
        const double expected[] = {g.p[1] * 100.0, g.p[1] * psiPerBar, g.p[1] / psiPerBar,
                                   g.p[1] * 10.0};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["eng.temperature_units"] = [](const Generated& g) {
        // Celsius to Fahrenheit, Fahrenheit to Celsius, and Celsius to kelvin.
        const double expected[] = {g.p[1] * 1.8 + 32.0, (g.p[1] - 32.0) / 1.8, g.p[1] + 273.15};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["eng.heat"] = [](const Generated& g) {
        expectNumber(g, g.p[0] * g.p[1] * (g.p[3] - g.p[2]) / 1000.0);
    };
    m["eng.maintenance"] = [](const Generated& g) { expectNumber(g, (g.p[0] - g.p[1]) / g.p[2]); };
    m["eng.micrometer"] = [](const Generated& g) {
        // Whole mm, half-mm marks and thimble hundredths: 12, 1 and 37 give 12.87.
        expectNumber(g, g.p[0] + g.p[1] / 2.0 + g.p[2] / 100.0);
    };
    m["eng.vernier"] = [](const Generated& g) { expectNumber(g, g.p[0] + g.p[1] / 50.0); };
    // Revolutions per minute from surface speed p[0] in m/min and diameter p[1] in mm.
    m["eng.lathe"] = [](const Generated& g) { expectNumber(g, g.p[0] * 1000.0 / (kPiT * g.p[1])); };
    m["eng.tap_drill"] = [](const Generated& g) { expectNumber(g, g.p[0] - g.p[1]); };
    m["eng.inch_mm"] = [](const Generated& g) {
        expectNumber(g, g.p[0] == 0 ? g.p[1] * 25.4 : g.p[1] / 25.4);
    };
    m["eng.torque"] = [](const Generated& g) {
        expectNumber(g, g.p[0] == 0 ? g.p[1] * g.p[2] : g.p[1] / g.p[2]);
    };
    m["eng.hydraulic"] = [](const Generated& g) {
        // Radius in metres from a diameter in mm; bar times 1e5 Pa times area, over 1000, is kN.
        const double rM = g.p[1] / 2000.0;
        expectNumber(g, g.p[0] * 1e5 * kPiT * rM * rM / 1000.0);
    };
    m["eng.pump_power"] = [](const Generated& g) {
        // Hydraulic power in kW, then divided by the efficiency p[3] %.
        expectNumber(g, g.p[2] * 9.81 * g.p[1] * g.p[0] / 3600.0 / 1000.0 * 100.0 / g.p[3]);
    };
    m["eng.oil_discharge"] = [](const Generated& g) {
        expectNumber(g, g.p[0] == 0 ? 30.0 * g.p[1] : g.p[1] / 30000.0);
    };
    m["eng.ows_ppm"] = [](const Generated& g) { expectNumber(g, g.p[0] * g.p[1] / 1000.0); };
    m["eng.sulphur"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            expectNumber(g, g.p[1] * g.p[2] / 100.0);
        } else {
            // The limit is 0.10 when p[3] > 0, else 0.50; the 1e-9 margin makes exactly the limit
            // pass.
            const double limit = g.p[3] > 0 ? 0.10 : 0.50;
            EXPECT_EQ(g.q.a.substr(0, 3), g.p[2] <= limit + 1e-9 ? "Yes" : "No:") << g.q.ques;
        }
    };
    m["eng.man_hours"] = [](const Generated& g) { expectNumber(g, g.p[0] / g.p[1] / g.p[2]); };
    // ---- electrical
    m["elec.ohm"] = [](const Generated& g) {
        const double u = g.p[1], i = g.p[2], r = g.p[3];
        const double expected[] = {i * r, u / r, u / i};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["elec.power"] = [](const Generated& g) {
        // Forms 0 and 2 are both the product of p[1] and p[2].
        const double expected[] = {g.p[1] * g.p[2], g.p[1] * g.p[1] * g.p[2], g.p[1] * g.p[2]};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["elec.three_phase"] = [](const Generated& g) {
        const double r3 = std::sqrt(3.0);
        // Form 0 is sqrt(3) times voltage, current and p[3] over 1000; form 1 solves for current.
        if (g.p[0] == 0)
            expectNumber(g, r3 * g.p[1] * g.p[2] * g.p[3] / 1000.0);
        else
            expectNumber(g, g.p[2] * 1000.0 / (r3 * g.p[1] * g.p[3]));
    };
    m["elec.sync_speed"] = [](const Generated& g) {
        // p[1] is the pole count, so 60 Hz and 6 poles give 1200 rpm.
        expectNumber(g, 60.0 * g.p[0] / (g.p[1] / 2.0));
    };
    m["elec.motor_slip"] = [](const Generated& g) {
        const double ns = 60.0 * g.p[0] / (g.p[1] / 2.0);
        // With 1200 synchronous and 1164 measured, slip is 3 %.
        expectNumber(g, 100.0 - 100.0 * g.p[2] / ns);
    };
    m["elec.gen_frequency"] = [](const Generated& g) {
        expectNumber(g, (g.p[0] / 2.0) * g.p[1] / 60.0);
    };
    m["elec.transformer"] = [](const Generated& g) {
        expectNumber(g, g.p[0] == 0 ? g.p[1] / (g.p[2] / g.p[3]) : g.p[4] / (g.p[3] / g.p[2]));
    };
    m["elec.resistors"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            expectNumber(g, g.p[1] + g.p[2] + g.p[3]);
        } else {
            double par = g.p[1] * g.p[2] / (g.p[1] + g.p[2]);
            // The third resistor counts only when p[3] is positive.
            if (g.p[3] > 0)
                par = par * g.p[3] / (par + g.p[3]);
            expectNumber(g, par);
        }
    };
    m["elec.star_delta"] = [](const Generated& g) {
        const double r3 = std::sqrt(3.0);
        const double expected[] = {g.p[1] / r3, g.p[1] * r3, g.p[1] * r3};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["elec.battery"] = [](const Generated& g) {
        expectNumber(g, g.p[0] == 0 ? g.p[1] / g.p[2] : g.p[1] * g.p[2]);
    };
    // ---- radio and radar
    m["radio.wavelength"] = [](const Generated& g) {
        // Form 0 takes MHz, form 1 kHz, both giving metres.
        expectNumber(g, g.p[0] == 0 ? 300.0 / g.p[1] : 300000.0 / g.p[1]);
    };
    m["radio.quarter_wave"] = [](const Generated& g) { expectNumber(g, 75.0 / g.p[0]); };
    m["radio.vhf_channel"] = [](const Generated& g) {
        // Appendix 18: channel 16 is 156.800 MHz; 60-series channels lie 25 kHz below n - 60.
        const int ch = int(g.p[0]);
        // Channel 6 gives 156.300 and channel 72 gives 156.800 - 0.200 + 0.025 = 156.625.
        const double f =
            ch < 60 ? 156.800 + 0.05 * (ch - 16) : 156.800 + 0.05 * (ch - 60 - 16) + 0.025;
        expectNumber(g, f);
    };
    m["radio.mmsi"] = [](const Generated& g) {
        // The nine characters after "MMSI " in the question.
        const std::string id = g.q.ques.substr(g.q.ques.find("MMSI ") + 5, 9);
        std::string expected = "A ship station";
        // Prefixes are tried longest first, so "00" is caught before the single "0".
        if (id.rfind("970", 0) == 0)
            expected = "An AIS-SART";
        else if (id.rfind("972", 0) == 0)
            expected = "A man-overboard device (AIS MOB)";
        else if (id.rfind("974", 0) == 0)
            expected = "An EPIRB with AIS locator";
        else if (id.rfind("111", 0) == 0)
            expected = "A SAR aircraft";
        else if (id.rfind("98", 0) == 0)
            expected = "A craft associated with a parent ship";
        else if (id.rfind("99", 0) == 0)
            expected = "An aid to navigation (AtoN)";
        else if (id.rfind("00", 0) == 0)
            expected = "A coast station";
        else if (id.rfind("0", 0) == 0)
            expected = "A group of ship stations";
        EXPECT_EQ(g.q.a, expected) << id;
    };
    m["radio.decibel"] = [](const Generated& g) {
        if (g.p[0] == 0)
            expectNumber(g, 10.0 * std::log(g.p[2] / g.p[1]) / std::log(10.0));
        else
            expectNumber(g, std::exp(g.p[1] / 10.0 * std::log(10.0)));
    };
    m["radar.echo_range"] = [](const Generated& g) {
        // Echo time in µs times light speed, halved for the round trip, in nm: 12.35 µs gives
        // about 1.0.
        expectNumber(g, 3e8 * g.p[0] * 1e-6 / 2.0 / 1852.0);
    };
    // The greatest range before the next pulse: half the distance light goes between pulses.
    m["radar.prf_range"] = [](const Generated& g) { expectNumber(g, 3e8 / g.p[0] / 2.0 / 1852.0); };
    m["radar.pulse_length"] = [](const Generated& g) {
        expectNumber(g, 3e8 * g.p[0] * 1e-6 / 2.0);
    };
    m["radar.horizon"] = [](const Generated& g) {
        // Same form as nav.horizon but with 2.21 instead of 2.08.
        const double a = 2.21 * std::pow(g.p[1], 0.5);
        expectNumber(g, g.p[0] == 0 ? a : a + 2.21 * std::pow(g.p[2], 0.5));
    };
    // ---- safety and medical
    m["safety.gas_units"] = [](const Generated& g) {
        // Form 0 divides p[1] by 1e4, form 1 multiplies by it, form 2 is p[1] as a percentage of
        // p[2].
        const double expected[] = {g.p[1] / 1e4, g.p[1] * 1e4, 100.0 * g.p[1] / g.p[2]};
        expectNumber(g, expected[int(g.p[0])]);
    };
    m["safety.risk"] = [](const Generated& g) {
        const int r = int(g.p[0] * g.p[1]);
        // 10 and up is high, 5 to 9 medium, lower is low, giving answers such as "12 (high)".
        const std::string band = r >= 10 ? "high" : r >= 5 ? "medium" : "low";
        EXPECT_EQ(g.q.a, std::to_string(r) + " (" + band + ")");
    };
    m["safety.rest_hours"] = [](const Generated& g) {
        bool ok = false;
        // Form 0 needs 10 hours in total with one period of at least 6; form 1 needs 7 times p[1]
        // plus p[2] to reach 77.
        if (g.p[0] == 0)
            ok = g.p[1] + g.p[2] >= 10.0 && (g.p[1] >= 6.0 || g.p[2] >= 6.0);
        else
            ok = 7 * g.p[1] + g.p[2] >= 77.0;
        // Either opening word counts as stating compliance.
        const bool saysOk = g.q.a.rfind("Compliant", 0) == 0 || g.q.a.rfind("Yes", 0) == 0;
        EXPECT_EQ(saysOk, ok) << g.q.ques << " -> " << g.q.a;
    };
    m["med.burns"] = [](const Generated& g) {
        const int mask = int(g.p[0]);
        // Bit i of the mask adds pct[i]: mask 9 sets bits 0 and 3, giving 27.
        const int pct[] = {9, 9, 9, 18, 18, 18, 18, 1};
        int total = 0;
        for (int i = 0; i < 8; ++i)
            total += (mask >> i & 1) ? pct[i] : 0;
        expectNumber(g, total);
    };
    m["med.parkland"] = [](const Generated& g) {
        const double day = 4.0 * g.p[1] * g.p[2];
        expectNumber(g, g.p[0] == 0 ? day : day / 2.0);
    };
    m["med.dose"] = [](const Generated& g) {
        const double mg = g.p[1] * g.p[2];
        expectNumber(g, g.p[0] == 0 ? mg : mg / g.p[3]);
    };
    m["med.drip"] = [](const Generated& g) { expectNumber(g, g.p[0] / (g.p[1] * 60.0) * g.p[2]); };
    // ---- communication
    m["smcp.phonetic"] = [](const Generated& g) {
        // Four letters, each index p[i] from 0 to 25.
        static const char* words[] = {
            "Alfa",   "Bravo",   "Charlie", "Delta",  "Echo",   "Foxtrot", "Golf",
            "Hotel",  "India",   "Juliett", "Kilo",   "Lima",   "Mike",    "November",
            "Oscar",  "Papa",    "Quebec",  "Romeo",  "Sierra", "Tango",   "Uniform",
            "Victor", "Whiskey", "X-ray",   "Yankee", "Zulu"};
        std::string expected;
        for (int i = 0; i < 4; ++i)
            expected += (i ? " " : "") + std::string(words[int(g.p[i])]);
        EXPECT_EQ(g.q.a, expected);
    };
    m["smcp.numbers"] = [](const Generated& g) {
        static const char* digit[] = {"zero", "one", "two",   "three", "four",
                                      "five", "six", "seven", "eight", "nine"};
        // n is ten times the value: with p[1] > 0, 450 reads "zero-four-five degrees"; otherwise
        // 125 reads "one-two decimal five knots".
        const int n = int(g.p[0]);
        std::string expected;
        if (g.p[1] > 0) {
            const int c = n / 10;
            expected = std::string(digit[c / 100]) + "-" + digit[c / 10 % 10] + "-" +
                       digit[c % 10] + " degrees";
        } else {
            const std::string whole = std::to_string(n / 10);
            for (std::size_t i = 0; i < whole.size(); ++i)
                expected += (i ? "-" : "") + std::string(digit[whole[i] - '0']);
            expected += std::string(" decimal ") + digit[n % 10] + " knots";
        }
        EXPECT_EQ(g.q.a, expected);
    };
    return m;
}

// The checks above and those of every group file, in one map; an id checked twice is a fault.
std::map<std::string, Check> allChecks() {
    // Gathers the map above and all the group maps.
    auto m = checks();
    for (auto group :
         {deckManagementNavigationChecks(), deckManagementShipChecks(),
          deckOperationalNavigationChecks(), deckOperationalShipChecks(),
          engineManagementPlantChecks(), engineManagementShipChecks(),
          engineOperationalPlantChecks(), engineOperationalShipChecks(), gmdssChecks()}) {
        for (auto& [id, check] : group)
            EXPECT_TRUE(m.emplace(id, std::move(check)).second) << id << " checked twice";
    }
    return m;
}

// Every computed template must have a check in the combined map.
TEST(ComputedTemplates, EachHasAnIndependentCheck) {
    const auto m = allChecks();
    for (const auto& t : allTemplates()) {
        if (t.isComputed()) {
            EXPECT_TRUE(m.count(std::string(t.id))) << t.id << " has no check";
        }
    }
}

// Templates without a check are skipped here; the test above reports them.
TEST(ComputedTemplates, AnswersMatchIndependentCalculation) {
    const auto m = allChecks();
    for (const auto& t : allTemplates()) {
        if (!t.isComputed())
            continue;
        const auto it = m.find(std::string(t.id));
        if (it == m.end())
            continue;
        SCOPED_TRACE(std::string(t.id));
        // Seeded from the id, so a template's draws repeat from run to run.
        Rng rng(seedFor(t.id));
        for (int i = 0; i < kSamples; ++i)
            it->second(t.computed(rng));
    }
}

TEST(ComputedTemplates, DrawWellFormedQuestionsForManySeeds) {
    for (const auto& t : allTemplates()) {
        if (!t.isComputed())
            continue;
        SCOPED_TRACE(std::string(t.id));
        // A seed other than the answer test's, so other draws are covered.
        Rng rng(seedFor(t.id) ^ 0x5555);
        for (int i = 0; i < 2000; ++i) {
            Generated g;
            ASSERT_NO_THROW(g = t.computed(rng));
            // The set collapses equal choices, so fewer than four means a repeated choice.
            std::set<std::string> choices{g.q.a, g.q.b, g.q.c, g.q.d};
            ASSERT_EQ(choices.size(), 4u) << g.q.ques;
            ASSERT_EQ(g.q.ans, "A");
            ASSERT_TRUE(g.q.points == 1 || g.q.points == 2);
            // Each drawn explanation must contain the "Key words: " marker.
            ASSERT_NE(g.q.exp.find("Key words: "), std::string::npos) << g.q.ques;
            ASSERT_FALSE(g.p.empty());
        }
    }
}

}  // namespace
}  // namespace velmor::bankgen
