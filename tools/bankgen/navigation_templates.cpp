// Computed templates of navigation, passage planning, ship handling, weather and search.
// Parameters (the `p` of each result) are listed above each template.

#include <algorithm>
#include <array>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Splits a minute count into hours by integer division and pads the remainder to two digits, so
// 135 gives "2 h 15 min" and 65 gives "1 h 05 min"; it expects a count that is not negative.
std::string hoursMinutes(int minutes) {
    return std::to_string(minutes / 60) + " h " + (minutes % 60 < 10 ? "0" : "") +
           std::to_string(minutes % 60) + " min";
}

// p: variant (0 distance, 1 speed, 2 time), speed kn, time min, distance nm as shown
Generated sdt(Rng& rng) {
    // The variant picks which of the three quantities is asked for; the other two are given in the
    // question text.
    const int v = rng.uniformInt(0, 2);
    const double s = rng.stepped(6.0, 22.0, 0.5);
    // Duration in whole minutes, as multiples of five from 30 to 1200, so hoursMinutes always
    // prints a clean minute value.
    const int t = rng.uniformInt(6, 240) * 5;
    // The distance is rounded to one decimal before use, so the figure printed in the speed
    // question is the same one the answer is worked from.
    const double d = roundTo(s * t / 60.0, 1);
    const int h = t / 60, m = t % 60;
    // Models the usual slip of reading minutes as decimal hours: t = 150 gives h = 2, m = 30, so
    // badHours = 2.30 instead of 2.5.
    const double badHours = h + m / 100.0;  // "2 h 30 min" read as 2.30 h
    const char* topic = "Time, speed and distance";
    Generated g;
    // Parameters are stored in the order given in the comment above the function, with the variant
    // first.
    g.p = {double(v), s, double(t), d};
    if (v == 0) {
        // Distance answer s x t / 60. Distractors: the decimal-hours slip, the inverted ratio s x
        // 60 / t, and the right distance wrongly multiplied by 1.852 as if converting to
        // kilometres.
        g.q = numericQuestion(
            rng, topic,
            "A vessel steams at " + str(s, 1) + " knots for " + hoursMinutes(t) +
                ". What distance does she run?",
            s * t / 60.0, 1, " nm", {s * badHours, s * 60.0 / t, s * t / 60.0 * 1.852},
            "Distance = speed x time = " + str(s, 1) + " kn x " + str(t / 60.0, 3) +
                " h = " + str(s * t / 60.0, 1) + " nm. Convert minutes to decimal hours (" +
                std::to_string(m) + " min = " + str(m / 60.0, 3) +
                " h) before multiplying.\nKey words: distance = speed x time, decimal hours");
    } else if (v == 1) {
        // Speed answer d x 60 / t, worked from the rounded d. Distractors: dividing by the misread
        // badHours, multiplying instead of dividing, and the inverted ratio scaled by 100.
        g.q = numericQuestion(rng, topic,
                              "A vessel covers " + str(d, 1) + " nautical miles in " +
                                  hoursMinutes(t) + ". What is her average speed?",
                              d * 60.0 / t, 1, " kn",
                              {d / badHours, d * t / 60.0, t / 60.0 / d * 100.0},
                              "Speed = distance / time = " + str(d, 1) + " nm / " +
                                  str(t / 60.0, 3) + " h = " + str(d * 60.0 / t, 1) +
                                  " kn.\nKey words: speed = distance / time, knot = "
                                  "nautical mile per hour");
    } else {
        // Steaming time rounded to whole minutes: d = 30 nm at s = 12 kn gives 2.5 h, so ans =
        // 150, shown as "2 h 30 min".
        const int ans = static_cast<int>(std::lround(d / s * 60.0));
        const double dec = d / s;
        // Reads the decimal fraction of hours as minutes: 2.5 h gives 2 x 60 + 50 = 170, shown as
        // "2 h 50 min", a distractor built from that slip.
        const int mis = static_cast<int>(std::floor(dec)) * 60 +
                        static_cast<int>(std::lround((dec - std::floor(dec)) * 100.0));
        // The half-hour-short distractor is clamped to at least 5 minutes, so no distractor shows
        // a zero or negative duration.
        g.q = makeQuestion(
            rng, topic,
            "How long does a vessel at " + str(s, 1) + " knots take to run " + str(d, 1) +
                " nautical miles?",
            hoursMinutes(ans),
            {hoursMinutes(mis), hoursMinutes(static_cast<int>(std::lround(s / d * 600.0)) + 60),
             hoursMinutes(ans + 30), hoursMinutes(std::max(ans - 30, 5)), hoursMinutes(ans + 60)},
            "Time = distance / speed = " + str(d, 1) + " / " + str(s, 1) + " = " + str(dec, 3) +
                " h = " + hoursMinutes(ans) +
                " (the decimal part times 60 gives minutes).\nKey words: time = distance / "
                "speed, decimal hours to minutes");
    }
    return g;
}

// Month names are only labels. Both the ETA and the zone-time templates pick one at random and
// never move to the next month when the day count grows.
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// Whole days held in the minute count are added to the day, and only the remainder within the day
// goes to hhmm: day 3 with 1500 minutes becomes day 4 with hhmm(60). The month is passed through
// unchanged.
std::string dayTime(int day, int minutes, const char* month) {
    day += minutes / 1440;
    return hhmm(minutes % 1440) + " on " + std::to_string(day) + " " + month;
}

// p: distance nm, speed kn, departure day, departure minutes after midnight
Generated eta(Rng& rng) {
    // Passage length in whole nautical miles, from 60 to 2400.
    const int d = rng.uniformInt(60, 2400);
    const double s = rng.stepped(8.0, 20.0, 0.5);
    const int day = rng.uniformInt(1, 15);
    // Departure time as a multiple of five minutes within one day, 0 to 1435 minutes after
    // midnight.
    const int dep = rng.uniformInt(0, 287) * 5;
    const char* month = rng.pick(std::span<const char* const>(kMonths));
    const double hours = d / s;
    // Steaming time in whole minutes: 100 nm at 8 kn is 12.5 h, so run = 750.
    const int run = static_cast<int>(std::lround(hours * 60.0));
    // Same decimal-hours slip as in sdt: 12.5 h becomes 12 x 60 + 50 = 770 minutes. It feeds the
    // first distractor.
    const int mis = static_cast<int>(std::floor(hours)) * 60 +
                    static_cast<int>(std::lround((hours - std::floor(hours)) * 100.0));
    Generated g;
    g.p = {double(d), s, double(day), double(dep)};
    // ETA is departure plus run, passed to dayTime so that passing midnight advances the day.
    // Distractors: the minute slip, one day late, and one hour either side.
    g.q = makeQuestion(rng, "Passage planning: ETA",
                       "A vessel departs at " + dayTime(day, dep, month) + " on a passage of " +
                           std::to_string(d) + " nautical miles at " + str(s, 1) +
                           " knots. Ship's clocks are not altered. What is her ETA?",
                       dayTime(day, dep + run, month),
                       {dayTime(day, dep + mis, month), dayTime(day, dep + run + 1440, month),
                        dayTime(day, dep + run - 60, month), dayTime(day, dep + run + 60, month)},
                       "Steaming time = " + std::to_string(d) + " / " + str(s, 1) + " = " +
                           str(hours, 3) + " h = " + hoursMinutes(run) +
                           ". ETA = departure + steaming time = " + dayTime(day, dep + run, month) +
                           ".\nKey words: ETA, steaming time = distance / "
                           "speed",
                       2);
    return g;
}

// p: variation (E +), deviation (E +)
Generated compassError(Rng& rng) {
    // Both start at zero, so the loop always draws at least once.
    double var = 0, dev = 0;
    // Redraws while the sum or the difference is within 0.25 of zero. A zero sum would make the
    // answer equal its sign-flipped distractor, and a zero difference would make the var - dev and
    // dev - var distractors coincide.
    while (std::fabs(var + dev) < 0.25 || std::fabs(var - dev) < 0.25) {
        // Magnitudes come from stepped() and the sign from rng.chance(50); easterly is positive,
        // as in the parameter comment.
        var = rng.stepped(0.5, 15.0, 0.5) * (rng.chance(50) ? 1 : -1);
        dev = rng.stepped(0.5, 8.0, 0.5) * (rng.chance(50) ? 1 : -1);
    }
    // Easterly is positive and westerly negative, so the sum names itself: var = -4 (4° W) plus
    // dev = +1.5 (1.5° E) gives -2.5, printed by eastWest as 2.5° W.
    const double ce = var + dev;
    Generated g;
    g.p = {var, dev};
    // Distractors: the sign reversed, the difference taken either way, and the variation alone
    // with the deviation forgotten.
    g.q = makeQuestion(
        rng, "Compass error from variation and deviation",
        "Variation is " + eastWest(var) + " and deviation for the ship's head is " + eastWest(dev) +
            ". What is the compass error?",
        eastWest(ce), {eastWest(-ce), eastWest(var - dev), eastWest(dev - var), eastWest(var)},
        "Compass error = variation + deviation, easterly named + and westerly -: (" + str(var, 1) +
            ") + (" + str(dev, 1) + ") = " + str(ce, 1) + ", that is " + eastWest(ce) +
            ".\nKey words: compass error, variation, deviation, same names add, "
            "different names subtract");
    return g;
}

