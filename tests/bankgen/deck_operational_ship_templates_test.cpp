// Independent checks of the computed templates written for the deck operational level, manoeuvring,
// cargo, stability, pollution prevention, legislation and safety.

#include <chrono>
#include <cstdio>
#include <regex>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// "0930", "0930 next day": the clock `minutes` after `start` (minutes after midnight).
std::string clockText(double start, double minutes) {
    // Rounds the end time to a whole minute before wrapping, so t can be negative (before midnight
    // of the start day) or 1440 and above.
    const long t = std::lround(start + minutes);
    // Adding 1440 before the second modulo keeps negative totals on the clock: t = -30 gives -30,
    // then 1410, printed "2330".
    const long c = ((t % 1440) + 1440) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02ld%02ld", c / 60, c % 60);
    // The suffix looks only at the sign and size of t, not at how many days passed: start 1380
    // plus 120 minutes gives t = 1500, c = 60, "0100 next day".
    return std::string(buf) + (t >= 1440 ? " next day" : t < 0 ? " previous day" : "");
}

// "2 h 05 min"
std::string durationText(double minutes) {
    // Rounds before splitting into hours and minutes, so 125.4 minutes becomes 125 and prints "2 h
    // 05 min".
    const long m = std::lround(minutes);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld h %02ld min", m / 60, m % 60);
    return buf;
}

