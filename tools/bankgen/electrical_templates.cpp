// Computed templates of electrical engineering. Parameters (the `p` of each result) are listed
// above each template.

#include <array>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// p: variant (0 V, 1 I, 2 R), voltage V, current A, resistance ohm
Generated ohm(Rng& rng) {
    // Variant 0 asks for voltage, 1 for current and 2 for resistance. The resistance and current
    // draws below happen for every variant, before variants 1 and 2 redraw their own values.
    const int v = rng.uniformInt(0, 2);
    // A drop across a resistance stays below the highest low-voltage supply; a supply is one
    // of a ship's voltages.
    double r = rng.stepped(0.5, 240.0, 0.5);
    double i = rng.stepped(0.1, std::min(40.0, 440.0 / r), 0.1);
    // This value is rounded to one decimal and reaches p only in variant 0. The variant 0 question
    // and answer recompute i * r from the unrounded values.
    double u = roundTo(i * r, 1);
    if (v != 0) {
        // Variants 1 and 2 replace the voltage with one of the listed supply voltages and redraw
        // the current. Only variant 0 keeps the voltage derived from the draws above.
        u = rng.pick({24.0, 110.0, 230.0, 440.0});
        i = rng.stepped(0.5, 40.0, 0.5);
        // The lower bound u / 40 keeps the answer I = u / r at or under 40 A. For u = 230 V it is
        // 5.75 ohm. The upper bound is 240 for every listed voltage, because u / 40 + 1 is at most
        // 12. Variant 2 keeps the r drawn at the start.
        r = v == 1 ? rng.stepped(std::max(0.5, u / 40.0), std::max(u / 40.0 + 1.0, 240.0), 0.5) : r;
    }
    Generated g;
    // The p slots follow the layout in the comment above the function: variant, voltage, current,
    // resistance.
    g.p = {double(v), u, i, r};
    const char* topic = "Ohm's law";
    const std::string kw = "\nKey words: Ohm's law, V = I x R";
    // Example for variant 0: i = 2.5 A and r = 10 ohm give 25.0 V. The braced list holds the
    // values of swapped formulas, here R / I = 4, I / R = 0.25 and I² x R = 62.5.
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A current of " + str(i, 1) + " A flows through a resistance of " + str(r, 1) +
                " ohm. What is the voltage across it?",
            i * r, 1, " V", {r / i, i / r, i * i * r},
            "V = I x R = " + str(i, 1) + " x " + str(r, 1) + " = " + str(i * r, 1) + " V." + kw);
    } else if (v == 1) {
        // The answer is shown to two decimals. For example, 230 V across 46 ohm gives 5.00 A. The
        // last listed value divides that correct current by 1.732.
        g.q = numericQuestion(
            rng, topic,
            "A voltage of " + str(u, 0) + " V is applied across " + str(r, 1) +
                " ohm. What current flows?",
            u / r, 2, " A", {u * r, r / u, u / r / 1.732},
            "I = V / R = " + str(u, 0) + " / " + str(r, 1) + " = " + str(u / r, 2) + " A." + kw);
    } else {
        // Only the supply voltage and the redrawn current are used: 230 V at 5 A gives 46.00 ohm.
        g.q = numericQuestion(
            rng, topic,
            "A heater draws " + str(i, 1) + " A from a " + str(u, 0) +
                " V supply. What is its "
                "resistance?",
            u / i, 2, " ohm", {u * i, i / u, u / (i * i)},
            "R = V / I = " + str(u, 0) + " / " + str(i, 1) + " = " + str(u / i, 2) + " ohm." + kw);
    }
    return g;
}

