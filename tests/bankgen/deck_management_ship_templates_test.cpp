// Independent checks of the computed templates written for the deck management level, propulsion
// plant, cargo, stability, pollution prevention, legislation, safety, damage control and medical
// care.

#include <algorithm>
#include <array>
#include <vector>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

double sinD(double d) {
    return std::sin(rad(d));
}
double tanD(double d) {
    return std::tan(rad(d));
}

// "14 March 2027" from months since year 0 and a day.
std::string dateOf(int months, int day) {
    // The month index is months % 12 and the year is months / 12. For example, months 26 with day
    // 5 picks index 2 ("March") and year 2.
    static constexpr std::array<const char*, 12> kNames{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return std::to_string(day) + " " + kNames[static_cast<std::size_t>(months % 12)] + " " +
           std::to_string(months / 12);
}

// The stem states its rounding: every computed question here names it, or asks for a count, a
// date, a class or a score that needs none.
void expectRoundingNamed(const Generated& g) {
    // q is the question stem. Every check that ends with this call requires the stem to carry
    // either a precision phrase or one of the exact-answer phrases below.
    const std::string& q = g.q.ques;
    const bool named = q.find("decimal place") != std::string::npos ||
                       q.find("to the nearest") != std::string::npos;
    const bool exact =
        q.find("How many") != std::string::npos || q.find("what date") != std::string::npos ||
        q.find("Between which") != std::string::npos ||
        q.find("Within which") != std::string::npos || q.find("When must") != std::string::npos ||
        q.find("what is to be expected") != std::string::npos ||
        q.find("Coma Scale score") != std::string::npos ||
        q.find("How many must") != std::string::npos ||
        q.find("least total liferaft") != std::string::npos;
    // Streaming q prints the offending stem when the expectation fails.
    EXPECT_TRUE(named || exact) << q;
}

}  // namespace