// A date as "7 March 2027", computed with the standard calendar.
std::string dateAfter(int y, int m, int d, int months, int days = 0) {
    using namespace std::chrono;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Month arithmetic on year_month_day keeps the day number, so 31 January plus one month is 31
    // February, which is not ok().
    ymd += std::chrono::months{months};
    // Converting to sys_days rolls an invalid day into the next month by the standard's rule, so
    // 31 February 2027 becomes 3 March 2027 before the extra days are added.
    ymd = year_month_day{sys_days{ymd} + std::chrono::days{days}};
    static const char* names[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
    return std::to_string(unsigned(ymd.day())) + " " + names[unsigned(ymd.month()) - 1] + " " +
           std::to_string(int(ymd.year()));
}

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

// Each check reads the generator's parameters g.p, where p[0] mostly picks which quantity is
// asked. It recomputes the answer independently and compares it with the answer text g.q.a.
CheckMap deckOperationalShipChecks() {
    CheckMap m;

    // ---- pollution prevention
    m["oship.oil_discharge_check"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double s = g.p[1], r = g.p[2];
        if (v == 0)
            expectNumber(g, r / s);
        if (v == 1) {
            // The verdict must agree with the comparison itself: r = 600 and s = 24 give 25, so
            // the answer must start with "Yes". The 0.05 below allows the figure to be quoted to
            // one decimal.
            EXPECT_EQ(g.q.a.starts_with("Yes"), r / s <= 30.0) << g.q.ques << " -> " << g.q.a;
            EXPECT_NEAR(firstNumber(g.q.a), r / s, 0.05 + 1e-9);
        }
        if (v == 2)
            expectNumber(g, r / 30.0);
        if (v == 3)  // 1/30,000 of the cargo, as litres at the oil's density, less what went
            expectNumber(g, g.p[3] / 30000.0 * 1000.0 / g.p[5] - g.p[4]);
    };
    m["oship.garbage"] = [](const Generated& g) {
        const double limits[] = {3, 12, 12, 12};
        // p[1] indexes the four limits and must be 0 to 3; d is the present distance and s the
        // speed.
        const double limit = limits[int(g.p[1])], s = g.p[2], d = g.p[3];
        // For p[0] == 0 the run is what remains up to the limit, otherwise what lies beyond it;
        // either way it must be positive.
        const double run = g.p[0] == 0 ? limit - d : d - limit;
        EXPECT_GT(run, 0.0);
        // Run minutes are added to the start clock p[4]: limit 12, d = 4, s = 16 gives 8 in 30
        // minutes, so a start of 600 reads "1030".
        EXPECT_EQ(g.q.a, clockText(g.p[4], run / s * 60.0)) << g.q.ques;
    };
    m["oship.sewage"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Variants 0 and 1 use this rate; variant 2 rebuilds it with p[5] in place of p[1].
        const double rate = 0.00926 * g.p[1] * g.p[2] * g.p[3];
        if (v == 0)
            expectNumber(g, rate);
        if (v == 1)
            expectNumber(g, g.p[4] / rate);
        if (v == 2)
            expectNumber(g, g.p[4] / (g.p[5] * 0.00926 * g.p[2] * g.p[3]));
        if (v == 3) {
            // A positive p[6] selects the limit of 3, otherwise 12. The distance must be strictly
            // beyond the limit, while the speed test allows exactly 4.
            const double limit = g.p[6] > 0 ? 3.0 : 12.0;
            const bool farEnough = g.p[5] > limit, fastEnough = g.p[1] >= 4.0;
            // The generator is expected to break at most one condition, so the answer names a
            // single reason; the distance branch is tested first.
            EXPECT_TRUE(farEnough || fastEnough) << "at most one condition fails";
            if (farEnough && fastEnough) {
                EXPECT_TRUE(g.q.a.starts_with("Yes")) << g.q.ques;
            } else if (!farEnough) {
                EXPECT_TRUE(contains(g.q.a, "nm from the nearest land")) << g.q.ques;
            } else {
                EXPECT_TRUE(contains(g.q.a, "4 knots")) << g.q.ques;
            }
        }
    };
    m["oship.sulphur_changeover"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double hours = g.p[1] / g.p[2] * 24.0;
        if (v == 0)
            expectNumber(g, hours);
        if (v == 1) {
            // Negative minutes count back from p[4]: p[4] = 60 and 3 hours give t = -120, "2200
            // previous day".
            EXPECT_EQ(g.q.a, clockText(g.p[4], -hours * 60.0));
        }
        if (v == 2)
            expectNumber(g, g.p[3] * hours);
        if (v == 3)
            expectNumber(g, (g.p[5] * g.p[6] + g.p[7] * g.p[8]) / (g.p[5] + g.p[7]));
    };
    m["oship.ballast_exchange"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Three times p[1] over the rate p[2]: 1000 at 500 gives 6.
        if (v == 0)
            expectNumber(g, 3.0 * g.p[1] / g.p[2]);
        if (v == 1)
            expectNumber(g, 3.0 * g.p[1]);
        if (v == 2)
            expectNumber(g, 100.0 * (1.0 - g.p[3] / g.p[1]));
        if (v == 3) {
            // Clock at which p[5] reaches 200 at p[4] per hour: p[5] = 50 and p[4] = 12 give 12.5
            // hours after p[6].
            EXPECT_EQ(g.q.a, clockText(g.p[6], (200.0 - g.p[5]) / g.p[4] * 60.0));
        }
    };
    m["oship.oil_spill"] = [](const Generated& g) {
        // Bonn Agreement Oil Appearance Code, codes 1 to 4: thickness range in micrometres.
        const double lo[] = {0.04, 0.30, 5.0, 50.0}, hi[] = {0.30, 5.0, 50.0, 200.0};
        const int v = int(g.p[0]), k = int(g.p[1]);
        // p[2] * p[3] is the slick's extent and p[4] a percentage cover: 2 x 0.5 at 40 % gives 0.4
        // km². The index k must be 0 to 3. At code index 1 that area holds 120 to 2000 litres.
        const double km2 = g.p[2] * g.p[3] * g.p[4] / 100.0;
        if (v == 2)
            expectNumber(g, km2);
        else  // 1 km² x 1 µm = 1 m³ = 1000 litres
            expectNumber(g, km2 * (v == 0 ? lo[k] : hi[k]) * 1000.0);
        // Whatever the variant, the first figure in the answer must be positive.
        EXPECT_GT(firstNumber(g.q.a), 0.0);
    };
    m["oship.bunker_topping"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cap = g.p[1], rob = g.p[2], rho = g.p[3], rate = g.p[4];
        // 0.9 * cap - rob is the room left up to 90 % of capacity; variant 3 times the moment 80 %
        // is reached instead.
        if (v == 0)
            expectNumber(g, 0.9 * cap - rob);
        if (v == 1)
            expectNumber(g, (0.9 * cap - rob) * rho);
        if (v == 2) {
            // cap 1000, rob 200, rate 100 gives 700 / 100, "7 h 00 min".
            EXPECT_EQ(g.q.a, durationText((0.9 * cap - rob) / rate * 60.0));
        }
        if (v == 3) {
            EXPECT_EQ(g.q.a, clockText(g.p[5], (0.8 * cap - rob) / rate * 60.0));
        }
    };
    m["oship.nox_tier"] = [](const Generated& g) {
        // MARPOL Annex VI regulation 13.
        int tier = int(g.p[1]);
        // Here the tier is looked up from the table by p[3], and the generator's p[1] must agree
        // with it.
        if (g.p[0] == 1) {  // keel year and area decide the tier
            const int tiers[] = {1, 2, 3, 2, 3, 2};
            tier = tiers[int(g.p[3])];
            EXPECT_EQ(tier, int(g.p[1]));
        }
        const double n = g.p[2];
        // Each row holds the flat limit below 130 rpm, the factor for the middle range and the
        // flat limit from 2000 rpm on. Tier 2 at 500 rpm gives 44 x 500^-0.23, about 10.5.
        const double band[3][3] = {{17.0, 45.0, 9.8}, {14.4, 44.0, 7.7}, {3.4, 9.0, 2.0}};
        const double power = tier == 2 ? -0.23 : -0.2;
        // tier must be 1 to 3 to stay inside band.
        const double* b = band[tier - 1];
        expectNumber(g, n < 130 ? b[0] : n >= 2000 ? b[2] : b[1] * std::pow(n, power));
    };
    m["oship.co2"] = [](const Generated& g) {
        const double cf[] = {3.114, 3.151, 3.206, 2.750};
        const int v = int(g.p[0]);
        // p[1] and p[3] index the factors and must be 0 to 3: 100 of the first fuel gives 311.4.
        const double co2 = g.p[2] * cf[int(g.p[1])];
        if (v == 0)
            expectNumber(g, co2);
        if (v == 1)
            expectNumber(g, co2 + g.p[4] * cf[int(g.p[3])]);
        if (v >= 2)
            expectNumber(g, co2 * 1e6 / (g.p[5] * g.p[6]));
    };
    m["oship.record_retention"] = [](const Generated& g) {
        const int months[] = {36, 24, 36, 12, 36};
        // p[0] picks the period and p[1] to p[3] are year, month and day; 36 months from 15 March
        // 2027 is "15 March 2030".
        EXPECT_EQ(g.q.a, dateAfter(int(g.p[1]), int(g.p[2]), int(g.p[3]), months[int(g.p[0])]));
    };
    // ---- stability and draught
    m["oship.kg_loading"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], kg = g.p[2], km = g.p[3];
        if (v <= 2) {
            // p[4] and p[6] are loaded at p[5] and p[7], and p[8] is discharged from p[9], hence
            // its negative mass.
            const double w[] = {g.p[4], g.p[6], -g.p[8]}, z[] = {g.p[5], g.p[7], g.p[9]};
            double mass = disp, moment = disp * kg;
            for (int i = 0; i < 3; ++i) {
                mass += w[i];
                moment += w[i] * z[i];
            }
            // Moments about the keel: 10000 at 8.0 plus 500 at 12.0 gives 86000 / 10500, about
            // 8.19.
            const double kgFinal = moment / mass;
            if (v == 0)
                expectNumber(g, kgFinal);
            if (v == 1)
                expectNumber(g, km - kgFinal);
            // p[10] over the final mass is subtracted from GM as a further loss.
            if (v == 2)
                expectNumber(g, km - kgFinal - g.p[10] / mass);
        } else {  // the stowage Kg that leaves exactly the least GM
            // The answer is fed back into the loading, so it is judged by its effect rather than
            // by a separate formula.
            const double w = g.p[11], kgw = firstNumber(g.q.a);
            const double gmAfter = km - (disp * kg + w * kgw) / (disp + w);
            // The tolerance is how far GM moves when w's height moves by 0.005, so an answer
            // rounded to two decimals passes.
            EXPECT_NEAR(gmAfter, g.p[10], 0.005 * w / (disp + w) + 1e-9) << g.q.ques;
        }
    };
    m["oship.list_correction"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], gm = g.p[2];
        const bool starboard = g.p[5] > 0;
        if (v == 0 || v == 3) {
            const double w = g.p[3], d = g.p[4];
            // Variant 0 loads w and variant 3 discharges it, so the list uses the displacement
            // after the change.
            const double mass = v == 0 ? disp + w : disp - w;
            // 9800 plus 200 loaded 10 off centre with GM 0.8 gives atan(2000 / 8000), about 14.0
            // degrees.
            expectNumber(g, deg(std::atan(w * d / (mass * gm))));
            // loading lists her towards the weight; discharging, away from where it was
            const bool toStarboard = (v == 0) == starboard;
            // A weight on the starboard side (p[5] > 0) gives a starboard list when loaded and a
            // port list when discharged; a port weight gives the reverse.
            EXPECT_TRUE(contains(g.q.a, toStarboard ? "starboard" : "port")) << g.q.a;
        } else {
            const double listDeg = g.p[3], d = g.p[4];
            // The other variants invert the same relation for the weight to shift by d to remove a
            // list of listDeg.
            expectNumber(g, disp * gm * std::tan(rad(listDeg)) / d);
        }
    };
    m["oship.shift_g"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], gm = g.p[2], w = g.p[3], h = g.p[4];
        // Raising w by h lowers GM by w h / disp: 200 raised 5 on 10000 takes GM 1.0 to 0.9.
        if (v == 0)
            expectNumber(g, gm - w * h / disp);
        // Inverts that change: p[6] = -0.1 with h = 5 on 10000 gives 200.
        if (v == 1)
            expectNumber(g, disp * g.p[6] / -h);
        // The list from the transverse shift p[5] uses the GM already reduced by the vertical
        // shift.
        if (v == 2)
            expectNumber(g, deg(std::atan((w * g.p[5] / disp) / (gm - w * h / disp))));
        if (v == 3)
            expectNumber(g, (gm - g.p[6]) * disp / w);
    };
    m["oship.trim_load"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double len = g.p[1], f = g.p[2], a = g.p[3], lcf = g.p[4], tpc = g.p[5];
        const double mctc = g.p[6], w = g.p[7], x = g.p[8];
        // Draughts change by the sinkage plus the trim shared about the LCF.
        const double sink = w / tpc, trimStern = w * (lcf - x) / mctc;
        // Distances run from aft, so the aft draught takes the share lcf / len of the trim, and
        // /100 turns centimetres into metres. With len 100, lcf 48, tpc 20, mctc 200, w 100 at x
        // 40: sinkage 5, trim 4 by the stern, aft +6.92 cm, forward +2.92 cm.
        const double aft = a + (sink + trimStern * lcf / len) / 100.0;
        const double fwd = f + (sink - trimStern * (len - lcf) / len) / 100.0;
        if (v == 0)
            expectNumber(g, aft);
        if (v == 1)
            expectNumber(g, fwd);
        if (v == 2) {
            expectNumber(g, std::fabs(trimStern));
            // A positive trimStern comes from a weight aft of the LCF (x < lcf).
            EXPECT_TRUE(contains(g.q.a, trimStern > 0 ? "stern" : "head")) << g.q.a;
        }
        if (v == 3) {
            expectNumber(g, x);
            // Variant 3 asks for the position that leaves the aft draught unchanged, so the
            // recomputed aft draught must equal a.
            EXPECT_NEAR(aft, a, 1e-9) << "the aft draught must not change";
        }
    };
    m["oship.bilging"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double len = g.p[1], b = g.p[2], depth = g.p[3], t = g.p[4], l = g.p[5];
        const double mu = g.p[6];
        // Lost buoyancy: the lost volume is made up by sinking on the intact waterplane.
        const double lost = mu * l * b * t, sink = lost / ((len - mu * l) * b);
        if (v == 0)
            expectNumber(g, sink);
        if (v == 1) {
            // The new draught is checked only with mu equal to 1.
            EXPECT_EQ(mu, 1.0);
            expectNumber(g, t + sink);
        }
        if (v == 2)
            expectNumber(g, depth - t - sink);
        if (v == 3)
            expectNumber(g, lost);
    };
    m["oship.flooding_rate"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Variant 3 has a rectangular opening in cm² turned into m²; the others use the diameter
        // p[1] in cm.
        const double area =
            v == 3 ? g.p[1] * g.p[2] / 1e4 : kPiT * std::pow(g.p[1] / 100.0, 2) / 4.0;
        // Flow is 0.6 x area x sqrt(2 g head) per second, times 3600. A 20 x 10 cm opening under a
        // head of 4 gives about 383 per hour.
        const double q = 0.6 * area * std::sqrt(2.0 * 9.81 * g.p[3]) * 3600.0;
        if (v == 0 || v == 3)
            expectNumber(g, q);
        if (v == 1)
            expectNumber(g, g.p[4] / q * 60.0);
        // Pumping p[5] slows the filling; q must exceed p[5] for a positive time.
        if (v == 2)
            expectNumber(g, g.p[4] / (q - g.p[5]) * 60.0);
    };
    m["oship.density_draught"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double rho = g.p[1], disp = g.p[2], tpc = g.p[3], t = g.p[4], summer = g.p[5];
        // disp / (4 tpc) is the allowance in millimetres, scaled by how far rho lies from 1025
        // over 25, then turned into metres. disp 20000, tpc 25 and rho 1010 give 200 x 15/25 = 120
        // mm, 0.12 m.
        const double dwaM = disp / (4.0 * tpc) * (1025.0 - rho) / 25.0 / 1000.0;
        if (v == 0)
            expectNumber(g, t - dwaM);
        if (v == 1)
            expectNumber(g, disp * rho / 1025.0);
        if (v == 2)
            expectNumber(g, tpc * rho / 1025.0);
        // Draught room to the summer mark plus the allowance, in cm times the tpc corrected for
        // the water's density.
        if (v == 3)
            expectNumber(g, (summer + dwaM - t) * 100.0 * tpc * rho / 1025.0);
    };
    m["oship.hydrostatic_load"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double rho = g.p[1], h = g.p[2], w = g.p[3], ht = g.p[4];
        if (v == 0 || v == 2)
            expectNumber(g, rho * 9.81 * h);
        // Variant 1 applies the pressure at h to the whole panel, while variant 3 takes it at the
        // centroid.
        if (v == 1)
            expectNumber(g, rho * 9.81 * h * w * ht);
        if (v == 3)  // pressure at the centroid times the area
            expectNumber(g, rho * 9.81 * (h + ht / 2.0) * w * ht);
    };
    m["oship.heavy_lift"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double disp = g.p[1], kg = g.p[2], km = g.p[3], w = g.p[4], head = g.p[5];
        // The suspended weight acts at the head height, so G and GM are worked out as if w were
        // already there.
        const double gm = km - (disp * kg + w * head) / (disp + w);
        if (v == 0)
            expectNumber(g, gm);
        if (v == 1)
            expectNumber(g, deg(std::atan(w * g.p[6] / ((disp + w) * gm))));
        // Inverse of variant 1: the outreach that gives a list of p[6] degrees.
        if (v == 2)
            expectNumber(g, std::tan(rad(g.p[6])) * (disp + w) * gm / w);
        if (v == 3)
            expectNumber(g, w * (head - g.p[7]) / disp);
    };
    // ---- manoeuvring and anchoring
    m["oship.wheel_over"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double alt = g.p[1], r = g.p[2], s = g.p[3], rot = g.p[4];
        // The arc touches both tracks, starting R tan(A/2) before their crossing.
        if (v == 0)
            expectNumber(g, r * std::tan(rad(alt / 2)));
        if (v == 1)
            expectNumber(g, r * std::tan(rad(alt / 2)) / s * 60.0);
        if (v == 2) {
            // Knots over radians per hour gives nautical miles. 12 knots at 10 degrees a minute
            // (10.47 rad/h) is a radius of about 1.15, and a 60-degree alteration starts about
            // 0.66 before the crossing.
            const double radius = s / rad(rot * 60.0);  // knots over radians per hour
            expectNumber(g, radius * std::tan(rad(alt / 2)));
        }
        if (v == 3)
            expectNumber(g, alt / rot);
        if (v == 4)
            expectNumber(g, g.p[5]);  // the advance, whatever the transfer
    };
    m["oship.stopping"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double s = g.p[1], t = g.p[2], e = g.p[4];
        const double ms = s * 1852.0 / 3600.0;
        // Speed falling linearly to zero averages s/2 over t minutes: 12 knots over 10 minutes
        // gives 1.0.
        if (v == 0)
            expectNumber(g, s * t / 120.0);
        // Inverse of the same triangle: minutes to stop within p[3].
        if (v == 1)
            expectNumber(g, 2.0 * g.p[3] / s * 60.0);
        if (v == 2)
            expectNumber(g, s - s * e / t);
        // Speed in m/s over the stopping time in seconds.
        if (v == 3)
            expectNumber(g, ms / (t * 60.0));
        if (v == 4)  // area of the remaining triangle of the speed-time graph
            expectNumber(g, 0.5 * (s * (t - e) / t) * (t - e) / 60.0);
    };
    m["oship.swing_circle"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The cable is counted in shackles of 27.5.
        const double loa = g.p[1], depth = g.p[2], hawse = g.p[3], cable = g.p[4] * 27.5;
        if (v == 0)
            expectNumber(g, cable + loa);
        // Horizontal reach of a straight cable from the hawse, p[3] above the water: 137.5 with
        // depth 20 and hawse 10 gives sqrt(137.5² - 30²), about 134.2, plus loa.
        if (v == 1)
            expectNumber(g, std::sqrt(cable * cable - (depth + hawse) * (depth + hawse)) + loa);
        if (v == 2) {
            const double paid = firstNumber(g.q.a);
            // A whole number of shackles, at least p[5] times the depth and the fewest that do.
            // p[5] = 6 at depth 25 needs 150, so five (137.5) fall short and six (165) is the
            // answer.
            EXPECT_GE(paid, g.p[5] * depth) << g.q.ques;
            EXPECT_LT(paid - 27.5, g.p[5] * depth) << "one shackle fewer would not do";
            EXPECT_NEAR(std::fmod(paid, 27.5), 0.0, 1e-6);
        }
        if (v == 3)
            expectNumber(g, g.p[6] - cable - loa);
    };
    m["oship.anchor_drag"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double r = g.p[1], d1 = g.p[2], d2 = g.p[3], dt = g.p[4];
        // Change of range per minute between two fixes dt apart.
        const double perMin = (d2 - d1) / dt;
        if (v == 0)
            expectNumber(g, d1 - r);
        if (v == 1)
            expectNumber(g, perMin * 60.0 / 1852.0);
        if (v >= 2)  // to a shoal or to an alarm circle
            expectNumber(g, (g.p[5] - d2) / perMin);
    };
    m["oship.current_turn"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double alt = g.p[1], rot = g.p[2], c = g.p[3], s = g.p[4];
        if (v == 0)
            expectNumber(g, c * 1852.0 / 60.0 * (alt / rot));
        if (v == 1)
            expectNumber(g, deg(std::asin(c / s)));
        if (v == 2)
            expectNumber(g, std::sqrt(s * s - c * c));
        if (v >= 3) {  // leeway carries her away from the wind
            // These variants reuse p[1] to p[3] as heading, leeway and wind side. A positive p[3]
            // adds the leeway in variant 3 and subtracts it in variant 4.
            const double heading = g.p[1], leeway = g.p[2], portWind = g.p[3] > 0 ? 1 : -1;
            const double expected =
                v == 3 ? heading + portWind * leeway : heading - portWind * leeway;
            expectDirection(g, firstNumber(g.q.a), expected, 1e-9);
        }
    };
    m["oship.turn_heel"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // tan heel = v² bg / (g r GM), with the lever bg taken as p[3] - p[4].
        const double bg = g.p[3] - g.p[4], gm = g.p[5];
        if (v == 0 || v == 2) {
            const double ms = g.p[1] * 1852 / 3600;
            // Variant 2 gives a turn rate in degrees per minute, made radians per second so speed
            // over it yields metres.
            const double r = v == 0 ? g.p[2] : ms / rad(g.p[2] / 60);
            expectNumber(g, deg(std::atan(ms * ms * bg / (9.81 * r * gm))));
        } else {
            // The other variants solve for the speed at a heel of p[6] degrees, then turn m/s back
            // into knots.
            const double ms = std::sqrt(std::tan(rad(g.p[6])) * 9.81 * g.p[2] * gm / bg);
            expectNumber(g, ms * 3600 / 1852);
        }
    };
    m["oship.mob_delay"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double s = g.p[1], c = g.p[3], back = g.p[4];
        if (v == 0)
            expectNumber(g, s * 1852.0 / 3600.0 * g.p[2]);
        if (v == 1)
            expectNumber(g, c * 1852.0 * g.p[2] / 60.0);
        if (v == 2)
            expectNumber(g, s * g.p[2] / back);
    };
    m["oship.squat_speed"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cb = g.p[5];
        if (v <= 1) {
            const double allowed = g.p[1] + g.p[2] - g.p[3] - g.p[4];
            const double k = v == 0 ? 100.0 : 50.0;
            // Squat is taken as cb v² / 100 in open water and / 50 when confined, solved for v.
            // 0.5 allowed with cb 0.8 in open water gives about 7.9 knots.
            expectNumber(g, std::sqrt(k * allowed / cb));
        }
        if (v == 2)
            expectNumber(g, g.p[6] * std::sqrt(0.5));
        if (v == 3)
            expectNumber(g, (g.p[7] * g.p[3]) / (g.p[8] * g.p[1]));
    };
    m["oship.heel_draught"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double t = g.p[1], b = g.p[2], heel = g.p[3], depth = g.p[4];
        // Low corner of a box section rotated about its waterline centre.
        auto deepest = [&](double h) { return t * std::cos(rad(h)) + b / 2 * std::sin(rad(h)); };
        // t 8, b 20 at 5 degrees gives 7.97 + 0.87, about 8.84.
        if (v == 0)
            expectNumber(g, deepest(heel));
        if (v == 1)
            expectNumber(g, deepest(heel) - t);
        if (v == 2)
            expectNumber(g, depth - deepest(heel));
        if (v == 3) {
            const double h = firstNumber(g.q.a);
            // The answer's heel must bring the low corner to depth, within about what 0.05 degree
            // moves the corner at half beam.
            EXPECT_NEAR(deepest(h), depth, 0.05 * b / 2 * rad(1.0) + 1e-6) << g.q.ques;
        }
    };
    // ---- cargo watch
    m["oship.draft_survey"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double f = g.p[1], mid = g.p[2], a = g.p[3];
        if (v == 0)
            expectNumber(g, (f + a + 6 * mid) / 8);
        if (v == 1) {
            const double sag = mid - (f + a) / 2;  // midships deeper than the ends: sagging
            expectNumber(g, std::fabs(sag) * 100.0);
            EXPECT_TRUE(contains(g.q.a, sag > 0 ? "sagging" : "hogging")) << g.q.a;
        }
        if (v == 2)
            expectNumber(g, g.p[4] * g.p[5] / 1.025);
        if (v == 3) {
            const double d1 = g.p[4], lo = g.p[5], hi = g.p[6], qm = g.p[7];
            // Interpolation between rows lo and hi, 0.1 apart from d1: qm 0.03 past d1 takes 30 %
            // of the step.
            expectNumber(g, lo + (hi - lo) * (qm - d1) / 0.1);
        }
        if (v == 4)
            expectNumber(g, (g.p[6] - g.p[7]) - (g.p[4] - g.p[5]));
        if (v == 5) {
            const double trim = g.p[4], lcf = g.p[5], tpc = g.p[6], lbp = g.p[7];
            const std::string a5 = g.q.a;
            // Magnitude to one decimal: trim x |lcf| x tpc x 100 / lbp. The next check wants "Add"
            // only for lcf > 0.
            EXPECT_NEAR(firstNumber(a5), trim * std::fabs(lcf) * tpc * 100 / lbp, 0.05 + 1e-9);
            // trimmed by the stern: the correction is positive when the LCF is aft
            EXPECT_EQ(a5.starts_with("Add"), lcf > 0) << g.q.ques << " -> " << a5;
        }
    };
    m["oship.ullage_volume"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            // The ullage p[1] plus the correction p[5] is interpolated in a table stepping 0.1
            // from u1.
            const double u = g.p[1] + g.p[5], u1 = g.p[2], v1 = g.p[3], v2 = g.p[4];
            expectNumber(g, v1 + (v2 - v1) * (u - u1) / 0.1);
        }
        const double v15 = g.p[9] * g.p[6];
        if (v == 2)
            expectNumber(g, v15);
        if (v == 3)  // weight in air: density at 15 °C less 0.0011
            expectNumber(g, v15 * (g.p[7] - 0.0011));
        // p[8] = 0.0008 at 25 degrees gives 0.992.
        if (v == 4)
            expectNumber(g, 1 - g.p[8] * (g.p[9] - 15));
    };
    m["oship.loading_rate"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double q = g.p[1], r = g.p[2];
        if (v == 0) {
            EXPECT_EQ(g.q.a, durationText(q / r * 60));
        }
        if (v == 1) {
            EXPECT_EQ(g.q.a, clockText(g.p[3], q / r * 60));
        }
        if (v == 2)
            expectNumber(g, q / (g.p[6] / 60));
        if (v == 3) {
            // The last p[4] goes at the slower p[5]: 10000 at 1000 with the last 500 at 250 takes
            // 9.5 + 2 hours, "11 h 30 min".
            EXPECT_EQ(g.q.a, durationText((q - g.p[4]) / r * 60 + g.p[4] / g.p[5] * 60));
        }
    };
    m["oship.lashing"] = [](const Generated& g) {
        // CSS Code Annex 13: MSL in percent of breaking strength, by device.
        const double pct[] = {50, 50, 33, 80, 30, 70};
        const int v = int(g.p[0]);
        const double bs = g.p[2], mass = g.p[3];
        if (v == 0)
            expectNumber(g, bs * pct[int(g.p[1])] / 100);
        if (v == 1)
            expectNumber(g, mass * 9.81);
        if (v == 2)
            expectNumber(g, bs / 1.5);
        if (v == 3)
            expectNumber(g, mass * g.p[4]);
        if (v == 4)
            expectNumber(g, g.p[5] * mass * 9.81);
    };
    m["oship.dew_point"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {  // Magnus: saturation at the dew point equals actual vapour pressure
            const double t = g.p[1], rh = g.p[2];
            auto es = [](double x) { return 6.112 * std::exp(17.62 * x / (243.12 + x)); };
            const double dp = firstNumber(g.q.a);
            // The dew point read from the answer must reproduce the humidity; 0.6 points absorbs a
            // rounded dew point.
            EXPECT_NEAR(es(dp) / es(t) * 100.0, rh, 0.6) << g.q.ques << " -> " << g.q.a;
        }
        if (v == 1) {
            EXPECT_EQ(g.q.a.starts_with("Ventilate"), g.p[4] < g.p[3]) << g.q.a;
        }
        if (v == 2) {
            // A margin of 3 applies here: "Ventilate" only when p[6] is at most p[5] - 3, the
            // threshold variant 3 asks for.
            EXPECT_EQ(g.q.a.starts_with("Ventilate"), g.p[6] <= g.p[5] - 3) << g.q.a;
        }
        if (v == 3)
            expectNumber(g, g.p[5] - 3);
    };
    m["oship.imdg_pg"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        std::string expected;
        if (v <= 1) {  // IMDG 2.3.2.1
            const double fp = g.p[1], ibp = g.p[2];
            expected = ibp <= 35 ? "I" : fp < 23 ? "II" : "III";
        } else {  // IMDG 2.6.2.2.4.1
            const double ld = g.p[3];
            const double lim[2][3] = {{5, 50, 300}, {50, 200, 1000}};
            const double* l = lim[v == 2 ? 0 : 1];
            // Variant 2 takes the first row, 3 the second. Above the top limit nothing is set: 120
            // against the first row is III.
            expected = ld <= l[0] ? "I" : ld <= l[1] ? "II" : ld <= l[2] ? "III" : "";
        }
        if (expected.empty()) {
            EXPECT_TRUE(contains(g.q.a, "Not toxic enough")) << g.q.a;
        } else {
            EXPECT_EQ(g.q.a, "Packing group " + expected) << g.q.ques;
        }
    };
    m["oship.tanktop_load"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double h = g.p[1];
        if (v == 0)
            expectNumber(g, h / g.p[2]);
        if (v == 1)
            expectNumber(g, g.p[3] * g.p[2]);
        if (v == 2)
            expectNumber(g, g.p[4] / g.p[5]);
        if (v == 3)
            expectNumber(g, g.p[2] * h);
    };
    // ---- inspection of spaces
    m["oship.wastage"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // A p[2] of 20 % on 20 allows a loss of 4.
        const double t0 = g.p[1], margin = t0 * g.p[2] / 100, tm = g.p[3];
        if (v == 0)
            expectNumber(g, (t0 - tm) / t0 * 100);
        if (v == 1)
            expectNumber(g, t0 - margin);
        if (v == 2)
            expectNumber(g, t0 - 0.75 * margin);
        if (v == 3) {
            const double lost = t0 - tm;
            // t0 20 measured at 16.5 has lost 3.5, above 3 but not 4, so "Substantial".
            const char* start = lost > margin          ? "Beyond"
                                : lost > 0.75 * margin ? "Substantial"
                                                       : "Acceptable";
            EXPECT_TRUE(g.q.a.starts_with(start)) << g.q.ques << " -> " << g.q.a;
        }
    };
    m["oship.corrosion_rate"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Thickness lost between the readings p[1] and p[3] over the years p[4] - p[2].
        const double perYear = (g.p[1] - g.p[3]) / (g.p[4] - g.p[2]);
        if (v == 0)
            expectNumber(g, perYear);
        if (v == 1)
            expectNumber(g, (g.p[3] - g.p[5]) / perYear);
        if (v == 2)
            expectNumber(g, g.p[3] - perYear * g.p[6]);
    };
    m["oship.coating"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double area = g.p[1];
        if (v == 0)
            expectNumber(g, g.p[3] / area * 100);
        if (v == 1) {  // local breakdown is present, so at least FAIR
            // Either kind of breakdown past its share of the area (p[2] at 20 %, p[3] at 10 %)
            // makes it POOR.
            EXPECT_EQ(g.q.a, g.p[2] >= 0.2 * area || g.p[3] >= 0.1 * area ? "POOR" : "FAIR");
        }
        if (v == 2) {
            EXPECT_EQ(g.q.a, g.p[4] >= 0.2 * area ? "FAIR" : "GOOD");
        }
    };
    m["oship.leak_sounding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double area = g.p[1] * g.p[2], s1 = g.p[3], s2 = g.p[4], minutes = g.p[5];
        const double cmPerMin = (s2 - s1) / minutes;
        // A 50 area rising 2 cm in 10 minutes gives 0.002 x 50 x 60 = 6 per hour.
        const double m3h = area * cmPerMin / 100 * 60;
        if (v == 0)
            expectNumber(g, m3h);
        if (v == 1)
            expectNumber(g, (g.p[6] - s2) / cmPerMin);
        if (v == 2)
            expectNumber(g, m3h + g.p[6]);
        if (v == 3)
            expectNumber(g, s2 + cmPerMin * 60 * g.p[7]);
    };
    m["oship.tank_ventilation"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double vol = g.p[1], fan = g.p[2], n = g.p[3], h = g.p[4];
        if (v == 0) {
            // n changes of vol at the fan's hourly rate, in minutes.
            EXPECT_EQ(g.q.a, durationText(n * vol / fan * 60));
        }
        if (v == 1)
            expectNumber(g, fan * h / vol);
        if (v == 2)
            expectNumber(g, n * vol / h);
        if (v == 3) {
            EXPECT_EQ(g.q.a, durationText(n * vol / (fan + g.p[5]) * 60));
        }
    };
    m["oship.inspection_plan"] = [](const Generated& g) {
        const int y = int(g.p[3]), mo = int(g.p[4]);
        if (g.p[0] == 0) {
            EXPECT_EQ(g.q.a, dateAfter(y, mo, int(g.p[5]), int(g.p[2])));
        } else {  // rounds needed: spaces / per month, rounded up
            // Integer ceiling: 10 spaces at 3 a month need 4 rounds, the last 3 months after the
            // start month.
            const int rounds = (int(g.p[2]) + int(g.p[5]) - 1) / int(g.p[5]);
            const std::string last = dateAfter(y, mo, 1, rounds - 1);
            // Only month and year count: "1 June 2027" becomes "June 2027".
            EXPECT_EQ(g.q.a, last.substr(last.find(' ') + 1)) << g.q.ques;
        }
    };
    // ---- legislation
    m["oship.survey_window"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const int y = int(g.p[1]), mo = int(g.p[2]), d = int(g.p[3]);
        if (v <= 1) {  // anniversary p[4] years before expiry, plus or minus 3 months
            // Two years before a 15 June 2030 expiry, variant 0 opens on 15 March 2028.
            EXPECT_EQ(g.q.a, dateAfter(y, mo, d, -12 * int(g.p[4]) + (v == 0 ? -3 : 3)));
        }
        if (v == 2) {  // second anniversary (3 years before expiry) less 3 months
            EXPECT_EQ(g.q.a, dateAfter(y, mo, d, -36 - 3));
        }
        if (v == 3) {  // third anniversary (2 years before expiry) plus 3 months
            EXPECT_EQ(g.q.a, dateAfter(y, mo, d, -24 + 3));
        }
        if (v >= 4) {
            using namespace std::chrono;
            // p[5] packs month * 100 + day, so 315 is 15 March of year p[4].
            const int cy = int(g.p[4]), cm = int(g.p[5]) / 100, cd = int(g.p[5]) % 100;
            const year_month_day expiry{year{y}, month(mo), day(d)};
            const year_month_day done{year{cy}, month(cm), day(cd)};
            // Renewal within 3 months before expiry keeps the old expiry date as the base.
            const bool late = sys_days{done + months{3}} >= sys_days{expiry};
            EXPECT_EQ(late, v == 5);
            // A renewal inside the window runs 60 months from the old expiry, otherwise from
            // completion; only variant 5 may be inside.
            EXPECT_EQ(g.q.a, late ? dateAfter(y, mo, d, 60) : dateAfter(cy, cm, cd, 60));
        }
    };
    m["oship.drill_interval"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            const int months[] = {3, 3, 2, 3, 6};
            // p[1] indexes five intervals and must be 0 to 4.
            EXPECT_EQ(g.q.a, dateAfter(int(g.p[2]), int(g.p[3]), int(g.p[4]), months[int(g.p[1])]));
        } else {
            // More than a quarter of p[5] replaced needs the drill within 24 hours: 6 of 20 is 30
            // %.
            const bool soon = g.p[6] / g.p[5] > 0.25;
            EXPECT_TRUE(g.q.a.starts_with(soon ? "Within 24 hours" : "At the next monthly"))
                << g.q.ques;
            // Reading from the colon skips any earlier number in the answer.
            EXPECT_NEAR(firstNumber(g.q.a.substr(g.q.a.find(':'))), 100 * g.p[6] / g.p[5],
                        0.05 + 1e-9);
        }
    };
    m["oship.ism_isps_dates"] = [](const Generated& g) {
        const int v = int(g.p[0]), y = int(g.p[1]), mo = int(g.p[2]), d = int(g.p[3]);
        // Used for variants 0, 1, 2 and 5; 3 and 4 take their own branches.
        const int months[] = {-3, 3, 3, 0, 0, 12};
        if (v == 3) {
            EXPECT_EQ(g.q.a, dateAfter(y, mo, d, 0, 7));
        } else if (v == 4) {  // once each calendar year, no more than 18 months apart
            // 18 months stays within next year only while mo is at most 6: mo 4 gives October of y
            // + 1, while mo 9 falls back to 31 December of y + 1.
            const bool eighteenFirst = mo + 18 <= 24;
            EXPECT_EQ(g.q.a, eighteenFirst ? dateAfter(y, mo, d, 18)
                                           : "31 December " + std::to_string(y + 1));
        } else {
            EXPECT_EQ(g.q.a, dateAfter(y, mo, d, months[v]));
        }
    };
    m["oship.stcw_service"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            const double total = g.p[1] + g.p[2] + g.p[3];
            // The three periods are summed against 12 in variant 0 and 3 in variant 1, and the sum
            // must appear exactly.
            EXPECT_EQ(g.q.a.starts_with("Yes"), total >= (v == 0 ? 12.0 : 3.0)) << g.q.ques;
            EXPECT_NEAR(firstNumber(g.q.a), total, 1e-9);
        } else {
            const double limit = v == 2 ? 0.25 : 0.05;
            EXPECT_EQ(g.q.a.starts_with("No"), g.p[1] > limit) << g.q.ques << " -> " << g.q.a;
        }
    };
    return m;
}

}  // namespace velmor::bankgen::checks

