// Computed templates written for the engine management level, auxiliary machinery, safety,
// stability, pollution prevention, legislation, emergencies and leadership, and the knowledge items
// they serve. Parameters (the `p` of each result) are listed above each template.

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using std::chrono::year_month_day;

// Month names in calendar order. dateText and monthText index them with a Date's 1-based month
// minus one. dayClock and the departure stem in steeringSolas pass a 0-based month index straight
// in. Mixing the two conventions shifts every month by one, and an index of 12 reads past the end.
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// A calendar date as p values: year, month, day.
struct Date {
    // Plain integers: month 1 to 12, day 1 to 31. Nothing checks them. A Date only names a real
    // day when it comes from randomDate, addMonths, addDays or fromYmd, which all keep the day
    // inside its month.
    int y, m, d;
};

// Converts to std::chrono so day arithmetic and comparisons can use the library. The casts to
// unsigned are what the chrono month and day constructors take. A month or day out of range would
// give a year_month_day whose ok() is false, and converting that to sys_days gives no meaningful
// day.
year_month_day ymd(Date d) {
    return year{d.y} / month{static_cast<unsigned>(d.m)} / day{static_cast<unsigned>(d.d)};
}
// Inverse of ymd. The chrono year converts to int directly. Month and day convert only to
// unsigned, so they pass through unsigned first.
Date fromYmd(year_month_day v) {
    return {int(v.year()), int(unsigned(v.month())), int(unsigned(v.day()))};
}
// `months` calendar months later (earlier when negative), the day kept or, if the month is
// shorter, its last day.
Date addMonths(Date d, int months) {
    // Counts months from year 0, so carrying across a year end falls out of integer division. For
    // 31 January 2027 plus 1: total = 2027 x 12 + 0 + 1 = 24325, giving year 2027 and month 24325
    // % 12 + 1 = 2, and the day is then clamped to 28. Division and % truncate towards zero, so
    // this holds only while total is non-negative, as it is for every year drawn in this file.
    const int total = d.y * 12 + (d.m - 1) + months;
    Date r{total / 12, total % 12 + 1, d.d};
    // The last day of the target month, found by chrono. This covers 28 or 29 February and the
    // 30-day months without a table.
    const auto last =
        unsigned((year{r.y} / month{static_cast<unsigned>(r.m)} / std::chrono::last).day());
    // Clamping keeps the result a valid day for ymd. Dates from randomDate have days up to 28, so
    // nothing changes for them. It matters for a day of 29 to 31, such as a renewal survey date
    // made by addDays and then moved by 60 months in surveyDates.
    r.d = std::min(r.d, int(last));
    return r;
}
Date addDays(Date d, int days) {
    // Works through sys_days, a count of days since the epoch, so chrono handles negative counts,
    // month and year ends and leap days. For example, 14 March 2027 plus -85 days gives 19
    // December 2026. The input must be a valid day for the conversion to mean anything.
    return fromYmd(year_month_day{std::chrono::sys_days{ymd(d)} + std::chrono::days{days}});
}
// "14 March 2027"
std::string dateText(Date d) {
    // Day without a leading zero and month by name, so 5 March 2027 prints as "5 March 2027". A
    // month outside 1 to 12 would read kMonths out of range.
    return std::to_string(d.d) + " " + kMonths[d.m - 1] + " " + std::to_string(d.y);
}
// "March 2027"
std::string monthText(Date d) {
    // Used where a question asks only for the month. Answers that differ only in the day within
    // one month therefore give the same text.
    return std::string(kMonths[d.m - 1]) + " " + std::to_string(d.y);
}
Date randomDate(Rng& rng, int y0, int y1) {
    // Days are capped at 28 so every drawn date exists in every month, February included. Adding
    // whole months to it never needs the clamp in addMonths.
    return {rng.uniformInt(y0, y1), rng.uniformInt(1, 12), rng.uniformInt(1, 28)};
}

// "A" or "An" (capitalised) before a noun phrase.
std::string article(const std::string& noun, bool capital = true) {
    // Tests only the first character, and only lower-case vowels count. "engine fitter" gets "An",
    // but a phrase starting with a capital vowel gets "A", and an empty noun gives the article
    // alone. With capital false the lower-case form is used for the middle of a sentence.
    const bool vowel = !noun.empty() && std::string("aeiou").find(noun[0]) != std::string::npos;
    return std::string(vowel ? (capital ? "An " : "an ") : (capital ? "A " : "a ")) + noun;
}

// "2 h 05 min"
std::string hoursMinutes(double hours) {
    // Rounds to whole minutes before splitting into hours and minutes, so for non-negative input
    // the minutes part stays within 0 to 59. 2.0833 h is 125 min, "2 h 05 min". 1.9999 h becomes
    // 120 min, "2 h 00 min", rather than a 60-minute remainder.
    const long m = std::lround(hours * 60.0);
    return std::to_string(m / 60) + " h " + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) +
           " min";
}

// "0630 on 14 June": a clock time on a day of a month, from minutes after midnight of day 1.
std::string dayClock(int minutes, int monthIndex) {
    // The day of the month is minutes / 1440 + 1 and the clock reading is the remainder. For
    // example, minutes 2010 with monthIndex 5 gives day 2 at 570 minutes, "0930 on 2 June". The
    // month index is 0-based and fixed, so a time that crosses a month end is not carried into the
    // next month.
    return hhmm(minutes % 1440) + " on " + std::to_string(minutes / 1440 + 1) + " " +
           kMonths[monthIndex];
}

// ---- auxiliary machinery and SOLAS steering gear ---------------------------------------------

// p: variant (0 main gear 35-30 time, 1 auxiliary gear test speed, 2 auxiliary gear 15-15 time,
//    3 earliest pre-departure check), a, b, c:
//    v0: rudder rate °/s; v1: maximum service speed kn; v2: rudder rate °/s;
//    v3: departure day (1-based), departure minutes after midnight, month index
Generated steeringSolas(Rng& rng) {
    // Chooses one of the four variants listed above. Each branch writes p with the variant number
    // first and its own figures after it, and stores the finished question in q. The topic and
    // ship type below are shared by every branch.
    const int v = rng.uniformInt(0, 3);
    // The same text is registered as this template's title in kTemplates and is passed as the
    // topic of each question made here.
    const std::string topic = "SOLAS steering gear trials and checks";
    // The ship type only appears in the stem; it changes no figure and is not recorded in p.
    const std::string ship = rng.pick({"bulk carrier", "container ship", "product tanker",
                                       "general cargo ship", "ro-ro cargo ship"});
    Generated g;
    if (v == 0) {
        // Rudder rates from 1.80 to 3.20 °/s put the 35°-to-30° time on both sides of the 28 s
        // limit. 1.80 gives 65 / 1.80 = 36.1 s, which fails; 2.50 gives 26.0 s, which meets it.
        // The verdict in the explanation therefore changes from draw to draw.
        const double r = rng.stepped(1.80, 3.20, 0.05);
        // Only changes the wording. The rudder travels 65° whichever way it swings.
        const bool toStbd = rng.chance(50);
        // 35° on one side plus 30° on the other is 65° of travel. The distractors divide 70, 60
        // and 35 by the same rate: the arcs for 35-35, 30-30 and one side only.
        const double t = 65.0 / r;
        // Unused slots hold zeros so p always has four entries in this template, whatever the
        // variant.
        g.p = {0.0, r, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "On the sea trials of a " + ship +
                " at deepest seagoing draught and maximum ahead service speed, the main steering "
                "gear moves the rudder at a steady " +
                str(r, 2) + "°/s. How long does it take to go from 35° " +
                (toStbd ? "port to 30° starboard" : "starboard to 30° port") +
                " (to one decimal place)?",
            t, 1, " s", {70.0 / r, 60.0 / r, 35.0 / r},
            "The rudder turns through 35 + 30 = 65°; time = 65 / " + str(r, 2) + " = " + str(t, 1) +
                " s. SOLAS regulation II-1/29.3.2 requires the main steering gear to "
                "do this in not more than 28 s, so the gear " +
                (t <= 28.0 ? "meets" : "does not meet") +
                " the requirement.\nKey words: main steering gear, 28 seconds, SOLAS II-1/29");
    } else if (v == 1) {
        // Redraws until the speed is not 14 kn. At 14 kn, half the speed equals the 7 kn floor, so
        // the question would not show which of the two figures governs.
        double vs = 14.0;
        while (vs == 14.0)
            vs = rng.stepped(11.0, 24.0, 0.5);
        // The greater of half the maximum service speed and 7 kn. 11 kn gives max(5.5, 7) = 7 kn;
        // 20 kn gives 10 kn. The distractors include the full speed and three quarters of it.
        const double test = std::max(vs / 2.0, 7.0);
        g.p = {1.0, vs, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "A " + ship + " has a maximum ahead service speed of " + str(vs, 1) +
                " knots. At what speed must her auxiliary steering gear be shown to move the "
                "rudder from 15° on one side to 15° on the other within 60 s (to one decimal "
                "place)?",
            test, 1, " kn", {vs / 2.0, 7.0, vs, vs * 0.75},
            "SOLAS regulation II-1/29.4.2: the auxiliary steering gear must put the rudder over "
            "from 15° on one side to 15° on the other in not more than 60 s at the deepest "
            "seagoing draught, running ahead at one half of the maximum ahead service speed or "
            "7 knots, whichever is greater: max(" +
                str(vs, 1) + " / 2, 7) = " + str(test, 1) +
                " kn.\nKey words: auxiliary steering gear, 60 seconds, half speed or 7 knots");
    } else if (v == 2) {
        // Rates from 0.40 to 0.95 °/s put the 15-15 swing on both sides of 60 s. 0.40 gives 75.0 s
        // and fails. 0.50 gives exactly 60.0 s, which passes because of the <= in the explanation.
        // 0.95 gives 31.6 s.
        const double r = rng.stepped(0.40, 0.95, 0.01);
        // 15° on one side plus 15° on the other is 30° of travel. The distractors use 15°, 65° and
        // 60° instead.
        const double t = 30.0 / r;
        g.p = {2.0, r, 0.0, 0.0};
        g.q = numericQuestion(
            rng, topic,
            "During the test of the auxiliary steering gear of a " + ship +
                " the rudder moves at a steady " + str(r, 2) +
                "°/s. How long does it take from 15° on one side to 15° on the other (to one "
                "decimal place)?",
            t, 1, " s", {15.0 / r, 65.0 / r, 60.0 / r},
            "The rudder turns through 15 + 15 = 30°; time = 30 / " + str(r, 2) + " = " + str(t, 1) +
                " s. SOLAS regulation II-1/29.4.2 allows not more than 60 s, so the "
                "auxiliary gear " +
                (t <= 60.0 ? "meets" : "does not meet") +
                " the requirement.\nKey words: auxiliary steering gear, 60 seconds, rudder "
                "rate");
    } else {
        // A 0-based index for kMonths and dayClock, not the 1-based month a Date carries.
        const int mi = rng.uniformInt(0, 11);
        // Days 2 to 27 keep the 12-hour answer inside the same month. Even a 0000 departure on the
        // 2nd gives 1200 on the 1st.
        const int dd = rng.uniformInt(2, 27);
        // Departure on a half-hour between 0000 and 2330, as minutes after midnight.
        const int dep = rng.uniformInt(0, 47) * 30;
        // Minutes since midnight of the 1st, the form dayClock expects. The 14th at 0630 is 13 x
        // 1440 + 390 = 19110. Twelve hours earlier is 18390, which dayClock prints as 1830 on the
        // 13th.
        const int at = (dd - 1) * 1440 + dep;
        // p holds the day, the departure minutes and the 0-based month index.
        g.p = {3.0, double(dd), double(dep), double(mi)};
        g.q = makeQuestion(
            rng, topic,
            "A " + ship + " is to sail at " + hhmm(dep) + " on " + std::to_string(dd) + " " +
                kMonths[mi] +
                ". What is the earliest time at which the steering gear may be checked and "
                "tested for this departure?",
            dayClock(at - 12 * 60, mi),
            {dayClock(at - 24 * 60, mi), dayClock(at - 6 * 60, mi), dayClock(at - 48 * 60, mi),
             dayClock(at - 2 * 60, mi)},
            "SOLAS regulation V/26.1: within 12 hours before departure the ship's steering gear "
            "is checked and tested by the ship's crew. Earliest = " +
                hhmm(dep) + " on " + std::to_string(dd) + " " + kMonths[mi] +
                " - 12 h = " + dayClock(at - 12 * 60, mi) +
                ".\nKey words: steering gear test, 12 hours before departure, SOLAS V/26");
    }
    return g;
}

// p: variant (0 fuel for the required period, 1 hours a tank lasts, 2 tank with unusable part,
//    3 largest load for 18 h), load kW, SFOC g/kWh, density kg/m3, required hours (18 or 36),
//    tank litres, unusable %
Generated emergencyGenerator(Rng& rng) {
    // Unlike steeringSolas, every figure is drawn before the branch, so p always carries the same
    // seven entries whatever the variant.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Emergency generator fuel for the SOLAS period";
    // Emergency loads from 60 to 400 kW in 5 kW steps. SFOC on the next line runs from 210 to 250
    // g/kWh, and density from 840 to 860 kg/m3, both in steps of 5.
    const double load = rng.uniformInt(12, 80) * 5;
    const double sf = rng.uniformInt(42, 50) * 5;
    const double rho = rng.uniformInt(168, 172) * 5;
    // Only variant 0 can describe a passenger ship. In variants 1 to 3 hours is always 18, which
    // their stems and explanations assume.
    const bool passenger = v == 0 && rng.chance(40);
    const double hours = passenger ? 36.0 : 18.0;
    // Service tank of 800 to 5000 litres in 100 l steps. Only variants 1 and 3 show it.
    const double tank = rng.uniformInt(8, 50) * 100;
    const double unusable = rng.pick({5.0, 8.0, 10.0, 12.0});
    // Grams divided by kg/m3 gives litres directly: kW x g/kWh x h is grams, and g / (kg/m3) =
    // 10^-3 m3. For 100 kW at 220 g/kWh over 18 h and 850 kg/m3: 396000 / 850 = 465.9 l.
    const double need = load * sf * hours / rho;  // litres
    Generated g;
    // tank and unusable are recorded even in variants whose questions never show them.
    g.p = {double(v), load, sf, rho, hours, tank, unusable};
    // Opening sentence shared by variants 0 to 2. Variant 3 writes its own because the load is
    // what it asks for.
    const std::string gen =
        "The emergency generator of a " + std::string(passenger ? "passenger ship" : "cargo ship") +
        " carries an emergency load of " + str(load, 0) + " kW at an SFOC of " + str(sf, 0) +
        " g/kWh, burning gas oil of density " + str(rho, 0) + " kg/m³. ";
    // Quoted in the explanations of every variant. The regulation numbers and periods appear as
    // text only; the code picks the period through hours.
    const std::string rule =
        "SOLAS regulation II-1/43.2 (cargo ships: 18 hours) and II-1/42.2 (passenger ships: 36 "
        "hours) set the period for which the emergency source must supply its load. ";
    if (v == 0) {
        // Distractors: the other SOLAS period (54 - 18 = 36 and 54 - 36 = 18, so the swap works
        // from either side), the fuel mass in kg read as litres, and a 24-hour period.
        g.q = numericQuestion(
            rng, topic,
            gen +
                "What volume of fuel must be available for the period SOLAS requires (to the "
                "nearest litre)?",
            need, 0, " l",
            {load * sf * (54.0 - hours) / rho, load * sf * hours / 1000.0, load * sf * 24.0 / rho},
            rule + "Fuel = " + str(load, 0) + " kW x " + str(sf, 0) + " g/kWh x " + str(hours, 0) +
                " h = " + str(load * sf * hours / 1000.0, 1) + " kg; volume = mass / density = " +
                str(load * sf * hours / 1000.0, 1) + " / " + str(rho, 0) + " m³ = " + str(need, 0) +
                " l.\nKey words: emergency generator, fuel quantity, SOLAS II-1/43",
            2);
    } else if (v == 1) {
        // Litres times kg/m3 is grams, divided by grams per hour. A 2000 l tank at 850 kg/m3 holds
        // 1,700,000 g. At 100 kW x 220 g/kWh = 22000 g/h it lasts 77.3 h, which the explanation
        // marks as covering 18 h.
        const double t = tank * rho / (load * sf);
        g.q = numericQuestion(
            rng, topic,
            gen + "Its service tank holds " + str(tank, 0) +
                " l. For how many hours can it carry that load (to one decimal place)?",
            t, 1, " h",
            {tank / (load * sf) * 1000.0, tank * rho / (load * sf) / 1.2, t * 24.0 / 18.0},
            "Fuel mass = " + str(tank, 0) + " l x " + str(rho, 0) +
                " kg/m³ / 1000 = " + str(tank * rho / 1000.0, 1) +
                " kg; consumption = " + str(load, 0) + " x " + str(sf, 0) +
                " / 1000 = " + str(load * sf / 1000.0, 2) + " kg/h; endurance = " + str(t, 1) +
                " h. " + rule + "Here the tank " + (t >= 18.0 ? "covers" : "does not cover") +
                " the 18 hours of a cargo ship.\nKey words: emergency generator, endurance, fuel "
                "tank");
    } else if (v == 2) {
        // The drawable part must equal the 18-hour need, so the tank is need / (1 - fraction).
        // 465.9 l with 10 % unusable gives 465.9 / 0.9 = 517.7 l. Adding 10 % gives only 512.5 l,
        // which is the first distractor.
        const double vol = need / (1.0 - unusable / 100.0);
        g.q = numericQuestion(
            rng, topic,
            gen + "The lowest " + str(unusable, 0) +
                " % of its tank cannot be drawn by the suction. What is the smallest tank "
                "volume that still gives the 18 hours SOLAS requires (to the nearest litre)?",
            vol, 0, " l",
            {need * (1.0 + unusable / 100.0), need, vol * 2.0,
             need / (1.0 - unusable / 100.0) / 1.2},
            rule + "Usable fuel needed = " + str(load, 0) + " x " + str(sf, 0) + " x 18 / " +
                str(rho, 0) + " = " + str(need, 1) + " l; tank = usable / (1 - " +
                str(unusable / 100.0, 2) + ") = " + str(vol, 0) + " l (adding " + str(unusable, 0) +
                " % of the usable quantity is not enough).\nKey words: emergency generator, "
                "unusable fuel, tank volume",
            2);
    } else {
        // The endurance formula of variant 1 solved for load at t = 18 h: 2000 l x 850 kg/m3 /
        // (220 x 18) = 429.3 kW. The distractors use 36 h, take the density as 1000, and scale by
        // 24 / 18.
        const double pmax = tank * rho / (sf * 18.0);
        g.q = numericQuestion(
            rng, topic,
            "The emergency generator of a cargo ship has a service tank of " + str(tank, 0) +
                " l of gas oil (density " + str(rho, 0) + " kg/m³) and an SFOC of " + str(sf, 0) +
                " g/kWh. What is the largest emergency load it can carry for the 18 hours SOLAS "
                "requires (to the nearest kW)?",
            pmax, 0, " kW",
            {tank * rho / (sf * 36.0), tank * 1000.0 / (sf * 18.0), pmax * 24.0 / 18.0},
            rule + "Fuel mass = " + str(tank, 0) + " x " + str(rho, 0) +
                " / 1000 = " + str(tank * rho / 1000.0, 1) +
                " kg; load = fuel mass x 1000 / (SFOC x 18 h) = " + str(tank * rho / 1000.0, 1) +
                " x 1000 / (" + str(sf, 0) + " x 18) = " + str(pmax, 0) +
                " kW.\nKey words: emergency load, 18 hours, SOLAS II-1/43");
    }
    return g;
}

// p: variant (0 bilge main diameter, 1 branch diameter, 2 inflow through a hole, 3 time to
//    pump out with the hole plugged, 4 time with the inflow continuing), then
//    v0/v1: L m, B m, D m, compartment length m
//    v2: hole diameter cm, head m
//    v3/v4: length m, breadth m, water depth m, permeability, pump m3/h, pumps, inflow m3/h
Generated bilgePumping(Rng& rng) {
    // Five variants in three groups: 0 and 1 share hull dimensions, 2 draws hole data, and 3 and 4
    // share a flooded compartment. Each group fills p with its own layout, as listed above.
    const int v = rng.uniformInt(0, 4);
    const std::string topic = "Bilge main size and dewatering a flooded compartment";
    Generated g;
    // Both diameters are computed for either variant, so the branch question can use the main-line
    // diameter as a distractor.
    if (v <= 1) {
        const double L = rng.uniformInt(90, 300);
        // Breadth is 0.14 to 0.17 of length, rounded to whole metres. Depth on the next line is
        // 0.50 to 0.65 of breadth, kept to one decimal, as the stem prints it.
        const double B = std::round(L * rng.stepped(0.14, 0.17, 0.005));
        const double D = std::round(B * rng.stepped(0.50, 0.65, 0.01) * 10.0) / 10.0;
        const double C = rng.uniformInt(10, 40);
        // The main-line formula. With L = 150, B = 23, D = 13.0: √(150 x 36) = 73.48, times 1.68
        // is 123.4, plus 25 gives 148.4 mm.
        const double dm = 25.0 + 1.68 * std::sqrt(L * (B + D));
        // The branch formula uses the compartment length C with a larger factor. For C = 20 m and
        // B + D = 36 m: 25 + 2.16 √720 = 83.0 mm.
        const double db = 25.0 + 2.16 * std::sqrt(C * (B + D));
        g.p = {double(v), L, B, D, C};
        const std::string ship = "A cargo ship has length " + str(L, 0) + " m, breadth " +
                                 str(B, 0) + " m and moulded depth " + str(D, 1) + " m. ";
        if (v == 0) {
            g.q = numericQuestion(
                rng, topic,
                ship +
                    "What is the minimum internal diameter of her main bilge line (to the "
                    "nearest millimetre)?",
                dm, 0, " mm",
                {1.68 * std::sqrt(L * (B + D)), 25.0 + 2.16 * std::sqrt(L * (B + D)),
                 25.0 + 1.68 * std::sqrt(L * B)},
                "SOLAS regulation II-1/35-1: d = 25 + 1.68 √(L (B + D)) = 25 + 1.68 √(" +
                    str(L, 0) + " x (" + str(B, 0) + " + " + str(D, 1) + ")) = " + str(dm, 0) +
                    " mm (the nearest standard size is used, not smaller by more than 5 mm).\n"
                    "Key words: bilge main, internal diameter, SOLAS II-1/35-1");
        } else {
            g.q = numericQuestion(
                rng, topic,
                ship +
                    "What is the minimum internal diameter of the bilge branch suction of a "
                    "hold " +
                    str(C, 0) + " m long (to the nearest millimetre)?",
                db, 0, " mm",
                {25.0 + 1.68 * std::sqrt(C * (B + D)), dm, 2.16 * std::sqrt(C * (B + D))},
                "SOLAS regulation II-1/35-1: branch d = 25 + 2.16 √(C (B + D)), C being the "
                "length of the compartment: 25 + 2.16 √(" +
                    str(C, 0) + " x (" + str(B, 0) + " + " + str(D, 1) + ")) = " + str(db, 0) +
                    " mm.\nKey words: bilge branch suction, compartment length, SOLAS II-1/35-1");
        }
    } else if (v == 2) {
        // Hole diameter in whole centimetres from 4 to 30. It is divided by 100 for metres in the
        // area below.
        const double dcm = rng.uniformInt(4, 30);
        const double h = rng.stepped(1.5, 9.0, 0.5);
        const double a = kPi * std::pow(dcm / 100.0, 2) / 4.0;
        // Orifice flow Q = Cd A √(2 g h) in m3/s, times 3600 for m3/h. A 10 cm hole 4 m down has A
        // = 0.007854 m2 and velocity 8.86 m/s, so 0.6 x 0.007854 x 8.86 x 3600 = 150 m3/h. The
        // last distractor drops the /4 in the area and is four times the key.
        const double q = 0.6 * a * std::sqrt(2.0 * 9.81 * h) * 3600.0;
        g.p = {2.0, dcm, h};
        g.q = numericQuestion(
            rng, topic,
            "A hole of " + str(dcm, 0) + " cm diameter is " + str(h, 1) +
                " m below the waterline in the shell of a flooded engine room. Taking a "
                "discharge coefficient of 0.6, what is the rate of inflow (to the nearest m³/h)?",
            q, 0, " m³/h",
            {a * std::sqrt(2.0 * 9.81 * h) * 3600.0, 0.6 * a * std::sqrt(9.81 * h) * 3600.0,
             0.6 * kPi * std::pow(dcm / 100.0, 2) * std::sqrt(2.0 * 9.81 * h) * 3600.0},
            "Area = π d² / 4 = π x " + str(dcm / 100.0, 2) + "² / 4 = " + str(a, 5) +
                " m²; velocity = √(2 g h) = √(2 x 9.81 x " + str(h, 1) +
                ") = " + str(std::sqrt(2.0 * 9.81 * h), 2) + " m/s; Q = 0.6 x " + str(a, 5) +
                " x " + str(std::sqrt(2.0 * 9.81 * h), 2) + " x 3600 = " + str(q, 0) +
                " m³/h. The bilge pumps must exceed this rate before the level can fall.\nKey "
                "words: flooding rate, hole in the shell, discharge coefficient");
    } else {
        // Compartment size, permeability, pump size and pump count are drawn for both variants 3
        // and 4. Only variant 4 adds an inflow.
        const double l = rng.uniformInt(8, 30);
        const double b = rng.uniformInt(10, 32);
        const double d = rng.stepped(1.0, 5.0, 0.5);
        const double mu = rng.pick({0.85, 0.80, 0.95, 0.60});
        const double q = rng.uniformInt(10, 60) * 5;
        const double n = rng.uniformInt(1, 3);
        // Floodwater volume is the space volume reduced by permeability: 10 x 20 x 2 x 0.85 = 340
        // m3.
        const double vol = l * b * d * mu;
        // The inflow is 20 to 60 % of total pump capacity, rounded to 5 m3/h. Total capacity is at
        // least 50 m3/h, so 40 % of it is well above the 2.5 m3/h that rounding can add, and the
        // net rate stays positive. Variant 3 gets zero, so the next line serves both variants.
        const double qin =
            v == 4 ? std::round(q * n * rng.stepped(0.2, 0.6, 0.05) / 5.0) * 5.0 : 0.0;
        // Time in hours. 340 m3 with two 100 m3/h pumps takes 1.7 h, "1 h 42 min". With 80 m3/h
        // still entering it takes 340 / 120 = 2.833 h, "2 h 50 min".
        const double t = vol / (q * n - qin);
        g.p = {double(v), l, b, d, mu, q, n, qin};
        const std::string space = "A compartment " + str(l, 0) + " m long and " + str(b, 0) +
                                  " m wide is flooded to a depth of " + str(d, 1) +
                                  " m (permeability " + str(mu, 2) + "). " + str(n, 0) +
                                  " bilge pump" + (n > 1 ? "s" : "") + " of " + str(q, 0) +
                                  " m³/h each are available. ";
        // First part of both explanations; each branch appends its own rate and time.
        const std::string exp0 = "Water volume = l x b x depth x permeability = " + str(l, 0) +
                                 " x " + str(b, 0) + " x " + str(d, 1) + " x " + str(mu, 2) +
                                 " = " + str(vol, 1) + " m³";
        if (v == 3) {
            g.q = makeQuestion(
                rng, topic,
                space +
                    "With the leak plugged, how long does it take to pump the compartment "
                    "dry (to the nearest minute)?",
                hoursMinutes(t),
                {hoursMinutes(l * b * d / (q * n)), hoursMinutes(vol / q), hoursMinutes(t * 1.3),
                 hoursMinutes(t * 0.7), hoursMinutes(t * 2.0), hoursMinutes(t * 0.5),
                 hoursMinutes(t * 3.0)},
                exp0 + "; time = " + str(vol, 1) + " / (" + str(n, 0) + " x " + str(q, 0) +
                    ") = " + str(t, 3) + " h = " + hoursMinutes(t) +
                    ".\nKey words: dewatering, permeability, bilge pump capacity",
                2);
        } else {
            g.q = makeQuestion(
                rng, topic,
                space + "Water still enters at " + str(qin, 0) +
                    " m³/h. How long does it take to pump the compartment dry (to the nearest "
                    "minute)?",
                hoursMinutes(t),
                {hoursMinutes(vol / (q * n)), hoursMinutes(vol / (q * n + qin)),
                 hoursMinutes(l * b * d / (q * n - qin)), hoursMinutes(t * 1.5),
                 hoursMinutes(t * 0.6), hoursMinutes(t * 2.0), hoursMinutes(t * 3.0)},
                exp0 + "; net rate = " + str(n, 0) + " x " + str(q, 0) + " - " + str(qin, 0) +
                    " = " + str(q * n - qin, 0) + " m³/h; time = " + str(vol, 1) + " / " +
                    str(q * n - qin, 0) + " = " + str(t, 3) + " h = " + hoursMinutes(t) +
                    ".\nKey words: dewatering, inflow, net pumping rate",
                2);
        }
    }
    return g;
}

