// Computed templates written for the engine operational level, electrical maintenance, workshop,
// maintenance and repair, pollution prevention, stability, legislation and leadership, and the
// knowledge items they serve. Parameters (the `p` of each result) are listed above each template.

#include <algorithm>
#include <array>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// ---- electrical maintenance (engoptc7) ------------------------------------------------------

// p: form, then
//   0 correction: reading MOhm, winding temperature C
//   1 acceptance: reading MOhm, winding temperature C, rated voltage V
//   2 polarisation index: 1-minute MOhm, 10-minute MOhm
//   3 PI assessment: 1-minute MOhm, 10-minute MOhm
Generated insulation(Rng& rng) {
    // The form is drawn from the four kinds listed above. Forms 0 and 1 share a
    // temperature-corrected spot reading. Forms 2 and 3 share a pair of 1-minute and 10-minute
    // readings and the polarisation index built from them.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Insulation resistance of motor windings";
    Generated g;
    if (v <= 1) {
        // t starts at 40 so that the loop body runs at least once. It redraws multiples of 5 until
        // the temperature differs from the 40 °C reference. At exactly 40 °C the correction factor
        // would be 1, and the "raw reading" distractor would equal the answer.
        double t = 40;
        while (t == 40)
            t = rng.uniformInt(3, 14) * 5;
        // Form 0 takes readings from 5 to 400 MOhm. Form 1 takes only 1 to 30 MOhm, which keeps
        // the corrected value near the kV + 1 limits of 1.44 to 7.6 MOhm, so both verdicts can
        // come up.
        const double r = v == 0 ? rng.stepped(5.0, 400.0, 0.5) : rng.stepped(1.0, 30.0, 0.5);
        // The resistance halves per 10 °C rise, so the reading is scaled by 0.5^((40 - t) / 10).
        // For example, 10 MOhm at 20 °C gives 10 x 0.5^2 = 2.5 MOhm, and 10 MOhm at 50 °C gives 10
        // x 0.5^-1 = 20 MOhm.
        const double r40 = r * std::pow(0.5, (40.0 - t) / 10.0);
        // The rule wording is shared by both question stems, so both forms state the same halving
        // assumption and rounding.
        const std::string rule =
            "taking the insulation resistance to halve for every 10 °C rise in temperature "
            "(corrected values to two decimal places)";
        // corr is the worked correction line. The explanations of both form 0 and form 1 reuse it,
        // so the printed arithmetic always matches r40.
        const std::string corr = "R(40 °C) = R(t) x 0.5^((40 - t) / 10) = " + str(r, 1) +
                                 " x 0.5^((40 - " + str(t, 0) + ") / 10) = " + str(r40, 2) +
                                 " MOhm";
        if (v == 0) {
            // p records the form, the raw reading and the temperature, which are enough to rebuild
            // this question.
            g.p = {0, r, t};
            // The distractors are the inverse correction (dividing by the factor), the uncorrected
            // reading, and a straight linear scaling r x t / 40. With t never 40, the raw reading
            // differs from the answer.
            g.q = numericQuestion(
                rng, kTopic,
                "A motor winding at " + str(t, 0) + " °C reads " + str(r, 1) +
                    " MOhm to earth on a 500 V insulation tester. Correct the reading to the "
                    "reference temperature of 40 °C, " +
                    rule + ".",
                r40, 2, " MOhm", {r / std::pow(0.5, (40.0 - t) / 10.0), r, r * t / 40.0},
                "Insulation resistance falls as temperature rises (IEEE 43 rule of thumb: it "
                "halves for every 10 °C). " +
                    corr +
                    ". Readings are corrected to one temperature so that they can be compared "
                    "from test to test.\nKey words: insulation resistance, temperature "
                    "correction, 40 °C");
        } else {
            // The rated voltage is drawn from four values. The limit is kV + 1: 440 V gives 1.44
            // MOhm and 6600 V gives 7.6 MOhm.
            const double kv = rng.pick({440.0, 690.0, 3300.0, 6600.0});
            const double minR = kv / 1000.0 + 1.0;
            // The verdict uses the corrected value, not the raw reading, and a value equal to the
            // limit counts as acceptable (>=).
            const bool ok = r40 >= minR;
            const std::string m = str(minR, 2) + " MOhm";
            // p for form 1 adds the rated voltage after the reading and temperature.
            g.p = {1, r, t, kv};
            // good and bad are built once and swapped by ok, so the opposite verdict always
            // appears as the first distractor.
            const std::string good =
                "Acceptable: " + str(r40, 2) + " MOhm at 40 °C is at least " + m;
            const std::string bad =
                "Not acceptable: " + str(r40, 2) + " MOhm at 40 °C is below " + m;
            // The third option judges the uncorrected reading against the limit, which catches a
            // skipped correction. The last option's verdict is chosen opposite to the key, so it
            // cannot agree with the correct answer.
            g.q = makeQuestion(
                rng, kTopic,
                "A " + str(kv, 0) + " V motor winding at " + str(t, 0) + " °C reads " + str(r, 1) +
                    " MOhm to earth. Using the minimum of (rated kV + 1) MOhm at 40 °C, and " +
                    rule + ", is the winding fit to be energised?",
                ok ? good : bad,
                {ok ? bad : good,
                 (r >= minR ? "Acceptable: " : "Not acceptable: ") + str(r, 1) +
                     " MOhm as read is compared with " + m,
                 "Acceptable: any reading above 0.5 MOhm may be energised",
                 "Not acceptable: every winding needs at least 100 MOhm",
                 ok ? "Not acceptable: a reading must be taken at exactly 40 °C"
                    : "Acceptable: the limit applies only at 20 °C"},
                "IEEE 43 minimum for older windings: (kV + 1) MOhm at 40 °C = " + m + ". " + corr +
                    ", so the winding is " + (ok ? "acceptable" : "not acceptable") +
                    "; a low winding is dried out (heaters, low-voltage current) and "
                    "re-tested.\nKey words: insulation resistance, kV + 1 rule, drying out");
        }
    } else {
        // The PI is drawn from 0.6 to 5 in 0.05 steps. r10 is rounded to 0.1 MOhm, as it is
        // printed, and val is recomputed from the rounded figure so that it matches what a
        // candidate works out. For example, r1 = 20, pi = 2.35 gives r10 = 47.0 and val = 2.35.
        const double r1 = rng.stepped(2.0, 200.0, 0.5);
        const double pi = rng.stepped(0.6, 5.0, 0.05);
        const double r10 = roundTo(r1 * pi, 1);
        const double val = r10 / r1;
        // double(v) stores the form (2 or 3) at the front, as every template's p does.
        g.p = {double(v), r1, r10};
        const std::string stem =
            "During an insulation test of a generator stator, the reading is " + str(r1, 1) +
            " MOhm after 1 minute and " + str(r10, 1) + " MOhm after 10 minutes. ";
        // exp0 is the shared ratio working for both PI forms.
        const std::string exp0 = "Polarisation index = R(10 min) / R(1 min) = " + str(r10, 1) +
                                 " / " + str(r1, 1) + " = " + str(val, 2);
        // Form 2 distractors: the inverted ratio, the fractional increase (r10 - r1) / r1, and the
        // rise per minute over ten minutes.
        if (v == 2) {
            g.q = numericQuestion(rng, kTopic, stem + "What is the polarisation index?", val, 2, "",
                                  {r1 / r10, (r10 - r1) / r1, (r10 - r1) / 10.0},
                                  exp0 +
                                      ". Clean, dry insulation keeps absorbing charge, so its "
                                      "resistance rises with time.\nKey words: polarisation "
                                      "index, insulation test, 10 minutes");
        } else {
            // The index is judged at the two decimals shown. When it lies within 0.05 of a band
            // edge (1, 2 or 4), the whole template is drawn afresh, possibly as another form, so
            // the band can never be argued either way.
            const double shown = roundTo(val, 2);
            if (std::fabs(shown - 1.0) < 0.05 || std::fabs(shown - 2.0) < 0.05 ||
                std::fabs(shown - 4.0) < 0.05)
                return insulation(rng);
            // The band index follows the guide: for example, 0.85 gives 0 (dangerous), 1.6 gives
            // 1, 2.35 gives 2 and 4.6 gives 3.
            const int cat = shown < 1.0 ? 0 : shown < 2.0 ? 1 : shown < 4.0 ? 2 : 3;
            // The band texts are both the options and the quoted band in the explanation. Their
            // order must match the cat numbering above.
            static constexpr std::array<std::string_view, 4> kCat{
                "Dangerous: below 1.0", "Questionable: 1.0 to 2.0", "Good: 2.0 to 4.0",
                "Very good: above 4.0"};
            // The three bands other than the key become the distractors.
            std::vector<std::string> wrong;
            for (int k = 0; k < 4; ++k)
                if (k != cat)
                    wrong.push_back(std::string(kCat[k]));
            g.q = makeQuestion(
                rng, kTopic,
                stem +
                    "Using the guide PI below 1.0 dangerous, 1.0 to 2.0 questionable, 2.0 to "
                    "4.0 good and above 4.0 very good, how is the insulation judged?",
                std::string(kCat[cat]), wrong,
                exp0 + ", which falls in the band \"" + std::string(kCat[cat]) +
                    "\". A low index points to moisture or dirt even when the 1-minute reading "
                    "looks high.\nKey words: polarisation index, insulation condition");
        }
    }
    // Every form has filled p and q by this point. The early return above hands back its own fresh
    // result instead.
    return g;
}

// p: form, then
//   0 imbalance %: three readings Ohm
//   1 faulty pair: three readings Ohm
//   2 phase resistance: connection (0 star, 1 delta), line-to-line reading Ohm
//   3 correction to 20 C: reading Ohm, temperature C
//   4 winding temperature: cold Ohm, cold C, hot Ohm
Generated windingBalance(Rng& rng) {
    // Five forms: forms 0 and 1 share the three terminal readings; forms 2, 3 and 4 each draw
    // their own inputs.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Motor winding resistance balance";
    Generated g;
    if (v <= 1) {
        // Each reading is the base value times 0.99 to 1.01 in 0.2 % steps, rounded to 3 decimals.
        // In form 0 the spread is therefore at most about 2 %.
        const double base = rng.stepped(0.20, 12.0, 0.01);
        std::array<double, 3> r{};
        for (auto& x : r)
            x = roundTo(base * rng.stepped(0.99, 1.01, 0.002), 3);
        // bad is drawn for both forms but only changes the readings in form 1.
        const int bad = rng.uniformInt(0, 2);
        // Form 1 replaces one reading with a value 8 to 15 % above or below the base. That is far
        // outside the ±1 % scatter of the other two, so this pair stands out as the furthest from
        // the mean.
        if (v == 1)
            r[bad] = roundTo(base * rng.pick({0.85, 0.88, 0.90, 0.92, 1.08, 1.10, 1.12}), 3);
        // The p values are the readings as rounded and printed, so the question can be rebuilt
        // exactly.
        g.p = {double(v), r[0], r[1], r[2]};
        // The highest, lowest and mean readings feed the form 0 answer and the form 1 explanation.
        const double mx = std::max({r[0], r[1], r[2]}), mn = std::min({r[0], r[1], r[2]});
        const double mean = (r[0] + r[1] + r[2]) / 3.0;
        const std::string stem =
            "Resistance readings between the terminals of a three-phase motor: "
            "U-V " +
            str(r[0], 3) + " Ohm, V-W " + str(r[1], 3) + " Ohm, W-U " + str(r[2], 3) + " Ohm. ";
        if (v == 0) {
            // Imbalance is (highest - lowest) / mean x 100. For readings 1.000, 1.010 and 0.990
            // the mean is 1.000, giving (1.010 - 0.990) / 1.000 x 100 = 2.00 %.
            const double imb = (mx - mn) / mean * 100.0;
            // The distractors normalise by the highest reading instead of the mean, drop the
            // normalisation, or use the deviation of the highest reading only.
            g.q = numericQuestion(
                rng, kTopic,
                stem + "Taking imbalance = (highest - lowest) / mean x 100, what is the imbalance?",
                imb, 2, " %", {(mx - mn) / mx * 100.0, (mx - mn) * 100.0, (mx - mean) / mx * 10.0},
                "Mean = (" + str(r[0], 3) + " + " + str(r[1], 3) + " + " + str(r[2], 3) +
                    ") / 3 = " + str(mean, 4) + " Ohm; imbalance = (" + str(mx, 3) + " - " +
                    str(mn, 3) + ") / " + str(mean, 4) + " x 100 = " + str(imb, 2) +
                    " %. Makers commonly accept a few per cent; more suggests shorted turns or a "
                    "poor connection.\nKey words: winding resistance, imbalance, shorted turns");
        } else {
            // The pair labels follow the order of the readings in the stem: r[0] is U-V, r[1] is
            // V-W and r[2] is W-U.
            static constexpr std::array<std::string_view, 3> kPair{"U-V", "V-W", "W-U"};
            std::vector<std::string> wrong;
            for (int k = 0; k < 3; ++k)
                if (k != bad)
                    wrong.push_back(std::string(kPair[k]) +
                                    ", the reading furthest from the others");
            // A "balanced" option is added, so there are three distractors: the two good pairs and
            // this one.
            wrong.push_back("None: the readings are balanced");
            // low decides the diagnosis printed: a reading below the mean is read as shorted
            // turns, one above as a high-resistance joint or broken strand.
            const bool low = r[bad] < mean;
            g.q = makeQuestion(
                rng, kTopic, stem + "Which terminal pair points to the winding fault?",
                std::string(kPair[bad]) + ", the reading furthest from the others", wrong,
                "Mean of the three = " + str(mean, 4) + " Ohm; " + std::string(kPair[bad]) +
                    " reads " + str(r[bad], 3) + " Ohm, " +
                    str(std::fabs(r[bad] - mean) / mean * 100.0, 1) + " % " +
                    (low ? "below (shorted turns)"
                         : "above (a high-resistance joint or broken strand)") +
                    " while the other two agree closely.\nKey words: winding resistance, "
                    "terminal pairs, fault location");
        }
    } else if (v == 2) {
        // The connection is kept as a double (0 star, 1 delta) so that it can go straight into p.
        const double delta = rng.uniformInt(0, 1);
        const double rl = rng.stepped(0.10, 8.0, 0.01);
        // Delta: one winding in parallel with two in series reads 2R / 3, so R = 1.5 x reading.
        // Star: two windings in series read 2R, so R = reading / 2. For example, 0.40 Ohm gives
        // 0.60 Ohm in delta and 0.20 Ohm in star.
        const double rph = delta > 0 ? rl * 1.5 : rl / 2.0;
        g.p = {2, delta, rl};
        // The first distractor applies the other connection's formula. The others are the reading
        // itself and three times it.
        g.q = numericQuestion(
            rng, kTopic,
            "A three-phase motor is " + std::string(delta > 0 ? "delta" : "star") +
                "-connected and its line terminals read " + str(rl, 2) +
                " Ohm between each pair. What is the resistance of one phase winding?",
            rph, 3, " Ohm", {delta > 0 ? rl / 2.0 : rl * 1.5, rl, rl * 3.0},
            delta > 0 ? "In delta, one winding R is in parallel with the other two in series: "
                        "reading = R x 2R / 3R = 2R / 3, so R = 1.5 x " +
                            str(rl, 2) + " = " + str(rph, 3) +
                            " Ohm.\nKey words: delta connection, phase resistance"
                      : "In star, two windings are in series between line terminals: reading = "
                        "2R, so R = " +
                            str(rl, 2) + " / 2 = " + str(rph, 3) +
                            " Ohm.\nKey words: star connection, phase resistance");
    } else if (v == 3) {
        const double r = rng.stepped(0.10, 20.0, 0.01);
        // t starts at 20 so that the loop always runs. It redraws multiples of 5 from 10 to 80
        // until t is at least 5 °C from 20, which keeps the correction visible.
        double t = 20;
        while (std::fabs(t - 20) < 5)
            t = rng.uniformInt(2, 16) * 5;
        // The copper constant 235 gives R20 = Rt x 255 / (235 + t). For example, 1.00 Ohm at 60 °C
        // gives 1.00 x 255 / 295 = 0.864 Ohm.
        const double r20 = r * (235.0 + 20.0) / (235.0 + t);
        g.p = {3, r, t};
        // The distractors invert the ratio, scale by 20 / t, or leave the reading uncorrected.
        g.q = numericQuestion(
            rng, kTopic,
            "A copper winding reads " + str(r, 2) + " Ohm at " + str(t, 0) +
                " °C. Using 235 for copper, what is its resistance at 20 °C?",
            r20, 3, " Ohm", {r * (235.0 + t) / 255.0, r * 20.0 / t, r},
            "R20 = Rt x (235 + 20) / (235 + t) = " + str(r, 2) + " x 255 / " + str(235.0 + t, 0) +
                " = " + str(r20, 3) +
                " Ohm. Readings must be at one temperature before they are compared with the "
                "test record.\nKey words: resistance temperature correction, copper, 235");
    } else {
        // Form 4 works backwards. A cold reading, a cold temperature and a hidden rise produce the
        // hot reading, and the candidate recovers the hot temperature from the two readings.
        const double rc = rng.stepped(0.20, 10.0, 0.01);
        const double tc = rng.uniformInt(15, 35);
        const double rise = rng.uniformInt(30, 90);
        // The hot reading is rounded to 3 decimals, as printed. th is recomputed from that rounded
        // value, so it can differ slightly from tc + rise. For example, rc = 1.00 at 20 °C with a
        // 51 °C rise gives rh = 1.200 and th = 1.2 x 255 - 235 = 71.0 °C.
        const double rh = roundTo(rc * (235.0 + tc + rise) / (235.0 + tc), 3);
        const double th = rh / rc * (235.0 + tc) - 235.0;
        // p keeps the rounded hot reading, not the rise, since the rise is never shown.
        g.p = {4, rc, tc, rh};
        g.q = numericQuestion(
            rng, kTopic,
            "In a heat run, a copper stator winding reads " + str(rc, 2) + " Ohm cold at " +
                str(tc, 0) + " °C and " + str(rh, 3) +
                " Ohm hot immediately after shut-down. Using 235 for copper, what is the mean hot "
                "winding temperature?",
            th, 1, " °C", {tc * rh / rc, tc + (rh - rc) / rc * 100.0, th - tc},
            "T2 = (R2 / R1) x (235 + T1) - 235 = (" + str(rh, 3) + " / " + str(rc, 2) + ") x " +
                str(235.0 + tc, 0) + " - 235 = " + str(th, 1) + " °C (a rise of " +
                str(th - tc, 1) +
                " °C), compared with the limit of the insulation class.\nKey words: resistance "
                "method, temperature rise, heat run",
            2);
    }
    return g;
}

// These are the standard ratings in ascending order. fuseAbove and the neighbour lookup in
// motorProtection depend on that order. The same list is written out in the form 2 question text,
// so the two must be kept alike.
constexpr std::array<double, 15> kFuses{16,  20,  25,  32,  40,  50,  63, 80,
                                        100, 125, 160, 200, 250, 315, 400};
// Returns the first rating at or above the current: 37.5 A gives 40 A, and 40 A gives 40 A. Any
// current above 400 A also returns 400, below what is required, so callers must reject such
// currents themselves.
double fuseAbove(double amps) {
    for (double f : kFuses)
        if (f >= amps)
            return f;
    return kFuses.back();
}

// p: form, then
//   0 full-load current: kW, V, power factor, efficiency
//   1 star-delta starting current: full-load A, DOL multiple
//   2 back-up fuse: full-load A, fuse factor
//   3 input power: V, A, power factor
Generated motorProtection(Rng& rng) {
    // Four forms, each drawing its own inputs: full-load current, star-delta starting, back-up
    // fuse and input power.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Motor full-load current and protection";
    Generated g;
    if (v == 0) {
        // The shaft outputs are drawn from a fixed list of motor sizes. pf and eff are drawn in
        // 0.01 steps and printed to two decimals, so the printed values are the ones used.
        const double kw = rng.pick({5.5, 7.5, 11.0, 15.0, 18.5, 22.0, 30.0, 37.0, 45.0, 55.0, 75.0,
                                    90.0, 110.0, 132.0, 160.0, 200.0});
        const double vv = rng.pick({440.0, 690.0});
        const double pf = rng.stepped(0.80, 0.90, 0.01);
        const double eff = rng.stepped(0.88, 0.96, 0.01);
        // The shaft output is converted to input power by dividing by efficiency. For example, 11
        // kW at 440 V, pf 0.85 and eff 0.90 gives 11000 / (1.732 x 440 x 0.85 x 0.90) = 18.9 A.
        const double i = kw * 1000.0 / (std::sqrt(3.0) * vv * pf * eff);
        g.p = {0, kw, vv, pf, eff};
        // The distractors leave out √3, leave out both pf and efficiency, or multiply by
        // efficiency instead of dividing.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(kw, 1) + " kW (shaft output) three-phase motor runs on " + str(vv, 0) +
                " V at power factor " + str(pf, 2) + " and efficiency " + str(eff, 2) +
                ". What full-load line current should the overload relay be set to?",
            i, 1, " A",
            {kw * 1000.0 / (vv * pf * eff), kw * 1000.0 / (std::sqrt(3.0) * vv),
             kw * 1000.0 * eff / (std::sqrt(3.0) * vv * pf)},
            "Input power = output / efficiency; I = P / (√3 x V x pf x eff) = " +
                str(kw * 1000, 0) + " / (1.732 x " + str(vv, 0) + " x " + str(pf, 2) + " x " +
                str(eff, 2) + ") = " + str(i, 1) +
                " A. The thermal overload is set to the motor's full-load current.\nKey words: "
                "full-load current, overload relay, three-phase power",
            2);
    } else if (v == 1) {
        // The full-load current and the direct-on-line multiple are both kept in p. The answer is
        // their product divided by 3.
        const double flc = rng.stepped(10.0, 300.0, 0.5);
        const double k = rng.pick({5.0, 5.5, 6.0, 6.5, 7.0, 7.5});
        g.p = {1, flc, k};
        // Star-delta divides the DOL current by 3: 40 A full load at 6 times gives 240 A DOL, so
        // 80 A in star. The distractors are the DOL current, DOL / √3, and full-load / 3.
        g.q = numericQuestion(
            rng, kTopic,
            "A motor of full-load current " + str(flc, 1) + " A takes " + str(k, 1) +
                " times full-load current when started direct on line. About what line current "
                "does it take at the moment of starting in star-delta?",
            k * flc / 3.0, 0, " A", {k * flc, k * flc / std::sqrt(3.0), flc / 3.0},
            "In star each winding gets 1/√3 of line voltage, so its current falls by √3 and the "
            "line current (no longer √3 x phase current) by another √3: star-delta line current = "
            "DOL current / 3 = " +
                str(k, 1) + " x " + str(flc, 1) + " / 3 = " + str(k * flc / 3.0, 0) +
                " A. Starting torque also falls to one third.\nKey words: star-delta starter, "
                "starting current, one third");
    } else if (v == 2) {
        // The fuse factor of 2 to 3 times full-load current sets the minimum rating.
        const double flc = rng.stepped(6.0, 150.0, 0.5);
        const double f = rng.pick({2.0, 2.5, 3.0});
        // The rating is looked up before the range check, but it is only used once the check below
        // has passed.
        const double fuse = fuseAbove(flc * f);
        // Above 400 A fuseAbove would return a fuse smaller than required. Such draws start the
        // template again: for example, 150 A x 3 = 450 A.
        if (flc * f > 400)
            return motorProtection(rng);
        g.p = {2, flc, f};
        // lower is the rating one step below the answer, or 10 A when the answer is already 16 A.
        // find locates the answer because fuse was returned straight from kFuses. For example,
        // 18.5 A x 2.5 = 46.25 A gives 50 A, with 40 A below.
        const double lower =
            fuse == kFuses.front() ? 10.0 : *(std::find(kFuses.begin(), kFuses.end(), fuse) - 1);
        // The distractors are the fuse sized for the full-load current alone, the next smaller
        // rating, and the next larger rating (fuseAbove(fuse + 1)).
        g.q = numericQuestion(
            rng, kTopic,
            "Standard fuse ratings are 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, "
            "315 and 400 A. A direct-on-line motor of full-load current " +
                str(flc, 1) + " A is to have back-up fuses of at least " + str(f, 1) +
                " x full-load current. Which is the smallest suitable fuse?",
            fuse, 0, " A", {fuseAbove(flc), lower, fuseAbove(fuse + 1.0)},
            "Required rating = " + str(f, 1) + " x " + str(flc, 1) + " = " + str(f * flc, 1) +
                " A; the next standard size up is " + str(fuse, 0) +
                " A. The fuse must ride through the starting current while the overload relay "
                "protects against overload.\nKey words: back-up fuse, starting current, fuse "
                "rating");
    } else {
        // Form 3 draws a voltage, a line current and a power factor. The power follows from them.
        const double vv = rng.pick({440.0, 690.0});
        const double i = rng.stepped(10.0, 400.0, 0.5);
        const double pf = rng.stepped(0.75, 0.92, 0.01);
        // The result is in kW. For example, 440 V, 100 A and pf 0.80 give 1.732 x 440 x 100 x 0.80
        // / 1000 = 61.0 kW.
        const double p = std::sqrt(3.0) * vv * i * pf / 1000.0;
        g.p = {3, vv, i, pf};
        // The distractors are the single-phase formula, the apparent power without pf, and 3
        // instead of √3.
        g.q = numericQuestion(
            rng, kTopic,
            "A clamp meter shows " + str(i, 1) + " A in each line of a three-phase motor on " +
                str(vv, 0) + " V; its power factor is " + str(pf, 2) +
                ". What electrical power does the motor take?",
            p, 1, " kW",
            {vv * i * pf / 1000.0, std::sqrt(3.0) * vv * i / 1000.0, 3.0 * vv * i * pf / 1000.0},
            "P = √3 x V x I x pf = 1.732 x " + str(vv, 0) + " x " + str(i, 1) + " x " + str(pf, 2) +
                " = " + str(p, 1) +
                " kW.\nKey words: three-phase power, power factor, line "
                "current");
    }
    return g;
}

// One row of the cable table: cross-section in mm², tabled current rating in A, and conductor
// resistance in Ohm per km per core.
struct CableSize {
    double mm2, amps, ohmPerKm;
};
// Rows are ascending in both size and rating. cableFor relies on the ratings rising. The row
// indices 0 to 10 are stored in p and passed to mm2, so reordering rows changes the meaning of
// stored questions.
constexpr std::array<CableSize, 11> kCables{{{1.5, 18, 12.1},
                                             {2.5, 24, 7.41},
                                             {4, 32, 4.61},
                                             {6, 41, 3.08},
                                             {10, 57, 1.83},
                                             {16, 76, 1.15},
                                             {25, 101, 0.727},
                                             {35, 125, 0.524},
                                             {50, 151, 0.387},
                                             {70, 192, 0.268},
                                             {95, 232, 0.193}}};
// Builds the table text that opens every cable-size stem. Sizes under 3 mm² (1.5 and 2.5) are
// printed with one decimal, the rest as whole numbers.
std::string cableTable() {
    std::string s = "Current ratings: ";
    for (std::size_t i = 0; i < kCables.size(); ++i)
        s += (i ? ", " : "") + fixed(kCables[i].mm2, kCables[i].mm2 < 3 ? 1 : 0) + " mm² " +
             str(kCables[i].amps, 0) + " A";
    return s + ". ";
}
// Returns the index of the smallest cable rated at least amps. For example, 50 A gives index 4 (10
// mm², 57 A). It returns -1 when the current exceeds the largest rating of 232 A.
int cableFor(double amps) {
    for (std::size_t i = 0; i < kCables.size(); ++i)
        if (kCables[i].amps >= amps)
            return static_cast<int>(i);
    return -1;
}
// Label for a table row, with the same decimal rule as cableTable. i must be a valid row index, 0
// to 10.
std::string mm2(int i) {
    return fixed(kCables[i].mm2, kCables[i].mm2 < 3 ? 1 : 0) + " mm²";
}

// p: form, then
//   0 cable size: load A
//   1 derated size: load A, derating factor
//   2 voltage drop %: A, length m, table index, V
//   3 conductor resistance: length m, cross-section mm2
Generated cableSize(Rng& rng) {
    // Forms 0 and 1 pick a cable size, with form 1 adding a correction factor. Form 2 asks for a
    // voltage drop and form 3 for a single core's resistance.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Cable size and voltage drop";
    Generated g;
    if (v <= 1) {
        // The load runs from 8 to 220 A. Form 0 uses a factor of 1, so the required rating equals
        // the load.
        const double load = rng.stepped(8.0, 220.0, 0.5);
        const double f = v == 1 ? rng.pick({0.70, 0.75, 0.80, 0.85, 0.90}) : 1.0;
        // k is the answer row for the required tabled rating. plain is the row the load would need
        // without the factor. For example, 50 A with factor 0.80 needs 62.5 A, giving 16 mm² (76
        // A), while plain gives 10 mm².
        const int k = cableFor(load / f);
        const int plain = cableFor(load);
        // The template starts again when the answer has no smaller neighbour (k < 1, which also
        // covers -1 for over-range) or no larger neighbour (k >= 10). It also starts again when
        // the factor does not change the size in form 1, since the plain-size distractor would
        // then equal the answer.
        if (k < 1 || k >= 10 || (v == 1 && k == plain))
            return cableSize(rng);
        g.p = {double(v), load};
        // Only form 1 stores the factor, so p has two entries after the form in form 0 and three
        // in form 1.
        if (v == 1)
            g.p.push_back(f);
        // The distractors are the neighbouring sizes, plus for form 1 the size chosen while
        // ignoring the factor, the size two above (capped at the last row) and, where it exists,
        // the size two below.
        std::vector<std::string> wrong{mm2(k - 1), mm2(k + 1)};
        if (v == 1)
            wrong.insert(wrong.begin(), mm2(plain));
        wrong.push_back(mm2(std::min(k + 2, 10)));
        if (k >= 2)
            wrong.push_back(mm2(k - 2));
        g.q = makeQuestion(
            rng, kTopic,
            cableTable() + "A three-phase circuit is to carry " + str(load, 1) + " A" +
                (v == 1 ? ", and the cables run bunched in a hot space, with a correction factor "
                          "of " +
                              str(f, 2) + " on the tabled rating"
                        : std::string()) +
                ". Which is the smallest suitable cable?",
            mm2(k), wrong,
            (v == 1 ? "Required tabled rating = load / factor = " + str(load, 1) + " / " +
                          str(f, 2) + " = " + str(load / f, 1) + " A; "
                    : "The tabled rating must be at least the load current of " + str(load, 1) +
                          " A; ") +
                "the smallest cable rated for it is " + mm2(k) + " (" + str(kCables[k].amps, 0) +
                " A). An undersized cable overheats and its insulation fails.\nKey words: cable "
                "size, current rating, correction factor");
    } else if (v == 2) {
        // Form 2 uses rows 2 to 10. The current is 50 to 95 % of that cable's rating, rounded to
        // whole amps, so the feeder is never overloaded.
        const int k = rng.uniformInt(2, 10);
        const double i = roundTo(kCables[k].amps * rng.stepped(0.5, 0.95, 0.05), 0);
        const double len = rng.uniformInt(4, 30) * 5;
        const double vv = rng.pick({230.0, 440.0});
        const double drop = std::sqrt(3.0) * i * kCables[k].ohmPerKm * len / 1000.0;
        g.p = {2, i, len, double(k), vv};
        // The distractors drop √3, use the two-wire factor 2, or give the drop in volts instead of
        // percent.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(vv, 0) + " V three-phase feeder of " + mm2(k) + " cable (" +
                fixed(kCables[k].ohmPerKm, 3) + " Ohm per km per core) is " + str(len, 0) +
                " m long and carries " + str(i, 0) +
                " A. Ignoring reactance, what is the voltage drop as a percentage of the supply "
                "voltage?",
            drop / vv * 100.0, 2, " %",
            {i * kCables[k].ohmPerKm * len / 1000.0 / vv * 100.0,
             2.0 * i * kCables[k].ohmPerKm * len / 1000.0 / vv * 100.0, drop},
            "Three-phase drop = √3 x I x R x L = 1.732 x " + str(i, 0) + " x " +
                fixed(kCables[k].ohmPerKm, 3) + " x " + str(len / 1000.0, 3) + " = " +
                str(drop, 2) + " V = " + str(drop / vv * 100.0, 2) + " % of " + str(vv, 0) +
                " V; IEC 60092-352 limits the drop at full load to 6 %.\nKey words: voltage "
                "drop, cable length, √3 I R L");
    } else {
        // Form 3 draws a length of 25 to 400 m and a cross-section from six sizes. The resistance
        // follows from them.
        const double len = rng.uniformInt(5, 80) * 5;
        const double a = rng.pick({1.5, 2.5, 4.0, 6.0, 10.0, 16.0});
        // R = ρL / A with ρ = 0.0175 Ohm mm²/m. For example, 100 m of 2.5 mm² gives 0.0175 x 100 /
        // 2.5 = 0.700 Ohm.
        const double r = 0.0175 * len / a;
        g.p = {3, len, a};
        // The distractors multiply by the area instead of dividing, double the value as for a
        // loop, or invert length and area.
        g.q = numericQuestion(
            rng, kTopic,
            "Before testing the continuity of a repaired circuit, the engineer works out the "
            "resistance of one copper core " +
                str(len, 0) + " m long of " + fixed(a, a < 3 ? 1 : 0) +
                " mm² cross-section (resistivity 0.0175 Ohm mm²/m). What should one core read?",
            r, 3, " Ohm", {0.0175 * len * a, 2.0 * r, 0.0175 * a / len},
            "R = ρ x L / A = 0.0175 x " + str(len, 0) + " / " + fixed(a, 1) + " = " + str(r, 3) +
                " Ohm; a much higher reading means a poor joint or broken strands.\nKey words: "
                "continuity, resistivity, R = ρL/A");
    }
    // Forms that redraw return from inside their branch. Every other path reaches this point with
    // p and q filled.
    return g;
}

