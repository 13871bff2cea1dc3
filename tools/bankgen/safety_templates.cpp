// Computed templates of safe working, hours of rest and medical care. Parameters (the `p` of
// each result) are listed above each template.

#include <array>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// p: variant (0 ppm to %vol, 1 %vol to ppm, 2 %LEL), a, b
Generated gasUnits(Rng& rng) {
    // Three variants are chosen by v, and v is stored first in g.p so that the variant can be told
    // apart from the parameters alone. The other two slots of p hold that variant's concentration
    // and, for the %LFL case only, the gas's LFL.
    const int v = rng.uniformInt(0, 2);
    Generated g;
    if (v == 0) {
        // ppm is always a whole multiple of 25. Because 1 % by volume is 10,000 ppm, 1000 ppm
        // gives 0.1000 % vol, written with four decimals to match the precision of 4 passed below.
        // The distractors divide by 1000, 100,000 and 100, each one a slip of a power of ten.
        const double ppm = rng.uniformInt(1, 400) * 25;
        g.p = {0.0, ppm, 0.0};
        g.q = numericQuestion(
            rng, "Gas concentration units",
            "A gas detector reads " + str(ppm, 0) + " ppm. What is this as a percentage by volume?",
            ppm / 10000.0, 4, " % vol", {ppm / 1000.0, ppm / 100000.0, ppm / 100.0},
            "1 % by volume = 10,000 ppm, so " + str(ppm, 0) + " ppm = " + str(ppm / 10000.0, 4) +
                " % vol.\nKey words: ppm, percent by volume, gas testing");
    } else if (v == 1) {
        // The percentage is stepped in hundredths. For example, 0.35 % vol × 10,000 = 3500 ppm.
        // The distractors multiply by 1000, 100 and 1e6 instead of 10,000.
        const double pct = rng.stepped(0.01, 2.50, 0.01);
        g.p = {1.0, pct, 0.0};
        g.q = numericQuestion(
            rng, "Gas concentration units",
            "A gas concentration of " + str(pct, 2) + " % by volume equals how many ppm?",
            pct * 10000.0, 0, " ppm", {pct * 1000.0, pct * 100.0, pct * 1e6},
            str(pct, 2) + " % x 10,000 = " + str(pct * 10000.0, 0) +
                " ppm.\nKey words: ppm, "
                "percent by volume");
    } else {
        // Pairs a gas name with its lower flammable limit in % by volume. The limit is used both
        // in the question text and in the calculation.
        struct Gas {
            const char* name;
            double lel;
        };
        static constexpr std::array<Gas, 3> kGas{
            {{"methane", 5.0}, {"propane", 2.1}, {"hydrogen", 4.0}}};
        // Each pick chooses one of the three gases. The chosen gas's LFL, not its index, is what
        // ends up in p.
        const Gas& gas = rng.pick(std::span<const Gas>(kGas));
        // The concentration never exceeds 80 % of the gas's LFL, so the answer stays at or below
        // about 80 % LFL. For methane (LFL 5.0) with c = 1.25, the answer is 1.25 / 5.0 × 100 =
        // 25.0 % LFL. The distractors invert the ratio, multiply the two values, or scale by 10
        // instead of 100.
        const double c = rng.stepped(0.05, gas.lel * 0.8, 0.05);
        g.p = {2.0, c, gas.lel};
        g.q = numericQuestion(
            rng, "Gas concentration units",
            "Taking the lower flammable limit of " + std::string(gas.name) + " as " +
                str(gas.lel, 1) + " % by volume, what does a concentration of " + str(c, 2) +
                " % by volume read on "
                "a %LFL (%LEL) scale?",
            c / gas.lel * 100.0, 1, " % LFL",
            {gas.lel / c, c * gas.lel, c / 100.0 * gas.lel * 10.0},
            "%LFL = concentration / LFL x 100 = " + str(c, 2) + " / " + str(gas.lel, 1) +
                " x 100 = " + str(c / gas.lel * 100.0, 1) +
                " %. IMO Resolution A.1050(27) requires not more than "
                "1 % LFL before entering an enclosed space.\nKey words: LFL, LEL, flammable "
                "atmosphere, enclosed space");
    }
    return g;
}

