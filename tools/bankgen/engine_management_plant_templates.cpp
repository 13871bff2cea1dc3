// Computed templates written for the engine management level, plant planning and operation,
// propulsion, fuel, lubrication, electrical and electronic equipment, maintenance, and the
// knowledge items they serve. Parameters (the `p` of each result) are listed above each template;
// the first parameter is always the question form.

#include <algorithm>
#include <array>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// Every generator ends by passing its parameter vector and its finished question through here.
// Both are moved into the Generated, so the caller's locals are left moved-from; nothing in the
// generators reads them after the call.
Generated result(std::vector<double> p, Quiztion q) {
    Generated g;
    g.q = std::move(q);
    g.p = std::move(p);
    return g;
}

// "Two" ... "Nine": small counts written as words, so that the neighbouring counts offered as
// wrong answers are not taken for rounding differences of the key.
std::string countWord(int n) {
    // Index n holds the word for n, so index 0 gives "None" rather than "Zero" and index 9 gives
    // "Nine"; the array has exactly ten entries to match the n < 10 test below.
    static constexpr std::array<const char*, 10> kWords{"None", "One", "Two",   "Three", "Four",
                                                        "Five", "Six", "Seven", "Eight", "Nine"};
    // Only 0 to 9 become words; a negative count or one of ten or more falls back to digits, so
    // countWord(3) gives "Three" and countWord(12) gives "12".
    return n >= 0 && n < 10 ? kWords[static_cast<std::size_t>(n)] : std::to_string(n);
}

// ---- electrical plant ----------------------------------------------------------------------

// p: form (0 kVA, 1 line current, 2 reactive power, 3 largest kW at a low power factor,
//    4 loading of the rating), voltage V, load kW, power factor, generator rating kVA
Generated genLoad(Rng& rng) {
    // The form picks one of five questions; every branch below returns, and form 4 is the
    // fall-through at the end.
    const int f = rng.uniformInt(0, 4);
    // The supply voltage then selects one of the three load ranges below: 440 V is the only choice
    // below 500, 690 V the only one below 1000, and 6600 V takes the largest range.
    const double v = rng.pick({440.0, 690.0, 6600.0});
    // Larger loads go with higher voltages, so the line currents of form 1 stay in a plausible
    // band: 150 to 1200 kW at 440 V, 400 to 2400 kW at 690 V and 1500 to 6000 kW at 6600 V.
    const double kw = v < 500
                          ? rng.stepped(150, 1200, 10)
                          : (v < 1000 ? rng.stepped(400, 2400, 10) : rng.stepped(1500, 6000, 50));
    // Form 3 needs a power factor below 0.8 so that the alternator's kVA limit binds before the
    // engine's kW limit; its range of 0.60 to 0.75 guarantees that. The other forms use 0.70 to
    // 0.92.
    const double pf = f == 3 ? rng.stepped(0.60, 0.75, 0.01) : rng.stepped(0.70, 0.92, 0.01);
    // Apparent power S = P / cos φ; for example 800 kW at 0.80 gives 1000 kVA. It is the key of
    // form 0 and feeds the rating below.
    const double s = kw / pf;
    // The rating is S divided by a random loading factor of 0.55 to 1.05, then rounded up to a
    // whole multiple of 125 kVA. For S = 1000 kVA and a factor of 0.9 this gives 1111, then 8.89
    // steps, rounded up to 9, so 1125 kVA. Rounding up means the form 4 loading never exceeds the
    // drawn factor, so it stays at or below about 105 %.
    const double srat = 125.0 * std::ceil(s / rng.stepped(0.55, 1.05, 0.01) / 125.0);
    const std::string topic = "Generator loading: kW, kVA, power factor and current";
    // The rating is recorded for every form, even those whose question does not quote it.
    const std::vector<double> p{double(f), v, kw, pf, srat};
    // This sentence opens forms 0, 1, 2 and 4; form 3 writes its own text around the rating
    // instead.
    const std::string load = "A " + str(v, 0) + " V three-phase generator supplies " + str(kw, 0) +
                             " kW at a power factor of " + str(pf, 2) + " lagging. ";
    // The wrong answers are P x cos φ (multiplying instead of dividing), P / (cos φ x √3) and P x
    // √3 / cos φ, the usual slips with the same three numbers.
    if (f == 0) {
        return result(
            p,
            numericQuestion(rng, topic, load + "What apparent power does it deliver?", s, 0, " kVA",
                            {kw * pf, kw / (pf * kSqrt3), kw * kSqrt3 / pf},
                            "S = P / cos φ = " + str(kw, 0) + " / " + str(pf, 2) + " = " +
                                str(s, 0) + " kVA.\nKey words: apparent power, kVA, power factor"));
    }
    if (f == 1) {
        // Line current from active power in watts. For 800 kW at 440 V and 0.80: 800000 / (1.732 x
        // 440 x 0.80) = 800000 / 609.7, about 1312 A. The wrong answers drop √3, drop cos φ, or
        // multiply by cos φ.
        const double i = kw * 1000.0 / (kSqrt3 * v * pf);
        return result(
            p, numericQuestion(rng, topic, load + "What is the line current?", i, 0, " A",
                               {kw * 1000.0 / (v * pf), kw * 1000.0 / (kSqrt3 * v),
                                kw * 1000.0 * pf / (kSqrt3 * v)},
                               "I = P / (√3 x V x cos φ) = " + str(kw * 1000, 0) + " / (1.732 x " +
                                   str(v, 0) + " x " + str(pf, 2) + ") = " + str(i, 0) +
                                   " A.\nKey words: line current, three-phase power"));
    }
    if (f == 2) {
        // Q = P x tan(arccos cos φ); for 800 kW at 0.80 the angle's tangent is 0.75, so Q = 600
        // kvar, the same as √(S² − P²) with S = 1000 kVA, as the explanation notes.
        const double q = kw * std::tan(std::acos(pf));
        return result(p, numericQuestion(
                             rng, topic, load + "What reactive power does it supply?", q, 0,
                             " kvar", {s - kw, q * pf, s * (1.0 - pf)},
                             "Q = P x tan φ = " + str(kw, 0) + " x tan(arccos " + str(pf, 2) +
                                 ") = " + str(q, 0) + " kvar (or √(S² - P²) with S = " + str(s, 0) +
                                 " kVA).\nKey words: reactive power, kvar, power factor"));
    }
    if (f == 3) {
        // The largest active load within the alternator's current limit is S rated x cos φ. With
        // 1250 kVA at a load power factor of 0.70 this is 875 kW, below the 1000 kW engine rating
        // (1250 x 0.8) stated in the question, so the kVA limit governs; the 0.8 engine figure is
        // offered as a wrong answer.
        const double pmax = srat * pf;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "An alternator is rated " + str(srat, 0) +
                       " kVA at 0.8 power factor and its diesel engine is rated " +
                       str(srat * 0.8, 0) + " kW. The connected load runs at a power factor of " +
                       str(pf, 2) +
                       " lagging. What is the largest active load the set may carry without "
                       "exceeding the alternator's kVA rating?",
                   pmax, 0, " kW", {srat * 0.8, srat, srat * pf * pf},
                   "At a power factor below 0.8 the alternator's current (kVA) limit is reached "
                   "before the engine's kW limit: P = S x cos φ = " +
                       str(srat, 0) + " x " + str(pf, 2) + " = " + str(pmax, 0) +
                       " kW.\nKey words: kVA rating, low power factor, alternator current"));
    }
    // Loading is apparent power over rated apparent power; S = 1000 kVA on a 1250 kVA set gives
    // 80.0 %. The wrong answers divide kW, not kVA, by the rating, or use the 0.8-rated kW.
    const double pc = s / srat * 100.0;
    return result(
        p,
        numericQuestion(
            rng, topic,
            load + "The generator is rated " + str(srat, 0) +
                " kVA. At what percentage of its rating is it loaded?",
            pc, 1, " %", {kw / srat * 100.0, kw / (srat * 0.8) * 100.0, kw * pf / srat * 100.0},
            "Loading = S / S rated = (" + str(kw, 0) + " / " + str(pf, 2) + ") / " + str(srat, 0) +
                " x 100 = " + str(pc, 1) + " %.\nKey words: generator loading, kVA rating"));
}

// p: form (0 sets to run, 1 load per set, 2 spare capacity, 3 load to shed after a trip),
//    set rating kW, load kW, loading limit %, sets running (forms 1-3)
Generated genNumber(Rng& rng) {
    // Form 0 draws its own load and needs no running-set count; forms 1 to 3 share the set count,
    // load and opening sentence built after its branch.
    const int f = rng.uniformInt(0, 3);
    const double set = rng.pick({500.0, 750.0, 900.0, 1000.0, 1200.0, 1500.0, 2000.0, 2800.0});
    const double lim = rng.pick({80.0, 85.0, 90.0});
    const std::string topic = "Number of generators for a load with a loading limit";
    if (f == 0) {
        // The manoeuvring load spans 0.6 to 3.6 set ratings, so the number of sets needed under
        // the limit runs from one to about five.
        const double load = rng.stepped(0.6 * set, 3.6 * set, 10);
        // Sets needed under the loading limit, rounded up. Subtracting 1e-9 keeps an exact
        // multiple from being pushed one set higher by floating-point noise. With 1000 kW sets at
        // 85 %, each set may carry 850 kW: 1800 kW needs 2.12, so three sets, while 1700 kW gives
        // exactly 2.0 and stays at two.
        const int n = static_cast<int>(std::ceil(load / (set * lim / 100.0) - 1e-9));
        // The count that ignores the limit is the first wrong answer; for 1800 kW on 1000 kW sets
        // it gives two instead of three.
        const int naive = static_cast<int>(std::ceil(load / set - 1e-9));
        // Labels are words plus the right singular or plural noun, such as "One generator" or
        // "Three generators", so the choices are compared as counts rather than numbers.
        auto label = [](int k) { return countWord(k) + (k == 1 ? " generator" : " generators"); };
        // Form 0 stores the computed number of sets in the last parameter, where forms 1 to 3
        // store the number running.
        return result(
            {0.0, set, load, lim, double(n)},
            makeQuestion(rng, topic,
                         "The expected load during manoeuvring is " + str(load, 0) +
                             " kW. Each generator is rated " + str(set, 0) +
                             " kW and company instructions limit each running set to " +
                             str(lim, 0) + " % of its rating. How many generators must run?",
                         label(n),
                         {label(naive), label(n + 1), label(n > 1 ? n - 1 : n + 3), label(n + 2),
                          label(n + 3)},
                         "Sets = load / (rating x limit) = " + str(load, 0) + " / (" + str(set, 0) +
                             " x " + str(lim / 100.0, 2) + ") = " +
                             str(load / (set * lim / 100.0), 2) + ", rounded up: " + label(n) +
                             ".\nKey words: generator loading limit, power management, sets in "
                             "service"));
    }
    // Two to four sets share the load in forms 1 to 3.
    const int n = rng.uniformInt(2, 4);
    // The shared load is 45 to 85 % of the installed rating, so each set's loading in form 1 lies
    // in that band and the trip in form 3 may or may not overload the rest.
    const double load = rng.stepped(0.45 * set * n, 0.85 * set * n, 10);
    const std::vector<double> p{double(f), set, load, lim, double(n)};
    // The running-set count is written with std::to_string as digits, unlike the worded choices of
    // form 0.
    const std::string q0 = std::to_string(n) + " generators of " + str(set, 0) +
                           " kW each share a load of " + str(load, 0) + " kW equally. ";
    if (f == 1) {
        // Equal sharing makes each set's loading the total load over the total rating; three 1000
        // kW sets carrying 2100 kW are each at 70.0 %.
        const double pc = load / (n * set) * 100.0;
        return result(p, numericQuestion(
                             rng, topic, q0 + "At what percentage of rating is each?", pc, 1, " %",
                             {load / set * 100.0, pc * lim / 100.0, load / ((n - 1) * set) * 100.0},
                             "Each set = " + str(load, 0) + " / " + std::to_string(n) + " = " +
                                 str(load / n, 0) + " kW = " + str(pc, 1) + " % of " + str(set, 0) +
                                 " kW.\nKey words: load sharing, generator loading"));
    }
    if (f == 2) {
        // Spare capacity is the total allowed by the limit minus the present load. It goes
        // negative when the drawn load (up to 85 % of rating) exceeds an 80 % limit.
        const double spare = n * set * lim / 100.0 - load;
        // Any spare of 20 kW or less, including a negative one, redraws the whole question by
        // calling the generator again, so the key is always above 20 kW.
        if (spare <= 20.0)
            return genNumber(rng);
        return result(
            p, numericQuestion(rng, topic,
                               q0 + "The loading limit is " + str(lim, 0) +
                                   " % of rating. What is the largest extra load (for example a "
                                   "bow thruster) that may be started without another set?",
                               spare, 0, " kW",
                               {n * set - load, set * lim / 100.0 - load / n,
                                (n - 1) * set * lim / 100.0 - load / n},
                               "Available = sets x rating x limit - load = " + std::to_string(n) +
                                   " x " + str(set, 0) + " x " + str(lim / 100.0, 2) + " - " +
                                   str(load, 0) + " = " + str(spare, 0) +
                                   " kW.\nKey words: heavy consumer start, spare capacity, power "
                                   "management"));
    }
    // After one set trips, the remaining sets at 100 % carry (n − 1) x rating; the excess must be
    // shed. Three 1000 kW sets sharing 2300 kW leave 2000 kW, so 300 kW is shed.
    const double shed = load - (n - 1) * set;
    // When the remaining sets can take the load with 20 kW or less to shed, nothing meaningful
    // remains to ask, so the generator is called again.
    if (shed <= 20.0)
        return genNumber(rng);
    return result(
        p, numericQuestion(rng, topic,
                           q0 + "If one set trips, how much load must the preferential trips shed "
                                "so that the remaining sets are not loaded beyond 100 %?",
                           shed, 0, " kW", {load - (n - 1) * set * lim / 100.0, load / n, set},
                           "Remaining capacity = " + std::to_string(n - 1) + " x " + str(set, 0) +
                               " = " + str((n - 1) * set, 0) + " kW; shed = " + str(load, 0) +
                               " - " + str((n - 1) * set, 0) + " = " + str(shed, 0) +
                               " kW.\nKey words: preferential trip, non-essential load, "
                               "generator trip"));
}

// p: form (0 frequency at a load, 1 load on set 1, 2 common frequency, 3 no-load setting),
//    rated frequency Hz, droop set 1 %, droop set 2 %, rated kW of each set, load kW
Generated loadSharing(Rng& rng) {
    // Form 0 and form 3 concern one set alone; forms 1 and 2 concern two sets in parallel with
    // different droops.
    const int f = rng.uniformInt(0, 3);
    const double fr = rng.pick({50.0, 60.0});
    const double d1 = rng.stepped(2.0, 5.0, 0.5);
    // The second droop starts equal to the first and is redrawn until it differs, so the two sets
    // never share equally and the half-and-half wrong answer in form 1 is always wrong.
    double d2 = d1;
    while (d2 == d1)
        d2 = rng.stepped(2.0, 5.0, 0.5);
    // Both sets of forms 1 and 2 share this single rating; the inverse-droop share below holds
    // only for equal ratings.
    const double pr = rng.pick({600.0, 800.0, 1000.0, 1250.0, 1600.0, 2000.0});
    // A single set carries 20 to 100 % of its rating; two sets in parallel share 50 to 180 % of
    // one set's rating.
    const double load =
        f == 0 || f == 3 ? rng.stepped(0.2 * pr, pr, 10) : rng.stepped(0.5 * pr, 1.8 * pr, 10);
    // The no-load frequency of a set adjusted to give the rated frequency at full load: rated x (1
    // + droop). At 50 Hz and 4 % this is 52.00 Hz. Forms 0 and 2 use it; form 3 computes its own
    // setting.
    const double fnl = fr * (1.0 + d1 / 100.0);
    const std::vector<double> p{double(f), fr, d1, d2, pr, load};
    const std::string topic = "Load sharing of generators by governor droop";
    const std::string kw = "\nKey words: governor droop, speed droop, load sharing";
    if (f == 0) {
        // The droop line falls linearly from the no-load frequency at zero load to the rated
        // frequency at full load. For 52 Hz, 4 %, 500 of 1000 kW: 52 − 0.04 x 50 x 0.5 = 51.00 Hz.
        const double fq = fnl - d1 / 100.0 * fr * load / pr;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A " + str(pr, 0) + " kW generator has a governor droop of " + str(d1, 1) +
                       " % and is set to give " + str(fr, 0) +
                       " Hz at full load. What is its frequency when it carries " + str(load, 0) +
                       " kW alone?",
                   fq, 2, " Hz",
                   {fr - d1 / 100.0 * fr * load / pr, fnl, fr + d1 / 100.0 * fr * load / pr},
                   "No-load frequency = " + str(fr, 0) + " x (1 + " + str(d1 / 100.0, 3) +
                       ") = " + str(fnl, 2) + " Hz; f = " + str(fnl, 2) + " - " +
                       str(d1 / 100.0, 3) + " x " + str(fr, 0) + " x " + str(load, 0) + " / " +
                       str(pr, 0) + " = " + str(fq, 2) + " Hz." + kw));
    }
    // With the same no-load setting and equal ratings, both sets run at one frequency, so each
    // set's load times its droop is equal, and the loads are inversely proportional to the droops.
    // For droops of 3 and 5 % sharing 1600 kW, set 1 carries 1600 x 5 / 8 = 1000 kW and set 2 600
    // kW.
    const double p1 = load * d2 / (d1 + d2);
    const std::string q0 = "Two " + str(pr, 0) +
                           " kW generators run in parallel with the same no-load frequency "
                           "setting; set 1 has a droop of " +
                           str(d1, 1) + " % and set 2 of " + str(d2, 1) + " %. They share " +
                           str(load, 0) + " kW. ";
    if (f == 1) {
        return result(
            p, numericQuestion(rng, topic, q0 + "What load does set 1 carry?", p1, 0, " kW",
                               {load / 2.0, load * d1 / (d1 + d2), load * d2 / d1},
                               "Both run at the same frequency, so the loads are inversely "
                               "proportional to the droops: P1 = " +
                                   str(load, 0) + " x " + str(d2, 1) + " / (" + str(d1, 1) + " + " +
                                   str(d2, 1) + ") = " + str(p1, 0) + " kW." + kw,
                               2));
    }
    if (f == 2) {
        // The common frequency follows from set 1's droop line at its share. With 1000 kW sets, 3
        // and 5 % droops and 1600 kW shared, the no-load setting is 50 x 1.03 = 51.5 Hz and f =
        // 51.5 − 0.03 x 50 x 1000 / 1000 = 50.00 Hz; set 2 at 600 kW and 5 % lands on the same
        // value. The no-load setting quoted in the question comes from set 1's droop.
        const double fq = fnl - d1 / 100.0 * fr * p1 / pr;
        return result(
            p,
            numericQuestion(
                rng, topic,
                q0 + "Both are set to " + str(fnl, 2) +
                    " Hz at no load. At what frequency do they run?",
                fq, 2, " Hz",
                {fnl - (d1 + d2) / 200.0 * fr * load / pr, fnl - d1 / 100.0 * fr * load / pr, fr},
                "Load on set 1 = " + str(load, 0) + " x " + str(d2, 1) + " / (" + str(d1, 1) +
                    " + " + str(d2, 1) + ") = " + str(p1, 1) + " kW; f = " + str(fnl, 2) + " - " +
                    str(d1 / 100.0, 3) + " x " + str(fr, 0) + " x " + str(p1, 1) + " / " +
                    str(pr, 0) + " = " + str(fq, 2) + " Hz." + kw,
                2));
    }
    // The no-load setting must sit above the wanted frequency by the droop share of the load: 50 +
    // 0.04 x 50 x 500 / 1000 = 51.00 Hz for a 4 % set carrying half load. The first wrong answer
    // is the full-load setting.
    const double set = fr + d1 / 100.0 * fr * load / pr;
    return result(
        p,
        numericQuestion(rng, topic,
                        "A " + str(pr, 0) + " kW generator with a governor droop of " + str(d1, 1) +
                            " % is to run at " + str(fr, 0) + " Hz while carrying " + str(load, 0) +
                            " kW. To what no-load frequency must the governor be "
                            "set?",
                        set, 2, " Hz",
                        {fr * (1.0 + d1 / 100.0), fr - d1 / 100.0 * fr * load / pr,
                         fr + d1 / 100.0 * load / pr},
                        "No-load frequency = " + str(fr, 0) + " + " + str(d1 / 100.0, 3) + " x " +
                            str(fr, 0) + " x " + str(load, 0) + " / " + str(pr, 0) + " = " +
                            str(set, 2) + " Hz." + kw));
}

// p: form (0 capacitor kvar, 1 current reduction %, 2 kVA released, 3 reactive power),
//    load kW, power factor before, power factor after
Generated pfCorrection(Rng& rng) {
    // All four forms share the load and the before and after power factors drawn next.
    const int f = rng.uniformInt(0, 3);
    const double kw = rng.stepped(200, 3000, 10);
    // The uncorrected range of 0.65 to 0.82 and the corrected range of 0.90 to 0.98 do not
    // overlap, so the correction always raises the power factor and every key below is positive.
    const double pf1 = rng.stepped(0.65, 0.82, 0.01);
    const double pf2 = rng.stepped(0.90, 0.98, 0.01);
    // Both tangents are taken once here and used by forms 0 and 3; the explanation prints them to
    // four places.
    const double t1 = std::tan(std::acos(pf1)), t2 = std::tan(std::acos(pf2));
    const std::vector<double> p{double(f), kw, pf1, pf2};
    const std::string topic = "Power factor correction and reactive power";
    const std::string q0 = "A switchboard section supplies " + str(kw, 0) +
                           " kW at a power factor of " + str(pf1, 2) + " lagging. ";
    const std::string kw2 = "\nKey words: power factor correction, reactive power, capacitor bank";
    if (f == 0) {
        // Capacitor rating Qc = P x (tan φ1 − tan φ2). For 1000 kW raised from 0.75 (tan 0.8819)
        // to 0.95 (tan 0.3287) this is 1000 x 0.5532, about 553 kvar.
        const double qc = kw * (t1 - t2);
        return result(
            p, numericQuestion(
                   rng, topic,
                   q0 + "What capacitor rating raises the power factor to " + str(pf2, 2) + "?", qc,
                   0, " kvar",
                   {kw * t1, kw * (pf2 - pf1),
                    kw * (std::sin(std::acos(pf1)) - std::sin(std::acos(pf2)))},
                   "Qc = P x (tan φ1 - tan φ2) = " + str(kw, 0) + " x (" + str(t1, 4) + " - " +
                       str(t2, 4) + ") = " + str(qc, 0) + " kvar." + kw2,
                   2));
    }
    if (f == 1) {
        // At constant P and V the current varies as 1 / cos φ, so the fractional fall is 1 − pf1 /
        // pf2; from 0.75 to 0.95 that is 21.1 %.
        const double r = (1.0 - pf1 / pf2) * 100.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   q0 +
                       "By what percentage does the line current fall when the power "
                       "factor is raised to " +
                       str(pf2, 2) + " at the same kW?",
                   r, 1, " %",
                   {(pf2 - pf1) * 100.0, (pf2 / pf1 - 1.0) * 100.0,
                    (1.0 - (pf1 * pf1) / (pf2 * pf2)) * 100.0},
                   "Current varies as 1 / cos φ at constant P and V: reduction = (1 - " +
                       str(pf1, 2) + " / " + str(pf2, 2) + ") x 100 = " + str(r, 1) + " %." + kw2));
    }
    if (f == 2) {
        // The released capacity is the drop in apparent power: 1000 / 0.75 − 1000 / 0.95 = 1333 −
        // 1053, about 281 kVA.
        const double rel = kw / pf1 - kw / pf2;
        return result(
            p, numericQuestion(rng, topic,
                               q0 +
                                   "How much generator capacity (kVA) is released when the power "
                                   "factor is raised to " +
                                   str(pf2, 2) + "?",
                               rel, 0, " kVA", {kw * (pf2 - pf1), kw * (t1 - t2), kw / pf1},
                               "S1 - S2 = " + str(kw, 0) + " / " + str(pf1, 2) + " - " +
                                   str(kw, 0) + " / " + str(pf2, 2) + " = " + str(kw / pf1, 0) +
                                   " - " + str(kw / pf2, 0) + " = " + str(rel, 0) + " kVA." + kw2));
    }
    // Reactive power drawn before correction, P x tan φ1; for 1000 kW at 0.75 this is about 882
    // kvar.
    const double q = kw * t1;
    return result(p, numericQuestion(rng, topic, q0 + "How much reactive power does it draw?", q, 0,
                                     " kvar", {kw / pf1 - kw, kw * pf1, kw / pf1},
                                     "Q = P x tan φ = " + str(kw, 0) + " x " + str(t1, 4) + " = " +
                                         str(q, 0) + " kvar." + kw2));
}

// p: form (0 capacity Ah, 1 hours available, 2 largest load W, 3 recharge hours), battery
//    voltage V, load W, duty hours, usable fraction, capacity Ah, charging current A, charge
//    efficiency
Generated battery(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // The 24 V and 110 V systems get separate load ranges next, so the battery currents stay
    // comparable.
    const double v = rng.pick({24.0, 110.0});
    const double w = v < 50 ? rng.stepped(200, 1200, 10) : rng.stepped(1000, 6000, 50);
    // The duty picks one of three required durations: 18 h, 36 h or half an hour; the question
    // sentence chosen below names the matching requirement.
    const int duty = rng.uniformInt(0, 2);
    const double hours = duty == 0 ? 18.0 : (duty == 1 ? 36.0 : 0.5);
    const double use = rng.pick({0.8, 0.85, 0.9});
    // A capacity for forms 1 to 3: the rated capacity the duty would need, multiplied by a random
    // factor of 0.7 to 1.6 and rounded with roundTo, but never below 10 Ah. Form 1 sizes it on a
    // fixed 12 h basis because its question asks for the hours instead. For 600 W at 24 V over 18
    // h with 80 % usable, the base is 562.5 Ah before the factor.
    const double cap = std::max(
        10.0, roundTo(w * (f == 1 ? 12.0 : hours) / (v * use) * rng.stepped(0.7, 1.6, 0.01), -1));
    const double ich = rng.stepped(20, 150, 5);
    const double eff = rng.pick({0.8, 0.85, 0.9});
    // Form 3 uses the usable fraction as the depth of discharge to be recharged, and ignores the
    // duty hours.
    const std::vector<double> p{double(f), v, w, hours, use, cap, ich, eff};
    const std::string topic = "Emergency battery capacity for the required duration";
    // The duty index chooses the text naming the duration; it must stay in step with the hours
    // chosen above, since both switch on the same value.
    const std::string situ =
        duty == 0 ? "the 18 hours required for a cargo ship's emergency source (SOLAS II-1/43)"
                  : (duty == 1 ? "the 36 hours required for a passenger ship's emergency source "
                                 "(SOLAS II-1/42)"
                               : "the 30 minutes required of a transitional source of emergency "
                                 "power (SOLAS II-1/42)");
    const std::string usable = "Only " + str(use * 100.0, 0) +
                               " % of the rated capacity may be used (end-of-discharge voltage "
                               "and ageing allowance). ";
    const std::string kw = "\nKey words: battery capacity, ampere-hours, emergency source of power";
    if (f == 0) {
        // Required rated capacity = load current x hours / usable fraction. For 600 W at 24 V for
        // 18 h with 80 % usable: 25 A x 18 h / 0.8 = 562.5 Ah.
        const double ah = w * hours / (v * use);
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A " + str(v, 0) + " V battery must supply an emergency load of " + str(w, 0) +
                       " W for " + situ + ". " + usable + "What rated capacity is needed?",
                   ah, 0, " Ah", {w * hours / v, w * hours * use / v, w * hours / (v * use) / 2.0},
                   "Current = " + str(w, 0) + " / " + str(v, 0) + " = " + str(w / v, 2) +
                       " A; capacity = " + str(w / v, 2) + " x " + str(hours, 1) + " h / " +
                       str(use, 2) + " = " + str(ah, 0) + " Ah." + kw,
                   2));
    }
    if (f == 1) {
        // Hours available = usable energy / load; a 500 Ah, 24 V battery at 80 % gives 9600 Wh, so
        // a 600 W load lasts 16.0 h.
        const double h = cap * use * v / w;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A " + str(v, 0) + " V, " + str(cap, 0) +
                       " Ah emergency battery supplies a load of " + str(w, 0) + " W. " + usable +
                       "For how many hours can it supply the load?",
                   h, 1, " h", {cap * v / w, cap * use / w, cap / (use * v) * w / 100.0},
                   "Usable energy = " + str(cap, 0) + " x " + str(use, 2) + " x " + str(v, 0) +
                       " = " + str(cap * use * v, 0) + " Wh; time = " + str(cap * use * v, 0) +
                       " / " + str(w, 0) + " = " + str(h, 1) + " h." + kw));
    }
    if (f == 2) {
        // The largest load is the usable energy spread over the required duration, capacity x
        // usable fraction x voltage / hours.
        const double wm = cap * use * v / hours;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A " + str(v, 0) + " V, " + str(cap, 0) +
                       " Ah battery is the emergency source for " + situ + ". " + usable +
                       "What is the largest load it can supply for that time?",
                   wm, 0, " W",
                   {cap * v / hours, cap * use / hours * 10.0, cap * use * v / (hours * 2.0)},
                   "Largest load = " + str(cap, 0) + " x " + str(use, 2) + " x " + str(v, 0) +
                       " / " + str(hours, 1) + " = " + str(wm, 0) + " W." + kw));
    }
    // The charge to return is the fraction already given, and the ampere-hour efficiency makes the
    // charger supply more than that: 500 Ah x 0.8 = 400 Ah, and at 50 A with 85 % efficiency
    // recharging takes 400 / 42.5, about 9.4 h.
    const double dis = cap * use;
    const double t = dis / (ich * eff);
    return result(p, numericQuestion(
                         rng, topic,
                         "After a blackout a " + str(cap, 0) + " Ah emergency battery has given " +
                             str(use * 100.0, 0) + " % of its capacity. The charger supplies " +
                             str(ich, 0) + " A and the charge (ampere-hour) efficiency is " +
                             str(eff * 100.0, 0) + " %. How long does recharging take?",
                         t, 1, " h", {dis / ich, dis * eff / ich, cap / (ich * eff)},
                         "Charge to return = " + str(cap, 0) + " x " + str(use, 2) + " = " +
                             str(dis, 0) + " Ah; time = " + str(dis, 0) + " / (" + str(ich, 0) +
                             " x " + str(eff, 2) + ") = " + str(t, 1) +
                             " h.\nKey words: battery charging, ampere-hour efficiency, "
                             "emergency battery"));
}

// p: form (0 drop V, 1 drop %, 2 longest run m, 3 single-phase drop %), voltage V, current A,
//    length m, resistance ohm/km, power factor
Generated voltageDrop(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // A cable size as cross-section in mm², conductor resistance in Ω/km, and an ampere figure
    // that bounds the current drawn below.
    struct Cable {
        double mm2, r, amps;
    };
    // The seven three-phase sizes for forms 0 to 2; resistance falls as the section grows.
    static constexpr std::array<Cable, 7> k3{{{16, 1.15, 70},
                                              {25, 0.727, 90},
                                              {35, 0.524, 115},
                                              {50, 0.387, 140},
                                              {70, 0.268, 175},
                                              {95, 0.193, 215},
                                              {120, 0.153, 250}}};
    // The three small sizes used only by the single-phase form 3.
    static constexpr std::array<Cable, 3> k1{{{1.5, 12.1, 15}, {2.5, 7.41, 20}, {4, 4.61, 27}}};
    // The index ranges 0 to 2 and 0 to 6 match the two array sizes, so any change to either table
    // needs its range changed too.
    const Cable c = f == 3 ? k1[static_cast<std::size_t>(rng.uniformInt(0, 2))]
                           : k3[static_cast<std::size_t>(rng.uniformInt(0, 6))];
    // Form 3 is fixed at 230 V because its question text says 230 V; the three-phase forms choose
    // 440 or 690 V.
    const double v = f == 3 ? 230.0 : rng.pick({440.0, 690.0});
    // The current is 40 to 100 % of the chosen size's ampere figure, so larger cables carry larger
    // currents.
    const double i = rng.stepped(0.4 * c.amps, c.amps, 1);
    // Single-phase runs are 10 to 60 m, three-phase runs 20 to 250 m. Form 2 draws a length too
    // but asks for the longest run instead, so only the parameter vector records it.
    const double len = f == 3 ? rng.stepped(10, 60, 1) : rng.stepped(20, 250, 5);
    const double pf = rng.stepped(0.75, 0.95, 0.01);
    const std::vector<double> p{double(f), v, i, len, c.r, pf};
    const std::string topic = "Cable voltage drop check";
    // Resistance of one conductor over the run, in ohms, from Ω/km x metres / 1000.
    const double rr = c.r * len / 1000.0;
    const std::string kw = "\nKey words: voltage drop, cable sizing, IEC 60092-352";
    // Sizes below 10 mm² are printed with one decimal (1.5, 2.5, 4.0), larger ones as whole
    // numbers.
    const std::string cable = str(c.mm2, c.mm2 < 10 ? 1 : 0) + " mm² cable (resistance " +
                              str(c.r, 3) + " Ω/km per conductor; neglect reactance)";
    if (f == 3) {
        const double dv = 2.0 * i * rr * pf / v * 100.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A 230 V single-phase circuit draws " + str(i, 0) + " A at a power factor of " +
                       str(pf, 2) + " through " + str(len, 0) + " m of " + cable +
                       ". What is the voltage drop as a percentage?",
                   dv, 2, " %", {dv / 2.0, dv * kSqrt3 / 2.0, dv / pf},
                   "ΔV = 2 x I x R x cos φ (go and return conductors) = 2 x " + str(i, 0) + " x " +
                       str(rr, 4) + " x " + str(pf, 2) + " = " + str(dv * v / 100.0, 2) +
                       " V = " + str(dv, 2) +
                       " % of 230 V (IEC 60092-352 allows 6 % in normal service)." + kw));
    }
    const double dv = kSqrt3 * i * rr * pf;
    const std::string q0 = "A " + str(v, 0) + " V three-phase motor draws " + str(i, 0) +
                           " A at a power factor of " + str(pf, 2) + " through ";
    if (f == 0) {
        return result(
            p, numericQuestion(
                   rng, topic,
                   q0 + str(len, 0) + " m of " + cable + ". What is the voltage drop in the cable?",
                   dv, 1, " V", {i * rr * pf, 2.0 * i * rr * pf, kSqrt3 * i * rr},
                   "ΔV = √3 x I x R x cos φ = 1.732 x " + str(i, 0) + " x " + str(rr, 4) + " x " +
                       str(pf, 2) + " = " + str(dv, 1) + " V." + kw));
    }
    if (f == 1) {
        // The same drop as a share of the supply voltage; 7.71 V on 440 V is 1.75 %.
        const double pc = dv / v * 100.0;
        return result(
            p, numericQuestion(rng, topic,
                               q0 + str(len, 0) + " m of " + cable +
                                   ". What is the voltage drop as a percentage of the "
                                   "supply voltage?",
                               pc, 2, " %", {pc / kSqrt3, pc * 2.0 / kSqrt3, pc / pf},
                               "ΔV = √3 x I x R x cos φ = " + str(dv, 2) + " V; " + str(dv, 2) +
                                   " / " + str(v, 0) + " x 100 = " + str(pc, 2) +
                                   " % (IEC 60092-352 allows 6 % in normal service)." + kw,
                               2));
    }
    // The longest run is the length at which the drop reaches 6 % of the supply. At 440 V the
    // allowance is 26.4 V; with 100 A, 0.524 Ω/km and 0.85 the drop per metre is 1.732 x 100 x
    // 0.000524 x 0.85 = 0.0771 V, so about 342 m.
    const double lmax = 0.06 * v / (kSqrt3 * i * c.r / 1000.0 * pf);
    return result(
        p, numericQuestion(
               rng, topic,
               q0 + "a " + cable +
                   ". What is the longest cable run that keeps the voltage drop within "
                   "6 %?",
               lmax, 0, " m",
               {0.06 * v / (i * c.r / 1000.0 * pf), 0.06 * v / (2.0 * i * c.r / 1000.0 * pf),
                0.06 * v / (kSqrt3 * i * c.r / 1000.0)},
               "Allowed drop = 0.06 x " + str(v, 0) + " = " + str(0.06 * v, 1) +
                   " V; L = ΔV / (√3 x I x r x cos φ) = " + str(0.06 * v, 1) + " / (1.732 x " +
                   str(i, 0) + " x " + str(c.r / 1000.0, 6) + " x " + str(pf, 2) +
                   ") = " + str(lmax, 0) + " m." + kw,
               2));
}

