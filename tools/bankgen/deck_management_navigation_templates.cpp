// Computed templates written for the deck management level, navigation, watchkeeping, radar,
// emergencies, weather and manoeuvring, and the knowledge items they serve. Parameters (the `p` of
// each result) are listed above each template.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// A whole or half hour of the day as a clock time ("0430"); `h` may pass 24.
std::string clockH(double h) {
    // The hours are turned into whole minutes, rounded to the nearest, before hhmm formats them:
    // 4.5 gives 270 minutes and a block end of 26 gives 1560 minutes, which hhmm is left to show.
    return hhmm(static_cast<int>(std::lround(h * 60.0)));
}

// Hours and minutes of a duration in minutes ("1 h 05 min").
std::string durationText(int minutes) {
    // Whole hours come from integer division and the remainder is padded with a leading zero only
    // below 10, so 65 gives "1 h 05 min" and 120 gives "2 h 00 min".
    return std::to_string(minutes / 60) + " h " + (minutes % 60 < 10 ? "0" : "") +
           std::to_string(minutes % 60) + " min";
}

// A relative bearing in words: "30° on the starboard bow", "25° abaft the port beam".
std::string relativeWords(double rel) {
    // The bearing is wrapped first so that callers may pass any value. Starboard covers 0 up to
    // but not including 180, so a bearing of exactly 180 is described from the port side.
    rel = norm360(rel);
    const bool stbd = rel < 180.0;
    const double a = stbd ? rel : 360.0 - rel;
    const std::string side = stbd ? "starboard" : "port";
    // a is the angle from the bow on the chosen side, 0 to 180. Up to and including 90 it reads as
    // on the bow; beyond, only the excess over 90 is given abaft the beam. A relative bearing of
    // 115 gives "25° abaft the starboard beam", and 330 gives a = 30, "30° on the port bow".
    if (a <= 90.0)
        return str(a, 0) + "° on the " + side + " bow";
    return str(a - 90.0, 0) + "° abaft the " + side + " beam";
}

// The angle between two directions, 0 to 180.
double angleDiffDeg(double a, double b) {
    // The difference is wrapped, and a wrapped value over 180 is folded back to its complement, so
    // the order of the two arguments does not matter: 10 and 350 give 20, not 340.
    const double d = norm360(a - b);
    return d > 180.0 ? 360.0 - d : d;
}

// Direction (0-360, clockwise from north) of the vector (east, north).
double bearingOf(double east, double north) {
    // atan2 gets east as its first argument and north as its second, so the angle is measured
    // clockwise from north rather than anticlockwise from east: (1, 0) gives 90, (0, -1) gives
    // 180, and (-1, 0) gives -90, which wraps to 270.
    return norm360(degOf(std::atan2(east, north)));
}

// ---- hours of rest ----------------------------------------------------------------------------

struct RestCheck {
    // Sum of all rest runs over the repeating day, in hours; each half-hour slot adds 0.5.
    double daily = 0;        // hours of rest in 24 hours
    int periods = 0;         // periods of rest (one running past midnight counts once)
    // Longest single rest run; compared with 6 h for ok6.
    double longest = 0;      // longest period of rest
    // Longest run of work slots between two rest runs, in hours; compared with 14 h for ok14. With
    // no rest at all it becomes the whole 24 h.
    double longestWork = 0;  // longest interval between consecutive periods of rest
    // Starts at 24 so that the first rest run found always replaces it; it stays at 24 only when
    // the day has no rest.
    double shortest = 24;    // shortest period of rest
    // Set when some rest run is shorter than one hour. restSchedule redraws any schedule with this
    // set, since such a break does not count as a period of rest.
    bool shortBreak = false;
    // Verdict flags, all set once the scan ends: ok10 for the daily rest, okTwo for at most two
    // periods, ok6 for the longest period, ok14 for the longest work stretch, and ok77 for the
    // weekly figure.
    bool ok10 = false, okTwo = false, ok6 = false, ok14 = false, ok77 = false;
};

// Work blocks [start, end) in hours of a day that repeats; rest is the rest of the circle.
RestCheck checkRest(const std::vector<std::pair<double, double>>& work) {
    // The day is cut into 48 half-hour slots. A block [s, e) marks slots round(2s) to round(2e) -
    // 1, each taken modulo 48, so a block from 22 to 26 marks slots 44 to 47 and 0 to 3.
    // Overlapping blocks simply mark the same slot again.
    std::array<bool, 48> busy{};  // half-hour slots
    for (const auto& [s, e] : work) {
        for (int k = static_cast<int>(std::lround(s * 2)); k < std::lround(e * 2); ++k)
            busy[static_cast<std::size_t>(k % 48)] = true;
    }
    RestCheck r;
    // If no slot has work after rest (no work at all, or work all day), start runs on to 48, and
    // (48 + i) % 48 then scans from slot 0, which gives a single run of 24 h.
    int start = 0;  // a slot where work begins, so that runs are not split at the origin
    while (start < 48 && !(busy[static_cast<std::size_t>(start)] &&
                           !busy[static_cast<std::size_t>((start + 47) % 48)]))
        ++start;
    int run = 0;
    bool inRest = false;
    // One pass over the 48 slots plus a 49th step (i == 48), which forces the last run to be
    // flushed. A run is closed each time the slot type changes. For the second officer's 0000-0400
    // and 1200-1600 the runs are 8 work, 16 rest, 8 work and 16 rest slots: 16 h of rest a day, 2
    // periods, longest 8 h, longest work stretch 4 h.
    for (int i = 0; i <= 48; ++i) {
        const bool rest = i < 48 && !busy[static_cast<std::size_t>((start + i) % 48)];
        if (i < 48 && rest == inRest) {
            ++run;
            continue;
        }
        // At i == 0 nothing has been counted yet, so there is no run to flush; after that a change
        // of slot type, or the extra step at the end, closes the run that was being counted.
        if (i > 0) {
            if (inRest) {
                // Only rest runs change the period count, the longest and shortest rest and the
                // daily total. Work runs only feed longestWork.
                ++r.periods;
                r.longest = std::max(r.longest, run / 2.0);
                r.shortest = std::min(r.shortest, run / 2.0);
                r.daily += run / 2.0;
            } else {
                r.longestWork = std::max(r.longestWork, run / 2.0);
            }
        }
        inRest = rest;
        run = 1;
    }
    // The thresholds are the STCW figures quoted in restSchedule's explanation. Because the same
    // schedule repeats every day, the weekly rest is taken as seven times the daily rest.
    r.ok10 = r.daily >= 10.0;
    r.shortBreak = r.shortest < 1.0;
    r.okTwo = r.periods <= 2;
    r.ok6 = r.longest >= 6.0;
    r.ok14 = r.longestWork <= 14.0;
    r.ok77 = r.daily * 7.0 >= 77.0;
    return r;
}

// Indexed 0 to 3. restSchedule picks 1, 2 or 3 for the first failed rule among two periods, 6
// hours and 77 hours, checked in that order, and 0 when none fails. The other three strings become
// the distractors.
constexpr std::array<const char*, 4> kRestVerdicts{
    "It complies with every hours-of-rest rule",
    "It breaks the limit of two periods of rest in any 24 hours",
    "It breaks the rule that one period of rest is at least 6 hours long",
    "It breaks the minimum of 77 hours of rest in any 7 days",
};

// p: variant (0 verdict, 1 weekly rest, 2 longest work stretch), role, then the work blocks as
// start and end hour pairs
Generated restSchedule(Rng& rng) {
    // Pairs the wording of a watch role with its base work blocks. Extra blocks are appended after
    // the base blocks, so the k-th extra sits at base.size() + k in the work list.
    struct Role {
        const char* who;
        std::vector<std::pair<double, double>> base;
    };
    static const std::array<Role, 5> kRoles{{
        {"The second officer keeps the 0000-0400 and 1200-1600 watches", {{0, 4}, {12, 16}}},
        {"The chief officer keeps the 0400-0800 and 1600-2000 watches", {{4, 8}, {16, 20}}},
        {"The third officer keeps the 0800-1200 and 2000-2400 watches", {{8, 12}, {20, 24}}},
        {"An AB on a two-watch system keeps the 0000-0600 and 1200-1800 watches",
         {{0, 6}, {12, 18}}},
        {"The bosun works as a day worker from 0700 to 1200 and from 1300 to 1700",
         {{7, 12}, {13, 17}}},
    }};
    static constexpr std::array<const char*, 5> kExtra{"cargo watch", "mooring stations",
                                                       "a fire and abandon-ship drill",
                                                       "tank cleaning", "maintenance overtime"};
    // The variant is drawn once, before the loop, so redrawing a rejected schedule never changes
    // the kind of question asked.
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        const int role = rng.uniformInt(0, static_cast<int>(kRoles.size()) - 1);
        auto work = kRoles[static_cast<std::size_t>(role)].base;
        // Zero to two extra jobs. Each starts on any half hour of the day and lasts 1 to 3 h; a
        // late start may run past 24 and wrap into the next morning.
        const int extras = rng.uniformInt(0, 2);
        std::vector<int> extraKind;
        for (int k = 0; k < extras; ++k) {
            const double s = rng.uniformInt(0, 47) / 2.0;
            const double len = rng.uniformInt(2, 6) / 2.0;
            work.push_back({s, s + len});
            extraKind.push_back(rng.uniformInt(0, static_cast<int>(kExtra.size()) - 1));
        }
        // Extra work overlapping other work is redrawn, and so is a break under one hour between
        // two stretches of work: a break that short is not a period of rest.
        std::array<int, 48> cover{};
        // cover counts how many blocks claim each half-hour slot, using the same rounding and wrap
        // as checkRest. A count above one means an extra job overlaps a watch or another extra
        // job.
        for (const auto& [s, e] : work) {
            for (int k = static_cast<int>(std::lround(s * 2)); k < std::lround(e * 2); ++k)
                ++cover[static_cast<std::size_t>(k % 48)];
        }
        // Any overlap causes a redraw, so the blocks written into p never share a slot.
        if (std::any_of(cover.begin(), cover.end(), [](int c) { return c > 1; }))
            continue;
        const RestCheck r = checkRest(work);
        // A schedule with a break under one hour is redrawn.
        if (r.shortBreak)
            continue;
        // Each false flag promotes to 1, so broken counts the failed rules among the five.
        const int broken = !r.okTwo + !r.ok6 + !r.ok77 + !r.ok10 + !r.ok14;
        // A verdict question needs one right verdict, so at most one rule may fail, and it may not
        // be the 10-hour or the 14-hour rule, which have no verdict string of their own.
        if (v == 0 && (broken > 1 || !r.ok10 || !r.ok14))
            continue;
        // The numeric variants still keep at least 10 h of rest a day.
        if (v != 0 && !r.ok10)
            continue;
        Generated g;
        // p holds the variant, the role index, then each block's start and end in work order, base
        // blocks first. The third officer with one extra job from 0500 to 0630 gives {v, 2, 8, 12,
        // 20, 24, 5, 6.5}.
        g.p = {double(v), double(role)};
        for (const auto& [s, e] : work) {
            g.p.push_back(s);
            g.p.push_back(e);
        }
        // The question starts from the role's fixed wording, and each extra job is then named with
        // its clock times.
        std::string ques = std::string(kRoles[static_cast<std::size_t>(role)].who);
        for (std::size_t k = 0; k < extraKind.size(); ++k) {
            // The extra blocks were pushed after the role's base blocks, so the k-th extra is
            // found past the base count.
            const auto& blk = work[kRoles[static_cast<std::size_t>(role)].base.size() + k];
            ques += std::string(k == 0 ? "; the schedule adds " : " and ") +
                    kExtra[static_cast<std::size_t>(extraKind[k])] + " from " + clockH(blk.first) +
                    " to " + clockH(blk.second);
        }
        ques +=
            ". The same schedule is worked every day, and a period of rest that runs past "
            "midnight counts as one period. ";
        // The explanation is shared by all three variants and states the figures that checkRest
        // computed for this schedule.
        const std::string checks =
            "STCW Regulation VIII/1 and Code A-VIII/1 (and MLC Standard A2.3): at least 10 h of "
            "rest in any 24 h and 77 h in any 7 days; rest in at most two periods, one of them "
            "at least 6 h; no more than 14 h between consecutive periods. This schedule: " +
            str(r.daily, 1) + " h of rest a day (" + str(r.daily * 7, 1) + " h a week), " +
            std::to_string(r.periods) + " period(s), the longest " + str(r.longest, 1) +
            " h, longest interval between periods " + str(r.longestWork, 1) + " h.";
        // The topic string matches the template's title in kTemplates.
        const char* topic = "Hours of rest: checking a watch schedule";
        if (v == 0) {
            // idx stays 0, the complying verdict, unless a rule failed; the filter above leaves at
            // most one failed rule, so only one of the branches below can apply.
            int idx = 0;
            if (!r.okTwo)
                idx = 1;
            else if (!r.ok6)
                idx = 2;
            else if (!r.ok77)
                idx = 3;
            // The three verdicts other than idx become the distractors.
            std::vector<std::string> wrong;
            for (int k = 0; k < 4; ++k) {
                if (k != idx)
                    wrong.push_back(kRestVerdicts[static_cast<std::size_t>(k)]);
            }
            g.q = makeQuestion(rng, topic,
                               ques + "As master, what do you conclude about this schedule?",
                               kRestVerdicts[static_cast<std::size_t>(idx)], wrong,
                               checks +
                                   "\nKey words: hours of rest, STCW A-VIII/1, 77 hours, "
                                   "two periods, 6 hours",
                               2);
        } else if (v == 1) {
            // Distractors: weekly hours of work instead of rest, six days of rest instead of
            // seven, and seven times the longest single period.
            g.q = numericQuestion(rng, topic,
                                  ques +
                                      "How many hours of rest does this give in 7 days, to "
                                      "one decimal place?",
                                  r.daily * 7, 1, " h",
                                  {(24 - r.daily) * 7, r.daily * 6, r.longest * 7},
                                  checks + " Weekly rest = daily rest x 7 = " + str(r.daily, 1) +
                                      " x 7 = " + str(r.daily * 7, 1) +
                                      " h, against the minimum of 77 h."
                                      "\nKey words: hours of rest, 77 hours in 7 days");
        } else {
            // Distractors: the daily hours of work, the longest rest period, and the day less the
            // longest rest period.
            g.q = numericQuestion(
                rng, topic,
                ques +
                    "What is the longest interval between two consecutive periods of rest, to "
                    "one decimal place (the figure checked against the 14-hour limit)?",
                r.longestWork, 1, " h", {24 - r.daily, r.longest, 24 - r.longest},
                checks +
                    " The interval between consecutive rest periods is the longest stretch of "
                    "work with no rest of an hour or more between.\nKey words: hours of rest, "
                    "14 hours between rest periods");
        }
        // Only an accepted schedule reaches this return; every rejection goes round the loop and
        // draws again.
        return g;
    }
}

// ---- COLREG -----------------------------------------------------------------------------------

// Rule 22 ranges: masthead, sidelight, sternlight, towing, all-round, by length band
struct LightRanges {
    int masthead, side, stern, towing, allRound;
};
// Bands are tested from the longest down and the first match wins, so exactly 50 m falls in the
// top band and exactly 12 m in the 12 to 20 m band. A 35 m vessel gets masthead 5, sidelights 2
// and sternlight 2 nm.
LightRanges rangesFor(double length) {
    if (length >= 50)
        return {6, 3, 3, 3, 3};
    if (length >= 20)
        return {5, 2, 2, 2, 2};
    if (length >= 12)
        return {3, 2, 2, 2, 2};
    return {2, 1, 2, 2, 2};
}
// Shows only the masthead, sidelight and sternlight ranges; the towing and all-round figures held
// in LightRanges are not printed.
std::string rangesText(const LightRanges& r) {
    return "Masthead " + std::to_string(r.masthead) + " nm, sidelights " + std::to_string(r.side) +
           " nm, sternlight " + std::to_string(r.stern) + " nm";
}

// p: variant (0 Rule 22 ranges, 1 masthead height, 2 horizontal separation, 3 after masthead
// height, 4 forward masthead position), length m, breadth m, forward light height m
Generated colregLights(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    static constexpr std::array<const char*, 4> kTypes{"power-driven vessel", "tanker",
                                                       "container ship", "bulk carrier"};
    // Variant 0 keeps the generic wording because Rule 22 applies to any power-driven vessel of
    // that length; the other variants name a ship type for colour only.
    const char* type =
        v == 0 ? "power-driven vessel" : rng.pick(std::span<const char* const>(kTypes));
    // The length is drawn differently for the two kinds of variant below.
    double length = 0;
    if (v == 0) {
        // A band representative is picked first and a length is then drawn inside that band, with
        // a step that suits it, so each of the four Rule 22 bands comes up equally often; the 16 m
        // representative gives 12.5 to 19.5 m in half metres.
        static constexpr std::array<double, 4> kBands{8, 16, 35, 120};
        const double band = rng.pick(std::span<const double>(kBands));
        length = band < 10   ? rng.stepped(7.0, 11.5, 0.5)
                 : band < 20 ? rng.stepped(12.5, 19.5, 0.5)
                 : band < 50 ? rng.stepped(21.0, 49.0, 1.0)
                             : rng.stepped(55.0, 300.0, 5.0);
    } else {
        length = rng.stepped(60.0, 330.0, 5.0);
    }
    // Breadth is needed only for the masthead height rule; variant 0 leaves it at 0 and does not
    // mention it.
    const double breadth = v == 0 ? 0 : rng.stepped(5.0, 48.0, 0.2);
    // Forward light height is used only by variant 3.
    const double fwdHeight = rng.stepped(6.0, 14.0, 0.5);
    Generated g;
    // p holds the variant, length, breadth and forward light height in that order.
    g.p = {double(v), length, breadth, fwdHeight};
    // Lengths under 50 m keep one decimal because they were drawn in half metres.
    const std::string ship = std::string("A ") + type + " of " + str(length, length < 50 ? 1 : 0) +
                             " m length" + (v == 0 ? "" : " and " + str(breadth, 1) + " m breadth");
    const char* topic = "COLREG lights: ranges and positions";
    if (v == 0) {
        // The answer's ranges come from the drawn length.
        const LightRanges r = rangesFor(length);
        std::vector<std::string> wrong;
        // One distractor for each band, from the same representative lengths as the draw above,
        // plus a fixed mixed set.
        for (double other : {8.0, 16.0, 35.0, 120.0}) {
            wrong.push_back(rangesText(rangesFor(other)));
        }
        wrong.push_back("Masthead 6 nm, sidelights 2 nm, sternlight 2 nm");
        g.q = makeQuestion(
            rng, topic,
            ship +
                " is fitting out her navigation lights. Under COLREG Rule 22, what minimum "
                "ranges of visibility must her masthead light, sidelights and sternlight "
                "have?",
            rangesText(r), wrong,
            "COLREG Rule 22 sets the ranges by length: 50 m or more: masthead 6, sidelights 3, "
            "sternlight 3 nm; 12 to 50 m: masthead 5 (3 if under 20 m), sidelights 2, "
            "sternlight 2 nm; under 12 m: masthead 2, sidelights 1, sternlight 2 nm. At " +
                str(length, length < 50 ? 1 : 0) + " m: " + rangesText(r) +
                ".\nKey words: COLREG Rule 22, visibility of lights, length bands");
    } else if (v == 1) {
        // The 6 m floor and 12 m cap bracket the breadth: breadth 9.4 gives 9.4 m, breadth 5.0
        // gives 6 m and breadth 32.6 gives 12 m.
        const double h = std::max(6.0, std::min(breadth, 12.0));
        g.q = numericQuestion(
            rng, topic,
            ship +
                ". Under COLREG Annex I section 2(a)(i), what is the least height above the "
                "hull of her forward masthead light, to one decimal place?",
            h, 1, " m", {breadth, 6.0, 12.0, breadth / 2, 4.5},
            "Annex I 2(a)(i): the (forward) masthead light is at least 6 m above the hull and, if "
            "the breadth exceeds 6 m, at least the breadth, but it need not be more than 12 m. "
            "Here max(6, min(" +
                str(breadth, 1) + ", 12)) = " + str(h, 1) +
                " m.\nKey words: COLREG Annex I, masthead light height, breadth, 12 m cap");
    } else if (v == 2) {
        // Half the length, capped at 100 m: a 150 m ship gives 75 m and a 260 m ship gives 100 m.
        const double sep = std::min(length / 2, 100.0);
        g.q = numericQuestion(
            rng, topic,
            ship +
                " carries two masthead lights. Under COLREG Annex I section 3(a), what is the "
                "least horizontal distance between them, to the nearest metre?",
            sep, 0, " m", {length / 2, length / 4, 100.0, length / 3},
            "Annex I 3(a): the horizontal distance between the masthead lights is at least half "
            "the length but need not be more than 100 m: min(" +
                str(length, 0) + " / 2, 100) = " + str(sep, 0) +
                " m.\nKey words: COLREG Annex I, masthead lights, horizontal separation, 100 m");
    } else if (v == 3) {
        // The answer is the forward light's height plus 4.5 m, so 8.5 m gives 13.0 m; the
        // distractors use other additions and a factor of 1.5.
        g.q = numericQuestion(
            rng, topic,
            ship + " has her forward masthead light " + str(fwdHeight, 1) +
                " m above the hull. Under COLREG Annex I section 2(a)(ii), what is the least "
                "height above the hull of her after masthead light, to one decimal place?",
            fwdHeight + 4.5, 1, " m", {fwdHeight + 2.0, fwdHeight * 1.5, fwdHeight + 6.0, 12.0},
            "Annex I 2(a)(ii): the after masthead light is at least 4.5 m vertically higher than "
            "the forward one: " +
                str(fwdHeight, 1) + " + 4.5 = " + str(fwdHeight + 4.5, 1) +
                " m (and high enough to be seen above and apart from it, Annex I 2(b))."
                "\nKey words: COLREG Annex I, after masthead light, 4.5 m");
    } else {
        // A quarter of the length: 200 m gives 50 m. One distractor halves the capped separation,
        // which is a different figure only for ships over 200 m.
        g.q = numericQuestion(
            rng, topic,
            ship +
                " carries two masthead lights. Under COLREG Annex I section 3(a), what is the "
                "greatest distance abaft the stem at which the forward masthead light may be "
                "placed, to the nearest metre?",
            length / 4, 0, " m", {length / 2, std::min(length / 2, 100.0) / 2, length / 3},
            "Annex I 3(a): the forward masthead light is placed not more than one quarter of the "
            "length from the stem: " +
                str(length, 0) + " / 4 = " + str(length / 4, 0) +
                " m.\nKey words: COLREG Annex I, forward masthead light, quarter length");
    }
    return g;
}

// p: variant (0 whistle range, 1 whistle frequency, 2 appliances, 3 restricted visibility
// signal, 4 manoeuvring signal), length m, situation index, alteration degrees
Generated colregSound(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    // The appliances variant (2) must reach the under 12 m and 12 to 20 m cases, so its lengths
    // start at 8 m; the other variants start at 15 m.
    const double length = v == 2 ? rng.stepped(8.0, 300.0, 1.0) : rng.stepped(15.0, 330.0, 1.0);
    // sit is shared by two variants: variant 3 uses all five situations, and variant 4 folds it
    // into three manoeuvres.
    const int sit = rng.uniformInt(0, 4);
    // Alterations run from 10 to 45 degrees in steps of 5.
    const int alter = rng.uniformInt(2, 9) * 5;
    Generated g;
    // p holds the variant, length, situation index and alteration.
    g.p = {double(v), length, double(sit), double(alter)};
    const std::string ship = "a vessel of " + str(length, 0) + " m length";
    const char* topic = "COLREG sound signals and appliances";
    // Band index 0 for 200 m and more, 1 for 75 to 200 m, 2 for 20 to 75 m and 3 below 20 m; it
    // indexes both kRange and kFreq. A 150 m vessel gets 1: 1.5 nautical miles and 130 to 350 Hz.
    auto band = [](double l) { return l >= 200 ? 0 : l >= 75 ? 1 : l >= 20 ? 2 : 3; };
    // Worded so that the figures are read as table values, not as roundings of one another.
    static constexpr std::array<const char*, 4> kRange{
        "A range of 2 nautical miles", "A range of 1.5 nautical miles",
        "A range of 1 nautical mile", "A range of 0.5 nautical mile"};
    // Band 3 repeats band 2's frequency text, so the two shorter bands give the same answer.
    static constexpr std::array<const char*, 4> kFreq{"70 to 200 Hz", "130 to 350 Hz",
                                                      "250 to 700 Hz", "250 to 700 Hz"};
    // The band is worked out once and shared by the range and frequency variants.
    const int b = band(length);
    const std::string annex =
        "COLREG Annex III section 1: 200 m or more: 70-200 Hz, audible 2 nm; 75 to 200 m: "
        "130-350 Hz, 1.5 nm; 20 to 75 m: 250-700 Hz, 1 nm; under 20 m: 0.5 nm.";
    // The three ranges of the other bands serve as distractors.
    if (v == 0) {
        std::vector<std::string> wrong;
        for (int k = 0; k < 4; ++k) {
            if (k != b)
                wrong.push_back(kRange[static_cast<std::size_t>(k)]);
        }
        g.q = makeQuestion(rng, topic,
                           "A new whistle is to be fitted to " + ship +
                               ". Under COLREG Annex III, what is the least range of "
                               "audibility it must have?",
                           kRange[static_cast<std::size_t>(b)], wrong,
                           annex + " At " + str(length, 0) +
                               " m: " + kRange[static_cast<std::size_t>(b)] +
                               ".\nKey words: COLREG Annex III, whistle, range of audibility");
    } else if (v == 1) {
        // The distractors are a fixed list of frequency ranges.
        std::vector<std::string> wrong{"70 to 200 Hz", "130 to 350 Hz", "250 to 700 Hz",
                                       "350 to 700 Hz", "700 to 2000 Hz"};
        g.q = makeQuestion(rng, topic,
                           "Within what range must the fundamental frequency of the whistle of " +
                               ship + " lie, under COLREG Annex III?",
                           kFreq[static_cast<std::size_t>(b)], wrong,
                           annex + " At " + str(length, 0) +
                               " m: " + kFreq[static_cast<std::size_t>(b)] +
                               ".\nKey words: COLREG Annex III, whistle frequency, length");
    } else if (v == 2) {
        // Indexed by k below: 0 for 100 m and more, 1 for 20 m and more, 2 for 12 m and more, 3
        // below 12 m.
        static constexpr std::array<const char*, 4> kKit{
            "A whistle, a bell and a gong", "A whistle and a bell", "A whistle",
            "Some other means of making an efficient sound signal"};
        // A 60 m vessel gets 1, a whistle and a bell; an 8 to 12 m vessel gets 3.
        const int k = length >= 100 ? 0 : length >= 20 ? 1 : length >= 12 ? 2 : 3;
        std::vector<std::string> wrong;
        for (int i = 0; i < 4; ++i) {
            if (i != k)
                wrong.push_back(kKit[static_cast<std::size_t>(i)]);
        }
        g.q = makeQuestion(
            rng, topic,
            "Under COLREG Rule 33, what sound-signalling appliances must " + ship + " carry?",
            kKit[static_cast<std::size_t>(k)], wrong,
            "COLREG Rule 33(a): 12 m or more, a whistle; 20 m or more, a whistle "
            "and a bell; 100 m or more, also a gong; under 12 m, some other means "
            "of making an efficient sound signal. At " +
                str(length, 0) + " m: " + kKit[static_cast<std::size_t>(k)] +
                ".\nKey words: COLREG Rule 33, whistle, bell, gong");
    } else if (v == 3) {
        // The five situations, indexed by sit, in the same order as kSig.
        static constexpr std::array<const char*, 5> kSit{
            "making way through the water", "under way but stopped and making no way", "at anchor",
            "restricted in her ability to manoeuvre and under way", "aground"};
        // big decides the wording of the anchor and aground signals, which add the gong aft from
        // 100 m.
        const bool big = length >= 100;
        // Slots 2 and 4 are empty because the anchor and aground signals depend on the length; the
        // sig lambda fills them.
        static constexpr std::array<const char*, 5> kSig{
            "One prolonged blast at intervals of not more than 2 minutes",
            "Two prolonged blasts in succession at intervals of not more than 2 minutes", "",
            "One prolonged followed by two short blasts at intervals of not more than 2 "
            "minutes",
            ""};
        const std::string anchor =
            big ? "The bell rung rapidly for about 5 s in the fore part, then the gong rapidly "
                  "aft, at intervals of not more than 1 minute"
                : "The bell rung rapidly for about 5 s at intervals of not more than 1 minute";
        const std::string aground =
            big ? "Three distinct strokes, the rapid bell, three distinct strokes, then the gong "
                  "aft, at intervals of not more than 1 minute"
                : "Three distinct strokes, the rapid bell, then three distinct strokes, at "
                  "intervals of not more than 1 minute";
        // Maps a situation index to its full signal text, putting the length-dependent strings in
        // slots 2 and 4, so the wrong answers are worded for the same length as the right one.
        auto sig = [&](int s) {
            return s == 2   ? anchor
                   : s == 4 ? aground
                            : std::string(kSig[static_cast<std::size_t>(s)]);
        };
        // The signals of the other four situations are the distractors.
        std::vector<std::string> wrong;
        for (int i = 0; i < 5; ++i) {
            if (i != sit)
                wrong.push_back(sig(i));
        }
        g.q = makeQuestion(rng, topic,
                           "In restricted visibility, what sound signal must " + ship + " " +
                               kSit[static_cast<std::size_t>(sit)] + " give under COLREG Rule 35?",
                           sig(sit), wrong,
                           "COLREG Rule 35: making way, one prolonged blast every 2 min at most "
                           "(a); under way not making way, two prolonged (b); restricted in "
                           "ability to manoeuvre, one prolonged and two short (c); at anchor, "
                           "bell 5 s every minute, with the gong aft if 100 m or more (g); "
                           "aground, as at anchor with three strokes before and after (h). "
                           "Length " +
                               str(length, 0) + " m." +
                               "\nKey words: COLREG Rule 35, restricted visibility, sound signals");
    } else {
        // Indexes 0 to 2 are the Rule 34(a) signals chosen by m; 3 and 4 are the Rule 34(c)
        // overtaking signals and always serve as distractors.
        static constexpr std::array<const char*, 5> kMan{
            "One short blast", "Two short blasts", "Three short blasts",
            "Two prolonged blasts followed by one short blast",
            "Two prolonged blasts followed by two short blasts"};
        // sit 3 and 4 fold to 0 and 1, so starboard and port alterations come up twice as often as
        // going astern.
        const int m = sit % 3;  // 0 starboard, 1 port, 2 astern
        std::string what = m == 0   ? "alters course " + std::to_string(alter) + "° to starboard"
                           : m == 1 ? "alters course " + std::to_string(alter) + "° to port"
                                    : "puts her engines to full astern";
        // The other four signals are the distractors.
        std::vector<std::string> wrong;
        for (int i = 0; i < 5; ++i) {
            if (i != m)
                wrong.push_back(kMan[static_cast<std::size_t>(i)]);
        }
        g.q = makeQuestion(rng, topic,
                           "In sight of another vessel, " + ship + " " + what +
                               " as allowed by the Rules. What signal does COLREG Rule 34(a) "
                               "require on her whistle?",
                           kMan[static_cast<std::size_t>(m)], wrong,
                           "COLREG Rule 34(a): one short blast, I am altering my course to "
                           "starboard; two short, to port; three short, I am operating astern "
                           "propulsion. Two prolonged and one or two short are the overtaking "
                           "signals in a narrow channel (Rule 34(c)).\nKey words: COLREG Rule "
                           "34, manoeuvring signals, short blast");
    }
    return g;
}

// The enumerators double as indexes into colregSituation's three answer lists, kOwn, kSituation
// and kOther, which are written in the same order, so that order has to match.
enum Encounter { kGiveWayCrossing, kStandOnCrossing, kOwnOvertaking, kBeingOvertaken, kHeadOn };