// p: variant (0 cylinders for a machinery space, 1 mass for a machinery space, 2 discharge rate,
//    3 mass for a cargo hold), gross tonnage, volume without casing m3, volume with casing m3,
//    cargo space m3
Generated co2Quantity(Rng& rng) {
    // Four variants sharing one set of draws, so p has the same five entries in each.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Fixed CO2 quantity for a protected space";
    // In a quarter of draws the ship is 500 to 1900 GT, under 2,000 GT, so the smaller percentages
    // get used. Otherwise it is 3,000 to 90,000 GT.
    const double gt = rng.chance(25) ? rng.uniformInt(5, 19) * 100 : rng.uniformInt(3, 90) * 1000;
    const bool small = gt < 2000;
    const double ve = rng.uniformInt(30, 250) * 50;
    // The casing volume is 10 to 45 % above the volume without casing, so either term of the max
    // can govern. At 2,000 GT and over, the casing term wins once it exceeds 0.40 / 0.35 = 1.143
    // times the other volume. Below 2,000 GT it wins above 0.35 / 0.30 = 1.167 times.
    const double vi = ve * rng.stepped(1.10, 1.45, 0.01);
    const double vc = rng.uniformInt(40, 300) * 50;
    // f1 applies to the volume without casing and f2 to the volume including it. Both are lower
    // for the smaller class.
    const double f1 = small ? 0.35 : 0.40, f2 = small ? 0.30 : 0.35;
    const double need = std::max(f1 * ve, f2 * vi) / 0.56;
    Generated g;
    // The casing volume is stored rounded, matching the figure the stem prints.
    g.p = {double(v), gt, ve, std::round(vi), vc};
    const double viR = std::round(vi);
    const std::string space =
        "A ship of " + str(gt, 0) + " GT has a machinery space of gross volume " + str(ve, 0) +
        " m³ without the casing and " + str(viR, 0) + " m³ including the casing. ";
    const std::string rule =
        "FSS Code chapter 5, 2.2: for machinery spaces the free gas must be at least the larger "
        "of 40 % of the gross volume without the casing and 35 % including the casing (35 % and "
        "30 % for cargo ships under 2,000 GT), with 0.56 m³ of free gas per kg of CO2. ";
    // Computed from the rounded casing volume shown in the question, so the key and explanation
    // agree with the printed data. ve = 5000 and viR = 6500 on a ship over 2,000 GT give max(2000,
    // 2275) = 2275 m3 of free gas, and 2275 / 0.56 = 4062.5 kg.
    const double needR = std::max(f1 * ve, f2 * viR) / 0.56;
    const std::string calc =
        "Here max(" + str(f1 * 100, 0) + " % x " + str(ve, 0) + ", " + str(f2 * 100, 0) + " % x " +
        str(viR, 0) + ") = " + str(std::max(f1 * ve, f2 * viR), 1) +
        " m³; mass = " + str(std::max(f1 * ve, f2 * viR), 1) + " / 0.56 = " + str(needR, 0) + " kg";
    (void)need;
    if (v == 0) {
        // Rounds up to whole cylinders. The 1e-9 stops an exact multiple from rising by one
        // through floating-point error. 4062.5 / 45 = 90.28 gives 91, while 4050 kg gives exactly
        // 90.
        const double cyl = std::ceil(needR / 45.0 - 1e-9);
        // The same rounding applied to each distractor: the smaller term instead of the larger,
        // the larger term times 1.98 instead of divided by 0.56, the percentage pair of the other
        // size class, and 30 % of the casing volume alone.
        auto cylOf = [](double kg) { return std::ceil(kg / 45.0 - 1e-9); };
        g.q = numericQuestion(
            rng, topic,
            space +
                "How many 45 kg CO2 cylinders are needed at least (rounded up to whole cylinders)?",
            cyl, 0, " cylinders",
            {cylOf(std::min(f1 * ve, f2 * viR) / 0.56), cylOf(std::max(f1 * ve, f2 * viR) * 1.98),
             cylOf(std::max((small ? 0.40 : 0.35) * ve, (small ? 0.35 : 0.30) * viR) / 0.56),
             cylOf(0.30 * viR / 0.56)},
            rule + calc + "; cylinders = " + str(needR, 0) + " / 45 = " + str(needR / 45.0, 2) +
                ", rounded up to " + str(cyl, 0) +
                ".\nKey words: CO2 cylinders, free gas volume, FSS Code chapter 5",
            2);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic, space + "What mass of CO2 must be carried at least (to the nearest kg)?",
            needR, 0, " kg",
            {std::min(f1 * ve, f2 * viR) / 0.56, std::max(f1 * ve, f2 * viR) * 0.56,
             std::max(f1 * viR, f2 * ve) / 0.56},
            rule + calc + ".\nKey words: CO2 quantity, machinery space, FSS Code chapter 5", 2);
    } else if (v == 2) {
        // 85 % of the carried mass within 120 s: 0.85 x 4062.5 / 120 = 28.8 kg/s. The distractors
        // drop the 85 %, use 60 s, or spread the whole mass over 600 s.
        const double rate = 0.85 * needR / 120.0;
        g.q = numericQuestion(
            rng, topic,
            space +
                "The system carries the minimum quantity of CO2. What average discharge rate "
                "must it achieve for the time the FSS Code sets (to one decimal place)?",
            rate, 1, " kg/s", {needR / 120.0, 0.85 * needR / 60.0, needR / 600.0},
            rule + calc +
                ". For machinery spaces 85 % of the gas must be discharged within 2 minutes: " +
                "0.85 x " + str(needR, 0) + " / 120 s = " + str(rate, 1) +
                " kg/s.\nKey words: CO2 discharge time, 85 % in 2 minutes, machinery space",
            2);
    } else {
        // The cargo-space rule uses only the hold volume and 30 %, not the machinery-space figures
        // above. 10000 m3 gives 0.30 x 10000 / 0.56 = 5357 kg.
        const double m = 0.30 * vc / 0.56;
        g.q = numericQuestion(
            rng, topic,
            "The largest cargo hold of a general cargo ship protected by a fixed CO2 system has "
            "a gross volume of " +
                str(vc, 0) + " m³. What mass of CO2 must be carried at least (to the nearest kg)?",
            m, 0, " kg", {0.40 * vc / 0.56, 0.30 * vc * 0.56, 0.35 * vc / 0.56},
            "FSS Code chapter 5, 2.2.1.1: for cargo spaces the free gas must be at least 30 % of "
            "the gross volume of the largest cargo space so protected, at 0.56 m³/kg: 0.30 x " +
                str(vc, 0) + " / 0.56 = " + str(m, 0) +
                " kg.\nKey words: CO2 quantity, cargo space, 30 % of gross volume");
    }
    return g;
}

// ---- pollution prevention ----------------------------------------------------------------------

// p: variant (0 minimum sludge tank capacity, 1 days to fill the sludge tank, 2 incinerator hours
//    a day), HFO t/day, density kg/m3, K factor, days D, tank m3, present m3, sludge % of fuel,
//    incinerator l/h
Generated sludgeTank(Rng& rng) {
    // Three variants share consumption, density, tank and incinerator draws. All nine figures go
    // into p whatever the variant.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Sludge tank capacity and sludge disposal planning";
    // Consumption is 18 to 120 t/day. The density on the next line, 900 to 990 kg/m3, turns it
    // into a volume, because both the guidance formula and the sludge percentage work in m3.
    const double c = rng.stepped(18.0, 120.0, 0.5);
    const double rho = rng.uniformInt(180, 198) * 5;
    // Only variant 0 reads this: three of its questions in four describe purified heavy fuel with
    // K = 0.01, the rest unpurified diesel with K = 0.005. Variants 1 and 2 always describe heavy
    // fuel.
    const bool hfo = rng.chance(75);
    const double k = hfo ? 0.01 : 0.005;
    // 30 days is listed twice, so it carries twice the weight of each other voyage length in the
    // pick.
    const double days = rng.pick({30.0, 30.0, 20.0, 25.0, 35.0, 40.0});
    const double tank = rng.uniformInt(10, 80);
    // The tank starts 15 to 60 % full, rounded to 0.1 m3. At most 0.6 of it is occupied, so there
    // is always space up to the 90 % limit in variant 1.
    const double present = std::round(tank * rng.stepped(0.15, 0.6, 0.05) * 10.0) / 10.0;
    const double pct = rng.pick({0.5, 0.8, 1.0, 1.2, 1.5});
    const double inc = rng.uniformInt(4, 20) * 10;
    Generated g;
    g.p = {double(v), c, rho, k, days, tank, present, pct, inc};
    // Daily fuel volume in m3. 40 t at 950 kg/m3 is 40 / 950 x 1000 = 42.1 m3/day.
    const double cm3 = c / rho * 1000.0;
    if (v == 0) {
        // V = K C D: 0.01 x 42.1 x 30 = 12.6 m3. The distractors use the other K, the consumption
        // in tonnes instead of m3, and an extra factor of 1.5.
        const double vol = k * cm3 * days;
        g.q = numericQuestion(
            rng, topic,
            "A ship burns " + str(c, 1) + " t/day of " +
                (hfo ? "heavy fuel oil purified on board"
                     : "marine diesel oil that is not purified") +
                " (density " + str(rho, 0) +
                " kg/m³); the longest voyage between ports that "
                "accept sludge is " +
                str(days, 0) +
                " days. Using the guidance formula V = K x C x D (K = 0.01 for purified heavy "
                "fuel, 0.005 for fuel that is not purified; C in m³/day), what is the minimum "
                "sludge tank capacity (to one decimal place)?",
            vol, 1, " m³", {(hfo ? 0.005 : 0.01) * cm3 * days, k * c * days, 1.5 * k * cm3 * days},
            "MARPOL Annex I regulation 12 requires a sludge tank of adequate capacity; the "
            "unified interpretation gives V = K x C x D. C = " +
                str(c, 1) + " t / " + str(rho / 1000.0, 3) + " t/m³ = " + str(cm3, 2) +
                " m³/day; V = " + str(k, 3) + " x " + str(cm3, 2) + " x " + str(days, 0) + " = " +
                str(vol, 1) +
                " m³.\nKey words: sludge tank, MARPOL Annex I regulation 12, "
                "K x C x D");
    } else if (v == 1) {
        // Sludge per day as a percentage of fuel volume: 1 % of 42.1 m3 is 0.421 m3/day.
        const double perDay = cm3 * pct / 100.0;
        // Space up to 90 % divided by the daily make. A 20 m3 tank holding 5 m3 has 18 - 5 = 13 m3
        // left, so 13 / 0.421 = 30.9 days. The distractors fill to 100 %, use tonnes instead of
        // m3, or ignore the present contents.
        const double d = (0.9 * tank - present) / perDay;
        g.q = numericQuestion(
            rng, topic,
            "The sludge tank (" + str(tank, 0) + " m³) holds " + str(present, 1) +
                " m³. The ship burns " + str(c, 1) + " t/day of heavy fuel (density " +
                str(rho, 0) + " kg/m³) and the purifiers produce sludge equal to " + str(pct, 1) +
                " % of the fuel volume. The tank is not filled above 90 %. In how many days is "
                "it at that limit (to one decimal place)?",
            d, 1, " days",
            {(tank - present) / perDay, (0.9 * tank - present) / (c * pct / 100.0),
             0.9 * tank / perDay},
            "Sludge per day = " + str(cm3, 2) + " m³ x " + str(pct / 100.0, 3) + " = " +
                str(perDay, 3) + " m³; space to 90 % = 0.9 x " + str(tank, 0) + " - " +
                str(present, 1) + " = " + str(0.9 * tank - present, 2) +
                " m³; days = " + str(d, 1) +
                ". Plan discharge to a port reception facility (MARPOL Annex I regulation 12) "
                "or incineration before then, and record it in the Oil Record Book Part I.\nKey "
                "words: sludge production, port reception facility, Oil Record Book");
    } else {
        // The same daily sludge as variant 1, but in litres to match the incinerator rate in l/h.
        const double perDay = cm3 * pct / 100.0 * 1000.0;  // litres
        // 421 l/day at 100 l/h needs 4.2 h of burning a day.
        const double h = perDay / inc;
        g.q = numericQuestion(
            rng, topic,
            "A ship burns " + str(c, 1) + " t/day of heavy fuel (density " + str(rho, 0) +
                " kg/m³); sludge equal to " + str(pct, 1) +
                " % of the fuel volume is produced. The incinerator burns " + str(inc, 0) +
                " l/h of sludge. How many hours a day must it run to keep pace (to one decimal "
                "place)?",
            h, 1, " h", {c * pct / 100.0 * 1000.0 / inc, h * 24.0 / 20.0, perDay / inc / 10.0},
            "Sludge = " + str(cm3, 2) + " m³/day x " + str(pct / 100.0, 3) + " = " +
                str(perDay, 0) + " l/day; hours = " + str(perDay, 0) + " / " + str(inc, 0) + " = " +
                str(h, 1) +
                " h/day. Each incineration is entered in the Oil Record Book Part I (code C); "
                "incinerators meet MARPOL Annex VI regulation 16.\nKey words: sludge, incinerator, "
                "Oil Record Book Part I");
    }
    return g;
}

// p: variant (0 blend sulphur, 1 largest high-sulphur quantity, 2 latest changeover start),
//    v0/v1: mass 1 t, S1 %, mass 2 t, S2 %, limit %
//    v2: distance nm, speed kn, changeover hours, now minutes after midnight
Generated blendSulphur(Rng& rng) {
    // Three variants, each filling p itself. Variants 0 and 1 use mass and sulphur pairs; variant
    // 2 uses a voyage to an ECA boundary.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Fuel sulphur compliance inside and outside an ECA";
    Generated g;
    const std::string rule =
        "MARPOL Annex VI regulation 14: sulphur content not above 0.50 % m/m outside an emission "
        "control area (since 1 January 2020) and not above 0.10 % m/m inside a SOx ECA. ";
    // Each setting draws one component under its limit and one over it, so the blend can land on
    // either side and the verdict in the explanation varies.
    if (v == 0) {
        const bool eca = rng.chance(50);
        const double m1 = rng.uniformInt(20, 400) * 5;
        const double s1 = eca ? rng.stepped(0.04, 0.09, 0.01) : rng.stepped(0.30, 0.48, 0.01);
        const double m2 = rng.uniformInt(10, 150) * 5;
        const double s2 = eca ? rng.stepped(0.11, 0.40, 0.01) : rng.stepped(0.52, 1.20, 0.01);
        // Sulphur is a percentage by mass, so the blend is the mass-weighted mean. 500 t of 0.40 %
        // with 200 t of 0.80 % gives (200 + 160) / 700 = 0.514 %, over the 0.50 % limit outside an
        // ECA.
        const double s = (m1 * s1 + m2 * s2) / (m1 + m2);
        // The last entry is the limit that applies to the setting drawn.
        g.p = {0.0, m1, s1, m2, s2, eca ? 0.10 : 0.50};
        g.q = numericQuestion(
            rng, topic,
            "A settling tank holds " + str(m1, 0) + " t of fuel of " + str(s1, 2) +
                " % m/m sulphur and " + str(m2, 0) + " t of " + str(s2, 2) +
                " % m/m are added. What is the sulphur content of the mixture (to three decimal "
                "places)?",
            s, 3, " % m/m", {(s1 + s2) / 2.0, (m1 * s2 + m2 * s1) / (m1 + m2), s1 + s2 * m2 / m1},
            "Mass-weighted mean: (" + str(m1, 0) + " x " + str(s1, 2) + " + " + str(m2, 0) + " x " +
                str(s2, 2) + ") / " + str(m1 + m2, 0) + " = " + str(s, 3) + " % m/m. " + rule +
                "The mixture " + (s <= (eca ? 0.10 : 0.50) ? "may" : "may not") + " be burnt " +
                (eca ? "inside an ECA" : "outside an ECA") +
                ".\nKey words: sulphur content, blending, MARPOL Annex VI regulation 14",
            2);
    } else if (v == 1) {
        // The tank fuel s2 is always under the limit and the added fuel s1 always over it. Both
        // differences in the formula below are therefore positive, and m1 is a positive mass.
        const bool eca = rng.chance(40);
        const double lim = eca ? 0.10 : 0.50;
        const double m2 = rng.uniformInt(40, 400) * 5;
        const double s2 = eca ? rng.stepped(0.04, 0.08, 0.01) : rng.stepped(0.20, 0.42, 0.01);
        const double s1 = eca ? rng.stepped(0.15, 0.50, 0.01) : rng.stepped(0.70, 2.50, 0.05);
        // From m1 s1 + m2 s2 = L (m1 + m2). 1000 t of 0.30 % fuel, adding 1.00 % fuel under a 0.50
        // % limit, allows 1000 x 0.20 / 0.50 = 400 t.
        const double m1 = m2 * (lim - s2) / (s1 - lim);
        // Rounding down keeps the blend at or under the limit. The 1e-9 lets a result that is an
        // exact tenth, but computes a hair below it, keep that tenth instead of losing 0.1 t.
        const double down = std::floor(m1 * 10.0 + 1e-9) / 10.0;
        // p stores the unrounded m1, not the rounded key.
        g.p = {1.0, m1, s1, m2, s2, lim};
        g.q = numericQuestion(
            rng, topic,
            "A tank holds " + str(m2, 0) + " t of fuel of " + str(s2, 2) +
                " % m/m sulphur. What is the largest mass of fuel of " + str(s1, 2) +
                " % m/m that may be mixed in if the blend is to be burnt " +
                (eca ? "inside a SOx emission control area" : "outside emission control areas") +
                " (rounded down to one decimal place, so that the limit is kept)?",
            down, 1, " t",
            {m2 * (lim - s2) / s1, m2 * (s1 - lim) / (lim - s2) / 10.0,
             m2 * (lim - s2) / (s1 - s2)},
            rule +
                "For the blend to be at the limit L: m1 s1 + m2 s2 = L (m1 + m2), so m1 = m2 "
                "(L - s2) / (s1 - L) = " +
                str(m2, 0) + " x (" + str(lim, 2) + " - " + str(s2, 2) + ") / (" + str(s1, 2) +
                " - " + str(lim, 2) + ") = " + str(m1, 3) + " t, rounded down to " + str(down, 1) +
                " t.\nKey words: sulphur limit, blending, emission control area",
            2);
    } else {
        // Distance is 40 to 300 nm and speed 10 to 20 kn, so the run to the boundary takes 2 to 30
        // hours and arrival may fall after midnight.
        const double dist = rng.uniformInt(40, 300);
        const double spd = rng.stepped(10.0, 20.0, 0.5);
        const double co = rng.stepped(2.0, 8.0, 0.5);
        const int now = rng.uniformInt(0, 47) * 30;
        // Minutes after midnight of the starting day. 0600 (360) plus 120 nm at 12 kn (600 min)
        // gives 960, which is 1600.
        const double tEntry = now + dist / spd * 60.0;
        // The changeover must be finished at the boundary, so it starts co hours earlier: 3 h
        // before 1600 is 780, which is 1300.
        const double start = tEntry - co * 60.0;
        g.p = {2.0, dist, spd, co, double(now)};
        // Rounds down to the minute before formatting. The 1e-9 keeps a whole-minute value that
        // computes a hair low from dropping a minute.
        auto at = [](double m) { return hhmm(int(std::floor(m + 1e-9))); };
        g.q = makeQuestion(
            rng, topic,
            "At " + hhmm(now) + " a ship is " + str(dist, 0) +
                " nm from the boundary of a SOx "
                "emission control area, making " +
                str(spd, 1) + " knots. The fuel changeover to 0.10 % fuel takes " + str(co, 1) +
                " h. What is the latest time to begin it (to the minute, rounded down)?",
            at(start),
            {at(tEntry), at(now + dist / spd * 60.0 - co * 30.0), at(start - 60.0 * co),
             at(tEntry + co * 60.0)},
            "Time to the boundary = " + str(dist, 0) + " / " + str(spd, 1) + " = " +
                str(dist / spd, 3) + " h, arrival " + at(tEntry) + "; latest start = arrival - " +
                str(co, 1) + " h = " + at(start) +
                ". MARPOL Annex VI regulation 14.6: the changeover must be complete before "
                "entering the ECA, with the volumes, date, time and position recorded in the "
                "logbook. (Times beyond midnight are shown on the 24-hour clock.)\nKey words: "
                "fuel changeover, emission control area, latest time");
    }
    return g;
}

// NOx limits of MARPOL Annex VI regulation 13, g/kWh, by Tier (1-3) and rated speed rpm.
double noxLimit(int tier, double n) {
    // Three speed bands: a fixed value under 130 rpm, a power law in n from 130 to 1999 rpm, and a
    // fixed value from 2000 rpm. Any tier other than 1 or 2 gets the Tier III figures. Tier II at
    // 720 rpm gives 44 x 720^-0.23 = 9.69 g/kWh.
    if (tier == 1)
        return n < 130 ? 17.0 : n < 2000 ? 45.0 * std::pow(n, -0.2) : 9.8;
    if (tier == 2)
        return n < 130 ? 14.4 : n < 2000 ? 44.0 * std::pow(n, -0.23) : 7.7;
    return n < 130 ? 3.4 : n < 2000 ? 9.0 * std::pow(n, -0.2) : 2.0;
}

// p: variant (0 limit outside an ECA, 1 limit inside a NOx ECA, 2 Tier), year of construction,
//    rated rpm, ECA (0 North American, 1 Baltic or North Sea)
Generated noxTier(Rng& rng) {
    // Three variants. Year, speed and ECA are drawn before the branch, and the tiers that apply
    // outside and inside the ECA are worked out once for all of them.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "NOx Tier and limit by construction date and rated speed";
    const double yr = rng.uniformInt(2001, 2026);
    // Four speeds are below 130 rpm, where every tier has a flat limit; the rest lie in the 130 to
    // 1999 rpm band. None reaches 2000 rpm.
    const double n = rng.pick(
        {78.0, 89.0, 105.0, 127.0, 500.0, 720.0, 750.0, 900.0, 1000.0, 1200.0, 1500.0, 1800.0});
    // 0 stands for the North American ECA, with Tier III from 2016. 1 stands for the North Sea
    // ECA, with Tier III from 2021.
    const int eca = rng.uniformInt(0, 1);
    const std::string ecaName = eca == 0 ? "North American ECA" : "North Sea ECA";
    const int ecaYear = eca == 0 ? 2016 : 2021;
    const int outside = yr >= 2011 ? 2 : 1;
    // Inside the ECA, Tier III applies only to ships built in or after its start year; otherwise
    // the outside tier carries over. A 2018 ship in the North Sea ECA stays at Tier II.
    const int inside = yr >= ecaYear ? 3 : outside;
    Generated g;
    g.p = {double(v), yr, n, double(eca)};
    const std::string rule =
        "MARPOL Annex VI regulation 13: Tier I applies to ships constructed on or after 1 January "
        "2000, Tier II on or after 1 January 2011 (17.0/14.4 g/kWh below 130 rpm; 45 n^-0.2 / 44 "
        "n^-0.23 from 130 to 1999 rpm; 9.8/7.7 g/kWh from 2000 rpm); Tier III (3.4 g/kWh; 9 "
        "n^-0.2; 2.0 g/kWh) applies inside NOx emission control areas to ships constructed on or "
        "after 1 January 2016 (North American and US Caribbean Sea ECAs) or 1 January 2021 "
        "(Baltic and North Sea ECAs). ";
    const std::string ship = "A diesel engine of " + str(n, 0) +
                             " rpm rated speed is installed in a ship constructed (keel laid) "
                             "in " +
                             str(yr, 0) + ". ";
    // Maps 1, 2 and 3 to their names. Any other value prints as Tier III, matching the
    // fall-through in noxLimit.
    auto tierName = [](int t) {
        return std::string(t == 1 ? "Tier I" : t == 2 ? "Tier II" : "Tier III");
    };
    if (v <= 1) {
        // Variant 0 asks for the limit outside any ECA, variant 1 for the limit inside the drawn
        // one.
        const int t = v == 0 ? outside : inside;
        const double lim = noxLimit(t, n);
        std::vector<double> wrong;
        // The first two distractors are the limits of the two other tiers at the same speed.
        for (int k = 1; k <= 3; ++k) {
            if (k != t)
                wrong.push_back(noxLimit(k, n));
        }
        // A third distractor. Below 130 rpm, where every tier is flat, it is 1.15 times the limit
        // at 130 rpm. Otherwise it is the key multiplied by n^0.03.
        wrong.push_back(n < 130 ? noxLimit(t, 130.0) * 1.15 : lim * std::pow(n, 0.03));
        g.q = numericQuestion(
            rng, topic,
            ship + "What NOx emission limit applies " +
                (v == 0 ? std::string("on the high seas outside any emission control area")
                        : "while it operates in the " + ecaName) +
                " (to one decimal place)?",
            lim, 1, " g/kWh", {wrong[0], wrong[1], wrong[2]},
            rule + "Here " + tierName(t) + " applies: limit = " + str(lim, 1) +
                " g/kWh.\nKey words: NOx Tier, rated speed, MARPOL Annex VI regulation 13",
            n >= 130 && n < 2000 ? 2 : 1);
    } else {
        // Variant 2 asks which tier applies inside the ECA. The two other tier names and a "no
        // limit" option make the three distractors.
        const int t = inside;
        std::vector<std::string> others;
        for (int k = 1; k <= 3; ++k) {
            if (k != t)
                others.push_back(tierName(k));
        }
        others.push_back("No NOx limit applies to this engine");
        g.q = makeQuestion(
            rng, topic,
            "A ship constructed in " + str(yr, 0) + " operates in the " + ecaName +
                ". Which NOx Tier must her " + str(n, 0) + " rpm main engine meet there?",
            tierName(t), others,
            rule + "Built in " + str(yr, 0) + ", " +
                (t == 3 ? "on or after 1 January " + std::to_string(ecaYear) +
                              ", so Tier III applies in this ECA"
                        : "before 1 January " + std::to_string(ecaYear) + ", so " + tierName(t) +
                              " applies even in this ECA") +
                ".\nKey words: NOx Tier III, emission control area, construction date");
    }
    return g;
}

// ---- legislation -------------------------------------------------------------------------------

// p: variant (0 earliest annual, 1 latest annual, 2 intermediate window start, 3 renewal within 3
//    months, 4 renewal completed early, 5 extension), expiry y, m, d, survey y, m, d
Generated surveyDates(Rng& rng) {
    // Six variants share one certificate history and build a question, key, distractor list and
    // explanation. A single makeQuestion call at the end uses them all.
    const int v = rng.uniformInt(0, 5);
    const std::string topic = "Survey windows and certificate validity dates";
    // Expiry year 2027 to 2031, with the day at most 28. Every addMonths here keeps the day
    // unchanged, except one applied to a survey date that addDays has moved.
    const Date expiry = randomDate(rng, 2027, 2031);
    // A five-year certificate issued exactly 60 months before expiry. Anniversaries are whole
    // years after issue.
    const Date issue = addMonths(expiry, -60);
    // k only runs from 1 to 4, so the ordinal suffix in variants 0 and 1 needs st, nd, rd and th
    // only for those values.
    const int k = rng.uniformInt(1, 4);  // anniversary number for the annual survey
    // Issue 14 March 2023 with k = 2 gives an anniversary of 14 March 2025.
    const Date anniv = addMonths(issue, 12 * k);
    // Variant 2, the intermediate survey, draws from a list of three certificates. The other
    // variants draw from five.
    const std::string cert = v == 2
                                 ? rng.pick({"Cargo Ship Safety Construction Certificate",
                                             "International Oil Pollution Prevention Certificate",
                                             "International Air Pollution Prevention Certificate"})
                                 : rng.pick({"Cargo Ship Safety Equipment Certificate",
                                             "Cargo Ship Safety Construction Certificate",
                                             "International Oil Pollution Prevention Certificate",
                                             "International Air Pollution Prevention Certificate",
                                             "International Load Line Certificate"});
    const std::string head = "A ship's " + cert + " was issued for five years on " +
                             dateText(issue) + " and expires on " + dateText(expiry) + ". ";
    const std::string window =
        "Under the harmonized system of survey and certification (SOLAS I/14, Load Line "
        "Protocol article 19, MARPOL Annex I/10 and Annex VI/9) an annual survey is held within 3 "
        "months before or after each anniversary date; an intermediate survey within 3 months "
        "before or after the second or third anniversary date; a renewal survey within the 3 "
        "months before expiry gives a new certificate valid to 5 years from the old expiry date, "
        "one completed earlier gives 5 years from the completion date. ";
    Generated g;
    // survey defaults to expiry and is replaced only in variants 3 and 4. The other variants
    // record the expiry date twice in p.
    Date survey = expiry;
    std::string ques, ans;
    std::vector<std::string> wrong;
    std::string exp;
    if (v == 0 || v == 1) {
        // Anniversary minus or plus 3 months. For 14 March 2025 the window runs from 14 December
        // 2024 to 14 June 2025.
        const Date a = addMonths(anniv, v == 0 ? -3 : 3);
        ques = head + "What is the " + (v == 0 ? "earliest" : "latest") +
               " date for the annual survey of the " + std::to_string(k) +
               (k == 1   ? "st"
                : k == 2 ? "nd"
                : k == 3 ? "rd"
                         : "th") +
               " anniversary?";
        ans = dateText(a);
        // Distractors move from the anniversary in the opposite direction, and by 6, 1 and 2
        // months.
        wrong = {dateText(addMonths(anniv, v == 0 ? 3 : -3)),
                 dateText(addMonths(anniv, v == 0 ? -6 : 6)),
                 dateText(addMonths(anniv, v == 0 ? -1 : 1)),
                 dateText(addMonths(anniv, v == 0 ? -2 : 2))};
        exp = window + "Anniversary date " + dateText(anniv) + " " + (v == 0 ? "-" : "+") +
              " 3 months = " + ans + ".";
    } else if (v == 2) {
        // The intermediate window opens 3 months before the second anniversary and closes 3 months
        // after the third. Issue on 14 March 2023 gives 14 December 2024 as the earliest date.
        const Date a2 = addMonths(issue, 24);
        const Date a3 = addMonths(issue, 36);
        ques = head + "What is the earliest date on which the intermediate survey may be held?";
        ans = dateText(addMonths(a2, -3));
        wrong = {dateText(a2), dateText(addMonths(a3, -3)), dateText(addMonths(issue, 30)),
                 dateText(addMonths(a2, -6))};
        exp = window + "Second anniversary " + dateText(a2) + " - 3 months = " + ans +
              " (the window closes 3 months after the third anniversary, " +
              dateText(addMonths(a3, 3)) + ").";
    } else if (v == 3) {
        // 10 to 85 days before expiry always lies inside the 3-month renewal window, since no
        // three consecutive months span fewer than 89 days. The new certificate therefore runs 5
        // years from the old expiry.
        survey = addDays(expiry, -rng.uniformInt(10, 85));
        ques = head + "The renewal survey is completed on " + dateText(survey) +
               ". Until what date is the new certificate valid?";
        ans = dateText(addMonths(expiry, 60));
        wrong = {dateText(addMonths(survey, 60)), dateText(addMonths(expiry, 48)),
                 dateText(addMonths(survey, 63)), dateText(addMonths(expiry, 57))};
        exp = window + "Completed within 3 months before expiry: new expiry = " + dateText(expiry) +
              " + 5 years = " + ans + ".";
    } else if (v == 4) {
        // 100 to 250 days before expiry is always more than 3 months early, since three months
        // never span more than 92 days. The new certificate runs 5 years from the completion date.
        survey = addDays(expiry, -rng.uniformInt(100, 250));
        ques = head + "The renewal survey is completed on " + dateText(survey) +
               ". Until what date is the new certificate valid?";
        // addMonths clamps here when the survey date from addDays is a 29th to 31st and the month
        // 60 months later is shorter.
        ans = dateText(addMonths(survey, 60));
        wrong = {dateText(addMonths(expiry, 60)), dateText(addMonths(survey, 57)),
                 dateText(addMonths(expiry, 63)), dateText(addMonths(survey, 48))};
        exp = window + "Completed more than 3 months before expiry (on " + dateText(survey) +
              "): new expiry = completion date + 5 years = " + ans + ".";
    } else {
        ques = head +
               "The ship is at sea and cannot reach the port where she is to be surveyed before "
               "the certificate expires. What is the latest date to which the Administration may "
               "extend it?";
        // The extension runs at most 3 months past expiry. The distractors use 1, 2, 6 and 12
        // months.
        ans = dateText(addMonths(expiry, 3));
        wrong = {dateText(addMonths(expiry, 1)), dateText(addMonths(expiry, 6)),
                 dateText(addMonths(expiry, 12)), dateText(addMonths(expiry, 2))};
        exp =
            "SOLAS regulation I/14(e) (and the same rule of the Load Line and MARPOL "
            "instruments): a certificate may be extended, only to allow the ship to complete "
            "her voyage to the port of survey, for a period of not more than 3 months (1 month "
            "for short voyages): " +
            dateText(expiry) + " + 3 months = " + ans +
            ". The new certificate then runs from the old expiry date.";
    }
    // Index 7 holds the anniversary number k. It is drawn in every variant but used only by
    // variants 0 and 1.
    g.p = {double(v),        double(expiry.y), double(expiry.m), double(expiry.d),
           double(survey.y), double(survey.m), double(survey.d), double(k)};
    g.q = makeQuestion(rng, topic, ques, ans, wrong,
                       exp + "\nKey words: survey window, anniversary date, certificate validity");
    return g;
}

// "2200-0530": a rest period from its start and length in hours.
std::string period(double start, double len) {
    // Both ends are rounded to whole minutes from fractional hours. Start 13.0 with length 5.5
    // gives hhmm(780) and hhmm(1110), "1300-1830". The end is start plus length, with no wrap at
    // 24 h in this function.
    return hhmm(int(std::lround(start * 60.0))) + "-" +
           hhmm(int(std::lround((start + len) * 60.0)));
}

