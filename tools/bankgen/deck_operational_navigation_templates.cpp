// Computed templates written for the deck operational level, navigation, watchkeeping, radar,
// ECDIS, emergencies and communications, and the knowledge items they serve. Parameters (the `p` of
// each result) are listed above each template.

#include <algorithm>
#include <array>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// ---- shared helpers -------------------------------------------------------------------------

// A plane vector in nautical miles or knots: x east, y north.
struct Vec {
    // Both components default to zero, so each Vec declared before a sampling loop starts at the
    // origin until the loop assigns it. Units come from the caller: positions in nautical miles,
    // velocities in knots. Subtracting two positions and scaling by 60 / minutes therefore gives
    // knots.
    double x = 0, y = 0;
};
// Component-wise sum. The templates use it to turn a relative velocity into a true one (relative
// plus own ship's velocity) and to move a position along a velocity, as in the CPA point p2 + vel
// × hours.
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
// Component-wise difference. Relative velocity is formed as the target's true velocity minus own
// ship's velocity, and plot motion as second position minus first. Swapping the operands turns the
// result through 180°, which several templates offer as a wrong answer.
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
// Scales both components by k. With k = 60 / minutes, a displacement in miles over that many
// minutes becomes knots. With k = -1 the vector is reversed, which gives the bearing from a target
// back to own ship and reciprocal relative courses.
Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
// Dot product. For a relative position p and relative velocity v, a negative result means the
// range is closing, and -dot(p, v) / |v|² is the time in hours to the closest point. giveWay also
// projects a position on the wind direction with it to find which vessel lies upwind.
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
// The z part of the planar cross product. Its absolute value divided by |b| is the perpendicular
// distance from the origin (own ship) to the line through a in direction b; every CPA here is
// found this way. The sign only tells the side, so callers take fabs. giveWay also uses it as a
// 2×2 determinant.
double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
// Euclidean length, read as a distance in miles or a speed in knots depending on what the vector
// holds.
double length(Vec a) {
    return std::hypot(a.x, a.y);
}
// The vector of `r` in direction `bearing` (degrees true).
Vec polar(double bearing, double r) {
    // Bearings run clockwise from north, so the sine feeds x (east) and the cosine y (north):
    // polar(90, 2) is about (2, 0) and polar(180, 3) about (0, -3). A negative r gives the vector
    // on the reciprocal bearing. bearingOf undoes this.
    return {r * std::sin(rad(bearing)), r * std::cos(rad(bearing))};
}
double bearingOf(Vec a) {
    // atan2 takes x first, the reverse of the usual (y, x) order, so the angle is measured from
    // north towards east as in polar. A westward vector such as (-1, 0) gives atan2(-1, 0) = -90°,
    // which is why norm360 follows. bearingOf(polar(b, r)) returns b for positive r.
    return norm360(degOf(std::atan2(a.x, a.y)));
}
// The smallest angle between two directions, 0 to 180.
double gapDeg(double a, double b) {
    // The difference is taken one way round and then folded. For a = 350 and b = 10, a - b = 340,
    // which is above 180, so the result is 360 - 340 = 20. Callers use it as a closeness test for
    // bearings and wind directions.
    const double d = norm360(a - b);
    return d > 180.0 ? 360.0 - d : d;
}
// A relative angle in (-180, 180].
double signedDeg(double a) {
    // Angles above 180 are wrapped to negative: 270 becomes -90 and 190 becomes -170, while 180
    // itself stays +180. Negative results are read as port (or Red) and positive as starboard (or
    // Green), as in targetVector's aspect and courseToSteer's explanation.
    const double d = norm360(a);
    return d > 180.0 ? d - 360.0 : d;
}

// Whole minutes become hours and two-digit minutes: 125 gives "2 h 05 min" and 240 gives "4 h 00
// min". Hours are not wrapped at 24, so 1500 minutes reads "25 h 00 min". This suits durations;
// clock times go through hhmm instead.
std::string hm(int minutes) {
    return std::to_string(minutes / 60) + " h " + (minutes % 60 < 10 ? "0" : "") +
           std::to_string(minutes % 60) + " min";
}

// Wrong texts made from values: each lies at least `gap` from the key and from those already
// taken (angularly when `circular`), so none passes for the key; offsets of the key complete the
// list when the mistakes coincide.
template <class Fmt>
std::vector<std::string> wrongTexts(double key, std::initializer_list<double> wrong, double gap,
                                    Fmt fmt, bool circular = false, double step = 0) {
    // The key is seeded into the taken list, so every candidate is first checked against the
    // correct answer. Each accepted candidate is appended, so later ones must also stay clear of
    // earlier wrong answers.
    std::vector<double> taken{key};
    std::vector<std::string> out;
    // When circular is set, closeness is the angle between two directions; otherwise it is a plain
    // absolute difference. For bearings this treats 358 and 002 as 4° apart rather than 356.
    auto far = [&](double a, double b) {
        return (circular ? gapDeg(a, b) : std::fabs(a - b)) >= gap;
    };
    // Adds one candidate only if it passes every test. Non-finite values, such as those from asin
    // or from dividing by a zero difference, are dropped silently rather than formatted.
    auto add = [&](double w) {
        if (!std::isfinite(w))
            return;
        // A candidate too close to any taken value, the key included, is rejected outright;
        // nothing is nudged. Example with key 100 and gap 4: 98 is rejected (2 < 4), 105 is
        // accepted, and a later 107 is rejected because it sits 2 from 105.
        for (double t : taken) {
            if (!far(w, t))
                return;
        }
        taken.push_back(w);
        out.push_back(fmt(w));
    };
    for (double w : wrong)
        add(w);
    // The fallback spacing defaults to three gaps, so with gap 4 the fallbacks are key ± 12, ± 24
    // and ± 36.
    const double s = step > 0 ? step : 3.0 * gap;
    // Fallbacks alternate sides and widen, and each still goes through add, so one that lands on
    // an accepted mistake is skipped. Key 100, gap 4, step 10, mistakes {98, 120}: 98 fails, 120
    // passes, then 110 and 90 pass, 120 fails as taken, and 80, 130 and 70 pass, giving six texts.
    for (double k : {1.0, -1.0, 2.0, -2.0, 3.0, -3.0})
        add(key + k * s);
    // Texts come back in acceptance order, mistakes first. The list is not capped: it holds at
    // most the number of mistakes plus six.
    return out;
}

// numericQuestion with wrong values that are positive and shown above zero: a mistake that would
// show as a negative or zero measure is dropped, and multiples of the key complete the list
// before numericQuestion's own near misses (which could go below zero for a small key).
Quiztion numQ(Rng& rng, std::string_view topic, std::string ques, double answer, int decimals,
              std::string_view unit, std::initializer_list<double> wrong, std::string exp,
              int points = 1) {
    // Candidates are gathered in order: the caller's mistakes that survive the filter, then three
    // multiples of the answer, then three near misses. Only the first ten reach numericQuestion.
    std::vector<double> w;
    // Each mistake must be finite, must still show above zero at the answer's decimals (0.04 at
    // one decimal shows as 0.0 and goes), and must be under fifty times the answer's magnitude.
    // For an answer of 2.4, anything from 120 up is dropped.
    for (double x : wrong) {
        // Also drop a blow-up (a tangent near 90°): no candidate writes such a figure.
        if (std::isfinite(x) && roundTo(x, decimals) > 0 && x < 50.0 * std::fabs(answer))
            w.push_back(x);
    }
    // One unit in the last shown digit: 1 for whole numbers, 0.1 for one decimal, 0.01 for two.
    const double step = std::pow(10.0, -decimals);
    // Multiples of 2.5, 3 and 4 are positive whenever the answer is, and far enough from it not to
    // round to the same text. For an answer of 1.2 they are 3.0, 3.6 and 4.8.
    for (double f : {2.5, 3.0, 4.0})
        w.push_back(answer * f);
    // Near misses above the answer by 5, 10 and 15 units of the last digit: for 12.3 at one
    // decimal they are 12.8, 13.3 and 13.8. Adding rather than subtracting keeps them positive
    // however small the answer is.
    for (double k : {5.0, 10.0, 15.0})
        w.push_back(answer + k * step);
    // Every call in this file passes at most four mistakes, so the list never exceeds ten entries
    // and resize only pads, filling missing slots with NaN. If a caller passed more mistakes, the
    // near misses at the end would be cut off first.
    w.resize(10, std::nan(""));
    // The padded vector is unpacked slot by slot into the braced list handed to numericQuestion.
    return numericQuestion(rng, topic, std::move(ques), answer, decimals, unit,
                           {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]},
                           std::move(exp), points);
}

// "Port"/"starboard" side of a relative angle (+ starboard).
const char* sideOf(double rel) {
    // Zero counts as starboard. Callers pass signed relative bearings, index offsets or
    // cross-track distances, all with + for starboard, so any new value fed in must keep that sign
    // convention.
    return rel >= 0 ? "starboard" : "port";
}

// ---- radar plotting -------------------------------------------------------------------------

// Two radar plots of a closing target, drawn so that the bearings shown in whole degrees and
// the ranges shown in tenths give a CPA and TCPA in the usual plotting range.
struct TwoPlots {
    // Bearings in degrees true and ranges in nautical miles for the first and second observations.
    // Once cpaTcpa or targetVector has rounded them, they hold the values exactly as printed:
    // whole degrees and tenths of a mile.
    double b1 = 0, r1 = 0, b2 = 0, r2 = 0;
    // Minutes between the two observations. Each template overwrites the default with its own
    // pick.
    int gap = 6;
};
Vec plotVelocity(const TwoPlots& t) {
    // The move from the first to the second plot, scaled by 60 / gap, is the relative velocity in
    // knots: 1.2 nm in 6 minutes becomes 12 kn. It is built from the printed, rounded figures, so
    // the key agrees with what a candidate plots by hand.
    return (polar(t.b2, t.r2) - polar(t.b1, t.r1)) * (60.0 / t.gap);
}

// p: variant (0 CPA, 1 TCPA after the second plot, 2 clock time of CPA, 3 relative speed,
//    4 bearing at CPA), first bearing, first range, second bearing, second range, minutes
//    between plots, clock minutes of the second plot
Generated cpaTcpa(Rng& rng) {
    // The variant chooses which quantity is asked. All five variants share one sampled plot and
    // one explanation.
    const int v = rng.uniformInt(0, 4);
    TwoPlots t;
    t.gap = rng.pick({6, 10, 12});
    double cpa = 0, tcpa = 0, vr = 0;
    Vec p2, vel;
    // Rejection sampling with no retry limit. Plots are redrawn until the rounded data give a CPA
    // of 0.3 to 3.5 nm, a TCPA of 8 to 60 minutes after the second plot, and a second range of at
    // least 3 nm. Any change to the ranges drawn must keep that window reachable.
    for (;;) {
        t.b1 = rng.uniformInt(0, 359);
        t.r1 = rng.stepped(6.0, 12.0, 0.1);
        // The relative course lies within 25° of the reciprocal of the first bearing, so the
        // target heads roughly at own ship and the range closes. The random offset is what makes
        // the CPA non-zero.
        const double relCourse = norm360(t.b1 + 180.0 + rng.uniformInt(-25, 25));
        const double relSpeed = rng.uniformInt(8, 30);
        // The unrounded second position is the first position plus the relative motion over the
        // gap. At 20 kn relative with a 6-minute gap, the echo moves 2 nm along the relative
        // course.
        const Vec raw = polar(t.b1, t.r1) + polar(relCourse, relSpeed * t.gap / 60.0);
        // The second bearing and range are rounded as they will be printed. Everything after this
        // (p2, vel, CPA, TCPA) is recomputed from the rounded values, not the drawn ones, so the
        // key matches the question text exactly.
        t.b2 = norm360(roundTo(bearingOf(raw), 0));
        t.r2 = roundTo(length(raw), 1);
        p2 = polar(t.b2, t.r2);
        vel = plotVelocity(t);
        vr = length(vel);
        // Rounding can shrink the plotted motion. A relative speed under 5 kn is refused before it
        // is used as a divisor and before it can stretch the TCPA.
        if (vr < 5.0)
            continue;
        // TCPA in minutes is -p·v / |v|² hours × 60. Example: p2 = (0, 6) and vel = (0, -12) give
        // -(-72) / 144 = 0.5 h, which is 30 min. An opening target gives a negative value, which
        // the window refuses.
        tcpa = -dot(p2, vel) / (vr * vr) * 60.0;
        // CPA is |p × v| / |v|. With p2 = (1, 6) and vel = (0, -12), the cross product is 1 ×
        // (-12) - 6 × 0 = -12, and 12 / 12 gives 1.0 nm. A target on a perfectly steady bearing
        // gives zero, which the 0.3 nm floor refuses.
        cpa = std::fabs(cross(p2, vel)) / vr;
        if (cpa >= 0.3 && cpa <= 3.5 && tcpa >= 8.0 && tcpa <= 60.0 && t.r2 >= 3.0)
            break;
    }
    // The second plot's time is a random multiple of five minutes plus the gap. The first plot's
    // time (second - gap) is then itself a multiple of five and never negative.
    const int second = rng.uniformInt(0, 287) * 5 + t.gap;
    Generated g;
    g.p = {double(v), t.b1, t.r1, t.b2, t.r2, double(t.gap), double(second)};
    const std::string topic = "Radar plot: CPA and TCPA from two observations";
    const std::string q0 = "Own ship holds her course and speed. A radar target bears " +
                           deg3(t.b1) + "(T) at " + str(t.r1, 1) + " nm at " +
                           hhmm(second - t.gap) + " and " + deg3(t.b2) + "(T) at " + str(t.r2, 1) +
                           " nm at " + hhmm(second) + ". ";
    // A tempting wrong CPA: the second range times the sine of the bearing change, as if that
    // change were the angle between the line of sight and the relative track.
    const double rangeMiss = t.r2 * std::sin(rad(gapDeg(t.b1, t.b2)));
    // The distance still to run along the relative track is the TCPA in hours times the relative
    // speed. The explanation prints it so the candidate can check the proportion used.
    const std::string exp =
        "Plot both positions from own ship and join them: that line is the relative track. "
        "Relative motion in " +
        std::to_string(t.gap) + " min = " + str(vr * t.gap / 60.0, 2) +
        " nm, so the relative speed = " + str(vr * t.gap / 60.0, 2) + " x 60 / " +
        std::to_string(t.gap) + " = " + str(vr, 1) +
        " kn. The CPA is the perpendicular from own ship to the relative track extended: " +
        str(cpa, 1) + " nm, reached after the distance along the track (" +
        str(tcpa / 60.0 * vr, 2) + " nm) / relative speed = " + str(tcpa, 1) +
        " min from the second plot. COLREG Rule 7(b) expects such systematic observation.\nKey "
        "words: relative track, CPA, TCPA, relative speed";
    if (v == 0) {
        // Mistakes: the sine-of-bearing-change figure, the difference between the second range and
        // the relative distance run, the key plus a mile, and the key doubled. numQ drops any that
        // would show as zero.
        g.q = numQ(rng, topic, q0 + "What is the CPA?", cpa, 1, " nm",
                   {rangeMiss, std::fabs(t.r2 - vr * t.gap / 60.0), cpa + 1.0, cpa * 2.0}, exp);
    } else if (v == 1) {
        // Mistakes: counting from the first plot (tcpa + gap), the time to run the whole range at
        // relative speed, that same time left in hours, and the key doubled.
        g.q = numQ(rng, topic,
                   q0 + "How many minutes after the second plot will the target be at "
                        "her CPA? Give the answer to the nearest minute.",
                   tcpa, 0, " min", {tcpa + t.gap, t.r2 / vr * 60.0, t.r2 / vr, tcpa * 2.0}, exp);
    } else if (v == 2) {
        // Clock minutes at CPA are the second plot's minutes plus the TCPA rounded to whole
        // minutes. The wrong times built around the key share that rounding.
        const int key = second + int(std::lround(tcpa));
        // Wrong clock times must be at least 4 minutes from the key and from each other, with
        // fallbacks in 6-minute steps. Example: second plot at minute 570 with TCPA 21.4 gives key
        // 591; the first-plot mistake with a 6-minute gap is 585.
        g.q = makeQuestion(
            rng, topic, q0 + "At what time will the target be at her CPA (to the nearest minute)?",
            hhmm(key),
            wrongTexts(
                key,
                {double(key - t.gap), second + std::round(t.r2 / vr * 60.0), double(key + t.gap)},
                4.0, [](double m) { return hhmm(int(std::lround(m))); }, false, 6.0),
            exp);
    } else if (v == 3) {
        // Mistakes: the distance moved in one interval given as a speed, the change of range alone
        // turned into knots (ignoring the bearing change), and the relative speed scaled the wrong
        // way by 60 / gap.
        g.q = numQ(rng, topic, q0 + "What is the target's relative speed?", vr, 1, " kn",
                   {vr * t.gap / 60.0, std::fabs(t.r1 - t.r2) * 60.0 / t.gap, vr * 60.0 / t.gap},
                   exp);
    } else {
        // The echo's position at CPA is the second plot moved along the relative velocity for the
        // TCPA in hours. Its bearing from own ship is square to the relative track.
        const Vec at = p2 + vel * (tcpa / 60.0);
        const double key = bearingOf(at);
        // Bearing mistakes: the key reversed, the second bearing, and the relative course and its
        // reciprocal. They are compared on the circle, with fallbacks 10° apart.
        g.q = makeQuestion(
            rng, topic,
            q0 + "What will the target's true bearing be at her CPA (to the nearest degree)?",
            deg3(key) + "(T)",
            wrongTexts(
                key, {norm360(key + 180.0), t.b2, bearingOf(vel), bearingOf(vel * -1.0)}, 4.0,
                [](double b) { return deg3(b) + "(T)"; }, true, 10.0),
            exp);
    }
    return g;
}

// p: variant (0 target's true course, 1 true speed, 2 aspect), own course, own speed, first
//    bearing, first range, second bearing, second range, minutes between plots
Generated targetVector(Rng& rng) {
    // Uses the same two-plot technique as cpaTcpa, but own ship's course and speed are given and
    // the target's true motion is asked for.
    const int v = rng.uniformInt(0, 2);
    TwoPlots t;
    t.gap = rng.pick({6, 12});
    double oc = 0, os = 0, tc = 0, ts = 0, aspect = 0;
    Vec vel, own, tv;
    // Redrawn with no retry limit until the true speed is at least 5 kn, the relative speed at
    // least 4 kn, the aspect at least 8° from right ahead and right astern, and the second range
    // at least 2 nm.
    for (;;) {
        oc = rng.uniformInt(0, 359);
        os = rng.uniformInt(10, 20);
        t.b1 = rng.uniformInt(0, 359);
        t.r1 = rng.stepped(5.0, 11.0, 0.1);
        own = polar(oc, os);
        // The target's hidden true velocity: any whole-degree course at 6 to 22 kn. It only places
        // the second plot; the key is worked out again from the rounded plot.
        const Vec truth = polar(rng.uniformInt(0, 359), rng.uniformInt(6, 22));
        // Relative motion over the gap is the target's true velocity minus own ship's, scaled by
        // gap / 60 hours, and added to the first position.
        const Vec raw = polar(t.b1, t.r1) + (truth - own) * (t.gap / 60.0);
        t.b2 = norm360(roundTo(bearingOf(raw), 0));
        t.r2 = roundTo(length(raw), 1);
        vel = plotVelocity(t);
        // True velocity = relative velocity + own ship's velocity. It is computed from the rounded
        // plot, so course, speed and aspect all agree with the printed bearings and ranges.
        tv = vel + own;
        ts = length(tv);
        tc = bearingOf(tv);
        // The bearing of own ship from the target is the bearing of -p2; subtracting her course
        // gives own ship's angle from her head. A target due north of own ship heading 090 gets
        // 180 - 090 = 90, which is Green 90. A negative result means Red.
        aspect = signedDeg(bearingOf(polar(t.b2, t.r2) * -1.0) - tc);
        if (ts >= 5.0 && length(vel) >= 4.0 && std::fabs(aspect) >= 8.0 &&
            std::fabs(aspect) <= 172.0 && t.r2 >= 2.0)
            break;
    }
    Generated g;
    g.p = {double(v), oc, os, t.b1, t.r1, t.b2, t.r2, double(t.gap)};
    const std::string topic = "Radar plot: true course, speed and aspect of a target";
    const std::string q0 = "Own ship steers " + deg3(oc) + "(T) at " + str(os, 0) +
                           " knots. A target bears " + deg3(t.b1) + "(T) at " + str(t.r1, 1) +
                           " nm, and " + std::to_string(t.gap) + " minutes later " + deg3(t.b2) +
                           "(T) at " + str(t.r2, 1) + " nm. ";
    // Subtracting own ship's velocity a second time instead of adding it: the sign mistake in the
    // vector triangle, used here for one wrong course and one wrong speed.
    const Vec wrongV = vel - own;
    const std::string exp =
        "The plot O-A (first to second position) is the relative motion. The target's true "
        "motion = relative motion + own ship's motion (vector triangle W-O-A: WO is own ship's "
        "course and speed, WA the target's). Relative velocity " +
        deg3(bearingOf(vel)) + " at " + str(length(vel), 1) + " kn plus own " + deg3(oc) + " at " +
        str(os, 0) + " kn gives the target's true course " + deg3(tc) + " at " + str(ts, 1) +
        " kn. Aspect is the relative bearing of own ship from the target, Red (her port side) or "
        "Green (her starboard side): " +
        std::string(aspect < 0 ? "Red " : "Green ") + str(std::fabs(aspect), 0) +
        "°.\nKey words: relative motion, true vector, aspect, vector triangle";
    if (v == 0) {
        // Course mistakes: the relative course, the true course reversed, and the course of the
        // sign-error vector. They are spaced on the circle with fallbacks 15° apart. The question
        // is worth 2 points.
        g.q = makeQuestion(rng, topic,
                           q0 + "What is the target's true course (to the nearest degree)?",
                           deg3(tc) + "(T)",
                           wrongTexts(
                               tc, {bearingOf(vel), norm360(tc + 180.0), bearingOf(wrongV)}, 4.0,
                               [](double b) { return deg3(b) + "(T)"; }, true, 15.0),
                           exp, 2);
    } else if (v == 1) {
        // Speed mistakes: the relative speed, the sign-error speed, and the true speed wrongly
        // scaled to the plotting interval.
        g.q = numQ(rng, topic, q0 + "What is the target's true speed?", ts, 1, " kn",
                   {length(vel), length(wrongV), ts * t.gap / 60.0}, exp, 2);
    } else {
        // Negative aspects read Red and positive Green, with the magnitude in whole degrees: -35
        // gives "Red 35°".
        auto text = [](double a) {
            return std::string(a < 0 ? "Red " : "Green ") + fixed(std::fabs(a), 0) + "°";
        };
        // Own ship's view of the target (the target's angle from own ship's head), a common
        // confusion with the target's view of own ship.
        const double relOfTarget = signedDeg(t.b2 - oc);
        // Magnitude and side of the key are taken apart so that the candidates can be built on the
        // same side as the key.
        const double mag = std::fabs(aspect), sgn = aspect < 0 ? -1.0 : 1.0;
        std::vector<std::string> wrong;
        // The other side, the supplement, own ship's view of the target, and near angles; only
        // those that cannot pass for the key.
        for (double w : {-aspect, sgn * (180.0 - mag), relOfTarget, sgn * (mag + 20.0),
                         sgn * (mag - 20.0), sgn * (mag + 40.0), sgn * (mag - 40.0)}) {
            // A candidate on the other side can never print the same as the key, because Red and
            // Green differ.
            const bool sameSide = (w < 0) == (aspect < 0);
            // Angles under 1° or over 179° are dropped, since Red or Green means nothing there. A
            // candidate on the key's side must differ by more than 3.5°. Example: with key Green
            // 30, a Green 32 candidate is dropped (2° off), while Red 30 is kept (other side).
            if (std::fabs(w) >= 1.0 && std::fabs(w) <= 179.0 &&
                (!sameSide || std::fabs(std::fabs(w) - mag) > 3.5))
                wrong.push_back(text(w));
        }
        g.q = makeQuestion(rng, topic, q0 + "What is the target's aspect (to the nearest degree)?",
                           text(aspect), wrong, exp, 2);
    }
    return g;
}

// p: variant (0 relative course, 1 relative speed, 2 drift of a fixed echo, 3 length of the
//    relative trail), own course, own speed, target course, target speed, minutes
Generated relativeMotion(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    double oc = 0, os = 0, tc = 0, ts = 0;
    Vec rel;
    for (;;) {
        // Courses are multiples of 5° and speeds whole knots, so the printed data are exact and
        // only the answer carries decimals.
        oc = rng.uniformInt(0, 71) * 5;
        os = rng.uniformInt(8, 22);
        tc = rng.uniformInt(0, 71) * 5;
        ts = rng.uniformInt(5, 24);
        rel = polar(tc, ts) - polar(oc, os);
        // Redrawn until the relative speed is at least 3 kn and the two courses differ by at least
        // 10°, so the echo clearly moves and its direction is well defined.
        if (length(rel) >= 3.0 && gapDeg(tc, oc) >= 10.0)
            break;
    }
    // The interval used by the fixed-echo drift and relative-trail variants.
    const int minutes = rng.pick({6, 12, 15, 20, 30});
    Generated g;
    g.p = {double(v), oc, os, tc, ts, double(minutes)};
    const std::string topic = "Relative motion of own ship and a target";
    const std::string own = "Own ship steers " + deg3(oc) + "(T) at " + str(os, 0) + " knots";
    const std::string q0 =
        own + "; a target steers " + deg3(tc) + "(T) at " + str(ts, 0) + " knots. ";
    const double rc = bearingOf(rel), rs = length(rel);
    // Adding own ship's velocity instead of reversing it, the usual sign mistake. Its direction
    // and speed serve as wrong answers.
    const Vec sum = polar(tc, ts) + polar(oc, os);
    const std::string exp =
        "Relative velocity = target's true velocity - own ship's velocity: reverse own ship's "
        "vector and add the target's. Here " +
        deg3(tc) + " at " + str(ts, 0) + " kn plus " + deg3(oc + 180.0) + " at " + str(os, 0) +
        " kn gives " + deg3(rc) + " at " + str(rs, 1) +
        " kn. A fixed object moves on a relative-motion display opposite to own ship's motion, at "
        "own speed.\nKey words: relative motion, relative velocity, vector triangle";
    if (v == 0) {
        // Direction mistakes: the direction of the sum vector, the relative course reversed, and
        // the target's true course. They are spaced on the circle with fallbacks 15° apart.
        g.q = makeQuestion(
            rng, topic,
            q0 + "In which direction does the target's echo move on a relative-motion display "
                 "(to the nearest degree)?",
            deg3(rc) + "(T)",
            wrongTexts(
                rc, {bearingOf(sum), norm360(rc + 180.0), tc}, 4.0,
                [](double b) { return deg3(b) + "(T)"; }, true, 15.0),
            exp);
    } else if (v == 1) {
        // Speed mistakes: the speed of the sum vector, the plain difference of the two speeds, and
        // the target's true speed.
        g.q = numQ(rng, topic,
                   q0 + "At what speed does the target's echo move across a "
                        "relative-motion display?",
                   rs, 1, " kn", {length(sum), std::fabs(ts - os), ts}, exp);
    } else if (v == 2) {
        auto text = [&](double dist, double dir) {
            return fixed(dist, 1) + " nm towards " + deg3(dir) + "(T)";
        };
        // A fixed object's echo moves at own speed on the reciprocal of own course: at 12 kn for
        // 15 minutes it moves 3.0 nm towards oc + 180.
        const double d = os * minutes / 60.0;
        // Choices: the right distance in own ship's direction, the minutes-as-hundredths slip (12
        // × 15 / 100 = 1.8), "does not move", and double the distance.
        g.q = makeQuestion(
            rng, topic,
            own +
                ". How far, and in which direction, does the echo of an anchored light vessel "
                "move on a relative-motion display in " +
                std::to_string(minutes) + " minutes (to one decimal place)?",
            text(d, oc + 180.0),
            {text(d, oc), text(os * minutes / 100.0, oc + 180.0),
             "It does not move: the light vessel is anchored", text(d * 2.0, oc + 180.0)},
            exp + " (Only a ground-stabilised true-motion display shows a fixed object still.)");
    } else {
        // Trail length = relative speed × minutes / 60. Mistakes use the target's true speed, the
        // sum speed, and the speed divided by the minutes.
        g.q = numQ(rng, topic,
                   q0 +
                       "How long a relative trail does the target's echo leave on a "
                       "relative-motion display in " +
                       std::to_string(minutes) + " minutes?",
                   rs * minutes / 60.0, 1, " nm",
                   {ts * minutes / 60.0, length(sum) * minutes / 60.0, rs / minutes}, exp);
    }
    return g;
}

