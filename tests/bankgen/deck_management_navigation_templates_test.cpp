// Independent checks of the computed templates written for the deck management level, navigation,
// watchkeeping, radar, emergencies, weather and manoeuvring.

#include <array>
#include <vector>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// Plain substring test, used throughout to check the wording of stems and answers.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A numeric answer's stem must say how it is rounded.
void expectRoundingNamed(const Generated& g) {
    // Any one of the three phrases is enough to pass.
    EXPECT_TRUE(has(g.q.ques, "decimal place") || has(g.q.ques, "nearest") ||
                has(g.q.ques, "rounded up"))
        << g.q.ques;
}

double clockMinutes(const std::string& s) {  // "0930" -> 570
    // Only the first four characters are read, as HH and MM; any text after them is ignored, and
    // std::stoi throws if they are not digits.
    return std::stoi(s.substr(0, 2)) * 60.0 + std::stoi(s.substr(2, 2));
}

// The difference of two clock times in minutes, the short way round the dial.
double clockDiff(double a, double b) {
    // The fmod keeps the gap under one day, and the min takes the shorter way round. For example,
    // 2350 (1430) and 0010 (10) give 1420, and min(1420, 20) is 20 minutes.
    const double d = std::fmod(std::fabs(a - b), 1440.0);
    return std::min(d, 1440.0 - d);
}

// Rest worked out minute by minute on a day that repeats.
struct Rest {
    // Values are in hours: the total rest in the day, the longest single rest, and the longest
    // unbroken work. periods counts separate rest stretches.
    double daily = 0, longest = 0, longestWork = 0;
    int periods = 0;
};
// p[0] selects the variant. Work periods come as start and end hours in pairs from p[2] onwards,
// so the loop steps by two from index 2.
Rest restOf(const std::vector<double>& p) {
    std::array<bool, 1440> work{};
    for (std::size_t i = 2; i + 1 < p.size(); i += 2) {
        // The end minute is excluded, and % 1440 wraps work past midnight. For example, a watch
        // from 22 to 26 marks minutes 1320–1439 and 0–119. Hours are truncated to whole minutes.
        for (int m = int(p[i] * 60); m < int(p[i + 1] * 60); ++m)
            work[std::size_t(m % 1440)] = true;
    }
    Rest r;
    int begin = 0;  // the minute a stretch of work starts
    // This looks for a minute where work starts right after rest, so the walk below begins at a
    // run boundary and no run is split across the wrap. The schedule must contain both work
    // minutes and rest minutes.
    while (!(work[std::size_t(begin)] && !work[std::size_t((begin + 1439) % 1440)]))
        ++begin;
    int runStart = 0;
    // i runs up to 1440 inclusive so the last run is closed; at i == 1440 the continue is skipped
    // even when the state has not changed.
    for (int i = 1; i <= 1440; ++i) {
        const bool prev = work[std::size_t((begin + i - 1) % 1440)];
        // The loop body runs only where the state changes, that is at the end of each run.
        if (i < 1440 && work[std::size_t((begin + i) % 1440)] == prev)
            continue;
        // Length in hours of the run that has just ended, measured from runStart.
        const double len = (i - runStart) / 60.0;
        if (prev) {
            r.longestWork = std::max(r.longestWork, len);
        } else {
            ++r.periods;
            r.daily += len;
            r.longest = std::max(r.longest, len);
        }
        runStart = i;
    }
    return r;
}

// "40°12' N" -> 40.2, "12°30' W" -> -12.5
double angleText(const std::string& s) {
    std::size_t end = 0;
    const double d = firstNumber(s, &end);
    // Degrees come from firstNumber. Minutes start two bytes after the first byte of "°", because
    // the UTF-8 degree sign takes two bytes. The degrees' own sign is dropped, so only the S or W
    // suffix makes the result negative.
    const double mins = std::stod(s.substr(s.find("°") + 2));
    const bool negative = has(s, " S") || has(s, " W");
    return (std::fabs(d) + mins / 60.0) * (negative ? -1 : 1);
}

struct Vec {
    double x, y, z;
};
// Unit vector on a sphere: z points to the north pole and x points to latitude 0, longitude 0.
Vec unit(double lat, double lon) {
    return {std::cos(rad(lat)) * std::cos(rad(lon)), std::cos(rad(lat)) * std::sin(rad(lon)),
            std::sin(rad(lat))};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// For unit vectors, the length of the cross product is the sine of the angle between them, and its
// direction is the normal of their great circle.
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(Vec a) {
    return std::sqrt(dot(a, a));
}

// Rhumb line on a sphere: course (degrees) and distance (nm) from the isometric latitude.
std::pair<double, double> rhumb(double lat1, double lon1, double lat2, double lon2) {
    auto iso = [](double lat) { return std::log(std::tan(kPiT / 4 + rad(lat) / 2)); };
    // The course comes from atan2 of the longitude difference in radians over the difference of
    // the isometric latitudes.
    const double c = std::atan2(rad(lon2 - lon1), iso(lat2) - iso(lat1));
    // The +360 and fmod turn atan2's range of −180 to 180 into 0 to 360. Distance is dlat × 60 /
    // cos(course); for example, 1° of latitude on a course of 060 gives 60 / 0.5 = 120 nm.
    return {std::fmod(deg(c) + 360, 360), std::fabs((lat2 - lat1) * 60 / std::cos(c))};
}

// "1.5° High" -> true - gyro (+ Low, - High)
double highLowValue(const std::string& s) {
    // For example, "1.5° High" gives -1.5 and "1.5° Low" gives +1.5.
    return firstNumber(s) * (has(s, "High") ? -1 : 1);
}

// CPA (nm) of a target at true bearing `brg`, range `r`, with own and target true vectors.
double cpaOf(double brg, double r, double co, double vo, double ct, double vt) {
    // px and py are the target's position east and north of own ship. vx and vy are its velocity
    // relative to own ship.
    const double px = r * std::sin(rad(brg)), py = r * std::cos(rad(brg));
    const double vx = vt * std::sin(rad(ct)) - vo * std::sin(rad(co));
    const double vy = vt * std::cos(rad(ct)) - vo * std::cos(rad(co));
    // t is the time of closest approach in the units of the speeds. It is clamped at 0, so a
    // target that is already opening returns its present range.
    const double t = std::max(0.0, -(px * vx + py * vy) / (vx * vx + vy * vy));
    return std::hypot(px + vx * t, py + vy * t);
}

}  // namespace