// p: variant (0 compliance of a daily schedule, 1 least rest on the seventh day),
//    v0: outcome (0 complies, 1 short of 77 h a week, 2 three periods, 3 no 6 h period,
//        4 under 10 h), then start and length in hours of up to three rest periods
//    v1: rest hours of days 1 to 6
Generated restSchedule(Rng& rng) {
    // Variant 0 asks for a compliance verdict on a repeated daily schedule; variant 1 asks for the
    // least rest on a seventh day.
    const int v = rng.uniformInt(0, 1);
    const std::string topic = "Engine department hours-of-rest schedule check";
    const std::string who =
        rng.pick({"second engineer", "third engineer", "electro-technical officer",
                  "fourth engineer", "motorman", "engine fitter"});
    const std::string rule =
        "STCW Code section A-VIII/1 (and MLC Standard A2.3): at least 10 hours of rest in any "
        "24-hour period and 77 hours in any 7-day period; the rest may be divided into no more "
        "than two periods, one of them at least 6 hours long, and the interval between "
        "consecutive periods may not exceed 14 hours. ";
    Generated g;
    if (v == 0) {
        // The outcome is drawn first, and the rest periods are then built to give exactly that
        // result.
        const int outcome = rng.uniformInt(0, 4);
        std::vector<double> lens;
        if (outcome == 0) {
            // A compliant day: a main period of 6 to 9 h and a second that brings the total to 11
            // to 13 h. 11 h a day is what seven days need for 77 h. For example, 7 h plus 4 to 6
            // h.
            const double l = rng.stepped(6.0, 9.0, 0.5);
            lens = {l, rng.stepped(std::max(1.0, 11.0 - l), 13.0 - l, 0.5)};
        } else if (outcome == 1) {
            // A daily total of 10 or 10.5 h passes the 24-hour rule but gives only 70 or 73.5 h a
            // week. The main period is capped at t - 1 so the second period is at least 1 h.
            const double t = rng.pick({10.0, 10.5});
            const double l = rng.stepped(6.0, t - 1.0, 0.5);
            lens = {l, t - l};
        } else if (outcome == 2) {
            // Three periods with the same 11 to 13 h total as a compliant day, so splitting into
            // three is the only fault.
            const double l = rng.stepped(6.0, 8.0, 0.5);
            const double a = rng.stepped(1.0, 3.0, 0.5);
            lens = {l, a, rng.stepped(std::max(1.0, 11.0 - l - a), 13.0 - l - a, 0.5)};
        } else if (outcome == 3) {
            // 11 h in total passes both the daily and weekly totals, but neither period reaches 6
            // h.
            lens = {5.5, 5.5};
        } else {
            // A 6 to 8 h main period, and a second that keeps the total between 7.5 and 9.5 h,
            // under 10 h a day.
            const double l = rng.stepped(6.0, 8.0, 0.5);
            lens = {l, rng.stepped(std::max(1.0, 7.5 - l), 9.5 - l, 0.5)};
        }
        // total is reused below for the weekly figure in the key and explanation, and in the
        // figure-bearing key texts.
        double total = 0;
        for (double x : lens)
            total += x;
        // Work gaps between the periods: each at least 1 h and at most 13 h, summing to the
        // working day.
        const double work = 24.0 - total;
        std::vector<double> gaps(lens.size(), 1.0);
        double left = work - double(gaps.size());
        // Half-hours go to a randomly chosen gap still under 13 h. All amounts are multiples of
        // 0.5, which are exact in binary, so left reaches zero exactly and the 0.01 margin only
        // guards the loop test. For 11 h of rest: 13 h of work, 2 h in the starting gaps, and 22
        // half-hour steps to spread.
        while (left > 0.01) {
            auto& gp = gaps[std::size_t(rng.uniformInt(0, int(gaps.size()) - 1))];
            if (gp < 13.0) {
                gp += 0.5;
                left -= 0.5;
            }
        }
        // The first period starts between 1900 and 2330.
        double start = rng.stepped(19.0, 23.5, 0.5);
        g.p = {0.0, double(outcome), 0, 0, 0, 0, 0, 0};
        std::string list;
        for (std::size_t i = 0; i < lens.size(); ++i) {
            // fmod keeps each start within one day. The previous start plus a period and a gap can
            // pass 24.
            const double s = std::fmod(start, 24.0);
            // Period i's start and length go to p[2 + 2i] and p[3 + 2i]. p was sized for three
            // periods, so a two-period schedule leaves zeros at the end.
            g.p[2 + 2 * i] = s;
            g.p[3 + 2 * i] = lens[i];
            list += (i ? ", " : "") + period(s, lens[i]);
            start = s + lens[i] + gaps[i];
        }
        // The key quotes the figure it rests on; the wrong answers state only a rule, so that none
        // contradicts the schedule's own totals.
        std::vector<std::string> texts = {"Yes: it meets every hours-of-rest rule",
                                          "No: it gives less than 77 h of rest in 7 days",
                                          "No: the daily rest is divided into three periods",
                                          "No: neither rest period is at least 6 hours long",
                                          "No: it gives less than 10 h of rest in 24 hours"};
        // The distractors are collected before texts[1] and texts[4] are rewritten below. Only the
        // key therefore quotes a figure. Moving this loop after the rewrite would put figures into
        // distractors.
        std::vector<std::string> wrong;
        for (int i = 0; i < 5; ++i) {
            if (i != outcome)
                wrong.push_back(texts[std::size_t(i)]);
        }
        if (outcome == 1)
            texts[1] =
                "No: it gives only " + str(7 * total, 1) + " h of rest in 7 days, less than 77 h";
        if (outcome == 4)
            texts[4] = "No: only " + str(total, 1) + " h of rest in 24 hours, less than 10 h";
        // Shuffles the four distractors; the key is passed to makeQuestion separately.
        rng.shuffle(wrong);
        double longest = 0;
        for (double x : lens)
            longest = std::max(longest, x);
        // The explanation also quotes the longest gap, taken from the final gaps after the filling
        // loop.
        g.q = makeQuestion(
            rng, topic,
            article(who) + " works the same schedule every day at sea. His rest periods are " +
                list + ". Does the schedule comply with the hours-of-rest rules?",
            texts[std::size_t(outcome)], wrong,
            rule + "Here: rest in 24 h = " + str(total, 1) + " h; in 7 days = 7 x " +
                str(total, 1) + " = " + str(7 * total, 1) +
                " h; periods = " + std::to_string(lens.size()) + "; longest = " + str(longest, 1) +
                " h; the longest interval between periods is " +
                str(*std::max_element(gaps.begin(), gaps.end()), 1) +
                " h. A daily schedule must give at least 11 h to reach 77 h a week.\nKey words: "
                "hours of rest, STCW A-VIII/1, 77 hours in 7 days");
    } else {
        // Six daily totals of 10 to 13 h each, so the six days sum to 60 to 78 h.
        std::vector<double> days;
        double sum = 0;
        for (int i = 0; i < 6; ++i) {
            days.push_back(rng.stepped(10.0, 13.0, 0.5));
            sum += days.back();
        }
        // The larger of the 7-day shortfall and the 10 h daily minimum. A six-day sum of 63 h
        // needs 14 h. One of 70 h needs only 7 h by the weekly rule, so the daily 10 h governs.
        const double need = std::max(10.0, 77.0 - sum);
        // p becomes the variant followed by the six daily figures, seven entries in all.
        g.p = {1.0};
        std::string list;
        for (std::size_t i = 0; i < days.size(); ++i) {
            g.p.push_back(days[i]);
            list += (i ? ", " : "") + str(days[i], 1);
        }
        g.q = numericQuestion(
            rng, topic,
            "In the first six days of a week " + article(who, false) + " had " + list +
                " hours of rest. What is the least rest he must have on the seventh day to "
                "comply with the rules for that 7-day period (to one decimal place)?",
            need, 1, " h", {77.0 - sum, 11.0, 84.0 - sum, need + 2.0},
            rule + "Rest in six days = " + str(sum, 1) + " h; the 7-day rule needs 77 - " +
                str(sum, 1) + " = " + str(77.0 - sum, 1) +
                " h, and the 24-hour rule needs at least 10 h: the larger, " + str(need, 1) +
                " h.\nKey words: hours of rest, 77 hours, minimum daily rest");
    }
    return g;
}

// p: variant (0 seasonal mark, 1 fresh water allowance, 2 dock water draught, 3 cargo or bunkers
//    in dock water), summer draught m, displacement t, TPC t/cm, dock water density kg/m3,
//    present draught m, mark (0 winter, 1 tropical)
Generated loadLine(Rng& rng) {
    // Four variants share draught, displacement, TPC, dock density and present draught, all
    // recorded in p whatever the variant.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Load line marks and dock water allowance";
    // Summer draught 7 to 15.5 m to three decimals. Displacement grows with its square, and TPC is
    // 85 to 95 % of displacement / draught / 100, one decimal.
    const double s = rng.stepped(7.0, 15.5, 0.005);
    const double disp = std::round(s * s * rng.stepped(380.0, 650.0, 1.0) / 10.0) * 10.0;
    const double tpc = std::round(disp / s / 100.0 * rng.stepped(0.85, 0.95, 0.01) * 10.0) / 10.0;
    const double rho = rng.uniformInt(1000, 1022);
    // In millimetres because TPC is per centimetre. Δ / (4 TPC) for 50000 t and 45 t/cm is 277.8
    // mm.
    const double fwa = disp / (4.0 * tpc);  // mm
    // Present draught 0.10 to 0.60 m under the summer draught. Only variant 3 uses it.
    const double present = s - rng.stepped(0.10, 0.60, 0.01);
    const int mark = rng.uniformInt(0, 1);
    Generated g;
    g.p = {double(v), s, disp, tpc, rho, present, double(mark)};
    const std::string ship = "A ship's summer load draught is " + str(s, 3) + " m";
    if (v == 0) {
        // One forty-eighth of the summer draught lower for winter, higher for tropical. 10.000 m /
        // 48 = 0.208 m, so winter is 9.792 m. The distractors go the wrong way, use 1/36, or take
        // 48 mm.
        const double d = mark == 0 ? s - s / 48.0 : s + s / 48.0;
        g.q = numericQuestion(
            rng, topic,
            ship + ". What is her " + (mark == 0 ? "winter" : "tropical") +
                " load draught (to three decimal places)?",
            d, 3, " m",
            {mark == 0 ? s + s / 48.0 : s - s / 48.0, mark == 0 ? s - s / 36.0 : s + s / 36.0,
             mark == 0 ? s - 0.048 : s + 0.048},
            "International Convention on Load Lines, 1966, Annex I regulation 40: the winter "
            "freeboard is the summer freeboard plus 1/48 of the summer draught, the tropical "
            "freeboard the summer freeboard less 1/48. " +
                str(s, 3) + " / 48 = " + str(s / 48.0, 3) + " m, so the " +
                (mark == 0 ? "winter" : "tropical") + " draught = " + str(d, 3) +
                " m.\nKey words: load line marks, 1/48 of summer draught, Load Line Convention");
    } else if (v == 1) {
        // FWA = Δ / (4 TPC) as computed above. The distractors use 40 or 2 in place of 4, or scale
        // the key by 1.2 x 1025 / 1000.
        g.q = numericQuestion(
            rng, topic,
            ship + ", her displacement at that draught " + str(disp, 0) +
                " t and her TPC in salt water " + str(tpc, 1) +
                " t/cm. What is her fresh water allowance (to the nearest millimetre)?",
            fwa, 0, " mm",
            {disp / (40.0 * tpc), disp / (2.0 * tpc), disp / (4.0 * tpc) * 1025.0 / 1000.0 * 1.2},
            "Load Line Convention, Annex I regulation 40(4): FWA (mm) = Δ / (4 x TPC) = " +
                str(disp, 0) + " / (4 x " + str(tpc, 1) + ") = " + str(fwa, 0) +
                " mm.\nKey words: fresh water allowance, TPC, Load Line Convention");
    } else if (v == 2) {
        // Uses the FWA rounded to whole mm, as the stem prints it. DWA = FWA (1025 - ρ) / 25: 278
        // mm at 1010 kg/m3 gives 166.8 mm, so 10.167 m for a 10.000 m summer mark.
        g.q = numericQuestion(
            rng, topic,
            ship + " and her fresh water allowance " + str(std::round(fwa), 0) +
                " mm. To what draught may she load in dock water of density " + str(rho, 0) +
                " kg/m³ (to three decimal places)?",
            s + std::round(fwa) * (1025.0 - rho) / 25.0 / 1000.0, 3, " m",
            {s + std::round(fwa) / 1000.0, s - std::round(fwa) * (1025.0 - rho) / 25.0 / 1000.0,
             s + std::round(fwa) * (1000.0 - (rho - 1000.0)) / 25.0 / 1000.0 / 40.0},
            "Dock water allowance = FWA x (1025 - ρ) / 25 = " + str(std::round(fwa), 0) +
                " x (1025 - " + str(rho, 0) +
                ") / 25 = " + str(std::round(fwa) * (1025.0 - rho) / 25.0, 1) +
                " mm; she may load until the summer mark is submerged by that amount: " +
                str(s + std::round(fwa) * (1025.0 - rho) / 25.0 / 1000.0, 3) +
                " m, so that she floats at her summer mark on reaching sea water (Load Line "
                "Convention, Annex I regulation 40).\nKey words: dock water allowance, density, "
                "load line");
    } else {
        // The same rounded FWA, plus the dock water allowance, gives the draught she may reach
        // while still in dock water.
        const double fwaR = std::round(fwa);
        const double allowed = s + fwaR * (1025.0 - rho) / 25.0 / 1000.0;
        // TPC scales with water density, so in dock water it is smaller than the salt water figure
        // given.
        const double tpcDock = tpc * rho / 1025.0;
        // Available sinkage in cm times the dock TPC. From 9.700 m to 10.167 m is 46.7 cm, and 45
        // x 1010 / 1025 = 44.34 t/cm gives about 2071 t.
        const double load = (allowed - present) * 100.0 * tpcDock;
        g.q = numericQuestion(
            rng, topic,
            ship + ", her FWA " + str(fwaR, 0) + " mm and her TPC in salt water " + str(tpc, 1) +
                " t/cm. She floats at a mean draught of " + str(present, 3) +
                " m in dock water of density " + str(rho, 0) +
                " kg/m³. How much more fuel and cargo may she load (to the nearest tonne)?",
            load, 0, " t",
            {(s - present) * 100.0 * tpcDock, (allowed - present) * 100.0 * tpc,
             (s + fwaR / 1000.0 - present) * 100.0 * tpcDock},
            "Dock water allowance = " + str(fwaR, 0) + " x (1025 - " + str(rho, 0) + ") / 25 = " +
                str(fwaR * (1025.0 - rho) / 25.0, 1) + " mm; allowed draught = " + str(allowed, 3) +
                " m; sinkage available = " + str((allowed - present) * 100.0, 2) +
                " cm; TPC in dock water = " + str(tpc, 1) + " x " + str(rho, 0) + " / 1025 = " +
                str(tpcDock, 2) + " t/cm; load = " + str((allowed - present) * 100.0, 2) + " x " +
                str(tpcDock, 2) + " = " + str(load, 0) +
                " t.\nKey words: dock water allowance, TPC, loading to the marks",
            2);
    }
    return g;
}

// p: variant (0 medical certificate expiry month, 1 medical certificate expiring at sea,
//    2 refresher due month), issue y, m, d, age (v0)
Generated certificateValidity(Rng& rng) {
    // Three variants sharing one issue date and age. The age is recorded in p even though only
    // variant 0 reads it.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Medical and training certificate validity for crew planning";
    // Issue years 2024 to 2028 with the day at most 28, so adding months never shifts the day.
    const Date issued = randomDate(rng, 2024, 2028);
    // Three draws in ten give a 16- or 17-year-old; the rest are 19 to 60. The age is never 18, so
    // every age falls plainly on one side of the under-18 rule.
    const int age = rng.chance(30) ? rng.uniformInt(16, 17) : rng.uniformInt(19, 60);
    Generated g;
    g.p = {double(v), double(issued.y), double(issued.m), double(issued.d), double(age)};
    if (v == 0) {
        // One year under 18, two years otherwise. The distractor list starts with the other
        // length.
        const int months = age < 18 ? 12 : 24;
        g.q = makeQuestion(
            rng, topic,
            "A " + std::to_string(age) +
                "-year-old engine rating's medical certificate is issued "
                "on " +
                dateText(issued) +
                " for the longest period STCW allows. In which month does it expire?",
            monthText(addMonths(issued, months)),
            {monthText(addMonths(issued, age < 18 ? 24 : 12)), monthText(addMonths(issued, 60)),
             monthText(addMonths(issued, 36)), monthText(addMonths(issued, 6))},
            "STCW regulation I/9 and Code section A-I/9 (and MLC Standard A1.2.7): a medical "
            "certificate is valid for at most two years, or one year for a seafarer under 18. "
            "Here " +
                std::to_string(months / 12) + " year" + (months > 12 ? "s" : "") + " from " +
                dateText(issued) +
                ".\nKey words: medical certificate, validity, seafarers under 18");
    } else if (v == 1) {
        // The stated expiry is two years after the drawn date, and the answer adds 3 months to it.
        const Date lastDay = addMonths(issued, 24);
        g.q = makeQuestion(
            rng, topic,
            "An engineer's medical certificate expires on " + dateText(lastDay) +
                " while the ship is on a long ocean passage, with no port where a recognized "
                "medical practitioner is available. What is the latest date until which it "
                "can remain in force?",
            dateText(addMonths(lastDay, 3)),
            {dateText(addMonths(lastDay, 1)), dateText(addMonths(lastDay, 6)),
             dateText(addDays(lastDay, 30)), dateText(lastDay)},
            "STCW regulation I/9 (and MLC Standard A1.2.9): a medical certificate that expires "
            "in the course of a voyage continues in force until the next port of call where a "
            "recognized medical practitioner is available, for not more than three months: " +
                dateText(lastDay) + " + 3 months = " + dateText(addMonths(lastDay, 3)) +
                ".\nKey words: medical certificate, expiry at sea, three months");
    } else {
        // The course name is only wording. The key is five years from completion whatever course
        // is drawn.
        const std::string course =
            rng.pick({"basic training (fire prevention and fire fighting)",
                      "advanced fire fighting", "proficiency in survival craft and rescue boats",
                      "basic training (personal survival techniques)"});
        g.q = makeQuestion(
            rng, topic,
            "A second engineer completed refresher training in " + course + " on " +
                dateText(issued) +
                " and holds the certificate of proficiency issued for it. By which month must "
                "he next provide evidence of maintained standards of competence?",
            monthText(addMonths(issued, 60)),
            {monthText(addMonths(issued, 36)), monthText(addMonths(issued, 24)),
             monthText(addMonths(issued, 120)), monthText(addMonths(issued, 12))},
            "STCW Code sections A-VI/1, A-VI/2 and A-VI/3: seafarers provide evidence every five "
            "years of having maintained the required standard of competence, by refresher "
            "training or approved seagoing service. " +
                dateText(issued) + " + 5 years falls in " + monthText(addMonths(issued, 60)) +
                ".\nKey words: refresher training, five years, STCW training matrix");
    }
    return g;
}

// p: variant (0 annual leave, 1 overtime pay, 2 hours still workable on day 7), months,
//    basic hourly rate, overtime hours, hours worked in six days
Generated mlcWorkPay(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "MLC annual leave, overtime and hours of work";
    // 3 to 11 whole months, plus a half month in four draws of ten.
    const double months = rng.uniformInt(3, 11) + (rng.chance(40) ? 0.5 : 0.0);
    const double rate = rng.stepped(6.0, 28.0, 0.25);
    const double ot = rng.uniformInt(20, 120);
    // Six-day work totals of 58 to 70 h, so 72 minus the total lies between 2 and 14 h.
    const double worked = rng.stepped(58.0, 70.0, 0.5);
    const std::string who =
        rng.pick({"motorman", "engine fitter", "oiler", "wiper", "third engineer"});
    Generated g;
    g.p = {double(v), months, rate, ot, worked};
    if (v == 0) {
        // 2.5 days per month, pro rata. 7.5 months gives 18.75 days.
        const double d = months * 2.5;
        g.q = numericQuestion(
            rng, topic,
            article(who) + " signs off after " + str(months, 1) +
                " months on board. What is the least paid annual leave he has earned under the "
                "MLC (to one decimal place)?",
            d, 1, " days", {months * 2.0, months * 3.0, months * 30.0 / 12.0 * 1.4},
            "MLC 2006, Standard A2.4.2: annual leave with pay is at least 2.5 calendar days per "
            "month of employment (pro rata for incomplete months): " +
                str(months, 1) + " x 2.5 = " + str(d, 1) +
                " days.\nKey words: annual leave, 2.5 days per month, MLC A2.4");
    } else if (v == 1) {
        // 50 h at 10 USD gives 50 x 10 x 1.25 = 625.00 USD. The distractors are plain time, time
        // and a half, and 80 % of the key.
        const double pay = ot * rate * 1.25;
        g.q = numericQuestion(
            rng, topic,
            article(who) + " with a basic hourly rate of " + str(rate, 2) + " USD worked " +
                str(ot, 0) +
                " hours of overtime this month. What is the least overtime pay due at the rate "
                "the MLC guidance sets (to the nearest cent)?",
            pay, 2, " USD", {ot * rate, ot * rate * 1.5, ot * rate * 1.25 * 0.8},
            "MLC 2006, Guideline B2.2.2.1(d): overtime is paid at not less than 1.25 times the "
            "basic hourly rate: " +
                str(ot, 0) + " x " + str(rate, 2) + " x 1.25 = " + str(pay, 2) +
                " USD.\nKey words: overtime, 1.25 times basic rate, MLC B2.2.2");
    } else {
        // The 72-hour week decides unless fewer than 58 h were worked. The draw starts at 58, so
        // the 14-hour day decides only at exactly 58 h. In that case the second distractor moves
        // to 16 so it does not equal the key.
        const double left = std::min(14.0, 72.0 - worked);
        g.q = numericQuestion(
            rng, topic,
            "The flag State applies the maximum hours of work regime of the MLC. A " + who +
                " has worked " + str(worked, 1) +
                " hours in the past six days. How many hours at most may he work on the seventh "
                "day (to one decimal place)?",
            left, 1, " h", {91.0 - worked, 14.0 + (left == 14.0 ? 2.0 : 0.0), 77.0 - worked},
            "MLC 2006, Standard A2.3.5(a): hours of work may not exceed 14 hours in any 24-hour "
            "period and 72 hours in any 7-day period. 72 - " +
                str(worked, 1) + " = " + str(72.0 - worked, 1) +
                " h, and at most 14 h in the day: " + str(left, 1) +
                " h. (The minimum hours of rest regime, 10 h and 77 h, is the alternative the "
                "flag State may choose.)\nKey words: hours of work, 72 hours, 14 hours, MLC "
                "A2.3");
    }
    return g;
}

// p: variant (0 persons for a week's job, 1 persons for a port stay, 2 whole days, 3 man-hours a
//    week for maintenance), man-hours, port hours, persons, hours a day, watch hours a day
Generated workloadPlan(Rng& rng) {
    // Four variants share the job, man-hours, port stay, headcount, daily hours and watch hours.
    // All are recorded in p whatever the variant.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Engine department workload planning within rest limits";
    const std::string job = rng.pick({"main engine unit overhaul", "turbocharger overhaul",
                                      "boiler water-side cleaning", "sea chest and cooler cleaning",
                                      "purifier room maintenance", "auxiliary engine overhaul"});
    // Man-hours 150 to 900 in steps of 5.
    const double w = rng.uniformInt(30, 180) * 5;
    const double port = rng.uniformInt(8, 24);
    const double n = rng.uniformInt(3, 8);
    const double h = rng.uniformInt(8, 12);
    // Zero means no watches; the stem then says UMS.
    const double watch = rng.pick({0.0, 4.0, 8.0});
    Generated g;
    g.p = {double(v), w, port, n, h, watch};
    const std::string rest =
        "STCW Code A-VIII/1: at least 10 h of rest in any 24 h and 77 h in any 7 days, so a "
        "person may work at most 14 h in a day and 168 - 77 = 91 h in a week. ";
    if (v == 0) {
        // 91 h a week per person, rounded up. 450 man-hours need 450 / 91 = 4.95, so 5 persons.
        // The 1e-9 keeps an exact multiple such as 455 at 5.
        const double persons = std::ceil(w / 91.0 - 1e-9);
        g.q = numericQuestion(
            rng, topic,
            "The " + job + " needs " + str(w, 0) +
                " man-hours and must be finished within 7 days. Each person works only on this "
                "job. How many persons are needed at least without breaching the hours-of-rest "
                "rules (rounded up to whole persons)?",
            persons, 0, " persons",
            {std::ceil(w / 56.0 - 1e-9), persons + 4.0, persons + 8.0, std::ceil(w / 168.0 - 1e-9)},
            rest + "Persons = " + str(w, 0) + " / 91 = " + str(w / 91.0, 2) + ", rounded up to " +
                str(persons, 0) + ".\nKey words: workload planning, 91 hours a week, hours of rest",
            2);
    } else if (v == 1) {
        // A person can give the whole port stay but no more than 14 h of it. Stays of 8 to 24 h
        // fall on both sides of that. 450 man-hours in a 20-hour stay need 450 / 14 = 32.1, so 33.
        const double per = std::min(port, 14.0);
        const double persons = std::ceil(w / per - 1e-9);
        g.q = numericQuestion(
            rng, topic,
            "In port for " + str(port, 0) + " hours, the " + job + " of " + str(w, 0) +
                " man-hours must be completed before sailing. How many persons are needed at "
                "least, if no one may breach the hours-of-rest rules (rounded up to whole "
                "persons)?",
            persons, 0, " persons",
            {std::ceil(w / 10.0 - 1e-9), persons + 4.0, persons * 2.0 + 4.0,
             std::ceil(w / 24.0 - 1e-9)},
            rest + "Each person can give min(" + str(port, 0) + ", 14) = " + str(per, 0) +
                " h; persons = " + str(w, 0) + " / " + str(per, 0) + " = " + str(w / per, 2) +
                ", rounded up to " + str(persons, 0) +
                ".\nKey words: port stay, 14 hours of work, manning");
    } else if (v == 2) {
        // Whole days for n people working h hours each. 450 / (5 x 10) = 9.0 exactly, which stays
        // 9 thanks to the 1e-9.
        const double days = std::ceil(w / (n * h) - 1e-9);
        g.q = numericQuestion(
            rng, topic,
            "The " + job + " needs " + str(w, 0) + " man-hours. " + str(n, 0) +
                " persons can work on it " + str(h, 0) +
                " hours a day each. How many days must be planned for it (whole days, rounded "
                "up)?",
            days, 0, " days",
            {std::ceil(w / h - 1e-9), std::ceil(w / (n * 24.0) - 1e-9) + 4, days + 4, days * 3},
            "Days = man-hours / (persons x hours a day) = " + str(w, 0) + " / (" + str(n, 0) +
                " x " + str(h, 0) + ") = " + str(w / (n * h), 2) + ", rounded up to " +
                str(days, 0) + " days. " + rest +
                "\nKey words: man-hours, work planning, whole days");
    } else {
        // Weekly hours left per person after seven days of watches. With 8 h a day, 91 - 56 = 35
        // h, and 5 persons give 175 man-hours.
        const double cap = n * (91.0 - 7.0 * watch);
        g.q = numericQuestion(
            rng, topic,
            "An engine department of " + str(n, 0) + " persons keeps " +
                (watch > 0 ? str(watch, 0) + " hours of watch a day each" : "no watches (UMS)") +
                ". How many man-hours a week at most are left for maintenance within the "
                "hours-of-rest rules (to the nearest man-hour)?",
            cap, 0, " man-hours",
            {n * (98.0 - 7.0 * watch), n * (77.0 - 7.0 * watch), n * 91.0 + 100.0},
            rest + "Each person: 91 - 7 x " + str(watch, 0) + " = " + str(91.0 - 7.0 * watch, 0) +
                " h; department: " + str(n, 0) + " x " + str(91.0 - 7.0 * watch, 0) + " = " +
                str(cap, 0) +
                " man-hours.\nKey words: work capacity, 91 hours a week, maintenance "
                "planning");
    }
    return g;
}

// One row of the drill table: the activity as it appears in the question, its interval in months,
// and the regulation quoted in the explanation.
struct Drill {
    const char* what;
    int months;
    const char* rule;
};
// Variant 0 of drillSchedule reads one row. The other variants ignore it but still record the
// drawn index.
constexpr Drill kDrills[] = {
    {"enclosed space entry and rescue drill", 2, "SOLAS regulation III/19.3.6.1"},
    {"emergency steering drill", 3, "SOLAS regulation V/26.4"},
    {"launching and manoeuvring in the water of each lifeboat with its crew", 3,
     "SOLAS regulation III/19.3.4.3"},
    {"free-fall lifeboat launch with its crew", 6, "SOLAS regulation III/19.3.4.4"},
    {"ship security drill", 3, "ISPS Code part B, 13.6"},
    {"fire drill for each crew member", 1, "SOLAS regulation III/19.3.2 and II-2/15.2.2"},
};

// p: variant (0 next drill date, 1 crew change before sailing, 2 LSA familiarisation, 3 ISPS drill
//    after a crew change), y, m, d, drill index, crew, replaced
Generated drillSchedule(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Drill intervals and crew changes";
    const Date last = randomDate(rng, 2026, 2029);
    // std::size takes the row count from the table, so rows added there are included in the draw.
    const int di = rng.uniformInt(0, int(std::size(kDrills)) - 1);
    const double crew = rng.uniformInt(14, 45);
    Generated g;
    g.p = {double(v), double(last.y), double(last.m), double(last.d), double(di), crew};
    if (v == 0) {
        const Drill& dr = kDrills[di];
        // The wrong-interval distractor uses 2 months for a 3-month drill and 3 months otherwise,
        // so it never equals the correct interval.
        const int alt = dr.months == 3 ? 2 : 3;
        g.q = makeQuestion(
            rng, topic,
            "The last " + std::string(dr.what) + " was held on " + dateText(last) +
                ". By what date must the next one be held at the latest?",
            dateText(addMonths(last, dr.months)),
            {dateText(addMonths(last, alt)), dateText(addMonths(last, dr.months + 6)),
             dateText(addMonths(last, 12)), dateText(addDays(last, 14))},
            std::string(dr.rule) + " sets the interval: at least every " +
                (dr.months == 1 ? std::string("month") : std::to_string(dr.months) + " months") +
                ". " + dateText(last) + " + " + std::to_string(dr.months) + " month" +
                (dr.months > 1 ? "s" : "") + " = " + dateText(addMonths(last, dr.months)) +
                ".\nKey words: drill interval, training schedule, " + dr.rule);
    } else if (v == 1) {
        // 25 % of the crew rounded down. 30 crew gives 7.5, so 7. The 1e-9 protects exact quarters
        // from floating-point error.
        const double most = std::floor(crew * 0.25 + 1e-9);
        g.q = numericQuestion(
            rng, topic,
            "A cargo ship has a crew of " + str(crew, 0) +
                ". What is the largest number of crew who have not taken part in abandon ship "
                "and fire drills on board in the previous month that she may carry before "
                "these drills must be held within 24 hours of leaving port (rounded down to whole "
                "persons)?",
            most, 0, " persons", {std::floor(crew * 0.5), std::floor(crew * 0.1), most + 4},
            "SOLAS regulation III/19.3.2: the drills take place within 24 hours of leaving port "
            "if more than 25 % of the crew have not participated in abandon ship and fire drills "
            "on board that ship in the previous month. 25 % of " +
                str(crew, 0) + " = " + str(crew * 0.25, 2) + ", so at most " + str(most, 0) +
                ".\nKey words: crew change, 25 % of crew, drills within 24 hours");
    } else if (v == 2) {
        // Fourteen days after joining, counted with addDays so month ends are handled by chrono.
        g.q = makeQuestion(
            rng, topic,
            "A new engine rating joins on " + dateText(last) +
                ". By what date at the latest must he be given on-board training in the use of "
                "the ship's life-saving appliances?",
            dateText(addDays(last, 14)),
            {dateText(addDays(last, 7)), dateText(addMonths(last, 1)), dateText(addMonths(last, 2)),
             dateText(addDays(last, 3))},
            "SOLAS regulation III/19.4.1: on-board training in the use of the ship's "
            "life-saving appliances, including survival craft equipment, is given as soon as "
            "possible but not later than 2 weeks after a crew member joins: " +
                dateText(last) + " + 14 days = " + dateText(addDays(last, 14)) +
                ".\nKey words: on-board training, two weeks, life-saving appliances");
    } else {
        // Seven days after the change, also counted with addDays.
        g.q = makeQuestion(
            rng, topic,
            "On " + dateText(last) +
                " more than 25 % of the ship's personnel are replaced by persons who have not "
                "taken part in a security drill on board in the last 3 months. By what date "
                "must a security drill be held?",
            dateText(addDays(last, 7)),
            {dateText(addDays(last, 14)), dateText(addMonths(last, 1)),
             dateText(addMonths(last, 3)), dateText(addDays(last, 1))},
            "ISPS Code part B, 13.6 and 13.7: drills are held at least every 3 months, and "
            "within one week of a change of more than 25 % of the personnel with persons who "
            "have not taken part in a drill on that ship in the last 3 months: " +
                dateText(last) + " + 7 days = " + dateText(addDays(last, 7)) +
                ".\nKey words: security drill, crew change, one week");
    }
    return g;
}