// p: variant (0 CPA after a course alteration, 1 CPA after a speed reduction, 2 TCPA after a
//    course alteration), bearing, range, target course, target speed, own course, own speed,
//    new course, new speed
Generated trialManoeuvre(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    double b = 0, r = 0, tc = 0, ts = 0, oc = 0, os = 0, nc = 0, ns = 0, cpa = 0, tcpa = 0,
           oldCpa = 0;
    // Redrawn with no retry limit until the target is closing with an old CPA under 1 nm, the
    // trial opens the CPA by at least 0.4 nm, and the new TCPA is 5 to 60 minutes away.
    for (;;) {
        oc = rng.uniformInt(0, 71) * 5;
        os = rng.uniformInt(12, 20);
        b = norm360(oc + rng.uniformInt(-60, 60));
        r = rng.stepped(6.0, 10.0, 0.5);
        // A target closing on an almost steady bearing.
        const Vec relOld =
            polar(norm360(b + 180.0 + rng.uniformInt(-3, 3)), rng.uniformInt(10, 30));
        // The target's true velocity is the chosen relative velocity plus own ship's. Its course
        // and speed are then rounded to whole figures as printed, and every CPA below uses the
        // rounded target.
        const Vec tv = relOld + polar(oc, os);
        ts = roundTo(length(tv), 0);
        tc = norm360(roundTo(bearingOf(tv), 0));
        // A target slower than 6 kn or faster than 22 kn after rounding is refused, keeping the
        // printed data within ordinary traffic speeds.
        if (ts < 6.0 || ts > 22.0)
            continue;
        // The speed variant keeps the course. The others alter 30° to 90° by adding to the course,
        // which is a turn to starboard.
        nc = v == 1 ? oc : norm360(oc + rng.pick({30, 40, 50, 60, 70, 80, 90}));
        // The speed variant halves own speed, rounded to a whole knot as printed. The course
        // variants keep own speed.
        ns = v == 1 ? roundTo(os / 2.0, 0) : os;
        const Vec pos = polar(b, r);
        const Vec oldRel = polar(tc, ts) - polar(oc, os);
        // The CPA before the manoeuvre, worked from the rounded target data and own ship's present
        // velocity.
        oldCpa = std::fabs(cross(pos, oldRel)) / length(oldRel);
        const Vec rel = polar(tc, ts) - polar(nc, ns);
        const double vr = length(rel);
        // A new relative speed under 4 kn is refused before it divides. dot(pos, oldRel) ≥ 0 means
        // the target was already opening before any alteration, so such scenes are refused too.
        if (vr < 4.0 || dot(pos, oldRel) >= 0)
            continue;
        // New TCPA and CPA use the same projection as cpaTcpa, with the present position and the
        // relative velocity after the alteration.
        tcpa = -dot(pos, rel) / (vr * vr) * 60.0;
        cpa = std::fabs(cross(pos, rel)) / vr;
        // The CPA must grow by at least 0.4 nm, so the key never equals the old CPA offered among
        // the mistakes.
        if (tcpa >= 5.0 && tcpa <= 60.0 && cpa - oldCpa >= 0.4 && oldCpa < 1.0)
            break;
    }
    Generated g;
    g.p = {double(v), b, r, tc, ts, oc, os, nc, ns};
    const std::string topic = "ARPA trial manoeuvre: CPA after an alteration";
    const std::string q0 = "Own ship steers " + deg3(oc) + "(T) at " + str(os, 0) +
                           " knots. ARPA shows a target "
                           "bearing " +
                           deg3(b) + "(T) at " + str(r, 1) + " nm, true course " + deg3(tc) +
                           " at " + str(ts, 0) + " knots. A trial manoeuvre assumes own ship ";
    const std::string change = v == 1 ? "reduces speed to " + str(ns, 0) + " knots"
                                      : "alters course to " + deg3(nc) + "(T)";
    const Vec pos = polar(b, r);
    // The mirror alteration: 2 × oc - nc reflects the new course about the old one, so oc 100 with
    // nc 150 gives 050, the same turn made to port. Its CPA is offered as a wrong answer.
    const Vec portRel = polar(tc, ts) - polar(norm360(2 * oc - nc), ns);
    const double portCpa = std::fabs(cross(pos, portRel)) / length(portRel);
    // A CPA taken with the target's true velocity in place of the relative one, as if own ship's
    // motion were forgotten.
    const double relWrong = std::fabs(cross(pos, polar(tc, ts))) / ts;
    const std::string exp =
        "The new relative velocity = target's true velocity - own ship's new velocity. With own "
        "ship " +
        change + ", it is " + deg3(bearingOf(polar(tc, ts) - polar(nc, ns))) + " at " +
        str(length(polar(tc, ts) - polar(nc, ns)), 1) +
        " kn. CPA = range x sin(angle between the reciprocal of the target's bearing and the "
        "relative track) = " +
        str(cpa, 2) + " nm (it was " + str(oldCpa, 2) + " nm), reached after " + str(tcpa, 1) +
        " min. The trial assumes the change is made at once; COLREG Rule 8 asks for an "
        "alteration large enough to be readily apparent.\nKey words: trial manoeuvre, relative "
        "velocity, CPA, TCPA";
    if (v < 2) {
        // The course and speed variants both ask for the new CPA. Mistakes: the old CPA, the
        // mirrored alteration, the true-velocity figure, and the key doubled.
        g.q = numQ(rng, topic,
                   q0 + change +
                       " at once, the target holding her course and speed. What is "
                       "the new CPA?",
                   cpa, 1, " nm", {oldCpa, portCpa, relWrong, cpa * 2.0}, exp, 2);
    } else {
        // The TCPA before the alteration, offered as a wrong answer for the new TCPA.
        const double oldT = -dot(pos, polar(tc, ts) - polar(oc, os)) /
                            std::pow(length(polar(tc, ts) - polar(oc, os)), 2) * 60.0;
        // Further mistakes: the range divided by the target's speed, and by own ship's speed, each
        // in minutes.
        g.q = numQ(rng, topic,
                   q0 + change +
                       " at once, the target holding her course and speed. How many "
                       "minutes from now is the new TCPA? Give the answer to the "
                       "nearest minute.",
                   tcpa, 0, " min", {oldT, r / ts * 60.0, r / os * 60.0}, exp, 2);
    }
    return g;
}

// p: variant (0 true vector length, 1 vector time to reach own ship, 2 sea-stabilised vector of
//    a fixed buoy), speed, minutes, range or set
Generated vectorTime(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    Generated g;
    const std::string topic = "ARPA vector length and vector time";
    // Vector length = speed × vector time / 60: 18 kn for 20 minutes draws a 6.00 nm vector.
    if (v == 0) {
        const double s = rng.uniformInt(6, 24);
        const int m = rng.pick({3, 6, 10, 12, 15, 20, 30});
        g.p = {0.0, s, double(m), 0.0};
        // Mistakes: the minutes divided by 100 instead of 60, speed divided by minutes, and speed
        // × 60 / minutes / 10.
        g.q = numQ(
            rng, topic,
            "The ARPA vector time is set to " + std::to_string(m) +
                " minutes. How long is the true vector of a target making " + str(s, 0) + " knots?",
            s * m / 60.0, 2, " nm", {s * m / 100.0, s / m, s * 60.0 / m / 10.0},
            "Vector length = speed x vector time = " + str(s, 0) + " x " + std::to_string(m) +
                " / 60 = " + str(s * m / 60.0, 2) +
                " nm: the vector's end shows where the target will be after the vector time if "
                "she holds her course and speed.\nKey words: ARPA, vector time, true vector");
    } else if (v == 1) {
        // The relative vector time that just reaches own ship is range / relative speed × 60: 6.0
        // nm at 24 kn gives 15 minutes.
        const double s = rng.uniformInt(12, 40);
        const double r = rng.stepped(3.0, 12.0, 0.1);
        g.p = {1.0, s, 0.0, r};
        g.q = numQ(
            rng, topic,
            "A target closes own ship on a steady bearing at a relative speed of " + str(s, 0) +
                " knots and is now at " + str(r, 1) +
                " nm. What is the shortest relative vector time that makes her relative vector "
                "reach own ship? Give the answer to the nearest minute.",
            r / s * 60.0, 0, " min", {r / s * 100.0, s / r * 60.0, r * s / 60.0},
            "Time = range / relative speed = " + str(r, 1) + " / " + str(s, 0) +
                " x 60 = " + str(r / s * 60.0, 1) +
                " min. A relative vector pointing at own ship means a collision course; setting "
                "the vector time to the time to collision shows it reaching own ship.\nKey words: "
                "relative vector, vector time, collision course");
    } else {
        // With sea-stabilised vectors, a buoy fixed to the seabed seems to move at the stream's
        // rate on the reciprocal of the set. A set of 090 at 2.0 kn with a 15-minute vector time
        // shows 0.50 nm towards 270.
        const double set = rng.uniformInt(0, 71) * 5;
        const double rate = rng.stepped(0.5, 3.5, 0.5);
        const int m = rng.pick({6, 12, 15, 20, 30});
        g.p = {2.0, rate, double(m), set};
        auto text = [](double d, double dir) {
            return fixed(d, 2) + " nm towards " + deg3(dir) + "(T)";
        };
        const double d = rate * m / 60.0;
        // Choices: the right length in the set's own direction, "no vector" (right only when
        // ground-stabilised), and the minutes-as-hundredths slip.
        g.q = makeQuestion(
            rng, topic,
            "A tidal stream sets " + deg3(set) + "(T) at " + str(rate, 1) +
                " knots. With sea-stabilised true vectors and a vector time of " +
                std::to_string(m) +
                " minutes, what true vector does ARPA show for a tracked buoy that is fixed to the "
                "seabed (to two decimal places)?",
            text(d, set + 180.0),
            {text(d, set), "No vector: the buoy is fixed to the seabed",
             text(rate * m / 100.0, set + 180.0)},
            "Sea-stabilised vectors are taken relative to the water (log speed through the "
            "water), so a fixed object appears to move against the stream: " +
                str(rate, 1) + " x " + std::to_string(m) + " / 60 = " + str(d, 2) + " nm towards " +
                deg3(set + 180.0) +
                ". Ground-stabilised vectors would show no vector for it.\nKey words: "
                "sea-stabilised, ground-stabilised, true vector, tidal stream");
    }
    return g;
}

// p: variant (0 ahead or astern, 1 rate of change), own heading, first compass bearing, second,
//    minutes, first range, second range
Generated bearingDrift(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double hdg = rng.uniformInt(0, 359);
    const double rel1 = rng.uniformInt(15, 75) * (rng.chance(50) ? 1 : -1);
    // Kind 1 draws aft and kind 2 draws forward. The rate variant leaves out the steady case,
    // whose answer would be zero and would fail numQ's filter.
    const int kind = v == 0 ? rng.uniformInt(0, 2) : 1 + rng.uniformInt(0, 1);  // 0 steady
    // The change is in whole degrees: positive when the bearing draws aft, negative when it draws
    // forward, and zero for a steady bearing.
    const double change = kind == 0 ? 0.0 : rng.uniformInt(2, 9) * (kind == 1 ? 1 : -1);
    // A bearing drawing aft grows in magnitude on either bow, so on the port side (negative rel1)
    // the change is subtracted. rel1 = -40 with change +5 gives -45, which is 45° on the port bow,
    // drawn aft.
    const double rel2 = rel1 + (rel1 > 0 ? change : -change);  // + change draws aft
    const int m = rng.pick({3, 6, 9, 12});
    const double r1 = rng.stepped(5.0, 10.0, 0.1);
    // The range falls by a drawn amount per 6 minutes scaled to the interval, so the "range
    // closing" reading of kind 0 holds.
    const double r2 = roundTo(r1 - rng.stepped(0.6, 1.8, 0.1) * m / 6.0, 1);
    const double b1 = norm360(hdg + rel1), b2 = norm360(hdg + rel2);
    Generated g;
    g.p = {double(v), hdg, b1, b2, double(m), r1, r2};
    const std::string topic = "Compass bearing drift and risk of collision";
    const std::string q0 = "Own ship steers a steady " + deg3(hdg) + "(T). A vessel on the " +
                           sideOf(rel1) + " bow bears " + deg3(b1) + "(T) at " + str(r1, 1) +
                           " nm, and " + std::to_string(m) + " minutes later " + deg3(b2) +
                           "(T) at " + str(r2, 1) + " nm. ";
    const std::string exp =
        "COLREG Rule 7(d)(i): risk of collision is deemed to exist if the compass bearing of an "
        "approaching vessel does not appreciably change. A bearing that draws aft (away from the "
        "bow) means she will pass astern; one that draws forward means she will pass ahead. Here "
        "the relative bearing goes from " +
        str(std::fabs(rel1), 0) + "° to " + str(std::fabs(rel2), 0) + "° on the " + sideOf(rel1) +
        " bow.\nKey words: compass bearing, bearing drift, risk of collision, Rule 7";
    if (v == 0) {
        const std::string steady =
            "Risk of collision: the bearing is steady while the range closes";
        const std::string astern = "She will pass astern of own ship: her bearing draws aft";
        const std::string ahead = "She will pass ahead of own ship: her bearing draws forward";
        const std::string noRisk = "No risk of collision: she is more than 3 nm away";
        // The key follows the kind. The "more than 3 nm" option is never the key.
        const std::string key = kind == 0 ? steady : kind == 1 ? astern : ahead;
        g.q = makeQuestion(rng, topic, q0 + "What does the observation show?", key,
                           {steady, astern, ahead, noRisk}, exp);
    } else {
        // Rate = |change| / minutes: 6° in 12 minutes gives 0.5° a minute. Mistakes multiply,
        // invert, or use a fixed 6-minute base.
        g.q = numQ(
            rng, topic,
            q0 + "At what rate is her compass bearing changing, in degrees per "
                 "minute?",
            std::fabs(change) / m, 1, "° per minute",
            {std::fabs(change) * m / 10.0, m / std::fabs(change), std::fabs(change) / 6.0 * 10.0},
            exp);
    }
    return g;
}

// p: variant (0 parallel index distance, 1 ship's offset from track), track, mark's bearing from
//    the waypoint, range from the waypoint, observed distance of the echo from the heading line
Generated parallelIndex(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double track = rng.uniformInt(0, 71) * 5;
    // The headland lies 15° to 75° off the track on either side. The sign (+ starboard) carries
    // through to the side of the index line and to the offset answer.
    const double off = rng.uniformInt(15, 75) * (rng.chance(50) ? 1 : -1);
    const double range = rng.stepped(2.0, 8.0, 0.1);
    const double brg = norm360(track + off);
    // Index distance = range × sin|off|: 4.0 nm with the mark 30° off the track gives 2.00 nm.
    const double pi = range * std::sin(rad(std::fabs(off)));
    double seen = 0;
    // Only the offset variant draws a sighting. It is redrawn until it is at least 0.2 nm and
    // differs from the index distance by at least 0.2 nm, so the ship is clearly off track. In the
    // other variant seen stays zero.
    while (v == 1 && (std::fabs(seen - pi) < 0.2 || seen < 0.2))
        seen = roundTo(pi + rng.stepped(-0.8, 0.8, 0.1), 2);
    Generated g;
    g.p = {double(v), track, brg, range, seen};
    const std::string topic = "Parallel indexing on the radar";
    const std::string q0 = "The planned track is " + deg3(track) +
                           "(T). From a waypoint on the track, a charted headland bears " +
                           deg3(brg) + "(T) at " + str(range, 1) + " nm. ";
    const std::string exp =
        "Parallel index distance = range x sin(angle between the mark's bearing and the track) = " +
        str(range, 1) + " x sin " + str(std::fabs(off), 0) + "° = " + str(pi, 2) +
        " nm. The index line is drawn parallel to the track at that distance on the " +
        sideOf(off) +
        " side; the echo should slide along it. If the echo lies closer to the heading line than "
        "the index, the ship is displaced towards the mark.\nKey words: parallel index, "
        "cross-track, blind pilotage";
    if (v == 0) {
        // Mistakes: range × cos off (the along-track part), range × tan off, and the plain range.
        g.q = numQ(rng, topic,
                   q0 + "At what distance from own ship's position on the display is "
                        "the parallel index line drawn?",
                   pi, 2, " nm",
                   {range * std::cos(rad(off)), range * std::tan(rad(std::fabs(off))), range}, exp);
    } else {
        // Example: index 2.00 nm with the echo seen at 1.60 nm gives dx = 0.40. A seen distance
        // larger than the index gives a negative dx, the ship having moved away from the mark.
        const double dx = pi - seen;  // + displaced towards the mark
        // Moving towards a starboard mark, or away from a port mark, puts the ship to starboard of
        // the track. With off +30 and dx 0.40 the key reads 0.40 nm to starboard.
        const bool towardsStbd = (dx > 0) == (off > 0);
        auto text = [](double d, bool stbd) {
            return fixed(std::fabs(d), 2) + " nm to " + (stbd ? "starboard" : "port") +
                   " of the planned track";
        };
        // Choices: the right offset on the wrong side, double the offset on either side, and the
        // sighting distance itself taken as the offset.
        g.q = makeQuestion(
            rng, topic,
            q0 + "Passing the headland, its echo is seen " + str(seen, 2) +
                " nm from the heading line instead of on the index line. Where is the ship (to "
                "two decimal places)?",
            text(dx, towardsStbd),
            {text(dx, !towardsStbd), text(2 * dx, towardsStbd), text(seen, towardsStbd),
             text(2 * dx, !towardsStbd)},
            exp);
    }
    return g;
}

// ---- COLREG ---------------------------------------------------------------------------------

// p: variant (0 power-driven vessels, 1 sailing vessels), own heading, other's relative bearing,
//    other's heading, wind-from direction
Generated giveWay(Rng& rng) {
    // The variant picks power-driven or sailing vessels. The scene is redrawn inside the loop
    // below until one rule clearly applies, and the function returns from within the loop.
    const int v = rng.uniformInt(0, 1);
    const std::string crossGive =
        "Own ship keeps out of the way: crossing, the other is on her "
        "starboard side (Rule 15)";
    const std::string crossStand =
        "Own ship stands on: crossing, the other has her on her starboard side (Rule 17)";
    const std::string headOn = "Head-on: both vessels alter course to starboard (Rule 14)";
    const std::string overtaking = "Own ship is overtaking and keeps out of the way (Rule 13)";
    const std::string overtaken = "The other vessel is overtaking; own ship stands on (Rule 13)";
    const std::string ownPort =
        "Own ship keeps out of the way: she has the wind on her port side (Rule 12(a)(i))";
    const std::string otherPort =
        "The other vessel keeps out of the way: she has the wind on her port side";
    const std::string ownWindward =
        "Own ship keeps out of the way: she is to windward (Rule 12(a)(ii))";
    const std::string otherWindward = "The other vessel keeps out of the way: she is to windward";
    // No retry limit: each scene must pass the geometry tests and the rule tests below before a
    // question is built.
    for (;;) {
        const double hdg = rng.uniformInt(0, 71) * 5;
        const double rel = rng.uniformInt(0, 359);
        const double other = rng.uniformInt(0, 71) * 5;
        // The bearing from the other vessel to own ship is hdg + rel + 180, minus her heading. Own
        // heading 000, the other on the starboard beam (rel 090) heading 270: 0 + 90 + 180 - 270 =
        // 0, so she has own ship right ahead.
        const double aspect = norm360(hdg + rel + 180.0 - other);  // own ship seen from her
        auto inOvertake = [](double a) { return a > 112.5 && a < 247.5; };
        // Scenes within 6° of the 112.5° or 247.5° overtaking limits, as seen from either ship,
        // are refused so that the overtaking decision is never marginal.
        auto nearLimit = [](double a) { return gapDeg(a, 112.5) < 6.0 || gapDeg(a, 247.5) < 6.0; };
        if (nearLimit(rel) || nearLimit(aspect))
            continue;
        // Steady bearing must be possible: a*u2 - b*u = -p with both speeds positive, in ratio.
        const Vec u = polar(hdg, 1.0), u2 = polar(other, 1.0), p = polar(hdg + rel, 1.0);
        // The determinant of the two heading vectors. Near zero means nearly parallel headings,
        // where the meeting point is ill-defined, so such scenes are refused.
        const double det = cross(u2, u * -1.0);
        if (std::fabs(det) < 0.05)
            continue;
        const Vec rhs = p * -1.0;
        // Cramer's rule with the two headings as columns. a is how far the other runs and b how
        // far own ship runs until both reach the same point, which is what keeps the bearing
        // steady.
        const double a = cross(rhs, u * -1.0) / det, b = cross(u2, rhs) / det;
        if (a <= 0 || b <= 0 || a / b < 0.3 || a / b > 2.5)
            continue;
        // Both ships within 15° of seeing each other ahead counts as nearly head-on. Only the
        // clear cases within 6° are kept as head-on, and the band between 6° and 15° is refused.
        const bool headish = gapDeg(rel, 0) < 15.0 && gapDeg(aspect, 0) < 15.0;
        const bool head = gapDeg(rel, 0) <= 6.0 && gapDeg(aspect, 0) <= 6.0;
        if (headish && !head)
            continue;
        // Scenes where each ship lies in the other's overtaking sector are refused, so one answer
        // holds.
        if (inOvertake(rel) && inOvertake(aspect))
            continue;
        std::string key;
        double wind = 0;
        if (v == 0) {
            // Order matters. Head-on is tested first, then own ship abaft the other's beam (own
            // ship overtaking), then the other abaft own ship's beam. Only after those comes
            // crossing, where a bearing under 180° relative puts the other on own ship's starboard
            // side and own ship gives way.
            key = head                 ? headOn
                  : inOvertake(aspect) ? overtaking
                  : inOvertake(rel)    ? overtaken
                  : rel < 180.0        ? crossGive
                                       : crossStand;
        } else {
            // Sailing scenes keep only crossing geometry, so Rule 12 alone decides.
            if (head || inOvertake(aspect) || inOvertake(rel))
                continue;
            wind = rng.uniformInt(0, 71) * 5;
            // Wind direction relative to each heading. A value under 180 means the wind comes over
            // that vessel's starboard side.
            const double w1 = norm360(wind - hdg), w2 = norm360(wind - other);
            // A heading counts as sailable when the wind is at least 45° off the bow and 20° off
            // dead astern, so the tack is clear.
            auto sailable = [](double w) { return gapDeg(w, 0) >= 45.0 && gapDeg(w, 180) >= 20.0; };
            if (!sailable(w1) || !sailable(w2))
                continue;
            const bool ownStbdTack = w1 < 180.0, otherStbdTack = w2 < 180.0;
            // On opposite tacks the port-tack vessel keeps out of the way, so the key names
            // whichever vessel has the wind to port.
            if (ownStbdTack != otherStbdTack) {
                key = ownStbdTack ? otherPort : ownPort;
            } else {
                // Projection of the other's direction on the wind-from direction. A positive value
                // means she is to windward and keeps out of the way. Values under 0.25 in size are
                // refused as too close to call.
                const double up = dot(p, polar(wind, 1.0));  // + the other lies upwind
                if (std::fabs(up) < 0.25)
                    continue;
                key = up > 0 ? otherWindward : ownWindward;
            }
        }
        Generated g;
        g.p = {double(v), hdg, rel, other, wind};
        const std::string who = v == 0 ? "Two power-driven vessels" : "Two sailing vessels";
        const std::string side = rel < 180.0 ? str(rel, 0) + "° relative (on the starboard side)"
                                             : str(rel, 0) + "° relative (on the port side)";
        const std::string q = who +
                              " are in sight of one another, with risk of collision (the "
                              "compass bearing is steady and the range closing). Own ship "
                              "heads " +
                              deg3(hdg) + "(T); the other bears " + side + " and heads " +
                              deg3(other) + "(T)" +
                              (v == 1 ? ". The wind is from " + deg3(wind) + "(T)" : "") +
                              ". Which rule applies, and what does it require?";
        const std::string exp =
            "Own ship sees the other at " + str(rel, 0) + "° relative; she sees own ship at " +
            str(aspect, 0) +
            "° relative to her head. COLREG: a vessel is overtaking when coming up from more than "
            "22.5° abaft the other's beam, that is from 112.5° to 247.5° relative (Rule 13); "
            "nearly reciprocal headings with each ahead of the other are head-on (Rule 14); "
            "otherwise, the vessel with the other on her starboard side keeps out of the way "
            "(Rule 15). Sailing vessels (Rule 12): with the wind on different sides, the one with "
            "the wind on the port side keeps out of the way; on the same side, the one to "
            "windward keeps out of the way.\nKey words: COLREG, give-way, stand-on, crossing, "
            "overtaking, head-on";
        // The variant's whole set of options is passed, the key among them.
        std::vector<std::string> wrong =
            v == 0 ? std::vector<std::string>{crossGive, crossStand, headOn, overtaking, overtaken}
                   : std::vector<std::string>{ownPort, otherPort, ownWindward, otherWindward};
        g.q = makeQuestion(rng, "Who gives way: crossing, head-on, overtaking and sailing", q, key,
                           wrong, exp);
        return g;
    }
}

// One vessel type. lightsSeen tests the first character of allRound and masthead, so an empty
// string leaves that light out of the description.
struct LightSet {
    const char* name;       // as the question names the vessel
    const char* shortName;  // as an answer names it
    const char* allRound;   // all-round lights, "" for none
    const char* masthead;   // masthead lights, "" for none
    bool towing;            // a towing light above the sternlight
};
// colregLights wraps indices with % 10, so the table must keep exactly ten rows. The
// identification variant also needs a row and aspect whose text no other pair shares; otherwise
// that draw is refused.
constexpr std::array<LightSet, 10> kLightSets{{
    {"a power-driven vessel of 150 m underway", "A power-driven vessel of 50 m or more underway",
     "", "two masthead lights, the after one higher", false},
    {"a sailing vessel of 20 m under sail, not showing the optional all-round lights",
     "A sailing vessel under sail", "", "", false},
    {"a power-driven vessel of 40 m towing astern, length of tow 150 m",
     "A vessel under 50 m towing astern, tow of 200 m or less", "",
     "two masthead lights in a vertical line", true},
    {"a power-driven vessel of 40 m towing astern, length of tow 300 m",
     "A vessel under 50 m towing astern, tow exceeding 200 m", "",
     "three masthead lights in a vertical line", true},
    {"a vessel not under command, making way through the water",
     "A vessel not under command, making way", "two all-round red lights in a vertical line", "",
     false},
    {"a vessel of 100 m restricted in her ability to manoeuvre, making way",
     "A vessel restricted in her ability to manoeuvre, making way",
     "all-round red, white and red lights in a vertical line",
     "two masthead lights, the after one higher", false},
    {"a vessel of 60 m engaged in trawling, making way", "A vessel engaged in trawling, making way",
     "all-round green over white lights", "a masthead light abaft and above them", false},
    {"a vessel engaged in fishing other than trawling, making way, gear extending under 150 m",
     "A vessel fishing (not trawling), making way", "all-round red over white lights", "", false},
    {"a pilot vessel on pilotage duty, underway", "A pilot vessel on duty, underway",
     "all-round white over red lights", "", false},
    {"a power-driven vessel of 200 m constrained by her draught, showing the Rule 28 lights",
     "A vessel constrained by her draught", "three all-round red lights in a vertical line",
     "two masthead lights, the after one higher", false},
}};
// Index 0 is right ahead, 1 the starboard beam, 2 the port beam and 3 right astern. lightsSeen
// relies on this order when choosing sidelights and the sternlight.
constexpr std::array<const char*, 4> kAspects{"from right ahead",
                                              "from broad on her starboard beam",
                                              "from broad on her port beam", "from right astern"};