// p: variant (0 compass to true, 1 true to compass), course given, variation, deviation
Generated courseConversion(Rng& rng) {
    // Variant 0 converts compass to true; variant 1 converts true to compass.
    const int v = rng.uniformInt(0, 1);
    const double given = rng.uniformInt(0, 359);
    double var = 0, dev = 0;
    // Only the sum must be non-zero here, so the applied error always moves the course and the +ce
    // and -ce choices differ.
    while (std::fabs(var + dev) < 0.25) {
        var = rng.stepped(0.5, 12.0, 0.5) * (rng.chance(50) ? 1 : -1);
        dev = rng.stepped(0.5, 6.0, 0.5) * (rng.chance(50) ? 1 : -1);
    }
    const double ce = var + dev;
    Generated g;
    g.p = {double(v), given, var, dev};
    // The variation and deviation sentence is shared by both variants.
    const std::string data = "Variation " + eastWest(var) + ", deviation " + eastWest(dev) + ". ";
    if (v == 0) {
        // Compass to true adds the error: compass 100° with var -5 and dev +2 gives ce = -3, so
        // the true course is 097°. Distractors apply the error the wrong way or only part of it.
        g.q = makeQuestion(
            rng, "True, magnetic and compass courses",
            data + "The compass course is " + course1(given) + ". What is the true course?",
            course1(given + ce),
            {course1(given - ce), course1(given + var), course1(given + dev),
             course1(given + var - dev)},
            "Compass to true: add easterly, subtract westerly error. Compass error = " +
                eastWest(ce) + "; true course = " + course1(given) + " + (" + str(ce, 1) +
                ") = " + course1(given + ce) +
                ".\nKey words: CDMVT, error east compass least, "
                "error west compass best");
    } else {
        // True to compass subtracts the error: true 100° with ce = -3 gives compass 103°. The
        // distractors mirror those of variant 0.
        g.q = makeQuestion(
            rng, "True, magnetic and compass courses",
            data + "The true course to steer is " + course1(given) +
                ". What compass course must be steered?",
            course1(given - ce),
            {course1(given + ce), course1(given - var), course1(given - dev),
             course1(given - var + dev)},
            "True to compass: subtract easterly, add westerly error. Compass error = " +
                eastWest(ce) + "; compass course = " + course1(given) + " - (" + str(ce, 1) +
                ") = " + course1(given - ce) +
                ".\nKey words: TVMDC, error east compass least, "
                "error west compass best");
    }
    return g;
}

// p: variant (0 compass error, 1 gyro error, 2 deviation), true bearing, observed, variation
Generated transitError(Rng& rng) {
    // Variant 0 asks for compass error, 1 for gyro error, 2 for deviation, all from the same
    // transit.
    const int v = rng.uniformInt(0, 2);
    const double tb = rng.stepped(0.0, 359.5, 0.5);
    double err = 0;
    // Gyro errors are kept small (0.5 to 3°); magnetic compass errors range up to 14°. The loop
    // rejects a zero error.
    while (std::fabs(err) < 0.25) {
        err = (v == 1 ? rng.stepped(0.5, 3.0, 0.5) : rng.stepped(0.5, 14.0, 0.5)) *
              (rng.chance(50) ? 1 : -1);
    }
    // The observed bearing is built backwards from the chosen error, so true minus observed gives
    // err again.
    const double observed = norm360(tb - err);
    double var = 0;
    // Variation is drawn only for the deviation variant and stays zero otherwise. Rejecting var
    // near err keeps the deviation err - var away from zero.
    while (v == 2 && (std::fabs(var) < 0.25 || std::fabs(err - var) < 0.25)) {
        var = rng.stepped(0.5, 10.0, 0.5) * (rng.chance(50) ? 1 : -1);
    }
    Generated g;
    g.p = {double(v), tb, observed, var};
    // Opening words shared by all three variants.
    const std::string seen = "A leading line (transit) charted as " + course1(tb);
    if (v == 0) {
        // Distractors: the opposite name, double the error, half the error, and double the
        // opposite name.
        g.q = makeQuestion(
            rng, "Compass error by transit bearing",
            seen + " bears " + course1(observed) +
                " by magnetic compass. What is the compass "
                "error?",
            eastWest(err),
            {eastWest(-err), eastWest(2 * err), eastWest(err / 2), eastWest(-2 * err)},
            "Compass error = true bearing - compass bearing = " + course1(tb) + " - " +
                course1(observed) + " = " + eastWest(err) +
                " (compass least, error east; compass best, error west).\nKey words: transit "
                "bearing, compass error");
    } else if (v == 1) {
        // A positive error means the gyro read less than true (observed = tb - err), hence "Low";
        // a negative one is "High".
        auto name = [](double e) {
            return fixed(std::fabs(e), 1) + "° " + (e > 0 ? "Low" : "High");
        };
        // This variant has three distractors; the last one names the correct size East/West in the
        // magnetic style, mixing the two conventions.
        g.q = makeQuestion(
            rng, "Gyro error by transit bearing",
            seen + " bears " + course1(observed) + " by gyro compass. What is the gyro error?",
            name(err), {name(-err), name(2 * err), eastWest(err)},
            "Gyro error = true - gyro = " + course1(tb) + " - " + course1(observed) + " = " +
                str(err, 1) +
                "°. A gyro reading less than true is LOW (add the error to gyro "
                "bearings), more than true is HIGH.\nKey words: gyro error, high, low, transit");
    } else {
        // Deviation is the compass error less the variation: tb 045°, err +3 gives observed 042°;
        // with var -2 (W), dev = 3 - (-2) = 5° E.
        const double dev = err - var;
        g.q = makeQuestion(rng, "Deviation by transit bearing",
                           seen + " bears " + course1(observed) +
                               " by magnetic compass. Variation is " + eastWest(var) +
                               ". What is the deviation for the ship's head?",
                           eastWest(dev),
                           {eastWest(-dev), eastWest(err + var), eastWest(err), eastWest(var - err),
                            eastWest(2 * dev)},
                           "Compass error = " + course1(tb) + " - " + course1(observed) + " = " +
                               eastWest(err) + ". Deviation = compass error - variation = (" +
                               str(err, 1) + ") - (" + str(var, 1) + ") = " + eastWest(dev) +
                               ".\nKey words: deviation = compass error - variation",
                           2);
    }
    return g;
}

// p: gyro bearing, gyro error (+ = low, to be added)
Generated gyroBearing(Rng& rng) {
    // The gyro bearing is a random half-degree value from stepped(0.0, 359.5, 0.5).
    const double gb = rng.stepped(0.0, 359.5, 0.5);
    double err = 0;
    // The gyro error is non-zero, 0.5 to 3° in size; a positive error means Low, as the parameter
    // comment says.
    while (std::fabs(err) < 0.25)
        err = rng.stepped(0.5, 3.0, 0.5) * (rng.chance(50) ? 1 : -1);
    // The same Low/High naming as in transitError: positive is Low.
    auto name = [](double e) { return fixed(std::fabs(e), 1) + "° " + (e > 0 ? "Low" : "High"); };
    Generated g;
    g.p = {gb, err};
    // Low is added: 120.0° with 1.5° Low gives 121.5°(T). Distractors: subtracting the error,
    // doubling it, and the reciprocal bearing with the error applied.
    g.q = makeQuestion(
        rng, "Gyro bearings",
        "A lighthouse bears " + course1(gb) + " by gyro compass. The gyro error is " + name(err) +
            ". What true bearing is laid off on the chart?",
        course1(gb + err), {course1(gb - err), course1(gb + 2 * err), course1(gb + 180.0 + err)},
        "Gyro error LOW is added, HIGH is subtracted: " + course1(gb) + (err > 0 ? " + " : " - ") +
            fixed(std::fabs(err), 1) + "° = " + course1(gb + err) +
            "(T).\nKey words: gyro error, "
            "true bearing, high, low");
    return g;
}