// ---- safety ----------------------------------------------------------------------------------

// p: variant (0/1 entry decision in two wordings, 2 ventilation time, 3 % LFL), outcome (0 all
//    within limits, 1 oxygen, 2 flammable, 3 H2S, 4 CO), O2 %, LFL %, H2S ppm, CO ppm, volume m3,
//    fan m3/h, air changes, gas % vol, gas LFL % vol
Generated enclosedEntry(Rng& rng) {
    // Four variants. The first two share readings and differ only in the stem wording; 2 and 3 are
    // numeric.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Enclosed space atmosphere readings and entry decision";
    const std::string space = rng.pick(
        {"a double-bottom fuel oil tank", "a cofferdam", "the sewage holding tank", "a void space",
         "a ballast tank", "the scavenge air receiver", "a fresh water tank", "the boiler drum"});
    const std::string rule =
        "IMO resolution A.1203(33) (revised recommendations for entering enclosed spaces): before "
        "entry the atmosphere must show a steady 20.9 % oxygen by volume, flammable vapour below "
        "1 % of the lower flammable limit (LFL) and toxic gases below their occupational "
        "exposure limits (OEL), with testing continued while people are inside. ";
    Generated g;
    if (v <= 1) {
        // Outcome 0 gives readings that all pass. Each other outcome fails exactly one criterion
        // while the others pass.
        const int outcome = rng.uniformInt(0, 4);
        // Oxygen stays at 20.9 % except in outcome 1, where it is 18.5 to 20.4 %.
        const double o2 = outcome == 1 ? rng.stepped(18.5, 20.4, 0.1) : 20.9;
        const double lfl = outcome == 2 ? rng.uniformInt(2, 12) : 0.0;
        // Outside outcome 3, H2S is 0 to 2 ppm, under its 5 ppm limit; outcome 3 draws 7 to 25
        // ppm. CO likewise stays at 0 to 10 ppm unless outcome 4 draws 35 to 90 ppm against 25.
        const double h2s = outcome == 3 ? rng.uniformInt(7, 25) : rng.uniformInt(0, 2);
        const double co = outcome == 4 ? rng.uniformInt(35, 90) : rng.uniformInt(0, 10);
        g.p = {double(v), double(outcome), o2, lfl, h2s, co};
        const std::vector<std::string> texts = {
            "Yes: every reading is within the limits for entry",
            "No: the oxygen content is below 20.9 %",
            "No: flammable vapour is at or above 1 % of the LFL",
            "No: hydrogen sulphide is above its OEL", "No: carbon monoxide is above its OEL"};
        // For an oxygen failure, an extra distractor quoting 19.5 % is placed first. That gives
        // five distractors there and four otherwise.
        std::vector<std::string> wrong;
        if (outcome == 1)
            wrong.push_back("Yes: oxygen above 19.5 % is enough for entry");
        for (int i = 0; i < 5; ++i) {
            if (i != outcome)
                wrong.push_back(texts[std::size_t(i)]);
        }
        // Copies every distractor except that extra one and shuffles the copy. The extra one is
        // then put back at the front, so its position does not depend on the shuffle.
        std::vector<std::string> rest(wrong.begin() + (outcome == 1 ? 1 : 0), wrong.end());
        rng.shuffle(rest);
        if (outcome == 1)
            rest.insert(rest.begin(), wrong[0]);
        const std::string readings = "oxygen " + str(o2, 1) + " %, flammable gas " + str(lfl, 0) +
                                     " % LFL, H2S " + str(h2s, 0) + " ppm (OEL 5 ppm), CO " +
                                     str(co, 0) + " ppm (OEL 25 ppm)";
        g.q = makeQuestion(
            rng, topic,
            v == 0 ? "Before entry into " + space +
                         ", after ventilation, the readings at all levels are: " + readings +
                         ". May the chief engineer sign the entry permit?"
                   : "The second engineer reports these readings from " + space + ": " + readings +
                         ". As the officer responsible for the permit, can you allow entry?",
            texts[std::size_t(outcome)], rest,
            rule + "Readings: " + readings + ". " +
                (outcome == 0 ? "All are within the limits; entry may be permitted with the other "
                                "permit conditions (standby person, communications, rescue "
                                "equipment) in place."
                              : "The space is not safe to enter without breathing apparatus; "
                                "ventilate further and retest.") +
                " 19.5 % oxygen is not the criterion for entry.\nKey words: enclosed space "
                "entry, atmosphere testing, A.1203(33)");
    } else if (v == 2) {
        const double vol = rng.uniformInt(8, 120) * 10;
        const double fan = rng.uniformInt(6, 60) * 50;
        const double ch = rng.pick({3.0, 4.0, 5.0, 6.0, 8.0, 10.0});
        // Air changes times volume over fan rate, in minutes. 5 changes of 400 m3 at 1000 m3/h
        // take 2 h, 120 min.
        const double t = ch * vol / fan * 60.0;
        // Zeros fill the slots of variants 0 and 1, so volume, fan and air changes sit at indices
        // 6 to 8 as listed above.
        g.p = {2.0, 0, 0, 0, 0, 0, vol, fan, ch};
        g.q = numericQuestion(
            rng, topic,
            "The company's procedure requires at least " + str(ch, 0) +
                " complete air changes before the atmosphere of " + space + " (" + str(vol, 0) +
                " m³) is tested for entry. A portable fan delivers " + str(fan, 0) +
                " m³/h. How long must it run at least (to the nearest minute)?",
            t, 0, " min", {vol / fan * 60.0, ch * vol / fan * 30.0, (ch + 2.0) * vol / fan * 60.0},
            "Time = air changes x volume / fan rate = " + str(ch, 0) + " x " + str(vol, 0) + " / " +
                str(fan, 0) + " = " + str(ch * vol / fan, 3) + " h = " + str(t, 0) +
                " min. Ventilation is followed by testing: " + rule +
                "\nKey words: ventilation, air changes, enclosed space");
    } else {
        struct Gas {
            const char* name;
            double lfl;
        };
        constexpr Gas gases[] = {
            {"methane", 5.0}, {"propane", 2.1}, {"hydrogen", 4.0}, {"butane", 1.8}};
        const int gi = rng.uniformInt(0, 3);
        const double pv = rng.stepped(0.01, 0.40, 0.01);
        // % LFL = % by volume / LFL x 100. 0.05 % methane against a 5.0 % LFL is exactly 1.0 %
        // LFL, which the explanation reports as not below the criterion.
        const double pct = pv / gases[gi].lfl * 100.0;
        // The volume reading and the LFL go to indices 9 and 10, after the zeros that stand for
        // the other variants' fields.
        g.p = {3.0, 0, 0, 0, 0, 0, 0, 0, 0, pv, gases[gi].lfl};
        g.q = numericQuestion(
            rng, topic,
            "A gas detector calibrated in % by volume shows " + str(pv, 2) + " % " +
                gases[gi].name + " in " + space + ". Taking the LFL of " + gases[gi].name + " as " +
                str(gases[gi].lfl, 1) +
                " % by volume, what is the reading in % LFL (to one decimal place)?",
            pct, 1, " % LFL", {pv * gases[gi].lfl, pv / gases[gi].lfl, pv * 100.0 / 15.0},
            "% LFL = % by volume / LFL x 100 = " + str(pv, 2) + " / " + str(gases[gi].lfl, 1) +
                " x 100 = " + str(pct, 1) + " % LFL, " + (pct < 1.0 ? "below" : "not below") +
                " the 1 % LFL entry criterion. " + rule +
                "\nKey words: lower flammable limit, % LFL, gas detector");
    }
    return g;
}

// p: variant (0 free air, 1 working time to the whistle, 2 whistle time on the entry control
//    board, 3 filling pressure for 1200 l), cylinder l, pressure bar, whistle bar, use l/min,
//    entry minutes after midnight
Generated breathingApparatus(Rng& rng) {
    // Four variants share the cylinder, pressure, whistle setting, consumption and entry time, all
    // recorded in p.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Breathing apparatus endurance and entry control times";
    const double cyl = rng.pick({6.0, 6.8, 7.0, 9.0});
    // Filling pressure 180 to 300 bar in 5 bar steps.
    const double p = rng.uniformInt(36, 60) * 5;
    const double w = rng.pick({50.0, 55.0, 60.0});
    const double c = rng.pick({40.0, 45.0, 50.0, 55.0, 60.0, 70.0, 80.0});
    // Entry time on a 5-minute step anywhere in the day, as minutes after midnight.
    const int entry = rng.uniformInt(0, 287) * 5;
    Generated g;
    g.p = {double(v), cyl, p, w, c, double(entry)};
    const std::string set = "A self-contained breathing apparatus has a " + str(cyl, 1) +
                            " l cylinder charged to " + str(p, 0) + " bar";
    const std::string ideal =
        " Treat the air as an ideal gas (free air = water capacity x "
        "pressure).";
    // Air above the whistle pressure divided by consumption. 6.8 l x (300 - 55) bar = 1666 l,
    // which at 40 l/min lasts 41.65 min. Shared by variants 1 and 2.
    const double work = cyl * (p - w) / c;
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, set + ". How much free air does it hold (to the nearest litre)?" + ideal,
            cyl * p, 0, " l", {cyl * (p - w), cyl * p / 10.0, cyl * p / c * 10.0},
            "Free air = " + str(cyl, 1) + " x " + str(p, 0) + " = " + str(cyl * p, 0) +
                " l. The FSS Code, chapter 3, 2.1.2.1, requires a "
                "self-contained compressed-air apparatus to hold at least "
                "1200 l of free air.\nKey words: breathing apparatus, free "
                "air volume, FSS Code chapter 3");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            set + "; its low-pressure whistle sounds at " + str(w, 0) +
                " bar. The wearer breathes " + str(c, 0) +
                " l/min. How long can he work before the whistle sounds (to the nearest minute)?" +
                ideal,
            work, 0, " min", {cyl * p / c, cyl * w / c, cyl * (p - w) / c / 2.0},
            "Usable air to the whistle = " + str(cyl, 1) + " x (" + str(p, 0) + " - " + str(w, 0) +
                ") = " + str(cyl * (p - w), 0) + " l; time = " + str(cyl * (p - w), 0) + " / " +
                str(c, 0) + " = " + str(work, 1) +
                " min. The whistle warns the wearer to leave; the reserve is for the exit.\nKey "
                "words: breathing apparatus, working duration, low-pressure warning");
    } else if (v == 2) {
        // Whistle time is entry plus working time, floored so the board shows the earlier minute.
        // 41.65 min after 1000 gives 1041.
        const double at = entry + work;
        g.q = makeQuestion(
            rng, topic,
            set + " when its wearer enters the engine room at " + hhmm(entry) +
                "; the whistle sounds at " + str(w, 0) + " bar and the expected consumption is " +
                str(c, 0) +
                " l/min. What time of whistle should the entry control officer write on the "
                "board (rounded down to the minute)?" +
                ideal,
            hhmm(int(std::floor(at + 1e-9))),
            {hhmm(int(std::floor(entry + cyl * p / c + 1e-9))),
             hhmm(int(std::floor(entry + work / 2.0 + 1e-9))),
             hhmm(int(std::floor(entry + cyl * w / c + 1e-9))),
             hhmm(int(std::floor(entry + work + 30.0)))},
            "Time to whistle = " + str(cyl, 1) + " x (" + str(p, 0) + " - " + str(w, 0) + ") / " +
                str(c, 0) + " = " + str(work, 2) + " min; " + hhmm(entry) + " + " + str(work, 2) +
                " min = " + hhmm(int(std::floor(at + 1e-9))) +
                " (rounded down, to stay on the safe side).\nKey words: BA entry control, time "
                "of whistle, fire party");
    } else {
        // Pressure for 1200 l of free air. A 6.8 l cylinder needs 1200 / 6.8 = 176.5 bar.
        const double need = 1200.0 / cyl;
        g.q = numericQuestion(
            rng, topic,
            "A breathing apparatus for the fire-fighter's outfit has a " + str(cyl, 1) +
                " l cylinder. To what pressure at least must it be charged to hold the free air "
                "the FSS Code requires (to one decimal place)?" +
                ideal,
            need, 1, " bar", {1800.0 / cyl, 1200.0 / cyl + w, 600.0 / cyl},
            "FSS Code chapter 3, 2.1.2.1: the apparatus holds at least 1200 l of free air (or "
            "works for at least 30 min). Pressure = 1200 / " +
                str(cyl, 1) + " = " + str(need, 1) +
                " bar.\nKey words: breathing apparatus, 1200 litres, FSS Code chapter 3");
    }
    return g;
}

// p: variant (0 daily exposure, 1 time to the upper action value, 2 two sources combined),
//    level dB(A), hours, second level dB(A)
Generated noiseExposure(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Noise exposure in machinery spaces";
    const std::string where =
        rng.pick({"the purifier room", "the engine room floor plates", "the generator flat",
                  "the steering gear room", "the boiler flat", "the workshop"});
    // Levels from 86 to 108 dB(A), all above 85, so the allowed time in variant 1 is always under
    // 8 h. 86 dB(A) gives 6 h 21 min.
    const double l = rng.stepped(86.0, 108.0, 0.5);
    const double t = rng.stepped(0.5, 6.0, 0.25);
    const double l2 = rng.stepped(80.0, 105.0, 0.5);
    Generated g;
    g.p = {double(v), l, t, l2};
    const std::string rule =
        "Equal-energy rule (3 dB exchange rate): the daily exposure "
        "L_EX,8h = L + 10 log10(T / 8 h). ";
    if (v == 0) {
        // 95 dB(A) for 2 h: 95 + 10 log10(0.25) = 95 - 6.02 = 89.0 dB(A).
        const double lex = l + 10.0 * std::log10(t / 8.0);
        g.q = numericQuestion(
            rng, topic,
            "An engineer spends " + str(t, 2) + " h of his day in " + where + " at " + str(l, 1) +
                " dB(A) and the rest in quiet spaces. What is his daily noise exposure L_EX,8h "
                "(to one decimal place)?",
            lex, 1, " dB(A)", {l * t / 8.0, l + 10.0 * std::log10(8.0 / t), l - 3.0 * (8.0 / t)},
            rule + "L_EX,8h = " + str(l, 1) + " + 10 log10(" + str(t, 2) +
                " / 8) = " + str(lex, 1) +
                " dB(A). Above 85 dB(A) hearing protection must be worn (IMO Code on noise "
                "levels on board ships, resolution MSC.337(91)).\nKey words: noise exposure, "
                "L_EX,8h, hearing protection");
    } else if (v == 1) {
        // The exposure formula solved for T at 85 dB(A). 91 dB(A) gives 8 x 10^-0.6 = 2.01 h, "2 h
        // 01 min". The first distractor uses a 5 dB exchange rate.
        const double hrs = 8.0 * std::pow(10.0, (85.0 - l) / 10.0);
        g.q = makeQuestion(
            rng, topic,
            "The noise in " + where + " is " + str(l, 1) +
                " dB(A). Without hearing protection, how long may a person stay there in a day "
                "before his exposure reaches 85 dB(A) L_EX,8h, by the equal-energy rule (to the "
                "nearest minute)?",
            hoursMinutes(hrs),
            {hoursMinutes(8.0 * std::pow(2.0, (85.0 - l) / 5.0)), hoursMinutes(hrs * 2.0),
             hoursMinutes(8.0 * 85.0 / l), hoursMinutes(hrs * 4.0), hoursMinutes(hrs * 8.0),
             hoursMinutes(hrs + 0.5)},
            rule + "Setting L_EX,8h = 85: T = 8 x 10^((85 - " + str(l, 1) +
                ") / 10) = " + str(hrs, 3) + " h = " + hoursMinutes(hrs) +
                ". Every 3 dB above 85 halves the allowed time (a 5 dB rate belongs to "
                "other rules).\nKey words: noise dose, exchange rate, time limit");
    } else {
        // Adds intensities, not decibels. Two 90 dB(A) sources give 90 + 10 log10 2 = 93.0 dB(A).
        const double sum = 10.0 * std::log10(std::pow(10.0, l / 10.0) + std::pow(10.0, l2 / 10.0));
        g.q = numericQuestion(
            rng, topic,
            "In " + where + " one machine alone gives " + str(l, 1) +
                " dB(A) and another alone gives " + str(l2, 1) +
                " dB(A) at the same position. What is the level with both running (to one "
                "decimal place)?",
            sum, 1, " dB(A)", {std::max(l, l2) + 3.0, (l + l2) / 2.0, std::max(l, l2) + 6.0},
            "Levels add as energies: L = 10 log10(10^(" + str(l, 1) + "/10) + 10^(" + str(l2, 1) +
                "/10)) = " + str(sum, 1) +
                " dB(A). Two equal sources give 3 dB more than one.\nKey words: decibel "
                "addition, combined noise level, machinery noise");
    }
    return g;
}

// ---- stability from the engine room -------------------------------------------------------------

// "2.4° to port"
std::string listText(double deg) {
    // Positive angles are starboard, negative port, and zero prints as starboard. Only the
    // magnitude is printed.
    return str(std::fabs(deg), 1) + "° to " + (deg >= 0 ? "starboard" : "port");
}

// p: variant (0 ballast to upright, 1 list after a transfer, 2 transfer time, 3 final list),
//    displacement t, GM m, initial list ° (starboard positive), distance m, transfer t,
//    pump t/h
Generated listBallast(Rng& rng) {
    // Four variants share displacement, GM, initial list, tank spacing, transfer mass and pump
    // rate, all recorded in p.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Correcting a list by ballast transfer";
    // Displacement 8,000 to 60,000 t in 500 t steps.
    const double disp = rng.uniformInt(16, 120) * 500;
    const double gm = rng.stepped(0.40, 2.50, 0.05);
    // 1.5° to 7° in half degrees, to starboard or port with equal chance.
    const double list0 = rng.stepped(1.5, 7.0, 0.5) * (rng.chance(50) ? 1 : -1);
    const double d = rng.uniformInt(10, 32);
    // The ballast that brings her upright, from tan θ = w d / (Δ GM). 20000 t with GM 1.00 m,
    // listed 3°, tanks 20 m apart: 20000 x 1.00 x 0.05241 / 20 = 52.4 t.
    const double need = disp * gm * std::tan(rad(std::fabs(list0))) / d;
    // A pump sized so that the transfer takes between about 20 minutes and 3 hours.
    const double pump = std::max(10.0, std::round(need / rng.stepped(0.3, 3.0, 0.1) / 10.0) * 10.0);
    // A transfer of 30 to 170 % of the righting amount, rounded to 5 t. Variant 3 can therefore
    // leave her still listed or over-corrected to the other side.
    double w = std::round(need * rng.stepped(0.3, 1.7, 0.05) / 5.0) * 5.0;
    // A transfer within 15 % of the righting amount would leave her nearly upright. It is replaced
    // by 60 % of that amount, which leaves about 40 % of the original tangent on the original
    // side.
    if (v == 3 && std::fabs(w - need) < 0.15 * need)
        w = std::round(need * 0.6 / 5.0) * 5.0;
    Generated g;
    g.p = {double(v), disp, gm, list0, d, w, pump};
    const std::string ship = "A ship of " + str(disp, 0) + " t displacement, GM " + str(gm, 2) +
                             " m (corrected for free surface)";
    const std::string theory =
        "For a transfer of w tonnes through a transverse distance d, the "
        "list changes by θ with tan θ = w d / (Δ GM). ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            ship + ", lists " + listText(list0) +
                ". How much ballast must be transferred between wing tanks whose centres are " +
                str(d, 0) + " m apart to bring her upright (to the nearest tonne)?",
            need, 0, " t", {need * 2.0, need / 2.0, need / gm},
            theory + "w = Δ GM tan θ / d = " + str(disp, 0) + " x " + str(gm, 2) + " x tan " +
                str(std::fabs(list0), 1) + "° / " + str(d, 0) + " = " + str(need, 0) +
                " t, from the low side to the high side.\nKey words: list correction, ballast "
                "transfer, tan θ = w d / (Δ GM)");
    } else if (v == 1) {
        // Starting upright, tan θ = w d / (Δ GM). 50 t over 20 m in 20000 t with GM 1.00 m gives
        // 0.05, or 2.86°.
        const double th = degOf(std::atan(w * d / (disp * gm)));
        g.q = numericQuestion(
            rng, topic,
            ship + ", is upright. " + str(w, 0) +
                " t of fuel are transferred from a port to a "
                "starboard tank, " +
                str(d, 0) + " m apart. What list results (to one decimal place)?",
            th, 1, "°",
            {degOf(std::atan(w * d / disp)), th * 2.0, degOf(std::atan(w * d / (disp * gm))) / 2.0},
            theory + "tan θ = " + str(w, 0) + " x " + str(d, 0) + " / (" + str(disp, 0) + " x " +
                str(gm, 2) + ") = " + str(w * d / (disp * gm), 4) + "; θ = " + str(th, 1) +
                "° to starboard (the angle lies between 0 and 90°, so arctan gives it "
                "directly).\nKey words: list, transverse shift of weight, GM");
    } else if (v == 2) {
        // The righting amount divided by the pump rate, in hours.
        const double t = need / pump;
        g.q = makeQuestion(
            rng, topic,
            ship + ", lists " + listText(list0) + ". The wing tanks are " + str(d, 0) +
                " m apart and the ballast pump transfers " + str(pump, 0) +
                " t/h. How long does it take to bring her upright (to the nearest minute)?",
            hoursMinutes(t),
            {hoursMinutes(t * 2.0), hoursMinutes(t / 2.0), hoursMinutes(t / gm),
             hoursMinutes(t * 3.0), hoursMinutes(t * 4.0), hoursMinutes(t + 0.5),
             hoursMinutes(t * 5.0)},
            theory + "w = " + str(disp, 0) + " x " + str(gm, 2) + " x tan " +
                str(std::fabs(list0), 1) + "° / " + str(d, 0) + " = " + str(need, 1) +
                " t; time = " + str(need, 1) + " / " + str(pump, 0) + " = " + str(t, 3) +
                " h = " + hoursMinutes(t) +
                ".\nKey words: ballast transfer time, list "
                "correction, pump rate",
            2);
    } else {
        // Ballast moved from the low side towards the high side.
        const double tanF = std::tan(rad(std::fabs(list0))) - w * d / (disp * gm);
        // The sign of list0 is put back on the result. When the transfer overshoots, tanF is
        // negative and the final angle changes sign, which puts it on the other side. 3° to
        // starboard with a transfer worth 0.08 in tangent leaves -0.0276, 1.6° to port.
        const double fin = degOf(std::atan(tanF)) * (list0 >= 0 ? 1 : -1);
        // A distractor that adds the transfer to the list instead of subtracting it, keeping the
        // original side.
        const double wrongSum =
            degOf(std::atan(std::tan(rad(std::fabs(list0))) + w * d / (disp * gm))) *
            (list0 >= 0 ? 1 : -1);
        g.q = makeQuestion(
            rng, topic,
            ship + ", lists " + listText(list0) + ". " + str(w, 0) +
                " t of ballast are pumped from the " + (list0 >= 0 ? "starboard" : "port") +
                " to the " + (list0 >= 0 ? "port" : "starboard") + " wing tank, " + str(d, 0) +
                " m apart. What is her list afterwards (to one decimal place)?",
            listText(fin),
            {listText(-fin), listText(wrongSum), listText(list0 - fin), listText(-wrongSum)},
            theory + "tan θ = tan " + str(std::fabs(list0), 1) + "° - " + str(w, 0) + " x " +
                str(d, 0) + " / (" + str(disp, 0) + " x " + str(gm, 2) + ") = " + str(tanF, 4) +
                "; θ = " + listText(fin) + ".\nKey words: list, ballast transfer, final list",
            2);
    }
    return g;
}

// p: variant (0 free surface correction, 1 fluid GM, 2 divided tank), liquid density t/m3,
//    tank length m, tank breadth m, displacement t, solid GM m
Generated freeSurface(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Free surface effect of slack tanks";
    // One index picks both the liquid name and its density from the two parallel arrays, so they
    // always match.
    const auto liquid = rng.uniformInt(0, 3);
    constexpr const char* names[] = {"heavy fuel oil", "sea water ballast", "diesel oil",
                                     "fresh water"};
    constexpr double dens[] = {0.98, 1.025, 0.85, 1.000};
    const double rho = dens[liquid];
    const double l = rng.uniformInt(8, 30);
    const double b = rng.uniformInt(6, 20);
    const double disp = rng.uniformInt(12, 120) * 500;
    const double gm = rng.stepped(0.60, 2.50, 0.05);
    // Free surface moment ρ l b³ / 12 divided by displacement. Sea water, 10 m by 10 m, 10000 t:
    // 1.025 x 10 x 1000 / 120000 = 0.0854 m. The depth of liquid does not enter.
    const double fsc = rho * l * b * b * b / (12.0 * disp);
    Generated g;
    g.p = {double(v), rho, l, b, disp, gm};
    const std::string tank = "A rectangular " + std::string(names[liquid]) + " tank (density " +
                             str(rho, 3) + " t/m³) " + str(l, 0) + " m long and " + str(b, 0) +
                             " m wide is slack";
    const std::string theory = "Virtual rise of G = ρ l b³ / (12 Δ) = " + str(rho, 3) + " x " +
                               str(l, 0) + " x " + str(b, 0) + "³ / (12 x " + str(disp, 0) +
                               ") = " + str(fsc, 3) + " m";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            tank + " in a ship of " + str(disp, 0) +
                " t displacement. What is the free surface correction to GM (to three decimal "
                "places)?",
            fsc, 3, " m",
            {l * b * b * b / (12.0 * disp), rho * b * l * l * l / (12.0 * disp),
             rho * l * b * b * b / disp},
            theory +
                " (the breadth is cubed; the depth of liquid does not matter).\nKey words: "
                "free surface correction, slack tank, virtual loss of GM");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            tank + " in a ship of " + str(disp, 0) + " t displacement whose solid GM is " +
                str(gm, 2) + " m. What is her fluid GM (to three decimal places)?",
            gm - fsc, 3, " m", {gm + fsc, gm - fsc / 4.0, gm - 2.0 * fsc},
            theory + "; fluid GM = " + str(gm, 2) + " - " + str(fsc, 3) + " = " + str(gm - fsc, 3) +
                " m. The IS Code, part A 2.2, requires an initial GM of at least 0.15 m after "
                "this correction.\nKey words: fluid GM, free surface, IS Code criteria");
    } else {
        g.q = numericQuestion(
            rng, topic,
            tank + " in a ship of " + str(disp, 0) +
                " t displacement. If it were divided by a centreline longitudinal bulkhead, what "
                "would the total free surface correction be (to three decimal places)?",
            fsc / 4.0, 3, " m", {fsc / 2.0, fsc, fsc / 8.0},
            theory +
                " undivided. With n equal compartments across the tank the correction is "
                "divided by n²: " +
                str(fsc, 3) + " / 4 = " + str(fsc / 4.0, 3) +
                " m.\nKey words: free surface, longitudinal subdivision, 1/n²");
    }
    return g;
}

// p: variant (0 GM after bunkering, 1 draught after bunkering, 2 draught after burning fuel,
//    3 change of trim), displacement t, KG m, bunkers t, Kg of bunkers m, KM m, draught m,
//    TPC t/cm, MCTC t m/cm, lever from LCF m, days, t/day
Generated bunkerCondition(Rng& rng) {
    // Four variants share one draw of hull and bunker figures, so p always has twelve entries.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "GM, draught and trim after bunkering or burning fuel";
    const double disp = rng.uniformInt(16, 120) * 500;
    const double kg = rng.stepped(6.0, 12.0, 0.05);
    // Bunkers 100 to 2000 t in 5 t steps.
    const double w = rng.uniformInt(20, 400) * 5;
    const double kgb = rng.stepped(0.6, 6.0, 0.1);
    // KM lies 0.5 to 2.5 m above the original KG, so the initial GM is positive.
    const double km = kg + rng.stepped(0.5, 2.5, 0.01);
    const double d = rng.stepped(6.0, 14.0, 0.01);
    const double tpc = std::round(disp / d / 100.0 * rng.stepped(0.85, 0.95, 0.01) * 10.0) / 10.0;
    const double mctc = std::round(disp * rng.stepped(0.010, 0.016, 0.001));
    // Negative levers are aft of the centre of flotation, three draws in five.
    const double lever = rng.stepped(10.0, 80.0, 0.5) * (rng.chance(60) ? -1 : 1);
    const double days = rng.uniformInt(3, 25);
    const double cons = rng.stepped(20.0, 90.0, 0.5);
    Generated g;
    g.p = {double(v), disp, kg, w, kgb, km, d, tpc, mctc, lever, days, cons};
    if (v == 0) {
        // Moments about the keel. 20000 t at 8.00 m plus 500 t at 1.0 m gives 160500 / 20500 =
        // 7.829 m. KM is given at the new draught, so GM is KM minus this.
        const double kg1 = (disp * kg + w * kgb) / (disp + w);
        g.q = numericQuestion(
            rng, topic,
            "A ship of " + str(disp, 0) + " t displacement has KG " + str(kg, 2) +
                " m. She bunkers " + str(w, 0) +
                " t into double-bottom tanks with centre of gravity " + str(kgb, 1) +
                " m above the keel; KM at the new draught is " + str(km, 2) +
                " m. What is her new GM, tanks pressed full (to two decimal places)?",
            km - kg1, 2, " m", {km - kg, km - (disp * kg + w * kgb) / disp, km - (kg + kgb) / 2.0},
            "New KG = (Δ KG + w Kg) / (Δ + w) = (" + str(disp, 0) + " x " + str(kg, 2) + " + " +
                str(w, 0) + " x " + str(kgb, 1) + ") / " + str(disp + w, 0) + " = " + str(kg1, 3) +
                " m; GM = KM - KG = " + str(km, 2) + " - " + str(kg1, 3) + " = " +
                str(km - kg1, 2) +
                " m. Bunkering low in the ship raises GM.\nKey words: GM "
                "after bunkering, moments about the keel, KG",
            2);
    } else if (v == 1) {
        // Sinkage in cm is w / TPC, divided by 100 for metres. 500 t at 40 t/cm is 12.5 cm, so the
        // draught rises by 0.125 m.
        g.q = numericQuestion(
            rng, topic,
            "A ship floating at a mean draught of " + str(d, 2) + " m (TPC " + str(tpc, 1) +
                " t/cm) loads " + str(w, 0) +
                " t of bunkers. What is her new mean draught (to two decimal places)?",
            d + w / tpc / 100.0, 2, " m",
            {d + w / tpc / 10.0, d - w / tpc / 100.0, d + w / tpc / 1000.0},
            "Sinkage = w / TPC = " + str(w, 0) + " / " + str(tpc, 1) + " = " + str(w / tpc, 1) +
                " cm; new draught = " + str(d, 2) + " + " + str(w / tpc / 100.0, 3) + " = " +
                str(d + w / tpc / 100.0, 2) +
                " m (TPC taken constant over the change).\nKey words: TPC, sinkage, mean draught");
    } else if (v == 2) {
        // Fuel burnt over the voyage gives the rise in cm. 10 days at 50 t/day is 500 t, a 12.5 cm
        // rise at 40 t/cm.
        const double burnt = days * cons;
        g.q = numericQuestion(
            rng, topic,
            "A ship leaves port at a mean draught of " + str(d, 2) + " m (TPC " + str(tpc, 1) +
                " t/cm) and burns " + str(cons, 1) +
                " t of fuel a day. What will her mean "
                "draught be after " +
                str(days, 0) + " days, ignoring other consumables (to two decimal places)?",
            d - burnt / tpc / 100.0, 2, " m",
            {d + burnt / tpc / 100.0, d - cons / tpc / 100.0, d - burnt / tpc / 1000.0},
            "Fuel burnt = " + str(days, 0) + " x " + str(cons, 1) + " = " + str(burnt, 1) +
                " t; rise = " + str(burnt, 1) + " / " + str(tpc, 1) + " = " + str(burnt / tpc, 1) +
                " cm; draught = " + str(d, 2) + " - " + str(burnt / tpc / 100.0, 3) + " = " +
                str(d - burnt / tpc / 100.0, 2) +
                " m. The arrival draught must still allow for the load line zone on arrival.\n"
                "Key words: fuel consumption, rise, TPC");
    } else {
        // Trim change in cm from the moment about the LCF. Only the magnitude is asked; the sign
        // of lever chooses head or stern in the text.
        const double t = w * std::fabs(lever) / mctc;
        g.q = numericQuestion(
            rng, topic,
            "A ship (MCTC " + str(mctc, 0) + " t m/cm) loads " + str(w, 0) +
                " t of bunkers into a tank whose centre is " + str(std::fabs(lever), 1) + " m " +
                (lever < 0 ? "aft" : "forward") +
                " of the centre of flotation. By how much does her trim change (to one decimal "
                "place)?",
            t, 1, " cm",
            {w * std::fabs(lever) / mctc / 2.0, t * 2.0, w * std::fabs(lever) / mctc / 100.0},
            "Change of trim = w x distance from LCF / MCTC = " + str(w, 0) + " x " +
                str(std::fabs(lever), 1) + " / " + str(mctc, 0) + " = " + str(t, 1) +
                " cm by the " + (lever < 0 ? "stern" : "head") +
                ".\nKey words: change of trim, MCTC, centre of flotation");
    }
    return g;
}