constexpr std::array<const char*, 12> kHazards{"working aloft on the foremast",
                                               "hot work in the engine room",
                                               "entry into a ballast tank",
                                               "overhauling a purifier",
                                               "mooring operations in strong wind",
                                               "painting over the side",
                                               "handling drums of corrosive cargo",
                                               "changing a lifeboat fall",
                                               "replacing a cargo hose",
                                               "working on a 440 V switchboard",
                                               "lifting a cylinder head",
                                               "chipping rust on deck"};

// p: likelihood, severity
Generated risk(Rng& rng) {
    // Both ratings lie on 1–5 scales, so r = l × s runs from 1 to 25.
    const int l = rng.uniformInt(1, 5);
    const int s = rng.uniformInt(1, 5);
    const char* hazard = rng.pick(std::span<const char* const>(kHazards));
    // These thresholds must match the matrix quoted in the question text: up to 4 is low, up to 9
    // is medium, and anything above is high. For example, l = 3 and s = 4 give r = 12, shown as
    // "12 (high)".
    auto band = [](int r) { return r <= 4 ? "low" : r <= 9 ? "medium" : "high"; };
    // Formats a score as "n (band)". It captures band by reference, so every option, right or
    // wrong, is banded by the same rule.
    auto text = [&](int r) { return std::to_string(r) + " (" + band(r) + ")"; };
    const int r = l * s;
    Generated g;
    // Only the two ratings are recorded. The hazard drawn above appears in the question text but
    // not in p.
    g.p = {double(l), double(s)};
    // The distractors cover adding the ratings instead of multiplying, the correct score with a
    // rotated band (low to medium, medium to high, high to low, so the band is always wrong), and
    // scores moved by ±5 or +10. std::max keeps the lowered score at least 1.
    g.q = makeQuestion(
        rng, "Risk assessment matrix",
        std::string("In a risk assessment for ") + hazard + ", likelihood is rated " +
            std::to_string(l) + " and severity " + std::to_string(s) +
            " on 1-5 scales. The "
            "company's matrix rates 1-4 low, 5-9 medium, 10-25 high. What is the risk?",
        text(r),
        {text(l + s),
         std::to_string(r) + " (" +
             (r <= 4   ? "medium"
              : r <= 9 ? "high"
                       : "low") +
             ")",
         text(r + 5), text(std::max(1, r - 5)), text(r + 10)},
        "Risk = likelihood x severity = " + std::to_string(l) + " x " + std::to_string(s) + " = " +
            std::to_string(r) + ", which the matrix rates " + band(r) +
            ". Control measures "
            "should reduce it to as low as reasonably practicable before the work starts.\nKey "
            "words: risk assessment, likelihood, severity, risk matrix");
    return g;
}