// p: form (0 full-load current, 1 direct-on-line starting current, 2 star-delta line current,
//    3 autotransformer line current, 4 star-delta starting torque), rating kW, voltage V,
//    efficiency, power factor, DOL multiple, DOL starting current A, tapping, DOL torque %
Generated motorStart(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    // The ratings are standard motor sizes; all five forms derive their currents from the same
    // rating, voltage, efficiency and power factor.
    const double kw = rng.pick(
        {15.0, 22.0, 30.0, 37.0, 45.0, 55.0, 75.0, 90.0, 110.0, 132.0, 160.0, 200.0, 250.0});
    const double v = rng.pick({440.0, 690.0});
    const double eff = rng.stepped(0.90, 0.96, 0.01);
    const double pf = rng.stepped(0.82, 0.90, 0.01);
    // The direct-on-line starting multiple, 5.5 to 7.5 times full-load current.
    const double k = rng.stepped(5.5, 7.5, 0.5);
    // The rating is output power, so the input is divided by efficiency as well as by √3 V cos φ.
    // For 110 kW at 440 V with 94 % and 0.86: 110000 / 616.1, about 178.5 A.
    const double flc = kw * 1000.0 / (kSqrt3 * v * eff * pf);
    // The starting current is rounded to whole amperes because forms 2 and 3 quote it as a given
    // figure; form 1 computes its key from the unrounded current instead.
    const double idol = roundTo(k * flc, 0);
    // The autotransformer tapping, 50, 65 or 80 % of line voltage, used only by form 3.
    const double tap = rng.pick({0.5, 0.65, 0.8});
    // The direct-on-line starting torque as a percentage of full-load torque, used only by form 4.
    const double tq = rng.stepped(150, 250, 5);
    const std::vector<double> p{double(f), kw, v, eff, pf, k, idol, tap, tq};
    const std::string topic = "Motor starting current and starter choice";
    const std::string motor = "A " + str(kw, 0) + " kW, " + str(v, 0) +
                              " V three-phase induction motor has a full-load efficiency of " +
                              str(eff * 100.0, 0) + " % and a power factor of " + str(pf, 2) + ". ";
    if (f == 0) {
        return result(
            p, numericQuestion(
                   rng, topic, motor + "What is its full-load current?", flc, 1, " A",
                   {kw * 1000.0 / (kSqrt3 * v * pf), kw * 1000.0 / (v * eff * pf),
                    kw * 1000.0 / (kSqrt3 * v)},
                   "I = P out / (√3 x V x η x cos φ) = " + str(kw * 1000.0, 0) + " / (1.732 x " +
                       str(v, 0) + " x " + str(eff, 2) + " x " + str(pf, 2) + ") = " + str(flc, 1) +
                       " A.\nKey words: full-load current, motor efficiency, power factor"));
    }
    if (f == 1) {
        return result(p,
                      numericQuestion(
                          rng, topic,
                          motor + "Started direct on line it draws " + str(k, 1) +
                              " times full-load current. What starting current must the "
                              "generators supply?",
                          k * flc, 0, " A", {k * kw * 1000.0 / (kSqrt3 * v), flc, k * flc / 3.0},
                          "FLC = " + str(kw * 1000.0, 0) + " / (1.732 x " + str(v, 0) + " x " +
                              str(eff, 2) + " x " + str(pf, 2) + ") = " + str(flc, 1) +
                              " A; starting current = " + str(k, 1) + " x " + str(flc, 1) + " = " +
                              str(k * flc, 0) +
                              " A.\nKey words: direct-on-line start, starting current, voltage dip",
                          2));
    }
    if (f == 2) {
        return result(
            p,
            numericQuestion(rng, topic,
                            "A motor draws " + str(idol, 0) +
                                " A from the supply when started direct on line. What line "
                                "current does it draw when started in star on a star-delta "
                                "starter?",
                            idol / 3.0, 0, " A", {idol / kSqrt3, idol / 2.0, idol * 2.0 / 3.0},
                            "In star each winding gets V/√3, so its current falls by √3, and the "
                            "line current in star equals the winding current while in delta it is "
                            "√3 times the winding current: line current falls to one third, " +
                                str(idol, 0) + " / 3 = " + str(idol / 3.0, 0) +
                                " A.\nKey words: star-delta starter, starting current, one third"));
    }
    if (f == 3) {
        // The motor sees the tapped voltage and so draws the tapping times its direct-on-line
        // current, and the autotransformer's ratio lowers the supply current by the tapping once
        // more: 0.65² x 1200 A is about 507 A.
        const double il = tap * tap * idol;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A motor draws " + str(idol, 0) +
                       " A when started direct on line. It is started through an "
                       "autotransformer on the " +
                       str(tap * 100.0, 0) +
                       " % tapping. What current is drawn from the supply (neglect "
                       "magnetising current)?",
                   il, 0, " A", {tap * idol, idol / tap, tap * tap * tap * idol},
                   "Motor current = " + str(tap, 2) + " x " + str(idol, 0) + " = " +
                       str(tap * idol, 0) +
                       " A; the autotransformer steps the supply "
                       "current down once more: " +
                       str(tap, 2) + "² x " + str(idol, 0) + " = " + str(il, 0) +
                       " A.\nKey words: autotransformer starter, tapping, starting current"));
    }
    // Star-delta lowers each winding's voltage by √3 and torque goes as its square, so torque
    // falls to one third: 210 % direct on line becomes 70 %. The wrong answers divide by √3, by 2,
    // or take two thirds.
    return result(p, numericQuestion(
                         rng, topic,
                         "A pump motor develops a starting torque of " + str(tq, 0) +
                             " % of full-load torque when started direct on line. What starting "
                             "torque does it develop in star on a star-delta starter?",
                         tq / 3.0, 0, " %", {tq / kSqrt3, tq / 2.0, tq * 2.0 / 3.0},
                         "Torque varies as the square of the winding voltage; in star the winding "
                         "voltage is V/√3, so torque = " +
                             str(tq, 0) + " / 3 = " + str(tq / 3.0, 0) +
                             " % of full-load torque.\nKey words: star-delta starter, starting "
                             "torque, voltage squared"));
}

// p: form (0 correct to 40 °C, 1 polarisation index, 2 reading at another temperature,
//    3 leakage current), reading MΩ, temperature °C, second reading MΩ or temperature °C,
//    test voltage V
Generated insulation(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // The one-minute reading is shared by all four forms; forms 1 to 3 supply their own fourth
    // parameter in place of the shared vector.
    const double r = rng.stepped(2.0, 400.0, 0.5);
    const double t = rng.stepped(15, 75, 1);
    // The second temperature starts equal to the first and is redrawn until it is at least 5 °C
    // away, so form 2's correction always changes the reading by a visible amount.
    double t2 = t;
    while (std::fabs(t2 - t) < 5)
        t2 = rng.stepped(15, 75, 1);
    const double pi = rng.stepped(1.0, 4.0, 0.05);
    // The ten-minute reading is the one-minute reading times a drawn index, rounded to 0.1 MΩ, so
    // form 1's key is close to the drawn index but computed from the two printed readings.
    const double r10 = roundTo(r * pi, 1);
    const double vt = rng.pick({500.0, 1000.0, 2500.0, 5000.0});
    const std::string topic = "Insulation resistance acceptance and temperature correction";
    const std::string rule = " Take the insulation resistance as halving for every 10 °C rise.";
    if (f == 0) {
        // Halving per 10 °C rise means the 40 °C value is R x 2^((t − 40) / 10). A reading of 100
        // MΩ at 20 °C corrects to 100 x 2^−2 = 25.0 MΩ; at 60 °C it would correct to 400 MΩ.
        const double r40 = r * std::pow(2.0, (t - 40.0) / 10.0);
        // Form 0 stores zero in the fourth slot; form 1 stores the ten-minute reading there and
        // form 2 the second temperature.
        return result({0.0, r, t, 0.0, vt},
                      numericQuestion(rng, topic,
                                      "A motor winding reads " + str(r, 1) + " MΩ at " + str(t, 0) +
                                          " °C. What is the reading corrected to 40 °C?" + rule,
                                      r40, 1, " MΩ",
                                      {r * std::pow(2.0, (40.0 - t) / 10.0), r * 40.0 / t,
                                       r * (1.0 + (t - 40.0) / 100.0)},
                                      "R40 = Rt x 2^((t - 40)/10) = " + str(r, 1) + " x 2^(" +
                                          str((t - 40.0) / 10.0, 1) + ") = " + str(r40, 1) +
                                          " MΩ (a cold reading is corrected downwards, a hot "
                                          "one upwards).\nKey words: insulation resistance, "
                                          "temperature correction, 40 °C"));
    }
    if (f == 1) {
        // The polarisation index is the ten-minute reading over the one-minute reading; the wrong
        // answers invert it or work from the difference.
        const double v = r10 / r;
        return result({1.0, r, t, r10, vt},
                      numericQuestion(rng, topic,
                                      "An insulation test of a 6.6 kV motor gives " + str(r, 1) +
                                          " MΩ after 1 minute and " + str(r10, 1) +
                                          " MΩ after 10 minutes. What is the polarisation index?",
                                      v, 2, "", {r / r10, (r10 - r) / r10, (r10 - r) / r * 10.0},
                                      "PI = R10 / R1 = " + str(r10, 1) + " / " + str(r, 1) + " = " +
                                          str(v, 2) +
                                          ". IEEE 43 recommends at least 2.0 for class B, F and H "
                                          "insulation; below 1.0 the winding is wet or dirty and "
                                          "must not be energised.\nKey words: polarisation index, "
                                          "IEEE 43, insulation test"));
    }
    if (f == 2) {
        // Moving a reading from t1 to t2 multiplies it by 2^((t1 − t2) / 10): 50 MΩ at 30 °C shows
        // the same condition as 12.5 MΩ at 50 °C. The unchanged reading and the inverted exponent
        // are wrong answers.
        const double r2 = r * std::pow(2.0, (t - t2) / 10.0);
        return result(
            {2.0, r, t, t2, vt},
            numericQuestion(rng, topic,
                            "A generator winding read " + str(r, 1) + " MΩ at " + str(t, 0) +
                                " °C. What reading would show the same insulation "
                                "condition at " +
                                str(t2, 0) + " °C?" + rule,
                            r2, 1, " MΩ", {r * std::pow(2.0, (t2 - t) / 10.0), r * t / t2, r},
                            "R2 = R1 x 2^((t1 - t2)/10) = " + str(r, 1) + " x 2^(" +
                                str((t - t2) / 10.0, 1) + ") = " + str(r2, 1) +
                                " MΩ.\nKey words: insulation resistance, temperature "
                                "correction, trend"));
    }
    // Volts over megohms gives microamperes directly, so 1000 V across 50 MΩ is 20.0 μA.
    const double ua = vt / r;
    return result(
        {3.0, r, t, 0.0, vt},
        numericQuestion(rng, topic,
                        "A " + str(vt, 0) + " V insulation tester reads " + str(r, 1) +
                            " MΩ on a cable. What leakage current flows during the test?",
                        ua, 1, " μA", {ua * 1000.0, ua / 1000.0 * 100.0, ua * kSqrt3},
                        "I = V / R = " + str(vt, 0) + " V / " + str(r, 1) + " MΩ = " + str(ua, 1) +
                            " μA (volts divided by megohms gives microamperes).\nKey "
                            "words: insulation tester, leakage current, megohm"));
}

// p: form (0 fault current, 1 resistor value, 2 resistor power, 3 charging current), line
//    voltage V, resistor Ω or fault current A, capacitance per phase μF, frequency Hz
Generated earthFault(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double v = rng.pick({3300.0, 6600.0, 11000.0});
    // The neutral earthing resistor sits between the star point and earth, so a solid earth fault
    // puts the phase voltage, not the line voltage, across it; every form divides the line voltage
    // by √3 first.
    const double vph = v / kSqrt3;
    const double hz = rng.pick({50.0, 60.0});
    const std::string topic = "Earth faults on resistance-earthed high-voltage networks";
    const std::string kw =
        "\nKey words: neutral earthing resistor, earth fault current, high voltage";
    if (f == 0) {
        const double rn = rng.stepped(8, 200, 0.5);
        // Fault current = phase voltage / resistor; on 6600 V, 3811 V across 100 Ω gives 38.1 A.
        const double i = vph / rn;
        return result(
            {0.0, v, rn, 0.0, hz},
            numericQuestion(rng, topic,
                            "The star point of a " + str(v, 0) +
                                " V generator is earthed through a " + str(rn, 1) +
                                " Ω neutral earthing resistor. What current flows in a "
                                "solid earth fault on one phase?",
                            i, 1, " A", {v / rn, vph / (3.0 * rn), 3.0 * vph / rn},
                            "The fault drives phase voltage through the resistor: I = (" +
                                str(v, 0) + " / √3) / " + str(rn, 1) + " = " + str(vph, 0) + " / " +
                                str(rn, 1) + " = " + str(i, 1) + " A." + kw));
    }
    // Forms 1 and 2 start from a wanted fault current and derive the resistor from it; form 3
    // needs neither.
    const double ilim = rng.stepped(10, 400, 5);
    // The resistor that limits the fault to the wanted current; 3811 V at 200 A needs about 19.1
    // Ω.
    const double rn = vph / ilim;
    if (f == 1) {
        return result(
            {1.0, v, ilim, 0.0, hz},
            numericQuestion(
                rng, topic,
                "The earth fault current of a " + str(v, 0) + " V system is to be limited to " +
                    str(ilim, 0) + " A. What neutral earthing resistor is needed?",
                rn, 1, " Ω", {v / ilim, vph / (3.0 * ilim), v * kSqrt3 / ilim},
                "R = phase voltage / current = (" + str(v, 0) + " / √3) / " + str(ilim, 0) + " = " +
                    str(vph, 0) + " / " + str(ilim, 0) + " = " + str(rn, 1) + " Ω." + kw));
    }
    if (f == 2) {
        // Power in the resistor is phase voltage times current, in kW; 3811 V x 200 A is about 762
        // kW.
        const double pw = vph * ilim / 1000.0;
        return result({2.0, v, ilim, 0.0, hz},
                      numericQuestion(rng, topic,
                                      "A neutral earthing resistor of a " + str(v, 0) +
                                          " V system limits an earth fault to " + str(ilim, 0) +
                                          " A. What power must it dissipate during a solid earth "
                                          "fault?",
                                      pw, 0, " kW",
                                      {v * ilim / 1000.0, vph * ilim / 1000.0 * 3.0,
                                       v * ilim * kSqrt3 / 1000.0},
                                      "P = I² R = phase voltage x I = " + str(vph, 0) + " x " +
                                          str(ilim, 0) + " = " + str(pw, 0) +
                                          " kW; its short-time rating must cover this until the "
                                          "protection clears the fault." +
                                          kw));
    }
    const double c = rng.stepped(0.2, 2.0, 0.05);
    // Capacitive earth fault current = 3 x 2π f C x phase voltage, with C in μF converted by 1e-6.
    // At 6600 V, 60 Hz and 1 μF per phase: 377 x 1e-6 x 3811 x 3, about 4.31 A. The wrong answers
    // omit the 3, use line voltage, or divide by 2π.
    const double ic = 3.0 * 2.0 * kPi * hz * c * 1e-6 * vph;
    return result({3.0, v, 0.0, c, hz},
                  numericQuestion(rng, topic,
                                  "Each phase of a " + str(v, 0) + " V, " + str(hz, 0) +
                                      " Hz network has a capacitance to earth of " + str(c, 2) +
                                      " μF. What capacitive current flows in a solid earth fault "
                                      "(the minimum the earthing resistor current should match)?",
                                  ic, 2, " A",
                                  {ic / 3.0, 2.0 * kPi * hz * c * 1e-6 * v * 3.0, ic / (2.0 * kPi)},
                                  "Ic = 3 x 2π f C x V phase = 3 x 2π x " + str(hz, 0) + " x " +
                                      str(c, 2) + "e-6 x " + str(vph, 0) + " = " + str(ic, 2) +
                                      " A; the resistor current is chosen at least equal to it to "
                                      "limit transient overvoltages." +
                                      kw));
}

// One transmitter range: the device label, the low and high ends of its 4-20 mA range, the step
// used when drawing a value, the decimals used to print values, and the unit text with its leading
// space.
struct SignalRange {
    const char* what;
    double lo, hi, step;
    int dec;
    const char* unit;
};
// Seven ranges; the third starts at −1 bar, so the "value − low" term in the scaling really
// matters for it, while the others start at zero.
constexpr std::array<SignalRange, 7> kRanges{{{"pressure transmitter", 0, 10, 0.1, 1, " bar"},
                                              {"pressure transmitter", 0, 16, 0.1, 1, " bar"},
                                              {"pressure transmitter", -1, 9, 0.1, 1, " bar"},
                                              {"temperature transmitter", 0, 150, 1, 0, " °C"},
                                              {"temperature transmitter", 0, 200, 1, 0, " °C"},
                                              {"tank level transmitter", 0, 12, 0.05, 2, " m"},
                                              {"tank level transmitter", 0, 20, 0.1, 1, " m"}}};

// p: form (0 current for a value, 1 value for a current, 2 alarm point in mA, 3 error from an
//    offset), range index, value or current
Generated signal420(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // The index spans the whole table through its size, so rows can be added without changing this
    // line; the index is also stored in the parameters.
    const int ri = rng.uniformInt(0, static_cast<int>(kRanges.size()) - 1);
    const SignalRange& r = kRanges[static_cast<std::size_t>(ri)];
    // All the scaling uses the span, high minus low; every span in the table is positive.
    const double span = r.hi - r.lo;
    // The range ends are printed without decimals, which suits every row in the table.
    const std::string rng_ = "A " + std::string(r.what) + " has a range of " + str(r.lo, 0) +
                             " to " + str(r.hi, 0) + std::string(r.unit) + " for 4-20 mA. ";
    const std::string topic = "4-20 mA transmitter signals: scaling and fault finding";
    const std::string kw = "\nKey words: 4-20 mA, live zero, transmitter scaling";
    // Forms 0 and 2 share the same arithmetic, value to current; only the question wording
    // differs.
    if (f == 0 || f == 2) {
        // The value stays at least 5 % of span inside each end, so the current lies between 4.8
        // and 19.2 mA and never on the live zero or full scale.
        const double x = rng.stepped(r.lo + 0.05 * span, r.hi - 0.05 * span, r.step);
        const double frac = (x - r.lo) / span;
        // The live-zero scaling, 4 mA at the low end and 20 mA at the high end. At 6.5 bar on 0 to
        // 10 bar the fraction is 0.65 and I = 14.40 mA; at 4 bar on −1 to 9 bar the fraction is
        // 0.5 and I = 12.00 mA. The wrong answers drop the live zero or scale over 20 mA.
        const double i = 4.0 + 16.0 * frac;
        const std::string q =
            f == 0 ? rng_ + "What current should it send at " + str(x, r.dec) +
                         std::string(r.unit) + "?"
                   : rng_ + "The high alarm is set at " + str(x, r.dec) + std::string(r.unit) +
                         ". At what loop current should the alarm operate when the loop is "
                         "tested with a current source?";
        return result(
            {double(f), double(ri), x},
            numericQuestion(
                rng, topic, q, i, 2, " mA", {20.0 * frac, 16.0 * frac, 4.0 + 20.0 * frac},
                "I = 4 + 16 x (value - low) / span = 4 + 16 x (" + str(x, r.dec) + " - " +
                    str(r.lo, 0) + ") / " + str(span, 0) + " = " + str(i, 2) + " mA." + kw));
    }
    if (f == 1) {
        // The measured current is kept between 4.2 and 19.8 mA, so the value it represents is
        // always inside the range.
        const double i = rng.stepped(4.2, 19.8, 0.01);
        // The scaling inverted; 12.00 mA on 0 to 150 °C is 75.0 °C. The key is printed with one
        // more decimal than the range's own values.
        const double x = r.lo + (i - 4.0) / 16.0 * span;
        return result(
            {1.0, double(ri), i},
            numericQuestion(
                rng, topic,
                rng_ + "The loop current is measured as " + str(i, 2) +
                    " mA. What value does it represent?",
                x, r.dec + 1, r.unit,
                {r.lo + i / 20.0 * span, r.lo + i / 16.0 * span, r.lo + (i - 4.0) / 20.0 * span},
                "Value = low + (I - 4) / 16 x span = " + str(r.lo, 0) + " + (" + str(i, 2) +
                    " - 4) / 16 x " + str(span, 0) + " = " + str(x, r.dec + 1) +
                    std::string(r.unit) + "." + kw));
    }
    // The zero offset is 0.05 to 0.40 mA above the 4 mA live zero.
    const double di = rng.stepped(0.05, 0.40, 0.01);
    // A current offset is converted with the same 16 mA-per-span scale: 0.16 mA on a 10 bar span
    // is a 0.100 bar error. The key gets two more decimals than the range because the errors are
    // small.
    const double e = di / 16.0 * span;
    return result({3.0, double(ri), di},
                  numericQuestion(
                      rng, topic,
                      rng_ + "At zero input it sends " + str(4.0 + di, 2) +
                          " mA instead of 4.00 mA. What reading error does this zero "
                          "offset cause?",
                      e, r.dec + 2, r.unit, {di / 20.0 * span, di / 4.0 * span, di * span / 100.0},
                      "Error = offset / 16 mA x span = " + str(di, 2) + " / 16 x " + str(span, 0) +
                          " = " + str(e, r.dec + 2) + std::string(r.unit) +
                          ". A current below 3.6 mA is read as a sensor or loop fault "
                          "(NAMUR NE 43)." +
                          kw));
}

// p: form (0 Pt100 resistance, 1 Pt100 temperature, 2 two-wire lead error, 3 thermocouple),
//    temperature °C or resistance Ω or lead resistance Ω or emf mV, cold junction °C
Generated temperatureSensor(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const std::string topic = "Resistance temperature detectors and thermocouples";
    // All three resistance forms use this linear Pt100 law with 100 Ω at 0 °C and 0.385 Ω per °C.
    const std::string rtd = " (Pt100, taking R = 100 x (1 + 0.00385 t))";
    if (f == 0) {
        const double t = rng.stepped(5, 250, 1);
        // R = 100 x (1 + 0.00385 t); at 100 °C this is 138.50 Ω. One wrong answer adds 273.15 to
        // t, mixing in kelvin.
        const double r = 100.0 * (1.0 + 0.00385 * t);
        return result({0.0, t, 0.0},
                      numericQuestion(rng, topic,
                                      "What resistance should a platinum resistance detector" +
                                          rtd + " show at " + str(t, 0) + " °C?",
                                      r, 2, " Ω",
                                      {100.0 * 0.00385 * t, 100.0 + 0.0385 * t,
                                       100.0 * (1.0 + 0.00385 * (t + 273.15))},
                                      "R = 100 x (1 + 0.00385 x " + str(t, 0) + ") = " + str(r, 2) +
                                          " Ω.\nKey words: Pt100, IEC 60751, resistance "
                                          "temperature detector"));
    }
    if (f == 1) {
        // Resistances of 102 to 195 Ω correspond to about 5 to 247 °C under the linear law.
        const double r = rng.stepped(102, 195, 0.01);
        // The same law inverted, (R − 100) / 0.385; 119.25 Ω gives 50.0 °C.
        const double t = (r - 100.0) / 0.385;
        return result(
            {1.0, r, 0.0},
            numericQuestion(
                rng, topic,
                "A platinum resistance detector" + rtd +
                    " is disconnected "
                    "and measures " +
                    str(r, 2) + " Ω. What temperature does this correspond to?",
                t, 1, " °C", {r / 0.385, (r - 100.0) / 3.85, (r - 100.0) / 0.385 * 1.8 + 32.0},
                "t = (R / 100 - 1) / 0.00385 = (" + str(r, 2) + " - 100) / 0.385 = " + str(t, 1) +
                    " °C.\nKey words: Pt100, resistance to temperature"));
    }
    if (f == 2) {
        const double lr = rng.stepped(0.2, 2.0, 0.05);
        // A two-wire connection puts both cores in series with the detector, so the error is twice
        // one core's resistance over 0.385 Ω/°C: 0.5 Ω per core adds 1.0 Ω and over-reads by 2.6
        // °C.
        const double e = 2.0 * lr / 0.385;
        return result({2.0, lr, 0.0},
                      numericQuestion(rng, topic,
                                      "A Pt100 detector is connected by a two-wire circuit; each "
                                      "core has a resistance of " +
                                          str(lr, 2) +
                                          " Ω. By how much does the monitoring system over-read "
                                          "the temperature?",
                                      e, 1, " °C", {lr / 0.385, 2.0 * lr / 3.85, 4.0 * lr / 0.385},
                                      "Both cores are in series with the detector: 2 x " +
                                          str(lr, 2) + " = " + str(2.0 * lr, 2) +
                                          " Ω; Pt100 changes 0.385 Ω per °C, so the error is " +
                                          str(2.0 * lr, 2) + " / 0.385 = " + str(e, 1) +
                                          " °C. A three- or four-wire connection cancels it.\nKey "
                                          "words: two-wire connection, lead resistance, Pt100"));
    }
    const double emf = rng.stepped(4.0, 22.0, 0.01);
    const double tc = rng.stepped(20, 50, 1);
    // The emf measures only the difference between hot and cold junctions, so the cold-junction
    // temperature is added back: 16.40 mV / 0.041 = 400, plus 30 °C gives 430 °C.
    const double t = emf / 0.041 + tc;
    return result(
        {3.0, emf, tc},
        numericQuestion(rng, topic,
                        "A type K thermocouple in an exhaust pipe gives " + str(emf, 2) +
                            " mV; its cold junction is at " + str(tc, 0) +
                            " °C. Taking a constant 0.041 mV/°C, what is the exhaust "
                            "gas temperature?",
                        t, 0, " °C", {emf / 0.041, emf / 0.041 - tc, emf * 41.0 / 100.0 + tc},
                        "The emf measures the difference between hot and cold "
                        "junctions: t = " +
                            str(emf, 2) + " / 0.041 + " + str(tc, 0) + " = " + str(t, 0) +
                            " °C.\nKey words: thermocouple, cold junction compensation"));
}

// p: form (0 P output change, 1 gain, 2 proportional offset, 3 PI output), proportional band %,
//    error % of span, output change %, span, integral time min, elapsed min
Generated controller(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // Form 2 uses a narrow band of 10 to 60 % so that its offset stays small; the others use 40 to
    // 250 %.
    const double pb = f == 2 ? rng.stepped(10, 60, 5) : rng.stepped(40, 250, 5);
    const double e = rng.stepped(1.0, 20.0, 0.5);
    const double du = rng.stepped(5, 20, 1);
    const double span = rng.pick({100.0, 120.0, 150.0});
    const double ti = rng.stepped(0.5, 10.0, 0.5);
    const double tm = rng.stepped(0.5, 10.0, 0.5);
    // The integral time and elapsed time are drawn for every form but only form 3's question uses
    // them.
    const std::vector<double> p{double(f), pb, e, du, span, ti, tm};
    const std::string topic = "Proportional band and controller output";
    const std::string kw = "\nKey words: proportional band, gain, controller output";
    if (f == 0) {
        // Proportional-only output change = gain x error, with gain = 100 / PB; a 50 % band and a
        // 5 % error give 10.0 %.
        const double o = e * 100.0 / pb;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A proportional-only jacket water temperature controller has a "
                   "proportional band of " +
                       str(pb, 0) + " %. The temperature departs from set point by " + str(e, 1) +
                       " % of the transmitter span. By how much does the controller "
                       "output change?",
                   o, 1, " %", {e * pb / 100.0, e, e * 100.0 / pb * 2.0},
                   "Gain = 100 / PB = 100 / " + str(pb, 0) + " = " + str(100.0 / pb, 3) +
                       "; output change = gain x error = " + str(100.0 / pb, 3) + " x " +
                       str(e, 1) + " = " + str(o, 1) + " %." + kw));
    }
    if (f == 1) {
        return result(
            p, numericQuestion(rng, topic,
                               "A controller is set to a proportional band of " + str(pb, 0) +
                                   " %. What is its proportional gain?",
                               100.0 / pb, 2, "", {pb / 100.0, 1.0 / pb * 10.0, 100.0 / pb * 2.0},
                               "Kp = 100 / PB = 100 / " + str(pb, 0) + " = " + str(100.0 / pb, 2) +
                                   " (a narrow band means a high gain)." + kw));
    }
    if (f == 2) {
        // The error needed to move the output by the required amount is that change x PB / 100, in
        // % of span, then converted to degrees by the span. A 10 % valve change at a 20 % band
        // needs 2 % of a 120 °C span, an offset of 2.40 °C.
        const double off = du * pb / 100.0 / 100.0 * span;
        return result(
            p,
            numericQuestion(
                rng, topic,
                "A proportional-only controller (band " + str(pb, 0) +
                    " %) holds a lubricating oil temperature on a transmitter span "
                    "of " +
                    str(span, 0) + " °C. A load change needs the cooler valve to open a further " +
                    str(du, 0) + " %. What steady offset from set point results?",
                off, 2, " °C", {du * 100.0 / pb / 100.0 * span, du / 100.0 * span, off / 2.0},
                "Error needed = output change x PB / 100 = " + str(du, 0) + " x " + str(pb, 0) +
                    " / 100 = " + str(du * pb / 100.0, 2) + " % of span = " + str(off, 2) +
                    " °C; integral action removes this offset." + kw,
                2));
    }
    // Gain from the band, as in forms 0 and 1.
    const double kp = 100.0 / pb;
    // For a step error the PI output is the proportional step plus an integral ramp of Kp x e per
    // integral time: Kp x e x (1 + t / Ti). With a 100 % band, 5 % error, Ti = 2 min and t = 3 min
    // this is 1 x 5 x 2.5 = 12.5 %.
    const double o = kp * e * (1.0 + tm / ti);
    return result(
        p, numericQuestion(rng, topic,
                           "A PI controller has a proportional band of " + str(pb, 0) +
                               " % and an integral time of " + str(ti, 1) +
                               " min. A constant error of " + str(e, 1) +
                               " % of span appears suddenly. What is the output change " +
                               str(tm, 1) + " min later?",
                           o, 1, " %", {kp * e, kp * e * tm / ti, e * (1.0 + tm / ti)},
                           "Output = Kp x e x (1 + t / Ti) = " + str(kp, 3) + " x " + str(e, 1) +
                               " x (1 + " + str(tm, 1) + " / " + str(ti, 1) + ") = " + str(o, 1) +
                               " % (the integral action repeats the proportional step once per "
                               "integral time)." +
                               kw,
                           2));
}

// p: form (0 main engine overspeed, 1 generator engine overspeed, 2 governor speed limits,
//    3 boiler accumulation, 4 crankcase relief area), value (rpm, bar or m3), sub-case
Generated safetyLimits(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const std::string topic = "Safety device settings and function test limits";
    if (f == 0) {
        // rng.chance(60) selects the slow two-stroke speed range; otherwise a four-stroke range is
        // used, and the question names the engine type to match.
        const bool slow = rng.chance(60);
        // Two-stroke speeds are 68 to 130 rpm, four-stroke 430 to 1000 rpm in steps of 10. The key
        // is 1.20 x rated: 100 rpm gives 120 rpm.
        const double n = slow ? rng.stepped(68, 130, 1) : rng.stepped(430, 1000, 10);
        return result(
            {0.0, n, 0.0},
            numericQuestion(rng, topic,
                            std::string("A ") + (slow ? "two-stroke" : "four-stroke") +
                                " main engine has a rated speed of " + str(n, 0) +
                                " rpm. Its overspeed trip must stop the engine before "
                                "its speed exceeds the rated speed by more than 20 % "
                                "(IACS UR M3). What is the highest trip setting?",
                            n * 1.2, 0, " rpm", {n * 1.15, n * 1.1, n * 1.25},
                            "Trip speed ≤ 1.20 x " + str(n, 0) + " = " + str(n * 1.2, 0) +
                                " rpm; engines driving generators are limited to 15 %."
                                "\nKey words: overspeed trip, IACS UR M3, function test"));
    }
    // Forms 1 and 2 share a generator engine speed and its opening sentence; form 1 asks for the
    // overspeed trip and form 2 for the governor limits.
    if (f == 1 || f == 2) {
        const double n =
            rng.pick({514.0, 600.0, 720.0, 750.0, 900.0, 1000.0, 1200.0, 1500.0, 1800.0});
        // Form 1 is always case 0, the overspeed trip at 1.15 x rated; form 2 draws case 1 for the
        // momentary limit or case 2 for the permanent one.
        const int sub = f == 1 ? 0 : rng.uniformInt(1, 2);
        const std::string gen = "A generator engine has a rated speed of " + str(n, 0) + " rpm. ";
        if (sub == 0) {
            return result(
                {1.0, n, 0.0},
                numericQuestion(rng, topic,
                                gen + "During the overspeed test, at what speed at the "
                                      "most must the trip act (IACS UR M3: not more "
                                      "than 15 % above rated speed)?",
                                n * 1.15, 0, " rpm", {n * 1.2, n * 1.1, n * 1.05},
                                "Trip speed ≤ 1.15 x " + str(n, 0) + " = " + str(n * 1.15, 0) +
                                    " rpm.\nKey words: generator overspeed trip, IACS UR "
                                    "M3"));
        }
        const bool momentary = sub == 1;
        // The momentary limit is 1.10 x rated and the permanent one 1.05 x rated; each offers the
        // other as its first wrong answer. At 720 rpm the keys are 792 and 756 rpm.
        const double lim = momentary ? 1.10 : 1.05;
        return result(
            {2.0, n, double(sub)},
            numericQuestion(rng, topic,
                            gen + "When full load is suddenly thrown off, what is the " +
                                (momentary ? "highest momentary speed"
                                           : "highest steady speed finally reached") +
                                " the governor may allow (IACS UR M3: momentary "
                                "variation within 10 %, permanent within 5 % of rated "
                                "speed)?",
                            n * lim, 0, " rpm", {n * (momentary ? 1.05 : 1.10), n * 1.15, n * 1.2},
                            std::string(momentary ? "Momentary" : "Permanent") + " limit = " +
                                str(lim, 2) + " x " + str(n, 0) + " = " + str(n * lim, 0) +
                                " rpm.\nKey words: governor test, speed variation, load "
                                "rejection"));
    }
    if (f == 3) {
        // The boiler's working pressure; the key is 1.10 x that pressure, so 10.0 bar allows 11.00
        // bar.
        const double wp = rng.stepped(6.0, 18.0, 0.5);
        return result(
            {3.0, wp, 0.0},
            numericQuestion(rng, topic,
                            "During the accumulation test of an auxiliary boiler with "
                            "an approved working pressure of " +
                                str(wp, 1) +
                                " bar, the burner fires at full rate with the main steam "
                                "stop valve closed. The class rules limit the "
                                "accumulation to 10 % of the working pressure. What is the "
                                "highest pressure allowed?",
                            wp * 1.1, 2, " bar", {wp * 1.03, wp * 1.25, wp * 1.5},
                            "Highest pressure = 1.10 x " + str(wp, 1) + " = " + str(wp * 1.1, 2) +
                                " bar; if it rises higher the safety valves lack "
                                "capacity.\nKey words: accumulation test, boiler safety "
                                "valve"));
    }
    // Crankcase volume; the key is 115 cm² per m³, so 20 m³ needs 2300 cm².
    const double vol = rng.stepped(4, 80, 0.5);
    return result(
        {4.0, vol, 0.0},
        numericQuestion(rng, topic,
                        "A main engine has a gross crankcase volume of " + str(vol, 1) +
                            " m³. What total free area of crankcase explosion relief "
                            "valves is needed at least (IACS UR M9: 115 cm² per m³)?",
                        115.0 * vol, 0, " cm²", {115.0 * vol / 2.0, 150.0 * vol, 45.0 * vol},
                        "Area = 115 x " + str(vol, 1) + " = " + str(115.0 * vol, 0) +
                            " cm² (SOLAS II-1/27 requires the relief valves for engines "
                            "of more than 200 mm bore or 0.6 m³ crankcase volume).\nKey "
                            "words: crankcase explosion relief valve, IACS UR M9"));
}

