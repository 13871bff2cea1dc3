// Computed templates written for the engine operational level, watchkeeping, English, internal
// communications, main and auxiliary machinery, pumping systems, electrical systems, and the
// knowledge items they serve. Parameters (the `p` of each result) are listed above each template.
// Every template starts its `p` with the form it drew (its variant), so a check can tell them
// apart.

#include <algorithm>
#include <array>
#include <string_view>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Builds randomised exam questions for engine-room watchkeeping, main and auxiliary machinery,
// pumping, electrical and control systems, and technical English and internal communication. Each
// generator takes an Rng and draws a variant and its inputs. It records the variant and inputs in
// `p`, computes the correct value, and passes numericQuestion or makeQuestion a stem, that value,
// wrong values mostly modelled on common slips, and a worked explanation. Constant tables of
// tanks, coolers, engines, liquids, loops, conversions and abbreviations supply the named cases
// and the ranges drawn from. Helpers turn minutes into clock times, durations and spoken words.
// engineOperationalPlantTemplates registers each generator under an id and title, and
// engineOperationalPlantUses attaches those ids to knowledge items in this level's banks; kG is
// the gravity used by the pump-head questions.
constexpr double kG = 9.81;

// "2 h 05 min" from hours, to the nearest minute.
std::string hm(double hours) {
    // Hours become whole minutes once, so the hour and minute parts below cannot disagree. For
    // example 2.08 h is 124.8 min, which rounds to 125, giving 2 h and 5 min.
    const long m = std::lround(hours * 60.0);
    // The hours are m / 60 and the minutes m % 60, with a "0" added below ten so that 125 min
    // prints as "2 h 05 min" rather than "2 h 5 min".
    return std::to_string(m / 60) + " h " + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) +
           " min";
}

// How an answer is rounded, for the stem.
std::string roundText(int decimals) {
    // Zero and any negative count read as a whole number, matching the 0 decimals passed by the
    // whole-number questions.
    if (decimals <= 0)
        return "the nearest whole number";
    // Any count above two is worded as three decimal places, the most any table or question here
    // asks for.
    return decimals == 1   ? "one decimal place"
           : decimals == 2 ? "two decimal places"
                           : "three decimal places";
}

// A clock time ("1435") a number of hours after `start` minutes, to the nearest minute.
std::string clockAfter(int start, double hours) {
    // The hours are rounded to whole minutes and added to the start minute before formatting. For
    // example, start 870 (14:30) plus 1.75 h adds 105 min, giving 975 and so "1615".
    return hhmm(start + static_cast<int>(std::lround(hours * 60.0)));
}

// ---- watchkeeping -----------------------------------------------------------------------

// p: variant (0 mass from readings, 1 mass with density corrected from 15 °C, 2 daily rate,
//    3 SFOC, 4 expected closing reading), reading 1 L, reading 2 L, density at 15 °C t/m³,
//    fuel temperature °C, hours, power kW, density at meter temperature t/m³ (3 decimals),
//    consumption t/h (v4)
Generated fuelFlowmeter(Rng& rng) {
    // The variant decides which of the five questions is asked; all of them share the readings
    // drawn below.
    const int v = rng.uniformInt(0, 4);
    // 4.0 appears twice among the five entries, so the four-hour watch takes two of the five
    // slots.
    const double h = rng.pick({4.0, 4.0, 6.0, 8.0, 12.0});
    // The opening reading is a whole number of litres, kept as a double so the arithmetic below
    // stays in floating point.
    const double r1 = rng.uniformInt(100000, 9000000);
    const double rate = rng.uniformInt(400, 2600);
    // The closing reading is the hourly rate times the watch hours, plus 0 to 99 L so the
    // difference is not a round multiple. For example 1200 L/h over 4 h adds 4800 L plus the
    // extra.
    const double r2 = r1 + rate * h + rng.uniformInt(0, 99);
    const double rho15 = rng.stepped(0.940, 0.991, 0.001);
    const double temp = rng.stepped(50.0, 100.0, 5.0);
    // Linear density correction of 0.00064 per °C above 15 °C, rounded to three decimals so that
    // variants 0, 2 and 3 compute with the figure the stem prints. For example 0.980 at 80 °C
    // gives 0.980 x 0.9584 = 0.9392, printed as 0.939.
    const double rhoT = roundTo(rho15 * (1.0 - 0.00064 * (temp - 15.0)), 3);
    // The readings are in litres, so dividing by 1000 gives cubic metres, which times t/m³ gives
    // tonnes.
    const double dv = (r2 - r1) / 1000.0;
    // Mass in tonnes is the common base for variants 0, 2 and 3, and for deriving the power below.
    const double mass = dv * rhoT;
    // A realistic specific consumption is drawn first so that variant 3's answer lands in the
    // 168–200 g/kWh band.
    const double sfocTrue = rng.stepped(168.0, 200.0, 1.0);
    // Power is back-calculated from that SFOC and rounded, so variant 3's computed SFOC is close
    // to sfocTrue but not equal to it. For example 4.5 t over 4 h at 180 g/kWh gives 4.5 / 4 x
    // 10^6 / 180 = 6250 kW.
    const double power = roundTo(mass / h * 1e6 / sfocTrue, -1);
    // Hourly mass for variant 4 is the L/h rate times density in tonnes per litre, rounded to the
    // two decimals the stem prints.
    const double c = roundTo(rate * rhoT / 1000.0, 2);
    Generated g;
    // Every drawn input is recorded whatever the variant, so the slots stay in the same order for
    // all five.
    g.p = {double(v), r1, r2, rho15, temp, h, power, rhoT, c};
    // Variants 0 to 3 open with the same two readings; variant 4 builds its own stem from r1
    // alone.
    const std::string readings = "The main engine fuel flowmeter read " + str(r1, 0) +
                                 " L at the start of the " + str(h, 0) + "-hour watch and " +
                                 str(r2, 0) + " L at its end. ";
    const std::string kw = "\nKey words: flowmeter, fuel consumption, density, engine-room log";
    const char* topic = "Engine-room log: fuel used from flowmeter readings";
    // The wrong values are the volume taken as the mass, the volume divided by density, and a
    // tenfold slip.
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            readings + "The fuel density at the meter temperature is " + str(rhoT, 3) +
                " t/m³. What mass of fuel was used, in tonnes to two decimal places?",
            mass, 2, " t", {dv, dv / rhoT, dv * rhoT * 10.0},
            "Volume = (" + str(r2, 0) + " - " + str(r1, 0) + ") L = " + str(dv, 3) +
                " m³; mass = volume x density at the meter temperature = " + str(dv, 3) + " x " +
                str(rhoT, 3) + " = " + str(mass, 2) +
                " t. A flowmeter counts volume, so the log needs the density to give tonnes." + kw);
    } else if (v == 1) {
        // Uses the unrounded corrected density, unlike rhoT, because this stem asks the candidate
        // to apply the formula from the 15 °C value.
        const double rt = rho15 * (1.0 - 0.00064 * (temp - 15.0));
        const double m = dv * rt;
        // The wrong values use the 15 °C density unchanged, the correction added instead of
        // subtracted, and the temperature taken from 0 °C instead of 15 °C.
        g.q = numericQuestion(
            rng, topic,
            readings + "The fuel passes the meter at " + str(temp, 0) +
                " °C; its density at 15 °C is " + str(rho15, 3) +
                " t/m³. Taking the density at the meter as density at 15 °C x (1 - 0.00064 x (t "
                "- 15)), what mass of fuel was used, in tonnes to two decimal places?",
            m, 2, " t",
            {dv * rho15, dv * rho15 * (1.0 + 0.00064 * (temp - 15.0)),
             dv * rho15 * (1.0 - 0.00064 * temp)},
            "Density at " + str(temp, 0) + " °C = " + str(rho15, 3) + " x (1 - 0.00064 x " +
                str(temp - 15.0, 0) + ") = " + str(rt, 4) + " t/m³; volume = " + str(dv, 3) +
                " m³; mass = " + str(dv, 3) + " x " + str(rt, 4) + " = " + str(m, 2) +
                " t. Hot fuel is less dense, so using the 15 °C density overstates the mass." + kw,
            2);
    } else if (v == 2) {
        // The watch mass is scaled to 24 hours. For example 4.5 t in a 4-hour watch gives 4.5 / 4
        // x 24 = 27.0 t/day.
        const double day = mass / h * 24.0;
        g.q = numericQuestion(
            rng, topic,
            readings + "The fuel density at the meter temperature is " + str(rhoT, 3) +
                " t/m³. At this rate, what is the daily consumption, in tonnes per day to one "
                "decimal place?",
            day, 1, " t/day", {mass * 24.0, dv / h * 24.0, mass / h},
            "Mass in the watch = " + str(dv, 3) + " m³ x " + str(rhoT, 3) + " = " + str(mass, 3) +
                " t; daily rate = " + str(mass, 3) + " / " + str(h, 0) + " x 24 = " + str(day, 1) +
                " t/day." + kw);
    } else if (v == 3) {
        // Grams per kWh: tonnes times 10^6 g/t over kW times hours. The wrong values drop the
        // hours, skip the density, or use 24 h instead of the watch.
        const double sf = mass * 1e6 / (power * h);
        g.q = numericQuestion(
            rng, topic,
            readings + "The fuel density at the meter temperature is " + str(rhoT, 3) +
                " t/m³ and the engine developed " + str(power, 0) +
                " kW on average. What was the specific fuel oil consumption, in g/kWh to one "
                "decimal place?",
            sf, 1, " g/kWh",
            {mass * 1e6 / power, dv * 1e6 / (power * h), mass * 1e6 / (power * 24.0)},
            "Mass = " + str(dv, 3) + " x " + str(rhoT, 3) + " = " + str(mass, 3) +
                " t; energy = " + str(power, 0) + " kW x " + str(h, 0) +
                " h = " + str(power * h, 0) + " kWh; SFOC = " + str(mass, 3) + " x 10^6 g / " +
                str(power * h, 0) + " kWh = " + str(sf, 1) + " g/kWh." + kw,
            2);
    } else {
        // Tonnes per hour over t/m³ is m³/h; x1000 gives litres, and times the hours gives the
        // volume added to r1. For example 1.15 t/h at 0.939 is 1.2247 m³/h, so 4 h adds 4899 L.
        const double end = r1 + c / rhoT * 1000.0 * h;
        g.q = numericQuestion(
            rng, topic,
            "At the start of a " + str(h, 0) + "-hour watch the fuel flowmeter reads " +
                str(r1, 0) + " L. The engine burns " + str(c, 2) +
                " t/h of fuel whose density at the meter temperature is " + str(rhoT, 3) +
                " t/m³. What should the meter read at the end of the watch, to the nearest "
                "litre?",
            end, 0, " L", {r1 + c * rhoT * 1000.0 * h, r1 + c * 1000.0 * h, r1 + c / rhoT * 1000.0},
            "Volume per hour = " + str(c, 2) + " / " + str(rhoT, 3) + " = " + str(c / rhoT, 4) +
                " m³/h; in " + str(h, 0) + " h = " + str(c / rhoT * h * 1000.0, 0) +
                " L; closing reading = " + str(r1, 0) + " + " + str(c / rhoT * h * 1000.0, 0) +
                " = " + str(end, 0) + " L." + kw);
    }
    // The caller gets both the recorded inputs and the built question.
    return g;
}

// A tank description for the stem, with the density range its contents are drawn from.
struct TankKind {
    const char* name;
    // When the two bounds are equal the density is fixed and no draw is made; see the fresh water
    // row.
    double rhoLo, rhoHi;
};
// Five tank kinds; the drawn index is stored in the last slot of `p`, and the fresh water row pins
// its density at 1.000.
constexpr std::array<TankKind, 5> kTanks{{{"heavy fuel oil storage tank", 0.950, 0.991},
                                          {"marine gas oil storage tank", 0.840, 0.890},
                                          {"lubricating oil storage tank", 0.880, 0.905},
                                          {"fuel oil settling tank", 0.950, 0.991},
                                          {"fresh water tank", 1.000, 1.000}}};

// p: variant (0 volume from sounding, 1 mass from ullage, 2 mass transferred, 3 space to the
//    fill limit, 4 sounding after bunkering), length m, breadth m, depth m, sounding or ullage m,
//    second value (sounding m, limit %, tonnes received), density t/m³, tank kind
Generated tankSounding(Rng& rng) {
    // Variants 0 and 1 ask for volume or mass, 2 for a transfer, and 3 and 4 for filling; the
    // sounding draw below depends on this split.
    const int v = rng.uniformInt(0, 4);
    const int k = rng.uniformInt(0, static_cast<int>(kTanks.size()) - 1);
    const TankKind& tk = kTanks[static_cast<std::size_t>(k)];
    // Length and breadth lie on a 0.1 m grid, so the one-decimal figures in the stem are exact.
    const double l = rng.stepped(4.0, 16.0, 0.1), b = rng.stepped(3.0, 12.0, 0.1);
    const double d = rng.stepped(2.0, 10.0, 0.1);
    // Filling questions start well below the filling limit so that there is room to fill.
    const double s = roundTo(d * rng.stepped(0.15, v >= 3 ? 0.6 : 0.85, 0.01), 2);
    // Skips the random draw when the tank kind has a single density.
    const double rho = tk.rhoLo == tk.rhoHi ? tk.rhoLo : rng.stepped(tk.rhoLo, tk.rhoHi, 0.001);
    double second = 0;
    // The later sounding is 20–80 % of the first, so in variant 2 the level falls and the mass
    // drawn off is positive.
    if (v == 2)
        second = roundTo(s * rng.stepped(0.2, 0.8, 0.01), 2);
    // The filling limit in per cent, used only by variant 3.
    if (v == 3)
        second = rng.pick({85.0, 90.0, 95.0});
    // Tonnes received are 20–90 % of the mass that fits between the present sounding and 90 % of
    // depth, floored and plus one so the stem has a whole tonne of at least one. For example a 10
    // x 5 x 4 m tank at 2 m, density 1.000, with a factor of 0.5 gives floor(40) + 1 = 41 t.
    if (v == 4)
        second = std::floor(l * b * (d * 0.9 - s) * rho * rng.stepped(0.2, 0.9, 0.01)) + 1.0;
    Generated g;
    // `second` stays 0 for variants 0 and 1, which need only the one reading.
    g.p = {double(v), l, b, d, s, second, rho, double(k)};
    const std::string tank = std::string("A rectangular ") + tk.name + " is " + str(l, 1) +
                             " m long, " + str(b, 1) + " m wide and " + str(d, 1) +
                             " m deep; the ship is on an even keel. ";
    const std::string lbText = str(l, 1) + " x " + str(b, 1);
    const std::string kw = "\nKey words: sounding, ullage, tank volume, density";
    const char* topic = "Tank soundings: volume and mass on watch";
    // Plan area times any liquid depth gives volume; every variant builds on it.
    const double a = l * b;
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              tank + "The sounding is " + str(s, 2) +
                                  " m. What volume does the tank hold, in m³ to one decimal place?",
                              a * s, 1, " m³", {a * d, a * (d - s), a * s * rho},
                              "Volume = length x breadth x sounding = " + lbText + " x " +
                                  str(s, 2) + " = " + str(a * s, 1) +
                                  " m³ (the sounding is the depth of liquid)." + kw);
    } else if (v == 1) {
        // An ullage is measured down from the tank top, so the liquid depth is depth minus ullage
        // before volume and mass. The first wrong value treats the ullage as a sounding.
        const double m = a * (d - s) * rho;
        g.q = numericQuestion(
            rng, topic,
            tank + "The ullage is " + str(s, 2) + " m and the contents' density is " + str(rho, 3) +
                " t/m³. What mass does it hold, in tonnes to one decimal place?",
            m, 1, " t", {a * s * rho, a * (d - s), a * (d - s) / rho},
            "Ullage is the empty space above the liquid, so liquid depth = " + str(d, 1) + " - " +
                str(s, 2) + " = " + str(d - s, 2) + " m; volume = " + lbText + " x " +
                str(d - s, 2) + " = " + str(a * (d - s), 2) + " m³; mass = " + str(a * (d - s), 2) +
                " x " + str(rho, 3) + " = " + str(m, 1) + " t." + kw,
            2);
    } else if (v == 2) {
        // The mass drawn is the fall in sounding times area and density.
        const double m = a * (s - second) * rho;
        g.q = numericQuestion(
            rng, topic,
            tank + "During the watch the sounding fell from " + str(s, 2) + " m to " +
                str(second, 2) + " m; density " + str(rho, 3) +
                " t/m³. What mass was drawn from the tank, in tonnes to one decimal place?",
            m, 1, " t", {a * (s - second), a * second * rho, a * (s - second) / rho},
            "Mass = " + lbText + " x (" + str(s, 2) + " - " + str(second, 2) + ") x " +
                str(rho, 3) + " = " + str(m, 1) + " t." + kw);
    } else if (v == 3) {
        // Space is the volume at the limit minus the volume now. For example 90 % of 200 m³ is 180
        // m³; at 80 m³ aboard that leaves 100 m³.
        const double space = second / 100.0 * a * d - a * s;
        g.q = numericQuestion(
            rng, topic,
            tank + "The sounding is " + str(s, 2) + " m and the tank may be filled to " +
                str(second, 0) +
                " % of its volume. How much more can it take, in m³ to one decimal place?",
            space, 1, " m³",
            {a * (d - s), second / 100.0 * a * (d - s), a * d - second / 100.0 * a * s},
            "Volume at " + str(second, 0) + " % = " + str(second / 100.0, 2) + " x " + lbText +
                " x " + str(d, 1) + " = " + str(second / 100.0 * a * d, 2) +
                " m³; present volume = " + lbText + " x " + str(s, 2) + " = " + str(a * s, 2) +
                " m³; space = " + str(space, 1) + " m³." + kw);
    } else {
        // The received tonnes over density give m³, which over the plan area gives the rise. For
        // example 41 t at 1.000 in 50 m² rises 0.82 m, so 2.00 m becomes 2.82 m.
        const double s2 = s + second / (rho * a);
        g.q = numericQuestion(
            rng, topic,
            tank + "The sounding is " + str(s, 2) + " m. What will it be after " + str(second, 0) +
                " t of liquid of density " + str(rho, 3) +
                " t/m³ is received, in metres to two decimal places?",
            s2, 2, " m", {s + second / a, s + second * rho / a, second / (rho * a)},
            "Volume received = " + str(second, 0) + " / " + str(rho, 3) + " = " +
                str(second / rho, 2) + " m³; rise = " + str(second / rho, 2) + " / (" + lbText +
                ") = " + str(second / (rho * a), 3) + " m; new sounding = " + str(s, 2) + " + " +
                str(second / (rho * a), 3) + " = " + str(s2, 2) + " m." + kw,
            2);
    }
    return g;
}

// Cooler names for the stems of variants 0 to 2; the drawn index is stored in the last slot of
// `p`.
constexpr std::array<const char*, 4> kCoolers{"jacket cooling water cooler",
                                              "lubricating oil cooler",
                                              "central fresh water cooler", "charge air cooler"};

// p: variant (0 heat from sea-water flow and rise, 1 sea-water outlet temperature, 2 sea-water
//    flow needed, 3 fresh-water outlet temperature), flow m³/h, inlet °C, rise (or outlet) °C,
//    heat kW, cooler
Generated coolerHeat(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int k = rng.uniformInt(0, static_cast<int>(kCoolers.size()) - 1);
    // Sea-water flow is a multiple of 5 m³/h from 100 to 900.
    const double flow = rng.uniformInt(20, 180) * 5;
    // The inlet temperature is a whole °C, printed without decimals.
    const double tin = rng.uniformInt(10, 32);
    const double rise = rng.stepped(4.0, 12.0, 0.5);
    // The heat load for variants 1 and 2 is the load of the drawn flow and rise, scaled by 0.8–1.2
    // and rounded, so variant 1's answer differs from `rise`.
    const double heat =
        roundTo(flow / 3600.0 * 1025.0 * 4.0 * rise * rng.stepped(0.8, 1.2, 0.01), -1);
    Generated g;
    const char* cooler = kCoolers[static_cast<std::size_t>(k)];
    const char* topic = "Cooler heat load and temperature rise";
    const std::string sw = "Take sea water as 1025 kg/m³ and 4.0 kJ/(kg K). ";
    const std::string kw = "\nKey words: heat exchanger, Q = m c ΔT, cooler, temperature rise";
    if (v == 0) {
        // kg/s times kJ/(kg K) times K gives kJ/s, which is kW. For example 300 m³/h is 85.42
        // kg/s, and 85.42 x 4.0 x 8 = 2733 kW.
        const double q = flow / 3600.0 * 1025.0 * 4.0 * rise;
        // Variant 0 stores the rise; variant 1 stores the outlet temperature in the same slot, and
        // variant 2 stores a zero flow because flow is the unknown.
        g.p = {0, flow, tin, rise, q, double(k)};
        g.q = numericQuestion(
            rng, topic,
            std::string("Sea water passes through the ") + cooler + " at " + str(flow, 0) +
                " m³/h, entering at " + str(tin, 0) + " °C and leaving at " + str(tin + rise, 1) +
                " °C. " + sw + "What heat is the cooler removing, in kW to the nearest kW?",
            q, 0, " kW",
            {flow * 1025.0 * 4.0 * rise / 1000.0, flow / 3600.0 * 1025.0 * 4.0 * rise * 2.0,
             flow / 3600.0 * 1025.0 * 4.0 * (tin + rise)},
            "Mass flow = " + str(flow, 0) + " x 1025 / 3600 = " + str(flow * 1025.0 / 3600.0, 2) +
                " kg/s; Q = m c ΔT = " + str(flow * 1025.0 / 3600.0, 2) + " x 4.0 x " +
                str(rise, 1) + " = " + str(q, 0) + " kW." + kw);
    } else if (v == 1) {
        // The rise is the heat over mass flow times specific heat. The stem prints only the
        // rounded heat, and the answer is computed from that same value.
        const double dt = heat / (flow / 3600.0 * 1025.0 * 4.0);
        g.p = {1, flow, tin, tin + dt, heat, double(k)};
        g.q = numericQuestion(
            rng, topic,
            std::string("The ") + cooler + " rejects " + str(heat, 0) +
                " kW to sea water flowing at " + str(flow, 0) + " m³/h and entering at " +
                str(tin, 0) + " °C. " + sw +
                "At what temperature does the sea water leave, in °C to one decimal place?",
            tin + dt, 1, " °C", {dt, tin + dt * 3.6, tin - dt},
            "Rise = Q / (m c) = " + str(heat, 0) + " / (" + str(flow * 1025.0 / 3600.0, 2) +
                " x 4.0) = " + str(dt, 2) + " K; outlet = " + str(tin, 0) + " + " + str(dt, 2) +
                " = " + str(tin + dt, 1) + " °C." + kw);
    } else if (v == 2) {
        // Volume flow in m³/h is kW times 3600 s/h over density times specific heat times the
        // allowed rise. For example 2000 kW at 8 K gives 2000 x 3600 / 32 800 = 220 m³/h.
        const double need = heat * 3600.0 / (1025.0 * 4.0 * rise);
        g.p = {2, 0, tin, rise, heat, double(k)};
        g.q = numericQuestion(
            rng, topic,
            std::string("The ") + cooler + " must reject " + str(heat, 0) +
                " kW with a sea-water temperature rise of no more than " + str(rise, 1) + " K. " +
                sw + "What sea-water flow is needed, in m³/h to the nearest whole number?",
            need, 0, " m³/h",
            {heat / (4.0 * rise), need * 2.0, heat * 3600.0 / (1025.0 * 4.0 * (tin + rise))},
            "Mass flow = Q / (c ΔT) = " + str(heat, 0) + " / (4.0 x " + str(rise, 1) +
                ") = " + str(heat / (4.0 * rise), 2) + " kg/s; volume flow = " +
                str(heat / (4.0 * rise), 2) + " x 3600 / 1025 = " + str(need, 0) + " m³/h." + kw,
            2);
    } else {
        // Variant 3 draws its own fresh-water flow, engine outlet temperature and heat, using the
        // fresh-water constants of 1000 kg/m³ and 4.18 kJ/(kg K).
        const double fw = rng.uniformInt(10, 60) * 5;
        const double tout = rng.uniformInt(80, 90);
        const double q = roundTo(fw / 3600.0 * 1000.0 * 4.18 * rng.stepped(6.0, 14.0, 0.5), -1);
        // The temperature drop from the rounded heat. For example 150 m³/h is 41.67 kg/s, times
        // 4.18 gives 174.2 kW/K, so 1390 kW drops 7.98 K.
        const double dt = q / (fw / 3600.0 * 1000.0 * 4.18);
        // The slots hold the fresh-water flow, engine outlet and cooler outlet in place of the
        // sea-water flow, inlet and outlet.
        g.p = {3, fw, tout, tout - dt, q, double(k)};
        g.q = numericQuestion(
            rng, topic,
            "Jacket cooling water leaves the main engine at " + str(tout, 0) + " °C and flows at " +
                str(fw, 0) + " m³/h through the jacket cooling water cooler, which removes " +
                str(q, 0) +
                " kW. Take fresh water as 1000 kg/m³ and 4.18 kJ/(kg K). At what temperature does "
                "it leave the cooler, in °C to one decimal place?",
            tout - dt, 1, " °C", {tout + dt, tout - dt * 3.6, dt},
            "Drop = Q / (m c) = " + str(q, 0) + " / (" + str(fw / 3.6, 2) +
                " x 4.18) = " + str(dt, 2) + " K; outlet = " + str(tout, 0) + " - " + str(dt, 2) +
                " = " + str(tout - dt, 1) + " °C." + kw);
    }
    return g;
}

// One monitored quantity: its normal range and step, the decimals printed and rounded to, its
// unit, and its alarm direction.
struct Monitored {
    const char* name;
    double lo, hi, step;
    int decimals;
    const char* unit;
    bool low;  // alarms when the value falls
};
// Eight items; each pressure alarms when its value falls and each speed when it rises, so the
// direction flips the sign of every percentage.
constexpr std::array<Monitored, 8> kMonitored{{
    {"main bearing lubricating oil inlet pressure", 2.0, 4.5, 0.1, 2, " bar", true},
    {"jacket cooling water inlet pressure", 2.5, 4.5, 0.1, 2, " bar", true},
    {"fuel oil inlet pressure", 6.0, 9.0, 0.5, 2, " bar", true},
    {"starting air receiver pressure", 25.0, 30.0, 1.0, 1, " bar", true},
    {"control air pressure", 6.0, 8.0, 0.5, 2, " bar", true},
    {"turbocharger speed", 10000.0, 20000.0, 500.0, 0, " rpm", false},
    {"main engine speed", 70.0, 120.0, 1.0, 1, " rpm", false},
    {"generator engine speed", 720.0, 900.0, 30.0, 0, " rpm", false},
}};