// p: variation in minutes (E +), annual change in minutes (+ = increasing), years
Generated variationUpdate(Rng& rng) {
    // Sets only the E or W label; all arithmetic works on magnitudes in minutes of arc.
    const int name = rng.chance(50) ? 1 : -1;
    const int years = rng.uniformInt(2, 14);
    // Annual change in whole minutes, 2 to 12 per year in size, negative when decreasing.
    const int change = rng.uniformInt(2, 12) * (rng.chance(50) ? 1 : -1);
    // The lower bound keeps the final variation at least 30': change -10 over 10 years raises the
    // bound to max(30, 130) = 130, so now = base - 100 is at least 30 and never crosses zero to
    // the other name.
    const int base = rng.uniformInt(std::max(30, -change * years + 30), 900);
    // The base year only labels the question; the arithmetic uses the elapsed years alone.
    const int year0 = rng.uniformInt(2008, 2016);
    // Example: base 150' (2°30') E, change -6 over 5 years gives now = 120' = 2°00' E. degMin
    // takes degrees, hence the divisions by 60 below.
    const int now = base + change * years;
    const char* n = name > 0 ? " E" : " W";
    Generated g;
    // The stored variation carries the sign of its name, with east positive.
    g.p = {double(base * name), double(change), double(years)};
    // Distractors: the change applied backwards, one year too few, the right value with the wrong
    // name, and one year too many.
    g.q = makeQuestion(
        rng, "Variation from the compass rose",
        "The compass rose of a chart reads: variation " + degMin(base / 60.0) + n + " (" +
            std::to_string(year0) + "), " + (change > 0 ? "increasing " : "decreasing ") +
            std::to_string(std::abs(change)) + "' annually. What is the variation in " +
            std::to_string(year0 + years) + "?",
        degMin(now / 60.0) + n,
        {degMin((base - change * years) / 60.0) + n,
         degMin((base + change * (years - 1)) / 60.0) + n,
         degMin(now / 60.0) + (name > 0 ? " W" : " E"),
         degMin((base + change * (years + 1)) / 60.0) + n},
        "Years elapsed = " + std::to_string(years) + "; change = " + std::to_string(years) + " x " +
            std::to_string(std::abs(change)) + "' = " + std::to_string(std::abs(change * years)) +
            "'. Variation = " + degMin(base / 60.0) + (change > 0 ? " + " : " - ") +
            std::to_string(std::abs(change * years)) + "' = " + degMin(now / 60.0) + n +
            ".\nKey words: variation, annual change, compass rose");
    return g;
}

// p: fix north of DR (nm), fix east of DR (nm), hours
Generated setDrift(Rng& rng) {
    // Both components must be at least 0.2 nm in size, so the current never sets due north, south,
    // east or west. That also keeps the 90 - set distractor different from the set itself.
    double dn = 0, de = 0;
    while (std::fabs(dn) < 0.2 || std::fabs(de) < 0.2) {
        dn = rng.stepped(-5.0, 5.0, 0.1);
        de = rng.stepped(-5.0, 5.0, 0.1);
    }
    // Elapsed time on dead reckoning, in hours.
    const double hours = rng.stepped(1.0, 6.0, 0.5);
    // atan2 of east over north gives a bearing measured clockwise from north: dn = 3, de = -4
    // gives -53.1°, brought to 306.9°.
    const double set = norm360(degOf(std::atan2(de, dn)));
    // Drift is the straight-line offset: hypot(3, -4) = 5 nm, so over 2 hours the rate is 2.5 kn.
    const double drift = std::hypot(dn, de);
    // Formats a choice. Set and rate are shown to the nearest degree and one decimal.
    auto text = [](double dir, double rate) {
        return "Set " + deg3(dir) + "(T), rate " + fixed(rate, 1) + " kn";
    };
    auto ns = [](double v) {
        return fixed(std::fabs(v), 1) + " nm " + (v >= 0 ? "north" : "south");
    };
    auto ew = [](double v) { return fixed(std::fabs(v), 1) + " nm " + (v >= 0 ? "east" : "west"); };
    Generated g;
    g.p = {dn, de, hours};
    // Distractors: the set reversed, drift given as the rate, 90 - set (angle measured from east
    // the mathematical way), reversed and undivided, double the rate, and a quarter-turn error.
    g.q = makeQuestion(
        rng, "Set and drift",
        "After " + str(hours, 1) + " hours on dead reckoning, the observed position lies " +
            ns(dn) + " and " + ew(de) +
            " of the DR position. What are the set of the current, to the nearest degree, and its "
            "rate, to one decimal place?",
        text(set, drift / hours),
        {text(set + 180.0, drift / hours), text(set, drift),
         text(norm360(90.0 - set), drift / hours), text(set + 180.0, drift),
         text(set, 2 * drift / hours), text(set + 90.0, drift / hours)},
        "The current sets from the DR position towards the fix. Drift = sqrt(" +
            str(std::fabs(dn), 1) + "² + " + str(std::fabs(de), 1) + "²) = " + str(drift, 2) +
            " nm; set = atan(" + str(de, 1) + " / " + str(dn, 1) + ") = " + deg3(set) +
            "(T); rate = " + str(drift, 2) + " / " + str(hours, 1) + " = " + str(drift / hours, 1) +
            " kn.\nKey words: set, drift, rate, "
            "DR position, observed position",
        2);
    return g;
}

// p: variant (0 d.lat, 1 departure), course, distance
Generated planeSailing(Rng& rng) {
    // Variant 0 asks for d.lat, variant 1 for departure.
    const int v = rng.uniformInt(0, 1);
    double c = 0;
    // Rejects courses within 5° of a cardinal point, so both d.lat and departure are clearly
    // non-zero and differ. c starts at 0, so at least one draw is made.
    while (std::fmod(c, 90.0) < 5.0 || std::fmod(c, 90.0) > 85.0)
        c = rng.uniformInt(0, 359);
    const int d = rng.uniformInt(20, 400);
    // Course 030° over 100 nm gives dl = 86.6 and dep = 50.0. Positive dl is north and positive
    // dep is east.
    const double dl = d * std::cos(rad(c)), dep = d * std::sin(rad(c));
    // Both formatters print the magnitude and name the direction from the sign.
    auto ns = [](double x) { return fixed(std::fabs(x), 1) + "' " + (x >= 0 ? "N" : "S"); };
    auto ew = [](double x) { return fixed(std::fabs(x), 1) + " nm " + (x >= 0 ? "E" : "W"); };
    Generated g;
    g.p = {double(v), c, double(d)};
    const std::string q0 =
        "A vessel steers " + deg3(c) + "(T) for " + std::to_string(d) + " nautical miles. ";
    // The worked explanation shows both components whichever one is asked.
    const std::string work = "d.lat = distance x cos(course) = " + std::to_string(d) + " x cos " +
                             deg3(c) + " = " + str(dl, 1) +
                             "'; departure = distance x "
                             "sin(course) = " +
                             std::to_string(d) + " x sin " + deg3(c) + " = " + str(dep, 1) +
                             " nm.\nKey words: plane sailing, d.lat, departure";
    if (v == 0) {
        // Distractors: the wrong name, the other component under either name, the whole distance,
        // half the value, and the value times 1.852.
        g.q = makeQuestion(
            rng, "Plane sailing", q0 + "What is the difference of latitude, to one decimal place?",
            ns(dl), {ns(-dl), ns(dep), ns(-dep), ns(d), ns(dl / 2), ns(dl * 1.852)}, work, 2);
    } else {
        g.q = makeQuestion(
            rng, "Plane sailing", q0 + "What is the departure, to one decimal place?", ew(dep),
            {ew(-dep), ew(dl), ew(-dl), ew(d), ew(dep / 2), ew(dep * 1.852)}, work, 2);
    }
    return g;
}

// p: variant (0 dep from d.long, 1 d.long from dep), latitude, given value
Generated parallelSailing(Rng& rng) {
    // Variant 0 turns d.long into departure, variant 1 turns departure into d.long.
    const int v = rng.uniformInt(0, 1);
    const int lat = rng.uniformInt(5, 62);
    // The hemisphere only labels the text, since cos(lat) is the same north or south.
    const char* hemi = rng.chance(50) ? "N" : "S";
    // The given value is d.long in minutes (30 to 600) for variant 0, or departure in nautical
    // miles (20 to 400) for variant 1.
    const double given = v == 0 ? rng.uniformInt(30, 600) : rng.uniformInt(20, 400);
    const double c = std::cos(rad(lat)), s = std::sin(rad(lat));
    Generated g;
    g.p = {double(v), double(lat), given};
    if (v == 0) {
        // At 60° the cosine is 0.5, so 120' of d.long gives 60.0 nm. Distractors: dividing instead
        // of multiplying, sine for cosine, and the d.long unchanged.
        g.q = numericQuestion(rng, "Parallel sailing: departure and d.long",
                              "Two positions on the parallel of " + std::to_string(lat) + "°" +
                                  hemi + " are " + str(given, 0) +
                                  "' of longitude apart. What is the distance between them along "
                                  "the parallel?",
                              given * c, 1, " nm", {given / c, given * s, given},
                              "Departure = d.long x cos(latitude) = " + str(given, 0) + " x cos " +
                                  std::to_string(lat) + "° = " + str(given * c, 1) +
                                  " nm.\nKey words: parallel "
                                  "sailing, departure, d.long, cos latitude");
    } else {
        // The inverse: 60 nm along 60° gives 120.0'. Distractors again reverse the operation, use
        // sine, or keep the input.
        g.q = numericQuestion(rng, "Parallel sailing: departure and d.long",
                              "A vessel sails " + str(given, 0) +
                                  " nautical miles due east along the parallel of " +
                                  std::to_string(lat) + "°" + hemi +
                                  ". What is her change of longitude in minutes "
                                  "of arc?",
                              given / c, 1, "'", {given * c, given / s, given},
                              "d.long = departure / cos(latitude) = " + str(given, 0) + " / cos " +
                                  std::to_string(lat) + "° = " + str(given / c, 1) +
                                  "'.\nKey words: parallel "
                                  "sailing, d.long = departure x sec latitude");
    }
    return g;
}