// p: form, then
//   0 state of charge: specific gravity
//   1 temperature correction: reading, temperature C
//   2 charging time: capacity Ah, state of charge %, charge current A, charge factor
//   3 cells: nominal battery V, cell V
//   4 charger voltage: cells, volts per cell
Generated batteryCharge(Rng& rng) {
    // Five forms: state of charge, hydrometer temperature correction, charging time, cell count
    // and charger voltage.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Lead-acid batteries: specific gravity and charging";
    Generated g;
    if (v == 0) {
        // SG is drawn from 1.130 to 1.275, inside the 1.120 to 1.280 straight line, so the state
        // of charge always lies between 0 and 100 %.
        const double sg = rng.stepped(1.130, 1.275, 0.005);
        // The state of charge is the position of SG on the line from 1.120 to 1.280. For example,
        // 1.200 gives (1.200 - 1.120) / 0.160 x 100 = 50 %.
        const double soc = (sg - 1.120) / 0.160 * 100.0;
        g.p = {0, sg};
        g.q = numericQuestion(
            rng, kTopic,
            "A lead-acid cell reads specific gravity " + fixed(sg, 3) +
                " (corrected to 25 °C). Taking 1.280 as fully charged, 1.120 as fully discharged "
                "and a straight line between, what is its state of charge?",
            soc, 0, " %", {sg / 1.280 * 100.0, (sg - 1.0) / 0.280 * 100.0, 100.0 - soc},
            "State of charge = (SG - 1.120) / (1.280 - 1.120) x 100 = (" + fixed(sg, 3) +
                " - 1.120) / 0.160 x 100 = " + str(soc, 0) +
                " %.\nKey words: specific gravity, hydrometer, state of charge");
    } else if (v == 1) {
        // The reading is drawn in steps of 0.001 and printed to three decimals, so what is shown
        // is what is used.
        const double sg = rng.stepped(1.150, 1.270, 0.001);
        double t = 25;
        // t starts at 25 so that the loop runs. It redraws until the electrolyte is at least 10 °C
        // from 25 °C, which gives a correction large enough to show at three decimals.
        while (std::fabs(t - 25) < 10)
            t = rng.uniformInt(0, 45);
        // 0.0007 is added per °C above 25 and subtracted below, the sign coming from (t - 25). For
        // example, 1.230 at 35 °C gives 1.237, and at 15 °C gives 1.223.
        const double c = sg + 0.0007 * (t - 25.0);
        g.p = {1, sg, t};
        g.q = numericQuestion(
            rng, kTopic,
            "A hydrometer reads " + fixed(sg, 3) + " in a cell whose electrolyte is at " +
                str(t, 0) +
                " °C. Adding 0.0007 for each °C above 25 °C (and subtracting below), what is the "
                "corrected specific gravity?",
            c, 3, "", {sg - 0.0007 * (t - 25.0), sg, sg + 0.007 * (t - 25.0)},
            "Corrected SG = reading + 0.0007 x (t - 25) = " + fixed(sg, 3) + " + 0.0007 x (" +
                str(t - 25.0, 0) + ") = " + fixed(c, 3) +
                ". Warm electrolyte expands and reads low, so the correction is added.\nKey "
                "words: specific gravity, temperature correction, hydrometer");
    } else if (v == 2) {
        // The capacity runs from 40 to 600 Ah and the state of charge from 20 to 80 %. The charge
        // current is in 2.5 A steps.
        const double cap = rng.uniformInt(4, 60) * 10;
        const double soc = rng.uniformInt(2, 8) * 10;
        const double i = rng.stepped(5.0, 60.0, 2.5);
        const double f = rng.pick({1.1, 1.2, 1.25});
        // The time is the ampere-hours removed times the charge factor, divided by the current.
        // For example, 200 Ah at 40 % leaves 120 Ah; x 1.2 = 144 Ah; at 20 A that is 7.2 h.
        const double t = cap * (1.0 - soc / 100.0) * f / i;
        // Times under 1 h or over 40 h start the template again with fresh draws.
        if (t < 1.0 || t > 40.0)
            return batteryCharge(rng);
        g.p = {2, cap, soc, i, f};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(cap, 0) + " Ah emergency battery is at " + str(soc, 0) +
                " % state of charge. It is charged at " + str(i, 1) + " A and needs " + str(f, 2) +
                " times the ampere-hours taken out to be put back. How long will charging take?",
            t, 1, " h", {cap * (1.0 - soc / 100.0) / i, cap * f / i, cap * (soc / 100.0) * f / i},
            "Ah to restore = " + str(cap, 0) + " x (1 - " + str(soc / 100.0, 2) +
                ") = " + str(cap * (1.0 - soc / 100.0), 1) + " Ah; with losses x " + str(f, 2) +
                " = " + str(cap * (1.0 - soc / 100.0) * f, 1) + " Ah; time = / " + str(i, 1) +
                " A = " + str(t, 1) + " h.\nKey words: charging time, ampere-hours, charge factor",
            2);
    } else if (v == 3) {
        // rng.chance(40) decides between nickel-cadmium and lead-acid. The cell voltage and the
        // allowed battery voltages follow from that choice.
        const bool nicad = rng.chance(40);
        // The 110 V battery is offered only for lead-acid, so the count always comes out whole:
        // 12, 24 and 48 V give 10, 20 and 40 NiCd cells, and 110 V gives 55 lead-acid cells.
        const double vb =
            nicad ? rng.pick({12.0, 24.0, 48.0}) : rng.pick({12.0, 24.0, 48.0, 110.0});
        const double vc = nicad ? 1.2 : 2.0;
        g.p = {3, vb, vc};
        // The first distractor divides by the other chemistry's cell voltage. The others halve the
        // count or add 6 cells.
        g.q = numericQuestion(
            rng, kTopic,
            "How many " + std::string(nicad ? "nickel-cadmium" : "lead-acid") +
                " cells of nominal " + fixed(vc, 1) + " V are connected in series for a nominal " +
                str(vb, 0) + " V battery?",
            vb / vc, 0, " cells", {vb / (nicad ? 2.0 : 1.2), vb / vc / 2.0, vb / vc + 6.0},
            "Cells = battery voltage / cell voltage = " + str(vb, 0) + " / " + fixed(vc, 1) +
                " = " + str(vb / vc, 0) +
                " (lead-acid 2.0 V, nickel-cadmium 1.2 V per cell).\n"
                "Key words: cells in series, nominal cell voltage");
    } else {
        const double n = rng.pick({6.0, 12.0, 18.0, 24.0, 55.0});
        const double vpc = rng.pick({2.20, 2.23, 2.25, 2.27, 2.35, 2.40});
        // Settings of 2.35 and 2.40 V per cell are called boost charging, the lower four float
        // charging. The word is only in the text; the answer is cells x volts per cell in both
        // cases.
        const bool boost = vpc >= 2.3;
        g.p = {4, n, vpc};
        // For example, 12 cells at 2.25 V give 27.0 V. The distractors use 2.0 V per cell, half
        // the voltage, or 0.1 V per cell less.
        g.q = numericQuestion(
            rng, kTopic,
            "A lead-acid battery of " + str(n, 0) + " cells is to be " +
                (boost ? "boost" : "float") + "-charged at " + fixed(vpc, 2) +
                " V per cell. What voltage should the charger deliver?",
            n * vpc, 1, " V", {n * 2.0, n * vpc / 2.0, n * (vpc - 0.1)},
            "Charger voltage = cells x volts per cell = " + str(n, 0) + " x " + fixed(vpc, 2) +
                " = " + str(n * vpc, 1) +
                " V. Too high a float voltage gasses the cells and dries them out.\nKey words: "
                "float charge, boost charge, volts per cell");
    }
    return g;
}

// p: form, then
//   0 shunt: meter mA, meter Ohm, range A
//   1 multiplier: meter mA, meter Ohm, range V
//   2 clamp turns: reading A, turns
//   3 current transformer: primary A, secondary A, reading A
//   4 accuracy: class %, full scale, reading
//   5 analogue scale: divisions read, divisions, full scale
Generated meterReadings(Rng& rng) {
    // Six forms. Forms 0 and 1 share a moving-coil movement (full-scale current and resistance);
    // the others each draw their own readings.
    const int v = rng.uniformInt(0, 5);
    constexpr std::string_view kTopic = "Shunts, multipliers and meter accuracy";
    Generated g;
    if (v <= 1) {
        // The full-scale current is in mA and the coil resistance in Ohm. Both are shared by the
        // shunt and multiplier forms.
        const double im = rng.pick({1.0, 2.0, 5.0, 10.0});
        const double rm = rng.uniformInt(5, 100);
        if (v == 0) {
            const double i = rng.pick({1.0, 2.0, 5.0, 10.0, 20.0, 50.0});
            // The shunt carries the current the meter does not: Rsh = Im x Rm / (I - Im), with Im
            // in A and the result in mOhm. For example, 1 mA, 50 Ohm and 10 A give 0.001 x 50 /
            // 9.999 = 5.00 mOhm.
            const double rsh = im / 1000.0 * rm / (i - im / 1000.0) * 1000.0;
            g.p = {0, im, rm, i};
            // The distractors mix mA and A, or invert the ratio Im / I.
            g.q = numericQuestion(
                rng, kTopic,
                "A moving-coil meter gives full-scale deflection at " + str(im, 0) +
                    " mA and has a resistance of " + str(rm, 0) +
                    " Ohm. What shunt resistance extends it to read " + str(i, 0) + " A?",
                rsh, 2, " mOhm", {im * rm / i, rm * i / im, im * rm / (i * 1000.0 - im) * 100.0},
                "Rsh = Im x Rm / (I - Im) = " + str(im / 1000.0, 3) + " x " + str(rm, 0) + " / (" +
                    str(i, 0) + " - " + str(im / 1000.0, 3) + ") = " + str(rsh, 2) +
                    " mOhm, in parallel with the meter.\nKey words: ammeter shunt, full-scale "
                    "deflection");
        } else {
            const double vv = rng.pick({10.0, 30.0, 50.0, 100.0, 250.0, 500.0});
            // The total resistance for full scale is V / Im, less the coil's own resistance, given
            // in kOhm. For example, 100 V at 1 mA with 50 Ohm gives 100000 - 50 = 99950 Ohm =
            // 99.950 kOhm.
            const double rs = (vv / (im / 1000.0) - rm) / 1000.0;
            g.p = {1, im, rm, vv};
            // The distractors forget to subtract Rm, add it instead, or multiply Rm by V.
            g.q = numericQuestion(
                rng, kTopic,
                "A moving-coil meter gives full-scale deflection at " + str(im, 0) +
                    " mA and has a resistance of " + str(rm, 0) +
                    " Ohm. What series resistance makes it a " + str(vv, 0) + " V voltmeter?",
                rs, 3, " kOhm",
                {vv / (im / 1000.0) / 1000.0, (vv / (im / 1000.0) + rm) / 1000.0, rm * vv / 1000.0},
                "Rs = V / Im - Rm = " + str(vv, 0) + " / " + str(im / 1000.0, 3) + " - " +
                    str(rm, 0) + " = " + str(rs * 1000.0, 0) + " Ohm = " + str(rs, 3) +
                    " kOhm.\nKey words: voltmeter multiplier, series resistance");
        }
    } else if (v == 2) {
        // With the conductor passed through the jaws several times, the clamp sees the current
        // once per turn, so the true current is reading / turns. For example, 12.0 A with 4 turns
        // gives 3.00 A.
        const double turns = rng.uniformInt(2, 10);
        const double rd = rng.stepped(0.5, 40.0, 0.1);
        g.p = {2, rd, turns};
        g.q = numericQuestion(
            rng, kTopic,
            "To read a small current, a conductor is wound " + str(turns, 0) +
                " times through the jaws of a clamp meter, which shows " + str(rd, 1) +
                " A. What current flows in the conductor?",
            rd / turns, 2, " A", {rd * turns, rd, rd / (turns + 1.0)},
            "The jaws see the current once per turn: actual current = reading / turns = " +
                str(rd, 1) + " / " + str(turns, 0) + " = " + str(rd / turns, 2) +
                " A.\nKey words: clamp meter, turns through the jaw");
    } else if (v == 3) {
        // The secondary reading runs from 0.2 A up to the rated secondary. The step is 0.01 A for
        // a 1 A secondary and 0.05 A for 5 A, and the value is printed to two decimals.
        const double pri = rng.pick({100.0, 200.0, 400.0, 600.0, 800.0, 1000.0, 1500.0, 2000.0});
        const double sec = rng.pick({1.0, 5.0});
        const double rd = rng.stepped(0.2, sec, sec == 1.0 ? 0.01 : 0.05);
        g.p = {3, pri, sec, rd};
        // Line current = reading x primary / secondary. For example, a 400/5 CT reading 3.50 A
        // gives 280 A.
        g.q = numericQuestion(
            rng, kTopic,
            "A generator panel ammeter fed by a " + str(pri, 0) + "/" + str(sec, 0) +
                " A current transformer is being checked; its secondary current is measured at " +
                fixed(rd, 2) + " A. What is the line current?",
            rd * pri / sec, 0, " A", {rd * pri, rd * sec / pri * 1000.0, pri - rd * pri / sec},
            "Line current = secondary current x ratio = " + fixed(rd, 2) + " x " + str(pri, 0) +
                "/" + str(sec, 0) + " = " + str(rd * pri / sec, 0) +
                " A. Never open-circuit a loaded CT secondary: a dangerous voltage appears.\nKey "
                "words: current transformer, ratio");
    } else if (v == 4) {
        // The reading is 10 to 60 % of full scale, so the error as a share of the reading is
        // between about 1.7 and 10 times the class figure.
        const double cls = rng.pick({0.5, 1.0, 1.5, 2.5});
        const double fs = rng.pick({10.0, 25.0, 50.0, 100.0, 250.0, 500.0, 600.0});
        const double rd = roundTo(fs * rng.stepped(0.1, 0.6, 0.05), 1);
        // The class sets an error band in units of full scale; dividing by the reading turns it
        // into percent of reading. For example, class 1.5 on a 100 range reading 30 gives 1.5 x
        // 100 / 30 = 5.0 %.
        const double e = cls * fs / rd;
        g.p = {4, cls, fs, rd};
        // The distractors quote the class itself, scale the other way, or halve the answer.
        g.q = numericQuestion(
            rng, kTopic,
            "An analogue meter of accuracy class " + fixed(cls, 1) +
                " (per cent of full scale) on its " + str(fs, 0) + " range reads " + str(rd, 1) +
                ". What is the largest possible error as a percentage of the reading?",
            e, 1, " %", {cls, cls * rd / fs, cls * fs / rd / 2.0},
            "Largest error = " + fixed(cls, 1) + " % x " + str(fs, 0) + " = " +
                str(cls * fs / 100.0, 2) + " units; as a share of the reading: " +
                str(cls * fs / 100.0, 2) + " / " + str(rd, 1) + " x 100 = " + str(e, 1) +
                " %. Readings low on the scale are the least accurate: choose a range that puts "
                "the pointer in the upper part.\nKey words: accuracy class, full-scale error");
    } else {
        const double n = rng.pick({50.0, 100.0});
        const double fs = rng.pick({2.5, 5.0, 10.0, 25.0, 50.0, 250.0, 500.0, 1000.0});
        // Divisions run from 5 to one less than the total, so the pointer is never at zero or at
        // full scale.
        const double d = rng.uniformInt(5, static_cast<int>(n) - 1);
        g.p = {5, d, n, fs};
        // Value = divisions / total x range. For example, 37 of 50 divisions on the 10 V range
        // give 7.40 V. Ranges under 5 V print with one decimal so that 2.5 shows correctly.
        g.q = numericQuestion(rng, kTopic,
                              "A multimeter on its " + fixed(fs, fs < 5 ? 1 : 0) +
                                  " V range has a scale of " + str(n, 0) +
                                  " divisions; the pointer rests on division " + str(d, 0) +
                                  ". What voltage is measured?",
                              d / n * fs, 2, " V", {d, d / n * 100.0, d / fs * n / 10.0},
                              "Value = divisions / total divisions x range = " + str(d, 0) + " / " +
                                  str(n, 0) + " x " + fixed(fs, 1) + " = " + str(d / n * fs, 2) +
                                  " V.\nKey words: analogue scale, range, multimeter");
    }
    return g;
}

// p: form, then
//   0 parallel circuits: three insulation readings MOhm
//   1 isolated circuit: reading before MOhm, reading after MOhm
//   2 earth lamps: earthed phase (1-3)
//   3 bridge: P Ohm, Q Ohm, S Ohm
//   4 loop resistance: length m, mm2
//   5 distance to a short: loop Ohm, mm2
Generated earthFault(Rng& rng) {
    // Six forms covering parallel insulation, isolating a feeder, earth lamps, a Wheatstone
    // bridge, loop resistance and locating a short.
    const int v = rng.uniformInt(0, 5);
    constexpr std::string_view kTopic = "Earth faults and insulation on switchboard circuits";
    Generated g;
    if (v == 0) {
        // Three insulation paths are drawn in 0.5 MOhm steps from 0.5 to 50 MOhm.
        std::array<double, 3> r{};
        for (auto& x : r)
            x = rng.stepped(0.5, 50.0, 0.5);
        // The paths to earth are in parallel, so the conductances add. For example, 10, 20 and 20
        // MOhm give 1 / (0.1 + 0.05 + 0.05) = 5.00 MOhm, always below the lowest path.
        const double tot = 1.0 / (1.0 / r[0] + 1.0 / r[1] + 1.0 / r[2]);
        g.p = {0, r[0], r[1], r[2]};
        g.q = numericQuestion(
            rng, kTopic,
            "Three outgoing circuits of a 440 V section board have insulation resistances to "
            "earth of " +
                str(r[0], 1) + ", " + str(r[1], 1) + " and " + str(r[2], 1) +
                " MOhm. What does the earth-leakage monitor read with all three connected?",
            tot, 2, " MOhm",
            {r[0] + r[1] + r[2], (r[0] + r[1] + r[2]) / 3.0, std::min({r[0], r[1], r[2]}) * 1.5},
            "Insulation paths to earth are in parallel: 1/R = 1/" + str(r[0], 1) + " + 1/" +
                str(r[1], 1) + " + 1/" + str(r[2], 1) + "; R = " + str(tot, 2) +
                " MOhm, lower than the lowest circuit.\nKey words: insulation resistance, "
                "parallel paths, earth-leakage monitor");
    } else if (v == 1) {
        // b is a times 1.5 to 20, rounded to 0.01. Since a is at least 0.1, b stays above a and
        // 1/a - 1/b is positive.
        const double a = rng.stepped(0.1, 2.0, 0.05);
        const double b = roundTo(a * rng.stepped(1.5, 20.0, 0.5), 2);
        // The feeder's conductance is the drop in total conductance when it is removed. For
        // example, a = 1.0 and b = 4.0 give 1 / (1 - 0.25) = 1.333 MOhm.
        const double c = 1.0 / (1.0 / a - 1.0 / b);
        g.p = {1, a, b};
        // The distractors subtract the readings, repeat the first reading, or combine them as two
        // parallel resistances.
        g.q = numericQuestion(
            rng, kTopic,
            "The switchboard earth-leakage meter reads " + str(a, 2) +
                " MOhm. When one feeder breaker is opened it rises to " + str(b, 2) +
                " MOhm. What is the insulation resistance of the isolated feeder?",
            c, 3, " MOhm", {b - a, a, a * b / (a + b)},
            "With the feeder in, 1/" + str(a, 2) + " = 1/" + str(b, 2) +
                " + 1/Rf, so Rf = 1 / (1/" + str(a, 2) + " - 1/" + str(b, 2) + ") = " + str(c, 3) +
                " MOhm. Opening breakers one at a time and watching the meter finds the faulty "
                "circuit.\nKey words: earth fault location, insulated system, parallel "
                "insulation");
    } else if (v == 2) {
        // The earthed phase is drawn from 1 to 3. The other two phases and a "failed lamp"
        // explanation give three distractors.
        const int ph = rng.uniformInt(1, 3);
        g.p = {2, double(ph)};
        std::vector<std::string> wrong;
        for (int k = 1; k <= 3; ++k)
            if (k != ph)
                wrong.push_back("An earth on phase L" + std::to_string(k));
        wrong.push_back("No earth fault: a dark lamp is a failed lamp only");
        g.q = makeQuestion(
            rng, kTopic,
            "On the 440 V insulated-neutral switchboard, the earth lamps of L1, L2 and L3 "
            "normally glow equally. Lamp L" +
                std::to_string(ph) +
                " now goes dark while the other two glow brighter. What does this show?",
            "An earth on phase L" + std::to_string(ph), wrong,
            "Each lamp is connected between its phase and earth. An earthed phase has almost no "
            "voltage to earth, so its lamp goes dark, while the other two now see full line "
            "voltage and brighten (press the test button first to prove the lamps).\nKey "
            "words: earth lamps, insulated system, earth fault");
    } else if (v == 3) {
        // The ratio arms are decades from 10 to 1000 Ohm, and S runs from 10.0 to 999.9 Ohm in 0.1
        // steps.
        const double p = rng.pick({10.0, 100.0, 1000.0});
        const double q = rng.pick({10.0, 100.0, 1000.0});
        const double s = rng.uniformInt(100, 9999) / 10.0;
        g.p = {3, p, q, s};
        // At balance X = S x P / Q. For example, S = 123.4 Ohm, P = 100 and Q = 10 give 1234.00
        // Ohm. The first distractor swaps the ratio arms.
        g.q = numericQuestion(
            rng, kTopic,
            "A Wheatstone bridge balances with ratio arms P = " + str(p, 0) +
                " Ohm and Q = " + str(q, 0) + " Ohm and the standard arm S = " + str(s, 1) +
                " Ohm, so that X / S = P / Q. What is the unknown resistance X?",
            s * p / q, 2, " Ohm", {s * q / p, s * p * q / 1000.0, p * q / s},
            "At balance no current flows in the galvanometer: X = S x P / Q = " + str(s, 1) +
                " x " + str(p, 0) + " / " + str(q, 0) + " = " + str(s * p / q, 2) +
                " Ohm.\nKey words: Wheatstone bridge, balance, ratio arms");
    } else if (v == 4) {
        // The loop is out on one core and back on the other, so the resistance is doubled. For
        // example, 50 m of 1.5 mm² gives 2 x 0.0175 x 50 / 1.5 = 1.167 Ohm.
        const double len = rng.uniformInt(4, 60) * 5;
        const double a = rng.pick({1.5, 2.5, 4.0, 6.0});
        const double r = 2.0 * 0.0175 * len / a;
        g.p = {4, len, a};
        g.q = numericQuestion(
            rng, kTopic,
            "The two cores of a " + fixed(a, a < 3 ? 1 : 0) + " mm² copper cable " + str(len, 0) +
                " m long are linked at the far end to test continuity. Taking resistivity 0.0175 "
                "Ohm mm²/m, what loop resistance is expected?",
            r, 3, " Ohm", {r / 2.0, 0.0175 * len * a, 2.0 * 0.0175 * a / len * 100.0},
            "Loop = two cores: R = 2 x ρ x L / A = 2 x 0.0175 x " + str(len, 0) + " / " +
                fixed(a, 1) + " = " + str(r, 3) +
                " Ohm; an open circuit reads infinity, a poor joint reads high.\nKey words: "
                "continuity test, loop resistance");
    } else {
        // The loop reading to the short covers the distance twice: d = R x A / (2ρ). For example,
        // 0.70 Ohm on 2.5 mm² gives 0.7 x 2.5 / 0.035 = 50.0 m.
        const double a = rng.pick({1.5, 2.5, 4.0, 6.0});
        const double rl = rng.stepped(0.05, 2.0, 0.01);
        const double d = rl * a / (2.0 * 0.0175);
        g.p = {5, rl, a};
        // The distractors are twice the distance (one core assumed), the single-core formula, and
        // one tenth of the answer.
        g.q = numericQuestion(
            rng, kTopic,
            "Two cores of a " + fixed(a, a < 3 ? 1 : 0) +
                " mm² copper cable are shorted together somewhere along the run. From the "
                "switchboard end the pair reads " +
                fixed(rl, 2) + " Ohm (resistivity 0.0175 Ohm mm²/m). How far away is the short?",
            d, 1, " m", {2.0 * d, rl / (0.0175 * a), d / 10.0},
            "The reading is the loop out on one core and back on the other: distance = R x A / "
            "(2 x ρ) = " +
                fixed(rl, 2) + " x " + fixed(a, 1) + " / 0.035 = " + str(d, 1) +
                " m.\nKey words: fault location, short circuit, loop resistance");
    }
    return g;
}

// p: form, then
//   0 body current: V, body Ohm
//   1 voltage for 30 mA: body Ohm
//   2 discharge time: V0, uF, kOhm
//   3 stored energy: V, uF
Generated shockDischarge(Rng& rng) {
    // Four forms: body current, voltage for 30 mA, capacitor discharge time and stored energy.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Shock current and stored charge after isolation";
    Generated g;
    if (v <= 1) {
        // The body resistance runs from 500 to 4000 Ohm in 100 Ohm steps and is shared by forms 0
        // and 1.
        const double r = rng.uniformInt(5, 40) * 100;
        if (v == 0) {
            const double vv = rng.pick({50.0, 110.0, 230.0, 254.0, 440.0, 690.0});
            // Ohm's law in mA. For example, 230 V across 1000 Ohm gives 230 mA.
            const double ma = vv / r * 1000.0;
            g.p = {0, vv, r};
            // The distractors use the peak voltage (x √2), slip a factor of 10, or halve the
            // current.
            g.q = numericQuestion(
                rng, kTopic,
                "An engineer whose body resistance hand to feet is taken as " + str(r, 0) +
                    " Ohm touches a live conductor at " + str(vv, 0) +
                    " V to earth. What current flows through the body?",
                ma, 0, " mA",
                {vv * std::sqrt(2.0) / r * 1000.0, vv / r * 100.0, vv / (2.0 * r) * 1000.0},
                "I = V / R = " + str(vv, 0) + " / " + str(r, 0) + " = " + str(ma / 1000.0, 3) +
                    " A = " + str(ma, 0) +
                    " mA; about 30 mA through the chest can start ventricular fibrillation, "
                    "which is why circuits are isolated, locked and proved dead before work.\n"
                    "Key words: electric shock, body resistance, 30 mA");
        } else {
            g.p = {1, r};
            // V = 0.030 x R. For example, 1000 Ohm gives 30 V. The distractors slip a decimal,
            // divide by √2, or divide R by 30.
            g.q = numericQuestion(
                rng, kTopic,
                "Taking a body resistance of " + str(r, 0) +
                    " Ohm, at what voltage does the current through the body reach 30 mA, the "
                    "level at which ventricular fibrillation becomes likely?",
                0.030 * r, 0, " V", {0.30 * r, 0.030 * r / std::sqrt(2.0), r / 30.0},
                "V = I x R = 0.030 x " + str(r, 0) + " = " + str(0.030 * r, 0) +
                    " V: well below the ship's 230 and 440 V supplies, and lower still with "
                    "wet skin.\nKey words: electric shock, 30 mA, safe voltage");
        }
    } else if (v == 2) {
        // Every DC link voltage is above 50 V, so ln(V0 / 50) is positive and the time is
        // positive.
        const double v0 = rng.pick({594.0, 620.0, 650.0, 930.0, 970.0});
        const double c = rng.uniformInt(4, 40) * 500;
        const double kr = rng.uniformInt(2, 20) * 5;
        // µF is converted to F and kOhm to Ohm, so tau is in seconds. For example, 2000 µF and 50
        // kOhm give 0.002 x 50000 = 100 s.
        const double tau = c * 1e-6 * kr * 1000.0;
        // Solving V0 x e^(-t/RC) = 50 gives t = RC x ln(V0 / 50). With tau = 100 s and V0 = 650 V,
        // that is 100 x ln 13 = 256 s.
        const double t = tau * std::log(v0 / 50.0);
        g.p = {2, v0, c, kr};
        // The distractors are one time constant, five time constants, and an arbitrary scaling.
        g.q = numericQuestion(
            rng, kTopic,
            "After a frequency converter is isolated, its DC link capacitors (" + str(c, 0) +
                " µF, charged to " + str(v0, 0) + " V) discharge through bleed resistors of " +
                str(kr, 0) +
                " kOhm. How long does the voltage take to fall to 50 V (V = V0 x e^(-t/RC))?",
            t, 0, " s", {tau, 5.0 * tau, tau * v0 / 50.0 / 10.0},
            "RC = " + str(c, 0) + " µF x " + str(kr, 0) + " kOhm = " + str(tau, 1) +
                " s; t = RC x ln(V0 / 50) = " + str(tau, 1) + " x ln(" + str(v0 / 50.0, 2) +
                ") = " + str(t, 0) +
                " s. Wait at least that long (and the maker's time) and prove dead before "
                "touching.\nKey words: DC link, capacitor discharge, time constant",
            2);
    } else {
        const double vv = rng.pick({594.0, 620.0, 650.0, 930.0, 970.0});
        const double c = rng.uniformInt(4, 40) * 500;
        // E = ½CV² with C in farads, giving joules. For example, 2000 µF at 620 V gives 0.5 x
        // 0.002 x 384400 = 384 J.
        const double e = 0.5 * c * 1e-6 * vv * vv;
        g.p = {3, vv, c};
        g.q = numericQuestion(
            rng, kTopic,
            "How much energy is stored in the " + str(c, 0) +
                " µF DC link capacitors of an isolated drive still charged to " + str(vv, 0) +
                " V?",
            e, 0, " J", {2.0 * e, 0.5 * c * 1e-6 * vv, e / 10.0},
            "E = ½ x C x V² = 0.5 x " + str(c * 1e-6, 4) + " x " + str(vv, 0) + "² = " + str(e, 0) +
                " J, ample for a dangerous shock or burn.\nKey words: stored energy, capacitor, "
                "½CV²");
    }
    return g;
}

// p: form, then
//   0 droop %: no-load Hz, full-load Hz
//   1 no-load Hz: full-load Hz, droop %
//   2 load sharing: kW rating 1, kW rating 2, total load kW
//   3 frequency at load: rated Hz, droop %, load %
//   4 reverse power: rating kW, setting %
Generated generatorTests(Rng& rng) {
    // Five forms: measured droop, no-load frequency, load sharing, frequency at part load, and the
    // reverse-power trip.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Generator governor droop, load sharing and reverse power";
    Generated g;
    if (v == 0) {
        const double ffl = rng.pick({50.0, 60.0});
        // The no-load frequency is 0.8 to 3.2 Hz above the full-load one, so the droop is
        // positive.
        const double fnl = ffl + rng.stepped(0.8, 3.2, 0.1);
        // Droop is taken on the full-load frequency. For example, 51.5 Hz at no load and 50 Hz at
        // full load give 1.5 / 50 x 100 = 3.00 %.
        const double d = (fnl - ffl) / ffl * 100.0;
        g.p = {0, fnl, ffl};
        // This form offers only two distractors: the difference in Hz, and the per-mille value.
        g.q = numericQuestion(
            rng, kTopic,
            "On test, a generator runs at " + str(fnl, 1) + " Hz at no load and " + str(ffl, 1) +
                " Hz at full load with the governor setting unchanged. Taking droop = (no-load "
                "- full-load) / full-load frequency, what is the speed droop?",
            d, 2, " %", {fnl - ffl, (fnl - ffl) / ffl * 1000.0},
            "Droop = (" + str(fnl, 1) + " - " + str(ffl, 1) + ") / " + str(ffl, 1) +
                " x 100 = " + str(d, 2) +
                " %. Equal droop lets generators in parallel share load in proportion to their "
                "ratings.\nKey words: speed droop, governor, load sharing");
    } else if (v == 1) {
        const double ffl = rng.pick({50.0, 60.0});
        const double d = rng.stepped(2.0, 5.0, 0.5);
        g.p = {1, ffl, d};
        // The no-load frequency is full-load x (1 + droop). For example, 60 Hz with 4 % gives
        // 62.40 Hz. The distractors subtract the droop or add the percent as Hz.
        g.q = numericQuestion(
            rng, kTopic,
            "A generator's governor has " + fixed(d, 1) +
                " % droop (on full-load frequency) and "
                "is set to give " +
                str(ffl, 0) +
                " Hz at full load. What frequency will it run at when the load is thrown off?",
            ffl * (1.0 + d / 100.0), 2, " Hz", {ffl * (1.0 - d / 100.0), ffl + d},
            "No-load frequency = full-load x (1 + droop) = " + str(ffl, 0) + " x " +
                str(1.0 + d / 100.0, 3) + " = " + str(ffl * (1.0 + d / 100.0), 2) +
                " Hz.\nKey words: speed droop, no-load frequency");
    } else if (v == 2) {
        // Both ratings come from the same list. r2 starts equal to r1, so the loop runs at least
        // once, and it repeats until the two differ so that the shares cannot be equal.
        const double r1 = rng.pick({400.0, 500.0, 600.0, 750.0, 900.0, 1000.0, 1200.0});
        double r2 = r1;
        while (r2 == r1)
            r2 = rng.pick({400.0, 500.0, 600.0, 750.0, 900.0, 1000.0, 1200.0});
        // The total load is 40 to 85 % of the combined rating, rounded to whole kW, so neither set
        // is overloaded.
        const double load = roundTo((r1 + r2) * rng.stepped(0.4, 0.85, 0.01), 0);
        // Equal droop loads each set in proportion to its rating. For example, 500 kW and 1000 kW
        // sharing 900 kW give No. 1 900 x 500 / 1500 = 300 kW.
        const double p1 = load * r1 / (r1 + r2);
        g.p = {2, r1, r2, load};
        // The distractors are an even split, No. 2's share, and a figure from equal kW margins
        // (clamped at zero).
        g.q = numericQuestion(
            rng, kTopic,
            "Generators of " + str(r1, 0) + " kW (No. 1) and " + str(r2, 0) +
                " kW (No. 2) run in parallel with the same no-load frequency and the same "
                "percentage droop. The total load is " +
                str(load, 0) + " kW. How much does No. 1 carry?",
            p1, 0, " kW",
            {load / 2.0, load * r2 / (r1 + r2), std::max(0.0, r1 - (r1 + r2 - load) / 2.0)},
            "With equal percentage droop each takes load in proportion to its rating: P1 = " +
                str(load, 0) + " x " + str(r1, 0) + " / " + str(r1 + r2, 0) + " = " + str(p1, 0) +
                " kW (both at " + str(load / (r1 + r2) * 100.0, 1) +
                " % of rating).\nKey words: load sharing, parallel operation, droop");
    } else if (v == 3) {
        const double fr = rng.pick({50.0, 60.0});
        const double d = rng.stepped(2.0, 5.0, 0.5);
        const double pct = rng.uniformInt(2, 18) * 5;
        // The frequency falls linearly from the no-load value to the rated one at full load. For
        // example, 50 Hz with 4 % gives 52 Hz at no load, and at 60 % load 52 - 2 x 0.6 = 50.80
        // Hz.
        const double fnl = fr * (1.0 + d / 100.0);
        const double f = fnl - (fnl - fr) * pct / 100.0;
        g.p = {3, fr, d, pct};
        // The distractors start from the rated frequency instead of no-load, use the unloaded
        // fraction, or give the no-load value itself.
        g.q = numericQuestion(
            rng, kTopic,
            "A generator with " + fixed(d, 1) + " % droop (on rated frequency) gives " +
                str(fr, 0) + " Hz at full load. At what frequency does it run at " + str(pct, 0) +
                " % load, the setting unchanged?",
            f, 2, " Hz",
            {fr - (fnl - fr) * pct / 100.0, fnl - (fnl - fr) * (1.0 - pct / 100.0), fnl},
            "No-load = " + str(fr, 0) + " x " + str(1.0 + d / 100.0, 3) + " = " + str(fnl, 2) +
                " Hz; the frequency falls in proportion to load: f = " + str(fnl, 2) + " - (" +
                str(fnl, 2) + " - " + str(fr, 0) + ") x " + str(pct / 100.0, 2) + " = " +
                str(f, 2) + " Hz.\nKey words: droop line, frequency and load");
    } else {
        // The trip power is the rating times the percentage setting. For example, 800 kW at 10 %
        // trips at 80 kW.
        const double r = rng.pick({300.0, 450.0, 500.0, 640.0, 800.0, 1000.0, 1250.0, 1600.0});
        const double s = rng.pick({5.0, 8.0, 10.0, 12.0, 15.0});
        g.p = {4, r, s};
        g.q = numericQuestion(
            rng, kTopic,
            "The reverse-power relay of a " + str(r, 0) + " kW diesel generator is set at " +
                str(s, 0) +
                " % of rating. In a function test, what reverse power must be applied to trip "
                "it?",
            r * s / 100.0, 0, " kW", {r * s / 10.0, r * (1.0 - s / 100.0), r / s},
            "Trip setting = " + str(s, 0) + " % x " + str(r, 0) + " = " + str(r * s / 100.0, 0) +
                " kW. The relay stops a generator that has lost its prime mover from motoring "
                "off the others.\nKey words: reverse power relay, protective device test");
    }
    return g;
}