// Each entry maps a template id to a check lambda. In every lambda, p[0] selects the question
// variant and the later p entries hold that variant's inputs. Each if-block tests only its own
// variant.
CheckMap deckManagementShipChecks() {
    CheckMap m;

    // ---- loading to the marks and trim
    m["mship.dock_water_loading"] = [](const Generated& g) {
        // Variants not matched by any block reach only the rounding check.
        const int v = int(g.p[0]);
        const double s = g.p[1], fwa = g.p[2], rho = g.p[3], tpc = g.p[4], d0 = g.p[5];
        // This is the dock water allowance in metres. FWA (mm) is scaled by (1025 - rho) / 25 and
        // then divided by 1000. For example, FWA 200 with rho 1010 gives 200 * 15 / 25 / 1000 =
        // 0.12 m.
        const double dwa = fwa * (1025.0 - rho) / 25.0 / 1000.0;  // m
        if (v == 0)
            expectNumber(g, s + dwa);
        if (v >= 1 && v <= 3) {
            const double mark = v == 3 ? s * 49.0 / 48.0 : s;
            // The cargo to load is the sinkage in cm times TPC. The sinkage is the allowed draught
            // (mark plus DWA) less the present draught d0. p[6] is then added.
            expectNumber(g, (mark + dwa - d0) * 100.0 * tpc + g.p[6]);
        }
        // Variant 4 is the overload past the dock-water draught, converted to tonnes.
        if (v == 4)
            expectNumber(g, (d0 - s - dwa) * 100.0 * tpc);
        if (v == 5) {
            const double winter = s * 47.0 / 48.0;
            // The lesser quantity governs. One limit is the summer mark reached now. The other is
            // the winter mark plus the product p[6] * p[7].
            expectNumber(
                g, std::min((s - d0) * 100.0 * tpc, (winter - d0) * 100.0 * tpc + g.p[6] * g.p[7]));
        }
        expectRoundingNamed(g);
    };
    m["mship.final_draughts"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double L = g.p[1], lcf = g.p[2], tpc = g.p[3], mctc = g.p[4], f = g.p[5], a = g.p[6];
        if (v <= 1) {
            const double w = g.p[7], x = g.p[8];
            // Trim by the stern positive when the weight lies abaft the LCF.
            const double trim = w * (lcf - x) / mctc;
            // Each draught changes by the parallel sinkage w / TPC plus its share of the trim,
            // worked in cm and then divided by 100. The aft draught takes lcf / L of the trim and
            // the forward draught takes (L - lcf) / L with the opposite sign, so the two shares
            // add up to the whole trim.
            const double aft = a + (w / tpc + trim * lcf / L) / 100.0;
            const double fwd = f + (w / tpc - trim * (L - lcf) / L) / 100.0;
            expectNumber(g, v == 0 ? aft : fwd);
        }
        if (v == 2)
            expectNumber(g, lcf + mctc * L / (tpc * lcf));
        if (v == 3)
            expectNumber(g, lcf - mctc * L / (tpc * (L - lcf)));
        if (v == 4)
            expectNumber(g, (a - f) * 100.0 * mctc / (g.p[8] - lcf));
        if (v == 5) {
            const double total = g.p[7], xf = g.p[8], xa = g.p[9], t1 = g.p[10];
            // Solve the two moment and mass equations for the forward hold's share.
            const double fwd = ((a - f) * 100.0 - t1) * mctc + total * (lcf - xa);
            const double shown = firstNumber(g.q.a);
            // A tolerance of half a unit accepts an answer rounded to whole tonnes.
            EXPECT_NEAR(shown, fwd / (xf - xa), 0.5 + 1e-9) << g.q.ques;
            // The result must be a real split of the cargo.
            EXPECT_GT(shown, 0.0);
            EXPECT_LT(shown, total);
        }
        expectRoundingNamed(g);
    };
    m["mship.gm_plan"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // a reads the same slot as w1. Variant 0 uses it as a loaded weight, while variants 1 to 3
        // use it as a height or a mass.
        const double disp = g.p[1], kg = g.p[2], km = g.p[3], a = g.p[4], fsm = g.p[8];
        const double gmin = g.p[9];
        if (v == 0) {
            const double w1 = g.p[4], k1 = g.p[5], w2 = g.p[6], k2 = g.p[7];
            const double d1 = disp + w1 - w2;
            // The new KG comes from the moments of loading w1 at k1 and discharging w2 at k2. FSM
            // / d1 is then subtracted as the free surface correction.
            expectNumber(g, km - (disp * kg + w1 * k1 - w2 * k2) / d1 - fsm / d1);
        }
        if (v == 4) {
            const double n = g.p[7];
            // The free surface correction is l * b³ / 12 times the liquid density, divided by the
            // displacement. Splitting the tank into n equal parts divides it by n².
            const double fsc = g.p[4] * std::pow(g.p[5], 3) / 12.0 * g.p[6] / disp / (n * n);
            expectNumber(g, km - kg - fsc);
        }
        if (v >= 1 && v <= 3) {
            // Solve by bisection: the unknown that brings the fluid GM to the minimum exactly.
            auto fluidGm = [&](double x) {
                // Variants 1 and 3 load an unknown mass x at height a. Variant 2 loads the fixed
                // mass a at an unknown height x.
                if (v == 1)
                    return km - (disp * kg + fsm + x * a) / (disp + x);
                if (v == 2)
                    return km - (disp * kg + fsm + a * x) / (disp + a);
                return km - (disp * kg + fsm + x * a) / (disp + x);
            };
            // The upper bound is 60 (m) when the unknown is a height and 200000 (t) when it is a
            // mass.
            double lo = 0.0, hi = v == 2 ? 60.0 : 200000.0;
            const bool loAbove = fluidGm(lo) > gmin;
            // Bisection needs a sign change across [lo, hi]. Without one, ASSERT_NE fails and
            // returns from the lambda before the loop runs.
            ASSERT_NE(loAbove, fluidGm(hi) > gmin) << g.q.ques;
            // 200 halvings shrink the bracket below double precision for either bound.
            for (int i = 0; i < 200; ++i) {
                const double mid = (lo + hi) / 2.0;
                ((fluidGm(mid) > gmin) == loAbove ? lo : hi) = mid;
            }
            expectNumber(g, (lo + hi) / 2.0);
        }
        expectRoundingNamed(g);
    };
    m["mship.gz_kn"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double th = g.p[1];
        if (v == 0)
            expectNumber(g, g.p[2] - g.p[3] * sinD(th));
        if (v == 1)
            expectNumber(g, g.p[2] - (g.p[3] + g.p[4] / g.p[5]) * sinD(th));
        if (v == 2)
            expectNumber(g, (g.p[2] - 0.20) / sinD(30.0));
        if (v == 3)
            expectNumber(g, sinD(th) * (g.p[2] + 0.5 * g.p[3] * tanD(th) * tanD(th)));
        if (v == 4)
            expectNumber(g, g.p[2] - g.p[3] * sinD(th) - g.p[6] * std::cos(rad(th)));
        expectRoundingNamed(g);
    };
    m["mship.is_areas"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double y1 = g.p[2], y2 = g.p[3], y3 = g.p[4], y4 = g.p[5];
        // h is the 10° ordinate spacing in radians. The ordinate at 0° is zero, and y1 to y4 stand
        // at 10° to 40°.
        const double h = 10.0 * kPiT / 180.0;
        // Simpson's 3/8 rule over the four ordinates from 0° to 30°.
        const double a30 = 3.0 * h / 8.0 * (0 + 3 * y1 + 3 * y2 + y3);
        // Simpson's first rule over the five ordinates from 0° to 40°.
        const double a40 = h / 3.0 * (0 + 4 * y1 + 2 * y2 + 4 * y3 + y4);
        // The entries are the area to 30°, the area to 40°, the area between 30° and 40°, and the
        // margin of the area to 30° over 0.055. p[0] must lie from 0 to 3 to index this table.
        const double expected[] = {a30, a40, a40 - a30, a30 - 0.055};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    m["mship.list_correction"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], gm = g.p[2];
        if (v == 0)
            expectNumber(g, disp * gm * tanD(g.p[3]) / g.p[4]);
        if (v == 1) {
            const double mom = disp * gm * tanD(g.p[3]), tot = g.p[4], pd = g.p[5], sd = g.p[6];
            const double ws = firstNumber(g.q.a);
            // The starboard share and the rest to port cancel the listing moment.
            EXPECT_NEAR(ws * sd, (tot - ws) * pd + mom, 0.5 * (pd + sd) + 1e-6) << g.q.ques;
        }
        if (v == 2) {
            const double mom = g.p[3] * g.p[4] - g.p[5] * g.p[6];
            EXPECT_NEAR(firstNumber(g.q.a), deg(std::atan(std::fabs(mom) / (disp * gm))),
                        0.05 + 1e-9);
            // A positive net moment must produce "starboard" in the answer, and a negative one
            // "port".
            EXPECT_NE(g.q.a.find(mom > 0 ? "starboard" : "port"), std::string::npos) << g.q.a;
        }
        if (v == 3)
            expectNumber(g, deg(std::atan(std::sqrt(2.0 * -gm / g.p[3]))));
        if (v >= 4) {
            const double kg = g.p[2], km = g.p[3], lift = g.p[4], head = g.p[5];
            // The lifted weight acts at the derrick head, so G rises as if the load stood at that
            // height.
            const double gm1 = km - (disp * kg + lift * head) / (disp + lift);
            if (v == 4)
                expectNumber(g, deg(std::atan(lift * g.p[6] / ((disp + lift) * gm1))));
            else
                expectNumber(g, tanD(g.p[6]) * (disp + lift) * gm1 / lift);
        }
        expectRoundingNamed(g);
    };
    m["mship.rolling_period"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The roll coefficient is C = 0.373 + 0.023 B / d - 0.043 L / 100, and it feeds T = 2 C B
        // / sqrt(GM).
        const double b = g.p[1], c = 0.373 + 0.023 * b / g.p[2] - 0.043 * g.p[3] / 100.0;
        if (v == 0)
            expectNumber(g, 2.0 * c * b / std::sqrt(g.p[4]));
        if (v == 1)
            expectNumber(g, std::pow(2.0 * c * b / g.p[4], 2));
        // The period scales with the inverse root of GM: a period p[5] at GM p[6] becomes p[5] *
        // sqrt(p[6] / p[4]) at GM p[4].
        if (v == 2)
            expectNumber(g, g.p[5] * std::sqrt(g.p[6] / g.p[4]));
        if (v == 3)
            expectNumber(g, std::pow(2.0 * c * b / g.p[5], 2));
        expectRoundingNamed(g);
    };
    m["mship.dry_docking"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double w = g.p[1], km = g.p[2], kg = g.p[3], mctc = g.p[4], trim = g.p[5];
        const double l = g.p[6], gmin = g.p[7];
        // P is the upthrust at the stern from trim, MCTC * trim / l.
        const double p = mctc * trim / l;
        if (v == 0)
            expectNumber(g, p);
        if (v == 1)
            expectNumber(g, km - kg - p * km / w);
        if (v == 2)
            expectNumber(g, km - kg - p * kg / (w - p));
        if (v == 3)
            expectNumber(g, w * (km - kg - gmin) / km * l / mctc);
        expectRoundingNamed(g);
    };
    m["mship.bilging"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double L = g.p[1], d = g.p[3], len = g.p[4], dep = g.p[6];
        double mu = g.p[5];
        if (v == 2)
            mu = 1.0 - 1.0 / (g.p[8] * g.p[7]);  // solid volume per tonne / stowage factor
        // The lost buoyancy, permeability times compartment length times draught, is spread over
        // the intact length L - mu * len.
        const double s = mu * len * d / (L - mu * len);
        if (v == 0 || v == 2)
            expectNumber(g, d + s);
        if (v == 1)
            expectNumber(g, s * 100.0);
        if (v == 3)
            expectNumber(g, dep - d - s);
        if (v == 4) {
            // The longest compartment leaves exactly the least freeboard.
            const double lmax = firstNumber(g.q.a);
            const double sink = mu * lmax * d / (L - mu * lmax);
            // The answer is accepted when its sinkage leaves the freeboard p[9] within 1 cm.
            EXPECT_NEAR(dep - d - sink, g.p[9], 0.01) << g.q.ques;
        }
        expectRoundingNamed(g);
    };
    m["mship.hog_sag"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double f = g.p[1], a = g.p[2], mid = (g.p[3] + g.p[4]) / 2.0, tpc = g.p[5];
        // dev is the mean of the end draughts less the midships draught. Positive dev means the
        // middle floats higher, so the answer must start with "Hogged".
        const double dev = (f + a) / 2.0 - mid;
        // The quarter-mean draught weighs midships six times against the two ends.
        const double qm = (f + a + 6.0 * mid) / 8.0;
        if (v == 0) {
            EXPECT_NEAR(firstNumber(g.q.a), std::fabs(dev) * 100.0, 0.05 + 1e-9) << g.q.a;
            // rfind with position 0 matches only at the start of the string, so the answer must
            // begin with the word.
            EXPECT_EQ(g.q.a.rfind(dev > 0 ? "Hogged" : "Sagged", 0), 0u) << g.q.a;
        }
        if (v == 1)
            expectNumber(g, qm);
        if (v == 2)
            expectNumber(g, std::fabs(qm - (f + a) / 2.0) * 100.0 * tpc);
        expectRoundingNamed(g);
    };
    m["mship.corrosion"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double t0 = g.p[1], t = g.p[2], a = g.p[3], r = g.p[4], yrs = g.p[5];
        // The minimum thickness is the original less an allowance of a percent. For example, 20 mm
        // with a = 20 gives 16 mm.
        const double tmin = t0 - t0 * a / 100.0;
        // The entries are wastage %, minimum thickness, years left at rate r, and the observed
        // rate from the earlier thickness p[6].
        const double expected[] = {(t0 - t) / t0 * 100.0, tmin, (t - tmin) / r, (g.p[6] - t) / yrs};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    m["mship.barge_bending"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double L = g.p[1], w = g.p[3], l = g.p[4];
        // Net load per metre (cargo less its share of the even buoyancy; the lightship cancels
        // its own buoyancy) integrated from the end to midships. The hold ends fall on cell
        // boundaries, the shear is exact there and the trapezoidal moment is exact.
        const double dx = 0.0005;
        // Cells cover one half of the barge. For example, L = 100 gives n = 50 / 0.0005 = 100000
        // cells.
        const int n = static_cast<int>(std::lround(L / 2.0 / dx));
        double shear = 0.0, moment = 0.0, shearAtHold = 0.0;
        for (int i = 0; i < n; ++i) {
            const double x = -L / 2.0 + (i + 0.5) * dx;
            // Variant 2 places cargo of length l at the end, each end carrying w / 2. The other
            // variants centre a hold of length l.
            const bool inCargo = v == 2 ? x < -L / 2.0 + l : std::fabs(x) < l / 2.0;
            const double load = (inCargo ? (v == 2 ? w / 2.0 / l : w / l) : 0.0) - w / L;
            const double before = shear;
            shear -= load * dx;
            moment += (before + shear) / 2.0 * dx;
            // shearAtHold keeps the shear of the last cell whose far edge lies at or before the
            // hold boundary.
            if (v != 2 && x + dx / 2.0 <= -l / 2.0 + 1e-9)
                shearAtHold = shear;
        }
        if (v == 0 || v == 2)
            expectNumber(g, std::fabs(moment));
        if (v == 1)
            expectNumber(g, std::fabs(shearAtHold));
        // The moment divided by the section modulus p[5], times 100, gives the stress.
        if (v == 3)
            expectNumber(g, std::fabs(moment) / g.p[5] * 100.0);
        // Cargo amidships sags the barge; cargo at the ends hogs it.
        if (v == 0) {
            EXPECT_NE(g.q.exp.find("sagging"), std::string::npos);
        }
        if (v == 2) {
            EXPECT_NE(g.q.exp.find("hogging"), std::string::npos);
        }
        expectRoundingNamed(g);
    };
    m["mship.tank_top"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double perm = g.p[1], area = g.p[2], sf = g.p[3], h = g.p[4];
        // Load times stowage factor gives a stowage height, and height over stowage factor gives a
        // load.
        const double expected[] = {perm * area, perm * sf, h / sf};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    m["mship.fatigue"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Miner's rule: the damage is the sum of cycles over cycles-to-failure for the two stress
        // ranges.
        const double d = g.p[1] / g.p[2] + g.p[3] / g.p[4];
        if (v == 0)
            expectNumber(g, d);
        if (v == 1)
            expectNumber(g, g.p[5] / d - g.p[5]);  // total life at this rate less years used
        if (v == 2)
            expectNumber(g, g.p[6] * 3600.0 / g.p[7] / 1e6);
        expectRoundingNamed(g);
    };

    // ---- cargo
    m["mship.hold_stowage"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // x is the broken stowage as a fraction.
        const double sf = g.p[1], vol = g.p[2], x = g.p[3] / 100.0;
        if (v == 0)
            expectNumber(g, vol * (1.0 - x) / sf);
        // Here broken stowage is added to the net volume, so the space needed is w * sf * (1 + x).
        if (v == 1)
            expectNumber(g, vol / (sf * (1.0 + x)));
        if (v == 2) {
            // Steel s and the light cargo fill both the deadweight and the space.
            const double s = firstNumber(g.q.a), dwt = g.p[4], sfH = g.p[5];
            // Moving half a tonne between the two cargoes changes the volume by 0.5 * |sf - sfH|,
            // which sets the tolerance.
            EXPECT_NEAR(s * sfH + (dwt - s) * sf, vol, 0.5 * std::fabs(sf - sfH) + 1e-6);
        }
        // The space not filled by p[4] tonnes, as a percentage of the hold.
        if (v == 3)
            expectNumber(g, (vol - g.p[4] * sf) / vol * 100.0);
        if (v == 4)
            expectNumber(g, std::min(g.p[4], vol * (1.0 - x) / sf));
        if (v == 5)
            expectNumber(g, vol - g.p[4] * sf / (1.0 - x));
        // The stem names its broken stowage convention wherever one applies.
        if (v == 0 || v == 4 || v == 5) {
            EXPECT_NE(g.q.ques.find("% of the space it occupies"), std::string::npos);
        }
        if (v == 1) {
            EXPECT_NE(g.q.ques.find("added to the net volume"), std::string::npos);
        }
        expectRoundingNamed(g);
    };
    m["mship.oil_quantity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The gross standard volume is the observed volume less free water, times the volume
        // correction factor p[3].
        const double gsv = (g.p[1] - g.p[2]) * g.p[3], rho = g.p[4];
        if (v == 0)
            expectNumber(g, gsv);
        if (v == 1)
            expectNumber(g, gsv * rho);
        // Subtracting 0.0011 from the density converts vacuum mass to weight in air.
        if (v == 2)
            expectNumber(g, gsv * (rho - 0.0011));
        if (v == 3)
            expectNumber(g, 0.98 * g.p[1] * g.p[5] / g.p[3]);
        // The observed volume that holds p[6] tonnes in air.
        if (v == 4)
            expectNumber(g, g.p[6] / (rho - 0.0011) / g.p[3]);
        expectRoundingNamed(g);
    };
    m["mship.loading_rate"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double w = g.p[1], rate = g.p[2], stops = g.p[3], ballast = g.p[4], pump = g.p[5];
        if (v == 0)
            expectNumber(g, w / rate + stops);
        if (v == 1) {
            // The end time in minutes is the start p[6] plus the loading duration rounded to whole
            // minutes. A total of 1440 or more means the next day.
            const int end = int(g.p[6]) + static_cast<int>(std::lround((w / rate + stops) * 60.0));
            EXPECT_EQ(g.q.a.substr(0, 4), hhmm(end));
            EXPECT_NE(g.q.a.find(end >= 1440 ? "next day" : "same day"), std::string::npos);
        }
        if (v == 2)
            expectNumber(g, ballast / (w / rate));
        if (v == 3)
            expectNumber(g, w / (ballast / pump));
        if (v == 4)
            expectNumber(g, ballast / pump - w / rate);
        expectRoundingNamed(g);
    };
    m["mship.moisture_limit"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, 0.9 * g.p[1]);
        if (v == 1)
            expectNumber(g, (g.p[1] - g.p[2]) / g.p[1] * 100.0);
        if (v == 2) {
            // After taking up the water the wet-basis moisture content equals the TML.
            const double m0 = g.p[3], x = firstNumber(g.q.a);
            EXPECT_NEAR((m0 * g.p[4] / 100.0 + x) / (m0 + x) * 100.0, g.p[5], 0.01);
        }
        expectRoundingNamed(g);
    };

    // ---- pollution prevention
    m["mship.oil_discharge"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double q = g.p[1], ppm = g.p[2], speed = g.p[3], cargo = g.p[4];
        // The oil in litres per hour from flow q (m³/h) at ppm.
        const double litresPerHour = q * 1000.0 * ppm / 1e6;
        // The total allowance is one 30000th of the cargo, times 1000 for litres.
        const double allowed = cargo * 1000.0 / 30000.0;
        if (v == 0)
            expectNumber(g, litresPerHour / speed);
        if (v == 1)
            expectNumber(g, allowed);
        if (v == 2)
            expectNumber(g, litresPerHour / 30.0);
        if (v == 3)
            expectNumber(g, 30.0 * speed / 1000.0 / (ppm / 1e6));
        if (v == 4)
            expectNumber(g, allowed - litresPerHour * g.p[5]);
        expectRoundingNamed(g);
    };
    m["mship.ballast_exchange"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // q is the pump count times the rate per pump. The flow-through method pumps three tank
        // volumes.
        const double vol = g.p[1], q = g.p[2] * g.p[3], speed = g.p[4], leg = g.p[5];
        if (v == 0)
            expectNumber(g, 3.0 * vol / q);
        if (v == 1)
            expectNumber(g, 3.0 * vol / (leg / speed));
        if (v == 2)
            expectNumber(g, 3.0 * vol / q * speed);
        expectRoundingNamed(g);
    };
    m["mship.sewage"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double n = g.p[2], lpd = g.p[3], speed = g.p[4], d = g.p[5], b = g.p[6];
        // This is the permitted discharge rate, 0.00926 V D B, for speed, draught and breadth.
        const double rate = 0.00926 * speed * d * b;
        if (v == 0)
            expectNumber(g, g.p[1] / (n * lpd / 1000.0));
        if (v == 1)
            expectNumber(g, n * lpd / 1000.0 * g.p[1]);
        if (v == 2)
            expectNumber(g, rate);
        if (v == 3)
            expectNumber(g, g.p[1] / rate);
        // The minutes left before the distance reaches 12 nautical miles from p[7].
        if (v == 4)
            expectNumber(g, (12.0 - g.p[7]) / speed * 60.0);
        expectRoundingNamed(g);
    };
    m["mship.eca_changeover"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double vs = g.p[1], c = g.p[2], s0 = g.p[3], sn = g.p[4];
        // Time for a fully mixed system to dilute to 0.10 %: solve by bisection.
        auto sulphur = [&](double t) { return sn + (s0 - sn) * std::exp(-c * t / vs); };
        // sulphur decreases with t, so lo tracks the last time still above 0.10. If sn is at or
        // above 0.10, lo converges to 100.
        double lo = 0.0, hi = 100.0;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2.0;
            (sulphur(mid) > 0.10 ? lo : hi) = mid;
        }
        if (v == 0)
            expectNumber(g, lo * 60.0);
        if (v == 1)
            expectNumber(g, lo * g.p[5]);
        if (v == 2) {
            expectNumber(g, sulphur(g.p[6]));
            EXPECT_GT(sulphur(g.p[6]), 0.10);  // started too late: the question is about a breach
        }
        expectRoundingNamed(g);
    };
    m["mship.sludge_tank"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double k = g.p[1], c = g.p[2];
        // K1 follows the fuel named in the stem.
        const bool hfo = g.q.ques.find("heavy fuel oil") != std::string::npos;
        // K1 must be exactly 0.01 for heavy fuel oil and 0.005 otherwise.
        EXPECT_EQ(k, hfo ? 0.01 : 0.005);
        if (v == 0)
            expectNumber(g, k * c * g.p[3]);
        if (v == 1)
            expectNumber(g, g.p[4] * g.p[5] / 100.0 / (k * c));
        expectRoundingNamed(g);
    };
    m["mship.carbon"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The CO₂ is the fuel mass times its factor, with the second fuel added from variant 1 on.
        const double co2 = g.p[1] * g.p[2] + (v >= 1 ? g.p[3] * g.p[4] : 0.0);
        if (v <= 1)
            expectNumber(g, co2);
        if (v == 2)
            expectNumber(g, co2 * 1e6 / (g.p[5] * g.p[6]));
        // The carbon factors are the IMO values for the fuels the stem names.
        const std::map<std::string, double> cf{{"heavy fuel oil", 3.114},
                                               {"light fuel oil", 3.151},
                                               {"marine gas oil", 3.206},
                                               {"LNG", 2.750}};
        int named = 0;
        for (const auto& [fuel, f] : cf) {
            if (g.q.ques.find(fuel) != std::string::npos) {
                ++named;
                // Each fuel name found in the stem must carry one of the two factors used.
                EXPECT_TRUE(f == g.p[2] || f == g.p[4]) << fuel;
            }
        }
        // Variant 0 names one fuel and the others name two.
        EXPECT_EQ(named, v == 0 ? 1 : 2) << g.q.ques;
        expectRoundingNamed(g);
    };

    // ---- certificates, drills and safety systems
    m["mship.survey_window"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const int exp = int(g.p[2]), day = int(g.p[3]), compM = int(g.p[4]), compD = int(g.p[5]);
        const int k = int(g.p[6]);
        // Certificates run 60 months, so the issue month lies five years before expiry.
        const int issue = exp - 60;
        auto range = [&](int a, int b) { return dateOf(a, day) + " to " + dateOf(b, day); };
        if (v == 0) {
            // The annual window runs three months either side of the k-th anniversary.
            EXPECT_EQ(g.q.a, range(issue + 12 * k - 3, issue + 12 * k + 3));
        }
        if (v == 5) {
            // The intermediate window runs from three months before the second anniversary to
            // three months after the third.
            EXPECT_EQ(g.q.a, range(issue + 24 - 3, issue + 36 + 3));
        }
        if (v == 4) {
            EXPECT_EQ(g.q.a, dateOf(exp + 3, day));
        }
        if (v >= 1 && v <= 3) {
            // Months (and days) between completion and expiry decide the rule.
            const int before = (exp - compM) * 31 + (day - compD);
            const bool early = before > 3 * 31;
            EXPECT_EQ(early, v == 2);
            // An early survey dates the new certificate from completion, and a late one from the
            // old expiry.
            EXPECT_EQ(g.q.a, early ? dateOf(compM + 60, compD) : dateOf(exp + 60, day));
        }
    };
    m["mship.survival_craft"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double n = g.p[1], c = g.p[2];
        const bool easy = g.p[3] != 0.0;
        // The capacity is rounded up to whole craft of capacity c. The 1e-9 keeps an exact
        // multiple from gaining a craft, so 24 persons in 12-person craft gives 24.
        const double perSide = std::ceil(n / c - 1e-9) * c;
        double expected = 0;
        if (v == 0)
            expected = perSide;
        if (v == 1 || v == 2)
            expected = 2 * perSide;
        if (v == 3)
            expected = easy ? 2 * perSide : 2 * std::ceil(1.5 * n / c - 1e-9) * c;
        expectNumber(g, expected);
        // The capacity can never fall below the persons carried.
        EXPECT_GE(expected, n);
    };
    m["mship.drill_dates"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v < 7) {
            // The months added to the last drill for variants 0 to 6.
            static constexpr int kMonthsFor[] = {2, 3, 6, 3, 3, 4, 1};
            EXPECT_EQ(g.q.a, dateOf(int(g.p[1]) + kMonthsFor[v], int(g.p[2])));
        } else {
            // When more than a quarter of the crew changed, the answer must mention a drill within
            // 24 hours.
            const bool over = g.p[4] / g.p[3] > 0.25;
            EXPECT_EQ(g.q.a.find("24 hours") != std::string::npos, over) << g.q.a;
        }
    };
    m["mship.co2_quantity"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The larger of 40 % of p[1] and 35 % of p[2] is divided by the 0.56 free-gas volume per
        // kg.
        const double mach = std::max(0.40 * g.p[1], 0.35 * g.p[2]) / 0.56;
        if (v == 0)
            expectNumber(g, mach);
        if (v == 1)
            expectNumber(g, std::ceil(mach / g.p[3] - 1e-9));
        if (v == 2)
            expectNumber(g, 0.30 * g.p[2] / 0.56);
        if (v == 3)
            expectNumber(g, 0.85 * g.p[4] / 2.0);
        if (v == 4)
            expectNumber(g, g.p[4] * 2.0 / 3.0 / 10.0);
        expectRoundingNamed(g);
    };
    m["mship.deck_foam"] = [](const Generated& g) {
        const double b = g.p[1], len = g.p[2], tankA = g.p[3], monA = g.p[4];
        // The rate is the largest of four demands, with a floor of 1250.
        const double rate = std::max({0.6 * b * len, 6.0 * tankA, 3.0 * monA, 1250.0});
        if (g.p[0] == 0)
            expectNumber(g, rate);
        else
            expectNumber(g, rate * (g.p[5] != 0.0 ? 20.0 : 30.0) * g.p[6] / 100.0);
        expectRoundingNamed(g);
    };
    m["mship.breathing_air"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cap = g.p[1], p = g.p[2], q = g.p[3], wh = g.p[4], mins = g.p[5];
        // Free air is capacity times pressure. The entries are the full duration, the duration to
        // whistle pressure wh, the pressure after mins, and the work time less twice mins.
        const double expected[] = {cap * p / q, cap * (p - wh) / q, p - q * mins / cap,
                                   cap * (p - wh) / q - 2.0 * mins};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };

    // ---- propulsion plant
    m["mship.voyage_speed"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double v1 = g.p[1], c1 = g.p[2], v2 = g.p[3], dist = g.p[4];
        // Daily consumption follows the cube of speed relative to v1 at c1.
        auto daily = [&](double s) { return c1 * std::pow(s / v1, 3); };
        // The passage fuel is daily use times the days at sea, dist / (24 s).
        auto passage = [&](double s) { return daily(s) * dist / (24.0 * s); };
        if (v == 0)
            expectNumber(g, daily(v2));
        if (v == 1)
            expectNumber(g, passage(v2));
        if (v == 2) {
            // The highest speed spends exactly the fuel available.
            EXPECT_NEAR(passage(firstNumber(g.q.a)), g.p[5], passage(v1) * 0.02) << g.q.ques;
        }
        if (v == 3)
            expectNumber(g, passage(v1) - passage(v2));
        expectRoundingNamed(g);
    };
    m["mship.bunker_plan"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double rob = g.p[1], sea = g.p[2], port = g.p[3], dist = g.p[4], speed = g.p[5];
        const double seaDays = dist / speed / 24.0;
        if (v == 0)
            expectNumber(g, seaDays * sea + g.p[6] * port + g.p[7] * sea - rob);
        if (v == 1)
            expectNumber(g, rob - seaDays * sea - g.p[6] * port);
        if (v == 2)
            expectNumber(g, rob / sea - g.p[7]);
        expectRoundingNamed(g);
    };
    m["mship.propeller_plan"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double pitch = g.p[1], rpm = g.p[2], speed = g.p[3], slip = g.p[4] / 100.0;
        // The engine speed in knots is pitch times revolutions per hour over 1852.
        const double engine = pitch * rpm * 60.0 / 1852.0;
        if (v == 0)
            expectNumber(g, speed / (1.0 - slip) * 1852.0 / 60.0 / pitch);
        if (v == 1)
            expectNumber(g, (engine - speed) / engine * 100.0);
        if (v == 2)
            expectNumber(g, engine * (1.0 - slip));
        if (v == 3)
            expectNumber(g, engine * 24.0);
        expectRoundingNamed(g);
    };
    m["mship.admiralty"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], speed = g.p[2], pw = g.p[3], x = g.p[4];
        // The admiralty coefficient, displacement^(2/3) * V³ / P, carries the changed condition.
        const double c = std::pow(disp, 2.0 / 3.0) * std::pow(speed, 3) / pw;
        if (v == 0)
            expectNumber(g, std::pow(disp, 2.0 / 3.0) * std::pow(x, 3) / c);
        if (v == 1)
            expectNumber(g, std::pow(x, 2.0 / 3.0) * std::pow(speed, 3) / c);
        // The speed at displacement x with unchanged power.
        if (v == 2)
            expectNumber(g, std::cbrt(c * pw / std::pow(x, 2.0 / 3.0)));
        expectRoundingNamed(g);
    };
    m["mship.generators"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double load = g.p[1], rating = g.p[2], sets = g.p[3], limit = g.p[4] / 100.0;
        if (v == 0) {
            const double n = firstNumber(g.q.a);
            // n is the smallest number of sets whose limited output covers the load.
            EXPECT_LE(load, n * rating * limit + 1e-6) << g.q.ques;
            EXPECT_GT(load, (n - 1) * rating * limit) << g.q.ques;
        }
        if (v == 1)
            expectNumber(g, load / sets / rating * 100.0);
        if (v == 2)
            expectNumber(g, sets * rating * limit - load);
    };

    // ---- medical care
    m["mship.injection"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double strength = g.p[2], mass = g.p[3];
        if (v == 0)
            expectNumber(g, g.p[1] / strength);
        if (v == 1)
            expectNumber(g, g.p[1] * mass / strength);
        if (v == 2) {
            EXPECT_GT(g.p[1] * mass, g.p[4]);  // the cap applies
            expectNumber(g, g.p[4] / strength);
        }
        if (v == 3) {
            // Whole units per dose are rounded up, then multiplied by the doses p[6] and the count
            // p[7].
            const double perDose = std::ceil(g.p[1] / (strength * g.p[5]) - 1e-9);
            expectNumber(g, perDose * g.p[6] * g.p[7]);
        }
        expectRoundingNamed(g);
    };
    m["mship.oxygen"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The free gas is cylinder volume times pressure.
        const double gas = g.p[1] * g.p[2], flow = g.p[3], hrs = g.p[4];
        if (v == 0)
            expectNumber(g, gas / flow);
        if (v == 1)
            expectNumber(g, hrs * gas / flow / 60.0);  // hrs holds the cylinders here
        if (v == 2)
            expectNumber(g, g.p[3] * gas / (hrs * 60.0));
        expectRoundingNamed(g);
    };
    m["mship.fluids"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double kg = g.p[1];
        // 4 ml/kg/h for the first 10 kg, 2 for the next 10, 1 for each kg beyond.
        const double maint = 4.0 * std::min(kg, 10.0) + 2.0 * std::clamp(kg - 10.0, 0.0, 10.0) +
                             std::max(kg - 20.0, 0.0);
        // The deficit is the percentage dehydration times 10 ml per kg.
        const double deficit = g.p[2] * 10.0 * kg;
        if (v == 0)
            expectNumber(g, maint);
        if (v == 1)
            expectNumber(g, deficit);
        // The hourly rate is maintenance plus one 24th of the deficit, over p[3] minutes.
        if (v == 2)
            expectNumber(g, (maint + deficit / 24.0) * g.p[3] / 60.0);
        expectRoundingNamed(g);
    };
    m["mship.blood_loss"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The blood volume is 70 ml per kg. For example, 80 kg gives 5600 ml, and a loss of 1400
        // ml is 25 %.
        const double vol = 70.0 * g.p[1], pct = g.p[2] / vol * 100.0;
        if (v == 0)
            expectNumber(g, vol);
        if (v == 1)
            expectNumber(g, pct);
        if (v == 2) {
            // The trailing space stops "Class I " from matching "Class II". The 25 % example falls
            // in Class II.
            const char* cls = pct < 15   ? "Class I "
                              : pct < 30 ? "Class II "
                              : pct < 40 ? "Class III "
                                         : "Class IV ";
            EXPECT_EQ(g.q.a.rfind(cls, 0), 0u) << g.q.a;
        }
        expectRoundingNamed(g);
    };
    m["mship.coma_scale"] = [](const Generated& g) {
        // The score is the sum of the three response components.
        const int s = int(g.p[1] + g.p[2] + g.p[3]);
        EXPECT_EQ(int(firstNumber(g.q.a)), s);
        if (g.p[0] == 1) {
            // 13 or more is mild, 9 to 12 is moderate, and below 9 is severe.
            const char* sev = s >= 13 ? "mild" : s >= 9 ? "moderate" : "severe";
            EXPECT_NE(g.q.a.find(sev), std::string::npos) << g.q.a;
            // Every option pairs a score with its own class: none contradicts itself.
            for (const auto* c : {&g.q.b, &g.q.c, &g.q.d}) {
                const int x = int(firstNumber(*c));
                const char* own = x >= 13 ? "mild" : x >= 9 ? "moderate" : "severe";
                EXPECT_NE(c->find(own), std::string::npos) << *c;
            }
        }
    };
    m["mship.medicine_stock"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double per = g.p[1], daily = g.p[2], days = g.p[3], pts = g.p[4], stock = g.p[5];
        if (v == 0)
            expectNumber(g, per * daily * days * pts);
        // The days the stock lasts at the daily use across all patients.
        if (v == 1)
            expectNumber(g, stock / (per * daily * pts));
        if (v == 2)
            expectNumber(g, stock / per / daily);  // per holds the ml of one dose here
        expectRoundingNamed(g);
    };
    return m;
}

}  // namespace velmor::bankgen::checks