// p: form (0 winding unbalance, 1 heater element resistance, 2 heater line current,
//    3 element power from a measured resistance), R1, R2, R3 Ω or power W, voltage V
Generated windingCheck(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const std::string topic = "Winding resistance and heater element checks";
    if (f == 0) {
        // The first winding's resistance; the other two lie within ±5 % of it, rounded to
        // milliohms.
        const double r1 = rng.stepped(0.1, 5.0, 0.001);
        const double r2 = roundTo(r1 * rng.stepped(0.95, 1.05, 0.001), 3);
        const double r3 = roundTo(r1 * rng.stepped(0.95, 1.05, 0.001), 3);
        const double mx = std::max({r1, r2, r3}), mn = std::min({r1, r2, r3});
        const double mean = (r1 + r2 + r3) / 3.0;
        // Unbalance as (highest − lowest) / mean. Readings of 1.000, 1.030 and 0.990 Ω have a mean
        // of 1.0067 Ω and give 0.040 / 1.0067, about 4.0 %.
        const double u = (mx - mn) / mean * 100.0;
        // Readings within 1 % of each other make an uninteresting question, so the generator is
        // called again until the unbalance is at least 1 %.
        if (u < 1.0)
            return windingCheck(rng);
        return result(
            {0.0, r1, r2, r3, 0.0},
            numericQuestion(rng, topic,
                            "The three phase windings of a motor measure " + str(r1, 3) + " Ω, " +
                                str(r2, 3) + " Ω and " + str(r3, 3) +
                                " Ω. Taking unbalance as (highest - lowest) / mean x "
                                "100, what is the resistance unbalance?",
                            u, 1, " %",
                            {(mx - mn) / (r1 + r2 + r3) * 100.0, u * 3.0, (mx - mn) * 100.0},
                            "Mean = " + str(mean, 4) + " Ω; unbalance = (" + str(mx, 3) + " - " +
                                str(mn, 3) + ") / " + str(mean, 4) + " x 100 = " + str(u, 1) +
                                " %; a few per cent points to shorted turns or a poor "
                                "joint.\nKey words: winding resistance, unbalance, "
                                "fault finding"));
    }
    // Forms 1 to 3 share this supply voltage; form 0 returned before it.
    const double v = rng.pick({230.0, 440.0, 690.0});
    if (f == 1) {
        const double pe = rng.stepped(1000, 6000, 250);
        // In delta each element has the full line voltage, so R = V² / P; a 2000 W element at 440
        // V should read 96.8 Ω. One wrong answer divides by 3 as if the power were the total.
        const double r = v * v / pe;
        return result({1.0, pe, 0.0, 0.0, v},
                      numericQuestion(
                          rng, topic,
                          "Each element of a delta-connected three-phase heater is "
                          "rated " +
                              str(pe, 0) + " W at " + str(v, 0) +
                              " V line voltage. What resistance should a healthy "
                              "element show?",
                          r, 1, " Ω", {v / pe * 100.0, v * v / (3.0 * pe), v * v / (pe * kSqrt3)},
                          "In delta each element has the line voltage: R = V² / P = " + str(v, 0) +
                              "² / " + str(pe, 0) + " = " + str(r, 1) +
                              " Ω (cold resistance may be a little lower).\nKey words: "
                              "heater element, resistance check, delta"));
    }
    if (f == 2) {
        const double pt = rng.stepped(3000, 45000, 500);
        // A balanced resistive heater runs at unity power factor, so I = P / (√3 V); 30 kW at 440
        // V draws 39.4 A in each line.
        const double i = pt / (kSqrt3 * v);
        return result({2.0, pt, 0.0, 0.0, v},
                      numericQuestion(rng, topic,
                                      "A balanced three-phase heater of " + str(pt / 1000.0, 1) +
                                          " kW is supplied at " + str(v, 0) +
                                          " V. What line current should the clamp meter show in "
                                          "each phase?",
                                      i, 1, " A", {pt / v, pt / (3.0 * v), pt * kSqrt3 / v},
                                      "I = P / (√3 x V) = " + str(pt, 0) + " / (1.732 x " +
                                          str(v, 0) + ") = " + str(i, 1) +
                                          " A (unity power factor).\nKey words: heater current, "
                                          "three-phase, clamp meter"));
    }
    const double r = rng.stepped(20, 300, 0.5);
    // Power from the measured resistance across the given voltage, V² / R; 100 Ω at 440 V gives
    // 1936 W. One wrong answer uses phase voltage V / √3.
    const double pw = v * v / r;
    return result(
        {3.0, r, 0.0, 0.0, v},
        numericQuestion(rng, topic,
                        "A heater element connected across " + str(v, 0) + " V measures " +
                            str(r, 1) + " Ω. What power does it give when energised?",
                        pw, 0, " W",
                        {v / r * 100.0, (v / kSqrt3) * (v / kSqrt3) / r, v * v / r / 2.0},
                        "P = V² / R = " + str(v, 0) + "² / " + str(r, 1) + " = " + str(pw, 0) +
                            " W.\nKey words: heater element, power, resistance"));
}

// ---- propulsion plant ----------------------------------------------------------------------

// p: form (0 two-stroke indicated power, 1 four-stroke indicated power, 2 brake power,
//    3 mechanical efficiency, 4 mean indicated pressure needed), mean indicated pressure bar,
//    bore m, stroke m, rpm, cylinders, mechanical efficiency, power kW (form 3: brake, 4: target)
Generated indicatedPower(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    // Only form 1 is a four-stroke engine; forms 0 and 2 to 4 are two-strokes, which is why the
    // form 4 calculation below always divides by 60.
    const bool four = f == 1;
    // Bores differ by engine type: 0.25 to 0.50 m for four-strokes, 0.50 to 0.95 m for
    // two-strokes.
    const double bore = four ? rng.stepped(0.25, 0.50, 0.01) : rng.stepped(0.50, 0.95, 0.01);
    // Stroke is set by a stroke-to-bore ratio, 1.2 to 1.5 for four-strokes and 3.5 to 4.5 for
    // long-stroke two-strokes, rounded to centimetres.
    const double stroke = four ? roundTo(bore * rng.stepped(1.2, 1.5, 0.05), 2)
                               : roundTo(bore * rng.stepped(3.5, 4.5, 0.1), 2);
    // Speed comes from a mean piston speed of 7 to 10 m/s: n = c x 60 / (2 x stroke), rounded to
    // whole rpm. A 2.40 m stroke at 8 m/s gives 100 rpm.
    const double n = roundTo(rng.stepped(7.0, 10.0, 0.1) * 60.0 / (2.0 * stroke), 0);
    // The cylinder count is held as a double so it multiplies directly in the power formulas.
    const double z = four ? rng.uniformInt(6, 16) : rng.uniformInt(5, 9);
    const double pmi = four ? rng.stepped(18.0, 28.0, 0.1) : rng.stepped(14.0, 21.0, 0.1);
    const double em = rng.stepped(0.88, 0.95, 0.01);
    const double area = kPi * bore * bore / 4.0;
    // Indicated power in kW: pmi in Pa x piston area x stroke x power strokes per second x
    // cylinders / 1000, with rpm / 60 for a two-stroke and rpm / 120 for a four-stroke. For six
    // cylinders of 0.60 m bore and 2.40 m stroke at 100 rpm and 18 bar: 18e5 x 0.2827 x 2.4 x 100
    // / 60 x 6, about 12214 kW.
    const double ip = pmi * 1e5 * area * stroke * n / (four ? 120.0 : 60.0) * z / 1000.0;
    // Brake power at the drawn mechanical efficiency, rounded with roundTo; form 3 quotes it as
    // the shaft meter reading, so its key comes out close to, but not exactly, the drawn
    // efficiency.
    const double bp = roundTo(ip * em, -1);
    const std::string topic = "Indicated and brake power from mean indicated pressure";
    const std::string eng = std::string("A ") + str(z, 0) + "-cylinder " +
                            (four ? "four-stroke" : "two-stroke") + " engine of " +
                            str(bore * 1000, 0) + " mm bore and " + str(stroke * 1000, 0) +
                            " mm stroke runs at " + str(n, 0) + " rpm";
    const std::string how =
        "Indicated power = pmi x A x L x N x cylinders, with pmi in Pa, A = π "
        "D² / 4 and N = rpm / 60 for a two-stroke (rpm / 120 for a "
        "four-stroke): ";
    const std::string kw = "\nKey words: indicated power, mean indicated pressure, power cards";
    // The indicated power with the wrong strokes-per-revolution divisor: twice the key for a
    // four-stroke, half for a two-stroke.
    const double ipAlt = ip * (four ? 2.0 : 0.5);
    if (f <= 1) {
        const std::vector<double> p{double(f), pmi, bore, stroke, n, z, em, 0.0};
        return result(
            p, numericQuestion(rng, topic,
                               eng + " with a mean indicated pressure of " + str(pmi, 1) +
                                   " bar in every cylinder. What is its indicated power?",
                               ip, 0, " kW", {ipAlt, ip * em, ip / z},
                               how + str(pmi, 1) + "e5 x " + str(area, 4) + " x " + str(stroke, 2) +
                                   " x " + str(n, 0) + (four ? " / 120" : " / 60") + " x " +
                                   str(z, 0) + " = " + str(ip, 0) + " kW." + kw,
                               2));
    }
    if (f == 2) {
        const std::vector<double> p{2.0, pmi, bore, stroke, n, z, em, 0.0};
        return result(
            p, numericQuestion(rng, topic,
                               eng + " with a mean indicated pressure of " + str(pmi, 1) +
                                   " bar. Its mechanical efficiency is " + str(em * 100, 0) +
                                   " %. What brake power does it deliver?",
                               ip * em, 0, " kW", {ip, ip / em, ipAlt * em},
                               how + str(ip, 0) + " kW; brake power = " + str(em, 2) + " x " +
                                   str(ip, 0) + " = " + str(ip * em, 0) + " kW." + kw,
                               2));
    }
    if (f == 3) {
        const std::vector<double> p{3.0, pmi, bore, stroke, n, z, em, bp};
        const double m = bp / ip * 100.0;
        return result(p, numericQuestion(rng, topic,
                                         eng + "; power cards give a mean indicated pressure of " +
                                             str(pmi, 1) + " bar and the shaft power meter reads " +
                                             str(bp, 0) + " kW. What is the mechanical efficiency?",
                                         m, 1, " %", {(1.0 - bp / ip) * 100.0, m / 4.0, m * 0.85},
                                         how + str(ip, 0) + " kW; η m = " + str(bp, 0) + " / " +
                                             str(ip, 0) + " = " + str(m, 1) + " %." + kw,
                                         2));
    }
    // Form 4 asks for the pmi that gives the rounded indicated power, so the key is close to the
    // drawn pmi. The divisor is fixed at 60 because form 4 is always a two-stroke.
    const double target = roundTo(ip, -1);
    // pmi = P / (A x L x N x cylinders) in Pa, converted to bar by 1e5.
    const double need = target * 1000.0 / (area * stroke * n / 60.0 * z) / 1e5;
    const std::vector<double> p{4.0, pmi, bore, stroke, n, z, em, target};
    return result(
        p, numericQuestion(rng, topic,
                           eng +
                               ". What mean indicated pressure is needed for an indicated power "
                               "of " +
                               str(target, 0) + " kW?",
                           need, 2, " bar", {need * 2.0, need / em, need * 10.0 / z},
                           "pmi = P / (A x L x N x cylinders) = " + str(target * 1000.0, 0) +
                               " / (" + str(area, 4) + " x " + str(stroke, 2) + " x " +
                               str(n / 60.0, 4) + " x " + str(z, 0) + ") = " + str(need * 1e5, 0) +
                               " Pa = " + str(need, 2) + " bar." + kw,
                           2));
}

// p: form (0 brake thermal efficiency, 1 heat input, 2 heat to cooling water, 3 unaccounted
//    share, 4 jacket water flow), brake power kW, fuel kg/h, LCV kJ/kg, exhaust %, cooling %,
//    temperature rise K
Generated heatBalance(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const double bp = rng.stepped(3000, 40000, 100);
    const double sfoc = rng.stepped(165, 195, 0.5);
    // Fuel flow from the brake power and a drawn SFOC, kg/h = kW x g/kWh / 1000, rounded with
    // roundTo; 10000 kW at 180 g/kWh is 1800 kg/h. The efficiency below is computed from this
    // rounded flow, so it matches the printed figures.
    const double fuel = roundTo(bp * sfoc / 1000.0, -1);
    const double lcv = rng.stepped(40000, 42700, 100);
    const double ex = rng.stepped(22, 30, 0.5);
    const double cw = rng.stepped(14, 22, 0.5);
    const double dt = rng.stepped(6, 12, 0.5);
    // Heat input in kW, since kg/h x kJ/kg / 3600 gives kJ/s; 1800 kg/h at 42000 kJ/kg is 21000
    // kW.
    const double qin = fuel * lcv / 3600.0;
    // Brake thermal efficiency; 10000 kW on 21000 kW of heat input is 47.6 %. Forms 0 and 3 use
    // it.
    const double eta = bp / qin * 100.0;
    const std::vector<double> p{double(f), bp, fuel, lcv, ex, cw, dt};
    const std::string topic = "Heat balance of a diesel engine";
    const std::string eng = "A main engine develops " + str(bp, 0) + " kW while burning " +
                            str(fuel, 0) + " kg/h of fuel with a lower calorific value of " +
                            str(lcv, 0) + " kJ/kg. ";
    const std::string h =
        "Heat input = " + str(fuel, 0) + " x " + str(lcv, 0) + " / 3600 = " + str(qin, 0) + " kW";
    const std::string kw = "\nKey words: heat balance, heat input, calorific value";
    if (f == 0) {
        return result(
            p,
            numericQuestion(
                rng, topic, eng + "What is its brake thermal efficiency?", eta, 1, " %",
                {100.0 - eta, eta * 0.85, bp / (fuel * 42700.0 / 3600.0) * 100.0 * 1.1},
                h + "; η = " + str(bp, 0) + " / " + str(qin, 0) + " = " + str(eta, 1) + " %." + kw,
                2));
    }
    if (f == 1) {
        return result(p, numericQuestion(
                             rng, topic, eng + "What is the heat supplied in the fuel, in kW?", qin,
                             0, " kW", {fuel * lcv / 1000.0, qin - bp, fuel * 42700.0 / 3600.0},
                             h + " (1 kW = 1 kJ/s)." + kw));
    }
    if (f == 2) {
        const double q = qin * cw / 100.0;
        return result(
            p, numericQuestion(rng, topic,
                               eng + "The heat balance shows " + str(cw, 1) +
                                   " % of the fuel heat going to the jacket and air coolers. How "
                                   "much heat must the coolers reject?",
                               q, 0, " kW",
                               {bp * cw / 100.0, (qin - bp) * cw / 100.0, qin * ex / 100.0},
                               h + "; cooling = " + str(cw / 100.0, 3) + " x " + str(qin, 0) +
                                   " = " + str(q, 0) + " kW." + kw,
                               2));
    }
    if (f == 3) {
        // The remainder after brake power, exhaust and cooling: with 47.6, 25 and 18 % it is 9.4
        // %.
        const double rest = 100.0 - eta - ex - cw;
        return result(
            p, numericQuestion(
                   rng, topic,
                   eng + "The exhaust gas carries " + str(ex, 1) + " % and the cooling water " +
                       str(cw, 1) +
                       " % of the fuel heat. What share is left for radiation and other "
                       "losses?",
                   rest, 1, " %", {100.0 - ex - cw, rest + eta / 2.0, eta - ex / 2.0},
                   h + "; brake share = " + str(eta, 1) + " %; remainder = 100 - " + str(eta, 1) +
                       " - " + str(ex, 1) + " - " + str(cw, 1) + " = " + str(rest, 1) + " %." + kw,
                   2));
    }
    const double q = qin * cw / 100.0;
    // Cooling-water mass flow Q / (c ΔT) in kg/s, times 3.6 to give t/h. For 18 % of 21000 kW
    // (3780 kW) and an 8 K rise: 3780 / 33.52 = 112.8 kg/s, about 406.0 t/h.
    const double m = q / (4.19 * dt) * 3.6;
    return result(
        p, numericQuestion(rng, topic,
                           eng + "The cooling water takes " + str(cw, 1) +
                               " % of the fuel heat with a temperature rise of " + str(dt, 1) +
                               " K (c = 4.19 kJ/kg K). What fresh water flow is needed, in t/h?",
                           m, 1, " t/h",
                           {q / (4.19 * dt), bp * cw / 100.0 / (4.19 * dt) * 3.6, m * 4.19},
                           h + "; cooling = " + str(q, 0) + " kW; m = Q / (c ΔT) = " + str(q, 0) +
                               " / (4.19 x " + str(dt, 1) + ") = " + str(q / (4.19 * dt), 2) +
                               " kg/s = " + str(m, 1) + " t/h." + kw,
                           2));
}

// p: form (0 power at a speed, 1 speed for a power, 2 torque share, 3 speed with a heavy
//    propeller, 4 daily fuel), MCR kW, MCR rpm, rpm or power %, heavy running %, fuel t/day
Generated propellerLaw(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const double mcr = rng.stepped(5000, 60000, 100);
    const double nm = rng.stepped(60, 130, 1);
    // The running speed is 55 to 97 % of MCR speed, always below MCR.
    const double n = rng.stepped(0.55 * nm, 0.97 * nm, 1);
    const double pc = rng.stepped(40, 90, 1);
    const double heavy = rng.stepped(3, 10, 0.5);
    const double fuel = rng.stepped(20, 150, 0.5);
    // Form 1 stores the wanted power percentage in the fourth slot; the others store the running
    // speed.
    const std::vector<double> p{double(f), mcr, nm, f == 1 ? pc : n, heavy, fuel};
    const std::string topic = "Propeller law: power, torque and speed";
    const std::string eng = "A main engine directly driving a fixed-pitch propeller is rated " +
                            str(mcr, 0) + " kW at " + str(nm, 0) + " rpm. ";
    const std::string kw = "\nKey words: propeller law, power proportional to speed cubed";
    // The speed ratio used by forms 0, 2 and 4.
    const double r = n / nm;
    if (f == 0) {
        // Propeller law: power goes as speed cubed. At 80 of 100 rpm the ratio cubed is 0.512, so
        // 20000 kW MCR falls to 10240 kW. The wrong answers use square, linear and square-root
        // laws.
        const double pw = mcr * r * r * r;
        return result(
            p, numericQuestion(rng, topic,
                               eng + "Following the propeller law, what power does it develop at " +
                                   str(n, 0) + " rpm?",
                               pw, 0, " kW", {mcr * r * r, mcr * r, mcr * std::sqrt(r)},
                               "P = P MCR x (n / n MCR)³ = " + str(mcr, 0) + " x (" + str(n, 0) +
                                   " / " + str(nm, 0) + ")³ = " + str(pw, 0) + " kW." + kw));
    }
    if (f == 1) {
        // The inverse of the cube law; 50 % of MCR power is reached at 100 x 0.5^(1/3), about 79.4
        // rpm.
        const double nn = nm * std::cbrt(pc / 100.0);
        return result(
            p, numericQuestion(
                   rng, topic,
                   eng + "Following the propeller law, at what speed does it develop " +
                       str(pc, 0) + " % of MCR power?",
                   nn, 1, " rpm",
                   {nm * pc / 100.0, nm * std::sqrt(pc / 100.0), nm * std::pow(pc / 100.0, 3)},
                   "n = n MCR x (P / P MCR)^(1/3) = " + str(nm, 0) + " x " + str(pc / 100.0, 2) +
                       "^(1/3) = " + str(nn, 1) + " rpm." + kw));
    }
    if (f == 2) {
        // Torque is power over speed, so it goes as speed squared; 80 % speed carries 64.0 %
        // torque.
        const double t = r * r * 100.0;
        return result(
            p, numericQuestion(rng, topic,
                               eng +
                                   "What torque, as a percentage of MCR torque, does the shaft "
                                   "carry at " +
                                   str(n, 0) + " rpm?",
                               t, 1, " %", {r * r * r * 100.0, r * 100.0, std::sqrt(r) * 100.0},
                               "Torque = power / speed varies as speed squared: (" + str(n, 0) +
                                   " / " + str(nm, 0) + ")² x 100 = " + str(t, 1) + " %." + kw));
    }
    if (f == 3) {
        // A heavy-running propeller needs (1 + h) x k n³, so MCR power is reached at n MCR / (1 +
        // h)^(1/3); 5 % heavy at 100 rpm gives 100 / 1.0164, about 98.4 rpm.
        const double nn = nm / std::cbrt(1.0 + heavy / 100.0);
        return result(
            p, numericQuestion(
                   rng, topic,
                   eng + "With a fouled hull the propeller runs " + str(heavy, 1) +
                       " % heavy (it needs " + str(heavy, 1) +
                       " % more power at any speed). At what speed is MCR power reached?",
                   nn, 1, " rpm",
                   {nm * (1.0 - heavy / 100.0), nm / std::sqrt(1.0 + heavy / 100.0),
                    nm * std::cbrt(1.0 + heavy / 100.0)},
                   "P = (1 + " + str(heavy / 100.0, 3) + ") k n³ = P MCR gives n = n MCR / (1 + " +
                       str(heavy / 100.0, 3) + ")^(1/3) = " + str(nm, 0) + " / " +
                       str(std::cbrt(1.0 + heavy / 100.0), 4) + " = " + str(nn, 1) +
                       " rpm; above it the engine is overloaded in torque." + kw,
                   2));
    }
    // With SFOC constant, daily fuel goes as power and so as speed cubed; 60 t/day at 100 rpm
    // becomes about 30.7 t/day at 80 rpm.
    const double fn = fuel * r * r * r;
    return result(
        p, numericQuestion(rng, topic,
                           eng + "It burns " + str(fuel, 1) + " t/day at " + str(nm, 0) +
                               " rpm. Taking SFOC as constant, what does it burn per day at " +
                               str(n, 0) + " rpm?",
                           fn, 1, " t", {fuel * r * r, fuel * r, fuel * r * r * r * r},
                           "Fuel per day varies as power: " + str(fuel, 1) + " x (" + str(n, 0) +
                               " / " + str(nm, 0) + ")³ = " + str(fn, 1) + " t/day." + kw));
}

// p: form (0 power from torque, 1 torque from power, 2 torque from shaft twist, 3 brake mean
//    effective pressure), rpm, torque kNm or power kW or twist °, shaft diameter mm, length m,
//    swept volume m3 per cylinder, cylinders
Generated torquePower(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double n = rng.stepped(60, 130, 1);
    const std::string topic = "Shaft power from torque and torsionmeter readings";
    const std::string kw = "\nKey words: shaft power, torque, P = 2π n T";
    if (f == 0) {
        const double t = rng.stepped(300, 5000, 5);
        // With torque in kNm, P = 2π x n/60 x T comes out directly in kW; 2000 kNm at 90 rpm is
        // about 18850 kW.
        const double pw = 2.0 * kPi * n / 60.0 * t;
        return result(
            {0.0, n, t, 0.0, 0.0, 0.0, 0.0},
            numericQuestion(rng, topic,
                            "A torsionmeter on the intermediate shaft reads " + str(t, 0) +
                                " kNm at " + str(n, 0) + " rpm. What shaft power is transmitted?",
                            pw, 0, " kW",
                            {kPi * n / 60.0 * t, n * t / 60.0, 2.0 * kPi * n / 60.0 * t * 0.7457},
                            "P = 2π x n/60 x T = 2π x " + str(n, 0) + " / 60 x " + str(t, 0) +
                                " = " + str(pw, 0) + " kW." + kw));
    }
    if (f == 1) {
        const double pw = rng.stepped(4000, 60000, 100);
        // The same relation solved for torque in kNm from power in kW.
        const double t = pw / (2.0 * kPi * n / 60.0);
        return result(
            {1.0, n, pw, 0.0, 0.0, 0.0, 0.0},
            numericQuestion(rng, topic,
                            "A main engine delivers " + str(pw, 0) + " kW at " + str(n, 0) +
                                " rpm. What torque does the shafting transmit?",
                            t, 0, " kNm", {pw / n, pw / (2.0 * kPi * n), pw * 60.0 / n},
                            "T = P / (2π n/60) = " + str(pw, 0) + " / (2π x " + str(n, 0) +
                                " / 60) = " + str(t, 0) + " kNm." + kw));
    }
    if (f == 2) {
        const double d = rng.stepped(350, 750, 10);
        const double l = rng.stepped(2.0, 6.0, 0.5);
        const double tw = rng.stepped(0.05, 0.30, 0.005);
        // Polar moment of a solid shaft, π d⁴ / 32, with the diameter converted to metres; a 500
        // mm shaft has J = 0.006136 m⁴.
        const double j = kPi * std::pow(d / 1000.0, 4) / 32.0;
        // T = G J θ / L, with G = 80 GPa and the twist converted to radians by rad, then divided
        // by 1000 for kNm. For 0.100° over 4.0 m on the 500 mm shaft: 80e9 x 0.006136 x 0.001745 /
        // 4, about 214.2 kNm.
        const double t = 80e9 * j * rad(tw) / l / 1000.0;
        const double pw = 2.0 * kPi * n / 60.0 * t;
        return result(
            {2.0, n, tw, d, l, 0.0, 0.0},
            numericQuestion(rng, topic,
                            "A torsionmeter measures a twist of " + str(tw, 3) + "° over " +
                                str(l, 1) + " m of a " + str(d, 0) +
                                " mm solid steel shaft (G = 80 GPa) turning at " + str(n, 0) +
                                " rpm. What power is transmitted?",
                            pw, 0, " kW", {pw / 2.0, pw / (2.0 * kPi), pw * 2.0},
                            "J = π d⁴ / 32 = " + str(j, 6) + " m⁴; T = G J θ / L = 80e9 x " +
                                str(j, 6) + " x " + str(rad(tw), 6) + " / " + str(l, 1) + " = " +
                                str(t, 1) + " kNm; P = 2π x " + str(n, 0) + " / 60 x " + str(t, 1) +
                                " = " + str(pw, 0) + " kW (the twist must be in radians)." + kw,
                            2));
    }
    const double vs = rng.stepped(0.5, 2.5, 0.01);
    const double z = rng.uniformInt(5, 9);
    // The torque is built from a drawn brake mean effective pressure of 1.2 to 2.1 MPa: T = bmep x
    // swept volume of all cylinders / 2π, in kNm, so the answer lands between about 12 and 21 bar.
    const double t = rng.stepped(1.2, 2.1, 0.01) * vs * z * 1e6 / (2.0 * kPi) / 1000.0 * 1.0;
    // The printed torque is rounded to whole kNm, and the key below is recomputed from that
    // rounded value so that it matches the question text.
    const double tr = roundTo(t, 0);
    // One power stroke per revolution makes 2π T equal to bmep times the total swept volume. Six
    // cylinders of 1.00 m³ and 1910 kNm give 2π x 1.91e6 / 6, about 2.0e6 Pa, 20.00 bar.
    const double bmep = 2.0 * kPi * tr * 1000.0 / (vs * z) / 1e5;
    return result(
        {3.0, n, tr, 0.0, 0.0, vs, z},
        numericQuestion(rng, topic,
                        "A " + str(z, 0) +
                            "-cylinder two-stroke engine with a swept "
                            "volume of " +
                            str(vs, 2) + " m³ per cylinder delivers a torque of " + str(tr, 0) +
                            " kNm. What is its brake mean effective pressure?",
                        bmep, 2, " bar", {bmep / 2.0, bmep * 2.0, tr * 1000.0 / (vs * z) / 1e5},
                        "Work per revolution = 2π T = bmep x swept volume of all "
                        "cylinders (one power stroke per revolution): bmep = 2π x " +
                            str(tr * 1000.0, 0) + " / (" + str(vs, 2) + " x " + str(z, 0) +
                            ") = " + str(bmep * 1e5, 0) + " Pa = " + str(bmep, 2) +
                            " bar.\nKey words: brake mean effective pressure, torque, "
                            "swept volume",
                        2));
}

// p: form (0 daily fuel, 1 daily cost, 2 SFOC at ISO calorific value, 3 daily CO2, 4 daily
//    saving), MCR kW, load %, SFOC g/kWh, price USD/t, LCV kJ/kg, carbon factor, second load %,
//    second SFOC
Generated sfocLoad(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const double mcr = rng.stepped(6000, 60000, 100);
    const double ld = rng.stepped(50, 90, 1);
    const double sf = rng.stepped(160, 195, 0.5);
    const double price = rng.stepped(450, 900, 5);
    const double lcv = rng.stepped(39500, 42500, 100);
    const int fi = rng.uniformInt(0, 2);
    // Carbon factors in t CO2 per t fuel, in the same order as the fuel names on the next line;
    // one index picks both.
    static constexpr std::array<double, 3> kCf{3.114, 3.151, 3.206};
    static constexpr std::array<const char*, 3> kFuel{"heavy fuel oil", "light fuel oil",
                                                      "marine gas oil"};
    const double cf = kCf[static_cast<std::size_t>(fi)];
    // The reduced load is 30 % up to 10 points below the present load, which itself is at least 50
    // %, so the range is never empty.
    const double ld2 = rng.stepped(30, ld - 10, 1);
    // SFOC is raised by 1 to 8 g/kWh at the reduced load, so the saving in form 4 is less than the
    // load reduction alone would suggest.
    const double sf2 = roundTo(sf + rng.stepped(1, 8, 0.5), 1);
    const std::vector<double> p{double(f), mcr, ld, sf, price, lcv, cf, ld2, sf2};
    // Daily fuel in tonnes: kW x load fraction x g/kWh x 24 h / 10⁶. 20000 kW at 75 % and 175
    // g/kWh burns 63.0 t a day.
    const double t = mcr * ld / 100.0 * sf * 24.0 / 1e6;
    const std::string topic = "Daily fuel consumption and cost at a load";
    const std::string eng = "A main engine of " + str(mcr, 0) + " kW MCR runs at " + str(ld, 0) +
                            " % load with an SFOC of " + str(sf, 1) + " g/kWh. ";
    const std::string calc = "Fuel per day = " + str(mcr, 0) + " x " + str(ld / 100.0, 2) + " x " +
                             str(sf, 1) + " x 24 / 10^6 = " + str(t, 2) + " t";
    const std::string kw = "\nKey words: SFOC, daily consumption, fuel planning";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic, eng + "How much fuel does it burn per day?", t, 1, " t",
                               {mcr * sf * 24.0 / 1e6, t / 24.0, t * ld / 100.0}, calc + "." + kw));
    }
    if (f == 1) {
        return result(
            p, numericQuestion(
                   rng, topic,
                   eng + "Fuel costs " + str(price, 0) + " USD/t. What is the fuel cost per day?",
                   t * price, 0, " USD",
                   {mcr * sf * 24.0 / 1e6 * price, t * price / 24.0, t * price * ld / 100.0},
                   calc + "; cost = " + str(t, 2) + " x " + str(price, 0) + " = " +
                       str(t * price, 0) + " USD." + kw,
                   2));
    }
    if (f == 2) {
        // A lower calorific value needs more grams per kWh, so scaling by LCV / 42700 refers the
        // SFOC to the ISO fuel: 180 g/kWh on 41000 kJ/kg fuel is 172.8 g/kWh. The inverted ratio
        // is the first wrong answer.
        const double iso = sf * lcv / 42700.0;
        return result(p, numericQuestion(
                             rng, topic,
                             eng + "The fuel's lower calorific value is " + str(lcv, 0) +
                                 " kJ/kg. What is the SFOC corrected to the ISO reference value "
                                 "of 42,700 kJ/kg, for comparison with the shop test?",
                             iso, 1, " g/kWh",
                             {sf * 42700.0 / lcv, sf, sf * (1.0 - (42700.0 - lcv) / 42700.0 / 2.0)},
                             "A richer fuel needs fewer grams: SFOC ISO = SFOC x LCV / 42,700 = " +
                                 str(sf, 1) + " x " + str(lcv, 0) + " / 42,700 = " + str(iso, 1) +
                                 " g/kWh (ISO 3046-1).\nKey words: SFOC correction, calorific "
                                 "value, ISO 3046"));
    }
    if (f == 3) {
        return result(
            p, numericQuestion(rng, topic,
                               eng + "It burns " + kFuel[static_cast<std::size_t>(fi)] +
                                   " with a carbon factor of " + str(cf, 3) +
                                   " t CO2 per t fuel. How much CO2 does it emit per day?",
                               t * cf, 1, " t", {t, t * cf * 12.0 / 44.0, t / cf},
                               calc + "; CO2 = " + str(t, 2) + " x " + str(cf, 3) + " = " +
                                   str(t * cf, 1) +
                                   " t (carbon factors of the IMO EEDI and CII guidelines).\nKey "
                                   "words: CO2 emission, carbon factor, CII",
                               2));
    }
    // Daily fuel at the reduced load with the raised SFOC. From 75 % at 175 to 60 % at 180 g/kWh
    // on 20000 kW: 51.84 t against 63.0 t, a saving of 11.2 t.
    const double t2 = mcr * ld2 / 100.0 * sf2 * 24.0 / 1e6;
    return result(
        p, numericQuestion(
               rng, topic,
               eng + "If the load is reduced to " + str(ld2, 0) + " %, where the SFOC rises to " +
                   str(sf2, 1) + " g/kWh, how much fuel is saved per day?",
               t - t2, 1, " t",
               {mcr * (ld - ld2) / 100.0 * sf * 24.0 / 1e6, t2,
                mcr * (ld - ld2) / 100.0 * sf2 * 24.0 / 1e6 * 1.3},
               calc + "; at " + str(ld2, 0) + " %: " + str(mcr, 0) + " x " + str(ld2 / 100.0, 2) +
                   " x " + str(sf2, 1) + " x 24 / 10^6 = " + str(t2, 2) +
                   " t; saving = " + str(t - t2, 1) + " t/day." + kw,
               2));
}