// p: variant (0 horizon, 1 geographic range of a light), height of eye m, light height m
Generated horizon(Rng& rng) {
    // Variant 0 asks for the horizon from the eye alone; variant 1 adds the light's own horizon.
    const int v = rng.uniformInt(0, 1);
    const double h = rng.stepped(5.0, 40.0, 0.5);
    const double hl = rng.uniformInt(10, 120);
    Generated g;
    g.p = {double(v), h, hl};
    if (v == 0) {
        // h = 16 m gives 2.08 x 4 = 8.32, shown as 8.3 nm. Distractors: the feet constant 1.17, a
        // linear 2.08 x h / 10, and sqrt(h) with no constant.
        g.q = numericQuestion(
            rng, "Distance of the visible horizon",
            "Using d = 2.08 x sqrt(h), with d in nautical miles and h in metres, what is the "
            "distance of the visible horizon for a height of eye of " +
                str(h, 1) + " m?",
            2.08 * std::sqrt(h), 1, " nm", {1.17 * std::sqrt(h), 2.08 * h / 10.0, std::sqrt(h)},
            "d = 2.08 x sqrt(" + str(h, 1) + ") = 2.08 x " + str(std::sqrt(h), 3) + " = " +
                str(2.08 * std::sqrt(h), 1) +
                " nm (1.17 is the constant for heights in feet)."
                "\nKey words: visible horizon, height of eye, refraction");
    } else {
        // The two horizon distances add: h = 16 and hl = 81 give 2.08 x (4 + 9) = 27.0 nm.
        const double r = 2.08 * (std::sqrt(h) + std::sqrt(hl));
        // Distractors: the heights added under one root, the light's horizon alone, and the feet
        // constant.
        g.q = numericQuestion(
            rng, "Geographic range of a light",
            "Using d = 2.08 x sqrt(h), what is the geographic range of a light " + str(hl, 0) +
                " m above sea level seen from a height of eye of " + str(h, 1) + " m?",
            r, 1, " nm",
            {2.08 * std::sqrt(h + hl), 2.08 * std::sqrt(hl), 1.17 * (std::sqrt(h) + std::sqrt(hl))},
            "Range = 2.08 x sqrt(" + str(hl, 0) + ") + 2.08 x sqrt(" + str(h, 1) +
                ") = " + str(2.08 * std::sqrt(hl), 2) + " + " + str(2.08 * std::sqrt(h), 2) +
                " = " + str(r, 1) +
                " nm. The two horizon distances add; the heights do not.\nKey words: "
                "geographic range, height of light, height of eye");
    }
    return g;
}

// p: variant (0 rising, 1 falling), low water height, high water height, hours after start
Generated tideTwelfths(Rng& rng) {
    // Cumulative twelfths of range after k hours; index 0 lines the table up with hours.
    static constexpr std::array<int, 7> kCum{0, 1, 3, 6, 9, 11, 12};
    // The twelfth gained during hour k alone, used for the distractor that takes one hour's share
    // for the whole interval.
    static constexpr std::array<int, 7> kEach{0, 1, 2, 3, 3, 2, 1};
    const int v = rng.uniformInt(0, 1);
    const double lo = rng.stepped(0.2, 2.0, 0.1);
    const double hi = rng.stepped(2.6, 7.0, 0.1);
    // k runs from 1 to 5, so the time asked always lies strictly between the two tides.
    const int k = rng.uniformInt(1, 5);
    // Start is at most 17 h 55 min and the tide runs over six hours, so every time printed stays
    // before midnight.
    const int start = rng.uniformInt(0, 17) * 60 + rng.uniformInt(0, 11) * 5;
    const double range = hi - lo;
    // Example: lo 1.0, hi 4.0, k = 2 gives range 3.0 and kCum 3, so the rise is 0.75 m and the
    // rising height is 1.75 m.
    const double rise = range * kCum[k] / 12.0;
    Generated g;
    g.p = {double(v), lo, hi, double(k)};
    const std::string times = v == 0
                                  ? "Low water " + str(lo, 1) + " m at " + hhmm(start) +
                                        ", high water " + str(hi, 1) + " m at " + hhmm(start + 360)
                                  : "High water " + str(hi, 1) + " m at " + hhmm(start) +
                                        ", low water " + str(lo, 1) + " m at " + hhmm(start + 360);
    // Falling tides count down from high water by the same twelfths.
    const double ans = v == 0 ? lo + rise : hi - rise;
    // Straight-line interpolation over six equal hours; with the example it gives 2.00 m.
    const double linear = v == 0 ? lo + range * k / 6.0 : hi - range * k / 6.0;
    // One hour's twelfths only; with the example it gives 1.50 m.
    const double single = v == 0 ? lo + range * kEach[k] / 12.0 : hi - range * kEach[k] / 12.0;
    // The twelfths counted from the wrong end: 4.0 - 0.75 = 3.25 m in the example.
    const double wrongDir = v == 0 ? hi - rise : lo + rise;
    g.q = numericQuestion(rng, "Tidal height by the rule of twelfths",
                          times + ". By the rule of twelfths, what is the height of tide at " +
                              hhmm(start + 60 * k) + "?",
                          ans, 2, " m", {linear, single, wrongDir},
                          "Range = " + str(hi, 1) + " - " + str(lo, 1) + " = " + str(range, 1) +
                              " m. In " + std::to_string(k) + " h the tide " +
                              (v == 0 ? "rises " : "falls ") + std::to_string(kCum[k]) +
                              "/12 of the range (1, 2, 3, 3, 2, 1 twelfths per hour) = " +
                              str(rise, 2) + " m; height = " + str(ans, 2) +
                              " m.\nKey words: rule of twelfths, "
                              "range of tide, interpolation");
    return g;
}

// p: charted depth, height of tide, static draught, squat (m)
Generated ukc(Rng& rng) {
    // Redraws all four until the clearance is at least 0.3 m, so the answer is never negative or
    // near zero.
    double depth = 0, tide = 0, draft = 0, squat = 0;
    while (depth + tide - draft - squat < 0.3) {
        depth = rng.stepped(7.0, 20.0, 0.1);
        tide = rng.stepped(0.0, 4.0, 0.1);
        draft = rng.stepped(5.0, 16.0, 0.1);
        squat = rng.stepped(0.2, 1.2, 0.1);
    }
    // Example: 12.0 + 1.5 - 11.0 - 0.6 = 1.9 m.
    const double u = depth + tide - draft - squat;
    Generated g;
    g.p = {depth, tide, draft, squat};
    // Distractors: squat ignored, tide subtracted, tide ignored, and squat added instead of
    // subtracted (u + 2 x squat).
    g.q = numericQuestion(
        rng, "Under-keel clearance",
        "Charted depth " + str(depth, 1) + " m, predicted height of tide " + str(tide, 1) +
            " m, static draught " + str(draft, 1) + " m, expected squat " + str(squat, 1) +
            " m. What is the under-keel clearance under way?",
        u, 1, " m", {u + squat, depth - tide - draft - squat, u - tide, u + 2 * squat},
        "UKC = charted depth + height of tide - draught - squat = " + str(depth, 1) + " + " +
            str(tide, 1) + " - " + str(draft, 1) + " - " + str(squat, 1) + " = " + str(u, 1) +
            " m.\nKey words: under-keel clearance, charted depth, height of tide, squat");
    return g;
}