// p: form, then
//   0 gate: gate (0 AND, 1 OR, 2 NAND, 3 NOR), inputs
//   1 divider: Vin, R1 kOhm, R2 kOhm
//   2 indicator resistor: supply V, LED V, mA
//   3 rectifier: AC V, full wave (1) or half wave (0)
//   4 4-20 mA: mA, range low, range high
Generated diagramLogic(Rng& rng) {
    // Five forms: a logic gate truth table, a voltage divider, an LED series resistor, an ideal
    // rectifier and a 4-20 mA signal.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Reading circuit diagrams: gates, dividers and signals";
    Generated g;
    if (v == 0) {
        // The gate indexes kGate (0 AND, 1 OR, 2 NAND, 3 NOR) and is stored in p. n is the number
        // of inputs, 2 or 3.
        const int gate = rng.uniformInt(0, 3);
        const int n = rng.uniformInt(2, 3);
        static constexpr std::array<std::string_view, 4> kGate{"AND", "OR", "NAND", "NOR"};
        // The single combination giving the odd output: all ones (AND, NAND) or all zeros.
        const int special = (gate == 0 || gate == 2) ? (1 << n) - 1 : 0;
        // The output value asked for is 1 for AND and NOR, and 0 for OR and NAND. For each gate,
        // exactly one input combination gives that output. For example, a 3-input AND gives 1 only
        // for bits 7 (A = 1, B = 1, C = 1).
        const int odd = (gate == 0 || gate == 3) ? 1 : 0;
        // Formats a bit pattern with A as the most significant bit. For example, n = 3 and bits 5
        // give "A = 1, B = 0, C = 1".
        auto combo = [n](int bits) {
            std::string s;
            for (int k = 0; k < n; ++k)
                s += std::string(k ? ", " : "") + char('A' + k) + " = " +
                     std::to_string((bits >> (n - 1 - k)) & 1);
            return s;
        };
        // Every combination except the special one becomes a distractor (3 for two inputs, 7 for
        // three), shuffled before use.
        std::vector<std::string> wrong;
        std::vector<int> others;
        for (int b = 0; b < (1 << n); ++b)
            if (b != special)
                others.push_back(b);
        rng.shuffle(others);
        for (int b : others)
            wrong.push_back(combo(b));
        g.p = {0, double(gate), double(n)};
        g.q = makeQuestion(
            rng, kTopic,
            "A " + std::to_string(n) + "-input " + std::string(kGate[gate]) +
                " gate in an alarm circuit: which input combination gives an output of " +
                std::to_string(odd) + "?",
            combo(special), wrong,
            std::string(kGate[gate]) + ": output " +
                (gate == 0   ? "1 only when every input is 1"
                 : gate == 1 ? "0 only when every input is 0"
                 : gate == 2 ? "0 only when every input is 1 (an inverted AND)"
                             : "1 only when every input is 0 (an inverted OR)") +
                ", so the combination is " + combo(special) +
                ".\nKey words: logic gate, truth "
                "table, " +
                std::string(kGate[gate]));
    } else if (v == 1) {
        const double vin = rng.pick({5.0, 10.0, 12.0, 24.0});
        const double r1 = rng.stepped(1.0, 47.0, 0.1);
        const double r2 = rng.stepped(1.0, 47.0, 0.1);
        // Vout = Vin x R2 / (R1 + R2). For example, 12 V, R1 = 10 kOhm and R2 = 20 kOhm give 8.00
        // V. The first distractor gives the voltage across R1 instead.
        const double out = vin * r2 / (r1 + r2);
        g.p = {1, vin, r1, r2};
        g.q = numericQuestion(
            rng, kTopic,
            "In a sensor circuit, " + str(vin, 0) + " V is applied across R1 = " + str(r1, 1) +
                " kOhm in series with R2 = " + str(r2, 1) +
                " kOhm to 0 V. What voltage appears across R2?",
            out, 2, " V", {vin * r1 / (r1 + r2), vin * r2 / r1, vin * r1 * r2 / (r1 + r2) / 10.0},
            "Vout = Vin x R2 / (R1 + R2) = " + str(vin, 0) + " x " + str(r2, 1) + " / " +
                str(r1 + r2, 1) + " = " + str(out, 2) +
                " V.\nKey words: voltage divider, series resistors");
    } else if (v == 2) {
        const double vs = rng.pick({12.0, 24.0, 48.0});
        const double vf = rng.pick({1.8, 2.0, 2.1, 3.2});
        const double ma = rng.pick({5.0, 8.0, 10.0, 15.0, 20.0});
        // The resistor drops the supply less the LED's forward voltage at the chosen current. For
        // example, 24 V, 2.0 V and 10 mA give 22 / 0.010 = 2200 Ohm.
        const double r = (vs - vf) / (ma / 1000.0);
        g.p = {2, vs, vf, ma};
        g.q = numericQuestion(
            rng, kTopic,
            "A panel indicator LED (forward voltage " + fixed(vf, 1) + " V) is to pass " +
                str(ma, 0) + " mA from the " + str(vs, 0) +
                " V DC supply. What series resistor is needed?",
            r, 0, " Ohm", {vs / (ma / 1000.0), (vs + vf) / (ma / 1000.0), (vs - vf) / ma * 100.0},
            "R = (Vs - Vf) / I = (" + str(vs, 0) + " - " + fixed(vf, 1) + ") / " +
                str(ma / 1000.0, 3) + " = " + str(r, 0) +
                " Ohm.\nKey words: series resistor, "
                "LED, forward voltage");
    } else if (v == 3) {
        const double vac = rng.pick({12.0, 24.0, 110.0, 115.0, 230.0, 440.0});
        const bool full = rng.chance(60);
        // The average of a rectified sine is √2 x V / π per half-cycle conducted, doubled for full
        // wave. That is 0.45 V or 0.90 V. For example, 230 V full wave gives 207.1 V.
        const double dc = vac * (full ? 2.0 : 1.0) * std::sqrt(2.0) / kPi;
        g.p = {3, vac, full ? 1.0 : 0.0};
        // The distractors are the peak voltage, the other rectifier's result, and the RMS value
        // itself.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + std::string(full ? "full-wave bridge" : "single-diode half-wave") +
                " rectifier is fed with " + str(vac, 0) +
                " V AC (RMS). Ignoring diode drops and with no smoothing, what is the average DC "
                "output voltage?",
            dc, 1, " V", {vac * std::sqrt(2.0), full ? dc / 2.0 : dc * 2.0, vac},
            std::string(full ? "Full-wave: Vdc = 2 x √2 x V / π = 0.90 x "
                             : "Half-wave: Vdc = √2 x V / π = 0.45 x ") +
                str(vac, 0) + " = " + str(dc, 1) + " V.\nKey words: rectifier, average DC, RMS");
    } else {
        // 0.0 is listed twice, so zero-based ranges come up more often. A low end of 20 marks a
        // temperature transmitter, and every other low end a pressure one.
        const double lo = rng.pick({0.0, 0.0, -1.0, 20.0});
        const double span = rng.pick({10.0, 16.0, 25.0, 100.0, 120.0, 150.0});
        // The current stays between 4.5 and 19.5 mA, so the value lies inside the range and never
        // at its ends.
        const double ma = rng.stepped(4.5, 19.5, 0.1);
        // 4 mA is the zero and 16 mA the span. For example, a 0 to 10 bar transmitter at 12.0 mA
        // reads 0 + 8 / 16 x 10 = 5.00 bar.
        const double val = lo + (ma - 4.0) / 16.0 * span;
        const bool temp = lo == 20.0;
        const std::string unit = temp ? " °C" : " bar";
        // p stores the current and both ends of the range, not the span.
        g.p = {4, ma, lo, lo + span};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + std::string(temp ? "temperature" : "pressure") + " transmitter ranged " +
                str(lo, 0) + " to " + str(lo + span, 0) + unit + " gives 4-20 mA; it sends " +
                fixed(ma, 1) + " mA. What value does it measure?",
            val, 2, unit,
            {lo + ma / 20.0 * span, lo + ma / 16.0 * span, lo + (ma - 4.0) / 20.0 * span},
            "Value = low + (I - 4) / 16 x span = " + str(lo, 0) + " + (" + fixed(ma, 1) +
                " - 4) / 16 x " + str(span, 0) + " = " + str(val, 2) + unit +
                "; 4 mA is the live zero, so a reading near 0 mA means a broken loop.\nKey words: "
                "4-20 mA, transmitter, live zero");
    }
    return g;
}

// ---- workshop (engoptc8) and maintenance (engoptc9) -----------------------------------------

struct Material {
    // Name of the workpiece material, inserted into the question text as it stands.
    const char* name;
    double cuttingSpeed;  // m/min for HSS drills
};
// The row index is stored in p by form 0, so the order of rows fixes the meaning of stored
// questions.
constexpr std::array<Material, 5> kDrillMaterials{{{"mild steel", 25},
                                                   {"cast iron", 20},
                                                   {"brass", 50},
                                                   {"aluminium alloy", 70},
                                                   {"stainless steel", 12}}};

// p: form, then
//   0 spindle speed: material index, drill mm
//   1 cutting speed: drill mm, rpm
//   2 drilling time: drill mm, depth mm, feed mm/rev, rpm
//   3 feed rate: feed mm/rev, rpm
Generated drilling(Rng& rng) {
    // Four forms: spindle speed, cutting speed, drilling time and feed rate.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Drilling: spindle speed, feed and drilling time";
    // The drill diameter is drawn before the form and so is used by forms 0 to 2. Form 3 draws it
    // but never uses it.
    const double d = rng.pick({6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 25.0, 30.0});
    Generated g;
    if (v == 0) {
        const int k = rng.uniformInt(0, 4);
        const double vc = kDrillMaterials[k].cuttingSpeed;
        // N = 1000 x V / (π x D), with V in m/min and D in mm. For example, mild steel at 25 m/min
        // with a 10 mm drill gives 795.8, shown as 796 rpm.
        const double n = 1000.0 * vc / (kPi * d);
        g.p = {0, double(k), d};
        // The distractors leave out π, halve the speed, or multiply instead of dividing.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(d, 0) + " mm HSS drill is to cut " + kDrillMaterials[k].name +
                " at the recommended cutting speed of " + str(vc, 0) +
                " m/min. What spindle speed should be set?",
            n, 0, " rpm", {1000.0 * vc / d, vc * 1000.0 / (kPi * d * 2.0), kPi * d * vc},
            "N = 1000 x V / (π x D) = 1000 x " + str(vc, 0) + " / (3.1416 x " + str(d, 0) +
                ") = " + str(n, 0) +
                " rpm; harder materials need lower cutting speeds.\nKey words: cutting speed, "
                "drill, spindle speed");
    } else if (v == 1) {
        // The spindle speed runs from 200 to 2000 rpm in 25 rpm steps.
        const double n = rng.uniformInt(8, 80) * 25;
        // The peripheral speed is π x D x N / 1000 in m/min. For example, 10 mm at 800 rpm gives
        // 25.1 m/min.
        const double vc = kPi * d * n / 1000.0;
        g.p = {1, d, n};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(d, 0) + " mm drill runs at " + str(n, 0) +
                " rpm. What is the cutting speed at its outer corners?",
            vc, 1, " m/min", {d * n / 1000.0, kPi * d * n / 100.0, kPi * d * n / 60000.0 * 100.0},
            "V = π x D x N / 1000 = 3.1416 x " + str(d, 0) + " x " + str(n, 0) + " / 1000 = " +
                str(vc, 1) + " m/min.\nKey words: cutting speed, peripheral speed, drill");
    } else if (v == 2) {
        const double depth = rng.uniformInt(2, 20) * 5;
        const double f = rng.pick({0.10, 0.12, 0.15, 0.18, 0.20, 0.25, 0.30});
        const double n = rng.uniformInt(8, 40) * 25;
        // The travel is the plate thickness plus 0.3 x the diameter for the point. Dividing by the
        // feed rate gives minutes, and x 60 gives seconds. For example, a 20 mm plate, a 10 mm
        // drill, 0.20 mm/rev and 500 rpm give 23 / 100 x 60 = 13.8, shown as 14 s.
        const double t = (depth + 0.3 * d) / (f * n) * 60.0;
        g.p = {2, d, depth, f, n};
        // The distractors leave out the point allowance, give minutes instead of seconds, or allow
        // a full diameter for the point.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(d, 0) + " mm hole is drilled through a plate " + str(depth, 0) +
                " mm thick at " + str(n, 0) + " rpm with a feed of " + fixed(f, 2) +
                " mm/rev. Allowing 0.3 x drill diameter for the point to break through, how long "
                "does the cut take, in seconds?",
            t, 0, " s",
            {depth / (f * n) * 60.0, (depth + 0.3 * d) / (f * n), (depth + d) / (f * n) * 60.0},
            "Travel = " + str(depth, 0) + " + 0.3 x " + str(d, 0) + " = " +
                str(depth + 0.3 * d, 1) + " mm; feed rate = " + fixed(f, 2) + " x " + str(n, 0) +
                " = " + str(f * n, 1) + " mm/min; time = " + str(depth + 0.3 * d, 1) + " / " +
                str(f * n, 1) + " x 60 = " + str(t, 0) +
                " s.\nKey words: drilling time, feed, point allowance",
            2);
    } else {
        const double f = rng.pick({0.08, 0.10, 0.12, 0.15, 0.18, 0.20, 0.25, 0.30});
        const double n = rng.uniformInt(8, 80) * 25;
        g.p = {3, f, n};
        // The advance per minute is feed per revolution x rpm. For example, 0.15 mm/rev at 600 rpm
        // gives 90.0 mm/min.
        g.q = numericQuestion(
            rng, kTopic,
            "A drilling machine runs at " + str(n, 0) + " rpm with a feed of " + fixed(f, 2) +
                " mm per revolution. At what rate does the drill advance?",
            f * n, 1, " mm/min", {f * n / 60.0, n / f / 100.0, f * n * kPi},
            "Feed rate = feed per revolution x rpm = " + fixed(f, 2) + " x " + str(n, 0) + " = " +
                str(f * n, 1) + " mm/min.\nKey words: feed rate, mm per revolution");
    }
    return g;
}

// p: form, then
//   0 pass time: length mm, feed mm/rev, rpm
//   1 passes: diameter from mm, diameter to mm, depth of cut mm
//   2 total time: diameter from, diameter to, depth of cut, length, feed, rpm
//   3 removal rate: cutting speed m/min, feed mm/rev, depth of cut mm
//   4 taper angle: large diameter mm, small diameter mm, taper length mm
Generated turningTime(Rng& rng) {
    // Five forms: one pass, the number of passes, total time, removal rate and taper angle.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Turning: passes, feed and machining time";
    Generated g;
    // Feed, rpm and length are drawn before the form. Forms 3 and 4 draw them but use only the
    // feed (form 3) or none of them (form 4).
    const double f = rng.pick({0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40});
    const double n = rng.uniformInt(6, 48) * 25;
    const double len = rng.uniformInt(4, 60) * 5;
    if (v == 0) {
        // One pass takes length / (feed x rpm) minutes. For example, 200 mm at 0.20 mm/rev and 500
        // rpm gives 2.00 min.
        const double t = len / (f * n);
        g.p = {0, len, f, n};
        g.q = numericQuestion(rng, kTopic,
                              "A shaft is turned along " + str(len, 0) + " mm at " + str(n, 0) +
                                  " rpm with a feed of " + fixed(f, 2) +
                                  " mm/rev. How long does one pass take, in "
                                  "minutes?",
                              t, 2, " min", {len * f / n, len / n, len / (f * n) * 60.0},
                              "Time = length / (feed x rpm) = " + str(len, 0) + " / (" +
                                  fixed(f, 2) + " x " + str(n, 0) + ") = " + str(t, 2) +
                                  " min.\nKey words: machining time, feed, lathe");
    } else if (v <= 2) {
        const double d1 = rng.uniformInt(20, 150);
        const double cut = rng.pick({1.0, 1.5, 2.0, 2.5, 3.0});
        // The diameter reduction is a whole number from 2 to 14 mm, minus 0, 0.4 or 1.0 mm. An odd
        // reduction then leaves a part pass. For example, 100 mm less 6.4 mm gives 93.6 mm.
        const double d2 = d1 - rng.uniformInt(2, 14) * 0.5 * 2.0 - rng.pick({0.0, 0.4, 1.0});
        // Depth of cut applies on the radius, so the passes are half the reduction divided by the
        // cut, rounded up. The 1e-9 stops an exact multiple computed as, say, 2.0000000001 from
        // rounding up to 3. For example, a 3.2 mm radius at 1.5 mm per pass gives 2.13, so 3
        // passes.
        const double passes = std::ceil((d1 - d2) / 2.0 / cut - 1e-9);
        if (v == 1) {
            g.p = {1, d1, d2, cut};
            // The distractors treat the cut as diametral, round down instead of up, or give an
            // inflated count.
            g.q = numericQuestion(
                rng, kTopic,
                "A bar of " + str(d1, 0) + " mm diameter is to be turned down to " + str(d2, 1) +
                    " mm, taking at most " + fixed(cut, 1) +
                    " mm depth of cut per pass. How many passes are needed at least?",
                passes, 0, " passes",
                {std::ceil((d1 - d2) / cut - 1e-9), std::floor((d1 - d2) / 2.0 / cut),
                 passes * 2.0 + 1.0},
                "Depth to remove = (" + str(d1, 0) + " - " + str(d2, 1) +
                    ") / 2 = " + str((d1 - d2) / 2.0, 2) +
                    " mm on the radius; passes = " + str((d1 - d2) / 2.0, 2) + " / " +
                    fixed(cut, 1) + " rounded up = " + str(passes, 0) +
                    ". The depth of cut reduces the diameter by twice its "
                    "value.\nKey words: depth of cut, number of passes");
        } else {
            // The total time is the whole number of passes, each over the full length. For
            // example, 3 passes of 2.00 min give 6.00 min.
            const double t = passes * len / (f * n);
            g.p = {2, d1, d2, cut, len, f, n};
            g.q = numericQuestion(
                rng, kTopic,
                "A bar of " + str(d1, 0) + " mm diameter is turned down to " + str(d2, 1) +
                    " mm over a length of " + str(len, 0) + " mm, at most " + fixed(cut, 1) +
                    " mm depth of cut per pass, " + str(n, 0) + " rpm and " + fixed(f, 2) +
                    " mm/rev feed. What is the total cutting time, in minutes?",
                t, 2, " min",
                {std::ceil((d1 - d2) / cut - 1e-9) * len / (f * n), len / (f * n), t * 60.0},
                "Passes = (" + str(d1, 0) + " - " + str(d2, 1) + ") / 2 / " + fixed(cut, 1) +
                    " rounded up = " + str(passes, 0) + "; each takes " + str(len, 0) + " / (" +
                    fixed(f, 2) + " x " + str(n, 0) + ") = " + str(len / (f * n), 3) +
                    " min; total = " + str(t, 2) +
                    " min.\nKey words: machining time, passes, "
                    "feed",
                2);
        }
    } else if (v == 3) {
        // The cutting speed runs from 20 to 200 m/min. The feed comes from the shared draw above.
        const double vc = rng.uniformInt(4, 40) * 5;
        const double cut = rng.pick({0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0});
        // m/min x mm x mm = 1000 mm³ per minute = 1 cm³/min, so the product needs no further
        // factor. For example, 100 m/min, 0.20 mm and 2.0 mm give 40.0 cm³/min.
        const double q = vc * f * cut;
        g.p = {3, vc, f, cut};
        g.q = numericQuestion(
            rng, kTopic,
            "Turning at a cutting speed of " + str(vc, 0) + " m/min, feed " + fixed(f, 2) +
                " mm/rev and depth of cut " + fixed(cut, 1) +
                " mm, what is the metal removal rate in cm³/min?",
            q, 1, " cm³/min", {q * 1000.0 / 100.0, vc * f, vc * f * cut * 2.0},
            "Removal rate = V x f x d = " + str(vc, 0) + " m/min x " + fixed(f, 2) + " mm x " +
                fixed(cut, 1) + " mm = " + str(q, 1) +
                " cm³/min (m x mm x mm = 1000 mm³ = 1 cm³).\nKey words: metal removal rate, "
                "cutting speed, depth of cut");
    } else {
        const double dl = rng.uniformInt(20, 120);
        // The small diameter is 2 to 30 mm less than the large one, so the taper is never flat.
        const double ds = dl - rng.uniformInt(2, 30);
        const double tl = rng.uniformInt(4, 40) * 5;
        // The compound slide is set to the half-angle atan((D - d) / (2L)). For example, 50 to 40
        // mm over 50 mm gives atan(0.1) = 5.71°.
        const double a = degOf(std::atan((dl - ds) / (2.0 * tl)));
        g.p = {4, dl, ds, tl};
        // The distractors are the full included-angle tangent without the 2, twice the half-angle,
        // and a plain ratio x 10.
        g.q = numericQuestion(
            rng, kTopic,
            "A taper is turned from " + str(dl, 0) + " mm to " + str(ds, 0) + " mm diameter over " +
                str(tl, 0) +
                " mm of length, using the compound slide. To what angle from the lathe axis is "
                "the slide set?",
            a, 2, "°", {degOf(std::atan((dl - ds) / tl)), 2.0 * a, (dl - ds) / tl * 10.0},
            "tan(angle) = (D - d) / (2 x L) = (" + str(dl, 0) + " - " + str(ds, 0) + ") / (2 x " +
                str(tl, 0) + ") = " + str((dl - ds) / (2.0 * tl), 4) + "; angle = " + str(a, 2) +
                "° (the half-angle of the taper, acute, so no quadrant question).\nKey words: "
                "taper turning, compound slide, half-angle");
    }
    return g;
}

// p: form, then
//   0 thread depth: pitch mm
//   1 nut advance: pitch mm, starts, turns
//   2 TPI to pitch: threads per inch
//   3 minor diameter: nominal mm, pitch mm
Generated threadPitch(Rng& rng) {
    // Four forms: thread depth, lead and advance, TPI to pitch, and minor diameter.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Screw threads: pitch, lead and depth";
    // Each row is a nominal diameter with its coarse pitch in mm. All forms except form 2 take one
    // row, drawn below.
    static constexpr std::array<std::array<double, 2>, 12> kIso{{{6, 1.0},
                                                                 {8, 1.25},
                                                                 {10, 1.5},
                                                                 {12, 1.75},
                                                                 {16, 2.0},
                                                                 {20, 2.5},
                                                                 {24, 3.0},
                                                                 {30, 3.5},
                                                                 {36, 4.0},
                                                                 {42, 4.5},
                                                                 {48, 5.0},
                                                                 {56, 5.5}}};
    // t[0] is the nominal diameter and t[1] the pitch. The row is drawn even for form 2, which
    // ignores it.
    const auto t = kIso[static_cast<std::size_t>(rng.uniformInt(0, 11))];
    Generated g;
    if (v == 0) {
        g.p = {0, t[1], t[0]};
        // The pitch is printed with one decimal when it has only one (1.0, 1.5) and with two
        // otherwise (1.25, 1.75). The depth is 0.6134 x P: for example, M10 x 1.5 gives 0.920 mm.
        g.q = numericQuestion(
            rng, kTopic,
            "An M" + str(t[0], 0) + " x " +
                fixed(t[1], t[1] * 10 == std::round(t[1] * 10) ? 1 : 2) +
                " external thread is screw-cut on the lathe. Taking the thread depth as 0.6134 x "
                "pitch, how far must the tool be fed in?",
            0.6134 * t[1], 3, " mm", {0.866 * t[1], 0.5 * t[1], 0.6134 * t[0] / 10.0},
            "Depth = 0.6134 x P = 0.6134 x " + fixed(t[1], 2) + " = " + str(0.6134 * t[1], 3) +
                " mm (ISO metric external thread).\nKey words: thread depth, pitch, screw "
                "cutting");
    } else if (v == 1) {
        // Starts run from 1 to 3 and turns from 2 to 25. Only a count above 1 prints as "n-start".
        const double starts = rng.uniformInt(1, 3);
        const double turns = rng.uniformInt(2, 25);
        // Lead = starts x pitch, times the turns. For example, a 2-start 2.0 mm thread over 10
        // turns moves 40.00 mm. The distractors ignore the starts, divide by them, or double the
        // answer.
        const double adv = t[1] * starts * turns;
        g.p = {1, t[1], starts, turns};
        g.q = numericQuestion(
            rng, kTopic,
            "A valve spindle has a " +
                std::string(starts > 1 ? str(starts, 0) + "-start" : "single-start") +
                " thread of " + fixed(t[1], 2) + " mm pitch. How far does it move in " +
                str(turns, 0) + " turns of the handwheel?",
            adv, 2, " mm", {t[1] * turns, t[1] * turns / starts, adv * 2.0},
            "Lead = starts x pitch = " + str(starts, 0) + " x " + fixed(t[1], 2) + " = " +
                str(starts * t[1], 2) + " mm per turn; movement = " + str(turns, 0) + " x " +
                str(starts * t[1], 2) + " = " + str(adv, 2) +
                " mm.\nKey words: lead, pitch, multi-start thread");
    } else if (v == 2) {
        const double tpi = rng.pick({4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0,
                                     16.0, 18.0, 20.0, 24.0, 28.0});
        g.p = {2, tpi};
        // Pitch = 25.4 / TPI in mm. For example, 8 TPI gives 3.175 mm. The last distractor swaps
        // the digits of 25.4.
        g.q = numericQuestion(
            rng, kTopic,
            "An imperial (UNC/BSW) bolt has " + str(tpi, 0) +
                " threads per inch. What is its pitch in millimetres?",
            25.4 / tpi, 3, " mm", {tpi / 25.4 * 10.0, 25.4 * tpi / 100.0, 24.5 / tpi},
            "Pitch = 25.4 / TPI = 25.4 / " + str(tpi, 0) + " = " + str(25.4 / tpi, 3) +
                " mm; no metric thread matches exactly, so imperial and metric bolts must not be "
                "mixed.\nKey words: threads per inch, pitch, 25.4 mm");
    } else {
        // d3 = d - 1.2269 x P. For example, M20 x 2.5 gives 20 - 3.067 = 16.933 mm.
        const double d3 = t[0] - 1.2269 * t[1];
        g.p = {3, t[0], t[1]};
        g.q = numericQuestion(
            rng, kTopic,
            "What is the minor (root) diameter of an M" + str(t[0], 0) + " x " + fixed(t[1], 2) +
                " bolt, taking d3 = d - 1.2269 x P?",
            d3, 3, " mm", {t[0] - t[1], t[0] - 0.6134 * t[1], t[0] - 2.0 * 1.2269 * t[1]},
            "d3 = " + str(t[0], 0) + " - 1.2269 x " + fixed(t[1], 2) + " = " + str(d3, 3) +
                " mm; the tensile stress area lies between the minor and pitch diameters.\nKey "
                "words: minor diameter, thread root, pitch");
    }
    return g;
}

struct Expansion {
    // Material name, inserted into the question text.
    const char* name;
    double alpha;  // per degree C, x 1e-6
};
// The row index is stored in p by forms 0, 1 and 3, so the order of rows fixes the meaning of
// stored questions.
constexpr std::array<Expansion, 5> kExpansion{{{"steel", 11.5},
                                               {"cast iron", 10.5},
                                               {"bronze", 18.0},
                                               {"aluminium alloy", 23.0},
                                               {"copper", 17.0}}};

// p: form, then
//   0 bore growth: material, diameter mm, temperature rise C
//   1 heating temperature: material, diameter mm, interference mm, clearance mm, ambient C
//   2 nitrogen shrink: diameter mm, alpha x1e-6, ambient C
//   3 pipe growth: material, length m, temperature rise C
Generated shrinkFit(Rng& rng) {
    // Four forms: bore growth, heating temperature for a shrink fit, nitrogen shrink of a bush,
    // and pipe expansion.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Shrink fits and thermal expansion";
    // The material is drawn for every form. Form 2 ignores it and uses its own α, since its text
    // is about steel over a wide cold range.
    const int k = rng.uniformInt(0, 4);
    const auto& m = kExpansion[static_cast<std::size_t>(k)];
    const std::string a = "α = " + fixed(m.alpha, 1) + " x 10^-6 per °C";
    Generated g;
    if (v == 0) {
        const double d = rng.uniformInt(8, 120) * 5;
        const double dt = rng.uniformInt(8, 40) * 5;
        // ΔD = α x D x ΔT with α given x 10^-6. For example, steel (11.5) with a 200 mm bore
        // heated 100 °C grows 0.230 mm.
        const double e = m.alpha * 1e-6 * d * dt;
        g.p = {0, double(k), d, dt};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + std::string(m.name) + " coupling with a " + str(d, 0) + " mm bore (" + a +
                ") is heated through " + str(dt, 0) + " °C. By how much does the bore grow?",
            e, 3, " mm", {e * 10.0, m.alpha * 1e-6 * d * dt / 2.0, m.alpha * 1e-3 * dt},
            "ΔD = α x D x ΔT = " + fixed(m.alpha, 1) + " x 10^-6 x " + str(d, 0) + " x " +
                str(dt, 0) + " = " + str(e, 3) +
                " mm; a bore grows as if it were solid metal.\nKey words: thermal expansion, "
                "shrink fit, ΔD = αDΔT");
    } else if (v == 1) {
        const double d = rng.uniformInt(8, 100) * 5;
        // The interference is 0.05 to 0.12 % of the diameter, rounded to 0.001 mm as printed.
        const double inter = roundTo(d * rng.stepped(0.0005, 0.0012, 0.0001), 3);
        const double cl = rng.pick({0.05, 0.10, 0.15, 0.20});
        const double amb = rng.uniformInt(15, 35);
        // The bore must open by the interference plus the sliding clearance. For example, steel at
        // 200 mm, 0.200 mm and 0.10 mm gives 0.3 / 0.0023 = 130 °C of rise, so from 20 °C the gear
        // goes to 150 °C.
        const double t = amb + (inter + cl) / (m.alpha * 1e-6 * d);
        // Heating temperatures above 400 °C start the template again with fresh draws.
        if (t > 400)
            return shrinkFit(rng);
        g.p = {1, double(k), d, inter, cl, amb};
        // The distractors forget the clearance, forget the ambient start, or halve the rise.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + std::string(m.name) + " gear (" + a + ") is to be shrunk on a " + str(d, 0) +
                " mm shaft with " + fixed(inter, 3) +
                " mm interference. To slide on, the bore "
                "needs a further " +
                fixed(cl, 2) + " mm clearance. From " + str(amb, 0) +
                " °C, to what temperature must it be heated?",
            t, 0, " °C",
            {amb + inter / (m.alpha * 1e-6 * d), (inter + cl) / (m.alpha * 1e-6 * d),
             amb + (inter + cl) / (m.alpha * 1e-6 * d) / 2.0},
            "ΔT = (interference + clearance) / (α x D) = (" + fixed(inter, 3) + " + " +
                fixed(cl, 2) + ") / (" + fixed(m.alpha, 1) + " x 10^-6 x " + str(d, 0) +
                ") = " + str(t - amb, 0) + " °C; temperature = " + str(amb, 0) + " + " +
                str(t - amb, 0) + " = " + str(t, 0) +
                " °C.\nKey words: shrink fit, heating temperature, "
                "interference",
            2);
    } else if (v == 2) {
        const double d = rng.uniformInt(4, 60) * 5;
        const double al = rng.pick({8.0, 8.5, 9.0, 9.5});
        const double amb = rng.uniformInt(15, 35);
        // The temperature falls from ambient to -196 °C, so ΔT = ambient + 196. For example, 100
        // mm, α = 9.0 and 20 °C give 9e-6 x 100 x 216 = 0.194 mm.
        const double e = al * 1e-6 * d * (amb + 196.0);
        g.p = {2, d, al, amb};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(d, 0) + " mm steel bush is cooled in liquid nitrogen (-196 °C) from " +
                str(amb, 0) + " °C to be fitted in its housing. Taking a mean α of " +
                fixed(al, 1) +
                " x 10^-6 per °C over that range, by how much does its diameter "
                "shrink?",
            e, 3, " mm", {al * 1e-6 * d * (196.0 - amb), al * 1e-6 * d * 196.0 * 10.0, e * 2.0},
            "ΔD = α x D x ΔT = " + fixed(al, 1) + " x 10^-6 x " + str(d, 0) + " x (" + str(amb, 0) +
                " + 196) = " + str(e, 3) +
                " mm.\nKey words: freeze fit, liquid nitrogen, "
                "contraction");
    } else {
        const double len = rng.uniformInt(4, 60);
        const double dt = rng.uniformInt(6, 36) * 5;
        // The length in m is converted to mm (x 1000) so that the growth is in mm. For example, 30
        // m of steel warming 60 °C grows 11.5e-6 x 30000 x 60 = 20.7 mm.
        const double e = m.alpha * 1e-6 * len * 1000.0 * dt;
        g.p = {3, double(k), len, dt};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + std::string(m.name) + " pipe run (" + a + ") is " + str(len, 0) +
                " m long between anchors and warms by " + str(dt, 0) +
                " °C in service. How much expansion must the bellows or loop take up?",
            e, 1, " mm", {e / 10.0, m.alpha * len * dt / 100.0, e * 2.0},
            "ΔL = α x L x ΔT = " + fixed(m.alpha, 1) + " x 10^-6 x " + str(len * 1000.0, 0) +
                " mm x " + str(dt, 0) + " = " + str(e, 1) +
                " mm.\nKey words: thermal expansion, pipe, expansion bellows");
    }
    return g;
}

// p: form, then hole low, hole high, shaft low, shaft high (mm)
//   0 largest clearance or interference, 1 smallest clearance or interference, 2 hole
//   tolerance, 3 kind of fit
Generated fitsTolerances(Rng& rng) {
    // Four forms: largest and smallest clearance or interference, hole tolerance, and kind of fit.
    // All share the limits drawn below.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Limits and fits: clearance and interference";
    // The nominal size runs from 20 to 200 mm. The hole tolerance is 0.012 to 0.046 mm and the
    // shaft tolerance 0.008 to 0.030 mm.
    const double nom = rng.uniformInt(4, 40) * 5;
    const double th = rng.uniformInt(12, 46) / 1000.0;
    const double ts = rng.uniformInt(8, 30) / 1000.0;
    const int kind = rng.uniformInt(0, 2);  // 0 clearance, 1 transition, 2 interference
    // es is the shaft's upper deviation from nominal, set by the kind of fit. It defaults to zero,
    // but each kind overwrites it.
    double es = 0;
    // For clearance, es is negative, so even the largest shaft is below the smallest hole, which
    // is at nominal.
    if (kind == 0)
        es = -rng.uniformInt(10, 80) / 1000.0;
    // For transition, es is 0.3 to 0.7 of the shaft tolerance. The largest shaft is then above
    // nominal and the smallest below it, so the shaft band straddles the hole's lower limit.
    if (kind == 1)
        es = ts * rng.stepped(0.3, 0.7, 0.1);
    // For interference, es exceeds both tolerances together, so the smallest shaft is above the
    // largest hole.
    if (kind == 2)
        es = th + ts + rng.uniformInt(5, 40) / 1000.0;
    // The hole is on a basic-hole system, with its lower limit at nominal. The shaft limits are
    // rounded to 0.001 mm, as printed.
    const double hl = nom, hh = nom + th, sh = roundTo(nom + es, 3), sl = roundTo(sh - ts, 3);
    Generated g;
    // p stores the limits, not the kind. The kind can be recovered from them, since they fix
    // whether the fit gives clearance, interference or both.
    g.p = {double(v), hl, hh, sl, sh};
    const std::string stem = "A bore is drawn with limits " + fixed(hl, 3) + " / " + fixed(hh, 3) +
                             " mm and its shaft " + fixed(sl, 3) + " / " + fixed(sh, 3) + " mm. ";
    // lims is the shared working. A negative smallest value shows interference.
    const std::string lims =
        "Largest clearance = largest hole - smallest shaft = " + fixed(hh - sl, 3) +
        " mm; smallest = smallest hole - largest shaft = " + fixed(hl - sh, 3) +
        " mm (negative = interference)";
    if (v == 0 || v == 1) {
        const bool clearance = kind == 0;
        const bool interf = kind == 2;
        // The largest and smallest forms need a fit that is wholly clearance or wholly
        // interference, so a transition fit starts the template again.
        if (kind == 1)
            return fitsTolerances(rng);
        // For clearance the answers are hole-high minus shaft-low (largest) and hole-low minus
        // shaft-high (smallest); for interference the shaft and hole swap. For example, hole
        // 50.000/50.025 and shaft 49.950/49.966 give 0.075 and 0.034 mm.
        const double ans = clearance ? (v == 0 ? hh - sl : hl - sh) : (v == 0 ? sh - hl : sl - hh);
        const std::string what = clearance
                                     ? (v == 0 ? "largest clearance" : "smallest clearance")
                                     : (v == 0 ? "largest interference" : "smallest interference");
        (void)interf;
        // The distractors are the other extreme, the hole tolerance, and a mixed figure.
        g.q = numericQuestion(
            rng, kTopic, stem + "What is the " + what + " of this fit?", ans, 3, " mm",
            {clearance ? (v == 0 ? hl - sh : hh - sl) : (v == 0 ? sl - hh : sh - hl), hh - hl,
             sh - sl + std::fabs(ans)},
            lims + ".\nKey words: limits and fits, clearance, interference");
    } else if (v == 2) {
        // The bore tolerance is th. The distractors are the shaft tolerance, the gap between the
        // upper limits, and half the tolerance.
        g.q = numericQuestion(rng, kTopic, stem + "What is the tolerance of the bore?", th, 3,
                              " mm", {ts, std::fabs(hh - sh), th / 2.0},
                              "Tolerance = upper limit - lower limit = " + fixed(hh, 3) + " - " +
                                  fixed(hl, 3) + " = " + fixed(th, 3) +
                                  " mm: the permitted variation of size.\nKey words: tolerance, "
                                  "limits, bore");
    } else {
        // The text at index kind is the key. The other two, plus a running-fit option, give three
        // distractors.
        static constexpr std::array<std::string_view, 3> kKind{
            "A clearance fit: the shaft is always smaller than the bore",
            "A transition fit: it may give clearance or interference",
            "An interference fit: the shaft is always larger than the bore"};
        std::vector<std::string> wrong;
        for (int j = 0; j < 3; ++j)
            if (j != kind)
                wrong.push_back(std::string(kKind[j]));
        wrong.push_back("A running fit that needs no lubrication");
        g.q = makeQuestion(rng, kTopic, stem + "What kind of fit is this?",
                           std::string(kKind[kind]), wrong,
                           lims +
                               ". Both positive: clearance; both negative: interference; one "
                               "of each: transition.\nKey words: clearance fit, transition "
                               "fit, interference fit");
    }
    return g;
}