// p: variant (0 own duty, 1 situation, 2 the other's duty), own course, own speed, relative
// bearing of the other, her course, her speed (as shown), situation code (Encounter)
Generated colregSituation(Rng& rng) {
    // The variant is fixed before the loop, so a rejected geometry is redrawn for the same
    // question.
    const int v = rng.uniformInt(0, 2);
    static constexpr std::array<const char*, 3> kWhere{
        "in the open sea by day", "at night in clear weather", "off a headland in good visibility"};
    const char* where = rng.pick(std::span<const char* const>(kWhere));
    for (;;) {
        const double co = rng.uniformInt(0, 359);
        const double vo = rng.stepped(10.0, 20.0, 0.5);
        double rel = 0, ct = 0;
        // About 15 draws in 100 force a near head-on geometry. Random courses and bearings would
        // seldom fall inside the 5° head-on window that is tested below.
        const bool forceHeadOn = rng.chance(15);
        if (forceHeadOn) {
            rel = norm360(rng.uniformInt(-4, 4));
            ct = norm360(co + 180 + rng.uniformInt(-4, 4));
        } else {
            rel = rng.uniformInt(0, 359);
            ct = rng.uniformInt(0, 359);
        }
        // b is the other vessel's true bearing from own ship.
        const double b = norm360(co + rel);
        // so and st are the sines of own and the other's course measured from the line of sight;
        // times speed they give each ship's velocity across that line.
        const double so = std::sin(rad(co - b)), st = std::sin(rad(ct - b));
        double vt = 0;
        // A course along the line of sight has no velocity across it, so there is no speed to
        // solve for.
        if (std::fabs(st) < 1e-6)
            continue;
        // Choosing vt so that vt sin(ct - b) = vo sin(co - b) moves both ships equally across the
        // line of sight, which keeps the bearing steady. With vo 12, co - b of 30° and ct - b of
        // 150°, vt is 12; the result is then rounded to 0.1 knot.
        vt = roundTo(vo * so / st, 1);
        // Speeds outside 6 to 22 knots are redrawn, negative ones included; a negative vt would
        // mean moving backwards along ct.
        if (vt < 6.0 || vt > 22.0)
            continue;
        // Closing: the other's velocity relative to us points back along the line of sight.
        if (vt * std::cos(rad(ct - b)) - vo * std::cos(rad(co - b)) > -2.0)
            continue;
        // If phi falls in the stern sector, own ship is overtaking her.
        const double phi = norm360(b + 180 - ct);  // our bearing relative to her heading
        // near tests within 6°. Rejecting bearings within 6° of 112.5 or 247.5, seen from either
        // ship, keeps every case clear of the overtaking sector's edge.
        auto near = [](double a, double x) { return std::fabs(a - x) < 6.0; };
        if (near(rel, 112.5) || near(rel, 247.5) || near(phi, 112.5) || near(phi, 247.5))
            continue;
        // Head-on needs both conditions: courses within 5° of reciprocal and the other within 5°
        // of own bow.
        const bool headOn = angleDiffDeg(ct, co + 180) <= 5 && (rel <= 5 || rel >= 355);
        // Cases that look nearly reciprocal, within 30°, but fail the 5° test are redrawn rather
        // than judged.
        const bool nearlyHeadOn = angleDiffDeg(ct, co + 180) < 30 && (rel < 30 || rel > 330);
        if (!headOn && nearlyHeadOn)
            continue;
        // Being overtaken: she lies in own ship's stern sector. Overtaking: own ship lies in hers.
        const bool beingOvertaken = rel > 112.5 && rel < 247.5;
        const bool overtaking = phi > 112.5 && phi < 247.5;
        // Each ship in the other's stern sector cannot be overtaking at once, so such a draw is
        // dropped.
        if (beingOvertaken && overtaking)
            continue;
        // Decision order: head-on first, then overtaking either way, then crossing by side. A
        // bearing under 180 relative puts her on the starboard side, so own ship gives way.
        Encounter e;
        if (headOn)
            e = kHeadOn;
        else if (beingOvertaken)
            e = kBeingOvertaken;
        else if (overtaking)
            e = kOwnOvertaking;
        else
            e = rel < 180 ? kGiveWayCrossing : kStandOnCrossing;
        // Crossing cases with her within 10° of own bow are dropped because they read close to
        // head-on.
        if ((e == kGiveWayCrossing || e == kStandOnCrossing) && (rel < 10 || rel > 350))
            continue;
        Generated g;
        // p holds the variant, own course and speed, relative bearing, her course and speed, and
        // the encounter code. For the worked case above (relative bearing 330, phi 30) it is a
        // crossing with her to port, kStandOnCrossing.
        g.p = {double(v), co, vo, rel, ct, vt, double(e)};
        const std::string ques =
            "Your power-driven ship steers " + deg3(co) + " at " + str(vo, 1) + " knots " + where +
            ". A power-driven vessel bears " + relativeWords(rel) + ", steering " + deg3(ct) +
            " at " + str(vt, 1) + " knots; her compass bearing stays steady and the range closes. ";
        static constexpr std::array<const char*, 5> kOwn{
            "Keep out of her way, avoiding crossing ahead of her (Rules 15 and 16)",
            "Keep your course and speed, acting alone only as Rule 17 allows",
            "Keep out of her way as the overtaking vessel (Rule 13)",
            "Keep your course and speed while she keeps clear (Rules 13 and 17)",
            "Alter course to starboard, as she should also do (Rule 14)"};
        static constexpr std::array<const char*, 5> kSituation{
            "A crossing situation with her on your starboard side",
            "A crossing situation with her on your port side", "You are overtaking her",
            "She is overtaking you", "A head-on situation"};
        static constexpr std::array<const char*, 5> kOther{
            "She keeps her course and speed (Rule 17)", "She keeps out of your way (Rule 15)",
            "She keeps her course and speed while you keep clear (Rule 17)",
            "She keeps out of your way as the overtaking vessel (Rule 13)",
            "She alters course to starboard, as you do (Rule 14)"};
        // All three lists use the Encounter order, so e indexes the right answer in whichever list
        // the variant asks about.
        const auto& list = v == 0 ? kOwn : v == 1 ? kSituation : kOther;
        std::vector<std::string> wrong;
        for (int i = 0; i < 5; ++i) {
            // e promotes to int in the comparison; the four other entries of the same list become
            // the distractors.
            if (i != e)
                wrong.push_back(list[static_cast<std::size_t>(i)]);
        }
        rng.shuffle(wrong);
        // The explanation gives both relative bearings so that the overtaking test can be checked
        // from either ship.
        const std::string exp =
            "She bears " + str(rel, 0) + "° relative from you, and you bear " + str(phi, 0) +
            "° relative from her heading. A vessel coming up from more than 22.5° abaft the "
            "other's beam (relative bearing between 112.5° and 247.5°) is overtaking (Rule "
            "13); reciprocal or nearly reciprocal courses with each ahead of the other are "
            "head-on (Rule 14); otherwise it is crossing and the vessel with the other on her "
            "own starboard side keeps out of the way (Rule 15), the other stands on (Rule 17). "
            "Here: " +
            std::string(kSituation[static_cast<std::size_t>(e)]) +
            ".\nKey words: COLREG Rules 13 to 17, risk of collision, steady bearing";
        // The same geometry supports three questions: own duty, the name of the situation, and the
        // other vessel's duty.
        const char* ask = v == 0   ? "What does COLREG require of your ship?"
                          : v == 1 ? "Which situation under COLREG is this?"
                                   : "What does COLREG require of the other vessel?";
        // The topic string matches the template's title.
        g.q = makeQuestion(rng, "COLREG encounters from courses and bearings", ques + ask,
                           list[static_cast<std::size_t>(e)], wrong, exp, 2);
        return g;
    }
}

// ---- radar plotting ---------------------------------------------------------------------------

// p: variant (0 CPA, 1 TCPA, 2 target course, 3 target speed), own course, own speed, first
// bearing (true), first range, second bearing, second range, minutes between plots
Generated arpaPlot(Rng& rng) {
    // The variant is drawn before the loop, so redrawn plots keep the same question.
    const int v = rng.uniformInt(0, 3);
    for (;;) {
        const double co = rng.uniformInt(0, 359);
        const double vo = rng.stepped(10.0, 20.0, 0.5);
        // Plot interval in minutes; multiplying a displacement by 60 / dt turns it into knots,
        // which is x10, x6 or x5.
        const double dt = rng.pick({6.0, 10.0, 12.0});
        const double b1 = rng.uniformInt(0, 359);
        const double r1 = rng.stepped(6.0, 12.0, 0.1);
        const double ct = rng.uniformInt(0, 359);
        // The target's true motion is drawn first and the second plot is derived from it.
        const double vt = rng.stepped(6.0, 22.0, 0.5);
        // Second plot from the true motion of both ships, rounded as a plot is read.
        const double ox = vo * std::sin(rad(co)) * dt / 60, oy = vo * std::cos(rad(co)) * dt / 60;
        // The target's true position at the second plot, measured from own ship's position at the
        // first plot.
        const double tx = r1 * std::sin(rad(b1)) + vt * std::sin(rad(ct)) * dt / 60;
        const double ty = r1 * std::cos(rad(b1)) + vt * std::cos(rad(ct)) * dt / 60;
        // The bearing is rounded to a whole degree and the range to 0.1 nm, as a plot is read, so
        // the drawn true motion cannot be recovered exactly. That is why everything after this
        // point works from the rounded plots.
        const double b2 = std::round(bearingOf(tx - ox, ty - oy));
        const double r2 = roundTo(std::hypot(tx - ox, ty - oy), 1);
        // Everything from here on uses the rounded plots, as the candidate does.
        const double x1 = r1 * std::sin(rad(b1)), y1 = r1 * std::cos(rad(b1));
        const double x2 = r2 * std::sin(rad(b2)), y2 = r2 * std::cos(rad(b2));
        // The relative velocity in knots; a relative shift of 0.5 nm east in 6 minutes gives 5
        // knots east.
        const double rx = (x2 - x1) * 60 / dt, ry = (y2 - y1) * 60 / dt;  // relative, kn
        const double rs = std::hypot(rx, ry);
        // Slow relative motion makes CPA and TCPA very sensitive to the rounding of the plots, so
        // such cases are redrawn.
        if (rs < 4.0)
            continue;
        // Minus the projection of the position on the relative velocity, divided by the squared
        // relative speed, gives the hours until the closest point; x60 gives minutes. It is
        // positive only when the target is closing.
        const double tcpa = -(x2 * rx + y2 * ry) / (rs * rs) * 60;  // minutes after plot 2
        // The cross product of position and relative velocity over the relative speed is the
        // perpendicular distance from own ship, at the origin, to the line of relative motion.
        const double cpa = std::fabs(x2 * ry - y2 * rx) / rs;
        // Only cases whose closest approach comes 6 to 50 minutes after the second plot and within
        // 3 nm are kept: a real risk, not too far off.
        if (tcpa < 6 || tcpa > 50 || cpa > 3.0)
            continue;
        // Adding own velocity back to the relative velocity gives the target's true velocity, the
        // WO + OA = WA triangle.
        const double tvx = rx + vo * std::sin(rad(co)), tvy = ry + vo * std::cos(rad(co));
        const double tc = bearingOf(tvx, tvy), ts = std::hypot(tvx, tvy);
        // A nearly stationary target has no well-defined course, so it is redrawn.
        if (ts < 4.0)
            continue;
        // Own velocity minus the relative velocity: the triangle worked with the wrong sign, used
        // as a course distractor.
        const double wrongC = bearingOf(vo * std::sin(rad(co)) - rx, vo * std::cos(rad(co)) - ry);
        Generated g;
        // p holds the variant, own course and speed, both plots and the interval; the true target
        // motion is not stored because it follows from these.
        g.p = {double(v), co, vo, b1, r1, b2, r2, dt};
        static constexpr std::array<const char*, 4> kWhen{
            "in restricted visibility", "at night in a coastal traffic route",
            "in fog in the open sea", "in heavy rain that hides the target from sight"};
        const char* when = rng.pick(std::span<const char* const>(kWhen));
        // The first plot is at 1000, which is 600 minutes; the second is at hhmm(600 + dt), so a
        // 12-minute interval gives 612 minutes, 1012.
        const std::string ques = "Own ship steers " + deg3(co) + " at " + str(vo, 1) + " knots " +
                                 when + ". A radar target is plotted at 1000 bearing " + deg3(b1) +
                                 " (true), range " + str(r1, 1) + " nm, and at " +
                                 hhmm(600 + static_cast<int>(dt)) + " bearing " + deg3(b2) +
                                 ", range " + str(r2, 1) + " nm. ";
        // The relative-motion line shared by all four explanations, in east and north nm from own
        // ship.
        const std::string relLine = "Relative motion in " + str(dt, 0) + " min: from (" +
                                    str(x1, 2) + " E, " + str(y1, 2) + " N) to (" + str(x2, 2) +
                                    " E, " + str(y2, 2) + " N) nm, a relative speed of " +
                                    str(rs, 1) + " kn along " + course1(bearingOf(rx, ry)) + ". ";
        const char* topic = "Radar plotting: CPA, TCPA and the target's true motion";
        if (v == 0) {
            // CPA distractors: the second range times the sine of the change of bearing, the
            // change of range, and twice the CPA plus 0.5.
            g.q = numericQuestion(
                rng, topic, ques + "What is the CPA, to one decimal place?", cpa, 1, " nm",
                {r2 * std::sin(rad(angleDiffDeg(b1, b2))), std::fabs(r1 - r2), cpa * 2 + 0.5},
                relLine +
                    "CPA = perpendicular distance from own ship to the line of relative "
                    "motion = |x2 Vy - y2 Vx| / Vrel = " +
                    str(cpa, 1) + " nm.\nKey words: radar plotting, relative motion line, CPA");
        } else if (v == 1) {
            // TCPA distractors add the interval, use the whole second range over the relative
            // speed, or halve the answer.
            g.q = numericQuestion(
                rng, topic,
                ques +
                    "How many minutes after the second plot will the target reach its CPA, "
                    "to the nearest minute?",
                tcpa, 0, " min", {tcpa + dt, r2 / rs * 60, tcpa / 2},
                relLine +
                    "TCPA = distance along the relative motion line to the CPA / "
                    "relative speed = " +
                    str(tcpa, 0) +
                    " min after the second plot.\nKey words: radar plotting, TCPA, relative "
                    "speed");
        } else if (v == 2) {
            // Course distractors include the sign slip, the relative motion direction and its
            // reverse, and the answer's reciprocal.
            g.q = makeQuestion(
                rng, topic, ques + "What is the target's true course, to the nearest degree?",
                deg3(tc),
                {deg3(wrongC), deg3(bearingOf(rx, ry)), deg3(bearingOf(-rx, -ry)), deg3(tc + 180),
                 deg3(tc + 20), deg3(tc - 30), deg3(tc + 90)},
                relLine +
                    "True motion of the target = relative motion + own ship's motion "
                    "(the triangle WO + OA = WA): course " +
                    deg3(tc) + ", speed " + str(ts, 1) +
                    " kn.\nKey words: radar plotting, true course of target, WOA triangle",
                2);
        } else {
            // Speed distractors: the relative speed, the length of the sign-slipped vector, and
            // the difference between relative and own speed.
            g.q = numericQuestion(
                rng, topic, ques + "What is the target's true speed, to one decimal place?", ts, 1,
                " kn",
                {rs, std::hypot(vo * std::sin(rad(co)) - rx, vo * std::cos(rad(co)) - ry),
                 std::fabs(rs - vo)},
                relLine +
                    "True motion of the target = relative motion + own ship's motion: "
                    "speed " +
                    str(ts, 1) + " kn on " + deg3(tc) +
                    ".\nKey words: radar plotting, true speed of target, WOA triangle",
                2);
        }
        // Only an accepted pair of plots reaches this return.
        return g;
    }
}

// ---- standing orders --------------------------------------------------------------------------

// p: variant (0 call at a distance off, 1 call before the ETA), ship's time now (min), distance
// to the point nm, speed kn, current kn (+ with, - against), trigger (nm or min), clock change
// min (+ advanced, - retarded), clock change time (min)
Generated callMaster(Rng& rng) {
    // Variant 0 calls at a distance off the pilot station and variant 1 a number of minutes before
    // the ETA.
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        // The present ship's time is a quarter hour anywhere in the day, in minutes from midnight.
        const int now = rng.uniformInt(0, 95) * 15;
        const double dist = rng.stepped(25.0, 90.0, 0.5);
        const double speed = rng.stepped(10.0, 18.0, 0.5);
        // The current is signed: positive sets with the ship, negative against her, and zero means
        // none.
        const double cur = rng.pick({0.0, 1.0, 1.5, 2.0, -1.0, -1.5, -2.0});
        const double trigger =
            v == 0 ? rng.pick({5.0, 8.0, 10.0, 12.0, 15.0}) : rng.pick({30.0, 45.0, 60.0, 90.0});
        // Two of the six choices are zero, so a third of the questions have no clock change.
        const int change = rng.pick({0, 0, 60, -60, 30, -30});
        // The clock change falls on a whole hour.
        const int changeAt = rng.uniformInt(0, 23) * 60;
        const double sog = speed + cur;
        // Variant 0: distance to the call point over the speed over the ground; variant 1: time to
        // the pilot station less the trigger. With 50 nm, trigger 10 and 12 knots against 2 knots
        // of current, the speed is 10 knots and variant 0 gives 240 minutes.
        const double runMin = v == 0 ? (dist - trigger) / sog * 60 : dist / sog * 60 - trigger;
        // Calls due within the hour are redrawn.
        if (runMin < 60)
            continue;
        const double callOld = now + runMin;  // on the present clock
        // The change applies if the clock reaches its time before the call.
        int untilChange = changeAt - now;
        if (untilChange <= 0)
            untilChange += 1440;
        // A change within 90 minutes either side of the call would make the answer turn on a fine
        // margin, so it is redrawn.
        if (change != 0 && std::fabs(untilChange - runMin) < 90)
            continue;
        // The change counts only when the clock reaches its time before the call.
        const bool applies = change != 0 && untilChange < runMin;
        // The call time on the clock as it will read then. From now 1320 with 300 minutes to run,
        // callOld is 1620; a change of +60 at 0000 comes after 120 minutes, so it applies and the
        // call is 1680 minutes.
        const double call = callOld + (applies ? change : 0);
        Generated g;
        // p holds the variant, now, distance, speed, current, trigger, clock change and change
        // time.
        g.p = {double(v), double(now), dist, speed, cur, trigger, double(change), double(changeAt)};
        std::string ques = "At " + hhmm(now) + " ship's time the ship is " + str(dist, 1) +
                           " nm from the pilot station, steaming at " + str(speed, 1) +
                           " knots through the water";
        if (cur > 0)
            ques += " with a favourable current of " + str(cur, 1) + " knots";
        else if (cur < 0)
            ques += " against a current of " + str(-cur, 1) + " knots";
        ques += ". ";
        if (change != 0)
            ques += "Clocks are to be " + std::string(change > 0 ? "advanced " : "retarded ") +
                    std::to_string(std::abs(change)) + " minutes at " + hhmm(changeAt) + ". ";
        ques += v == 0 ? "The master's night orders say: \"Call me when the ship is " +
                             str(trigger, 0) + " miles from the pilot station.\" "
                       : "The master's night orders say: \"Call me " + str(trigger, 0) +
                             " minutes before the ETA at the pilot station.\" ";
        ques +=
            "At what ship's time, to the nearest minute, must the officer of the watch call "
            "the master?";
        // ans can pass 1440 or, with clocks retarded, fall below zero; hhmm is left to format it.
        const int ans = static_cast<int>(std::lround(call));
        // The run time with the current ignored, used for one distractor.
        const double noCur = v == 0 ? (dist - trigger) / speed * 60 : dist / speed * 60 - trigger;
        // Distractors: the clock change applied the wrong way, the current ignored, the time to
        // the pilot station instead of the call point, the clock change ignored, and four fixed
        // offsets.
        std::vector<std::string> wrong{
            hhmm(static_cast<int>(std::lround(callOld + (applies ? -change : 0)))),
            hhmm(static_cast<int>(std::lround(now + noCur + (applies ? change : 0)))),
            hhmm(static_cast<int>(std::lround(now + dist / sog * 60 + (applies ? change : 0)))),
            hhmm(static_cast<int>(std::lround(callOld))),
            hhmm(ans + 60),
            hhmm(ans - 45),
            hhmm(ans + 90),
            hhmm(ans - 20)};
        // Wrong times within five minutes of the answer would pass for it.
        std::erase_if(wrong, [&](const std::string& w) {
            // The hhmm text is parsed back into minutes of the day from its first four characters,
            // read as HHMM.
            const int m = std::stoi(w.substr(0, 2)) * 60 + std::stoi(w.substr(2, 2));
            // ans is brought into 0 to 1439 even when it is negative or past midnight, and the
            // distance is taken the short way round the day.
            const int d = std::abs(m - ((ans % 1440) + 1440) % 1440);
            // Any distractor within 5 minutes of the answer is removed.
            return std::min(d, 1440 - d) < 5;
        });
        g.q = makeQuestion(
            rng, "Night orders: when to call the master", ques, hhmm(ans), wrong,
            "STCW Code A-VIII/2 (navigational watch): the OOW calls the master as the standing and "
            "night orders require. Speed over the ground = " +
                str(speed, 1) + (cur >= 0 ? " + " : " - ") + str(std::fabs(cur), 1) + " = " +
                str(sog, 1) + " kn. " +
                (v == 0 ? "Distance to run to the call point = " + str(dist, 1) + " - " +
                              str(trigger, 0) + " = " + str(dist - trigger, 1) + " nm, "
                        : "Time to the pilot station = " + str(dist, 1) + " / " + str(sog, 1) +
                              " h, less " + str(trigger, 0) + " min: ") +
                durationText(static_cast<int>(std::lround(runMin))) + " after " + hhmm(now) +
                (applies ? std::string(", and the clocks are ") +
                               (change > 0 ? "advanced " : "retarded ") +
                               std::to_string(std::abs(change)) + " min on the way"
                         : std::string(change != 0 ? ", before the clocks are changed" : "")) +
                ": " + hhmm(ans) +
                ".\nKey words: night orders, calling the master, speed over the ground, "
                "clock change");
        return g;
    }
}

// ---- turns and parallel indexing --------------------------------------------------------------

// p: variant (0 rate of turn, 1 radius, 2 wheel-over distance, 3 parallel index, 4 time to
// turn), speed kn, radius nm, alteration degrees, rate of turn °/min, object bearing, object
// range nm, track direction
Generated turnPlanning(Rng& rng) {
    // Each variant uses only some of the values drawn below, but all are stored in p.
    const int v = rng.uniformInt(0, 4);
    const double speed = rng.stepped(6.0, 16.0, 0.5);
    const double radius = rng.stepped(0.3, 1.5, 0.05);
    // Alterations run from 20 to 90 degrees in steps of 5.
    const double alter = rng.uniformInt(4, 18) * 5;
    const double rot = rng.stepped(8.0, 40.0, 1.0);
    const double track = rng.uniformInt(0, 359);
    // off is signed, 15 to 80 degrees either side of the track; positive puts the headland
    // clockwise of the track, on the starboard side.
    const double off = rng.uniformInt(15, 80) * (rng.chance(50) ? 1 : -1);
    const double objB = norm360(track + off);
    const double objR = rng.stepped(1.0, 6.0, 0.1);
    Generated g;
    // p holds the variant, speed, radius, alteration, rate of turn, the headland's bearing and
    // range, and the track.
    g.p = {double(v), speed, radius, alter, rot, objB, objR, track};
    const char* topic = "Blind pilotage: rate of turn, wheel-over and parallel index";
    // V / R is the turn in radians per hour; x180 / pi gives degrees and /60 gives per minute,
    // which is 3V / (pi R), about 0.955 V / R. 12 knots on 0.5 nm gives 22.9°/min.
    const double rotOf = speed * 3.0 / (kPi * radius);  // °/min for V kn on R nm
    if (v == 0) {
        // Distractors: speed over radius with no factor, a factor of 100/60, and a
        // radians-to-degrees slip.
        g.q = numericQuestion(
            rng, topic,
            "The passage plan has a turn of radius " + str(radius, 2) + " nm at " + str(speed, 1) +
                " knots. What rate of turn must be held, in degrees per minute to one decimal "
                "place?",
            rotOf, 1, "°/min", {speed / radius, speed / (60 * radius) * 100, rotOf * 60 / 57.3},
            "Rate of turn = speed / radius, in radians per hour; in degrees per minute ROT = V x "
            "180 / (60 x pi x R) = 0.955 x V / R = 0.955 x " +
                str(speed, 1) + " / " + str(radius, 2) + " = " + str(rotOf, 1) +
                "°/min.\nKey words: constant rate of turn, ROT = 0.955 V / R");
    } else if (v == 1) {
        // The same relation solved for the radius: R = 3V / (pi ROT).
        const double r = speed * 3.0 / (kPi * rot);
        g.q = numericQuestion(
            rng, topic,
            "At " + str(speed, 1) + " knots the ship turns at a steady " + str(rot, 0) +
                "° per minute. What is the radius of her turn, in nautical miles to two decimal "
                "places?",
            r, 2, " nm", {speed / rot, rot / speed / 10, r * 2},
            "R = 0.955 x V / ROT = 0.955 x " + str(speed, 1) + " / " + str(rot, 0) + " = " +
                str(r, 2) + " nm.\nKey words: constant rate of turn, turning radius");
    } else if (v == 2) {
        // R tan(A/2) is the tangent length from the intersection to where the arc begins; 0.8 nm
        // and 60° give 0.8 x tan 30° = 0.46 nm.
        const double d = radius * std::tan(rad(alter / 2));
        g.q = numericQuestion(
            rng, topic,
            "An alteration of " + str(alter, 0) + "° is to be made on a turn of radius " +
                str(radius, 2) +
                " nm. Ignoring the delay before the ship starts to turn, how far before the "
                "intersection of the two tracks is the wheel-over point, in nautical miles to "
                "two decimal places?",
            d, 2, " nm", {radius * std::tan(rad(alter)), radius * std::sin(rad(alter / 2)), radius},
            "The arc starts where the tangent from the intersection meets the circle: distance = "
            "R x tan(A / 2) = " +
                str(radius, 2) + " x tan(" + str(alter / 2, 1) + "°) = " + str(d, 2) +
                " nm.\nKey words: wheel-over point, R tan(A/2), constant radius turn");
    } else if (v == 3) {
        // The perpendicular distance from the headland to the track; 3 nm at 30° off the track
        // gives 1.50 nm. The absolute value keeps it positive for either side.
        const double pi = objR * std::fabs(std::sin(rad(off)));
        g.q = numericQuestion(
            rng, topic,
            "The planned track is " + deg3(track) +
                ". From a position on the track a charted "
                "headland bears " +
                deg3(objB) + " at " + str(objR, 1) +
                " nm. At what parallel index range must the headland's echo be kept, in "
                "nautical miles to two decimal places, to stay on the track?",
            pi, 2, " nm", {objR * std::fabs(std::cos(rad(off))), objR, objR * std::fabs(off) / 90},
            "The parallel index is the perpendicular distance from the object to the track: "
            "range x sin(angle between bearing and track) = " +
                str(objR, 1) + " x sin " + str(std::fabs(off), 0) + "° = " + str(pi, 2) +
                " nm, "
                "drawn parallel to the track on the " +
                (off > 0 ? "starboard" : "port") +
                " side.\nKey words: parallel indexing, blind pilotage, cross-track distance");
    } else {
        // Time in minutes is the alteration over the rate: 60° at 20°/min takes 3.0 minutes.
        g.q = numericQuestion(
            rng, topic,
            "An alteration of " + str(alter, 0) + "° is made at a steady rate of turn of " +
                str(rot, 0) +
                "° per minute. How long does the turn take, in minutes to one "
                "decimal place?",
            alter / rot, 1, " min", {rot / alter * 10, alter / rot * 60, alter / 2 / rot},
            "Time = alteration / rate of turn = " + str(alter, 0) + " / " + str(rot, 0) + " = " +
                str(alter / rot, 1) + " min.\nKey words: rate of turn, time to alter course");
    }
    return g;
}

// ---- squat and under-keel clearance -----------------------------------------------------------

// p: variant (0 maximum speed, 1 dynamic UKC, 2 maximum draft, 3 maximum draft with UKC as a
// share of draft, 4 least height of tide), block coefficient, confined (1) or open (0), charted
// depth m, height of tide m, draft m, speed kn, required UKC m (or percent for variant 3)
Generated squatUkc(Rng& rng) {
    // Variant 3 reads req as a percentage of draft; the others read it in metres.
    const int v = rng.uniformInt(0, 4);
    struct Hull {
        const char* type;
        double cbLo, cbHi;
    };
    static constexpr std::array<Hull, 4> kHulls{{{"VLCC", 0.80, 0.85},
                                                 {"Capesize bulk carrier", 0.82, 0.87},
                                                 {"container ship", 0.58, 0.68},
                                                 {"product tanker", 0.75, 0.80}}};
    // The hull type is chosen once, outside the loop; each redraw keeps it and draws a new block
    // coefficient inside its range.
    const Hull& hull = rng.pick(std::span<const Hull>(kHulls));
    for (;;) {
        const double cb = rng.stepped(hull.cbLo, hull.cbHi, 0.01);
        const int confined = rng.uniformInt(0, 1);
        // Barrass's divisor: 50 in a confined channel, 100 in open shallow water, as the question
        // text states.
        const double k = confined ? 50.0 : 100.0;
        const double depth = rng.stepped(10.0, 22.0, 0.1);
        const double tide = rng.stepped(0.5, 4.5, 0.1);
        // The draft's upper limit keeps at least 1.5 m between the keel and depth plus tide before
        // squat is taken off.
        const double draft = rng.stepped(8.0, depth + tide - 1.5, 0.1);
        const double speed = rng.stepped(5.0, 12.0, 0.5);
        // A percentage for variant 3, metres for the others.
        const double req = v == 3 ? rng.pick({10.0, 12.0, 15.0}) : rng.stepped(0.5, 1.5, 0.1);
        // Barrass's squat in metres: Cb 0.80 at 10 knots gives 0.8 m in open water and 1.6 m
        // confined.
        const double squat = cb * speed * speed / k;
        const double water = depth + tide;
        Generated g;
        // p holds the variant, Cb, the confined flag, depth, tide, draft, speed and the required
        // UKC or percentage.
        g.p = {double(v), cb, double(confined), depth, tide, draft, speed, req};
        const std::string where =
            confined ? "a confined channel (blockage factor above 0.1), where Barrass's squat "
                       "is Cb x V^2 / 50"
                     : "open shallow water, where Barrass's squat is Cb x V^2 / 100";
        std::string ques = "A " + std::string(hull.type) + " (Cb " + str(cb, 2) +
                           ") is to pass through " + where + ". ";
        const char* topic = "Squat and under-keel clearance: the master's limits";
        const std::string keys =
            "\nKey words: squat, Barrass, under-keel clearance, company UKC policy";
        if (v == 0) {
            // The squat the passage can afford once the policy clearance is kept.
            const double allowed = water - draft - req;
            // Little or no spare clearance would give no sensible speed, so such draws are
            // redrawn.
            if (allowed <= 0.1)
                continue;
            // Barrass solved for speed: with 0.5 m allowed, Cb 0.80 and open water, V = sqrt(0.5 x
            // 100 / 0.8) = 7.9 knots.
            const double vmax = std::sqrt(allowed * k / cb);
            // Speeds outside 3 to 16 knots are redrawn.
            if (vmax < 3 || vmax > 16)
                continue;
            // A distractor uses 150 - k, which swaps the open and confined divisors (100 and 50);
            // another forgets the required UKC.
            g.q = numericQuestion(
                rng, topic,
                ques + "Charted depth " + str(depth, 1) + " m, height of tide " + str(tide, 1) +
                    " m, draft " + str(draft, 1) + " m; the UKC policy requires " + str(req, 1) +
                    " m under way. What is the maximum speed, in knots to one decimal place?",
                vmax, 1, " kn",
                {std::sqrt(allowed * (150 - k) / cb), std::sqrt((water - draft) * k / cb),
                 allowed * k / cb},
                "Squat allowed = depth + tide - draft - required UKC = " + str(water, 1) + " - " +
                    str(draft, 1) + " - " + str(req, 1) + " = " + str(allowed, 2) +
                    " m. V = sqrt(squat x " + str(k, 0) + " / Cb) = sqrt(" + str(allowed, 2) +
                    " x " + str(k, 0) + " / " + str(cb, 2) + ") = " + str(vmax, 1) + " kn." + keys,
                2);
        } else if (v == 1) {
            // With 15 m of water, a 13 m draft and 0.8 m of squat, the clearance under way is 1.2
            // m; values below 0.2 m are redrawn.
            const double ukc = water - draft - squat;
            if (ukc < 0.2)
                continue;
            g.q = numericQuestion(
                rng, topic,
                ques + "Charted depth " + str(depth, 1) + " m, height of tide " + str(tide, 1) +
                    " m, draft " + str(draft, 1) + " m, speed " + str(speed, 1) +
                    " knots. What is the under-keel clearance under way, in metres to two "
                    "decimal places?",
                ukc, 2, " m",
                {water - draft, water - draft - cb * speed * speed / (150 - k),
                 water - draft + squat},
                "Squat = Cb x V^2 / " + str(k, 0) + " = " + str(cb, 2) + " x " + str(speed, 1) +
                    "^2 / " + str(k, 0) + " = " + str(squat, 2) + " m. UKC = " + str(depth, 1) +
                    " + " + str(tide, 1) + " - " + str(draft, 1) + " - " + str(squat, 2) + " = " +
                    str(ukc, 2) + " m." + keys,
                2);
        } else if (v == 2) {
            // The deepest draft that keeps the required clearance after squat; under 6 m is
            // redrawn.
            const double dmax = water - squat - req;
            if (dmax < 6)
                continue;
            g.q = numericQuestion(
                rng, topic,
                ques + "Charted depth " + str(depth, 1) + " m, height of tide " + str(tide, 1) +
                    " m, speed " + str(speed, 1) + " knots; the UKC policy requires " +
                    str(req, 1) +
                    " m under way. What is the deepest draft allowed, in metres to two decimal "
                    "places?",
                dmax, 2, " m", {water - req, depth - squat - req, water - 2 * squat - req},
                "Maximum draft = depth + tide - squat - required UKC, squat = " + str(cb, 2) +
                    " x " + str(speed, 1) + "^2 / " + str(k, 0) + " = " + str(squat, 2) +
                    " m: " + str(water, 1) + " - " + str(squat, 2) + " - " + str(req, 1) + " = " +
                    str(dmax, 2) + " m." + keys,
                2);
        } else if (v == 3) {
            // The draft plus its percentage plus squat must equal depth plus tide, so the draft is
            // (water - squat) / (1 + req / 100); 16 m of water, 1 m of squat and 10% give 13.64 m.
            const double dmax = (water - squat) / (1 + req / 100);
            if (dmax < 6)
                continue;
            g.q = numericQuestion(
                rng, topic,
                ques + "Charted depth " + str(depth, 1) + " m, height of tide " + str(tide, 1) +
                    " m, speed " + str(speed, 1) +
                    " knots; the company requires a UKC under "
                    "way of " +
                    str(req, 0) +
                    "% of the draft. What is the deepest draft allowed, in metres to two decimal "
                    "places?",
                dmax, 2, " m",
                {(water - squat) * (1 - req / 100), water / (1 + req / 100),
                 water - squat - req / 10},
                "Draft + " + str(req, 0) + "% of draft + squat = depth + tide, so draft = (" +
                    str(water, 1) + " - " + str(squat, 2) + ") / " + str(1 + req / 100, 2) + " = " +
                    str(dmax, 2) + " m (squat = " + str(cb, 2) + " x " + str(speed, 1) + "^2 / " +
                    str(k, 0) + ")." + keys,
                2);
        } else {
            // The tide needed; values outside 0.3 to 5.5 m are redrawn so the answer reads as a
            // tide height.
            const double need = draft + squat + req - depth;
            if (need < 0.3 || need > 5.5)
                continue;
            g.q = numericQuestion(
                rng, topic,
                ques + "Charted depth " + str(depth, 1) + " m, draft " + str(draft, 1) +
                    " m, speed " + str(speed, 1) + " knots; the UKC policy requires " +
                    str(req, 1) +
                    " m under way. What is the least height of tide for the "
                    "passage, in metres to two decimal places?",
                need, 2, " m", {draft + req - depth, need + squat, draft + squat - depth},
                "Height of tide needed = draft + squat + required UKC - charted depth = " +
                    str(draft, 1) + " + " + str(squat, 2) + " + " + str(req, 1) + " - " +
                    str(depth, 1) + " = " + str(need, 2) + " m." + keys,
                2);
        }
        // Only a case that passes its own variant's check reaches this return.
        return g;
    }
}