// p: variant (0 new draught, 1 sinkage, 2 GM after bilging), L m, B m, draught m, compartment
//    length m, permeability, KG m
Generated bilging(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Bilging an amidships compartment: sinkage and GM";
    const double L = rng.uniformInt(60, 200);
    const double B = rng.uniformInt(10, 32);
    const double d = rng.stepped(3.0, 10.0, 0.1);
    const double l = rng.uniformInt(6, 24);
    const double mu = rng.pick({1.0, 0.95, 0.85, 0.60});
    // KG 25 to 40 % of the breadth.
    const double kg = rng.stepped(B * 0.25, B * 0.40, 0.05);
    // Lost-buoyancy sinkage of a box, with B cancelling out. L 100 m, compartment 10 m, draught 5
    // m, μ 0.85: 42.5 / 91.5 = 0.464 m.
    const double s = mu * l * d / (L - mu * l);
    Generated g;
    g.p = {double(v), L, B, d, l, mu, kg};
    const std::string box = "A box-shaped vessel " + str(L, 0) + " m long and " + str(B, 0) +
                            " m wide floats at an even keel draught of " + str(d, 1) +
                            " m. An empty amidships compartment " + str(l, 0) +
                            " m long, extending the full breadth, is bilged (permeability " +
                            str(mu, 2) + ")";
    const std::string theory = "Lost buoyancy: sinkage = μ l B d / (L B - μ l B) = " + str(mu, 2) +
                               " x " + str(l, 0) + " x " + str(d, 1) + " / (" + str(L, 0) + " - " +
                               str(mu, 2) + " x " + str(l, 0) + ") = " + str(s, 3) + " m";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, box + ". What is her new draught (to two decimal places)?", d + s, 2, " m",
            {d + mu * l * d / L, d * L / (L - l), d - s},
            theory + "; new draught = " + str(d, 1) + " + " + str(s, 3) + " = " + str(d + s, 2) +
                " m.\nKey words: bilging, lost buoyancy, permeability");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic, box + ". By how much does she sink (to one decimal place)?", s * 100.0, 1,
            " cm", {mu * l * d / L * 100.0, l * d / (L - l) * 100.0, s * 10.0},
            theory + " = " + str(s * 100.0, 1) +
                " cm. The intact waterplane is reduced by the bilged "
                "compartment.\nKey words: sinkage, bilged compartment, lost "
                "buoyancy");
    } else {
        const double d2 = d + s;
        // The waterplane loses the bilged length μ l, while the volume of displacement stays L B
        // d. With B 20 m: (91.5 x 8000 / 12) / 10000 = 6.10 m.
        const double bm = (L - mu * l) * B * B * B / 12.0 / (L * B * d);
        // KB of a box is half its new draught. With the 0.464 m sinkage that is 2.732 m, and GM =
        // 2.732 + 6.10 - KG.
        const double gm = d2 / 2.0 + bm - kg;
        // BM of the intact box. It is used only in distractors that leave out the lost waterplane.
        const double bmIntact = B * B / (12.0 * d);
        g.q = numericQuestion(
            rng, topic,
            box + ". Her KG is " + str(kg, 2) +
                " m. What is her GM after bilging (to two decimal "
                "places)?",
            gm, 2, " m", {d / 2.0 + bmIntact - kg, d2 / 2.0 + bmIntact - kg, d / 2.0 + bm - kg},
            theory + "; KB = new draught / 2 = " + str(d2 / 2.0, 3) +
                " m; BM = I of intact waterplane / volume = (" + str(L, 0) + " - " + str(mu, 2) +
                " x " + str(l, 0) + ") x " + str(B, 0) + "³ / 12 / (" + str(L, 0) + " x " +
                str(B, 0) + " x " + str(d, 1) + ") = " + str(bm, 3) + " m; GM = KB + BM - KG = " +
                str(gm, 2) + " m.\nKey words: bilging, GM after flooding, lost buoyancy",
            2);
    }
    return g;
}

// ---- auxiliary machinery: performance, inspection and adjustment ------------------------------

constexpr const char* kPumps[] = {"main sea water cooling pump",
                                  "central fresh water cooling pump",
                                  "fire pump",
                                  "ballast pump",
                                  "jacket cooling water pump",
                                  "boiler feed pump"};

// p: variant (0 flow, 1 head, 2 power after a speed change, 3 speed for a flow, 4 power saved),
//    speed 1 rpm, speed 2 rpm, flow 1 m3/h, head 1 m, power 1 kW, flow 2 m3/h
Generated pumpAffinity(Rng& rng) {
    // Five variants share pump, speeds, duty point and reduced flow, so p has seven entries in
    // each.
    const int v = rng.uniformInt(0, 4);
    const std::string topic = "Centrifugal pump affinity laws after a speed change";
    // kPumps viewed as a span for pick. The pump name is only wording.
    const std::string pump = rng.pick(std::span<const char* const>(kPumps));
    const double n1 = rng.pick({1150.0, 1170.0, 1450.0, 1750.0, 1770.0, 3540.0});
    // Reduced speed 60 to 92 % of rated, rounded to 10 rpm.
    const double n2 = std::round(n1 * rng.stepped(0.60, 0.92, 0.01) / 10.0) * 10.0;
    const double q1 = rng.uniformInt(10, 160) * 5;
    const double h1 = rng.stepped(15.0, 60.0, 0.5);
    // Power is ρ g Q H divided by an efficiency of 0.65 to 0.80, rounded to 0.1 kW. 200 m3/h
    // against 30 m is 16.76 kW hydraulic, so 23.9 kW at 70 %.
    const double p1 = std::round(1025.0 * 9.81 * q1 / 3600.0 * h1 / 1000.0 /
                                 rng.stepped(0.65, 0.80, 0.01) * 10.0) /
                      10.0;
    // Reduced flow for variants 3 and 4: 55 to 90 % of the rated flow, to 5 m3/h.
    const double q2 = std::round(q1 * rng.stepped(0.55, 0.90, 0.01) / 5.0) * 5.0;
    // With r = 0.8: flow x 0.8, head x 0.64, power x 0.512. The distractors use the wrong power of
    // r or its inverse.
    const double r = n2 / n1;
    Generated g;
    g.p = {double(v), n1, n2, q1, h1, p1, q2};
    const std::string duty = "A " + pump + " delivers " + str(q1, 0) + " m³/h against " +
                             str(h1, 1) + " m head, absorbing " + str(p1, 1) + " kW at " +
                             str(n1, 0) + " rpm. ";
    const std::string laws = "Affinity laws for one centrifugal pump: Q ∝ n, H ∝ n², P ∝ n³. ";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              duty + "A frequency converter slows it to " + str(n2, 0) +
                                  " rpm. What flow does it now deliver (to the nearest m³/h)?",
                              q1 * r, 0, " m³/h", {q1 * r * r, q1 * r * r * r, q1 / r},
                              laws + "Q2 = " + str(q1, 0) + " x " + str(n2, 0) + " / " +
                                  str(n1, 0) + " = " + str(q1 * r, 0) +
                                  " m³/h.\nKey words: affinity laws, flow and speed, variable "
                                  "speed drive");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            duty + "At " + str(n2, 0) + " rpm, what head does it develop (to one decimal place)?",
            h1 * r * r, 1, " m", {h1 * r, h1 * r * r * r, h1 / (r * r)},
            laws + "H2 = " + str(h1, 1) + " x (" + str(n2, 0) + " / " + str(n1, 0) +
                ")² = " + str(h1 * r * r, 1) +
                " m. Check that it still exceeds the static head of the "
                "system.\nKey words: affinity laws, head, speed squared");
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            duty + "At " + str(n2, 0) + " rpm, what power does it absorb (to one decimal place)?",
            p1 * r * r * r, 1, " kW", {p1 * r, p1 * r * r, p1 / (r * r * r)},
            laws + "P2 = " + str(p1, 1) + " x (" + str(n2, 0) + " / " + str(n1, 0) + ")³ = " +
                str(p1 * r * r * r, 1) + " kW.\nKey words: affinity laws, power, speed cubed");
    } else if (v == 3) {
        // Speed in proportion to flow. 1450 rpm at 200 m3/h scaled to 150 m3/h gives 1087.5 rpm.
        const double n = n1 * q2 / q1;
        g.q = numericQuestion(rng, topic,
                              duty + "The plant now needs only " + str(q2, 0) +
                                  " m³/h. At what speed should it run (to the nearest rpm)?",
                              n, 0, " rpm",
                              {n1 * std::sqrt(q2 / q1), n1 * std::cbrt(q2 / q1), n1 * q1 / q2},
                              laws + "n2 = " + str(n1, 0) + " x " + str(q2, 0) + " / " +
                                  str(q1, 0) + " = " + str(n, 0) +
                                  " rpm.\nKey words: affinity laws, speed for a required flow, "
                                  "frequency converter");
    } else {
        const double k = q2 / q1;
        // Power follows the cube of the flow ratio when speed is varied. A ratio of 0.75 leaves
        // 0.422 of the power, a 57.8 % saving.
        const double saved = p1 * (1.0 - k * k * k);
        g.q = numericQuestion(
            rng, topic,
            duty + "The flow is reduced to " + str(q2, 0) +
                " m³/h by lowering the speed. How much power is saved (to one decimal place)?",
            saved, 1, " kW", {p1 * (1.0 - k), p1 * (1.0 - k * k), p1 * k * k * k},
            laws + "P2 = " + str(p1, 1) + " x (" + str(q2, 0) + " / " + str(q1, 0) +
                ")³ = " + str(p1 * k * k * k, 1) + " kW; saving = " + str(p1, 1) + " - " +
                str(p1 * k * k * k, 1) + " = " + str(saved, 1) +
                " kW. Throttling the discharge valve would save far less.\nKey words: affinity "
                "laws, energy saving, speed control");
    }
    return g;
}

// p: variant (0 head, 1 hydraulic power, 2 efficiency, 3 motor power for a duty), flow m3/h,
//    suction gauge bar (negative for vacuum), discharge gauge bar, density kg/m3, input kW,
//    efficiency
Generated pumpTest(Rng& rng) {
    // Four variants share one test reading: flow, gauges, liquid, efficiency and shaft power.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Pump performance test: head, power and efficiency";
    const std::string pump = rng.pick(std::span<const char* const>(kPumps));
    const double q = rng.uniformInt(10, 160) * 5;
    // Suction gauge from 0.60 bar below to 0.50 bar above atmospheric. A negative reading adds to
    // the pressure rise.
    const double ps = rng.stepped(-0.60, 0.50, 0.05);
    const double pd = rng.stepped(2.0, 9.0, 0.1);
    const double rho = rng.pick({1000.0, 1025.0});
    // 5.0 bar at discharge with 0.40 bar of vacuum at suction is a 5.4 bar rise.
    const double dp = pd - ps;
    // 200 m3/h across 5.4 bar gives 200 x 5.4 / 36 = 30.0 kW. Density does not enter; it affects
    // only the head.
    const double hyd = q * dp / 36.0;  // kW: Q m3/h x dp bar x 1e5 / 3600 / 1000
    const double eta = rng.stepped(0.45, 0.82, 0.01);
    // Shaft power rounded to 0.1 kW. The efficiency worked out in variant 2 therefore comes close
    // to, but not exactly equal to, the drawn eta.
    const double pin = std::round(hyd / eta * 10.0) / 10.0;
    Generated g;
    g.p = {double(v), q, ps, pd, rho, pin, eta};
    const std::string gauges = "suction gauge " + str(ps, 2) + " bar" +
                               (ps < 0 ? " (below atmospheric)" : "") + ", discharge gauge " +
                               str(pd, 1) + " bar (gauges at the same level)";
    const std::string liquid = rho == 1000.0 ? "fresh water" : "sea water (1025 kg/m³)";
    // 5.4 bar of sea water is 540000 / (1025 x 9.81) = 53.7 m.
    const double head = dp * 1e5 / (rho * 9.81);
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "On test, a " + pump + " pumping " + liquid + " shows " + gauges +
                ". What total head does it develop (to one decimal place)?",
            head, 1, " m",
            {pd * 1e5 / (rho * 9.81), (pd + ps) * 1e5 / (rho * 9.81),
             dp * 1e5 / (rho * 9.81) / 2.0},
            "Head = (p_d - p_s) / (ρ g) = (" + str(pd, 1) + " - (" + str(ps, 2) + ")) x 10^5 / (" +
                str(rho, 0) + " x 9.81) = " + str(head, 1) +
                " m. A suction below atmospheric adds to the head.\nKey words: pump head, gauge "
                "readings, pressure difference");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "On test, a " + pump + " delivers " + str(q, 0) + " m³/h with " + gauges +
                ". What hydraulic power does it give the liquid (to one decimal place)?",
            hyd, 1, " kW", {q * pd / 36.0, q * dp / 3.6, q * dp / 36.0 / 0.75},
            "Hydraulic power = Q x Δp = (" + str(q, 0) + " / 3600) m³/s x " + str(dp, 2) +
                " x 10^5 Pa = " + str(hyd, 1) +
                " kW.\nKey words: hydraulic power, flow and pressure, pump test");
    } else if (v == 2) {
        const double e = hyd / pin * 100.0;
        g.q = numericQuestion(
            rng, topic,
            "After overhaul, a " + pump + " delivers " + str(q, 0) + " m³/h with " + gauges +
                ", its motor taking " + str(pin, 1) +
                " kW of shaft power. What is the pump efficiency (to one decimal place)?",
            e, 1, " %", {q * pd / 36.0 / pin * 100.0, q * (pd + ps) / 36.0 / pin * 100.0, e * 0.85},
            "Hydraulic power = " + str(q, 0) + " x " + str(dp, 2) + " / 36 = " + str(hyd, 2) +
                " kW; efficiency = " + str(hyd, 2) + " / " + str(pin, 1) + " = " + str(e, 1) +
                " %. A fall from the maker's figure points to wear rings, impeller or "
                "recirculation.\nKey words: pump efficiency, shaft power, performance test");
    } else {
        // Uses the unrounded hydraulic power and eta, not pin.
        const double need = hyd / eta;
        g.q = numericQuestion(
            rng, topic,
            "A " + pump + " must deliver " + str(q, 0) + " m³/h against a pressure rise of " +
                str(dp, 2) + " bar with an efficiency of " + str(eta * 100.0, 0) +
                " %. What shaft power must its motor give (to one decimal place)?",
            need, 1, " kW", {hyd, hyd * eta, q * dp / 3.6 / eta},
            "Hydraulic power = " + str(q, 0) + " x " + str(dp, 2) + " / 36 = " + str(hyd, 2) +
                " kW; shaft power = " + str(hyd, 2) + " / " + str(eta, 2) + " = " + str(need, 1) +
                " kW.\nKey words: shaft power, pump efficiency, motor rating");
    }
    return g;
}

// p: variant (0 thickness from echo time, 1 diminution, 2 minimum thickness, 3 years to the
//    limit), original mm, echo µs, measured mm, allowance %, corrosion mm/year
Generated utThickness(Rng& rng) {
    // Four variants share original thickness, echo time, allowance, gauged thickness and corrosion
    // rate.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Ultrasonic thickness gauging and renewal limits";
    const std::string part =
        rng.pick({"engine room tank top", "shell plating at the sea chest", "bilge well plating",
                  "fuel oil tank bulkhead", "sea water overboard pipe", "ballast tank side shell"});
    const double t0 = rng.stepped(8.0, 22.0, 0.5);
    const double echo = rng.stepped(2.0, 7.0, 0.01);
    const double allow = rng.pick({15.0, 20.0, 25.0, 30.0});
    // Gauged thickness 4 to 30 % under the original, to 0.1 mm.
    const double meas = std::round(t0 * (1.0 - rng.stepped(0.04, 0.30, 0.01)) * 10.0) / 10.0;
    const double rate = rng.stepped(0.05, 0.30, 0.01);
    Generated g;
    g.p = {double(v), t0, echo, meas, allow, rate};
    if (v == 0) {
        // The pulse-echo time covers the plate twice. 4.00 µs at 5920 m/s is 5920 x 4e-6 / 2 =
        // 11.84 mm.
        const double t = 5920.0 * echo * 1e-6 / 2.0 * 1000.0;
        g.q = numericQuestion(
            rng, topic,
            "A pulse-echo thickness gauge on the " + part + " measures " + str(echo, 2) +
                " µs between the pulse and the back-wall echo. Taking a longitudinal sound "
                "velocity in steel of 5920 m/s, what is the thickness (to two decimal places)?",
            t, 2, " mm", {t * 2.0, 3240.0 * echo * 1e-3 / 2.0, t / 2.0},
            "The sound crosses the plate twice: t = v x time / 2 = 5920 x " + str(echo, 2) +
                " x 10^-6 / 2 = " + str(t, 2) +
                " mm.\nKey words: ultrasonic thickness, pulse echo, sound velocity");
    } else if (v == 1) {
        // 12.0 mm originally, gauging 10.2 mm, is a 15.0 % loss. The explanation compares this
        // with the drawn allowance.
        const double dim = (t0 - meas) / t0 * 100.0;
        g.q = numericQuestion(
            rng, topic,
            "The " + part + ", built " + str(t0, 1) + " mm thick, now gauges " + str(meas, 1) +
                " mm. What is its diminution (to one decimal place)?",
            dim, 1, " %", {(t0 - meas) / meas * 100.0, meas / t0 * 100.0, (t0 - meas) * 10.0},
            "Diminution = (original - measured) / original x 100 = (" + str(t0, 1) + " - " +
                str(meas, 1) + ") / " + str(t0, 1) + " x 100 = " + str(dim, 1) +
                " %; compare it "
                "with the class allowance (here " +
                str(allow, 0) + " %: " + (dim > allow ? "renew" : "acceptable") +
                ").\nKey words: diminution, thickness measurement, renewal");
    } else if (v == 2) {
        // A 20 % allowance on 12.0 mm gives 9.60 mm.
        const double tmin = t0 * (1.0 - allow / 100.0);
        g.q = numericQuestion(
            rng, topic,
            "The class society allows " + str(allow, 0) + " % diminution of the " + part +
                ", built " + str(t0, 1) +
                " mm thick. Below what thickness must it be renewed (to two decimal places)?",
            tmin, 2, " mm", {t0 - allow / 10.0, t0 * allow / 100.0, t0 / (1.0 + allow / 100.0)},
            "Minimum thickness = original x (1 - allowance) = " + str(t0, 1) + " x (1 - " +
                str(allow / 100.0, 2) + ") = " + str(tmin, 2) +
                " mm.\nKey words: renewal thickness, allowable diminution, class survey");
    } else {
        const double tmin = t0 * (1.0 - allow / 100.0);
        double m = meas;
        // If the reading is within 0.3 mm of the limit or already past it, a new reading 0.5 to
        // 3.0 mm above the limit replaces it, so the years come out positive.
        if (m <= tmin + 0.3)
            m = std::round((tmin + rng.stepped(0.5, 3.0, 0.1)) * 10.0) / 10.0;
        // p[3] is overwritten so p records the thickness the question actually uses.
        g.p[3] = m;
        // 12.0 mm with a 20 % allowance, gauging 10.5 mm and corroding 0.15 mm a year: (10.5 -
        // 9.6) / 0.15 = 6.0 years.
        const double yrs = (m - tmin) / rate;
        g.q = numericQuestion(
            rng, topic,
            "The " + part + ", built " + str(t0, 1) + " mm thick with a " + str(allow, 0) +
                " % diminution allowance, gauges " + str(m, 1) + " mm and corrodes about " +
                str(rate, 2) +
                " mm a year. In how many years will it reach the renewal limit (to "
                "one decimal place)?",
            yrs, 1, " years", {(t0 - m) / rate, yrs * 2.0, yrs / 2.0},
            "Limit = " + str(t0, 1) + " x (1 - " + str(allow / 100.0, 2) + ") = " + str(tmin, 2) +
                " mm; margin = " + str(m, 1) + " - " + str(tmin, 2) + " = " + str(m - tmin, 2) +
                " mm; years = " + str(m - tmin, 2) + " / " + str(rate, 2) + " = " + str(yrs, 1) +
                ". Plan the renewal before the survey that falls after that.\nKey words: "
                "corrosion rate, renewal planning, thickness gauging");
    }
    return g;
}

// p: variant (0 skip distance, 1 flaw depth in the first leg, 2 surface distance, 3 flaw depth in
//    the second leg), plate mm, probe angle °, sound path mm
Generated utWeld(Rng& rng) {
    // Four variants share the plate thickness, probe angle and sound path.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Angle-probe ultrasonic weld inspection";
    const double t = rng.uniformInt(8, 40);
    const double a = rng.pick({45.0, 60.0, 70.0});
    const double c = std::cos(rad(a));
    // Sound path of one full leg, from the scanning surface to the back wall.
    const double leg = t / c;
    // Variant 3 places the echo at 1.15 to 1.85 legs, on the second leg. The others place it at
    // 0.25 to 0.90 legs, on the first.
    const double path = v == 3 ? std::round(leg * rng.stepped(1.15, 1.85, 0.05))
                               : std::round(leg * rng.stepped(0.25, 0.90, 0.05));
    Generated g;
    g.p = {double(v), t, a, path};
    const std::string probe = "A " + str(a, 0) +
                              "° angle probe is used on a butt weld in steel plate " + str(t, 0) +
                              " mm thick";
    if (v == 0) {
        // The surface run of two legs. A 20 mm plate at 45° gives 40.0 mm.
        const double skip = 2.0 * t * std::tan(rad(a));
        g.q = numericQuestion(
            rng, topic, probe + ". What is the full skip distance (to one decimal place)?", skip, 1,
            " mm", {t * std::tan(rad(a)), 2.0 * t / std::tan(rad(a)), 2.0 * t * std::sin(rad(a))},
            "Full skip = 2 t tan θ = 2 x " + str(t, 0) + " x tan " + str(a, 0) +
                "° = " + str(skip, 1) +
                " mm: the probe is moved over this distance to sweep the weld "
                "with the first and second legs.\nKey words: skip distance, angle probe, weld "
                "inspection");
    } else if (v == 1 || v == 2) {
        // First leg: depth is S cos θ and surface distance S sin θ. A 20 mm path at 60° is 10.0 mm
        // deep and 17.3 mm along the surface.
        const double depth = path * c, surf = path * std::sin(rad(a));
        g.q = numericQuestion(
            rng, topic,
            probe + ". An echo appears at a sound path of " + str(path, 0) +
                " mm on the first leg. " +
                (v == 1 ? "How deep is the flaw below the scanning surface"
                        : "How far is the flaw from the probe index point, measured along the "
                          "surface") +
                " (to one decimal place)?",
            v == 1 ? depth : surf, 1, " mm",
            {v == 1 ? surf : depth, path, v == 1 ? 2.0 * t - depth : path * std::tan(rad(a))},
            "Depth = S cos θ = " + str(path, 0) + " x cos " + str(a, 0) + "° = " + str(depth, 1) +
                " mm; surface distance = S sin θ = " + str(surf, 1) +
                " mm.\nKey words: sound path, flaw location, angle probe");
    } else {
        // Second leg, after reflection from the back wall. A 20 mm plate at 45° with a 40 mm path
        // gives 40 - 28.3 = 11.7 mm.
        const double depth = 2.0 * t - path * c;
        g.q = numericQuestion(
            rng, topic,
            probe + ". An echo appears at a sound path of " + str(path, 0) +
                " mm, after the beam has reflected from the back wall. How deep is the flaw "
                "below the scanning surface (to one decimal place)?",
            depth, 1, " mm", {path * c, path * c - t, t - depth / 2.0},
            "Second leg: depth = 2 t - S cos θ = 2 x " + str(t, 0) + " - " + str(path, 0) +
                " x cos " + str(a, 0) + "° = " + str(depth, 1) +
                " mm.\nKey words: second leg, back-wall reflection, flaw depth");
    }
    return g;
}

// p: variant (0 vane-pass frequency, 1 gear mesh frequency, 2 velocity from displacement,
//    3 fault from a spectrum peak), rpm, vanes or teeth, displacement µm, peak Hz, fault
Generated vibration(Rng& rng) {
    // Four variants. Each writes its own p, since only some use the tooth or vane count, the
    // displacement or the fault.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Vibration frequencies and fault location";
    const std::string machine = rng.pick(std::span<const char* const>(kPumps));
    const double n = rng.pick({1180.0, 1470.0, 1760.0, 1780.0, 2950.0, 3560.0});
    // 17 to 61 teeth for the gear-mesh variant; 5 to 9 vanes otherwise.
    const double z = v == 1 ? rng.uniformInt(17, 61) : rng.uniformInt(5, 9);
    const double x = rng.uniformInt(10, 120);
    Generated g;
    if (v == 0) {
        // Vanes times shaft frequency. 6 vanes at 1780 rpm give 178.0 Hz.
        const double f = z * n / 60.0;
        g.p = {0.0, n, z};
        g.q = numericQuestion(
            rng, topic,
            "A " + machine + " with a " + str(z, 0) + "-vane impeller runs at " + str(n, 0) +
                " rpm. At what frequency does vane-pass vibration appear (to one decimal place)?",
            f, 1, " Hz", {n / 60.0, (z - 1.0) * n / 60.0, 2.0 * n / 60.0},
            "Running speed = " + str(n, 0) + " / 60 = " + str(n / 60.0, 2) +
                " Hz; vane-pass frequency = vanes x running speed = " + str(z, 0) + " x " +
                str(n / 60.0, 2) + " = " + str(f, 1) +
                " Hz. A high vane-pass peak points to a small impeller-to-cutwater gap or flow "
                "problems.\nKey words: vane-pass frequency, spectrum, centrifugal pump");
    } else if (v == 1) {
        const double f = z * n / 60.0;
        g.p = {1.0, n, z};
        g.q = numericQuestion(
            rng, topic,
            "The pinion of a gearbox driving a screw pump has " + str(z, 0) +
                " teeth and turns at " + str(n, 0) +
                " rpm. What is the gear mesh frequency (to one decimal place)?",
            f, 1, " Hz", {n / 60.0, (z + 1.0) * n / 60.0, z * n / 60.0 / 2.0},
            "Gear mesh frequency = teeth x shaft speed = " + str(z, 0) + " x " + str(n, 0) +
                " / 60 = " + str(f, 1) +
                " Hz; sidebands around it at shaft speed reveal a worn or eccentric gear.\nKey "
                "words: gear mesh frequency, gearbox, vibration analysis");
    } else if (v == 2) {
        const double f = n / 60.0;
        // The peak velocity of a sine is 2π f times the peak displacement, with µm divided by 1000
        // to give mm/s. 24.5 Hz and 50 µm give 7.70 mm/s, and r.m.s. is 5.44.
        const double vpk = 2.0 * kPi * f * x / 1000.0;
        const double vrms = vpk / std::sqrt(2.0);
        g.p = {2.0, n, 0.0, x};
        g.q = numericQuestion(
            rng, topic,
            "The bearing housing of a " + machine + " running at " + str(n, 0) +
                " rpm vibrates sinusoidally at running speed with a peak displacement of " +
                str(x, 0) + " µm. What is the r.m.s. vibration velocity (to two decimal places)?",
            vrms, 2, " mm/s", {vpk, vpk * std::sqrt(2.0), f * x / 1000.0},
            "Peak velocity = 2π f x = 2π x " + str(f, 2) + " x " + str(x, 0) +
                " x 10^-3 = " + str(vpk, 2) + " mm/s; r.m.s. = peak / √2 = " + str(vrms, 2) +
                " mm/s, the value compared with the ISO 10816 severity zones.\nKey words: "
                "vibration velocity, r.m.s., displacement");
    } else {
        const int fault = rng.uniformInt(0, 3);
        // Multiples of running speed for each fault, in the order of names. The third uses the
        // drawn vane count.
        const double mult[] = {1.0, 2.0, z, 0.45};
        const double f = mult[fault] * n / 60.0;
        // p records the peak frequency and the fault index as well as speed and vanes.
        g.p = {3.0, n, z, 0.0, f, double(fault)};
        const std::vector<std::string> names = {
            "Unbalance of the rotor (1 x running speed)",
            "Misalignment of the coupling (2 x running speed)",
            "Vane-pass pulsation (vanes x running speed)",
            "Oil whirl in a plain bearing (about 0.45 x running speed)"};
        std::vector<std::string> wrong;
        for (int i = 0; i < 4; ++i) {
            if (i != fault)
                wrong.push_back(names[std::size_t(i)]);
        }
        g.q = makeQuestion(
            rng, topic,
            "The radial spectrum of a " + machine + " (" + str(z, 0) + "-vane impeller, " +
                str(n, 0) + " rpm, plain bearings) shows one dominant peak at " + str(f, 1) +
                " Hz. Which fault does it point to first?",
            names[std::size_t(fault)], wrong,
            "Running speed = " + str(n, 0) + " / 60 = " + str(n / 60.0, 2) + " Hz; " + str(f, 1) +
                " / " + str(n / 60.0, 2) + " = " + str(f / (n / 60.0), 2) +
                " x running speed. 1x: unbalance; 2x: misalignment; vanes x: vane pass; below "
                "0.5x: oil whirl.\nKey words: vibration spectrum, fault diagnosis, running "
                "speed");
    }
    return g;
}