// Pieces are gathered in a fixed order: all-round lights, masthead lights (except from astern),
// the sidelight or sidelights for the aspect, then the sternlight, with the towing light when the
// row has one.
std::string lightsSeen(const LightSet& s, int aspect) {
    std::vector<std::string> pieces;
    if (*s.allRound)
        pieces.emplace_back(s.allRound);
    if (aspect < 3 && *s.masthead)
        pieces.emplace_back(s.masthead);
    if (aspect == 0)
        pieces.emplace_back("red and green sidelights");
    if (aspect == 1)
        pieces.emplace_back("a green sidelight");
    if (aspect == 2)
        pieces.emplace_back("a red sidelight");
    if (aspect == 3)
        pieces.emplace_back(s.towing ? "a white sternlight with a yellow towing light above it"
                                     : "a white sternlight");
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        out += (i == 0 ? "" : i + 1 == pieces.size() ? " and " : ", ") + pieces[i];
    // Each aspect adds at least one piece, so the string is never empty when its first letter is
    // capitalised.
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// A day shape and the rule that requires it. colregLights shows either the shape or the vessel,
// and builds its explanation from all three fields.
struct ShapeSet {
    const char* vessel;
    const char* shape;
    const char* rule;
};
constexpr std::array<ShapeSet, 8> kShapes{{
    {"a vessel at anchor", "one ball in the fore part", "Rule 30(a)"},
    {"a vessel aground", "three balls in a vertical line", "Rule 30(d)"},
    {"a vessel not under command", "two balls in a vertical line", "Rule 27(a)"},
    {"a vessel restricted in her ability to manoeuvre",
     "a ball, a diamond and a ball in a vertical line", "Rule 27(b)"},
    {"a vessel constrained by her draught", "a cylinder", "Rule 28"},
    {"a vessel engaged in fishing", "two cones with their apexes together in a vertical line",
     "Rule 26"},
    {"a vessel towing with a tow exceeding 200 m", "a diamond shape where best seen", "Rule 24(a)"},
    {"a vessel under sail also propelled by machinery", "a cone, apex downwards", "Rule 25(e)"},
}};

// p: variant (0 lights seen from an aspect, 1 vessel from the lights, 2 shape of a vessel,
//    3 vessel from a shape), vessel index, aspect index
Generated colregLights(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const std::string topic = "Lights and shapes seen on watch";
    const std::string exp0 =
        "COLREG Rules 21 to 29: masthead lights show over 225° forward to 22.5° abaft the beam, "
        "each sidelight over 112.5° from ahead to 22.5° abaft the beam on its side, the sternlight "
        "over 135° astern; all-round lights show all round. So from ahead both sidelights and the "
        "masthead lights are seen, from the beam one sidelight and the masthead lights, from "
        "astern only the sternlight (and a towing light above it), with the all-round lights "
        "every time.\nKey words: COLREG, masthead light, sidelights, sternlight, all-round light, "
        "arc of visibility";
    Generated g;
    // Both light variants share one loop. The description variant returns on its first draw; the
    // identification variant redraws until the lights are unique.
    if (v <= 1) {
        for (;;) {
            const int i = rng.uniformInt(0, int(kLightSets.size()) - 1);
            const int a = rng.uniformInt(0, 3);
            const auto& s = kLightSets[std::size_t(i)];
            const std::string seen = lightsSeen(s, a);
            if (v == 0) {
                std::vector<std::string> wrong;
                // Wrong options: the same vessel from the three other aspects, then every other
                // vessel from the same aspect, twelve in all before makeQuestion sees them.
                for (int k = 1; k < 4; ++k)
                    wrong.push_back(lightsSeen(s, (a + k) % 4));
                // The % 10 wraps past the end of kLightSets and must match its size.
                for (int k = 1; k < int(kLightSets.size()); ++k)
                    wrong.push_back(lightsSeen(kLightSets[std::size_t((i + k) % 10)], a));
                g.p = {0.0, double(i), double(a)};
                g.q = makeQuestion(rng, topic,
                                   "At night the officer of the watch sees " + std::string(s.name) +
                                       ", " + kAspects[std::size_t(a)] + ". Which lights are seen?",
                                   seen, wrong, exp0);
                return g;
            }
            // The lights must name one vessel and aspect only.
            int matches = 0;
            // Counts every vessel and aspect whose description equals the one drawn. A sailing
            // vessel seen from astern matches a power-driven vessel seen from astern ("A white
            // sternlight"), so that draw is refused.
            for (const auto& o : kLightSets) {
                for (int b = 0; b < 4; ++b)
                    matches += lightsSeen(o, b) == seen;
            }
            if (matches != 1)
                continue;
            auto answer = [](int vi, int ai) {
                return std::string(kLightSets[std::size_t(vi)].shortName) + ", seen " +
                       kAspects[std::size_t(ai)];
            };
            std::vector<std::string> wrong;
            for (int k = 1; k < 4; ++k)
                wrong.push_back(answer(i, (a + k) % 4));
            for (int k = 1; k < int(kLightSets.size()); ++k)
                wrong.push_back(answer((i + k) % 10, a));
            g.p = {1.0, double(i), double(a)};
            // The description's first letter is lower-cased so it reads inside the question
            // sentence.
            std::string lower = seen;
            lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
            g.q = makeQuestion(rng, topic,
                               "At night the officer of the watch sees " + lower +
                                   " and nothing else of a vessel. What is she, and from where is "
                                   "she seen?",
                               answer(i, a), wrong, exp0);
            return g;
        }
    }
    // The shape variants (2 and 3) fall through to here.
    const int i = rng.uniformInt(0, int(kShapes.size()) - 1);
    const auto& s = kShapes[std::size_t(i)];
    const std::string exp = std::string("COLREG ") + s.rule + ": " + s.vessel + " shows " +
                            s.shape +
                            " by day. Shapes are black and shown where they can best be seen "
                            "(Annex I, section 6).\nKey words: COLREG, day signals, shapes";
    std::vector<std::string> wrong;
    // Other shapes or vessels, wrapped with % 8 to match the eight rows of kShapes.
    for (int k = 1; k < int(kShapes.size()); ++k) {
        const auto& o = kShapes[std::size_t((i + k) % 8)];
        wrong.emplace_back(v == 2 ? o.shape : o.vessel);
    }
    // Options and key are capitalised the same way, so letter case gives no hint.
    for (auto& w : wrong)
        w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    g.p = {double(v), double(i), 0.0};
    std::string key = v == 2 ? s.shape : s.vessel;
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    g.q = makeQuestion(rng, topic,
                       v == 2 ? "By day, which shape does " + std::string(s.vessel) + " show?"
                              : "By day the officer of the watch sees a vessel showing " +
                                    std::string(s.shape) + ". What does it mean?",
                       key, wrong, exp);
    return g;
}

// One sound signal. The restrictedVisibility flag groups signals so wrong options come from the
// same setting, and soundContext builds the question's scene from it.
struct SoundSignal {
    const char* signal;
    const char* meaning;
    const char* rule;
    bool restrictedVisibility;
};
// Where each signal is heard, as the question sets the scene.
const char* soundContext(const SoundSignal& s) {
    if (s.restrictedVisibility)
        return "In restricted visibility";
    if (std::string_view(s.rule) == "Rule 34(e)")
        return "In a narrow channel in clear weather";
    return "With vessels in sight of one another";
}
// colregSound steps through rows with a stride of 5 modulo 16; 5 and 16 share no factor, so the 15
// steps reach every other row once. Eight rows are clear-weather and eight restricted-visibility
// signals, so each key gets seven options from its own setting.
constexpr std::array<SoundSignal, 16> kSounds{{
    {"one short blast", "I am altering my course to starboard", "Rule 34(a)", false},
    {"two short blasts", "I am altering my course to port", "Rule 34(a)", false},
    {"three short blasts", "I am operating astern propulsion", "Rule 34(a)", false},
    {"at least five short and rapid blasts",
     "Doubt that the other vessel is taking sufficient action to avoid collision", "Rule 34(d)",
     false},
    {"two prolonged blasts followed by one short blast",
     "I intend to overtake you on your starboard side", "Rule 34(c)(i)", false},
    {"two prolonged blasts followed by two short blasts",
     "I intend to overtake you on your port side", "Rule 34(c)(i)", false},
    {"one prolonged, one short, one prolonged and one short blast, in that order",
     "Agreement of the vessel about to be overtaken", "Rule 34(c)(ii)", false},
    {"one prolonged blast from behind a bend ahead",
     "A vessel nearing a bend where other vessels may be obscured", "Rule 34(e)", false},
    {"one prolonged blast at intervals of not more than 2 minutes",
     "A power-driven vessel making way through the water", "Rule 35(a)", true},
    {"two prolonged blasts in succession about 2 seconds apart, at intervals of not more than 2 "
     "minutes",
     "A power-driven vessel underway but stopped and making no way", "Rule 35(b)", true},
    {"one prolonged blast followed by two short blasts at intervals of not more than 2 minutes",
     "A vessel not under command, restricted, constrained, sailing, fishing, or towing or pushing",
     "Rule 35(c)", true},
    {"one prolonged blast followed by three short blasts at intervals of not more than 2 minutes",
     "The last vessel of a tow, if manned", "Rule 35(e)", true},
    {"rapid ringing of a bell for about 5 seconds at intervals of not more than 1 minute",
     "A vessel of less than 100 m at anchor", "Rule 35(g)", true},
    {"rapid ringing of a bell forward followed by rapid sounding of a gong aft, every minute or "
     "less",
     "A vessel of 100 m or more at anchor", "Rule 35(g)", true},
    {"three distinct strokes on the bell, rapid ringing of the bell, then three distinct strokes",
     "A vessel aground", "Rule 35(h)", true},
    {"four short blasts in addition to her fog signal", "A pilot vessel on pilotage duty",
     "Rule 35(k)", true},
}};

// p: variant (0 meaning of a signal, 1 signal for a meaning), signal index
Generated colregSound(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const int i = rng.uniformInt(0, int(kSounds.size()) - 1);
    const auto& s = kSounds[std::size_t(i)];
    std::vector<std::string> wrong;
    for (int k = 1; k < int(kSounds.size()); ++k) {
        const auto& o = kSounds[std::size_t((i + k * 5) % kSounds.size())];
        // Only signals of the same setting are offered, so the visibility wording of the question
        // does not give the answer away.
        if (o.restrictedVisibility == s.restrictedVisibility)
            wrong.emplace_back(v == 0 ? o.meaning : o.signal);
    }
    Generated g;
    g.p = {double(v), double(i)};
    const std::string where = soundContext(s);
    std::string signal = s.signal;
    std::string key = v == 0 ? s.meaning : s.signal;
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    for (auto& w : wrong)
        w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    std::string meaning = s.meaning;
    if (!meaning.starts_with("I "))
        meaning[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(meaning[0])));
    g.q = makeQuestion(
        rng, "Sound signals heard on watch",
        v == 0 ? where + ", the officer of the watch hears " + signal + ". What does it signify?"
               : where + ", which sound signal means: \"" + meaning + "\"?",
        key, wrong,
        std::string("COLREG ") + s.rule + ": " + s.signal + " - " + meaning +
            ". A short blast lasts about 1 second, a prolonged blast 4 to 6 "
            "seconds (Rule 32).\nKey words: COLREG, sound signals, " +
            (s.restrictedVisibility ? "restricted visibility"
                                    : "manoeuvring "
                                      "signals"));
    return g;
}

// ---- watchkeeping ---------------------------------------------------------------------------

// p: variant (0 watch length, 1 distance run in the watch, 2 day's run, 3 average speed),
//    minutes of clock change (+ retarded), speed, day's run
Generated watchTime(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double speed = rng.stepped(10.0, 21.0, 0.5);
    Generated g;
    const std::string topic = "Watch length and day's run with clock changes";
    const std::string exp0 =
        "Retarding the clocks (steaming west) lengthens the watch or day by the change; advancing "
        "them (steaming east) shortens it.";
    if (v <= 1) {
        // Positive changes retard the clocks and lengthen the watch: a 40-minute retard gives a
        // 280-minute watch, and a 40-minute advance gives 200.
        const int change = rng.pick({20, 30, 40, 60}) * (rng.chance(50) ? 1 : -1);
        const int len = 240 + change;
        const char* watch = rng.pick({"0000-0400", "0400-0800", "0800-1200", "2000-2400"});
        const std::string q0 =
            "The ship's clocks are to be " + std::string(change > 0 ? "retarded" : "advanced") +
            " " + std::to_string(std::abs(change)) + " minutes during the " + watch + " watch. ";
        g.p = {double(v), double(change), speed, 0.0};
        if (v == 0) {
            // Mistakes: the change applied the wrong way, no change at all, and the change counted
            // twice. Retarding 40 minutes gives 4 h 40 min, against 3 h 20, 4 h 00 and 5 h 20.
            g.q = makeQuestion(
                rng, topic, q0 + "How long does the officer of that watch actually keep it?",
                hm(len), {hm(240 - change), hm(240), hm(240 + 2 * change)},
                exp0 + " 4 h " + (change > 0 ? "+ " : "- ") + std::to_string(std::abs(change)) +
                    " min = " + hm(len) + ".\nKey words: clock change, zone time, watch length");
        } else {
            // Distance = speed × watch length in hours. Mistakes use a flat 4 hours, the change
            // applied the other way, and minutes read as hundredths of an hour.
            g.q = numQ(
                rng, topic,
                q0 + "At " + str(speed, 1) + " knots, how far does the ship run in that watch?",
                speed * len / 60.0, 1, " nm",
                {speed * 4.0, speed * (480 - len) / 60.0, speed * (4.0 + change / 100.0)},
                exp0 + " Watch = " + hm(len) + "; distance = " + str(speed, 1) + " x " +
                    str(len / 60.0, 3) + " h = " + str(speed * len / 60.0, 1) +
                    " nm.\nKey words: clock change, distance run, decimal hours");
        }
    } else {
        const int hours = rng.pick({1, 2}) * (rng.chance(50) ? 1 : -1);  // + retarded
        // Noon to noon lasts 24 hours plus the retard: retarding 1 hour gives a 25-hour day,
        // advancing 2 hours a 22-hour day.
        const double dayH = 24.0 + hours;
        // The day's run is rounded to a whole mile as printed, and the average-speed key divides
        // that rounded figure.
        const double run = roundTo(speed * dayH, 0);
        g.p = {double(v), double(hours * 60), speed, run};
        const std::string change =
            "the clocks were " + std::string(hours > 0 ? "retarded " : "advanced ") +
            std::to_string(std::abs(hours)) + " hour" + (std::abs(hours) > 1 ? "s" : "");
        if (v == 2) {
            g.q = numQ(rng, topic,
                       "Between noon and noon " + change + ". The ship kept " + str(speed, 1) +
                           " knots throughout. What was the day's run?",
                       speed * dayH, 0, " nm", {speed * 24.0, speed * (24.0 - hours)},
                       exp0 + " Time from noon to noon = 24 " + (hours > 0 ? "+ " : "- ") +
                           std::to_string(std::abs(hours)) + " = " + str(dayH, 0) +
                           " h; day's run = " + str(speed, 1) + " x " + str(dayH, 0) + " = " +
                           str(speed * dayH, 0) +
                           " nm.\nKey words: day's run, clock change, noon to noon");
        } else {
            // Average speed = run / hours: 400 nm over 25 hours gives 16.00 kn. Mistakes divide by
            // 24 or apply the clock change the wrong way.
            g.q = numQ(rng, topic,
                       "The day's run from noon to noon was " + str(run, 0) + " nm, and " + change +
                           " during the day. What was the average speed?",
                       run / dayH, 2, " kn", {run / 24.0, run / (24.0 - hours)},
                       exp0 + " Time from noon to noon = " + str(dayH, 0) + " h; speed = " +
                           str(run, 0) + " / " + str(dayH, 0) + " = " + str(run / dayH, 2) +
                           " kn.\nKey words: day's run, average speed, clock change");
        }
    }
    return g;
}

constexpr std::array<const char*, 5> kReportPoints{
    "the VTS reporting line", "the pilot boarding position", "the VTS sector boundary",
    "the fairway buoy", "the compulsory reporting point"};

// p: variant (0 time at the point, 1 time of the report, 2 speed for a slot time, 3 distance at
//    the report), distance nm, speed kn, clock minutes now, minutes of notice or to the slot
Generated vtsReport(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double d = rng.stepped(8.0, 45.0, 0.1);
    const double s = rng.stepped(8.0, 18.0, 0.5);
    const int now = rng.uniformInt(0, 287) * 5;
    const int notice = rng.pick({15, 20, 30, 60});
    // The reporting point only names the place in the text; nothing is computed from it.
    const std::string point = rng.pick(std::span<const char* const>(kReportPoints));
    const std::string q0 = "At " + hhmm(now) + " the ship is " + str(d, 1) + " nm from " + point;
    const std::string topic = "Reporting times to VTS";
    // Minutes to the point, rounded once and reused by every clock-time answer: 20.0 nm at 12.0 kn
    // gives 100 minutes.
    const int run = int(std::lround(d / s * 60.0));
    Generated g;
    // Rounds to whole minutes before formatting, so wrong times computed as fractions print as
    // clock times.
    auto times = [](double m) { return hhmm(int(std::lround(m))); };
    if (v == 0) {
        g.p = {0.0, d, s, double(now), 0.0};
        // One mistake reads decimal hours as hours and minutes: 20 / 12 = 1.667 h becomes 1 h 67
        // min, which is 127 minutes. The others are the inverted ratio and arriving an hour late.
        g.q = makeQuestion(
            rng, topic,
            q0 + ", making " + str(s, 1) +
                " knots over the ground. At what time will she reach it (to the nearest minute)?",
            hhmm(now + run),
            wrongTexts(
                now + run,
                {now + std::floor(d / s) * 60 + std::round((d / s - std::floor(d / s)) * 100),
                 now + s / d * 60.0, double(now + run + 60)},
                4.0, times, false, 10.0),
            "Time to run = " + str(d, 1) + " / " + str(s, 1) + " = " + str(d / s, 3) +
                " h = " + hm(run) + "; " + hhmm(now) + " + " + hm(run) + " = " + hhmm(now + run) +
                ". VTS reports use the ground speed.\nKey words: VTS, ETA at reporting point, time "
                "= distance / speed");
    } else if (v == 1) {
        g.p = {1.0, d, s, double(now), double(notice)};
        // The report is due the notice period before arrival: now + run - notice.
        const int key = now + run - notice;
        g.q = makeQuestion(
            rng, topic,
            q0 + ", making " + str(s, 1) + " knots over the ground. The VTS wants a report " +
                std::to_string(notice) +
                " minutes before she reaches it. At what time is the report due (to the nearest "
                "minute)?",
            hhmm(key),
            wrongTexts(key, {double(now + run), double(now + run + notice), double(now + notice)},
                       4.0, times, false, 10.0),
            "Arrival = " + hhmm(now) + " + " + hm(run) + " = " + hhmm(now + run) + "; report at " +
                hhmm(now + run) + " - " + std::to_string(notice) + " min = " + hhmm(key) +
                ".\nKey words: VTS, reporting point, advance notice");
    } else if (v == 2) {
        const double aim = rng.stepped(8.0, 15.0, 0.5);
        // The slot is put on the nearest five-minute mark for a randomly chosen speed. The
        // required speed is then worked back from that rounded slot, so it differs a little from
        // the speed chosen.
        const int slot = now + int(std::lround(d / aim * 60.0 / 5.0)) * 5;
        g.p = {2.0, d, 0.0, double(now), double(slot - now)};
        // Required speed = distance / hours available: 24.0 nm in 120 minutes gives 12.0 kn.
        const double need = d / ((slot - now) / 60.0);
        g.q = numQ(rng, topic,
                   q0 + ". The pilot is ordered for " + hhmm(slot) +
                       " there. What speed over the ground must she make to arrive on time?",
                   need, 1, " kn",
                   {d / ((slot - now) / 100.0), (slot - now) / 60.0 / d * 10.0, need + 2.0},
                   "Time available = " + hhmm(slot) + " - " + hhmm(now) + " = " + hm(slot - now) +
                       " = " + str((slot - now) / 60.0, 3) + " h; speed = " + str(d, 1) + " / " +
                       str((slot - now) / 60.0, 3) + " = " + str(need, 1) +
                       " kn.\nKey words: required speed, slot time, pilot boarding");
    } else {
        g.p = {3.0, d, s, double(now), double(notice)};
        g.q = numQ(rng, topic,
                   "Making " + str(s, 1) +
                       " knots over the ground, the ship must report to the VTS " +
                       std::to_string(notice) + " minutes before reaching " + point +
                       ". How far from it is she when the report is due?",
                   s * notice / 60.0, 1, " nm", {s * notice / 100.0, s / notice * 60.0, s},
                   "Distance = speed x time = " + str(s, 1) + " x " + std::to_string(notice) +
                       " / 60 = " + str(s * notice / 60.0, 1) +
                       " nm.\nKey words: VTS, reporting, distance = speed x time");
    }
    return g;
}

// p: variant (0 heading to cross, 1 time in the lane, 2 distance set along the lane, 3 course
//    made good), lane direction, speed, lane width, stream rate (+ with the lane's traffic flow),
//    side to reach (+ the side at lane + 90°)
Generated tssCrossing(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double lane = rng.uniformInt(0, 71) * 5;
    const double s = rng.stepped(8.0, 16.0, 0.5);
    const double w = rng.stepped(2.0, 6.0, 0.5);
    // Positive stream rates run with the lane's traffic and negative ones against it; the stream
    // text prints the set to match.
    const double c = rng.stepped(1.0, 3.0, 0.5) * (rng.chance(50) ? 1 : -1);
    const int to = rng.chance(50) ? 1 : -1;
    // The right-angle crossing heading is the lane direction turned 90° to the side given by to.
    const double hdg = norm360(lane + 90.0 * to);
    // The port's bearing, up to 35° off the crossing heading, is a trap: the key is the
    // right-angle heading whatever the destination.
    const double dest = norm360(hdg + rng.uniformInt(-35, 35));
    Generated g;
    g.p = {double(v), lane, s, w, c, double(to)};
    const std::string topic = "Crossing a traffic separation scheme";
    const std::string q0 = "Traffic in a lane of a traffic separation scheme flows " + deg3(lane) +
                           "(T); the lane is " + str(w, 1) + " nm wide. Own ship, making " +
                           str(s, 1) + " knots through the water, must cross it";
    const std::string stream = ". A tidal stream sets " + deg3(c > 0 ? lane : lane + 180.0) +
                               "(T) at " + str(std::fabs(c), 1) + " knots";
    // The angle that would cancel the along-lane stream, asin(c / s), offered as a wrong heading.
    // asin needs |c| below s.
    const double corr = degOf(std::asin(c / s));
    const std::string exp =
        "COLREG Rule 10(c): a vessel obliged to cross a traffic lane does so on a HEADING as "
        "nearly as practicable at right angles to the general direction of traffic flow, so as to "
        "spend least time in the lane and show her intention clearly; the stream does not change "
        "the heading. At right angles: time in the lane = width / speed through the water; the "
        "stream sets her along the lane by rate x time.\nKey words: COLREG Rule 10, traffic "
        "separation scheme, crossing, heading";
    if (v == 0) {
        // Mistakes: the port's bearing, the reverse heading, the stream-corrected heading, and the
        // lane direction.
        g.q = makeQuestion(rng, topic,
                           q0 + " towards a port bearing " + deg3(dest) + "(T)" + stream +
                               ". On what heading should she cross?",
                           deg3(hdg) + "(T)",
                           wrongTexts(
                               hdg, {dest, norm360(hdg + 180.0), norm360(hdg + corr * to), lane},
                               4.0, [](double b) { return deg3(b) + "(T)"; }, true, 15.0),
                           exp);
    } else if (v == 1) {
        // Time in the lane = width / speed through the water, because the stream runs along the
        // lane and adds nothing across it. Mistakes use the resultant speed, or add or subtract
        // the stream rate.
        g.q = numQ(rng, topic,
                   q0 + " at right angles" + stream +
                       ". How many minutes does she take to cross the lane? Give "
                       "the answer to the nearest minute.",
                   w / s * 60.0, 0, " min",
                   {w / std::hypot(s, c) * 60.0, w / (s + std::fabs(c)) * 60.0,
                    w / (s - std::fabs(c)) * 60.0, w / s * 100.0},
                   exp);
    } else if (v == 2) {
        // Set along the lane = rate × time across = |c| × w / s: a 2 kn stream over a 3 nm lane at
        // 12 kn gives 0.50 nm.
        g.q = numQ(rng, topic,
                   q0 + " at right angles" + stream +
                       ". How far is she set along the lane while crossing it?",
                   std::fabs(c) * w / s, 2, " nm",
                   {std::fabs(c) * s / w, std::fabs(c) * w / s * 60.0 / 100.0, w}, exp);
    } else {
        // Course made good is the direction of the heading vector plus the stream vector along the
        // lane.
        const double cmg = bearingOf(polar(hdg, s) + polar(lane, c));
        // Mistakes: the heading itself, the course made good mirrored about the heading, and the
        // stream-corrected heading.
        g.q = makeQuestion(
            rng, topic,
            q0 + " on a heading at right angles to the traffic flow" + stream +
                ". What is her course made good while crossing (to the nearest degree)?",
            deg3(cmg) + "(T)",
            wrongTexts(
                cmg, {hdg, norm360(2 * hdg - cmg), norm360(hdg + corr * to)}, 4.0,
                [](double b) { return deg3(b) + "(T)"; }, true, 10.0),
            exp + " Course made good = heading " + deg3(hdg) + " turned by atan(" +
                str(std::fabs(c), 1) + " / " + str(s, 1) + ") = " +
                str(std::fabs(degOf(std::atan2(c, s))), 1) + "° towards the stream's set.");
    }
    return g;
}

// Words for one to nine. pointsWords only reaches indices 0 to 6, because four points and twelve
// points have their own wording.
constexpr std::array<const char*, 9> kPointsWords{"one", "two",   "three", "four", "five",
                                                  "six", "seven", "eight", "nine"};

// The lookout's words for a relative bearing in points (0 to 16 points, starboard +).
std::string pointsWords(int points) {
    // The named points (0, 4, 8, 12 and 16) are tested first. Four points is therefore always
    // "Broad on the ... bow" and never "Four points on the bow".
    const int a = std::abs(points);
    const std::string side = points >= 0 ? "starboard" : "port";
    if (a == 0)
        return "Right ahead";
    if (a == 16)
        return "Right astern";
    if (a == 4)
        return "Broad on the " + side + " bow";
    if (a == 8)
        return "Abeam to " + side;
    if (a == 12)
        return "Broad on the " + side + " quarter";
    // One to seven points count from ahead: -3 reads "Three points on the port bow".
    if (a < 8) {
        const std::string n = kPointsWords[std::size_t(a - 1)];
        return std::string(1, char(std::toupper(n[0]))) + n.substr(1) + " point" +
               (a > 1 ? "s" : "") + " on the " + side + " bow";
    }
    // Nine to fifteen points count from the beam, index a - 9 giving "one" for 9 points: 10 reads
    // "Two points abaft the starboard beam".
    const std::string n = kPointsWords[std::size_t(a - 9)];
    return std::string(1, char(std::toupper(n[0]))) + n.substr(1) + " point" + (a > 9 ? "s" : "") +
           " abaft the " + side + " beam";
}