// p: form (0 charging time, 1 compressor capacity, 2 starts available, 3 pressure after starts,
//    4 receiver volume for 12 starts), receiver volume m3, full pressure bar, lowest starting
//    pressure bar, compressor capacity m3/h, free air per start m3, starts made, charge start
//    pressure bar
Generated airCompressor(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const double v = rng.stepped(2.0, 20.0, 0.5);
    const double p2 = rng.pick({25.0, 30.0});
    const double pmin = rng.stepped(8, 14, 1);
    const double fad = rng.stepped(100, 600, 10);
    // Free air per start is set so the usable receiver contents give 12 to 20 starts before
    // rounding: V x (p full − p min) / k, rounded to 0.1 m³. 10 m³ between 30 and 10 bar with k =
    // 16 gives 12.5 m³ per start.
    const double air = roundTo(v * (p2 - pmin) / rng.stepped(12, 20, 0.5), 1);
    // The number of starts made, used only by form 3.
    const double ns = rng.uniformInt(3, 10);
    // The charging start pressure runs from the lowest starting pressure to 5 bar below full, so
    // form 0 always has at least 5 bar to charge.
    const double p1 = rng.stepped(pmin, p2 - 5, 1);
    const std::vector<double> p{double(f), v, p2, pmin, fad, air, ns, p1};
    const std::string topic = "Starting air capacity and receiver charging";
    const std::string rec = "The starting air receivers hold " + str(v, 1) + " m³ in total";
    const std::string free = " (free air at 1 bar absolute, isothermal compression)";
    const std::string kw = "\nKey words: starting air receiver, free air delivery, starts";
    if (f == 0) {
        // With free air referred to 1 bar absolute and isothermal compression, V x Δp in bar gives
        // the free air in m³. Charging 10 m³ from 10 to 30 bar needs 200 m³; at 200 m³/h that is
        // 60 min.
        const double t = v * (p2 - p1) / fad * 60.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   rec + ". How long does a compressor delivering " + str(fad, 0) +
                       " m³/h of free air take to raise them from " + str(p1, 0) + " to " +
                       str(p2, 0) + " bar gauge" + free + "?",
                   t, 0, " min",
                   {v * (p2 + 1.0 - p1) / fad * 60.0, v * p2 / fad * 60.0, v * (p2 - p1) / fad},
                   "Free air needed = V x Δp = " + str(v, 1) + " x " + str(p2 - p1, 0) + " = " +
                       str(v * (p2 - p1), 1) + " m³; time = " + str(v * (p2 - p1), 1) + " / " +
                       str(fad, 0) + " x 60 = " + str(t, 0) + " min." + kw));
    }
    if (f == 1) {
        // Charging from atmospheric to full pressure in one hour needs V x p2 m³ of free air in
        // that hour, so the delivery in m³/h equals it; 10 m³ at 30 bar needs 300 m³/h.
        const double c = v * p2;
        return result(
            p, numericQuestion(
                   rng, topic,
                   rec + " at " + str(p2, 0) +
                       " bar gauge. The class rules require the compressors to charge "
                       "them from atmospheric pressure to full pressure within one hour. "
                       "What total free air delivery is needed" +
                       free + "?",
                   c, 0, " m³/h", {v * (p2 + 1.0) / 2.0, v * p2 / 2.0, v * (p2 - pmin)},
                   "Free air = V x (p2 - p atm) / p atm = " + str(v, 1) + " x " + str(p2, 0) +
                       " / 1 = " + str(c, 0) + " m³ in one hour, " + str(c, 0) +
                       " m³/h in total (it may be shared between the "
                       "compressors)." +
                       kw));
    }
    if (f == 2) {
        // Complete starts from the usable air, rounded down; adding 1e-9 keeps an exact whole
        // number from falling one short through floating-point noise. 10 x (30 − 10) / 12.5 gives
        // exactly 16.
        const double s = std::floor(v * (p2 - pmin) / air + 1e-9);
        return result(p, numericQuestion(
                             rng, topic,
                             rec + " at " + str(p2, 0) +
                                 " bar gauge; the engine will not start "
                                 "below " +
                                 str(pmin, 0) + " bar and each start uses " + str(air, 1) +
                                 " m³ of free air" + free +
                                 ". How many complete starts are available (rounded down to a "
                                 "whole number)?",
                             s, 0, "",
                             {std::floor(v * p2 / air), std::floor(v * (p2 - pmin) / air * 1.5),
                              std::floor(v * (p2 + 1.0) / air)},
                             "Usable free air = " + str(v, 1) + " x (" + str(p2, 0) + " - " +
                                 str(pmin, 0) + ") = " + str(v * (p2 - pmin), 1) +
                                 " m³; starts = " + str(v * (p2 - pmin), 1) + " / " + str(air, 1) +
                                 " = " + str(v * (p2 - pmin) / air, 2) + ", so " + str(s, 0) +
                                 " complete starts. A reversible engine needs at least 12 "
                                 "consecutive starts (class rules)." +
                                 kw,
                             2));
    }
    if (f == 3) {
        // Each start lowers the receivers by air per start / volume in bar; 12.5 / 10 = 1.25 bar
        // per start, so five starts from 30 bar leave 23.8 bar.
        const double pe = p2 - ns * air / v;
        return result(
            p, numericQuestion(
                   rng, topic,
                   rec + " at " + str(p2, 0) + " bar gauge and each start uses " + str(air, 1) +
                       " m³ of free air" + free + ". What is the receiver pressure after " +
                       str(ns, 0) + " starts without recharging?",
                   pe, 1, " bar",
                   {p2 - ns * air / v / 2.0, p2 + 1.0 - ns * air / v, p2 * (1.0 - ns / 12.0)},
                   "Pressure drop per start = " + str(air, 1) + " / " + str(v, 1) + " = " +
                       str(air / v, 3) + " bar; p = " + str(p2, 0) + " - " + str(ns, 0) + " x " +
                       str(air / v, 3) + " = " + str(pe, 1) + " bar." + kw));
    }
    // The receiver volume whose usable air covers 12 starts: 12 x 12.5 / (30 − 10) = 7.50 m³. It
    // can differ from the drawn volume, which this form ignores.
    const double vn = 12.0 * air / (p2 - pmin);
    return result(
        p, numericQuestion(
               rng, topic,
               "A reversible main engine uses " + str(air, 1) +
                   " m³ of free air per start and will not start below " + str(pmin, 0) +
                   " bar gauge. What total receiver volume charged to " + str(p2, 0) +
                   " bar gauge gives the 12 consecutive starts required" + free + "?",
               vn, 2, " m³",
               {12.0 * air / p2, 6.0 * air / (p2 - pmin), 12.0 * air / (p2 + 1.0 - pmin) * 1.5},
               "V = 12 x air per start / (p full - p min) = 12 x " + str(air, 1) + " / (" +
                   str(p2, 0) + " - " + str(pmin, 0) + ") = " + str(vn, 2) +
                   " m³ (6 starts suffice for a non-reversible engine)." + kw,
               2));
}

// p: form (0 efficiency, 1 fuel burned, 2 evaporation ratio, 3 equivalent evaporation), steam
//    kg/h, steam enthalpy kJ/kg, feed temperature °C, fuel kg/h, LCV kJ/kg, efficiency
Generated boiler(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // A boiler gauge pressure with the enthalpy of dry saturated steam at that pressure.
    struct Steam {
        double bar, hg;
    };
    // Four operating pressures; one row is drawn and both its fields are used together, so any
    // change must keep each row's pair consistent.
    static constexpr std::array<Steam, 4> kSteam{{{7, 2768}, {10, 2781}, {15, 2793}, {18, 2798}}};
    const Steam s = kSteam[static_cast<std::size_t>(rng.uniformInt(0, 3))];
    const double ms = rng.stepped(2000, 40000, 100);
    const double tf = rng.stepped(60, 130, 1);
    // Feed water enthalpy taken as 4.19 x t in kJ/kg, as stated in the question.
    const double hf = 4.19 * tf;
    const double lcv = rng.stepped(40000, 42500, 100);
    const double eta = rng.stepped(0.80, 0.90, 0.005);
    // The fuel burned is derived from a drawn efficiency and rounded to whole kg/h, so form 0's
    // key is close to that efficiency but computed from the printed numbers. For 10000 kg/h at
    // 2781 kJ/kg from 90 °C feed (377.1 kJ/kg), 85 % efficiency and 41000 kJ/kg fuel: 24,039,000 /
    // 34,850, about 690 kg/h.
    const double mf = roundTo(ms * (s.hg - hf) / (eta * lcv), 0);
    const std::vector<double> p{double(f), ms, s.hg, tf, mf, lcv, eta};
    const std::string topic = "Boiler efficiency and evaporation";
    const std::string b = "An oil-fired boiler produces " + str(ms, 0) +
                          " kg/h of dry saturated "
                          "steam at " +
                          str(s.bar, 0) + " bar gauge (enthalpy " + str(s.hg, 0) +
                          " kJ/kg) from feed water at " + str(tf, 0) + " °C (enthalpy 4.19 x t). ";
    const std::string heat = "Heat to steam per kg = " + str(s.hg, 0) + " - " + str(hf, 1) + " = " +
                             str(s.hg - hf, 1) + " kJ/kg";
    const std::string kw = "\nKey words: boiler efficiency, evaporation, feed water enthalpy";
    if (f == 0) {
        // Efficiency = heat to steam / heat in fuel; with the figures above, 24,039,000 / (690 x
        // 41000) is 85.0 %. The wrong answers ignore feed enthalpy, use the latent heat, or
        // subtract the temperature instead of the enthalpy.
        const double e = ms * (s.hg - hf) / (mf * lcv) * 100.0;
        return result(p, numericQuestion(
                             rng, topic,
                             b + "It burns " + str(mf, 0) + " kg/h of fuel of " + str(lcv, 0) +
                                 " kJ/kg. What is the boiler efficiency?",
                             e, 1, " %",
                             {ms * s.hg / (mf * lcv) * 100.0, ms * 2257.0 / (mf * lcv) * 100.0,
                              ms * (s.hg - tf) / (mf * lcv) * 100.0},
                             heat + "; η = " + str(ms, 0) + " x " + str(s.hg - hf, 1) + " / (" +
                                 str(mf, 0) + " x " + str(lcv, 0) + ") = " + str(e, 1) + " %." + kw,
                             2));
    }
    if (f == 1) {
        // The unrounded fuel flow at the stated efficiency, so form 1's key matches its own
        // question exactly.
        const double fu = ms * (s.hg - hf) / (eta * lcv);
        return result(
            p,
            numericQuestion(
                rng, topic,
                b + "The boiler efficiency is " + str(eta * 100.0, 1) + " % and the fuel gives " +
                    str(lcv, 0) + " kJ/kg. How much fuel does it burn per hour?",
                fu, 0, " kg/h",
                {ms * s.hg / (eta * lcv), ms * (s.hg - hf) * eta / lcv, ms * (s.hg - hf) / lcv},
                heat + "; fuel = " + str(ms, 0) + " x " + str(s.hg - hf, 1) + " / (" + str(eta, 3) +
                    " x " + str(lcv, 0) + ") = " + str(fu, 0) + " kg/h." + kw,
                2));
    }
    if (f == 2) {
        return result(p, numericQuestion(
                             rng, topic,
                             b + "It burns " + str(mf, 0) +
                                 " kg/h of fuel. What is the evaporation ratio (kg of steam per kg "
                                 "of fuel)?",
                             ms / mf, 2, " kg/kg",
                             {mf / ms * 100.0, ms / mf * (s.hg - hf) / 2257.0, ms / mf * 0.85},
                             "Evaporation ratio = " + str(ms, 0) + " / " + str(mf, 0) + " = " +
                                 str(ms / mf, 2) + " kg steam per kg fuel." + kw));
    }
    // Equivalent evaporation expresses the heat to steam as kilograms evaporated from and at 100
    // °C; 24,039,000 kJ/h / 2257 is about 10651 kg/h.
    const double ee = ms * (s.hg - hf) / 2257.0;
    return result(
        p, numericQuestion(rng, topic,
                           b + "What is its equivalent evaporation from and at 100 °C (latent heat "
                               "2257 kJ/kg)?",
                           ee, 0, " kg/h", {ms * s.hg / 2257.0, ms, ms * (s.hg - 419.0) / 2257.0},
                           heat + "; equivalent evaporation = " + str(ms, 0) + " x " +
                               str(s.hg - hf, 1) + " / 2257 = " + str(ee, 0) +
                               " kg/h, which lets boilers working at different conditions be "
                               "compared." +
                               kw,
                           2));
}

// p: form (0 blowdown kg/h, 1 blowdown % of feed, 2 heat lost kW, 3 highest feed TDS), steam
//    kg/h, feed TDS ppm, boiler water limit ppm, boiler water enthalpy kJ/kg, make-up
//    temperature °C, blowdown % allowed
Generated blowdown(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double s = rng.stepped(1000, 30000, 100);
    const double sf = rng.stepped(10, 150, 1);
    const double sb = rng.stepped(1500, 4000, 100);
    const double hb = rng.stepped(720, 860, 1);
    const double tm = rng.stepped(20, 60, 1);
    const double bp = rng.stepped(1, 5, 0.5);
    const std::vector<double> p{double(f), s, sf, sb, hb, tm, bp};
    const std::string topic = "Boiler water blowdown for TDS control";
    const std::string b = "A boiler raises " + str(s, 0) + " kg/h of steam. The feed water holds " +
                          str(sf, 0) +
                          " ppm of dissolved solids and the boiler water must be kept "
                          "below " +
                          str(sb, 0) + " ppm. ";
    // Solids balance, with feed = steam + blowdown: B x sb = (S + B) x sf gives B = S x sf / (sb −
    // sf). For 10000 kg/h, 50 ppm feed and a 2500 ppm limit: 500000 / 2450, about 204 kg/h. The
    // explanation text on the next lines prints the same working.
    const double bd = s * sf / (sb - sf);
    const std::string calc = "Solids in = solids out: B x " + str(sb, 0) + " = (S + B) x " +
                             str(sf, 0) + ", so B = S x sf / (sb - sf) = " + str(s, 0) + " x " +
                             str(sf, 0) + " / " + str(sb - sf, 0) + " = " + str(bd, 0) + " kg/h";
    const std::string kw = "\nKey words: blowdown, TDS, dissolved solids";
    if (f == 0) {
        return result(p, numericQuestion(
                             rng, topic, b + "What continuous blowdown is needed?", bd, 0, " kg/h",
                             {s * sf / sb, s * sb / sf / 100.0, s * (sb - sf) / sb / 100.0},
                             calc + "." + kw, 2));
    }
    if (f == 1) {
        // As a share of feed, blowdown / (steam + blowdown) equals sf / sb; 50 / 2500 is 2.00 %.
        const double pc = sf / sb * 100.0;
        return result(
            p, numericQuestion(rng, topic,
                               b + "What blowdown is needed, as a percentage of the feed "
                                   "water?",
                               pc, 2, " %", {sf / (sb - sf) * 100.0 * 2.0, sb / sf, pc * 10.0},
                               "Blowdown / feed = sf / sb = " + str(sf, 0) + " / " + str(sb, 0) +
                                   " x 100 = " + str(pc, 2) + " %." + kw));
    }
    if (f == 2) {
        // Heat wasted is the blowdown flow times its enthalpy above the make-up water's, in kW:
        // 204 kg/h x (800 − 125.7) / 3600, about 38.2 kW for make-up at 30 °C.
        const double q = bd * (hb - 4.19 * tm) / 3600.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   b + "The blowdown leaves at " + str(hb, 0) +
                       " kJ/kg and is replaced by make-up water at " + str(tm, 0) +
                       " °C (4.19 kJ/kg K). How much heat does the blowdown waste?",
                   q, 1, " kW",
                   {bd * hb / 3600.0, s * sf / sb * (hb - 4.19 * tm) / 3600.0 * 0.5, q * 3.6},
                   calc + "; heat = " + str(bd, 1) + " x (" + str(hb, 0) + " - " +
                       str(4.19 * tm, 1) + ") / 3600 = " + str(q, 1) + " kW." + kw,
                   2));
    }
    // Since blowdown / feed = sf / sb, the largest feed TDS for a given blowdown share is that
    // share times the boiler water limit; 2.5 % of 3000 ppm is 75 ppm.
    const double mx = bp / 100.0 * sb;
    return result(p, numericQuestion(
                         rng, topic,
                         "The boiler water of an auxiliary boiler must stay below " + str(sb, 0) +
                             " ppm of dissolved solids and the chief engineer wants the blowdown "
                             "kept to " +
                             str(bp, 1) +
                             " % of the feed. What is the highest feed water TDS that allows this?",
                         mx, 0, " ppm", {sb / bp, sb * (1.0 - bp / 100.0) / 10.0, bp * sb / 10.0},
                         "Blowdown / feed = sf / sb, so sf = " + str(bp / 100.0, 3) + " x " +
                             str(sb, 0) + " = " + str(mx, 0) + " ppm." + kw));
}

// p: form (0 steam flow, 1 isentropic efficiency, 2 steam rate, 3 power), power kW, inlet
//    enthalpy, isentropic exhaust enthalpy, efficiency, actual exhaust enthalpy, steam t/h
Generated steamTurbine(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double pw = rng.stepped(5000, 30000, 100);
    const double h1 = rng.stepped(3250, 3500, 5);
    const double h2s = rng.stepped(2150, 2350, 5);
    const double eta = rng.stepped(0.75, 0.88, 0.01);
    // The actual exhaust enthalpy from a drawn efficiency, rounded to whole kJ/kg; form 1's key
    // comes out close to, but not exactly, that efficiency.
    const double h2 = roundTo(h1 - eta * (h1 - h2s), 0);
    const double flow = rng.stepped(20, 120, 0.5);
    const std::vector<double> p{double(f), pw, h1, h2s, eta, h2, flow};
    const std::string topic = "Steam turbine steam rate and efficiency";
    const std::string t =
        "Steam enters a main turbine at " + str(h1, 0) +
        " kJ/kg; after isentropic expansion to condenser pressure it would have " + str(h2s, 0) +
        " kJ/kg. ";
    const std::string kw = "\nKey words: isentropic efficiency, steam consumption, enthalpy drop";
    // The actual enthalpy drop, efficiency x isentropic drop, shared by forms 0, 2 and 3. With
    // 3400 and 2250 kJ/kg at 80 % it is 920 kJ/kg.
    const double dh = eta * (h1 - h2s);
    if (f == 0) {
        // Steam flow in kg/s is power / actual drop, times 3.6 for t/h; 10000 kW on 920 kJ/kg
        // needs 10.87 kg/s, about 39.1 t/h.
        const double m = pw / dh * 3.6;
        return result(
            p, numericQuestion(
                   rng, topic,
                   t + "Its isentropic efficiency is " + str(eta * 100.0, 0) +
                       " %. What steam flow gives " + str(pw, 0) + " kW?",
                   m, 1, " t/h", {pw / (h1 - h2s) * 3.6, pw / dh, pw / (h1 * eta) * 3.6},
                   "Actual drop = " + str(eta, 2) + " x (" + str(h1, 0) + " - " + str(h2s, 0) +
                       ") = " + str(dh, 1) + " kJ/kg; flow = " + str(pw, 0) + " / " + str(dh, 1) +
                       " = " + str(pw / dh, 2) + " kg/s = " + str(m, 1) + " t/h." + kw,
                   2));
    }
    if (f == 1) {
        // Isentropic efficiency as actual drop over isentropic drop; the third wrong answer takes
        // the loss fraction instead.
        const double e = (h1 - h2) / (h1 - h2s) * 100.0;
        return result(p, numericQuestion(rng, topic,
                                         t + "The steam actually leaves at " + str(h2, 0) +
                                             " kJ/kg. What is the isentropic efficiency?",
                                         e, 1, " %",
                                         {(h1 - h2) / h1 * 100.0, h2s / h2 * 100.0,
                                          (h2 - h2s) / (h1 - h2s) * 100.0},
                                         "η = (h1 - h2) / (h1 - h2s) = " + str(h1 - h2, 0) + " / " +
                                             str(h1 - h2s, 0) + " = " + str(e, 1) + " %." + kw));
    }
    if (f == 2) {
        // Steam rate in kg/kWh: one kWh is 3600 kJ, divided by the actual drop; 3600 / 920 is 3.91
        // kg/kWh.
        const double sr = 3600.0 / dh;
        return result(
            p, numericQuestion(rng, topic,
                               t + "Its isentropic efficiency is " + str(eta * 100.0, 0) +
                                   " %. What is the specific steam consumption?",
                               sr, 2, " kg/kWh",
                               {3600.0 / (h1 - h2s), dh / 3600.0 * 10.0, 3600.0 * eta / (h1 - h2s)},
                               "Actual drop = " + str(dh, 1) + " kJ/kg; steam rate = 3600 / " +
                                   str(dh, 1) + " = " + str(sr, 2) + " kg/kWh." + kw,
                               2));
    }
    // Power = mass flow x actual drop; 36 t/h is 10 kg/s, times 920 kJ/kg gives 9200 kW.
    const double po = flow / 3.6 * dh;
    return result(
        p, numericQuestion(rng, topic,
                           t + "Its isentropic efficiency is " + str(eta * 100.0, 0) +
                               " %. What power "
                               "does a flow of " +
                               str(flow, 1) + " t/h develop?",
                           po, 0, " kW",
                           {flow / 3.6 * (h1 - h2s), flow * dh, flow / 3.6 * (h1 - h2s) / eta},
                           "P = m x η x (h1 - h2s) = " + str(flow / 3.6, 3) + " kg/s x " +
                               str(dh, 1) + " kJ/kg = " + str(po, 0) + " kW." + kw,
                           2));
}

// p: form (0 ideal efficiency, 1 ideal delivery temperature, 2 actual delivery temperature,
//    3 hot-day power, 4 efficiency from heat rate), pressure ratio, intake °C, compressor
//    efficiency, ISO power kW, derating %/K, ambient °C, heat rate kJ/kWh
Generated gasTurbine(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const double r = rng.stepped(10, 25, 0.5);
    const double t1 = rng.stepped(0, 40, 1);
    const double ec = rng.stepped(0.80, 0.90, 0.01);
    const double piso = rng.stepped(5000, 40000, 100);
    const double k = rng.stepped(0.5, 0.9, 0.05);
    const double ta = rng.stepped(20, 45, 1);
    const double hr = rng.stepped(9000, 12500, 10);
    const std::vector<double> p{double(f), r, t1, ec, piso, k, ta, hr};
    const std::string topic = "Gas turbine Brayton cycle performance";
    // The isentropic temperature ratio r^((γ − 1) / γ) with γ = 1.4, used by forms 0 to 2; a
    // pressure ratio of 16 gives 2.208.
    const double x = std::pow(r, 0.4 / 1.4);
    const std::string kw = "\nKey words: Brayton cycle, pressure ratio, gas turbine";
    if (f == 0) {
        // Ideal Brayton efficiency 1 − 1 / r^0.2857; for r = 16 this is 54.7 %. The wrong answers
        // use the exponents 0.4 and 0.5.
        const double e = (1.0 - 1.0 / x) * 100.0;
        return result(
            p,
            numericQuestion(rng, topic,
                            "What is the ideal (air-standard Brayton) thermal efficiency of a gas "
                            "turbine with a pressure ratio of " +
                                str(r, 1) + " (γ = 1.4)?",
                            e, 1, " %",
                            {(1.0 - 1.0 / std::pow(r, 0.4)) * 100.0,
                             (1.0 - 1.0 / std::sqrt(r)) * 100.0, (1.0 - 1.0 / x) * 60.0},
                            "η = 1 - 1 / r^((γ-1)/γ) = 1 - 1 / " + str(r, 1) +
                                "^0.2857 = 1 - 1 / " + str(x, 4) + " = " + str(e, 1) + " %." + kw));
    }
    // The isentropic delivery temperature must be computed in kelvin and converted back: 15 °C at
    // r = 16 gives 288.15 x 2.208 = 636.3 K, about 363 °C.
    const double t2s = (t1 + 273.15) * x - 273.15;
    if (f == 1) {
        return result(
            p,
            numericQuestion(rng, topic,
                            "Air enters a gas turbine compressor at " + str(t1, 0) +
                                " °C and is compressed isentropically through a pressure ratio "
                                "of " +
                                str(r, 1) + " (γ = 1.4). What is the delivery temperature?",
                            t2s, 0, " °C",
                            {t1 * x, (t1 + 273.15) * x, (t1 + 273.15) * std::pow(r, 0.25) - 273.15},
                            "T2 = T1 x r^0.2857 = " + str(t1 + 273.15, 2) + " x " + str(x, 4) +
                                " = " + str(t2s + 273.15, 1) + " K = " + str(t2s, 0) +
                                " °C (temperatures in kelvin)." + kw,
                            2));
    }
    if (f == 2) {
        // The actual temperature rise is the isentropic rise divided by the compressor efficiency;
        // since °C and K differences are equal, the rise can be taken in °C. 348.2 K / 0.85 gives
        // about 409.6 K, so about 425 °C.
        const double t2 = t1 + (t2s - t1) / ec;
        return result(
            p,
            numericQuestion(
                rng, topic,
                "Air enters a gas turbine compressor at " + str(t1, 0) +
                    " °C; the pressure ratio is " + str(r, 1) +
                    " (γ = 1.4) and the compressor's isentropic efficiency " + str(ec * 100.0, 0) +
                    " %. What is the actual delivery temperature?",
                t2, 0, " °C", {t2s, t1 + (t2s - t1) * ec, t1 * x / ec},
                "T2s = " + str(t1 + 273.15, 2) + " x " + str(x, 4) + " = " + str(t2s + 273.15, 1) +
                    " K; actual rise = (T2s - T1) / ηc = " + str(t2s - t1, 1) + " / " + str(ec, 2) +
                    " = " + str((t2s - t1) / ec, 1) + " K; T2 = " + str(t2, 0) + " °C." + kw,
                2));
    }
    if (f == 3) {
        // Linear derating above the 15 °C ISO intake temperature: 20000 kW losing 0.7 % per °C at
        // 35 °C keeps 20000 x (1 − 0.14) = 17200 kW.
        const double pa = piso * (1.0 - k / 100.0 * (ta - 15.0));
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A marine gas turbine is rated " + str(piso, 0) +
                       " kW at the ISO intake temperature of 15 °C and loses " + str(k, 2) +
                       " % of that power for each °C above it. What power "
                       "is available with intake air at " +
                       str(ta, 0) + " °C?",
                   pa, 0, " kW",
                   {piso * (1.0 - k / 100.0 * ta), piso * (1.0 + k / 100.0 * (ta - 15.0)),
                    piso * (1.0 - k * (ta - 15.0) / 1000.0)},
                   "P = " + str(piso, 0) + " x (1 - " + str(k / 100.0, 4) + " x (" + str(ta, 0) +
                       " - 15)) = " + str(pa, 0) +
                       " kW; hot, thin air means less mass flow.\nKey words: ISO "
                       "rating, ambient derating, gas turbine"));
    }
    // Efficiency from heat rate: 3600 kJ per kWh over the heat rate, so 10000 kJ/kWh gives 36.0 %.
    const double e = 3600.0 / hr * 100.0;
    return result(
        p, numericQuestion(rng, topic,
                           "A gas turbine generator set has a heat rate of " + str(hr, 0) +
                               " kJ/kWh. What is its thermal efficiency?",
                           e, 1, " %",
                           {hr / 3600.0 * 10.0, 1000.0 / hr * 100.0, 3600.0 / hr * 100.0 * 1.2},
                           "η = 3600 / heat rate = 3600 / " + str(hr, 0) + " = " + str(e, 1) +
                               " % (1 kWh = 3600 kJ).\nKey words: heat rate, thermal efficiency"));
}

// p: form (0 wear rate, 1 hours to the limit, 2 days to renewal, 3 wear at next overhaul),
//    bore mm, wear mm, hours run, limit % of bore, running hours per day, further hours
Generated linerWear(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double bore = rng.stepped(320, 980, 10);
    const double lim = rng.pick({0.4, 0.6, 0.8});
    // The wear limit converted to millimetres: 0.6 % of a 600 mm bore is 3.6 mm.
    const double limmm = bore * lim / 100.0;
    const double rate = rng.stepped(0.02, 0.12, 0.001);
    // Running hours are redrawn until the wear they imply is at most 80 % of the limit, so the
    // liner is still within limit and forms 1 and 2 always have hours left.
    double hrs = rng.stepped(6000, 50000, 100);
    while (rate * hrs / 1000.0 > 0.8 * limmm)
        hrs = rng.stepped(6000, 50000, 100);
    // Wear is rounded to 0.01 mm and kept at least 0.05 mm, so the rate below is never zero.
    const double wear = std::max(0.05, roundTo(rate * hrs / 1000.0, 2));
    const double hpd = rng.stepped(14, 24, 1);
    const double more = rng.stepped(2000, 16000, 500);
    const std::vector<double> p{double(f), bore, wear, hrs, lim, hpd, more};
    // The rate is recomputed from the rounded wear, so every answer follows from the printed
    // figures; 1.20 mm in 20000 h is 0.060 mm per 1000 h.
    const double r = wear / hrs * 1000.0;
    // Remaining hours to the limit at the same rate; with a 3.6 mm limit, (3.6 − 1.20) / 0.060 x
    // 1000 = 40000 h. Forms 1 and 2 use it.
    const double left = (limmm - wear) / r * 1000.0;
    const std::string topic = "Liner wear trend and renewal planning";
    const std::string l = "A cylinder liner of " + str(bore, 0) + " mm bore shows " + str(wear, 2) +
                          " mm of wear after " + str(hrs, 0) + " running hours";
    const std::string lm = "; the maker's wear limit is " + str(lim, 1) + " % of the bore";
    const std::string calc = "Wear rate = " + str(wear, 2) + " / " + str(hrs, 0) +
                             " x 1000 = " + str(r, 4) + " mm per 1000 h";
    const std::string kw = "\nKey words: liner wear, wear rate, renewal planning";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic, l + ". What is the wear rate per 1000 hours?", r, 3,
                               " mm", {wear / hrs * 100.0, wear / hrs * 10000.0, hrs / wear / 1e6},
                               calc + "." + kw));
    }
    if (f == 1) {
        return result(
            p, numericQuestion(rng, topic,
                               l + lm +
                                   ". At the same rate, after how many more running hours is "
                                   "the limit reached?",
                               left, 0, " h", {limmm / r * 1000.0},
                               calc + "; limit = " + str(limmm, 2) + " mm; remaining = (" +
                                   str(limmm, 2) + " - " + str(wear, 2) + ") / " + str(r, 4) +
                                   " x 1000 = " + str(left, 0) + " h." + kw,
                               2));
    }
    if (f == 2) {
        // Days to the limit at the stated daily running hours; 40000 h at 20 h a day is 2000 days.
        const double d = left / hpd;
        return result(
            p, numericQuestion(
                   rng, topic,
                   l + lm + ". The engine runs about " + str(hpd, 0) +
                       " hours a day. In how many days will the liner reach the limit?",
                   d, 0, " days", {left / 24.0, limmm / r * 1000.0 / hpd, (left + hrs) / hpd},
                   calc + "; hours left = (" + str(limmm, 2) + " - " + str(wear, 2) + ") / " +
                       str(r, 4) + " x 1000 = " + str(left, 0) + " h; days = " + str(left, 0) +
                       " / " + str(hpd, 0) + " = " + str(d, 0) + "." + kw,
                   2));
    }
    // Wear expected after the further hours at the same rate: 1.20 + 0.060 x 8 = 1.68 mm for 8000
    // h more.
    const double w2 = wear + r * more / 1000.0;
    return result(
        p, numericQuestion(rng, topic,
                           l + ". What wear is expected at the next overhaul, " + str(more, 0) +
                               " running hours later, if the rate stays the same?",
                           w2, 2, " mm",
                           {r * more / 1000.0, wear + r * more / 1000.0 * 1.5, wear * 2.0},
                           calc + "; expected wear = " + str(wear, 2) + " + " + str(r, 4) + " x " +
                               str(more / 1000.0, 1) + " = " + str(w2, 2) + " mm." + kw,
                           2));
}

// p: form (0 vertical deflection, 1 horizontal deflection, 2 maker's limit, 3 deflection in
//    units of 10^-4 stroke), readings BP, P, T, S, BS (0.01 mm), stroke mm, limit factor
Generated crankDeflection(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // The bottom-port reading is always zero because the gauge is set to zero there, as the
    // question text says.
    const double bp = 0.0;
    // The bottom-starboard reading stays within ±3 hundredths because it is taken close to the
    // zeroing position.
    const double bs = rng.uniformInt(-3, 3);
    const double pt = rng.uniformInt(-15, 15);
    const double tp = rng.uniformInt(-30, 30);
    // The starboard reading is redrawn until it differs from the port reading by at least 2
    // hundredths, so the horizontal deflection of form 1 is never zero.
    double sb = pt;
    while (std::fabs(sb - pt) < 2)
        sb = rng.uniformInt(-15, 15);
    const double stroke = rng.stepped(400, 3500, 10);
    const double k = rng.pick({1.0, 1.25, 1.5, 2.0});
    const std::vector<double> p{double(f), bp, pt, tp, sb, bs, stroke, k};
    const std::string topic = "Crankshaft deflection readings and limits";
    // Positive readings get an explicit plus sign; zero and negative ones print as str gives them.
    auto hund = [](double v) { return (v > 0 ? "+" : "") + str(v, 0); };
    const std::string rd =
        "Crankshaft deflection readings of one crank, in 0.01 mm, with the gauge set to zero near "
        "bottom dead centre on the port side: bottom port " +
        hund(bp) + ", port " + hund(pt) + ", top " + hund(tp) + ", starboard " + hund(sb) +
        ", bottom starboard " + hund(bs) + ". ";
    // Vertical deflection in mm: top minus the mean of the two bottom readings, divided by 100
    // because readings are in hundredths. Top +20 with bottoms 0 and −2 gives (20 + 1) / 100 =
    // 0.210 mm.
    const double vert = (tp - (bp + bs) / 2.0) / 100.0;
    const std::string kw = "\nKey words: crankshaft deflection, alignment, bearing wear";
    if (f == 0) {
        // Deflections below 0.04 mm make a poor question, so the generator is called again.
        if (std::fabs(vert) < 0.04)
            return crankDeflection(rng);
        return result(p, numericQuestion(
                             rng, topic,
                             rd + "Taking the vertical deflection as top minus the mean of the two "
                                  "bottom readings, what is it in mm?",
                             vert, 3, " mm", {-vert, tp / 100.0 * 2.0 + 0.05, (tp - bs) / 1000.0},
                             "Bottom value = (" + hund(bp) + " + " + hund(bs) +
                                 ") / 2 = " + str((bp + bs) / 2.0, 1) + "; vertical = " + hund(tp) +
                                 " - (" + str((bp + bs) / 2.0, 1) + ") = " + str(vert * 100.0, 1) +
                                 " x 0.01 mm = " + str(vert, 3) +
                                 " mm (positive: the crank webs open at the top)." + kw));
    }
    if (f == 1) {
        // Horizontal deflection is port minus starboard in mm; +8 and −5 give 0.13 mm.
        const double h = (pt - sb) / 100.0;
        return result(p, numericQuestion(
                             rng, topic,
                             rd + "Taking the horizontal deflection as port minus starboard, what "
                                  "is it in mm?",
                             h, 2, " mm", {-h, (pt + sb) / 100.0, h * 10.0},
                             "Horizontal = " + hund(pt) + " - (" + hund(sb) + ") = " +
                                 str(pt - sb, 0) + " x 0.01 mm = " + str(h, 2) + " mm." + kw));
    }
    if (f == 2) {
        // The maker's limit as a multiple of 10⁻⁴ of stroke; 1.5 x 10⁻⁴ of 2000 mm is 0.300 mm.
        const double l = k * stroke * 1e-4;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "An engine maker limits crankshaft deflection in service to " + str(k, 2) +
                       " x 10⁻⁴ of the stroke. What is the limit for a stroke of " +
                       str(stroke, 0) + " mm?",
                   l, 3, " mm", {k * stroke * 1e-3, k * stroke * 1e-5 * 2.0, stroke * 1e-4},
                   "Limit = " + str(k, 2) + " x 10⁻⁴ x " + str(stroke, 0) + " = " + str(l, 3) +
                       " mm; readings beyond it call for a check of the "
                       "main bearings and alignment." +
                       kw));
    }
    // Form 3 applies the same 0.04 mm redraw rule as form 0, since it uses the same vertical
    // deflection.
    if (std::fabs(vert) < 0.04)
        return crankDeflection(rng);
    // The size of the vertical deflection in units of 10⁻⁴ of the stroke; 0.210 mm on a 2000 mm
    // stroke is 1.05.
    const double u = std::fabs(vert) / stroke * 1e4;
    return result(
        p, numericQuestion(rng, topic,
                           rd + "The stroke is " + str(stroke, 0) +
                               " mm. Taking the vertical deflection as top minus the mean of the "
                               "bottom readings, what is its size in units of 10⁻⁴ of the stroke?",
                           u, 2, "", {u * 10.0, std::fabs(tp) / stroke * 100.0 + 0.5, u / 10.0},
                           "Vertical = " + str(vert, 3) + " mm; " + str(std::fabs(vert), 3) +
                               " / " + str(stroke, 0) + " x 10⁴ = " + str(u, 2) +
                               " (compare with the maker's "
                               "limit)." +
                               kw,
                           2));
}

