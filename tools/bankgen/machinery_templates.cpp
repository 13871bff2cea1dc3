// Computed templates of machinery operation, fuel, workshop measurement, pollution limits and
// work planning. Parameters (the `p` of each result) are listed above each template.

#include <array>
#include <numeric>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// "1 5/16" from a whole part and sixty-fourths.
std::string fraction(double whole, double num64) {
    // Reduces n/64 by their greatest common divisor: 48 becomes 3/4 (gcd 16), and 1 stays 1/64. A
    // whole part of zero is left out, leaving just the fraction.
    const int n = static_cast<int>(num64);
    const int g = std::gcd(n, 64);
    std::string s = whole > 0 ? str(whole, 0) + " " : std::string();
    return s + std::to_string(n / g) + "/" + std::to_string(64 / g);
}

std::string hoursMinutes(double hours) {
    // Rounds to whole minutes before splitting, so the minutes never show 60: 2.75 h gives 165
    // min, printed "2 h 45 min", and 1.1 h gives 66 min, printed "1 h 06 min" with the zero pad.
    const long m = std::lround(hours * 60.0);
    return std::to_string(m / 60) + " h " + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) +
           " min";
}

// p: variant (0 daily consumption, 1 passage consumption), consumption t/day, speed 1, speed 2,
//    distance nm
Generated cubeLaw(Rng& rng) {
    // Variant 0 asks for the daily consumption at the new speed; variant 1 asks for the fuel of a
    // whole passage at that speed.
    const int v = rng.uniformInt(0, 1);
    const double c1 = rng.stepped(10.0, 90.0, 0.5);
    const double v1 = rng.stepped(10.0, 22.0, 0.5);
    // v2 starts equal to v1, so the loop draws at least once and repeats until the speeds differ
    // by half a knot or more. Equal speeds would make the answer equal c1.
    double v2 = v1;
    while (std::fabs(v2 - v1) < 0.5)
        v2 = rng.stepped(8.0, 22.0, 0.5);
    // Passage distance in whole tens of miles, from 200 to 6000.
    const double d = rng.uniformInt(20, 600) * 10;
    const double r = v2 / v1;
    // 40 t/day at 16 kn gives 40 x (12 / 16)³ = 40 x 0.421875 = 16.9 t/day at 12 kn.
    const double c2 = c1 * r * r * r;
    Generated g;
    g.p = {double(v), c1, v1, v2, d};
    if (v == 0) {
        g.q = numericQuestion(
            rng, "Fuel consumption and speed (cube law)",
            "A ship burns " + str(c1, 1) + " t of fuel per day at " + str(v1, 1) +
                " knots. Assuming consumption varies as the cube of speed, what is her daily "
                "consumption at " +
                str(v2, 1) + " knots?",
            c2, 1, " t", {c1 * r * r, c1 * r, c1 / (r * r * r)},
            "New consumption = old x (new speed / old speed)³ = " + str(c1, 1) + " x (" +
                str(v2, 1) + " / " + str(v1, 1) + ")³ = " + str(c2, 1) +
                " t/day.\nKey words: "
                "cube law, daily consumption, speed");
    } else {
        // 1200 nm at 12 kn takes 1200 / 288 = 4.167 days, so the example above needs 16.875 x
        // 4.167 = 70.3 t. The wrong answers reuse the old speed for the time, the old daily rate,
        // or a square law.
        const double days = d / (v2 * 24.0);
        g.q = numericQuestion(
            rng, "Fuel consumption and speed (cube law)",
            "A ship burns " + str(c1, 1) + " t/day at " + str(v1, 1) +
                " knots. How much fuel "
                "does a passage of " +
                str(d, 0) + " nautical miles at " + str(v2, 1) +
                " knots need (consumption varies as speed cubed)?",
            c2 * days, 1, " t", {c1 * d / (v1 * 24.0), c2 * d / (v1 * 24.0), c1 * r * r * days},
            "Daily consumption at " + str(v2, 1) + " kn = " + str(c1, 1) + " x (" + str(v2, 1) +
                " / " + str(v1, 1) + ")³ = " + str(c2, 2) + " t; passage time = " + str(d, 0) +
                " / (" + str(v2, 1) + " x 24) = " + str(days, 3) +
                " days; fuel = " + str(c2 * days, 1) +
                " t (voyage consumption varies as speed squared x "
                "distance).\nKey words: cube law, voyage consumption",
            2);
    }
    return g;
}