// p: variant (0 open water, 1 confined), block coefficient, speed kn
Generated squat(Rng& rng) {
    // Variant 0 is open water (divisor 100), variant 1 a confined channel (divisor 50, twice the
    // open value).
    const int v = rng.uniformInt(0, 1);
    const double cb = rng.stepped(0.55, 0.85, 0.01);
    const double s = rng.stepped(4.0, 14.0, 0.5);
    // Cb 0.80 at 10 kn gives 0.80 x 100 / 100 = 0.80 m open, 1.60 m confined.
    const double open = cb * s * s / 100.0;
    Generated g;
    g.p = {double(v), cb, s};
    // Distractors: the other water case, speed not squared, and block coefficient left out. The
    // last two double for the confined variant through the factor v + 1.
    g.q = numericQuestion(
        rng, "Squat (Barrass)",
        "Using Barrass's formula, what is the maximum squat of a ship with block coefficient " +
            str(cb, 2) + " at " + str(s, 1) + " knots " +
            (v == 0 ? "in open water?" : "in a confined channel?"),
        v == 0 ? open : 2 * open, 2, " m",
        {v == 0 ? 2 * open : open, cb * s / 100.0 * (v + 1), s * s / 100.0 * (v + 1)},
        std::string("Maximum squat = Cb x V^2 / ") + (v == 0 ? "100" : "50") +
            (v == 0 ? " in open water" : " in a confined channel") + " = " + str(cb, 2) + " x " +
            str(s, 1) + "^2 / " + (v == 0 ? "100" : "50") + " = " +
            str(v == 0 ? open : 2 * open, 2) +
            " m. Squat grows with the square of speed."
            "\nKey words: squat, Barrass, block coefficient, speed squared");
    return g;
}

// p: variant (0 distance from measured length, 1 length for a distance), scale, value
Generated chartScale(Rng& rng) {
    // Natural scale denominators offered.
    static constexpr std::array<double, 8> kScales{10000, 12500,  25000,  50000,
                                                   75000, 100000, 150000, 200000};
    const int v = rng.uniformInt(0, 1);
    const double n = rng.pick(std::span<const double>(kScales));
    // The measured length in cm for variant 0, or the distance in nm for variant 1.
    const double val = v == 0 ? rng.stepped(1.0, 25.0, 0.5) : rng.stepped(0.5, 20.0, 0.5);
    Generated g;
    g.p = {double(v), n, val};
    const std::string scale = "1:" + str(n, 0);
    if (v == 0) {
        // Chart cm times scale gives ground cm, /100 gives metres, /1852 gives nautical miles: 5
        // cm at 1:50000 is 2500 m, or 1.35 nm.
        const double nm = val * n / 100.0 / 1852.0;
        // Distractors: the same length in kilometres, ten times the answer, and a division by
        // 1609.344 m instead of 1852 m.
        g.q = numericQuestion(rng, "Chart scale and distance",
                              "On a chart of natural scale " + scale + " two positions are " +
                                  str(val, 1) + " cm apart. What is the distance between them?",
                              nm, 2, " nm",
                              {val * n / 100000.0, nm * 10.0, val * n / 100.0 / 1609.344},
                              str(val, 1) + " cm x " + str(n, 0) + " = " + str(val * n / 100.0, 0) +
                                  " m on the ground; / 1852 m per nautical mile = " + str(nm, 2) +
                                  " nm.\nKey words: natural scale, nautical mile 1852 m");
    } else {
        // The inverse: 2 nm at 1:25000 is 3704 m, or 370400 cm / 25000 = 14.8 cm.
        const double cm = val * 1852.0 * 100.0 / n;
        g.q = numericQuestion(
            rng, "Chart scale and distance",
            "On a chart of natural scale " + scale + ", what length represents " + str(val, 1) +
                " nautical miles?",
            cm, 1, " cm", {val * 1000.0 * 100.0 / n, cm / 10.0, val * 1609.344 * 100.0 / n},
            str(val, 1) + " nm x 1852 m = " + str(val * 1852.0, 0) + " m; x 100 / " + str(n, 0) +
                " = " + str(cm, 1) + " cm.\nKey words: natural scale, nautical mile 1852 m");
    }
    return g;
}

// Writes a zone description with an explicit sign, and a bare "0" for zone zero: 5 gives "+5", -3
// gives "-3".
std::string zd(int z) {
    return z == 0 ? "0" : (z > 0 ? "+" : "-") + std::to_string(std::abs(z));
}
// Positive longitude is east.
std::string lonText(double lon) {
    return degMin(lon) + (lon >= 0 ? " E" : " W");
}

// p: variant (0 zone of a longitude, 1 zone time to UTC, 2 UTC to zone time), longitude (E +),
//    clock minutes, day
Generated zoneTime(Rng& rng) {
    // Variant 0 asks for the zone description, 1 for UTC from zone time, 2 for zone time from UTC.
    const int v = rng.uniformInt(0, 2);
    double lon = 0;
    // Draws a longitude of whole degrees plus five-minute steps, up to 171°55'. It redraws when
    // the longitude lies within 0.3° of a zone boundary (7.5° past a multiple of 15), so rounding
    // to the zone has only one answer.
    for (;;) {
        lon = rng.uniformInt(0, 171) + rng.uniformInt(0, 11) * 5 / 60.0;
        const double r = std::fmod(lon, 15.0);
        if (std::fabs(r - 7.5) > 0.3)
            break;
    }
    // The sign is chosen after the loop; fmod of the magnitude serves both hemispheres.
    if (rng.chance(50))
        lon = -lon;
    // East longitude gives a negative description: 100° E is 6.67, rounded to 7, so z = -7; 100° W
    // gives +7. The longitude range keeps z between -11 and 11.
    const int z = -static_cast<int>(std::lround(lon / 15.0));  // UTC = zone time + ZD
    // Clock or UTC time within one day, in five-minute steps.
    const int minutes = rng.uniformInt(0, 287) * 5;
    // Day 2 to 27, so a shift of a day either way still gives a day number of at least 1.
    const int day = rng.uniformInt(2, 27);
    const char* month = rng.pick(std::span<const char* const>(kMonths));
    Generated g;
    g.p = {double(v), lon, double(minutes), double(day)};
    // Adds floor(m / 1440) to the day, so negative minute counts fall on the previous day. hhmm is
    // given the unwrapped count.
    auto when = [&](int m) {
        const int d = day + static_cast<int>(std::floor(m / 1440.0));
        return hhmm(m) + " on " + std::to_string(d) + " " + month;
    };
    // Shared statement of the rule, placed in front of every explanation.
    const std::string rule =
        "Zone description = longitude / 15, rounded to the whole hour, named + "
        "in west and - in east longitude; UTC = zone time + ZD.";
    if (v == 0) {
        // Distractors: the sign reversed, one or two zones off, and the reversed sign one zone
        // off.
        g.q = makeQuestion(
            rng, "UTC and zone time",
            "What is the zone description (ZD) for a ship in longitude " + lonText(lon) + "?",
            zd(z), {zd(-z), zd(z + 1), zd(z - 1), zd(-z + 1), zd(z + 2), zd(z - 2)},
            rule + " " + str(std::fabs(lon), 2) + " / 15 = " + str(std::fabs(lon) / 15.0, 2) +
                ", so ZD = " + zd(z) + ".\nKey words: zone description, time zone, UTC");
    } else if (v == 1) {
        // UTC = zone time + ZD: clocks at 22:00 (1320) with z = +5 give 1620 minutes, a time on
        // the next day. The last distractor pushes the date a further day in the direction of the
        // ZD.
        g.q = makeQuestion(
            rng, "UTC and zone time",
            "A ship in longitude " + lonText(lon) + " keeps zone time. Her clocks show " +
                hhmm(minutes) + " on " + std::to_string(day) + " " + month + ". What is UTC?",
            when(minutes + 60 * z),
            {when(minutes - 60 * z), when(minutes + 60 * z + 60), when(minutes + 60 * z - 60),
             when(minutes + 60 * z + (z >= 0 ? 1440 : -1440))},
            rule + " ZD = " + zd(z) + "; UTC = " + hhmm(minutes) + " " + zd(z) +
                " h = " + when(minutes + 60 * z) +
                ".\nKey words: zone time, UTC, zone description, date "
                "change",
            2);
    } else {
        // Zone time = UTC - ZD. The distractors mirror those of variant 1 with the signs reversed.
        g.q = makeQuestion(
            rng, "UTC and zone time",
            "It is " + hhmm(minutes) + " UTC on " + std::to_string(day) + " " + month +
                ". What zone time is kept by a ship in longitude " + lonText(lon) + "?",
            when(minutes - 60 * z),
            {when(minutes + 60 * z), when(minutes - 60 * z + 60), when(minutes - 60 * z - 60),
             when(minutes - 60 * z + (z >= 0 ? -1440 : 1440))},
            rule + " ZD = " + zd(z) + "; zone time = UTC - ZD = " + hhmm(minutes) + " " + zd(-z) +
                " h = " + when(minutes - 60 * z) +
                ".\nKey words: zone time, UTC, zone "
                "description, date change",
            2);
    }
    return g;
}

