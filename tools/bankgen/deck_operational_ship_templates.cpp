// Computed templates written for the deck operational level, manoeuvring, cargo, stability,
// pollution prevention, legislation and safety, and the knowledge items they serve. Parameters (the
// `p` of each result) are listed above each template.

#include <algorithm>
#include <array>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// ---- shared helpers -----------------------------------------------------------------------

// Minutes as "2 h 05 min" (rounded to the whole minute).
std::string hoursMin(double minutes) {
    // Rounding happens before the split into hours and minutes, so 119.6 minutes becomes 120 and
    // prints as "2 h 00 min", never as "1 h 60 min". Every caller in this file passes a duration
    // that is zero or positive.
    const long m = std::lround(minutes);
    char buf[32];
    // The minutes are padded to two digits. For example, 61 minutes gives 61 / 60 = 1 and 61 % 60
    // = 1, which prints as "1 h 01 min".
    std::snprintf(buf, sizeof buf, "%ld h %02ld min", m / 60, m % 60);
    return buf;
}

// The list is indexed by month minus one. Both dateText and the month labels in inspectionPlan
// read it this way, so a month outside 1 to 12 would index out of range.
constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// A calendar date; the templates draw days 1 to 28 so that adding whole months keeps the day.
struct Date {
    // y is the calendar year, m is the month from 1 to 12, and d is the day of the month. No check
    // is made that the day exists in that month.
    int y, m, d;
};
// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long daysOf(Date t) {
    // The year is shifted so that it starts in March. This puts February, and with it any leap
    // day, at the end of the shifted year, so leap years only affect the year part of the count.
    const int y = t.y - (t.m <= 2 ? 1 : 0);
    // This is the 400-year cycle that holds the year. For negative years, 399 is subtracted first
    // so that the integer division rounds down instead of towards zero.
    const long era = (y >= 0 ? y : y - 399) / 400;
    // This is the year within its 400-year cycle, always from 0 to 399.
    const long yoe = y - era * 400;
    // This is the day within the shifted year, counted from March. (153 * month index + 2) / 5
    // gives the days in the months before it: March gives 0, April gives (153 + 2) / 5 = 31, and
    // May gives (306 + 2) / 5 = 61.
    const long doy = (153 * (t.m + (t.m > 2 ? -3 : 9)) + 2) / 5 + t.d - 1;
    // This is the day within the 400-year cycle. It adds 365 days per year, one extra day every
    // fourth year, minus one every hundredth year. The every-400-years correction is already
    // covered by the cycle itself.
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A full cycle holds 146097 days. The constant moves the origin from the start of the cycle to
    // day zero of the count that this function and dateOf share.
    return era * 146097 + doe - 719468;
}
Date dateOf(long z) {
    // The input is moved back onto the cycle origin that daysOf removed, so this function exactly
    // undoes daysOf for any valid date.
    z += 719468;
    // This is floor division into 400-year cycles, with the same negative-number adjustment as in
    // daysOf.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // The three correction terms remove leap days before dividing by 365, so the last day of a
    // leap year still maps to its own year and yoe stays between 0 and 399.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // This is the day within the March-based year, from 0 to 365.
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // This is the month index counted from March (0 for March up to 11 for February), found by
    // inverting the 153/5 month-length rule used in daysOf.
    const long mp = (5 * doy + 2) / 153;
    // Subtracting the days of the earlier months leaves the day of the month, counted from 1.
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // The March-based index is turned back into calendar months: 0 to 9 become March to December,
    // and 10 and 11 become January and February.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the shifted year that began in the previous March, so one is
    // added to get their calendar year.
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}
Date addMonths(Date t, int months) {
    // All months are counted as one running index from year zero, so carrying into the next year
    // needs no special case. A negative offset, as used for survey windows, works the same way
    // because the index stays positive for the years drawn here. For example, month 11 plus 3
    // months becomes month 2 of the following year.
    const int idx = t.y * 12 + (t.m - 1) + months;
    // The day is kept as it is. This is why the callers draw days from 1 to 28: a kept day then
    // always exists in the target month.
    return {idx / 12, idx % 12 + 1, t.d};
}
Date addDays(Date t, int days) {
    // The date goes through the day count, so month ends, year ends and leap years are handled by
    // daysOf and dateOf instead of by hand.
    return dateOf(daysOf(t) + days);
}
std::string dateText(Date t) {
    // The text has no leading zeros, for example "7 March" followed by the year. Options that hold
    // dates are compared exactly as these strings.
    return std::to_string(t.d) + " " + kMonthNames[t.m - 1] + " " + std::to_string(t.y);
}
Date drawDate(Rng& rng, int y0, int y1) {
    // Years come from the range the caller gives. Days are limited to 28, so adding whole months
    // through addMonths always gives a real calendar date.
    return {rng.uniformInt(y0, y1), rng.uniformInt(1, 12), rng.uniformInt(1, 28)};
}

// A clock time reached from `start` (minutes after midnight) after `minutes`, with "next day"
// when it passes midnight.
std::string clockAfter(int start, double minutes) {
    // start is in minutes after midnight, and minutes may be negative when a time is counted
    // backwards. Rounding to the whole minute happens here, so a question that asks for the
    // nearest minute matches its key.
    const long t = start + std::lround(minutes);
    // hhmm receives the total, which may be negative or 1440 or more. This function only decides
    // the day suffix.
    std::string s = hhmm(static_cast<int>(t));
    // A single suffix is added, however many days the total crosses.
    if (t >= 1440)
        s += " next day";
    else if (t < 0)
        s += " previous day";
    return s;
}

// ---- pollution prevention -----------------------------------------------------------------

// p: variant (0 litres per mile, 1 compliance, 2 lowest speed, 3 remaining total), speed kn,
//    rate l/h, cargo t, litres already discharged, oil density t/m3
Generated oilDischargeCheck(Rng& rng) {
    // v picks the question form and is stored first in p so the draw can be reproduced. The same
    // parameter layout of six values is used in every branch.
    const int v = rng.uniformInt(0, 3);
    // The rule text begins every explanation, and the worked arithmetic follows it.
    const std::string rule =
        "MARPOL Annex I regulation 34.1: oil from the cargo area of a tanker may be discharged "
        "only en route, outside special areas, more than 50 nm from the nearest land, with the "
        "ODME in operation, at an instantaneous rate of oil content of not more than 30 litres "
        "per nautical mile and a total of not more than 1/30,000 of the cargo of which the "
        "residue formed a part. ";
    // The position sentence rules out the distance and special-area conditions, so only the
    // per-mile rate or the total quantity decides the answer.
    const std::string where =
        " The tanker is en route outside special areas, more than 50 nm from the nearest land.";
    // This text is the same as the template title registered in kTemplates.
    const char* topic = "Checking a tanker's discharge against 30 litres per mile";
    Generated g;
    // Forms 0 and 1 share one draw of speed and rate: form 0 asks for the figure and form 1 asks
    // for the verdict.
    if (v <= 1) {
        double s = 0, r = 0;
        // The loop redraws until the rate per mile is between 16 and 45 l/nm and at least 1 l/nm
        // away from 30. This keeps the yes/no answer clear after rounding to one decimal, and lets
        // both compliant and non-compliant cases occur. For example, 300 l/h at 12 kn gives 25.0
        // and is kept, while 300 l/h at 10 kn gives exactly 30 and is redrawn.
        do {
            s = rng.stepped(8.0, 16.0, 0.5);
            // The rate is a multiple of 5 litres per hour from 150 to 700, so it prints as a whole
            // number.
            r = rng.uniformInt(30, 140) * 5;
        } while (std::fabs(r / s - 30.0) < 1.0 || r / s < 16.0 || r / s > 45.0);
        const double x = r / s;
        // Only speed and rate matter here. The cargo, discharged quantity and density slots stay
        // zero.
        g.p = {double(v), s, r, 0, 0, 0};
        const std::string stem =
            "The ODME of a tanker on a ballast passage, discharging dirty ballast, "
            "shows an instantaneous rate of discharge of oil content of " +
            str(r, 0) + " litres per hour while she makes " + str(s, 1) + " knots." + where;
        // The explanation shows the one division that gives litres per nautical mile, for example
        // 300 / 12.0 = 25.0 l/nm.
        const std::string exp = rule + "Rate per mile = " + str(r, 0) + " / " + str(s, 1) + " = " +
                                str(x, 1) +
                                " l/nm.\nKey words: MARPOL Annex I, 30 litres per nautical mile, "
                                "instantaneous rate of discharge, ODME";
        if (v == 0) {
            // The wrong values model common slips: dividing by 60 as if working in minutes,
            // converting the speed to km/h, and doubling the result.
            g.q = numericQuestion(
                rng, topic,
                stem + " What is the rate in litres per nautical mile, to one decimal place?", x, 1,
                " l/nm", {r / 60.0, r / (s * 1.852), x * 2.0}, exp);
        } else {
            // The same one-decimal text is used in the key and in the wrong options, so each
            // option quotes the figure a candidate would compute.
            const std::string xs = str(x, 1) + " l/nm";
            // The verdict uses the unrounded ratio. Because the loop keeps it at least 1 l/nm from
            // 30, the rounded figure shown always leads to the same verdict.
            const bool ok = x <= 30.0;
            // Each wrong option pairs the wrong verdict with a wrong reason (a per-hour limit, a
            // 60 or 15 l/nm limit, or a false rule about the cargo area or the distance), so each
            // is false in itself.
            g.q = makeQuestion(
                rng, topic,
                stem + " Is the discharge within the limit (rates to one decimal place)?",
                ok ? "Yes: " + xs + " is not more than 30 l/nm" : "No: " + xs + " exceeds 30 l/nm",
                {ok ? "No: " + str(r, 0) + " l/h exceeds 30 l/h"
                    : "Yes: " + xs + " is below 60 l/nm",
                 ok ? "No: " + xs + " exceeds 15 l/nm"
                    : "Yes: " + str(r / 60.0, 1) + " l/min is below 30 l/min",
                 ok ? "No: oil may not be discharged from the cargo area at all"
                    : "Yes: the rate limit applies only within 50 nm of land"},
                exp);
        }
    } else if (v == 2) {
        // The lowest speed is drawn directly on a 0.1-knot grid, and the rate is built from it.
        // The answer is therefore exact, not a rounded quotient.
        const double smin = rng.stepped(6.0, 14.0, 0.1);
        // Since 30 times a multiple of 0.1 is a multiple of 3, the rate is a whole number of
        // litres. The rate printed in the stem therefore gives back exactly the same speed. For
        // example, 7.3 kn gives 219 l/h.
        const double r = 30.0 * smin;
        g.p = {2.0, smin, r, 0, 0, 0};
        // The wrong values divide by 15 or 60 instead of 30, or take the result as km/h.
        g.q = numericQuestion(
            rng, topic,
            "A tanker is to discharge dirty ballast through the ODME at an oil content rate of " +
                str(r, 0) + " litres per hour." + where +
                " What is the lowest speed, to one decimal place, at which this rate keeps within "
                "the limit per nautical mile?",
            smin, 1, " kn", {r / 15.0, r / 60.0, r / 30.0 * 1.852},
            rule + "Speed = rate / 30 = " + str(r, 0) + " / 30 = " + str(smin, 1) +
                " kn.\nKey words: MARPOL Annex I, 30 litres per nautical mile, speed, ODME");
    } else {
        // Cargo is between 40,000 and 300,000 tonnes in steps of 1000.
        const double c = rng.uniformInt(40, 300) * 1000.0;
        const double rho = rng.stepped(0.82, 0.95, 0.01);
        // This is the total allowed under the 1/30,000 limit in litres: tonnes of oil divided by
        // the density gives cubic metres, and times 1000 gives litres. For example, 90,000 t at
        // 0.90 t/m³ gives 3 t, which is 3.333 m³ or 3333 litres.
        const double allowed = c / 30000.0 / rho * 1000.0;
        // The amount already discharged is 20 % to 80 % of the allowance, rounded to the nearest
        // 10 litres. For example, half of 3333 is 1666.7, which becomes 1670.
        const double done = std::round(allowed * rng.stepped(0.2, 0.8, 0.05) / 10.0) * 10.0;
        // This is what remains, continuing the example: 3333.3 - 1670 = 1663.3 litres. It is
        // always positive because the discharged amount is at most 80 % of the allowance plus 5
        // litres of rounding.
        const double rest = allowed - done;
        // Speed and rate are zero here, and the last three slots hold cargo, the amount already
        // discharged and the density.
        g.p = {3.0, 0, 0, c, done, rho};
        // The wrong values ignore the density, use 1/15,000, or forget what has already gone
        // overboard.
        g.q = numericQuestion(
            rng, topic,
            "A tanker delivered in 2012 last carried " + str(c, 0) + " t of crude oil of density " +
                str(rho, 2) + " t/m³. On this ballast voyage " + str(done, 0) +
                " litres of oil have already gone overboard through the ODME within the rate "
                "limit. How many more litres, to the nearest litre, may be discharged under the "
                "total-quantity limit?",
            rest, 0, " litres",
            {c / 30000.0 * 1000.0 - done, c / 15000.0 / rho * 1000.0 - done, allowed},
            rule + "Total = " + str(c, 0) + " / 30,000 = " + str(c / 30000.0, 3) +
                " t = " + str(c / 30000.0, 3) + " / " + str(rho, 2) +
                " x 1000 = " + str(allowed, 0) + " litres; remaining = " + str(allowed, 0) + " - " +
                str(done, 0) + " = " + str(rest, 0) +
                " litres.\nKey words: MARPOL Annex I, 1/30,000 of the cargo, total quantity",
            2);
    }
    return g;
}

// A time of passing a given distance from land, at whole minutes: speeds of 6, 12 or 18 kn
// make 0.1, 0.2 or 0.3 nm a minute, so a distance with one decimal is reached on the minute.
struct OffshoreRun {
    // The speed is always 6, 12 or 18 knots. drawRun relies on this so that a distance with one
    // decimal is reached exactly on a whole minute.
    double speed;
    double from;     // distance from the nearest land now, nm
    double minutes;  // minutes until the limit is reached
};
// When away is true, the ship starts inside the limit and steams out to it. Otherwise she starts
// beyond the limit and closes it. minutes is the time until she crosses the limit.
OffshoreRun drawRun(Rng& rng, double limit, bool away) {
    const double s = rng.pick({6.0, 12.0, 18.0});
    // The run is capped at 600 minutes. When heading away, at most limit - 0.5 nm is covered, so
    // she starts at least 0.5 nm off the land. When closing, at most three times the limit is
    // covered. For example, a 12 nm limit at 6 kn heading away gives 11.5 x 60 / 6 = 115 minutes.
    const int maxMin = static_cast<int>(std::min(600.0, (away ? limit - 0.5 : 3 * limit) * 60 / s));
    // The run lasts at least 5 minutes and reaches down to one eighth of the maximum, so short and
    // long runs both occur. Continuing the example, it is drawn from 14 to 115 minutes.
    const int m = rng.uniformInt(std::max(5, maxMin / 8), std::max(6, maxMin));
    // The starting distance is the limit less (or plus) the distance covered. For example, a 12 nm
    // limit, 6 kn and 50 minutes heading away gives 12 - 5 = 7 nm.
    const double d = away ? limit - s * m / 60.0 : limit + s * m / 60.0;
    // At the three allowed speeds, s x m / 60 is already a multiple of 0.1 nm, so rounding to one
    // decimal only removes floating-point noise. The minutes stay exactly consistent with the
    // distance that is printed.
    return {s, roundTo(d, 1), double(m)};
}

// Each case holds the garbage description inserted into the question, the limit in nautical miles,
// and the area phrase. garbage picks one of them by index.
struct GarbageCase {
    const char* what;
    double limit;
    const char* where;
};
// Three cases apply outside special areas and one inside a special area. The limits are 3 or 12
// nm, and garbage feeds them to drawRun.
constexpr std::array<GarbageCase, 4> kGarbage{{
    {"food waste that has been comminuted to pass a 25 mm screen", 3.0, "outside special areas"},
    {"food waste that has not been comminuted", 12.0, "outside special areas"},
    {"hold-washing cargo residues not harmful to the marine environment", 12.0,
     "outside special areas"},
    {"comminuted food waste", 12.0, "inside the Mediterranean Sea special area"},
}};

// p: variant (0 heading away, 1 closing the land), case index, speed kn, distance now nm, start
//    minutes after midnight
Generated garbage(Rng& rng) {
    // Form 0 asks for the earliest time to start discharging when steaming away from land. Form 1
    // asks for the latest time to stop when closing the land.
    const int v = rng.uniformInt(0, 1);
    const int k = rng.uniformInt(0, static_cast<int>(kGarbage.size()) - 1);
    const GarbageCase& c = kGarbage[static_cast<std::size_t>(k)];
    // drawRun places the ship on the side of the limit that matches her direction, so the key time
    // is always in the future.
    const OffshoreRun run = drawRun(rng, c.limit, v == 0);
    // The starting clock time is a multiple of 5 minutes from 00:00 to 23:55, since 287 x 5 =
    // 1435.
    const int start = rng.uniformInt(0, 287) * 5;
    Generated g;
    // p holds the form, the case index, the speed, the current distance and the starting time in
    // minutes.
    g.p = {double(v), double(k), run.speed, run.from, double(start)};
    // This gives the clock time at which the ship reaches any distance from land in her direction
    // of travel. It produces the key and the distractors for the other annex limits.
    auto at = [&](double limit) {
        // For the drawn limit this minute count equals run.minutes exactly, because run.from was
        // built from it.
        const double m = (v == 0 ? limit - run.from : run.from - limit) * 60.0 / run.speed;
        return clockAfter(start, m);
    };
    // The list of wrong options grows from the other limits first and then from fixed time
    // offsets.
    std::vector<std::string> wrong;
    // Another annex limit becomes a distractor only if it is not the key's limit and the ship will
    // actually cross it: ahead of her when heading away, behind her when closing. For example, a
    // ship 7.0 nm off heading away from a 12 nm limit skips 3 nm but gets distractors for 25 and
    // 50 nm.
    for (double l : {3.0, 12.0, 25.0, 50.0}) {
        if (l != c.limit && (v == 0 ? l > run.from : l < run.from))
            wrong.push_back(at(l));
    }
    // These offsets from the key time (an hour later, half, double, and so on) make sure that
    // enough wrong times exist even when no other limit lies on her path.
    wrong.push_back(clockAfter(start, run.minutes + 60));
    wrong.push_back(clockAfter(start, run.minutes / 2));
    wrong.push_back(clockAfter(start, run.minutes * 2));
    wrong.push_back(clockAfter(start, run.minutes + 30));
    wrong.push_back(clockAfter(start, run.minutes + 90));
    const std::string q =
        "At " + hhmm(start) + " a ship " + c.where + " is " + str(run.from, 1) +
        " nm from the nearest land, " +
        (v == 0 ? "steaming directly away from it" : "steaming directly towards it") + " at " +
        str(run.speed, 0) + " knots. Under MARPOL Annex V, " +
        (v == 0 ? "what is the earliest time at which she may start discharging "
                : "by what time at the latest must she stop discharging ") +
        c.what + "? (Times to the nearest minute.)";
    // The explanation repeats the distance, speed and minutes that produce the key time.
    g.q = makeQuestion(
        rng, "Garbage discharge and the distance from the nearest land", q, at(c.limit), wrong,
        std::string("MARPOL Annex V regulations 4 and 6: outside special areas comminuted food "
                    "waste (25 mm screen) more than 3 nm from the nearest land, other food waste "
                    "and cargo residues not harmful to the marine environment more than 12 nm; in "
                    "special areas food waste only comminuted and more than 12 nm from land. "
                    "Here the limit is ") +
            str(c.limit, 0) + " nm: " + str(std::fabs(c.limit - run.from), 1) + " nm at " +
            str(run.speed, 0) + " kn takes " + str(run.minutes, 0) + " min, so " + at(c.limit) +
            ".\nKey words: MARPOL Annex V, garbage, nearest land, food waste, cargo residues");
    return g;
}

// p: variant (0 maximum rate, 1 time to empty, 2 speed for a given time, 3 may she discharge),
//    speed kn, draught m, breadth m, tank volume m3, hours or distance nm, comminuted (1) or not
Generated sewage(Rng& rng) {
    // Form 0 asks for the maximum discharge rate, form 1 for the time to empty the tank, form 2
    // for the speed needed to empty it in a given time, and form 3 whether she may discharge at
    // all.
    const int v = rng.uniformInt(0, 3);
    // This is the coefficient of the rate formula quoted in the rule text, in m³/h per knot per
    // metre of draught per metre of breadth.
    const double kRate = 0.00926;
    // Draught and breadth are drawn once for all forms, so the parameter slots always hold them.
    const double draught = rng.stepped(5.0, 14.0, 0.1);
    const double breadth = rng.stepped(18.0, 48.0, 0.5);
    const char* topic = "Sewage from a holding tank at sea";
    const std::string rule =
        "MARPOL Annex IV regulation 11.1.1: comminuted and disinfected sewage more than 3 nm from "
        "the nearest land, other sewage more than 12 nm; sewage stored in holding tanks is "
        "discharged at a moderate rate while en route at not less than 4 knots. The rate approved "
        "under resolution MEPC.157(55) is at most 0.00926 x V x D x B m³/h (V speed in knots, D "
        "draught and B breadth in metres). ";
    Generated g;
    if (v <= 1) {
        // The speed starts at 4 knots, so forms 0 and 1 never break the minimum-speed condition
        // they state.
        const double s = rng.stepped(4.0, 18.0, 0.5);
        // For example, 10 kn with a draught of 8 m and a breadth of 30 m gives 0.00926 x 2400 =
        // 22.22 m³/h.
        const double rate = kRate * s * draught * breadth;
        // The tank volume is between 40 and 300 m³ in steps of 5.
        const double vol = rng.uniformInt(8, 60) * 5.0;
        g.p = {double(v), s, draught, breadth, vol, 0, 0};
        const std::string stem = "A ship of breadth " + str(breadth, 1) + " m at a draught of " +
                                 str(draught, 1) + " m proceeds at " + str(s, 1) +
                                 " knots more than 12 nm from the nearest land. ";
        const std::string calc = "Rate = 0.00926 x " + str(s, 1) + " x " + str(draught, 1) + " x " +
                                 str(breadth, 1) + " = " + str(rate, 2) + " m³/h";
        if (v == 0) {
            // The wrong values apply a km conversion, drop the draught, or undo the coefficient.
            g.q = numericQuestion(
                rng, topic,
                stem +
                    "What is the maximum rate, to one decimal place, at which she may "
                    "discharge untreated sewage from her holding tank?",
                rate, 1, " m³/h", {rate * 1.852, 0.00926 * s * breadth, rate / 0.00926 / 100.0},
                rule + calc +
                    ".\nKey words: MARPOL Annex IV, MEPC.157(55), holding tank, rate "
                    "of discharge");
        } else {
            // For example, 200 m³ at 22.22 m³/h takes 9.0 hours.
            const double h = vol / rate;
            g.q = numericQuestion(
                rng, topic,
                stem + "Her holding tank contains " + str(vol, 0) +
                    " m³. How many hours, to one decimal place, does it take to empty it at the "
                    "maximum permitted rate?",
                h, 1, " h", {vol / (rate * 1.852), vol * rate / 100.0, h * 2.0},
                rule + calc + "; time = " + str(vol, 0) + " / " + str(rate, 2) + " = " + str(h, 1) +
                    " h.\nKey words: MARPOL Annex IV, MEPC.157(55), holding tank, time to empty",
                2);
        }
    } else if (v == 2) {
        // Form 2 works backwards from a volume and a whole number of hours to the speed needed.
        const double vol = rng.uniformInt(8, 60) * 5.0;
        const double h = rng.uniformInt(2, 12);
        // For example, 200 m³ in 5 h with a draught of 8 m and a breadth of 30 m needs 200 / (5 x
        // 2.2224) = 18.0 kn.
        const double s = vol / (h * kRate * draught * breadth);
        // A speed below the 4-knot minimum or above 20 knots leads to a fresh draw of the whole
        // template, variant included.
        if (s < 4.0 || s > 20.0)
            return sewage(rng);
        g.p = {2.0, 0, draught, breadth, vol, h, 0};
        g.q = numericQuestion(
            rng, topic,
            "A ship of breadth " + str(breadth, 1) + " m and draught " + str(draught, 1) +
                " m must empty " + str(vol, 0) +
                " m³ of untreated sewage from her holding tank "
                "in " +
                str(h, 0) +
                " hours at the maximum rate of resolution MEPC.157(55). At what average speed, "
                "to one decimal place, must she proceed?",
            s, 1, " kn", {s * 1.852, s / 1.852, s * 2.0},
            rule + "V = volume / (hours x 0.00926 x D x B) = " + str(vol, 0) + " / (" + str(h, 0) +
                " x 0.00926 x " + str(draught, 1) + " x " + str(breadth, 1) + ") = " + str(s, 1) +
                " kn (not less than 4 kn in any case).\nKey words: MARPOL Annex IV, "
                "MEPC.157(55), holding tank, speed",
            2);
    } else {
        // Exactly one condition fails, or none.
        const bool treated = rng.chance(50);
        // Sewage that is comminuted and disinfected has a 3 nm limit, and other sewage has a 12 nm
        // limit.
        const double limit = treated ? 3.0 : 12.0;
        // At most one condition is made to fail. This makes the key's single reason the only
        // correct one.
        const int fail = rng.uniformInt(0, 2);  // 0 none, 1 distance, 2 speed
        // When the distance fails, the ship is 0.5 to 2.5 nm short of the limit. Otherwise she is
        // between 1 nm beyond it and 40 nm.
        const double dist = fail == 1 ? rng.stepped(limit - 2.5, limit - 0.5, 0.5)
                                      : rng.stepped(limit + 1, 40, 0.5);
        // When the speed fails, it is 1 to 3.5 knots. Otherwise it is 5 to 16 knots, clear of the
        // 4-knot minimum.
        const double s = fail == 2 ? rng.stepped(1.0, 3.5, 0.5) : rng.stepped(5.0, 16.0, 0.5);
        // The breadth and draught are stored with the scenario, although this question does not
        // use the rate.
        g.p = {3.0, s, draught, breadth, 0, dist, treated ? 1.0 : 0.0};
        const std::string yes = "Yes, at a moderate rate not above the approved rate";
        const std::string noDist =
            "No: she is not more than " + str(limit, 0) + " nm from the nearest land";
        const std::string noSpeed = "No: she is not proceeding at 4 knots or more";
        // This option denies discharge outright, with a false rule that fits the kind of sewage
        // drawn.
        const std::string never = treated ? "No: sewage may be discharged only from an approved "
                                            "sewage treatment plant"
                                          : "No: untreated sewage may never be discharged at sea";
        // This option quotes the limit of the other kind of sewage.
        const std::string other = "No: she is not more than " + str(treated ? 12.0 : 3.0, 0) +
                                  " nm from the nearest land";
        // The key is chosen by which condition was made to fail.
        const std::string key = fail == 0 ? yes : fail == 1 ? noDist : noSpeed;
        // The fifth option quotes the other kind's limit only when the ship lies inside that
        // distance.
        g.q = makeQuestion(
            rng, topic,
            std::string("A ship outside special areas is ") + str(dist, 1) +
                " nm from the nearest land, en route at " + str(s, 1) +
                " knots. May she discharge " +
                (treated ? "sewage comminuted and disinfected by an approved system"
                         : "sewage that is neither comminuted nor disinfected") +
                " from her holding tank?",
            key, {yes, noDist, noSpeed, never, dist < (treated ? 12.0 : 3.0) ? other : never},
            rule + "Here the distance limit is " + str(limit, 0) + " nm and the speed " +
                str(s, 1) + " kn.\nKey words: MARPOL Annex IV, sewage, 3 nm, 12 nm, 4 knots");
    }
    return g;
}

// p: variant (0 hours, 1 latest start, 2 distance before the boundary, 3 blend sulphur), fuel in
//    the system t, consumption t/day, speed kn, ECA entry minutes, t1, s1, t2, s2
Generated sulphurChangeover(Rng& rng) {
    // Forms 0 to 2 time the changeover from fuel left in the system and the daily consumption.
    // Form 3 works out the sulphur content of a blend.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Fuel changeover before entering an emission control area";
    const std::string rule =
        "MARPOL Annex VI regulation 14: 0.10 % m/m sulphur inside SOx emission control areas; the "
        "changeover to compliant fuel must be complete before entry, and its time, position and "
        "tank volumes are recorded (regulation 14.6). ";
    Generated g;
    if (v <= 2) {
        // Consumption is one of four round daily figures, so the duration comes out in convenient
        // minutes.
        const double c = rng.pick({24.0, 36.0, 48.0, 72.0});
        const double fuel = rng.stepped(2.0, 12.0, 0.1);
        // This is the time to burn the high-sulphur fuel at that rate, in minutes. For example,
        // 6.0 t at 36 t/day takes 240 minutes, which is 4.00 hours.
        const double minutes = fuel / c * 1440.0;
        const double s = rng.stepped(10.0, 18.0, 0.5);
        // The boundary crossing time is a multiple of 5 minutes within the day.
        const int entry = rng.uniformInt(0, 287) * 5;
        // p has nine slots so that the blend form can use the last four. They stay zero here.
        g.p = {double(v), fuel, c, s, double(entry), 0, 0, 0, 0};
        const std::string stem =
            "Before entering a SOx emission control area, a ship burning " + str(c, 0) +
            " t of fuel a day must consume the " + str(fuel, 1) +
            " t of high-sulphur fuel left in her service tank and pipes between the changeover "
            "valve and the engine. ";
        const std::string calc = "Time = " + str(fuel, 1) + " / " + str(c, 0) +
                                 " x 24 = " + str(minutes / 60.0, 2) + " h (" + str(minutes, 0) +
                                 " min)";
        if (v == 0) {
            // The wrong values give days instead of hours, the inverted ratio, or days times 60.
            g.q = numericQuestion(
                rng, topic,
                stem + "How many hours, to one decimal place, does the changeover take?",
                minutes / 60.0, 1, " h", {fuel / c, c / fuel, fuel / c * 60.0},
                rule + calc +
                    ".\nKey words: fuel changeover, ECA, 0.10 % sulphur, MARPOL Annex VI");
        } else if (v == 1) {
            // The latest start is the boundary time less the duration. For example, an entry at
            // 02:00 with 240 minutes gives a total of -120 minutes, which clockAfter marks as the
            // previous day.
            g.q = makeQuestion(
                rng, topic,
                stem + "She will cross the boundary at " + hhmm(entry) +
                    ". What is the latest time, to the nearest minute, to start the changeover?",
                clockAfter(entry, -minutes),
                {clockAfter(entry, minutes), clockAfter(entry, -fuel / c * 60.0),
                 clockAfter(entry, -minutes / 2), clockAfter(entry, -minutes - 60),
                 clockAfter(entry, -minutes - 30), clockAfter(entry, -minutes + 30)},
                rule + calc + "; latest start = " + hhmm(entry) + " - " + hoursMin(minutes) +
                    " = " + clockAfter(entry, -minutes) +
                    ".\nKey words: fuel changeover, ECA boundary, latest start");
        } else {
            // This is the distance covered during the changeover. For example, 12 kn for 4 h gives
            // 48 nm before the boundary.
            const double d = s * minutes / 60.0;
            g.q = numericQuestion(
                rng, topic,
                stem + "She makes " + str(s, 1) +
                    " knots. How far before the boundary, to one decimal place, must the "
                    "changeover begin?",
                d, 1, " nm", {s * fuel / c, d / 1.852, d / 2.0},
                rule + calc + "; distance = " + str(s, 1) + " x " + str(minutes / 60.0, 3) + " = " +
                    str(d, 1) + " nm.\nKey words: fuel changeover, ECA boundary, distance",
                2);
        }
    } else {
        // The mass and sulphur percentage of the residue in the tank.
        const double m1 = rng.stepped(1.0, 15.0, 0.5);
        const double s1 = rng.stepped(0.30, 0.50, 0.01);
        // The added gas oil is a whole number of tonnes between 10 and 80, at 0.03 to 0.09 %
        // sulphur.
        const double m2 = rng.uniformInt(10, 80);
        const double s2 = rng.stepped(0.03, 0.09, 0.01);
        // The blend is weighted by mass. For example, 5 t at 0.40 % plus 45 t at 0.05 % gives (2.0
        // + 2.25) / 50 = 0.085 %.
        const double mix = (m1 * s1 + m2 * s2) / (m1 + m2);
        g.p = {3.0, 0, 0, 0, 0, m1, s1, m2, s2};
        // The wrong values take a plain average, forget the gas oil's sulphur, or divide by the
        // wrong mass.
        g.q = numericQuestion(
            rng, topic,
            "A service tank still holds " + str(m1, 1) + " t of fuel of " + str(s1, 2) +
                " % m/m sulphur when " + str(m2, 0) + " t of marine gas oil of " + str(s2, 2) +
                " % m/m are added. What is the sulphur content of the mixture, to three decimal "
                "places?",
            mix, 3, " % m/m", {(s1 + s2) / 2.0, m1 * s1 / (m1 + m2), s2 + s1 * m1 / m2},
            rule + "Mixture = (" + str(m1, 1) + " x " + str(s1, 2) + " + " + str(m2, 0) + " x " +
                str(s2, 2) + ") / (" + str(m1, 1) + " + " + str(m2, 0) + ") = " + str(mix, 3) +
                " % m/m; it complies inside an ECA only if not above 0.10 % m/m.\nKey words: "
                "sulphur content, blending, ECA, MARPOL Annex VI",
            2);
    }
    return g;
}