// p: variant (0 days, 1 range nm), fuel on board t, consumption t/day, reserve %, speed kn
Generated endurance(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // Fuel on board in steps of 5 t, from 200 to 2000 t.
    const double fob = rng.uniformInt(40, 400) * 5;
    const double c = rng.stepped(8.0, 80.0, 0.5);
    const double res = rng.pick({0.0, 5.0, 10.0, 15.0, 20.0});
    const double s = rng.stepped(10.0, 20.0, 0.5);
    // The reserve is set aside before dividing: 1000 t with a 10 % reserve at 30 t/day gives 900 /
    // 30 = 30 days.
    const double days = fob * (1.0 - res / 100.0) / c;
    Generated g;
    g.p = {double(v), fob, c, res, s};
    // The reserve clause is left out of the question when res is 0.
    const std::string q0 =
        "Fuel on board " + str(fob, 0) + " t, consumption " + str(c, 1) + " t per day" +
        (res > 0 ? ", keeping a reserve of " + str(res, 0) + " %" : std::string()) + ". ";
    // Working shared by both variants; variant 1 appends the range step to it.
    const std::string exp = "Usable fuel = " + str(fob, 0) + " x (1 - " + str(res / 100.0, 2) +
                            ") = " + str(fob * (1.0 - res / 100.0), 1) +
                            " t; endurance = " + str(fob * (1.0 - res / 100.0), 1) + " / " +
                            str(c, 1) + " = " + str(days, 2) + " days";
    if (v == 0) {
        // One wrong answer ignores the reserve, one inverts the ratio into a percentage, and one
        // adds the reserve instead of removing it.
        g.q = numericQuestion(rng, "Fuel endurance", q0 + "For how many days can she steam?", days,
                              1, " days", {fob / c, c / fob * 100.0, fob * (1.0 + res / 100.0) / c},
                              exp + ".\nKey words: endurance, reserve, daily consumption");
    } else {
        // 30 days at 15 kn gives 30 x 24 x 15 = 10,800 nm. The wrong answers ignore the reserve,
        // leave out the 24, or multiply by 1.852.
        g.q = numericQuestion(
            rng, "Fuel endurance", q0 + "What distance can she steam at " + str(s, 1) + " knots?",
            days * 24.0 * s, 0, " nm", {fob / c * 24.0 * s, days * s, days * 24.0 * s * 1.852},
            exp + "; range = " + str(days, 3) + " x 24 x " + str(s, 1) + " = " +
                str(days * 24.0 * s, 0) + " nm.\nKey words: endurance, range, reserve",
            2);
    }
    return g;
}

// p: volume m3, pump rate m3/h, pumps
Generated pumpTime(Rng& rng) {
    const double vol = rng.uniformInt(20, 600) * 5;
    const double q = rng.uniformInt(10, 120) * 5;
    const double n = rng.uniformInt(1, 3);
    // All pumps run together, so their rates add: 600 m³ with two 150 m³/h pumps takes 600 / 300 =
    // 2 h, shown as "2 h 00 min".
    const double t = vol / (q * n);
    Generated g;
    g.p = {vol, q, n};
    // Every option passes through hoursMinutes, so right and wrong answers share one format. The
    // first wrong answer uses one pump's rate when there are several, and 1.5 times the time when
    // there is only one.
    g.q = makeQuestion(
        rng, "Pump and tank volumes",
        "A tank holding " + str(vol, 0) + " m³ is emptied by " + str(n, 0) + " pump" +
            (n > 1 ? "s" : "") + " each rated " + str(q, 0) + " m³/h. How long does it take?",
        hoursMinutes(t),
        {hoursMinutes(vol / q * (n > 1 ? 1.0 : 1.5)), hoursMinutes(t * 1.25), hoursMinutes(t * 0.8),
         hoursMinutes(t + 1.0), hoursMinutes(q * n / vol * 10.0)},
        "Time = volume / total pumping rate = " + str(vol, 0) + " / (" + str(n, 0) + " x " +
            str(q, 0) + ") = " + str(t, 3) + " h = " + hoursMinutes(t) +
            ".\nKey words: pumping "
            "rate, capacity, m³/h");
    return g;
}

// p: pitch m, rpm, ship speed kn
Generated slip(Rng& rng) {
    double p = 0, n = 0, vs = 0, ve = 0;
    // Pitch and rpm are redrawn until the engine speed lies between 8 and 26 kn. For example, 5 m
    // at 100 rpm gives 5 x 100 x 60 / 1852 = 16.20 kn.
    do {
        p = rng.stepped(3.0, 8.0, 0.05);
        n = rng.uniformInt(60, 130);
        ve = p * n * 60.0 / 1852.0;
        // Ship speed is 80 % to 98 % of engine speed, rounded to a tenth of a knot. Because 2 % of
        // at least 8 kn exceeds the 0.05 kn rounding, the ship speed stays below the engine speed:
        // with factor 0.9, 16.20 kn becomes 14.6 kn.
        vs = std::round(ve * rng.stepped(0.80, 0.98, 0.01) * 10.0) / 10.0;
    } while (ve < 8.0 || ve > 26.0);
    // Slip is taken from the rounded ship speed that p stores, not from the drawn factor: (16.20 -
    // 14.6) / 16.20 = 9.9 %.
    const double s = (ve - vs) / ve * 100.0;
    Generated g;
    g.p = {p, n, vs};
    g.q = numericQuestion(
        rng, "Propeller slip",
        "Propeller pitch " + str(p, 2) + " m, " + str(n, 0) + " rpm, observed ship speed " +
            str(vs, 1) + " knots. What is the apparent slip?",
        s, 1, " %", {(ve - vs) / vs * 100.0, -s, (ve - vs) * 10.0},
        "Engine speed = pitch x rpm x 60 / 1852 = " + str(p, 2) + " x " + str(n, 0) +
            " x 60 / 1852 = " + str(ve, 2) +
            " kn; slip = (engine speed - ship speed) / engine "
            "speed x 100 = (" +
            str(ve, 2) + " - " + str(vs, 1) + ") / " + str(ve, 2) + " x 100 = " + str(s, 1) +
            " %.\nKey words: apparent slip, propeller pitch, engine "
            "speed",
        2);
    return g;
}