// p: variant (0 P = V I, 1 P = I^2 R, 2 energy kWh), a, b, hours
Generated power(Rng& rng) {
    // The variants share no draws. Each branch picks its own values and writes its own p layout,
    // with unused slots set to 0.
    const int v = rng.uniformInt(0, 2);
    Generated g;
    const char* topic = "Electrical power and energy";
    if (v == 0) {
        const double u = rng.pick({24.0, 110.0, 115.0, 220.0, 230.0, 440.0});
        // Example: 230 V at 10 A gives 2300 W. The answer is rounded to whole watts.
        const double i = rng.stepped(0.5, 60.0, 0.5);
        g.p = {0.0, u, i, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A DC load takes " + str(i, 1) + " A at " + str(u, 0) + " V. What power does it use?",
            u * i, 0, " W", {u / i, u * i * 1.732, i * i * u},
            "P = V x I = " + str(u, 0) + " x " + str(i, 1) + " = " + str(u * i, 0) +
                " W.\nKey "
                "words: electrical power, P = V x I");
    } else if (v == 1) {
        // The current is squared, so doubling it quadruples the loss. For example, 10 A through
        // 0.5 ohm gives 50.0 W.
        const double i = rng.stepped(0.5, 50.0, 0.5);
        const double r = rng.stepped(0.1, 20.0, 0.1);
        g.p = {1.0, i, r, 0.0};
        g.q = numericQuestion(rng, topic,
                              "A current of " + str(i, 1) +
                                  " A flows through a conductor of resistance " + str(r, 1) +
                                  " ohm. What power is lost as heat?",
                              i * i * r, 1, " W", {i * r, i * r * r, i * i / r},
                              "P = I² x R = " + str(i, 1) + "² x " + str(r, 1) + " = " +
                                  str(i * i * r, 1) + " W.\nKey words: copper loss, I²R, heating");
    } else {
        const double p = rng.stepped(0.5, 250.0, 0.5);
        // The power is in kW and the time in whole hours from 1 to 72, so power times time is
        // already in kWh. For example, 12.5 kW for 8 h gives 100.0 kWh.
        const double h = rng.uniformInt(1, 72);
        g.p = {2.0, p, h, 0.0};
        g.q = numericQuestion(rng, topic,
                              "A " + str(p, 1) + " kW load runs for " + str(h, 0) +
                                  " hours. How much energy does it "
                                  "use?",
                              p * h, 1, " kWh", {p / h, p * h * 3.6, p * h / 60.0},
                              "Energy = power x time = " + str(p, 1) + " kW x " + str(h, 0) +
                                  " h = " + str(p * h, 1) +
                                  " kWh.\nKey words: energy, kilowatt-hour");
    }
    return g;
}

// p: variant (0 power, 1 current), line voltage, current A or power kW, power factor
Generated threePhase(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // The 3300 V and 6600 V picks exceed 1000 V, and both branches below narrow or scale their
    // ranges for these two voltages.
    const double u = rng.pick({380.0, 400.0, 440.0, 450.0, 690.0, 3300.0, 6600.0});
    const double pf = rng.stepped(0.70, 0.95, 0.01);
    Generated g;
    const char* topic = "Three-phase power";
    if (v == 0) {
        // Above 1000 V the current range drops to 10 to 400 A, instead of 10 to 2000 A at the
        // lower voltages.
        const double i = u > 1000 ? rng.uniformInt(10, 400) : rng.uniformInt(10, 2000);
        // Example: 400 V, 100 A and pf 0.80 give 1.732 x 400 x 100 x 0.8 / 1000 = 55.4 kW.
        const double p = std::sqrt(3.0) * u * i * pf / 1000.0;
        g.p = {0.0, u, i, pf};
        g.q = numericQuestion(
            rng, topic,
            "A three-phase generator supplies " + str(i, 0) + " A at " + str(u, 0) +
                " V line "
                "voltage and power factor " +
                str(pf, 2) + ". What active power does it deliver?",
            p, 1, " kW",
            {u * i * pf / 1000.0, 3.0 * u * i * pf / 1000.0, std::sqrt(3.0) * u * i / 1000.0},
            "P = sqrt(3) x VL x IL x cos phi = 1.732 x " + str(u, 0) + " x " + str(i, 0) + " x " +
                str(pf, 2) + " = " + str(p, 1) +
                " kW.\nKey words: three-phase power, power "
                "factor, line voltage",
            2);
    } else {
        // Above 1000 V the drawn power is multiplied by 5, giving 50 to 10000 kW instead of 10 to
        // 2000 kW.
        const double p = rng.uniformInt(10, 2000) * (u > 1000 ? 5 : 1);
        // Example: 100 kW at 400 V and pf 0.80 gives 100000 / (1.732 x 400 x 0.8) = 180.4 A. The p
        // slots store the power in place of the current.
        const double i = p * 1000.0 / (std::sqrt(3.0) * u * pf);
        g.p = {1.0, u, p, pf};
        g.q = numericQuestion(
            rng, topic,
            "A three-phase motor takes " + str(p, 0) + " kW from a " + str(u, 0) +
                " V supply at "
                "power factor " +
                str(pf, 2) + ". What is the line current?",
            i, 1, " A",
            {p * 1000.0 / (u * pf), p * 1000.0 / (std::sqrt(3.0) * u), p * 1000.0 / (3.0 * u * pf)},
            "I = P / (sqrt(3) x VL x cos phi) = " + str(p * 1000.0, 0) + " / (1.732 x " +
                str(u, 0) + " x " + str(pf, 2) + ") = " + str(i, 1) +
                " A.\nKey words: line current, "
                "three-phase power, power factor",
            2);
    }
    return g;
}