// p: variant (0 reciprocal, 1 counter-rudder heading, 2 midships heading), course, side (+1 stbd)
Generated williamson(Rng& rng) {
    // Variant 0 asks for the final heading, 1 for the counter-rudder heading, 2 for the midships
    // heading.
    const int v = rng.uniformInt(0, 2);
    const double c = rng.uniformInt(0, 359);
    // +1 is a first turn to starboard, -1 to port; headings move by side times the angle.
    const int side = rng.chance(50) ? 1 : -1;
    const std::string sideText = side > 0 ? "starboard" : "port";
    // Left as c + 180 without reduction; deg3 receives it as it is.
    const double recip = c + 180.0;
    Generated g;
    g.p = {double(v), c, double(side)};
    const std::string base = "Key words: Williamson turn, man overboard, reciprocal course";
    if (v == 0) {
        // Course 090° gives 270°. Distractors: a quarter turn either way, the mirrored course, and
        // 160° of turn.
        g.q = makeQuestion(
            rng, "Man-overboard manoeuvres",
            "A vessel on course " + deg3(c) +
                " makes a Williamson turn to return along her "
                "track. On what heading does she steady?",
            deg3(recip), {deg3(c + 90.0), deg3(c - 90.0), deg3(360.0 - c), deg3(c + 160.0)},
            "The Williamson turn brings the ship back on the reciprocal of her original course: " +
                deg3(c) + " + 180° = " + deg3(recip) + ".\n" + base);
    } else if (v == 1) {
        // Hard over the other way after 60° of swing: 090° to starboard gives 150°. Distractors:
        // the wrong side, 90°, 20°, and 240°.
        g.q = makeQuestion(
            rng, "Man-overboard manoeuvres",
            "A vessel on course " + deg3(c) + " starts a Williamson turn with the rudder hard to " +
                sideText + ". At what heading is the rudder put hard over to the other side?",
            deg3(c + 60.0 * side),
            {deg3(c - 60.0 * side), deg3(c + 90.0 * side), deg3(c + 20.0 * side),
             deg3(c + 240.0 * side)},
            "Williamson turn: rudder hard over; when the heading has changed 60° from the "
            "original course (" +
                deg3(c) + (side > 0 ? " + " : " - ") + "60° = " + deg3(c + 60.0 * side) +
                "), rudder hard over to the opposite side.\n" + base);
    } else {
        // After the counter-turn the ship approaches the reciprocal from the initial side.
        const double mid = recip + 20.0 * side;
        // Course 090° to starboard: the reciprocal 270° plus 20° gives midships at 290°.
        g.q = makeQuestion(
            rng, "Man-overboard manoeuvres",
            "A vessel on course " + deg3(c) + " makes a Williamson turn, first turning to " +
                sideText +
                ". At what heading is the rudder put amidships so that she steadies on "
                "the reciprocal course?",
            deg3(mid),
            {deg3(recip - 20.0 * side), deg3(recip), deg3(c + 60.0 * side),
             deg3(recip + 60.0 * side)},
            "The rudder is put amidships when the heading is 20° short of the reciprocal course. "
            "Reciprocal = " +
                deg3(recip) + "; the ship swings back towards it from the " + sideText +
                " side, so midships at " + deg3(mid) + ".\n" + base);
    }
    return g;
}

// p: variant (0 rate of turn, 1 radius), speed kn, radius nm or rate deg/min
Generated rateOfTurn(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // Speed in knots; it is nautical miles per hour, so V / R is in radians per hour.
    const double s = rng.stepped(4.0, 20.0, 0.5);
    // Converts radians per hour to degrees per minute, about 0.955.
    const double k = 180.0 / kPi / 60.0;
    Generated g;
    if (v == 0) {
        // The radius in nautical miles is drawn only for variant 0; p keeps 0.0 as its variant.
        const double r = rng.stepped(0.2, 2.0, 0.1);
        g.p = {0.0, s, r};
        // 12 kn on a 1.0 nm radius gives 12 rad/h, or 11.5°/min. Distractors: no degree
        // conversion, multiplying by R, and degrees per hour.
        g.q = numericQuestion(
            rng, "Rate of turn",
            "A ship at " + str(s, 1) + " knots turns on a radius of " + str(r, 1) +
                " nautical miles. What is her rate of turn in degrees per minute?",
            s / r * k, 1, "°/min", {s / r / 60.0, s * r * k, s / r * 180.0 / kPi},
            "Rate of turn = V / R radians per hour = " + str(s, 1) + " / " + str(r, 1) + " = " +
                str(s / r, 3) + " rad/h; x 57.3 / 60 = " + str(s / r * k, 1) +
                "°/min.\nKey words: rate of turn, radius of turn, ROT = 0.955 V / R");
    } else {
        // Rate in whole degrees per minute, 5 to 60, for variant 1.
        const double rot = rng.stepped(5.0, 60.0, 1.0);
        g.p = {1.0, s, rot};
        // R = V x k / ROT: 10 kn at 10°/min gives 0.95 nm. Distractors: the inverse, no
        // conversion, and times 1.852.
        g.q = numericQuestion(
            rng, "Rate of turn",
            "A ship at " + str(s, 1) + " knots turns at a steady rate of " + str(rot, 0) +
                "° per minute. What is her radius of turn?",
            s * k / rot, 2, " nm", {rot / (s * k), s / rot, s * k / rot * 1.852},
            "R = V / ROT, with ROT in radians per hour: " + str(rot, 0) + "°/min x 60 / 57.3 = " +
                str(rot / k, 3) + " rad/h; R = " + str(s, 1) + " / " + str(rot / k, 3) + " = " +
                str(s * k / rot, 2) + " nm.\nKey words: rate of turn, radius of turn");
    }
    return g;
}

// p: variant (0 time to collision, 1 closing speed), first range, second range, minutes
Generated closingRange(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // First range 5.0 to 12.0 nm; the second is always 0.5 to 3.0 nm less, so the range is always
    // closing and stays above 2 nm.
    const double r1 = rng.stepped(5.0, 12.0, 0.1);
    const double r2 = r1 - rng.stepped(0.5, 3.0, 0.1);
    // Interval of 3 to 18 minutes in steps of 3.
    const int t = rng.uniformInt(1, 6) * 3;
    // Closing speed in knots: 8.0 to 6.5 nm in 6 minutes is 1.5 x 60 / 6 = 15 kn.
    const double closing = (r1 - r2) * 60.0 / t;
    Generated g;
    g.p = {double(v), r1, r2, double(t)};
    const std::string q0 =
        "A radar target's compass bearing stays steady while its range "
        "decreases from " +
        str(r1, 1) + " nm to " + str(r2, 1) + " nm in " + std::to_string(t) + " minutes. ";
    // Shared by both variants. With the example, the time to close is 6.5 / 15 x 60 = 26 min.
    const std::string exp =
        "A steady bearing with decreasing range means risk of collision "
        "(COLREG Rule 7). Closing speed = " +
        str(r1 - r2, 1) + " nm x 60 / " + std::to_string(t) + " min = " + str(closing, 1) +
        " kn; time to "
        "close = " +
        str(r2, 1) + " / " + str(closing, 1) + " x 60 = " + str(r2 / closing * 60.0, 0) +
        " min.\nKey words: CPA, TCPA, steady "
        "bearing, closing speed";
    if (v == 0) {
        // Distractors: time counted from the first range, the answer in hours, and the elapsed
        // interval added.
        g.q =
            numericQuestion(rng, "Radar plotting: risk of collision",
                            q0 + "If neither vessel alters, in how many minutes will they collide?",
                            r2 / closing * 60.0, 0, " min",
                            {r1 / closing * 60.0, r2 / closing, (r2 / closing * 60.0) + t}, exp);
    } else {
        // Distractors: the bare range change, the change scaled by hours, and the second range
        // over the interval.
        g.q = numericQuestion(rng, "Radar plotting: risk of collision",
                              q0 + "What is the relative (closing) speed?", closing, 1, " kn",
                              {r1 - r2, (r1 - r2) * t / 60.0, r2 * 60.0 / t}, exp);
    }
    return g;
}