// p: variant (0 flow-through time, 1 volume pumped, 2 sequential exchange %, 3 time to reach
//    200 nm), tank volume m3, pump m3/h, residual m3, speed kn, distance nm, start minutes
Generated ballastExchange(Rng& rng) {
    // Forms 0 and 1 ask for the pump time and the volume for the flow-through method, form 2 for
    // the share of a sequential exchange, and form 3 for the clock time of reaching 200 nm.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Ballast exchange on watch: pumping time, exchange and distance off";
    const std::string rule =
        "BWM Convention regulation D-1: exchange to at least 95 % volumetric exchange; by the "
        "pumping-through method, pumping three times the volume of each tank is taken to meet it. "
        "Regulation B-4: exchange at least 200 nm from the nearest land in water at least 200 m "
        "deep (at least 50 nm where that is not possible). ";
    Generated g;
    if (v <= 1) {
        // The tank volume is between 200 and 3000 m³.
        const double vol = rng.uniformInt(40, 600) * 5.0;
        // The pump capacity is between 300 and 2000 m³/h in steps of 50.
        const double q = rng.uniformInt(6, 40) * 50.0;
        g.p = {double(v), vol, q, 0, 0, 0, 0};
        if (v == 0) {
            // Three tank volumes are pumped through. For example, 1000 m³ at 500 m³/h takes 3 x
            // 1000 / 500 = 6.0 h.
            const double h = 3.0 * vol / q;
            g.q = numericQuestion(
                rng, topic,
                "A ballast tank of " + str(vol, 0) +
                    " m³ is exchanged by the flow-through method with a pump of " + str(q, 0) +
                    " m³/h. How many hours, to one decimal place, must the pump run?",
                h, 1, " h", {vol / q, 0.95 * vol / q, 2.0 * vol / q},
                rule + "Time = 3 x " + str(vol, 0) + " / " + str(q, 0) + " = " + str(h, 1) +
                    " h.\nKey words: ballast water exchange, flow-through, three volumes");
        } else {
            // The wrong values are one volume, 95 % of a volume, and two volumes. These are the
            // usual mix-ups with the 95 % criterion.
            g.q = numericQuestion(
                rng, topic,
                "How many cubic metres, to the nearest whole number, must be pumped through a "
                "ballast tank of " +
                    str(vol, 0) + " m³ to exchange it by the flow-through method?",
                3.0 * vol, 0, " m³", {vol, 0.95 * vol, 2.0 * vol},
                rule + "3 x " + str(vol, 0) + " = " + str(3.0 * vol, 0) +
                    " m³.\nKey words: ballast water exchange, flow-through, three volumes");
        }
    } else if (v == 2) {
        // The sequential form reuses the same range of volumes.
        const double vol = rng.uniformInt(40, 600) * 5.0;
        // The residue is 1 % to 9 % of the tank, so the exchange falls between 91 % and 99 % and
        // both passing and failing the 95 % rule occur. For example, 42.0 m³ left in 1000 m³ gives
        // 95.8 %.
        const double res = roundTo(vol * rng.stepped(0.01, 0.09, 0.001), 1);
        const double pct = (vol - res) / vol * 100.0;
        g.p = {2.0, vol, 0, res, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "In a sequential ballast exchange a tank of " + str(vol, 0) +
                " m³ is pumped out until " + str(res, 1) +
                " m³ of the original water remain, then refilled with ocean water. What "
                "volumetric exchange, to one decimal place, has been achieved?",
            pct, 1, " %", {res / vol * 100.0, 100.0 * res / (vol - res), pct - 5.0},
            rule + "Exchange = (" + str(vol, 0) + " - " + str(res, 1) + ") / " + str(vol, 0) +
                " x 100 = " + str(pct, 1) +
                " % (at least 95 % is required).\nKey words: "
                "sequential exchange, 95 % volumetric exchange");
    } else {
        // drawRun with a 200 nm limit and away set starts the ship inside 200 nm, steaming out,
        // with a run of at most 600 minutes.
        const OffshoreRun run = drawRun(rng, 200.0, true);
        const int start = rng.uniformInt(0, 287) * 5;
        g.p = {3.0, 0, 0, 0, run.speed, run.from, double(start)};
        // This is the time to reach 50 nm. It is negative when the ship is already beyond 50 nm,
        // in which case a fixed 90-minute offset takes the place of that distractor.
        const double m50 = (50.0 - run.from) * 60.0 / run.speed;
        // The key is the 200 nm crossing. Other wrong times use a km-for-nm confusion and fixed
        // offsets.
        g.q = makeQuestion(
            rng, topic,
            "At " + hhmm(start) + " a ship is " + str(run.from, 1) +
                " nm from the nearest land in deep water, steaming directly away from it at " +
                str(run.speed, 0) +
                " knots. At what time, to the nearest minute, may she begin a ballast exchange "
                "that meets regulation B-4.1.1?",
            clockAfter(start, run.minutes),
            {m50 > 0 ? clockAfter(start, m50) : clockAfter(start, run.minutes + 90),
             clockAfter(start, (200.0 - run.from) * 60.0 / (run.speed * 1.852)),
             clockAfter(start, run.minutes + 60), clockAfter(start, run.minutes / 2),
             clockAfter(start, run.minutes + 30), clockAfter(start, run.minutes + 120)},
            rule + str(200.0 - run.from, 1) + " nm at " + str(run.speed, 0) + " kn takes " +
                hoursMin(run.minutes) + ", so " + clockAfter(start, run.minutes) +
                ".\nKey words: ballast water exchange, 200 nm, nearest land");
    }
    return g;
}

// name is the text used in the question, and lo and hi bound the layer thickness in micrometres
// for that code.
struct Appearance {
    const char* name;
    int code;
    double lo;  // micrometres
    double hi;
};
// The rows are in order of rising thickness. Only four codes are tabled, so oilSpill never uses
// the thickest code named in its rule text.
constexpr std::array<Appearance, 4> kAppearances{
    {{"sheen (silvery or grey)", 1, 0.04, 0.30},
     {"rainbow", 2, 0.30, 5.0},
     {"metallic", 3, 5.0, 50.0},
     {"discontinuous true oil colour", 4, 50.0, 200.0}}};

// p: variant (0 minimum litres, 1 maximum litres, 2 area), code index, length km, width km,
//    coverage %
Generated oilSpill(Rng& rng) {
    // Forms 0 and 1 ask for the least and greatest volume, and form 2 asks for the covered area.
    const int v = rng.uniformInt(0, 2);
    // The index covers the four tabled appearances.
    const int k = rng.uniformInt(0, 3);
    const Appearance& a = kAppearances[static_cast<std::size_t>(k)];
    double len = 0, wid = 0, cov = 0, area = 0;
    // km² times µm gives cubic metres, and times 1000 gives litres. The loop redraws until even
    // the thinnest layer of the chosen code gives at least 10 litres. For example, 2.0 km by 0.5
    // km at 40 % cover is 0.4 km², and a sheen of 0.04 µm gives 16 litres, which is kept.
    do {  // at least 10 litres at the least thickness of the code
        len = rng.stepped(0.5, 6.0, 0.1);
        wid = rng.stepped(0.1, 1.5, 0.05);
        // The coverage is a multiple of 5 % from 10 % to 90 %.
        cov = rng.uniformInt(2, 18) * 5.0;
        area = len * wid * cov / 100.0;
    } while (area * a.lo * 1000.0 < 10.0);
    const char* topic = "Estimating spilled oil from slick area and appearance";
    const std::string code =
        "Bonn Agreement Oil Appearance Code: code 1 sheen 0.04-0.30 µm, code "
        "2 rainbow 0.30-5.0 µm, code 3 metallic 5.0-50 µm, code 4 "
        "discontinuous true oil colour 50-200 µm, code 5 continuous true "
        "oil colour over 200 µm. 1 km² covered 1 µm thick holds 1 m³. ";
    // The stem gives the rectangle and the coverage separately, so the candidate must multiply
    // them.
    const std::string stem = "From the bridge a slick " + str(len, 1) + " km long and " +
                             str(wid, 2) + " km wide is seen, with " + str(cov, 0) +
                             " % of that rectangle covered by oil of " + a.name + " appearance. ";
    const std::string calc = "Area covered = " + str(len, 1) + " x " + str(wid, 2) + " x " +
                             str(cov / 100.0, 2) + " = " + str(area, 4) + " km²";
    Generated g;
    g.p = {double(v), double(k), len, wid, cov};
    if (v == 2) {
        g.q = numericQuestion(
            rng, topic, stem + "What area, to three decimal places, is actually covered?", area, 3,
            " km²", {len * wid, len * wid * (1 - cov / 100.0), area * 10},
            code + calc + ".\nKey words: oil slick, coverage, area");
    } else {
        // The least estimate uses the lower bound of thickness and the greatest uses the upper
        // bound. The other bound becomes a distractor.
        const double th = v == 0 ? a.lo : a.hi;
        const double other = v == 0 ? a.hi : a.lo;
        // For example, 0.4 km² of metallic appearance at its upper 50 µm gives 0.4 x 50 x 1000 =
        // 20,000 litres.
        const double litres = area * th * 1000.0;
        // The wrong values use the other bound, ignore the coverage, or are ten times too large.
        g.q = numericQuestion(
            rng, topic,
            stem + "Using the Bonn Agreement code, what is the " + (v == 0 ? "least" : "greatest") +
                " quantity of oil in the slick, in litres to the nearest litre?",
            litres, 0, " litres", {area * other * 1000.0, len * wid * th * 1000.0, litres * 10.0},
            code + calc + "; " + (v == 0 ? "least" : "greatest") + " = " + str(area, 4) + " x " +
                str(th, 2) + " µm x 1000 = " + str(litres, 0) +
                " litres.\nKey words: Bonn Agreement Oil Appearance Code, slick, thickness, "
                "volume",
            2);
    }
    return g;
}

// p: variant (0 volume to the limit, 1 mass, 2 time to the limit, 3 clock time to 80 %),
//    capacity m3, on board m3, density t/m3, rate m3/h, start minutes
Generated bunkerTopping(Rng& rng) {
    // Forms 0 and 1 ask for the volume and the mass to the 90 % limit, form 2 for the time to that
    // limit, and form 3 for the clock time at which 80 % is reached.
    const int v = rng.uniformInt(0, 3);
    // The capacity is between 150 and 1500 m³.
    const double cap = rng.uniformInt(30, 300) * 5.0;
    // What is on board is 5 % to 40 % of capacity, so it is always below both the 80 % and the 90
    // % levels and every quantity asked is positive.
    const double rob = roundTo(cap * rng.stepped(0.05, 0.40, 0.01), 1);
    const double rho = rng.stepped(0.850, 0.990, 0.005);
    const double rate = rng.uniformInt(4, 30) * 10.0;
    const int start = rng.uniformInt(0, 287) * 5;
    // For example, a capacity of 1000 m³ gives a limit of 900 m³. With 250 m³ on board, 650 m³ may
    // be received.
    const double lim = 0.90 * cap;
    const double vol = lim - rob;
    const char* topic = "Bunkering to the tank filling limit";
    const std::string stem = "A fuel tank of " + str(cap, 0) + " m³ (100 %) holds " + str(rob, 1) +
                             " m³ before bunkering. The company's bunkering procedure limits "
                             "filling to 90 % of capacity. ";
    const std::string calc = "90 % of " + str(cap, 0) + " = " + str(lim, 1) +
                             " m³; to receive = " + str(lim, 1) + " - " + str(rob, 1) + " = " +
                             str(vol, 1) + " m³";
    const std::string tail = "\nKey words: bunkering, filling limit, overflow, SOPEP";
    const std::string why =
        " Filling limits leave room for expansion and for the rate to be "
        "reduced before topping off, the usual source of bunker spills. ";
    Generated g;
    g.p = {double(v), cap, rob, rho, rate, double(start)};
    if (v == 0) {
        // The wrong values fill to 100 %, forget what is on board, or use a 98 % limit.
        g.q = numericQuestion(rng, topic,
                              stem +
                                  "How many cubic metres, to one decimal place, may she "
                                  "receive?",
                              vol, 1, " m³", {cap - rob, lim, 0.98 * cap - rob},
                              why + calc + "." + tail);
    } else if (v == 1) {
        // Mass is volume times density. For example, 650 m³ at 0.950 t/m³ gives 617.5 t.
        g.q = numericQuestion(rng, topic,
                              stem + "The fuel's density at the bunkering temperature is " +
                                  str(rho, 3) +
                                  " t/m³. How many tonnes, to one decimal place, may she receive?",
                              vol * rho, 1, " t", {vol / rho, (cap - rob) * rho, lim * rho},
                              why + calc + "; mass = " + str(vol, 1) + " x " + str(rho, 3) + " = " +
                                  str(vol * rho, 1) + " t." + tail,
                              2);
    } else if (v == 2) {
        // For example, 650 m³ at 130 m³/h takes 300 minutes, shown as "5 h 00 min".
        const double m = vol / rate * 60.0;
        g.q = makeQuestion(
            rng, topic,
            stem + "The barge delivers " + str(rate, 0) +
                " m³/h. How long, to the nearest minute, until the tank reaches the limit?",
            hoursMin(m),
            {hoursMin((cap - rob) / rate * 60.0), hoursMin(lim / rate * 60.0), hoursMin(m + 60.0),
             hoursMin(m / 2.0), hoursMin(m + 30.0), hoursMin(m + 45.0), hoursMin(m * 1.25)},
            why + calc + "; time = " + str(vol, 1) + " / " + str(rate, 0) + " = " + hoursMin(m) +
                "." + tail);
    } else {
        // This form ignores the 90 % limit and asks about the 80 % mark. For example, 800 - 250 =
        // 550 m³ still to come.
        const double to80 = 0.80 * cap - rob;
        // Continuing the example, 550 / 130 x 60 = 253.8 minutes, which clockAfter rounds to 254.
        const double m = to80 / rate * 60.0;
        // The wrong times forget what is on board, use the 90 % limit, or are shifted or halved.
        g.q = makeQuestion(
            rng, topic,
            "A fuel tank of " + str(cap, 0) + " m³ holds " + str(rob, 1) +
                " m³ when bunkering starts at " + hhmm(start) + " at " + str(rate, 0) +
                " m³/h. The rate is to be reduced for topping off when the tank is 80 % full. "
                "At what time, to the nearest minute, should the reduction be ordered?",
            clockAfter(start, m),
            {clockAfter(start, 0.80 * cap / rate * 60.0),
             clockAfter(start, (lim - rob) / rate * 60.0), clockAfter(start, m + 60.0),
             clockAfter(start, m / 2.0), clockAfter(start, m + 30.0), clockAfter(start, m + 90.0)},
            "80 % of " + str(cap, 0) + " = " + str(0.8 * cap, 1) + " m³; still to come " +
                str(to80, 1) + " m³; at " + str(rate, 0) + " m³/h that takes " + hoursMin(m) +
                ", so " + clockAfter(start, m) + "." + why + tail,
            2);
    }
    return g;
}

// NOx limits of MARPOL Annex VI regulation 13 (g/kWh) by tier and rated speed n (rpm).
double noxLimit(int tier, double n) {
    // Tier 1 and tier 2 are tested explicitly, and any other tier value falls through to the Tier
    // III figures. In each tier the rated speed bands are below 130 rpm, from 130 to below 2000
    // rpm, and 2000 rpm and above.
    if (tier == 1)
        return n < 130 ? 17.0 : n < 2000 ? 45.0 * std::pow(n, -0.2) : 9.8;
    // For example, Tier II at 500 rpm gives 44 x 500^-0.23 = 44 / 4.176 = 10.54 g/kWh.
    if (tier == 2)
        return n < 130 ? 14.4 : n < 2000 ? 44.0 * std::pow(n, -0.23) : 7.7;
    return n < 130 ? 3.4 : n < 2000 ? 9.0 * std::pow(n, -0.2) : 2.0;
}

// year and area are only text in the question. The tier stored with them decides the key.
struct NoxCase {
    int year;
    const char* area;
    int tier;
};
// Each case pairs a keel-laying year and a sea area with the tier the explanation's rule gives for
// that pair.
constexpr std::array<NoxCase, 6> kNoxCases{{
    {2008, "in the North Sea", 1},
    {2014, "in the North American emission control area", 2},
    {2017, "in the North American emission control area", 3},
    {2018, "in the Baltic Sea", 2},
    {2022, "in the North Sea emission control area", 3},
    {2019, "in the Mediterranean Sea", 2},
}};

// p: variant (0 tier named, 1 tier from construction and area), tier, rated speed rpm, case
Generated noxTier(Rng& rng) {
    // Form 0 names the tier. Form 1 makes the candidate find the tier from the construction year
    // and the area.
    const int v = rng.uniformInt(0, 1);
    // All four band draws are evaluated before pick chooses one, so the generator always consumes
    // the same number of draws. The bands are below 130, 135 to 299, 300 to 1900, and 2000 to 2400
    // rpm, which keeps clear of the band edges.
    const double n = rng.pick({rng.stepped(70, 127, 1), rng.stepped(300, 1900, 10),
                               rng.stepped(2000, 2400, 50), rng.stepped(135, 299, 1)});
    // A tier is drawn even when form 1 replaces it with the case's tier, which keeps the sequence
    // of draws the same for both forms.
    int tier = rng.uniformInt(1, 3);
    int k = 0;
    if (v == 1) {
        k = rng.uniformInt(0, static_cast<int>(kNoxCases.size()) - 1);
        tier = kNoxCases[static_cast<std::size_t>(k)].tier;
    }
    const double lim = noxLimit(tier, n);
    Generated g;
    g.p = {double(v), double(tier), n, double(k)};
    const std::string tierName = tier == 1 ? "Tier I" : tier == 2 ? "Tier II" : "Tier III";
    std::string stem;
    if (v == 0) {
        stem = "What is the " + tierName +
               " NOx emission limit of MARPOL Annex VI for a diesel "
               "engine of rated speed " +
               str(n, 0) + " rpm, to one decimal place?";
    } else {
        const NoxCase& c = kNoxCases[static_cast<std::size_t>(k)];
        stem = "A ship whose keel was laid in " + std::to_string(c.year) + " is operating " +
               c.area +
               ". What NOx limit applies to her main engine of rated "
               "speed " +
               str(n, 0) + " rpm, to one decimal place?";
    }
    // The wrong values are the limit of another tier at the same speed, and the middle-band
    // formula of the wrong tier applied whatever the band.
    g.q = numericQuestion(
        rng, "NOx emission limits by engine speed", stem, lim, 1, " g/kWh",
        {noxLimit(tier == 1 ? 2 : 1, n), noxLimit(tier == 3 ? 2 : 3, n),
         tier == 2 ? 45.0 * std::pow(n, -0.2) : 44.0 * std::pow(n, -0.23)},
        "MARPOL Annex VI regulation 13: Tier I (built from 2000) 17.0, 45 n^-0.2, 9.8 g/kWh; Tier "
        "II (from 2011) 14.4, 44 n^-0.23, 7.7; Tier III (from 2016 in the North American and US "
        "Caribbean NOx ECAs, from 2021 in the Baltic and North Sea NOx ECAs; Tier II elsewhere) "
        "3.4, 9 n^-0.2, 2.0 g/kWh, for n below 130, from 130 to below 2000, and 2000 rpm or more. "
        "Here " +
            tierName + " at " + str(n, 0) + " rpm gives " + str(lim, 2) +
            " g/kWh.\nKey words: NOx, Tier I, Tier II, Tier III, rated speed, MARPOL Annex VI");
    return g;
}

// cf is tonnes of CO2 per tonne of fuel, with the same figures as the text printed in the
// explanation.
struct FuelFactor {
    const char* name;
    double cf;
};
// Four fuels, indexed from 0 to 3 by co2Indicator.
constexpr std::array<FuelFactor, 4> kFuels{{{"heavy fuel oil", 3.114},
                                            {"light fuel oil", 3.151},
                                            {"marine gas oil", 3.206},
                                            {"LNG", 2.750}}};

// p: variant (0 CO2 of one fuel, 1 two fuels, 2 EEOI, 3 AER), fuel 1, mass 1 t, fuel 2, mass 2 t,
//    cargo or deadweight t, distance nm
Generated co2Indicator(Rng& rng) {
    // Form 0 asks for CO2 from one fuel, form 1 from two fuels, and forms 2 and 3 for an indicator
    // per tonne-mile on a cargo or deadweight basis.
    const int v = rng.uniformInt(0, 3);
    const int f1 = rng.uniformInt(0, 3);
    // Adding 1 to 3 modulo 4 never returns the first fuel, so the two-fuel form always mixes
    // different factors.
    const int f2 = (f1 + rng.uniformInt(1, 3)) % 4;
    const double dist = rng.uniformInt(300, 9000);
    // Fuel burned scales with distance at 0.03 to 0.15 t/nm and is rounded to the nearest half
    // tonne by doubling, rounding and halving.
    const double m1 = roundTo(dist * rng.stepped(0.03, 0.15, 0.001) * 2.0, 0) / 2.0;
    const double m2 = rng.stepped(2.0, 60.0, 0.5);
    // Cargo or deadweight is between 5000 and 90,000 t in steps of 500.
    const double cargo = rng.uniformInt(10, 180) * 500.0;
    const FuelFactor& a = kFuels[static_cast<std::size_t>(f1)];
    const FuelFactor& b = kFuels[static_cast<std::size_t>(f2)];
    // For example, 300 t of heavy fuel oil x 3.114 gives 934.2 t of CO2.
    const double co2one = m1 * a.cf;
    const double co2two = co2one + m2 * b.cf;
    const char* topic = "Carbon dioxide from fuel burned and the operational indicator";
    const std::string cfText =
        "CO2 conversion factors (t CO2 per t fuel, IMO guidelines): heavy fuel oil 3.114, light "
        "fuel oil 3.151, diesel and gas oil 3.206, LNG 2.750. ";
    Generated g;
    g.p = {double(v), double(f1), m1, double(f2), m2, cargo, dist};
    if (v == 0) {
        // The wrong values use a factor of 3, divide by the factor, or apply the carbon-to-CO2
        // mass ratio on top of it.
        g.q = numericQuestion(rng, topic,
                              "A ship burned " + str(m1, 1) + " t of " + a.name +
                                  " on a voyage. How many tonnes of CO2, to one decimal place, "
                                  "were emitted?",
                              co2one, 1, " t", {m1 * 3.0, m1 / a.cf, m1 * a.cf * 44.0 / 12.0},
                              cfText + str(m1, 1) + " x " + str(a.cf, 3) + " = " + str(co2one, 1) +
                                  " t.\nKey words: CO2, conversion factor, fuel consumption");
    } else if (v == 1) {
        // The wrong values apply one fuel's factor to both masses, or leave the second fuel out.
        g.q = numericQuestion(
            rng, topic,
            "On a voyage a ship burned " + str(m1, 1) + " t of " + a.name + " and " + str(m2, 1) +
                " t of " + b.name + ". How many tonnes of CO2, to one decimal place, were emitted?",
            co2two, 1, " t", {(m1 + m2) * a.cf, (m1 + m2) * b.cf, co2one},
            cfText + str(m1, 1) + " x " + str(a.cf, 3) + " + " + str(m2, 1) + " x " + str(b.cf, 3) +
                " = " + str(co2two, 1) + " t.\nKey words: CO2, conversion factor, fuel consumption",
            2);
    } else {
        // Tonnes become grams through 1e6, divided by tonne-miles. For example, 934.2e6 / (50,000
        // x 3000) = 6.23 g/t·nm.
        const double ind = co2one * 1e6 / (cargo * dist);
        // Forms 2 and 3 share this formula. Only the wording of the tonnage and the indicator's
        // name change.
        const std::string what = v == 2 ? "carried " + str(cargo, 0) + " t of cargo"
                                        : "has a deadweight of " + str(cargo, 0) + " t";
        g.q = numericQuestion(
            rng, topic,
            "A ship that " + what + " steamed " + str(dist, 0) + " nm and burned " + str(m1, 1) +
                " t of " + a.name + ". What is her " +
                (v == 2 ? "Energy Efficiency Operational Indicator (EEOI)"
                        : "carbon intensity on the AER basis (CO2 per deadweight-tonne-mile)") +
                ", in grams of CO2 per tonne-mile, to two decimal places?",
            ind, 2, " g/t·nm", {m1 * 1e6 / (cargo * dist), ind / 1.852, ind * 1.852},
            cfText + "CO2 = " + str(m1, 1) + " x " + str(a.cf, 3) + " = " + str(co2one, 2) +
                " t; indicator = CO2 in grams / (" + (v == 2 ? "cargo" : "deadweight") +
                " x distance) = " + str(co2one * 1e6, 0) + " / (" + str(cargo, 0) + " x " +
                str(dist, 0) + ") = " + str(ind, 2) +
                " g/t·nm (MEPC.1/Circ.684; the CII of a bulk carrier or tanker uses deadweight)."
                "\nKey words: EEOI, AER, CII, CO2 per tonne-mile",
            2);
    }
    return g;
}

// months is the retention period that addMonths applies. from names the date it counts from, and
// rule is the quoted text.
struct Retention {
    const char* record;
    int months;
    const char* from;
    const char* rule;
};
// Only the fuel sample row has 12 months. recordRetention uses that value to recognise it.
constexpr std::array<Retention, 5> kRetentions{{
    {"the Oil Record Book Part I", 36, "the date of its last entry",
     "MARPOL Annex I regulation 17.6: kept for three years after the last entry"},
    {"the Garbage Record Book", 24, "the date of its last entry",
     "MARPOL Annex V regulation 10.3: kept for two years from the date of the last entry"},
    {"a bunker delivery note", 36, "the date the fuel was delivered",
     "MARPOL Annex VI regulation 18.6: kept for three years after the fuel was delivered"},
    {"the MARPOL fuel oil sample", 12, "the date the fuel was delivered",
     "MARPOL Annex VI regulation 18.8.1: kept until the fuel is substantially consumed and in "
     "any case for not less than 12 months from delivery"},
    {"the Cargo Record Book (noxious liquid substances)", 36, "the date of its last entry",
     "MARPOL Annex II regulation 15: kept for three years after the last entry"},
}};

// p: record index, year, month, day
Generated recordRetention(Rng& rng) {
    const int k = rng.uniformInt(0, static_cast<int>(kRetentions.size()) - 1);
    const Retention& r = kRetentions[static_cast<std::size_t>(k)];
    // The date has a day from 1 to 28, so every month offset lands on a real date.
    const Date d = drawDate(rng, 2024, 2028);
    Generated g;
    g.p = {double(k), double(d.y), double(d.m), double(d.d)};
    std::vector<std::string> wrong;
    // The wrong dates use every retention period in the table plus 6 and 60 months.
    for (int m : {12, 24, 36, 60, 6})
        wrong.push_back(dateText(addMonths(d, m)));
    // The sample case adds that the fuel was consumed early, so the 12-month minimum of its rule
    // is the deciding figure.
    const bool sample = r.months == 12;
    g.q = makeQuestion(
        rng, "How long MARPOL records are kept on board",
        std::string("For ") + r.record + ", " + r.from + " was " + dateText(d) +
            (sample ? " and the fuel was "
                      "consumed within four months"
                    : "") +
            ". Until what date at least must it be kept on board, counting whole years or months "
            "to the same day of the month?",
        dateText(addMonths(d, r.months)), wrong,
        std::string(r.rule) + ", so to " + dateText(addMonths(d, r.months)) +
            ".\nKey words: record keeping, retention period, MARPOL");
    return g;
}

// ---- stability and draught on watch --------------------------------------------------------

