// Independent checks of the computed templates written for the engine management level, plant
// planning and operation, propulsion, fuel, lubrication, electrical and electronic equipment,
// maintenance.

#include <algorithm>
#include <array>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// Registers one check per engine-management template id. Each check is a lambda that recomputes
// the expected answer from the generated parameter vector and compares it with the question's key.
// Every lambda reads g.p, whose first entry, truncated by form, picks the question variant; the
// lambda switches on it, and the default branch covers the last variant and any higher value. Most
// branches go through expectKey, which first requires the stem to state its rounding. Branches
// whose key is a whole count, a clock time or a value found by search read the key's first number
// and test it against the defining condition instead. Some lambdas also assert realism bounds on
// the parameters before switching, so unrealistic generation fails even when the arithmetic
// matches.
constexpr double kRoot3 = 1.7320508075688772;

// The variant selector is stored as a double in p[0] and truncated toward zero, so 2.9 selects
// form 2. p.at throws when the vector is empty, while the lambdas below index the remaining
// entries unchecked.
int form(const Generated& g) {
    return static_cast<int>(g.p.at(0));
}

// The stem tells the candidate how to round.
void expectRoundingStated(const Generated& g) {
    const auto& q = g.q.ques;
    // Any one of the four phrases is enough. std::string::find is case-sensitive, so a stem that
    // only says "Round" with a capital letter would fail.
    EXPECT_TRUE(q.find("nearest") != std::string::npos ||
                q.find("decimal place") != std::string::npos ||
                q.find("whole number") != std::string::npos || q.find("round") != std::string::npos)
        << q;
}

// The number in the key, after checking the stem states its rounding.
void expectKey(const Generated& g, double expected) {
    // The stem check runs first, so a key can match numerically and still fail the test when the
    // stem never tells the candidate how to round.
    expectRoundingStated(g);
    expectNumber(g, expected);
}

// Minutes after midnight from "hhmm".
int clockMinutes(const std::string& s) {
    // Example: "0745" gives 7 * 60 + 45 = 465. std::stoi throws on a non-numeric pair, and substr
    // throws std::out_of_range on a string shorter than two characters, so a malformed key fails
    // by exception rather than by comparison.
    return std::stoi(s.substr(0, 2)) * 60 + std::stoi(s.substr(2, 2));
}

}  // namespace