// p: variant (0 true bearing of a report, 1 words for a relative bearing), heading, points
//    (starboard +)
Generated bearingWords(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double hdg = rng.uniformInt(0, 359);
    // Whole points from 1 to 12 on either side; 12 reads broad on the quarter.
    const int pts = rng.uniformInt(1, 12) * (rng.chance(50) ? 1 : -1);
    Generated g;
    g.p = {double(v), hdg, double(pts)};
    // One point is 11.25°: -3 points gives -33.75°, applied to the heading as a port bearing.
    const double rel = pts * 11.25;
    const std::string topic = "Lookout reports: bearings in points";
    const std::string exp =
        "One point is 11.25° (32 points in a circle). Points are counted from right ahead to "
        "abeam (8 points) and on abaft the beam; broad on the bow is 4 points (45°), broad on the "
        "quarter 12 points (135°). A relative bearing is added to the heading, port bearings "
        "subtracted: " +
        deg3(hdg) + " " + (rel >= 0 ? "+ " : "- ") + str(std::fabs(rel), 2) +
        "° = " + course1(hdg + rel) + ".\nKey words: relative bearing, points, lookout report";
    if (v == 0) {
        std::string words = pointsWords(pts);
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
        // Mistakes: the sign reversed, 10° a point, the reciprocal, and 22.5° a point. The gap is
        // 1° and the fallbacks step one point apart.
        g.q = makeQuestion(
            rng, topic,
            "The ship heads " + deg3(hdg) + "(T). The lookout reports a light " + words +
                ". What is its true bearing (to one decimal place)?",
            course1(hdg + rel),
            wrongTexts(
                hdg + rel, {hdg - rel, hdg + pts * 10.0, hdg + rel + 180.0, hdg + pts * 22.5}, 1.0,
                [](double b) { return course1(b); }, true, 11.25),
            exp);
    } else {
        // Wrong reports: the other side, one point either way, and the angle mirrored about the
        // beam (16 - pts). For 3 points the mirror is 13, "Five points abaft the ... beam".
        std::vector<std::string> wrong{pointsWords(-pts), pointsWords(pts > 0 ? pts + 1 : pts - 1),
                                       pointsWords(pts > 0 ? pts - 1 : pts + 1),
                                       pointsWords(pts > 0 ? 16 - pts : -16 - pts)};
        g.q =
            makeQuestion(rng, topic,
                         "The ship heads " + deg3(hdg) + "(T). A buoy bears " + course1(hdg + rel) +
                             "(T). How does the lookout report its relative bearing?",
                         pointsWords(pts), wrong, exp);
    }
    return g;
}

// ---- ECDIS and position ---------------------------------------------------------------------

// A latitude or longitude in degrees and minutes to a tenth ("35°12.4' N").
std::string latLon(double deg, bool isLat) {
    // Rounding to tenths of a minute first keeps the minutes under 60. 35.2067° × 600 = 21124.02,
    // rounded to 21124; degrees 35, minutes (21124 - 21000) / 10 = 12.4, giving 35°12.4' N.
    const double tenths = std::round(std::fabs(deg) * 600.0);
    const int d = int(tenths / 600.0);
    const double m = (tenths - d * 600.0) / 10.0;
    char buf[32];
    // Latitude degrees are padded to two digits and longitude to three; zero counts as north or
    // east.
    std::snprintf(buf, sizeof buf, isLat ? "%02d°%04.1f' %c" : "%03d°%04.1f' %c", d, m,
                  isLat ? (deg >= 0 ? 'N' : 'S') : (deg >= 0 ? 'E' : 'W'));
    return buf;
}

// Must stay in ascending order: safetyContour takes the first contour at least as deep as the
// entered value, and its question text lists these depths.
constexpr std::array<double, 7> kContours{5, 10, 15, 20, 30, 50, 100};

// p: variant (0 safety depth, 1 safety contour used, 2 with Barrass squat, 3 with UKC as a share
//    of draught), draught, squat or block coefficient, UKC or percent, speed
Generated safetyContour(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double dr = rng.stepped(6.0, 16.0, 0.1);
    Generated g;
    const std::string topic = "ECDIS safety depth and safety contour";
    const std::string exp0 =
        "ENC depths are referred to chart datum, so a safety setting that ignores the tide is on "
        "the safe side. Safety depth = draught + squat + required under-keel clearance. ECDIS "
        "draws the safety contour at the depth entered or, where the ENC has no such contour, at "
        "the next deeper contour available (IMO ECDIS performance standards, resolution "
        "MSC.232(82)).";
    if (v == 0 || v == 1) {
        const double sq = rng.stepped(0.2, 1.2, 0.1);
        const double ukc = rng.stepped(0.5, 3.0, 0.1);
        // Safety depth = draught + squat + clearance: 10.0 + 0.6 + 1.5 = 12.1 m.
        const double sd = dr + sq + ukc;
        g.p = {double(v), dr, sq, ukc, 0.0};
        const std::string q0 =
            "Own ship's draught is " + str(dr, 1) + " m, her expected squat " + str(sq, 1) +
            " m and the company requires an under-keel clearance of " + str(ukc, 1) + " m. ";
        if (v == 0) {
            // Each mistake leaves out a term (squat, clearance, or both) or adds ten per cent of
            // the draught.
            g.q =
                numQ(rng, topic, q0 + "What safety depth should be entered in ECDIS?", sd, 1, " m",
                     {dr + ukc, dr + sq, dr, sd + dr * 0.1},
                     exp0 + " " + str(dr, 1) + " + " + str(sq, 1) + " + " + str(ukc, 1) + " = " +
                         str(sd, 1) + " m.\nKey words: safety depth, squat, under-keel clearance");
        } else {
            double key = 0;
            // Takes the first contour at least as deep as the entered value, rounded to a tenth as
            // printed: 12.1 m gives the 15 m contour, and exactly 15.0 gives 15.
            for (double c : kContours) {
                if (c >= roundTo(sd, 1)) {
                    key = c;
                    break;
                }
            }
            auto text = [](double c) { return "The " + fixed(c, 0) + " m contour"; };
            std::vector<std::string> wrong;
            for (double c : kContours) {
                if (c != key)
                    wrong.push_back(text(c));
            }
            // Wrong contours are sorted by closeness to the key; substr(4) skips "The " so stod
            // reads the depth. For key 15, the 10 and 20 m contours come first.
            std::sort(wrong.begin(), wrong.end(), [&](const std::string& a, const std::string& b) {
                return std::fabs(std::stod(a.substr(4)) - key) <
                       std::fabs(std::stod(b.substr(4)) - key);
            });
            g.q = makeQuestion(rng, topic,
                               q0 + "A safety contour of " + str(sd, 1) +
                                   " m is entered; the ENCs in use have contours of 5, 10, 15, "
                                   "20, 30, 50 and 100 m. Which contour does ECDIS show as the "
                                   "safety contour?",
                               text(key), wrong,
                               exp0 + " " + str(sd, 1) + " m lies between contours, so the " +
                                   fixed(key, 0) +
                                   " m contour (the next deeper) becomes the safety contour.\nKey "
                                   "words: safety contour, next deeper contour, ENC");
        }
    } else if (v == 2) {
        const double cb = rng.stepped(0.60, 0.85, 0.01);
        const double kn = rng.stepped(8.0, 16.0, 0.5);
        const double ukc = rng.stepped(0.5, 2.5, 0.1);
        // Barrass open-water squat is Cb × V² / 100: Cb 0.80 at 12 kn gives 1.152 m.
        const double sq = cb * kn * kn / 100.0;
        g.p = {2.0, dr, cb, ukc, kn};
        g.q =
            numQ(rng, topic,
                 "Own ship's draught is " + str(dr, 1) + " m and her block coefficient " +
                     str(cb, 2) + ". She will make " + str(kn, 1) +
                     " knots in open water, where squat = Cb x V² / 100 m (Barrass). The required "
                     "under-keel clearance is " +
                     str(ukc, 1) + " m. What safety depth should be entered?",
                 dr + sq + ukc, 1, " m",
                 {dr + ukc + 2.0 * sq, dr + ukc, dr + sq + ukc + cb * kn / 100.0},
                 exp0 + " Squat = " + str(cb, 2) + " x " + str(kn, 1) + "² / 100 = " + str(sq, 2) +
                     " m; safety depth = " + str(dr, 1) + " + " + str(sq, 2) + " + " + str(ukc, 1) +
                     " = " + str(dr + sq + ukc, 1) +
                     " m.\nKey words: safety depth, Barrass squat, block coefficient",
                 2);
    } else {
        const double pct = rng.pick({10.0, 15.0, 20.0});
        const double sq = rng.stepped(0.2, 1.2, 0.1);
        g.p = {3.0, dr, sq, pct, 0.0};
        // Clearance as a share of draught: a 10.0 m draught at 15 % with 0.6 m squat gives 11.5 +
        // 0.6 = 12.1 m.
        g.q = numQ(
            rng, topic,
            "Own ship's draught is " + str(dr, 1) + " m and her expected squat " + str(sq, 1) +
                " m. The company requires an under-keel clearance of " + str(pct, 0) +
                " % of the draught. What safety depth should be entered?",
            dr * (1 + pct / 100.0) + sq, 1, " m",
            {dr * (1 + pct / 100.0), dr + pct / 10.0 + sq, (dr + sq) * (1 + pct / 100.0) + 0.4},
            exp0 + " UKC = " + str(pct, 0) + " % x " + str(dr, 1) + " = " +
                str(dr * pct / 100.0, 2) + " m; safety depth = " + str(dr, 1) + " + " + str(sq, 1) +
                " + " + str(dr * pct / 100.0, 2) + " = " + str(dr * (1 + pct / 100.0) + sq, 1) +
                " m.\nKey words: safety depth, under-keel clearance, squat");
    }
    return g;
}

// p: variant (0 cross-track distance, 1 minutes to the XTL, 2 largest XTL for a channel,
//    3 distance to go), track, ship's bearing from the waypoint, distance from the waypoint,
//    XTL or channel width, drift rate or beam, leg length or margin
Generated crossTrack(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double track = rng.uniformInt(0, 71) * 5;
    const double off = rng.stepped(1.0, 8.0, 0.5) * (rng.chance(50) ? 1 : -1);
    const double d = rng.stepped(2.0, 12.0, 0.1);
    const double brg = norm360(track + off);
    // Signed cross-track distance, + to starboard. A ship 5.0 nm from the waypoint, bearing 4°
    // clockwise of the track, is 5.0 × sin 4° = 0.35 nm to starboard.
    const double xtd = d * std::sin(rad(off));
    Generated g;
    const std::string topic = "Cross-track distance and the XTL alarm";
    const std::string q0 = "The route leg from the last waypoint runs " + deg3(track) +
                           "(T). The ship's position bears " + course1(brg) +
                           " from that waypoint, " + str(d, 1) + " nm away. ";
    const std::string exp0 =
        "Cross-track distance = distance from the waypoint x sin(angle between the ship's bearing "
        "from the waypoint and the track) = " +
        str(d, 1) + " x sin " + str(std::fabs(off), 1) + "° = " + str(std::fabs(xtd), 2) +
        " nm to " + sideOf(off) + "; along-track distance = " + str(d, 1) + " x cos " +
        str(std::fabs(off), 1) + "°.";
    auto sideText = [](double x) {
        return fixed(std::fabs(x), 2) + " nm to " + sideOf(x) + " of the track";
    };
    if (v == 0) {
        g.p = {0.0, track, brg, d, 0.0, 0.0, 0.0};
        // Mistakes: the right distance on the wrong side, the along-track distance, the tangent
        // plus 0.1 nm, and d × off / 60.
        g.q = makeQuestion(
            rng, topic, q0 + "What is the cross-track distance (to two decimal places)?",
            sideText(xtd),
            {sideText(-xtd), sideText(d * std::cos(rad(off)) * (xtd > 0 ? 1 : -1)),
             sideText(d * std::tan(rad(off)) + 0.1 * (xtd > 0 ? 1 : -1)), sideText(d * off / 60.0)},
            exp0 + "\nKey words: cross-track distance, XTD, route monitoring");
    } else if (v == 1) {
        // The alarm limit lies beyond the present offset by a drawn margin, rounded to a tenth as
        // printed.
        const double xtl = roundTo(std::fabs(xtd) + rng.stepped(0.2, 1.0, 0.1), 1);
        const double rate = rng.stepped(0.5, 2.5, 0.5);
        g.p = {1.0, track, brg, d, xtl, rate, 0.0};
        // Minutes to the alarm = remaining margin / drift rate × 60: 0.5 nm at 1.5 kn gives 20
        // minutes.
        const double mins = (xtl - std::fabs(xtd)) / rate * 60.0;
        g.q = numQ(
            rng, topic,
            q0 + "The XTL alarm is set at " + str(xtl, 1) +
                " nm and a cross current sets her further to " + sideOf(off) + " at " +
                str(rate, 1) +
                " knots. If nothing is done, in how many minutes will the alarm sound? Give the "
                "answer to the nearest minute.",
            mins, 0, " min",
            {xtl / rate * 60.0, (xtl + std::fabs(xtd)) / rate * 60.0,
             (xtl - std::fabs(xtd)) / rate * 100.0},
            exp0 + " Margin left = " + str(xtl, 1) + " - " + str(std::fabs(xtd), 2) + " = " +
                str(xtl - std::fabs(xtd), 2) + " nm; time = margin / set rate x 60 = " +
                str(mins, 1) + " min.\nKey words: XTL, cross-track limit, alarm, cross current",
            2);
    } else if (v == 2) {
        const double width = rng.uniformInt(20, 80) * 10;
        const double beam = rng.pick({23.0, 32.2, 40.0, 43.0, 48.2, 59.0});
        const double margin = rng.uniformInt(2, 10) * 10;
        // Half the width less half the beam less the margin: 400 m, 32.2 m and 40 m give 200 -
        // 16.1 - 40 = 143.9, keyed as 144 m.
        const double key = width / 2 - beam / 2 - margin;
        g.p = {2.0, track, 0.0, 0.0, width, beam, margin};
        g.q = numQ(
            rng, topic,
            "A dredged channel " + str(width, 0) +
                " m wide is centred on the planned track. Own "
                "ship's beam is " +
                str(beam, 1) + " m and the master wants a margin of " + str(margin, 0) +
                " m from the channel edge. What is the largest XTL that keeps that margin? Give "
                "the answer to the nearest metre.",
            key, 0, " m", {width - beam - margin, width / 2 - margin, width / 2 - beam - margin},
            "The ship's side is half a beam from the track line, so XTL = half the channel width - "
            "half the beam - margin = " +
                str(width / 2, 0) + " - " + str(beam / 2, 1) + " - " + str(margin, 0) + " = " +
                str(key, 1) + " m.\nKey words: XTL, channel width, safety margin");
    } else {
        // The next waypoint lies beyond the ship's along-track position by a drawn margin, so the
        // distance to go stays positive.
        const double leg = roundTo(d * std::cos(rad(off)) + rng.stepped(3.0, 20.0, 0.1), 1);
        g.p = {3.0, track, brg, d, 0.0, 0.0, leg};
        // Distance to go = leg - d × cos off. Mistakes subtract the straight distance, or the
        // cross-track part, or subtract twice.
        const double togo = leg - d * std::cos(rad(off));
        g.q = numQ(rng, topic,
                   q0 + "The next waypoint is " + str(leg, 1) +
                       " nm along the leg. How far has she still to run along the track to it?",
                   togo, 1, " nm",
                   {leg - d, leg - d * std::sin(rad(std::fabs(off))),
                    leg + d * std::cos(rad(off)) - 2 * d},
                   exp0 + " Distance to go = " + str(leg, 1) + " - " +
                       str(d * std::cos(rad(off)), 2) + " = " + str(togo, 1) +
                       " nm.\nKey words: along-track distance, distance to go");
    }
    return g;
}

// Compilation scale numbers. ecdisScale divides them by the chosen overscale to get the display
// scale.
constexpr std::array<double, 6> kCompilation{12000, 22000, 45000, 90000, 180000, 350000};

// p: variant (0 overscale factor, 1 distance from screen length, 2 screen length of a mile),
//    compilation scale, display scale, screen cm
Generated ecdisScale(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double comp = rng.pick(std::span<const double>(kCompilation));
    // The display scale is derived from the compilation scale, so the overscale factor is exactly
    // the ratio picked.
    const double disp = comp / rng.pick({1.5, 2.0, 2.5, 3.0, 4.0, 5.0});
    const double cm = rng.stepped(2.0, 25.0, 0.5);
    Generated g;
    g.p = {double(v), comp, disp, cm};
    const std::string topic = "ENC scale and overscale on the display";
    // Writes the scale number with thousands separators, inserting a comma every three digits from
    // the right: 22000 gets a comma at index 2 and reads "1:22,000". A derived 7333.3 prints as
    // "1:7,333".
    auto scale = [](double s) {
        std::string n = std::to_string(long(std::lround(s)));
        for (int i = int(n.size()) - 3; i > 0; i -= 3)
            n.insert(std::size_t(i), ",");
        return "1:" + n;
    };
    if (v == 0) {
        // Overscale = compilation scale number / display scale number. Mistakes invert and rescale
        // it, add one, or double it.
        g.q = numQ(
            rng, topic,
            "An ENC compiled at " + scale(comp) + " is displayed at " + scale(disp) +
                ". By what factor is it overscaled?",
            comp / disp, 1, " times", {disp / comp * 10.0, comp / disp + 1.0, comp / disp * 2.0},
            "Overscale factor = compilation scale number / display scale number = " + scale(comp) +
                " / " + scale(disp) + " = " + str(comp / disp, 1) +
                ". ECDIS marks an overscaled display (vertical bars, \"x" + str(comp / disp, 1) +
                "\" indication) because the data are no more exact than at the compilation scale "
                "(IHO S-52).\nKey words: overscale, compilation scale, display scale");
    } else if (v == 1) {
        // Screen centimetres times the scale number give centimetres on the ground, and 185,200 cm
        // make a nautical mile: 5.0 cm at 1:22,000 gives 110,000 cm, or 0.59 nm.
        g.q = numQ(rng, topic,
                   "On an ECDIS display at " + scale(disp) + ", two echoes are " + str(cm, 1) +
                       " cm apart on the screen. How far apart are they in nautical miles?",
                   cm * disp / 185200.0, 2, " nm",
                   {cm * disp / 100000.0, cm * disp / 160934.0, cm * comp / 185200.0},
                   "Distance = screen length x scale number = " + str(cm, 1) + " cm x " +
                       str(disp, 0) + " = " + str(cm * disp / 100.0, 0) +
                       " m; / 1852 = " + str(cm * disp / 185200.0, 2) +
                       " nm (one nautical mile is 1852 m).\nKey words: "
                       "display scale, distance, nautical mile");
    } else {
        // One mile on screen is 185,200 / scale number cm: at 1:11,000 it is 16.8 cm.
        g.q = numQ(rng, topic,
                   "How long, in centimetres, is one nautical mile on an ECDIS display at " +
                       scale(disp) + "?",
                   185200.0 / disp, 1, " cm", {100000.0 / disp, 185200.0 / comp, 160934.0 / disp},
                   "1 nm = 1852 m = 185,200 cm; on the screen it is 185,200 / " + str(disp, 0) +
                       " = " + str(185200.0 / disp, 1) +
                       " cm.\nKey words: display scale, nautical mile");
    }
    return g;
}

// p: variant (0 look-ahead distance, 1 look-ahead time, 2 warning time, 3 look-ahead with
//    stopping distance), speed, minutes, distance nm
Generated lookAhead(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double s = rng.stepped(8.0, 22.0, 0.5);
    const int m = rng.pick({3, 5, 6, 8, 10, 12, 15});
    const double d = rng.stepped(0.5, 4.0, 0.1);
    Generated g;
    g.p = {double(v), s, double(m), d};
    const std::string topic = "ECDIS anti-grounding look-ahead";
    const std::string exp0 =
        "ECDIS warns when the ship will cross the safety contour or enter a prohibited area "
        "within a time (or distance) set by the mariner (MSC.232(82)); distance = speed x time.";
    if (v == 0) {
        // Distance covered in the look-ahead time is speed × minutes / 60. Mistakes use /100,
        // speed / minutes, and the result × 1.852.
        g.q = numQ(rng, topic,
                   "The anti-grounding look-ahead time is set to " + std::to_string(m) +
                       " minutes. At " + str(s, 1) + " knots, how far ahead does the check reach?",
                   s * m / 60.0, 2, " nm", {s * m / 100.0, s / m, s * m / 60.0 * 1.852},
                   exp0 + " " + str(s, 1) + " x " + std::to_string(m) +
                       " / 60 = " + str(s * m / 60.0, 2) +
                       " nm.\nKey words: look-ahead, anti-grounding, safety contour");
    } else if (v == 1) {
        // Look-ahead time = distance / speed × 60: 2.0 nm at 12 kn gives 10.0 minutes.
        g.q = numQ(rng, topic,
                   "The master wants the anti-grounding check to reach " + str(d, 1) +
                       " nm ahead at " + str(s, 1) +
                       " knots. What look-ahead time should be set? Give the answer to one decimal "
                       "place.",
                   d / s * 60.0, 1, " min", {d / s * 100.0, s / d, d * s},
                   exp0 + " Time = " + str(d, 1) + " / " + str(s, 1) + " x 60 = " +
                       str(d / s * 60.0, 1) + " min.\nKey words: look-ahead time, anti-grounding");
    } else if (v == 2) {
        g.q = numQ(
            rng, topic,
            "The anti-grounding alarm sounds when the ship, at " + str(s, 1) + " knots, is " +
                str(d, 1) +
                " nm from the safety contour ahead. How many minutes does the officer of the "
                "watch have before she reaches it? Give the answer to one decimal place.",
            d / s * 60.0, 1, " min", {d / s * 100.0, s / d, d * s / 6.0},
            exp0 + " Time = " + str(d, 1) + " / " + str(s, 1) + " x 60 = " + str(d / s * 60.0, 1) +
                " min.\nKey words: anti-grounding alarm, warning time");
    } else {
        // This variant stores the reaction minutes in place of the drawn minutes, which it does
        // not use.
        const double react = rng.pick({1.0, 2.0, 3.0});
        g.p[2] = react;
        // Look-ahead = distance run while reacting + stopping distance: 15 kn for 2 minutes is
        // 0.50 nm, plus 1.2 nm, gives 1.70 nm.
        g.q = numQ(rng, topic,
                   "At " + str(s, 1) + " knots own ship needs " + str(d, 1) +
                       " nm to stop (crash stop). Allowing " + str(react, 0) +
                       " minutes for the officer of the watch to react before stopping, what "
                       "look-ahead distance is needed?",
                   s * react / 60.0 + d, 2, " nm", {d, s * react / 60.0, d + s * react / 100.0},
                   exp0 + " Look-ahead = distance run while reacting + stopping distance = " +
                       str(s, 1) + " x " + str(react, 0) + " / 60 + " + str(d, 1) + " = " +
                       str(s * react / 60.0 + d, 2) +
                       " nm.\nKey words: look-ahead, stopping distance, "
                       "reaction time",
                   2);
    }
    return g;
}

constexpr std::array<const char*, 6> kMarks{
    "a lighthouse", "a church spire",        "a radar conspicuous beacon",
    "a headland",   "a charted water tower", "a breakwater light"};

// p: variant (0 latitude, 1 longitude), mark's latitude, mark's longitude, true bearing of the
//    mark, range nm
Generated radarFix(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // Whole minutes of latitude plus a random tenth, converted to degrees; rng.chance sets north
    // or south.
    const double lat = (rng.uniformInt(10 * 60, 58 * 60) + rng.uniformInt(0, 9) / 10.0) / 60.0 *
                       (rng.chance(70) ? 1 : -1);
    const double lon = (rng.uniformInt(1 * 60, 170 * 60) + rng.uniformInt(0, 9) / 10.0) / 60.0 *
                       (rng.chance(50) ? 1 : -1);
    const double b = rng.uniformInt(0, 359);
    const double r = rng.stepped(2.0, 12.0, 0.1);
    // The ship lies from the mark on the reciprocal bearing, so the change of latitude is -r cos
    // b: a mark bearing 000 at 5 nm puts the ship 5' south of it.
    const double dlat = -r * std::cos(rad(b));  // minutes of latitude
    // Mean latitude is the mark's latitude plus half the change: dlat / 2 minutes, which is dlat /
    // 120 degrees.
    const double midLat = lat + dlat / 120.0;
    // Departure (-r sin b) divided by the cosine of the mean latitude gives minutes of longitude:
    // 3 nm of departure at 60° becomes 6'.
    const double dlon = -r * std::sin(rad(b)) / std::cos(rad(midLat));  // minutes of longitude
    Generated g;
    g.p = {double(v), lat, lon, b, r};
    const std::string mark = rng.pick(std::span<const char* const>(kMarks));
    const std::string q0 = "Checking the ECDIS position, the officer of the watch finds " + mark +
                           " in " + latLon(lat, true) + ", " + latLon(lon, false) + " bearing " +
                           deg3(b) + "(T) by radar at " + str(r, 1) + " nm. ";
    const std::string exp =
        "The ship lies from the mark on the reciprocal bearing, " + deg3(b + 180.0) +
        ". d.lat = range x cos(reciprocal) = " + str(dlat, 2) +
        "' (+ north); departure = range x "
        "sin(reciprocal) = " +
        str(-r * std::sin(rad(b)), 2) +
        " nm (+ east); d.long = departure / cos(mean latitude) = " + str(dlon, 2) +
        "'.\nKey words: radar fix, range and bearing, departure, d.long";
    auto lats = [](double x) { return latLon(x, true); };
    auto lons = [](double x) { return latLon(x, false); };
    if (v == 0) {
        // Latitude = mark's latitude + dlat / 60 degrees. Mistakes reverse the sign, scale by
        // 1.852, or use the sine part.
        const double key = lat + dlat / 60.0;
        // The gap (0.4') and the fallback step (0.6') are given in degrees, so wrong latitudes
        // differ from the key, and from each other, in the tenths shown.
        g.q = makeQuestion(
            rng, "Position from a radar range and bearing",
            q0 + "What is the ship's latitude (minutes to one decimal place)?", lats(key),
            wrongTexts(
                key,
                {lat - dlat / 60.0, lat + dlat / 60.0 * 1.852, lat + r * std::sin(rad(b)) / 60.0},
                0.4 / 60.0, lats, false, 0.6 / 60.0),
            exp);
    } else {
        const double key = lon + dlon / 60.0;
        // Longitude mistakes: the change reversed, the departure used as d.long without the
        // cosine, and the latitude change applied to longitude.
        g.q = makeQuestion(
            rng, "Position from a radar range and bearing",
            q0 + "What is the ship's longitude (minutes to one decimal place)?", lons(key),
            wrongTexts(key,
                       {lon - dlon / 60.0, lon - r * std::sin(rad(b)) / 60.0, lon + dlat / 60.0},
                       0.4 / 60.0, lons, false, 0.6 / 60.0),
            exp);
    }
    return g;
}