// p: variant (0 final KG, 1 final GM, 2 fluid GM, 3 highest Kg for a weight), displacement t,
//    KG m, KM m, w1, kg1, w2, kg2, w3 (discharged), kg3, FSM t-m or least GM m, weight t
Generated kgLoading(Rng& rng) {
    // Forms 0 to 2 ask for the final KG, GM and fluid GM after two loads and one discharge. Form 3
    // asks for the highest Kg at which deck cargo keeps a least GM.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "KG and GM after loading and discharging several weights";
    // The displacement is between 8000 and 40,000 t.
    const double disp = rng.uniformInt(80, 400) * 100.0;
    const double kg0 = rng.stepped(6.0, 10.0, 0.01);
    Generated g;
    if (v <= 2) {
        // Two loaded weights and one discharged weight, each with its own Kg.
        const double w1 = rng.uniformInt(10, 150) * 10.0, kg1 = rng.stepped(1.0, 16.0, 0.1);
        const double w2 = rng.uniformInt(5, 100) * 10.0, kg2 = rng.stepped(1.0, 16.0, 0.1);
        const double w3 = rng.uniformInt(5, 60) * 10.0, kg3 = rng.stepped(1.0, 14.0, 0.1);
        // The final displacement adds the loads and subtracts the discharged weight.
        const double d1 = disp + w1 + w2 - w3;
        // The discharged weight takes its moment away. For example, 10,000 t x 8.00 + 500 x 12.0 +
        // 300 x 2.0 - 200 x 5.0 = 85,600 t-m.
        const double mom = disp * kg0 + w1 * kg1 + w2 * kg2 - w3 * kg3;
        // Continuing the example, 85,600 / 10,600 = 8.075 m.
        const double kgf = mom / d1;
        // KM is set 0.6 to 2.5 m above the final KG, so the GM asked for is always positive.
        const double km = roundTo(kgf + rng.stepped(0.6, 2.5, 0.01), 2);
        // The free surface moment is between 100 and 3000 t-m.
        const double fsm = rng.uniformInt(10, 300) * 10.0;
        g.p = {double(v), disp, kg0, km, w1, kg1, w2, kg2, w3, kg3, fsm, 0};
        const std::string stem = "A ship of displacement " + str(disp, 0) + " t has KG " +
                                 str(kg0, 2) + " m. She loads " + str(w1, 0) + " t at Kg " +
                                 str(kg1, 1) + " m and " + str(w2, 0) + " t at Kg " + str(kg2, 1) +
                                 " m, and discharges " + str(w3, 0) + " t from Kg " + str(kg3, 1) +
                                 " m. ";
        const std::string calc =
            "Moments about the keel: " + str(disp, 0) + " x " + str(kg0, 2) + " + " + str(w1, 0) +
            " x " + str(kg1, 1) + " + " + str(w2, 0) + " x " + str(kg2, 1) + " - " + str(w3, 0) +
            " x " + str(kg3, 1) + " = " + str(mom, 1) + " t-m; displacement " + str(d1, 0) +
            " t; KG = " + str(mom, 1) + " / " + str(d1, 0) + " = " + str(kgf, 3) + " m";
        // The wrong values divide by the initial displacement, or treat the discharge as a load.
        const double wrongDisp = mom / disp;
        // Adding 2 x w3 x kg3 turns the subtracted moment into an added one. Likewise w3 is added
        // to the displacement instead of subtracted.
        const double wrongSign = (mom + 2 * w3 * kg3) / (disp + w1 + w2 + w3);
        const std::string tail = "\nKey words: KG by moments, GM = KM - KG, loading, discharging";
        if (v == 0) {
            // The third wrong value is a plain average of the four Kg figures.
            g.q = numericQuestion(
                rng, topic, stem + "What is her final KG, to two decimal places?", kgf, 2, " m",
                {wrongDisp, wrongSign, (kg0 + kg1 + kg2 + kg3) / 4.0}, calc + "." + tail, 2);
        } else if (v == 1) {
            g.q = numericQuestion(rng, topic,
                                  stem + "KM for the final displacement is " + str(km, 2) +
                                      " m. What is her final GM, to two decimal places?",
                                  km - kgf, 2, " m", {km - wrongDisp, km - wrongSign, km - kg0},
                                  calc + "; GM = " + str(km, 2) + " - " + str(kgf, 3) + " = " +
                                      str(km - kgf, 2) + " m." + tail,
                                  2);
        } else {
            // The free surface correction uses the final displacement. For example, 1500 / 10,600
            // = 0.142 m.
            const double fs = fsm / d1;
            // The wrong values ignore the correction, divide by the initial displacement scaled by
            // ten, or add the correction instead of subtracting it.
            g.q = numericQuestion(
                rng, topic,
                stem + "KM for the final displacement is " + str(km, 2) +
                    " m and the slack tanks give a free surface moment of " + str(fsm, 0) +
                    " t-m. What is her fluid GM, to two decimal places?",
                km - kgf - fs, 2, " m", {km - kgf, km - kgf - fsm / disp * 10.0, km - kgf + fs},
                calc + "; free surface correction = " + str(fsm, 0) + " / " + str(d1, 0) + " = " +
                    str(fs, 3) + " m; fluid GM = " + str(km, 2) + " - " + str(kgf, 3) + " - " +
                    str(fs, 3) + " = " + str(km - kgf - fs, 2) + " m." + tail +
                    ", free surface moment",
                2);
        }
    } else {
        // The deck cargo is between 100 and 1200 t.
        const double w = rng.uniformInt(10, 120) * 10.0;
        const double gmin = rng.stepped(0.15, 0.60, 0.05);
        const double km = roundTo(kg0 + rng.stepped(0.8, 2.5, 0.01), 2);
        // The final KG may rise no higher than KM less the least GM, where KM is taken as already
        // given for the loaded condition.
        const double kgMax = km - gmin;
        // Moments about the keel are solved for the cargo's Kg. For example, a 10,000 t ship at KG
        // 8.00 with a KG limit of 9.20 and 1000 t of cargo gives (9.20 x 11,000 - 80,000) / 1000 =
        // 21.2 m.
        const double kgw = (kgMax * (disp + w) - disp * kg0) / w;
        // A Kg outside 2 to 24 m leads to a fresh draw of the whole template, variant included.
        if (kgw < 2.0 || kgw > 24.0)
            return kgLoading(rng);
        g.p = {3.0, disp, kg0, km, 0, 0, 0, 0, 0, 0, gmin, w};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t has KG " + str(kg0, 2) + " m. " +
                str(w, 0) + " t of deck cargo are to be loaded; KM after loading will be " +
                str(km, 2) + " m and GM must not fall below " + str(gmin, 2) +
                " m. What is the highest Kg, to two decimal places, at which the cargo may be "
                "stowed?",
            kgw, 2, " m",
            {(kgMax * disp - disp * kg0) / w + kgMax, km + gmin,
             (kgMax * (disp + w) - disp * kg0) / disp},
            "Highest final KG = KM - least GM = " + str(km, 2) + " - " + str(gmin, 2) + " = " +
                str(kgMax, 2) + " m; moments: " + str(kgMax, 2) + " x " + str(disp + w, 0) + " = " +
                str(disp, 0) + " x " + str(kg0, 2) + " + " + str(w, 0) + " x Kg, so Kg = " +
                str(kgw, 2) + " m.\nKey words: maximum KG, minimum GM, deck cargo, moments",
            2);
    }
    return g;
}

// p: variant (0 list after loading, 1 transfer to upright, 2 ballast to upright, 3 list after
//    discharging), displacement t, GM m, weight t or list deg, distance m, side (+1 starboard)
Generated listCorrection(Rng& rng) {
    // Forms 0 and 3 ask for the list after loading or discharging on one side. Forms 1 and 2 ask
    // for the ballast needed to bring her upright, by transfer or by filling a tank.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Correcting a list by loading or transferring weight";
    const double disp = rng.uniformInt(50, 400) * 100.0;
    const double gm = rng.stepped(0.30, 2.00, 0.01);
    // +1 is starboard and -1 is port. Only the text depends on it.
    const int side = rng.chance(50) ? 1 : -1;
    const std::string sideName = side > 0 ? "starboard" : "port";
    const std::string other = side > 0 ? "port" : "starboard";
    Generated g;
    if (v == 0 || v == 3) {
        double w = 0, d = 0, theta = 0;
        // The list uses the final displacement, and the loop redraws until it lies between 0.8 and
        // 12 degrees. For example, loading 100 t at 10 m with 10,000 t and a GM of 1.00 gives tan
        // = 1000 / 10,100 = 0.099, a list of 5.7 degrees.
        do {
            w = rng.uniformInt(4, 100) * 5.0;
            d = rng.stepped(3.0, 16.0, 0.5);
            theta = degOf(std::atan(w * d / ((v == 0 ? disp + w : disp - w) * gm)));
        } while (theta < 0.8 || theta > 12.0);
        g.p = {double(v), disp, gm, w, d, double(side)};
        // Loading on one side lists her to that side; discharging from one side, to the other.
        const std::string to = v == 0 ? sideName : other;
        // The side named in the first wrong option is the opposite of the key's side.
        const std::string away = v == 0 ? other : sideName;
        // Options print the list to one decimal with its side, so the key and the wrong options
        // differ in angle or side.
        auto text = [](double t, const std::string& s) { return fixed(t, 1) + "° to " + s; };
        // This is the same final displacement the loop used, repeated for the explanation.
        const double dd = v == 0 ? disp + w : disp - w;
        // The wrong options swap the side, use the other displacement, double or halve the list,
        // leave GM out, or add one degree.
        g.q =
            makeQuestion(rng, topic,
                         "A ship of displacement " + str(disp, 0) + " t is upright. She " +
                             (v == 0 ? "loads " : "discharges ") + str(w, 0) + " t " +
                             (v == 0 ? "into a space " : "from a space ") + str(d, 1) + " m to " +
                             sideName + " of the centreline; her GM after the operation is " +
                             str(gm, 2) + " m. What is the resulting list, to one decimal place?",
                         text(theta, to),
                         {text(theta, away),
                          text(degOf(std::atan(w * d / ((v == 0 ? disp - w : disp + w) * gm))), to),
                          text(2 * theta, to), text(theta / 2, to),
                          text(degOf(std::atan(w * d / dd)), to), text(theta + 1.0, to)},
                         "GG1 = w x d / final displacement = " + str(w, 0) + " x " + str(d, 1) +
                             " / " + str(dd, 0) + " = " + str(w * d / dd, 4) +
                             " m; tan(list) = GG1 / GM = " + str(w * d / dd / gm, 4) +
                             "; list = " + str(theta, 1) + "° to " + to + ", since G moves " +
                             (v == 0 ? "towards a weight loaded"
                                     : "away from a weight "
                                       "removed") +
                             ".\nKey words: list, GG1 = w d / displacement, tan(list) = GG1 / GM");
    } else {
        // The list to be removed is between 1 and 8 degrees.
        const double theta = rng.stepped(1.0, 8.0, 0.5);
        // A transfer lever between wing tanks is 10 to 30 m. The distance of a single tank from
        // the centreline is 5 to 15 m.
        const double d = v == 1 ? rng.stepped(10.0, 30.0, 0.5) : rng.stepped(5.0, 15.0, 0.5);
        // Both forms use the moment about the original displacement. For example, 10,000 t x 1.00
        // m x tan 4 degrees = 699.3 t-m, which over 20 m needs 35.0 t.
        const double w = disp * gm * std::tan(rad(theta)) / d;
        g.p = {double(v), disp, gm, theta, d, double(side)};
        const std::string stem = "A ship of displacement " + str(disp, 0) + " t and GM " +
                                 str(gm, 2) + " m lists " + str(theta, 1) + "° to " + sideName +
                                 " because of an off-centre weight. ";
        const std::string q =
            v == 1 ? stem +
                         "How many tonnes of ballast, to one decimal place, must be transferred "
                         "from a " +
                         sideName + " wing tank to a " + other + " wing tank whose centres are " +
                         str(d, 1) +
                         " m apart to bring her "
                         "upright?"
                   : stem +
                         "How many tonnes of ballast, to one decimal place, must be run into an "
                         "empty " +
                         other + " tank whose centre is " + str(d, 1) +
                         " m from the centreline to bring her upright (GM taken as unchanged)?";
        // The wrong values leave out GM or the lever, or double or halve the weight.
        g.q = numericQuestion(
            rng, topic, q, w, 1, " t",
            {disp * std::tan(rad(theta)) / d, w * 2.0, w / 2.0, disp * gm * std::tan(rad(theta))},
            "G is off the centreline by GG1 = GM x tan(list) = " + str(gm, 2) + " x tan " +
                str(theta, 1) + "° = " + str(gm * std::tan(rad(theta)), 4) +
                " m; the correcting moment w x d must equal displacement x GG1, so w = " +
                str(disp, 0) + " x " + str(gm * std::tan(rad(theta)), 4) + " / " + str(d, 1) +
                " = " + str(w, 1) + " t" +
                (v == 2 ? " (the moment of the existing list is about the original displacement, "
                          "so the added weight does not enter it)"
                        : "") +
                ".\nKey words: correcting list, transverse moment, GG1 = GM tan(list)",
            2);
    }
    return g;
}

// p: variant (0 new GM after a vertical shift, 1 weight to lower, 2 list after a diagonal
//    shift, 3 greatest height to raise), displacement, GM, weight t, vertical m (+ up),
//    transverse m, least GM or GM rise
Generated shiftG(Rng& rng) {
    // Form 0 asks for the GM after a vertical shift, form 1 for the weight to lower, form 2 for
    // the list after a lift and sideways move, and form 3 for how high a weight may be raised.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Shift of G when a weight is moved on board";
    const double disp = rng.uniformInt(40, 400) * 100.0;
    const double gm = rng.stepped(0.40, 2.00, 0.01);
    Generated g;
    const std::string tail = "\nKey words: shift of G, GG1 = w d / displacement, GM";
    if (v == 0) {
        const double w = rng.uniformInt(10, 200) * 5.0;
        // A positive h raises the weight and a negative h lowers it.
        const double h = rng.stepped(2.0, 15.0, 0.5) * (rng.chance(50) ? 1 : -1);
        // gg carries the sign of h, so gm - gg covers both directions. For example, 200 t raised 5
        // m in 10,000 t gives 0.10 m, and a GM of 1.00 becomes 0.90.
        const double gg = w * h / disp;
        // A GM below 0.1 m after the shift leads to a fresh draw. Only an upward move can cause
        // it.
        if (gm - gg < 0.1)
            return shiftG(rng);
        g.p = {0.0, disp, gm, w, h, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t has GM " + str(gm, 2) + " m. " +
                str(w, 0) + " t of cargo is moved " + str(std::fabs(h), 1) + " m vertically " +
                (h > 0 ? "upwards" : "downwards") + ". What is the new GM, to two decimal places?",
            gm - gg, 2, " m", {gm + gg, gm - gg * 10.0, gm - 2.0 * gg},
            "GG1 = " + str(w, 0) + " x " + str(std::fabs(h), 1) + " / " + str(disp, 0) + " = " +
                str(std::fabs(gg), 3) + " m " +
                (h > 0 ? "upwards, so GM falls" : "downwards, so GM rises") +
                ": GM = " + str(gm - gg, 2) + " m." + tail);
    } else if (v == 1) {
        const double h = rng.stepped(3.0, 15.0, 0.5);
        const double rise = rng.stepped(0.05, 0.40, 0.01);
        // For example, 10,000 t x 0.20 m / 5 m = 400 t.
        const double w = disp * rise / h;
        // The lowering distance is stored as negative, matching the sign convention of the
        // vertical slot.
        g.p = {1.0, disp, gm, 0, -h, 0, rise};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t must increase her GM by " +
                str(rise, 2) + " m by lowering cargo " + str(h, 1) +
                " m. How many tonnes, to the nearest tonne, must be lowered?",
            w, 0, " t", {disp * h / rise / 100.0, rise * h * 100.0, w * 2.0},
            "w = displacement x GG1 / distance = " + str(disp, 0) + " x " + str(rise, 2) + " / " +
                str(h, 1) + " = " + str(w, 0) + " t." + tail,
            1);
    } else if (v == 2) {
        double w = 0, h = 0, d = 0, gm1 = 0, theta = 0;
        // The lift first reduces GM, and the list is then taken with that reduced GM. The loop
        // redraws until GM stays at least 0.1 m and the list lies between 0.8 and 12 degrees. For
        // example, 200 t lifted 5 m in 10,000 t gives a GM of 0.90, and moving it 5 m gives tan =
        // 1000 / 9000, about 6.3 degrees.
        do {
            w = rng.uniformInt(10, 120) * 5.0;
            h = rng.stepped(1.0, 10.0, 0.5);
            d = rng.stepped(2.0, 14.0, 0.5);
            gm1 = gm - w * h / disp;
            theta = gm1 > 0.1 ? degOf(std::atan(w * d / (disp * gm1))) : 0;
        } while (gm1 < 0.1 || theta < 0.8 || theta > 12.0);
        g.p = {2.0, disp, gm, w, h, d, 0};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t has GM " + str(gm, 2) + " m. " +
                str(w, 0) + " t is lifted " + str(h, 1) + " m and moved " + str(d, 1) +
                " m to port. What is the resulting list, to one decimal place?",
            theta, 1, "°",
            {degOf(std::atan(w * d / (disp * gm))), degOf(std::atan(w * h / (disp * gm1))),
             theta * 2.0},
            "Vertical: GG1 = " + str(w, 0) + " x " + str(h, 1) + " / " + str(disp, 0) + " = " +
                str(w * h / disp, 3) + " m up, so GM = " + str(gm1, 3) +
                " m; transverse: GG2 = " + str(w, 0) + " x " + str(d, 1) + " / " + str(disp, 0) +
                " = " + str(w * d / disp, 3) + " m; tan(list) = " + str(w * d / disp, 3) + " / " +
                str(gm1, 3) + ", list " + str(theta, 1) + "° to port." + tail,
            2);
    } else {
        // The weight is between 50 and 1000 t.
        const double w = rng.uniformInt(10, 200) * 5.0;
        const double gmin = rng.stepped(0.15, 0.35, 0.05);
        // For example, (1.00 - 0.25) x 10,000 / 500 = 15.0 m.
        const double h = (gm - gmin) * disp / w;
        // The draw is repeated when the margin is very small or the height falls outside 0.5 to 30
        // m.
        if (gm - gmin < 0.05 || h > 30.0 || h < 0.5)
            return shiftG(rng);
        g.p = {3.0, disp, gm, w, h, 0, gmin};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t has GM " + str(gm, 2) +
                " m. Through how many metres, to two decimal places, may a weight of " + str(w, 0) +
                " t be raised before GM falls to " + str(gmin, 2) + " m?",
            h, 2, " m", {gm * disp / w, (gm - gmin) * w / disp * 100.0, (gm + gmin) * disp / w},
            "Allowed rise of G = " + str(gm, 2) + " - " + str(gmin, 2) + " = " + str(gm - gmin, 2) +
                " m; d = GG1 x displacement / w = " + str(gm - gmin, 2) + " x " + str(disp, 0) +
                " / " + str(w, 0) + " = " + str(h, 2) + " m." + tail);
    }
    return g;
}

// p: variant (0 aft draught, 1 forward draught, 2 trim change, 3 position keeping the aft
//    draught), LBP, F, A, LCF from AP, TPC, MCTC, weight t, position from AP
Generated trimLoad(Rng& rng) {
    // Forms 0 to 2 give the draughts and trim change after a load. Form 3 finds the position where
    // a load leaves the aft draught unchanged.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Draughts after loading a weight away from the centre of flotation";
    const double len = rng.uniformInt(90, 250);
    const double f = rng.stepped(4.0, 11.0, 0.01);
    // The aft draught ranges from 0.3 m less than forward to 1.5 m more.
    const double a = f + rng.stepped(-0.3, 1.5, 0.01);
    // The LCF lies between 1 m forward and 5 m aft of half-length, measured from the after
    // perpendicular.
    const double lcf = roundTo(len / 2.0 - rng.stepped(-1.0, 5.0, 0.1), 1);
    // TPC and MCTC scale with length and its square, so the figures stay in proportion across ship
    // sizes.
    const double tpc = roundTo(len * rng.stepped(0.13, 0.30, 0.001), 1);
    const double mctc = roundTo(len * len * rng.stepped(0.005, 0.012, 0.0001), 1);
    const double w = rng.uniformInt(10, 120) * 5.0;
    // The load is placed anywhere from 5 m inside either perpendicular.
    double x = rng.stepped(5.0, len - 5.0, 0.5);
    // The sinkage is in centimetres.
    const double s = w / tpc;
    Generated g;
    const std::string data = "A ship of LBP " + str(len, 0) + " m floats at draughts F " +
                             str(f, 2) + " m, A " + str(a, 2) + " m; TPC " + str(tpc, 1) +
                             ", MCTC " + str(mctc, 1) + " t-m/cm, LCF " + str(lcf, 1) +
                             " m forward of the after perpendicular. ";
    const std::string tail = "\nKey words: sinkage w / TPC, change of trim, MCTC, LCF";
    if (v <= 2) {
        // The trim is in centimetres and is positive by the stern when the weight is aft of the
        // LCF.
        const double t = w * (lcf - x) / mctc;  // + by the stern
        // The trim is shared in proportion to each perpendicular's distance from the LCF. For
        // example, LBP 100, LCF 48, TPC 20 and MCTC 150 with 200 t at 20 m give a sinkage of 10
        // cm, a trim of 37.33 cm, an aft change of +27.92 cm and a forward change of -9.41 cm.
        const double da = s + t * lcf / len, df = s - t * (len - lcf) / len;
        g.p = {double(v), len, f, a, lcf, tpc, mctc, w, x};
        const std::string stem = data + str(w, 0) + " t is loaded with its centre " + str(x, 1) +
                                 " m forward of the after perpendicular. ";
        const std::string calc =
            "Sinkage = " + str(w, 0) + " / " + str(tpc, 1) + " = " + str(s, 2) +
            " cm; trimming lever = " + str(std::fabs(lcf - x), 1) + " m " +
            (x < lcf ? "aft" : "forward") + " of the LCF; change of trim = " + str(w, 0) + " x " +
            str(std::fabs(lcf - x), 1) + " / " + str(mctc, 1) + " = " + str(std::fabs(t), 2) +
            " cm by the " + (t > 0 ? "stern" : "head") + "; aft change = " + str(s, 2) +
            (t > 0 ? " + " : " - ") + str(std::fabs(t), 2) + " x " + str(lcf, 1) + " / " +
            str(len, 0) + " = " + str(da, 2) + " cm; forward change = " + str(s, 2) +
            (t > 0 ? " - " : " + ") + str(std::fabs(t), 2) + " x " + str(len - lcf, 1) + " / " +
            str(len, 0) + " = " + str(df, 2) + " cm";
        if (v == 0) {
            // The wrong values swap the trim sign, take the whole trim at one end, or add a fixed
            // offset.
            g.q = numericQuestion(rng, topic,
                                  stem + "What is her new aft draught, to two decimal places?",
                                  a + da / 100.0, 2, " m",
                                  {a + (s - t * lcf / len) / 100.0, a + (s + t) / 100.0,
                                   a + (s + t / 2.0) / 100.0 + 0.05, a + s / 100.0 - 0.06},
                                  calc + "; A = " + str(a, 2) + " + " + str(da / 100.0, 3) + " = " +
                                      str(a + da / 100.0, 2) + " m." + tail,
                                  2);
        } else if (v == 1) {
            g.q = numericQuestion(rng, topic,
                                  stem + "What is her new forward draught, to two decimal places?",
                                  f + df / 100.0, 2, " m",
                                  {f + (s + t * (len - lcf) / len) / 100.0, f + (s - t) / 100.0,
                                   f + (s - t / 2.0) / 100.0 - 0.05, f + s / 100.0 + 0.06},
                                  calc + "; F = " + str(f, 2) + " + " + str(df / 100.0, 3) + " = " +
                                      str(f + df / 100.0, 2) + " m." + tail,
                                  2);
        } else {
            // The trim text carries the direction, so a sign slip becomes a visible wrong option.
            auto text = [](double c) {
                return fixed(std::fabs(c), 1) + " cm by the " + (c > 0 ? "stern" : "head");
            };
            // Trim changes under 2 cm lead to a fresh draw, so the rounded options differ clearly.
            if (std::fabs(t) < 2.0)
                return trimLoad(rng);
            // One wrong option measures the lever from midships. If that gives under 1 cm, half
            // the trim is used instead.
            g.q = makeQuestion(
                rng, topic, stem + "What is the change of trim, to one decimal place?", text(t),
                {text(-t),
                 std::fabs(w * (len / 2.0 - x) / mctc) >= 1.0 ? text(w * (len / 2.0 - x) / mctc)
                                                              : text(t / 2.0),
                 text(t * 2.0), text(t / 10.0), text(t + (t > 0 ? 10.0 : -10.0))},
                calc + "." + tail);
        }
    } else {
        // The aft draught is unchanged when the sinkage equals the trim by the head at the after
        // perpendicular: w / TPC = w x d / MCTC x LCF / LBP. The weight cancels out. For example,
        // 150 x 100 / (20 x 48) = 15.6 m forward of an LCF at 48 m gives 63.6 m.
        x = lcf + mctc * len / (tpc * lcf);
        // A position within 3 m of the forward perpendicular leads to a fresh draw.
        if (x > len - 3.0)
            return trimLoad(rng);
        g.p = {3.0, len, f, a, lcf, tpc, mctc, w, x};
        g.q = numericQuestion(
            rng, topic,
            data + "How far forward of the after perpendicular, to one decimal place, must " +
                str(w, 0) + " t be loaded so that the aft draught does not change?",
            x, 1, " m",
            {lcf - mctc * len / (tpc * lcf), lcf + mctc / tpc,
             len / 2.0 + mctc * len / (tpc * lcf)},
            "The aft draught stays the same when the trim by the head at the stern equals the "
            "sinkage: w / TPC = w x d / MCTC x LCF / LBP, so d = MCTC x LBP / (TPC x LCF) = " +
                str(mctc, 1) + " x " + str(len, 0) + " / (" + str(tpc, 1) + " x " + str(lcf, 1) +
                ") = " + str(x - lcf, 2) + " m forward of the LCF, i.e. " + str(x, 1) +
                " m from the after perpendicular (independent of the weight)." + tail,
            2);
    }
    return g;
}

// p: variant (0 sinkage, 1 new draught with an empty compartment, 2 remaining freeboard, 3 lost
//    volume), length, breadth, depth, draught, compartment length, permeability
Generated bilging(Rng& rng) {
    // Form 0 asks for the sinkage, form 1 for the new draught of an empty compartment, form 2 for
    // the remaining freeboard, and form 3 for the volume lost.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Sinkage when a compartment is bilged";
    const double len = rng.uniformInt(40, 120);
    const double b = rng.uniformInt(10, 24);
    const double depth = rng.stepped(4.0, 9.0, 0.1);
    const double t = roundTo(depth * rng.stepped(0.40, 0.70, 0.01), 1);
    // The compartment is 4 m long up to one sixth of the barge's length.
    const double l = rng.stepped(4.0, len / 6.0, 0.5);
    // An empty compartment has permeability 1. The other forms pick a typical value.
    const double mu = v == 1 ? 1.0 : rng.pick({0.60, 0.85, 0.95});
    // For a box, breadth cancels out: the lost volume is mu x l x B x T over the intact waterplane
    // (L - mu x l) x B. For example, L 80, l 10, T 4 and mu 0.85 give 34 / 71.5 = 0.476 m.
    const double sink = mu * l * t / (len - mu * l);
    const double tNew = t + sink;
    Generated g;
    g.p = {double(v), len, b, depth, t, l, mu};
    const std::string stem = "A box-shaped barge " + str(len, 0) + " m x " + str(b, 0) + " m x " +
                             str(depth, 1) + " m deep floats at an even-keel draught of " +
                             str(t, 1) + " m. " +
                             (v == 1 ? "An empty midship compartment " : "A midship compartment ") +
                             str(l, 1) + " m long, extending the full breadth" +
                             (v == 1 ? "" : ", permeability " + str(mu, 2)) + ", is bilged. ";
    const std::string calc =
        "Lost buoyancy method: volume lost = permeability x l x B x d = " + str(mu, 2) + " x " +
        str(l, 1) + " x " + str(b, 0) + " x " + str(t, 1) + " = " + str(mu * l * b * t, 1) +
        " m³; intact waterplane = (L - permeability x l) x B = " + str(len - mu * l, 2) + " x " +
        str(b, 0) + " = " + str((len - mu * l) * b, 1) +
        " m²; sinkage = " + str(mu * l * b * t, 1) + " / " + str((len - mu * l) * b, 1) + " = " +
        str(sink, 3) + " m";
    const std::string tail = "\nKey words: bilging, lost buoyancy, permeability, sinkage";
    if (v == 0) {
        // The wrong values divide by the whole length, or leave permeability out of one or both
        // places.
        g.q = numericQuestion(rng, topic, stem + "What is the sinkage, to two decimal places?",
                              sink, 2, " m", {l * t / len, mu * l * t / len, l * t / (len - l)},
                              calc + "." + tail, 2);
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic, stem + "What is her new draught, to two decimal places?",
                              tNew, 2, " m",
                              {t + l * t / len, t + l * t / (len + l), t * 2.0 * l / len + t + 0.1},
                              calc + "; new draught = " + str(t, 1) + " + " + str(sink, 3) + " = " +
                                  str(tNew, 2) + " m." + tail,
                              2);
    } else if (v == 2) {
        // A remaining freeboard under 0.2 m leads to a fresh draw.
        if (depth - tNew < 0.2)
            return bilging(rng);
        g.q = numericQuestion(rng, topic, stem + "What freeboard remains, to two decimal places?",
                              depth - tNew, 2, " m",
                              {depth - t, depth - t - mu * l * t / len - 0.05, depth - tNew - sink},
                              calc + "; freeboard = " + str(depth, 1) + " - " + str(tNew, 3) +
                                  " = " + str(depth - tNew, 2) + " m." + tail,
                              2);
    } else {
        // The wrong values ignore permeability, use the depth instead of the draught, or take the
        // complement of the permeability.
        g.q = numericQuestion(
            rng, topic,
            stem + "What volume of buoyancy is lost at the original draught, to one decimal place?",
            mu * l * b * t, 1, " m³", {l * b * t, mu * l * b * depth, (1 - mu) * l * b * t},
            "Volume lost = permeability x l x B x draught = " + str(mu, 2) + " x " + str(l, 1) +
                " x " + str(b, 0) + " x " + str(t, 1) + " = " + str(mu * l * b * t, 1) +
                " m³ (permeability is the share of the space that water can fill)." + tail);
    }
    return g;
}