// p: form, then
//   0 current: core mm, A per mm, position reduction %
//   1 heat input: V, A, travel mm/min, efficiency
//   2 minimum travel speed: V, A, heat input limit kJ/mm, efficiency
//   3 electrodes: weld length mm, runs, run length per electrode mm
Generated welding(Rng& rng) {
    // Four forms: current for an electrode, heat input, slowest travel speed, and electrode count.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Arc welding: current, heat input and electrodes";
    Generated g;
    if (v == 0) {
        const double d = rng.pick({2.5, 3.2, 4.0, 5.0});
        const double per = rng.pick({35.0, 40.0, 45.0});
        const double red = rng.pick({0.0, 10.0, 15.0, 20.0});
        // The flat current is A per mm x diameter, less the positional reduction. For example, 3.2
        // mm at 40 A/mm gives 128 A; less 15 % that is 108.8, shown as 109 A.
        const double i = d * per * (1.0 - red / 100.0);
        g.p = {0, d, per, red};
        // With no reduction, the second distractor adds 30 A, so that it cannot equal the first.
        g.q = numericQuestion(
            rng, kTopic,
            "By the workshop rule of " + str(per, 0) +
                " A per mm of core wire diameter, what "
                "current suits a " +
                fixed(d, 1) + " mm MMA electrode" +
                (red > 0
                     ? " used vertical-up, reducing flat-position current by " + str(red, 0) + " %"
                     : std::string(" in the flat position")) +
                "?",
            i, 0, " A",
            {d * per, d * per * (1.0 + red / 100.0) + (red > 0 ? 0.0 : 30.0),
             d * 25.4 * per / 10.0},
            "Flat current = " + str(per, 0) + " x " + fixed(d, 1) + " = " + str(d * per, 0) + " A" +
                (red > 0 ? "; less " + str(red, 0) + " % = " + str(i, 0) + " A" : std::string()) +
                ". Too little current gives slag inclusions and poor fusion, too much undercut "
                "and spatter.\nKey words: welding current, electrode diameter, MMA");
    } else {
        const double vv = rng.uniformInt(20, 32);
        const double i = rng.uniformInt(16, 56) * 5;
        // 0.8 is listed twice, so it comes up more often than 0.85.
        const double eff = rng.pick({0.8, 0.8, 0.85});
        if (v == 1) {
            const double s = rng.uniformInt(6, 60) * 5;
            const double h = eff * vv * i * 60.0 / (1000.0 * s);
            g.p = {1, vv, i, s, eff};
            g.q = numericQuestion(
                rng, kTopic,
                "A weld run is made at " + str(vv, 0) + " V, " + str(i, 0) +
                    " A and a travel speed of " + str(s, 0) +
                    " mm/min with a process efficiency of " + fixed(eff, 2) +
                    ". What is the heat input?",
                h, 2, " kJ/mm",
                {vv * i * 60.0 / (1000.0 * s), eff * vv * i / (1000.0 * s), h * 10.0},
                "Heat input = η x V x I x 60 / (1000 x S) = " + fixed(eff, 2) + " x " + str(vv, 0) +
                    " x " + str(i, 0) + " x 60 / (1000 x " + str(s, 0) + ") = " + str(h, 2) +
                    " kJ/mm.\nKey words: heat input, travel speed, welding procedure");
        } else if (v == 2) {
            const double hmax = rng.pick({0.8, 1.0, 1.2, 1.5, 2.0, 2.5});
            // Solving the heat input formula for speed at the limit gives the slowest allowed
            // travel. For example, 0.8, 25 V and 150 A with a 1.0 kJ/mm limit give 180 mm/min.
            const double s = eff * vv * i * 60.0 / (1000.0 * hmax);
            g.p = {2, vv, i, hmax, eff};
            g.q = numericQuestion(
                rng, kTopic,
                "The welding procedure limits heat input to " + fixed(hmax, 1) + " kJ/mm. At " +
                    str(vv, 0) + " V and " + str(i, 0) + " A, efficiency " + fixed(eff, 2) +
                    ", what is the slowest travel speed allowed?",
                s, 0, " mm/min", {vv * i * 60.0 / (1000.0 * hmax), s / 60.0, eff * vv * i / hmax},
                "S = η x V x I x 60 / (1000 x H) = " + fixed(eff, 2) + " x " + str(vv, 0) + " x " +
                    str(i, 0) + " x 60 / (1000 x " + fixed(hmax, 1) + ") = " + str(s, 0) +
                    " mm/min; slower travel would put in more heat.\nKey words: heat input limit, "
                    "travel speed");
        } else {
            const double len = rng.uniformInt(4, 60) * 50;
            const double runs = rng.uniformInt(1, 4);
            const double per = rng.uniformInt(10, 25) * 10;
            // The total run length is divided by the length each electrode lays, rounded up. The
            // 1e-9 keeps an exact division whole: 1000 mm x 3 runs / 200 mm gives exactly 15
            // electrodes, not 16.
            const double n = std::ceil(len * runs / per - 1e-9);
            g.p = {3, len, runs, per};
            // The distractors ignore the number of runs, round down instead of up, or double the
            // count.
            g.q = numericQuestion(
                rng, kTopic,
                "A temporary repair needs a fillet weld " + str(len, 0) + " mm long laid in " +
                    str(runs, 0) + (runs > 1 ? " runs" : " run") + ". Each electrode lays about " +
                    str(per, 0) + " mm of run. How many electrodes are needed, at least?",
                n, 0, " electrodes",
                {std::ceil(len / per - 1e-9), std::floor(len * runs / per), n * 2.0},
                "Electrodes = length x runs / run per electrode = " + str(len, 0) + " x " +
                    str(runs, 0) + " / " + str(per, 0) + " = " + str(len * runs / per, 2) +
                    ", rounded up = " + str(n, 0) +
                    ".\nKey words: electrodes, weld runs, repair "
                    "planning");
        }
    }
    return g;
}

struct BoltSize {
    double d, as;  // nominal mm, tensile stress area mm2
};
// Metric coarse bolts with their tensile stress areas. The row index is stored in p by forms 2 and
// 4.
constexpr std::array<BoltSize, 8> kBolts{
    {{12, 84.3}, {16, 157}, {20, 245}, {24, 353}, {30, 561}, {36, 817}, {42, 1121}, {48, 1473}}};

// p: form, then
//   0 torque: preload kN, bolt mm, nut factor
//   1 preload: torque N m, bolt mm, nut factor
//   2 target preload: bolt index, proof stress MPa, percent
//   3 tensioner pressure: preload kN, annulus cm2
//   4 bolt stress: preload kN, bolt index
Generated boltPreload(Rng& rng) {
    // Five forms: torque for a pre-load, pre-load from a torque, target pre-load, tensioner
    // pressure and bolt stress.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Bolt tightening: torque and pre-load";
    // The bolt and nut factor are drawn for every form. Form 3 uses neither, and only forms 0 and
    // 1 quote the nut factor.
    const int bi = rng.uniformInt(0, 7);
    const auto b = kBolts[static_cast<std::size_t>(bi)];
    const double k = rng.pick({0.12, 0.15, 0.18, 0.20});
    const std::string nut = "nut factor K = " + fixed(k, 2) + " (T = K x F x d)";
    Generated g;
    if (v == 0) {
        // The pre-load is 0.3 to 0.6 times the stress area in mm². That number in kN equals a
        // stress of 300 to 600 MPa.
        const double f = roundTo(b.as * rng.stepped(0.3, 0.6, 0.01), 0);
        // With F in kN and d in mm, T = K x F x d comes out in N m directly, since kN x mm = N m.
        // For example, M20 at 120 kN with K = 0.15 gives 0.15 x 120 x 20 = 360 N m.
        const double t = k * f * 1000.0 * b.d / 1000.0;
        g.p = {0, f, b.d, k};
        g.q = numericQuestion(
            rng, kTopic,
            "An M" + str(b.d, 0) + " bolt is to be tightened to a pre-load of " + str(f, 0) +
                " kN. With " + nut + ", what torque is needed?",
            t, 0, " N m", {k * f * b.d, f * b.d / 1000.0 * 1000.0 / k / 100.0, t / 2.0},
            "T = K x F x d = " + fixed(k, 2) + " x " + str(f * 1000.0, 0) + " N x " +
                str(b.d / 1000.0, 3) + " m = " + str(t, 0) +
                " N m. Lubrication lowers K, so the same torque then gives more pre-load.\nKey "
                "words: bolt torque, pre-load, nut factor");
    } else if (v == 1) {
        const double t = rng.uniformInt(8, 300) * 5;
        // F = T / (K x d), with d converted to metres and the result taken to kN. For example, 360
        // N m on M20 with K = 0.15 gives 120.0 kN.
        const double f = t / (k * b.d / 1000.0) / 1000.0;
        g.p = {1, t, b.d, k};
        g.q = numericQuestion(rng, kTopic,
                              "An M" + str(b.d, 0) + " bolt is tightened to " + str(t, 0) +
                                  " N m. With " + nut + ", what pre-load does it give?",
                              f, 1, " kN", {t * k * b.d / 1000.0, t / b.d, f / 1000.0 * 100.0},
                              "F = T / (K x d) = " + str(t, 0) + " / (" + fixed(k, 2) + " x " +
                                  str(b.d / 1000.0, 3) + ") = " + str(f * 1000.0, 0) + " N = " +
                                  str(f, 1) + " kN.\nKey words: pre-load, torque, nut factor");
    } else if (v == 2) {
        const double sp = rng.pick({600.0, 640.0, 830.0, 970.0});
        const double pct = rng.pick({70.0, 75.0, 80.0, 90.0});
        // Proof load = proof stress x stress area. For example, M24 (353 mm²) at 640 MPa and 75 %
        // gives 0.75 x 640 x 353 / 1000 = 169.4 kN.
        const double f = pct / 100.0 * sp * b.as / 1000.0;
        g.p = {2, double(bi), sp, pct};
        // The second distractor uses the full shank area π d² / 4 instead of the stress area.
        g.q = numericQuestion(
            rng, kTopic,
            "The maker asks for an M" + str(b.d, 0) + " bolt (stress area " + str(b.as, 1) +
                " mm², proof stress " + str(sp, 0) + " MPa) to be pre-loaded to " + str(pct, 0) +
                " % of its proof load. What pre-load is that?",
            f, 1, " kN",
            {sp * b.as / 1000.0, pct / 100.0 * sp * kPi * b.d * b.d / 4.0 / 1000.0, f * 10.0},
            "Proof load = " + str(sp, 0) + " x " + str(b.as, 1) + " = " +
                str(sp * b.as / 1000.0, 1) + " kN; x " + str(pct / 100.0, 2) + " = " + str(f, 1) +
                " kN (the stress area, not the shank area, carries the load).\nKey words: proof "
                "load, stress area, pre-load");
    } else if (v == 3) {
        const double f = rng.uniformInt(20, 160) * 5;
        const double a = rng.uniformInt(20, 120);
        // The area in cm² x 100 gives mm², so F / A is in N/mm² (MPa), and x 10 gives bar. For
        // example, 400 kN on 80 cm² gives 50 MPa = 500 bar.
        const double p = f * 1000.0 / (a * 100.0) * 10.0;
        g.p = {3, f, a};
        g.q = numericQuestion(rng, kTopic,
                              "A hydraulic bolt tensioner with a piston annulus of " + str(a, 0) +
                                  " cm² must pull " + str(f, 0) +
                                  " kN on a main bearing stud. What oil pressure is needed?",
                              p, 0, " bar", {p / 10.0, f / a * 100.0 * 10.0, p * 1.5},
                              "p = F / A = " + str(f * 1000.0, 0) + " N / " + str(a / 10000.0, 4) +
                                  " m² = " + str(p / 10.0, 1) + " MPa = " + str(p, 0) +
                                  " bar (1 MPa = 10 bar).\nKey words: "
                                  "hydraulic tensioner, stud pre-load, p = F/A");
    } else {
        const double f = roundTo(b.as * rng.stepped(0.3, 0.7, 0.01), 0);
        // The stress is in MPa. For example, M20 (245 mm²) at 98 kN gives 400 MPa. The first
        // distractor uses the shank area.
        const double s = f * 1000.0 / b.as;
        g.p = {4, f, double(bi)};
        g.q = numericQuestion(
            rng, kTopic,
            "An M" + str(b.d, 0) + " bolt of stress area " + str(b.as, 1) +
                " mm² carries a pre-load of " + str(f, 0) +
                " kN. What tensile stress does this set up?",
            s, 0, " MPa", {f * 1000.0 / (kPi * b.d * b.d / 4.0), f / b.as * 100.0, s * 2.0},
            "σ = F / As = " + str(f * 1000.0, 0) + " / " + str(b.as, 1) + " = " + str(s, 0) +
                " MPa (N/mm²).\nKey words: tensile stress, stress area");
    }
    return g;
}

// p: form, then
//   0 stress: load kN, diameter mm
//   1 extension: load kN, diameter mm, length m, E GPa
//   2 factor of safety: UTS MPa, working stress MPa
//   3 safe load: UTS MPa, diameter mm, factor of safety
//   4 elongation: gauge mm, final mm
Generated materialStress(Rng& rng) {
    // Five forms: stress, extension, factor of safety, safe load and elongation.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Stress, strain and factor of safety";
    // The bar diameter is an even number from 10 to 80 mm. Its area is shared by forms 0, 1 and 3.
    const double d = rng.uniformInt(5, 40) * 2;
    const double area = kPi * d * d / 4.0;
    Generated g;
    if (v == 0 || v == 1) {
        // The load corresponds to 40 to 200 MPa, rounded to whole kN as printed. The stress is
        // recomputed from the rounded load. For example, d = 20 mm (314.2 mm²) at 100 MPa gives 31
        // kN and 98.7 MPa.
        const double f = roundTo(area * rng.stepped(40.0, 200.0, 5.0) / 1000.0, 0);
        const double s = f * 1000.0 / area;
        // A load that rounds below 1 kN starts the template again with fresh draws.
        if (f < 1)
            return materialStress(rng);
        if (v == 0) {
            g.p = {0, f, d};
            g.q = numericQuestion(
                rng, kTopic,
                "A " + str(d, 0) + " mm diameter round tie bar carries " + str(f, 0) +
                    " kN in tension. What is the stress in it?",
                s, 1, " MPa", {f * 1000.0 / (kPi * d * d), f * 1000.0 / (kPi * d), s / 10.0},
                "A = π x d² / 4 = " + str(area, 1) + " mm²; σ = F / A = " + str(f * 1000.0, 0) +
                    " / " + str(area, 1) + " = " + str(s, 1) + " MPa.\nKey words: stress, σ = F/A");
        } else {
            const double len = rng.stepped(0.5, 6.0, 0.5);
            const double e = rng.pick({200.0, 210.0, 110.0, 70.0});
            // Strain = σ / E, with E converted from GPa to MPa, times the length in mm. For
            // example, 98.7 MPa, E = 200 GPa and 2.0 m give 0.0004935 x 2000 = 0.987 mm.
            const double dl = s / (e * 1000.0) * len * 1000.0;
            g.p = {1, f, d, len, e};
            g.q = numericQuestion(
                rng, kTopic,
                "A " + str(d, 0) + " mm diameter rod " + fixed(len, 1) + " m long (E = " +
                    str(e, 0) + " GPa) carries " + str(f, 0) + " kN. By how much does it stretch?",
                dl, 3, " mm", {dl * 1000.0 / 100.0, s / e * len, dl * 4.0 / kPi},
                "σ = " + str(f * 1000.0, 0) + " / " + str(area, 1) + " = " + str(s, 1) +
                    " MPa; strain = σ / E = " + str(s / (e * 1000.0), 6) + "; ΔL = strain x L = " +
                    str(dl, 3) + " mm.\nKey words: Young's modulus, strain, extension",
                2);
        }
    } else if (v == 2) {
        const double uts = rng.uniformInt(34, 90) * 10;
        const double ws = rng.uniformInt(6, 30) * 5;
        g.p = {2, uts, ws};
        // Factor of safety = UTS / working stress. For example, 460 / 115 gives 4.00.
        g.q = numericQuestion(rng, kTopic,
                              "A steel with ultimate tensile strength " + str(uts, 0) +
                                  " MPa works at a stress of " + str(ws, 0) +
                                  " MPa. What is the factor of safety?",
                              uts / ws, 2, "", {ws / uts * 10.0, (uts - ws) / ws, uts / ws / 2.0},
                              "Factor of safety = UTS / working stress = " + str(uts, 0) + " / " +
                                  str(ws, 0) + " = " + str(uts / ws, 2) +
                                  ".\nKey words: factor of safety, ultimate tensile strength");
    } else if (v == 3) {
        const double uts = rng.uniformInt(34, 90) * 10;
        const double fos = rng.pick({3.0, 4.0, 5.0, 6.0});
        // The safe load is UTS x area / FoS, converted from N to kN. For example, 400 MPa on a 20
        // mm shank with FoS 4 gives 31.4 kN.
        const double f = uts * area / fos / 1000.0;
        g.p = {3, uts, d, fos};
        g.q = numericQuestion(
            rng, kTopic,
            "An eyebolt shank of " + str(d, 0) + " mm diameter is of steel with UTS " +
                str(uts, 0) + " MPa. With a factor of safety of " + str(fos, 0) +
                ", what safe load may it carry?",
            f, 1, " kN", {uts * area / 1000.0, uts * kPi * d * d / fos / 1000.0, f * fos / 2.0},
            "Safe load = UTS x A / FoS = " + str(uts, 0) + " x " + str(area, 1) + " / " +
                str(fos, 0) + " = " + str(f * 1000.0, 0) + " N = " + str(f, 1) +
                " kN.\nKey words: safe working "
                "load, factor of safety");
    } else {
        const double l0 = rng.pick({50.0, 80.0, 100.0, 200.0});
        const double e = rng.stepped(8.0, 35.0, 0.5);
        // The final length is rounded to 0.1 mm, as printed, and the elongation is recomputed from
        // it. For example, 50 mm at 20 % gives 60.0 mm and 20.0 %.
        const double lf = roundTo(l0 * (1.0 + e / 100.0), 1);
        const double el = (lf - l0) / l0 * 100.0;
        g.p = {4, l0, lf};
        g.q = numericQuestion(
            rng, kTopic,
            "In a tensile test the gauge length of " + str(l0, 0) + " mm measures " + str(lf, 1) +
                " mm after fracture. What is the percentage elongation?",
            el, 1, " %", {(lf - l0) / lf * 100.0, lf / l0 * 100.0, lf - l0},
            "Elongation = (final - original) / original x 100 = (" + str(lf, 1) + " - " +
                str(l0, 0) + ") / " + str(l0, 0) + " x 100 = " + str(el, 1) +
                " %; a high elongation shows a ductile material.\nKey words: elongation, "
                "ductility, tensile test");
    }
    return g;
}

// p: form, then
//   0 ring length: shaft mm, packing section mm
//   1 section: box bore mm, shaft mm
//   2 O-ring squeeze: cross-section mm, groove depth mm
//   3 O-ring stretch: ring ID mm, groove ID mm
//   4 flange load: pressure bar, gasket mean diameter mm, bolts
Generated glandPacking(Rng& rng) {
    // Five forms: ring length, packing section, O-ring squeeze, O-ring stretch, and bolt load on a
    // flange.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Gland packing, gaskets and O-rings";
    Generated g;
    if (v <= 1) {
        // The shaft runs from 25 to 150 mm in 2.5 mm steps. The packing section comes from
        // standard sizes.
        const double shaft = rng.uniformInt(10, 60) * 2.5;
        const double s = rng.pick({6.0, 8.0, 10.0, 12.5, 14.0, 16.0, 20.0});
        if (v == 0) {
            // The ring is cut to the circumference of the mean diameter, shaft + section. For
            // example, a 50 mm shaft with 10 mm packing gives π x 60 = 188.5 mm.
            const double l = kPi * (shaft + s);
            g.p = {0, shaft, s};
            g.q = numericQuestion(
                rng, kTopic,
                "Packing rings of " + fixed(s, 1) + " mm square section are to be cut for a " +
                    fixed(shaft, 1) +
                    " mm pump shaft. Using the mean diameter, how long should each ring be cut?",
                l, 1, " mm", {kPi * shaft, kPi * (shaft + 2.0 * s), 2.0 * (shaft + s) * 2.0},
                "Length = π x (shaft diameter + section) = 3.1416 x (" + fixed(shaft, 1) + " + " +
                    fixed(s, 1) + ") = " + str(l, 1) +
                    " mm; cut square on a mandrel of shaft size and stagger the joints.\nKey "
                    "words: gland packing, mean diameter, ring length");
        } else {
            // The bore is built from the shaft and the section, so the answer is exactly the drawn
            // section.
            const double bore = shaft + 2.0 * s;
            g.p = {1, bore, shaft};
            g.q = numericQuestion(
                rng, kTopic,
                "A stuffing box bore measures " + fixed(bore, 1) + " mm and the shaft " +
                    fixed(shaft, 1) + " mm. What section of square packing is needed?",
                s, 1, " mm", {bore - shaft, (bore + shaft) / 20.0, s / 2.0},
                "Section = (box bore - shaft) / 2 = (" + fixed(bore, 1) + " - " + fixed(shaft, 1) +
                    ") / 2 = " + fixed(s, 1) + " mm.\nKey words: packing size, stuffing box");
        }
    } else if (v == 2) {
        const double cs = rng.pick({1.78, 2.62, 3.53, 5.33, 6.99});
        const double sq = rng.stepped(0.12, 0.30, 0.01);
        // The groove depth is rounded to 0.01 mm as printed, and the squeeze is recomputed from
        // it. For example, 3.53 mm with 20 % gives a 2.82 mm groove and (3.53 - 2.82) / 3.53 =
        // 20.1 %.
        const double gd = roundTo(cs * (1.0 - sq), 2);
        const double ans = (cs - gd) / cs * 100.0;
        g.p = {2, cs, gd};
        g.q = numericQuestion(
            rng, kTopic,
            "An O-ring of " + fixed(cs, 2) + " mm cross-section sits in a groove " + fixed(gd, 2) +
                " mm deep (to the mating face). What is its squeeze?",
            ans, 1, " %", {(cs - gd) / gd * 100.0, cs - gd, gd / cs * 100.0},
            "Squeeze = (section - groove depth) / section x 100 = (" + fixed(cs, 2) + " - " +
                fixed(gd, 2) + ") / " + fixed(cs, 2) + " x 100 = " + str(ans, 1) +
                " %; static seals usually need roughly 15 to 30 %.\nKey words: O-ring, squeeze, "
                "groove depth");
    } else if (v == 3) {
        const double id = rng.uniformInt(10, 200);
        // The groove ID is 1 to 6 % larger than the ring ID, rounded to 0.1 mm. For example, 100
        // mm in a 103.0 mm groove is stretched 3.00 %.
        const double gid = roundTo(id * rng.stepped(1.01, 1.06, 0.005), 1);
        const double st = (gid - id) / id * 100.0;
        g.p = {3, id, gid};
        g.q = numericQuestion(
            rng, kTopic,
            "An O-ring of " + str(id, 0) +
                " mm inside diameter is fitted in a groove whose inside "
                "diameter is " +
                fixed(gid, 1) + " mm. How much is it stretched?",
            st, 2, " %", {(gid - id) / gid * 100.0, gid - id, st * 10.0},
            "Stretch = (groove ID - ring ID) / ring ID x 100 = (" + fixed(gid, 1) + " - " +
                str(id, 0) + ") / " + str(id, 0) + " x 100 = " + str(st, 2) +
                " %; much over 5 % thins the section and loses squeeze.\nKey words: O-ring, "
                "stretch");
    } else {
        const double p = rng.uniformInt(5, 60);
        const double dg = rng.uniformInt(6, 60) * 5;
        const double n = rng.pick({4.0, 8.0, 12.0, 16.0});
        // The pressure is converted from bar to Pa and the area from mm² to m², giving newtons,
        // which are then taken to kN. For example, 10 bar on a 200 mm mean diameter gives 31.42
        // kN, or 3.93 kN per bolt with 8 bolts.
        const double f = p * 1e5 * kPi * dg * dg / 4.0 * 1e-6 / 1000.0;
        g.p = {4, p, dg, n};
        // The distractors are the total load not shared between bolts, a circumference in place of
        // an area, and ten times the answer.
        g.q = numericQuestion(
            rng, kTopic,
            "A flange gasket of " + str(dg, 0) + " mm mean diameter seals " + str(p, 0) +
                " bar. With " + str(n, 0) +
                " bolts, what end load from the pressure falls on "
                "each bolt (before any gasket seating load)?",
            f / n, 2, " kN", {f, p * 1e5 * kPi * dg * 1e-3 / 1000.0 / n, f / n * 10.0},
            "F = p x π x D² / 4 = " + str(p, 0) + " x 10^5 x 3.1416 x " + str(dg / 1000.0, 3) +
                "² / 4 = " + str(f, 2) + " kN; per bolt = " + str(f, 2) + " / " + str(n, 0) +
                " = " + str(f / n, 2) + " kN.\nKey words: flange, gasket, bolt load",
            2);
    }
    return g;
}

// p: form, then
//   0 lead wires: three readings mm
//   1 micrometer clearance: bore mm, journal mm
//   2 bridge gauge: original mm, now mm
//   3 ovality: vertical mm, horizontal mm
//   4 decision: clearance mm, maximum mm
Generated bearingClearance(Rng& rng) {
    // Five forms: lead wire readings, micrometer clearance, bridge gauge drop, ovality, and a
    // renew-or-reassemble decision.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic =
        "Bearing clearance: lead wires, micrometers and bridge gauge";
    Generated g;
    if (v == 0) {
        // The true clearance is 0.12 to 0.60 mm. Each lead reading scatters up to ±0.03 mm around
        // it, so no reading goes below 0.09 mm.
        const double c = rng.uniformInt(12, 60) / 100.0;
        std::array<double, 3> r{};
        for (auto& x : r)
            x = roundTo(c + rng.uniformInt(-3, 3) / 100.0, 2);
        // The clearance is the mean of the three crushed thicknesses. For example, 0.30, 0.32 and
        // 0.31 give 0.310 mm. One distractor uses the spread of the readings.
        const double mean = (r[0] + r[1] + r[2]) / 3.0;
        g.p = {0, r[0], r[1], r[2]};
        g.q = numericQuestion(
            rng, kTopic,
            "Lead wires laid across the top of a crosshead bearing journal are crushed by the "
            "tightened keep to " +
                fixed(r[0], 2) + ", " + fixed(r[1], 2) + " and " + fixed(r[2], 2) +
                " mm. What is the bearing's top clearance?",
            mean, 3, " mm",
            {mean / 2.0, std::max({r[0], r[1], r[2]}) - std::min({r[0], r[1], r[2]}), mean * 2.0},
            "The crushed lead is as thick as the gap it filled: clearance = mean of readings = (" +
                fixed(r[0], 2) + " + " + fixed(r[1], 2) + " + " + fixed(r[2], 2) +
                ") / 3 = " + str(mean, 3) + " mm.\nKey words: lead wire, bearing clearance, crush");
    } else if (v == 1) {
        // The journal is a whole number from 80 to 400, plus 0.900 to 0.990, minus 1, so it sits
        // just under a whole millimetre, such as 199.950 mm.
        const double j = rng.uniformInt(80, 400) + rng.uniformInt(900, 990) / 1000.0 - 1.0;
        // The clearance factor is scaled by (j / 200 + 0.5), so larger journals get larger
        // clearances. For example, 0.20 at 199.95 mm gives about 0.300 mm.
        const double c = rng.uniformInt(8, 45) / 100.0 * (j / 200.0 + 0.5);
        // The bore is rounded to 0.001 mm. The answer is taken from the two rounded figures the
        // candidate sees.
        const double bore = roundTo(j + c, 3);
        g.p = {1, bore, roundTo(j, 3)};
        g.q = numericQuestion(
            rng, kTopic,
            "A main bearing bore, assembled and tightened, measures " + fixed(bore, 3) +
                " mm with an inside micrometer and the journal " + fixed(roundTo(j, 3), 3) +
                " mm with an outside micrometer. What is the diametral clearance?",
            bore - roundTo(j, 3), 3, " mm",
            {(bore - roundTo(j, 3)) / 2.0, (bore - roundTo(j, 3)) * 10.0, bore / roundTo(j, 3)},
            "Clearance = bore - journal = " + fixed(bore, 3) + " - " + fixed(roundTo(j, 3), 3) +
                " = " + fixed(bore - roundTo(j, 3), 3) +
                " mm (diametral; half of it each side "
                "when centred).\nKey words: bearing "
                "clearance, micrometer");
    } else if (v == 2) {
        const double o = rng.uniformInt(40, 200) / 100.0;
        // The present gap is 0.05 to 0.60 mm larger than the original, so the drop is always
        // positive.
        const double now = o + rng.uniformInt(5, 60) / 100.0;
        g.p = {2, o, now};
        g.q = numericQuestion(
            rng, kTopic,
            "The bridge gauge of a main bearing read " + fixed(o, 2) +
                " mm (feeler gap between bridge and journal) when new and reads " + fixed(now, 2) +
                " mm now. How far has the journal dropped?",
            now - o, 2, " mm", {(now - o) / 2.0, now + o, (now - o) * 2.0},
            "Drop (bearing wear-down) = present gap - original gap = " + fixed(now, 2) + " - " +
                fixed(o, 2) + " = " + fixed(now - o, 2) +
                " mm; a rising trend shows bottom-half wear and alters crankshaft alignment.\n"
                "Key words: bridge gauge, bearing wear-down");
    } else if (v == 3) {
        const double d = rng.uniformInt(150, 700);
        // The vertical diameter is up to 0.10 mm under nominal. The horizontal one differs from it
        // by 0.02 to 0.12 mm either way, and the absolute value makes the ovality positive. For
        // example, 300.000 and 299.950 give 0.050 mm.
        const double a = roundTo(d - rng.uniformInt(0, 10) / 100.0, 3);
        const double b = roundTo(a - rng.uniformInt(2, 12) / 100.0 * (rng.chance(50) ? 1 : -1), 3);
        g.p = {3, a, b};
        g.q = numericQuestion(
            rng, kTopic,
            "A crankpin measured at one section reads " + fixed(a, 3) + " mm vertically and " +
                fixed(b, 3) + " mm horizontally. What is its ovality there?",
            std::fabs(a - b), 3, " mm",
            {std::fabs(a - b) / 2.0, std::fabs(a - b) * 2.0, std::fabs(a - b) * 10.0},
            "Ovality = largest - smallest diameter at one section = |" + fixed(a, 3) + " - " +
                fixed(b, 3) + "| = " + fixed(std::fabs(a - b), 3) +
                " mm; compare with the maker's limit before deciding to regrind.\nKey words: "
                "ovality, crankpin, micrometer");
    } else {
        const double mx = rng.uniformInt(20, 60) / 100.0;
        double c = mx;
        // c starts at mx so the loop runs. It redraws until c is at least 0.02 mm from the
        // maximum, so the decision is never made on a borderline value; c equal to mx is then
        // impossible.
        while (std::fabs(c - mx) < 0.02)
            c = rng.uniformInt(8, 75) / 100.0;
        // A clearance at the maximum counts as within limits (<=).
        const bool ok = c <= mx;
        g.p = {4, c, mx};
        // Only the first distractor changes with the verdict. The three fixed ones describe
        // practices that the explanation rejects.
        g.q = makeQuestion(
            rng, kTopic,
            "A bottom-end bearing's clearance is found to be " + fixed(c, 2) +
                " mm; the maker's manual gives a maximum of " + fixed(mx, 2) +
                " mm. What should be done?",
            ok ? "Re-assemble: the clearance is within the maximum"
               : "Renew the shells: the clearance exceeds the maximum",
            {ok ? "Renew the shells: the clearance exceeds the maximum"
                : "Re-assemble: the clearance is within the maximum",
             "Add shims between the shells to reduce the clearance",
             "File the shell joint faces to close the clearance",
             "Re-assemble and re-check after the next 10,000 running hours"},
            "Clearance " + fixed(c, 2) + " mm against maximum " + fixed(mx, 2) +
                " mm: " + (ok ? "within limit." : "over the limit, so the shells are renewed.") +
                " Filing or shimming thin-wall shells is never done: they rely on crush and "
                "their bore.\nKey words: bearing clearance, maker's limit, shells");
    }
    return g;
}

