// Syllabus of the deck operational level: STCW Code Table A-II/1 (officer in charge of a
// navigational watch on ships of 500 gross tonnage or more), column "Knowledge, understanding
// and proficiency". Questions here ask what the officer of the watch does.
//
// Each competence lists its knowledge items: a short name, the row in our words, the templates
// and fact lists that serve it here, and the questions written for it. To add a question, add
// one Fact to its item's `facts`:
//     {"Question?", "Correct answer", "Wrong 1", "Wrong 2", "Wrong 3",
//      "Instrument, regulation and one or two sentences of reasoning.\nKey words: ..."},

#include <vector>

#include "templates.h"

namespace velmor::bankgen {

std::span<const Syllabus> deckOperationalSyllabus() {
    static const std::vector<Syllabus> group = {
        // F1-C1 "Plan and conduct a passage and determine position": the table's competence of
        // that name (its ECDIS note is the separate competence F1-C4).
        {"deckoptc1",
         "A-II/1",
         {"deckmanc1", "deckmanc2"},
         {
             {"Celestial navigation",
              "Using celestial bodies to determine the ship's position: sextant, time, almanac, "
              "sight reduction, position lines",
              {},
              {
                  {"Which sextant altitude correction depends on the height of the observer's eye "
                   "above sea level?",
                   "Dip", "Refraction", "Parallax in altitude", "Semi-diameter",
                   "Nautical Almanac altitude corrections: the visible horizon lies below the "
                   "sensible horizon by an angle that grows with the height of eye, so dip is "
                   "always subtracted. Refraction depends on the altitude, semi-diameter on the "
                   "limb observed.\nKey words: dip, height of eye, sextant altitude"},
                  {"Which sextant error is caused by the index mirror not being perpendicular to "
                   "the plane of the arc?",
                   "Error of perpendicularity", "Side error", "Index error",
                   "Collimation error of the telescope",
                   "Sextant adjustments: the first adjustment sets the index mirror perpendicular "
                   "to the arc (error of perpendicularity); side error belongs to the horizon "
                   "mirror, index error to mirrors that are not parallel at zero.\nKey words: "
                   "sextant, perpendicularity, first adjustment"},
                  {"The officer of the watch finds that the sextant's index error is \"off the "
                   "arc\". How is it applied to each sextant altitude?",
                   "It is added to the sextant altitude",
                   "It is subtracted from the sextant altitude",
                   "It is added for the sun and subtracted for the stars",
                   "It is applied only to altitudes of less than 10°",
                   "Sextant index error: a reading off the arc means the instrument reads low, so "
                   "the error is added (\"if it's off, put it on\"); on the arc it is subtracted, "
                   "for every body alike.\nKey words: index error, off the arc, on the arc"},
                  {"The officer of the watch observes Polaris at twilight. What does the "
                   "observation give?",
                   "The latitude, after applying the Pole Star table corrections",
                   "The longitude, from the time of the observation",
                   "The latitude, taking the true altitude directly as the latitude",
                   "Only the compass error, as its altitude cannot be used",
                   "Nautical Almanac, Pole Star tables: Polaris is close to, but not at, the "
                   "celestial pole, so latitude = true altitude - 1° + a0 + a1 + a2; leaving the "
                   "corrections out gives an error of up to about a degree.\nKey words: Polaris, "
                   "latitude, Pole Star tables"},
                  {"In the intercept (Marcq St Hilaire) method, the observed altitude is greater "
                   "than the calculated altitude. How is the intercept laid off?",
                   "Towards the body, along its azimuth from the chosen position",
                   "Away from the body, along the reciprocal of its azimuth",
                   "Along the position line, to the right of the azimuth",
                   "Along the meridian, northward if the body bears south",
                   "Sight reduction: a greater observed altitude means the ship is closer to the "
                   "body's geographical position than the chosen position, so the intercept is "
                   "laid off towards (\"HoMoTo\"); the position line is drawn at right angles to "
                   "the azimuth.\nKey words: intercept, azimuth, position line"},
                  {"Which time is used to enter the Nautical Almanac for the Greenwich hour angle "
                   "of a body observed by the officer of the watch?",
                   "The UT (GMT) of the sight, from the chronometer and its error",
                   "The ship's zone time of the sight, as shown by the bridge clock",
                   "The local mean time at the ship's longitude",
                   "The time of meridian passage at the ship's position",
                   "Nautical Almanac: the daily pages are tabulated against UT, so the sight time "
                   "is taken from the chronometer (corrected for its error) or converted from "
                   "zone time by the zone description.\nKey words: UT, GHA, chronometer error"},
                  {"When are star sights normally taken?",
                   "Between civil and nautical twilight, when stars and horizon are both visible",
                   "At midnight, when the stars are brightest and the sky darkest",
                   "At the sun's meridian passage, when the sky is clearest",
                   "After nautical twilight has ended, when the sky is fully dark and every star "
                   "shows",
                   "Celestial navigation practice: an altitude needs a sharp horizon; after "
                   "nautical twilight the horizon can no longer be seen, and before civil twilight "
                   "the stars are not yet visible.\nKey words: twilight, star sights, horizon"},
                  {"The navigator takes a sight of a star at twilight whose bearing is due east. "
                   "What does its position line mainly give?",
                   "The longitude", "The latitude", "The compass error only",
                   "Both latitude and longitude at once",
                   "Sight reduction: a position line runs at right angles to the body's azimuth, "
                   "so a body bearing east or west gives a line running north-south, which fixes "
                   "the longitude; one bearing north or south gives latitude.\nKey words: "
                   "position line, azimuth, longitude"},
                  {"How does the officer of the watch find the chronometer's error?",
                   "By comparing it with a radio time signal or the GNSS time (UTC)",
                   "By comparing it with the bridge clock set to zone time",
                   "By taking a sight of the sun at meridian passage and comparing the longitude",
                   "By applying its daily rate to the time of the last port",
                   "Celestial navigation, time: the chronometer is compared daily with a time "
                   "signal (radio or GNSS UTC) and its error and daily rate are logged, so the "
                   "UT of a sight can be found to the second; a 4-second error moves a position "
                   "line up to a mile in longitude.\nKey words: chronometer error, time signal, "
                   "daily rate"},
                  {"What is the declination of a celestial body?",
                   "Its angular distance north or south of the celestial equator",
                   "Its angular distance west of the Greenwich meridian",
                   "Its angle above the observer's horizon, measured by sextant",
                   "Its true bearing from the observer",
                   "Nautical astronomy: declination is the celestial equivalent of latitude, "
                   "taken from the Nautical Almanac; the Greenwich hour angle corresponds to "
                   "longitude, altitude and azimuth to the observer's horizon.\nKey words: "
                   "declination, celestial equator"},
                  {"Before evening twilight, how does the officer choose which stars to observe?",
                   "With a star finder set for the DR position and the time of twilight",
                   "By taking the brightest stars shown in the Nautical Almanac's star list",
                   "By waiting until twilight and observing whatever stars appear first",
                   "From the ship's position on the previous evening, unchanged",
                   "Celestial navigation practice: a star finder (planisphere) or star program "
                   "gives the altitudes and azimuths of suitable stars for the DR position and "
                   "time, so bodies well spread in azimuth are pre-set on the sextant.\nKey "
                   "words: star finder, star selection, twilight"},
                  {"How does the officer detect side error in his sextant?",
                   "Near zero, a star's direct and reflected images lie side by side",
                   "The sextant reads a different altitude for the same body on each sight",
                   "The index mirror appears tilted when viewed against the arc",
                   "The arc and its reflection in the index mirror appear broken",
                   "Sextant adjustments: side error comes from a horizon mirror not perpendicular "
                   "to the arc; looking at a star with the index near zero, the reflected image "
                   "passes beside the direct one instead of over it, and the horizon mirror is "
                   "adjusted.\nKey words: side error, horizon mirror, sextant adjustment"},
                  {"The Nautical Almanac gives the time of sunrise in LMT for the ship's latitude. "
                   "How is the time found for the ship's zone time?",
                   "Apply the longitude in time to get UT, then the zone description",
                   "Use the LMT directly, as it is the same as zone time",
                   "Add the ship's latitude, converted to time, to the LMT given",
                   "Subtract the equation of time for the day from the tabulated LMT",
                   "Nautical Almanac: tabulated sunrise is LMT, the same at every meridian for a "
                   "given latitude; converting with the longitude (4 minutes per degree, west "
                   "added) gives UT, and the zone description gives zone time.\nKey words: "
                   "sunrise, LMT, longitude in time"},
                  {"Which body's altitude needs a large correction for horizontal parallax?",
                   "The Moon", "The Sun", "A first-magnitude star", "Polaris",
                   "Nautical Almanac altitude corrections: the Moon is so close to the Earth that "
                   "its parallax in altitude reaches about a degree and is tabulated as HP for "
                   "each hour; the Sun's is a few seconds and the stars' is nil.\nKey words: "
                   "horizontal parallax, Moon sights"},
                  {"Why does the observer rock (swing) the sextant slightly when taking an "
                   "altitude?",
                   "To find the vertical, where the body touches the horizon at the bottom of its "
                   "arc",
                   "To remove index error from the reading before it is recorded",
                   "To average out the heights of several waves on the horizon before reading it "
                   "off",
                   "To let the shades and the mirrors settle before the reading is finally taken",
                   "Sextant practice: the altitude must be measured in the vertical plane; as the "
                   "sextant is rocked about the line of sight the body describes an arc, and its "
                   "lowest point on the horizon marks the true altitude.\nKey words: rocking "
                   "the sextant, vertical, altitude"},
              }},
             {"Landmarks and position fixing",
              "Fixing the position by landmarks: compass bearings, ranges, transits, running "
              "fixes",
              {},
              {
                  {"For a fix by three visual bearings, how should the marks be chosen?",
                   "Their bearings should differ by about 60° (or 120°)",
                   "Their bearings should be close together, within about 15°",
                   "The two nearest marks ahead and one mark right astern",
                   "The most distant marks available, whatever their spread in bearing",
                   "Coastal navigation: position lines crossing at a good angle reduce the effect "
                   "of a bearing error; with three lines about 60° apart is best, with two lines "
                   "about 90°.\nKey words: three-bearing fix, angle of cut"},
                  {"When taking a round of visual bearings for a fix, which mark does the officer "
                   "of the watch take first?",
                   "The mark nearest ahead or astern, whose bearing changes slowest",
                   "The mark on the beam, whose bearing changes fastest",
                   "The brightest mark, whatever its bearing",
                   "The mark closest to the ship, whatever its bearing",
                   "Coastal navigation: bearings are taken one after another, so marks near the "
                   "beam (changing fastest) are taken last and nearest the time of the fix.\n"
                   "Key words: visual fix, order of bearings"},
                  {"A three-bearing fix gives a large cocked hat and the cause is not yet known. "
                   "Where should the officer of the watch assume the ship to be?",
                   "At the corner of the cocked hat nearest to danger",
                   "At the centre of the cocked hat, which is the exact position",
                   "At the corner farthest from danger, as the most likely position",
                   "At the dead-reckoning position, ignoring the bearings",
                   "Coastal navigation: a large cocked hat shows an error (unknown compass error, "
                   "wrong mark, time between bearings); until it is found, the safe assumption is "
                   "the corner that puts the ship nearest danger, and a new fix is taken.\nKey "
                   "words: cocked hat, fix error"},
                  {"What is the main advantage of a transit (two charted objects in line) as a "
                   "position line?",
                   "It needs no compass, so it is free of compass error",
                   "It gives a complete fix without any other position line",
                   "It gives the distance off the nearer object",
                   "It can be used only at night, when lights are in line",
                   "Coastal navigation: a transit is observed by eye alone, so it is an accurate "
                   "position line and a good check of the compass error.\nKey words: transit, "
                   "compass error check"},
                  {"In a running fix, how is the first position line used?",
                   "It is transferred by the course and distance made good between the bearings",
                   "It is transferred by the reciprocal of the course and the distance run",
                   "It is crossed with the second bearing without being moved",
                   "It is moved at right angles to itself by the distance run by the log between "
                   "the bearings",
                   "Coastal navigation: the ship moves between the two observations; the first "
                   "position line is moved parallel to itself along the course and distance made "
                   "good (allowing for tidal stream), then crossed with the second.\nKey words: "
                   "running fix, transferred position line"},
                  {"With no current, the relative bearing of a light doubles from 30° to 60° on "
                   "the bow. What does the distance run between the bearings equal?",
                   "The distance off the light at the time of the second bearing",
                   "The distance off the light at the time of the first bearing",
                   "The distance off the light when it will be abeam",
                   "Half the distance off the light at the second bearing",
                   "Doubling the angle on the bow: the triangle ship-ship-light is isosceles, so "
                   "the distance run equals the distance off at the second bearing (from 45° to "
                   "90°, the four-point bearing, it is the distance off abeam).\nKey words: "
                   "doubling the angle on the bow"},
                  {"When fixing the ship by radar, which observations are generally more "
                   "accurate?",
                   "Radar ranges, since radar bearings are limited by the beamwidth",
                   "Radar bearings, since radar ranges are affected by the pulse length",
                   "Radar bearings of the nearest points of land on each side",
                   "Radar and visual observations are equally accurate in all cases",
                   "Radar principles: the horizontal beamwidth smears echoes in bearing, while "
                   "range is measured precisely; a fix by three radar ranges is preferred to "
                   "radar bearings.\nKey words: radar fix, range accuracy, beamwidth"},
                  {"What is the \"dipping range\" of a light used by the officer of the watch?",
                   "The distance at which it rises above the horizon, from its elevation and eye "
                   "height",
                   "The distance at which its light can be seen in clear weather, regardless of "
                   "the horizon",
                   "The distance at which its sector colours change from white to red",
                   "The distance within which its light is too bright to observe",
                   "Coastal navigation (Admiralty List of Lights, geographical range): when a "
                   "powerful light first rises above or dips below the horizon, its distance is "
                   "found from the light's elevation and the observer's height of eye, giving a "
                   "position line as a range.\nKey words: dipping range, geographical range, "
                   "height of eye"},
                  {"What kind of position line does a radar range of a charted point give?",
                   "An arc of a circle centred on the point",
                   "A straight line through the point at right angles to the heading",
                   "A straight line joining the point to own ship",
                   "A hyperbola with the point as its focus",
                   "Position fixing: every point at a given distance from the object lies on a "
                   "circle about it, so a range gives an arc; two ranges or a range and a "
                   "bearing fix the ship.\nKey words: radar range, position circle"},
                  {"Why is a bearing of the edge of a headland less reliable than one of a "
                   "lighthouse?",
                   "The visible edge may not be the charted point, especially on low land",
                   "Headlands are never shown on large-scale charts",
                   "Compass bearings of land are affected by deviation, those of lights are not",
                   "A headland's bearing changes with the height of the tide only",
                   "Coastal navigation: a tangent (edge) bearing depends on which part of sloping "
                   "or low land is seen at that range and height of eye, so a well-defined "
                   "charted mark gives a more accurate position line.\nKey words: tangent "
                   "bearing, headland, position line"},
                  {"In coastal waters, how often does the officer of the watch fix the ship?",
                   "Often enough that she cannot run into danger between fixes",
                   "Once an hour, on the hour, whatever the distance to danger",
                   "Only when the GNSS shows an alarm", "Once a watch, at the change of the watch",
                   "Passage planning and watchkeeping (IMO resolution A.893(21); ICS Bridge "
                   "Procedures Guide): the fix interval is set by the distance to the nearest "
                   "danger and the ship's speed, shorter close to dangers, and each fix is "
                   "checked by another means.\nKey words: fix interval, coastal navigation"},
              }},
             {"Aids to navigation",
              "Lighthouses, beacons and buoys: light characteristics and ranges, the IALA "
              "buoyage system",
              {"nav.horizon"},
              {
                  {"In IALA Region A, what colour is a port-hand lateral mark seen when "
                   "proceeding in the conventional direction of buoyage?",
                   "Red", "Green", "Red with a broad green band", "Black and yellow",
                   "IALA Maritime Buoyage System, Region A: port-hand marks are red, starboard "
                   "marks green; Region B reverses the colours.\nKey words: IALA Region A, lateral "
                   "mark, port hand"},
                  {"The Philippines, the Americas, Japan and Korea use IALA Region B. What colour "
                   "is a port-hand lateral mark there?",
                   "Green", "Red", "Green with a broad red band", "Yellow",
                   "IALA Maritime Buoyage System, Region B: port-hand marks are green and "
                   "starboard-hand marks red (\"red right returning\").\nKey words: IALA Region "
                   "B, port hand, green"},
                  {"What topmark does a north cardinal mark carry?",
                   "Two black cones, one above the other, points upward",
                   "Two black cones, one above the other, points downward",
                   "Two black cones, base to base", "Two black cones, point to point",
                   "IALA cardinal marks: north points up, south points down, east base to base, "
                   "west point to point.\nKey words: cardinal mark, topmark, north"},
                  {"What is the light of an east cardinal mark?",
                   "White, very quick or quick flashing in groups of three",
                   "White, very quick or quick flashing in groups of nine",
                   "White, quick flashing in groups of six followed by a long flash",
                   "White, continuous very quick or quick flashing",
                   "IALA cardinal marks, like a clock face: east 3, south 6 plus a long flash, "
                   "west 9, north continuous.\nKey words: east cardinal, light character"},
                  {"The officer of the watch sights a north cardinal mark ahead. On which side "
                   "should the ship pass it?",
                   "To the north of it", "To the south of it", "To the east of it",
                   "On either side, keeping well clear",
                   "IALA cardinal marks: the safe water lies on the named side of the mark, so a "
                   "north cardinal is passed to the north of it.\nKey words: cardinal mark, safe "
                   "side"},
                  {"What are the colours and topmark of an isolated danger mark?",
                   "Black with red bands; two black spheres",
                   "Red and white vertical stripes; one red sphere",
                   "Yellow; a yellow X-shaped cross",
                   "Blue and yellow vertical stripes; a yellow upright cross",
                   "IALA isolated danger mark: black with one or more broad horizontal red bands, "
                   "two black spheres, white light group flashing (2); it marks a danger of "
                   "limited extent with navigable water all round.\nKey words: isolated danger "
                   "mark"},
                  {"Which IALA mark is designed for a newly discovered wreck that is not yet "
                   "shown in nautical documents?",
                   "Emergency wreck marking buoy: blue and yellow stripes, blue and yellow light",
                   "Isolated danger mark: black and red bands, white group flashing (2) light",
                   "Special mark: yellow, with a yellow light of any rhythm",
                   "Safe water mark: red and white stripes, white isophase light",
                   "IALA Maritime Buoyage System: the emergency wreck marking buoy has blue and "
                   "yellow vertical stripes, a yellow upright cross topmark and alternating blue "
                   "and yellow flashes; it stays until the wreck is well known or is permanently "
                   "marked by cardinal, lateral or isolated danger marks.\nKey words: "
                   "emergency wreck marking buoy"},
                  {"In IALA Region A, how is a preferred channel to starboard marked at a "
                   "channel division?",
                   "Red with one broad green band; red light, composite group flashing (2+1)",
                   "Green with one broad red band; green light, composite group flashing (2+1)",
                   "Red and white vertical stripes; white isophase light",
                   "Black with one broad red band; white light, group flashing (2)",
                   "IALA modified lateral marks: in Region A a preferred channel to starboard is a "
                   "port-hand mark (red) with a green band, light Fl(2+1) R; the preferred channel "
                   "lies to starboard of the main direction.\nKey words: preferred channel, "
                   "modified lateral mark"},
                  {"What does the light character \"Oc\" on a chart mean?",
                   "Occulting: the total light in each period is longer than the total darkness",
                   "Flashing: the total light in each period is shorter than the total darkness",
                   "Isophase: the periods of light and darkness are of equal length",
                   "Alternating: the light shows different colours in turn",
                   "IALA/IHO light characters: occulting (Oc) is mainly light with short eclipses; "
                   "flashing (Fl) mainly dark; isophase (Iso) equal; alternating (Al) changes "
                   "colour.\nKey words: occulting, light character"},
                  {"What is the nominal range of a light?",
                   "Its luminous range in a meteorological visibility of 10 nautical miles",
                   "Its geographical range for an observer's eye height of 5 metres",
                   "Its luminous range in a meteorological visibility of 20 nautical miles",
                   "The distance at which its loom is first seen above the horizon",
                   "List of Lights and IALA definitions: the nominal range is the luminous range "
                   "at a visibility of 10 miles; the luminous range changes with visibility and "
                   "the geographical range with the heights of light and eye.\nKey words: nominal "
                   "range, luminous range"},
                  {"What is the light of a south cardinal mark?",
                   "Quick or very quick flashing (6) followed by a long flash",
                   "Quick or very quick flashing in groups of three, repeated regularly",
                   "Quick or very quick flashing (9), repeated",
                   "Continuous quick or very quick flashing",
                   "IALA Maritime Buoyage System, cardinal marks: the flashes follow a clock face "
                   "- east 3, south 6, west 9, north continuous; the south mark adds a long flash "
                   "so that its six flashes are not mistaken for three or nine.\nKey words: "
                   "south cardinal, Q(6)+LFl"},
                  {"What topmark does a west cardinal mark carry?",
                   "Two black cones, one above the other, points together",
                   "Two black cones, one above the other, bases together",
                   "Two black cones, one above the other, both points up",
                   "Two black cones, one above the other, both points down",
                   "IALA Maritime Buoyage System: north cones point up, south point down, east "
                   "bases together (diamond) and west points together (waist); the mark's "
                   "black and yellow bands follow the cones' points.\nKey words: west cardinal, "
                   "topmark"},
                  {"Where the conventional direction of buoyage is not obvious, how does the "
                   "officer find it?",
                   "From the chart, where it is shown by a special arrow symbol",
                   "It is always from north to south, whatever the coast",
                   "From the colour of the nearest cardinal mark",
                   "It is always the direction of the flood tide at the time",
                   "IALA Maritime Buoyage System: the direction of buoyage is generally that of "
                   "approach from seaward, or clockwise round continents; where it could be in "
                   "doubt, the chart shows it with a special arrow symbol.\nKey words: "
                   "direction of buoyage, lateral marks"},
                  {"What is a virtual AIS aid to navigation?",
                   "An AIS message showing an aid's symbol where no physical mark exists",
                   "A buoy fitted with an AIS transponder that reports its own position",
                   "A lighthouse whose light has been replaced by an AIS signal at night",
                   "A radar beacon (racon) that also transmits on the AIS channels",
                   "IALA guidance on AIS as an aid to navigation: a virtual AtoN is broadcast "
                   "from a shore station for a position where there is no physical aid, for "
                   "example to mark a new wreck quickly; it shows on ECDIS and radar only, not "
                   "to the eye.\nKey words: virtual AtoN, AIS aid to navigation"},
                  {"Why must the officer not rely on the apparent range and direction of a fog "
                   "signal?",
                   "Sound travels irregularly in fog and may be faint nearby or not heard",
                   "Fog signals are sounded only when the visibility is over 2 miles",
                   "Fog signals always sound louder downwind, so range is exact upwind",
                   "The fog signal's character changes with the tide",
                   "Admiralty List of Lights and Fog Signals, notes on fog signals: sound is "
                   "refracted and absorbed unevenly in fog, so silent zones occur and a fog "
                   "signal may seem far off when close; it is never used as the only guide.\nKey "
                   "words: fog signal, audibility, silent zones"},
                  {"How many flashes per minute does a \"quick\" (Q) light show?",
                   "50 to 79, usually 50 or 60", "80 to 159, usually 100 or 120",
                   "30 or fewer, as in ordinary flashing", "160 or more",
                   "IALA light characters (List of Lights): quick flashing 50-79 per minute, very "
                   "quick 80-159, ultra quick 160 or more; ordinary flashing repeats at not more "
                   "than 30 per minute.\nKey words: quick light, VQ, flash rates"},
                  {"What is the least duration of a long flash (LFl) in a light's character?",
                   "2 seconds", "1 second", "0.5 second", "5 seconds",
                   "IALA light characters: a long flash lasts not less than 2 seconds; it is "
                   "used, for example, after the six quick flashes of a south cardinal mark and "
                   "in the light of a safe water mark (LFl 10s).\nKey words: long flash, LFl, "
                   "light character"},
              }},
             {"Dead reckoning",
              "Dead reckoning allowing for wind, tide, current and estimated speed: course and "
              "distance run, estimated position, set and drift",
              {"nav.sdt", "nav.eta", "nav.plane_sailing", "nav.parallel_sailing", "nav.set_drift"},
              {
                  {"In the Admiralty convention, what does an estimated position (EP) allow for "
                   "that a dead-reckoning (DR) position does not?",
                   "The tidal stream or current and the leeway",
                   "The compass error of the course steered",
                   "The distance run by the log since the last fix",
                   "The ship's speed through the water",
                   "Chartwork (Admiralty Manual of Navigation convention): the DR position uses "
                   "only the course steered and the distance run through the water; the EP adds "
                   "the estimated set and drift of the stream or current and the leeway, and is "
                   "the better estimate between fixes.\nKey words: DR, EP, set and drift, "
                   "leeway"},
                  {"A ship steers 090° T at 12 knots through the water in a current setting 180° "
                   "at 2 knots. What is her course over the ground, roughly?",
                   "About 099°, to starboard of the course steered",
                   "About 081°, to port of the course steered",
                   "About 090°, as a cross current changes only the speed",
                   "About 108°, twice the angle the current causes",
                   "Current triangle: the current carries the ship south (to starboard of an "
                   "easterly heading); the drift angle is arctan(2/12), about 9.5°, so the ground "
                   "track is about 099° and the speed over the ground about 12.2 knots.\nKey "
                   "words: course over the ground, current triangle, drift angle"},
                  {"To make good a track of 000° T, the officer allows 5° of leeway for a strong "
                   "westerly wind. What course does he steer (no current)?",
                   "355° T", "005° T", "000° T", "350° T",
                   "Leeway: a westerly wind pushes the ship to the east, so she is headed 5° into "
                   "the wind, to port of the required track: 000° - 5° = 355°. Applying it the "
                   "wrong way doubles the error.\nKey words: leeway, course to steer, wind"},
                  {"A tidal stream is described as \"setting 045°, rate 2 knots\". Which way does "
                   "the water flow?",
                   "Towards 045°", "From 045°", "Towards 225°",
                   "Across 045°, at right angles to it",
                   "Tidal streams and currents are named by the direction they set towards, "
                   "unlike winds, which are named by the direction they blow from; a stream "
                   "setting 045° carries the ship towards the north-east.\nKey words: set, "
                   "tidal stream, direction towards"},
                  {"A Doppler speed log is working in bottom-track mode. Which speed does it show "
                   "the officer of the watch?",
                   "Speed over the ground", "Speed through the water",
                   "Speed by propeller revolutions, less slip",
                   "Speed relative to the surface current",
                   "Speed logs (IMO performance standards for speed and distance measuring "
                   "equipment, MSC.96(72)): a Doppler log locked on the seabed gives speed over "
                   "the ground, which already includes the current; locked on a water layer, or an "
                   "electromagnetic log, it gives speed through the water, used for the DR.\nKey "
                   "words: Doppler log, bottom track, speed over the ground"},
                  {"Why does the officer of the watch keep up the dead reckoning while the GNSS "
                   "is working normally?",
                   "To check the GNSS position and to have a position if it fails",
                   "Because the GNSS position cannot be plotted on a paper chart",
                   "Because GNSS gives no position near land",
                   "Because the log book may not record GNSS positions",
                   "Navigation practice (ICS Bridge Procedures Guide; SOLAS V/19 position-fixing "
                   "equipment): a DR or EP shows at once a GNSS position that jumps or drifts, "
                   "as in spoofing, and carries the navigation on if the signal is lost.\nKey "
                   "words: dead reckoning, GNSS check, redundancy"},
                  {"The log over-reads by 3%. How does this affect the dead-reckoning position?",
                   "It is placed too far along the course line",
                   "It is placed short of the true position along the course",
                   "It is placed to one side of the course line",
                   "It is not affected, as DR uses the course only",
                   "Dead reckoning: the distance run is taken from the log, so a log reading 3% "
                   "high puts the DR ahead of the ship by 3% of the distance run; the log error "
                   "is found from runs between fixes or from speed over the ground in slack "
                   "water.\nKey words: log error, distance run, DR"},
                  {"How does the officer find the set and drift experienced since the last fix?",
                   "From the DR to the fix for the same time: direction set, length drift",
                   "From the fix to the DR position at the same time: direction is set",
                   "From the last fix to the new fix: the direction is the set and the length is "
                   "the drift",
                   "From the log speed less the engine speed over the time run",
                   "Dead reckoning: the DR allows for no current, so the vector from the DR to a "
                   "fix for the same time is the current's effect: its direction is the set and "
                   "its length the drift, the rate being drift / time.\nKey words: set and "
                   "drift, DR, fix"},
                  {"By the six-minute rule, how far does a ship at 14 knots go in 6 minutes?",
                   "1.4 nautical miles", "0.14 nautical miles", "2.3 nautical miles",
                   "0.6 nautical miles",
                   "Dead reckoning, six-minute rule: 6 minutes is a tenth of an hour, so the "
                   "distance run in that time is the speed divided by 10 - a quick check for "
                   "plotting and radar work.\nKey words: six-minute rule, distance run"},
                  {"After a new fix is plotted, how does the officer carry on the dead reckoning?",
                   "From the new fix, as the old DR is no longer used",
                   "From the old DR position, adding the fix's error later",
                   "From the departure port, so that errors average out",
                   "From the mid-point between the fix and the DR position",
                   "Chartwork: each fix is the best known position, so the DR and EP are laid "
                   "off afresh from it; the difference from the old DR gives the set and drift "
                   "experienced.\nKey words: dead reckoning, new fix"},
                  {"What is the course made good between two fixes?",
                   "The direction from the earlier fix to the later one",
                   "The mean of the courses steered between the two fixes",
                   "The course steered, corrected for the leeway only and not for current",
                   "The direction from the later fix back to the earlier one",
                   "Chartwork: the course and distance made good are measured between successive "
                   "fixes and show the combined effect of the courses steered, current and "
                   "leeway; they are compared with the planned track.\nKey words: course made "
                   "good, fixes"},
              }},
             {"Charts and nautical publications",
              "Using nautical charts and publications: sailing directions, tide tables, notices "
              "to mariners, radio navigational warnings, ships' routeing information",
              {"nav.chart_scale", "nav.tide_twelfths"},
              {
                  {"To what level are the charted depths (soundings) of modern charts referred?",
                   "Chart datum, usually close to the lowest astronomical tide",
                   "Mean sea level, the average height of the sea surface",
                   "Mean high water springs, the level used for heights of lights",
                   "The highest astronomical tide, so that depths are never less",
                   "IHO practice: soundings and drying heights are referred to chart datum, a "
                   "level so low that the tide seldom falls below it; the height of tide from the "
                   "tide tables is added to find the depth.\nKey words: chart datum, soundings, "
                   "LAT"},
                  {"Which publication gives the officer of the watch a light's characteristics, "
                   "elevation, range and sectors in more detail than the chart?",
                   "The List of Lights", "The Sailing Directions", "The Tide Tables",
                   "The annual summary of Notices to Mariners",
                   "Nautical publications (SOLAS V/27 requires them to be adequate and up to "
                   "date): the List of Lights describes each light in full, the chart only in "
                   "abbreviated form.\nKey words: List of Lights, light characteristics"},
                  {"Which publication describes coastal features, port approaches, anchorages "
                   "and local regulations for planning a passage?",
                   "The Sailing Directions (Pilots)", "The List of Radio Signals",
                   "The Mariner's Handbook", "The Tidal Stream Atlas",
                   "Nautical publications: the Sailing Directions give the pilotage description of "
                   "the coast and ports that the chart cannot show; they are corrected by the "
                   "Notices to Mariners.\nKey words: Sailing Directions, passage planning"},
                  {"How does the officer of the watch keep the ship's paper charts up to date?",
                   "By applying the corrections of the weekly Notices to Mariners and logging them",
                   "By replacing every chart with a new edition once a year",
                   "By applying only the NAVTEX warnings received during the voyage",
                   "By correcting them from the latest Sailing Directions supplement when entering "
                   "each port",
                   "SOLAS V/27 requires charts and publications to be adequate and up to date; "
                   "permanent corrections come from the Notices to Mariners and are recorded on "
                   "the chart and in the chart correction log; radio warnings cover temporary "
                   "dangers.\nKey words: Notices to Mariners, chart correction"},
                  {"On a Mercator chart, where does the officer of the watch measure a distance "
                   "in nautical miles?",
                   "On the latitude scale at the side, level with the distance measured",
                   "On the longitude scale at the top or bottom of the chart, in the same area",
                   "On the latitude scale anywhere, as all its minutes are equal",
                   "On the scale bar alone, whatever the latitude",
                   "Chartwork: one minute of latitude is one nautical mile, and the Mercator "
                   "projection stretches the latitude scale with latitude, so distances are taken "
                   "from the latitude scale in the same latitude; minutes of longitude are not "
                   "miles.\nKey words: Mercator chart, latitude scale, distance"},
                  {"On a chart, a rock is marked with an underlined figure, such as 2 with a line "
                   "under it. What does the figure give?",
                   "Its drying height in metres above chart datum",
                   "Its depth in metres below chart datum",
                   "Its height in metres above mean high water springs",
                   "The number of metres it has been reported shallower",
                   "IHO INT 1 (Admiralty Chart 5011): an underlined sounding is a drying height, "
                   "the height above chart datum of a feature that covers and uncovers with the "
                   "tide; at low water it shows above the surface.\nKey words: drying height, "
                   "underlined sounding, chart datum"},
                  {"Which Admiralty publication gives the officer the VTS procedures, reporting "
                   "points and port radio working channels for a port?",
                   "The Admiralty List of Radio Signals, volume 6",
                   "The Admiralty List of Lights and Fog Signals",
                   "The Admiralty Tide Tables, volume 1",
                   "The Mariner's Handbook, chapter on ports",
                   "Admiralty List of Radio Signals: volume 6 covers pilot services, vessel "
                   "traffic services and port operations, with reporting points and procedures; "
                   "other volumes cover coast radio stations, radio aids, MSI and GMDSS.\nKey "
                   "words: ALRS volume 6, VTS, port operations"},
                  {"A New Edition of a chart in use is published. What happens to the chart on "
                   "board?",
                   "It is cancelled and replaced, as it will no longer be corrected",
                   "It stays valid and correctable until the end of the current year",
                   "It is kept in use and the differences are entered by hand",
                   "It may be used alongside the new one for one voyage",
                   "Admiralty Notices to Mariners: a New Edition supersedes the previous edition, "
                   "which is cancelled and receives no further corrections; the new chart is "
                   "obtained and brought up to date from its date of publication.\nKey words: "
                   "new edition, chart cancelled"},
                  {"Where does the officer check whether a paper chart's depths and heights are "
                   "in metres or in fathoms and feet?",
                   "In the title block and the notes beneath it",
                   "On the compass rose, beside the variation",
                   "In the Sailing Directions for the area",
                   "On the chart's latitude scale at the side",
                   "Admiralty charts: the title block states the units of depths and heights, the "
                   "datums and the source; older fathom charts are still in use, and misreading "
                   "the units has caused groundings.\nKey words: chart title, units of depth, "
                   "fathoms"},
                  {"Where on a paper chart is the magnetic variation for the area found?",
                   "On the compass rose, for the year stated, with its annual change",
                   "In the title block, as a fixed value for the whole life of the chart",
                   "In the List of Lights, for each lighthouse",
                   "On the deviation card kept on the bridge",
                   "Chartwork: the compass rose gives the variation for a stated year and its "
                   "annual change, which the officer applies to bring it up to the present year; "
                   "deviation, which depends on the ship, comes from the deviation card.\nKey "
                   "words: variation, compass rose, annual change"},
                  {"Where on an Admiralty paper chart is each Notice to Mariners correction "
                   "recorded?",
                   "In the bottom left-hand margin, by year and notice number",
                   "In the title block, beside the chart's edition date",
                   "On the compass rose, beside the annual change",
                   "On the back of the chart, with the date and the officer's name only",
                   "Admiralty chart correction: each correction made is recorded in the lower "
                   "left margin (year and NM number), and in the chart correction log, so the "
                   "state of the chart can be checked at once.\nKey words: chart correction, "
                   "small corrections, NM number"},
                  {"Which publication lets the officer check that a paper chart has every "
                   "correction issued for it?",
                   "The Cumulative List of Admiralty Notices to Mariners",
                   "The Annual Summary of Admiralty Notices to Mariners", "The Mariner's Handbook",
                   "The Catalogue of Admiralty Charts and Publications",
                   "Admiralty Notices to Mariners: the Cumulative List, issued twice a year, "
                   "gives the current edition of each chart and the numbers of the notices "
                   "affecting it, against which the chart's correction record is compared.\n"
                   "Key words: cumulative list, chart corrections"},
                  {"A danger on the chart is marked \"Rep (2023)\". What does this mean?",
                   "It was reported in 2023 but not confirmed by survey",
                   "It was surveyed and confirmed in 2023",
                   "It was removed in 2023 and may now be ignored",
                   "Its position was corrected by a new survey in 2023",
                   "IHO INT 1 (Admiralty Chart 5011): \"Rep\" marks a danger reported, with the "
                   "year, but not yet surveyed; it is treated as existing and given a wide "
                   "berth.\nKey words: Rep, reported danger, chart"},
                  {"Which publication helps the officer find the charts needed for a planned "
                   "passage?",
                   "The Catalogue of Admiralty Charts and Publications",
                   "The Cumulative List of Admiralty Notices to Mariners",
                   "The Admiralty List of Radio Signals", "The Ship's Routeing guide of IMO",
                   "Passage planning (IMO resolution A.893(21)): the chart catalogue shows the "
                   "limits and scales of all charts and publications for an area, so every chart "
                   "needed, at the largest suitable scale, can be listed and obtained.\nKey "
                   "words: chart catalogue, passage planning"},
                  {"Which publication gives the predicted times and heights of high and low water "
                   "at standard ports?",
                   "The Admiralty Tide Tables", "The Admiralty tidal stream atlas",
                   "The Sailing Directions", "The List of Lights and Fog Signals",
                   "Tides: the Admiralty Tide Tables give daily predictions for standard ports and "
                   "the differences for secondary ports; tidal stream atlases and chart diamonds "
                   "give the streams, not the heights.\nKey words: tide tables, standard ports"},
              }},
             {"Electronic position fixing",
              "Determining the position by electronic navigational aids (GNSS and others)",
              {},
              {
                  {"A GNSS position is to be plotted on a paper chart whose horizontal datum is "
                   "not WGS 84. What must the officer of the watch do?",
                   "Apply the datum shift given in the chart's notes before plotting",
                   "Plot it directly, since GNSS positions always match any chart",
                   "Apply the magnetic variation shown on the compass rose",
                   "Add the height of tide to the latitude before plotting",
                   "Chart datums: GNSS positions are on WGS 84; where the chart uses another "
                   "horizontal datum, its title block gives the shift in latitude and longitude, "
                   "which can be hundreds of metres.\nKey words: WGS 84, horizontal datum, datum "
                   "shift"},
                  {"What does the HDOP value shown by a GNSS receiver indicate?",
                   "The effect of satellite geometry on horizontal accuracy; lower is better",
                   "The effect of satellite geometry on horizontal accuracy; higher is better",
                   "The number of satellites used in the position solution",
                   "The age of the differential corrections being received",
                   "GNSS principles: horizontal dilution of precision multiplies the range errors; "
                   "satellites spread widely across the sky give a low HDOP and a more accurate "
                   "fix.\nKey words: HDOP, satellite geometry"},
                  {"What does differential GNSS (DGNSS) add to a GNSS position?",
                   "Corrections from a reference station of known position, improving accuracy",
                   "A second antenna on the ship, giving the heading as well as the position",
                   "Terrestrial radio ranges, so that satellites are no longer needed",
                   "Signals from a geostationary weather satellite, giving the local datum",
                   "GNSS principles: a reference station compares its known position with the "
                   "GNSS solution and broadcasts corrections (by radio beacon or satellite), "
                   "which also give integrity warnings.\nKey words: DGNSS, reference station"},
                  {"Under which SOLAS Chapter V regulation must every ship carry a GNSS or "
                   "terrestrial radionavigation receiver to fix its position automatically?",
                   "Regulation 19", "Regulation 34", "Regulation 22", "Regulation 33",
                   "SOLAS V/19 (carriage requirements for shipborne navigational systems and "
                   "equipment) requires a receiver for a global navigation satellite system or a "
                   "terrestrial radionavigation system on all ships; regulation 34 is voyage "
                   "planning, 22 bridge visibility, 33 distress situations.\nKey words: SOLAS "
                   "V/19, GNSS receiver"},
                  {"Which behaviour of a GNSS receiver suggests spoofing rather than jamming?",
                   "A steady but false position shown without any loss-of-signal alarm",
                   "A complete loss of the position fix, with a loss-of-signal alarm from the "
                   "receiver",
                   "A large HDOP value with few satellites in view",
                   "A position that is correct but updated only once a minute",
                   "GNSS vulnerabilities: jamming drowns the signals, so the receiver loses the "
                   "fix and alarms; spoofing feeds false signals, so a plausible but wrong "
                   "position is shown; both are detected by cross-checking with radar, visual and "
                   "depth information.\nKey words: spoofing, jamming, cross-check"},
                  {"The GNSS shows a course over the ground of 093° while the gyro heading is "
                   "090° and the gyro error is nil. What does the difference show?",
                   "The ship is being set to starboard by current, wind or both",
                   "The GNSS receiver has a 3° error that must be reported",
                   "The ship is being set to port by the current and wind together",
                   "The gyro has developed a 3° high error",
                   "Electronic navigation: COG is the track over the ground, heading the "
                   "direction of the bow; with the compass right, a COG to the right of the "
                   "heading means the ship is being set to starboard.\nKey words: COG, heading, "
                   "set"},
                  {"The GNSS speed over the ground is 2 knots less than the log's speed through "
                   "the water on a steady heading. What does this suggest?",
                   "A current with a component of about 2 knots against the ship",
                   "A current of about 2 knots setting with the ship",
                   "An error of 2 knots in the GNSS, since the log is always correct",
                   "Wind on the beam, which the GNSS cannot measure",
                   "Electronic navigation: the difference between speed through the water and "
                   "speed over the ground is the current (plus any log error) along the heading; "
                   "comparing both tells the officer of set and rate.\nKey words: SOG, STW, "
                   "current"},
                  {"At anchor, which GNSS or ECDIS function helps the officer of the watch notice "
                   "dragging?",
                   "An anchor watch (position) alarm set round the anchor position",
                   "The cross-track error alarm of the last route used",
                   "The GNSS's HDOP display, which rises when the ship moves",
                   "The speed log's water-speed alarm",
                   "Electronic aids at anchor (ICS Bridge Procedures Guide): an anchor watch "
                   "circle round the anchor's position, allowing for the swinging radius, alarms "
                   "when the ship leaves it; bearings and radar ranges still confirm it.\nKey "
                   "words: anchor watch alarm, GNSS, dragging"},
              }},
             {"Echo sounders",
              "Operating echo sounders and applying their information correctly",
              {},
              {
                  {"Unless a draught offset has been set, below what does an echo sounder show "
                   "the depth?",
                   "Below the transducer in the ship's bottom", "Below the waterline",
                   "Below chart datum", "Below the deepest point of the propeller",
                   "Echo sounder principles: the sound travels from the transducer to the seabed "
                   "and back, so the depth shown is below the transducer unless the draught at "
                   "the transducer is entered as an offset.\nKey words: echo sounder, transducer, "
                   "draught offset"},
                  {"To compare an echo-sounder depth below the keel with the charted depth, what "
                   "must the officer of the watch allow for?",
                   "The draught at the transducer and the height of tide above chart datum",
                   "Only the ship's mean draught, since the chart already allows for the tide",
                   "Only the squat, since the draught is already included in the sounding",
                   "The magnetic variation and the deviation on the ship's heading",
                   "Navigation: charted depth = sounding below the keel + draught - height of "
                   "tide; leaving out either term makes the comparison wrong by metres.\nKey "
                   "words: charted depth, height of tide, draught"},
                  {"Which of these can show a false shallow depth on an echo sounder in deep "
                   "water?",
                   "A deep scattering layer of plankton or fish",
                   "Setting the instrument's sound velocity to 1500 m/s",
                   "Using a deeper range scale than necessary", "A flat and hard sandy seabed",
                   "Echo sounder operation: dense layers of marine life reflect sound and may show "
                   "as a false bottom; a hard flat bottom gives a strong true echo.\nKey words: "
                   "false echo, deep scattering layer"},
                  {"Why may an echo sounder lose the bottom echo when the ship goes astern or in "
                   "heavy weather?",
                   "Air bubbles under the transducer absorb and scatter the sound",
                   "The speed of sound in water falls sharply as the ship slows",
                   "The seabed becomes too soft to reflect any sound",
                   "The echo returns before the transmission has ended",
                   "Echo sounder operation: aeration from the propeller wash or from pitching "
                   "stops the sound pulse; the reading returns when the water under the "
                   "transducer is clear.\nKey words: aeration, echo sounder"},
                  {"Under SOLAS V/19, which ships must be fitted with an echo-sounding device?",
                   "All ships of 300 GT and upwards and all passenger ships",
                   "Cargo ships of 500 GT and upwards on international voyages only",
                   "Ships of 3,000 GT and upwards and all tankers",
                   "Passenger ships only, whatever their size",
                   "SOLAS V/19.2.3: all ships of 300 gross tonnage and upwards and passenger ships "
                   "irrespective of size shall have an echo-sounding device (or other electronic "
                   "means) to measure and display the available depth of water.\nKey words: "
                   "SOLAS V/19, echo sounder"},
                  {"In fresh water, sound travels more slowly than the speed set in the echo "
                   "sounder. How does it read?",
                   "Slightly deeper than the true depth", "Slightly shallower than the true depth",
                   "Exactly the true depth, as water type has no effect",
                   "Twice the true depth, from a double echo",
                   "Echo sounder principle: depth = speed of sound x time / 2; the echo takes "
                   "longer to return in slower water, and the instrument, using its set speed, "
                   "shows a greater depth (an error of one or two per cent).\nKey words: speed "
                   "of sound, echo sounder, fresh water"},
                  {"Why do many echo sounders work on a low frequency (about 50 kHz) as well as a "
                   "high one (about 200 kHz)?",
                   "The low frequency reaches greater depths; the high gives detail in shallows",
                   "The high frequency reaches greater depths; the low gives detail in shallows",
                   "The low frequency is used only in port, to protect the transducer",
                   "The two frequencies are compared to find the ship's speed",
                   "Echo sounder principles: lower frequencies are absorbed less by sea water and "
                   "reach further, while higher frequencies form a narrower beam and resolve "
                   "the bottom better at short range.\nKey words: echo sounder frequency, "
                   "depth range"},
                  {"In shallow water over a hard bottom, a faint second trace appears at twice "
                   "the depth. What is it?",
                   "A multiple echo, reflected twice between the bottom and the surface",
                   "A second, harder layer of the seabed lying under soft mud",
                   "A shoal of fish swimming at a steady depth just beneath the ship",
                   "The echo of the ship's own wake and propeller wash under the hull",
                   "Echo sounders: a strong echo from a hard bottom reflects off the hull or "
                   "surface and returns again, giving traces at two or three times the true "
                   "depth; reducing the gain removes them.\nKey words: multiple echo, echo "
                   "sounder, hard bottom"},
                  {"The echo sounder's transducer is near the bow and the ship is trimmed 2 m by "
                   "the stern. What must the officer remember about the clearance aft?",
                   "The clearance under the stern is less than the depth shown",
                   "The clearance under the stern is greater than the depth shown",
                   "The trim makes no difference, as the sounder measures amidships",
                   "The echo sounder corrects for trim automatically",
                   "Echo sounders: the depth is measured below the transducer; with trim by the "
                   "stern the keel aft is deeper than at the bow, so the least clearance is aft "
                   "by up to the trim, plus squat.\nKey words: transducer position, trim, "
                   "under-keel clearance"},
                  {"Why does the officer set the echo sounder's shallow-depth alarm when "
                   "approaching the coast?",
                   "To be warned at once if the depth falls below the planned safe value",
                   "To stop the echo sounder recording in shallow water",
                   "To switch the echo sounder to its low frequency automatically",
                   "Because the alarm also calls the master to the bridge at every change",
                   "Echo sounders (IMO performance standards, MSC.74(69) annex 4): an alarm is "
                   "given when the depth is less than a preset value; set from the passage "
                   "plan's safe depth, it warns of a position error before grounding.\nKey "
                   "words: shallow depth alarm, echo sounder"},
              }},
             {"Magnetic and gyro compasses",
              "Principles of magnetic and gyro compasses; finding their errors by celestial and "
              "terrestrial means and allowing for them",
              {"nav.compass_error", "nav.course_conversion", "nav.variation_update",
               "nav.gyro_bearing", "deck.compass"},
              {
                  {"Why does the gyro compass have to be started well before the ship sails?",
                   "It takes several hours to settle on the meridian",
                   "It must warm up to the temperature of the wheelhouse",
                   "Its error can only be found while the ship is alongside",
                   "The repeaters cannot be connected while it is running",
                   "Gyro compass principles: after switching on, the gyro's spin axis oscillates "
                   "about the meridian and settles only slowly, typically over some hours; "
                   "heading data taken earlier are wrong.\nKey words: gyro compass, settling "
                   "time"},
                  {"After a power interruption to the gyro system, what does the officer check on "
                   "the gyro repeaters?",
                   "That each agrees with the master gyro, and realigns any that do not",
                   "That each agrees with the magnetic compass, with no allowance for errors",
                   "Nothing, as repeaters always realign themselves",
                   "That each shows 000° until the gyro has settled again",
                   "Gyro systems: step-driven repeaters can lose alignment when power is lost "
                   "and restored, so each (bridge wings, steering, radar, ECDIS inputs) is "
                   "compared with the master gyro and corrected.\nKey words: gyro repeaters, "
                   "alignment, power failure"},
                  {"Why does SOLAS V/19 require a standard magnetic compass even on ships fitted "
                   "with gyro compasses?",
                   "It gives the heading without any power supply",
                   "It is more accurate than a gyro at all latitudes",
                   "It is needed to find the gyro's speed error",
                   "It is needed only to comply with old rules",
                   "SOLAS V/19.2.1.1: every ship has a properly adjusted standard magnetic "
                   "compass, or other means, independent of any power supply, to determine the "
                   "heading and show it at the main steering position.\nKey words: SOLAS V/19, "
                   "magnetic compass, independent of power"},
                  {"Leading lights in transit bear 275° T on the chart. The gyro bearing of the "
                   "transit is 273°. What is the gyro error?",
                   "2° low", "2° high", "4° low", "2° east",
                   "Compass error by transit: a charted transit gives the true bearing directly; "
                   "the gyro reads less than true, so the error is low and is added to gyro "
                   "readings. Gyro errors are named high or low, not east or west.\nKey words: "
                   "gyro error, transit, low"},
                  {"Why must portable steel objects, radios and loudspeakers be kept away from "
                   "the magnetic compass?",
                   "They cause deviation that is not on the deviation card",
                   "They disturb the gyro compass's follow-up system",
                   "They cause variation to change with the ship's heading",
                   "They make the compass card swing only in heavy weather",
                   "Magnetic compass: iron, steel and electrical equipment near the compass "
                   "produce magnetic fields that deflect the needle; such deviation is not in "
                   "the deviation card worked out at the last swing.\nKey words: deviation, "
                   "magnetic compass, ferrous objects"},
                  {"How is a new deviation card for the magnetic compass obtained?",
                   "By swinging the ship and observing the deviation on several headings",
                   "By copying the variation for the area from the compass rose on the chart",
                   "By comparing the compass with the gyro on a single heading",
                   "By calculation from the ship's tonnage and beam",
                   "Compass adjustment: after the compass is adjusted, the ship is swung through "
                   "all headings and the deviation observed (by bearings, transits or azimuths) "
                   "on each, usually eight or more, to draw up the card.\nKey words: compass "
                   "swing, deviation card"},
                  {"Why does the officer of the watch compare and record the gyro and magnetic "
                   "compass headings each watch?",
                   "A change in the difference shows a compass fault or new deviation",
                   "The magnetic compass must be reset to the gyro each watch",
                   "The difference equals the variation, which is logged for the chart",
                   "The log book must show identical headings from both compasses",
                   "Bridge practice (compass error book): with both errors known, the "
                   "difference between the headings should stay constant on a given heading; a "
                   "change points to a gyro fault or a change in deviation, to be checked by "
                   "observation.\nKey words: compass comparison, compass error book"},
                  {"The gyro compass fails at sea. How does the helmsman steer?",
                   "By the magnetic compass, applying variation and deviation",
                   "By the gyro repeater, which keeps its last heading",
                   "By the GNSS course over the ground, without correction for set or leeway",
                   "By the magnetic compass, applying variation only",
                   "Magnetic and gyro compasses: the standard or steering magnetic compass stays "
                   "available without power; the true course is converted to a compass course by "
                   "applying variation and the deviation for the heading.\nKey words: gyro "
                   "failure, magnetic compass, compass course"},
                  {"A large bubble appears in the bowl of the magnetic compass. Why is it "
                   "reported?",
                   "It makes the card unsteady; the bowl liquid must be topped up",
                   "It shows that the compass needs a new deviation card",
                   "It means the compass has become magnetised by a steel cargo stowed nearby",
                   "It is normal and disappears as the ship warms up",
                   "Magnetic compass care: a bubble disturbs and drags the card, making headings "
                   "unreliable, and shows loss of liquid; it is removed by topping up with the "
                   "correct liquid through the filling plug.\nKey words: compass bubble, "
                   "magnetic compass care"},
                  {"The magnetic compass error is 3° E. How is a compass course converted to a "
                   "true course?",
                   "Add 3° to the compass course", "Subtract 3° from the compass course",
                   "Add 6°, allowing for variation and deviation", "Leave it unchanged",
                   "Compass error: an easterly error means the compass reads less than true, so "
                   "it is added to compass readings to give true (\"error east, compass "
                   "least\"), and subtracted from true to give compass.\nKey words: compass "
                   "error, easterly, course conversion"},
                  {"Why is the ship's latitude set into a gyro compass?",
                   "To correct the latitude (damping) error of the gyro",
                   "To correct the deviation of the magnetic compass",
                   "To set the variation for the chart in use",
                   "To correct the gyro for the ship's heel when rolling",
                   "Gyro compass errors: a damped gyro settles slightly off the meridian by an "
                   "amount depending on latitude, corrected by the latitude setting; the speed "
                   "and course setting corrects the steaming error.\nKey words: gyro latitude "
                   "error, damping error"},
              }},
             {"Steering control system",
              "Steering control systems, operating procedures, change-over between manual and "
              "automatic steering, adjusting controls",
              {},
              {
                  {"Under SOLAS V/24, when must the manual steering be tested?",
                   "After prolonged use of the autopilot and before areas needing special caution",
                   "Only during the steering gear checks and tests within 12 hours before "
                   "departure",
                   "Once a week, at the same time as the emergency steering drill",
                   "Only when the autopilot gives an off-course alarm",
                   "SOLAS V/24.4: the manual steering shall be tested after prolonged use of "
                   "heading or track control and before entering areas where navigation demands "
                   "special caution.\nKey words: manual steering test, autopilot"},
                  {"The ship is on autopilot in an area of high traffic density. What does SOLAS "
                   "V/24 require?",
                   "That manual steering can be established immediately, with a helmsman ready",
                   "That the autopilot is switched off and the ship hand-steered at all times",
                   "That the speed is reduced until the autopilot is disengaged",
                   "That the master is on the bridge whenever the autopilot is used",
                   "SOLAS V/24.1-2: in high traffic density, restricted visibility and other "
                   "hazardous situations it must be possible to establish manual control "
                   "immediately, and a qualified helmsperson must be available at all times.\n"
                   "Key words: SOLAS V/24, heading control, helmsperson"},
                  {"Within what time before departure must the steering gear be checked and "
                   "tested by the ship's crew?",
                   "12 hours", "24 hours", "48 hours", "6 hours",
                   "SOLAS V/26.1: within 12 hours before departure the steering gear is checked "
                   "and tested, including the main and auxiliary gear, the remote control "
                   "systems, the bridge steering positions and the rudder angle indicator.\nKey "
                   "words: SOLAS V/26, steering gear test"},
                  {"How often must emergency steering drills be held under SOLAS V/26?",
                   "At least once every three months", "At least once a month",
                   "At least once a year", "Before every departure from port",
                   "SOLAS V/26.4: emergency steering drills at least every three months, including "
                   "direct control from the steering gear compartment and the communication "
                   "with the bridge; the dates are logged.\nKey words: emergency steering drill"},
                  {"In areas where navigation demands special caution, what does SOLAS V/25 "
                   "require of the steering gear?",
                   "More than one power unit running, where the units can run together",
                   "The auxiliary steering gear engaged instead of the main steering gear",
                   "Steering only from the steering gear compartment by direct control",
                   "The autopilot set to its highest rudder and counter-rudder values",
                   "SOLAS V/25: in areas where navigation demands special caution, ships have "
                   "more than one steering gear power unit in operation when such units are "
                   "capable of simultaneous operation.\nKey words: SOLAS V/25, steering power "
                   "units"},
                  {"What does the \"weather\" (yaw) setting of an autopilot adjust?",
                   "How far the ship may yaw off course before the rudder is applied",
                   "The rudder angle applied for each degree the ship is off course",
                   "The rudder applied against the swing to check the rate of turn",
                   "The maximum rudder angle the autopilot may ever order",
                   "Autopilot controls: the weather (dead band) setting stops the pilot chasing "
                   "every yaw in a seaway; the rudder setting is the angle per degree off course, "
                   "the counter-rudder setting checks the swing.\nKey words: autopilot, weather "
                   "setting, dead band"},
                  {"After ordering \"port ten\", what does the officer check on the rudder angle "
                   "indicator?",
                   "That the rudder has moved to 10° port as ordered",
                   "That the ship's heading has changed by 10°",
                   "That the rate of turn has reached 10° a minute",
                   "That the autopilot has changed its set course by 10°",
                   "Bridge practice and the IMO SMCP standard wheel orders: the helmsman repeats "
                   "the order and reports when the rudder is at the angle; the officer checks it "
                   "on the rudder angle indicator, which shows a fault at once.\nKey words: "
                   "rudder angle indicator, helm order"},
                  {"What does a track control system steer to, unlike a heading control "
                   "autopilot?",
                   "The planned track, correcting for set and leeway",
                   "The set heading, whatever the set and leeway",
                   "The course over the ground shown by the GNSS alone",
                   "The heading of the next waypoint's leading line",
                   "Steering control systems (IMO performance standards for track control "
                   "systems, MSC.74(69) annex 2): a track control system keeps the ship on the "
                   "planned track using position input, while a heading control system holds only "
                   "a heading; set and leeway then carry her off.\nKey words: track control, "
                   "heading control"},
                  {"Under SOLAS V/24, who changes over the steering from automatic to manual?",
                   "A responsible officer, or it is done under his supervision",
                   "The helmsman alone, whenever he thinks the traffic requires it",
                   "The chief engineer, from the engine control room",
                   "The pilot only, when he has the conduct of the ship",
                   "SOLAS V/24.3: the change-over from automatic to manual steering and back is "
                   "made by the responsible officer or under his supervision, so that the "
                   "helmsman is ready and the heading is held.\nKey words: SOLAS V/24, "
                   "change-over, manual steering"},
                  {"In non-follow-up (NFU) steering, what happens when the officer releases the "
                   "tiller or buttons?",
                   "The rudder stays put; it moves only while the control is held",
                   "The rudder returns to amidships at once, as in follow-up mode",
                   "The rudder goes to the angle set on the follow-up wheel",
                   "The autopilot takes over on the last heading",
                   "Steering control systems: in follow-up mode the rudder goes to and holds the "
                   "angle ordered; in NFU mode it moves only while the control is held, so the "
                   "officer watches the rudder angle indicator and brings it back himself.\nKey "
                   "words: non-follow-up, follow-up, steering modes"},
                  {"On autopilot, the ship begins to swing off course and does not answer. What "
                   "does the officer of the watch do first?",
                   "Change to manual or the other steering system and start the other pump",
                   "Call the engine room and wait for them to find the fault",
                   "Reduce the autopilot's weather setting to its lowest value",
                   "Stop the engine and hoist the not-under-command signals at once",
                   "Steering control (SOLAS V/24 and V/26; ICS Bridge Procedures Guide): the "
                   "officer takes manual control or changes over the steering system and pumps, "
                   "then informs the master and engine room; NUC signals follow if the ship "
                   "cannot be steered.\nKey words: steering failure, change-over, manual "
                   "steering"},
                  {"When the helmsman is relieved, what does the officer make sure is handed "
                   "over?",
                   "The course to steer and any orders in force, checked on the compass",
                   "Only the name of the relieving helmsman, entered in the deck log-book",
                   "The rudder angle at the moment of relief, nothing else",
                   "The compass error for the watch, worked out by the helmsman",
                   "Bridge practice: the relieving helmsman repeats the course and orders, and "
                   "the officer checks that the ship is steady on the right heading before "
                   "the other leaves the wheel.\nKey words: helmsman relief, course to steer"},
              }},
             {"Meteorology",
              "Shipboard meteorological instruments; characteristics of weather systems; "
              "reporting and recording; applying the weather information available",
              {},
              {
                  {"Which instrument does the officer of the watch use to find the relative "
                   "humidity and dew point?",
                   "A hygrometer (wet and dry bulb thermometers)",
                   "A precision aneroid barometer with its attached thermometer", "A barograph",
                   "An anemometer",
                   "Shipboard meteorological instruments: the difference between the dry and wet "
                   "bulb readings, entered in hygrometric tables, gives the dew point and "
                   "relative humidity.\nKey words: hygrometer, wet bulb, dew point"},
                  {"To report the pressure read on the ship's precision aneroid barometer, which "
                   "correction gives the pressure at mean sea level?",
                   "A correction for the barometer's height above sea level",
                   "A correction for the temperature of the mercury column",
                   "A correction for gravity at the ship's latitude",
                   "No correction, as an aneroid reads sea-level pressure directly",
                   "Meteorological observing: an aneroid needs its index error and a height "
                   "correction (about 1 hPa for every 8 m); temperature and gravity corrections "
                   "belong to mercury barometers.\nKey words: aneroid, height correction, "
                   "sea-level pressure"},
                  {"What does the anemometer of a ship under way measure?",
                   "The apparent wind: the true wind combined with the wind of the ship's motion",
                   "The true wind, since the ship's motion does not affect the instrument",
                   "The wind of the ship's motion only, without the true wind",
                   "The mean wind over the last hour, corrected for the ship's course",
                   "Meteorological observing: the instrument moves with the ship, so it measures "
                   "the apparent wind; the true wind is found by removing the ship's course and "
                   "speed vector.\nKey words: apparent wind, true wind, anemometer"},
                  {"In the northern hemisphere, how does the wind usually change as a cold front "
                   "passes the ship?",
                   "It veers, often suddenly, with squalls, and the pressure starts to rise",
                   "It backs steadily, and the pressure keeps falling",
                   "It veers slowly and steadily, while the pressure falls steadily for some hours",
                   "It dies away completely for several hours",
                   "Weather systems: at a cold front in the northern hemisphere the wind veers "
                   "sharply, showers and squalls follow, the temperature drops and the barometer "
                   "rises.\nKey words: cold front, veering, squalls"},
                  {"In a tropical storm area and season, what barometer reading should make the "
                   "officer of the watch suspect a tropical revolving storm?",
                   "3 hPa or more below normal for the season, after correcting for diurnal range",
                   "Any reading below 1013 hPa, without any correction",
                   "A rise of 3 hPa in three hours, after correcting for diurnal range",
                   "3 hPa or more above normal for the season",
                   "Tropical revolving storms (Mariner's Handbook practice): a fall of 3 hPa below "
                   "the seasonal mean, corrected for the diurnal variation, is a warning; 5 hPa "
                   "is taken as certain. SOLAS V/31-32 require a danger message for a tropical "
                   "storm.\nKey words: tropical revolving storm, barometer, diurnal variation"},
                  {"Under SOLAS V/31, when must a danger message be sent about the wind?",
                   "When meeting force 10 or above for which no storm warning has been received",
                   "Whenever the wind exceeds force 6 on the Beaufort scale",
                   "When meeting force 8, even if a gale warning has been received",
                   "Only when the wind causes damage to the ship",
                   "SOLAS V/31.1: the master communicates by all means to ships nearby and the "
                   "competent authorities dangerous ice, a derelict, a tropical storm, severe "
                   "icing, or winds of force 10 or above for which no storm warning has been "
                   "received.\nKey words: danger message, SOLAS V/31, force 10"},
                  {"Which Beaufort force matches \"large waves begin to form; white foam crests "
                   "are more extensive everywhere; probably some spray\"?",
                   "Force 6", "Force 4", "Force 8", "Force 10",
                   "Beaufort scale (WMO sea criteria): force 6, strong breeze, 22-27 knots, with "
                   "probable wave heights of about 3 m; force 8 has long streaks of foam, force 4 "
                   "only fairly frequent white horses.\nKey words: Beaufort scale, force 6, "
                   "sea criteria"},
                  {"At which times do ships of the Voluntary Observing Ship scheme make their main "
                   "weather observations?",
                   "At the main synoptic hours, 0000, 0600, 1200 and 1800 UTC",
                   "At every change of watch, in the ship's own zone time",
                   "At local noon and local midnight, in the ship's zone time",
                   "Every hour, at the top of the hour in UTC",
                   "WMO Voluntary Observing Ship scheme (SOLAS V/5 encourages ships to take part): "
                   "observations are made at the main synoptic hours in UTC, and at the "
                   "intermediate hours when possible, so that reports fit the synoptic charts.\n"
                   "Key words: synoptic hours, VOS, weather observations"},
                  {"Why does a sea breeze often set in onshore on a sunny afternoon?",
                   "Land heats faster than sea; air rising over it draws in sea air",
                   "The sea heats faster than the land, so air rises over the sea and draws it out",
                   "The tide turns at noon and drags the air with it",
                   "The pressure over the land rises during the day",
                   "Meteorology, local winds: by day the land warms more than the sea, the air "
                   "over it rises and cooler sea air replaces it; at night the land cools faster "
                   "and a land breeze blows off shore.\nKey words: sea breeze, land breeze"},
                  {"In a tropical storm area, which early sign may show a storm before the "
                   "barometer has fallen noticeably?",
                   "A long, low swell from the direction of the storm",
                   "A sudden rise in air pressure with a clear sky",
                   "A steady increase of the trade wind from its usual direction",
                   "Fog forming over warm water at midday",
                   "Mariner's Handbook and Sailing Directions, tropical revolving storms: swell "
                   "travels ahead of the storm, so an unusual long swell, with a halo, cirrus and "
                   "a change in the diurnal pressure range, can be the first warning.\nKey "
                   "words: tropical revolving storm, swell, early signs"},
                  {"In the tropics, what is the normal daily pattern of the barometer?",
                   "Two highs and two lows each day, of a few hectopascals",
                   "One steady fall through the day and a matching rise through the night",
                   "No change at all unless a storm is near",
                   "A high at noon and a low at midnight only",
                   "Meteorology: the diurnal variation of pressure, largest in the tropics, has "
                   "maxima at about 1000 and 2200 local time and minima at about 0400 and 1600; "
                   "readings are corrected for it before a fall is judged.\nKey words: diurnal "
                   "variation, barometer, tropics"},
                  {"The wet-bulb and dry-bulb thermometers read almost the same. What does this "
                   "show?",
                   "The air is nearly saturated; fog or mist is likely if it cools",
                   "The air is very dry and visibility will be very good",
                   "The sea is warmer than the air, so fog cannot form",
                   "The barometer is about to fall rapidly as a front approaches",
                   "Meteorological instruments (psychrometer): evaporation cools the wet bulb "
                   "less as humidity rises, so a small difference means high relative humidity "
                   "and a dew point close to the air temperature.\nKey words: wet bulb, "
                   "humidity, dew point"},
                  {"When the officer estimates the height of the waves by eye for a weather "
                   "report, what does he report?",
                   "About the mean height of the higher waves (significant height)",
                   "The height of the single highest wave seen in the watch",
                   "The average height of all the waves seen, both large and small ones",
                   "Half the height of the highest wave, as a safe value",
                   "WMO practice for ships' observations: an observer's estimate of wave height "
                   "is close to the significant wave height, the mean of the highest third of the "
                   "waves; single waves up to about twice as high occur.\nKey words: wave "
                   "height, significant wave height, observation"},
                  {"What does the barograph show the officer of the watch that a single "
                   "barometer reading cannot?",
                   "The trend of the pressure over the past hours",
                   "The pressure corrected for the height of the bridge",
                   "The exact time at which a front will pass", "The wind force to be expected",
                   "Meteorological instruments: the barograph traces the pressure continuously, "
                   "so a steady or sudden fall, or a break in the diurnal pattern, is seen at "
                   "once; its readings are checked against the precision aneroid.\nKey words: "
                   "barograph, pressure trend"},
                  {"Where should the ship's thermometer screen be placed to measure the air "
                   "temperature?",
                   "On the windward side, in the shade, clear of heat from the ship",
                   "On the leeward side, close to the accommodation vents",
                   "Inside the wheelhouse, away from draughts and direct sunlight",
                   "On top of the funnel casing, in the open air",
                   "WMO guidance for Voluntary Observing Ships: the screen is hung on the "
                   "windward side, in fresh air from the sea, away from engine-room vents and "
                   "warm structures, and shaded from the sun.\nKey words: thermometer screen, "
                   "air temperature, observation"},
              }},
         }},
        // F1-C2 "Maintain a safe navigational watch": the table's competence of that name; the
        // watchkeeping row is split by its subjects.
        {"deckoptc2",
         "A-II/1",
         {"deckmanc5"},
         {
             {"COLREG: steering and sailing rules",
              "Content, application and intent of COLREG Rules 1 to 19",
              {"colreg.rules"}},
             {"COLREG: lights and shapes",
              "Content, application and intent of COLREG Rules 20 to 31 and Annex I",
              {"colreg.lights"}},
             {"COLREG: sound and light signals",
              "Content, application and intent of COLREG Rules 32 to 37 and Annexes III and IV",
              {"colreg.sound"}},
             {"Principles of navigational watchkeeping",
              "The principles to be observed in keeping a navigational watch (STCW Code "
              "A-VIII/2): taking over, lookout, calling the master, pilot on board, anchor watch, "
              "fitness for duty",
              {"reg.stcw", "safety.rest_hours"},
              {
                  {"The officer of the watch is about to be relieved while the ship is altering "
                   "course to avoid a crossing vessel. What does the STCW Code require?",
                   "The relief is deferred until the avoiding action has been completed",
                   "The relief takes place at once, and the new officer completes the action",
                   "The relief takes place at once, provided the master is informed",
                   "The relief is deferred until the end of the next full hour",
                   "STCW Code A-VIII/2 part 4-1: if a manoeuvre or other action to avoid a hazard "
                   "is taking place when the officer is to be relieved, the relief is deferred "
                   "until that action is completed.\nKey words: handover, relief deferred"},
                  {"The relieving officer appears to be unfit to take over the watch. What does "
                   "the officer of the watch do?",
                   "Does not hand over the watch, and notifies the master",
                   "Hands over the watch and stays on the bridge to assist",
                   "Hands over the watch and records the matter in the log",
                   "Calls the next officer on the watch list to take over instead",
                   "STCW Code A-VIII/2 part 4-1: the officer shall not hand over the watch if "
                   "there is reason to believe the relief is not capable of carrying out the "
                   "duties effectively, and shall notify the master.\nKey words: handover, "
                   "fitness, notify the master"},
                  {"When may the officer of the watch be the sole look-out?",
                   "In daylight, after a careful assessment shows it is safe and help is at hand",
                   "At night in clear weather, when the radar and AIS are both working",
                   "At any time when the ship is in open sea clear of traffic",
                   "Whenever the helmsman is steering by hand and is able to keep a look-out as "
                   "well",
                   "STCW Code A-VIII/2 part 4-1: the officer may be the sole look-out in daylight "
                   "only when the situation has been assessed as safe (weather, visibility, "
                   "traffic, dangers, traffic separation schemes) and assistance can be summoned "
                   "immediately.\nKey words: sole look-out, daylight"},
                  {"The master is on the bridge. Who is responsible for the navigation of the "
                   "ship?",
                   "The officer of the watch, until the master states that he has taken over",
                   "The master, from the moment he arrives on the bridge",
                   "The master and the officer of the watch jointly at all times",
                   "The officer of the watch, until the end of his watch, whatever the master says",
                   "STCW Code A-VIII/2 part 4-1: the officer of the watch remains responsible "
                   "despite the master's presence until informed specifically that the master has "
                   "assumed responsibility, and this is mutually understood.\nKey words: master "
                   "on the bridge, responsibility"},
                  {"A pilot has the conduct of the ship and the officer of the watch doubts his "
                   "intentions. What does the officer do first?",
                   "Seeks clarification from the pilot, and calls the master if doubt remains",
                   "Takes over the conduct of the ship from the pilot at once",
                   "Says nothing, since the pilot is responsible for the navigation",
                   "Records the doubt in the deck log book so that the master can read it later on",
                   "STCW Code A-VIII/2 part 4-1: the pilot's presence does not relieve the "
                   "officer of his duties; if in doubt, he seeks clarification and, if doubt "
                   "still exists, notifies the master and takes the action needed before the "
                   "master arrives.\nKey words: pilot on board, clarification"},
                  {"How often does the STCW Code require the officer of the watch to determine "
                   "the standard compass error?",
                   "At least once a watch and, when possible, after any major alteration of course",
                   "Once a day only, at sunrise or at sunset, by an amplitude or an azimuth of the "
                   "sun",
                   "Only when the compass is swung and adjusted",
                   "Once a watch, but only in coastal waters",
                   "STCW Code A-VIII/2 part 4-1 (regular checks): the standard compass error "
                   "is determined at least once a watch and, when possible, after any major "
                   "alteration of course; the compasses are compared and the automatic pilot is "
                   "tested manually each watch.\nKey words: compass error, each watch"},
                  {"Restricted visibility is expected. What is the first responsibility of the "
                   "officer of the watch?",
                   "To comply with COLREG: fog signals, safe speed, engines ready for manoeuvre",
                   "To reduce to dead slow and stop the engines until visibility improves",
                   "To call the master and wait for his orders before doing anything",
                   "To switch the radar to the longest range scale and plot every target detected",
                   "STCW Code A-VIII/2 part 4-1: the first responsibility is to comply with the "
                   "COLREG (fog signals, safe speed, engines ready); he also informs the master, "
                   "posts a look-out, shows navigation lights and uses the radar.\nKey words: "
                   "restricted visibility, safe speed, fog signals"},
                  {"At anchor, what should the officer of the watch do if the ship starts to "
                   "drag?",
                   "Notify the master and take all necessary measures",
                   "Wait until the position has changed by more than one cable",
                   "Veer more cable at once and tell the master at the end of the watch",
                   "Heave up the anchor without informing anyone",
                   "STCW Code A-VIII/2 part 4-1 (watch at anchor): the officer checks the position "
                   "at sufficiently frequent intervals and, if the ship drags, notifies the "
                   "master and undertakes all necessary measures.\nKey words: anchor watch, "
                   "dragging"},
              }},
             {"Ships' routeing",
              "Using routeing measures in accordance with the IMO General Provisions on Ships' "
              "Routeing",
              {},
              {
                  {"A 150 m power-driven vessel on passage, not calling at any port nearby, "
                   "passes a traffic separation scheme. May she use its inshore traffic zone?",
                   "No, not when she can safely use the appropriate traffic lane",
                   "Yes, at any time, since inshore traffic zones are open to all vessels",
                   "Yes, provided she keeps at least 2 miles off the coast",
                   "Only by night, when the traffic lanes are congested",
                   "COLREG Rule 10(d): through traffic shall not use an inshore traffic zone when "
                   "it can safely use the lane; vessels under 20 m, sailing and fishing vessels, "
                   "and vessels bound to or from a place in the zone may use it.\nKey words: "
                   "inshore traffic zone, Rule 10"},
                  {"How should a vessel normally join or leave a traffic lane?",
                   "At the end of the lane, or from the side at as small an angle as practicable",
                   "At right angles to the general direction of traffic flow",
                   "Only through the separation zone between the two lanes",
                   "At any point along the lane, provided she first sounds one prolonged blast on "
                   "the whistle",
                   "COLREG Rule 10(b)(iii): normally at the termination of the lane; from either "
                   "side, at as small an angle to the traffic flow as practicable. Crossing a "
                   "lane is the case at right angles (Rule 10(c)).\nKey words: joining a lane, "
                   "traffic separation scheme"},
                  {"When may a vessel that is not crossing, joining or leaving a lane enter a "
                   "separation zone?",
                   "In an emergency to avoid immediate danger, or to fish within the zone",
                   "Whenever she wishes to overtake a slower vessel in the lane",
                   "At night, when it is safer to keep out of the lanes",
                   "Whenever she is waiting for a pilot or for her berth to become available",
                   "COLREG Rule 10(e): a vessel shall not normally enter a separation zone or "
                   "cross a separation line except in cases of emergency to avoid immediate "
                   "danger or to engage in fishing within the zone.\nKey words: separation zone"},
                  {"What is a deep-water route?",
                   "A route within defined limits accurately surveyed for clearance of the bottom",
                   "A route that only ships of more than 20 metres draught are permitted to use at "
                   "all",
                   "Any route with a charted depth of more than 200 metres",
                   "A two-way route for large ships through a traffic separation scheme",
                   "IMO General Provisions on Ships' Routeing: a deep-water route has been "
                   "accurately surveyed for clearance of sea bottom and submerged obstacles; "
                   "ships that do not need it because of their draught should avoid it.\nKey "
                   "words: deep-water route"},
                  {"What is an \"area to be avoided\"?",
                   "An area where navigation is particularly hazardous or casualties must be "
                   "avoided, which all ships or certain classes of ships should avoid",
                   "An area within defined limits where all ships must navigate with particular "
                   "caution and within which a direction of traffic flow may be recommended",
                   "An area next to a traffic separation scheme used by local traffic",
                   "An area in which anchoring is hazardous or could cause damage",
                   "IMO General Provisions on Ships' Routeing: an area to be avoided is a "
                   "routeing measure for all ships or certain classes of ships; a precautionary "
                   "area calls for caution only; a no-anchoring area prohibits anchoring.\nKey "
                   "words: area to be avoided, routeing measures"},
                  {"A vessel engaged in fishing is in a traffic lane. What does COLREG Rule 10 "
                   "require of her?",
                   "She shall not impede the passage of any vessel following the lane",
                   "She has right of way over vessels following the lane",
                   "She must leave the lane at right angles at once",
                   "She may fish only in the middle of the lane, clear of other traffic",
                   "COLREG Rule 10(i): a vessel engaged in fishing shall not impede the passage of "
                   "any vessel following a traffic lane; Rule 10(j) says the same of vessels under "
                   "20 m and sailing vessels.\nKey words: fishing vessel, traffic lane, not "
                   "impede"},
              }},
             {"Navigational equipment on watch",
              "Using information from navigational equipment to keep a safe watch: radar "
              "plotting, risk of collision",
              {"nav.closing_range"},
              {
                  {"What does COLREG Rule 7 say about assumptions made on limited information?",
                   "They shall not be made, especially on scanty radar information",
                   "They may be made if the target's compass bearing is steady on radar",
                   "They may be made on AIS information alone",
                   "They shall not be made, except in good visibility",
                   "COLREG Rule 7(c): assumptions shall not be made on the basis of scanty "
                   "information, especially scanty radar information; one or two bearings do not "
                   "show the CPA.\nKey words: scanty radar information, Rule 7"},
                  {"When may risk of collision exist even though the compass bearing of the "
                   "other vessel is changing appreciably?",
                   "When approaching a very large vessel, a tow, or any vessel at close range",
                   "Only when the other vessel is overtaking own ship",
                   "Only in restricted visibility, when the vessel is detected by radar alone",
                   "When the other vessel shows AIS data that differs from radar",
                   "COLREG Rule 7(d)(ii): risk of collision may sometimes exist even when an "
                   "appreciable bearing change is evident, particularly when approaching a very "
                   "large vessel or a tow or a vessel at close range.\nKey words: risk of "
                   "collision, bearing change"},
                  {"What does COLREG Rule 7(b) require of a ship whose radar is fitted and "
                   "operational?",
                   "Proper use, including long-range scanning and radar plotting of detected "
                   "objects",
                   "Use only in restricted visibility, with the shortest range scale",
                   "Use only when the master is on the bridge",
                   "Use only to fix the ship's position, while risk of collision is judged by eye "
                   "alone",
                   "COLREG Rule 7(b): proper use of radar includes long-range scanning to obtain "
                   "early warning of risk of collision and radar plotting or equivalent "
                   "systematic observation of detected objects.\nKey words: Rule 7(b), radar "
                   "plotting"},
                  {"How should the officer of the watch use AIS information for collision "
                   "avoidance?",
                   "As additional information, since AIS data may be wrong and some ships lack AIS",
                   "As the main source, since AIS is more accurate than radar",
                   "Only to call the other ship by name on VHF and agree a passing arrangement "
                   "with her",
                   "Not at all, since the COLREG forbids its use",
                   "IMO Guidelines for the onboard operational use of AIS (resolution "
                   "A.1106(29)): AIS helps identification and situational awareness, but other "
                   "ships' data may be inaccurate and not all vessels carry it; collision "
                   "avoidance follows the COLREG.\nKey words: AIS, collision avoidance"},
                  {"When does the STCW Code require the officer of the watch to use the radar?",
                   "In restricted visibility, encountered or expected, and always in congested "
                   "waters",
                   "Only once restricted visibility has actually set in, never merely when it is "
                   "expected",
                   "Only when the master orders it entered in the log",
                   "Only at night, when lights may be confused with shore lights",
                   "STCW Code A-VIII/2 part 4-1: the radar is used whenever restricted visibility "
                   "is encountered or expected and at all times in congested waters, having due "
                   "regard to its limitations, changing range scales often.\nKey words: use of "
                   "radar, congested waters"},
              }},
             {"Blind pilotage",
              "Blind pilotage techniques",
              {},
              {
                  {"On a relative-motion radar display, how does the echo of a fixed object move "
                   "as the ship proceeds?",
                   "Parallel and opposite to own ground track, at own speed over the ground",
                   "Parallel to own heading, in the same direction, at own speed through water",
                   "At right angles to own track, at the speed of the tidal stream",
                   "It stays still, since the object is fixed",
                   "Radar and blind pilotage: on relative motion a fixed object moves exactly "
                   "opposite to own ground track; this is what a parallel index line uses.\nKey "
                   "words: parallel index, relative motion, fixed target"},
                  {"What is a wheel-over position?",
                   "Where the rudder is put over so that the ship settles on the next track",
                   "Where the two planned tracks meet on the chart",
                   "Where the ship's heading reaches the new course",
                   "Where the engines are slowed down before the planned alteration of course "
                   "begins",
                   "Passage planning and blind pilotage: because of advance and transfer the turn "
                   "starts before the intersection of the tracks; the wheel-over point is marked "
                   "on the chart and monitored by a parallel index or a range.\nKey words: "
                   "wheel-over, advance, transfer"},
                  {"Which object makes a good parallel index reference for blind pilotage?",
                   "A small, conspicuous, fixed and charted radar target such as a rocky islet",
                   "A lit buoy close to the planned track, since it is easy to identify on radar",
                   "A large, low-lying stretch of sandy coast",
                   "An anchored ship close to the planned track",
                   "Blind pilotage: the reference must be fixed, charted and clearly identified "
                   "on radar; buoys and anchored ships move, and low coasts give poor, uncertain "
                   "echoes.\nKey words: parallel index reference, radar conspicuous"},
                  {"What is a clearing line (or clearing range) used for?",
                   "To keep the ship clear of a danger by a limiting bearing or range of a mark",
                   "To clear the radar picture of sea clutter near the danger",
                   "To show the ship's position exactly when she passes a danger",
                   "To mark the limit beyond which the pilot may disembark and leave the ship "
                   "safely",
                   "Coastal navigation and blind pilotage: while the bearing or range of the mark "
                   "stays on the safe side of the limit, the ship is clear of the danger.\nKey "
                   "words: clearing bearing, clearing range"},
                  {"What is a \"no-go area\" in a passage plan?",
                   "Water too shallow for the ship's draught plus the required under-keel "
                   "clearance",
                   "Any area deeper than the ship's draught but outside the planned track",
                   "An area in which the ship may navigate only with a licensed pilot on board and "
                   "in daylight",
                   "An area where the radar cannot detect coastline echoes",
                   "Passage planning (IMO Guidelines for voyage planning, resolution A.893(21), "
                   "asks for dangers and the required under-keel clearance to be shown): areas "
                   "where the ship cannot go are marked, so the officer sees at once how far she "
                   "may deviate from her track.\nKey words: no-go area, under-keel "
                   "clearance"},
              }},
             {"Ship reporting and VTS",
              "Reporting in accordance with the IMO General Principles for Ship Reporting "
              "Systems and with VTS procedures",
              {},
              {
                  {"Which report is sent when the ship's route changes significantly from her "
                   "sailing plan?",
                   "Deviation report (DR)", "Position report (PR)", "Final report (FR)",
                   "Sailing plan (SP)",
                   "IMO General Principles for Ship Reporting Systems (resolution A.851(20)): the "
                   "sailing plan is sent at the start, position reports as required, a deviation "
                   "report on a significant change, and a final report on arrival or leaving "
                   "the area.\nKey words: deviation report, ship reporting"},
                  {"Which report is sent on arrival at the destination or on leaving a reporting "
                   "system's area?",
                   "Final report (FR)", "Deviation report (DR)", "Sailing plan (SP)",
                   "Dangerous goods report (DG)",
                   "IMO General Principles for Ship Reporting Systems (resolution A.851(20)): the "
                   "final report closes the ship's participation; reports about dangerous goods, "
                   "harmful substances and marine pollutants are incident reports.\nKey words: "
                   "final report"},
                  {"Which SOLAS Chapter V regulation deals with ship reporting systems?",
                   "Regulation 11", "Regulation 12", "Regulation 19", "Regulation 34",
                   "SOLAS V/11: ship reporting systems adopted by IMO, and the master's duty to "
                   "comply with them; regulation 12 deals with vessel traffic services.\nKey "
                   "words: SOLAS V/11, ship reporting"},
                  {"A VTS advises the ship on her course and speed. Who is responsible for the "
                   "navigation?",
                   "The master, who remains responsible for the ship's navigation",
                   "The VTS operator, from the moment the advice is given",
                   "The shore-based pilot who relays the VTS advice to the bridge by VHF",
                   "The VTS authority, until the ship leaves the VTS area",
                   "SOLAS V/12 and the IMO Guidelines for Vessel Traffic Services: a VTS informs, "
                   "assists or organizes traffic, but decisions on actual navigation and "
                   "manoeuvring remain with the master.\nKey words: VTS, master's "
                   "responsibility"},
                  {"The master asks the officer of the watch to send the ship's sailing plan to "
                   "AMVER. What kind of system is AMVER?",
                   "A voluntary worldwide ship reporting system used for search and rescue",
                   "A mandatory reporting system for all ships carrying dangerous or polluting "
                   "goods",
                   "A VTS system for traffic separation schemes in the Americas",
                   "A satellite service that broadcasts navigational warnings",
                   "AMVER (Automated Mutual-assistance Vessel Rescue system), run by the US Coast "
                   "Guard: ships report their voyages so that RCCs can find ships near a "
                   "distress; taking part is voluntary.\nKey "
                   "words: AMVER, voluntary reporting"},
              }},
             {"Bridge resource management",
              "Bridge resource management: allocation and prioritisation of resources, effective "
              "communication, assertiveness and leadership, situational awareness, team "
              "experience",
              {},
              {
                  {"What does bridge resource management mean by an \"error chain\"?",
                   "A sequence of small errors that leads to an accident unless a link is broken",
                   "A list of errors that the officer of the watch records in the log",
                   "A chain of command through which every error is reported to the company's "
                   "office",
                   "A single serious error that makes an accident unavoidable",
                   "Bridge resource management (STCW Table A-II/1): accidents seldom have one "
                   "cause; a team that notices and speaks up about each small error can break "
                   "the chain.\nKey words: error chain, BRM"},
                  {"Which of these is a typical sign that the bridge team is losing situational "
                   "awareness?",
                   "Two position sources disagree and nobody resolves the difference",
                   "Every helm order is repeated back by the helmsman",
                   "The position is cross-checked by radar ranges and visual compass bearings",
                   "The passage plan is briefed to the team before pilotage",
                   "Bridge resource management: ambiguity (information that does not agree), "
                   "fixation, confusion and departure from the plan are warning signs; the "
                   "other three options are good practice.\nKey words: situational awareness, "
                   "ambiguity"},
                  {"Why is the passage plan briefed to the whole bridge team before a pilotage "
                   "passage?",
                   "So that every member can recognise a departure from the plan",
                   "So that the officer of the watch need not monitor the pilot's orders",
                   "So that the plan can be changed without telling the master",
                   "So that only the master needs to know the plan's details",
                   "Bridge resource management and IMO A.893(21): a shared mental model lets "
                   "each member check the ship's progress against the plan and speak up "
                   "early.\nKey words: briefing, shared mental model"},
                  {"Traffic becomes heavy while the officer of the watch is also handling VHF "
                   "calls and position fixing. What should he do?",
                   "Call for help, such as the master or an extra look-out, and delegate tasks",
                   "Stop fixing the position until the traffic has cleared",
                   "Stop answering the VHF and leave the calls unanswered",
                   "Carry on alone, since calling the master would show a lack of competence in "
                   "him",
                   "Bridge resource management: workload is managed by prioritising and calling "
                   "more resources; STCW Code A-VIII/2 lists when the master must be notified at "
                   "once, and the ICS Bridge Procedures Guide tells the officer to call him "
                   "whenever in doubt.\nKey words: workload, call the master, "
                   "delegation"},
                  {"An officer of the watch believes the master's order will put the ship into "
                   "danger. What is the assertive response?",
                   "State the concern clearly and at once, giving the facts",
                   "Carry out the order silently, since the master is responsible",
                   "Wait until the danger is obvious before saying anything",
                   "Refuse to speak and leave the bridge",
                   "Bridge resource management: assertiveness means voicing a safety concern "
                   "promptly and respectfully with the facts, so the team can act before the "
                   "situation develops.\nKey words: assertiveness, challenge and response"},
              }},
         }},
        // F1-C3 "Use of RADAR and ARPA for the safety of navigation": the table's competence of
        // that name.
        {"deckoptc3",
         "A-II/1",
         {"deckmanc6"},
         {
             {"Radar fundamentals",
              "Fundamentals of radar: pulse, range, bearing, resolution, radar horizon",
              {"radar.echo_range", "radar.prf_range", "radar.pulse_length", "radar.horizon"},
              {
                  {"In which weather may the radar detect targets far beyond their normal range?",
                   "Super-refraction, for example warm dry air over a cold sea",
                   "Sub-refraction, for example cold moist air over a warmer sea",
                   "Heavy rain falling between the ship and the target",
                   "A strong wind blowing towards the target",
                   "Radar propagation: when the air temperature rises or its humidity falls with "
                   "height, the beam bends down more than normal (super-refraction, in extreme "
                   "cases ducting) and reaches far; sub-refraction shortens the range.\nKey "
                   "words: super-refraction, ducting, radar range"},
                  {"How does a longer transmitted pulse affect the radar's minimum range?",
                   "It increases the minimum range", "It reduces the minimum range",
                   "It has no effect on the minimum range",
                   "It removes the minimum range altogether",
                   "Radar principles: the receiver cannot detect echoes while the pulse is being "
                   "sent, so the minimum range is about half the pulse length in distance "
                   "(about 150 m per microsecond); short pulses are used on short ranges.\nKey "
                   "words: pulse length, minimum range"},
                  {"For the same antenna length, which radar gives the narrower horizontal beam "
                   "and the better bearing discrimination?",
                   "X-band (3 cm)", "S-band (10 cm)", "Both give the same beam",
                   "The one with the longer pulse",
                   "Radar principles: the horizontal beamwidth is about 70 x wavelength / "
                   "antenna length, so the shorter X-band wavelength gives a narrower beam; "
                   "S-band's advantage is less clutter in rain and sea.\nKey words: "
                   "beamwidth, X-band, bearing discrimination"},
                  {"Why does the radar horizon usually lie farther away than the visible horizon "
                   "for the same antenna height?",
                   "The radar beam is bent down more by the atmosphere than light is",
                   "The radar beam travels faster than light over the sea",
                   "The radar antenna is always mounted higher than the observer's eye",
                   "The radar beam reflects off the clouds back to the sea",
                   "Radar propagation: in the standard atmosphere radio waves are refracted more "
                   "than light, so the radar horizon is about 2.2 x the square root of the "
                   "antenna height (m) in nautical miles, against about 2.1 x for the visible "
                   "horizon.\nKey words: radar horizon, refraction"},
                  {"Why may a small boat close to the ship fail to show on the radar?",
                   "It may lie under the beam's vertical shadow or in sea clutter",
                   "Radar cannot detect any target inside one nautical mile of the antenna",
                   "Small boats reflect radar only at night",
                   "The gyro input blanks out echoes within two cables",
                   "Radar performance: a target very close to a high antenna can be below the "
                   "vertical beam, and small, low targets are masked by sea clutter; a visual "
                   "look-out is kept as COLREG Rule 5 requires.\nKey words: minimum range, "
                   "sea clutter, small targets"},
                  {"Why does the radar use a lower pulse repetition frequency on its longer range "
                   "scales?",
                   "So each pulse can return from distant targets before the next is sent",
                   "So the antenna can rotate faster and update the picture on long range scales",
                   "To improve the range discrimination of close targets",
                   "To reduce the sea clutter close to the ship when the long range scale is used",
                   "Radar principles: the interval between pulses must exceed the time for an "
                   "echo to return from the range in use (about 12.4 microseconds per nautical "
                   "mile), so long ranges need a low PRF, usually with a longer pulse.\nKey "
                   "words: PRF, range scale, pulse interval"},
                  {"Why is the vertical beamwidth of a marine radar antenna made wide, about 20° "
                   "or more?",
                   "So targets stay in the beam as the ship rolls and pitches",
                   "So that the radar can also detect aircraft flying overhead",
                   "So the bearing discrimination is improved",
                   "So that rain clutter is reduced at short range",
                   "Radar antenna principles: the horizontal beam is narrow for bearing "
                   "accuracy, while the vertical beam is wide so that the ship's roll and pitch "
                   "do not carry it off the horizon and lose targets.\nKey words: vertical "
                   "beamwidth, rolling"},
                  {"Why do small craft built of wood or GRP carry radar reflectors?",
                   "Their hulls reflect radar energy poorly and give weak echoes",
                   "Radar reflectors are needed only in ice, to show floes",
                   "Their hull echoes are too strong and must be scattered and made smaller",
                   "The reflectors let them be tracked by AIS",
                   "Radar target properties (SOLAS V/19.2.1.7 asks ships under 150 GT to carry a "
                   "radar reflector, if practicable): non-metallic, small and low targets return "
                   "little energy and are easily lost in clutter.\nKey words: radar reflector, "
                   "small craft, weak echoes"},
                  {"Which radar control gives the most accurate range of an echo?",
                   "The variable range marker set on the echo's nearer edge",
                   "The fixed range rings, estimating between them",
                   "The electronic bearing line set on the echo's centre",
                   "The range scale selector, read at the edge of the display",
                   "Radar operation: the variable range marker (VRM) is placed on the inside "
                   "(leading) edge of the echo, since the echo is drawn outward by the pulse "
                   "length; range rings only give rough ranges.\nKey words: VRM, range "
                   "measurement"},
              }},
             {"Radar performance and display",
              "Factors affecting performance and accuracy, setting up and maintaining displays, "
              "false echoes, sea and rain clutter, racons and SARTs",
              {"deck.radar"},
              {
                  {"An echo appears on the bearing of own ship's funnel, at the same range as a "
                   "real target on another bearing. What is it?",
                   "An indirect echo reflected by the funnel",
                   "A side-lobe echo of the real target", "A multiple echo from a ship abeam",
                   "A racon on the funnel's bearing",
                   "Radar false echoes: the beam reflected by own ship's structure (funnel, "
                   "mast) finds a real target and shows it on the bearing of the obstruction at "
                   "about the true range; it lies in or near a shadow sector.\nKey words: "
                   "indirect echo, false echo, funnel"},
                  {"A large ship passes close abeam and the display shows a line of echoes at "
                   "equal intervals on her bearing. What are the extra echoes?",
                   "Multiple echoes, from the beam bouncing between the two ships",
                   "Second-trace echoes from targets beyond the range scale",
                   "Side-lobe echoes from the other ship's bridge",
                   "Echoes of several small craft in her wake",
                   "Radar false echoes: with a large target close abeam the pulse reflects back "
                   "and forth, producing echoes at multiples of the true range on the same "
                   "bearing; they disappear as she draws away.\nKey words: multiple echoes, "
                   "close target"},
                  {"A strong target close to the ship shows as an arc of echoes at the same "
                   "range on either side of it. What causes the arc?",
                   "Side lobes of the antenna's beam", "Too short a pulse length for the range",
                   "Super-refraction in the lower atmosphere", "The gyro heading input drifting",
                   "Radar false echoes: the small side lobes of the beam also return echoes "
                   "from a strong close target, drawn as an arc at its range; reducing the gain "
                   "or applying more sea clutter suppression removes them.\nKey words: "
                   "side-lobe echoes, arc"},
                  {"How does a racon's response appear on the radar display?",
                   "A line of Morse-coded marks leading radially outward from the beacon",
                   "A circle of twelve dots round the beacon's position",
                   "A bright steady spot exactly on the beacon's echo only",
                   "An arc drawn across the display at the beacon's range, on both sides of it",
                   "IALA racons: a racon triggered by the radar transmits a coded reply shown as "
                   "a Morse character extending outward from just beyond its position, which "
                   "identifies the mark; twelve dots are the radar SART's signal.\nKey words: "
                   "racon, Morse code, identification"},
                  {"What is the danger of setting the sea clutter control too high?",
                   "Small close targets are removed together with the clutter",
                   "Distant land echoes become larger than they are",
                   "The radar's bearing accuracy is lost on all ranges",
                   "Rain echoes are enhanced and hide the targets",
                   "Radar operation: the sea clutter control reduces the gain near the ship; set "
                   "too high, it also erases weak echoes of small craft, buoys and ice there, so "
                   "it is set to leave a few clutter speckles visible.\nKey words: sea clutter "
                   "control, over-suppression"},
                  {"What does the radar's performance monitor let the officer of the watch "
                   "check?",
                   "That the transmitter and receiver are working as they should",
                   "That the gyro and log inputs to the ARPA are correct",
                   "That no other ship is using the same radar frequency",
                   "That the display's brilliance is correctly set for night vision",
                   "IMO radar performance standards (MSC.192(79)): a means is provided to check "
                   "the system's performance; a drop in the monitor's reading shows a loss of "
                   "sensitivity that would reduce detection ranges without any other sign.\n"
                   "Key words: performance monitor, radar sensitivity"},
                  {"What happens if the radar's gain is set too high?",
                   "Receiver noise fills the display and can hide weak echoes",
                   "The range scale is reduced automatically",
                   "Only the strongest echoes, such as land and large ships, remain visible",
                   "The heading line disappears until the gain is reduced",
                   "Radar operation: the gain is set so that a light background speckle of noise "
                   "just shows; too much gain buries weak echoes in noise and clutter, too little "
                   "loses them altogether.\nKey words: gain, receiver noise, weak echoes"},
                  {"How does the officer of the watch check the tuning of a radar without an "
                   "automatic tuning indicator?",
                   "By adjusting it for the strongest echoes from a weak, distant target",
                   "By setting the gain to maximum and the tuning to minimum",
                   "By comparing a radar range of a charted object with the GNSS position",
                   "By checking the heading line against the gyro repeater",
                   "Radar operation: the receiver is tuned to the transmitter's frequency where "
                   "echoes are strongest; a weak distant target, or the clutter pattern, shows "
                   "the peak best, as strong close echoes look the same over a wide range of "
                   "tuning.\nKey words: radar tuning, weak target"},
                  {"How does the officer find the blind and shadow sectors of the ship's radar?",
                   "By watching a small target or sea clutter as the ship swings, and recording "
                   "them",
                   "From the radar's type-approval certificate, which lists them for every ship",
                   "By measuring the bearings of the masts with the gyro repeater",
                   "They do not need finding, as modern radars have no shadow sectors",
                   "Radar performance (ICS Bridge Procedures Guide): masts, cranes and cargo "
                   "cause blind and shadow sectors; they are found by observing a small echo or "
                   "the clutter as the ship swings, recorded on a diagram near the display and "
                   "re-checked when the cargo changes.\nKey words: blind sectors, shadow "
                   "sectors, radar"},
                  {"Heavy rain between the ship and a target reduces the radar picture. Besides "
                   "the rain clutter control, what else may help?",
                   "Using the S-band radar, which rain affects less",
                   "Increasing the sea clutter control to maximum",
                   "Using a longer range scale to see past the rain",
                   "Switching the display from north-up to head-up",
                   "Radar performance: rain both returns clutter and weakens echoes beyond it, "
                   "far more at X-band (3 cm) than at S-band (10 cm), so an S-band radar sees "
                   "through rain better; the rain (FTC) control only breaks up the clutter.\nKey "
                   "words: rain, S-band, attenuation"},
              }},
             {"Radar plotting and collision avoidance",
              "Range and bearing, course and speed of other ships, CPA and TCPA, critical "
              "echoes, effect of own course and speed changes, applying COLREG",
              {"nav.closing_range"},
              {
                  {"In a manual relative plot, O is the target's first plotted position, A its "
                   "position after the plotting interval, and W is found by laying off own "
                   "ship's reversed course and distance run from O. What does the vector WA give?",
                   "The target's true course and speed",
                   "Own ship's course and speed through the water",
                   "The target's direction and rate of relative motion",
                   "The target's closest point of approach and the time to reach it",
                   "Radar plotting (the O-A-W triangle): WO is own ship's vector, OA the "
                   "relative motion observed on the display, and WA = WO + OA the target's true "
                   "vector. The CPA is read from OA extended, not from WA.\nKey words: plotting "
                   "triangle, true vector, relative motion"},
                  {"A target on the starboard bow has a steady compass bearing and a closing "
                   "range. If own ship reduces speed while the target keeps her course and "
                   "speed, how does the target's bearing begin to move?",
                   "It draws ahead, and the target will pass ahead of own ship",
                   "It draws aft, and the target will pass astern of own ship",
                   "It stays steady, since only an alteration of course changes the bearing",
                   "It draws aft at first and then ahead once the range has closed below 2 miles",
                   "Radar plotting: reducing own speed shortens own vector WO, so the relative "
                   "motion line OA swings and passes ahead of own ship; the target reaches the "
                   "crossing point first and her bearing draws forward. COLREG Rule 8(e) lists "
                   "slackening speed as a means of avoiding collision.\nKey words: speed "
                   "reduction, relative motion, bearing drawing ahead"},
                  {"Why should an alteration of course made to avoid a target detected by radar be "
                   "a large one?",
                   "So that it is readily apparent to the other ship observing by radar",
                   "Because COLREG requires every alteration of course to be at least 30°",
                   "So that the ARPA loses the target and acquires it again with new data",
                   "Because small alterations are only allowed within a traffic separation scheme",
                   "COLREG Rule 8(b): an alteration of course or speed, if the circumstances "
                   "admit, must be large enough to be readily apparent to another vessel observing "
                   "visually or by radar; a succession of small alterations should be avoided. "
                   "COLREG sets no fixed number of degrees.\nKey words: Rule 8(b), substantial "
                   "alteration, readily apparent"},
                  {"By radar plotting, a target's aspect is found to be \"red 30\". What does "
                   "this mean?",
                   "Own ship bears 30° on the target's port bow",
                   "The target bears 30° on own ship's port bow",
                   "Own ship bears 30° on the target's starboard bow",
                   "The target's course is 30° to port of own ship's course",
                   "Radar plotting: aspect is the relative bearing of own ship from the target, "
                   "red (port) or green (starboard) from 0° to 180°; red 30 means the target "
                   "sees own ship fine on her port bow, which tells which of the COLREG rules "
                   "applies.\nKey words: aspect, relative bearing, red and green"},
                  {"Why does the officer of the watch take at least three plots of a target "
                   "before judging its movement?",
                   "To confirm the echoes lie on a straight line, so its motion is steady",
                   "Because COLREG forbids any avoiding action based on fewer than three bearings",
                   "Because the radar shows each echo only on every third scan",
                   "To let the ARPA calibrate its gyro input against the plot",
                   "Radar plotting (COLREG Rule 7(b), systematic observation): two positions "
                   "always make a straight line; a third shows whether the relative track is "
                   "steady or the target is altering, before CPA and true motion are "
                   "worked out.\nKey words: plotting, three observations, systematic "
                   "observation"},
                  {"Several targets are being plotted. Which one is the critical target?",
                   "The one that will come closest soonest, with small CPA and short TCPA",
                   "The one that is largest on the display, whatever its CPA",
                   "The one that is farthest away, as it has most time to manoeuvre",
                   "The one that is being overtaken by own ship, whatever its CPA and TCPA",
                   "Radar plotting and collision avoidance: the target whose CPA is inside the "
                   "limit and whose TCPA is shortest leaves least time to act, so it is dealt "
                   "with first, while checking that the action does not make another target "
                   "critical.\nKey words: critical target, CPA, TCPA"},
                  {"On a relative plot, how does it show that a target has altered course or "
                   "speed?",
                   "Its new plots leave the straight line of its previous relative track",
                   "Its echo becomes brighter and larger on the display as it turns towards",
                   "Its range stays the same on three successive plots",
                   "Its plots continue on the same straight line at equal spacing",
                   "Radar plotting: with own course and speed steady, a target keeping its own "
                   "course and speed moves along a straight relative track at an even rate; any "
                   "bend or change of spacing means one of the two ships has altered.\nKey "
                   "words: relative track, target alteration"},
                  {"In the plotting triangle, the target's true vector WA has no length. What is "
                   "the target?",
                   "A ship stopped in the water, with no way on",
                   "A ship on the same course and speed as own ship",
                   "A ship on a collision course with own ship",
                   "A ship on the reciprocal of own course at own speed",
                   "Radar plotting: WA is the target's movement through the water; if W and A "
                   "coincide, its relative motion OA is simply the reverse of own ship's vector, "
                   "as for a stopped ship, so it moves on the reciprocal of own course at own "
                   "speed.\nKey words: plotting triangle, stationary target"},
                  {"Own ship has just altered course to avoid a target. When can the officer "
                   "judge the new CPA from the plot?",
                   "Only from fresh plots taken after the alteration is complete",
                   "At once, by extending the old relative track",
                   "After exactly six minutes, whatever the ship's rate of turn",
                   "Only when the target is within two miles",
                   "Radar plotting (COLREG Rule 8(d), effectiveness of the action is checked until "
                   "the other vessel is past and clear): the old relative track no longer holds "
                   "once own course changes; new plots give the new relative track and CPA.\n"
                   "Key words: new relative track, checking action, Rule 8(d)"},
              }},
             {"Relative and true motion; parallel indexing",
              "Relative and true motion presentations, plotting techniques, parallel indexing",
              {},
              {
                  {"On a relative-motion display, what does the relative track of a target, "
                   "extended past own ship, show?",
                   "The closest point of approach, if neither ship alters course or speed",
                   "The target's true course and speed through the water",
                   "The target's heading, from which its aspect can be read",
                   "The target's course over the ground, after correction for the tidal stream",
                   "Radar plotting: relative motion shows the target's movement relative to own "
                   "ship; the nearest approach of the extended relative track to the centre is "
                   "the CPA. The true course needs own ship's vector as well.\nKey words: "
                   "relative track, CPA"},
                  {"On a sea-stabilised true-motion display, how does a fixed navigation mark "
                   "move when there is a tidal stream?",
                   "Opposite to the set, at the rate of the drift",
                   "In the direction of the set, at the rate of the drift",
                   "Opposite to own heading, at own speed through the water",
                   "It stays still, since sea stabilisation removes the stream",
                   "Radar stabilisation: sea-stabilised true motion moves own ship through the "
                   "water, so the ground (and every fixed object) appears to move against the "
                   "stream; ground stabilisation keeps fixed objects still.\nKey words: sea "
                   "stabilisation, tidal stream, true motion"},
                  {"Why is sea stabilisation, not ground stabilisation, preferred for judging "
                   "another ship's aspect for collision avoidance?",
                   "Ground-stabilised vectors show course over the ground, not the heading",
                   "Ground-stabilised vectors cannot show a target's speed at all",
                   "Sea stabilisation removes all error from the gyro compass",
                   "Sea stabilisation shows every fixed object without any movement on the display",
                   "IMO radar performance standards (MSC.192(79)): in a current, a target's "
                   "ground track differs from its heading, so ground-stabilised true vectors can "
                   "mislead about aspect; sea-stabilised vectors relate to heading through the "
                   "water, as the COLREG do.\nKey words: sea stabilisation, aspect"},
                  {"On an unstabilised head-up display, what happens to the echoes when own ship "
                   "yaws?",
                   "The whole picture swings with each yaw, smearing the echoes",
                   "Only the heading line moves, while the echoes stay steady",
                   "Nothing, since head-up is always gyro-stabilised",
                   "Only moving targets swing, while land echoes stay still",
                   "Radar presentations: in unstabilised head-up the picture is tied to the "
                   "ship's head, so a yaw rotates every echo and bearings must be read as "
                   "relative; north-up and course-up are stabilised by the gyro.\nKey words: "
                   "head-up, unstabilised, smearing"},
                  {"The officer of the watch draws a parallel index line on the radar to pass a "
                   "headland at 1.5 miles. What does it show if the echo moves inside the line "
                   "towards own ship's track?",
                   "The ship is being set towards the headland and is inside the planned distance",
                   "The ship is being set away from the headland and is outside the planned "
                   "distance",
                   "The radar's range calibration is wrong and needs adjusting",
                   "The headland's echo is a false echo caused by side lobes",
                   "Parallel indexing: the echo of a fixed object moves along the index line only "
                   "while the ship makes good her planned track; an echo drifting towards the "
                   "track shows the passing distance closing.\nKey words: parallel index, cross-"
                   "track error"},
                  {"On a true-motion display, why must own ship's position be reset from time to "
                   "time?",
                   "Own ship moves across the display and would reach its edge",
                   "The gyro input drifts and must be realigned each time",
                   "Targets' vectors are lost unless the origin is reset hourly",
                   "The range rings move away from own ship as she moves",
                   "Radar presentations: in true motion own ship's symbol moves across a fixed "
                   "picture, so it is reset (automatically or by hand) back towards the edge "
                   "before too little view remains ahead.\nKey words: true motion, reset, "
                   "display origin"},
                  {"Why is the display origin often offset astern (off-centred) when the ship is "
                   "in open water?",
                   "To see farther ahead on the same range scale",
                   "To remove the blind sector astern from the display",
                   "To improve the bearing accuracy of targets ahead",
                   "To stabilise the picture against the ship's yaw",
                   "Radar presentations: moving own ship towards the edge of the display shows "
                   "more of the area ahead, where danger is coming from, without going to a "
                   "longer range scale and losing detail.\nKey words: off-centre display, view "
                   "ahead"},
                  {"On a ground-stabilised true-motion display, what trail does a moored buoy "
                   "leave?",
                   "None, as it does not move over the ground",
                   "A trail on the reciprocal of own ship's course",
                   "A trail in the direction the tidal stream sets",
                   "A trail on own ship's course at own speed",
                   "Radar presentations: ground stabilisation removes both own ship's motion and "
                   "the current, so fixed objects stay still; in sea-stabilised true motion a "
                   "buoy drifts opposite to the set, and in relative motion it moves on the "
                   "reciprocal of own ground track.\nKey words: ground stabilisation, true "
                   "trails, fixed target"},
                  {"Why is a north-up stabilised display preferred to unstabilised head-up when "
                   "the officer plots bearings?",
                   "Bearings stay correct while the ship yaws or alters course",
                   "It is the only display that shows true motion",
                   "It doubles the radar's bearing discrimination",
                   "It lets targets be plotted correctly without any gyro input",
                   "Radar presentations: a gyro-stabilised picture does not smear or rotate when "
                   "the heading changes, so bearings can be read and plotted directly; head-up "
                   "unstabilised pictures swing with every yaw.\nKey words: north-up, "
                   "stabilised display, bearings"},
              }},
             {"ARPA: types, standards and over-reliance",
              "Principal types of ARPA, display characteristics, performance standards, dangers "
              "of over-reliance",
              {},
              {
                  {"Under SOLAS V/19, from what size must a ship carry an automatic radar "
                   "plotting aid (ARPA)?",
                   "10,000 GT and upwards", "500 GT and upwards", "3,000 GT and upwards",
                   "300 GT and upwards",
                   "SOLAS V/19.2.8: ships of 10,000 GT and upwards carry an ARPA; ships of 500 GT "
                   "and upwards an automatic tracking aid; ships of 300 GT an electronic plotting "
                   "aid.\nKey words: SOLAS V/19, ARPA"},
                  {"Why must the officer of the watch not rely on ARPA vectors just after a "
                   "target alters course?",
                   "The tracker needs time to smooth the new data, so the vector lags behind",
                   "ARPA vectors are frozen when a target alters course by more than 10°",
                   "ARPA deletes a target automatically when it alters course",
                   "ARPA shows the alteration at once, but with the direction of the turn reversed",
                   "IMO radar performance standards (MSC.192(79)): tracking filters average "
                   "several scans, so after a manoeuvre the vector takes minutes to settle; "
                   "watching the echo and its trails shows the alteration sooner.\nKey words: "
                   "tracking lag, over-reliance"},
                  {"ARPA data depend on correct sensor inputs. What does an error in the log "
                   "(speed) input mainly affect?",
                   "The targets' true vectors, which are wrong in speed and direction",
                   "The relative tracks of all targets, which then show a wrong CPA and TCPA",
                   "The ranges of all echoes on the display",
                   "The bearing of every target by the same angle",
                   "Radar plotting: CPA and TCPA come from relative motion, which does not use "
                   "own speed; the true vectors are own vector plus relative motion, so a wrong "
                   "log speed makes them wrong and can mislead about aspect.\nKey words: speed "
                   "input, true vector, ARPA error"},
                  {"When two tracked targets pass close to each other, what may ARPA do?",
                   "Swap their tracks, giving each target the other's vector",
                   "Merge them into a single target with their combined speed and course",
                   "Sound the collision alarm between the two targets",
                   "Stop tracking all other targets on the display",
                   "ARPA limitations: target swap happens when echoes come close; the officer "
                   "watches for sudden vector changes and reacquires.\nKey words: target swap, "
                   "ARPA limitation"},
                  {"Which is a danger of relying on ARPA alone in heavy rain or sea clutter?",
                   "Weak echoes may not be detected or tracked, so no vector or alarm is given",
                   "ARPA then tracks every clutter echo as a target and sounds an alarm for each "
                   "one",
                   "ARPA then gives CPA values that are always too large",
                   "ARPA switches itself off until the clutter clears",
                   "Radar and ARPA limitations: ARPA can only track what the radar detects; "
                   "small targets lost in clutter give no vector, so the officer adjusts the "
                   "controls and keeps a visual and aural look-out.\nKey words: clutter, "
                   "missed targets, over-reliance"},
                  {"After a target is acquired, how long may the ARPA take to show its motion "
                   "trend and its full-accuracy vector, under the IMO radar standards?",
                   "About 1 minute for the trend and 3 minutes for full accuracy",
                   "About 10 seconds for the trend and 30 seconds for full accuracy",
                   "About 3 minutes for the trend and 10 minutes for full accuracy",
                   "Full accuracy at once, as soon as the target is acquired",
                   "IMO radar performance standards (MSC.192(79)), target tracking: the motion "
                   "trend is shown within about a minute and the predicted motion to full "
                   "accuracy within about three; vectors of a newly acquired target are not "
                   "relied on earlier.\nKey words: ARPA, acquisition, tracking accuracy"},
                  {"A radar-tracked target and an AIS target are judged to be the same ship. "
                   "What does the display show by default?",
                   "The AIS target symbol and its AIS data",
                   "Both symbols side by side, with both sets of data",
                   "The radar tracked target only, with AIS hidden",
                   "Neither, until the officer chooses one of them",
                   "IMO radar performance standards (MSC.192(79)), target association: when "
                   "radar and AIS data are considered one target, the activated AIS symbol and "
                   "data are shown by default; the officer may change this.\nKey words: target "
                   "association, AIS, radar tracking"},
                  {"The ARPA is ground-stabilised on a reference target thought to be fixed, but "
                   "it is in fact a slowly drifting vessel. What is the result?",
                   "Every target's true vector and own ground speed are in error",
                   "Only the reference target's own vector is in error",
                   "The CPA and TCPA of all targets are in error",
                   "Nothing, as ARPA checks the reference against the chart",
                   "ARPA ground stabilisation by a reference target: the system takes the "
                   "reference as fixed, so its motion is applied to own ship and every true "
                   "vector; relative motion, and so CPA and TCPA, is measured directly and "
                   "unaffected.\nKey words: reference target, ground stabilisation, ARPA"},
                  {"Which ARPA vector mode shows at once whether a target is on a collision "
                   "course?",
                   "Relative vectors: a collision course points straight at own ship",
                   "True vectors: a collision course shows the target stopped",
                   "True vectors: the target's vector crosses own ship's heading line",
                   "Either mode, as both show a collision course the same way",
                   "ARPA operation: a relative vector is the extension of the relative track, so "
                   "one that passes through own ship means a collision course; true vectors "
                   "show the target's aspect and heading but crossing vectors alone do not mean "
                   "risk of collision.\nKey words: relative vector, collision course"},
              }},
             {"ARPA operation",
              "ARPA performance, tracking and processing delays, warnings and tests, target "
              "acquisition, true and relative vectors, trial manoeuvres",
              {},
              {
                  {"What does an ARPA \"lost target\" warning mean?",
                   "A tracked target is no longer detected; its last position is shown",
                   "A target has been acquired, but its vector is not yet stable enough to display",
                   "A target has entered the operator's guard zone",
                   "A target's AIS and radar positions disagree",
                   "IMO radar performance standards (MSC.192(79)): when a tracked target is no "
                   "longer detected the system warns and marks its last tracked position; the "
                   "officer looks for it visually and on radar.\nKey words: lost target"},
                  {"What does the ARPA CPA/TCPA alarm warn of?",
                   "A target predicted to pass within the set CPA inside the set TCPA limit",
                   "A target whose compass bearing has not changed appreciably for six minutes",
                   "A target that has entered the acquisition zone",
                   "A failure of the gyro or log input to the radar",
                   "IMO radar performance standards (MSC.192(79)): the operator sets CPA and "
                   "TCPA limits; the alarm sounds when a tracked target's predicted CPA and TCPA "
                   "are both inside them.\nKey words: CPA/TCPA alarm"},
                  {"What are an ARPA target's past positions (history dots) used for?",
                   "To see whether the target has recently altered course or speed",
                   "To give the target's CPA without plotting",
                   "To give the target's name and destination",
                   "To correct own ship's position from the target's track",
                   "ARPA operation: equally spaced past positions in a straight line show a "
                   "steady target; a bend or a change of spacing shows a manoeuvre the vector "
                   "may not yet show.\nKey words: past positions, history"},
                  {"What is an ARPA acquisition (guard) zone?",
                   "An area set by the operator where new targets are acquired with a warning",
                   "An area round own ship where the radar cannot detect any echo",
                   "A fixed circle of 6 miles round own ship in which all targets are always "
                   "tracked",
                   "An area in which targets are automatically cancelled",
                   "IMO radar performance standards (MSC.192(79)): automatic acquisition zones "
                   "warn of targets entering them; they do not replace the look-out, since weak "
                   "targets may not be acquired.\nKey words: acquisition zone, guard zone"},
                  {"Before a trial manoeuvre, what must the officer of the watch allow for?",
                   "The delay before the manoeuvre starts and the ship's turning characteristics",
                   "Nothing, as the trial shows the effect at the instant of decision",
                   "Only the wind, since the tidal stream is already in the vectors",
                   "Only other ships' future manoeuvres, which ARPA predicts",
                   "IMO radar performance standards (MSC.192(79)): a trial manoeuvre simulates a "
                   "proposed course or speed change, with a time delay entered; it assumes other "
                   "ships keep their course and speed.\nKey words: trial manoeuvre, delay"},
                  {"ARPA vector length is set to 12 minutes. What does the tip of a target's "
                   "true vector show?",
                   "Its position in 12 minutes, if course and speed stay the same",
                   "Where the target was 12 minutes ago, from its stored past positions",
                   "The target's closest point of approach",
                   "The point at which the target will be closest to own ship, with its time",
                   "ARPA operation: vectors are drawn for the time set by the officer; the tip "
                   "is the predicted position after that time with course and speed unchanged. "
                   "Past positions are shown by the history dots.\nKey words: vector length, "
                   "predicted position"},
                  {"Why does the officer of the watch often prefer manual acquisition close to "
                   "the coast or in heavy clutter?",
                   "Automatic acquisition would pick up land and clutter and swamp the tracker",
                   "Manual acquisition gives full accuracy at once, without any tracking delay",
                   "Automatic acquisition works only on the 12-mile range scale",
                   "Manual targets are exempt from the lost-target alarm",
                   "ARPA operation: automatic acquisition zones take every echo in them, so near "
                   "land or in clutter they fill the tracking capacity with false targets; the "
                   "officer acquires the real targets himself and limits the zones.\nKey words: "
                   "manual acquisition, clutter, tracking capacity"},
                  {"With sea-stabilised ARPA and correct gyro and log inputs, what true vector "
                   "does a tracked buoy show?",
                   "A vector opposite to the current, at its rate",
                   "No vector at all, as the buoy is fixed",
                   "A vector on own ship's course at own speed",
                   "A vector on the reciprocal of own course at own speed",
                   "ARPA stabilisation: sea stabilisation measures motion through the water, so a "
                   "fixed buoy appears to move through the water against the current; its vector "
                   "gives a check of the set and drift.\nKey words: sea stabilisation, buoy, "
                   "current"},
                  {"Why does the officer of the watch cancel tracked targets that have passed "
                   "well clear?",
                   "To keep the display clear and tracking capacity for new targets",
                   "Because COLREG forbids tracking ships that are past and clear",
                   "Because cancelled targets improve own ship's gyro input",
                   "To stop the ARPA's voyage data being recorded",
                   "ARPA operation: the number of tracked targets is limited and a cluttered "
                   "display hides new dangers, so targets no longer of interest are cancelled, "
                   "while those still relevant are kept.\nKey words: cancel target, tracking "
                   "capacity"},
              }},
         }},
        // F1-C4 "Use of ECDIS to maintain safety of navigation": the table's competence of that
        // name.
        {"deckoptc4",
         "A-II/1",
         {"deckmanc6"},
         {
             {"ENC data and presentation",
              "ENC data, data accuracy, presentation rules, display options, other chart data "
              "formats",
              {},
              {
                  {"What is the \"display base\" of an ECDIS?",
                   "The information that cannot be removed from the display",
                   "The information shown when a chart is first displayed",
                   "All the information in the ENC, shown at once",
                   "The information that the mariner selects for his own planned route",
                   "IMO ECDIS performance standards (MSC.232(82)): the display base cannot be "
                   "removed but is not sufficient for safe navigation; the standard display is "
                   "shown when a chart is first displayed; \"all other information\" is shown on "
                   "demand.\nKey words: display base, standard display"},
                  {"What does the CATZOC (zone of confidence) of an ENC tell the officer of the "
                   "watch?",
                   "The assessed accuracy and completeness of the survey behind the depths",
                   "The date on which the ENC cell was last updated by its producing hydrographic "
                   "office",
                   "The compilation scale at which the ENC should be viewed",
                   "The encryption permit needed to display the cell",
                   "IHO S-57 and S-52: zones of confidence A1, A2, B, C, D and U grade the "
                   "position and depth accuracy and seafloor coverage; poor zones need larger "
                   "safety margins.\nKey words: CATZOC, zone of confidence, data accuracy"},
                  {"What is an \"overscale\" ECDIS display?",
                   "Chart data shown at a larger scale than its compilation scale",
                   "Chart data shown at a smaller scale than its compilation scale",
                   "A display with more than one ENC cell at the same time",
                   "A display with the radar overlay switched on",
                   "IMO ECDIS performance standards (MSC.232(82)) and IHO S-52: zooming in beyond "
                   "the compilation scale gives no more detail, only apparent accuracy, so ECDIS "
                   "shows an overscale indication.\nKey words: overscale, compilation scale"},
                  {"What is the system electronic navigational chart (SENC)?",
                   "The database ECDIS makes from ENCs and updates, which it actually displays",
                   "The raster copy of a paper chart issued for use in RCDS mode",
                   "The ENC cell exactly as delivered by the hydrographic office, before any "
                   "update",
                   "A chart the mariner draws himself in a user layer",
                   "IMO ECDIS performance standards (MSC.232(82)): ECDIS converts ENCs and their "
                   "updates, with any data added by the mariner, into the SENC for display and "
                   "for its alarms.\nKey words: SENC, ENC"},
                  {"When ECDIS is used with raster charts (RCDS mode), what does the officer of "
                   "the watch lose?",
                   "Automatic alarms based on chart content, such as anti-grounding",
                   "The display of the ship's position from GNSS",
                   "The ability to plan a route and to monitor the ship's progress along it",
                   "Nothing, as RCDS gives all ECDIS functions",
                   "IMO ECDIS performance standards (MSC.232(82)), RCDS mode: raster charts are "
                   "pictures, so the system cannot read depths or hazards from them and gives no "
                   "chart-based alarms; appropriate paper charts are needed with RCDS.\nKey "
                   "words: RCDS, raster, alarms"},
              }},
             {"Over-reliance on ECDIS",
              "The dangers of over-reliance on ECDIS",
              {},
              {
                  {"Why is a route check on ECDIS made with the largest-scale ENCs available?",
                   "Hazards held only in larger-scale cells may not be found at smaller scale",
                   "Smaller-scale ENCs are always out of date and cannot be used",
                   "The route check works only when the display is overscaled",
                   "Larger-scale ENCs give the ship's GNSS position more accurately than small "
                   "scales do",
                   "ECDIS use (IMO MSC.232(82) and IHO guidance): the system checks against the "
                   "data loaded, and small-scale cells generalise or omit dangers, so checks at "
                   "the wrong scale can miss a shoal.\nKey words: route check, usage band, scale"},
                  {"Which is a danger of over-reliance on ECDIS when its position comes from one "
                   "GNSS receiver?",
                   "A wrong position is shown as confidently as a right one, and alarms use it",
                   "The ECDIS will stop displaying any charts until a second receiver is fitted "
                   "and connected",
                   "The ship's heading line will be drawn in the wrong direction",
                   "ECDIS switches to raster charts whenever GNSS is used",
                   "Over-reliance on ECDIS: a GNSS error or spoofing moves the ship symbol and "
                   "every alarm with it; only independent fixes (radar, visual, depth) expose "
                   "the error.\nKey words: single sensor, position integrity"},
                  {"Why must the officer of the watch still keep a visual look-out when ECDIS "
                   "shows AIS targets?",
                   "Ships without AIS and floating hazards never appear as AIS targets",
                   "AIS targets on ECDIS are always shown one hour late",
                   "ECDIS shows AIS targets only in north-up orientation",
                   "AIS targets on ECDIS replace the need for radar and look-out, but only by day",
                   "COLREG Rule 5 and over-reliance on ECDIS: small craft, many fishing vessels "
                   "and floating hazards have no AIS, and reported data may be wrong.\nKey "
                   "words: look-out, AIS overlay"},
                  {"Why should the officer of the watch not rely on the display base alone?",
                   "It leaves out information needed for safe navigation, such as spot soundings",
                   "It is shown only when the ECDIS is running on its backup",
                   "It shows only the planned route and the ship's own symbol, without the "
                   "coastline",
                   "It is available only in RCDS mode",
                   "IMO ECDIS performance standards (MSC.232(82)): the display base is the "
                   "minimum and is not intended to be sufficient for safe navigation; the "
                   "standard display or more is used for route monitoring.\nKey words: display "
                   "base, over-reliance"},
                  {"An ECDIS gives so many alarms that the officer of the watch silences them "
                   "without reading them. What is the danger?",
                   "A real alarm, such as approach to the safety contour, may be missed",
                   "The ECDIS will switch itself to RCDS mode",
                   "The voyage record will stop recording the past track and the alarms given",
                   "There is no danger, as alarms are only advisory",
                   "Over-reliance and alarm fatigue: settings (safety contour, look-ahead, XTE) "
                   "should fit the passage, so that every alarm means something and is "
                   "acted on.\nKey words: alarm fatigue, settings"},
              }},
             {"ECDIS functions",
              "The functions of ECDIS required by the performance standards in force",
              {"deck.ecdis"},
              {
                  {"Besides the detailed record of the previous 12 hours, what must ECDIS keep "
                   "for the entire voyage?",
                   "The track, with time marks at intervals not exceeding 4 hours",
                   "Every alarm and every chart update, with their times",
                   "A screenshot of the display at each change of watch",
                   "The radar overlay image, recorded at intervals not exceeding one minute",
                   "IMO ECDIS performance standards (resolution MSC.232(82)), voyage recording: "
                   "the last 12 hours are kept in detail at one-minute intervals, and the complete "
                   "track of the entire voyage is recorded with time marks at intervals not "
                   "exceeding 4 hours.\nKey words: ECDIS voyage record, track, time marks"},
                  {"After dark, why does the officer of the watch select the ECDIS night colour "
                   "scheme rather than only turning down the day display?",
                   "The night colours keep the chart legible without spoiling night vision",
                   "The night scheme shows extra chart objects that are hidden in the day scheme",
                   "The day scheme may not be used after sunset under the STCW Code",
                   "Only the night scheme shows the colours of light sectors",
                   "IMO ECDIS performance standards (MSC.232(82)) and IHO S-52: colour tables for "
                   "day, dusk and night are provided; dimming the day colours makes some symbols "
                   "and depth shades unreadable, while the night table keeps them distinguishable "
                   "at low brightness.\nKey words: ECDIS colour table, night, S-52"},
                  {"How does the officer of the watch obtain all the information held in the ENC "
                   "about a charted object on the ECDIS display?",
                   "By selecting it with the cursor to show its pick report",
                   "By zooming in until all its attributes appear as text labels",
                   "By switching the display to RCDS mode",
                   "By calling up the ECDIS alarm log for that position",
                   "IMO ECDIS performance standards (MSC.232(82)): information on chart objects "
                   "is available on demand by cursor enquiry (pick report), giving, for example, "
                   "a light's characteristics or a wreck's depth and source.\nKey words: "
                   "pick report, cursor enquiry, ENC attributes"},
              }},
             {"Integrated functions and settings",
              "Functions integrated with other navigation systems, proper functioning and "
              "adjustment to the desired settings",
              {},
              {
                  {"What is the consistent common reference point (CCRP) of the bridge systems?",
                   "A point on own ship to which ranges, bearings, CPA and TCPA are referred",
                   "The position of the GNSS antenna on the top of the wheelhouse",
                   "The point of the ship nearest to the target being plotted",
                   "The pivot point about which the ship turns when she is going ahead at sea "
                   "speed",
                   "IMO performance standards (MSC.252(83) for INS, MSC.192(79) for radar): all "
                   "measurements are referred to one point, usually the conning position, with "
                   "each sensor's offset entered.\nKey words: CCRP, sensor offsets"},
                  {"The radar overlay on ECDIS is offset from the charted coastline in the same "
                   "direction everywhere. What should the officer of the watch suspect?",
                   "A position error, such as a GNSS fault or wrong antenna offset",
                   "A fault in the radar's rain clutter control",
                   "A wrong safety contour setting in the ECDIS",
                   "A normal effect of displaying the chart north-up instead of course-up",
                   "ECDIS monitoring: radar echoes are measured from the ship, the chart is "
                   "placed by the position; a constant offset points to a position (or datum) "
                   "error, a rotation to a heading error.\nKey words: radar overlay, position "
                   "error"},
                  {"What does the ECDIS do if the input from the position-fixing system is lost?",
                   "It gives an alarm; any position it then shows is only dead reckoning",
                   "It keeps showing the last received position as though nothing had happened",
                   "It shuts down and must be restarted from the backup",
                   "It takes the position from the AIS of the nearest ship",
                   "IMO ECDIS performance standards (MSC.232(82)): loss of the position input is "
                   "alarmed; ECDIS may carry on by dead reckoning, which the officer must "
                   "check by independent fixes.\nKey words: position input lost, dead "
                   "reckoning"},
                  {"What does the ECDIS look-ahead (anti-grounding) setting define?",
                   "How far ahead, in time or distance, the ECDIS checks for the safety contour",
                   "How far ahead the radar overlay is shown on the chart",
                   "How long the past track is kept in the voyage record",
                   "How far the ship may leave the planned route before the cross-track alarm is "
                   "given",
                   "ECDIS settings: the look-ahead area ahead of own ship is checked against the "
                   "safety contour and areas with alarms set; it should fit the speed and the "
                   "ship's stopping and turning; the XTE limit is a separate setting.\nKey "
                   "words: look-ahead, anti-grounding"},
                  {"Which sensor supplies the heading that ECDIS uses for its heading line and "
                   "radar overlay?",
                   "The gyro compass or a transmitting heading device",
                   "The GNSS course over the ground, from successive position fixes",
                   "The speed log", "The autopilot's set course",
                   "SOLAS V/19 and ECDIS performance standards: heading comes from the gyro or "
                   "THD; COG from GNSS differs from heading when there is wind or current.\nKey "
                   "words: heading input, gyro"},
              }},
             {"Monitoring with ECDIS",
              "Monitoring own position, display mode and orientation, route, user layers, AIS "
              "and radar contacts, radar overlay",
              {},
              {
                  {"Which chart orientation must an ECDIS always be able to display?", "North-up",
                   "Head-up only", "Course-up only", "Route-up only",
                   "IMO ECDIS performance standards (MSC.232(82)): it must be possible to show "
                   "the chart north-up; other orientations are permitted.\nKey words: north-up, "
                   "orientation"},
                  {"What is a user (mariner's) layer in ECDIS used for?",
                   "Adding own notes, such as wheel-over points, without altering the ENC",
                   "Correcting the ENC itself permanently whenever the officer finds a chart error",
                   "Storing the ship's voyage data recorder files",
                   "Receiving the official weekly ENC updates",
                   "ECDIS operation (MSC.232(82)): the mariner may add objects and notes on a "
                   "separate layer; the ENC itself is changed only by official updates.\nKey "
                   "words: user layer, mariner's notes"},
                  {"What does the ECDIS cross-track error (XTE) alarm warn of?",
                   "The ship has left the planned route by more than the set limit",
                   "The ship has passed a waypoint without the next leg being active",
                   "The ship is heading for water shallower than the safety contour",
                   "The ship's heading differs from her course over the ground",
                   "ECDIS route monitoring (MSC.232(82)): an alarm when the ship deviates from "
                   "the route by more than a preset limit; anti-grounding is a separate "
                   "alarm.\nKey words: XTE, cross-track limit"},
                  {"For how long must ECDIS keep the data needed to reconstruct the navigation "
                   "and check the charts used?",
                   "The previous 12 hours, recorded at one-minute intervals",
                   "The previous 24 hours, recorded at ten-minute intervals",
                   "The whole voyage, recorded every second", "The previous 2 hours only",
                   "IMO ECDIS performance standards (MSC.232(82)): the past track (time, "
                   "position, heading, speed) and the official data used are stored for 12 hours "
                   "at one-minute intervals; the voyage track is kept at longer intervals.\nKey "
                   "words: voyage record, 12 hours"},
                  {"What should the officer of the watch remember about AIS targets shown on "
                   "ECDIS?",
                   "Their positions come from each ship's own sensors and may be wrong or late",
                   "Their positions are measured by own radar and are always exact and up to date",
                   "They are shown only when the radar overlay is switched off",
                   "They are the only targets that need to be plotted",
                   "IMO Guidelines for AIS (A.1106(29)): AIS reports the other ship's GNSS "
                   "position, heading and speed as she sends them; compare with radar and "
                   "sight.\nKey words: AIS target, accuracy"},
              }},
             {"Position by alternative means",
              "Confirming the ship's position by other means",
              {},
              {
                  {"Which is an independent check of the ECDIS position in coastal waters?",
                   "Radar range and bearing of a charted conspicuous object, plotted on ECDIS",
                   "A second GNSS position from the same antenna",
                   "The position of the ship shown by its own AIS",
                   "The dead-reckoning position calculated by the ECDIS itself from the log and "
                   "gyro",
                   "Confirming the position (STCW Table A-II/1): a radar or visual fix is "
                   "independent of GNSS; another receiver on the same antenna or the AIS repeats "
                   "the same error.\nKey words: independent fix, radar fix"},
                  {"How can the seabed help the officer of the watch to check the position?",
                   "By comparing echo-sounder depths with the charted contours along the track",
                   "By measuring the seabed temperature with the echo sounder",
                   "By comparing the colour of the water with the chart",
                   "By noting the time of high water at the ship and comparing it with the tide "
                   "tables",
                   "Position checking: a line of soundings compared with charted depths and "
                   "contours confirms (or disproves) the displayed position.\nKey words: line of "
                   "soundings, depth contour"},
                  {"The primary and secondary position sources of the ECDIS differ by more than "
                   "the set limit. What should the officer of the watch do?",
                   "Find the correct position by an independent fix before trusting either",
                   "Accept the primary source, since the secondary source is only a standby backup",
                   "Average the two positions and continue",
                   "Switch off the secondary source to stop the indication",
                   "ECDIS monitoring (MSC.232(82)): a position discrepancy is indicated so that "
                   "the officer can investigate; a radar, visual or celestial fix decides.\nKey "
                   "words: position discrepancy, primary and secondary"},
                  {"The GNSS fails in open sea out of radar range of land. How does the officer "
                   "of the watch confirm the position?",
                   "By celestial observations and dead reckoning",
                   "By the AIS position of the ship itself",
                   "By waiting until the GNSS is restored",
                   "By the ECDIS display, which keeps the last good position",
                   "STCW Table A-II/1: the officer must be able to fix by celestial bodies; "
                   "dead reckoning carries the position between sights.\nKey words: celestial "
                   "fix, GNSS failure"},
                  {"Why should a visual or radar fix be plotted on ECDIS as a manual position "
                   "(line of position) and not only noted?",
                   "It is recorded and shows at once any offset of the sensor position",
                   "It replaces the GNSS as the ECDIS position source permanently",
                   "It corrects the ENC's chart datum automatically",
                   "It is the only way to silence the anti-grounding alarm",
                   "ECDIS operation: manual fixes and lines of position are time-stamped with the "
                   "record, and their agreement with the sensor position is seen on the chart.\n"
                   "Key words: manual fix, line of position"},
              }},
             {"Safety settings, alarms and updates",
              "Safety depth and contour, anti-grounding and proximity alarms, chart data "
              "completeness and update status, backup arrangements",
              {"nav.ukc", "nav.squat"},
              {
                  {"What does the safety depth setting change on the ECDIS display?",
                   "Spot soundings equal to or less than it are highlighted",
                   "The depth contour at which the anti-grounding alarm is given",
                   "The four depth shades used for deep water",
                   "The minimum depth at which the echo sounder alarm sounds",
                   "IHO S-52 and IMO MSC.232(82): soundings at or shallower than the safety depth "
                   "are shown bold; the safety contour (a separate setting) triggers the "
                   "anti-grounding alarm.\nKey words: safety depth, spot soundings"},
                  {"What do the shallow contour and deep contour settings of an ECDIS define?",
                   "The limits of the depth shading for shallow and deep water",
                   "The depths at which the ship must slow down",
                   "The limits of the look-ahead area",
                   "The depths at which the echo sounder changes scale",
                   "IHO S-52: with four-shade depth display, the shallow, safety and deep "
                   "contours divide the water into depth zones of different colours.\nKey "
                   "words: shallow contour, deep contour, four shades"},
                  {"Why does the officer of the watch check the update status of the ENCs?",
                   "Only ENCs with all official updates applied meet the carriage requirement",
                   "Updates change the ship's position on the display",
                   "Without the latest updates the ECDIS cannot show the radar overlay on the "
                   "chart",
                   "The update status sets the safety contour automatically",
                   "SOLAS V/19 and V/27: charts, including ENCs, must be adequate and up to "
                   "date; an out-of-date cell may lack a new danger or changed buoyage.\nKey "
                   "words: ENC updates, up to date"},
                  {"An ENC cell for the planned area is missing from the ECDIS. What must the "
                   "officer of the watch use?",
                   "An appropriate up-to-date paper chart or other approved backup",
                   "The next smaller-scale ENC, overscaled to the required size",
                   "The radar alone, without any chart",
                   "The previous voyage's track held in the voyage record",
                   "SOLAS V/19 and V/27: where no ENC is available, charts must still be "
                   "adequate; the ship uses its approved backup (RNC with paper charts, or paper "
                   "charts).\nKey words: ENC not available, backup"},
                  {"What does the ECDIS \"area\" (proximity) alarm warn of?",
                   "The ship is about to cross into an area set for an alarm, such as a TSS",
                   "The ship is about to leave the area covered by the radar",
                   "Another ship has come within the set CPA",
                   "The ECDIS power supply is about to change to batteries",
                   "IMO ECDIS performance standards (MSC.232(82)): alarms or indications are "
                   "given on crossing the safety contour and on entering specified areas "
                   "(traffic separation schemes, restricted areas and others).\nKey words: area "
                   "alarm, special conditions"},
              }},
             {"Situational awareness with ECDIS",
              "Safe water and hazards, set and drift, chart data and scale selection, route "
              "suitability, contact detection, sensor integrity",
              {"nav.chart_scale"},
              {
                  {"How does ECDIS show the officer of the watch the effect of current?",
                   "By the difference between the heading line and the course-over-ground vector",
                   "By the colour of the depth shading around the ship",
                   "By the length of the heading line alone",
                   "By the cross-track error value alone, once the ship is already off her track",
                   "ECDIS monitoring: heading and speed through the water against course and "
                   "speed over the ground show set and drift (with leeway).\nKey words: COG, "
                   "heading, set and drift"},
                  {"Which chart scale should be displayed for route monitoring on ECDIS?",
                   "The largest-scale ENC available for the area",
                   "The smallest scale, so as to see the whole route",
                   "Any scale, since ECDIS shows the same detail at all scales",
                   "An overscaled small-scale chart, for best detail",
                   "ECDIS use: the largest-scale (best usage band) data show all hazards; a "
                   "smaller scale may omit them, and overscaling adds no detail.\nKey words: "
                   "scale selection, usage band"},
                  {"What does the radar overlay on ECDIS help the officer of the watch to detect?",
                   "Targets and hazards missing from the chart, and position errors",
                   "The depth of water under the keel",
                   "The other ships' names, destinations and cargo, read from their radar echoes",
                   "The update status of the ENC cells",
                   "ECDIS and radar integration: the overlay shows what the radar sees on the "
                   "chart; a mismatch with charted features reveals position errors.\nKey words: "
                   "radar overlay, contact detection"},
                  {"When checking that a planned route is suitable, what does the officer of the "
                   "watch confirm besides depth?",
                   "Distance from hazards, routeing measures and areas with restrictions",
                   "Only that the waypoints are numbered in order",
                   "Only the total distance of the route", "Only that the route uses great circles",
                   "IMO A.893(21) and ECDIS route check: the route is checked against dangers, "
                   "safety contour, traffic separation schemes and restricted areas.\nKey words: "
                   "route suitability"},
              }},
         }},
        // F1-C5 "Respond to emergencies": the table's competence of that name.
        {"deckoptc5",
         "A-II/1",
         {"deckmanc9", "deckmanc18"},
         {
             {"Protecting passengers in emergencies",
              "Precautions for the protection and safety of passengers in emergencies",
              {},
              {
                  {"On a passenger ship, how often are an abandon ship drill and a fire drill "
                   "held?",
                   "Weekly", "Monthly", "Before every departure", "Every three months",
                   "SOLAS III/30.1: on passenger ships an abandon ship drill and a fire drill "
                   "take place weekly (not every crew member need attend each one); under "
                   "III/19.3.2 every crew member on any ship takes part at least once a "
                   "month.\nKey words: passenger ship drills, weekly"},
                  {"Passengers are to be on board for more than 24 hours. When must newly "
                   "embarked passengers be mustered?",
                   "Prior to or immediately upon departure", "Within 24 hours of departure",
                   "At the first weekly drill after departure",
                   "Before arrival at the first port of call",
                   "SOLAS III/19.2.2 (as amended in force 2015): musters of newly embarked "
                   "passengers take place prior to or immediately upon departure; the earlier "
                   "\"within 24 hours\" no longer applies.\nKey words: passenger muster, "
                   "departure"},
                  {"Under SOLAS III/8, what must be posted in passenger cabins?",
                   "Instructions on their muster station, emergency actions and donning "
                   "lifejackets",
                   "The ship's fire control plan and the damage control plan",
                   "The crew muster list, with each crew member's emergency duties and his muster "
                   "station",
                   "The list of the ship's certificates and their expiry dates",
                   "SOLAS III/8.3: in appropriate languages, in cabins and at muster stations, "
                   "passengers are told their muster station, the essential actions in an "
                   "emergency and how to don a lifejacket.\nKey words: passenger cabin "
                   "instructions"},
                  {"Which crew duty towards passengers must the muster list of a passenger ship "
                   "specify?",
                   "Assembling passengers at muster stations and keeping order in passageways",
                   "Collecting the passengers' luggage before abandoning ship",
                   "Taking the passengers' names at the gangway on boarding",
                   "Sounding the general emergency alarm by hand from each of the passenger decks",
                   "SOLAS III/37.3: duties include warning passengers, seeing they are suitably "
                   "clad with lifejackets on, assembling them at muster stations, keeping order "
                   "and controlling movement, and taking blankets to survival craft.\nKey words: "
                   "muster list, passengers"},
                  {"Why must all persons on board a passenger ship be counted before departure?",
                   "So that search and rescue know exactly who is on board in an emergency",
                   "So that the port can charge fees for each person on board",
                   "So that a lifejacket can be issued to each person at the gangway as they "
                   "embark",
                   "So that cabins can be allocated before departure",
                   "SOLAS III/27: all persons on board passenger ships are counted before "
                   "departure and details kept ashore for search and rescue.\nKey words: count "
                   "of persons, SOLAS III/27"},
              }},
             {"Initial action after collision or grounding",
              "Initial action following a collision or a grounding",
              {},
              {
                  {"Own ship's bow has struck and penetrated another ship's side. What is "
                   "generally the right initial action?",
                   "Keep the bow in the breach with minimum engine power while damage is assessed",
                   "Go full astern at once to separate the two ships",
                   "Stop engines and let the ships drift apart on their own",
                   "Go full ahead, pushing the other ship round so that both lie clear of the "
                   "danger",
                   "Collision response (STCW Table A-II/1, initial action): backing out at once "
                   "may open the other ship's breach and let her flood rapidly; the bow plugs "
                   "the hole while both ships assess their damage.\nKey words: collision, bow "
                   "in breach"},
                  {"After a grounding, why should the officer of the watch not go full astern "
                   "at once?",
                   "It may increase the damage, flood breached spaces and spill oil",
                   "It will always overload the main engine's governor",
                   "It is forbidden by COLREG Rule 30, which covers vessels aground and at anchor",
                   "It always turns the ship beam-on to the shore",
                   "Grounding response: the damage, the tide and the stability must be known "
                   "first; refloating a holed ship may sink her or start a spill.\nKey words: "
                   "grounding, refloating"},
                  {"Immediately after a grounding, which information does the officer of the "
                   "watch gather first?",
                   "Soundings round the ship, tank and bilge soundings and the state of the tide",
                   "The cargo manifest and the crew list",
                   "The next port's ETA and the berth information",
                   "The extended weather forecast for the whole of the next week, received by "
                   "NAVTEX",
                   "Grounding response: depths round the hull show where she is aground, tank "
                   "soundings show breaches, and the tide shows whether she will lift off or "
                   "settle.\nKey words: grounding, soundings, tide"},
                  {"What lights does a vessel of 60 m aground show at night?",
                   "Her anchor lights and two all-round red lights in a vertical line",
                   "Two all-round red lights in a vertical line only",
                   "Her anchor lights and three all-round red lights in a vertical line",
                   "Her anchor lights only",
                   "COLREG Rule 30(d): a vessel aground shows the anchor lights of Rule 30(a) or "
                   "(b) and two all-round red lights in a vertical line; by day three balls.\n"
                   "Key words: vessel aground, lights"},
                  {"After a collision the ship is damaged but not in grave and imminent danger, "
                   "and needs assistance. What priority does her call carry?",
                   "Urgency (PAN PAN)", "Distress (MAYDAY)", "Safety (SECURITE)", "Routine",
                   "ITU Radio Regulations: distress is for grave and imminent danger requiring "
                   "immediate assistance; urgency for a message about the safety of a ship; "
                   "safety for navigational or weather warnings.\nKey words: urgency, PAN PAN"},
              }},
             {"Initial damage assessment and control",
              "Initial damage assessment and control",
              {},
              {
                  {"How does the officer of the watch find out which spaces are flooding after "
                   "damage?",
                   "By sounding tanks, bilges and voids and comparing with earlier soundings",
                   "By reading the draught marks only once, at the bow",
                   "By waiting for the high-level bilge alarm of each space to sound on the bridge",
                   "By checking the ballast pump running hours",
                   "Damage assessment: repeated soundings show which spaces are open to the sea "
                   "and how fast they fill; the draughts and list show the overall effect.\nKey "
                   "words: damage assessment, soundings"},
                  {"Under SOLAS II-1/19, what does the damage control plan show?",
                   "Watertight boundaries, openings with their closures, and means to correct list",
                   "The escape routes from every space to the muster stations and the survival "
                   "craft",
                   "The fire-fighting equipment on each deck",
                   "The lifting points for salvage at sea",
                   "SOLAS II-1/19: plans permanently exhibited for the officer in charge show the "
                   "watertight compartments, their openings and means of closure with the "
                   "position of controls, and the arrangements for correcting list due to "
                   "flooding; a booklet holds the same.\nKey words: damage control plan"},
                  {"Why does water partly filling a flooded compartment reduce the ship's "
                   "stability?",
                   "Its free surface reduces the effective metacentric height",
                   "It raises the metacentre above its normal position",
                   "It always lowers the centre of gravity too much",
                   "It has no effect, since the water is at sea level",
                   "Ship stability: liquid free to move shifts to the low side as she heels, "
                   "acting as a virtual rise of G; in a space open to the sea the loss can be "
                   "greater still.\nKey words: free surface, flooding, GM"},
                  {"After damage, why are watertight doors and openings closed at once?",
                   "To keep the flooding to as few compartments as possible",
                   "To let the ship's pumps draw water from the sea more easily",
                   "To allow the crew to reach the lifeboats faster",
                   "To let the fire-fighting system flood the spaces",
                   "SOLAS II-1 subdivision: the ship's survival depends on flooding being "
                   "limited to the compartments assumed in the design.\nKey words: watertight "
                   "doors, subdivision"},
                  {"A ship lists after a collision. What should the officer of the watch find "
                   "out before correcting the list with ballast?",
                   "Whether the list comes from flooding, shifted weights or loss of stability",
                   "Only how much ballast water is on board in total and to which tanks it can be "
                   "pumped",
                   "Only the wind speed and direction", "Only the time of the next high water",
                   "Damage control: pumping ballast to the wrong side, or into a ship that has "
                   "lost GM, can make things worse; the cause decides the correction.\nKey "
                   "words: list, cause, counter-flooding"},
              }},
             {"Rescuing persons from the sea",
              "Procedures for rescuing persons from the sea: person-overboard manoeuvres, "
              "recovery",
              {"nav.williamson"},
              {
                  {"Under SOLAS III/17-1, what must every ship have for recovering persons from "
                   "the water?",
                   "Ship-specific plans and procedures for recovery",
                   "A fast rescue boat in addition to the lifeboats",
                   "A helicopter landing area on deck", "A recovery net on each side of the ship",
                   "SOLAS III/17-1: all ships have ship-specific plans and procedures for "
                   "recovering persons from the water, taking account of IMO guidelines; ro-ro "
                   "passenger ships also have a means of rescue.\nKey words: recovery of persons, "
                   "SOLAS III/17-1"},
                  {"When a person overboard has to be lifted from the water, why is he lifted "
                   "horizontally if possible?",
                   "To reduce the risk of collapse from the sudden fall of blood pressure",
                   "To keep water out of his lungs during the lift",
                   "Because the rescue lines cannot carry his weight upright",
                   "Because it is much quicker than a vertical lift with a rescue sling or strop",
                   "IMO guidance on recovery (MSC.1/Circ.1182) and first aid: a hypothermic "
                   "casualty lifted upright may suffer circulatory collapse; a horizontal lift "
                   "reduces the risk.\nKey words: horizontal lift, hypothermia, post-rescue "
                   "collapse"},
                  {"A person has fallen overboard at night and is not in sight. What is the main "
                   "advantage of the Williamson turn here?",
                   "It brings the ship back onto her original track, where the person should be",
                   "It is the fastest way to come back to the person",
                   "It keeps the person close aboard and in sight from the bridge throughout the "
                   "turn",
                   "It needs no rudder movement at all",
                   "IAMSAR Manual Vol. III: the Williamson turn returns the ship to her track, so "
                   "it is good at night and in restricted visibility; it takes the ship further "
                   "away and is slow.\nKey words: Williamson turn, original track"},
                  {"Which manoeuvre takes the ship back into her wake in less distance, but only "
                   "works when the time since the person fell is known?",
                   "The Scharnow turn", "The Williamson turn", "The single (Anderson) turn",
                   "A round turn of 360°",
                   "IAMSAR Manual Vol. III: the Scharnow turn covers less distance and saves "
                   "time, but cannot be carried out effectively unless the time elapsed since "
                   "the incident is known.\nKey words: Scharnow turn"},
                  {"A person falls overboard from the starboard side. To which side is the "
                   "rudder put first?",
                   "Starboard, to swing the stern and propeller away from the person",
                   "Port, to keep the bow away from the person",
                   "Amidships, until the person is abeam",
                   "Either side, as long as the engines are stopped at once and kept stopped",
                   "Person-overboard manoeuvres (IAMSAR Manual Vol. III): rudder over to the side "
                   "the person fell from swings the stern away; then the chosen turn is "
                   "carried out.\nKey words: rudder to the side, propeller"},
              }},
             {"Assisting a ship in distress",
              "Procedures for assisting a ship in distress: search patterns, search times",
              {"nav.expanding_square", "nav.search_time"},
              {
                  {"A ship at sea receives a distress signal from a ship nearby. What does SOLAS "
                   "V/33 require?",
                   "To proceed with all speed to assist, informing them or the SAR service",
                   "To continue the voyage and pass the message to the company",
                   "To wait for an order from the flag State before acting",
                   "To proceed only if no other ship is closer",
                   "SOLAS V/33.1: the master of a ship at sea able to assist is bound to proceed "
                   "with all speed, informing those in distress or the SAR service; if unable, "
                   "the reason is entered in the log.\nKey words: SOLAS V/33, obligation to "
                   "assist"},
                  {"The officer of the watch receives a VHF DSC distress alert from a ship "
                   "nearby. What should he do?",
                   "Inform the master, listen on channel 16 and acknowledge by voice if able",
                   "Acknowledge the alert by DSC at once",
                   "Relay the alert at once by DSC to all ships, then wait for a coast station",
                   "Ignore it unless a coast station calls the ship",
                   "IMO procedure for responding to DSC distress alerts: a ship normally does not "
                   "acknowledge by DSC; she listens on 16, acknowledges by radiotelephony if she "
                   "can help, and relays only if no coast station responds.\nKey words: DSC "
                   "distress alert, acknowledgement"},
                  {"In the IAMSAR Manual, what is \"datum\"?",
                   "The most probable position of the search object, allowing for drift",
                   "The position from which the ship began her voyage",
                   "The chart datum used for the depths in the search area",
                   "The time at which the distress alert was received",
                   "IAMSAR Manual: datum is the geographic point, line or area most likely to "
                   "contain the search object, corrected for drift; searches start from it.\nKey "
                   "words: datum, search planning"},
                  {"On what is the track spacing of a search mainly based?",
                   "The sweep width: how well the object can be detected in the conditions",
                   "The ship's draught and the depth of water",
                   "The number of crew members available to act as look-outs on the bridge wings",
                   "The distance to the nearest port of refuge",
                   "IAMSAR Manual: the sweep width depends on the search object, the visibility, "
                   "the sea state and the height of eye; the track spacing is chosen from it.\n"
                   "Key words: track spacing, sweep width"},
                  {"What is the commence search point (CSP)?",
                   "The point where a search unit begins its search pattern",
                   "The point where the distress alert was first transmitted",
                   "The rescue coordination centre's position", "The point where the search ends",
                   "IAMSAR Manual: the CSP is given by the SMC or OSC for each search facility; "
                   "for an expanding square it is the datum.\nKey words: CSP, search pattern"},
              }},
             {"Emergencies in port",
              "Responding to emergencies which arise in port",
              {},
              {
                  {"Where is a duplicate of the fire control plan kept for shore-side "
                   "fire-fighters?",
                   "In a marked weathertight enclosure outside the deckhouse",
                   "In the master's safe, locked at all times", "In the engine control room only",
                   "With the ship's agent ashore",
                   "SOLAS II-2/15.2.4: a duplicate set of fire control plans or a booklet is kept "
                   "in a prominently marked weathertight enclosure outside the deckhouse for "
                   "shore-side fire-fighting personnel.\nKey words: fire control plan, shore "
                   "fire brigade"},
                  {"Oil overflows from a tank vent during bunkering in port. What does the "
                   "officer of the watch do first?",
                   "Stop the transfer and raise the alarm, then contain it and report",
                   "Wash the oil overboard with the fire hoses",
                   "Finish bunkering and report the spill afterwards",
                   "Call the agent to arrange a clean-up ashore",
                   "SOPEP (MARPOL Annex I regulation 37): stop the operation, raise the alarm, "
                   "contain the spill on deck with the SOPEP equipment and report to the port "
                   "authorities.\nKey words: bunker spill, SOPEP"},
                  {"Fire breaks out on board in port. Besides the crew, whom must the officer of "
                   "the watch alert?",
                   "The port fire brigade, the terminal and the port authority",
                   "Only the company's designated person ashore", "Only the ship's agent",
                   "No one ashore until the fire is out",
                   "Emergencies in port: shore fire-fighters need early warning and information "
                   "(plans, dangerous goods, persons missing); the terminal may need to stop "
                   "cargo operations.\nKey words: fire in port, shore authorities"},
                  {"A crew member collapses in a cargo hold during port operations. What is the "
                   "officer of the watch's first action?",
                   "Raise the alarm and start enclosed-space rescue; nobody enters without BA",
                   "Enter at once to drag him out before he suffocates",
                   "Open the hatch and wait for him to recover",
                   "Call the agent for an ambulance and wait at the hatch for the shore paramedics",
                   "IMO resolution A.1203(33) on entering enclosed spaces: many deaths are "
                   "would-be rescuers; rescue is done with breathing apparatus and the rescue "
                   "team.\nKey words: enclosed space rescue, breathing apparatus"},
                  {"At many oil terminals, what must a tanker rig on her offshore side?",
                   "Emergency towing-off pennants (fire wires)", "A pilot ladder for the tug crews",
                   "The international shore connection", "A gangway net",
                   "Tanker terminal practice (ISGOTT): emergency towing-off pennants let tugs "
                   "pull the ship from the berth in a fire without making fast by hand.\nKey "
                   "words: fire wires, emergency towing-off"},
              }},
         }},
        // F1-C7 "Use the IMO SMCP and use of English": the table's competence "Use the IMO
        // Standard Marine Communication Phrases and use English in written and oral form"; its
        // one row is split by use.
        {"deckoptc7",
         "A-II/1",
         {},
         {
             {"English for charts and publications",
              "English adequate to use charts and nautical publications",
              {},
              {
                  {"On a chart, what does the abbreviation \"Obstn\" beside a danger stand for?",
                   "Obstruction", "Observation spot", "Obscured sector of a light",
                   "Obsolete information, awaiting removal",
                   "IHO INT 1 (Admiralty Chart 5011), rocks, wrecks and obstructions: \"Obstn\" "
                   "marks an obstruction, a danger not otherwise described, to be given a wide "
                   "berth; an obscured light sector is abbreviated \"Obscd\".\nKey words: Obstn, "
                   "obstruction, chart abbreviations"},
                  {"A wreck on the chart is marked \"PA\". What does this mean?",
                   "Its position is approximate", "Its position is doubtful",
                   "Its existence is doubtful",
                   "It has been reported but not yet surveyed by a pilot authority",
                   "IHO INT 1 (Admiralty Chart 5011): PA = position approximate (the danger "
                   "exists but its position is not accurately known), PD = position doubtful, ED "
                   "= existence doubtful, SD = sounding doubtful. A wider berth is given.\nKey "
                   "words: PA, PD, ED, chart reliability"},
                  {"In the weekly Admiralty Notices to Mariners, what does \"(T)\" after a "
                   "notice's number mean?",
                   "The notice is temporary", "The notice concerns tidal information",
                   "The notice concerns a traffic separation scheme",
                   "The notice is preliminary and the chart will change later",
                   "Admiralty Notices to Mariners: (T) marks a temporary notice and (P) a "
                   "preliminary one; both are entered on the chart in pencil and cancelled when "
                   "withdrawn, while permanent notices are corrected in ink.\nKey words: T and P "
                   "notices, chart correction"},
                  {"A navigational warning says that a lateral buoy has been \"temporarily "
                   "withdrawn\". What does this mean?",
                   "The buoy has been removed for a time and is not in position",
                   "The buoy is in position but its light is not working",
                   "The buoy has been moved to a new position given in the warning",
                   "The buoy has been permanently discontinued and will not be replaced",
                   "NAVAREA and coastal warnings (IMO/IHO World-Wide Navigational Warning "
                   "Service): \"withdrawn\" means the aid has been taken off station; a buoy "
                   "still in position with its light out is reported \"unlit\", and one that has "
                   "been \"moved\" is given its new position.\nKey words: withdrawn, navigational "
                   "warning, buoy"},
                  {"The Sailing Directions describe an anchorage as \"exposed to the SW\". What "
                   "does this tell the officer of the watch?",
                   "It gives no shelter from south-westerly winds and sea",
                   "It gives good shelter from south-westerly winds and sea",
                   "It lies on the south-western side of the harbour entrance",
                   "Its holding ground dries out at low water on its south-western side",
                   "Sailing Directions (pilot books): \"exposed to\" a direction means open to "
                   "wind and sea from it; \"sheltered from\" means the opposite. An anchorage "
                   "exposed to the SW is left when a south-westerly gale is forecast.\nKey words: "
                   "Sailing Directions, exposed, anchorage"},
              }},
             {"English for weather and safety messages",
              "Understanding meteorological information and messages on the ship's safety and "
              "operation",
              {},
              {
                  {"In a UK Met Office gale warning, what does the timing word \"imminent\" mean?",
                   "Expected within 6 hours of the time of issue",
                   "Expected between 6 and 12 hours after the time of issue",
                   "Expected more than 12 hours after the time of issue",
                   "Already blowing in the sea area at the time of issue",
                   "Met Office shipping forecast and gale warning terms: imminent = within 6 hours "
                   "of issue, soon = 6 to 12 hours, later = more than 12 hours. Misreading "
                   "\"imminent\" as \"already blowing\" leaves no time to prepare.\nKey words: "
                   "imminent, soon, later, gale warning"},
                  {"In a UK Met Office shipping forecast, what visibility does \"poor\" mean?",
                   "1,000 metres to 2 nautical miles", "Less than 1,000 metres",
                   "2 nautical miles to 5 nautical miles", "500 metres to 1 nautical mile",
                   "Met Office shipping forecast terms: good = more than 5 nautical miles, "
                   "moderate = 2 to 5 miles, poor = 1,000 metres to 2 miles, very poor = less "
                   "than 1,000 metres. Poor visibility calls for the restricted-visibility "
                   "measures of COLREG Rule 19.\nKey words: visibility, poor, shipping forecast"},
                  {"A weather message says the wind will \"veer\". What does this mean?",
                   "Its direction will change clockwise, for example from south to west",
                   "Its direction will change anticlockwise, for example from west to south",
                   "Its speed will increase suddenly in squalls",
                   "It will become variable in direction and light",
                   "WMO and Met Office terms: a veering wind changes direction clockwise, a "
                   "backing wind anticlockwise, in both hemispheres; neither word says anything "
                   "about the wind's speed.\nKey words: veer, back, wind direction"},
                  {"A gale warning forecasts \"severe gale force 9\". What mean wind speed does "
                   "that mean on the Beaufort scale?",
                   "41 to 47 knots", "34 to 40 knots", "48 to 55 knots", "28 to 33 knots",
                   "Beaufort scale (WMO): force 7 near gale 28-33 kn, force 8 gale 34-40 kn, "
                   "force 9 severe gale 41-47 kn, force 10 storm 48-55 kn. The forecast force is "
                   "the mean wind; gusts are stronger.\nKey words: Beaufort, severe gale, force 9"},
                  {"A forecast gives the sea state as \"rough\". What significant wave height "
                   "does that mean?",
                   "2.5 to 4 metres", "1.25 to 2.5 metres", "4 to 6 metres", "6 to 9 metres",
                   "WMO sea state code 3700 (used in forecasts): moderate 1.25-2.5 m, rough "
                   "2.5-4 m, very rough 4-6 m, high 6-9 m. The terms describe the significant "
                   "wave height; single waves may be much higher.\nKey words: sea state, rough, "
                   "wave height"},
              }},
             {"Communicating with ships, stations and VTS",
              "Communicating with other ships, coast stations and VTS centres",
              {"radio.vhf_channel"},
              {
                  {"When the officer of the watch calls a VTS centre on VHF, in which order are "
                   "the names given?",
                   "The station called, then \"this is\", then own ship's name and call sign",
                   "Own ship's name and call sign, then \"calling\", then the station called",
                   "Own ship's MMSI only, followed by the message without any names",
                   "The station called three times, then the message, then own name at the end",
                   "ITU Radio Regulations and the IMO SMCP calling procedure: the called station's "
                   "name (normally once, up to three times in bad conditions), \"this is\", "
                   "then the calling ship's name and call sign, so the VTS knows at once the "
                   "call is for it and from whom.\nKey words: VHF calling procedure, this is, "
                   "call sign"},
                  {"On entering a VTS area, what does a ship usually report to the VTS centre?",
                   "Name, call sign, position, intentions and any defects or dangerous cargo",
                   "Only her name, as the VTS finds the rest from AIS",
                   "Her crew list and the next port's agent",
                   "Her cargo manifest and all the bills of lading, read out in full on the VTS "
                   "channel",
                   "VTS procedures (IMO VTS guidelines, A.1158(32), and each VTS's rules in the "
                   "Admiralty List of Radio Signals): the report at the entry point gives "
                   "identity, position, destination or intentions, draught and anything "
                   "affecting safety, so traffic can be organised.\nKey words: VTS report, "
                   "reporting point"},
                  {"Why should the officer of the watch be cautious about agreeing an avoiding "
                   "manoeuvre with another ship by VHF?",
                   "The ship answering may not be the one meant, and time is lost while the "
                   "COLREG still apply",
                   "VHF may be used only for distress traffic in any sea area",
                   "An agreement by VHF overrides the COLREG and so becomes legally binding on "
                   "both ships at once",
                   "Ships may not call each other on VHF unless a VTS is present",
                   "Collision avoidance and VHF (IMO and flag State guidance on VHF use): calls "
                   "can reach the wrong ship, be misunderstood or take up the time needed to act; "
                   "no agreement relieves a ship of her duties under the COLREG.\nKey words: "
                   "VHF, collision avoidance, misidentification"},
                  {"Two ships have made contact on VHF channel 16. What do they do before "
                   "exchanging their messages?",
                   "Change to an agreed working channel",
                   "Stay on channel 16 until the exchange is over",
                   "Change to channel 70 to continue by voice",
                   "Change to 2182 kHz, the MF calling frequency",
                   "ITU Radio Regulations (channel 16 is for distress, urgency and safety, and "
                   "calling): after contact the stations move to a working channel, such as "
                   "8, 72 or 77 between ships, so that channel 16 stays clear.\nKey words: "
                   "channel 16, working channel"},
              }},
             {"Working with a multilingual crew",
              "Performing the officer's duties with a multilingual crew",
              {},
              {
                  {"The ship's working language is not an official language of her flag State. "
                   "What does SOLAS V/14.3 require of the plans and lists that must be posted?",
                   "They must include a translation into the working language",
                   "They must be written in English only, whatever the working language",
                   "They must be written only in the flag State's official language",
                   "They need no translation if the master can explain them at drills",
                   "SOLAS regulation V/14.3: the company or master sets the working language and "
                   "records it in the log-book; if it is not an official language of the flag "
                   "State, all plans and lists required to be posted include a translation into "
                   "the working language.\nKey words: working language, translation, posted "
                   "plans"},
                  {"A newly joined rating speaks little of the ship's working language. Under "
                   "SOLAS V/14.3, what must every seafarer be able to do in it?",
                   "Understand orders and instructions and, where appropriate, give them and "
                   "report back",
                   "Read the safety management manual and translate it for the others",
                   "Only read the posted safety signs, since his orders may be passed on through "
                   "an interpreter",
                   "Speak it fluently, at the level of an officer of the watch",
                   "SOLAS regulation V/14.3: each seafarer is required to understand and, where "
                   "appropriate, give orders and instructions and report back in the working "
                   "language; the officer of the watch reports a rating who cannot to the "
                   "master.\nKey words: working language, orders, report back"},
                  {"Under the ISM Code, section 6, in what language must the ship's personnel "
                   "receive relevant information on the safety management system?",
                   "In a working language or languages understood by them",
                   "In English, as the language in which the ISM Code was adopted",
                   "In the language of the company's head office, for consistency",
                   "In the official language of the flag State, with no translation",
                   "ISM Code section 6 (resources and personnel): the company establishes "
                   "procedures by which the ship's personnel receive relevant SMS information in "
                   "a working language or languages understood by them, and ensures that they "
                   "can communicate effectively in their SMS duties.\nKey words: ISM Code 6, "
                   "working language, SMS information"},
                  {"The officer of the watch gives an order to a rating whose command of the "
                   "working language is limited. How does he make sure it has been understood?",
                   "He has the rating repeat the order back and confirms it",
                   "He repeats the order louder and more slowly, then leaves",
                   "He asks \"Do you understand?\" and accepts a nod as the answer",
                   "He writes the order in the deck log-book for the rating to read later",
                   "Bridge resource management (ICS Bridge Procedures Guide) and STCW Table "
                   "A-II/1, duties with a multilingual crew: closed-loop communication - the order "
                   "is read back and confirmed - shows whether it was understood; a nod or a "
                   "\"yes\" often does not.\nKey words: closed-loop communication, read-back, "
                   "multilingual crew"},
                  {"Why do the operating instructions at survival craft and their launching "
                   "controls use IMO symbols?",
                   "They can be understood without reading any particular language",
                   "They replace the crew's training in launching the survival craft",
                   "They are needed only for passengers, not for the ship's crew",
                   "They are required by the ISM Code in place of written instructions",
                   "SOLAS regulation III/9: posters or signs at survival craft and launching "
                   "controls illustrate the controls and procedures and use symbols as "
                   "recommended by IMO (resolution A.760(18), as amended), so a multilingual crew "
                   "can follow them under emergency lighting.\nKey words: IMO symbols, operating "
                   "instructions, survival craft"},
              }},
             {"IMO Standard Marine Communication Phrases",
              "Using and understanding the IMO SMCP: phonetic alphabet, numbers, message "
              "markers, standard phrases",
              {"smcp.phonetic", "smcp.numbers", "smcp.markers"}},
         }},
        // F1-C9 "Maneuver the ship": the table's competence "Manoeuvre the ship".
        {"deckoptc9",
         "A-II/1",
         {"deckmanc10"},
         {
             {"Turning circles and stopping distances",
              "Effects of deadweight, draught, trim, speed and under-keel clearance on turning "
              "circles and stopping distances",
              {"nav.rate_of_turn"},
              {
                  {"On a ship's turning circle data, what is the \"advance\"?",
                   "The distance moved in the original direction until the heading has changed "
                   "90°",
                   "The distance moved at right angles to the original course by the time the "
                   "heading has changed 90°",
                   "The distance moved at right angles to the original course by the time the "
                   "heading has changed 180°",
                   "The diameter of the circle the ship follows once her rate of turn is steady",
                   "Turning circle terms (IMO resolution A.601(15) manoeuvring information and "
                   "MSC.137(76)): advance is measured along the original course to the 90° "
                   "point, transfer at right angles to it at 90°, and the tactical diameter at "
                   "right angles at 180°.\nKey words: advance, transfer, tactical diameter"},
                  {"Compared with even keel, how does a trim by the stern usually affect a ship's "
                   "turning circle?",
                   "It makes the turning circle larger, as the ship is more directionally stable",
                   "It makes the turning circle smaller, as the rudder is more deeply immersed in "
                   "the water",
                   "It has no effect on the turning circle, only on the stopping distance",
                   "It makes the ship turn faster to starboard and slower to port",
                   "Ship handling: trim by the stern moves the centre of lateral resistance aft "
                   "and increases directional stability, so the ship resists turning and the "
                   "tactical diameter grows; trim by the head gives a tighter but less steady "
                   "turn.\nKey words: trim by the stern, turning circle, directional stability"},
                  {"Where is a ship's pivot point usually found while she turns steadily with "
                   "headway?",
                   "About a quarter to a third of her length from the bow",
                   "At the rudder stock, where the turning force is applied",
                   "Exactly at her centre of gravity, whatever her speed",
                   "About a quarter of her length from the stern",
                   "Ship handling: going ahead in a turn, the ship moves about a pivot point well "
                   "forward, about 1/4 to 1/3 of the length from the bow, so the stern swings "
                   "out widely; going astern it moves aft. The officer allows for the stern's "
                   "swing near other ships or a bank.\nKey words: pivot point, turning, stern "
                   "swing"},
                  {"Why does a ship lose much of her speed in a sharp turn with full rudder?",
                   "The rudder and the hull's angle of drift add large resistance",
                   "The engine's governor reduces the power automatically in a sharp turn",
                   "The propeller comes out of the water as the ship heels",
                   "The ship's displacement increases while she turns",
                   "Ship handling: in a turn the rudder's drag and the hull moving at an angle "
                   "of drift through the water greatly increase resistance, so speed can fall "
                   "by a third or more; manoeuvring data allow for it.\nKey words: speed loss, "
                   "turning, drift angle"},
                  {"An obstruction suddenly appears close ahead. Why may a full-rudder turn avoid "
                   "it when a crash stop cannot?",
                   "The advance of a turn is much shorter than the head reach of a crash stop",
                   "A crash stop works only from speeds below about 10 knots",
                   "A turn increases speed, carrying the ship clear faster",
                   "The head reach of a crash stop is shorter, but it takes much longer to order",
                   "IMO Standards for Ship Manoeuvrability (MSC.137(76)): the advance may not "
                   "exceed 4.5 ship lengths, while the track reach of a full astern stop may be "
                   "15 lengths or more, so turning away usually gains more room.\nKey words: "
                   "advance, head reach, crash stop"},
                  {"A ship turns sharply at full speed. Which way does she heel once the turn is "
                   "steady?",
                   "Outwards, away from the centre of the turn",
                   "Inwards, towards the centre of the turn, throughout",
                   "She stays upright, as the rudder force balances the turn",
                   "To starboard in every turn, because of the propeller",
                   "Ship stability in a turn: the ship first heels briefly inwards from the "
                   "rudder force, then outwards as the centrifugal force acting at G pairs with "
                   "the water's resistance low down; a tender ship at speed can heel "
                   "dangerously.\nKey words: heel when turning, centrifugal force"},
                  {"In the manoeuvring data, what is an \"inertia stop\"?",
                   "Stopping with the engine stopped and no astern power used",
                   "Stopping with full astern power from full ahead",
                   "Stopping by a series of hard-over rudder turns to each side",
                   "Stopping by letting go an anchor at speed",
                   "IMO resolution A.601(15), manoeuvring information: the booklet gives stopping "
                   "by stopping the engine (inertia stop), taking much the longest distance, as "
                   "well as crash stops from full and half ahead.\nKey words: inertia stop, "
                   "crash stop, stopping distance"},
                  {"Why is a ship trimmed by the head often hard to keep on a steady course?",
                   "Her lateral resistance is forward, so she is directionally unstable",
                   "Her rudder is too deep and becomes over-effective",
                   "Her propeller is immersed more deeply and gives more transverse thrust",
                   "Her gyro compass errs when the ship is trimmed",
                   "Ship handling: trim by the head moves the centre of lateral resistance "
                   "forward, so a small yaw grows and the ship sheers and needs constant helm; "
                   "some trim by the stern is normal for good course-keeping.\nKey words: trim "
                   "by the head, directional stability, steering"},
                  {"Compared with the ballast condition, how does a deeply loaded ship respond to "
                   "the helm?",
                   "More slowly to start and to stop a turn, owing to her mass",
                   "Faster in every case, because her rudder is deeper",
                   "No differently, as the rudder force is the same",
                   "Faster to start a turn, and she stops turning as soon as the helm is eased",
                   "Ship handling: the loaded ship's greater mass and added water mass resist "
                   "changes of heading, so she is slower to answer and slower to check a swing; "
                   "the officer applies and meets helm earlier.\nKey words: loaded ship, "
                   "response to helm, inertia"},
                  {"During a steady turn, what is the drift angle?",
                   "The angle between her heading and her direction of motion",
                   "The angle between the rudder and the ship's fore-and-aft line in the turn",
                   "The change of heading per minute while the ship turns",
                   "The angle through which the ship heels outward in the turn",
                   "Ship handling: in a turn the ship moves crabwise, her bow inside the circle; "
                   "the drift angle between her heading and the tangent to her path gives the "
                   "extra resistance and shows why the stern swings wide.\nKey words: drift "
                   "angle, turning, pivot point"},
                  {"The helmsman is ordered \"Steady\". What does he do?",
                   "Reduce the ship's swing as quickly as possible",
                   "Put the rudder amidships and leave it there",
                   "Steer the heading shown at the moment of the order",
                   "Hold the rudder at its present angle until ordered",
                   "IMO SMCP, standard wheel orders: \"Steady\" means reduce the swing as rapidly "
                   "as possible; \"Steady as she goes\" means steer the compass heading shown "
                   "when the order was given; \"Midships\" means rudder amidships.\nKey words: "
                   "wheel orders, steady, SMCP"},
              }},
             {"Wind and current",
              "Effects of wind and current on ship handling",
              {},
              {
                  {"A ship with her accommodation aft is making headway with a strong wind on "
                   "the beam. How does she usually tend to turn?",
                   "Her bow comes up into the wind",
                   "Her bow falls off downwind, away from the wind",
                   "She sets bodily to leeward without turning at all",
                   "She is unaffected by the wind as long as she keeps headway",
                   "Ship handling: going ahead, the pivot point is well forward, so the wind "
                   "acting on the large area aft of it pushes the stern to leeward and the bow "
                   "into the wind.\nKey words: pivot point, windage, headway"},
                  {"A single-screw ship goes astern with the wind on the beam. What does her "
                   "stern usually do?",
                   "It seeks the wind", "It falls away from the wind to leeward",
                   "It stays steady, since going astern cancels the wind effect",
                   "It swings to port only, whatever the side the wind is on",
                   "Ship handling: going astern, the pivot point moves aft, so the bow is blown "
                   "off and the stern backs up into the wind, combined with the propeller's "
                   "transverse thrust.\nKey words: going astern, stern into wind"},
                  {"Why is it preferable to berth heading into the current (stemming the tide)?",
                   "Steerage is kept at low speed over the ground",
                   "The ship needs no tugs or mooring boat, whatever the strength of current",
                   "The current pushes the ship alongside without the use of the rudder",
                   "The ship's stopping distance over the ground becomes longer",
                   "Ship handling: with the current ahead, water flows past the rudder while the "
                   "ship moves slowly over the ground, giving control and a shorter stop.\nKey "
                   "words: stemming the tide, steerage way"},
                  {"A ship turns in a uniform current. How does the current affect her turning "
                   "circle over the ground?",
                   "It carries the whole turning circle with the current",
                   "It makes the turning circle smaller, whatever the direction of the current",
                   "It has no effect on the track over the ground, only on the track through water",
                   "It makes the ship turn faster when she heads into the current only",
                   "Ship handling: a uniform current moves the ship and the water together; the "
                   "turn through the water is unchanged but its track over the ground is "
                   "displaced by the set and drift.\nKey words: current, turning circle"},
                  {"What is leeway?",
                   "The angle between the heading and the track through the water caused by wind",
                   "The angle between the track through the water and the track over the ground",
                   "The distance a ship is set to leeward by the current or tidal stream in one "
                   "hour",
                   "The angle between the true wind direction and the ship's heading",
                   "Navigation and ship handling: leeway is the wind's effect (heading to water "
                   "track); the angle between water track and ground track is due to current "
                   "(set).\nKey words: leeway, water track"},
                  {"Why does the leeway of a light ship with high freeboard increase as she slows "
                   "down?",
                   "The wind force stays while the hull's grip and steering fall with speed",
                   "The true wind always increases as the ship slows down",
                   "At low speed the propeller's transverse thrust adds to the wind's effect",
                   "A slower ship has a larger windage area above water",
                   "Ship handling: the wind's force on the exposed hull and superstructure is "
                   "the same at any speed, while the water's resistance to sideways drift and "
                   "the rudder force fall as speed falls, so drift to leeward grows.\nKey "
                   "words: leeway, low speed, windage"},
                  {"Crossing a strong cross current in a channel, how does the officer keep the "
                   "ship on her intended track?",
                   "By heading up into the current at a drift (crab) angle",
                   "By steering along the track and correcting at its end",
                   "By increasing speed until the current has no effect",
                   "By putting the rudder hard over whenever she is set off",
                   "Ship handling and the current triangle: the heading is laid off into the "
                   "current by the angle that makes the ground track follow the intended track; "
                   "ECDIS or radar cross-track readings show the angle needed.\nKey words: "
                   "drift angle, cross current, course to steer"},
                  {"Near headlands and river entrances, why must the officer expect sudden "
                   "sheers?",
                   "Eddies and cross currents act differently on the bow and the stern",
                   "The water there is always deeper, so the ship squats less",
                   "The tidal stream there always runs in the same direction as the ship",
                   "Radar echoes from the land disturb the gyro compass",
                   "Ship handling: where streams meet land or another stream, eddies and "
                   "cross-sets change over short distances, so a ship entering them can be "
                   "turned sharply; speed for good steerage and early helm are used.\nKey "
                   "words: eddies, sheer, headland"},
                  {"How can the officer of the watch estimate the ship's leeway at sea?",
                   "By the angle between the ship's wake and her fore-and-aft line",
                   "By the difference between the gyro and magnetic compass headings",
                   "By the angle between the apparent wind and the ship's head",
                   "By the difference between the log speed and the engine speed",
                   "Navigation and ship handling: the wake marks the ship's path through the "
                   "water, so its angle to the centreline, seen from aft, is the leeway, "
                   "applied to the course steered to find the water track.\nKey words: leeway, "
                   "wake, water track"},
              }},
             {"Person overboard",
              "Manoeuvres and procedures for the rescue of a person overboard",
              {"nav.williamson"},
              {
                  {"In the IAMSAR Manual's terms, which of these man-overboard manoeuvres suits "
                   "a \"delayed action\" situation at night, bringing the ship back along her "
                   "own track?",
                   "The Williamson turn", "The Anderson turn", "An expanding square search",
                   "A crash stop on the original heading",
                   "IAMSAR Manual Volume III, man-overboard manoeuvres: the Williamson turn brings "
                   "the ship onto the reciprocal of her original track, so it suits a delayed "
                   "action case or poor visibility (the Scharnow turn also serves once the time "
                   "elapsed is known); the Anderson turn is for immediate action with the person "
                   "in sight.\nKey words: Williamson turn, delayed action"},
                  {"In the IAMSAR Manual, what are the three man-overboard situations that decide "
                   "the manoeuvre?",
                   "Immediate action, delayed action and person missing",
                   "Day, night, and restricted visibility at any time of day",
                   "Fallen from the port side, the starboard side or the stern",
                   "Calm sea, moderate sea and heavy sea at the time",
                   "IAMSAR Manual Volume III: immediate action (the person is seen falling), "
                   "delayed action (reported to the bridge after a delay) and person missing "
                   "(reported missing); the Anderson turn suits immediate action, the Williamson "
                   "turn a return along the track, the Scharnow turn a known lapse of time.\nKey "
                   "words: immediate action, delayed action, person missing"},
                  {"Under SOLAS III/7, how many of the lifebuoys with self-igniting lights must "
                   "also have self-activating smoke signals and quick release from the bridge?",
                   "At least two", "At least four", "Every lifebuoy on board",
                   "Only one, at the stern",
                   "SOLAS III/7.1: at least half the lifebuoys have self-igniting lights, and not "
                   "less than two of these also have self-activating smoke signals and can be "
                   "released quickly from the navigation bridge, to mark the position by day and "
                   "night.\nKey words: lifebuoy, smoke signal, quick release"},
                  {"A person falls overboard from the starboard side. Which way is the rudder put "
                   "at once?",
                   "Hard to starboard, to swing the stern and propeller away",
                   "Hard to port, to turn the ship's bow away from the person",
                   "Amidships, to keep the ship on a steady heading",
                   "Hard to starboard, and the engine put full astern",
                   "IAMSAR Manual Volume III, immediate action: the rudder goes over towards "
                   "the side the person fell from, so the stern swings clear of him; the "
                   "lifebuoy is released, the alarm raised and the position marked.\nKey "
                   "words: man overboard, rudder to the side, stern clear"},
                  {"During a man-overboard manoeuvre, why is one crew member given the sole duty "
                   "of pointing at the person in the water?",
                   "So that sight of the person is not lost while the ship turns",
                   "So that the person knows the ship has seen him",
                   "Because the rescue boat crew needs one man to steer by",
                   "To mark the person's position on the radar display",
                   "IAMSAR Manual Volume III: a person in the water is easily lost from view "
                   "among waves as the ship turns; a look-out who does nothing but watch and "
                   "point keeps the bridge directed to him.\nKey words: man overboard, "
                   "look-out, keep in sight"},
                  {"Why does the officer of the watch press the MOB function of the GNSS or ECDIS "
                   "at once when a person falls overboard?",
                   "It records the position of the incident as the datum for the search",
                   "It sends a distress alert automatically to the nearest RCC",
                   "It stops the main engine automatically to protect the person in the water",
                   "It starts the general emergency alarm throughout the ship",
                   "IAMSAR Manual Volume III, man overboard: the position and time of the "
                   "incident are the starting point (datum) for the return manoeuvre and any "
                   "search, allowing for the drift of the person since then.\nKey words: MOB "
                   "position, datum, GNSS"},
                  {"How should a person suffering from cold be lifted out of the water?",
                   "In a horizontal position, or as nearly horizontal as possible",
                   "Upright by the arms, as quickly as possible",
                   "Upright in a harness, head first, to drain water from the lungs",
                   "By a line around the chest, in a sitting position",
                   "IAMSAR Manual Volume III, care of survivors: after time in cold water, "
                   "lifting a person vertically can cause a collapse as blood pressure falls, so "
                   "survivors are recovered horizontally where possible and handled gently.\nKey "
                   "words: hypothermia, horizontal lift, survivor recovery"},
                  {"The rescue boat is to be launched to recover a person. How does the ship help "
                   "the boat?",
                   "By making a lee on the launching side",
                   "By keeping full speed until the boat is in the water",
                   "By turning the launching side into the wind and sea",
                   "By putting the engine astern while the boat is lowered",
                   "Ship handling for boat launching (IAMSAR Manual Volume III): with little "
                   "headway and wind and sea on the other side, the launching side is sheltered, "
                   "so the boat is lowered and slipped with less risk of being thrown against the "
                   "hull.\nKey words: rescue boat, lee, launching"},
                  {"Why is the lifebuoy with light and smoke released even if it falls some "
                   "distance from the person in the water?",
                   "It drifts with him and marks the area to search by day and night",
                   "It sends the ship's position to the RCC by satellite",
                   "Its release starts the ship's man-overboard alarm",
                   "The person must reach it before the rescue boat can be launched",
                   "IAMSAR Manual Volume III and SOLAS III/7: the lifebuoy, its light and its "
                   "smoke drift much as the person does and give the bridge and look-outs a mark "
                   "to return to, as well as buoyancy if he can reach it.\nKey words: lifebuoy, "
                   "smoke signal, marking the position"},
                  {"In the Anderson (single) turn, when are the rudder put amidships and the "
                   "stopping manoeuvre begun?",
                   "After the heading has changed about 250°",
                   "After the heading has changed about 60°",
                   "After the heading has changed about 180°",
                   "After the heading has changed about 90°",
                   "IAMSAR Manual Volume III: in the single turn the rudder is put hard over to "
                   "the side of the person and, after about 250° of turn, amidships, with the "
                   "engine used to stop close to him; it is the fastest method for immediate "
                   "action.\nKey words: Anderson turn, single turn, 250°"},
                  {"Approaching a person in the water to recover him, why is the propeller "
                   "stopped well before the ship comes close?",
                   "So he is not drawn into the propeller or thrown by its wash",
                   "So the ship drifts stern first towards him",
                   "Because the rudder cannot be used with the engine running",
                   "So the rescue boat can be launched with headway",
                   "IAMSAR Manual Volume III, recovery of persons: the ship closes slowly, "
                   "usually so as to make a lee, with the propeller stopped near the person to "
                   "avoid injury; lines, ladders or nets are ready on the lee side.\nKey words: "
                   "recovery, propeller stopped, lee"},
              }},
             {"Squat and shallow water",
              "Squat, shallow-water and similar effects",
              {"nav.squat", "nav.ukc"},
              {
                  {"At the same speed and depth, how does a ship's squat in a narrow canal compare "
                   "with her squat in open shallow water?",
                   "It is greater, up to about twice as much",
                   "It is smaller, as the canal banks support the hull",
                   "It is the same, as squat depends only on speed and depth",
                   "It is greater only when the ship is in ballast",
                   "Squat (Barrass): the blockage of a confined channel speeds up the return flow "
                   "past the hull, so squat in a canal is about twice that in open shallow water "
                   "at the same speed; the officer slows down early.\nKey words: squat, "
                   "confined channel, blockage"},
                  {"Which signs tell the officer of the watch that the ship has entered shallow "
                   "water?",
                   "Speed falls, the hull vibrates and the ship answers the helm sluggishly",
                   "Speed rises, the ship steers better and the stern wave becomes smaller",
                   "The echo sounder's range scale changes by itself to a deeper one",
                   "The ship rolls more heavily and the rolling period grows shorter",
                   "Ship handling in shallow water: the restricted flow under the hull raises "
                   "resistance, so speed drops at the same revolutions, vibration increases, the "
                   "bow and stern waves grow and the ship becomes sluggish on the helm while she "
                   "squats.\nKey words: shallow water, speed loss, sluggish steering"},
                  {"In a channel of constant charted depth, the echo sounder shows the under-keel "
                   "clearance falling as the ship speeds up. What is the usual cause?",
                   "The ship is squatting more as her speed rises",
                   "The echo sounder's draught setting changes with speed",
                   "The tide is falling faster than predicted",
                   "The sound velocity in water falls as the ship speeds up",
                   "Squat: the faster flow under the hull lowers the pressure and the ship sinks "
                   "bodily and trims; the loss of under-keel clearance grows roughly with the "
                   "square of the speed, which the echo sounder shows directly.\nKey words: "
                   "squat, under-keel clearance, echo sounder"},
                  {"The under-keel clearance in a channel is becoming too small because of squat. "
                   "What is the most effective action for the officer of the watch?",
                   "Reduce speed through the water",
                   "Increase speed so the ship rises on her bow wave",
                   "Steer small zigzags to break up the pressure field",
                   "Move close to the channel bank, away from the centre",
                   "Squat: squat depends on about the square of the speed through the water, so "
                   "slowing down is by far the most effective remedy; near a bank, bank effect "
                   "and greater blockage make matters worse.\nKey words: squat, reduce speed, "
                   "under-keel clearance"},
                  {"In a swell, why is extra under-keel clearance kept besides the allowance for "
                   "squat?",
                   "Heave, pitch and roll bring parts of the keel lower at times",
                   "The swell makes the echo sounder read too shallow",
                   "The swell raises the height of tide above the prediction",
                   "The ship's draught is always read wrongly in a swell",
                   "Under-keel clearance (ship's UKC policy): the ship's motion in waves lowers "
                   "the bow, stern or bilge below the still-water draught plus squat, so the "
                   "allowance grows with the swell and the ship's length and beam.\nKey "
                   "words: under-keel clearance, swell, ship motion"},
                  {"A ship stems a 3-knot current in a channel, making 6 knots over the ground. "
                   "Which speed decides her squat?",
                   "Her speed through the water, 9 knots", "Her speed over the ground, 6 knots",
                   "The current's speed, 3 knots",
                   "Her speed over the ground less the current, 3 knots",
                   "Squat: it depends on the flow of water past the hull, which is the speed "
                   "through the water; stemming a current the ship squats more than her ground "
                   "speed suggests.\nKey words: squat, speed through the water, current"},
                  {"Why does heel reduce the under-keel clearance of a wide, flat-bottomed ship?",
                   "The lower bilge goes down below the level of the keel",
                   "Heel increases the squat at the bow",
                   "The echo sounder reads the depth wrongly when the ship heels",
                   "Heel raises the keel, but the propeller goes deeper",
                   "Under-keel clearance: when a ship heels, her bilge on the low side sinks by "
                   "about half the beam x the sine of the heel (less for a rounded bilge), so a "
                   "wide ship heeling a few degrees loses much clearance.\nKey words: heel, "
                   "bilge, under-keel clearance"},
                  {"In squat estimates, what is the blockage factor?",
                   "Ship's immersed midship area / channel cross-section area",
                   "The ratio of the ship's draught to the depth of the water in the channel",
                   "The ratio of the channel's width to the ship's beam at the waterline",
                   "The part of the channel taken up by other ships",
                   "Squat (Barrass): the blockage factor S = immersed midship area / channel "
                   "cross-section; the higher it is, the faster the return flow and the greater "
                   "the squat, which is why confined channels give about twice the open-water "
                   "squat.\nKey words: blockage factor, squat, confined channel"},
              }},
             {"Anchoring and mooring",
              "Proper procedures for anchoring and mooring",
              {"nav.anchor_cable"},
              {
                  {"When anchoring with a single anchor in the usual way, how should the ship be "
                   "moving as the anchor is let go?",
                   "With slight sternway over the ground",
                   "With good headway, so that the anchor bites at once",
                   "With no way at all and the ship drifting beam on to the wind",
                   "With headway of 4 to 5 knots against the current",
                   "Seamanship, anchoring: slight sternway lays the cable out along the bottom "
                   "away from the anchor instead of piling it on top, and the anchor is not "
                   "dragged along by headway that would strain the windlass and cable.\nKey "
                   "words: letting go, sternway, laying out cable"},
                  {"While heaving up the anchor, the officer forward reports the cable \"up and "
                   "down\". What does this mean?",
                   "The cable is vertical and the anchor is about to break out",
                   "The anchor has broken out and is clear of the bottom",
                   "The cable leads well ahead at a shallow angle to the water",
                   "The anchor is fouled by its own cable and cannot be heaved",
                   "Seamanship and the IMO SMCP anchoring phrases: \"long stay\" is cable "
                   "leading out at a shallow angle, \"short stay\" steeper, \"up and down\" "
                   "vertical with the anchor still on the bottom, and \"anchor aweigh\" when it "
                   "has broken out; the bridge then knows the ship is no longer held.\nKey "
                   "words: up and down, anchor aweigh, heaving up"},
                  {"Why should mooring lines of different materials, such as wire and synthetic "
                   "rope, not be used together in the same direction?",
                   "The stiffer lines take most of the load and may part",
                   "Synthetic lines chafe through wire lines wherever they cross",
                   "Port State control forbids mixed moorings at tanker terminals",
                   "Wire lines stretch more and leave the synthetic lines slack",
                   "OCIMF Mooring Equipment Guidelines: lines in the same service should be of "
                   "the same material and size, since a load is shared in proportion to "
                   "stiffness; the stiffer (wire) lines carry most of it and can fail, after "
                   "which the others are overloaded.\nKey words: mixed moorings, line "
                   "stiffness, load sharing"},
                  {"At anchor, which signs tell the officer of the watch that the ship is "
                   "dragging her anchor?",
                   "Bearings of fixed marks change steadily and the cable jerks and slackens",
                   "The ship swings round to face the tidal stream at each change of the tide",
                   "The cable leads steadily ahead and stays taut as the wind freshens",
                   "The ship yaws to and fro about her anchor in a steady arc",
                   "Anchor watch (STCW Code section A-VIII/2, watchkeeping at anchor): cross "
                   "bearings, a radar range or the GNSS position moving steadily away, and a "
                   "cable that snubs and goes slack as the anchor bumps along the bottom, show "
                   "dragging; swinging and yawing alone do not.\nKey words: dragging anchor, "
                   "anchor bearings"},
                  {"When anchoring in deep water, why is the anchor walked back close to the "
                   "bottom before it is let go?",
                   "A long free fall would run away with the cable and wreck the brake",
                   "The anchor holds only if it is lowered onto the bottom at zero speed",
                   "The windlass motor can only pay out cable in gear",
                   "Walking back measures the depth more accurately than the echo sounder",
                   "Seamanship, anchoring in deep water: an anchor and cable falling freely "
                   "through a great depth gather so much speed that the brake may fail to stop "
                   "them, damaging windlass and cable; the cable is walked out under power "
                   "first.\nKey words: deep-water anchoring, walk back, windlass brake"},
                  {"Which mooring lines mainly stop the ship ranging fore and aft along the "
                   "berth?",
                   "The springs", "The breast lines", "The head and stern lines alone",
                   "The lines leading to bollards abeam",
                   "Mooring practice (OCIMF Mooring Equipment Guidelines): spring lines, leading "
                   "nearly parallel to the ship, resist movement along the berth; breast lines, "
                   "nearly at right angles, hold her alongside.\nKey words: spring lines, "
                   "breast lines, ranging"},
                  {"Why must the mooring crew never stand in the bight of a line?",
                   "The line can tighten suddenly and trap them or throw them",
                   "The bight lets the line slip off the bitts when paid out",
                   "Standing in it stretches the line beyond its breaking load",
                   "The winch operator cannot see the line's eye from there",
                   "Code of Safe Working Practices for Merchant Seafarers, mooring: a slack bight "
                   "can be snatched tight in an instant by the ship's movement or a winch, "
                   "catching a person's legs; crew stand clear of bights and of snap-back "
                   "zones.\nKey words: bight, mooring safety, snap-back"},
                  {"While anchoring, how does the officer forward tell the bridge that the ship "
                   "has \"brought up\"?",
                   "The cable comes taut, then eases back and leads steadily",
                   "The cable becomes slack and hangs straight up and down",
                   "The windlass motor stops by itself once the anchor holds",
                   "The cable lead changes across to the other bow",
                   "Seamanship, anchoring: as the ship's way is taken off by the anchor, the cable "
                   "comes taut and then dips back as the anchor holds; the ship is then brought up "
                   "and the brake and stopper are applied.\nKey words: brought up, anchor "
                   "holding, cable"},
                  {"At a berth, why are the mooring lines held on the winch brakes rather than "
                   "left on self-tensioning (automatic) mode?",
                   "Self-tensioning winches can pay out and let the ship walk along",
                   "The brakes keep the lines permanently slack, which is safer",
                   "Self-tensioning mode is allowed only at anchor",
                   "The winch motors overheat if the lines are on the brakes",
                   "OCIMF Mooring Equipment Guidelines: with winches on auto-tension, lines at "
                   "one end can pay out while those at the other heave in, so the ship creeps "
                   "along the berth; lines are left on the brakes and tended by hand.\nKey "
                   "words: self-tensioning winch, mooring brakes"},
                  {"During loading at a berth with a large tidal range, why does the officer of "
                   "the watch tend the moorings?",
                   "Changing draught and tide slacken some lines and overload others",
                   "The port requires all mooring lines to be renewed at each change of watch",
                   "The ship must be moved along the berth every hour",
                   "The mooring winches must be run to keep them warm",
                   "Port watchkeeping (STCW Code section A-VIII/2, watch in port): moorings are "
                   "checked and adjusted as the ship rises or falls with tide and cargo, so that "
                   "she stays alongside and gangway and shore connections are safe.\nKey "
                   "words: tending moorings, tide, draught"},
                  {"Approaching port, why are both anchors cleared away and ready for letting "
                   "go?",
                   "So that one can be dropped at once in an emergency",
                   "Because port rules forbid entering with anchors housed",
                   "To reduce the ship's trim by the head before berthing",
                   "So that the pilot can check the anchor cable markings",
                   "Bridge practice (ICS Bridge Procedures Guide, arrival checks): with the "
                   "lashings and covers off and the brake ready, an anchor can be used to stop or "
                   "hold the ship after an engine or steering failure in confined waters.\nKey "
                   "words: anchors ready, emergency, approaching port"},
                  {"How long is one shackle of anchor cable?", "27.5 metres (15 fathoms)",
                   "25 metres (about 14 fathoms)", "30 metres (about 16 fathoms)",
                   "18.3 metres (10 fathoms)",
                   "Anchor cable: cable is made up in lengths called shackles of 15 fathoms "
                   "(27.5 m), joined by joining shackles and marked so that the length out can be "
                   "counted at the hawse pipe as it runs.\nKey words: shackle of cable, 27.5 m, "
                   "15 fathoms"},
                  {"The master orders more cable to be \"veered\". What is done?",
                   "More cable is paid out under control of the brake or the windlass",
                   "The cable is heaved in to shorten the scope",
                   "The cable is secured on the stopper and the brake released",
                   "The anchor is raised clear of the bottom and dropped again",
                   "Seamanship, anchoring terms: to veer is to pay out cable, usually to give "
                   "more scope in rising wind; to heave in shortens it; the bridge is told the "
                   "number of shackles at the hawse pipe.\nKey words: veer, pay out, scope"},
                  {"Which seabed usually gives the best holding ground for an anchor?",
                   "Stiff mud or clay", "Smooth rock", "Loose shingle and stones",
                   "Thick weed over rock",
                   "Seamanship, choice of anchorage: the anchor's flukes dig in and hold well in "
                   "stiff mud, clay and firm sand; on rock, shingle or weed they slide, so "
                   "the chart's seabed notes are checked before anchoring.\nKey words: holding "
                   "ground, mud, clay"},
                  {"Before unberthing, the master orders the ship \"singled up\". What does it "
                   "mean?",
                   "The lines are reduced to one or a few at each end, ready to let go",
                   "All the lines are doubled to hold the ship against the wind",
                   "Only the spring lines are let go, the others stay fast",
                   "The lines are changed from wire to synthetic rope",
                   "Seamanship, unberthing: singling up leaves the fewest lines needed to hold the "
                   "ship safely until the last lines are let go, so the departure is quick; the "
                   "officer reports the lines still out to the bridge.\nKey words: singling up, "
                   "unberthing, mooring lines"},
              }},
         }},
        // F2-C10 "Monitor the loading, stowage, securing and care during voyage and the
        // unloading of cargoes": the table's competence of that name.
        {"deckoptc10",
         "A-II/1",
         {"deckmanc12"},
         {
             {"Effect of cargo on seaworthiness and stability",
              "Effect of cargo, including heavy lifts, on the seaworthiness and stability of the "
              "ship: draught, deadweight, load line",
              {"stab.deadweight", "stab.tpc", "stab.mean_draft", "stab.fwa"},
              {
                  {"A heavy lift is hoisted clear of the quay by the ship's own crane. Where does "
                   "its weight act as far as the ship's stability is concerned?",
                   "At the head of the crane jib, from the moment it leaves the quay",
                   "At its final stowage position in the hold, from the moment it is lifted",
                   "At the base of the crane pedestal on the main deck",
                   "At the quay, until the lift is landed on board",
                   "Ship stability, suspended weights: a freely hanging weight acts at its point "
                   "of suspension, so as soon as the lift leaves the quay the ship's G rises as "
                   "if the weight were at the jib head, and GM is at its least during the "
                   "lift.\nKey words: heavy lift, point of suspension, rise of G"},
                  {"Before a heavy lift with the ship's own gear, why are slack tanks avoided?",
                   "Their free surface would reduce GM and increase the list during the lift",
                   "Slack tanks make the draught readings and the list measured at the quay "
                   "unreliable",
                   "Full tanks would make the ship too stiff for the crane to work",
                   "The crane's hydraulic system draws on the ballast tanks' air pipes",
                   "Heavy-lift practice (stability booklet and the crane manufacturer's limits): "
                   "the list during the lift depends on GM, which the rise of G already cuts; "
                   "free surface from slack tanks reduces it further, so tanks are pressed up or "
                   "emptied before the lift.\nKey words: heavy lift, free surface, list"},
                  {"When loading a heavy lift from the quay with the ship's crane, when is the "
                   "list usually greatest?",
                   "Just after the load is lifted clear, with the jib at its greatest outreach",
                   "When the load has been lowered into the hold and landed on the ship's "
                   "centreline",
                   "Before the load is lifted, while the hook is being attached",
                   "When the crane is slewed back to stow the jib after landing",
                   "Heavy-lift practice: the heeling moment is the weight times its distance off "
                   "the centreline, which is greatest when the load hangs at full outreach over "
                   "the quay, while G is also raised to the jib head; lines and gangway are "
                   "slackened for it.\nKey words: heavy lift, outreach, maximum list"},
                  {"Which of these is NOT part of a ship's deadweight?",
                   "The main engine and its fixed machinery",
                   "The fuel oil and lubricating oil in the tanks",
                   "The fresh water and ballast water on board",
                   "The stores, crew and their effects",
                   "Deadweight = displacement - lightship: cargo, fuel, lubricating oil, fresh "
                   "water, ballast, stores, crew and effects. The hull, machinery and fixed "
                   "equipment make up the lightship weight.\nKey words: deadweight, lightship"},
                  {"During the voyage the officer of the watch sees free water and a wet, fluid "
                   "surface on a mineral concentrate cargo in the hold. What may be happening?",
                   "The cargo may be liquefying, and the master must be told at once",
                   "Condensation is normal and shows that the holds need less ventilation",
                   "The cargo is drying out and releasing its moisture as vapour",
                   "Rain entered at loading and will drain away into the bilges unaided",
                   "IMSBC Code, Group A cargoes: a cargo shipped above its transportable moisture "
                   "limit, or wetted, can liquefy under the ship's motion; a flat wet surface or "
                   "free water is a warning sign, and a shifting fluid cargo can capsize the "
                   "ship.\nKey words: liquefaction, Group A, free water"},
                  {"Why may the GM of a ship with a timber deck cargo fall during the voyage?",
                   "The deck cargo absorbs water and fuel is used from low tanks",
                   "The timber dries out and so the cargo becomes lighter",
                   "The lashings stretch and lower the centre of gravity of the cargo",
                   "The deck cargo's buoyancy lifts the ship higher in the water",
                   "Code of Safe Practice for Ships Carrying Timber Deck Cargoes, 2011 (resolution "
                   "A.1048(27)): water absorbed by the deck cargo and ice on it add weight high "
                   "up, while burning fuel from double-bottom tanks removes weight low down, so "
                   "the arrival condition is the critical one.\nKey words: timber deck cargo, "
                   "water absorption, GM"},
                  {"Under MARPOL Annex I regulation 27, what least GM must an oil tanker of 5,000 "
                   "dwt and above keep in port during cargo and ballast operations?",
                   "0.15 m, corrected for free surface", "0.35 m, corrected for free surface",
                   "0.05 m, without free surface correction",
                   "0.50 m, without free surface "
                   "correction",
                   "MARPOL Annex I regulation 27: in port the initial GM, corrected for free "
                   "surface at 0° heel, is at least 0.15 m at every stage of loading, unloading "
                   "and ballasting; double-hull tankers with wide tanks are sensitive to free "
                   "surface.\nKey words: tanker intact stability, GM 0.15 m, regulation 27"},
                  {"Cargo is loaded on deck, high above the ship's centre of gravity. How does "
                   "this affect the ship's stability?",
                   "G rises, so GM falls and the ship becomes more tender",
                   "G falls, so GM rises and the ship becomes stiffer",
                   "KM falls, but GM stays the same as G does not move",
                   "The ship's stability is unaffected if the cargo is lashed",
                   "Ship stability: loading a weight above G raises the centre of gravity; with KM "
                   "almost unchanged, GM = KM - KG falls, giving a slower, larger roll and less "
                   "reserve against heeling moments.\nKey words: deck cargo, rise of G, GM"},
              }},
             {"Safe handling, stowage and securing",
              "Safe handling, stowage and securing of cargoes",
              {"stab.stowage", "deck.cargo"},
              {
                  {"Under SOLAS VI/2, may a packed container be loaded without a verified gross "
                   "mass (VGM)?",
                   "No, it is not loaded until the VGM has been obtained",
                   "Yes, if the declared weight on the bill of lading is used",
                   "Yes, if the chief mate estimates its mass from similar units",
                   "Yes, if the container is stowed on deck in the top tier",
                   "SOLAS VI/2: the shipper verifies the gross mass of a packed container by "
                   "weighing it or by weighing the contents and adding the tare; a container "
                   "without a VGM is not loaded, since wrong masses have caused stack collapses "
                   "and wrong stability figures.\nKey words: VGM, verified gross mass, SOLAS "
                   "VI/2"},
                  {"During a voyage with a timber deck cargo, why are the lashings checked and "
                   "tightened regularly?",
                   "The cargo settles and compacts, so the lashings slacken",
                   "The lashings must be loosened to let the cargo dry out",
                   "Tightening them lowers the cargo's centre of gravity",
                   "The Load Line Convention requires daily lashing entries",
                   "Code of Safe Practice for Ships Carrying Timber Deck Cargoes, 2011: the motion "
                   "of the ship settles the stow and the lashings lose tension, so they are "
                   "inspected and re-tightened during the voyage and the checks recorded in the "
                   "log-book.\nKey words: timber deck cargo, lashings, re-tightening"},
                  {"Why must the twistlocks of containers stowed on deck be checked as locked "
                   "before sailing?",
                   "An unlocked twistlock lets the container lift and shift as the ship rolls",
                   "A locked twistlock prevents the reefer cables from chafing",
                   "Locked twistlocks carry the weight of the containers above them",
                   "The terminal cannot release the lashing bridges until all of them are locked",
                   "Cargo Securing Manual (SOLAS VI/5.6): twistlocks fix each container to the "
                   "one below; one left unlocked lets the upper tiers lift and slide under the "
                   "rolling and pitching forces, which can collapse a whole stack.\nKey words: "
                   "twistlocks, container securing, Cargo Securing Manual"},
                  {"Why is dunnage laid on the tank top before bagged cargo is loaded?",
                   "To keep the bags off the steel and let moisture drain and air circulate",
                   "To raise the cargo's centre of gravity so that the ship rolls more gently at "
                   "sea",
                   "To make the cargo easier to count during loading and discharge",
                   "To protect the tank top coating from the weight of the cargo",
                   "Cargo care (stowage practice): bags in contact with the steel take up "
                   "condensation and bilge water; dunnage keeps them clear, lets water drain to "
                   "the bilges and lets air pass through the stow.\nKey words: dunnage, bagged "
                   "cargo, sweat damage"},
                  {"Why are tea, flour and similar cargoes not stowed near odorous cargoes such "
                   "as hides or fish meal?",
                   "They absorb the odours and are spoiled (tainted)",
                   "They heat spontaneously when stowed near any other cargo",
                   "They give off dust that is explosive when mixed with the smell",
                   "The odorous cargo absorbs moisture from them and they harden",
                   "Cargo stowage (segregation of general cargo): delicate foodstuffs take up "
                   "odours from strong-smelling cargoes and are damaged, so they are stowed apart "
                   "or in separate compartments.\nKey words: taint, odorous cargo, "
                   "segregation"},
                  {"On watch with refrigerated containers on board, what does the officer check?",
                   "That each is powered and at its set temperature, and records the readings",
                   "That the containers' doors are opened once each watch to ventilate the cargo",
                   "That the reefer plugs are disconnected in rain to avoid short circuits",
                   "That each unit's set temperature is changed to match the outside air",
                   "Reefer container practice (ship's procedures under ISM Code section 7): the "
                   "power supply, set and actual temperatures and alarms are checked and logged "
                   "at set intervals; a fault is reported at once so the cargo is not lost.\n"
                   "Key words: reefer containers, temperature log"},
                  {"What must be marked on a ship's crane or derrick and never be exceeded in "
                   "cargo work?",
                   "Its safe working load (SWL)", "Its proof load at the last test",
                   "The breaking load of its wire rope", "The weight of its jib or boom",
                   "SOLAS II-1/3-13 (lifting appliances) and ILO Convention No. 152: each lifting "
                   "appliance is marked with its safe working load and tested and examined "
                   "periodically; the proof load is a test load above the SWL, never a working "
                   "load.\nKey words: safe working load, crane, derrick"},
                  {"Before the hydraulic folding hatch covers are opened, what does the officer "
                   "check?",
                   "That the cleats are released and the area round the covers is clear",
                   "That the holds' ventilation fans have been started and are running at full "
                   "speed",
                   "That the hold bilges have been pumped dry before opening",
                   "That the ballast tanks under the hold are pressed full",
                   "Safe working practice (Code of Safe Working Practices for Merchant Seafarers, "
                   "hatch covers): covers moved with cleats still engaged damage the gear, and "
                   "people or loose items in their path can be crushed, so the area is cleared "
                   "and watched during operation.\nKey words: hatch covers, cleats, safe "
                   "operation"},
              }},
             {"Dangerous, hazardous and harmful cargoes",
              "Dangerous, hazardous and harmful cargoes and their effect on the safety of life "
              "and of the ship",
              {"deck.imdg"},
              {
                  {"Under the IMDG Code, what is the minimum size of a class placard on a cargo "
                   "transport unit?",
                   "250 mm x 250 mm", "100 mm x 100 mm", "150 mm x 150 mm", "500 mm x 500 mm",
                   "IMDG Code, placarding: placards on cargo transport units are at least 250 mm "
                   "x 250 mm, showing the class symbol and number; 100 mm x 100 mm is the normal "
                   "size of a package label.\nKey words: placard, cargo transport unit, IMDG "
                   "Code"},
                  {"How is the UN number shown on a freight container carrying a single dangerous "
                   "substance?",
                   "In black digits at least 65 mm high on the placard or an orange panel",
                   "Only on the dangerous goods declaration, never on the container",
                   "In red digits on a white panel fixed to the container's rear doors only",
                   "By the class number alone, since the UN number is on the manifest",
                   "IMDG Code, marking of cargo transport units: the UN number appears in black "
                   "digits not less than 65 mm high, either on the lower half of the placard or on "
                   "an orange rectangular panel beside it, so responders can identify the "
                   "substance.\nKey words: UN number, orange panel, placard"},
                  {"A package carries a square set on one point, with black top and bottom "
                   "corners and a white centre. What does it show?",
                   "Dangerous goods packed in limited quantities",
                   "A marine pollutant, to be kept away from the sea",
                   "An elevated temperature substance carried hot",
                   "Goods to be stowed away from sources of heat",
                   "IMDG Code, limited quantities: the limited quantity mark is a square on point "
                   "with black top and bottom and a white centre; such packages have relaxed "
                   "requirements, but the goods remain dangerous goods.\nKey words: limited "
                   "quantity mark, IMDG Code"},
                  {"During loading the officer sees a leaking drum labelled class 8 inside a "
                   "container about to be loaded. What does he do?",
                   "Stop its loading and report it, as leaking packages are not shipped",
                   "Load it, but stow it on deck where any leakage can drain away overboard",
                   "Load it as planned and note the leak in the cargo log only",
                   "Wash the drum down with sea water and let loading continue",
                   "IMDG Code: packages that are damaged or leaking are not accepted for "
                   "transport; the unit is stopped, the master informed and the spill handled "
                   "with the EmS spillage schedule, with protective clothing since class 8 "
                   "substances are corrosive.\nKey words: leaking package, class 8, EmS"},
                  {"Who provides and signs the dangerous goods transport document (declaration) "
                   "for a consignment?",
                   "The shipper (consignor)", "The master of the carrying ship",
                   "The port State authority", "The ship's classification society",
                   "IMDG Code, documentation: the shipper provides the transport document with "
                   "the proper shipping name, class, UN number and packing group, and declares "
                   "that the goods are correctly classified, packed, marked and labelled.\nKey "
                   "words: dangerous goods declaration, shipper"},
                  {"What does the container/vehicle packing certificate confirm?",
                   "That the unit was packed and its cargo secured as the IMDG Code requires",
                   "That the container itself has passed its periodic examination under the CSC",
                   "That the cargo's mass has been verified by weighing",
                   "That the ship is fit to carry the classes of goods in the unit",
                   "IMDG Code, documentation: the person responsible for packing a cargo "
                   "transport unit certifies that the packing, segregation, securing, marking and "
                   "placarding of the unit comply; the CSC plate covers the container's own "
                   "condition.\nKey words: packing certificate, CTU, IMDG Code"},
                  {"Which certificate shows that a cargo ship's construction and equipment are "
                   "suitable for the classes of dangerous goods she carries?",
                   "The Document of Compliance for ships carrying dangerous goods",
                   "The International Oil Pollution Prevention Certificate and its supplement",
                   "The Safety Management Certificate",
                   "The Cargo Ship Safety Equipment Certificate alone",
                   "SOLAS II-2/19: ships carrying dangerous goods meet extra fire-safety "
                   "requirements (fire pumps, detection, ventilation, electrical equipment, "
                   "protective clothing) for each class and space, shown by the Document of "
                   "Compliance issued by the Administration.\nKey words: Document of "
                   "Compliance, dangerous goods, SOLAS II-2/19"},
                  {"For an organic peroxide carried under temperature control, what is the "
                   "\"emergency temperature\"?",
                   "The temperature at which emergency procedures must be started",
                   "The highest temperature at which it may be safely carried",
                   "The temperature at which it ignites by itself in air",
                   "The temperature to which the reefer unit is normally set during the voyage",
                   "IMDG Code, class 5.2 and self-reactive substances: the control temperature is "
                   "the highest at which the substance can be carried safely; the emergency "
                   "temperature, higher, is where the emergency procedures begin. The officer "
                   "watches and logs the temperature.\nKey words: emergency temperature, control "
                   "temperature, organic peroxide"},
              }},
             {"Communication during cargo work",
              "Establishing and keeping effective communication during loading and unloading",
              {},
              {
                  {"Before cargo transfer at a tanker terminal, what do ship and terminal agree "
                   "and record together?",
                   "The ship/shore safety checklist",
                   "The cargo manifest and the bill of lading for the whole voyage",
                   "The crew list and the port health declaration",
                   "The bunker delivery note and the fuel oil sample",
                   "ISGOTT ship/shore safety checklist: the communication method, emergency stop "
                   "signal, transfer rates and limits are agreed before transfer and checked "
                   "during it.\nKey words: ship/shore safety checklist, communications"},
                  {"Communication between the ship and the oil terminal is lost during cargo "
                   "transfer. What should the officer of the watch do?",
                   "Stop cargo operations until communication is restored",
                   "Carry on at a reduced rate until the terminal calls back on VHF",
                   "Carry on at the agreed rate, since the ship/shore checklist is already signed",
                   "Close the ship's manifold valve at once, without telling the terminal",
                   "ISGOTT: the agreed procedure on loss of communication is to stop; closing a "
                   "valve against a running shore pump risks a surge and a burst hose.\nKey "
                   "words: loss of communication, stop cargo"},
                  {"Under SOLAS VI/7 and the BLU Code, what must the master and the terminal "
                   "representative agree before a solid bulk cargo is loaded?",
                   "The loading plan",
                   "The port's tariff of charges for the use of the loader and berth",
                   "The list of crew members who will work in the holds during loading",
                   "The weather forecast for the first day of the coming voyage",
                   "SOLAS VI/7 and the BLU Code: a loading or unloading plan (sequence, "
                   "quantities, ballast operations and pauses) is agreed so that stresses and "
                   "stability stay within limits; changes are agreed in writing.\nKey words: "
                   "loading plan, BLU Code"},
                  {"During cargo work with a crane, how should signals to the crane driver be "
                   "given?",
                   "By one designated signaller using agreed standard signals",
                   "By any crew member nearby, using whatever signals seem clear at the time",
                   "By the officer of the watch from the bridge using the ship's whistle",
                   "By two or more signallers at once, so that the driver sees one of them",
                   "Safe working practice (Code of Safe Working Practices for Merchant "
                   "Seafarers): one competent signaller, in view of the driver, using "
                   "agreed signals, avoids conflicting orders.\nKey words: banksman, crane "
                   "signals"},
                  {"At the change of watch during loading, what must the relieving officer "
                   "be told?",
                   "The progress of the loading plan, ballast, draughts and any problems",
                   "Only the name of the terminal's duty officer and his telephone number",
                   "Only the total quantity of cargo remaining to be loaded on the ship",
                   "Only the expected time of completion of the loading given by the agent",
                   "Cargo watch handover (STCW Code section A-VIII/2, watchkeeping in port): the "
                   "relieving officer is told the state of cargo operations, ballasting, "
                   "draughts, moorings and any hazards.\nKey words: cargo watch, handover"},
              }},
         }},
        // F2-C11 "Inspect and report defects and damage to cargo spaces, hatch covers and
        // ballast tanks": the table's competence of that name.
        {"deckoptc11",
         "A-II/1",
         {"deckmanc13"},
         {
             {"Damage from cargo operations",
              "Where to look for damage and defects caused by loading and unloading",
              {},
              {
                  {"After a bulk carrier has been discharged by grabs, where does the officer of "
                   "the watch look first for cargo-handling damage in the holds?",
                   "Tank top, hopper plating and the lower brackets of the hold frames",
                   "The deckhead of the topside tanks and the upper stays of the hatch coamings",
                   "The forepeak tank and the chain locker forward of the holds",
                   "The main deck plating between the hatches and the crew alleyways",
                   "IMO resolution A.866(20), guidance to ship's crews and terminal personnel for "
                   "bulk carrier inspections: grabs, bulldozers and hammers strike the tank top, "
                   "the hopper sloping plates and the lower ends of the side frames and their "
                   "brackets, where dents and detached brackets weaken the frames.\nKey words: "
                   "grab damage, tank top, lower brackets"},
                  {"During discharge, the officer of the watch sees that a grab has holed a "
                   "hopper side plate. What does he do first?",
                   "Report it to the chief mate or master and record it with photographs",
                   "Note it for the next voyage report, once discharge is complete",
                   "Have the ship's welder repair it before the next hold is worked",
                   "Tell the crane driver and leave the matter to the stevedoring company",
                   "BLU Code (resolution A.862(20)) and SOLAS I/11(c): damage from cargo handling "
                   "is reported to the master and to the terminal, in writing, so that it can be "
                   "repaired before sailing; damage affecting the ship's safety is reported to "
                   "the Administration or class. Holed hopper plating opens a ballast tank to "
                   "the hold.\nKey words: stevedore damage, report, BLU Code"},
                  {"On a cellular container ship, which structure is most often damaged when "
                   "containers are landed by gantry cranes?",
                   "The cell guides and their entry guides at the top of the hold",
                   "The double-bottom tank air pipes in the engine room",
                   "The side shell plating below the waterline amidships",
                   "The lashing bridges' walkways, high above the hatch covers on deck",
                   "Container ship inspection practice (class survey guidance): a container "
                   "lowered off-centre strikes the entry guides and cell guides, which bend; a "
                   "distorted guide jams later containers and must be reported for repair before "
                   "loading the bay.\nKey words: cell guides, container handling damage"},
                  {"Which parts of the hatch covers and coamings are most often damaged during "
                   "cargo work?",
                   "The coaming top bars, compression bars and rubber seals",
                   "The hydraulic oil tank and pumps in the deckhouse",
                   "The hatch cover panels' internal webs, seen only in dry dock",
                   "The bilge wells at the after end of each hold",
                   "IMO resolution A.866(20), bulk carrier inspections by crews and terminals: "
                   "grabs, crane hooks and cargo swinging against the coaming strike its top bar "
                   "and the compression bars, and trapped cargo cuts the seals; such damage "
                   "leaves the covers no longer weathertight, which the Load Line Convention's "
                   "conditions of assignment require.\nKey words: hatch coaming, compression bar, "
                   "seals"},
                  {"On a tanker, a cargo tank was loaded while its pressure/vacuum valve was "
                   "stuck shut. What damage does the officer look for?",
                   "Deformed deck and bulkhead plating and stiffeners from over-pressure",
                   "Corroded heating coils at the bottom of the tank from trapped vapour",
                   "Cracked side scuttles in the accommodation facing the cargo deck",
                   "Worn cargo pump seals from running against a closed discharge valve",
                   "SOLAS II-2/4.5.3 (cargo tank venting): the P/V valves keep the tank within "
                   "its design pressure and vacuum while loading, discharging and in transit; "
                   "with the vent blocked, loading raises the pressure until the tank's plating "
                   "and stiffeners deform or split.\nKey words: P/V valve, over-pressure, tank "
                   "structure"},
              }},
             {"Corrosion in holds and tanks",
              "Causes of corrosion in cargo spaces and ballast tanks, how to identify and prevent "
              "it",
              {},
              {
                  {"During a ballast tank inspection the officer finds blisters in the coating. "
                   "What do they show?",
                   "The coating is losing adhesion and corrosion may be starting beneath it",
                   "The coating is curing normally and will flatten once the tank is filled",
                   "The steel beneath is thicker there, as blisters form only over weld seams",
                   "Marine growth is settling in the tank and must be scraped off at once",
                   "Coating condition (ESP Code coating ratings and the PSPC, MSC.215(82)): "
                   "blisters mean water has got between coating and steel; rust develops under "
                   "them unseen, so they are recorded by location and extent and reported for "
                   "repair before breakdown spreads.\nKey words: coating blisters, adhesion, "
                   "ballast tank"},
                  {"Which standard must the coating of a new ship's dedicated seawater ballast "
                   "tanks meet under SOLAS II-1/3-2?",
                   "The Performance Standard for Protective Coatings, resolution MSC.215(82)",
                   "The Anti-fouling Systems Convention, which covers every coating inside and out",
                   "The Fire Test Procedures Code, for the fire resistance of paints",
                   "The IMSBC Code's schedule for corrosive cargoes in holds",
                   "SOLAS II-1/3-2: dedicated seawater ballast tanks of ships of 500 GT and above "
                   "(and double-side skin spaces of bulk carriers of 150 m and above) are coated "
                   "to the PSPC, MSC.215(82), aiming at a 15-year useful coating life.\nKey "
                   "words: PSPC, ballast tank coating, SOLAS II-1/3-2"},
                  {"Where in ballast tanks and cargo oil tanks does pitting corrosion mostly "
                   "develop?",
                   "On the bottom plating, where water and sediment lie",
                   "On the deckhead plating, inside the ullage space only",
                   "On vertical bulkheads at mid-height, away from any water",
                   "On the ladders and handrails, where the crew walk",
                   "Tank inspection practice (the ESP Code and crew inspections): water and "
                   "sediment that settle on the bottom and on horizontal surfaces break the "
                   "coating locally and eat deep pits, which can hole the plating while the "
                   "rest still looks sound.\nKey words: pitting, bottom plating, sediment"},
                  {"Where is grooving corrosion usually found in holds and tanks?",
                   "Along welds, at the roots of frames, stiffeners and brackets",
                   "In the middle of large unstiffened plates, far from any weld",
                   "Only on stainless steel heating coils and pipes",
                   "On the painted side of the hatch covers facing the weather",
                   "Structural inspection practice (IACS hull survey guidelines): grooving is a "
                   "narrow line of corrosion along a weld or a change of section, where the "
                   "coating is thin and the steel is stressed; it can detach a stiffener from "
                   "its plate.\nKey words: grooving corrosion, welds, stiffeners"},
                  {"On a crude oil tanker, why do the deckhead areas of the cargo tanks often "
                   "suffer heavy corrosion?",
                   "Moisture and sulphur compounds in the inert gas and vapour form acids",
                   "The crude oil itself dissolves the steel wherever it touches the plating",
                   "The tank washing machines cut through the deckhead plating over time",
                   "The heating coils at the bottom of the tank overheat the deckhead",
                   "Cargo tank corrosion: inert gas and crude vapour carry water and sulphur "
                   "compounds that condense as acid on the cool deckhead; SOLAS II-1/3-11 "
                   "therefore requires crude oil tankers of 5,000 dwt and above to protect their "
                   "cargo oil tanks by coating (MSC.288(87)) or corrosion-resistant steel.\nKey "
                   "words: cargo tank deckhead, inert gas, SOLAS II-1/3-11"},
              }},
             {"Heavy weather damage",
              "Where to look for damage and defects caused by severe weather",
              {},
              {
                  {"A ship in ballast has pitched heavily into a head sea. Where does the officer "
                   "look for slamming damage?",
                   "The forward bottom plating and its internal framing",
                   "The stern frame, the rudder stock and the rudder carrier",
                   "The side shell at the waterline amidships",
                   "The accommodation deckhead and the funnel casing",
                   "Ship structure: in a light, shallow-draught condition the forefoot lifts "
                   "clear and slams back on the sea, denting the forward bottom plating and "
                   "buckling its floors and longitudinals; the forward bottom is stiffened for "
                   "this, but heavy slamming still damages it.\nKey words: slamming, forward "
                   "bottom, pitching"},
                  {"After heavy weather the officer finds several securing cleats of the foremost "
                   "hatch cover slack or broken. Why does this matter?",
                   "The cover can lift and let the next green sea into the hold",
                   "The cover becomes heavier to open at the discharge port",
                   "The hatch cover's hydraulic system loses its oil pressure",
                   "The cleats carry the cargo's weight, which now rests on the seals",
                   "Load Line Convention, conditions of assignment for hatchways: covers are "
                   "secured weathertight by their cleats and seals; green seas forward lift a "
                   "cover whose cleats are slack, and flooding of the foremost hold has caused "
                   "the loss of bulk carriers.\nKey words: hatch cover cleats, weathertight, "
                   "green seas"},
                  {"Why are the freeing ports in the bulwarks checked after heavy weather?",
                   "Jammed or blocked ports keep water on deck and reduce stability",
                   "Open freeing ports let sea water into the accommodation",
                   "Freeing ports are closed in heavy weather and must then be reopened",
                   "Their shutters are used as fairleads for the mooring lines",
                   "Load Line Convention, Annex I, regulation 24: bulwarks forming wells must have "
                   "freeing ports of a minimum area, with shutters that cannot jam; water trapped "
                   "on deck adds weight high up and free surface, so a jammed or blocked port is "
                   "reported and cleared.\nKey words: freeing ports, bulwarks, water on deck"},
                  {"After heavy weather on the foredeck, which fittings does the officer check "
                   "for damage that would let water into the spaces below?",
                   "Air pipe heads and ventilators with their closing appliances",
                   "The bridge wing repeaters and the whistle",
                   "The lifeboat davits, their limit switches and the falls' lead blocks",
                   "The funnel dampers and the engine room skylight",
                   "Load Line Convention, Annex I, regulations 19 (ventilators) and 20 (air "
                   "pipes): these openings on exposed decks have permanent closing appliances; "
                   "green seas break air pipe heads and ventilators off, and many forward spaces "
                   "have flooded through them.\nKey words: air pipes, ventilators, green seas"},
                  {"After a night of heavy weather, why does the officer have the forepeak, the "
                   "forward ballast tanks and the void spaces sounded?",
                   "To find water entering through damage that cannot be seen from deck",
                   "To recalculate the trim for the next leg of the passage plan",
                   "To check the echo sounder against the known depth of the tanks",
                   "Because the Load Line Convention requires every tank to be sounded daily",
                   "Heavy weather inspection (IMO resolution A.866(20)): unexplained rises in "
                   "soundings are often the first sign of shell or deck damage, cracks or broken "
                   "air pipes forward, and are reported at once so that the flooding can be "
                   "controlled.\nKey words: soundings, heavy weather, water ingress"},
              }},
             {"Inspection plan and critical structure",
              "Which parts to inspect each time so that all are covered within a given period; "
              "the structural elements critical to the ship's safety",
              {},
              {
                  {"Under the ISM Code, section 10, what must the company's procedures for "
                   "maintaining the ship ensure?",
                   "Inspections at set intervals, with defects reported, corrected and recorded",
                   "Inspections only at class surveys, with the class surveyor keeping the records",
                   "Inspections whenever the master sees fit, with no records needed",
                   "Yearly inspections by the flag State, with results sent to IMO",
                   "ISM Code 10.2: inspections are held at appropriate intervals, any "
                   "non-conformity is reported with its possible cause, corrective action is "
                   "taken and records are kept; a planned rota of holds and tanks lets every "
                   "space be seen within the period.\nKey words: ISM Code 10, inspection "
                   "intervals, maintenance records"},
                  {"Where does the officer find which parts of his own ship's holds and tanks "
                   "need particular attention during crew inspections?",
                   "In the ESP documentation kept on board, such as the survey report file",
                   "In the ship's Cargo Securing Manual, in the chapter on lashing arrangements",
                   "In the Sailing Directions for the ship's trading area",
                   "In the ISPS Code's Ship Security Plan, under restricted areas",
                   "IMO resolution A.866(20), guidance for bulk carrier inspections: ESP "
                   "documentation is used as guidance on the specific parts of the structure "
                   "needing particular attention in each ship, such as suspect areas and past "
                   "damage.\nKey words: ESP documentation, suspect areas, crew inspection"},
                  {"Under the ESP Code, what is a \"critical structural area\"?",
                   "A location that calculations or service history show to be prone to "
                   "cracking, buckling or corrosion",
                   "Any part of the hull within the cargo area, whatever its condition, its "
                   "coating or the ship's age",
                   "A space that can be entered only with a permit to work",
                   "A plate whose measured thickness has fallen below the renewal limit set by "
                   "the classification society",
                   "2011 ESP Code (resolution A.1049(27)): critical structural areas are "
                   "identified from calculations or from the service history of the ship or her "
                   "sisters as sensitive to cracking, buckling or corrosion that would impair "
                   "structural integrity; they are inspected closely every time.\nKey words: "
                   "critical structural area, ESP Code"},
                  {"Which document tells the crew how to reach each part of the cargo holds and "
                   "ballast tanks safely for inspection?",
                   "The Ship Structure Access Manual", "The Cargo Securing Manual",
                   "The Damage Control Booklet", "The Safety Construction Certificate",
                   "SOLAS II-1/3-6: oil tankers of 500 GT and above and bulk carriers of 20,000 "
                   "GT and above carry a Ship Structure Access Manual describing the means of "
                   "access to each space for overall and close-up inspections and thickness "
                   "measurements, and the instructions for their safe use.\nKey words: access "
                   "manual, SOLAS II-1/3-6, means of access"},
                  {"Under IMO resolution A.866(20), when should the crew of a bulk carrier "
                   "ideally inspect the cargo holds?",
                   "Before every loading and after every unloading",
                   "Only at the annual survey, together with the surveyor",
                   "Once a year, when the ship is in dry dock",
                   "Only after a voyage in which heavy weather was met",
                   "IMO resolution A.866(20): from a safety point of view, holds are inspected "
                   "by the crew or terminal staff before all loading and after all unloading, "
                   "where practicable, since cargo-handling damage occurs suddenly and small "
                   "cracks grow between surveys; a log of the inspections is kept.\nKey words: "
                   "hold inspection, before loading, after unloading"},
              }},
             {"Inspection procedures",
              "How inspections are carried out and defects reliably detected, including safe "
              "entry into tanks and holds",
              {"safef.safe_work", "safety.gas_units"},
              {
                  {"Before a ballast tank is entered for inspection, why is its atmosphere "
                   "tested at several levels and not only at the access hatch?",
                   "Gases and oxygen-poor air may lie in layers at different heights",
                   "The oxygen meter reads correctly only near the bottom of a tank",
                   "The test at the hatch is needed only for the entry permit's records",
                   "A tank's atmosphere is always the same throughout once it is open",
                   "IMO resolution A.1203(33), revised recommendations for entering enclosed "
                   "spaces: the atmosphere is tested before entry and at intervals, at different "
                   "levels and in remote parts, since heavier or lighter gases and oxygen "
                   "depletion are not evenly mixed; ventilation continues throughout.\nKey "
                   "words: atmosphere testing, enclosed space, different levels"},
                  {"On a coated tank or hold surface, which sign often shows a crack in the steel "
                   "beneath?",
                   "A thin straight line of rust staining or broken coating",
                   "A wide area of even, glossy coating with no marks",
                   "Scattered spots of mud left after the tank was drained",
                   "A change in the colour of the coating between two coats",
                   "Structural inspection practice (IMO resolution A.866(20) and class guidance): "
                   "a crack opens the coating along its length, so a fine line of rust or "
                   "cracked paint, often at a bracket toe, weld end or cut-out, is cleaned and "
                   "examined closely and reported.\nKey words: crack detection, rust line, "
                   "coating"},
                  {"Why are tank and hold surfaces cleaned of mud, scale and cargo residues "
                   "before an inspection?",
                   "Cracks, pitting and wastage can hide under them",
                   "The surveyor's thickness gauge works only on wet steel",
                   "The cleaning itself repairs small areas of broken coating",
                   "Residues make the atmosphere safe to enter without testing",
                   "ESP Code, preparations for survey, and crew inspection practice: spaces are "
                   "made safe, ventilated, cleaned and well lit so that corrosion, deformation and "
                   "cracks can be seen; deposits conceal pitting and keep the steel wet.\nKey "
                   "words: inspection preparation, cleaning, lighting"},
              }},
             {"Enhanced survey programme",
              "The purpose of the enhanced survey programme",
              {},
              {
                  {"Which ships does SOLAS XI-1/2 subject to the enhanced programme of "
                   "inspections (ESP)?",
                   "Bulk carriers and oil tankers", "Passenger ships and ro-ro passenger ferries",
                   "Container ships of 10,000 GT and above",
                   "All cargo ships more than 15 years old",
                   "SOLAS XI-1/2 and the 2011 ESP Code (resolution A.1049(27)): bulk carriers "
                   "and oil tankers, whose losses were traced to corrosion and structural "
                   "failure, have surveys of increasing scope with age, with close-up surveys and "
                   "thickness measurements.\nKey words: ESP, SOLAS XI-1/2, bulk carriers, oil "
                   "tankers"},
                  {"Under the ESP Code, what is a \"close-up survey\"?",
                   "One where the structure is within reach of hand of the surveyor",
                   "One carried out from a boat alongside, looking at the shell plating above "
                   "water",
                   "An overall look at a space from its access hatch",
                   "A survey made by thickness measurements alone",
                   "2011 ESP Code: a close-up survey brings the structural details within the "
                   "close visual inspection range of the surveyor, normally within reach of "
                   "hand; an overall survey gives a general view of the space.\nKey words: "
                   "close-up survey, overall survey, ESP Code"},
                  {"Under the ESP Code, how is a tank coating rated that shows general breakdown "
                   "over 20% or more of the area, or hard scale over 10% or more?",
                   "POOR", "FAIR", "Substantial corrosion", "Suspect area",
                   "2011 ESP Code, coating condition: GOOD = only minor spot rusting, FAIR = "
                   "local breakdown at edges and welds or light rusting over 20% or more, POOR = "
                   "general breakdown over 20% or more or hard scale at 10% or more; a POOR "
                   "ballast tank coating that is not renewed brings the tank's internal "
                   "examination at every annual survey.\nKey words: "
                   "coating condition, POOR, ESP Code"},
                  {"Under the ESP Code, what is \"substantial corrosion\"?",
                   "Wastage beyond 75% of the allowable margin, but within acceptable limits",
                   "Wastage beyond 25% of the original plate thickness, whatever the allowable "
                   "margin",
                   "Any corrosion that requires the steel to be renewed at once",
                   "Coating breakdown over more than 20% of the area of a space",
                   "2011 ESP Code: substantial corrosion is corrosion whose pattern shows "
                   "wastage in excess of 75% of the allowable margins but still within "
                   "acceptable limits; such areas get extra thickness measurements at later "
                   "surveys.\nKey words: substantial corrosion, allowable margin, ESP Code"},
                  {"Why do the crew's own records of hold and tank inspections matter under the "
                   "ESP Code?",
                   "They are supporting documents the surveyor reviews when planning the survey",
                   "They replace the surveyor's close-up survey for ships that are under ten "
                   "years old",
                   "They are sent to IMO each year to rank the ship's condition",
                   "They are kept only for the company and never shown to surveyors",
                   "2011 ESP Code, documentation on board: besides the survey report file, "
                   "supporting documents include details of inspections and actions by the "
                   "ship's personnel on structural deterioration, leakages and coating "
                   "condition, which guide the surveyor to suspect areas.\nKey words: survey "
                   "report file, supporting documents, crew inspections"},
              }},
         }},
        // F3-C12 "Ensure compliance with pollution-prevention requirements": the table's
        // competence of that name.
        {"deckoptc12",
         "A-II/1",
         {"deckmanc16"},
         {
             {"Precautions against pollution",
              "Precautions to prevent pollution of the marine environment (MARPOL Annexes I to "
              "VI)",
              {"reg.marpol"},
              {
                  {"Which operation is entered in the Oil Record Book Part I (machinery space "
                   "operations)?",
                   "Bunkering of fuel oil or bulk lubricating oil",
                   "Loading of oil cargo into the cargo tanks",
                   "Discharge of comminuted sewage at sea",
                   "Exchange of segregated ballast water in the open ocean",
                   "MARPOL Annex I regulation 17: Part I records machinery-space operations "
                   "(ballasting or cleaning of fuel tanks, sludge, bilge water, bunkering, "
                   "accidental discharges); cargo loading is in Part II of a tanker's book.\nKey "
                   "words: Oil Record Book Part I, bunkering"},
                  {"Who signs the entries of the Oil Record Book Part I?",
                   "The officer in charge signs each operation; the master signs each page",
                   "The chief engineer signs each operation and page; the master signs once a "
                   "month",
                   "The master signs each operation; the company signs each full page",
                   "Only the port state inspector, when the book is checked",
                   "MARPOL Annex I regulation 17.4: each completed operation is signed by the "
                   "officer or officers in charge, and each completed page by the master.\nKey "
                   "words: Oil Record Book, signatures"},
                  {"For how long is the Oil Record Book kept on board after its last entry?",
                   "Three years", "Two years", "One year", "Five years",
                   "MARPOL Annex I regulation 17.6: the Oil Record Book is kept readily "
                   "available for inspection and preserved for three years after the last entry "
                   "(the Garbage Record Book: two years).\nKey words: Oil Record Book, retention"},
                  {"Under MARPOL Annex V, which ships must carry a garbage management plan?",
                   "Ships of 100 GT and above and ships certified to carry 15 persons or more",
                   "Every ship of 400 GT and above only",
                   "Every ship of 12 m or more in length overall",
                   "Only passenger ships certified to carry more than 100 persons on international "
                   "voyages",
                   "MARPOL Annex V regulation 10.2: ships of 100 GT and above and ships certified "
                   "to carry 15 persons or more carry a garbage management plan; placards are "
                   "required on ships of 12 m or more (regulation 10.1).\nKey words: garbage "
                   "management plan"},
                  {"For how long is the Garbage Record Book kept on board after its last entry?",
                   "At least two years", "At least three years", "At least one year",
                   "At least five years",
                   "MARPOL Annex V regulation 10.3: the Garbage Record Book is kept on board for "
                   "at least two years after the last entry; the Oil Record Book for three.\nKey "
                   "words: Garbage Record Book, retention"},
                  {"Under MARPOL Annex IV, how far from the nearest land may sewage comminuted and "
                   "disinfected by an approved system be discharged?",
                   "More than 3 nautical miles", "More than 12 nautical miles",
                   "More than 25 nautical miles", "At any distance, even in port",
                   "MARPOL Annex IV regulation 11: comminuted and disinfected sewage more than 3 "
                   "miles from land; sewage not comminuted or disinfected more than 12 miles, "
                   "with the ship en route at 4 knots or more; an approved treatment plant may "
                   "discharge anywhere outside special-area rules.\nKey words: sewage, 3 miles"},
                  {"When discharging untreated sewage stored in a holding tank, at what minimum "
                   "speed must the ship proceed?",
                   "4 knots", "6 knots", "2 knots", "10 knots",
                   "MARPOL Annex IV regulation 11.1.1: the stored sewage is discharged at a "
                   "moderate rate, not instantaneously, while the ship is en route at not less "
                   "than 4 knots, more than 12 miles from land.\nKey words: sewage discharge, "
                   "4 knots"},
                  {"May used cooking oil from the galley be discharged into the sea under MARPOL "
                   "Annex V?",
                   "No, it is garbage whose discharge is prohibited; it is landed ashore",
                   "Yes, if the ship is more than 12 nautical miles from the nearest land",
                   "Yes, if it is mixed with comminuted food waste and the ship is en route",
                   "Yes, outside special areas, as it is not a petroleum oil",
                   "MARPOL Annex V, regulations 1 and 3: cooking oil is garbage, and its "
                   "discharge is prohibited since none of the exceptions of regulations 4 to 6 "
                   "covers it; it is kept on board, landed to a reception facility and entered "
                   "in the Garbage Record Book (category D).\nKey words: cooking oil, Annex V, "
                   "garbage"},
                  {"Which of these must never be burnt in the ship's incinerator under MARPOL "
                   "Annex VI regulation 16?",
                   "Polychlorinated biphenyls (PCBs)", "Paper and cardboard from the stores",
                   "Oily rags from the deck and engine room", "Food waste that cannot be landed",
                   "MARPOL Annex VI regulation 16.2: shipboard incineration of Annex I, II and "
                   "III cargo residues, PCBs, garbage containing more than traces of heavy "
                   "metals, refined petroleum products with halogen compounds and exhaust gas "
                   "cleaning residues is prohibited; PVC only in type-approved incinerators.\n"
                   "Key words: incinerator, PCBs, Annex VI regulation 16"},
                  {"Outside special areas, where may dry cargo residues that are not harmful to "
                   "the marine environment, and cannot be recovered by normal unloading, be "
                   "discharged?",
                   "At least 12 nautical miles from the nearest land, en route",
                   "At least 3 nautical miles from the nearest land, at anchor",
                   "At least 25 nautical miles from land, whatever the ship's speed",
                   "Anywhere at sea, if the shipper has declared them harmless",
                   "MARPOL Annex V regulation 4.1.3: such cargo residues (non-HME) may be "
                   "discharged outside special areas en route and as far as practicable from land, "
                   "but not less than 12 nautical miles; residues classed as harmful (HME) are "
                   "landed.\nKey words: cargo residues, HME, 12 nautical miles"},
                  {"Which ships must have on board and implement a VOC management plan under "
                   "MARPOL Annex VI regulation 15?",
                   "Tankers carrying crude oil", "All ships of 400 GT and above",
                   "Gas carriers using their boil-off gas as fuel",
                   "Passenger ships in emission control areas",
                   "MARPOL Annex VI regulation 15.6: a tanker carrying crude oil has an approved "
                   "VOC management plan covering loading, the voyage and discharge, so that "
                   "vapour emissions of volatile organic compounds are kept as low as possible.\n"
                   "Key words: VOC management plan, crude oil tanker"},
                  {"During maintenance of a refrigeration plant charged with R-22, what does "
                   "MARPOL "
                   "Annex VI say about venting the gas to the atmosphere?",
                   "Deliberate emissions of ozone-depleting substances are prohibited",
                   "Venting is allowed at sea beyond 12 nautical miles from land",
                   "Venting is allowed if the amount is entered in the Oil Record Book",
                   "R-22 is not an ozone-depleting substance, so it may be vented",
                   "MARPOL Annex VI regulation 12: any deliberate emission of ozone-depleting "
                   "substances (which include HCFCs such as R-22) is prohibited, including during "
                   "maintenance; the refrigerant is recovered and supplies and discharges are "
                   "recorded.\nKey words: ozone-depleting substances, R-22, deliberate "
                   "emissions"},
              }},
             {"Anti-pollution procedures and equipment",
              "Anti-pollution procedures and their equipment: discharge limits, oil filtering "
              "equipment, record books, fuel sulphur",
              {"eng.oil_discharge", "eng.ows_ppm", "eng.sulphur"},
              {
                  {"On a ship of 10,000 GT or above, what happens when the 15 ppm bilge alarm "
                   "detects more than 15 ppm in the overboard discharge?",
                   "An alarm sounds and the overboard discharge is stopped automatically",
                   "An alarm sounds, but the discharge continues until stopped by hand",
                   "The discharge continues and the event is printed for the record book",
                   "The oily water separator is bypassed so that the bilge pump runs faster",
                   "MARPOL Annex I regulation 14.7: the 15 ppm bilge alarm gives an alarm and "
                   "automatically stops any discharge when the oil content exceeds 15 ppm.\nKey "
                   "words: 15 ppm bilge alarm, automatic stopping"},
                  {"Before bunkering starts, what does the officer of the watch check on deck?",
                   "Scuppers plugged, drip trays in place and the spill kit ready",
                   "Scuppers open so that any spill drains overboard at once",
                   "The fire pumps running, with hoses washing the deck",
                   "The ballast pumps running to keep the ship upright",
                   "Oil pollution prevention (MARPOL Annex I and the SOPEP): plugged scuppers and "
                   "drip trays keep a spill on board, and the SOPEP equipment is at hand.\nKey "
                   "words: bunkering, scupper plugs, SOPEP"},
                  {"Under the Ballast Water Management Convention, for how long is the ballast "
                   "water record book kept on board after its last entry?",
                   "At least two years", "At least three years", "At least one year",
                   "Until the next renewal survey",
                   "BWM Convention regulation B-2: the ballast water record book is kept on board "
                   "for at least two years after the last entry, then in the company's control "
                   "for at least three more.\nKey words: ballast water record book"},
                  {"What does the D-2 ballast water performance standard limit?",
                   "The number of viable organisms, by size, and indicator microbes discharged",
                   "The proportion of the ballast water exchanged at sea",
                   "The oil content of dirty ballast water discharged from the ship's fuel oil "
                   "tanks",
                   "The salinity of the ballast water discharged in port",
                   "BWM Convention regulation D-2: fewer than 10 viable organisms per m3 of 50 "
                   "micrometres or more, fewer than 10 per ml of 10 to 50 micrometres, and limits "
                   "for indicator microbes; D-1 was the 95 % exchange standard.\nKey words: "
                   "D-2, ballast water treatment"},
                  {"Which plan describes the actions to take and the authorities to notify after "
                   "an oil pollution incident?",
                   "The Shipboard Oil Pollution Emergency Plan (SOPEP)",
                   "The Ballast Water Management Plan", "The Garbage Management Plan",
                   "The Ship Energy Efficiency Management Plan (SEEMP)",
                   "MARPOL Annex I regulation 37: the SOPEP gives the reporting procedure, the "
                   "list of authorities to contact, and the actions to reduce or control the "
                   "discharge.\nKey words: SOPEP, oil pollution incident"},
                  {"A chemical tanker must carry emergency plans for both oil and noxious liquid "
                   "substances. How may MARPOL allow her to meet both?",
                   "With one combined shipboard marine pollution emergency plan (SMPEP)",
                   "With the SOPEP alone, as oil covers all noxious liquid substances",
                   "With the Cargo Record Book, which lists the emergency actions",
                   "With the Ship Security Plan, which includes pollution incidents",
                   "MARPOL Annex II regulation 17: ships of 150 GT and above certified to carry "
                   "noxious liquid substances carry an NLS emergency plan, which may be combined "
                   "with the SOPEP of Annex I regulation 37 as a shipboard marine pollution "
                   "emergency plan.\nKey words: SMPEP, SOPEP, noxious liquid substances"},
                  {"For how long must the bunker delivery note be kept on board under MARPOL Annex "
                   "VI regulation 18?",
                   "Three years after the fuel was delivered",
                   "Twelve months after the fuel was delivered", "Until the fuel has been consumed",
                   "Five years, the period of the IAPP certificate",
                   "MARPOL Annex VI regulation 18: the bunker delivery note is kept on board for "
                   "three years after delivery; the sealed MARPOL sample is kept until the fuel "
                   "is substantially consumed, but for at least 12 months.\nKey words: bunker "
                   "delivery note, three years, fuel sample"},
                  {"During discharge of dirty ballast at sea, what does an oil tanker's oil "
                   "discharge monitoring and control system do if the permitted rate is exceeded?",
                   "It stops the overboard discharge automatically",
                   "It sounds an alarm but lets the discharge continue",
                   "It dilutes the effluent with sea water until within limits",
                   "It records the excess and reports it to the flag State",
                   "MARPOL Annex I regulation 31: the ODME records the discharge in litres per "
                   "nautical mile and the total quantity, and stops any discharge of oily mixture "
                   "automatically when the instantaneous rate exceeds that allowed by regulation "
                   "34 (30 litres per nautical mile).\nKey words: ODME, automatic stop, "
                   "instantaneous rate of discharge"},
                  {"Which record book does a chemical tanker keep for the loading, unloading and "
                   "tank washing of noxious liquid substances?",
                   "The Cargo Record Book", "The Oil Record Book Part II",
                   "The Garbage Record Book", "The Ballast Water Record Book",
                   "MARPOL Annex II regulation 15: ships carrying noxious liquid substances in "
                   "bulk keep a Cargo Record Book for cargo and ballast operations, tank washing "
                   "and discharges; the Oil Record Book Part II is for oil cargoes.\nKey words: "
                   "Cargo Record Book, Annex II, NLS"},
                  {"A Category X substance has been unloaded from a chemical tanker's cargo tank. "
                   "What must be done before the ship leaves the port of unloading?",
                   "The tank is prewashed and the residues discharged to a reception facility",
                   "Nothing, as the tank may be washed at sea more than 12 miles from land later",
                   "The tank is ventilated only, as Category X leaves no residue",
                   "The residues are kept on board until the next loading port",
                   "MARPOL Annex II regulation 13.6.1: after unloading a Category X substance the "
                   "tank is prewashed before leaving port, and the washings go to a reception "
                   "facility until the concentration in the effluent is 0.1% by weight or less, "
                   "as verified by a surveyor.\nKey words: Category X, prewash, reception "
                   "facility"},
              }},
             {"Proactive environmental measures",
              "The importance of proactive measures to protect the marine environment",
              {},
              {
                  {"What is the purpose of the Ship Energy Efficiency Management Plan (SEEMP)?",
                   "To improve the ship's energy efficiency and so reduce its CO2 emissions",
                   "To record the sulphur content of every fuel oil delivered",
                   "To set out the actions to be taken after an oil spill from the ship in port",
                   "To plan the exchange and treatment of ballast water",
                   "MARPOL Annex VI chapter 4 (regulation 26): every ship keeps a SEEMP with "
                   "measures such as speed, routeing and hull cleaning; large ships also plan "
                   "their operational carbon intensity.\nKey words: SEEMP, energy efficiency"},
                  {"What does a ship's annual CII rating (A to E) measure?",
                   "Its operational carbon intensity: CO2 emitted per cargo capacity and distance",
                   "The sulphur content of its fuel oil over the year",
                   "The quantity of garbage it delivered ashore over the year",
                   "The attained energy efficiency of the ship's design, as verified when she was "
                   "built",
                   "MARPOL Annex VI regulation 28: the carbon intensity indicator is rated each "
                   "year from A (best) to E; the EEXI and EEDI measure the design.\nKey words: "
                   "CII, carbon intensity"},
                  {"The officer of the watch sees an oil slick at sea that did not come from his "
                   "ship. What should be done?",
                   "Report it without delay to the nearest coastal State",
                   "Do nothing, since only the polluting ship must report",
                   "Report it only at the next port of call, in writing",
                   "Spray dispersant on it from the ship's fire hoses",
                   "OPRC Convention 1990 article 4: masters report without delay any observed "
                   "event at sea involving a discharge of oil or the presence of oil to the "
                   "nearest coastal State.\nKey words: OPRC, reporting oil sighted"},
                  {"Which substances does the AFS Convention prohibit in anti-fouling systems on "
                   "ships' hulls?",
                   "Organotin compounds such as TBT, and cybutryne", "Copper compounds of any kind",
                   "Silicone-based fouling-release coatings",
                   "All paints applied below the waterline",
                   "International Convention on the Control of Harmful Anti-fouling Systems on "
                   "Ships (AFS) Annex 1: organotins acting as biocides (such as TBT) are banned, "
                   "and cybutryne since 2023; copper paints remain allowed.\nKey words: AFS "
                   "Convention, TBT"},
                  {"Why does the garbage management plan require garbage to be segregated on "
                   "board, even where some discharges are permitted?",
                   "To reduce what is discharged and allow reuse, recycling and port delivery",
                   "Because all garbage must be burned in the incinerator before port",
                   "Because segregated garbage may be discharged anywhere at sea",
                   "Because port reception facilities refuse mixed garbage by law",
                   "MARPOL Annex V regulation 10 and the Guidelines for its implementation: the "
                   "plan covers minimizing, collecting, storing, processing and disposing of "
                   "garbage; segregation lets plastics and recyclables be kept for shore.\nKey "
                   "words: garbage segregation, waste minimization"},
                  {"From 1 July 2024, what does MARPOL Annex I regulation 43A restrict in Arctic "
                   "waters?",
                   "The use and carriage of heavy fuel oil as fuel",
                   "Any discharge of treated sewage from ships",
                   "The speed of ships within 12 miles of the ice edge",
                   "The carriage of any oil cargo in single-hull tankers",
                   "MARPOL Annex I regulation 43A: the use and carriage of heavy grade oil as fuel "
                   "in Arctic waters is prohibited from 1 July 2024 (with exceptions and waivers "
                   "until 1 July 2029), because a spill of heavy fuel in ice is almost impossible "
                   "to clean up.\nKey words: Arctic, heavy fuel oil, regulation 43A"},
                  {"Why do the IMO Biofouling Guidelines (resolution MEPC.378(80)) ask ships to "
                   "keep a biofouling management plan and record book?",
                   "To limit the transfer of invasive aquatic species on the hull",
                   "To reduce the ship's radar cross-section in coastal waters",
                   "To replace the ballast water management plan on older ships",
                   "To record the anti-fouling paint's effect on fuel sulphur content",
                   "2023 IMO Biofouling Guidelines (MEPC.378(80)): organisms on the hull and in "
                   "niche areas carry invasive species between regions; the plan and record book "
                   "cover the anti-fouling system, inspections and cleaning, which also saves "
                   "fuel.\nKey words: biofouling, invasive species, management plan"},
                  {"Under the Hong Kong Convention on ship recycling, which document lists the "
                   "hazardous materials in the ship's structure and equipment?",
                   "The Inventory of Hazardous Materials",
                   "The International Anti-fouling System Certificate",
                   "The Garbage Management Plan", "The Ship Structure Access Manual",
                   "Hong Kong International Convention for the Safe and Environmentally Sound "
                   "Recycling of Ships (in force since 26 June 2025): ships keep an Inventory of "
                   "Hazardous Materials such as asbestos and PCBs, updated through their life, so "
                   "they can be handled safely when the ship is recycled.\nKey words: Hong Kong "
                   "Convention, Inventory of Hazardous Materials"},
                  {"Under regulation B-1 of the Ballast Water Management Convention, what must "
                   "every ship carry and implement?",
                   "An approved ballast water management plan",
                   "A ballast water treatment system of any type, approved or not",
                   "A certificate from each port that its ballast is clean",
                   "A daily log of the salinity of each ballast tank",
                   "BWM Convention regulation B-1: each ship has and implements an approved "
                   "ballast water management plan giving the safety procedures, the methods and "
                   "the sediment disposal, with the officer in charge named; operations are "
                   "recorded in the record book (B-2).\nKey words: ballast water management plan, "
                   "BWM Convention B-1"},
                  {"Under the Polar Code, what discharges of oil or oily mixtures from any ship "
                   "are "
                   "allowed in Arctic waters?",
                   "None: every such discharge into the sea is prohibited",
                   "Up to 15 ppm from the machinery spaces, as elsewhere",
                   "Up to 30 litres per nautical mile from cargo tanks, en route",
                   "Any discharge more than 50 nautical miles from the ice edge",
                   "Polar Code, pollution prevention measures (made mandatory through MARPOL Annex "
                   "I): in Arctic waters any discharge into the sea of oil or oily mixtures from "
                   "any ship is prohibited, which the Antarctic area already had under Annex I.\n"
                   "Key words: Polar Code, Arctic waters, oil discharge"},
              }},
         }},
        // F3-C13 "Maintain seaworthiness of the ship": the table's competence of that name; the
        // stability row is split by subject.
        {"deckoptc13",
         "A-II/1",
         {"deckmanc15"},
         {
             {"Stability tables and diagrams",
              "Working knowledge and application of stability, trim and stress tables, diagrams "
              "and stress-calculating equipment: GM, list, free surface",
              {"stab.gm", "stab.list", "stab.fsc"},
              {
                  {"The officer of the watch reads KN for a given angle of heel from the cross "
                   "curves of stability. How does he find the righting lever GZ at that angle?",
                   "GZ = KN - KG x sin(heel)", "GZ = KN - KG x cos(heel)",
                   "GZ = KN + KG x sin(heel)", "GZ = KN - GM x sin(heel)",
                   "Stability booklet, cross curves (KN curves): KN is the righting lever "
                   "measured from the keel, so the lever from the actual centre of gravity is "
                   "GZ = KN - KG sin(heel), with KG corrected for free surface; plotting GZ "
                   "against heel gives the curve of statical stability.\nKey words: cross "
                   "curves, KN, GZ curve"},
                  {"The ship has a slack tank. How does the officer allow for it with the free "
                   "surface moment given in the tank tables?",
                   "Divide the free surface moment by the displacement to get the rise in G",
                   "Multiply the free surface moment by the displacement and add it to KM",
                   "Divide the free surface moment by the mass of liquid in the tank",
                   "Subtract the free surface moment from the ship's total moment of weights",
                   "Stability booklet and tank tables (2008 IS Code, guidance on stability "
                   "information): the virtual rise of G = sum of free surface moments / "
                   "displacement, added to the solid KG to give the fluid KG and the corrected "
                   "GM.\nKey words: free surface moment, virtual rise of G, fluid GM"},
                  {"With no weight shifted, the ship lies over to port, then flops over to lie at "
                   "the same angle to starboard. What does this show the officer?",
                   "She has a negative initial GM and is lying at an angle of loll",
                   "She has a large positive GM and is rolling in a beam swell",
                   "Cargo has shifted to port and back again to starboard",
                   "Her port and starboard tanks are leaking into each other",
                   "Ship stability: with G above M the upright ship is unstable and heels until "
                   "the righting lever becomes zero at the angle of loll, to either side; unlike "
                   "a list from an off-centre weight, it is cured by lowering G, never by "
                   "transferring weight across.\nKey words: angle of loll, negative GM, "
                   "list"},
                  {"Over several days the ship's rolling period becomes noticeably longer, with no "
                   "change in the sea. What does this tell the officer about her GM?",
                   "GM has decreased and the ship is becoming more tender",
                   "GM has increased and the ship is becoming stiffer",
                   "GM is unchanged, as the rolling period depends only on the sea",
                   "GM has become negative and the ship will capsize at once",
                   "2008 IS Code, weather criterion: the rolling period is T = 2CB / (GM)^0.5, so "
                   "a longer period means a smaller GM, for example from fuel used low down, "
                   "water absorbed by deck cargo or ice; the officer reports it to the "
                   "master.\nKey words: rolling period, GM, tender ship"},
              }},
             {"Draught and load lines",
              "Draught and displacement: TPC, fresh water allowance, load line marks",
              {"stab.tpc", "stab.fwa", "stab.loadline_marks"},
              {
                  {"On metric draught marks, which part of a figure marks the draught it shows?",
                   "The bottom edge of the figure", "The top edge of the figure",
                   "The middle of the figure",
                   "The bottom edge for even figures, the top edge for odd ones",
                   "Draught marks (classification rules): metric figures are 10 cm high and "
                   "spaced 10 cm apart, the lower edge of each giving the draught it shows; the "
                   "water level is read between figures by estimating the part of 10 cm "
                   "covered.\nKey words: draught marks, metric figures, reading draught"},
                  {"The ship is lying in a swell and her draught marks rise and fall. How does the "
                   "officer read the draught?",
                   "He takes the mean of the highest and lowest readings seen",
                   "He takes the highest reading, as the safe value",
                   "He takes the lowest reading, as the water settles there",
                   "He waits for a single calm moment and reads it once",
                   "Draught reading practice (draught surveys): with the water surging up and "
                   "down the marks, several highest and lowest readings are observed and "
                   "averaged, ideally from a boat or a stilling tube close to the mark.\nKey "
                   "words: reading draught, swell, mean reading"},
                  {"Why does the TPC given in the hydrostatic tables usually increase as the "
                   "draught increases?",
                   "The waterplane area grows as the hull flares towards the deck",
                   "The ship's KG rises as more cargo is loaded, so each tonne counts more",
                   "The density of the water increases with depth",
                   "The freeboard falls, so each tonne has less effect",
                   "Hydrostatics: TPC = waterplane area x density / 100, so it follows the area "
                   "of the waterplane, which in most hull forms widens with draught; the tables "
                   "give TPC for each draught.\nKey words: TPC, waterplane area, hydrostatic "
                   "tables"},
                  {"The ship lies in dock water of density 1.010 t/m3. Compared with sea water of "
                   "1.025 t/m3, how does she float at the same displacement?",
                   "Deeper, as she must displace a larger volume of the less dense water",
                   "Higher, as fresher water gives more buoyancy per cubic metre",
                   "At the same draught, as displacement alone sets the draught",
                   "Deeper forward and higher aft, as density changes the trim only",
                   "Archimedes' principle and the Load Line Convention's fresh water allowance: "
                   "the displacement is fixed, so in less dense water a larger volume, and a "
                   "greater draught, is needed; the draught reading is therefore always taken "
                   "with the dock water density.\nKey words: density, draught, buoyancy"},
              }},
             {"Partial loss of intact buoyancy",
              "Fundamental actions in the event of partial loss of intact buoyancy",
              {},
              {
                  {"In the lost buoyancy method of damage stability, how is a bilged compartment "
                   "treated?",
                   "As no longer giving buoyancy, with the displacement unchanged",
                   "As a weight of water added to the ship, so that the displacement increases",
                   "As a tank whose free surface is ignored because it is open to the sea",
                   "As still buoyant, since the water inside it is at sea level",
                   "Ship stability: the lost buoyancy (constant displacement) method removes the "
                   "bilged volume from the buoyant hull; the added weight method treats the "
                   "floodwater as cargo; both give the same final waterline.\nKey words: lost "
                   "buoyancy, added weight, bilging"},
                  {"What does the permeability of a compartment express?",
                   "The share of its volume that floodwater can occupy",
                   "The rate at which sea water flows into it through a hole of given size",
                   "The share of its volume taken up by the cargo, stores and structure",
                   "The pressure its watertight boundaries can withstand before failing",
                   "Ship stability and SOLAS II-1: permeability is the proportion of the "
                   "immersed volume of a space that can be occupied by water; cargo and "
                   "structure take up the rest.\nKey words: permeability, flooding"},
                  {"Under SOLAS II-1 regulation 7-3, what permeability is assumed for a "
                   "machinery space in the damage stability calculation?",
                   "0.85", "0.95", "0.60", "0.70",
                   "SOLAS II-1/7-3: permeabilities of 0.60 for stores, 0.85 for machinery, 0.95 "
                   "for accommodation and void spaces, with values for cargo and liquids by "
                   "draught.\nKey words: permeability, machinery space, 0.85"},
                  {"A compartment right forward is bilged. How does the ship's trim usually "
                   "change?",
                   "She trims further by the head",
                   "She trims further by the stern, since the stern rises less than the bow",
                   "The trim does not change; she only sinks bodily",
                   "She trims by the stern, as the centre of flotation moves forward",
                   "Ship stability: losing buoyancy forward moves the centre of buoyancy aft of G "
                   "and gives a trimming moment by the head, besides the bodily sinkage.\nKey "
                   "words: bilging, trim, sinkage"},
                  {"The ship is holed and one compartment is flooding. What does the officer of "
                   "the watch do first, after raising the alarm?",
                   "Close the watertight doors and openings and report the flooding",
                   "Start pumping ballast into the opposite side at once to correct any list",
                   "Open the cross-flooding valves of every compartment on both sides",
                   "Increase speed to reach port before the flooding spreads further",
                   "SOLAS II-1 (damage control information, regulation 19) and the muster list: "
                   "limit the flooding to the damaged compartment, find its extent by soundings, "
                   "and leave corrective ballasting to the master's decision.\nKey words: "
                   "flooding, watertight closures"},
              }},
             {"Watertight integrity",
              "Fundamentals of watertight integrity",
              {},
              {
                  {"What is the difference between \"weathertight\" and \"watertight\"?",
                   "Weathertight keeps out water in any sea; watertight also resists a head of "
                   "water",
                   "Weathertight resists a head of water; watertight only keeps out rain and "
                   "spray on deck",
                   "They mean the same, but weathertight is used only for hatch covers on deck",
                   "Watertight applies only above the freeboard deck, weathertight only below it",
                   "Load Line Convention Annex I regulation 3: weathertight means water will not "
                   "penetrate the ship in any sea conditions; SOLAS II-1/2: watertight means "
                   "preventing the passage of water in any direction under the head of water "
                   "likely in intact and damaged conditions.\nKey words: "
                   "weathertight, watertight"},
                  {"What is a chalk test of a hatch cover used to check?",
                   "That the compression bar meets the rubber packing all round",
                   "That the steel of the hatch coaming has not cracked at its corners",
                   "That the hatch cover cleats are tightened to the right torque everywhere",
                   "That no water is inside the hatch cover pontoons after heavy weather",
                   "Hatch cover maintenance: chalk on the compression bar marks the packing when "
                   "the cover is closed; a gap in the chalk line shows where the seal is not "
                   "made; a hose or ultrasonic test checks tightness.\nKey words: chalk test, "
                   "compression bar, packing"},
                  {"What is the purpose of the deadlight of a sidescuttle below the freeboard "
                   "deck?",
                   "To close the opening watertight if the glass is broken",
                   "To let light into the space when the sidescuttle is closed at night",
                   "To allow ventilation of the cabin when the glass is kept closed in bad weather",
                   "To stop the sidescuttle's glass from misting in cold weather at sea",
                   "Load Line Convention Annex I regulation 23: sidescuttles in spaces below the "
                   "freeboard deck have efficient hinged inside deadlights, which can be closed "
                   "and secured watertight.\nKey words: deadlight, sidescuttle"},
                  {"On a passenger ship, how often must the watertight doors in use at sea be "
                   "operated?",
                   "Daily", "Weekly", "Monthly", "Before every departure only",
                   "SOLAS II-1/21: watertight doors in use at sea are operated daily, and drills "
                   "in operating watertight doors, sidescuttles and valves are held weekly.\nKey "
                   "words: watertight doors, daily operation"},
                  {"Before the ship goes to sea, which openings does the officer of the watch "
                   "check are closed and secured?",
                   "Hatches, doors, ventilators and air pipes leading to spaces below deck",
                   "Only the doors of the accommodation, since hatches are checked in port only",
                   "Only the engine room skylight, since it is the largest opening on deck",
                   "Only the sidescuttles of the crew cabins, which are opened most often",
                   "Load Line Convention Annex I (regulations 12 to 23) and SOLAS: openings in "
                   "the weathertight and watertight boundaries must be closed before sailing, "
                   "since the ship's stability and freeboard assume it.\nKey words: "
                   "closures, freeboard deck, seaworthiness"},
              }},
             {"Principal structural members",
              "The principal structural members of a ship and the proper names of its parts",
              {},
              {
                  {"What is the garboard strake?", "The strake of bottom plating next to the keel",
                   "The uppermost strake of side shell plating, next to the deck",
                   "The strake of plating at the turn of the bilge amidships",
                   "The strake of deck plating that joins the side shell plating",
                   "Ship construction: the garboard strake lies either side of the keel; the "
                   "sheer strake is the top strake of the side shell; the stringer plate is the "
                   "outer strake of deck plating.\nKey words: garboard strake, keel"},
                  {"What is the stringer plate of the strength deck?",
                   "The outermost strake of deck plating, joined to the sheer strake",
                   "The uppermost strake of the side shell plating, at the deck edge amidships",
                   "A fore-and-aft member in the double bottom beside the centre girder",
                   "A horizontal stiffener fitted to the side shell in the fore peak only",
                   "Ship construction: the stringer plate and the sheer strake meet at the deck "
                   "edge (gunwale), where longitudinal bending stresses are highest, so both are "
                   "heavier than the plating next to them.\nKey words: stringer plate, sheer "
                   "strake, deck edge"},
                  {"What are floors in a ship's double bottom?",
                   "Transverse plates joining the bottom shell to the inner bottom",
                   "The plates of the inner bottom that form the floor of the hold",
                   "Longitudinal girders running along each side of the centre girder",
                   "The lowest decks of the accommodation used for stores",
                   "Ship construction: floors are transverse members at frame spaces in the "
                   "double bottom; the centre and side girders run fore and aft; the inner bottom "
                   "(tank top) forms the floor of the hold.\nKey words: floors, double bottom"},
                  {"What is the purpose of the bilge keels?", "To reduce the ship's rolling",
                   "To protect the bottom plating when the ship takes the ground",
                   "To strengthen the ship's bottom against hogging and sagging stresses",
                   "To guide the flow of water smoothly into the propeller at the stern",
                   "Ship construction: bilge keels are fins along the turn of the bilge that damp "
                   "rolling; they are lightly attached so that damage does not tear the shell.\n"
                   "Key words: bilge keel, rolling"},
                  {"What is panting, and where is the structure strengthened against it?",
                   "In-and-out movement of the shell plating, strengthened at the ends",
                   "Vertical bending of the whole hull, strengthened by the deck amidships",
                   "Slamming of the flat bottom forward, strengthened only in the engine room",
                   "Twisting of the hull in quartering seas, strengthened at the hatch corners",
                   "Ship construction: varying water pressure as the ship pitches makes the shell "
                   "at bow and stern move in and out; panting beams, stringers and closer frames "
                   "resist it; pounding (slamming) is strengthened in the forward bottom.\nKey "
                   "words: panting, fore peak, stringers"},
              }},
         }},
        // F3-C17 "Monitor compliance with legislative requirements": the table's competence of
        // that name; its one row (the IMO conventions) is split by convention.
        {"deckoptc17",
         "A-II/1",
         {"deckmanc16"},
         {
             {"SOLAS", "Basic working knowledge of SOLAS", {"reg.solas"}},
             {"MARPOL",
              "Basic working knowledge of MARPOL",
              {"reg.marpol", "eng.oil_discharge", "eng.sulphur"}},
             {"Load Line Convention",
              "Basic working knowledge of the Load Line Convention",
              {"stab.loadline_marks"},
              {
                  {"Under the Load Line Convention, where is the centre of the load line disc "
                   "(Plimsoll ring) placed on the ship's side?",
                   "Amidships, below the deck line by the assigned summer freeboard",
                   "Amidships, below the deck line by the assigned tropical freeboard",
                   "At the forward perpendicular, below the deck line by the summer freeboard",
                   "Amidships, above the keel by the summer draught plus the FWA",
                   "Load Line Convention, Annex I, regulation 5: the disc is a ring crossed by a "
                   "horizontal line whose upper edge passes through its centre, placed amidships "
                   "at the assigned summer freeboard below the upper edge of the deck line "
                   "(regulation 4). The other load lines are measured from the disc's line.\n"
                   "Key words: load line disc, deck line, summer freeboard"},
                  {"A ship's load line marks include lines labelled LS, LT and LW beside the "
                   "usual ones. When do they apply?",
                   "When she carries a timber deck cargo under a timber freeboard",
                   "When she is light, to show the lightship draught at the end of discharge",
                   "When she loads liquid cargoes in deep tanks",
                   "When she trades on lakes and rivers of the loading country",
                   "Load Line Convention, Annex I, regulation 6 and chapter IV (timber "
                   "freeboards): ships assigned timber freeboards carry timber load lines "
                   "prefixed L (LS, LT, LW, LWNA, LF, LTF), usable only with a timber deck cargo "
                   "stowed and secured as the convention requires.\nKey words: timber load "
                   "lines, LS, timber freeboard"},
              }},
             {"STCW",
              "Basic working knowledge of STCW: certification, watchkeeping, hours of rest",
              {"reg.stcw", "safety.rest_hours"}},
             {"ISM and ISPS Codes",
              "Basic working knowledge of the ISM Code and the ISPS Code (safety management and "
              "security)",
              {"reg.codes"}},
         }},
    };
    return group;
}

}  // namespace velmor::bankgen