namespace velmor::bankgen {
namespace {

// A verdict option quotes a figure and a limit ("Yes: 24.3 l/nm is not more than 30 l/nm"); a
// wrong option must be wrong by its verdict or by the limit it quotes, never by a comparison
// that is false in its own text.
TEST(OperationalShipDecisions, NoOptionContradictsItsOwnFigures) {
    // Captures a figure, a relation and a limit with no digit between figure and relation. Longer
    // phrases precede their prefixes, so "exceeds the limit of" is captured whole.
    static const std::regex claim(
        R"(([0-9]+(?:\.[0-9]+)?)[^0-9]*?(exceeds the limit of|exceeds|does not exceed|is within the limit of|is not more than|is below|fewer than the|at least the|more than the) ([0-9]+(?:\.[0-9]+)?))");
    for (const char* id :
         {"oship.oil_discharge_check", "oship.drill_interval", "oship.stcw_service"}) {
        const TemplateInfo* t = findTemplate(id);
        ASSERT_NE(t, nullptr) << id;
        Rng rng(seedFor(id) ^ 0xD1CE);
        int claims = 0;
        for (int i = 0; i < 500; ++i) {
            const Generated g = t->computed(rng);
            // Right and wrong options alike are checked.
            for (const std::string* option : {&g.q.a, &g.q.b, &g.q.c, &g.q.d}) {
                std::smatch m;
                // Only the first claim in each option is examined.
                if (!std::regex_search(*option, m, claim))
                    continue;
                ++claims;
                const double x = std::stod(m[1]), y = std::stod(m[3]);
                const std::string rel = m[2];
                // "exceeds" and "more than the" need x > y, "is below" and "fewer than the" x < y,
                // "at least the" x >= y, the rest x <= y. "Yes: 24.3 l/nm is not more than 30
                // l/nm" passes as 24.3 <= 30.
                const bool holds = rel.starts_with("exceeds") || rel == "more than the" ? x > y
                                   : rel == "is below" || rel == "fewer than the"       ? x < y
                                   : rel == "at least the"                              ? x >= y
                                                                                        : x <= y;
                EXPECT_TRUE(holds) << g.q.ques << " -> " << *option;
            }
        }
        // Too few matches over 500 questions means the check tested almost nothing.
        EXPECT_GT(claims, 100) << id << ": the pattern no longer matches its options";
    }
}

}  // namespace
}  // namespace velmor::bankgen
