// Independent checks of the computed templates written for the engine operational level, electrical
// maintenance, workshop, maintenance and repair, pollution prevention, stability, legislation and
// leadership.

#include <algorithm>
#include <array>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// Builds a table of answer checks for generated engine-operational questions, keyed by template
// names such as "oeng.insulation". Each entry is a lambda that takes a Generated item and reads
// its parameters from g.p, with g.p[0] usually choosing the variant. It recomputes the expected
// result from those parameters alone and compares it with the stored answer g.q.a. Numeric answers
// go through expectNumber; worded answers get substring or exact-text checks, and firstNumber
// reads the number from answers that mix numbers and words. The lambdas share no state, and the
// table is built anew on each call.
bool has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// The answer text contains `part` (for answers written as words).
void expectAnswerHas(const Generated& g, const std::string& part) {
    // On failure the message shows the stem, the answer and the fragment that was looked for, so a
    // bad template can be traced from the log alone.
    EXPECT_TRUE(has(g.q.a, part)) << g.q.ques << " -> " << g.q.a << " (expected " << part << ")";
}

// The stem names the rounding of a numeric answer.
void expectRoundingNamed(const Generated& g) {
    // Passes when the stem contains either "nearest" or "decimal place"; any other wording of the
    // rounding fails.
    EXPECT_TRUE(has(g.q.ques, "nearest") || has(g.q.ques, "decimal place")) << g.q.ques;
}

}  // namespace