// p: fuel t/day, power kW
Generated sfoc(Rng& rng) {
    // Power from 1000 to 30,000 kW in steps of 50.
    const double pw = rng.uniformInt(20, 600) * 50;
    const double sf = rng.stepped(165.0, 215.0, 0.5);
    // Daily fuel is rounded to a tenth of a tonne, as the question prints it, and the answer is
    // worked back from that rounded figure. So 7350 kW at 172.5 g/kWh gives 30.429 t, shown as
    // 30.4 t, and an answer of 30.4 x 10^6 / (24 x 7350) = 172.3 g/kWh.
    const double fuel = std::round(pw * sf * 24.0 / 1e6 * 10.0) / 10.0;
    const double ans = fuel * 1e6 / (24.0 * pw);
    Generated g;
    g.p = {fuel, pw};
    g.q = numericQuestion(rng, "Specific fuel oil consumption",
                          "A main engine developing " + str(pw, 0) + " kW burns " + str(fuel, 1) +
                              " t of fuel per "
                              "day. What is its specific fuel oil consumption?",
                          ans, 1, " g/kWh",
                          {fuel * 1e6 / pw, fuel * 1e3 / (24.0 * pw) * 100.0, ans * 0.7457},
                          "SFOC = fuel mass / energy = " + str(fuel, 1) + " x 10^6 g / (" +
                              str(pw, 0) + " kW x 24 h) = " + str(ans, 1) +
                              " g/kWh.\nKey words: SFOC, specific fuel "
                              "consumption, g/kWh");
    return g;
}

// p: SFOC g/kWh, lower calorific value kJ/kg
Generated thermalEfficiency(Rng& rng) {
    const double sf = rng.stepped(160.0, 230.0, 1.0);
    // Lower calorific value from 40,000 to 43,000 kJ/kg in steps of 100.
    const double lcv = rng.uniformInt(400, 430) * 100;
    // Efficiency is 3600 kJ of output per kWh divided by the heat supplied per kWh: 180 g/kWh of
    // 42,000 kJ/kg fuel supplies 0.18 x 42,000 = 7560 kJ, so 3600 / 7560 = 47.6 %.
    const double e = 3600.0 / (sf / 1000.0 * lcv) * 100.0;
    Generated g;
    g.p = {sf, lcv};
    g.q = numericQuestion(
        rng, "Engine thermal efficiency",
        "An engine's specific fuel consumption is " + str(sf, 0) +
            " g/kWh with fuel of lower "
            "calorific value " +
            str(lcv, 0) + " kJ/kg. What is its brake thermal efficiency?",
        e, 1, " %", {sf / 1000.0 * lcv / 3600.0 * 10.0, 3600.0 / (sf * lcv) * 1e5, e * 0.85},
        "1 kWh = 3600 kJ. Heat supplied per kWh = " + str(sf / 1000.0, 3) + " kg x " + str(lcv, 0) +
            " kJ/kg = " + str(sf / 1000.0 * lcv, 0) + " kJ; efficiency = 3600 / " +
            str(sf / 1000.0 * lcv, 0) + " = " + str(e, 1) +
            " %.\nKey words: thermal efficiency, "
            "calorific value, SFOC",
        2);
    return g;
}

// p: stroke m, rpm
Generated pistonSpeed(Rng& rng) {
    // A slow-speed two-stroke or a medium-speed four-stroke engine, with the revolutions of a
    // real one: mean piston speeds of about 6 to 11 m/s.
    double l = 0, n = 0, c = 0;
    // c starts at 0, so the body runs at least once. It repeats when rounding rpm to the nearest 5
    // pushes the piston speed outside 6 to 11 m/s.
    while (c < 6.0 || c > 11.0) {
        const bool slowSpeed = rng.chance(50);
        l = slowSpeed ? rng.stepped(1.50, 3.50, 0.01) : rng.stepped(0.30, 0.60, 0.01);
        // rpm is derived from a target piston speed: a 2.40 m stroke at 8.0 m/s gives 8 x 60 / 4.8
        // = 100 rpm, and 0.40 m at 9.0 m/s gives 675 rpm.
        n = std::round(rng.stepped(6.0, 10.5, 0.1) * 60.0 / (2.0 * l) / 5.0) * 5.0;
        // Two strokes per revolution: 2 x 2.40 x 100 / 60 = 8.00 m/s.
        c = 2.0 * l * n / 60.0;
    }
    Generated g;
    g.p = {l, n};
    g.q = numericQuestion(rng, "Mean piston speed",
                          "An engine has a stroke of " + str(l, 2) + " m and runs at " + str(n, 0) +
                              " rpm. What is the mean piston speed?",
                          c, 2, " m/s", {l * n / 60.0, 2.0 * l * n, 4.0 * l * n / 60.0},
                          "Mean piston speed = 2 x stroke x rpm / 60 = 2 x " + str(l, 2) + " x " +
                              str(n, 0) + " / 60 = " + str(c, 2) +
                              " m/s (two strokes per revolution).\nKey words: mean "
                              "piston speed, stroke, revolutions");
    return g;
}

// p: variant (0 bar to kPa, 1 bar to psi, 2 psi to bar, 3 MPa to bar), value
Generated pressureUnits(Rng& rng) {
    // Each branch draws its own value and stores the variant first in p, as 0.0 to 3.0.
    const int v = rng.uniformInt(0, 3);
    Generated g;
    const char* topic = "Pressure unit conversions";
    const std::string kw = "\nKey words: 1 bar = 100 kPa = 0.1 MPa = 14.504 psi";
    if (v == 0) {
        const double b = rng.stepped(0.5, 40.0, 0.1);
        g.p = {0.0, b};
        g.q = numericQuestion(rng, topic, "Convert " + str(b, 1) + " bar to kilopascals.", b * 100,
                              0, " kPa", {b * 10, b * 1000, b * 14.504},
                              str(b, 1) + " bar x 100 = " + str(b * 100, 0) + " kPa." + kw);
    } else if (v == 1) {
        const double b = rng.stepped(0.5, 40.0, 0.1);
        g.p = {1.0, b};
        g.q =
            numericQuestion(rng, topic, "Convert " + str(b, 1) + " bar to psi.", b * 14.5037738, 1,
                            " psi", {b / 14.5037738, b * 10.0, b * 1.01972},
                            str(b, 1) + " bar x 14.504 = " + str(b * 14.5037738, 1) + " psi." + kw);
    } else if (v == 2) {
        // Whole psi from 5 to 600; 100 psi gives 100 / 14.5037738 = 6.89 bar.
        const double p = rng.uniformInt(5, 600);
        g.p = {2.0, p};
        g.q =
            numericQuestion(rng, topic, "Convert " + str(p, 0) + " psi to bar.", p / 14.5037738, 2,
                            " bar", {p * 14.5037738 / 100.0, p / 10.0, p / 1.01972 / 10.0},
                            str(p, 0) + " psi / 14.504 = " + str(p / 14.5037738, 2) + " bar." + kw);
    } else {
        // 2.50 MPa gives 25.0 bar. The wrong answers use factors of 100, 1 and 1000.
        const double m = rng.stepped(0.1, 25.0, 0.05);
        g.p = {3.0, m};
        g.q = numericQuestion(rng, topic, "Convert " + str(m, 2) + " MPa to bar.", m * 10, 1,
                              " bar", {m * 100, m, m * 1000},
                              str(m, 2) + " MPa x 10 = " + str(m * 10, 1) + " bar." + kw);
    }
    return g;
}