// p: variant (0 alarm point from normal and percentage, 1 normal from alarm point, 2 reading's
//    departure from normal in %, 3 spread between alarm and slowdown), item, normal value,
//    percentage, second value (reading or slowdown percentage)
Generated alarmSetpoint(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int k = rng.uniformInt(0, static_cast<int>(kMonitored.size()) - 1);
    const Monitored& m = kMonitored[static_cast<std::size_t>(k)];
    // The normal value lies on the item's grid, so printing it with the item's decimals shows it
    // exactly.
    const double n = rng.stepped(m.lo, m.hi, m.step);
    const double pc = rng.pick({5.0, 10.0, 15.0, 20.0, 25.0});
    // With a sign, one formula n x (1 + sign x pc / 100) serves both falling and rising alarms.
    const double sign = m.low ? -1.0 : 1.0;
    const char* dir = m.low ? "below" : "above";
    const int dec = m.decimals;
    Generated g;
    const char* topic = "Alarm set points from normal values";
    const std::string kw = "\nKey words: alarm set point, normal value, percentage, monitoring";
    if (v == 0) {
        // For example a 3.0 bar lubricating oil pressure with a 10 % low alarm gives 3.0 x 0.90 =
        // 2.70 bar.
        const double a = n * (1.0 + sign * pc / 100.0);
        g.p = {0, double(k), n, pc, 0};
        g.q = numericQuestion(
            rng, topic,
            std::string("The normal ") + m.name + " is " + str(n, dec) + m.unit +
                ". The alarm is to be set " + str(pc, 0) + " % " + dir +
                " the normal value. What is the set point, to " + roundText(dec) + "?",
            a, dec, m.unit,
            {n * (1.0 - sign * pc / 100.0), n * pc / 100.0, n / (1.0 - sign * pc / 100.0)},
            "Set point = normal x (1 " + std::string(m.low ? "-" : "+") + " " + str(pc, 0) +
                " / 100) = " + str(n, dec) + " x " + str(1.0 + sign * pc / 100.0, 2) + " = " +
                str(a, dec) + m.unit + ". A " + (m.low ? "low" : "high") +
                " alarm warns before the value reaches a limit where the engine slows down or "
                "stops." +
                kw);
    } else if (v == 1) {
        // The set point is rounded to the printed decimals first, so the reverse question starts
        // from what the candidate sees. For example 2.70 / 0.90 = 3.00 bar, while the slip 2.70 x
        // 1.10 gives 2.97.
        const double a = roundTo(n * (1.0 + sign * pc / 100.0), dec);
        const double back = a / (1.0 + sign * pc / 100.0);
        g.p = {1, double(k), a, pc, 0};
        g.q = numericQuestion(
            rng, topic,
            std::string("The ") + m.name + " alarm is set at " + str(a, dec) + m.unit + ", " +
                str(pc, 0) + " % " + dir +
                " the normal value. What normal value was it set from, to " + roundText(dec) + "?",
            back, dec, m.unit,
            {a * (1.0 - sign * pc / 100.0), a * (1.0 + sign * pc / 100.0), a * pc / 100.0},
            "Set point = normal x (1 " + std::string(m.low ? "-" : "+") + " " + str(pc, 0) +
                " / 100), so normal = " + str(a, dec) + " / " + str(1.0 + sign * pc / 100.0, 2) +
                " = " + str(back, dec) + m.unit +
                " (applying the percentage to the set point "
                "itself gives a different value)." +
                kw);
    } else if (v == 2) {
        // The reading departs 2–12 % in the alarm direction and is rounded to the item's decimals,
        // so the answer is close to the drawn percentage but not equal to it.
        const double r = roundTo(n * (1.0 + sign * rng.stepped(2.0, 12.0, 0.5) / 100.0), dec);
        // The departure is measured against the normal value; the first wrong value divides by the
        // reading instead.
        const double dep = std::fabs(r - n) / n * 100.0;
        g.p = {2, double(k), n, pc, r};
        g.q = numericQuestion(
            rng, topic,
            std::string("The normal ") + m.name + " is " + str(n, dec) + m.unit +
                "; on your round it reads " + str(r, dec) + m.unit +
                ". By what percentage of "
                "the normal value has it moved " +
                dir + " normal, to one decimal place?",
            dep, 1, " %", {std::fabs(r - n) / r * 100.0, std::fabs(r - n) * 10.0, r / n * 100.0},
            "Change = |" + str(r, dec) + " - " + str(n, dec) + "| / " + str(n, dec) +
                " x 100 = " + str(dep, 1) + " % of the normal value." + kw);
    } else {
        // The slowdown lies 5 or 10 points beyond the alarm in the same direction.
        const double pc2 = pc + rng.pick({5.0, 10.0});
        // The gap is the normal value times the difference of the two percentages. The last wrong
        // value gives only the difference in points, without applying it to the normal value.
        const double spread = n * (pc2 - pc) / 100.0;
        g.p = {3, double(k), n, pc, pc2};
        g.q = numericQuestion(
            rng, topic,
            std::string("The normal ") + m.name + " is " + str(n, dec) + m.unit +
                ". The alarm is set " + str(pc, 0) + " % " + dir + " normal and the slowdown " +
                str(pc2, 0) + " % " + dir +
                " normal. How far apart are the two set points, to two decimal places?",
            spread, 2, m.unit, {n * pc2 / 100.0, n * pc / 100.0, (pc2 - pc)},
            "Alarm = " + str(n * (1.0 + sign * pc / 100.0), 3) + m.unit + ", slowdown = " +
                str(n * (1.0 + sign * pc2 / 100.0), 3) + m.unit + "; difference = " + str(n, dec) +
                " x (" + str(pc2, 0) + " - " + str(pc, 0) + ") / 100 = " + str(spread, 2) + m.unit +
                ": the margin the watch has to act between the warning and the "
                "safety action." +
                kw);
    }
    return g;
}

// p: variant (0 time to stop, 1 rate needed to finish by a time, 2 % full at a time, 3 time to
//    transfer a mass), capacity m³, volume in tank m³, fill limit %, rate m³/h, start minutes,
//    density t/m³, second value (available h, elapsed h, tonnes)
Generated transferStop(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Capacity is a multiple of 5 m³ from 50 to 900.
    const double cap = rng.uniformInt(10, 180) * 5;
    const double fill = rng.pick({85.0, 90.0, 95.0});
    // The tank starts at 5–60 % full, below the lowest filling limit of 85 %, so the room to the
    // limit is positive.
    const double vol = roundTo(cap * rng.stepped(0.05, 0.6, 0.01), 1);
    // The pumping rate is a multiple of 5 m³/h from 20 to 150.
    const double q = rng.uniformInt(4, 30) * 5;
    // Start times fall on quarter hours from 0000 to 2345.
    const int start = rng.uniformInt(0, 95) * 15;
    const double rho = rng.stepped(0.840, 0.991, 0.001);
    // Room to the filling limit, shared by variants 0, 1 and 2.
    const double room = fill / 100.0 * cap - vol;
    Generated g;
    const char* topic = "Fuel transfer: when to stop the pump";
    const std::string kw = "\nKey words: fuel transfer, filling limit, pumping rate, overflow";
    const std::string tank = "A " + str(cap, 0) + " m³ fuel tank holds " + str(vol, 1) +
                             " m³ and may be filled to " + str(fill, 0) + " %. ";
    if (v == 0) {
        // Hours to reach the limit at the pump rate.
        const double t = room / q;
        g.p = {0, cap, vol, fill, q, double(start), rho, 0};
        // Reads the decimal part of the hours as minutes. For example 2.50 h taken as 2 h 50 min
        // becomes 2.833 h, one of the wrong clock times.
        const double wrongHm = std::floor(t) + (t - std::floor(t)) * 100.0 / 60.0;
        // The other wrong times come from filling to 100 %, from ignoring the volume already
        // aboard, and from half-hour and one-hour offsets.
        g.q = makeQuestion(
            rng, topic,
            tank + "The transfer pump starts filling it at " + hhmm(start) + " at " + str(q, 0) +
                " m³/h. At what time (to the nearest minute) must it be stopped?",
            clockAfter(start, t),
            {clockAfter(start, (cap - vol) / q), clockAfter(start, fill / 100.0 * cap / q),
             clockAfter(start, wrongHm), clockAfter(start, t + 0.5), clockAfter(start, t - 0.5),
             clockAfter(start, t + 1.0)},
            "Room to the limit = " + str(fill / 100.0, 2) + " x " + str(cap, 0) + " - " +
                str(vol, 1) + " = " + str(room, 1) + " m³; time = " + str(room, 1) + " / " +
                str(q, 0) + " = " + str(t, 3) + " h = " + hm(t) + "; stop at " + hhmm(start) +
                " + " + hm(t) + " = " + clockAfter(start, t) +
                ". Filling beyond the limit risks an overflow through the air pipe, a pollution "
                "incident (MARPOL Annex I)." +
                kw);
    } else if (v == 1) {
        // Hours the filling must finish within; clockAfter turns them into the deadline in the
        // stem.
        const double avail = rng.pick({1.5, 2.0, 2.5, 3.0, 4.0});
        // The rate is the unknown here, so its slot holds 0 and the last slot holds the hours.
        g.p = {1, cap, vol, fill, 0, double(start), rho, avail};
        g.q = numericQuestion(rng, topic,
                              tank + "Filling starts at " + hhmm(start) +
                                  " and must be finished by " + clockAfter(start, avail) +
                                  ". What pumping rate is needed, in m³/h to one decimal place?",
                              room / avail, 1, " m³/h",
                              {(cap - vol) / avail, fill / 100.0 * cap / avail, room * avail},
                              "Room = " + str(fill / 100.0, 2) + " x " + str(cap, 0) + " - " +
                                  str(vol, 1) + " = " + str(room, 1) +
                                  " m³; time available = " + hm(avail) + " = " + str(avail, 1) +
                                  " h; rate = " + str(room, 1) + " / " + str(avail, 1) + " = " +
                                  str(room / avail, 1) + " m³/h." + kw);
    } else if (v == 2) {
        // Whole five minutes, always short of the time that reaches the filling limit.
        const double elapsed = std::max(1.0, std::floor(std::min(room / q, 9.0) *
                                                        rng.stepped(0.3, 0.95, 0.05) * 12.0)) /
                               12.0;
        // `elapsed` above is a whole number of twelfths of an hour (five minutes), taken as 30–95
        // % of the time to the limit, capped at 9 h and at least one twelfth. For example room 100
        // m³ at 40 m³/h is 2.5 h; times 0.6 gives 18 twelfths, so 1.5 h and 60 m³ added.
        const double pct = (vol + q * elapsed) / cap * 100.0;
        g.p = {2, cap, vol, fill, q, double(start), rho, elapsed};
        g.q = numericQuestion(
            rng, topic,
            tank + "Filling starts at " + hhmm(start) + " at " + str(q, 0) +
                " m³/h. How full is the tank at " + clockAfter(start, elapsed) +
                ", in % of its volume to one decimal place?",
            pct, 1, " %",
            {q * elapsed / cap * 100.0, (vol + q * elapsed) / (fill / 100.0 * cap) * 100.0,
             (vol + q) / cap * 100.0},
            "Volume = " + str(vol, 1) + " + " + str(q, 0) + " x " + str(elapsed, 2) + " = " +
                str(vol + q * elapsed, 1) + " m³; " + str(vol + q * elapsed, 1) + " / " +
                str(cap, 0) + " x 100 = " + str(pct, 1) + " %." + kw);
    } else {
        // A mass of 50 to 600 t in steps of 5, independent of the tank drawn above.
        const double mass = rng.uniformInt(10, 120) * 5.0;
        // Tonnes over t/m³ give m³, which over m³/h give hours. For example 300 t at 0.950 is
        // 315.8 m³, and at 60 m³/h that takes 5.26 h.
        const double t = mass / rho / q;
        g.p = {3, cap, vol, fill, q, double(start), rho, mass};
        g.q = makeQuestion(
            rng, topic,
            "The transfer pump delivers " + str(q, 0) +
                " m³/h. How long does it take to transfer " + str(mass, 0) +
                " t of fuel of density " + str(rho, 3) + " t/m³ (to the nearest minute)?",
            hm(t), {hm(mass / q), hm(mass * rho / q), hm(t * 1.25), hm(t + 1.0), hm(t * 2.0)},
            "Volume = " + str(mass, 0) + " / " + str(rho, 3) + " = " + str(mass / rho, 1) +
                " m³; time = " + str(mass / rho, 1) + " / " + str(q, 0) + " = " + str(t, 3) +
                " h = " + hm(t) + "." + kw);
    }
    return g;
}

// p: variant (0 daily cylinder oil from feed rate, 1 feed rate from daily use, 2 days of stock,
//    3 system oil use from sump level), feed g/kWh, power kW, density kg/L, second value (litres
//    per day, stock m³, sump area m²), third value (drop mm), days
Generated lubOil(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // A cylinder oil feed rate of 0.60–1.20 g/kWh on a 0.01 grid, printed with two decimals.
    const double feed = rng.stepped(0.60, 1.20, 0.01);
    // Engine power is a multiple of 500 kW from 5000 to 40 000.
    const double pw = rng.uniformInt(10, 80) * 500;
    const double rho = rng.stepped(0.920, 0.950, 0.005);
    // g/kWh times kW times 24 h gives grams per day; /1000 gives kg, and over kg/L gives litres.
    // For example 1.00 x 20 000 x 24 is 480 kg, and over 0.940 that is 510.6 L.
    const double daily = feed * pw * 24.0 / 1000.0 / rho;
    Generated g;
    const char* topic = "Lubricating oil consumption on watch";
    const std::string kw =
        "\nKey words: cylinder oil, feed rate, g/kWh, lubricating oil consumption";
    if (v == 0) {
        g.p = {0, feed, pw, rho, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "The cylinder lubricators are set at " + str(feed, 2) +
                " g/kWh and the main engine develops " + str(pw, 0) +
                " kW. How many litres of cylinder oil (density " + str(rho, 3) +
                " kg/L) does it use per day, to the nearest litre?",
            daily, 0, " L",
            {feed * pw * 24.0 / 1000.0, feed * pw / 1000.0 / rho, feed * pw * 24.0 / 1000.0 * rho},
            "Mass per day = " + str(feed, 2) + " g/kWh x " + str(pw, 0) +
                " kW x 24 h = " + str(feed * pw * 24.0 / 1000.0, 1) +
                " kg; volume = " + str(feed * pw * 24.0 / 1000.0, 1) + " / " + str(rho, 3) + " = " +
                str(daily, 0) + " L." + kw);
    } else if (v == 1) {
        // The tank figure is the daily use rounded to whole litres; the feed rate is worked back
        // from it, so the answer matches the stem and not `feed` exactly.
        const double litres = std::round(daily);
        const double f = litres * rho * 1000.0 / (pw * 24.0);
        g.p = {1, 0, pw, rho, litres, 0, 0};
        g.q = numericQuestion(rng, topic,
                              "The cylinder oil measuring tank shows " + str(litres, 0) +
                                  " L used in 24 hours with the main engine at " + str(pw, 0) +
                                  " kW. The oil density is " + str(rho, 3) +
                                  " kg/L. What is the feed rate, in g/kWh to two decimal places?",
                              f, 2, " g/kWh",
                              {litres * 1000.0 / (pw * 24.0), litres * rho * 1000.0 / pw,
                               litres / rho * 1000.0 / (pw * 24.0)},
                              "Mass = " + str(litres, 0) + " x " + str(rho, 3) + " = " +
                                  str(litres * rho, 1) + " kg = " + str(litres * rho * 1000.0, 0) +
                                  " g; energy = " + str(pw, 0) + " x 24 = " + str(pw * 24.0, 0) +
                                  " kWh; feed rate = " + str(f, 2) + " g/kWh." + kw,
                              2);
    } else if (v == 2) {
        // The stock of 8–60 m³ is converted to litres in the answer, then divided by the rounded
        // daily use.
        const double stock = rng.stepped(8.0, 60.0, 0.5);
        const double litres = std::round(daily);
        g.p = {2, 0, 0, rho, litres, stock, 0};
        g.q = numericQuestion(
            rng, topic,
            "The cylinder oil storage tank holds " + str(stock, 1) + " m³ and the engine uses " +
                str(litres, 0) +
                " L per day. For how many days will it last, to one decimal place?",
            stock * 1000.0 / litres, 1, " days",
            {stock / litres * 100.0, stock * 1000.0 / litres / 24.0, stock * 1000.0 * rho / litres},
            "Days = " + str(stock, 1) + " m³ x 1000 L/m³ / " + str(litres, 0) +
                " L/day = " + str(stock * 1000.0 / litres, 1) + " days." + kw);
    } else {
        const double area = rng.stepped(6.0, 20.0, 0.5);
        const double drop = rng.uniformInt(4, 40);
        const double days = rng.uniformInt(1, 4);
        // One m² times one mm is one litre, so area times drop in mm is litres. For example 10 m²
        // and 20 mm is 200 L; over 2 days that is 100 L/day.
        const double lpd = area * drop / days;
        g.p = {3, 0, 0, rho, area, drop, days};
        g.q = numericQuestion(
            rng, topic,
            "The main engine system oil sump tank has a horizontal area of " + str(area, 1) +
                " m². Its level fell " + str(drop, 0) + " mm in " + str(days, 0) + " day" +
                (days > 1 ? "s" : "") +
                " with no oil added or purified away. What is the consumption, in litres per "
                "day to one decimal place?",
            lpd, 1, " L/day", {area * drop, area * drop / 10.0 / days, area * drop * days},
            "Volume = area x drop = " + str(area, 1) + " m² x " + str(drop / 1000.0, 3) +
                " m = " + str(area * drop / 1000.0, 4) + " m³ = " + str(area * drop, 1) +
                " L; per day = " + str(area * drop, 1) + " / " + str(days, 0) + " = " +
                str(lpd, 1) + " L/day." + kw);
    }
    return g;
}

// p: variant (0 drop per start, 1 starts available, 2 free air per start, 3 compressor time,
//    4 receiver volume for 12 starts), first pressure bar, second pressure bar, starts, receiver
//    volume m³, compressor free air delivery m³/h, drop per start bar
Generated airStart(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    // The full receiver pressure, 25 or 30 bar, used by every variant except variant 1.
    const double p1 = rng.pick({25.0, 30.0});
    const double vol = rng.stepped(2.0, 12.0, 0.5);
    // Drop per start, drawn on a 0.05 bar grid.
    const double drop = rng.stepped(0.6, 2.0, 0.05);
    // The lowest pressure that still starts the engine, used by variants 1 and 4.
    const double pmin = rng.pick({8.0, 10.0, 12.0, 15.0});
    Generated g;
    const char* topic = "Starting air: receivers, starts and compressors";
    const std::string kw = "\nKey words: starting air receiver, air start, Boyle's law, compressor";
    if (v == 0) {
        const double n = rng.uniformInt(3, 8);
        // The closing pressure is rounded to the one decimal printed, and the answer uses that
        // figure. For example 30 - 5 x 1.25 = 23.75, shown as 23.8, gives 6.2 / 5 = 1.24 bar.
        const double p2 = roundTo(p1 - n * drop, 1);
        g.p = {0, p1, p2, n, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "During manoeuvring the starting air receiver pressure fell from " + str(p1, 1) +
                " bar to " + str(p2, 1) + " bar after " + str(n, 0) +
                " starts with the compressors stopped. What is the average drop per start, in bar "
                "to two decimal places?",
            (p1 - p2) / n, 2, " bar", {(p1 - p2) / (n - 1), p2 / n, (p1 - p2) / n * 2.0},
            "Drop per start = (" + str(p1, 1) + " - " + str(p2, 1) + ") / " + str(n, 0) + " = " +
                str((p1 - p2) / n, 2) + " bar." + kw);
    } else if (v == 1) {
        // The present pressure is 0–6 bar below full charge, so it stays above the minimum for
        // every combination drawn here.
        const double now = roundTo(p1 - rng.stepped(0.0, 6.0, 0.5), 1);
        // Complete starts are rounded down; 1e-9 keeps an exact quotient that floating point gives
        // as 7.999... at 8. For example (27 - 15) / 1.5 = 8 starts.
        const double n = std::floor((now - pmin) / drop + 1e-9);
        g.p = {1, now, pmin, n, 0, 0, drop};
        g.q = numericQuestion(
            rng, topic,
            "The starting air receiver stands at " + str(now, 1) + " bar, each start uses " +
                str(drop, 2) + " bar, and the engine will not start reliably below " +
                str(pmin, 0) +
                " bar. With the compressors stopped, how many complete starts are available "
                "(whole number, rounded down)?",
            n, 0, " starts",
            {std::floor(now / drop), std::ceil((now - pmin) / drop) + 2.0,
             std::floor((now - pmin) / drop / 2.0)},
            "Starts = (" + str(now, 1) + " - " + str(pmin, 0) + ") / " + str(drop, 2) + " = " +
                str((now - pmin) / drop, 2) + ", so " + str(n, 0) +
                " complete starts: the pressure below the minimum cannot be used." + kw);
    } else if (v == 2) {
        // By Boyle's law at 1 bar atmospheric, free air equals receiver volume times the pressure
        // drop in bar.
        const double fa = vol * drop;
        g.p = {2, 0, 0, 0, vol, 0, drop};
        g.q = numericQuestion(
            rng, topic,
            "Each main engine start drops the pressure in the " + str(vol, 1) +
                " m³ starting air receiver by " + str(drop, 2) +
                " bar. Taking atmospheric pressure as 1 bar and the temperature as constant, what "
                "volume of free air does a start use, in m³ to two decimal places?",
            fa, 2, " m³", {vol / drop, vol * drop / 30.0 * 10.0, vol * drop * 1.013 * 10.0},
            "By Boyle's law (pV constant), the free air released = receiver volume x pressure "
            "drop / atmospheric pressure = " +
                str(vol, 1) + " x " + str(drop, 2) + " / 1 = " + str(fa, 2) + " m³." + kw);
    } else if (v == 3) {
        // The receiver is recharged from 5–15 bar below full.
        const double pa = roundTo(p1 - rng.stepped(5.0, 15.0, 0.5), 1);
        const double fad = rng.uniformInt(6, 40) * 10;
        // The free air needed over the delivery in m³/h gives hours; x60 gives minutes. For
        // example 6 m³ x 10 bar = 60 m³ at 200 m³/h gives 18 min.
        const double t = vol * (p1 - pa) / fad * 60.0;
        g.p = {3, pa, p1, 0, vol, fad, 0};
        g.q = numericQuestion(
            rng, topic,
            "A compressor delivering " + str(fad, 0) + " m³/h of free air recharges a " +
                str(vol, 1) + " m³ receiver from " + str(pa, 1) + " bar to " + str(p1, 1) +
                " bar. Taking atmospheric pressure as 1 bar and the temperature as constant, how "
                "long does it take, to the nearest minute?",
            t, 0, " min",
            {vol * p1 / fad * 60.0, vol * (p1 - pa) / fad, vol * (p1 - pa) / fad * 3600.0 / 100.0},
            "Free air needed = " + str(vol, 1) + " x (" + str(p1, 1) + " - " + str(pa, 1) +
                ") / 1 = " + str(vol * (p1 - pa), 1) + " m³; time = " + str(vol * (p1 - pa), 1) +
                " / " + str(fad, 0) + " x 60 = " + str(t, 0) + " min." + kw);
    } else {
        // Free air per start is rounded to the one decimal printed. The required volume is 12
        // starts of free air over the usable pressure range; for example 12 x 10.0 / (30 - 12) =
        // 6.7 m³.
        const double fa = roundTo(vol * drop, 1);
        const double need = 12.0 * fa / (p1 - pmin);
        // The starts slot holds the fixed 12, and the last slot the rounded free air.
        g.p = {4, p1, pmin, 12, 0, 0, fa};
        g.q = numericQuestion(
            rng, topic,
            "A reversible main engine uses " + str(fa, 1) +
                " m³ of free air per start. Class rules require at least 12 consecutive starts "
                "alternately ahead and astern from receivers charged to " +
                str(p1, 0) + " bar without recharging, and the engine needs " + str(pmin, 0) +
                " bar to start. Taking atmospheric pressure as 1 bar, what total receiver "
                "volume is needed, in m³ to one decimal place?",
            need, 1, " m³", {6.0 * fa / (p1 - pmin), 12.0 * fa / p1, 12.0 * fa / pmin},
            "Free air for 12 starts = 12 x " + str(fa, 1) + " = " + str(12.0 * fa, 1) +
                " m³; usable pressure range = " + str(p1, 0) + " - " + str(pmin, 0) + " = " +
                str(p1 - pmin, 0) + " bar; volume = " + str(12.0 * fa, 1) + " / " +
                str(p1 - pmin, 0) + " = " + str(need, 1) +
                " m³ (a non-reversible engine needs 6 starts)." + kw,
            2);
    }
    return g;
}

// ---- main and auxiliary machinery -----------------------------------------------------------

struct EngineType {
    // Printed before the bore in the stems; four rows share the same name.
    const char* name;
    double bore, stroke;  // m
    // Inclusive speed range for the drawn rpm.
    int rpmLo, rpmHi;
    // Chooses one power stroke per revolution (two-stroke) or per two revolutions.
    bool twoStroke;
};
// Seven engines: four slow-speed two-strokes and three medium-speed four-strokes, each with bore
// and stroke in metres.
constexpr std::array<EngineType, 7> kEngines{{
    {"slow-speed two-stroke main engine", 0.50, 2.00, 99, 127, true},
    {"slow-speed two-stroke main engine", 0.60, 2.40, 90, 105, true},
    {"slow-speed two-stroke main engine", 0.70, 2.80, 80, 91, true},
    {"slow-speed two-stroke main engine", 0.80, 3.45, 72, 80, true},
    {"medium-speed four-stroke engine", 0.32, 0.40, 720, 750, false},
    {"medium-speed four-stroke engine", 0.46, 0.58, 500, 514, false},
    {"medium-speed four-stroke generator engine", 0.26, 0.32, 900, 1000, false},
}};