// Every lambda added below ignores variant numbers it has no branch for, so such items pass
// without any check. For a variant with several separate if blocks, only the block whose number
// matches runs.
CheckMap engineOperationalShipChecks() {
    CheckMap table;

    // ---- electrical maintenance
    table["oeng.insulation"] = [](const Generated& g) {
        // The variant comes from p[0] truncated to int; every branch below compares against this
        // value.
        const int v = int(g.p[0]);
        if (v <= 1) {
            // Halves for each 10 C rise: a reading taken colder than 40 C is lowered.
            const double r40 = g.p[1] / std::pow(2.0, (40.0 - g.p[2]) / 10.0);
            if (v == 0) {
                expectNumber(g, r40);
                expectRoundingNamed(g);
            } else {
                // The pass mark grows with p[3]: p[3] = 440 gives 440 / 1000 + 1 = 1.44.
                const double minimum = g.p[3] / 1000.0 + 1.0;
                expectAnswerHas(g, r40 >= minimum ? "Acceptable" : "Not acceptable");
                // This adds a second guard to the check above: an acceptable result must not carry
                // "Not" anywhere in its answer.
                EXPECT_FALSE(r40 >= minimum && has(g.q.a, "Not")) << g.q.a;
                // A tolerance of 0.006 lets the corrected value quoted in the answer be rounded to
                // two decimals, whose error is at most 0.005.
                EXPECT_NEAR(firstNumber(g.q.a), r40, 0.006) << g.q.a;
            }
        } else {
            // Bands for this ratio follow: for example, 3.5 is at least 2 but below 4, so the
            // answer must contain "Good".
            const double pi = g.p[2] / g.p[1];
            if (v == 2)
                expectNumber(g, pi);
            else
                expectAnswerHas(g, pi < 1.0   ? "Dangerous"
                                   : pi < 2.0 ? "Questionable"
                                   : pi < 4.0 ? "Good"
                                              : "Very good");
        }
    };
    table["oeng.winding_balance"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            // p[1] to p[3] are the three readings in the order U-V, V-W, W-U, matching the labels
            // used for variant 1.
            const std::array<double, 3> r{g.p[1], g.p[2], g.p[3]};
            const double mean = (r[0] + r[1] + r[2]) / 3.0;
            if (v == 0) {
                // Spread as a percentage of the mean: readings 10, 10.2 and 10.1 give (10.2 - 10)
                // / 10.1 * 100 = 1.98.
                expectNumber(g, (*std::max_element(r.begin(), r.end()) -
                                 *std::min_element(r.begin(), r.end())) /
                                    mean * 100.0);
            } else {
                // The reading farthest from the mean wins. Because the comparison is strict, a tie
                // keeps the lower index.
                int worst = 0;
                for (int k = 1; k < 3; ++k)
                    if (std::fabs(r[k] - mean) > std::fabs(r[worst] - mean))
                        worst = k;
                const std::array<std::string, 3> pair{"U-V", "V-W", "W-U"};
                // Only the first three characters of the answer are compared, so the answer may go
                // on with other text after the pair label.
                EXPECT_EQ(g.q.a.substr(0, 3), pair[worst]) << g.q.ques;
            }
        }
        // Star: two phases in series; delta: one phase across two in series.
        if (v == 2)
            expectNumber(g, g.p[1] > 0 ? g.p[2] * 3.0 / 2.0 : g.p[2] / 2.0);
        // Reduces a reading taken at p[2] C to 20 C with the 235 constant (235 + 20 = 255). For
        // example, 1.2 at 40 C gives 1.2 * 255 / 275 = 1.113.
        if (v == 3)
            expectNumber(g, g.p[1] * 255.0 / (235.0 + g.p[2]));
        // Inverse of the correction: the temperature at which p[1], measured at p[2] C, has risen
        // to p[3]. For example, 1.0 at 20 C rising to 1.2 gives 1.2 * 255 - 235 = 71.
        if (v == 4)
            expectNumber(g, g.p[3] / g.p[1] * (235.0 + g.p[2]) - 235.0);
    };
    table["oeng.motor_protection"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] * 1000.0 / (std::sqrt(3.0) * g.p[2] * g.p[3] * g.p[4]));
        if (v == 1)
            expectNumber(g, g.p[1] * g.p[2] / 3.0);
        if (v == 2) {
            // The fuse must carry at least p[1] * p[2]; the size is read back from the answer.
            const double need = g.p[1] * g.p[2];
            const double fuse = firstNumber(g.q.a);
            EXPECT_GE(fuse, need) << g.q.ques;
            // The next smaller standard fuse would be too small.
            const std::array<double, 15> sizes{16,  20,  25,  32,  40,  50,  63, 80,
                                               100, 125, 160, 200, 250, 315, 400};
            // Together with the check above, this requires the answer to be the smallest listed
            // size not below need. For example, need 45 gives 50, because 40 < 45. The ASSERT ends
            // the lambda before end() could be dereferenced.
            const auto it = std::find(sizes.begin(), sizes.end(), fuse);
            ASSERT_NE(it, sizes.end()) << g.q.a;
            // The first size, 16, has no smaller neighbour, so for it only the lower bound is
            // checked.
            if (it != sizes.begin()) {
                EXPECT_LT(*(it - 1), need);
            }
        }
        if (v == 3)
            expectNumber(g, std::sqrt(3.0) * g.p[1] * g.p[2] * g.p[3] / 1000.0);
    };
    table["oeng.cable_size"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The three tables run in parallel by index: sizes[k] is rated at amps[k] and has
        // resistance ohm[k].
        const std::array<double, 11> sizes{1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95};
        const std::array<double, 11> amps{18, 24, 32, 41, 57, 76, 101, 125, 151, 192, 232};
        const std::array<double, 11> ohm{12.1,  7.41,  4.61,  3.08,  1.83, 1.15,
                                         0.727, 0.524, 0.387, 0.268, 0.193};
        if (v <= 1) {
            // For variant 1, p[1] is divided by p[2] before the lookup. For example, 50 / 0.8 =
            // 62.5; the first rating at least 62.5 is 76, so the answer must be 16.
            const double need = g.p[1] / (v == 1 ? g.p[2] : 1.0);
            std::size_t k = 0;
            // Stops at the first rating that is not below need, so an exact match such as need 57
            // selects 10.
            while (amps[k] < need)
                ++k;
            EXPECT_DOUBLE_EQ(firstNumber(g.q.a), sizes[k]) << g.q.ques;
        }
        if (v == 2) {
            const int k = int(g.p[3]);
            // Percentage volt drop: root 3 times p[1], ohm[k] and p[2], divided by 1000, then
            // taken as a share of p[4] times 100. The index k comes from p[3] truncated to int.
            expectNumber(g, std::sqrt(3.0) * g.p[1] * ohm[k] * g.p[2] / 1000.0 / g.p[4] * 100.0);
        }
        if (v == 3)
            expectNumber(g, 0.0175 * g.p[1] / g.p[2]);
    };
    table["oeng.battery_charge"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, (g.p[1] - 1.12) / 0.16 * 100.0);
        if (v == 1)
            expectNumber(g, g.p[1] + 0.0007 * (g.p[2] - 25.0));
        if (v == 2)
            expectNumber(g, g.p[1] * (100.0 - g.p[2]) / 100.0 * g.p[4] / g.p[3]);
        if (v == 3)
            expectNumber(g, g.p[1] / g.p[2]);
        if (v == 4)
            expectNumber(g, g.p[1] * g.p[2]);
    };
    table["oeng.meter_readings"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {  // shunt carries the rest of the current at the meter's voltage
            // p[1] is divided by 1000 before use, and the shunt takes the rest of p[3]. For
            // example, p[1] = 10, p[2] = 5 and p[3] = 1 give 0.01 * 5 / 0.99 * 1000 = 50.5.
            const double im = g.p[1] / 1000.0;
            expectNumber(g, im * g.p[2] / (g.p[3] - im) * 1000.0);
        }
        if (v == 1)
            expectNumber(g, (g.p[3] / (g.p[1] / 1000.0) - g.p[2]) / 1000.0);
        if (v == 2)
            expectNumber(g, g.p[1] / g.p[2]);
        if (v == 3)
            expectNumber(g, g.p[3] * g.p[1] / g.p[2]);
        if (v == 4)
            expectNumber(g, g.p[1] / 100.0 * g.p[2] / g.p[3] * 100.0);
        if (v == 5)
            expectNumber(g, g.p[1] / g.p[2] * g.p[3]);
    };
    table["oeng.earth_fault"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, 1.0 / (1.0 / g.p[1] + 1.0 / g.p[2] + 1.0 / g.p[3]));
        if (v == 1)
            expectNumber(g, g.p[1] * g.p[2] / (g.p[2] - g.p[1]));
        if (v == 2) {
            // The answer must match this text exactly, with the phase number taken from p[1] as an
            // integer.
            EXPECT_EQ(g.q.a, "An earth on phase L" + std::to_string(int(g.p[1])));
        }
        if (v == 3)
            expectNumber(g, g.p[3] * g.p[1] / g.p[2]);
        if (v == 4)
            expectNumber(g, 2.0 * 0.0175 * g.p[1] / g.p[2]);
        if (v == 5)
            expectNumber(g, g.p[1] * g.p[2] / 0.035);
    };
    table["oeng.shock_discharge"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] / g.p[2] * 1000.0);
        if (v == 1)
            expectNumber(g, 0.03 * g.p[1]);
        if (v == 2) {
            // p[2] is scaled by 1e-6 and p[3] by 1e3, so rc is the product in base units. The next
            // line solves V = V0 exp(-t / rc) for the time to fall from p[1] to 50. For example,
            // 440 with rc = 1 gives -ln(50 / 440) = 2.17.
            const double rc = g.p[2] * 1e-6 * g.p[3] * 1e3;
            expectNumber(g, -rc * std::log(50.0 / g.p[1]));
        }
        if (v == 3)
            expectNumber(g, g.p[2] * 1e-6 * g.p[1] * g.p[1] / 2.0);
    };
    table["oeng.generator_tests"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, (g.p[1] - g.p[2]) / g.p[2] * 100.0);
        if (v == 1)
            expectNumber(g, g.p[1] + g.p[1] * g.p[2] / 100.0);
        if (v == 2)
            expectNumber(g, g.p[3] * g.p[1] / (g.p[1] + g.p[2]));
        if (v == 3) {
            const double drop = g.p[1] * g.p[2] / 100.0;  // Hz from no load to full load
            // p[1] is the full-load frequency, so no load is p[1] + drop, and each percent of load
            // p[3] takes back a share of drop. For example, 60 Hz with 4% gives drop 2.4, and at
            // 50% load 60 + 2.4 - 1.2 = 61.2.
            expectNumber(g, g.p[1] + drop - drop * g.p[3] / 100.0);
        }
        if (v == 4)
            expectNumber(g, g.p[1] * g.p[2] / 100.0);
    };
    table["oeng.diagram_logic"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {
            // The answer's combination must give the asked output; every distractor must not.
            const int gate = int(g.p[1]);
            auto output = [gate](const std::string& combo) {
                bool all1 = true, any1 = false;
                // Scans for each " = " and reads the digit right after it; the bound keeps i + 3
                // inside the string. "A = 1, B = 0" gives all1 false and any1 true, so OR yields
                // 1. A text with no " = " counts as all ones.
                for (std::size_t i = 0; i + 4 < combo.size() + 1; ++i)
                    if (combo.compare(i, 3, " = ") == 0) {
                        const bool one = combo[i + 3] == '1';
                        all1 = all1 && one;
                        any1 = any1 || one;
                    }
                const bool out = gate == 0 ? all1 : gate == 1 ? any1 : gate == 2 ? !all1 : !any1;
                return out ? 1 : 0;
            };
            // The wanted output is the first number after "output of" in the stem.
            const int asked = int(firstNumber(g.q.ques.substr(g.q.ques.find("output of"))));
            EXPECT_EQ(output(g.q.a), asked) << g.q.ques << " -> " << g.q.a;
            // All three distractors must give the opposite output, so exactly one option satisfies
            // the stem.
            for (const auto* c : {&g.q.b, &g.q.c, &g.q.d})
                EXPECT_NE(output(*c), asked) << g.q.ques << " -> " << *c;
        }
        if (v == 1)
            expectNumber(g, g.p[1] * g.p[3] / (g.p[2] + g.p[3]));
        if (v == 2)
            expectNumber(g, (g.p[1] - g.p[2]) / g.p[3] * 1000.0);
        if (v == 3)  // mean of a rectified sine: 2 Vpeak / pi full wave, half that half wave
            expectNumber(g, g.p[1] * std::sqrt(2.0) / kPiT * (g.p[2] > 0 ? 2.0 : 1.0));
        if (v == 4)
            expectNumber(g, g.p[2] + (g.p[1] - 4.0) / 16.0 * (g.p[3] - g.p[2]));
    };

    // ---- workshop
    table["oeng.drilling"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Cutting speeds are picked by the material index in p[1].
        const std::array<double, 5> speeds{25, 20, 50, 70, 12};
        if (v == 0)
            expectNumber(g, speeds[std::size_t(g.p[1])] * 1000.0 / (kPiT * g.p[2]));
        if (v == 1)
            expectNumber(g, kPiT * g.p[1] * g.p[2] / 1000.0);
        if (v == 2)  // travel includes the drill point, 0.3 D
            expectNumber(g, (g.p[2] + 0.3 * g.p[1]) / (g.p[3] * g.p[4]) * 60.0);
        if (v == 3)
            expectNumber(g, g.p[1] * g.p[2]);
    };
    table["oeng.turning_time"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] / (g.p[2] * g.p[3]));
        if (v == 1 || v == 2) {
            // Depth of cut is taken on the radius: each pass removes twice it from the diameter.
            double passes = 0;
            // Each pass takes 2 * p[3] off the diameter until it is no longer above the target
            // p[2]. The 1e-9 margin stops floating residue from adding a pass. For example, 50 to
            // 44 in steps of 1.5 depth goes 50, 47, 44, which is 2 passes.
            for (double d = g.p[1]; d > g.p[2] + 1e-9; d -= 2.0 * g.p[3])
                ++passes;
            if (v == 1)
                expectNumber(g, passes);
            else
                expectNumber(g, passes * g.p[4] / (g.p[5] * g.p[6]));
        }
        if (v == 3)
            expectNumber(g, g.p[1] * g.p[2] * g.p[3]);
        if (v == 4)
            expectNumber(g, deg(std::atan((g.p[1] - g.p[2]) / 2.0 / g.p[3])));
    };
    table["oeng.thread_pitch"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, 0.6134 * g.p[1]);
        if (v == 1)
            expectNumber(g, g.p[1] * g.p[2] * g.p[3]);
        if (v == 2)
            expectNumber(g, 25.4 / g.p[1]);
        if (v == 3)
            expectNumber(g, g.p[1] - 1.2269 * g.p[2]);
    };
    table["oeng.shrink_fit"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Expansion coefficients are picked by the material index in p[1].
        const std::array<double, 5> alpha{11.5e-6, 10.5e-6, 18e-6, 23e-6, 17e-6};
        if (v == 0)
            expectNumber(g, alpha[std::size_t(g.p[1])] * g.p[2] * g.p[3]);
        if (v == 1)
            expectNumber(g, g.p[5] + (g.p[3] + g.p[4]) / (alpha[std::size_t(g.p[1])] * g.p[2]));
        if (v == 2)  // cooled from ambient down to -196 C
            expectNumber(g, g.p[2] * 1e-6 * g.p[1] * (g.p[3] - (-196.0)));
        if (v == 3)
            expectNumber(g, alpha[std::size_t(g.p[1])] * g.p[2] * 1000.0 * g.p[3]);
    };
    table["oeng.fits_tolerances"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // hl and hh are the lower and upper hole limits; sl and sh are the same for the shaft.
        const double hl = g.p[1], hh = g.p[2], sl = g.p[3], sh = g.p[4];
        EXPECT_LT(hl, hh);
        EXPECT_LT(sl, sh);
        // Clearance means the largest shaft is below the smallest hole; interference means the
        // smallest shaft is above the largest hole; any overlap is a transition fit.
        const bool clearance = sh<hl, interference = sl> hh;
        if (v == 0)
            expectNumber(g, clearance ? hh - sl : sh - hl);
        if (v == 1)
            expectNumber(g, clearance ? hl - sh : sl - hh);
        if (v <= 1) {
            // Variants 0 and 1 are only meaningful for a pure clearance or interference fit, and
            // the stem must say which one.
            EXPECT_TRUE(clearance || interference) << g.q.ques;
            EXPECT_TRUE(has(g.q.ques, clearance ? "clearance of" : "interference of")) << g.q.ques;
        }
        if (v == 2)
            expectNumber(g, hh - hl);
        if (v == 3)
            expectAnswerHas(g, clearance      ? "A clearance fit"
                               : interference ? "An interference fit"
                                              : "A transition fit");
    };
    table["oeng.welding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] * g.p[2] * (100.0 - g.p[3]) / 100.0);
        if (v == 1)
            expectNumber(g, g.p[4] * g.p[1] * g.p[2] * 60.0 / 1000.0 / g.p[3]);
        if (v == 2)
            expectNumber(g, g.p[4] * g.p[1] * g.p[2] * 60.0 / 1000.0 / g.p[3]);
        if (v == 3)
            expectNumber(g, std::ceil(g.p[1] * g.p[2] / g.p[3] - 1e-9));
    };
    table["oeng.bolt_preload"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Stress areas are picked by the index given in p[1] or p[2].
        const std::array<double, 8> stressArea{84.3, 157, 245, 353, 561, 817, 1121, 1473};
        if (v == 0)  // T = K F d with F in N and d in m
            expectNumber(g, g.p[3] * g.p[1] * 1000.0 * g.p[2] / 1000.0);
        if (v == 1)
            expectNumber(g, g.p[1] / (g.p[3] * g.p[2] / 1000.0) / 1000.0);
        if (v == 2)
            expectNumber(g, g.p[3] / 100.0 * g.p[2] * stressArea[std::size_t(g.p[1])] / 1000.0);
        if (v == 3)  // N / cm2 to bar: 1 bar = 10 N/cm2
            expectNumber(g, g.p[1] * 1000.0 / g.p[2] / 10.0);
        if (v == 4)
            expectNumber(g, g.p[1] * 1000.0 / stressArea[std::size_t(g.p[2])]);
    };
    table["oeng.material_stress"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            // Area of a round section of diameter p[2]. For example, 20 gives 314.16.
            const double area = kPiT / 4.0 * g.p[2] * g.p[2];
            const double stress = g.p[1] * 1000.0 / area;
            if (v == 0)
                expectNumber(g, stress);
            else
                expectNumber(g, stress / (g.p[4] * 1000.0) * g.p[3] * 1000.0);
        }
        if (v == 2)
            expectNumber(g, g.p[1] / g.p[2]);
        if (v == 3)
            expectNumber(g, g.p[1] * kPiT / 4.0 * g.p[2] * g.p[2] / g.p[3] / 1000.0);
        if (v == 4)
            expectNumber(g, (g.p[2] / g.p[1] - 1.0) * 100.0);
    };
    table["oeng.gland_packing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, kPiT * (g.p[1] + g.p[2]));
        if (v == 1)
            expectNumber(g, (g.p[1] - g.p[2]) / 2.0);
        if (v == 2)
            expectNumber(g, (1.0 - g.p[2] / g.p[1]) * 100.0);
        if (v == 3)
            expectNumber(g, (g.p[2] / g.p[1] - 1.0) * 100.0);
        if (v == 4)  // bar x 1e5 Pa over the gasket circle, shared by the bolts
            expectNumber(
                g, g.p[1] * 1e5 * kPiT / 4.0 * std::pow(g.p[2] / 1000.0, 2) / g.p[3] / 1000.0);
    };
    // ---- maintenance and repair
    table["oeng.bearing_clearance"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, (g.p[1] + g.p[2] + g.p[3]) / 3.0);
        if (v == 1 || v == 2)
            expectNumber(g, g.p[2] > g.p[1] ? g.p[2] - g.p[1] : g.p[1] - g.p[2]);
        if (v == 3)
            expectNumber(g, std::fabs(g.p[1] - g.p[2]));
        if (v == 4)
            expectAnswerHas(g, g.p[1] <= g.p[2] ? "Re-assemble" : "Renew");
    };
    table["oeng.crank_deflection"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)  // bottom is the mean of the two readings either side of the rod
            expectNumber(g, g.p[1] - (g.p[4] + g.p[5]) / 2.0);
        if (v == 1)
            expectNumber(g, g.p[2] - g.p[3]);
        if (v == 2) {
            // Readings come in pairs p[2 + 2u] and p[3 + 2u] for four units; a unit is out when
            // its pair differs by more than p[1].
            int outside = 0, unit = 0;
            for (int u = 0; u < 4; ++u)
                if (std::fabs(g.p[2 + 2 * u] - g.p[3 + 2 * u]) > g.p[1]) {
                    ++outside;
                    unit = u + 1;
                }
            // Exactly one unit must exceed the limit, otherwise the question would have no single
            // answer.
            ASSERT_EQ(outside, 1) << g.q.ques;
            EXPECT_EQ(g.q.a, "Unit No. " + std::to_string(unit));
        }
    };
    table["oeng.liner_wear"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 2) {
            // Wear is the measured diameter p[2] minus the original p[1]; the rate below is taken
            // per 1000 of p[3].
            const double wear = g.p[2] - g.p[1];
            if (v == 0)
                expectNumber(g, wear / g.p[3] * 1000.0);
            if (v == 1) {
                // The allowance is p[4] percent of the original diameter. For example, 600 with
                // 0.8% allows 4.8; wear of 1.2 over 10000 leaves 3.6 / 0.00012 = 30000.
                const double left = (g.p[4] / 100.0 * g.p[1] - wear) / (wear / g.p[3]);
                // The answer must be a multiple of 100 within 50 of the exact value, which is the
                // result rounded to the nearest hundred.
                EXPECT_NEAR(firstNumber(g.q.a), left, 50.0 + 1e-6) << g.q.ques;
                EXPECT_EQ(std::fmod(firstNumber(g.q.a), 100.0), 0.0) << g.q.a;
            }
            if (v == 2)
                expectNumber(g, wear / g.p[1] * 100.0);
        }
        if (v == 3)
            expectNumber(g, g.p[1] - g.p[2]);
    };
    table["oeng.ring_gap"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)  // circumference grows by pi times the diameter
            expectNumber(g, g.p[2] + kPiT * (g.p[3] - g.p[1]));
        if (v == 1)
            expectNumber(g, (g.p[2] - g.p[1]) / kPiT);
        if (v == 2)
            expectNumber(g, g.p[1] - g.p[2]);
        if (v == 3)
            expectNumber(g, kPiT * g.p[1] * 11e-6 * g.p[2]);
    };
    table["oeng.hydraulic_circuit"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double full = kPiT / 4.0 * g.p[2] * g.p[2] * 1e-6;  // m2, where p[2] is the bore
        if (v <= 1) {
            // Variant 0 uses the full bore; variant 1 subtracts the rod of diameter p[3] and uses
            // the annulus.
            const double area = v == 0 ? full : full - kPiT / 4.0 * g.p[3] * g.p[3] * 1e-6;
            expectNumber(g, g.p[1] / 1000.0 / area);
        }
        if (v == 2) {
            const double annulus = full - kPiT / 4.0 * g.p[3] * g.p[3] * 1e-6;
            // Pressure p[1] is converted by 1e5 to pascals, applied to the annulus and divided by
            // 1000.
            expectNumber(g, g.p[1] * 1e5 * annulus / 1000.0);
        }
        if (v == 3) {
            const double a = kPiT / 4.0 * g.p[1] * g.p[1] * 1e-6;
            // Swept volume of a bore p[1] over stroke p[2], divided by time p[3] and scaled by 60.
            expectNumber(g, a * g.p[2] / 1000.0 * 1000.0 / g.p[3] * 60.0);
        }
        if (v == 4)  // p V constant for the gas: oil out = gas volume at p2 - gas volume at p1
            expectNumber(g, g.p[1] * g.p[2] / g.p[4] - g.p[1] * g.p[2] / g.p[3]);
    };
    table["oeng.pipe_flow"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] / 3600.0 / (kPiT / 4.0 * std::pow(g.p[2] / 1000.0, 2)));
        if (v == 1)
            expectNumber(g, std::sqrt(g.p[1] / 3600.0 / g.p[2] * 4.0 / kPiT) * 1000.0);
        if (v == 2)
            expectNumber(g, g.p[1] * (g.p[3] - g.p[2]) / g.p[4]);
        if (v == 3)
            expectNumber(g, std::floor((g.p[2] - g.p[3]) * g.p[1] / g.p[4] + 1e-9));
    };
    // ---- pollution prevention
    table["oeng.sewage"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, 0.00926 * g.p[1] * g.p[2] * g.p[3]);
        // Inverse of variant 0: p[1] divided by the product that variant 0 computes from the other
        // three factors.
        if (v == 1)
            expectNumber(g, g.p[1] / (0.00926 * g.p[2] * g.p[3] * g.p[4]));
        if (v == 2)
            expectNumber(g, g.p[1] / (g.p[2] * g.p[3] / 1000.0));
        if (v == 3) {
            // p[1] == 0 selects the stored case, which needs more than 12 and at least 4;
            // otherwise only more than 3 is needed. The first rule that fails decides the wording.
            // For example, stored at 15 and 3 gives "4 knots".
            const bool stored = g.p[1] == 0;
            const double dist = g.p[2], speed = g.p[3];
            if (stored && dist <= 12)
                expectAnswerHas(g, "far enough");
            else if (stored && speed < 4)
                expectAnswerHas(g, "4 knots");
            else if (!stored && dist <= 3)
                expectAnswerHas(g, "far enough");
            else
                expectAnswerHas(g, "Yes");
        }
    };
    table["oeng.garbage"] = [](const Generated& g) {
        // Limits are picked by category index p[1]; a negative entry marks a category that may
        // never be discharged.
        const std::array<double, 8> limit{12, 3, 12, -1, -1, -1, -1, -1};
        const double lim = limit[std::size_t(g.p[1])];
        if (g.p[0] == 0) {
            if (lim < 0)
                expectAnswerHas(g, "never");
            else
                expectAnswerHas(g, g.p[2] > lim ? "Yes: it is beyond" : "not yet far enough");
        } else {
            // Minutes to cover the remaining distance at speed p[3]. For example, limit 12, 5 done
            // and 14 give 7 / 14 * 60 = 30.
            expectNumber(g, (lim - g.p[2]) / g.p[3] * 60.0);
        }
    };
    table["oeng.bilge_discharge"] = [](const Generated& g) {
        const int area = int(g.p[0]);
        // Area 2 is tested first and prohibits discharge whatever the content; then content above
        // 15; then p[2] == 0 gives "en route".
        if (area == 2)
            expectAnswerHas(g, "prohibited");
        else if (g.p[1] > 15)
            expectAnswerHas(g, "exceeds 15 ppm");
        else if (g.p[2] == 0)
            expectAnswerHas(g, "en route");
        else
            expectAnswerHas(g, "Yes");
    };
    table["oeng.changeover"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {  // solve 0.10 = S2 + (S1 - S2) exp(-c t / V) for t
            const double vol = g.p[1], c = g.p[2], s1 = g.p[3], s2 = g.p[4];
            // For example, the time constant vol / c multiplies -ln((0.10 - s2) / (s1 - s2)); with
            // s1 = 1.0 and s2 = 0.05 the log term is ln(0.05 / 0.95).
            expectNumber(g, -vol / c * std::log((0.10 - s2) / (s1 - s2)));
        }
        if (v == 1) {
            // Start time in minutes: the time p[1] minus p[2] hours. The double modulo wraps a
            // negative result into 0-1439; for example, 120 minus 3.5 hours gives -90, which
            // becomes 1350 (22:30).
            const int start = int(g.p[1]) - int(std::lround(g.p[2] * 60.0));
            const int m = ((start % 1440) + 1440) % 1440;
            // The answer's first four characters are read as HHMM and must equal the wrapped
            // minute.
            EXPECT_EQ(std::stoi(g.q.a.substr(0, 2)) * 60 + std::stoi(g.q.a.substr(2, 2)), m);
        }
        if (v == 2)
            expectNumber(g, g.p[1] * g.p[2]);
        if (v == 3)
            expectNumber(g, (g.p[1] * g.p[2] + g.p[3] * g.p[4]) / (g.p[1] + g.p[3]));
    };
    table["oeng.bilge_holding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Time to fill to 90% of capacity p[1] from the current p[2] at rate p[3].
        if (v == 0)
            expectNumber(g, (0.9 * g.p[1] - g.p[2]) / g.p[3]);
        if (v == 1)
            expectNumber(g, (g.p[1] - g.p[2]) / g.p[3]);
        if (v == 2)
            expectNumber(g, g.p[1] * g.p[2] * g.p[3] / 100.0);
    };
    table["oeng.sludge"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, (g.p[1] > 0 ? 0.01 : 0.005) * g.p[2] * g.p[3]);
        if (v == 1)
            expectNumber(g, (g.p[1] - g.p[2]) / (g.p[3] * g.p[4] / 100.0));
        if (v == 2)  // the dry part is unchanged
            expectNumber(g, g.p[1] * (100.0 - g.p[2]) / (100.0 - g.p[3]));
    };
    table["oeng.bunkering"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] * (1.0 - g.p[4] * (g.p[2] - 15.0)) * g.p[3]);
        if (v == 1)
            expectNumber(g, 0.9 * g.p[1] - g.p[2]);
        if (v == 2)
            expectNumber(g, g.p[1] / g.p[2] * 60.0);
        if (v == 3) {
            // One year on: the same day and month (29 February becomes 28 February).
            const int y = int(g.p[1]) + 1, mo = int(g.p[2]);
            int d = int(g.p[3]);
            if (mo == 2 && d == 29)
                d = 28;
            // Month names are indexed from zero, so mo - 1.
            const std::array<std::string, 12> months{
                "January", "February", "March",     "April",   "May",      "June",
                "July",    "August",   "September", "October", "November", "December"};
            EXPECT_EQ(g.q.a, std::to_string(d) + " " + months[std::size_t(mo - 1)] + " " +
                                 std::to_string(y));
        }
    };
    table["oeng.ballast_exchange"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Three times the tank volume p[1].
        if (v == 0)
            expectNumber(g, 3.0 * g.p[1]);
        if (v == 1)
            expectNumber(g, 3.0 * g.p[1] / g.p[2]);
        if (v == 2) {
            const double dist = g.p[1], depth = g.p[2];
            // A depth below 200 or a distance below 50 fails first. Exactly 50 falls in the
            // conditional band and exactly 200 gives "Yes".
            if (depth < 200 || dist < 50)
                expectAnswerHas(g, "No: it is not yet");
            else if (dist < 200)
                expectAnswerHas(g, "Only if 200 nm is not possible");
            else
                expectAnswerHas(g, "Yes: at least 200 nm");
        }
    };
    table["oeng.emissions"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Factors are picked by the fuel index in p[1] for variant 0 and p[2] for variant 2.
        const std::array<double, 3> cf{3.114, 3.206, 2.750};
        if (v == 0)
            expectNumber(g, g.p[2] * cf[std::size_t(g.p[1])]);
        if (v == 1) {
            const double n = g.p[2];
            const bool tier2 = g.p[1] == 2;
            // Below 130 the limit is fixed; above it the limit falls as a power of n. For example,
            // n = 500 with tier2 gives 44 * 500^-0.23 = 10.5. Only p[1] == 2 selects tier2.
            expectNumber(g, n < 130
                                ? (tier2 ? 14.4 : 3.4)
                                : (tier2 ? 44.0 * std::pow(n, -0.23) : 9.0 * std::pow(n, -0.2)));
        }
        if (v == 2)
            expectNumber(g, g.p[1] * cf[std::size_t(g.p[2])] * 1e6 / (g.p[3] * g.p[4]));
    };
    table["oeng.oil_record_book"] = [](const Generated& g) {
        const std::string codes = "DDECCHFGA";
        // The code letter is the character of codes at index p[0], and the answer must read
        // exactly "Code " followed by it.
        EXPECT_EQ(g.q.a, std::string("Code ") + codes[std::size_t(g.p[0])]) << g.q.ques;
    };
    // ---- stability and structure
    table["oeng.ballast_list"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, deg(std::atan(g.p[3] * g.p[4] / (g.p[1] * g.p[2]))));
        if (v == 1)
            expectNumber(g, g.p[1] * g.p[2] * std::tan(rad(g.p[3])) / g.p[4]);
        if (v == 2)
            expectNumber(g, g.p[1] / 1.025 / g.p[2] * 60.0);
    };
    table["oeng.ballast_draught"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double fa = g.p[1], ff = g.p[2], w = g.p[3], tpc = g.p[4], mctc = g.p[5], x = g.p[6],
                     lbp = g.p[7], lf = g.p[8];
        // w / tpc gives the sinkage in the units of tpc; dividing by 100 converts it for adding to
        // the draughts. Variant 0 multiplies it back.
        const double sinkM = w / tpc / 100.0;
        const double trimM = w * x / mctc / 100.0;  // positive: by the stern
        if (v == 0)
            expectNumber(g, sinkM * 100.0);
        if (v == 1)
            expectNumber(g, std::fabs(trimM) * 100.0);
        // The aft draught takes lf / lbp of the trim change and the forward draught takes the
        // rest, so the two changes add up to the whole trim. For example, 0.3 with lf 60 of 120
        // gives 0.15 each.
        if (v == 2)
            expectNumber(g, fa + sinkM + trimM * lf / lbp);
        if (v == 3)
            expectNumber(g, ff + sinkM - trimM * (lbp - lf) / lbp);
    };
    table["oeng.free_surface_tank"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[3] * g.p[1] * std::pow(g.p[2], 3) / 12.0);
        if (v == 1)
            expectNumber(g, g.p[1] - g.p[2] / g.p[3]);
        if (v == 2) {  // n tanks, each of breadth b / n
            const double n = g.p[4];
            // Splitting the breadth into n tanks divides the moment by n^2: n = 2 gives a quarter.
            expectNumber(g, n * g.p[3] * g.p[1] * std::pow(g.p[2] / n, 3) / 12.0 / g.p[5]);
        }
        if (v == 3)
            expectNumber(g, (g.p[1] - g.p[2]) * g.p[3]);
    };
    table["oeng.bilging"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            const double len = g.p[1], cl = g.p[2], d = g.p[3], mu = g.p[4];
            // New draught d' with volume kept: L d = (L - mu l) d' + mu l d ... solved for d'.
            const double newD =
                (len * d - mu * cl * d) / (len - mu * cl) + mu * cl * d / (len - mu * cl);
            expectNumber(g, v == 0 ? newD - d : newD);
        }
        // Flow through a hole of diameter hole / 1000 under head h, with coefficient 0.6, scaled
        // by 3600. For example, 50 under 4 gives 37.6.
        auto flow = [](double hole, double h) {
            return 0.6 * kPiT / 4.0 * std::pow(hole / 1000.0, 2) * std::sqrt(2.0 * 9.81 * h) *
                   3600.0;
        };
        if (v == 2)
            expectNumber(g, flow(g.p[1], g.p[2]));
        if (v == 3)
            expectNumber(g, g.p[1] / flow(g.p[2], g.p[3]));
    };
    table["oeng.watertight_load"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // rg is 1.025 * 9.81, used as the weight per unit volume for every variant.
        const double rg = 1.025 * 9.81;
        if (v == 0)
            expectNumber(g, rg * g.p[1]);
        if (v == 1)
            expectNumber(g, rg * g.p[1] * g.p[2] * (g.p[3] + g.p[2] / 2.0));
        if (v == 2)
            expectNumber(g, rg * g.p[1] * g.p[2] * g.p[2] / 2.0 / 1000.0);
    };
    table["oeng.tank_sounding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] - g.p[2] * g.p[3] / g.p[4] * 100.0);
        if (v == 1)
            expectNumber(g, g.p[1] * (g.p[2] - 0.00065 * (g.p[3] - 15.0)));
        if (v == 2)
            expectNumber(g, g.p[1] * g.p[2] * (g.p[3] - g.p[4] / 100.0));
    };
    table["oeng.hull_wastage"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, (1.0 - g.p[2] / g.p[1]) * 100.0);
        if (v == 1)
            expectNumber(g, g.p[1] * (100.0 - g.p[2]) / 100.0);
        if (v == 2) {
            const double rate = (g.p[1] - g.p[2]) / g.p[4];
            // Years left until the thickness reaches p[3]% loss at the observed rate. For example,
            // 20 down to 18 over 10 with a 20% limit gives (18 - 16) / 0.2 = 10.
            expectNumber(g, (g.p[2] - g.p[1] * (100.0 - g.p[3]) / 100.0) / rate);
        }
    };
    table["oeng.draught_means"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double f = g.p[1], mid = g.p[2], a = g.p[3];
        if (v == 0)
            expectNumber(g, (f + 6.0 * mid + a) / 8.0);
        if (v == 1) {
            // A midship draught deeper than the mean of the ends means sagged; zero counts as
            // hogged. The number must be within 0.5 of the deviation times 100.
            const double dev = mid - (f + a) / 2.0;
            expectAnswerHas(g, dev > 0 ? "Sagged" : "Hogged");
            EXPECT_NEAR(firstNumber(g.q.a), std::fabs(dev) * 100.0, 0.5 + 1e-9) << g.q.a;
        }
        if (v == 2)
            expectNumber(g, a - f);
    };
    // ---- legislation and leadership
    table["oeng.survey_window"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Dates are compared as year * 12 + month and day; the month arithmetic is done here anew.
        auto shifted = [](int y, int mo, int d, int months) {
            const int idx = y * 12 + mo - 1 + months;
            const int ny = idx / 12, nm = idx % 12 + 1;
            const int dim[] = {31, (ny % 4 == 0 && ny % 100 != 0) || ny % 400 == 0 ? 29 : 28,
                               31, 30,
                               31, 30,
                               31, 31,
                               30, 31,
                               30, 31};
            return std::to_string(std::min(d, dim[nm - 1])) + " " + std::to_string(nm) + " " +
                   std::to_string(ny);
        };
        const std::array<std::string, 12> names{"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
        // Returns "?" when no month name is found, so a malformed answer fails the comparison.
        auto numeric = [&](const std::string& text) {  // "5 March 2027" -> "5 3 2027"
            for (std::size_t i = 0; i < 12; ++i)
                if (has(text, " " + names[i] + " "))
                    return std::to_string(std::stoi(text)) + " " + std::to_string(i + 1) + " " +
                           text.substr(text.size() - 4);
            return std::string("?");
        };
        const int y = int(g.p[1]), mo = int(g.p[2]), d = int(g.p[3]);
        if (v <= 1) {
            // The anniversary k years after the certificate's start, +- 3 months.
            const int anniversaryShift = -12 * (5 - int(g.p[4]));
            const std::string ann = shifted(y, mo, d, anniversaryShift);
            // The anniversary is parsed back out of its "d m y" text, so the ±3 months start from
            // the clamped day.
            const int ay = std::stoi(ann.substr(ann.rfind(' ') + 1));
            const int am = std::stoi(ann.substr(ann.find(' ') + 1));
            const int ad = std::stoi(ann);
            EXPECT_EQ(numeric(g.q.a), shifted(ay, am, ad, v == 0 ? -3 : 3)) << g.q.ques;
        } else {
            // The question is in the window when p[4] is at most 91, and variant 2 must be exactly
            // that case.
            const bool inWindow = g.p[4] <= 91;
            EXPECT_EQ(v == 2, inWindow);
            if (inWindow)
                EXPECT_EQ(numeric(g.q.a), shifted(y, mo, d, 60)) << g.q.ques;
            else  // five years from the completion date named in the stem
                EXPECT_FALSE(numeric(g.q.a) == shifted(y, mo, d, 60)) << g.q.ques;
        }
    };
    table["oeng.drill_due"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            // Interval in months for each drill kind, indexed by p[1]; mo is a zero-based month
            // count that may pass 11.
            const std::array<int, 7> months{1, 1, 2, 3, 3, 3, 4};
            const int k = int(g.p[1]), mo = int(g.p[3]) - 1 + months[std::size_t(k)];
            // Whole years in mo move into the year, and mo % 12 gives the month name.
            const int y = int(g.p[2]) + mo / 12;
            const std::array<std::string, 12> names{
                "January", "February", "March",     "April",   "May",      "June",
                "July",    "August",   "September", "October", "November", "December"};
            EXPECT_TRUE(has(g.q.a, names[std::size_t(mo % 12)] + " " + std::to_string(y)))
                << g.q.ques << " -> " << g.q.a;
            // The answer's leading day must not be later than p[4].
            EXPECT_LE(std::stoi(g.q.a), int(g.p[4]));
        } else {
            // More than a quarter (p[2] / p[1] > 0.25) requires a drill "within 24 hours"; exactly
            // 0.25 does not.
            expectAnswerHas(g, g.p[2] / g.p[1] > 0.25 ? "within 24 hours" : "No extra drill");
        }
    };
    table["oeng.rest_schedule"] = [](const Generated& g) {
        // Rebuild the day in minutes and measure the rest from it.
        std::array<bool, 1440> work{};
        const int n = int(g.p[1]);
        for (int b = 0; b < n; ++b)
            for (int t = int(g.p[2 + 2 * b]) * 30; t < int(g.p[2 + 2 * b] + g.p[3 + 2 * b]) * 30;
                 ++t)
                work[std::size_t(t % 1440)] = true;
        int total = 0, periods = 0, longest = 0, longestWork = 0, start = 0;
        // Starting at the first working minute makes the walk begin on a work/rest boundary, so no
        // rest run is split across midnight.
        while (!work[std::size_t(start)])
            ++start;
        for (int t = 1, run = 0; t <= 1440; ++t) {
            const bool w = work[std::size_t((start + t) % 1440)];
            const bool prev = work[std::size_t((start + t - 1) % 1440)];
            // run counts the minutes of the current unbroken stretch and restarts at 1 on each
            // change.
            run = (w == prev) ? run + 1 : 1;
            if (!w) {
                ++total;
                // A rest minute right after work opens a new rest period.
                if (prev)
                    ++periods;
                longest = std::max(longest, run);
            } else {
                longestWork = std::max(longestWork, run);
            }
        }
        const int v = int(g.p[0]);
        if (v == 1)
            expectNumber(g, total / 60.0);
        if (v == 2)
            expectNumber(g, longest / 60.0);
        if (v == 0) {
            // The first rule that fails is named. total * 7 < 77 * 60 projects one day over a
            // week, so totals from 600 to 659 minutes give "fewer than 77 hours".
            const std::string expected = total < 600           ? "fewer than 10 hours"
                                         : total * 7 < 77 * 60 ? "fewer than 77 hours"
                                         : periods > 2         ? "more than two periods"
                                         : longest < 360       ? "at least 6 hours"
                                         : longestWork > 840   ? "more than 14 hours"
                                                               : "Yes";
            expectAnswerHas(g, expected);
        }
    };
    table["oeng.stcw_certificates"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1) {
            // Months to add: 3 for variant 1; for variant 0, 12 when p[4] < 18 and 24 otherwise.
            const int add = v == 1 ? 3 : (g.p[4] < 18 ? 12 : 24);
            const int idx = int(g.p[1]) * 12 + int(g.p[2]) - 1 + add;
            // The answer must contain the year and the month name from idx; the day is not
            // checked.
            EXPECT_TRUE(has(g.q.a, std::to_string(idx / 12))) << g.q.ques << " -> " << g.q.a;
            const std::array<std::string, 12> names{
                "January", "February", "March",     "April",   "May",      "June",
                "July",    "August",   "September", "October", "November", "December"};
            expectAnswerHas(g, names[std::size_t(idx % 12)]);
        } else {
            // Passes with "Yes" when p[1] + p[2] + p[3] reaches 12 or more.
            expectAnswerHas(g, g.p[1] + g.p[2] + g.p[3] >= 12 ? "Yes" : "No");
        }
    };
    // NEXT CHECKS

    return table;
}

}  // namespace velmor::bankgen::checks