// The maker's gravity disc chart used by the purifier questions: density at 15 °C up to the
// limit, disc bore in mm.
constexpr std::array<std::pair<double, int>, 5> kDiscs = {
    {{920.0, 64}, {940.0, 60}, {960.0, 56}, {980.0, 52}, {991.0, 48}}};

// p: variant (0 throughput, 1 density at 15 °C, 2 gravity disc, 3 throughput for a viscosity),
//    t/day, density 15 °C, margin %, observed density, temperature °C, correction per °C,
//    throughput l/h, viscosity 1 cSt, viscosity 2 cSt
Generated purifier(Rng& rng) {
    // Four variants share the fuel, density and throughput draws, so p has ten entries in each.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Purifier throughput and gravity disc selection";
    const double c = rng.stepped(18.0, 110.0, 0.5);
    const double margin = rng.pick({10.0, 15.0, 20.0});
    const double temp = rng.uniformInt(30, 60);
    const double k = rng.pick({0.60, 0.62, 0.64, 0.65});
    // An observed density whose value at 15 °C is at least 1 kg/m3 away from a chart limit.
    double rho15 = 0, obs = 0;
    // Redraws until the corrected density is at most 990 kg/m3, inside the chart, and at least 1
    // kg/m3 from every band limit. The one-decimal figure in the stem then cannot sit on a
    // boundary, and the disc is unambiguous.
    do {
        obs = rng.stepped(880.0, 975.0, 0.5);
        // The correction is added because density at 15 °C is higher than at the warmer observed
        // temperature. 940.0 at 50 °C with 0.64 per °C gives 962.4.
        rho15 = obs + k * (temp - 15.0);
    } while (rho15 > 990.0 || std::any_of(kDiscs.begin(), kDiscs.end(), [&](const auto& d) {
                 return std::fabs(rho15 - d.first) < 1.0;
             }));
    const double q1 = rng.uniformInt(20, 120) * 50;
    const double v1 = rng.pick({180.0, 380.0, 500.0});
    // The new bunker's viscosity is 1.2 to 2.0 times the old one.
    const double v2 = v1 * rng.stepped(1.2, 2.0, 0.1);
    Generated g;
    g.p = {double(v), c, rho15, margin, obs, temp, k, q1, v1, v2};
    if (v == 0) {
        // 40 t/day at 950 kg/m3 is 42105 l/day, or 1754 l/h; 15 % above that is 2018 l/h.
        const double q = c * 1e6 / rho15 / 24.0 * (1.0 + margin / 100.0);
        g.q = numericQuestion(
            rng, topic,
            "The main engine burns " + str(c, 1) + " t/day of heavy fuel of density " +
                str(rho15, 1) +
                " kg/m³ at the purifying temperature. The purifier runs "
                "continuously at " +
                str(margin, 0) +
                " % above the consumption. What throughput should be set (to the "
                "nearest l/h)?",
            q, 0, " l/h",
            {c * 1e6 / rho15 / 24.0, c * 1e3 / 24.0 * (1.0 + margin / 100.0), q * 24.0 / 20.0},
            "Consumption = " + str(c, 1) + " t / " + str(rho15, 1) + " kg/m³ = " +
                str(c * 1000.0 / rho15, 2) + " m³/day = " + str(c * 1e6 / rho15 / 24.0, 0) +
                " l/h; setting = x " + str(1.0 + margin / 100.0, 2) + " = " + str(q, 0) +
                " l/h. The lower the throughput, the longer the residence time and the better "
                "the separation.\nKey words: purifier throughput, separation efficiency, "
                "continuous operation");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "A fuel sample reads " + str(obs, 1) + " kg/m³ at " + str(temp, 0) +
                " °C. With a correction of " + str(k, 2) +
                " kg/m³ per °C, what is its density at 15 °C (to one decimal place)?",
            rho15, 1, " kg/m³", {obs - k * (temp - 15.0), obs + k * temp, obs},
            "Density falls as temperature rises, so at 15 °C it is higher: " + str(obs, 1) + " + " +
                str(k, 2) + " x (" + str(temp, 0) + " - 15) = " + str(rho15, 1) +
                " kg/m³. Conventional purifiers handle up to 991 kg/m³ at 15 °C.\nKey words: "
                "density at 15 °C, temperature correction, fuel analysis");
    } else if (v == 2) {
        int disc = 0;
        // The chart is ordered by rising limit, so the first limit at or above the density picks
        // the disc. The redraw loop keeps density at or below 990, so a match is always found and
        // disc never stays 0. 962.4 kg/m3 picks 52 mm.
        for (const auto& d : kDiscs) {
            if (rho15 <= d.first) {
                disc = d.second;
                break;
            }
        }
        // The four other bores become the distractors and are shuffled.
        std::vector<std::string> wrong;
        for (const auto& d : kDiscs) {
            if (d.second != disc)
                wrong.push_back("The " + std::to_string(d.second) + " mm disc");
        }
        rng.shuffle(wrong);
        g.q = makeQuestion(
            rng, topic,
            "The maker's chart for a purifier gives the gravity disc by density at 15 °C: up to "
            "920 kg/m³, 64 mm; up to 940, 60 mm; up to 960, 56 mm; up to 980, 52 mm; up to 991, "
            "48 mm. A new bunker reads " +
                str(obs, 1) + " kg/m³ at " + str(temp, 0) + " °C (correction " + str(k, 2) +
                " kg/m³ per °C). Which disc should be fitted?",
            "The " + std::to_string(disc) + " mm disc", wrong,
            "Density at 15 °C = " + str(obs, 1) + " + " + str(k, 2) + " x (" + str(temp, 0) +
                " - 15) = " + str(rho15, 1) + " kg/m³, so the " + std::to_string(disc) +
                " mm disc. A denser oil needs a smaller bore to keep the oil/water interface "
                "outside the disc stack; too large a bore breaks the water seal.\nKey words: "
                "gravity disc, interface position, density at 15 °C");
    } else {
        // Throughput in inverse proportion to viscosity. 3000 l/h at 380 cSt becomes 3000 x 380 /
        // 570 = 2000 l/h at 570 cSt.
        const double q2 = q1 * v1 / v2;
        g.q = numericQuestion(
            rng, topic,
            "A purifier separates well at " + str(q1, 0) +
                " l/h when the oil's viscosity at the "
                "separating temperature is " +
                str(v1, 0) + " cSt. A new bunker has " + str(v2, 0) +
                " cSt at the same temperature and density. To keep the same separation, what "
                "throughput should be set (to the nearest l/h)?",
            q2, 0, " l/h", {q1 * v2 / v1, q1 * std::sqrt(v1 / v2), q1 * (v1 / v2) * (v1 / v2)},
            "By Stokes' law the settling velocity of a particle is proportional to (ρw - ρo) / "
            "μ, so the throughput for the same separation varies inversely with viscosity: " +
                str(q1, 0) + " x " + str(v1, 0) + " / " + str(v2, 0) + " = " + str(q2, 0) +
                " l/h (or raise the separating temperature).\nKey words: Stokes' law, viscosity, "
                "purifier throughput");
    }
    return g;
}

// p: variant (0 duty, 1 sea water flow, 2 LMTD, 3 fouling), FW flow m3/h, FW in °C, FW out °C,
//    SW in °C, SW out °C, area m2, clean U W/m2K
Generated coolerCheck(Rng& rng) {
    // Four variants share one set of temperatures, flow and clean U. The plate area is derived
    // from them below and written into p afterwards.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Cooler heat balance and fouling check";
    const std::string cooler =
        rng.pick({"central cooler", "jacket water cooler", "low-temperature central cooler"});
    const double qfw = rng.uniformInt(20, 200) * 5;
    const double fin = rng.stepped(45.0, 85.0, 0.5);
    // A fresh water temperature drop of 6 to 15 °C.
    const double fout = fin - rng.stepped(6.0, 15.0, 0.5);
    const double swin = rng.stepped(12.0, 32.0, 0.5);
    // The upper end of the sea water rise is fout - swin - 2, which keeps the sea water outlet at
    // least 2 °C under the fresh water outlet. Both counterflow end differences are then positive
    // for the logarithm.
    const double swout = swin + rng.stepped(5.0, std::min(12.0, fout - swin - 2.0), 0.5);
    const double uClean = rng.uniformInt(20, 45) * 100;
    Generated g;
    g.p = {double(v), qfw, fin, fout, swin, swout, 0.0, uClean};
    // m3/h times 1000 / 3600 is kg/s, with fresh water taken as 1000 kg/m3. 100 m3/h cooled by 10
    // °C gives 27.78 x 4.19 x 10 = 1164 kW.
    const double duty = qfw * 1000.0 / 3600.0 * 4.19 * (fin - fout);  // kW
    // Counterflow end differences: hot inlet against cold outlet, and hot outlet against cold
    // inlet.
    const double d1 = fin - swout, d2 = fout - swin;
    // Equal end differences are handled apart because the formula becomes 0 / 0, and its limit is
    // the common difference. Ends of 32 and 30 °C give 2 / ln(32 / 30) = 31.0 °C.
    const double lmtd = std::fabs(d1 - d2) < 1e-9 ? d1 : (d1 - d2) / std::log(d1 / d2);
    // A plate area that gives between 55 and 95 % of the clean U at this duty.
    const double area = std::max(
        5.0,
        std::round(duty * 1000.0 / (uClean * rng.stepped(0.55, 0.95, 0.01) * lmtd) / 5.0) * 5.0);
    // The area is known only after the duty and LMTD, so p[6] replaces the zero placed there
    // earlier.
    g.p[6] = area;
    const std::string temps = "fresh water " + str(fin, 1) + " °C in, " + str(fout, 1) +
                              " °C out; sea water " + str(swin, 1) + " °C in, " + str(swout, 1) +
                              " °C out (counterflow)";
    const std::string dutyExp = "Duty = m c ΔT = " + str(qfw, 0) + " m³/h x 1000 / 3600 x 4.19 x " +
                                str(fin - fout, 1) + " = " + str(duty, 0) + " kW";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A " + cooler + " circulates " + str(qfw, 0) +
                " m³/h of fresh water (c = 4.19 kJ/kg K) " + "cooled from " + str(fin, 1) + " to " +
                str(fout, 1) + " °C. What heat does it remove (to the nearest kW)?",
            duty, 0, " kW",
            {duty * 3.6, qfw * 4.19 * (fin - fout), duty * fin / (fin - fout) / 4.0},
            dutyExp + ".\nKey words: heat duty, heat balance, cooler");
    } else if (v == 1) {
        // Shown only in the explanation. The key of variant 1 is recomputed from the rounded duty
        // the stem prints.
        const double qsw = duty / (3.99 * (swout - swin)) * 3600.0 / 1025.0;
        g.q = numericQuestion(
            rng, topic,
            "A " + cooler + " removes " + str(std::round(duty), 0) + " kW with " + temps +
                ". What sea water flow passes through it (c = 3.99 kJ/kg K, ρ = 1025 kg/m³; to "
                "the nearest m³/h)?",
            std::round(duty) / (3.99 * (swout - swin)) * 3600.0 / 1025.0, 0, " m³/h",
            {std::round(duty) / (3.99 * (fin - fout)) * 3600.0 / 1025.0,
             std::round(duty) / (3.99 * (swout - swin)) * 3.6,
             std::round(duty) / (3.99 * swout) * 3600.0 / 1025.0},
            "Sea water flow = duty / (c ΔT) = " + str(std::round(duty), 0) + " / (3.99 x " +
                str(swout - swin, 1) + ") = " + str(std::round(duty) / (3.99 * (swout - swin)), 2) +
                " kg/s = " + str(qsw, 0) +
                " m³/h. A flow far below the pump's rating points to a blocked strainer or sea "
                "chest.\nKey words: sea water flow, heat balance, temperature rise");
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            "A " + cooler + " runs with " + temps +
                ". What is the log mean temperature difference (to one decimal place)?",
            lmtd, 1, " °C", {(d1 + d2) / 2.0, fin - swin, std::fabs(d1 - d2)},
            "Counterflow: ΔT1 = " + str(fin, 1) + " - " + str(swout, 1) + " = " + str(d1, 1) +
                " °C, ΔT2 = " + str(fout, 1) + " - " + str(swin, 1) + " = " + str(d2, 1) +
                " °C; LMTD = (ΔT1 - ΔT2) / ln(ΔT1 / ΔT2) = " + str(lmtd, 1) +
                " °C.\nKey words: LMTD, counterflow, heat exchanger");
    } else {
        // Actual U from Q = U A LMTD. The area was chosen for 55 to 95 % of clean U, so the
        // percentage lands near that range, shifted by the rounding of the area.
        const double u = duty * 1000.0 / (area * lmtd);
        const double pct = u / uClean * 100.0;
        g.q = numericQuestion(
            rng, topic,
            "A " + cooler + " of " + str(area, 0) + " m² had U = " + str(uClean, 0) +
                " W/m²K when clean. It now cools " + str(qfw, 0) +
                " m³/h of fresh water (c = 4.19 kJ/kg K) with " + temps +
                ". What percentage of its clean U does it now achieve (to one decimal place)?",
            pct, 1, " %",
            {duty * 1000.0 / (area * (d1 + d2) / 2.0) / uClean * 100.0, 100.0 - pct, pct * 1.8},
            dutyExp + "; LMTD = " + str(lmtd, 2) +
                " °C; U = Q / (A LMTD) = " + str(duty * 1000.0, 0) + " / (" + str(area, 0) + " x " +
                str(lmtd, 2) + ") = " + str(u, 0) + " W/m²K = " + str(pct, 1) +
                " % of clean. A low figure calls for cleaning the plates or "
                "tubes.\nKey words: fouling, heat transfer coefficient, cooler performance",
            2);
    }
    return g;
}

// p: variant (0 ram force, 1 torque at an angle, 2 pressure for a torque), pressure bar, ram
//    diameter mm, tiller arm m, rudder angle °, torque kN m
Generated steeringTorque(Rng& rng) {
    // Three variants share pressure, ram bore, tiller arm, rudder angle and a target torque.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Steering gear ram force and rudder torque";
    const double p = rng.uniformInt(60, 200);
    const double dia = rng.uniformInt(16, 56) * 5;
    const double r = rng.stepped(0.40, 1.40, 0.05);
    const double a = rng.pick({10.0, 15.0, 20.0, 25.0, 30.0, 35.0});
    // Ram area in m2 from the bore in mm.
    const double area = kPi * std::pow(dia / 1000.0, 2) / 4.0;
    // Bar to Pa, times m2, divided by 1000 for kN. 100 bar on a 200 mm ram is 1e7 x 0.031416 /
    // 1000 = 314.2 kN.
    const double f = p * 1e5 * area / 1000.0;  // kN
    // cos² of the rudder angle. It lies between 0.67 at 35° and 0.97 at 10°, and divides the plain
    // moment F r.
    const double c2 = std::pow(std::cos(rad(a)), 2);
    // The torque asked for in variant 2 is 60 to 95 % of what the drawn pressure gives at that
    // angle, rounded to 10 kN m.
    const double tq = std::round(f * r / c2 * rng.stepped(0.6, 0.95, 0.01) / 10.0) * 10.0;
    Generated g;
    g.p = {double(v), p, dia, r, a, tq};
    const std::string gear = "A Rapson-slide ram steering gear has rams of " + str(dia, 0) +
                             " mm diameter and a tiller arm of " + str(r, 2) +
                             " m measured at midships (ram axis to rudder stock centre)";
    const std::string theory =
        "Rapson slide: torque = F r / cos² θ, since the lever lengthens to "
        "r / cos θ and the force normal to the tiller is F / cos θ. ";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              gear + ". What force does one ram exert at a working pressure of " +
                                  str(p, 0) + " bar (to one decimal place)?",
                              f, 1, " kN", {f * 4.0, f * 2.0, f / 4.0},
                              "F = p A = " + str(p, 0) + " x 10^5 Pa x π x " +
                                  str(dia / 1000.0, 3) + "² / 4 = " + str(f, 1) +
                                  " kN.\nKey words: ram force, hydraulic pressure, steering gear");
    } else if (v == 1) {
        // 314.2 kN on a 0.80 m arm at 35°, where cos² 35° = 0.671: 314.2 x 0.80 / 0.671 = 374.6 kN
        // m.
        const double t = f * r / c2;
        g.q = numericQuestion(rng, topic,
                              gear + ". What torque does the pressurised ram give at " + str(a, 0) +
                                  "° of rudder with " + str(p, 0) + " bar (to the nearest kN m)?",
                              t, 0, " kN m", {f * r, f * r / std::cos(rad(a)), f * r * c2},
                              theory + "F = " + str(f, 1) + " kN; torque = " + str(f, 1) + " x " +
                                  str(r, 2) + " / cos² " + str(a, 0) + "° = " + str(t, 0) +
                                  " kN m.\nKey words: rudder torque, Rapson slide, tiller arm",
                              2);
    } else {
        const double need = tq * c2 / r / area / 100.0;  // bar: kN m -> kN -> kPa/100
        g.q = numericQuestion(
            rng, topic,
            gear + ". What pressure is needed for one ram to give " + str(tq, 0) + " kN m at " +
                str(a, 0) + "° of rudder (to one decimal place)?",
            need, 1, " bar", {tq / r / area / 100.0, need * 10.0, tq * c2 * r / area / 100.0},
            theory + "F = T cos² θ / r = " + str(tq, 0) + " x cos² " + str(a, 0) + "° / " +
                str(r, 2) + " = " + str(tq * c2 / r, 1) + " kN; p = F / A = " +
                str(tq * c2 / r, 1) + " / " + str(area, 5) + " m² = " + str(need, 1) +
                " bar. The relief valves are set above the working pressure.\nKey words: "
                "working pressure, rudder torque, steering gear");
    }
    return g;
}

// p: variant (0 mass flow, 1 COP, 2 compressor power, 3 condenser heat), h1 evaporator outlet,
//    h2 compressor outlet, h3 condenser outlet kJ/kg, capacity kW
Generated refrigeration(Rng& rng) {
    // Four variants share the three enthalpies and the capacity.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Refrigeration plant capacity and COP";
    const std::string plant =
        rng.pick({"provision room plant", "air conditioning plant", "reefer container hold plant",
                  "cargo refrigeration plant"});
    // h1 is at least 345 kJ/kg and h3 at most 275 kJ/kg, so the refrigerating effect is at least
    // 70 kJ/kg and never zero.
    const double h1 = rng.stepped(345.0, 400.0, 0.5);
    const double h2 = h1 + rng.stepped(25.0, 55.0, 0.5);
    const double h3 = rng.stepped(225.0, 275.0, 0.5);
    const double cap = rng.uniformInt(6, 120) * 5;
    const double re = h1 - h3;  // expansion at constant enthalpy: h4 = h3
    // 100 kW over 140 kJ/kg is 0.714 kg/s.
    const double m = cap / re;
    Generated g;
    g.p = {double(v), h1, h2, h3, cap};
    const std::string cycle = "In the " + plant +
                              " the refrigerant leaves the evaporator at h1 = " + str(h1, 1) +
                              " kJ/kg, the compressor at h2 = " + str(h2, 1) +
                              " kJ/kg and the condenser at h3 = " + str(h3, 1) + " kJ/kg";
    const std::string base =
        "Refrigerating effect = h1 - h4 with h4 = h3 (throttling): " + str(h1, 1) + " - " +
        str(h3, 1) + " = " + str(re, 1) + " kJ/kg";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              cycle + ". What refrigerant mass flow gives a capacity of " +
                                  str(cap, 0) + " kW (to three decimal places)?",
                              m, 3, " kg/s", {cap / (h2 - h1), cap / (h2 - h3), cap / h1},
                              base + "; mass flow = " + str(cap, 0) + " / " + str(re, 1) + " = " +
                                  str(m, 3) +
                                  " kg/s.\nKey words: refrigerating effect, mass flow, capacity");
    } else if (v == 1) {
        // Refrigerating effect over compressor work. With h1 390, h2 430 and h3 250: 140 / 40 =
        // 3.50.
        const double cop = re / (h2 - h1);
        g.q = numericQuestion(
            rng, topic, cycle + ". What is the coefficient of performance (to two decimal places)?",
            cop, 2, "", {(h2 - h3) / (h2 - h1), (h2 - h1) / re, re / h2 * 10.0},
            base + "; compressor work = h2 - h1 = " + str(h2 - h1, 1) +
                " kJ/kg; COP = " + str(re, 1) + " / " + str(h2 - h1, 1) + " = " + str(cop, 2) +
                ". A falling COP points to a high condensing pressure (fouled condenser, air) or "
                "low suction pressure.\nKey words: COP, refrigeration cycle, compressor work");
    } else if (v == 2) {
        // Mass flow times the enthalpy rise across the compressor: 0.714 x 40 = 28.6 kW for the
        // example above.
        g.q = numericQuestion(
            rng, topic,
            cycle + ". What power does the compressor give the refrigerant at a capacity of " +
                str(cap, 0) + " kW (to one decimal place)?",
            m * (h2 - h1), 1, " kW", {cap, m * (h2 - h3), cap * (h2 - h1) / h1},
            base + "; m = " + str(cap, 0) + " / " + str(re, 1) + " = " + str(m, 4) +
                " kg/s; power = m (h2 - h1) = " + str(m * (h2 - h1), 1) +
                " kW.\nKey words: compressor power, refrigeration, enthalpy");
    } else {
        // Condenser heat equals capacity plus compressor work: 100 + 0.714 x 40 = 128.6 kW.
        g.q = numericQuestion(rng, topic,
                              cycle + ". What heat must the condenser reject at a capacity of " +
                                  str(cap, 0) + " kW (to one decimal place)?",
                              m * (h2 - h3), 1, " kW", {cap, m * (h2 - h1), cap - m * (h2 - h1)},
                              base + "; m = " + str(m, 4) +
                                  " kg/s; condenser heat = m (h2 - h3) = capacity + "
                                  "compressor work = " +
                                  str(m * (h2 - h3), 1) +
                                  " kW.\nKey words: condenser duty, heat rejection, "
                                  "refrigeration cycle");
    }
    return g;
}

// p: variant (0 output, 1 heat for an output, 2 days to fill a tank), jacket flow m3/h,
//    temperature drop °C, latent heat kJ/kg, output t/day, tank t, present t, use t/day
Generated freshWaterGenerator(Rng& rng) {
    // Three variants share jacket flow, temperature drop, latent heat, output, tank contents and
    // daily use.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Fresh water generator output from jacket heat";
    const double q = rng.uniformInt(20, 120) * 5;
    const double dt = rng.stepped(3.0, 10.0, 0.5);
    const double hfg = rng.uniformInt(2340, 2410);
    const double out = rng.stepped(10.0, 40.0, 0.5);
    const double tank = rng.uniformInt(10, 40) * 10;
    // Tanks start 10 to 50 % full.
    const double present = std::round(tank * rng.stepped(0.1, 0.5, 0.05));
    // Daily use is 30 to 80 % of output, rounded to the half tonne. Even at 80 %, the remaining
    // fifth of at least 10 t/day exceeds the 0.25 t rounding, so the net gain stays positive.
    const double use = std::round(out * rng.stepped(0.3, 0.8, 0.05) * 2.0) / 2.0;
    Generated g;
    g.p = {double(v), q, dt, hfg, out, tank, present, use};
    if (v == 0) {
        const double heat = q * 1000.0 / 3600.0 * 4.19 * dt;
        // kW over kJ/kg is kg/s; times 86400 s and divided by 1000 for tonnes gives the factor
        // 86.4. 100 m3/h cooled by 5 °C gives 581.9 kW, 0.2445 kg/s at 2380 kJ/kg, 21.1 t/day.
        const double t = heat / hfg * 86.4;
        g.q = numericQuestion(
            rng, topic,
            "The jacket water (" + str(q, 0) + " m³/h, c = 4.19 kJ/kg K) is cooled by " +
                str(dt, 1) +
                " °C in the fresh water generator, whose latent heat at its vacuum is " +
                str(hfg, 0) +
                " kJ/kg. Ignoring the sensible heat of the feed and any losses, "
                "what is its output (to one decimal place)?",
            t, 1, " t/day", {heat / hfg * 3.6, heat / 4.19 * 86.4 / 1000.0, t * hfg / 2257.0 * 1.2},
            "Heat = " + str(q, 0) + " x 1000 / 3600 x 4.19 x " + str(dt, 1) + " = " + str(heat, 1) +
                " kW; vapour = " + str(heat, 1) + " / " + str(hfg, 0) + " = " + str(heat / hfg, 4) +
                " kg/s x 86400 s = " + str(t, 1) +
                " t/day. A lower output points to a poor "
                "vacuum, scaled plates or low jacket flow.\nKey words: fresh water generator, "
                "latent heat, jacket water heat");
    } else if (v == 1) {
        // Variant 0 turned round: t/day divided by 86.4 is kg/s, and times latent heat gives kW.
        const double heat = out / 86.4 * hfg;
        g.q = numericQuestion(
            rng, topic,
            "A fresh water generator must give " + str(out, 1) +
                " t/day; the latent heat at its vacuum is " + str(hfg, 0) +
                " kJ/kg. Ignoring the sensible heat of the feed and losses, how much jacket "
                "heat must it take (to the nearest kW)?",
            heat, 0, " kW",
            {out * hfg / 24.0, out * 1000.0 * hfg / 3600.0, out / 86.4 * 4.19 * 100.0},
            "Vapour = " + str(out, 1) + " t/day = " + str(out / 86.4, 4) +
                " kg/s; heat = " + str(out / 86.4, 4) + " x " + str(hfg, 0) + " = " + str(heat, 0) +
                " kW.\nKey words: heat requirement, latent heat, fresh water production");
    } else {
        // Room left divided by net daily gain. 100 t in a 300 t tank, making 15 t/day and using 9
        // t/day: 200 / 6 = 33.3 days.
        const double days = (tank - present) / (out - use);
        g.q = numericQuestion(
            rng, topic,
            "The fresh water tanks hold " + str(present, 0) + " t of " + str(tank, 0) +
                " t. The generator makes " + str(out, 1) + " t/day and the ship uses " +
                str(use, 1) +
                " t/day. In how many days are the tanks full (to one decimal "
                "place)?",
            days, 1, " days",
            {(tank - present) / out, tank / (out - use), (tank - present) / (out + use)},
            "Net gain = " + str(out, 1) + " - " + str(use, 1) + " = " + str(out - use, 1) +
                " t/day; days = (" + str(tank, 0) + " - " + str(present, 0) + ") / " +
                str(out - use, 1) + " = " + str(days, 1) +
                ".\nKey words: fresh water planning, tank capacity, daily consumption");
    }
    return g;
}

// p: variant (0 leg tension, 1 largest included angle, 2 four-leg sling taken on two legs),
//    load t, included angle °, leg WLL t
Generated liftingGear(Rng& rng) {
    // Three variants share the load, included angle and leg WLL.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Sling leg loads when lifting heavy machinery components";
    const std::string part =
        rng.pick({"cylinder cover", "piston with its rod", "turbocharger rotor casing",
                  "exhaust valve housing", "cylinder liner", "connecting rod"});
    const double w = rng.stepped(0.5, 12.0, 0.1);
    const double a = rng.pick({30.0, 45.0, 60.0, 75.0, 90.0, 100.0, 110.0});
    // The leg WLL is half the load plus 30 to 55 % of the load, rounded to 0.1 t. Twice the WLL
    // therefore always exceeds the load, and the arccos below gets an argument under 1.
    const double wll = std::round(w / 2.0 * rng.stepped(0.6, 1.1, 0.05) * 10.0) / 10.0 + w / 2.0;
    Generated g;
    g.p = {double(v), w, a, wll};
    const std::string theory =
        "Each leg of a two-leg sling carries T = W / (2 cos(α / 2)), α "
        "being the included angle between the legs. ";
    // 4.0 t at a 60° included angle: 4.0 / (2 cos 30°) = 2.31 t per leg. The four-leg case uses
    // the same value because only two legs carry the load.
    const double t = w / (2.0 * std::cos(rad(a / 2.0)));
    if (v == 0 || v == 2) {
        g.q = numericQuestion(
            rng, topic,
            (v == 0 ? article(part) + " of " + str(w, 1) +
                          " t is lifted with a two-leg sling at an "
                          "included angle of " +
                          str(a, 0) + "°"
                    : article(part) + " of " + str(w, 1) +
                          " t is lifted with a four-leg sling; as good practice only two legs "
                          "are taken to carry the load, at an included angle of " +
                          str(a, 0) + "° between them") +
                ". What is the tension in each loaded leg (to two decimal places)?",
            t, 2, " t",
            {w / 2.0, w / (2.0 * std::cos(rad(a))),
             v == 2 ? w / 4.0 / std::cos(rad(a / 2.0)) : w * std::cos(rad(a / 2.0)) / 2.0},
            theory + "T = " + str(w, 1) + " / (2 x cos " + str(a / 2.0, 1) + "°) = " + str(t, 2) +
                " t. Each leg's working load limit must be at least this.\nKey words: sling "
                "angle, leg tension, lifting in the engine room");
    } else {
        // The largest angle at which each leg reaches its WLL. 4.0 t on 3.2 t legs gives cos(α/2)
        // = 0.625, so α = 102.6°.
        const double amax = 2.0 * degOf(std::acos(w / (2.0 * wll)));
        g.q = numericQuestion(
            rng, topic,
            article(part) + " of " + str(w, 1) +
                " t is to be lifted with a two-leg sling whose legs "
                "have a working load limit of " +
                str(wll, 2) +
                " t each. What is the largest included angle between the legs (to "
                "one decimal place)?",
            amax, 1, "°",
            {degOf(std::acos(w / (2.0 * wll))), 2.0 * degOf(std::asin(w / (2.0 * wll))),
             2.0 * degOf(std::acos(std::min(1.0, w / wll)))},
            theory + "cos(α / 2) = W / (2 T) = " + str(w, 1) + " / (2 x " + str(wll, 2) +
                ") = " + str(w / (2.0 * wll), 4) + "; α = 2 x arccos(" + str(w / (2.0 * wll), 4) +
                ") = " + str(amax, 1) +
                "° (arccos of a value between 0 and 1 lies between 0 and 90°).\n"
                "Key words: included angle, working load limit, sling");
    }
    return g;
}