// ---- anchoring --------------------------------------------------------------------------------

// p: variant (0 suspended length, 1 shackles to veer, 2 greatest horizontal pull), depth of
// water m, hawse height m, cable weight in water kN/m, horizontal pull kN, length veered m, extra
// length on the bottom m
Generated anchorCatenary(Rng& rng) {
    // The variant is drawn before the loop so that redraws keep it.
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        const double depth = rng.stepped(12.0, 60.0, 1.0);
        const double hawse = rng.stepped(6.0, 14.0, 0.5);
        const double w = rng.stepped(0.6, 1.6, 0.05);
        const double pull = rng.stepped(80.0, 500.0, 10.0);
        // The cable veered is 5 to 12 shackles of 27.5 m.
        const double veered = rng.uniformInt(5, 12) * 27.5;
        const double extra = rng.pick({27.5, 55.0});
        // The height of the hawse above the seabed, which is the catenary's vertical drop.
        const double y = depth + hawse;
        // a is the catenary parameter in metres, the horizontal pull over the weight per metre.
        const double a = pull / w;
        // The suspended length: depth 30 m and hawse 10 m give y 40 m; 200 kN on 1.0 kN/m gives a
        // 200 m, so s = sqrt(1600 + 16000) = 132.7 m.
        const double s = std::sqrt(y * y + 2 * y * a);
        Generated g;
        // p holds the variant, depth, hawse height, cable weight, pull, length veered and extra
        // length on the bottom.
        g.p = {double(v), depth, hawse, w, pull, veered, extra};
        const std::string data = "Depth of water " + str(depth, 0) + " m, hawse pipe " +
                                 str(hawse, 1) + " m above the water, cable weight " + str(w, 2) +
                                 " kN per metre in water";
        const std::string cat =
            "Catenary: the cable from hawse pipe to the point where it touches the bottom has "
            "length s = sqrt(y^2 + 2 y a), with y the height of the hawse above the bottom and "
            "a = H / w (horizontal pull over weight per metre); ";
        const char* topic = "Anchoring: catenary and length of cable";
        if (v == 0) {
            // Distractors: the hawse height left out of y, the y squared term dropped, and y + a.
            g.q = numericQuestion(
                rng, topic,
                data + ". Wind and current give a horizontal pull of " + str(pull, 0) +
                    " kN. What length of cable hangs between the hawse pipe and the seabed, to "
                    "the nearest metre?",
                s, 0, " m", {std::sqrt(depth * depth + 2 * depth * a), std::sqrt(2 * y * a), y + a},
                cat + "y = " + str(depth, 0) + " + " + str(hawse, 1) + " = " + str(y, 1) +
                    " m, a = " + str(pull, 0) + " / " + str(w, 2) + " = " + str(a, 1) + " m, s = " +
                    str(s, 0) + " m.\nKey words: anchor cable, catenary, scope, horizontal pull");
        } else if (v == 1) {
            const double total = s + extra;
            // The length is rounded up to whole shackles: 132.7 + 55 = 187.7 m, 6.83 shackles, so
            // 7.
            const int sh = static_cast<int>(std::ceil(total / 27.5));
            // More than 14 shackles is redrawn.
            if (sh > 14)
                continue;
            // Wrong counts are those of the usual slips; whole shackles apart, they stay clear
            // of the answer once written in metres.
            auto asText = [](int n) {
                return str(n * 27.5, 1) + " m, " + std::to_string(n) + " shackles";
            };
            // The distractors are worked slips: noHawse measures from the water line, noExtra
            // forgets the cable on the bottom, and rule is the four-times-depth rule of thumb.
            const int noHawse = static_cast<int>(
                std::ceil((std::sqrt(depth * depth + 2 * depth * a) + extra) / 27.5));
            const int noExtra = static_cast<int>(std::ceil(s / 27.5));
            const int rule = static_cast<int>(std::ceil(depth * 4 / 27.5));
            std::vector<std::string> wrong{asText(noHawse),
                                           asText(noExtra),
                                           asText(sh + 2),
                                           asText(rule),
                                           asText(std::max(sh - 2, 1)),
                                           asText(sh + 3)};
            g.q = makeQuestion(
                rng, topic,
                data + ". The master expects a horizontal pull of " + str(pull, 0) +
                    " kN and wants " + str(extra, 1) +
                    " m of cable lying on the bottom. What length must be veered, rounded up to "
                    "whole shackles of 27.5 m?",
                asText(sh), wrong,
                cat + "y = " + str(y, 1) + " m, a = " + str(a, 1) + " m, s = " + str(s, 1) +
                    " m; with " + str(extra, 1) + " m on the bottom, " + str(total, 1) +
                    " m / 27.5 = " + str(total / 27.5, 2) + ", so " + std::to_string(sh) +
                    " shackles. The rule of thumb of four times the depth (" + str(rule * 27.5, 1) +
                    " m) ignores the pull.\nKey words: anchor cable, catenary, shackles to veer");
        } else {
            // The pull formula needs the cable well longer than the drop to the bottom, so a cable
            // not over 1.5 y is redrawn.
            if (veered <= y * 1.5)
                continue;
            // H from s^2 = y^2 + 2 y H / w with s the whole cable: w 1.0, 220 m veered and y 40 m
            // give (48400 - 1600) / 80 = 585 kN.
            const double h = w * (veered * veered - y * y) / (2 * y);
            // Pulls over 1500 kN are redrawn.
            if (h > 1500)
                continue;
            g.q = numericQuestion(
                rng, topic,
                data + ". " + str(veered / 27.5, 0) + " shackles (" + str(veered, 1) +
                    " m) are veered. What is the greatest horizontal pull the ship can ride to "
                    "before the whole cable is lifted off the bottom, to the nearest kN?",
                h, 0, " kN",
                {w * veered * veered / (2 * y), w * (veered * veered - depth * depth) / (2 * depth),
                 w * veered},
                "From s^2 = y^2 + 2 y H / w: H = w (s^2 - y^2) / (2 y) = " + str(w, 2) + " x (" +
                    str(veered, 1) + "^2 - " + str(y, 1) + "^2) / (2 x " + str(y, 1) +
                    ") = " + str(h, 0) +
                    " kN. Beyond it the anchor shank is lifted and the anchor may "
                    "drag.\nKey words: anchor cable, catenary, holding, horizontal pull");
        }
        // Only a case that passes its variant's checks reaches this return.
        return g;
    }
}

// ---- rescue -----------------------------------------------------------------------------------