// p: variant (0 course to steer, 1 speed made good, 2 time to the waypoint, 3 heading with
//    leeway), track, speed through the water, set, rate, leeway (+ pushes to starboard), distance
Generated courseToSteer(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    double track = 0, s = 0, set = 0, rate = 0, cross = 0, corr = 0, smg = 0;
    for (;;) {
        track = rng.uniformInt(0, 359);
        s = rng.stepped(8.0, 18.0, 0.5);
        set = rng.uniformInt(0, 71) * 5;
        rate = rng.stepped(0.5, 3.5, 0.5);
        // Example: a set of 180 at 2 kn across a 090 track gives 2 × sin 90 = +2 kn.
        cross = rate * std::sin(rad(set - track));  // + sets her to starboard of the track
        // Refused when the cross component exceeds 40 % of the ship's speed, which keeps asin
        // defined and the correction moderate.
        if (std::fabs(cross) / s > 0.4)
            continue;
        // Correction angle: asin(2 / 10) = 11.5° for the example at 10 kn.
        corr = degOf(std::asin(cross / s));
        // Speed made good is the ship's speed along the track after heading off, plus the
        // current's along-track part: 10 × cos 11.5 + 2 × cos 90 = 9.80 kn.
        smg = s * std::cos(rad(corr)) + rate * std::cos(rad(set - track));
        // At least 2° of correction, so the key differs from the track, and more than 4 kn made
        // good.
        if (std::fabs(corr) >= 2.0 && smg > 4.0)
            break;
    }
    const double leeway = v == 3 ? rng.stepped(2.0, 6.0, 1.0) * (rng.chance(50) ? 1 : -1) : 0.0;
    const double dist = rng.stepped(10.0, 60.0, 0.5);
    // For the example, 090 - 11.5 gives 078.5: a current setting her to starboard is met by
    // heading to port.
    const double cts = track - corr;  // water track: into the current
    Generated g;
    g.p = {double(v), track, s, set, rate, leeway, dist};
    const std::string topic = "Course to steer to counteract a current";
    const std::string q0 = "The course to make good is " + deg3(track) + "(T). Own ship makes " +
                           str(s, 1) + " knots through the water; the current sets " + deg3(set) +
                           "(T) at " + str(rate, 1) + " knots. ";
    const std::string exp0 =
        "Cross-track part of the current = rate x sin(set - course to make good) = " +
        str(rate, 1) + " x sin " + str(signedDeg(set - track), 0) + "° = " + str(cross, 2) +
        " kn; the ship heads into it by asin(" + str(cross, 2) + " / " + str(s, 1) +
        ") = " + str(corr, 1) + "°: course to steer = " + course1(cts) +
        ". Speed made good = speed x cos(correction) + rate x cos(set - course) = " + str(smg, 2) +
        " kn.";
    if (v == 0) {
        // Mistakes: the correction applied the wrong way, the correction doubled, and asin(rate /
        // speed), which ignores the angle of the set.
        g.q = makeQuestion(rng, topic, q0 + "What course should be steered (to one decimal place)?",
                           course1(cts),
                           wrongTexts(
                               cts,
                               {track + corr, track - 2.0 * corr,
                                track - (cross > 0 ? 1 : -1) * degOf(std::asin(rate / s))},
                               1.0, [](double b) { return course1(b); }, true, 3.0),
                           exp0 + "\nKey words: course to steer, current triangle, set and rate");
    } else if (v == 1) {
        g.q = numQ(rng, topic, q0 + "What speed will she make good along the track?", smg, 1, " kn",
                   {s + rate, s, std::sqrt(s * s + rate * rate), s - rate},
                   exp0 + "\nKey words: speed made good, current triangle", 2);
    } else if (v == 2) {
        // Minutes to the waypoint, rounded: 30.0 nm at 9.80 kn gives 184 minutes. Wrong times use
        // the speed through the water, or add or subtract the full rate.
        const int key = int(std::lround(dist / smg * 60.0));
        g.q = makeQuestion(
            rng, topic,
            q0 + "The next waypoint is " + str(dist, 1) +
                " nm along the track. How long will she take to reach it (to the nearest minute)?",
            hm(key),
            wrongTexts(
                key, {dist / s * 60.0, dist / (s + rate) * 60.0, dist / (s - rate) * 60.0}, 4.0,
                [](double x) { return hm(int(std::lround(x))); }, false, 8.0),
            exp0 + " Time = " + str(dist, 1) + " / " + str(smg, 2) + " = " + hm(key) +
                ".\nKey words: speed made good, time to waypoint",
            2);
    } else {
        // Positive leeway pushes her to starboard, so she heads that much further to port of the
        // course to steer: 078.5 with 4° gives 074.5.
        const double hdg = cts - leeway;
        g.q = makeQuestion(
            rng, topic,
            q0 + "The wind on her " + (leeway > 0 ? "port" : "starboard") + " side gives " +
                str(std::fabs(leeway), 0) +
                "° of leeway. What heading should be steered (to one decimal place)?",
            course1(hdg),
            wrongTexts(
                hdg, {cts + leeway, track - leeway, track + corr - leeway}, 1.0,
                [](double b) { return course1(b); }, true, 3.0),
            exp0 + " Leeway pushes her " + str(std::fabs(leeway), 0) + "° downwind, so she heads " +
                str(std::fabs(leeway), 0) + "° into the wind: " + course1(cts) + " " +
                (leeway > 0 ? "- " : "+ ") + str(std::fabs(leeway), 0) + "° = " + course1(hdg) +
                ".\nKey words: course to steer, leeway, current",
            2);
    }
    return g;
}

// p: variant (0 doubling the angle, 1 four-point bearing, 2 distance at the second bearing,
//    3 distance off when abeam), speed, minutes, first angle, second angle (on the bow)
Generated bowAngle(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double s = rng.stepped(8.0, 18.0, 0.5);
    const int m = rng.uniformInt(6, 24);
    double a1 = 0, a2 = 0;
    // Doubling the angle on the bow: the second angle is twice the first, so the distance at the
    // second bearing equals the run.
    if (v == 0) {
        a1 = rng.pick({20.0, 25.0, 30.0, 35.0, 40.0});
        a2 = 2 * a1;
    } else if (v == 1) {
        a1 = 45.0;
        a2 = 90.0;
    } else {
        // The other variants draw any pair up to 90° that is neither a doubling nor the 45°/90°
        // pair, so the sine rule must be used.
        for (;;) {
            a1 = rng.uniformInt(2, 8) * 5;
            a2 = a1 + rng.uniformInt(2, 10) * 5;
            if (a2 <= 90.0 && std::fabs(a2 - 2 * a1) > 1.0 && !(a1 == 45.0 && a2 == 90.0))
                break;
        }
    }
    const std::string side = rng.chance(50) ? "starboard" : "port";
    const double run = s * m / 60.0;
    // Sine rule in the triangle of the two positions and the light. 30° then 60° gives sin 30 /
    // sin 30 = 1, the run. 40° then 70° with a 3.0 nm run gives 3.0 × 0.643 / 0.5 = 3.86 nm.
    const double d2 = run * std::sin(rad(a1)) / std::sin(rad(a2 - a1));
    Generated g;
    g.p = {double(v), s, double(m), a1, a2};
    // Exactly 90° reads "abeam to" the side; smaller angles are given on the bow.
    auto onBow = [&](double a) {
        return a >= 90.0 ? "abeam to " + side : str(a, 0) + "° on the " + side + " bow";
    };
    const std::string topic = "Distance off by two bearings on the bow";
    const std::string q0 = "Steaming at " + str(s, 1) +
                           " knots on a steady course with no current, the officer of the watch "
                           "sees a lighthouse " +
                           onBow(a1) + ", and " + std::to_string(m) + " minutes later " +
                           onBow(a2) + ". ";
    const std::string exp =
        "Distance run = " + str(s, 1) + " x " + std::to_string(m) + " / 60 = " + str(run, 2) +
        " nm. In the triangle ship-ship-light, distance at the second bearing = run x sin(first "
        "angle) / sin(second - first angle) = " +
        str(d2, 2) +
        " nm; when the angle on the bow is doubled this equals the run (isosceles triangle), and "
        "with 45° then abeam (four-point bearing) the distance abeam equals the run. Distance off "
        "when abeam = distance at the second bearing x sin(second angle).\nKey words: doubling the "
        "angle on the bow, four-point bearing, running fix";
    if (v <= 2) {
        // Variants 0 to 2 all ask the distance at the second bearing; only the general case is
        // worth 2 points.
        g.q =
            numQ(rng, topic, q0 + "How far off the lighthouse is she at the second bearing?", d2, 1,
                 " nm",
                 {run * std::tan(rad(a1)), s * m / 100.0, run / 2.0, run * std::cos(rad(a2 - a1))},
                 exp, v == 2 ? 2 : 1);
    } else {
        // Passing distance = distance at the second bearing × sin(second angle): 3.86 × sin 70
        // gives 3.62 nm.
        g.q = numQ(rng, topic,
                   q0 + "If she holds her course, how far off will she pass the "
                        "lighthouse when it is abeam?",
                   d2 * std::sin(rad(a2)), 1, " nm", {d2, run, d2 * std::cos(rad(a2))}, exp, 2);
    }
    return g;
}

// p: variant (0 wheel-over distance, 1 wheel-over time, 2 from the rate of turn), old course,
//    new course, radius nm, speed, rate of turn °/min
Generated wheelOver(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double oc = rng.uniformInt(0, 71) * 5;
    // Alterations of 20° to 90° in steps of five, to either side.
    const double alter = rng.uniformInt(4, 18) * 5 * (rng.chance(50) ? 1 : -1);
    const double nc = norm360(oc + alter);
    const double s = rng.stepped(8.0, 16.0, 0.5);
    double r = rng.stepped(0.3, 1.5, 0.1);
    double rot = 0;
    if (v == 2) {
        rot = rng.stepped(10.0, 40.0, 5.0);
        // Radius from rate of turn: degrees a minute × 60 is degrees an hour, × π / 180 is radians
        // an hour, and speed divided by that is the radius. 12 kn at 20°/min gives 12 / 20.94 =
        // 0.573 nm.
        r = s / (rot * 60.0 * kPi / 180.0);
    }
    // Wheel-over distance is R tan(alteration / 2): a 0.5 nm radius for a 60° turn gives 0.5 × tan
    // 30 = 0.29 nm.
    const double wo = r * std::tan(rad(std::fabs(alter) / 2.0));
    Generated g;
    g.p = {double(v), oc, nc, r, s, rot};
    const std::string topic = "Wheel-over point for a planned alteration";
    const std::string q0 = "The route alters from " + deg3(oc) + "(T) to " + deg3(nc) + "(T)";
    const std::string exp =
        "Alteration = " + str(std::fabs(alter), 0) +
        "°. Turning on an arc of radius R, the ship leaves the old track at R x tan(alteration / "
        "2) "
        "before the intersection of the two legs: " +
        str(r, 3) + " x tan " + str(std::fabs(alter) / 2.0, 1) + "° = " + str(wo, 2) +
        " nm (ignoring the delay before the ship starts to turn). Radius = speed / rate of turn "
        "in radians per hour.\nKey words: wheel-over point, turning radius, rate of turn";
    if (v == 0) {
        g.q = numQ(rng, topic,
                   q0 + " with a planned turning radius of " + str(r, 1) +
                       " nm. How far before the intersection of the legs is the wheel-over point?",
                   wo, 2, " nm",
                   {r * std::tan(rad(std::fabs(alter))),
                    r * std::sin(rad(std::fabs(alter) / 2.0)) * 2.0, r},
                   exp);
    } else if (v == 1) {
        // Wheel-over time = distance / speed × 60: 0.29 nm at 10 kn is 1.7 minutes.
        g.q = numQ(
            rng, topic,
            q0 + " with a planned turning radius of " + str(r, 1) + " nm at " + str(s, 1) +
                " knots. How many minutes before reaching the intersection of the legs must the "
                "wheel go over? Give the answer to one decimal place.",
            wo / s * 60.0, 1, " min",
            {r / s * 60.0, r * std::tan(rad(std::fabs(alter))) / s * 60.0, wo * s}, exp, 2);
    } else {
        // Same wheel-over distance, with R taken from the rate of turn. Mistakes leave out the ×
        // 60, or drop π / 180, or double the key.
        g.q =
            numQ(rng, topic,
                 q0 + " at " + str(s, 1) + " knots, turning at a steady " + str(rot, 0) +
                     "° per minute. How far before the intersection of the legs is the wheel-over "
                     "point?",
                 wo, 2, " nm",
                 {s / rot * std::tan(rad(std::fabs(alter) / 2.0)),
                  s / (rot * 60.0) * std::tan(rad(std::fabs(alter) / 2.0)), wo * 2.0},
                 exp + " Here R = " + str(s, 1) + " / (" + str(rot, 0) +
                     " x 60 x π / 180) = " + str(r, 3) + " nm.",
                 2);
    }
    return g;
}

// ---- emergencies ----------------------------------------------------------------------------

// p: variant (0 drift distance, 1 direction of the datum, 2 drift by arrival, 3 person in the
//    water, current only), current set, current rate, wind-from direction, leeway rate, hours,
//    distance to the datum, own speed
Generated sarDatum(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double set = rng.uniformInt(0, 71) * 5;
    const double rate = rng.stepped(0.3, 2.0, 0.1);
    double wind = 0, lw = 0;
    // For the liferaft variants, wind and leeway start at zero and are drawn until the leeway is
    // non-zero and its downwind direction lies at least 20° from the set, so adding the two speeds
    // gives a wrong distance. The person-in-water variant keeps both at zero.
    while (v != 3 && (gapDeg(wind + 180.0, set) < 20.0 || lw == 0)) {
        wind = rng.uniformInt(0, 35) * 10;
        lw = rng.stepped(0.3, 1.5, 0.1);
    }
    const double h = rng.stepped(1.0, 6.0, 0.5);
    const double dist = rng.stepped(10.0, 60.0, 1.0);
    const double sp = rng.stepped(10.0, 20.0, 0.5);
    // Drift is the current vector plus leeway towards wind + 180, the direction the wind blows
    // towards.
    const Vec drift = polar(set, rate) + polar(wind + 180.0, lw);
    Generated g;
    g.p = {double(v), set, rate, wind, lw, h, dist, sp};
    const std::string topic = "Search datum: drift of a liferaft or person";
    const std::string craft = "a liferaft without drogue";
    const std::string q0 = "The last known position of " + craft + " was " + str(h, 1) +
                           " hours ago. The total water current sets " + deg3(set) + "(T) at " +
                           str(rate, 1) + " knots; the wind is from " + deg3(wind) +
                           "(T) and the raft's leeway is " + str(lw, 1) +
                           " knots directly downwind. ";
    const std::string exp0 =
        "IAMSAR Manual: the datum moves with the total water current plus leeway (downwind, "
        "away from the wind direction). Drift velocity = " +
        deg3(set) + " at " + str(rate, 1) + " kn + " + deg3(wind + 180.0) + " at " + str(lw, 1) +
        " kn = " + deg3(bearingOf(drift)) + " at " + str(length(drift), 2) + " kn.";
    if (v == 0) {
        // Mistakes: the two speeds added as if in line, the current alone, and leeway taken
        // upwind.
        g.q = numQ(rng, topic, q0 + "How far has the raft drifted from the last known position?",
                   length(drift) * h, 1, " nm",
                   {(rate + lw) * h, rate * h, length(polar(set, rate) + polar(wind, lw)) * h},
                   exp0 + " Distance = " + str(length(drift), 2) + " x " + str(h, 1) + " = " +
                       str(length(drift) * h, 1) +
                       " nm.\nKey words: datum, total water current, leeway",
                   2);
    } else if (v == 1) {
        const double key = bearingOf(drift);
        g.q = makeQuestion(
            rng, topic,
            q0 + "In which direction from the last known position does the datum lie (to the "
                 "nearest degree)?",
            deg3(key) + "(T)",
            wrongTexts(
                key,
                {bearingOf(polar(set, rate) + polar(wind, lw)), set, norm360(key + 180.0),
                 norm360(wind + 180.0)},
                4.0, [](double b) { return deg3(b) + "(T)"; }, true, 10.0),
            exp0 + "\nKey words: datum, drift direction, leeway downwind", 2);
    } else if (v == 2) {
        // Total drift time is the hours already elapsed plus own ship's time on passage, distance
        // / speed.
        const double t = h + dist / sp;
        g.q = numQ(
            rng, topic,
            q0 + "Own ship is " + str(dist, 0) + " nm away and makes " + str(sp, 1) +
                " knots. How far from the last known position will the raft be when she arrives?",
            length(drift) * t, 1, " nm",
            {length(drift) * h, length(drift) * dist / sp, (rate + lw) * t},
            exp0 + " Time = " + str(h, 1) + " h elapsed + " + str(dist, 0) + " / " + str(sp, 1) +
                " = " + str(t, 2) + " h; drift = " + str(length(drift), 2) + " x " + str(t, 2) +
                " = " + str(length(drift) * t, 1) +
                " nm.\nKey words: datum at arrival, drift, time on scene",
            2);
    } else {
        g.q = numQ(
            rng, topic,
            "A person in the water was last seen " + str(h, 1) +
                " hours ago. The total water current sets " + deg3(set) + "(T) at " + str(rate, 1) +
                " knots; a person in the water has negligible leeway. How far has the person "
                "drifted?",
            rate * h, 1, " nm", {rate * h * 1.852, rate / h, rate * h + 1.0},
            "IAMSAR Manual: a person in the water drifts with the total water current, leeway "
            "being negligible. Distance = " +
                str(rate, 1) + " x " + str(h, 1) + " = " + str(rate * h, 1) + " nm towards " +
                deg3(set) + ".\nKey words: person in the water, drift, total water current");
    }
    return g;
}

// p: variant (0 course, 1 distance, 2 ETA, 3 speed needed), own latitude, own longitude,
//    distress latitude, distress longitude, speed, clock minutes now, hours allowed
Generated rescueCourse(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double lat1 = (rng.uniformInt(5 * 60, 55 * 60) + rng.uniformInt(0, 9) / 10.0) / 60.0 *
                        (rng.chance(70) ? 1 : -1);
    const double lon1 = (rng.uniformInt(3 * 60, 175 * 60) + rng.uniformInt(0, 9) / 10.0) / 60.0 *
                        (rng.chance(50) ? 1 : -1);
    double dlat = 0, dlonMin = 0;
    // Redrawn until the differences of latitude and longitude, both in minutes, reach 20 together.
    // Both start at zero, which forces at least one draw.
    while (std::hypot(dlat, dlonMin) < 20.0) {
        dlat = rng.uniformInt(-900, 900) / 10.0;  // minutes
        dlonMin = rng.uniformInt(-1200, 1200) / 10.0;
    }
    const double lat2 = lat1 + dlat / 60.0, lon2 = lon1 + dlonMin / 60.0;
    const double mid = (lat1 + lat2) / 2.0;
    // Departure = d.long × cos(mean latitude): 60' of longitude at 60° gives 30 nm.
    const double dep = dlonMin * std::cos(rad(mid));
    // atan2(departure, d.lat) puts the course in the right quadrant from the signs: d.lat -30 with
    // departure +30 gives 135°.
    const double course = norm360(degOf(std::atan2(dep, dlat)));
    const double dist = std::hypot(dep, dlat);
    const double sp = rng.stepped(10.0, 20.0, 0.5);
    const int now = rng.uniformInt(0, 287) * 5;
    Generated g;
    g.p = {double(v), lat1, lon1, lat2, lon2, sp, double(now), 0.0};
    const std::string topic = "Course, distance and ETA to a distress position";
    const std::string q0 = "At " + hhmm(now) + " own ship in " + latLon(lat1, true) + ", " +
                           latLon(lon1, false) + " receives a distress alert from " +
                           latLon(lat2, true) + ", " + latLon(lon2, false) + ". ";
    const std::string exp0 =
        "Plane sailing: d.lat = " + str(dlat, 1) + "' (+ north); d.long = " + str(dlonMin, 1) +
        "' (+ east); mean latitude " + str(std::fabs(mid), 2) +
        "°; departure = d.long x cos(mean "
        "lat) = " +
        str(dep, 2) +
        " nm. Course = atan(departure / d.lat), taken into the quadrant given by the "
        "signs (" +
        std::string(dlat >= 0 ? "N" : "S") + " and " + (dep >= 0 ? "E" : "W") +
        "): " + course1(course) + "; distance = sqrt(d.lat² + dep²) = " + str(dist, 1) +
        " nm. SOLAS regulation V/33 obliges her to proceed with all speed.";
    if (v == 0) {
        // Course mistakes: d.long used without the cosine, the reciprocal, the arguments of atan2
        // swapped, and the course mirrored about north.
        g.q = makeQuestion(rng, topic,
                           q0 + "What true course should she steer (to the nearest degree)?",
                           deg3(course) + "(T)",
                           wrongTexts(
                               course,
                               {norm360(degOf(std::atan2(dlonMin, dlat))), norm360(course + 180.0),
                                norm360(degOf(std::atan2(dlat, dep))), norm360(360.0 - course)},
                               4.0, [](double b) { return deg3(b) + "(T)"; }, true, 10.0),
                           exp0 + "\nKey words: plane sailing, departure, course", 2);
    } else if (v == 1) {
        g.q = numQ(rng, topic, q0 + "What distance must she run?", dist, 1, " nm",
                   {std::hypot(dlonMin, dlat), std::fabs(dlat) + std::fabs(dep),
                    std::fabs(dlat) + std::fabs(dlonMin)},
                   exp0 + "\nKey words: plane sailing, distance", 2);
    } else if (v == 2) {
        const int key = now + int(std::lround(dist / sp * 60.0));
        g.q = makeQuestion(
            rng, topic,
            q0 + "Making " + str(sp, 1) +
                " knots, at what time does she arrive (to the nearest minute)?",
            hhmm(key),
            wrongTexts(
                key,
                {now + std::hypot(dlonMin, dlat) / sp * 60.0,
                 now + (std::fabs(dlat) + std::fabs(dep)) / sp * 60.0, double(key + 60)},
                4.0, [](double x) { return hhmm(int(std::lround(x))); }, false, 10.0),
            exp0 + " Time = " + str(dist, 1) + " / " + str(sp, 1) + " = " + hm(key - now) +
                "; ETA " + hhmm(key) + ".\nKey words: plane sailing, ETA",
            2);
    } else {
        // The time allowed is the passage time rounded up to the next half hour, so the required
        // speed never exceeds the drawn speed: 2.3 h becomes 2.5 h.
        const double hrs = std::ceil(dist / sp * 2.0) / 2.0;
        // Stores the allowed hours in the last parameter slot, which stays zero for the other
        // variants.
        g.p[7] = hrs;
        const double need = dist / hrs;
        g.q = numQ(rng, topic,
                   q0 + "The rescue coordination centre asks her to be on scene by " +
                       hhmm(now + int(hrs * 60)) + ". What speed must she make?",
                   need, 1, " kn",
                   {std::hypot(dlonMin, dlat) / hrs, (std::fabs(dlat) + std::fabs(dep)) / hrs,
                    dist / (hrs + 1.0)},
                   exp0 + " Time available = " + str(hrs, 1) + " h; speed = " + str(dist, 1) +
                       " / " + str(hrs, 1) + " = " + str(need, 1) +
                       " kn.\nKey words: plane sailing, required speed",
                   2);
    }
    return g;
}

// p: variant (0 distance astern, 1 minutes to return, 2 course back through the water), speed,
//    minutes before the alarm, return speed, course, current set, current rate
Generated mobReturn(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double s = rng.stepped(10.0, 20.0, 0.5);
    const int m = rng.uniformInt(2, 15);
    const double back = rng.stepped(5.0, 10.0, 0.5);
    const double course = rng.uniformInt(0, 359);
    const double set = rng.uniformInt(0, 71) * 5;
    const double rate = rng.stepped(1.0, 3.0, 0.5);
    // Distance astern = speed × minutes / 60: 15 kn for 8 minutes gives 2.00 nm.
    const double d = s * m / 60.0;
    Generated g;
    g.p = {double(v), s, double(m), back, course, set, rate};
    const std::string topic = "Person overboard: distance and time to return";
    const std::string q0 = "A person fell overboard unseen; the alarm is raised " +
                           std::to_string(m) + " minutes later. Own ship steers " + deg3(course) +
                           "(T) at " + str(s, 1) + " knots through the water";
    const std::string exp0 =
        "The person and the ship drift with the same current, so relative to the water the "
        "person lies back along the ship's heading: distance = speed x time = " +
        str(s, 1) + " x " + std::to_string(m) + " / 60 = " + str(d, 2) +
        " nm, on the reciprocal of the course steered.";
    if (v == 0) {
        g.q = numQ(rng, topic,
                   q0 + ". How far astern of the ship is the person when the alarm is "
                        "raised (to two decimal places)?",
                   d, 2, " nm", {s * m / 100.0, s / m, d * 1.852},
                   exp0 +
                       "\nKey words: person overboard, delayed action, distance "
                       "astern");
    } else if (v == 1) {
        g.q = numQ(
            rng, topic,
            q0 + ". After turning, she runs back at " + str(back, 1) +
                " knots. Ignoring the turn, how many minutes does the run back take? Give the "
                "answer to the nearest minute.",
            d / back * 60.0, 0, " min", {double(m), d / s * 60.0 + 1.0 + 5.0, d / back * 100.0},
            exp0 + " Time back = " + str(d, 2) + " / " + str(back, 1) + " x 60 = " +
                str(d / back * 60.0, 1) + " min.\nKey words: person overboard, return time",
            2);
    } else {
        // The key ignores the current because ship and person drift together, so the reciprocal of
        // the course steered leads back.
        const double key = norm360(course + 180.0);
        const Vec ground = polar(key, back) + polar(set, rate);
        // A course-to-steer correction against the current, kept as a wrong answer. The sine ratio
        // is clamped to ±0.9 so asin always returns a value.
        const double corrected = norm360(
            key - degOf(std::asin(std::clamp(rate * std::sin(rad(set - key)) / back, -0.9, 0.9))));
        // Mistakes: the corrected course, the ground track, the original course, and a partial
        // turn towards the set.
        g.q = makeQuestion(
            rng, topic,
            q0 + "; a current sets " + deg3(set) + "(T) at " + str(rate, 1) +
                " knots. After the turn, what course through the water leads back to the person "
                "(to the nearest degree)?",
            deg3(key) + "(T)",
            wrongTexts(
                key, {corrected, bearingOf(ground), course, norm360(key + 2 * (set - key) / 6.0)},
                4.0, [](double b) { return deg3(b) + "(T)"; }, true, 15.0),
            exp0 +
                " No allowance is made for the current: it carries ship and person alike.\nKey "
                "words: person overboard, reciprocal course, current");
    }
    return g;
}