// p: form (0 daily litres, 1 feed rate from use, 2 feed rate by sulphur (ACC), 3 days of
//    stock), power kW, feed g/kWh, density kg/l, litres a day, ACC factor, sulphur %, minimum
//    feed, tank m3
Generated cylinderOil(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double pw = rng.stepped(6000, 50000, 100);
    const double feed = rng.stepped(0.60, 1.40, 0.01);
    const double rho = rng.stepped(0.92, 0.95, 0.01);
    const double lday = rng.stepped(100, 1500, 5);
    const double acc = rng.stepped(0.20, 0.40, 0.01);
    // Sulphur contents from very low to high; with the minimum feed rate, some of them give a feed
    // clamped to the minimum in form 2 and others do not.
    const double s = rng.pick({0.08, 0.45, 0.5, 1.5, 2.0, 2.5, 2.9, 3.2});
    // The minimum feed rate is a fixed 0.6 g/kWh for every question.
    const double mn = 0.6;
    const double tank = rng.stepped(15, 80, 1);
    const std::vector<double> p{double(f), pw, feed, rho, lday, acc, s, mn, tank};
    const std::string topic = "Cylinder oil feed rate and consumption";
    // Daily volume in litres: g/kWh x kW x 24 h gives grams, divided by density in kg/l times
    // 1000. 1.00 g/kWh at 20000 kW is 480 kg, about 516 l at 0.93 kg/l. Forms 0 and 3 use it.
    const double daily = feed * pw * 24.0 / (rho * 1000.0);
    const std::string kw = "\nKey words: cylinder oil, feed rate, g/kWh";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic,
                               "A two-stroke engine runs at " + str(pw, 0) +
                                   " kW with a cylinder oil feed rate of " + str(feed, 2) +
                                   " g/kWh; the oil's density is " + str(rho, 2) +
                                   " kg/l. How many litres of cylinder oil does it use per day?",
                               daily, 0, " l",
                               {feed * pw * 24.0 / 1000.0, feed * pw / (rho * 1000.0),
                                feed * pw * 24.0 * rho / 1000.0},
                               "Mass = " + str(feed, 2) + " x " + str(pw, 0) +
                                   " x 24 = " + str(feed * pw * 24.0, 0) +
                                   " g = " + str(feed * pw * 24.0 / 1000.0, 1) +
                                   " kg; volume = " + str(feed * pw * 24.0 / 1000.0, 1) + " / " +
                                   str(rho, 2) + " = " + str(daily, 0) + " l." + kw,
                               2));
    }
    if (f == 1) {
        // The actual feed rate from measured litres: litres x density x 1000 gives grams, over the
        // kWh of the day; 500 l at 0.93 over 20000 kW x 24 h is 0.97 g/kWh.
        const double fr = lday * rho * 1000.0 / (pw * 24.0);
        return result(
            p, numericQuestion(rng, topic,
                               "A two-stroke engine averaged " + str(pw, 0) +
                                   " kW over a day and the cylinder oil measuring tank shows " +
                                   str(lday, 0) + " l used (density " + str(rho, 2) +
                                   " kg/l). What was the actual feed rate?",
                               fr, 2, " g/kWh",
                               {lday * 1000.0 / (pw * 24.0), lday * rho * 1000.0 / pw,
                                lday / (rho * pw * 24.0) * 1000.0},
                               "Feed = " + str(lday, 0) + " x " + str(rho, 2) + " x 1000 g / (" +
                                   str(pw, 0) + " x 24 kWh) = " + str(fr, 2) + " g/kWh." + kw,
                               2));
    }
    if (f == 2) {
        // The sulphur-proportional feed, but never below the minimum: 0.30 x 0.50 % gives 0.15,
        // which is raised to 0.60 g/kWh, while 0.30 x 2.50 % gives 0.75 g/kWh and stands.
        const double fr = std::max(acc * s, mn);
        return result(
            p, numericQuestion(
                   rng, topic,
                   "The engine maker sets the cylinder oil feed rate in proportion to "
                   "the fuel sulphur with an ACC factor of " +
                       str(acc, 2) + " g/kWh per % S and a minimum feed rate of " + str(mn, 2) +
                       " g/kWh. What feed rate is set for fuel with " + str(s, 2) + " % sulphur?",
                   fr, 2, " g/kWh", {acc * s < mn ? acc * s + 0.0 : mn, acc / s, acc * s + mn},
                   "Feed = ACC x S = " + str(acc, 2) + " x " + str(s, 2) + " = " + str(acc * s, 3) +
                       " g/kWh; the minimum is " + str(mn, 2) + ", so the feed is " + str(fr, 2) +
                       " g/kWh (match the base number of the oil to the sulphur)." + kw));
    }
    // Days of stock, tank litres over daily litres; 40 m³ at about 516 l a day lasts 77.5 days.
    const double d = tank * 1000.0 / daily;
    return result(
        p, numericQuestion(
               rng, topic,
               "A two-stroke engine runs at " + str(pw, 0) + " kW with a feed rate of " +
                   str(feed, 2) + " g/kWh (oil density " + str(rho, 2) +
                   " kg/l). The "
                   "storage tank "
                   "holds " +
                   str(tank, 0) + " m³. For how many days does it last?",
               d, 1, " days",
               {tank * 1000.0 / (feed * pw * 24.0 / 1000.0), tank / daily * 100.0,
                tank * 1000.0 / (feed * pw / rho)},
               "Daily use = " + str(feed, 2) + " x " + str(pw, 0) + " x 24 / (" + str(rho, 2) +
                   " x 1000) = " + str(daily, 0) + " l; days = " + str(tank * 1000.0, 0) + " / " +
                   str(daily, 1) + " = " + str(d, 1) + "." + kw,
               2));
}

// ---- auxiliary machinery, fuel, lubrication and ballast ------------------------------------

struct Cooler {
    // A cooler type: its name, the hot fluid's name, the hot fluid's properties, and the typical
    // hot-side temperatures around which each question's temperatures are drawn.
    const char* name;
    const char* hot;
    double c, rho;     // hot side specific heat kJ/kg K, density kg/m3
    double tin, tout;  // typical hot side temperatures
};
// Three coolers; the index drawn below spans 0 to 2 to match this array.
constexpr std::array<Cooler, 3> kCoolers{{
    {"jacket cooling water cooler", "fresh water", 4.19, 1000.0, 85, 72},
    {"main lubricating oil cooler", "lubricating oil", 2.0, 900.0, 55, 45},
    {"central fresh water cooler", "fresh water", 4.19, 1000.0, 46, 36},
}};

// p: form (0 duty, 1 sea water flow, 2 sea water outlet, 3 hot outlet), cooler index, hot flow
//    m3/h, hot inlet °C, hot outlet °C, sea water flow m3/h, sea water inlet °C, duty kW
Generated heatExchanger(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const int ci = rng.uniformInt(0, 2);
    const Cooler& c = kCoolers[static_cast<std::size_t>(ci)];
    const double qh = rng.stepped(50, 600, 5);
    // Inlet and outlet each move up to 3 K from the typical values; those differ by at least 10 K,
    // so the hot side always cools by at least 4 K.
    const double tin = c.tin + rng.stepped(-3, 3, 0.5);
    const double tout = c.tout + rng.stepped(-3, 3, 0.5);
    // Duty in kW from volume flow: m³/h x density / 3600 gives kg/s, times c and ΔT. 200 m³/h of
    // fresh water cooled from 85 to 72 °C: 55.56 x 4.19 x 13, about 3026 kW.
    const double duty = qh * c.rho / 3600.0 * c.c * (tin - tout);
    const double sw = rng.stepped(80, 900, 5);
    const double swin = rng.stepped(10, 32, 0.5);
    // The duty rounded with roundTo is what forms 1 to 3 quote, so their keys follow from the
    // printed value.
    const double dutyRound = roundTo(duty, -1);
    const std::vector<double> p{double(f), double(ci), qh, tin, tout, sw, swin, dutyRound};
    const std::string topic = "Cooler duty and cooling water flow";
    const std::string kw = "\nKey words: heat exchanger duty, Q = m c ΔT, cooling water flow";
    const std::string props = "(" + std::string(c.hot) + ": c = " + str(c.c, 2) + " kJ/kg K, " +
                              str(c.rho, 0) + " kg/m³; sea water: c = 4.0 kJ/kg K, 1025 kg/m³)";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic,
                               "The " + std::string(c.name) + " cools " + str(qh, 0) + " m³/h of " +
                                   c.hot + " from " + str(tin, 1) + " °C to " + str(tout, 1) +
                                   " °C " + props + ". What is its duty?",
                               duty, 0, " kW",
                               {qh * c.c * (tin - tout), qh / 3.6 * c.c * (tin - tout), duty * 3.6},
                               "m = " + str(qh, 0) + " x " + str(c.rho, 0) +
                                   " / 3600 = " + str(qh * c.rho / 3600.0, 2) +
                                   " kg/s; Q = m c ΔT = " + str(qh * c.rho / 3600.0, 2) + " x " +
                                   str(c.c, 2) + " x " + str(tin - tout, 1) + " = " + str(duty, 0) +
                                   " kW." + kw,
                               2));
    }
    // The sea water rise is drawn only after form 0 has returned; form 1 stores it in place of the
    // sea water flow in its own parameter vector.
    const double dsw = rng.stepped(4, 12, 0.5);
    if (f == 1) {
        // Sea water flow: duty / (4.0 x ΔT) in kg/s, then x 3600 / 1025 for m³/h. 3030 kW with an
        // 8 K rise needs 94.7 kg/s, about 332.6 m³/h.
        const double flow = dutyRound / (4.0 * dsw) * 3600.0 / 1025.0;
        return result(
            {1.0, double(ci), qh, tin, tout, dsw, swin, dutyRound},
            numericQuestion(rng, topic,
                            "The " + std::string(c.name) + " must reject " + str(dutyRound, 0) +
                                " kW with a sea water temperature "
                                "rise of " +
                                str(dsw, 1) + " K " + props + ". What sea water flow is needed?",
                            flow, 1, " m³/h",
                            {dutyRound / (4.0 * dsw), dutyRound / (4.19 * dsw) * 3.6 * 2.0,
                             dutyRound / (4.0 * dsw) * 3.6 / 1.025 / 2.0},
                            "m = Q / (c ΔT) = " + str(dutyRound, 0) + " / (4.0 x " + str(dsw, 1) +
                                ") = " + str(dutyRound / (4.0 * dsw), 2) +
                                " kg/s = " + str(flow, 1) + " m³/h." + kw,
                            2));
    }
    if (f == 2) {
        const double m = sw * 1025.0 / 3600.0;
        // Sea water outlet = inlet + duty / (m x 4.0). 400 m³/h is 113.9 kg/s, so 3030 kW raises
        // it 6.65 K; from 20 °C it leaves at 26.7 °C.
        const double to = swin + dutyRound / (m * 4.0);
        return result(
            p, numericQuestion(
                   rng, topic,
                   "The " + std::string(c.name) + " rejects " + str(dutyRound, 0) + " kW to " +
                       str(sw, 0) + " m³/h of sea water entering at " + str(swin, 1) + " °C " +
                       props + ". At what temperature does the sea water leave?",
                   to, 1, " °C",
                   {swin + dutyRound / (sw * 4.0), dutyRound / (m * 4.0),
                    swin + dutyRound / (m * 4.19) * 2.0},
                   "m = " + str(sw, 0) + " x 1025 / 3600 = " + str(m, 2) +
                       " kg/s; ΔT = " + str(dutyRound, 0) + " / (" + str(m, 2) + " x 4.0) = " +
                       str(dutyRound / (m * 4.0), 2) + " K; outlet = " + str(to, 1) + " °C." + kw,
                   2));
    }
    // Hot-side mass flow in kg/s from the drawn volume flow and the cooler's density.
    const double mh = qh * c.rho / 3600.0;
    // The hot outlet is recomputed from the rounded duty, so it comes out close to the drawn
    // outlet rather than equal to it.
    const double to = tin - dutyRound / (mh * c.c);
    return result(
        p, numericQuestion(
               rng, topic,
               "The " + std::string(c.name) + " receives " + str(qh, 0) + " m³/h of " + c.hot +
                   " at " + str(tin, 1) + " °C and must remove " + str(dutyRound, 0) + " kW " +
                   props + ". At what temperature does the " + c.hot + " leave?",
               to, 1, " °C",
               {tin - dutyRound / (qh * c.c), tin + dutyRound / (mh * c.c),
                tin - dutyRound / (mh * 4.0)},
               "m = " + str(mh, 2) + " kg/s; ΔT = " + str(dutyRound, 0) + " / (" + str(mh, 2) +
                   " x " + str(c.c, 2) + ") = " + str(dutyRound / (mh * c.c), 2) +
                   " K; outlet = " + str(tin, 1) + " - " + str(dutyRound / (mh * c.c), 2) + " = " +
                   str(to, 1) + " °C." + kw,
               2));
}

// p: form (0 counter-flow LMTD, 1 parallel-flow LMTD, 2 area needed, 3 duty), hot in, hot out,
//    cold in, cold out, U W/m2K, area m2 or duty kW
Generated lmtd(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // The four temperatures are drawn in an order that keeps hot in > hot out > cold out > cold in
    // with margins: the hot inlet is at least 25 K above the cold inlet, the hot side cools at
    // least 5 K, the hot outlet stays at least 8 K above the cold inlet, and the cold outlet stays
    // at least 3 K below the hot outlet.
    const double ci = rng.stepped(10, 32, 0.5);
    const double hi = rng.stepped(std::max(50.0, ci + 25.0), 95, 0.5);
    const double ho = rng.stepped(std::max(hi - 25.0, ci + 8.0), hi - 5.0, 0.5);
    const double co = rng.stepped(ci + 3.0, std::min(ci + 15.0, ho - 3.0), 0.5);
    const double u = rng.stepped(300, 3000, 50);
    // Counter-flow terminal differences: the hot inlet faces the cold outlet and the hot outlet
    // faces the cold inlet; the ordering above keeps both positive.
    const double d1 = hi - co, d2 = ho - ci;
    // Equal terminal differences would make the log formula 0 / 0, so the common difference is
    // used, which is the limit of the formula.
    const double lc = std::fabs(d1 - d2) < 1e-9 ? d1 : (d1 - d2) / std::log(d1 / d2);
    // Parallel-flow terminal differences: both inlets at one end, both outlets at the other. The
    // first is always larger than the second, so the log formula on the next line never divides
    // zero by zero.
    const double p1 = hi - ci, p2 = ho - co;
    const double lp = (p1 - p2) / std::log(p1 / p2);
    // The arithmetic mean difference, offered as a wrong answer.
    const double am = (d1 + d2) / 2.0;
    const double area = rng.stepped(5, 120, 0.5);
    const double q = rng.stepped(100, 3000, 10);
    // The last slot holds the area for form 3, which asks for a duty, and the duty for the other
    // forms.
    const std::vector<double> p{double(f), hi, ho, ci, co, u, f == 3 ? area : q};
    const std::string topic = "Log mean temperature difference and cooler surface";
    const std::string t = "In a cooler the hot fluid enters at " + str(hi, 1) +
                          " °C and leaves at " + str(ho, 1) + " °C; the sea water enters at " +
                          str(ci, 1) + " °C and leaves at " + str(co, 1) + " °C. ";
    const std::string calc = "Counter-flow: ΔT1 = " + str(hi, 1) + " - " + str(co, 1) + " = " +
                             str(d1, 1) + ", ΔT2 = " + str(ho, 1) + " - " + str(ci, 1) + " = " +
                             str(d2, 1) + "; LMTD = (ΔT1 - ΔT2) / ln(ΔT1 / ΔT2) = " + str(lc, 2) +
                             " K";
    const std::string kw = "\nKey words: LMTD, counter-flow, heat transfer surface";
    // Questions where the two terminal differences are within 1 K, or the counter-flow and
    // parallel LMTDs within 0.6 K, would have wrong answers too close to the key, so the whole
    // draw repeats before any form is chosen. Example: 80 to 60 °C against 20 to 30 °C gives 50
    // and 40 K, a counter-flow LMTD of 10 / ln 1.25 = 44.81 K, and a parallel one of 30 / ln 2 =
    // 43.28 K.
    if (std::fabs(d1 - d2) < 1.0 || std::fabs(lc - lp) < 0.6)
        return lmtd(rng);
    if (f == 0) {
        return result(p, numericQuestion(rng, topic,
                                         t + "What is the log mean temperature difference for "
                                             "counter-flow?",
                                         lc, 1, " K", {am, lp, hi - ci}, calc + "." + kw, 2));
    }
    if (f == 1) {
        return result(p, numericQuestion(
                             rng, topic,
                             t + "What is the log mean temperature difference if the flows are "
                                 "parallel (both entering at the same end)?",
                             lp, 1, " K", {lc, (p1 + p2) / 2.0, p1},
                             "Parallel flow: ΔT1 = " + str(hi, 1) + " - " + str(ci, 1) + " = " +
                                 str(p1, 1) + ", ΔT2 = " + str(ho, 1) + " - " + str(co, 1) + " = " +
                                 str(p2, 1) + "; LMTD = (" + str(p1, 1) + " - " + str(p2, 1) +
                                 ") / ln(" + str(p1, 1) + " / " + str(p2, 1) + ") = " + str(lp, 2) +
                                 " K, lower than counter-flow's " + str(lc, 2) + " K." + kw,
                             2));
    }
    if (f == 2) {
        // Area = Q / (U x LMTD) with the duty in W; 1000 kW at U = 1000 W/m² K and 44.81 K needs
        // about 22.3 m².
        const double a = q * 1000.0 / (u * lc);
        return result(
            p,
            numericQuestion(
                rng, topic,
                t + "The duty is " + str(q, 0) + " kW and the overall heat transfer coefficient " +
                    str(u, 0) + " W/m² K. What counter-flow surface area is needed?",
                a, 1, " m²",
                {q * 1000.0 / (u * am), q * 1000.0 / (u * lp), q * 1000.0 / (u * (hi - ci))},
                calc + "; A = Q / (U x LMTD) = " + str(q * 1000.0, 0) + " / (" + str(u, 0) + " x " +
                    str(lc, 2) + ") = " + str(a, 1) + " m²." + kw,
                2));
    }
    // Duty = U A LMTD in kW; 1000 W/m² K x 50 m² x 44.81 K is about 2240.6 kW.
    const double qq = u * area * lc / 1000.0;
    return result(
        p, numericQuestion(
               rng, topic,
               t + "The counter-flow cooler has " + str(area, 1) +
                   " m² of surface and an overall coefficient of " + str(u, 0) +
                   " W/m² K. What is its duty?",
               qq, 1, " kW",
               {u * area * am / 1000.0, u * area * lp / 1000.0, u * area * (hi - ci) / 1000.0},
               calc + "; Q = U A LMTD = " + str(u, 0) + " x " + str(area, 1) + " x " + str(lc, 2) +
                   " = " + str(qq * 1000.0, 0) + " W = " + str(qq, 1) + " kW." + kw,
               2));
}

// p: form (0 COP, 1 refrigerant flow, 2 compressor power, 3 condenser duty, 4 Carnot COP),
//    h1 suction, h2 discharge, h3 liquid kJ/kg, capacity kW, evaporating °C, condensing °C
Generated refrigeration(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    const double h1 = rng.stepped(390, 412, 0.5);
    // Discharge enthalpy is 25 to 50 kJ/kg above suction, so compressor work is always positive.
    const double h2 = rng.stepped(h1 + 25, h1 + 50, 0.5);
    // The liquid enthalpy of 235 to 265 kJ/kg lies well below the suction enthalpy of at least
    // 390, so the refrigerating effect is always positive.
    const double h3 = rng.stepped(235, 265, 0.5);
    const double cap = rng.stepped(5, 120, 0.5);
    const double te = rng.stepped(-30, 0, 1);
    const double tc = rng.stepped(30, 50, 1);
    const std::vector<double> p{double(f), h1, h2, h3, cap, te, tc};
    const std::string topic = "Refrigeration plant COP and capacity";
    const std::string cyc =
        "In a vapour-compression plant the refrigerant leaves the evaporator "
        "at " +
        str(h1, 1) + " kJ/kg, leaves the compressor at " + str(h2, 1) +
        " kJ/kg and leaves the condenser at " + str(h3, 1) + " kJ/kg. ";
    // Throttling keeps the enthalpy of the liquid, so the evaporator inlet equals the condenser
    // outlet, and the refrigerating effect is suction minus liquid enthalpy. With 400, 430 and 250
    // kJ/kg the effect is 150, the work 30, and the COP 5.00.
    const double re = h1 - h3, w = h2 - h1;
    const std::string kw = "\nKey words: refrigeration effect, COP, vapour compression";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic, cyc + "What is the coefficient of performance?", re / w,
                               2, "", {(h2 - h3) / w, w / re * 10.0, h1 / h2 * 4.0},
                               "COP = refrigerating effect / compressor work = (" + str(h1, 1) +
                                   " - " + str(h3, 1) + ") / (" + str(h2, 1) + " - " + str(h1, 1) +
                                   ") = " + str(re, 1) + " / " + str(w, 1) + " = " +
                                   str(re / w, 2) + "." + kw));
    }
    if (f == 1) {
        // Mass flow = capacity / refrigerating effect; 30 kW / 150 kJ/kg is 0.200 kg/s.
        const double m = cap / re;
        return result(
            p, numericQuestion(rng, topic,
                               cyc + "What refrigerant mass flow gives a cooling capacity of " +
                                   str(cap, 1) + " kW?",
                               m, 3, " kg/s", {cap / w, cap / (h2 - h3), cap / h1},
                               "m = Q / (h1 - h4), with h4 = h3 after throttling: " + str(cap, 1) +
                                   " / " + str(re, 1) + " = " + str(m, 3) + " kg/s." + kw));
    }
    if (f == 2) {
        // Compressor power = mass flow x work per kg; 0.200 x 30 = 6.00 kW, which equals capacity
        // / COP.
        const double pw = cap / re * w;
        return result(
            p, numericQuestion(
                   rng, topic,
                   cyc + "The cooling capacity is " + str(cap, 1) +
                       " kW. What power does the compressor put into the refrigerant?",
                   pw, 2, " kW", {cap / re * (h2 - h3), cap * w / (h2 - h3), cap / re * h2 / 10.0},
                   "m = " + str(cap, 1) + " / " + str(re, 1) + " = " + str(cap / re, 4) +
                       " kg/s; W = m x (h2 - h1) = " + str(cap / re, 4) + " x " + str(w, 1) +
                       " = " + str(pw, 2) + " kW (= capacity / COP)." + kw,
                   2));
    }
    if (f == 3) {
        // The condenser rejects the discharge enthalpy down to liquid, m x (h2 − h3), which is
        // capacity plus compressor work: 0.200 x 180 = 36.00 kW.
        const double qc = cap / re * (h2 - h3);
        return result(
            p, numericQuestion(rng, topic,
                               cyc + "The cooling capacity is " + str(cap, 1) +
                                   " kW. How much heat must the condenser reject?",
                               qc, 2, " kW", {cap, cap / re * w, cap / re * (h1 - h3) * 2.0},
                               "m = " + str(cap / re, 4) + " kg/s; condenser = m x (h2 - h3) = " +
                                   str(cap / re, 4) + " x " + str(h2 - h3, 1) + " = " + str(qc, 2) +
                                   " kW (capacity plus compressor work)." + kw,
                               2));
    }
    // Carnot COP with the evaporating temperature in kelvin over the temperature lift; −20 °C and
    // 40 °C give 253.15 / 60 = 4.22. The condensing temperature is at least 30 K above the
    // evaporating one, so the divisor is never zero.
    const double cop = (te + 273.15) / (tc - te);
    return result(
        p, numericQuestion(rng, topic,
                           "A provision room plant evaporates at " + str(te, 0) +
                               " °C and condenses at " + str(tc, 0) +
                               " °C. What is the ideal (Carnot) coefficient of performance?",
                           cop, 2, "",
                           {(tc + 273.15) / (tc - te), std::fabs(te) / (tc - te) + 0.5,
                            (te + 273.15) / (tc + 273.15) * 10.0},
                           "COP Carnot = T evap / (T cond - T evap) = " + str(te + 273.15, 2) +
                               " / " + str(tc - te, 0) + " = " + str(cop, 2) +
                               " (in kelvin; the real plant reaches much less).\nKey words: Carnot "
                               "COP, refrigeration, evaporating temperature"));
}

// p: form (0 flow, 1 head, 2 power, 3 speed for a flow, 4 trimmed impeller head), pump index,
//    flow m3/h, head m, power kW, speed rpm, new speed rpm or flow or diameter mm, old diameter
Generated pumpAffinity(Rng& rng) {
    const int f = rng.uniformInt(0, 4);
    static constexpr std::array<const char*, 4> kPumps{"ballast pump", "sea water cooling pump",
                                                       "fire pump", "cargo stripping pump"};
    // The pump index only selects the name in the question text; all pumps follow the same laws.
    const int pi = rng.uniformInt(0, 3);
    const double q = rng.stepped(50, 1500, 10);
    const double h = rng.stepped(15, 90, 1);
    // Shaft power at the reference speed from ρ g Q H over a drawn efficiency of 0.6 to 0.8,
    // rounded to 0.1 kW. 500 m³/h at 40 m with 0.70 needs about 79.8 kW.
    const double pw =
        roundTo(1025.0 * 9.81 * q / 3600.0 * h / rng.stepped(0.6, 0.8, 0.01) / 1000.0, 1);
    const double n = rng.pick({1150.0, 1180.0, 1450.0, 1750.0, 1770.0});
    // The new speed is 60 to 100 % of the reference speed.
    double n2 = rng.stepped(0.6 * n, 1.0 * n, 10);
    // A new speed within 30 rpm of the reference, including the reference itself, would make the
    // changes trivial, so it is forced 100 rpm lower.
    if (std::fabs(n2 - n) < 30)
        n2 = n - 100;
    // The target flow for form 3 is 60 to 90 % of the present flow, rounded to whole m³/h.
    const double qt = roundTo(q * rng.stepped(0.6, 0.9, 0.01), 0);
    const double d = rng.stepped(250, 600, 5);
    // The trimmed impeller is 85 to 97 % of the original diameter, within the small trims where
    // the square law is used.
    const double d2 = rng.stepped(0.85 * d, 0.97 * d, 1);
    // The seventh slot holds the target flow for form 3, the trimmed diameter for form 4, and the
    // new speed otherwise.
    const std::vector<double> p{
        double(f), double(pi), q, h, pw, n, f == 3 ? qt : (f == 4 ? d2 : n2), d};
    const std::string topic = "Centrifugal pump affinity laws";
    const std::string pump = "A " + std::string(kPumps[static_cast<std::size_t>(pi)]) +
                             " delivers " + str(q, 0) + " m³/h against " + str(h, 0) +
                             " m head, absorbing " + str(pw, 1) + " kW at " + str(n, 0) + " rpm. ";
    // The speed ratio for forms 0 to 2. From 1750 to 1450 rpm it is 0.8286, so 500 m³/h becomes
    // 414 m³/h, 40 m becomes 27.5 m and 79.8 kW becomes 45.4 kW.
    const double r = n2 / n;
    const std::string kw = "\nKey words: affinity laws, Q ∝ n, H ∝ n², P ∝ n³";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic,
                               pump + "What flow does it give at " + str(n2, 0) +
                                   " rpm on a variable-speed drive?",
                               q * r, 0, " m³/h", {q * r * r, q * r * r * r, q / r},
                               "Q2 = Q1 x n2 / n1 = " + str(q, 0) + " x " + str(n2, 0) + " / " +
                                   str(n, 0) + " = " + str(q * r, 0) + " m³/h." + kw));
    }
    if (f == 1) {
        return result(
            p, numericQuestion(rng, topic,
                               pump + "What head does it develop at " + str(n2, 0) + " rpm?",
                               h * r * r, 1, " m", {h * r, h * r * r * r, h / (r * r)},
                               "H2 = H1 x (n2 / n1)² = " + str(h, 0) + " x (" + str(n2, 0) + " / " +
                                   str(n, 0) + ")² = " + str(h * r * r, 1) + " m." + kw));
    }
    if (f == 2) {
        return result(
            p, numericQuestion(rng, topic,
                               pump + "What power does it absorb at " + str(n2, 0) + " rpm?",
                               pw * r * r * r, 1, " kW", {pw * r, pw * r * r, pw / (r * r * r)},
                               "P2 = P1 x (n2 / n1)³ = " + str(pw, 1) + " x (" + str(n2, 0) +
                                   " / " + str(n, 0) + ")³ = " + str(pw * r * r * r, 1) +
                                   " kW: a small speed reduction saves much power." + kw));
    }
    if (f == 3) {
        // Flow varies linearly with speed, so the speed for a target flow scales by the flow
        // ratio: 1750 x 350 / 500 = 1225 rpm.
        const double nn = n * qt / q;
        return result(
            p, numericQuestion(
                   rng, topic, pump + "At what speed will it deliver " + str(qt, 0) + " m³/h?", nn,
                   0, " rpm", {n * std::sqrt(qt / q), n * std::cbrt(qt / q), n * q / qt},
                   "n2 = n1 x Q2 / Q1 = " + str(n, 0) + " x " + str(qt, 0) + " / " + str(q, 0) +
                       " = " + str(nn, 0) + " rpm." + kw));
    }
    // The diameter ratio; a trim from 400 to 380 mm gives 0.95, so the head falls to 40 x 0.9025 =
    // 36.1 m.
    const double rd = d2 / d;
    return result(
        p, numericQuestion(rng, topic,
                           pump + "Its " + str(d, 0) + " mm impeller is trimmed to " + str(d2, 0) +
                               " mm. What head does it then develop at the same speed?",
                           h * rd * rd, 1, " m",
                           {h * rd, h * rd * rd * rd, h * (1.0 - (1.0 - rd) / 2.0)},
                           "For a small trim H ∝ D²: H2 = " + str(h, 0) + " x (" + str(d2, 0) +
                               " / " + str(d, 0) + ")² = " + str(h * rd * rd, 1) + " m." + kw));
}

// p: form (0 shaft power, 1 head from pressures, 2 pump efficiency, 3 motor current), flow m3/h,
//    head m or pressure rise bar, density kg/m3, efficiency, motor efficiency, power factor,
//    measured power kW
Generated pumpPower(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double q = rng.stepped(20, 1200, 5);
    const double h = rng.stepped(10, 120, 1);
    const int li = rng.uniformInt(0, 2);
    // Densities in the same order as the liquid names on the next line; one index picks both.
    static constexpr std::array<double, 3> kRho{1025.0, 1000.0, 960.0};
    static constexpr std::array<const char*, 3> kLiquid{"sea water", "fresh water", "fuel oil"};
    const double rho = kRho[static_cast<std::size_t>(li)];
    const double eta = rng.stepped(0.55, 0.82, 0.01);
    const double em = rng.stepped(0.90, 0.95, 0.01);
    const double pf = rng.stepped(0.82, 0.90, 0.01);
    // Hydraulic power ρ g Q H in kW. 300 m³/h of sea water against 50 m is 1025 x 9.81 x 0.0833 x
    // 50, about 41.9 kW.
    const double hyd = rho * 9.81 * q / 3600.0 * h / 1000.0;
    // A measured shaft power at the drawn pump efficiency, rounded to 0.1 kW; forms 2 and 3 quote
    // it, and form 2's key comes out close to that efficiency.
    const double meas = roundTo(hyd / eta, 1);
    const std::vector<double> p{double(f), q, h, rho, eta, em, pf, meas};
    const std::string topic = "Pump shaft power and motor current";
    const std::string liq =
        std::string(kLiquid[static_cast<std::size_t>(li)]) + " (" + str(rho, 0) + " kg/m³)";
    const std::string kw = "\nKey words: hydraulic power, pump efficiency, ρ g Q H";
    if (f == 0) {
        const double s = hyd / eta;
        return result(
            p, numericQuestion(rng, topic,
                               "A pump delivers " + str(q, 0) + " m³/h of " + liq +
                                   " against a total "
                                   "head of " +
                                   str(h, 0) + " m with an efficiency of " + str(eta * 100.0, 0) +
                                   " %. What shaft power does it need?",
                               s, 1, " kW", {hyd, hyd * eta, q * h / (367.0 * eta)},
                               "Hydraulic power = ρ g Q H = " + str(rho, 0) + " x 9.81 x " +
                                   str(q / 3600.0, 4) + " x " + str(h, 0) + " = " + str(hyd, 2) +
                                   " kW; shaft power = " + str(hyd, 2) + " / " + str(eta, 2) +
                                   " = " + str(s, 1) + " kW." + kw,
                               2));
    }
    if (f == 1) {
        // The pressure rise the pump would show at the drawn head, rounded to 0.01 bar for
        // printing; 50 m of sea water is 5.03 bar.
        const double dp = roundTo(h * rho * 9.81 / 1e5, 2);
        // The key is worked back from the rounded pressure, so 5.03 bar gives 50.0 m, close to the
        // drawn head.
        const double hh = dp * 1e5 / (rho * 9.81);
        return result(
            {1.0, q, dp, rho, eta, em, pf, meas},
            numericQuestion(rng, topic,
                            "A pump handling " + liq + " shows a pressure rise of " + str(dp, 2) +
                                " bar between suction and discharge gauges at the same "
                                "height. What head is it developing?",
                            hh, 1, " m",
                            {dp * 10.0, dp * 1e5 / (1000.0 * 9.81), dp * 1e5 / (rho * 9.81) * 0.9},
                            "H = Δp / (ρ g) = " + str(dp * 1e5, 0) + " / (" + str(rho, 0) +
                                " x 9.81) = " + str(hh, 1) + " m." + kw));
    }
    if (f == 2) {
        // Pump efficiency is hydraulic over measured shaft power; it lands near the drawn
        // efficiency because the shaft power was built from it.
        const double e = hyd / meas * 100.0;
        return result(
            p,
            numericQuestion(
                rng, topic,
                "A pump delivers " + str(q, 0) + " m³/h of " + liq + " against " + str(h, 0) +
                    " m head and its shaft power is measured as " + str(meas, 1) +
                    " kW. What is its efficiency?",
                e, 1, " %", {(1.0 - hyd / meas) * 100.0, q * h / (meas * 367.0) * 100.0, e * 0.8},
                "Hydraulic power = " + str(rho, 0) + " x 9.81 x " + str(q / 3600.0, 4) + " x " +
                    str(h, 0) + " = " + str(hyd, 2) + " kW; η = " + str(hyd, 2) + " / " +
                    str(meas, 1) + " = " + str(e, 1) + " %." + kw,
                2));
    }
    // Motor input is shaft power over motor efficiency.
    const double in = meas / em;
    // Line current at a fixed 440 V. A 59.9 kW shaft load at 93 % gives 64.4 kW of input, and at
    // 0.86 the current is 64400 / 655.4, about 98.3 A.
    const double i = in * 1000.0 / (kSqrt3 * 440.0 * pf);
    return result(
        p, numericQuestion(rng, topic,
                           "A pump needs " + str(meas, 1) +
                               " kW at its shaft. Its 440 V three-phase "
                               "motor has an efficiency of " +
                               str(em * 100.0, 0) + " % and a power factor of " + str(pf, 2) +
                               ". What current does the motor draw?",
                           i, 1, " A",
                           {meas * 1000.0 / (kSqrt3 * 440.0 * pf), in * 1000.0 / (440.0 * pf),
                            in * 1000.0 / (kSqrt3 * 440.0)},
                           "Input = " + str(meas, 1) + " / " + str(em, 2) + " = " + str(in, 2) +
                               " kW; I = " + str(in * 1000.0, 0) + " / (1.732 x 440 x " +
                               str(pf, 2) + ") = " + str(i, 1) + " A." + kw,
                           2));
}

// p: form (0 velocity, 1 smallest bore, 2 largest rate, 3 transfer time), flow m3/h, bore mm,
//    velocity limit m/s, volume m3
Generated pipeFlow(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double q = rng.stepped(20, 1500, 5);
    const double d = rng.pick({80.0, 100.0, 125.0, 150.0, 200.0, 250.0, 300.0, 350.0, 400.0});
    const double vl = rng.stepped(1.0, 3.0, 0.1);
    const double vol = rng.stepped(200, 3000, 10);
    const std::vector<double> p{double(f), q, d, vl, vol};
    // Bore area in m², used by every form.
    const double a = kPi * (d / 1000.0) * (d / 1000.0) / 4.0;
    const std::string topic = "Pipe flow velocity and line sizing";
    const std::string kw = "\nKey words: flow velocity, Q = v A, pipe bore";
    if (f == 0) {
        // Mean velocity Q / A with Q in m³/s; 200 m³/h through 150 mm (0.01767 m²) is 3.14 m/s.
        // This form has only two wrong answers: area without the /4 and area with /2.
        const double v = q / 3600.0 / a;
        return result(
            p, numericQuestion(rng, topic,
                               "A pump delivers " + str(q, 0) + " m³/h through a pipe of " +
                                   str(d, 0) + " mm bore. What is the mean flow velocity?",
                               v, 2, " m/s",
                               {q / 3600.0 / (kPi * (d / 1000.0) * (d / 1000.0)),
                                q / 3600.0 / (kPi * (d / 1000.0) * (d / 1000.0) / 2.0)},
                               "A = π d² / 4 = " + str(a, 5) +
                                   " m²; v = Q / A = " + str(q / 3600.0, 4) + " / " + str(a, 5) +
                                   " = " + str(v, 2) + " m/s." + kw));
    }
    if (f == 1) {
        // Smallest bore for the velocity limit, d = √(4Q / (π v)) in mm; 200 m³/h at 2.0 m/s needs
        // 188 mm.
        const double dm = std::sqrt(4.0 * q / 3600.0 / (kPi * vl)) * 1000.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A line must carry " + str(q, 0) + " m³/h without the velocity exceeding " +
                       str(vl, 1) + " m/s. What is the smallest bore that will do?",
                   dm, 0, " mm",
                   {std::sqrt(q / 3600.0 / (kPi * vl)) * 1000.0,
                    std::sqrt(4.0 * q / 3600.0 / vl) * 1000.0,
                    std::sqrt(4.0 * q / 3600.0 / (kPi * vl)) * 1000.0 * 1.4},
                   "d = √(4Q / (π v)) = √(4 x " + str(q / 3600.0, 4) + " / (π x " + str(vl, 1) +
                       ")) = " + str(dm / 1000.0, 4) + " m = " + str(dm, 0) + " mm." + kw,
                   2));
    }
    // The largest flow within the velocity limit, in m³/h, shared by forms 2 and 3; 2.0 m/s in 150
    // mm gives about 127 m³/h.
    const double qm = vl * a * 3600.0;
    if (f == 2) {
        return result(p, numericQuestion(rng, topic,
                                         "The bunker line is " + str(d, 0) +
                                             " mm bore and the velocity is to be kept below " +
                                             str(vl, 1) + " m/s. What is the largest loading rate?",
                                         qm, 0, " m³/h",
                                         {vl * kPi * (d / 1000.0) * (d / 1000.0) * 3600.0,
                                          vl * a * 3600.0 * 4.0 / kPi},
                                         "Q = v x A x 3600 = " + str(vl, 1) + " x " + str(a, 5) +
                                             " x 3600 = " + str(qm, 0) + " m³/h." + kw));
    }
    // Shortest transfer time is volume over the largest flow; 1000 m³ at 127.2 m³/h takes about
    // 7.9 h.
    const double t = vol / qm;
    return result(
        p, numericQuestion(
               rng, topic,
               "A transfer of " + str(vol, 0) + " m³ goes through a " + str(d, 0) +
                   " mm line in which the velocity must not exceed " + str(vl, 1) +
                   " m/s. What is the shortest transfer time in hours?",
               t, 1, " h", {vol / (vl * kPi * (d / 1000.0) * (d / 1000.0) * 3600.0), t * 1.5},
               "Q = " + str(vl, 1) + " x " + str(a, 5) + " x 3600 = " + str(qm, 1) + " m³/h; t = " +
                   str(vol, 0) + " / " + str(qm, 1) + " = " + str(t, 1) + " h." + kw,
               2));
}