// p: heading, ship speed, apparent wind relative bearing (+ starboard), apparent speed
Generated trueWind(Rng& rng) {
    double hdg = 0, vs = 0, beta = 0, va = 0, ve = 0, vn = 0;
    // Heading in tens of degrees, whole-knot speeds, and relative bearings in tens of degrees from
    // -180 to 180. It redraws when the true wind is 3 kn or less, where its direction would mean
    // little.
    for (;;) {
        hdg = rng.uniformInt(0, 35) * 10;
        vs = rng.uniformInt(8, 20);
        beta = rng.uniformInt(0, 18) * 10 * (rng.chance(50) ? 1 : -1);
        va = rng.uniformInt(10, 40);
        // The apparent wind's true direction of origin; its velocity points the other way, hence
        // the minus signs.
        const double a = rad(hdg + beta);
        // Adding the ship's velocity to the apparent wind vector gives the true wind vector, since
        // apparent = true - ship.
        ve = -va * std::sin(a) + vs * std::sin(rad(hdg));
        vn = -va * std::cos(a) + vs * std::cos(rad(hdg));
        if (std::hypot(ve, vn) > 3.0)
            break;
    }
    const double tspd = std::hypot(ve, vn);
    // Converts the velocity back to a from-direction. Heading 000° at 10 kn with 25 kn right ahead
    // gives vn = -15, so the true wind is from 000° at 15 kn.
    const double tdir = norm360(degOf(std::atan2(-ve, -vn)));
    auto text = [](double dir, double spd) {
        return "From " + deg3(dir) + "(T) at " + fixed(spd, 0) + " kn";
    };
    // Typical mistake: adding the ship's motion instead of removing it.
    const double we = -va * std::sin(rad(hdg + beta)) - vs * std::sin(rad(hdg));
    const double wn = -va * std::cos(rad(hdg + beta)) - vs * std::cos(rad(hdg));
    // "On the bow" only forward of the beam; abaft it the relative bearing is named as such.
    const int off = static_cast<int>(std::fabs(beta));
    const std::string side = beta >= 0 ? "starboard" : "port";
    // Both +180 and -180 read "right astern". Example: 120 to starboard reads "120° from right
    // ahead on the starboard side, abaft the beam".
    const std::string rel = off == 0     ? std::string("right ahead")
                            : off == 180 ? std::string("right astern")
                            : off == 90  ? "on the " + side + " beam"
                            : off < 90   ? std::to_string(off) + "° on the " + side + " bow"
                                       : std::to_string(off) + "° from right ahead on the " + side +
                                             " side, abaft the beam";
    Generated g;
    g.p = {hdg, vs, beta, va};
    // Distractors: the apparent wind taken as true, the ship's motion added the wrong way, the
    // true direction reversed or turned 90°, and mixed speeds.
    g.q = makeQuestion(
        rng, "True wind from apparent wind",
        "A ship heads " + deg3(hdg) + "(T) at " + str(vs, 0) + " knots. The apparent wind is " +
            rel + " at " + str(va, 0) +
            " knots. What is the true wind, to the nearest degree and the nearest knot?",
        text(tdir, tspd),
        {text(hdg + beta, va), text(norm360(degOf(std::atan2(-we, -wn))), std::hypot(we, wn)),
         text(tdir + 180.0, tspd), text(hdg + beta, tspd), text(tdir + 180.0, va + vs),
         text(tdir + 90.0, tspd)},
        "Apparent wind = true wind - ship's motion, so true wind = apparent wind + ship's motion "
        "(vectors). Apparent wind comes from " +
            deg3(hdg + beta) + " at " + str(va, 0) + " kn; removing the ship's own " + str(vs, 0) +
            " kn head wind gives a true wind from " + deg3(tdir) + " at " + str(tspd, 1) +
            " kn.\nKey words: apparent wind, true wind, "
            "vector triangle",
        2);
    return g;
}

// lo is the lowest whole-knot speed of the force given by the entry's index.
struct Beaufort {
    int lo;
    const char* name;
};
// Indexed by force, 0 to 12, with lower bounds ascending; beaufortOf relies on that order.
constexpr std::array<Beaufort, 13> kBeaufort{{{0, "calm"},
                                              {1, "light air"},
                                              {4, "light breeze"},
                                              {7, "gentle breeze"},
                                              {11, "moderate breeze"},
                                              {17, "fresh breeze"},
                                              {22, "strong breeze"},
                                              {28, "near gale"},
                                              {34, "gale"},
                                              {41, "strong gale"},
                                              {48, "storm"},
                                              {56, "violent storm"},
                                              {64, "hurricane"}}};

// Scans every entry and keeps the last bound not above kn: 25 kn passes 22 but not 28, giving
// force 6. Anything below 1 gives force 0.
int beaufortOf(int kn) {
    int f = 0;
    for (int i = 0; i < 13; ++i) {
        if (kn >= kBeaufort[static_cast<std::size_t>(i)].lo)
            f = i;
    }
    return f;
}

// p: wind speed kn
Generated beaufort(Rng& rng) {
    // Whole-knot mean wind from 1 to 70.
    const int kn = rng.uniformInt(1, 70);
    const int f = beaufortOf(kn);
    auto text = [](int force) {
        // Keeps the index inside the table when a distractor such as f + 2 goes past force 12 or f
        // - 2 below 0.
        force = std::clamp(force, 0, 12);
        return "Force " + std::to_string(force) + " (" +
               kBeaufort[static_cast<std::size_t>(force)].name + ")";
    };
    // Scales the knot value by 0.514444, rounds it, and looks the result up on the knot table: 25
    // kn becomes 13, read as force 4. It feeds one distractor.
    const int ms = beaufortOf(static_cast<int>(std::lround(kn * 0.514444)));
    Generated g;
    g.p = {double(kn)};
    // Distractors: one and two forces either side, and the unit-mixed force.
    g.q = makeQuestion(
        rng, "Beaufort wind scale",
        "A mean wind speed of " + std::to_string(kn) +
            " knots corresponds to which Beaufort "
            "force?",
        text(f), {text(f + 1), text(f - 1), text(ms), text(f + 2), text(f - 2)},
        "Beaufort scale in knots: 1-3 F1, 4-6 F2, 7-10 F3, 11-16 F4, 17-21 F5, 22-27 F6, 28-33 "
        "F7, 34-40 F8, 41-47 F9, 48-55 F10, 56-63 F11, 64 and over F12. " +
            std::to_string(kn) + " kn is " + text(f) +
            ".\nKey words: Beaufort scale, wind "
            "force, mean wind speed");
    return g;
}

// p: variant (0 hPa to inHg, 1 hPa to mmHg, 2 inHg to hPa), value
Generated pressureUnits(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Both constants are hectopascals per unit, so readings in hPa are divided by them and
    // readings in inHg multiplied.
    constexpr double kIn = 33.8638866, kMm = 1.33322387;  // hPa per inHg, per mmHg
    Generated g;
    if (v == 0 || v == 1) {
        const double hpa = rng.stepped(950.0, 1045.0, 0.5);
        g.p = {double(v), hpa};
        if (v == 0) {
            // 1013.0 hPa gives 29.91 inHg. Distractors use the mmHg factor over 10 and inch-based
            // scalings.
            g.q = numericQuestion(
                rng, "Barometric pressure units",
                "A barometer reads " + str(hpa, 1) + " hPa. What is this in inches of mercury?",
                hpa / kIn, 2, " inHg", {hpa / kMm / 10.0, hpa * 0.0254, hpa / 25.4},
                "1 inHg = 33.864 hPa; " + str(hpa, 1) + " / 33.864 = " + str(hpa / kIn, 2) +
                    " inHg (1013.25 hPa = 29.92 inHg = 760 mmHg).\nKey words: hectopascal, "
                    "millibar, inch of mercury");
        } else {
            // 1013.0 hPa gives 759.8 mmHg. The distractors multiply instead, or scale the inHg
            // value.
            g.q = numericQuestion(
                rng, "Barometric pressure units",
                "A barometer reads " + str(hpa, 1) +
                    " hPa. What is this in millimetres of "
                    "mercury?",
                hpa / kMm, 1, " mmHg", {hpa * kMm, hpa / kIn * 10.0, hpa * 0.75 / 1.02},
                "1 mmHg = 1.3332 hPa; " + str(hpa, 1) + " / 1.3332 = " + str(hpa / kMm, 1) +
                    " mmHg (1013.25 hPa = 760 mmHg).\nKey words: hectopascal, millimetre of "
                    "mercury");
        }
    } else {
        // Inch readings from 28.50 to 30.80: 29.92 inHg gives 1013.2 hPa.
        const double in = rng.stepped(28.50, 30.80, 0.01);
        g.p = {2.0, in};
        g.q = numericQuestion(rng, "Barometric pressure units",
                              "An aneroid barometer graduated in inches reads " + str(in, 2) +
                                  " inHg. What is this in hectopascals?",
                              in * kIn, 1, " hPa", {in * 25.4, in / kIn * 1000.0, in * kMm * 25.0},
                              str(in, 2) + " inHg x 33.864 = " + str(in * kIn, 1) +
                                  " hPa.\nKey words: inch of "
                                  "mercury, hectopascal, millibar");
    }
    return g;
}