// p: variant (0 mean indicated pressure from a diagram, 1 indicated power of one cylinder,
//    2 engine indicated power from a diagram, 3 mechanical efficiency), engine, diagram area mm²,
//    diagram length mm, spring scale mm/bar, mean indicated pressure bar, rpm, cylinders,
//    brake power kW
Generated indicatedPower(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int e = rng.uniformInt(0, static_cast<int>(kEngines.size()) - 1);
    const EngineType& en = kEngines[static_cast<std::size_t>(e)];
    // Diagram length is a multiple of 5 mm from 60 to 120.
    const double len = rng.uniformInt(12, 24) * 5;
    // Spring scale in mm of diagram height per bar.
    const double scale = rng.pick({0.3, 0.4, 0.5, 0.6});
    // The area is built from a target MIP of 14–22 bar times length times scale, then rounded to
    // whole mm², so the MIP is recomputed from the printed area below. For example 18 bar x 100 mm
    // x 0.5 gives 900 mm².
    const double area = std::round(rng.stepped(14.0, 22.0, 0.1) * len * scale);
    // Mean height (area over length) in mm divided by mm per bar gives bar; the same as area /
    // (length x scale).
    const double mip = area / (len * scale);
    // A separately drawn MIP for variants 1 and 3, which give the pressure directly.
    const double pm = rng.stepped(14.0, 22.0, 0.1);
    const double n = rng.uniformInt(en.rpmLo, en.rpmHi);
    const double cyl = rng.uniformInt(5, 9);
    // Piston area in m² from the bore in metres.
    const double a = kPi / 4.0 * en.bore * en.bore;
    // Power strokes per second per cylinder.
    const double cycles = en.twoStroke ? n / 60.0 : n / 120.0;
    // bar x 10^5 gives Pa; times area and stroke gives J per stroke, and times strokes per second
    // gives W; /1000 gives kW. For example 0.60 m bore (0.2827 m²), 2.40 m stroke, 100 rpm
    // two-stroke at 18 bar: 1.8e6 x 0.2827 x 2.4 x 1.667 = 2035 kW.
    auto ip = [&](double p) { return p * 1e5 * a * en.stroke * cycles / 1000.0; };
    // Brake power is the engine's indicated power at `pm` times a mechanical efficiency of
    // 0.85–0.94, rounded to the nearest 10 kW, so variant 3 gets a plausible efficiency.
    const double bp = std::round(ip(pm) * cyl * rng.stepped(0.85, 0.94, 0.01) / 10.0) * 10.0;
    Generated g;
    // The slot order follows the header comment; variant 3 rewrites two slots below.
    g.p = {double(v), double(e), area, len, scale, pm, n, cyl, bp};
    const char* topic = "Indicated power from indicator diagrams";
    const std::string kw =
        "\nKey words: indicator diagram, mean indicated pressure, indicated "
        "power, PLAN";
    const std::string engine = std::string("A ") + en.name + " has a bore of " +
                               str(en.bore * 1000.0, 0) + " mm and a stroke of " +
                               str(en.stroke * 1000.0, 0) + " mm and runs at " + str(n, 0) +
                               " rpm. ";
    const std::string cyc = en.twoStroke ? "n = rpm / 60 (one power stroke per revolution)"
                                         : "n = rpm / 120 (one power stroke every two revolutions)";
    // Multiplies the correct answer to give the result with the other cycle count: a two-stroke
    // taken as rpm / 120 halves it, a four-stroke taken as rpm / 60 doubles it.
    const double wrongCycles = en.twoStroke ? 0.5 : 2.0;
    if (v == 0) {
        // The wrong values multiply by the scale instead of dividing, ignore the scale, or scale
        // by ten.
        g.q = numericQuestion(
            rng, topic,
            "An indicator diagram has an area of " + str(area, 0) + " mm² and a length of " +
                str(len, 0) + " mm; the spring scale is " + str(scale, 1) +
                " mm per bar. What is the mean indicated pressure, in bar to two decimal places?",
            mip, 2, " bar", {area / len * scale, area / len, area * scale / len * 10.0},
            "Mean height = area / length = " + str(area, 0) + " / " + str(len, 0) + " = " +
                str(area / len, 3) + " mm; MIP = mean height / spring scale = " +
                str(area / len, 3) + " / " + str(scale, 1) + " = " + str(mip, 2) + " bar." + kw);
    } else if (v == 1) {
        // One cylinder only; the wrong values use the other cycle count, leave out π/4, or divide
        // by 0.7355 (the metric hp factor).
        const double one = ip(pm);
        g.q = numericQuestion(rng, topic,
                              engine + "A cylinder's mean indicated pressure is " + str(pm, 1) +
                                  " bar. What is its indicated power, in kW to the nearest kW?",
                              one, 0, " kW", {one * wrongCycles, one * 4.0 / kPi, one / 0.7355},
                              "IP = Pm x L x A x n with Pm = " + str(pm, 1) +
                                  " x 10^5 Pa, L = " + str(en.stroke, 2) + " m, A = π/4 x " +
                                  str(en.bore, 2) + "² = " + str(a, 4) + " m², " + cyc + " = " +
                                  str(cycles, 3) + " /s: IP = " + str(one, 0) + " kW." + kw,
                              2);
    } else if (v == 2) {
        // The MIP comes from the diagram, not `pm`, and is multiplied by the cylinder count.
        const double total = ip(mip) * cyl;
        g.q = numericQuestion(
            rng, topic,
            engine + "The mean of its " + str(cyl, 0) + " cylinders' indicator diagrams is " +
                str(area, 0) + " mm² in area and " + str(len, 0) + " mm long, spring scale " +
                str(scale, 1) +
                " mm per bar. What is the engine's indicated power, in kW to the nearest kW?",
            total, 0, " kW", {total * wrongCycles, total / cyl, ip(area / len * scale) * cyl},
            "MIP = " + str(area, 0) + " / (" + str(len, 0) + " x " + str(scale, 1) +
                ") = " + str(mip, 3) + " bar; per cylinder IP = Pm L A n = " + str(mip, 3) +
                " x 10^5 x " + str(en.stroke, 2) + " x " + str(a, 4) + " x " + str(cycles, 3) +
                " / 1000 = " + str(ip(mip), 1) + " kW (" + cyc + "); engine = " + str(cyl, 0) +
                " x " + str(ip(mip), 1) + " = " + str(total, 0) + " kW." + kw,
            2);
    } else {
        // Engine indicated power from `pm`, rounded to 10 kW as printed, so the efficiency answer
        // is brake power over the shown figure.
        const double total = ip(pm) * cyl;
        const double ipr = std::round(total / 10.0) * 10.0;
        // Zeroes the MIP slot and puts the indicated power in the area slot, so for this variant
        // `p` records the two figures the stem shows.
        g.p[5] = 0;
        g.p[2] = ipr;
        g.q = numericQuestion(
            rng, topic,
            "From indicator diagrams the " + std::string(en.name) + " develops " + str(ipr, 0) +
                " kW indicated power; the brake power at the same time is " + str(bp, 0) +
                " kW. What is its mechanical efficiency, in % to one decimal place?",
            bp / ipr * 100.0, 1, " %",
            {ipr / bp * 100.0, (ipr - bp) / ipr * 100.0, bp / ipr * 90.0},
            "Mechanical efficiency = brake power / indicated power = " + str(bp, 0) + " / " +
                str(ipr, 0) + " x 100 = " + str(bp / ipr * 100.0, 1) +
                " %; the difference is lost in friction and in driving attached pumps." + kw);
    }
    return g;
}

// p: variant (0 ratio from volumes, 1 clearance volume from ratio, 2 ratio from bore and stroke,
//    3 ratio after raising the bumping clearance), swept volume L, clearance volume L, ratio,
//    bore mm, stroke mm, added clearance mm
Generated compressionRatio(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Bore is a multiple of 10 mm from 160 to 500.
    const double bore = rng.uniformInt(16, 50) * 10;
    // Stroke is 1.15–1.45 times the bore, rounded to 5 mm.
    const double stroke = std::round(bore * rng.stepped(1.15, 1.45, 0.01) / 5.0) * 5.0;
    // mm² x mm gives mm³, and 10^6 mm³ is one litre. For example 300 mm bore and 390 mm stroke
    // give 27.57 L.
    const double vs = kPi / 4.0 * bore * bore * stroke / 1e6;  // litres
    const double cr = rng.stepped(12.0, 17.0, 0.1);
    // From r = (Vs + Vc) / Vc, Vc = Vs / (r - 1), rounded to two decimals as printed. For example
    // 27.57 / 13 = 2.12 L.
    const double vc = roundTo(vs / (cr - 1.0), 2);
    const double added = rng.stepped(0.5, 3.0, 0.5);
    Generated g;
    // Stores the swept volume rounded as printed, so variants 0 and 1 can be checked from `p`.
    g.p = {double(v), roundTo(vs, 2), vc, cr, bore, stroke, added};
    const char* topic = "Compression ratio and clearance volume";
    const std::string kw = "\nKey words: compression ratio, clearance volume, swept volume";
    // Variants 0 and 1 print and compute with this rounded swept volume; variants 2 and 3 use the
    // unrounded `vs` because the stem gives bore and stroke instead.
    const double vsr = roundTo(vs, 2);
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A four-stroke engine cylinder has a swept volume of " + str(vsr, 2) +
                " litres and a clearance volume of " + str(vc, 2) +
                " litres. What is its compression ratio, to one decimal place?",
            (vsr + vc) / vc, 1, " : 1", {vsr / vc, (vsr - vc) / vc, vc / vsr * 100.0},
            "Compression ratio = (swept + clearance) / clearance = (" + str(vsr, 2) + " + " +
                str(vc, 2) + ") / " + str(vc, 2) + " = " + str((vsr + vc) / vc, 1) + " : 1." + kw);
    } else if (v == 1) {
        // The answer is computed from the rounded swept volume to three decimals, so it can differ
        // slightly from `vc`.
        g.q = numericQuestion(
            rng, topic,
            "An engine with a swept volume of " + str(vsr, 2) +
                " litres per cylinder is to have a compression ratio of " + str(cr, 1) +
                " : 1. What clearance volume is needed, in litres to three decimal places?",
            vsr / (cr - 1.0), 3, " L", {vsr / cr, vsr / (cr + 1.0), vsr * (cr - 1.0) / 100.0},
            "r = (Vs + Vc) / Vc, so Vc = Vs / (r - 1) = " + str(vsr, 2) + " / " + str(cr - 1.0, 1) +
                " = " + str(vsr / (cr - 1.0), 3) + " L." + kw);
    } else if (v == 2) {
        // The ratio from the exact swept volume. The second wrong value drops the /4 of the area
        // formula.
        const double r = (vs + vc) / vc;
        g.q = numericQuestion(
            rng, topic,
            "A medium-speed engine has a bore of " + str(bore, 0) + " mm, a stroke of " +
                str(stroke, 0) + " mm and a clearance volume of " + str(vc, 2) +
                " litres. What is its compression ratio, to one decimal place?",
            r, 1, " : 1",
            {vs / vc, (kPi * bore * bore * stroke / 1e6 + vc) / vc, (vs + vc) / vc * 0.8},
            "Swept volume = π/4 x D² x L = π/4 x " + str(bore / 10.0, 1) + "² x " +
                str(stroke / 10.0, 1) + " cm³ = " + str(vs, 3) + " L; r = (" + str(vs, 3) + " + " +
                str(vc, 2) + ") / " + str(vc, 2) + " = " + str(r, 1) + " : 1." + kw,
            2);
    } else {
        // Extra clearance is the piston area times the added millimetres, in litres. For example
        // 300 mm bore and 1.0 mm add 0.0707 L.
        const double vc2 = vc + kPi / 4.0 * bore * bore * added / 1e6;
        const double r = (vs + vc2) / vc2;
        g.q = numericQuestion(
            rng, topic,
            "An engine of " + str(bore, 0) + " mm bore and " + str(stroke, 0) +
                " mm stroke has a clearance volume of " + str(vc, 2) +
                " litres. After overhaul the bumping clearance is " + str(added, 1) +
                " mm greater. What is the new compression ratio, to one decimal place?",
            r, 1, " : 1", {(vs + vc) / vc, vs / vc2, (vs + vc) / vc + added},
            "Added clearance = π/4 x D² x " + str(added, 1) + " mm = " + str(vc2 - vc, 4) +
                " L; Vc = " + str(vc2, 4) + " L; Vs = " + str(vs, 3) + " L; r = (" + str(vs, 3) +
                " + " + str(vc2, 4) + ") / " + str(vc2, 4) + " = " + str(r, 1) +
                " : 1. A larger bumping clearance lowers the compression pressure and can "
                "make starting harder." +
                kw,
            2);
    }
    return g;
}

// p: variant (0 two-stroke angle, 1 four-stroke angle, 2 cylinders from angle, 3 time between
//    firings, 4 firings per minute), cylinders, two-stroke (1/0), rpm
Generated firingInterval(Rng& rng) {
    int v = rng.uniformInt(0, 4);
    // Variants 0 and 1 fix the engine type; the others let chance(50) choose it.
    const bool two = v == 0 ? true : v == 1 ? false : rng.chance(50);
    // Two-strokes have 4 to 12 cylinders; four-strokes take one of the listed counts.
    const double cyl =
        two ? rng.uniformInt(4, 12) : rng.pick({5.0, 6.0, 7.0, 8.0, 9.0, 12.0, 16.0, 18.0});
    // Two-strokes run 70–130 rpm; four-strokes 500–1000 rpm in steps of 50.
    const double rpm = two ? rng.uniformInt(70, 130) : rng.uniformInt(10, 20) * 50;
    const double cycle = two ? 360.0 : 720.0;
    // Crank degrees between firings. For example six four-stroke cylinders give 720 / 6 = 120°,
    // and seven two-stroke cylinders give 51.4°.
    const double angle = cycle / cyl;
    Generated g;
    g.p = {double(v), cyl, two ? 1.0 : 0.0, rpm};
    const std::string type = two ? "two-stroke" : "four-stroke";
    const char* topic = "Firing intervals of multi-cylinder engines";
    const std::string kw = "\nKey words: firing order, firing interval, crank angle, " + type;
    const std::string why = two ? "A two-stroke engine fires every cylinder once per revolution "
                                  "(360°)"
                                : "A four-stroke engine fires every cylinder once per two "
                                  "revolutions (720°)";
    // Variants 0 and 1 ask the same question; the first wrong value, (720 + 360 - cycle) / cyl, is
    // the other engine type's interval.
    if (v <= 1) {
        g.q = numericQuestion(rng, topic,
                              "What is the crank angle between successive firings of a " +
                                  str(cyl, 0) + "-cylinder " + type +
                                  " engine with even firing intervals, in degrees to one "
                                  "decimal place?",
                              angle, 1, "°",
                              {(720.0 + 360.0 - cycle) / cyl, 180.0 / cyl * (two ? 1.0 : 2.0) * 3.0,
                               cycle / (cyl - 1.0)},
                              why + ", so the interval = " + str(cycle, 0) + " / " + str(cyl, 0) +
                                  " = " + str(angle, 1) + "°." + kw);
    } else if (v == 2) {
        // The angle is rounded to one decimal as printed; the answer is the drawn cylinder count,
        // not the quotient of the rounded angle.
        const double a = roundTo(angle, 1);
        g.q = numericQuestion(
            rng, topic,
            "A " + type + " engine with even firing intervals fires a cylinder every " + str(a, 1) +
                "° of crank angle. How many cylinders has it?",
            cyl, 0, " cylinders", {(720.0 + 360.0 - cycle) / angle, cyl + 2.0, cyl - 2.0},
            why + ", so cylinders = " + str(cycle, 0) + " / " + str(a, 1) + " = " + str(cyl, 0) +
                "." + kw);
    } else if (v == 3) {
        // The fraction of a revolution times seconds per revolution, x1000 for ms. For example
        // 120° at 750 rpm is 1/3 x 0.08 s = 26.7 ms.
        const double ms = angle / 360.0 * 60.0 / rpm * 1000.0;
        g.q = numericQuestion(
            rng, topic,
            "A " + str(cyl, 0) + "-cylinder " + type +
                " engine with even firing intervals runs at " + str(rpm, 0) +
                " rpm. How much time passes between successive firings, in milliseconds to one "
                "decimal place?",
            ms, 1, " ms",
            {(720.0 + 360.0 - cycle) / cyl / 360.0 * 60.0 / rpm * 1000.0,
             60.0 / rpm * 1000.0 / cyl * 6.0, angle / rpm * 1000.0},
            "Interval = " + str(cycle, 0) + " / " + str(cyl, 0) + " = " + str(angle, 2) +
                "°; one revolution takes 60 / " + str(rpm, 0) + " = " + str(60.0 / rpm, 4) +
                " s; time = " + str(angle, 2) + " / 360 x " + str(60.0 / rpm, 4) +
                " s = " + str(ms, 1) + " ms." + kw);
    } else {
        // Every cylinder fires once per revolution in a two-stroke and once per two in a
        // four-stroke. For example six cylinders at 600 rpm give 1800 per minute.
        const double f = two ? cyl * rpm : cyl * rpm / 2.0;
        g.q = numericQuestion(rng, topic,
                              "How many power strokes per minute does a " + str(cyl, 0) +
                                  "-cylinder " + type + " engine make at " + str(rpm, 0) + " rpm?",
                              f, 0, " per minute", {two ? f / 2.0 : f * 2.0, rpm, f * 60.0},
                              why + ": power strokes per minute = " + str(cyl, 0) + " x " +
                                  str(rpm, 0) + (two ? "" : " / 2") + " = " + str(f, 0) + "." + kw);
    }
    return g;
}

// p: variant (0 inlet valve period, 1 exhaust valve period, 2 valve overlap, 3 injection time,
//    4 two-stroke scavenge port period, 5 two-stroke exhaust valve period), first angle,
//    second angle, rpm
Generated valveTiming(Rng& rng) {
    const int v = rng.uniformInt(0, 5);
    // Each branch sets only the angles it needs; the rest stay 0 in `p`.
    double a1 = 0, a2 = 0, rpm = 0;
    Generated g;
    const char* topic = "Valve and fuel timing in crank degrees";
    const std::string kw = "\nKey words: valve timing, timing diagram, crank angle, TDC, BDC";
    std::string ques, exp;
    double ans = 0;
    if (v == 0) {
        a1 = rng.uniformInt(10, 40);
        a2 = rng.uniformInt(20, 50);
        // Opening before TDC, the 180° stroke, and closing after BDC add. For example 20 + 180 +
        // 40 = 240°.
        ans = 180.0 + a1 + a2;
        ques = "A four-stroke engine's inlet valve opens " + str(a1, 0) +
               "° before TDC and closes " + str(a2, 0) +
               "° after BDC. For how many crank degrees is it open?";
        exp = "TDC to BDC is 180°, so open period = " + str(a1, 0) + " + 180 + " + str(a2, 0) +
              " = " + str(ans, 0) + "°.";
        g.p = {0, a1, a2, 0};
        g.q = numericQuestion(rng, topic, ques, ans, 0, "°",
                              {180.0 + a2 - a1, a1 + a2, 360.0 - a1 - a2}, exp + kw);
    } else if (v == 1) {
        a1 = rng.uniformInt(30, 55);
        a2 = rng.uniformInt(10, 30);
        // Same sum for the exhaust valve, opening before BDC and closing after TDC.
        ans = 180.0 + a1 + a2;
        ques = "A four-stroke engine's exhaust valve opens " + str(a1, 0) +
               "° before BDC and closes " + str(a2, 0) +
               "° after TDC. For how many crank degrees is it open?";
        exp = "BDC to TDC is 180°, so open period = " + str(a1, 0) + " + 180 + " + str(a2, 0) +
              " = " + str(ans, 0) + "°.";
        g.p = {1, a1, a2, 0};
        g.q = numericQuestion(rng, topic, ques, ans, 0, "°",
                              {180.0 + a1 - a2, a1 + a2, 360.0 - a1 - a2}, exp + kw);
    } else if (v == 2) {
        a1 = rng.uniformInt(10, 40);
        a2 = rng.uniformInt(10, 30);
        // Overlap runs from inlet opening to exhaust closing, both measured from TDC on either
        // side of it.
        ans = a1 + a2;
        ques = "A four-stroke engine's inlet valve opens " + str(a1, 0) +
               "° before TDC and its exhaust valve closes " + str(a2, 0) +
               "° after TDC. What is the valve overlap, in crank degrees?";
        exp =
            "Both valves are open from inlet opening to exhaust closing: overlap = " + str(a1, 0) +
            " + " + str(a2, 0) + " = " + str(ans, 0) +
            "°, which lets the scavenge air sweep and cool the combustion space.";
        g.p = {2, a1, a2, 0};
        g.q = numericQuestion(rng, topic, ques, ans, 0, "°",
                              {std::fabs(a1 - a2) + 40.0, 180.0 + a1 + a2, 360.0 - a1 - a2},
                              exp + kw);
    } else if (v == 3) {
        a1 = rng.uniformInt(4, 20);
        a2 = rng.uniformInt(2, 15);
        // Speeds include slow-speed and medium-speed values, so answers range from a few ms to
        // tens of ms.
        rpm = rng.pick({80.0, 90.0, 100.0, 105.0, 500.0, 600.0, 720.0, 750.0, 900.0});
        // Degrees over 360 times seconds per revolution, x1000 for ms. For example 15° at 100 rpm
        // is 15 / 360 x 0.6 s = 25.00 ms.
        ans = (a1 + a2) / 360.0 * 60.0 / rpm * 1000.0;
        ques = "Fuel injection begins " + str(a1, 0) + "° before TDC and ends " + str(a2, 0) +
               "° after TDC in an engine running at " + str(rpm, 0) +
               " rpm. How long does injection last, in milliseconds to two decimal places?";
        exp = "Injection period = " + str(a1, 0) + " + " + str(a2, 0) + " = " + str(a1 + a2, 0) +
              "°; one revolution (360°) takes 60 / " + str(rpm, 0) +
              " s; time = " + str(a1 + a2, 0) + " / 360 x 60 / " + str(rpm, 0) +
              " x 1000 = " + str(ans, 2) + " ms.";
        g.p = {3, a1, a2, rpm};
        g.q = numericQuestion(
            rng, topic, ques, ans, 2, " ms",
            {std::fabs(a1 - a2) / 6.0 / rpm * 1000.0, (a1 + a2) / rpm * 1000.0, ans * 2.0},
            exp + kw);
    } else if (v == 4) {
        a1 = rng.uniformInt(30, 50);
        // The ports open and close symmetrically about BDC. For example 40° before BDC gives 80°.
        ans = 2.0 * a1;
        ques = "In a two-stroke engine the piston uncovers the scavenge ports " + str(a1, 0) +
               "° before BDC. For how many crank degrees are the ports open?";
        exp =
            "The piston covers the ports again as far after BDC as it uncovered them before "
            "it, so the period = 2 x " +
            str(a1, 0) + " = " + str(ans, 0) + "°.";
        g.p = {4, a1, 0, 0};
        g.q = numericQuestion(rng, topic, ques, ans, 0, "°", {a1, 180.0 - a1, 180.0 + 2.0 * a1},
                              exp + kw);
    } else {
        a1 = rng.uniformInt(55, 80);
        a2 = rng.uniformInt(50, 75);
        // Both angles are measured from BDC, so the period is their sum without the 180° used for
        // four-strokes.
        ans = a1 + a2;
        ques = "A two-stroke engine's exhaust valve opens " + str(a1, 0) +
               "° before BDC and closes " + str(a2, 0) +
               "° after BDC. For how many crank degrees is it open?";
        exp = "Both angles are measured from BDC on either side of it, so the period = " +
              str(a1, 0) + " + " + str(a2, 0) + " = " + str(ans, 0) + "°.";
        g.p = {5, a1, a2, 0};
        g.q = numericQuestion(rng, topic, ques, ans, 0, "°",
                              {180.0 + a1 + a2, std::fabs(a1 - a2) + 90.0, 360.0 - a1 - a2},
                              exp + kw);
    }
    return g;
}

// p: variant (0 daily output from meter readings, 1 heat needed, 2 days to fill a tank,
//    3 output from available heat), first value, second value, third value, latent heat kJ/kg
Generated fwgOutput(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Latent heat in kJ/kg, used by variants 1 and 3.
    const double hfg = rng.pick({2380.0, 2390.0, 2400.0, 2410.0});
    Generated g;
    const char* topic = "Fresh water generator output";
    const std::string kw =
        "\nKey words: fresh water generator, evaporator, distillate, latent heat";
    if (v == 0) {
        const double h = rng.pick({4.0, 6.0, 8.0, 12.0});
        // Meter reading in m³ on a 0.1 grid.
        const double r1 = rng.stepped(1000.0, 90000.0, 0.1);
        // Distillate made in the watch, from a daily rate of 10–40 t scaled to the hours.
        const double made = rng.stepped(10.0, 40.0, 0.1) / 24.0 * h;
        // The closing reading is rounded to 0.1 m³ as printed, so the answer uses the displayed
        // difference.
        const double r2b = roundTo(r1 + made, 1);
        // For example 5.0 m³ made in 6 h gives 5.0 / 6 x 24 = 20.0 t/day.
        const double prod = (r2b - r1) / h * 24.0;
        g.p = {0, r1, r2b, h, hfg};
        g.q = numericQuestion(
            rng, topic,
            "The fresh water generator's distillate meter read " + str(r1, 1) + " m³ and " +
                str(h, 0) + " hours later " + str(r2b, 1) +
                " m³. What is its output, in tonnes per day to one decimal place?",
            prod, 1, " t/day", {r2b - r1, (r2b - r1) * h, (r2b - r1) / 24.0 * h},
            "Made in " + str(h, 0) + " h = " + str(r2b - r1, 1) +
                " m³ (1 m³ of fresh water = 1 t); "
                "daily output = " +
                str(r2b - r1, 1) + " / " + str(h, 0) + " x 24 = " + str(prod, 1) + " t/day." + kw);
    } else if (v == 1) {
        const double prod = rng.stepped(10.0, 40.0, 0.5);
        // t/day x1000 / 86 400 gives kg/s; times kJ/kg gives kW. For example 20 t/day is 0.2315
        // kg/s, times 2400 gives 556 kW.
        const double kwh = prod * 1000.0 / 86400.0 * hfg;
        g.p = {1, prod, 0, 0, hfg};
        g.q = numericQuestion(
            rng, topic,
            "A fresh water generator heated by jacket cooling water produces " + str(prod, 1) +
                " t of distillate per day. Taking the latent heat of evaporation at its vacuum "
                "as " +
                str(hfg, 0) +
                " kJ/kg and ignoring the heat to warm the feed, what heat must the jacket water "
                "supply, in kW to the nearest kW?",
            kwh, 0, " kW",
            {prod * hfg / 24.0, prod * 1000.0 / 3600.0 * hfg,
             prod * 4.18 * 1000.0 / 86400.0 * 60.0},
            "Mass flow = " + str(prod, 1) +
                " x 1000 / 86 400 = " + str(prod * 1000.0 / 86400.0, 4) +
                " kg/s; heat = " + str(prod * 1000.0 / 86400.0, 4) + " x " + str(hfg, 0) + " = " +
                str(kwh, 0) + " kW." + kw,
            2);
    } else if (v == 2) {
        const double cap = rng.uniformInt(10, 60) * 5;
        // Water aboard is 10–60 % of capacity, in whole tonnes.
        const double now = std::round(cap * rng.stepped(0.1, 0.6, 0.01));
        const double prod = rng.stepped(15.0, 35.0, 0.5);
        // Consumption is at least 4 t/day below production, so the net gain and the day count are
        // positive.
        const double use = rng.stepped(5.0, prod - 4.0, 0.5);
        // Space left over net daily gain. For example 150 - 60 = 90 t at 25 - 10 = 15 t/day takes
        // 6.0 days.
        const double days = (cap - now) / (prod - use);
        g.p = {2, cap, now, prod, use};
        g.q = numericQuestion(
            rng, topic,
            "The fresh water tanks hold " + str(now, 0) + " t of their " + str(cap, 0) +
                " t capacity. The generator makes " + str(prod, 1) + " t/day and the ship uses " +
                str(use, 1) +
                " t/day. In how many days will the tanks be full, to one decimal place?",
            days, 1, " days", {(cap - now) / prod, cap / (prod - use), (cap - now) / (prod + use)},
            "Net gain = " + str(prod, 1) + " - " + str(use, 1) + " = " + str(prod - use, 1) +
                " t/day; space = " + str(cap, 0) + " - " + str(now, 0) + " = " + str(cap - now, 0) +
                " t; days = " + str(cap - now, 0) + " / " + str(prod - use, 1) + " = " +
                str(days, 1) + "." + kw);
    } else {
        const double q = rng.uniformInt(30, 150) * 10;
        // kW over kJ/kg gives kg/s; times 86 400 s gives kg/day, and /1000 gives t/day. For
        // example 1000 kW at 2400 kJ/kg gives 36.0 t/day.
        const double prod = q * 86400.0 / hfg / 1000.0;
        g.p = {3, q, 0, 0, hfg};
        g.q = numericQuestion(
            rng, topic,
            "Jacket cooling water can give " + str(q, 0) +
                " kW to the fresh water generator. Taking the latent heat of evaporation at its "
                "vacuum as " +
                str(hfg, 0) +
                " kJ/kg and ignoring the heat to warm the feed, what is the most it can make, in "
                "tonnes per day to one decimal place?",
            prod, 1, " t/day",
            {q * 3600.0 / hfg / 1000.0, q / hfg * 1000.0, q * 86400.0 / (4.18 * 60.0) / 1000.0},
            "Distillate = Q / latent heat = " + str(q, 0) + " / " + str(hfg, 0) + " = " +
                str(q / hfg, 4) + " kg/s; x 86 400 / 1000 = " + str(prod, 1) + " t/day." + kw);
    }
    return g;
}

// ---- pumping systems ------------------------------------------------------------------------

struct Liquid {
    // Printed in the stems, with the density in brackets.
    const char* name;
    double rho;  // kg/m³
};
// Four liquids; `k` and `k2` index them and are stored in `p`.
constexpr std::array<Liquid, 4> kLiquids{{{"sea water", 1025.0},
                                          {"fresh water", 1000.0},
                                          {"heavy fuel oil", 960.0},
                                          {"marine gas oil", 850.0}}};