// p: frequency Hz, poles
Generated syncSpeed(Rng& rng) {
    const double f = rng.chance(50) ? 50.0 : 60.0;
    // The pole count is always even, from 2 to 24, because the draw is multiplied by 2.
    const double poles = rng.uniformInt(1, 12) * 2;
    // Example: 4 poles on 60 Hz gives 120 x 60 / 4 = 1800 rpm. Some pairs give fractions, such as
    // 14 poles on 60 Hz giving 514.29, which are shown and answered to whole rpm.
    const double n = 120.0 * f / poles;
    Generated g;
    // There are only two p slots here, with no variant code.
    g.p = {f, poles};
    g.q = numericQuestion(
        rng, "Synchronous speed",
        "What is the synchronous speed of a " + str(poles, 0) + "-pole machine on a " + str(f, 0) +
            " Hz supply?",
        n, 0, " rpm", {60.0 * f / poles, 120.0 * f / (poles / 2), f * poles / 120.0 * 60.0},
        "Ns = 120 x f / p = 120 x " + str(f, 0) + " / " + str(poles, 0) + " = " + str(n, 0) +
            " rpm (p = number of poles).\nKey words: synchronous speed, poles, frequency");
    return g;
}

// p: frequency Hz, poles, rotor rpm
Generated motorSlip(Rng& rng) {
    const double f = rng.chance(50) ? 50.0 : 60.0;
    // Poles range from 2 to 8, so the synchronous speed stays between 750 and 3600 rpm.
    const double poles = rng.uniformInt(1, 4) * 2;
    const double ns = 120.0 * f / poles;
    // The rotor speed is 93 to 99 % of synchronous speed, rounded to whole rpm, so the slip lies
    // roughly between 1 and 7 %.
    const double n = std::round(ns * rng.stepped(0.93, 0.99, 0.002));
    // Slip uses the rounded n, so it agrees with the rpm printed in the question. Example: 4 poles
    // on 50 Hz gives ns = 1500, and a factor of 0.96 gives n = 1440 and slip (1500 - 1440) / 1500
    // x 100 = 4.00 %.
    const double s = (ns - n) / ns * 100.0;
    Generated g;
    g.p = {f, poles, n};
    g.q = numericQuestion(rng, "Induction motor slip",
                          "A " + str(poles, 0) + "-pole induction motor on a " + str(f, 0) +
                              " Hz supply runs at " + str(n, 0) + " rpm. What is its slip?",
                          s, 2, " %", {(ns - n) / n * 100.0, ns - n, (ns - n) / ns * 10.0},
                          "Ns = 120 x " + str(f, 0) + " / " + str(poles, 0) + " = " + str(ns, 0) +
                              " rpm; slip = (Ns "
                              "- N) / Ns x 100 = (" +
                              str(ns, 0) + " - " + str(n, 0) + ") / " + str(ns, 0) +
                              " x 100 = " + str(s, 2) +
                              " %.\nKey words: slip, synchronous speed, induction motor",
                          2);
    return g;
}