// p: variant (0 course to steer, 1 time to reach), bearing of the craft, distance nm, drift
// direction (towards), drift rate kn, own speed kn
Generated interceptCraft(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    static constexpr std::array<const char*, 4> kCraft{
        "a liferaft", "a lifeboat", "a disabled yacht", "a fishing boat with engine failure"};
    // The craft is chosen once for wording and does not change the numbers.
    const char* craft = rng.pick(std::span<const char* const>(kCraft));
    for (;;) {
        const double brg = rng.uniformInt(0, 359);
        const double dist = rng.stepped(8.0, 40.0, 0.5);
        const double set = rng.uniformInt(0, 359);
        const double drift = rng.stepped(1.0, 3.5, 0.5);
        const double vo = rng.stepped(10.0, 18.0, 0.5);
        // A drift nearly along the line of sight, towards or away, would make the intercept course
        // almost equal to the bearing, so it is redrawn.
        if (angleDiffDeg(set, brg) < 30 || angleDiffDeg(set, brg + 180) < 30)
            continue;
        // P, the craft's position, and u, its drift, as east and north components.
        const double px = dist * std::sin(rad(brg)), py = dist * std::cos(rad(brg));
        const double ux = drift * std::sin(rad(set)), uy = drift * std::cos(rad(set));
        // |P + u t| = Vo t
        const double qa = ux * ux + uy * uy - vo * vo, qb = 2 * (px * ux + py * uy),
                     qc = px * px + py * py;
        // Drift is at most 3.5 knots and own speed at least 10, so qa is negative and qc positive;
        // the roots then have opposite signs, and with qa negative this one is the positive time.
        // A craft 10 nm at 000 drifting 090 at 2 knots, with own speed 12, gives t = 0.845 h.
        const double t = (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        // The craft's position at the intercept time; its direction from own ship is the course to
        // steer, about 009.6° in that case.
        const double cx = px + ux * t, cy = py + uy * t;
        const double course = bearingOf(cx, cy);
        // A course within 3° of the bearing would make the reported-bearing distractor nearly
        // right, so it is redrawn.
        if (angleDiffDeg(course, brg) < 3)
            continue;
        Generated g;
        // p holds the variant, bearing, distance, drift direction, drift rate and own speed.
        g.p = {double(v), brg, dist, set, drift, vo};
        const std::string ques = "Your ship is sent to " + std::string(craft) + " that bears " +
                                 deg3(brg) + ", " + str(dist, 1) + " nm, and drifts towards " +
                                 deg3(set) + " at " + str(drift, 1) + " knots. Your ship makes " +
                                 str(vo, 1) + " knots and is not affected by the drift. ";
        const std::string exp =
            "Intercept: find t with |P + u t| = V t, P the craft's position and u its drift; "
            "t = " +
            str(t, 3) + " h, and the course is the direction of P + u t = " + course1(course) +
            ". Steering for the reported position misses a drifting craft.";
        const char* topic = "Rescue: intercepting a drifting craft";
        if (v == 0) {
            // The drift applied the wrong way, used as a distractor.
            const double wrongC = bearingOf(px - ux * t, py - uy * t);
            // Other distractors: the plain bearing, the drift direction, twice the correction, and
            // fixed offsets.
            g.q = makeQuestion(rng, topic,
                               ques +
                                   "What course should she steer to intercept it, to the "
                                   "nearest degree?",
                               deg3(course),
                               {deg3(brg), deg3(wrongC), deg3(set), deg3(2 * course - brg),
                                deg3(course + 15), deg3(course - 20), deg3(course + 30)},
                               exp + "\nKey words: SAR, intercept course, drift, IAMSAR", 2);
        } else {
            // Time distractors: distance over own speed, and over own speed less or plus the
            // drift.
            g.q = numericQuestion(
                rng, topic,
                ques +
                    "How long will she take to reach it on the intercept "
                    "course, in minutes to the nearest minute?",
                t * 60, 0, " min",
                {dist / vo * 60, dist / (vo - drift) * 60, dist / (vo + drift) * 60},
                exp + " Time = " + str(t * 60, 0) +
                    " min.\nKey words: SAR, intercept, time to reach",
                2);
        }
        return g;
    }
}

// ---- ocean sailings ---------------------------------------------------------------------------

// "35°20' N" / "140°30' W" for signed latitudes (N +) and longitudes (E +).
std::string latText(double lat) {
    // The hemisphere letter comes from the sign, and degMin is handed the signed latitude.
    return degMin(lat) + (lat >= 0 ? " N" : " S");
}
std::string lonText(double lon) {
    // Wraps into -180 to 180 before naming E or W: 190 becomes -170 (W), -190 becomes 170 (E), and
    // exactly 180 comes out as -180, W.
    lon = std::fmod(lon + 540.0, 360.0) - 180.0;
    return degMin(lon) + (lon >= 0 ? " E" : " W");
}

// Meridional parts for a sphere, in minutes of arc.
double meridionalParts(double lat) {
    // 7915.7045 is 10800/pi divided by log10 e, so this is minutes per radian times ln tan(45° +
    // lat/2), the meridional parts of a sphere. 60° N gives about 4527', and southern latitudes
    // give negative values.
    return 7915.7045 * std::log10(std::tan(rad(45.0 + lat / 2.0)));
}

// p: variant (0 distance, 1 initial course, 2 latitude of the vertex, 3 saving on the rhumb
// line), lat1, lon1, lat2, lon2 (degrees, N and E positive)
Generated greatCircle(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 3);
    for (;;) {
        // Both latitudes share one sign, so the track stays in one hemisphere and the vertex is
        // named by that sign.
        const double sign = rng.chance(50) ? 1 : -1;
        // Latitudes are whole multiples of 10' because of the division by 6.
        const double lat1 = sign * rng.uniformInt(12 * 6, 48 * 6) / 6.0;
        const double lat2 = sign * rng.uniformInt(8 * 6, 50 * 6) / 6.0;
        const double lon1 = rng.uniformInt(-179 * 6, 179 * 6) / 6.0;
        // The difference of longitude is 35 to 120 degrees, east or west.
        const double dlon = rng.uniformInt(35 * 6, 120 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
        const double lon2 = lon1 + dlon;
        const double p1 = rad(lat1), p2 = rad(lat2), dl = rad(dlon);
        // The spherical cosine formula for the great-circle arc.
        const double cosD =
            std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl);
        const double dArc = degOf(std::acos(cosD));
        const double dist = dArc * 60.0;
        // atan2 of sin dlong cos lat2 over cos lat1 sin lat2 - sin lat1 cos lat2 cos dlong
        // resolves the quadrant from the signs, so an easterly dlong gives a course between 000
        // and 180.
        const double course =
            bearingOf(std::sin(dl) * std::cos(p2),
                      std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
        // Napier's rule at the vertex, cos latV = cos lat1 sin C; the absolute value makes eastern
        // and western courses give the same vertex.
        const double vertexLat = degOf(std::acos(std::cos(p1) * std::fabs(std::sin(rad(course)))));
        const double dmp = meridionalParts(lat2) - meridionalParts(lat1);
        // The rhumb-line course in radians from north, with atan2 giving the quadrant from the
        // signs of dlong and DMP.
        const double rhumbC = std::atan2(dlon * 60.0, dmp);
        // Rhumb distance is dlat over cos C, made positive.
        const double rhumbD = std::fabs((lat2 - lat1) * 60.0 / std::cos(rhumbC));
        // Small changes of latitude and savings under 20 nm are redrawn, so the saving is worth
        // asking and the great-circle and rhumb figures stay apart.
        if (std::fabs(lat2 - lat1) < 3.0 || rhumbD - dist < 20.0)
            continue;
        Generated g;
        // p holds the variant and both positions; lon2 may lie outside -180 to 180 and is wrapped
        // only when printed.
        g.p = {double(v), lat1, lon1, lat2, lon2};
        const std::string legs = "from " + latText(lat1) + ", " + lonText(lon1) + " to " +
                                 latText(lat2) + ", " + lonText(lon2);
        const std::string gc =
            "Spherical triangle from the pole: cos D = sin lat1 sin lat2 + cos lat1 cos lat2 cos "
            "dlong = " +
            str(cosD, 5) + ", D = " + str(dArc, 3) + "° = " + str(dist, 0) +
            " nm; initial course from tan C = sin dlong / (cos lat1 tan lat2 - sin lat1 cos "
            "dlong), named by the quadrant of the numerator and denominator: " +
            course1(course) + ". ";
        const char* topic = "Great-circle sailing: distance, course and vertex";
        if (v == 0) {
            // Distractors: the rhumb distance, the arc in degrees times 100, and the departure at
            // the first latitude.
            g.q = numericQuestion(
                rng, topic,
                "The master considers a great-circle track " + legs +
                    ". What is the great-circle distance, to the nearest nautical mile?",
                dist, 0, " nm", {rhumbD, dArc * 100.0, std::fabs(dlon) * 60.0 * std::cos(p1)},
                gc + "\nKey words: great-circle distance, spherical cosine formula", 2);
        } else if (v == 1) {
            // Course distractors include the rhumb course, 180 - C, the reciprocal and 360 - C.
            g.q = makeQuestion(
                rng, topic,
                "What is the initial great-circle course " + legs + ", to one decimal place?",
                course1(course),
                {course1(degOf(rhumbC)), course1(180.0 - course), course1(course + 180.0),
                 course1(360.0 - course), course1(course + 12.0)},
                gc + "The rhumb-line course (" + course1(degOf(rhumbC)) +
                    ") is not the great-circle course.\nKey words: great-circle sailing, "
                    "initial course, quadrant",
                2);
        } else if (v == 2) {
            // Vertex distractors include the colatitude, the higher end latitude, the cosine used
            // in place of the sine, the wrong hemisphere and Napier's rule applied at the second
            // point.
            g.q = makeQuestion(
                rng, topic,
                "For the great-circle track " + legs +
                    ", what is the latitude of the vertex, to the nearest minute of arc?",
                latText(sign * vertexLat),
                {latText(sign * (90.0 - vertexLat)),
                 latText(sign * std::max(std::fabs(lat1), std::fabs(lat2))),
                 latText(sign * degOf(std::acos(std::cos(p1) * std::fabs(std::cos(rad(course)))))),
                 latText(-sign * vertexLat),
                 latText(sign * degOf(std::acos(std::cos(p2) * std::fabs(std::sin(rad(course)))))),
                 latText(sign * std::min(vertexLat + 6.0, 89.0))},
                gc +
                    "Napier's rules at the vertex (right angle there): cos lat V = cos lat1 x "
                    "sin initial course = " +
                    str(std::cos(p1), 4) + " x " + str(std::fabs(std::sin(rad(course))), 4) +
                    ", lat V = " + latText(sign * vertexLat) +
                    ".\nKey words: vertex, Napier's "
                    "rules, great circle",
                2);
        } else {
            // The saving is the rhumb distance less the great-circle distance, which the loop
            // keeps at 20 nm or more.
            g.q = numericQuestion(
                rng, topic,
                "Using meridional parts for a sphere (MP = 7915.7 log tan(45° + lat/2)), how "
                "many nautical miles does the great-circle track " +
                    legs + " save on the rhumb line, to the nearest nautical mile?",
                rhumbD - dist, 0, " nm", {rhumbD, dist, std::fabs(dlon) * 60.0 - dist},
                gc + "Rhumb line: DMP = " + str(dmp, 1) + "', tan C = dlong' / DMP, course " +
                    course1(norm360(degOf(rhumbC))) + ", distance = dlat' / cos C = " +
                    str(rhumbD, 0) + " nm. Saving = " + str(rhumbD, 0) + " - " + str(dist, 0) +
                    " = " + str(rhumbD - dist, 0) +
                    " nm.\nKey words: great circle versus rhumb line, Mercator sailing",
                2);
        }
        return g;
    }
}

// p: variant (0 parallel distance, 1 arrival longitude, 2 Mercator course, 3 Mercator distance),
// lat1, lon1, lat2, lon2 (or the distance run for variant 1)
Generated sailings(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // Both latitudes get the same sign here.
    const double sign = rng.chance(50) ? 1 : -1;
    const double lat1 = sign * rng.uniformInt(5 * 6, 58 * 6) / 6.0;
    const double lon1 = rng.uniformInt(-179 * 6, 179 * 6) / 6.0;
    // dlon is 3 to 25 degrees, east or west.
    const double dlon = rng.uniformInt(3 * 6, 25 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
    // lat2 moves 2 to 15 degrees from lat1 and is clamped to 65° either side; only the Mercator
    // variants use it.
    double lat2 = lat1 + rng.uniformInt(2 * 6, 15 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
    lat2 = std::clamp(lat2, -65.0, 65.0);
    // run is a signed departure: positive means east, and variant 1 turns the sign into the
    // direction steamed.
    const double run = rng.stepped(120.0, 900.0, 5.0) * (rng.chance(50) ? 1 : -1);
    Generated g;
    const char* topic = "Parallel and Mercator sailing for ocean passages";
    const std::string mpNote = "Meridional parts for a sphere: MP = 7915.7 log tan(45° + lat/2). ";
    if (v == 0) {
        // The departure is dlong in minutes times cos lat: 10° of longitude at 60° gives 600' x
        // 0.5 = 300 nm.
        const double dep = std::fabs(dlon) * 60.0 * std::cos(rad(lat1));
        // p gives lat1 twice and the end longitude, since the ship stays on the parallel.
        g.p = {double(v), lat1, lon1, lat1, lon1 + dlon};
        g.q = numericQuestion(
            rng, topic,
            "A ship runs along the parallel of " + latText(lat1) + " from longitude " +
                lonText(lon1) + " to " + lonText(lon1 + dlon) +
                ". What distance does she steam, to one decimal place?",
            dep, 1, " nm",
            {std::fabs(dlon) * 60.0, std::fabs(dlon) * 60.0 * std::sin(rad(lat1)),
             std::fabs(dlon) * 60.0 / std::cos(rad(lat1))},
            "Parallel sailing: departure = dlong x cos lat = " + str(std::fabs(dlon) * 60.0, 1) +
                "' x cos " + str(std::fabs(lat1), 2) + "° = " + str(dep, 1) +
                " nm.\nKey words: parallel sailing, departure, dlong x cos lat");
    } else if (v == 1) {
        // dlong in degrees, signed as run: 300 nm east at 60° gives 600', which is 10°.
        const double dl = run / std::cos(rad(lat1)) / 60.0;
        // p's last entry holds the signed run instead of an end longitude.
        g.p = {double(v), lat1, lon1, lat1, run};
        const std::string dir = run > 0 ? "east" : "west";
        // Longitude distractors: run used as dlong, departure multiplied instead of divided by cos
        // lat, the wrong direction, and 10% too much.
        g.q = makeQuestion(
            rng, topic,
            "From " + latText(lat1) + ", " + lonText(lon1) + " a ship steams due " + dir + " for " +
                str(std::fabs(run), 0) +
                " nm. What is her arrival longitude, to the nearest minute of arc?",
            lonText(lon1 + dl),
            {lonText(lon1 + run / 60.0), lonText(lon1 + run * std::cos(rad(lat1)) / 60.0),
             lonText(lon1 - dl), lonText(lon1 + dl * 1.1)},
            "Parallel sailing: dlong = departure / cos lat = " + str(std::fabs(run), 0) +
                " / cos " + str(std::fabs(lat1), 2) + "° = " + str(std::fabs(dl) * 60.0, 1) + "' " +
                (run > 0 ? "E" : "W") + "; arrival longitude " + lonText(lon1 + dl) +
                ".\nKey words: parallel sailing, dlong = departure / cos lat");
    } else {
        // The difference of meridional parts, signed from lat1 to lat2.
        const double dmp = meridionalParts(lat2) - meridionalParts(lat1);
        // The rhumb course from atan2 of dlong' over DMP, wrapped to 0 to 360.
        const double c = norm360(degOf(std::atan2(dlon * 60.0, dmp)));
        // Distance is dlat over cos C, made positive.
        const double dist = std::fabs((lat2 - lat1) * 60.0 / std::cos(rad(c)));
        const double meanLat = rad((lat1 + lat2) / 2);
        // A plane course at mean latitude, the mean-latitude approximation used as a distractor.
        const double planeC =
            norm360(degOf(std::atan2(dlon * 60.0 * std::cos(meanLat), (lat2 - lat1) * 60.0)));
        g.p = {double(v), lat1, lon1, lat2, lon1 + dlon};
        const std::string legs = "from " + latText(lat1) + ", " + lonText(lon1) + " to " +
                                 latText(lat2) + ", " + lonText(lon1 + dlon);
        const std::string work =
            mpNote + "DMP = " + str(dmp, 1) + "', dlong = " + str(dlon * 60.0, 1) +
            "', tan C = dlong / DMP: C = " + course1(c) +
            " (quadrant from the names of dlat and dlong); " +
            "distance = dlat / cos C = " + str(std::fabs(lat2 - lat1) * 60, 1) +
            "' / cos C = " + str(dist, 1) + " nm.";
        if (v == 2) {
            // Course distractors include the mean-latitude course, 180 - C, the reciprocal, plane
            // sailing without any correction, and 360 - C.
            g.q = makeQuestion(
                rng, topic,
                mpNote + "By Mercator sailing, what is the rhumb-line course " + legs +
                    ", to one decimal place?",
                course1(c),
                {course1(planeC), course1(180.0 - c), course1(c + 180.0),
                 course1(degOf(std::atan2(dlon * 60.0, (lat2 - lat1) * 60.0))), course1(360.0 - c),
                 course1(c + 10.0)},
                work + " Mean-latitude sailing (" + course1(planeC) +
                    ") is only an approximation.\nKey words: Mercator sailing, DMP, rhumb line",
                2);
        } else {
            // Distance distractors: plane sailing on dlong and dlat, DMP used in place of dlat,
            // and dlat alone.
            g.q = numericQuestion(
                rng, topic,
                mpNote + "By Mercator sailing, what is the rhumb-line distance " + legs +
                    ", to one decimal place?",
                dist, 1, " nm",
                {std::hypot(dlon * 60.0, (lat2 - lat1) * 60.0), std::fabs(dmp / std::cos(rad(c))),
                 std::fabs(lat2 - lat1) * 60.0},
                work + "\nKey words: Mercator sailing, distance = dlat x sec course", 2);
        }
    }
    return g;
}

// ---- tidal windows ----------------------------------------------------------------------------

// p: variant (0 earliest crossing, 1 latest crossing, 2 maximum draft at a time, 3 length of
// the window, 4 latest departure from the berth), LW time (min), LW height, HW time (min), HW
// height, charted depth over the bar, draft, required UKC, time asked (min) or run to the bar nm,
// speed kn
Generated tidalWindow(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 4);
    for (;;) {
        // LW falls on ten minutes anywhere in the day.
        const int lw = rng.uniformInt(0, 143) * 10;
        // The rise from LW to HW lasts 330 to 400 minutes.
        const int dur = rng.uniformInt(33, 40) * 10;  // 5 h 30 min to 6 h 40 min
        const int hw = lw + dur;
        // hl is the LW height and hh the HW height, in metres.
        const double hl = rng.stepped(0.3, 1.5, 0.1), hh = rng.stepped(3.5, 7.5, 0.1);
        const double depth = rng.stepped(5.0, 10.0, 0.1);
        const double ukc = rng.stepped(0.5, 1.5, 0.1);
        // The height of tide the bar needs is drawn first so that a window exists. The draft is
        // derived from it and rounded to 0.1 m, and req is recomputed from the rounded draft so
        // the question and answer agree.
        const double need = rng.stepped(hl + 0.5, hh - 0.5, 0.1);
        const double draft = roundTo(depth + need - ukc, 1);
        const double req = draft + ukc - depth;
        // frac is how far up the range the needed height lies; the step below keeps it clear of LW
        // and HW.
        const double frac = (req - hl) / (hh - hl);
        // Near LW or HW the cosine curve is flat and the crossing times would swing widely on
        // small changes, so such draws are redrawn.
        if (frac <= 0.08 || frac >= 0.92)
            continue;
        // Cosine curve: h = hl + range (1 - cos(pi t / D)) / 2, t from LW.
        const double tr = dur * std::acos(1 - 2 * frac) / kPi;
        // The fall mirrors the rise, so the same height comes dur - tr after HW; with tr 180 of
        // 360, the window runs from LW + 180 to HW + 180.
        const double early = lw + tr, late = hw + (dur - tr);
        // at is a ten-minute mark strictly between LW and HW.
        const double at = lw + rng.uniformInt(1, dur / 10 - 1) * 10;
        // The height of tide at that time on the cosine curve.
        const double hAt = hl + (hh - hl) * (1 - std::cos(kPi * (at - lw) / dur)) / 2;
        // The run and speed are used only by variant 4.
        const double runNm = rng.stepped(4.0, 20.0, 0.5), speed = rng.stepped(6.0, 12.0, 0.5);
        Generated g;
        // Slot 8 of p holds the time asked for variant 2 and the run to the bar otherwise.
        g.p = {double(v), double(lw), hl,  double(hw),          hh,
               depth,     draft,      ukc, v == 2 ? at : runNm, speed};
        const std::string tide =
            "LW " + hhmm(lw) + " " + str(hl, 1) + " m, HW " + hhmm(hw) + " " + str(hh, 1) + " m";
        const std::string method =
            "Taking the tide as a cosine curve between LW and HW (and falling after HW as it "
            "rose), ";
        const std::string bar = "The bar has a charted depth of " + str(depth, 1) +
                                " m and the company requires " + str(ukc, 1) + " m UKC. ";
        const double linear = lw + dur * frac;  // straight-line interpolation, a common slip
        const std::string curve =
            "Height of tide h = LW + range x (1 - cos(180° x t / duration)) / 2. Required "
            "height = draft + UKC - charted depth = " +
            str(draft, 1) + " + " + str(ukc, 1) + " - " + str(depth, 1) + " = " + str(req, 1) +
            " m, so (1 - cos x) / 2 = (" + str(req, 1) + " - " + str(hl, 1) + ") / " +
            str(hh - hl, 1) + " = " + str(frac, 3) +
            ", x = " + str(degOf(std::acos(1 - 2 * frac)), 1) + "°, t = " + str(tr, 0) +
            " min from LW. ";
        const char* topic = "Tidal windows over a bar";
        const std::string keys = "\nKey words: tidal window, cosine tide curve, UKC, bar";
        // Rounds minutes to an integer for hhmm.
        auto t = [](double m) { return static_cast<int>(std::lround(m)); };
        if (v == 0 || v == 1) {
            // The answer for variant 0 is on the rising tide and for variant 1 on the falling
            // tide.
            const double ans = v == 0 ? early : late;
            // The linear-interpolation slip, mirrored about HW for the falling tide.
            const double slip = v == 0 ? linear : hw + (hw - linear);
            // Other distractors use the wrong side of HW and fixed offsets in the direction that
            // makes them plausible.
            std::vector<std::string> wrong{hhmm(t(slip)),
                                           hhmm(t(v == 0 ? hw - tr : lw + tr)),
                                           hhmm(t(ans + (v == 0 ? -60 : 60))),
                                           hhmm(t(ans + (v == 0 ? 45 : -45))),
                                           hhmm(t(ans + (v == 0 ? -90 : 90))),
                                           hhmm(t(ans + (v == 0 ? 100 : -100)))};
            // The slip that forgets the UKC is offered only when draft less depth is above the LW
            // height, which keeps its acos argument in range.
            if (v == 0 && draft - depth > hl) {  // the UKC left out
                const double noUkc =
                    lw + dur * std::acos(1 - 2 * ((draft - depth - hl) / (hh - hl))) / kPi;
                wrong.insert(wrong.begin() + 1, hhmm(t(noUkc)));
            }
            // Distractors within 8 minutes of the answer, the short way round the day, are
            // removed.
            std::erase_if(wrong, [&](const std::string& w) {
                const double m = std::stoi(w.substr(0, 2)) * 60 + std::stoi(w.substr(2, 2));
                const double d = std::fmod(std::fabs(m - ans) + 1440.0, 1440.0);
                return std::min(d, 1440 - d) < 8;
            });
            g.q = makeQuestion(rng, topic,
                               "Tides at the bar: " + tide + ". " + bar + "The ship draws " +
                                   str(draft, 1) + " m. " + method +
                                   (v == 0 ? "what is the earliest time on the rising tide"
                                           : "what is the latest time on the falling tide") +
                                   " at which she may cross, to the nearest minute?",
                               hhmm(t(ans)), wrong,
                               curve +
                                   (v == 0 ? "Earliest = LW + t = " + hhmm(t(early))
                                           : "Latest = HW + (duration - t) = " + hhmm(t(late))) +
                                   "." + keys,
                               2);
        } else if (v == 2) {
            // Draft distractors: a straight-line tide, the UKC not taken off, the HW height used,
            // and the charted depth left out.
            g.q = numericQuestion(
                rng, topic,
                "Tides at the bar: " + tide + ". " + bar + method +
                    "what is the greatest draft with which the ship may cross at " + hhmm(t(at)) +
                    ", to two decimal places?",
                depth + hAt - ukc, 2, " m",
                {depth + hl + (hh - hl) * (at - lw) / dur - ukc, depth + hAt, depth + hh - ukc,
                 hAt - ukc},
                "At " + hhmm(t(at)) + ", t = " + str(at - lw, 0) + " min after LW: h = " +
                    str(hl, 1) + " + " + str(hh - hl, 1) + " x (1 - cos(180° x " + str(at - lw, 0) +
                    " / " + std::to_string(dur) + ")) / 2 = " + str(hAt, 2) +
                    " m. Maximum draft = depth + h - UKC = " + str(depth, 1) + " + " + str(hAt, 2) +
                    " - " + str(ukc, 1) + " = " + str(depth + hAt - ukc, 2) + " m." + keys,
                2);
        } else if (v == 3) {
            // The window length distractors include twice the linear half-window, HW less the
            // earliest time, and twice tr.
            g.q = numericQuestion(
                rng, topic,
                "Tides at the bar: " + tide + ". " + bar + "The ship draws " + str(draft, 1) +
                    " m. " + method +
                    "for how many minutes is the bar passable around this high water, to the "
                    "nearest minute?",
                late - early, 0, " min",
                {2.0 * (hw - linear), hw - early, 2.0 * tr, late - early + 60},
                curve + "The window runs from " + hhmm(t(early)) + " to " + hhmm(t(late)) + ": " +
                    str(late - early, 0) + " min." + keys,
                2);
        } else {
            // The latest departure is the latest crossing less the time to run to the bar.
            const double leave = late - runNm / speed * 60.0;
            // Departure distractors: the earliest crossing less the passage time, the latest
            // crossing itself, the linear slip, and offsets of -60 and +40 minutes.
            std::vector<std::string> wrong{hhmm(t(early - runNm / speed * 60.0)), hhmm(t(late)),
                                           hhmm(t(hw + (hw - linear) - runNm / speed * 60.0)),
                                           hhmm(t(leave - 60)), hhmm(t(leave + 40))};
            // As above, distractors within 8 minutes of the answer are removed.
            std::erase_if(wrong, [&](const std::string& w) {
                const double m = std::stoi(w.substr(0, 2)) * 60 + std::stoi(w.substr(2, 2));
                const double d = std::fmod(std::fabs(m - leave) + 1440.0, 1440.0);
                return std::min(d, 1440 - d) < 8;
            });
            g.q = makeQuestion(
                rng, topic,
                "Tides at the bar: " + tide + ". " + bar + "The ship, drawing " + str(draft, 1) +
                    " m, will leave the berth " + str(runNm, 1) + " nm inside the bar at " +
                    str(speed, 1) + " knots. " + method +
                    "what is the latest time she may leave the berth, to the nearest minute?",
                hhmm(t(leave)), wrong,
                curve + "Latest crossing = " + hhmm(t(late)) + "; passage to the bar " +
                    str(runNm / speed * 60.0, 0) + " min; latest departure " + hhmm(t(leave)) +
                    "." + keys,
                2);
        }
        // Only an accepted tide reaches this return.
        return g;
    }
}

// ---- passage timing ---------------------------------------------------------------------------

std::string utcOffset(int hours) {
    // Offsets are whole hours with an explicit sign; zero prints as UTC+0.
    return std::string("UTC") + (hours >= 0 ? "+" : "-") + std::to_string(std::abs(hours));
}

// p: variant (0 required speed, 1 latest departure, 2 ETA in local time), distance nm, speed kn,
// departure day, departure local minutes, departure offset h, arrival offset h, arrival day,
// arrival local minutes, weather margin h
Generated passageTiming(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // The month is only a label; days are counted from zero in minutes and named by the day
    // number.
    const char* month = rng.pick({"January", "March", "May", "July", "September", "November"});
    for (;;) {
        // Distances run from 300 to 3600 nm in steps of 5.
        const double dist = rng.uniformInt(60, 720) * 5;
        const double speed = rng.stepped(11.0, 19.0, 0.5);
        // The departure offset a is -8 to +10 and the arrival offset b within 6 hours of it. Equal
        // offsets, and arrival offsets outside -11 to +12, are redrawn.
        const int a = rng.uniformInt(-8, 10), b = a + rng.uniformInt(-6, 6);
        if (a == b || b < -11 || b > 12)
            continue;
        // Departure on day 1 to 12, at a local half hour.
        const int depDay = rng.uniformInt(1, 12), depLocal = rng.uniformInt(0, 47) * 30;
        const double margin = rng.pick({0.0, 6.0, 12.0});
        // UTC = local time - offset: day 5 at 0600 in UTC+3 gives 7200 + 360 - 180 = 7380 minutes,
        // 0300 UTC on day 5.
        const double depUtc = depDay * 1440.0 + depLocal - a * 60;
        const double steam = dist / speed * 60.0;
        // The arrival in UTC includes the weather margin.
        const double arrUtc = depUtc + steam + margin * 60;
        // Required speed form: the pilot boards at a round local time.
        const double arrLocalRounded = std::round((arrUtc + b * 60) / 60.0) * 60.0;
        Generated g;
        // p holds the variant, distance, speed, departure day and local time, both offsets, margin
        // and rounded local arrival.
        g.p = {double(v), dist,      speed,  double(depDay), double(depLocal),
               double(a), double(b), margin, arrLocalRounded};
        // Days come from integer division of the minutes and the time from the remainder: 7560
        // minutes gives 0600 on day 5.
        auto when = [&](double minutesFromDay0) {
            const int m = static_cast<int>(std::lround(minutesFromDay0));
            return hhmm(m % 1440) + " on " + std::to_string(m / 1440) + " " + month;
        };
        const std::string zones = "The departure port keeps " + utcOffset(a) +
                                  " and the arrival port " + utcOffset(b) + ". ";
        const char* topic = "Passage timing across time zones";
        const std::string keys = "\nKey words: passage planning, ETA, zone time, UTC";
        if (v == 0) {
            // Hours available between UTC departure and UTC boarding, less the margin.
            const double hours = (arrLocalRounded - b * 60 - depUtc) / 60.0 - margin;
            // Under 8 hours of steaming is redrawn.
            if (hours < 8)
                continue;
            const double req = dist / hours;
            // Required speeds outside 8 to 22 knots are redrawn.
            if (req < 8 || req > 22)
                continue;
            // noZone ignores the offsets; wrongSign applies them with the wrong sign.
            const double noZone =
                dist / ((arrLocalRounded - depDay * 1440.0 - depLocal) / 60.0 - margin);
            // Offsets applied with the wrong sign when converting to UTC.
            const double wrongSign =
                dist / ((arrLocalRounded + b * 60 - (depDay * 1440.0 + depLocal + a * 60)) / 60.0 -
                        margin);
            g.q = numericQuestion(
                rng, topic,
                "A ship is to leave at " + when(depDay * 1440.0 + depLocal) +
                    " (local time) for a "
                    "pilot station " +
                    str(dist, 0) + " nm away, where the pilot boards at " + when(arrLocalRounded) +
                    " (local time). " + zones +
                    (margin > 0 ? "The plan keeps " + str(margin, 0) + " h in hand for weather. "
                                : std::string()) +
                    "What speed must be made good, to one decimal place?",
                req, 1, " kn", {noZone, wrongSign, dist / (hours + margin)},
                "Convert both times to UTC: departure " + when(depUtc) + " UTC, boarding " +
                    when(arrLocalRounded - b * 60) +
                    " UTC; time available = " + str(hours + margin, 2) + " h" +
                    (margin > 0 ? " less " + str(margin, 0) + " h margin = " + str(hours, 2) + " h"
                                : "") +
                    ". Speed = " + str(dist, 0) + " / " + str(hours, 2) + " = " + str(req, 1) +
                    " kn." + keys,
                2);
        } else if (v == 1) {
            // The latest departure in UTC, converted back to local departure time by adding a
            // hours.
            const double latest = arrLocalRounded - b * 60 - steam - margin * 60 + a * 60;
            // The slip that treats both local times as one zone.
            const double noZone = arrLocalRounded - steam - margin * 60;
            g.q = makeQuestion(
                rng, topic,
                "The pilot boards at " + when(arrLocalRounded) + " (local time) at a station " +
                    str(dist, 0) + " nm from the loading port. " + zones + "At " + str(speed, 1) +
                    " knots" +
                    (margin > 0 ? ", keeping " + str(margin, 0) + " h in hand for weather" : "") +
                    ", what is the latest local time of departure, to the nearest minute?",
                when(latest),
                {when(noZone), when(latest + 2 * (a - b) * 60), when(latest + margin * 60 + 60),
                 when(latest - 60), when(latest + 90)},
                "Boarding in UTC = " + when(arrLocalRounded - b * 60) + "; steaming time " +
                    str(dist, 0) + " / " + str(speed, 1) + " = " +
                    durationText(static_cast<int>(std::lround(steam))) +
                    (margin > 0 ? " plus " + str(margin, 0) + " h margin" : "") +
                    "; latest departure " + when(latest - a * 60) + " UTC = " + when(latest) +
                    " local (" + utcOffset(a) + ")." + keys,
                2);
        } else {
            // The ETA in the arrival port's local time; no margin is added, since this is an ETA.
            const double eta = depUtc + steam + b * 60;
            g.q = makeQuestion(
                rng, topic,
                "A ship leaves at " + when(depDay * 1440.0 + depLocal) +
                    " (local time) on a passage of " + str(dist, 0) + " nm at " + str(speed, 1) +
                    " knots. " + zones +
                    "What is her ETA in the local time of the arrival port, to the nearest "
                    "minute?",
                when(eta),
                {when(depDay * 1440.0 + depLocal + steam), when(eta - 2 * (b - a) * 60),
                 when(eta + 1440), when(eta - 60)},
                "Departure " + when(depUtc) + " UTC + steaming " +
                    durationText(static_cast<int>(std::lround(steam))) + " = " +
                    when(depUtc + steam) + " UTC; local time at arrival (" + utcOffset(b) +
                    ") = " + when(eta) + "." + keys,
                2);
        }
        return g;
    }
}

// ---- load line zones --------------------------------------------------------------------------

// p: variant (0 departure draft, 1 cargo still to load, 2 draft in dock water), Summer draft m,
// Winter draft m, distance to the zone nm, speed kn, consumption t/day, TPC, present draft m, dock
// density, FWA mm
Generated zoneDraft(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        const double summer = rng.stepped(9.5, 14.5, 0.01);
        // The Winter mark is 1/48 of the Summer draft below it: 12.00 m gives 11.75 m.
        const double winter = roundTo(summer - summer / 48.0, 3);
        const double dist = rng.uniformInt(20, 160) * 10;
        const double speed = rng.stepped(11.0, 15.0, 0.5);
        const double cons = rng.stepped(25.0, 60.0, 1.0);
        const double tpc = rng.stepped(40.0, 75.0, 0.5);
        // The present draft lies 0.1 to 0.9 m below the Winter mark.
        const double present = roundTo(winter - rng.stepped(0.1, 0.9, 0.01), 2);
        const double rho = rng.stepped(1.005, 1.020, 0.001);
        const double fwa = rng.uniformInt(180, 300);
        // Fuel, oil and water burned to the zone in tonnes: 600 nm at 12 knots is 2.08 days, at 40
        // t a day 83.3 t.
        const double burn = dist / speed / 24.0 * cons;
        // The Winter draft plus the burn turned into metres by TPC, capped at Summer: 83.3 t at
        // TPC 50 is 1.67 cm, so 11.767 m.
        const double allowed = std::min(summer, winter + burn / (tpc * 100.0));
        // Cases where the cap binds are redrawn, so the answer is never simply the Summer draft.
        if (allowed >= summer - 0.005)
            continue;
        Generated g;
        // p holds the variant, both drafts, distance, speed, consumption, TPC, present draft, dock
        // density and FWA.
        g.p = {double(v), summer, winter, dist, speed, cons, tpc, present, rho, fwa};
        const std::string data =
            "A bulk carrier loads in a Summer zone and will enter a Winter seasonal zone after " +
            str(dist, 0) + " nm at " + str(speed, 1) + " knots, burning " + str(cons, 0) +
            " t a day of fuel, oil and water. Summer draft " + str(summer, 2) +
            " m, Winter draft " + str(winter, 3) + " m, TPC " + str(tpc, 1) + ". ";
        const std::string work =
            "Load Line Convention, Article 12: the load line of the zone may not be submerged at "
            "any time during the voyage, so she must be at her Winter mark when she enters the "
            "Winter zone. Consumption to the zone = " +
            str(dist, 0) + " / " + str(speed, 1) + " / 24 x " + str(cons, 0) + " = " +
            str(burn, 1) + " t = " + str(burn / tpc, 1) +
            " cm; allowed departure draft = " + str(winter, 3) + " + " +
            str(burn / (tpc * 100.0), 3) + " = " + str(allowed, 3) +
            " m (never above the Summer draft). ";
        const char* topic = "Load line zones: the deepest departure draft";
        const std::string keys = "\nKey words: load line zones, Winter mark, TPC, consumption";
        if (v == 0) {
            // Draft distractors: Summer, Winter, the burn taken off instead of added, and the burn
            // turned into metres with the wrong factor.
            g.q = numericQuestion(
                rng, topic,
                data +
                    "What is the deepest draft at which she may sail, in "
                    "salt water, to two decimal places?",
                allowed, 2, " m",
                {summer, winter, winter - burn / (tpc * 100.0), winter + burn / tpc / 10.0},
                work + keys, 2);
        } else if (v == 1) {
            // Extra cargo at TPC: from 11.50 m to 11.767 m at TPC 50 is 0.267 x 100 x 50 = 1333 t.
            const double cargo = (allowed - present) * 100.0 * tpc;
            g.q = numericQuestion(
                rng, topic,
                data + "She now floats at " + str(present, 2) +
                    " m in salt water. How much more cargo may she load, to "
                    "the nearest tonne?",
                cargo, 0, " t",
                {(summer - present) * 100.0 * tpc, (winter - present) * 100.0 * tpc, cargo + burn},
                work + "Cargo = (" + str(allowed, 3) + " - " + str(present, 2) + ") x 100 x " +
                    str(tpc, 1) + " = " + str(cargo, 0) + " t." + keys,
                2);
        } else {
            // The dock water allowance in metres: an FWA of 250 mm at density 1.010 gives 250 x
            // 0.6 = 150 mm.
            const double dwa = fwa * (1.025 - rho) / 0.025 / 1000.0;
            g.q = numericQuestion(
                rng, topic,
                data + "She loads in dock water of density " + str(rho, 3) + " t/m3; her FWA is " +
                    str(fwa, 0) +
                    " mm. To what draft in the dock may she load, to two decimal places?",
                allowed + dwa, 2, " m", {allowed + fwa / 1000.0, allowed - dwa, summer + dwa},
                work + "Dock water allowance = FWA x (1.025 - " + str(rho, 3) + ") / 0.025 = " +
                    str(dwa * 1000.0, 0) + " mm, so the draft in the dock = " + str(allowed, 3) +
                    " + " + str(dwa, 3) + " = " + str(allowed + dwa, 2) + " m." + keys,
                2);
        }
        // Only cases below the Summer cap reach this return.
        return g;
    }
}

// ---- crossing a traffic lane ------------------------------------------------------------------

// p: variant (0 heading, 1 time in the lane, 2 distance set along the lane, 3 course made good),
// lane direction of traffic, crossing side (+1 to starboard of the flow), lane width nm, speed
// kn, stream rate kn (+ with the flow, - against)
Generated tssCrossing(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // The direction of traffic flow is a multiple of 5 degrees.
    const double lane = rng.uniformInt(0, 71) * 5;
    // side +1 puts the crossing heading 90 degrees clockwise of the flow, -1 anticlockwise.
    const double side = rng.chance(50) ? 1 : -1;
    const double width = rng.stepped(2.0, 5.0, 0.5);
    const double speed = rng.stepped(8.0, 16.0, 0.5);
    // The stream is signed: positive sets with the flow, negative against it.
    const double stream = rng.stepped(1.0, 3.0, 0.5) * (rng.chance(50) ? 1 : -1);
    // The Rule 10(c) heading, at right angles to the flow.
    const double heading = norm360(lane + 90 * side);
    // The stream runs along the lane (stream > 0 with the flow): the ground track is the sum of
    // the two velocities. Steering into the stream to hold the perpendicular is the common slip.
    const double made = bearingOf(speed * std::sin(rad(heading)) + stream * std::sin(rad(lane)),
                                  speed * std::cos(rad(heading)) + stream * std::cos(rad(lane)));
    // Turning into the stream by asin(stream / speed), a slip offered as a distractor; asin is in
    // range because the stream is at most 3 knots and the speed at least 8.
    const double compensate = norm360(heading + side * degOf(std::asin(stream / speed)));
    // Time in the lane: 3 nm at 12 knots is 15 minutes.
    const double tmin = width / speed * 60.0;
    // The set along the lane: 2 knots for 0.25 h is 0.5 nm.
    const double set = std::fabs(stream) * width / speed;
    Generated g;
    // p holds the variant, lane direction, side, width, speed and signed stream.
    g.p = {double(v), lane, side, width, speed, stream};
    const std::string where = rng.pick({"by day in good visibility", "at night",
                                        "in a strong "
                                        "spring tide",
                                        "with traffic in both lanes"});
    const std::string ques =
        "A ship in a traffic separation scheme, " + where + ", must cross a traffic lane " +
        str(width, 1) + " nm wide in which traffic flows " + deg3(lane) + ". She crosses from " +
        (side > 0 ? "the left" : "the right") + " of the flow at " + str(speed, 1) +
        " knots through the water; the "
        "tidal stream sets " +
        deg3(stream > 0 ? lane : lane + 180) + " at " + str(std::fabs(stream), 1) + " knots. ";
    const std::string rule =
        "COLREG Rule 10(c): a vessel crossing a lane does so on a heading as nearly as "
        "practicable at right angles to the general direction of traffic flow, which keeps the "
        "time in the lane least and shows her aspect clearly; the stream is not steered for. ";
    const char* topic = "Crossing a traffic lane under Rule 10(c)";
    const std::string keys = "\nKey words: COLREG Rule 10(c), traffic separation scheme, crossing";
    if (v == 0) {
        // Heading distractors: the compensating heading, the course made good, the reciprocal, and
        // 45 degrees off the flow.
        g.q = makeQuestion(
            rng, topic, ques + "What heading should she steer across the lane?", deg3(heading),
            {deg3(compensate), deg3(made), deg3(heading + 180), deg3(lane + 45 * side)},
            rule + "Heading = traffic direction " + deg3(lane) +
                (side > 0 ? " + 90° = " : " - 90° = ") + deg3(heading) + "." + keys);
    } else if (v == 1) {
        // Time distractors use the ground speed or the speed plus or minus the stream.
        g.q = numericQuestion(
            rng, topic,
            ques +
                "Steering at right angles to the flow, how long is she in "
                "the lane, to one decimal place of a minute?",
            tmin, 1, " min",
            {width / std::hypot(speed, stream) * 60.0, width / (speed + std::fabs(stream)) * 60.0,
             width / (speed - std::fabs(stream)) * 60.0},
            rule +
                "Her speed across the lane is her full speed through the "
                "water, the stream being along the lane: time = " +
                str(width, 1) + " / " + str(speed, 1) + " x 60 = " + str(tmin, 1) + " min." + keys);
    } else if (v == 2) {
        g.q = numericQuestion(
            rng, topic,
            ques +
                "Steering at right angles to the flow, how far is she set "
                "along the lane while crossing, in nautical miles to two "
                "decimal places?",
            set, 2, " nm",
            {std::fabs(stream) * width, std::fabs(stream) / speed, std::hypot(width, set)},
            rule + "Set = stream rate x time in the lane = " + str(std::fabs(stream), 1) + " x " +
                str(width, 1) + " / " + str(speed, 1) + " = " + str(set, 2) + " nm." + keys);
    } else {
        // Course made good distractors: the heading itself, the set applied the other way, the
        // lane direction and the reciprocal.
        g.q = makeQuestion(
            rng, topic,
            ques +
                "Steering at right angles to the flow, what course does she "
                "make good over the ground, to the nearest degree?",
            deg3(made), {deg3(heading), deg3(2 * heading - made), deg3(lane), deg3(made + 180)},
            rule + "Course made good = heading turned by atan(stream / speed) = " +
                str(degOf(std::atan(std::fabs(stream) / speed)), 1) +
                "° towards the direction the stream sets: " + deg3(made) + "." + keys);
    }
    return g;
}

// ---- compass errors by observation ------------------------------------------------------------

// "1.5° High" / "1.5° Low": a gyro reading above the true value is High.
std::string highLow(double trueMinusGyro) {
    // The sign of true - gyro names the error: -1.5 gives "1.5° High", +1.5 gives "1.5° Low".
    return fixed(std::fabs(trueMinusGyro), 1) + "° " + (trueMinusGyro < 0 ? "High" : "Low");
}

// p: variant (0 gyro error, 1 deviation, 2 true bearing), latitude, declination, rising (1) or
// setting (0), observed bearing, variation
Generated amplitude(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        // Latitudes up to 55° either side, in 10' steps.
        const double lat = rng.uniformInt(0, 55 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
        // Declinations of 2 to 23 degrees, north or south, in 10' steps.
        const double dec = rng.uniformInt(2 * 6, 23 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
        const int rising = rng.uniformInt(0, 1);
        // The true amplitude: declination 20° in latitude 40° gives sin A = 0.342 / 0.766, so A =
        // 26.5°.
        const double amp = degOf(std::asin(std::sin(rad(std::fabs(dec))) / std::cos(rad(lat))));
        // sin and cos of the latitude confused: a common slip
        const double wrongAmp =
            degOf(std::asin(std::sin(rad(std::fabs(dec))) * std::cos(rad(lat))));
        // Rising with a north declination gives 90 - A, north of east; setting gives 270 + A,
        // north of west. South declinations mirror these.
        const double tb =
            rising ? (dec > 0 ? 90 - amp : 90 + amp) : (dec > 0 ? 270 + amp : 270 - amp);
        // Gyro errors stay small (0.5 to 3 degrees); magnetic compass errors for variant 1 run up
        // to 12 degrees.
        const double err = v == 0 ? rng.stepped(0.5, 3.0, 0.5) * (rng.chance(50) ? 1 : -1)
                                  : rng.stepped(0.5, 12.0, 0.5) * (rng.chance(50) ? 1 : -1);
        const double var = rng.stepped(0.5, 15.0, 0.5) * (rng.chance(50) ? 1 : -1);
        // The observed bearing is the true bearing less the error, rounded to 0.1.
        const double observed = roundTo(tb - err, 1);
        // A deviation near zero would make the plus and minus answers read alike, so such cases
        // are redrawn.
        if (v == 1 && std::fabs(err - var) < 0.3)
            continue;
        Generated g;
        // p holds the variant, latitude, declination, rising flag, observed bearing and variation.
        g.p = {double(v), lat, dec, double(rising), observed, var};
        const std::string sun = "In latitude " + latText(lat) + " the sun, declination " +
                                latText(dec) + ", is " + (rising ? "rising" : "setting") + ". ";
        const std::string work = "True amplitude: sin A = sin dec / cos lat = sin " +
                                 str(std::fabs(dec), 2) + "° / cos " + str(std::fabs(lat), 2) +
                                 "°, A = " + (rising ? "E " : "W ") + str(amp, 1) + "° " +
                                 (dec > 0 ? "N" : "S") +
                                 ", so the true bearing of the sun's "
                                 "centre on the celestial horizon is " +
                                 course1(tb) + ". ";
        const char* topic = "Compass error by amplitude of the sun";
        // e equals the drawn error up to the rounding of the observed bearing.
        const double e = tb - observed;  // true - observed
        if (v == 0) {
            // Gyro error distractors: the sign reversed, the amplitude applied on the wrong side,
            // doubled values, the sin and cos slip and a fixed offset.
            g.q = makeQuestion(
                rng, topic,
                sun + "With its centre on the celestial horizon it bears " + course1(observed) +
                    " by gyro. What is the gyro error, to one decimal place (High: gyro reads more "
                    "than "
                    "true)?",
                highLow(e),
                {highLow(-e), highLow(e + (dec > 0 ? 2 : -2) * amp), highLow(2 * e),
                 highLow(e + (dec > 0 ? 1 : -1) * (amp - wrongAmp)), highLow(-2 * e),
                 highLow(e + (e >= 0 ? 1.5 : -1.5))},
                work + "Gyro error = true - gyro = " + str(e, 1) + "°: the gyro reads " +
                    (e < 0 ? "more" : "less") + " than true, " + highLow(e) +
                    ".\nKey words: amplitude, gyro error, High and Low");
        } else if (v == 1) {
            // With easterly positive, deviation is compass error less variation.
            const double dev = e - var;
            // Deviation distractors: the sign reversed, variation added, the whole compass error,
            // and a fixed offset.
            g.q = makeQuestion(
                rng, topic,
                sun + "With its centre on the celestial horizon it bears " + course1(observed) +
                    " by the standard magnetic compass. Variation is " + eastWest(var) +
                    ". What is the deviation for the ship's head, to one decimal "
                    "place?",
                eastWest(dev),
                {eastWest(-dev), eastWest(e + var), eastWest(e), eastWest(-e), eastWest(-e - var),
                 eastWest(dev + (dev >= 0 ? 5 : -5))},
                work + "Compass error = true - compass = " + eastWest(e) +
                    "; deviation = compass error - variation = " + str(e, 1) + " - (" +
                    str(var, 1) + ") = " + eastWest(dev) +
                    ".\nKey words: amplitude, compass error, deviation, variation");
        } else {
            // True bearing distractors: the amplitude on the wrong side, the mirror bearing, the
            // sin and cos slip, and a fixed offset.
            g.q = makeQuestion(
                rng, topic,
                sun +
                    "What is its true bearing when its centre is on the celestial horizon, to "
                    "one decimal place?",
                course1(tb),
                {course1(rising ? (dec > 0 ? 90 + amp : 90 - amp)
                                : (dec > 0 ? 270 - amp : 270 + amp)),
                 course1(360 - tb),
                 course1(rising ? (dec > 0 ? 90 - wrongAmp : 90 + wrongAmp)
                                : (dec > 0 ? 270 + wrongAmp : 270 - wrongAmp)),
                 course1(tb + 10)},
                work + "\nKey words: amplitude, true bearing, rising and setting");
        }
        return g;
    }
}

// p: variant (0 error and name, 1 true course from gyro course), course (gyro), speed kn,
// latitude
Generated gyroSteaming(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        const double course = rng.uniformInt(0, 359);
        const double speed = rng.stepped(10.0, 24.0, 0.5);
        const double lat = rng.uniformInt(0, 65) * (rng.chance(50) ? 1 : -1);
        // The steaming error in degrees, 5 pi being 15.71: 18 knots on 000 at the equator gives
        // 1.1° High, and at 60° twice that. It is positive on northerly courses, where the gyro
        // reads High.
        const double err = speed * std::cos(rad(course)) / (5 * kPi * std::cos(rad(lat)));
        // Errors under 0.8 degrees are redrawn, so the answer is not lost in the rounding.
        if (std::fabs(err) < 0.8)
            continue;
        Generated g;
        // p holds the variant, gyro course, speed and latitude.
        g.p = {double(v), course, speed, lat};
        const std::string data = "A ship steers " + deg3(course) + " by gyro at " + str(speed, 1) +
                                 " knots in latitude " + str(std::fabs(lat), 0) + "° " +
                                 (lat >= 0 ? "N" : "S") +
                                 ", and her gyro compass has no speed and latitude correction. ";
        const std::string work = "Steaming error = V cos C / (5 pi cos lat) = " + str(speed, 1) +
                                 " x cos " + deg3(course) + " / (15.71 x cos " +
                                 str(std::fabs(lat), 0) + "°) = " + str(std::fabs(err), 1) +
                                 "°. On northerly courses the gyro settles west of the "
                                 "meridian and reads High; on southerly courses it reads Low. ";
        const char* topic = "Gyro compass steaming error";
        if (v == 0) {
            // A positive err means the gyro reads High, so the answer passes -err (true - gyro) to
            // highLow.
            g.q = makeQuestion(
                rng, topic,
                data +
                    "What steaming error does the gyro show (High: it reads more than true), "
                    "to one decimal place?",
                highLow(-err),
                {highLow(err),
                 highLow(-speed * std::sin(rad(course)) / (5 * kPi * std::cos(rad(lat)))),
                 highLow(-speed * std::cos(rad(course)) * std::cos(rad(lat)) / (5 * kPi)),
                 highLow(-err * 2), highLow(-speed * std::cos(rad(course)) / (5 * kPi)),
                 highLow(-err * 1.5)},
                work + "\nKey words: gyro steaming error, course and speed error, High, Low");
        } else {
            // The true course takes err off the gyro course; the distractors add it, ignore it,
            // double it, or use sin C in place of cos C.
            g.q = makeQuestion(
                rng, topic, data + "What is her true course, to one decimal place?",
                course1(course - err),
                {course1(course + err), course1(course), course1(course - 2 * err),
                 course1(course - speed * std::sin(rad(course)) / (5 * kPi * std::cos(rad(lat))))},
                work + "True course = gyro course - error when High, + error when Low: " +
                    course1(course - err) + ".\nKey words: gyro steaming error, true course");
        }
        return g;
    }
}

// ---- position fixing --------------------------------------------------------------------------

// p: variant (0 doubling the angle, 1 distance abeam, 2 vertical sextant angle, 3 dipping range),
// first relative angle, speed kn, minutes between, height m, angle minutes of arc, eye m
Generated distanceOff(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    // The first angle on the bow is 20 to 40 degrees, so the doubled angle is 40 to 80.
    const double a = rng.uniformInt(4, 8) * 5;
    const double speed = rng.stepped(8.0, 18.0, 0.5);
    const double mins = rng.uniformInt(6, 40);
    const double height = rng.uniformInt(20, 120);
    const double angle = rng.uniformInt(15, 90);  // minutes of arc
    const double eye = rng.uniformInt(12, 35);
    // The side and object are wording only.
    const std::string side = rng.chance(50) ? "starboard" : "port";
    const std::string obj =
        rng.pick({"a lighthouse", "a church spire", "a radio mast", "a conspicuous chimney"});
    Generated g;
    // p holds the variant, first angle, speed, minutes, height, sextant angle and height of eye.
    g.p = {double(v), a, speed, mins, height, angle, eye};
    // The distance run between the two bearings in nm.
    const double run = speed * mins / 60;
    const char* topic = "Distance off by bearings, sextant angles and lights";
    if (v == 0 || v == 1) {
        const std::string ques = "At " + str(speed, 1) + " knots, with no current, " + obj +
                                 " bears " + str(a, 0) + "° on the " + side + " bow, and " +
                                 str(mins, 0) + " minutes later " + str(2 * a, 0) + "° on the " +
                                 side + " bow. ";
        if (v == 0) {
            // The isosceles triangle makes the distance at the second bearing equal the run; the
            // distractors multiply or divide it by sin 2a or double it.
            g.q = numericQuestion(
                rng, topic, ques + "How far off is it at the second bearing, to one decimal place?",
                run, 1, " nm", {run * std::sin(rad(2 * a)), run * 2, run / std::sin(rad(2 * a))},
                "Doubling the angle on the bow: the triangle is isosceles, so the distance off "
                "at the second bearing equals the run between bearings = " +
                    str(speed, 1) + " x " + str(mins, 0) + " / 60 = " + str(run, 1) +
                    " nm.\nKey words: doubling the angle on the bow, running fix");
        } else {
            // The distance at the second bearing times sin 2a gives the distance abeam.
            const double abeam = run * std::sin(rad(2 * a));
            g.q = numericQuestion(
                rng, topic,
                ques +
                    "At what distance will it pass abeam if she holds her course, to one "
                    "decimal place?",
                abeam, 1, " nm", {run, run * std::cos(rad(2 * a)), run * std::sin(rad(a))},
                "Doubling the angle: distance at the second bearing = run = " + str(run, 1) +
                    " nm; distance abeam = " + str(run, 1) + " x sin " + str(2 * a, 0) +
                    "° = " + str(abeam, 1) + " nm.\nKey words: doubling the angle, distance abeam");
        }
    } else if (v == 2) {
        // The sextant angle is in minutes, so it is divided by 60 before tan: 60 m at 30' gives
        // 6875 m, 3.71 nm.
        const double d = height / std::tan(rad(angle / 60)) / 1852;
        g.q = numericQuestion(
            rng, topic,
            "The charted height of " + obj + " above sea level at the time is " + str(height, 0) +
                " m. Its vertical sextant angle, corrected for index error, is " + str(angle, 0) +
                "'. How far off is it, in nautical miles to two decimal places?",
            d, 2, " nm",
            {height / std::tan(rad(angle / 60)) / 1000, height / angle * 1.852,
             height / std::tan(rad(angle)) / 1852},
            "Distance = height / tan(angle) = " + str(height, 0) + " / tan " + str(angle, 0) +
                "' = " + str(d * 1852, 0) + " m = " + str(d, 2) +
                " nm (1 nm = 1852 m). Charted heights are above MHWS, so the height at the time "
                "is corrected for the tide.\nKey words: vertical sextant angle, distance off");
    } else {
        // The dipping range adds the two horizon distances: eye 16 m and light 49 m give 2.08 x (4
        // + 7) = 22.9 nm.
        const double r = 2.08 * (std::sqrt(eye) + std::sqrt(height));
        g.q = numericQuestion(
            rng, topic,
            "A light of elevation " + str(height, 0) +
                " m is seen dipping from a height of eye of " + str(eye, 0) +
                " m. Taking the distance of the horizon as 2.08 x sqrt(height in "
                "metres) nautical miles, how far off is the light, to one decimal place?",
            r, 1, " nm",
            {2.08 * std::sqrt(eye + height), 1.76 * (std::sqrt(eye) + std::sqrt(height)),
             2.08 * std::sqrt(height)},
            "Dipping range = 2.08 (sqrt h + sqrt H) = 2.08 x (" + str(std::sqrt(eye), 2) + " + " +
                str(std::sqrt(height), 2) + ") = " + str(r, 1) +
                " nm; 2.08 includes terrestrial refraction.\nKey words: dipping distance, "
                "geographical range, height of eye");
    }
    return g;
}

// p: variant (0 position line displacement, 1 greatest range for an error limit, 2 2drms, 3
// estimated position error radius), range nm, bearing error degrees, limit nm, HDOP, UERE m,
// distance run nm, hours, current uncertainty kn, percent
Generated fixError(Rng& rng) {
    const int v = rng.uniformInt(0, 3);
    const double range = rng.stepped(3.0, 18.0, 0.5);
    const double err = rng.stepped(0.5, 3.0, 0.5);
    const double limit = rng.stepped(0.1, 0.5, 0.05);
    const double hdop = rng.stepped(0.8, 3.5, 0.1);
    const double uere = rng.stepped(3.0, 8.0, 0.5);
    const double hours = rng.stepped(1.0, 6.0, 0.5);
    const double speed = rng.stepped(10.0, 18.0, 0.5);
    const double cur = rng.stepped(0.25, 1.0, 0.25);
    const double pct = rng.pick({2.0, 3.0, 5.0});
    Generated g;
    // p's seventh entry holds the distance run (speed x hours) rather than the speed.
    g.p = {double(v), range, err, limit, hdop, uere, speed * hours, hours, cur, pct};
    const char* topic = "Accuracy of position lines and fixes";
    if (v == 0) {
        // The displacement of the position line: 10 nm with a 1° error gives 0.17 nm.
        const double d = range * std::sin(rad(err));
        g.q = numericQuestion(
            rng, topic,
            "A bearing is taken of a mark " + str(range, 1) +
                " nm away with a compass whose "
                "error may be up to " +
                str(err, 1) +
                "°. How far may the position line be displaced at the mark's range, in nautical "
                "miles to two decimal places?",
            d, 2, " nm", {range * err / 60, range * std::tan(rad(err)) * 2, err / range},
            "Displacement = range x sin(error) = " + str(range, 1) + " x sin " + str(err, 1) +
                "° = " + str(d, 2) +
                " nm: about 1/60 of the range per degree, so near marks "
                "give better position lines.\nKey words: bearing error, position line, range "
                "of the mark");
    } else if (v == 1) {
        // The greatest range for the limit: 0.2 nm with a 1° error gives 11.5 nm.
        const double r = limit / std::sin(rad(err));
        g.q = numericQuestion(
            rng, topic,
            "The master wants no position line displaced by more than " + str(limit, 2) +
                " nm, and the bearings may be in error by up to " + str(err, 1) +
                "°. What is the greatest range of a mark to use, in nautical miles to one "
                "decimal place?",
            r, 1, " nm", {limit * std::sin(rad(err)) * 100, limit / err, limit * 60 * err},
            "Range = displacement / sin(error) = " + str(limit, 2) + " / sin " + str(err, 1) +
                "° = " + str(r, 1) + " nm.\nKey words: bearing error, choice of marks");
    } else if (v == 2) {
        // HDOP 1.5 and UERE 5 m give 15 m.
        const double d = 2 * hdop * uere;
        g.q = numericQuestion(
            rng, topic,
            "A GNSS receiver shows HDOP " + str(hdop, 1) +
                " and the user equivalent range error "
                "is " +
                str(uere, 1) +
                " m. Taking the 95% horizontal error as 2drms = 2 x HDOP x UERE, what is it, to "
                "one decimal place?",
            d, 1, " m", {hdop * uere, 2 * uere / hdop, hdop + uere},
            "2drms = 2 x " + str(hdop, 1) + " x " + str(uere, 1) + " = " + str(d, 1) +
                " m, the radius within which about 95% of fixes lie.\nKey words: HDOP, UERE, "
                "2drms, GNSS accuracy");
    } else {
        const double dist = speed * hours;
        // The error circle radius: 36 nm at 3% is 1.08 nm, plus 0.5 knots for 3 h is 1.5 nm, 2.58
        // nm in all.
        const double r = dist * pct / 100 + cur * hours;
        g.q = numericQuestion(
            rng, topic,
            "Since the last fix the ship has run " + str(dist, 1) + " nm in " + str(hours, 1) +
                " h. The master's standing orders take the error of the estimated position as " +
                str(pct, 0) + "% of the distance run plus " + str(cur, 2) +
                " knots of unknown current for each hour. What radius of error must be allowed, "
                "to two decimal places?",
            r, 2, " nm", {dist * pct / 100, cur * hours, dist * pct / 100 * hours + cur},
            "Radius = " + str(pct, 0) + "% x " + str(dist, 1) + " + " + str(cur, 2) + " x " +
                str(hours, 1) + " = " + str(r, 2) +
                " nm; dangers inside that circle must be cleared.\nKey words: estimated "
                "position, error circle, dead reckoning");
    }
    return g;
}

// ---- navigational sensors ---------------------------------------------------------------------

// p: variant (0 echo sounder depth, 1 measured mile speed, 2 log error, 3 range discrimination,
// 4 bearing discrimination), indicated depth m, sound speed m/s, run times s (2), log distance
// nm, pulse length us, beamwidth degrees, range nm
Generated sensorErrors(Rng& rng) {
    const int v = rng.uniformInt(0, 4);
    const double ind = rng.stepped(15.0, 250.0, 0.5);
    // Speed of sound in the water, 1440 to 1540 m/s.
    const double c = rng.uniformInt(1440, 1540);
    // Run times of 4 min 00 s to 6 min 40 s, about 9 to 15 knots over a mile.
    const double t1 = rng.uniformInt(240, 400), t2 = rng.uniformInt(240, 400);
    // The log's distance per one-mile run, 0.9 to 1.1 nm.
    const double logRun = rng.stepped(0.9, 1.1, 0.01);
    const double pulse = rng.pick({0.05, 0.08, 0.1, 0.25, 0.5, 0.7, 1.0});
    const double beam = rng.pick({0.75, 0.95, 1.2, 1.8, 2.0});
    const double range = rng.stepped(2.0, 12.0, 0.5);
    Generated g;
    // p holds the variant, indicated depth, sound speed, both run times, log distance, pulse
    // length, beamwidth and range.
    g.p = {double(v), ind, c, t1, t2, logRun, pulse, beam, range};
    const char* topic = "Errors of echo sounder, log and radar";
    // Turns whole seconds into "m min s s" text for the run times.
    auto ms = [](double s) {
        return std::to_string(int(s) / 60) + " min " + std::to_string(int(s) % 60) + " s";
    };
    if (v == 0) {
        // Depth scales with the speed of sound: 100 m shown where sound travels at 1470 m/s is
        // 98.0 m.
        const double d = ind * c / 1500;
        g.q = numericQuestion(
            rng, topic,
            "An echo sounder calibrated for 1500 m/s shows " + str(ind, 1) +
                " m under the transducer where the speed of sound in the water is " + str(c, 0) +
                " m/s. What is the true depth under the transducer, to one decimal "
                "place?",
            d, 1, " m", {ind * 1500 / c, ind + (c - 1500) / 10, ind},
            "Depth = speed of sound x half the echo time, so the true depth = indicated x true "
            "speed / calibrated speed = " +
                str(ind, 1) + " x " + str(c, 0) + " / 1500 = " + str(d, 1) +
                " m.\nKey words: echo sounder, speed of sound, calibration error");
    } else if (v == 1 || v == 2) {
        // A run time in seconds over one mile gives knots: 300 s is 12 knots and 360 s is 10
        // knots.
        const double s1 = 3600 / t1, s2 = 3600 / t2;
        // The mean of the speeds, 11 knots for those runs, cancels a steady current; the
        // time-based 7200 / (t1 + t2), 10.91 knots, is offered as a distractor.
        const double mean = (s1 + s2) / 2;
        const std::string runs =
            "On a measured nautical mile at constant engine revolutions the "
            "ship takes " +
            ms(t1) + " on the run out and " + ms(t2) + " on the run back. ";
        if (v == 1) {
            g.q = numericQuestion(
                rng, topic,
                runs +
                    "What is her speed through the water, with the current eliminated, to "
                    "two decimal places?",
                mean, 2, " kn", {7200 / (t1 + t2), std::max(s1, s2), s1 + s2},
                "Speeds over the ground: 3600 / " + str(t1, 0) + " = " + str(s1, 2) +
                    " kn and 3600 / " + str(t2, 0) + " = " + str(s2, 2) +
                    " kn; the mean of the speeds (not of the times) removes a steady current: " +
                    str(mean, 2) + " kn.\nKey words: measured mile, speed trials, current");
        } else {
            // The log's speed over both runs: 2.10 nm in 600 s is 12.6 knots.
            const double logSpeed = logRun * 2 * 3600 / (t1 + t2);
            // The error is a percentage of the true speed, positive when the log over-reads.
            const double e = (logSpeed - mean) / mean * 100;
            g.q = numericQuestion(
                rng, topic,
                runs + "Over the two runs the log registers " + str(2 * logRun, 2) +
                    " nm. What is the log error, as a percentage of the true speed, to one "
                    "decimal place (+ if the log over-reads)?",
                e, 1, "%", {(logRun - 1) * 100, -e, (logSpeed - mean) * 10},
                "Log speed = " + str(2 * logRun, 2) + " nm in " + str(t1 + t2, 0) +
                    " s = " + str(logSpeed, 2) + " kn; true speed (mean of the run speeds) = " +
                    str(mean, 2) + " kn; error = (" + str(logSpeed, 2) + " - " + str(mean, 2) +
                    ") / " + str(mean, 2) + " x 100 = " + str(e, 1) +
                    "%.\nKey words: log error, measured mile");
        }
    } else if (v == 3) {
        // Half of 300 m per microsecond: 0.5 µs gives 75 m.
        const double d = 150 * pulse;
        g.q = numericQuestion(
            rng, topic,
            "A radar transmits pulses of " + str(pulse, 2) +
                " microseconds. What is its range discrimination, the least separation at which "
                "two targets on the same bearing show as two echoes, to the nearest metre?",
            d, 0, " m", {300 * pulse, 1852 * pulse / 10, 75 * pulse},
            "Range discrimination = c x pulse length / 2 = 300 m/us x " + str(pulse, 2) +
                " / 2 = " + str(d, 0) +
                " m; short pulses on short ranges separate close targets.\nKey words: range "
                "discrimination, pulse length");
    } else {
        // Range in metres times beamwidth in radians: 6 nm and 1.2° give 11112 x 0.0209 = 233 m.
        const double d = range * 1852 * rad(beam);
        g.q = numericQuestion(
            rng, topic,
            "A radar has a horizontal beamwidth of " + str(beam, 2) + "°. At a range of " +
                str(range, 1) +
                " nm, how far apart must two targets at the same range be to show as two "
                "echoes, to the nearest metre?",
            d, 0, " m",
            {range * 1852 * rad(beam / 2), range * 1000 * rad(beam), range * beam * 100},
            "Bearing discrimination: separation = range x beamwidth in radians = " +
                str(range * 1852, 0) + " m x " + str(rad(beam), 4) + " = " + str(d, 0) +
                " m.\nKey words: bearing discrimination, horizontal beamwidth");
    }
    return g;
}

// ---- currents ---------------------------------------------------------------------------------

// p: variant (0 course to steer, 1 speed made good, 2 time to the next waypoint, 3 course made
// good without allowance), track, speed kn, set, rate kn, distance nm
Generated currentTriangle(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 3);
    for (;;) {
        const double track = rng.uniformInt(0, 359);
        const double speed = rng.stepped(8.0, 16.0, 0.5);
        const double set = rng.uniformInt(0, 71) * 5;
        const double rate = rng.stepped(0.5, 3.5, 0.5);
        const double dist = rng.stepped(20.0, 120.0, 1.0);
        // The angle between the set and the track, in radians.
        const double rel = rad(set - track);
        // The part of the current across the track, positive when it sets to starboard of the
        // track.
        const double cross = rate * std::sin(rel);
        // A current nearly along the track would need almost no correction, so it is redrawn.
        if (std::fabs(cross) < 0.3)
            continue;
        // The angle to head into the current so that the water speed cancels the cross-track part.
        const double corr = degOf(std::asin(cross / speed));
        // Subtracting corr turns the head towards the side the current comes from: track 000, 10
        // knots and a current setting 090 at 2 knots give corr 11.5°, course 348.5°.
        const double cts = track - corr;
        // The along-track part of the ship's water speed plus the current's along-track part: 9.80
        // knots in that case.
        const double smg = speed * std::cos(rad(corr)) + rate * std::cos(rel);
        Generated g;
        // p holds the variant, track, speed, set, rate and distance.
        g.p = {double(v), track, speed, set, rate, dist};
        const std::string data = "The current sets " + deg3(set) + " at " + str(rate, 1) +
                                 " knots, and the ship makes " + str(speed, 1) +
                                 " knots through the water. ";
        const std::string work =
            "Current triangle: the cross-track part of the current, " + str(rate, 1) + " x sin(" +
            str(norm360(set - track), 0) + "°) = " + str(cross, 2) +
            " kn, is cancelled by heading off the track by asin(" + str(cross, 2) + " / " +
            str(speed, 1) + ") = " + str(std::fabs(corr), 1) +
            "° into the current: course to "
            "steer " +
            course1(cts) + "; speed made good = " + str(speed, 1) + " cos " +
            str(std::fabs(corr), 1) + "° + " + str(rate, 1) + " cos(" +
            str(norm360(set - track), 0) + "°) = " + str(smg, 2) + " kn. ";
        const char* topic = "Current triangle: course to steer and speed made good";
        const std::string keys = "\nKey words: course to steer, set, rate, speed made good";
        if (v == 0) {
            // Course distractors: the correction the wrong way, atan instead of asin, no
            // correction, the set itself, and twice the correction.
            g.q = makeQuestion(
                rng, topic,
                data + "What course must she steer to make good a track of " + deg3(track) +
                    ", to one decimal place?",
                course1(cts),
                {course1(track + corr), course1(track - degOf(std::atan(cross / speed))),
                 course1(track), course1(set), course1(track - 2 * corr)},
                work + keys, 2);
        } else if (v == 1) {
            // Speed distractors ignore the heading correction, or the current, or subtract its
            // along-track part.
            g.q = numericQuestion(
                rng, topic,
                data + "Steering to make good a track of " + deg3(track) +
                    ", what speed does she make good, to two decimal places?",
                smg, 2, " kn", {speed + rate * std::cos(rel), speed, speed - rate * std::cos(rel)},
                work + keys, 2);
        } else if (v == 2) {
            g.q = numericQuestion(
                rng, topic,
                data + "Steering to make good a track of " + deg3(track) +
                    ", how long will she take to the next waypoint " + str(dist, 0) +
                    " nm ahead, in minutes to the nearest minute?",
                dist / smg * 60, 0, " min",
                {dist / speed * 60, dist / (speed + rate * std::cos(rel)) * 60, dist / smg * 100},
                work + "Time = " + str(dist, 0) + " / " + str(smg, 2) +
                    " h = " + str(dist / smg * 60, 0) + " min." + keys,
                2);
        } else {
            // Without an allowance the ground track is the sum of the ship's and the current's
            // velocities.
            const double cmg = bearingOf(speed * std::sin(rad(track)) + rate * std::sin(rad(set)),
                                         speed * std::cos(rad(track)) + rate * std::cos(rad(set)));
            g.q = makeQuestion(
                rng, topic,
                data + "If she simply steers " + deg3(track) +
                    " without allowing for it, what course does she make good, to one decimal "
                    "place?",
                course1(cmg),
                {course1(track), course1(2 * track - cmg), course1(cts), course1(set)},
                "Course made good = direction of (ship's velocity + current) = " + course1(cmg) +
                    "; her speed made good is the length of that vector." + keys,
                2);
        }
        return g;
    }
}