// p: variant (0 head from gauges, 1 discharge pressure for a lift, 2 head of another liquid,
//    3 pressure in kPa for a head), liquid, suction bar, discharge bar, height m, other liquid
Generated pumpHead(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int k = rng.uniformInt(0, static_cast<int>(kLiquids.size()) - 1);
    // Drawn from one fewer index, then pushed past `k`, so the second liquid differs from the
    // first. For example with k = 1, draws 0, 1 and 2 become 0, 2 and 3.
    int k2 = rng.uniformInt(0, static_cast<int>(kLiquids.size()) - 2);
    if (k2 >= k)
        ++k2;
    const Liquid& l = kLiquids[static_cast<std::size_t>(k)];
    const Liquid& l2 = kLiquids[static_cast<std::size_t>(k2)];
    // A negative suction reading is a vacuum, printed as a negative gauge pressure.
    const double ps = rng.stepped(-0.6, 0.8, 0.1);
    const double pd = rng.stepped(1.5, 6.0, 0.1);
    const double h = rng.uniformInt(5, 45);
    Generated g;
    g.p = {double(v), double(k), ps, pd, h, double(k2)};
    const char* topic = "Pump head from pressure gauges";
    const std::string kw = "\nKey words: pump head, pressure, p = ρ g h, gauge reading";
    const std::string gg = " Take g = 9.81 m/s².";
    if (v == 0) {
        // The gauge difference in Pa over ρ g gives metres. For example 4.0 bar against -0.4 bar
        // on sea water gives 4.4e5 / (1025 x 9.81) = 43.8 m.
        const double head = (pd - ps) * 1e5 / (l.rho * kG);
        g.q = numericQuestion(
            rng, topic,
            std::string("A pump handling ") + l.name + " (" + str(l.rho, 0) + " kg/m³) shows " +
                str(ps, 1) + " bar on its suction gauge and " + str(pd, 1) +
                " bar on its discharge gauge (negative means below atmospheric)." + gg +
                " What total head does it develop, in metres to one decimal place?",
            head, 1, " m",
            {pd * 1e5 / (l.rho * kG), (pd + ps) * 1e5 / (l.rho * kG), (pd - ps) * 1e5 / l.rho},
            "Total head = (discharge - suction) pressure / (ρ g) = (" + str(pd, 1) + " - (" +
                str(ps, 1) + ")) x 10^5 / (" + str(l.rho, 0) + " x 9.81) = " + str(head, 1) +
                " m. A vacuum on the suction adds to the head the pump makes." + kw);
    } else if (v == 1) {
        // p = ρ g h in Pa, over 10^5 to give bar. The wrong values use the ten-metres-per-bar
        // rule, leave out g, or divide by 10^4.
        const double p = l.rho * kG * h / 1e5;
        g.q = numericQuestion(
            rng, topic,
            std::string("A pump must lift ") + l.name + " (" + str(l.rho, 0) +
                " kg/m³) to a tank " + str(h, 0) +
                " m above it. Ignoring friction and with the suction at atmospheric pressure, what "
                "discharge gauge pressure is needed just to hold the column, in bar to two decimal "
                "places?" +
                gg,
            p, 2, " bar", {h / 10.0, l.rho * h / 1e5, l.rho * kG * h / 1e4},
            "p = ρ g h = " + str(l.rho, 0) + " x 9.81 x " + str(h, 0) + " = " +
                str(l.rho * kG * h, 0) + " Pa = " + str(p, 2) + " bar (1 bar = 10^5 Pa)." + kw);
    } else if (v == 2) {
        // Equal pressure means ρ1 h1 = ρ2 h2. For example 20 m of sea water equals 20 x 1025 / 850
        // = 24.1 m of gas oil.
        const double head = h * l.rho / l2.rho;
        g.q = numericQuestion(rng, topic,
                              "A pressure difference equals a head of " + str(h, 0) + " m of " +
                                  l.name + " (" + str(l.rho, 0) + " kg/m³). What head of " +
                                  l2.name + " (" + str(l2.rho, 0) +
                                  " kg/m³) is the same pressure, in metres to one decimal place?",
                              head, 1, " m", {h * l2.rho / l.rho, h, h * l.rho / 1000.0 * 1.5},
                              "Same pressure: ρ1 g h1 = ρ2 g h2, so h2 = " + str(h, 0) + " x " +
                                  str(l.rho, 0) + " / " + str(l2.rho, 0) + " = " + str(head, 1) +
                                  " m: a lighter liquid stands higher for the same pressure." + kw);
    } else {
        // The same ρ g h, divided by 1000 for kPa.
        const double kpa = l.rho * kG * h / 1000.0;
        g.q = numericQuestion(rng, topic,
                              std::string("What pressure does a column of ") + l.name + " (" +
                                  str(l.rho, 0) + " kg/m³) " + str(h, 0) +
                                  " m high exert at its foot, in kPa to one decimal place?" + gg,
                              kpa, 1, " kPa", {l.rho * h / 1000.0, kpa / 100.0, kpa * 10.0},
                              "p = ρ g h = " + str(l.rho, 0) + " x 9.81 x " + str(h, 0) + " = " +
                                  str(l.rho * kG * h, 0) + " Pa = " + str(kpa, 1) + " kPa." + kw);
    }
    return g;
}

// p: variant (0 time to discharge, 1 rate needed, 2 ballast left), tonnes, pumps, rate m³/h each,
//    hours (v1 available, v2 elapsed)
Generated ballastRate(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Ballast mass is 300 to 6000 t in steps of 10.
    const double m = rng.uniformInt(30, 600) * 10;
    // One or two pumps; the stem's wording and some wrong values depend on the count.
    const double n = rng.uniformInt(1, 2);
    // Rated rate per pump, a multiple of 25 m³/h from 250 to 1500.
    const double q = rng.uniformInt(10, 60) * 25;
    Generated g;
    const char* topic = "Ballast pumping: time and rate";
    const std::string kw =
        "\nKey words: ballast pump, pumping rate, sea water density, ballast "
        "operation";
    const std::string pumps = str(n, 0) + " ballast pump" + (n > 1 ? "s" : "") + " of " +
                              str(q, 0) + " m³/h" + (n > 1 ? " each" : "");
    if (v == 0) {
        // Tonnes over 1.025 give m³, which over the combined rate give hours. For example 2050 t
        // is 2000 m³, and with two 500 m³/h pumps that takes 2.0 h.
        const double t = m / 1.025 / (n * q);
        g.p = {0, m, n, q, 0};
        // The second wrong value uses one pump's rate, scaled by 1.5 when only one pump is fitted
        // so it does not equal the answer.
        g.q = makeQuestion(
            rng, topic,
            str(m, 0) + " t of sea-water ballast (1.025 t/m³) is to be discharged with " + pumps +
                ". How long does it take at the rated rate, to the nearest minute?",
            hm(t),
            {hm(m / (n * q)), hm(m / 1.025 / q * (n > 1 ? 1.0 : 1.5)),
             hm(m * 1.025 / (n * q) + 0.5), hm(t * 0.8)},
            "Volume = " + str(m, 0) + " / 1.025 = " + str(m / 1.025, 1) +
                " m³; rate = " + str(n * q, 0) + " m³/h; time = " + str(m / 1.025, 1) + " / " +
                str(n * q, 0) + " = " + str(t, 3) + " h = " + hm(t) + "." + kw);
    } else if (v == 1) {
        const double avail = rng.pick({2.0, 3.0, 4.0, 5.0, 6.0, 8.0});
        // Volume over the hours available gives the rate.
        const double r = m / 1.025 / avail;
        g.p = {1, m, 0, 0, avail};
        g.q = numericQuestion(
            rng, topic,
            "Cargo work will be finished in " + str(avail, 0) + " hours, by which time " +
                str(m, 0) +
                " t of sea-water ballast (1.025 t/m³) must be taken in. What pumping rate is "
                "needed, in m³/h to the nearest whole number?",
            r, 0, " m³/h", {m / avail, m * 1.025 / avail, m / 1.025 / avail / 60.0 * 10.0},
            "Volume = " + str(m, 0) + " / 1.025 = " + str(m / 1.025, 1) + " m³; rate = " +
                str(m / 1.025, 1) + " / " + str(avail, 0) + " = " + str(r, 0) + " m³/h." + kw);
    } else {
        // Whole five minutes, always short of the time that empties the tanks.
        const double t = std::max(1.0, std::floor(std::min(m / 1.025 / (n * q), 12.0) *
                                                  rng.stepped(0.2, 0.9, 0.05) * 12.0)) /
                         12.0;
        // `t` above is whole five-minute steps, 20–90 % of the time to empty and capped at 12 h,
        // so some ballast is left. For example 2000 m³ at 1000 m³/h with t = 1.5 h removes 1537.5
        // t of 2050 t, leaving 513 t.
        const double left = m - n * q * t * 1.025;
        g.p = {2, m, n, q, t};
        g.q = numericQuestion(
            rng, topic,
            "The ballast tanks hold " + str(m, 0) + " t of sea water (1.025 t/m³). After " + hm(t) +
                " of pumping out with " + pumps +
                ", how much ballast is left, in tonnes to the nearest tonne?",
            left, 0, " t",
            {m - n * q * t, m - q * t * 1.025 * (n > 1 ? 0.5 : 2.0), n * q * t * 1.025},
            "Pumped = " + str(n * q, 0) + " m³/h x " + str(t, 2) + " h = " + str(n * q * t, 1) +
                " m³ = " + str(n * q * t * 1.025, 1) + " t; left = " + str(m, 0) + " - " +
                str(n * q * t * 1.025, 1) + " = " + str(left, 0) + " t." + kw);
    }
    return g;
}

// p: variant (0 ingress from level rise, 1 time to pump out against an inflow, 2 bilge main
//    diameter, 3 bilge pump capacity), a, b, c, d
Generated bilgeIngress(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    Generated g;
    const char* topic = "Bilge ingress and bilge pump capacity";
    const std::string kw = "\nKey words: bilge system, ingress, bilge main, SOLAS II-1/35-1";
    if (v == 0) {
        const double area = rng.stepped(10.0, 80.0, 0.5);
        const double rise = rng.uniformInt(5, 60) * 5;
        const double mins = rng.pick({10.0, 15.0, 20.0, 30.0, 45.0, 60.0});
        // m² times mm over 1000 gives m³, and over the minutes as hours gives m³/h. For example 40
        // m² x 150 mm = 6 m³ in 20 min, which is 18.0 m³/h.
        const double q = area * rise / 1000.0 / (mins / 60.0);
        g.p = {0, area, rise, mins, 0};
        g.q = numericQuestion(
            rng, topic,
            "The water level in a flooded pump room of " + str(area, 1) + " m² floor area rose " +
                str(rise, 0) + " mm in " + str(mins, 0) +
                " minutes. What is the rate of ingress, in m³/h to one decimal place?",
            q, 1, " m³/h",
            {area * rise / 1000.0, area * rise / 1000.0 / mins,
             area * rise / 100.0 / (mins / 60.0)},
            "Volume = " + str(area, 1) + " x " + str(rise / 1000.0, 3) + " = " +
                str(area * rise / 1000.0, 3) + " m³ in " + str(mins, 0) +
                " min; rate = " + str(area * rise / 1000.0, 3) + " x 60 / " + str(mins, 0) + " = " +
                str(q, 1) + " m³/h." + kw);
    } else if (v == 1) {
        const double vol = rng.uniformInt(10, 150);
        const double qp = rng.uniformInt(6, 40) * 5;
        // The leak is 10–70 % of the pump rate, rounded to whole m³/h, so the net rate stays
        // positive for every pump size drawn.
        const double in = std::round(qp * rng.stepped(0.1, 0.7, 0.05));
        // Time to dry is the water present over the net of pump rate minus leak.
        const double t = vol / (qp - in);
        g.p = {1, vol, qp, in, 0};
        g.q = makeQuestion(
            rng, topic,
            str(vol, 0) + " m³ of water lies in a compartment and leaks in at " + str(in, 0) +
                " m³/h. The bilge pump delivers " + str(qp, 0) +
                " m³/h. How long will it take to pump the compartment dry, to the nearest minute?",
            hm(t), {hm(vol / qp), hm(vol / (qp + in)), hm(t * 1.5), hm(t + 1.0)},
            "Net rate = " + str(qp, 0) + " - " + str(in, 0) + " = " + str(qp - in, 0) +
                " m³/h; time = " + str(vol, 0) + " / " + str(qp - in, 0) + " = " + str(t, 3) +
                " h = " + hm(t) + "." + kw);
    } else if (v == 2) {
        const double len = rng.uniformInt(60, 250);
        // Breadth is 0.13–0.17 of length and depth 0.45–0.65 of breadth, each rounded to 0.1 m as
        // printed.
        const double b = roundTo(len * rng.stepped(0.13, 0.17, 0.005), 1);
        const double d = roundTo(b * rng.stepped(0.45, 0.65, 0.01), 1);
        // The formula quoted in the stem. For example L 150, B 22.5, D 12.4 gives 25 + 1.68 x
        // √(150 x 34.9) = 146.5, so 147 mm.
        const double dia = 25.0 + 1.68 * std::sqrt(len * (b + d));
        g.p = {2, len, b, d, 0};
        g.q = numericQuestion(
            rng, topic,
            "A cargo ship has L = " + str(len, 0) + " m, B = " + str(b, 1) +
                " m and D = " + str(d, 1) +
                " m. By SOLAS regulation II-1/35-1, d = 25 + 1.68 √(L (B + D)) mm. What "
                "internal diameter must the main bilge line have, to the nearest mm?",
            dia, 0, " mm",
            {1.68 * std::sqrt(len * (b + d)), 25.0 + 1.68 * std::sqrt(len * b + d),
             25.0 + 1.68 * std::sqrt(len * b * d) / 3.0},
            "d = 25 + 1.68 √(" + str(len, 0) + " x (" + str(b, 1) + " + " + str(d, 1) +
                ")) = 25 + 1.68 x " + str(std::sqrt(len * (b + d)), 2) + " = " + str(dia, 0) +
                " mm (SOLAS II-1/35-1; the nearest standard size is then fitted)." + kw);
    } else {
        const double dia = rng.uniformInt(16, 40) * 5;
        // Velocity 2 m/s times the bore area in m², x3600 for m³/h. For example 150 mm gives
        // 0.01767 x 2 x 3600 = 127 m³/h.
        const double q = 2.0 * kPi / 4.0 * std::pow(dia / 1000.0, 2) * 3600.0;
        g.p = {3, dia, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "The main bilge line has an internal diameter of " + str(dia, 0) +
                " mm. SOLAS regulation II-1/35-1 requires each power bilge pump to move water "
                "through it at not less than 2 m/s. What is the least pump capacity, in m³/h to "
                "the nearest whole number?",
            q, 0, " m³/h",
            {2.0 * kPi * std::pow(dia / 1000.0, 2) * 3600.0,
             2.0 * kPi / 4.0 * std::pow(dia / 1000.0, 2) * 60.0 * 10.0,
             2.0 * kPi / 4.0 * std::pow(dia / 2000.0, 2) * 3600.0},
            "Area = π/4 x " + str(dia / 1000.0, 3) +
                "² = " + str(kPi / 4.0 * std::pow(dia / 1000.0, 2), 5) +
                " m²; Q = 2 m/s x area x 3600 = " + str(q, 0) + " m³/h." + kw);
    }
    return g;
}

// p: variant (0 velocity, 1 bore for a velocity, 2 flow from velocity), flow m³/h, bore mm,
//    velocity m/s
Generated pipeVelocity(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Bore is a multiple of 5 mm from 25 to 300.
    const double bore = rng.uniformInt(5, 60) * 5;
    const double vel = rng.stepped(0.5, 3.0, 0.1);
    // Bore area in m², shared by every variant.
    const double area = kPi / 4.0 * std::pow(bore / 1000.0, 2);
    // Whole m³/h of flow at the drawn velocity; variants 0 and 1 print it, so their answers come
    // back close to `vel`.
    const double flow = std::round(vel * area * 3600.0);
    Generated g;
    const char* topic = "Flow velocity in pipelines";
    const std::string kw = "\nKey words: flow velocity, Q = A v, pipe bore, pipeline";
    if (v == 0) {
        // A flow below 0.5 m³/h rounds to zero; the floor of 1 keeps the stem and the division
        // meaningful. For example 25 mm at 0.5 m/s gives 0.88, which becomes 1.
        const double f = std::max(flow, 1.0);
        const double u = f / 3600.0 / area;
        g.p = {0, f, bore, 0};
        g.q = numericQuestion(
            rng, topic,
            "A pump delivers " + str(f, 0) + " m³/h through a pipe of " + str(bore, 0) +
                " mm bore. What is the mean flow velocity, in m/s to two decimal places?",
            u, 2, " m/s",
            {f / 3600.0 / (kPi * std::pow(bore / 1000.0, 2)), f / 60.0 / area / 100.0,
             f / 3600.0 / (kPi / 4.0 * bore / 1000.0)},
            "Area = π/4 x " + str(bore / 1000.0, 3) + "² = " + str(area, 6) + " m²; v = Q / A = " +
                str(f / 3600.0, 5) + " / " + str(area, 6) + " = " + str(u, 2) + " m/s." + kw);
    } else if (v == 1) {
        const double f = std::max(flow, 1.0);
        // From Q = π d² v / 4, d = √(4 Q / (π v)) in metres, x1000 for mm. For example 100 m³/h at
        // 2 m/s needs 133 mm.
        const double d = std::sqrt(4.0 * f / 3600.0 / (kPi * vel)) * 1000.0;
        g.p = {1, f, 0, vel};
        g.q = numericQuestion(
            rng, topic,
            "A line is to carry " + str(f, 0) + " m³/h with a mean velocity of " + str(vel, 1) +
                " m/s. What internal diameter is needed, in mm to the nearest mm?",
            d, 0, " mm",
            {std::sqrt(f / 3600.0 / (kPi * vel)) * 1000.0, 4.0 * f / 3600.0 / (kPi * vel) * 1000.0,
             std::sqrt(4.0 * f / 60.0 / (kPi * vel)) * 100.0},
            "A = Q / v = " + str(f / 3600.0, 5) + " / " + str(vel, 1) + " = " +
                str(f / 3600.0 / vel, 6) + " m²; d = √(4A / π) = " + str(d, 0) + " mm." + kw,
            2);
    } else {
        // Unlike variants 0 and 1, the exact unrounded flow is the answer, asked to one decimal.
        const double f = vel * area * 3600.0;
        g.p = {2, 0, bore, vel};
        g.q = numericQuestion(
            rng, topic,
            "Liquid flows at a mean velocity of " + str(vel, 1) + " m/s in a pipe of " +
                str(bore, 0) + " mm bore. What is the flow rate, in m³/h to one decimal place?",
            f, 1, " m³/h",
            {vel * area * 60.0, vel * kPi * std::pow(bore / 1000.0, 2) * 3600.0,
             vel * area * 3600.0 / 4.0 * 10.0},
            "Q = A v = π/4 x " + str(bore / 1000.0, 3) + "² x " + str(vel, 1) + " = " +
                str(vel * area, 5) + " m³/s x 3600 = " + str(f, 1) + " m³/h." + kw);
    }
    return g;
}

// p: variant (0 flow, 1 head, 2 power, 3 speed for a flow), rpm 1, rpm 2, flow m³/h, head m,
//    power kW
Generated pumpAffinity(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // The first speed is a common motor speed.
    const double n1 = rng.pick({1150.0, 1450.0, 1750.0, 1770.0, 2900.0, 3500.0});
    double n2 = n1;
    // Redraws until the new speed, 60–110 % of the first rounded to 10 rpm, differs by at least 50
    // rpm, so the answer is not close to the starting value.
    while (std::fabs(n2 - n1) < 50.0)
        n2 = std::round(n1 * rng.stepped(0.6, 1.1, 0.01) / 10.0) * 10.0;
    const double q = rng.uniformInt(10, 120) * 5;
    const double h = rng.uniformInt(10, 60);
    const double pw = rng.stepped(5.0, 150.0, 0.5);
    // Speed ratio; flow scales with r, head with r² and power with r³. For example r = 0.8 gives
    // 80 %, 64 % and 51.2 %.
    const double r = n2 / n1;
    Generated g;
    g.p = {double(v), n1, n2, q, h, pw};
    const char* topic = "Centrifugal pump speed changes (affinity laws)";
    const std::string kw = "\nKey words: affinity laws, centrifugal pump, variable speed drive";
    const std::string pump = "A centrifugal pump running at " + str(n1, 0) + " rpm delivers " +
                             str(q, 0) + " m³/h against " + str(h, 0) + " m head and absorbs " +
                             str(pw, 1) + " kW. ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            pump + "What will it deliver at " + str(n2, 0) + " rpm, in m³/h to one decimal place?",
            q * r, 1, " m³/h", {q * r * r, q * r * r * r, q / r},
            "Flow varies as speed: Q2 = " + str(q, 0) + " x " + str(n2, 0) + " / " + str(n1, 0) +
                " = " + str(q * r, 1) + " m³/h." + kw);
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              pump + "What head will it develop at " + str(n2, 0) +
                                  " rpm, in metres to one decimal place?",
                              h * r * r, 1, " m", {h * r, h * r * r * r, h / (r * r)},
                              "Head varies as speed squared: H2 = " + str(h, 0) + " x (" +
                                  str(n2, 0) + " / " + str(n1, 0) + ")² = " + str(h * r * r, 1) +
                                  " m." + kw);
    } else if (v == 2) {
        g.q =
            numericQuestion(rng, topic,
                            pump + "What power will it absorb at " + str(n2, 0) +
                                " rpm, in kW to one decimal place?",
                            pw * r * r * r, 1, " kW", {pw * r, pw * r * r, pw / (r * r * r)},
                            "Power varies as speed cubed: P2 = " + str(pw, 1) + " x (" +
                                str(n2, 0) + " / " + str(n1, 0) + ")³ = " + str(pw * r * r * r, 1) +
                                " kW: a small speed reduction saves much power." + kw);
    } else {
        // Target flow is rounded to whole m³/h as printed; the speed is worked back from it by the
        // same linear law.
        const double q2 = std::round(q * r);
        const double n = n1 * q2 / q;
        g.q = numericQuestion(
            rng, topic,
            pump + "At what speed will it deliver " + str(q2, 0) +
                " m³/h, in rpm to the nearest whole number?",
            n, 0, " rpm",
            {n1 * std::sqrt(q2 / q), n1 * std::pow(q2 / q, 1.0 / 3.0) * 0.9, n1 * q / q2},
            "Flow varies as speed: n2 = " + str(n1, 0) + " x " + str(q2, 0) + " / " + str(q, 0) +
                " = " + str(n, 0) + " rpm." + kw);
    }
    return g;
}

// p: variant (0 time to process the holding tank, 1 quantity from hour-meter readings, 2 days to
//    fill the holding tank), a, b, c
Generated owsThroughput(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Rated separator throughput in m³/h, shared by variants 0 and 1.
    const double cap = rng.pick({1.0, 2.0, 2.5, 5.0, 10.0});
    Generated g;
    const char* topic = "Oily-water separator throughput and the Oil Record Book";
    const std::string kw =
        "\nKey words: oily-water separator, bilge holding tank, Oil Record "
        "Book, 15 ppm";
    if (v == 0) {
        const double vol = rng.stepped(3.0, 40.0, 0.5);
        // Hours to process the tank contents at rated throughput.
        const double t = vol / cap;
        g.p = {0, cap, vol, 0};
        g.q = makeQuestion(
            rng, topic,
            "The bilge holding tank holds " + str(vol, 1) + " m³. The " + str(cap, 1) +
                " m³/h oily-water separator processes it at its rated throughput. How long does "
                "it take, to the nearest minute?",
            hm(t), {hm(cap / vol * 10.0), hm(t * 1.5), hm(t / 2.0), hm(t + 2.0)},
            "Time = " + str(vol, 1) + " / " + str(cap, 1) + " = " + str(t, 3) + " h = " + hm(t) +
                ". The overboard discharge must stay within 15 ppm (MARPOL Annex I, regulation "
                "15), which the 15 ppm alarm and automatic stop ensure." +
                kw);
    } else if (v == 1) {
        const double h1 = rng.stepped(100.0, 9000.0, 0.1);
        const double run = rng.stepped(1.0, 10.0, 0.1);
        // The stop reading is rounded to 0.1 h, so the running time is the printed difference.
        const double h2 = roundTo(h1 + run, 1);
        const double q = (h2 - h1) * cap;
        g.p = {1, cap, h1, h2};
        g.q = numericQuestion(
            rng, topic,
            "The " + str(cap, 1) + " m³/h oily-water separator's hour meter read " + str(h1, 1) +
                " h when started and " + str(h2, 1) +
                " h when stopped. What quantity of bilge water was processed, for the Oil Record "
                "Book entry, in m³ to one decimal place?",
            q, 1, " m³", {h2 * cap, (h2 - h1) / cap, (h2 - h1) * cap * 0.85},
            "Quantity = running time x throughput = (" + str(h2, 1) + " - " + str(h1, 1) + ") x " +
                str(cap, 1) + " = " + str(q, 1) +
                " m³, entered under code D in Part I of the Oil Record Book." + kw);
    } else {
        const double c = rng.stepped(5.0, 40.0, 0.5);
        const double now = roundTo(c * rng.stepped(0.1, 0.7, 0.01), 1);
        const double rate = rng.stepped(0.3, 3.0, 0.1);
        // Days until the 90 % level. The tank starts at no more than 70 % full, so the room is
        // positive. For example 20 m³ x 0.9 - 8 = 10 m³ at 0.5 m³/day takes 20.0 days.
        const double days = (c * 0.9 - now) / rate;
        g.p = {2, c, now, rate};
        g.q = numericQuestion(
            rng, topic,
            "The " + str(c, 1) + " m³ bilge holding tank holds " + str(now, 1) +
                " m³ and bilge water collects at " + str(rate, 1) +
                " m³ per day. It is pumped out when 90 % full. In how many days is that, to one "
                "decimal place?",
            days, 1, " days", {(c - now) / rate, c * 0.9 / rate, (c * 0.9 - now) * rate},
            "90 % = " + str(c * 0.9, 2) + " m³; room = " + str(c * 0.9, 2) + " - " + str(now, 1) +
                " = " + str(c * 0.9 - now, 2) + " m³; days = " + str(c * 0.9 - now, 2) + " / " +
                str(rate, 1) + " = " + str(days, 1) + "." + kw);
    }
    return g;
}

// ---- electrical systems and control ---------------------------------------------------------

