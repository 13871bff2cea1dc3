// Independent checks of the computed templates written for the deck operational level, navigation,
// watchkeeping, radar, ECDIS, emergencies and communications.

#include <string>
#include <tuple>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// Plotting in nautical miles (or knots): x east, y north.
struct P {
    double x, y;
};
P at(double bearing, double r) {
    return {r * std::sin(rad(bearing)), r * std::cos(rad(bearing))};
}
double brg(P a) {
    const double d = deg(std::atan2(a.x, a.y));
    return d < 0 ? d + 360.0 : d;
}
double norm(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}
bool has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}
// "1435" as minutes after midnight.
double clock(const std::string& s) {
    // Reads the first four characters as HHMM, so "1435" gives 14 * 60 + 35 = 875 minutes.
    // std::stoi throws if the first two characters are not digits.
    return std::stoi(s.substr(0, 2)) * 60.0 + std::stoi(s.substr(2, 2));
}
// Gives the gap between two clock times in minutes around a 24-hour dial, so predictions that
// cross midnight still compare. For example, 0010 (10) against 2350 (1430) gives |diff| 1420 and
// min(1420, 20) = 20. A prediction past 1440 also works: 10 against 1450 gives 0.
double clockGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 1440.0);
    return std::min(d, 1440.0 - d);
}
// CPA and TCPA (minutes) of a target at `pos` moving relative to own ship at `rel`.
std::pair<double, double> cpaOf(P pos, P rel) {
    // v2 is the squared relative speed. The target must have some relative motion, since v2
    // divides t.
    const double v2 = rel.x * rel.x + rel.y * rel.y;
    // t minimises |pos + rel·t|, found by setting the derivative of the squared distance to zero.
    // It is in hours because rel is in knots, and it is negative once the CPA has passed. For
    // example, pos (0, 10) with rel (0, -20) gives v2 = 400, t = 200 / 400 = 0.5 h, CPA 0 and TCPA
    // 30 minutes.
    const double t = -(pos.x * rel.x + pos.y * rel.y) / v2;
    const P c{pos.x + rel.x * t, pos.y + rel.y * t};
    return {std::hypot(c.x, c.y), t * 60.0};
}

}  // namespace