// p: variant (0 inflow, 1 time to flood, 2 time with pumps running, 3 inflow from soundings),
//    hole diameter cm, head m, volume m³, permeability, pump m³/h, rise cm, minutes, area m²
Generated flooding(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double dia = rng.stepped(5.0, 30.0, 1.0);
    const double head = rng.stepped(2.0, 9.0, 0.5);
    const double vol = rng.uniformInt(20, 120) * 10;
    const double perm = rng.pick({0.6, 0.85, 0.95});
    // Area of a hole whose diameter is given in centimetres, converted to metres: 20 cm gives π ×
    // 0.2² / 4 = 0.0314 m².
    const double area = kPi * std::pow(dia / 100.0, 2) / 4.0;
    // Orifice flow is 0.6 × A × sqrt(2 × 9.81 × head) in m³/s, times 3600 for an hour: 20 cm at a
    // 4.5 m head gives about 638 m³/h.
    const double q = 0.6 * area * std::sqrt(2 * 9.81 * head) * 3600.0;  // m³/h
    Generated g;
    const std::string topic = "Flooding rate through a hole below the waterline";
    const std::string q0 = "After a collision, a hole " + str(dia, 0) + " cm in diameter lies " +
                           str(head, 1) + " m below the waterline. ";
    const std::string exp0 = "Inflow Q = Cd x A x sqrt(2gh) with Cd = 0.6: A = π x " +
                             str(dia / 100.0, 2) + "² / 4 = " + str(area, 4) + " m²; Q = 0.6 x " +
                             str(area, 4) + " x sqrt(2 x 9.81 x " + str(head, 1) +
                             ") = " + str(q / 3600.0, 4) + " m³/s = " + str(q, 0) + " m³/h.";
    if (v == 0) {
        g.p = {0.0, dia, head, 0, 0, 0, 0, 0, 0};
        g.q = numQ(
            rng, topic,
            q0 + "Taking Cd = 0.6 and the head as constant, what is the inflow in m³/h? Give the "
                 "answer to the nearest whole number.",
            q, 0, " m³/h",
            {q / 0.6, q / 3600.0 * 60.0, 0.6 * area * 2 * 9.81 * head * 3600.0, q * 4.0},
            exp0 + "\nKey words: flooding, orifice flow, sqrt(2gh)", 2);
    } else if (v == 1 || v == 2) {
        // Pump capacity is a fraction of the inflow rounded to 5 m³/h, so the net inflow stays
        // positive; the other variants have no pumps.
        const double pump = v == 2 ? std::round(q * rng.stepped(0.2, 0.7, 0.1) / 5.0) * 5.0 : 0.0;
        g.p = {double(v), dia, head, vol, perm, pump, 0, 0, 0};
        const double net = q - pump;
        // Minutes to fill = volume × permeability / net inflow × 60: 400 m³ at 0.85 with 600 m³/h
        // net gives 34 minutes.
        const double t = vol * perm / net * 60.0;
        g.q = numQ(
            rng, topic,
            q0 + "The compartment is " + str(vol, 0) + " m³ with a permeability of " +
                str(perm, 2) + (v == 2 ? " and the pumps remove " + str(pump, 0) + " m³/h" : "") +
                ". Taking Cd = 0.6 and the head as constant, how many minutes until it is full? "
                "Give the answer to the nearest minute.",
            t, 0, " min",
            {vol / net * 60.0, vol * perm / q * 60.0 + (v == 2 ? 0.0 : 30.0),
             vol * perm / (q + pump) * 60.0 + 7.0},
            exp0 + " Water to fill = " + str(vol, 0) + " x " + str(perm, 2) + " = " +
                str(vol * perm, 0) + " m³" +
                (v == 2 ? "; net inflow = " + str(q, 0) + " - " + str(pump, 0) + " = " +
                              str(net, 0) + " m³/h"
                        : "") +
                "; time = " + str(vol * perm, 0) + " / " + str(net, 0) + " x 60 = " + str(t, 0) +
                " min.\nKey words: flooding, permeability, time to flood",
            2);
    } else {
        const double rise = rng.uniformInt(5, 60);
        const double mins = rng.pick({5.0, 10.0, 15.0, 20.0, 30.0});
        const double a = rng.uniformInt(30, 200);
        g.p = {3.0, 0, 0, 0, perm, 0, rise, mins, a};
        // Inflow from soundings = rise in metres × floor area × permeability / hours: 20 cm over
        // 100 m² at 0.6 in 10 minutes gives 12 m³ × 6 = 72 m³/h.
        const double inflow = rise / 100.0 * a * perm / (mins / 60.0);
        g.q = numQ(
            rng, topic,
            "Soundings of a damaged hold show the water rising " + str(rise, 0) + " cm in " +
                str(mins, 0) + " minutes. The hold's floor area is " + str(a, 0) +
                " m² and the permeability of its cargo " + str(perm, 2) +
                ". What is the inflow in m³/h? Give the answer to the nearest whole number.",
            inflow, 0, " m³/h",
            {rise / 100.0 * a / (mins / 60.0), rise / 100.0 * a * perm * mins / 60.0,
             rise * a * perm / (mins / 60.0) / 10.0},
            "Water volume = rise x area x permeability = " + str(rise / 100.0, 2) + " x " +
                str(a, 0) + " x " + str(perm, 2) + " = " + str(rise / 100.0 * a * perm, 1) +
                " m³ in " + str(mins, 0) + " min; x 60 / " + str(mins, 0) + " = " + str(inflow, 0) +
                " m³/h. Comparing this with the pumps' capacity tells whether they can hold the "
                "flooding.\nKey words: soundings, rate of rise, permeability, inflow");
    }
    return g;
}

// p: variant (0 ground reaction, 1 weight to remove, 2 tide needed), TPC, draught before,
//    draught now or reduction cm, charted depth
Generated grounding(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double tpc = rng.stepped(15.0, 60.0, 0.5);
    const double before = rng.stepped(6.0, 14.0, 0.01);
    Generated g;
    const std::string topic = "Aground: ground reaction, lightening and tide";
    if (v == 0) {
        const double fall = rng.uniformInt(5, 60);
        // The draught read aground is the afloat draught less the fall in centimetres.
        const double now = before - fall / 100.0;
        g.p = {0.0, tpc, before, now, 0.0};
        // Ground reaction = fall in draught (cm) × TPC: 30 cm at 40 t/cm gives 1200 t.
        g.q = numQ(
            rng, topic,
            "Afloat, own ship's mean draught was " + str(before, 2) +
                " m. Aground on a falling "
                "tide, her mean draught now reads " +
                str(now, 2) + " m. TPC is " + str(tpc, 1) +
                ". What is the ground reaction? Give the answer to the nearest tonne.",
            fall * tpc, 0, " t", {fall * tpc / 100.0, fall / tpc * 100.0, now * tpc},
            "The ground takes the weight that the lost buoyancy no longer carries: reaction = "
            "reduction in mean draught (cm) x TPC = " +
                str(fall, 0) + " x " + str(tpc, 1) + " = " + str(fall * tpc, 0) +
                " t. It also reduces the ship's stability as it acts like removing weight at the "
                "keel.\nKey words: grounding, ground reaction, TPC");
    } else if (v == 1) {
        const double cm = rng.uniformInt(10, 80);
        g.p = {1.0, tpc, before, cm, 0.0};
        // Weight to discharge = reduction in draught (cm) × TPC, treated as parallel sinkage.
        g.q = numQ(
            rng, topic,
            "Own ship is aground with a mean draught of " + str(before, 2) +
                " m; to refloat she needs to reduce it by " + str(cm, 0) + " cm. TPC is " +
                str(tpc, 1) +
                ". How much ballast or cargo must be discharged? Give the answer to "
                "the nearest tonne.",
            cm * tpc, 0, " t", {cm * tpc / 100.0, cm / tpc * 100.0, cm * tpc * 1.025 + 40.0},
            "Weight to remove = reduction in draught (cm) x TPC = " + str(cm, 0) + " x " +
                str(tpc, 1) + " = " + str(cm * tpc, 0) +
                " t (parallel sinkage; trim is ignored).\nKey words: grounding, refloating, TPC");
    } else {
        // The charted depth is shallower than the draught, so the tide needed is positive.
        const double depth = roundTo(before - rng.stepped(0.3, 3.0, 0.1), 1);
        const double margin = rng.pick({0.0, 0.2, 0.3, 0.5});
        g.p = {2.0, tpc, before, margin, depth};
        // Tide needed = draught + clearance - charted depth: 9.5 + 0.3 - 8.0 = 1.80 m.
        g.q = numQ(
            rng, topic,
            "Own ship, draught " + str(before, 2) + " m, is aground where the charted depth is " +
                str(depth, 1) + " m. What height of tide is needed to float her with " +
                (margin > 0 ? str(margin, 1) + " m" : std::string("no")) +
                " clearance under the keel?",
            before - depth + margin, 2, " m",
            {before + depth + margin, before - depth, depth - margin},
            "Depth of water = charted depth + height of tide, so the tide must reach draught + "
            "clearance - charted depth = " +
                str(before, 2) + " + " + str(margin, 1) + " - " + str(depth, 1) + " = " +
                str(before - depth + margin, 2) +
                " m.\nKey words: grounding, height of tide, "
                "charted depth");
    }
    return g;
}

// p: variant (0 water added, 1 sinkage, 2 minutes to a limit, 3 GM lost to free surface),
//    hoses, m³/h per hose, hours, TPC, limit t, length m, breadth m, displacement t
Generated portFire(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const int hoses = rng.uniformInt(2, 8);
    const double rate = rng.pick({10.0, 12.0, 15.0, 20.0, 25.0});
    const double hours = rng.stepped(0.5, 4.0, 0.5);
    const double tpc = rng.stepped(15.0, 50.0, 0.5);
    // Water mass = hoses × rate × hours × 1.025 t/m³: four hoses of 15 m³/h for 2 hours give 123
    // t.
    const double mass = hoses * rate * hours * 1.025;
    Generated g;
    const std::string topic = "Fire-fighting water in port: weight and stability";
    const std::string q0 = "Fighting a fire in port, the fire brigade runs " +
                           std::to_string(hoses) + " hoses of " + str(rate, 0) +
                           " m³/h each with sea water (1.025 t/m³)";
    if (v == 0) {
        g.p = {0.0, double(hoses), rate, hours, tpc, 0, 0, 0, 0};
        g.q =
            numQ(rng, topic,
                 q0 + " for " + str(hours, 1) +
                     " hours and none drains overboard. What mass of water is added? "
                     "Give the answer to the nearest tonne.",
                 mass, 0, " t", {hoses * rate * hours, rate * hours * 1.025, hoses * rate * 1.025},
                 "Mass = hoses x rate x time x density = " + std::to_string(hoses) + " x " +
                     str(rate, 0) + " x " + str(hours, 1) + " x 1.025 = " + str(mass, 0) +
                     " t. The officer in port must watch the ship's draught, list "
                     "and free surface as water accumulates.\nKey words: "
                     "fire-fighting water, added weight, stability");
    } else if (v == 1) {
        g.p = {1.0, double(hoses), rate, hours, tpc, 0, 0, 0, 0};
        // Sinkage in centimetres = mass / TPC: 123 t at 30 t/cm gives 4.1 cm.
        g.q =
            numQ(rng, topic,
                 q0 + " for " + str(hours, 1) +
                     " hours and none drains overboard. "
                     "TPC is " +
                     str(tpc, 1) + ". By how much does the mean draught increase?",
                 mass / tpc, 1, " cm",
                 {mass / tpc / 100.0 * 10.0, mass * tpc / 1000.0, hoses * rate * hours / tpc * 2.0},
                 "Mass = " + std::to_string(hoses) + " x " + str(rate, 0) + " x " + str(hours, 1) +
                     " x 1.025 = " + str(mass, 1) + " t; sinkage = mass / TPC = " + str(mass, 1) +
                     " / " + str(tpc, 1) + " = " + str(mass / tpc, 1) +
                     " cm.\nKey words: fire-fighting water, sinkage, TPC",
                 2);
    } else if (v == 2) {
        const double limit = rng.uniformInt(10, 80) * 10;
        g.p = {2.0, double(hoses), rate, 0, tpc, limit, 0, 0, 0};
        // Minutes to the limit = limit / hourly mass × 60: 300 t at 61.5 t/h takes about 293
        // minutes.
        const double t = limit / (hoses * rate * 1.025) * 60.0;
        g.q = numQ(
            rng, topic,
            q0 + " and none drains overboard. The chief mate allows at most " + str(limit, 0) +
                " t of water before stability becomes doubtful. After how many "
                "minutes is that reached? Give the answer to the nearest minute.",
            t, 0, " min",
            {limit / (hoses * rate) * 60.0 + 4.0, limit / (rate * 1.025) * 60.0,
             limit / (hoses * rate * 1.025) * 100.0},
            "Rate of accumulation = " + std::to_string(hoses) + " x " + str(rate, 0) +
                " x 1.025 = " + str(hoses * rate * 1.025, 1) + " t/h; time = " + str(limit, 0) +
                " / " + str(hoses * rate * 1.025, 1) + " x 60 = " + str(t, 0) +
                " min.\nKey words: fire-fighting water, accumulation, "
                "stability limit");
    } else {
        const double l = rng.uniformInt(10, 30), b = rng.uniformInt(8, 20);
        const double disp = rng.uniformInt(40, 300) * 100;
        g.p = {3.0, 0, 0, 0, 0, 0, l, b, disp};
        // Free surface moment = 1.025 × l × b³ / 12: a deck 20 m by 10 m gives 1708 t m, which
        // over 20,000 t costs 0.085 m of GM.
        const double fsm = 1.025 * l * b * b * b / 12.0;
        g.q = numQ(rng, topic,
                   "Fire-fighting sea water (1.025 t/m³) lies slack on a deck " + str(l, 0) +
                       " m long and " + str(b, 0) + " m wide. The ship displaces " + str(disp, 0) +
                       " t. What is the loss of GM due to its free surface? Give the "
                       "answer to three decimal places.",
                   fsm / disp, 3, " m",
                   {fsm / disp / 1.025 * 1.2, 1.025 * l * l * l * b / 12.0 / disp,
                    1.025 * l * b * b / 12.0 / disp},
                   "Free surface moment = density x l x b³ / 12 = 1.025 x " + str(l, 0) + " x " +
                       str(b, 0) + "³ / 12 = " + str(fsm, 0) +
                       " t m; loss of GM = FSM / displacement = " + str(fsm, 0) + " / " +
                       str(disp, 0) + " = " + str(fsm / disp, 3) +
                       " m. Breadth counts as its cube, so subdividing or draining the "
                       "deck matters most.\nKey words: free surface, fire-fighting "
                       "water, GM",
                   2);
    }
    return g;
}

// p: variant (0 lifeboat capacity each side, 1 liferafts for 25 %, 2 child lifejackets,
//    3 additional lifejackets), persons on board, passengers, raft capacity
Generated passengerLsa(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Passenger numbers are tens plus a random unit digit, so totals are seldom round and the
    // rounding up is exercised.
    const int pax = rng.uniformInt(40, 300) * 10 + rng.uniformInt(0, 9);
    const int crew = rng.uniformInt(20, 120) * 5 + rng.uniformInt(0, 4);
    const int total = pax + crew;
    const int raft = rng.pick({25, 35, 50, 65, 100});
    Generated g;
    g.p = {double(v), double(total), double(pax), double(raft)};
    const std::string topic = "Passenger ship: survival craft and lifejackets carried";
    const std::string q0 =
        "A passenger ship on international voyages (not short international "
        "voyages) carries " +
        std::to_string(pax) + " passengers and " + std::to_string(crew) + " crew. ";
    // Rounds up, with a small tolerance so that a product such as pax × 0.10, landing a hair above
    // a whole number through floating point, is not pushed to the next whole number.
    auto ceilDiv = [](double a, double b) { return std::ceil(a / b - 1e-9); };
    if (v == 0) {
        // Half the total on each side, rounded up: 1235 persons need 618.
        const double key = ceilDiv(total, 2.0);
        g.q = numQ(
            rng, topic,
            q0 + "What is the least aggregate lifeboat capacity required on "
                 "EACH side, where lifeboats are not partly replaced by "
                 "liferafts? Give the answer as a whole number of persons.",
            key, 0, " persons",
            {double(total), ceilDiv(pax, 2.0), ceilDiv(total, 4.0), ceilDiv(total * 0.375, 1.0)},
            "SOLAS regulation III/21.1.1: lifeboats on each side of aggregate "
            "capacity for at least 50 % of the total number of persons on board: "
            "50 % x " +
                std::to_string(total) + " = " + str(key, 0) +
                " (rounded up).\nKey words: SOLAS III/21, lifeboat capacity, "
                "each side");
    } else if (v == 1) {
        // Liferafts for 25 % of the total, rounded up: 1235 × 0.25 = 308.75, and 308.75 / 35 =
        // 8.82, so 9 rafts of 35.
        const double key = ceilDiv(total * 0.25, raft);
        // A mistake that would equal the key is replaced by one clear of it: key + 2 when the
        // passenger-only count matches, and key + 4 when rounding down matches (which happens only
        // for a whole quotient).
        g.q = numQ(
            rng, topic,
            q0 + "Besides her lifeboats, how many " + std::to_string(raft) +
                "-person liferafts does she need at least, for the additional 25 "
                "% of persons on board? Give the answer as a whole number.",
            key, 0, " liferafts",
            {ceilDiv(pax * 0.25, raft) == key ? key + 2 : ceilDiv(pax * 0.25, raft),
             ceilDiv(total * 0.5, raft),
             std::floor(total * 0.25 / raft) == key ? key + 4 : std::floor(total * 0.25 / raft),
             ceilDiv(total, raft)},
            "SOLAS regulation III/21.1.1: in addition to the lifeboats, "
            "liferafts of aggregate capacity for at least 25 % of the total "
            "number of persons on board: 25 % x " +
                std::to_string(total) + " = " + str(total * 0.25, 2) + " persons; / " +
                std::to_string(raft) + " = " + str(total * 0.25 / raft, 2) + ", rounded UP to " +
                str(key, 0) + ".\nKey words: SOLAS III/21, liferafts, 25 %");
    } else if (v == 2) {
        // Child lifejackets are 10 % of passengers, not of all persons on board.
        const double key = ceilDiv(pax * 0.10, 1.0);
        // The total-based count is used as a mistake only when it exceeds the key by 4 or more;
        // otherwise key + 15 takes its place.
        g.q = numQ(rng, topic,
                   q0 + "If there are fewer children on board, how many lifejackets "
                        "suitable for children must she carry at least? Give the answer "
                        "as a whole number.",
                   key, 0, " lifejackets",
                   {ceilDiv(total * 0.10, 1.0) - key < 4 ? key + 15 : ceilDiv(total * 0.10, 1.0),
                    ceilDiv(pax * 0.05, 1.0), ceilDiv(pax * 0.025, 1.0)},
                   "SOLAS regulation III/7.2.1: lifejackets suitable for children equal "
                   "to at least 10 % of the number of PASSENGERS on board (or more, to "
                   "have one for each child): 10 % x " +
                       std::to_string(pax) + " = " + str(key, 0) +
                       " (rounded up).\nKey words: SOLAS III/7, child lifejackets, 10 % "
                       "of passengers");
    } else {
        // Additional lifejackets are 5 % of all persons on board, rounded up: 1235 persons give
        // 62.
        const double key = ceilDiv(total * 0.05, 1.0);
        g.q = numQ(rng, topic,
                   q0 + "Besides a lifejacket for every person on board, how many "
                        "additional lifejackets must she carry at least, stowed on deck "
                        "or at muster stations? Give the answer as a whole number.",
                   key, 0, " lifejackets",
                   {ceilDiv(pax * 0.05, 1.0) - key < 4 ? key + 10 : ceilDiv(pax * 0.05, 1.0),
                    ceilDiv(total * 0.10, 1.0), ceilDiv(total * 0.025, 1.0)},
                   "SOLAS regulation III/22.2: passenger ships carry, in addition, "
                   "lifejackets for at least 5 % of the TOTAL number of persons on "
                   "board: 5 % x " +
                       std::to_string(total) + " = " + str(key, 0) +
                       " (rounded up).\nKey words: SOLAS III/22, additional "
                       "lifejackets, 5 %");
    }
    return g;
}

// p: variant (0 number of legs, 1 track length, 2 hours, 3 track spacing), area length nm,
//    area width nm, track spacing nm, speed kn, hours
Generated parallelSweep(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double s = rng.stepped(1.0, 5.0, 0.5);
    const int legs = rng.uniformInt(4, 20);
    // The width is spacing × legs, so it divides exactly and the leg count is whole.
    const double w = s * legs;
    const double l = rng.uniformInt(5, 40);
    const double sp = rng.stepped(8.0, 18.0, 0.5);
    Generated g;
    const std::string topic = "Parallel sweep search: legs, track and time";
    const std::string exp0 =
        "IAMSAR parallel sweep (PS): legs run parallel to the long side of the area, spaced by "
        "the track spacing S, the first and last S/2 inside the edges, so legs = width / S; track "
        "= legs x length (the short crossing legs ignored); time = track / speed.";
    // The spacing variant uses its own area and time, stores a different set of values, and
    // returns early.
    if (v == 3) {
        const double hours = rng.stepped(3.0, 12.0, 0.5);
        const double a = rng.uniformInt(10, 60) * 10;
        g.p = {3.0, a, 0.0, 0.0, sp, hours};
        // Spacing = area / (speed × hours): 300 square miles in 5 hours at 12 kn gives 5.0 nm.
        g.q = numQ(rng, topic,
                   "A search area of " + str(a, 0) + " square nautical miles is to be covered in " +
                       str(hours, 1) + " hours at " + str(sp, 1) +
                       " knots. What track spacing allows it? Give the answer to one "
                       "decimal place.",
                   a / (sp * hours), 1, " nm",
                   {sp * hours / a * 10.0, a / sp / hours / 2.0, a / (sp * hours) * 2.0},
                   exp0 + " Area = S x speed x time, so S = " + str(a, 0) + " / (" + str(sp, 1) +
                       " x " + str(hours, 1) + ") = " + str(a / (sp * hours), 1) +
                       " nm.\nKey words: IAMSAR, track spacing, search effort");
        return g;
    }
    g.p = {double(v), l, w, s, sp, 0.0};
    const std::string q0 = "A rectangular search area is " + str(l, 0) + " nm long and " +
                           str(w, 1) + " nm wide; the track spacing is " + str(s, 1) + " nm";
    if (v == 0) {
        // Mistakes: one leg too many, length / spacing, and half the legs, replaced by double the
        // legs when half would be under 3.5.
        g.q = numQ(rng, topic, q0 + ". How many search legs does a parallel sweep need?", legs, 0,
                   " legs",
                   {double(legs + 1), l / s, w / s / 2.0 < 3.5 ? double(legs * 2) : w / s / 2.0},
                   exp0 + " Legs = " + str(w, 1) + " / " + str(s, 1) + " = " +
                       std::to_string(legs) + ".\nKey words: IAMSAR, parallel sweep, legs");
    } else if (v == 1) {
        g.q = numQ(rng, topic, q0 + ". What is the total length of the search legs?", legs * l, 0,
                   " nm", {l * w, (legs + 1) * l, legs * w},
                   exp0 + " Track = " + std::to_string(legs) + " x " + str(l, 0) + " = " +
                       str(legs * l, 0) + " nm.\nKey words: IAMSAR, parallel sweep, track length");
    } else {
        // Hours = legs × length / speed: 10 legs of 20 nm at 12.5 kn take 16.0 h.
        g.q = numQ(rng, topic,
                   q0 + ", and the search is made at " + str(sp, 1) +
                       " knots. How many hours will the legs take?",
                   legs * l / sp, 1, " h",
                   {l * w / sp * 2.0, legs * l / sp * 60.0 / 100.0, (legs + 1) * l / sp + 1.0},
                   exp0 + " Time = " + std::to_string(legs) + " x " + str(l, 0) + " / " +
                       str(sp, 1) + " = " + str(legs * l / sp, 1) +
                       " h.\nKey words: IAMSAR, parallel sweep, search time",
                   2);
    }
    return g;
}

constexpr std::array<const char*, 4> kSideSpaces{"a wing ballast tank", "a side void space",
                                                 "a wing cargo tank", "a side store room"};

// p: variant (0 list, 1 counter-flooding mass), water mass t, distance off centreline m,
//    displacement t, GM m, distance of the opposite tank m
Generated damageList(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double w = rng.uniformInt(5, 80) * 10;
    const double d = rng.stepped(4.0, 14.0, 0.5);
    const double disp = rng.uniformInt(80, 600) * 100;
    const double gm = rng.stepped(0.6, 2.5, 0.05);
    const double d2 = rng.stepped(4.0, 14.0, 0.5);
    const std::string space = rng.pick(std::span<const char* const>(kSideSpaces));
    const std::string side = rng.chance(50) ? "starboard" : "port";
    // List = atan(w d / (displacement × GM)): 200 t at 8 m in a 20,000 t ship with GM 1.00 m gives
    // atan 0.08, which is 4.6°.
    const double list = degOf(std::atan(w * d / (disp * gm)));
    Generated g;
    g.p = {double(v), w, d, disp, gm, d2};
    const std::string topic = "List after flooding a side compartment";
    const std::string q0 = "After damage, " + str(w, 0) + " t of sea water enter " + space +
                           " on the " + side + " side, its centre of gravity " + str(d, 1) +
                           " m from the centreline. Displacement, including the water, is " +
                           str(disp, 0) + " t and the fluid GM " + str(gm, 2) + " m. ";
    const std::string exp0 =
        "Listing moment = w x d = " + str(w, 0) + " x " + str(d, 1) + " = " + str(w * d, 0) +
        " t m; tan(list) = w x d / (displacement x GM) = " + str(w * d, 0) + " / (" + str(disp, 0) +
        " x " + str(gm, 2) + ") = " + str(std::tan(rad(list)), 4) + ", list = " + str(list, 1) +
        "° to " + side + " (small-angle method, the tank full).";
    if (v == 0) {
        g.q = numQ(rng, topic, q0 + "What list results?", list, 1, "°",
                   {degOf(std::atan(w * d / disp)), w * d / (disp * gm),
                    degOf(std::atan(w / (disp * gm)))},
                   exp0 + "\nKey words: list, listing moment, GM, flooding", 2);
    } else {
        // Counter-flooding mass = w d / d2. The swapped ratio is a mistake unless the two
        // distances are equal, when 1.5 w takes its place.
        g.q = numQ(
            rng, topic,
            q0 + "How much water must be run into a tank on the other side, " + str(d2, 1) +
                " m from the centreline, to bring her upright? Give the answer to the nearest "
                "tonne.",
            w * d / d2, 0, " t",
            {w, w * d2 / d == w * d / d2 ? w * 1.5 : w * d2 / d, w * d / (d + d2)},
            exp0 + " Upright when the moments balance: w2 = " + str(w * d, 0) + " / " + str(d2, 1) +
                " = " + str(w * d / d2, 0) +
                " t (ballasting adds weight low, but check "
                "the free surface and the ship's strength first).\nKey words: counter-flooding, "
                "listing moment");
    }
    return g;
}

// p: variant (0 course of the second leg, 1 of the third leg, 2 minutes a leg, 3 minutes a
//    pattern), first course, radius nm, speed
Generated sectorSearch(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double c = rng.uniformInt(0, 71) * 5;
    const double r = rng.stepped(1.0, 5.0, 0.5);
    const double sp = rng.stepped(6.0, 15.0, 0.5);
    Generated g;
    g.p = {double(v), c, r, sp};
    const std::string topic = "Sector search: legs and timing";
    const std::string q0 = "A ship starts a sector search (VS) from the datum on " + deg3(c) +
                           "(T), with a radius of " + str(r, 1) + " nm";
    const std::string exp0 =
        "IAMSAR sector search: each search leg and cross leg is one radius long and every turn is "
        "120° to starboard, so the legs of one sector form an equilateral triangle through the "
        "datum: " +
        deg3(c) + ", " + deg3(c + 120.0) + ", " + deg3(c + 240.0) + ".";
    if (v <= 1) {
        // Each turn is 120° to starboard: from 050 the second leg is 170 and the third 290.
        const double key = norm360(c + 120.0 * (v + 1));
        // Mistakes turn to port, or turn by 90° or 60°, or reverse the first course; the fallbacks
        // step 30°.
        g.q = makeQuestion(
            rng, topic,
            q0 + ". What is the course of the " + (v == 0 ? "second" : "third") + " leg?",
            deg3(key) + "(T)",
            wrongTexts(
                key,
                {norm360(c - 120.0 * (v + 1)), norm360(c + 90.0 * (v + 1)),
                 norm360(c + 60.0 * (v + 1)), norm360(c + 180.0)},
                4.0, [](double b) { return deg3(b) + "(T)"; }, true, 30.0),
            exp0 + "\nKey words: IAMSAR, sector search, 120° turns");
    } else if (v == 2) {
        // Leg time = radius / speed × 60: 2.0 nm at 10 kn gives 12.0 minutes.
        g.q = numQ(rng, topic,
                   q0 + ", at " + str(sp, 1) +
                       " knots. How many minutes does each leg take? Give the answer "
                       "to one decimal place.",
                   r / sp * 60.0, 1, " min", {r / sp * 100.0, sp / r, 2.0 * r / sp * 60.0},
                   exp0 + " Time a leg = " + str(r, 1) + " / " + str(sp, 1) + " x 60 = " +
                       str(r / sp * 60.0, 1) + " min.\nKey words: IAMSAR, sector search, leg time");
    } else {
        // One sector is three legs: 3 × radius / speed × 60.
        g.q = numQ(rng, topic,
                   q0 + ", at " + str(sp, 1) +
                       " knots. How many minutes does one sector (three legs back to "
                       "the datum) take? Give the answer to the nearest minute.",
                   3.0 * r / sp * 60.0, 0, " min",
                   {r / sp * 60.0, 2.0 * r / sp * 60.0, 3.0 * r / sp * 100.0},
                   exp0 + " Three legs of " + str(r, 1) + " nm = " + str(3 * r, 1) + " nm; / " +
                       str(sp, 1) + " x 60 = " + str(3 * r / sp * 60.0, 1) +
                       " min.\nKey words: IAMSAR, sector search, pattern time");
    }
    return g;
}