// p: variant (0 frequency from pole pairs, 1 speed for a frequency, 2 full-load frequency from
//    droop, 3 frequency at part load, 4 no-load setting), poles, rpm, rated Hz, droop %,
//    no-load Hz, load %
Generated genDroop(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double fr = rng.pick({50.0, 60.0});
    const double poles = rng.pick({4.0, 6.0, 8.0, 10.0, 12.0});
    // Synchronous speed for the rated frequency. For example 60 Hz with 6 poles gives 1200 rpm.
    const double nsync = 120.0 * fr / poles;
    // Actual speed is 96–103 % of synchronous, rounded to whole rpm, so variant 0 seldom gives
    // exactly the rated frequency.
    const double rpm = std::round(nsync * rng.stepped(0.96, 1.03, 0.005));
    const double droop = rng.pick({2.0, 3.0, 4.0, 5.0});
    // No-load frequency is rated frequency raised by 50–100 % of the droop, rounded to 0.01 Hz.
    // For example 60 Hz and 4 % at 0.75 gives 61.80 Hz.
    const double fnl = roundTo(fr * (1.0 + droop / 100.0 * rng.stepped(0.5, 1.0, 0.1)), 2);
    // Part load is 15 to 95 % in steps of 5.
    const double load = rng.uniformInt(3, 19) * 5;
    Generated g;
    g.p = {double(v), poles, rpm, fr, droop, fnl, load};
    const char* topic = "Generator frequency, pole pairs and governor droop";
    const std::string kw = "\nKey words: generator frequency, pole pairs, governor droop, speed";
    const std::string droopDef = "Its governor droop is " + str(droop, 0) +
                                 " % of rated frequency (" + str(fr, 0) +
                                 " Hz) from no load to full load, varying linearly. ";
    if (v == 0) {
        // Pole pairs times revolutions per second. For example 3 pairs at 1200 rpm gives 60.00 Hz.
        const double f = poles / 2.0 * rpm / 60.0;
        g.q = numericQuestion(
            rng, topic,
            "An alternator has " + str(poles / 2.0, 0) + " pairs of poles and runs at " +
                str(rpm, 0) + " rpm. What frequency does it generate, in Hz to two decimal places?",
            f, 2, " Hz",
            {poles * rpm / 60.0, poles / 2.0 * rpm / 120.0, rpm / (poles / 2.0) / 60.0 * 10.0},
            "f = pole pairs x rev/s = " + str(poles / 2.0, 0) + " x " + str(rpm, 0) +
                " / 60 = " + str(f, 2) + " Hz (the same as f = poles x rpm / 120 with " +
                str(poles, 0) + " poles)." + kw);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "At what speed must a " + str(poles, 0) + "-pole alternator run to generate " +
                str(fr, 0) + " Hz, in rpm?",
            nsync, 0, " rpm",
            {60.0 * fr / poles, 120.0 * fr / (poles / 2.0), 60.0 * fr * poles / 2.0 / 10.0},
            "n = 120 f / poles = 120 x " + str(fr, 0) + " / " + str(poles, 0) + " = " +
                str(nsync, 0) + " rpm." + kw);
    } else if (v == 2) {
        // The full droop is subtracted in Hz. For example 61.80 - 0.04 x 60 = 59.40 Hz.
        const double f = fnl - droop / 100.0 * fr;
        g.q = numericQuestion(
            rng, topic,
            "A generator runs at " + str(fnl, 2) + " Hz on no load. " + droopDef +
                "What is its frequency at full load, in Hz to two decimal places?",
            f, 2, " Hz", {fnl * (1.0 - droop / 100.0) + 0.5, fnl + droop / 100.0 * fr, fnl - droop},
            "Full-load frequency = no-load frequency - droop x rated frequency = " + str(fnl, 2) +
                " - " + str(droop / 100.0, 2) + " x " + str(fr, 0) + " = " + str(f, 2) + " Hz." +
                kw);
    } else if (v == 3) {
        // Droop varies linearly with load, so only the load fraction of it is subtracted. For
        // example at 50 % load, 61.80 - 1.20 = 60.60 Hz.
        const double f = fnl - droop / 100.0 * fr * load / 100.0;
        g.q = numericQuestion(
            rng, topic,
            "A generator runs at " + str(fnl, 2) + " Hz on no load. " + droopDef +
                "What is its frequency at " + str(load, 0) +
                " % load, in Hz to two decimal places?",
            f, 2, " Hz",
            {fnl - droop / 100.0 * fr, fnl - droop / 100.0 * fr * (1.0 - load / 100.0),
             fnl + droop / 100.0 * fr * load / 100.0},
            "Drop = droop x rated frequency x load fraction = " + str(droop / 100.0, 2) + " x " +
                str(fr, 0) + " x " + str(load / 100.0, 2) + " = " +
                str(droop / 100.0 * fr * load / 100.0, 3) + " Hz; f = " + str(fnl, 2) + " - " +
                str(droop / 100.0 * fr * load / 100.0, 3) + " = " + str(f, 2) + " Hz." + kw);
    } else {
        // To reach rated frequency at full load, the no-load setting must sit one full droop above
        // it. For example 60 + 2.40 = 62.40 Hz.
        const double f = fr + droop / 100.0 * fr;
        g.q = numericQuestion(
            rng, topic,
            "A generator is to give exactly " + str(fr, 0) + " Hz at full load. " + droopDef +
                "To what no-load frequency must the governor be set, in Hz to two decimal places?",
            f, 2, " Hz", {fr - droop / 100.0 * fr, fr + droop, fr * (1.0 + droop / 100.0) * 1.02},
            "No-load = full-load frequency + droop x rated frequency = " + str(fr, 0) + " + " +
                str(droop / 100.0, 2) + " x " + str(fr, 0) + " = " + str(f, 2) + " Hz." + kw);
    }
    return g;
}

// p: variant (0 slip frequency, 1 synchroscope period, 2 incoming frequency from the period,
//    3 pointer speed in degrees per second), bus Hz, incoming Hz, period s, incoming faster (1/0)
Generated synchronising(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Busbar frequency is up to 0.3 Hz either side of 50 or 60 Hz.
    const double bus = rng.pick({50.0, 60.0}) + rng.stepped(-0.3, 0.3, 0.05);
    const double slip = rng.stepped(0.05, 0.50, 0.01);
    // In 70 of 100 draws the incoming machine runs fast; variant 2 assumes the FAST direction
    // whatever this gives.
    const bool fast = rng.chance(70);
    const double inc = bus + (fast ? slip : -slip);
    const double period = rng.pick({2.0, 2.5, 4.0, 5.0, 8.0, 10.0, 12.5, 20.0});
    Generated g;
    g.p = {double(v), roundTo(bus, 2), roundTo(inc, 2), period, fast ? 1.0 : 0.0};
    // Both frequencies are rounded as printed, and the slip is taken from the rounded pair so it
    // matches the stem.
    const double b = roundTo(bus, 2), i = roundTo(inc, 2);
    const double s = std::fabs(i - b);
    const char* topic = "Synchronising: slip frequency and synchroscope";
    const std::string kw = "\nKey words: synchronising, slip frequency, synchroscope, paralleling";
    const std::string readings = "The busbar frequency is " + str(b, 2) +
                                 " Hz and the incoming generator runs at " + str(i, 2) + " Hz. ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, readings + "What is the slip frequency, in Hz to two decimal places?", s, 2,
            " Hz", {b + i, s * 60.0, (b + i) / 2.0},
            "Slip frequency = |" + str(i, 2) + " - " + str(b, 2) + "| = " + str(s, 2) +
                " Hz: the rate at which the two voltages drift in and out of phase." + kw);
    } else if (v == 1) {
        // One pointer revolution per slip cycle. For example 0.25 Hz gives 4.00 s.
        g.q = numericQuestion(
            rng, topic,
            readings +
                "How long does the synchroscope pointer take for one revolution, in seconds to "
                "two decimal places?",
            1.0 / s, 2, " s", {s, 60.0 * s, 1.0 / (b + i) * 100.0},
            "One revolution of the pointer is one cycle of slip: period = 1 / slip = 1 / " +
                str(s, 2) + " = " + str(1.0 / s, 2) +
                " s. The breaker is closed with the pointer "
                "turning slowly in the FAST direction just before 12 o'clock." +
                kw);
    } else if (v == 2) {
        // Slip is one over the pointer period, added because FAST means the incoming set is
        // faster. For example 50.00 + 1 / 4.0 = 50.250 Hz; the incoming slot of `p` is replaced
        // with this value.
        const double f = b + 1.0 / period;
        g.p[2] = roundTo(f, 3);
        g.q = numericQuestion(
            rng, topic,
            "The busbar frequency is " + str(b, 2) +
                " Hz. The synchroscope pointer turns in the FAST direction, one revolution every " +
                str(period, 1) +
                " s. What is the incoming generator's frequency, in Hz to three decimal places?",
            f, 3, " Hz", {b - 1.0 / period, b + period / 100.0 + 0.011, b + 1.0 / period / 60.0},
            "Slip = 1 / " + str(period, 1) + " = " + str(1.0 / period, 3) +
                " Hz; FAST means the incoming machine is faster than the bars, so f = " +
                str(b, 2) + " + " + str(1.0 / period, 3) + " = " + str(f, 3) + " Hz." + kw);
    } else {
        // 360° per slip cycle. For example 0.25 Hz gives 90.0° per second.
        g.q = numericQuestion(
            rng, topic,
            readings +
                "Through how many degrees does the synchroscope pointer turn each second, to "
                "one decimal place?",
            360.0 * s, 1, "°", {s * 180.0, 360.0 / s, s * 60.0},
            "The pointer turns 360° per cycle of slip: 360 x " + str(s, 2) + " = " +
                str(360.0 * s, 1) + "° per second." + kw);
    }
    return g;
}

// p: variant (0 load of No. 1 in proportion to ratings, 1 percentage load of each, 2 load on the
//    survivor after a trip, 3 load transferred to unload No. 2), rating 1 kW, rating 2 kW,
//    total load kW
Generated loadSharing(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Ratings are multiples of 50 kW from 400 to 3000.
    const double r1 = rng.uniformInt(8, 60) * 50;
    // In 40 of 100 draws both sets have the same rating.
    const double r2 = rng.chance(40) ? r1 : rng.uniformInt(8, 60) * 50;
    // Combined load is 35–85 % of the combined rating, rounded to 10 kW.
    const double load = std::round((r1 + r2) * rng.stepped(0.35, 0.85, 0.01) / 10.0) * 10.0;
    Generated g;
    g.p = {double(v), r1, r2, load};
    const char* topic = "Load sharing between generators in parallel";
    const std::string kw = "\nKey words: load sharing, parallel operation, kW, governor";
    const std::string sets = "No. 1 generator (rated " + str(r1, 0) + " kW) and No. 2 (rated " +
                             str(r2, 0) + " kW) run in parallel carrying " + str(load, 0) + " kW. ";
    // No. 1's proportional share, used by variants 0 and 3. For example 1500 kW on sets of 1000
    // and 1500 kW gives 600 kW.
    const double l1 = load * r1 / (r1 + r2);
    if (v == 0) {
        // With equal ratings, an even split and No. 2's share would both equal the answer, so the
        // added fractions of the load move these wrong values off it.
        g.q = numericQuestion(
            rng, topic,
            sets +
                "If they share the load in proportion to their ratings, what does No. 1 carry, "
                "in kW to the nearest kW?",
            l1, 0, " kW",
            {load / 2.0 + (r1 == r2 ? load * 0.2 : 0.0),
             load * r2 / (r1 + r2) + (r1 == r2 ? load * 0.1 : 0.0), r1 * load / 1000.0},
            "Share = total x own rating / total rating = " + str(load, 0) + " x " + str(r1, 0) +
                " / " + str(r1 + r2, 0) + " = " + str(l1, 0) + " kW." + kw);
    } else if (v == 1) {
        // Proportional sharing loads both sets to the same fraction, the total over combined
        // rating.
        const double pc = load / (r1 + r2) * 100.0;
        g.q = numericQuestion(
            rng, topic,
            sets +
                "If they share in proportion to their ratings, at what percentage of its rating "
                "does each run, to one decimal place?",
            pc, 1, " %",
            {load / 2.0 / r1 * 100.0 + (r1 == r2 ? 7.0 : 0.0), load / r1 * 100.0,
             (r1 + r2) / load * 100.0},
            "Proportional sharing loads each set to the same fraction: " + str(load, 0) + " / " +
                str(r1 + r2, 0) + " x 100 = " + str(pc, 1) + " %." + kw);
    } else if (v == 2) {
        // The survivor carries everything; above 100 % the explanation adds an overload sentence.
        const double pc = load / r1 * 100.0;
        g.q = numericQuestion(
            rng, topic,
            sets +
                "No. 2 trips and the preferential trips shed no load. At what percentage of its "
                "rating is No. 1 then loaded, to one decimal place?",
            pc, 1, " %", {load / (r1 + r2) * 100.0, (load - l1) / r1 * 100.0, pc / 2.0},
            "No. 1 takes all " + str(load, 0) + " kW: " + str(load, 0) + " / " + str(r1, 0) +
                " x 100 = " + str(pc, 1) + " %" +
                (pc > 100.0 ? ", an overload: preferential tripping must shed non-essential "
                              "load to save the set"
                            : "") +
                "." + kw);
    } else {
        // No. 2's share is the remainder, and it is the load to move across before opening its
        // breaker.
        const double l2 = load - l1;
        g.q = numericQuestion(
            rng, topic,
            sets +
                "They share in proportion to their ratings. How much load must be transferred "
                "to No. 1 before No. 2's breaker is opened, in kW to the nearest kW?",
            l2, 0, " kW", {l1, load, load / 2.0 + (r1 == r2 ? load * 0.15 : 0.0)},
            "No. 2 carries " + str(load, 0) + " x " + str(r2, 0) + " / " + str(r1 + r2, 0) + " = " +
                str(l2, 0) +
                " kW; its governor is lowered until that load has passed to No. 1, then the "
                "breaker is opened with (near) zero load, avoiding a reverse-power trip or a "
                "sudden load step." +
                kw);
    }
    return g;
}

// p: variant (0 full-load current, 1 direct-on-line starting current, 2 star-delta starting
//    current, 3 input power), output kW, volts, power factor, efficiency, starting multiple
Generated motorCurrent(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double out = rng.pick({5.5, 7.5, 11.0, 15.0, 18.5, 22.0, 30.0, 37.0, 45.0, 55.0, 75.0,
                                 90.0, 110.0, 132.0, 160.0});
    // 440 V takes two of the five entries.
    const double volts = rng.pick({440.0, 440.0, 690.0, 380.0, 400.0});
    const double pf = rng.stepped(0.80, 0.90, 0.01);
    const double eff = rng.stepped(0.86, 0.95, 0.01);
    const double mult = rng.pick({5.0, 6.0, 7.0});
    // Rated output is shaft power, so it is divided by efficiency and power factor as well as √3
    // V. For example 37 kW at 440 V, pf 0.85 and 92 % gives 37 000 / 596 = 62.1 A.
    const double flc = out * 1000.0 / (std::sqrt(3.0) * volts * pf * eff);
    Generated g;
    g.p = {double(v), out, volts, pf, eff, mult};
    const char* topic = "Motor full-load and starting currents";
    const std::string kw =
        "\nKey words: full-load current, three-phase motor, efficiency, power "
        "factor, starting current";
    const std::string motor = "A three-phase " + str(volts, 0) + " V induction motor is rated " +
                              str(out, 1) + " kW output, power factor " + str(pf, 2) +
                              ", efficiency " + str(eff * 100.0, 0) + " %. ";
    // The full-load working, shared by all four explanations as their first step.
    const std::string calc = "FLC = P / (√3 x V x pf x η) = " + str(out * 1000.0, 0) +
                             " / (1.732 x " + str(volts, 0) + " x " + str(pf, 2) + " x " +
                             str(eff, 2) + ") = " + str(flc, 1) + " A";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, motor + "What is its full-load current, in A to one decimal place?", flc, 1,
            " A",
            {out * 1000.0 / (std::sqrt(3.0) * volts * pf), out * 1000.0 / (volts * pf * eff),
             out * 1000.0 / (std::sqrt(3.0) * volts)},
            calc +
                "; the rated output is mechanical, so efficiency and power factor both raise "
                "the line current." +
                kw);
    } else if (v == 1) {
        // Direct-on-line starting current is the multiple times full-load current.
        g.q = numericQuestion(
            rng, topic,
            motor + "Started direct on line it draws " + str(mult, 0) +
                " times full-load current. What is the starting current, in A to the nearest A?",
            flc * mult, 0, " A", {flc * mult / 3.0, flc, flc * mult * std::sqrt(3.0)},
            calc + "; starting current = " + str(mult, 0) + " x " + str(flc, 1) + " = " +
                str(flc * mult, 0) + " A." + kw,
            2);
    } else if (v == 2) {
        // Starting in star gives one third of the direct-on-line line current; the wrong values
        // use the full value, divide by √3, or take a third of full-load current.
        g.q = numericQuestion(
            rng, topic,
            motor + "Direct on line it would draw " + str(mult, 0) +
                " times full-load current. What line current does it draw at the start in star "
                "(star-delta starter), in A to the nearest A?",
            flc * mult / 3.0, 0, " A", {flc * mult, flc * mult / std::sqrt(3.0), flc / 3.0},
            calc + "; DOL start = " + str(mult, 0) + " x " + str(flc, 1) + " = " +
                str(flc * mult, 1) +
                " A; in star the phase voltage is 1/√3 of line voltage and the line current "
                "one third of the DOL value: " +
                str(flc * mult / 3.0, 0) + " A (torque also falls to one third)." + kw,
            2);
    } else {
        // Input kW is output over efficiency only. Power factor does not enter; two of the wrong
        // values divide by it.
        g.q = numericQuestion(rng, topic,
                              motor +
                                  "What electrical power does it take at full load, in kW to one "
                                  "decimal place?",
                              out / eff, 1, " kW", {out * eff, out / (eff * pf), out / pf},
                              "Input = output / efficiency = " + str(out, 1) + " / " + str(eff, 2) +
                                  " = " + str(out / eff, 1) +
                                  " kW (active power; the power factor affects kVA, not kW)." + kw);
    }
    return g;
}

// p: variant (0 kVA, 1 power factor, 2 kvar, 3 current from kW, 4 load in % of rating), volts,
//    amps, kW, pf, rating kVA
Generated genPanel(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double volts = rng.pick({440.0, 450.0, 690.0, 3300.0, 6600.0});
    const double rating = rng.pick({500.0, 750.0, 1000.0, 1250.0, 1500.0, 2000.0, 2500.0, 3000.0});
    const double pf = rng.stepped(0.70, 0.95, 0.01);
    // Apparent load is 30–95 % of the rating.
    const double kva = rating * rng.stepped(0.3, 0.95, 0.01);
    // Panel current is rounded to whole amps.
    const double amps = std::round(kva * 1000.0 / (std::sqrt(3.0) * volts));
    // kW is computed from the rounded amps and drawn power factor, then rounded, so the panel
    // shows a consistent set of whole figures.
    const double kw = std::round(std::sqrt(3.0) * volts * amps * pf / 1000.0);
    Generated g;
    g.p = {double(v), volts, amps, kw, pf, rating};
    const char* topic = "Generator panel readings: kW, kVA and power factor";
    const std::string kwd = "\nKey words: switchboard, kVA, kW, power factor, kvar";
    // Apparent power recomputed from the printed volts and amps, so every variant works from what
    // the stem shows.
    const double s = std::sqrt(3.0) * volts * amps / 1000.0;
    const std::string panel = "A generator's switchboard panel shows " + str(volts, 0) + " V and " +
                              str(amps, 0) + " A (three-phase)";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            panel + ". What apparent power is it supplying, in kVA to one decimal place?", s, 1,
            " kVA", {volts * amps / 1000.0, 3.0 * volts * amps / 1000.0, s * pf},
            "S = √3 x V x I = 1.732 x " + str(volts, 0) + " x " + str(amps, 0) +
                " / 1000 = " + str(s, 1) + " kVA." + kwd);
    } else if (v == 1) {
        // The power factor from the printed kW and kVA; because of rounding it can differ from the
        // drawn `pf` in the second decimal.
        g.q = numericQuestion(
            rng, topic,
            panel + " and " + str(kw, 0) + " kW. What is the power factor, to two decimal places?",
            kw / s, 2, "",
            {kw / (volts * amps / 1000.0), s / kw, std::sqrt(1.0 - std::pow(kw / s, 2))},
            "pf = P / S = " + str(kw, 0) + " / (1.732 x " + str(volts, 0) + " x " + str(amps, 0) +
                " / 1000) = " + str(kw, 0) + " / " + str(s, 1) + " = " + str(kw / s, 2) + "." +
                kwd);
    } else if (v == 2) {
        // Reactive power from the power triangle, Q = √(S² - P²).
        const double q = std::sqrt(s * s - kw * kw);
        g.q = numericQuestion(
            rng, topic,
            panel + " and " + str(kw, 0) +
                " kW. What reactive power is it supplying, in kvar to the nearest whole number?",
            q, 0, " kvar",
            {s - kw, std::sqrt(s * s + kw * kw),
             kw * std::tan(std::acos(std::min(0.99, kw / s))) * 0.5},
            "S = " + str(s, 1) + " kVA; Q = √(S² - P²) = √(" + str(s, 1) + "² - " + str(kw, 0) +
                "²) = " + str(q, 0) + " kvar." + kwd,
            2);
    } else if (v == 3) {
        // Current from kW and the drawn power factor, the one printed in this stem.
        const double i = kw * 1000.0 / (std::sqrt(3.0) * volts * pf);
        g.q = numericQuestion(
            rng, topic,
            "A " + str(volts, 0) + " V three-phase generator supplies " + str(kw, 0) +
                " kW at power factor " + str(pf, 2) +
                ". What current does it carry, in A to the nearest whole number?",
            i, 0, " A",
            {kw * 1000.0 / (std::sqrt(3.0) * volts), kw * 1000.0 / (volts * pf), i * pf * pf},
            "I = P / (√3 x V x pf) = " + str(kw * 1000.0, 0) + " / (1.732 x " + str(volts, 0) +
                " x " + str(pf, 2) + ") = " + str(i, 0) + " A." + kwd);
    } else {
        // Load as a share of the kVA rating, not the kW rating.
        const double pc = s / rating * 100.0;
        g.q = numericQuestion(
            rng, topic,
            panel + " and " + str(kw, 0) + " kW; it is rated " + str(rating, 0) +
                " kVA. What is its load as a percentage of its kVA rating, to one decimal place?",
            pc, 1, " %",
            {kw / rating * 100.0, volts * amps / 1000.0 / rating * 100.0, rating / s * 100.0 / 2.0},
            "S = √3 x " + str(volts, 0) + " x " + str(amps, 0) + " / 1000 = " + str(s, 1) +
                " kVA; " + str(s, 1) + " / " + str(rating, 0) + " x 100 = " + str(pc, 1) +
                " %. The kVA (current) decides the winding temperature, not the kW." + kwd);
    }
    return g;
}

// A controlled or measured quantity with its unit and transmitter range, used by pidOutput and
// sensorSignal.
struct Loop {
    const char* name;
    const char* unit;
    double lo, hi;  // measuring range
};
// Five loops; the boiler water level is the only one with a range that does not start at zero, so
// its span is 600 mm.
constexpr std::array<Loop, 5> kLoops{{
    {"jacket cooling water temperature", " °C", 0.0, 120.0},
    {"lubricating oil pressure", " bar", 0.0, 10.0},
    {"fuel oil viscosity", " cSt", 0.0, 50.0},
    {"boiler water level", " mm", -300.0, 300.0},
    {"heavy fuel oil temperature", " °C", 0.0, 200.0},
}};

// p: variant (0 proportional output change, 1 gain from band, 2 band from gain, 3 integral
//    action after a time), loop, proportional band %, error in units, integral time s, time s
Generated pidOutput(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int k = rng.uniformInt(0, static_cast<int>(kLoops.size()) - 1);
    const Loop& l = kLoops[static_cast<std::size_t>(k)];
    // Proportional bands from 20 to 200 %, giving gains from 5 down to 0.5.
    const double pb = rng.pick({20.0, 25.0, 40.0, 50.0, 80.0, 100.0, 125.0, 150.0, 200.0});
    const double span = l.hi - l.lo;
    // The error is 1–8 % of span, rounded to 0.1 unit as printed.
    const double err = roundTo(span * rng.stepped(0.01, 0.08, 0.005), 1);
    const double ti = rng.pick({20.0, 30.0, 60.0, 90.0, 120.0, 240.0});
    const double t = rng.pick({10.0, 15.0, 30.0, 60.0});
    Generated g;
    g.p = {double(v), double(k), pb, err, ti, t};
    const char* topic = "Controller action: proportional band and integral time";
    const std::string kw = "\nKey words: proportional band, gain, integral action, PID controller";
    const std::string loop = std::string("A controller of ") + l.name +
                             " has a measuring range of " + str(l.lo, 0) + " to " + str(l.hi, 0) +
                             l.unit + " and a proportional band of " + str(pb, 0) + " %. ";
    // The error as a percentage of the measuring range; the output change is worked from this.
    const double ePct = err / span * 100.0;
    if (v == 0) {
        // Output change is the error percentage times the gain 100 / PB. For example 6 °C on a 120
        // °C span is 5 %, and at a 50 % band the gain of 2 makes it 10.0 %.
        const double out = ePct * 100.0 / pb;
        g.q = numericQuestion(
            rng, topic,
            loop + "The measured value moves " + str(err, 1) + l.unit +
                " from the set point. By how much does the proportional action change the output, "
                "in % of its range to one decimal place?",
            out, 1, " %", {ePct * pb / 100.0, err * 100.0 / pb, ePct},
            "Error = " + str(err, 1) + " / " + str(span, 0) + " x 100 = " + str(ePct, 2) +
                " % of range; gain = 100 / PB = " + str(100.0 / pb, 2) + "; output change = " +
                str(ePct, 2) + " x " + str(100.0 / pb, 2) + " = " + str(out, 1) + " %." + kw,
            2);
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              "A controller has a proportional band of " + str(pb, 0) +
                                  " %. What is its proportional gain, to two decimal places?",
                              100.0 / pb, 2, "",
                              {pb / 100.0 + 0.1, 1.0 / pb * 10.0, 100.0 / pb * 2.0},
                              "Gain = 100 / PB = 100 / " + str(pb, 0) + " = " + str(100.0 / pb, 2) +
                                  ": a narrow band means a high gain." + kw);
    } else if (v == 2) {
        // The gain is printed to two decimals, and the band is worked back from that rounded
        // value. For example PB 150 gives 0.67, and 100 / 0.67 = 149 %.
        const double gain = 100.0 / pb;
        g.q = numericQuestion(
            rng, topic,
            std::string("A controller of ") + l.name + " has a proportional gain of " +
                str(gain, 2) + ". What is its proportional band, in % to the nearest whole number?",
            100.0 / roundTo(gain, 2), 0, " %",
            {roundTo(gain, 2) * 100.0, 1.0 / roundTo(gain, 2) * 10.0,
             100.0 / roundTo(gain, 2) / 2.0},
            "PB = 100 / gain = 100 / " + str(gain, 2) + " = " + str(100.0 / roundTo(gain, 2), 0) +
                " %: the change of input, in % of range, that moves the output over its full "
                "range." +
                kw);
    } else {
        const double p = ePct * 100.0 / pb;
        // Integral action repeats the proportional change once per integral time. For example 10 %
        // over 30 s with a 60 s integral time adds 5.00 %.
        const double i = p * t / ti;
        g.q = numericQuestion(
            rng, topic,
            loop + "Its integral time is " + str(ti, 0) + " s. A steady error of " + str(err, 1) +
                l.unit +
                " persists. How much does the integral action alone add to the output in " +
                str(t, 0) + " s, in % of its range to two decimal places?",
            i, 2, " %", {p * ti / t, ePct * t / ti, p},
            "Proportional change = " + str(ePct, 2) + " x 100 / " + str(pb, 0) + " = " + str(p, 3) +
                " %; integral action repeats it once every integral time, so in " + str(t, 0) +
                " s it adds " + str(p, 3) + " x " + str(t, 0) + " / " + str(ti, 0) + " = " +
                str(i, 2) + " %, removing the offset the proportional action alone leaves." + kw,
            2);
    }
    return g;
}