// ---- avoiding action by radar -----------------------------------------------------------------

// p: variant (0 new course, 1 new speed), own course, own speed, target course, target speed,
// range nm, true bearing of the target, CPA wanted nm
Generated avoidAction(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        const double co = rng.uniformInt(0, 359);
        const double vo = rng.stepped(12.0, 20.0, 0.5);
        const double ct = rng.uniformInt(0, 359);
        const double vt = rng.stepped(8.0, 20.0, 0.5);
        const double range = rng.stepped(6.0, 10.0, 0.5);
        const double want = rng.pick({1.0, 1.5, 2.0, 2.5});
        // Collision course: the target lies back along the relative velocity.
        const double rx = vt * std::sin(rad(ct)) - vo * std::sin(rad(co));
        const double ry = vt * std::cos(rad(ct)) - vo * std::cos(rad(co));
        // Relative speeds under 8 knots are redrawn.
        if (std::hypot(rx, ry) < 8)
            continue;
        // The target is placed back along the relative velocity from own ship, so it closes
        // straight in with CPA zero.
        const double brg = bearingOf(-rx, -ry);
        // The target's bearing relative to own head.
        const double relB = norm360(brg - co);
        // Only targets within 60° of the bow are kept, where Rule 19(d) rules out a turn to port.
        if (relB > 60 && relB < 300)
            continue;
        // Wanted relative motion: turned by asin(CPA / range) from the line to own ship.
        const double alpha = degOf(std::asin(want / range));
        const double tx = vt * std::sin(rad(ct)), ty = vt * std::cos(rad(ct));
        // best holds the chosen course and bestSpeed the chosen speed; -1 means none found yet.
        double best = -1, bestSpeed = -1;
        // Two candidate lines, one on each side of the line of sight; the search below keeps the
        // one that suits the action asked.
        for (double dir : {brg + 180 + alpha, brg + 180 - alpha}) {
            const double ux = std::sin(rad(dir)), uy = std::cos(rad(dir));
            // New course: own velocity o with |o| = vo and t - o = k u, k > 0.
            const double tu = tx * ux + ty * uy;
            // Own velocity o = t - k u with |o| = vo leads to k^2 - 2k (t.u) + vt^2 - vo^2 = 0;
            // disc is its quarter discriminant.
            const double disc = tu * tu - (vt * vt - vo * vo);
            if (disc >= 0) {
                // Both roots are tried, and only a positive k keeps the relative motion running
                // towards the CPA.
                for (double k : {tu + std::sqrt(disc), tu - std::sqrt(disc)}) {
                    if (k <= 0)
                        continue;
                    // The direction of own ship's new velocity, t - k u.
                    const double c = bearingOf(tx - k * ux, ty - k * uy);
                    const double turn = norm360(c - co);
                    // Only turns to starboard between 0.5 and 90 degrees count, and the smallest
                    // is kept.
                    if (turn > 0.5 && turn < 90 && (best < 0 || turn < norm360(best - co)))
                        best = c;
                }
            }
            // New speed on the same course: t - s c = k u.
            const double cx = std::sin(rad(co)), cy = std::cos(rad(co));
            // Solving t = s c + k u by taking the cross product with u removes k and gives s.
            const double s = (ux * ty - uy * tx) / (ux * cy - uy * cx);
            const double k = (tx - s * cx) * ux + (ty - s * cy) * uy;
            // Speeds between 2 knots and 1 knot below present speed are kept, and the largest, the
            // least reduction, wins.
            if (s > 2 && s < vo - 1 && k > 0 && (bestSpeed < 0 || s > bestSpeed))
                bestSpeed = s;
        }
        // A case with no solution for the asked action is redrawn.
        if ((v == 0 && best < 0) || (v == 1 && bestSpeed < 0))
            continue;
        Generated g;
        // p holds the variant, both ships' courses and speeds, the range, the target's true
        // bearing and the CPA wanted.
        g.p = {double(v), co, vo, ct, vt, range, brg, want};
        const std::string ques = "In restricted visibility own ship steers " + deg3(co) + " at " +
                                 str(vo, 1) + " knots. ARPA shows a target bearing " + deg3(brg) +
                                 " (true), " + str(range, 1) + " nm, steering " + deg3(ct) +
                                 " at " + str(vt, 1) +
                                 " knots, CPA 0.0 nm. The master "
                                 "wants a CPA of " +
                                 str(want, 1) + " nm. Taking the change as made at once, ";
        const std::string rule =
            "COLREG Rule 19(d): for a vessel forward of the beam (not being overtaken) avoid an "
            "alteration to port; Rule 8: the action is large, early and checked. The new "
            "relative motion must pass " +
            str(want, 1) + " nm from own ship, at asin(" + str(want, 1) + " / " + str(range, 1) +
            ") = " + str(alpha, 1) +
            "° from the present line of sight; own ship's new vector "
            "closes the triangle with the target's true vector. ";
        const char* topic = "Radar: action to obtain a safe CPA";
        if (v == 0) {
            // Course distractors: double or opposite turns, a turn of only alpha, a right-angle
            // turn and a fixed offset.
            g.q = makeQuestion(
                rng, topic,
                ques + "to what course must she alter to starboard, to the nearest degree?",
                deg3(best),
                {deg3(co + 2 * norm360(best - co)), deg3(co - norm360(best - co)), deg3(co + alpha),
                 deg3(co + 90), deg3(best + 25)},
                rule + "Smallest alteration to starboard that does it: " + deg3(best) +
                    ".\nKey words: ARPA, CPA, alteration of course, Rule 19",
                2);
        } else {
            // Speed distractors: the reduction instead of the new speed, half speed, and a scaled
            // figure.
            g.q = numericQuestion(
                rng, topic,
                ques + "keeping her course, to what speed must she reduce, to one decimal place?",
                bestSpeed, 1, " kn", {vo - bestSpeed, vo / 2, bestSpeed * want},
                rule +
                    "Keeping the course, the speed that puts the relative motion on that line "
                    "is " +
                    str(bestSpeed, 1) +
                    " kn; slackening speed also gives more time to assess (Rule 8(e)).\nKey words: "
                    "ARPA, "
                    "CPA, reduction of speed, Rule 19",
                2);
        }
        return g;
    }
}

// ---- steering gear ----------------------------------------------------------------------------

// p: variant (0 main gear trial, 1 auxiliary gear test speed, 2 auxiliary gear trial), rudder
// rate °/s, maximum ahead service speed kn
Generated steeringTest(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Main gear rates are 1.8 to 3.2 degrees a second; auxiliary gear rates 0.35 to 0.8.
    const double rate = v == 0 ? rng.stepped(1.8, 3.2, 0.05) : rng.stepped(0.35, 0.8, 0.01);
    const double vmax = rng.stepped(11.0, 24.0, 0.5);
    Generated g;
    g.p = {double(v), rate, vmax};
    const char* topic = "Steering gear trials against SOLAS II-1/29";
    const std::string rule =
        "SOLAS II-1/29: the main steering gear must put the rudder from 35° on one side to 30° "
        "on the other in not more than 28 s, at the deepest seagoing draught and maximum ahead "
        "service speed (29.3.2); the auxiliary gear from 15° on one side to 15° on the other in "
        "not more than 60 s at one half of the maximum ahead service speed or 7 knots, whichever "
        "is greater (29.4.2). ";
    // Prints the time and whether it is within the limit; a time exactly on the limit counts as
    // within.
    auto verdict = [](double t, double limit) {
        return str(t, 1) + " s, " + (t <= limit ? "within" : "over") + " the " + str(limit, 0) +
               " s limit";
    };
    if (v == 0) {
        // 35 + 30 = 65 degrees of travel: 2.5°/s gives 26.0 s, within 28 s.
        const double t = 65 / rate;
        g.q = makeQuestion(
            rng, topic,
            "On trials at the deepest seagoing draught and full ahead service speed, the main "
            "steering gear moves the rudder at an average " +
                str(rate, 2) +
                "° per second. How long does it take from 35° on one side to 30° on the other, "
                "to one decimal place, and does it comply?",
            verdict(t, 28),
            {verdict(70 / rate, 28), verdict(30 / rate, 28), verdict(35 / rate, 28),
             verdict(t * 1.3, 28)},
            rule + "Time = (35 + 30) / " + str(rate, 2) + " = " + str(t, 1) +
                " s.\nKey words: SOLAS II-1/29, steering gear, 28 seconds");
    } else if (v == 1) {
        // Half the service speed or 7 knots, whichever is greater: 18 knots gives 9.0, and 12
        // knots gives 7.0.
        const double s = std::max(vmax / 2, 7.0);
        g.q = numericQuestion(
            rng, topic,
            "A ship's maximum ahead service speed is " + str(vmax, 1) +
                " knots. At what speed must her auxiliary steering gear be tested, to one decimal "
                "place?",
            s, 1, " kn", {vmax, vmax / 2 < 7 ? vmax / 2 : 7.0, vmax * 0.75},
            rule + "max(" + str(vmax, 1) + " / 2, 7) = " + str(s, 1) +
                " kn.\nKey words: SOLAS II-1/29.4, auxiliary steering gear, test speed");
    } else {
        // 15 + 15 = 30 degrees of travel: 0.5°/s gives 60.0 s, exactly on the limit and so within
        // it.
        const double t = 30 / rate;
        g.q = makeQuestion(
            rng, topic,
            "On trials the auxiliary steering gear moves the rudder at an average " + str(rate, 2) +
                "° per second. How long does it take from 15° on one side to 15° on the other, "
                "to one decimal place, and does it comply?",
            verdict(t, 60),
            {verdict(65 / rate, 60), verdict(15 / rate, 60), verdict(70 / rate, 60),
             verdict(t * 1.4, 60)},
            rule + "Time = (15 + 15) / " + str(rate, 2) + " = " + str(t, 1) +
                " s.\nKey words: SOLAS II-1/29, auxiliary steering gear, 60 seconds");
    }
    return g;
}

// ---- emergency towing -------------------------------------------------------------------------

// p: variant (0 towline in step, 1 catenary sag, 2 towline strength), wave period s, wavelengths,
// towline weight kN/m, span m, tension kN, bollard pull t
Generated towing(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double period = rng.stepped(6.0, 12.0, 0.5);
    const double n = rng.uniformInt(1, 3);
    const double w = rng.stepped(0.2, 1.2, 0.05);
    const double span = rng.uniformInt(30, 120) * 5;
    const double tension = rng.uniformInt(10, 60) * 10;
    const double bp = rng.uniformInt(20, 150);
    Generated g;
    g.p = {double(v), period, n, w, span, tension, bp};
    const char* topic = "Emergency towing: towline length, sag and strength";
    if (v == 0) {
        // The towline is n wavelengths: 10 s gives 156 m, and two wavelengths need 312 m.
        const double l = 1.56 * period * period * n;
        g.q = numericQuestion(
            rng, topic,
            "The swell has a period of " + str(period, 1) +
                " s. Taking the deep-water wavelength as 1.56 T^2 metres, what towline length "
                "puts tug and tow " +
                (n == 1 ? "one wavelength" : str(n, 0) + " wavelengths") +
                " apart, riding in step, to the nearest metre?",
            l, 0, " m", {1.56 * period * n, 1.56 * period * period * n / 2, 9.81 * period * n},
            "Wavelength = 1.56 x " + str(period, 1) + "^2 = " + str(1.56 * period * period, 1) +
                " m; towline = " + str(n, 0) + " x that = " + str(l, 0) +
                " m, so that both ride the same part of the wave and the line is not snatched."
                "\nKey words: towing, towline length, in step, wavelength");
    } else if (v == 1) {
        // The parabola sag: 0.5 kN/m over 300 m at 200 kN gives 0.5 x 90000 / 1600 = 28.1 m.
        const double sag = w * span * span / (8 * tension);
        g.q = numericQuestion(
            rng, topic,
            "A towline of " + str(span, 0) + " m between tug and tow weighs " + str(w, 2) +
                " kN per metre in water, and the horizontal tension is " + str(tension, 0) +
                " kN. Treating the catenary as a parabola (sag = w L^2 / 8H), what is the sag at "
                "mid-length, to one decimal place?",
            sag, 1, " m",
            {w * span * span / (4 * tension), w * span / (8 * tension) * 100,
             w * span * span / (2 * tension)},
            "Sag = " + str(w, 2) + " x " + str(span, 0) + "^2 / (8 x " + str(tension, 0) +
                ") = " + str(sag, 1) +
                " m. The sag is the towline's spring: a tight line snatches."
                "\nKey words: towline catenary, sag, horizontal tension");
    } else {
        // The factor meets 3.0 at 40 t and 2.0 at 90 t, so the rule has no jumps: 60 t gives 2.6
        // and 156 t.
        const double factor = bp < 40 ? 3.0 : bp <= 90 ? 3.8 - bp / 50 : 2.0;
        const double mbl = factor * bp;
        g.q = numericQuestion(
            rng, topic,
            "A tug of " + str(bp, 0) +
                " t bollard pull is to tow the ship. Under the IMO Guidelines for safe ocean "
                "towing (MSC/Circ.884), what minimum breaking load must the towline have, to "
                "the nearest tonne?",
            mbl, 0, " t", {3 * bp, 2 * bp, bp * 1.5},
            "MSC/Circ.884: MBL = 3 x BP below 40 t; (3.8 - BP / 50) x BP from 40 to 90 t; 2 x BP "
            "above 90 t. Here " +
                str(factor, 2) + " x " + str(bp, 0) + " = " + str(mbl, 0) +
                " t.\nKey words: ocean towing, towline strength, bollard pull");
    }
    return g;
}

// ---- grounding --------------------------------------------------------------------------------

// p: variant (0 ground reaction, 1 weight to remove, 2 virtual loss of GM), mean draft before m,
// mean draft after m, TPC, rise of tide m, displacement t, KM m
Generated grounding(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double before = rng.stepped(7.0, 14.0, 0.01);
    const double after = roundTo(before - rng.stepped(0.15, 0.9, 0.01), 2);
    const double tpc = rng.stepped(20.0, 70.0, 0.5);
    // The ground reaction from the loss of draft: 0.40 m at TPC 50 gives 2000 t.
    const double r = (before - after) * 100 * tpc;
    const double rise = rng.stepped(0.05, 0.1 + (before - after) * 0.8, 0.01);
    // The displacement is 800 to 1400 times TPC.
    const double disp = tpc * rng.stepped(800.0, 1400.0, 10.0);
    const double km = rng.stepped(7.0, 12.0, 0.01);
    Generated g;
    // p holds the variant, both drafts, TPC, rise of tide, displacement and KM.
    g.p = {double(v), before, after, tpc, rise, disp, km};
    const std::string data =
        "After grounding on a falling tide, the ship's mean draft has gone "
        "from " +
        str(before, 2) + " m afloat to " + str(after, 2) + " m; TPC " + str(tpc, 1) + ". ";
    const std::string reaction =
        "Ground reaction = loss of draft x TPC x 100 = " + str(before - after, 2) + " x 100 x " +
        str(tpc, 1) + " = " + str(r, 0) + " t. ";
    const char* topic = "Grounding: reaction, refloating and stability";
    if (v == 0) {
        g.q = numericQuestion(
            rng, topic, data + "What is the ground reaction, to the nearest tonne?", r, 0, " t",
            {(before - after) * tpc, (before - after) * 100 * tpc / 1.025, r / 2},
            reaction +
                "It is the weight now borne by the ground instead of buoyancy.\nKey words: "
                "grounding, ground reaction, TPC");
    } else if (v == 1) {
        // The rise of tide buys back buoyancy at TPC per centimetre; the rest must be removed.
        const double remove = r - rise * 100 * tpc;
        g.q = numericQuestion(
            rng, topic,
            data + "The tide will rise " + str(rise, 2) +
                " m more before high water. How much weight must be removed (taken off the "
                "part aground) to refloat her at high water, to the nearest tonne?",
            remove, 0, " t", {r, rise * 100 * tpc, r + rise * 100 * tpc},
            reaction + "The rise of tide gives back " + str(rise, 2) + " x 100 x " + str(tpc, 1) +
                " = " + str(rise * 100 * tpc, 0) + " t of buoyancy; weight to remove = " +
                str(r, 0) + " - " + str(rise * 100 * tpc, 0) + " = " + str(remove, 0) +
                " t.\nKey words: refloating, ground reaction, rise of tide");
    } else {
        // The virtual loss of GM: 2000 t at KM 10 m on 50000 t gives 0.40 m.
        const double loss = r * km / disp;
        g.q = numericQuestion(
            rng, topic,
            data + "Her displacement afloat was " + str(disp, 0) + " t and KM is " + str(km, 2) +
                " m. Taking the virtual loss of GM as reaction x KM / displacement, what is it, "
                "to two decimal places?",
            loss, 2, " m", {r * km / (disp - r) * 0.5, r / disp, r * km / disp * 2},
            reaction + "Virtual loss of GM = " + str(r, 0) + " x " + str(km, 2) + " / " +
                str(disp, 0) + " = " + str(loss, 2) +
                " m: the upthrust at the keel acts like a weight removed high up.\nKey words: "
                "grounding, virtual loss of GM, upthrust");
    }
    return g;
}

// ---- flooding ---------------------------------------------------------------------------------

// p: variant (0 inflow, 1 time to flood, 2 time with pumping), hole area m2, head m, compartment
// volume m3, permeability, pump capacity m3/h
Generated flooding(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        const double area = rng.stepped(0.01, 0.12, 0.005);
        const double head = rng.stepped(1.0, 8.0, 0.1);
        const double vol = rng.uniformInt(20, 200) * 10;
        const double perm = rng.pick({0.60, 0.85, 0.95});
        const double pump = rng.uniformInt(2, 15) * 50;
        // The inflow by the orifice formula in m3/h: 0.05 m2 at 5 m head gives 0.6 x 0.05 x 9.905
        // = 0.297 m3/s, 1070 m3/h.
        const double q = 0.6 * area * std::sqrt(2 * 9.81 * head) * 3600;  // m3/h
        // Pumps must fall at least 100 m3/h short of the inflow, so the compartment still fills in
        // a sensible time.
        if (v == 2 && q - pump < 100)
            continue;
        Generated g;
        // p holds the variant, hole area, head, compartment volume, permeability and pump
        // capacity.
        g.p = {double(v), area, head, vol, perm, pump};
        const std::string hole = "A collision has holed the shell plating " + str(head, 1) +
                                 " m below the waterline; the hole is " + str(area * 10000, 0) +
                                 " cm2. Taking the inflow as 0.6 x A x sqrt(2 g h), ";
        const std::string work = "Inflow = 0.6 x " + str(area, 3) + " m2 x sqrt(2 x 9.81 x " +
                                 str(head, 1) + ") = " + str(q / 3600, 3) + " m3/s = " + str(q, 0) +
                                 " m3/h (the head is treated as constant). ";
        const char* topic = "Flooding through a hole: inflow and time";
        const std::string keys = "\nKey words: flooding, inflow, damage control";
        if (v == 0) {
            g.q = numericQuestion(rng, topic,
                                  hole +
                                      "what is the inflow in m3 per hour, to the "
                                      "nearest whole number?",
                                  q, 0, " m3/h",
                                  {area * std::sqrt(2 * 9.81 * head) * 3600, q / 60,
                                   0.6 * area * 2 * 9.81 * head * 3600},
                                  work + keys);
        } else if (v == 1) {
            // The water space over the inflow: 500 m3 at 0.95 and 1070 m3/h take 26.6 minutes.
            const double t = vol * perm / q * 60;
            g.q = numericQuestion(rng, topic,
                                  hole + "how long will a compartment of " + str(vol, 0) +
                                      " m3, permeability " + str(perm, 2) +
                                      ", take to fill, in minutes to the nearest minute?",
                                  t, 0, " min", {vol / q * 60, vol * perm / q, t * perm},
                                  work + "Time = " + str(vol, 0) + " x " + str(perm, 2) + " / " +
                                      str(q, 0) + " h = " + str(t, 0) + " min." + keys,
                                  2);
        } else {
            // The same with the pumps taken off the inflow.
            const double t = vol * perm / (q - pump) * 60;
            g.q = numericQuestion(
                rng, topic,
                hole + "with pumps removing " + str(pump, 0) +
                    " m3/h, how long will a compartment of " + str(vol, 0) + " m3, permeability " +
                    str(perm, 2) + ", take to fill, in minutes to the nearest minute?",
                t, 0, " min",
                {vol * perm / q * 60, vol * perm / (q + pump) * 60, vol / (q - pump) * 60},
                work + "Net inflow = " + str(q, 0) + " - " + str(pump, 0) + " = " +
                    str(q - pump, 0) + " m3/h; time = " + str(vol, 0) + " x " + str(perm, 2) +
                    " / " + str(q - pump, 0) + " h = " + str(t, 0) + " min." + keys,
                2);
        }
        return g;
    }
}