// p: variant (0 inflow, 1 time to fill, 2 time with a pump running, 3 rectangular crack),
//    diameter cm or crack length cm, crack width cm, head m, compartment m3, pump m3/h
Generated floodingRate(Rng& rng) {
    // Forms 0 and 3 ask for the inflow through a round hole or a crack, form 1 for the time to
    // admit a volume, and form 2 for the time with a pump running.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Inflow through hull damage and time to flood";
    const double dcm = rng.stepped(4.0, 20.0, 0.5);
    const double lcm = rng.stepped(20.0, 120.0, 5.0), wcm = rng.stepped(0.5, 4.0, 0.5);
    const double h = rng.stepped(1.0, 8.0, 0.1);
    // Centimetres are converted to square metres by 1e4. Crack area is length times width, and a
    // round hole uses pi d² / 4.
    const double area = v == 3 ? lcm * wcm / 1e4 : kPi * dcm * dcm / 4.0 / 1e4;
    // This is the free-fall velocity for the head of water.
    const double vel = std::sqrt(2.0 * 9.81 * h);
    // This applies the discharge coefficient of 0.6 and converts m³/s to m³/h. For example, a 10
    // cm hole under a 4 m head gives 0.007854 x 8.86 x 0.6 x 3600 = 150.3 m³/h.
    const double q = 0.6 * area * vel * 3600.0;
    const double vol = rng.uniformInt(20, 400) * 5.0;
    // The pump takes 20 % to 80 % of the inflow, rounded to 5 m³/h and never less than 5.
    const double pump = std::max(5.0, std::round(q * rng.stepped(0.2, 0.8, 0.05) / 5.0) * 5.0);
    // In the pump form, a pump above 85 % of the inflow leads to a fresh draw, so the net inflow
    // stays positive and the time finite.
    if (v == 2 && pump > 0.85 * q)
        return floodingRate(rng);
    Generated g;
    g.p = {double(v), v == 3 ? lcm : dcm, wcm, h, vol, pump};
    const std::string hole =
        v == 3 ? "a crack " + str(lcm, 0) + " cm long and " + str(wcm, 1) + " cm wide"
               : "a round hole " + str(dcm, 1) + " cm in diameter";
    const std::string stem = "Water enters a compartment through " + hole + " whose centre is " +
                             str(h, 1) +
                             " m below the waterline. Take the inflow as Q = 0.6 x A x "
                             "sqrt(2 g h), with g = 9.81 m/s². ";
    const std::string calc = "A = " + str(area, 5) + " m²; sqrt(2 x 9.81 x " + str(h, 1) +
                             ") = " + str(vel, 3) + " m/s; Q = 0.6 x " + str(area, 5) + " x " +
                             str(vel, 3) + " = " + str(q / 3600.0, 5) + " m³/s = " + str(q, 1) +
                             " m³/h";
    const std::string tail = "\nKey words: flooding, inflow through a hole, head of water, pumps";
    // This is the inflow without the coefficient, used as a distractor in every form.
    const double noCd = area * vel * 3600.0;
    if (v == 0 || v == 3) {
        g.q = numericQuestion(
            rng, topic, stem + "What is the inflow, in m³ per hour to the nearest whole number?", q,
            0, " m³/h", {noCd, q / 60.0, 0.6 * area * 2.0 * 9.81 * h * 3600.0}, calc + "." + tail,
            2);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            stem + "Taking the head as constant, how many minutes, to the nearest minute, until " +
                str(vol, 0) + " m³ have entered?",
            vol / q * 60.0, 0, " min", {vol / noCd * 60.0, vol / q, vol / q * 60.0 * 2.0},
            calc + "; time = " + str(vol, 0) + " / " + str(q, 1) +
                " x 60 = " + str(vol / q * 60.0, 0) + " min." + tail,
            2);
    } else {
        // The compartment fills at the inflow less what the pump removes.
        const double net = q - pump;
        g.q = numericQuestion(
            rng, topic,
            stem + "A pump removing " + str(pump, 0) +
                " m³/h is started. Taking the head as constant, how many minutes, to the nearest "
                "minute, until " +
                str(vol, 0) + " m³ of water have accumulated?",
            vol / net * 60.0, 0, " min",
            {vol / q * 60.0, vol / (q + pump) * 60.0, vol / (noCd - pump) * 60.0},
            calc + "; net inflow = " + str(q, 1) + " - " + str(pump, 0) + " = " + str(net, 1) +
                " m³/h; time = " + str(vol, 0) + " / " + str(net, 1) +
                " x 60 = " + str(vol / net * 60.0, 0) + " min." + tail,
            2);
    }
    return g;
}

// p: variant (0 draught in sea water, 1 displacement at the same draught, 2 TPC in dock water,
//    3 cargo still to load), dock water density kg/m3, displacement t, TPC in sea water, draught
//    m, summer draught m
Generated densityDraught(Rng& rng) {
    // Form 0 asks for the draught in sea water, form 1 for the displacement in dock water, form 2
    // for the TPC in dock water, and form 3 for the cargo still to load.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Draught and displacement in dock water and sea water";
    // The dock water density is between 1000 and 1020 kg/m³.
    const double rho = rng.uniformInt(1000, 1020);
    const double disp = rng.uniformInt(50, 800) * 100.0;
    const double tpc = rng.stepped(12.0, 70.0, 0.1);
    // The FWA is in millimetres. For example, 20,000 / (4 x 40) = 125 mm.
    const double fwa = disp / (4.0 * tpc);  // mm
    // The allowance is in proportion to how far the density is from 1025. For example, 1010 kg/m³
    // gives 125 x 15 / 25 = 75 mm.
    const double dwa = fwa * (1025.0 - rho) / 25.0;
    const double t = rng.stepped(5.0, 14.0, 0.01);
    // The summer draught is 0.10 to 0.80 m above the present draught, so form 3 always leaves
    // cargo to load.
    const double summer = roundTo(t + rng.stepped(0.10, 0.80, 0.01), 2);
    Generated g;
    g.p = {double(v), rho, disp, tpc, t, summer};
    const std::string fw = "FWA = displacement / (4 x TPC) = " + str(disp, 0) + " / (4 x " +
                           str(tpc, 1) + ") = " + str(fwa, 1) +
                           " mm; dock water allowance = FWA x "
                           "(1025 - " +
                           str(rho, 0) + ") / 25 = " + str(dwa, 1) + " mm";
    const std::string tail = "\nKey words: dock water allowance, FWA, density, TPC";
    if (v == 0) {
        // The wrong values sink instead of rise, use the full FWA, or divide by 100 instead of
        // 1000 when converting from millimetres.
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t, TPC " + str(tpc, 1) +
                " in sea water, floats at a mean draught of " + str(t, 2) +
                " m in dock water of density " + str(rho, 0) +
                " kg/m³. What will her mean draught be in sea water of 1025 kg/m³, to two "
                "decimal places?",
            t - dwa / 1000.0, 2, " m", {t + dwa / 1000.0, t - fwa / 1000.0, t - dwa / 100.0},
            fw + "; she rises by it on reaching denser water: " + str(t, 2) + " - " +
                str(dwa / 1000.0, 3) + " = " + str(t - dwa / 1000.0, 2) +
                " m (Load Line Convention).\n" + tail.substr(1),
            2);
    } else if (v == 1) {
        // The same draught means the same volume, so displacement scales with density.
        g.q = numericQuestion(
            rng, topic,
            "At a given draught a ship displaces " + str(disp, 0) +
                " t in sea water of 1025 kg/m³. What does she displace at the same draught in "
                "dock water of " +
                str(rho, 0) + " kg/m³, to the nearest tonne?",
            disp * rho / 1025.0, 0, " t",
            {disp * 1025.0 / rho, disp - (1025.0 - rho), disp * rho / 1000.0},
            "Displacement = volume x density; the same draught gives the same volume, so " +
                str(disp, 0) + " x " + str(rho, 0) + " / 1025 = " + str(disp * rho / 1025.0, 0) +
                " t." + tail);
    } else if (v == 2) {
        // TPC also scales with density, since the waterplane area is unchanged.
        g.q = numericQuestion(
            rng, topic,
            "A ship's TPC in sea water of 1025 kg/m³ is " + str(tpc, 1) +
                ". What is her TPC in dock water of " + str(rho, 0) +
                " kg/m³, to two decimal places?",
            tpc * rho / 1025.0, 2, "",
            {tpc * 1025.0 / rho, tpc * rho / 1000.0, tpc - (1025.0 - rho) / 100.0 - 0.1},
            "TPC = waterplane area x density / 100, so it changes in proportion to density: " +
                str(tpc, 1) + " x " + str(rho, 0) + " / 1025 = " + str(tpc * rho / 1025.0, 2) +
                "." + tail);
    } else {
        // In dock water she may load below the summer mark by the allowance.
        const double perm = summer + dwa / 1000.0;
        // Cargo loaded in dock water sinks her by the dock-water TPC, not the sea-water TPC.
        const double tpcDw = tpc * rho / 1025.0;
        // Metres become centimetres times tonnes per centimetre. For example, (10.075 - 9.50) x
        // 100 x 39.41 = 2266 t.
        const double cargo = (perm - t) * 100.0 * tpcDw;
        g.q = numericQuestion(
            rng, topic,
            "A ship of summer displacement " + str(disp, 0) + " t, TPC " + str(tpc, 1) +
                " in sea water and summer draught " + str(summer, 2) +
                " m, is loading in dock water of " + str(rho, 0) + " kg/m³ at a mean draught of " +
                str(t, 2) +
                " m. How many tonnes more, to the nearest tonne, may she load to float at her "
                "summer load line in sea water?",
            cargo, 0, " t",
            {(summer - t) * 100.0 * tpcDw, (perm - t) * 100.0 * tpc,
             (summer - dwa / 1000.0 - t) * 100.0 * tpcDw},
            fw + "; she may load to " + str(summer, 2) + " + " + str(dwa / 1000.0, 3) + " = " +
                str(perm, 3) + " m; TPC in dock water = " + str(tpcDw, 2) + "; cargo = (" +
                str(perm, 3) + " - " + str(t, 2) + ") x 100 x " + str(tpcDw, 2) + " = " +
                str(cargo, 0) + " t." + tail,
            2);
    }
    return g;
}

// p: variant (0 pressure at a pressed-up tank top, 1 load on a manhole cover, 2 pressure at a
//    depth, 3 load on a watertight door), density t/m3, head m, width m, height m
Generated hydrostaticLoad(Rng& rng) {
    // Forms 0 and 1 are a tank pressed up with fresh or sea water. Forms 2 and 3 are a flooded
    // compartment in sea water.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Hydrostatic pressure and load on tank tops, covers and doors";
    // Only the pressed-up tank can hold fresh water.
    const double rho = v <= 1 ? rng.pick({1.000, 1.025}) : 1.025;
    const double h = v <= 1 ? rng.stepped(1.5, 12.0, 0.1) : rng.stepped(2.0, 14.0, 0.1);
    // A manhole cover takes standard sizes in metres. Other forms draw a door-sized opening, which
    // only form 3 uses.
    const double w = v == 1 ? rng.pick({0.40, 0.45, 0.50, 0.60}) : rng.stepped(0.7, 1.4, 0.05);
    const double ht = v == 1 ? rng.pick({0.60, 0.65, 0.70, 0.80}) : rng.stepped(1.4, 2.0, 0.05);
    // t/m³ x m/s² x m gives kN/m², which is kPa. For example, 1.025 x 9.81 x 5.0 = 50.3 kPa.
    const double p = rho * 9.81 * h;
    Generated g;
    g.p = {double(v), rho, h, w, ht};
    const std::string water = rho > 1.01 ? "sea water (1.025 t/m³)" : "fresh water (1.000 t/m³)";
    const std::string law = "Pressure = density x g x head = ";
    const std::string tail = "\nKey words: hydrostatic pressure, head, kPa, watertight integrity";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A ballast tank is pressed up with " + water +
                " to test its tightness, with the "
                "water standing " +
                str(h, 1) +
                " m up the air pipe above the tank top. What is the "
                "pressure on the tank top, in kPa to one decimal place (g = 9.81 m/s²)?",
            p, 1, " kPa", {rho * h, 9.81 * h * (rho > 1.01 ? 1.0 : 1.025), p / 2.0},
            law + str(rho, 3) + " x 9.81 x " + str(h, 1) + " = " + str(p, 1) + " kN/m² (kPa)." +
                tail);
    } else if (v == 1) {
        // For example, 50.28 kPa on a 0.50 m by 0.70 m cover gives 17.6 kN.
        const double f = p * w * ht;
        g.q = numericQuestion(
            rng, topic,
            "A tank pressed up with " + water + " has the water " + str(h, 1) +
                " m up the air pipe above the tank top. What load acts on a manhole cover of " +
                str(w * 1000, 0) + " mm x " + str(ht * 1000, 0) +
                " mm in the tank top, in kN to one decimal place (g = 9.81 m/s²)?",
            f, 1, " kN", {p, rho * h * w * ht, f * 9.81},
            law + str(rho, 3) + " x 9.81 x " + str(h, 1) + " = " + str(p, 2) +
                " kPa; load = " + str(p, 2) + " x " + str(w, 2) + " x " + str(ht, 2) + " = " +
                str(f, 1) + " kN." + tail,
            2);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            "A compartment is flooded from the sea. What is the water pressure on the adjoining "
            "watertight bulkhead at a point " +
                str(h, 1) +
                " m below the outside waterline, in "
                "kPa to one decimal place (sea water 1.025 t/m³, g = 9.81 m/s²)?",
            p, 1, " kPa", {1.025 * h, 9.81 * h, p * 1.5},
            law + "1.025 x 9.81 x " + str(h, 1) + " = " + str(p, 1) + " kPa." + tail);
    } else {
        // For a vertical rectangle the average pressure acts at its centroid, half the height
        // below the top edge. For example, a top edge 3.0 m down on a 1.8 m door gives 3.9 m.
        const double centre = h + ht / 2.0;
        // Continuing the example, 1.025 x 9.81 x 3.9 x 1.0 x 1.8 = 70.6 kN.
        const double f = 1.025 * 9.81 * centre * w * ht;
        g.q = numericQuestion(
            rng, topic,
            "A watertight door " + str(w, 2) + " m wide and " + str(ht, 2) +
                " m high has its top edge " + str(h, 1) +
                " m below the waterline of a flooded compartment. What is the total water load "
                "on the door, in kN to one decimal place (sea water 1.025 t/m³, g = 9.81 m/s²)?",
            f, 1, " kN",
            {1.025 * 9.81 * h * w * ht, 1.025 * 9.81 * (h + ht) * w * ht, 1.025 * centre * w * ht},
            "The load acts at the door's centroid: depth " + str(h, 1) + " + " + str(ht, 2) +
                " / 2 = " + str(centre, 3) + " m; pressure = 1.025 x 9.81 x " + str(centre, 3) +
                " = " + str(1.025 * 9.81 * centre, 2) +
                " kPa; load = pressure x area = " + str(1.025 * 9.81 * centre, 2) + " x " +
                str(w * ht, 4) + " = " + str(f, 1) + " kN." + tail,
            2);
    }
    return g;
}

// p: variant (0 GM during the lift, 1 list at an outreach, 2 greatest outreach, 3 rise of G
//    lifting a weight on board), displacement t, KG m, KM m, weight t, head height m, outreach
//    m or list limit deg, Kg of the weight on board
Generated heavyLift(Rng& rng) {
    // Form 0 asks for the GM with the load hanging, form 1 for the list at an outreach, form 2 for
    // the greatest outreach within a list limit, and form 3 for the rise of G on lifting a package
    // already on board.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Heavy lift with the ship's crane: GM and list";
    const double disp = rng.uniformInt(60, 250) * 100.0;
    const double kg = rng.stepped(6.0, 9.0, 0.01);
    const double w = rng.uniformInt(8, 60) * 5.0;
    const double head = rng.stepped(18.0, 32.0, 0.5);
    // Once lifted, the weight acts at the crane head. For example, (10,000 x 7.50 + 100 x 25) /
    // 10,100 = 7.673 m.
    const double kgLift = (disp * kg + w * head) / (disp + w);
    // KM is set 0.4 to 1.8 m above the lifting KG, so the GM in the hanging condition is positive.
    const double km = roundTo(kgLift + rng.stepped(0.4, 1.8, 0.01), 2);
    const double gm = km - kgLift;
    const double out = rng.stepped(8.0, 20.0, 0.5);
    const double lim = rng.pick({3.0, 5.0, 7.0});
    Generated g;
    const std::string stem =
        "A ship of displacement " + str(disp, 0) + " t (before the lift) and KG " + str(kg, 2) +
        " m lifts a " + str(w, 0) + " t package from the quay with her crane, whose head is " +
        str(head, 1) + " m above the keel. KM for the displacement with the package is " +
        str(km, 2) + " m. ";
    const std::string calc = "Once lifted, the weight acts at the crane head: KG = (" +
                             str(disp, 0) + " x " + str(kg, 2) + " + " + str(w, 0) + " x " +
                             str(head, 1) + ") / " + str(disp + w, 0) + " = " + str(kgLift, 3) +
                             " m; GM = " + str(km, 2) + " - " + str(kgLift, 3) + " = " +
                             str(gm, 3) + " m";
    const std::string tail = "\nKey words: heavy lift, suspended weight acts at the head, list";
    if (v == 0) {
        g.p = {0.0, disp, kg, km, w, head, 0, 0};
        // The wrong values ignore the lift, divide by the displacement without the package, or add
        // half the shift back.
        g.q = numericQuestion(
            rng, topic,
            stem +
                "What is her GM with the package hanging from the crane, to "
                "two decimal places?",
            gm, 2, " m",
            {km - kg, km - (disp * kg + w * head) / disp, km - kgLift + w * head / disp / 2.0},
            calc + "." + tail, 2);
    } else if (v == 1) {
        // The list uses the displacement with the package and the reduced GM.
        const double theta = degOf(std::atan(w * out / ((disp + w) * gm)));
        g.p = {1.0, disp, kg, km, w, head, out, 0};
        g.q =
            numericQuestion(rng, topic,
                            stem + "What is the list, to one decimal place, when the package is " +
                                str(out, 1) + " m from the centreline?",
                            theta, 1, "°",
                            {degOf(std::atan(w * out / ((disp + w) * (km - kg)))),
                             degOf(std::atan(w * out / (disp * gm))) + 0.5, theta * 2.0},
                            calc + "; tan(list) = w x d / (displacement x GM) = " + str(w, 0) +
                                " x " + str(out, 1) + " / (" + str(disp + w, 0) + " x " +
                                str(gm, 3) + "), list = " + str(theta, 1) + "°." + tail,
                            2);
    } else if (v == 2) {
        // This solves the list formula for the lever. For example, tan 5 degrees x 10,100 x 0.80 /
        // 100 = 7.1 m.
        const double d = std::tan(rad(lim)) * (disp + w) * gm / w;
        g.p = {2.0, disp, kg, km, w, head, lim, 0};
        g.q = numericQuestion(
            rng, topic,
            stem + "The list must not exceed " + str(lim, 0) +
                "°. What is the greatest distance from the centreline, to one decimal place, to "
                "which the package may be swung?",
            d, 1, " m",
            {std::tan(rad(lim)) * (disp + w) * (km - kg) / w,
             std::tan(rad(lim)) * disp * gm / w / 2.0, d * 2.0},
            calc + "; d = tan(" + str(lim, 0) + "°) x " + str(disp + w, 0) + " x " + str(gm, 3) +
                " / " + str(w, 0) + " = " + str(d, 1) + " m." + tail,
            2);
    } else {
        // In form 3 the package starts on board at this Kg, so only the lift from there to the
        // head moves G.
        const double kgw = rng.stepped(2.0, 12.0, 0.5);
        // The displacement already includes the package. For example, 100 x (25.0 - 6.0) / 10,000
        // = 0.190 m.
        const double rise = w * (head - kgw) / disp;
        g.p = {3.0, disp, kg, km, w, head, 0, kgw};
        g.q = numericQuestion(
            rng, topic,
            "A ship of displacement " + str(disp, 0) + " t (including the package) lifts a " +
                str(w, 0) + " t package stowed on board at Kg " + str(kgw, 1) +
                " m with her crane, whose head is " + str(head, 1) +
                " m above the keel. By how many metres, to three decimal places, does G rise as "
                "soon as the package leaves the deck?",
            rise, 3, " m", {w * head / disp, w * (head - kgw) / (disp + w) + 0.004, rise * 10.0},
            "The weight acts at the crane head as soon as it is lifted: GG1 = w x (head - Kg) / "
            "displacement = " +
                str(w, 0) + " x (" + str(head, 1) + " - " + str(kgw, 1) + ") / " + str(disp, 0) +
                " = " + str(rise, 3) + " m." + tail);
    }
    return g;
}

// ---- manoeuvring and anchoring -------------------------------------------------------------

constexpr double kKnotMs = 1852.0 / 3600.0;

// p: variant (0 distance before the course-change point, 1 minutes before it, 2 distance from
//    speed and rate of turn, 3 time to complete the turn, 4 wheel-over for 90° from advance),
//    alteration deg, radius nm, speed kn, rate of turn deg/min, advance m, transfer m
Generated wheelOver(Rng& rng) {
    // Forms 0 and 1 give the distance and time before the course-change point for a given radius.
    // Form 2 finds the distance from the rate of turn, form 3 the time for the turn, and form 4
    // reads the wheel-over from the advance.
    const int v = rng.uniformInt(0, 4);
    const char* topic = "Wheel-over point for a planned alteration of course";
    // The alteration is between 20 and 120 degrees in steps of 5.
    const double alt = rng.uniformInt(4, 24) * 5.0;
    const double r = rng.stepped(0.3, 1.5, 0.05);
    const double s = rng.stepped(8.0, 18.0, 0.5);
    const double rot = rng.uniformInt(10, 40);
    // tan(A / 2) is the factor from the radius to the distance between the wheel-over point and
    // the point where the tracks cross.
    const double half = std::tan(rad(alt / 2.0));
    Generated g;
    g.p = {double(v), alt, r, s, rot, 0, 0};
    const std::string rule =
        "The turn follows an arc of radius R that touches both tracks; it "
        "starts R x tan(alteration / 2) before the course-change point "
        "(where the tracks cross). ";
    const std::string tail = "\nKey words: wheel-over point, radius of turn, rate of turn";
    if (v <= 1) {
        // For example, a radius of 0.8 nm and 60 degrees give 0.8 x 0.577 = 0.46 nm.
        const double d = r * half;
        const std::string stem = "A ship at " + str(s, 1) + " knots is to alter course " +
                                 str(alt, 0) +
                                 "° at a course-change point, turning on a radius "
                                 "of " +
                                 str(r, 2) + " nm. ";
        if (v == 0) {
            // The wrong values use the tangent of the whole angle, a chord, or the radius itself.
            g.q = numericQuestion(
                rng, topic,
                stem +
                    "How far before the course-change point, in nautical miles to two decimal "
                    "places, is the wheel-over point?",
                d, 2, " nm", {r * std::tan(rad(alt)), r * std::sin(rad(alt / 2.0)) * 2.0, r},
                rule + str(r, 2) + " x tan(" + str(alt / 2.0, 1) + "°) = " + str(d, 2) + " nm." +
                    tail);
        } else {
            // Continuing the example, 0.462 nm at 12 kn is 2.3 minutes.
            g.q = numericQuestion(
                rng, topic,
                stem +
                    "How many minutes, to one decimal place, before reaching the course-change "
                    "point must the wheel be put over?",
                d / s * 60.0, 1, " min",
                {r * std::tan(rad(alt)) / s * 60.0, r / s * 60.0, d / s * 100.0},
                rule + "Distance = " + str(r, 2) + " x tan(" + str(alt / 2.0, 1) +
                    "°) = " + str(d, 3) + " nm; at " + str(s, 1) + " kn that is " +
                    str(d / s * 60.0, 1) + " min." + tail,
                2);
        }
    } else if (v == 2) {
        // Degrees per minute become radians per hour, and speed in nm/h divided by that gives the
        // radius in nm. For example, 12 kn at 20 degrees a minute is 20.94 rad/h, giving 0.573 nm.
        const double rr = s / (rot * 60.0 * kPi / 180.0);
        const double d = rr * half;
        g.q = numericQuestion(
            rng, topic,
            "A ship at " + str(s, 1) + " knots will alter course " + str(alt, 0) +
                "° at a steady rate of turn of " + str(rot, 0) +
                "° per minute. How far before the course-change point, in nautical miles to two "
                "decimal places, is the wheel-over point?",
            d, 2, " nm", {rr, rr * std::tan(rad(alt)), s / rot * half},
            "Radius = speed / rate of turn in radians per hour = " + str(s, 1) + " / (" +
                str(rot, 0) + " x 60 / 57.3) = " + str(rr, 3) + " nm. " + rule + str(rr, 3) +
                " x tan(" + str(alt / 2.0, 1) + "°) = " + str(d, 2) + " nm." + tail,
            2);
    } else if (v == 3) {
        // For a steady rate of turn, the time only depends on the angle. For example, 90 degrees
        // at 15 degrees a minute takes 6.0 minutes.
        g.q = numericQuestion(
            rng, topic,
            "At a steady rate of turn of " + str(rot, 0) +
                "° per minute, how long, in minutes to one decimal place, does an alteration of " +
                str(alt, 0) + "° take?",
            alt / rot, 1, " min", {alt / rot * 2.0, alt / rot / 2.0, 360.0 / rot},
            "Time = alteration / rate of turn = " + str(alt, 0) + " / " + str(rot, 0) + " = " +
                str(alt / rot, 1) + " min." + tail);
    } else {
        // The advance is between 500 and 1500 m.
        const double adv = rng.uniformInt(50, 150) * 10.0;
        // The transfer is drawn as 40 % to 60 % of the advance.
        const double tr = roundTo(adv * rng.stepped(0.40, 0.60, 0.01), -1);
        // The alteration slot is fixed at 90 degrees because the data are for a 90-degree turn.
        g.p = {4.0, 90.0, 0, s, 0, adv, tr};
        g.q = numericQuestion(
            rng, topic,
            "A ship's manoeuvring data give an advance of " + str(adv, 0) +
                " m and a transfer of " + str(tr, 0) +
                " m for a 90° turn at her present speed. She is to alter 90° onto a "
                "new track that crosses her present track at right angles. How far before that "
                "crossing, in metres to the nearest whole number, should the wheel be put over?",
            adv, 0, " m", {tr, adv - tr, adv + tr},
            "Advance is the distance made good along the original course until the heading has "
            "changed 90°; at that moment the ship heads along the new track and lies on it. So "
            "the wheel goes over " +
                str(adv, 0) + " m before the crossing; the transfer (" + str(tr, 0) +
                " m) is her sideways displacement.\nKey words: advance, transfer, "
                "wheel-over point, turning circle");
    }
    return g;
}

// p: variant (0 distance, 1 time, 2 speed after a time, 3 deceleration, 4 distance still to
//    run), speed kn, stopping time min, distance nm, elapsed min
Generated stopping(Rng& rng) {
    // Form 0 asks for the stopping distance, form 1 for the time, form 2 for the speed after a
    // while, form 3 for the deceleration, and form 4 for the distance still to run.
    const int v = rng.uniformInt(0, 4);
    const char* topic = "Stopping distance and time with uniform deceleration";
    const double s = rng.stepped(6.0, 20.0, 0.5);
    const double t = rng.stepped(4.0, 18.0, 0.5);
    // The average speed is half the initial speed. For example, 12 kn for 10 minutes gives 12 x 10
    // / 60 / 2 = 1.0 nm.
    const double d = s * t / 60.0 / 2.0;
    // The elapsed time is 20 % to 80 % of the stopping time, so forms 2 and 4 fall part-way
    // through the stop.
    const double e = roundTo(t * rng.stepped(0.2, 0.8, 0.05), 1);
    Generated g;
    g.p = {double(v), s, t, d, e};
    const std::string conv = " (assume uniform deceleration)";
    const std::string rule =
        "With uniform deceleration the average speed is half the initial "
        "speed, so distance = initial speed x time / 2. ";
    const std::string tail = "\nKey words: stopping distance, crash stop, deceleration";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "A ship at " + str(s, 1) + " knots is stopped by a crash stop in " + str(t, 1) +
                " minutes" + conv +
                ". What distance does she run, in nautical miles to two "
                "decimal places?",
            d, 2, " nm", {s * t / 60.0, s * t / 2.0 / 100.0, d * 1.852},
            rule + str(s, 1) + " x " + str(t / 60.0, 4) + " h / 2 = " + str(d, 2) + " nm." + tail);
    } else if (v == 1) {
        // The distance is rounded as printed and stored in p. The time is then worked from that
        // rounded figure, so the stem and the answer agree. For example, 1.00 nm from 12 kn takes
        // 10.0 minutes.
        const double dd = roundTo(d, 2);
        g.p[3] = dd;
        g.q = numericQuestion(
            rng, topic,
            "From " + str(s, 1) + " knots a ship's head reach in a crash stop is " + str(dd, 2) +
                " nm" + conv +
                ". How long, in minutes to one decimal place, does she take to "
                "stop?",
            2.0 * dd / s * 60.0, 1, " min", {dd / s * 60.0, 2.0 * dd / s, 4.0 * dd / s * 60.0},
            rule + "Time = 2 x distance / speed = 2 x " + str(dd, 2) + " / " + str(s, 1) +
                " h = " + str(2.0 * dd / s * 60.0, 1) + " min." + tail);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            "A ship at " + str(s, 1) + " knots takes " + str(t, 1) + " minutes to stop" + conv +
                ". What is her speed " + str(e, 1) +
                " minutes after the engine is put astern, "
                "to one decimal place?",
            s * (1.0 - e / t), 1, " kn", {s * e / t, s / 2.0, s * (1.0 - e / t) / 2.0},
            "Speed falls in proportion to time: " + str(s, 1) + " x (1 - " + str(e, 1) + " / " +
                str(t, 1) + ") = " + str(s * (1.0 - e / t), 1) + " kn." + tail);
    } else if (v == 3) {
        // For example, 12 kn is 6.173 m/s, and over 600 s that gives 0.0103 m/s².
        const double a = s * kKnotMs / (t * 60.0);
        g.q = numericQuestion(rng, topic,
                              "A ship at " + str(s, 1) + " knots stops in " + str(t, 1) +
                                  " minutes" + conv +
                                  ". What is her deceleration, in m/s² to three decimal places?",
                              a, 3, " m/s²", {s / (t * 60.0), s * kKnotMs / t, a * 2.0},
                              str(s, 1) + " kn = " + str(s * kKnotMs, 3) +
                                  " m/s; deceleration = " + str(s * kKnotMs, 3) + " / " +
                                  str(t * 60.0, 0) + " s = " + str(a, 3) + " m/s²." + tail);
    } else {
        // The remaining stop is itself uniform from the reduced speed. For example, 12 kn over a
        // 10-minute stop, 4 minutes in, gives 7.2 kn and 7.2 x 6 / 60 / 2 = 0.36 nm.
        const double rem = s * (1.0 - e / t) * (t - e) / 60.0 / 2.0;
        g.q = numericQuestion(
            rng, topic,
            "A ship at " + str(s, 1) + " knots takes " + str(t, 1) + " minutes to stop" + conv +
                ". After " + str(e, 1) +
                " minutes, how much farther, in nautical miles to two "
                "decimal places, will she run?",
            rem, 2, " nm", {d - s * e / 60.0, d * (1.0 - e / t), d},
            rule + "Speed after " + str(e, 1) + " min = " + str(s * (1.0 - e / t), 2) +
                " kn; remaining distance = " + str(s * (1.0 - e / t), 2) + " x " +
                str((t - e) / 60.0, 4) + " h / 2 = " + str(rem, 2) + " nm." + tail,
            2);
    }
    return g;
}