// Builds the whole map on each call. Keys are template ids with the "mplant." prefix; each value
// captures nothing and depends only on the Generated object it is given.
CheckMap engineManagementPlantChecks() {
    CheckMap m;

    // ---- electrical plant ----
    m["mplant.gen_load"] = [](const Generated& g) {
        const auto& p = g.p;
        const double v = p[1], kw = p[2], pf = p[3], srat = p[4];
        // Apparent power from real power: 400 kW at 0.8 power factor gives 500 kVA. Case 2 then
        // takes the reactive part sqrt(500² − 400²) = 300 kvar.
        const double s = kw / pf;
        switch (form(g)) {
            case 0:
                expectKey(g, s);
                break;
            case 1:
                // Three-phase line current in amperes: kW is scaled to watts and divided by √3 · V
                // · pf.
                expectKey(g, kw * 1000.0 / (kRoot3 * v * pf));
                break;
            case 2:
                expectKey(g, std::sqrt(s * s - kw * kw));
                break;
            case 3:
                // Below 0.8 power factor the alternator limit, not the engine, governs.
                EXPECT_LT(pf, 0.8);
                // The kW available is capped by the alternator's kVA rating times the power
                // factor, e.g. 1000 kVA at 0.7 gives 700 kW.
                expectKey(g, srat * pf);
                break;
            default:
                // Loading as a percentage of the set's rating, for example 500 kVA on a 625 kVA
                // set is 80 %.
                expectKey(g, s / srat * 100.0);
        }
    };
    m["mplant.gen_number"] = [](const Generated& g) {
        const auto& p = g.p;
        const double set = p[1], load = p[2], lim = p[3], n = p[4];
        switch (form(g)) {
            case 0: {
                static const std::array<std::string, 10> words{
                    "None", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
                // Each set may carry lim percent of its rating. With set 500, lim 85 and load 900,
                // each set takes 425 and 900 / 425 = 2.12, so ceil gives 3 and the key must start
                // with "Three". The 1e-9 keeps an exact multiple such as 850 from rounding up to
                // an extra set through floating-point error. words.at throws if more than nine
                // sets would be needed.
                const int sets = static_cast<int>(std::ceil(load / (set * lim / 100.0) - 1e-9));
                // Only the first word of the key, up to its first space, is compared, so the key
                // has to open with the spelled-out count.
                EXPECT_EQ(g.q.a.substr(0, g.q.a.find(' ')),
                          words.at(static_cast<std::size_t>(sets)))
                    << g.q.ques;
                // The running sets stay within the limit, one set fewer would not.
                EXPECT_LE(load, sets * set * lim / 100.0);
                EXPECT_GT(load, (sets - 1) * set * lim / 100.0);
                break;
            }
            case 1:
                // Percentage loading when the load is shared over all n running sets.
                expectKey(g, load / (n * set) * 100.0);
                break;
            case 2:
                // Spare capacity in kW left within the loading limit with n sets running.
                expectKey(g, n * set * lim / 100.0 - load);
                break;
            default:
                // Load the last set must carry if the other n − 1 run fully loaded; the assertion
                // below requires that this share is positive.
                expectKey(g, load - (n - 1) * set);
                EXPECT_GT(load, (n - 1) * set);
        }
    };
    m["mplant.load_sharing"] = [](const Generated& g) {
        const auto& p = g.p;
        const double fr = p[1], d1 = p[2], d2 = p[3], pr = p[4], load = p[5];
        // The no-load frequency is fixed by the first droop, and freq applies it to both sets, so
        // the two sets share one no-load point and differ only in slope.
        const double fnl = fr * (1.0 + d1 / 100.0);
        // Each set's droop line: frequency = no-load frequency - droop x rated f x share of load.
        auto freq = [&](double droop, double kw) { return fnl - droop / 100.0 * fr * kw / pr; };
        switch (form(g)) {
            case 0:
                expectKey(g, freq(d1, load));
                break;
            case 1: {
                // Both sets settle where their droop lines give the same frequency.
                const double p1 = firstNumber(g.q.a);
                // The tolerance is 0.2 % of rated frequency, which lets a rounded answer pass.
                // Equal frequencies mean d1 · p1 = d2 · (load − p1), which gives the split checked
                // next.
                EXPECT_NEAR(freq(d1, p1), freq(d2, load - p1), 0.002 * fr) << g.q.ques;
                // Example: load 1000 kW with droops 3 % and 5 % gives 1000 · 5 / 8 = 625 kW on the
                // first set. The set with the smaller droop takes the larger share.
                expectKey(g, load * d2 / (d1 + d2));
                break;
            }
            case 2: {
                const double p1 = load * d2 / (d1 + d2);
                EXPECT_NEAR(freq(d1, p1), freq(d2, load - p1), 1e-9);
                expectKey(g, freq(d1, p1));
                break;
            }
            default:
                // No-load setting needed so the first set runs at exactly rated frequency with
                // this load. It inverts freq by solving fnl for freq = fr.
                expectKey(g, fr + d1 / 100.0 * fr * load / pr);
        }
    };
    m["mplant.pf_correction"] = [](const Generated& g) {
        const auto& p = g.p;
        const double kw = p[1], pf1 = p[2], pf2 = p[3];
        // Reactive power is kW · tan φ, with tan φ written as sqrt(1/pf² − 1). At 400 kW and pf
        // 0.8 this gives 400 · 0.75 = 300 kvar.
        const double q1 = kw * std::sqrt(1.0 / (pf1 * pf1) - 1.0);
        const double q2 = kw * std::sqrt(1.0 / (pf2 * pf2) - 1.0);
        switch (form(g)) {
            case 0:
                // Capacitor rating is the reactive power removed. Correcting the example above to
                // pf 1.0 takes q2 to zero, so the key is 300 kvar.
                expectKey(g, q1 - q2);
                break;
            case 1:
                // Percentage drop in apparent power: 500 kVA down to 400 kVA is a 20 % reduction.
                expectKey(g, (kw / pf1 - kw / pf2) / (kw / pf1) * 100.0);
                break;
            case 2:
                expectKey(g, kw / pf1 - kw / pf2);
                break;
            default:
                expectKey(g, q1);
        }
    };
    m["mplant.battery"] = [](const Generated& g) {
        const auto& p = g.p;
        const double v = p[1], w = p[2], h = p[3], use = p[4], cap = p[5], ich = p[6], eff = p[7];
        // The duty named in the stem is the one SOLAS sets for that ship type.
        if (form(g) == 0 || form(g) == 2) {
            // A duty of 36 hours requires the stem to contain "II-1/42" and 18 hours "II-1/43".
            // Any other duration requires the text "30 minutes". Exact equality on doubles works
            // here because the generator stores these durations as whole values.
            const std::string reg = h == 36.0 ? "II-1/42" : (h == 18.0 ? "II-1/43" : "30 minutes");
            EXPECT_NE(g.q.ques.find(reg), std::string::npos) << g.q.ques;
        }
        switch (form(g)) {
            case 0:
                // Capacity in ampere-hours divided by the usable fraction. Example: 1200 W at 24 V
                // is 50 A; over 18 h that is 900 Ah, and at use 0.8 the battery needs 1125 Ah.
                expectKey(g, w / v * h / use);
                break;
            case 1:
                // The inverse question gives the hours the stated capacity supports for load w.
                expectKey(g, cap * use * v / w);
                break;
            case 2:
                expectKey(g, cap * use * v / h);
                break;
            default:
                // Recharge time in hours: the usable ampere-hours divided by the charging current
                // times charge efficiency.
                expectKey(g, cap * use / (ich * eff));
        }
    };
    m["mplant.voltage_drop"] = [](const Generated& g) {
        const auto& p = g.p;
        const double v = p[1], i = p[2], len = p[3], r = p[4], pf = p[5];
        // Three-phase drop in volts: √3 · I · R, with R taken per 1000 m of cable and scaled to
        // len metres, times power factor.
        const double drop3 = kRoot3 * i * r * len / 1000.0 * pf;
        switch (form(g)) {
            case 0:
                expectKey(g, drop3);
                break;
            case 1:
                expectKey(g, drop3 / v * 100.0);
                break;
            // There is no expectKey in this branch. The answer's length is checked through the
            // condition that defines it, with a ±0.05 percentage-point band, and the stem's
            // rounding is not checked.
            case 2: {
                // At the answer's length the drop is 6 % of the supply voltage.
                const double l = firstNumber(g.q.a);
                EXPECT_NEAR(kRoot3 * i * r * l / 1000.0 * pf / v, 0.06, 0.0005) << g.q.ques;
                break;
            }
            default:
                // This variant is only generated for 230 V. The factor 2 counts both go and return
                // conductors in place of √3.
                EXPECT_EQ(v, 230.0);
                expectKey(g, 2.0 * i * r * len / 1000.0 * pf / v * 100.0);
        }
    };
    m["mplant.motor_start"] = [](const Generated& g) {
        const auto& p = g.p;
        const double kw = p[1], v = p[2], eff = p[3], pf = p[4], k = p[5], idol = p[6], tap = p[7],
                     tq = p[8];
        // Full-load current from shaft power, dividing by efficiency and power factor as well as
        // √3 · V.
        const double flc = kw * 1000.0 / (kRoot3 * v * eff * pf);
        // The direct-on-line current stored in p[6] must agree with k times full-load current to
        // within 0.5 A. Otherwise the stem and the later cases would quote inconsistent figures.
        EXPECT_NEAR(idol, k * flc, 0.5);
        switch (form(g)) {
            case 0:
                expectKey(g, flc);
                break;
            case 1:
                expectKey(g, k * flc);
                break;
            case 2:
                // Star-delta starting draws one third of the direct-on-line current, and case 4
                // applies the same third to torque.
                expectKey(g, idol / 3.0);
                break;
            case 3:
                // An autotransformer at tap fraction t scales line current by t², so a 0.7 tap
                // gives 0.49 of the direct-on-line value.
                expectKey(g, tap * tap * idol);
                break;
            default:
                expectKey(g, tq / 3.0);
        }
    };
    m["mplant.insulation"] = [](const Generated& g) {
        const auto& p = g.p;
        const double r = p[1], t = p[2], x = p[3], vt = p[4];
        switch (form(g)) {
            case 0: {
                const double r40 = firstNumber(g.q.a);
                // Halving for every 10 °C: a reading colder than 40 °C is corrected downwards.
                EXPECT_EQ(r40 < r, t < 40.0) << g.q.ques;
                expectKey(g, r / std::pow(2.0, (40.0 - t) / 10.0));
                break;
            }
            case 1:
                expectKey(g, x / r);
                break;
            case 2:
                // Same halving rule, but referred to the temperature x given in the stem instead
                // of 40 °C.
                expectKey(g, r / std::pow(2.0, (x - t) / 10.0));
                break;
            default:
                expectKey(g, vt / (r * 1e6) * 1e6);
        }
    };
    m["mplant.earth_fault"] = [](const Generated& g) {
        const auto& p = g.p;
        // p[1] is taken as line voltage; dividing by √3 gives the phase-to-earth voltage used by
        // every case below.
        const double vph = p[1] / kRoot3;
        switch (form(g)) {
            case 0:
                expectKey(g, vph / p[2]);
                break;
            case 1:
                expectKey(g, vph / p[2]);
                break;
            case 2:
                expectKey(g, p[2] * p[2] * (vph / p[2]) / 1000.0);
                break;
            default:
                // Three phases, each with capacitance p[3] in microfarads, at angular frequency
                // 2πf from p[4]. The product gives the capacitive fault current.
                expectKey(g, 3.0 * 2.0 * kPiT * p[4] * p[3] * 1e-6 * vph);
        }
    };
    m["mplant.signal_4_20"] = [](const Generated& g) {
        const auto& p = g.p;
        static const std::array<std::pair<double, double>, 7> ranges{
            {{0, 10}, {0, 16}, {-1, 9}, {0, 150}, {0, 200}, {0, 12}, {0, 20}}};
        // p[1] indexes the seven-entry range table. at throws for any index above 6, so an
        // unlisted range fails the test outright.
        const auto [lo, hi] = ranges.at(static_cast<std::size_t>(p[1]));
        const double span = hi - lo;
        // The stem names the range the answer is scaled on.
        EXPECT_NE(g.q.ques.find("range of " + fixed(lo, 0) + " to " + fixed(hi, 0)),
                  std::string::npos)
            << g.q.ques;
        switch (form(g)) {
            case 0:
            case 2:
                // Forms 0 and 2 both convert a process value to loop current. For example, 5 on a
                // 0 to 10 range gives 4 + 16 · 0.5 = 12 mA.
                expectKey(g, 4.0 + 16.0 * (p[2] - lo) / span);
                break;
            case 1:
                // The reverse conversion: 12 mA on a −1 to 9 range gives −1 + 0.5 · 10 = 4.
                expectKey(g, lo + (p[2] - 4.0) / 16.0 * span);
                break;
            default:
                // A current change rather than an absolute reading, so the 4 mA offset drops out
                // and only the span scales.
                expectKey(g, p[2] / 16.0 * span);
        }
    };
    m["mplant.temp_sensor"] = [](const Generated& g) {
        const auto& p = g.p;
        switch (form(g)) {
            case 0:
                // The linear sensor rule has 100 at zero and a slope of 0.385 per degree, so 50 °C
                // gives 119.25.
                expectKey(g, 100.0 + 0.385 * p[1]);
                break;
            case 1:
                // This inverts case 0; a reading of 119.25 returns 50 °C.
                expectKey(g, (p[1] - 100.0) / 0.385);
                break;
            case 2:
                expectKey(g, 2.0 * p[1] / 0.385);
                break;
            default:
                // The reading p[1] is divided by the per-degree coefficient and the reference
                // temperature p[2] is added back.
                expectKey(g, p[1] / 0.041 + p[2]);
        }
    };
    m["mplant.controller"] = [](const Generated& g) {
        const auto& p = g.p;
        const double pb = p[1], e = p[2], du = p[3], span = p[4], ti = p[5], tm = p[6];
        // Gain from proportional band: 50 % band gives gain 2, and 200 % gives 0.5.
        const double kp = 100.0 / pb;
        switch (form(g)) {
            case 0:
                expectKey(g, kp * e);
                break;
            case 1:
                expectKey(g, kp);
                break;
            case 2:
                // Error, in process units, that produces output change du. The percentage error is
                // du / kp, which is scaled to the span.
                expectKey(g, du / kp / 100.0 * span);
                break;
            default:
                // Proportional response plus the integral repeat after time tm. The integral adds
                // kp · e once every ti, so tm = ti doubles the output.
                expectKey(g, kp * e + kp * e * tm / ti);
        }
    };
    m["mplant.safety_limits"] = [](const Generated& g) {
        const auto& p = g.p;
        switch (form(g)) {
            case 0:
                expectKey(g, p[1] * 1.20);
                break;
            case 1:
                expectKey(g, p[1] * 1.15);
                break;
            case 2:
                // p[2] equal to 1 selects the 10 % margin; any other value gives 5 %.
                expectKey(g, p[1] * (p[2] == 1.0 ? 1.10 : 1.05));
                break;
            case 3:
                expectKey(g, p[1] * 1.10);
                break;
            default:
                expectKey(g, 115.0 * p[1]);
        }
    };
    m["mplant.winding_check"] = [](const Generated& g) {
        const auto& p = g.p;
        switch (form(g)) {
            case 0: {
                const std::array<double, 3> r{p[1], p[2], p[3]};
                const auto [mn, mx] = std::minmax_element(r.begin(), r.end());
                // Imbalance is (max − min) over the mean of the three readings. Example: 1.00,
                // 1.02, 1.03 Ω give 0.03 / 1.0167 = 2.95 %.
                expectKey(g, (*mx - *mn) / ((r[0] + r[1] + r[2]) / 3.0) * 100.0);
                break;
            }
            case 1:
                expectKey(g, p[4] * p[4] / p[1]);
                break;
            case 2:
                // Converts p[1] by √3 and p[4]; this is the only case of the four that uses that
                // factor.
                expectKey(g, p[1] / (kRoot3 * p[4]));
                break;
            default:
                expectKey(g, p[4] * p[4] / p[1]);
        }
    };

    // ---- propulsion plant ----
    m["mplant.indicated_power"] = [](const Generated& g) {
        const auto& p = g.p;
        const double pmi = p[1], d = p[2], l = p[3], n = p[4], z = p[5], em = p[6], pw = p[7];
        // Only form 1 is four-stroke. Forms 0 and 2 onward use one power stroke per revolution.
        const bool four = form(g) == 1;
        // Realistic engines: mean piston speed 6 to 11 m/s.
        const double cm = 2.0 * l * n / 60.0;
        EXPECT_GE(cm, 6.0);
        EXPECT_LE(cm, 11.0);
        const double swept = kPiT * d * d / 4.0 * l;
        const double cycles = n / 60.0 / (four ? 2.0 : 1.0);
        // Indicated power in kW: pressure in bar scaled by 1e5 to pascals, times swept volume in
        // m³, power strokes per second and cylinder count, then divided by 1000.
        const double ip = pmi * 1e5 * swept * cycles * z / 1000.0;
        switch (form(g)) {
            case 0:
            case 1:
                expectKey(g, ip);
                break;
            case 2:
                expectKey(g, ip * em);
                break;
            case 3:
                expectKey(g, pw / ip * 100.0);
                break;
            default:
                // This inverts the power formula to recover the mean pressure in bar that would
                // give power pw.
                expectKey(g, pw * 1000.0 / (swept * cycles * z) / 1e5);
        }
    };
    m["mplant.heat_balance"] = [](const Generated& g) {
        const auto& p = g.p;
        const double bp = p[1], fuel = p[2], lcv = p[3], ex = p[4], cw = p[5], dt = p[6];
        // Fuel in kg/h is turned into kg/s and multiplied by the calorific value, giving heat
        // input in the same units as bp.
        const double qin = fuel / 3600.0 * lcv;
        const double eta = bp / qin * 100.0;
        // Thermal efficiency must lie between 35 % and 56 %, which rejects parameter sets no real
        // diesel would produce.
        EXPECT_GT(eta, 35.0);
        EXPECT_LT(eta, 56.0);
        switch (form(g)) {
            case 0:
                expectKey(g, eta);
                break;
            case 1:
                expectKey(g, qin);
                break;
            case 2:
                expectKey(g, qin * cw / 100.0);
                break;
            case 3:
                // The unaccounted share is what is left after brake power, exhaust and cooling. It
                // is negative if the stated losses overrun.
                expectKey(g, 100.0 - eta - ex - cw);
                break;
            default:
                // Cooling heat is divided by a heat capacity times temperature rise to give a
                // flow, then converted from per-second to per-hour, and the 1000 divisor scales
                // the unit.
                expectKey(g, qin * cw / 100.0 / (4.19 * dt) * 3600.0 / 1000.0);
        }
    };
    m["mplant.propeller_law"] = [](const Generated& g) {
        const auto& p = g.p;
        const double mcr = p[1], nm = p[2], x = p[3], heavy = p[4], fuel = p[5];
        switch (form(g)) {
            case 0:
                // Power varies with the cube of speed: 80 % of rated speed needs 0.512 of MCR.
                expectKey(g, mcr * std::pow(x / nm, 3));
                break;
            case 1: {
                const double n = firstNumber(g.q.a);
                // The answer's speed is cubed back to percent power and must land within 0.5
                // percentage point of the requested load x.
                EXPECT_NEAR(std::pow(n / nm, 3) * 100.0, x, 0.5) << g.q.ques;
                expectKey(g, nm * std::pow(x / 100.0, 1.0 / 3.0));
                break;
            }
            case 2:
                expectKey(g, std::pow(x / nm, 2) * 100.0);
                break;
            case 3:
                // For a heavy-running hull needing heavy % more power at a given speed, the engine
                // reaches MCR at a lower speed. 10 % gives nm · 0.969.
                expectKey(g, nm * std::pow(1.0 + heavy / 100.0, -1.0 / 3.0));
                break;
            default:
                expectKey(g, fuel * std::pow(x / nm, 3));
        }
    };
    m["mplant.torque_power"] = [](const Generated& g) {
        const auto& p = g.p;
        // Angular speed in rad/s from rev/min, shared by every case.
        const double w = 2.0 * kPiT * p[1] / 60.0;
        switch (form(g)) {
            case 0:
                expectKey(g, w * p[2]);
                break;
            case 1:
                expectKey(g, p[2] / w);
                break;
            case 2: {
                // Polar second moment of a solid round shaft, with the diameter given in mm.
                const double j = kPiT * std::pow(p[3] / 1000.0, 4) / 32.0;
                // Twist angle p[2] in degrees goes through rad; the torque is the product of 80e9,
                // j and the angle over the shaft length p[4], and times ω it gives power in kW.
                expectKey(g, w * 80e9 * j * rad(p[2]) / p[4] / 1000.0);
                break;
            }
            default:
                // 2π times the torque, converted to N·m, over the swept volume p[5] and p[6] is
                // returned as mean pressure in bar.
                expectKey(g, 2.0 * kPiT * p[2] * 1000.0 / (p[5] * p[6]) / 1e5);
        }
    };
    m["mplant.sfoc_load"] = [](const Generated& g) {
        const auto& p = g.p;
        const double mcr = p[1], ld = p[2], sf = p[3], price = p[4], lcv = p[5], cf = p[6];
        // Tonnes per day: kW at ld % load, times 24 h, times grams per kWh, divided by 1e6.
        // Example: 10000 kW at 75 % and 170 g/kWh gives 30.6 t.
        const double t = mcr * ld / 100.0 * 24.0 * sf / 1e6;
        switch (form(g)) {
            case 0:
                expectKey(g, t);
                break;
            case 1:
                expectKey(g, t * price);
                break;
            case 2:
                // The consumption is rescaled to a 42700 reference calorific value. Fuel with a
                // higher lcv gives a proportionally higher referenced figure.
                expectKey(g, sf * lcv / 42700.0);
                break;
            case 3:
                expectKey(g, t * cf);
                break;
            default:
                // Daily saving against a second operating point described by p[7] load and p[8]
                // consumption.
                expectKey(g, t - mcr * p[7] / 100.0 * 24.0 * p[8] / 1e6);
        }
    };
    m["mplant.air_compressor"] = [](const Generated& g) {
        const auto& p = g.p;
        const double v = p[1], p2 = p[2], pmin = p[3], fad = p[4], air = p[5], ns = p[6], p1 = p[7];
        switch (form(g)) {
            case 0:
                // Time in minutes to refill the receiver from p1 to p2 at free air delivery fad.
                expectKey(g, v * (p2 - p1) / fad * 60.0);
                break;
            case 1:
                expectKey(g, v * p2);
                break;
            case 2: {
                const double s = firstNumber(g.q.a);
                // Whole starts only: one more would take the receiver below the starting pressure.
                EXPECT_LE(s * air, v * (p2 - pmin) + 1e-9);
                EXPECT_GT((s + 1.0) * air, v * (p2 - pmin));
                expectRoundingStated(g);
                break;
            }
            case 3:
                // Receiver pressure after ns starts, each removing air / v bar.
                expectKey(g, p2 - ns * air / v);
                break;
            default:
                // Receiver volume needed for 12 starts between p2 and pmin.
                expectKey(g, 12.0 * air / (p2 - pmin));
        }
    };
    m["mplant.boiler"] = [](const Generated& g) {
        const auto& p = g.p;
        const double ms = p[1], hg = p[2], tf = p[3], mf = p[4], lcv = p[5], eta = p[6];
        // Heat added per unit of steam, taking the feed water's enthalpy as 4.19 times its
        // temperature.
        const double q = ms * (hg - 4.19 * tf);
        switch (form(g)) {
            case 0:
                expectKey(g, q / (mf * lcv) * 100.0);
                break;
            case 1:
                expectKey(g, q / (eta * lcv));
                break;
            case 2:
                expectKey(g, ms / mf);
                break;
            default:
                // The same heat divided by 2257.
                expectKey(g, q / 2257.0);
        }
    };
    m["mplant.blowdown"] = [](const Generated& g) {
        const auto& p = g.p;
        const double s = p[1], sf = p[2], sb = p[3], hb = p[4], tm = p[5], bp = p[6];
        // Solids balance: feed (steam + blowdown) x feed TDS = blowdown x boiler TDS.
        const double b = s * sf / (sb - sf);
        // The check restates the balance. A tolerance scaled by s · sb keeps it meaningful for
        // both small and large boilers.
        EXPECT_NEAR((s + b) * sf, b * sb, 1e-6 * s * sb);
        switch (form(g)) {
            case 0:
                expectKey(g, b);
                break;
            case 1:
                expectKey(g, b / (s + b) * 100.0);
                break;
            case 2:
                // Heat leaving with the blowdown, with the make-up water enthalpy subtracted as in
                // the boiler check. /3600 gives a per-second rate.
                expectKey(g, b * (hb - 4.19 * tm) / 3600.0);
                break;
            default:
                expectKey(g, bp / 100.0 * sb);
        }
    };
    m["mplant.steam_turbine"] = [](const Generated& g) {
        const auto& p = g.p;
        const double pw = p[1], h1 = p[2], h2s = p[3], eta = p[4], h2 = p[5], flow = p[6];
        // The actual enthalpy drop is the isentropic drop scaled by the turbine efficiency.
        const double dh = eta * (h1 - h2s);
        switch (form(g)) {
            case 0:
                // Steam flow in t/h for power pw: kW over kJ/kg gives kg/s, times 3600 over 1000.
                expectKey(g, pw / dh * 3600.0 / 1000.0);
                break;
            case 1:
                // Efficiency recovered from a measured exit enthalpy h2 rather than from eta.
                expectKey(g, (h1 - h2) / (h1 - h2s) * 100.0);
                break;
            case 2:
                expectKey(g, 3600.0 / dh);
                break;
            default:
                expectKey(g, flow * 1000.0 / 3600.0 * dh);
        }
    };
    m["mplant.gas_turbine"] = [](const Generated& g) {
        const auto& p = g.p;
        const double r = p[1], t1 = p[2] + 273.15, ec = p[3];
        // Isentropic compression temperature, with T1 converted to kelvin before the power is
        // applied; case 0 is the ideal cycle efficiency from it.
        const double t2s = t1 * std::pow(r, 0.4 / 1.4);
        switch (form(g)) {
            case 0:
                expectKey(g, (1.0 - t1 / t2s) * 100.0);
                break;
            case 1:
                expectKey(g, t2s - 273.15);
                break;
            case 2:
                // Real compressor outlet: the ideal rise is divided by compressor efficiency, then
                // converted back to °C.
                expectKey(g, t1 + (t2s - t1) / ec - 273.15);
                break;
            case 3:
                // Output falls by p[5] % for each degree of ambient p[6] above 15 °C; an ambient
                // below 15 raises it.
                expectKey(g, p[4] * (1.0 - p[5] / 100.0 * (p[6] - 15.0)));
                break;
            default:
                // p[7] is divided into 3600 and expressed as a percentage.
                expectKey(g, 3600.0 / p[7] * 100.0);
        }
    };
    m["mplant.liner_wear"] = [](const Generated& g) {
        const auto& p = g.p;
        const double bore = p[1], wear = p[2], hrs = p[3], lim = p[4], hpd = p[5], more = p[6];
        // Example: 1.2 mm wear in 12000 h is 0.0001 mm/h, which case 0 reports as 0.1 mm per 1000
        // h.
        const double rate = wear / hrs;  // mm per hour
        // Hours until wear reaches lim % of bore: a 500 mm bore at 0.6 % allows 3 mm, so 1.8 mm
        // remain, which takes 18000 h at the rate above.
        const double left = (bore * lim / 100.0 - wear) / rate;
        // Rejects a liner that is already past its limit, where every remaining-life case would go
        // negative.
        EXPECT_GT(left, 0.0);
        switch (form(g)) {
            case 0:
                expectKey(g, rate * 1000.0);
                break;
            case 1:
                expectKey(g, left);
                break;
            case 2:
                expectKey(g, left / hpd);
                break;
            default:
                expectKey(g, wear + rate * more);
        }
    };
    m["mplant.crank_deflection"] = [](const Generated& g) {
        const auto& p = g.p;
        const double bp = p[1], pt = p[2], tp = p[3], sb = p[4], bs = p[5], stroke = p[6];
        // The readings are in hundredths of a millimetre. tp is compared with the mean of bp and
        // bs, the two readings either side of it, so a positive value means tp reads higher than
        // that average.
        const double vert = (tp - (bp + bs) / 2.0) * 0.01;
        switch (form(g)) {
            case 0:
                expectKey(g, vert);
                break;
            case 1:
                expectKey(g, (pt - sb) * 0.01);
                break;
            case 2:
                expectKey(g, p[7] * stroke / 1e4);
                break;
            default:
                // The vertical figure as an absolute value per 10000 of stroke, so opening and
                // closing misalignment compare against one limit.
                expectKey(g, std::fabs(vert) / stroke * 1e4);
        }
    };
    m["mplant.cylinder_oil"] = [](const Generated& g) {
        const auto& p = g.p;
        const double pw = p[1], feed = p[2], rho = p[3], lday = p[4], acc = p[5], s = p[6],
                     mn = p[7], tank = p[8];
        // Daily litres: kW · 24 h · g/kWh gives grams, /1000 gives kg, and dividing by density rho
        // gives litres.
        const double litres = pw * 24.0 * feed / 1000.0 / rho;
        switch (form(g)) {
            case 0:
                expectKey(g, litres);
                break;
            case 1:
                // Inverse of case 0: the feed rate that a logged daily consumption lday implies.
                expectKey(g, lday * rho * 1000.0 / (pw * 24.0));
                break;
            case 2: {
                const double fr = firstNumber(g.q.a);
                EXPECT_GE(fr, mn - 0.005);  // never below the maker's minimum
                // Feed rate is acc times s, floored at the minimum mn; 0.2 · 2.5 = 0.5 below a
                // minimum of 0.6 gives 0.6. The check above adds 0.005 of slack for rounding.
                expectKey(g, std::max(acc * s, mn));
                break;
            }
            default:
                // Days of supply from tank volume in m³, turned into litres.
                expectKey(g, tank * 1000.0 / litres);
        }
    };

    // ---- auxiliary machinery, fuel, lubrication and ballast ----
    m["mplant.heat_exchanger"] = [](const Generated& g) {
        const auto& p = g.p;
        static const std::array<std::pair<double, double>, 3> hot{
            {{4.19, 1000.0}, {2.0, 900.0}, {4.19, 1000.0}}};
        // p[1] picks the hot fluid's specific heat and density; entries 0 and 2 are identical. at
        // throws beyond index 2.
        const auto [c, rho] = hot.at(static_cast<std::size_t>(p[1]));
        // Hot flow in m³/h is turned into kg/s through the fluid's density.
        const double mh = p[2] * rho / 3600.0, duty = p[7];
        const double msw = p[5] * 1025.0 / 3600.0;
        switch (form(g)) {
            case 0:
                expectKey(g, mh * c * (p[3] - p[4]));
                break;
            case 1:
                // Cold-side flow in m³/h from the duty, with 4.0 and 1025 used as that stream's
                // heat capacity and density.
                expectKey(g, duty / (4.0 * p[5]) / 1025.0 * 3600.0);
                break;
            case 2:
                // Cold outlet temperature: inlet plus duty over mass flow times 4.0.
                expectKey(g, p[6] + duty / (msw * 4.0));
                break;
            default:
                // Hot outlet temperature from the duty rather than from p[4], so it is consistent
                // only when the duty matches case 0.
                expectKey(g, p[3] - duty / (mh * c));
        }
    };
    m["mplant.lmtd"] = [](const Generated& g) {
        const auto& p = g.p;
        const double hi = p[1], ho = p[2], ci = p[3], co = p[4], u = p[5], x = p[6];
        // Log mean of two end differences. It divides by zero when a equals b and is undefined if
        // either is not positive, so the generator must avoid equal or crossing ends.
        auto lm = [](double a, double b) { return (a - b) / std::log(a / b); };
        // Example: hot 90→50, cold 20→40. Counter-flow ends 50 and 30 give 39.2; parallel ends 70
        // and 10 give 30.8.
        const double counter = lm(hi - co, ho - ci), parallel = lm(hi - ci, ho - co);
        // Counter-flow always gives the larger mean difference for the same end temperatures.
        EXPECT_GT(counter, parallel);
        switch (form(g)) {
            case 0:
                expectKey(g, counter);
                break;
            case 1:
                expectKey(g, parallel);
                break;
            case 2:
                // Required area from duty x in kW over U times the counter-flow mean; the ×1000
                // puts x in watts.
                expectKey(g, x * 1000.0 / (u * counter));
                break;
            default:
                expectKey(g, u * x * counter / 1000.0);
        }
    };
    m["mplant.refrigeration"] = [](const Generated& g) {
        const auto& p = g.p;
        const double h1 = p[1], h2 = p[2], h3 = p[3], cap = p[4];
        const double mflow = cap / (h1 - h3);
        switch (form(g)) {
            case 0:
                // Refrigeration effect over compressor work, both as enthalpy differences per kg
                // of refrigerant.
                expectKey(g, (h1 - h3) / (h2 - h1));
                break;
            case 1:
                expectKey(g, mflow);
                break;
            case 2:
                expectKey(g, mflow * (h2 - h1));
                break;
            case 3:
                // Condenser heat equals cooling capacity plus compressor work.
                expectKey(g, cap + mflow * (h2 - h1));
                break;
            default:
                // The ideal coefficient uses both temperatures converted to kelvin, the colder
                // p[5] over the difference.
                expectKey(g, (p[5] + 273.15) / ((p[6] + 273.15) - (p[5] + 273.15)));
        }
    };
    m["mplant.pump_affinity"] = [](const Generated& g) {
        const auto& p = g.p;
        const double q = p[2], h = p[3], pw = p[4], n = p[5], x = p[6], d = p[7];
        switch (form(g)) {
            case 0:
                // Flow scales linearly with speed, and head (case 1) with its square: 1500 to 1200
                // rev/min gives 0.8 of the flow and 0.64 of the head.
                expectKey(g, q * x / n);
                break;
            case 1:
                expectKey(g, h * (x / n) * (x / n));
                break;
            case 2:
                expectKey(g, pw * std::pow(x / n, 3));
                break;
            case 3:
                // Speed that delivers target flow x, the inverse of case 0.
                expectKey(g, n * x / q);
                break;
            default:
                // Head scaled with the square of the impeller diameter ratio instead of speed.
                expectKey(g, h * (x / d) * (x / d));
        }
    };
    m["mplant.pump_power"] = [](const Generated& g) {
        const auto& p = g.p;
        const double q = p[1], h = p[2], rho = p[3], eta = p[4], em = p[5], pf = p[6], meas = p[7];
        // Hydraulic power in kW: density · g · flow in m³/s · head, divided by 1000.
        const double hyd = rho * 9.81 * (q / 3600.0) * h / 1000.0;
        switch (form(g)) {
            case 0:
                expectKey(g, hyd / eta);
                break;
            case 1:
                // This converts a pressure in bar, taken from the head slot, into metres of liquid
                // column.
                expectKey(g, h * 1e5 / (rho * 9.81));
                break;
            case 2:
                expectKey(g, hyd / meas * 100.0);
                break;
            default:
                // Motor current at 440 V three-phase from measured input: shaft kW over motor
                // efficiency, converted to watts.
                expectKey(g, meas / em * 1000.0 / (kRoot3 * 440.0 * pf));
        }
    };
    m["mplant.pipe_flow"] = [](const Generated& g) {
        const auto& p = g.p;
        const double q = p[1], d = p[2] / 1000.0, vl = p[3], vol = p[4];
        const double area = kPiT * d * d / 4.0;
        switch (form(g)) {
            case 0:
                // Flow in m³/h over bore area gives velocity in m/s; the bore is converted from mm
                // first.
                expectKey(g, q / 3600.0 / area);
                break;
            case 1: {
                // A pipe of the answer's bore carries the flow at the velocity limit.
                const double dm = firstNumber(g.q.a) / 1000.0;
                // The answer's bore must carry the flow within 1 % of the velocity limit. A
                // standard size that overshoots by more fails.
                EXPECT_NEAR(q / 3600.0 / (kPiT * dm * dm / 4.0), vl, 0.01 * vl) << g.q.ques;
                break;
            }
            case 2:
                expectKey(g, vl * area * 3600.0);
                break;
            default:
                // Hours to move vol at the velocity limit through this pipe.
                expectKey(g, vol / (vl * area * 3600.0));
        }
    };
    m["mplant.fuel_mass15"] = [](const Generated& g) {
        const auto& p = g.p;
        const double vo = p[1], t = p[2], d15 = p[3], vcf = p[4], bdn = p[5];
        EXPECT_LT(vcf, 1.0);  // oil above 15 °C has expanded
        switch (form(g)) {
            case 0:
                // Standard volume at 15 °C times density at 15 °C gives the mass of oil.
                expectKey(g, vo * vcf * d15);
                break;
            case 1:
                expectKey(g, vo * vcf);
                break;
            case 2:
                // Alternative density correction that subtracts 0.00064 per degree above 15 °C,
                // applied directly to the observed volume.
                expectKey(g, vo * (d15 - 0.00064 * (t - 15.0)));
                break;
            default:
                // Difference between the figure on p[5] and the mass computed from the soundings.
                expectKey(g, bdn - vo * vcf * d15);
        }
    };
    m["mplant.bunker_fill"] = [](const Generated& g) {
        const auto& p = g.p;
        const double cap = p[1], now = p[2], lim = p[3], rho = p[4], rate = p[5], top = p[6];
        // Example: a 500 m³ tank with a 90 % limit and 300 m³ aboard gives 150 m³ of room.
        const double room = cap * lim / 100.0 - now;
        EXPECT_GT(room, 0.0);
        // The slow-down level top must sit below the fill limit, so case 3 always finishes before
        // the room is used up.
        EXPECT_LT(top, lim);
        switch (form(g)) {
            case 0:
                expectKey(g, room);
                break;
            case 1:
                expectKey(g, room * rho);
                break;
            case 2:
                expectKey(g, room / rate * 60.0);
                break;
            default:
                // Minutes at rate until top is reached, where the pumping rate would be cut.
                expectKey(g, (cap * top / 100.0 - now) / rate * 60.0);
        }
    };
    m["mplant.lube_sump"] = [](const Generated& g) {
        const auto& p = g.p;
        switch (form(g)) {
            case 0:
                expectKey(g, p[2] * 24.0 / (p[1] * 1000.0));
                break;
            case 1:
                expectKey(g, (p[1] - p[3]) * 1000.0 / p[4]);
                break;
            case 2:
                expectKey(g, p[4] * p[6] * 1000.0 / (p[5] * 24.0));
                break;
            default:
                expectKey(g, p[7] * 1000.0 / 0.95 / 24.0 * (1.0 + p[8] / 100.0));
        }
    };
    m["mplant.ballast_exchange"] = [](const Generated& g) {
        const auto& p = g.p;
        // Pumping rate is p[3] times p[4].
        const double v1 = p[1], v2 = p[2], rate = p[3] * p[4];
        switch (form(g)) {
            case 0:
                // Three tank volumes are pumped through to complete the exchange.
                expectKey(g, 3.0 * v1 / rate);
                break;
            case 1:
                expectKey(g, 3.0 * v1 + 3.0 * v2);
                break;
            case 2:
                expectKey(g, v1 / rate + v1 / rate);
                break;
            default:
                // Percentage of original water left after flushing p[5] volumes: 3 volumes leave
                // 100 · e⁻³ = 4.98 %.
                expectKey(g, 100.0 * std::exp(-p[5]));
        }
    };
    m["mplant.fuel_voyage"] = [](const Generated& g) {
        const auto& p = g.p;
        const double dist = p[1], v = p[2], me = p[3], ae = p[4], res = p[5], x = p[6],
                     price = p[7];
        const double hours = dist / v;
        // Passage days times combined daily consumption of main and auxiliary engines.
        const double fuel = hours / 24.0 * (me + ae);
        switch (form(g)) {
            case 0:
                expectKey(g, fuel * (1.0 + res / 100.0));
                break;
            case 1:
                // Extra fuel to take beyond the x already aboard, reserve included.
                expectKey(g, fuel * (1.0 + res / 100.0) - x);
                break;
            case 2:
                expectKey(g, fuel * price);
                break;
            default: {
                // At the answer's speed the main engine burns exactly the fuel available.
                const double vn = firstNumber(g.q.a);
                // The main engine's daily burn scales with speed cubed while the passage time
                // scales with 1/speed. The burn therefore goes as speed squared: me · (hours/24) ·
                // (vn/v)².
                const double burn = me * std::pow(vn / v, 3) * dist / vn / 24.0;
                EXPECT_NEAR(burn, x, 0.01 * x + me * 0.02) << g.q.ques;
                // Solving that for vn gives v · sqrt(x / full-speed burn): 256 t available against
                // a 400 t full-speed passage gives 0.8 · v. The tolerance adds 2 % of me for the
                // rounding of vn.
                expectKey(g, v * std::sqrt(x / (hours / 24.0 * me)));
            }
        }
    };
    m["mplant.changeover"] = [](const Generated& g) {
        const auto& p = g.p;
        const double d = p[1], v = p[2], ch = p[3], mg = p[4], now = p[5], eca = p[6], c = p[7];
        switch (form(g)) {
            case 0: {
                // Minutes after midnight: the arrival time at the boundary less the changeover and
                // margin hours. Example: now 600, 60 nm at 15 kn, 2 + 1 h gives 600 + 240 − 180 =
                // 660, so the key must be "1100".
                const double start = now + d / v * 60.0 - (ch + mg) * 60.0;
                const int key = clockMinutes(g.q.a);
                // The remainder wraps a time past midnight back into one day.
                const int want = static_cast<int>(std::lround(start)) % 1440;
                EXPECT_EQ(key, want) << g.q.ques;
                EXPECT_NE(g.q.ques.find("nearest minute"), std::string::npos);
                // No wrong time could pass for the key.
                for (const auto* w : {&g.q.b, &g.q.c, &g.q.d}) {
                    int diff = std::abs(clockMinutes(*w) - key);
                    // The distance is taken round the clock, so 2359 and 0002 count as 3 minutes
                    // apart and such a distractor fails the check.
                    diff = std::min(diff, 1440 - diff);
                    EXPECT_GT(diff, 3) << *w << " vs " << g.q.a;
                }
                break;
            }
            case 1:
                // Cost of the fuel burnt while in the zone plus during the changeover hours. eca /
                // v is converted to days before c is applied.
                expectKey(g, (eca / v + ch) / 24.0 * c);
                break;
            default:
                // Distance run during the changeover and margin hours at speed v.
                expectKey(g, v * ch + v * mg);
        }
    };
    m["mplant.fuel_heating"] = [](const Generated& g) {
        const auto& p = g.p;
        const double mass = p[1], t1 = p[2], t2 = p[3], c = p[4], hfg = p[5], q = p[6];
        switch (form(g)) {
            case 0:
                // Heat in kW to warm mass in kg/h from t1 to t2.
                expectKey(g, mass / 3600.0 * c * (t2 - t1));
                break;
            case 1:
                // Steam needed: sensible heat gained by the oil divided by the steam's latent heat
                // hfg.
                expectKey(g, mass * c * (t2 - t1) / hfg);
                break;
            case 2:
                expectKey(g, mass * 1000.0 * c * (t2 - t1) / (q * 3600.0));
                break;
            default:
                // Outlet temperature reached when heater output q goes into the stated oil flow.
                expectKey(g, t1 + q / (mass / 3600.0 * c));
        }
    };
    m["mplant.hydraulic_cylinder"] = [](const Generated& g) {
        const auto& p = g.p;
        const double bore = p[1] / 1000.0, rod = p[2] / 1000.0, pr = p[3] * 1e5;
        const double area = kPiT * bore * bore / 4.0;  // m2
        switch (form(g)) {
            case 0:
                // Piston-side force in kN from pressure in pascals times area in m².
                expectKey(g, pr * area / 1000.0);
                break;
            case 1:
                expectKey(g, p[4] * 1000.0 / area / 1e5);
                break;
            case 2:
                // Extension speed: oil flow in litres per minute becomes m³/s, divided by area and
                // shown in mm/s.
                expectKey(g, p[5] / 1000.0 / 60.0 / area * 1000.0);
                break;
            default:
                // Rod-side force uses the annulus, bore area less rod area, so it is always
                // smaller than case 0 for the same pressure.
                expectKey(g, pr * kPiT * (bore * bore - rod * rod) / 4.0 / 1000.0);
        }
    };
    m["mplant.winch"] = [](const Generated& g) {
        const auto& p = g.p;
        const double mass = p[1] * 1000.0, v = p[2] / 60.0, eta = p[3];
        switch (form(g)) {
            case 0:
                // Hoist power in kW: weight · rope speed in m/s, divided by efficiency.
                expectKey(g, mass * 9.81 * v / eta / 1000.0);
                break;
            case 1:
                // Lifting speed in m/min that power p[4] supports, the inverse of case 0.
                expectKey(g, p[4] * 1000.0 * eta / (mass * 9.81) * 60.0);
                break;
            case 2:
                // Motor torque from pressure difference p[6] in bar and displacement p[5] in cm³
                // per revolution.
                expectKey(g, p[6] * 1e5 * p[5] * 1e-6 / (2.0 * kPiT));
                break;
            default:
                // Oil flow p[7], over 1000, divided by displacement in m³ gives the motor's
                // revolutions.
                expectKey(g, p[7] / 1000.0 / (p[5] * 1e-6));
        }
    };

    // ---- maintenance and repair planning ----
    m["mplant.overhaul_plan"] = [](const Generated& g) {
        const auto& p = g.p;
        const double iv = p[1], done = p[2], months = p[3], since = p[4], hpd = p[5], dd = p[6],
                     units = p[7];
        switch (form(g)) {
            case 0:
                // Days until due, whichever of running hours or calendar comes first, with 30 days
                // to a month. Example: 1200 h left at 20 h/day is 60 days, but one month left is
                // 30, so the key is 30.
                expectKey(g, std::min((iv - done) / hpd, (months - since) * 30.0));
                break;
            case 1:
                // Hours past the interval at drydock if running continues for dd more days;
                // negative means still inside.
                expectKey(g, done + hpd * dd - iv);
                break;
            case 2: {
                const double r = firstNumber(g.q.a);
                // The required daily running hours in the answer cannot exceed the 24 hours in a
                // day.
                EXPECT_LE(r, 24.0);
                expectKey(g, (iv - done) / dd);
                break;
            }
            default:
                // Overhauls per year across all units.
                expectKey(g, units * hpd * 365.0 / iv);
        }
    };
    m["mplant.spares"] = [](const Generated& g) {
        const auto& p = g.p;
        const double use = p[1], lead = p[2], safety = p[3], stock = p[4], cover = p[5];
        switch (form(g)) {
            case 0:
                // Reorder level is use during the lead time plus safety stock: 4 a month over 3
                // months plus 5 gives 17.
                expectKey(g, use * lead + safety);
                break;
            case 1:
                expectKey(g, use * cover + safety - stock);
                break;
            case 2:
                // Periods of use left before stock falls to the safety level.
                expectKey(g, (stock - safety) / use);
                break;
            default: {
                const double rings = firstNumber(g.q.a);
                const double need = p[6] * 2.0 * p[8] / p[7];
                // The answer must be the smallest whole number of rings that covers need, so need
                // 9.2 requires exactly 10.
                EXPECT_GE(rings, need);
                EXPECT_LT(rings - 1.0, need);
            }
        }
    };
    m["mplant.man_hours"] = [](const Generated& g) {
        const auto& p = g.p;
        const double mh = p[1], men = p[2], hpd = p[3], days = p[4], rate = p[5];
        switch (form(g)) {
            case 0:
                expectKey(g, mh / (men * hpd));
                break;
            case 1: {
                const double n = firstNumber(g.q.a);
                // The smallest whole crew completing mh within the stated days: 300 man-hours over
                // 5 days of 8 h needs 8 men, since 7 give only 280.
                EXPECT_GE(n * days * hpd, mh);
                EXPECT_LT((n - 1.0) * days * hpd, mh);
                break;
            }
            case 2:
                expectKey(g, mh * rate);
                break;
            default:
                expectKey(g, std::max(0.0, mh / men - 14.0 * days));
        }
    };
    m["mplant.bolt_tension"] = [](const Generated& g) {
        const auto& p = g.p;
        // Pressure in bar times area in cm², both converted to SI, gives force in newtons.
        const double force = p[1] * 1e5 * p[2] * 1e-4;  // N
        switch (form(g)) {
            case 0:
                expectKey(g, force / 1000.0);
                break;
            case 1:
                expectKey(g, force / p[3]);
                break;
            case 2:
                // p[5] over 210000, times length p[4], gives the bolt's stretch.
                expectKey(g, p[5] / 210000.0 * p[4]);
                break;
            default:
                // Pressure in bar needed to reach p[5] on the bolt's cross-section p[3] when the
                // tool area is p[2] cm².
                expectKey(g, p[5] * p[3] / (p[2] * 1e-4) / 1e5);
        }
    };
    m["mplant.shrink_fit"] = [](const Generated& g) {
        const auto& p = g.p;
        const double x = p[1], al = p[2] * 1e-6, dt = p[3];
        switch (form(g)) {
            case 0:
                // Diameter growth is α · diameter · temperature rise. For α = 11e-6, a 400 mm bore
                // heated by 100 K grows 0.44 mm.
                expectKey(g, al * x * dt);
                break;
            case 1:
                // Temperature to heat to: the start temperature plus the rise needed to open
                // interference plus assembly clearance.
                expectKey(g, p[6] + (p[4] + p[5]) / (al * x));
                break;
            case 2:
                expectKey(g, al * x * (p[6] - (-196.0)));
                break;
            default:
                expectKey(g, al * x * dt);
        }
    };
    m["mplant.sling_load"] = [](const Generated& g) {
        const auto& p = g.p;
        const double w = p[1], half = rad(p[2] / 2.0), swl = p[3];
        switch (form(g)) {
            case 0:
                // Each of two legs carries half the weight divided by the cosine of half the
                // included angle. Example: 10 t at 60° gives 5 / 0.866 = 5.77 t.
                expectKey(g, w / 2.0 / std::cos(half));
                break;
            case 1:
                // The heaviest lift two legs of safe working load swl allow at this angle.
                expectKey(g, 2.0 * swl * std::cos(half));
                break;
            default: {
                // At the answer's angle each leg carries its safe working load.
                const double th = rad(firstNumber(g.q.a) / 2.0);
                // The answer is the included angle, which is halved before the cosine. The
                // tolerance is 3 % of swl, since the angle is quoted in whole degrees.
                EXPECT_NEAR(w / (2.0 * std::cos(th)), swl, 0.03 * swl) << g.q.ques;
            }
        }
    };
    m["mplant.reliability"] = [](const Generated& g) {
        const auto& p = g.p;
        const double mttr = p[3], mtbf = p[4];
        // Availability is uptime over total time: 990 h MTBF with 10 h MTTR gives 0.99.
        const double a = mtbf / (mtbf + mttr);
        switch (form(g)) {
            case 0:
                expectKey(g, p[1] / p[2]);
                break;
            case 1:
                expectKey(g, a * 100.0);
                break;
            case 2:
                // Chance of no failure during the mission time p[5] for a constant failure rate.
                expectKey(g, std::exp(-p[5] / mtbf) * 100.0);
                break;
            default:
                // One unit plus a standby: the standby covers the first's downtime. This equals 1
                // − (1 − a)², so 0.99 becomes 99.99 %.
                expectKey(g, (a + (1.0 - a) * a) * 100.0);
        }
    };
    m["mplant.torque_wrench"] = [](const Generated& g) {
        const auto& p = g.p;
        const double fp = p[1] * 1000.0, d = p[2] / 1000.0, k = p[3], t = p[4];
        switch (form(g)) {
            case 0:
                // Tightening torque is nut factor times preload times diameter, with preload in N
                // and diameter in m.
                expectKey(g, k * fp * d);
                break;
            case 1:
                expectKey(g, t / (k * d) / 1000.0);
                break;
            case 2:
                // Torque is split in proportion p[5] to p[5] + p[6].
                expectKey(g, t * p[5] / (p[5] + p[6]));
                break;
            default:
                expectKey(g, t / p[7] / p[8]);
        }
    };
    m["mplant.condition_trend"] = [](const Generated& g) {
        const auto& p = g.p;
        const double now = p[1], old = p[2], hrs = p[3], alarm = p[4], hpd = p[5];
        const double perHour = (now - old) / hrs;
        switch (form(g)) {
            case 0:
                // Hours until the alarm level at the current linear rate. This is positive only
                // while the value is rising toward a higher alarm.
                expectKey(g, (alarm - now) / perHour);
                break;
            case 1:
                expectKey(g, (alarm - now) / perHour / hpd);
                break;
            case 2:
                expectKey(g, perHour * 1000.0);
                break;
            default:
                // Margin left below the alarm as a percentage of the alarm level.
                expectKey(g, 100.0 - now / alarm * 100.0);
        }
    };
    m["mplant.bearing_clearance"] = [](const Generated& g) {
        const auto& p = g.p;
        const double l1 = p[1], l2 = p[2], d = p[3], cnew = p[4], lim = p[5], c = p[6];
        switch (form(g)) {
            case 0:
                expectKey(g, (l1 + l2) / 2.0);
                break;
            case 1:
                expectKey(g, c - cnew);
                break;
            case 2:
                // Remaining margin in mm: the limit is lim per 1000 of diameter, less the present
                // clearance.
                expectKey(g, lim / 1000.0 * d - c);
                EXPECT_GT(lim / 1000.0 * d, c);  // still within the limit
                break;
            default:
                // Clearance per 1000 of diameter, comparable against lim in case 2.
                expectKey(g, c / d * 1000.0);
        }
    };
    m["mplant.bilge_ows"] = [](const Generated& g) {
        const auto& p = g.p;
        const double tank = p[1], now = p[2], sep = p[3], x = p[4], vol = p[5];
        switch (form(g)) {
            case 0:
                expectKey(g, now / sep);
                break;
            case 1:
                // Hours until the tank is full at inflow x.
                expectKey(g, (tank - now) / x);
                break;
            case 2:
                expectKey(g, vol * 1000.0 * 15.0 / 1000.0);
                break;
            default:
                expectKey(g, x / sep);
                // The separator must process the daily inflow within 24 running hours.
                EXPECT_LE(x / sep, 24.0);
        }
    };
    return m;
}

}  // namespace velmor::bankgen::checks