// p: form (0 mass with VCF, 1 standard volume, 2 mass with density correction, 3 shortfall),
//    observed volume m3, temperature °C, density at 15 °C t/m3, VCF, BDN mass t
Generated fuelMass15(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double vo = rng.stepped(100, 3000, 0.5);
    const double t = rng.stepped(20, 60, 1);
    const double d15 = rng.stepped(0.850, 0.991, 0.001);
    // A linear volume correction factor, 1 − 0.00064 / d15 x (t − 15), rounded to four places. At
    // 0.950 t/m³ and 50 °C it is 1 − 0.000674 x 35, so 0.9764.
    const double vcf = roundTo(1.0 - 0.00064 / d15 * (t - 15.0), 4);
    // Mass = observed volume x VCF x density at 15 °C; 1000 m³ gives 976.4 m³ at 15 °C and 927.6
    // t.
    const double mass = vo * vcf * d15;
    // The delivery note is 0.3 to 2 % above the mass on board, rounded to 0.1 t, so form 3's
    // shortfall is always positive.
    const double bdn = roundTo(mass * rng.stepped(1.003, 1.02, 0.001), 1);
    const std::vector<double> p{double(f), vo, t, d15, vcf, bdn};
    const std::string topic = "Fuel oil quantity at 15 °C from soundings";
    const std::string obs = "Soundings give " + str(vo, 1) + " m³ of fuel oil at " + str(t, 0) +
                            " °C; its density at 15 °C is " + str(d15, 3) + " t/m³";
    const std::string vc = " and the volume correction factor (ASTM Table 54B) is " + str(vcf, 4);
    const std::string kw =
        "\nKey words: volume correction factor, density at 15 °C, bunker quantity";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic,
                               obs + vc +
                                   ". Taking mass = standard volume x density at 15 °C, what "
                                   "mass is on board?",
                               mass, 1, " t", {vo * d15, vo / vcf * d15, vo * vcf},
                               "V15 = " + str(vo, 1) + " x " + str(vcf, 4) + " = " +
                                   str(vo * vcf, 2) + " m³; mass = " + str(vo * vcf, 2) + " x " +
                                   str(d15, 3) + " = " + str(mass, 1) + " t." + kw,
                               2));
    }
    if (f == 1) {
        return result(
            p, numericQuestion(rng, topic, obs + vc + ". What is the volume at 15 °C?", vo * vcf, 1,
                               " m³", {vo / vcf, vo * d15, vo * (1.0 - 2.0 * (1.0 - vcf))},
                               "V15 = V obs x VCF = " + str(vo, 1) + " x " + str(vcf, 4) + " = " +
                                   str(vo * vcf, 1) +
                                   " m³ (hot oil has expanded, so V15 is smaller)." + kw));
    }
    if (f == 2) {
        // The density at the observed temperature under the same 0.00064 t/m³ per °C fall; 0.950
        // at 50 °C is 0.9276 t/m³. Since VCF x d15 equals d15 − 0.00064 x (t − 15) before
        // rounding, this form's mass matches form 0's to within the VCF rounding.
        const double dt = d15 - 0.00064 * (t - 15.0);
        const double m = vo * dt;
        return result(
            p, numericQuestion(
                   rng, topic,
                   obs + ". Taking the density to fall by 0.00064 t/m³ per °C, what "
                         "mass is on board?",
                   m, 1, " t",
                   {vo * d15, vo * (d15 + 0.00064 * (t - 15.0)), vo * (d15 - 0.0064 * (t - 15.0))},
                   "Density at " + str(t, 0) + " °C = " + str(d15, 3) + " - 0.00064 x " +
                       str(t - 15.0, 0) + " = " + str(dt, 4) + " t/m³; mass = " + str(vo, 1) +
                       " x " + str(dt, 4) + " = " + str(m, 1) + " t." + kw,
                   2));
    }
    return result(p, numericQuestion(
                         rng, topic,
                         "After bunkering, the bunker delivery note states " + str(bdn, 1) +
                             " t. " + obs + vc +
                             ". Taking mass = standard volume x density, by how much is the "
                             "delivery short?",
                         bdn - mass, 1, " t",
                         {vo * (1.0 - vcf) * d15, (bdn - mass) * 2.0, (bdn - mass) / d15 * 1.5},
                         "Mass received = " + str(vo, 1) + " x " + str(vcf, 4) + " x " +
                             str(d15, 3) + " = " + str(mass, 1) + " t; shortfall = " + str(bdn, 1) +
                             " - " + str(mass, 1) + " = " + str(bdn - mass, 1) +
                             " t: issue a note of protest before signing.\nKey words: bunker "
                             "shortfall, note of protest, VCF",
                         2));
}

// p: form (0 volume still to load, 1 mass still to load, 2 minutes to the limit, 3 minutes to
//    the topping-off level), tank capacity m3, present volume m3, fill limit %, density t/m3,
//    rate m3/h, topping-off level %
Generated bunkerFill(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double cap = rng.stepped(200, 2500, 10);
    const double lim = rng.pick({85.0, 90.0, 95.0});
    // The topping-off level is 5 or 10 points below the filling limit.
    const double top = lim - rng.pick({5.0, 10.0});
    // The present contents are 5 % of capacity up to 10 points below the topping-off level, so
    // form 3 always has time left before topping off.
    const double now = roundTo(cap * rng.stepped(0.05, (top - 10.0) / 100.0, 0.01), 1);
    const double rho = rng.stepped(0.900, 0.985, 0.001);
    const double rate = rng.stepped(100, 800, 10);
    const std::vector<double> p{double(f), cap, now, lim, rho, rate, top};
    const std::string topic = "Bunker tank filling limits and topping-off";
    const std::string tank = "A bunker tank of " + str(cap, 0) + " m³ holds " + str(now, 1) +
                             " m³; company procedure limits filling to " + str(lim, 0) + " %. ";
    // Room to the filling limit; a 1000 m³ tank limited to 90 % and holding 400 m³ may take 500 m³
    // more. Forms 0 to 2 use it.
    const double room = cap * lim / 100.0 - now;
    const std::string calc = "Limit = " + str(cap, 0) + " x " + str(lim / 100.0, 2) + " = " +
                             str(cap * lim / 100.0, 1) +
                             " m³; room = " + str(cap * lim / 100.0, 1) + " - " + str(now, 1) +
                             " = " + str(room, 1) + " m³";
    const std::string kw = "\nKey words: bunkering plan, filling limit, topping off";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic, tank + "What volume may still be loaded?", room, 1,
                               " m³", {cap - now, cap * lim / 100.0, (cap - now) * lim / 100.0},
                               calc +
                                   "; the space above allows for expansion and "
                                   "surges and prevents overflow." +
                                   kw));
    }
    if (f == 1) {
        return result(p, numericQuestion(rng, topic,
                                         tank + "The oil's density at loading temperature is " +
                                             str(rho, 3) + " t/m³. What mass may still be loaded?",
                                         room * rho, 1, " t",
                                         {(cap - now) * rho, room / rho, cap * lim / 100.0 * rho},
                                         calc + "; mass = " + str(room, 1) + " x " + str(rho, 3) +
                                             " = " + str(room * rho, 1) + " t." + kw,
                                         2));
    }
    if (f == 2) {
        // Minutes to the filling limit at the barge's rate; 500 m³ at 250 m³/h is 120 min.
        const double t = room / rate * 60.0;
        return result(
            p, numericQuestion(rng, topic,
                               tank + "The barge pumps at " + str(rate, 0) +
                                   " m³/h. How many minutes until the filling limit is reached?",
                               t, 0, " min",
                               {(cap - now) / rate * 60.0, room / rate * 100.0,
                                cap * lim / 100.0 / rate * 60.0},
                               calc + "; time = " + str(room, 1) + " / " + str(rate, 0) +
                                   " x 60 = " + str(t, 0) + " min." + kw,
                               2));
    }
    // Minutes to the topping-off level instead of the limit; from 400 to 800 m³ at 250 m³/h is 96
    // min.
    const double t = (cap * top / 100.0 - now) / rate * 60.0;
    return result(
        p, numericQuestion(rng, topic,
                           tank + "The barge pumps at " + str(rate, 0) +
                               " m³/h and is to slow down for topping off when the tank reaches " +
                               str(top, 0) + " %. How many minutes after now is that?",
                           t, 0, " min",
                           {room / rate * 60.0, (cap - now) / rate * 60.0 * top / 100.0,
                            cap * top / 100.0 / rate * 60.0},
                           "Topping-off level = " + str(cap, 0) + " x " + str(top / 100.0, 2) +
                               " = " + str(cap * top / 100.0, 1) + " m³; time = (" +
                               str(cap * top / 100.0, 1) + " - " + str(now, 1) + ") / " +
                               str(rate, 0) + " x 60 = " + str(t, 0) + " min." + kw,
                           2));
}

// p: form (0 separator passes a day, 1 days to the low level, 2 system oil consumption,
//    3 fuel separator throughput), sump m3, separator l/h, low level m3, top-up l/day, power kW,
//    density kg/l, fuel t/day, margin %
Generated lubeSump(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double sump = rng.stepped(8, 60, 0.5);
    const double sep = rng.stepped(1500, 12000, 100);
    // The low level is 70 to 85 % of the sump charge, rounded to 0.1 m³.
    const double low = roundTo(sump * rng.stepped(0.70, 0.85, 0.01), 1);
    const double top = rng.stepped(20, 300, 5);
    const double pw = rng.stepped(5000, 50000, 100);
    const double rho = rng.stepped(0.88, 0.92, 0.01);
    const double fuel = rng.stepped(15, 180, 0.5);
    const double mg = rng.pick({10.0, 15.0, 20.0});
    const std::vector<double> p{double(f), sump, sep, low, top, pw, rho, fuel, mg};
    const std::string topic = "Oil sump, consumption and separator throughput";
    if (f == 0) {
        // Passes a day: litres separated in 24 h over the sump charge in litres; 6000 l/h on 30 m³
        // is 4.8 passes.
        const double n = sep * 24.0 / (sump * 1000.0);
        return result(
            p,
            numericQuestion(
                rng, topic,
                "The main engine system oil sump holds " + str(sump, 1) +
                    " m³ and the lubricating oil separator runs continuously at " + str(sep, 0) +
                    " l/h. How many times a day does the charge pass "
                    "through the separator?",
                n, 1, "", {sep / (sump * 1000.0), sep * 24.0 / sump / 100.0, sump * 1000.0 / sep},
                "Passes = " + str(sep, 0) + " x 24 / " + str(sump * 1000.0, 0) + " = " + str(n, 1) +
                    " a day.\nKey words: lubricating oil separator, "
                    "bypass cleaning, sump charge"));
    }
    if (f == 1) {
        // Days to the low level, the usable litres over daily use; from 30 to 24 m³ at 100 l a day
        // is 60.0 days.
        const double d = (sump - low) * 1000.0 / top;
        return result(p, numericQuestion(
                             rng, topic,
                             "The system oil sump holds " + str(sump, 1) +
                                 " m³ and must not fall below " + str(low, 1) +
                                 " m³. The engine "
                                 "uses " +
                                 str(top, 0) +
                                 " l a day. If no oil can be added, how many days "
                                 "until the low level is reached?",
                             d, 1, " days",
                             {sump * 1000.0 / top, low * 1000.0 / top, (sump - low) / top * 100.0},
                             "Usable = (" + str(sump, 1) + " - " + str(low, 1) +
                                 ") x 1000 = " + str((sump - low) * 1000.0, 0) + " l; days = " +
                                 str((sump - low) * 1000.0, 0) + " / " + str(top, 0) + " = " +
                                 str(d, 1) + ".\nKey words: sump level, oil consumption, stock"));
    }
    if (f == 2) {
        // Specific consumption in g/kWh: litres x density x 1000 over kW x 24 h; 100 l at 0.90
        // kg/l on 10000 kW is 0.375 g/kWh.
        const double g = top * rho * 1000.0 / (pw * 24.0);
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A four-stroke generator plant averaging " + str(pw, 0) + " kW needs " +
                       str(top, 0) + " l of system oil (density " + str(rho, 2) +
                       " kg/l) a day to keep the sump level. What is the "
                       "specific lubricating oil consumption?",
                   g, 3, " g/kWh",
                   {top * 1000.0 / (pw * 24.0), top * rho * 1000.0 / pw, top * rho / (pw * 24.0)},
                   "SLOC = " + str(top, 0) + " x " + str(rho, 2) + " x 1000 g / (" + str(pw, 0) +
                       " x 24 kWh) = " + str(g, 3) +
                       " g/kWh; a rising trend points to wear of rings or liners, or "
                       "leaks.\nKey words: lubricating oil consumption, g/kWh"));
    }
    // Throughput in l/h: t/day over 24 h gives t/h, over the fixed 0.95 t/m³ gives m³/h, times
    // 1000 for litres, times the margin. 60 t a day gives 2.632 m³/h and, with 15 %, about 3026
    // l/h.
    const double need = fuel / 24.0 / 0.95 * 1000.0 * (1.0 + mg / 100.0);
    return result(
        p, numericQuestion(
               rng, topic,
               "The main engine burns " + str(fuel, 1) +
                   " t of heavy fuel a day (density at separating temperature 0.95 "
                   "t/m³). What separator throughput is needed with a margin of " +
                   str(mg, 0) + " % over the consumption?",
               need, 0, " l/h",
               {fuel / 24.0 * 1000.0, fuel / 0.95 * 1000.0 / 24.0,
                fuel / 24.0 / 0.95 * 1000.0 * (1.0 - mg / 100.0)},
               "Consumption = " + str(fuel, 1) + " / 24 / 0.95 = " + str(fuel / 24.0 / 0.95, 3) +
                   " m³/h; with margin: x " + str(1.0 + mg / 100.0, 2) + " = " + str(need, 0) +
                   " l/h. A slower throughput separates better, so the separator is run "
                   "near the consumption.\nKey words: fuel separator, throughput, "
                   "separation efficiency",
               2));
}

// p: form (0 flow-through time, 1 flow-through volume, 2 sequential time, 3 original water
//    left), tank volume m3, second tank m3, pump rate m3/h, pumps, volumes pumped through
Generated ballastExchange(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double v1 = rng.stepped(300, 4000, 10);
    const double v2 = rng.stepped(300, 4000, 10);
    const double rate = rng.stepped(250, 3000, 50);
    // One or two pumps; every time below divides by the combined rate.
    const double pumps = rng.uniformInt(1, 2);
    const double nv = rng.stepped(1.0, 4.0, 0.5);
    const std::vector<double> p{double(f), v1, v2, rate, pumps, nv};
    const std::string topic = "Ballast water exchange planning (BWM Convention D-1)";
    const std::string pmp = str(pumps, 0) + " ballast pump" + (pumps > 1 ? "s" : "") + " of " +
                            str(rate, 0) + " m³/h each";
    const std::string kw = "\nKey words: ballast water exchange, regulation D-1, pumping-through";
    if (f == 0) {
        // Flow-through pumps three tank volumes; 2000 m³ with two pumps of 1000 m³/h takes 3.0 h.
        const double t = 3.0 * v1 / (rate * pumps);
        return result(
            p, numericQuestion(rng, topic,
                               "A ballast tank of " + str(v1, 0) +
                                   " m³ is to be exchanged by the "
                                   "flow-through method with " +
                                   pmp + ". How long does the exchange take?",
                               t, 1, " h",
                               {v1 / (rate * pumps), 3.0 * v1 / rate, 0.95 * v1 / (rate * pumps)},
                               "Regulation D-1 accepts pumping through three times the tank volume "
                               "as meeting the 95 % volumetric exchange: 3 x " +
                                   str(v1, 0) + " / (" + str(pumps, 0) + " x " + str(rate, 0) +
                                   ") = " + str(t, 1) + " h." + kw));
    }
    // Form 1 is the only form that uses the second tank; it pumps three times the two volumes
    // combined.
    if (f == 1) {
        return result(
            p, numericQuestion(
                   rng, topic,
                   "Two ballast tanks of " + str(v1, 0) + " m³ and " + str(v2, 0) +
                       " m³ are to be exchanged by pumping through. What total volume "
                       "must be pumped?",
                   3.0 * (v1 + v2), 0, " m³", {v1 + v2, 0.95 * (v1 + v2), 2.0 * (v1 + v2)},
                   "3 x (" + str(v1, 0) + " + " + str(v2, 0) + ") = " + str(3.0 * (v1 + v2), 0) +
                       " m³, unless at least 95 % volumetric exchange is shown with "
                       "fewer volumes (regulation D-1.2)." +
                       kw));
    }
    if (f == 2) {
        // The sequential method empties and refills once, two tank volumes; the same 2000 m³ tank
        // takes 2.0 h.
        const double t = 2.0 * v1 / (rate * pumps);
        return result(
            p, numericQuestion(rng, topic,
                               "A ballast tank of " + str(v1, 0) +
                                   " m³ is to be exchanged by the "
                                   "sequential method (emptied, then "
                                   "refilled) with " +
                                   pmp + ". How long does it take, ignoring stripping?",
                               t, 1, " h",
                               {v1 / (rate * pumps), 3.0 * v1 / (rate * pumps),
                                2.0 * v1 / rate * (pumps > 1 ? 1.0 : 1.5)},
                               "Empty and refill: 2 x " + str(v1, 0) + " / (" + str(pumps, 0) +
                                   " x " + str(rate, 0) + ") = " + str(t, 1) +
                                   " h; the stability and strength of each stage must be checked "
                                   "against the ballast water management plan." +
                                   kw));
    }
    // With complete mixing, the original fraction after n volumes pumped through is e^(−n); three
    // volumes leave 5.0 %.
    const double left = std::exp(-nv) * 100.0;
    return result(p, numericQuestion(
                         rng, topic,
                         "A ballast tank is flushed by pumping through " + str(nv, 1) +
                             " times its volume. Assuming complete mixing, what percentage of the "
                             "original water remains?",
                         left, 1, " %",
                         {100.0 / (1.0 + nv), 100.0 / (nv * nv + 1.0), std::pow(0.5, nv) * 100.0},
                         "With complete mixing the original fraction falls as e^(-n): e^(-" +
                             str(nv, 1) + ") = " + str(left, 1) +
                             " % (three volumes leave about 5 %, which is why D-1 accepts them "
                             "for a 95 % exchange)." +
                             kw,
                         2));
}

// p: form (0 fuel for the voyage, 1 bunkers to order, 2 voyage fuel cost, 3 highest speed),
//    distance nm, speed kn, main engine t/day, auxiliaries t/day, reserve %, ROB t, price USD/t
Generated fuelVoyage(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double dist = rng.stepped(1500, 12000, 10);
    const double v = rng.stepped(11, 20, 0.5);
    const double me = rng.stepped(18, 110, 0.5);
    const double ae = rng.stepped(2, 8, 0.5);
    const double res = rng.pick({5.0, 10.0, 15.0, 20.0});
    const double price = rng.stepped(450, 900, 5);
    // Passage days at the planned speed; 6000 nm at 15 kn is 16.667 days.
    const double days = dist / (v * 24.0);
    // Fuel on board at departure covers main engine and generators for the passage plus the
    // reserve; 16.667 days x 55 t/day x 1.10 is about 1008 t.
    const double need = days * (me + ae) * (1.0 + res / 100.0);
    // The remaining-on-board quantity is 15 to 60 % of that need, rounded to whole tonnes, so form
    // 1's order is always positive.
    const double rob = roundTo(need * rng.stepped(0.15, 0.6, 0.01), 0);
    const std::vector<double> p{double(f), dist, v, me, ae, res, rob, price};
    const std::string topic = "Bunker planning for a voyage";
    const std::string voy = "A passage of " + str(dist, 0) + " nm is planned at " + str(v, 1) +
                            " kn. The main engine burns " + str(me, 1) +
                            " t/day and the generators " + str(ae, 1) + " t/day";
    const std::string calc = "Days = " + str(dist, 0) + " / (" + str(v, 1) +
                             " x 24) = " + str(days, 3) + "; fuel = " + str(days, 3) + " x " +
                             str(me + ae, 1) + " x " + str(1.0 + res / 100.0, 2) + " = " +
                             str(need, 1) + " t";
    const std::string kw = "\nKey words: bunker planning, voyage consumption, reserve";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic,
                               voy + "; a reserve of " + str(res, 0) +
                                   " % is kept. How much fuel must be on board at departure?",
                               need, 0, " t",
                               {days * me * (1.0 + res / 100.0), days * (me + ae),
                                days * (me + ae) * (1.0 - res / 100.0)},
                               calc + "." + kw, 2));
    }
    if (f == 1) {
        return result(p, numericQuestion(
                             rng, topic,
                             voy + "; a reserve of " + str(res, 0) + " % is kept and " +
                                 str(rob, 0) + " t remain on board. How much fuel must be ordered?",
                             need - rob, 0, " t",
                             {days * (me + ae) - rob, need, days * me * (1.0 + res / 100.0) - rob},
                             calc + "; order = " + str(need, 1) + " - " + str(rob, 0) + " = " +
                                 str(need - rob, 0) + " t." + kw,
                             2));
    }
    if (f == 2) {
        // The passage cost is priced on the consumption without the reserve, which is kept
        // unburned.
        const double c = days * (me + ae) * price;
        return result(
            p, numericQuestion(rng, topic,
                               voy + "; fuel costs " + str(price, 0) +
                                   " USD/t. What is the fuel cost of the passage?",
                               c, 0, " USD", {days * me * price, c * (1.0 + res / 100.0) * 1.1},
                               "Days = " + str(days, 3) + "; fuel = " + str(days, 3) + " x " +
                                   str(me + ae, 1) + " = " + str(days * (me + ae), 2) +
                                   " t; cost = " + str(c, 0) + " USD." + kw,
                               2));
    }
    // The fuel available to the main engine is 60 to 95 % of what the planned passage needs, so
    // the achievable speed is below the planned one.
    const double avail = roundTo(days * me * rng.stepped(0.6, 0.95, 0.01), 0);
    // Daily fuel goes as speed cubed while passage days go as 1 / speed, so passage fuel goes as
    // speed squared and the speed scales by the square root of the fuel ratio. With 833.3 t needed
    // and 700 t available at 15 kn: 15 x √0.84, about 13.7 kn.
    const double vmax = v * std::sqrt(avail / (days * me));
    // This form's parameters store the available fuel in the remaining-on-board slot.
    return result({3.0, dist, v, me, ae, res, avail, price},
                  numericQuestion(
                      rng, topic,
                      "A ship's main engine burns " + str(me, 1) + " t/day at " + str(v, 1) +
                          " kn. Only " + str(avail, 0) +
                          " t are available for the main engine "
                          "on a passage of " +
                          str(dist, 0) +
                          " nm. Assuming daily consumption varies as speed cubed, what is the "
                          "highest speed that can be kept?",
                      vmax, 1, " kn",
                      {v * std::cbrt(avail / (days * me)), v * avail / (days * me),
                       v * std::pow(avail / (days * me), 2)},
                      "Passage fuel varies as speed squared: F = " + str(days * me, 1) + " t at " +
                          str(v, 1) + " kn, so V = " + str(v, 1) + " x √(" + str(avail, 0) + " / " +
                          str(days * me, 1) + ") = " + str(vmax, 1) + " kn." + kw,
                      2));
}

// p: form (0 latest start of changeover, 1 compliant fuel for the passage, 2 distance from the
//    boundary), distance to boundary nm, speed kn, changeover hours, margin hours, now minutes,
//    ECA distance nm, consumption t/day
Generated changeover(Rng& rng) {
    const int f = rng.uniformInt(0, 2);
    const double d = rng.stepped(60, 400, 1);
    const double v = rng.stepped(11, 20, 0.5);
    const double ch = rng.stepped(2, 8, 0.5);
    const double mg = rng.pick({0.5, 1.0, 2.0});
    // The present time in minutes after midnight, on a whole hour or quarter hour.
    const double now = rng.uniformInt(0, 23) * 60 + rng.uniformInt(0, 3) * 15;
    const double eca = rng.stepped(100, 900, 10);
    const double c = rng.stepped(15, 80, 0.5);
    const std::vector<double> p{double(f), d, v, ch, mg, now, eca, c};
    const std::string topic = "Changeover timing and compliant fuel for an ECA passage";
    const std::string kw =
        "\nKey words: fuel changeover, emission control area, MARPOL Annex VI "
        "regulation 14";
    if (f == 0) {
        // Arrival at the boundary in minutes: now plus distance / speed in hours x 60.
        const double arr = now + d / v * 60.0;
        // The latest start is arrival minus changeover time and margin. At 08:00, 150 nm at 15 kn
        // arrives at 18:00; with 4 h plus 1 h the changeover must start by 13:00.
        const double start = arr - (ch + mg) * 60.0;
        // A latest start less than 20 minutes after now leaves no time to act, so the generator is
        // called again.
        if (start < now + 20.0)
            return changeover(rng);
        // Times are rounded to the nearest whole minute with std::lround before hhmm formats them.
        auto t = [](double m) { return hhmm(static_cast<int>(std::lround(m))); };
        return result(
            p, makeQuestion(
                   rng, topic,
                   "At " + t(now) + " the ship is " + str(d, 0) +
                       " nm from the boundary of an emission control area, making " + str(v, 1) +
                       " kn. The changeover to 0.10 % sulphur fuel takes " + str(ch, 1) +
                       " h and the chief engineer adds a margin of " + str(mg, 1) +
                       " h. At what time (to the nearest minute) must the "
                       "changeover begin at the latest?",
                   t(start),
                   {t(arr - ch * 60.0), t(arr - (ch - mg) * 60.0), t(start - 60.0 * ch),
                    t(now + (ch + mg) * 60.0)},
                   "Time to the boundary = " + str(d, 0) + " / " + str(v, 1) + " = " +
                       str(d / v, 2) + " h, arriving " + t(arr) + "; latest start = " + t(arr) +
                       " - (" + str(ch, 1) + " + " + str(mg, 1) + ") h = " + t(start) +
                       ". The time, position and tank quantities are logged "
                       "(regulation 14)." +
                       kw,
                   2));
    }
    if (f == 1) {
        // Compliant fuel for the time inside the area plus the changeover hours: 600 nm at 15 kn
        // is 1.667 days, 66.7 t at 40 t/day, plus 4 / 24 x 40 = 6.7 t, about 73.3 t. The margin is
        // not counted here, and only one wrong answer, the passage fuel alone, is offered.
        const double fuel = eca / (v * 24.0) * c + ch / 24.0 * c;
        return result(p, numericQuestion(
                             rng, topic,
                             "A passage includes " + str(eca, 0) +
                                 " nm inside an emission control "
                                 "area at " +
                                 str(v, 1) + " kn, burning " + str(c, 1) +
                                 " t/day. The changeover before entry takes " + str(ch, 1) +
                                 " h, during which compliant fuel is also burned. How much 0.10 % "
                                 "sulphur fuel is needed at least?",
                             fuel, 1, " t", {eca / (v * 24.0) * c},
                             "ECA passage = " + str(eca, 0) + " / (" + str(v, 1) +
                                 " x 24) = " + str(eca / (v * 24.0), 3) + " days; fuel = (" +
                                 str(eca / (v * 24.0), 3) + " + " + str(ch, 1) + " / 24) x " +
                                 str(c, 1) + " = " + str(fuel, 1) + " t." + kw,
                             2));
    }
    // Distance covered during changeover and margin; 15 kn for 4 h plus 1 h is 75.0 nm.
    const double dd = v * (ch + mg);
    return result(
        p, numericQuestion(rng, topic,
                           "Making " + str(v, 1) + " kn, a ship needs " + str(ch, 1) +
                               " h to change over to compliant fuel and the chief engineer adds " +
                               str(mg, 1) +
                               " h. At what distance from the emission control area "
                               "boundary must the changeover start at the latest?",
                           dd, 1, " nm", {v * ch, v * (ch - mg), (ch + mg) * 24.0},
                           "Distance = speed x time = " + str(v, 1) + " x (" + str(ch, 1) + " + " +
                               str(mg, 1) + ") = " + str(dd, 1) + " nm." + kw));
}

// p: form (0 heater duty, 1 steam consumption, 2 settling tank heating time, 3 heater outlet),
//    fuel kg/h or tank t, inlet °C, outlet °C, specific heat kJ/kg K, latent heat kJ/kg,
//    heating power kW
Generated fuelHeating(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // Form 2 concerns a settling tank, so the mass is in tonnes and the temperatures are
    // settling-tank values; the other forms describe a flow in kg/h through a heater to injection
    // temperature.
    const double m = f == 2 ? rng.stepped(50, 600, 5) : rng.stepped(1000, 9000, 50);
    const double t1 = f == 2 ? rng.stepped(30, 50, 1) : rng.stepped(80, 98, 1);
    const double t2 = f == 2 ? rng.stepped(60, 85, 1) : rng.stepped(120, 150, 1);
    const double c = rng.pick({1.9, 2.0, 2.1});
    const double hfg = rng.pick({2048.0, 2015.0, 1999.0});
    const double q = rng.stepped(30, 400, 5);
    const std::vector<double> p{double(f), m, t1, t2, c, hfg, q};
    const std::string topic = "Fuel oil heating: steam demand and temperature";
    const std::string kw = "\nKey words: fuel heating, viscosity, steam consumption";
    // Heater duty in kW from kg/h: m x c x ΔT / 3600. 3000 kg/h heated from 90 to 135 °C at 2.0
    // kJ/kg K needs 75.0 kW. Form 2 computes it too but does not use it.
    const double duty = m * c * (t2 - t1) / 3600.0;
    const std::string fl = str(m, 0) + " kg/h of heavy fuel (c = " + str(c, 1) + " kJ/kg K)";
    if (f == 0) {
        return result(
            p, numericQuestion(
                   rng, topic,
                   "The fuel heater must raise " + fl + " from " + str(t1, 0) + " °C to " +
                       str(t2, 0) + " °C for injection viscosity. What is its duty?",
                   duty, 1, " kW",
                   {m * c * (t2 - t1) / 1000.0, m * c * t2 / 3600.0, m * 4.19 * (t2 - t1) / 3600.0},
                   "Q = m c ΔT = " + str(m, 0) + " / 3600 x " + str(c, 1) + " x " +
                       str(t2 - t1, 0) + " = " + str(duty, 1) + " kW." + kw));
    }
    if (f == 1) {
        // Steam in kg/h is the heat in kJ/h over the latent heat; 270000 kJ/h on 2015 kJ/kg is
        // 134.0 kg/h.
        const double st = m * c * (t2 - t1) / hfg;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A steam fuel heater raises " + fl + " from " + str(t1, 0) + " °C to " +
                       str(t2, 0) + " °C. The steam gives up its latent heat of " + str(hfg, 0) +
                       " kJ/kg. How much steam does it use?",
                   st, 1, " kg/h", {m * c * (t2 - t1) / 2676.0, m * (t2 - t1) / hfg, st * 3.6},
                   "Duty = " + str(m, 0) + " x " + str(c, 1) + " x " + str(t2 - t1, 0) + " = " +
                       str(m * c * (t2 - t1), 0) + " kJ/h; steam = " + str(m * c * (t2 - t1), 0) +
                       " / " + str(hfg, 0) + " = " + str(st, 1) + " kg/h." + kw,
                   2));
    }
    if (f == 2) {
        // Heating time: tonnes x 1000 for kg, times c and ΔT for kJ, over kW for seconds, then /
        // 3600. 200 t heated 30 K at 2.0 kJ/kg K needs 12,000,000 kJ; at 100 kW that is 33.3 h.
        const double h = m * 1000.0 * c * (t2 - t1) / q / 3600.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A settling tank holds " + str(m, 0) + " t of heavy fuel (c = " + str(c, 1) +
                       " kJ/kg K) at " + str(t1, 0) +
                       " °C. Its heating "
                       "coil gives " +
                       str(q, 0) + " kW. Ignoring losses, how long does heating to " + str(t2, 0) +
                       " °C take?",
                   h, 1, " h",
                   {m * c * (t2 - t1) / q, h * 60.0 / 100.0, m * 1000.0 * c * t2 / q / 3600.0},
                   "Heat = " + str(m * 1000.0, 0) + " x " + str(c, 1) + " x " + str(t2 - t1, 0) +
                       " = " + str(m * 1000.0 * c * (t2 - t1), 0) +
                       " kJ; time = " + str(m * 1000.0 * c * (t2 - t1), 0) + " / " + str(q, 0) +
                       " / 3600 = " + str(h, 1) + " h." + kw,
                   2));
    }
    // Outlet temperature from the heat added: ΔT = kW x 3600 / (kg/h x c). 100 kW into 3000 kg/h
    // at 2.0 raises it 60 K, from 90 to 150.0 °C.
    const double to = t1 + q * 3600.0 / (m * c);
    return result(p, numericQuestion(rng, topic,
                                     "A fuel heater passes " + fl + " entering at " + str(t1, 0) +
                                         " °C and transfers " + str(q, 0) +
                                         " kW. What is the outlet temperature?",
                                     to, 1, " °C",
                                     {t1 + q * 3600.0 / (m * 4.19), q * 3600.0 / (m * c),
                                      t1 + q * 3600.0 / (m * c) / 2.0},
                                     "ΔT = Q / (m c) = " + str(q, 0) + " x 3600 / (" + str(m, 0) +
                                         " x " + str(c, 1) + ") = " + str(q * 3600.0 / (m * c), 2) +
                                         " K; outlet = " + str(to, 1) + " °C." + kw));
}