// p: variant (0 radius, cable plus length; 1 radius by Pythagoras; 2 shackles by the depth
//    rule; 3 clearance from a danger), LOA m, depth m, hawse height m, shackles, rule multiple,
//    danger distance m
Generated swingCircle(Rng& rng) {
    // Forms 0 and 3 use the cable plus the length overall, form 1 uses a straight-line cable, and
    // form 2 applies the depth rule in whole shackles.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Anchoring: cable length and swinging circle";
    const double loa = rng.uniformInt(12, 30) * 10.0;
    const double depth = rng.uniformInt(10, 45);
    const double hawse = rng.stepped(4.0, 12.0, 0.5);
    // There are always more shackles than four times the depth needs. Since depth plus hawse
    // height (at most 12 m with depth at least 10 m) is below four times the depth, the square
    // root in form 1 always has a positive argument.
    const double sh = rng.uniformInt(std::max(4, int(depth * 4 / 27.5) + 1), 12);
    const double k = rng.pick({4.0, 6.0});
    // Each shackle is 27.5 m.
    const double cable = sh * 27.5;
    const double radius =
        v == 1 ? std::sqrt(cable * cable - std::pow(depth + hawse, 2)) + loa : cable + loa;
    // The danger lies 100 to 900 m beyond the radius, rounded to 10 m, so the clearance in form 3
    // is positive.
    const double danger = std::round((radius + rng.uniformInt(100, 900)) / 10.0) * 10.0;
    Generated g;
    g.p = {double(v), loa, depth, hawse, sh, k, danger};
    const std::string tail = "\nKey words: swinging circle, anchor cable, shackle 27.5 m";
    if (v == 0 || v == 3) {
        const std::string stem = "A ship of length overall " + str(loa, 0) + " m anchors with " +
                                 str(sh, 0) + " shackles (27.5 m each) in " + str(depth, 0) +
                                 " m of water. Taking the swinging circle radius as the cable "
                                 "paid out plus the length overall, ";
        const std::string calc = "radius = " + str(sh, 0) + " x 27.5 + " + str(loa, 0) + " = " +
                                 str(cable, 1) + " + " + str(loa, 0) + " = " + str(radius, 1) +
                                 " m";
        if (v == 0) {
            // The wrong values leave out the length, use a 15 m shackle, or add only half the
            // length.
            g.q = numericQuestion(
                rng, topic, stem + "what is that radius, to the nearest metre?", radius, 0, " m",
                {cable, sh * 15.0 + loa, cable + loa / 2.0},
                "The conservative radius assumes the cable stretched out: " + calc + "." + tail);
        } else {
            g.q = numericQuestion(
                rng, topic,
                stem +
                    "by how many metres, to the nearest metre, does the circle clear a wreck "
                    "charted " +
                    str(danger, 0) + " m from the anchor position?",
                danger - radius, 0, " m",
                {danger - cable, danger - sh * 15.0 - loa, danger - cable - loa / 2.0},
                calc + "; clearance = " + str(danger, 0) + " - " + str(radius, 1) + " = " +
                    str(danger - radius, 0) + " m." + tail);
        }
    } else if (v == 1) {
        const double vert = depth + hawse;
        // This is the horizontal leg of the right triangle formed by the cable and the height of
        // the hawse above the seabed.
        const double horiz = std::sqrt(cable * cable - vert * vert);
        g.q = numericQuestion(
            rng, topic,
            "A ship of length overall " + str(loa, 0) + " m has " + str(sh, 0) +
                " shackles (27.5 m each) out in " + str(depth, 0) +
                " m of water; her hawse pipe is " + str(hawse, 1) +
                " m above the water. Taking the cable as a straight line from hawse pipe to "
                "anchor, what is the swinging circle radius (horizontal distance plus length "
                "overall), to the nearest metre?",
            radius, 0, " m", {cable + loa, std::sqrt(cable * cable - depth * depth) + loa, horiz},
            "Vertical = depth + hawse height = " + str(vert, 1) + " m; horizontal = sqrt(" +
                str(cable, 1) + "² - " + str(vert, 1) + "²) = " + str(horiz, 1) + " m; radius = " +
                str(horiz, 1) + " + " + str(loa, 0) + " = " + str(radius, 0) + " m." + tail,
            2);
    } else {
        // For example, 6 x 30 m = 180 m.
        const double need = k * depth;
        // Whole shackles are rounded up. The tiny epsilon stops a requirement that is an exact
        // multiple of 27.5 from rounding up by floating error. For example, 180 / 27.5 = 6.55
        // gives 7 shackles, which is 192.5 m.
        const double n = std::ceil(need / 27.5 - 1e-9);
        g.q = numericQuestion(
            rng, topic,
            std::string("The master's standing orders require a cable length of at least ") +
                (k == 4.0 ? "4 times the depth in fair weather"
                          : "6 times the depth in strong winds") +
                ", paid out in whole shackles of 27.5 m. The depth is " + str(depth, 0) +
                " m. What length of cable, in metres to one decimal place, is paid out with the "
                "least number of shackles that meets the order?",
            n * 27.5, 1, " m",
            {need, (n - 1.0) * 27.5, std::ceil(need / 15.0) * 15.0, (n + 1.0) * 27.5},
            "Length required = " + str(k, 0) + " x " + str(depth, 0) + " = " + str(need, 0) +
                " m; " + str(need, 0) + " / 27.5 = " + str(need / 27.5, 2) + " shackles, so " +
                str(n, 0) + " whole shackles (never fewer than the quotient) = " +
                str(n * 27.5, 1) + " m.\nKey words: scope of cable, shackle 27.5 m, depth rule");
    }
    return g;
}

// p: variant (0 least drag, 1 drag rate in knots, 2 minutes to a danger), radius m, first
//    distance m, second distance m, minutes between, danger distance m
Generated anchorDrag(Rng& rng) {
    // Form 0 asks for the least drag from one reading, form 1 for the drag speed, and forms 2 and
    // 3 for the time to a shoal or an alarm ring.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Anchor watch: detecting and timing a dragging anchor";
    const double r = rng.uniformInt(20, 50) * 10.0;
    // The first reading is 10 to 60 m outside the swinging circle, so the anchor has certainly
    // moved.
    const double d1 = r + rng.uniformInt(2, 12) * 5.0;
    const double dt = rng.uniformInt(2, 12);
    // The drag rate is in metres per minute, and the second reading follows from it.
    const double rate = rng.stepped(5.0, 30.0, 1.0);  // m/min
    const double d2 = d1 + rate * dt;
    // The danger or alarm ring lies 100 to 600 m beyond the second reading, rounded to 10 m.
    const double danger = std::round((d2 + rng.uniformInt(20, 120) * 5.0) / 10.0) * 10.0;
    Generated g;
    g.p = {double(v), r, d1, d2, dt, danger};
    const std::string tail = "\nKey words: anchor watch, dragging, swinging circle";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic,
            "At anchor, the radius of the swinging circle of the GPS antenna about the anchor "
            "position is " +
                str(r, 0) + " m. The GPS now shows the antenna " + str(d1, 0) +
                " m from the anchor position. By at least how many metres, to the nearest metre, "
                "has the anchor dragged?",
            d1 - r, 0, " m", {d1, d1 + r, (d1 - r) / 2.0},
            "The antenna can be at most " + str(r, 0) + " m from an anchor that holds; " +
                str(d1, 0) + " - " + str(r, 0) + " = " + str(d1 - r, 0) +
                " m is the least distance the anchor has moved. Call the master and get the "
                "engine ready." +
                tail);
    } else {
        const std::string stem =
            "An anchored ship's GPS antenna, whose swinging circle radius is " + str(r, 0) +
            " m, is " + str(d1, 0) +
            " m from the anchor position, "
            "and " +
            str(dt, 0) + " minutes later " + str(d2, 0) + " m, moving steadily downwind. ";
        if (v == 1) {
            // For example, 10 m/min is 600 m/h, which is 0.32 kn.
            const double kn = rate * 60.0 / 1852.0;
            g.q = numericQuestion(
                rng, topic,
                stem + "At what speed, in knots to two decimal places, is she dragging?", kn, 2,
                " kn", {rate * 60.0 / 1000.0, rate / 1852.0 * 100.0, (d2 - r) / dt * 60.0 / 1852.0},
                "Rate = (" + str(d2, 0) + " - " + str(d1, 0) + ") / " + str(dt, 0) + " = " +
                    str(rate, 1) + " m/min = " + str(rate * 60.0, 0) + " m/h = " + str(kn, 2) +
                    " kn." + tail);
        } else if (v == 3) {
            // Forms 2 and 3 compute the same time to the ring and differ only in the scenario
            // text.
            const double mins = (danger - d2) / rate;
            g.q = numericQuestion(
                rng, topic,
                stem + "The anchor alarm of the ECDIS is set to sound " + str(danger, 0) +
                    " m from the anchor position. In how many minutes after the second reading, "
                    "to the nearest minute, will it sound?",
                mins, 0, " min", {danger / rate, (danger - d1) / rate, (danger - r) / rate},
                "The alarm was set too wide to warn of the drag already under way. Rate = (" +
                    str(d2, 0) + " - " + str(d1, 0) + ") / " + str(dt, 0) + " = " + str(rate, 1) +
                    " m/min; (" + str(danger, 0) + " - " + str(d2, 0) + ") / " + str(rate, 1) +
                    " = " + str(mins, 0) + " min." + tail,
                2);
        } else {
            const double mins = (danger - d2) / rate;
            g.q = numericQuestion(
                rng, topic,
                stem + "A shoal lies downwind " + str(danger, 0) +
                    " m from the anchor position. At this rate, in how many minutes, to the "
                    "nearest minute, will the antenna reach it?",
                mins, 0, " min", {danger / rate, (danger - d1) / rate, (danger - r) / rate},
                "Rate = (" + str(d2, 0) + " - " + str(d1, 0) + ") / " + str(dt, 0) + " = " +
                    str(rate, 1) + " m/min; distance left = " + str(danger, 0) + " - " +
                    str(d2, 0) + " = " + str(danger - d2, 0) + " m; time = " + str(mins, 0) +
                    " min." + tail,
                2);
        }
    }
    return g;
}

// p: variant (0 set during a turn, 1 drift angle, 2 speed made good), alteration deg, rate of
//    turn deg/min, current kn, speed kn
Generated currentTurn(Rng& rng) {
    // Form 0 asks for the set during a turn, form 1 for the drift angle, form 2 for the speed
    // along the track, and forms 3 and 4 for leeway.
    const int v = rng.uniformInt(0, 4);
    const char* topic = "Current and wind setting a ship in turns, crossings and leeway";
    const double alt = rng.uniformInt(6, 36) * 5.0;
    const double rot = rng.uniformInt(10, 45);
    // The current is at most 4 kn and the speed at least 6 kn, so c / s stays below 1 and asin is
    // defined.
    const double c = rng.stepped(0.5, 4.0, 0.1);
    const double s = rng.stepped(6.0, 16.0, 0.5);
    Generated g;
    g.p = {double(v), alt, rot, c, s};
    const std::string tail = "\nKey words: current, set, drift angle, leeway, turning in a current";
    if (v >= 3) {
        // Leeway: the ship moves through the water to leeward of her heading.
        const double hdg = rng.uniformInt(0, 359);
        const double lw = rng.stepped(2.0, 10.0, 1.0);
        // The wind on the port beam pushes the ship to starboard, which adds to the heading.
        const int windSide = rng.chance(50) ? 1 : -1;  // +1 wind on the port side
        const std::string side = windSide > 0 ? "port" : "starboard";
        g.p = {double(v), hdg, lw, double(windSide), 0};
        // The sum may fall below 0 or reach 360 or more. It goes to deg3 as it is.
        const double ctw = hdg + windSide * lw;  // pushed to starboard by a port wind
        if (v == 3) {
            g.q = makeQuestion(
                rng, topic,
                "Heading " + deg3(hdg) + " (true), the wind is on the " + side +
                    " beam and the officer estimates " + str(lw, 0) +
                    "° of leeway from the angle of the wake. What is the course through the "
                    "water?",
                deg3(ctw),
                {deg3(hdg - windSide * lw), deg3(hdg), deg3(hdg + windSide * 2 * lw),
                 deg3(hdg - windSide * 3 * lw), deg3(hdg + 180.0 + windSide * lw)},
                "Leeway sets the ship to leeward, away from the wind: with the wind on the " +
                    side + " side the course through the water is " + deg3(hdg) +
                    (windSide > 0 ? " + " : " - ") + str(lw, 0) + "° = " + deg3(ctw) + "." + tail);
        } else {
            // Steering the opposite way cancels the leeway. Here hdg holds the wanted course
            // through the water.
            const double steer = hdg - windSide * lw;  // hdg is here the track wanted
            g.q = makeQuestion(rng, topic,
                               "To make good a course through the water of " + deg3(hdg) +
                                   " with the wind on "
                                   "the " +
                                   side + " beam and " + str(lw, 0) +
                                   "° of leeway expected, what heading "
                                   "should be steered?",
                               deg3(steer),
                               {deg3(hdg + windSide * lw), deg3(hdg), deg3(hdg - windSide * 2 * lw),
                                deg3(steer + 180.0), deg3(hdg + windSide * 3 * lw)},
                               "Steer into the wind by the leeway: " + deg3(hdg) +
                                   (windSide > 0 ? " - " : " + ") + str(lw, 0) +
                                   "° = " + deg3(steer) + "." + tail);
        }
    } else if (v == 0) {
        // For example, 90 degrees at 15 degrees a minute takes 6 minutes.
        const double mins = alt / rot;
        // The whole turn moves with the water. Continuing the example with a 2 kn current, 2 x
        // 1852 x 6 / 60 = 370 m.
        const double m = c * 1852.0 * mins / 60.0;
        g.q = numericQuestion(
            rng, topic,
            "A ship alters course " + str(alt, 0) + "° at a steady " + str(rot, 0) +
                "° per minute in a uniform current of " + str(c, 1) +
                " knots. How far, in metres to the nearest metre, does the current carry her "
                "during the turn?",
            m, 0, " m", {c * 1000.0 * mins / 60.0, c * 1852.0 * rot / alt / 60.0, m * 2.0},
            "The turn takes " + str(alt, 0) + " / " + str(rot, 0) + " = " + str(mins, 2) +
                " min; the whole turning circle is carried with the water: " + str(c, 1) +
                " x 1852 x " + str(mins, 2) + " / 60 = " + str(m, 0) + " m." + tail);
    } else {
        // Heading into the current by this angle makes the cross-track part of the speed through
        // the water equal the current. For example, 2 kn against 10 kn gives 11.5 degrees.
        const double ang = degOf(std::asin(c / s));
        if (v == 1) {
            g.q = numericQuestion(
                rng, topic,
                "A ship making " + str(s, 1) +
                    " knots through the water must keep to a channel "
                    "track across which a current of " +
                    str(c, 1) +
                    " knots sets at right angles. By how many degrees, to one decimal place, "
                    "must she head into the current?",
                ang, 1, "°", {degOf(std::atan(c / s)), c / s * 60.0, degOf(std::asin(c / (s + c)))},
                "sin(drift angle) = current / speed = " + str(c, 1) + " / " + str(s, 1) + " = " +
                    str(c / s, 4) + "; angle = " + str(ang, 1) +
                    "°, heading into the current so that the set is cancelled." + tail);
        } else {
            // Only the along-track part of the speed remains. Continuing the example, 10 x cos
            // 11.5 degrees = sqrt(100 - 4) = 9.80 kn.
            const double sog = s * std::cos(rad(ang));
            g.q = numericQuestion(
                rng, topic,
                "A ship making " + str(s, 1) + " knots through the water heads into a " +
                    str(c, 1) +
                    "-knot current setting at right angles to her track, just enough "
                    "to stay on it. What is her speed along the track, in knots to two decimal "
                    "places?",
                sog, 2, " kn", {s - c, std::sqrt(s * s + c * c), s},
                "sin(angle) = " + str(c, 1) + " / " + str(s, 1) + ", angle " + str(ang, 2) +
                    "°; speed along the track = " + str(s, 1) + " x cos(" + str(ang, 2) +
                    "°) = sqrt(" + str(s, 1) + "² - " + str(c, 1) + "²) = " + str(sog, 2) + " kn." +
                    tail,
                2);
        }
    }
    return g;
}

// p: variant (0 distance run during the delay, 1 drift of the person, 2 time back), speed kn,
//    delay s or elapsed min, current kn, return speed kn
Generated mobDelay(Rng& rng) {
    // Form 0 asks for the distance run during the delay, form 1 for the drift of the person, and
    // form 2 for the time to return.
    const int v = rng.uniformInt(0, 2);
    const char* topic = "Person overboard: delay, drift and return";
    const double s = rng.stepped(8.0, 20.0, 0.5);
    // The delay is in seconds (15 to 120) for form 0 and in minutes (4 to 40) otherwise. Form 2
    // later replaces it with its own minutes.
    const double delay = v == 0 ? rng.uniformInt(3, 24) * 5.0 : rng.uniformInt(4, 40);
    const double c = rng.stepped(0.5, 3.0, 0.1);
    const double back = rng.stepped(6.0, 14.0, 0.5);
    Generated g;
    g.p = {double(v), s, delay, c, back};
    const std::string tail = "\nKey words: man overboard, delayed action, datum, Williamson turn";
    if (v == 0) {
        // For example, 12 kn is 6.173 m/s, and over 30 s that gives 185 m.
        const double m = s * kKnotMs * delay;
        g.q = numericQuestion(
            rng, topic,
            "A ship at " + str(s, 1) + " knots; a person falls overboard and the bridge is told " +
                str(delay, 0) +
                " seconds later. How far, in metres to the nearest metre, has "
                "she run since the fall?",
            m, 0, " m", {s * 1000.0 / 3600.0 * delay, s * 1852.0 * delay / 60.0 / 100.0, m / 2.0},
            str(s, 1) + " kn = " + str(s * kKnotMs, 3) + " m/s; x " + str(delay, 0) +
                " s = " + str(m, 0) +
                " m. Press the MOB button, release a lifebuoy and start the turn at "
                "once." +
                tail);
    } else if (v == 1) {
        // For example, 1.5 kn for 10 minutes gives 463 m.
        const double m = c * 1852.0 * delay / 60.0;
        g.q = numericQuestion(
            rng, topic,
            "The GPS position of a person's fall was marked " + str(delay, 0) +
                " minutes ago. A current of " + str(c, 1) +
                " knots runs in the area. How far from the marked position, in metres to the "
                "nearest metre, should the search datum be placed?",
            m, 0, " m", {c * 1000.0 * delay / 60.0, c * 1852.0 * delay / 3600.0, m / 2.0},
            "The marked position is fixed on the earth while the person drifts with the water: " +
                str(c, 1) + " x 1852 x " + str(delay, 0) + " / 60 = " + str(m, 0) +
                " m in the direction of the set (IAMSAR: datum corrected for drift)." + tail);
    } else {
        const double mins = rng.uniformInt(3, 15);
        // For example, 12 kn for 5 minutes is 1.0 nm.
        const double dist = s * mins / 60.0;
        g.p = {2.0, s, mins, c, back};
        // Continuing the example, 1.0 nm back at 8 kn takes 7.5 minutes.
        const double t = dist / back * 60.0;
        g.q = numericQuestion(
            rng, topic,
            "A person overboard is missed for " + str(mins, 0) +
                " minutes while the ship runs "
                "on at " +
                str(s, 1) +
                " knots. After a Williamson turn she runs back along her "
                "track at " +
                str(back, 1) +
                " knots. How many minutes, to one decimal place, "
                "does the run back to the position of the fall take (ignore the turn itself)?",
            t, 1, " min", {mins, dist / s * 60.0 * 2.0, dist * back},
            "Distance run = " + str(s, 1) + " x " + str(mins, 0) + " / 60 = " + str(dist, 3) +
                " nm; back at " + str(back, 1) + " kn: " + str(dist, 3) + " / " + str(back, 1) +
                " x 60 = " + str(t, 1) + " min." + tail,
            2);
    }
    return g;
}

// p: variant (0 open-water speed limit, 1 confined speed limit, 2 speed halving the squat, 3
//    blockage factor), depth m, tide m, draught m, required UKC m, Cb, speed kn, breadth m,
//    channel width m
Generated squatSpeed(Rng& rng) {
    // Forms 0 and 1 ask for the speed limit in open and confined water, form 2 for the speed that
    // halves the squat, and form 3 for the blockage factor.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Speed limits from squat and channel blockage";
    const double cb = rng.stepped(0.60, 0.85, 0.01);
    Generated g;
    const std::string barrass =
        "Barrass: maximum squat = Cb x V² / 100 in open water, Cb x V² "
        "/ 50 in a confined channel (V in knots, squat in metres). ";
    const std::string tail = "\nKey words: squat, Barrass, blockage factor, under-keel clearance";
    if (v <= 1) {
        double depth = 0, tide = 0, draught = 0, req = 0, allow = 0, spd = 0;
        // The allowed squat is depth plus tide less draught and clearance. Barrass's formula is
        // then solved for V. The loop redraws until the speed lies between 4 and 16 knots, which
        // also rejects a zero or negative allowance. For example, 0.8 m of allowance with Cb 0.80
        // gives 10.0 kn in open water and 7.1 kn in a channel.
        do {
            depth = rng.stepped(9.0, 20.0, 0.1);
            tide = rng.stepped(0.0, 3.0, 0.1);
            draught = rng.stepped(7.0, 16.0, 0.1);
            req = rng.stepped(0.5, 1.5, 0.1);
            allow = depth + tide - draught - req;
            spd = allow > 0 ? std::sqrt((v == 0 ? 100.0 : 50.0) * allow / cb) : 0;
        } while (spd < 4.0 || spd > 16.0);
        g.p = {double(v), depth, tide, draught, req, cb, 0, 0, 0};
        // The wrong values swap the open-water and confined constants, forget to subtract the
        // clearance, or skip the square root.
        g.q = numericQuestion(
            rng, topic,
            std::string("In ") + (v == 0 ? "open shallow water" : "a confined channel") +
                " the charted depth is " + str(depth, 1) + " m and the height of tide " +
                str(tide, 1) + " m. A ship of draught " + str(draught, 1) +
                " m and block coefficient " + str(cb, 2) +
                " must keep an under-keel clearance "
                "of " +
                str(req, 1) +
                " m. Using Barrass's formula, what is her highest speed, "
                "in knots to one decimal place?",
            spd, 1, " kn",
            {std::sqrt((v == 0 ? 50.0 : 100.0) * allow / cb),
             std::sqrt((v == 0 ? 100.0 : 50.0) * (allow + req) / cb),
             (v == 0 ? 100.0 : 50.0) * allow / cb / 10.0},
            barrass + "Squat allowed = " + str(depth, 1) + " + " + str(tide, 1) + " - " +
                str(draught, 1) + " - " + str(req, 1) + " = " + str(allow, 1) + " m; V = sqrt(" +
                (v == 0 ? "100" : "50") + " x " + str(allow, 1) + " / " + str(cb, 2) +
                ") = " + str(spd, 1) + " kn." + tail,
            2);
    } else if (v == 2) {
        const double spd = rng.stepped(6.0, 14.0, 0.5);
        g.p = {2.0, 0, 0, 0, 0, cb, spd, 0, 0};
        // Squat goes with V², so half the squat needs V / sqrt 2. For example, 10 kn becomes 7.1
        // kn.
        g.q = numericQuestion(
            rng, topic,
            "A ship proceeds at " + str(spd, 1) +
                " knots in shallow water. To what speed, in "
                "knots to one decimal place, must she slow to halve her squat?",
            spd / std::sqrt(2.0), 1, " kn", {spd / 2.0, spd / 4.0, spd * 0.75},
            barrass + "Squat is proportional to V², so half the squat needs V / sqrt(2) = " +
                str(spd, 1) + " / 1.414 = " + str(spd / std::sqrt(2.0), 1) + " kn." + tail);
    } else {
        const double b = rng.stepped(20.0, 50.0, 0.5);
        const double t = rng.stepped(8.0, 15.0, 0.1);
        const double w = rng.stepped(150.0, 400.0, 10.0);
        // The channel depth is 1.10 to 1.60 times the draught, so the ship always fits.
        const double h = roundTo(t * rng.stepped(1.10, 1.60, 0.01), 1);
        // For example, (32 x 12) / (200 x 15) = 0.128.
        const double s = b * t / (w * h);
        g.p = {3.0, h, 0, t, 0, cb, 0, b, w};
        g.q = numericQuestion(rng, topic,
                              "A ship of breadth " + str(b, 1) + " m and draught " + str(t, 1) +
                                  " m enters a rectangular channel " + str(w, 0) + " m wide and " +
                                  str(h, 1) +
                                  " m deep. What is the blockage factor, to three decimal places?",
                              s, 3, "", {b / w, t / h, b * h / (w * t)},
                              "Blockage factor S = (B x T) / (width x depth) = (" + str(b, 1) +
                                  " x " + str(t, 1) + ") / (" + str(w, 0) + " x " + str(h, 1) +
                                  ") = " + str(s, 3) + "; squat grows with it." + tail);
    }
    return g;
}

// p: variant (0 deepest draught, 1 increase, 2 remaining UKC, 3 greatest heel), draught m,
//    breadth m, heel deg, water depth m
Generated heelDraught(Rng& rng) {
    // Form 0 asks for the deepest draught, form 1 for the increase, form 2 for the remaining
    // clearance, and form 3 for the heel at which she touches.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Increase of draught when heeled in shallow water";
    const double t = rng.stepped(6.0, 14.0, 0.1);
    const double b = rng.stepped(18.0, 48.0, 0.5);
    const double heel = rng.stepped(1.0, 8.0, 0.5);
    // For example, a draught of 10 m, a breadth of 30 m and a heel of 4 degrees give 9.976 + 1.046
    // = 11.02 m.
    const double deep = t * std::cos(rad(heel)) + b / 2.0 * std::sin(rad(heel));
    // The water is 0.3 to 2.0 m deeper than the heeled draught, so the clearance in form 2 is
    // positive.
    const double depth = roundTo(deep + rng.stepped(0.3, 2.0, 0.1), 1);
    Generated g;
    g.p = {double(v), t, b, heel, depth};
    const std::string box = " (treat the ship as box-shaped with square bilges)";
    const std::string rule =
        "Heeled, the low bilge lies at T cos(heel) + (B / 2) sin(heel) "
        "below the waterline. ";
    const std::string calc = str(t, 1) + " x cos " + str(heel, 1) + "° + " + str(b / 2.0, 2) +
                             " x sin " + str(heel, 1) + "° = " + str(deep, 3) + " m";
    const std::string tail = "\nKey words: heel, increase in draught, bilge, under-keel clearance";
    const std::string stem = "A ship of breadth " + str(b, 1) + " m and upright draught " +
                             str(t, 1) + " m heels " + str(heel, 1) + "°" + box + ". ";
    if (v == 0) {
        // The wrong values drop the cosine, divide by it, or use the full breadth.
        g.q = numericQuestion(
            rng, topic, stem + "What is her deepest draught, to two decimal places?", deep, 2, " m",
            {t + b / 2.0 * std::sin(rad(heel)), t / std::cos(rad(heel)),
             t + b * std::sin(rad(heel))},
            rule + calc + "." + tail, 2);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            stem + "By how much does her draught increase, in metres to two decimal places?",
            deep - t, 2, " m",
            {b / 2.0 * std::sin(rad(heel)), b * std::sin(rad(heel)), t / std::cos(rad(heel)) - t},
            rule + calc + "; increase = " + str(deep, 3) + " - " + str(t, 1) + " = " +
                str(deep - t, 2) + " m." + tail,
            2);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            stem + "The depth of water is " + str(depth, 1) +
                " m. What under-keel clearance remains at the low bilge, to two decimal places?",
            depth - deep, 2, " m",
            {depth - t, depth - t - b / 2.0 * std::sin(rad(heel)), (depth - deep) * 2.0},
            rule + calc + "; clearance = " + str(depth, 1) + " - " + str(deep, 3) + " = " +
                str(depth - deep, 2) + " m." + tail,
            2);
    } else {
        // T cos h + (B / 2) sin h equals R sin(h + phi), with R and phi from the box's
        // half-section.
        const double rr = std::hypot(t, b / 2.0);
        const double phi = degOf(std::atan2(t, b / 2.0));
        // This solves R sin(h + phi) = depth for h.
        const double lim = degOf(std::asin(depth / rr)) - phi;
        // Deep water that R can never reach, or a heel under half a degree, leads to a fresh draw.
        if (depth >= rr || lim < 0.5)
            return heelDraught(rng);
        g.p = {3.0, t, b, 0, depth};
        g.q = numericQuestion(
            rng, topic,
            "A ship of breadth " + str(b, 1) + " m and upright draught " + str(t, 1) + " m is in " +
                str(depth, 1) + " m of water" + box +
                ". At what heel, to one decimal place, would her low bilge touch the bottom?",
            lim, 1, "°",
            {degOf(std::asin((depth - t) / (b / 2.0))),
             degOf(std::atan((depth - t) / (b / 2.0))) + 0.6, lim * 2.0},
            rule + "Solve T cos h + (B/2) sin h = depth: with R = sqrt(T² + (B/2)²) = " +
                str(rr, 3) + " m and phi = atan(T / (B/2)) = " + str(phi, 2) +
                "°, h = asin(depth / R) - phi = " + str(lim, 1) + "°." + tail,
            2);
    }
    return g;
}

// ---- cargo watch ---------------------------------------------------------------------------