// p: form, then
//   0 vertical: top, port, starboard, bottom-port, bottom-starboard (0.01 mm)
//   1 horizontal: the same readings
//   2 worst unit: limit (0.01 mm), then top and bottom of units 1 to 4
Generated crankDeflection(Rng& rng) {
    // Three forms: vertical deflection, horizontal deflection, and finding the worst unit among
    // four.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Crankshaft deflection readings";
    Generated g;
    // Formats a reading with a leading plus when positive. Zero has no sign, and negative values
    // keep whatever sign str gives them.
    auto s = [](double x) {
        std::string r = x > 0 ? "+" : "";
        return r + str(x, 0);
    };
    if (v <= 1) {
        // Readings are whole hundredths of a millimetre. The top is from -30 to 30, and port and
        // starboard from -20 to 20.
        const double t = rng.uniformInt(-30, 30), p = rng.uniformInt(-20, 20),
                     sb = rng.uniformInt(-20, 20);
        // The bottom-starboard reading is kept within 4 of bottom-port, as two readings taken
        // either side of the connecting rod.
        const double bp = rng.uniformInt(-8, 8), bs = bp + rng.uniformInt(-4, 4);
        // When port equals starboard the horizontal answer would be 0, the same as its first
        // distractor sb - p, so the template starts again.
        if (v == 1 && p == sb)
            return crankDeflection(rng);
        // The bottom is taken as the mean of the two bottom readings and may be a half value,
        // hence one decimal. For example, bottom-port 2 and bottom-starboard 3 give 2.5; with top
        // -10 the vertical deflection is -12.5.
        const double b = (bp + bs) / 2.0;
        g.p = {double(v), t, p, sb, bp, bs};
        const std::string stem =
            "Crankshaft deflection gauge readings (1/100 mm, gauge zeroed near bottom dead "
            "centre): bottom-port " +
            s(bp) + ", port " + s(p) + ", top " + s(t) + ", starboard " + s(sb) +
            ", bottom-starboard " + s(bs) + ". ";
        if (v == 0)
            g.q = numericQuestion(
                rng, kTopic,
                stem +
                    "Taking bottom as the mean of the two bottom readings, what is the "
                    "vertical deflection (top - bottom) in 1/100 mm?",
                t - b, 1, "", {t - bp, t + b, p - sb},
                "Bottom = (" + s(bp) + " + " + s(bs) + ") / 2 = " + str(b, 1) +
                    "; vertical = top - bottom = " + s(t) + " - (" + str(b, 1) +
                    ") = " + str(t - b, 1) +
                    " (1/100 mm). The bottom cannot be read because the connecting rod is in "
                    "the way.\nKey words: crankshaft deflection, vertical, bottom dead centre");
        else
            g.q = numericQuestion(
                rng, kTopic,
                stem + "What is the horizontal deflection (port - starboard) in 1/100 mm?", p - sb,
                0, "", {sb - p, p + sb, t - b},
                "Horizontal = port - starboard = " + s(p) + " - (" + s(sb) + ") = " +
                    str(p - sb, 0) + " (1/100 mm).\nKey words: crankshaft deflection, horizontal");
    } else {
        // The limit on |top - bottom| is 10, 12, 15 or 20 hundredths.
        const double lim = rng.pick({10.0, 12.0, 15.0, 20.0});
        const int bad = rng.uniformInt(0, 3);
        g.p = {2, lim};
        std::string list;
        for (int u = 0; u < 4; ++u) {
            // The bad unit's deviation is 2 to 10 beyond the limit. Every other unit stays at
            // least 2 inside it, so exactly one unit fails and none sits on the limit.
            const double dev =
                u == bad ? lim + rng.uniformInt(2, 10) : rng.uniformInt(0, int(lim) - 2);
            const double bt = rng.uniformInt(-5, 5);
            // The deviation is given a random sign, so the failing unit may read high or low at
            // top.
            const double top = bt + (rng.chance(50) ? dev : -dev);
            // Each unit appends its top then its bottom to p. Unit u's pair therefore sits at p[2
            // + 2u] and p[3 + 2u], which the explanation reads back below.
            g.p.push_back(top);
            g.p.push_back(bt);
            list += "No. " + std::to_string(u + 1) + " top " + s(top) + ", bottom " + s(bt) +
                    (u < 3 ? "; " : ". ");
        }
        // The three good units and "None" give four distractors.
        std::vector<std::string> wrong;
        for (int u = 0; u < 4; ++u)
            if (u != bad)
                wrong.push_back("Unit No. " + std::to_string(u + 1));
        wrong.push_back("None of the units");
        g.q = makeQuestion(
            rng, kTopic,
            "Vertical deflection readings (1/100 mm) of a four-cylinder generator engine: " + list +
                "The maker's limit for (top - bottom) is ±" + str(lim, 0) +
                ". Which unit is outside the limit?",
            "Unit No. " + std::to_string(bad + 1), wrong,
            "Vertical deflection = top - bottom for each unit; only No. " +
                std::to_string(bad + 1) + " gives " +
                str(std::fabs(g.p[2 + 2 * bad] - g.p[3 + 2 * bad]), 0) + ", beyond ±" +
                str(lim, 0) +
                "; its main bearings are checked (wear-down) and the alignment corrected.\nKey "
                "words: crankshaft deflection, limit, main bearing alignment");
    }
    return g;
}

// p: form, then
//   0 wear rate: bore mm, measured mm, hours
//   1 hours left: bore mm, measured mm, hours, limit % of bore
//   2 wear %: bore mm, measured mm
//   3 ovality: athwartships mm, fore-and-aft mm
Generated linerWear(Rng& rng) {
    // Four forms: wear rate, hours to the limit, wear as a percentage of the bore, and ovality.
    // All share the bore, hours and wear drawn below.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Cylinder liner wear rate and remaining life";
    const double bore = rng.pick({200.0, 250.0, 320.0, 400.0, 500.0, 600.0, 700.0, 800.0});
    const double hrs = rng.uniformInt(8, 60) * 500;
    // The wear rate per 1000 h is scaled with the bore, 0.02 to 0.10 mm per 1000 h for a 500 mm
    // bore.
    const double rate = rng.uniformInt(2, 10) / 100.0 * bore / 500.0;  // mm per 1000 h
    // The measured bore is rounded to 0.01 mm, and the wear is taken from that rounded value. For
    // example, bore 500, 0.05 mm per 1000 h and 10000 h give 500.50 mm and 0.50 mm of wear.
    const double meas = roundTo(bore + rate * hrs / 1000.0, 2);
    const double wear = meas - bore;
    Generated g;
    if (v == 0) {
        g.p = {0, bore, meas, hrs};
        // The rate per 1000 h is wear / hours x 1000. With the figures above that is 0.050 mm.
        g.q = numericQuestion(rng, kTopic,
                              "A liner of " + str(bore, 0) + " mm nominal bore measures " +
                                  fixed(meas, 2) + " mm at the top ring position after " +
                                  str(hrs, 0) +
                                  " running hours. What is the wear rate per 1000 hours?",
                              wear / hrs * 1000.0, 3, " mm",
                              {wear / hrs, wear / hrs * 100.0, meas / hrs * 1000.0 / 100.0},
                              "Wear = " + fixed(meas, 2) + " - " + str(bore, 0) + " = " +
                                  fixed(wear, 2) + " mm; rate = " + fixed(wear, 2) + " / " +
                                  str(hrs, 0) + " x 1000 = " + str(wear / hrs * 1000.0, 3) +
                                  " mm per 1000 h.\nKey words: liner wear, wear rate, "
                                  "running hours");
    } else if (v == 1) {
        const double lim = rng.pick({0.4, 0.5, 0.6, 0.7, 0.8});
        // The limit is converted from percent of bore to mm. For example, 0.5 % of 500 mm is 2.50
        // mm.
        const double limMm = lim / 100.0 * bore;
        // A liner already at 90 % or more of its limit starts the template again, so the remaining
        // life is clearly positive.
        if (wear >= limMm * 0.9)
            return linerWear(rng);
        // The remaining life is the margin to the limit divided by the wear per hour. For example,
        // (2.50 - 0.50) / 0.00005 = 40000 h.
        const double left = (limMm - wear) / (wear / hrs);
        g.p = {1, bore, meas, hrs, lim};
        // The answer is rounded to the nearest 100 h, as the question asks. The distractors round
        // other figures to hundreds as well.
        g.q = numericQuestion(
            rng, kTopic,
            "A liner of " + str(bore, 0) + " mm bore measures " + fixed(meas, 2) + " mm after " +
                str(hrs, 0) + " h. The maker's wear limit is " + fixed(lim, 1) +
                " % of the bore. At the same wear rate, how many more running hours until the "
                "limit, to the nearest 100 h?",
            roundTo(left / 100.0, 0) * 100.0, 0, " h",
            {roundTo(limMm / (wear / hrs) / 100.0, 0) * 100.0,
             roundTo(left / 1000.0, 0) * 100.0 + 100.0, roundTo(left / 200.0, 0) * 100.0},
            "Limit = " + fixed(lim, 1) + " % x " + str(bore, 0) + " = " + fixed(limMm, 2) +
                " mm; wear so far " + fixed(wear, 2) + " mm at " + str(wear / hrs * 1000.0, 4) +
                " mm per 1000 h; remaining = (" + fixed(limMm, 2) + " - " + fixed(wear, 2) +
                ") / rate = " + str(left, 0) + " h, about " +
                str(roundTo(left / 100.0, 0) * 100.0, 0) +
                " h.\nKey words: liner wear limit, remaining life, planned maintenance",
            2);
    } else if (v == 2) {
        g.p = {2, bore, meas};
        // For example, 0.50 mm of wear on 500 mm is 0.100 %.
        g.q = numericQuestion(
            rng, kTopic,
            "A liner of " + str(bore, 0) + " mm nominal bore now measures " + fixed(meas, 2) +
                " mm at its most worn point. What is the wear as a percentage of the bore?",
            wear / bore * 100.0, 3, " %", {wear / meas * 10.0, wear, wear / bore * 1000.0},
            "Wear % = (" + fixed(meas, 2) + " - " + str(bore, 0) + ") / " + str(bore, 0) +
                " x 100 = " + str(wear / bore * 100.0, 3) +
                " %, compared with the maker's limit (often 0.4 to 0.8 %).\nKey words: liner "
                "wear, percentage of bore");
    } else {
        // The athwartships reading is taken as the larger one. Fore-and-aft is 0.03 to 0.25 mm
        // less, so the ovality is positive.
        const double a = meas;
        const double b = roundTo(meas - rng.uniformInt(3, 25) / 100.0, 2);
        g.p = {3, a, b};
        g.q = numericQuestion(
            rng, kTopic,
            "At the top ring reversal point a liner gauges " + fixed(a, 2) +
                " mm athwartships and " + fixed(b, 2) + " mm fore-and-aft. What is its ovality?",
            a - b, 2, " mm", {(a - b) / 2.0, (a - b) * 10.0},
            "Ovality = " + fixed(a, 2) + " - " + fixed(b, 2) + " = " + fixed(a - b, 2) +
                " mm; athwartships wear is usually greater, from the side thrust of the "
                "piston.\nKey words: liner ovality, athwartships, fore-and-aft");
    }
    return g;
}

// p: form, then
//   0 gap in worn liner: bore mm, gap new mm, worn bore mm
//   1 wear from gap: gap new mm, gap now mm
//   2 axial clearance: groove mm, ring mm
//   3 butt clearance: bore mm, temperature rise C
Generated ringGap(Rng& rng) {
    // Four forms: gap in a worn liner, wear from the gap, axial clearance, and butt clearance.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Piston ring gaps and clearances";
    const double bore = rng.pick({160.0, 200.0, 250.0, 320.0, 400.0, 500.0});
    Generated g;
    if (v == 0) {
        // The new closed gap is 0.3 to 0.5 % of the bore, rounded to 0.01 mm.
        const double gap = roundTo(bore * rng.stepped(0.003, 0.005, 0.0005), 2);
        const double worn = roundTo(bore + rng.uniformInt(10, 150) / 100.0 * bore / 500.0, 2);
        // A ring's gap opens by the increase in circumference, π x ΔD. For example, a 400 mm bore
        // worn to 400.80 with a 1.60 mm gap gives 1.60 + 2.51 = 4.11 mm.
        const double ans = gap + kPi * (worn - bore);
        g.p = {0, bore, gap, worn};
        g.q = numericQuestion(
            rng, kTopic,
            "A new ring has a closed gap of " + fixed(gap, 2) + " mm in a " + str(bore, 0) +
                " mm bore. What gap will it show in the worn part of the liner, gauged at " +
                fixed(worn, 2) + " mm?",
            ans, 2, " mm", {gap + (worn - bore), gap + 2.0 * (worn - bore), gap * worn / bore},
            "Gap grows by the increase in circumference: π x ΔD = 3.1416 x " +
                fixed(worn - bore, 2) + " = " + str(kPi * (worn - bore), 2) +
                " mm; gap = " + fixed(gap, 2) + " + " + str(kPi * (worn - bore), 2) + " = " +
                str(ans, 2) + " mm.\nKey words: ring gap, liner wear, circumference");
    } else if (v == 1) {
        const double gap = roundTo(bore * rng.stepped(0.003, 0.005, 0.0005), 2);
        // The gap has grown by 0.20 to 4.00 mm, so the wear ΔD = Δgap / π is positive.
        const double now = gap + rng.uniformInt(20, 400) / 100.0;
        g.p = {1, gap, now};
        // For example, a gap growing from 1.60 to 3.17 mm gives 1.57 / π = 0.500 mm.
        g.q = numericQuestion(
            rng, kTopic,
            "A ring had a closed gap of " + fixed(gap, 2) + " mm when new and now shows " +
                fixed(now, 2) +
                " mm in the same part of the liner. By how much has the liner "
                "diameter increased there?",
            (now - gap) / kPi, 3, " mm", {now - gap, (now - gap) / 2.0, (now - gap) / (2.0 * kPi)},
            "ΔD = Δgap / π = (" + fixed(now, 2) + " - " + fixed(gap, 2) + ") / 3.1416 = " +
                str((now - gap) / kPi, 3) + " mm.\nKey words: ring gap, liner wear, π x ΔD");
    } else if (v == 2) {
        const double ring = rng.pick({4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 16.0, 20.0});
        // The groove is 0.05 to 0.60 mm taller than the ring, rounded to 0.01 mm.
        const double gr = roundTo(ring + rng.uniformInt(5, 60) / 100.0, 2);
        g.p = {2, gr, ring};
        g.q = numericQuestion(
            rng, kTopic,
            "A ring groove measures " + fixed(gr, 2) + " mm high and the ring " + fixed(ring, 2) +
                " mm. What axial (vertical) clearance does the ring have?",
            gr - ring, 2, " mm", {(gr - ring) / 2.0, (gr - ring) * 2.0, gr / ring},
            "Axial clearance = groove height - ring height = " + fixed(gr, 2) + " - " +
                fixed(ring, 2) + " = " + fixed(gr - ring, 2) +
                " mm, checked with feelers all round; too much lets the ring hammer and break.\n"
                "Key words: ring groove, axial clearance, feeler gauge");
    } else {
        const double dt = rng.uniformInt(15, 40) * 10;
        // The cold gap must take the ring's circumferential growth, π x D x α x ΔT. For example,
        // 400 mm running 200 °C hotter gives 3.1416 x 400 x 11e-6 x 200 = 2.76 mm.
        const double gap = kPi * bore * 11.0e-6 * dt;
        g.p = {3, bore, dt};
        g.q = numericQuestion(
            rng, kTopic,
            "A cast-iron ring (α = 11 x 10^-6 per °C) in a " + str(bore, 0) +
                " mm bore runs about " + str(dt, 0) +
                " °C hotter than the liner. What is the least cold gap that stops the ends butting "
                "in service?",
            gap, 2, " mm", {bore * 11.0e-6 * dt, gap * 2.0, gap / 10.0},
            "Growth of the ring's circumference = π x D x α x ΔT = 3.1416 x " + str(bore, 0) +
                " x 11 x 10^-6 x " + str(dt, 0) + " = " + str(gap, 2) +
                " mm; butting rings break or scuff the liner.\nKey words: ring butt clearance, "
                "thermal expansion");
    }
    return g;
}

// p: form, then
//   0 extend speed: flow L/min, bore mm
//   1 retract speed: flow L/min, bore mm, rod mm
//   2 retract force: bar, bore mm, rod mm
//   3 pump flow: bore mm, stroke mm, time s
//   4 accumulator: precharge bar abs, volume L, max bar abs, min bar abs
Generated hydraulicCircuit(Rng& rng) {
    // Five forms: extend speed, retract speed, retract force, pump flow, and accumulator delivery.
    // The cylinder drawn below serves forms 0 to 3.
    const int v = rng.uniformInt(0, 4);
    constexpr std::string_view kTopic = "Hydraulic cylinders and accumulators";
    const double bore = rng.uniformInt(8, 40) * 5;
    // The rod is 40 to 70 % of the bore, rounded to a multiple of 5 mm, so it is always smaller
    // than the bore.
    const double rod = roundTo(bore * rng.stepped(0.4, 0.7, 0.05) / 5.0, 0) * 5;
    // a is the full piston area and ar the annulus, both in mm².
    const double a = kPi * bore * bore / 4.0, ar = a - kPi * rod * rod / 4.0;  // mm2
    Generated g;
    if (v <= 1) {
        const double q = rng.uniformInt(4, 80) * 5;  // L/min
        const double area = v == 0 ? a : ar;
        // Q in L/min x 1e6 gives mm³/min. Dividing by the area gives mm/min, and / 1000 gives
        // m/min. For example, 50 L/min on a 100 mm bore (7854 mm²) gives 6.37 m/min.
        const double sp = q * 1e6 / area / 1000.0;  // m/min
        g.p = {double(v), q, bore, rod};
        // The first distractor uses the other side's area. The second uses the rod area alone.
        g.q = numericQuestion(
            rng, kTopic,
            "A pump delivers " + str(q, 0) + " L/min to a cylinder of " + str(bore, 0) +
                " mm bore with a " + str(rod, 0) + " mm rod. How fast does the rod " +
                (v == 0 ? "extend" : "retract") + ", in m/min?",
            sp, 2, " m/min",
            {q * 1e6 / (v == 0 ? ar : a) / 1000.0, q * 1e6 / (kPi * rod * rod / 4.0) / 1000.0,
             sp * 10.0},
            std::string(v == 0 ? "Extending, oil fills the full bore: A = π x " + str(bore, 0) +
                                     "² / 4 = " + str(a, 0)
                               : "Retracting, oil fills the annulus: A = π x (" + str(bore, 0) +
                                     "² - " + str(rod, 0) + "²) / 4 = " + str(ar, 0)) +
                " mm²; speed = Q / A = " + str(q, 0) + " x 10^6 mm³ / " + str(area, 0) + " = " +
                str(sp, 2) + " m/min.\nKey words: cylinder speed, annulus, flow");
    } else if (v == 2) {
        const double p = rng.uniformInt(8, 30) * 10;
        // bar x 0.1 gives N/mm², times the annulus in mm², / 1000 to kN. For example, 100/50 mm at
        // 200 bar gives 20 x 5890 / 1000 = 117.8 kN.
        const double f = p * 0.1 * ar / 1000.0;
        g.p = {2, p, bore, rod};
        g.q = numericQuestion(
            rng, kTopic,
            "A cylinder of " + str(bore, 0) + " mm bore and " + str(rod, 0) +
                " mm rod retracts at " + str(p, 0) + " bar. What pull does it exert?",
            f, 1, " kN", {p * 0.1 * a / 1000.0, p * 0.1 * kPi * rod * rod / 4.0 / 1000.0, f * 10.0},
            "Annulus = π x (" + str(bore, 0) + "² - " + str(rod, 0) + "²) / 4 = " + str(ar, 0) +
                " mm²; F = p x A = " + str(p * 0.1, 1) + " N/mm² x " + str(ar, 0) + " = " +
                str(f, 1) + " kN (1 bar = 0.1 N/mm²).\nKey words: hydraulic force, annulus area");
    } else if (v == 3) {
        const double stroke = rng.uniformInt(4, 40) * 25;
        const double t = rng.uniformInt(3, 30);
        // Area x stroke / 1e6 is the swept volume in litres, divided by the time in minutes. For
        // example, 7854 mm² x 500 mm = 3.927 L in 10 s gives 23.6 L/min.
        const double q = a * stroke / 1e6 / (t / 60.0);
        g.p = {3, bore, stroke, t};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(bore, 0) + " mm bore cylinder must extend its " + str(stroke, 0) +
                " mm stroke in " + str(t, 0) + " s. What pump delivery is needed, in L/min?",
            q, 1, " L/min",
            {a * stroke / 1e6 / t, q / 60.0 * 100.0, kPi * bore * stroke / 1e6 * 60.0 / t},
            "Volume = " + str(a, 0) + " mm² x " + str(stroke, 0) +
                " mm = " + str(a * stroke / 1e6, 3) + " L; Q = " + str(a * stroke / 1e6, 3) +
                " L / " + str(t, 0) + " s x 60 = " + str(q, 1) +
                " L/min.\nKey words: pump delivery, cylinder volume, stroke time");
    } else {
        const double p0 = rng.uniformInt(5, 12) * 10;
        const double vol = rng.pick({4.0, 10.0, 20.0, 32.0, 50.0});
        // p1 is 60 to 200 bar above the precharge.
        const double p1 = p0 + rng.uniformInt(6, 20) * 10;
        // p2 is a multiple of 10 strictly between p0 and p1. The upper bound of the draw is at
        // least 5 because p1 - p0 is at least 60.
        const double p2 = p0 + rng.uniformInt(1, static_cast<int>((p1 - p0) / 10) - 1) * 10;
        // By Boyle's law the gas volume at p is V0 x p0 / p. The oil delivered is the growth in
        // gas volume from p1 to p2. For example, 20 L at 50 bar, with 150 to 100 bar, gives 20 x
        // 50 x (0.01 - 0.00667) = 3.33 L.
        const double dv = vol * p0 * (1.0 / p2 - 1.0 / p1);
        g.p = {4, p0, vol, p1, p2};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(vol, 0) + " L bladder accumulator is precharged with nitrogen to " +
                str(p0, 0) +
                " bar. Treating the gas as isothermal and all pressures as absolute, how much oil "
                "does it deliver as the pressure falls from " +
                str(p1, 0) + " to " + str(p2, 0) + " bar?",
            dv, 2, " L", {vol * (p1 - p2) / p1, vol * p0 / p2, vol * p0 / p1},
            "Gas volume = V0 x p0 / p: at " + str(p1, 0) + " bar " + str(vol * p0 / p1, 3) +
                " L, at " + str(p2, 0) + " bar " + str(vol * p0 / p2, 3) +
                " L; oil delivered = " + str(dv, 2) +
                " L. An accumulator keeps pressure after the pump stops, so it is "
                "drained before work on the circuit.\nKey words: accumulator, Boyle's law, "
                "precharge",
            2);
    }
    return g;
}

// p: form, then
//   0 velocity: m3/h, bore mm
//   1 minimum bore: m3/h, max velocity m/s
//   2 charging time: receiver m3, from bar g, to bar g, compressor free air m3/min
//   3 starts: receiver m3, bar g, lowest bar g, free air per start m3
Generated pipeFlow(Rng& rng) {
    // Four forms: flow velocity, minimum bore, receiver charging time, and starts from a receiver.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Pipes and air receivers: flow and pressure";
    Generated g;
    if (v <= 1) {
        // The flow is 20 to 500 m³/h and is shared by the velocity and bore forms.
        const double q = rng.uniformInt(4, 100) * 5;
        if (v == 0) {
            const double d = rng.pick({50.0, 65.0, 80.0, 100.0, 125.0, 150.0, 200.0, 250.0});
            // The flow is converted to m³/s and the bore to m² before dividing. For example, 100
            // m³/h in a 100 mm pipe gives 0.02778 / 0.007854 = 3.54 m/s.
            const double vel = q / 3600.0 / (kPi * d * d / 4.0 * 1e-6);
            g.p = {0, q, d};
            g.q = numericQuestion(
                rng, kTopic,
                "A pump delivers " + str(q, 0) + " m³/h through a pipe of " + str(d, 0) +
                    " mm bore. What is the mean velocity in the pipe?",
                vel, 2, " m/s",
                {q / 60.0 / (kPi * d * d / 4.0 * 1e-6), q / 3600.0 / (kPi * d * 1e-3),
                 vel * 4.0 / kPi},
                "v = Q / A = " + str(q / 3600.0, 4) + " m³/s / (π x " + str(d / 1000.0, 3) +
                    "² / 4) = " + str(vel, 2) +
                    " m/s; high velocities cause erosion and noise.\nKey words: flow velocity, "
                    "Q = A x v, pipe bore");
        } else {
            const double vm = rng.pick({1.0, 1.5, 2.0, 2.5, 3.0});
            // The bore comes from the area Q / v as √(4A / π), in mm. For example, 100 m³/h at 2.0
            // m/s gives 133 mm.
            const double d = std::sqrt(4.0 * q / 3600.0 / (kPi * vm)) * 1000.0;
            g.p = {1, q, vm};
            g.q = numericQuestion(
                rng, kTopic,
                "A new line must carry " + str(q, 0) + " m³/h with a velocity of no more than " +
                    fixed(vm, 1) + " m/s. What is the smallest bore?",
                d, 0, " mm",
                {std::sqrt(q / 3600.0 / (kPi * vm)) * 1000.0,
                 4.0 * q / 3600.0 / (kPi * vm) * 1000.0, d * 2.0},
                "A = Q / v = " + str(q / 3600.0, 4) + " / " + fixed(vm, 1) + " = " +
                    str(q / 3600.0 / vm, 5) + " m²; d = √(4A / π) = " + str(d, 0) +
                    " mm (choose the next standard size up).\nKey words: pipe sizing, velocity, "
                    "bore");
        }
    } else if (v == 2) {
        const double vr = rng.pick({0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0});
        const double p1 = rng.uniformInt(0, 10);
        const double p2 = rng.pick({25.0, 30.0});
        const double fad = rng.stepped(0.5, 4.0, 0.1);
        // The pressures are gauge, and atmosphere is 1 bar, so the free air needed is V x (p2 -
        // p1). For example, 2.0 m³ from 5 to 30 bar with 2.5 m³/min gives 50 / 2.5 = 20.0 min.
        const double t = vr * (p2 - p1) / fad;
        g.p = {2, vr, p1, p2, fad};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + fixed(vr, 1) + " m³ starting-air receiver is at " + str(p1, 0) +
                " bar gauge. A compressor delivering " + fixed(fad, 1) +
                " m³ of free air a minute charges it to " + str(p2, 0) +
                " bar gauge. Taking atmosphere as 1 bar and the air as isothermal, how many "
                "minutes does it take?",
            t, 1, " min", {vr * p2 / fad, vr * (p2 - p1) * fad, vr * (p2 + 1.0 - p1) / fad + 5.0},
            "Free air needed = V x (p2 - p1) / p_atm = " + fixed(vr, 1) + " x (" + str(p2, 0) +
                " - " + str(p1, 0) + ") / 1 = " + str(vr * (p2 - p1), 1) +
                " m³; time = " + str(vr * (p2 - p1), 1) + " / " + fixed(fad, 1) + " = " +
                str(t, 1) + " min.\nKey words: air receiver, free air delivery, charging time");
    } else {
        const double vr = rng.pick({2.0, 3.0, 4.0, 5.0, 6.0, 8.0});
        const double p = rng.pick({25.0, 30.0});
        const double pmin = rng.pick({8.0, 10.0, 12.0});
        const double per = rng.stepped(1.5, 6.0, 0.5);
        // Only whole starts count, so the result is floored. The 1e-9 keeps an exact division from
        // falling one short. For example, 4 m³ from 30 down to 10 bar at 5 m³ per start gives 80 /
        // 5 = 16 starts.
        const double n = std::floor((p - pmin) * vr / per + 1e-9);
        g.p = {3, vr, p, pmin, per};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + fixed(vr, 1) + " m³ starting-air receiver is at " + str(p, 0) +
                " bar gauge. Each start of the main engine uses " + fixed(per, 1) +
                " m³ of free air, and the engine will not start below " + str(pmin, 0) +
                " bar gauge. Taking atmosphere as 1 bar, how many starts does the receiver give "
                "without recharging?",
            n, 0, " starts",
            {std::floor(p * vr / per + 1e-9), std::floor((p - pmin) / per + 1e-9), n * 2.0 + 2.0},
            "Usable free air = (" + str(p, 0) + " - " + str(pmin, 0) + ") x " + fixed(vr, 1) +
                " = " + str((p - pmin) * vr, 1) + " m³; starts = " + str((p - pmin) * vr, 1) +
                " / " + fixed(per, 1) + " = " + str((p - pmin) * vr / per, 2) + ", so " +
                str(n, 0) +
                " whole starts. SOLAS II-1/34 requires receivers for at least 12 consecutive "
                "starts of a reversible engine without recharging.\nKey words: starting air, "
                "number of starts, receiver capacity");
    }
    return g;
}

// ---- pollution prevention (engoptc10, engoptc15) --------------------------------------------

struct Date {
    // Calendar date with month 1 to 12 and day 1 to the month's length.
    int y, m, d;
};
// Month names indexed by month - 1, used by dateText.
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
// m must be 1 to 12. February has 29 days in years divisible by 4, except century years not
// divisible by 400.
int daysIn(int y, int m) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}
// The same day `n` months later (or earlier), kept within the month.
Date addMonths(Date t, int n) {
    // The date is turned into a count of months so that adding n carries across years. The split
    // back into year and month is correct while the count is non-negative, which holds for the
    // year-sized offsets used here. For example, month 11 plus 3 gives month 2 of the next year.
    int idx = t.y * 12 + (t.m - 1) + n;
    Date r{idx / 12, idx % 12 + 1, 0};
    // A day past the end of the target month is clamped to its last day: day 31 moved into a
    // 30-day month becomes 30.
    r.d = std::min(t.d, daysIn(r.y, r.m));
    return r;
}
// Steps one day at a time, forwards for positive n and backwards for negative n, rolling over
// months and years. The work grows with |n|; callers pass at most a few hundred days.
Date addDaysTo(Date t, int n) {
    while (n > 0) {
        if (++t.d > daysIn(t.y, t.m)) {
            t.d = 1;
            if (++t.m > 12) {
                t.m = 1;
                ++t.y;
            }
        }
        --n;
    }
    while (n < 0) {
        // Stepping back past day 1 moves to the previous month, wrapping to December of the year
        // before, and then to that month's last day.
        if (--t.d < 1) {
            if (--t.m < 1) {
                t.m = 12;
                --t.y;
            }
            t.d = daysIn(t.y, t.m);
        }
        ++n;
    }
    return t;
}
// Writes the day number, the month name and the year, in that order.
std::string dateText(Date t) {
    return std::to_string(t.d) + " " + kMonths[static_cast<std::size_t>(t.m - 1)] + " " +
           std::to_string(t.y);
}
// The year comes from a small fixed range, and the day is always valid for the chosen month.
Date randomDate(Rng& rng) {
    const int y = rng.uniformInt(2025, 2028), m = rng.uniformInt(1, 12);
    return {y, m, rng.uniformInt(1, daysIn(y, m))};
}

// p: form, then
//   0 rate: speed kn, draught m, breadth m
//   1 emptying time: tank m3, speed kn, draught m, breadth m
//   2 holding days: tank m3, persons, litres per person per day
//   3 decision: kind (0 stored untreated, 1 comminuted and disinfected), distance nm, speed kn
Generated sewageDischarge(Rng& rng) {
    // Four forms: discharge rate, emptying time, holding days, and a permit decision.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Sewage discharge: distance, speed and rate";
    Generated g;
    if (v <= 1) {
        const double s = rng.stepped(4.0, 18.0, 0.5), d = rng.stepped(5.0, 14.0, 0.1),
                     b = rng.uniformInt(18, 50);
        // DRmax = 0.00926 x speed x draught x breadth. For example, 10 kn, 8.0 m and 30 m give
        // 22.2 m³/h.
        const double rate = 0.00926 * s * d * b;
        if (v == 0) {
            g.p = {0, s, d, b};
            // The distractors leave out the draught, slip a decimal, or divide by speed.
            g.q = numericQuestion(
                rng, kTopic,
                "Untreated sewage from the holding tank is to be discharged at the maximum "
                "permissible rate DRmax = 0.00926 x V x D x B (MEPC.157(55)). Speed " +
                    fixed(s, 1) + " kn, draught " + fixed(d, 1) + " m, breadth " + str(b, 0) +
                    " m. What is DRmax?",
                rate, 1, " m³/h", {0.00926 * s * b, 0.0926 * s * d * b, rate / s},
                "DRmax = 0.00926 x " + fixed(s, 1) + " x " + fixed(d, 1) + " x " + str(b, 0) +
                    " = " + str(rate, 1) +
                    " m³/h, the moderate rate MARPOL Annex IV regulation 11 requires, en route at "
                    "4 knots or more and over 12 nm from land.\nKey words: sewage, discharge rate, "
                    "MEPC.157(55)");
        } else {
            const double tank = rng.uniformInt(4, 40) * 5;
            g.p = {1, tank, s, d, b};
            // For example, a 100 m³ tank at 22.22 m³/h takes 4.5 h.
            g.q = numericQuestion(
                rng, kTopic,
                "A " + str(tank, 0) +
                    " m³ sewage holding tank is to be emptied at the maximum "
                    "permissible rate DRmax = 0.00926 x V x D x B m³/h, with V = " +
                    fixed(s, 1) + " kn, D = " + fixed(d, 1) + " m and B = " + str(b, 0) +
                    " m. How many hours does it take?",
                tank / rate, 1, " h",
                {tank * rate / 100.0, tank / (0.00926 * s * b), tank / rate * 60.0},
                "DRmax = 0.00926 x " + fixed(s, 1) + " x " + fixed(d, 1) + " x " + str(b, 0) +
                    " = " + str(rate, 2) + " m³/h; time = " + str(tank, 0) + " / " + str(rate, 2) +
                    " = " + str(tank / rate, 1) +
                    " h.\nKey words: sewage holding tank, discharge rate",
                2);
        }
    } else if (v == 2) {
        const double tank = rng.uniformInt(4, 40) * 5;
        const double n = rng.uniformInt(15, 40);
        const double l = rng.pick({70.0, 100.0, 115.0, 150.0});
        // The tank volume in litres is divided by the daily production. For example, 50 m³ with 25
        // persons at 100 L each gives 50000 / 2500 = 20.0 days.
        const double days = tank * 1000.0 / (n * l);
        g.p = {2, tank, n, l};
        g.q = numericQuestion(
            rng, kTopic,
            "A ship's sewage holding tank holds " + str(tank, 0) + " m³. With " + str(n, 0) +
                " persons on board producing about " + str(l, 0) +
                " litres each a day, how many days can it hold sewage while the ship is in port?",
            days, 1, " days", {tank / (n * l), tank * 1000.0 / l, tank * 1000.0 / (n * l) * 24.0},
            "Daily volume = " + str(n, 0) + " x " + str(l, 0) + " = " + str(n * l, 0) +
                " L = " + str(n * l / 1000.0, 2) + " m³; days = " + str(tank, 0) + " / " +
                str(n * l / 1000.0, 2) + " = " + str(days, 1) +
                " days.\nKey words: sewage holding tank, capacity, MARPOL Annex IV");
    } else {
        // Kind 0 needs more than 12 nm and at least 4 knots. Kind 1 needs only more than 3 nm, and
        // its speed is never checked.
        const int kind = rng.uniformInt(0, 1);
        double dist = 0, sp = 0;
        int fails = 0;
        do {
            dist = rng.uniformInt(1, 25);
            sp = rng.pick({0.0, 2.5, 3.5, 6.0, 10.0, 12.5});
            // fails counts the conditions broken. Only kind 0 can break two at once.
            fails = kind == 0 ? (dist <= 12 ? 1 : 0) + (sp < 4 ? 1 : 0) : (dist <= 3 ? 1 : 0);
        } while (fails > 1 || dist == 12 || dist == 3);
        g.p = {3, double(kind), dist, sp};
        const std::string yes = "Yes: the distance and, where required, speed conditions are met";
        const std::string near = "No: the ship is not far enough from the nearest land";
        const std::string slow = "No: the ship must be en route at 4 knots or more";
        const std::string never = "No: sewage may only be landed ashore";
        // With at most one failure, at most one of these branches applies, so the key names the
        // single unmet condition, or is "yes".
        std::string key = yes;
        if (kind == 0 && dist <= 12)
            key = near;
        else if (kind == 0 && sp < 4)
            key = slow;
        else if (kind == 1 && dist <= 3)
            key = near;
        std::vector<std::string> wrong;
        // The three texts that are not the key become the distractors. "Never" is always among
        // them.
        for (const auto& c : {yes, near, slow, never})
            if (c != key)
                wrong.push_back(c);
        g.q = makeQuestion(
            rng, kTopic,
            std::string(kind == 0 ? "Sewage stored untreated in the holding tank"
                                  : "Sewage passed directly through an approved comminuting and "
                                    "disinfecting system") +
                " is to be discharged outside any special area, " + str(dist, 0) +
                " nm from the nearest land, the ship making " +
                (sp > 0 ? fixed(sp, 1) + " knots" : std::string("no way (drifting)")) +
                ". Is the discharge permitted?",
            key, wrong,
            "MARPOL Annex IV regulation 11: comminuted and disinfected sewage more than 3 nm "
            "from the nearest land; sewage not comminuted or disinfected more than 12 nm; sewage "
            "stored in holding tanks at a moderate rate, en route at not less than 4 knots.\nKey "
            "words: sewage discharge, 3 nm, 12 nm, 4 knots");
    }
    return g;
}