// p: poles, rpm
Generated genFrequency(Rng& rng) {
    const double poles = rng.uniformInt(1, 8) * 2;
    // base is the synchronous speed for either 50 or 60 Hz. The chosen frequency is not stored in
    // p; only poles and speed are kept.
    const double base = 120.0 * (rng.chance(50) ? 50.0 : 60.0) / poles;
    // The drive speed is within ±4 % of base, rounded to whole rpm, so the answer lands near 50 or
    // 60 Hz without equalling it exactly.
    const double n = std::round(base * rng.stepped(0.96, 1.04, 0.005));
    // Example: 6 poles with a 50 Hz base of 1000 rpm and a factor of 1.02 gives n = 1020 and f = 6
    // x 1020 / 120 = 51.00 Hz.
    const double f = poles * n / 120.0;
    Generated g;
    g.p = {poles, n};
    g.q = numericQuestion(
        rng, "Generator frequency",
        "A " + str(poles, 0) + "-pole alternator is driven at " + str(n, 0) +
            " rpm. What "
            "frequency does it generate?",
        f, 2, " Hz", {poles * n / 60.0, 120.0 * n / poles / 100.0, n / (poles * 60.0) * 100.0},
        "f = p x N / 120 = " + str(poles, 0) + " x " + str(n, 0) + " / 120 = " + str(f, 2) +
            " Hz.\nKey words: generator frequency, prime mover speed, poles");
    return g;
}

// p: variant (0 secondary voltage, 1 secondary current), primary voltage, N1, N2, primary current
Generated transformer(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double u1 = rng.pick({440.0, 450.0, 690.0, 3300.0, 6600.0});
    // The primary turns are multiples of 5 from 100 to 2000.
    const double n1 = rng.uniformInt(20, 400) * 5;
    // n2 starts equal to n1 so that the loop body runs at least once. Both values are multiples of
    // 5, so the gap test only rejects n2 == n1. This leaves a step-up or a step-down ratio between
    // 20 and 1000 secondary turns.
    double n2 = n1;
    while (std::fabs(n2 - n1) < 5)
        n2 = rng.uniformInt(4, 200) * 5;
    const double i1 = rng.stepped(1.0, 100.0, 0.5);
    Generated g;
    g.p = {double(v), u1, n1, n2, i1};
    const std::string q0 = "An ideal transformer has " + str(n1, 0) + " primary turns and " +
                           str(n2, 0) + " secondary turns. ";
    // Example: 440 V with 1000 and 200 turns gives 440 x 200 / 1000 = 88.0 V.
    if (v == 0) {
        g.q = numericQuestion(
            rng, "Transformer ratio",
            q0 + "What is the secondary voltage for " + str(u1, 0) + " V on the primary?",
            u1 * n2 / n1, 1, " V", {u1 * n1 / n2, u1 * n2 / n1 * 1.732, u1 - (n1 - n2)},
            "V2 = V1 x N2 / N1 = " + str(u1, 0) + " x " + str(n2, 0) + " / " + str(n1, 0) + " = " +
                str(u1 * n2 / n1, 1) + " V.\nKey words: turns ratio, V1/V2 = N1/N2");
    } else {
        // Current scales inversely with turns. Example: 10 A with 1000 and 200 turns gives 10 x
        // 1000 / 200 = 50.00 A.
        g.q = numericQuestion(
            rng, "Transformer ratio",
            q0 + "The primary current is " + str(i1, 1) + " A. What is the secondary current?",
            i1 * n1 / n2, 2, " A", {i1 * n2 / n1, i1, i1 * n1 / n2 / 1.732},
            "Power in = power out, so I2 = I1 x N1 / N2 = " + str(i1, 1) + " x " + str(n1, 0) +
                " / " + str(n2, 0) + " = " + str(i1 * n1 / n2, 2) +
                " A.\nKey words: turns ratio, "
                "I1/I2 = N2/N1");
    }
    return g;
}