// p: variant (0 quarter mean, 1 hog or sag, 2 density correction, 3 interpolation, 4 cargo
//    loaded, 5 first trim correction), F, M, A, a, b, c, d, e
Generated draftSurvey(Rng& rng) {
    // Form 0 asks for the quarter mean, form 1 for hog or sag, form 2 for the density correction,
    // form 3 for interpolation, form 4 for the cargo loaded, and form 5 for the first trim
    // correction.
    const int v = rng.uniformInt(0, 5);
    const char* topic = "Draught survey: mean of means, displacement and cargo";
    const double f = rng.stepped(5.0, 13.0, 0.01);
    const double a = f + rng.stepped(-0.20, 1.20, 0.01);
    // The midship draught lies within 0.15 m of the mean of the ends and is rounded to 3 decimals,
    // so hog and sag both occur.
    double m = (f + a) / 2.0 + rng.stepped(-0.15, 0.15, 0.005);
    m = roundTo(m, 3);
    Generated g;
    g.p = {double(v), f, m, a, 0, 0, 0, 0, 0};
    const std::string tail = "\nKey words: draught survey, quarter mean, displacement, deductibles";
    const std::string marks =
        "Draughts corrected to the perpendiculars and midships, each the "
        "mean of port and starboard: F " +
        str(f, 2) + " m, M " + str(m, 3) + " m, A " + str(a, 2) + " m. ";
    if (v == 0) {
        // For example, F 8.00, M 8.55 and A 9.00 give 68.30 / 8 = 8.538 m.
        const double qm = (f + 6.0 * m + a) / 8.0;
        g.q = numericQuestion(
            rng, topic,
            marks +
                "What is the mean of means (quarter mean, (F + 6M + A) / 8), to three decimal "
                "places?",
            qm, 3, " m", {(f + m + a) / 3.0, (f + a) / 2.0, (f + 2.0 * m + a) / 4.0},
            "Quarter mean = (" + str(f, 2) + " + 6 x " + str(m, 3) + " + " + str(a, 2) +
                ") / 8 = " + str(qm, 3) + " m; it allows for the hull's deflection." + tail);
    } else if (v == 1) {
        // This is in centimetres and positive when the midship draught is deeper, which is a sag.
        // For example, 8.55 against an end mean of 8.50 gives 5.0 cm sagging.
        const double def = (m - (f + a) / 2.0) * 100.0;
        // A deflection under 2 cm leads to a fresh draw, so the sign is clear.
        if (std::fabs(def) < 2.0)
            return draftSurvey(rng);
        auto text = [](double d) {
            return fixed(std::fabs(d), 1) + " cm " + (d > 0 ? "sagging" : "hogging");
        };
        g.q = makeQuestion(
            rng, topic, marks + "What is the hull's deflection, to one decimal place?", text(def),
            {text(-def), text(def * 2.0), text(def / 2.0), text((m - a) * 100.0)},
            "Mean of the end draughts = (" + str(f, 2) + " + " + str(a, 2) +
                ") / 2 = " + str((f + a) / 2.0, 3) + " m; midship draught " + str(m, 3) + " m is " +
                (def > 0 ? "greater, so she sags" : "less, so she hogs") + " by " + text(def) +
                "." + tail);
    } else if (v == 2) {
        // The table value is a whole number of tonnes from 10,000 to 90,099.
        const double disp = rng.uniformInt(100, 900) * 100.0 + rng.uniformInt(0, 99);
        const double rho = rng.stepped(1.000, 1.024, 0.001);
        g.p = {2.0, f, m, a, disp, rho, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "The hydrostatic tables (for sea water of 1.025 t/m³) give a displacement of " +
                str(disp, 0) + " t at the quarter mean draught. The dock water density is " +
                str(rho, 3) + " t/m³. What is her actual displacement, to the nearest tonne?",
            disp * rho / 1.025, 0, " t", {disp * 1.025 / rho, disp, disp * rho},
            "Displacement = table displacement x actual density / 1.025 = " + str(disp, 0) + " x " +
                str(rho, 3) + " / 1.025 = " + str(disp * rho / 1.025, 0) + " t." + tail);
    } else if (v == 3) {
        const double d1 = roundTo(rng.stepped(5.0, 13.0, 0.1), 1);
        const double disp1 = rng.uniformInt(100, 900) * 100.0 + rng.uniformInt(0, 99);
        const double tpc = rng.stepped(20.0, 80.0, 0.1);
        // The next table line, 0.1 m deeper, adds ten centimetres' worth of TPC.
        const double disp2 = disp1 + std::round(tpc * 10.0);
        // The quarter mean lies 0.001 to 0.099 m above the lower line, always inside the table
        // step.
        const double qm = d1 + rng.uniformInt(1, 99) / 1000.0;
        // For example, 50,000 t plus 0.035 / 0.1 x 400 gives 50,140 t.
        const double disp = disp1 + (qm - d1) / 0.1 * (disp2 - disp1);
        g.p = {3.0, f, m, a, d1, disp1, disp2, qm, 0};
        g.q =
            numericQuestion(rng, topic,
                            "The hydrostatic table gives " + str(disp1, 0) + " t at " + str(d1, 2) +
                                " m and " + str(disp2, 0) + " t at " + str(d1 + 0.1, 2) +
                                " m. What is the displacement at a quarter mean draught of " +
                                str(qm, 3) + " m, by linear interpolation, to the nearest tonne?",
                            disp, 0, " t",
                            {disp1 + (qm - d1) * (disp2 - disp1),
                             disp2 - (qm - d1) / 0.1 * (disp2 - disp1), (disp1 + disp2) / 2.0},
                            "Displacement = " + str(disp1, 0) + " + (" + str(qm, 3) + " - " +
                                str(d1, 2) + ") / 0.10 x (" + str(disp2, 0) + " - " +
                                str(disp1, 0) + ") = " + str(disp, 0) + " t." + tail,
                            2);
    } else if (v == 4) {
        const double di = rng.uniformInt(150, 400) * 100.0 + rng.uniformInt(0, 99);
        const double dedI = rng.uniformInt(300, 1500) * 10.0 + rng.uniformInt(0, 9);
        const double cargo = rng.uniformInt(100, 600) * 100.0 + rng.uniformInt(0, 99);
        const double dedF = rng.uniformInt(50, 300) * 10.0 + rng.uniformInt(0, 9);
        // The final displacement is built from the drawn cargo, so the subtraction gives it back
        // exactly. For example, 30,000 - 5000 + 20,000 + 1500 = 46,500.
        const double df = di - dedI + cargo + dedF;
        g.p = {4.0, f, m, a, di, dedI, df, dedF, 0};
        g.q = numericQuestion(
            rng, topic,
            "Initial survey: displacement " + str(di, 0) +
                " t, deductibles (ballast, fuel, "
                "fresh water) " +
                str(dedI, 0) + " t. Final survey: displacement " + str(df, 0) + " t, deductibles " +
                str(dedF, 0) + " t. How much cargo was loaded, to the nearest tonne?",
            cargo, 0, " t", {df - di, df - di - dedI - dedF, df - di + dedF - dedI},
            "Net displacement = displacement - deductibles: initial " + str(di - dedI, 0) +
                " t, final " + str(df - dedF, 0) + " t; cargo = " + str(df - dedF, 0) + " - " +
                str(di - dedI, 0) + " = " + str(cargo, 0) +
                " t (the light ship and constant "
                "cancel out)." +
                tail,
            2);
    } else {
        const double trim = rng.stepped(0.2, 2.5, 0.01);
        const double lcf = rng.stepped(0.5, 6.0, 0.1);
        // The LCF is aft in 60 % of draws. The trim is always by the stern here.
        const bool lcfAft = rng.chance(60);
        const double tpc = rng.stepped(20.0, 80.0, 0.1);
        const double lbp = rng.uniformInt(100, 280);
        // For example, 1.50 x 3.0 x 50 x 100 / 150 = 150 t.
        const double corr = trim * lcf * tpc * 100.0 / lbp;
        // The LCF is stored positive when aft and negative when forward.
        g.p = {5.0, f, m, a, trim, lcfAft ? lcf : -lcf, tpc, lbp, 0};
        auto text = [](double c, bool add) {
            return std::string(add ? "Add " : "Subtract ") + fixed(c, 1) + " t";
        };
        g.q = makeQuestion(
            rng, topic,
            "A ship of LBP " + str(lbp, 0) + " m is trimmed " + str(trim, 2) +
                " m by the stern; her LCF is " + str(lcf, 1) + " m " +
                (lcfAft ? "aft" : "forward") + " of midships and TPC " + str(tpc, 1) +
                ". What is the first trim correction to the displacement, to one decimal place?",
            text(corr, lcfAft),
            {text(corr, !lcfAft), text(corr / 100.0, lcfAft), text(trim * lcf * tpc, lcfAft),
             text(corr * 2.0, lcfAft)},
            "First trim correction = trim x LCF from midships x TPC x 100 / LBP = " + str(trim, 2) +
                " x " + str(lcf, 1) + " x " + str(tpc, 1) + " x 100 / " + str(lbp, 0) + " = " +
                str(corr, 1) +
                " t; it is added when the LCF lies on the same side of midships as "
                "the deeper end, here " +
                (lcfAft ? "aft (trim by the stern): add"
                        : "forward, "
                          "opposite the deeper stern: subtract") +
                "." + tail,
            2);
    }
    return g;
}

// p: variant (0 interpolated volume, 1 with a trim correction, 2 standard volume, 3 mass in air,
//    4 VCF), ullage m, u1, v1, v2, trim correction m, VCF, density at 15, coefficient, temp
Generated ullageVolume(Rng& rng) {
    // Forms 0 and 1 interpolate the tank table, with form 1 adding a trim correction. Form 2 asks
    // for the standard volume, form 3 for the mass in air, and form 4 for the VCF.
    const int v = rng.uniformInt(0, 4);
    const char* topic = "Ullage to volume and mass with a tank table and VCF";
    Generated g;
    const std::string tail =
        "\nKey words: ullage, tank calibration table, trim correction, VCF, "
        "standard volume";
    if (v <= 1) {
        const double u1 = rng.stepped(0.50, 8.00, 0.10);
        const double v1 = rng.uniformInt(1000, 12000) + rng.uniformInt(0, 9) / 10.0;
        // The volume change per 10 cm of ullage is between 8 and 60 m³.
        const double per = rng.stepped(8.0, 60.0, 0.1);  // m3 per 10 cm
        // Volume falls as ullage grows, so the deeper table line holds less.
        const double v2 = v1 - per;
        const double corr = v == 1 ? rng.stepped(-0.09, 0.09, 0.01) : 0.0;
        // The observed ullage is chosen so that the corrected ullage lies 1 to 9 cm past the first
        // line, always within the table step.
        const double u = u1 + rng.uniformInt(1, 9) / 100.0 - corr;
        const double uc = u + corr;
        // For example, 5000 m³, 30 m³ per step and a corrected ullage 0.04 m past the line give
        // 5000 - 0.4 x 30 = 4988 m³.
        const double vol = v1 - (uc - u1) / 0.1 * per;
        // A trim correction that rounds to zero leads to a fresh draw in form 1.
        if (v == 1 && std::fabs(corr) < 0.01)
            return ullageVolume(rng);
        g.p = {double(v), u, u1, v1, v2, corr, 0, 0, 0, 0};
        const std::string table = "The tank table gives " + str(v1, 1) + " m³ at an ullage of " +
                                  str(u1, 2) + " m and " + str(v2, 1) + " m³ at " +
                                  str(u1 + 0.1, 2) + " m. ";
        const std::string trimText =
            v == 1 ? "The trim correction table gives " + std::string(corr >= 0 ? "+" : "-") +
                         str(std::fabs(corr) * 100.0, 0) + " cm for the present trim. "
                   : "";
        // The wrong values skip the correction, move the wrong way, omit the divide by 0.1, or
        // start from the wrong line.
        g.q = numericQuestion(
            rng, topic,
            table + trimText + "The observed ullage is " + str(u, 2) +
                " m. What is the observed volume, to one decimal place?",
            vol, 1, " m³",
            {v1 - (u - u1) / 0.1 * per, v1 + (uc - u1) / 0.1 * per, v1 - (uc - u1) * per,
             v2 + (uc - u1) / 0.1 * per},
            (v == 1 ? "Corrected ullage = " + str(u, 2) + (corr >= 0 ? " + " : " - ") +
                          str(std::fabs(corr), 2) + " = " + str(uc, 2) + " m; "
                    : std::string()) +
                "the volume falls " + str(per, 1) + " m³ per 0.10 m of ullage: " + str(v1, 1) +
                " - (" + str(uc, 2) + " - " + str(u1, 2) + ") / 0.10 x " + str(per, 1) + " = " +
                str(vol, 1) + " m³." + tail,
            2);
    } else if (v == 2 || v == 3) {
        const double vobs = rng.uniformInt(2000, 12000) + rng.uniformInt(0, 9) / 10.0;
        const double vcf = rng.stepped(0.9700, 0.9990, 0.0001);
        const double d15 = rng.stepped(0.8200, 0.9900, 0.0001);
        // The standard volume is the observed volume times the VCF.
        const double v15 = vobs * vcf;
        g.p = {double(v), 0, 0, 0, 0, 0, vcf, d15, 0, vobs};
        if (v == 2) {
            g.q = numericQuestion(
                rng, topic,
                "A cargo tank holds an observed volume of " + str(vobs, 1) +
                    " m³; the volume correction factor (VCF) for its temperature is " +
                    str(vcf, 4) + ". What is the standard volume at 15 °C, to one decimal place?",
                v15, 1, " m³", {vobs / vcf, vobs * (1.0 - vcf), vobs * d15},
                "V15 = observed volume x VCF = " + str(vobs, 1) + " x " + str(vcf, 4) + " = " +
                    str(v15, 1) + " m³." + tail);
        } else {
            // For example, 5000 m³ at 15 °C with a density of 0.8500 gives 5000 x 0.8489 = 4244.5
            // t.
            const double mass = v15 * (d15 - 0.0011);
            g.q = numericQuestion(
                rng, topic,
                "A cargo tank holds an observed volume of " + str(vobs, 1) + " m³; VCF " +
                    str(vcf, 4) + ", density at 15 °C " + str(d15, 4) +
                    " t/m³. Using a weight correction of 0.0011 t/m³ for weight in air, what mass "
                    "in air does it hold, to one decimal place?",
                mass, 1, " t", {v15 * d15, vobs * (d15 - 0.0011), v15 * (d15 + 0.0011)},
                "V15 = " + str(vobs, 1) + " x " + str(vcf, 4) + " = " + str(v15, 2) +
                    " m³; mass in air = V15 x (density at 15 °C - 0.0011) = " + str(v15, 2) +
                    " x " + str(d15 - 0.0011, 4) + " = " + str(mass, 1) + " t." + tail,
                2);
        }
    } else {
        const double alpha = rng.stepped(0.00060, 0.00095, 0.00001);
        const double t = rng.stepped(20.0, 60.0, 0.5);
        // For example, 0.00080 per °C at 40 °C gives 1 - 0.020 = 0.9800.
        const double vcf = 1.0 - alpha * (t - 15.0);
        g.p = {4.0, 0, 0, 0, 0, 0, 0, 0, alpha, t};
        g.q = numericQuestion(
            rng, topic,
            "An oil's expansion coefficient is " + str(alpha, 5) +
                " per °C. Using VCF = 1 - coefficient x (t - 15), what is the VCF at " + str(t, 1) +
                " °C, to four decimal places?",
            vcf, 4, "",
            {1.0 + alpha * (t - 15.0), 1.0 - alpha * t, 1.0 - alpha * (t - 15.0) * 10.0},
            "VCF = 1 - " + str(alpha, 5) + " x (" + str(t, 1) + " - 15) = " + str(vcf, 4) +
                "; warmer oil occupies more volume, so its standard volume is smaller." + tail);
    }
    return g;
}

// p: variant (0 time to complete, 1 completion time, 2 average rate, 3 with topping off),
//    quantity t, rate t/h, start minutes, topping quantity t, topping rate t/h, elapsed min
Generated loadingRate(Rng& rng) {
    // Form 0 asks for the time to complete, form 1 for the clock time, form 2 for the average
    // rate, and form 3 for the time with topping off.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Loading rate and time to complete cargo";
    const double q = rng.uniformInt(50, 800) * 10.0;
    const double r = rng.uniformInt(20, 300) * 10.0;
    const int start = rng.uniformInt(0, 287) * 5;
    const double qt = rng.uniformInt(5, 40) * 10.0;
    const double rt = rng.uniformInt(10, 40) * 10.0;
    const double el = rng.uniformInt(30, 600);
    Generated g;
    g.p = {double(v), q, r, double(start), qt, rt, el};
    const std::string tail = "\nKey words: loading rate, time to complete, topping off";
    if (v == 0) {
        // For example, 3000 t at 800 t/h takes 225 minutes, which is "3 h 45 min".
        const double m = q / r * 60.0;
        g.q =
            makeQuestion(rng, topic,
                         str(q, 0) + " t remain to be loaded at " + str(r, 0) +
                             " t/h. How long, to the nearest minute, until completion?",
                         hoursMin(m),
                         {hoursMin(q / r * 100.0), hoursMin(m + 60.0), hoursMin(m / 2.0),
                          hoursMin(m + 30.0), hoursMin(m + 45.0), hoursMin(m * 1.25)},
                         "Time = " + str(q, 0) + " / " + str(r, 0) + " = " + str(q / r, 3) +
                             " h = " + hoursMin(m) + " (the decimal hour is not minutes)." + tail);
    } else if (v == 1) {
        const double m = q / r * 60.0;
        g.q = makeQuestion(
            rng, topic,
            "At " + hhmm(start) + ", " + str(q, 0) + " t remain to be loaded at " + str(r, 0) +
                " t/h. At what time, to the nearest minute, will loading be complete?",
            clockAfter(start, m),
            {clockAfter(start, q / r * 100.0), clockAfter(start, m + 60.0),
             clockAfter(start, m / 2.0), clockAfter(start, m + 30.0), clockAfter(start, m + 90.0)},
            str(q, 0) + " / " + str(r, 0) + " = " + hoursMin(m) + "; " + hhmm(start) + " + " +
                hoursMin(m) + " = " + clockAfter(start, m) + "." + tail);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            str(q, 0) + " t were loaded in " + hoursMin(el) +
                ". What was the average loading rate, in tonnes per hour to the nearest whole "
                "number?",
            q / el * 60.0, 0, " t/h", {q / el, q / (el / 100.0), q / el * 60.0 * 1.5},
            "Rate = " + str(q, 0) + " / " + str(el / 60.0, 3) + " h = " + str(q / el * 60.0, 0) +
                " t/h." + tail);
    } else {
        // A topping quantity no smaller than the total leads to a fresh draw.
        if (qt >= q)
            return loadingRate(rng);
        // For example, 2800 t at 800 t/h plus 200 t at 200 t/h gives 210 + 60 = 270 minutes.
        const double m = (q - qt) / r * 60.0 + qt / rt * 60.0;
        g.q = makeQuestion(
            rng, topic,
            str(q, 0) + " t remain to be loaded at " + str(r, 0) + " t/h, but the last " +
                str(qt, 0) + " t are to be topped off at " + str(rt, 0) +
                " t/h. How long, to the nearest minute, until completion?",
            hoursMin(m),
            {hoursMin(q / r * 60.0), hoursMin(q / rt * 60.0), hoursMin(m + 60.0),
             hoursMin(m + 30.0), hoursMin(m / 2.0), hoursMin(m + 45.0), hoursMin(m * 1.25)},
            "Full rate: (" + str(q, 0) + " - " + str(qt, 0) + ") / " + str(r, 0) + " = " +
                hoursMin((q - qt) / r * 60.0) + "; topping off: " + str(qt, 0) + " / " +
                str(rt, 0) + " = " + hoursMin(qt / rt * 60.0) + "; total " + hoursMin(m) + "." +
                tail,
            2);
    }
    return g;
}

// pct is the MSL as a percentage of breaking strength.
struct Device {
    const char* name;
    double pct;
};
constexpr std::array<Device, 6> kDevices{{{"a mild-steel shackle", 50.0},
                                          {"a lashing chain", 50.0},
                                          {"a fibre rope", 33.0},
                                          {"a single-use wire rope", 80.0},
                                          {"a re-usable wire rope", 30.0},
                                          {"a single-use steel band", 70.0}}};

// p: variant (0 MSL, 1 rule of thumb, 2 calculated strength, 3 transverse force, 4 friction),
//    device, breaking strength kN or MSL kN, mass t, acceleration m/s2, friction coefficient
Generated lashing(Rng& rng) {
    // Form 0 asks for the MSL, form 1 for the rule-of-thumb total, form 2 for the calculated
    // strength, form 3 for the transverse force, and form 4 for friction.
    const int v = rng.uniformInt(0, 4);
    const char* topic = "Securing cargo units: MSL, strength and forces";
    const int k = rng.uniformInt(0, static_cast<int>(kDevices.size()) - 1);
    const Device& dev = kDevices[static_cast<std::size_t>(k)];
    // In form 2 the same figure is read as an MSL.
    const double bs = rng.uniformInt(20, 400) * 1.0;
    const double mass = rng.uniformInt(5, 120) * 1.0;
    const double acc = rng.stepped(3.0, 7.0, 0.1);
    // Zero friction is possible in the draw. Form 4 replaces it with 0.3 and stores the
    // replacement.
    const double mu = rng.pick({0.0, 0.1, 0.3});
    Generated g;
    g.p = {double(v), double(k), bs, mass, acc, mu};
    const std::string css =
        "CSS Code, Annex 13: MSL of shackles, rings, deck eyes, turnbuckles "
        "and chains 50 % of the breaking strength, fibre rope 33 %, wire rope "
        "80 % single use and 30 % re-usable, steel band 70 % single use. ";
    const std::string tail =
        "\nKey words: CSS Code, maximum securing load, lashing, cargo securing";
    if (v == 0) {
        // For example, 200 kN for a shackle at 50 % gives 100.0 kN.
        const double msl = bs * dev.pct / 100.0;
        g.q = numericQuestion(rng, topic,
                              std::string("What is the maximum securing load (MSL) of ") +
                                  dev.name + " of breaking strength " + str(bs, 0) +
                                  " kN, to one decimal place?",
                              msl, 1, " kN", {bs, bs / 1.5, bs * (dev.pct == 50.0 ? 0.33 : 0.50)},
                              css + "MSL = " + str(dev.pct, 0) + " % x " + str(bs, 0) + " = " +
                                  str(msl, 1) + " kN." + tail);
    } else if (v == 1) {
        // For example, 20 t x 9.81 = 196.2 kN on each side.
        g.q = numericQuestion(
            rng, topic,
            "A cargo unit of " + str(mass, 0) +
                " t is secured by the rule-of-thumb method of the "
                "CSS Code. What total MSL must the securing devices on each side (port and "
                "starboard) "
                "have at least, in kN to one decimal place (g = 9.81 m/s²)?",
            mass * 9.81, 1, " kN", {mass, mass * 9.81 / 2.0, mass * 9.81 * 1.5},
            "CSS Code, Annex 13, section 5: the sum of the MSL values of the devices on each side "
            "should equal the weight of the unit: " +
                str(mass, 0) + " t x 9.81 = " + str(mass * 9.81, 1) + " kN on each side." + tail);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            "In the advanced calculation method of the CSS Code, what calculated strength (CS) is "
            "used for a lashing of MSL " +
                str(bs, 0) + " kN, to one decimal place?",
            bs / 1.5, 1, " kN", {bs * 1.5, bs / 2.0, bs},
            "CSS Code, Annex 13, section 6: CS = MSL / 1.5 = " + str(bs, 0) +
                " / 1.5 = " + str(bs / 1.5, 1) +
                " kN (the safety factor allows for uneven load sharing)." + tail);
    } else if (v == 3) {
        // t x m/s² gives kN directly. For example, 20 t x 5.0 = 100.0 kN.
        g.q = numericQuestion(
            rng, topic,
            "A cargo unit of " + str(mass, 0) +
                " t is stowed where the design transverse "
                "acceleration is " +
                str(acc, 1) +
                " m/s². What transverse force must its securing "
                "resist, in kN to one decimal place?",
            mass * acc, 1, " kN", {mass * acc * 9.81, mass * 9.81, mass * acc / 9.81},
            "Force = mass x acceleration = " + str(mass, 0) + " t x " + str(acc, 1) +
                " m/s² = " + str(mass * acc, 1) + " kN (tonnes x m/s² give kN)." + tail);
    } else {
        const double m2 = mu == 0.0 ? 0.3 : mu;
        g.p[5] = m2;
        g.q = numericQuestion(
            rng, topic,
            "A cargo unit of " + str(mass, 0) +
                " t rests on dunnage with a friction coefficient "
                "of " +
                str(m2, 1) +
                ". What friction force resists its sliding with the ship upright, "
                "in kN to one decimal place (g = 9.81 m/s²)?",
            m2 * mass * 9.81, 1, " kN", {m2 * mass, mass * 9.81, m2 * mass * 9.81 * 2.0},
            "Friction = coefficient x weight = " + str(m2, 1) + " x " + str(mass, 0) +
                " x 9.81 = " + str(m2 * mass * 9.81, 1) + " kN." + tail);
    }
    return g;
}

// This is the Magnus formula. rh is in percent and must be above zero for the logarithm. The
// callers draw 30 to 95.
double dewPointOf(double t, double rh) {
    const double b = 17.62, c = 243.12;
    const double gam = std::log(rh / 100.0) + b * t / (c + t);
    // For example, 20 °C at 50 % gives gamma = -0.693 + 1.339 = 0.646, and 243.12 x 0.646 / 16.97
    // = 9.3 °C.
    return c * gam / (b - gam);
}

// p: variant (0 dew point, 1 dew point rule, 2 three-degree rule, 3 highest outside temperature),
//    temperature, relative humidity, hold dew point, outside dew point, loading temperature,
//    outside temperature
Generated dewPoint(Rng& rng) {
    // Form 0 asks for the dew point, form 1 applies the dew point rule, form 2 applies the
    // three-degree rule, and form 3 asks for the highest outside temperature.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Hold ventilation: dew point and the three-degree rule";
    const double t = rng.stepped(5.0, 35.0, 0.5);
    const double rh = rng.uniformInt(30, 95);
    Generated g;
    const std::string tail = "\nKey words: cargo ventilation, dew point, sweat, three-degree rule";
    const std::string rules =
        "Dew point rule: ventilate when the dew point of the outside air is "
        "below the dew point of the air in the hold. Three-degree rule (for "
        "hygroscopic cargo): ventilate when the outside air is at least 3 "
        "°C colder than the average temperature at the loading port. ";
    if (v == 0) {
        const double dp = dewPointOf(t, rh);
        g.p = {0.0, t, rh, 0, 0, 0, 0};
        g.q = numericQuestion(
            rng, topic,
            "Air at " + str(t, 1) + " °C has a relative humidity of " + str(rh, 0) +
                " %. Using the Magnus formula (b = 17.62, c = 243.12 °C), what is its dew point, "
                "to one decimal place?",
            dp, 1, " °C", {t * rh / 100.0, t - dp, dp + (t - dp) / 2.0},
            "gamma = ln(RH / 100) + b t / (c + t) = " +
                str(std::log(rh / 100.0) + 17.62 * t / (243.12 + t), 4) +
                "; dew point = c gamma / (b - gamma) = " + str(dp, 1) +
                " °C. Air cooled below it deposits moisture (sweat)." + tail,
            2);
    } else if (v == 1) {
        double dh = 0, dout = 0;
        // Dew points within 1 °C of each other lead to a redraw, so "above" or "below" is clear.
        do {
            dh = rng.stepped(5.0, 25.0, 0.5);
            dout = rng.stepped(2.0, 28.0, 0.5);
        } while (std::fabs(dh - dout) < 1.0);
        g.p = {1.0, 0, 0, dh, dout, 0, 0};
        // Ventilation is right only when the outside dew point is the lower one.
        const bool vent = dout < dh;
        const std::string yes = "Ventilate: the outside air's dew point is below the hold's";
        const std::string no = "Do not ventilate: the outside air's dew point is above the hold's";
        g.q = makeQuestion(
            rng, topic,
            "Readings during a voyage: dew point of the air in the hold " + str(dh, 1) +
                " °C, dew point of the outside air " + str(dout, 1) +
                " °C. By the dew point rule, should the hold be ventilated?",
            vent ? yes : no,
            {vent ? no : yes, "Ventilate: hold ventilation is always continuous at sea",
             "Do not ventilate: only the air temperatures decide",
             "Ventilate only if the outside dew point is at least 3 °C above the hold's"},
            rules + "Here " + str(dout, 1) + " °C is " + (vent ? "below" : "above") + " " +
                str(dh, 1) + " °C." + tail);
    } else {
        const double tl = rng.stepped(10.0, 35.0, 0.5);
        double to = 0;
        // Outside temperatures within 0.5 °C of the limit lead to a redraw. For example, cargo
        // loaded at 25 °C has a limit of 22 °C.
        do {
            to = rng.stepped(0.0, 38.0, 0.5);
        } while (std::fabs(to - (tl - 3.0)) < 0.5);
        g.p = {double(v), 0, 0, 0, 0, tl, to};
        if (v == 2) {
            // The limit itself counts as cold enough, because the rule says at least 3 °C.
            const bool vent = to <= tl - 3.0;
            const std::string yes = "Ventilate: the outside air is at least 3 °C colder";
            const std::string no = "Do not ventilate: the outside air is not 3 °C colder";
            g.q = makeQuestion(
                rng, topic,
                "Bagged cocoa was loaded at an average temperature of " + str(tl, 1) +
                    " °C. The outside air is now " + str(to, 1) +
                    " °C. By the three-degree rule, should the hold be ventilated?",
                vent ? yes : no,
                {vent ? no : yes, "Ventilate: the outside air is at least 3 °C warmer",
                 "Do not ventilate: hygroscopic cargo is never ventilated at sea"},
                rules + "Limit " + str(tl - 3.0, 1) + " °C; outside " + str(to, 1) + " °C." + tail);
        } else {
            g.q = numericQuestion(
                rng, topic,
                "A hygroscopic cargo was loaded at an average temperature of " + str(tl, 1) +
                    " °C. By the three-degree rule, what is the highest outside air temperature "
                    "at which the hold may be ventilated, to one decimal place?",
                tl - 3.0, 1, " °C", {tl + 3.0, tl, tl - 6.0},
                rules + str(tl, 1) + " - 3 = " + str(tl - 3.0, 1) + " °C." + tail);
        }
    }
    return g;
}

// p: variant (0 class 3, 1 class 3 in Fahrenheit, 2 oral LD50, 3 dermal LD50), flash point C,
//    boiling point C, LD50 mg/kg
Generated imdgPg(Rng& rng) {
    // Forms 0 and 1 classify Class 3 by flash and boiling point, in °C or °F. Forms 2 and 3
    // classify Class 6.1 by oral or dermal LD50.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "IMDG packing group from flash point, boiling point or toxicity";
    Generated g;
    // Index 0 is PG I, index 1 is PG II and index 2 is PG III.
    const std::string pg[] = {"Packing group I", "Packing group II", "Packing group III"};
    const std::string tail = "\nKey words: IMDG Code, packing group, flash point, LD50";
    if (v <= 1) {
        double fp = 0, ibp = 0;
        // Flash points within 1 °C of 23 are rejected, and the boiling point must lie at least 5
        // °C above the flash point. Boiling points are 20 to 34 °C or 36 to 200 °C, so 35 itself
        // never occurs. Flash points stay below 60, so every draw is Class 3.
        do {
            fp = rng.stepped(-30.0, 58.0, 1.0);
            ibp = rng.chance(25) ? rng.stepped(20.0, 34.0, 1.0) : rng.stepped(36.0, 200.0, 1.0);
        } while (std::fabs(fp - 23.0) < 1.0 || ibp < fp + 5.0);
        // A low boiling point decides first. For example, a flash point of 10 and a boiling point
        // of 80 give PG II.
        const int grp = ibp <= 35.0 ? 0 : fp < 23.0 ? 1 : 2;
        g.p = {double(v), fp, ibp, 0};
        const std::string ff = v == 0 ? str(fp, 0) + " °C" : str(fp * 9.0 / 5.0 + 32.0, 1) + " °F";
        const std::string bb =
            v == 0 ? str(ibp, 0) + " °C" : str(ibp * 9.0 / 5.0 + 32.0, 1) + " °F";
        // The wrong options are the other two groups and a denial of Class 3.
        g.q = makeQuestion(
            rng, topic,
            "A flammable liquid has a closed-cup flash point of " + ff +
                " and an initial boiling point of " + bb +
                ". In which packing group of Class 3 does it belong?",
            pg[grp], {pg[(grp + 1) % 3], pg[(grp + 2) % 3], "It is not a Class 3 liquid"},
            "IMDG Code 2.3.2.1: PG I initial boiling point 35 °C or below; PG II flash point below "
            "23 °C and boiling point above 35 °C; PG III flash point 23 °C to 60 °C and boiling "
            "point above 35 °C. " +
                (v == 1 ? "In Celsius: flash point " + str(fp, 0) + " °C, boiling point " +
                              str(ibp, 0) + " °C ((°F - 32) x 5 / 9). "
                        : std::string()) +
                "So " + pg[grp] + "." + tail);
    } else {
        const bool oral = v == 2;
        const double lim[] = {oral ? 5.0 : 50.0, oral ? 50.0 : 200.0, oral ? 300.0 : 1000.0};
        double ld = 0;
        int grp = 0;
        {
            // All four bands are evaluated before one is picked. Each band sits wholly inside one
            // group, or beyond PG III, clear of the limits.
            ld = oral ? rng.pick({rng.stepped(0.5, 4.5, 0.5), rng.stepped(6.0, 48.0, 1.0),
                                  rng.stepped(55.0, 290.0, 5.0), rng.stepped(320.0, 900.0, 10.0)})
                      : rng.pick({rng.stepped(5.0, 45.0, 5.0), rng.stepped(55.0, 195.0, 5.0),
                                  rng.stepped(210.0, 990.0, 10.0),
                                  rng.stepped(1050.0, 3000.0, 50.0)});
            // 3 means no packing group by this route.
            grp = ld <= lim[0] ? 0 : ld <= lim[1] ? 1 : ld <= lim[2] ? 2 : 3;
        }
        g.p = {double(v), 0, 0, ld};
        const std::string none = "Not toxic enough by this route for any packing group";
        const std::string key = grp < 3 ? pg[grp] : none;
        // The wrong options are the two other groups, plus "none" when the key is a group.
        std::vector<std::string> wrong;
        for (int i = 0; i < 3; ++i)
            if (i != grp)
                wrong.push_back(pg[i]);
        if (grp < 3)
            wrong.push_back(none);
        g.q = makeQuestion(
            rng, topic,
            std::string("A substance has ") + (oral ? "an oral" : "a dermal") +
                " toxicity LD50 of " + str(ld, ld < 5.0 ? 1 : 0) +
                " mg/kg. By that route alone, in which packing group of Class 6.1 does it belong?",
            key, wrong,
            std::string("IMDG Code 2.6.2.2.4.1: ") +
                (oral ? "oral LD50 up to 5 mg/kg PG I, over 5 to 50 PG II, over 50 to 300 PG III"
                      : "dermal LD50 up to 50 mg/kg PG I, over 50 to 200 PG II, over 200 to "
                        "1000 PG III") +
                "; beyond that the route does not make it Class 6.1. So " + key + "." + tail);
    }
    return g;
}