// ---- English, signals and messages ----------------------------------------------------------

struct LightClass {
    const char* abbr;   // before the colour, "(n)" filled in for groups
    const char* words;  // how the rhythm reads, "%n" for the group count
    // True for the classes whose abbreviation and words carry %n for a group count.
    bool group;
};
// Order matters: lightCharacter takes indices 0, 1 and 6 as its flashing classes and 5 as
// isophase.
constexpr std::array<LightClass, 7> kLightClasses{{
    {"Fl", "a single flash", false},
    {"Fl(%n)", "groups of %n flashes", true},
    {"LFl", "a single long flash (of at least 2 seconds)", false},
    {"Oc", "a single occultation (light longer than dark)", false},
    {"Oc(%n)", "groups of %n occultations", true},
    {"Iso", "equal periods of light and darkness", false},
    {"Q(%n)", "groups of %n quick flashes", true},
}};
// Chart code and spoken word for a colour; lightCharacter steps to the next colour modulo 4 for
// one wrong option.
struct Colour {
    const char* code;
    const char* word;
};
constexpr std::array<Colour, 4> kColours{
    {{"W", "white"}, {"R", "red"}, {"G", "green"}, {"Y", "yellow"}}};
// Indexed by n - 2, so "two" comes first; counts outside 2 to 9 fall back to digits.
constexpr std::array<const char*, 8> kGroupWords{"two", "three", "four",  "five",
                                                 "six", "seven", "eight", "nine"};

// Replaces the first %n with the count: ("groups of %n flashes", 3, true) gives "groups of three
// flashes", and ("Fl(%n)", 3, false) gives "Fl(3)". Patterns without %n come back unchanged.
std::string fillGroup(const char* pattern, int n, bool words) {
    std::string s = pattern;
    const auto i = s.find("%n");
    if (i != std::string::npos)
        s.replace(i, 2,
                  words && n >= 2 && n - 2 < int(kGroupWords.size())
                      ? std::string(kGroupWords[std::size_t(n - 2)])
                      : std::to_string(n));
    return s;
}

// p: variant (0 meaning of a description, 1 what a figure of it gives, 2 flashes per minute,
//    3 light period of an isophase light), class, count, colour, period s, elevation m, range M
Generated lightCharacter(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    int k = rng.uniformInt(0, int(kLightClasses.size()) - 1);
    // The flashes-a-minute variant is limited to single flashes, group flashes and quick groups;
    // the light-period variant to isophase.
    if (v == 2)
        k = rng.pick({0, 1, 6});
    if (v == 3)
        k = 5;
    const auto& c = kLightClasses[std::size_t(k)];
    // Quick groups as on cardinal marks: Q(3) every 10 s, Q(9) every 15 s.
    const int n = k == 6 ? rng.pick({3, 9}) : c.group ? rng.uniformInt(2, 4) : 1;
    // Quick lights are always white (colour 0); the others take any of the four colours.
    const int col = k == 6 ? 0 : rng.uniformInt(0, 3);
    // Quick groups take the fixed periods, isophase 2 to 8 s, and the rest a multiple of (n + 1)
    // capped at 20. A group of 3 gets 8, 12, 16 or 20 s.
    const int period = k == 6   ? (n == 3 ? 10 : 15)
                       : k == 5 ? rng.pick({2, 4, 6, 8})
                                : std::min(20, rng.uniformInt(2, 5) * (n + 1));
    const int elev = rng.uniformInt(6, 60);
    // A nominal range that grows with the square root of the elevation, offset at random and
    // clamped to 3 to 25. An elevation of 36 m gives 12.48, plus -3 to 4, so 9 to 16 M.
    const int range =
        std::clamp(int(std::lround(2.08 * std::sqrt(elev) + rng.uniformInt(-3, 4))), 3, 25);
    // Builds the chart string. A group abbreviation is followed directly by the colour, a single
    // one by a dot: "Fl(3)W.12s15m10M" and "Fl.R.5s20m12M".
    const std::string desc = fillGroup(c.abbr, n, false) + (c.group ? "" : ".") +
                             kColours[std::size_t(col)].code + "." + std::to_string(period) + "s" +
                             std::to_string(elev) + "m" + std::to_string(range) + "M";
    Generated g;
    g.p = {double(v),      double(k),    double(n),    double(col),
           double(period), double(elev), double(range)};
    const std::string topic = "Light descriptions read from the chart";
    const std::string exp0 =
        "Chart abbreviations (IHO INT 1, section P): the rhythm (Fl flashing, LFl long-flashing, "
        "Oc occulting, Iso isophase, Q quick), the number in a group in brackets, the colour "
        "(W, R, G, Y), the period in seconds (s), the elevation of the light in metres (m) and the "
        "nominal range in nautical miles (M). " +
        desc + ": " + fillGroup(c.words, n, true) + ", " + kColours[std::size_t(col)].word +
        ", repeated every " + std::to_string(period) + " s, " + std::to_string(elev) +
        " m high, nominal range " + std::to_string(range) + " M.";
    const std::string colour = kColours[std::size_t(col)].word;
    if (v == 0) {
        // Reads a rhythm, colour and period as a capitalised sentence.
        auto say = [&](int kk, int nn, const std::string& cw, int per) {
            std::string w = fillGroup(kLightClasses[std::size_t(kk)].words, nn, true);
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            return w + ", " + cw + ", every " + std::to_string(per) + " seconds";
        };
        std::vector<std::string> wrong;
        // Every other class in the same colour and period. Group classes get at least two in a
        // group, so the words never read "groups of one".
        for (int kk : {0, 1, 2, 3, 4, 5, 6}) {
            if (kk != k)
                wrong.push_back(say(kk, kLightClasses[std::size_t(kk)].group ? std::max(n, 2) : 1,
                                    colour, period));
        }
        rng.shuffle(wrong);
        // The same rhythm in the next colour is added at the front after the shuffle, so it keeps
        // first place whatever the shuffle did.
        wrong.insert(wrong.begin(), say(k, n, kColours[std::size_t((col + 1) % 4)].word, period));
        g.q = makeQuestion(rng, topic,
                           "A light is charted as \"" + desc +
                               "\". What does the officer of the "
                               "watch expect to see?",
                           say(k, n, colour, period), wrong,
                           exp0 +
                               "\nKey words: light character, "
                               "chart abbreviation, period");
    } else if (v == 1) {
        const int part = rng.uniformInt(0, 2);
        // The meanings run parallel to shown: the same index gives a figure from the description
        // and what it means.
        const std::vector<std::string> meanings{
            "The period: the time for one whole cycle of the character, in seconds",
            "The elevation of the light above the height datum (usually MHWS), in metres",
            "The nominal range of the light, in nautical miles"};
        const std::vector<std::string> shown{
            std::to_string(period) + "s", std::to_string(elev) + "m", std::to_string(range) + "M"};
        std::vector<std::string> wrong;
        for (int i = 0; i < 3; ++i) {
            if (i != part)
                wrong.push_back(meanings[std::size_t(i)]);
        }
        wrong.push_back("The geographical range of the light for an observer at sea level");
        wrong.push_back("The duration of each flash, in seconds");
        g.p.push_back(part);
        g.q = makeQuestion(rng, topic,
                           "In the chart description \"" + desc + "\", what does \"" +
                               shown[std::size_t(part)] + "\" give?",
                           meanings[std::size_t(part)], wrong,
                           exp0 + "\nKey words: period, elevation, nominal range");
    } else if (v == 2) {
        // Flashes a minute = flashes per group × 60 / period: Q(9) every 15 s gives 36.
        const double per = double(n) * 60.0 / period;
        g.q = numQ(rng, topic,
                   "How many " + std::string(k == 6 ? "quick flashes" : "flashes") +
                       " a minute does a light charted as \"" + desc + "\" show?",
                   per, 1, " flashes", {60.0 / period, double(period) * n, per * 2.0},
                   exp0 + " Flashes a minute = flashes a period x 60 / period = " +
                       std::to_string(n) + " x 60 / " + std::to_string(period) + " = " +
                       str(per, 1) + ".\nKey words: light character, period, group");
    } else {
        // In an isophase light, light and dark are equal, so each lasts half the period: 6 s gives
        // 3.0 s.
        g.q =
            numQ(rng, topic,
                 "How long does each period of light last in a light charted as \"" + desc + "\"?",
                 period / 2.0, 1, " s", {double(period), period / 4.0, period * 2.0},
                 exp0 + " Isophase: light and darkness are equal, so each lasts " +
                     std::to_string(period) + " / 2 = " + str(period / 2.0, 1) +
                     " s.\nKey words: isophase, period, light character");
    }
    return g;
}

struct Abbrev {
    const char* code;
    const char* meaning;
};
constexpr std::array<Abbrev, 10> kBottoms{{{"S", "sand"},
                                           {"M", "mud"},
                                           {"Cy", "clay"},
                                           {"Si", "silt"},
                                           {"St", "stones"},
                                           {"G", "gravel"},
                                           {"P", "pebbles"},
                                           {"R", "rock"},
                                           {"Co", "coral"},
                                           {"Sh", "shells"}}};
constexpr std::array<Abbrev, 5> kQualities{
    {{"f", "fine"}, {"m", "medium"}, {"c", "coarse"}, {"so", "soft"}, {"h", "hard"}}};
constexpr std::array<Abbrev, 8> kDangers{{{"PA", "position approximate"},
                                          {"PD", "position doubtful"},
                                          {"ED", "existence doubtful"},
                                          {"SD", "sounding doubtful"},
                                          {"Rep", "reported, but not confirmed"},
                                          {"Obstn", "obstruction"},
                                          {"Wk", "wreck"},
                                          {"Foul", "foul ground"}}};

// p: variant (0 seabed code to words, 1 words to code, 2 danger note to words, 3 words to
//    note), quality index, material index, danger index
Generated chartAbbrev(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Grain sizes go with sand, gravel and shells; soft and hard with mud, clay and silt; rock,
    // coral, stones and pebbles stand alone (quality -1).
    std::vector<std::pair<int, int>> combos;
    // Nine grain-size pairs, six soft or hard pairs, and four bare materials: nineteen
    // combinations in all.
    for (int q : {0, 1, 2})
        for (int mm : {0, 5, 9})
            combos.emplace_back(q, mm);
    for (int q : {3, 4})
        for (int mm : {1, 2, 3})
            combos.emplace_back(q, mm);
    for (int mm : {4, 6, 7, 8})
        combos.emplace_back(-1, mm);
    const int ci = rng.uniformInt(0, int(combos.size()) - 1);
    // A quality of -1 means no quality code or word is printed.
    const int qi = combos[std::size_t(ci)].first, mi = combos[std::size_t(ci)].second;
    const int di = rng.uniformInt(0, int(kDangers.size()) - 1);
    Generated g;
    g.p = {double(v), double(qi), double(mi), double(di)};  // qi -1: no quality
    const std::string topic = "Chart abbreviations: seabed and dangers";
    const std::string exp0 =
        "Chart abbreviations (IHO INT 1, sections I, J, K): seabed S sand, M mud, Cy clay, Si "
        "silt, St stones, G gravel, P pebbles, R rock, Co coral, Sh shells, with f fine, m "
        "medium, c coarse, so soft, h hard; dangers PA position approximate, PD position "
        "doubtful, ED existence doubtful, SD sounding doubtful, Rep reported, Obstn obstruction, "
        "Wk wreck, Foul foul ground.\nKey words: INT 1, chart abbreviations, nature of the seabed";
    if (v <= 1) {
        // The quality code precedes the material code: fine sand is "fS".
        auto code = [](int q, int mm) {
            return std::string(q < 0 ? "" : kQualities[std::size_t(q)].code) +
                   kBottoms[std::size_t(mm)].code;
        };
        auto words = [](int q, int mm) {
            std::string w = q < 0 ? std::string(kBottoms[std::size_t(mm)].meaning)
                                  : std::string(kQualities[std::size_t(q)].meaning) + " " +
                                        kBottoms[std::size_t(mm)].meaning;
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            return w;
        };
        // Confusions: look-alike codes (S, St, Sh, Si; M, m; C, Cy, Co), then other combinations.
        std::vector<std::string> wrong;
        // Each index is paired with a look-alike, and the pairing runs both ways (0 with 9, 1 with
        // 2, 3 with 4, 5 with 6, 7 with 8). No index maps to itself, so the first wrong option
        // always names another material.
        const int alike[] = {9, 2, 1, 4, 3, 6, 5, 8, 7, 0};
        wrong.push_back(v == 0 ? words(qi, alike[mi]) : code(qi, alike[mi]));
        // Offsets of 1 to 13 within nineteen combinations never wrap back to the one drawn.
        for (int k : {1, 4, 7, 10, 13}) {
            const auto& o = combos[std::size_t((ci + k) % combos.size())];
            wrong.push_back(v == 0 ? words(o.first, o.second) : code(o.first, o.second));
        }
        g.q = makeQuestion(
            rng, topic,
            v == 0 ? "Beside a sounding the chart shows \"" + code(qi, mi) +
                         "\". What is the nature of the seabed there?"
                   : "How is a seabed of " +
                         [&] {
                             std::string w = words(qi, mi);
                             w[0] =
                                 static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])));
                             return w;
                         }() +
                         " abbreviated on the chart?",
            v == 0 ? words(qi, mi) : code(qi, mi), wrong, exp0);
    } else {
        std::vector<std::string> wrong;
        // A stride of 3 modulo 8 reaches each other danger once, since 3 and 8 share no factor.
        for (int k = 1; k < int(kDangers.size()); ++k) {
            const auto& o = kDangers[std::size_t((di + k * 3) % kDangers.size())];
            std::string w = v == 2 ? o.meaning : o.code;
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            wrong.push_back("\"" + w + "\"");
        }
        std::string key =
            v == 2 ? kDangers[std::size_t(di)].meaning : kDangers[std::size_t(di)].code;
        key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        g.q = makeQuestion(rng, topic,
                           v == 2 ? "A charted danger is marked \"" +
                                        std::string(kDangers[std::size_t(di)].code) +
                                        "\". What does the note mean?"
                                  : "Which chart note marks a danger as \"" +
                                        std::string(kDangers[std::size_t(di)].meaning) + "\"?",
                           "\"" + key + "\"", wrong, exp0);
    }
    return g;
}

// One pressure-tendency band and its wording; tendencyWord walks the bands in order.
struct Tendency {
    double upTo;  // hPa in 3 hours, inclusive
    const char* word;
};
// Bands in ascending order of their upper bound in hPa over 3 hours. An empty word gives plain
// "Rising" or "Falling".
constexpr std::array<Tendency, 5> kTendency{
    {{0.05, "Steady"}, {1.5, "slowly"}, {3.5, ""}, {6.0, "quickly"}, {99.0, "very rapidly"}}};