// p: variant (0 one day, 1 seven days), first value, second value (hours)
Generated restHours(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    Generated g;
    if (v == 0) {
        // r1 and r2 are half-hour steps from 2 h. r2 is capped so that r1 + r2 ≤ 22 and neither
        // period exceeds 10 h. For example, 7.0 + 4.0 = 11.0 h with a 7 h period is compliant,
        // while 5.5 + 5.0 = 10.5 h fails because neither period reaches 6 h.
        const double r1 = rng.stepped(2.0, 10.0, 0.5);
        const double r2 = rng.stepped(2.0, std::min(10.0, 22.0 - r1), 0.5);
        const double total = r1 + r2;
        const bool longOk = std::max(r1, r2) >= 6.0;
        const bool ok = total >= 10.0 && longOk;
        const std::string t = fixed(total, 1) + " h";
        std::string right, w1, w2, w3;
        // The branch order matters. A day that has both under 10 h in total and no 6 h period is
        // reported for its total, because the total test comes before the period test. Each
        // branch's wrong options misstate the rule (12 h, 8 h, 4 h, or no splitting allowed).
        if (ok) {
            right = "Compliant: " + t + " of rest, one period at least 6 h";
            w1 = "Not compliant: at least 12 h of rest are required";
            w2 = "Not compliant: rest may not be split into two periods";
            w3 = "Compliant only if neither period exceeds 6 h";
        } else if (total < 10.0) {
            right = "Not compliant: only " + t + " of rest, 10 h required";
            w1 = "Compliant: " + t + " of rest, one period at least 6 h";
            w2 = "Compliant: the minimum is 8 h in 24 h";
            w3 = "Not compliant: rest may not be split into two periods";
        } else {
            right = "Not compliant: neither rest period is at least 6 h";
            w1 = "Compliant: " + t + " of rest in two periods";
            w2 = "Not compliant: only " + t + " of rest, 12 h required";
            w3 = "Compliant: the longer period need only be 4 h";
        }
        g.p = {0.0, r1, r2};
        g.q = makeQuestion(
            rng, "Hours of rest",
            "In a 24-hour period a watchkeeper has two rest periods of " + str(r1, 1) + " h and " +
                str(r2, 1) + " h. Is this compliant with STCW?",
            right, {w1, w2, w3},
            "STCW Code section A-VIII/1 (and MLC 2006): at least 10 hours of rest in any 24-hour "
            "period and 77 hours in any 7-day period; rest may be divided into no more than two "
            "periods, one of them at least 6 hours long. Here total = " +
                t +
                ".\nKey words: "
                "hours of rest, STCW A-VIII/1, fatigue");
    } else {
        // days is used only to print "7" in the explanation. The total itself hard-codes six
        // ordinary days plus one changed seventh day.
        const double days = 7;
        // The total is 7 × base + extra. With base 10.5 and extra −3.0, the total is 63 + 7.5 =
        // 70.5 h, which is below 77, so the answer is No. With base 11.0 and extra 0, the total is
        // exactly 77.0 h, which passes because the test is ≥. The wrong thresholds offered depend
        // on ok, so that each distractor contradicts the correct verdict.
        const double base = rng.stepped(9.5, 12.5, 0.5);
        const double extra = rng.stepped(-4.0, 4.0, 0.5);
        const double total = base * 6 + (base + extra);
        const bool ok = total >= 77.0;
        g.p = {1.0, base, extra};
        const std::string t = fixed(total, 1) + " h";
        g.q = makeQuestion(
            rng, "Hours of rest",
            "Over 7 days an officer rests " + str(base, 1) + " h on each of six days and " +
                str(base + extra, 1) + " h on the seventh. Is the 7-day total compliant with STCW?",
            ok ? "Yes: " + t + " is at least the 77 h required"
               : "No: " + t + " is below the 77 h required",
            {ok ? "No: " + t + " is below the 84 h required"
                : "Yes: " + t + " is at least the 70 h required",
             ok ? "No: " + t + " is below the 91 h required" : "Yes: only 10 h a day are checked",
             "Yes: the 7-day total is not regulated", "No: at least 98 h are required"},
            "STCW Code A-VIII/1: at least 77 hours of rest in any 7-day period. Total = 6 x " +
                str(base, 1) + " + " + str(base + extra, 1) + " = " + t + " over " + str(days, 0) +
                " days.\nKey words: hours of rest, 77 hours, 7-day period");
    }
    return g;
}

// Pairs a body region with its adult rule-of-nines percentage.
struct Region {
    const char* name;
    int pct;
};
// The eight percentages add up to 100 (3 × 9 + 4 × 18 + 1). Bit i of the burns mask stands for
// entry i, so reordering this table changes the meaning of every stored mask.
constexpr std::array<Region, 8> kRegions{{{"the head and neck", 9},
                                          {"the right arm", 9},
                                          {"the left arm", 9},
                                          {"the front of the trunk", 18},
                                          {"the back of the trunk", 18},
                                          {"the right leg", 18},
                                          {"the left leg", 18},
                                          {"the perineum", 1}}};