// p: form (0 push force, 1 pressure for a force, 2 extension speed, 3 pull force), bore mm,
//    rod mm, pressure bar, force kN, flow l/min, use index
Generated hydraulicCylinder(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // Uses only name the equipment in the question; the index is stored in the parameters.
    static constexpr std::array<const char*, 4> kUse{"steering gear ram", "hatch cover cylinder",
                                                     "crane luffing cylinder",
                                                     "watertight door actuator"};
    const int u = rng.uniformInt(0, 3);
    const double bore = rng.stepped(50, 400, 5);
    // The rod is 40 to 70 % of the bore, rounded to whole mm, so the annulus of form 3 is always
    // positive.
    const double rod = roundTo(bore * rng.stepped(0.4, 0.7, 0.05), 0);
    const double pr = rng.stepped(50, 280, 5);
    // The thrust for form 1 is 40 to 90 % of the full-bore force at the drawn pressure, rounded to
    // whole kN, so the pressure it asks for stays below the drawn one. Units: bar x 1e5 gives Pa,
    // mm² / 1e6 gives m², and / 1000 gives kN.
    const double fk =
        roundTo(pr * 1e5 * kPi * bore * bore / 4e6 / 1000.0 * rng.stepped(0.4, 0.9, 0.01), 0);
    const double q = rng.stepped(10, 400, 5);
    const std::vector<double> p{double(f), bore, rod, pr, fk, q, double(u)};
    const std::string topic = "Hydraulic cylinder force, pressure and speed";
    const std::string cyl = "A " + std::string(kUse[static_cast<std::size_t>(u)]) + " has a " +
                            str(bore, 0) + " mm bore";
    const double a = kPi * bore * bore / 4.0;  // mm2
    const std::string kw = "\nKey words: hydraulic cylinder, F = p A, piston area";
    if (f == 0) {
        // Working in mm, 1 bar is 0.1 N/mm², so force in kN is bar x 0.1 x mm² / 1000. A 200 mm
        // bore (31416 mm²) at 200 bar pushes about 628.3 kN.
        const double fo = pr * 0.1 * a / 1000.0;
        return result(p, numericQuestion(rng, topic,
                                         cyl + " and works at " + str(pr, 0) +
                                             " bar. What thrust does it give "
                                             "when extending?",
                                         fo, 1, " kN", {fo * 4.0, fo / 2.0, fo / 4.0},
                                         "A = π D² / 4 = " + str(a, 0) +
                                             " mm²; 1 bar = 0.1 N/mm²; F = " + str(pr * 0.1, 1) +
                                             " x " + str(a, 0) + " = " + str(fo * 1000.0, 0) +
                                             " N = " + str(fo, 1) + " kN." + kw));
    }
    if (f == 1) {
        // Pressure for a thrust: N over mm² gives N/mm², times 10 for bar. 400 kN on 31416 mm²
        // needs 12.73 N/mm², about 127.3 bar.
        const double need = fk * 1000.0 / a * 10.0;
        return result(
            p, numericQuestion(
                   rng, topic, cyl + ". What oil pressure gives a thrust of " + str(fk, 0) + " kN?",
                   need, 1, " bar",
                   {fk * 1000.0 / a, fk * 1000.0 / (kPi * bore * bore) * 10.0,
                    fk * 1000.0 / (kPi * (bore * bore - rod * rod) / 4.0) * 10.0},
                   "p = F / A = " + str(fk * 1000.0, 0) + " N / " + str(a, 0) + " mm² = " +
                       str(need / 10.0, 3) + " N/mm² = " + str(need, 1) + " bar." + kw));
    }
    if (f == 2) {
        // Speed in mm/s: l/min x 10⁶ gives mm³/min, / 60 for mm³/s, over the full-bore area. 100
        // l/min into a 200 mm bore extends at 53.1 mm/s.
        const double sp = q * 1e6 / 60.0 / a;
        return result(
            p,
            numericQuestion(rng, topic,
                            cyl + ". The pump delivers " + str(q, 0) +
                                " l/min to the full-bore side. How fast does the piston extend?",
                            sp, 1, " mm/s",
                            {q * 1e6 / a, q * 1e6 / 60.0 / (kPi * bore * bore), q * 1e3 / 60.0 / a},
                            "1 l = 10⁶ mm³; v = Q / A = " + str(q * 1e6 / 60.0, 0) + " mm³/s / " +
                                str(a, 0) + " mm² = " + str(sp, 1) + " mm/s." + kw));
    }
    // Retracting, the oil acts on the annulus between bore and rod; a 200 mm bore with a 100 mm
    // rod leaves 23562 mm².
    const double an = kPi * (bore * bore - rod * rod) / 4.0;
    // Pull force on the annulus; 20 N/mm² x 23562 mm² is about 471.2 kN.
    const double fp = pr * 0.1 * an / 1000.0;
    return result(
        p, numericQuestion(rng, topic,
                           cyl + " and a " + str(rod, 0) + " mm rod, working at " + str(pr, 0) +
                               " bar. What pull does it give when retracting?",
                           fp, 1, " kN",
                           {pr * 0.1 * a / 1000.0, pr * 0.1 * kPi * rod * rod / 4.0 / 1000.0,
                            pr * 0.1 * kPi * (bore - rod) * (bore - rod) / 4.0 / 1000.0},
                           "Annulus area = π (D² - d²) / 4 = " + str(an, 0) + " mm²; F = " +
                               str(pr * 0.1, 1) + " x " + str(an, 0) + " = " + str(fp, 1) +
                               " kN (less than the push, which acts on the full bore)." + kw,
                           2));
}

// p: form (0 hoisting power, 1 hoisting speed, 2 hydraulic motor torque, 3 hydraulic motor
//    speed), load t, speed m/min, efficiency, motor power kW, displacement cm3/rev, pressure
//    difference bar, oil flow l/min
Generated winch(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double m = rng.stepped(3, 40, 0.5);
    const double v = rng.stepped(10, 40, 1);
    const double eta = rng.stepped(0.65, 0.85, 0.01);
    const double pw = rng.stepped(30, 250, 5);
    const double vg = rng.stepped(250, 4000, 50);
    const double dp = rng.stepped(100, 300, 5);
    const double q = rng.stepped(50, 800, 5);
    const std::vector<double> p{double(f), m, v, eta, pw, vg, dp, q};
    const std::string topic = "Deck machinery power: cranes, winches and hydraulic motors";
    const std::string kw = "\nKey words: hoisting power, hydraulic motor, deck machinery";
    if (f == 0) {
        // Hoisting power m g v / η in kW, with v converted from m/min to m/s. 10 t at 20 m/min
        // with 75 % needs 98100 N x 0.333 m/s / 0.75, about 43.6 kW.
        const double pk = m * 1000.0 * 9.81 * v / 60.0 / eta / 1000.0;
        return result(
            p,
            numericQuestion(
                rng, topic,
                "A provision crane must hoist " + str(m, 1) + " t at " + str(v, 0) +
                    " m/min; the overall efficiency of the drive is " + str(eta * 100.0, 0) +
                    " %. What motor power is needed?",
                pk, 1, " kW", {m * 9.81 * v / 60.0, m * 9.81 * v / 60.0 * eta, m * v / 60.0 / eta},
                "P = m g v / η = " + str(m * 1000.0, 0) + " x 9.81 x " + str(v / 60.0, 3) + " / " +
                    str(eta, 2) + " = " + str(pk, 1) + " kW." + kw,
                2));
    }
    if (f == 1) {
        // The inverse: speed = P η / (m g) in m/s, times 60 for m/min. 100 kW at 75 % lifting 10 t
        // gives 0.765 m/s, about 45.9 m/min.
        const double sp = pw * 1000.0 * eta / (m * 1000.0 * 9.81) * 60.0;
        return result(
            p, numericQuestion(rng, topic,
                               "A cargo winch motor gives " + str(pw, 0) +
                                   " kW and the drive efficiency is " + str(eta * 100.0, 0) +
                                   " %. What is the highest hoisting speed with a load of " +
                                   str(m, 1) + " t?",
                               sp, 1, " m/min",
                               {pw * 1000.0 / (m * 1000.0 * 9.81) * 60.0,
                                pw * 1000.0 * eta / (m * 1000.0 * 9.81), pw * eta / m * 60.0},
                               "v = P η / (m g) = " + str(pw * 1000.0, 0) + " x " + str(eta, 2) +
                                   " / (" + str(m * 1000.0, 0) + " x 9.81) = " + str(sp / 60.0, 3) +
                                   " m/s = " + str(sp, 1) + " m/min." + kw,
                               2));
    }
    if (f == 2) {
        // Theoretical motor torque Δp x Vg / 2π in SI units; 200 bar (2e7 Pa) with 1000 cm³/rev
        // (0.001 m³) gives about 3183 Nm.
        const double t = dp * 1e5 * vg * 1e-6 / (2.0 * kPi);
        return result(
            p, numericQuestion(rng, topic,
                               "A hydraulic winch motor has a displacement of " + str(vg, 0) +
                                   " cm³/rev and works with a pressure difference of " +
                                   str(dp, 0) + " bar. What theoretical torque does it give?",
                               t, 0, " Nm", {dp * 1e5 * vg * 1e-6, dp * vg / (2.0 * kPi), t / 10.0},
                               "T = Δp x Vg / 2π = " + str(dp * 1e5, 0) + " Pa x " +
                                   str(vg * 1e-6, 6) + " m³ / 2π = " + str(t, 0) + " Nm." + kw));
    }
    // Speed is oil flow over displacement; l/min x 1000 gives cm³/min, so 300 l/min into a 1000
    // cm³/rev motor turns it at 300.0 rpm.
    const double n = q * 1000.0 / vg;
    return result(
        p, numericQuestion(
               rng, topic,
               "A hydraulic windlass motor of " + str(vg, 0) + " cm³/rev displacement receives " +
                   str(q, 0) + " l/min of oil. What is its theoretical speed?",
               n, 1, " rpm",
               {q / vg * 100.0, q * 1000.0 / vg / 60.0 * 10.0, q * 1000.0 / vg / (2.0 * kPi)},
               "n = Q / Vg = " + str(q * 1000.0, 0) + " cm³/min / " + str(vg, 0) +
                   " cm³/rev = " + str(n, 1) + " rpm." + kw));
}

// ---- maintenance and repair planning -------------------------------------------------------

// p: form (0 days until due, 1 hours overrun at dry dock, 2 daily hours to reach dry dock,
//    3 overhauls a year), interval h, hours run, calendar months, months since, hours a day,
//    days to dry dock, units
Generated overhaulPlan(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double iv = rng.pick({4000.0, 6000.0, 8000.0, 12000.0, 16000.0, 20000.0, 24000.0});
    // Hours run since the last overhaul are 30 to 90 % of the interval, rounded with roundTo.
    const double done = roundTo(iv * rng.stepped(0.3, 0.9, 0.01), -1);
    const double months = rng.pick({12.0, 24.0, 36.0, 48.0, 60.0});
    // Months since the last overhaul run from one up to one less than the calendar interval, so
    // the calendar due date is always ahead.
    const double since = rng.stepped(1, months - 1, 1);
    const double hpd = rng.stepped(8, 24, 1);
    const double dd = rng.stepped(20, 240, 1);
    const double units = rng.uniformInt(2, 4);
    const std::vector<double> p{double(f), iv, done, months, since, hpd, dd, units};
    const std::string topic = "Overhaul scheduling by running hours and calendar";
    const std::string kw =
        "\nKey words: planned maintenance system, overhaul interval, running hours";
    if (f == 0) {
        // Days left by running hours at the daily hours; 3000 h left at 20 h a day is 150 days.
        const double byH = (iv - done) / hpd;
        // Days left by calendar with 30-day months; 4 months left is 120 days.
        const double byC = (months - since) * 30.0;
        // Whichever limit comes first governs: 120 days in this example.
        const double due = std::min(byH, byC);
        // When the two limits fall within 10 days of each other, the question would not test which
        // one governs, so the generator is called again.
        if (std::fabs(byH - byC) < 10.0)
            return overhaulPlan(rng);
        return result(
            p,
            numericQuestion(rng, topic,
                            "A generator engine's overhaul is due every " + str(iv, 0) +
                                " running hours or " + str(months, 0) +
                                " months, whichever comes first. It has run " + str(done, 0) +
                                " h and " + str(since, 0) +
                                " months since the last overhaul and "
                                "runs " +
                                str(hpd, 0) +
                                " h a day. Taking a month as 30 days, in how many "
                                "days is the overhaul due?",
                            due, 0, " days", {std::max(byH, byC), (iv - done) / 24.0, iv / hpd},
                            "By hours: (" + str(iv, 0) + " - " + str(done, 0) + ") / " +
                                str(hpd, 0) + " = " + str(byH, 1) + " days; by calendar: (" +
                                str(months, 0) + " - " + str(since, 0) + ") x 30 = " + str(byC, 0) +
                                " days; the earlier governs: " + str(due, 0) + " days." + kw,
                            2));
    }
    if (f == 1) {
        // Hours on the counter at docking; 4000 h plus 16 h a day for 150 days is 6400 h.
        const double at = done + hpd * dd;
        // Overruns below 50 h, including no overrun at all, redraw the question; on a 6000 h
        // interval the example overruns by 400 h.
        if (at - iv < 50.0)
            return overhaulPlan(rng);
        return result(
            p, numericQuestion(rng, topic,
                               "A purifier's overhaul interval is " + str(iv, 0) +
                                   " running hours and it has run " + str(done, 0) +
                                   " h since the last one. It runs " + str(hpd, 0) +
                                   " h a day and the ship docks in " + str(dd, 0) +
                                   " days. By how many hours would the interval be exceeded if the "
                                   "overhaul is deferred to the dry dock?",
                               at - iv, 0, " h", {hpd * dd, at, iv - done},
                               "Hours at docking = " + str(done, 0) + " + " + str(hpd, 0) + " x " +
                                   str(dd, 0) + " = " + str(at, 0) + " h; overrun = " + str(at, 0) +
                                   " - " + str(iv, 0) + " = " + str(at - iv, 0) +
                                   " h: a deferral needs the maker's and the company's agreement, "
                                   "or the job is done before." +
                                   kw,
                               2));
    }
    if (f == 2) {
        // The average daily running that uses exactly the hours left by the docking day; 2000 h
        // over 100 days is 20.0 h a day.
        const double r = (iv - done) / dd;
        // An average above 24 h a day would mean no limit is needed, so the generator is called
        // again.
        if (r > 24.0)
            return overhaulPlan(rng);
        return result(
            p,
            numericQuestion(
                rng, topic,
                "A generator engine with a " + str(iv, 0) + " h overhaul interval has run " +
                    str(done, 0) + " h since its last overhaul. The ship docks in " + str(dd, 0) +
                    " days. What is the largest average daily running "
                    "time that lets the overhaul wait for the dock?",
                r, 1, " h/day",
                {(iv - done) / (dd + 30.0), (iv - done) / dd / 2.0, 24.0 - (iv - done) / dd},
                "Hours left = " + str(iv - done, 0) + "; daily average = " + str(iv - done, 0) +
                    " / " + str(dd, 0) + " = " + str(r, 1) +
                    " h; sharing load with the other sets achieves this." + kw));
    }
    // Overhauls a year: total running hours of all units over the interval. Three units at 18 h a
    // day with 8000 h intervals need 19710 / 8000, about 2.5 a year.
    const double n = units * hpd * 365.0 / iv;
    return result(
        p, numericQuestion(
               rng, topic,
               str(units, 0) + " identical generator engines each run about " + str(hpd, 0) +
                   " h a day and need an overhaul every " + str(iv, 0) +
                   " running hours. How many overhauls must be planned per year?",
               n, 1, "", {hpd * 365.0 / iv, units * 24.0 * 365.0 / iv, units * hpd * 30.0 / iv},
               "Running hours a year = " + str(units, 0) + " x " + str(hpd, 0) + " x 365 = " +
                   str(units * hpd * 365.0, 0) + " h; overhauls = " + str(units * hpd * 365.0, 0) +
                   " / " + str(iv, 0) + " = " + str(n, 1) + "." + kw));
}

// p: form (0 reorder level, 1 order quantity, 2 months of stock, 3 seat rings for a year of
//    overhauls), use a month, lead time months, safety stock, stock, months to cover, cylinders,
//    interval h, hours a year
Generated spares(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double use = rng.stepped(2, 40, 1);
    const double lead = rng.stepped(1, 6, 0.5);
    const double safety = rng.stepped(2, 30, 1);
    const double stock = rng.stepped(10, 200, 1);
    const double cover = rng.stepped(3, 12, 1);
    const double cyl = rng.uniformInt(5, 12);
    const double iv = rng.pick({8000.0, 12000.0, 16000.0, 24000.0});
    const double hy = rng.stepped(4000, 8000, 100);
    const std::vector<double> p{double(f), use, lead, safety, stock, cover, cyl, iv, hy};
    const std::string topic = "Spare part stock and reorder level";
    const std::string kw = "\nKey words: spares, reorder level, lead time";
    if (f == 0) {
        // Reorder level covers use during the delivery time plus the safety stock: 10 a month x
        // 2.5 months + 10 = 35.
        const double rl = use * lead + safety;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A ship uses about " + str(use, 0) +
                       " filter elements a month; "
                       "delivery takes " +
                       str(lead, 1) + " months and the company keeps a safety stock of " +
                       str(safety, 0) + ". At what stock level must they be re-ordered?",
                   rl, 0, " pieces", {use * lead, use + safety, use * lead * 2.0 + safety},
                   "Reorder level = use x lead time + safety stock = " + str(use, 0) + " x " +
                       str(lead, 1) + " + " + str(safety, 0) + " = " + str(rl, 0) + "." + kw));
    }
    if (f == 1) {
        // The order tops the stock up to cover the period plus the safety stock, and is never
        // negative: 10 x 6 + 10 − 30 = 40.
        const double q = std::max(0.0, use * cover + safety - stock);
        // Orders below 10 pieces, including none, redraw the question by calling the generator
        // again.
        if (q < 10.0)
            return spares(rng);
        return result(
            p,
            numericQuestion(
                rng, topic,
                "There are " + str(stock, 0) + " gaskets on board, " + str(use, 0) +
                    " are used a month and a safety stock of " + str(safety, 0) +
                    " is kept. How many must be ordered so that the stock covers the "
                    "next " +
                    str(cover, 0) + " months and still leaves the safety stock?",
                q, 0, " pieces", {use * cover - stock, use * cover, use * cover + safety},
                "Needed = " + str(use, 0) + " x " + str(cover, 0) + " + " + str(safety, 0) + " = " +
                    str(use * cover + safety, 0) + "; order = " + str(use * cover + safety, 0) +
                    " - " + str(stock, 0) + " = " + str(q, 0) + "." + kw));
    }
    if (f == 2) {
        // Months until the stock falls to the safety stock: (50 − 10) / 8 = 5.0.
        const double m = (stock - safety) / use;
        // Under half a month, which includes stock already below the safety stock, redraws the
        // question.
        if (m < 0.5)
            return spares(rng);
        return result(p, numericQuestion(rng, topic,
                                         "There are " + str(stock, 0) +
                                             " injector nozzles on board and about " + str(use, 0) +
                                             " are used a month. For how many months does the "
                                             "stock last before it falls to the safety stock of " +
                                             str(safety, 0) + "?",
                                         m, 1, " months",
                                         {stock / use, (stock + safety) / use, use / stock * 10.0},
                                         "(" + str(stock, 0) + " - " + str(safety, 0) + ") / " +
                                             str(use, 0) + " = " + str(m, 1) + " months." + kw));
    }
    // Seat rings: cylinders x overhauls per year x 2 rings, rounded up; the 1e-9 keeps an exact
    // whole number, such as 6 cylinders x 6000 / 12000 x 2 = 6, from rounding up to 7. Seven
    // cylinders, 6000 h a year and a 16000 h interval give 5.25, so 6.
    const double n = std::ceil(cyl * hy / iv * 2.0 - 1e-9);
    return result(
        p, numericQuestion(
               rng, topic,
               "A " + str(cyl, 0) + "-cylinder engine runs " + str(hy, 0) +
                   " h a year. Each cylinder has two exhaust valve seat rings renewed "
                   "at every overhaul, every " +
                   str(iv, 0) +
                   " h. How many seat rings are needed for one year, "
                   "rounded up to whole rings?",
               n, 0, " rings",
               {std::ceil(cyl * hy / iv), cyl * 2.0, std::ceil(cyl * 2.0 * 8760.0 / iv)},
               "Overhauls per cylinder = " + str(hy, 0) + " / " + str(iv, 0) + " = " +
                   str(hy / iv, 3) + "; rings = " + str(cyl, 0) + " x 2 x " + str(hy / iv, 3) +
                   " = " + str(cyl * 2.0 * hy / iv, 2) + ", so " + str(n, 0) + "." + kw,
               2));
}

// p: form (0 days for a job, 1 men needed, 2 shore gang cost, 3 hours per man within the rest
//    rules), man-hours, men, hours a day, days, rate USD/h
Generated manHours(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double mh = rng.stepped(40, 600, 5);
    const double men = rng.uniformInt(2, 8);
    const double hpd = rng.pick({8.0, 10.0, 12.0});
    const double days = rng.stepped(2, 10, 1);
    const double rate = rng.stepped(40, 120, 5);
    const std::vector<double> p{double(f), mh, men, hpd, days, rate};
    const std::string topic = "Man-hour planning for repairs";
    const std::string kw = "\nKey words: man-hours, repair planning, workload";
    if (f == 0) {
        // Working days = man-hours over the hours the team supplies a day; 240 man-hours for 4
        // people at 10 h is 6.0 days.
        const double d = mh / (men * hpd);
        return result(p, numericQuestion(rng, topic,
                                         "A main engine unit overhaul is estimated at " +
                                             str(mh, 0) + " man-hours. " + str(men, 0) +
                                             " engineers and ratings work " + str(hpd, 0) +
                                             " h a day on it. How many working days does it take?",
                                         d, 1, " days", {mh / hpd, mh / men, mh / (men * 24.0)},
                                         "Days = " + str(mh, 0) + " / (" + str(men, 0) + " x " +
                                             str(hpd, 0) + ") = " + str(d, 1) + "." + kw));
    }
    if (f == 1) {
        // People needed, rounded up, with the 1e-9 keeping exact whole numbers from rising by one:
        // 300 man-hours over 5 days of 8 h is 7.5, so 8.
        const double n = std::ceil(mh / (days * hpd) - 1e-9);
        // Jobs one person could do redraw the question.
        if (n < 2)
            return manHours(rng);
        return result(
            p, numericQuestion(rng, topic,
                               "Repairs estimated at " + str(mh, 0) +
                                   " man-hours must be finished "
                                   "in " +
                                   str(days, 0) + " days of " + str(hpd, 0) +
                                   " working hours. How many people are needed, rounded up to a "
                                   "whole number?",
                               n, 0, " people", {mh / days, mh / hpd, mh / (days * 24.0)},
                               "People = " + str(mh, 0) + " / (" + str(days, 0) + " x " +
                                   str(hpd, 0) + ") = " + str(mh / (days * hpd), 2) +
                                   ", rounded up: " + str(n, 0) + "." + kw));
    }
    if (f == 2) {
        // Labour cost depends only on man-hours and the rate; the number of fitters is in the
        // question but changes only the duration.
        const double c = mh * rate;
        return result(p, numericQuestion(rng, topic,
                                         "A shore repair gang quotes " + str(rate, 0) +
                                             " USD per man-hour for "
                                             "a job of " +
                                             str(mh, 0) + " man-hours, done by " + str(men, 0) +
                                             " fitters. What is the labour cost?",
                                         c, 0, " USD",
                                         {mh * rate / men, mh * rate * men, mh / men * rate * hpd},
                                         "Cost = man-hours x rate = " + str(mh, 0) + " x " +
                                             str(rate, 0) + " = " + str(c, 0) +
                                             " USD (the number of fitters changes the "
                                             "duration, not the man-hours)." +
                                             kw));
    }
    // The hours each person may work over the period at 14 h in any 24.
    const double mx = 14.0 * days;
    // Hours each person must work if the job is shared equally.
    const double need = mh / men;
    // The key is the excess of needed over allowed hours, or zero when the plan fits; 600
    // man-hours for 2 people over 10 days needs 300 h each against 140, an excess of 160 h.
    return result(
        p, numericQuestion(rng, topic,
                           "A job of " + str(mh, 0) + " man-hours is shared equally by " +
                               str(men, 0) + " engine crew over " + str(days, 0) +
                               " days. Work is limited to 14 hours in any 24 (STCW A-VIII/1). How "
                               "many more working hours a person does the plan need than the rules "
                               "allow (0 if it fits)?",
                           std::max(0.0, need - mx), 0, " h",
                           {need, mx, std::max(0.0, need - 10.0 * days)},
                           "Hours each = " + str(mh, 0) + " / " + str(men, 0) + " = " +
                               str(need, 1) + "; allowed = 14 x " + str(days, 0) + " = " +
                               str(mx, 0) + " h; excess = " + str(std::max(0.0, need - mx), 0) +
                               " h (more people or more days are needed if it is above 0)." + kw,
                           2));
}

// p: form (0 jack force, 1 bolt stress, 2 bolt elongation, 3 pressure for a stress), jack
//    pressure bar, jack area cm2, bolt stress area mm2, length mm, target stress MPa
Generated boltTension(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double pr = rng.stepped(800, 1500, 10);
    const double aj = rng.stepped(40, 200, 1);
    const double as = rng.stepped(2000, 9000, 10);
    const double len = rng.stepped(300, 1500, 10);
    const double sig = rng.stepped(250, 450, 5);
    const std::vector<double> p{double(f), pr, aj, as, len, sig};
    const std::string topic = "Hydraulic bolt tensioning";
    // Jack force in kN from bar and cm²: Pa x m² gives N, / 1000 for kN. 1200 bar on 100 cm² gives
    // 1.2e8 x 0.01 = 1.2e6 N, 1200 kN; forms 0 and 1 use it.
    const double force = pr * 1e5 * aj * 1e-4 / 1000.0;  // kN
    const std::string jack = "A hydraulic tensioning jack with an effective area of " + str(aj, 0) +
                             " cm² is pumped to " + str(pr, 0) + " bar";
    const std::string kw = "\nKey words: hydraulic tensioning, bolt stress, elongation";
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic, jack + ". What force does it put on the bolt?", force, 0,
                               " kN", {pr * aj / 1000.0, force * 10.0, force / 10.0},
                               "F = p A = " + str(pr * 1e5, 0) + " Pa x " + str(aj * 1e-4, 4) +
                                   " m² = " + str(force, 0) + " kN." + kw));
    }
    if (f == 1) {
        // Stress in MPa is newtons over mm²; 1200 kN on 4000 mm² is 300 MPa.
        const double s = force * 1000.0 / as;
        return result(p, numericQuestion(
                             rng, topic,
                             jack + " on a main bearing stud with a stress area of " + str(as, 0) +
                                 " mm². What stress does the stud carry?",
                             s, 0, " MPa", {force / as, s * 10.0, force * 1000.0 / (as * 2.0)},
                             "F = " + str(force, 0) + " kN; σ = F / A = " + str(force * 1000.0, 0) +
                                 " N / " + str(as, 0) + " mm² = " + str(s, 0) + " MPa." + kw,
                             2));
    }
    if (f == 2) {
        // Elongation σ L / E with E = 210000 MPa; 350 MPa over 800 mm stretches 1.333 mm.
        const double e = sig * len / 210000.0;
        return result(p, numericQuestion(
                             rng, topic,
                             "A cylinder cover stud with a free length of " + str(len, 0) +
                                 " mm is tensioned to " + str(sig, 0) +
                                 " MPa (E = 210 GPa). By how much does it stretch?",
                             e, 3, " mm",
                             {sig * len / 21000.0, sig / 210000.0 * 1000.0, sig * len / 2100000.0},
                             "ΔL = σ L / E = " + str(sig, 0) + " x " + str(len, 0) +
                                 " / 210,000 = " + str(e, 3) +
                                 " mm; measuring the elongation checks the pre-tension." + kw));
    }
    // The pump pressure for a target stress: σ x stress area gives N, the jack area x 100 gives
    // mm², and N/mm² x 10 gives bar. 350 MPa on 4000 mm² with a 100 cm² jack needs 140 N/mm², 1400
    // bar.
    const double need = sig * as / (aj * 100.0) * 10.0;
    return result(
        p, numericQuestion(
               rng, topic,
               "A stud with a stress area of " + str(as, 0) + " mm² is to be tensioned to " +
                   str(sig, 0) + " MPa with a jack of " + str(aj, 0) +
                   " cm² effective area. What pump pressure is needed?",
               need, 0, " bar", {sig * as / (aj * 100.0), sig * as / aj, need * 1.5},
               "F = " + str(sig, 0) + " x " + str(as, 0) + " = " + str(sig * as / 1000.0, 0) +
                   " kN; p = F / A = " + str(sig * as, 0) + " N / " + str(aj * 100.0, 0) +
                   " mm² = " + str(need / 10.0, 2) + " N/mm² = " + str(need, 0) + " bar." + kw,
               2));
}

// p: form (0 expansion on heating, 1 heating temperature for a shrink fit, 2 contraction on
//    cooling, 3 pipe expansion), diameter or length mm, coefficient 1e-6/K, temperature change K,
//    interference mm, clearance mm, ambient °C
Generated shrinkFit(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double d = rng.stepped(80, 800, 5);
    const double al = rng.pick({11.0, 11.5, 12.0});
    const double dt = rng.stepped(80, 250, 5);
    // Interference is 0.06 to 0.12 % and the fitting clearance 0.05 to 0.1 % of the diameter, each
    // rounded to 0.01 mm.
    const double itf = roundTo(d * rng.stepped(0.0006, 0.0012, 0.0001), 2);
    const double clr = roundTo(d * rng.stepped(0.0005, 0.001, 0.0001), 2);
    const double amb = rng.stepped(15, 35, 1);
    const double len = rng.stepped(5000, 30000, 100);
    // Form 3 stores the pipe length in the second slot; the other forms store the diameter.
    const std::vector<double> p{double(f), f == 3 ? len : d, al, dt, itf, clr, amb};
    const std::string topic = "Thermal expansion and shrink fits";
    const std::string a = " (α = " + str(al, 1) + " x 10⁻⁶ per K)";
    const std::string kw = "\nKey words: thermal expansion, shrink fit, α L ΔT";
    if (f == 0) {
        // Diameter growth α d ΔT; a 400 mm bore at 12e-6 per K heated 150 K grows 0.720 mm.
        const double e = al * 1e-6 * d * dt;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A steel coupling hub with a " + str(d, 0) + " mm bore" + a + " is heated by " +
                       str(dt, 0) + " K. By how much does the bore grow?",
                   e, 3, " mm",
                   {al * 1e-5 * d * dt, al * 1e-6 * d * dt / 2.0, al * 1e-6 * kPi * d * dt},
                   "Δd = α d ΔT = " + str(al, 1) + "e-6 x " + str(d, 0) + " x " + str(dt, 0) +
                       " = " + str(e, 3) + " mm." + kw));
    }
    if (f == 1) {
        // The heating needed to open the bore by interference plus clearance, added to ambient. A
        // 400 mm ring at 12e-6 with 0.40 + 0.30 mm needs 0.70 / 0.0048 = 146 K, so about 166 °C
        // from 20 °C.
        const double t = amb + (itf + clr) / (al * 1e-6 * d);
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A steel ring of " + str(d, 0) + " mm bore" + a + " has an interference of " +
                       str(itf, 2) + " mm on its shaft; fitting needs a further " + str(clr, 2) +
                       " mm clearance. To what temperature must it be heated "
                       "from " +
                       str(amb, 0) + " °C?",
                   t, 0, " °C",
                   {amb + itf / (al * 1e-6 * d), (itf + clr) / (al * 1e-6 * d),
                    amb + (itf + clr) / (al * 1e-5 * d)},
                   "ΔT = (interference + clearance) / (α d) = " + str(itf + clr, 2) + " / (" +
                       str(al, 1) + "e-6 x " + str(d, 0) +
                       ") = " + str((itf + clr) / (al * 1e-6 * d), 0) +
                       " K; temperature = " + str(amb, 0) + " + " +
                       str((itf + clr) / (al * 1e-6 * d), 0) + " = " + str(t, 0) + " °C." + kw,
                   2));
    }
    if (f == 2) {
        // Cooling from ambient to −196 °C is a fall of ambient + 196 K; a 200 mm seat at 11e-6
        // from 20 °C shrinks over 216 K by 0.475 mm.
        const double e = al * 1e-6 * d * (amb + 196.0);
        return result(
            p,
            numericQuestion(rng, topic,
                            "A " + str(d, 0) + " mm steel valve seat" + a + " at " + str(amb, 0) +
                                " °C is cooled in liquid nitrogen (-196 °C) before fitting. By how "
                                "much does its diameter shrink?",
                            e, 3, " mm",
                            {al * 1e-6 * d * 196.0, al * 1e-6 * d * (196.0 - amb),
                             al * 1e-5 * d * (amb + 196.0)},
                            "ΔT = " + str(amb, 0) + " - (-196) = " + str(amb + 196.0, 0) +
                                " K; Δd = " + str(al, 1) + "e-6 x " + str(d, 0) + " x " +
                                str(amb + 196.0, 0) + " = " + str(e, 3) + " mm." + kw));
    }
    // Pipe growth α L ΔT with the length in mm; 20 m of line at 12e-6 warming 200 K grows 48.0 mm.
    const double e = al * 1e-6 * len * dt;
    return result(
        p,
        numericQuestion(rng, topic,
                        "A steam line runs " + str(len / 1000.0, 1) + " m between fixed anchors" +
                            a + ". How much expansion must its bends take up when it warms by " +
                            str(dt, 0) + " K?",
                        e, 1, " mm", {al * 1e-6 * len / 1000.0 * dt, al * 1e-5 * len * dt, e / 2.0},
                        "ΔL = α L ΔT = " + str(al, 1) + "e-6 x " + str(len, 0) + " mm x " +
                            str(dt, 0) + " = " + str(e, 1) + " mm." + kw));
}

// p: form (0 leg tension, 1 largest load, 2 largest included angle), load t, included angle °,
//    leg SWL t
Generated slingLoad(Rng& rng) {
    const int f = rng.uniformInt(0, 2);
    const double w = rng.stepped(0.5, 12, 0.1);
    const double ang = rng.stepped(30, 120, 5);
    const double swl = rng.stepped(1, 10, 0.5);
    const std::vector<double> p{double(f), w, ang, swl};
    const std::string topic = "Lifting gear loads during maintenance";
    const std::string kw = "\nKey words: two-leg sling, included angle, safe working load";
    if (f == 0) {
        // Each leg carries half the load divided by the cosine of half the included angle, with
        // rad converting degrees. A 5.0 t load on legs 90° apart puts 5 / (2 x 0.7071) = 3.54 t in
        // each leg.
        const double t = w / (2.0 * std::cos(rad(ang / 2.0)));
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A piston and rod of " + str(w, 1) +
                       " t is lifted on a two-leg sling "
                       "whose legs make an included "
                       "angle of " +
                       str(ang, 0) + "° between them. What load does each leg carry?",
                   t, 2, " t",
                   {w / 2.0, w / std::cos(rad(ang / 2.0)), w / (2.0 * std::sin(rad(ang / 2.0)))},
                   "Each leg = W / (2 cos(θ/2)) = " + str(w, 1) + " / (2 x cos " +
                       str(ang / 2.0, 1) + "°) = " + str(t, 2) +
                       " t; the wider the angle, the higher the leg load." + kw));
    }
    if (f == 1) {
        // The reverse: the heaviest load is 2 x SWL x cos(θ/2); 4 t legs at 60° lift 8 x 0.866 =
        // 6.93 t.
        const double wm = 2.0 * swl * std::cos(rad(ang / 2.0));
        return result(
            p,
            numericQuestion(
                rng, topic,
                "Each leg of a two-leg sling has a safe working load of " + str(swl, 1) +
                    " t. What is the heaviest load it may lift with the legs at an "
                    "included angle of " +
                    str(ang, 0) + "°?",
                wm, 2, " t",
                {2.0 * swl, 2.0 * swl * std::sin(rad(ang / 2.0)), swl * std::cos(rad(ang / 2.0))},
                "W = 2 x SWL x cos(θ/2) = 2 x " + str(swl, 1) + " x cos " + str(ang / 2.0, 1) +
                    "° = " + str(wm, 2) + " t." + kw));
    }
    // Only form 2 reaches this check. A ratio of 1 or more has no angle, one near 0.98 gives an
    // angle of about 23° or less, and one below 0.55 gives an angle above about 113°; such
    // questions are redrawn.
    if (w / (2.0 * swl) >= 0.98 || w / (2.0 * swl) < 0.55)
        return slingLoad(rng);
    // The widest included angle is twice the angle whose cosine is W / (2 SWL), converted to
    // degrees by degOf; 5.0 t on 4.0 t legs gives 0.625, 51.3°, so about 103°.
    const double th = 2.0 * degOf(std::acos(w / (2.0 * swl)));
    return result(
        p, numericQuestion(rng, topic,
                           "A load of " + str(w, 1) +
                               " t is to be lifted on a two-leg sling whose "
                               "legs each have a safe working load of " +
                               str(swl, 1) +
                               " t. What is the widest included angle allowed between "
                               "the legs?",
                           th, 0, "°",
                           {degOf(std::acos(w / (2.0 * swl))),
                            2.0 * degOf(std::asin(w / (2.0 * swl))), 120.0 * w / (2.0 * swl)},
                           "cos(θ/2) = W / (2 SWL) = " + str(w, 1) + " / " + str(2.0 * swl, 1) +
                               " = " + str(w / (2.0 * swl), 4) +
                               "; θ/2 = " + str(degOf(std::acos(w / (2.0 * swl))), 1) +
                               "°; θ = " + str(th, 0) + "°." + kw,
                           2));
}