// p: variant (0 C to F, 1 F to C, 2 C to K), value
Generated temperatureUnits(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    Generated g;
    const char* topic = "Temperature conversions";
    const std::string kw = "\nKey words: °F = °C x 9/5 + 32, K = °C + 273.15";
    // 100 °C gives 212.0 °F; -40 is the one value on which both scales agree.
    if (v == 0) {
        const double c = rng.uniformInt(-30, 400);
        g.p = {0.0, c};
        g.q = numericQuestion(
            rng, topic, "Convert " + str(c, 0) + " °C to degrees Fahrenheit.", c * 9.0 / 5.0 + 32.0,
            1, " °F", {(c - 32.0) * 5.0 / 9.0, c * 9.0 / 5.0, (c + 32.0) * 9.0 / 5.0},
            str(c, 0) + " x 9/5 + 32 = " + str(c * 9.0 / 5.0 + 32.0, 1) + " °F." + kw);
    } else if (v == 1) {
        // 212 °F gives (212 - 32) x 5/9 = 100.0 °C.
        const double f = rng.uniformInt(-20, 750);
        g.p = {1.0, f};
        g.q = numericQuestion(
            rng, topic, "Convert " + str(f, 0) + " °F to degrees Celsius.", (f - 32.0) * 5.0 / 9.0,
            1, " °C", {f * 9.0 / 5.0 + 32.0, f * 5.0 / 9.0 - 32.0, (f - 32.0) * 9.0 / 5.0},
            "(" + str(f, 0) + " - 32) x 5/9 = " + str((f - 32.0) * 5.0 / 9.0, 1) + " °C." + kw);
    } else {
        const double c = rng.uniformInt(-60, 600);
        g.p = {2.0, c};
        // The answer keeps two decimals so the .15 shows; c + 237.15 is the wrong answer with
        // transposed digits.
        g.q = numericQuestion(rng, topic, "Convert " + str(c, 0) + " °C to kelvin.", c + 273.15, 2,
                              " K", {c - 273.15, c * 9.0 / 5.0 + 32.0 + 273.15, c + 237.15},
                              str(c, 0) + " + 273.15 = " + str(c + 273.15, 2) + " K." + kw);
    }
    return g;
}

// p: mass kg, specific heat kJ/kgK, initial temp, final temp
Generated heat(Rng& rng) {
    // Fresh water uses 4.19 kJ/kg K and rises of up to 40 K; fuel oil uses one of four lower
    // values and rises of up to 90 K.
    const bool water = rng.chance(50);
    const double m = rng.uniformInt(10, 400) * 50;
    const double c = water ? 4.19 : rng.pick({1.8, 1.9, 2.0, 2.1});
    const double t1 = rng.uniformInt(10, 50);
    const double t2 = t1 + rng.uniformInt(10, water ? 40 : 90);
    // Result in MJ: 2000 kg of water heated from 20 to 60 °C needs 2000 x 4.19 x 40 = 335,200 kJ =
    // 335.2 MJ. The last wrong answer gives the same heat in kWh.
    const double q = m * c * (t2 - t1) / 1000.0;
    Generated g;
    g.p = {m, c, t1, t2};
    g.q = numericQuestion(
        rng, "Heat transfer: sensible heat",
        std::string("How much heat is needed to raise ") + str(m, 0) + " kg of " +
            (water ? "fresh water" : "fuel oil") + " (specific heat " + str(c, 2) +
            " kJ/kg K) from " + str(t1, 0) + " °C to " + str(t2, 0) + " °C?",
        q, 1, " MJ", {m * c * t2 / 1000.0, m * (t2 - t1) / 1000.0, q * 1000.0 / 3600.0},
        "Q = m x c x (t2 - t1) = " + str(m, 0) + " x " + str(c, 2) + " x " + str(t2 - t1, 0) +
            " = " + str(q * 1000.0, 0) + " kJ = " + str(q, 1) +
            " MJ.\nKey words: sensible heat, "
            "specific heat capacity, temperature rise");
    return g;
}