// Builds a map from template id to a checker. Each checker gets a Generated whose g.q is the
// question and whose g.p holds the generator's parameters; in almost every checker g.p[0] selects
// the question variant, and the others check the answer given the parameters.
CheckMap deckManagementNavigationChecks() {
    CheckMap table;
    table["mnav.rest_schedule"] = [](const Generated& g) {
        const Rest r = restOf(g.p);
        // Every variant needs at least 10 hours of rest in the day, whatever is asked.
        ASSERT_GE(r.daily, 10.0) << g.q.ques;
        const int v = int(g.p[0]);
        if (v == 0) {
            ASSERT_LE(r.longestWork, 14.0) << g.q.ques;
            // Every rule is checked before the schedule is called compliant.
            const bool ok = r.periods <= 2 && r.longest >= 6 && r.daily * 7 >= 77;
            // The expected verdict follows the same order as the rules: too many periods first,
            // then too short a longest rest, then too little rest in the week.
            if (ok)
                EXPECT_TRUE(has(g.q.a, "complies")) << g.q.ques << " -> " << g.q.a;
            else if (r.periods > 2)
                EXPECT_TRUE(has(g.q.a, "two periods")) << g.q.ques << " -> " << g.q.a;
            else if (r.longest < 6)
                EXPECT_TRUE(has(g.q.a, "6 hours")) << g.q.ques << " -> " << g.q.a;
            else
                EXPECT_TRUE(has(g.q.a, "77 hours")) << g.q.ques << " -> " << g.q.a;
            // At most one rule is broken, so the single verdict is the whole truth.
            EXPECT_LE(int(r.periods > 2) + int(r.longest < 6) + int(r.daily * 7 < 77), 1);
        } else {
            expectRoundingNamed(g);
            // Variant 1 asks for rest over seven repeats of the day; variant 2 asks for the
            // longest stretch of work.
            expectNumber(g, v == 1 ? r.daily * 7 : r.longestWork);
        }
    };
    table["mnav.colreg_lights"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double l = g.p[1], b = g.p[2], fwd = g.p[3];
        if (v == 0) {
            // Length bands set the ranges: for example, l = 30 gives masthead 5, sidelights 2 and
            // sternlight 2.
            const int mast = l >= 50 ? 6 : l >= 20 ? 5 : l >= 12 ? 3 : 2;
            const int side = l >= 50 ? 3 : l >= 12 ? 2 : 1;
            const int stern = l >= 50 ? 3 : 2;
            EXPECT_EQ(g.q.a, "Masthead " + std::to_string(mast) + " nm, sidelights " +
                                 std::to_string(side) + " nm, sternlight " + std::to_string(stern) +
                                 " nm")
                << l;
            return;
        }
        expectRoundingNamed(g);
        // This array is indexed by the variant, so slot 0 is filler because variant 0 has already
        // returned. Slot 1 clamps b to the range 6 to 12. Slot 2 is half the length, but 100 once
        // l reaches 200.
        const double expected[] = {0,
                                   b <= 6    ? 6
                                   : b >= 12 ? 12
                                             : b,
                                   l >= 200 ? 100 : l / 2, fwd + 4.5, l / 4};
        expectNumber(g, expected[v]);
    };
    table["mnav.colreg_sound"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double l = g.p[1];
        const int sit = int(g.p[2]);
        if (v == 0) {
            // Length bands: for example, l = 100 falls in the 75 band and gives 1.5.
            const double range = l >= 200 ? 2 : l >= 75 ? 1.5 : l >= 20 ? 1 : 0.5;
            EXPECT_DOUBLE_EQ(firstNumber(g.q.a), range) << l;
        } else if (v == 1) {
            EXPECT_EQ(g.q.a, l >= 200  ? "70 to 200 Hz"
                             : l >= 75 ? "130 to 350 Hz"
                                       : "250 to 700 Hz")
                << l;
        } else if (v == 2) {
            const bool gong = has(g.q.a, "gong"), bell = has(g.q.a, "bell"),
                       whistle = has(g.q.a, "whistle");
            // Each of the three devices is required exactly when the length reaches its threshold
            // and must be absent below it.
            EXPECT_EQ(gong, l >= 100) << l;
            EXPECT_EQ(bell, l >= 20) << l;
            EXPECT_EQ(whistle, l >= 12) << l;
        } else if (v == 3) {
            const std::array<const char*, 5> key{"One prolonged blast", "Two prolonged", "The bell",
                                                 "two short", "Three distinct"};
            // sit, in 0–4, selects the phrase the answer must contain. Situations 2 and 4 must
            // also mention a gong exactly when l is 100 or more.
            EXPECT_TRUE(has(g.q.a, key[std::size_t(sit)])) << g.q.ques << " -> " << g.q.a;
            if (sit == 2 || sit == 4) {
                EXPECT_EQ(has(g.q.a, "gong"), l >= 100) << g.q.a;
            }
        } else {
            const std::array<const char*, 3> key{"One short blast", "Two short blasts",
                                                 "Three short blasts"};
            // sit % 3 maps the situation onto one, two or three short blasts.
            EXPECT_EQ(g.q.a, key[std::size_t(sit % 3)]) << g.q.ques;
        }
    };
    table["mnav.colreg_situation"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double co = g.p[1], vo = g.p[2], rel = g.p[3], ct = g.p[4], vt = g.p[5];
        // The target's true bearing is own course plus its relative bearing.
        const double b = co + rel;
        // The stated speeds keep the bearing steady: the cross-line components match.
        EXPECT_NEAR(vt * std::sin(rad(ct - b)), vo * std::sin(rad(co - b)), 0.06) << g.q.ques;
        // r is the target's relative bearing, normalised to 0–360.
        const double r = std::fmod(rel + 360, 360);
        // phi is the bearing of own ship from the target, relative to the target's heading. Adding
        // 720 keeps the fmod argument positive.
        const double phi = std::fmod(b + 180 - ct + 720, 360);
        int e = 0;  // 0 give way crossing, 1 stand on crossing, 2 overtaking, 3 overtaken, 4
        // The cases are checked in order: head-on, then target abaft our beam, then own ship abaft
        // hers, then crossing. For example, r = 45 and phi = 300 fall through to crossing with the
        // target to starboard, so e = 0.
        if (angleDiff(ct, co + 180) <= 5 && (r <= 5 || r >= 355))
            e = 4;
        else if (r > 112.5 && r < 247.5)
            e = 3;
        else if (phi > 112.5 && phi < 247.5)
            e = 2;
        else
            e = r < 180 ? 0 : 1;
        // Rows are picked by the variant and columns by the encounter.
        const std::array<std::array<const char*, 5>, 3> key{{
            {"Rules 15 and 16", "Rule 17 allows", "overtaking vessel (Rule 13)",
             "(Rules 13 and 17)", "(Rule 14)"},
            {"starboard side", "port side", "You are overtaking", "She is overtaking", "head-on"},
            {"course and speed (Rule 17)", "out of your way (Rule 15)", "while you keep clear",
             "overtaking vessel (Rule 13)", "(Rule 14)"},
        }};
        EXPECT_TRUE(has(g.q.a, key[std::size_t(v)][std::size_t(e)])) << g.q.ques << " -> " << g.q.a;
        // "On the bow" only up to the beam.
        if (r > 90 && r < 270) {
            EXPECT_TRUE(has(g.q.ques, "abaft")) << g.q.ques;
        }
    };
    table["mnav.arpa_plot"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double co = g.p[1], vo = g.p[2], dt = g.p[7];
        // Two plots, each a bearing and range (p[3], p[4] and then p[5], p[6]), become east and
        // north offsets taken dt minutes apart.
        const double x1 = g.p[4] * std::sin(rad(g.p[3])), y1 = g.p[4] * std::cos(rad(g.p[3]));
        const double x2 = g.p[6] * std::sin(rad(g.p[5])), y2 = g.p[6] * std::cos(rad(g.p[5]));
        // Dividing by dt / 60 gives the relative velocity in nm per hour.
        const double vx = (x2 - x1) / (dt / 60), vy = (y2 - y1) / (dt / 60);
        // CPA and TCPA from the closest point of the relative track to the origin.
        const double t = -(x2 * vx + y2 * vy) / (vx * vx + vy * vy);
        const double cx = x2 + vx * t, cy = y2 + vy * t;
        // The target's true vector is its relative vector plus own ship's vector.
        const double tx = vx + vo * std::sin(rad(co)), ty = vy + vo * std::cos(rad(co));
        if (v == 0)
            expectNumber(g, std::hypot(cx, cy));
        if (v == 1)
            expectNumber(g, t * 60);
        if (v == 2)
            expectDirection(g, firstNumber(g.q.a), deg(std::atan2(tx, ty)), 0.5 + 1e-9);
        if (v == 3)
            expectNumber(g, std::hypot(tx, ty));
        // The course answer in variant 2 does not need its rounding named.
        if (v != 2)
            expectRoundingNamed(g);
    };
    table["mnav.call_master"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double now = g.p[1], dist = g.p[2], sog = g.p[3] + g.p[4], trig = g.p[5];
        const double change = g.p[6], at = g.p[7];
        // Minutes of running: variant 0 runs until trig nm remain; variant 1 is the arrival time
        // less trig minutes.
        const double run = v == 0 ? (dist - trig) / sog * 60 : dist / sog * 60 - trig;
        // This gives the minutes until the clock change in the range (0, 1440]. The 1e-9 shifts
        // make at == now count as a full day instead of zero.
        const double untilChange = std::fmod(at - now + 1440 - 1e-9, 1440) + 1e-9;
        const double expected = now + run + (change != 0 && untilChange < run ? change : 0);
        // The answer must be within half a minute of the expected time, and each distractor at
        // least four minutes away.
        EXPECT_LE(clockDiff(clockMinutes(g.q.a), expected), 0.5 + 1e-9) << g.q.ques << g.q.a;
        for (const auto* w : {&g.q.b, &g.q.c, &g.q.d})
            EXPECT_GE(clockDiff(clockMinutes(*w), expected), 4.0) << g.q.ques << *w;
    };
    table["mnav.turn_planning"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // For example, 12 kn on a radius of 1 nm turns 0.2 radians a minute, which is about 11.46°
        // a minute.
        const double speed = g.p[1], radius = g.p[2], alter = g.p[3], rot = g.p[4];
        // ROT in degrees per minute = (V / 60 nm per minute) / R, in radians, times 180 / pi.
        const double expected[] = {speed / 60 / radius * 180 / kPiT,
                                   speed / 60 / (rot * kPiT / 180),
                                   radius * std::tan(rad(alter / 2)),
                                   g.p[6] * std::fabs(std::sin(rad(g.p[5] - g.p[7]))), alter / rot};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    table["mnav.squat_ukc"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // p[2] == 1 selects the divisor 50; any other value selects 100.
        const double cb = g.p[1], k = g.p[2] == 1 ? 50 : 100, depth = g.p[3], tide = g.p[4],
                     draft = g.p[5], speed = g.p[6], req = g.p[7];
        EXPECT_TRUE(has(g.q.ques, g.p[2] == 1 ? "/ 50" : "/ 100")) << g.q.ques;
        // For example, cb 0.8 at 10 kn with the divisor 100 gives a squat of 0.8 m.
        const double squat = cb * speed * speed / k;
        if (v == 0)
            expectNumber(g, std::sqrt((depth + tide - draft - req) * k / cb));
        if (v == 1)
            expectNumber(g, depth + tide - draft - squat);
        if (v == 2)
            expectNumber(g, depth + tide - squat - req);
        if (v == 3)  // draft x (1 + share) + squat = depth + tide
            expectNumber(g, (depth + tide - squat) / (1 + req / 100));
        if (v == 4)
            expectNumber(g, draft + squat + req - depth);
        expectRoundingNamed(g);
    };
    table["mnav.anchor_catenary"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // y adds two heights together. c is the horizontal tension over the weight per metre.
        const double y = g.p[1] + g.p[2], w = g.p[3], h = g.p[4], veered = g.p[5];
        // Catenary of parameter c = H / w: height y above the lowest point at arc length s
        // satisfies (y + c)^2 = s^2 + c^2.
        const double c = h / w;
        // For example, y = 20 and c = 100 give s = √(120² − 100²) ≈ 66.3.
        const double s = std::sqrt((y + c) * (y + c) - c * c);
        if (v == 0)
            expectNumber(g, s);
        if (v == 1) {
            // The length is rounded up to whole shackles of 27.5 m. For example, 66.3 + 30 = 96.3
            // m is 3.5 shackles, which rounds up to 4, giving 110 m.
            const double shackles = std::ceil((s + g.p[6]) / 27.5);
            EXPECT_DOUBLE_EQ(firstNumber(g.q.a), shackles * 27.5) << g.q.a;
            EXPECT_TRUE(has(g.q.a, std::to_string(int(shackles)) + " shackles")) << g.q.a;
        }
        if (v == 2) {
            // Solve (y + c)^2 = veered^2 + c^2 for c.
            expectNumber(g, w * (veered * veered - y * y) / (2 * y));
        }
        expectRoundingNamed(g);
    };
    table["mnav.intercept"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // p is the craft's position from own ship (bearing p[1], range p[2]). u is its velocity
        // (course p[3], speed p[4]). Own ship's speed is p[5].
        const double px = g.p[2] * std::sin(rad(g.p[1])), py = g.p[2] * std::cos(rad(g.p[1]));
        const double ux = g.p[4] * std::sin(rad(g.p[3])), uy = g.p[4] * std::cos(rad(g.p[3]));
        // Search the meeting time by bisection: the craft's distance minus own run changes
        // sign once.
        double lo = 0, hi = 20;
        for (int i = 0; i < 200; ++i) {
            const double t = (lo + hi) / 2;
            (std::hypot(px + ux * t, py + uy * t) > g.p[5] * t ? lo : hi) = t;
        }
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), deg(std::atan2(px + ux * lo, py + uy * lo)),
                            0.5 + 1e-6);
        else
            expectNumber(g, lo * 60);
        expectRoundingNamed(g);
    };
    table["mnav.great_circle"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const Vec a = unit(g.p[1], g.p[2]), b = unit(g.p[3], g.p[4]);
        // atan2 of the sine and cosine of the central angle gives the angle in degrees;
        // multiplying by 60 gives nautical miles.
        const double dist = deg(std::atan2(norm(cross(a, b)), dot(a, b))) * 60;
        // Initial course: the direction of b seen from a, in a's local east and north.
        const double lon = rad(g.p[2]), lat = rad(g.p[1]);
        const Vec east{-std::sin(lon), std::cos(lon), 0};
        const Vec north{-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon),
                        std::cos(lat)};
        const double course = deg(std::atan2(dot(b, east), dot(b, north)));
        // The vertex latitude is the tilt of the great circle's plane from the equator.
        const Vec n = cross(a, b);
        // The fabs on n.z makes the result the same for either order of a and b.
        const double vertex = deg(std::acos(std::fabs(n.z) / norm(n)));
        if (v == 0)
            expectNumber(g, dist);
        if (v == 1)
            expectDirection(g, firstNumber(g.q.a), course, 0.05 + 1e-6);
        if (v == 2) {
            EXPECT_NEAR(std::fabs(angleText(g.q.a)), vertex, 0.5 / 60 + 1e-6) << g.q.a;
            // The vertex must lie in the same hemisphere as the departure latitude.
            EXPECT_EQ(angleText(g.q.a) > 0, g.p[1] > 0) << g.q.a;
        }
        if (v == 3)
            expectNumber(g, rhumb(g.p[1], g.p[2], g.p[3], g.p[4]).second - dist);
        expectRoundingNamed(g);
    };
    table["mnav.sailings"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double lat1 = g.p[1], lon1 = g.p[2];
        if (v == 0) {
            // Departure is the difference of longitude in minutes times the cos of the latitude.
            expectNumber(g, std::fabs(g.p[4] - lon1) * 60 * std::cos(rad(lat1)));
        } else if (v == 1) {
            double expected = lon1 + g.p[4] / 60 / std::cos(rad(lat1));
            // Wraps into −180 to 180: for example, 190 + 540 = 730, which is 10 after fmod, and 10
            // − 180 = −170.
            expected = std::fmod(expected + 540, 360) - 180;
            EXPECT_NEAR(angleText(g.q.a), expected, 0.5 / 60 + 1e-6) << g.q.a;
        } else {
            const auto [c, d] = rhumb(lat1, lon1, g.p[3], g.p[4]);
            if (v == 2)
                expectDirection(g, firstNumber(g.q.a), c, 0.05 + 1e-6);
            else
                expectNumber(g, d);
        }
        expectRoundingNamed(g);
    };
    table["mnav.tidal_window"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double lw = g.p[1], hl = g.p[2], hw = g.p[3], hh = g.p[4], depth = g.p[5],
                     draft = g.p[6], ukc = g.p[7];
        const double dur = hw - lw;
        // Past HW, x mirrors the time, so the falling tide is the rising curve reversed.
        auto height = [&](double t) {  // cosine curve, rising to HW then falling alike
            const double x = t <= hw ? t - lw : hw + (hw - t) - lw;
            return hl + (hh - hl) * (1 - std::cos(kPiT * x / dur)) / 2;
        };
        // The time the rising (or falling) tide reaches the height needed, by bisection from
        // the low-water end `low` towards high water.
        auto reach = [&](double low, double high) {
            // The height of tide the ship needs above the charted depth.
            const double need = draft + ukc - depth;
            for (int i = 0; i < 100; ++i) {
                const double mid = (low + high) / 2;
                (height(mid) < need ? low : high) = mid;
            }
            return low;
        };
        // late starts its low end at the next low water after HW. The bisection only relabels the
        // ends, so it works even though low is greater than high here.
        const double early = reach(lw, hw), late = reach(hw + dur, hw);
        auto clockNear = [&](double expected) {
            EXPECT_LE(clockDiff(clockMinutes(g.q.a), expected), 0.5 + 1e-6) << g.q.ques;
        };
        if (v == 0)
            clockNear(early);
        if (v == 1)
            clockNear(late);
        if (v == 2)
            expectNumber(g, depth + height(g.p[8]) - ukc);
        if (v == 3)
            expectNumber(g, late - early);
        if (v == 4)
            clockNear(late - g.p[8] / g.p[9] * 60);
        expectRoundingNamed(g);
    };
    table["mnav.passage_timing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double dist = g.p[1], speed = g.p[2], a = g.p[5], b = g.p[6], margin = g.p[7];
        // Day p[3] in minutes plus the clock minutes p[4]; a and b are the zone offsets in hours
        // at departure and arrival.
        const double depart = g.p[3] * 1440 + g.p[4], board = g.p[8];
        // Local time = UTC + offset, so UTC = local - offset.
        if (v == 0) {
            const double hours = ((board - b * 60) - (depart - a * 60)) / 60 - margin;
            // For example, 240 nm with 24 hours available needs 10 knots.
            expectNumber(g, dist / hours);
        } else if (v == 1) {
            const double utc = board - b * 60 - dist / speed * 60 - margin * 60;
            EXPECT_NEAR(dayMinutes(g.q.a), utc + a * 60, 0.5 + 1e-6) << g.q.ques << g.q.a;
        } else {
            const double utc = depart - a * 60 + dist / speed * 60;
            EXPECT_NEAR(dayMinutes(g.q.a), utc + b * 60, 0.5 + 1e-6) << g.q.ques << g.q.a;
        }
        expectRoundingNamed(g);
    };
    table["mnav.zone_draft"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Distance over speed gives hours, and dividing by 24 gives days.
        const double summer = g.p[1], winter = g.p[2], days = g.p[3] / g.p[4] / 24;
        const double tpc = g.p[6];
        // Fuel burned before the zone lightens her by burn / TPC centimetres.
        const double draft = std::min(summer, winter + days * g.p[5] / tpc / 100);
        if (v == 0)
            expectNumber(g, draft);
        // Centimetres of draft times TPC give tonnes.
        if (v == 1)
            expectNumber(g, (draft - g.p[7]) * 100 * tpc);
        if (v == 2)  // dock water allowance = FWA (1025 - rho) / 25, in mm
            expectNumber(g, draft + g.p[9] * (1025 - g.p[8] * 1000) / 25 / 1000);
        expectRoundingNamed(g);
    };
    table["mnav.tss_crossing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double lane = g.p[1], side = g.p[2], width = g.p[3], speed = g.p[4], stream = g.p[5];
        // side, taken as ±1, turns the heading 90° to one side of the lane.
        const double heading = lane + 90 * side;
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), heading, 0.5 + 1e-6);
        if (v == 1)
            expectNumber(g, width / speed * 60);
        if (v == 2)
            expectNumber(g, std::fabs(stream) * width / speed);
        if (v == 3) {
            // The stream is taken as running along the lane direction.
            const double e = speed * std::sin(rad(heading)) + stream * std::sin(rad(lane));
            const double n = speed * std::cos(rad(heading)) + stream * std::cos(rad(lane));
            expectDirection(g, firstNumber(g.q.a), deg(std::atan2(e, n)), 0.5 + 1e-6);
        }
        if (v != 0)
            expectRoundingNamed(g);
    };
    table["mnav.amplitude"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double lat = g.p[1], dec = g.p[2], observed = g.p[4], var = g.p[5];
        // Azimuth at zero altitude from the PZX triangle: cos Z = sin dec / cos lat.
        const double z = deg(std::acos(std::sin(rad(dec)) / std::cos(rad(lat))));
        // p[3] == 1 takes the bearing on the east side; any other value takes it on the west side.
        const double tb = g.p[3] == 1 ? z : 360 - z;
        // The error is true minus observed, wrapped into −180 to 180.
        double e = std::fmod(tb - observed + 540, 360) - 180;
        if (v == 0) {
            EXPECT_NEAR(highLowValue(g.q.a), e, 0.05 + 1e-6) << g.q.ques << g.q.a;
        }
        if (v == 1) {
            EXPECT_NEAR(signedEW(g.q.a), e - var, 0.05 + 1e-6) << g.q.ques << g.q.a;
        }
        if (v == 2)
            expectDirection(g, firstNumber(g.q.a), tb, 0.05 + 1e-6);
        EXPECT_TRUE(has(g.q.ques, v == 0 ? "High" : "sun")) << g.q.ques;
    };
    table["mnav.gyro_steaming"] = [](const Generated& g) {
        const double c = g.p[1], speed = g.p[2], lat = g.p[3];
        // The Earth's surface moves east at about 900 cos(lat) knots; the gyro tilts by the
        // ratio of the ship's north speed to it, west (High) when she steams north.
        const double high = deg(speed * std::cos(rad(c)) / (900 * std::cos(rad(lat))));
        if (g.p[0] == 0)
            EXPECT_NEAR(highLowValue(g.q.a), -high, 0.05 + 1e-6) << g.q.ques << g.q.a;
        else
            expectDirection(g, firstNumber(g.q.a), c - high, 0.05 + 1e-6);
    };
    table["mnav.distance_off"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Speed times minutes divided by 60 gives the run in nm.
        const double a = g.p[1], run = g.p[2] * g.p[3] / 60;
        // Law of sines in the triangle of the two bearings and the run.
        const double second = run * std::sin(rad(a)) / std::sin(rad(2 * a - a));
        if (v == 0)
            expectNumber(g, second);
        if (v == 1)
            expectNumber(g, second * std::sin(rad(2 * a)));
        // Height over the tangent of an angle given in minutes gives metres; dividing by 1852
        // gives nm.
        if (v == 2)
            expectNumber(g, g.p[4] / std::tan(rad(g.p[5] / 60)) / 1852);
        if (v == 3)
            expectNumber(g, 2.08 * std::sqrt(g.p[6]) + 2.08 * std::sqrt(g.p[4]));
        expectRoundingNamed(g);
    };
    table["mnav.fix_error"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double expected[] = {g.p[1] * std::sin(rad(g.p[2])), g.p[3] / std::sin(rad(g.p[2])),
                                   2 * g.p[4] * g.p[5], g.p[6] * g.p[9] / 100 + g.p[8] * g.p[7]};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    table["mnav.sensor_errors"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double t1 = g.p[3], t2 = g.p[4];
        // Averaging the speeds of two runs in opposite directions cancels the current; p[5] is the
        // log's distance for each run.
        const double trueSpeed = (3600 / t1 + 3600 / t2) / 2;
        const double logSpeed = 2 * g.p[5] / ((t1 + t2) / 3600);
        const double expected[] = {g.p[1] * g.p[2] / 1500, trueSpeed,
                                   (logSpeed / trueSpeed - 1) * 100, 299.79 / 2 * g.p[6],
                                   g.p[8] * 1852 * rad(g.p[7])};
        if (v == 3)  // c taken as 300 m/us
            EXPECT_NEAR(firstNumber(g.q.a), expected[3], 0.02 * expected[3] + 0.5) << g.q.a;
        else
            expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    table["mnav.current_triangle"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double track = g.p[1], speed = g.p[2], set = g.p[3], rate = g.p[4];
        auto ground = [&](double heading) {
            return std::pair{speed * std::sin(rad(heading)) + rate * std::sin(rad(set)),
                             speed * std::cos(rad(heading)) + rate * std::cos(rad(set))};
        };
        // Heading whose ground track has no component across the wanted track, by bisection.
        auto across = [&](double h) {
            const auto [e, n] = ground(h);
            // Component of the ground vector across the wanted track.
            return e * std::cos(rad(track)) - n * std::sin(rad(track));
        };
        double lo = track - 60, hi = track + 60;
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2;
            ((across(mid) < 0) == (across(lo) < 0) ? lo : hi) = mid;
        }
        const auto [e, n] = ground(lo);
        const double smg = std::hypot(e, n);
        if (v == 0)
            expectDirection(g, firstNumber(g.q.a), lo, 0.05 + 1e-6);
        if (v == 1)
            expectNumber(g, smg);
        if (v == 2)
            expectNumber(g, g.p[5] / smg * 60);
        if (v == 3) {
            // The track made good if the ship simply steers the wanted track.
            const auto [e2, n2] = ground(track);
            expectDirection(g, firstNumber(g.q.a), deg(std::atan2(e2, n2)), 0.05 + 1e-6);
        }
    };
    table["mnav.avoid_action"] = [](const Generated& g) {
        const double co = g.p[1], vo = g.p[2], ct = g.p[3], vt = g.p[4], r = g.p[5], brg = g.p[6],
                     want = g.p[7];
        // Before any action the target must be on a collision course, with a present CPA under
        // 0.05 nm.
        EXPECT_LT(cpaOf(brg, r, co, vo, ct, vt), 0.05) << g.q.ques;
        // The answer, once rounded, brackets the CPA wanted.
        const double x = firstNumber(g.q.a);
        if (g.p[0] == 0) {
            const double turn = std::fmod(x - co + 360, 360);
            EXPECT_GT(turn, 0) << g.q.a;
            EXPECT_LT(turn, 90) << g.q.a;
            const double a = cpaOf(brg, r, x - 0.5, vo, ct, vt) - want;
            const double b = cpaOf(brg, r, x + 0.5, vo, ct, vt) - want;
            // The CPA minus the wanted CPA must change sign across ±0.5° of the answer, so the
            // exact solution lies inside the answer's rounding interval.
            EXPECT_LE(a * b, 1e-9) << g.q.ques << " -> " << g.q.a;
        } else {
            EXPECT_LT(x, vo) << g.q.a;
            // The same bracketing test for a reduced speed, using ±0.05 kn.
            const double a = cpaOf(brg, r, co, x - 0.05, ct, vt) - want;
            const double b = cpaOf(brg, r, co, x + 0.05, ct, vt) - want;
            EXPECT_LE(a * b, 1e-9) << g.q.ques << " -> " << g.q.a;
        }
    };
    table["mnav.steering_test"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double rate = g.p[1];
        if (v == 1) {
            // Half of p[2], but never less than 7.
            expectNumber(g, g.p[2] / 2 > 7 ? g.p[2] / 2 : 7);
            return;
        }
        // 35° to 30° across is 65° of travel in 28 s; 15° to 15° is 30° in 60 s.
        const double travel = v == 0 ? 65 : 30, limit = v == 0 ? 28 : 60;
        expectNumber(g, travel / rate);
        EXPECT_TRUE(has(g.q.a, travel / rate <= limit ? "within" : "over")) << g.q.a;
    };
    table["mnav.towing"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {  // deep water: L = g T^2 / (2 pi)
            EXPECT_NEAR(firstNumber(g.q.a), 9.81 * g.p[1] * g.p[1] / (2 * kPiT) * g.p[2],
                        0.002 * firstNumber(g.q.a) + 0.5)
                << g.q.a;
        }
        if (v == 1)
            expectNumber(g, g.p[3] * g.p[4] * g.p[4] / (8 * g.p[5]));
        if (v == 2) {
            const double bp = g.p[6];
            // The three pieces join: at bp = 40 the middle formula gives 3.0 × 40 = 120 = 3 × 40,
            // and at bp = 90 it gives 2.0 × 90 = 180 = 2 × 90.
            const double expected = bp < 40 ? 3 * bp : bp > 90 ? 2 * bp : (3.8 - bp / 50) * bp;
            expectNumber(g, expected);
        }
        expectRoundingNamed(g);
    };
    table["mnav.grounding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // TPC times 100 gives tonnes per metre of draft.
        const double tonnesPerMetre = g.p[3] * 100;
        // For example, a loss of 0.3 m of draft at a TPC of 30 gives 900 t.
        const double reaction = (g.p[1] - g.p[2]) * tonnesPerMetre;
        if (v == 0)
            expectNumber(g, reaction);
        if (v == 1)
            expectNumber(g, reaction - g.p[4] * tonnesPerMetre);
        if (v == 2)
            expectNumber(g, reaction * g.p[6] / g.p[5]);
        expectRoundingNamed(g);
    };
    table["mnav.flooding"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        // Flow through a hole of area p[1] at head p[2], in m³/s; multiplying by 3600 gives an
        // hourly rate.
        const double perHour = 0.6 * g.p[1] * std::sqrt(2 * 9.81 * g.p[2]) * 3600;
        const double water = g.p[3] * g.p[4];
        if (v == 0)
            expectNumber(g, perHour);
        if (v == 1)
            expectNumber(g, water / perHour * 60);
        // The time to fill when the pumps remove p[5] an hour.
        if (v == 2)
            expectNumber(g, water / (perHour - g.p[5]) * 60);
        expectRoundingNamed(g);
    };
    table["mnav.tropical_storm"] = [](const Generated& g) {
        const double hemi = g.p[1];
        if (g.p[0] == 1) {
            expectNumber(g, g.p[4] / 24 * 100 + g.p[5]);
            return;
        }
        // The change of wind direction, wrapped into −180 to 180.
        double shift = std::fmod(g.p[3] - g.p[2] + 540, 360) - 180;  // + clockwise
        const std::string side = hemi > 0 ? "starboard" : "port";
        if (shift == 0) {
            EXPECT_TRUE(has(g.q.a, "In the path")) << g.q.ques << g.q.a;
        } else {
            // Right-hand semicircle when the wind veers; dangerous if that is the
            // northern hemisphere's right-hand side or the southern's left-hand side.
            const bool dangerous = (shift > 0) == (hemi > 0);
            EXPECT_TRUE(has(g.q.a, dangerous ? "Dangerous" : "Navigable")) << g.q.ques << g.q.a;
        }
        EXPECT_TRUE(has(g.q.a, side)) << g.q.ques << g.q.a;
    };
    table["mnav.geostrophic"] = [](const Generated& g) {
        // Balance of pressure gradient and Coriolis: rho f V = dp / dn.
        const double f = 2 * 7.292e-5 * std::sin(rad(std::fabs(g.p[1])));
        // One knot in metres per second.
        const double knots = 1852.0 / 3600;
        if (g.p[0] == 0)
            expectNumber(g, 400 / (g.p[2] * 1852) / (1.2 * f) / knots);
        else
            EXPECT_NEAR(firstNumber(g.q.a), 400 / (1.2 * f * g.p[3] * knots) / 1852,
                        0.5 + 0.001 * firstNumber(g.q.a))
                << g.q.a;
        expectRoundingNamed(g);
    };
    table["mnav.anchor_watch"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double cable = g.p[1], loa = g.p[2], antenna = g.p[3];
        if (v == 0)
            expectNumber(g, cable + loa);
        if (v == 1)
            expectNumber(g, cable + antenna);
        if (v == 2) {
            // The distance of the position offset (p[4], p[5]) from the anchor.
            const double d = std::sqrt(g.p[4] * g.p[4] + g.p[5] * g.p[5]);
            expectNumber(g, d);
            EXPECT_TRUE(has(g.q.a, d > cable + antenna ? "dragging" : "not dragging")) << g.q.a;
            EXPECT_EQ(has(g.q.a, "not dragging"), d <= cable + antenna) << g.q.a;
        }
        expectRoundingNamed(g);
    };
    table["mnav.radar_ranges"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double range = 2.21 * std::sqrt(g.p[1]) + 2.21 * std::sqrt(g.p[2]);
        if (v == 0)
            expectNumber(g, range);
        if (v == 1)
            expectNumber(g, (range - 2) * 60 / g.p[3]);
        if (v == 2)  // the echo's round trip fits in one pulse interval
            expectNumber(g, 299792458.0 / g.p[4] / 2 / 1852);
        expectRoundingNamed(g);
    };
    table["mnav.compass_comparison"] = [](const Generated& g) {
        const double gyro = g.p[1], gErr = g.p[2], compass = g.p[3], var = g.p[4];
        // Compass error is true minus compass; deviation is what is left after variation.
        double ce = std::fmod(gyro + gErr - compass + 540, 360) - 180;
        if (g.p[0] == 0)
            EXPECT_NEAR(signedEW(g.q.a), ce - var, 1e-6) << g.q.ques << g.q.a;
        else
            EXPECT_NEAR(highLowValue(g.q.a), gErr, 1e-6) << g.q.ques << g.q.a;
    };
    table["mnav.search_plan"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {
            const double h = g.p[1];
            // Drift over h hours from two vectors added together.
            const double e = h * (g.p[3] * std::sin(rad(g.p[2])) + g.p[5] * std::sin(rad(g.p[4])));
            const double n = h * (g.p[3] * std::cos(rad(g.p[2])) + g.p[5] * std::cos(rad(g.p[4])));
            expectNumber(g, std::hypot(e, n));
        }
        if (v == 1) {
            const double perShip = g.p[9] * g.p[7] * g.p[8];
            // The count of ships is rounded up, so the whole area is covered.
            EXPECT_EQ(int(firstNumber(g.q.a)), int(std::ceil(g.p[6] / perShip))) << g.q.a;
        }
        if (v == 2)
            expectNumber(g, g.p[6] / g.p[7] / g.p[8]);
        expectRoundingNamed(g);
    };
    table["mnav.meridian_passage"] = [](const Generated& g) {
        const double alt = g.p[1], dec = g.p[2];
        if (g.p[0] == 0) {
            // The sun bearing south stands south of the zenith: lat = dec + ZD.
            const double zd = 90 - alt;
            EXPECT_NEAR(angleText(g.q.a), g.p[3] == 1 ? dec + zd : dec - zd, 0.5 / 60 + 1e-6)
                << g.q.ques << g.q.a;
        } else {
            // UTC = LMT - east longitude in time; zone time = UTC + offset.
            const double expected = g.p[4] - g.p[5] / 15 * 60 + g.p[6] * 60;
            EXPECT_LE(clockDiff(clockMinutes(g.q.a), expected), 0.5 + 1e-6) << g.q.ques << g.q.a;
        }
        expectRoundingNamed(g);
    };
    table["mnav.light_arcs"] = [](const Generated& g) {
        // Where own ship lies as seen from the other vessel, relative to her heading.
        const double r = std::fmod(g.p[0] + 180 - g.p[1] + 720, 360);
        // Within 1° of dead ahead, both sidelights show and no single colour is required.
        const bool ahead = r < 1 || r > 359;
        const bool masthead = r <= 112.5 || r >= 247.5;
        EXPECT_EQ(has(g.q.a, "masthead"), masthead) << g.q.ques << g.q.a;
        EXPECT_EQ(has(g.q.a, "sternlight"), !masthead) << g.q.ques << g.q.a;
        if (masthead && !ahead) {
            // Green on her starboard side, where r < 180; red on her port side.
            EXPECT_TRUE(has(g.q.a, r < 180 ? "green" : "red")) << g.q.ques << g.q.a;
        }
        if (ahead) {
            EXPECT_TRUE(has(g.q.a, "both sidelights")) << g.q.ques << g.q.a;
        }
    };
    table["mnav.deviation_card"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double a = g.p[1], b = g.p[2], c = g.p[3], d = g.p[4], e = g.p[5];
        auto dev = [&](double h) {
            return a + b * std::sin(rad(h)) + c * std::cos(rad(h)) + d * std::sin(rad(2 * h)) +
                   e * std::cos(rad(2 * h));
        };
        // On the cardinal headings the semicircular terms are +-B and +-C, so B and C come
        // back from the differences of opposite headings.
        const double expected[] = {dev(g.p[6]), b, c};
        EXPECT_NEAR(signedEW(g.q.a), expected[v], 0.05 + 1e-6) << g.q.ques << g.q.a;
        expectRoundingNamed(g);
    };
    table["mnav.gyro_drift"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double lat = rad(g.p[1]);
        // Earth's rotation (15°/h) split into its vertical (sin lat) and horizontal parts.
        const double vertical = 15 * std::fabs(std::sin(lat));
        if (v == 0)
            expectNumber(g, vertical);
        if (v == 1)
            expectNumber(g, 15 * std::cos(lat) * std::sin(rad(g.p[2])));
        // Minutes for the drift p[3] at the vertical rate.
        if (v == 2)
            expectNumber(g, g.p[3] / vertical * 60);
        expectRoundingNamed(g);
    };
    table["mnav.tidal_streams"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        if (v == 0) {
            // Linear interpolation: share is 0 at p[4] and 1 at p[3].
            const double share = (g.p[5] - g.p[4]) / (g.p[3] - g.p[4]);
            expectNumber(g, g.p[2] * (1 - share) + g.p[1] * share);
            expectRoundingNamed(g);
        }
        if (v == 1) {
            EXPECT_LE(clockDiff(clockMinutes(g.q.a), g.p[6] + g.p[8]), 1e-6) << g.q.a;
        }
        if (v == 2)
            expectNumber(g, g.p[7] + g.p[9]);
    };
    table["mnav.damage_pumping"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double water = g.p[1] * g.p[2];
        const double expected[] = {water / g.p[3], water * 1.025, g.p[4] * g.p[5] * 60 / g.p[6]};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    table["mnav.wave_stats"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double t = g.p[2], grav = 9.81;
        if (v == 0)
            expectNumber(g, 1.86 * g.p[1]);
        // Deep water: L = g T^2 / 2 pi, C = g T / 2 pi (the stem's 1.56 and 3.03 round these).
        if (v == 1) {
            EXPECT_NEAR(firstNumber(g.q.a), grav * t * t / (2 * kPiT), 0.5 + 0.002 * t * t * 1.56)
                << g.q.a;
        }
        if (v == 2) {
            EXPECT_NEAR(firstNumber(g.q.a), grav * t / (2 * kPiT) * 3600 / 1852,
                        0.05 + 0.003 * t * 3)
                << g.q.a;
        }
        expectRoundingNamed(g);
    };
    table["mnav.upthrust"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double mctc = g.p[1], l = g.p[3];
        // Moment of the upthrust about the LCF = MCTC x change of trim.
        const double p = mctc * g.p[2] / l;
        // The last entry inverts the first, giving the change of trim from p[6].
        const double expected[] = {p, p * g.p[5] / g.p[4], g.p[6] * l / mctc};
        expectNumber(g, expected[v]);
        expectRoundingNamed(g);
    };
    table["mnav.star_azimuth"] = [](const Generated& g) {
        // Azimuth from the body's unit vector in the observer's east-north-up frame.
        const double lat = rad(g.p[1]), dec = rad(g.p[2]), lha = rad(g.p[3]);
        // LHA is measured westward, so a body with a small positive LHA lies west of the meridian
        // and east comes out negative.
        const double east = -std::cos(dec) * std::sin(lha);
        const double north =
            std::sin(dec) * std::cos(lat) - std::cos(dec) * std::cos(lha) * std::sin(lat);
        const double z = deg(std::atan2(east, north));
        if (g.p[0] == 0) {
            expectDirection(g, firstNumber(g.q.a), z, 0.05 + 1e-6);
        } else {
            const double e = std::fmod(z - g.p[4] + 540, 360) - 180;
            EXPECT_NEAR(highLowValue(g.q.a), e, 0.05 + 1e-6) << g.q.ques << g.q.a;
        }
    };
    table["mnav.special_lights"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double length = g.p[1];
        if (v == 2) {
            EXPECT_TRUE(has(g.q.a, g.p[2] > 200 ? "Three masthead" : "Two masthead")) << g.q.a;
            EXPECT_EQ(has(g.q.a, "diamond"), g.p[2] > 200) << g.q.a;
            return;
        }
        EXPECT_GE(length, 50);  // below 50 m two arrangements are allowed
        EXPECT_TRUE(has(g.q.a, "forward and a lower one aft")) << g.q.a;
        EXPECT_EQ(has(g.q.a, "two all-round red"), v == 1) << g.q.a;
        EXPECT_EQ(has(g.q.a, "deck lights"), v == 0 && length >= 100) << g.q.a;
    };
    table["mnav.search_patterns"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double speed = g.p[2];
        if (v == 0)  // three triangles of three legs, each leg the radius
            expectNumber(g, 3 * 3 * g.p[1] / speed * 60);
        // The leg length when p[3] minutes are split over nine legs.
        if (v == 1)
            expectNumber(g, speed * g.p[3] / 60 / 9);
        if (v == 2) {
            // legs are p[4] over the track spacing p[6]; the time is for the legs plus the cross
            // runs between them.
            const double legs = g.p[4] / g.p[6];
            expectNumber(g, (legs * g.p[5] + (legs - 1) * g.p[6]) / speed);
        }
        expectRoundingNamed(g);
    };
    table["mnav.sight_intercept"] = [](const Generated& g) {
        // Calculated altitude from the dot product of the zenith and the body's direction.
        const Vec zenith = unit(g.p[0], 0), body = unit(g.p[1], -g.p[2]);
        const double hc = 90 - deg(std::acos(dot(zenith, body)));
        const double icpt = (g.p[3] - hc) * 60;
        EXPECT_NEAR(firstNumber(g.q.a), std::fabs(icpt), 0.05 + 1e-6) << g.q.ques << g.q.a;
        // The intercept is towards when the observed altitude exceeds the calculated one.
        EXPECT_TRUE(has(g.q.a, icpt > 0 ? "towards" : "away")) << g.q.a;
    };
    table["mnav.compass_course"] = [](const Generated& g) {
        const double cc = firstNumber(g.q.a);
        // Steering the answer must give the true course: compass + deviation + variation.
        const double h = std::fmod(cc, 360);
        const int i = int(h / 45) % 8;
        const double f = (h - i * 45) / 45;
        // p[2] to p[9] hold deviation at 45° steps, interpolated linearly, and the index wraps
        // from 315 back to 000. For example, heading 100 gives i = 2 and f = 10/45.
        const double dev = g.p[2 + i] * (1 - f) + g.p[2 + (i + 1) % 8] * f;
        // Compass course plus deviation plus variation must give the true course p[0].
        expectDirection(g, cc + dev + g.p[1], g.p[0], 0.06);
    };
    table["mnav.sar_response"] = [](const Generated& g) {
        const int v = int(g.p[0]);
        const double arrive = g.p[3] + g.p[1] / g.p[2] * 60;
        if (v == 0) {
            EXPECT_LE(clockDiff(clockMinutes(g.q.a), arrive), 0.5 + 1e-6) << g.q.a;
        }
        if (v == 1)
            expectNumber(g, g.p[4] - arrive);
        if (v == 2) {
            // 80 % of p[5] over p[6] gives usable hours; the transit out and back at p[7] knots
            // comes off that.
            const double usable = g.p[5] * 0.8 / g.p[6];
            expectNumber(g, (usable - 2 * g.p[8] / g.p[7]) * 60);
        }
        expectRoundingNamed(g);
    };
    table["mnav.rest_record"] = [](const Generated& g) {
        double total = 0;
        for (int i = 0; i < 7; ++i) {
            EXPECT_GE(g.p[i], 10);  // every day keeps the 24-hour minimum
            total += g.p[i];
        }
        expectNumber(g, total);
        EXPECT_TRUE(has(g.q.a, total >= 77 ? "meets" : "falls short")) << g.q.a;
    };
    table["mnav.bilging"] = [](const Generated& g) {
        const double l = g.p[1], b = g.p[2], mu = g.p[3], area = g.p[4], d = g.p[5];
        // Volume balance: the water let in to the old draft equals the new layer over the
        // intact waterplane.
        const double sink = mu * l * b * d / (area - mu * l * b);
        expectNumber(g, g.p[0] == 0 ? sink : d + sink);
        expectRoundingNamed(g);
    };
    table["mnav.storm_track"] = [](const Generated& g) {
        const double brg = g.p[1], r = g.p[2];
        // Closest approach by stepping the two tracks forward a minute at a time.
        double best = 1e9, when = 0;
        for (int m = 0; m <= 72 * 60; ++m) {
            const double h = m / 60.0;
            // The storm moves on p[3] and p[4] while own ship moves on p[5] and p[6]; this is the
            // offset between them after h hours.
            const double x = r * std::sin(rad(brg)) + g.p[4] * std::sin(rad(g.p[3])) * h -
                             g.p[6] * std::sin(rad(g.p[5])) * h;
            const double y = r * std::cos(rad(brg)) + g.p[4] * std::cos(rad(g.p[3])) * h -
                             g.p[6] * std::cos(rad(g.p[5])) * h;
            // Strict less-than keeps the first minute at the smallest distance.
            if (std::hypot(x, y) < best) {
                best = std::hypot(x, y);
                when = h;
            }
        }
        if (g.p[0] == 0)
            EXPECT_NEAR(firstNumber(g.q.a), best, 0.5 + 0.01) << g.q.ques << g.q.a;
        else
            EXPECT_NEAR(firstNumber(g.q.a), when, 0.05 + 1.0 / 60) << g.q.ques << g.q.a;
        expectRoundingNamed(g);
    };
    table["mnav.deviation_analysis"] = [](const Generated& g) {
        // Fit A, D and E by least squares over the eight equally spaced headings.
        double a = 0, d = 0, e = 0;
        for (int i = 0; i < 8; ++i) {
            const double h = rad(i * 45), x = g.p[1 + i];
            a += x / 8;
            // Over eight equally spaced headings, sin 2h and cos 2h sum to zero and their squares
            // to four, so dividing by 4 isolates D and E.
            d += x * std::sin(2 * h) / 4;
            e += x * std::cos(2 * h) / 4;
        }
        const double expected[] = {a, d, e};
        EXPECT_NEAR(signedEW(g.q.a), expected[int(g.p[0])], 0.05 + 1e-6) << g.q.ques << g.q.a;
    };
    table["mnav.sar_comms"] = [](const Generated& g) {
        if (g.p[0] == 0) {
            expectNumber(g, 2.5 * std::sqrt(g.p[1]) + 2.5 * std::sqrt(g.p[2]));
            expectRoundingNamed(g);
        } else {
            // Zone time = UTC + offset.
            EXPECT_LE(clockDiff(clockMinutes(g.q.a), g.p[3] - 60 * g.p[4]), 1e-6) << g.q.a;
        }
    };
    return table;
}

}  // namespace velmor::bankgen::checks