// p: variant (0 load from height and stowage factor, 1 highest stow, 2 load under a heavy unit,
//    3 load from height and density), height m, stowage factor m3/t or density, permissible t/m2,
//    weight t, area m2
Generated tanktopLoad(Rng& rng) {
    // Form 0 asks for the load from height and stowage factor, form 1 for the highest stow, form 2
    // for a heavy unit on dunnage, and form 3 for the load from height and density.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Tank top loads from stowage height and heavy units";
    const double h = rng.stepped(2.0, 16.0, 0.1);
    const double sf = rng.stepped(0.35, 2.50, 0.01);
    const double perm = rng.stepped(8.0, 25.0, 0.5);
    const double w = rng.stepped(10.0, 40.0, 0.5);
    const double area = rng.stepped(0.8, 6.0, 0.1);
    const double rho = rng.stepped(0.8, 3.0, 0.05);
    Generated g;
    // The third slot holds the density in form 3 and the stowage factor otherwise.
    g.p = {double(v), h, v == 3 ? rho : sf, perm, w, area};
    const std::string tail = "\nKey words: tank top strength, permissible load, stowage factor";
    if (v == 0) {
        // For example, 10.0 m of cargo at 1.25 m³/t gives 8.00 t/m².
        g.q = numericQuestion(
            rng, topic,
            "Cargo of stowage factor " + str(sf, 2) + " m³/t is stowed " + str(h, 1) +
                " m high on the tank top. What load does it put on the tank top, in t/m² to two "
                "decimal places?",
            h / sf, 2, " t/m²", {h * sf, sf / h * 10.0, h / sf / 1.025},
            "Each square metre carries a column " + str(h, 1) + " m high, of " + str(h, 1) + " / " +
                str(sf, 2) + " = " + str(h / sf, 2) +
                " t. Compare it with the permissible tank "
                "top load in the loading manual." +
                tail);
    } else if (v == 1) {
        // For example, 12.0 t/m² x 1.25 m³/t gives 15.00 m.
        g.q = numericQuestion(
            rng, topic,
            "The tank top's permissible load is " + str(perm, 1) +
                " t/m². To what height, in metres to two decimal places, may cargo of stowage "
                "factor " +
                str(sf, 2) + " m³/t be stowed on it?",
            perm * sf, 2, " m", {perm / sf, perm + sf, perm * sf / 2.0},
            "Height = permissible load x stowage factor = " + str(perm, 1) + " x " + str(sf, 2) +
                " = " + str(perm * sf, 2) + " m." + tail);
    } else if (v == 2) {
        // For example, 25.0 t on 2.5 m² gives 10.00 t/m².
        g.q = numericQuestion(
            rng, topic,
            "A " + str(w, 1) + " t steel coil rests on dunnage bearing on " + str(area, 1) +
                " m² of tank top. What load does it put on that area, in t/m² to two decimal "
                "places?",
            w / area, 2, " t/m²", {w * area, w / area / 2.0, w * 9.81 / area},
            "Load = weight / bearing area = " + str(w, 1) + " / " + str(area, 1) + " = " +
                str(w / area, 2) + " t/m²; more dunnage spreads it over a larger area." + tail);
    } else {
        g.q = numericQuestion(
            rng, topic,
            "Bulk cargo of density " + str(rho, 2) + " t/m³ is trimmed level " + str(h, 1) +
                " m deep on the tank top. What load does it put on the tank top, in t/m² to two "
                "decimal places?",
            rho * h, 2, " t/m²", {h / rho, rho * h * 9.81, rho + h},
            "Load = density x height = " + str(rho, 2) + " x " + str(h, 1) + " = " +
                str(rho * h, 2) + " t/m²." + tail);
    }
    return g;
}

// ---- inspection of cargo spaces and tanks --------------------------------------------------

// p: variant (0 diminution %, 1 renewal thickness, 2 substantial corrosion threshold, 3 rating),
//    original mm, allowable diminution %, measured mm
Generated wastage(Rng& rng) {
    // Form 0 asks for the diminution, form 1 for the renewal thickness, form 2 for the corrosion
    // threshold, and form 3 for the rating.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Plate gauging: diminution and substantial corrosion";
    const double t0 = rng.stepped(9.0, 22.0, 0.5);
    const double allow = rng.pick({15.0, 20.0, 25.0});
    // This is the allowable margin in millimetres.
    const double a = t0 * allow / 100.0;
    double tm = 0;
    int cls = 0;
    do {
        // The loss is 20 % to 130 % of the margin, rounded to 0.1 mm, so all three ratings occur.
        tm = roundTo(t0 - a * rng.stepped(0.2, 1.3, 0.01), 1);
        const double w = t0 - tm;
        // Class 0 is within 75 % of the margin, class 1 is substantial corrosion within the
        // margin, and class 2 is beyond it. For example, 16.0 mm at 20 % gives a margin of 3.2 and
        // a threshold of 2.4, so 13.2 mm (a loss of 2.8) is class 1.
        cls = w <= 0.75 * a ? 0 : w <= a ? 1 : 2;
    } while (std::fabs((t0 - tm) - 0.75 * a) < 0.1 || std::fabs((t0 - tm) - a) < 0.1 || tm >= t0);
    Generated g;
    g.p = {double(v), t0, allow, tm};
    const std::string def =
        "Classification society terms (IACS): substantial corrosion is wastage of more than 75 % "
        "of the allowable margin but within it; beyond the allowable diminution the plate is "
        "renewed. ";
    const std::string tail =
        "\nKey words: thickness measurement, diminution, substantial corrosion";
    const std::string stem = "A deck plate of original thickness " + str(t0, 1) +
                             " mm has an allowable diminution of " + str(allow, 0) + " %. ";
    if (v == 0) {
        // This is the loss as a share of the original thickness. Continuing the example, 17.5 %.
        const double pct = (t0 - tm) / t0 * 100.0;
        g.q = numericQuestion(
            rng, topic,
            stem + "It is gauged at " + str(tm, 1) +
                " mm. What is its diminution, in percent to one decimal place?",
            pct, 1, " %", {(t0 - tm) / tm * 100.0, tm / t0 * 100.0, (t0 - tm) / a * 100.0},
            "Diminution = (" + str(t0, 1) + " - " + str(tm, 1) + ") / " + str(t0, 1) +
                " x 100 = " + str(pct, 1) + " % of the original thickness." + tail);
    } else if (v == 1) {
        // Continuing the example, 16.0 - 3.2 = 12.80 mm.
        g.q = numericQuestion(rng, topic,
                              stem + "What is its renewal thickness, in mm to two decimal places?",
                              t0 - a, 2, " mm", {a, t0 - 0.75 * a, t0 * (1 + allow / 100.0)},
                              "Renewal thickness = " + str(t0, 1) + " x (1 - " +
                                  str(allow / 100.0, 2) + ") = " + str(t0 - a, 2) + " mm." + tail);
    } else if (v == 2) {
        // Continuing the example, 16.0 - 2.4 = 13.60 mm.
        g.q = numericQuestion(
            rng, topic,
            stem +
                "Below what gauged thickness, in mm to two decimal places, is it in "
                "substantial corrosion?",
            t0 - 0.75 * a, 2, " mm", {t0 - a, t0 * 0.75, t0 - 0.25 * a},
            def + "Allowable margin = " + str(a, 3) + " mm; 75 % of it = " + str(0.75 * a, 3) +
                " mm; threshold = " + str(t0, 1) + " - " + str(0.75 * a, 3) + " = " +
                str(t0 - 0.75 * a, 2) + " mm." + tail);
    } else {
        const std::string ok = "Acceptable: wastage within 75 % of the allowable margin";
        const std::string sub = "Substantial corrosion: record it and gauge it at later surveys";
        const std::string ren = "Beyond the allowable diminution: the plate must be renewed";
        const std::string key = cls == 0 ? ok : cls == 1 ? sub : ren;
        g.q = makeQuestion(rng, topic,
                           stem + "It is gauged at " + str(tm, 1) + " mm. How is it rated?", key,
                           {ok, sub, ren, "No action: only pitting counts as corrosion"},
                           def + "Wastage = " + str(t0 - tm, 1) + " mm; allowable margin " +
                               str(a, 2) + " mm, 75 % of it " + str(0.75 * a, 2) + " mm." + tail);
    }
    return g;
}

// p: variant (0 rate, 1 years to renewal, 2 thickness at a later survey), first mm, year 1,
//    second mm, year 2, renewal mm, years ahead
Generated corrosionRate(Rng& rng) {
    // Form 0 asks for the rate, form 1 for the years to renewal, and form 2 for the thickness at a
    // later survey.
    const int v = rng.uniformInt(0, 2);
    const char* topic = "Corrosion rate and remaining life of a plate";
    const double y1 = rng.uniformInt(2012, 2022);
    const double y2 = y1 + rng.uniformInt(2, 5);
    const double t1 = rng.stepped(10.0, 20.0, 0.1);
    const double rate = rng.stepped(0.05, 0.30, 0.01);
    // The second gauging is rounded to 0.1 mm as printed.
    const double t2 = roundTo(t1 - rate * (y2 - y1), 1);
    // The rate is recomputed from the printed figures, so the candidate's arithmetic matches the
    // key.
    const double r = (t1 - t2) / (y2 - y1);
    // The renewal thickness lies 2 to 12 years of wear below the second gauging.
    const double ren = roundTo(t2 - r * rng.stepped(2.0, 12.0, 0.5), 1);
    const double ahead = rng.uniformInt(1, 5);
    Generated g;
    g.p = {double(v), t1, y1, t2, y2, ren, ahead};
    // A rate that rounding reduced to zero, or a renewal thickness not below the second gauging,
    // leads to a fresh draw.
    if (r <= 0.0 || ren >= t2)
        return corrosionRate(rng);
    const std::string stem = "A ballast tank plate was gauged at " + str(t1, 1) + " mm in " +
                             str(y1, 0) + " and at " + str(t2, 1) + " mm in " + str(y2, 0) + ". ";
    const std::string calc = "Rate = (" + str(t1, 1) + " - " + str(t2, 1) + ") / (" + str(y2, 0) +
                             " - " + str(y1, 0) + ") = " + str(r, 3) + " mm a year";
    const std::string tail = "\nKey words: corrosion rate, thickness measurement, renewal";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              stem +
                                  "What is the corrosion rate, in mm a year to two decimal "
                                  "places (assume it steady)?",
                              r, 2, " mm/year", {t1 - t2, r * 2.0, (t1 - t2) / (y2 - y1 + 1)},
                              calc + "." + tail);
    } else if (v == 1) {
        // For example, 14.4 mm at 0.20 mm a year down to 13.0 mm takes 7.0 years.
        const double yrs = (t2 - ren) / r;
        g.q = numericQuestion(rng, topic,
                              stem + "Its renewal thickness is " + str(ren, 1) +
                                  " mm. At the same rate, in how "
                                  "many years from " +
                                  str(y2, 0) + ", to one decimal place, will it reach it?",
                              yrs, 1, " years", {(t1 - ren) / r, t2 - ren, (t2 - ren) / r / 2.0},
                              calc + "; years = (" + str(t2, 1) + " - " + str(ren, 1) + ") / " +
                                  str(r, 3) + " = " + str(yrs, 1) + "." + tail,
                              2);
    } else {
        // This is a straight-line projection from the second gauging.
        const double t3 = t2 - r * ahead;
        g.q = numericQuestion(
            rng, topic,
            stem + "At the same rate, what thickness is expected " + str(ahead, 0) + " year" +
                (ahead > 1 ? "s" : "") + " after the second gauging, in mm to two decimal places?",
            t3, 2, " mm", {t2 - (t1 - t2) * ahead, t1 - r * ahead, t2 + r * ahead},
            calc + "; expected = " + str(t2, 1) + " - " + str(r, 3) + " x " + str(ahead, 0) +
                " = " + str(t3, 2) + " mm." + tail,
            2);
    }
    return g;
}

// p: variant (0 hard scale %, 1 rating from breakdown and hard scale, 2 rating from light
//    rusting), area m2, breakdown m2, hard scale m2, light rust m2
Generated coating(Rng& rng) {
    // Form 0 asks for the hard scale share, form 1 for the rating from breakdown and hard scale,
    // and form 2 for the rating from light rusting.
    const int v = rng.uniformInt(0, 2);
    const char* topic = "Rating the coating of ballast tanks";
    const double area = rng.uniformInt(40, 400) * 10.0;
    double gb = 0, hs = 0, lr = 0;
    // Shares are 0 % to 35 % breakdown, 0 % to 18 % hard scale and 0 % to 40 % rusting. Any share
    // within 1.5 points of a 20 % or 10 % threshold is redrawn.
    do {
        gb = roundTo(area * rng.stepped(0.0, 0.35, 0.01), 0);
        hs = roundTo(area * rng.stepped(0.0, 0.18, 0.01), 0);
        lr = roundTo(area * rng.stepped(0.0, 0.40, 0.01), 0);
    } while (std::fabs(gb / area - 0.20) < 0.015 || std::fabs(hs / area - 0.10) < 0.015 ||
             std::fabs(lr / area - 0.20) < 0.015);
    Generated g;
    g.p = {double(v), area, gb, hs, lr};
    const std::string def =
        "IACS definitions: GOOD, only minor spot rusting; FAIR, local breakdown at edges of "
        "stiffeners and weld connections and/or light rusting over 20 % or more of the areas, "
        "but less than POOR; POOR, general breakdown over 20 % or more of the areas or hard "
        "scale at 10 % or more. A ballast tank rated POOR is examined at every annual survey. ";
    const std::string tail = "\nKey words: coating condition, GOOD FAIR POOR, hard scale, ESP";
    if (v == 0) {
        // Hard scale under 1 m² leads to a fresh draw, so the share asked is not zero.
        if (hs < 1.0)
            return coating(rng);
        g.q = numericQuestion(rng, topic,
                              "In a ballast tank with " + str(area, 0) +
                                  " m² of coated surface, hard scale covers " + str(hs, 0) +
                                  " m². What share of the area is that, in percent to one decimal "
                                  "place?",
                              hs / area * 100.0, 1, " %",
                              {area / hs, hs / area * 10.0, (area - hs) / area * 100.0},
                              def + str(hs, 0) + " / " + str(area, 0) +
                                  " x 100 = " + str(hs / area * 100.0, 1) + " %." + tail);
    } else {
        // In form 1, breakdown of 20 % or more or hard scale of 10 % or more rates POOR.
        const bool poor = v == 1 && (gb / area >= 0.20 || hs / area >= 0.10);
        // Form 1 always reports local breakdown, so anything not POOR is FAIR. Form 2 has only
        // rusting, which makes it FAIR at 20 % or more and GOOD otherwise. For example, 15 %
        // breakdown and 5 % scale give FAIR.
        const bool fair = !poor && (v == 1 || lr / area >= 0.20);
        const std::string key = poor ? "POOR" : fair ? "FAIR" : "GOOD";
        const std::string q = v == 1 ? "A ballast tank of " + str(area, 0) +
                                           " m² coated surface shows local "
                                           "breakdown at stiffener edges, general breakdown over " +
                                           str(gb, 0) + " m² and hard scale over " + str(hs, 0) +
                                           " m². How is its coating rated?"
                                     : "A ballast tank of " + str(area, 0) +
                                           " m² coated surface shows no "
                                           "breakdown and no hard scale, but light rusting over " +
                                           str(lr, 0) + " m². How is its coating rated?";
        // SUBSTANDARD is never a key, so it is always a wrong option.
        std::vector<std::string> all{"GOOD", "FAIR", "POOR", "SUBSTANDARD"};
        std::vector<std::string> wrong;
        for (const auto& s : all)
            if (s != key)
                wrong.push_back(s);
        g.q = makeQuestion(rng, topic, q, key, wrong,
                           def +
                               (v == 1 ? "General breakdown " + str(gb / area * 100.0, 1) +
                                             " %, hard scale " + str(hs / area * 100.0, 1) + " %."
                                       : "Light rusting " + str(lr / area * 100.0, 1) + " %.") +
                               tail);
    }
    return g;
}

// p: variant (0 inflow, 1 minutes to an alarm level, 2 inflow with a pump running, 3 sounding
//    later), length m, breadth m, first sounding cm, second cm, minutes, alarm cm or pump m3/h,
//    hours ahead
Generated leakSounding(Rng& rng) {
    // Form 0 asks for the inflow, form 1 for the minutes to an alarm level, form 2 for the ingress
    // with a pump running, and form 3 for a sounding later.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Leak rate from successive soundings";
    const double l = rng.stepped(4.0, 20.0, 0.5);
    const double b = rng.stepped(3.0, 15.0, 0.5);
    const double s1 = rng.uniformInt(5, 80);
    const double dt = rng.uniformInt(2, 12) * 5.0;
    const double s2 = s1 + rng.uniformInt(2, 30);
    // Length, breadth and rise in metres over the minutes give m³/h. For example, 10 x 6 x 0.12 /
    // 20 x 60 = 21.6 m³/h.
    const double rate = l * b * (s2 - s1) / 100.0 / dt * 60.0;  // m3/h
    // In form 1 this is the alarm sounding, 20 to 200 cm above the second sounding. Otherwise it
    // is a pump rate of 25 to 200 m³/h.
    const double extra =
        v == 1 ? roundTo(s2 + rng.uniformInt(20, 200), 0) : std::round(rng.uniformInt(5, 40)) * 5.0;
    const double ahead = rng.uniformInt(1, 6);
    Generated g;
    g.p = {double(v), l, b, s1, s2, dt, extra, ahead};
    // The kind of space only changes the text.
    const std::string space = rng.pick({std::string("void space"),
                                        std::string("double-bottom "
                                                    "ballast tank, which should be empty,"),
                                        std::string("fore peak store bilge")});
    const std::string stem = "A " + space + " of " + str(l, 1) + " m x " + str(b, 1) +
                             " m (constant section) sounded " + str(s1, 0) + " cm and, " +
                             str(dt, 0) + " minutes later, " + str(s2, 0) + " cm. ";
    const std::string calc = "Inflow = " + str(l, 1) + " x " + str(b, 1) + " x " +
                             str((s2 - s1) / 100.0, 2) + " m / " + str(dt, 0) +
                             " min x 60 = " + str(rate, 2) + " m³/h";
    const std::string tail = "\nKey words: soundings, leak, ingress rate, inspection";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, stem + "What is the rate of inflow, in m³/h to one decimal place?", rate, 1,
            " m³/h", {rate / 60.0, rate * 100.0 / 60.0, l * b * s2 / 100.0 / dt * 60.0},
            calc + "." + tail);
    } else if (v == 1) {
        // For example, an alarm at 100 cm with the second sounding at 40 cm and a rise of 0.6
        // cm/min gives 100 minutes.
        const double mins = (extra - s2) / ((s2 - s1) / dt);
        g.q = numericQuestion(
            rng, topic,
            stem +
                "At this rate, how many minutes after the second sounding, to the nearest "
                "minute, will the level reach the " +
                str(extra, 0) + " cm alarm?",
            mins, 0, " min",
            {(extra - s1) / ((s2 - s1) / dt), extra / ((s2 - s1) / dt), mins / 60.0 * 100.0},
            "The level rises " + str(s2 - s1, 0) + " cm in " + str(dt, 0) + " min = " +
                str((s2 - s1) / dt, 3) + " cm/min; (" + str(extra, 0) + " - " + str(s2, 0) +
                ") / " + str((s2 - s1) / dt, 3) + " = " + str(mins, 0) + " min." + tail);
    } else if (v == 2) {
        // The soundings show the net rise, so the true ingress adds back what the pump removed.
        g.q = numericQuestion(rng, topic,
                              stem + "A pump removing " + str(extra, 0) +
                                  " m³/h ran throughout. What is the actual "
                                  "rate of ingress, in m³/h to one decimal place?",
                              rate + extra, 1, " m³/h", {rate, extra - rate, rate * extra / 10.0},
                              calc + " is the net rise; ingress = " + str(rate, 2) + " + " +
                                  str(extra, 0) + " = " + str(rate + extra, 1) + " m³/h." + tail,
                              2);
    } else {
        // The level rise per hour is extended from the second sounding.
        const double s3 = s2 + (s2 - s1) / dt * 60.0 * ahead;
        g.q = numericQuestion(
            rng, topic,
            stem + "If nothing is done, what will the sounding be " + str(ahead, 0) + " hour" +
                (ahead > 1 ? "s" : "") +
                " after the second one, in cm to the nearest whole "
                "number?",
            s3, 0, " cm", {s2 + (s2 - s1) * ahead, s1 + (s2 - s1) / dt * 60.0 * ahead, s3 * 2.0},
            "Rise " + str((s2 - s1) / dt * 60.0, 2) + " cm/h; " + str(s2, 0) + " + " +
                str((s2 - s1) / dt * 60.0, 2) + " x " + str(ahead, 0) + " = " + str(s3, 0) +
                " cm." + tail);
    }
    return g;
}

// p: variant (0 time for the changes, 1 changes in a time, 2 fan capacity, 3 two fans),
//    volume m3, fan m3/h, changes, hours, second fan m3/h
Generated tankVentilation(Rng& rng) {
    // Form 0 asks for the time for a number of changes, form 1 for the changes in a time, form 2
    // for the fan capacity, and form 3 for two fans.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "Ventilating a tank before entry: air changes";
    const double vol = rng.uniformInt(20, 600) * 5.0;
    const double fan = rng.uniformInt(10, 100) * 50.0;
    const double n = rng.pick({3.0, 4.0, 5.0, 6.0, 8.0, 10.0});
    const double h = rng.uniformInt(1, 8);
    const double fan2 = rng.uniformInt(10, 100) * 50.0;
    Generated g;
    g.p = {double(v), vol, fan, n, h, fan2};
    const std::string proc =
        "Ventilation is one step of the entry procedure (IMO resolution A.1203(33)); the "
        "atmosphere must still be tested for oxygen, flammable and toxic gases before entry. ";
    const std::string tail = "\nKey words: enclosed space entry, ventilation, air changes";
    const std::string stem = "A tank of " + str(vol, 0) + " m³ is to be ventilated before entry. ";
    if (v == 0) {
        // For example, 5 changes of 1000 m³ at 2500 m³/h take 120 minutes.
        const double m = n * vol / fan * 60.0;
        // Times under 10 minutes lead to a fresh draw.
        if (m < 10.0)
            return tankVentilation(rng);
        g.q = makeQuestion(rng, topic,
                           stem + "The company's procedure requires " + str(n, 0) +
                               " complete air changes and "
                               "the fan delivers " +
                               str(fan, 0) +
                               " m³/h. How long must it run, to the "
                               "nearest minute?",
                           hoursMin(m),
                           {hoursMin(vol / fan * 60.0), hoursMin(m * 2.0), hoursMin(m + 30.0),
                            hoursMin(m + 45.0), hoursMin(m * 1.25), hoursMin(m + 90.0)},
                           proc + "Time = changes x volume / fan capacity = " + str(n, 0) + " x " +
                               str(vol, 0) + " / " + str(fan, 0) + " = " + str(n * vol / fan, 3) +
                               " h = " + hoursMin(m) + "." + tail);
    } else if (v == 1) {
        g.q = numericQuestion(
            rng, topic,
            stem + "A fan of " + str(fan, 0) + " m³/h runs for " + str(h, 0) + " hour" +
                (h > 1 ? "s" : "") + ". How many air changes is that, to one decimal place?",
            fan * h / vol, 1, "", {vol / (fan * h), fan / vol, fan * h / vol / 2.0},
            proc + "Changes = " + str(fan, 0) + " x " + str(h, 0) + " / " + str(vol, 0) + " = " +
                str(fan * h / vol, 1) + "." + tail);
    } else if (v == 2) {
        g.q =
            numericQuestion(rng, topic,
                            stem + "The procedure requires " + str(n, 0) + " air changes within " +
                                str(h, 0) + " hour" + (h > 1 ? "s" : "") +
                                ". What fan capacity, in m³/h to the nearest "
                                "whole number, is needed?",
                            n * vol / h, 0, " m³/h", {vol / h, n * vol, n * vol / h / 60.0},
                            proc + "Capacity = " + str(n, 0) + " x " + str(vol, 0) + " / " +
                                str(h, 0) + " = " + str(n * vol / h, 0) + " m³/h." + tail);
    } else {
        // The two fans' capacities add.
        const double m = n * vol / (fan + fan2) * 60.0;
        if (m < 10.0)
            return tankVentilation(rng);
        g.q = makeQuestion(
            rng, topic,
            stem + "Two fans of " + str(fan, 0) + " and " + str(fan2, 0) +
                " m³/h blow into it. How long, to the nearest minute, do " + str(n, 0) +
                " air changes take?",
            hoursMin(m),
            {hoursMin(n * vol / fan * 60.0), hoursMin(n * vol / std::max(fan, fan2) * 60.0),
             hoursMin(m * 2.0), hoursMin(m + 30.0), hoursMin(m + 45.0), hoursMin(m * 1.25)},
            proc + "Together " + str(fan + fan2, 0) + " m³/h; " + str(n, 0) + " x " + str(vol, 0) +
                " / " + str(fan + fan2, 0) + " = " + hoursMin(m) + "." + tail,
            2);
    }
    return g;
}

// kind text for inspectionPlan, indexed 0 to 3.
constexpr std::array<const char*, 4> kSpaces{"ballast tanks", "cargo holds", "void spaces",
                                             "hatch covers"};

// p: variant (0 next due date, 1 month of the last inspection), kind, interval months or
//    spaces, year, month, day or spaces per month
Generated inspectionPlan(Rng& rng) {
    // Form 0 asks for the next due date at an interval. Form 1 asks for the month the last of
    // several spaces is inspected.
    const int v = rng.uniformInt(0, 1);
    const char* topic = "Planning inspections so every space is covered in time";
    const int k = rng.uniformInt(0, static_cast<int>(kSpaces.size()) - 1);
    const char* kind = kSpaces[static_cast<std::size_t>(k)];
    const Date d = drawDate(rng, 2026, 2029);
    Generated g;
    const std::string tail = "\nKey words: inspection plan, planned maintenance, ISM Code 10";
    if (v == 0) {
        // The interval is one of three; the wrong dates use the other offsets in the list.
        const int iv = rng.pick({3, 6, 12});
        g.p = {0.0, double(k), double(iv), double(d.y), double(d.m), double(d.d)};
        std::vector<std::string> wrong;
        for (int mth : {3, 6, 12, 18, 24, 1})
            if (mth != iv)
                wrong.push_back(dateText(addMonths(d, mth)));
        g.q = makeQuestion(
            rng, topic,
            std::string("The planned maintenance system requires each of the ship's ") + kind +
                " to be inspected at intervals not exceeding " + std::to_string(iv) +
                " months. One was last inspected on " + dateText(d) +
                ". By what date must it be inspected next, counting to the same day of the month?",
            dateText(addMonths(d, iv)), wrong,
            "ISM Code 10: the company establishes procedures so that the ship is maintained, with "
            "inspections at appropriate intervals. " +
                dateText(d) + " + " + std::to_string(iv) +
                " months = " + dateText(addMonths(d, iv)) + "." + tail);
    } else {
        const int n = rng.uniformInt(6, 24);
        const int per = rng.uniformInt(2, 5);
        // This is a ceiling division. For example, 13 spaces at 4 a month need 4 rounds.
        const int months = (n + per - 1) / per;
        g.p = {1.0, double(k), double(n), double(d.y), double(d.m), double(per)};
        // Month labels count from the starting month, so round one is at offset 0 and the last is
        // at months - 1.
        auto monthText = [&](int add) {
            const Date x = addMonths(d, add);
            return std::string(kMonthNames[static_cast<std::size_t>(x.m - 1)]) + " " +
                   std::to_string(x.y);
        };
        g.q = makeQuestion(rng, topic,
                           "The ship has " + std::to_string(n) + " " + kind + ". Starting in " +
                               monthText(0) + ", " + std::to_string(per) +
                               " are inspected each month. In which month is the "
                               "last of them inspected?",
                           monthText(months - 1),
                           {monthText(months), monthText(months - 2 >= 0 ? months - 2 : months + 1),
                            monthText(n / per + 1 == months ? months + 1 : n / per + 1),
                            monthText(n - 1), monthText(months + 2)},
                           std::to_string(n) + " / " + std::to_string(per) + " = " +
                               str(double(n) / per, 2) + ", so " + std::to_string(months) +
                               " monthly rounds are needed; the first is in " + monthText(0) +
                               " and the last in " + monthText(months - 1) + "." + tail);
    }
    return g;
}

// ---- legislation: certificates, surveys, drills and records --------------------------------