// p: bit mask of burned regions
Generated burns(Rng& rng) {
    // mask starts at 0, so the loop draws at least once. It redraws until between 1 and 4 of the 8
    // region bits are set. For example, mask 10 (binary 1010) selects the right arm and the front
    // of the trunk, giving 9 + 18 = 27 %.
    int mask = 0;
    while (mask == 0 || __builtin_popcount(static_cast<unsigned>(mask)) > 4) {
        mask = rng.uniformInt(1, 255);
    }
    int pct = 0, count = 0;
    std::string list;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        if (mask & (1 << i)) {
            pct += kRegions[i].pct;
            ++count;
            names.emplace_back(kRegions[i].name);
        }
    }
    // Joins the names as "a", "a and b" or "a, b and c", putting " and " only before the last
    // name.
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    Generated g;
    g.p = {double(mask)};
    // The largest possible total is four 18 % regions, which is 72 %. The distractors are 9 % per
    // region, the true total plus 9, and the true total minus 9 with a floor of 1.
    g.q = numericQuestion(
        rng, "Burns: rule of nines",
        "A crew member has burns over the whole of " + list +
            ". Using the rule of nines, what "
            "percentage of body surface is burned?",
        pct, 0, " %", {9.0 * count, pct + 9.0, std::max(1, pct - 9) * 1.0},
        "Rule of nines (adult): head and neck 9 %, each arm 9 %, front of trunk 18 %, back of "
        "trunk 18 %, each leg 18 %, perineum 1 %. Total = " +
            std::to_string(pct) +
            " %.\nKey "
            "words: rule of nines, body surface area, burns");
    return g;
}

// p: variant (0 total 24 h, 1 first 8 h), mass kg, % burned
Generated parkland(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double kg = rng.uniformInt(50, 110);
    const double pct = rng.uniformInt(10, 60);
    // The 24-hour volume is 4 mL × kg × % burned. For a 70 kg casualty with 30 % burns, that is
    // 8400 mL in 24 h, and half of it, 4200 mL, in the first 8 h. Variant 1 asks for that half.
    const double total = 4.0 * kg * pct;
    Generated g;
    g.p = {double(v), kg, pct};
    g.q = numericQuestion(
        rng, "Fluid replacement for burns",
        "Using the Parkland formula (4 mL x body mass in kg x % burned, half in the first 8 "
        "hours), "
        "how much fluid does a " +
            str(kg, 0) + " kg casualty with " + str(pct, 0) +
            " % burns "
            "need " +
            (v == 0 ? "in the first 24 hours?" : "in the first 8 hours?"),
        v == 0 ? total : total / 2.0, 0, " mL",
        {v == 0 ? total / 2.0 : total, 2.0 * kg * pct, kg * pct, v == 0 ? total * 2 : total / 4.0},
        "Fluid = 4 x " + str(kg, 0) + " x " + str(pct, 0) + " = " + str(total, 0) +
            " mL in 24 h, "
            "half of it (" +
            str(total / 2.0, 0) +
            " mL) in the first 8 hours from the time of the "
            "burn.\nKey words: Parkland formula, fluid resuscitation, burns",
        2);
    return g;
}