// p: overhaul interval h, hours since overhaul, running hours per day
Generated maintenance(Rng& rng) {
    const double iv = rng.pick({2000.0, 4000.0, 6000.0, 8000.0, 12000.0, 16000.0, 24000.0});
    // The upper bound iv / 100 - 5 keeps done at or below iv - 500, so at least 500 h remain: for
    // iv = 2000, done runs from 100 to 1500 h.
    const double done = rng.uniformInt(1, static_cast<int>(iv / 100) - 5) * 100;
    const double r = rng.uniformInt(8, 24);
    // An 8000 h interval, 5200 h run and 16 h a day give 2800 / 16 = 175 days. The answer is asked
    // to whole days.
    const double days = (iv - done) / r;
    Generated g;
    g.p = {iv, done, r};
    g.q = numericQuestion(
        rng, "Maintenance planning by running hours",
        "A generator engine's overhaul interval is " + str(iv, 0) + " running hours. It has run " +
            str(done, 0) + " h since the last overhaul and runs about " + str(r, 0) +
            " h a day. In how many days is the next overhaul due?",
        days, 0, " days", {done / r, iv / r, (iv - done) / 24.0},
        "Hours remaining = " + str(iv, 0) + " - " + str(done, 0) + " = " + str(iv - done, 0) +
            " h; days = " + str(iv - done, 0) + " / " + str(r, 0) + " = " + str(days, 1) +
            " days.\nKey words: planned maintenance system, running hours, overhaul interval");
    return g;
}

// p: sleeve whole mm, half-mm line shown (0/1), thimble division
Generated micrometer(Rng& rng) {
    // Sleeve 0 to 24 mm, half line off or on, and thimble 1 to 49 give readings from 0.01 to 24.99
    // mm.
    const double mm = rng.uniformInt(0, 24);
    const double half = rng.uniformInt(0, 1);
    const double div = rng.uniformInt(1, 49);
    // 7 mm with the half line shown and division 23 reads 7 + 0.5 + 0.23 = 7.73 mm. The first
    // wrong answer toggles the half-millimetre.
    const double r = mm + 0.5 * half + div * 0.01;
    Generated g;
    g.p = {mm, half, div};
    g.q = numericQuestion(
        rng, "Micrometer reading",
        "A metric micrometer (0.5 mm pitch, 50 thimble divisions) shows " + str(mm, 0) +
            " mm on the sleeve" +
            (half > 0 ? " with the half-millimetre line visible"
                      : ", no "
                        "half-millimetre line visible") +
            ", and thimble division " + str(div, 0) + " on the datum line. What is the reading?",
        r, 2, " mm", {half > 0 ? r - 0.5 : r + 0.5, mm + 0.5 * half + div * 0.1, mm + div * 0.02},
        "Reading = sleeve + half-millimetre + thimble x 0.01 = " + str(mm, 0) + " + " +
            str(0.5 * half, 1) + " + " + str(div, 0) + " x 0.01 = " + str(r, 2) +
            " mm.\nKey "
            "words: micrometer, sleeve, thimble, 0.01 mm");
    return g;
}

// p: main scale mm, coinciding vernier line
Generated vernier(Rng& rng) {
    const double main = rng.uniformInt(1, 150);
    const double k = rng.uniformInt(1, 49);
    const double r = main + k * 0.02;
    Generated g;
    g.p = {main, k};
    g.q = numericQuestion(
        rng, "Vernier caliper reading",
        "On a vernier caliper reading to 0.02 mm, the vernier zero lies just past " + str(main, 0) +
            " mm on the main scale and vernier line " + str(k, 0) +
            " coincides with a main-scale "
            "line. What is the reading?",
        r, 2, " mm", {main + k * 0.1, main + k * 0.05, main + k * 0.01},
        "Reading = main scale + coinciding line x least count = " + str(main, 0) + " + " +
            str(k, 0) + " x 0.02 = " + str(r, 2) +
            " mm.\nKey words: vernier caliper, least "
            "count, 0.02 mm");
    return g;
}

// p: cutting speed m/min, diameter mm
Generated lathe(Rng& rng) {
    const double v = rng.uniformInt(3, 40) * 5;
    const double d = rng.uniformInt(2, 50) * 5;
    // The 1000 turns metres into millimetres: 30 m/min on a 50 mm bar gives 30,000 / (pi x 50) =
    // 191 rpm. The explanation prints pi as 3.1416, but the answer uses kPi.
    const double n = 1000.0 * v / (kPi * d);
    Generated g;
    g.p = {v, d};
    g.q = numericQuestion(
        rng, "Lathe spindle speed",
        "A bar of " + str(d, 0) + " mm diameter is to be turned at a cutting speed of " +
            str(v, 0) + " m/min. What spindle speed is required?",
        n, 0, " rpm", {kPi * d * v / 1000.0, 1000.0 * v / d, v / (kPi * d) * 100.0},
        "N = 1000 x V / (pi x D) = 1000 x " + str(v, 0) + " / (3.1416 x " + str(d, 0) +
            ") = " + str(n, 0) + " rpm.\nKey words: cutting speed, spindle speed, lathe");
    return g;
}

struct Thread {
    // Nominal diameter and pitch in mm, shown in the question as "M<d> x <p>".
    double d, p;
};
// The first twelve entries pair each size with its ISO coarse pitch and the last six give fine
// pitches, so M8, M10, M12, M16, M20 and M24 each appear twice.
constexpr std::array<Thread, 18> kThreads{{{3, 0.5},
                                           {4, 0.7},
                                           {5, 0.8},
                                           {6, 1.0},
                                           {8, 1.25},
                                           {10, 1.5},
                                           {12, 1.75},
                                           {14, 2.0},
                                           {16, 2.0},
                                           {20, 2.5},
                                           {24, 3.0},
                                           {30, 3.5},
                                           {8, 1.0},
                                           {10, 1.25},
                                           {12, 1.5},
                                           {16, 1.5},
                                           {20, 1.5},
                                           {24, 2.0}}};