// p: variant (0 due date by running hours, 1 spare sets for a period, 2 due date by hours or
// months),
//    y, m, d, interval h, hours since, hours per day, months limit, units, period h
Generated maintenancePlan(Rng& rng) {
    // Three variants share the job, date, interval, hours done, daily running, calendar limit,
    // unit count and planning period.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Planned maintenance due dates and spare sets";
    const std::string job =
        rng.pick({"auxiliary engine top overhaul", "purifier major service",
                  "air compressor valve overhaul", "fuel valve overhaul",
                  "turbocharger cleaning and inspection", "main engine exhaust valve overhaul"});
    const Date today = randomDate(rng, 2026, 2029);
    const double interval = rng.pick({2000.0, 4000.0, 6000.0, 8000.0, 12000.0, 16000.0});
    // Hours since last done are 30 to 90 % of the interval, so some hours always remain before it
    // falls due.
    const double since = std::round(interval * rng.stepped(0.3, 0.9, 0.05) / 10.0) * 10.0;
    const double perDay = rng.pick({8.0, 12.0, 16.0, 18.0, 20.0, 24.0});
    const double months = rng.pick({12.0, 18.0, 24.0, 36.0});
    const double units = rng.uniformInt(4, 12);
    // The planning period is 1.2 to 4.5 intervals, rounded to 1000 h.
    double period = std::round(interval * rng.stepped(1.2, 4.5, 0.1) / 1000.0) * 1000.0;
    // Not a whole number of intervals, so that no overhaul falls due on the last hour.
    if (std::fmod(period, interval) < 1.0)
        period += 1000.0;
    Generated g;
    g.p = {double(v), double(today.y), double(today.m), double(today.d), interval,
           since,     perDay,          months,          units,           period};
    if (v == 0) {
        // Whole days left, rounded down. 4000 h with 2600 h done at 16 h a day is 87.5, so 87 days
        // after today.
        const int days = int(std::floor((interval - since) / perDay + 1e-9));
        g.q = makeQuestion(
            rng, topic,
            "On " + dateText(today) + " the " + job + " (every " + str(interval, 0) +
                " running hours) has " + str(since, 0) +
                " h since it was last done, and the "
                "machine runs about " +
                str(perDay, 0) + " h a day. On what date is it due (counting whole days)?",
            dateText(addDays(today, days)),
            {dateText(addDays(today, int(interval / perDay))),
             dateText(addDays(today, int(since / perDay))), dateText(addDays(today, days / 2)),
             dateText(addDays(today, int(std::floor((interval - since) / 24.0)))),
             dateText(addDays(today, days * 2)), dateText(addDays(today, days + 60))},
            "Hours left = " + str(interval, 0) + " - " + str(since, 0) + " = " +
                str(interval - since, 0) + " h; days = " + str(interval - since, 0) + " / " +
                str(perDay, 0) + " = " + str((interval - since) / perDay, 2) + ", so " +
                std::to_string(days) + " whole days: " + dateText(addDays(today, days)) +
                ". The ISM Code (element 10) requires maintenance at the planned intervals.\n"
                "Key words: planned maintenance, running hours, due date");
    } else if (v == 1) {
        // Complete intervals in the period times units. 10000 h with a 4000 h interval holds 2 per
        // unit, so 12 sets for 6 units.
        const double n = units * std::floor(period / interval + 1e-9);
        g.q = numericQuestion(
            rng, topic,
            "The " + job + " is done every " + str(interval, 0) + " running hours on each of " +
                str(units, 0) +
                " identical units, renewing one set of spares per unit each time. "
                "How many sets are needed for the next " +
                str(period, 0) +
                " running hours (whole sets; count only overhauls falling due within the period, "
                "rounded down)?",
            n, 0, " sets", {n + units, n + 2.0 * units, n * 2.0 + units},
            "Overhauls per unit = floor(" + str(period, 0) + " / " + str(interval, 0) + ") = " +
                str(std::floor(period / interval + 1e-9), 0) + "; sets = " + str(units, 0) + " x " +
                str(std::floor(period / interval + 1e-9), 0) + " = " + str(n, 0) +
                ".\nKey words: spares planning, running hours, planned maintenance");
    } else {
        const int byHours = int(std::floor((interval - since) / perDay + 1e-9));
        // Last done 2 to months - 2 months before today, so the calendar due date is at least 2
        // months ahead of today.
        const Date last = addMonths(today, -int(rng.uniformInt(2, int(months) - 2)));
        g.p[7] = months;
        // The last-done date is appended at indices 10 to 12, for this variant only.
        g.p.push_back(double(last.y));
        g.p.push_back(double(last.m));
        g.p.push_back(double(last.d));
        const Date dueHours = addDays(today, byHours);
        const Date dueMonths = addMonths(last, int(months));
        // Dates compared as day counts. On a tie the running-hours date is taken.
        const bool hoursFirst =
            std::chrono::sys_days{ymd(dueHours)} <= std::chrono::sys_days{ymd(dueMonths)};
        const Date due = hoursFirst ? dueHours : dueMonths;
        g.q = makeQuestion(
            rng, topic,
            "The " + job + " is due every " + str(interval, 0) + " running hours or " +
                str(months, 0) + " months, whichever comes first. It was last done on " +
                dateText(last) + "; on " + dateText(today) + " it has run " + str(since, 0) +
                " h since then at about " + str(perDay, 0) +
                " h a day. When is it next due (counting whole days)?",
            dateText(due),
            {dateText(hoursFirst ? dueMonths : dueHours),
             dateText(addMonths(last, int(months) + 6)),
             dateText(addDays(today, int(interval / perDay))),
             dateText(addMonths(today, int(months)))},
            "By hours: (" + str(interval, 0) + " - " + str(since, 0) + ") / " + str(perDay, 0) +
                " = " + str((interval - since) / perDay, 2) + " days, " + dateText(dueHours) +
                "; by calendar: " + dateText(last) + " + " + str(months, 0) +
                " months = " + dateText(dueMonths) + ". Whichever comes first: " + dateText(due) +
                ".\nKey words: whichever comes first, planned maintenance, calendar interval");
    }
    return g;
}

// p: variant (0 pipe expansion, 1 shrink-fit temperature, 2 shafting growth), expansion
//    coefficient per K, length m, temperature rise K, bore mm, interference mm, ambient °C,
//    assembly clearance mm
Generated thermalFit(Rng& rng) {
    // Three variants share α, length, temperature rise and the shrink-fit figures.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Thermal expansion and shrink-fit heating";
    // Copper-nickel appears only in variant 0, three draws in ten, and changes α to 17 x 10^-6.
    const bool copper = v == 0 && rng.chance(30);
    const double alpha = copper ? 17e-6 : 12e-6;
    const double len = rng.stepped(4.0, 40.0, 0.5);
    // Temperature rise: 10 to 45 K for warm shafting, 15 to 45 K for a copper-nickel fire main,
    // 120 to 300 K for a steel steam line.
    const double dt = v == 2   ? rng.uniformInt(10, 45)
                      : copper ? rng.uniformInt(15, 45)
                               : rng.uniformInt(120, 300);
    const double bore = rng.uniformInt(8, 80) * 5;
    // Interference is 0.06 to 0.12 % of the bore, to 0.01 mm.
    const double inter = std::round(bore * rng.stepped(0.0006, 0.0012, 0.0001) * 100.0) / 100.0;
    const double amb = rng.uniformInt(15, 38);
    const double clr = rng.pick({0.05, 0.10, 0.15, 0.20});
    Generated g;
    g.p = {double(v), alpha, len, dt, bore, inter, amb, clr};
    if (v == 0 || v == 2) {
        // α L ΔT with L in metres times 1000 for mm. 12e-6 x 20 x 200 x 1000 = 48.0 mm.
        const double dl = alpha * len * dt * 1000.0;
        const std::string what =
            v == 0
                ? std::string(copper ? "A copper-nickel fire main" : "A steel steam") +
                      " pipe run of " + str(len, 1) + " m between anchors is heated through " +
                      str(dt, 0) + " K"
                : "The intermediate shafting, " + str(len, 1) +
                      " m of steel from the thrust block, warms by " + str(dt, 0) + " K in service";
        g.q = numericQuestion(
            rng, topic,
            what + " (α = " + str(alpha * 1e6, 0) +
                " x 10^-6 per K). How much does it lengthen "
                "(to one decimal place)?",
            dl, 1, " mm", {dl / 10.0, dl * 2.0, len * dt * (copper ? 12e-6 : 17e-6) * 1000.0},
            "ΔL = α L ΔT = " + str(alpha * 1e6, 0) + " x 10^-6 x " + str(len, 1) + " x 1000 mm x " +
                str(dt, 0) + " = " + str(dl, 1) + " mm, taken up by " +
                (v == 0 ? "expansion bends or bellows"
                        : "the flexible coupling and bearing axial clearance") +
                ".\nKey words: thermal expansion, α L ΔT, clearance");
    } else {
        // The bore must grow by interference plus clearance. 0.18 + 0.10 mm on a 200 mm bore needs
        // 0.28 / (12e-6 x 200) = 116.7 K above the shop temperature.
        const double rise = (inter + clr) / (alpha * bore);
        g.q = numericQuestion(
            rng, topic,
            "A steel coupling with a " + str(bore, 0) +
                " mm bore is to be shrunk onto a shaft "
                "with an interference of " +
                str(inter, 2) + " mm and needs " + str(clr, 2) +
                " mm of clearance to slide on. The shop is at " + str(amb, 0) +
                " °C (α = 12 x 10^-6 per K). To what temperature must the coupling be heated "
                "(to the nearest °C)?",
            amb + rise, 0, " °C",
            {amb + inter / (alpha * bore), rise, amb + (inter + clr) / (alpha * bore * 2.0)},
            "The bore must grow by interference + clearance = " + str(inter + clr, 2) +
                " mm: ΔT = " + str(inter + clr, 2) + " / (12 x 10^-6 x " + str(bore, 0) +
                ") = " + str(rise, 0) + " K; temperature = " + str(amb, 0) + " + " + str(rise, 0) +
                " = " + str(amb + rise, 0) +
                " °C.\nKey words: shrink fit, interference, heating "
                "temperature");
    }
    return g;
}

// p: variant (0 stored energy, 1 time to a safe voltage, 2 voltage after a wait), capacitance µF,
//    DC voltage V, discharge resistance kΩ, safe voltage V, wait s
Generated storedEnergy(Rng& rng) {
    // Three variants share capacitance, voltage, discharge resistance, safe voltage and waiting
    // time.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Isolation: stored energy in drive capacitors";
    const double c = rng.uniformInt(10, 120) * 50;
    const double u = rng.pick({620.0, 650.0, 930.0, 970.0});
    const double r = rng.uniformInt(1, 4) * 5;
    const double safe = rng.pick({50.0, 60.0});
    // kΩ times µF gives seconds once the unit factors are applied. 10 kΩ and 2000 µF make 20 s.
    const double tau = r * 1000.0 * c * 1e-6;
    // The wait is 0.5 to 4 time constants, so the voltage left can end up above or below the safe
    // level.
    const double wait = std::round(tau * rng.stepped(0.5, 4.0, 0.1));
    const std::string drive = rng.pick({"ballast pump", "engine room fan", "bow thruster",
                                        "cargo pump", "sea water cooling pump"});
    Generated g;
    g.p = {double(v), c, u, r, safe, wait};
    const std::string link = "The DC link of the " + drive + " frequency converter has " +
                             str(c, 0) + " µF charged to " + str(u, 0) + " V";
    if (v == 0) {
        // 2000 µF at 650 V holds 0.5 x 0.002 x 650² = 422.5 J.
        const double e = 0.5 * c * 1e-6 * u * u;
        g.q = numericQuestion(
            rng, topic, link + ". How much energy is stored (to the nearest joule)?", e, 0, " J",
            {c * 1e-6 * u * u, e / 2.0, 0.5 * c * 1e-6 * std::pow(u * 1.35, 2)},
            "E = ½ C V² = 0.5 x " + str(c * 1e-6, 4) + " F x " + str(u, 0) + "² = " + str(e, 0) +
                " J, enough to kill: isolation alone does not make the drive safe until the "
                "capacitors have discharged and the voltage is proved absent.\nKey words: "
                "stored energy, capacitor, isolation");
    } else if (v == 1) {
        // 650 V falling to 50 V with a 20 s time constant takes 20 x ln 13 = 51.3 s.
        const double t = tau * std::log(u / safe);
        g.q = numericQuestion(
            rng, topic,
            link + " and a " + str(r, 0) +
                " kΩ discharge resistor. After isolation, how long "
                "until the voltage falls to " +
                str(safe, 0) + " V (to the nearest second)?",
            t, 0, " s", {tau, tau * 5.0, tau * std::log10(u / safe)},
            "Time constant RC = " + str(r, 0) + " x 10³ x " + str(c, 0) +
                " x 10^-6 = " + str(tau, 1) + " s; t = RC ln(V0 / V) = " + str(tau, 1) + " x ln(" +
                str(u, 0) + " / " + str(safe, 0) + ") = " + str(t, 0) +
                " s. The permit to work states the waiting time and a test for dead before "
                "work.\nKey words: discharge time, RC time constant, permit to work");
    } else {
        // 40 s with a 20 s time constant leaves 650 x e^-2 = 88 V.
        const double left = u * std::exp(-wait / tau);
        g.q = numericQuestion(rng, topic,
                              link + " and a " + str(r, 0) +
                                  " kΩ discharge resistor. What voltage remains " + str(wait, 0) +
                                  " s after isolation (to the nearest volt)?",
                              left, 0, " V",
                              {u * std::exp(-wait / tau / 2.0), u * (1.0 - std::exp(-wait / tau)),
                               u * std::exp(-wait / (tau * 10.0))},
                              "V = V0 e^(-t / RC) = " + str(u, 0) + " x e^(-" + str(wait, 0) +
                                  " / " + str(tau, 1) + ") = " + str(left, 0) + " V; it is " +
                                  (left > safe ? "not yet" : "now") + " below " + str(safe, 0) +
                                  " V.\nKey words: capacitor discharge, residual "
                                  "voltage, isolation");
    }
    return g;
}

// p: variant (0 bilge pump capacity, 1 total fire pump capacity, 2 each fire pump, 3 hydrant
//    pressure), L m, B m, D m, gross tonnage
Generated firePumps(Rng& rng) {
    // Four variants share the hull dimensions and tonnage. The bilge, fire pump and per-pump
    // figures are computed once for all of them.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "SOLAS fire pump and bilge pump capacities";
    const double L = rng.uniformInt(60, 300);
    const double B = std::round(L * rng.stepped(0.14, 0.17, 0.005));
    const double D = std::round(B * rng.stepped(0.50, 0.65, 0.01) * 10.0) / 10.0;
    // Variant 3 needs only tonnage and draws 4,000 to 60,000 GT, on both sides of 6,000. Otherwise
    // tonnage follows the hull volume and is at least 500 GT.
    const double gt =
        v == 3 ? rng.uniformInt(8, 120) * 500
               : std::max(500.0,
                          std::round(L * B * D * rng.stepped(0.25, 0.35, 0.01) / 500.0) * 500.0);
    // The same bilge main formula as in bilgePumping; the unrounded diameter is carried into the
    // flow.
    const double d = 25.0 + 1.68 * std::sqrt(L * (B + D));  // mm
    // 2 m/s through the bilge main. 148.4 mm gives 0.01730 m2, 0.0346 m3/s, 124.5 m3/h.
    const double qb = 2.0 * kPi * std::pow(d / 1000.0, 2) / 4.0 * 3600.0;
    // Four thirds of the bilge pump figure, capped at 180 m3/h: 166.0 m3/h here.
    const double total = std::min(4.0 / 3.0 * qb, 180.0);
    // 80 % of the total shared by two pumps, but at least 25 m3/h: 0.8 x 166.0 / 2 = 66.4 m3/h.
    const double each = std::max(0.8 * total / 2.0, 25.0);
    Generated g;
    g.p = {double(v), L, B, D, gt};
    const std::string ship = "A cargo ship of " + str(gt, 0) + " GT has length " + str(L, 0) +
                             " m, breadth " + str(B, 0) + " m and depth " + str(D, 1) + " m. ";
    const std::string bilge = "Bilge main d = 25 + 1.68 √(L (B + D)) = " + str(d, 1) +
                              " mm (SOLAS II-1/35-1); each bilge pump must give 2 m/s in it: Q = "
                              "2 x π x " +
                              str(d / 1000.0, 4) + "² / 4 x 3600 = " + str(qb, 1) + " m³/h";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              ship +
                                  "What is the least capacity of each of her power bilge pumps "
                                  "(to one decimal place)?",
                              qb, 1, " m³/h", {qb / 2.0, qb * 4.0 / 3.0, qb * 4.0},
                              bilge + ".\nKey words: bilge pump capacity, 2 m/s, SOLAS II-1/35-1");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            ship +
                "What total capacity must her main fire pumps have at least (to one decimal "
                "place)?",
            total, 1, " m³/h",
            {qb, 2.0 / 3.0 * qb, 4.0 / 3.0 * qb > 180.0 ? 4.0 / 3.0 * qb : 180.0},
            bilge +
                ". SOLAS II-2/10.2.2.4.1: the fire pumps of a cargo ship deliver at least 4/3 "
                "of this, but need not exceed 180 m³/h in total: " +
                str(total, 1) + " m³/h.\nKey words: fire pump capacity, four thirds, 180 m³/h",
            2);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            ship +
                "She has the two main fire pumps required. What is the least capacity of each "
                "(to one decimal place)?",
            each, 1, " m³/h", {total / 2.0, total, 0.8 * total},
            bilge + "; total fire pump capacity = min(4/3 x " + str(qb, 1) +
                ", 180) = " + str(total, 1) +
                " m³/h. SOLAS II-2/10.2.2.4.2: each pump at least 80 % of the total "
                "divided by the number of required pumps, and not less than 25 m³/h: max(0.8 x " +
                str(total, 1) + " / 2, 25) = " + str(each, 1) +
                " m³/h.\nKey words: fire pump, 80 %, 25 m³/h",
            2);
    } else {
        // 270 kPa from 6,000 GT up, 250 kPa below. The first distractor is the other figure.
        const double p = gt >= 6000 ? 270.0 : 250.0;
        g.q = makeQuestion(
            rng, topic,
            "A cargo ship of " + str(gt, 0) +
                " GT has two fire hydrants in use. What minimum "
                "pressure must the fire pumps maintain at all hydrants (in kPa)?",
            str(p, 0) + " kPa",
            {str(gt >= 6000 ? 250.0 : 270.0, 0) + " kPa", "400 kPa", "300 kPa", "520 kPa"},
            "SOLAS II-2/10.2.1.6: with two pumps delivering through the nozzles, the pressure at "
            "all hydrants is at least 0.27 N/mm² for cargo ships of 6,000 GT and upwards and 0.25 "
            "N/mm² below 6,000 GT (passenger ships: 0.40 and 0.30 N/mm²); 1 N/mm² = 1000 kPa.\nKey "
            "words: hydrant "
            "pressure, fire main, SOLAS II-2/10");
    }
    return g;
}

// p: variant (0 minimum lowering speed, 1 lowering time, 2 liferafts a side), height m,
//    persons, raft capacity
Generated lsaNumbers(Rng& rng) {
    // Three variants share the davit height, number of persons and raft size.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Survival craft lowering speed and liferaft numbers";
    const double h = rng.stepped(8.0, 30.0, 0.5);
    const double n = rng.uniformInt(14, 40);
    const double cap = rng.pick({6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 25.0});
    // A 20 m height gives 0.4 + 0.4 = 0.80 m/s, and so a 25 s lowering time in variant 1.
    const double s = 0.4 + 0.02 * h;
    Generated g;
    g.p = {double(v), h, n, cap};
    const std::string rule =
        "LSA Code 6.1.2.8: the lowering speed is at least S = 0.4 + 0.02 H "
        "m/s, H being the height from the davit head to the waterline at the "
        "lightest seagoing condition. ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "The davit head of a lifeboat is " + str(h, 1) +
                " m above the waterline at the "
                "lightest seagoing condition. What is the least lowering speed the winch must "
                "give (to two decimal places)?",
            s, 2, " m/s", {0.4 * h / 10.0, 0.02 * h, 0.4 + 0.04 * h},
            rule + "S = 0.4 + 0.02 x " + str(h, 1) + " = " + str(s, 2) +
                " m/s. Check it at the annual thorough examination and the five-yearly load "
                "test.\nKey words: lowering speed, davit, LSA Code");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            "A rescue boat is lowered " + str(h, 1) +
                " m from the davit head to the water at the "
                "least speed the LSA Code allows. How long does the lowering take (to one decimal "
                "place)?",
            h / s, 1, " s", {h / 0.4, h / (0.02 * h + 1.0), h / s / 2.0},
            rule + "S = 0.4 + 0.02 x " + str(h, 1) + " = " + str(s, 3) +
                " m/s; time = " + str(h, 1) + " / " + str(s, 3) + " = " + str(h / s, 1) +
                " s.\nKey words: lowering time, lowering speed, davit-launched craft");
    } else {
        // Each side must carry everyone. 30 persons in 8-person rafts is 3.75, so 4 a side.
        const double per = std::ceil(n / cap - 1e-9);
        g.q = numericQuestion(
            rng, topic,
            "A cargo ship with lifeboats on each side carries " + str(n, 0) + " persons. Her " +
                str(cap, 0) +
                "-person liferafts cannot be moved easily from "
                "side to side at one open deck level. How many must be stowed on each side (whole "
                "liferafts)?",
            per, 0, " liferafts",
            {std::ceil(n / cap / 2.0 - 1e-9), per + 4.0, per + 8.0, per + 12.0},
            "SOLAS III/31.1.1: liferafts for the total number of persons on board, launchable on "
            "either side; if they are not easily transferable at a single open deck level, the "
            "capacity on each side must accommodate the total number. " +
                str(n, 0) + " / " + str(cap, 0) + " = " + str(n / cap, 2) + ", rounded up to " +
                str(per, 0) + " on each side.\nKey words: liferafts, each side, SOLAS III/31");
    }
    return g;
}

// p: variant (0 rating, 1 residual after controls, 2 likelihood needed), likelihood, severity,
//    reduced likelihood
Generated riskMatrix(Rng& rng) {
    // Three variants share the job, severity and the two likelihoods. The band and rated helpers
    // format every answer, so key and distractors read alike.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Risk matrix rating and residual risk";
    const std::string job =
        rng.pick({"hot work on a fuel line flange", "entry into the crankcase",
                  "overhaul of a boiler safety valve", "lifting a cylinder cover",
                  "work on the 440 V switchboard", "cleaning a sea chest"});
    const int sev = rng.uniformInt(3, 5);
    // The lower bound makes every initial score exceed 9. Severity 3 forces likelihood 4 or 5 (12
    // or 15), severity 4 forces 3 to 5, severity 5 forces 2 to 5. The job before controls is
    // therefore always high or very high.
    const int lik = rng.uniformInt(std::max(2, 9 / sev + 1), 5);
    // A reduced likelihood strictly below the initial one, and at least 1.
    const int lik2 = rng.uniformInt(1, lik - 1);
    Generated g;
    g.p = {double(v), double(lik), double(sev), double(lik2)};
    // Products of two numbers from 1 to 5 never fall on 17 to 19, so the very high band in
    // practice starts at 20.
    auto band = [](int score) {
        return std::string(score <= 4    ? "low"
                           : score <= 9  ? "medium"
                           : score <= 16 ? "high"
                                         : "very high");
    };
    auto rated = [&](int score) { return "Score " + std::to_string(score) + ", " + band(score); };
    const std::string matrix =
        "The company's 5 x 5 matrix scores likelihood x severity (1 to 5 "
        "each) and bands the score 1-4 low, 5-9 medium, 10-16 high, 20-25 "
        "very high; work may start only at medium or lower. ";
    const std::string ism = "\nKey words: risk assessment, risk matrix, ISM Code 1.2.2.2";
    if (v == 0) {
        const int sc = lik * sev;
        // Distractors: the sum instead of the product; the correct score with whichever of medium
        // and high is wrong; the correct score with whichever of high and very high is wrong; and
        // severity squared.
        std::vector<std::string> wrong = {
            rated(lik + sev), "Score " + std::to_string(sc) + ", " + band(sc >= 10 ? 9 : 10),
            "Score " + std::to_string(sc) + ", " + band(sc >= 20 ? 12 : 20), rated(sev * sev)};
        g.q = makeQuestion(
            rng, topic,
            matrix + "The " + job + " is judged likelihood " + std::to_string(lik) + ", severity " +
                std::to_string(sev) + ". How is it rated?",
            rated(sc), wrong,
            "Score = likelihood x severity = " + std::to_string(lik) + " x " + std::to_string(sev) +
                " = " + std::to_string(sc) + ", " + band(sc) +
                ". The ISM Code (1.2.2.2) requires the company to assess all identified risks "
                "and establish safeguards." +
                ism);
    } else if (v == 1) {
        const int sc = lik2 * sev;
        g.q = makeQuestion(
            rng, topic,
            matrix + "The " + job + " is rated likelihood " + std::to_string(lik) + ", severity " +
                std::to_string(sev) +
                ". Controls (permit, isolation, standby person) reduce the "
                "likelihood to " +
                std::to_string(lik2) + ". What is the residual risk?",
            rated(sc),
            {rated(lik * sev), rated(lik2 + sev),
             "Score " + std::to_string(sc) + ", " + band(sc >= 10 ? 9 : 10),
             rated(lik * (sev - 1))},
            "Controls of this kind lower the likelihood, not the severity of the outcome: " +
                std::to_string(lik2) + " x " + std::to_string(sev) + " = " + std::to_string(sc) +
                ", " + band(sc) + "; work " + (sc <= 9 ? "may" : "may not") + " start." + ism);
    } else {
        // Integer division gives the largest likelihood that keeps the score at 9 or under.
        // Severity 4 gives 2, since 2 x 4 = 8 and 3 x 4 = 12.
        const int need = 9 / sev;
        std::vector<std::string> wrong;
        for (int k = 1; k <= 5; ++k) {
            if (k != need)
                wrong.push_back("Likelihood " + std::to_string(k) + " or lower");
        }
        rng.shuffle(wrong);
        g.q = makeQuestion(
            rng, topic,
            matrix + "The " + job + " has severity " + std::to_string(sev) +
                ", which controls cannot reduce. To what likelihood must the controls bring it "
                "before work may start?",
            "Likelihood " + std::to_string(need) + " or lower", wrong,
            "Medium ends at 9: likelihood x " + std::to_string(sev) +
                " <= 9 gives likelihood <= " + std::to_string(need) + " (" + std::to_string(need) +
                " x " + std::to_string(sev) + " = " + std::to_string(need * sev) + "; " +
                std::to_string(need + 1) + " x " + std::to_string(sev) + " = " +
                std::to_string((need + 1) * sev) + " is high)." + ism);
    }
    return g;
}

// p: variant (0 GM, 1 KG, 2 deflection), displacement t, mass shifted t, distance m, pendulum
//    m, deflection mm, KM m, GM m
Generated incliningTest(Rng& rng) {
    // Three variants share displacement, shifted mass, distance, pendulum length, deflection, KM
    // and the GM the deflection was derived from.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Inclining test: GM and KG";
    const double disp = rng.uniformInt(8, 80) * 250;
    const double w = rng.uniformInt(4, 40) * 2.5;
    const double d = rng.stepped(8.0, 24.0, 0.5);
    const double pend = rng.stepped(4.0, 10.0, 0.5);
    // The true GM is drawn first and the deflection derived from it, so all the figures belong to
    // one ship.
    const double gmTrue = rng.stepped(0.8, 3.0, 0.01);
    // Rounded to whole mm. 20 t moved 12 m in 5000 t with GM 1.50 m, on a 6 m pendulum: 6000 x 240
    // / 7500 = 192 mm.
    const double defl = std::round(pend * 1000.0 * w * d / (disp * gmTrue));
    // KM lies 5 to 10 m above the true GM.
    const double km = gmTrue + rng.stepped(5.0, 10.0, 0.01);
    Generated g;
    g.p = {double(v), disp, w, d, pend, defl, km, gmTrue};
    const std::string test = "During an inclining test a ship of " + str(disp, 0) +
                             " t displacement (test weights included) has " + str(w, 1) +
                             " t of weights moved " + str(d, 1) + " m across the deck";
    // GM recomputed from the rounded deflection the stem prints, so variants 0 and 1 answer from
    // the data shown. It can differ slightly from gmTrue, which variant 2 uses.
    const double gm = w * d / (disp * defl / (pend * 1000.0));
    const std::string theory =
        "GM = w d / (Δ tan θ), tan θ = pendulum deflection / pendulum "
        "length. ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            test + "; a " + str(pend, 1) + " m pendulum deflects " + str(defl, 0) +
                " mm. What is her GM (to two decimal places)?",
            gm, 2, " m", {gm * 2.0, gm / 2.0, gm + 0.5},
            theory + "tan θ = " + str(defl, 0) + " / " + str(pend * 1000.0, 0) + " = " +
                str(defl / (pend * 1000.0), 5) + "; GM = " + str(w, 1) + " x " + str(d, 1) +
                " / (" + str(disp, 0) + " x " + str(defl / (pend * 1000.0), 5) +
                ") = " + str(gm, 2) +
                " m. The lightship KG found this way underlies the stability booklet (IS Code, "
                "part B, annex 1).\nKey words: inclining test, GM, pendulum");
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            test + "; a " + str(pend, 1) + " m pendulum deflects " + str(defl, 0) +
                " mm. KM from the hydrostatic tables is " + str(km, 2) +
                " m. What is her KG in the test condition (to two decimal places)?",
            km - gm, 2, " m", {km + gm, km - gm / 2.0, gm},
            theory + "GM = " + str(w, 1) + " x " + str(d, 1) + " / (" + str(disp, 0) + " x " +
                str(defl / (pend * 1000.0), 5) + ") = " + str(gm, 3) +
                " m; KG = KM - GM = " + str(km, 2) + " - " + str(gm, 3) + " = " + str(km - gm, 2) +
                " m.\nKey words: inclining test, KG, KM");
    } else {
        const double e = pend * 1000.0 * w * d / (disp * gmTrue);
        g.q = numericQuestion(
            rng, topic,
            test + ". Her GM is expected to be " + str(gmTrue, 2) +
                " m. What deflection should a " + str(pend, 1) +
                " m pendulum show (to the nearest millimetre)?",
            e, 0, " mm", {e / 2.0, w * d / (disp * gmTrue) * 100.0 * pend, e * 2.0},
            theory + "tan θ = w d / (Δ GM) = " + str(w, 1) + " x " + str(d, 1) + " / (" +
                str(disp, 0) + " x " + str(gmTrue, 2) + ") = " + str(w * d / (disp * gmTrue), 5) +
                "; deflection = " + str(pend * 1000.0, 0) + " mm x " +
                str(w * d / (disp * gmTrue), 5) + " = " + str(e, 0) +
                " mm.\nKey words: inclining test, pendulum deflection, expected GM");
    }
    return g;
}