// p: variant (0 earliest annual survey, 1 latest annual survey, 2 earliest intermediate, 3 latest
//    intermediate, 4 new expiry after an early renewal, 5 new expiry after a renewal in the
//    window), expiry year, month, day, years before expiry of the anniversary, completion
//    months before expiry
Generated surveyWindow(Rng& rng) {
    // Forms 0 and 1 ask for the annual survey window, forms 2 and 3 for the intermediate window,
    // and forms 4 and 5 for the expiry after renewal outside and inside the 3-month window.
    const int v = rng.uniformInt(0, 5);
    const char* topic = "Survey windows around the anniversary date";
    const Date exp = drawDate(rng, 2028, 2032);
    // The anniversary is 1 to 4 whole years before expiry, so it always falls within a five-year
    // certificate.
    const int before = rng.uniformInt(1, 4);  // anniversary `before` years before expiry
    const Date ann = addMonths(exp, -12 * before);
    // Only the construction and IOPP certificates have an intermediate survey.
    const char* cert = v == 2 || v == 3
                           ? rng.pick({"International Oil Pollution Prevention Certificate",
                                       "Cargo Ship Safety Construction Certificate"})
                           : rng.pick({"Cargo Ship Safety Equipment Certificate",
                                       "International Load Line Certificate",
                                       "International Oil Pollution Prevention Certificate",
                                       "Cargo Ship Safety Construction Certificate"});
    Generated g;
    const std::string rule =
        "SOLAS I/8 and I/10 (HSSC): the anniversary date is the day and month of the "
        "certificate's expiry in each year; annual surveys are held within 3 months before or "
        "after each anniversary date, the intermediate survey within 3 months before or after the "
        "second or third anniversary date. A renewal survey completed within 3 months before "
        "expiry gives a new certificate valid to 5 years from the old expiry date; completed "
        "earlier, to 5 years from the date of completion (SOLAS I/14). ";
    const std::string tail =
        "\nKey words: anniversary date, annual survey, renewal survey, "
        "certificate validity";
    const std::string stem =
        std::string("A ship's ") + cert + " expires on " + dateText(exp) + ". ";
    std::string q, key;
    std::vector<std::string> wrong;
    if (v <= 1) {
        g.p = {double(v), double(exp.y), double(exp.m), double(exp.d), double(before), 0};
        q = stem + "What is the " + (v == 0 ? "earliest" : "latest") +
            " date for the annual survey associated with the anniversary date in " +
            std::to_string(ann.y) + "?";
        // The window is 3 months either side of the anniversary.
        key = dateText(addMonths(ann, v == 0 ? -3 : 3));
        for (int m : {v == 0 ? 3 : -3, v == 0 ? -6 : 6, v == 0 ? -1 : 1, 0, v == 0 ? -2 : 2})
            wrong.push_back(dateText(addMonths(ann, m)));
    } else if (v <= 3) {
        // For a five-year certificate the second anniversary is 36 months before expiry and the
        // third is 24 months before.
        const Date second = addMonths(exp, -36), third = addMonths(exp, -24);
        g.p = {double(v), double(exp.y), double(exp.m), double(exp.d), 0, 0};
        q = stem + "It was issued for the full five years. What is the " +
            (v == 2 ? "earliest" : "latest") + " date for the intermediate survey?";
        // The intermediate window opens 3 months before the second anniversary and closes 3 months
        // after the third.
        key = v == 2 ? dateText(addMonths(second, -3)) : dateText(addMonths(third, 3));
        for (Date d : {addMonths(second, 3), addMonths(third, -3), addMonths(exp, -30),
                       v == 2 ? addMonths(third, 3) : addMonths(second, -3), second, third})
            wrong.push_back(dateText(d));
    } else {
        // Form 4 completes 4 to 6 months early, outside the 3-month window. Form 5 completes 1 to
        // 2 months early, inside it.
        const int early = v == 4 ? rng.uniformInt(4, 6) : rng.uniformInt(1, 2);
        // Up to 20 days are added forward, so form 4 stays more than 3 months before expiry.
        const Date done = addDays(addMonths(exp, -early), rng.uniformInt(0, 20));
        // The completion month and day are packed into one slot as month x 100 + day.
        g.p = {double(v),     double(exp.y),  double(exp.m),
               double(exp.d), double(done.y), double(done.m * 100 + done.d)};
        q = stem + "The renewal survey is completed on " + dateText(done) +
            ". Until what date will the new certificate be valid at most?";
        const Date fromExp = addMonths(exp, 60), fromDone = addMonths(done, 60);
        // An early renewal runs five years from completion, and one inside the window runs five
        // years from the old expiry.
        key = dateText(v == 4 ? fromDone : fromExp);
        for (Date d : {v == 4 ? fromExp : fromDone, addMonths(exp, 48), addMonths(done, 48),
                       addMonths(exp, 63), addMonths(exp, 57)})
            wrong.push_back(dateText(d));
    }
    g.q = makeQuestion(rng, topic, q, key, wrong, rule + "Answer: " + key + "." + tail);
    return g;
}

// months is the interval that addMonths applies, and rule is the quoted text.
struct Drill {
    const char* what;
    int months;
    const char* rule;
};
// The wording of each row fixes which interval applies, for example no simulated launchings for
// the free-fall boat.
constexpr std::array<Drill, 5> kDrills{{
    {"each lifeboat launched with its operating crew and manoeuvred in the water", 3,
     "SOLAS regulation III/19 (abandon ship drills): every lifeboat at least once every three "
     "months"},
    {"the rescue boat launched with its crew and manoeuvred in the water (not reasonable "
     "monthly in this trade)",
     3,
     "SOLAS regulation III/19 (abandon ship drills): monthly where reasonable and practicable, in "
     "any case at least once "
     "every three months"},
    {"an enclosed space entry and rescue drill", 2,
     "SOLAS III/19.3.6.1: at least once every two months"},
    {"an emergency steering drill", 3, "SOLAS V/26.4: at least once every three months"},
    {"the free-fall lifeboat launched with its crew (no simulated launchings are made)", 6,
     "SOLAS regulation III/19 (abandon ship drills): at least once every six months, or twelve "
     "where simulated launchings "
     "are made every six months"},
}};

// p: variant (0 next drill date, 1 drill after crew change), drill, year, month, day, crew,
//    new crew
Generated drillInterval(Rng& rng) {
    // Form 0 asks for the next drill date. Form 1 asks when drills are due after a crew change.
    const int v = rng.uniformInt(0, 1);
    const char* topic = "When the next drill or boat launching is due";
    const Date d = drawDate(rng, 2026, 2029);
    Generated g;
    const std::string tail = "\nKey words: drills, SOLAS III/19, boat launching, muster";
    if (v == 0) {
        const int k = rng.uniformInt(0, static_cast<int>(kDrills.size()) - 1);
        const Drill& dr = kDrills[static_cast<std::size_t>(k)];
        g.p = {0.0, double(k), double(d.y), double(d.m), double(d.d), 0, 0};
        std::vector<std::string> wrong;
        // The wrong dates use the other common intervals.
        for (int m : {1, 2, 3, 6, 12})
            if (m != dr.months)
                wrong.push_back(dateText(addMonths(d, m)));
        g.q = makeQuestion(
            rng, topic,
            std::string("On a cargo ship, ") + dr.what + " was last done on " + dateText(d) +
                ". By what date at the latest is the next one due, counting months to the same "
                "day of the month?",
            dateText(addMonths(d, dr.months)), wrong,
            std::string(dr.rule) + ": " + dateText(d) + " + " + std::to_string(dr.months) +
                " months = " + dateText(addMonths(d, dr.months)) + "." + tail);
    } else {
        const int crew = rng.uniformInt(16, 32);
        int fresh = 0;
        // The number of new crew is redrawn until it differs from a quarter of the crew by at
        // least one person, so "more than 25 %" is clear. For example, with a crew of 20, 5 is
        // redrawn and 6 (30 %) is kept.
        do {
            fresh = rng.uniformInt(2, crew / 2);
        } while (std::abs(fresh * 100 - crew * 25) < 100);
        g.p = {1.0, 0, 0, 0, 0, double(crew), double(fresh)};
        // Strictly more than a quarter requires the drills within 24 hours.
        const bool need = fresh * 100 > crew * 25;
        const std::string pct = str(100.0 * fresh / crew, 1) + " %";
        // Each wrong decision quotes a wrong threshold, so that no option contradicts itself.
        const std::string a = need ? "Within 24 hours of leaving port: " + pct + " exceeds 25 %"
                                   : "Within 24 hours of leaving port: " + pct + " exceeds 5 %";
        const std::string b = need ? "At the next monthly drills: " + pct + " does not exceed 50 %"
                                   : "At the next monthly drills: " + pct + " does not exceed 25 %";
        g.q = makeQuestion(
            rng, topic,
            "A cargo ship with " + std::to_string(crew) + " crew sails with " +
                std::to_string(fresh) +
                " who have not taken part in an abandon ship and fire "
                "drill on board in the previous month. When must those drills be held (shares to "
                "one decimal place)?",
            need ? a : b,
            {need ? b : a, "Before the ship may leave port, in every case",
             "Within one week, as for a security drill"},
            "SOLAS III/19.3.2: the drills take place within 24 hours of leaving port if more than "
            "25 % of the crew have not taken part in drills on board that ship in the previous "
            "month; otherwise the monthly drills suffice. " +
                std::to_string(fresh) + " / " + std::to_string(crew) + " = " + pct + "." + tail);
    }
    return g;
}

// p: variant (0 DOC verification window start, 1 its end, 2 next security drill, 3 drill after a
//    crew change, 4 latest security exercise, 5 internal audit), year, month, day
Generated ismIspsDates(Rng& rng) {
    // Forms 0 and 1 ask for the DOC verification window, form 2 for the next security drill, form
    // 3 for a drill after a crew change, form 4 for the latest exercise, and form 5 for the
    // internal audit.
    const int v = rng.uniformInt(0, 5);
    const char* topic = "ISM verifications, audits and ISPS drills by date";
    const Date d = drawDate(rng, 2026, 2029);
    Generated g;
    g.p = {double(v), double(d.y), double(d.m), double(d.d)};
    const std::string tail = "\nKey words: ISM Code, ISPS Code, verification, security drill";
    std::string q, key, why;
    std::vector<std::string> wrong;
    // This adds wrong dates at the given month offsets from the drawn date.
    auto months = [&](std::initializer_list<int> ms) {
        for (int m : ms)
            wrong.push_back(dateText(addMonths(d, m)));
    };
    if (v <= 1) {
        q = "The anniversary date of a company's Document of Compliance is " + dateText(d) +
            ". What is the " + (v == 0 ? "earliest" : "latest") +
            " date for that year's annual verification?";
        // The verification window is 3 months either side of the anniversary.
        key = dateText(addMonths(d, v == 0 ? -3 : 3));
        months({v == 0 ? 3 : -3, v == 0 ? -1 : 1, v == 0 ? -6 : 6, 0, 12});
        why =
            "ISM Code 13.4: annual verification within three months before or after each "
            "anniversary date of the DOC.";
    } else if (v == 2) {
        q = "A ship's last security drill was held on " + dateText(d) +
            ". By what date at the latest must the next be held, counting months to the same day?";
        key = dateText(addMonths(d, 3));
        months({1, 6, 12, 2, 4});
        why = "ISPS Code B/13.6: security drills at least once every three months.";
    } else if (v == 3) {
        q = "On " + dateText(d) +
            " more than a quarter of a ship's crew were replaced by people "
            "who had not taken part in a security drill on board in the last three months. By "
            "what date at the latest must a drill be held?";
        // A crew change requires a drill within one week.
        key = dateText(addDays(d, 7));
        for (Date x :
             {addDays(d, 1), addDays(d, 14), addMonths(d, 1), addMonths(d, 3), addDays(d, 30)})
            wrong.push_back(dateText(x));
        why =
            "ISPS Code B/13.6: a drill within one week of a change of more than 25 % of the "
            "ship's personnel with people who have not joined a drill on that ship in the last "
            "three months.";
    } else if (v == 4) {
        q = "A company's last security exercise involving the ship was held on " + dateText(d) +
            ". What is the latest date for the next, given that exercises are held once each "
            "calendar year with no more than 18 months between them?";
        // The next exercise is due at the earlier of 18 months later and the end of the next
        // calendar year. For example, an exercise in month 3 gives month 9 of the next year. One
        // in month 9 gives the year end, since 18 months would reach month 3 of the year after.
        const Date plus18 = addMonths(d, 18);
        const Date yearEnd{d.y + 1, 12, 31};
        key = dateText(daysOf(plus18) < daysOf(yearEnd) ? plus18 : yearEnd);
        for (Date x : {plus18, yearEnd, addMonths(d, 12), addMonths(d, 24), Date{d.y, 12, 31}})
            wrong.push_back(dateText(x));
        why =
            "ISPS Code B/13.7: exercises at least once each calendar year with no more than 18 "
            "months between them; the next must fall in " +
            std::to_string(d.y + 1) + " and within 18 months, whichever comes first.";
    } else {
        q = "The last internal safety audit of a ship was on " + dateText(d) +
            ". By what date at the latest is the next due, counting months to the same day?";
        // Audits are due at intervals of at most twelve months.
        key = dateText(addMonths(d, 12));
        months({6, 24, 36, 3, 18});
        why =
            "ISM Code 12.1: internal safety audits on board and ashore at intervals not "
            "exceeding twelve months (extended by up to three months only in exceptional "
            "circumstances).";
    }
    g.q = makeQuestion(rng, topic, q, key, wrong, why + " Answer: " + key + "." + tail);
    return g;
}

// p: variant (0 five-year service, 1 six-month service, 2 breath alcohol, 3 blood alcohol),
//    months a, b, c or reading
Generated stcwService(Rng& rng) {
    // Form 0 asks about five-year service, form 1 about six-month service, form 2 about a breath
    // alcohol reading, and form 3 about a blood alcohol reading.
    const int v = rng.uniformInt(0, 3);
    const char* topic = "STCW revalidation service and the alcohol limit";
    Generated g;
    const std::string tail = "\nKey words: STCW, revalidation, seagoing service, alcohol limit";
    if (v <= 1) {
        double a = 0, b = 0, c = 0, total = 0;
        // Form 0 sums three contracts and redraws totals within 1 month of 12. Form 1 sums two and
        // redraws totals within half a month of 3 or above 5.5.
        do {
            a = rng.stepped(1.0, 6.0, 0.5);
            b = rng.stepped(1.0, 6.0, 0.5);
            c = v == 0 ? rng.stepped(0.5, 5.0, 0.5) : 0.0;
            total = a + b + c;
        } while (v == 0 ? std::fabs(total - 12.0) < 1.0
                        : std::fabs(total - 3.0) < 0.5 || total > 5.5);
        g.p = {double(v), a, b, c};
        const double need = v == 0 ? 12.0 : 3.0;
        // The service must be at least the requirement.
        const bool ok = total >= need;
        const std::string t = str(total, 1) + " months";
        std::string q;
        if (v == 0)
            q = "In the five years before revalidating his certificate, an officer served at sea "
                "in contracts of " +
                str(a, 1) + ", " + str(b, 1) + " and " + str(c, 1) +
                " months, performing the functions of the certificate. Does that service alone "
                "qualify him for revalidation (totals to one decimal place)?";
        else
            q = "An officer with little earlier service served at sea in the functions of his "
                "certificate for " +
                str(a, 1) + " and " + str(b, 1) +
                " months in the six months immediately before revalidating. Does that service "
                "qualify him (totals to one decimal place)?";
        // Each wrong option is false in itself: a wrong threshold or a wrong rule.
        std::vector<std::string> wrong;
        if (ok) {
            // When the service qualifies, the first wrong option quotes double the requirement, so
            // its "No" follows from a false threshold.
            wrong = {"No: " + t + ", fewer than the " + str(2 * need, 0) + " months required",
                     "No: revalidation always requires a new examination",
                     "No: only service under a single contract counts"};
        } else {
            wrong = {"Yes: any seagoing service in the five years qualifies",
                     "Yes: revalidation needs only a valid medical certificate",
                     "Yes: service need not be in the functions of the certificate"};
            // When the service falls short but is over half the requirement, a wrong option quotes
            // half as the threshold.
            if (total > need / 2)
                wrong.insert(wrong.begin(), "Yes: " + t + ", more than the " + str(need / 2, 1) +
                                                " months required");
        }
        g.q = makeQuestion(
            rng, topic, q,
            ok ? "Yes: " + t + ", at least the " + str(need, 0) + " months required"
               : "No: " + t + ", fewer than the " + str(need, 0) + " months required",
            wrong,
            "STCW regulation I/11 and section A-I/11.1: approved seagoing service performing the "
            "functions of the certificate for at least 12 months in total in the preceding five "
            "years, or at least 3 months in total in the preceding six months. Total = " +
                t + "." + tail);
    } else {
        const bool breath = v == 2;
        double r = 0;
        do {
            // Readings within 0.02 mg/l of 0.25, or within 0.005 % of 0.05, are redrawn.
            r = breath ? rng.stepped(0.12, 0.60, 0.01) : rng.stepped(0.025, 0.120, 0.005);
        } while (breath ? std::fabs(r - 0.25) < 0.02 : std::fabs(r - 0.05) < 0.005);
        g.p = {double(v), r, 0, 0};
        const double lim = breath ? 0.25 : 0.05;
        // A reading equal to the limit is within it, and only a higher reading fails.
        const bool over = r > lim;
        const std::string unit = breath ? " mg/l in breath" : " % blood alcohol content";
        const std::string reading = str(r, breath ? 2 : 3) + unit;
        std::vector<std::string> wrong;
        if (over) {
            // The wrong threshold in each option is on the side that makes its verdict follow from
            // it.
            wrong = {"Yes: the STCW limit is " + str(breath ? 0.80 : 0.15, 2) + unit,
                     "Yes: the limit applies only in port",
                     "Yes: the limit applies only to the master"};
        } else {
            wrong = {"No: any trace of alcohol bars a watchkeeper",
                     "No: the STCW limit is " + str(breath ? 0.10 : 0.02, 2) + unit +
                         ", which it exceeds",
                     "No: the limit for watchkeepers is zero at sea"};
        }
        g.q = makeQuestion(
            rng, topic,
            "A watchkeeping officer's test shows " + reading +
                ". May he keep his watch under the STCW limit (readings as shown, no rounding)?",
            over ? "No: " + reading + " exceeds the limit of " + str(lim, 2) + unit
                 : "Yes: " + reading + " is within the limit of " + str(lim, 2) + unit,
            wrong,
            "STCW Code section A-VIII/1.10: a blood alcohol level of not more than 0.05 % or 0.25 "
            "mg/l in breath, or a quantity of alcohol leading to that concentration, for masters, "
            "officers and others on watch.\nKey words: STCW, alcohol limit, 0.05 % BAC, 0.25 "
            "mg/l");
    }
    return g;
}

// p: variant (0 heel, 1 highest speed, 2 heel from the rate of turn), speed kn, radius m or rate
//    deg/min, KG m, KB m, GM m, heel limit deg
Generated turnHeel(Rng& rng) {
    // Form 0 asks for the heel on a radius, form 1 for the highest speed within a heel limit, and
    // form 2 for the heel from the rate of turn.
    const int v = rng.uniformInt(0, 2);
    const char* topic = "Heel while turning at speed";
    const double kgv = rng.stepped(7.0, 12.0, 0.01);
    const double kb = rng.stepped(2.5, 5.5, 0.01);
    const double gm = rng.stepped(0.40, 2.00, 0.01);
    const double s = rng.stepped(10.0, 22.0, 0.5);
    const double radius = rng.uniformInt(20, 120) * 10.0;
    const double rot = rng.uniformInt(10, 40);
    const double lim = rng.pick({5.0, 8.0, 10.0});
    // BG is the lever between the centre of gravity and the centre of buoyancy that the formula
    // uses.
    const double bg = kgv - kb;
    Generated g;
    const std::string formula =
        "Heel due to turning: tan(heel) = V² x BG / (g x R x GM), with V "
        "in m/s, R in metres and BG = KG - KB. ";
    const std::string tail = "\nKey words: heel when turning, centrifugal force, BG, GM";
    const std::string data = "KG " + str(kgv, 2) + " m, KB " + str(kb, 2) + " m, GM " + str(gm, 2) +
                             " m (g = 9.81 m/s²). ";
    if (v == 0 || v == 2) {
        const double ms = s * kKnotMs;
        // In form 2 the radius is the speed in m/s over the rate in rad/s. For example, 15 kn
        // (7.716 m/s) at 20 degrees a minute (0.005818 rad/s) gives 1326 m.
        const double r = v == 0 ? radius : ms / rad(rot / 60.0);
        // For example, 15 kn on 500 m with a BG of 4.0 and a GM of 1.00 gives 59.54 x 4.0 / 4905 =
        // 0.0486, which is 2.8 degrees.
        const double heel = degOf(std::atan(ms * ms * bg / (9.81 * r * gm)));
        // A heel outside 0.5 to 25 degrees leads to a fresh draw.
        if (heel > 25.0 || heel < 0.5)
            return turnHeel(rng);
        g.p = {double(v), s, v == 0 ? radius : rot, kgv, kb, gm, 0};
        const std::string turn = v == 0 ? "on a radius of " + str(radius, 0) + " m"
                                        : "at a steady " + str(rot, 0) + "° per minute";
        g.q = numericQuestion(
            rng, topic,
            "A ship turns at " + str(s, 1) + " knots " + turn + ". " + data +
                "What is her heel, to one decimal place?",
            heel, 1, "°",
            {degOf(std::atan(s * s * bg / (9.81 * r * gm))),
             degOf(std::atan(ms * ms * kgv / (9.81 * r * gm))), heel * 2.0},
            formula +
                (v == 2 ? "R = V / rate of turn = " + str(ms, 3) + " m/s / " +
                              str(rad(rot / 60.0), 5) + " rad/s = " + str(r, 1) + " m; "
                        : std::string()) +
                "tan(heel) = " + str(ms, 3) + "² x " + str(bg, 2) + " / (9.81 x " + str(r, 1) +
                " x " + str(gm, 2) + ") = " + str(std::tan(rad(heel)), 4) + ", heel " +
                str(heel, 1) + "°, outwards from the turn." + tail,
            2);
    } else {
        // This solves the heel formula for V at the heel limit.
        const double ms = std::sqrt(std::tan(rad(lim)) * 9.81 * radius * gm / bg);
        const double kn = ms / kKnotMs;
        // A speed outside 5 to 30 kn leads to a fresh draw.
        if (kn < 5.0 || kn > 30.0)
            return turnHeel(rng);
        g.p = {1.0, 0, radius, kgv, kb, gm, lim};
        g.q = numericQuestion(rng, topic,
                              "A ship is to turn on a radius of " + str(radius, 0) +
                                  " m without heeling more than " + str(lim, 0) + "°. " + data +
                                  "What is her highest speed, in knots to one decimal "
                                  "place?",
                              kn, 1, " kn",
                              {ms, kn * kn / 10.0,
                               std::sqrt(std::tan(rad(lim)) * 9.81 * radius * gm / kgv) / kKnotMs},
                              formula + "V = sqrt(tan " + str(lim, 0) + "° x 9.81 x " +
                                  str(radius, 0) + " x " + str(gm, 2) + " / " + str(bg, 2) +
                                  ") = " + str(ms, 2) + " m/s = " + str(kn, 1) + " kn." + tail,
                              2);
    }
    return g;
}

// Each entry gives a template id, its title (the same text as the generator's topic), the
// generator, and an empty final field.
constexpr TemplateInfo kTemplates[] = {
    {"oship.oil_discharge_check",
     "Checking a tanker's discharge against 30 litres per mile",
     oilDischargeCheck,
     {}},
    {"oship.garbage", "Garbage discharge and the distance from the nearest land", garbage, {}},
    {"oship.sewage", "Sewage from a holding tank at sea", sewage, {}},
    {"oship.sulphur_changeover",
     "Fuel changeover before entering an emission control area",
     sulphurChangeover,
     {}},
    {"oship.ballast_exchange",
     "Ballast exchange on watch: pumping time, exchange and distance off",
     ballastExchange,
     {}},
    {"oship.oil_spill", "Estimating spilled oil from slick area and appearance", oilSpill, {}},
    {"oship.bunker_topping", "Bunkering to the tank filling limit", bunkerTopping, {}},
    {"oship.nox_tier", "NOx emission limits by engine speed", noxTier, {}},
    {"oship.co2",
     "Carbon dioxide from fuel burned and the operational indicator",
     co2Indicator,
     {}},
    {"oship.record_retention", "How long MARPOL records are kept on board", recordRetention, {}},
    {"oship.kg_loading", "KG and GM after loading and discharging several weights", kgLoading, {}},
    {"oship.list_correction",
     "Correcting a list by loading or transferring weight",
     listCorrection,
     {}},
    {"oship.shift_g", "Shift of G when a weight is moved on board", shiftG, {}},
    {"oship.trim_load",
     "Draughts after loading a weight away from the centre of flotation",
     trimLoad,
     {}},
    {"oship.bilging", "Sinkage when a compartment is bilged", bilging, {}},
    {"oship.flooding_rate", "Inflow through hull damage and time to flood", floodingRate, {}},
    {"oship.density_draught",
     "Draught and displacement in dock water and sea water",
     densityDraught,
     {}},
    {"oship.hydrostatic_load",
     "Hydrostatic pressure and load on tank tops, covers and doors",
     hydrostaticLoad,
     {}},
    {"oship.heavy_lift", "Heavy lift with the ship's crane: GM and list", heavyLift, {}},
    {"oship.wheel_over", "Wheel-over point for a planned alteration of course", wheelOver, {}},
    {"oship.stopping", "Stopping distance and time with uniform deceleration", stopping, {}},
    {"oship.swing_circle", "Anchoring: cable length and swinging circle", swingCircle, {}},
    {"oship.anchor_drag", "Anchor watch: detecting and timing a dragging anchor", anchorDrag, {}},
    {"oship.current_turn",
     "Current and wind setting a ship in turns, crossings and leeway",
     currentTurn,
     {}},
    {"oship.mob_delay", "Person overboard: delay, drift and return", mobDelay, {}},
    {"oship.squat_speed", "Speed limits from squat and channel blockage", squatSpeed, {}},
    {"oship.heel_draught", "Increase of draught when heeled in shallow water", heelDraught, {}},
    {"oship.turn_heel", "Heel while turning at speed", turnHeel, {}},
    {"oship.draft_survey",
     "Draught survey: mean of means, displacement and cargo",
     draftSurvey,
     {}},
    {"oship.ullage_volume",
     "Ullage to volume and mass with a tank table and VCF",
     ullageVolume,
     {}},
    {"oship.loading_rate", "Loading rate and time to complete cargo", loadingRate, {}},
    {"oship.lashing", "Securing cargo units: MSL, strength and forces", lashing, {}},
    {"oship.dew_point", "Hold ventilation: dew point and the three-degree rule", dewPoint, {}},
    {"oship.imdg_pg", "IMDG packing group from flash point, boiling point or toxicity", imdgPg, {}},
    {"oship.tanktop_load", "Tank top loads from stowage height and heavy units", tanktopLoad, {}},
    {"oship.wastage", "Plate gauging: diminution and substantial corrosion", wastage, {}},
    {"oship.corrosion_rate", "Corrosion rate and remaining life of a plate", corrosionRate, {}},
    {"oship.coating", "Rating the coating of ballast tanks", coating, {}},
    {"oship.leak_sounding", "Leak rate from successive soundings", leakSounding, {}},
    {"oship.tank_ventilation", "Ventilating a tank before entry: air changes", tankVentilation, {}},
    {"oship.survey_window", "Survey windows around the anniversary date", surveyWindow, {}},
    {"oship.drill_interval", "When the next drill or boat launching is due", drillInterval, {}},
    {"oship.ism_isps_dates", "ISM verifications, audits and ISPS drills by date", ismIspsDates, {}},
    {"oship.stcw_service", "STCW revalidation service and the alcohol limit", stcwService, {}},
    {"oship.inspection_plan",
     "Planning inspections so every space is covered in time",
     inspectionPlan,
     {}},
};

// Each entry maps a knowledge set and item to a template id. One template may serve several items,
// as the density and hydrostatic templates do.
constexpr TemplateUse kUses[] = {
    {"deckoptc12", "Anti-pollution procedures and equipment", "oship.oil_discharge_check"},
    {"deckoptc12", "Precautions against pollution", "oship.garbage"},
    {"deckoptc12", "Precautions against pollution", "oship.sewage"},
    {"deckoptc12", "Anti-pollution procedures and equipment", "oship.sulphur_changeover"},
    {"deckoptc12", "Proactive environmental measures", "oship.ballast_exchange"},
    {"deckoptc12", "Anti-pollution procedures and equipment", "oship.oil_spill"},
    {"deckoptc12", "Precautions against pollution", "oship.bunker_topping"},
    {"deckoptc12", "Proactive environmental measures", "oship.nox_tier"},
    {"deckoptc12", "Proactive environmental measures", "oship.co2"},
    {"deckoptc12", "Anti-pollution procedures and equipment", "oship.record_retention"},
    {"deckoptc17", "MARPOL", "oship.oil_discharge_check"},
    {"deckoptc17", "MARPOL", "oship.garbage"},
    {"deckoptc17", "MARPOL", "oship.sewage"},
    {"deckoptc17", "MARPOL", "oship.nox_tier"},
    {"deckoptc17", "MARPOL", "oship.record_retention"},
    {"deckoptc17", "MARPOL", "oship.sulphur_changeover"},
    {"deckoptc17", "Load Line Convention", "oship.density_draught"},
    {"deckoptc13", "Stability tables and diagrams", "oship.kg_loading"},
    {"deckoptc13", "Stability tables and diagrams", "oship.list_correction"},
    {"deckoptc13", "Stability tables and diagrams", "oship.shift_g"},
    {"deckoptc13", "Draught and load lines", "oship.trim_load"},
    {"deckoptc13", "Draught and load lines", "oship.density_draught"},
    {"deckoptc13", "Partial loss of intact buoyancy", "oship.bilging"},
    {"deckoptc13", "Partial loss of intact buoyancy", "oship.flooding_rate"},
    {"deckoptc13", "Watertight integrity", "oship.hydrostatic_load"},
    {"deckoptc10", "Effect of cargo on seaworthiness and stability", "oship.heavy_lift"},
    {"deckoptc10", "Effect of cargo on seaworthiness and stability", "oship.trim_load"},
    {"deckoptc11", "Inspection procedures", "oship.hydrostatic_load"},
    {"deckoptc9", "Turning circles and stopping distances", "oship.wheel_over"},
    {"deckoptc9", "Turning circles and stopping distances", "oship.stopping"},
    {"deckoptc9", "Anchoring and mooring", "oship.swing_circle"},
    {"deckoptc9", "Anchoring and mooring", "oship.anchor_drag"},
    {"deckoptc9", "Wind and current", "oship.current_turn"},
    {"deckoptc9", "Person overboard", "oship.mob_delay"},
    {"deckoptc9", "Squat and shallow water", "oship.squat_speed"},
    {"deckoptc9", "Squat and shallow water", "oship.heel_draught"},
    {"deckoptc9", "Turning circles and stopping distances", "oship.turn_heel"},
    {"deckoptc10", "Effect of cargo on seaworthiness and stability", "oship.draft_survey"},
    {"deckoptc10", "Safe handling, stowage and securing", "oship.ullage_volume"},
    {"deckoptc10", "Communication during cargo work", "oship.loading_rate"},
    {"deckoptc10", "Safe handling, stowage and securing", "oship.lashing"},
    {"deckoptc10", "Safe handling, stowage and securing", "oship.dew_point"},
    {"deckoptc10", "Dangerous, hazardous and harmful cargoes", "oship.imdg_pg"},
    {"deckoptc10", "Safe handling, stowage and securing", "oship.tanktop_load"},
    {"deckoptc11", "Damage from cargo operations", "oship.tanktop_load"},
    {"deckoptc11", "Corrosion in holds and tanks", "oship.wastage"},
    {"deckoptc11", "Corrosion in holds and tanks", "oship.corrosion_rate"},
    {"deckoptc11", "Enhanced survey programme", "oship.coating"},
    {"deckoptc11", "Heavy weather damage", "oship.leak_sounding"},
    {"deckoptc11", "Inspection procedures", "oship.tank_ventilation"},
    {"deckoptc11", "Inspection plan and critical structure", "oship.inspection_plan"},
    {"deckoptc17", "SOLAS", "oship.survey_window"},
    {"deckoptc17", "SOLAS", "oship.drill_interval"},
    {"deckoptc17", "ISM and ISPS Codes", "oship.ism_isps_dates"},
    {"deckoptc17", "STCW", "oship.stcw_service"},
};

}  // namespace

std::span<const TemplateInfo> deckOperationalShipTemplates() {
    // The arrays are at namespace scope with static storage, so the span stays valid for the whole
    // run.
    return kTemplates;
}

std::span<const TemplateUse> deckOperationalShipUses() {
    // As above, the span refers to the static array of uses.
    return kUses;
}

}  // namespace velmor::bankgen