// p: variant (0 series, 1 parallel), R1, R2, R3 (0 when two resistors)
Generated resistors(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // Every resistance is a multiple of 5 from 5 to 500 ohm, so none is zero and the divisions in
    // par stay finite.
    const double r1 = rng.uniformInt(1, 100) * 5;
    const double r2 = rng.uniformInt(1, 100) * 5;
    // An r3 of 0 marks a two-resistor question. The series sum, the conductance sum, the text and
    // the divisors of 3 or 2 all branch on r3 > 0.
    const double r3 = rng.chance(50) ? rng.uniformInt(1, 100) * 5 : 0.0;
    const double series = r1 + r2 + r3;
    // Example: 10, 20 and 20 ohm give 1 / (0.1 + 0.05 + 0.05) = 5 ohm in parallel and 50 ohm in
    // series.
    const double par = 1.0 / (1.0 / r1 + 1.0 / r2 + (r3 > 0 ? 1.0 / r3 : 0.0));
    const std::string list = str(r1, 0) + " ohm, " + str(r2, 0) + " ohm" +
                             (r3 > 0 ? " and " + str(r3, 0) + " ohm" : std::string());
    Generated g;
    g.p = {double(v), r1, r2, r3};
    if (v == 0) {
        g.q = numericQuestion(
            rng, "Resistors in series and parallel",
            "Resistors of " + list + " are connected in series. What is the total resistance?",
            series, 1, " ohm", {par, series / (r3 > 0 ? 3 : 2), r1 * r2 / (r1 + r2) + r3},
            "In series the resistances add: R = " + str(series, 0) +
                " ohm.\nKey words: series "
                "circuit, total resistance");
    } else {
        g.q = numericQuestion(
            rng, "Resistors in series and parallel",
            "Resistors of " + list + " are connected in parallel. What is the total resistance?",
            par, 2, " ohm", {series, 1.0 / par, series / (r3 > 0 ? 3 : 2)},
            "In parallel the conductances add: 1/R = 1/" + str(r1, 0) + " + 1/" + str(r2, 0) +
                (r3 > 0 ? " + 1/" + str(r3, 0) : std::string()) + " = " + str(1.0 / par, 5) +
                "; R = " + str(par, 2) +
                " ohm (always less than the smallest).\nKey words: "
                "parallel circuit, total resistance");
    }
    return g;
}

// p: variant (0 star phase voltage, 1 star line voltage, 2 delta line current), value
Generated starDelta(Rng& rng) {
    // Each variant draws a single value and stores it in p after its variant code.
    const int v = rng.uniformInt(0, 2);
    Generated g;
    const double s3 = std::sqrt(3.0);
    if (v == 0) {
        // Example: 400 V line voltage gives 400 / 1.732 = 230.9 V phase voltage.
        const double ul =
            rng.pick({380.0, 400.0, 415.0, 440.0, 450.0, 690.0, 3300.0, 6600.0, 11000.0});
        g.p = {0.0, ul};
        g.q = numericQuestion(rng, "Star and delta connections",
                              "A star-connected generator has a line voltage of " + str(ul, 0) +
                                  " V. What is the "
                                  "phase voltage?",
                              ul / s3, 1, " V", {ul * s3, ul / 3.0, ul},
                              "In star, VL = sqrt(3) x Vph, so Vph = " + str(ul, 0) +
                                  " / 1.732 = " + str(ul / s3, 1) +
                                  " V.\nKey words: star connection, line voltage, phase voltage");
    } else if (v == 1) {
        // Example: 230 V per phase gives 230 x 1.732 = 398.4 V line voltage.
        const double up = rng.pick({127.0, 220.0, 230.0, 240.0, 254.0, 400.0});
        g.p = {1.0, up};
        g.q =
            numericQuestion(rng, "Star and delta connections",
                            "Each phase winding of a star-connected machine has " + str(up, 0) +
                                " V across it. "
                                "What is the line voltage?",
                            up * s3, 1, " V", {up / s3, up * 3.0, up},
                            "In star, VL = sqrt(3) x Vph = 1.732 x " + str(up, 0) + " = " +
                                str(up * s3, 1) + " V.\nKey words: star connection, line voltage");
    } else {
        // Example: 20 A per phase winding gives 20 x 1.732 = 34.6 A line current.
        const double ip = rng.stepped(2.0, 200.0, 0.5);
        g.p = {2.0, ip};
        g.q = numericQuestion(rng, "Star and delta connections",
                              "A delta-connected motor carries " + str(ip, 1) +
                                  " A in each phase winding. What is "
                                  "the line current?",
                              ip * s3, 1, " A", {ip / s3, ip * 3.0, ip},
                              "In delta, IL = sqrt(3) x Iph = 1.732 x " + str(ip, 1) + " = " +
                                  str(ip * s3, 1) +
                                  " A.\nKey words: delta connection, line current, phase current");
    }
    return g;
}