// Takes the first band whose bound covers the absolute change: 2.6 falls in the 3.5 band, giving
// "Rising" or "Falling", and 0.0 gives "Steady".
std::string tendencyWord(double change) {
    const double a = std::fabs(change);
    for (const auto& t : kTendency) {
        // The 1e-9 tolerance keeps a difference such as 1.5000000001, left by subtracting two
        // pressures, in the band its printed value belongs to.
        if (a <= t.upTo + 1e-9) {
            if (std::string_view(t.word) == "Steady")
                return "Steady";
            // The sign chooses the direction, and a non-empty qualifier is joined with a space:
            // "Falling quickly".
            return std::string(change > 0 ? "Rising" : "Falling") + (*t.word ? " " : "") + t.word;
        }
    }
    // Reached only for a change above 99 hPa.
    return "";
}
// Sixteen points, 22.5° apart; weatherTerms indexes them modulo 16.
constexpr std::array<const char*, 16> kPoints16{"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
// An upper bound and its term. The two tables built from it differ in whether the bound itself
// belongs to the band.
struct Band {
    double upTo;
    const char* word;
};
// Bands are compared with <, so a value equal to a bound belongs to the next band. The last bound
// is a catch-all.
constexpr std::array<Band, 4> kVisibility{
    {{0.54, "Very poor"}, {2.0, "Poor"}, {5.0, "Moderate"}, {999.0, "Good"}}};
// Bands are compared with <=, up to 14 m. Every height weatherTerms draws lies within them.
constexpr std::array<Band, 8> kSeaState{{{0.1, "Calm (rippled)"},
                                         {0.5, "Smooth"},
                                         {1.25, "Slight"},
                                         {2.5, "Moderate"},
                                         {4.0, "Rough"},
                                         {6.0, "Very rough"},
                                         {9.0, "High"},
                                         {14.0, "Very high"}}};

// p: variant (0 pressure tendency, 1 veering or backing, 2 visibility, 3 timing, 4 sea state),
//    first value, second value
Generated weatherTerms(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    Generated g;
    const std::string topic = "Forecast terms in weather messages";
    if (v == 0) {
        const double p1 = rng.stepped(985.0, 1035.0, 0.1);
        // Magnitudes are picked from a list that avoids the band bounds, and signed at random.
        const double ch = rng.pick({0.0, 0.4, 0.8, 1.2, 2.0, 2.6, 3.1, 4.2, 5.0, 5.7, 7.0, 9.0}) *
                          (rng.chance(50) ? 1 : -1);
        const double p2 = p1 + ch;
        g.p = {0.0, p1, p2};
        const std::string key = tendencyWord(p2 - p1);
        // Wrong tendencies: the opposite one, and both signs of fixed magnitudes that between them
        // cover every band.
        std::vector<std::string> wrong{tendencyWord(-(p2 - p1))};
        for (double c : {0.0, 1.0, 2.5, 5.0, 8.0}) {
            wrong.push_back(tendencyWord(c * (ch >= 0 ? 1 : -1)));
            wrong.push_back(tendencyWord(-c * (ch >= 0 ? 1 : -1)));
        }
        g.q = makeQuestion(
            rng, topic,
            "The barometer read " + str(p1, 1) + " hPa at 0900 and " + str(p2, 1) +
                " hPa at 1200. Which term describes this tendency in the UK Met Office's shipping "
                "forecast terms?",
            key, wrong,
            "Pressure tendency over 3 hours (UK Met Office terms): steady, less than 0.1 hPa; "
            "rising or falling slowly, 0.1 to 1.5 hPa; rising or falling, 1.6 to 3.5 hPa; quickly, "
            "3.6 to 6.0 hPa; very rapidly, more than 6.0 hPa. Change = " +
                str(p2 - p1, 1) + " hPa: " + key +
                ".\nKey words: pressure tendency, barometer, shipping forecast");
    } else if (v == 1) {
        const int a = rng.uniformInt(0, 15);
        const int step = rng.uniformInt(2, 6) * (rng.chance(50) ? 1 : -1);
        // Wraps both ways: a = 1 with step -3 gives ((-2) % 16 + 16) % 16 = 14, so NNE goes to NW,
        // which is backing.
        const int b = ((a + step) % 16 + 16) % 16;
        const int f1 = rng.uniformInt(3, 7);
        // The force always changes, so "increasing" or "decreasing" always applies.
        const int f2 = f1 + rng.pick({-2, -1, 1, 2});
        g.p = {1.0, a * 22.5, b * 22.5, double(f1), double(f2)};
        const std::string turn = step > 0 ? "Veering" : "Backing";
        const std::string other = step > 0 ? "Backing" : "Veering";
        const std::string more = f2 > f1 ? "increasing" : "decreasing";
        const std::string less = f2 > f1 ? "decreasing" : "increasing";
        g.q = makeQuestion(
            rng, topic,
            "The forecast said \"wind " + std::string(kPoints16[std::size_t(a)]) + " " +
                std::to_string(f1) + "\"; later the wind is " + kPoints16[std::size_t(b)] + " " +
                std::to_string(f2) + ". How is the change described?",
            turn + " and " + more,
            {other + " and " + more, turn + " and " + less, other + " and " + less},
            "Veering: the wind changes direction clockwise (" +
                std::string(kPoints16[std::size_t(a)]) + " to " + kPoints16[std::size_t(b)] +
                " is " + (step > 0 ? "clockwise" : "anticlockwise") +
                "); backing: anticlockwise. Force " + std::to_string(f1) + " to " +
                std::to_string(f2) + " is " + more +
                ".\nKey words: veering, backing, wind "
                "direction");
    } else if (v == 2) {
        const double nm =
            rng.pick({0.2, 0.3, 0.4, 0.8, 1.0, 1.5, 1.8, 2.5, 3.0, 4.0, 4.5, 6.0, 8.0, 10.0});
        g.p = {2.0, nm, 0.0};
        std::string key;
        for (const auto& b : kVisibility) {
            // Takes the first band the visibility lies below; b.upTo > 900 catches the last band.
            // 0.4 reads "Very poor", while 2.0 reads "Moderate" because it is not below 2.0.
            if (nm < b.upTo || b.upTo > 900) {
                key = b.word;
                break;
            }
        }
        std::vector<std::string> wrong;
        for (const auto& b : kVisibility)
            wrong.emplace_back(b.word);
        wrong.emplace_back("Fair");
        // Below the first bound the figure is shown in metres, at 1852 m to the mile.
        const std::string shown =
            nm < 0.54 ? str(nm * 1852.0, 0) + " m" : str(nm, 1) + " nautical miles";
        g.q =
            makeQuestion(rng, topic,
                         "Visibility is estimated at " + shown +
                             ". Which term does a UK Met Office shipping forecast use for it?",
                         key, wrong,
                         "UK Met Office visibility terms: good, more than 5 nautical miles; "
                         "moderate, 2 to 5 nautical miles; poor, 1000 m to 2 nautical miles; very "
                         "poor, less than 1000 m.\nKey words: visibility, shipping forecast "
                         "terms");
    } else if (v == 3) {
        // The hours avoid 6 and 12, the bounds between imminent, soon and later.
        const int h = rng.pick({1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 15, 18, 20});
        g.p = {3.0, double(h), 0.0};
        const std::string key = h < 6 ? "Imminent" : h < 12 ? "Soon" : "Later";
        g.q = makeQuestion(rng, topic,
                           "A gale warning is expected to verify about " + std::to_string(h) +
                               " hours after the time of issue. Which timing word does a UK Met "
                               "Office gale warning use?",
                           key, {"Imminent", "Soon", "Later", "Shortly"},
                           "UK Met Office gale warnings: imminent, within 6 hours of the time of "
                           "issue; soon, 6 to 12 hours; later, more than 12 hours.\nKey words: "
                           "gale warning, imminent, soon, later");
    } else {
        const double h = rng.pick(
            {0.05, 0.3, 0.4, 0.8, 1.0, 1.5, 2.0, 3.0, 3.5, 4.5, 5.5, 7.0, 8.0, 10.0, 12.0});
        g.p = {4.0, h, 0.0};
        std::string key;
        // Takes the first band the height does not exceed: 2.5 m is "Moderate" and 3.0 m "Rough".
        for (const auto& b : kSeaState) {
            if (h <= b.upTo) {
                key = b.word;
                break;
            }
        }
        std::vector<std::string> wrong;
        for (const auto& b : kSeaState)
            wrong.emplace_back(b.word);
        g.q = makeQuestion(rng, topic,
                           "The significant wave height is " + str(h, 2) +
                               " m. Which sea-state term (WMO sea state code) describes it?",
                           key, wrong,
                           "WMO sea state code: calm (rippled) 0 to 0.1 m; smooth 0.1 to 0.5 m; "
                           "slight 0.5 to 1.25 m; moderate 1.25 to 2.5 m; rough 2.5 to 4 m; very "
                           "rough 4 to 6 m; high 6 to 9 m; very high 9 to 14 m; phenomenal over 14 "
                           "m.\nKey words: sea state, wave height, WMO code");
    }
    return g;
}

// A letter, its Morse code in dots and dashes, and its meaning.
struct SingleLetter {
    char letter;
    const char* morse;
    const char* meaning;
};
// icsSingle wraps indices modulo 25, so the table must keep twenty-five rows.
constexpr std::array<SingleLetter, 25> kLetters{{
    {'A', ".-", "I have a diver down; keep well clear at slow speed"},
    {'B', "-...", "I am taking in, discharging or carrying dangerous goods"},
    {'C', "-.-.", "Affirmative"},
    {'D', "-..", "Keep clear of me; I am manoeuvring with difficulty"},
    {'E', ".", "I am altering my course to starboard"},
    {'F', "..-.", "I am disabled; communicate with me"},
    {'G', "--.", "I require a pilot"},
    {'H', "....", "I have a pilot on board"},
    {'I', "..", "I am altering my course to port"},
    {'J', ".---", "I am on fire and have dangerous cargo on board: keep well clear of me"},
    {'K', "-.-", "I wish to communicate with you"},
    {'L', ".-..", "You should stop your vessel instantly"},
    {'M', "--", "My vessel is stopped and making no way through the water"},
    {'N', "-.", "No (negative)"},
    {'O', "---", "Man overboard"},
    {'P', ".--.",
     "In harbour: all persons should report on board as the vessel is about to proceed to sea"},
    {'Q', "--.-", "My vessel is healthy and I request free pratique"},
    {'S', "...", "I am operating astern propulsion"},
    {'T', "-", "Keep clear of me; I am engaged in pair trawling"},
    {'U', "..-", "You are running into danger"},
    {'V', "...-", "I require assistance"},
    {'W', ".--", "I require medical assistance"},
    {'X', "-..-", "Stop carrying out your intentions and watch for my signals"},
    {'Y', "-.--", "I am dragging my anchor"},
    {'Z', "--..", "I require a tug"},
}};

// Each dot or dash becomes a word, space separated: "-.-." reads "dash dot dash dot".
std::string morseText(const char* m) {
    std::string out;
    for (const char* c = m; *c; ++c)
        out += (out.empty() ? "" : " ") + std::string(*c == '.' ? "dot" : "dash");
    return out;
}

// p: variant (0 meaning of a flashed letter, 1 letter and Morse for a meaning, 2 meaning of a
//    flag), letter index
Generated icsSingle(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const int i = rng.uniformInt(0, int(kLetters.size()) - 1);
    const auto& l = kLetters[std::size_t(i)];
    // Letters most often confused with each one: neighbours in the table and Morse look-alikes.
    std::vector<int> others;
    // The offsets, wrapped into 0 to 24, give eight distinct letters (1, 24, 2, 23, 5, 20, 9 and
    // 12 away), none of them the one drawn.
    for (int k : {1, -1, 2, -2, 5, -5, 9, 12})
        others.push_back(((i + k) % 25 + 25) % 25);
    Generated g;
    g.p = {double(v), double(i)};
    const std::string topic = "Single-letter signals by flag and flashing light";
    const std::string exp =
        std::string(
            "International Code of Signals, single-letter signals (which may be made by "
            "any method of signalling): ") +
        l.letter + " (" + morseText(l.morse) + ") - " + l.meaning +
        ".\nKey words: International Code of Signals, single-letter signal, Morse";
    std::vector<std::string> wrong;
    if (v == 1) {
        auto text = [](const SingleLetter& s) {
            return std::string(1, s.letter) + " (" + morseText(s.morse) + ")";
        };
        for (int o : others)
            wrong.push_back(text(kLetters[std::size_t(o)]));
        g.q = makeQuestion(
            rng, topic,
            std::string("Which single letter, and its Morse signal, means \"") + l.meaning + "\"?",
            text(l), wrong, exp);
    } else {
        for (int o : others)
            wrong.emplace_back(kLetters[std::size_t(o)].meaning);
        g.q = makeQuestion(rng, topic,
                           v == 0 ? "At night another vessel flashes the single letter " +
                                        morseText(l.morse) + " at own ship. What does it mean?"
                                  : std::string("Another vessel hoists the single flag \"") +
                                        l.letter + "\". What does it mean?",
                           l.meaning, wrong, exp);
    }
    return g;
}

constexpr std::array<const char*, 6> kMarkNames{
    "Cape Vela lighthouse", "North Rock beacon", "Punta Larga light",
    "Kestrel Island light", "the fairway buoy",  "Harbour West breakwater light"};

// p: variant (0 position from a mark, 1 true bearing of a relative sighting), bearing of the mark
//    or heading, distance or relative bearing
Generated smcpPosition(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const std::string topic = "SMCP: positions and bearings in messages";
    Generated g;
    if (v == 0) {
        const double b = rng.uniformInt(0, 359);
        const double d = rng.stepped(1.0, 12.0, 0.1);
        const std::string mark = rng.pick(std::span<const char* const>(kMarkNames));
        g.p = {0.0, b, d};
        auto text = [&](double bb) {
            return "Bearing " + deg3(bb) + " from " + mark + ", distance " + str(d, 1) + " miles";
        };
        // The key is the bearing from the mark, the reciprocal of the one observed. Mistakes keep
        // the observed bearing, phrase it "to" the mark, turn it 90°, or call it relative.
        g.q = makeQuestion(
            rng, topic,
            "From own ship, " + mark + " bears " + deg3(b) + "(T), " + str(d, 1) +
                " nautical miles. How is the ship's position given in a message under the IMO "
                "SMCP (distance to one decimal place)?",
            text(b + 180.0),
            {text(b), "Bearing " + deg3(b) + " to " + mark + ", distance " + str(d, 1) + " miles",
             text(b + 90.0), "Distance " + str(d, 1) + " miles, relative bearing " + deg3(b)},
            "IMO SMCP, General: when a position is related to a mark, the bearing is in the 360° "
            "notation from true north and is that of the POSITION FROM THE MARK: " +
                deg3(b) + " + 180° = " + deg3(b + 180.0) +
                ".\nKey words: SMCP, position, bearing from the mark");
    } else {
        const double hdg = rng.uniformInt(0, 359);
        // Relative bearings of 10° to 170° on either side, + starboard, so the wording forward of
        // or abaft the beam is never ambiguous at 0 or 180.
        const double rel = rng.uniformInt(10, 170) * (rng.chance(50) ? 1 : -1);
        g.p = {1.0, hdg, rel};
        const std::string where = str(std::fabs(rel), 0) + "° relative, " +
                                  (std::fabs(rel) <= 90 ? "on the " : "abaft the beam on the ") +
                                  sideOf(rel) + " side";
        // True bearing = heading + relative bearing: 300 with 100 to starboard gives 040.
        const double key = norm360(hdg + rel);
        // Mistakes subtract the relative bearing, give the relative angle alone, or reverse the
        // key.
        g.q = makeQuestion(
            rng, topic,
            "Own ship heads " + deg3(hdg) + "(T). A vessel bears " + where +
                ". Reporting her to the VTS in true bearings as the SMCP expects, "
                "which bearing is given (to the nearest degree)?",
            deg3(key) + " degrees",
            wrongTexts(
                key, {norm360(hdg - rel), std::fabs(rel), norm360(key + 180.0)}, 4.0,
                [](double b) { return deg3(b) + " degrees"; }, true, 10.0),
            "IMO SMCP, General: bearings are given in the 360° notation from true north unless "
            "relative bearings are stated. True bearing = heading + relative bearing (starboard "
            "+, port -) = " +
                deg3(hdg) + (rel >= 0 ? " + " : " - ") + str(std::fabs(rel), 0) + " = " +
                deg3(key) + ".\nKey words: SMCP, true bearing, relative bearing");
    }
    return g;
}

// An order as spoken and the helmsman's action.
struct WheelOrder {
    const char* order;
    const char* meaning;
};
constexpr std::array<WheelOrder, 10> kWheelOrders{{
    {"Midships", "Rudder to be held in the fore-and-aft position"},
    {"Port ten", "Rudder to be held at 10° to port"},
    {"Starboard twenty", "Rudder to be held at 20° to starboard"},
    {"Hard-a-port", "Rudder to be held fully over to port"},
    {"Hard-a-starboard", "Rudder to be held fully over to starboard"},
    {"Ease to ten", "Reduce the rudder angle to 10° and hold it"},
    {"Steady", "Reduce the swing of the ship's head as rapidly as possible"},
    {"Steady as she goes", "Steer a steady course on the compass heading at the time of the order"},
    {"Nothing to port", "Do not let the ship's head go to port of the ordered course"},
    {"Finished with wheel", "No more wheel orders: steering is no longer required"},
}};

// p: variant (0 meaning of an order, 1 rudder after an order), order index, rudder before
//    (+ starboard, degrees)
Generated wheelOrders(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const std::string topic = "Standard wheel orders";
    Generated g;
    if (v == 0) {
        const int i = rng.uniformInt(0, int(kWheelOrders.size()) - 1);
        std::vector<std::string> wrong;
        // A stride of 3 modulo 10 reaches each other order once, since 3 and 10 share no factor.
        for (int k = 1; k < int(kWheelOrders.size()); ++k)
            wrong.emplace_back(
                kWheelOrders[std::size_t((i + k * 3) % kWheelOrders.size())].meaning);
        g.p = {0.0, double(i), 0.0};
        g.q = makeQuestion(rng, topic,
                           std::string("The pilot gives the wheel order \"") +
                               kWheelOrders[std::size_t(i)].order +
                               "\". What must the helmsman do (IMO SMCP)?",
                           kWheelOrders[std::size_t(i)].meaning, wrong,
                           std::string("IMO SMCP, standard wheel orders: \"") +
                               kWheelOrders[std::size_t(i)].order + "\" - " +
                               kWheelOrders[std::size_t(i)].meaning +
                               ". The helmsman repeats every order, and it is held until "
                               "countermanded.\nKey words: SMCP, wheel orders, helmsman");
        return g;
    }
    // A rudder angle held, then an order: what the rudder does.
    static constexpr std::array<const char*, 6> kNum{"five",   "ten",         "fifteen",
                                                     "twenty", "twenty-five", ""};
    // Rudder angles of 10° to 25°, + starboard.
    const int before = rng.pick({10, 15, 20, 25}) * (rng.chance(50) ? 1 : -1);
    const int kind =
        rng.uniformInt(0, 3);  // 0 ease, 1 midships, 2 hard over other side, 3 opposite
    int after = 0;
    std::string order;
    const std::string sb = before > 0 ? "starboard" : "port",
                      other = before > 0 ? "port" : "starboard";
    if (kind == 0) {
        // Easing picks a smaller multiple of 5 on the same side, at least 5° less: from 10° only
        // "Ease to five" is possible, and from 25° anything from 5 to 20.
        const int to =
            std::abs(before) -
            5 * rng.uniformInt(1, std::abs(before) / 5 - 1 > 0 ? std::abs(before) / 5 - 1 : 1);
        after = to * (before > 0 ? 1 : -1);
        // kNum is indexed by angle / 5 - 1, so 5 reads "five" and 20 "twenty".
        order = std::string("Ease to ") + kNum[std::size_t(to / 5 - 1)];
    } else if (kind == 1) {
        after = 0;
        order = "Midships";
    } else if (kind == 2) {
        // Hard over is taken as 35° on the other side.
        after = before > 0 ? -35 : 35;
        order = "Hard-a-" + other;
    } else {
        // Opposite side at 10° or 20°, with the side capitalised as in the order: "Port ten".
        const int to = rng.pick({10, 20});
        after = before > 0 ? -to : to;
        order = std::string(1, char(std::toupper(other[0]))) + other.substr(1) + " " +
                kNum[std::size_t(to / 5 - 1)];
    }
    g.p = {1.0, double(kind), double(before), double(after)};
    // Zero and ±35 have their own wording; other angles are given with their side.
    auto text = [](int a) {
        if (a == 0)
            return std::string("Rudder amidships");
        if (std::abs(a) == 35)
            return std::string("Rudder hard over to ") + (a > 0 ? "starboard" : "port");
        return "Rudder at " + std::to_string(std::abs(a)) + "° to " +
               (a > 0 ? "starboard" : "port");
    };
    std::vector<std::string> wrong;
    // Candidate mistakes are filtered so that none equals the key and none goes beyond full
    // rudder.
    for (int w : {-after, before, -before, after + (after > 0 ? -5 : 5), after == 0 ? 10 : 0,
                  before / 2 == after ? 5 : before / 2})
        if (w != after && std::abs(w) <= 35)
            wrong.push_back(text(w));
    g.q =
        makeQuestion(rng, topic,
                     "The rudder is held at " + std::to_string(std::abs(before)) + "° to " + sb +
                         " when the order \"" + order +
                         "\" is given. Where is the rudder once "
                         "the order is carried out (full rudder taken as 35°)?",
                     text(after), wrong,
                     "IMO SMCP, standard wheel orders: \"Ease to ...\" reduces the rudder angle "
                     "to the figure given, on the same side; \"Midships\" holds the rudder fore "
                     "and aft; \"Hard-a-...\" puts it fully over; \"Port/Starboard ...\" holds it "
                     "at that angle on that side.\nKey words: SMCP, wheel orders, rudder angle");
    return g;
}

// Indexed by digit value.
constexpr std::array<const char*, 10> kSpoken{"zero", "one", "two",   "three", "four",
                                              "five", "six", "seven", "eight", "nine"};
// Each character of the hhmm text goes through kSpoken by c - '0', so that text must hold digits
// only: a text of 0945 reads "zero-nine-four-five UTC".
std::string spokenTime(int minutes) {
    const std::string t = hhmm(minutes);
    std::string out;
    for (char c : t)
        out += (out.empty() ? "" : "-") + std::string(kSpoken[std::size_t(c - '0')]);
    return out + " UTC";
}

// p: variant (0 UTC of a ship's time, 1 ship's time of a UTC time), zone offset hours (ship's
//    time = UTC + offset), clock minutes given
Generated smcpTime(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    int off = 0;
    // A zero offset would make ship's time and UTC the same, so it is redrawn.
    while (off == 0)
        off = rng.uniformInt(-11, 12);
    // Clock times are multiples of five minutes.
    const int t = rng.uniformInt(0, 287) * 5;
    Generated g;
    g.p = {double(v), double(off), double(t)};
    const std::string topic = "SMCP: times in UTC";
    const std::string zone =
        "UTC" + std::string(off > 0 ? "+" : "-") + std::to_string(std::abs(off));
    const std::string exp =
        "IMO SMCP, General: times are given in the 24-hour UTC notation, spoken digit by digit; "
        "ship's time " +
        zone + " means UTC = ship's time " + (off > 0 ? "- " : "+ ") +
        std::to_string(std::abs(off)) + " h.\nKey words: SMCP, UTC, time";
    if (v == 0) {
        // UTC = ship's time - offset: 09:30 ship's time at UTC+3 is 06:30 UTC. Mistakes add the
        // offset, ignore it, or are an hour out either way.
        const int key = t - off * 60;
        g.q = makeQuestion(
            rng, topic,
            "Ship's clocks keep " + zone +
                ". The officer of the watch reports an "
                "event that happened at " +
                hhmm(t) + " ship's time. How is the time spoken in the message?",
            spokenTime(key),
            {spokenTime(t + off * 60), spokenTime(t), spokenTime(key + 60), spokenTime(key - 60)},
            exp);
    } else {
        // Ship's time = UTC + offset; the mistakes mirror those of the other variant.
        const int key = t + off * 60;
        g.q = makeQuestion(rng, topic,
                           "Ship's clocks keep " + zone +
                               ". The VTS tells the ship to pass the "
                               "reporting point at " +
                               spokenTime(t) + ". What ship's time is that?",
                           hhmm(key), {hhmm(t - off * 60), hhmm(t), hhmm(key + 60), hhmm(key - 60)},
                           exp);
    }
    return g;
}

// Subject letter, its meaning, and whether the receiver may refuse it.
struct NavtexSubject {
    char letter;
    const char* meaning;
    bool mandatory;
};
// The mandatory flags mark A, B, D and L, which drive the refusal variant's key.
constexpr std::array<NavtexSubject, 9> kNavtex{{
    {'A', "Navigational warnings", true},
    {'B', "Meteorological warnings", true},
    {'C', "Ice reports", false},
    {'D', "Search and rescue information and piracy warnings", true},
    {'E', "Meteorological forecasts", false},
    {'F', "Pilot and VTS service messages", false},
    {'J', "Satellite navigation system messages", false},
    {'L', "Navigational warnings additional to those under A", true},
    {'Z', "No message on hand", false},
}};

// p: variant (0 subject of a header, 1 whether it can be refused, 2 serial 00), station index,
//    subject index, serial number
Generated navtexHeader(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const int s = rng.uniformInt(0, int(kNavtex.size()) - 1);
    const char station = char('A' + rng.uniformInt(0, 25));
    // Serial 00 is used only by the variant that asks about it.
    const int serial = v == 2 ? 0 : rng.uniformInt(1, 99);
    char buf[16];
    // Station letter, subject letter and two-digit serial: G, A and 7 give "GA07", well inside the
    // 16-byte buffer.
    std::snprintf(buf, sizeof buf, "%c%c%02d", station, kNavtex[std::size_t(s)].letter, serial);
    const std::string header = std::string("ZCZC ") + buf;
    Generated g;
    g.p = {double(v), double(station - 'A'), double(s), double(serial)};
    const std::string topic = "NAVTEX message identity read on watch";
    const std::string exp =
        "NAVTEX Manual: the header ZCZC B1B2B3B4 gives B1 the transmitter's letter, B2 the subject "
        "(A navigational warnings, B meteorological warnings, C ice reports, D search and rescue "
        "and piracy, E meteorological forecasts, F pilot and VTS, J satellite navigation, L "
        "navigational warnings additional to A, Z no message on hand) and B3B4 the serial number. "
        "A, B, D and L cannot be refused by the receiver; serial 00 is printed every time it is "
        "received.\nKey words: NAVTEX, B1B2B3B4, subject indicator";
    if (v == 0) {
        std::vector<std::string> wrong;
        // A stride of 2 modulo 9 reaches each other subject once, since 2 and 9 share no factor.
        for (int k = 1; k < int(kNavtex.size()); ++k)
            wrong.emplace_back(kNavtex[std::size_t((s + k * 2) % kNavtex.size())].meaning);
        wrong.emplace_back(std::string("Messages from station ") + kNavtex[std::size_t(s)].letter);
        g.q = makeQuestion(rng, topic,
                           "A NAVTEX message begins \"" + header + "\". What is its subject?",
                           kNavtex[std::size_t(s)].meaning, wrong, exp);
    } else if (v == 1) {
        // yes holds the cannot-be-refused answer and is the key for mandatory subjects; no is the
        // key otherwise.
        const std::string yes = "No: this subject cannot be refused by the receiver";
        const std::string no = "Yes: the receiver may be set to refuse this subject";
        g.q = makeQuestion(rng, topic,
                           "A NAVTEX message begins \"" + header + "\" (" +
                               kNavtex[std::size_t(s)].meaning +
                               "). Can the officer of the watch set the receiver to refuse such "
                               "messages?",
                           kNavtex[std::size_t(s)].mandatory ? yes : no,
                           {kNavtex[std::size_t(s)].mandatory ? no : yes,
                            "Only when the ship is outside the station's coverage area",
                            "Only for messages with a serial number below 50"},
                           exp);
    } else {
        g.q = makeQuestion(rng, topic,
                           "A NAVTEX message begins \"" + header +
                               "\". What does the serial number 00 mean for the receiver?",
                           "It is printed every time it is received, even if received before",
                           {"It is a test message and is not printed",
                            "It is the first message of the day and may be refused",
                            "It cancels all earlier messages of this subject"},
                           exp);
    }
    return g;
}

// p: variant (0 radar contact, 1 fog signal heard), points of the relative bearing (starboard +)
Generated restrictedVisibility(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    // The radar variant takes 1 to 12 points, forward of and abaft the beam. The fog-signal
    // variant takes 0 to 7, always forward of the beam as Rule 19(e) requires.
    const int pts =
        (v == 0 ? rng.uniformInt(1, 12) : rng.uniformInt(0, 7)) * (rng.chance(50) ? 1 : -1);
    Generated g;
    g.p = {double(v), double(pts)};
    std::string where = pointsWords(pts);
    where[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(where[0])));
    const std::string toPort = "Avoid an alteration of course to port (Rule 19(d)(i))";
    const std::string towardsStbd =
        "Avoid an alteration of course to starboard, towards her (Rule 19(d)(ii))";
    const std::string towardsPort =
        "Avoid an alteration of course to port, towards her (Rule 19(d)(ii))";
    const std::string standOn = "Keep her course and speed as the stand-on vessel (Rule 17)";
    const std::string slow =
        "Reduce speed to the least at which she can be kept on her course, "
        "taking all way off if necessary (Rule 19(e))";
    const std::string exp =
        "COLREG Rule 19 (vessels not in sight of one another in restricted visibility): Rules 12 "
        "to "
        "18 do not apply. A vessel that detects another by radar alone and finds a close-quarters "
        "situation developing takes avoiding action in ample time, but avoids (i) an alteration to "
        "port for a vessel forward of the beam, other than one being overtaken, and (ii) an "
        "alteration towards a vessel abeam or abaft the beam. On hearing a fog signal apparently "
        "forward of the beam, she reduces speed to the minimum at which she can be kept on course "
        "(Rule 19(e)).\nKey words: COLREG Rule 19, restricted visibility, radar, close-quarters";
    if (v == 0) {
        const int a = std::abs(pts);
        // Forward of the beam (under 8 points) the manoeuvre to avoid is a turn to port. Abeam or
        // abaft, it is a turn towards her side.
        const std::string key = a < 8 ? toPort : pts > 0 ? towardsStbd : towardsPort;
        g.q = makeQuestion(rng, "Restricted visibility: action under Rule 19",
                           "In fog, own ship detects by radar alone a vessel " + where +
                               ", closing; she is not overtaking. A close-quarters situation is "
                               "developing. Which manoeuvre must own ship avoid?",
                           key, {toPort, towardsStbd, towardsPort, standOn}, exp);
    } else {
        g.q =
            makeQuestion(rng, "Restricted visibility: action under Rule 19",
                         std::string("In fog, with no vessel on the radar, the officer of the "
                                     "watch hears a fog signal apparently ") +
                             (pts == 0 ? "right ahead" : where) +
                             ". Risk of collision cannot be ruled out. What does Rule 19 require?",
                         slow,
                         {"Alter course boldly to port to open the distance", standOn,
                          "Sound five short and rapid blasts and hold her course and speed",
                          "Alter course towards the signal to identify the vessel"},
                         exp);
    }
    return g;
}

// Each entry pairs an id with its topic and generator, and the topic repeats the text the
// generator uses. kUses refers to templates by these ids.
constexpr TemplateInfo kTemplates[] = {
    {"onav.cpa_tcpa", "Radar plot: CPA and TCPA from two observations", cpaTcpa, {}},
    {"onav.target_vector",
     "Radar plot: true course, speed and aspect of a target",
     targetVector,
     {}},
    {"onav.relative_motion", "Relative motion of own ship and a target", relativeMotion, {}},
    {"onav.trial_manoeuvre", "ARPA trial manoeuvre: CPA after an alteration", trialManoeuvre, {}},
    {"onav.vector_time", "ARPA vector length and vector time", vectorTime, {}},
    {"onav.bearing_drift", "Compass bearing drift and risk of collision", bearingDrift, {}},
    {"onav.parallel_index", "Parallel indexing on the radar", parallelIndex, {}},
    {"onav.give_way", "Who gives way: crossing, head-on, overtaking and sailing", giveWay, {}},
    {"onav.colreg_lights", "Lights and shapes seen on watch", colregLights, {}},
    {"onav.colreg_sound", "Sound signals heard on watch", colregSound, {}},
    {"onav.watch_time", "Watch length and day's run with clock changes", watchTime, {}},
    {"onav.vts_report", "Reporting times to VTS", vtsReport, {}},
    {"onav.tss_crossing", "Crossing a traffic separation scheme", tssCrossing, {}},
    {"onav.bearing_words", "Lookout reports: bearings in points", bearingWords, {}},
    {"onav.safety_contour", "ECDIS safety depth and safety contour", safetyContour, {}},
    {"onav.xtd", "Cross-track distance and the XTL alarm", crossTrack, {}},
    {"onav.ecdis_scale", "ENC scale and overscale on the display", ecdisScale, {}},
    {"onav.look_ahead", "ECDIS anti-grounding look-ahead", lookAhead, {}},
    {"onav.radar_fix", "Position from a radar range and bearing", radarFix, {}},
    {"onav.course_to_steer", "Course to steer to counteract a current", courseToSteer, {}},
    {"onav.bow_angle", "Distance off by two bearings on the bow", bowAngle, {}},
    {"onav.wheel_over", "Wheel-over point for a planned alteration", wheelOver, {}},
    {"onav.sar_datum", "Search datum: drift of a liferaft or person", sarDatum, {}},
    {"onav.rescue_course", "Course, distance and ETA to a distress position", rescueCourse, {}},
    {"onav.mob_return", "Person overboard: distance and time to return", mobReturn, {}},
    {"onav.flooding", "Flooding rate through a hole below the waterline", flooding, {}},
    {"onav.grounding", "Aground: ground reaction, lightening and tide", grounding, {}},
    {"onav.port_fire", "Fire-fighting water in port: weight and stability", portFire, {}},
    {"onav.passenger_lsa",
     "Passenger ship: survival craft and lifejackets carried",
     passengerLsa,
     {}},
    {"onav.parallel_sweep", "Parallel sweep search: legs, track and time", parallelSweep, {}},
    {"onav.damage_list", "List after flooding a side compartment", damageList, {}},
    {"onav.sector_search", "Sector search: legs and timing", sectorSearch, {}},
    {"onav.light_character", "Light descriptions read from the chart", lightCharacter, {}},
    {"onav.chart_abbrev", "Chart abbreviations: seabed and dangers", chartAbbrev, {}},
    {"onav.weather_terms", "Forecast terms in weather messages", weatherTerms, {}},
    {"onav.ics_single", "Single-letter signals by flag and flashing light", icsSingle, {}},
    {"onav.smcp_position", "SMCP: positions and bearings in messages", smcpPosition, {}},
    {"onav.wheel_orders", "Standard wheel orders", wheelOrders, {}},
    {"onav.smcp_time", "SMCP: times in UTC", smcpTime, {}},
    {"onav.navtex_header", "NAVTEX message identity read on watch", navtexHeader, {}},
    {"onav.restricted_visibility",
     "Restricted visibility: action under Rule 19",
     restrictedVisibility,
     {}},
};

// Each row ties a course code and a knowledge item to a template id from kTemplates. One template
// may serve several items, so ids repeat here.
constexpr TemplateUse kUses[] = {
    {"deckoptc2", "COLREG: steering and sailing rules", "onav.give_way"},
    {"deckoptc2", "COLREG: lights and shapes", "onav.colreg_lights"},
    {"deckoptc2", "COLREG: sound and light signals", "onav.colreg_sound"},
    {"deckoptc2", "Navigational equipment on watch", "onav.cpa_tcpa"},
    {"deckoptc2", "Navigational equipment on watch", "onav.bearing_drift"},
    {"deckoptc2", "Blind pilotage", "onav.parallel_index"},
    {"deckoptc2", "Principles of navigational watchkeeping", "onav.watch_time"},
    {"deckoptc2", "Principles of navigational watchkeeping", "onav.bearing_words"},
    {"deckoptc2", "Ship reporting and VTS", "onav.vts_report"},
    {"deckoptc2", "Ships' routeing", "onav.tss_crossing"},
    {"deckoptc3", "Radar plotting and collision avoidance", "onav.cpa_tcpa"},
    {"deckoptc3", "Radar plotting and collision avoidance", "onav.target_vector"},
    {"deckoptc3", "Radar plotting and collision avoidance", "onav.give_way"},
    {"deckoptc3", "Radar plotting and collision avoidance", "onav.bearing_drift"},
    {"deckoptc3", "Relative and true motion; parallel indexing", "onav.relative_motion"},
    {"deckoptc3", "Relative and true motion; parallel indexing", "onav.parallel_index"},
    {"deckoptc3", "ARPA operation", "onav.trial_manoeuvre"},
    {"deckoptc3", "ARPA operation", "onav.vector_time"},
    {"deckoptc3", "Radar plotting and collision avoidance", "onav.restricted_visibility"},
    {"deckoptc7", "Communicating with ships, stations and VTS", "onav.vts_report"},
    {"deckoptc7", "Communicating with ships, stations and VTS", "onav.colreg_sound"},
    {"deckoptc7", "Working with a multilingual crew", "onav.bearing_words"},
    {"deckoptc1", "Aids to navigation", "onav.light_character"},
    {"deckoptc1", "Charts and nautical publications", "onav.chart_abbrev"},
    {"deckoptc1", "Landmarks and position fixing", "onav.bow_angle"},
    {"deckoptc1", "Landmarks and position fixing", "onav.radar_fix"},
    {"deckoptc1", "Dead reckoning", "onav.course_to_steer"},
    {"deckoptc1", "Meteorology", "onav.weather_terms"},
    {"deckoptc1", "Steering control system", "onav.wheel_orders"},
    {"deckoptc4", "Safety settings, alarms and updates", "onav.safety_contour"},
    {"deckoptc4", "Safety settings, alarms and updates", "onav.look_ahead"},
    {"deckoptc4", "Monitoring with ECDIS", "onav.xtd"},
    {"deckoptc4", "Monitoring with ECDIS", "onav.wheel_over"},
    {"deckoptc4", "ENC data and presentation", "onav.ecdis_scale"},
    {"deckoptc4", "Position by alternative means", "onav.radar_fix"},
    {"deckoptc4", "Position by alternative means", "onav.bow_angle"},
    {"deckoptc4", "Situational awareness with ECDIS", "onav.course_to_steer"},
    {"deckoptc5", "Assisting a ship in distress", "onav.sar_datum"},
    {"deckoptc5", "Assisting a ship in distress", "onav.rescue_course"},
    {"deckoptc5", "Assisting a ship in distress", "onav.parallel_sweep"},
    {"deckoptc5", "Assisting a ship in distress", "onav.sector_search"},
    {"deckoptc5", "Rescuing persons from the sea", "onav.mob_return"},
    {"deckoptc5", "Initial damage assessment and control", "onav.flooding"},
    {"deckoptc5", "Initial damage assessment and control", "onav.damage_list"},
    {"deckoptc5", "Initial action after collision or grounding", "onav.grounding"},
    {"deckoptc5", "Emergencies in port", "onav.port_fire"},
    {"deckoptc5", "Protecting passengers in emergencies", "onav.passenger_lsa"},
    {"deckoptc7", "English for charts and publications", "onav.light_character"},
    {"deckoptc7", "English for charts and publications", "onav.chart_abbrev"},
    {"deckoptc7", "English for weather and safety messages", "onav.weather_terms"},
    {"deckoptc7", "English for weather and safety messages", "onav.navtex_header"},
    {"deckoptc7", "Communicating with ships, stations and VTS", "onav.ics_single"},
    {"deckoptc7", "Working with a multilingual crew", "onav.wheel_orders"},
    {"deckoptc7", "IMO Standard Marine Communication Phrases", "onav.smcp_position"},
    {"deckoptc7", "IMO Standard Marine Communication Phrases", "onav.smcp_time"},
};

}  // namespace

// Returns a span over the namespace-level array, which lives for the whole program, so the span
// stays valid.
std::span<const TemplateInfo> deckOperationalNavigationTemplates() {
    return kTemplates;
}

// Returns a span over the uses table, valid for the whole program.
std::span<const TemplateUse> deckOperationalNavigationUses() {
    return kUses;
}

}  // namespace velmor::bankgen