// ---- tropical revolving storms ----------------------------------------------------------------

// p: variant (0 semicircle and action, 1 danger radius by the 1-2-3 rule), hemisphere (+1 N, -1
// S), first wind direction, second wind direction, forecast hours, 34-knot radius nm
Generated tropicalStorm(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double hemi = rng.chance(50) ? 1 : -1;
    const double w1 = rng.uniformInt(0, 71) * 5;
    // 0 veers, 1 backs, 2 holds steady; the wind then shifts by 15 to 40 degrees or not at all.
    const int shiftKind = rng.uniformInt(0, 2);  // 0 veer, 1 back, 2 steady
    const double w2 = norm360(w1 + (shiftKind == 0   ? 1
                                    : shiftKind == 1 ? -1
                                                     : 0) *
                                       rng.uniformInt(3, 8) * 5);
    const double hours = rng.pick({24.0, 48.0, 72.0});
    const double r34 = rng.uniformInt(6, 30) * 5;
    Generated g;
    g.p = {double(v), hemi, w1, w2, hours, r34};
    const char* topic = "Tropical revolving storms: semicircles and the 1-2-3 rule";
    const std::string hemiText = hemi > 0 ? "northern" : "southern";
    if (v == 0) {
        // Entries 0 to 2 are the northern hemisphere (dangerous, navigable, path) with the wind on
        // the starboard side; 3 to 5 are the same for the southern hemisphere with port.
        static constexpr std::array<const char*, 6> kAct{
            "Dangerous semicircle: wind 1 to 4 points on the starboard bow, make as much way as "
            "possible",
            "Navigable semicircle: wind on the starboard quarter, make as much way as possible",
            "In the path: wind on the starboard quarter, run for the navigable semicircle",
            "Dangerous semicircle: wind 1 to 4 points on the port bow, make as much way as "
            "possible",
            "Navigable semicircle: wind on the port quarter, make as much way as possible",
            "In the path: wind on the port quarter, run for the navigable semicircle"};
        // Northern: veering means the dangerous (right-hand) semicircle; southern: backing.
        int idx = shiftKind == 2 ? 2 : (shiftKind == 0) == (hemi > 0) ? 0 : 1;
        // The southern hemisphere uses the port-side set of actions.
        if (hemi < 0)
            idx += 3;
        // The mirror is the same case in the other hemisphere. The distractors are the mirror and
        // the two other entries for this hemisphere.
        const int mirror = idx < 3 ? idx + 3 : idx - 3;
        std::vector<std::string> wrong{kAct[static_cast<std::size_t>(mirror)]};
        for (int i = 0; i < 6; ++i) {
            if (i != idx && i != mirror && (i < 3) == (idx < 3))
                wrong.push_back(kAct[static_cast<std::size_t>(i)]);
        }
        g.q = makeQuestion(
            rng, topic,
            "In the " + hemiText +
                " hemisphere a ship hove-to near a tropical storm finds the "
                "barometer falling and the wind shifting from " +
                deg3(w1) + " to " + deg3(w2) + (shiftKind == 2 ? " (steady in direction)" : "") +
                " over two hours. Where is she, and what should the master do?",
            kAct[static_cast<std::size_t>(idx)], wrong,
            "A wind that veers (shifts clockwise) puts the ship in the right-hand semicircle, one "
            "that backs in the left-hand; a steady direction with a falling barometer puts her "
            "in the path. The dangerous semicircle is the right-hand one in the northern "
            "hemisphere and the left-hand one in the southern. From " +
                deg3(w1) + " to " + deg3(w2) + " the wind " +
                (shiftKind == 0   ? "veers"
                 : shiftKind == 1 ? "backs"
                                  : "holds steady") +
                ".\nKey words: tropical revolving storm, dangerous semicircle, veering, backing");
    } else {
        // The 1-2-3 rule's track error: 48 h gives 200 nm, added to the 34-knot radius.
        const double err = hours / 24 * 100;
        const double radius = err + r34;
        g.q = numericQuestion(
            rng, topic,
            "A tropical storm advisory gives 34-knot winds out to " + str(r34, 0) +
                " nm from the centre. Using the mariner's 1-2-3 rule (forecast track error 100 nm "
                "at 24 h, 200 nm at 48 h, 300 nm at 72 h, added to the 34-knot wind radius), "
                "what radius of the danger area should the master keep clear of around the " +
                str(hours, 0) + "-hour forecast position, to the nearest mile?",
            radius, 0, " nm", {err, r34 + 100, r34 * hours / 24, err + 2 * r34},
            "Danger radius = forecast error + 34-knot radius = " + str(err, 0) + " + " +
                str(r34, 0) + " = " + str(radius, 0) +
                " nm.\nKey words: 1-2-3 rule, tropical storm avoidance, danger area");
    }
    return g;
}

// ---- synoptic charts --------------------------------------------------------------------------

// p: variant (0 geostrophic wind, 1 isobar spacing for a wind), latitude, spacing nm for 4 hPa,
// wind kn
Generated geostrophic(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double lat = rng.uniformInt(20, 65) * (rng.chance(50) ? 1 : -1);
    const double wind = rng.uniformInt(4, 10) * 5;
    double spacing = 0;
    constexpr double kKnot = 3600.0 / 1852.0;  // knots in 1 m/s
    for (;;) {                                 // winds of a real chart: 10 to 60 knots
        spacing = rng.uniformInt(12, 80) * 5;
        // 400 Pa is the 4 hPa between isobars: at 30° with 200 nm spacing, V = 400 / 370400 / (1.2
        // x 7.292e-5) = 12.3 m/s, about 24 knots.
        const double kn =
            400 / (spacing * 1852) / (1.2 * 2 * 7.292e-5 * std::sin(rad(std::fabs(lat)))) * kKnot;
        if (kn >= 10 && kn <= 60)
            break;
    }
    Generated g;
    g.p = {double(v), lat, spacing, wind};
    // The Coriolis parameter; the absolute latitude keeps it positive in the southern hemisphere.
    const double f = 2 * 7.292e-5 * std::sin(rad(std::fabs(lat)));
    const std::string formula =
        "Geostrophic wind V = (dp / dn) / (rho f), with rho = 1.2 kg/m3, f = 2 x 7.292e-5 x sin "
        "lat (s^-1), dp in Pa, dn in metres; 1 m/s = 3600 / 1852 = 1.944 kn. ";
    const char* topic = "Geostrophic wind from isobar spacing";
    const std::string where =
        "In latitude " + str(std::fabs(lat), 0) + "° " + (lat > 0 ? "N" : "S");
    if (v == 0) {
        // The same wind as in the drawing loop, in m/s.
        const double vms = 400 / (spacing * 1852) / (1.2 * f);
        g.q = numericQuestion(
            rng, topic,
            where + " the isobars on the synoptic chart are drawn at 4 hPa intervals, " +
                str(spacing, 0) +
                " nm apart. What is the geostrophic wind speed, in knots to "
                "the nearest whole number?",
            vms * kKnot, 0, " kn",
            {vms, vms * kKnot * std::sin(rad(std::fabs(lat))), vms * kKnot * 1.852},
            formula + "f = " + str(f * 1e5, 3) + "e-5; V = 400 / (" + str(spacing * 1852, 0) +
                " x 1.2 x f) = " + str(vms, 1) + " m/s = " + str(vms * kKnot, 0) +
                " kn; the surface wind is less and blows across the isobars towards low pressure."
                "\nKey words: geostrophic wind, pressure gradient, Coriolis");
    } else {
        // The spacing solved from the wind: convert knots to m/s, divide 400 Pa by rho f V, and
        // turn metres into nm.
        const double dn = 400 / (wind / kKnot * 1.2 * f) / 1852;
        g.q = numericQuestion(
            rng, topic,
            where + ", how close together must 4 hPa isobars be for a geostrophic wind of " +
                str(wind, 0) + " knots, in nautical miles to the nearest whole number?",
            dn, 0, " nm", {400 / (wind * 1.2 * f) / 1852, dn * 1.852, dn / 2},
            formula + "dn = dp / (rho f V) = 400 / (1.2 x " + str(f * 1e5, 3) + "e-5 x " +
                str(wind / kKnot, 2) + " m/s) = " + str(dn * 1852 / 1000, 0) +
                " km = " + str(dn, 0) + " nm.\nKey words: geostrophic wind, isobar spacing");
    }
    return g;
}

// ---- watch at anchor --------------------------------------------------------------------------

// p: variant (0 swinging radius, 1 antenna alarm radius, 2 dragging check), cable veered m, LOA m,
// hawse to antenna m, north offset m, east offset m
Generated anchorWatch(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // Cable of 5 to 10 shackles.
    const double cable = rng.uniformInt(5, 10) * 27.5;
    const double loa = rng.uniformInt(24, 66) * 5;
    // The antenna stands 70 to 90% of the length overall abaft the hawse, rounded to the metre.
    const double antenna = roundTo(loa * rng.stepped(0.7, 0.9, 0.01), 0);
    const double radius = cable + antenna;
    // Factors under 1 put the antenna inside the circle and those over 1 outside, so both verdicts
    // come up.
    const double dist = radius * rng.pick({0.6, 0.8, 0.9, 1.1, 1.25, 1.4});
    const double dir = rng.uniformInt(0, 359);
    // The offsets are rounded to the metre, as the question states them.
    const double north = roundTo(dist * std::cos(rad(dir)), 0),
                 east = roundTo(dist * std::sin(rad(dir)), 0);
    Generated g;
    // p holds the variant, cable, length overall, antenna distance and both offsets.
    g.p = {double(v), cable, loa, antenna, north, east};
    const std::string ship = "A ship of " + str(loa, 0) + " m length overall lies at anchor with " +
                             str(cable / 27.5, 0) + " shackles (" + str(cable, 1) +
                             " m) of cable; her GNSS antenna is " + str(antenna, 0) +
                             " m abaft the hawse pipe. ";
    const std::string rule =
        "STCW Code A-VIII/2 (watch at anchor): at anchor the OOW fixes the position at "
        "frequent "
        "intervals and checks that the ship is not dragging. Taking the cable as stretched out "
        "horizontally, the antenna can lie anywhere within cable + hawse-to-antenna distance = " +
        str(cable, 1) + " + " + str(antenna, 0) + " = " + str(radius, 1) +
        " m of the point where the anchor was let go. ";
    const char* topic = "Anchor watch: swinging circle and dragging";
    if (v == 0) {
        // Distractors: the cable alone, half the length added, and the antenna distance added in
        // place of the length.
        g.q = numericQuestion(rng, topic,
                              ship +
                                  "Taking the swinging radius as cable veered plus length "
                                  "overall, what is it, to the nearest metre?",
                              cable + loa, 0, " m", {cable, cable + loa / 2, cable + antenna},
                              "Swinging radius = " + str(cable, 1) + " + " + str(loa, 0) + " = " +
                                  str(cable + loa, 0) +
                                  " m: no danger and no other ship's circle may lie within it."
                                  "\nKey words: anchor watch, swinging circle");
    } else if (v == 1) {
        g.q = numericQuestion(rng, topic,
                              ship +
                                  "Around the position where the anchor was let go, what "
                                  "radius should the GNSS anchor alarm be set to, to the "
                                  "nearest metre?",
                              radius, 0, " m", {cable, cable + loa, loa + antenna},
                              rule + "\nKey words: anchor watch, GNSS anchor alarm");
    } else {
        // The straight-line distance from the letting-go position.
        const double d = std::hypot(north, east);
        // Offsets close to a cardinal direction would make the slips below coincide.
        if (std::fabs(d - radius) < 10 || std::min(std::fabs(north), std::fabs(east)) < 0.25 * d)
            return anchorWatch(rng);
        // Prints a distance with the verdict given, so a distractor can pair a wrong distance or a
        // wrong verdict.
        auto say = [&](double x, bool out) {
            return str(x, 0) + " m: " +
                   (out ? std::string("outside the circle, she is dragging")
                        : std::string("inside the circle, she is not dragging"));
        };
        // Distractors: the north and east offsets added, the right distance with the wrong
        // verdict, and the larger offset alone.
        g.q = makeQuestion(
            rng, topic,
            ship + "The GNSS now puts the antenna " + str(std::fabs(north), 0) + " m " +
                (north >= 0 ? "north" : "south") + " and " + str(std::fabs(east), 0) + " m " +
                (east >= 0 ? "east" : "west") +
                " of the position where the anchor was let go. How far is it from that position, "
                "to the nearest metre, and what does the master conclude?",
            say(d, d > radius),
            {say(std::fabs(north) + std::fabs(east), std::fabs(north) + std::fabs(east) > radius),
             say(d, d <= radius), say(std::max(std::fabs(north), std::fabs(east)), d <= radius)},
            rule + "Distance = sqrt(" + str(north, 0) + "^2 + " + str(east, 0) +
                "^2) = " + str(d, 0) + " m.\nKey words: anchor watch, dragging, GNSS position");
    }
    return g;
}

// ---- radar ranges -----------------------------------------------------------------------------

// p: variant (0 detection range, 1 warning time, 2 second-trace range), antenna height m, target
// height m, closing speed kn, PRF Hz
Generated radarRanges(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double ant = rng.uniformInt(15, 45);
    const double tgt = rng.pick({1.0, 2.0, 4.0, 9.0, 16.0, 25.0});
    const double closing = rng.stepped(10.0, 40.0, 1.0);
    const double prf = rng.pick({500.0, 750.0, 1000.0, 1200.0, 1500.0, 2000.0, 3000.0});
    Generated g;
    g.p = {double(v), ant, tgt, closing, prf};
    const char* topic = "Radar detection range and second-trace echoes";
    const std::string target =
        tgt <= 2 ? "a small craft with a reflecting height of " + str(tgt, 0) + " m"
                 : "a ship with a reflecting height of " + str(tgt, 0) + " m";
    // The detection range adds both radar horizons: 25 m and 4 m give 2.21 x (5 + 2) = 15.5 nm.
    const double range = 2.21 * (std::sqrt(ant) + std::sqrt(tgt));
    const std::string radarHorizon =
        "Radar horizon (standard refraction): 2.21 sqrt(h) nm; detection range = 2.21 (sqrt "
        "antenna height + sqrt target height) = 2.21 x (" +
        str(std::sqrt(ant), 2) + " + " + str(std::sqrt(tgt), 2) + ") = " + str(range, 1) + " nm. ";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              "The radar antenna is " + str(ant, 0) +
                                  " m above the sea. Taking the radar horizon as 2.21 sqrt(h) "
                                  "nautical miles, at what greatest range can it detect " +
                                  target + ", to one decimal place?",
                              range, 1, " nm",
                              {2.08 * (std::sqrt(ant) + std::sqrt(tgt)), 2.21 * std::sqrt(ant),
                               2.21 * std::sqrt(ant + tgt)},
                              radarHorizon + "\nKey words: radar horizon, detection range");
    } else if (v == 1) {
        // Time from detection to 2 nm: 15.5 nm closing at 20 knots gives 40 minutes.
        const double t = (range - 2) / closing * 60;
        g.q = numericQuestion(
            rng, topic,
            "The radar antenna is " + str(ant, 0) +
                " m above the sea. Taking the radar horizon "
                "as 2.21 sqrt(h) nautical miles, " +
                target + " is first detected at the greatest possible range and closes at " +
                str(closing, 0) +
                " knots. How many minutes does the watch have before it is 2 nm off, to the "
                "nearest minute?",
            t, 0, " min", {range / closing * 60, (2.21 * std::sqrt(ant) - 2) / closing * 60, t / 2},
            radarHorizon + "Time = (" + str(range, 1) + " - 2) / " + str(closing, 0) + " h = " +
                str(t, 0) + " min.\nKey words: radar detection, warning time, small targets");
    } else {
        // The range beyond which an echo comes back after the next pulse: 1000 Hz gives 149896 m,
        // 80.9 nm.
        const double rmax = 299792458.0 / (2 * prf) / 1852;
        g.q = numericQuestion(
            rng, topic,
            "A radar runs at a pulse repetition frequency of " + str(prf, 0) +
                " Hz. Beyond what range can an echo return after the next pulse and show as a "
                "second-trace echo, in nautical miles to one decimal place?",
            rmax, 1, " nm", {299792458.0 / prf / 1852, 300000.0 / prf, rmax * 1.852},
            "Each echo must return before the next pulse: maximum unambiguous range = c / (2 x "
            "PRF) = 3 x 10^8 / (2 x " +
                str(prf, 0) + ") = " + str(rmax * 1852, 0) + " m = " + str(rmax, 1) +
                " nm; echoes from beyond it show at a false short range.\nKey words: "
                "second-trace echoes, PRF, radar range");
    }
    return g;
}

// ---- compass comparison -----------------------------------------------------------------------

// p: variant (0 deviation, 1 gyro error), gyro heading, gyro error (true - gyro), compass heading,
// variation
Generated compassComparison(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        const double gyroHead = rng.uniformInt(0, 359);
        const double gErr = rng.stepped(0.5, 3.0, 0.5) * (rng.chance(50) ? 1 : -1);
        const double var = rng.stepped(0.5, 20.0, 0.5) * (rng.chance(50) ? 1 : -1);
        const double dev = rng.stepped(1.0, 8.0, 0.5) * (rng.chance(50) ? 1 : -1);
        // gErr is true - gyro, so adding it gives the true heading.
        const double trueHead = gyroHead + gErr;
        // With easterly positive, compass = true - variation - deviation.
        const double compass = norm360(trueHead - var - dev);
        // Redrawn when the deviation is close to the gyro error, variation is under 3 degrees, or
        // variation and deviation are close in size, so that each slip gives a different answer.
        if (std::fabs(dev - gErr) < 0.3 || std::fabs(var) < 3 ||
            std::fabs(std::fabs(var) - std::fabs(dev)) < 1)
            continue;
        Generated g;
        // p holds the variant, gyro heading, gyro error, compass heading and variation.
        g.p = {double(v), gyroHead, gErr, compass, var};
        const char* topic = "Deviation and gyro error by comparison of headings";
        const std::string work =
            "True heading = gyro heading corrected for gyro error (subtract if High, add if Low) "
            "= " +
            course1(trueHead) + "; compass error = true - compass = " +
            eastWest(std::fmod(trueHead - compass + 540, 360) - 180) +
            "; deviation = compass error - variation. ";
        if (v == 0) {
            // Deviation distractors: the sign reversed, the gyro error counted twice, variation
            // added, and combinations of these.
            g.q = makeQuestion(
                rng, topic,
                "The ship's head is " + course1(gyroHead) + " by gyro, whose error is " +
                    highLow(gErr) + ", and " + course1(compass) +
                    " by the standard magnetic compass. Variation is " + eastWest(var) +
                    ". What is the deviation on this heading?",
                eastWest(dev),
                {eastWest(-dev), eastWest(dev + 2 * gErr), eastWest(dev + var),
                 eastWest(-dev - 2 * gErr), eastWest(dev + 2 * var), eastWest(-dev - var)},
                work + "Deviation = " + eastWest(dev) +
                    ".\nKey words: deviation, gyro error, comparison of compasses");
        } else {
            // Gyro error distractors: the sign reversed, and twice the deviation or variation
            // added or taken off.
            g.q = makeQuestion(
                rng, topic,
                "The ship's head is " + course1(compass) +
                    " by the standard compass, whose "
                    "deviation on this heading is " +
                    eastWest(dev) + ", and " + course1(gyroHead) + " by gyro. Variation is " +
                    eastWest(var) + ". What is the gyro error (High: gyro reads more than true)?",
                highLow(gErr),
                {highLow(-gErr), highLow(gErr + 2 * dev), highLow(gErr + 2 * var),
                 highLow(gErr - 2 * dev), highLow(gErr - 2 * var)},
                "True heading = compass + variation + deviation (easterly +) = " +
                    course1(trueHead) + "; gyro error = true - gyro = " + str(gErr, 1) + ", " +
                    highLow(gErr) + ".\nKey words: gyro error, High, Low, comparison");
        }
        return g;
    }
}

// ---- search planning --------------------------------------------------------------------------

// p: variant (0 drift of the datum, 1 ships needed, 2 track spacing), hours, current set, current
// rate, leeway direction, leeway rate, area nm2, speed kn, hours available, spacing nm
Generated searchPlan(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double hours = rng.stepped(2.0, 12.0, 0.5);
    const double set = rng.uniformInt(0, 71) * 5;
    const double rate = rng.stepped(0.3, 2.0, 0.1);
    const double lwDir = rng.uniformInt(0, 71) * 5;
    const double lwRate = rng.stepped(0.3, 1.5, 0.1);
    const double area = rng.uniformInt(8, 60) * 25;
    const double speed = rng.stepped(10.0, 16.0, 1.0);
    const double avail = rng.stepped(3.0, 8.0, 0.5);
    const double spacing = rng.stepped(1.0, 4.0, 0.5);
    Generated g;
    g.p = {double(v), hours, set, rate, lwDir, lwRate, area, speed, avail, spacing};
    const char* topic = "Search planning: datum drift and search effort";
    if (v == 0) {
        // The datum drifts with current and leeway together: 1 knot to 090 and 1 knot to 000 for 3
        // h give (3, 3), 4.2 nm towards 045.
        const double x = (rate * std::sin(rad(set)) + lwRate * std::sin(rad(lwDir))) * hours;
        const double y = (rate * std::cos(rad(set)) + lwRate * std::cos(rad(lwDir))) * hours;
        const double d = std::hypot(x, y);
        g.q = numericQuestion(
            rng, topic,
            "A liferaft was last seen " + str(hours, 1) + " h ago. The total water current sets " +
                deg3(set) + " at " + str(rate, 1) + " knots and the leeway is " + str(lwRate, 1) +
                " knots towards " + deg3(lwDir) +
                ". How far has the datum moved from the last known position, in nautical miles "
                "to one decimal place?",
            d, 1, " nm", {(rate + lwRate) * hours, rate * hours, std::fabs(rate - lwRate) * hours},
            "IAMSAR: the datum drifts with the vector sum of total water current and leeway: (" +
                str(x, 2) + " E, " + str(y, 2) + " N) nm, " + str(d, 1) + " nm towards " +
                deg3(bearingOf(x, y)) + ".\nKey words: IAMSAR, datum, leeway, total water current");
    } else if (v == 1) {
        // Area one ship covers: spacing 2 nm at 12 knots for 5 h gives 120 nm2, so 500 nm2 needs 5
        // ships.
        const double each = spacing * speed * avail;
        const int n = static_cast<int>(std::ceil(area / each));
        // Counts outside 2 to 9 are redrawn by a fresh call, which may also change the variant.
        if (n < 2 || n > 9)
            return searchPlan(rng);
        g.q = makeQuestion(
            rng, topic,
            "The on-scene coordinator must cover " + str(area, 0) +
                " square nautical miles before dark, " + str(avail, 1) +
                " h away. Each merchant ship searches at " + str(speed, 0) +
                " knots with a track spacing of " + str(spacing, 1) +
                " nm. How many ships are needed, rounded up to a whole number?",
            std::to_string(n) + " ships",
            {std::to_string(n + 4) + " ships", std::to_string(std::max(1, n - 4)) + " ships",
             std::to_string(static_cast<int>(std::ceil(area / (speed * avail)))) + " ships",
             std::to_string(n + 8) + " ships"},
            "Area one ship covers = spacing x speed x time = " + str(spacing, 1) + " x " +
                str(speed, 0) + " x " + str(avail, 1) + " = " + str(each, 1) + " nm2; " +
                str(area, 0) + " / " + str(each, 1) + " = " + str(area / each, 2) +
                ", rounded up: " + std::to_string(n) +
                " ships.\nKey words: IAMSAR, search effort, coverage, on-scene coordinator");
    } else {
        // The track spacing that lets one ship cover the area in the time available.
        const double s = area / (speed * avail);
        g.q = numericQuestion(
            rng, topic,
            "One ship at " + str(speed, 0) + " knots has " + str(avail, 1) + " h to search " +
                str(area, 0) +
                " square nautical miles. What track spacing must she use, in nautical miles to "
                "one decimal place?",
            s, 1, " nm",
            {area / speed / avail / 2, speed * avail / area * 10, std::sqrt(area) / avail},
            "Track spacing = area / (speed x time) = " + str(area, 0) + " / (" + str(speed, 0) +
                " x " + str(avail, 1) + ") = " + str(s, 1) +
                " nm; a wider spacing than the sweep width lowers the probability of detection."
                "\nKey words: IAMSAR, track spacing, search effort");
    }
    return g;
}

// ---- celestial --------------------------------------------------------------------------------

// p: variant (0 latitude by meridian altitude, 1 time of meridian passage), true altitude
// (degrees), declination (N +), sun bears south (1) or north (0), LMT of passage (min),
// longitude (E +), zone offset h
Generated meridianPassage(Rng& rng) {
    // The variant is drawn before the loop.
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        // Altitudes of 30 to 85 degrees in whole minutes.
        const double alt = rng.uniformInt(30 * 60, 85 * 60) / 60.0;
        // Declinations up to 23°26', north or south, in whole minutes.
        const double dec = rng.uniformInt(0, 23 * 60 + 26) / 60.0 * (rng.chance(50) ? 1 : -1);
        const int south = rng.uniformInt(0, 1);
        // The sun bearing south puts the observer north of it, so lat = dec + zenith distance:
        // altitude 50° and declination 10° N give 50° N. Bearing north, the same figures give 30°
        // S.
        const double lat = south ? dec + (90 - alt) : dec - (90 - alt);
        // A declination near 0° makes the wrong-name answers coincide with the right one.
        if (std::fabs(lat) > 65 || std::fabs(dec) < 0.5)
            continue;
        // LMT of passage within 16 minutes of 1200.
        const double lmt = 720 + rng.uniformInt(-16, 16);
        const double lon = rng.uniformInt(-179 * 4, 179 * 4) / 4.0;
        // The zone offset is the longitude over 15 rounded to the nearest hour, with halves
        // rounded away from zero.
        const int zone = static_cast<int>(std::lround(lon / 15.0));
        Generated g;
        // p holds the variant, altitude, declination, bearing flag, LMT, longitude and zone.
        g.p = {double(v), alt, dec, double(south), lmt, lon, double(zone)};
        const char* topic = "Meridian passage and latitude by the sun";
        if (v == 0) {
            g.q = makeQuestion(
                rng, topic,
                "At noon the sun's true (fully corrected) meridian altitude is " + degMin(alt) +
                    ", bearing " + (south ? "south" : "north") + "; its declination is " +
                    latText(dec) + ". What is the latitude, to the nearest minute?",
                latText(lat),
                {latText(south ? dec - (90 - alt) : dec + (90 - alt)), latText(alt - dec),
                 latText(south ? -dec + (90 - alt) : -dec - (90 - alt)), latText(-lat)},
                "Zenith distance = 90° - altitude = " + degMin(90 - alt) +
                    ", named opposite to the bearing (" + (south ? "N" : "S") +
                    "); latitude = zenith distance + declination, same names added, different "
                    "names subtracted: " +
                    latText(lat) + ".\nKey words: meridian altitude, zenith distance, latitude",
                2);
        } else {
            // East longitude is subtracted: 37.5° E is 150 minutes, so a 1200 LMT passage is 0930
            // UTC.
            const double utc = lmt - lon * 4;
            // Zone time adds the offset: zone 3 makes that 750 minutes, 1230.
            const double ship = utc + zone * 60;
            const auto t = [](double m) { return hhmm(static_cast<int>(std::lround(m))); };
            g.q = makeQuestion(
                rng, topic,
                "The almanac gives the sun's meridian passage at " + t(lmt) +
                    " LMT. The ship is in longitude " + lonText(lon) + " and keeps zone time " +
                    utcOffset(zone) +
                    ". At what ship's time will the sun be on her meridian, to the nearest "
                    "minute?",
                t(ship),
                {t(lmt + lon * 4 + zone * 60), t(utc), t(lmt), t(ship + (lon >= 0 ? 30 : -30)),
                 t(ship + (lon >= 0 ? -60 : 60)), t(ship + 2 * (lon - zone * 15) * 4 + 45)},
                "Longitude in time = " + str(std::fabs(lon) * 4, 0) +
                    " min (4 min per degree); UTC = LMT + longitude west, - longitude east = " +
                    t(utc) + "; zone time = UTC " + (zone >= 0 ? "+ " : "- ") +
                    std::to_string(std::abs(zone)) + " h = " + t(ship) +
                    ".\nKey words: meridian passage, LMT, longitude in time, zone time",
                2);
        }
        return g;
    }
}

// ---- lights seen from another ship ------------------------------------------------------------

// p: other's true bearing from own ship, other's heading (true), form (0 true bearing, 1 own
// course and relative bearing), own course
Generated lightArcs(Rng& rng) {
    // form 0 gives the true bearing and form 1 own course and a relative bearing.
    const int form = rng.uniformInt(0, 1);
    const char* where = rng.pick({"At night in the open sea", "On a clear night in coastal waters",
                                  "At night in a busy anchorage approach"});
    for (;;) {
        const double brg = rng.uniformInt(0, 359);
        const double own = rng.uniformInt(0, 359);
        const double head = rng.uniformInt(0, 359);
        // Own ship's bearing relative to her heading: she bears 000 from us and heads 150, so we
        // are 30° on her starboard bow and see her green sidelight.
        const double r = norm360(brg + 180 - head);  // own ship relative to her heading
        auto near = [&](double x) { return angleDiffDeg(r, x) < 4; };
        // Bearings within 4° of a sidelight's after edge, and between 1° and 5° off her bow, are
        // redrawn, so the arcs seen are plain.
        if (near(112.5) || near(247.5) || (angleDiffDeg(r, 0) >= 1 && angleDiffDeg(r, 0) < 5))
            continue;
        static constexpr std::array<const char*, 4> kSeen{
            "Her masthead lights and her green sidelight",
            "Her masthead lights and her red sidelight", "Her masthead lights and both sidelights",
            "Her sternlight only"};
        // Within 1° of her bow both sidelights show; up to 112.5 the green; from 247.5 the red;
        // otherwise only the sternlight.
        const int idx = r < 1 || r > 359 ? 2 : r < 112.5 ? 0 : r > 247.5 ? 1 : 3;
        std::vector<std::string> wrong;
        for (int i = 0; i < 4; ++i) {
            if (i != idx)
                wrong.push_back(kSeen[static_cast<std::size_t>(i)]);
        }
        // An extra fixed distractor that fits no bearing.
        wrong.push_back("Her masthead lights only");
        Generated g;
        // p holds the bearing, her heading, the form and own course; there is no variant field.
        g.p = {brg, head, double(form), own};
        const std::string seen = form == 0 ? "bears " + deg3(brg) + " from you"
                                           : "bears " + deg3(norm360(brg - own)) +
                                                 " relative from your ship, which "
                                                 "heads " +
                                                 deg3(own);
        g.q = makeQuestion(
            rng, "COLREG lights: which arcs are seen",
            std::string(where) + ", a power-driven vessel of 180 m under way " + seen +
                "; AIS gives her heading as " + deg3(head) +
                ". Under COLREG Rule 21, which of her navigation lights do you see?",
            kSeen[static_cast<std::size_t>(idx)], wrong,
            "You bear " + str(r, 0) + "° relative from her heading (" + deg3(brg) + " + 180° - " +
                deg3(head) +
                "). Rule 21: masthead lights show from right ahead to 22.5° abaft the beam "
                "(225°), the green sidelight from ahead to 22.5° abaft her starboard beam "
                "(112.5°), the red likewise to port, the sternlight over 135° astern.\nKey words: "
                "COLREG Rule 21, arcs of visibility, aspect");
        return g;
    }
}

// ---- deviation card ---------------------------------------------------------------------------