// p: nominal diameter mm, pitch mm
Generated tapDrill(Rng& rng) {
    // One entry is picked, and both its values go into p.
    const Thread t = rng.pick(std::span<const Thread>(kThreads));
    Generated g;
    g.p = {t.d, t.p};
    // The pitch prints with one decimal when ten times it is whole (1.5, 1.0) and with two
    // otherwise (1.25, 1.75). Drill = d - p gives 8.5 mm for M10 x 1.5.
    g.q = numericQuestion(
        rng, "Tap drill size",
        "What tapping drill size is used for an M" + str(t.d, 0) + " x " +
            fixed(t.p, std::fabs(t.p * 10 - std::round(t.p * 10)) < 1e-9 ? 1 : 2) +
            " metric thread?",
        t.d - t.p, 2, " mm", {t.d - 2 * t.p, t.d + t.p, t.d - t.p / 2},
        "Tap drill = nominal diameter - pitch = " + str(t.d, 0) + " - " + str(t.p, 2) + " = " +
            str(t.d - t.p, 2) + " mm.\nKey words: tapping drill, thread pitch, ISO metric thread");
    return g;
}

// p: variant (0 inch to mm, 1 mm to inch), value
Generated inchMm(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    Generated g;
    if (v == 0) {
        // Sixty-fourths from 1 to 63 plus 0 to 6 whole inches. fraction() reduces the display, so
        // 2 and 24/64 is asked as "2 3/8" and converts to 2.375 x 25.4 = 60.325 mm.
        const double num = rng.uniformInt(1, 63);
        const double den = 64;
        const double whole = rng.uniformInt(0, 6);
        const double in = whole + num / den;
        g.p = {0.0, in};
        g.q = numericQuestion(rng, "Inch and millimetre conversion",
                              "Convert " + fraction(whole, num) + " inch to millimetres.",
                              in * 25.4, 3, " mm", {in * 2.54, in / 25.4, in * 24.5},
                              str(in, 6) + " x 25.4 = " + str(in * 25.4, 3) +
                                  " mm (1 inch = 25.4 mm exactly)."
                                  "\nKey words: inch, millimetre, 25.4");
    } else {
        // 50.0 mm gives 1.969 in. The wrong answers divide by 2.54 or 24.5.
        const double mm = rng.stepped(1.0, 300.0, 0.5);
        g.p = {1.0, mm};
        g.q = numericQuestion(rng, "Inch and millimetre conversion",
                              "Convert " + str(mm, 1) + " mm to inches.", mm / 25.4, 3, " in",
                              {mm * 25.4 / 100.0, mm / 2.54, mm / 24.5},
                              str(mm, 1) + " / 25.4 = " + str(mm / 25.4, 3) +
                                  " in.\nKey words: inch, millimetre, "
                                  "25.4");
    }
    return g;
}

// p: variant (0 torque, 1 force), force N or torque N m, lever length m
Generated torque(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // The lever length is drawn before the branch and is shared by both variants.
    const double l = rng.stepped(0.15, 1.5, 0.05);
    Generated g;
    if (v == 0) {
        // 200 N at 0.40 m gives 80.0 N m.
        const double f = rng.uniformInt(10, 200) * 5;
        g.p = {0.0, f, l};
        g.q = numericQuestion(
            rng, "Torque",
            "A force of " + str(f, 0) + " N is applied at right angles to a spanner at " +
                str(l, 2) + " m from the bolt centre. What torque is applied?",
            f * l, 1, " N m", {f / l, f * l * 9.81, f * l / 2},
            "Torque = force x lever length = " + str(f, 0) + " x " + str(l, 2) + " = " +
                str(f * l, 1) + " N m.\nKey words: torque, moment, lever arm");
    } else {
        // 120 N m on a 0.30 m wrench needs 400 N; the answer is rounded to whole newtons.
        const double t = rng.uniformInt(10, 300) * 5;
        g.p = {1.0, t, l};
        g.q = numericQuestion(
            rng, "Torque",
            "A bolt is to be tightened to " + str(t, 0) + " N m with a torque wrench " + str(l, 2) +
                " m long. What force must be applied at its end?",
            t / l, 0, " N", {t * l, t / l / 9.81, t / (2 * l)},
            "Force = torque / lever length = " + str(t, 0) + " / " + str(l, 2) + " = " +
                str(t / l, 0) + " N.\nKey words: torque wrench, force, lever arm");
    }
    return g;
}

// p: pressure bar, ram diameter mm
Generated hydraulic(Rng& rng) {
    const double p = rng.uniformInt(10, 70) * 10;
    const double d = rng.uniformInt(4, 40) * 5;
    // Ram area in m² from the diameter in mm: 100 mm gives 0.007854 m².
    const double a = kPi * d * d / 4.0 * 1e-6;
    // 1 bar = 10^5 Pa, and dividing by 1000 gives kN: 200 bar on that area is 157.1 kN. The first
    // wrong answer leaves out the division by 4 and is four times the answer.
    const double f = p * 1e5 * a / 1000.0;
    Generated g;
    g.p = {p, d};
    g.q = numericQuestion(
        rng, "Hydraulic force",
        "A hydraulic ram of " + str(d, 0) + " mm diameter works at " + str(p, 0) +
            " bar. What force does it exert?",
        f, 1, " kN",
        {p * 1e5 * kPi * d * d * 1e-6 / 1000.0, f / 10.0, p * 1e5 * kPi * d * 1e-3 / 1000.0},
        "Area = pi x d² / 4 = " + str(a, 6) + " m²; force = pressure x area = " + str(p, 0) +
            " x 10^5 Pa x " + str(a, 6) + " m² = " + str(f, 1) +
            " kN.\nKey words: hydraulic "
            "force, F = p x A, 1 bar = 10^5 Pa",
        2);
    return g;
}