// p: variant (0 value from a 4-20 mA signal, 1 signal for a value, 2 signal in % of span,
//    3 value from a 0-10 V signal), loop, signal (mA or V), value
Generated sensorSignal(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int k = rng.uniformInt(0, static_cast<int>(kLoops.size()) - 1);
    const Loop& l = kLoops[static_cast<std::size_t>(k)];
    const double span = l.hi - l.lo;
    // Current is 4.5–19.5 mA, inside the live-zero range.
    const double ma = rng.stepped(4.5, 19.5, 0.1);
    // The value is 5–95 % up the span, rounded to one decimal as printed.
    const double val = roundTo(l.lo + span * rng.stepped(0.05, 0.95, 0.01), 1);
    const double volt = rng.stepped(0.5, 9.5, 0.1);
    Generated g;
    // The signal slot holds volts for variant 3 and milliamps for the rest.
    g.p = {double(v), double(k), v == 3 ? volt : ma, val};
    const char* topic = "Transmitter signals: 4-20 mA and 0-10 V";
    const std::string kw = "\nKey words: transmitter, 4-20 mA, live zero, measuring range";
    const std::string tx = std::string("A ") + l.name + " transmitter is ranged " + str(l.lo, 0) +
                           " to " + str(l.hi, 0) + l.unit;
    if (v == 0) {
        // 16 mA spans the range above the 4 mA live zero. For example 12 mA on 0–10 bar gives 5.0
        // bar, and 8 mA on -300 to 300 mm gives -150.0 mm.
        const double x = l.lo + (ma - 4.0) / 16.0 * span;
        // When the range starts at zero, forgetting to add the low end gives the right value, so
        // that wrong value is raised by a tenth of the span.
        g.q = numericQuestion(
            rng, topic,
            tx + " for 4 to 20 mA. It sends " + str(ma, 1) +
                " mA. What value does it indicate, to one decimal place?",
            x, 1, l.unit,
            {l.lo + ma / 20.0 * span, l.lo + (ma - 4.0) / 20.0 * span,
             (ma - 4.0) / 16.0 * span + (l.lo == 0.0 ? span * 0.1 : 0.0)},
            "Value = low + (I - 4) / 16 x span = " + str(l.lo, 0) + " + (" + str(ma, 1) +
                " - 4) / 16 x " + str(span, 0) + " = " + str(x, 1) + l.unit +
                ". The 4 mA live zero lets a broken wire (0 mA) be told from a zero reading." + kw);
    } else if (v == 1) {
        // The inverse: 4 mA plus the value's fraction of span times 16 mA.
        const double i = 4.0 + (val - l.lo) / span * 16.0;
        g.q = numericQuestion(
            rng, topic,
            tx + " for 4 to 20 mA. What current should it send when the " + l.name + " is " +
                str(val, 1) + l.unit + ", in mA to two decimal places?",
            i, 2, " mA",
            {(val - l.lo) / span * 20.0, (val - l.lo) / span * 16.0,
             4.0 + (val - l.lo) / span * 20.0},
            "I = 4 + (value - low) / span x 16 = 4 + (" + str(val, 1) + " - " + str(l.lo, 0) +
                ") / " + str(span, 0) + " x 16 = " + str(i, 2) + " mA." + kw);
    } else if (v == 2) {
        // Percentage of span ignores the range itself and uses only the current above 4 mA.
        const double pc = (ma - 4.0) / 16.0 * 100.0;
        g.q = numericQuestion(
            rng, topic,
            tx + " for 4 to 20 mA and sends " + str(ma, 1) +
                " mA. What percentage of its span does this represent, to one decimal place?",
            pc, 1, " %", {ma / 20.0 * 100.0, (ma - 4.0) / 20.0 * 100.0, ma / 16.0 * 100.0},
            "Percentage = (I - 4) / 16 x 100 = (" + str(ma, 1) +
                " - 4) / 16 x 100 = " + str(pc, 1) + " %." + kw);
    } else {
        // A 0–10 V output has no live zero, so the fraction is simply volts over 10.
        const double x = l.lo + volt / 10.0 * span;
        g.q = numericQuestion(
            rng, topic,
            tx + " for a 0 to 10 V output. It gives " + str(volt, 1) +
                " V. What value does it indicate, to one decimal place?",
            x, 1, l.unit,
            {l.lo + (volt - 2.0) / 8.0 * span,
             volt / 10.0 * span + (l.lo == 0.0 ? span * 0.1 : 0.0), l.lo + volt / 20.0 * span},
            "Value = low + V / 10 x span = " + str(l.lo, 0) + " + " + str(volt, 1) + " / 10 x " +
                str(span, 0) + " = " + str(x, 1) + l.unit + "." + kw);
    }
    return g;
}

// p: variant (0 current, 1 endurance, 2 capacity for the required period, 3 lamps supplied),
//    lamps, watts each, volts, capacity Ah, usable fraction, hours required
Generated emergencyBattery(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double lamps = rng.uniformInt(10, 80);
    const double w = rng.pick({8.0, 10.0, 15.0, 18.0, 20.0, 25.0});
    // 24 V takes two of the three entries.
    const double volts = rng.pick({24.0, 24.0, 110.0});
    // Capacity is a multiple of 25 Ah from 100 to 2000.
    const double ah = rng.uniformInt(4, 80) * 25;
    const double use = rng.pick({0.8, 0.85, 0.9});
    const bool passenger = rng.chance(40);
    // The required hours follow the ship type, and the explanation cites the matching regulation
    // number.
    const double req = passenger ? 36.0 : 18.0;
    // I = P / V on the DC battery. For example 40 lights of 18 W on 24 V draw 30.0 A.
    const double i = lamps * w / volts;
    Generated g;
    g.p = {double(v), lamps, w, volts, ah, use, req};
    const char* topic = "Emergency lighting battery endurance";
    const std::string kw = "\nKey words: emergency lighting, battery, ampere-hour, SOLAS II-1";
    const std::string load = str(lamps, 0) + " emergency lights of " + str(w, 0) +
                             " W each are supplied from a " + str(volts, 0) + " V battery";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            load + ". What current does the battery deliver, in A to one decimal place?", i, 1,
            " A", {lamps * w / 230.0, w / volts, lamps * w * volts / 1000.0},
            "I = P / V = " + str(lamps, 0) + " x " + str(w, 0) + " / " + str(volts, 0) + " = " +
                str(i, 1) + " A." + kw);
    } else if (v == 1) {
        // Hours are the usable ampere-hours over the current. For example 400 Ah x 0.85 / 30 A =
        // 11.3 h.
        const double t = ah * use / i;
        g.q = numericQuestion(
            rng, topic,
            load + " of " + str(ah, 0) + " Ah, of which " + str(use * 100.0, 0) +
                " % may be used. For how many hours can it supply them, to one decimal place?",
            t, 1, " h", {ah / i, ah * use / (lamps * w), ah * use / i * 0.5},
            "I = " + str(lamps * w, 0) + " / " + str(volts, 0) + " = " + str(i, 2) +
                " A; time = " + str(ah, 0) + " x " + str(use, 2) + " / " + str(i, 2) + " = " +
                str(t, 1) + " h." + kw,
            2);
    } else if (v == 2) {
        // Capacity is current times required hours, divided by the usable fraction.
        const double need = i * req / use;
        g.q = numericQuestion(
            rng, topic,
            load + std::string(" that is the emergency source of a ") +
                (passenger ? "passenger" : "cargo") +
                " ship and must supply them for the period SOLAS chapter II-1 requires; " +
                str(use * 100.0, 0) +
                " % of the capacity may be used. What capacity is needed, in Ah to the nearest "
                "whole number?",
            need, 0, " Ah", {i * (passenger ? 18.0 : 36.0) / use, i * req, i * req * use},
            std::string("SOLAS II-1 regulation ") + (passenger ? "42" : "43") +
                ": the emergency source of a " + (passenger ? "passenger" : "cargo") +
                " ship supplies emergency lighting for " + str(req, 0) + " h. I = " + str(i, 2) +
                " A; capacity = " + str(i, 2) + " x " + str(req, 0) + " / " + str(use, 2) + " = " +
                str(need, 0) + " Ah." + kw,
            2);
    } else {
        const double hrs = rng.pick({3.0, 6.0, 12.0, 18.0});
        // Usable Wh over Wh per light, rounded down, with 1e-9 keeping an exact quotient whole.
        // For example 400 x 0.85 x 24 = 8160 Wh, over 15 W x 6 h = 90 Wh, gives 90 lights; the
        // last slot of `p` is replaced with this variant's hours.
        const double n = std::floor(ah * use * volts / (hrs * w) + 1e-9);
        g.p[6] = hrs;
        g.q = numericQuestion(
            rng, topic,
            "A " + str(volts, 0) + " V battery of " + str(ah, 0) + " Ah, of which " +
                str(use * 100.0, 0) + " % may be used, must light " + str(w, 0) +
                " W emergency lights for " + str(hrs, 0) +
                " h. How many lights can it supply (whole number, rounded down)?",
            n, 0, " lights",
            {std::floor(ah * volts / (hrs * w)), std::floor(ah * use / (hrs * w) * 10.0),
             std::floor(n / 2.0)},
            "Usable energy = " + str(ah, 0) + " x " + str(use, 2) + " x " + str(volts, 0) + " = " +
                str(ah * use * volts, 0) + " Wh; per light " + str(w, 0) + " x " + str(hrs, 0) +
                " = " + str(w * hrs, 0) + " Wh; lights = " + str(ah * use * volts / (hrs * w), 2) +
                ", so " + str(n, 0) + "." + kw);
    }
    return g;
}

// p: variant (0 endurance, 1 battery energy needed, 2 load supported), battery kWh, load kW,
//    inverter efficiency, depth of discharge, minutes
Generated upsEndurance(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double kwh = rng.stepped(2.0, 40.0, 0.5);
    const double load = rng.stepped(0.5, 10.0, 0.1);
    const double eff = rng.pick({0.85, 0.88, 0.90, 0.92, 0.95});
    const double dod = rng.pick({0.8, 0.9, 1.0});
    const double mins = rng.pick({30.0, 60.0, 90.0, 120.0});
    Generated g;
    g.p = {double(v), kwh, load, eff, dod, mins};
    const char* topic = "UPS supply to alarm and communication systems";
    const std::string kw = "\nKey words: UPS, inverter efficiency, battery energy, alarm systems";
    const std::string ups =
        "A UPS feeds the general alarm, public address and internal telephone "
        "exchange; its inverter efficiency is " +
        str(eff * 100.0, 0) + " % and " + str(dod * 100.0, 0) +
        " % of the battery energy may be used. ";
    if (v == 0) {
        // Stored energy is cut by the usable fraction and the inverter loss before dividing by the
        // load, then x60 for minutes. For example 10 x 0.9 x 0.9 = 8.1 kWh at 2 kW gives 243 min.
        const double t = kwh * dod * eff / load * 60.0;
        g.q = numericQuestion(
            rng, topic,
            ups + "The battery stores " + str(kwh, 1) + " kWh and the load is " + str(load, 1) +
                " kW. How long can it carry the load, in minutes to the nearest minute?",
            t, 0, " min",
            {kwh / load * 60.0, kwh * dod / (load * eff) * 60.0, kwh * dod * eff / load * 100.0},
            "Energy delivered = " + str(kwh, 1) + " x " + str(dod, 2) + " x " + str(eff, 2) +
                " = " + str(kwh * dod * eff, 2) + " kWh; time = " + str(kwh * dod * eff, 2) +
                " / " + str(load, 1) + " x 60 = " + str(t, 0) + " min." + kw,
            2);
    } else if (v == 1) {
        // The reverse: energy at the load divided by both factors.
        const double need = load * mins / 60.0 / (eff * dod);
        g.q = numericQuestion(
            rng, topic,
            ups + "It must carry " + str(load, 1) + " kW for " + str(mins, 0) +
                " minutes. What battery energy is needed, in kWh to two decimal places?",
            need, 2, " kWh",
            {load * mins / 60.0, load * mins / 60.0 * eff * dod, load * mins / (eff * dod)},
            "Energy at the load = " + str(load, 1) + " x " + str(mins, 0) + " / 60 = " +
                str(load * mins / 60.0, 3) + " kWh; battery = " + str(load * mins / 60.0, 3) +
                " / (" + str(eff, 2) + " x " + str(dod, 2) + ") = " + str(need, 2) + " kWh." + kw);
    } else {
        // Largest load is the usable delivered energy over the required time in hours.
        const double p = kwh * dod * eff / (mins / 60.0);
        g.q = numericQuestion(
            rng, topic,
            ups + "The battery stores " + str(kwh, 1) +
                " kWh. What is the largest load it can "
                "carry for " +
                str(mins, 0) + " minutes, in kW to two decimal places?",
            p, 2, " kW",
            {kwh / (mins / 60.0), kwh * dod * eff / mins, kwh * dod / (eff * mins / 60.0)},
            "Usable energy = " + str(kwh, 1) + " x " + str(dod, 2) + " x " + str(eff, 2) + " = " +
                str(kwh * dod * eff, 3) + " kWh; load = " + str(kwh * dod * eff, 3) + " / " +
                str(mins / 60.0, 2) + " h = " + str(p, 2) + " kW." + kw);
    }
    return g;
}

// ---- English and internal communication ----------------------------------------------------