// p: variant (0 deviation on a heading, 1 coefficient B, 2 coefficient C), A, B, C, D, E
// (degrees, E +), compass heading
Generated deviationCard(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        // Coefficients in half degrees, B and C the largest.
        const double a = rng.stepped(-1.0, 1.0, 0.5), b = rng.stepped(-6.0, 6.0, 0.5),
                     c = rng.stepped(-6.0, 6.0, 0.5), d = rng.stepped(-2.0, 2.0, 0.5),
                     e = rng.stepped(-1.0, 1.0, 0.5);
        // The compass heading is a multiple of 15 degrees.
        const double head = rng.uniformInt(0, 23) * 15;
        // The deviation formula with easterly positive.
        auto dev = [&](double h) {
            return a + b * std::sin(rad(h)) + c * std::cos(rad(h)) + d * std::sin(rad(2 * h)) +
                   e * std::cos(rad(2 * h));
        };
        // Small B or C, or a tiny deviation, is redrawn, so the distractors stay apart.
        if (std::fabs(b) < 1 || std::fabs(c) < 1 || std::fabs(dev(head)) < 0.3)
            continue;
        Generated g;
        // p holds the variant, the five coefficients and the heading.
        g.p = {double(v), a, b, c, d, e, head};
        const char* topic = "Deviation coefficients of the magnetic compass";
        const std::string formula =
            "Deviation = A + B sin H + C cos H + D sin 2H + E cos 2H (compass heading H, "
            "easterly +): A constant, B and C semicircular, D and E quadrantal. ";
        auto sgn = [](double x) { return eastWest(x); };
        if (v == 0) {
            const double x = dev(head);
            // Deviation distractors: the sign reversed, sin and cos swapped, the quadrantal terms
            // left out, fixed offsets, and the coefficients simply added.
            g.q = makeQuestion(
                rng, topic,
                "After swinging, the coefficients are A " + sgn(a) + ", B " + sgn(b) + ", C " +
                    sgn(c) + ", D " + sgn(d) + ", E " + sgn(e) +
                    ". What is the deviation with the ship's head " + deg3(head) +
                    " by compass, to one decimal place?",
                eastWest(x),
                {eastWest(-x), eastWest(a + b * std::cos(rad(head)) + c * std::sin(rad(head))),
                 eastWest(x - d * std::sin(rad(2 * head)) - e * std::cos(rad(2 * head)) + 1.5),
                 eastWest(x + (x > 0 ? 2 : -2)), eastWest(x + (x > 0 ? -4 : 4)),
                 eastWest(a + b + c + d + e)},
                formula + "At " + deg3(head) + ": " + str(x, 2) + "°, " + eastWest(x) +
                    ".\nKey words: deviation card, coefficients A B C D E",
                2);
        } else {
            // Deviations observed on the four cardinal compass headings.
            const double n = dev(0), east = dev(90), s = dev(180), w = dev(270);
            // At 090 and 270 every term cancels except B, and at 000 and 180 every term except C,
            // so the half differences give B and C exactly.
            const double ans = v == 1 ? (east - w) / 2 : (n - s) / 2;
            g.q = makeQuestion(
                rng, topic,
                "On swinging, the deviations on compass headings 000°, 090°, 180° and 270° are " +
                    sgn(n) + ", " + sgn(east) + ", " + sgn(s) + " and " + sgn(w) +
                    ". What is coefficient " + (v == 1 ? "B" : "C") + ", to one decimal place?",
                eastWest(ans),
                {eastWest(-ans), eastWest(v == 1 ? (n - s) / 2 : (east - w) / 2),
                 eastWest((n + east + s + w) / 4), eastWest(ans * 2),
                 eastWest(v == 1 ? (east + w) / 2 : (n + s) / 2), eastWest(v == 1 ? east : n),
                 eastWest(ans + (ans > 0 ? 3 : -3))},
                formula +
                    (v == 1 ? "B = (dev on 090° - dev on 270°) / 2 = (" + str(east, 1) + " - (" +
                                  str(w, 1) + ")) / 2"
                            : "C = (dev on 000° - dev on 180°) / 2 = (" + str(n, 1) + " - (" +
                                  str(s, 1) + ")) / 2") +
                    " = " + eastWest(ans) + ".\nKey words: coefficient " + (v == 1 ? "B" : "C") +
                    ", semicircular deviation, swinging ship",
                2);
        }
        return g;
    }
}

// ---- free gyroscope ---------------------------------------------------------------------------

// p: variant (0 drift rate, 1 tilt rate, 2 time to drift), latitude, azimuth of the spin axis,
// drift wanted degrees
Generated gyroDrift(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double lat = rng.uniformInt(5, 70) * (rng.chance(50) ? 1 : -1);
    const double az = rng.uniformInt(1, 17) * 5;
    const double want = rng.uniformInt(2, 12) * 5;
    Generated g;
    g.p = {double(v), lat, az, want};
    const std::string where =
        "In latitude " + str(std::fabs(lat), 0) + "° " + (lat > 0 ? "N" : "S");
    const std::string earth =
        "The Earth turns 15°/h; a free gyroscope keeps its direction in space, so it appears to "
        "drift at 15 sin(lat) °/h about the vertical and to tilt at 15 cos(lat) sin(azimuth) "
        "°/h. ";
    const char* topic = "Free gyroscope: apparent drift and tilt";
    // Apparent drift in azimuth: 30° gives 7.5°/h.
    const double drift = 15 * std::sin(rad(std::fabs(lat)));
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              where +
                                  ", at what rate does a free gyroscope appear to drift in "
                                  "azimuth, in degrees per hour to one decimal place?",
                              drift, 1, "°/h", {15 * std::cos(rad(lat)), 15.0, drift / 60 * 100},
                              earth + "Drift = 15 x sin " + str(std::fabs(lat), 0) +
                                  "° = " + str(drift, 1) +
                                  "°/h.\nKey words: free gyroscope, drift, "
                                  "Earth's rotation, latitude");
    } else if (v == 1) {
        // The tilt rate also depends on the spin axis azimuth.
        const double tilt = 15 * std::cos(rad(lat)) * std::sin(rad(az));
        g.q = numericQuestion(
            rng, topic,
            where + " a free gyroscope has its spin axis horizontal, pointing " + str(az, 0) +
                "° east of north. At what rate does it tilt, in "
                "degrees per hour to one decimal place?",
            tilt, 1, "°/h",
            {15 * std::sin(rad(std::fabs(lat))) * std::sin(rad(az)), 15 * std::cos(rad(lat)),
             15 * std::cos(rad(lat)) * std::cos(rad(az))},
            earth + "Tilt = 15 x cos " + str(std::fabs(lat), 0) + "° x sin " + str(az, 0) + "° = " +
                str(tilt, 1) + "°/h, the east end rising.\nKey words: free gyroscope, tilt");
    } else {
        // Time to drift the amount wanted: 30° at 7.5°/h takes 240 minutes.
        const double t = want / drift * 60;
        g.q = numericQuestion(
            rng, topic,
            where + ", how long does a free gyroscope take to drift " + str(want, 0) +
                "° in azimuth, in minutes to the nearest minute?",
            t, 0, " min", {want / 15 * 60, want / (15 * std::cos(rad(lat))) * 60, t / 60 * 100},
            earth + "Time = " + str(want, 0) + " / (15 sin " + str(std::fabs(lat), 0) +
                "°) h = " + str(t, 0) + " min.\nKey words: free gyroscope, drift rate");
    }
    return g;
}

// ---- tidal streams and secondary ports -------------------------------------------------------

// p: variant (0 stream rate, 1 secondary port HW time, 2 secondary port HW height), spring rate,
// neap rate, spring range, neap range, range today, HW time (min), HW height, time difference
// (min), height difference
Generated tidalStreams(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double sr = rng.stepped(1.5, 4.5, 0.1);
    // Neap rates are 40 to 60% of the spring rate, and neap ranges the same share of the spring
    // range.
    const double nr = roundTo(sr * rng.stepped(0.4, 0.6, 0.05), 1);
    const double sRange = rng.stepped(3.5, 7.0, 0.1);
    const double nRange = roundTo(sRange * rng.stepped(0.4, 0.6, 0.05), 1);
    // Today's range lies strictly between neaps and springs.
    const double today = rng.stepped(nRange + 0.1, sRange - 0.1, 0.1);
    const double hw = rng.uniformInt(0, 287) * 5;
    const double hwH = rng.stepped(3.0, 7.0, 0.1);
    // Time differences of 10 to 90 minutes, either sign.
    const double dt = rng.uniformInt(2, 18) * 5 * (rng.chance(50) ? 1 : -1);
    const double dh = rng.stepped(-1.2, 1.2, 0.1);
    Generated g;
    // p holds the variant, both rates, both ranges, today's range, HW time and height, and both
    // differences.
    g.p = {double(v), sr, nr, sRange, nRange, today, hw, hwH, dt, dh};
    const char* topic = "Tidal streams and secondary ports";
    if (v == 0) {
        // Linear in the range: 3.0 and 1.5 knots, ranges 6.0 and 3.0 m and today 4.5 m give 2.25
        // knots.
        const double rate = nr + (sr - nr) * (today - nRange) / (sRange - nRange);
        g.q = numericQuestion(
            rng, topic,
            "A tidal diamond gives " + str(sr, 1) + " knots at springs and " + str(nr, 1) +
                " knots at neaps for the hour wanted. The standard port's mean spring range is " +
                str(sRange, 1) + " m and mean neap range " + str(nRange, 1) +
                " m; today's range is " + str(today, 1) +
                " m. Interpolating on the range, what rate should the plan use, in knots to one "
                "decimal place?",
            rate, 1, " kn", {(sr + nr) / 2, sr * today / sRange, nr * today / nRange},
            "Rate = neap + (spring - neap) x (range - neap range) / (spring range - neap range) "
            "= " +
                str(nr, 1) + " + " + str(sr - nr, 1) + " x " + str(today - nRange, 1) + " / " +
                str(sRange - nRange, 1) + " = " + str(rate, 1) +
                " kn.\nKey words: tidal diamond, spring and neap rates, interpolation");
    } else if (v == 1) {
        const auto t = [](double m) { return hhmm(static_cast<int>(std::lround(m))); };
        // Time distractors: the difference applied the wrong way, no difference, and fixed
        // offsets.
        g.q = makeQuestion(rng, topic,
                           "HW at the standard port is " + t(hw) +
                               " (zone time of both ports). The tide tables "
                               "give the secondary port a HW time difference of " +
                               std::string(dt >= 0 ? "+" : "-") + str(std::fabs(dt), 0) +
                               " min for today's tide. When is HW at the secondary port?",
                           t(hw + dt),
                           {t(hw - dt), t(hw), t(hw + dt + 60), t(hw + dt - 45), t(hw + dt + 100),
                            t(hw - dt - 60)},
                           "Secondary port HW = standard port HW + time difference = " + t(hw) +
                               " " + (dt >= 0 ? "+ " : "- ") + str(std::fabs(dt), 0) +
                               " min = " + t(hw + dt) +
                               ".\nKey words: secondary port, time difference, tide tables");
    } else {
        // Height distractors: the difference taken off, a proportional slip, and the difference
        // doubled.
        g.q = numericQuestion(
            rng, topic,
            "HW at the standard port is " + str(hwH, 1) +
                " m. The height difference for the secondary port today is " +
                std::string(dh >= 0 ? "+" : "-") + str(std::fabs(dh), 1) +
                " m. What is the height of HW at the secondary port, to one decimal place?",
            hwH + dh, 1, " m", {hwH - dh, hwH * (1 + dh / 10), hwH + 2 * dh},
            "Secondary port height = standard port height + height difference = " + str(hwH, 1) +
                " " + (dh >= 0 ? "+ " : "- ") + str(std::fabs(dh), 1) + " = " + str(hwH + dh, 1) +
                " m (seasonal corrections aside).\nKey words: secondary port, height difference");
    }
    return g;
}

// ---- damage control ---------------------------------------------------------------------------

// p: variant (0 time to pump out, 1 weight of water, 2 inflow from soundings), volume m3,
// permeability, pump m3/h, tank area m2, sounding rise m, minutes
Generated damagePumping(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double vol = rng.uniformInt(10, 150) * 10;
    const double perm = rng.pick({0.60, 0.85, 0.95});
    const double pump = rng.uniformInt(2, 12) * 50;
    const double area = rng.uniformInt(20, 200);
    const double rise = rng.stepped(0.10, 1.50, 0.05);
    const double mins = rng.uniformInt(2, 12) * 5;
    Generated g;
    // p holds the variant, volume, permeability, pump capacity, tank area, rise and minutes.
    g.p = {double(v), vol, perm, pump, area, rise, mins};
    const char* topic = "Damage control: soundings, water and pumping";
    const std::string space =
        rng.pick({"cargo hold", "engine-room workshop", "store room", "void space"});
    if (v == 0) {
        // The water is the volume times permeability: 500 m3 at 0.85 with 200 m3/h pumps takes 2.1
        // h.
        const double t = vol * perm / pump;
        g.q = numericQuestion(
            rng, topic,
            "The leak into a " + space + " of " + str(vol, 0) + " m3, permeability " +
                str(perm, 2) + ", has been stopped with the space full. How long will pumps of " +
                str(pump, 0) + " m3/h take to clear it, in hours to one decimal place?",
            t, 1, " h", {vol / pump, vol * perm / pump * 1.025, vol * (1 - perm) / pump},
            "Water = volume x permeability = " + str(vol * perm, 0) +
                " m3; time = " + str(vol * perm, 0) + " / " + str(pump, 0) + " = " + str(t, 1) +
                " h.\nKey words: damage control, permeability, pumping time");
    } else if (v == 1) {
        // The flooded weight at sea-water density.
        const double w = vol * perm * 1.025;
        g.q = numericQuestion(
            rng, topic,
            "A " + space + " of " + str(vol, 0) + " m3, permeability " + str(perm, 2) +
                ", is flooded with sea water of density 1.025 t/m3. What weight of water has "
                "entered, to the nearest tonne?",
            w, 0, " t", {vol * 1.025, vol * perm, vol * (1 - perm) * 1.025},
            "Weight = " + str(vol, 0) + " x " + str(perm, 2) + " x 1.025 = " + str(w, 0) +
                " t.\nKey words: damage control, permeability, flooded weight");
    } else {
        // Inflow from rising soundings: 100 m2 rising 0.5 m in 15 minutes gives 200 m3/h.
        const double q = area * rise / (mins / 60);
        g.q = numericQuestion(
            rng, topic,
            "Soundings in a flooded " + space + " with a free water surface of " + str(area, 0) +
                " m2 rise " + str(rise, 2) + " m in " + str(mins, 0) +
                " minutes with no pumping. What is the inflow, in m3 per hour to the nearest "
                "whole number?",
            q, 0, " m3/h", {area * rise, area * rise / mins, area * rise * mins / 60},
            "Inflow = area x rise / time = " + str(area, 0) + " x " + str(rise, 2) + " / " +
                str(mins / 60, 3) + " h = " + str(q, 0) +
                " m3/h: the pumps must exceed it to gain on the leak.\nKey words: damage "
                "control, soundings, rate of inflow");
    }
    return g;
}

// ---- waves ------------------------------------------------------------------------------------

// p: variant (0 highest wave, 1 swell length, 2 swell speed), significant height m, period s
Generated waveStats(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double hs = rng.stepped(2.0, 9.0, 0.5);
    const double t = rng.stepped(6.0, 16.0, 0.5);
    Generated g;
    g.p = {double(v), hs, t};
    const char* topic = "Waves: significant height, swell length and speed";
    if (v == 0) {
        // The highest wave is 1.86 Hs: 4 m gives 7.4 m.
        g.q = numericQuestion(
            rng, topic,
            "The forecast gives a significant wave height of " + str(hs, 1) +
                " m. Taking the highest wave in about 1000 waves as 1.86 times the significant "
                "height, what height should the master expect, to one decimal place?",
            1.86 * hs, 1, " m", {hs, 1.27 * hs, 0.63 * hs},
            "Significant height Hs is the mean of the highest third of the waves; the highest "
            "of about 1000 waves (some hours of sea) is about 1.86 Hs = " +
                str(1.86 * hs, 1) +
                " m. The mean wave is about 0.63 Hs.\nKey words: "
                "significant wave height, maximum wave, forecast");
    } else if (v == 1) {
        // The deep-water wavelength: 10 s gives 156 m.
        g.q = numericQuestion(
            rng, topic,
            "A swell has a period of " + str(t, 1) +
                " s. Taking the deep-water wavelength as 1.56 T^2 metres, what is its length, to "
                "the nearest metre?",
            1.56 * t * t, 0, " m", {1.56 * t, 9.81 * t, 3.03 * t * t},
            "L = g T^2 / (2 pi) = 1.56 x " + str(t, 1) + "^2 = " + str(1.56 * t * t, 0) +
                " m; a ship of about that length meets the worst pitching.\nKey words: swell, "
                "wavelength, period");
    } else {
        // Wave speed in knots: 10 s gives 30.3 knots.
        g.q = numericQuestion(
            rng, topic,
            "A swell has a period of " + str(t, 1) +
                " s. Taking the deep-water wave speed as 3.03 T knots, how fast does it run, to "
                "one decimal place?",
            3.03 * t, 1, " kn", {1.56 * t, 1.56 * t * t / 10, 3.03 * t / 2},
            "C = g T / (2 pi) = 1.56 T m/s = 3.03 T kn = " + str(3.03 * t, 1) +
                " kn; the energy of the swell travels at half that.\nKey words: swell speed, "
                "period, group velocity");
    }
    return g;
}

// ---- upthrust at the keel ---------------------------------------------------------------------

// p: variant (0 upthrust from trim change, 1 virtual loss of GM, 2 trim change for an upthrust),
// MCTC t m/cm, trim change cm, distance LCF to point of contact m, displacement t, KM m, upthrust
// t
Generated upthrust(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double mctc = rng.stepped(120.0, 900.0, 10.0);
    const double dtrim = rng.uniformInt(20, 150);
    const double l = rng.stepped(60.0, 140.0, 1.0);
    // The displacement is 40 to 60 times MCTC.
    const double disp = mctc * rng.stepped(40.0, 60.0, 1.0);
    const double km = rng.stepped(7.0, 13.0, 0.01);
    const double p = rng.uniformInt(10, 80) * 10;
    Generated g;
    // p holds the variant, MCTC, change of trim, lever, displacement, KM and upthrust.
    g.p = {double(v), mctc, dtrim, l, disp, km, p};
    const std::string where =
        rng.pick({"in dry dock, with the stern resting on the blocks",
                  "beached, with the forefoot on the ground", "aground aft on a falling tide"});
    const std::string ship = "A ship of " + str(disp, 0) + " t displacement lies " + where +
                             "; MCTC " + str(mctc, 0) + " t m/cm, point of contact " + str(l, 0) +
                             " m from the LCF. ";
    // The upthrust from the change of trim: MCTC 400, 50 cm and a 100 m lever give 200 t.
    const double force = mctc * dtrim / l;
    const std::string work =
        "The upthrust P at the point of contact changes the trim by P x l "
        "/ MCTC, so P = MCTC x change of trim / l = " +
        str(mctc, 0) + " x " + str(dtrim, 0) + " / " + str(l, 0) + " = " + str(force, 1) + " t. ";
    const char* topic = "Upthrust at the keel: dry-docking and taking the ground";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              ship + "Her trim has changed by " + str(dtrim, 0) +
                                  " cm since she first touched. What is the upthrust, in tonnes "
                                  "to one decimal place?",
                              force, 1, " t", {mctc * dtrim / 100, dtrim * l / mctc, force * 2},
                              work + "\nKey words: upthrust, MCTC, change of trim, dry-docking");
    } else if (v == 1) {
        // The virtual loss of GM: 200 t at KM 10 m on 20000 t gives 0.10 m.
        const double loss = force * km / disp;
        g.q = numericQuestion(
            rng, topic,
            ship + "Her trim has changed by " + str(dtrim, 0) + " cm since she first touched; KM " +
                "is " + str(km, 2) +
                " m. Taking the virtual loss of GM as P x KM / displacement, what is it, to two "
                "decimal places?",
            loss, 2, " m", {force * km / (disp - force) * 2, force / disp * 10, force * km / 1000},
            work + "Loss of GM = " + str(force, 1) + " x " + str(km, 2) + " / " + str(disp, 0) +
                " = " + str(loss, 2) +
                " m; the critical instant is just before she sits on the "
                "blocks all along.\nKey words: upthrust, virtual loss of GM, critical period");
    } else {
        // Change of trim for a given upthrust.
        const double trim = p * l / mctc;
        g.q = numericQuestion(rng, topic,
                              ship + "What change of trim shows an upthrust of " + str(p, 0) +
                                  " t, in centimetres to one decimal place?",
                              trim, 1, " cm", {p * mctc / l, p / mctc * 100, trim * 2},
                              "Change of trim = P x l / MCTC = " + str(p, 0) + " x " + str(l, 0) +
                                  " / " + str(mctc, 0) + " = " + str(trim, 1) +
                                  " cm.\nKey words: upthrust, change of trim, MCTC");
    }
    return g;
}

// ---- azimuth of a heavenly body ---------------------------------------------------------------

// p: variant (0 true azimuth, 1 gyro error), latitude, declination, LHA, observed gyro bearing
Generated starAzimuth(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        // Latitudes up to 60° either side, in 10' steps.
        const double lat = rng.uniformInt(0, 60 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
        // Declinations up to 60° either side, in 10' steps.
        const double dec = rng.uniformInt(-60 * 6, 60 * 6) / 6.0;
        const double lha = rng.uniformInt(10, 350);
        // y and x are the numerator and denominator of the azimuth formula.
        const double y = std::sin(rad(lha));
        const double x =
            std::cos(rad(lat)) * std::tan(rad(dec)) - std::sin(rad(lat)) * std::cos(rad(lha));
        // Azimuth from north, east when LHA > 180 (body east of the meridian).
        const double z = norm360(degOf(std::atan2(-y, x)));
        // The altitude from the sine formula.
        const double alt =
            degOf(std::asin(std::sin(rad(lat)) * std::sin(rad(dec)) +
                            std::cos(rad(lat)) * std::cos(rad(dec)) * std::cos(rad(lha))));
        // Near the meridian or the prime vertical the quadrant slips would coincide.
        if (alt < 10 || alt > 65 || angleDiffDeg(z, 0) < 10 || angleDiffDeg(z, 180) < 10 ||
            angleDiffDeg(z, 90) < 5 || angleDiffDeg(z, 270) < 5)
            continue;
        // The gyro error is true - gyro, 0.5 to 3 degrees either way.
        const double err = rng.stepped(0.5, 3.0, 0.5) * (rng.chance(50) ? 1 : -1);
        // The observed bearing is the true azimuth less the error, rounded to 0.1.
        const double observed = roundTo(z - err, 1);
        Generated g;
        // p holds the variant, latitude, declination, LHA and observed bearing.
        g.p = {double(v), lat, dec, lha, observed};
        // The sun stays within 23°26' of the equator and the planets within about 28°; stars
        // take any declination.
        const std::string body = std::fabs(dec) <= 23.4
                                     ? rng.pick({"a star", "the sun", "a planet"})
                                 : std::fabs(dec) <= 28.0 ? rng.pick({"a star", "a planet"})
                                                          : std::string("a star");
        const std::string ques = "In latitude " + latText(lat) + ", " + body + " of declination " +
                                 latText(dec) + " has a local hour angle of " + str(lha, 0) + "°. ";
        const std::string work =
            "tan Z = sin LHA / (cos lat tan dec - sin lat cos LHA), measured from north, east of "
            "the meridian when LHA is over 180° and west when under: Z = " +
            course1(z) + ". ";
        const char* topic = "Azimuth of a heavenly body and compass error";
        if (v == 0) {
            // Azimuth distractors: 360 - Z, 180 - Z, the reciprocal, the y sign slip, and a fixed
            // offset.
            g.q = makeQuestion(rng, topic, ques + "What is its true azimuth, to one decimal place?",
                               course1(z),
                               {course1(360 - z), course1(180 - z), course1(z + 180),
                                course1(degOf(std::atan2(y, x))), course1(z + 12)},
                               work + "\nKey words: azimuth, PZX triangle, quadrant", 2);
        } else {
            // e equals the drawn error up to rounding.
            const double e = z - observed;
            g.q = makeQuestion(
                rng, topic,
                ques + "It bears " + course1(observed) +
                    " by gyro. What is the gyro error, to one decimal place (High: gyro reads "
                    "more than true)?",
                highLow(e),
                {highLow(-e), highLow(2 * e), highLow(e + 5 * (e >= 0 ? 1 : -1)), highLow(-2 * e)},
                work + "Gyro error = true - gyro = " + str(e, 1) + "°, " + highLow(e) +
                    ".\nKey words: azimuth, gyro error, High, Low",
                2);
        }
        return g;
    }
}

// ---- lights of vessels at anchor, aground and towing ------------------------------------------

// p: variant (0 at anchor, 1 aground, 2 towing), length m, tow length m
Generated specialLights(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    // 50 m or more: a shorter vessel may show either anchor-light arrangement, and a question
    // must have one answer.
    const double length = rng.pick({55.0, 60.0, 80.0, 95.0, 120.0, 180.0, 250.0, 320.0});
    // Tows of 60 to 600 m, so both sides of 200 m come up.
    const double tow = rng.uniformInt(6, 60) * 10;
    Generated g;
    // p holds the variant, length and tow length.
    g.p = {double(v), length, tow};
    const char* topic = "COLREG lights at anchor, aground and towing";
    const std::string ship = "a power-driven vessel of " + str(length, 0) + " m";
    if (v == 0 || v == 1) {
        const std::string anchor = "an all-round white light forward and a lower one aft";
        // Deck lights are added to the answer from 100 m.
        const std::string deck = length >= 100 ? ", and her working or deck lights to illuminate "
                                                 "her decks"
                                               : "";
        const std::string key =
            v == 0 ? "Show " + anchor + deck
                   : "Show " + anchor + " and two all-round red lights in a vertical line";
        std::vector<std::string> wrong;
        if (v == 0) {
            wrong = {"Show one all-round white light where it can best be seen" + deck,
                     "Show " + anchor + " and two all-round red lights in a vertical line",
                     "Show " + anchor + " and her sidelights"};
            // When deck lights are required, the anchor lights alone become a distractor.
            if (!deck.empty())
                wrong.push_back("Show " + anchor);
        } else {
            wrong = {
                "Show one all-round white light and two all-round red lights in a vertical "
                "line",
                "Show two all-round red lights in a vertical line only",
                "Show " + anchor + " and three all-round red lights in a vertical line",
                "Show " + anchor + " and her sidelights"};
        }
        g.q = makeQuestion(
            rng, topic,
            "What lights must " + ship + " show at night when " +
                (v == 0 ? "at anchor" : "aground") + ", under COLREG Rule 30?",
            key, wrong,
            "COLREG Rule 30: at anchor, an all-round white light forward and a lower one at or "
            "near the stern; under 50 m, one all-round white light may do; 100 m or more, the "
            "deck lights must also be used. Aground: the anchor lights plus two all-round red "
            "lights in a vertical line.\nKey words: COLREG Rule 30, anchor lights, aground");
    } else {
        // Only a tow over 200 m needs the third masthead light and the diamond.
        const bool longTow = tow > 200;
        const std::string key = longTow ? "Three masthead lights in a vertical line, and a "
                                          "diamond shape by day"
                                        : "Two masthead lights in a vertical line, with no day "
                                          "shape required";
        g.q = makeQuestion(
            rng, topic,
            ship +
                " tows a barge; the length of the tow, from her stern to the after end of the "
                "barge, is " +
                str(tow, 0) +
                " m. Under COLREG Rule 24(a), what must she show forward (instead "
                "of a single masthead light) and by day?",
            key,
            {longTow ? "Two masthead lights in a vertical line, with no day shape required"
                     : "Three masthead lights in a vertical line, and a diamond shape by day",
             "Two masthead lights in a vertical line, and a diamond shape by day",
             "Three masthead lights in a vertical line, with no day shape required",
             "One masthead light and a towing light above the sternlight"},
            "COLREG Rule 24(a): two masthead lights in a vertical line, or three when the tow "
            "exceeds 200 m, with a towing light above the sternlight; a diamond shape where the "
            "tow exceeds 200 m. Here the tow is " +
                str(tow, 0) + " m.\nKey words: COLREG Rule 24, towing lights, 200 m, diamond");
    }
    return g;
}

// ---- search patterns --------------------------------------------------------------------------

// p: variant (0 sector search time, 1 sector radius, 2 parallel track search time), radius nm,
// speed kn, minutes available, area width nm, leg length nm, spacing nm
Generated searchPatterns(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double radius = rng.stepped(1.0, 5.0, 0.5);
    const double speed = rng.stepped(6.0, 18.0, 1.0);
    const double avail = rng.uniformInt(4, 24) * 5;
    const double width = rng.uniformInt(4, 16) * 2;
    const double leg = rng.uniformInt(8, 30);
    const double spacing = rng.pick({1.0, 2.0});
    Generated g;
    // p holds the variant, radius, speed, minutes, width, leg and spacing.
    g.p = {double(v), radius, speed, avail, width, leg, spacing};
    const char* topic = "Search patterns: sector and parallel track";
    const std::string vs =
        "IAMSAR sector search (VS): all turns 120° to starboard, every leg equal to the radius, "
        "nine legs in one pattern, so track = 9 x radius. ";
    if (v == 0) {
        // Nine radius-long legs: 2 nm at 12 knots takes 90 minutes.
        const double t = 9 * radius / speed * 60;
        g.q = numericQuestion(
            rng, topic,
            "A ship searches round a datum by a sector search of radius " + str(radius, 1) +
                " nm at " + str(speed, 0) +
                " knots. How long does one complete pattern take, in minutes to the nearest "
                "minute?",
            t, 0, " min",
            {6 * radius / speed * 60, 3 * radius / speed * 60, 2 * kPi * radius / speed * 60},
            vs + "Time = 9 x " + str(radius, 1) + " / " + str(speed, 0) + " h = " + str(t, 0) +
                " min.\nKey words: IAMSAR, sector search, pattern time");
    } else if (v == 1) {
        // Radius is the distance run in the time, over nine.
        const double r = speed * avail / 60 / 9;
        g.q = numericQuestion(
            rng, topic,
            "A rescue boat at " + str(speed, 0) + " knots has " + str(avail, 0) +
                " minutes for one sector search pattern round a datum. What is the greatest "
                "radius, in nautical miles to one decimal place?",
            r, 1, " nm", {speed * avail / 60 / 6, speed * avail / 60 / 3, speed * avail / 60 / 4},
            vs + "Radius = speed x time / 9 = " + str(speed, 0) + " x " + str(avail / 60, 2) +
                " / 9 = " + str(r, 1) + " nm.\nKey words: IAMSAR, sector search, radius");
    } else {
        // The width is even and the spacing 1 or 2 nm, so the leg count is whole: 10 nm at 2 nm
        // gives 5 legs.
        const double n = width / spacing;
        // Legs plus crossovers: 5 x 20 + 4 x 2 = 108 nm.
        const double track = n * leg + (n - 1) * spacing;
        const double t = track / speed;
        g.q = numericQuestion(
            rng, topic,
            "A ship is to search an area " + str(width, 0) + " nm wide and " + str(leg, 0) +
                " nm long by a parallel track search, track spacing " + str(spacing, 1) +
                " nm, legs along the length, the first leg half a spacing inside the edge, at " +
                str(speed, 0) + " knots. How long will it take, in hours to one decimal place?",
            t, 1, " h",
            {width * leg / spacing / speed * 1.2, n * leg / speed * 0.8, (n + 1) * leg / speed + 1},
            "Number of legs = width / spacing = " + str(n, 0) +
                "; track = legs x length + "
                "crossovers = " +
                str(n, 0) + " x " + str(leg, 0) + " + " + str(n - 1, 0) + " x " + str(spacing, 1) +
                " = " + str(track, 1) + " nm; time = " + str(track, 1) + " / " + str(speed, 0) +
                " = " + str(t, 1) + " h.\nKey words: IAMSAR, parallel track search, legs");
    }
    return g;
}

// ---- sight reduction --------------------------------------------------------------------------

// p: latitude, declination, LHA, observed (true) altitude in degrees
Generated sightIntercept(Rng& rng) {
    for (;;) {
        const double lat = rng.uniformInt(0, 60 * 6) / 6.0 * (rng.chance(50) ? 1 : -1);
        const double dec = rng.uniformInt(-50 * 6, 50 * 6) / 6.0;
        const double lha = rng.uniformInt(20, 340);
        // Hc from the sine formula.
        const double hc =
            degOf(std::asin(std::sin(rad(lat)) * std::sin(rad(dec)) +
                            std::cos(rad(lat)) * std::cos(rad(dec)) * std::cos(rad(lha))));
        // Altitudes outside 15 to 70 degrees are redrawn.
        if (hc < 15 || hc > 70)
            continue;
        const double diff = rng.uniformInt(2, 25) * (rng.chance(50) ? 1 : -1);  // minutes
        // Ho is a whole minute.
        const double ho = std::round(hc * 60 + diff) / 60.0;
        // The intercept in minutes, positive towards.
        const double icpt = (ho - hc) * 60;
        // Rounding can shrink the intercept, so one under 1.5' is redrawn.
        if (std::fabs(icpt) < 1.5)
            continue;
        Generated g;
        // p holds the latitude, declination, LHA and Ho; there is no variant field.
        g.p = {lat, dec, lha, ho};
        // Prints the size and "towards" or "away".
        auto say = [](double x) {
            return str(std::fabs(x), 1) + "' " + (x >= 0 ? "towards" : "away");
        };
        // The sun stays within 23°26' of the equator and the planets within about 28°; stars
        // take any declination.
        const std::string body = std::fabs(dec) <= 23.4
                                     ? rng.pick({"a star", "the sun", "a planet"})
                                 : std::fabs(dec) <= 28.0 ? rng.pick({"a star", "a planet"})
                                                          : std::string("a star");
        g.q = makeQuestion(
            rng, "Sight reduction: calculated altitude and intercept",
            "From a chosen position in latitude " + latText(lat) + ", " + body +
                " of declination " + latText(dec) + " has a local hour angle of " + str(lha, 0) +
                "°. Its true (fully corrected) altitude is " + degMin(ho) +
                ". What is the intercept, to one decimal place of a minute?",
            say(icpt), {say(-icpt), say(icpt * 2), say(icpt + (icpt > 0 ? 6 : -6)), say(-icpt * 2)},
            "sin Hc = sin lat sin dec + cos lat cos dec cos LHA gives Hc = " + degMin(hc) + " (" +
                str(hc, 4) + "°). Intercept = Ho - Hc = " + str(icpt, 1) +
                "', towards the body when Ho is greater, away when less (Marcq St Hilaire)."
                "\nKey words: intercept, calculated altitude, Marcq St Hilaire",
            2);
        return g;
    }
}

// ---- compass course from a deviation card ----------------------------------------------------