// p: flow m3/h, head m, density kg/m3, efficiency %
Generated pumpPower(Rng& rng) {
    const double q = rng.uniformInt(10, 200) * 5;
    const double h = rng.uniformInt(10, 80);
    // The density sets both the value and the wording: anything above 1010 is called sea water.
    const double rho = rng.chance(50) ? 1025.0 : 1000.0;
    const double e = rng.uniformInt(55, 85);
    // Q is converted from m³/h to m³/s: 180 m³/h of fresh water against 30 m gives 1000 x 9.81 x
    // 0.05 x 30 / 1000 = 14.7 kW.
    const double ph = rho * 9.81 * q / 3600.0 * h / 1000.0;
    // Dividing by the efficiency gives the larger shaft power: 14.7 kW at 70 % needs 21.0 kW.
    const double ps = ph / (e / 100.0);
    Generated g;
    g.p = {q, h, rho, e};
    g.q = numericQuestion(
        rng, "Pump power",
        "A pump delivers " + str(q, 0) + " m³/h of " + (rho > 1010 ? "sea" : "fresh") +
            " water (density " + str(rho, 0) + " kg/m³) against a total head of " + str(h, 0) +
            " m with an efficiency of " + str(e, 0) + " %. What shaft power does it need?",
        ps, 1, " kW", {ph, ph * e / 100.0, rho * 9.81 * q * h / 1000.0 / (e / 100.0) / 60.0},
        "Hydraulic power = density x g x Q x H = " + str(rho, 0) + " x 9.81 x " +
            str(q / 3600.0, 4) + " m³/s x " + str(h, 0) + " m = " + str(ph, 2) +
            " kW; shaft power = " + str(ph, 2) + " / " + str(e / 100.0, 2) + " = " + str(ps, 1) +
            " kW.\nKey words: pump power, head, "
            "efficiency",
        2);
    return g;
}

// p: variant (0 instantaneous rate, 1 total quantity), speed kn or cargo t
Generated oilDischarge(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    Generated g;
    if (v == 0) {
        // 30 litres per nautical mile times speed in knots gives litres per hour: 12 kn gives 360
        // l/h.
        const double s = rng.stepped(7.0, 18.0, 0.5);
        g.p = {0.0, s};
        g.q = numericQuestion(
            rng, "MARPOL Annex I: oil discharge limits",
            "An oil tanker en route at " + str(s, 1) +
                " knots discharges oily mixture from its "
                "cargo area under MARPOL Annex I. What is the maximum instantaneous rate of "
                "discharge of oil content?",
            30.0 * s, 0, " litres per hour", {60.0 * s, 15.0 * s, 30.0 / s * 60.0},
            "MARPOL Annex I regulation 34: instantaneous rate of discharge of oil content not "
            "more than 30 litres per nautical mile; 30 x " +
                str(s, 1) + " nm/h = " + str(30.0 * s, 0) +
                " litres per hour.\nKey words: MARPOL Annex I, 30 litres per "
                "nautical mile, ODME");
    } else {
        // Cargo from 10,000 to 300,000 t in steps of 100; 150,000 t allows 150,000 / 30,000 = 5.00
        // t.
        const double c = rng.uniformInt(100, 3000) * 100;
        g.p = {1.0, c};
        g.q = numericQuestion(
            rng, "MARPOL Annex I: oil discharge limits",
            "A tanker delivered after 31 December 1979 last carried " + str(c, 0) +
                " t of crude "
                "oil. What is the maximum total quantity of oil that may be discharged into the "
                "sea on the ballast voyage?",
            c / 30000.0, 2, " t", {c / 15000.0, c / 300000.0, c * 30.0 / 1e6 * 10.0},
            "MARPOL Annex I regulation 34: total quantity not more than 1/30,000 of the total "
            "quantity of the particular cargo of which the residue formed a part: " +
                str(c, 0) + " / 30,000 = " + str(c / 30000.0, 2) +
                " t.\nKey words: MARPOL Annex I, "
                "1/30000, load on top");
    }
    return g;
}

// p: ppm, effluent m3
Generated owsPpm(Rng& rng) {
    const double ppm = rng.uniformInt(2, 15);
    const double q = rng.uniformInt(5, 200);
    // Converts m³ to litres, then applies parts per million: 50 m³ at 10 ppm is 50,000 x 10 / 10^6
    // = 0.5 litre.
    const double l = q * 1000.0 * ppm / 1e6;
    Generated g;
    g.p = {ppm, q};
    g.q = numericQuestion(
        rng, "Oily bilge water: parts per million",
        "An oil filtering equipment discharges " + str(q, 0) +
            " m³ of effluent with an average "
            "oil content of " +
            str(ppm, 0) + " ppm. About how many litres of oil went overboard?",
        l, 3, " litres", {l * 1000.0, l / 1000.0, q * ppm / 100.0},
        str(q, 0) + " m³ = " + str(q * 1000.0, 0) + " litres; x " + str(ppm, 0) +
            " / 1,000,000 = " + str(l, 3) +
            " litres. MARPOL Annex I allows machinery-space discharges only below 15 "
            "ppm.\nKey words: ppm, 15 ppm, oil filtering equipment, oil content meter");
    return g;
}