struct Garbage {
    // Description of the garbage, used in the question text.
    const char* what;
    double limit;  // nm from the nearest land; -1: never
};
// The first three rows have distance limits and are the only ones form 1 draws (k from 0 to 2).
// The rest carry -1 and are never permitted.
constexpr std::array<Garbage, 8> kGarbage{
    {{"Food waste, not comminuted", 12},
     {"Food waste comminuted to pass a 25 mm screen", 3},
     {"Cargo residues not harmful to the marine environment", 12},
     {"Plastic garbage bags", -1},
     {"Used cooking oil", -1},
     {"Incinerator ash", -1},
     {"Synthetic fishing line", -1},
     {"Old paint tins and rags", -1}}};

// p: form, then
//   0 decision: kind, distance nm
//   1 time to the limit: kind (0 or 2 for 12 nm, 1 for 3 nm), distance nm, speed kn
Generated garbageDischarge(Rng& rng) {
    // Two forms: a permit decision for any row, and the minutes until a distance limit is reached.
    const int v = rng.uniformInt(0, 1);
    constexpr std::string_view kTopic = "Garbage discharge outside special areas";
    Generated g;
    if (v == 0) {
        const int k = rng.uniformInt(0, 7);
        const auto& gb = kGarbage[static_cast<std::size_t>(k)];
        // dist starts at the limit so that the loop runs. It redraws until the distance is neither
        // the item's own limit nor 12 or 3 nm, which keeps the "more than" test off its boundary.
        double dist = gb.limit;
        while (dist == gb.limit || dist == 12 || dist == 3)
            dist = rng.uniformInt(1, 30);
        g.p = {0, double(k), dist};
        const std::string yes = "Yes: it is beyond the minimum distance for it";
        const std::string near = "No: it is not yet far enough from the nearest land";
        const std::string never = "No: it may never be discharged into the sea";
        const std::string free = "Yes: outside special areas no distance applies";
        // A negative limit means never. Otherwise the item is allowed only strictly beyond its
        // limit.
        const std::string key = gb.limit < 0 ? never : dist > gb.limit ? yes : near;
        std::vector<std::string> wrong;
        // The three texts that are not the key become the distractors.
        for (const auto& c : {yes, near, never, free})
            if (c != key)
                wrong.push_back(c);
        g.q = makeQuestion(
            rng, kTopic,
            std::string(gb.what) +
                ": may it be discharged into the sea outside special areas, "
                "the ship en route " +
                str(dist, 0) + " nm from the nearest land?",
            key, wrong,
            "MARPOL Annex V regulation 4: comminuted food waste (25 mm screen) more than 3 nm, "
            "other food waste and non-harmful cargo residues more than 12 nm from the nearest "
            "land, en route; plastics, cooking oil, incinerator ash, fishing gear and other "
            "garbage never. " +
                std::string(gb.what) + ": " +
                (gb.limit < 0 ? "never." : "more than " + str(gb.limit, 0) + " nm.") +
                "\nKey words: MARPOL Annex V, garbage, distance from land");
    } else {
        // Only the rows with a limit (12, 3 and 12 nm) are drawn here.
        const int k = rng.uniformInt(0, 2);
        const double lim = kGarbage[static_cast<std::size_t>(k)].limit;
        // The ship starts 0.5 nm to 0.5 nm short of the limit, so there is always some distance
        // still to go.
        const double dist = rng.stepped(0.5, lim - 0.5, 0.5);
        const double sp = rng.stepped(8.0, 18.0, 0.5);
        // The distance still to go divided by the speed, in minutes. For example, limit 12, at 4.5
        // nm and 15 knots gives 7.5 / 15 x 60 = 30 min.
        const double t = (lim - dist) / sp * 60.0;
        g.p = {1, double(k), dist, sp};
        // The first distractor uses the other limit (3 nm in place of 12 nm, and the reverse).
        g.q = numericQuestion(rng, kTopic,
                              std::string(kGarbage[static_cast<std::size_t>(k)].what) +
                                  " is to be discharged. The ship is " + fixed(dist, 1) +
                                  " nm from the nearest land, steaming directly away from it at " +
                                  fixed(sp, 1) + " knots. In how many minutes may discharge begin?",
                              t, 0, " min",
                              {(lim == 12 ? 3.0 - dist : 12.0 - dist) / sp * 60.0, lim / sp * 60.0,
                               (lim - dist) / sp},
                              "Limit for it: more than " + str(lim, 0) +
                                  " nm (MARPOL Annex V regulation 4). Distance "
                                  "still to go = " +
                                  str(lim, 0) + " - " + fixed(dist, 1) + " = " +
                                  fixed(lim - dist, 1) + " nm; time = " + fixed(lim - dist, 1) +
                                  " / " + fixed(sp, 1) + " x 60 = " + str(t, 0) +
                                  " min.\nKey words: MARPOL Annex V, distance from land, garbage");
    }
    return g;
}

// p: area (0 outside special areas, 1 Mediterranean, 2 Antarctic), ppm, en route (1) or not (0)
Generated bilgeDischarge(Rng& rng) {
    // One form only. p holds the area, ppm and en-route flag, with no form number in front.
    constexpr std::string_view kTopic = "Machinery-space bilge discharge: 15 ppm and where";
    int area = 0, enroute = 0;
    double ppm = 0;
    int fails = 0;
    do {
        area = rng.uniformInt(0, 2);
        ppm = rng.uniformInt(2, 30);
        enroute = rng.chance(70) ? 1 : 0;
        // Each broken condition counts once: the Antarctic area, over 15 ppm, and not en route.
        fails = (area == 2 ? 1 : 0) + (ppm > 15 ? 1 : 0) + (enroute == 0 ? 1 : 0);
    } while (fails > 1 || ppm == 15);
    static constexpr std::array<std::string_view, 3> kArea{
        "in the North Atlantic, outside any special area", "in the Mediterranean Sea special area",
        "at 64° S, in the Antarctic area"};
    const std::string yes = "Yes: all the conditions of MARPOL Annex I regulation 15 are met";
    const std::string oily = "No: the oil content of the effluent exceeds 15 ppm";
    const std::string stopped = "No: the ship must be proceeding en route";
    const std::string ant = "No: any discharge of oil or oily mixture is prohibited there";
    // Since at most one condition fails, the order of these tests only picks which text names it.
    const std::string key = area == 2 ? ant : ppm > 15 ? oily : enroute == 0 ? stopped : yes;
    std::vector<std::string> wrong;
    // The three texts that are not the key become the distractors.
    for (const auto& c : {yes, oily, stopped, ant})
        if (c != key)
            wrong.push_back(c);
    Generated g;
    g.p = {double(area), ppm, double(enroute)};
    g.q = makeQuestion(
        rng, kTopic,
        "A 9,000 GT cargo ship " + std::string(kArea[static_cast<std::size_t>(area)]) + " is " +
            (enroute ? "on passage" : "at anchor") +
            ". The 15 ppm oil filtering equipment, with alarm and automatic stopping device, "
            "shows " +
            str(ppm, 0) +
            " ppm on bilge water from the engine room. May it be discharged overboard?",
        key, wrong,
        "MARPOL Annex I regulation 15: from machinery spaces of ships of 400 GT and above, "
        "discharge only when the ship is en route, through approved oil filtering equipment, "
        "with oil content not exceeding 15 ppm (in special areas the 15 ppm alarm must also "
        "stop the discharge automatically); in the Antarctic area (south of 60° S) any "
        "discharge is prohibited. Every operation is entered in the Oil Record Book.\nKey "
        "words: 15 ppm, en route, special area, Antarctic");
    return g;
}

// p: form, then
//   0 flushing time: system m3, consumption m3/h, sulphur before %, sulphur of new fuel %
//   1 start time: ECA entry minutes after midnight, change-over hours
//   2 distance: change-over hours, speed kn
//   3 blend: t of fuel 1, % 1, t of fuel 2, % 2
Generated changeover(Rng& rng) {
    // Four forms: flushing time, latest start time, start distance, and blended sulphur content.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Fuel change-over before entering an emission control area";
    Generated g;
    if (v == 0) {
        const double vol = rng.stepped(4.0, 30.0, 0.5);
        const double c = rng.stepped(0.8, 6.0, 0.1);
        const double s1 = rng.stepped(0.30, 0.50, 0.01);
        const double s2 = rng.pick({0.03, 0.05, 0.07, 0.08});
        // The fuel's sulphur content is taken to fall exponentially towards S2. Solving for 0.10 %
        // gives t = V / c x ln((S1 - S2) / (0.10 - S2)). S2 is at most 0.08 and S1 at least 0.30,
        // so the logarithm is positive. For example, 10 m³ at 2.0 m³/h from 0.50 % with 0.05 %
        // fuel gives 5 x ln 9 = 11.0 h.
        const double t = vol / c * std::log((s1 - s2) / (0.10 - s2));
        g.p = {0, vol, c, s1, s2};
        g.q = numericQuestion(
            rng, kTopic,
            "Before entering a SOx emission control area, the service tank and fuel system "
            "(" +
                fixed(vol, 1) + " m³, assumed fully mixed) holding " + fixed(s1, 2) +
                " % sulphur fuel are flushed with " + fixed(s2, 2) +
                " % fuel while the engine burns " + fixed(c, 1) +
                " m³/h. Using S = S2 + (S1 - S2) x e^(-c t / V), how long until the "
                "sulphur content falls to 0.10 %?",
            t, 1, " h", {vol / c, vol / c * (s1 - 0.10) / (0.10 - s2), t * 2.0},
            "t = V / c x ln((S1 - S2) / (0.10 - S2)) = " + fixed(vol, 1) + " / " + fixed(c, 1) +
                " x ln(" + str((s1 - s2) / (0.10 - s2), 3) + ") = " + str(t, 1) +
                " h. MARPOL Annex VI regulation 14: the change-over must be complete before "
                "entry, and the volumes of low-sulphur fuel, date, time and position are "
                "logged.\nKey words: fuel change-over, ECA, 0.10 % sulphur",
            2);
    } else if (v == 1) {
        // The entry time is in minutes after midnight, in half-hour steps, and is passed to hhmm
        // for display.
        const int eta = rng.uniformInt(0, 47) * 30;
        const double h = rng.stepped(1.5, 8.0, 0.5);
        // The change-over hours are converted to whole minutes and subtracted. For example, entry
        // at 360 minutes with 3.5 h gives a start at 150 minutes.
        const int start = eta - int(std::lround(h * 60.0));
        g.p = {1, double(eta), h};
        // The distractors are the entry time itself, the change-over added instead of subtracted,
        // one hour late, half the time, and two hours early.
        g.q = makeQuestion(
            rng, kTopic,
            "The ship is due to cross into an emission control area at " + hhmm(eta) +
                ". The fuel change-over procedure takes " + fixed(h, 1) +
                " hours to bring the fuel at the engine to 0.10 % sulphur. At what time at the "
                "latest must it begin?",
            hhmm(start),
            {hhmm(eta), hhmm(eta + int(h * 60)), hhmm(start + 60), hhmm(eta - int(h * 30)),
             hhmm(start - 120)},
            "Latest start = entry time - change-over time = " + hhmm(eta) + " - " + fixed(h, 1) +
                " h = " + hhmm(start) +
                ". The fuel must already comply at the boundary (MARPOL Annex VI regulation "
                "14.6).\nKey words: fuel change-over, ECA entry, latest start");
    } else if (v == 2) {
        const double h = rng.stepped(1.5, 8.0, 0.5);
        const double sp = rng.stepped(10.0, 20.0, 0.5);
        g.p = {2, h, sp};
        // Distance = time x speed. For example, 4.0 h at 15.0 knots gives 60.0 nm.
        g.q = numericQuestion(
            rng, kTopic,
            "The fuel change-over takes " + fixed(h, 1) + " hours and the ship makes " +
                fixed(sp, 1) +
                " knots towards an emission control area boundary. At least how far from the "
                "boundary must the change-over start?",
            h * sp, 1, " nm", {sp / h, h * sp / 1.852, h * sp / 2.0},
            "Distance = time x speed = " + fixed(h, 1) + " x " + fixed(sp, 1) + " = " +
                str(h * sp, 1) + " nm.\nKey words: fuel change-over, ECA boundary, distance");
    } else {
        const double m1 = rng.uniformInt(2, 40) * 5, m2 = rng.uniformInt(2, 40) * 5;
        const double s1 = rng.stepped(0.05, 0.10, 0.01), s2 = rng.stepped(0.20, 0.50, 0.01);
        // Mass-weighted mean of the two sulphur contents. For example, 100 t at 0.08 % and 50 t at
        // 0.35 % give 25.5 / 150 = 0.170 %.
        const double s = (m1 * s1 + m2 * s2) / (m1 + m2);
        g.p = {3, m1, s1, m2, s2};
        g.q = numericQuestion(
            rng, kTopic,
            "A settling tank holds " + str(m1, 0) + " t of " + fixed(s1, 2) +
                " % sulphur fuel when " + str(m2, 0) + " t of " + fixed(s2, 2) +
                " % fuel is transferred into it by mistake. What is the sulphur content of the "
                "mixture?",
            s, 3, " % m/m", {(s1 + s2) / 2.0, s1 + s2, std::max(s1, s2) * m2 / (m1 + m2) + 0.05},
            "Mixture = (m1 x S1 + m2 x S2) / (m1 + m2) = (" + str(m1, 0) + " x " + fixed(s1, 2) +
                " + " + str(m2, 0) + " x " + fixed(s2, 2) + ") / " + str(m1 + m2, 0) + " = " +
                str(s, 3) +
                " %; above 0.10 % it may not be burned in an ECA without an approved exhaust gas "
                "cleaning system.\nKey words: fuel blending, sulphur content, ECA");
    }
    return g;
}

// p: form, then
//   0 days to 90 %: capacity m3, now m3, inflow m3/day
//   1 separator hours: now m3, residual m3, throughput m3/h
//   2 tank contents: length m, breadth m, sounding cm
Generated bilgeHolding(Rng& rng) {
    // Three forms: days to 90 % full, separator hours, and tank contents from a sounding.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Bilge holding tank and separator running time";
    Generated g;
    if (v == 0) {
        const double cap = rng.uniformInt(4, 60) * 5;
        // The tank starts 10 to 70 % full, so there is always room before 90 %.
        const double now = roundTo(cap * rng.stepped(0.1, 0.7, 0.05), 1);
        const double in = rng.stepped(0.5, 6.0, 0.1);
        // For example, a 100 m³ tank holding 40 m³ with 2.5 m³ a day gives (90 - 40) / 2.5 = 20.0
        // days.
        const double d = (0.9 * cap - now) / in;
        g.p = {0, cap, now, in};
        g.q = numericQuestion(
            rng, kTopic,
            "The bilge water holding tank (" + str(cap, 0) + " m³) holds " + fixed(now, 1) +
                " m³ and takes in about " + fixed(in, 1) +
                " m³ a day. Not filling beyond 90 %, in how many days must it be pumped out or "
                "processed?",
            d, 1, " days", {(cap - now) / in, 0.9 * cap / in, (0.9 * cap - now) * in},
            "Space to 90 % = 0.9 x " + str(cap, 0) + " - " + fixed(now, 1) + " = " +
                str(0.9 * cap - now, 1) + " m³; days = " + str(0.9 * cap - now, 1) + " / " +
                fixed(in, 1) + " = " + str(d, 1) +
                " days.\nKey words: bilge holding tank, "
                "capacity, planning");
    } else if (v == 1) {
        const double now = rng.stepped(5.0, 60.0, 0.5);
        const double res = rng.stepped(0.5, 3.0, 0.5);
        const double q = rng.pick({0.5, 1.0, 1.5, 2.0, 2.5, 5.0});
        g.p = {1, now, res, q};
        // The contents are at least 5 m³ and the residue at most 3 m³, so the time is positive.
        // For example, (20 - 2) / 2.5 = 7.2 h.
        g.q = numericQuestion(
            rng, kTopic,
            "The bilge holding tank holds " + fixed(now, 1) + " m³ and " + fixed(res, 1) +
                " m³ must stay below the suction. How many hours must the " + fixed(q, 1) +
                " m³/h oily water separator run to process the rest?",
            (now - res) / q, 1, " h", {now / q, (now - res) * q, (now + res) / q},
            "Hours = (" + fixed(now, 1) + " - " + fixed(res, 1) + ") / " + fixed(q, 1) + " = " +
                str((now - res) / q, 1) +
                " h, en route and below 15 ppm only.\nKey words: oily "
                "water separator, throughput, running time");
    } else {
        const double l = rng.stepped(2.0, 6.0, 0.5), b = rng.stepped(1.5, 5.0, 0.5);
        const double s = rng.uniformInt(10, 250);
        // The sounding is in cm, hence / 100. For example, 4.0 x 3.0 x 1.20 = 14.40 m³.
        const double vol = l * b * s / 100.0;
        g.p = {2, l, b, s};
        g.q = numericQuestion(
            rng, kTopic,
            "A rectangular sludge tank " + fixed(l, 1) + " m long and " + fixed(b, 1) +
                " m wide, with a flat bottom and the ship on even keel, sounds " + str(s, 0) +
                " cm. How much does it hold, for the Oil Record Book entry?",
            vol, 2, " m³", {l * b * s, l * b * s / 1000.0, vol / 2.0},
            "Volume = length x breadth x sounding = " + fixed(l, 1) + " x " + fixed(b, 1) + " x " +
                str(s / 100.0, 2) + " m = " + str(vol, 2) +
                " m³.\nKey words: tank sounding, "
                "volume, Oil Record Book");
    }
    return g;
}

// p: form, then
//   0 minimum sludge tank: HFO (1) or diesel (0), t/day, days
//   1 days to fill: tank m3, now m3, fuel t/day, sludge %
//   2 dewatering: sludge t, water % before, water % after
Generated sludgeTank(Rng& rng) {
    // Three forms: minimum sludge tank size, days to fill, and dewatered mass.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Sludge tank capacity and sludge production";
    Generated g;
    if (v == 0) {
        const bool hfo = rng.chance(70);
        const double c = rng.stepped(5.0, 120.0, 0.5);
        const double d = rng.pick({20.0, 25.0, 30.0});
        // K1 is 0.01 for purified heavy fuel and 0.005 for diesel. For example, HFO at 40 t/day
        // over 30 days gives 0.01 x 40 x 30 = 12.00 m³.
        const double k = hfo ? 0.01 : 0.005;
        g.p = {0, hfo ? 1.0 : 0.0, c, d};
        // The first distractor uses the other fuel's K1.
        g.q = numericQuestion(
            rng, kTopic,
            "Using the MARPOL Annex I unified interpretation V1 = K1 x C x D, what minimum sludge "
            "tank capacity suits a ship burning " +
                fixed(c, 1) + " t/day of " +
                (hfo ? "heavy fuel oil that is purified on board"
                     : "marine diesel oil that needs no purification") +
                ", with " + str(d, 0) + " days between ports where sludge can be landed?",
            k * c * d, 2, " m³", {(hfo ? 0.005 : 0.01) * c * d, k * c, c * d / 1000.0 * 100.0},
            "K1 = " +
                std::string(hfo ? "0.01 for purified heavy fuel oil" : "0.005 for diesel oil") +
                "; V1 = " + fixed(k, 3) + " x " + fixed(c, 1) + " x " + str(d, 0) + " = " +
                str(k * c * d, 2) + " m³.\nKey words: sludge tank, K1 x C x D, MARPOL Annex I");
    } else if (v == 1) {
        const double tank = rng.uniformInt(4, 30) * 2.5;
        // The tank starts 10 to 60 % full, so it always has room left.
        const double now = roundTo(tank * rng.stepped(0.1, 0.6, 0.05), 1);
        const double c = rng.stepped(10.0, 90.0, 0.5);
        const double pct = rng.pick({0.5, 0.8, 1.0, 1.5, 2.0});
        // Sludge per day is the fuel burned times the percentage, at 1 t per m³. For example, a 20
        // m³ tank holding 5 m³, 50 t/day and 1 % gives 15 / 0.5 = 30.0 days.
        const double d = (tank - now) / (c * pct / 100.0);
        g.p = {1, tank, now, c, pct};
        g.q = numericQuestion(
            rng, kTopic,
            "The sludge tank (" + fixed(tank, 1) + " m³) holds " + fixed(now, 1) +
                " m³. The ship burns " + fixed(c, 1) +
                " t/day of HFO and purification produces sludge of about " + fixed(pct, 1) +
                " % of that (taking 1 t as 1 m³). In how many days is the tank full?",
            d, 1, " days",
            {tank / (c * pct / 100.0), (tank - now) / (c * pct), (tank - now) / c * 10.0},
            "Sludge per day = " + fixed(c, 1) + " x " + fixed(pct / 100.0, 3) + " = " +
                str(c * pct / 100.0, 3) + " m³; days = (" + fixed(tank, 1) + " - " + fixed(now, 1) +
                ") / " + str(c * pct / 100.0, 3) + " = " + str(d, 1) +
                " days.\nKey words: sludge production, sludge tank, planning");
    } else {
        const double m = rng.stepped(2.0, 30.0, 0.5);
        const double w1 = rng.uniformInt(30, 70), w2 = rng.pick({5.0, 10.0, 15.0, 20.0});
        // Only water drains off, so the dry part m x (1 - w1) stays fixed and becomes (1 - w2) of
        // the new total. For example, 10 t at 50 % water leaves 5 t dry, and at 10 % water that is
        // 5 / 0.9 = 5.56 t.
        const double after = m * (1.0 - w1 / 100.0) / (1.0 - w2 / 100.0);
        g.p = {2, m, w1, w2};
        g.q = numericQuestion(
            rng, kTopic,
            fixed(m, 1) + " t of sludge contains " + str(w1, 0) +
                " % water. Heating in the sludge tank drains water off until it holds " +
                str(w2, 0) + " % water. How much sludge remains to be landed or incinerated?",
            after, 2, " t", {m * (1.0 - (w1 - w2) / 100.0), m * (1.0 - w1 / 100.0), m * w2 / w1},
            "Oil and solids stay the same: " + fixed(m, 1) + " x (1 - " + str(w1 / 100.0, 2) +
                ") = " + str(m * (1.0 - w1 / 100.0), 3) + " t, now (1 - " + str(w2 / 100.0, 2) +
                ") of the total: " + str(after, 2) +
                " t.\nKey words: sludge dewatering, water "
                "content, sludge reduction",
            2);
    }
    return g;
}

// p: form, then
//   0 mass: observed m3, temperature C, density at 15 C, coefficient per C
//   1 space to 90 %: capacity m3, on board m3
//   2 topping-off time: capacity m3, on board m3, rate m3/h
//   3 sample: delivery year, month, day
Generated bunkering(Rng& rng) {
    // Four forms: corrected mass, space to 90 %, topping-off time, and how long the fuel sample is
    // kept.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Bunkering: quantities, topping off and samples";
    Generated g;
    if (v == 0) {
        const double vo = rng.uniformInt(40, 400) * 5;
        const double t = rng.uniformInt(25, 55);
        const double rho = rng.stepped(0.940, 0.991, 0.001);
        const double k = rng.pick({0.00060, 0.00064, 0.00068});
        // The correction factor falls linearly from 1 at 15 °C. Temperatures are at least 25 °C,
        // so the factor is below 1.
        const double vcf = 1.0 - k * (t - 15.0);
        // Volume at 15 °C times the density at 15 °C. For example, 1000 m³ at 45 °C with k =
        // 0.00064 gives a factor of 0.9808, and at 0.980 t/m³ that is 961.2 t.
        const double m = vo * vcf * rho;
        g.p = {0, vo, t, rho, k};
        // The distractors skip the correction, divide by the factor, or apply it with the wrong
        // sign.
        g.q = numericQuestion(
            rng, kTopic,
            "After bunkering, the tanks hold " + str(vo, 0) + " m³ of fuel at " + str(t, 0) +
                " °C. Density at 15 °C is " + fixed(rho, 3) +
                " t/m³ and the volume correction factor is 1 - " + fixed(k, 5) +
                " x (t - 15). What mass was received (ignoring the air buoyancy correction)?",
            m, 1, " t", {vo * rho, vo / vcf * rho, vo * (1.0 + k * (t - 15.0)) * rho},
            "VCF = 1 - " + fixed(k, 5) + " x " + str(t - 15.0, 0) + " = " + str(vcf, 4) +
                "; V15 = " + str(vo, 0) + " x " + str(vcf, 4) + " = " + str(vo * vcf, 1) +
                " m³; mass = V15 x ρ15 = " + str(m, 1) +
                " t, to compare with the bunker delivery note.\nKey words: bunker quantity, "
                "volume correction, density at 15 °C",
            2);
    } else if (v <= 2) {
        const double cap = rng.uniformInt(20, 300) * 5;
        // The tank holds 5 to 50 % of capacity, so there is always room before 90 %. room is
        // shared by forms 1 and 2.
        const double rob = roundTo(cap * rng.stepped(0.05, 0.5, 0.05), 0);
        // For example, a 500 m³ tank holding 100 m³ may take 450 - 100 = 350.0 m³.
        const double room = 0.9 * cap - rob;
        if (v == 1) {
            g.p = {1, cap, rob};
            g.q = numericQuestion(
                rng, kTopic,
                "A bunker tank of " + str(cap, 0) + " m³ holds " + str(rob, 0) +
                    " m³. The company limits filling to 90 %. How much may be loaded into it?",
                room, 1, " m³", {cap - rob, 0.9 * (cap - rob), 0.9 * cap},
                "Maximum = 0.9 x " + str(cap, 0) + " - " + str(rob, 0) + " = " + str(room, 1) +
                    " m³; the margin leaves room for expansion and for topping off at a slow "
                    "rate without overflow.\nKey words: bunkering, 90 % filling, overflow "
                    "prevention");
        } else {
            // The topping-off quantity is 5 to 20 % of that room, rounded to whole m³.
            const double last = roundTo(room * rng.stepped(0.05, 0.2, 0.01), 0);
            const double rate = rng.uniformInt(4, 30) * 5;
            // Form 2's p holds only the final quantity and the rate, which is all the question
            // uses.
            g.p = {2, last, rate};
            // For example, 40 m³ at 60 m³/h takes 40 minutes.
            g.q = numericQuestion(
                rng, kTopic,
                "While topping off, the last " + str(last, 0) +
                    " m³ of a tank are taken at a reduced rate of " + str(rate, 0) +
                    " m³/h. How many minutes does topping off take?",
                last / rate * 60.0, 0, " min",
                {last / rate, rate / last * 60.0, last / rate * 100.0},
                "Time = " + str(last, 0) + " / " + str(rate, 0) +
                    " x 60 = " + str(last / rate * 60.0, 0) +
                    " min; the rate is reduced so that the valves can be closed in time.\nKey "
                    "words: topping off, bunkering rate");
        }
    } else {
        const Date d = randomDate(rng);
        // The sample is kept at least 12 months after delivery. addMonths keeps the day of the
        // month, clamped where the target month is shorter.
        const Date keep = addMonths(d, 12);
        g.p = {3, double(d.y), double(d.m), double(d.d)};
        // The distractors are 6, 36, 3 and 24 months after delivery.
        g.q = makeQuestion(
            rng, kTopic,
            "Fuel was delivered on " + dateText(d) +
                " and has all been consumed. Under MARPOL Annex VI regulation 18, until what date "
                "at least must the sealed MARPOL sample be kept on board?",
            dateText(keep),
            {dateText(addMonths(d, 6)), dateText(addMonths(d, 36)), dateText(addMonths(d, 3)),
             dateText(addMonths(d, 24))},
            "The representative sample is kept under the ship's control until the fuel is "
            "substantially consumed, and in any case for at least 12 months from delivery: " +
                dateText(keep) +
                ". The bunker delivery note is kept for 3 years.\nKey words: "
                "MARPOL sample, 12 months, bunker delivery note");
    }
    return g;
}

// p: form, then
//   0 volume: tank m3
//   1 time: tank m3, pump m3/h
//   2 decision: distance nm, depth m
Generated ballastExchange(Rng& rng) {
    // Three forms: volume pumped, pumping time, and a position decision. The tank volume is drawn
    // for all three.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Ballast water exchange";
    Generated g;
    const double tank = rng.uniformInt(10, 300) * 5;
    if (v == 0) {
        g.p = {0, tank};
        // Flow-through pumps three tank volumes. For example, 500 m³ needs 1500 m³.
        g.q = numericQuestion(
            rng, kTopic,
            "A ballast tank of " + str(tank, 0) +
                " m³ is exchanged by the flow-through method. What volume must be pumped through "
                "it at least?",
            3.0 * tank, 0, " m³", {tank, 2.0 * tank, 0.95 * tank},
            "BWM Convention regulation D-1: pumping through three times the tank volume is "
            "taken as meeting the 95 % volumetric exchange: 3 x " +
                str(tank, 0) + " = " + str(3.0 * tank, 0) +
                " m³.\nKey words: ballast water "
                "exchange, flow-through, three volumes");
    } else if (v == 1) {
        const double q = rng.uniformInt(10, 80) * 25;
        g.p = {1, tank, q};
        // For example, three volumes of 500 m³ at 750 m³/h take 2.0 h.
        g.q = numericQuestion(
            rng, kTopic,
            "A " + str(tank, 0) + " m³ ballast tank is to be exchanged by flow-through with a " +
                str(q, 0) + " m³/h ballast pump. How many hours does the exchange take?",
            3.0 * tank / q, 1, " h", {tank / q, 2.0 * tank / q, 0.95 * tank / q},
            "Three volumes: 3 x " + str(tank, 0) + " / " + str(q, 0) + " = " +
                str(3.0 * tank / q, 1) +
                " h (BWM Convention regulation D-1).\nKey words: ballast water exchange, pumping "
                "time");
    } else {
        double dist = 0, depth = 0;
        int kind = 0;
        do {
            dist = rng.pick({30.0, 45.0, 60.0, 120.0, 180.0, 210.0, 250.0, 400.0});
            depth = rng.pick({80.0, 150.0, 250.0, 1200.0, 3000.0});
            // Classification: water shallower than 200 m never qualifies. Otherwise 200 nm or more
            // is fully permitted, and 50 to 199 nm is permitted only when 200 nm is impossible.
            // For example, 120 nm in 1200 m gives kind 1.
            kind = depth < 200 ? 2 : dist >= 200 ? 0 : dist >= 50 ? 1 : 2;
        } while (false);
        g.p = {2, dist, depth};
        static constexpr std::array<std::string_view, 3> kAns{
            "Yes: at least 200 nm from land in water at least 200 m deep",
            "Only if 200 nm is not possible: it is at least 50 nm from land and 200 m deep",
            "No: it is not yet in a permitted exchange position"};
        std::vector<std::string> wrong;
        // The two other answers plus a fixed wrong one give three distractors.
        for (int k = 0; k < 3; ++k)
            if (k != kind)
                wrong.push_back(std::string(kAns[k]));
        wrong.push_back("Yes: exchange is allowed anywhere outside port limits");
        g.q = makeQuestion(
            rng, kTopic,
            "A ship that uses ballast water exchange (regulation D-1) is " + str(dist, 0) +
                " nm from the nearest land in " + str(depth, 0) +
                " m of water. May she exchange ballast here?",
            std::string(kAns[kind]), wrong,
            "BWM Convention regulation B-4: exchange at least 200 nm from the nearest land in "
            "water at least 200 m deep; where that is not possible, as far as possible and at "
            "least 50 nm from land in at least 200 m.\nKey words: ballast water exchange, 200 "
            "nm, 50 nm, 200 m");
    }
    return g;
}

// p: form, then
//   0 CO2: fuel kind, t
//   1 NOx limit: tier (2 or 3), rpm
//   2 EEOI: fuel t, fuel kind, cargo t, distance nm
Generated emissions(Rng& rng) {
    // Three forms: CO2 from fuel, the NOx limit for a rated speed, and EEOI. Forms 0 and 2 share
    // the fuel draw.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Exhaust emissions: CO2 from fuel and NOx limits";
    // kFuel and kCf are parallel arrays, both indexed by the fuel kind f. The factors printed in
    // the explanation must match kCf.
    static constexpr std::array<std::string_view, 3> kFuel{"heavy fuel oil", "marine gas oil",
                                                           "LNG"};
    static constexpr std::array<double, 3> kCf{3.114, 3.206, 2.750};
    Generated g;
    if (v == 0 || v == 2) {
        const int f = rng.uniformInt(0, 2);
        // EEOI voyages use ten times the daily fuel range, 50 to 1200 t.
        const double t = rng.stepped(5.0, 120.0, 0.5) * (v == 2 ? 10.0 : 1.0);
        // For example, 30 t of heavy fuel oil gives 30 x 3.114 = 93.4 t CO2.
        const double co2 = t * kCf[static_cast<std::size_t>(f)];
        if (v == 0) {
            g.p = {0, double(f), t};
            // The last distractor applies the next fuel's factor, (f + 1) % 3.
            g.q = numericQuestion(
                rng, kTopic,
                "A ship burns " + fixed(t, 1) + " t of " +
                    std::string(kFuel[static_cast<std::size_t>(f)]) +
                    " in a day. Using the IMO carbon factor (t CO2 per t fuel) for it, how much "
                    "CO2 is "
                    "emitted?",
                co2, 1, " t",
                {t * 44.0 / 12.0, t / kCf[static_cast<std::size_t>(f)] * 10.0,
                 t * kCf[static_cast<std::size_t>((f + 1) % 3)]},
                "CO2 = fuel x CF; CF = 3.114 (HFO), 3.206 (MGO), 2.750 (LNG): " + fixed(t, 1) +
                    " x " + fixed(kCf[static_cast<std::size_t>(f)], 3) + " = " + str(co2, 1) +
                    " t, as reported under the IMO data collection system.\nKey words: CO2, "
                    "carbon factor, fuel consumption");
        } else {
            const double cargo = rng.uniformInt(10, 120) * 500;
            const double dist = rng.uniformInt(10, 120) * 50;
            // The tonnes of CO2 are converted to grams (x 1e6) and divided by tonne-miles. For
            // example, 100 t HFO (311.4 t CO2), 50000 t of cargo and 3000 nm give 2.08 g/t·nm.
            const double e = co2 * 1e6 / (cargo * dist);
            g.p = {2, t, double(f), cargo, dist};
            g.q = numericQuestion(
                rng, kTopic,
                "On a voyage of " + str(dist, 0) + " nm with " + str(cargo, 0) +
                    " t of cargo the ship "
                    "burned " +
                    fixed(t, 1) + " t of " + std::string(kFuel[static_cast<std::size_t>(f)]) +
                    " (CF " + fixed(kCf[static_cast<std::size_t>(f)], 3) +
                    "). What is the Energy Efficiency Operational Indicator in g CO2 per "
                    "tonne-mile?",
                e, 2, " g/t·nm",
                {t * 1e6 / (cargo * dist), co2 * 1e3 / (cargo * dist), e * dist / 1000.0},
                "EEOI = fuel x CF / (cargo x distance) = " + str(co2, 1) + " t CO2 x 10^6 / (" +
                    str(cargo, 0) + " x " + str(dist, 0) + ") = " + str(e, 2) +
                    " g/t·nm (MEPC.1/Circ.684).\nKey words: EEOI, CO2, energy efficiency",
                2);
        }
    } else {
        const int tier = rng.uniformInt(2, 3);
        const double n = rng.pick({80.0, 95.0, 105.0, 127.0, 250.0, 428.0, 514.0, 600.0, 720.0,
                                   750.0, 900.0, 1000.0, 1200.0, 1500.0, 1800.0});
        // Below 130 rpm the limit is a flat figure; from 130 rpm it is a power law in n. For
        // example, Tier II at 720 rpm gives 44 x 720^-0.23, about 9.69 g/kWh.
        const double lim = n < 130
                               ? (tier == 2 ? 14.4 : 3.4)
                               : (tier == 2 ? 44.0 * std::pow(n, -0.23) : 9.0 * std::pow(n, -0.2));
        // other is the same speed's limit under the other tier and serves as the first distractor.
        const double other =
            n < 130 ? (tier == 2 ? 3.4 : 14.4)
                    : (tier == 2 ? 9.0 * std::pow(n, -0.2) : 44.0 * std::pow(n, -0.23));
        g.p = {1, double(tier), n};
        g.q = numericQuestion(
            rng, kTopic,
            "What is the Tier " + std::string(tier == 2 ? "II" : "III") +
                " NOx limit of MARPOL Annex VI regulation 13 for a diesel engine rated at " +
                str(n, 0) + " rpm?",
            lim, 2, " g/kWh", {other, n < 130 ? 17.0 : 45.0 * std::pow(n, -0.2), lim * 1.5},
            "Regulation 13: Tier II: 14.4 g/kWh below 130 rpm, 44 x n^(-0.23) from 130 to 1999 "
            "rpm; Tier III (in NOx emission control areas): 3.4 g/kWh below 130 rpm, 9 x n^(-0.2) "
            "from 130 to 1999 rpm. For " +
                str(n, 0) + " rpm: " + str(lim, 2) +
                " g/kWh.\nKey words: NOx, Tier II, Tier III, "
                "rated speed");
    }
    return g;
}