// p: true course, variation, then the card's deviations at 000, 045, ..., 315 (compass heads)
Generated compassCourse(Rng& rng) {
    for (;;) {
        const double tc = rng.uniformInt(0, 359);
        const double var = rng.stepped(0.5, 15.0, 0.5) * (rng.chance(50) ? 1 : -1);
        const double b = rng.stepped(-5.0, 5.0, 0.5), c = rng.stepped(-5.0, 5.0, 0.5);
        std::array<double, 8> card{};
        // The card holds only the B and C terms, at 45° steps, rounded to 0.1.
        for (int i = 0; i < 8; ++i)
            card[static_cast<std::size_t>(i)] =
                roundTo(b * std::sin(rad(i * 45)) + c * std::cos(rad(i * 45)), 1);
        auto dev = [&](double h) {  // linear between the card's headings
            h = norm360(h);
            // Interpolation between card headings: 100 gives index 2 and f = 10/45, 0.778 of
            // card[2] plus 0.222 of card[3].
            const int i = static_cast<int>(h / 45) % 8;
            const double f = (h - i * 45) / 45;
            return card[static_cast<std::size_t>(i)] * (1 - f) +
                   card[static_cast<std::size_t>((i + 1) % 8)] * f;
        };
        // Compass course C with C + dev(C) = magnetic course, by iteration.
        const double mag = tc - var;
        double cc = mag;
        // Entries stay under about 7.1 in size, so adjacent ones differ by under 15 and the slope
        // is under one third; the iteration converges.
        for (int k = 0; k < 50; ++k)
            cc = mag - dev(cc);
        const double once = mag - dev(mag);  // deviation taken at the magnetic course
        // Deviations under a degree are redrawn.
        if (std::fabs(dev(cc)) < 1.0)
            continue;
        Generated g;
        // p holds the true course, variation, then the card.
        g.p = {tc, var};
        std::string cardText;
        for (int i = 0; i < 8; ++i) {
            g.p.push_back(card[static_cast<std::size_t>(i)]);
            cardText +=
                (i ? ", " : "") + deg3(i * 45) + " " + eastWest(card[static_cast<std::size_t>(i)]);
        }
        // Compass course distractors: deviation added, variation wrong, no deviation, and offsets.
        g.q = makeQuestion(
            rng, "Compass course from the deviation card",
            "The deviation card (ship's head by compass) reads " + cardText + ". Variation is " +
                eastWest(var) +
                ". Interpolating the card linearly, what "
                "compass course must be steered to make good " +
                deg3(tc) + " true, to one decimal place?",
            course1(cc),
            {course1(mag + dev(cc)), course1(tc + var - dev(cc)), course1(mag),
             course1(cc + (dev(cc) > 0 ? -3 : 3)), course1(once + (once > cc ? 1.5 : -1.5))},
            "Magnetic course = true - variation (easterly subtracted) = " + course1(mag) +
                ". The card is entered with the compass heading, so the compass course C must "
                "satisfy C + deviation(C) = " +
                course1(mag) + ": C = " + course1(cc) + ", deviation " + eastWest(dev(cc)) +
                ".\nKey words: deviation card, compass course to steer, TVMDC",
            2);
        return g;
    }
}

// ---- SAR response -----------------------------------------------------------------------------

// p: variant (0 ETA at the datum, 1 time on scene before sunset, 2 rescue boat search time),
// distance nm, speed kn, time now (min), sunset (min), boat fuel l, consumption l/h, boat speed
// kn, boat distance nm
Generated sarResponse(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    const double dist = rng.stepped(12.0, 90.0, 0.5);
    const double speed = rng.stepped(11.0, 20.0, 0.5);
    const double now = rng.uniformInt(30, 70) * 15;
    const double run = dist / speed * 60;
    // Sunset is 40 to 240 minutes after arrival, rounded to 5 minutes.
    const double sunset = std::round((now + run + rng.uniformInt(40, 240)) / 5) * 5;
    const double fuel = rng.uniformInt(6, 20) * 10;
    const double cons = rng.uniformInt(8, 25);
    const double bspeed = rng.stepped(15.0, 25.0, 1.0);
    const double bdist = rng.stepped(3.0, 12.0, 0.5);
    Generated g;
    // p holds the variant, distance, speed, now, sunset, fuel, consumption, boat speed and boat
    // distance.
    g.p = {double(v), dist, speed, now, sunset, fuel, cons, bspeed, bdist};
    const char* topic = "SAR response: arrival, time on scene and endurance";
    const auto t = [](double m) { return hhmm(static_cast<int>(std::lround(m))); };
    if (v == 0) {
        g.q = makeQuestion(
            rng, topic,
            "At " + t(now) + " the master receives a distress relay from the MRCC for a position " +
                str(dist, 1) + " nm away and proceeds at " + str(speed, 1) +
                " knots. What ETA at the position does he report to the MRCC, to the nearest "
                "minute?",
            t(now + run),
            {t(now + dist / (speed + 2) * 60), t(now + run + 60),
             t(now + dist * 60 / 100 * speed / 10), t(now + run - 45)},
            "SOLAS V/33: the master proceeds with all speed and informs the rescue service. Time "
            "on passage = " +
                str(dist, 1) + " / " + str(speed, 1) +
                " h = " + durationText(static_cast<int>(std::lround(run))) + "; ETA " +
                t(now + run) + ".\nKey words: SOLAS V/33, distress, ETA, MRCC");
    } else if (v == 1) {
        const double left = sunset - (now + run);
        g.q = numericQuestion(
            rng, topic,
            "At " + t(now) + " a ship " + str(dist, 1) + " nm from the datum proceeds at " +
                str(speed, 1) + " knots to search for survivors in the water. Sunset is at " +
                t(sunset) +
                ". How many minutes of daylight search will she have on arrival, to the nearest "
                "minute?",
            left, 0, " min", {sunset - now, left + 60, left - 45},
            "Arrival = " + t(now) + " + " + durationText(static_cast<int>(std::lround(run))) +
                " = " + t(now + run) + "; daylight left = " + t(sunset) + " - " + t(now + run) +
                " = " + str(left, 0) + " min.\nKey words: SAR, time on scene, daylight search");
    } else {
        const double hours = fuel / cons * 0.8;  // a fifth kept in reserve
        // Out and back at boat speed, in hours.
        const double transit = 2 * bdist / bspeed;
        const double search = (hours - transit) * 60;
        // Under 15 minutes is redrawn by a fresh call, which may also change the variant.
        if (search < 15)
            return sarResponse(rng);
        g.q = numericQuestion(
            rng, topic,
            "The fast rescue boat carries " + str(fuel, 0) + " litres of fuel and burns " +
                str(cons, 0) + " litres an hour at " + str(bspeed, 0) +
                " knots. Keeping a fifth of the fuel in reserve, how long can she search at a "
                "position " +
                str(bdist, 1) + " nm from the ship and return, in minutes to the nearest minute?",
            search, 0, " min",
            {fuel / cons * 60 - transit * 60, (hours - transit / 2) * 60, hours * 60},
            "Endurance with reserve = " + str(fuel, 0) + " / " + str(cons, 0) + " x 0.8 = " +
                str(hours, 2) + " h; transit out and back = 2 x " + str(bdist, 1) + " / " +
                str(bspeed, 0) + " = " + str(transit, 2) + " h; search time = " + str(search, 0) +
                " min.\nKey words: rescue boat, endurance, fuel reserve");
    }
    return g;
}

// ---- hours of rest over a week ---------------------------------------------------------------

// p: the rest hours of seven consecutive days, then the least daily rest in any 24 h
Generated restRecord(Rng& rng) {
    Generated g;
    std::array<double, 7> days{};
    double total = 0;
    for (auto& d : days) {
        // Each day has 10 to 13.5 h, so the total is 70 to 94.5 h.
        d = rng.stepped(10.0, 13.5, 0.5);
        total += d;
    }
    for (double d : days)
        g.p.push_back(d);
    static constexpr std::array<const char*, 7> kDay{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                     "Friday", "Saturday", "Sunday"};
    std::string list;
    for (int i = 0; i < 7; ++i)
        list += std::string(i ? ", " : "") + kDay[static_cast<std::size_t>(i)] + " " +
                str(days[static_cast<std::size_t>(i)], 1) + " h";
    // Compliance turns only on the 77 h total.
    const bool ok = total >= 77;
    const std::string who = rng.pick(
        {"the second officer", "the chief officer", "an AB on watch", "the third officer"});
    auto say = [](double x, bool meets) {
        return str(x, 1) + " h: " + (meets ? "meets" : "falls short of") + " the 77-hour minimum";
    };
    // Distractors: the wrong verdict, six days only, hours of work, and seven hours added.
    g.q = makeQuestion(
        rng, "Hours of rest: the record of a week",
        "The record of hours of rest of " + who +
            " for one week, each day in two periods, one "
            "of them at least 6 h, with no more than 14 h between them, shows " +
            list + ". What is the total over the 7 days, and does it comply?",
        say(total, ok),
        {say(total, !ok), say(total - days[6], total - days[6] >= 77),
         say(24 * 7 - total, 24 * 7 - total >= 77), say(total + 7, total + 7 >= 77)},
        "STCW Code A-VIII/1 and MLC Standard A2.3: at least 10 h of rest in any 24 h (every day "
        "here has 10 h or more) and at least 77 h in any 7 days. Total = " +
            str(total, 1) + " h, which " + (ok ? "meets" : "falls short of") +
            " the 77 h: " + (ok ? "the record complies." : "the master must rearrange the work.") +
            "\nKey words: hours of rest, 77 hours in 7 days, record of rest");
    return g;
}

// ---- bilging --------------------------------------------------------------------------------

// p: variant (0 sinkage, 1 new draft), length of compartment m, breadth m, permeability,
// waterplane area m2, draft m
Generated bilging(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double l = rng.stepped(10.0, 30.0, 1.0);
    const double b = rng.stepped(14.0, 32.0, 0.5);
    const double perm = rng.pick({0.60, 0.85, 0.95, 1.0});
    const double awp = std::round(b * rng.stepped(6.0, 9.0, 0.1) * l / 10) * 10;
    const double draft = rng.stepped(5.0, 12.0, 0.1);
    // The volume of buoyancy lost in the bilged compartment.
    const double lost = perm * l * b * draft;
    // The intact waterplane makes up the lost volume.
    const double sink = lost / (awp - perm * l * b);
    Generated g;
    // p holds the variant, length, breadth, permeability, waterplane area and draft.
    g.p = {double(v), l, b, perm, awp, draft};
    const std::string data = "A box-shaped midship compartment " + str(l, 0) + " m long and " +
                             str(b, 1) + " m wide, permeability " + str(perm, 2) +
                             ", open to the sea, is bilged. The intact "
                             "waterplane area is " +
                             str(awp, 0) + " m2 and the draft " + str(draft, 1) + " m. ";
    const std::string work = "Lost buoyancy: volume lost = mu x l x b x d = " + str(lost, 1) +
                             " m3; it is made up by "
                             "the intact waterplane, A - mu x l x b = " +
                             str(awp - perm * l * b, 1) + " m2, so sinkage = " + str(lost, 1) +
                             " / " + str(awp - perm * l * b, 1) + " = " + str(sink, 3) + " m. ";
    const char* topic = "Bilging: sinkage by lost buoyancy";
    if (v == 0) {
        g.q = numericQuestion(rng, topic,
                              data +
                                  "Assuming she stays upright and on an even keel, what is "
                                  "the sinkage, in metres to two decimal places?",
                              sink, 2, " m",
                              {lost / awp, l * b * draft / (awp - l * b), sink * perm * 2},
                              work + "\nKey words: bilging, lost buoyancy, permeability, sinkage");
    } else {
        g.q = numericQuestion(
            rng, topic,
            data +
                "Assuming she stays upright and on an even keel, what is "
                "her new draft, in metres to two decimal places?",
            draft + sink, 2, " m",
            {draft + lost / awp, draft + l * b * draft / (awp - l * b), draft + 2 * sink},
            work + "New draft = " + str(draft, 1) + " + " + str(sink, 3) + " = " +
                str(draft + sink, 2) + " m.\nKey words: bilging, lost buoyancy, new draft");
    }
    return g;
}

// ---- closing a storm --------------------------------------------------------------------------

// p: variant (0 closest approach, 1 time of closest approach), storm bearing from ship, distance
// nm, storm course, storm speed, ship course, ship speed
Generated stormTrack(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    for (;;) {
        const double brg = rng.uniformInt(0, 359);
        const double dist = rng.uniformInt(12, 60) * 10;
        const double sc = rng.uniformInt(0, 71) * 5, ss = rng.stepped(6.0, 18.0, 1.0);
        const double co = rng.uniformInt(0, 359), vo = rng.stepped(10.0, 18.0, 0.5);
        // The storm centre's position from the ship, east and north.
        const double px = dist * std::sin(rad(brg)), py = dist * std::cos(rad(brg));
        // The centre's motion relative to the ship.
        const double vx = ss * std::sin(rad(sc)) - vo * std::sin(rad(co));
        const double vy = ss * std::cos(rad(sc)) - vo * std::cos(rad(co));
        const double v2 = vx * vx + vy * vy;
        // The time of closest approach, in hours.
        const double t = -(px * vx + py * vy) / v2;
        // Times outside 4 to 60 h are redrawn.
        if (t < 4 || t > 60)
            continue;
        const double cpa = std::hypot(px + vx * t, py + vy * t);
        // Closest approaches outside 20 to 400 nm are redrawn.
        if (cpa < 20 || cpa > 400)
            continue;
        Generated g;
        // p holds the variant, bearing, distance, storm course and speed, and ship course and
        // speed.
        g.p = {double(v), brg, dist, sc, ss, co, vo};
        const std::string ques = "A tropical storm centre bears " + deg3(brg) + ", " +
                                 str(dist, 0) + " nm from the ship, moving " + deg3(sc) + " at " +
                                 str(ss, 0) + " knots. The ship steers " + deg3(co) + " at " +
                                 str(vo, 1) + " knots. ";
        const std::string work =
            "Relative motion as on a radar plot: the centre moves relative to the ship at (" +
            str(vx, 2) + " E, " + str(vy, 2) + " N) kn; closest approach after " + str(t, 1) +
            " h, at " + str(cpa, 0) + " nm. ";
        const char* topic = "Closest approach of a tropical storm";
        if (v == 0) {
            g.q = numericQuestion(
                rng, topic,
                ques +
                    "If both hold their course and speed, how close will the centre come, in "
                    "nautical miles to the nearest mile?",
                cpa, 0, " nm",
                {dist * std::fabs(std::sin(rad(sc - brg))), dist - ss * t, cpa * 1.5 + 30},
                work + "\nKey words: tropical storm, relative motion, closest approach");
        } else {
            g.q = numericQuestion(
                rng, topic,
                ques +
                    "If both hold their course and speed, in how many hours will the centre be "
                    "closest, to one decimal place?",
                t, 1, " h", {dist / ss, dist / (ss + vo), dist / std::sqrt(v2)},
                work + "\nKey words: tropical storm, relative motion, time of closest approach");
        }
        return g;
    }
}

// ---- analysis of a compass swing --------------------------------------------------------------

// p: variant (0 coefficient A, 1 coefficient D, 2 coefficient E), then the deviations on compass
// headings 000, 045, ..., 315 (E +)
Generated deviationAnalysis(Rng& rng) {
    const int v = rng.uniformInt(0, 2);
    for (;;) {
        const double a = rng.stepped(-1.5, 1.5, 0.5), b = rng.stepped(-5.0, 5.0, 0.5),
                     c = rng.stepped(-5.0, 5.0, 0.5), d = rng.stepped(-2.5, 2.5, 0.5),
                     e = rng.stepped(-1.5, 1.5, 0.5);
        // The coefficient asked for; under 0.5 is redrawn.
        const double want = v == 0 ? a : v == 1 ? d : e;
        if (std::fabs(want) < 0.5)
            continue;
        std::array<double, 8> dev{};
        // Deviations at the eight compass headings.
        for (int i = 0; i < 8; ++i) {
            const double h = i * 45;
            dev[static_cast<std::size_t>(i)] = a + b * std::sin(rad(h)) + c * std::cos(rad(h)) +
                                               d * std::sin(rad(2 * h)) + e * std::cos(rad(2 * h));
        }
        Generated g;
        // p holds the variant, then the eight deviations.
        g.p = {double(v)};
        std::string list;
        for (int i = 0; i < 8; ++i) {
            g.p.push_back(dev[static_cast<std::size_t>(i)]);
            list += (i ? ", " : "") + deg3(i * 45) + " " +
                    eastWest(dev[static_cast<std::size_t>(i)], 2);
        }
        const char* name = v == 0 ? "A" : v == 1 ? "D" : "E";
        const std::string rule = v == 0   ? "A = mean of the eight deviations"
                                 : v == 1 ? "D = (dev 045° + dev 225° - dev 135° - dev 315°) / 4"
                                          : "E = (dev 000° + dev 180° - dev 090° - dev 270°) / 4";
        g.q = makeQuestion(
            rng, "Analysing a compass swing: coefficients A, D and E",
            "After adjustment, the deviations on eight compass headings are " + list +
                ". What is coefficient " + name + ", to one decimal place?",
            eastWest(want),
            {eastWest(-want), eastWest(want * 2), eastWest(v == 0 ? d : a),
             eastWest(want + (want > 0 ? 1.5 : -1.5)), eastWest(v == 2 ? d : e),
             eastWest(-want * 2), eastWest(want * 3)},
            "Deviation = A + B sin H + C cos H + D sin 2H + E cos 2H; over the eight points the "
            "sines and cosines cancel, so " +
                rule + " = " + eastWest(want) +
                ". A comes from misplaced lubber lines or asymmetric soft iron; D and E are "
                "quadrantal, corrected by the spheres.\nKey words: compass swing, coefficients "
                "A D E, quadrantal deviation",
            2);
        return g;
    }
}

// ---- SAR communications -----------------------------------------------------------------------

// p: variant (0 VHF range, 1 SITREP time in UTC), antenna heights m (2), ship's time (min), zone
// offset h
Generated sarComms(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double h1 = rng.uniformInt(15, 45);
    const double h2 = rng.pick({2.0, 4.0, 10.0, 25.0, 60.0, 150.0});
    const double shipTime = rng.uniformInt(0, 95) * 15;
    // The zone offset is -11 to +12, with 0 replaced by 5 so that UTC differs from ship's time.
    int zone = rng.uniformInt(-11, 12);
    if (zone == 0)
        zone = 5;
    Generated g;
    // p holds the variant, both heights, ship's time and zone.
    g.p = {double(v), h1, h2, shipTime, double(zone)};
    const char* topic = "SAR communications: VHF range and report times";
    const std::string other = h2 <= 4    ? "a liferaft's portable VHF at " + str(h2, 0) + " m"
                              : h2 <= 60 ? "another ship's antenna at " + str(h2, 0) + " m"
                                         : "a coast station antenna at " + str(h2, 0) + " m";
    if (v == 0) {
        // The VHF range: 16 m and 4 m give 2.5 x (4 + 2) = 15 nm.
        const double r = 2.5 * (std::sqrt(h1) + std::sqrt(h2));
        g.q = numericQuestion(
            rng, topic,
            "Taking VHF range as 2.5 (sqrt h1 + sqrt h2) nautical miles with heights in metres, "
            "what range can be expected between the ship's VHF antenna at " +
                str(h1, 0) + " m and " + other + ", to one decimal place?",
            r, 1, " nm",
            {2.5 * std::sqrt(h1 + h2), 2.08 * (std::sqrt(h1) + std::sqrt(h2)), 2.5 * std::sqrt(h1)},
            "Range = 2.5 x (" + str(std::sqrt(h1), 2) + " + " + str(std::sqrt(h2), 2) +
                ") = " + str(r, 1) +
                " nm: VHF is line of sight, so low antennas in survival craft shorten it badly."
                "\nKey words: VHF range, antenna height, SAR communications");
    } else {
        // UTC = ship's time - offset.
        const double utc = shipTime - zone * 60;
        const auto t = [](double m) { return hhmm(static_cast<int>(std::lround(m))); };
        g.q = makeQuestion(
            rng, topic,
            "The ship keeps zone time " + utcOffset(zone) +
                ". The on-scene coordinator asks for "
                "SITREPs with times in UTC. What time is written for an event at " +
                t(shipTime) + " ship's time?",
            t(utc), {t(shipTime + zone * 60), t(shipTime), t(utc + 60), t(utc - 60)},
            "IAMSAR: times in SAR messages are given in UTC. UTC = zone time - offset = " +
                t(shipTime) + " " + (zone >= 0 ? "- " : "+ ") + std::to_string(std::abs(zone)) +
                " h = " + t(utc) + ".\nKey words: SITREP, UTC, zone time, IAMSAR");
    }
    return g;
}

// Each entry holds the id, the title, the generator and an empty last field.
constexpr TemplateInfo kTemplates[] = {
    {"mnav.rest_schedule", "Hours of rest: checking a watch schedule", restSchedule, {}},
    {"mnav.colreg_lights", "COLREG lights: ranges and positions", colregLights, {}},
    {"mnav.colreg_sound", "COLREG sound signals and appliances", colregSound, {}},
    {"mnav.colreg_situation", "COLREG encounters from courses and bearings", colregSituation, {}},
    {"mnav.arpa_plot", "Radar plotting: CPA, TCPA and the target's true motion", arpaPlot, {}},
    {"mnav.call_master", "Night orders: when to call the master", callMaster, {}},
    {"mnav.turn_planning",
     "Blind pilotage: rate of turn, wheel-over and parallel index",
     turnPlanning,
     {}},
    {"mnav.squat_ukc", "Squat and under-keel clearance: the master's limits", squatUkc, {}},
    {"mnav.anchor_catenary", "Anchoring: catenary and length of cable", anchorCatenary, {}},
    {"mnav.intercept", "Rescue: intercepting a drifting craft", interceptCraft, {}},
    {"mnav.great_circle", "Great-circle sailing: distance, course and vertex", greatCircle, {}},
    {"mnav.sailings", "Parallel and Mercator sailing for ocean passages", sailings, {}},
    {"mnav.tidal_window", "Tidal windows over a bar", tidalWindow, {}},
    {"mnav.passage_timing", "Passage timing across time zones", passageTiming, {}},
    {"mnav.zone_draft", "Load line zones: the deepest departure draft", zoneDraft, {}},
    {"mnav.tss_crossing", "Crossing a traffic lane under Rule 10(c)", tssCrossing, {}},
    {"mnav.amplitude", "Compass error by amplitude of the sun", amplitude, {}},
    {"mnav.gyro_steaming", "Gyro compass steaming error", gyroSteaming, {}},
    {"mnav.distance_off", "Distance off by bearings, sextant angles and lights", distanceOff, {}},
    {"mnav.fix_error", "Accuracy of position lines and fixes", fixError, {}},
    {"mnav.sensor_errors", "Errors of echo sounder, log and radar", sensorErrors, {}},
    {"mnav.current_triangle",
     "Current triangle: course to steer and speed made good",
     currentTriangle,
     {}},
    {"mnav.avoid_action", "Radar: action to obtain a safe CPA", avoidAction, {}},
    {"mnav.steering_test", "Steering gear trials against SOLAS II-1/29", steeringTest, {}},
    {"mnav.towing", "Emergency towing: towline length, sag and strength", towing, {}},
    {"mnav.grounding", "Grounding: reaction, refloating and stability", grounding, {}},
    {"mnav.flooding", "Flooding through a hole: inflow and time", flooding, {}},
    {"mnav.tropical_storm",
     "Tropical revolving storms: semicircles and the 1-2-3 rule",
     tropicalStorm,
     {}},
    {"mnav.geostrophic", "Geostrophic wind from isobar spacing", geostrophic, {}},
    {"mnav.anchor_watch", "Anchor watch: swinging circle and dragging", anchorWatch, {}},
    {"mnav.radar_ranges", "Radar detection range and second-trace echoes", radarRanges, {}},
    {"mnav.compass_comparison",
     "Deviation and gyro error by comparison of headings",
     compassComparison,
     {}},
    {"mnav.search_plan", "Search planning: datum drift and search effort", searchPlan, {}},
    {"mnav.meridian_passage", "Meridian passage and latitude by the sun", meridianPassage, {}},
    {"mnav.light_arcs", "COLREG lights: which arcs are seen", lightArcs, {}},
    {"mnav.deviation_card", "Deviation coefficients of the magnetic compass", deviationCard, {}},
    {"mnav.gyro_drift", "Free gyroscope: apparent drift and tilt", gyroDrift, {}},
    {"mnav.tidal_streams", "Tidal streams and secondary ports", tidalStreams, {}},
    {"mnav.damage_pumping", "Damage control: soundings, water and pumping", damagePumping, {}},
    {"mnav.wave_stats", "Waves: significant height, swell length and speed", waveStats, {}},
    {"mnav.upthrust", "Upthrust at the keel: dry-docking and taking the ground", upthrust, {}},
    {"mnav.star_azimuth", "Azimuth of a heavenly body and compass error", starAzimuth, {}},
    {"mnav.special_lights", "COLREG lights at anchor, aground and towing", specialLights, {}},
    {"mnav.search_patterns", "Search patterns: sector and parallel track", searchPatterns, {}},
    {"mnav.sight_intercept",
     "Sight reduction: calculated altitude and intercept",
     sightIntercept,
     {}},
    {"mnav.compass_course", "Compass course from the deviation card", compassCourse, {}},
    {"mnav.sar_response", "SAR response: arrival, time on scene and endurance", sarResponse, {}},
    {"mnav.rest_record", "Hours of rest: the record of a week", restRecord, {}},
    {"mnav.bilging", "Bilging: sinkage by lost buoyancy", bilging, {}},
    {"mnav.storm_track", "Closest approach of a tropical storm", stormTrack, {}},
    {"mnav.deviation_analysis",
     "Analysing a compass swing: coefficients A, D and E",
     deviationAnalysis,
     {}},
    {"mnav.sar_comms", "SAR communications: VHF range and report times", sarComms, {}},
};

// Each use pairs a course code and topic with a template id; one template may serve several
// topics.
constexpr TemplateUse kUses[] = {
    {"deckmanc5", "Fitness for duty and hours of rest", "mnav.rest_schedule"},
    {"deckmanc5", "COLREG: lights and shapes", "mnav.colreg_lights"},
    {"deckmanc5", "COLREG: sound and light signals", "mnav.colreg_sound"},
    {"deckmanc5", "COLREG: steering and sailing rules", "mnav.colreg_situation"},
    {"deckmanc6", "Radar and ARPA for command decisions", "mnav.colreg_situation"},
    {"deckmanc6", "Radar and ARPA for command decisions", "mnav.arpa_plot"},
    {"deckmanc5", "COLREG: steering and sailing rules", "mnav.arpa_plot"},
    {"deckmanc1", "Restricted visibility", "mnav.arpa_plot"},
    {"deckmanc5", "Principles of navigational watchkeeping", "mnav.call_master"},
    {"deckmanc1", "Voyage planning for all conditions", "mnav.call_master"},
    {"deckmanc6", "Blind pilotage planning", "mnav.turn_planning"},
    {"deckmanc10", "Constant rate of turn", "mnav.turn_planning"},
    {"deckmanc1", "Restricted waters", "mnav.squat_ukc"},
    {"deckmanc10", "Shallow water and squat", "mnav.squat_ukc"},
    {"deckmanc10", "Anchoring", "mnav.anchor_catenary"},
    {"deckmanc4", "Rescue and survivors", "mnav.intercept"},
    {"deckmanc10", "Boats and survivors in bad weather", "mnav.intercept"},
    {"deckmanc1", "Ocean tracks and sailings", "mnav.great_circle"},
    {"deckmanc1", "Ocean tracks and sailings", "mnav.sailings"},
    {"deckmanc1", "Areas of extensive tidal effects", "mnav.tidal_window"},
    {"deckmanc8", "Tidal calculations", "mnav.tidal_window"},
    {"deckmanc10", "Rivers, estuaries and restricted waters", "mnav.tidal_window"},
    {"deckmanc1", "Voyage planning for all conditions", "mnav.passage_timing"},
    {"deckmanc1", "Meteorological conditions and ice", "mnav.zone_draft"},
    {"deckmanc1", "Traffic separation schemes and VTS areas", "mnav.tss_crossing"},
    {"deckmanc10", "Traffic separation schemes and VTS areas", "mnav.tss_crossing"},
    {"deckmanc5", "COLREG: steering and sailing rules", "mnav.tss_crossing"},
    {"deckmanc2", "Celestial observations", "mnav.amplitude"},
    {"deckmanc3", "Compass error by observation", "mnav.amplitude"},
    {"deckmanc6", "Navigational systems: errors and operation", "mnav.amplitude"},
    {"deckmanc3", "Gyro compass errors", "mnav.gyro_steaming"},
    {"deckmanc6", "Navigational systems: errors and operation", "mnav.gyro_steaming"},
    {"deckmanc2", "Terrestrial observations", "mnav.distance_off"},
    {"deckmanc6", "Using all navigational data together", "mnav.distance_off"},
    {"deckmanc2", "Accuracy of the fix", "mnav.fix_error"},
    {"deckmanc6", "Using all navigational data together", "mnav.fix_error"},
    {"deckmanc2", "Electronic navigational aids", "mnav.sensor_errors"},
    {"deckmanc6", "Navigational systems: errors and operation", "mnav.sensor_errors"},
    {"deckmanc2", "Terrestrial observations", "mnav.current_triangle"},
    {"deckmanc8", "Ocean currents", "mnav.current_triangle"},
    {"deckmanc1", "Areas of extensive tidal effects", "mnav.current_triangle"},
    {"deckmanc5", "COLREG: steering and sailing rules", "mnav.avoid_action"},
    {"deckmanc6", "Radar and ARPA for command decisions", "mnav.avoid_action"},
    {"deckmanc1", "Restricted visibility", "mnav.avoid_action"},
    {"deckmanc9", "Emergency steering", "mnav.steering_test"},
    {"deckmanc10", "Propulsion and manoeuvring systems", "mnav.steering_test"},
    {"deckmanc9", "Emergency towing", "mnav.towing"},
    {"deckmanc10", "Heavy weather and towing", "mnav.towing"},
    {"deckmanc9", "Refloating", "mnav.grounding"},
    {"deckmanc9", "Collision and loss of watertight integrity", "mnav.flooding"},
    {"deckmanc8", "Weather systems and tropical revolving storms", "mnav.tropical_storm"},
    {"deckmanc1", "Meteorological conditions and ice", "mnav.tropical_storm"},
    {"deckmanc8", "Synoptic charts and forecasting", "mnav.geostrophic"},
    {"deckmanc5", "Principles of navigational watchkeeping", "mnav.anchor_watch"},
    {"deckmanc10", "Anchoring", "mnav.anchor_watch"},
    {"deckmanc6", "Navigational systems: errors and operation", "mnav.radar_ranges"},
    {"deckmanc2", "Electronic navigational aids", "mnav.radar_ranges"},
    {"deckmanc3", "Magnetic compass errors", "mnav.compass_comparison"},
    {"deckmanc6", "Using all navigational data together", "mnav.compass_comparison"},
    {"deckmanc4", "Search planning", "mnav.search_plan"},
    {"deckmanc2", "Celestial observations", "mnav.meridian_passage"},
    {"deckmanc5", "COLREG: lights and shapes", "mnav.light_arcs"},
    {"deckmanc3", "Magnetic compass errors", "mnav.deviation_card"},
    {"deckmanc3", "Principles of magnetic and gyro compasses", "mnav.gyro_drift"},
    {"deckmanc8", "Tide and current publications", "mnav.tidal_streams"},
    {"deckmanc10", "Rivers, estuaries and restricted waters", "mnav.tidal_streams"},
    {"deckmanc9", "Damage control assessment", "mnav.damage_pumping"},
    {"deckmanc6", "Using all navigational data together", "mnav.current_triangle"},
    {"deckmanc4", "Search planning", "mnav.current_triangle"},
    {"deckmanc8", "Synoptic charts and forecasting", "mnav.wave_stats"},
    {"deckmanc10", "Heavy weather and towing", "mnav.wave_stats"},
    {"deckmanc9", "Grounding", "mnav.upthrust"},
    {"deckmanc10", "Dry-docking", "mnav.upthrust"},
    {"deckmanc2", "Celestial observations", "mnav.star_azimuth"},
    {"deckmanc3", "Compass error by observation", "mnav.star_azimuth"},
    {"deckmanc5", "COLREG: lights and shapes", "mnav.special_lights"},
    {"deckmanc4", "Search patterns", "mnav.search_patterns"},
    {"deckmanc5", "Principles of navigational watchkeeping", "mnav.radar_ranges"},
    {"deckmanc2", "Celestial observations", "mnav.sight_intercept"},
    {"deckmanc3", "Magnetic compass errors", "mnav.compass_course"},
    {"deckmanc4", "SAR organisation and coordination", "mnav.sar_response"},
    {"deckmanc4", "Search planning", "mnav.radar_ranges"},
    {"deckmanc5", "Fitness for duty and hours of rest", "mnav.rest_record"},
    {"deckmanc9", "Collision and loss of watertight integrity", "mnav.bilging"},
    {"deckmanc8", "Weather systems and tropical revolving storms", "mnav.storm_track"},
    {"deckmanc3", "Magnetic compass errors", "mnav.deviation_analysis"},
    {"deckmanc4", "SAR communications", "mnav.sar_comms"},
    {"deckmanc2", "Accuracy of the fix", "mnav.gyro_steaming"},
    {"deckmanc5", "Principles of navigational watchkeeping", "mnav.fix_error"},
    {"deckmanc9", "Emergency towing", "mnav.wave_stats"},
    {"deckmanc4", "Search planning", "mnav.fix_error"},
    {"deckmanc5", "Principles of navigational watchkeeping", "mnav.compass_comparison"},
};

}  // namespace

// Returns the static template table.
std::span<const TemplateInfo> deckManagementNavigationTemplates() {
    return kTemplates;
}

// Returns the static table of uses.
std::span<const TemplateUse> deckManagementNavigationUses() {
    return kUses;
}

}  // namespace velmor::bankgen