constexpr std::array<const char*, 10> kDigitWords{"zero", "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
// NATO phonetic words, indexed by letter minus 'A'; spoken() uses them for the correct readings.
constexpr std::array<const char*, 26> kAlfa{
    "Alfa",    "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliett", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra",  "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu"};
// An older spelling alphabet, also indexed by letter minus 'A'; spoken() uses it only when asked,
// and partNumber uses that for a wrong answer.
constexpr std::array<const char*, 26> kOldAlfa{
    "Able",  "Baker", "Charles", "Dog",    "Easy",    "Fox",    "George", "How",   "Item",
    "Jig",   "King",  "Love",    "Mary",   "Nan",     "Oboe",   "Peter",  "Queen", "Roger",
    "Sugar", "Tare",  "Uncle",   "Vector", "William", "Xerxes", "Yoke",   "Zebra"};

// A text spoken character by character: digits as words joined by hyphens within a group,
// letters by the phonetic alphabet, "." as "decimal"; other characters separate groups.
std::string spoken(std::string_view s, bool oldLetters = false) {
    std::string out;
    // Tracks whether the previous word was a digit, so consecutive digits are joined with hyphens
    // and everything else with spaces.
    bool lastDigit = false;
    for (char c : s) {
        std::string w;
        bool digit = false;
        if (c >= '0' && c <= '9') {
            // Only '0' to '9' reach here, so the index is 0 to 9.
            w = kDigitWords[static_cast<std::size_t>(c - '0')];
            digit = true;
        } else if (c >= 'A' && c <= 'Z') {
            // Only capital letters match; lower-case letters fall through to the separator branch.
            w = (oldLetters ? kOldAlfa : kAlfa)[static_cast<std::size_t>(c - 'A')];
        } else if (c == '.') {
            w = "decimal";
        } else {
            // A separator such as '-' or a space emits nothing but breaks the digit run. For
            // example "A-12" becomes "Alfa one-two", and "4.5" becomes "four decimal five" because
            // '.' is not a digit.
            lastDigit = false;
            continue;
        }
        // Only the first word has no joiner in front of it.
        if (!out.empty())
            out += (digit && lastDigit) ? "-" : " ";
        out += w;
        lastDigit = digit;
    }
    return out;
}

// Whole numbers 0..999 in words ("one hundred and five").
std::string numberWords(int n) {
    static constexpr std::array<const char*, 20> kSmall{
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The first two entries are empty because values below twenty come from kSmall.
    static constexpr std::array<const char*, 10> kTens{
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::string s;
    // Hundreds are named, followed by "and" only when a remainder follows. For example 300 gives
    // "three hundred" and 105 gives "one hundred and five".
    if (n >= 100) {
        s = std::string(kSmall[static_cast<std::size_t>(n / 100)]) + " hundred";
        n %= 100;
        if (n == 0)
            return s;
        s += " and ";
    }
    // Values under twenty have their own words.
    if (n < 20)
        return s + kSmall[static_cast<std::size_t>(n)];
    s += kTens[static_cast<std::size_t>(n / 10)];
    // Tens and units are hyphenated. For example 47 gives "forty-seven".
    if (n % 10)
        s += std::string("-") + kSmall[static_cast<std::size_t>(n % 10)];
    return s;
}

std::string reversed(std::string s) {
    // Builds the string from the reverse iterators. For example "4.5" becomes "5.4".
    return std::string(s.rbegin(), s.rend());
}

// p: variant (0 engine speed, 1 pressure, 2 temperature, 3 time, 4 tank quantity), the number
//    (times 10 for the pressure)
Generated spokenReading(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    int n = 0;
    std::string written, unitWords, what;
    if (v == 0) {
        // Engine speeds are three-digit values from 101 to 139.
        n = rng.uniformInt(101, 139);
        // Readings ending in zero or whose last two digits match are moved up by 3. For example
        // 120 becomes 123 and 122 becomes 125.
        if (n % 10 == 0 || n / 10 % 10 == n % 10)
            n += 3;
        written = std::to_string(n);
        unitWords = " revolutions per minute";
        what = "main engine speed of " + written + " rpm";
    } else if (v == 1) {
        n = rng.uniformInt(11, 79);
        if (n % 10 == 0 || n / 10 == n % 10)
            n += 2;
        // `n` holds tenths of a bar here. For example 45 is written "4.5".
        written = std::to_string(n / 10) + "." + std::to_string(n % 10);
        unitWords = " bar";
        what = "lubricating oil pressure of " + written + " bar";
    } else if (v == 2) {
        n = rng.uniformInt(41, 96);
        if (n % 10 == 0 || n / 10 == n % 10)
            n += 1;
        written = std::to_string(n);
        unitWords = " degrees Celsius";
        what = "jacket cooling water temperature of " + written + " °C";
    } else if (v == 3) {
        // The minutes are 11–59 and never end in zero, so the written time always has two distinct
        // non-zero minute figures.
        const int h = rng.uniformInt(10, 23), m = rng.uniformInt(1, 5) * 10 + rng.uniformInt(1, 9);
        n = h * 100 + m;
        // The four-figure written time. For example 14 h 37 min gives "1437".
        written = hhmm(h * 60 + m);
        unitWords = " UTC";
        what = "time of " + written + " UTC";
    } else {
        n = rng.uniformInt(201, 899);
        if (n % 10 == 0 || n % 100 < 20)
            n += 23;
        written = std::to_string(n);
        unitWords = " tonnes";
        what = "fuel remaining on board of " + written + " tonnes";
    }
    Generated g;
    g.p = {double(v), double(n)};
    // The correct reading is the written figure spoken digit by digit, followed by the unit in
    // words.
    const std::string key = spoken(written) + unitWords;
    std::vector<std::string> wrong;
    if (v == 1) {
        // The pressure's wrong readings are the tenths as a whole number, a "comma" for the point,
        // and the digits reversed.
        wrong = {numberWords(n) + unitWords,
                 spoken(written.substr(0, 1)) + " comma " + spoken(written.substr(2)) + unitWords,
                 spoken(reversed(written)) + unitWords};
    } else if (v == 3) {
        const int h = n / 100, m = n % 100;
        // The time's wrong readings are hours and minutes as whole numbers, a mix of digits and
        // "hours", and a figure with the tens-of-minutes digit left out (for example 1437 spoken
        // as one-four-seven).
        wrong = {numberWords(h) + " " + numberWords(m) + unitWords,
                 spoken(std::to_string(h)) + " hours " + numberWords(m) + unitWords,
                 spoken(written.substr(0, 2) + written.substr(3)) + unitWords};
    } else {
        // Otherwise the wrong readings are the whole number in words, the digits reversed, and the
        // last digit dropped.
        wrong = {numberWords(n) + unitWords, spoken(reversed(written)) + unitWords,
                 spoken(written.substr(0, written.size() - 1)) + unitWords};
    }
    // A palindrome reads the same reversed: one more wrong reading in reserve.
    wrong.push_back(spoken(written + "0") + unitWords);
    g.q = makeQuestion(
        rng, "Reading engine-room figures aloud",
        "Reporting a " + what +
            " to the bridge, how is the figure spoken following the IMO Standard Marine "
            "Communication Phrases?",
        key, wrong,
        "IMO SMCP, General (numbers): numbers are spoken in separate digits, and a decimal point "
        "is spoken as \"decimal\" (or \"point\"); times are given in the 24-hour notation, digit "
        "by digit. Speaking digits singly avoids mishearing \"fifteen\" as \"fifty\" over a "
        "noisy line.\nKey words: SMCP, numbers, separate digits, engine-room report");
    return g;
}

// One unit conversion: source and target names, the factor from one to the other, the range and
// step the value is drawn from, answer decimals, the rule quoted in the explanation, and three
// wrong factors.
struct Conversion {
    const char* from;
    const char* to;
    double factor;
    double lo, hi, step;
    int decimals;
    const char* rule;
    // Each wrong factor multiplies the drawn value for one wrong answer; most are the inverted
    // factor or the right one moved by a power of ten.
    std::array<double, 3> wrongFactors;
};
// Eight conversions; kW and metric hp appear in both directions with reciprocal factors.
constexpr std::array<Conversion, 8> kConversions{{
    {"MPa", "bar", 10.0, 0.5, 25.0, 0.1, 1, "1 MPa = 10^6 Pa = 10 bar", {100.0, 1.0, 0.1}},
    {"kPa", "bar", 0.01, 50.0, 950.0, 5.0, 2, "1 bar = 100 kPa", {0.1, 0.001, 1.0}},
    {"bar", "MPa", 0.1, 2.0, 300.0, 1.0, 2, "1 bar = 0.1 MPa", {0.01, 1.0, 10.0}},
    {"psi",
     "bar",
     0.06895,
     20.0,
     600.0,
     5.0,
     2,
     "1 psi = 0.06895 bar (1 bar = 14.5 psi)",
     {14.5, 0.6895, 0.0145}},
    {"metric hp",
     "kW",
     0.7355,
     100.0,
     30000.0,
     50.0,
     1,
     "1 metric hp = 0.7355 kW",
     {1.0 / 0.7355, 1.0, 7.355}},
    {"kW",
     "metric hp",
     1.0 / 0.7355,
     100.0,
     30000.0,
     50.0,
     1,
     "1 kW = 1.36 metric hp",
     {0.7355, 1.0, 13.6}},
    {"kgf·m", "N·m", 9.81, 5.0, 400.0, 1.0, 1, "1 kgf·m = 9.81 N·m", {1.0 / 9.81, 1.0, 0.981}},
    {"litres", "m³", 0.001, 500.0, 90000.0, 10.0, 3, "1 m³ = 1000 L", {0.01, 1.0, 0.0001}},
}};
// Documents named in the stem; the drawn index is stored in `p`.
constexpr std::array<const char*, 4> kManualItems{
    "the maker's instruction manual", "the engine manufacturer's service letter",
    "the spare-part supplier's catalogue", "the overhaul procedure"};

// p: conversion, value, source document
Generated manualUnits(Rng& rng) {
    const int k = rng.uniformInt(0, static_cast<int>(kConversions.size()) - 1);
    const Conversion& c = kConversions[static_cast<std::size_t>(k)];
    // The value lies on the row's step grid.
    const double x = rng.stepped(c.lo, c.hi, c.step);
    const int doc = rng.uniformInt(0, static_cast<int>(kManualItems.size()) - 1);
    Generated g;
    g.p = {double(k), x, double(doc)};
    // For example 150 psi x 0.06895 = 10.34 bar.
    const double y = x * c.factor;
    // Values on a grid finer than 1 are printed with one decimal, the rest as whole numbers.
    g.q = numericQuestion(
        rng, "Units in engineering manuals",
        std::string("A figure in ") + kManualItems[static_cast<std::size_t>(doc)] +
            " is given as " + str(x, c.step < 1.0 ? 1 : 0) + " " + c.from + ". What is it in " +
            c.to + ", to " + roundText(c.decimals) + "?",
        y, c.decimals, std::string(" ") + c.to,
        {x * c.wrongFactors[0], x * c.wrongFactors[1], x * c.wrongFactors[2]},
        std::string(c.rule) + ", so " + str(x, c.step < 1.0 ? 1 : 0) + " " + c.from + " = " +
            str(y, c.decimals) + " " + c.to +
            ". Manuals of different makers use different units; converting before comparing with "
            "the gauge avoids a wrong setting.\nKey words: units, manual, conversion, " +
            c.from + ", " + c.to);
    return g;
}

// One abbreviation with its full term and three plausible wrong expansions.
struct Abbreviation {
    const char* abbr;
    const char* meaning;
    // Offered as the wrong answers when the question asks for the meaning.
    std::array<const char*, 3> wrong;
};
// Thirty entries; variant 1 relies on the abbreviations being distinct strings.
constexpr std::array<Abbreviation, 30> kAbbreviations{{
    {"TDC",
     "Top dead centre",
     {"Turbine drive coupling", "Total displacement capacity", "Timing degree correction"}},
    {"BDC",
     "Bottom dead centre",
     {"Base diameter of crank", "Bearing damage check", "Bilge drain cock"}},
    {"MCR",
     "Maximum continuous rating",
     {"Main control room", "Mean compression ratio", "Minimum cylinder rate"}},
    {"NCR",
     "Normal continuous rating",
     {"Nominal compression ratio", "Non-critical resonance", "Net cylinder reading"}},
    {"SFOC",
     "Specific fuel oil consumption",
     {"Standard fuel oil capacity", "Settling fuel oil cooler", "Safe fuel oil change-over"}},
    {"ECR",
     "Engine control room",
     {"Emergency compressor relay", "Exhaust cooling rate", "Electronic cylinder regulator"}},
    {"UMS",
     "Unattended machinery space",
     {"Universal monitoring system", "Upper main switchboard", "Unit maintenance schedule"}},
    {"OWS",
     "Oily-water separator",
     {"Overboard water system", "Oil weight sensor", "Open water supply"}},
    {"ODME",
     "Oil discharge monitoring equipment",
     {"Oil density measuring element", "Overboard drain main exit",
      "Operational diesel maintenance entry"}},
    {"HFO", "Heavy fuel oil", {"High flash oil", "Hydraulic fluid overflow", "Heated fuel outlet"}},
    {"MGO",
     "Marine gas oil",
     {"Main generator output", "Minimum grade oil", "Machinery guard opening"}},
    {"VLSFO",
     "Very low sulphur fuel oil",
     {"Variable load service fuel oil", "Viscosity-limited settled fuel oil",
      "Vessel low-speed fuel operation"}},
    {"AVR",
     "Automatic voltage regulator",
     {"Auxiliary valve relay", "Alternating voltage rectifier", "Air vent release"}},
    {"VFD",
     "Variable frequency drive",
     {"Valve flow diagram", "Voltage fault detector", "Vertical fan damper"}},
    {"ACB",
     "Air circuit breaker",
     {"Automatic control board", "Auxiliary cooling blower", "Alarm cut-out button"}},
    {"MCCB",
     "Moulded-case circuit breaker",
     {"Motor control centre board", "Main compressor control box",
      "Manual change-over circuit bus"}},
    {"PTW",
     "Permit to work",
     {"Power take-off winch", "Pressure test of welds", "Planned time of watch"}},
    {"SDS",
     "Safety data sheet",
     {"Shutdown sequence", "Standard drawing schedule", "Ship's daily summary"}},
    {"ORB",
     "Oil Record Book",
     {"Overflow return box", "Official registry book", "Oil recovery barge"}},
    {"IOPP",
     "International Oil Pollution Prevention",
     {"Inspection of oil pumping plant", "Internal oil pressure protection",
      "Integrated oil purifier package"}},
    {"SCR",
     "Selective catalytic reduction",
     {"Sludge collecting reservoir", "Silicon-controlled rectifier room",
      "Sea chest recirculation"}},
    {"EGCS",
     "Exhaust gas cleaning system",
     {"Emergency generator control switch", "Engine governor control system",
      "Exhaust gas cooling section"}},
    {"FWG",
     "Fresh water generator",
     {"Fuel weight gauge", "Forward winch gear", "Fire water grid"}},
    {"JCW",
     "Jacket cooling water",
     {"Journal clearance width", "Joint compression washer", "Jet cleaning water"}},
    {"CPP",
     "Controllable-pitch propeller",
     {"Central priming pump", "Cylinder pressure probe", "Crankcase pressure protection"}},
    {"VIT",
     "Variable injection timing",
     {"Valve inspection test", "Viscosity indicator transmitter", "Vibration isolation tray"}},
    {"BN", "Base number", {"Bearing number", "Boiler nozzle", "Bunker note"}},
    {"CCAI",
     "Calculated carbon aromaticity index",
     {"Cylinder combustion analysis instrument", "Crankcase air inlet",
      "Certified cetane additive index"}},
    {"ROB", "Remaining on board", {"Rate of burning", "Return oil bypass", "Running on ballast"}},
    {"BDN",
     "Bunker delivery note",
     {"Boiler drum nozzle", "Ballast discharge notice", "Base density number"}},
}};

// p: variant (0 meaning of an abbreviation, 1 abbreviation for a meaning), entry, the three other
//    entries offered (variant 1)
Generated abbreviations(Rng& rng) {
    // Variant 0 asks the meaning; variant 1 asks for the abbreviation and borrows three others as
    // wrong answers.
    const int v = rng.uniformInt(0, 1);
    const int n = static_cast<int>(kAbbreviations.size());
    const int k = rng.uniformInt(0, n - 1);
    const Abbreviation& a = kAbbreviations[static_cast<std::size_t>(k)];
    Generated g;
    const std::string kw = "\nKey words: abbreviations, engineering manuals, technical English, " +
                           std::string(a.abbr);
    if (v == 0) {
        g.p = {0, double(k)};
        g.q = makeQuestion(
            rng, "Abbreviations in engineering publications",
            std::string("In an engineering manual or log, what does the abbreviation \"") + a.abbr +
                "\" stand for?",
            a.meaning, {a.wrong[0], a.wrong[1], a.wrong[2]},
            std::string(a.abbr) + " = " + a.meaning +
                ". Manuals, circulars and logs use such abbreviations without explaining them; "
                "the letters follow the words of the full term." +
                kw);
    } else {
        std::vector<std::string> others;
        std::vector<double> idx;
        // Draws until three other abbreviations are found, skipping the asked entry and any
        // already taken; with thirty entries the loop ends quickly.
        while (others.size() < 3) {
            const int j = rng.uniformInt(0, n - 1);
            const std::string o = kAbbreviations[static_cast<std::size_t>(j)].abbr;
            if (j == k || std::find(others.begin(), others.end(), o) != others.end())
                continue;
            others.push_back(o);
            idx.push_back(j);
        }
        // Records the three borrowed indices so the exact question can be rebuilt from `p`.
        g.p = {1, double(k), idx[0], idx[1], idx[2]};
        g.q = makeQuestion(
            rng, "Abbreviations in engineering publications",
            std::string("Which abbreviation is used in engineering manuals and logs for \"") +
                a.meaning + "\"?",
            a.abbr, others, std::string(a.meaning) + " is abbreviated " + a.abbr + "." + kw);
    }
    return g;
}

// Telegraph orders from slowest to fastest, indexing both the ahead and astern speeds.
constexpr std::array<const char*, 4> kOrders{"Dead slow", "Slow", "Half", "Full"};

// p: variant (0 change between two orders, 1 order from a revolution count, 2 load-up time,
//    3 change from ahead to astern), four ahead rpm, four astern rpm, first order, second
//    order, a, b
Generated telegraphRpm(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    std::array<double, 4> ahead{}, astern{};
    // Dead slow ahead is 20–32 rpm.
    double r = rng.uniformInt(20, 32);
    // Each faster order adds 10–18 rpm, and each astern speed is nine tenths of the ahead speed,
    // rounded. For example 25, 37, 50 and 64 ahead give 23, 33, 45 and 58 astern.
    for (std::size_t i = 0; i < 4; ++i) {
        ahead[i] = r;
        astern[i] = std::round(r * 0.9);
        r += rng.uniformInt(10, 18);
    }
    // The second order is drawn from the other three, so the two orders always differ.
    int o1 = rng.uniformInt(0, 3), o2 = rng.uniformInt(0, 2);
    if (o2 >= o1)
        ++o2;
    std::string table = "The engine's manoeuvring table: ";
    for (std::size_t i = 0; i < 4; ++i)
        table += std::string(i ? ", " : "") + kOrders[i] + " ahead " + str(ahead[i], 0) + " rpm";
    table += "; astern: ";
    for (std::size_t i = 0; i < 4; ++i)
        table += std::string(i ? ", " : "") + kOrders[i] + " " + str(astern[i], 0) + " rpm";
    table += ". ";
    Generated g;
    const char* topic = "Engine telegraph orders and expected revolutions";
    const std::string kw =
        "\nKey words: engine telegraph, manoeuvring speeds, revolutions, bridge "
        "orders";
    // Short accessors so the speeds can be indexed with the int order numbers.
    const auto A = [&](int i) { return ahead[static_cast<std::size_t>(i)]; };
    const auto S = [&](int i) { return astern[static_cast<std::size_t>(i)]; };
    if (v == 0) {
        g.p = {0, A(0), A(1), A(2), A(3), S(0), S(1), S(2), S(3), double(o1), double(o2)};
        // The change is negative when slowing down; one wrong value flips the sign.
        const double d = A(o2) - A(o1);
        // The astern difference could equal the ahead difference, so that wrong value is moved by
        // 5 rpm when they match.
        g.q = numericQuestion(
            rng, topic,
            table + "The telegraph is moved from " + kOrders[o1] + " ahead to " + kOrders[o2] +
                " ahead. By how many rpm must the speed change (negative for a reduction)?",
            d, 0, " rpm", {A(o2), -d, S(o2) - S(o1) + (S(o2) - S(o1) == d ? 5.0 : 0.0)},
            std::string("From the table: ") + kOrders[o2] + " ahead " + str(A(o2), 0) + " rpm - " +
                kOrders[o1] + " ahead " + str(A(o1), 0) + " rpm = " + str(d, 0) +
                " rpm. The engineer answers the telegraph and logs the order and time." + kw);
    } else if (v == 1) {
        const double mins = rng.pick({2.0, 3.0, 4.0, 5.0});
        // Revolutions are the order's speed times the minutes, give or take one. Orders are at
        // least 10 rpm apart, so the mean speed stays nearest the right order.
        const double revs = A(o1) * mins + rng.uniformInt(-1, 1);
        g.p = {1, A(0), A(1), A(2), A(3), S(0), S(1), S(2), S(3), double(o1), revs, mins};
        std::vector<std::string> wrong;
        // The wrong answers are the other three ahead orders and the same order astern.
        for (int i = 0; i < 4; ++i) {
            if (i != o1)
                wrong.push_back(std::string(kOrders[i]) + " ahead");
        }
        wrong.push_back(std::string(kOrders[o1]) + " astern");
        g.q = makeQuestion(rng, topic,
                           table + "Between two readings " + str(mins, 0) +
                               " minutes apart the revolution counter advanced " + str(revs, 0) +
                               " revolutions ahead. Which order was the engine answering?",
                           std::string(kOrders[o1]) + " ahead", wrong,
                           "Mean speed = " + str(revs, 0) + " / " + str(mins, 0) + " = " +
                               str(revs / mins, 1) + " rpm, nearest to " + kOrders[o1] +
                               " ahead (" + str(A(o1), 0) + " rpm)." + kw);
    } else if (v == 2) {
        // Sea speed is 1.2–1.6 times Full ahead, rounded.
        const double sea = std::round(A(3) * rng.stepped(1.2, 1.6, 0.01));
        const double rate = rng.pick({0.5, 1.0, 1.5, 2.0});
        // Minutes to load up are the speed to gain over the rate per minute.
        const double t = (sea - A(3)) / rate;
        g.p = {2, A(0), A(1), A(2), A(3), S(0), S(1), S(2), S(3), sea, rate};
        g.q = numericQuestion(
            rng, topic,
            table +
                "After \"Full away\" the load-up programme raises the speed from Full ahead to "
                "the sea speed of " +
                str(sea, 0) + " rpm at " + str(rate, 1) +
                " rpm per minute. How long does it take, in minutes to the nearest minute?",
            t, 0, " min", {sea / rate, (sea - A(3)) * rate, (sea - A(2)) / rate},
            "Increase = " + str(sea, 0) + " - " + str(A(3), 0) + " = " + str(sea - A(3), 0) +
                " rpm; time = " + str(sea - A(3), 0) + " / " + str(rate, 1) + " = " + str(t, 0) +
                " min. Loading up slowly limits thermal stress in the hot engine." + kw);
    } else {
        g.p = {3, A(0), A(1), A(2), A(3), S(0), S(1), S(2), S(3), double(o1), double(o2)};
        // The engine runs down to stop and up astern, so both speeds add.
        const double d = A(o1) + S(o2);
        g.q = numericQuestion(
            rng, topic,
            table + "Running " + kOrders[o1] + " ahead, the bridge rings " + kOrders[o2] +
                " astern. Through how many rpm in all does the engine speed change, ahead through "
                "stop to astern?",
            d, 0, " rpm",
            {std::fabs(A(o1) - S(o2)) + (A(o1) == S(o2) ? 10.0 : 0.0), S(o2),
             A(o1) + A(o2) + (A(o2) == S(o2) ? 7.0 : 0.0)},
            "The engine runs down from " + str(A(o1), 0) +
                " rpm ahead to stop, then is started "
                "astern and run up to " +
                str(S(o2), 0) + " rpm: " + str(A(o1), 0) + " + " + str(S(o2), 0) + " = " +
                str(d, 0) + " rpm." + kw);
    }
    return g;
}

// p: variant (0 manoeuvring time, 1 mean rpm from the counter, 2 engine distance, 3 time full
//    away), start minutes, end minutes, counter 1, counter 2, pitch m
Generated bellBook(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // The start is any five-minute time within one day.
    const int t1 = rng.uniformInt(0, 287) * 5;
    // Variant 3 spans 10–70 hours and 0–55 minutes; the others 35–300 minutes, all counted in
    // minutes.
    const int dur = v == 3 ? rng.uniformInt(10, 70) * 60 + rng.uniformInt(0, 11) * 5
                           : rng.uniformInt(7, 60) * 5;
    const double c1 = rng.uniformInt(100000, 9000000);
    const double rpm = rng.stepped(60.0, 110.0, 0.5);
    // The counter advances by the mean speed times the minutes, rounded to whole revolutions.
    const double c2 = c1 + std::round(rpm * dur);
    const double pitch = rng.stepped(3.5, 8.0, 0.05);
    Generated g;
    // The end time is stored in minutes from the start day and can run past 1440.
    g.p = {double(v), double(t1), double(t1 + dur), c1, c2, pitch};
    const char* topic = "Engine movement book: times and revolutions";
    const std::string kw =
        "\nKey words: engine movement book, bell book, revolution counter, "
        "log entries";
    // Duration in hours, for hm and the hourly wrong values.
    const double h = dur / 60.0;
    if (v == 0) {
        g.q =
            makeQuestion(rng, topic,
                         "The engine movement book shows \"Stand by engine\" at " + hhmm(t1) +
                             " and \"Finished with engine\" at " + hhmm(t1 + dur) +
                             ". How long was the engine on stand-by?",
                         hm(h), {hm(h + 1.0), hm(h + 0.5), hm(h * 2.0), hm(24.0 - h)},
                         "From " + hhmm(t1) + " to " + hhmm(t1 + dur) +
                             " (passing midnight if the second is "
                             "earlier) = " +
                             hm(h) +
                             ". SBE and FWE mark the start and end of manoeuvring in the movement "
                             "book." +
                             kw);
    } else if (v == 1) {
        // Subtracting the clock figures as ordinary numbers gives a false number of minutes.
        const int clockGap = std::stoi(hhmm(t1 + dur)) - std::stoi(hhmm(t1));
        // The first wrong value uses the clock-figure gap when it is positive and differs from the
        // true minutes, else an hour too many. For example 1350 to 1420 is 30 min, but 1420 - 1350
        // = 70.
        g.q = numericQuestion(
            rng, topic,
            "The revolution counter read " + str(c1, 0) + " at " + hhmm(t1) + " and " + str(c2, 0) +
                " at " + hhmm(t1 + dur) +
                ". What was the mean engine speed, in rpm to one decimal place?",
            (c2 - c1) / dur, 1, " rpm",
            {(c2 - c1) / (clockGap > 0 && clockGap != dur ? clockGap : dur + 60.0),
             (c2 - c1) / (dur + 60.0), (c2 - c1) / dur * 0.6},
            "Revolutions = " + str(c2, 0) + " - " + str(c1, 0) + " = " + str(c2 - c1, 0) + " in " +
                str(dur, 0) + " min; mean = " + str((c2 - c1) / dur, 1) + " rpm." + kw);
    } else if (v == 2) {
        // Revolutions times pitch in metres, over 1852 m per nautical mile. For example 6000
        // revolutions at 5.00 m is 16.2 nm.
        const double d = (c2 - c1) * pitch / 1852.0;
        g.q = numericQuestion(
            rng, topic,
            "Between " + hhmm(t1) + " and " + hhmm(t1 + dur) +
                " the revolution counter advanced from " + str(c1, 0) + " to " + str(c2, 0) +
                ". The propeller pitch is " + str(pitch, 2) +
                " m. What distance did the engine give (engine distance), in nautical miles to "
                "one decimal place?",
            d, 1, " nm",
            {(c2 - c1) * pitch / 1000.0, (c2 - c1) * pitch / 1852.0 / h,
             (c2 - c1) * pitch / 1609.0},
            "Engine distance = revolutions x pitch / 1852 = " + str(c2 - c1, 0) + " x " +
                str(pitch, 2) + " / 1852 = " + str(d, 1) +
                " nm; comparing it with the distance over the ground gives the slip." + kw);
    } else {
        // The day is the 3rd plus whole days past midnight. The longest span reaches the 6th, so
        // only the 3rd needs "rd" and the later days all take "th". The first wrong value is a day
        // too few when that leaves more than an hour, else a day too many.
        g.q = makeQuestion(
            rng, topic,
            "The movement book shows \"Full away on passage\" at " + hhmm(t1) +
                " on the 3rd and \"Stand by engine\" at " + hhmm(t1 + dur) + " on the " +
                std::to_string(3 + (t1 + dur) / 1440) + (3 + (t1 + dur) / 1440 == 3 ? "rd" : "th") +
                ". How long was the engine at sea speed?",
            hm(h),
            {hm(h - 24.0 > 1.0 ? h - 24.0 : h + 24.0), hm(h + 1.0), hm(std::max(1.0, h - 1.5))},
            "Time from " + hhmm(t1) + " on the 3rd to " + hhmm(t1 + dur) + " on the " +
                std::to_string(3 + (t1 + dur) / 1440) + " = " + hm(h) +
                ": whole days count 24 h each." + kw);
    }
    return g;
}

// p: variant (0 general alarm level needed, 1 public address level needed, 2 combined noise of
//    two sources, 3 shortfall of a measured alarm), ambient dB(A), second level dB(A), measured
Generated alarmLevel(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Ambient noise of 55–105 dB(A) covers spaces both quieter and louder than the 70 dB(A) at
    // which the 80 dB(A) floor stops deciding.
    const double amb = rng.uniformInt(55, 105);
    const double second = rng.uniformInt(60, 100);
    Generated g;
    const char* topic = "Audibility of alarms and announcements";
    const std::string kw = "\nKey words: general emergency alarm, public address, dB(A), LSA Code";
    if (v == 0) {
        // Both LSA minima apply, so the larger wins. For example 75 dB(A) ambient needs 85, and 60
        // needs 80.
        const double need = std::max(80.0, amb + 10.0);
        g.p = {0, amb, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "The ambient noise in a space with the ship under way is " + str(amb, 0) +
                " dB(A). What is the least sound pressure level the general emergency alarm "
                "must reach there under the LSA Code, in dB(A)?",
            need, 0, " dB(A)", {amb + 20.0, amb > 70.0 ? 80.0 : amb + 10.0 + 15.0, need + 15.0},
            "LSA Code section 7.2.1: the alarm tone must reach at least 80 dB(A) and at least "
            "10 dB(A) above the ambient noise with the ship under way in moderate weather: "
            "max(80, " +
                str(amb, 0) + " + 10) = " + str(need, 0) +
                " dB(A). Where noise is very high (an engine room), a visual signal is added." +
                kw);
    } else if (v == 1) {
        const double sil = rng.uniformInt(40, 75);
        // The public address rule takes the larger of 75 dB(A) and the interference level plus 20.
        // For example 62 gives 82.
        const double need = std::max(75.0, sil + 20.0);
        g.p = {1, sil, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "In an interior space of a passenger ship the speech interference level is " +
                str(sil, 0) +
                " dB(A). What is the least sound pressure level for emergency announcements on "
                "the public address system there, in dB(A)?",
            need, 0, " dB(A)",
            {sil + 10.0 + (sil + 10.0 > 75.0 ? 0.0 : 20.0), 80.0 + (need == 80.0 ? 15.0 : 0.0),
             need + 10.0},
            "LSA Code section 7.2.2 (public address): at least 75 dB(A) and at least 20 dB(A) "
            "above the speech interference level: max(75, " +
                str(sil, 0) + " + 20) = " + str(need, 0) + " dB(A)." + kw);
    } else if (v == 2) {
        // Levels add as energies. For example 90 and 90 give 93.0 dB(A), and 85 and 95 give 95.4.
        const double l =
            10.0 * std::log10(std::pow(10.0, amb / 10.0) + std::pow(10.0, second / 10.0));
        g.p = {2, amb, second, 0};
        g.q = numericQuestion(
            rng, topic,
            "With one generator running the noise at the engine control room door is " +
                str(amb, 0) + " dB(A); the second generator alone would give " + str(second, 0) +
                " dB(A) there. What is the level with both running, in dB(A) to one decimal "
                "place?",
            l, 1, " dB(A)", {amb + second, (amb + second) / 2.0, std::max(amb, second) + 6.0},
            "Sound levels add as energies: L = 10 log10(10^(" + str(amb, 0) + "/10) + 10^(" +
                str(second, 0) + "/10)) = " + str(l, 1) +
                " dB(A); two equal sources give 3 dB more than one." + kw,
            2);
    } else {
        const double need = std::max(80.0, amb + 10.0);
        // The measured level is 2–12 dB(A) short of the requirement, so the answer is positive.
        const double meas = need - rng.uniformInt(2, 12);
        g.p = {3, amb, 0, meas};
        g.q = numericQuestion(
            rng, topic,
            "A test of the general emergency alarm measures " + str(meas, 0) +
                " dB(A) in a space whose ambient noise under way is " + str(amb, 0) +
                " dB(A). By how many dB(A) does it fall short of the LSA Code minimum?",
            need - meas, 0, " dB(A)", {amb + 20.0 - meas, meas - amb + 5.0, 80.0 - meas + 12.0},
            "Required = max(80, " + str(amb, 0) + " + 10) = " + str(need, 0) +
                " dB(A) (LSA Code section 7.2.1); shortfall = " + str(need, 0) + " - " +
                str(meas, 0) + " = " + str(need - meas, 0) + " dB(A), a defect to report." + kw);
    }
    return g;
}

// Indexed by minutes / 5; indices 7 to 11 count minutes to the next hour.
constexpr std::array<const char*, 12> kMinutePhrases{
    "o'clock",   "five past",      "ten past",  "a quarter past", "twenty past", "twenty-five past",
    "half past", "twenty-five to", "twenty to", "a quarter to",   "ten to",      "five to"};
// Indexed by the hour modulo 12, so 0 and 12 both read "twelve".
constexpr std::array<const char*, 13> kHourWords{"twelve", "one",    "two",   "three", "four",
                                                 "five",   "six",    "seven", "eight", "nine",
                                                 "ten",    "eleven", "twelve"};

// "twenty past six in the evening" for minutes after midnight (a multiple of 5).
std::string timePhrase(int minutes) {
    // Which five-minute phrase applies; the caller passes multiples of five.
    const int step = minutes % 60 / 5;
    // Past the half hour the phrase names the coming hour, wrapping at 24. For example 18:40 names
    // 19, giving "twenty to seven".
    const int named = (minutes / 60 + (step > 6 ? 1 : 0)) % 24;
    // Hours 1–11 are morning, 13–17 afternoon and 18–21 evening; 0, 12, 22 and 23 take the last
    // branch, and timeAloud never draws a time whose named hour is 0 or 12.
    const char* part = named >= 1 && named <= 11    ? "in the morning"
                       : named >= 13 && named <= 17 ? "in the afternoon"
                       : named >= 18 && named <= 21 ? "in the evening"
                                                    : "at night";
    // For example 18:40 gives "twenty to seven in the evening" and 09:00 gives "nine o'clock in
    // the morning".
    const std::string h = kHourWords[static_cast<std::size_t>(named % 12)];
    if (step == 0)
        return h + " o'clock " + part;
    return std::string(kMinutePhrases[static_cast<std::size_t>(step)]) + " " + h + " " + part;
}

// p: variant (0 phrase to 24-hour time, 1 24-hour time to phrase, 2 ship's time to UTC,
//    3 elapsed time between entries), minutes after midnight, zone hours, second time
Generated timeAloud(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    int t = 0;
    // Redraws until the hour named in the phrase is neither midnight nor noon; t % 60 > 30 matches
    // timePhrase's step > 6 for five-minute times.
    do {
        t = rng.uniformInt(0, 287) * 5;
        const int named = (t / 60 + (t % 60 > 30 ? 1 : 0)) % 24;
        if (named != 0 && named != 12)
            break;
    } while (true);
    Generated g;
    const char* topic = "Clock times in reports and logs";
    const std::string kw = "\nKey words: 24-hour clock, time in words, UTC, log entries";
    if (v == 0 || v == 1) {
        // Twelve hours on, the a.m./p.m. mix-up.
        const int other = (t + 720) % 1440;
        const int step = t % 60 / 5;
        // "twenty past" read as "twenty to": the minutes mirrored about the half hour.
        const int mirrored =
            step == 0 || step == 6
                ? (t + 60) % 1440
                : (t / 60 * 60 + (60 - t % 60) + (step > 6 ? -60 : 0) + 1440) % 1440;
        // 1380 is 1440 minus 60, so this is one hour earlier wrapped into the day. For example
        // 0005 becomes 2305.
        const int hourSlip = (t + 1380) % 1440;
        g.p = {double(v), double(t), 0, 0};
        if (v == 0) {
            g.q = makeQuestion(
                rng, topic,
                "A watchkeeper reports that the generator was started at \"" + timePhrase(t) +
                    "\". How is that time written in the engine-room log (24-hour clock)?",
                hhmm(t), {hhmm(other), hhmm(mirrored), hhmm(hourSlip), hhmm(t + 60)},
                "\"" + timePhrase(t) + "\" is " + hhmm(t) +
                    ": \"past\" counts minutes after the named hour, \"to\" minutes before it, "
                    "and the 24-hour clock adds 12 to afternoon and evening hours." +
                    kw);
        } else {
            g.q = makeQuestion(rng, topic,
                               "The log shows an alarm at " + hhmm(t) +
                                   ". How is that time said in everyday "
                                   "English?",
                               timePhrase(t),
                               {timePhrase(other), timePhrase(mirrored), timePhrase(hourSlip),
                                timePhrase((t + 60) % 1440)},
                               hhmm(t) + " is \"" + timePhrase(t) + "\"." + kw);
        }
    } else if (v == 2) {
        // Zones run from UTC -11 to UTC +12.
        const int zone = rng.uniformInt(-11, 12);
        // Ship's time is any minute of the day.
        const int tm = rng.uniformInt(0, 1439);
        g.p = {2, double(tm), double(zone), 0};
        const std::string z = zone == 0  ? "UTC"
                              : zone > 0 ? "UTC +" + std::to_string(zone)
                                         : "UTC -" + std::to_string(-zone);
        // UTC is ship's time minus the zone. For example 1030 at UTC +3 is 0730 UTC; with zone 0,
        // two wrong values are marked or shifted so they do not equal the answer.
        g.q = makeQuestion(
            rng, topic,
            "The ship keeps " + z + " (zone time = UTC" + (zone >= 0 ? " + " : " - ") +
                std::to_string(std::abs(zone)) + " h). An engine-room event at " + hhmm(tm) +
                " ship's time is to be reported in UTC. What time is given?",
            hhmm(tm - zone * 60) + " UTC",
            {hhmm(tm + zone * 60 + (zone == 0 ? 60 : 0)) + " UTC",
             hhmm(tm) + " UTC" + (zone == 0 ? " + 1" : ""), hhmm(tm - zone * 60 + 60) + " UTC",
             hhmm(tm - zone * 60 - 60) + " UTC"},
            "UTC = ship's time - zone = " + hhmm(tm) + " - (" + std::to_string(zone) +
                " h) = " + hhmm(tm - zone * 60) + " UTC." + kw);
    } else {
        // The restart comes 5–475 minutes later plus 0–4 minutes, so the duration is seldom a
        // round figure.
        const int t2 = t + rng.uniformInt(1, 95) * 5 + rng.uniformInt(0, 4);
        g.p = {3, double(t), 0, double(t2)};
        const double h = (t2 - t) / 60.0;
        // Subtracting the clock figures as ordinary numbers (a hundred minutes to the hour).
        const int d = std::stoi(hhmm(t2)) - std::stoi(hhmm(t));
        // A positive clock-figure gap is read as hundreds of minutes to the hour; for example 1450
        // to 1510 gives 60, which is read as 1 h although 20 min passed. A gap of zero or less
        // falls back to h + 1.5.
        const double hundred = d > 0 ? std::floor(d / 100.0) + (d % 100) / 60.0 : h + 1.5;
        g.q = makeQuestion(rng, topic,
                           "The log shows the purifier stopped at " + hhmm(t) +
                               " and restarted at " + hhmm(t2) + ". For how long was it stopped?",
                           hm(h), {hm(h + 1.0), hm(hundred), hm(h + 0.5), hm(h * 2.0), hm(h + 2.0)},
                           "From " + hhmm(t) + " to " + hhmm(t2) + " is " + hm(h) +
                               " (sixty minutes to the hour, not a hundred)." + kw);
    }
    return g;
}

// p: variant (0 tolerance limits, 1 wear limit, 2 ovality limit), nominal mm, plus mm, minus mm
//    (or percent), second value
Generated limitPhrases(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    Generated g;
    const char* topic = "Reading limits and tolerances in manuals";
    const std::string kw = "\nKey words: tolerance, wear limit, manual, technical English";
    if (v == 0) {
        const double nom = rng.stepped(0.10, 0.90, 0.01);
        const double plus = rng.stepped(0.02, 0.08, 0.01);
        double minus = rng.stepped(0.01, 0.06, 0.01);
        // Equal limits would make the swapped range match the answer, so the minus limit is moved
        // by 0.02 mm.
        if (std::fabs(minus - plus) < 0.005)
            minus = plus > 0.03 ? plus - 0.02 : plus + 0.02;
        g.p = {0, nom, plus, minus};
        // Formats a pair of limits the same way for the answer and every wrong range.
        auto range = [](double lo, double hi) { return str(lo, 2) + " to " + str(hi, 2) + " mm"; };
        g.q = makeQuestion(
            rng, "Reading limits and tolerances in manuals",
            "The manual gives a bearing clearance of " + str(nom, 2) + " mm +" + str(plus, 2) +
                " / -" + str(minus, 2) + " mm. Which clearances are acceptable?",
            range(nom - minus, nom + plus),
            {range(nom - plus, nom + minus), range(nom, nom + plus + minus),
             range(nom - minus - plus, nom), range(nom - plus, nom + plus)},
            "The nominal value is " + str(nom, 2) + " mm; +" + str(plus, 2) +
                " is the most it may exceed it and -" + str(minus, 2) +
                " the most it may fall short: " + range(nom - minus, nom + plus) + "." + kw);
        (void)topic;
    } else if (v == 1) {
        const double t = rng.stepped(2.0, 40.0, 0.5);
        const double pc = rng.pick({10.0, 15.0, 20.0, 25.0, 30.0});
        // "Worn by more than pc %" leaves (1 - pc / 100) of the new thickness. For example 20.0 mm
        // at 15 % leaves 17.00 mm.
        const double lim = t * (1.0 - pc / 100.0);
        g.p = {1, t, pc, 0};
        g.q = numericQuestion(
            rng, topic,
            "The manual says a part of " + str(t, 1) +
                " mm new thickness \"shall be renewed when worn by more than " + str(pc, 0) +
                " % of its original thickness\". What is the least thickness at which it may stay "
                "in service, in mm to two decimal places?",
            lim, 2, " mm", {t * pc / 100.0, t - pc / 10.0, t / (1.0 + pc / 100.0)},
            "\"Worn by more than " + str(pc, 0) + " %\" means the loss exceeds " + str(pc, 0) +
                " % of the new thickness: least thickness = " + str(t, 1) + " x (1 - " +
                str(pc / 100.0, 2) + ") = " + str(lim, 2) + " mm." + kw);
    } else {
        const double d = rng.uniformInt(30, 98) * 10;
        const double pc = rng.pick({0.02, 0.03, 0.04, 0.05, 0.08, 0.1});
        // The percentage is applied per hundred. For example 600 mm at 0.05 % gives 0.300 mm.
        const double lim = d * pc / 100.0;
        g.p = {2, d, pc, 0};
        g.q = numericQuestion(
            rng, topic,
            "The manual limits cylinder liner ovality to \"" + str(pc, 2) +
                " % of the nominal bore\". For a " + str(d, 0) +
                " mm bore, what is the greatest permitted ovality, in mm to three decimal places?",
            lim, 3, " mm", {d * pc, d * pc / 10.0, d * pc / 1000.0},
            str(pc, 2) + " % of " + str(d, 0) + " mm = " + str(d, 0) + " x " + str(pc, 2) +
                " / 100 = " + str(lim, 3) + " mm (per cent means per hundred)." + kw);
    }
    return g;
}

// A fraction spoken in words with its value.
struct FractionWord {
    const char* words;
    double value;
};
// Six fractions; the drawn index is stored in `p` for variants 0 to 2.
constexpr std::array<FractionWord, 6> kFractions{{{"one half", 0.5},
                                                  {"one third", 1.0 / 3.0},
                                                  {"one quarter", 0.25},
                                                  {"two thirds", 2.0 / 3.0},
                                                  {"three quarters", 0.75},
                                                  {"one fifth", 0.2}}};
// A setting named in the stem, with its unit and the grid its present value is drawn from.
struct Setting {
    const char* name;
    const char* unit;
    double lo, hi, step;
};
// Four settings; only the feed rate has a step below 1 and so prints two decimals.
constexpr std::array<Setting, 4> kSettings{{{"cylinder oil feed rate", " g/kWh", 0.8, 1.6, 0.1},
                                            {"purifier throughput", " L/h", 2000.0, 9000.0, 100.0},
                                            {"transfer pump rate", " m³/h", 30.0, 150.0, 5.0},
                                            {"engine speed", " rpm", 60.0, 120.0, 6.0}}};

// p: variant (0 reduce by, 1 reduce to, 2 increase by, 3 increase by a percentage), setting,
//    present value, fraction index (or percentage)
Generated fractionPhrases(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int s = rng.uniformInt(0, static_cast<int>(kSettings.size()) - 1);
    const Setting& st = kSettings[static_cast<std::size_t>(s)];
    const double x = rng.stepped(st.lo, st.hi, st.step);
    int f = rng.uniformInt(0, static_cast<int>(kFractions.size()) - 1);
    if (v != 3 && kFractions[static_cast<std::size_t>(f)].value == 0.5)
        f = 1;  // "by one half" and "to one half" coincide
    const FractionWord& fw = kFractions[static_cast<std::size_t>(f)];
    const double pc = rng.pick({10.0, 15.0, 20.0, 25.0, 30.0, 40.0});
    // Two decimals for settings on a grid finer than 1, one for the rest.
    const int dec = st.step < 1.0 ? 2 : 1;
    Generated g;
    // The last slot holds the percentage for variant 3 and the fraction index otherwise.
    g.p = {double(v), double(s), x, v == 3 ? pc : double(f)};
    const char* topic = "Instructions with fractions: \"by\" and \"to\"";
    const std::string kw = "\nKey words: technical English, reduce by, reduce to, instructions";
    const std::string now = std::string("The ") + st.name + " is " + str(x, dec) + st.unit + ". ";
    const double fr = fw.value;
    if (v == 0 || v == 1) {
        const bool by = v == 0;
        // "By" removes the fraction; "to" leaves it. For example 90 rpm reduced by one third is
        // 60, and to one third is 30.
        const double ans = by ? x * (1.0 - fr) : x * fr;
        g.q = numericQuestion(
            rng, topic,
            now + "The chief engineer orders: \"Reduce it " + (by ? "by " : "to ") + fw.words +
                ".\" What is the new value, to " + roundText(dec) + "?",
            ans, dec, st.unit, {by ? x * fr : x * (1.0 - fr), x / fr, x * (1.0 + fr)},
            std::string("\"Reduce by\" gives the amount taken off; \"reduce to\" gives the value "
                        "left. ") +
                (by ? "New = " + str(x, dec) + " x (1 - " + fw.words + ") = " + str(ans, dec)
                    : "New = " + str(x, dec) + " x " + fw.words + " = " + str(ans, dec)) +
                st.unit + "." + kw);
    } else if (v == 2) {
        // "Increase by" adds the fraction of the present value. For example 60 m³/h increased by
        // one quarter is 75.
        const double ans = x * (1.0 + fr);
        g.q = numericQuestion(rng, topic,
                              now + "The instruction reads: \"Increase it by " + fw.words +
                                  ".\" What is the new value, to " + roundText(dec) + "?",
                              ans, dec, st.unit, {x * fr, x / (1.0 - fr) * 1.1, x * (2.0 + fr)},
                              "\"Increase by " + std::string(fw.words) + "\" adds " + fw.words +
                                  " of the present value: " + str(x, dec) + " x (1 + " + fw.words +
                                  ") = " + str(ans, dec) + st.unit + "." + kw);
    } else {
        // A percentage increase. For example 4000 L/h plus 25 % is 5000.
        const double ans = x * (1.0 + pc / 100.0);
        g.q = numericQuestion(rng, topic,
                              now + "The service letter says: \"Increase it by " + str(pc, 0) +
                                  " per cent.\" What is the new value, to " + roundText(dec) + "?",
                              ans, dec, st.unit,
                              {x * pc / 100.0, x + pc, x / (1.0 - pc / 100.0) * 1.05},
                              "New = " + str(x, dec) + " x (1 + " + str(pc / 100.0, 2) +
                                  ") = " + str(ans, dec) + st.unit + "." + kw);
    }
    return g;
}

// p: variant (0 stage torque, 1 nut travel for an angle, 2 wrench setting with an extension),
//    final torque N·m, stage %, angle °, pitch mm, lever mm, extension mm
Generated torqueStages(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Final torque is a multiple of 10 N·m from 200 to 1800.
    const double tq = rng.uniformInt(20, 180) * 10;
    Generated g;
    const char* topic = "Following tightening instructions in a manual";
    const std::string kw =
        "\nKey words: tightening torque, angle tightening, torque wrench, manual";
    if (v == 0) {
        const double s1 = rng.pick({20.0, 25.0, 30.0, 40.0});
        const double s2 = rng.pick({50.0, 60.0, 70.0, 75.0});
        // Only the first or second stage is asked, because the third is the final torque itself.
        const int stage = rng.uniformInt(1, 2);
        const double pc = stage == 1 ? s1 : s2;
        g.p = {0, tq, pc, 0, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "The manual says: \"Tighten the cylinder cover nuts crosswise in three stages, to " +
                str(s1, 0) + " %, " + str(s2, 0) + " % and 100 % of the final torque of " +
                str(tq, 0) + " N·m.\" To what torque is the wrench set for the " +
                (stage == 1 ? "first" : "second") + " stage, in N·m?",
            tq * pc / 100.0, 0, " N·m",
            {tq * (stage == 1 ? s2 : s1) / 100.0, tq * (1.0 - pc / 100.0), tq / 3.0 * stage + 7.0},
            "Stage " + std::to_string(stage) + " = " + str(pc, 0) + " % of " + str(tq, 0) + " = " +
                str(tq * pc / 100.0, 0) +
                " N·m; tightening in stages and crosswise seats the "
                "cover evenly." +
                kw);
    } else if (v == 1) {
        const double ang = rng.pick({30.0, 45.0, 60.0, 90.0, 120.0, 180.0});
        const double pitch = rng.pick({1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 6.0});
        // One turn advances one pitch. For example 90° on a 4.0 mm thread gives 1.000 mm.
        const double travel = ang / 360.0 * pitch;
        g.p = {1, tq, 0, ang, pitch, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "The manual says: \"Tighten to " + str(tq, 0) + " N·m, then turn the nut a further " +
                str(ang, 0) + "°.\" The thread pitch is " + str(pitch, 1) +
                " mm. How far does the nut advance along the bolt in that further turn, in mm to "
                "three decimal places?",
            travel, 3, " mm", {ang / 180.0 * pitch, pitch / ang, ang / 100.0 * pitch},
            "One turn (360°) advances the nut one pitch: " + str(ang, 0) + " / 360 x " +
                str(pitch, 1) + " = " + str(travel, 3) +
                " mm, which stretches the bolt to its working preload." + kw);
    } else {
        const double lever = rng.uniformInt(30, 100) * 10;
        const double ext = rng.uniformInt(5, 30) * 10;
        // The extension lengthens the lever, so the wrench is set lower by L / (L + E). For
        // example 1000 N·m with 500 mm plus 100 mm gives 833 N·m.
        const double set = tq * lever / (lever + ext);
        g.p = {2, tq, 0, 0, 0, lever, ext};
        g.q = numericQuestion(
            rng, topic,
            "A nut is to be tightened to " + str(tq, 0) +
                " N·m with a torque wrench whose "
                "effective length is " +
                str(lever, 0) + " mm, fitted with a straight extension adding " + str(ext, 0) +
                " mm in line with it. To what torque must the wrench be set, in N·m to the nearest "
                "whole number?",
            set, 0, " N·m", {tq * (lever + ext) / lever, tq, tq * ext / lever},
            "Torque at the nut = wrench setting x (L + E) / L, so setting = " + str(tq, 0) + " x " +
                str(lever, 0) + " / (" + str(lever, 0) + " + " + str(ext, 0) +
                ") = " + str(set, 0) + " N·m." + kw,
            2);
    }
    return g;
}

// Kinds of labelled item; the index also selects the label's shape below.
constexpr std::array<const char*, 4> kLabels{"valve", "spare part", "tank", "circuit breaker"};

// p: kind, the label's characters as codes (letters 0..25 as 100 + index, digits 0..9)
Generated partNumber(Rng& rng) {
    const int kind = rng.uniformInt(0, static_cast<int>(kLabels.size()) - 1);
    std::string label;
    // A random capital letter.
    auto letter = [&] { return static_cast<char>('A' + rng.uniformInt(0, 25)); };
    // A random digit from `lo` to 9; passing 1 keeps a group from starting with 0.
    auto digit = [&](int lo) { return static_cast<char>('0' + rng.uniformInt(lo, 9)); };
    // Each kind has a fixed shape: a letter, dash and two digits; a digit and letter, dash, two
    // digits and a letter; "DB", two digits and P or S; or "Q", a digit, a point and two digits.
    if (kind == 0)
        label = std::string(1, letter()) + "-" + digit(1) + digit(0);
    else if (kind == 1)
        label = std::string(1, digit(1)) + letter() + "-" + digit(1) + digit(0) + letter();
    else if (kind == 2)
        label = std::string("DB") + digit(1) + digit(0) + (rng.chance(50) ? "P" : "S");
    else
        label = std::string("Q") + digit(1) + "." + digit(0) + digit(1);
    Generated g;
    g.p = {double(kind)};
    // Letters are stored as 100 plus their index and digits as themselves; dashes and points are
    // dropped. For example "Q1.23" gives 116, 1, 2, 3.
    for (char c : label) {
        if (c >= 'A' && c <= 'Z')
            g.p.push_back(100 + (c - 'A'));
        else if (c >= '0' && c <= '9')
            g.p.push_back(c - '0');
    }
    std::string digitsReversed = label;
    // The digits read in the wrong order: swap the first two digits found.
    std::size_t i1 = digitsReversed.find_first_of("0123456789");
    // Every label shape has at least two digits, so both searches find one.
    std::size_t i2 = digitsReversed.find_first_of("0123456789", i1 + 1);
    std::swap(digitsReversed[i1], digitsReversed[i2]);
    std::string merged;  // digit groups read as whole numbers
    {
        std::string group;
        // Speaks a collected digit group as a whole number; groups here have at most two digits,
        // which keeps them within numberWords' range. For example "A-12" gives "Alfa twelve".
        auto flush = [&] {
            if (!group.empty()) {
                merged += (merged.empty() ? "" : " ") + numberWords(std::stoi(group));
                group.clear();
            }
        };
        for (char c : label) {
            if (c >= '0' && c <= '9') {
                group += c;
                continue;
            }
            // Any non-digit ends the current group; a dash adds nothing else.
            flush();
            if (c >= 'A' && c <= 'Z')
                merged += (merged.empty() ? "" : " ") +
                          std::string(kAlfa[static_cast<std::size_t>(c - 'A')]);
            if (c == '.')
                merged += " decimal";
        }
        // Labels that end in a digit still have a group to speak.
        flush();
    }
    // The correct reading spells letters with the NATO alphabet and digits singly.
    const std::string key = spoken(label);
    std::vector<std::string> wrong{spoken(label, true), merged, spoken(digitsReversed)};
    // A fourth wrong reading is the correct one with an extra "Alfa" appended.
    wrong.push_back(key + " " + kAlfa[0]);
    g.q = makeQuestion(
        rng, "Spelling labels and part numbers aloud",
        std::string("Over the telephone you must give the ") +
            kLabels[static_cast<std::size_t>(kind)] + " marked \"" + label +
            "\". How is it spoken following the IMO SMCP?",
        key, wrong,
        "IMO SMCP: letters are spelled with the phonetic alphabet (Alfa, Bravo, Charlie...) and "
        "numbers spoken in separate digits, a decimal point as \"decimal\"; older alphabets "
        "(Able, Baker...) and whole numbers (\"twenty-three\") invite mistakes.\nKey words: "
        "phonetic alphabet, part number, spelling, internal communication");
    return g;
}

// p: variant (0 average current, 1 endurance, 2 batteries for a shift), capacity mAh,
//    transmit mA, receive mA, standby mA, transmit %, receive %, shift hours
Generated radioBattery(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Battery capacity is 1200–3600 mAh.
    const double cap = rng.uniformInt(12, 36) * 100;
    const double tx = rng.uniformInt(12, 25) * 100;
    const double rx = rng.uniformInt(10, 30) * 10;
    const double sb = rng.uniformInt(3, 12) * 5;
    const double ptx = rng.pick({5.0, 10.0});
    const double prx = rng.pick({5.0, 10.0, 20.0});
    const double shift = rng.pick({12.0, 16.0, 24.0, 36.0, 48.0});
    // A time-weighted mean current. For example 5 % at 2000 mA, 10 % at 200 mA and 85 % at 30 mA
    // gives 145.5 mA.
    const double avg = (ptx * tx + prx * rx + (100.0 - ptx - prx) * sb) / 100.0;
    Generated g;
    g.p = {double(v), cap, tx, rx, sb, ptx, prx, shift};
    const char* topic = "Portable radio battery endurance";
    const std::string kw = "\nKey words: portable radio, duty cycle, battery capacity, mAh";
    const std::string radio =
        "A portable UHF radio used on board has a " + str(cap, 0) + " mAh battery; it draws " +
        str(tx, 0) + " mA transmitting, " + str(rx, 0) + " mA receiving and " + str(sb, 0) +
        " mA on standby. In use it transmits " + str(ptx, 0) + " % and receives " + str(prx, 0) +
        " % of the time, standing by "
        "otherwise. ";
    const std::string calc = "Mean current = (" + str(ptx, 0) + " x " + str(tx, 0) + " + " +
                             str(prx, 0) + " x " + str(rx, 0) + " + " + str(100.0 - ptx - prx, 0) +
                             " x " + str(sb, 0) + ") / 100 = " + str(avg, 1) + " mA";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, radio + "What is its mean current, in mA to one decimal place?", avg, 1,
            " mA", {(tx + rx + sb) / 3.0, tx * ptx / 100.0, ptx * tx + prx * rx},
            calc + " (a weighted average by time)." + kw);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            radio + "How long will a fully charged battery last, in hours to one decimal place?",
            cap / avg, 1, " h", {cap / tx, cap / ((tx + rx + sb) / 3.0), cap / sb},
            calc + "; endurance = " + str(cap, 0) + " / " + str(avg, 1) + " = " +
                str(cap / avg, 1) + " h." + kw,
            2);
    } else {
        // Batteries are rounded up, with 1e-9 keeping an exact fit from needing one more. For
        // example 2400 mAh / 145.5 mA = 16.5 h, so a 24-hour job needs 2.
        const double n = std::ceil(shift / (cap / avg) - 1e-9);
        // When the rounded-down count equals the answer, that wrong value becomes one more
        // instead.
        g.q = numericQuestion(
            rng, topic,
            radio +
                "How many fully charged batteries, including the one fitted, are needed for a "
                "job lasting " +
                str(shift, 0) + " hours (whole number)?",
            n, 0, " batteries",
            {std::floor(shift / (cap / avg)) == n ? n + 1.0 : std::floor(shift / (cap / avg)),
             std::ceil(shift / (cap / tx)), n + 3.0},
            calc + "; endurance = " + str(cap / avg, 2) + " h; batteries = " + str(shift, 0) +
                " / " + str(cap / avg, 2) + " = " + str(shift / (cap / avg), 2) +
                ", rounded up to " + str(n, 0) + "." + kw,
            2);
    }
    return g;
}

}  // namespace