struct OrbEntry {
    // Operation description, printed in the question.
    const char* operation;
    // The Oil Record Book code letter that is the key for this operation.
    char code;
};
// Each row pairs an operation with its code letter. The row index is the template's only
// parameter.
constexpr std::array<OrbEntry, 9> kOrb{{
    {"Bilge water from the engine-room bilge wells transferred to the bilge holding tank", 'D'},
    {"Bilge water discharged overboard through the 15 ppm equipment, started by hand", 'D'},
    {"Bilge water pumped out automatically by a float-switch-started bilge pump", 'E'},
    {"Sludge collected from the purifiers into the sludge tank, weekly record", 'C'},
    {"Sludge landed to a reception facility ashore", 'C'},
    {"Bunkering of heavy fuel oil", 'H'},
    {"Oil filtering equipment out of order", 'F'},
    {"An accidental overflow of fuel oil overboard", 'G'},
    {"Ballasting of a fuel oil tank", 'A'},
}};

// p: operation index
Generated oilRecordBook(Rng& rng) {
    constexpr std::string_view kTopic = "Oil Record Book Part I: operation codes";
    // The row is drawn uniformly over the table. Its index is stored as p[0].
    const int k = rng.uniformInt(0, static_cast<int>(kOrb.size()) - 1);
    const auto& e = kOrb[static_cast<std::size_t>(k)];
    static constexpr std::string_view kCodes = "ABCDEFGHI";
    std::vector<std::string> wrong;
    // Eight candidate letters are offered. Every code in kOrb is among them, so removing the key
    // always leaves exactly seven distractors, shuffled. B is never offered.
    for (char c : {'C', 'D', 'E', 'H', 'I', 'F', 'G', 'A'})
        if (c != e.code)
            wrong.push_back(std::string("Code ") + c);
    rng.shuffle(wrong);
    (void)kCodes;
    Generated g;
    g.p = {double(k)};
    g.q = makeQuestion(
        rng, kTopic,
        "Under which code of the Oil Record Book Part I (machinery space operations) is this "
        "recorded: " +
            std::string(e.operation) + "?",
        std::string("Code ") + e.code, wrong,
        "Oil Record Book Part I codes (MARPOL Annex I appendix III): A ballasting or cleaning of "
        "fuel tanks, B discharge of dirty ballast, C collection, transfer and disposal of oil "
        "residues (sludge), D non-automatic discharge overboard or other disposal of bilge "
        "water, E automatic discharge of bilge water, F condition of the oil filtering "
        "equipment, G accidental or other exceptional discharges, H bunkering of fuel or bulk "
        "lubricating oil, I additional operational procedures.\nKey words: Oil Record Book, "
        "codes, MARPOL Annex I");
    return g;
}

// ---- stability and structure (engoptc11) ----------------------------------------------------

// p: form, then
//   0 list: displacement t, GM m, tonnes moved, distance m
//   1 tonnes to upright: displacement t, GM m, list degrees, distance m
//   2 pumping time: tonnes, pump m3/h
Generated ballastList(Rng& rng) {
    // Three forms: list from a transfer, tonnes to upright, and pumping time. Displacement, GM and
    // the tank spacing are drawn for all three.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "List from ballast transfer between wing tanks";
    const double disp = rng.uniformInt(40, 400) * 100;
    const double gm = rng.stepped(0.4, 2.5, 0.05);
    const double d = rng.stepped(8.0, 30.0, 0.5);
    Generated g;
    if (v == 0) {
        const double w = rng.uniformInt(4, 80) * 5;
        // GG1 = w x d / Δ, and tan θ = GG1 / GM. For example, 100 t moved 20 m at 10000 t and GM
        // 1.00 gives GG1 = 0.2 m and θ = 11.3°.
        const double th = degOf(std::atan(w * d / (disp * gm)));
        // Lists under 0.5° or over 12° start the template again.
        if (th < 0.5 || th > 12)
            return ballastList(rng);
        g.p = {0, disp, gm, w, d};
        // The distractors leave out GM, double the moment, or double the angle.
        g.q = numericQuestion(
            rng, kTopic,
            "The ship is upright, displacement " + str(disp, 0) + " t, GM (fluid) " + fixed(gm, 2) +
                " m. " + str(w, 0) +
                " t of ballast is pumped from a port to a starboard wing tank, " + fixed(d, 1) +
                " m apart. What list results?",
            th, 1, "°",
            {degOf(std::atan(w * d / disp)), degOf(std::atan(2.0 * w * d / (disp * gm))), th * 2.0},
            "GG1 = w x d / Δ = " + str(w, 0) + " x " + fixed(d, 1) + " / " + str(disp, 0) + " = " +
                str(w * d / disp, 4) + " m; tan θ = GG1 / GM = " + str(w * d / disp / gm, 4) +
                "; θ = " + str(th, 1) +
                "° to starboard (an acute angle).\nKey words: list, "
                "ballast transfer, tan θ = GG1 / GM");
    } else {
        const double th = rng.stepped(1.0, 8.0, 0.5);
        // The inverse of form 0: w = Δ x GM x tan θ / d. For example, 10000 t, GM 1.00, 2.0° and
        // 20 m give 10000 x 0.0349 / 20 = 17.5 t.
        const double w = disp * gm * std::tan(rad(th)) / d;
        if (v == 1) {
            g.p = {1, disp, gm, th, d};
            g.q = numericQuestion(
                rng, kTopic,
                "The ship lists " + fixed(th, 1) + "° to port; displacement " + str(disp, 0) +
                    " t, GM (fluid) " + fixed(gm, 2) +
                    " m. How much ballast must be moved from a port "
                    "to a starboard wing tank, their centres " +
                    fixed(d, 1) +
                    " m apart, to bring her "
                    "upright?",
                w, 1, " t",
                {disp * gm * std::tan(rad(th)) / (d / 2.0), disp * std::tan(rad(th)) / d, w / gm},
                "Required GG1 = GM x tan θ = " + fixed(gm, 2) + " x " + str(std::tan(rad(th)), 4) +
                    " = " + str(gm * std::tan(rad(th)), 4) + " m; w = Δ x GG1 / d = " +
                    str(disp, 0) + " x " + str(gm * std::tan(rad(th)), 4) + " / " + fixed(d, 1) +
                    " = " + str(w, 1) + " t.\nKey words: correcting list, ballast transfer, GG1",
                2);
        } else {
            const double wt = rng.uniformInt(4, 80) * 5;
            const double q = rng.uniformInt(4, 40) * 25;
            g.p = {2, wt, q};
            // The weight is converted to volume at 1.025 t/m³, then divided by the pump rate and
            // multiplied by 60 for minutes. For example, 205 t at 100 m³/h is 200 m³, taking 120
            // min.
            g.q = numericQuestion(
                rng, kTopic,
                str(wt, 0) +
                    " t of sea water ballast (1.025 t/m³) must be transferred between wing "
                    "tanks with a " +
                    str(q, 0) + " m³/h pump. How many minutes will it take?",
                wt / 1.025 / q * 60.0, 0, " min",
                {wt / q * 60.0 * 1.025, wt / q, wt / 1.025 / q * 100.0},
                "Volume = " + str(wt, 0) + " / 1.025 = " + str(wt / 1.025, 1) +
                    " m³; time = " + str(wt / 1.025, 1) + " / " + str(q, 0) +
                    " x 60 = " + str(wt / 1.025 / q * 60.0, 0) +
                    " min; watch the list during transfer and stop in time.\nKey words: ballast "
                    "transfer, pumping time");
        }
    }
    return g;
}

// p: form, then old aft m, old forward m, tonnes, TPC, MCTC, distance from F m (+ aft),
//   LBP m, F from aft perpendicular m; form 0 sinkage cm, 1 trim change cm, 2 new aft, 3 new fwd
Generated ballastDraught(Rng& rng) {
    // Four forms share one draw of the ship and the loading: bodily sinkage, trim change, new aft
    // draught and new forward draught.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Draughts after taking in ballast";
    const double lbp = rng.uniformInt(10, 25) * 10;
    // F lies 44 to 50 % of LBP forward of the aft perpendicular. TPC and MCTC are scaled with
    // length and rounded as printed.
    const double lf = roundTo(lbp * rng.stepped(0.44, 0.50, 0.01), 1);
    const double tpc = roundTo(lbp * rng.stepped(0.12, 0.20, 0.01), 1);
    const double mctc = roundTo(lbp * rng.stepped(0.8, 2.0, 0.1), 0);
    const double w = rng.uniformInt(10, 100) * 5;
    // x is the tank's lever from F: positive is aft, negative forward. It is used rounded to 0.1 m
    // everywhere, so the working matches the stem.
    const double x = rng.stepped(-0.45, 0.45, 0.01) * lbp;
    const double fa = rng.stepped(4.0, 9.0, 0.01);
    // The forward draught is 0.3 m deeper to 1.5 m shallower than aft, so the ship may start with
    // trim by the head or by the stern.
    const double ff = fa - rng.stepped(-0.3, 1.5, 0.01);
    // Sinkage is in cm and trim change in cm, positive by the stern.
    const double sink = w / tpc;
    const double trim = w * roundTo(x, 1) / mctc;  // cm, + by the stern
    // Aft changes by trim x (F's distance from aft) / LBP, and forward by the rest, with the
    // opposite sign. For example, 200 t, TPC 20, x = +20 m, MCTC 200, LBP 150 and F 72 m give +10
    // cm sinkage and 20 cm of trim: aft +19.6 cm, forward -0.4 cm.
    const double na = fa + (sink + trim * lf / lbp) / 100.0;
    const double nf = ff + (sink - trim * (lbp - lf) / lbp) / 100.0;
    Generated g;
    // p stores the rounded lever. The new draughts and the trim follow from these values.
    g.p = {double(v), fa, ff, w, tpc, mctc, roundTo(x, 1), lbp, lf};
    // The lever is printed as a magnitude, with the side of F in words taken from the sign of x.
    const std::string where = fixed(std::fabs(roundTo(x, 1)), 1) + " m " +
                              (x >= 0 ? "aft" : "forward") + " of the centre of flotation";
    const std::string stem = "Draughts aft " + fixed(fa, 2) + " m, forward " + fixed(ff, 2) +
                             " m; LBP " + str(lbp, 0) + " m, F " + fixed(lf, 1) +
                             " m forward of the aft perpendicular, TPC " + fixed(tpc, 1) +
                             ", MCTC " + str(mctc, 0) + " t·m. " + str(w, 0) +
                             " t of ballast is taken into a tank " + where + ". ";
    const std::string exp = "Sinkage = w / TPC = " + str(w, 0) + " / " + fixed(tpc, 1) + " = " +
                            str(sink, 1) + " cm; trim change = w x d / MCTC = " + str(w, 0) +
                            " x " + fixed(std::fabs(roundTo(x, 1)), 1) + " / " + str(mctc, 0) +
                            " = " + str(std::fabs(trim), 1) + " cm by the " +
                            (x >= 0 ? "stern" : "head") + "; aft changes by trim x " +
                            fixed(lf, 1) + " / " + str(lbp, 0) + ", forward by trim x " +
                            fixed(lbp - lf, 1) + " / " + str(lbp, 0);
    // In form 1 the second distractor divides by max(1, |x|), so a lever that rounds to 0 does not
    // divide by zero. Forms 2 and 3 share one call, which picks the aft or forward values by v.
    if (v == 0)
        g.q = numericQuestion(rng, kTopic, stem + "What is the bodily sinkage?", sink, 1, " cm",
                              {w * tpc / 100.0, w / tpc * 10.0, sink / 2.0},
                              exp + ".\nKey words: TPC, sinkage, parallel sinkage");
    else if (v == 1)
        g.q = numericQuestion(
            rng, kTopic, stem + "By how many centimetres does the trim change?", std::fabs(trim), 1,
            " cm",
            {w * std::fabs(roundTo(x, 1)) / mctc / 100.0 * 10.0,
             w * mctc / 1000.0 / std::max(1.0, std::fabs(roundTo(x, 1))), std::fabs(trim) * 2.0},
            exp + ".\nKey words: MCTC, change of trim, moment");
    else
        g.q = numericQuestion(
            rng, kTopic, stem + "What is the new " + (v == 2 ? "aft" : "forward") + " draught?",
            v == 2 ? na : nf, 2, " m",
            {v == 2 ? fa + (sink + trim / 2.0) / 100.0 : ff + (sink + trim / 2.0) / 100.0,
             v == 2 ? fa + sink / 100.0 : ff + sink / 100.0,
             v == 2 ? fa + (sink - trim * lf / lbp) / 100.0
                    : ff + (sink + trim * (lbp - lf) / lbp) / 100.0},
            exp + ". New aft = " + fixed(na, 2) + " m, new forward = " + fixed(nf, 2) +
                " m.\nKey words: final draughts, trim, TPC, MCTC",
            2);
    return g;
}

// p: form, then
//   0 FSM: length m, breadth m, density
//   1 fluid GM: solid GM m, FSM t·m, displacement t
//   2 divided tank: length m, breadth m, density, divisions, displacement t
//   3 FSM allowance: GM m, minimum GM m, displacement t
Generated freeSurfaceTank(Rng& rng) {
    // Four forms: one tank's FSM, fluid GM, a subdivided tank, and the FSM allowance. Tank size,
    // density and displacement are drawn for all.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Slack tanks: free surface moment and fluid GM";
    const double l = rng.uniformInt(6, 30), b = rng.uniformInt(4, 24);
    const double rho = rng.pick({0.86, 0.92, 0.95, 1.000, 1.025});
    const double disp = rng.uniformInt(40, 400) * 100;
    Generated g;
    if (v == 0) {
        g.p = {0, l, b, rho};
        // FSM = ρ l b³ / 12, independent of how much liquid is in the tank. For example, 10 m x 8
        // m of 1.025 liquid gives 1.025 x 10 x 512 / 12 = 437.3 t·m.
        g.q = numericQuestion(
            rng, kTopic,
            "A rectangular double-bottom tank " + str(l, 0) + " m long and " + str(b, 0) +
                " m wide is slack with liquid of density " + fixed(rho, 3) +
                " t/m³. What is its free surface moment?",
            rho * l * b * b * b / 12.0, 1, " t·m",
            {rho * l * l * l * b / 12.0, rho * l * b * b / 12.0, rho * l * b * b * b / 3.0},
            "FSM = ρ x l x b³ / 12 = " + fixed(rho, 3) + " x " + str(l, 0) + " x " + str(b, 0) +
                "³ / 12 = " + str(rho * l * b * b * b / 12.0, 1) +
                " t·m, whatever the amount of liquid in the slack tank.\nKey words: free surface "
                "moment, slack tank, b³");
    } else if (v == 1) {
        const double gm = rng.stepped(0.5, 2.5, 0.01);
        // The FSM is 2 to 30 % of the displacement, so the correction is 0.02 to 0.30 m. Solid GM
        // is at least 0.5 m, so the fluid GM stays positive. For example, 10000 t, GM 1.20 and
        // 1500 t·m give 1.20 - 0.15 = 1.050 m.
        const double fsm = roundTo(disp * rng.stepped(0.02, 0.3, 0.01), 0);
        g.p = {1, gm, fsm, disp};
        g.q = numericQuestion(rng, kTopic,
                              "Displacement " + str(disp, 0) + " t, solid GM " + fixed(gm, 2) +
                                  " m; the slack tanks' free surface moments total " + str(fsm, 0) +
                                  " t·m. What is the fluid GM?",
                              gm - fsm / disp, 3, " m",
                              {gm + fsm / disp, gm - fsm / disp / 2.0, gm * (1.0 - fsm / disp)},
                              "FSC = ΣFSM / Δ = " + str(fsm, 0) + " / " + str(disp, 0) + " = " +
                                  str(fsm / disp, 3) + " m; fluid GM = " + fixed(gm, 2) + " - " +
                                  str(fsm / disp, 3) + " = " + str(gm - fsm / disp, 3) +
                                  " m.\nKey words: fluid GM, free surface correction");
    } else if (v == 2) {
        const double n = rng.pick({2.0, 3.0});
        // Splitting the breadth into n parts gives each part (b / n)³, and n of them sum to b³ /
        // n². For example, one bulkhead (n = 2) quarters the correction.
        const double f = rho * l * b * b * b / 12.0 / (n * n) / disp;
        g.p = {2, l, b, rho, n, disp};
        g.q = numericQuestion(
            rng, kTopic,
            "A slack tank " + str(l, 0) + " m long and " + str(b, 0) + " m wide (liquid " +
                fixed(rho, 3) + " t/m³) is divided by " + (n == 2 ? "one" : "two") +
                " longitudinal bulkhead" + (n == 2 ? "" : "s") + " into " + str(n, 0) +
                " equal tanks, all slack. Displacement is " + str(disp, 0) +
                " t. What is the free surface correction now?",
            f, 3, " m", {f * n * n, f * n, rho * l * b * b * b / 12.0 / n / disp / n / n},
            "Each part has breadth b/n, so the total FSM = ρ l b³ / (12 n²): " +
                str(rho * l * b * b * b / 12.0, 1) + " / " + str(n * n, 0) + " = " +
                str(rho * l * b * b * b / 12.0 / (n * n), 1) + " t·m; FSC = / " + str(disp, 0) +
                " = " + str(f, 3) + " m.\nKey words: free surface, longitudinal subdivision, 1/n²",
            2);
    } else {
        const double gm = rng.stepped(0.6, 2.0, 0.01);
        const double mn = rng.pick({0.15, 0.20, 0.25, 0.30, 0.35, 0.50});
        // A solid GM within 0.05 m of the minimum starts the template again, so the allowance is
        // clearly positive.
        if (gm <= mn + 0.05)
            return freeSurfaceTank(rng);
        g.p = {3, gm, mn, disp};
        // The allowed correction times the displacement gives the FSM. For example, GM 1.00,
        // minimum 0.30 and 10000 t give 7000 t·m.
        g.q = numericQuestion(
            rng, kTopic,
            "Displacement " + str(disp, 0) + " t, solid GM " + fixed(gm, 2) +
                " m. The loading manual requires a fluid GM of at least " + fixed(mn, 2) +
                " m. What total free surface moment can be accepted from slack tanks?",
            (gm - mn) * disp, 0, " t·m", {gm * disp, (gm + mn) * disp, (gm - mn) * disp / 10.0},
            "Allowed FSC = " + fixed(gm, 2) + " - " + fixed(mn, 2) + " = " + fixed(gm - mn, 2) +
                " m; FSM = FSC x Δ = " + fixed(gm - mn, 2) + " x " + str(disp, 0) + " = " +
                str((gm - mn) * disp, 0) +
                " t·m; keep the number of slack tanks to a minimum.\n"
                "Key words: free surface moment, minimum GM, slack tanks");
    }
    return g;
}

// p: form, then
//   0 sinkage and 1 new draught: length m, compartment length m, draught m, permeability
//   2 ingress: hole mm, head m
//   3 flooding time: compartment m3, hole mm, head m
Generated bilging(Rng& rng) {
    // Four forms: bilging sinkage, new draught, ingress rate and flooding time.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Bilging a compartment: sinkage and flooding rate";
    Generated g;
    if (v <= 1) {
        const double len = rng.uniformInt(6, 20) * 10;
        const double cl = rng.uniformInt(6, 25);
        const double d = rng.stepped(3.0, 9.0, 0.1);
        const double mu = rng.pick({1.0, 0.95, 0.85, 0.60});
        // The lost buoyancy μ l B d is made up over the intact waterplane (L - μ l) B, so B
        // cancels. The compartment is at most 25 m against a length of at least 60 m, so the
        // divisor is positive. For example, L 100, l 20, d 5.0 and μ 1.0 give 100 / 80 = 1.250 m.
        const double s = mu * cl * d / (len - mu * cl);
        g.p = {double(v), len, cl, d, mu};
        const std::string stem = "A box-shaped vessel " + str(len, 0) + " m long floats at " +
                                 fixed(d, 1) + " m draught. A full-breadth midship compartment " +
                                 str(cl, 0) + " m long, permeability " + fixed(mu, 2) +
                                 ", is bilged. ";
        // The explanation text is shared by both forms. Form 1 adds the final addition.
        const std::string exp =
            "Lost buoyancy = μ x l x B x d; it is made up by sinkage over the "
            "intact waterplane (L - μ l) x B: sinkage = μ l d / (L - μ l) = " +
            fixed(mu, 2) + " x " + str(cl, 0) + " x " + fixed(d, 1) + " / (" + str(len, 0) + " - " +
            str(mu * cl, 2) + ") = " + str(s, 3) + " m";
        if (v == 0)
            g.q = numericQuestion(rng, kTopic, stem + "What is the bodily sinkage?", s, 3, " m",
                                  {mu * cl * d / len, cl * d / (len - cl), s * 2.0},
                                  exp + ".\nKey words: bilging, lost buoyancy, permeability", 2);
        else
            g.q = numericQuestion(rng, kTopic, stem + "What is the new draught?", d + s, 2, " m",
                                  {d + mu * cl * d / len, d + cl * d / (len - cl), d + 2.0 * s},
                                  exp + "; new draught = " + fixed(d, 1) + " + " + str(s, 3) +
                                      " = " + str(d + s, 2) +
                                      " m.\nKey words: bilging, new "
                                      "draught, permeability",
                                  2);
    } else {
        const double hole = rng.uniformInt(4, 30) * 5;
        const double h = rng.stepped(1.0, 10.0, 0.5);
        // Q = 0.6 x area x √(2gh), converted from m³/s to m³/h. For example, a 50 mm hole 4.0 m
        // down gives 0.6 x 0.001963 x 8.86 x 3600 = 37.6 m³/h.
        const double q =
            0.6 * kPi * std::pow(hole / 1000.0, 2) / 4.0 * std::sqrt(2.0 * 9.81 * h) * 3600.0;
        if (v == 2) {
            g.p = {2, hole, h};
            g.q = numericQuestion(
                rng, kTopic,
                "A hole of " + str(hole, 0) + " mm diameter lies " + fixed(h, 1) +
                    " m below the waterline. Taking Q = 0.6 x A x √(2gh), how much water enters "
                    "per "
                    "hour?",
                q, 1, " m³/h",
                {q / 0.6, q / 60.0,
                 0.6 * kPi * std::pow(hole / 1000.0, 2) / 4.0 * 2.0 * 9.81 * h * 3600.0},
                "A = π x " + str(hole / 1000.0, 3) + "² / 4 = " +
                    str(kPi * std::pow(hole / 1000.0, 2) / 4.0, 5) + " m²; v = √(2 x 9.81 x " +
                    fixed(h, 1) + ") = " + str(std::sqrt(2.0 * 9.81 * h), 2) +
                    " m/s; Q = 0.6 x A x v x 3600 = " + str(q, 1) +
                    " m³/h; compare with the bilge pump capacity.\nKey words: flooding rate, hole, "
                    "head of water",
                2);
        } else {
            const double vol = rng.uniformInt(10, 200) * 10;
            g.p = {3, vol, hole, h};
            // The time takes the inflow as constant at the initial head. For example, 400 m³ at
            // 37.6 m³/h takes 10.6 h.
            g.q = numericQuestion(
                rng, kTopic,
                "Water enters an empty " + str(vol, 0) + " m³ compartment through a " +
                    str(hole, 0) + " mm hole " + fixed(h, 1) +
                    " m below the waterline. Taking Q = 0.6 x A x √(2gh) "
                    "as constant, in how many hours is it full?",
                vol / q, 1, " h", {vol / (q / 0.6), vol / q * 60.0, vol * q / 1000.0},
                "Q = " + str(q, 1) + " m³/h; time = " + str(vol, 0) + " / " + str(q, 1) + " = " +
                    str(vol / q, 1) +
                    " h (in fact slower, as the head falls when the space fills).\n"
                    "Key words: flooding time, ingress, damage control",
                2);
        }
    }
    return g;
}

// p: form, then
//   0 pressure: depth m
//   1 door: width m, height m, depth to top m
//   2 bulkhead: breadth m, head m
Generated watertightLoad(Rng& rng) {
    // Three forms: pressure at a depth, force on a door, and force on a bulkhead.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Water pressure on watertight doors and bulkheads";
    Generated g;
    if (v == 0) {
        const double h = rng.stepped(1.0, 20.0, 0.5);
        g.p = {0, h};
        // p = ρgh in kPa, since t/m³ x m/s² x m = kPa. For example, 10.0 m gives 100.6 kPa (1.01
        // bar).
        g.q = numericQuestion(
            rng, kTopic,
            "A compartment floods with sea water (1.025 t/m³) to " + fixed(h, 1) +
                " m above the tank top. What pressure acts on the tank top?",
            1.025 * 9.81 * h, 1, " kPa", {1.025 * h, 9.81 * h, 1.025 * 9.81 * h / 100.0},
            "p = ρ x g x h = 1.025 x 9.81 x " + fixed(h, 1) + " = " + str(1.025 * 9.81 * h, 1) +
                " kPa (" + str(1.025 * 9.81 * h / 100.0, 2) +
                " bar).\nKey words: hydrostatic "
                "pressure, ρgh, flooding");
    } else if (v == 1) {
        const double w = rng.stepped(0.7, 1.6, 0.1), hh = rng.stepped(1.6, 2.2, 0.1);
        const double top = rng.stepped(0.5, 12.0, 0.5);
        // The force is the pressure at the door's centroid, at top + height / 2, times its area.
        // For example, a 1.0 x 2.0 m door with its top 3.0 m down gives 1.025 x 9.81 x 2.0 x 4.0 =
        // 80.4 kN.
        const double f = 1.025 * 9.81 * w * hh * (top + hh / 2.0);
        g.p = {1, w, hh, top};
        g.q = numericQuestion(
            rng, kTopic,
            "A watertight door " + fixed(w, 1) + " m wide and " + fixed(hh, 1) +
                " m high has its top edge " + fixed(top, 1) +
                " m below the water level in the flooded compartment beside it (sea water). What "
                "total force acts on the door?",
            f, 1, " kN",
            {1.025 * 9.81 * w * hh * top, 1.025 * 9.81 * w * hh * (top + hh), f / 9.81},
            "F = ρ g A x depth of centroid = 1.025 x 9.81 x " + str(w * hh, 2) + " x (" +
                fixed(top, 1) + " + " + fixed(hh / 2.0, 2) + ") = " + str(f, 1) +
                " kN; watertight doors are kept closed at sea (SOLAS II-1/22).\nKey words: "
                "hydrostatic force, watertight door, centroid");
    } else {
        const double b = rng.uniformInt(10, 40), h = rng.stepped(2.0, 15.0, 0.5);
        // With the head measured from the bottom, the mean pressure is ρgh / 2 over B x h. For
        // example, 20 m wide with 10 m of water gives 10055 kN = 10.06 MN.
        const double f = 1.025 * 9.81 * b * h * h / 2.0;
        g.p = {2, b, h};
        g.q = numericQuestion(
            rng, kTopic,
            "A flooded compartment puts " + fixed(h, 1) +
                " m of sea water against a transverse bulkhead " + str(b, 0) +
                " m wide (taken as rectangular). What is the total force on the bulkhead?",
            f / 1000.0, 2, " MN",
            {1.025 * 9.81 * b * h * h / 1000.0, 1.025 * 9.81 * b * h / 1000.0, f / 1000.0 / 3.0},
            "F = ρ g B h² / 2 = 1.025 x 9.81 x " + str(b, 0) + " x " + fixed(h, 1) +
                "² / 2 = " + str(f, 0) + " kN = " + str(f / 1000.0, 2) +
                " MN, acting at h/3 = " + str(h / 3.0, 2) +
                " m above the bottom; shore the bulkhead if it deflects.\nKey words: bulkhead "
                "load, "
                "centre of pressure, h/3");
    }
    return g;
}

// p: form, then
//   0 trim correction: observed cm, distance of pipe aft of tank centre m, trim m, LBP m
//   1 mass: m3, density at 15 C, temperature C, coefficient
//   2 contents: length m, breadth m, depth m, ullage cm
Generated tankSounding(Rng& rng) {
    // Three forms: trim correction of a sounding, mass from volume and density, and contents from
    // an ullage.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Tank soundings, ullages and trim correction";
    Generated g;
    if (v == 0) {
        const double obs = rng.uniformInt(40, 400);
        const double x = rng.stepped(2.0, 12.0, 0.5);
        const double t = rng.stepped(0.2, 3.0, 0.1);
        const double l = rng.uniformInt(10, 25) * 10;
        // With trim by the stern, a pipe aft of the tank centre reads deep by x x trim / LBP,
        // converted to cm and subtracted. For example, 5.0 m, 2.0 m trim and 100 m LBP give 10 cm,
        // so 200 cm corrects to 190.0 cm.
        const double c = obs - x * t / l * 100.0;
        g.p = {0, obs, x, t, l};
        g.q = numericQuestion(
            rng, kTopic,
            "A tank's sounding pipe is " + fixed(x, 1) +
                " m aft of the tank's centre. The ship trims " + fixed(t, 1) +
                " m by the stern over an LBP of " + str(l, 0) + " m, and the sounding is " +
                str(obs, 0) + " cm. What is the sounding corrected to the tank's centre?",
            c, 1, " cm", {obs + x * t / l * 100.0, obs - x * t / l, obs - t * 100.0 / 2.0},
            "With trim by the stern the liquid is deeper at the aft end: correction = x x trim / "
            "LBP = " +
                fixed(x, 1) + " x " + fixed(t, 1) + " / " + str(l, 0) + " = " +
                str(x * t / l * 100.0, 1) + " cm, subtracted: " + str(c, 1) +
                " cm.\nKey words: trim correction, sounding pipe, "
                "tank sounding");
    } else if (v == 1) {
        const double vol = rng.stepped(20.0, 900.0, 0.5);
        const double rho = rng.stepped(0.850, 0.990, 0.001);
        const double t = rng.uniformInt(20, 60);
        const double k = 0.00065;
        // The density falls 0.00065 t/m³ per °C above 15 °C. For example, 500 m³ at 45 °C with
        // 0.950 gives 0.9305 t/m³ and 465.3 t.
        const double m = vol * (rho - k * (t - 15.0));
        g.p = {1, vol, rho, t};
        g.q = numericQuestion(
            rng, kTopic,
            "A fuel tank holds " + fixed(vol, 1) + " m³ at " + str(t, 0) +
                " °C; density at 15 °C is " + fixed(rho, 3) +
                " t/m³ and falls by 0.00065 t/m³ per °C. What mass of fuel is in it?",
            m, 1, " t", {vol * rho, vol * (rho + k * (t - 15.0)), vol / rho},
            "Density at " + str(t, 0) + " °C = " + fixed(rho, 3) + " - 0.00065 x " +
                str(t - 15.0, 0) + " = " + str(rho - k * (t - 15.0), 4) + " t/m³; mass = " +
                fixed(vol, 1) + " x " + str(rho - k * (t - 15.0), 4) + " = " + str(m, 1) +
                " t.\nKey words: tank contents, "
                "density correction, mass");
    } else {
        const double l = rng.stepped(3.0, 15.0, 0.5), b = rng.stepped(2.0, 10.0, 0.5);
        const double dep = rng.stepped(2.0, 8.0, 0.5);
        // The ullage is at least 10 cm and at least 20 cm short of the depth, so the liquid depth
        // is always at least 0.2 m.
        const double ull = rng.uniformInt(10, int(dep * 100) - 20);
        // Liquid depth = tank depth - ullage. For example, 10 x 5 x (3.0 - 0.50) = 125.0 m³.
        const double vol = l * b * (dep - ull / 100.0);
        g.p = {2, l, b, dep, ull};
        g.q = numericQuestion(
            rng, kTopic,
            "A rectangular tank " + fixed(l, 1) + " m x " + fixed(b, 1) + " m and " +
                fixed(dep, 1) + " m deep shows an ullage of " + str(ull, 0) +
                " cm, the ship upright and on even keel. "
                "What volume does it hold?",
            vol, 1, " m³", {l * b * ull / 100.0, l * b * dep, l * b * (dep - ull)},
            "Sounding = depth - ullage = " + fixed(dep, 1) + " - " + str(ull / 100.0, 2) + " = " +
                str(dep - ull / 100.0, 2) + " m; volume = " + fixed(l, 1) + " x " + fixed(b, 1) +
                " x " + str(dep - ull / 100.0, 2) + " = " + str(vol, 1) +
                " m³.\nKey words: ullage, "
                "sounding, tank volume");
    }
    return g;
}

// p: form, then
//   0 diminution %: original mm, gauged mm
//   1 least thickness: original mm, allowed %
//   2 years left: original mm, gauged mm, allowed %, years in service
Generated hullWastage(Rng& rng) {
    // Three forms: diminution, least acceptable thickness and remaining years. The original
    // thickness and the allowance are drawn for all three.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Hull plating: thickness gauging and wastage";
    const double t0 =
        rng.pick({8.0, 9.0, 10.0, 11.0, 12.0, 12.5, 13.0, 14.0, 15.0, 16.0, 18.0, 20.0});
    const double allow = rng.pick({15.0, 20.0, 25.0, 30.0});
    Generated g;
    if (v == 0) {
        // The gauged thickness is 70 to 97 % of the original, rounded to 0.1 mm as printed. For
        // example, 12.0 mm gauged at 10.2 mm is 15.0 % diminished.
        const double tg = roundTo(t0 * rng.stepped(0.70, 0.97, 0.01), 1);
        g.p = {0, t0, tg};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + fixed(t0, 1) + " mm shell plate in way of the engine room gauges " +
                fixed(tg, 1) +
                " mm. What is its diminution as a percentage of the original thickness?",
            (t0 - tg) / t0 * 100.0, 1, " %", {(t0 - tg) / tg * 100.0, tg / t0 * 100.0, t0 - tg},
            "Diminution = (" + fixed(t0, 1) + " - " + fixed(tg, 1) + ") / " + fixed(t0, 1) +
                " x 100 = " + str((t0 - tg) / t0 * 100.0, 1) +
                " %, compared with the class allowance (often about "
                "20 %).\nKey words: thickness gauging, diminution, wastage");
    } else if (v == 1) {
        g.p = {1, t0, allow};
        // For example, a 12.0 mm plate with a 20 % allowance may go down to 9.60 mm.
        g.q = numericQuestion(
            rng, kTopic,
            "Class allows " + str(allow, 0) + " % diminution of a " + fixed(t0, 1) +
                " mm plate. What is the least acceptable gauged thickness?",
            t0 * (1.0 - allow / 100.0), 2, " mm",
            {t0 * allow / 100.0, t0 / (1.0 + allow / 100.0), t0 - allow / 10.0},
            "Least thickness = " + fixed(t0, 1) + " x (1 - " + str(allow / 100.0, 2) +
                ") = " + str(t0 * (1.0 - allow / 100.0), 2) +
                " mm; below it the plate is cropped and "
                "renewed.\nKey words: wastage allowance, "
                "renewal thickness");
    } else {
        const double yrs = rng.uniformInt(5, 20);
        // The plate has used 30 to 80 % of its allowance, so it is still above the limit and the
        // remaining life is positive.
        const double tg = roundTo(t0 * (1.0 - allow / 100.0 * rng.stepped(0.3, 0.8, 0.05)), 1);
        const double rate = (t0 - tg) / yrs;
        // The years left are the margin to the limit divided by the average rate so far. For
        // example, 12.0 mm gauging 10.8 mm after 10 years (0.12 mm/year), with a 9.60 mm limit,
        // gives 1.2 / 0.12 = 10.0 years.
        const double left = (tg - t0 * (1.0 - allow / 100.0)) / rate;
        g.p = {2, t0, tg, allow, yrs};
        g.q = numericQuestion(
            rng, kTopic,
            "A " + fixed(t0, 1) + " mm plate gauges " + fixed(tg, 1) + " mm after " + str(yrs, 0) +
                " years in service. Class allows " + str(allow, 0) +
                " % diminution. At the same corrosion rate, in how many more years will it reach "
                "the limit?",
            left, 1, " years",
            {t0 * (1.0 - allow / 100.0) / rate, (tg - t0 * allow / 100.0) / rate, left * 2.0},
            "Rate = (" + fixed(t0, 1) + " - " + fixed(tg, 1) + ") / " + str(yrs, 0) + " = " +
                str(rate, 3) + " mm/year; limit = " + str(t0 * (1.0 - allow / 100.0), 2) +
                " mm; years = (" + fixed(tg, 1) + " - " + str(t0 * (1.0 - allow / 100.0), 2) +
                ") / " + str(rate, 3) + " = " + str(left, 1) +
                ".\nKey words: corrosion rate, remaining "
                "life, gauging",
            2);
    }
    return g;
}