// p: variant (0 shackles from length, 1 length from shackles, 2 scope ratio), a, b
Generated anchorCable(Rng& rng) {
    // Every variant takes one shackle as 27.5 m. p keeps three entries, with zeros where a variant
    // has no second value.
    const int v = rng.uniformInt(0, 2);
    Generated g;
    if (v == 0) {
        const double len = rng.uniformInt(30, 330);
        g.p = {0.0, len, 0.0};
        // 110 m gives 4.0 shackles. Distractors divide by other lengths per shackle.
        g.q =
            numericQuestion(rng, "Anchor cable",
                            "With one shackle of cable taken as 27.5 m, how many shackles make " +
                                str(len, 0) + " m of cable?",
                            len / 27.5, 1, " shackles", {len / 15.0, len / 25.0, len / 18.288},
                            str(len, 0) + " / 27.5 = " + str(len / 27.5, 1) +
                                " shackles (one shackle is 15 "
                                "fathoms, 27.5 m).\nKey words: shackle, 15 fathoms, anchor cable");
    } else if (v == 1) {
        const double sh = rng.uniformInt(2, 13);
        // Adds a quarter-shackle fraction (0, 0.25, 0.5 or 0.75), so 4.25 shackles gives 116.9 m.
        const double extra = rng.uniformInt(0, 3) * 0.25;
        g.p = {1.0, sh + extra, 0.0};
        g.q = numericQuestion(rng, "Anchor cable",
                              "How many metres of cable are out when " + str(sh + extra, 2) +
                                  " shackles are paid out (one shackle = 27.5 m)?",
                              (sh + extra) * 27.5, 1, " m",
                              {(sh + extra) * 15.0, (sh + extra) * 25.0, (sh + extra) * 18.288},
                              str(sh + extra, 2) + " x 27.5 = " + str((sh + extra) * 27.5, 1) +
                                  " m.\nKey words: "
                                  "shackle, 27.5 m, anchor cable");
    } else {
        const double depth = rng.uniformInt(8, 60);
        const double sh = rng.uniformInt(3, 12);
        g.p = {2.0, depth, sh};
        // 5 shackles in 20 m gives 137.5 / 20 = 6.9 : 1. Distractors: the ratio inverted, 15 m per
        // shackle, and shackles over depth times 10.
        g.q = numericQuestion(rng, "Anchor cable",
                              "In a depth of " + str(depth, 0) + " m, " + str(sh, 0) +
                                  " shackles of cable (27.5 m "
                                  "each) are paid out. What is the ratio of cable length to depth?",
                              sh * 27.5 / depth, 1, " : 1",
                              {depth / (sh * 27.5), sh * 15.0 / depth, sh / depth * 10.0},
                              "Cable = " + str(sh, 0) + " x 27.5 = " + str(sh * 27.5, 1) +
                                  " m; ratio = " + str(sh * 27.5, 1) + " / " + str(depth, 0) +
                                  " = " + str(sh * 27.5 / depth, 1) +
                                  " : 1.\nKey words: scope, length of cable, depth of water");
    }
    return g;
}

// Leg n of the square is (n + 1) / 2 track spacings in integer division: legs 1 and 2 give 1, legs
// 3 and 4 give 2, and leg 5 gives 3.
int squareLeg(int n) {
    return (n + 1) / 2;
}

// p: variant (0 leg length, 1 total track), track spacing nm, leg number
Generated expandingSquare(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double s = rng.stepped(0.5, 5.0, 0.5);
    // The leg variant asks for leg 3 or later, the total variant for at least two legs, up to 12.
    const int n = rng.uniformInt(v == 0 ? 3 : 2, 12);
    // Sums the leg multiples: n = 5 gives 1 + 1 + 2 + 2 + 3 = 9.
    int sum = 0;
    for (int k = 1; k <= n; ++k)
        sum += squareLeg(k);
    Generated g;
    g.p = {double(v), s, double(n)};
    const std::string base =
        "In an expanding square search the legs are S, S, 2S, 2S, 3S, 3S, "
        "... (each length used twice). ";
    if (v == 0) {
        // Distractors: every leg taken as n spacings, the integer n / 2, and one multiple too
        // many.
        g.q = numericQuestion(
            rng, "Expanding square search",
            "In an expanding square search with track spacing " + str(s, 1) +
                " nm, what is the length of leg " + std::to_string(n) + "?",
            s * squareLeg(n), 1, " nm", {s * n, s * (n / 2), s * (squareLeg(n) + 1)},
            base + "Leg " + std::to_string(n) + " = " + std::to_string(squareLeg(n)) + " x " +
                str(s, 1) + " = " + str(s * squareLeg(n), 1) +
                " nm.\nKey words: IAMSAR, "
                "expanding square, track spacing");
    } else {
        // Distractors: the triangular sum n(n + 1) / 2 as if each length came once, n spacings in
        // all, and every leg the length of the last.
        g.q = numericQuestion(
            rng, "Expanding square search",
            "In an expanding square search with track spacing " + str(s, 1) +
                " nm, what is the total track length of the first " + std::to_string(n) + " legs?",
            s * sum, 1, " nm", {s * n * (n + 1) / 2.0, s * n, s * squareLeg(n) * n},
            base + "Sum of legs = " + std::to_string(sum) + " x S = " + std::to_string(sum) +
                " x " + str(s, 1) + " = " + str(s * sum, 1) +
                " nm.\nKey words: IAMSAR, "
                "expanding square, track spacing");
    }
    return g;
}

// p: area nm^2, track spacing nm, speed kn
Generated searchTime(Rng& rng) {
    // Area in multiples of 25 square miles, from 100 to 2000.
    const double a = rng.uniformInt(4, 80) * 25;
    const double s = rng.stepped(1.0, 6.0, 0.5);
    const double v = rng.uniformInt(8, 20);
    // Time = area / (spacing x speed): 600 / (2 x 12) = 25 h.
    const double t = a / (s * v);
    Generated g;
    g.p = {a, s, v};
    // Distractors: multiplying by the spacing, leaving it out, and the right time in minutes.
    g.q = numericQuestion(rng, "Search planning: time to cover an area",
                          "A search area of " + str(a, 0) +
                              " square nautical miles is to be covered with a track "
                              "spacing of " +
                              str(s, 1) + " nm at " + str(v, 0) +
                              " knots. How long will the search "
                              "take?",
                          t, 1, " h", {a * s / v, a / v, a / (s * v) * 60.0},
                          "Time = area / (track spacing x speed) = " + str(a, 0) + " / (" +
                              str(s, 1) + " x " + str(v, 0) + ") = " + str(t, 1) +
                              " h.\nKey words: IAMSAR, search area, track "
                              "spacing, search speed",
                          2);
    return g;
}

// Each entry gives a key in the "nav." namespace, a title, the generator function, and an empty
// last member.
constexpr TemplateInfo kTemplates[] = {
    {"nav.sdt", "Time, speed and distance", sdt, {}},
    {"nav.eta", "Passage planning: ETA", eta, {}},
    {"nav.compass_error", "Compass error from variation and deviation", compassError, {}},
    {"nav.course_conversion", "True, magnetic and compass courses", courseConversion, {}},
    {"nav.transit_error", "Compass and gyro error by transit", transitError, {}},
    {"nav.gyro_bearing", "Gyro bearings", gyroBearing, {}},
    {"nav.variation_update", "Variation from the compass rose", variationUpdate, {}},
    {"nav.set_drift", "Set and drift", setDrift, {}},
    {"nav.plane_sailing", "Plane sailing", planeSailing, {}},
    {"nav.parallel_sailing", "Parallel sailing: departure and d.long", parallelSailing, {}},
    {"nav.horizon", "Distance of the horizon and range of lights", horizon, {}},
    {"nav.tide_twelfths", "Tidal height by the rule of twelfths", tideTwelfths, {}},
    {"nav.ukc", "Under-keel clearance", ukc, {}},
    {"nav.squat", "Squat (Barrass)", squat, {}},
    {"nav.chart_scale", "Chart scale and distance", chartScale, {}},
    {"nav.zone_time", "UTC and zone time", zoneTime, {}},
    {"nav.williamson", "Man-overboard manoeuvres", williamson, {}},
    {"nav.rate_of_turn", "Rate of turn", rateOfTurn, {}},
    {"nav.closing_range", "Radar plotting: risk of collision", closingRange, {}},
    {"nav.true_wind", "True wind from apparent wind", trueWind, {}},
    {"nav.beaufort", "Beaufort wind scale", beaufort, {}},
    {"nav.pressure_units", "Barometric pressure units", pressureUnits, {}},
    {"nav.anchor_cable", "Anchor cable", anchorCable, {}},
    {"nav.expanding_square", "Expanding square search", expandingSquare, {}},
    {"nav.search_time", "Search planning: time to cover an area", searchTime, {}},
};

}  // namespace

// Returns a view of the static table, so the span stays valid for the whole run.
std::span<const TemplateInfo> navigationTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