// Registers each generator with its id, a title matching the topic string it uses, and an empty
// last member.
std::span<const TemplateInfo> engineOperationalPlantTemplates() {
    // The array is static, so the span returned below stays valid after the call.
    static const TemplateInfo kList[] = {
        {"oplant.fuel_flowmeter",
         "Engine-room log: fuel used from flowmeter readings",
         fuelFlowmeter,
         {}},
        {"oplant.tank_sounding", "Tank soundings: volume and mass on watch", tankSounding, {}},
        {"oplant.cooler_heat", "Cooler heat load and temperature rise", coolerHeat, {}},
        {"oplant.alarm_setpoint", "Alarm set points from normal values", alarmSetpoint, {}},
        {"oplant.transfer_stop", "Fuel transfer: when to stop the pump", transferStop, {}},
        {"oplant.lub_oil", "Lubricating oil consumption on watch", lubOil, {}},
        {"oplant.air_start", "Starting air: receivers, starts and compressors", airStart, {}},
        {"oplant.indicated_power", "Indicated power from indicator diagrams", indicatedPower, {}},
        {"oplant.compression_ratio",
         "Compression ratio and clearance volume",
         compressionRatio,
         {}},
        {"oplant.firing_interval",
         "Firing intervals of multi-cylinder engines",
         firingInterval,
         {}},
        {"oplant.valve_timing", "Valve and fuel timing in crank degrees", valveTiming, {}},
        {"oplant.fwg_output", "Fresh water generator output", fwgOutput, {}},
        {"oplant.pump_head", "Pump head from pressure gauges", pumpHead, {}},
        {"oplant.ballast_rate", "Ballast pumping: time and rate", ballastRate, {}},
        {"oplant.bilge_ingress", "Bilge ingress and bilge pump capacity", bilgeIngress, {}},
        {"oplant.pipe_velocity", "Flow velocity in pipelines", pipeVelocity, {}},
        {"oplant.pump_affinity",
         "Centrifugal pump speed changes (affinity laws)",
         pumpAffinity,
         {}},
        {"oplant.ows_throughput",
         "Oily-water separator throughput and the Oil Record Book",
         owsThroughput,
         {}},
        {"oplant.gen_droop", "Generator frequency, pole pairs and governor droop", genDroop, {}},
        {"oplant.synchronising",
         "Synchronising: slip frequency and synchroscope",
         synchronising,
         {}},
        {"oplant.load_sharing", "Load sharing between generators in parallel", loadSharing, {}},
        {"oplant.motor_current", "Motor full-load and starting currents", motorCurrent, {}},
        {"oplant.gen_panel", "Generator panel readings: kW, kVA and power factor", genPanel, {}},
        {"oplant.pid_output",
         "Controller action: proportional band and integral time",
         pidOutput,
         {}},
        {"oplant.sensor_signal", "Transmitter signals: 4-20 mA and 0-10 V", sensorSignal, {}},
        {"oplant.emergency_battery", "Emergency lighting battery endurance", emergencyBattery, {}},
        {"oplant.ups_endurance", "UPS supply to alarm and communication systems", upsEndurance, {}},
        {"oplant.spoken_reading", "Reading engine-room figures aloud", spokenReading, {}},
        {"oplant.manual_units", "Units in engineering manuals", manualUnits, {}},
        {"oplant.abbreviations", "Abbreviations in engineering publications", abbreviations, {}},
        {"oplant.telegraph_rpm",
         "Engine telegraph orders and expected revolutions",
         telegraphRpm,
         {}},
        {"oplant.bell_book", "Engine movement book: times and revolutions", bellBook, {}},
        {"oplant.alarm_level", "Audibility of alarms and announcements", alarmLevel, {}},
        {"oplant.time_aloud", "Clock times in reports and logs", timeAloud, {}},
        {"oplant.limit_phrases", "Reading limits and tolerances in manuals", limitPhrases, {}},
        {"oplant.fraction_phrases",
         "Instructions with fractions: \"by\" and \"to\"",
         fractionPhrases,
         {}},
        {"oplant.torque_stages", "Following tightening instructions in a manual", torqueStages, {}},
        {"oplant.part_number", "Spelling labels and part numbers aloud", partNumber, {}},
        {"oplant.radio_battery", "Portable radio battery endurance", radioBattery, {}},
    };
    return kList;
}

// Each template serves the knowledge item it belongs to in every bank of this level it suits.
std::span<const TemplateUse> engineOperationalPlantUses() {
    // The shared item name for the watch-log entries of the first bank.
    static constexpr std::string_view kLogs = "Routine watch duties and logs";
    // Each entry is a bank id, an item name and a template id; one template can serve several
    // items and banks, as time_aloud does three times.
    static const TemplateUse kUses[] = {
        // engoptc1: maintain a safe engineering watch
        {"engoptc1", kLogs, "oplant.fuel_flowmeter"},
        {"engoptc1", kLogs, "oplant.tank_sounding"},
        {"engoptc1", kLogs, "oplant.cooler_heat"},
        {"engoptc1", kLogs, "oplant.alarm_setpoint"},
        {"engoptc1", kLogs, "oplant.lub_oil"},
        {"engoptc1", kLogs, "oplant.gen_panel"},
        {"engoptc1", kLogs, "oplant.fwg_output"},
        {"engoptc1", "Safety precautions and immediate actions", "oplant.transfer_stop"},
        {"engoptc1", "Change-over to local control", "oplant.air_start"},
        {"engoptc1", "Change-over to local control", "oplant.sensor_signal"},
        {"engoptc1", "Taking over and handing over the watch", "oplant.time_aloud"},
        {"engoptc1", "Taking over and handing over the watch", "oplant.bell_book"},
        // engoptc2: English
        {"engoptc2", "English for engineering publications", "oplant.manual_units"},
        {"engoptc2", "English for engineering publications", "oplant.abbreviations"},
        {"engoptc2", "English for engineering publications", "oplant.limit_phrases"},
        {"engoptc2", "English for engineering publications", "oplant.torque_stages"},
        {"engoptc2", "English for engineering publications", "oplant.fraction_phrases"},
        {"engoptc2", "English for engineering duties", "oplant.spoken_reading"},
        {"engoptc2", "English for engineering duties", "oplant.telegraph_rpm"},
        {"engoptc2", "English for engineering duties", "oplant.time_aloud"},
        {"engoptc2", "English for engineering duties", "oplant.part_number"},
        {"engoptc2", "English for engineering duties", "oplant.bell_book"},
        // engoptc3: internal communication systems
        {"engoptc3", "Telephones and talk-back systems", "oplant.spoken_reading"},
        {"engoptc3", "Telephones and talk-back systems", "oplant.part_number"},
        {"engoptc3", "Telephones and talk-back systems", "oplant.time_aloud"},
        {"engoptc3", "Engine telegraph and orders", "oplant.telegraph_rpm"},
        {"engoptc3", "Engine telegraph and orders", "oplant.bell_book"},
        {"engoptc3", "Engine telegraph and orders", "oplant.fraction_phrases"},
        {"engoptc3", "Alarms and public address", "oplant.alarm_level"},
        {"engoptc3", "Alarms and public address", "oplant.ups_endurance"},
        {"engoptc3", "Alarms and public address", "oplant.emergency_battery"},
        {"engoptc3", "Portable radios", "oplant.radio_battery"},
        // engoptc4: main and auxiliary machinery
        {"engoptc4", "Marine diesel engine", "oplant.indicated_power"},
        {"engoptc4", "Marine diesel engine", "oplant.compression_ratio"},
        {"engoptc4", "Marine diesel engine", "oplant.firing_interval"},
        {"engoptc4", "Main engine: preparation and operation", "oplant.valve_timing"},
        {"engoptc4", "Main engine: preparation and operation", "oplant.air_start"},
        {"engoptc4", "Fuel, lubricating oil and cooling systems", "oplant.fuel_flowmeter"},
        {"engoptc4", "Fuel, lubricating oil and cooling systems", "oplant.lub_oil"},
        {"engoptc4", "Fuel, lubricating oil and cooling systems", "oplant.pipe_velocity"},
        {"engoptc4", "Pumps, compressors, purifiers and heat exchangers", "oplant.cooler_heat"},
        {"engoptc4", "Pumps, compressors, purifiers and heat exchangers", "oplant.fwg_output"},
        {"engoptc4", "Pumps, compressors, purifiers and heat exchangers", "oplant.pump_affinity"},
        {"engoptc4", "Pumps, compressors, purifiers and heat exchangers", "oplant.pump_head"},
        {"engoptc4", "Automatic control systems", "oplant.alarm_setpoint"},
        {"engoptc4", "Automatic control systems", "oplant.pid_output"},
        {"engoptc4", "Automatic control systems", "oplant.sensor_signal"},
        {"engoptc4", "Auxiliary prime movers", "oplant.gen_droop"},
        // engoptc5: pumping systems
        {"engoptc5", "Pumps and piping systems", "oplant.pump_head"},
        {"engoptc5", "Pumps and piping systems", "oplant.pipe_velocity"},
        {"engoptc5", "Pumps and piping systems", "oplant.pump_affinity"},
        {"engoptc5", "Routine pumping operations", "oplant.tank_sounding"},
        {"engoptc5", "Routine pumping operations", "oplant.transfer_stop"},
        {"engoptc5", "Bilge, ballast and cargo pumping", "oplant.ballast_rate"},
        {"engoptc5", "Bilge, ballast and cargo pumping", "oplant.bilge_ingress"},
        {"engoptc5", "Oily-water separators", "oplant.ows_throughput"},
        // engoptc6: electrical, electronic and control systems
        {"engoptc6", "Generators and distribution", "oplant.gen_droop"},
        {"engoptc6", "Generators and distribution", "oplant.gen_panel"},
        {"engoptc6", "Generators and distribution", "oplant.emergency_battery"},
        {"engoptc6", "Generators and distribution", "oplant.ups_endurance"},
        {"engoptc6", "Starting, paralleling and changing over generators", "oplant.synchronising"},
        {"engoptc6", "Starting, paralleling and changing over generators", "oplant.load_sharing"},
        {"engoptc6", "Electric motors and starting methods", "oplant.motor_current"},
        {"engoptc6", "PID control", "oplant.pid_output"},
        {"engoptc6", "Control of machinery items", "oplant.sensor_signal"},
    };
    return kUses;
}

}  // namespace velmor::bankgen