// p: variant (0 upthrust, 1 loss of GM, 2 GM at the critical instant, 3 largest trim),
//    displacement t, MCTC t m/cm, trim cm, LCF from aft m, KM m, KG m, GM wanted m
Generated drydock(Rng& rng) {
    // Four variants share displacement, MCTC, trim, LCF position, KM, KG and the GM the dock
    // master wants.
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Dry-docking: upthrust and GM at the critical instant";
    const double disp = rng.uniformInt(8, 60) * 250;
    const double mctc = std::round(disp * rng.stepped(0.010, 0.016, 0.001));
    const double trim = rng.uniformInt(20, 150);
    const double lcf = rng.stepped(40.0, 110.0, 0.5);
    const double km = rng.stepped(7.0, 12.0, 0.01);
    // KG lies 0.6 to 2.0 m under KM, so the initial GM always exceeds the largest required 0.30 m
    // and the largest trim in variant 3 is positive.
    const double kg = km - rng.stepped(0.6, 2.0, 0.01);
    const double want = rng.pick({0.15, 0.20, 0.30});
    // Upthrust at the stern: 150 t m/cm x 100 cm / 75 m = 200 t.
    const double p = mctc * trim / lcf;
    Generated g;
    g.p = {double(v), disp, mctc, trim, lcf, km, kg, want};
    const std::string ship = "A ship of " + str(disp, 0) + " t displacement enters dry dock " +
                             str(trim, 0) + " cm by the stern (MCTC " + str(mctc, 0) +
                             " t m/cm; LCF " + str(lcf, 1) +
                             " m forward of the stern frame, "
                             "where the keel first touches the blocks)";
    const std::string theory =
        "Upthrust at the stern P = MCTC x trim / distance of the LCF from "
        "the point of contact = " +
        str(mctc, 0) + " x " + str(trim, 0) + " / " + str(lcf, 1) + " = " + str(p, 1) + " t";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            ship +
                ". What is the upthrust on the stern frame at the instant she sits on the "
                "blocks fore and aft (to one decimal place)?",
            p, 1, " t", {mctc * trim / (lcf / 2.0), mctc * lcf / trim, p / 2.0},
            theory +
                ". It grows as the water falls until the keel lands along its length.\nKey "
                "words: dry-docking, upthrust, critical instant");
    } else if (v == 1) {
        // Virtual loss P KM / Δ: 200 x 9.00 / 10000 = 0.180 m.
        const double loss = p * km / disp;
        g.q = numericQuestion(rng, topic,
                              ship + "; KM is " + str(km, 2) +
                                  " m. What is the virtual loss of GM at the critical "
                                  "instant (to three decimal places)?",
                              loss, 3, " m", {p * (km - kg) / disp, p * km / (disp - p), p / disp},
                              theory + "; loss of GM = P x KM / Δ = " + str(p, 1) + " x " +
                                  str(km, 2) + " / " + str(disp, 0) + " = " + str(loss, 3) +
                                  " m.\nKey words: virtual loss of GM, dry-docking, upthrust");
    } else if (v == 2) {
        // Initial GM minus the virtual loss. KM 9.00 and KG 8.00 with the 0.180 m loss above leave
        // 0.820 m.
        const double gm = km - kg - p * km / disp;
        g.q = numericQuestion(
            rng, topic,
            ship + "; KM is " + str(km, 2) + " m and KG " + str(kg, 2) +
                " m. What is her effective GM at the critical instant (to three decimal places)?",
            gm, 3, " m", {km - kg, km - kg - p * (km - kg) / disp, km - kg - p * kg / disp},
            theory + "; loss = P KM / Δ = " + str(p * km / disp, 3) +
                " m; GM = " + str(km - kg, 2) + " - " + str(p * km / disp, 3) + " = " + str(gm, 3) +
                " m. If it would be too small, reduce the trim or raise GM before docking.\nKey "
                "words: critical instant, effective GM, dry-docking",
            2);
    } else {
        // The same relations solved for trim. KM 9.00, KG 8.00, a 0.20 m target, 10000 t, LCF 75 m
        // and MCTC 150 allow a 0.80 m loss, so 0.80 x 10000 x 75 / (150 x 9.00) = 444.4 cm.
        const double tmax = (km - kg - want) * disp * lcf / (mctc * km);
        g.q = numericQuestion(
            rng, topic,
            "A ship of " + str(disp, 0) + " t displacement (MCTC " + str(mctc, 0) +
                " t m/cm, LCF " + str(lcf, 1) + " m forward of the stern frame, KM " + str(km, 2) +
                " m, KG " + str(kg, 2) +
                " m) is to dry-dock by the stern. The dock master wants GM of at "
                "least " +
                str(want, 2) +
                " m at the critical instant. What is the largest trim she may "
                "enter with (to one decimal place)?",
            tmax, 1, " cm",
            {(km - kg) * disp * lcf / (mctc * km), (km - kg - want) * disp * lcf / (mctc * kg),
             tmax / 2.0},
            "Allowed loss = " + str(km - kg, 2) + " - " + str(want, 2) + " = " +
                str(km - kg - want, 2) +
                " m; P = loss x Δ / KM = " + str((km - kg - want) * disp / km, 1) +
                " t; trim = P x LCF / MCTC = " + str(tmax, 1) +
                " cm.\nKey words: largest trim, dry-docking, critical instant",
            2);
    }
    return g;
}

// p: variant (0 GZ at 30°, 1 area 0-30°, 2 largest KG), KG m, KN 15° m, KN 30° m
Generated gzCriteria(Rng& rng) {
    // Three variants share KG and the two KN values, from which both GZ ordinates are computed.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Righting levers from KN curves and intact criteria";
    const double kg = rng.stepped(6.0, 9.5, 0.01);
    // KN at 15° is KG sin 15° plus 0.20 to 0.60 m, rounded to cm, so GZ at 15° lands close to that
    // range.
    const double kn15 =
        std::round((rng.stepped(0.20, 0.60, 0.01) + kg * std::sin(rad(15.0))) * 100.0) / 100.0;
    // KN at 30° is KG / 2 plus 0.25 to 1.20 m. Sin 30° is written as 0.5 here and in the GZ below.
    const double kn30 = std::round((rng.stepped(0.25, 1.20, 0.01) + kg * 0.5) * 100.0) / 100.0;
    const double gz15 = kn15 - kg * std::sin(rad(15.0));
    const double gz30 = kn30 - kg * 0.5;
    Generated g;
    g.p = {double(v), kg, kn15, kn30};
    const std::string data =
        "From the KN tables at the present displacement: KN at 15° = " + str(kn15, 2) +
        " m, KN at 30° = " + str(kn30, 2) + " m. ";
    const std::string theory = "GZ = KN - KG sin θ. ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            data + "With a fluid KG of " + str(kg, 2) +
                " m, what is GZ at 30° (to three decimal "
                "places)?",
            gz30, 3, " m", {gz15, gz30 * 2.0, gz30 / 2.0},
            theory + "GZ30 = " + str(kn30, 2) + " - " + str(kg, 2) + " x 0.5 = " + str(gz30, 3) +
                " m; the IS Code, part A 2.2.2, requires at least 0.20 m at 30° or more, so this "
                "is " +
                (gz30 >= 0.20 ? "met" : "not met") +
                ".\nKey words: GZ, KN curves, IS Code criteria");
    } else if (v == 1) {
        const double h = rad(15.0);
        // Simpson's first rule over three ordinates 15° apart, with h in radians. GZ values of
        // 0.40 and 0.60 m give 0.2618 / 3 x (1.60 + 0.60) = 0.192 m rad.
        const double area = h / 3.0 * (0.0 + 4.0 * gz15 + gz30);
        g.q = numericQuestion(
            rng, topic,
            data + "With a fluid KG of " + str(kg, 2) +
                " m, what is the area under the GZ curve from 0° to 30° by Simpson's first rule "
                "with ordinates at 0°, 15° and 30° (to three decimal places)?",
            area, 3, " m rad",
            {h / 3.0 * (gz15 + gz30), h / 2.0 * (2.0 * gz15 + gz30), h / 3.0 * (gz15 + 4.0 * gz30)},
            theory + "GZ15 = " + str(kn15, 2) + " - " + str(kg, 2) + " x sin 15° = " +
                str(gz15, 4) + " m; GZ30 = " + str(gz30, 4) + " m; h = 15° = " + str(h, 4) +
                " rad; area = h/3 (0 + 4 x GZ15 + GZ30) = " + str(area, 3) +
                " m rad; the IS Code requires at least 0.055 m rad, here " +
                (area >= 0.055 ? "met" : "not met") +
                ".\nKey words: area under GZ curve, Simpson's rule, intact stability");
    } else {
        // GZ = KN - KG sin 30° solved for KG at GZ = 0.20 m.
        const double kgMax = (kn30 - 0.20) / 0.5;
        g.q = numericQuestion(
            rng, topic,
            data +
                "What is the largest fluid KG for which GZ at 30° still meets the IS Code "
                "minimum of 0.20 m (to two decimal places)?",
            kgMax, 2, " m", {kn30 - 0.20, (kn30 + 0.20) / 0.5, (kn30 - 0.20) / std::cos(rad(30.0))},
            theory + "0.20 = " + str(kn30, 2) + " - KG x sin 30°, so KG = (" + str(kn30, 2) +
                " - 0.20) / 0.5 = " + str(kgMax, 2) +
                " m; the other criteria must be checked as well.\nKey words: maximum KG, GZ at "
                "30°, IS Code");
    }
    return g;
}

// p: variant (0 mass from a sounding, 1 sounding for a mass, 2 mass from an ullage), length m,
//    breadth m, depth m, sounding or ullage m, density 15 °C, temperature °C, correction per °C,
//    mass t
Generated tankQuantity(Rng& rng) {
    // Three variants share the tank dimensions, sounding, density data and a target mass.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Fuel tank quantities from soundings and temperature";
    const double l = rng.stepped(6.0, 20.0, 0.5);
    const double b = rng.stepped(4.0, 14.0, 0.5);
    const double depth = rng.stepped(2.0, 8.0, 0.1);
    // Sounding 15 to 90 % of the tank depth, to cm.
    const double snd = std::round(depth * rng.stepped(0.15, 0.90, 0.01) * 100.0) / 100.0;
    const double rho = rng.stepped(850.0, 990.0, 0.5);
    const double temp = rng.uniformInt(20, 75);
    const double k = rng.pick({0.60, 0.64, 0.65, 0.70});
    // Density at the tank temperature, lower than at 15 °C. 950 kg/m3 at 55 °C with 0.65 per °C is
    // 924 kg/m3.
    const double rt = rho - k * (temp - 15.0);
    // The mass for variant 1 fills about 20 to 80 % of the tank at that density, so its sounding
    // fits within the depth.
    const double mass = std::round(l * b * depth * rng.stepped(0.2, 0.8, 0.01) * rt / 1000.0);
    Generated g;
    g.p = {double(v), l, b, depth, snd, rho, temp, k, mass};
    const std::string tank = "A rectangular fuel tank is " + str(l, 1) + " m long, " + str(b, 1) +
                             " m wide and " + str(depth, 1) +
                             " m deep. The fuel's density at 15 °C "
                             "is " +
                             str(rho, 1) + " kg/m³ (correction " + str(k, 2) +
                             " kg/m³ per °C) and "
                             "it is at " +
                             str(temp, 0) + " °C. ";
    const std::string dens = "Density at " + str(temp, 0) + " °C = " + str(rho, 1) + " - " +
                             str(k, 2) + " x (" + str(temp, 0) + " - 15) = " + str(rt, 2) +
                             " kg/m³";
    if (v == 0 || v == 2) {
        // Variant 2 gives an ullage, the empty height above the fuel, so depth minus ullage is the
        // liquid height.
        const double h = v == 0 ? snd : depth - snd;
        // 10 x 8 x 3 m = 240 m3 at 924 kg/m3 is 221.8 t.
        const double m = l * b * h * rt / 1000.0;
        g.q = numericQuestion(
            rng, topic,
            tank + (v == 0 ? "The sounding is " : "The ullage is ") + str(snd, 2) +
                " m. What mass of fuel does it hold (to one decimal place)?",
            m, 1, " t",
            {l * b * h * rho / 1000.0, l * b * (v == 0 ? depth - snd : snd) * rt / 1000.0,
             l * b * h * (rho + k * (temp - 15.0)) / 1000.0},
            (v == 2 ? "Depth of fuel = " + str(depth, 1) + " - " + str(snd, 2) + " = " + str(h, 2) +
                          " m; "
                    : std::string()) +
                "volume = " + str(l, 1) + " x " + str(b, 1) + " x " + str(h, 2) + " = " +
                str(l * b * h, 2) + " m³; " + dens + "; mass = " + str(m, 1) +
                " t. Hot fuel is lighter, so volume alone overstates the mass.\nKey words: "
                "sounding, density correction, bunker quantity");
    } else {
        const double h = mass * 1000.0 / (rt * l * b);
        g.q =
            numericQuestion(rng, topic,
                            tank + "To what sounding must it be filled to hold " + str(mass, 0) +
                                " t (to two decimal places)?",
                            h, 2, " m", {mass * 1000.0 / (rho * l * b), depth - h, mass / (l * b)},
                            dens + "; volume = " + str(mass, 0) + " x 1000 / " + str(rt, 2) +
                                " = " + str(mass * 1000.0 / rt, 2) + " m³; sounding = volume / (" +
                                str(l, 1) + " x " + str(b, 1) + ") = " + str(h, 2) +
                                " m.\nKey words: sounding, tank capacity, density at temperature");
    }
    return g;
}

// p: variant (0 angle of loll, 1 GM at the angle of loll, 2 initial GM from an observed loll),
//    GM m (negative), BM m, observed angle °
Generated angleOfLoll(Rng& rng) {
    // Three variants share BM, a negative GM and an observed loll angle.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Angle of loll from a negative GM";
    const double bm = rng.stepped(2.0, 8.0, 0.05);
    // Always negative, from -0.02 to -0.20 m, so the square root below always has a positive
    // argument.
    const double gm = -rng.stepped(0.02, 0.20, 0.005);
    const double obs = rng.stepped(4.0, 14.0, 0.5);
    // A GM of -0.10 m with BM 4.00 m gives tan θ = √0.05 = 0.224, so 12.6°.
    const double th = degOf(std::atan(std::sqrt(-2.0 * gm / bm)));
    Generated g;
    g.p = {double(v), gm, bm, obs};
    const std::string theory =
        "Wall-sided formula: GZ = sin θ (GM + ½ BM tan² θ); GZ = 0 at the "
        "angle of loll, where tan θ = √(-2 GM / BM). ";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "After burning fuel from double-bottom tanks, a wall-sided ship has GM " + str(gm, 3) +
                " m and BM " + str(bm, 2) +
                " m in the upright. At what angle does she loll (to one "
                "decimal place)?",
            th, 1, "°",
            {degOf(std::atan(std::sqrt(-gm / bm))), degOf(std::atan(-2.0 * gm / bm)),
             degOf(std::asin(std::sqrt(-2.0 * gm / bm))) * 2.0},
            theory + "tan θ = √(2 x " + str(-gm, 3) + " / " + str(bm, 2) +
                ") = " + str(std::tan(rad(th)), 4) + "; θ = " + str(th, 1) +
                "° (to either side). Correct it by filling a low tank on the low side first, "
                "never by transferring weight to the high side.\nKey words: angle of loll, "
                "negative GM, wall-sided formula");
    } else if (v == 1) {
        // At the loll angle GM is 2 |GM| / cos θ: 0.20 / 0.976 = 0.205 m.
        const double gml = -2.0 * gm / std::cos(rad(th));
        g.q = numericQuestion(
            rng, topic,
            "A wall-sided ship with GM " + str(gm, 3) + " m and BM " + str(bm, 2) +
                " m lolls. What is her effective GM at the angle of loll (to three decimal "
                "places)?",
            gml, 3, " m", {-gm, -2.0 * gm, -gm / std::cos(rad(th))},
            theory + "θ = " + str(th, 2) + "°; GM at loll = 2 x |GM| / cos θ = 2 x " + str(-gm, 3) +
                " / " + str(std::cos(rad(th)), 4) + " = " + str(gml, 3) +
                " m: she is stable at the loll angle but with little margin.\nKey words: GM at "
                "loll, negative initial GM, stability");
    } else {
        // Variant 0 turned round. BM 4.00 m lolling 10° gives -4.00 x 0.1763² / 2 = -0.062 m.
        const double gm0 = -bm * std::pow(std::tan(rad(obs)), 2) / 2.0;
        g.q = numericQuestion(
            rng, topic,
            "A wall-sided ship with BM " + str(bm, 2) + " m lolls " + str(obs, 1) +
                "° to either side. What is her initial GM (to three decimal places)?",
            gm0, 3, " m",
            {-gm0, -bm * std::tan(rad(obs)) / 2.0, -bm * std::pow(std::tan(rad(obs)), 2)},
            theory + "GM = -BM tan² θ / 2 = -" + str(bm, 2) + " x tan² " + str(obs, 1) +
                "° / 2 = " + str(gm0, 3) + " m.\nKey words: angle of loll, initial GM, BM");
    }
    return g;
}

// p: variant (0 time to the target, 1 reading after a time, 2 fan capacity), volume m3, fan
//    m3/h, first reading % LFL, target % LFL, minutes
Generated gasFreeing(Rng& rng) {
    // Three variants share the tank, volume, fan, first reading, target and time.
    const int v = rng.uniformInt(0, 2);
    const std::string topic = "Gas-freeing a tank for hot work";
    const std::string tank =
        rng.pick({"a fuel oil settling tank", "a sludge tank", "a lubricating oil drain tank",
                  "a diesel oil service tank", "a bilge holding tank"});
    const double vol = rng.uniformInt(10, 120) * 5;
    const double fan = rng.uniformInt(10, 80) * 50;
    // The first reading, 8 to 60 % LFL, is always above the target of at most 1 %, so the
    // logarithms below are positive.
    const double c0 = rng.uniformInt(8, 60);
    const double target = rng.pick({0.5, 0.8, 1.0});
    const double minutes = rng.uniformInt(3, 24) * 5;
    Generated g;
    g.p = {double(v), vol, fan, c0, target, minutes};
    const std::string model =
        "Taking complete mixing (dilution ventilation), C = C0 e^(-Q t / V). ";
    const std::string rule =
        " Hot work needs a gas-free certificate: flammable vapour below 1 % "
        "LFL, retested during the work.";
    const std::string head = tank + " of " + str(vol, 0) + " m³ reads " + str(c0, 0) + " % LFL";
    if (v == 0) {
        // Time in minutes. 200 m3 ventilated at 1000 m3/h from 20 to 1 % LFL takes 0.2 x ln 20 =
        // 0.599 h, or 36 min.
        const double t = vol / fan * std::log(c0 / target) * 60.0;
        g.q = numericQuestion(
            rng, topic,
            "Before hot work, " + head + ". A fan blows " + str(fan, 0) +
                " m³/h of fresh air through it. How long until it reads " + str(target, 1) +
                " % LFL (to the nearest minute)?",
            t, 0, " min", {t * 2.0, vol / fan * 60.0, vol / fan * std::log10(c0 / target) * 60.0},
            model + "t = V / Q x ln(C0 / C) = " + str(vol, 0) + " / " + str(fan, 0) + " x ln(" +
                str(c0, 0) + " / " + str(target, 1) + ") = " + str(t / 60.0, 3) +
                " h = " + str(t, 0) + " min." + rule +
                "\nKey words: gas freeing, dilution ventilation, "
                "hot work");
    } else if (v == 1) {
        // 30 minutes of the same fan on 20 % LFL leaves 20 x e^-2.5 = 1.64 % LFL.
        const double c = c0 * std::exp(-fan * minutes / 60.0 / vol);
        g.q = numericQuestion(
            rng, topic,
            "Before hot work, " + head + ". A fan blows " + str(fan, 0) +
                " m³/h through it. What "
                "should it read after " +
                str(minutes, 0) + " minutes (to two decimal places)?",
            c, 2, " % LFL",
            {c0 * std::exp(-fan * minutes / 60.0 / vol / 2.0), c0 * std::exp(-fan * minutes / vol),
             c0 / (fan * minutes / 60.0 / vol + 1.0)},
            model + "C = " + str(c0, 0) + " x e^(-" + str(fan, 0) + " x " + str(minutes / 60.0, 3) +
                " / " + str(vol, 0) + ") = " + str(c, 2) + " % LFL." + rule +
                "\nKey words: dilution, ventilation, % LFL");
    } else {
        // Going from 20 to 1 % LFL in 30 minutes needs 200 x ln 20 / 0.5 = 1198 m3/h.
        const double q = vol * std::log(c0 / target) / (minutes / 60.0);
        g.q = numericQuestion(
            rng, topic,
            "Before hot work, " + head + ". It must read " + str(target, 1) + " % LFL within " +
                str(minutes, 0) +
                " minutes. What fan capacity is needed at least (to the nearest "
                "m³/h)?",
            q, 0, " m³/h",
            {q * 2.0, vol / (minutes / 60.0), vol * std::log10(c0 / target) / (minutes / 60.0)},
            model + "Q = V ln(C0 / C) / t = " + str(vol, 0) + " x ln(" + str(c0, 0) + " / " +
                str(target, 1) + ") / " + str(minutes / 60.0, 3) + " h = " + str(q, 0) + " m³/h." +
                rule + "\nKey words: fan capacity, gas freeing, hot work permit");
    }
    return g;
}

}  // namespace

namespace {

// Registry of the generators in this file. Each row gives a string id, a title repeating that
// generator's topic text, the function, and an empty final field. engineManagementShipTemplates
// returns it as a span.
constexpr TemplateInfo kTemplates[] = {
    {"meng.steering_solas", "SOLAS steering gear trials and checks", steeringSolas, {}},
    {"meng.emergency_generator",
     "Emergency generator fuel for the SOLAS period",
     emergencyGenerator,
     {}},
    {"meng.bilge_pumping",
     "Bilge main size and dewatering a flooded compartment",
     bilgePumping,
     {}},
    {"meng.co2_quantity", "Fixed CO2 quantity for a protected space", co2Quantity, {}},
    {"meng.sludge_tank", "Sludge tank capacity and sludge disposal planning", sludgeTank, {}},
    {"meng.blend_sulphur", "Fuel sulphur compliance inside and outside an ECA", blendSulphur, {}},
    {"meng.nox_tier", "NOx Tier and limit by construction date and rated speed", noxTier, {}},
    {"meng.survey_dates", "Survey windows and certificate validity dates", surveyDates, {}},
    {"meng.rest_schedule", "Engine department hours-of-rest schedule check", restSchedule, {}},
    {"meng.load_line", "Load line marks and dock water allowance", loadLine, {}},
    {"meng.certificate_validity",
     "Medical and training certificate validity for crew planning",
     certificateValidity,
     {}},
    {"meng.mlc_work_pay", "MLC annual leave, overtime and hours of work", mlcWorkPay, {}},
    {"meng.workload", "Engine department workload planning within rest limits", workloadPlan, {}},
    {"meng.drills", "Drill intervals and crew changes", drillSchedule, {}},
    {"meng.enclosed_entry",
     "Enclosed space atmosphere readings and entry decision",
     enclosedEntry,
     {}},
    {"meng.breathing_apparatus",
     "Breathing apparatus endurance and entry control times",
     breathingApparatus,
     {}},
    {"meng.noise", "Noise exposure in machinery spaces", noiseExposure, {}},
    {"meng.list_ballast", "Correcting a list by ballast transfer", listBallast, {}},
    {"meng.free_surface", "Free surface effect of slack tanks", freeSurface, {}},
    {"meng.bunker_condition",
     "GM, draught and trim after bunkering or burning fuel",
     bunkerCondition,
     {}},
    {"meng.bilging", "Bilging an amidships compartment: sinkage and GM", bilging, {}},
    {"meng.pump_affinity", "Centrifugal pump affinity laws after a speed change", pumpAffinity, {}},
    {"meng.pump_test", "Pump performance test: head, power and efficiency", pumpTest, {}},
    {"meng.ut_thickness", "Ultrasonic thickness gauging and renewal limits", utThickness, {}},
    {"meng.ut_weld", "Angle-probe ultrasonic weld inspection", utWeld, {}},
    {"meng.vibration", "Vibration frequencies and fault location", vibration, {}},
    {"meng.purifier", "Purifier throughput and gravity disc selection", purifier, {}},
    {"meng.cooler", "Cooler heat balance and fouling check", coolerCheck, {}},
    {"meng.steering_torque", "Steering gear ram force and rudder torque", steeringTorque, {}},
    {"meng.refrigeration", "Refrigeration plant capacity and COP", refrigeration, {}},
    {"meng.fresh_water_generator",
     "Fresh water generator output from jacket heat",
     freshWaterGenerator,
     {}},
    {"meng.lifting", "Sling leg loads when lifting heavy machinery components", liftingGear, {}},
    {"meng.maintenance_plan", "Planned maintenance due dates and spare sets", maintenancePlan, {}},
    {"meng.thermal_fit", "Thermal expansion and shrink-fit heating", thermalFit, {}},
    {"meng.stored_energy", "Isolation: stored energy in drive capacitors", storedEnergy, {}},
    {"meng.fire_pumps", "SOLAS fire pump and bilge pump capacities", firePumps, {}},
    {"meng.lsa_numbers", "Survival craft lowering speed and liferaft numbers", lsaNumbers, {}},
    {"meng.risk_matrix", "Risk matrix rating and residual risk", riskMatrix, {}},
    {"meng.inclining", "Inclining test: GM and KG", incliningTest, {}},
    {"meng.drydock", "Dry-docking: upthrust and GM at the critical instant", drydock, {}},
    {"meng.gz_criteria", "Righting levers from KN curves and intact criteria", gzCriteria, {}},
    {"meng.tank_quantity", "Fuel tank quantities from soundings and temperature", tankQuantity, {}},
    {"meng.loll", "Angle of loll from a negative GM", angleOfLoll, {}},
    {"meng.gas_freeing", "Gas-freeing a tank for hot work", gasFreeing, {}},
};

// Links syllabus items to templates. Each row names a code, a heading under that code and a
// template id. One template can appear under several headings, and rows are not grouped by code or
// by template. The ids are plain strings, so the compiler does not match them against kTemplates.
constexpr TemplateUse kUses[] = {
    {"engmanc11", "SOLAS", "meng.steering_solas"},
    {"engmanc8", "Inspection and adjustment", "meng.steering_solas"},
    {"engmanc12", "Maintaining safety systems", "meng.steering_solas"},
    {"engmanc11", "SOLAS", "meng.emergency_generator"},
    {"engmanc12", "Maintaining safety systems", "meng.emergency_generator"},
    {"engmanc11", "SOLAS", "meng.bilge_pumping"},
    {"engmanc12", "Limiting damage and salving the ship", "meng.bilge_pumping"},
    {"engmanc13", "Ship construction and damage control", "meng.bilge_pumping"},
    {"engmanc10", "Damage and flooding", "meng.bilge_pumping"},
    {"engmanc13", "Fire prevention, detection and extinction", "meng.co2_quantity"},
    {"engmanc12", "Maintaining safety systems", "meng.co2_quantity"},
    {"engmanc9", "Hot work and fire safety", "meng.co2_quantity"},
    {"engmanc11", "SOLAS", "meng.co2_quantity"},
    {"engmanc11", "MARPOL", "meng.sludge_tank"},
    {"engmanc11", "Methods and aids to prevent pollution", "meng.blend_sulphur"},
    {"engmanc11", "MARPOL", "meng.nox_tier"},
    {"engmanc11", "Certificates and documents", "meng.survey_dates"},
    {"engmanc14", "Conventions and national legislation", "meng.survey_dates"},
    {"engmanc11", "Instruments on the safety of ship, persons and cargo", "meng.rest_schedule"},
    {"engmanc14", "Conventions and national legislation", "meng.rest_schedule"},
    {"engmanc11", "Load Line Convention", "meng.load_line"},
    {"engmanc10", "Draught and displacement", "meng.load_line"},
    {"engmanc11", "Instruments on the safety of ship, persons and cargo",
     "meng.certificate_validity"},
    {"engmanc14", "Personnel management and training", "meng.certificate_validity"},
    {"engmanc14", "Effective resource management", "meng.mlc_work_pay"},
    {"engmanc11", "National legislation", "meng.mlc_work_pay"},
    {"engmanc14", "Task and workload management", "meng.workload"},
    {"engmanc12", "Fire and abandon ship drills", "meng.drills"},
    {"engmanc13", "Life-saving appliances", "meng.drills"},
    {"engmanc14", "Personnel management and training", "meng.drills"},
    {"engmanc9", "Enclosed space entry", "meng.enclosed_entry"},
    {"engmanc14", "Decision-making techniques", "meng.enclosed_entry"},
    {"engmanc12", "Protecting persons in emergencies", "meng.enclosed_entry"},
    {"engmanc12", "Protecting persons in emergencies", "meng.breathing_apparatus"},
    {"engmanc9", "Protective equipment and machinery hazards", "meng.breathing_apparatus"},
    {"engmanc13", "Fire prevention, detection and extinction", "meng.breathing_apparatus"},
    {"engmanc9", "Protective equipment and machinery hazards", "meng.noise"},
    {"engmanc10", "Transverse stability", "meng.list_ballast"},
    {"engmanc13", "Ship construction and damage control", "meng.list_ballast"},
    {"engmanc12", "Limiting damage and salving the ship", "meng.list_ballast"},
    {"engmanc10", "IMO stability recommendations", "meng.free_surface"},
    {"engmanc13", "Ship construction and damage control", "meng.free_surface"},
    {"engmanc10", "Trim", "meng.bunker_condition"},
    {"engmanc10", "Damage and flooding", "meng.bilging"},
    {"engmanc13", "Ship construction and damage control", "meng.bilging"},
    {"engmanc12", "Limiting damage and salving the ship", "meng.bilging"},
    {"engmanc8", "Inspection and adjustment", "meng.pump_affinity"},
    {"engmanc12", "Maintaining safety systems", "meng.pump_affinity"},
    {"engmanc8", "Detecting malfunctions and locating faults", "meng.pump_test"},
    {"engmanc8", "Non-destructive examination", "meng.ut_thickness"},
    {"engmanc10", "Ship construction principles", "meng.ut_thickness"},
    {"engmanc13", "Ship construction and damage control", "meng.ut_thickness"},
    {"engmanc8", "Non-destructive examination", "meng.ut_weld"},
    {"engmanc8", "Detecting malfunctions and locating faults", "meng.vibration"},
    {"engmanc8", "Inspection and adjustment", "meng.purifier"},
    {"engmanc8", "Detecting malfunctions and locating faults", "meng.cooler"},
    {"engmanc8", "Inspection and adjustment", "meng.steering_torque"},
    {"engmanc8", "Detecting malfunctions and locating faults", "meng.refrigeration"},
    {"engmanc8", "Inspection and adjustment", "meng.fresh_water_generator"},
    {"engmanc8", "Inspection and adjustment", "meng.lifting"},
    {"engmanc9", "Protective equipment and machinery hazards", "meng.lifting"},
    {"engmanc8", "Inspection and adjustment", "meng.maintenance_plan"},
    {"engmanc14", "Task and workload management", "meng.maintenance_plan"},
    {"engmanc8", "Inspection and adjustment", "meng.thermal_fit"},
    {"engmanc9", "Permits to work and isolation", "meng.stored_energy"},
    {"engmanc12", "Maintaining safety systems", "meng.fire_pumps"},
    {"engmanc13", "Fire prevention, detection and extinction", "meng.fire_pumps"},
    {"engmanc11", "SOLAS", "meng.fire_pumps"},
    {"engmanc13", "Life-saving appliances", "meng.lsa_numbers"},
    {"engmanc12", "Life-saving appliance regulations", "meng.lsa_numbers"},
    {"engmanc11", "SOLAS", "meng.lsa_numbers"},
    {"engmanc9", "Risk assessment", "meng.risk_matrix"},
    {"engmanc14", "Decision-making techniques", "meng.risk_matrix"},
    {"engmanc10", "IMO stability recommendations", "meng.inclining"},
    {"engmanc10", "Trim", "meng.drydock"},
    {"engmanc13", "Ship construction and damage control", "meng.drydock"},
    {"engmanc14", "Standard operating procedures", "meng.blend_sulphur"},
    {"engmanc14", "Standard operating procedures", "meng.steering_solas"},
    {"engmanc10", "IMO stability recommendations", "meng.gz_criteria"},
    {"engmanc10", "Draught and displacement", "meng.tank_quantity"},
    {"engmanc10", "Transverse stability", "meng.loll"},
    {"engmanc13", "Ship construction and damage control", "meng.loll"},
    {"engmanc9", "Hot work and fire safety", "meng.gas_freeing"},
    {"engmanc14", "Standard operating procedures", "meng.gas_freeing"},
    {"engmanc9", "Hot work and fire safety", "meng.fire_pumps"},
    {"engmanc11", "Instruments on the safety of ship, persons and cargo", "meng.drills"},
    {"engmanc12", "Limiting damage and salving the ship", "meng.free_surface"},
};

}  // namespace

// A span over the constexpr table. It stays valid for the whole run of the program, and callers do
// not own the entries.
std::span<const TemplateInfo> engineManagementShipTemplates() {
    return kTemplates;
}

// A span over the usage table, with the same lifetime as the template span.
std::span<const TemplateUse> engineManagementShipUses() {
    return kUses;
}

}  // namespace velmor::bankgen