// p: variant (0 dose mg, 1 volume mL), mg per kg, mass kg, concentration mg/mL
Generated dose(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double mgkg = rng.pick({0.1, 0.5, 1.0, 1.5, 2.0, 5.0, 10.0, 15.0});
    const double kg = rng.uniformInt(45, 110);
    const double conc = rng.pick({1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0});
    // For example, 1.5 mg/kg × 80 kg = 120 mg. At 50 mg/mL, the volume is 120 / 50 = 2.40 mL. The
    // concentration is drawn in both variants, so the sequence of random draws before the branch
    // does not depend on v.
    const double mg = mgkg * kg;
    Generated g;
    // p keeps the concentration even in variant 0, which does not print it.
    g.p = {double(v), mgkg, kg, conc};
    if (v == 0) {
        g.q =
            numericQuestion(rng, "Medicine dose by body mass",
                            "A medicine is prescribed by radio medical advice at " + str(mgkg, 1) +
                                " mg per kg of "
                                "body mass. What dose does a " +
                                str(kg, 0) + " kg patient receive?",
                            mg, 1, " mg", {kg / mgkg, mg / 10.0, mg * 2.2},
                            "Dose = dose rate x body mass = " + str(mgkg, 1) + " x " + str(kg, 0) +
                                " = " + str(mg, 1) + " mg.\nKey words: dose, mg/kg, body mass");
    } else {
        g.q =
            numericQuestion(rng, "Medicine dose by body mass",
                            "A dose of " + str(mgkg, 1) + " mg/kg is ordered for a " + str(kg, 0) +
                                " kg patient. "
                                "The injection contains " +
                                str(conc, 0) + " mg per mL. What volume is given?",
                            mg / conc, 2, " mL", {mg * conc, conc / mg, mgkg / conc},
                            "Dose = " + str(mgkg, 1) + " x " + str(kg, 0) + " = " + str(mg, 1) +
                                " mg; volume = dose / "
                                "concentration = " +
                                str(mg, 1) + " / " + str(conc, 0) + " = " + str(mg / conc, 2) +
                                " mL.\nKey words: dose, concentration, volume to give",
                            2);
    }
    return g;
}

// p: volume mL, hours, drop factor drops/mL
Generated drip(Rng& rng) {
    const double vol = rng.pick({250.0, 500.0, 1000.0});
    const double h = rng.uniformInt(1, 12);
    const double df = rng.pick({10.0, 15.0, 20.0, 60.0});
    // Drops per minute = volume × drop factor / (hours × 60). For example, 1000 mL over 8 h with a
    // 20 drops/mL set gives 20,000 / 480 ≈ 41.7, shown with no decimals. h is at least 1, so the
    // divisor is at least 60. The distractors drop the drop factor, leave the time in hours, or
    // divide by the drop factor instead of multiplying.
    const double rate = vol * df / (h * 60.0);
    Generated g;
    g.p = {vol, h, df};
    g.q = numericQuestion(rng, "Infusion drip rate",
                          str(vol, 0) + " mL of fluid is to run over " + str(h, 0) +
                              " hours through a giving set of " + str(df, 0) +
                              " drops per mL. What drip rate is set?",
                          rate, 0, " drops/min", {vol / (h * 60.0), vol * df / h, vol / df / h},
                          "Drops per minute = volume x drop factor / minutes = " + str(vol, 0) +
                              " x " + str(df, 0) + " / " + str(h * 60.0, 0) + " = " + str(rate, 0) +
                              ".\nKey words: infusion, drip rate, "
                              "drop factor");
    return g;
}

// Each computed template registers a generator and leaves the fact list empty, the reverse of
// safety_facts.cpp. Each title here matches the title string its generator passes when building
// the question, so a rename has to be made in both places.
constexpr TemplateInfo kTemplates[] = {
    {"safety.gas_units", "Gas concentration units", gasUnits, {}},
    {"safety.risk", "Risk assessment matrix", risk, {}},
    {"safety.rest_hours", "Hours of rest", restHours, {}},
    {"med.burns", "Burns: rule of nines", burns, {}},
    {"med.parkland", "Fluid replacement for burns", parkland, {}},
    {"med.dose", "Medicine dose by body mass", dose, {}},
    {"med.drip", "Infusion drip rate", drip, {}},
};

}  // namespace

// Returns a view of the static kTemplates array. The span stays valid for the whole run, and its
// seven entries cannot be changed through it.
std::span<const TemplateInfo> safetyTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