// p: form (0 MTBF, 1 availability, 2 reliability over a period, 3 availability of a duplicated
//    unit), operating hours, failures, repair hours, MTBF h, period h
Generated reliability(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double op = rng.stepped(5000, 60000, 100);
    const double nf = rng.uniformInt(2, 25);
    const double mttr = rng.stepped(4, 72, 1);
    const double mtbf = rng.stepped(800, 12000, 50);
    // The reliability period is 5 to 90 % of the MTBF, rounded with roundTo, so form 2's key lies
    // between about 41 and 95 %.
    const double per = roundTo(mtbf * rng.stepped(0.05, 0.9, 0.01), -1);
    const std::vector<double> p{double(f), op, nf, mttr, mtbf, per};
    const std::string topic = "Equipment reliability and availability";
    const std::string kw = "\nKey words: MTBF, availability, reliability";
    // Form 0's MTBF is running hours over failures; 30000 h with 12 failures is 2500 h.
    if (f == 0) {
        return result(
            p, numericQuestion(rng, topic,
                               "The fleet's sewage treatment plants logged " + str(nf, 0) +
                                   " failures in " + str(op, 0) +
                                   " running hours. What is the mean time between failures?",
                               op / nf, 0, " h", {nf / op * 1e4, op / (nf + 1.0), op / nf / 24.0},
                               "MTBF = running hours / failures = " + str(op, 0) + " / " +
                                   str(nf, 0) + " = " + str(op / nf, 0) + " h." + kw));
    }
    if (f == 1) {
        // Availability = MTBF / (MTBF + MTTR); 5000 h with 20 h repairs gives 99.60 %. This form
        // offers four wrong answers.
        const double a = mtbf / (mtbf + mttr) * 100.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A fresh water generator has a mean time between failures of " + str(mtbf, 0) +
                       " h and a mean time to repair of " + str(mttr, 0) +
                       " h. What is its availability?",
                   a, 2, " %",
                   {mttr / mtbf * 100.0, (mtbf - mttr) / (mtbf + mttr) * 100.0,
                    mtbf / (mtbf + 24.0 * mttr) * 100.0, mtbf / (mtbf + 2.0 * mttr) * 100.0},
                   "A = MTBF / (MTBF + MTTR) = " + str(mtbf, 0) + " / " + str(mtbf + mttr, 0) +
                       " = " + str(a, 2) + " %." + kw));
    }
    if (f == 2) {
        // With a constant failure rate, reliability over t is e^(−t / MTBF); 1000 h on a 5000 h
        // MTBF gives 81.9 %.
        const double r = std::exp(-per / mtbf) * 100.0;
        return result(
            p, numericQuestion(rng, topic,
                               "A pump has a constant failure rate and an MTBF of " + str(mtbf, 0) +
                                   " h. What is the probability that it runs " + str(per, 0) +
                                   " h without failure?",
                               r, 1, " %",
                               {(1.0 - per / mtbf) * 100.0, per / mtbf * 100.0,
                                (1.0 - std::exp(-per / mtbf)) * 100.0},
                               "R = e^(-t / MTBF) = e^(-" + str(per, 0) + " / " + str(mtbf, 0) +
                                   ") = " + str(r, 1) + " %." + kw,
                               2));
    }
    // Availability of one pump as a fraction.
    const double a1 = mtbf / (mtbf + mttr);
    // The duplicated system is down only when both are down, so its availability is 1 − (1 − A)².
    // With A = 0.996016 the unavailability squared is 1.59e-5, giving 99.9984 %.
    const double a2 = (1.0 - (1.0 - a1) * (1.0 - a1)) * 100.0;
    return result(
        p,
        numericQuestion(rng, topic,
                        "Each of two identical steering gear pumps (either one is enough) has an "
                        "MTBF of " +
                            str(mtbf, 0) + " h and an MTTR of " + str(mttr, 0) +
                            " h. Assuming independent failures, what is the availability of the "
                            "duplicated system?",
                        a2, 4, " %", {a1 * 100.0, a1 * a1 * 100.0, (a1 + (1.0 - a1) / 2.0) * 100.0},
                        "A one = " + str(a1, 6) + "; A both failed = (1 - A)² = " +
                            str((1.0 - a1) * (1.0 - a1), 8) + "; A system = " + str(a2, 4) +
                            " %: duplication is why SOLAS II-1/29 requires two power units." + kw,
                        2));
}

// p: form (0 torque from preload, 1 preload from torque, 2 wrench setting with an extension,
//    3 multiplier input), preload kN, diameter mm, nut factor, torque Nm, wrench length mm,
//    extension mm, ratio, efficiency
Generated torqueWrench(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double fp = rng.stepped(20, 400, 5);
    const double d = rng.pick({16.0, 20.0, 24.0, 30.0, 36.0, 42.0, 48.0, 56.0, 64.0});
    const double k = rng.pick({0.15, 0.18, 0.2});
    const double t = rng.stepped(150, 3000, 10);
    const double wl = rng.stepped(300, 1200, 10);
    const double ext = rng.stepped(50, 300, 5);
    const double ratio = rng.pick({4.0, 5.0, 12.0, 15.0, 25.0});
    const double eff = rng.stepped(0.85, 0.95, 0.01);
    const std::vector<double> p{double(f), fp, d, k, t, wl, ext, ratio, eff};
    const std::string topic = "Tightening torque and torque wrench extensions";
    const std::string kw = "\nKey words: tightening torque, T = K F d, torque wrench";
    if (f == 0) {
        // T = K F d with F converted to N and d to m; the x1000 and /1000 cancel numerically. K =
        // 0.20, 100 kN and M30 give 0.20 x 100000 x 0.030 = 600 Nm.
        const double tq = k * fp * 1000.0 * d / 1000.0;
        return result(
            p, numericQuestion(rng, topic,
                               "An M" + str(d, 0) + " bolt needs a preload of " + str(fp, 0) +
                                   " kN. With a nut factor K = " + str(k, 2) +
                                   ", what tightening torque is needed (T = K F d)?",
                               tq, 0, " Nm", {k * fp * d, fp * d, tq / k / 10.0},
                               "T = " + str(k, 2) + " x " + str(fp * 1000.0, 0) + " N x " +
                                   str(d / 1000.0, 3) + " m = " + str(tq, 0) + " Nm." + kw));
    }
    if (f == 1) {
        // The reverse, F = T / (K d) converted to kN; 600 Nm with K = 0.20 on M30 gives 100.0 kN.
        const double pre = t / (k * d / 1000.0) / 1000.0;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "An M" + str(d, 0) + " bolt is tightened to " + str(t, 0) +
                       " Nm. With a nut factor K = " + str(k, 2) +
                       ", what preload results (T = K F d)?",
                   pre, 1, " kN", {t / (k * d), t * k * d / 1000.0, t / (d / 1000.0) / 1000.0},
                   "F = T / (K d) = " + str(t, 0) + " / (" + str(k, 2) + " x " +
                       str(d / 1000.0, 3) + ") = " + str(pre * 1000.0, 0) + " N = " + str(pre, 1) +
                       " kN; lubrication lowers K, so the same torque "
                       "gives more preload." +
                       kw));
    }
    if (f == 2) {
        // An in-line extension lengthens the lever, so the wrench setting is scaled by L / (L +
        // E); 1000 Nm with a 600 mm wrench and 150 mm extension needs a setting of 800 Nm.
        const double s = t * wl / (wl + ext);
        return result(p, numericQuestion(
                             rng, topic,
                             "A bolt needs " + str(t, 0) + " Nm. The torque wrench (" + str(wl, 0) +
                                 " mm from the handle's load point to the square drive) is used "
                                 "with an in-line extension of " +
                                 str(ext, 0) + " mm. What must the wrench be set to?",
                             s, 0, " Nm", {t * (wl + ext) / wl, t, t * ext / wl},
                             "Set = T x L / (L + E) = " + str(t, 0) + " x " + str(wl, 0) + " / " +
                                 str(wl + ext, 0) + " = " + str(s, 0) +
                                 " Nm (the extension adds leverage)." + kw,
                             2));
    }
    // The multiplier's output is input x ratio x efficiency, so the input is 2000 / (5 x 0.90),
    // about 444.4 Nm.
    const double in = t / (ratio * eff);
    return result(
        p, numericQuestion(rng, topic,
                           "A torque multiplier of ratio " + str(ratio, 0) + ":1 and efficiency " +
                               str(eff * 100.0, 0) + " % must deliver " + str(t, 0) +
                               " Nm to a nut. What input torque is needed?",
                           in, 1, " Nm", {t / ratio, t * eff / ratio, t / eff},
                           "Input = output / (ratio x efficiency) = " + str(t, 0) + " / (" +
                               str(ratio, 0) + " x " + str(eff, 2) + ") = " + str(in, 1) + " Nm." +
                               kw));
}

// p: form (0 hours to the alarm level, 1 date in days, 2 rate of rise, 3 trip margin), reading
//    now, reading earlier, hours between, alarm level, running hours a day, unit index
Generated conditionTrend(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    // A monitored quantity: the text naming it, its unit with a leading space, a typical low and
    // high value, the step for drawing readings, and the decimals for printing.
    struct Measure {
        const char* what;
        const char* unit;
        double lo, hi, step;
        int dec;
    };
    static constexpr std::array<Measure, 3> kMeasures{{
        {"vibration velocity of a sea water pump bearing", " mm/s", 1.5, 6.0, 0.1, 1},
        {"exhaust temperature after one cylinder", " °C", 340, 420, 1, 0},
        {"pressure drop across the lubricating oil fine filter", " bar", 0.3, 0.9, 0.01, 2},
    }};
    const int mi = rng.uniformInt(0, 2);
    const Measure& me = kMeasures[static_cast<std::size_t>(mi)];
    const double span = me.hi - me.lo;
    // The earlier reading is drawn in the lowest 40 % of the typical range.
    const double old = rng.stepped(me.lo, me.lo + 0.4 * span, me.step);
    // The present reading is 10 to 40 % of the span higher, rounded to the printed decimals, so
    // the rate of rise is always positive.
    const double now = roundTo(old + span * rng.stepped(0.1, 0.4, 0.01), me.dec);
    const double hrs = rng.stepped(200, 2000, 50);
    // The alarm is 20 to 60 % of the span above the present reading, so the time to alarm is
    // always positive.
    const double alarm = roundTo(now + span * rng.stepped(0.2, 0.6, 0.01), me.dec);
    const double hpd = rng.stepped(12, 24, 1);
    const std::vector<double> p{double(f), now, old, hrs, alarm, hpd, double(mi)};
    const std::string topic = "Condition monitoring: trend to the alarm level";
    // Rate of rise per running hour between the two readings.
    const double rate = (now - old) / hrs;
    // Hours to the alarm at the same rate. For exhaust temperature rising from 350 to 380 °C in
    // 1000 h, the rate is 0.03 °C/h, so a 410 °C alarm is 1000 h away; at 20 h a day that is 50
    // days.
    const double left = (alarm - now) / rate;
    const std::string obs = "The " + std::string(me.what) + " has risen from " + str(old, me.dec) +
                            me.unit + " to " + str(now, me.dec) + me.unit + " in " + str(hrs, 0) +
                            " running hours";
    const std::string calc = "Rate = (" + str(now, me.dec) + " - " + str(old, me.dec) + ") / " +
                             str(hrs, 0) + " = " + str(rate, 6) + " per hour";
    const std::string kw = "\nKey words: condition monitoring, trend, planned intervention";
    if (f == 0 || f == 1) {
        const std::string tail =
            f == 0 ? ". If the rise stays linear, after how many more running hours will it reach "
                     "the alarm level of "
                   : ". The unit runs " + str(hpd, 0) +
                         " h a day. If the rise stays linear, in how many days will it reach the "
                         "alarm level of ";
        // Form 0 answers in hours and form 1 in days; the unit and each wrong answer on the
        // following lines switch on the same form test.
        const double ans = f == 0 ? left : left / hpd;
        return result(
            p, numericQuestion(rng, topic, obs + tail + str(alarm, me.dec) + me.unit + "?", ans, 0,
                               f == 0 ? " h" : " days",
                               {f == 0 ? left * 1.5 : left / 24.0,
                                f == 0 ? (alarm - old) / rate : alarm / rate / hpd,
                                f == 0 ? left * 2.0 : (alarm - old) / rate / hpd},
                               calc + "; hours to alarm = (" + str(alarm, me.dec) + " - " +
                                   str(now, me.dec) + ") / rate = " + str(left, 0) + " h" +
                                   (f == 1 ? "; days = " + str(left, 0) + " / " + str(hpd, 0) +
                                                 " = " + str(left / hpd, 0)
                                           : std::string()) +
                                   ". The overhaul is planned before that." + kw,
                               2));
    }
    if (f == 2) {
        return result(
            p, numericQuestion(
                   rng, topic, obs + ". What is the rate of rise per 1000 running hours?",
                   rate * 1000.0, me.dec + 1, me.unit,
                   {(now - old) / hrs * 100.0, now - old, (now - old) / hrs * 10000.0},
                   calc + " = " + str(rate * 1000.0, me.dec + 1) + me.unit + " per 1000 h." + kw));
    }
    // The margin is taken relative to the alarm value, not the present reading; (410 − 380) / 410
    // is 7.3 %.
    const double pc = (alarm - now) / alarm * 100.0;
    return result(
        p, numericQuestion(
               rng, topic,
               obs + ". The alarm is set at " + str(alarm, me.dec) + me.unit +
                   ". How far below the alarm is the present reading, as a percentage of "
                   "the alarm value?",
               pc, 1, " %",
               {(alarm - now) / now * 100.0, now / alarm * 100.0, (alarm - old) / alarm * 100.0},
               "Margin = (" + str(alarm, me.dec) + " - " + str(now, me.dec) + ") / " +
                   str(alarm, me.dec) + " x 100 = " + str(pc, 1) + " %." + kw));
}

// p: form (0 clearance from lead wire, 1 wear since new, 2 remaining wear, 3 clearance as a
//    ratio of diameter), lead readings mm (two), shim mm, journal mm, new clearance mm, limit
//    ratio per mille
Generated bearingClearance(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double d = rng.stepped(150, 900, 5);
    const double lim = rng.pick({1.2, 1.4, 1.5});
    // The present clearance is drawn between 0.7 ‰ of the journal and 0.08 ‰ below the limit,
    // rounded to 0.01 mm, so it starts within the limit. For 500 mm and a 1.4 ‰ limit this spans
    // 0.35 to 0.66 mm.
    const double c = roundTo(d * rng.stepped(0.0007, lim / 1000.0 - 0.00008, 0.00001), 2);
    // The new clearance is 0.03 to 0.2 ‰ of the diameter smaller, so the wear of form 1 is
    // positive up to rounding.
    const double cnew = roundTo(c - d * rng.stepped(0.00003, 0.0002, 0.00001), 2);
    // The first lead wire differs from the clearance by up to 0.02 mm.
    const double l1 = roundTo(c + rng.stepped(-0.02, 0.02, 0.01), 2);
    // The second wire mirrors the first about the clearance, so the two average back to the
    // clearance and form 0's key equals it up to rounding.
    const double l2 = roundTo(2.0 * c - l1, 2);
    const std::vector<double> p{double(f), l1, l2, d, cnew, lim, c};
    const std::string topic = "Bearing clearance measurement and wear limits";
    const std::string kw = "\nKey words: bearing clearance, lead wire, wear limit";
    const std::string j = "a " + str(d, 0) + " mm crankpin bearing";
    if (f == 0) {
        const double m = (l1 + l2) / 2.0;
        return result(
            p, numericQuestion(rng, topic,
                               "Two lead wires crushed between the journal and the top shell of " +
                                   j + " measure " + str(l1, 2) + " mm and " + str(l2, 2) +
                                   " mm. Taking the clearance as their mean, what is it?",
                               m, 3, " mm", {l1 + l2, m / 2.0, std::fabs(l1 - l2) + m * 0.5},
                               "Clearance = (" + str(l1, 2) + " + " + str(l2, 2) +
                                   ") / 2 = " + str(m, 3) +
                                   " mm (the crushed wire shows the gap it filled)." + kw));
    }
    if (f == 1) {
        return result(p, numericQuestion(rng, topic,
                                         "The clearance of " + j + " was " + str(cnew, 2) +
                                             " mm when new and now measures " + str(c, 2) +
                                             " mm. How much has the bearing worn, in mm?",
                                         c - cnew, 2, " mm", {c + cnew, (c - cnew) / 2.0, c / cnew},
                                         "Wear = " + str(c, 2) + " - " + str(cnew, 2) + " = " +
                                             str(c - cnew, 2) + " mm." + kw));
    }
    // The maker's limit in mm; 1.4 ‰ of 500 mm is 0.70 mm, leaving 0.15 mm for a 0.55 mm clearance
    // in form 2.
    const double lm = d * lim / 1000.0;
    if (f == 2) {
        return result(
            p, numericQuestion(rng, topic,
                               "The maker limits the clearance of " + j + " to " + str(lim, 1) +
                                   " ‰ of the journal diameter. It now measures " + str(c, 2) +
                                   " mm. How much more wear is allowed before renewal?",
                               lm - c, 2, " mm", {lm, d * lim / 100.0 - c, lm + c},
                               "Limit = " + str(d, 0) + " x " + str(lim, 1) +
                                   " / 1000 = " + str(lm, 2) + " mm; allowance = " + str(lm, 2) +
                                   " - " + str(c, 2) + " = " + str(lm - c, 2) + " mm." + kw,
                               2));
    }
    // The clearance in per mille of the diameter; 0.55 mm on 500 mm is 1.10 ‰.
    const double r = c / d * 1000.0;
    return result(
        p, numericQuestion(rng, topic,
                           "The clearance of " + j + " measures " + str(c, 2) +
                               " mm. What is it in per mille (‰) of the journal diameter?",
                           r, 2, " ‰", {c / d * 100.0, d / c / 1000.0, c / d * 10000.0},
                           "Ratio = " + str(c, 2) + " / " + str(d, 0) + " x 1000 = " + str(r, 2) +
                               " ‰; compare with the maker's new and maximum values." + kw));
}

// p: form (0 separator hours, 1 days until the tank is full, 2 oil in the discharge, 3 highest
//    inflow), tank m3, contents m3, separator m3/h, inflow m3/day, volume discharged m3
Generated bilgeOws(Rng& rng) {
    const int f = rng.uniformInt(0, 3);
    const double tank = rng.stepped(10, 80, 0.5);
    // The tank holds 20 to 80 % of its volume, so form 1 always has room left.
    const double now = roundTo(tank * rng.stepped(0.2, 0.8, 0.01), 1);
    const double sep = rng.pick({0.5, 1.0, 2.5, 5.0});
    const double inflow = rng.stepped(0.5, 6.0, 0.1);
    const double vol = rng.stepped(5, 120, 0.5);
    const std::vector<double> p{double(f), tank, now, sep, inflow, vol};
    const std::string topic = "Bilge water holding tank and oily water separator capacity";
    const std::string kw = "\nKey words: bilge water holding tank, oily water separator, 15 ppm";
    if (f == 0) {
        // Separator hours to process the contents; 20 m³ at 2.5 m³/h is 8.0 h.
        const double h = now / sep;
        return result(
            p, numericQuestion(rng, topic,
                               "The bilge water holding tank holds " + str(now, 1) +
                                   " m³. How many hours of running does the " + str(sep, 1) +
                                   " m³/h oily water separator need to process it?",
                               h, 1, " h", {tank / sep, now * sep, now / sep / 24.0 * 10.0},
                               "Time = " + str(now, 1) + " / " + str(sep, 1) + " = " + str(h, 1) +
                                   " h, and only while en route with the 15 ppm alarm and stopping "
                                   "device working (MARPOL Annex I, regulation 15)." +
                                   kw));
    }
    if (f == 1) {
        // Days until full at the daily inflow; 20 m³ of room at 2.0 m³ a day is 10.0 days.
        const double d = (tank - now) / inflow;
        return result(
            p, numericQuestion(
                   rng, topic,
                   "A " + str(tank, 1) + " m³ bilge water holding tank contains " + str(now, 1) +
                       " m³ and bilge water collects at " + str(inflow, 1) +
                       " m³ a day. If nothing can be discharged, in how many days is it "
                       "full?",
                   d, 1, " days", {tank / inflow, now / inflow, (tank - now) * inflow},
                   "Days = (" + str(tank, 1) + " - " + str(now, 1) + ") / " + str(inflow, 1) +
                       " = " + str(d, 1) + "; plan delivery ashore before then." + kw));
    }
    if (f == 2) {
        // Taking 1 m³ as 1 t, 15 ppm by mass is 15 g per m³; 50 m³ at the limit carries at most
        // 750 g.
        const double g = vol * 15.0;
        return result(
            p, numericQuestion(rng, topic,
                               "An oily water separator discharges " + str(vol, 1) +
                                   " m³ of effluent at the limit of 15 ppm. At most how many grams "
                                   "of oil does it put overboard (1 m³ of water taken as 1 t)?",
                               g, 0, " g", {vol * 1.5, vol * 150.0, vol / 15.0 * 1000.0},
                               "15 ppm = 15 g per tonne: " + str(vol, 1) + " x 15 = " + str(g, 0) +
                                   " g." + kw));
    }
    // Form 3 redraws the inflow as 8 to 20 hours of the separator's throughput a day, so its
    // answer is that whole number of hours and always below 24; 2.5 m³/h for 12 h gives 30 m³ a
    // day.
    const double mx = sep * rng.stepped(8, 20, 1);
    // Form 3's parameters store this redrawn inflow in the inflow slot in place of the one drawn
    // above.
    const std::vector<double> p2{3.0, tank, now, sep, mx, vol};
    const double hrs = mx / sep;
    return result(
        p2, numericQuestion(rng, topic,
                            "Bilge water collects at " + str(mx, 1) +
                                " m³ a day. How many hours "
                                "a day must the " +
                                str(sep, 1) + " m³/h oily water separator run to keep up?",
                            hrs, 1, " h", {mx / sep / 24.0 * 100.0, mx * sep, 24.0 - hrs},
                            "Hours = " + str(mx, 1) + " / " + str(sep, 1) + " = " + str(hrs, 1) +
                                " h a day." + kw));
}

}  // namespace

// Lists every generator of this file with its id, its title and the function that builds it. The
// vector is built once, on the first call, and as a function-local static it outlives every
// caller, so the returned span stays valid; each title is the same text as the topic string its
// generator passes to its questions.
std::span<const TemplateInfo> engineManagementPlantTemplates() {
    // Each entry holds an "mplant." id, the title, the generator function, and an empty last
    // member; the ids are the strings engineManagementPlantUses refers to.
    static const std::vector<TemplateInfo> kList{
        {"mplant.gen_load", "Generator loading: kW, kVA, power factor and current", genLoad, {}},
        {"mplant.gen_number",
         "Number of generators for a load with a loading limit",
         genNumber,
         {}},
        {"mplant.load_sharing", "Load sharing of generators by governor droop", loadSharing, {}},
        {"mplant.pf_correction", "Power factor correction and reactive power", pfCorrection, {}},
        {"mplant.battery", "Emergency battery capacity for the required duration", battery, {}},
        {"mplant.voltage_drop", "Cable voltage drop check", voltageDrop, {}},
        {"mplant.motor_start", "Motor starting current and starter choice", motorStart, {}},
        {"mplant.insulation",
         "Insulation resistance acceptance and temperature correction",
         insulation,
         {}},
        {"mplant.earth_fault",
         "Earth faults on resistance-earthed high-voltage networks",
         earthFault,
         {}},
        {"mplant.signal_4_20",
         "4-20 mA transmitter signals: scaling and fault finding",
         signal420,
         {}},
        {"mplant.temp_sensor",
         "Resistance temperature detectors and thermocouples",
         temperatureSensor,
         {}},
        {"mplant.controller", "Proportional band and controller output", controller, {}},
        {"mplant.safety_limits",
         "Safety device settings and function test limits",
         safetyLimits,
         {}},
        {"mplant.winding_check", "Winding resistance and heater element checks", windingCheck, {}},
        {"mplant.indicated_power",
         "Indicated and brake power from mean indicated pressure",
         indicatedPower,
         {}},
        {"mplant.heat_balance", "Heat balance of a diesel engine", heatBalance, {}},
        {"mplant.propeller_law", "Propeller law: power, torque and speed", propellerLaw, {}},
        {"mplant.torque_power",
         "Shaft power from torque and torsionmeter readings",
         torquePower,
         {}},
        {"mplant.sfoc_load", "Daily fuel consumption and cost at a load", sfocLoad, {}},
        {"mplant.air_compressor", "Starting air capacity and receiver charging", airCompressor, {}},
        {"mplant.boiler", "Boiler efficiency and evaporation", boiler, {}},
        {"mplant.blowdown", "Boiler water blowdown for TDS control", blowdown, {}},
        {"mplant.steam_turbine", "Steam turbine steam rate and efficiency", steamTurbine, {}},
        {"mplant.gas_turbine", "Gas turbine Brayton cycle performance", gasTurbine, {}},
        {"mplant.liner_wear", "Liner wear trend and renewal planning", linerWear, {}},
        {"mplant.crank_deflection",
         "Crankshaft deflection readings and limits",
         crankDeflection,
         {}},
        {"mplant.cylinder_oil", "Cylinder oil feed rate and consumption", cylinderOil, {}},
        {"mplant.heat_exchanger", "Cooler duty and cooling water flow", heatExchanger, {}},
        {"mplant.lmtd", "Log mean temperature difference and cooler surface", lmtd, {}},
        {"mplant.refrigeration", "Refrigeration plant COP and capacity", refrigeration, {}},
        {"mplant.pump_affinity", "Centrifugal pump affinity laws", pumpAffinity, {}},
        {"mplant.pump_power", "Pump shaft power and motor current", pumpPower, {}},
        {"mplant.pipe_flow", "Pipe flow velocity and line sizing", pipeFlow, {}},
        {"mplant.fuel_mass15", "Fuel oil quantity at 15 °C from soundings", fuelMass15, {}},
        {"mplant.bunker_fill", "Bunker tank filling limits and topping-off", bunkerFill, {}},
        {"mplant.lube_sump", "Oil sump, consumption and separator throughput", lubeSump, {}},
        {"mplant.ballast_exchange",
         "Ballast water exchange planning (BWM Convention D-1)",
         ballastExchange,
         {}},
        {"mplant.fuel_voyage", "Bunker planning for a voyage", fuelVoyage, {}},
        {"mplant.changeover",
         "Changeover timing and compliant fuel for an ECA passage",
         changeover,
         {}},
        {"mplant.fuel_heating", "Fuel oil heating: steam demand and temperature", fuelHeating, {}},
        {"mplant.hydraulic_cylinder",
         "Hydraulic cylinder force, pressure and speed",
         hydraulicCylinder,
         {}},
        {"mplant.winch", "Deck machinery power: cranes, winches and hydraulic motors", winch, {}},
        {"mplant.condition_trend",
         "Condition monitoring: trend to the alarm level",
         conditionTrend,
         {}},
        {"mplant.bearing_clearance",
         "Bearing clearance measurement and wear limits",
         bearingClearance,
         {}},
        {"mplant.bilge_ows",
         "Bilge water holding tank and oily water separator capacity",
         bilgeOws,
         {}},
        {"mplant.overhaul_plan",
         "Overhaul scheduling by running hours and calendar",
         overhaulPlan,
         {}},
        {"mplant.spares", "Spare part stock and reorder level", spares, {}},
        {"mplant.man_hours", "Man-hour planning for repairs", manHours, {}},
        {"mplant.bolt_tension", "Hydraulic bolt tensioning", boltTension, {}},
        {"mplant.shrink_fit", "Thermal expansion and shrink fits", shrinkFit, {}},
        {"mplant.sling_load", "Lifting gear loads during maintenance", slingLoad, {}},
        {"mplant.reliability", "Equipment reliability and availability", reliability, {}},
        {"mplant.torque_wrench",
         "Tightening torque and torque wrench extensions",
         torqueWrench,
         {}},
    };
    // The span views the static vector directly; nothing in this file changes the vector after it
    // is built.
    return kList;
}

// Maps headings to template ids: each entry gives two strings and the id of a template listed by
// engineManagementPlantTemplates. Like the list above, the vector is built once on first use and
// the returned span views it for the rest of the program.
std::span<const TemplateUse> engineManagementPlantUses() {
    // An id may appear under several headings (the cooler duty template appears four times), and
    // the entries are not grouped by their first string. Every id used here is registered in the
    // template list, and every registered template appears at least once.
    static const std::vector<TemplateUse> kUses{
        {"engmanc4", "Lubrication systems", "mplant.lmtd"},
        {"engmanc7", "Safe and effective maintenance and repair", "mplant.winding_check"},
        {"engmanc1", "Marine diesel engine", "mplant.heat_exchanger"},
        {"engmanc4", "Pumps and piping systems", "mplant.bilge_ows"},
        {"engmanc6", "Function tests of equipment and safety devices", "mplant.gen_number"},
        {"engmanc7", "Safe and effective maintenance and repair", "mplant.insulation"},
        {"engmanc7", "Planning maintenance", "mplant.condition_trend"},
        {"engmanc7", "Marine engineering practice", "mplant.bearing_clearance"},
        {"engmanc1", "Marine diesel engine", "mplant.indicated_power"},
        {"engmanc1", "Marine diesel engine", "mplant.heat_balance"},
        {"engmanc1", "Marine diesel engine", "mplant.propeller_law"},
        {"engmanc1", "Marine diesel engine", "mplant.torque_power"},
        {"engmanc1", "Marine diesel engine", "mplant.sfoc_load"},
        {"engmanc1", "Marine diesel engine", "mplant.air_compressor"},
        {"engmanc1", "Marine diesel engine", "mplant.cylinder_oil"},
        {"engmanc1", "Marine diesel engine", "mplant.crank_deflection"},
        {"engmanc1", "Marine diesel engine", "mplant.liner_wear"},
        {"engmanc1", "Marine diesel engine", "mplant.safety_limits"},
        {"engmanc1", "Marine steam turbine", "mplant.steam_turbine"},
        {"engmanc1", "Marine gas turbine", "mplant.gas_turbine"},
        {"engmanc1", "Marine steam boiler", "mplant.boiler"},
        {"engmanc1", "Marine steam boiler", "mplant.blowdown"},
        {"engmanc2", "Thermodynamics and heat transmission", "mplant.heat_exchanger"},
        {"engmanc2", "Thermodynamics and heat transmission", "mplant.lmtd"},
        {"engmanc2", "Mechanics and hydromechanics", "mplant.pump_affinity"},
        {"engmanc2", "Mechanics and hydromechanics", "mplant.pipe_flow"},
        {"engmanc2", "Propulsive characteristics", "mplant.fuel_voyage"},
        {"engmanc2", "Heat cycles, efficiency and heat balance", "mplant.heat_balance"},
        {"engmanc2", "Refrigeration cycle", "mplant.refrigeration"},
        {"engmanc2", "Fuels and lubricants", "mplant.fuel_mass15"},
        {"engmanc2", "Technology of materials", "mplant.shrink_fit"},
        {"engmanc2", "Electrotechnology and electronics", "mplant.gen_load"},
        {"engmanc2", "Automation, instrumentation and control", "mplant.signal_4_20"},
        {"engmanc2", "Starting and stopping machinery", "mplant.air_compressor"},
        {"engmanc2", "Operating limits of propulsion plant", "mplant.propeller_law"},
        {"engmanc2", "Efficient and safe operation", "mplant.sfoc_load"},
        {"engmanc2", "Automatic control of machinery", "mplant.controller"},
        {"engmanc3", "Diesel engines: operation and maintenance", "mplant.indicated_power"},
        {"engmanc3", "Diesel engines: operation and maintenance", "mplant.heat_balance"},
        {"engmanc3", "Diesel engines: operation and maintenance", "mplant.crank_deflection"},
        {"engmanc3", "Diesel engines: operation and maintenance", "mplant.liner_wear"},
        {"engmanc3", "Diesel engines: operation and maintenance", "mplant.bolt_tension"},
        {"engmanc3", "Diesel engines: operation and maintenance", "mplant.sfoc_load"},
        {"engmanc3", "Steam turbines: operation and maintenance", "mplant.steam_turbine"},
        {"engmanc3", "Gas turbines: operation and maintenance", "mplant.gas_turbine"},
        {"engmanc3", "Auxiliary machinery: operation and maintenance", "mplant.refrigeration"},
        {"engmanc3", "Auxiliary machinery: operation and maintenance", "mplant.heat_exchanger"},
        {"engmanc3", "Auxiliary machinery: operation and maintenance", "mplant.pump_power"},
        {"engmanc3", "Auxiliary machinery: operation and maintenance", "mplant.pump_affinity"},
        {"engmanc3", "Auxiliary machinery: operation and maintenance", "mplant.fuel_heating"},
        {"engmanc3", "Auxiliary machinery: operation and maintenance", "mplant.boiler"},
        {"engmanc3", "Control systems: operation and testing", "mplant.controller"},
        {"engmanc3", "Cargo-handling equipment and deck machinery", "mplant.winch"},
        {"engmanc3", "Cargo-handling equipment and deck machinery", "mplant.hydraulic_cylinder"},
        {"engmanc4", "Fuel oil systems and bunkering", "mplant.fuel_mass15"},
        {"engmanc4", "Fuel oil systems and bunkering", "mplant.bunker_fill"},
        {"engmanc4", "Fuel oil systems and bunkering", "mplant.fuel_voyage"},
        {"engmanc4", "Fuel oil systems and bunkering", "mplant.changeover"},
        {"engmanc4", "Fuel oil systems and bunkering", "mplant.sfoc_load"},
        {"engmanc4", "Fuel oil systems and bunkering", "mplant.fuel_heating"},
        {"engmanc4", "Lubrication systems", "mplant.cylinder_oil"},
        {"engmanc4", "Lubrication systems", "mplant.lube_sump"},
        {"engmanc4", "Lubrication systems", "mplant.heat_exchanger"},
        {"engmanc4", "Ballast systems", "mplant.ballast_exchange"},
        {"engmanc4", "Pumps and piping systems", "mplant.pump_affinity"},
        {"engmanc4", "Pumps and piping systems", "mplant.pump_power"},
        {"engmanc4", "Pumps and piping systems", "mplant.pipe_flow"},
        {"engmanc5", "Electrotechnology and power electronics", "mplant.pf_correction"},
        {"engmanc5", "Electrotechnology and power electronics", "mplant.winding_check"},
        {"engmanc5", "Main engine control and safety devices", "mplant.safety_limits"},
        {"engmanc5", "Main engine control and safety devices", "mplant.temp_sensor"},
        {"engmanc5", "Main engine control and safety devices", "mplant.signal_4_20"},
        {"engmanc5", "Generator and distribution system", "mplant.gen_load"},
        {"engmanc5", "Generator and distribution system", "mplant.gen_number"},
        {"engmanc5", "Generator and distribution system", "mplant.load_sharing"},
        {"engmanc5", "Generator and distribution system", "mplant.voltage_drop"},
        {"engmanc5", "Generator and distribution system", "mplant.battery"},
        {"engmanc5", "Steam boiler control and safety devices", "mplant.blowdown"},
        {"engmanc5", "Control of electric motors", "mplant.motor_start"},
        {"engmanc5", "High-voltage installations", "mplant.insulation"},
        {"engmanc5", "High-voltage installations", "mplant.earth_fault"},
        {"engmanc5", "Hydraulic and pneumatic control", "mplant.hydraulic_cylinder"},
        {"engmanc5", "Hydraulic and pneumatic control", "mplant.controller"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.insulation"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.earth_fault"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.winding_check"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.voltage_drop"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.motor_start"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.pf_correction"},
        {"engmanc6", "Troubleshooting electrical and control equipment", "mplant.gen_load"},
        {"engmanc6", "Function tests of equipment and safety devices", "mplant.safety_limits"},
        {"engmanc6", "Function tests of equipment and safety devices", "mplant.load_sharing"},
        {"engmanc6", "Function tests of equipment and safety devices", "mplant.battery"},
        {"engmanc6", "Troubleshooting monitoring systems", "mplant.signal_4_20"},
        {"engmanc6", "Troubleshooting monitoring systems", "mplant.temp_sensor"},
        {"engmanc6", "Troubleshooting monitoring systems", "mplant.controller"},
        {"engmanc7", "Marine engineering practice", "mplant.bolt_tension"},
        {"engmanc7", "Marine engineering practice", "mplant.torque_wrench"},
        {"engmanc7", "Marine engineering practice", "mplant.shrink_fit"},
        {"engmanc7", "Safe and effective maintenance and repair", "mplant.sling_load"},
        {"engmanc7", "Safe and effective maintenance and repair", "mplant.crank_deflection"},
        {"engmanc7", "Planning maintenance", "mplant.overhaul_plan"},
        {"engmanc7", "Planning maintenance", "mplant.liner_wear"},
        {"engmanc7", "Planning maintenance", "mplant.reliability"},
        {"engmanc7", "Planning repairs", "mplant.man_hours"},
        {"engmanc7", "Planning repairs", "mplant.spares"},
    };
    // The span views the static vector, which is not changed after it is built.
    return kUses;
}

}  // namespace velmor::bankgen