// Builds a map from template id to a checker lambda. Each lambda reads the generator's parameters
// from g.p, with p[0] choosing the question variant. It then recomputes the answer on its own and
// compares it with the answer text g.q.a, and for some templates with the question text g.q.ques.
CheckMap deckOperationalNavigationChecks() {
    CheckMap m;
    m["onav.cpa_tcpa"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Two plots of the target as bearing and range from own ship: p[1..2] first, p[3..4]
        // second, taken p[5] minutes apart.
        const P a = at(g.p[1], g.p[2]), b = at(g.p[3], g.p[4]);
        const double h = g.p[5] / 60.0;
        // Relative velocity in knots is the move between plots divided by the elapsed hours. A 2
        // nm move in 6 minutes (h = 0.1) gives 20 kn.
        const P rel{(b.x - a.x) / h, (b.y - a.y) / h};
        // CPA and TCPA are measured from the second plot, where the target is now.
        const auto [cpa, tcpa] = cpaOf(b, rel);
        if (v == 0)
            expectNumber(g, cpa);
        if (v == 1)
            expectNumber(g, tcpa);
        if (v == 2) {
            // The clock time of CPA is the second plot's time p[6] plus TCPA. It must match the
            // answer within half a minute on a 24-hour dial.
            EXPECT_LE(clockGap(clock(g.q.a), g.p[6] + tcpa), 0.5 + 1e-9) << g.q.a;
        }
        if (v == 3)
            expectNumber(g, std::hypot(rel.x, rel.y));
        if (v == 4) {
            // Rebuilds the closest point from TCPA, converted back to hours, so its bearing can be
            // checked.
            const P c{b.x + rel.x * tcpa / 60.0, b.y + rel.y * tcpa / 60.0};
            expectDirection(g, firstNumber(g.q.a), brg(c), 0.5 + 1e-9);
            // At the CPA the line of sight is square to the relative track.
            EXPECT_NEAR(angleDiff(brg(c), brg(rel)), 90.0, 1e-6);
        }
    };
    m["onav.target_vector"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Own ship's course and speed go through at() as a bearing and a magnitude, which gives
        // her velocity vector.
        const P own = at(g.p[1], g.p[2]);
        const P a = at(g.p[3], g.p[4]), b = at(g.p[5], g.p[6]);
        const double h = g.p[7] / 60.0;
        // The target's true vector is her relative vector plus own ship's vector. A relative (0,
        // -20) plus own (0, 15) gives (0, -5): heading 180 at 5 kn.
        const P truth{(b.x - a.x) / h + own.x, (b.y - a.y) / h + own.y};
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), brg(truth), 0.5 + 1e-9);
        if (v == 1)
            expectNumber(g, std::hypot(truth.x, truth.y));
        if (v == 2) {
            // Aspect: own ship's bearing from the target, relative to the target's heading.
            double rel = norm(brg(P{-b.x, -b.y}) - brg(truth));
            // Past 180 own ship lies on the target's port side, which is Red, and the angle is
            // folded back: 300 becomes Red 60.
            const bool red = rel > 180.0;
            if (red)
                rel = 360.0 - rel;
            // rfind with position 0 passes only when the answer starts with the colour word.
            EXPECT_EQ(g.q.a.rfind(red ? "Red" : "Green", 0), 0u) << g.q.a;
            EXPECT_NEAR(firstNumber(g.q.a), rel, 0.5 + 1e-9) << g.q.a;
        }
    };
    m["onav.relative_motion"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const P own = at(g.p[1], g.p[2]), tgt = at(g.p[3], g.p[4]);
        // The relative vector is the target's true vector minus own ship's.
        const P rel{tgt.x - own.x, tgt.y - own.y};
        const double t = g.p[5] / 60.0;
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), brg(rel), 0.5 + 1e-9);
        if (v == 1)
            expectNumber(g, std::hypot(rel.x, rel.y));
        if (v == 2) {
            // The expected movement has own ship's speed times the hours and the reciprocal of her
            // course, the same as relative motion with no target vector.
            expectNumber(g, g.p[2] * t);
            // The direction is read from the first number after "towards", because the distance
            // comes earlier in the answer.
            expectDirection(g, firstNumber(g.q.a.substr(g.q.a.find("towards"))), g.p[1] + 180.0,
                            0.5 + 1e-9);
        }
        if (v == 3)
            expectNumber(g, std::hypot(rel.x, rel.y) * t);
    };
    m["onav.trial_manoeuvre"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // pos is the target's present plot and tgt her true vector. p[5..6] are own ship's present
        // course and speed, and p[7..8] her trial course and speed.
        const P pos = at(g.p[1], g.p[2]), tgt = at(g.p[3], g.p[4]), own = at(g.p[7], g.p[8]);
        const auto [cpa, tcpa] = cpaOf(pos, P{tgt.x - own.x, tgt.y - own.y});
        // Variant 1 must be a speed reduction on the same course. Every other variant keeps the
        // speed and alters only the course.
        EXPECT_TRUE(v == 1 ? (g.p[7] == g.p[5] && g.p[8] < g.p[6]) : g.p[8] == g.p[6]);
        // Variants 0 and 1 state the new CPA, and the others its TCPA.
        if (v < 2)
            expectNumber(g, cpa);
        else
            expectNumber(g, tcpa);
        // The alteration must open the CPA for the trial to make sense.
        const P old = at(g.p[5], g.p[6]);
        // The trial CPA must be larger than the CPA from the same position with the present
        // vector.
        EXPECT_GT(cpa, cpaOf(pos, P{tgt.x - old.x, tgt.y - old.y}).first);
    };
    m["onav.vector_time"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] * g.p[2] / 60.0);
        if (v == 1)
            expectNumber(g, g.p[3] / g.p[1] * 60.0);
        if (v == 2) {
            // A fixed buoy appears to move against the stream on sea-stabilised vectors.
            expectNumber(g, g.p[1] * g.p[2] / 60.0);
            // As above, the direction is the first number after "towards".
            expectDirection(g, firstNumber(g.q.a.substr(g.q.a.find("towards"))), g.p[3] + 180.0,
                            0.5 + 1e-9);
        }
    };
    m["onav.bearing_drift"] = [](const Generated& g) {
        // r1 and r2 are the angles between the heading p[1] and the first and second compass
        // bearings.
        const double r1 = angleDiff(g.p[2], g.p[1]), r2 = angleDiff(g.p[3], g.p[1]);
        if (g.p[0] == 0) {
            // An unchanged angle means steady. A growing angle from the heading maps to passing
            // astern, and a shrinking one to passing ahead.
            const char* want = r2 == r1 ? "steady" : r2 > r1 ? "pass astern" : "pass ahead";
            EXPECT_TRUE(has(g.q.a, want)) << g.q.ques << " -> " << g.q.a;
        } else {
            // The bearing drift is the change in angle divided by the interval p[4].
            expectNumber(g, std::fabs(r2 - r1) / g.p[4]);
        }
        EXPECT_LT(g.p[6], g.p[5]);  // the range closes
    };
    m["onav.parallel_index"] = [](const Generated& g) {
        // The parallel index is range × sin(angle between track p[1] and mark bearing p[2]), the
        // mark's square-off distance from the track. At 4 nm and 30° off it is 2 nm.
        const double pi = g.p[3] * std::sin(rad(angleDiff(g.p[2], g.p[1])));
        if (g.p[0] == 0) {
            expectNumber(g, pi);
        } else {
            // The off-track distance is the gap between the planned index and the observed index
            // p[4].
            expectNumber(g, std::fabs(pi - g.p[4]));
            // Mark to starboard of the track and echo too close: the ship is to starboard.
            const bool markStbd = norm(g.p[2] - g.p[1]) < 180.0;
            const bool tooClose = g.p[4] < pi;
            // Comparing the two flags covers both cases that put the ship to starboard. The other
            // case is a mark to port with the echo further than planned.
            EXPECT_TRUE(has(g.q.a, markStbd == tooClose ? "to starboard" : "to port")) << g.q.a;
        }
    };
    m["onav.give_way"] = [](const Generated& g) {
        // hdg is own heading, rel the other vessel's relative bearing, other her heading and wind
        // the direction in p[4].
        const double hdg = g.p[1], rel = g.p[2], other = g.p[3], wind = g.p[4];
        // Own ship's relative bearing as seen from the other vessel is the reverse of the true
        // bearing to her, minus her heading. For example, hdg 000, rel 045 and other 270 give 45 +
        // 180 − 270 = −45, which becomes 315.
        const double seenFromHer = norm(hdg + rel + 180.0 - other);
        // Abaft means more than 22.5° abaft the beam on either side, that is, between 112.5 and
        // 247.5 relative.
        auto abaft = [](double r) { return r > 112.5 && r < 247.5; };
        if (g.p[0] == 0) {
            std::string want;
            // The cases are tested in order: head-on, then own ship overtaking, then being
            // overtaken, then crossing. A bearing that fits two cases takes the first.
            if (angleDiff(rel, 0) <= 6 && angleDiff(seenFromHer, 0) <= 6)
                want = "Head-on";
            else if (abaft(seenFromHer))
                want = "Own ship is overtaking";
            else if (abaft(rel))
                want = "other vessel is overtaking";
            else
                want = rel < 180 ? "Own ship keeps out" : "Own ship stands on";
            EXPECT_TRUE(has(g.q.a, want)) << g.q.ques << " -> " << g.q.a;
        } else {
            // Each flag is true when the wind direction lies within 180° clockwise of that
            // vessel's heading.
            const bool ownStbd = norm(wind - hdg) < 180, otherStbd = norm(wind - other) < 180;
            std::string want;
            // On different sides, the answer names the vessel with the wind on her port side as
            // the one that keeps out.
            if (ownStbd != otherStbd) {
                want = ownStbd ? "The other vessel keeps out of the way: she has the wind on her "
                                 "port side"
                               : "Own ship keeps out of the way: she has the wind on her port";
            } else {
                // On the same side, a positive dot product of the other vessel's direction with
                // the unit vector towards bearing wind means she lies towards that side. The code
                // treats that as windward.
                const P o = at(hdg + rel, 1.0), w = at(wind, 1.0);
                const bool otherUpwind = o.x * w.x + o.y * w.y > 0;
                want = otherUpwind ? "The other vessel keeps out of the way: she is to windward"
                                   : "Own ship keeps out of the way: she is to windward";
            }
            EXPECT_TRUE(has(g.q.a, want)) << g.q.ques << " -> " << g.q.a;
        }
    };
    m["onav.colreg_lights"] = [](const Generated& g) {
        // v picks the variant: 0 and 1 are lights, 2 and 3 are day shapes. i is the vessel type
        // and indexes every table in this lambda. a is the aspect: 0 both sidelights, 1 green, 2
        // red, 3 sternlight.
        const int v = int(g.p[0]), i = int(g.p[1]), a = int(g.p[2]);
        if (v <= 1) {
            // What each vessel shows all round, written here from Rules 23 to 29.
            static const char* const kAllRound[] = {"",
                                                    "",
                                                    "",
                                                    "",
                                                    "two all-round red",
                                                    "red, white and red",
                                                    "green over white",
                                                    "red over white",
                                                    "white over red",
                                                    "three all-round red"};
            // kMasthead holds the count of masthead lights per vessel type, in the same order as
            // kAllRound and kWho.
            static const int kMasthead[] = {2, 0, 2, 3, 0, 2, 1, 0, 0, 2};
            // Variant 0 states the lights in the answer, and variant 1 states them in the
            // question. The text is lower-cased so the table phrases match.
            std::string text = v == 0 ? g.q.a : g.q.ques;
            for (auto& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Only types with a phrase in kAllRound get this check.
            if (*kAllRound[i]) {
                EXPECT_TRUE(has(text, kAllRound[i])) << text;
            }
            // Masthead lights are expected only from ahead or abeam (a < 3), and only for a type
            // that has any. EXPECT_EQ also fails when "masthead" appears where it should not.
            const bool mast = a < 3 && kMasthead[i] > 0;
            EXPECT_EQ(has(text, "masthead"), mast) << text;
            if (mast && kMasthead[i] == 3) {
                EXPECT_TRUE(has(text, "three masthead")) << text;
            }
            // Each sidelight or sternlight phrase must appear on exactly its own aspect and on no
            // other.
            EXPECT_EQ(has(text, "red and green sidelights"), a == 0) << text;
            EXPECT_EQ(has(text, "a green sidelight"), a == 1) << text;
            EXPECT_EQ(has(text, "a red sidelight"), a == 2) << text;
            EXPECT_EQ(has(text, "sternlight"), a == 3) << text;
            // A towing light is expected only from astern and only for types 2 and 3, the tows.
            EXPECT_EQ(has(text, "towing light"), a == 3 && (i == 2 || i == 3)) << text;
            if (v == 1) {
                static const char* const kWho[] = {"power-driven vessel of 50 m",
                                                   "sailing vessel",
                                                   "tow of 200 m or less",
                                                   "tow exceeding 200 m",
                                                   "not under command",
                                                   "restricted",
                                                   "trawling",
                                                   "fishing (not trawling)",
                                                   "pilot vessel",
                                                   "constrained"};
                // Variant 1 asks what vessel shows the lights, so the answer must name the type.
                EXPECT_TRUE(has(g.q.a, kWho[i])) << g.q.a;
            }
        } else {
            static const char* const kVessel[] = {
                "anchor",  "aground", "not under command", "restricted",
                "draught", "fishing", "exceeding 200 m",   "under sail"};
            static const char* const kShape[] = {
                "One ball",   "Three balls", "Two balls",       "A ball, a diamond",
                "A cylinder", "Two cones",   "A diamond shape", "A cone, apex downwards"};
            // Variant 2 gives the shape in the answer, and variant 3 gives it in the question, so
            // the two roles swap.
            const std::string& shape = v == 2 ? g.q.a : g.q.ques;
            const std::string& vessel = v == 2 ? g.q.ques : g.q.a;
            std::string s = kShape[i];
            // In the question the shape follows other words, so its capital is lowered before
            // matching.
            if (v == 3)
                s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
            EXPECT_TRUE(has(shape, s)) << shape;
            EXPECT_TRUE(has(vessel, kVessel[i])) << vessel;
        }
    };
    m["onav.colreg_sound"] = [](const Generated& g) {
        // Signal and meaning pairs, from Rules 34 and 35.
        static const std::pair<const char*, const char*> kPairs[] = {
            {"one short blast", "starboard"},
            {"two short blasts", "to port"},
            {"three short blasts", "astern propulsion"},
            {"five short", "oubt"},
            {"two prolonged blasts followed by one short", "your starboard side"},
            {"two prolonged blasts followed by two short", "your port side"},
            {"one prolonged, one short, one prolonged", "greement"},
            {"bend", "bend"},
            {"one prolonged blast at intervals", "making way through"},
            {"two prolonged blasts in succession", "making no way"},
            {"followed by two short blasts at intervals", "not under command"},
            {"followed by three short blasts", "last vessel of a tow"},
            {"rapid ringing of a bell for about 5", "less than 100 m at anchor"},
            {"gong", "100 m or more at anchor"},
            {"three distinct strokes", "aground"},
            {"four short blasts", "pilot vessel"}};
        // p[1] picks the signal and meaning pair. When p[0] is 0 the signal is in the question and
        // the meaning in the answer; otherwise they are reversed.
        const auto& [signal, meaning] = kPairs[int(g.p[1])];
        const std::string& sig = g.p[0] == 0 ? g.q.ques : g.q.a;
        const std::string& mean = g.p[0] == 0 ? g.q.a : g.q.ques;
        std::string s = signal;
        // When the signal opens the answer its first letter is capitalised. Either form is
        // accepted.
        if (g.p[0] == 1)
            s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        EXPECT_TRUE(has(sig, s) || has(sig, signal)) << sig;
        // The meaning is matched as a fragment, so the answer may word things around it.
        EXPECT_TRUE(has(mean, meaning)) << mean;
    };
    m["onav.watch_time"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double change = g.p[1], s = g.p[2];  // change + retarded, minutes
        if (v == 0) {
            // A 240-minute four-hour watch grows by the clock change. A 30-minute retard gives 270
            // minutes, shown as 4 h 30 min.
            EXPECT_NEAR(hoursMinutesText(g.q.a), 240.0 + change, 1e-9) << g.q.a;
        }
        if (v == 1)
            expectNumber(g, s * (240.0 + change) / 60.0);
        if (v == 2)
            expectNumber(g, s * (24.0 + change / 60.0));
        if (v == 3)
            expectNumber(g, g.p[3] / (24.0 + change / 60.0));
        // The question mentions "retarded" exactly when the change is positive.
        EXPECT_EQ(has(g.q.ques, "retarded"), change > 0) << g.q.ques;
    };
    m["onav.vts_report"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // d is the distance, s the speed, now the present clock time in minutes and k a number of
        // minutes.
        const double d = g.p[1], s = g.p[2], now = g.p[3], k = g.p[4];
        if (v == 0) {
            // ETA is now plus d / s hours. At 1000 (600), 15 nm at 12 kn adds 75 minutes, giving
            // 675, which is 1115.
            EXPECT_LE(clockGap(clock(g.q.a), now + d / s * 60.0), 0.5 + 1e-9) << g.q.a;
        }
        if (v == 1) {
            // The report time is k minutes before that ETA.
            EXPECT_LE(clockGap(clock(g.q.a), now + d / s * 60.0 - k), 0.5 + 1e-9) << g.q.a;
        }
        if (v == 2)
            expectNumber(g, d / (k / 60.0));
        if (v == 3)
            expectNumber(g, s * k / 60.0);
    };
    m["onav.tss_crossing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // lane is the lane direction, s the speed, w the lane width and c a signed stream rate
        // along the lane.
        const double lane = g.p[1], s = g.p[2], w = g.p[3], c = g.p[4];
        // p[5] multiplies 90°, so ±1 gives a heading square to the lane on one side or the other.
        const double heading = norm(lane + 90.0 * g.p[5]);
        if (v == 0) {
            expectDirection(g, firstNumber(g.q.a), heading, 0.5 + 1e-9);
            // The heading lies within 90° of the port she is crossing towards.
            const double port = firstNumber(g.q.ques.substr(g.q.ques.find("port bearing")));
            EXPECT_LT(angleDiff(port, heading), 90.0);
        }
        if (v == 1)
            expectNumber(g, w / s * 60.0);
        if (v == 2)
            expectNumber(g, std::fabs(c) * w / s);
        if (v == 3) {
            // The ground track is the through-water vector plus the stream along the lane. A
            // negative c sets her against the lane direction.
            const P through = at(heading, s), stream = at(lane, c);
            expectDirection(g, firstNumber(g.q.a),
                            brg(P{through.x + stream.x, through.y + stream.y}), 0.5 + 1e-9);
        }
    };
    m["onav.bearing_words"] = [](const Generated& g) {
        // p[2] counts points of 11.25° each, with the sign giving the side: positive is starboard.
        const double rel = g.p[2] * 11.25;
        if (g.p[0] == 0) {
            // The true bearing is heading plus relative: heading 100 with 3 points to starboard
            // gives 133.75. The tolerance is 0.05°.
            expectDirection(g, firstNumber(g.q.a), g.p[1] + rel, 0.05 + 1e-9);
        } else {
            const int a = int(std::fabs(g.p[2]));
            EXPECT_TRUE(has(g.q.a, g.p[2] > 0 ? "starboard" : "port")) << g.q.a;
            // Under 8 points must say "bow", and over 8 must say "abaft" or "quarter". Exactly 8
            // points is abeam and needs neither.
            EXPECT_EQ(has(g.q.a, "bow"), a < 8) << g.q.a;
            EXPECT_EQ(has(g.q.a, "abaft") || has(g.q.a, "quarter"), a > 8) << g.q.a;
            // "Broad" appears only at 4 and 12 points.
            EXPECT_EQ(has(g.q.a, "Broad"), a == 4 || a == 12) << g.q.a;
        }
    };
    // ---- ECDIS and position
    m["onav.safety_contour"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double dr = g.p[1];
        double depth = 0;
        // Variants 0 and 1 use the plain sum of dr, p[2] and p[3].
        if (v <= 1)
            depth = dr + g.p[2] + g.p[3];
        // The middle term grows with the square of p[4]: p[2] = 2 and p[4] = 10 add 2.
        if (v == 2)
            depth = dr + g.p[2] * g.p[4] * g.p[4] / 100.0 + g.p[3];
        // dr is scaled up by the percentage p[3] before adding p[2]: 10 × 1.1 + 2 = 13.
        if (v == 3)
            depth = dr * (1.0 + g.p[3] / 100.0) + g.p[2];
        if (v != 1) {
            expectNumber(g, depth);
        } else {
            // The next deeper contour of 5, 10, 15, 20, 30, 50 and 100 m.
            const double shown = std::round(depth * 10.0) / 10.0;
            double want = 100;
            // The scan runs from deep to shallow, so the last value assigned is the smallest
            // contour not below the depth. At 12.3, 50, 30, 20 and 15 are assigned and 10 is not,
            // giving 15. Depths above 50 keep 100.
            for (double c : {50.0, 30.0, 20.0, 15.0, 10.0, 5.0})
                if (c >= shown)
                    want = c;
            EXPECT_EQ(firstNumber(g.q.a), want) << g.q.ques << " -> " << g.q.a;
        }
    };
    m["onav.xtd"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double off = g.p[2] - g.p[1];
        // off is the angle between the track p[1] and the bearing p[2] along which the ship lies
        // at p[3]. x is her cross-track distance, positive to starboard, and along is her progress
        // along the track.
        const double x = g.p[3] * std::sin(rad(off)), along = g.p[3] * std::cos(rad(off));
        if (v == 0) {
            expectNumber(g, std::fabs(x));
            EXPECT_TRUE(has(g.q.a, x > 0 ? "starboard" : "port")) << g.q.a;
        }
        if (v == 1)
            expectNumber(g, (g.p[4] - std::fabs(x)) / g.p[5] * 60.0);
        if (v == 2)
            expectNumber(g, g.p[4] / 2.0 - g.p[5] / 2.0 - g.p[6]);
        if (v == 3)
            expectNumber(g, g.p[6] - along);
    };
    m["onav.ecdis_scale"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0)
            expectNumber(g, g.p[1] / g.p[2]);
        if (v == 1)
            expectNumber(g, g.p[3] * g.p[2] / 100.0 / 1852.0);
        if (v == 2)
            expectNumber(g, 1852.0 * 100.0 / g.p[2]);
        EXPECT_GT(g.p[1], g.p[2]);  // the display is always larger scale than compiled
    };
    m["onav.look_ahead"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double s = g.p[1], t = g.p[2], d = g.p[3];
        if (v == 0)
            expectNumber(g, s * t / 60.0);
        if (v == 1 || v == 2)
            expectNumber(g, d / s * 60.0);
        if (v == 3)
            expectNumber(g, s * t / 60.0 + d);
    };
    m["onav.radar_fix"] = [](const Generated& g) {
        // Position = mark moved along the reciprocal bearing; minutes of arc from the text.
        auto angle = [](const std::string& s) {
            std::size_t end = 0;
            const double d = firstNumber(s, &end);
            // firstNumber reports where the degrees end. The minutes are parsed from two
            // characters later, and stod stops at the first character that is not part of a
            // number.
            const double mins = std::stod(s.substr(end + 2));
            // A south or west hemisphere letter makes the value negative.
            const bool neg = s.find(" S") != std::string::npos || s.find(" W") != std::string::npos;
            return (d + mins / 60.0) * (neg ? -1 : 1);
        };
        const double lat = g.p[1], lon = g.p[2], b = g.p[3], r = g.p[4];
        // dlat in degrees is range × cos(reciprocal bearing) / 60, because one minute of latitude
        // is one nautical mile.
        const double dlat = r * std::cos(rad(b + 180.0)) / 60.0;
        const double mid = lat + dlat / 2.0;
        // The departure becomes difference of longitude by dividing by cos(mid-latitude): 60 nm
        // east at latitude 60° gives 120', which is 2°.
        const double dlon = r * std::sin(rad(b + 180.0)) / std::cos(rad(mid)) / 60.0;
        const double want = g.p[0] == 0 ? lat + dlat : lon + dlon;
        // The tolerance is 0.05 minute of arc.
        EXPECT_NEAR(angle(g.q.a), want, 0.05 / 60.0 + 1e-9) << g.q.ques << " -> " << g.q.a;
    };
    m["onav.course_to_steer"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // track is the course to make good, s the speed through water, set and rate the current
        // and lw the leeway.
        const double track = g.p[1], s = g.p[2], set = g.p[3], rate = g.p[4], lw = g.p[5];
        // Solve the current triangle by search: the heading whose ground track is the course.
        double best = 0, bestErr = 1e9;
        // Scans 6001 headings from 30° either side of the track in 0.01° steps. The answer must
        // therefore lie within 30° of the track.
        for (int i = -3000; i <= 3000; ++i) {
            const double h = track + i * 0.01;
            const P gv{s * std::sin(rad(h)) + rate * std::sin(rad(set)),
                       s * std::cos(rad(h)) + rate * std::cos(rad(set))};
            const double err = angleDiff(brg(gv), track);
            if (err < bestErr) {
                bestErr = err;
                best = h;
            }
        }
        const P gv{s * std::sin(rad(best)) + rate * std::sin(rad(set)),
                   s * std::cos(rad(best)) + rate * std::cos(rad(set))};
        // The speed made good along the track at the chosen heading.
        const double smg = std::hypot(gv.x, gv.y);
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), best, 0.06);
        if (v == 1)
            expectNumber(g, smg);
        if (v == 2) {
            // The time to run p[6] at the speed made good, in minutes, within 0.6 minutes.
            EXPECT_NEAR(hoursMinutesText(g.q.a), g.p[6] / smg * 60.0, 0.6) << g.q.a;
        }
        if (v == 3)
            expectDirection(g, firstNumber(g.q.a), best - lw, 0.06);
    };
    m["onav.bow_angle"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // run is the distance between the two bow angles a1 and a2: speed × minutes / 60.
        const double run = g.p[1] * g.p[2] / 60.0, a1 = g.p[3], a2 = g.p[4];
        // Sine rule in the triangle of the two positions and the light.
        const double d2 = run * std::sin(rad(a1)) / std::sin(rad(a2 - a1));
        if (v == 0) {
            // Doubling the angle on the bow makes an isosceles triangle, so the distance off
            // equals the run.
            EXPECT_EQ(a2, 2 * a1);
            expectNumber(g, run);
        }
        if (v == 1) {
            // The four-point bearing, 45° then 90°, is a special case of doubling.
            EXPECT_TRUE(a1 == 45 && a2 == 90);
            expectNumber(g, run);
        }
        if (v == 2)
            expectNumber(g, d2);
        if (v == 3)
            expectNumber(g, d2 * std::sin(rad(a2)));
        EXPECT_LE(a2, 90.0);
    };
    m["onav.wheel_over"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The size of the alteration.
        const double alter = angleDiff(g.p[1], g.p[2]);
        double r = g.p[3];
        // Variant 2 derives the radius from the speed p[4] and the rate of turn p[5] per minute,
        // converted to radians per hour. At 12 kn and 30° per minute, 1800°/h is 31.4 rad/h,
        // giving about 0.38 nm.
        if (v == 2)
            r = g.p[4] / (g.p[5] * 60.0 * kPiT / 180.0);
        // The wheel-over distance is r × tan(alteration / 2): radius 0.5 nm and 60° give 0.5 × tan
        // 30° ≈ 0.29 nm.
        const double wo = r * std::tan(rad(alter / 2.0));
        if (v == 1)
            expectNumber(g, wo / g.p[4] * 60.0);
        else
            expectNumber(g, wo);
    };
    // ---- emergencies
    m["onav.sar_datum"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // c is the current vector. w is built on p[3] + 180, so the leeway vector runs opposite to
        // the direction p[3]. The total drift d is their sum.
        const P c = at(g.p[1], g.p[2]), w = at(g.p[3] + 180.0, g.p[4]);
        const P d{c.x + w.x, c.y + w.y};
        const double h = g.p[5];
        if (v == 0)
            expectNumber(g, std::hypot(d.x, d.y) * h);
        if (v == 1)
            expectDirection(g, firstNumber(g.q.a), brg(d), 0.5 + 1e-9);
        if (v == 2)
            expectNumber(g, std::hypot(d.x, d.y) * (h + g.p[6] / g.p[7]));
        if (v == 3)
            expectNumber(g, g.p[2] * h);
    };
    m["onav.rescue_course"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // dlat is in minutes. The departure uses the cosine of the mean latitude.
        const double dlat = (g.p[3] - g.p[1]) * 60.0;
        const double dep = (g.p[4] - g.p[2]) * 60.0 * std::cos(rad((g.p[1] + g.p[3]) / 2.0));
        const double dist = std::hypot(dlat, dep);
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), brg(P{dep, dlat}), 0.5 + 1e-9);
        if (v == 1)
            expectNumber(g, dist);
        if (v == 2) {
            // The arrival time is p[6] plus the distance at p[5] knots.
            EXPECT_LE(clockGap(clock(g.q.a), g.p[6] + dist / g.p[5] * 60.0), 0.5 + 1e-9) << g.q.a;
        }
        if (v == 3)
            expectNumber(g, dist / g.p[7]);
    };
    m["onav.mob_return"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The distance run at p[1] knots for p[2] minutes before the turn.
        const double d = g.p[1] * g.p[2] / 60.0;
        if (v == 0)
            expectNumber(g, d);
        if (v == 1)
            expectNumber(g, d / g.p[3] * 60.0);
        if (v == 2)  // ship and person drift alike: the reciprocal, whatever the current
            expectDirection(g, firstNumber(g.q.a), g.p[4] + 180.0, 0.5 + 1e-9);
    };
    m["onav.flooding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Orifice flow, 0.6 × π/4 × (p[1]/100)² × √(2·9.81·p[2]), is scaled by 3600 to an hourly
        // rate. With p[1] = 10 and p[2] = 4 it gives about 150.
        const double q = 0.6 * kPiT / 4.0 * std::pow(g.p[1] / 100.0, 2) *
                         std::sqrt(2.0 * 9.81 * g.p[2]) * 3600.0;
        if (v == 0)
            expectNumber(g, q);
        if (v == 1 || v == 2)
            expectNumber(g, g.p[3] * g.p[4] / (q - g.p[5]) * 60.0);
        if (v == 3)
            expectNumber(g, g.p[6] / 100.0 * g.p[8] * g.p[4] * 60.0 / g.p[7]);
    };
    m["onav.grounding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double tpc = g.p[1];
        if (v == 0)
            expectNumber(g, (g.p[2] - g.p[3]) * 100.0 * tpc);
        if (v == 1)
            expectNumber(g, g.p[3] * tpc);
        if (v == 2)
            expectNumber(g, g.p[2] + g.p[3] - g.p[4]);
    };
    m["onav.port_fire"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // p[1] × p[2] × 1.025 gives tonnes per hour at seawater density 1.025.
        const double perHour = g.p[1] * g.p[2] * 1.025;
        if (v == 0)
            expectNumber(g, perHour * g.p[3]);
        if (v == 1)
            expectNumber(g, perHour * g.p[3] / g.p[4]);
        if (v == 2)
            expectNumber(g, g.p[5] / perHour * 60.0);
        if (v == 3)
            expectNumber(g, 1.025 * g.p[6] * std::pow(g.p[7], 3) / 12.0 / g.p[8]);
    };
    m["onav.passenger_lsa"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const int total = int(g.p[1]), pax = int(g.p[2]), raft = int(g.p[3]);
        // Whole numbers rounded up, in integer arithmetic.
        const int want[] = {(total + 1) / 2, (total + 4 * raft - 1) / (4 * raft), (pax + 9) / 10,
                            (total + 19) / 20};
        // v indexes want directly, so only variants 0 to 3 are valid.
        EXPECT_EQ(firstNumber(g.q.a), want[v]) << g.q.ques << " -> " << g.q.a;
    };
    m["onav.parallel_sweep"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // The number of legs is the area width p[2] over the track spacing p[3], rounded to the
        // nearest whole number.
        const double legs = std::round(g.p[2] / g.p[3]);
        if (v == 0)
            expectNumber(g, legs);
        if (v == 1)
            expectNumber(g, legs * g.p[1]);
        if (v == 2)
            expectNumber(g, legs * g.p[1] / g.p[4]);
        if (v == 3)
            expectNumber(g, g.p[1] / (g.p[4] * g.p[5]));
    };
    m["onav.damage_list"] = [](const Generated& g) {
        const double moment = g.p[1] * g.p[2];
        // The heeling moment is weight × lever, and the list is atan(moment / (p[3] × p[4])). 50 ×
        // 10 over 10000 × 0.5 gives atan 0.1 ≈ 5.7°.
        if (g.p[0] == 0)
            expectNumber(g, deg(std::atan(moment / (g.p[3] * g.p[4]))));
        else
            expectNumber(g, moment / g.p[5]);
    };
    m["onav.sector_search"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v <= 1)
            expectDirection(g, firstNumber(g.q.a), g.p[1] + 120.0 * (v + 1), 1e-9);
        if (v == 2)
            expectNumber(g, g.p[2] / g.p[3] * 60.0);
        // Three legs of length p[2] at speed p[3], in minutes.
        if (v == 3)
            expectNumber(g, 3.0 * g.p[2] / g.p[3] * 60.0);
    };
    // ---- English, signals and messages
    m["onav.light_character"] = [](const Generated& g) {
        // k picks the rhythm, n is the count of flashes and period is in p[4].
        const int v = int(g.p[0]), k = int(g.p[1]), n = int(g.p[2]);
        const double period = g.p[4];
        static const char* const kRhythm[] = {"single flash",       "flashes",      "long flash",
                                              "single occultation", "occultations", "equal periods",
                                              "quick flashes"};
        static const char* const kColour[] = {"white", "red", "green", "yellow"};
        if (v == 0) {
            std::string a = g.q.a;
            // The answer opens with the rhythm, so its capital is lowered before matching.
            a[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(a[0])));
            EXPECT_TRUE(has(a, kRhythm[k])) << g.q.a;
            EXPECT_TRUE(has(g.q.a, kColour[int(g.p[3])])) << g.q.a;
        }
        if (v == 1) {
            static const char* const kPart[] = {"period", "elevation", "nominal range"};
            // p[7] picks which part of the light description is asked about.
            EXPECT_TRUE(has(g.q.a, kPart[int(g.p[7])])) << g.q.a;
        }
        if (v == 2)
            expectNumber(g, n * 60.0 / period);
        if (v == 3) {
            // Variant 3 is only for "equal periods", where the light shows for half the period.
            EXPECT_EQ(k, 5);
            expectNumber(g, period / 2.0);
        }
    };
    m["onav.chart_abbrev"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        static const char* const kQ[] = {"f", "m", "c", "so", "h"};
        static const char* const kQw[] = {"fine", "medium", "coarse", "soft", "hard"};
        static const char* const kM[] = {"S", "M", "Cy", "Si", "St", "G", "P", "R", "Co", "Sh"};
        static const char* const kMw[] = {"sand",   "mud",     "clay", "silt",  "stones",
                                          "gravel", "pebbles", "rock", "coral", "shells"};
        static const char* const kD[] = {"PA", "PD", "ED", "SD", "Rep", "Obstn", "Wk", "Foul"};
        static const char* const kDw[] = {"osition approximate",
                                          "osition doubtful",
                                          "xistence doubtful",
                                          "ounding doubtful",
                                          "eported",
                                          "bstruction",
                                          "reck",
                                          "oul ground"};
        const int q = int(g.p[1]), mm = int(g.p[2]), d = int(g.p[3]);
        // A negative q leaves out the quality prefix. With q = 0 and mm = 0 the code is "fS" and
        // the words are "fine sand".
        const std::string code = std::string(q < 0 ? "" : kQ[q]) + kM[mm];
        const std::string words = std::string(q < 0 ? "" : std::string(kQw[q]) + " ") + kMw[mm];
        auto lower = [](std::string s) {
            for (auto& c : s)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return s;
        };
        if (v == 0) {
            // The question must quote the code.
            EXPECT_TRUE(has(g.q.ques, "\"" + code + "\"")) << g.q.ques;
            // The whole answer, lower-cased, must equal the words exactly.
            EXPECT_EQ(lower(g.q.a), words) << g.q.a;
        }
        if (v == 1) {
            EXPECT_EQ(g.q.a, code) << g.q.ques;
        }
        if (v == 2) {
            EXPECT_TRUE(has(g.q.a, kDw[d])) << g.q.a;
        }
        if (v == 3) {
            EXPECT_EQ(g.q.a, "\"" + std::string(kD[d]) + "\"") << g.q.ques;
        }
    };
    m["onav.weather_terms"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {
            // The change is rounded to 0.1 before the bands. For example, 1012.0 to 1009.2 is
            // −2.8, which gives "Falling".
            const double c = std::round((g.p[2] - g.p[1]) * 10.0) / 10.0, a = std::fabs(c);
            const std::string dir = c > 0 ? "Rising" : "Falling";
            const std::string want = a < 0.1    ? "Steady"
                                     : a <= 1.5 ? dir + " slowly"
                                     : a <= 3.5 ? dir
                                     : a <= 6.0 ? dir + " quickly"
                                                : dir + " very rapidly";
            EXPECT_EQ(g.q.a, want) << g.q.ques;
        }
        if (v == 1) {
            // The signed turn lies in (−180, 180]. From 350 to 010, 20 + 540 gives 560; fmod gives
            // 200, minus 180 gives 20, so it is veering.
            const double turn = std::fmod(g.p[2] - g.p[1] + 540.0, 360.0) - 180.0;
            EXPECT_TRUE(has(g.q.a, turn > 0 ? "Veering" : "Backing")) << g.q.ques;
            EXPECT_TRUE(has(g.q.a, g.p[4] > g.p[3] ? "increasing" : "decreasing")) << g.q.ques;
        }
        if (v == 2) {
            const double nm = g.p[1];
            // The first band tests p[1] × 1852 below 1000 m. The later bands test nautical miles
            // directly.
            EXPECT_EQ(g.q.a, nm * 1852 < 1000 ? "Very poor"
                             : nm < 2         ? "Poor"
                             : nm <= 5        ? "Moderate"
                                              : "Good");
        }
        if (v == 3) {
            // Below 6 is "Imminent", 6 to 12 is "Soon" and more is "Later".
            EXPECT_EQ(g.q.a, g.p[1] < 6 ? "Imminent" : g.p[1] <= 12 ? "Soon" : "Later");
        }
        if (v == 4) {
            const double h = g.p[1];
            EXPECT_EQ(g.q.a, h <= 0.1    ? "Calm (rippled)"
                             : h <= 0.5  ? "Smooth"
                             : h <= 1.25 ? "Slight"
                             : h <= 2.5  ? "Moderate"
                             : h <= 4    ? "Rough"
                             : h <= 6    ? "Very rough"
                             : h <= 9    ? "High"
                                         : "Very high");
        }
    };
    m["onav.ics_single"] = [](const Generated& g) {
        // Letter, Morse and a word of the meaning, from the International Code of Signals.
        static const std::tuple<char, const char*, const char*> kL[] = {
            {'A', ".-", "diver"},
            {'B', "-...", "dangerous goods"},
            {'C', "-.-.", "Affirmative"},
            {'D', "-..", "manoeuvring with difficulty"},
            {'E', ".", "to starboard"},
            {'F', "..-.", "disabled"},
            {'G', "--.", "require a pilot"},
            {'H', "....", "pilot on board"},
            {'I', "..", "to port"},
            {'J', ".---", "on fire"},
            {'K', "-.-", "communicate with you"},
            {'L', ".-..", "stop your vessel"},
            {'M', "--", "stopped and making no way"},
            {'N', "-.", "No"},
            {'O', "---", "Man overboard"},
            {'P', ".--.", "report on board"},
            {'Q', "--.-", "pratique"},
            {'S', "...", "astern propulsion"},
            {'T', "-", "pair trawling"},
            {'U', "..-", "running into danger"},
            {'V', "...-", "require assistance"},
            {'W', ".--", "medical"},
            {'X', "-..-", "Stop carrying out"},
            {'Y', "-.--", "dragging"},
            {'Z', "--..", "tug"}};
        // p[1] picks the letter row. Its Morse is spelt out in words.
        const auto& [letter, morse, word] = kL[int(g.p[1])];
        std::string spoken;
        // ".-" becomes "dot dash", with spaces only between the elements.
        for (const char* c = morse; *c; ++c)
            spoken += (spoken.empty() ? "" : " ") + std::string(*c == '.' ? "dot" : "dash");
        const int v = int(g.p[0]);
        if (v == 1) {
            // Variant 1 expects the exact answer "A (dot dash)" form, with the meaning word in the
            // question.
            EXPECT_EQ(g.q.a, std::string(1, letter) + " (" + spoken + ")");
            EXPECT_TRUE(has(g.q.ques, word)) << g.q.ques;
        } else {
            EXPECT_TRUE(has(g.q.a, word)) << g.q.a;
            // Variant 0 puts the spoken Morse in the question, and any other variant puts the
            // quoted letter there.
            EXPECT_TRUE(has(g.q.ques, v == 0 ? spoken : "\"" + std::string(1, letter) + "\""));
        }
    };
    m["onav.smcp_position"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            // The bearing of the position FROM the mark: the reciprocal of the mark's bearing.
            expectDirection(g, firstNumber(g.q.a), g.p[1] + 180.0, 0.5 + 1e-9);
            EXPECT_TRUE(has(g.q.a, " from ")) << g.q.a;
        } else {
            // Variant 1 expects the true bearing as p[1] plus the relative angle p[2].
            expectDirection(g, firstNumber(g.q.a), g.p[1] + g.p[2], 0.5 + 1e-9);
        }
    };
    m["onav.wheel_orders"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            static const char* const kMeaning[] = {"fore-and-aft",
                                                   "10° to port",
                                                   "20° to starboard",
                                                   "fully over to port",
                                                   "fully over to starboard",
                                                   "Reduce the rudder angle to 10°",
                                                   "swing",
                                                   "compass heading at the time",
                                                   "go to port",
                                                   "No more wheel orders"};
            EXPECT_TRUE(has(g.q.a, kMeaning[int(g.p[1])])) << g.q.ques << " -> " << g.q.a;
            // Returning here keeps the rudder-change checks below for the other variant only.
            return;
        }
        // before and after are signed rudder angles. A positive after is read as starboard.
        const int kind = int(g.p[1]), before = int(g.p[2]), after = int(g.p[3]);
        // Ease keeps the side and reduces; midships zero; hard over and opposite change side.
        if (kind == 0) {
            // Easing keeps the same sign and a smaller size.
            EXPECT_TRUE(after * before > 0 && std::abs(after) < std::abs(before));
        }
        if (kind == 1) {
            EXPECT_EQ(after, 0);
        }
        if (kind >= 2) {
            // Hard over and opposite rudder must flip the sign.
            EXPECT_LT(after * before, 0);
        }
        const std::string side = after > 0 ? "starboard" : "port";
        // Zero is always amidships. kind 2 is written as hard over, and every other kind as
        // degrees, so −15 gives "Rudder at 15° to port".
        if (after == 0)
            EXPECT_EQ(g.q.a, "Rudder amidships");
        else if (kind == 2)
            EXPECT_EQ(g.q.a, "Rudder hard over to " + side);
        else
            EXPECT_EQ(g.q.a, "Rudder at " + std::to_string(std::abs(after)) + "° to " + side);
    };
    m["onav.smcp_time"] = [](const Generated& g) {
        // In variant 0, p[2] is ship time and p[1] the zone in hours, so UTC is p[2] − p[1] × 60.
        // In variant 1, p[2] is UTC itself.
        const double utc = g.p[0] == 0 ? g.p[2] - g.p[1] * 60.0 : g.p[2];
        const double ship = utc + g.p[1] * 60.0;
        if (g.p[0] == 0) {
            static const char* const kW[] = {"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};
            // Adding two days before fmod wraps negative times: −30 becomes 1410, which is 2330.
            const int u = int(std::fmod(utc + 1440.0 * 2, 1440.0));
            // Splits the minutes into HHMM digits: 1410 gives 2, 3, 3, 0, spoken
            // "two-three-three-zero UTC".
            const int digits[] = {u / 600, u / 60 % 10, u % 60 / 10, u % 10};
            std::string want;
            for (int d : digits)
                want += (want.empty() ? "" : "-") + std::string(kW[d]);
            EXPECT_EQ(g.q.a, want + " UTC");
        } else {
            // The ship time must match exactly, not within a tolerance.
            EXPECT_EQ(clockGap(clock(g.q.a), ship), 0.0) << g.q.ques << " -> " << g.q.a;
        }
    };
    m["onav.navtex_header"] = [](const Generated& g) {
        // kLetters and kWord share the index s.
        static const char kLetters[] = "ABCDEFJLZ";
        static const char* const kWord[] = {"Navigational warnings",
                                            "Meteorological warnings",
                                            "Ice",
                                            "Search and rescue",
                                            "Meteorological forecasts",
                                            "Pilot",
                                            "Satellite",
                                            "additional to",
                                            "No message"};
        const int v = int(g.p[0]), s = int(g.p[2]);
        const char subject = kLetters[s];
        // The subject letter must be the second character after "ZCZC ", following the station
        // letter.
        EXPECT_EQ(g.q.ques.substr(g.q.ques.find("ZCZC ") + 6, 1), std::string(1, subject));
        if (v == 0) {
            EXPECT_TRUE(has(g.q.a, kWord[s])) << g.q.a;
        }
        if (v == 1) {
            const bool mandatory =
                subject == 'A' || subject == 'B' || subject == 'D' || subject == 'L';
            // The answer starts "No" for subjects A, B, D and L, and "Yes" for every other
            // subject.
            EXPECT_EQ(g.q.a.rfind(mandatory ? "No" : "Yes", 0), 0u) << g.q.ques << " -> " << g.q.a;
        }
        if (v == 2) {
            // Variant 2 is valid only when p[3] is zero, and its answer must say "every time".
            EXPECT_EQ(g.p[3], 0.0);
            EXPECT_TRUE(has(g.q.a, "every time"));
        }
    };
    m["onav.restricted_visibility"] = [](const Generated& g) {
        // Rule 19(d): forward of the beam, not to port; abeam or abaft, not towards her. 19(e):
        // a fog signal forward of the beam, slow down.
        const int pts = int(g.p[1]), a = std::abs(pts);
        if (g.p[0] == 0) {
            // Under 8 points counts as forward of the beam. Exactly 8 falls into the abeam branch.
            const std::string want = a < 8     ? "to port (Rule 19(d)(i))"
                                     : pts > 0 ? "to starboard, towards her"
                                               : "to port, towards her";
            EXPECT_TRUE(has(g.q.a, want)) << g.q.ques << " -> " << g.q.a;
        } else {
            // Variant 1 is only for a signal forward of the beam, under 8 points.
            EXPECT_LT(a, 8);
            EXPECT_TRUE(has(g.q.a, "Reduce speed")) << g.q.a;
        }
    };
    return m;
}

}  // namespace velmor::bankgen::checks