// p: variant (0 sulphur mass, 1 compliance), fuel mass t, sulphur % m/m, ECA (1) or not (0)
Generated sulphur(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // All four values are drawn whatever the variant, so p has four entries; only variant 1 reads
    // eca.
    const double m = rng.uniformInt(10, 400) * 5;
    const double s = rng.stepped(0.05, 3.50, 0.01);
    const double eca = rng.uniformInt(0, 1);
    Generated g;
    g.p = {double(v), m, s, eca};
    if (v == 0) {
        // 200 t at 0.50 % m/m holds 200 x 0.50 / 100 = 1.00 t of sulphur.
        g.q =
            numericQuestion(rng, "Fuel sulphur content",
                            "How much sulphur is contained in " + str(m, 0) +
                                " t of fuel oil with a sulphur "
                                "content of " +
                                str(s, 2) + " % m/m?",
                            m * s / 100.0, 2, " t", {m * s / 10.0, m * s / 1000.0, m * s},
                            str(m, 0) + " t x " + str(s, 2) + " / 100 = " + str(m * s / 100.0, 2) +
                                " t of "
                                "sulphur.\nKey words: sulphur content, % m/m, MARPOL Annex VI");
    } else {
        // The limit is 0.10 % m/m inside an ECA and 0.50 % outside. Because of the <=, fuel
        // exactly at the limit counts as allowed.
        const double limit = eca > 0 ? 0.10 : 0.50;
        const bool ok = s <= limit;
        const std::string where =
            eca > 0 ? "inside an emission control area (SOx)" : "outside emission control areas";
        // The right answer and the first wrong answer quote the same limit and differ only in Yes
        // or No. For example, 0.30 % outside an ECA gives "Yes: the limit there is 0.50 % m/m",
        // and inside one it gives "No: the limit there is 0.10 % m/m".
        g.q = makeQuestion(
            rng, "Fuel sulphur content",
            "Since 2020, may a ship without an exhaust gas cleaning system burn fuel of " +
                str(s, 2) + " % m/m sulphur " + where + "?",
            ok ? "Yes: the limit there is " + str(limit, 2) + " % m/m"
               : "No: the limit there is " + str(limit, 2) + " % m/m",
            {ok ? "No: the limit there is " + str(limit, 2) + " % m/m"
                : "Yes: the limit there is " + str(limit, 2) + " % m/m",
             ok ? "No: the limit there is " + str(limit / 5.0, 2) + " % m/m"
                : "Yes: the limit there is 3.50 % m/m",
             ok ? "No: the limit there is 0.05 % m/m" : "Yes: the limit there is 1.00 % m/m",
             "Yes: the limit there is 3.50 % m/m", "No: the limit there is 0.01 % m/m"},
            "MARPOL Annex VI regulation 14: 0.50 % m/m globally from 1 January 2020 and 0.10 % m/m "
            "in SOx emission control areas from 1 January 2015.\nKey words: sulphur limit, ECA, "
            "MARPOL Annex VI");
    }
    return g;
}

// p: man-hours, crew, hours per day
Generated manHours(Rng& rng) {
    // Man-hours from 24 to 480 in steps of 4.
    const double w = rng.uniformInt(6, 120) * 4;
    const double n = rng.uniformInt(2, 8);
    const double h = rng.uniformInt(6, 10);
    // Total work divided by the crew-hours worked each day: 120 man-hours, 3 people and 8 h a day
    // give 5.0 days.
    const double days = w / (n * h);
    Generated g;
    g.p = {w, n, h};
    g.q = numericQuestion(rng, "Work planning: man-hours",
                          "A job is estimated at " + str(w, 0) + " man-hours. " + str(n, 0) +
                              " crew members are "
                              "assigned, each working " +
                              str(h, 0) +
                              " hours a day on it. How many working days "
                              "will it take?",
                          days, 1, " days", {w / n, w / h, w * n / h / 10.0},
                          "Days = man-hours / (persons x hours per day) = " + str(w, 0) + " / (" +
                              str(n, 0) + " x " + str(h, 0) + ") = " + str(days, 1) +
                              " days.\nKey words: man-hours, work planning, "
                              "manning");
    return g;
}

// A constexpr array at namespace scope has static storage, so the span that machineryTemplates
// returns stays valid. Each title repeats the topic its function passes when building the
// question.
constexpr TemplateInfo kTemplates[] = {
    {"eng.cube_law", "Fuel consumption and speed (cube law)", cubeLaw, {}},
    {"eng.endurance", "Fuel endurance", endurance, {}},
    {"eng.pump_time", "Pump and tank volumes", pumpTime, {}},
    {"eng.slip", "Propeller slip", slip, {}},
    {"eng.sfoc", "Specific fuel oil consumption", sfoc, {}},
    {"eng.thermal_efficiency", "Engine thermal efficiency", thermalEfficiency, {}},
    {"eng.piston_speed", "Mean piston speed", pistonSpeed, {}},
    {"eng.pressure_units", "Pressure unit conversions", pressureUnits, {}},
    {"eng.temperature_units", "Temperature conversions", temperatureUnits, {}},
    {"eng.heat", "Heat transfer: sensible heat", heat, {}},
    {"eng.maintenance", "Maintenance planning by running hours", maintenance, {}},
    {"eng.micrometer", "Micrometer reading", micrometer, {}},
    {"eng.vernier", "Vernier caliper reading", vernier, {}},
    {"eng.lathe", "Lathe spindle speed", lathe, {}},
    {"eng.tap_drill", "Tap drill size", tapDrill, {}},
    {"eng.inch_mm", "Inch and millimetre conversion", inchMm, {}},
    {"eng.torque", "Torque", torque, {}},
    {"eng.hydraulic", "Hydraulic force", hydraulic, {}},
    {"eng.pump_power", "Pump power", pumpPower, {}},
    {"eng.oil_discharge", "MARPOL Annex I: oil discharge limits", oilDischarge, {}},
    {"eng.ows_ppm", "Oily bilge water: parts per million", owsPpm, {}},
    {"eng.sulphur", "Fuel sulphur content", sulphur, {}},
    {"eng.man_hours", "Work planning: man-hours", manHours, {}},
};

}  // namespace

// The array converts implicitly to a span over all 23 entries.
std::span<const TemplateInfo> machineryTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