// p: form, then forward m, midships m, aft m
//   0 mean of means (F + 6M + A) / 8, 1 hog or sag, 2 trim
Generated draughtMeans(Rng& rng) {
    // Three forms share one set of draughts: mean of means, hog or sag, and trim.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Draught readings: mean of means, hog and sag";
    const double f = rng.stepped(3.0, 11.0, 0.01);
    // The aft draught is 0.4 m shallower to 2.0 m deeper than forward, so trim by the head can
    // occur.
    const double a = f + rng.stepped(-0.4, 2.0, 0.01);
    double hs = 0;
    // hs starts at 0 so that the loop runs. It redraws until the midships deviation is at least 3
    // cm, so the hull is never straight.
    while (std::fabs(hs) < 0.03)
        hs = rng.stepped(-0.20, 0.20, 0.01);
    // Midships is the mean of the ends plus the deviation, rounded to 0.01 m. dev below is
    // recomputed from the rounded value.
    const double mid = roundTo((f + a) / 2.0 + hs, 2);
    Generated g;
    g.p = {double(v), f, mid, a};
    const std::string stem = "Draughts read: forward " + fixed(f, 2) +
                             " m, midships (mean of port "
                             "and starboard) " +
                             fixed(mid, 2) + " m, aft " + fixed(a, 2) + " m. ";
    // For example, F 6.00, M 6.60 and A 7.00 give (6.00 + 39.60 + 7.00) / 8 = 6.575 m.
    const double mm = (f + 6.0 * mid + a) / 8.0;
    // A positive dev means midships is deeper than the mean of the ends, which is sag. In the
    // example, dev = +0.10 m, so sagged 10 cm.
    const double dev = mid - (f + a) / 2.0;
    if (v == 0)
        g.q = numericQuestion(rng, kTopic,
                              stem + "What is the mean of means draught, (F + 6M + A) / 8?", mm, 3,
                              " m", {(f + a) / 2.0, (f + mid + a) / 3.0, (f + 4.0 * mid + a) / 6.0},
                              "Mean of means = (" + fixed(f, 2) + " + 6 x " + fixed(mid, 2) +
                                  " + " + fixed(a, 2) + ") / 8 = " + str(mm, 3) +
                                  " m, allowing for hog or sag.\nKey words: mean of means, draught "
                                  "survey, deflection");
    else if (v == 1) {
        const std::string cm = str(std::fabs(dev) * 100.0, 0) + " cm";
        // other is twice the deviation, used for two of the distractors.
        const std::string other = str(std::fabs(dev) * 200.0, 0) + " cm";
        g.q = makeQuestion(
            rng, kTopic, stem + "Is the ship hogged or sagged, and by how much?",
            (dev > 0 ? "Sagged " : "Hogged ") + cm,
            {(dev > 0 ? "Hogged " : "Sagged ") + cm, (dev > 0 ? "Sagged " : "Hogged ") + other,
             (dev > 0 ? "Hogged " : "Sagged ") + other, "Neither: the hull is straight"},
            "Mean of forward and aft = " + str((f + a) / 2.0, 3) + " m; midships " + fixed(mid, 2) +
                " m is " + (dev > 0 ? "deeper" : "shallower") + " by " + cm + ", so the hull is " +
                (dev > 0 ? "sagged" : "hogged") + ".\nKey words: hog, sag, midships draught");
    } else
        g.q =
            numericQuestion(rng, kTopic, stem + "What is the trim?", a - f, 2, " m",
                            {(a - f) / 2.0, a + f, mid - f},
                            "Trim = aft - forward = " + fixed(a, 2) + " - " + fixed(f, 2) + " = " +
                                fixed(a - f, 2) + " m (by the " + (a >= f ? "stern" : "head") +
                                ").\nKey words: trim, draught marks");
    return g;
}

// ---- legislation (engoptc15) and leadership (engoptc16) -------------------------------------

// p: form, expiry year, month, day, then
//   0 earliest and 1 latest date of the annual survey at anniversary k: k
//   2 renewal in the window: completion offset days before expiry
//   3 early renewal: completion offset days before expiry
Generated surveyWindow(Rng& rng) {
    // Four forms: earliest and latest annual survey dates, and new expiry after a renewal inside
    // or before the window.
    const int v = rng.uniformInt(0, 3);
    constexpr std::string_view kTopic = "Survey windows and certificate expiry dates";
    const Date exp = randomDate(rng);
    static constexpr std::array<std::string_view, 3> kCert{
        "Cargo Ship Safety Equipment Certificate",
        "International Oil Pollution Prevention Certificate",
        "International Air Pollution Prevention Certificate"};
    // The certificate name is only text; the same date rules apply to all three.
    const auto cert = std::string(kCert[static_cast<std::size_t>(rng.uniformInt(0, 2))]);
    Generated g;
    if (v <= 1) {
        const int k = rng.uniformInt(1, 4);
        // Anniversaries fall on the expiry day and month, k years into the five-year term. For k =
        // 1 that is 48 months before expiry, and for k = 4 it is 12 months before.
        const Date ann = addMonths(exp, -12 * (5 - k));
        // The annual survey window is 3 months either side of the anniversary.
        const Date key = addMonths(ann, v == 0 ? -3 : 3);
        g.p = {double(v), double(exp.y), double(exp.m), double(exp.d), double(k)};
        // The distractors are the opposite end of the window, the anniversary itself, one month
        // out, and six months out.
        g.q = makeQuestion(
            rng, kTopic,
            "A ship's " + cert + " expires on " + dateText(exp) + ". What is the " +
                (v == 0 ? "earliest" : "latest") +
                " date on which the annual survey due on the "
                "anniversary date of " +
                dateText(ann) + " may be completed?",
            dateText(key),
            {dateText(addMonths(ann, v == 0 ? 3 : -3)), dateText(ann),
             dateText(addMonths(ann, v == 0 ? -1 : 1)), dateText(addMonths(ann, v == 0 ? -6 : 6))},
            "HSSC (SOLAS I/10, MARPOL Annex I reg. 6 and Annex VI reg. 5): an annual survey within "
            "3 "
            "months before or after each anniversary date, the day and month of expiry: " +
                dateText(ann) + " " + (v == 0 ? "- 3 months = " : "+ 3 months = ") + dateText(key) +
                ".\nKey words: annual survey, anniversary date, survey window");
    } else {
        const bool inWindow = v == 2;
        // A renewal 5 to 85 days before expiry counts as inside the 3-month window. One 100 to 200
        // days before counts as early. No case sits on the window edge.
        const int before = inWindow ? rng.uniformInt(5, 85) : rng.uniformInt(100, 200);
        const Date done = addDaysTo(exp, -before);
        // Inside the window, the new certificate runs 60 months from the old expiry. Early, it
        // runs 60 months from completion. other applies the opposite rule and becomes the first
        // distractor.
        const Date key = inWindow ? addMonths(exp, 60) : addMonths(done, 60);
        const Date other = inWindow ? addMonths(done, 60) : addMonths(exp, 60);
        g.p = {double(v), double(exp.y), double(exp.m), double(exp.d), double(before)};
        g.q = makeQuestion(
            rng, kTopic,
            "A ship's " + cert + " expires on " + dateText(exp) +
                ". The renewal survey is completed on " + dateText(done) +
                ". Until what date is the new certificate valid?",
            dateText(key),
            {dateText(other), dateText(addMonths(key, -12)), dateText(addMonths(exp, 3)),
             dateText(addMonths(done, 48))},
            std::string(
                "SOLAS I/14 (and the same rule in MARPOL): a renewal survey completed within 3 "
                "months before expiry gives a new certificate valid to 5 years from the "
                "existing expiry date; completed earlier than that, 5 years from the "
                "completion date. Here the survey was ") +
                std::to_string(before) + " days before expiry, so: " + dateText(key) +
                ".\nKey words: renewal survey, certificate validity, 5 years");
    }
    return g;
}

struct Drill {
    // Description of the drill, used in the question.
    const char* what;
    // Longest allowed interval between drills, in months.
    int months;
    // Reference text printed at the start of the explanation.
    const char* rule;
};
// Each row gives a drill, its interval in months and the reference quoted. The row index is stored
// in p.
constexpr std::array<Drill, 7> kDrills{{
    {"abandon ship drill (each crew member)", 1, "SOLAS III/19.3.2"},
    {"fire drill (each crew member)", 1, "SOLAS III/19.3.2"},
    {"enclosed space entry and rescue drill", 2, "SOLAS III/19.3.6"},
    {"emergency steering drill", 3, "SOLAS V/26.4"},
    {"security drill", 3, "ISPS Code A/13.4 and B/13.6"},
    {"launch of each lifeboat with its assigned crew", 3, "SOLAS III/19.3.3.3"},
    {"davit-launched liferaft launching training", 4, "SOLAS III/19.4.3"},
}};

// p: form, then
//   0 next drill: kind, year, month, day of the last one
//   1 crew change: crew, new members
Generated drillDue(Rng& rng) {
    // Two forms: next drill date, and whether a crew change triggers drills.
    const int v = rng.uniformInt(0, 1);
    constexpr std::string_view kTopic = "Drill intervals: when the next drill is due";
    Generated g;
    if (v == 0) {
        const int k = rng.uniformInt(0, 6);
        const auto& dr = kDrills[static_cast<std::size_t>(k)];
        const Date last = randomDate(rng);
        g.p = {0, double(k), double(last.y), double(last.m), double(last.d)};
        std::vector<std::string> wrong;
        // Offsets of 1, 2, 3, 4 and 6 months are tried. Every interval in kDrills is one of them,
        // so exactly four dates remain as distractors.
        for (int mo : {1, 2, 3, 4, 6})
            if (mo != dr.months)
                wrong.push_back(dateText(addMonths(last, mo)));
        g.q = makeQuestion(
            rng, kTopic,
            "The last " + std::string(dr.what) + " on board was held on " + dateText(last) +
                ". By what date at the latest must the next one be held?",
            dateText(addMonths(last, dr.months)), wrong,
            std::string(dr.rule) + ": at least every " + std::to_string(dr.months) + " month" +
                (dr.months > 1 ? "s" : "") + ", so by " + dateText(addMonths(last, dr.months)) +
                ". Drills and training are entered in the official log.\nKey words: drill "
                "interval, SOLAS III/19, training records");
    } else {
        const double crew = rng.uniformInt(16, 30);
        double nw = 0;
        do
            nw = rng.uniformInt(1, int(crew / 2));
        while (std::fabs(nw / crew - 0.25) < 0.02);
        // Drills are required only when more than 25 % are new. For example, 6 of 20 is 30 %, so
        // drills are needed.
        const bool need = nw / crew > 0.25;
        g.p = {1, crew, nw};
        g.q = makeQuestion(
            rng, kTopic,
            "Of " + str(crew, 0) + " crew, " + str(nw, 0) +
                " joined in port and have not taken part in an abandon ship and fire drill on "
                "this ship in the previous month. What does SOLAS require on sailing?",
            need ? "Drills within 24 hours of leaving port, as more than 25 % are new"
                 : "No extra drill: not more than 25 % are new; monthly drills continue",
            {need ? "No extra drill: not more than 25 % are new; monthly drills continue"
                  : "Drills within 24 hours of leaving port, as more than 25 % are new",
             "Drills before leaving port, whatever the number of new crew",
             "Drills within one week, as for the security drill",
             "Drills only at the next monthly drill date"},
            "SOLAS III/19.2.2: if more than 25 % of the crew have not taken part in abandon ship "
            "and fire drills on board that ship in the previous month, the drills are held "
            "within 24 hours of leaving port. Here " +
                str(nw, 0) + " / " + str(crew, 0) + " = " + str(nw / crew * 100.0, 1) +
                " %.\nKey words: drills, 25 % of the crew, 24 hours");
    }
    return g;
}

// Rest over a day that repeats: work blocks (start, length, in half hours) on a 48-slot clock.
struct RestCheck {
    // Rest hours per day, the longest single rest period, the number of rest periods, and the
    // longest run of work, all in hours over the repeating day.
    double total = 0, longest = 0;
    int periods = 0;
    double longestWork = 0;
};
// Marks each block's half-hour slots as work, wrapping past midnight with % 48. Overlapping blocks
// simply merge. It then walks the day once.
RestCheck checkRest(const std::vector<std::pair<int, int>>& blocks) {
    // true marks a working half-hour. Slots never covered by a block are rest.
    std::array<bool, 48> work{};
    for (auto [s, l] : blocks)
        for (int i = 0; i < l; ++i)
            work[static_cast<std::size_t>((s + i) % 48)] = true;
    RestCheck r;
    // With no work at all, firstWork stays -1 and the walk still covers slots 0 to 47, giving one
    // 24 h period.
    int firstWork = -1;
    for (int i = 0; i < 48; ++i)
        if (work[static_cast<std::size_t>(i)]) {
            firstWork = i;
            break;
        }
    // Walk once round the clock from a working slot, measuring runs of rest and of work.
    int run = 0;
    bool resting = false;
    // The walk starts just after a working slot and ends on it, so a rest period that runs past
    // midnight is counted once, not split into two. For example, work 0000-0400 and 1200-1600
    // gives 16 h of rest in 2 periods, the longest 8 h.
    for (int k = 1; k <= 48; ++k) {
        const bool w = work[static_cast<std::size_t>((firstWork + k) % 48)];
        if (!w) {
            if (!resting) {
                resting = true;
                run = 0;
                // A period is counted when rest starts after work.
                ++r.periods;
            }
            ++run;
            r.total += 0.5;
            r.longest = std::max(r.longest, run * 0.5);
        } else {
            if (resting) {
                resting = false;
                run = 0;
            }
            ++run;
            r.longestWork = std::max(r.longestWork, run * 0.5);
        }
    }
    return r;
}

// p: form, blocks, then start and length (half hours) of each block
//   0 decision, 1 total rest h, 2 longest rest h
Generated restSchedule(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Hours of rest: checking a daily work schedule";
    // The verdict index matches the order of the tests at the verdict selection below: 0 complies,
    // then 10 h, 77 h, periods, 6 h and 14 h.
    static constexpr std::array<std::string_view, 6> kVerdict{
        "Yes: it meets every rule of STCW Code section A-VIII/1",
        "No: fewer than 10 hours of rest in 24 hours",
        "No: at least 10 hours a day, but fewer than 77 hours in 7 days",
        "No: the rest is divided into more than two periods",
        "No: neither rest period is at least 6 hours long",
        "No: more than 14 hours pass between rest periods"};
    std::vector<std::pair<int, int>> blocks;
    RestCheck r;
    int verdict = -1;
    bool found = false;
    // The target verdict is drawn first. Schedules are then sampled until one gives it.
    const int want = rng.uniformInt(0, 5);
    for (int attempt = 0; attempt < 4000; ++attempt) {
        blocks.clear();
        const int pattern = rng.uniformInt(0, 2);
        // Watches start on the hour, from 0000 to 0700. The watch's second block is 12 hours
        // later.
        const int w0 = rng.uniformInt(0, 7) * 2;
        if (pattern == 0) {  // 4-on 8-off watches
            blocks = {{w0, 8}, {w0 + 24, 8}};
        } else if (pattern == 1) {  // 6-on 6-off
            blocks = {{w0, 12}, {w0 + 24, 12}};
        } else {  // day work
            // Day work is a single block starting 0700 to 0900 and lasting 7 to 10 h.
            blocks = {{16 + rng.uniformInt(-2, 2), rng.uniformInt(14, 20)}};
        }
        // Up to two extra blocks of half an hour to five hours are added at random times. They can
        // merge with the others or split the rest further.
        const int extra = rng.uniformInt(0, 2);
        for (int e = 0; e < extra; ++e)
            blocks.emplace_back(rng.uniformInt(0, 47), rng.uniformInt(1, 10));
        r = checkRest(blocks);
        // t10 is under 10 h in 24. w77 is under 77 h over seven identical days. p2 is more than
        // two rest periods. l6 is no period of at least 6 h. i14 is a work run over 14 h.
        const bool t10 = r.total<10, w77 = r.total * 7 < 77, p2 = r.periods> 2,
                   l6 = r.longest<6, i14 = r.longestWork> 14;
        // t10 implies w77, since total < 10 makes total x 7 < 77, so the two count as one broken
        // rule. Schedules that break more than one rule, or that have no rest, are skipped so that
        // one verdict fits.
        const int broken = (t10 || w77 ? 1 : 0) + (p2 ? 1 : 0) + (l6 ? 1 : 0) + (i14 ? 1 : 0);
        if (broken > 1 || r.periods == 0)
            continue;
        // When only the 7-day rule fails, total is at least 10 h but under 11 h.
        verdict = t10 ? 1 : w77 ? 2 : p2 ? 3 : l6 ? 4 : i14 ? 5 : 0;
        // The schedule is accepted when it gives the wanted verdict. After 3000 attempts any valid
        // verdict is accepted. If none is found in 4000 attempts, the template starts again.
        if (verdict == want || attempt > 3000) {
            found = true;
            break;
        }
    }
    if (!found)
        return restSchedule(rng);
    std::string list;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The slot numbers are turned into HHMM times. An end at slot 0 prints as 2400, so a block
        // ending at midnight does not show as 0000.
        const int s = blocks[i].first % 48, e = (blocks[i].first + blocks[i].second) % 48;
        list += std::string(i ? (i + 1 == blocks.size() ? " and " : ", ") : "") + hhmm(s * 30) +
                "-" + (e == 0 ? std::string("2400") : hhmm(e * 30));
    }
    Generated g;
    // p holds the form and the number of blocks, then the start and length of each block in half
    // hours, in order.
    g.p = {double(v), double(blocks.size())};
    for (auto [s, l] : blocks) {
        g.p.push_back(s);
        g.p.push_back(l);
    }
    const std::string stem = "An engineer works " + list +
                             " every day, the same each day, and rests at all other times. ";
    // The explanation is shared by all three forms and quotes every figure checkRest measured.
    const std::string exp =
        "Rest over the daily cycle: " + str(r.total, 1) + " h in " + std::to_string(r.periods) +
        " period" + (r.periods == 1 ? "" : "s") + ", the longest " + str(r.longest, 1) +
        " h; the longest spell without rest " + str(r.longestWork, 1) + " h; 7 days give " +
        str(r.total * 7, 1) +
        " h. STCW Code section A-VIII/1 (and MLC Standard A2.3): at least 10 h of rest in any "
        "24 h and 77 h in any 7 days; at most two periods, one of at least 6 h; no more than 14 "
        "h between consecutive rest periods.\nKey words: hours of rest, STCW A-VIII/1, 77 hours";
    if (v == 0) {
        std::vector<std::string> wrong;
        for (int k = 0; k < 6; ++k)
            if (k != verdict)
                wrong.push_back(std::string(kVerdict[static_cast<std::size_t>(k)]));
        // The five wrong verdicts are shuffled before being passed on.
        rng.shuffle(wrong);
        g.q = makeQuestion(rng, kTopic,
                           stem +
                               "Counting rest periods over the daily cycle, does the schedule "
                               "comply with STCW?",
                           std::string(kVerdict[static_cast<std::size_t>(verdict)]), wrong, exp);
    } else if (v == 1) {
        // The first distractor is the working time. When rest is exactly 12 h, that would equal
        // the answer, so 1 h is added to it.
        g.q = numericQuestion(
            rng, kTopic, stem + "How many hours of rest does he get in 24 hours?", r.total, 1, " h",
            {24.0 - r.total + (r.total == 12 ? 1.0 : 0.0), r.total * 7.0 / 10.0, r.longest}, exp);
    } else {
        g.q =
            numericQuestion(rng, kTopic, stem + "How long is his longest unbroken rest period?",
                            r.longest, 1, " h", {r.total, r.total - r.longest, r.longestWork}, exp);
    }
    return g;
}

// p: form, then
//   0 medical certificate: year, month, day of issue, age
//   1 expiry at sea: year, month, day of expiry
//   2 sea service: months of three contracts
Generated stcwCertificates(Rng& rng) {
    // Three forms: medical certificate expiry, extension at sea, and revalidation by sea service.
    const int v = rng.uniformInt(0, 2);
    constexpr std::string_view kTopic = "Medical certificates and revalidation under STCW";
    Generated g;
    if (v == 0) {
        const Date d = randomDate(rng);
        // rng.chance(20) makes the rating 17. Otherwise the age is 19 to 60, so 18 never appears.
        const int age = rng.chance(20) ? 17 : rng.uniformInt(19, 60);
        // Under 18 the certificate runs 12 months, otherwise 24. The first distractor swaps the
        // two.
        const int mo = age < 18 ? 12 : 24;
        g.p = {0, double(d.y), double(d.m), double(d.d), double(age)};
        g.q = makeQuestion(
            rng, kTopic,
            "A " + std::to_string(age) +
                "-year-old engine rating's medical fitness certificate is issued on " +
                dateText(d) + " for the longest period STCW allows. When does it expire?",
            dateText(addMonths(d, mo)),
            {dateText(addMonths(d, age < 18 ? 24 : 12)), dateText(addMonths(d, 60)),
             dateText(addMonths(d, 72)), dateText(addMonths(d, 36))},
            "STCW regulation I/9 and section A-I/9: a medical certificate is valid for at most 2 "
            "years, "
            "or 1 year for a seafarer under 18 (colour vision up to 6 years).\nKey words: medical "
            "certificate, two years, STCW I/9");
    } else if (v == 1) {
        const Date d = randomDate(rng);
        g.p = {1, double(d.y), double(d.m), double(d.d)};
        // The certificate continues until the next suitable port, for at most 3 months after the
        // expiry date.
        g.q = makeQuestion(rng, kTopic,
                           "An engineer's medical certificate expires on " + dateText(d) +
                               " during a long ocean passage. Until what date at the latest may it "
                               "continue in force "
                               "if no port with a recognised medical practitioner is reached?",
                           dateText(addMonths(d, 3)),
                           {dateText(d), dateText(addMonths(d, 1)), dateText(addMonths(d, 6)),
                            dateText(addMonths(d, 12))},
                           "STCW regulation I/9 paragraph 6 (and MLC Standard A1.2.9): it "
                           "continues in force until the "
                           "next port of call with a recognised medical practitioner, but for no "
                           "more than 3 months: " +
                               dateText(addMonths(d, 3)) +
                               ".\nKey words: medical certificate, expiry at sea, 3 months");
    } else {
        // The three contracts total 2 to 17 months.
        const double a = rng.uniformInt(1, 6), b = rng.uniformInt(1, 6), c = rng.uniformInt(0, 5);
        const double tot = a + b + c;
        // Exactly 12 months starts the template again, so the total is never on the threshold.
        if (tot == 12)
            return stcwCertificates(rng);
        // ok means at least 12 months in five years. The distractor texts change with it, so none
        // of them agrees with the key.
        const bool ok = tot >= 12;
        g.p = {2, a, b, c};
        g.q = makeQuestion(
            rng, kTopic,
            "A second engineer seeks to revalidate her certificate by sea service alone. In the "
            "past "
            "five years she served " +
                str(a, 0) + ", " + str(b, 0) + " and " + str(c, 0) +
                " months on board as an engineer officer. Does this meet STCW?",
            ok ? "Yes: " + str(tot, 0) + " months, at least 12 in the last 5 years"
               : "No: " + str(tot, 0) + " months, fewer than the 12 required in 5 years",
            {ok ? "No: " + str(tot, 0) + " months, fewer than the 24 required in 5 years"
                : "Yes: " + str(tot, 0) + " months, at least 3 in the last 5 years",
             ok ? "No: the service must be in one continuous contract"
                : "Yes: any sea service at all revalidates the certificate",
             "No: revalidation always requires a written examination",
             ok ? "No: 36 months are required in 5 years" : "Yes: 6 months suffice in 5 years"},
            "STCW regulation I/11 and section A-I/11: continued competence by approved sea-going "
            "service performing functions of the certificate for at least 12 months in total "
            "during "
            "the preceding five years (or other routes: 3 months in a supernumerary or lower rank, "
            "a "
            "test or course). Total = " +
                str(tot, 0) + " months.\nKey words: revalidation, 12 months in 5 years, STCW I/11");
    }
    return g;
}

// ---- template list -------------------------------------------------------------------------

constexpr TemplateInfo kTemplates[] = {
    {"oeng.insulation", "Insulation resistance of motor windings", insulation, {}},
    {"oeng.winding_balance", "Motor winding resistance balance", windingBalance, {}},
    {"oeng.motor_protection", "Motor full-load current and protection", motorProtection, {}},
    {"oeng.cable_size", "Cable size and voltage drop", cableSize, {}},
    {"oeng.battery_charge",
     "Lead-acid batteries: specific gravity and charging",
     batteryCharge,
     {}},
    {"oeng.meter_readings", "Shunts, multipliers and meter accuracy", meterReadings, {}},
    {"oeng.earth_fault", "Earth faults and insulation on switchboard circuits", earthFault, {}},
    {"oeng.shock_discharge", "Shock current and stored charge after isolation", shockDischarge, {}},
    {"oeng.generator_tests",
     "Generator governor droop, load sharing and reverse power",
     generatorTests,
     {}},
    {"oeng.diagram_logic",
     "Reading circuit diagrams: gates, dividers and signals",
     diagramLogic,
     {}},
    {"oeng.drilling", "Drilling: spindle speed, feed and drilling time", drilling, {}},
    {"oeng.turning_time", "Turning: passes, feed and machining time", turningTime, {}},
    {"oeng.thread_pitch", "Screw threads: pitch, lead and depth", threadPitch, {}},
    {"oeng.shrink_fit", "Shrink fits and thermal expansion", shrinkFit, {}},
    {"oeng.fits_tolerances", "Limits and fits: clearance and interference", fitsTolerances, {}},
    {"oeng.welding", "Arc welding: current, heat input and electrodes", welding, {}},
    {"oeng.bolt_preload", "Bolt tightening: torque and pre-load", boltPreload, {}},
    {"oeng.material_stress", "Stress, strain and factor of safety", materialStress, {}},
    {"oeng.gland_packing", "Gland packing, gaskets and O-rings", glandPacking, {}},
    {"oeng.bearing_clearance",
     "Bearing clearance: lead wires, micrometers and bridge gauge",
     bearingClearance,
     {}},
    {"oeng.crank_deflection", "Crankshaft deflection readings", crankDeflection, {}},
    {"oeng.liner_wear", "Cylinder liner wear rate and remaining life", linerWear, {}},
    {"oeng.ring_gap", "Piston ring gaps and clearances", ringGap, {}},
    {"oeng.hydraulic_circuit", "Hydraulic cylinders and accumulators", hydraulicCircuit, {}},
    {"oeng.pipe_flow", "Pipes and air receivers: flow and pressure", pipeFlow, {}},
    {"oeng.sewage", "Sewage discharge: distance, speed and rate", sewageDischarge, {}},
    {"oeng.garbage", "Garbage discharge outside special areas", garbageDischarge, {}},
    {"oeng.bilge_discharge",
     "Machinery-space bilge discharge: 15 ppm and where",
     bilgeDischarge,
     {}},
    {"oeng.changeover",
     "Fuel change-over before entering an emission control area",
     changeover,
     {}},
    {"oeng.bilge_holding", "Bilge holding tank and separator running time", bilgeHolding, {}},
    {"oeng.sludge", "Sludge tank capacity and sludge production", sludgeTank, {}},
    {"oeng.bunkering", "Bunkering: quantities, topping off and samples", bunkering, {}},
    {"oeng.ballast_exchange", "Ballast water exchange", ballastExchange, {}},
    {"oeng.emissions", "Exhaust emissions: CO2 from fuel and NOx limits", emissions, {}},
    {"oeng.oil_record_book", "Oil Record Book Part I: operation codes", oilRecordBook, {}},
    {"oeng.ballast_list", "List from ballast transfer between wing tanks", ballastList, {}},
    {"oeng.ballast_draught", "Draughts after taking in ballast", ballastDraught, {}},
    {"oeng.free_surface_tank",
     "Slack tanks: free surface moment and fluid GM",
     freeSurfaceTank,
     {}},
    {"oeng.bilging", "Bilging a compartment: sinkage and flooding rate", bilging, {}},
    {"oeng.watertight_load",
     "Water pressure on watertight doors and bulkheads",
     watertightLoad,
     {}},
    {"oeng.tank_sounding", "Tank soundings, ullages and trim correction", tankSounding, {}},
    {"oeng.hull_wastage", "Hull plating: thickness gauging and wastage", hullWastage, {}},
    {"oeng.draught_means", "Draught readings: mean of means, hog and sag", draughtMeans, {}},
    {"oeng.survey_window", "Survey windows and certificate expiry dates", surveyWindow, {}},
    {"oeng.drill_due", "Drill intervals: when the next drill is due", drillDue, {}},
    {"oeng.rest_schedule", "Hours of rest: checking a daily work schedule", restSchedule, {}},
    {"oeng.stcw_certificates",
     "Medical certificates and revalidation under STCW",
     stcwCertificates,
     {}},
    // NEXT TEMPLATES
};

// Each row links a knowledge-item code and heading to a template id from kTemplates. The ids must
// match exactly. A template may serve several items: for example, oeng.bolt_preload appears under
// both engoptc8 and engoptc9.
constexpr TemplateUse kUses[] = {
    {"engoptc7", "Electrical safety and isolation", "oeng.shock_discharge"},
    {"engoptc7", "Maintenance of electrical machines and DC systems", "oeng.insulation"},
    {"engoptc7", "Maintenance of electrical machines and DC systems", "oeng.winding_balance"},
    {"engoptc7", "Maintenance of electrical machines and DC systems", "oeng.battery_charge"},
    {"engoptc7", "Fault detection and location", "oeng.earth_fault"},
    {"engoptc7", "Fault detection and location", "oeng.cable_size"},
    {"engoptc7", "Testing and measuring equipment", "oeng.meter_readings"},
    {"engoptc7", "Function and performance tests", "oeng.generator_tests"},
    {"engoptc7", "Function and performance tests", "oeng.motor_protection"},
    {"engoptc7", "Electrical and electronic diagrams", "oeng.diagram_logic"},
    {"engoptc8", "Machine tools", "oeng.drilling"},
    {"engoptc8", "Machine tools", "oeng.turning_time"},
    {"engoptc8", "Properties and parameters in fabrication", "oeng.thread_pitch"},
    {"engoptc8", "Properties and parameters in fabrication", "oeng.shrink_fit"},
    {"engoptc8", "Properties and parameters in fabrication", "oeng.fits_tolerances"},
    {"engoptc8", "Fabrication and repair processes", "oeng.welding"},
    {"engoptc8", "Hand tools", "oeng.bolt_preload"},
    {"engoptc8", "Materials", "oeng.material_stress"},
    {"engoptc8", "Sealants and packings", "oeng.gland_packing"},
    {"engoptc9", "Basic mechanical knowledge", "oeng.bolt_preload"},
    {"engoptc9", "Design and materials of equipment", "oeng.material_stress"},
    {"engoptc9", "Dismantling, adjustment and reassembly", "oeng.fits_tolerances"},
    {"engoptc9", "Dismantling, adjustment and reassembly", "oeng.shrink_fit"},
    {"engoptc9", "Basic mechanical knowledge", "oeng.thread_pitch"},
    {"engoptc9", "Dismantling, adjustment and reassembly", "oeng.bearing_clearance"},
    {"engoptc9", "Dismantling, adjustment and reassembly", "oeng.ring_gap"},
    {"engoptc9", "Specialised tools and measuring instruments", "oeng.crank_deflection"},
    {"engoptc9", "Specialised tools and measuring instruments", "oeng.liner_wear"},
    {"engoptc9", "Piping, hydraulic and pneumatic diagrams", "oeng.hydraulic_circuit"},
    {"engoptc9", "Piping, hydraulic and pneumatic diagrams", "oeng.pipe_flow"},
    {"engoptc10", "Anti-pollution procedures and equipment", "oeng.sewage"},
    {"engoptc10", "Anti-pollution procedures and equipment", "oeng.garbage"},
    {"engoptc10", "Anti-pollution procedures and equipment", "oeng.bilge_discharge"},
    {"engoptc10", "Anti-pollution procedures and equipment", "oeng.bilge_holding"},
    {"engoptc10", "Anti-pollution procedures and equipment", "oeng.oil_record_book"},
    {"engoptc10", "Precautions against pollution", "oeng.changeover"},
    {"engoptc10", "Precautions against pollution", "oeng.sludge"},
    {"engoptc10", "Precautions against pollution", "oeng.bunkering"},
    {"engoptc10", "Proactive environmental measures", "oeng.ballast_exchange"},
    {"engoptc10", "Proactive environmental measures", "oeng.emissions"},
    {"engoptc15", "MARPOL", "oeng.sewage"},
    {"engoptc15", "MARPOL", "oeng.garbage"},
    {"engoptc15", "MARPOL", "oeng.bilge_discharge"},
    {"engoptc15", "MARPOL", "oeng.changeover"},
    {"engoptc11", "Stability tables and diagrams", "oeng.ballast_list"},
    {"engoptc11", "Stability tables and diagrams", "oeng.free_surface_tank"},
    {"engoptc11", "Draught and tank quantities", "oeng.ballast_draught"},
    {"engoptc11", "Draught and tank quantities", "oeng.tank_sounding"},
    {"engoptc11", "Draught and tank quantities", "oeng.draught_means"},
    {"engoptc11", "Watertight integrity", "oeng.watertight_load"},
    {"engoptc11", "Partial loss of intact buoyancy", "oeng.bilging"},
    {"engoptc11", "Principal structural members", "oeng.hull_wastage"},
    {"engoptc15", "SOLAS", "oeng.survey_window"},
    {"engoptc15", "SOLAS", "oeng.drill_due"},
    {"engoptc15", "STCW", "oeng.rest_schedule"},
    {"engoptc15", "STCW", "oeng.stcw_certificates"},
    {"engoptc16", "Conventions and national legislation", "oeng.rest_schedule"},
    {"engoptc16", "Conventions and national legislation", "oeng.stcw_certificates"},
    {"engoptc16", "Conventions and national legislation", "oeng.survey_window"},
    {"engoptc16", "Personnel management and training", "oeng.drill_due"},
    // NEXT USES
};

}  // namespace

// Returns a view over the static template table. The table lives for the whole program, so the
// span stays valid.
std::span<const TemplateInfo> engineOperationalShipTemplates() {
    return kTemplates;
}

// Returns a view over the static use table, which likewise stays valid for the whole program.
std::span<const TemplateUse> engineOperationalShipUses() {
    return kUses;
}

}  // namespace velmor::bankgen