// p: variant (0 endurance, 1 capacity needed), capacity Ah or load A, load A or hours
Generated battery(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    Generated g;
    if (v == 0) {
        // Capacity is a multiple of 5 from 20 to 400 Ah. Example: 100 Ah at 4 A gives 100 / 4 =
        // 25.0 h.
        const double c = rng.uniformInt(4, 80) * 5;
        const double i = rng.stepped(1.0, 40.0, 0.5);
        g.p = {0.0, c, i};
        g.q = numericQuestion(rng, "Battery capacity and endurance",
                              "A fully charged " + str(c, 0) +
                                  " Ah battery supplies a steady load of " + str(i, 1) +
                                  " A. Ideally, for how long can it supply the load?",
                              c / i, 1, " h", {c * i / 100.0, i / c * 100.0, c / i * 60.0},
                              "Time = capacity / current = " + str(c, 0) + " Ah / " + str(i, 1) +
                                  " A = " + str(c / i, 1) +
                                  " h (in practice less at high discharge rates).\nKey words: "
                                  "ampere-hour, battery capacity, endurance");
    } else {
        const double i = rng.stepped(1.0, 40.0, 0.5);
        // Example: 2.5 A for 6 h needs 2.5 x 6 = 15.0 Ah. The explanation text quotes a rule in
        // addition to the computed figure.
        const double t = rng.pick({1.0, 3.0, 6.0, 12.0, 18.0, 24.0});
        g.p = {1.0, i, t};
        g.q = numericQuestion(
            rng, "Battery capacity and endurance",
            "Radio equipment draws " + str(i, 1) +
                " A from the reserve source of energy, which "
                "must supply it for " +
                str(t, 0) +
                " hours. What minimum battery capacity is "
                "needed (ignoring ageing and temperature)?",
            i * t, 1, " Ah", {i / t, i * t / 2.0, i * t * 12.0 / 24.0 + i},
            "Capacity = current x time = " + str(i, 1) + " A x " + str(t, 0) +
                " h = " + str(i * t, 1) +
                " Ah. SOLAS IV/13 requires the reserve source to run the radio "
                "installation for 1 h, or 6 h where the emergency source of power does not "
                "supply it.\nKey words: reserve source of energy, ampere-hour");
    }
    return g;
}

// Each entry gives an identifier, a display title and the generator function, with an empty fact
// list because these questions are computed rather than stored.
constexpr TemplateInfo kTemplates[] = {
    {"elec.ohm", "Ohm's law", ohm, {}},
    {"elec.power", "Electrical power and energy", power, {}},
    {"elec.three_phase", "Three-phase power", threePhase, {}},
    {"elec.sync_speed", "Synchronous speed", syncSpeed, {}},
    {"elec.motor_slip", "Induction motor slip", motorSlip, {}},
    {"elec.gen_frequency", "Generator frequency", genFrequency, {}},
    {"elec.transformer", "Transformer ratio", transformer, {}},
    {"elec.resistors", "Resistors in series and parallel", resistors, {}},
    {"elec.star_delta", "Star and delta connections", starDelta, {}},
    {"elec.battery", "Battery capacity and endurance", battery, {}},
};

}  // namespace

// The span points at the namespace-scope array, so it stays valid for the whole program run.
std::span<const TemplateInfo> electricalTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
