// Syllabus of the deck management level: STCW Code Table A-II/2 (master and chief mate of
// ships of 500 gross tonnage or more), column "Knowledge, understanding and proficiency".
//
// Each competence lists its knowledge items: a short name, the row in our words, the templates
// and fact lists that serve it here, and the questions written for it. To add a question, add
// one Fact to its item's `facts`:
//     {"Question?", "Correct answer", "Wrong 1", "Wrong 2", "Wrong 3",
//      "Instrument, regulation and one or two sentences of reasoning.\nKey words: ..."},

#include <vector>

#include "templates.h"

namespace velmor::bankgen {

std::span<const Syllabus> deckManagementSyllabus() {
    static const std::vector<Syllabus> group = {
        // F1-C1 "Plan a voyage and conduct navigation": the table's competence of that name.
        {"deckmanc1",
         "A-II/2",
         {},
         {
             {"Voyage planning for all conditions",
              "Planning a voyage berth to berth and navigating it in all conditions: appraisal, "
              "planning, execution and monitoring; choice of route, charts and publications; "
              "distances, times and ETA",
              {},
              {
                  {"Under the IMO Guidelines for Voyage Planning (resolution A.893(21)), in which "
                   "order are the four stages of voyage planning carried out?",
                   "Appraisal, planning, execution, monitoring",
                   "Planning, appraisal, execution, monitoring",
                   "Appraisal, planning, monitoring, execution",
                   "Planning, execution, monitoring, debriefing and review",
                   "IMO resolution A.893(21), Guidelines for Voyage Planning: information is first "
                   "gathered and assessed (appraisal), then the detailed plan is drawn up "
                   "(planning), then carried out (execution) while the ship's progress is checked "
                   "against it (monitoring).\nKey words: appraisal, planning, execution, "
                   "monitoring"},
                  {"Which SOLAS regulation requires the master to ensure, before the ship proceeds "
                   "to sea, that the intended voyage has been planned using the appropriate charts "
                   "and publications?",
                   "SOLAS regulation V/34", "SOLAS regulation V/19", "SOLAS regulation V/27",
                   "SOLAS regulation IX/4",
                   "SOLAS V/34 (safe navigation and avoidance of dangerous situations) makes the "
                   "voyage plan a duty of the master, taking into account the IMO guidelines; V/19 "
                   "deals with carriage of equipment, V/27 with keeping charts and publications up "
                   "to date, and IX/4 with ISM certification.\nKey words: SOLAS V/34, voyage plan, "
                   "master"},
                  {"What span of the voyage should the voyage plan cover, according to IMO "
                   "resolution A.893(21)?",
                   "Berth to berth, including the waters where a pilot will be on board",
                   "From pilot station to pilot station, as the pilot plans the port waters",
                   "The open-sea passage only, from the sea buoy to the landfall",
                   "The passage from the last port of call to the next reporting point",
                   "IMO resolution A.893(21): the plan covers the whole voyage from berth to "
                   "berth, including the areas where a pilot will be used; the pilot's presence "
                   "does not relieve the master or the officer of the watch of their duties.\nKey "
                   "words: berth to berth, pilotage waters"},
                  {"At which stage of voyage planning is all information relevant to the intended "
                   "voyage gathered and its risks assessed?",
                   "Appraisal", "Planning", "Execution", "Monitoring",
                   "IMO resolution A.893(21): appraisal gathers the charts, publications, ship's "
                   "condition, weather, routeing and reporting information and judges the risks; "
                   "the detailed plan is drawn up only after it.\nKey words: appraisal"},
                  {"A chief mate asks whether the voyage plan still needs the master's approval "
                   "once the second officer has prepared it. Who answers for the voyage having "
                   "been planned?",
                   "The master, under SOLAS V/34", "The second officer who drew up the plan",
                   "The designated person ashore under the ISM Code",
                   "The pilot, for the waters where one is carried",
                   "SOLAS V/34.1: prior to proceeding to sea the master shall ensure that the "
                   "intended voyage has been planned. The plan is usually prepared by the "
                   "navigating officer, but the master approves it and remains responsible.\nKey "
                   "words: master, voyage plan approval"},
              }},
             {"Ocean tracks and sailings",
              "Plotting ocean tracks by acceptable methods: plane, parallel, Mercator, "
              "great-circle and composite sailings",
              {},
              {
                  {"How does a great circle (other than a meridian or the equator) appear on a "
                   "Mercator chart?",
                   "As a curve lying on the polar side of the rhumb line",
                   "As a straight line between the two positions",
                   "As a curve lying on the equatorial side of the rhumb line",
                   "As a straight line crossing every meridian at the same angle",
                   "Navigation, chart projections: a great circle crosses the meridians at "
                   "changing angles, so on a Mercator chart it is a curve bulging towards the "
                   "nearer pole; the straight line on a Mercator chart is the rhumb line.\nKey "
                   "words: great circle, Mercator, rhumb line"},
                  {"On which chart projection is a great circle a straight line, so that the "
                   "great-circle track can be drawn and transferred to the Mercator chart?",
                   "Gnomonic", "Mercator", "Transverse Mercator", "Any conformal projection",
                   "Navigation, chart projections: the gnomonic projection projects the Earth from "
                   "its centre, so every great circle is a straight line; points taken from it are "
                   "plotted on the Mercator chart and joined by rhumb lines.\nKey words: gnomonic "
                   "chart, great circle"},
                  {"Why is a composite sailing chosen instead of a great-circle track?",
                   "To keep the track below a limiting latitude, following that parallel between "
                   "two great circles",
                   "To steer one constant course from the departure all the way to the "
                   "destination, as on a rhumb line",
                   "To combine plane and Mercator sailing on a short coastal passage",
                   "To shorten the distance below that of the great circle by adding rhumb-line "
                   "legs",
                   "Navigation, sailings: when the great circle would take the ship into high "
                   "latitudes (ice, heavy weather), the composite track follows great circles to "
                   "the limiting latitude, that parallel, and a great circle onwards; it is the "
                   "shortest track that keeps to that limit, but longer than the great "
                   "circle.\nKey words: "
                   "composite sailing, limiting latitude"},
                  {"What is the vertex of a great circle?",
                   "Its point nearest the pole, where its course is 090° or 270°",
                   "Its point where it crosses the equator",
                   "Its point where its course is 000° or 180°",
                   "The mid-point of the great-circle track between departure and destination",
                   "Navigation, great-circle sailing: at the vertex the great circle reaches its "
                   "highest latitude and runs east-west; its latitude is needed to check that the "
                   "track does not go beyond a limiting latitude.\nKey words: vertex, great "
                   "circle"},
                  {"Which sailing uses the difference of meridional parts to find the rhumb-line "
                   "course between two positions?",
                   "Mercator sailing", "Parallel sailing", "Plane sailing", "Great-circle sailing",
                   "Navigation, sailings: tan course = d.long / DMP in Mercator sailing; plane "
                   "sailing uses departure and d.lat, parallel sailing departure along one "
                   "parallel.\nKey words: Mercator sailing, meridional parts"},
              }},
             {"Restricted waters",
              "Planning through restricted and shallow waters: under-keel clearance, squat, "
              "safety margins, chart scale and no-go areas",
              {"nav.ukc", "nav.squat"},
              {
                  {"In passage planning, what is a no-go area?",
                   "An area where the depth is too small for the ship's draught plus the required "
                   "under-keel clearance",
                   "An area where anchoring, fishing and dredging are all forbidden by the coastal "
                   "State in its waters",
                   "An area outside the range of the VTS radar",
                   "An area in which the pilot is not allowed to board or land",
                   "IMO resolution A.893(21) and passage planning practice: no-go areas are shaded "
                   "or marked on the chart or ECDIS from the expected draught, the height of tide "
                   "and the company's under-keel clearance, so that the track keeps clear of "
                   "them.\nKey words: no-go area, UKC"},
                  {"Which chart should the plan use for the passage through restricted waters?",
                   "The largest-scale chart available for the area",
                   "The smallest-scale chart covering the whole passage",
                   "The routeing chart of the ocean for that month",
                   "Any chart of the area, provided it has been corrected",
                   "IMO resolution A.893(21): the plan uses charts of appropriate scale; in "
                   "restricted waters the largest scale shows the most detail and gives the most "
                   "accurate positions.\nKey words: large-scale chart, restricted waters"},
                  {"In shallow water, how does squat change when the ship's speed through the "
                   "water is halved?",
                   "It falls to about a quarter", "It falls to about a half",
                   "It stays the same, as squat depends on depth", "It falls to about an eighth",
                   "Ship handling: squat varies about as the square of the speed through the "
                   "water, so halving the speed reduces it to about one quarter; reducing speed is "
                   "the master's main means of keeping the under-keel clearance.\nKey words: "
                   "squat, speed squared"},
                  {"Who sets the minimum under-keel clearance that the passage plan must keep?",
                   "The company, in its safety management system, for the master to apply",
                   "The pilot, for each port, on boarding the ship",
                   "The classification society, in the loading manual",
                   "The chart publisher, through the safety contour and the depth areas it shows "
                   "on each chart",
                   "ISM Code section 7 and IMO resolution A.893(21): the company's UKC policy "
                   "gives the minimum clearances for open water, channels and berths; the master "
                   "may set larger ones, and the plan marks where they cannot be kept.\nKey "
                   "words: UKC policy, passage plan"},
                  {"Why does a plan through narrow waters lay off courses, where possible, along "
                   "leading lines or transits?",
                   "A transit shows any cross-track error at once, without instruments",
                   "Leading lines are always dredged to the full depth of the channel",
                   "A transit removes the need for a pilot in the channel",
                   "Courses laid along transits need no allowance for the tidal stream or for the "
                   "wind",
                   "Passage planning: two charted marks in line give a position line free of "
                   "compass and radar errors; the eye sees at once when they open, so the ship "
                   "can be kept on the planned track.\nKey words: leading line, transit"},
                  {"Why does the master keep the planned track in a channel away from its edges, "
                   "even where the depth allows?",
                   "Bank effect, and a sheer or failure, would leave no room to recover",
                   "The edges of a channel are always shallower than charted",
                   "Buoys on the edges may not be lit at night",
                   "COLREG Rule 9 requires ships to keep to the middle of every channel",
                   "Passage planning in restricted waters: near the edge bank suction and "
                   "cushion act strongly and the ship has no margin if the steering or engine "
                   "fails; COLREG Rule 9 asks a ship to keep to the starboard side only as near "
                   "its outer limit as is safe and practicable.\nKey words: channel margin, bank "
                   "effect"},
              }},
             {"Meteorological conditions and ice",
              "Allowing for weather in the plan: weather routeing, seasonal conditions, heavy "
              "weather and navigation in or near ice",
              {},
              {
                  {"A master meets winds of Beaufort force 10 for which no storm warning has been "
                   "received. What does SOLAS V/31 require?",
                   "A danger message to ships nearby and to the competent authorities",
                   "An entry in the deck log book, and a report to the authorities at the next "
                   "port",
                   "A DSC distress alert, followed by a Mayday on channel 16",
                   "A report to the company only, which informs the flag State",
                   "SOLAS V/31.1: the master who meets dangerous ice, a dangerous derelict, a "
                   "tropical storm, severe ice accretion or winds of force 10 or above without a "
                   "warning must communicate the information by all means to ships in the vicinity "
                   "and to the competent authorities.\nKey words: SOLAS V/31, danger message"},
                  {"A shore-based weather routeing service recommends a route. Who decides the "
                   "route followed?",
                   "The master, whose professional judgement on safety prevails",
                   "The routeing service, whose recommendation is binding on the ship",
                   "The charterer, who has contracted the routeing service",
                   "The company's designated person ashore",
                   "SOLAS V/34-1 (master's discretion): no owner, charterer or other person may "
                   "prevent the master from taking any decision which in his professional "
                   "judgement is necessary for safe navigation; weather routeing is advice.\nKey "
                   "words: weather routeing, master's discretion"},
                  {"A ship loads in a Summer zone for a voyage that later enters a Winter seasonal "
                   "zone. Which load line limits her draught?",
                   "The Winter mark, reached by the time she enters that zone",
                   "The Summer mark, since she is loading in a Summer zone",
                   "The Winter mark at departure, whatever is used before the zone",
                   "The Tropical mark, less the fresh water allowance",
                   "International Convention on Load Lines, 1966, Article 12 with the zones of "
                   "Annex II: the load line of the zone or area she is in may not be submerged at "
                   "any time of the voyage, so she loads to a draught that comes down to the "
                   "Winter mark when she "
                   "enters that zone.\nKey words: seasonal zones, load line"},
                  {"What should the plan of an ocean passage in the tropical storm season provide "
                   "for?",
                   "Keeping well clear of storm areas, sea room, and monitoring warnings",
                   "The shortest great-circle route, since storms can be outrun at full speed",
                   "Keeping close to the coast to shelter from any storm",
                   "Sailing on a fixed track, with storm action left to the OOW",
                   "IMO resolution A.893(21) and SOLAS V/34: the plan allows for the seasonal "
                   "weather; near tropical revolving storms the ship needs sea room and up-to-date "
                   "warnings so that the master can alter route early.\nKey words: tropical storm "
                   "season, sea room"},
                  {"A master meets dangerous ice on or near the planned track. Which information "
                   "must his danger message give under SOLAS V/32?",
                   "Kind of ice, its position, and the UTC time and date of observation",
                   "The ship's cargo and draught, and her next port of call and its ETA",
                   "The air and sea temperatures only, with the barometer",
                   "The name of the master and the owners of the ship",
                   "SOLAS V/32 lists the contents of danger messages; for ice: the kind of ice "
                   "observed, its position, and the time (UTC) and date of observation, so that "
                   "other ships can avoid it.\nKey words: SOLAS V/32, ice report"},
              }},
             {"Restricted visibility",
              "Planning and conducting navigation in restricted visibility: speed, lookout, "
              "radar watch and the master's standing orders",
              {},
              {
                  {"In restricted visibility, what does COLREG Rule 19(b) require of a "
                   "power-driven vessel's engines?",
                   "That they be ready for immediate manoeuvre",
                   "That they be stopped until the visibility improves",
                   "That they be run at half the service speed",
                   "That they be on bridge control with the engineers off watch",
                   "COLREG Rule 19(b): every vessel proceeds at a safe speed adapted to the "
                   "circumstances of restricted visibility, and a power-driven vessel has her "
                   "engines ready for immediate manoeuvre.\nKey words: Rule 19, engines ready"},
                  {"By radar alone a ship detects a vessel 30° on her starboard bow, not "
                   "overtaking, and a close-quarters situation is developing. Which action does "
                   "Rule 19(d) say to avoid?",
                   "An alteration of course to port", "An alteration of course to starboard",
                   "A reduction of speed",
                   "A combined alteration to starboard and reduction of speed",
                   "COLREG Rule 19(d): so far as possible avoid an alteration to port for a vessel "
                   "forward of the beam, other than one being overtaken, and an alteration towards "
                   "a vessel abeam or abaft the beam.\nKey words: Rule 19(d), alteration to port"},
                  {"A vessel hears, apparently forward of her beam, the fog signal of another "
                   "vessel whose position she cannot see. What does Rule 19(e) require, unless no "
                   "risk of collision exists?",
                   "Reduce speed to the minimum at which she can keep her course",
                   "Alter course boldly to starboard and keep her speed",
                   "Sound five short blasts and keep her course and speed",
                   "Keep her course and speed as the vessel with the other on her port side",
                   "COLREG Rule 19(e): she reduces speed to the minimum at which she can be kept "
                   "on her course, takes all way off if necessary, and navigates with extreme "
                   "caution until the danger is over.\nKey words: Rule 19(e), fog signal forward "
                   "of the beam"},
                  {"Which factor of safe speed does Rule 6(b) add for a vessel with operational "
                   "radar?",
                   "Small vessels and ice may not be detected at an adequate range",
                   "The draught of the vessel in relation to the available depth",
                   "The state of visibility and the traffic density",
                   "At night, the presence of background light such as from shore lights",
                   "COLREG Rule 6(b) lists factors for vessels with operational radar: its "
                   "characteristics and limitations, the range scale in use, sea state and weather "
                   "effects, that small vessels, ice and floating objects may not be detected, and "
                   "so on; the others are Rule 6(a) factors for all vessels.\nKey words: Rule "
                   "6(b), safe speed, radar"},
                  {"When restricted visibility is encountered or expected, what does STCW Code "
                   "A-VIII/2 require of the OOW besides complying with COLREG?",
                   "Inform the master, post a lookout, show the lights and use the radar",
                   "Stop the engines and wait on the bridge for the master to take the conn",
                   "Call the chief engineer and anchor if depth allows",
                   "Change to manual steering and report to the coastal VTS",
                   "STCW Code A-VIII/2, part 4-1: in restricted visibility the OOW informs the "
                   "master, posts a proper lookout, exhibits navigation lights and operates and "
                   "uses the radar; the master's standing orders build on this.\nKey words: "
                   "restricted visibility, STCW A-VIII/2"},
              }},
             {"Traffic separation schemes and VTS areas",
              "Planning the passage through traffic separation schemes and vessel traffic "
              "service areas",
              {},
              {
                  {"How does COLREG Rule 10(c) require a vessel to cross a traffic lane?",
                   "On a heading as nearly as practicable at right angles to the traffic flow",
                   "On a course over the ground as nearly as practicable at right angles to the "
                   "traffic flow",
                   "At as small an angle to the traffic flow as practicable",
                   "At any angle, keeping clear of all vessels following the lane",
                   "COLREG Rule 10(c): the rule speaks of the heading, so that the crossing "
                   "vessel's aspect is clear to others and her time in the lane is least, whatever "
                   "the set.\nKey words: Rule 10(c), crossing, heading"},
                  {"Which vessel should not use an inshore traffic zone when she can safely use "
                   "the adjacent traffic lane (Rule 10(d))?",
                   "A 150 m cargo ship on passage past the area", "A sailing vessel",
                   "A vessel of less than 20 metres in length",
                   "A vessel bound for a pilot station within the zone",
                   "COLREG Rule 10(d): through traffic does not use an inshore traffic zone; "
                   "vessels under 20 m, sailing vessels, fishing vessels and vessels going to or "
                   "from a port, installation, pilot station or place within the zone may.\nKey "
                   "words: inshore traffic zone, Rule 10(d)"},
                  {"A ship must join a traffic lane from its side. How does Rule 10(b)(iii) say "
                   "she should do it?",
                   "At as small an angle to the traffic flow as practicable",
                   "At right angles to the general direction of traffic flow",
                   "At an angle of about 45° to the general direction of traffic flow",
                   "Only after reporting to the VTS and receiving its instruction",
                   "COLREG Rule 10(b)(iii): normally join or leave at the termination of the lane, "
                   "but when joining or leaving from either side do so at as small an angle as "
                   "practicable.\nKey words: joining a lane, Rule 10(b)"},
                  {"Does a power-driven vessel following a traffic lane have right of way over a "
                   "power-driven vessel crossing the lane?",
                   "No: Rule 10 does not relieve her of her duties under the other Rules",
                   "Yes: a vessel following a lane is always the stand-on vessel under Rule 10",
                   "Yes, but only in a scheme adopted by the IMO",
                   "Yes, once she has reported to the VTS of the scheme",
                   "COLREG Rule 10(a): the rule applies to IMO-adopted schemes and does not "
                   "relieve any vessel of her obligation under any other rule; two power-driven "
                   "vessels crossing apply Rule 15. Only some vessels (under 20 m, sailing, "
                   "fishing) must not impede one following a lane.\nKey words: Rule 10(a), "
                   "crossing situation"},
                  {"Under SOLAS V/12, where may a coastal State make the use of its vessel traffic "
                   "service mandatory?",
                   "Only within its territorial sea", "Throughout its exclusive economic zone",
                   "Within 200 nautical miles of its coast", "Only within the limits of its ports",
                   "SOLAS V/12.3: the use of VTS may be made mandatory only in sea areas within "
                   "the territorial seas of a coastal State; elsewhere ships are encouraged to "
                   "take part.\nKey words: SOLAS V/12, VTS, territorial sea"},
              }},
             {"Areas of extensive tidal effects",
              "Planning where tides and tidal streams are strong: tidal windows, heights of tide "
              "and rates of stream",
              {},
              {
                  {"In a passage plan, what is a tidal window?",
                   "The period when the height of tide gives at least the required UKC",
                   "The period of slack water at the port entrance",
                   "The time between high and low water at the standard port for the day",
                   "The days of spring tides in a lunar month",
                   "Passage planning (IMO resolution A.893(21)): where the charted depth is not "
                   "enough, the ship can pass only while the tide adds enough height for her "
                   "draught plus the under-keel clearance; the plan gives the earliest and latest "
                   "times.\nKey words: tidal window, UKC"},
                  {"Why does a passage plan through a shallow tidal area note whether the tides "
                   "are springs or neaps?",
                   "Springs give the greatest range and strongest streams, neaps the least",
                   "Springs give the least range and the weakest streams, neaps the greatest",
                   "Springs change only the times of high water, not the heights",
                   "Springs and neaps differ only in the direction of the streams",
                   "Tides: at springs (near new and full moon) sun and moon act together, so the "
                   "range and the rates of the tidal streams are greatest; at neaps they are "
                   "least.\nKey words: springs, neaps, range"},
                  {"On an Admiralty chart, what does the table for a tidal diamond give?",
                   "Stream direction and spring and neap rates for each hour from HW at a standard "
                   "port",
                   "Heights of tide for each hour before and after high water",
                   "Times of slack water and the greatest rate only",
                   "Direction and rate of the stream at mean tide only, for each day of the lunar "
                   "month",
                   "Tidal streams: the chart's tidal stream table gives, for each lettered "
                   "diamond, the direction (true) and the rates at springs and at neaps for every "
                   "hour from six before to six after HW at the standard port named.\nKey words: "
                   "tidal diamond, spring and neap rates"},
                  {"Why does the plan through an area of strong tidal streams give the course to "
                   "steer for each leg, not only the track?",
                   "The set of the stream must be allowed for to stay on the track",
                   "The course to steer is always the same as the track in tidal waters",
                   "The helmsman must steer by the track shown on the ECDIS only",
                   "Tidal streams affect only the speed, not the direction made good",
                   "Passage planning in tidal areas: the course to steer is found from the track, "
                   "the stream expected at that time and the speed through the water, and is "
                   "checked by fixes, since the stream changes hour by hour.\nKey words: course to "
                   "steer, tidal stream"},
                  {"Why does the master plan to pass a tidal race or overfalls near slack water?",
                   "Strong sets and steep breaking seas there can make the ship hard to handle",
                   "The depth over the race is less at slack water",
                   "Tidal races exist only at springs and vanish at neaps",
                   "Slack water is the only time such an area may be crossed under the COLREG and "
                   "local rules",
                   "Passage planning: where a strong stream meets a shoal, a headland or an "
                   "opposing wind, the sea becomes steep and confused and the sets are strong "
                   "and variable; timing the passage near slack water avoids the worst.\nKey "
                   "words: tidal race, overfalls, slack water"},
                  {"The barometer is well above average while the ship must cross a bar near low "
                   "water. Why does the master keep a larger margin on the predicted height?",
                   "High pressure lowers the sea level, by about 1 cm for each hPa",
                   "High pressure raises the sea level, so the margin is not needed",
                   "Pressure has no effect on the height of tide, only on its time",
                   "High pressure causes squat to double in shallow water",
                   "Tides: predictions assume average pressure; a high pressure depresses the "
                   "sea surface about 1 cm per hPa above average, and offshore winds may lower it "
                   "further, so the actual height may be less than predicted.\nKey words: "
                   "barometric effect, height of tide"},
              }},
             {"Ships' routeing",
              "Routeing in accordance with the IMO General Provisions on Ships' Routeing: "
              "routeing measures, deep-water routes, areas to be avoided, precautionary areas",
              {},
              {
                  {"Under SOLAS V/10, which body is recognised as the only international body for "
                   "adopting ships' routeing systems?",
                   "The International Maritime Organization",
                   "The International Hydrographic Organization",
                   "The International Association of Marine Aids to Navigation and Lighthouse "
                   "Authorities",
                   "The coastal State's hydrographic office",
                   "SOLAS V/10.2: IMO is recognised as the only international body for developing "
                   "guidelines, criteria and regulations on an international level for ships' "
                   "routeing systems; coastal States submit proposals to it.\nKey words: SOLAS "
                   "V/10, IMO, routeing"},
                  {"Which routeing measure is a route within defined limits accurately surveyed "
                   "for clearance of the sea bottom and submerged obstacles as shown on the chart?",
                   "A deep-water route", "A recommended track", "A two-way route",
                   "A recommended route",
                   "IMO General Provisions on Ships' Routeing: a deep-water route is surveyed for "
                   "clearance of the bottom and obstacles, for ships whose draught needs it.\nKey "
                   "words: deep-water route"},
                  {"A chart shows an IMO-adopted area to be avoided on the planned route. What "
                   "does it mean for the master?",
                   "All ships, or the classes named, should avoid the area",
                   "Ships may enter it only with a pilot on board",
                   "Ships may pass through it but must not anchor in it",
                   "Ships may pass through it at reduced speed with a report to the VTS",
                   "IMO General Provisions on Ships' Routeing: an area to be avoided is one where "
                   "navigation is particularly hazardous or where it is exceptionally important to "
                   "avoid casualties, and which all ships or certain classes of ships should "
                   "avoid; a no-anchoring area is another measure.\nKey words: area to be avoided"},
                  {"Which routeing measure has no defined width, is for the convenience of ships "
                   "in transit and is often marked by centreline buoys?",
                   "A recommended route", "A recommended track", "A two-way route",
                   "A deep-water route",
                   "IMO General Provisions on Ships' Routeing: a recommended route is of undefined "
                   "width; a recommended track is one specially examined to be free of dangers; a "
                   "two-way route has defined limits with two-way traffic.\nKey words: recommended "
                   "route"},
                  {"How does traffic move in a roundabout adopted under the IMO General Provisions "
                   "on Ships' Routeing?",
                   "Counter-clockwise around the separation point or zone",
                   "Clockwise around the separation point or zone",
                   "In either direction, keeping the separation zone on the starboard side",
                   "Straight across the separation zone at right angles",
                   "IMO General Provisions on Ships' Routeing: a roundabout is a separation point "
                   "or circular separation zone and a circular traffic lane; traffic is separated "
                   "by moving counter-clockwise around it.\nKey words: roundabout, "
                   "counter-clockwise"},
              }},
             {"Ship reporting and VTS procedures",
              "Reporting in accordance with the IMO General Principles for Ship Reporting "
              "Systems and with VTS procedures: report types, contents and when to send them",
              {},
              {
                  {"The ship enters the area of a ship reporting system adopted by IMO. What does "
                   "SOLAS V/11 require of the master?",
                   "Comply with the system and report the information it asks for",
                   "Report only if the ship carries dangerous or polluting goods",
                   "Report only if he wishes, as adopted systems are recommendations only",
                   "Report to the flag State, which passes the report on",
                   "SOLAS V/11.7: the master of a ship complies with the requirements of adopted "
                   "ship reporting systems and reports to the appropriate authority all "
                   "information required.\nKey words: SOLAS V/11, ship reporting system"},
                  {"In the standard format of IMO resolution A.851(20), which report does a ship "
                   "send when her route changes from the one in her sailing plan?",
                   "A deviation report (DR)", "A position report (PR)", "A final report (FR)",
                   "A new sailing plan (SP)",
                   "IMO resolution A.851(20), General principles for ship reporting systems: a "
                   "deviation report is sent when the position varies significantly from that "
                   "predicted by the sailing plan or the route changes.\nKey words: deviation "
                   "report, A.851(20)"},
                  {"Under IMO resolution A.851(20), when must a ship send a dangerous goods report "
                   "(DG)?",
                   "When packaged dangerous goods are lost or likely to be lost overboard",
                   "Before entering any port with packaged dangerous goods on board, 24 hours "
                   "ahead",
                   "Whenever dangerous goods are loaded at a port of call",
                   "Only when a fire on board involves dangerous goods",
                   "IMO resolution A.851(20) and MARPOL Protocol I: a DG report is required on an "
                   "incident involving the loss or likely loss overboard of packaged dangerous "
                   "goods, including in freight containers, portable tanks and vehicles.\nKey "
                   "words: DG report, loss overboard"},
                  {"What is AMVER?",
                   "A voluntary worldwide reporting system run by the US Coast Guard",
                   "A mandatory IMO ship reporting system for ships crossing the North Atlantic",
                   "A GMDSS satellite system for sending distress alerts",
                   "The vessel traffic service of United States ports",
                   "AMVER (Automated Mutual-assistance Vessel Rescue system): ships send sailing "
                   "plans and position reports so that rescue coordination centres can find ships "
                   "near a distress; taking part is voluntary.\nKey words: AMVER, voluntary "
                   "reporting"},
                  {"A VTS operator advises a ship to alter course. Who decides and answers for her "
                   "navigation?",
                   "The master, as VTS advice does not relieve him",
                   "The VTS operator, who has the wider traffic picture",
                   "The pilot, whenever the ship is inside a VTS area",
                   "The VTS authority, once the ship has reported in",
                   "SOLAS V/12 and the IMO Guidelines for Vessel Traffic Services: decisions on "
                   "the actual navigation and manoeuvring of the ship remain with the master, even "
                   "when the VTS gives information, advice or instructions.\nKey words: VTS, "
                   "master's responsibility"},
              }},
         }},
        // F1-C2 "Determine position and the accuracy of resultant fix by any means": the table's
        // competence of that name; its one row (position in all conditions) is split by means.
        {"deckmanc2",
         "A-II/2",
         {},
         {
             {"Celestial observations",
              "Position by celestial observations: sextant altitude corrections, sight "
              "reduction, intercept, meridian altitude and pole star latitude, position lines",
              {},
              {
                  {"Which corrections turn a sextant altitude of the sun's lower limb into its "
                   "true altitude?",
                   "Index error, dip, then refraction, semi-diameter and parallax",
                   "Index error and dip only, as the other corrections cancel out",
                   "Dip, refraction and semi-diameter, as index error is set to zero at sea",
                   "Index error, refraction and parallax, without dip for a sea horizon",
                   "Celestial navigation (Nautical Almanac altitude correction tables): index "
                   "error corrects the instrument, dip the height of eye, and the total correction "
                   "combines refraction, semi-diameter and parallax to reach the centre seen from "
                   "the Earth's centre.\nKey words: sextant corrections, true altitude"},
                  {"Why is dip subtracted from a sextant altitude?",
                   "The eye above sea level sees the horizon below the true horizontal",
                   "Refraction lifts the body above its true position in the sky",
                   "The ship's roll tilts the horizon downwards at the moment of the sight",
                   "The body is seen from the Earth's surface, not from its centre",
                   "Celestial navigation: from a height of eye the visible horizon is depressed "
                   "below the horizontal through the eye, so the measured altitude is too large by "
                   "the dip; refraction and parallax are other corrections.\nKey words: dip, "
                   "height of eye"},
                  {"In the intercept method, the true altitude is greater than the calculated "
                   "altitude. How is the intercept laid off?",
                   "Towards the body, along its azimuth",
                   "Away from the body, along the reversed azimuth",
                   "Along the position line, from the chosen position",
                   "Towards the body, along the ship's course",
                   "Celestial navigation (Marcq St Hilaire): a greater true altitude means the "
                   "observer is nearer the body's geographical position than the chosen position, "
                   "so the intercept goes towards the body (\"true greater, towards\").\nKey "
                   "words: intercept, towards"},
                  {"How is the astronomical position line drawn once the intercept has been laid "
                   "off?",
                   "At right angles to the azimuth, through the intercept terminal point",
                   "Along the azimuth, through the chosen position",
                   "Parallel to the ship's course, through the intercept terminal point",
                   "At right angles to the ship's course, through the chosen position",
                   "Celestial navigation: the position line is a short part of the circle of equal "
                   "altitude, whose radius lies along the azimuth, so it is drawn perpendicular to "
                   "the azimuth through the intercept terminal point.\nKey words: position line, "
                   "azimuth"},
                  {"Why does the corrected altitude of Polaris give the observer's latitude "
                   "closely?",
                   "Polaris lies near the celestial pole, whose altitude equals the latitude",
                   "Polaris is the brightest star in the sky, so its altitude needs no corrections",
                   "Polaris has a declination equal to the observer's latitude",
                   "Polaris moves along the ecliptic, as the sun does",
                   "Celestial navigation: the altitude of the celestial pole equals the latitude; "
                   "Polaris is within about a degree of the pole, and the Nautical Almanac's Pole "
                   "Star tables correct for that small distance.\nKey words: Polaris, pole star "
                   "latitude"},
                  {"Why are star sights taken in morning and evening twilight?",
                   "Only then are both the stars and a clear horizon visible",
                   "Refraction is zero while the sun is below the horizon",
                   "Star positions are tabulated in the almanac only for twilight",
                   "The stars are then all on the observer's meridian",
                   "Celestial navigation: a sextant needs both the body and the horizon; at night "
                   "the horizon cannot be seen, by day the stars cannot, so star sights are taken "
                   "in twilight.\nKey words: twilight, star sights"},
                  {"Why does the meridian altitude of the sun give the latitude directly?",
                   "At meridian passage the body bears north or south, so the position line is a "
                   "parallel of latitude",
                   "At noon the sun's declination is always zero",
                   "At noon refraction is zero, so no corrections are needed",
                   "At noon the sun bears due east or west of the observer, so the sight gives "
                   "longitude as well",
                   "Celestial navigation: on the meridian the azimuth is 000° or 180°, so the "
                   "position line runs east-west; latitude = zenith distance ± declination, "
                   "without working a full sight.\nKey words: meridian altitude, latitude"},
                  {"Why is a fix from three or more stars at twilight generally more reliable "
                   "than a sun-run-sun fix?",
                   "The stars are observed together, so no run between sights carries error",
                   "Star altitudes need no correction for dip",
                   "Stars have no declination, so the sight is simpler",
                   "Twilight is the only time of day at which a sextant can be used accurately on "
                   "a moving ship",
                   "Celestial navigation: near-simultaneous position lines from bodies well "
                   "spread in azimuth give a fix free of errors in the course, speed and current "
                   "used to transfer a position line between sun sights.\nKey words: star fix, "
                   "running fix"},
              }},
             {"Terrestrial observations",
              "Position by terrestrial observations: bearings, ranges, transits, horizontal "
              "angles, rising and dipping distances, running fixes, and the estimated position "
              "between fixes allowing for set, drift and leeway",
              {},
              {
                  {"Why is a fix by horizontal sextant angles free from compass error?",
                   "It uses the angles between charted objects, not their bearings",
                   "The sextant is corrected for deviation before each observation",
                   "The angles are measured from true north by the sextant",
                   "The compass error cancels out when three objects are used",
                   "Terrestrial navigation: each horizontal angle between two charted marks gives "
                   "a position circle; two angles from three marks give a fix that does not use "
                   "the compass at all and is very accurate in pilotage waters.\nKey words: "
                   "horizontal sextant angles"},
                  {"What is the main weakness of a running fix?",
                   "Any error in the course and distance run between the bearings, including "
                   "current",
                   "It needs two different charted objects to be visible and identified at the "
                   "same time",
                   "It cannot be used unless the compass error is exactly known",
                   "It gives a position line only, never a fix",
                   "Terrestrial navigation: the first position line is transferred by the run "
                   "between observations; unknown set, leeway or a wrong speed move it, so the "
                   "fix is only as good as the dead reckoning between the bearings.\nKey words: "
                   "running fix, transferred position line"},
                  {"Why is a transit (two charted objects in line) valuable for checking the "
                   "compass?",
                   "Its true bearing is taken from the chart, without any observation error",
                   "It can be seen only when the compass is free of deviation",
                   "It gives a position circle, not a line",
                   "It needs no correction for the chart's horizontal datum when plotted with a "
                   "GNSS position",
                   "Terrestrial navigation: when the objects are in line the ship is on the "
                   "charted line, whose true bearing is known; comparing it with the compass "
                   "bearing at that moment gives the compass error.\nKey words: transit, compass "
                   "error"},
                  {"A compass bearing is 1° in error. By about how much is the position line "
                   "displaced at a distance of 6 miles?",
                   "About 0.1 mile", "About 1 mile", "About 0.01 mile", "About 0.6 mile",
                   "Terrestrial navigation: the displacement is the distance × tan(error), 6 × "
                   "tan 1° ≈ 0.1 mile; errors therefore grow with distance, so near objects are "
                   "preferred for bearings.\nKey words: bearing error, distance"},
                  {"When finding the distance off a lighthouse by vertical sextant angle, which "
                   "height is used?",
                   "The light's charted elevation, corrected for the height of tide at the time",
                   "The height of the tower from the list of lights, without correction",
                   "The observer's height of eye above the sea",
                   "The light's elevation, taken as a height above chart datum as printed on the "
                   "chart",
                   "Terrestrial navigation: elevations of lights on Admiralty charts are above "
                   "MHWS (or MHHW), not chart datum; the actual height above the sea is found by "
                   "allowing for the tide, and the distance = height / tan(angle).\nKey words: "
                   "vertical sextant angle, elevation"},
              }},
             {"Accuracy of the fix",
              "Assessing the accuracy of a fix with charts, notices to mariners and other "
              "publications: random and systematic errors, cocked hat, quality of chart data",
              {},
              {
                  {"Other things being equal, which angle of cut between two position lines gives "
                   "the most reliable fix?",
                   "90°", "30°", "150°", "About 10°",
                   "Navigation, accuracy of a fix: with the lines at right angles a given error in "
                   "either line moves the fix least; at fine angles of cut a small bearing error "
                   "moves the intersection a long way.\nKey words: angle of cut"},
                  {"Why is a third position line taken when fixing by cross bearings?",
                   "Two lines always meet, so only a third can show an error",
                   "Three bearings cancel out the compass error of the first two",
                   "A third bearing is needed to find the ship's speed",
                   "Two position lines cannot give a position on the chart",
                   "Navigation, accuracy of a fix: any two position lines intersect, however wrong "
                   "one of them is; a third line that passes through the intersection (or forms a "
                   "small cocked hat) gives confidence in the fix.\nKey words: three bearings, "
                   "cocked hat"},
                  {"On an ENC, which zone of confidence (CATZOC) shows the most accurate and "
                   "complete survey data?",
                   "A1", "A2", "B", "D",
                   "IHO S-57/S-101 ENC data quality: CATZOC A1 has the best position and depth "
                   "accuracy with full seafloor coverage; A2, B, C and D are successively less "
                   "reliable and U is unassessed. The master allows a larger safety margin where "
                   "the zone is poor.\nKey words: CATZOC, zone of confidence"},
                  {"A GNSS position is to be plotted on a paper chart whose horizontal datum is "
                   "not WGS 84. What must be done?",
                   "Apply the datum shift noted on the chart before plotting",
                   "Nothing: a GNSS position fits any chart datum",
                   "Apply the magnetic variation shown on the compass rose",
                   "Correct the position by the height of tide at that time",
                   "Navigation, charts: GNSS gives WGS 84 positions; where the chart uses another "
                   "datum, its note gives the latitude and longitude shifts to apply, otherwise "
                   "the plotted position may be wrong by hundreds of metres.\nKey words: "
                   "horizontal datum, WGS 84"},
                  {"Which error moves every bearing taken with the same compass by the same "
                   "amount?",
                   "A systematic error, such as an unknown gyro error",
                   "A random error from reading the card in a seaway",
                   "A blunder, such as a wrongly identified mark",
                   "A random error from timing the bearings in turn",
                   "Navigation, errors of observation: systematic errors act the same way on all "
                   "observations and are removed by finding and applying the error; random errors "
                   "scatter the lines; blunders are found by checking.\nKey words: systematic "
                   "error, random error"},
                  {"How can the master judge how far to trust the depths shown on a paper chart?",
                   "From the source diagram, with the dates and methods of the surveys",
                   "From the compass rose, which gives the year of the chart",
                   "From the chart's scale only, since larger scales are always surveyed",
                   "From the list of lights for the area",
                   "Navigation, chart reliability: the source diagram (or the ENC's zones of "
                   "confidence) shows when and how each area was surveyed; old lead-line surveys "
                   "may miss dangers between soundings.\nKey words: source diagram, survey "
                   "reliability"},
                  {"Why does the reliability of a dead reckoning position fall with time since "
                   "the last fix?",
                   "Errors in course, speed and unknown current add up with distance run",
                   "The compass error grows steadily with time at sea",
                   "The chart datum changes as the ship moves away from the fix",
                   "The log stops measuring the distance run after a few hours without a fix being "
                   "entered",
                   "Accuracy of the fix: a DR or EP position carries every error of the courses "
                   "and speeds used, and of set and leeway, so the area in which the ship may lie "
                   "grows until a new fix is obtained.\nKey words: dead reckoning, error "
                   "growth"},
              }},
             {"Electronic navigational aids",
              "Position by electronic aids (GNSS, differential and augmentation systems, radar): "
              "operating principles, limitations, sources of error, detecting misrepresented "
              "information and correcting it",
              {"radar.echo_range", "radar.horizon", "deck.radar"},
              {
                  {"What does a satellite-based augmentation system (SBAS, such as EGNOS or WAAS) "
                   "provide?",
                   "Corrections and integrity data for GNSS, broadcast by geostationary satellites",
                   "A separate constellation of navigation satellites in low orbit, intended to "
                   "replace GPS",
                   "Radar beacons on the coast that show on the ship's radar",
                   "Position reports of other ships relayed by satellite",
                   "Electronic navigational aids: SBAS monitors GNSS from ground stations and "
                   "broadcasts corrections and integrity messages over wide areas from "
                   "geostationary satellites, improving accuracy and giving warnings.\nKey words: "
                   "SBAS, EGNOS, augmentation"},
                  {"Which of these has IMO recognised as a component of the world-wide "
                   "radionavigation system?",
                   "Galileo", "EGNOS", "Inmarsat", "Cospas-Sarsat",
                   "IMO resolution A.1046(27), World-wide radionavigation system: satellite "
                   "systems such as GPS, GLONASS, BeiDou and Galileo are recognised for "
                   "navigation; EGNOS is an augmentation (SBAS), Inmarsat a communication system "
                   "and Cospas-Sarsat a distress alerting system.\nKey words: WWRNS, GNSS "
                   "recognition"},
                  {"A radar range of a low, sloping coast is used for a fix. Why may the range be "
                   "too great?",
                   "The echo may come from higher ground inland, not the charted coastline",
                   "Radar ranges are always shorter than the true distance",
                   "The radar beam bends downward and strikes the sea in front of the coast",
                   "Low coasts reflect only the S-band, which reads long",
                   "Electronic navigational aids, radar: a low beach gives a weak echo and may "
                   "not show; the first strong echo comes from rising land behind it, giving a "
                   "range too large; steep-to, identified targets are preferred.\nKey words: radar "
                   "range, low coast"},
                  {"On which band do IALA maritime DGNSS beacons broadcast their corrections?",
                   "The MF radiobeacon band, about 283.5–325 kHz", "VHF channel 70, by DSC",
                   "The L-band, from Inmarsat satellites",
                   "The NAVTEX frequency, 518 kHz, between the navigational warnings",
                   "Electronic navigational aids: IALA DGNSS reference stations broadcast "
                   "pseudorange corrections from marine radiobeacons in the 283.5–325 kHz band, "
                   "with a range of a few hundred miles.\nKey words: DGNSS beacons, MF"},
                  {"The DGNSS receiver shows that its corrections are older than the set limit. "
                   "What does it mean for the position?",
                   "The position is no better than uncorrected GNSS and may be flagged",
                   "The position is frozen at the last corrected fix",
                   "The receiver has switched to dead reckoning from the log",
                   "The corrections remain valid for another 24 hours, so the position keeps its "
                   "full accuracy",
                   "Electronic navigational aids: corrections lose value within minutes; when "
                   "their age exceeds the limit the receiver drops to plain GNSS mode and shows "
                   "it, and the accuracy assumed in the plan must be reconsidered.\nKey words: age "
                   "of corrections, DGNSS"},
                  {"A GNSS receiver switches from 3D to 2D mode. What does it mean for the "
                   "position?",
                   "Too few satellites are in use, a height is assumed, and the fix is less "
                   "reliable",
                   "The receiver is using differential corrections and is more accurate",
                   "The receiver has changed its horizontal datum from WGS 84 to the datum of the "
                   "chart in use",
                   "The position is shown in two decimal places instead of three",
                   "Electronic navigational aids: a 3D fix needs at least four satellites; with "
                   "three the receiver assumes the antenna height and gives a 2D fix, which "
                   "degrades with poor geometry or a wrong assumed height.\nKey words: 2D mode, "
                   "GNSS"},
              }},
         }},
        // F1-C3 "Determine and allow for compass errors": the table's competence of that name.
        {"deckmanc3",
         "A-II/2",
         {},
         {
             {"Magnetic compass errors",
              "Determining and allowing for variation and deviation: true, magnetic and compass "
              "courses and bearings, the deviation card, variation from the chart",
              {"nav.compass_error", "nav.course_conversion", "nav.variation_update"},
              {
                  {"After which events does the master order the deviation of the magnetic "
                   "compass to be checked and a new card prepared if needed?",
                   "Structural repairs, a long time on one heading or carrying magnetic cargo",
                   "Only after a change of the ship's name or flag",
                   "Only at the renewal survey of the Cargo Ship Safety Equipment Certificate, "
                   "every five years",
                   "Each time the variation on the chart changes by 1°",
                   "Magnetic compass: the ship's magnetism changes with work on the hull, cargoes "
                   "of steel, lying long on one heading and large changes of latitude; the "
                   "deviation is then observed and the compass adjusted if needed.\nKey words: "
                   "deviation card, ship's magnetism"},
                  {"What causes heeling error in a magnetic compass?",
                   "The ship's magnetic fields move relative to the compass when she heels",
                   "The compass card tilting against its pivot",
                   "The liquid in the bowl lagging behind the ship's roll",
                   "The Earth's own magnetic field changing its direction as the ship rolls in a "
                   "seaway",
                   "Magnetic compass: when the ship heels, the ship's vertical permanent and "
                   "induced magnetism acquires a horizontal component at the compass; the heeling "
                   "error magnet under the compass corrects it.\nKey words: heeling error, "
                   "heeling magnet"},
                  {"Which correctors of the binnacle correct quadrantal deviation?",
                   "The soft iron spheres beside the compass", "The fore-and-aft permanent magnets",
                   "The heeling error magnet below the compass",
                   "The athwartships permanent magnets",
                   "Magnetic compass: quadrantal deviation comes from horizontal soft iron and "
                   "changes sign every 90°; the soft iron spheres (or plates) correct it, while "
                   "the permanent magnets correct semicircular deviation.\nKey words: quadrantal "
                   "deviation, spheres"},
                  {"Why is the magnetic compass's directive force weak near the magnetic poles?",
                   "The horizontal component of the Earth's magnetic field is small there",
                   "The variation there is always more than 90°",
                   "The compass liquid thickens in the cold",
                   "The vertical component of the field there is zero, so the card has nothing to "
                   "align with",
                   "Magnetic compass: the needles respond to the horizontal component H, which "
                   "falls towards the magnetic poles as the field dips steeply, so the compass "
                   "becomes sluggish and deviations larger.\nKey words: directive force, "
                   "horizontal component"},
                  {"Why is the standard magnetic compass sited on the centre line, high up and "
                   "clear of steel and electrical equipment?",
                   "To keep the deviation small and steady",
                   "So that it can be seen from both bridge wings",
                   "To keep the card clear of spray and rain",
                   "So that it can replace the gyro compass repeater on the wing",
                   "Magnetic compass (SOLAS V/19 and compass siting practice): the further the "
                   "compass is from iron and electrical fields, and the more symmetrical its "
                   "position, the smaller and more stable the deviation.\nKey words: compass "
                   "siting, deviation"},
                  {"The part of coefficient B (semicircular deviation greatest on east and west) "
                   "that comes from the ship's permanent magnetism is corrected by which "
                   "correctors?",
                   "The fore-and-aft permanent magnets", "The athwartships permanent magnets",
                   "The soft iron spheres", "The heeling error magnet",
                   "Magnetic compass adjustment: the permanent part of coefficient B is corrected "
                   "by fore-and-aft magnets and the part induced in vertical soft iron by the "
                   "flinders bar; C, greatest on north and south, is corrected by athwartships "
                   "magnets.\nKey words: coefficient B, fore-and-aft magnets"},
                  {"What is semicircular deviation, and how does it vary with heading?",
                   "Deviation from permanent magnetism and vertical iron, changing sign every 180°",
                   "Deviation from soft iron, changing sign every 90° of heading",
                   "Deviation that is the same on every heading",
                   "Deviation caused only when the ship heels, which changes sign with each roll",
                   "Magnetic compass: the ship's permanent magnetism gives a deviation that is "
                   "greatest on two opposite headings, of opposite sign; quadrantal deviation "
                   "from horizontal soft iron changes sign every 90°.\nKey words: semicircular "
                   "deviation"},
                  {"Why does the deviation of a newly built ship change during her first months "
                   "in service?",
                   "The magnetism gained on the building berth slowly decays and settles",
                   "The compass liquid takes months to reach its working density",
                   "The variation in the chart is corrected only after delivery",
                   "The gyro compass and radar gradually build up their own magnetic field round "
                   "the compass",
                   "Magnetic compass: hammering and welding in one heading on the berth give the "
                   "hull a magnetism part of which fades at sea; the compass is therefore checked "
                   "often and readjusted after the first months.\nKey words: sub-permanent "
                   "magnetism, new ship"},
                  {"After a large change of magnetic latitude, which part of the deviation "
                   "changes and is corrected by the flinders bar?",
                   "The part induced in vertical soft iron by the field's vertical component",
                   "The part caused by the ship's permanent magnetism",
                   "The quadrantal part caused by horizontal soft iron",
                   "The heeling error, which exists only when the ship heels and is corrected by "
                   "the spheres",
                   "Magnetic compass: vertical soft iron is magnetised by the vertical component "
                   "Z, which changes with magnetic latitude; correcting it with the flinders bar "
                   "keeps the deviation from changing as the ship changes latitude.\nKey words: "
                   "vertical soft iron, flinders bar"},
                  {"Why can electrical cables and equipment near the magnetic compass cause "
                   "deviation?",
                   "Direct current in them sets up a magnetic field at the compass",
                   "Alternating current in them magnetises the compass card permanently after a "
                   "few days",
                   "Cables are made of iron, which is strongly magnetic",
                   "Electrical equipment changes the local variation",
                   "Magnetic compass: a direct current produces a magnetic field that adds to the "
                   "ship's own at the compass, so DC cables are laid in go-and-return pairs and "
                   "equipment is kept at its marked safe distance.\nKey words: electrical "
                   "deviation, safe distance"},
                  {"Why is deviation observed on several evenly spaced headings when a compass is "
                   "adjusted?",
                   "Deviation changes with heading, so each heading gives a point of the card",
                   "The compass needs time to settle on each heading before it can be read to a "
                   "degree",
                   "The variation is different on each heading",
                   "Only the last heading observed is used for the card",
                   "Magnetic compass adjustment: the ship is swung through at least the cardinal "
                   "and quadrantal headings; the deviations observed give the coefficients and the "
                   "deviation card.\nKey words: swinging the ship, deviation card"},
                  {"Why is the variation taken from the compass rose nearest the ship's position "
                   "on the chart?",
                   "Variation differs from place to place; that rose gives it, with its annual "
                   "change",
                   "Each compass rose on a chart shows the ship's own deviation",
                   "Variation is the same over the whole chart, so any rose will do",
                   "The nearest rose is the only one corrected by Notices to Mariners",
                   "Magnetic compass errors: the rose states the variation for a given year and "
                   "its annual change; the value is brought up to date for the present year and "
                   "combined with the deviation to give the compass error.\nKey words: variation, "
                   "compass rose, annual change"},
              }},
             {"Gyro compass errors",
              "Determining and allowing for gyro error: high and low errors, applying them to "
              "courses and bearings",
              {"nav.gyro_bearing"},
              {
                  {"How often does STCW Code A-VIII/2 ask the officer of the watch to determine "
                   "the compass error at sea?",
                   "At least once a watch and, when possible, after a major course change",
                   "Once a day at noon, when the sun is on the meridian",
                   "Once every 24 hours, and after any repair or adjustment of the compass",
                   "Only when the compass is suspected of a fault",
                   "STCW Code A-VIII/2, part 4-1: the OOW determines the compass error at least "
                   "once a watch and, when possible, after any major alteration of course, and "
                   "compares the standard and gyro compasses frequently.\nKey words: compass error "
                   "each watch"},
                  {"What is the ballistic deflection of a gyro compass?",
                   "A temporary error when speed or course changes accelerate the gyro",
                   "A constant error that depends on the latitude only",
                   "An error due to the ship's rolling on intercardinal headings",
                   "An error due to a misaligned lubber line on the repeater",
                   "Gyro compass theory: a north-south acceleration from a change of speed or "
                   "course acts on the gyro's pendulous or gravity control and swings it off the "
                   "meridian for a time; damping and design keep it small.\nKey words: ballistic "
                   "deflection"},
                  {"Why are the ship's speed and latitude set on a gyro compass without automatic "
                   "correction?",
                   "To correct the speed error, which depends on speed, course and latitude",
                   "To correct the deviation caused by the ship's own permanent and induced "
                   "magnetism",
                   "To set the time the gyro takes to settle on the meridian",
                   "To correct the variation shown on the chart",
                   "Gyro compass theory: the speed (steaming) error grows with the northerly or "
                   "southerly component of speed and with latitude; setting speed and latitude "
                   "lets the corrector remove it. Gyros have no variation or deviation.\nKey "
                   "words: speed error, latitude correction"},
                  {"For the same course and speed, how does the speed (steaming) error of a gyro "
                   "compass change with latitude?",
                   "It increases as the latitude increases",
                   "It decreases as the latitude increases", "It does not depend on latitude",
                   "It changes sign on crossing the equator",
                   "Gyro compass errors: the error is about tan⁻¹(V cos course / (900 cos "
                   "latitude)) with V in knots, so it grows as cos latitude falls; it is largest "
                   "on northerly and southerly courses.\nKey words: speed error, latitude"},
                  {"On which headings is the rolling (intercardinal) error of a gyro compass "
                   "greatest?",
                   "On the intercardinal headings, such as 045° and 135°",
                   "On north and south headings", "On east and west headings",
                   "It is the same on all headings",
                   "Gyro compass errors: rolling sets up accelerations that affect the sensitive "
                   "element most on intercardinal headings; modern designs (twin gyros, liquid "
                   "ballistics, damping) reduce it.\nKey words: rolling error, intercardinal"},
                  {"The gyro compass reads 2° more than true (error 2° high). What is done to gyro "
                   "bearings before they are plotted?",
                   "2° is subtracted", "2° is added",
                   "2° is applied only to bearings east of north",
                   "Nothing, since 2° is within the allowed tolerance",
                   "Gyro compass errors: true = gyro − error when the gyro reads high, and true = "
                   "gyro + error when it reads low; the same correction applies to every bearing "
                   "and course taken from that gyro.\nKey words: gyro error high, applying "
                   "error"},
                  {"The latitude set on a gyro compass with manual correction is 20° wrong. What "
                   "results?",
                   "An error in heading, since the latitude-dependent corrections are wrong",
                   "No error, as latitude affects only the settling time",
                   "The gyro stops and must be restarted",
                   "An error only on east and west headings, never on north or south, which the "
                   "log corrects",
                   "Gyro compass errors: the speed error correction (and the damping error of "
                   "some designs) depends on latitude, so a wrong setting leaves an uncorrected "
                   "error, found by comparing with an azimuth or transit.\nKey words: latitude "
                   "setting, gyro error"},
              }},
             {"Compass error by observation",
              "Finding compass errors by transits, leading lines, azimuths and amplitudes of "
              "celestial bodies",
              {"nav.transit_error"},
              {
                  {"Which star is convenient for finding compass error at night in low northern "
                   "latitudes, because its azimuth is always close to 000°?",
                   "Polaris", "Sirius", "Canopus", "Vega",
                   "Celestial navigation: Polaris is within about a degree of the north celestial "
                   "pole, so its true azimuth is near 000° (tabulated in the Nautical Almanac); "
                   "comparing it with the compass bearing gives the error.\nKey words: Polaris "
                   "azimuth, compass error"},
                  {"When is the amplitude of the sun observed for compass error?",
                   "When its centre is on the celestial horizon, lower limb about a semi-diameter "
                   "above the visible horizon",
                   "When its lower limb touches the visible horizon",
                   "When its upper limb has just disappeared below the horizon",
                   "When the sun is on the observer's meridian at noon",
                   "Compass error by observation: the amplitude is computed for the body's centre "
                   "on the celestial horizon; by refraction and dip the sun then appears with its "
                   "lower limb about a semi-diameter above the visible horizon.\nKey words: "
                   "amplitude, theoretical rising"},
                  {"Why are azimuths of bodies at low altitude preferred for finding compass "
                   "error?",
                   "The azimuth mirror is nearly level, so the bearing is taken more accurately",
                   "Low bodies move faster in azimuth, giving a quicker observation with less "
                   "error from the roll",
                   "Refraction is smallest near the horizon",
                   "High bodies cannot be used with a gyro repeater at all",
                   "Compass error by observation: with a high body, any tilt of the azimuth "
                   "instrument gives a large bearing error; low altitudes give more accurate "
                   "bearings.\nKey words: azimuth, low altitude"},
                  {"Why must the time be noted accurately when taking an azimuth of the sun for "
                   "compass error?",
                   "The sun's true bearing changes with time and is computed for that instant",
                   "The compass error changes every minute at sea",
                   "The time is needed only for the log-book entry and the compass error book, not "
                   "for the working",
                   "The sun's declination is zero at the time of the azimuth",
                   "Compass error by observation: the true azimuth is calculated from the "
                   "body's LHA, declination and the latitude at the moment of observation; an "
                   "error of time gives a wrong true bearing and so a wrong compass error.\nKey "
                   "words: azimuth, time of observation"},
                  {"Why does the master require each compass error observation to be recorded "
                   "with the ship's heading?",
                   "Deviation varies with heading, so the record builds up the deviation on each "
                   "course",
                   "The heading is needed to correct the sun's declination",
                   "Port State control checks only the headings recorded",
                   "The gyro error changes sign with each heading and must be recorded beside the "
                   "magnetic error",
                   "Compass error by observation (STCW Code A-VIII/2 and bridge practice): "
                   "recorded errors of the magnetic compass on various headings show whether the "
                   "deviation card is still correct.\nKey words: compass error record, "
                   "deviation"},
                  {"From which direction is the amplitude of a body measured?",
                   "From true east at rising, or true west at setting",
                   "From true north, measured clockwise",
                   "From the ship's head, measured to port or starboard like a relative bearing",
                   "From the observer's meridian at noon",
                   "Compass error by observation: the amplitude is the angle between the prime "
                   "vertical (east or west) and the body's bearing at theoretical rising or "
                   "setting, named towards its declination, e.g. E 12° N.\nKey words: amplitude, "
                   "prime vertical"},
                  {"What is an advantage of an amplitude over an azimuth for finding compass "
                   "error?",
                   "It needs only the latitude and declination, not the time or hour angle",
                   "It can be taken at any time of day, whatever the altitude of the body",
                   "It needs no correction for deviation",
                   "It is taken with the body high in the sky",
                   "Compass error by observation: sin amplitude = sin declination / cos latitude, "
                   "so no accurate time or hour angle is needed; it is taken at rising or "
                   "setting.\nKey words: amplitude, declination"},
                  {"At anchor in a known position, how can the compass error be found from the "
                   "chart?",
                   "Compare the compass bearing of a distant charted object with its charted "
                   "true bearing",
                   "Compare the ship's heading with the anchor cable's direction",
                   "Read the variation from the compass rose only",
                   "Compare two compass bearings of the same object taken an hour apart as the "
                   "ship swings at anchor",
                   "Compass error by observation: from a known position the true bearing of a "
                   "conspicuous charted object is measured on the chart; the difference from "
                   "the observed bearing is the compass error.\nKey words: bearing of a distant "
                   "object, compass error"},
                  {"Which instrument is fitted on a compass or repeater to take azimuths of "
                   "celestial bodies?",
                   "An azimuth circle or azimuth mirror", "A pelorus without any sighting vanes",
                   "A station pointer", "A stadimeter",
                   "Compass error by observation: the azimuth circle (with mirror and prism) "
                   "reflects the body onto the card so that its bearing can be read; the station "
                   "pointer plots horizontal angles and the stadimeter measures distance.\nKey "
                   "words: azimuth circle, azimuth mirror"},
              }},
             {"Principles of magnetic and gyro compasses",
              "How the magnetic compass and the gyro compass work: ship's magnetism, correctors, "
              "gyroscopic inertia and precession, speed, latitude and ballistic errors",
              {"deck.compass"},
              {
                  {"Which two properties of a free gyroscope does the gyro compass use?",
                   "Gyroscopic inertia (rigidity in space) and precession",
                   "Magnetic induction and precession",
                   "Gyroscopic inertia and the Earth's magnetic field",
                   "Centrifugal force and the Coriolis effect",
                   "Gyro compass principles: a spinning rotor keeps its axis fixed in space "
                   "(gyroscopic inertia) and moves at right angles to an applied torque "
                   "(precession); controlled precession keeps the axis in the meridian.\nKey "
                   "words: gyroscopic inertia, precession"},
                  {"Why does a free gyroscope not point north by itself?",
                   "It keeps its direction in space, so the Earth's rotation makes it drift and "
                   "tilt",
                   "It is attracted towards the magnetic pole and not the true pole, so it needs a "
                   "variation correction",
                   "Its rotor speed falls slowly with time",
                   "It points north only when the ship is stopped",
                   "Gyro compass principles: seen from the Earth a free gyroscope drifts and "
                   "tilts; gravity control makes it precess towards the meridian and damping "
                   "settles it there.\nKey words: free gyroscope, drift and tilt"},
                  {"How is a gyroscope made north-seeking in a gyro compass?",
                   "Gravity control makes the tilting axis precess towards the meridian",
                   "A small magnet fixed on the rotor aligns it with the magnetic meridian, "
                   "corrected for variation",
                   "The rotor is spun faster whenever the ship turns",
                   "The ship's GNSS sets the axis to north every minute",
                   "Gyro compass principles: a pendulous weight or a liquid ballistic turns the "
                   "tilt caused by the Earth's rotation into a torque that precesses the axis "
                   "towards north; damping reduces the oscillation about it.\nKey words: "
                   "gravity control, north-seeking"},
                  {"Why does a gyro compass lose directive force in very high latitudes?",
                   "The horizontal component of the Earth's rotation falls with latitude",
                   "The Earth's magnetic field is strongest near the poles and disturbs the "
                   "rotor's precession",
                   "The rotor slows down in the cold",
                   "The speed error becomes zero near the poles",
                   "Gyro compass principles: the north-seeking torque depends on the Earth's "
                   "rotation about the local horizontal (ω cos latitude), which vanishes at the "
                   "pole, so the settling becomes weak and errors larger.\nKey words: gyro "
                   "compass, high latitude"},
                  {"Why is a magnetic compass card mounted in a liquid-filled bowl?",
                   "The liquid damps the card's swings and takes weight off the pivot",
                   "The liquid magnifies the Earth's magnetic field",
                   "The liquid corrects the deviation automatically",
                   "The liquid keeps the card and its pivot from freezing in winter in high "
                   "latitudes",
                   "Magnetic compass principles: the liquid steadies the card in a seaway and, "
                   "with the float, reduces friction at the pivot so that the card responds to "
                   "the weak directive force.\nKey words: liquid compass, damping"},
                  {"What is the magnetic dip of the Earth's field?",
                   "The angle the field makes with the horizontal, 90° at the magnetic poles",
                   "The angle between true and magnetic north",
                   "The deviation caused by heeling the ship",
                   "The fall of the compass card's north end in high southern latitudes only",
                   "Magnetic compass principles: the field is horizontal at the magnetic equator "
                   "and vertical at the magnetic poles; its vertical component magnetises the "
                   "ship's vertical soft iron (corrected by the flinders bar) and gives heeling "
                   "error (corrected by the heeling error magnet).\nKey words: magnetic dip"},
                  {"What is the purpose of damping in a gyro compass?",
                   "To reduce the swings of the spin axis about the meridian so that it settles",
                   "To keep the rotor turning at a constant speed",
                   "To correct the compass for the ship's speed",
                   "To protect the rotor and its bearings from shock when the ship pitches and "
                   "rolls in a seaway",
                   "Gyro compass principles: a gravity-controlled gyro alone would oscillate "
                   "about the meridian for ever; damping makes each swing smaller, so the axis "
                   "settles on (or very near) the meridian.\nKey words: damping, settling"},
                  {"What does a fluxgate (transmitting magnetic) compass do?",
                   "It senses the Earth's field electronically so magnetic heading can be sent to "
                   "other equipment",
                   "It removes the need to correct for variation and deviation",
                   "It uses a spinning rotor to find true north",
                   "It takes its heading from two GNSS antennas",
                   "Compass principles: fluxgate sensors measure the horizontal field, giving a "
                   "magnetic heading that can feed autopilots and displays; it is still subject "
                   "to deviation and variation.\nKey words: fluxgate compass, transmitting "
                   "magnetic compass"},
                  {"What is the lubber line of a compass?",
                   "A line on the bowl showing the direction of the ship's head",
                   "The line on the card marking magnetic north",
                   "The line of the ship's keel, drawn on the chart to show her heading at each "
                   "fix",
                   "The graduation of the card in degrees",
                   "Compass principles: the lubber line is fixed in line with the ship's fore "
                   "and aft line, so the heading is read against the card where it lies; a "
                   "misaligned lubber line puts a constant error on every heading.\nKey words: "
                   "lubber line"},
              }},
             {"Gyro systems, operation and care",
              "Systems under the control of the master gyro (repeaters, autopilot, radar, ECDIS) "
              "and the operation and care of the main types of gyro compass: starting, settling, "
              "alarms, failures",
              {},
              {
                  {"A gyro compass was stopped in port. When should it be started before sailing?",
                   "Several hours before departure, so that it settles on the meridian",
                   "Just before singling up, since a modern gyro settles in a minute or two",
                   "After leaving the berth, when the ship's head is steady",
                   "At the pilot station, after the magnetic compass is checked",
                   "Gyro compass operation: a gyro needs several hours after starting to settle on "
                   "the meridian (the makers give the time); it is therefore started well before "
                   "departure and checked against a known heading.\nKey words: gyro settling time"},
                  {"The gyro compass has restarted at sea after a power failure. What should the "
                   "master order?",
                   "Steer by the magnetic compass until the gyro has settled and its error is "
                   "found",
                   "Use the gyro at once, since it keeps its heading memory through a short power "
                   "failure",
                   "Reset the repeaters to the magnetic heading and carry on",
                   "Apply the variation to the gyro heading until the next port",
                   "Gyro compass operation: after an interruption the gyro must settle again, "
                   "which takes hours; until then the magnetic compass and observations are used, "
                   "and every system fed by the gyro is checked.\nKey words: gyro restart, "
                   "settling"},
                  {"Why should each gyro repeater be compared with the master gyro regularly and "
                   "after a power interruption?",
                   "A repeater can lose step and show a heading other than the master's",
                   "Each repeater has its own speed error, set for its position",
                   "Repeaters drift towards magnetic north when the ship rolls",
                   "Repeaters show the magnetic heading, which changes with variation",
                   "Gyro systems: repeaters are driven by the master gyro (step or digital "
                   "signals); an interruption can leave one out of alignment, which then gives "
                   "wrong bearings and headings.\nKey words: gyro repeater, alignment"},
                  {"Under SOLAS V/19, which ships must carry a gyro compass (or other non-magnetic "
                   "means to determine and display the heading)?",
                   "Ships of 500 gross tonnage and upwards",
                   "Ships of 150 gross tonnage and upwards",
                   "Ships of 300 gross tonnage and upwards",
                   "Ships of 3,000 gross tonnage and upwards",
                   "SOLAS V/19.2.5: ships of 500 gross tonnage and upwards carry a gyro compass, a "
                   "gyro heading repeater at the emergency steering position and gyro bearing "
                   "repeaters.\nKey words: SOLAS V/19, gyro compass, 500 GT"},
                  {"The gyro compass fails at sea. Which effect on the radar and ARPA must the "
                   "master expect?",
                   "Heading stabilisation is lost, so true vectors and north-up become unreliable",
                   "None, since the radar measures bearings from its own antenna",
                   "The radar ranges become unreliable, though the bearings do not",
                   "Only the AIS targets are lost from the display, while radar targets and "
                   "vectors stay correct",
                   "Gyro systems: radar, ARPA, ECDIS, AIS and the autopilot take the heading from "
                   "the gyro; without it the picture is head-up only and target vectors and "
                   "CPA/TCPA are not reliable.\nKey words: gyro failure, heading input, ARPA"},
                  {"Under SOLAS V/19, from what size must a ship carry a properly adjusted "
                   "transmitting heading device?",
                   "300 GT", "150 GT", "500 GT", "3,000 GT",
                   "SOLAS V/19.2.3.5: ships of 300 GT and upwards and all passenger ships carry a "
                   "transmitting heading device, to supply heading to the radar, the electronic "
                   "plotting aid and the AIS.\nKey words: transmitting heading device, SOLAS "
                   "V/19"},
                  {"Why does the master require the off-course alarm to be set when the "
                   "autopilot is in use?",
                   "To warn if the heading departs from the set course, as after a gyro fault",
                   "To stop the autopilot from making alterations larger than 10°",
                   "To record each alteration of course in the VDR",
                   "To switch the autopilot to hand steering automatically whenever traffic is "
                   "heavy",
                   "Gyro systems and autopilots (heading control performance standards): the "
                   "off-course alarm warns the watch of a steering or heading failure that might "
                   "otherwise go unseen.\nKey words: off-course alarm, autopilot"},
                  {"What is the main practical advantage of a fibre-optic or ring laser gyro over "
                   "a mechanical gyro compass?",
                   "No spinning parts, so it settles quickly and needs little maintenance",
                   "It needs no electrical power to work", "It gives magnetic, not true, heading",
                   "It has no speed error at all, so it needs neither a speed nor a latitude input",
                   "Gyro systems: optical gyros measure rotation by light in a fibre coil or "
                   "laser ring; with no rotor they are ready in minutes and wear little, while "
                   "their north-finding still needs latitude and speed inputs.\nKey words: "
                   "fibre-optic gyro, ring laser gyro"},
                  {"Why is a satellite (GNSS) compass not relied on as the only heading source?",
                   "It depends on GNSS signals and fails with them",
                   "It has a large speed error on north-south courses",
                   "It needs a magnetic compass to correct it",
                   "It works only when the ship is stopped",
                   "Gyro and heading systems: a GNSS compass finds heading from the phase "
                   "difference between antennas; jamming, shadowing or a GNSS failure stops it, "
                   "so an independent heading (gyro or magnetic) is kept.\nKey words: satellite "
                   "compass, heading source"},
                  {"The master gyro and the standby gyro differ by several degrees. What does "
                   "the master order?",
                   "Check both against an azimuth or transit to find which is wrong",
                   "Use the mean of the two headings until arrival",
                   "Always trust the master gyro, as the standby is less accurate",
                   "Switch off both and steer by the magnetic compass for the voyage",
                   "Gyro systems: a discrepancy means one unit is in error; an independent true "
                   "bearing finds which, the faulty one is isolated and the systems fed from it "
                   "are switched to the good one.\nKey words: gyro discrepancy, independent "
                   "check"},
                  {"Why does the master order the gyro and magnetic compass headings to be "
                   "compared every watch?",
                   "A sudden change in their difference shows a fault in one of them",
                   "The magnetic compass corrects the gyro automatically",
                   "The comparison replaces the need to find the gyro error",
                   "The comparison is needed only for the VDR record and the company's navigation "
                   "audit",
                   "Gyro systems and bridge practice: the difference between the two should "
                   "change only slowly with heading and position; a sudden change warns of gyro "
                   "wander or a fault before it misleads the watch.\nKey words: compass "
                   "comparison, gyro fault"},
              }},
         }},
        // F1-C4 "Coordinate search and rescue operations": the table's one row (the procedures of
        // the IAMSAR Manual), split by the manual's main subjects.
        {"deckmanc4",
         "A-II/2",
         {},
         {
             {"SAR organisation and coordination",
              "The SAR system of the IAMSAR Manual: RCC, RSC, SAR mission coordinator, on-scene "
              "coordinator, aircraft coordinator, and the master's duties",
              {},
              {
                  {"Under the IAMSAR Manual, which unit is responsible for organising SAR services "
                   "and coordinating SAR operations within a search and rescue region (SRR)?",
                   "The rescue coordination centre (RCC)",
                   "The rescue sub-centre (RSC) nearest to the position of the distress",
                   "The on-scene coordinator (OSC) appointed for the incident",
                   "The coast earth station that received the distress alert",
                   "IAMSAR Manual, Volume I: each SRR has an RCC responsible for promoting the "
                   "organisation of SAR services and for coordinating SAR operations in it; an RSC "
                   "works under an RCC in part of the region, and an OSC coordinates only at the "
                   "scene.\nKey words: RCC, search and rescue region"},
                  {"A master receives a distress message but, in the special circumstances of the "
                   "case, considers it unreasonable for his ship to proceed. What does SOLAS "
                   "V/33.1 "
                   "require of him?",
                   "Enter the reason in the log-book and inform the SAR service",
                   "Nothing more, as the decision not to proceed is his alone to make",
                   "Obtain the flag State's permission before he may decline to go",
                   "Proceed in any case until the first ship reaches the distress position",
                   "SOLAS V/33.1: a master able to help is bound to proceed with all speed; if he "
                   "is unable, or in the special circumstances considers it unreasonable or "
                   "unnecessary, he must enter the reason in the log-book and inform the "
                   "appropriate SAR service.\nKey words: SOLAS V/33, log-book, reason for not "
                   "proceeding"},
                  {"When is a master proceeding to a distress released from his obligation under "
                   "SOLAS V/33?",
                   "When told by the persons in distress, the SAR service or a ship that has "
                   "reached them that help is no longer needed",
                   "When another ship comes within radar range of the distress position and "
                   "reports her ETA to the RCC and to the persons in distress",
                   "When his ship has steamed for 24 hours without sighting the persons in "
                   "distress",
                   "Only when the RCC cancels the distress message by a NAVTEX or SafetyNET "
                   "broadcast",
                   "SOLAS V/33.3 and 33.4: the master is released when other ships have been "
                   "requisitioned and are complying and his has not, or when informed by the "
                   "persons in distress, the SAR service or the master of a ship that has reached "
                   "them that assistance is no longer necessary.\nKey words: SOLAS V/33, release "
                   "from obligation"},
                  {"In the IAMSAR Manual, who is the SAR mission coordinator (SMC)?",
                   "The official, normally of an RCC, who coordinates the response to one "
                   "distress",
                   "The master of the first ship to arrive at the scene, who directs all the ships "
                   "and aircraft there",
                   "The pilot of the aircraft who directs the other aircraft over the scene",
                   "The flag State officer who investigates the casualty after the rescue",
                   "IAMSAR Manual: the SMC is temporarily assigned, usually the head of the RCC or "
                   "a delegate, to coordinate the response to an actual or apparent distress; the "
                   "OSC coordinates the units at the scene and the aircraft coordinator (ACO) the "
                   "aircraft.\nKey words: SAR mission coordinator, SMC"},
                  {"A master's ship has taken survivors on board. Under SOLAS V/33.1-1, who must "
                   "arrange for them to be landed at a place of safety?",
                   "The Government responsible for the SAR region where they were rescued",
                   "The master alone, at the next port on his voyage",
                   "The flag State of the ship that was lost",
                   "The Government of the State of which most of the survivors are nationals",
                   "SOLAS V/33.1-1 (with the 2004 amendments to the SAR Convention): the "
                   "Contracting Government responsible for the SAR region in which survivors are "
                   "recovered has primary responsibility for providing a place of safety, or "
                   "ensuring one is provided, so that the master is released with minimum "
                   "deviation from his voyage.\nKey words: place of safety, SOLAS V/33.1-1"},
              }},
             {"Search planning",
              "Planning a search: datum, drift of the search object (leeway and total water "
              "current), search area, sweep width, track spacing, coverage",
              {"nav.search_time"},
              {
                  {"In IAMSAR drift calculations, what makes up the total water current (TWC) "
                   "acting on a search object?",
                   "Sea current, wind current and, near the coast, tidal current",
                   "Leeway and sea current added together",
                   "Wind current only, since the sea current is too weak to matter",
                   "Leeway, wind current and the searching ship's own set",
                   "IAMSAR Manual, search planning: the total water current is the vector sum of "
                   "sea current, wind current and tidal current; the object's drift is TWC plus "
                   "its leeway, and moves the datum with time.\nKey words: total water current, "
                   "drift"},
                  {"How is the coverage factor (C) of a search found?",
                   "Sweep width divided by track spacing", "Track spacing divided by sweep width",
                   "Sweep width multiplied by the search speed",
                   "Area already searched divided by the whole search area",
                   "IAMSAR Manual: C = W / S. A coverage factor of 1 means the tracks are spaced "
                   "at the sweep width; a larger C raises the probability of detection over the "
                   "area searched.\nKey words: coverage factor, sweep width, track spacing"},
                  {"The OSC wants a higher probability of detection (POD) over the same area with "
                   "the same ships. What does he change?",
                   "Reduce the track spacing, which raises the coverage factor",
                   "Increase the track spacing so the area is covered sooner",
                   "Raise the search speed while keeping the same track spacing",
                   "Move the datum downwind by the object's leeway",
                   "IAMSAR Manual: POD rises with the coverage factor C = W / S; for a given sweep "
                   "width, closer tracks give more coverage, at the cost of more time to search "
                   "the "
                   "area.\nKey words: probability of detection, coverage"},
                  {"During a long search, why is the datum recomputed at intervals?",
                   "The object keeps drifting with the total water current and its leeway",
                   "The searching ships' GNSS positions drift over time",
                   "The sweep width changes with the number of ships taking part",
                   "The first datum is always only an estimate made from the position in the "
                   "distress alert",
                   "IAMSAR Manual, search planning: the datum is the most probable position of the "
                   "object at a given time; as the object drifts, the datum and the search area "
                   "move and grow, so they are updated for each search.\nKey words: datum, drift"},
              }},
             {"Search patterns",
              "Choosing and running a search pattern: expanding square, sector, track line, "
              "parallel sweep, coordinated ship and aircraft searches",
              {"nav.expanding_square"},
              {
                  {"In a sector search (VS) run by one ship, by how much does she alter course at "
                   "the end of each leg?",
                   "120°, normally to starboard", "90°, normally to starboard",
                   "60°, normally to starboard", "180°, turning back along the last leg",
                   "IAMSAR Manual, Volume III: in the sector search all turns are 120°, normally "
                   "to starboard, so the legs pass repeatedly over the datum; it is used when the "
                   "position is known within close limits.\nKey words: sector search, 120°"},
                  {"A ship has disappeared without trace on passage along a known route. Which "
                   "search pattern is usually run first?",
                   "A track line search along the intended route",
                   "An expanding square search from her last reported position",
                   "A sector search centred on her port of departure",
                   "A parallel sweep search over the whole ocean area",
                   "IAMSAR Manual, Volume III: the track line search (TS) is used when a craft has "
                   "disappeared on a known route; the ship or aircraft searches along the intended "
                   "track, since survivors are most likely near it.\nKey words: track line "
                   "search"},
                  {"In a coordinated ship and aircraft creeping line search, what does the ship "
                   "do?",
                   "Proceeds along the major axis at a speed that lets the aircraft pass over her "
                   "on each leg",
                   "Runs the same parallel legs as the aircraft, at the same track spacing and at "
                   "her full speed",
                   "Stays stopped at the datum as a fixed reference for the aircraft",
                   "Runs an expanding square around the aircraft's first sighting",
                   "IAMSAR Manual, Volume III: in the coordinated vessel-aircraft search the "
                   "aircraft does most of the searching while the ship steams along the axis at a "
                   "speed set by the OSC, so that the aircraft crosses over her on each leg and "
                   "its navigation is checked.\nKey words: coordinated search, creeping line"},
              }},
             {"Rescue and survivors",
              "Recovering persons from the water and from survival craft, person-overboard "
              "manoeuvres, care of survivors, ending the search",
              {"nav.williamson"}},
             {"SAR communications",
              "Communications in a SAR operation: distress alerts and relays, on-scene "
              "frequencies, message formats, situation reports",
              {"gmdss.frequencies", "smcp.markers"}},
         }},
        // F1-C5 "Establish watchkeeping arrangements and procedures": the table's competence of
        // that name; the COLREG row is split by the Rules' groups.
        {"deckmanc5",
         "A-II/2",
         {},
         {
             {"COLREG: steering and sailing rules",
              "Content, application and intent of COLREG Rules 1 to 19: conduct in any "
              "visibility, in sight of one another and in restricted visibility",
              {},
              {{"Under COLREG Rule 2(b), when may a vessel depart from the Rules?",
                "When special circumstances make it necessary to avoid immediate danger",
                "Whenever the master judges that keeping to them would delay the "
                "passage",
                "Whenever the give-way vessel has not acted within two minutes of "
                "sighting",
                "Only in restricted visibility, when the radar shows no other targets",
                "COLREG Rule 2(b): due regard is had to all dangers of navigation and "
                "collision and to special circumstances, including the limitations of "
                "the vessels involved, which may make a departure from the Rules "
                "necessary to avoid immediate danger. Commercial pressure is never "
                "such a circumstance.\nKey words: Rule 2, responsibility, departure "
                "from the Rules"},
               {"The master's standing orders let the OOW be the sole lookout in "
                "daylight. When is that acceptable under STCW Code A-VIII/2?",
                "When the situation has been assessed as safe and help is at once "
                "available",
                "Whenever the radar and AIS are both working and the autopilot is "
                "engaged on track",
                "At any time in open sea, provided the watch alarm is switched on",
                "Never: COLREG Rule 5 forbids the OOW from acting as the lookout",
                "STCW Code A-VIII/2, part 3-1 (lookout): in daylight the OOW may be "
                "the sole lookout only if, on each occasion, the situation has been "
                "carefully assessed (weather, visibility, traffic, dangers, traffic "
                "separation schemes) and it is without doubt safe, and assistance can "
                "be summoned to the bridge at once. Rule 5 requires a proper lookout, "
                "not a separate person in all cases.\nKey words: sole lookout, "
                "daylight, STCW A-VIII/2"},
               {"Under COLREG Rule 6(b), what must a vessel with operational radar "
                "also consider in setting a safe speed?",
                "That small vessels and ice may not be detected by radar at an "
                "adequate range",
                "The speed the charter party requires for her arrival at the next port",
                "The lowest speed at which her autopilot can still steer the set "
                "course reliably",
                "The highest speed at which her radar equipment has been type-approved",
                "COLREG Rule 6(b) lists, for vessels with operational radar, the "
                "radar's limitations, the range scale in use, sea state and weather "
                "effects on detection, the possibility that small vessels, ice and "
                "other floating objects are not detected at an adequate range, the "
                "number and movement of vessels detected, and the better assessment of "
                "visibility radar allows.\nKey words: safe speed, Rule 6(b), radar "
                "limitations"},
               {"Under COLREG Rule 7(d)(ii), when may risk of collision exist even "
                "though the compass bearing is changing appreciably?",
                "When approaching a very large vessel, a tow, or any vessel at close "
                "range",
                "Only when the other vessel is a sailing vessel running free before "
                "the wind",
                "When the other vessel is on a parallel course at a higher speed",
                "Never: an appreciable change of bearing rules out any risk of "
                "collision",
                "COLREG Rule 7(d)(ii): such risk may sometimes exist even when an "
                "appreciable bearing change is evident, particularly when approaching "
                "a very large vessel or a tow or when approaching a vessel at close "
                "range, because different parts of a long target bear differently.\nKey "
                "words: risk of collision, Rule 7, bearing change"},
               {"Under COLREG Rule 8(e), what must a vessel do if necessary to avoid "
                "collision or to allow more time to assess the situation?",
                "Slacken her speed, or take all way off by stopping or reversing her "
                "engines",
                "Sound five short blasts and hold her course and speed until the other "
                "vessel acts",
                "Alter course to port for any vessel that is forward of her beam",
                "Call the other vessel on VHF and wait for her stated intentions",
                "COLREG Rule 8(e): if necessary to avoid collision or allow more time "
                "to assess the situation, a vessel shall slacken her speed or take all "
                "way off by stopping or reversing her means of propulsion. Waiting for "
                "a VHF reply is not an action under the Rules.\nKey words: Rule 8, "
                "action to avoid collision, reduce speed"},
               {"Under COLREG Rule 9(d), when must a vessel not cross a narrow channel "
                "or fairway?",
                "When her crossing impedes a vessel that can navigate safely only "
                "within it",
                "When she is a power-driven vessel of less than 20 metres in length",
                "Whenever a pilot is on board any other vessel that is proceeding "
                "along the channel",
                "At any time between sunset and sunrise, whatever the traffic in it",
                "COLREG Rule 9(d): a vessel shall not cross a narrow channel or "
                "fairway if such crossing impedes the passage of a vessel which can "
                "safely navigate only within it; that vessel may use the doubt signal "
                "of Rule 34(d).\nKey words: narrow channel, crossing, Rule 9"},
               {"Under COLREG Rule 13(d), does a later change of bearing make an "
                "overtaking vessel a crossing vessel?",
                "No: she stays the overtaking vessel until she is finally past and "
                "clear",
                "Yes: once she is forward of 22.5° abaft the beam the crossing rule "
                "applies",
                "Yes, if the overtaken vessel has sounded one short blast in the "
                "meantime",
                "No, unless the two vessels are in a traffic separation scheme",
                "COLREG Rule 13(d): any subsequent alteration of the bearing between "
                "the two vessels shall not make the overtaking vessel a crossing "
                "vessel or relieve her of the duty of keeping clear until she is "
                "finally past and clear.\nKey words: overtaking, Rule 13, past and clear"},
               {"Under COLREG Rule 17(a)(ii), when may the stand-on vessel act by her "
                "manoeuvre alone?",
                "As soon as it is apparent the give-way vessel is not taking "
                "appropriate action",
                "Only after the give-way vessel has answered her doubt signal on VHF",
                "As soon as the other vessel comes within a range of two nautical "
                "miles on radar",
                "Never: she must keep her course and speed until collision is certain",
                "COLREG Rule 17(a)(ii): the stand-on vessel may take action to avoid "
                "collision by her manoeuvre alone as soon as it becomes apparent that "
                "the give-way vessel is not taking appropriate action; under 17(b) she "
                "must act when collision cannot be avoided by the give-way vessel "
                "alone.\nKey words: stand-on vessel, Rule 17"},
               {"Under COLREG Rule 17(c), which action should a power-driven stand-on "
                "vessel avoid, if circumstances admit, for a crossing vessel on her "
                "port side?",
                "An alteration of course to port", "A reduction of her speed",
                "An alteration of course to starboard", "Sounding at least five short blasts",
                "COLREG Rule 17(c): a power-driven vessel which takes action in a "
                "crossing situation to avoid collision with another power-driven "
                "vessel shall, if the circumstances admit, not alter course to port "
                "for a vessel on her own port side, since the give-way vessel is "
                "expected to turn to starboard.\nKey words: Rule 17(c), stand-on "
                "vessel, alteration to port"},
               {"In restricted visibility, which alteration does COLREG Rule 19(d) say "
                "to avoid for a vessel detected by radar forward of the beam and not "
                "being overtaken?",
                "An alteration of course to port", "Any reduction of speed below steerage way",
                "An alteration of course to starboard", "Any alteration of course larger than 30°",
                "COLREG Rule 19(d)(i): so far as possible avoid an alteration of "
                "course to port for a vessel forward of the beam, other than for a "
                "vessel being overtaken; (ii) avoid an alteration towards a vessel "
                "abeam or abaft the beam.\nKey words: restricted visibility, Rule "
                "19(d), radar detection"},
               {"Under COLREG Rule 19(e), what must a vessel do when she hears a fog "
                "signal apparently forward of her beam and risk of collision is not "
                "ruled out?",
                "Reduce speed to the minimum at which she can be kept on her course",
                "Alter course boldly to starboard and keep her engine speed unchanged",
                "Stop her engines at once and sound two prolonged blasts",
                "Keep her course and speed and sound one prolonged blast",
                "COLREG Rule 19(e): except where it has been determined that a risk of "
                "collision does not exist, such a vessel shall reduce her speed to the "
                "minimum at which she can be kept on her course, take all her way off "
                "if necessary, and navigate with extreme caution until danger of "
                "collision is over.\nKey words: restricted visibility, fog signal "
                "forward of the beam, Rule 19(e)"}}},
             {"COLREG: lights and shapes",
              "Content, application and intent of COLREG Rules 20 to 31 and Annex I",
              {},
              {{"Under COLREG Rule 20(c), when must the prescribed lights also be "
                "shown between sunrise and sunset?",
                "In restricted visibility", "When a pilot is on board",
                "Whenever the vessel is at anchor", "Within a traffic separation scheme",
                "COLREG Rule 20(b) and (c): the Rules concerning lights are complied "
                "with from sunset to sunrise, and the lights shall also be exhibited "
                "from sunrise to sunset in restricted visibility, and may be in all "
                "other circumstances when deemed necessary.\nKey words: Rule 20, lights "
                "by day, restricted visibility"},
               {"A power-driven vessel of 45 m is under way. Under COLREG Rule 23(a), "
                "must she show a second masthead light?",
                "No: a vessel under 50 m may, but need not, show it",
                "Yes: every power-driven vessel over 20 m must show it",
                "Yes, but only when she is navigating in a narrow channel",
                "No: a second masthead light is only for vessels towing",
                "COLREG Rule 23(a)(ii): a second masthead light abaft of and higher "
                "than the forward one is required for a power-driven vessel of 50 "
                "metres or more; a vessel of less than 50 metres is not obliged to "
                "show it but may do so.\nKey words: Rule 23, masthead lights, 50 metres"},
               {"Under COLREG Rule 24(a), what does a power-driven vessel towing show "
                "by day when the tow is longer than 200 m?",
                "A diamond shape where it can best be seen",
                "A ball forward and a cone, point down, aft",
                "Two cones with their points together", "A cylinder where it can best be seen",
                "COLREG Rule 24(a)(v): when the length of the tow exceeds 200 metres, "
                "the towing vessel shows a diamond shape where it can best be seen "
                "(and by night three masthead lights in a vertical line).\nKey words: "
                "towing, Rule 24, diamond shape"},
               {"Under COLREG Rule 28, what may a vessel constrained by her draught "
                "show by day?",
                "A cylinder", "Three balls in a vertical line",
                "Two cones with their points together", "A ball, a diamond and a ball",
                "COLREG Rule 28: a vessel constrained by her draught may, in addition "
                "to the lights of a power-driven vessel, exhibit three all-round red "
                "lights in a vertical line, or a cylinder, where they can best be "
                "seen.\nKey words: constrained by her draught, Rule 28, cylinder"},
               {"At night you see an all-round green light over an all-round white "
                "light, with sidelights and a sternlight. What is the vessel?",
                "A vessel engaged in trawling, making way", "A pilot vessel on duty, under way",
                "A vessel fishing other than trawling, at anchor",
                "A power-driven vessel towing alongside",
                "COLREG Rule 26(b): a vessel engaged in trawling shows two all-round "
                "lights in a vertical line, green over white, and when making way also "
                "sidelights and a sternlight. Red over white marks fishing other than "
                "trawling; white over red a pilot vessel.\nKey words: trawling, Rule "
                "26, green over white"},
               {"Under COLREG Rule 30(c), what must a vessel of 100 m or more at "
                "anchor also use?",
                "Her working or equivalent lights to light up her decks",
                "Two all-round red lights in a vertical line",
                "A flashing yellow light at the bow and another at the stern",
                "Her masthead lights as well as her anchor lights",
                "COLREG Rule 30(c): a vessel at anchor may, and a vessel of 100 metres "
                "and more in length shall, also use the available working or "
                "equivalent lights to illuminate her decks.\nKey words: at anchor, Rule "
                "30, deck lights"},
               {"Under COLREG Rule 30(d), what does a vessel aground show by day?",
                "Three balls in a vertical line", "Two balls in a vertical line",
                "A ball, a diamond and a ball", "Three cones in a vertical line, points down",
                "COLREG Rule 30(d): a vessel aground shows the anchor lights and two "
                "all-round red lights in a vertical line by night, and three balls in "
                "a vertical line by day.\nKey words: aground, Rule 30, three balls"},
               {"You see an all-round white light above an all-round red light at a "
                "vessel's masthead. What is she?",
                "A pilot vessel on pilotage duty", "A vessel engaged in trawling",
                "A vessel not under command", "A vessel engaged in fishing, not trawling",
                "COLREG Rule 29(a): a vessel engaged on pilotage duty exhibits at or "
                "near the masthead two all-round lights in a vertical line, the upper "
                "white and the lower red (white over red, 'white hat, red nose').\nKey "
                "words: pilot vessel, Rule 29, white over red"},
               {"Under COLREG Rule 22(a), what is the minimum visible range of the "
                "masthead light of a vessel of 50 m or more?",
                "6 miles", "3 miles", "5 miles", "2 miles",
                "COLREG Rule 22(a): in vessels of 50 metres or more in length the "
                "masthead light is visible at 6 miles, and the sidelight, sternlight, "
                "towing light and all-round lights at 3 miles.\nKey words: visibility "
                "of lights, Rule 22"},
               {"Under COLREG Rule 21(a), over what arc does a masthead light show?",
                "225°, from right ahead to 22.5° abaft the beam on each side",
                "360°, an unbroken light seen from every direction",
                "135°, from right astern to 67.5° on each side",
                "112.5°, from right ahead to 22.5° abaft the beam on one side",
                "COLREG Rule 21(a): a masthead light is a white light over the fore "
                "and aft centreline showing an unbroken light over an arc of 225°, "
                "from right ahead to 22.5° abaft the beam on either side. 135° is the "
                "sternlight's arc and 112.5° a sidelight's.\nKey words: masthead light, "
                "Rule 21, arc"}}},
             {"COLREG: sound and light signals",
              "Content, application and intent of COLREG Rules 32 to 37 and Annexes III and IV",
              {},
              {{"Under COLREG Rule 32(c), how long is a prolonged blast?",
                "From four to six seconds", "From one to two seconds", "From eight to ten seconds",
                "At least twelve seconds",
                "COLREG Rule 32: a short blast is about one second's duration and a "
                "prolonged blast from four to six seconds' duration.\nKey words: "
                "prolonged blast, Rule 32"},
               {"In sight of another vessel, what does a power-driven vessel signal "
                "with three short blasts under COLREG Rule 34(a)?",
                "I am operating astern propulsion", "I am altering my course to port",
                "I intend to overtake you on your port side now",
                "I am in doubt about your intentions",
                "COLREG Rule 34(a): one short blast means 'I am altering my course to "
                "starboard', two short blasts 'I am altering my course to port', three "
                "short blasts 'I am operating astern propulsion'.\nKey words: "
                "manoeuvring signals, Rule 34(a)"},
               {"In a narrow channel, what does two prolonged blasts followed by one "
                "short blast mean under COLREG Rule 34(c)?",
                "I intend to overtake you on your starboard side",
                "I intend to overtake you on your port side",
                "I agree to be overtaken on my port side",
                "I am nearing a bend where other vessels may be hidden",
                "COLREG Rule 34(c)(i): two prolonged blasts followed by one short "
                "blast mean 'I intend to overtake you on your starboard side'; two "
                "prolonged followed by two short mean 'on your port side'. The vessel "
                "about to be overtaken agrees with prolonged, short, prolonged, "
                "short.\nKey words: overtaking signals, narrow channel, Rule 34(c)"},
               {"Under COLREG Rule 34(d), when does a vessel in sight of another sound "
                "at least five short and rapid blasts?",
                "When she doubts whether the other is taking sufficient action to "
                "avoid collision",
                "When she is about to anchor close ahead of the other vessel in a "
                "fairway",
                "When she has lost her steering gear and cannot keep out of the other vessel's way",
                "When she is approaching a bend where other vessels may be hidden",
                "COLREG Rule 34(d): when vessels in sight of one another are "
                "approaching each other and either fails to understand the intentions "
                "or actions of the other, or is in doubt whether sufficient action is "
                "being taken, she shall immediately indicate this by at least five "
                "short and rapid blasts.\nKey words: doubt signal, Rule 34(d)"},
               {"Under COLREG Rule 34(e), what does a vessel sound when nearing a bend "
                "where other vessels may be obscured?",
                "One prolonged blast", "Two prolonged blasts", "One short blast",
                "Five short and rapid blasts",
                "COLREG Rule 34(e): a vessel nearing a bend or an area of a channel or "
                "fairway where other vessels may be obscured by an intervening "
                "obstruction shall sound one prolonged blast, to be answered by one "
                "prolonged blast from any approaching vessel that hears it.\nKey words: "
                "bend signal, Rule 34(e)"},
               {"In restricted visibility, what does a power-driven vessel under way "
                "but stopped and making no way sound under COLREG Rule 35(b)?",
                "Two prolonged blasts at intervals of not more than 2 minutes",
                "One prolonged blast at intervals of not more than 2 minutes",
                "One prolonged and two short blasts every 2 minutes or less",
                "Rapid ringing of the bell at intervals of not more than 1 minute",
                "COLREG Rule 35(a) and (b): a power-driven vessel making way through "
                "the water sounds one prolonged blast, and one under way but stopped "
                "and making no way two prolonged blasts with about 2 seconds between "
                "them, at intervals of not more than 2 minutes.\nKey words: fog "
                "signals, Rule 35, making no way"},
               {"At anchor in restricted visibility, what does a vessel of 120 m sound "
                "under COLREG Rule 35(g)?",
                "The bell rapidly forward, then at once the gong rapidly aft, every "
                "minute or less",
                "One prolonged blast followed by two short blasts every two minutes",
                "Three separate strokes of the bell before and after each rapid "
                "ringing of the bell",
                "The bell rapidly forward every two minutes, without any gong aft",
                "COLREG Rule 35(g): a vessel at anchor rings the bell rapidly for "
                "about 5 seconds at intervals of not more than one minute; in a vessel "
                "of 100 metres or more the bell is sounded in the forepart and, "
                "immediately after, the gong rapidly for about 5 seconds in the after "
                "part.\nKey words: at anchor, fog signal, Rule 35(g), gong"},
               {"How does a vessel aground in restricted visibility make her bell "
                "signal distinct under COLREG Rule 35(h)?",
                "Three separate and distinct strokes before and after the rapid ringing",
                "A gong sounded in the forepart instead of the bell",
                "Two prolonged blasts on the whistle sounded between each rapid "
                "ringing of the bell",
                "Rapid ringing for fifteen seconds instead of five",
                "COLREG Rule 35(h): a vessel aground gives the bell signal (and if "
                "required the gong signal) of Rule 35(g) and, in addition, three "
                "separate and distinct strokes on the bell immediately before and "
                "after the rapid ringing.\nKey words: aground, fog signal, Rule 35(h)"},
               {"Under COLREG Rule 36, which signal to attract another vessel's "
                "attention should be avoided?",
                "High-intensity intermittent or revolving lights, such as strobes",
                "A searchlight beam directed at the danger that is feared, without "
                "dazzling",
                "A light signal that cannot be mistaken for any Rules signal",
                "A sound signal that cannot be mistaken for any Rules signal",
                "COLREG Rule 36: any vessel may make light or sound signals that "
                "cannot be mistaken for any signal authorised elsewhere in the Rules, "
                "or direct a searchlight beam towards the danger without embarrassing "
                "any vessel; high-intensity intermittent or revolving lights, such as "
                "strobe lights, shall be avoided.\nKey words: signals to attract "
                "attention, Rule 36"},
               {"Which of these is a distress signal listed in Annex IV to COLREG?",
                "Slowly and repeatedly raising and lowering arms outstretched to each "
                "side",
                "Two prolonged blasts followed by two short blasts on the whistle, "
                "every minute",
                "A white flare fired at intervals of about one minute",
                "Code flag V hoisted alone where it can best be seen",
                "COLREG Annex IV lists, among others, the slow and repeated raising "
                "and lowering of arms outstretched to each side, a continuous sounding "
                "of a fog-signalling apparatus, red rocket or hand flares and the "
                "signal NC of the International Code; flag V alone asks for assistance "
                "but is not a distress signal.\nKey words: distress signals, Annex IV"},
               {"Under COLREG Rule 34(b), what is the minimum interval between "
                "successive manoeuvring light signals?",
                "Not less than ten seconds", "Not less than two seconds",
                "Not less than thirty seconds", "Not less than one minute",
                "COLREG Rule 34(b)(iii): the duration of each flash is about one "
                "second, the interval between flashes about one second, and the "
                "interval between successive signals not less than ten seconds.\nKey "
                "words: light signals, Rule 34(b)"}}},
             {"Principles of navigational watchkeeping",
              "Content, application and intent of the principles to be observed in keeping a "
              "navigational watch (STCW Code A-VIII/2): watch arrangements, composition of the "
              "watch, lookout, standing and night orders, calling the master, pilot on board, "
              "watch at anchor",
              {},
              {{"Under STCW Code A-VIII/2, who decides the composition of the "
                "navigational watch?",
                "The master, weighing visibility, traffic, dangers and the watch's "
                "duties",
                "The officer of the watch, at the start of each watch that he keeps on "
                "the bridge",
                "The company's designated person ashore, for each voyage in advance",
                "The flag State, in the ship's minimum safe manning document",
                "STCW Code A-VIII/2, part 3-1 (watch arrangements): in determining "
                "that the composition of the navigational watch is adequate, the "
                "master takes into account visibility, traffic density, proximity of "
                "dangers, navigational equipment, the ship's manoeuvrability and the "
                "duties of the watch.\nKey words: composition of the watch, master, "
                "STCW A-VIII/2"},
               {"Under STCW Code A-VIII/2, what must the OOW do if the relieving "
                "officer is clearly unable to carry out his duties?",
                "Not hand over the watch, and notify the master",
                "Hand over the watch and then inform the chief mate",
                "Hand over the watch to the helmsman instead",
                "Keep the watch alone until the next watch is due",
                "STCW Code A-VIII/2, part 4-1: the officer in charge shall not hand "
                "over the watch to the relieving officer if there is reason to believe "
                "that the latter is not capable of carrying out the watchkeeping "
                "duties effectively, in which case the master shall be notified.\nKey "
                "words: handover, relieving officer, STCW A-VIII/2"},
               {"Under STCW Code A-VIII/2, what happens if a manoeuvre to avoid a "
                "hazard is under way when the watch is to be handed over?",
                "The handover waits until the manoeuvre has been completed",
                "The relieving officer takes over and completes the manoeuvre",
                "The master takes the watch until both officers agree",
                "The handover goes ahead if the master has been informed",
                "STCW Code A-VIII/2, part 4-1: if, at the time the officer in charge "
                "is to be relieved, a manoeuvre or other action to avoid any hazard is "
                "taking place, the relief of that officer shall be deferred until such "
                "action has been completed.\nKey words: handover deferred, STCW A-VIII/2"},
               {"Under STCW Code A-VIII/2, who is responsible for the watch while the "
                "master is on the bridge?",
                "The OOW, until the master says that he has taken over",
                "The master, from the moment he arrives on the bridge",
                "The pilot, if one is on board at that time",
                "The OOW and the master, sharing it equally between them",
                "STCW Code A-VIII/2, part 4-1: the OOW continues to be responsible for "
                "the safe navigation of the ship despite the presence of the master on "
                "the bridge until informed specifically that the master has assumed "
                "that responsibility, and this is mutually understood.\nKey words: "
                "master on the bridge, responsibility, STCW A-VIII/2"},
               {"Under STCW Code A-VIII/2, what does a pilot's presence on board "
                "change in the duties of the master and the OOW?",
                "Nothing: they keep their duties for the safety of the ship",
                "The master's duties pass to the pilot for the pilotage",
                "The OOW then needs only to carry out the pilot's helm orders",
                "The master need not be on the bridge while the pilot is",
                "STCW Code A-VIII/2, part 4-1: despite the duties and obligations of "
                "pilots, their presence on board does not relieve the master or the "
                "officer in charge of the navigational watch from their duties and "
                "obligations for the safety of the ship.\nKey words: pilot on board, "
                "STCW A-VIII/2"},
               {"Under STCW Code A-VIII/2, what must the OOW do at anchor if "
                "visibility deteriorates?",
                "Notify the master and comply with the rules for restricted visibility",
                "Weigh anchor at once and proceed to open water",
                "Switch off the deck lights so that the anchor lights stand out",
                "Log the change and wait for the next scheduled check of the ship's "
                "position",
                "STCW Code A-VIII/2, part 4-1 (watch at anchor): the OOW shall, among "
                "other things, notify the master if visibility deteriorates and comply "
                "with the applicable regulations for preventing collisions at sea, "
                "including the fog signals of COLREG Rule 35.\nKey words: anchor watch, "
                "restricted visibility, STCW A-VIII/2"}}},
             {"Fitness for duty and hours of rest",
              "Organising watches so that watchkeepers are fit for duty: hours of rest, records "
              "of rest, alcohol limits (STCW Regulation VIII/1 and Code A-VIII/1)",
              {},
              {{"What blood alcohol limit does STCW Code A-VIII/1 set for seafarers on safety, "
                "security and environmental duties?",
                "0.05% blood alcohol or 0.25 mg/l in the breath",
                "0.08% blood alcohol or 0.40 mg/l in the breath",
                "0.02% blood alcohol or 0.10 mg/l in the breath",
                "0.10% blood alcohol or 0.50 mg/l in the breath",
                "STCW Code A-VIII/1, paragraph 10: Administrations set a limit of not greater "
                "than 0.05% blood alcohol level or 0.25 mg/l alcohol in the breath (or a "
                "quantity leading to those) for masters, officers and seafarers on these "
                "duties; the limit comes from STCW, not the MLC.\nKey words: alcohol limit, "
                "STCW A-VIII/1"},
               {"What must a seafarer receive of the records of his daily hours of rest under "
                "STCW Code A-VIII/1?",
                "A copy of his records, endorsed by the master and by himself",
                "Nothing: the records are kept only for port State control",
                "A monthly summary sent to him by the flag State",
                "A copy only when he signs off the ship at the end of his contract",
                "STCW Code A-VIII/1: records of daily hours of rest are kept so that compliance "
                "can be monitored, and each seafarer receives a copy of his, endorsed by the "
                "master (or a person he authorises) and by the seafarer.\nKey words: records of "
                "rest, endorsed"},
               {"How does STCW Code A-VIII/1 require musters and drills to be held with respect "
                "to rest?",
                "So as to disturb rest periods as little as possible and not cause fatigue",
                "Only in the daytime, whatever the watch system on board",
                "Without regard to rest, as drills are exempt from the minimum hours of rest",
                "Only during watches, so that off-watch crew are never called",
                "STCW Code A-VIII/1: musters, fire-fighting and lifeboat drills and drills "
                "prescribed by law are held in a way that minimises disturbance of rest periods "
                "and does not induce fatigue.\nKey words: drills, rest periods"},
               {"Under STCW Code A-VIII/1, where must watch schedules be posted?",
                "Where they are easily accessible on board",
                "Only in the master's office, for inspection",
                "Only in the official log book of the ship",
                "On the bridge and in the engine control room only",
                "STCW Code A-VIII/1: Administrations shall require that watch "
                "schedules be posted where they are easily accessible, in a "
                "standardised format in the working language of the ship and in "
                "English.\nKey words: watch schedule, STCW A-VIII/1"},
               {"Under STCW Code A-VIII/1, when may the master require a seafarer to "
                "work during his rest hours?",
                "For the immediate safety of the ship, persons or cargo, or to help "
                "others in distress",
                "Whenever the ship's schedule in port would otherwise be delayed by "
                "more than a whole day",
                "Only for drills and musters held during the first week after a crew "
                "change",
                "Whenever the company requests it in writing and the seafarer agrees "
                "to it",
                "STCW Code A-VIII/1 (and MLC Standard A2.3): nothing prevents the "
                "master from requiring work for the immediate safety of the ship, "
                "persons on board or cargo, or to give assistance to other ships or "
                "persons in distress; afterwards the master ensures an adequate period "
                "of rest.\nKey words: hours of rest, suspension, emergency, STCW "
                "A-VIII/1"},
               {"After work in rest hours for an emergency, what must the master "
                "ensure under STCW Code A-VIII/1?",
                "An adequate rest period for each seafarer who worked in a scheduled "
                "rest period",
                "Double overtime pay, in place of any rest, for each seafarer who "
                "worked in the emergency",
                "A report to the flag State within 24 hours, naming each seafarer "
                "concerned",
                "Nothing more, since the emergency work counts as a period of rest",
                "STCW Code A-VIII/1: as soon as practicable after the normal situation "
                "has been restored, the master shall ensure that any seafarer who has "
                "performed work in a scheduled rest period is provided with an "
                "adequate period of rest.\nKey words: compensatory rest, STCW A-VIII/1"}}},
             {"Bridge resource management",
              "Bridge resource management: allocating and prioritising resources, effective "
              "communication, assertiveness and leadership, situational awareness, team "
              "experience",
              {},
              {
                  {"The OOW doubts the pilot's intended course near a charted danger. What does "
                   "STCW Code A-VIII/2 require of him?",
                   "Ask the pilot to clarify, and call the master if doubt remains",
                   "Say nothing, since the pilot has the conduct of the ship",
                   "Take over the conn from the pilot at once, without any discussion with him",
                   "Report the pilot to the port's VTS after the passage",
                   "STCW Code A-VIII/2, part 4-1: if in doubt as to the pilot's actions or "
                   "intentions, the OOW seeks clarification from the pilot and, if doubt still "
                   "exists, notifies the master at once and takes whatever action is necessary "
                   "before the master arrives.\nKey words: pilot, clarification, bridge team"},
                  {"Which is an example of closed-loop communication on the bridge?",
                   "The helmsman repeats the order, then reports when it is carried out",
                   "The master gives the order, and the helmsman carries it out in silence",
                   "The OOW writes the order in the log without a reply",
                   "The order is passed through the lookout to the helmsman",
                   "Bridge resource management (STCW Code A-II/2 and B-VIII/2): the sender gives "
                   "the order, the receiver repeats it back, the sender confirms, and completion "
                   "is reported, so errors are caught.\nKey words: closed-loop communication"},
                  {"What does situational awareness mean in bridge resource management?",
                   "Perceiving the situation, understanding it and foreseeing what happens next",
                   "Keeping a proper lookout by sight and hearing, with the radar and AIS as well",
                   "Knowing the names and duties of everyone in the bridge team",
                   "Watching the ECDIS alarms and acknowledging them promptly",
                   "Bridge resource management: awareness is built in three steps (perception, "
                   "comprehension, projection); the team shares one picture, and loss of it shows "
                   "as confusion or unresolved discrepancies.\nKey words: situational awareness"},
                  {"Why does the master brief the bridge team before a critical passage?",
                   "So each member knows the plan, his tasks and when to speak up",
                   "So that the master need not stay on the bridge during the passage",
                   "So that the pilot can be released before the passage",
                   "So that the voyage plan can be left unchanged whatever happens",
                   "Bridge resource management (STCW Code A-II/2): a briefing shares the plan, the "
                   "risks, the roles and the points at which the team must act or speak, and is "
                   "matched by a debriefing afterwards.\nKey words: briefing, bridge team"},
                  {"What does assertiveness mean for a member of the bridge team?",
                   "Stating a safety concern clearly, whatever the rank of the person concerned",
                   "Obeying the senior officer's orders without comment",
                   "Taking over the conn himself whenever he disagrees with the master's decision",
                   "Keeping doubts to himself until the debriefing after the passage",
                   "Bridge resource management: junior officers and ratings must be able to "
                   "challenge unsafe actions; the master builds a team climate in which that is "
                   "expected, while he keeps the decision.\nKey words: assertiveness, challenge "
                   "and response"},
              }},
         }},
        // F1-C6 "Maintain safe navigation through the use of information from navigation
        // equipment and systems to assist command decision making": the table's competence of
        // that name.
        {"deckmanc6",
         "A-II/2",
         {},
         {
             {"Navigational systems: errors and operation",
              "System errors and operational aspects of modern navigational systems: radar, "
              "GNSS, gyro, log, echo sounder, AIS, ECDIS, integrated systems",
              {"nav.gyro_bearing"},
              {
                  {"What are second-trace echoes on a radar display?",
                   "Echoes of distant targets that return after the next pulse, at a false short "
                   "range",
                   "Echoes of the same target seen twice, because of a reflection from own mast or "
                   "funnel",
                   "Echoes that appear on the second sweep only and then fade",
                   "Echoes from a second radar on own ship working on the same band",
                   "Radar operation: in super-refraction a target beyond the range set by the "
                   "pulse repetition frequency may return after the next pulse and be shown at its "
                   "true range less the maximum unambiguous range; changing the PRF (range scale) "
                   "moves or removes it.\nKey words: second-trace echoes, PRF"},
                  {"Why does the master require the radar's performance monitor to be checked "
                   "regularly?",
                   "It shows a loss of transmitter or receiver performance that the picture may "
                   "hide",
                   "It adjusts the gain, tuning and clutter controls to their best settings by "
                   "itself at intervals",
                   "It calibrates the heading marker against the gyro compass",
                   "It is the only way of testing the radar's range rings",
                   "Radar operation (IMO performance standards for radar equipment): a gradual "
                   "fall in performance leaves weak targets undetected without any obvious fault "
                   "on the display; the monitor compares the present with the reference "
                   "performance.\nKey words: performance monitor, radar"},
                  {"What does the RAIM function of a GNSS receiver do?",
                   "It checks the consistency of the satellite measurements and warns of a bad "
                   "fix",
                   "It corrects the position by signals received from a differential beacon "
                   "ashore, when one is in range",
                   "It averages the positions over ten minutes to remove noise",
                   "It converts the position from WGS 84 to the chart datum",
                   "GNSS: receiver autonomous integrity monitoring uses the redundant satellites "
                   "to detect, and sometimes exclude, a faulty measurement, and raises an "
                   "integrity warning when the position cannot be trusted.\nKey words: RAIM, "
                   "integrity"},
                  {"Close to tall cranes and buildings in port, which error most affects a GNSS "
                   "position?",
                   "Multipath, from signals reflected by the structures",
                   "Ionospheric delay, which becomes much worse near land and high structures",
                   "Selective availability, switched on in ports",
                   "Chart datum shift, which grows near the coast",
                   "GNSS errors: signals reflected off nearby structures arrive late and corrupt "
                   "the range measurements; the antenna site and masking reduce it, but positions "
                   "near large structures are less reliable.\nKey words: multipath, GNSS "
                   "error"},
                  {"Which log gives the ship's speed over the ground, and under what condition?",
                   "A Doppler log in bottom-track mode, within its depth range",
                   "An electromagnetic log, in any depth of water",
                   "A Doppler log in water-track mode, in deep water",
                   "A pitot (pressure) log, when the ship is trimmed by the stern",
                   "Navigational systems: a Doppler log locked on the sea bed measures speed over "
                   "the ground; beyond its depth range it tracks a water layer and gives speed "
                   "through the water, as an electromagnetic log always does.\nKey words: Doppler "
                   "log, bottom track"},
              }},
             {"Blind pilotage planning",
              "Planning blind pilotage: parallel indexing, clearing ranges and bearings, "
              "wheel-over points, conspicuous radar targets",
              {},
              {
                  {"In a blind pilotage plan, how is the wheel-over point for each alteration "
                   "identified on the radar?",
                   "By a range and bearing of a conspicuous radar target at that point",
                   "By the moment the parallel index target crosses the heading marker",
                   "By the waypoint itself, where the two planned legs intersect",
                   "By a fixed time run from the previous waypoint at planned speed",
                   "Blind pilotage planning (IMO resolution A.893(21) and bridge practice): the "
                   "wheel-over lies before the intersection of the legs by the ship's advance, so "
                   "it is marked by a cross-index range or bearing of a good radar target that can "
                   "be watched as the ship closes it.\nKey words: wheel-over point, cross index "
                   "range"},
                  {"A clearing bearing on the plan is marked 'NMT 045°' on a lighthouse. What "
                   "does it mean?",
                   "The ship is in safe water while the light bears 045° or less",
                   "The ship is in safe water while the light bears more than 045°",
                   "The ship must alter course as soon as the light bears 045°",
                   "The light must be held exactly on 045° until the danger is abeam",
                   "Passage planning: a clearing bearing limits the safe side of a danger; 'not "
                   "more than' (NMT) means any bearing up to that value keeps the ship clear, and "
                   "a larger bearing shows she is standing into danger.\nKey words: clearing "
                   "bearing, NMT"},
                  {"Why is parallel indexing preferred to plotting fixes when navigating narrow "
                   "waters by radar?",
                   "It shows any cross-track error at once, without the delay of plotting",
                   "It needs no check of the radar's heading marker or range accuracy",
                   "It gives a more accurate position than ranges and bearings plotted on a chart",
                   "It removes the need to watch the echo sounder and visual marks",
                   "Blind pilotage: the index line is drawn on the display at the planned passing "
                   "distance from a target; if the echo leaves the line the ship is off track, "
                   "seen continuously, whereas a plotted fix is already old when it is on the "
                   "chart.\nKey words: parallel indexing, cross-track error"},
                  {"Before starting a passage by blind pilotage, which radar checks does the "
                   "master require?",
                   "Heading marker alignment and range accuracy against a known position",
                   "Only the setting of the sea and rain clutter controls",
                   "The positions of the AIS targets compared with the same targets shown on the "
                   "ECDIS",
                   "The transmitter's running hours entered in the radar log",
                   "Blind pilotage: index lines and cross-index ranges rely on the heading marker "
                   "being aligned with the ship's head and on accurate ranges, so both are checked "
                   "against a known fix or charted targets before the passage.\nKey words: "
                   "heading marker, range accuracy"},
                  {"Why does a blind pilotage plan mark abort points and contingency anchorages?",
                   "So the point of no return and the action if the passage fails are decided "
                   "beforehand",
                   "So that the pilot knows where he may safely leave the ship before she enters "
                   "the narrows",
                   "So that the VTS can record where the ship anchored on the passage",
                   "So that the parallel index lines can be drawn from the anchorages",
                   "IMO resolution A.893(21) and bridge practice: the plan shows where the ship "
                   "can still turn back or anchor, and what is done if equipment fails or the "
                   "visibility worsens, so that the decision is not improvised.\nKey words: abort "
                   "point, contingency anchorage"},
                  {"Why is the ECDIS not used as the only reference when navigating by blind "
                   "pilotage?",
                   "Its position depends on GNSS, while the radar checks against real targets",
                   "The ECDIS cannot show the planned track in restricted waters",
                   "The ECDIS may not be used once the pilot is on board",
                   "The ECDIS updates the ship's position only once every minute, too slowly for "
                   "pilotage",
                   "Blind pilotage and ECDIS use (resolution A.893(21), ECDIS performance "
                   "standards): parallel indexing and radar ranges give a position independent of "
                   "GNSS and the chart's accuracy, so an error in either is detected at "
                   "once.\nKey words: blind pilotage, independent check"},
              }},
             {"Radar and ARPA for command decisions",
              "Evaluating information from all sources, including radar and ARPA, to decide on "
              "collision avoidance and direct the safe navigation of the ship",
              {},
              {
                  {"ARPA gives a CPA of 0.3 nautical miles for a crossing ship in open sea. Why "
                   "does the master treat it as a risk of collision?",
                   "The CPA has errors of that order, so the ships may pass much closer",
                   "COLREG Rule 8 fixes a minimum passing distance of one nautical mile in the "
                   "open sea",
                   "ARPA always shows a CPA smaller than the true one",
                   "A CPA is valid only when the target is within three miles",
                   "Radar and ARPA (IMO performance standards and COLREG Rule 7): tracked data "
                   "have tolerances depending on sensors and target motion, and a small CPA may be "
                   "a collision course; the master's standing orders set a CPA with margin.\nKey "
                   "words: CPA accuracy, risk of collision"},
                  {"In restricted visibility a vessel is detected by radar alone abaft the beam "
                   "on the starboard side, closing. What does COLREG Rule 19(d) say about own "
                   "ship's alteration?",
                   "Avoid an alteration of course towards her",
                   "Alter course to starboard at once, as for a crossing vessel",
                   "Maintain course and speed, as she is the overtaking vessel",
                   "Alter course to port only when she is within two miles",
                   "COLREG Rule 19(d)(ii): where action is taken to avoid a close-quarters "
                   "situation, an alteration of course towards a vessel abeam or abaft the beam "
                   "is avoided, so far as possible; Rule 19 gives no stand-on vessel.\nKey words: "
                   "Rule 19(d), abaft the beam"},
                  {"Why does the master's standing order forbid a succession of small course "
                   "alterations to avoid another ship?",
                   "The other ship may not detect them on her radar or by sight",
                   "A series of small alterations uses more fuel and time than one large "
                   "alteration would",
                   "The autopilot cannot make alterations of less than 10°",
                   "ARPA cannot track own ship during small alterations",
                   "COLREG Rule 8(b): an alteration should be large enough to be readily apparent "
                   "to another vessel observing visually or by radar; a succession of small "
                   "alterations should be avoided.\nKey words: Rule 8(b), readily apparent"},
                  {"The AIS data of a target disagree with its radar track on the ARPA. Which does "
                   "the master rely on for collision avoidance?",
                   "The radar track, since AIS reports come from the other ship's own sensors",
                   "The AIS data, since the GNSS positions it reports are always more accurate "
                   "than radar",
                   "Whichever shows the larger CPA, to avoid needless alterations",
                   "Neither: the target is ignored until the two agree",
                   "Radar and AIS (IMO guidelines on AIS use): AIS positions, headings and "
                   "speeds may be wrong or missing; the radar measures the target itself, and "
                   "any disagreement is a reason for extra caution.\nKey words: AIS and radar, "
                   "collision avoidance"},
                  {"Which factors does the master weigh when setting the minimum CPA in his "
                   "standing orders?",
                   "Sea room, traffic, visibility, the ship's handling and the accuracy of the "
                   "plot",
                   "Only the ship's length, as the minimum CPA is always taken as two ship lengths "
                   "in any waters",
                   "Only the radar range scale in use", "The company's fuel targets for the voyage",
                   "Bridge procedures (STCW Code A-VIII/2, master's standing orders): a passing "
                   "distance must leave room for errors in the data, for the other ship's actions "
                   "and for the manoeuvring characteristics of own ship in the conditions.\nKey "
                   "words: minimum CPA, standing orders"},
              }},
             {"Using all navigational data together",
              "The interrelationship and optimum use of all navigational data: cross-checking "
              "sources, integrated navigation, alarm management",
              {},
              {
                  {"In coastal waters the GNSS position and a radar fix differ by 0.6 nautical "
                   "miles. What does the master expect the officer of the watch to do?",
                   "Check with a third, independent method to find which source is wrong",
                   "Use the GNSS position, since satellite fixes are always the most accurate in "
                   "coastal waters",
                   "Plot the mean of the two positions and continue on the plan",
                   "Use the radar fix and switch off the GNSS until arrival",
                   "STCW Code A-VIII/2 and the Bridge Procedures Guide: the officer of the watch "
                   "uses all the equipment at his disposal and does not rely on one source; a "
                   "discrepancy is resolved by an independent check, such as visual bearings or "
                   "soundings.\nKey words: cross-checking, position fixing"},
                  {"In an integrated navigation system, why does the master want the source of "
                   "each data item shown on the display?",
                   "So the team knows which sensor feeds each function and can switch if it "
                   "fails",
                   "So that the VDR can record the make and model of each sensor",
                   "So that the sensors need not be compared with each other",
                   "So that the pilot can adjust the sensors and their offsets for the local "
                   "conditions in port",
                   "Integrated navigation systems (resolution MSC.252(83)): the INS shows the "
                   "source and validity of position, heading and speed for each task; knowing "
                   "what is in use lets the team judge its integrity and change to a backup.\nKey "
                   "words: INS, sensor source, integrity"},
                  {"GNSS spoofing is suspected near a coast. What does the master order?",
                   "Navigate by radar, visual and DR positions, warn other ships and report it",
                   "Continue on GNSS and ECDIS, noting the event for the voyage report",
                   "Stop the ship until the GNSS position is steady again",
                   "Switch the ECDIS to another GNSS receiver on the same antenna and carry on",
                   "Navigation practice: all GNSS-fed systems (ECDIS, AIS, gyro speed "
                   "correction) are suspect; the ship is navigated by independent means, nearby "
                   "ships and the coastal State are informed, and the event is reported.\nKey "
                   "words: GNSS interference, independent navigation"},
                  {"Why does the master want both the speed log's water speed and the GNSS speed "
                   "over the ground shown on the bridge?",
                   "Their difference shows the current, and collision avoidance uses water speed",
                   "The log is the only legal source of speed for the deck log-book",
                   "The GNSS speed is not accurate when the speed over the ground is below about "
                   "ten knots",
                   "The ECDIS will not accept a speed input from the GNSS receiver",
                   "Navigation practice: speed over the ground serves track keeping and ETA, speed "
                   "through the water the radar's sea-stabilised vectors and aspect; comparing the "
                   "two gives the set and rate of the current.\nKey words: speed through water, "
                   "speed over ground"},
                  {"Under the IMO performance standard for bridge alert management (resolution "
                   "MSC.302(87)), which are the alert priorities, highest first?",
                   "Emergency alarm, alarm, warning, caution",
                   "Alarm, emergency alarm, warning, caution",
                   "Alarm, warning, caution, indication",
                   "Emergency alarm, warning, alarm, caution",
                   "Resolution MSC.302(87): alerts are emergency alarms (immediate danger to life "
                   "or the ship), alarms (immediate attention and action), warnings (not "
                   "immediately hazardous but may become so) and cautions (awareness only), so the "
                   "bridge team deals with them in that order.\nKey words: bridge alert "
                   "management, alert priority"},
              }},
         }},
        // F1-C8 "Forecast weather and oceanographic conditions": the table's competence of that
        // name.
        {"deckmanc8",
         "A-II/2",
         {},
         {
             {"Synoptic charts and forecasting",
              "Interpreting a synoptic chart and forecasting area weather, allowing for local "
              "conditions and information received by weather fax",
              {"nav.pressure_units", "nav.beaufort", "nav.true_wind"},
              {
                  {"Over the open sea, how does the surface wind blow relative to the isobars?",
                   "Across them at about 10–20°, inward towards the low pressure",
                   "Exactly along them, as the geostrophic wind",
                   "Across them at about 10–20°, blowing outward from the low pressure towards the "
                   "high",
                   "At right angles to them, straight into the low",
                   "Meteorology: friction slows the surface wind, so the Coriolis effect no "
                   "longer balances the pressure gradient and the wind crosses the isobars "
                   "towards low pressure, less over the sea than over land.\nKey words: surface "
                   "wind, isobars, friction"},
                  {"What is an occluded front on a synoptic chart?",
                   "Where the cold front has overtaken the warm front, lifting the warm air aloft",
                   "Where a warm front has stopped moving and lies stationary between two air "
                   "masses",
                   "Where two anticyclones meet along a line of light winds",
                   "Where sea and land breezes meet along the coast",
                   "Meteorology: the faster cold front of a depression catches up the warm front; "
                   "the warm sector is lifted off the surface and the depression usually begins "
                   "to fill.\nKey words: occlusion, occluded front"},
                  {"What does a prognostic chart received by weather fax show?",
                   "The expected positions of pressure systems and fronts at a future time",
                   "The observed weather at the time of transmission only",
                   "The ship's best route as computed by the weather service",
                   "The average weather expected for the month, drawn from many years of past "
                   "records",
                   "Meteorology: analysis charts show the situation at the time of observation, "
                   "prognostic (forecast) charts the expected situation at 24, 48 hours or more; "
                   "comparing both shows how systems move and develop.\nKey words: prognostic "
                   "chart, weather fax"},
                  {"What do closely spaced isobars on a synoptic chart indicate?",
                   "A steep pressure gradient and strong winds", "Calm weather with fog likely",
                   "A high pressure area with light winds",
                   "Heavy rain over a wide area, but only light winds",
                   "Meteorology: the wind speed is roughly proportional to the pressure "
                   "gradient, so closely packed isobars mean strong winds; the geostrophic scale "
                   "on the chart gives the speed.\nKey words: pressure gradient, isobar "
                   "spacing"},
                  {"Why does the master watch the three-hourly pressure tendency as well as the "
                   "forecast?",
                   "A rapid fall shows an approaching or deepening low before the forecast does",
                   "The tendency gives the exact time at which a front will pass",
                   "A rising barometer always means the wind will fall at once, whatever the "
                   "weather system",
                   "The tendency is used only to correct the barometer for height",
                   "Meteorology: the ship's own observations show the local development; a fall "
                   "of several hPa in three hours, or an unusual fall in the tropics, is a warning "
                   "to be acted on.\nKey words: pressure tendency, barometer"},
                  {"On a surface analysis chart, what does a line with triangles on one side "
                   "show?",
                   "A cold front, the triangles pointing the way it moves",
                   "A warm front, the triangles pointing the way it moves",
                   "A stationary front, the triangles on the cold side",
                   "An area of fog along the coast",
                   "Meteorology, chart symbols: triangles mark a cold front and semicircles a "
                   "warm front, both on the side towards which the front moves; an occlusion "
                   "shows both on the same side.\nKey words: frontal symbols, cold front"},
                  {"What is a ridge of high pressure on a synoptic chart?",
                   "An extension of high pressure between two lows, usually with fair weather",
                   "A line of low pressure with showers between two highs",
                   "A region of steep pressure gradient along a front",
                   "A high pressure area that forms over land in summer only and never extends "
                   "over the sea",
                   "Meteorology: a ridge (wedge) extends from an anticyclone between lows, often "
                   "bringing a short spell of fine weather; a trough is the opposite, an "
                   "extension of low pressure.\nKey words: ridge, trough"},
                  {"What is a col on a synoptic chart?",
                   "An area of slack pressure between two highs and two lows",
                   "The centre of a deep depression", "A line along which two fronts meet",
                   "The highest pressure at the centre of an anticyclone, with calm winds",
                   "Meteorology: in a col the pressure gradient is weak, winds are light and "
                   "variable, and fog or thunderstorms may form; its weather changes as the "
                   "surrounding systems move.\nKey words: col, slack pressure"},
                  {"What does a 500 hPa upper-air chart show the master?",
                   "The upper-level flow that steers surface depressions and shows their "
                   "development",
                   "The sea surface temperature over the ocean",
                   "The surface wind speeds at 10 m above the sea",
                   "The wave heights and swell directions forecast for the next day",
                   "Meteorology: the 500 hPa contours show the upper flow at about 5,500 m; "
                   "surface lows tend to move with it, and troughs and ridges aloft show where "
                   "depressions will deepen or fill.\nKey words: 500 hPa chart, upper-air "
                   "flow"},
                  {"What is a secondary depression?",
                   "A smaller low forming within the circulation of a main low, which may deepen "
                   "fast",
                   "The second depression of the season in an area",
                   "A low that has filled and is no longer shown on the chart, although its swell "
                   "remains",
                   "The trough of low pressure behind a cold front",
                   "Meteorology: secondaries often form on the trailing fronts of a primary "
                   "depression and may deepen rapidly, giving stronger winds than the primary in "
                   "their area; they need close watching on successive charts.\nKey words: "
                   "secondary depression"},
                  {"What is meant by the wind veering?",
                   "Its direction changes clockwise, e.g. from south to west",
                   "Its direction changes anticlockwise, e.g. from west to south",
                   "Its speed increases without any change of direction",
                   "It blows from alternate directions in gusts",
                   "Meteorology: veering is a clockwise change and backing an anticlockwise "
                   "change in either hemisphere; with Buys Ballot's law they tell which way a "
                   "depression is passing.\nKey words: veering, backing"},
              }},
             {"Weather systems and tropical revolving storms",
              "Characteristics of weather systems, including tropical revolving storms, avoiding "
              "storm centres and the dangerous quadrants",
              {"deck.weather"},
              {
                  {"In the northern hemisphere a ship is in the dangerous semicircle of a tropical "
                   "revolving storm. How does the master handle her?",
                   "Wind fine on the starboard bow, making as much way as possible",
                   "Wind on the starboard quarter, at full speed",
                   "Wind on the port quarter, at full speed",
                   "Stopped, with the wind right ahead and the engine ready, until the storm has "
                   "passed",
                   "Mariner's Handbook and tropical storm practice: in the northern hemisphere the "
                   "dangerous semicircle is to the right of the track; the wind is kept 1 to 4 "
                   "points on the starboard bow (altering course as it veers) to get away from "
                   "the centre.\nKey words: dangerous semicircle, avoiding action"},
                  {"In the northern hemisphere a ship is in the navigable semicircle of a "
                   "tropical revolving storm. How does the master handle her?",
                   "Wind on the starboard quarter, proceeding with all speed",
                   "Wind fine on the port bow, making as much way as possible",
                   "Wind on the starboard bow, at slow speed",
                   "Wind right astern, with the engine stopped",
                   "Mariner's Handbook and tropical storm practice: in the northern hemisphere's "
                   "navigable (left-hand) semicircle the ship puts the wind on the starboard "
                   "quarter and runs away from the centre, altering course as the wind backs.\nKey "
                   "words: navigable semicircle"},
                  {"Which way does the wind circulate round a tropical revolving storm in the "
                   "southern hemisphere?",
                   "Clockwise", "Anticlockwise", "Towards the centre without turning",
                   "Clockwise south of 20° S and anticlockwise north of it",
                   "Meteorology: in the southern hemisphere the Coriolis effect deflects the air "
                   "to the left, so the wind circulates clockwise round a low; the dangerous "
                   "semicircle is to the left of the track.\nKey words: southern hemisphere, "
                   "clockwise circulation"},
                  {"Why do tropical revolving storms not form within about 5° of the equator?",
                   "The Coriolis effect is too weak there to start the circulation",
                   "The sea near the equator is too cold for the storms to develop from the clouds",
                   "The trade winds are too strong there",
                   "The air there is too dry for cloud to form",
                   "Meteorology: a revolving storm needs the Earth's rotation to turn the inflow "
                   "into a vortex; near the equator that effect is almost nil, so storms form "
                   "between about 5° and 20° of latitude over warm water.\nKey words: Coriolis, "
                   "formation of tropical storms"},
                  {"What sea surface temperature is generally needed for a tropical revolving "
                   "storm to form?",
                   "About 26 °C or more over a wide area", "About 20 °C or more over a wide area",
                   "About 15 °C, near the edge of the cold currents",
                   "About 32 °C, found only in the Red Sea",
                   "Meteorology: warm water of about 26–27 °C or more, to some depth, supplies the "
                   "moisture and latent heat that drive the storm, which weakens quickly over "
                   "cold water or land.\nKey words: sea temperature, tropical storm "
                   "formation"},
                  {"What is the eye of a tropical revolving storm?",
                   "The central area of light winds and little cloud, ringed by the strongest "
                   "winds",
                   "The area of heaviest rain at the front of the storm",
                   "The dangerous quadrant, where the winds are strongest",
                   "The line along which the storm will recurve towards higher latitudes and "
                   "weaken",
                   "Meteorology: the eye has light winds and "
                   "often clear sky, but a confused, high sea; the wall cloud around it has the "
                   "worst winds, which return from the opposite direction after it "
                   "passes.\nKey words: eye, wall cloud"},
                  {"In the northern hemisphere a ship is in the path of a tropical revolving "
                   "storm, ahead of the centre. How does the master handle her?",
                   "Wind on the starboard quarter, proceeding with all speed",
                   "Wind fine on the port bow, at slow speed", "Stopped, with the wind right ahead",
                   "Wind on the port quarter, at full speed",
                   "Mariner's Handbook and tropical storm practice: in the path the ship puts "
                   "the wind on the starboard quarter and runs for the navigable semicircle, "
                   "then keeps the wind there until clear.\nKey words: in the path, tropical "
                   "storm"},
                  {"What is a katabatic wind, and where may it endanger a ship?",
                   "Cold air flowing down slopes, giving sudden strong winds off mountains and "
                   "glaciers",
                   "A warm dry wind on the sheltered side of mountains, bringing a rise in sea "
                   "temperature",
                   "A sea breeze blowing onshore in the afternoon",
                   "The steady trade wind over the open ocean",
                   "Meteorology: dense cold air drains down slopes at night or off ice, and can "
                   "reach gale force suddenly in fjords and off high coasts (e.g. Antarctica, "
                   "Greenland, the Adriatic bora).\nKey words: katabatic wind"},
                  {"What is a storm surge?",
                   "A rise of sea level from wind and low pressure, added to the tide",
                   "A single very high wave at the centre of a storm",
                   "The swell that runs ahead of a tropical storm",
                   "A sudden fall of sea level when the wind blows offshore after the passage of a "
                   "front",
                   "Meteorology and tides: onshore winds pile water against the coast and low "
                   "pressure lifts the sea surface; combined with a high tide it can flood coasts "
                   "and change depths and currents in port approaches.\nKey words: storm "
                   "surge"},
                  {"Which sequence of cloud usually shows a warm front approaching?",
                   "Cirrus, then cirrostratus, then altostratus and nimbostratus",
                   "Cumulonimbus, then clear skies, then cirrus",
                   "Fair-weather cumulus building through the day",
                   "Stratocumulus breaking to clear skies, with the barometer rising",
                   "Meteorology: the warm air rises slowly over the cold air ahead of the front, "
                   "so high cloud arrives first and the cloud thickens and lowers, with the "
                   "barometer falling, until steady rain sets in.\nKey words: warm front, cloud "
                   "sequence"},
                  {"In the southern hemisphere a ship is in the dangerous semicircle of a tropical "
                   "revolving storm. How does the master handle her?",
                   "Wind fine on the port bow, making as much way as possible",
                   "Wind fine on the starboard bow, making as much way as possible",
                   "Wind on the port quarter, at full speed", "Stopped, with the wind right astern",
                   "Mariner's Handbook and tropical storm practice: in the southern hemisphere "
                   "the dangerous semicircle is to the left of the track; the wind is kept 1 to 4 "
                   "points on the port bow to get away from the centre.\nKey words: southern "
                   "hemisphere, dangerous semicircle"},
                  {"In the tropics, an unusual long swell arrives from a direction with no wind "
                   "to explain it. What may it indicate?",
                   "A tropical storm some distance away, in the direction the swell comes from",
                   "The approach of the trade winds at their normal strength",
                   "A change of tide along the nearest coast",
                   "An area of calm weather and high pressure building ahead of the ship",
                   "Meteorology: a tropical storm sends out swell that travels far ahead of it; "
                   "with a falling barometer and changing cloud, an unusual swell is one of the "
                   "first signs, and its direction suggests the storm's bearing.\nKey words: "
                   "swell, warning signs of tropical storm"},
                  {"What is arctic sea smoke?",
                   "Steam fog formed when very cold air flows over much warmer water",
                   "Fog formed when warm, moist air flows over cold water",
                   "Fog formed over land on clear nights and drifting out to sea",
                   "Smoke from ships' funnels trapped under an inversion",
                   "Meteorology: evaporation from the relatively warm sea into very cold air "
                   "condenses at once, giving shallow, dense fog, common near ice edges and off "
                   "cold coasts in winter; advection fog is the opposite case.\nKey words: "
                   "arctic sea smoke, steam fog"},
                  {"Where does radiation fog usually affect ships?",
                   "In harbours, rivers and estuaries, after clear, calm nights over land",
                   "In the open ocean, far from land, in strong winds",
                   "Over warm currents in the tropics at midday",
                   "Only in the polar regions in summer",
                   "Meteorology: land cools by radiation on clear nights with light winds and the "
                   "air above it cools below its dew point; the fog drifts over rivers and "
                   "harbours and usually clears as the sun warms the land.\nKey words: radiation "
                   "fog"},
              }},
             {"Ocean currents",
              "Ocean current systems: the main currents, their causes and seasonal changes",
              {},
              {
                  {"What mainly drives the great surface current circulations (gyres) of the "
                   "oceans?",
                   "The prevailing winds, with the deflection due to the Earth's rotation",
                   "The tidal streams, which set steadily westward round the globe with the "
                   "apparent motion of the moon",
                   "Differences of salinity alone, without any effect of the wind",
                   "The melting of the polar ice in each hemisphere's summer",
                   "Meteorology and oceanography: the trade winds and westerlies drag the surface "
                   "water, and the Coriolis effect turns the flow, giving clockwise gyres in the "
                   "northern oceans and anticlockwise ones in the southern.\nKey words: ocean "
                   "gyres, prevailing winds"},
                  {"In deep water in the northern hemisphere, how does a wind-driven surface "
                   "current flow compared with the wind?",
                   "Deflected to the right of the wind direction",
                   "Deflected to the left of the wind direction",
                   "Exactly downwind, without any deflection",
                   "Against the wind, as a compensating current near the surface",
                   "Oceanography (Ekman drift): the Coriolis effect turns the surface drift to the "
                   "right of the wind in the northern hemisphere and to the left in the southern, "
                   "up to about 45° in deep open water.\nKey words: drift current, Coriolis"},
                  {"Which of these is a warm current?", "The Gulf Stream", "The Labrador Current",
                   "The Canary Current", "The Peru (Humboldt) Current",
                   "Oceanography: the Gulf Stream carries warm water north-east from the Gulf of "
                   "Mexico; the Labrador, Canary and Peru currents bring cold water towards the "
                   "equator along the western or eastern sides of the oceans.\nKey words: Gulf "
                   "Stream, warm current"},
                  {"Which current reverses its direction with the monsoons?",
                   "The Somali Current off East Africa", "The Gulf Stream off Florida",
                   "The Agulhas Current off South Africa", "The Kuroshio off Japan",
                   "Oceanography: in the northern Indian Ocean the currents follow the monsoon; "
                   "the Somali Current sets strongly north-east in the south-west monsoon and "
                   "south-west in the north-east monsoon, as shown on the monthly routeing "
                   "charts.\nKey words: Somali Current, monsoon"},
                  {"During an El Niño, what happens in the sea off Peru?",
                   "Upwelling weakens and the sea surface becomes unusually warm",
                   "Upwelling strengthens and the sea becomes colder than usual",
                   "The Peru Current reverses and sets strongly towards the south pole",
                   "The trade winds strengthen and push warm water westward",
                   "Oceanography: when the south-east trades weaken, warm water from the western "
                   "Pacific spreads east, the cold upwelling off Peru is suppressed, and weather "
                   "and fisheries change far afield.\nKey words: El Niño, upwelling"},
                  {"Why is the Agulhas Current off South Africa notorious in south-westerly "
                   "gales?",
                   "Wind against the strong current raises steep, very high waves",
                   "The current reverses and sets the ship onto the coast",
                   "The current carries icebergs north into the shipping lanes",
                   "The cold current gives dense fog in every gale, hiding the coast from the ship",
                   "Oceanography and Sailing Directions: the south-west-going Agulhas Current "
                   "meets swell and gales from the south-west, making abnormal waves near the edge "
                   "of the continental shelf that have damaged many ships.\nKey words: Agulhas "
                   "Current, abnormal waves"},
                  {"What are the equatorial counter-currents?",
                   "Eastward currents between the westward North and South Equatorial Currents",
                   "Westward currents along the equator in the doldrums",
                   "Cold currents flowing north along the west coasts of the continents in the "
                   "southern hemisphere",
                   "Currents set by the tide along the equator",
                   "Oceanography: the trade winds drive the equatorial currents westward; "
                   "between them, near the doldrums, water flows back east as the equatorial "
                   "counter-current, shown on the routeing charts.\nKey words: equatorial "
                   "counter-current"},
                  {"What is the Kuroshio?",
                   "A warm current flowing north-east along the coast of Japan",
                   "A cold current flowing south along the coast of Japan",
                   "A monsoon current of the Bay of Bengal",
                   "A tidal stream that sets through the Strait of Malacca twice a day",
                   "Oceanography: the Kuroshio is the western boundary current of the North "
                   "Pacific, like the Gulf Stream in the Atlantic, setting strongly north-east "
                   "off Japan; passage plans use it or keep out of it.\nKey words: Kuroshio, "
                   "warm current"},
                  {"Which current carries icebergs south towards the Grand Banks of "
                   "Newfoundland?",
                   "The Labrador Current", "The Gulf Stream", "The North Atlantic Drift",
                   "The Canary Current",
                   "Oceanography: icebergs from Greenland are carried south by the Labrador "
                   "Current into the shipping routes off Newfoundland, mainly in spring, where "
                   "the International Ice Patrol reports them.\nKey words: Labrador Current, "
                   "icebergs"},
                  {"What do the current arrows on a monthly routeing (pilot) chart show?",
                   "The predominant direction and mean rate of the current, and how constant it is",
                   "The exact current the ship will meet on each day of the month",
                   "The tidal streams at each hour of the tide",
                   "The direction of the prevailing swell only",
                   "Oceanography and nautical publications: routeing charts give climatic "
                   "values from many observations; the actual current may differ widely, so the "
                   "plan allows for it and the set is checked by fixes.\nKey words: routeing "
                   "chart, current arrows"},
              }},
             {"Tidal calculations",
              "Calculating tidal conditions: heights and times at standard and secondary ports, "
              "tidal streams",
              {"nav.tide_twelfths"},
              {
                  {"To which level are the soundings of modern Admiralty charts generally reduced?",
                   "Lowest Astronomical Tide (LAT)", "Mean Low Water Springs (MLWS)",
                   "Mean Sea Level (MSL)", "Mean High Water Springs (MHWS)",
                   "Tides: chart datum is set at or near LAT, a level below which the tide seldom "
                   "falls, so that the charted depth is nearly always the least depth.\nKey words: "
                   "chart datum, LAT"},
                  {"How are the times and heights of tide at a secondary port found?",
                   "By applying tabulated time and height differences to a standard port",
                   "By applying the rule of twelfths to the secondary port's own mean spring range",
                   "By reading them directly from the daily tables for every port",
                   "By adding the secondary port's mean level to the chart datum",
                   "Tides: tide tables give daily predictions for standard ports only; secondary "
                   "ports are found by applying the time and height differences given for them, "
                   "interpolated for the day's times and heights.\nKey words: secondary port, time "
                   "and height differences"},
                  {"What is the range of the tide?",
                   "The difference in height between successive high and low waters",
                   "The height of high water above chart datum at the standard port",
                   "The time between successive high and low waters",
                   "The difference between the charted depth and the draught",
                   "Tides: range = height of HW − height of LW; it is large at springs and small "
                   "at neaps and decides which tidal curve and stream rates to use.\nKey words: "
                   "range of tide"},
                  {"When do spring tides occur?", "About one or two days after new and full moon",
                   "About one or two days after the moon's first and last quarters",
                   "Only at the equinoxes in March and September",
                   "Whenever the moon is at its greatest declination",
                   "Tides: at new and full moon the sun and moon act together, giving the largest "
                   "ranges; the greatest ranges usually follow a day or two later (the age of the "
                   "tide); neaps follow the quarters.\nKey words: spring tides, new and full "
                   "moon"},
                  {"Why may the rule of twelfths give a poor height of tide at some ports?",
                   "It assumes a regular, symmetrical tide curve, which shallow-water ports do "
                   "not have",
                   "It works only for ports in the southern hemisphere",
                   "It gives heights above mean sea level, not chart datum",
                   "It can be used only at neaps, never at springs, when the range is too large "
                   "for it",
                   "Tides: the rule (1, 2, 3, 3, 2, 1 twelfths of the range per hour) suits a "
                   "semi-diurnal tide of about six hours' rise; where the curve is distorted, "
                   "the tidal curves of the tide tables are used.\nKey words: rule of twelfths, "
                   "tidal curve"},
                  {"A rock is charted with an underlined figure 1.5 (a drying height). When is "
                   "it covered?",
                   "When the height of tide is more than 1.5 m",
                   "When the height of tide is less than 1.5 m", "Only at high water springs",
                   "Never, as it stands 1.5 m above high water",
                   "Tides and charts: drying heights are above chart datum; the feature is "
                   "covered when the height of tide exceeds its drying height, and the depth over "
                   "it is the height of tide minus that figure.\nKey words: drying height, chart "
                   "datum"},
                  {"What is a diurnal tide?", "One high and one low water in a lunar day",
                   "Two high and two low waters of equal height each lunar day",
                   "A tide that has the same range at springs and neaps",
                   "A tide that rises for six hours and falls for six hours exactly",
                   "Tides: where the diurnal constituents dominate there is one high and one "
                   "low water in about 24 h 50 min; semi-diurnal tides have two of each, and "
                   "mixed tides show large inequality between them.\nKey words: diurnal tide"},
                  {"What is Mean High Water Springs (MHWS)?",
                   "The average height of the high waters of spring tides over a long period",
                   "The highest level the tide can ever reach",
                   "The height of high water on the day of the new moon",
                   "The level of the chart datum at the standard port, to which heights of lights "
                   "are referred",
                   "Tides: MHWS is a long-term mean of spring high waters; the highest "
                   "astronomical tide (HAT) is higher, and on many charts heights of lights are "
                   "given above MHWS.\nKey words: MHWS, tidal levels"},
                  {"When do neap tides occur?",
                   "About one or two days after the moon's first and last quarters",
                   "About one or two days after new and full moon",
                   "Only at the solstices in June and December",
                   "Whenever the moon is nearest the Earth in its orbit, about once a month",
                   "Tides: at the quarters the sun and moon pull at right angles, giving the "
                   "smallest ranges; the tidal streams are then weakest too, and neap rates are "
                   "used from the atlas.\nKey words: neap tides, quarters"},
                  {"What is the duration of the rise of the tide?",
                   "The time from low water to the next high water",
                   "The time from high water to the next high water",
                   "The height difference between low and high water",
                   "The time the tide stays at high water",
                   "Tides: duration is used with the tidal curves to find the height at a given "
                   "time; it differs from the duration of fall at many ports, where the curve is "
                   "not symmetrical.\nKey words: duration, tidal curve"},
                  {"On charts whose vertical clearances are given above Highest Astronomical "
                   "Tide (HAT), what does it mean for the master?",
                   "The actual clearance is usually greater than charted, seldom less",
                   "The actual clearance is always less than charted",
                   "The clearance must be corrected by adding the predicted height of tide at the "
                   "time of passing",
                   "The clearance is measured from chart datum",
                   "Tides and charts: HAT is the highest level predicted under average weather; "
                   "above it the clearance is nearly always at least the charted value, though "
                   "surges and high river levels can reduce it.\nKey words: HAT, vertical "
                   "clearance"},
                  {"What is a standard port in the tide tables?",
                   "A port for which full daily predictions of times and heights are given",
                   "Any port with a harbour master and a pilot station",
                   "A port where the tide is the same every day",
                   "A port at which the chart datum is mean sea level",
                   "Tides: standard ports have daily predictions from harmonic analysis; "
                   "secondary ports are referred to a standard port by time and height "
                   "differences.\nKey words: standard port, tide tables"},
              }},
             {"Tide and current publications",
              "Using the nautical publications on tides and currents: tide tables, tidal stream "
              "atlases, routeing charts, sailing directions",
              {},
              {
                  {"Which publication shows, month by month, the prevailing winds, ocean currents, "
                   "ice limits and load line zones of an ocean?",
                   "Routeing charts (pilot charts)", "Tidal stream atlases", "The List of Lights",
                   "The Admiralty List of Radio Signals",
                   "Nautical publications: routeing charts give for each month the climatic winds, "
                   "currents, ice limits, load line zones and recommended routes, used when "
                   "appraising an ocean passage.\nKey words: routeing charts, pilot charts"},
                  {"Which publication gives the predicted times and heights of high and low water "
                   "at standard ports, with differences for secondary ports?",
                   "The tide tables", "The tidal stream atlas", "The Sailing Directions",
                   "The Nautical Almanac",
                   "Nautical publications: tide tables give daily predictions for standard ports "
                   "and the time and height differences for secondary ports; tidal stream atlases "
                   "give streams.\nKey words: tide tables, standard port"},
                  {"To what does each chartlet of a tidal stream atlas refer?",
                   "An hour before or after high water at a standard port",
                   "A fixed time of day, in UTC", "A day of the lunar month, from new moon",
                   "An hour before or after low water at the nearest secondary port",
                   "Nautical publications: each chartlet shows the streams at one hour relative to "
                   "HW at the standard port named, with spring and neap rates; the range of the "
                   "day tells which rates to use.\nKey words: tidal stream atlas"},
                  {"Above which level are the heights of tide in the tide tables given?",
                   "Chart datum, the datum of the soundings", "Mean sea level at the port",
                   "Mean high water springs", "The WGS 84 ellipsoid",
                   "Tides: predicted heights are above chart datum, so they are added to charted "
                   "depths to give the depth of water at that time.\nKey words: chart datum, "
                   "height of tide"},
                  {"Which publication describes a coast, its dangers, local tidal streams and the "
                   "approaches to its ports?",
                   "The Sailing Directions", "Ocean Passages for the World", "The tide tables",
                   "The List of Lights and Fog Signals",
                   "Nautical publications: the Sailing Directions (pilots) describe coasts, "
                   "dangers, anchorages, tidal streams and port approaches in words and views; "
                   "Ocean Passages covers ocean routes.\nKey words: Sailing Directions"},
                  {"What does Ocean Passages for the World give the master planning an ocean "
                   "crossing?",
                   "Recommended routes and distances, with the winds, currents and ice affecting "
                   "them",
                   "Daily tidal predictions for the ports at each end of the passage",
                   "The lights and fog signals of each coast passed",
                   "The radio stations, their broadcast schedules and the ship reporting systems "
                   "on the route",
                   "Nautical publications: Ocean Passages for the World describes ocean routes "
                   "for power and sailing vessels with their seasonal hazards, used with the "
                   "routeing charts when appraising a passage.\nKey words: Ocean Passages for the "
                   "World"},
                  {"In which time are the predictions of Admiralty tide tables for a port given?",
                   "The standard time of that port, stated on the page, with any summer time to "
                   "be added",
                   "UTC for every port in the world", "The ship's time on the day of arrival",
                   "The local mean time of the standard port, whatever zone time is kept there",
                   "Nautical publications, tide tables: each port's page states its time zone; "
                   "where daylight saving is kept, the user adds it, so times are converted to "
                   "ship's time or UTC before use.\nKey words: tide tables, time zone"},
                  {"Which publication gives the master the ship reporting systems, VTS and pilot "
                   "services of an area?",
                   "The Admiralty List of Radio Signals", "The tide tables",
                   "The tidal stream atlas", "The List of Lights and Fog Signals",
                   "Nautical publications: the List of Radio Signals gives coast radio, "
                   "maritime safety information, reporting systems, VTS and pilot procedures; it "
                   "is used in the appraisal stage of the passage plan.\nKey words: List of "
                   "Radio Signals, VTS"},
                  {"Which publication does the master consult for the times of sunrise, sunset "
                   "and twilight when planning a passage?",
                   "The Nautical Almanac", "The Admiralty List of Radio Signals",
                   "The Sailing Directions", "The tidal stream atlas",
                   "Nautical publications: the Nautical Almanac tabulates sunrise, sunset, "
                   "civil and nautical twilight and moonrise by latitude, used to plan daylight "
                   "passages, star sights and arrivals.\nKey words: Nautical Almanac, "
                   "twilight"},
              }},
         }},
        // F1-C9 "Respond to navigational emergencies": the table's competence of that name.
        {"deckmanc9",
         "A-II/2",
         {},
         {
             {"Beaching",
              "Precautions when beaching a ship: choice of beach, approach, ballasting, securing",
              {},
              {
                  {"When should a master consider beaching his damaged ship?",
                   "When flooding cannot be controlled and she is in danger of sinking",
                   "Whenever the ship takes a list of more than 5° after any damage to her hull",
                   "When the main engine fails near the coast in fair weather",
                   "Only when the coastal State orders him to beach her",
                   "Seamanship, emergencies: beaching is a deliberate grounding to save the ship "
                   "and her people when she would otherwise founder or capsize; it is chosen while "
                   "she can still be steered and has power to reach a suitable beach.\nKey words: "
                   "beaching, uncontrolled flooding"},
                  {"Which beach does the master choose, if he has the choice, for beaching a "
                   "badly holed ship?",
                   "A gently sloping sand or mud beach, sheltered from the sea and swell",
                   "A steep rocky shore, so that the bow grips and holds the ship",
                   "Any lee shore, so that the wind holds the ship on the beach",
                   "A beach open to the swell, where the ship is easily seen from the air",
                   "Seamanship, beaching: a gentle slope of soft bottom supports the hull evenly "
                   "and does not tear it further, and shelter stops the ship pounding or being "
                   "turned broadside; rock causes more damage.\nKey words: choice of beach"},
                  {"How is a ship normally put on the beach?",
                   "Bow first, at slow speed, at right angles to the shoreline",
                   "Stern first, so that the engine can later pull her off",
                   "Broadside on, so that the load is spread along the hull",
                   "At full speed, to drive her as far up the beach as possible",
                   "Seamanship, beaching: a slow, square approach lands the forefoot first and "
                   "keeps her from slewing broadside to the sea; stern first endangers the rudder "
                   "and propeller, and speed adds damage.\nKey words: beaching, approach"},
                  {"After beaching, why does the master often take in ballast?",
                   "To hold her firmly on the beach so that she does not slew or pound",
                   "To lift her bow so that the hole in the hull is above water",
                   "To float her clear again on the next high water",
                   "To reduce the pressure of the sea on the damaged bulkheads as the tide rises "
                   "round her",
                   "Seamanship, beaching: added weight increases the ground reaction, so the ship "
                   "is not moved by the sea or rising tide and damaged further, while repairs and "
                   "salvage are arranged; the ballast is pumped out to refloat.\nKey words: "
                   "ballasting down, beached ship"},
                  {"Once his ship is beached, what does the master have done before any attempt "
                   "to refloat her?",
                   "Sound round the hull and all tanks and assess the damage",
                   "Pump out all the ballast at once to lighten the ship",
                   "Go full astern on the next rising tide to test her",
                   "Land the whole crew at once and leave the ship to the salvors and the coastal "
                   "State",
                   "Seamanship, beaching and refloating: soundings round the ship and of every "
                   "space show where she rests, where she is holed and what weight is aground; "
                   "refloating without temporary repairs may sink her in deep water.\nKey words: "
                   "damage survey, refloating"},
              }},
             {"Grounding",
              "Action when grounding is imminent and after grounding: soundings, damage, tides, "
              "stability, reports",
              {},
              {
                  {"A ship has grounded amidships on a falling tide. How does the ground reaction "
                   "affect her stability as the tide falls?",
                   "It causes a virtual loss of GM, which grows as the reaction grows",
                   "It lowers G, so that GM increases as the reaction grows",
                   "It has no effect on GM as long as the ship stays upright",
                   "It reduces the displacement but leaves the metacentric height unchanged",
                   "Ship stability, grounding: the upthrust P at the keel is equivalent to "
                   "removing weight at the keel: a virtual loss of GM of P × KM / W (or P × KG / "
                   "(W − P) by the virtual rise of G); as the water falls P grows and the ship may "
                   "lose all stability and heel over.\nKey words: "
                   "ground reaction, virtual loss of GM"},
                  {"A grounding has damaged a fuel tank but no oil has yet escaped. Must the "
                   "master report it under MARPOL Protocol I?",
                   "Yes: a probable discharge and damage affecting safety are reported at once",
                   "No: only an actual discharge of oil has to be reported",
                   "Only if the flag State asks him for a report of the grounding",
                   "Only after the damage has been surveyed and confirmed by the classification "
                   "society",
                   "MARPOL Protocol I, Articles II and III: the master reports without delay any "
                   "discharge or probable discharge of oil, and damage or failure affecting the "
                   "ship's safety such as grounding, to the nearest coastal State, following the "
                   "SOPEP.\nKey words: MARPOL Protocol I, probable discharge"},
                  {"After grounding, the master compares the height of the next high water with "
                   "the height of tide when she took the ground. Why?",
                   "To judge whether the rise of tide alone may lift her off",
                   "To find the time of low water for the casualty report",
                   "To work out the ship's squat at the time of grounding",
                   "To reduce the soundings taken round the hull to chart datum for the report",
                   "Seamanship, grounding: if the next HW is higher than the tide at grounding by "
                   "more than the loss of draught, she may float off; if the tide is falling from "
                   "springs to neaps she may be neaped and need lightening.\nKey words: height of "
                   "tide, refloating"},
                  {"Why may the master decide to stay aground rather than try to come off at "
                   "once?",
                   "Once afloat, the damage may let her flood and sink or capsize",
                   "Refloating is never allowed without a salvage tug of the coastal State",
                   "The engine must not be used until the P&I club agrees",
                   "A rising tide will only push her harder onto the ground",
                   "Seamanship, grounding: while aground the ship is supported; before refloating "
                   "the master must know the damage, the flooding that will follow and the "
                   "stability afloat, and be ready to control them.\nKey words: remaining "
                   "aground, damage assessment"},
                  {"Which information does the master send to the company and any salvors after "
                   "grounding?",
                   "Soundings round the hull and of tanks, the bottom, tides and weather",
                   "Only the ship's position and the time at which she took the ground, for the "
                   "insurers",
                   "The crew list and the cargo manifest for the insurers",
                   "The ship's ETA at the next port once she is afloat",
                   "ISM Code section 8 (emergency preparedness) and salvage practice: the shore "
                   "team needs the ship's condition aground, the damage, the nature of the bottom "
                   "and the tidal and weather outlook to plan refloating.\nKey words: grounding "
                   "report, salvage"},
              }},
             {"Refloating",
              "Refloating a grounded ship with and without assistance: lightening, tides, use of "
              "engines, tugs and anchors",
              {"stab.tpc"}},
             {"Collision and loss of watertight integrity",
              "Action when collision is imminent and after a collision or any damage to the "
              "watertight integrity of the hull",
              {},
              {
                  {"A collision can no longer be avoided. How does the master try to meet the "
                   "other ship?",
                   "Reduce speed and turn so as to take a glancing blow, not a square one",
                   "Increase to full speed so that the other ship strikes further aft",
                   "Stop engines and lie beam on, so that the blow is spread along the side",
                   "Turn to take the blow squarely in way of the engine room",
                   "Seamanship, collision: the energy of impact falls with speed, and a glancing "
                   "blow penetrates less than one at right angles; a blow in way of the engine "
                   "room, the largest compartment, is the most dangerous.\nKey words: imminent "
                   "collision, glancing blow"},
                  {"Own ship's bow has penetrated the side of the other ship. What does the master "
                   "normally do first?",
                   "Keep slow ahead to hold the bow in the breach while the damage is assessed",
                   "Go full astern at once to separate the two ships",
                   "Stop engines and let the two ships drift apart freely while the crews muster "
                   "at their stations",
                   "Put the helm hard over to swing clear of the other ship",
                   "Seamanship, collision: the bow partly plugs the hole it has made; backing out "
                   "at once may let the other ship flood rapidly and sink, so the ships are held "
                   "together until both know their damage and are ready.\nKey words: collision, "
                   "bow in the breach"},
                  {"After a collision, what do the Collision Convention, 1910 (Article 8), and "
                   "UNCLOS Article 98 require of each master?",
                   "Help the other ship and her people, and give his ship's name and ports",
                   "Proceed on the voyage and report the collision to his own flag State only",
                   "Stay at the scene until officials of both flag States have arrived",
                   "Help the other ship only if she sends a distress alert",
                   "Collision Convention, 1910, Article 8, and UNCLOS Article 98(1)(c): so far as "
                   "he can without serious danger to his own ship and persons, each master renders "
                   "assistance to the other and tells her his ship's name, port of registry and "
                   "ports from and to.\nKey words: duty after collision, stand by"},
                  {"Immediately after a collision, why does the master have the VDR data saved?",
                   "So that the recording of the incident is not overwritten later",
                   "Because the VDR stops recording automatically after a collision",
                   "To put the VDR into test mode for the accident investigators",
                   "To send the data by e-mail to the flag State before arrival",
                   "SOLAS V/20 and IMO guidance on VDRs: the VDR records in a loop and overwrites "
                   "its oldest data, so after an incident the master saves the record (the "
                   "'save' function or a backup) for the safety investigation.\nKey words: VDR, "
                   "saving data"},
                  {"After a collision the bow is damaged forward of the collision bulkhead and "
                   "the forepeak is flooded. What does the master do about speed?",
                   "Reduce speed to limit the water pressure on the collision bulkhead",
                   "Keep full speed, since the collision bulkhead is designed for a flooded "
                   "forepeak at any speed",
                   "Keep service speed but steer to put the sea ahead",
                   "Trim her by the head to keep the damage well immersed",
                   "Seamanship and SOLAS II-1/12: the collision bulkhead is built to withstand "
                   "the head of water of a flooded forepeak, not the added dynamic pressure of "
                   "speed into a sea; reducing speed protects it until it is inspected and "
                   "shored.\nKey words: collision bulkhead, reduce speed"},
              }},
             {"Damage control assessment",
              "Assessing damage and controlling it: soundings, flooding, stability, pumping, "
              "boundary cooling",
              {},
              {
                  {"After damage, a double-bottom tank's sounding equals the outside waterline and "
                   "rises and falls with the ship's motion. What does it tell the master?",
                   "The tank is open to the sea", "The tank's sounding pipe is blocked",
                   "The tank is pressed up through its air pipe",
                   "The tank has a free surface but is intact",
                   "Damage assessment: a tank holed to the sea fills to the outside waterline and "
                   "its level follows the waves; it adds bilged compartment effects, and pumping "
                   "it is useless until the hole is closed.\nKey words: tank open to sea, "
                   "soundings"},
                  {"How does the master find out whether flooding is spreading beyond the damaged "
                   "compartment?",
                   "Repeated soundings of the adjacent tanks and spaces, compared over time",
                   "A single round of soundings taken just after the damage",
                   "The draught read at the bow once an hour, compared with the departure "
                   "draught",
                   "The ship's list, which shows any spread of flooding at once",
                   "Damage assessment (SOLAS II-1/19 damage control information): one sounding "
                   "shows only the state at that moment; rounds repeated at set intervals show "
                   "which spaces are filling and how fast, and so whether boundaries are "
                   "leaking.\nKey words: soundings, progressive flooding"},
                  {"A watertight bulkhead next to a flooded hold is seen to bulge. What does the "
                   "master order?",
                   "Shore and stiffen it from the intact side and watch it closely",
                   "Cut a hole in it to let the water level out on both sides",
                   "Flood the intact space behind it so that the pressures balance",
                   "Leave it alone, since bulkheads are designed to bulge under load",
                   "Damage control: the bulkhead is carrying a head of water it may not be able "
                   "to hold for long; shoring spreads the load onto stronger structure, and a "
                   "watch is kept so the space behind can be evacuated if it starts to "
                   "fail.\nKey words: shoring, bulkhead under pressure"},
                  {"Water enters a hold faster than the pumps can remove it. What is the master's "
                   "main aim?",
                   "Contain it: close and shore the boundaries so the flooding stays in that hold",
                   "Keep every pump on the flooded hold and leave the other spaces",
                   "Counter-flood the opposite hold at once to keep her upright while the pumps "
                   "keep working",
                   "Stop the ship and wait for the water level to settle",
                   "Damage control (SOLAS II-1/19 damage control information): the ship is "
                   "designed to survive certain flooding; keeping it within the damaged space by "
                   "closing openings and supporting bulkheads is what keeps her afloat.\nKey "
                   "words: containment, watertight boundaries"},
                  {"A fire is burning in a hold. Why does the master order boundary cooling of the "
                   "adjacent bulkheads and decks?",
                   "To stop heat passing through the steel and spreading the fire",
                   "To keep the fire-fighting water inside the burning hold and away from the "
                   "adjacent spaces",
                   "To cool the cargo in the burning hold directly",
                   "To reduce the free surface of water in the hold",
                   "Fire-fighting and damage control (SOLAS II-2 and the muster list duties): "
                   "steel conducts heat, so cargo or fittings on the far side of a bulkhead can "
                   "ignite; cooling the boundaries contains the fire while keeping the water used "
                   "to a minimum.\nKey words: boundary cooling"},
              }},
             {"Emergency steering",
              "Emergency steering: change-over to local control, steering gear drills, "
              "alternative means of steering",
              {},
              {
                  {"What must the emergency steering drills held at least every three months "
                   "include, under SOLAS V/26.4?",
                   "Direct control from the steering gear compartment, bridge communication and "
                   "alternative power",
                   "Only a change-over from the autopilot to hand steering on the bridge",
                   "A test of the rudder angle indicator against the autopilot setting",
                   "A full test of the rudder from hard over to hard over at full sea speed, with "
                   "the times logged",
                   "SOLAS V/26.4: the drills include direct control within the steering gear "
                   "compartment, the communications procedure with the bridge and, where "
                   "applicable, operation of alternative power supplies; they are entered in the "
                   "log-book.\nKey words: emergency steering drill, SOLAS V/26"},
                  {"Under SOLAS II-1/29, how quickly must the main steering gear put the rudder "
                   "from 35° on one side to 30° on the other, at deepest seagoing draught and "
                   "full ahead service speed?",
                   "In not more than 28 seconds", "In not more than 60 seconds",
                   "In not more than 30 seconds", "In not more than 20 seconds",
                   "SOLAS II-1/29.3.2: the main steering gear must move the rudder from 35° on "
                   "either side to 35° on the other, and from 35° on either side to 30° on the "
                   "other in not more than 28 s, under those conditions.\nKey words: main "
                   "steering gear, 28 seconds"},
                  {"What must the auxiliary steering gear be able to do under SOLAS II-1/29?",
                   "Rudder from 15° one side to 15° the other in 60 s at half speed or 7 knots",
                   "Rudder from 35° one side to 30° the other in 28 s at full ahead service speed",
                   "Rudder from 15° one side to 15° the other in 28 s at 7 knots",
                   "Rudder from 35° one side to 35° the other in 60 s at half speed",
                   "SOLAS II-1/29.4.2: the auxiliary steering gear must put the rudder from 15° "
                   "on one side to 15° on the other in not more than 60 s at the deepest seagoing "
                   "draught and half the maximum ahead service speed or 7 knots, whichever is "
                   "greater.\nKey words: auxiliary steering gear, 60 seconds"},
                  {"A ship of 10,000 GT has a rudder stock of more than 230 mm. For how long must "
                   "the alternative power supply of her steering gear last under SOLAS II-1/29?",
                   "At least 30 minutes", "At least 10 minutes", "At least 1 hour",
                   "At least 3 hours",
                   "SOLAS II-1/29.14: where the rudder stock exceeds 230 mm, an alternative power "
                   "supply is provided automatically within 45 s, with capacity for at least 30 "
                   "minutes of continuous operation in ships of 10,000 GT and upwards, and 10 "
                   "minutes in other ships.\nKey words: alternative power supply, steering gear"},
                  {"A ship has lost her rudder at sea. Which is a recognised way of steering "
                   "her?",
                   "A drogue or weight towed astern and worked by wires from each quarter",
                   "A heavy trim by the head, so that the deep forefoot holds the ship on a steady "
                   "course",
                   "An anchor let go to the bottom in deep water to hold her head",
                   "The bow thruster alone, used at full sea speed",
                   "Seamanship, emergency steering: a drag astern, hauled to one quarter or the "
                   "other, turns the stern; twin-screw ships can also steer with their engines. A "
                   "bow thruster has little effect at speed, and anchoring in deep water is not "
                   "possible.\nKey words: jury steering, drogue"},
              }},
             {"Emergency towing",
              "Emergency towing arrangements (SOLAS II-1/3-4) and towing procedures",
              {},
              {
                  {"Which ships must have emergency towing arrangements fitted at both ends under "
                   "SOLAS II-1/3-4.1?",
                   "Tankers of 20,000 tonnes deadweight and above",
                   "All cargo ships of 500 GT and above",
                   "Passenger ships of 3,000 GT and above on international voyages",
                   "Tankers of 5,000 tonnes deadweight and above",
                   "SOLAS II-1/3-4.1: emergency towing arrangements are fitted at both ends of "
                   "every tanker of not less than 20,000 tonnes deadweight, to the standard of "
                   "resolution MSC.35(63).\nKey words: emergency towing arrangement, tankers"},
                  {"Which ships must carry a ship-specific emergency towing procedure under "
                   "SOLAS II-1/3-4.2?",
                   "All passenger ships and all cargo ships",
                   "Only tankers of 20,000 tonnes deadweight and above",
                   "Only ships more than 150 m in length", "Only ships trading outside sea area A1",
                   "SOLAS II-1/3-4.2: every passenger ship and cargo ship (existing cargo ships "
                   "from 2012) carries an emergency towing procedure for her own arrangements, "
                   "developed with the IMO guidelines (MSC.1/Circ.1255).\nKey words: emergency "
                   "towing procedure"},
                  {"What safe working load must the towing components of the emergency towing "
                   "arrangements of a tanker of 50,000 tonnes deadweight or more have?",
                   "At least 2,000 kN", "At least 1,000 kN", "At least 500 kN", "At least 4,000 kN",
                   "Resolution MSC.35(63), Guidelines on emergency towing arrangements for "
                   "tankers: at least 1,000 kN for tankers of 20,000 to under 50,000 dwt and at "
                   "least 2,000 kN for tankers of 50,000 dwt and above.\nKey words: emergency "
                   "towing, safe working load"},
                  {"How quickly must the pre-rigged aft emergency towing arrangement of a tanker "
                   "be deployable in harbour conditions, under resolution MSC.35(63)?",
                   "In not more than 15 minutes", "In not more than 1 hour",
                   "In not more than 5 minutes", "In not more than 30 minutes",
                   "Resolution MSC.35(63): the aft arrangement is pre-rigged and deployable in "
                   "not more than 15 minutes; the forward arrangement within one hour, so that a "
                   "disabled tanker can be taken in tow quickly.\nKey words: emergency towing, "
                   "deployment time"},
                  {"What does a ship-specific emergency towing procedure contain?",
                   "Deck drawings of the towing points, an equipment list, communications and "
                   "procedures",
                   "The salvage contract to be signed with the towing company",
                   "The names of approved salvage tugs for each port of call",
                   "Only the safe working loads of the mooring bitts, fairleads and chocks fore "
                   "and aft",
                   "SOLAS II-1/3-4.2 and MSC.1/Circ.1255: the procedure gives drawings of the fore "
                   "and aft decks with possible towing arrangements, an inventory of equipment on "
                   "board, the means of communication and sample procedures, so that the crew and "
                   "the towing ship can prepare quickly.\nKey words: emergency towing procedure "
                   "contents"},
              }},
         }},
        // F1-C10 "Maneuver and handle a ship in all conditions": the table's one row (ship
        // handling in all conditions, eighteen subjects), grouped into items.
        {"deckmanc10",
         "A-II/2",
         {},
         {
             {"Pilot stations and pilot transfer",
              "Manoeuvring when approaching pilot stations and embarking or disembarking pilots, "
              "with regard to weather, tide, headreach and stopping distances",
              {},
              {
                  {"Under SOLAS V/23, when must an accommodation ladder be used together with the "
                   "pilot ladder?",
                   "When the water is more than 9 m below the point of access to the ship",
                   "When the water is more than 6 m below the point of access to the ship",
                   "When the water is more than 12 m below the point of access to the ship",
                   "Whenever the ship has a freeboard of more than 1.5 m",
                   "SOLAS V/23 (pilot transfer arrangements): a pilot ladder alone needs a climb "
                   "of not less than 1.5 m and "
                   "not more than 9 m; where the distance from the water to the point of access is "
                   "greater than 9 m, an accommodation ladder is used in conjunction with the "
                   "pilot ladder, or another equally safe means.\nKey words: pilot transfer, 9 m, "
                   "accommodation ladder"},
                  {"How does the master make a lee for the pilot boat?",
                   "Put wind and sea on the side away from the boarding side, at slow speed",
                   "Head directly into wind and sea, and stop the ship",
                   "Put wind and sea on the boarding side, so the boat is pressed alongside",
                   "Keep service speed, so that the ship rolls less during the transfer",
                   "Shiphandling, pilot transfer: the hull shelters the boarding side when the "
                   "weather is on the other side, and slow headway keeps steerage and a steady "
                   "lee; "
                   "the speed and heading are agreed with the pilot station.\nKey words: making a "
                   "lee, pilot boarding"},
                  {"Why does the master plan the reduction to pilot boarding speed well before "
                   "the pilot station?",
                   "A loaded large ship may take miles to lose way, and steers worse as she "
                   "slows",
                   "The engine cannot be slowed from sea speed until the pilot is aboard",
                   "The pilot station charges for waiting time when the ship is early",
                   "The VTS requires the ship to report at boarding speed one hour before reaching "
                   "the station",
                   "Shiphandling: headreach and stopping distances grow with displacement; the "
                   "plan allows for the slowing-down programme of the engine, the tidal stream and "
                   "the ship's poorer steering at low speed near the station.\nKey words: "
                   "headreach, "
                   "speed reduction"},
                  {"Under SOLAS V/23, who supervises the rigging of the pilot transfer "
                   "arrangements and the pilot's boarding?",
                   "A responsible officer, in communication with the bridge",
                   "The crew of the pilot boat, watching from the boat",
                   "The bosun alone, who reports to the bridge once the pilot is on deck",
                   "The master himself, who leaves the bridge to do so",
                   "SOLAS V/23 (pilot transfer arrangements): a responsible officer with means of "
                   "communication with the "
                   "bridge supervises the rigging and the embarkation or disembarkation, and "
                   "arranges for the pilot to be escorted by a safe route to and from the "
                   "bridge.\nKey words: pilot transfer, responsible officer"},
                  {"What does IMO resolution A.960(23) expect before the pilot takes the conduct "
                   "of the ship?",
                   "A master-pilot exchange on the plan, the ship's handling and local conditions",
                   "A written transfer of the master's responsibility to the pilot",
                   "A check of the pilot's licence and certificate by the VTS centre before he "
                   "boards",
                   "A briefing only when the ship has not called at the port before",
                   "Resolution A.960(23), Recommendations on training and certification and "
                   "operational procedures for maritime pilots: master and pilot exchange "
                   "information on the passage plan, the pilot card and local conditions; the "
                   "pilot's presence does not relieve the master of his responsibility.\nKey "
                   "words: "
                   "master-pilot exchange"},
              }},
             {"Rivers, estuaries and restricted waters",
              "Handling in rivers, estuaries and restricted waters: current, wind and restricted "
              "water effects on helm response",
              {},
              {
                  {"With the same engine revolutions, why does a ship steer better stemming a "
                   "river current than running with it?",
                   "More water flows past the rudder for the same speed over the ground",
                   "The current pushes the stern towards the nearer bank",
                   "The current increases squat and so the rudder's effect",
                   "Her speed over the ground is then higher than when she is running with the "
                   "current",
                   "Shiphandling: rudder force depends on the flow past the rudder, i.e. the "
                   "speed through the water plus the propeller race; stemming the current she "
                   "keeps that flow at a low speed over the ground, and can stop more easily.\nKey "
                   "words: stemming the current, steerage"},
                  {"A ship rounds a river bend with a following current. What must the master "
                   "expect?",
                   "The current sets her towards the outer bank of the bend",
                   "The current sets her towards the inner bank of the bend",
                   "The current has no effect once the turn has begun",
                   "She turns in less distance over the ground than at slack water",
                   "Shiphandling in rivers: the stream is strongest and deepest on the outside of "
                   "a bend and carries a ship with it; with a following current she must begin "
                   "the turn early and use more helm to avoid being set on the outer bank.\nKey "
                   "words: river bend, following current"},
                  {"Why does wind have its greatest effect on a high-sided ship at low speed in a "
                   "channel?",
                   "Rudder force falls with the square of speed while the wind force stays the "
                   "same",
                   "The wind force on the hull increases as the ship slows down and presents more "
                   "of her side",
                   "Squat grows at low speed and exposes more side to the wind",
                   "The propeller race then pushes the bow downwind",
                   "Shiphandling: the wind force depends on the wind and the windage area, not on "
                   "the ship's speed, while rudder force varies with the square of the flow; below "
                   "some speed she can no longer hold her heading without tugs or "
                   "thrusters.\nKey words: windage, low speed"},
                  {"How does a following current affect the master's plan for stopping in a "
                   "river?",
                   "Stopping distance over the ground is longer and steering is poorer",
                   "Stopping distance over the ground is shorter, as the current slows her",
                   "Stopping distance is unchanged, as it depends only on the engine",
                   "Steering improves because the water flows faster past the hull",
                   "Shiphandling: with the current astern the ship must be stopped through the "
                   "water and still moves with the stream, and she has less water past the rudder "
                   "for a given speed over the ground.\nKey words: following current, stopping "
                   "distance"},
                  {"Entering a narrow channel, the master finds the ship sheering from side to "
                   "side. What is the usual cause in shallow, confined water?",
                   "Bank and shallow-water effects, made worse by excessive speed",
                   "A gyro compass error building up in the shallow water, which the autopilot is "
                   "following",
                   "Too little rudder angle, since large angles cause squat",
                   "Fresh water, which lowers the ship's buoyancy suddenly",
                   "Shiphandling in restricted waters: pressure differences between the hull and "
                   "the banks and bottom grow with the square of speed, so a ship off the channel "
                   "centre line sheers; reducing speed and keeping to the centre line reduces "
                   "them.\nKey words: restricted waters, sheering"},
              }},
             {"Constant rate of turn",
              "Applying constant rate of turn techniques",
              {},
              {
                  {"A planned turn has a radius R and an alteration of course A. How far before "
                   "the intersection of the two legs does the arc begin?",
                   "R × tan(A/2)", "R × sin(A/2)", "R × tan(A)", "R × A (A in radians)",
                   "Constant radius turns: the arc is tangent to both legs, and the distance from "
                   "each tangent point to the intersection is R tan(A/2); the wheel-over is placed "
                   "a little before the first tangent point, allowing for the ship's delay in "
                   "starting to turn.\nKey words: radius turn, wheel-over, tangent distance"},
                  {"During a turn the rate of turn is held constant while the speed is reduced. "
                   "What happens to the radius?",
                   "It becomes smaller", "It becomes larger", "It stays the same",
                   "It doubles when the speed halves",
                   "Constant rate of turn: radius = speed / rate of turn (R in NM = V in knots × "
                   "0.955 / ROT in °/min); at a lower speed the same rate gives a smaller radius, "
                   "so the rate must be reduced to keep to the planned track.\nKey words: rate of "
                   "turn, radius, speed"},
                  {"Why does the master control a planned radius turn by the rate of turn "
                   "indicator rather than by a set rudder angle?",
                   "The same rudder angle gives different rates with speed, loading and depth",
                   "The rudder angle indicator is not accurate below 10° of helm",
                   "The rate of turn indicator is the only steering instrument whose readings the "
                   "VDR records",
                   "A set rudder angle always gives a larger radius than planned",
                   "Constant rate of turn technique: for a given speed the rate that gives the "
                   "planned radius is known (ROT = V / R), and the helm is adjusted to hold that "
                   "rate, whatever the ship's response to the rudder in those conditions.\nKey "
                   "words: rate of turn indicator, radius turn"},
              }},
             {"Shallow water and squat",
              "Manoeuvring in shallow water: reduction of under-keel clearance by squat, rolling "
              "and pitching",
              {},
              {
                  {"How does the block coefficient affect squat, and how does a full-form ship "
                   "trim when she squats at speed in shallow water?",
                   "A higher Cb gives more squat, and a full-form ship squats by the head",
                   "A higher Cb gives less squat, and a full-form ship squats by the stern",
                   "Cb has no effect, since squat depends on speed alone",
                   "A higher Cb gives more squat, and a full-form ship squats by the stern",
                   "Shallow water effects (Barrass): maximum squat is about Cb × V² / 100 metres "
                   "in open water and twice that in a confined channel; ships with Cb above about "
                   "0.7 (tankers, bulk carriers) squat by the bow, finer ships by the stern.\nKey "
                   "words: squat, block coefficient"},
                  {"Why does a ship need more room to turn in shallow water?",
                   "The restricted flow under the keel makes the hull resist turning",
                   "The rudder loses all its effect when the under-keel clearance is small",
                   "Squat lifts the stern, so that the propeller races",
                   "The bottom holds the hull, so her turning circle becomes smaller",
                   "Shallow water effects: with little water under the keel the hull's "
                   "resistance to turning rises, so the turning circle may be up to about twice "
                   "its deep-water diameter, and stopping distances also change.\nKey words: "
                   "shallow water, turning circle"},
              }},
             {"Interaction and bank effect",
              "Interaction between passing ships, and between own ship and nearby banks (canal "
              "effect)",
              {},
              {
                  {"A ship proceeds close to the starboard bank of a canal. What does the bank do "
                   "to her?",
                   "Pushes her bow away and draws her stern towards the bank",
                   "Draws her bow towards the bank and pushes her stern away",
                   "Pushes the whole ship bodily away without any sheer",
                   "Has no effect unless the under-keel clearance is small",
                   "Bank effect: the pressure built up between the bow and the bank (bow cushion) "
                   "and the low pressure aft (bank suction) turn the ship away from the bank, and "
                   "the stern may strike it.\nKey words: bank effect, bow cushion, bank "
                   "suction"},
                  {"To counter bank effect close to the starboard bank, which way is the helm "
                   "usually put?",
                   "To starboard, towards the bank", "To port, away from the bank",
                   "Amidships, while increasing speed", "To port, while reducing speed",
                   "Bank effect: the bank pushes the bow away (to port), so helm towards the bank "
                   "holds the heading; the amount needed grows with speed and the nearness of the "
                   "bank, which is why speed is kept moderate.\nKey words: bank effect, helm "
                   "towards the bank"},
                  {"Why is interaction between two ships usually more dangerous when one "
                   "overtakes the other than when they meet on opposite courses?",
                   "The relative speed is low, so the forces act for much longer",
                   "Overtaking ships are always faster than ships that meet",
                   "The bow waves of ships that meet cancel each other out",
                   "The overtaking ship's propeller race pushes the other ship away",
                   "Interaction: the pressure fields of the hulls act on each other while they "
                   "are abreast; meeting ships pass quickly, but an overtaking manoeuvre keeps "
                   "the ships close for a long time, long enough for a sheer to develop.\nKey "
                   "words: interaction, overtaking"},
                  {"A ship is to overtake another in a narrow channel. How do the masters reduce "
                   "the risk of interaction?",
                   "Pass as far apart as possible, the overtaken ship slowing down",
                   "Both ships increase speed so that the passing is over sooner and the forces "
                   "act for less time",
                   "Pass as close as possible so that the hulls act as one",
                   "The overtaken ship increases speed to match the other",
                   "Interaction: forces increase with speed and fall with distance; the overtaken "
                   "ship reduces speed (keeping steerage) so the overtaking ship can pass with "
                   "less power and at a safe distance, agreed by the sound signals of COLREG "
                   "Rule 9(e) and Rule 34(c), often arranged first by VHF.\nKey words: "
                   "interaction, overtaking in a channel"},
                  {"Why are interaction forces between ships greater in shallow water?",
                   "The flow under the keels is restricted, so pressure changes are greater",
                   "The ships' rudders lose their effect entirely when the under-keel clearance is "
                   "small",
                   "Shallow water reduces the ships' displacement",
                   "The bow waves are smaller, so the ships come closer",
                   "Interaction: in shallow water the water displaced by the hulls cannot pass "
                   "under them easily, so the pressure and suction zones around each ship grow, "
                   "increasing sheer and suction between ships.\nKey words: interaction, shallow "
                   "water"},
              }},
             {"Berthing, unberthing and tugs",
              "Berthing and unberthing in various conditions of wind, tide and current, with and "
              "without tugs; ship and tug interaction",
              {},
              {
                  {"A ship has a single right-handed fixed-pitch propeller. Which way does her "
                   "stern usually cant when the engine goes astern?",
                   "To port, so her bow swings to starboard",
                   "To starboard, so her bow swings to port",
                   "Neither way, as long as the rudder is amidships",
                   "To starboard at first, then to port as sternway builds",
                   "Shiphandling: a right-handed propeller turns anticlockwise, seen from astern, "
                   "when going astern; the transverse thrust throws the stern to port, which is "
                   "why such ships prefer to berth port side to.\nKey words: transverse thrust, "
                   "right-handed propeller"},
                  {"Why does a master with a single right-handed fixed-pitch propeller usually "
                   "prefer to berth port side to?",
                   "Going astern to stop the ship swings her stern towards the berth",
                   "The port side has the larger fairleads and winches",
                   "The transverse thrust of the propeller going ahead pushes her bow towards the "
                   "berth",
                   "Port side to, her rudder is sheltered from the quay wall",
                   "Shiphandling: the final astern movement that takes off the headway also "
                   "brings the stern in to the berth; starboard side to, it throws the stern off "
                   "and needs more care or a tug.\nKey words: transverse thrust, berthing port "
                   "side "
                   "to"},
                  {"What is girting of a tug?",
                   "The tug being pulled over by a towline leading abeam, which can capsize her",
                   "The towline parting under a sudden shock load",
                   "The tug being drawn under the ship's bow by suction as she comes in to pass "
                   "the towline",
                   "The tug's propeller fouling the slack towline",
                   "Ship and tug interaction: if the ship moves too fast or the towline leads "
                   "across the tug's beam, its pull heels the tug over; the master keeps the speed "
                   "low and tells the tug before using the engine or changing heading.\nKey words: "
                   "girting, tug safety"},
                  {"When choosing tugs to berth a ship in a strong beam wind, what does the master "
                   "compare?",
                   "The total bollard pull with the wind force on the ship's windage area",
                   "The tugs' length with the length of the ship",
                   "The tugs' maximum speed with the ship's service speed",
                   "The tugs' combined engine power with the power of the ship's main engine at "
                   "slow ahead",
                   "Berthing with tugs: the wind force grows with the square of the wind speed "
                   "and with the lateral area above water; the tugs' bollard pull, with a margin, "
                   "must exceed it to hold and move the ship.\nKey words: bollard pull, windage"},
                  {"Before tugs are made fast, what do the master or pilot and the tug masters "
                   "agree?",
                   "The VHF channel, the orders, whose towline is used and the tugs' positions",
                   "Only the time the tugs are to be released after berthing",
                   "The tugs' insurance cover and their crews' certificates",
                   "The ship's draught and air draught, which the tugs need for their own passage "
                   "to the berth",
                   "Ship and tug operations: the working channel, the standard orders, the "
                   "towline to be used and where each tug is to work are agreed in advance, so "
                   "that orders are understood at once during the manoeuvre.\nKey words: tug "
                   "communication, towline"},
              }},
             {"Propulsion and manoeuvring systems",
              "Using propulsion and manoeuvring systems: fixed and controllable pitch "
              "propellers, thrusters, rudders",
              {},
              {
                  {"With a controllable pitch propeller turning at constant revolutions, how is "
                   "astern thrust obtained?",
                   "By reversing the pitch of the blades",
                   "By reversing the direction of the shaft",
                   "By stopping the shaft and restarting it astern",
                   "By putting the rudder hard over to both sides",
                   "Propulsion systems: a CPP shaft turns one way at constant speed; the blades "
                   "are turned through zero to astern pitch, so the thrust can be reversed without "
                   "stopping the engine.\nKey words: controllable pitch propeller, astern "
                   "pitch"},
                  {"Why does a single-screw ship with a controllable pitch propeller steer badly "
                   "with the pitch at zero?",
                   "The turning propeller disc blanks the flow to the rudder",
                   "The propeller then pushes the stern hard to port",
                   "The rudder is locked amidships by the pitch control system whenever the pitch "
                   "is at zero",
                   "The engine stops when the pitch is set to zero",
                   "Propulsion systems: at zero pitch the CPP turns without thrust and disturbs "
                   "the flow, so the rudder has little or no effect; steering needs some ahead "
                   "pitch.\nKey words: CPP, zero pitch, steering"},
                  {"Why does a bow thruster lose its effect as headway increases?",
                   "Above a few knots, the flow along the hull sweeps away its jet",
                   "The thruster motor is cut out automatically by the bridge system above about "
                   "two knots",
                   "The bow rises out of the water when the ship gathers way",
                   "The rudder then takes over all of the turning force",
                   "Manoeuvring systems: the water flowing past the bow deflects the thruster's "
                   "jet along the hull and lowers the pressure behind it, so a tunnel thruster is "
                   "effective mainly at low speed, when the rudder is least effective.\nKey words: "
                   "bow thruster, speed"},
                  {"How does the rudder force vary with the speed of the water past the rudder?",
                   "With the square of that speed", "In direct proportion to that speed",
                   "With the cube of that speed", "It depends only on the rudder angle",
                   "Manoeuvring: rudder force is proportional to the rudder area and to the "
                   "square of the flow speed; halving the flow quarters the force, which is why "
                   "a kick ahead restores steering at low speed.\nKey words: rudder force, speed "
                   "squared"},
                  {"A single-screw ship is nearly stopped in a confined space. How can the master "
                   "turn her without gaining much headway?",
                   "A short burst of ahead power with the rudder hard over (a kick ahead)",
                   "Full astern with the rudder hard over, steering by the rudder",
                   "Slow ahead with the rudder amidships, then stop",
                   "Full ahead with the rudder hard over, kept on until the turn is complete",
                   "Shiphandling: a kick ahead sends the propeller race past the hard-over rudder "
                   "and turns the stern before the ship gathers much way; the engine is stopped "
                   "again before speed builds up.\nKey words: kick ahead"},
              }},
             {"Anchoring",
              "Choice of anchorage; anchoring with one or two anchors in limited anchorages; "
              "length of cable; dragging anchor; clearing fouled anchors",
              {},
              {
                  {"Why does a master moor with two anchors in a limited anchorage with a "
                   "reversing tidal stream?",
                   "To keep the swinging circle small while she swings with the stream",
                   "To double the holding power, so that she holds in a storm from any direction",
                   "To avoid having to show anchor lights at night",
                   "To keep the cables from being crossed when she swings",
                   "Anchoring: a ship moored with one anchor ahead and one astern of her "
                   "position swings round her bow in little more than her own length, so she fits "
                   "where a single anchor's swinging circle would not; turns in the cables must "
                   "be watched.\nKey words: mooring with two anchors, swinging circle"},
                  {"A ship at single anchor yaws heavily as the wind rises. What can the master "
                   "do to reduce the yawing?",
                   "Let go the second anchor at short stay, to act as a snub",
                   "Heave in the cable to shorten the scope",
                   "Trim her by the stern, to raise the bow and let it lie more steadily into the "
                   "wind",
                   "Keep the engine astern to hold the cable slack",
                   "Anchoring in strong winds: the second anchor, let go under foot with a short "
                   "scope, drags across the bottom and damps the sheer; heaving in reduces "
                   "holding, and a ship trimmed by the stern yaws more.\nKey words: yawing at "
                   "anchor, second anchor"},
              }},
             {"Dry-docking",
              "Dry-docking with and without damage",
              {},
              {
                  {"Why does the docking plan show the ship's drain plugs, sea chests and hull "
                   "fittings?",
                   "So that no keel or side block is placed where it would cover or damage "
                   "them",
                   "So that the dock can fill the ship's tanks as the dock is flooded",
                   "So that the class surveyor can skip them at the docking survey",
                   "So that the dockmaster can calculate the ship's displacement and the load on "
                   "each block from them",
                   "Dry-docking: the dockmaster sets the blocks from the docking plan, keeping "
                   "clear of plugs, sea chests, echo sounder transducers and log sensors, which "
                   "must be reached for work and not crushed.\nKey words: docking plan, "
                   "blocks"},
                  {"What is the critical period when a ship is dry-docked?",
                   "From the stern touching the blocks until she is on the blocks overall",
                   "From flooding the dock until the dock gate is opened",
                   "From the moment the ship enters the dock until she is centred over the keel "
                   "blocks",
                   "The time in the dock before the hull survey is completed",
                   "Dry-docking: once the stern touches the blocks the upthrust P there rises as "
                   "water is pumped out, with a virtual loss of GM; she must land overall before "
                   "GM becomes negative, after which side shores hold her.\nKey words: critical "
                   "period, dry-docking"},
                  {"Why is the trim by the stern kept small when the ship enters dry dock?",
                   "A larger trim means a larger upthrust at the stern and a greater loss of GM",
                   "A larger trim makes the ship much harder to centre over the keel and side "
                   "blocks",
                   "A larger trim overloads the dock's pumps",
                   "A larger trim raises the ship's KM at the critical instant",
                   "Dry-docking: the upthrust P needed to remove the trim is trim × MCTC / "
                   "distance of the stern from the centre of flotation, and the virtual loss of "
                   "GM grows with P, so the trim is kept small.\nKey words: trim, upthrust, "
                   "dry-docking"},
                  {"Why should tanks be either full or empty when a ship enters dry dock?",
                   "Free surface would reduce GM when GM is already being lost at the blocks",
                   "Slack tanks make the ship too light to sit firmly on the keel blocks once the "
                   "dock is dry",
                   "Full tanks are needed to hold the ship on the keel blocks",
                   "Empty tanks allow the hull to be inspected from inside",
                   "Dry-docking: the docking condition (tank contents, weights, GM) is given to "
                   "the dock; free surface adds to the loss of GM in the critical period, and "
                   "changes of tank contents in dock alter the load on the blocks.\nKey words: "
                   "free surface, docking condition"},
                  {"A damaged ship with a list is to be dry-docked. What do the master and the "
                   "dockmaster agree?",
                   "To remove the list before she lands, as she must settle upright",
                   "To pump the dock out faster so that she lands before she lists further",
                   "To keep the list so that the damage stays above the water",
                   "To correct the list after landing, with the side shores",
                   "Dry-docking with damage: a listed ship lands on one bilge first and may slip "
                   "off the blocks or load them unevenly; the list is corrected, or the blocks "
                   "specially arranged, and the damage stability checked for the critical "
                   "period.\nKey words: dry-docking with damage, list"},
              }},
             {"Heavy weather and towing",
              "Handling in heavy weather, assisting a ship or aircraft in distress, towing, "
              "keeping an unmanageable ship out of the trough, lessening drift, use of oil",
              {},
              {
                  {"When does synchronous rolling occur, and what does the master do about it?",
                   "When the wave encounter period matches the roll period; alter course or speed",
                   "When the GM is negative; fill the double-bottom tanks at once",
                   "When the wind is on the beam; take in ballast to increase the GM",
                   "When the ship is in following seas; increase speed so that she outruns the "
                   "waves",
                   "Ship behaviour in waves (MSC.1/Circ.1228): rolling builds up when the period "
                   "of encounter equals the natural roll period; a change of course or speed "
                   "changes the encounter period and breaks the resonance.\nKey words: "
                   "synchronous rolling, period of encounter"},
                  {"Which IMO guidance helps the master avoid surf-riding, broaching and "
                   "parametric rolling in adverse weather?",
                   "MSC.1/Circ.1228, the revised guidance on dangerous situations in adverse "
                   "weather",
                   "Resolution A.893(21), the guidelines for voyage planning",
                   "The 2008 IS Code, Part A, its severe wind and rolling criterion",
                   "MSC.1/Circ.1175, the guidance on shipboard towing and mooring equipment in "
                   "heavy weather",
                   "MSC.1/Circ.1228, Revised guidance to the master for avoiding dangerous "
                   "situations in adverse weather and sea conditions: it explains these dangers "
                   "in following and head seas and gives the combinations of speed and heading to "
                   "avoid.\nKey words: MSC.1/Circ.1228, parametric rolling, broaching"},
                  {"A master decides to heave to in heavy weather. How does he usually keep the "
                   "ship?",
                   "Head to sea or a little off the bow, at the least speed that gives steerage",
                   "Beam on to the sea, with the main engine stopped",
                   "Stern to the sea, at full speed",
                   "Head to sea at full speed, to make good as much ground as possible against the "
                   "weather",
                   "Heavy weather seamanship: hove to, the ship meets the sea fine on the bow with "
                   "just enough power to keep her head up, which limits pounding, shipping water "
                   "and rolling; lying beam on in the trough is the most dangerous.\nKey words: "
                   "heaving to, heavy weather"},
                  {"Why is a long towline with a good catenary used when towing in a seaway?",
                   "The sag absorbs shock loads as the ships surge apart",
                   "It keeps the tow directly in the towing ship's wake",
                   "It lets the towing ship go at full speed without strain",
                   "It prevents the tow from yawing in a beam sea",
                   "Towing: in waves the distance between the ships changes; a long, heavy "
                   "towline (often with the tow's anchor cable) straightens and sags instead of "
                   "snatching, so peak loads stay below the breaking strength.\nKey words: "
                   "towline catenary, shock loads"},
                  {"Why may a ship spread oil on the water in very heavy weather?",
                   "To stop the seas breaking near her, though the swell is not reduced",
                   "To reduce the height of the swell around the ship, so that she rolls less",
                   "To stop spray freezing on the superstructure",
                   "To mark her position for aircraft searching for her",
                   "Heavy weather seamanship: a film of oil, preferably vegetable or fish oil, "
                   "damps the breaking crests; MARPOL Annex I regulation 4 allows a discharge for "
                   "securing the safety of a ship or saving life at sea.\nKey words: use of oil, "
                   "breaking seas"},
              }},
             {"Boats and survivors in bad weather",
              "Manoeuvring to launch rescue boats or survival craft in bad weather, and taking "
              "survivors on board from them",
              {},
              {
                  {"When launching a rescue boat in a seaway, how does the master place the ship?",
                   "To make a lee on the launching side, with little or no headway",
                   "Head to sea at full speed, so that the boat is launched into calmer water "
                   "astern",
                   "Beam on with the launching side to windward, so the boat is blown clear",
                   "Stern to the sea with the engine stopped, whatever the ship's drift",
                   "SOLAS III/19 and LSA practice: the rescue boat is launched on the lee side "
                   "with the ship making little way, so that it is not swamped or dragged along "
                   "the hull; the painter keeps it in position until released.\nKey words: rescue "
                   "boat launching, lee"},
                  {"A large ship stops upwind of survivors in the water to give them a lee. What "
                   "danger must the master watch for?",
                   "She drifts faster than they do and may come down on top of them",
                   "Her propeller will draw the survivors in under the stern",
                   "The lee she makes will make the waves larger near the survivors",
                   "The survivors will drift away from her faster than she can follow",
                   "IAMSAR Manual, Volume III (recovery of survivors): a high-sided ship drifts "
                   "to leeward faster than people or rafts; the lee helps, but the approach and "
                   "the use of the engine must be judged so as not to run them down.\nKey words: "
                   "recovery of survivors, drift"},
                  {"Why are survivors lifted from the water in a horizontal position where "
                   "possible?",
                   "To avoid a collapse from the sudden fall of blood pressure on lifting",
                   "Because a horizontal lift needs fewer crew members on deck",
                   "Because survivors who have been in the water can no longer hold on to a ladder "
                   "or a net",
                   "To keep the survivors' lifejackets from slipping off them",
                   "IAMSAR Manual, Volume III: a cold survivor lifted vertically may suffer "
                   "circum-rescue collapse as the water pressure on the legs is removed; a "
                   "horizontal lift (net, stretcher or double strop) reduces the risk.\nKey words: "
                   "horizontal lift, circum-rescue collapse"},
              }},
             {"Manoeuvring characteristics",
              "Determining the manoeuvring and propulsion characteristics of common ship types: "
              "stopping distances and turning circles at various draughts and speeds",
              {},
              {
                  {"Under the IMO Standards for Ship Manoeuvrability (resolution MSC.137(76)), "
                   "what is the greatest tactical diameter allowed in the turning test?",
                   "5 ship lengths", "4.5 ship lengths", "15 ship lengths", "2.5 ship lengths",
                   "Resolution MSC.137(76): with maximum rudder the advance must not exceed 4.5 "
                   "ship lengths and the tactical diameter 5 ship lengths; 15 lengths is the "
                   "limit of track reach in the stopping test.\nKey words: tactical diameter, "
                   "manoeuvrability standards"},
                  {"What limit does resolution MSC.137(76) set for the track reach in the full "
                   "astern stopping test?",
                   "15 ship lengths, which the Administration may raise for large ships",
                   "5 ship lengths, whatever the size of the ship",
                   "4.5 ship lengths, measured from the full astern order until the ship is "
                   "stopped",
                   "25 ship lengths, for all ships of 100 m or more",
                   "Resolution MSC.137(76), Standards for ship manoeuvrability: the track reach "
                   "in the full astern stopping test must not exceed 15 ship lengths, a value the "
                   "Administration may modify (up to 20 lengths) for ships of large "
                   "displacement.\nKey words: stopping ability, track reach"},
                  {"Under IMO resolution A.601(15), how is a ship's manoeuvring information "
                   "displayed for the bridge team?",
                   "On a wheelhouse poster permanently displayed on the bridge",
                   "In the engine control room, next to the telegraph",
                   "In the master's cabin, with the ship's certificates",
                   "In the stability booklet, together with the loading conditions and their GZ "
                   "curves",
                   "Resolution A.601(15): a pilot card, a wheelhouse poster (permanently "
                   "displayed in the wheelhouse) and a manoeuvring booklet give the turning "
                   "circles, stopping distances and other characteristics the master and pilot "
                   "need.\nKey words: wheelhouse poster, pilot card, manoeuvring booklet"},
                  {"How does a ship's stopping distance in the loaded condition compare with that "
                   "in ballast at the same speed?",
                   "It is longer, because the greater mass carries more momentum",
                   "It is shorter, because the deeper propeller gives more astern thrust",
                   "It is the same, since the engine's astern power is the same",
                   "It is shorter, because the greater wetted surface gives more resistance",
                   "Manoeuvring characteristics: at the same speed the loaded ship has much more "
                   "kinetic energy, while astern power is limited, so her headreach is greater; "
                   "the "
                   "manoeuvring booklet gives both conditions.\nKey words: stopping distance, "
                   "loaded condition"},
                  {"In deep water, why does a ship's turning circle at a given rudder angle change "
                   "little with her speed?",
                   "Rudder force and the hull's resistance to turning both vary with speed "
                   "squared",
                   "The rudder force is the same at every speed",
                   "The engine's revolutions fall as soon as the rudder is put over, which slows "
                   "the ship in step",
                   "Faster ships always have larger rudders to match their speed",
                   "Manoeuvring characteristics: in deep water the forces that turn the ship and "
                   "those that resist it grow together with speed, so the diameter stays nearly "
                   "the same; it is the time to complete the turn that changes, and shallow water "
                   "enlarges the circle.\nKey words: turning circle, speed"},
              }},
             {"Reduced speed and wash",
              "Navigating at reduced speed to avoid damage by own ship's bow and stern waves",
              {},
              {
                  {"Why must a ship slow down when passing moored ships in a river?",
                   "Her waves and drawdown can part their moorings and damage them",
                   "The moored ships' radars are blinded by a fast-moving echo",
                   "Her propeller race would otherwise push her onto the moored ships",
                   "COLREG Rule 13 forbids overtaking a moored vessel at speed",
                   "Shiphandling and good seamanship (COLREG Rule 2): a passing ship draws water "
                   "away from a moored ship and then pushes it back, making her surge and range "
                   "on her lines; the effect grows steeply with speed and nearness.\nKey words: "
                   "wash, moored ships, drawdown"},
                  {"In shallow water, at what speed does a ship's wash become particularly "
                   "high?",
                   "As her speed approaches the critical speed √(g × depth)",
                   "As her speed falls below about 5 knots",
                   "Only at full sea speed in deep water, where the wave system is longest",
                   "When her speed is close to 1.34 √L (L in feet)",
                   "Shallow water effects: a wave cannot travel faster than √(gh) in water of "
                   "depth h; near that speed (depth Froude number near 1) the ship's waves grow "
                   "very large and travel far, with high wash and resistance.\nKey words: "
                   "critical speed, depth Froude number"},
                  {"Why must speed be reduced well before reaching craft that must be protected "
                   "from wash?",
                   "The ship's wave system takes time to die down after speed is reduced",
                   "The engine cannot be slowed quickly when the ship is in shallow water",
                   "Small craft must be warned by VHF before the ship reduces speed",
                   "The wash is greatest at the moment the ship starts to slow down",
                   "Reduced speed and wash: the waves already made travel on and decay slowly, so "
                   "the reduction is made early, judged from the ship's own wake, and speed is "
                   "kept low until clear.\nKey words: wash, early reduction"},
                  {"Besides wash, how does reducing speed help the ship herself in a narrow, "
                   "shallow channel?",
                   "It reduces squat, bank effect and interaction",
                   "It improves her steering, as rudder force rises at low speed",
                   "It reduces her stopping distance to zero",
                   "It increases her under-keel clearance by raising the tide",
                   "Shallow and restricted water effects: squat, bank suction and interaction all "
                   "vary roughly with the square of speed, so moderate speed adds under-keel "
                   "clearance and control, as long as steerage is kept.\nKey words: reduced speed, "
                   "squat, bank effect"},
                  {"How does the wash reaching the shore change when a ship in a canal doubles "
                   "her speed?",
                   "It increases very much more than twofold",
                   "It doubles, in proportion to the speed",
                   "It stays about the same, since it depends on the hull form only",
                   "It decreases, since the ship passes more quickly",
                   "Reduced speed and wash: wave height, and still more wave energy, grow much "
                   "faster than speed, so a small speed reduction greatly reduces wash and bank "
                   "erosion; canal authorities set speed limits for this reason.\nKey words: wash, "
                   "speed"},
              }},
             {"Ice and icing",
              "Practical measures when navigating in or near ice or with ice accumulating on "
              "board",
              {},
              {
                  {"How does a ship enter an ice field?",
                   "At slow speed, at right angles to the ice edge, where the ice is lightest",
                   "At full speed, to break through the edge before she is stopped",
                   "At a fine angle to the edge, so that the ice slides along the hull without "
                   "stopping her",
                   "Stern first, so that the bow is not damaged",
                   "Navigation in ice: entering at low speed, square to the edge and where the ice "
                   "is thinnest, avoids glancing blows and being turned by the ice; speed is then "
                   "adjusted once she is in.\nKey words: entering ice, ice edge"},
                  {"Why does the master avoid going astern in ice if he can?",
                   "The rudder and propeller are exposed to damage by the ice",
                   "The ship cannot steer at all when making sternway in open water",
                   "Going astern increases the ship's draught in ice",
                   "The engine cannot run astern in sea water below 0 °C",
                   "Navigation in ice: the rudder and propeller are the most vulnerable parts of "
                   "the ship in ice; if she must go astern, the rudder is kept amidships and the "
                   "engine used with care.\nKey words: going astern in ice, rudder damage"},
                  {"Under which conditions is heavy icing from spray most likely on deck and "
                   "superstructure?",
                   "Air well below freezing, sea near freezing, strong wind and spray",
                   "Air just above 0 °C, with light rain and little wind",
                   "Air below 0 °C, with calm sea and fog lifting",
                   "Air below 0 °C, with the ship stopped in the ice and the wind from astern",
                   "Ship operations in cold climates: freezing spray is the main cause of heavy "
                   "ice accretion, and its rate grows with lower air and sea temperatures, wind "
                   "force and the amount of spray thrown up by the ship.\nKey words: icing, "
                   "freezing spray"},
                  {"Why is ice accretion on deck and superstructure dangerous?",
                   "It adds weight high up, raising G and reducing GM, and adds windage",
                   "It lowers G by cooling the steel structure",
                   "It increases the ship's freeboard, since ice is lighter than sea water",
                   "It affects only the visibility from the bridge",
                   "Ship stability (2008 IS Code, Part B, icing considerations): ice adds top "
                   "weight and lateral area, may give a list if uneven, and blocks freeing ports "
                   "and vents; it is removed promptly and speed or course altered to reduce "
                   "spray.\nKey words: ice accretion, stability"},
                  {"Which documents must a ship operating in polar waters carry under the Polar "
                   "Code?",
                   "A Polar Ship Certificate and a Polar Water Operational Manual",
                   "An ice class letter from the coastal State of the area",
                   "A polar navigation permit issued by the IMO",
                   "Only her usual Cargo Ship Safety Construction Certificate with an ice class "
                   "endorsement",
                   "Polar Code (mandatory under SOLAS XIV and MARPOL), Part I-A: the ship carries "
                   "a Polar Ship Certificate (chapter 1) and a Polar Water Operational Manual "
                   "(chapter 2) giving her capabilities, limits and procedures in ice.\nKey words: "
                   "Polar Code, Polar Ship Certificate, PWOM"},
              }},
             {"Traffic separation schemes and VTS areas",
              "Using and manoeuvring in and near traffic separation schemes and VTS areas",
              {},
              {
                  {"Under COLREG Rule 10(e), when may a ship that is not crossing a traffic "
                   "separation scheme enter its separation zone?",
                   "In an emergency to avoid immediate danger, or to fish within the zone",
                   "Whenever the traffic lane is congested with slower ships and she must keep her "
                   "speed",
                   "To overtake a slower vessel following the same lane",
                   "Only with the permission of the VTS for the area",
                   "COLREG Rule 10(e): a vessel other than a crossing vessel, or one joining or "
                   "leaving a lane, does not normally enter a separation zone or cross a "
                   "separation line, except in an emergency to avoid immediate danger or to "
                   "engage in fishing within the zone.\nKey words: separation zone, Rule "
                   "10(e)"},
                  {"Under COLREG Rule 10(g), where should a vessel avoid anchoring, so far as "
                   "practicable?",
                   "In a traffic separation scheme or in areas near its terminations",
                   "Within two miles of a pilot boarding ground or a reporting point",
                   "In any area covered by a VTS", "In water less than twice her draught",
                   "COLREG Rule 10(g): a vessel shall so far as practicable avoid anchoring in a "
                   "traffic separation scheme or near its terminations, where traffic converges "
                   "and a ship at anchor is a danger.\nKey words: anchoring, Rule 10(g)"},
                  {"A power-driven vessel of 15 m is crossing a traffic lane. What does COLREG "
                   "Rule 10(j) require of her?",
                   "Not to impede the safe passage of a power-driven vessel following the lane",
                   "To keep out of the way of every vessel in the lane, as the give-way vessel",
                   "To cross only at the ends of the scheme, never from the side",
                   "Nothing special, since Rule 10 applies only to vessels of 20 m or more",
                   "COLREG Rule 10(j): a vessel of less than 20 m or a sailing vessel shall not "
                   "impede the safe passage of a power-driven vessel following a traffic lane; "
                   "Rule 8(f) explains what not impeding requires.\nKey words: not to impede, Rule "
                   "10(j)"},
                  {"Which vessel is exempted from COLREG Rule 10 to the extent necessary to "
                   "carry out her work in a traffic separation scheme?",
                   "A vessel restricted in her ability to manoeuvre, maintaining safety of "
                   "navigation there",
                   "A vessel engaged in fishing with nets or trawls",
                   "A vessel constrained by her draught following the lane, which must keep to the "
                   "deep water",
                   "A pilot vessel on pilotage duty near the scheme",
                   "COLREG Rule 10(k) and (l): a vessel restricted in her ability to manoeuvre "
                   "when engaged in maintaining safety of navigation, or in laying, servicing or "
                   "picking up a submarine cable, in the scheme is exempted to the extent "
                   "necessary for the operation.\nKey words: Rule 10(k), exemption"},
                  {"Under COLREG Rule 10(h), what should a vessel that is not using a traffic "
                   "separation scheme do?",
                   "Avoid it by as wide a margin as is practicable",
                   "Keep at least two miles from its outer boundary",
                   "Report to the VTS each time she passes the scheme",
                   "Follow the direction of traffic flow of the nearer lane",
                   "COLREG Rule 10(h): a vessel not using a traffic separation scheme shall "
                   "avoid it by as wide a margin as is practicable, so as not to confuse or "
                   "endanger the traffic using it.\nKey words: Rule 10(h), avoiding a TSS"},
              }},
         }},
        // F1-C11 "Operate remote controls of propulsion plants and engineering systems and
        // services": the table's competence of that name.
        {"deckmanc11",
         "A-II/2",
         {},
         {
             {"Marine power plants",
              "Operating principles of marine power plants: diesel, steam and gas turbine, "
              "diesel-electric propulsion, propeller performance, fuel consumption",
              {"eng.slip", "eng.cube_law", "eng.sfoc", "eng.endurance", "eng.piston_speed",
               "engf.machinery"},
              {
                  {"Why does a ship with a slow-speed two-stroke engine usually have a fixed-pitch "
                   "propeller driven directly?",
                   "The engine turns at propeller speed and can be reversed, so no gearbox is "
                   "needed",
                   "A fixed-pitch propeller can only be driven by a two-stroke engine",
                   "Direct drive lets the engine run at constant speed at all loads",
                   "A gearbox would make the engine turn the propeller the wrong way when going "
                   "astern",
                   "Marine power plants: a large two-stroke diesel runs at about 60–120 rpm, a "
                   "good propeller speed, and is direct-reversing; medium-speed engines need a "
                   "reduction gearbox and often a controllable pitch propeller.\nKey words: "
                   "slow-speed diesel, direct drive"},
                  {"What is the main advantage of diesel-electric propulsion for a ship that "
                   "manoeuvres often or works at varying loads?",
                   "Generators can be started or stopped to match the load, each at efficient "
                   "load",
                   "It needs no generators, as the main engine drives the propeller directly",
                   "It allows the propeller to turn faster than any diesel engine can",
                   "It removes the need for a steering gear, as the propulsion motors steer the "
                   "ship by themselves",
                   "Marine power plants: in diesel-electric ships the engines drive generators "
                   "feeding propulsion motors and the hotel load; running only the sets needed "
                   "keeps them near their best load and adds redundancy.\nKey words: "
                   "diesel-electric propulsion"},
                  {"Why does a steam turbine ship have a separate astern turbine?",
                   "A turbine cannot be reversed, so astern power comes from separate blading",
                   "The ahead turbine would overheat if it were run at low speed for long periods "
                   "while manoeuvring",
                   "The astern turbine drives the propeller at low speed ahead in port",
                   "The gearbox cannot carry the full ahead power of one turbine",
                   "Marine power plants: a steam turbine turns one way only; astern blading, "
                   "usually in the low-pressure casing, gives a limited astern power, so turbine "
                   "ships stop and go astern less readily than direct-reversing diesels.\nKey "
                   "words: steam turbine, astern turbine"},
                  {"Why does a ship with a fixed-pitch propeller and a direct-drive diesel have a "
                   "lowest speed (dead slow ahead) below which she cannot run continuously?",
                   "The engine cannot run steadily below a minimum rpm, so the propeller cannot "
                   "turn slower",
                   "The rudder loses all effect below the dead slow speed",
                   "The propeller would reverse its thrust below that speed",
                   "The shaft bearings need a minimum shaft speed to be lubricated and would "
                   "otherwise run dry",
                   "Marine power plants: a large diesel needs a minimum rpm for stable "
                   "combustion and governing; below it the only ways to go slower are to stop "
                   "the engine at intervals, or to use a controllable pitch propeller.\nKey "
                   "words: minimum engine speed, dead slow"},
              }},
             {"Auxiliary machinery",
              "Ships' auxiliary machinery: generators, boilers, pumps, purifiers, fresh water "
              "generators, steering gear, compressors, refrigeration",
              {},
              {
                  {"Before the bow thruster is used for berthing, why does the chief engineer put "
                   "a further generator on line?",
                   "The thruster is a large load, and losing a generator must not black out the "
                   "ship",
                   "Generators must always run in pairs when the ship is in port",
                   "The thruster motor cannot start unless two generators share its load "
                   "equally",
                   "A second generator on line doubles the thrust that the bow thruster can then "
                   "develop",
                   "Auxiliary machinery: thrusters, steering gear and deck machinery make large "
                   "demands during manoeuvring; running enough generators in parallel gives the "
                   "margin so that a trip or a large starting current does not cause a blackout "
                   "at the worst moment.\nKey words: generators in parallel, bow thruster"},
                  {"Why does a ship's fresh water generator work under a vacuum?",
                   "Sea water then boils at a low temperature, so engine cooling water heat can "
                   "be used",
                   "The vacuum kills the bacteria in the sea water before it boils",
                   "The vacuum is needed to draw the sea water through the sea chest",
                   "A vacuum raises the boiling point, so that less scale is formed on the heating "
                   "surfaces",
                   "Auxiliary machinery: at a vacuum of about 90–95% the sea water boils at about "
                   "40 °C, heated by the main engine's jacket water; the low temperature also "
                   "limits scale. It is normally not used near the coast, where the water may be "
                   "polluted.\nKey words: fresh water generator, vacuum"},
                  {"In a vapour compression refrigeration plant, where does the refrigerant take "
                   "heat from the cold room?",
                   "In the evaporator", "In the condenser", "In the compressor",
                   "In the expansion valve",
                   "Refrigeration: the liquid refrigerant, at low pressure after the expansion "
                   "valve, boils in the evaporator and takes heat from the room; the compressor "
                   "raises its pressure and the condenser rejects the heat to sea water.\nKey "
                   "words: refrigeration cycle, evaporator"},
                  {"Why must the main starting air receivers be kept fully charged during "
                   "manoeuvring?",
                   "Each start and reversal of a direct-reversing engine uses starting air",
                   "The air is used to cool the main engine's cylinders at low load",
                   "The air is needed to work the steering gear's hydraulic pumps",
                   "The air drives the bow thruster and the steering gear whenever the main engine "
                   "is stopped",
                   "Auxiliary machinery: a direct-reversing slow-speed diesel is started ahead or "
                   "astern by compressed air; frequent movements consume it, and the rules set a "
                   "minimum number of consecutive starts from the receivers without "
                   "refilling.\nKey words: starting air, manoeuvring"},
                  {"Why does an exhaust gas boiler make less steam when the ship slows down?",
                   "Less exhaust heat is available at low engine load",
                   "The boiler's safety valve lifts at low engine speed",
                   "The feed water pump stops when the engine slows",
                   "The exhaust gas temperature rises and dries the boiler",
                   "Auxiliary machinery: the exhaust gas boiler recovers waste heat, which falls "
                   "with load; the oil-fired (auxiliary) boiler then starts to supply the steam "
                   "for heating fuel and tanks.\nKey words: exhaust gas boiler, low load"},
              }},
             {"Marine engineering terms",
              "General knowledge of marine engineering terms",
              {},
              {
                  {"What is the difference between a main engine's MCR and its CSR?",
                   "MCR is the maximum continuous rating; CSR the lower service rating",
                   "MCR is the maximum output for one hour; CSR the output at sea trials",
                   "MCR is the rating at maximum revolutions astern; CSR at full ahead",
                   "They are the same rating, stated by the builder and the owner",
                   "Marine engineering terms: the maximum continuous rating is the greatest power "
                   "the engine may deliver continuously; the continuous service rating, usually "
                   "about 85–90% of MCR, is the normal sea power with a margin.\nKey words: MCR, "
                   "CSR"},
                  {"Under SOLAS II-1/3, what is the 'dead ship' condition?",
                   "Main propulsion, boilers and auxiliaries out of operation for lack of power",
                   "The ship laid up with no crew on board",
                   "The main engine stopped and disconnected while the generators are still "
                   "running",
                   "The ship declared a constructive total loss by her insurers",
                   "SOLAS II-1/3: in dead ship condition the main propulsion plant, boilers and "
                   "auxiliaries are not working because there is no power; the ship must be able "
                   "to restart them without outside help.\nKey words: dead ship condition"},
                  {"In a two-stroke diesel engine, what is scavenging?",
                   "Clearing the exhaust gas from the cylinder with fresh air",
                   "Removing carbon from the piston rings at overhaul",
                   "Draining water from the fuel oil settling tank",
                   "Cooling the exhaust valves and cylinder covers with lubricating oil between "
                   "strokes",
                   "Marine engineering terms: near the bottom of the stroke the scavenge ports "
                   "are uncovered and air from the turbocharger sweeps the exhaust gas out and "
                   "fills the cylinder for the next compression.\nKey words: scavenging, "
                   "two-stroke"},
                  {"What does a periodically unattended machinery space (UMS) mean?",
                   "An engine room left unmanned at set times, its alarms relayed to the duty "
                   "engineer",
                   "An engine room that may never be entered while the ship is at sea",
                   "An engine room controlled only from the bridge, with no engineers carried on "
                   "board at any time",
                   "An engine room manned only when the ship is in port",
                   "SOLAS II-1, part E: machinery spaces may be unattended if the ship has "
                   "alarms, safety systems and bridge control that give the same safety as a "
                   "manned engine room, with alarms relayed to the engineer on duty.\nKey words: "
                   "UMS, unattended machinery space"},
                  {"Under SOLAS II-2/4, what is the lowest flashpoint generally allowed for fuel "
                   "oil used on board, emergency generators aside?",
                   "60 °C", "43 °C", "35 °C", "100 °C",
                   "SOLAS II-2/4.2.1: fuel oil with a flashpoint below 60 °C is not used, except "
                   "that emergency generators may use fuel of not less than 43 °C; the flashpoint "
                   "is the lowest temperature at which the oil gives off enough vapour to flash "
                   "when a flame is applied.\nKey "
                   "words: flashpoint, fuel oil"},
              }},
         }},
        // F2-C12 "Plan and ensure loading, stowage, securing, care during the voyage and the
        // unloading of cargoes": the table's competence of that name.
        {"deckmanc12",
         "A-II/2",
         {},
         {
             {"Cargo regulations, codes and standards",
              "International regulations, codes and standards for the safe handling, stowage, "
              "securing and transport of cargoes (SOLAS VI and VII, CSS, IMSBC, Grain, Timber "
              "Deck Cargo Codes)",
              {},
              {
                  {"Which SOLAS chapter sets the general requirements for the carriage of cargoes, "
                   "including grain?",
                   "Chapter VI", "Chapter VII", "Chapter XII", "Chapter II-2",
                   "SOLAS VI: carriage of cargoes and oil fuels (cargo information, securing, "
                   "grain); VII covers dangerous goods, XII bulk carriers and II-2 fire "
                   "protection.\nKey words: SOLAS VI, carriage of cargoes"},
                  {"Which code sets the requirements for carrying solid bulk cargoes such as coal "
                   "and iron ore fines?",
                   "The IMSBC Code", "The CSS Code", "The IMDG Code",
                   "The International Grain Code",
                   "SOLAS VI and VII make the International Maritime Solid Bulk Cargoes Code "
                   "mandatory; it groups cargoes as A (may liquefy), B (chemical hazards) and "
                   "C.\nKey words: IMSBC Code, solid bulk cargo"},
                  {"Under SOLAS VI/5, how must cargo units, including containers, be stowed and "
                   "secured?",
                   "As the Cargo Securing Manual approved by the Administration says",
                   "As the terminal's stevedores decide for each port",
                   "As the charterer's stowage plan says, with no approval by the flag State",
                   "As the IMDG Code says for every cargo unit carried",
                   "SOLAS VI/5.6 (and VII/5 for dangerous goods): cargo units are loaded, stowed "
                   "and secured throughout the voyage in accordance with the approved Cargo "
                   "Securing Manual, drawn up to the CSS Code's standard.\nKey words: Cargo "
                   "Securing Manual"},
                  {"Under the International Grain Code, what is the largest angle of heel allowed "
                   "from the assumed shift of grain (deck edge not immersed earlier)?",
                   "12°", "16°", "10°", "15°",
                   "International Grain Code, A 7: heel from the assumed grain shift not more than "
                   "12° (or, in ships built since 1994, the deck edge immersion angle if less), "
                   "residual area at least 0.075 m·rad and GM at least 0.30 m.\nKey words: Grain "
                   "Code, 12°"},
                  {"Before a solid bulk cargo is loaded, what must the shipper provide under SOLAS "
                   "VI/2 and the IMSBC Code?",
                   "Cargo information: properties, moisture and TML where relevant, hazards",
                   "A master's certificate that the holds are clean and dry, nothing about the "
                   "cargo",
                   "The stowage factor only, since the ship calculates the rest",
                   "A dangerous goods declaration, whatever the cargo",
                   "SOLAS VI/2 and IMSBC Code section 4: the shipper gives the cargo's properties "
                   "in writing before loading, with a certificate of moisture content and TML for "
                   "cargoes that may liquefy.\nKey words: shipper's declaration, TML"},
                  {"Which code gives guidance on packing cargo into containers and other cargo "
                   "transport units?",
                   "The IMO/ILO/UNECE Code of Practice for Packing of Cargo Transport Units (CTU "
                   "Code)",
                   "The IMSBC Code", "The International Grain Code",
                   "The IMO Code of Safe Practice for Cargo Stowage and Securing (CSS Code) and "
                   "its annexes",
                   "CTU Code (2014): it covers packing, securing and handling of cargo in "
                   "containers and other units, since many losses and accidents start with "
                   "poor packing ashore that the ship cannot see.\nKey words: CTU Code, "
                   "container packing"},
                  {"Which IMO code covers the safe carriage of timber deck cargoes?",
                   "The 2011 TDC Code (resolution A.1048(27))", "The CSS Code, Annex 13 only",
                   "The IMSBC Code",
                   "The 2008 IS Code, Part A only, with its criteria for ships carrying timber",
                   "Code of Safe Practice for Ships Carrying Timber Deck Cargoes, 2011 "
                   "(resolution A.1048(27)): it covers stowage, securing, lashing and the "
                   "stability aspects of timber on deck.\nKey words: TDC Code, timber deck "
                   "cargo"},
                  {"Under which instruments is the IMDG Code mandatory?",
                   "SOLAS chapter VII and MARPOL Annex III",
                   "SOLAS chapter VI and MARPOL "
                   "Annex V",
                   "The ISM Code and the ISPS Code",
                   "SOLAS chapter II-2 and MARPOL Annex I, with the FSS Code for fire protection",
                   "IMDG Code: it is mandatory under SOLAS chapter VII, part A, and MARPOL Annex "
                   "III for marine pollutants; a few parts remain recommendatory.\nKey words: "
                   "IMDG Code, SOLAS VII, MARPOL III"},
                  {"What must a ship loading grain in bulk hold under SOLAS VI/9 and the "
                   "International Grain Code?",
                   "A document of authorization issued by or for the Administration",
                   "A certificate of fitness for the carriage of dangerous chemicals",
                   "A fumigation certificate from the port of loading only",
                   "A Cargo Securing Manual approved for bulk grain",
                   "SOLAS VI/9 and the International Grain Code, section 3: the document of "
                   "authorization shows the ship can meet the Code; the grain loading "
                   "information with it lets the master show the stability requirements are "
                   "met.\nKey words: document of authorization, grain"},
                  {"Under the International Convention for Safe Containers (CSC), what shows "
                   "that a container has been approved and is within its examination programme?",
                   "The CSC safety approval plate fixed to the container",
                   "The container's weight painted on the door",
                   "A CSC certificate carried with the ship's cargo documents",
                   "The shipper's verified gross mass declaration",
                   "CSC, 1972: each approved container carries a safety approval plate giving "
                   "its maximum gross mass and stacking and racking values, with the date of "
                   "the next examination or an approved continuous examination "
                   "programme.\nKey words: CSC plate, container safety"},
                  {"Under SOLAS VI/5-1, what must a ship be given before she loads MARPOL Annex I "
                   "oil cargoes or oil fuel?",
                   "A safety data sheet for the product",
                   "A certificate of fitness for "
                   "chemicals",
                   "A fumigation certificate", "The cargo's insurance certificate",
                   "SOLAS VI/5-1: ships carrying oil or oil fuel are provided with a material "
                   "safety data sheet, based on the IMO recommendations, giving the hazards, "
                   "handling and emergency measures before loading.\nKey words: safety data "
                   "sheet, SOLAS VI/5-1"},
              }},
             {"Effect of cargo on trim and stability",
              "Effect of cargoes and cargo operations on trim and stability",
              {"stab.gm"},
              {
                  {"A Group A cargo liquefies in a seaway. What is the effect on the ship?",
                   "The cargo flows to one side, giving a sudden list that may capsize her",
                   "The cargo settles and the ship's GM increases",
                   "The cargo's density falls, so the ship rises in the water",
                   "Only the hatch covers are affected, by the water drained from the cargo",
                   "IMSBC Code, section 7: a cargo above its TML can turn into a fluid state under "
                   "the ship's motion; it shifts and does not flow back, and ships have capsized "
                   "within minutes.\nKey words: liquefaction, Group A"},
                  {"Why does a non-cohesive bulk cargo with a small angle of repose need careful "
                   "trimming?",
                   "It flows easily and may shift in a seaway, giving the ship a list",
                   "It gives off flammable gas unless it is trimmed level",
                   "It becomes heavier as it settles, overloading the tank top",
                   "Its stowage factor falls if the surface is left uneven, so the hold cannot be "
                   "filled",
                   "IMSBC Code, section 5 (trimming): a cargo with a low angle of repose behaves "
                   "almost like a liquid under the ship's motion; trimming the surface reasonably "
                   "level reduces the risk of a shift and the resulting heeling moment.\nKey "
                   "words: angle of repose, trimming"},
                  {"Why do heavy containers stowed high in the stacks concern the master, besides "
                   "the lashings?",
                   "They raise G, and their windage adds to the heeling moment",
                   "They lower the centre of gravity and make the ship too tender in a seaway",
                   "They increase the ship's freeboard and reserve buoyancy",
                   "They reduce the ship's displacement",
                   "Effect of cargo on stability: weight high up reduces GM, and the large "
                   "lateral area of a deck stow increases the wind heeling lever checked by the "
                   "weather criterion.\nKey words: deck cargo, windage, GM"},
                  {"Why does the chief mate avoid having many ballast tanks slack at the same time "
                   "during deballasting in port?",
                   "Their free surfaces together may cut GM enough to give a sudden list",
                   "Slack tanks make the draught marks impossible to read",
                   "The ballast pumps lose suction when more than one tank is open at a time",
                   "Slack tanks increase the ship's air draught under the loader",
                   "Effect of cargo operations on stability: each slack tank adds its free "
                   "surface effect; several at once, with cargo loaded high, have caused "
                   "sudden lists and capsizes alongside.\nKey words: slack tanks, free surface, "
                   "loading"},
                  {"During loading the ship takes a list that does not respond to ballast as "
                   "expected. What does the chief mate suspect?",
                   "A low or negative GM, to be checked before loading goes on",
                   "A fault in the draught gauges, which can safely be ignored for now",
                   "The cargo's density is lower than declared",
                   "The tide is turning and will remove the list",
                   "Effect of cargo operations on stability: a ship with small GM lists readily "
                   "and responds sluggishly or unexpectedly to ballast; loading is stopped and "
                   "the stability recalculated.\nKey words: list during loading, low GM"},
                  {"How does discharging cargo from a lower hold affect the ship's GM?",
                   "G rises, so GM usually falls, as weight is removed from low down",
                   "It increases GM, since the ship becomes lighter",
                   "It has no effect, since only the draught changes",
                   "It increases GM, but only if the hold lies forward of the midship section",
                   "Effect of cargo operations on stability: removing weight below the centre of "
                   "gravity raises G; discharging from tween decks or deck lowers it. KM also "
                   "changes with draught.\nKey words: discharging, rise of G"},
                  {"Cargo is loaded forward of the centre of flotation. How does the trim "
                   "change?",
                   "The ship trims more by the head", "The ship trims more by the stern",
                   "The trim does not change, only the draught",
                   "The trim changes only if the cargo is on deck",
                   "Trim: the trimming moment is weight × its distance from the LCF; weight "
                   "forward of the LCF trims the ship by the head (or reduces trim by the "
                   "stern).\nKey words: change of trim, LCF"},
                  {"Why can grain shift and heel the ship even in a compartment that was filled "
                   "full?",
                   "The grain settles, leaving a void at the top into which it can shift",
                   "Grain always liquefies when the ship rolls",
                   "The grain absorbs sea water through the hatch covers",
                   "A full compartment has a larger free surface of grain than a partly filled one",
                   "International Grain Code: settling during the voyage opens a void below the "
                   "deck; the Code assumes a shift of the grain surface (15° in filled "
                   "compartments, 25° in partly filled ones) when calculating heeling "
                   "moments.\nKey words: grain shift, settling"},
                  {"What is the difference between a stiff ship and a tender ship?",
                   "A stiff ship has a large GM and rolls quickly; a tender ship a small GM and "
                   "rolls slowly",
                   "A stiff ship has a small GM and rolls slowly; a tender ship a large GM and "
                   "rolls quickly",
                   "A stiff ship is trimmed by the head and a tender ship by the stern",
                   "A stiff ship is loaded and a tender ship is in ballast, whatever the GM",
                   "Effect of cargo on stability: the roll period is roughly proportional to "
                   "beam / √GM; the master distributes cargo and ballast to avoid both violent "
                   "rolling and too little stability.\nKey words: stiff, tender, roll "
                   "period"},
              }},
             {"Stability and stress diagrams",
              "Using stability and trim diagrams and stress-calculating equipment, including "
              "ADB equipment; loading and ballasting to keep hull stresses within limits",
              {},
              {
                  {"Under SOLAS XII/11, what must a bulk carrier of 150 m in length and upwards "
                   "carry?",
                   "A loading instrument giving hull shear forces and bending moments",
                   "A loading instrument giving the grain heeling moments only",
                   "A stability booklet only, as a loading instrument is optional for bulk "
                   "carriers",
                   "A draught survey table approved by the charterer",
                   "SOLAS XII/11.1: bulk carriers of 150 m in length and upwards are fitted with a "
                   "loading instrument able to give the hull girder shear forces and bending "
                   "moments, taking into account the IMO recommendation; bulk carriers under 150 m "
                   "built since 2006 carry one for intact stability (XII/11.3).\nKey words: SOLAS "
                   "XII/11, loading "
                   "instrument"},
                  {"What does the maximum permissible KG curve of the stability booklet give?",
                   "For each displacement, the highest KG that meets all stability criteria",
                   "For each draught, the highest KG at which the ship still floats upright",
                   "For each displacement, the KM found from the hydrostatic tables",
                   "The highest KG for which the deck cargo lashings remain effective",
                   "Ship stability: the KG limit curve (or minimum GM curve) combines all intact "
                   "(and where needed damage) criteria; if the loaded condition's KG, corrected "
                   "for free surfaces, is below it, the criteria are met.\nKey words: maximum KG "
                   "curve, stability booklet"},
                  {"Why is the ballast sequence of a bulk carrier planned step by step with the "
                   "cargo sequence?",
                   "So shear forces and bending moments stay within limits at each stage",
                   "So that only the final condition needs to be checked on the loading instrument",
                   "So that the ship is always on an even keel at every pour",
                   "So that the terminal can load without any stops",
                   "SOLAS XII and the BLU Code: intermediate stages can exceed the limits even "
                   "when the final condition does not; the agreed loading plan checks each stage "
                   "of cargo and ballast.\nKey words: loading sequence, shear force, bending "
                   "moment"},
                  {"What must be done before a shipboard loading instrument is relied on?",
                   "It must be approved and checked against the test conditions in its manual",
                   "It needs no check, since its software was approved when the ship was built",
                   "It must be checked once a year by the terminal's cargo surveyor",
                   "It must give the same results as the charterer's loading plan",
                   "SOLAS XII/11 and class rules: the loading instrument is approved, and its "
                   "results are checked regularly (and after repairs) against the approved test "
                   "loading conditions.\nKey words: loading instrument, test conditions"},
                  {"At an intermediate stage in port the still-water bending moment exceeds the "
                   "seagoing limit but is within the harbour limit. What may the chief mate "
                   "accept?",
                   "The stage, as long as seagoing limits are met before she sails",
                   "Nothing: seagoing limits apply in port and at sea alike",
                   "The stage, and sailing with it if the weather forecast is good",
                   "The stage, provided the charterer agrees to it in writing",
                   "Loading manual (IACS rules for longitudinal strength): harbour limits, higher "
                   "than seagoing ones, apply to conditions in sheltered water; every seagoing "
                   "condition must be within the seagoing limits.\nKey words: harbour limits, "
                   "seagoing limits"},
                  {"Why is torsion of the hull considered for container ships in particular?",
                   "Their wide hatch openings reduce torsional stiffness, and uneven loads twist "
                   "the hull",
                   "Container ships have no double bottom to resist bending",
                   "Torsion is caused only by the weight of the lashing bridges, not by the sea or "
                   "the cargo",
                   "Container ships always sail in ballast on the return voyage",
                   "Stability and stress: an open-deck hull is weak in torsion; oblique seas and "
                   "unequal loads on either side twist it, so the loading instrument of such ships "
                   "checks torsional moments as well.\nKey words: torsion, container ship"},
                  {"What are the standard loading conditions in a ship's loading manual?",
                   "Approved example conditions within the strength and stability limits",
                   "Conditions the ship must follow exactly on every voyage, with no other allowed",
                   "Conditions prepared by the charterer for each cargo",
                   "The conditions of the ship as she left the shipyard only",
                   "Stability and stress: the manual shows typical conditions, with their "
                   "stresses and stability, as guidance and as checks for the loading "
                   "instrument; actual conditions are calculated for each voyage.\nKey words: "
                   "loading manual, standard conditions"},
                  {"The draughts read at the berth differ clearly from those the loading computer "
                   "predicts. What does the chief mate do?",
                   "Check the inputs (tanks, cargo, constant) before relying on the results",
                   "Trust the computer, as its approved calculation is more accurate than the "
                   "marks",
                   "Adjust the draught readings to match the computer",
                   "Ignore the difference if it is less than one metre",
                   "Stability and stress: the loading instrument is only as good as its inputs; a "
                   "draught mismatch points to wrong tank soundings, cargo figures or the "
                   "constant, which would also make the stresses and stability wrong.\nKey words: "
                   "loading computer, draught check"},
              }},
             {"Stowage, securing and cargo gear",
              "Stowage and securing of cargoes, cargo-handling gear, securing and lashing "
              "equipment",
              {},
              {
                  {"Why must the maximum stack weight of containers in a bay be respected?",
                   "The corner posts and the supports below are designed for a limited load",
                   "The crane cannot reach stacks above a certain weight",
                   "The ship's draught marks and load line cannot be read correctly if the stack "
                   "weight is exceeded",
                   "Heavier stacks would need a dangerous goods declaration",
                   "Stowage and securing: each stack has a permissible weight for the tank top, "
                   "hatch cover or deck sockets and the container corner posts; exceeding it can "
                   "crush the lowest box and collapse the stack in a seaway.\nKey words: stack "
                   "weight, container stowage"},
                  {"Why are cargoes that give off moisture or odour kept apart from delicate "
                   "foodstuffs?",
                   "Sweat and taint would damage the delicate cargo",
                   "They would make the ship's GM too large",
                   "The IMDG Code forbids any cargo next to food",
                   "They would increase the broken stowage and so reduce the amount of cargo "
                   "carried",
                   "Stowage of general cargo: hygroscopic and odorous cargoes cause sweat and "
                   "taint; the stowage plan separates incompatible cargoes and provides "
                   "ventilation and dunnage.\nKey words: taint, sweat, stowage"},
                  {"A heavy machinery unit is to be stowed on the tank top. Which limit does the "
                   "chief mate check?",
                   "The permissible load per square metre, spreading the weight with timber if "
                   "needed",
                   "Only the ship's deadweight, since the tank top of a cargo hold takes any "
                   "concentrated load",
                   "The safe working load of the hatch cover",
                   "The height of the unit against the hold's depth",
                   "Stowage: tank tops, decks and hatch covers have a permissible uniform load "
                   "(t/m²) in the ship's documents; a concentrated load is spread by bearers or "
                   "dunnage so that the local pressure stays within it.\nKey words: permissible "
                   "deck load, point load"},
                  {"Why does the chief mate prepare a stowage plan before general cargo is "
                   "loaded?",
                   "To stow by port of discharge, segregation, weight distribution and stability",
                   "Only because the charterer asks for a copy",
                   "To let the stevedores choose the stowage as they load",
                   "To calculate the freight payable on each consignment before the bills of "
                   "lading are signed",
                   "Stowage of cargo: the plan makes sure cargo for each port is accessible "
                   "without restowing, incompatible cargoes are separated, and the ship's "
                   "stability, trim and stresses are right at every stage.\nKey words: stowage "
                   "plan"},
                  {"Why is the safe working load of two derricks rigged in union purchase much "
                   "less than that of one derrick?",
                   "The runners and guys carry loads much larger than the cargo's weight",
                   "The two winches cannot lift together at full power without overloading the "
                   "generators",
                   "The cargo can be lifted only to half the height",
                   "Union purchase uses lighter runners by design",
                   "Cargo gear: in union purchase the angle between the two runners multiplies "
                   "the tension in them and in the guys as the hook moves; the permitted load is "
                   "therefore marked separately (SWL(U)) and is far below each derrick's "
                   "SWL.\nKey words: union purchase, SWL(U)"},
                  {"What does the ship's register of lifting appliances and cargo gear record?",
                   "The tests, thorough examinations and certificates of the gear",
                   "The weight of every cargo lift made with the gear on each voyage",
                   "The names of the crane drivers ashore",
                   "The hire charges paid for shore cranes",
                   "Cargo gear (ILO Convention No. 152 and flag State rules): lifting appliances "
                   "and loose gear are tested and thoroughly examined at set intervals, and the "
                   "register with its certificates is kept on board for inspection.\nKey words: "
                   "cargo gear register, thorough examination"},
                  {"Why are refrigerated cargo spaces pre-cooled before loading?",
                   "So the space does not warm the cargo and its temperature is held from the "
                   "start",
                   "So that the insulation can be inspected while it is cold",
                   "Because the port rules allow refrigerated cargo to be loaded only at night "
                   "when it is cool",
                   "To dry the cargo before it is loaded",
                   "Stowage of refrigerated cargo: the space and its dunnage are brought to the "
                   "carrying temperature and inspected before loading; warm spaces add heat "
                   "load and spoil sensitive cargo.\nKey words: pre-cooling, reefer cargo"},
                  {"Why is heavy general cargo stowed low in the holds where possible?",
                   "It keeps G low and does not crush lighter cargo below it",
                   "Heavy cargo stowed low raises the ship's KM",
                   "The hatch covers cannot take heavy cargo",
                   "Heavy cargo can be discharged by the cranes only from the tank top",
                   "Stowage: heavy items at the bottom give stability and avoid crushing "
                   "lighter, fragile cargo; the permissible tank top load and the ship's GM limits "
                   "are still checked.\nKey words: heavy cargo low, stowage"},
                  {"Why are consignments for different receivers separated and marked in the "
                   "holds?",
                   "So that each is delivered complete to its own receiver without mixing",
                   "So that the cargo's stowage factor is reduced",
                   "Because the IMDG Code requires separation and marking for all general cargo",
                   "So that the ship's trim is kept even",
                   "Stowage of general cargo: separation (nets, paper, paint, dunnage) and "
                   "marking keep parcels apart so that the right goods are discharged at each "
                   "port and claims for mixed or short delivery are avoided.\nKey words: "
                   "separation, parcels"},
                  {"How must deck cargo be stowed with regard to the ship's safety fittings?",
                   "Clear of access to fire hydrants, sounding pipes and safe passage for the "
                   "crew",
                   "Over the sounding pipes, so that they are protected",
                   "Against the freeing ports and scuppers, to stop the sea coming on board over "
                   "the deck",
                   "In any position, as long as the lashings are tight",
                   "Stowage of deck cargo (CSS Code and Load Line Convention conditions): the "
                   "crew must still reach hydrants, sounding pipes, air pipes and closing "
                   "appliances, freeing ports must stay clear, and a safe passage is "
                   "provided.\nKey words: deck cargo, access, freeing ports"},
              }},
             {"Cargoes of the CSS Code",
              "Loading and unloading cargoes identified in the Code of Safe Practice for Cargo "
              "Stowage and Securing",
              {},
              {
                  {"In the CSS Code, Annex 13, what maximum securing load (MSL) is taken for "
                   "shackles, rings, deck eyes and turnbuckles of mild steel?",
                   "50% of the breaking strength", "70% of the breaking strength",
                   "80% of the breaking strength", "33% of the breaking strength",
                   "CSS Code (resolution A.714(17)), Annex 13, table 1: shackles, rings, deck "
                   "eyes and turnbuckles of mild steel 50% of the breaking strength, as for "
                   "chains; fibre rope only 33%, and single-use wire rope 80%.\nKey words: MSL, "
                   "CSS Code Annex 13"},
                  {"In the advanced calculation of CSS Code Annex 13, which forces are added to "
                   "mass × acceleration for a cargo unit stowed on the weather deck?",
                   "The wind force and the force of sea sloshing on its exposed area",
                   "The weight of the lashings and the friction of the dunnage",
                   "The propeller thrust and the ship's hull resistance at service speed",
                   "The pressure of the ballast water in the tanks below the unit",
                   "CSS Code, Annex 13 (external forces): the transverse and longitudinal forces "
                   "are the mass times the tabulated acceleration plus the wind force and the "
                   "sea sloshing force on the exposed area, taken only for cargo on deck.\nKey "
                   "words: external forces, wind, sea sloshing"},
                  {"By the rule-of-thumb method of CSS Code Annex 13, what total MSL of lashings "
                   "is needed on each side of a cargo unit?",
                   "At least equal to the weight of the unit",
                   "At least half the weight of the "
                   "unit",
                   "At least twice the weight of the unit",
                   "At least 1.5 times the weight of the unit",
                   "CSS Code, Annex 13: by the rule of thumb the MSL values of the securing "
                   "devices on each side of a unit (port as well as starboard) add up to its "
                   "weight (in kN, mass × 9.81); the advanced method is used where this is in "
                   "doubt.\nKey words: rule of thumb, lashing"},
                  {"Why does a large GM make the securing of deck and unit cargo harder?",
                   "A stiff ship rolls quickly, so the transverse accelerations on the cargo are "
                   "greater",
                   "A large GM reduces the friction between the cargo and the deck",
                   "A large GM increases the ship's trim, so that the lashings are loaded fore and "
                   "aft instead of athwartships",
                   "A large GM makes the ship roll to larger angles in a seaway",
                   "CSS Code, chapter 1 and Annex 13: the roll period falls as GM rises, and "
                   "short, "
                   "violent rolling gives high accelerations that overload lashings; the master "
                   "avoids an excessive GM where practicable.\nKey words: excessive GM, "
                   "accelerations"},
                  {"How are heavy coils of sheet steel stowed in a hold, under the CSS Code?",
                   "Axes fore and aft, in rows, wedged, with a locking coil to hold each row",
                   "Axes athwartships, so that the coils cannot roll as the ship pitches in a head "
                   "sea",
                   "Axes vertical, stacked three high without dunnage",
                   "Loose in the middle of the hold, free to settle on the voyage",
                   "CSS Code, Annex 6 (coiled sheet steel): coils are given a bottom stow in rows "
                   "with their axes fore and aft, chocked with wedges, and each row locked by a "
                   "key coil; they must not roll with the ship's rolling.\nKey words: coiled sheet "
                   "steel, locking coil"},
                  {"Why are vehicles on a ro-ro deck lashed even with their brakes set?",
                   "Brakes and friction cannot hold them against the accelerations in a seaway",
                   "The lashings are needed only to stop theft in port",
                   "The brakes of most vehicles are released automatically when the engine is "
                   "stopped",
                   "Lashings are required only for vehicles carrying dangerous goods",
                   "CSS Code, Annex 4 (wheel-based cargoes) and Annex 13: rolling and pitching "
                   "give transverse and vertical accelerations that overcome friction and "
                   "brakes; lashings to approved points keep the vehicles in place.\nKey words: "
                   "ro-ro cargo, vehicle lashing"},
                  {"Why does the vertical angle of a lashing matter?",
                   "Steep lashings mainly resist tipping and flat ones sliding, so both are "
                   "considered",
                   "Only vertical lashings carry any load in a seaway",
                   "The angle matters only for lashings of wire rope",
                   "Lashings are always rigged horizontally, since a steep lashing carries no load "
                   "at all",
                   "CSS Code, Annex 13: the effective holding force of a lashing depends on its "
                   "angles; the balance of forces checks sliding and tipping separately, and the "
                   "lashing angles decide how much each lashing counts.\nKey words: lashing "
                   "angle, sliding and tipping"},
                  {"Where on board are the accelerations acting on cargo in a seaway greatest?",
                   "High up and towards the ends of the ship", "Low down and near amidships",
                   "On the centre line, whatever the cargo's height",
                   "They are the same everywhere on board",
                   "CSS Code, Annex 13: the tables of transverse and vertical accelerations grow "
                   "with height above the waterline and towards the bow and stern, so cargo "
                   "stowed high or at the ends needs stronger securing.\nKey words: "
                   "accelerations, cargo securing"},
              }},
             {"Tankers and tanker operations",
              "General knowledge of tankers and their operations",
              {},
              {
                  {"Under SOLAS II-2 and the FSS Code, what oxygen content must be kept in the "
                   "cargo tanks of an inerted oil tanker?",
                   "Not more than 8% by volume, at a positive pressure",
                   "Not more than 5% by volume, at atmospheric pressure",
                   "Not more than 11% by volume, at a positive pressure",
                   "Not more than 21% by volume, with the vents open",
                   "SOLAS II-2/4.5.5 and FSS Code chapter 15: the inert gas system keeps the "
                   "cargo tank atmosphere at not more than 8% oxygen by volume and at a positive "
                   "pressure at all times, except when the tank must be gas-freed; the gas "
                   "supplied has not more than 5%.\nKey words: inert gas, 8% oxygen"},
                  {"Which crude oil tankers must be fitted for crude oil washing under MARPOL "
                   "Annex I regulation 33?",
                   "Crude oil tankers of 20,000 tonnes deadweight and above",
                   "All oil tankers of 150 GT and above",
                   "Crude oil tankers of 10,000 tonnes deadweight and above",
                   "Product tankers of 30,000 tonnes deadweight and above",
                   "MARPOL Annex I, regulation 33: every crude oil tanker of 20,000 dwt and above "
                   "(delivered after 1 June 1982) has a cargo tank cleaning system using crude oil "
                   "washing, which dissolves residues with the cargo itself.\nKey words: crude "
                   "oil washing, regulation 33"},
                  {"Why is the loading rate kept low at the start of loading a static "
                   "accumulator oil into an empty tank?",
                   "To limit static charge until the inlet is well covered",
                   "To let the inert gas escape through the P/V valve",
                   "To allow the shore to check the ship's manifold pressure",
                   "To give the tank steel time to cool down",
                   "ISGOTT (static electricity): splashing and fast flow from an uncovered inlet "
                   "generate charge; the flow velocity in the branch pipe is limited to about 1 "
                   "m/s until the inlet is submerged, then raised.\nKey words: initial loading "
                   "rate, static electricity"},
                  {"Which oil tankers must have a double hull under MARPOL Annex I regulation "
                   "19?",
                   "Tankers of 5,000 tonnes deadweight and above delivered on or after 6 July "
                   "1996",
                   "Tankers of 20,000 tonnes deadweight and above, whatever the date on which they "
                   "were delivered",
                   "Only crude oil tankers of 30,000 tonnes deadweight and above",
                   "Tankers of 150 GT and above delivered on or after 1 January 2010",
                   "MARPOL Annex I, regulation 19: oil tankers of 5,000 dwt and above delivered on "
                   "or after 6 July 1996 have wing tanks and double bottom spaces protecting the "
                   "cargo tanks; smaller tankers have lesser protection.\nKey words: double hull, "
                   "regulation 19"},
                  {"What is the purpose of the pressure/vacuum (P/V) valves of a tanker's cargo "
                   "tanks?",
                   "To relieve small over- and under-pressures in the tanks, as from temperature "
                   "changes",
                   "To let air into the tanks during loading to speed up the flow",
                   "To release the inert gas to the deck when the tank is being prepared for entry "
                   "and gas-freed",
                   "To measure the tank's ullage during loading and discharging",
                   "SOLAS II-2/4.5.3 (cargo tank venting): the P/V valves pass the small flows "
                   "caused by thermal changes and protect the tank structure from over- and "
                   "under-pressure; the large flows of loading pass through the high-velocity or "
                   "mast riser vents.\nKey words: P/V valve, tank venting"},
                  {"What is the purpose of an oil tanker's slop tanks under MARPOL Annex I "
                   "regulation 29?",
                   "To collect tank washings and oily mixtures so oil and water separate on "
                   "board",
                   "To carry clean ballast for discharge in port",
                   "To store the engine room's fuel oil sludge and bilge water for the incinerator",
                   "To hold the cargo vapours displaced during loading",
                   "MARPOL Annex I, regulation 29: slop tanks receive tank washings and oily "
                   "residues; after settling, the water is discharged under regulation 34 "
                   "through the monitoring system, and the oil is kept (load on top).\nKey words: "
                   "slop tanks, load on top"},
                  {"Why are a tanker's cargo tanks not loaded to more than about 98% of their "
                   "capacity?",
                   "To leave room for the cargo to expand with temperature",
                   "To keep the cargo below the inert gas inlet",
                   "So that the ship keeps within her summer load line draught",
                   "Because the level gauges cannot read above that level",
                   "Tanker operations: oil expands as it warms, and a full tank may overflow "
                   "through the vents; the ullage left is worked out from the expected "
                   "temperature rise and the cargo's expansion coefficient.\nKey words: ullage, "
                   "thermal expansion"},
                  {"What does a gas-free certificate for a tanker's cargo tank mean?",
                   "A competent person has tested the tank and found it safe for the stated "
                   "entry or work",
                   "The tank has been washed with crude oil and is ready for loading",
                   "The tank's inert gas has been renewed to below 8% oxygen",
                   "The tank may be entered without further tests at any time during the rest of "
                   "the voyage",
                   "Tanker operations (ISGOTT and IMO resolution A.1203(33) for enclosed space "
                   "entry): the atmosphere is tested for oxygen, hydrocarbons and toxic gases; "
                   "the certificate applies to the stated conditions and is renewed when they "
                   "change.\nKey words: gas-free certificate, enclosed space"},
                  {"Why is the cargo pump room of an oil tanker ventilated continuously and its "
                   "atmosphere monitored?",
                   "Hydrocarbon gas from leaks can collect there and explode",
                   "The pumps need fresh air for combustion",
                   "The pump room is used to store the ship's paint",
                   "The ventilation cools the cargo pumps and the cargo in the pipelines",
                   "SOLAS II-2/4.5 (cargo pump rooms): mechanical ventilation and gas detection "
                   "keep the space safe; pump rooms have been the site of many tanker explosions "
                   "and entries are made only under procedures.\nKey words: cargo pump room, gas "
                   "detection"},
                  {"What is closed loading of a tanker?",
                   "Loading with ullage and sighting ports shut, gauging by closed systems",
                   "Loading with the cargo tank hatches and ullage ports open for ventilation",
                   "Loading only one tank at a time with all others closed",
                   "Loading with the inert gas system shut down",
                   "Tanker operations (ISGOTT): in closed operations the tanks stay closed and "
                   "levels are read by closed or restricted gauging, so vapour leaves only through "
                   "the venting system, away from the deck.\nKey words: closed loading, "
                   "gauging"},
                  {"Why are some crude and heavy oil cargoes heated on passage?",
                   "To keep their viscosity low enough to be pumped ashore",
                   "To drive off the water so that the cargo delivered weighs less",
                   "To keep the inert gas pressure in the tanks high",
                   "To prevent static electricity during discharge",
                   "Tanker operations: waxy or viscous cargoes are kept at the temperature "
                   "given in the voyage orders, neither so cold that they cannot be pumped nor "
                   "above the maximum allowed for the cargo and the coatings.\nKey words: cargo "
                   "heating, viscosity"},
              }},
             {"Bulk carriers: design and operating limits",
              "Operational and design limitations of bulk carriers",
              {},
              {
                  {"At what height does the first water level alarm in a bulk carrier's cargo "
                   "hold sound, under SOLAS XII/12?",
                   "0.5 m above the inner bottom", "1.0 m above the inner bottom",
                   "2.0 m above the inner bottom", "0.2 m above the inner bottom",
                   "SOLAS XII/12: each hold has water level detectors giving alarms when the water "
                   "reaches 0.5 m above the inner bottom and again at not less than 15% of the "
                   "hold depth but not more than 2 m; they also serve ballast and dry spaces "
                   "forward.\nKey words: water level detectors, SOLAS XII/12"},
                  {"Before a bulk carrier loads a solid bulk cargo, what must the shipper declare "
                   "under SOLAS XII/10, besides the cargo information of chapter VI?",
                   "The density of the cargo", "The cargo's angle of repose only",
                   "The cargo's insurance value", "The name of the receiver at discharge",
                   "SOLAS XII/10: the shipper declares the cargo's density, because high-density "
                   "cargoes load the hold structure differently and the ship's limits depend on "
                   "it; the master checks it against the loading manual.\nKey words: cargo "
                   "density declaration"},
                  {"What does a solid equilateral triangle marked on the side shell amidships of "
                   "a bulk carrier show?",
                   "That she must keep SOLAS XII loading restrictions for dense bulk cargoes",
                   "That she may carry grain in every hold without trimming the cargo surface",
                   "That she has been assigned timber load lines",
                   "That her hatch covers are of the hydraulic type",
                   "SOLAS XII/8.3: a bulk carrier that must observe loading restrictions for "
                   "cargoes of 1,780 kg/m³ and above (such as not sailing with any hold empty) is "
                   "permanently marked amidships on both sides with a solid equilateral "
                   "triangle; the restrictions are stated in her loading booklet.\nKey words: "
                   "triangle mark, dense cargo restrictions"},
                  {"What is alternate hold loading in a bulk carrier, and when may it be used?",
                   "Heavy cargo in alternate holds with the others empty, where the loading "
                   "manual allows it",
                   "Loading the holds in turn to keep an even trim throughout, which is always "
                   "allowed on any bulk carrier",
                   "Filling every hold to the same level, for any cargo density",
                   "Using the holds for ballast and cargo in turn on each voyage",
                   "Bulk carrier operations: dense cargo such as ore may be carried in alternate "
                   "holds only if the ship is designed and approved for it; the loading manual "
                   "states the permitted conditions and maximum hold loads.\nKey words: alternate "
                   "hold loading"},
                  {"Why does a bulk carrier loaded with iron ore roll violently in a seaway?",
                   "The dense cargo lies low, so G is low and GM large",
                   "The cargo shifts a little on each roll, giving a list that builds up",
                   "The ore's free surface reduces the ship's GM",
                   "The light upper holds raise the ship's G",
                   "Bulk carrier operations: high-density cargo occupies only the bottom of the "
                   "holds, so the ship is stiff, with a short roll period and high accelerations "
                   "on the structure; the master plans the distribution of cargo and ballast to "
                   "avoid an excessive GM.\nKey words: stiff ship, iron ore"},
                  {"Under SOLAS VI/7, what must the master of a bulk carrier be provided with for "
                   "loading and unloading?",
                   "A booklet with the information to load and unload within the ship's strength "
                   "limits",
                   "A certificate from the terminal that its loaders and their loading rates suit "
                   "the ship",
                   "A copy of the charter party with the cargo quantities",
                   "A class survey report from each port of loading",
                   "SOLAS VI/7.2 and the BLU Code: the booklet gives the ship's loading and "
                   "unloading data (stress limits, ballasting capacity, sequences) so that the "
                   "master can agree a safe plan with the terminal.\nKey words: bulk carrier "
                   "booklet, SOLAS VI/7"},
                  {"Which hold of a bulk carrier may be filled with water ballast?",
                   "Only the hold designed as a ballast hold, in the heavy weather condition",
                   "Any hold, whenever the master wants a deeper draught",
                   "Only the foremost hold, to reduce slamming",
                   "None: under SOLAS XII bulk carriers may never carry water ballast in a hold",
                   "Bulk carrier design and loading manual: one hold (or more) is strengthened "
                   "for water ballast in heavy weather; other holds are not built for the "
                   "pressure and sloshing of a partly or fully flooded hold.\nKey words: ballast "
                   "hold, heavy weather ballast"},
                  {"What are the topside (wing) tanks of a bulk carrier for?",
                   "Ballast high in the ship, and shaping the hold so that cargo trims itself",
                   "Storing fuel oil for long voyages",
                   "Carrying liquid cargo such as vegetable oil alongside the dry cargo in the "
                   "holds",
                   "Holding the fresh water for the crew",
                   "Bulk carrier design: the sloping topside tanks fill the upper corners of the "
                   "holds, limiting cargo shift, and their ballast raises G when the ship is in "
                   "ballast; hopper tanks guide cargo to the hatch for discharge.\nKey words: "
                   "topside tanks, hopper tanks"},
                  {"A bulk carrier has the class notation BC-C. What does it mean?",
                   "She is designed for dry bulk cargoes of density below 1.0 t/m³",
                   "She may carry heavy cargo of density 3.0 t/m³ with specified holds empty",
                   "She may carry heavy cargo only with all holds loaded",
                   "She is approved for the carriage of liquid cargo in her holds",
                   "Bulk carrier design (IACS notations): BC-A allows dense cargo with specified "
                   "holds empty, BC-B dense cargo with all holds loaded, and BC-C only cargoes of "
                   "density below 1.0 t/m³; the loading manual states the permitted "
                   "conditions.\nKey words: BC-A, BC-B, BC-C"},
              }},
             {"Shipboard data for bulk cargoes",
              "Using all shipboard data on loading, care and unloading of bulk cargoes: loading "
              "manual, draught survey, load line, deadweight, tank capacities",
              {"stab.loadline_marks"},
              {
                  {"In a draught survey, why are ballast, fresh water and fuel sounded at both the "
                   "initial and the final survey?",
                   "Their changes must be taken out to leave the weight of cargo",
                   "The port requires a record of the ship's consumables",
                   "They are needed only to find the ship's trim",
                   "They are used to correct the draught readings for the density of the sea water",
                   "Draught survey: cargo = change of displacement corrected for the change in "
                   "deductibles (ballast, fresh water, fuel and other weights); any error in the "
                   "soundings goes straight into the cargo figure.\nKey words: draught survey, "
                   "deductibles"},
                  {"What is the ship's 'constant' in a draught survey?",
                   "Unknown weights on board beyond the lightship and the known deductibles",
                   "The fixed weight of the ship as built, taken from the stability booklet and "
                   "never changed",
                   "The weight of the fuel needed for the voyage",
                   "The correction for the density of the dock water",
                   "Draught survey: the displacement from the draughts, less the light ship and "
                   "all known deductibles, leaves a constant (stores, sediment, spares, paint, "
                   "unpumpable water), found "
                   "at the initial survey and used in the deadweight calculation.\nKey words: "
                   "ship's constant"},
                  {"Why are the sounding or ullage tables of a tank corrected for trim and list?",
                   "The liquid surface is not level with the tank, so one sounding misstates the "
                   "volume",
                   "The tank's capacity changes as the hull girder bends and twists with the trim "
                   "and list",
                   "The density of the liquid changes with the trim",
                   "The tables are made for the ship at her summer draught only",
                   "Shipboard data for bulk cargoes: soundings are taken at one point; with trim "
                   "or list the liquid lies deeper at one end or side, so the tables' corrections "
                   "give the true volume.\nKey words: trim correction, sounding tables"},
                  {"The draught survey shows 600 t less cargo than the shore figure on the bill of "
                   "lading. What does the master do?",
                   "Protest in writing and have the bill of lading show the ship's figure or a "
                   "remark",
                   "Sign the bill of lading as presented, as the shore figure is final and binding "
                   "on the ship",
                   "Load 600 t more cargo without telling the shipper",
                   "Refuse to sail until the terminal agrees with the ship",
                   "Shipboard data and commercial practice: the master signs for what he has "
                   "received; a significant difference is recorded by a letter of protest and a "
                   "remark on the bill of lading, and reported to the owners and P&I club.\nKey "
                   "words: letter of protest, bill of lading"},
                  {"Which document states the ship's assigned freeboards and fresh water "
                   "allowance?",
                   "The International Load Line Certificate",
                   "The Cargo Ship Safety Construction Certificate",
                   "The stability booklet's index page", "The ship's Certificate of Registry",
                   "International Convention on Load Lines, 1966: the certificate gives the "
                   "freeboards for each load line and the fresh water allowance, and the master "
                   "loads so that the appropriate mark is not submerged.\nKey words: Load Line "
                   "Certificate, freeboard"},
                  {"In a draught survey, why is the density of the dock water sampled at several "
                   "depths and places?",
                   "It varies with depth and place, so an average is taken",
                   "The hydrometer must be checked against itself each time",
                   "Only the surface sample is used, the others being for records",
                   "It shows the ship's list and trim",
                   "Draught survey: fresh water from rivers or rain lies over denser sea water, "
                   "so samples at mid-draught and round the ship give the density that "
                   "represents the water displaced.\nKey words: dock water density, draught "
                   "survey"},
                  {"Why are the observed volumes of an oil cargo corrected for temperature?",
                   "Oil expands when warm, so volumes are reduced to a standard temperature",
                   "The ullage tapes stretch when the cargo is warm",
                   "Warm oil has a higher density, so its weight per cubic metre is greater",
                   "The correction is needed only for the ship's draught",
                   "Shipboard data for liquid bulk cargoes: observed volumes are converted to "
                   "standard volume (at 15 °C) with volume correction factors from petroleum "
                   "tables, and then to mass using the density.\nKey words: volume correction "
                   "factor, 15 °C"},
              }},
             {"Safe cargo handling procedures",
              "Procedures for safe cargo handling under the IMDG Code, the IMSBC Code and MARPOL "
              "Annexes III and V",
              {},
              {
                  {"Under MARPOL Annex V, who classifies a solid bulk cargo as harmful to the "
                   "marine environment (HME)?",
                   "The shipper", "The master", "The port State", "The classification society",
                   "MARPOL Annex V, Appendix I (criteria for solid bulk cargoes), and the IMSBC "
                   "Code, section 4 (cargo information): the shipper classifies and declares "
                   "whether the cargo is HME; residues of HME cargoes may not be "
                   "discharged at sea and go to reception facilities.\nKey words: HME, shipper's "
                   "declaration"},
                  {"While a Group A cargo is loaded, free water is seen on the cargo surface. What "
                   "does the master do?",
                   "Stop loading and have the moisture content checked again",
                   "Continue loading and trim the cargo level to spread the water",
                   "Continue loading and pump the hold bilges more often",
                   "Accept the cargo, as the shipper's certificate is valid for seven days",
                   "IMSBC Code, section 8 (can test) and section 4: signs of excess moisture "
                   "(free water, fluid state) are grounds to stop loading and require further "
                   "sampling and testing, whatever the certificate says.\nKey words: can test, "
                   "Group A, refusing cargo"},
                  {"How are the holds of a ship carrying coal ventilated under the IMSBC Code?",
                   "Surface ventilation only, so that air is not forced into the cargo",
                   "Forced ventilation through the body of the cargo at all times at sea",
                   "No ventilation at all during the voyage",
                   "Ventilation only when the hold temperature exceeds 55 °C",
                   "IMSBC Code, schedule for coal: surface ventilation removes methane, while "
                   "air driven into the cargo would feed self-heating; the atmosphere above the "
                   "cargo is monitored for methane, oxygen and carbon monoxide.\nKey words: "
                   "coal, surface ventilation"},
                  {"Why does the master have the gas concentrations above a coal cargo measured "
                   "regularly?",
                   "Coal may give off methane and self-heat, shown by rising carbon monoxide",
                   "Coal absorbs oxygen, so the readings show when it is dry",
                   "The readings are needed for the shipper's certificate of the cargo's moisture "
                   "content",
                   "Coal gives off hydrogen sulphide that corrodes the hatch seals",
                   "IMSBC Code, schedule for coal: methane can form explosive mixtures and a "
                   "rising carbon monoxide level is the first sign of self-heating; the "
                   "readings decide ventilation and further action.\nKey words: coal, methane, "
                   "carbon monoxide"},
                  {"Why must direct reduced iron (DRI) be kept dry during the voyage?",
                   "With water it gives off hydrogen and heat, and may ignite",
                   "It absorbs water and becomes too heavy for the tank top when wet",
                   "Water makes it liquefy like a Group A cargo",
                   "Wet DRI corrodes the hatch covers only",
                   "IMSBC Code, schedules for DRI: it reacts with water and air, producing "
                   "hydrogen and heat; holds are kept dry, often inerted, and the atmosphere is "
                   "monitored.\nKey words: DRI, hydrogen, self-heating"},
                  {"Why does the IMSBC Code require care with ammonium nitrate based fertilizer "
                   "cargoes?",
                   "They can decompose or explode when heated or contaminated",
                   "They liquefy in a seaway like a Group A cargo",
                   "They give off methane that collects under the hatch covers",
                   "They absorb water and double their weight",
                   "IMSBC Code, schedules for ammonium nitrate based fertilizers: they are kept "
                   "away from heat, fuel and combustible material; decomposition gives toxic "
                   "gases and, when confined, can lead to explosion.\nKey words: ammonium "
                   "nitrate, decomposition"},
                  {"Why is seed cake carried only with a certificate of its oil and moisture "
                   "content?",
                   "It can self-heat and ignite when those contents are too high",
                   "Its freight and insurance are paid according to its oil content",
                   "It liquefies when the moisture is above 1%",
                   "The certificate sets its stowage factor",
                   "IMSBC Code, schedules for seed cake: oily, moist seed cake oxidises and "
                   "heats; the shipper certifies the contents, and the cargo is watched for "
                   "temperature during the voyage.\nKey words: seed cake, self-heating"},
                  {"In the IMSBC Code, what is a Group C cargo?",
                   "One that neither liquefies nor has a chemical hazard",
                   "One that may liquefy if shipped above its TML",
                   "One that has a chemical hazard",
                   "One that may only be carried in specially built ships",
                   "IMSBC Code, section 1.7: Group A cargoes may liquefy, Group B have chemical "
                   "hazards, Group C are neither (though they may still be dense, dusty or "
                   "shift).\nKey words: Group C, IMSBC Code"},
                  {"Why must the holds be clean and dry before a food cargo such as grain is "
                   "loaded?",
                   "Residues and moisture can contaminate or spoil it, and surveyors may reject "
                   "the holds",
                   "Wet holds increase the ship's GM too much",
                   "Grain may only be loaded on bare steel without paint",
                   "The International Grain Code allows loading only after the holds are washed "
                   "with fresh water",
                   "Cargo care: previous cargo residues, rust scale, loose paint, water and "
                   "insects taint or damage food cargoes; holds are inspected and passed before "
                   "loading.\nKey words: hold cleanliness, grain"},
                  {"What does 'limited quantities' mean in the IMDG Code?",
                   "Small inner packagings of some dangerous goods, carried with reduced "
                   "requirements",
                   "Dangerous goods that may be carried only in a limited number of containers on "
                   "each ship",
                   "Goods that may be loaded only at certain ports",
                   "The largest quantity of any class allowed on one ship",
                   "IMDG Code, chapter 3.4: dangerous goods packed in small inner packagings "
                   "within set limits (column 7a) are carried with simpler packing, marking and "
                   "documentation rules, with the limited quantity mark.\nKey words: limited "
                   "quantities, IMDG"},
              }},
             {"Ship and terminal communication",
              "Effective communication and working relationship between ship and terminal "
              "personnel: loading plans, ship/shore safety checklists",
              {},
              {
                  {"Which code gives the ship/shore safety checklist for loading and unloading "
                   "solid bulk cargoes?",
                   "The BLU Code (resolution A.862(20))", "ISGOTT",
                   "The CSS Code (resolution A.714(17))", "The ISPS Code",
                   "BLU Code, Code of practice for the safe loading and unloading of bulk "
                   "carriers: its appendix gives the ship/shore safety checklist that master and "
                   "terminal complete before operations; ISGOTT gives the tanker one.\nKey words: "
                   "BLU Code, ship/shore safety checklist"},
                  {"During loading, the terminal's rate threatens to take the hull stresses "
                   "outside the agreed plan. What may the master do under the BLU Code?",
                   "Require loading to be stopped, which the terminal must do",
                   "Only note a protest in the log-book and let loading go on",
                   "Ask the charterer to stop loading, as only he may",
                   "Ask port State control to order the terminal to slow down",
                   "BLU Code and SOLAS VI/7: loading follows the plan agreed between master and "
                   "terminal; the master may stop cargo operations when the ship's safety "
                   "requires, and the terminal stops them at his request.\nKey words: stopping "
                   "cargo operations, BLU Code"},
                  {"Before arrival at a bulk terminal, what information does the master give the "
                   "terminal under the BLU Code?",
                   "ETA, arrival draughts, ballast and deballasting rates, and the proposed "
                   "loading plan",
                   "Only the ETA, since the terminal prepares the loading plan",
                   "The crew list, the ship's security level under the ISPS Code and the last ten "
                   "ports of call",
                   "The cargo's value and the names of the receivers",
                   "BLU Code, section 3 (ship and terminal before arrival): the exchange of "
                   "information lets the terminal fit its rates and pours to the ship's "
                   "deballasting and stress limits, and the plan to be agreed before "
                   "loading.\nKey words: pre-arrival information, BLU Code"},
                  {"At a tanker terminal, who signs the ship/shore safety checklist?",
                   "The ship's responsible officer and the terminal representative",
                   "The master and the port State control officer",
                   "The chief engineer and the terminal's loading master",
                   "The ship's agent, who signs on behalf of both the ship and the terminal after "
                   "checking it",
                   "ISGOTT, ship/shore safety checklist: both parties check each item and sign, "
                   "accepting responsibility for their parts; repetitive checks are made at the "
                   "agreed intervals.\nKey words: ship/shore safety checklist, signatures"},
                  {"Why does the chief mate tell the terminal in good time the tonnage for the "
                   "final trimming pours?",
                   "So the terminal can slow down and load exact tonnages to the planned draughts",
                   "So that the terminal can stop its belts and clean them before the last pour of "
                   "the loading",
                   "So the cargo surveyor can finish the draught survey during loading",
                   "So the pilot can be ordered for departure at the right time",
                   "BLU Code and bulk loading practice: conveyor loaders cannot stop at once, so "
                   "the quantity for trimming is agreed early and loaded at a reduced rate, giving "
                   "the planned trim and draught without exceeding the load line.\nKey words: "
                   "final trimming, loading rate"},
                  {"Why does the ship keep the terminal informed of her air draught during "
                   "loading?",
                   "So the loader or cranes clear the ship as she rises with tide and "
                   "deballasting",
                   "Because the terminal charges its berth dues according to the ship's air "
                   "draught",
                   "So the terminal can calculate the cargo loaded",
                   "Because the air draught decides the ship's load line",
                   "Ship and terminal communication (BLU Code): the ship's height above water "
                   "changes with tide, ballast and cargo; the terminal needs it to avoid contact "
                   "between its loader and the ship's hatches and structure.\nKey words: air "
                   "draught, loader clearance"},
                  {"Why do ship and terminal agree on a means and signal to stop cargo in an "
                   "emergency?",
                   "So that the cargo flow can be stopped at once if something goes wrong",
                   "So that the terminal can stop loading for meal breaks",
                   "Because port State control requires one signal for all ports",
                   "So that the ship can stop the shore pumps herself without telling anyone",
                   "Ship and terminal communication (BLU Code and ISGOTT ship/shore safety "
                   "checklists): the emergency stop procedure is agreed and understood by both, "
                   "so any person who sees danger can have operations stopped without "
                   "delay.\nKey words: emergency stop, ship/shore communication"},
                  {"At a terminal, who is responsible for tending the ship's moorings during "
                   "cargo operations?",
                   "The ship, adjusting them as draught and tide change",
                   "The terminal's linesmen alone, once the ship is made fast",
                   "The pilot, until the ship sails",
                   "The harbour master, by radio from the port office",
                   "Ship and terminal (ISGOTT, BLU Code and ship/shore checklists): the ship's "
                   "crew keep the moorings tight and the ship in position; slack or overloaded "
                   "lines can part or move the ship off the loader or hoses.\nKey words: moorings, "
                   "tending lines"},
              }},
         }},
        // F2-C13 "Assess reported defects and damage to cargo spaces, hatch covers and ballast
        // tanks, and take appropriate actions": the table's competence of that name; its two
        // rows (bulk carrier strength; corrosion, fatigue and cargo handling) are split.
        {"deckmanc13",
         "A-II/2",
         {},
         {
             {"Strength of vital structural parts",
              "Limitations on the strength of the vital constructional parts of a standard bulk "
              "carrier",
              {},
              {
                  {"The deadweight would allow more cargo in one hold, but the loading manual "
                   "gives a lower maximum for that hold. What limits the load?",
                   "The local strength of the double bottom and hold structure",
                   "The ship's summer load line alone, whatever the hold's structure",
                   "The hatch cover's weight-bearing capacity",
                   "The capacity of the terminal's shiploader",
                   "Bulk carrier strength (SOLAS XII and the loading manual): each hold has a "
                   "maximum cargo mass, and a maximum mass for two adjacent holds, set by the "
                   "double bottom, hopper and bulkhead strength; they apply whatever the "
                   "deadweight.\nKey words: maximum hold load, local strength"},
                  {"Why are the corners of the hatch openings in the deck of a bulk carrier "
                   "critical areas?",
                   "Stress concentrates there, so cracks tend to start at the corners",
                   "They carry the full weight of the hatch covers at sea",
                   "They are the only places where water can enter the hold",
                   "They are made of mild steel, which is weaker than the rest of the deck",
                   "Ship construction: the large openings interrupt the deck, which carries the "
                   "longitudinal bending stress; the corners are rounded or elliptical and made "
                   "of thicker plate, and are checked at every inspection.\nKey words: hatch "
                   "corners, stress concentration"},
                  {"On certain bulk carriers, what must the transverse bulkhead between the two "
                   "foremost holds withstand, under SOLAS XII?",
                   "Flooding of the foremost cargo hold",
                   "A collision forward of the collision bulkhead",
                   "Pounding in head seas at full speed", "The weight of a deck cargo of logs",
                   "SOLAS chapter XII: after losses of bulk carriers by flooding of the forward "
                   "hold, single-side-skin bulk carriers of 150 m and more carrying dense cargo "
                   "must have a bulkhead and double bottom able to withstand that "
                   "flooding.\nKey words: foremost hold, flooding, SOLAS XII"},
                  {"Why are the side shell frames in the holds of a single-skin bulk carrier "
                   "critical?",
                   "Corrosion and grab damage weaken them, and their failure can let the sea in",
                   "They carry the weight of the hatch covers and coamings",
                   "They are the only members that resist the hull's hogging and sagging at sea",
                   "They support the tank top against the cargo's weight",
                   "Bulk carrier structure: the side shell frames and their end brackets are "
                   "exposed to cargo, water and grabs; their detachment from the shell has "
                   "preceded the loss of many bulk carriers, so they are closely inspected.\nKey "
                   "words: side shell frames, single skin"},
                  {"What does the Enhanced Survey Programme (ESP) mean for an ageing bulk "
                   "carrier?",
                   "Close-up surveys and thickness measurements that grow with her age",
                   "An annual survey of her life-saving appliances only",
                   "A yearly survey carried out by the crew in place of the class surveyor",
                   "A one-time survey when she changes flag",
                   "SOLAS XI-1/2 and the 2011 ESP Code (resolution A.1049(27)): bulk carriers and "
                   "oil tankers have enhanced surveys with close-up examination and thickness "
                   "gauging, more extensive as the ship ages, and keep the survey report file on "
                   "board.\nKey words: Enhanced Survey Programme, ESP Code"},
                  {"Why does the loading manual of a bulk carrier give a maximum cargo mass for "
                   "two adjacent holds as well as for each hold?",
                   "The double bottom and the bulkhead between them share their combined load",
                   "The terminal cannot load two adjacent holds at the same time",
                   "Two full adjacent holds would submerge the load line amidships",
                   "The hatch covers of adjacent holds are opened together by one crane and cannot "
                   "be loaded separately",
                   "Bulk carrier strength (IACS rules and the loading manual): adjacent heavy "
                   "holds load the double bottom and cross-deck structure together, so a limit "
                   "for the pair applies besides the single-hold limits.\nKey words: adjacent "
                   "holds, local strength"},
              }},
             {"Bending moments and shear forces",
              "Interpreting given figures for bending moments and shear forces",
              {},
              {
                  {"On the curves of shear force and bending moment along the ship, where is the "
                   "bending moment greatest?",
                   "Where the shear force is zero", "Where the shear force is greatest",
                   "At the forward and after perpendiculars", "Always exactly amidships",
                   "Longitudinal strength: the bending moment is the integral of the shear "
                   "force, so it reaches its maximum where the shear force curve crosses zero, "
                   "which need not be amidships.\nKey words: shear force, bending moment"},
                  {"A bulk carrier loads heavy ore in her midship holds while her end holds stay "
                   "light. What is she subject to?",
                   "A sagging bending moment", "A hogging bending moment",
                   "Shear force only, with no bending", "No bending, as the cargo is central",
                   "Longitudinal strength: weight concentrated amidships and buoyancy spread along "
                   "the length bend the hull with the middle down (sagging), putting the deck in "
                   "compression and the bottom in tension.\nKey words: sagging, cargo "
                   "distribution"},
                  {"The loading instrument shows a shear force of 105% of the seagoing limit at "
                   "one bulkhead for the planned departure. What does the chief mate do?",
                   "Change the cargo or ballast distribution before the ship sails",
                   "Accept it, since the harbour limit is higher",
                   "Accept it, since seagoing shear force limits already include a 10% margin",
                   "Sail and correct it by ballasting once at sea",
                   "Loading manual and SOLAS XII/11: seagoing conditions must be within the "
                   "seagoing limits of shear force and bending moment; the plan is changed until "
                   "they are, and the master approves it.\nKey words: shear force limit, "
                   "loading instrument"},
                  {"In alternate hold loading, where along the length is the still-water shear "
                   "force usually highest?",
                   "At the bulkheads between a loaded and an empty hold",
                   "At the middle of each loaded hold", "At the middle of each empty hold",
                   "At the stern, where the engine room and its machinery are",
                   "Longitudinal strength: shear force changes fastest where weight and buoyancy "
                   "differ most, and its peaks lie at the bulkheads separating heavy and empty "
                   "holds, which the loading instrument checks at each reading point.\nKey "
                   "words: shear force, alternate loading"},
                  {"Why are the seagoing still-water bending moment limits lower than the hull's "
                   "full strength?",
                   "Part of the strength is kept for the wave bending moment at sea",
                   "The hull loses strength as soon as the ship is at sea",
                   "The limits allow for the weight of the crew and stores",
                   "The harbour limits already use up the rest of the hull's strength",
                   "Longitudinal strength (IACS rules for loading instruments): the hull must "
                   "resist the sum of the still-water and wave bending moments, so the "
                   "still-water limit at sea leaves room for the wave moment; in harbour a higher "
                   "limit is allowed.\nKey words: still-water bending moment, wave bending "
                   "moment"},
              }},
             {"Corrosion",
              "Avoiding the detrimental effects of corrosion on bulk carriers",
              {},
              {
                  {"What target useful life does the IMO performance standard for protective "
                   "coatings (resolution MSC.215(82)) set for ballast tank coatings?",
                   "15 years", "5 years", "10 years", "25 years",
                   "SOLAS II-1/3-2 and resolution MSC.215(82) (PSPC): coatings of dedicated "
                   "seawater ballast tanks are applied and inspected so that they have a target "
                   "useful life of 15 years in GOOD condition.\nKey words: PSPC, ballast tank "
                   "coating"},
                  {"Why is corrosion often worse in ballast tanks next to heated fuel oil tanks?",
                   "The higher temperature speeds up the corrosion",
                   "The fuel oil vapour dissolves the anodes",
                   "The heating coils draw current from the anodes",
                   "Heated steel cannot be coated at all",
                   "Corrosion of bulk carriers: the rate of corrosion rises with temperature, so "
                   "the bulkheads of ballast tanks next to heated tanks corrode faster and are "
                   "inspected with particular care.\nKey words: corrosion, heated tanks"},
                  {"Why does wet, high-sulphur coal add to corrosion in a bulk carrier's holds?",
                   "Moisture and sulphur form acid that attacks the steel",
                   "The coal gives off oxygen that rusts the steel",
                   "Coal dust acts as an abrasive on the paint only",
                   "The coal's heat dries out the hold's paint so that it peels",
                   "IMSBC Code (coal schedule) and bulk carrier practice: sulphur compounds in "
                   "the coal form acids with water, attacking hold frames and plating; holds are "
                   "kept dry and coatings maintained, and the structure inspected after "
                   "discharge.\nKey words: acid corrosion, coal"},
                  {"What is the effect of general corrosion on the hull girder?",
                   "It thins the plating, lowering the section modulus and the strength",
                   "It only spoils the look of the hull, not its strength",
                   "It increases the ship's lightweight and so her strength",
                   "It affects only the local strength of the bottom plating, not the girder",
                   "Ship strength: the bending stress is the moment divided by the section "
                   "modulus; wasted plating reduces the modulus, so stresses rise for the same "
                   "loading; thickness measurements show the remaining margin.\nKey words: "
                   "general corrosion, section modulus"},
                  {"Why are sacrificial anodes fitted in ballast tanks?",
                   "They corrode instead of the steel while the tank is full of sea water",
                   "They protect the steel just as well when the ballast tank is empty and dry",
                   "They replace the need for any coating in the tank",
                   "They stop sediment building up in the tank",
                   "Corrosion protection: zinc or aluminium anodes, less noble than steel, "
                   "corrode in its place, but only when immersed in the electrolyte; coatings "
                   "remain the main protection.\nKey words: sacrificial anodes, ballast "
                   "tanks"},
                  {"Under the ESP Code, what follows when the hard coating of a bulk carrier's "
                   "ballast tank is found in POOR condition and is not repaired?",
                   "The tank is examined internally at each annual survey",
                   "The ship is detained until the tank has been recoated",
                   "Nothing further until the next renewal survey",
                   "The tank must be kept empty from then on",
                   "2011 ESP Code (resolution A.1049(27)): ballast tanks with POOR coating, soft "
                   "coating or no coating are examined internally at annual surveys, because "
                   "corrosion there progresses quickly.\nKey words: ESP Code, coating condition, "
                   "annual examination"},
              }},
             {"Fatigue",
              "Avoiding the detrimental effects of fatigue on bulk carriers",
              {},
              {
                  {"What causes fatigue cracking in a ship's structure?",
                   "Repeated cyclic stresses, even when far below the yield stress",
                   "A single load above the ultimate tensile strength of the steel",
                   "Corrosion alone, without any stress in the structure",
                   "Low temperatures in the cargo spaces",
                   "Ship strength: waves and changes of loading stress the structure millions of "
                   "times; cracks start where stresses concentrate and grow with each cycle, even "
                   "though no single load approaches the yield stress.\nKey words: fatigue, "
                   "cyclic stress"},
                  {"Where do fatigue cracks usually start in a bulk carrier's structure?",
                   "At stress concentrations such as bracket toes, hatch corners and welds",
                   "In the middle of large flat plates, well away from any stiffener or weld",
                   "In the thickest plating, where stress is lowest",
                   "Only in the superstructure and funnel",
                   "Ship strength: discontinuities (bracket toes, cut-outs, welded joints, hatch "
                   "corners) concentrate stress, and fatigue life is shortest there; design "
                   "detail and inspection plans focus on them.\nKey words: fatigue cracks, stress "
                   "concentration"},
                  {"Which way of operating a bulk carrier adds most to the fatigue of her hull?",
                   "Driving her hard into heavy seas, with repeated slamming and wave loads",
                   "Running at reduced speed in moderate weather",
                   "Loading the holds evenly to the loading manual",
                   "Keeping the ballast tanks full on the ballast voyage to reduce slamming",
                   "Ship strength: fatigue damage grows with the number and size of stress "
                   "cycles; slamming and large wave bending moments in heavy weather are the main "
                   "source, so speed and heading are adjusted.\nKey words: fatigue, heavy "
                   "weather"},
                  {"A crack is found at a bracket toe in a ballast tank. What does the master "
                   "do?",
                   "Report it to the company and class, and monitor it until it is repaired",
                   "Paint over it and note it for the next dry-docking",
                   "Drill a hole at its end and take no further action",
                   "Ignore it, as cracks in ballast tanks do not affect the hull's strength",
                   "ISM Code sections 9 and 10: defects are reported and dealt with, and the "
                   "classification society decides on temporary measures and repair; the crack's "
                   "length is marked and watched meanwhile.\nKey words: crack, reporting "
                   "defects"},
                  {"Why does a hull built of high-tensile steel need closer attention to fatigue "
                   "than a mild steel hull?",
                   "Its thinner plating works at higher stress, while fatigue strength is not "
                   "much greater",
                   "High-tensile steel is weaker than mild steel under a single heavy load, "
                   "whatever the thickness",
                   "High-tensile steel cannot be welded at all",
                   "High-tensile steel corrodes only when the ship is in ballast",
                   "Ship strength: higher yield strength allows thinner scantlings, so working "
                   "stresses rise, but the fatigue strength of welded details rises little; "
                   "cracks therefore appear sooner.\nKey words: high-tensile steel, fatigue"},
                  {"Why does each change between full load and ballast add to the fatigue of the "
                   "hull?",
                   "Each loading cycle is one large cycle of still-water stress on the hull",
                   "Ballast water weakens the steel of the tanks with each exchange",
                   "Loading adds fatigue only when the cargo is heavier than water",
                   "It does not, since fatigue comes only from the waves at sea and never from "
                   "loading",
                   "Ship strength: fatigue damage adds up from all stress ranges; besides the "
                   "many small wave cycles, every loading and discharge gives one large cycle of "
                   "still-water bending and local loads, especially with heavy cargoes and "
                   "alternate loading.\nKey words: low-cycle fatigue, loading cycles"},
              }},
             {"Inadequate cargo handling",
              "Avoiding the detrimental effects of inadequate cargo handling on bulk carriers: "
              "grab damage, loading rates, uneven loading",
              {},
              {
                  {"Why does the chief mate watch the use of heavy grabs and bulldozers in the "
                   "holds?",
                   "They damage tank top plating, hopper sides and frames",
                   "They only scratch the paint on the hatch covers",
                   "They raise the ship's centre of gravity",
                   "They reduce the ship's deadweight and trim during discharge",
                   "Bulk carrier care: dropped grabs, bulldozers and hammering dent and crack "
                   "the structure and strip coatings, starting corrosion and fatigue; damage is "
                   "recorded and the stevedores held responsible.\nKey words: grab damage, "
                   "stevedore damage"},
                  {"Why is it dangerous to fill one hold in a single pour at a high-rate terminal?",
                   "Local and hull girder loads may exceed limits before ballast can be adjusted",
                   "The cargo will not settle until the next hold is loaded",
                   "The hold's ventilators will be blocked by dust",
                   "The draught marks cannot be read until all the other holds have been loaded "
                   "too",
                   "BLU Code and the loading manual: the plan loads each hold in several pours "
                   "so that deballasting keeps pace and stresses stay within limits; a single "
                   "heavy pour can overload structure in minutes.\nKey words: loading rate, "
                   "single pour"},
                  {"Why should hold frames not be hammered to shake cargo residues off them?",
                   "It deforms and cracks the frames and breaks their coating",
                   "It generates sparks that ignite the cargo dust",
                   "It is noisy and disturbs the crew off watch",
                   "It wastes cargo that must still be delivered to the receiver",
                   "Bulk carrier care: frames and brackets are thin members whose failure "
                   "endangers the ship; dents and lost coatings lead to corrosion, so residues "
                   "are removed without damaging the structure.\nKey words: hammering frames, "
                   "hold damage"},
                  {"Why is a bulk cargo trimmed reasonably level in the hold?",
                   "To reduce the risk of it shifting and to spread the load on the tank top",
                   "To increase the cargo's stowage factor",
                   "To reduce the time needed to close and secure the hatch covers before sailing",
                   "To allow the draught survey to be finished sooner",
                   "IMSBC Code section 5 (trimming procedures): trimming reduces the risk of "
                   "shifting and of air pockets, and levels the load on the tank top; the amount "
                   "needed depends on the cargo and the ship.\nKey words: trimming, IMSBC "
                   "Code"},
                  {"Stevedores have damaged hold structure during discharge. What does the chief "
                   "mate do?",
                   "Record it, hold the stevedores responsible in writing, and inform the master",
                   "Repair it with the crew and say nothing, to avoid delay",
                   "Note it only in the deck log-book after sailing",
                   "Say nothing until the next port, where the damage can be surveyed by the class "
                   "society",
                   "Bulk carrier care and ISM Code section 9: the damage is recorded with "
                   "photographs, a stevedore damage report is given to the stevedores and "
                   "terminal, and the master informs the company and class if the structure is "
                   "affected.\nKey words: stevedore damage report"},
              }},
         }},
        // F2-C14 "Carriage of dangerous goods": the table's competence of that name.
        {"deckmanc14",
         "A-II/2",
         {},
         {
             {"IMDG Code",
              "The IMDG Code: classes, packing groups, marking, labelling, documentation",
              {"deck.imdg"}},
             {"IMSBC Code and other instruments",
              "The IMSBC Code and the other regulations, standards and recommendations on "
              "dangerous cargoes (SOLAS VII, MARPOL Annex III, IBC and IGC Codes)",
              {},
              {
                  {"In the IMSBC Code, what is the transportable moisture limit (TML) of a cargo "
                   "that may liquefy?",
                   "The greatest moisture content considered safe for carriage",
                   "The moisture content at which the cargo begins to flow",
                   "The lowest moisture content at which the cargo may liquefy",
                   "The moisture content the shipper expects at discharge",
                   "IMSBC Code, section 1.7 and section 4: the TML is the maximum moisture content "
                   "considered safe for carriage in ships other than specially constructed ones; "
                   "it is derived from the flow moisture point (e.g. 90% of it by the flow table "
                   "test).\nKey words: TML, flow moisture point"},
                  {"Under the IMSBC Code, how long before loading may the moisture content of a "
                   "Group A cargo be sampled and tested?",
                   "Not more than seven days", "Not more than six months", "Not more than 30 days",
                   "Not more than 24 hours",
                   "IMSBC Code, section 4.5: the interval between sampling or testing for "
                   "moisture content and loading is not more than seven days, and the TML test "
                   "not more than six months; significant rain meanwhile requires a new "
                   "test.\nKey words: moisture content certificate, seven days"},
                  {"Which code governs the construction and equipment of ships carrying dangerous "
                   "chemicals in bulk, under SOLAS VII and MARPOL Annex II?",
                   "The IBC Code", "The IGC Code", "The IMSBC Code", "The IMDG Code",
                   "SOLAS VII, part B, and MARPOL Annex II: chemical tankers are built and "
                   "equipped to the International Bulk Chemical (IBC) Code; liquefied gases in "
                   "bulk come under the IGC Code, solid bulk cargoes under the IMSBC Code and "
                   "packaged goods under the IMDG Code.\nKey words: IBC Code, chemical tankers"},
                  {"Which part of SOLAS chapter VII covers the carriage of irradiated nuclear fuel "
                   "(INF cargo)?",
                   "Part D, with the INF Code", "Part A, with the IMDG Code",
                   "Part B, with the IBC Code", "Part C, with the IGC Code",
                   "SOLAS VII: part A packaged dangerous goods, part A-1 solid bulk, part B bulk "
                   "liquid chemicals, part C liquefied gases, part D INF cargo under the INF "
                   "Code.\nKey words: SOLAS VII part D, INF Code"},
                  {"Which MARPOL annex covers harmful substances carried in packaged form, and how "
                   "are they identified?",
                   "Annex III; as marine pollutants under the IMDG Code",
                   "Annex II; as noxious liquid substances carried in packages",
                   "Annex V; as cargo residues in the garbage record",
                   "Annex I; as oils carried in drums",
                   "MARPOL Annex III: harmful substances are those identified as marine "
                   "pollutants in the IMDG Code; they are packed, marked, labelled, documented and "
                   "stowed accordingly.\nKey words: MARPOL Annex III, marine pollutant"},
              }},
             {"Segregation and stowage of dangerous goods",
              "Stowage and segregation of dangerous, hazardous and harmful cargoes; precautions "
              "in loading and unloading",
              {},
              {
                  {"Which IMDG Code segregation term is the strictest?",
                   "Separated longitudinally by an intervening complete compartment or hold from",
                   "Separated by a complete compartment or hold from", "Separated from",
                   "Away from",
                   "IMDG Code chapter 7.2: the four terms, from least to most strict, are 'away "
                   "from' (1), 'separated from' (2), 'separated by a complete compartment or hold "
                   "from' (3) and 'separated longitudinally by an intervening complete "
                   "compartment or hold from' (4).\nKey words: segregation terms"},
                  {"For packages stowed on deck, what least horizontal distance does the IMDG "
                   "Code require for 'away from'?",
                   "3 m", "6 m", "12 m", "24 m",
                   "IMDG Code, segregation of packages: on deck 'away from' needs at least 3 m, "
                   "'separated from' 6 m, 'separated by a complete compartment or hold from' 12 m "
                   "and 'separated longitudinally ...' 24 m.\nKey words: away from, 3 m"},
                  {"Which IMDG Code stowage category means 'on deck only' on both cargo and "
                   "passenger ships?",
                   "Category C", "Category A", "Category B", "Category E",
                   "IMDG Code 7.1.3.2: A is on or under deck on all ships; B on or under deck on "
                   "cargo ships, on deck only on other passenger ships; C on deck only on all "
                   "ships; D on deck only on cargo ships, prohibited on passenger ships; E on or "
                   "under deck on cargo ships, prohibited on passenger ships.\nKey words: stowage "
                   "category C"},
                  {"Where does the master find the segregation required between two dangerous "
                   "goods?",
                   "In the segregation table of IMDG chapter 7.2, with column 16b of the "
                   "Dangerous Goods List",
                   "In the EmS Guide, under the fire schedule of each substance",
                   "In the ship's Document of Compliance for dangerous goods, class by class in "
                   "its attached table",
                   "In the MFAG, under the table for each class",
                   "IMDG Code: the class-to-class segregation table gives the basic requirement, "
                   "and column 16b of the Dangerous Goods List gives any particular provisions "
                   "for the substance, which take precedence.\nKey words: segregation table, "
                   "column 16b"},
                  {"Under SOLAS VII/4, what must a ship carrying dangerous goods in packaged form "
                   "have on board?",
                   "A special list, manifest or stowage plan showing the goods and their "
                   "location",
                   "Only the shipper's invoice for each consignment",
                   "A certificate of fitness for the goods, issued by the port State at the port "
                   "of loading",
                   "A copy of the IMDG Code signed by the flag State",
                   "SOLAS VII/4 (documents): the ship has a special list, manifest or detailed "
                   "stowage plan giving the dangerous goods, their class and location on board, "
                   "and a copy is given before departure to the person designated by the port "
                   "State.\nKey words: dangerous goods manifest, SOLAS VII/4"},
              }},
             {"Care during the voyage and emergency response",
              "Care of dangerous cargoes during the voyage and response to incidents: EmS guide, "
              "MFAG, fire and spillage",
              {},
              {
                  {"In which column of the IMDG Code's Dangerous Goods List is the EmS code of a "
                   "substance given?",
                   "Column 15", "Column 6", "Column 16a", "Column 17",
                   "IMDG Code, Dangerous Goods List: column 15 gives the EmS fire and spillage "
                   "schedules (F-x, S-x); column 6 gives special provisions, 16a stowage and "
                   "handling and 17 properties and observations.\nKey words: EmS code, column "
                   "15"},
                  {"Packages of dangerous goods are lost overboard in heavy weather. What does "
                   "SOLAS VII/6 require of the master?",
                   "Report it without delay to the nearest coastal State",
                   "Report it to the flag State at the end of the voyage",
                   "Note it in the log-book; no report is needed for packaged goods",
                   "Report it only if the goods are marine pollutants",
                   "SOLAS VII/6: when dangerous goods in packaged form are lost or likely to be "
                   "lost overboard, the master reports the particulars without delay to the "
                   "nearest coastal State, following the general principles for ship reporting "
                   "(resolution A.851(20)).\nKey words: loss overboard, SOLAS VII/6"},
                  {"Why is water not used on a fire involving a substance of IMDG Class 4.3?",
                   "It reacts with water and gives off flammable gas",
                   "It is only slightly soluble in water",
                   "Water would wash it overboard as a marine pollutant",
                   "Water freezes on contact with the burning substance",
                   "IMDG Code, Class 4.3 (substances which in contact with water emit flammable "
                   "gases): water feeds the fire and may cause explosion; the EmS fire schedule "
                   "gives the method, often keeping the packages dry and using dry "
                   "agents.\nKey words: Class 4.3, dangerous when wet"},
                  {"What must a fumigated cargo transport unit carry under the IMDG Code?",
                   "The fumigation warning mark with the fumigant and the date and time applied",
                   "A class 2.3 label on every side and the roof",
                   "Only a note in the dangerous goods declaration",
                   "An orange panel with the UN number of the cargo inside, on both ends of the "
                   "unit",
                   "IMDG Code (UN 3359, fumigated cargo transport unit): the unit bears the "
                   "fumigation warning mark on its doors, giving the fumigant, the date and time "
                   "of fumigation, until it has been ventilated.\nKey words: fumigated unit, "
                   "warning mark"},
                  {"During the voyage, which checks does the master require on dangerous goods "
                   "stowed below deck?",
                   "Regular inspection of packages and securing, ventilation, and any "
                   "temperature control",
                   "None, since hatches must stay closed once the goods are loaded",
                   "Only a check of the dangerous goods manifest against the stowage plan before "
                   "arrival at each port",
                   "Only a daily reading of the hold temperatures for the log-book",
                   "IMDG Code and good practice: where accessible, packages and lashings are "
                   "inspected, ventilation is run as the goods require, and control "
                   "temperatures are monitored so that leakage or heating is found early.\nKey "
                   "words: care of dangerous goods, voyage inspection"},
              }},
         }},
        // F3-C15 "Control trim, stability and stress": the table's competence of that name; the
        // first row (construction, trim and stability principles) is split by subject.
        {"deckmanc15",
         "A-II/2",
         {},
         {
             {"Ship construction principles",
              "Fundamental principles of ship construction: structural members, hull stresses, "
              "watertight subdivision",
              {},
              {
                  {"When a ship is hogging, how are the deck and the bottom stressed?",
                   "The deck is in tension and the bottom in compression",
                   "The deck is in compression and the bottom in tension",
                   "Both deck and bottom are in compression", "Both deck and bottom are in tension",
                   "Ship construction: hogging (support amidships, as on a wave crest, or weight "
                   "at the ends) bends the hull with the ends down, stretching the deck and "
                   "compressing the bottom; sagging is the reverse.\nKey words: hogging, tension, "
                   "compression"},
                  {"Which members resist the longitudinal bending of the hull girder most?",
                   "Deck and bottom plating with their longitudinals",
                   "Transverse bulkheads and web frames near the neutral axis",
                   "Hatch cover cleats and the coamings' corner brackets",
                   "The side frames and tank side brackets of the holds",
                   "Ship construction: the hull is a box girder; the material farthest from the "
                   "neutral axis (strength deck, bottom and their longitudinals, sheer strake, "
                   "bilge) carries most of the bending stress.\nKey words: hull girder, "
                   "longitudinal strength"},
                  {"What does SOLAS II-1/12 forbid in the collision bulkhead below the bulkhead "
                   "deck?",
                   "Doors, manholes, access openings and ventilation ducts",
                   "Any pipe at all, even one fitted with a screw-down valve",
                   "Any stiffeners, which must be fitted on the forward side only",
                   "Recesses and steps, even where they keep within the limits",
                   "SOLAS II-1/12: no doors, manholes, access openings, ventilation ducts or other "
                   "openings are fitted in the collision bulkhead below the bulkhead deck; it may "
                   "be pierced only by one pipe (two where the forepeak is divided) serving the "
                   "forepeak tank, with a screw-down valve worked from above that deck.\nKey "
                   "words: collision bulkhead, openings"},
                  {"What stress do panting beams, stringers and breasthooks in the fore end "
                   "resist?",
                   "The in-and-out flexing of the bow plating as the ship pitches",
                   "The distortion of the transverse section when the ship rolls",
                   "The longitudinal bending of the hull when she lies on a wave crest",
                   "The local load of cargo on the tank top under the hatches",
                   "Ship construction: panting is caused by changing water pressure on the bow as "
                   "the ship pitches; racking, from rolling, is resisted by bulkheads, frames and "
                   "brackets.\nKey words: panting, breasthooks"},
                  {"What is racking, and which structure resists it?",
                   "Distortion of the transverse section in rolling, resisted by bulkheads and "
                   "brackets",
                   "Bending of the hull girder in waves, resisted by deck and bottom longitudinals",
                   "Flexing of the bow plating in pitching, resisted by panting stringers",
                   "Local crushing under heavy cargo, resisted by the double bottom floors",
                   "Ship construction: rolling distorts the ship's cross-section out of square; "
                   "transverse bulkheads, web frames and beam knees resist it.\nKey words: "
                   "racking"},
                  {"Why are large tankers and bulk carriers built mainly with longitudinal "
                   "framing in the deck and bottom?",
                   "The longitudinals add to the hull girder's strength in longitudinal bending",
                   "Longitudinal frames are the only kind that can be welded",
                   "Longitudinal framing makes the holds easier to clean",
                   "Transverse frames would block the cargo pipelines",
                   "Ship construction: in long ships the bending stresses govern; longitudinals "
                   "are continuous members that count in the section modulus, while transverse "
                   "frames do not, so less steel gives the required strength.\nKey words: "
                   "longitudinal framing, section modulus"},
                  {"Where is the bending stress in the hull girder zero?",
                   "At the neutral axis, near mid-depth of the hull",
                   "At the deck, where the hatch openings are",
                   "At the keel, along the centre line", "At the turn of the bilge only",
                   "Ship construction: in bending, stress grows with distance from the neutral "
                   "axis, so the deck and bottom carry the largest stresses and the material "
                   "there matters most for longitudinal strength.\nKey words: neutral axis, "
                   "bending stress"},
                  {"What is a duct keel used for?",
                   "Carrying pipes along the ship inside the double bottom, reached without "
                   "entering tanks",
                   "Reducing the ship's rolling in a seaway",
                   "Taking the load of the keel blocks in dry dock alone",
                   "Draining the cargo holds to the bilge wells",
                   "Ship construction: a duct keel is a watertight passage along the centre line "
                   "of the double bottom, formed by two girders, that carries ballast and other "
                   "pipes so they can be inspected and do not run through tanks.\nKey words: duct "
                   "keel"},
                  {"Why does a corrugated bulkhead need no separate vertical stiffeners?",
                   "The corrugations themselves give the plating its stiffness",
                   "Corrugated bulkheads carry no load from the cargo",
                   "The stiffeners are fitted on the deck above instead",
                   "Corrugated bulkheads are made of thicker plate than the shell",
                   "Ship construction: folding the plate into corrugations gives it a large "
                   "section modulus, so it resists the cargo and water pressure without "
                   "stiffeners, and the holds are easier to clean.\nKey words: corrugated "
                   "bulkhead"},
              }},
             {"Transverse stability",
              "Factors affecting transverse stability and measures to preserve it: KM, KG, GM, "
              "GZ, list, free surface",
              {},
              {
                  {"What does the slope of a GZ curve at the origin show?",
                   "The initial GM: the tangent meets the 57.3° ordinate at a height of GM",
                   "The range of stability: the tangent cuts the heel axis at the vanishing angle",
                   "The dynamic stability, which is the area beneath the tangent at the origin",
                   "The angle of loll, where the tangent meets the curve again",
                   "Ship stability: for small angles GZ = GM sin θ, so the curve's initial slope "
                   "is GM; drawn to one radian (57.3°), the tangent's ordinate equals GM, a check "
                   "on the curve.\nKey words: GZ curve, initial slope, GM"},
                  {"What does the range of stability of a GZ curve give?",
                   "The angles of heel through which the righting lever is positive",
                   "The angle of heel at which the righting lever is greatest",
                   "The angle of heel at which the deck edge is immersed",
                   "The area under the curve between 0° and 40°",
                   "Ship stability: the range runs from upright (or the angle of loll) to the "
                   "angle of vanishing stability; within it the ship returns upright if the "
                   "heeling moment is removed.\nKey words: range of stability, angle of vanishing "
                   "stability"},
                  {"A wall-sided slack tank is half full. Does its free surface effect change if "
                   "it is filled to three quarters, still slack?",
                   "No: it depends on the tank's surface dimensions, not on the amount in it",
                   "Yes: it grows in proportion to the amount of liquid in the tank",
                   "Yes: it falls to zero once the tank is more than half full",
                   "Yes: it doubles, because the liquid's centre of gravity rises as the tank is "
                   "filled",
                   "Ship stability: the virtual rise of G is i × ρ / Δ, where i is the second "
                   "moment of the free surface (l × b³ / 12 for a rectangular tank); for a "
                   "wall-sided tank it is the same at any level short of full or empty.\nKey "
                   "words: free surface effect, second moment"},
                  {"By how much does a centre-line bulkhead reduce the free surface effect of a "
                   "rectangular slack tank?",
                   "To one quarter of its undivided value", "To one half of its undivided value",
                   "To one eighth of its undivided value",
                   "Not at all, as the total surface area is the same",
                   "Ship stability: the second moment varies with the breadth cubed; two halves "
                   "of breadth b/2 give 2 × (b/2)³ = b³/4, a quarter of the undivided tank's "
                   "value.\nKey words: longitudinal subdivision, free surface"},
                  {"What is the dynamical stability of a ship at a given angle of heel?",
                   "The work done in heeling her to that angle: displacement × area under the GZ "
                   "curve",
                   "The righting lever GZ at that angle, multiplied by the displacement",
                   "The angle at which the GZ curve reaches its maximum",
                   "The metacentric height GM multiplied by the angle of heel in radians and the "
                   "displacement",
                   "Ship stability: dynamical stability = Δ × ∫GZ dθ up to the angle (θ in "
                   "radians); it measures the energy the ship can absorb from wind and waves, "
                   "which is why the IS Code sets areas under the GZ curve.\nKey words: "
                   "dynamical stability, area under GZ"},
                  {"A heavy lift is raised from the quay by the ship's own crane. Where does its "
                   "weight act for the ship's stability as soon as it leaves the quay?",
                   "At the crane's head, raising G", "At its position on the quay",
                   "At its final stowage position in the hold", "At the ship's centre of gravity",
                   "Ship stability: a suspended weight acts at its point of suspension; the rise "
                   "of G and the heeling moment of the outreach are greatest at that moment, so "
                   "GM and the heel are checked before the lift.\nKey words: heavy lift, point of "
                   "suspension"},
                  {"A ship with a positive GM lists 3° because of an off-centre weight. How is "
                   "the list removed?",
                   "By shifting weight or ballast towards the high side",
                   "By filling a double-bottom tank on the low side",
                   "By lowering G with ballast on the centre line only",
                   "By waiting, as a list with positive GM corrects itself",
                   "Ship stability: with positive GM the list comes from G being off the centre "
                   "line; a transverse moment towards the high side brings G back to it. An "
                   "angle of loll, by contrast, needs G lowered.\nKey words: list, transverse "
                   "moment"},
                  {"A slack double-bottom tank is filled until it is pressed full. What happens "
                   "to the ship's GM?",
                   "It increases: G is lowered and the free surface is removed",
                   "It decreases, because weight has been added",
                   "It does not change, since the tank is low in the ship",
                   "It increases only by the free surface correction, as G does not move",
                   "Ship stability: weight added low lowers G, and a pressed-up tank has no free "
                   "surface; both raise the effective GM, although KM also changes with the new "
                   "draught.\nKey words: pressing up, free surface"},
              }},
             {"Trim",
              "Factors affecting trim and measures to control it: moments, MCTC, LCF, draughts",
              {"stab.trim", "stab.mean_draft"},
              {
                  {"Where must a weight be loaded so that the ship sinks bodily without changing "
                   "her trim?",
                   "Vertically over the centre of flotation",
                   "Vertically over the centre of buoyancy",
                   "Vertically over the centre of gravity of the ship",
                   "At the midship section, whatever the position of LCF",
                   "Ship stability: the ship trims about the centre of flotation, so a weight "
                   "placed over the LCF causes parallel sinkage (w / TPC) without a trimming "
                   "moment about it.\nKey words: LCF, parallel sinkage"},
                  {"What is the MCTC of a ship?",
                   "The moment needed to change her trim by one centimetre",
                   "The mass needed to change her mean draught by one centimetre",
                   "The moment needed to heel her by one degree",
                   "The change of trim caused by loading one tonne at the bow",
                   "Trim: MCTC = Δ × GML / (100 × L); change of trim in cm = trimming moment / "
                   "MCTC. TPC, not MCTC, gives the sinkage for a mass loaded.\nKey words: MCTC, "
                   "moment to change trim"},
                  {"Why is a moderate trim by the stern usually preferred at sea?",
                   "It gives better propeller immersion and directional stability",
                   "It always gives the lowest fuel consumption at any speed and draught, whatever "
                   "the hull",
                   "It increases the ship's freeboard amidships",
                   "It keeps the bow thruster deeper for use at sea",
                   "Trim: a trim by the stern keeps the propeller and rudder well immersed and "
                   "the ship steering steadily; trim by the head makes her gripe and hard to "
                   "steer. The best trim for fuel depends on the hull and is found from "
                   "trials.\nKey words: trim by the stern, steering"},
                  {"A weight is shifted aft on a ship whose LCF is abaft amidships. How does the "
                   "change of trim divide between the draughts?",
                   "The after draught changes less than the forward draught",
                   "The after draught changes more than the forward draught",
                   "The forward and after draughts change equally",
                   "Only the after draught changes",
                   "Trim: the ship trims about the LCF; the change at each end is the change of "
                   "trim × (distance of the LCF from that end) / L, so the end nearer the LCF "
                   "changes less.\nKey words: LCF, change of draught"},
                  {"Which draught is used to enter the hydrostatic tables when a ship is trimmed?",
                   "The draught at the centre of flotation (true mean draught)",
                   "The mean of the forward and after draughts, without correction",
                   "The forward draught, as the deeper end", "The draught amidships only",
                   "Trim: the ship trims about the LCF, so the draught there gives the "
                   "displacement; the mean of the ends is corrected by trim × distance of the "
                   "LCF from amidships / L.\nKey words: true mean draught, LCF"},
              }},
             {"Draught, displacement and load lines",
              "Draught and displacement: TPC, fresh water allowance, load line marks",
              {},
              {
                  {"What does the dock water allowance (DWA) allow a ship loading in a port of "
                   "density 1.010 t/m³?",
                   "To submerge her load line by that amount, so that she rises to it at sea",
                   "To load to her tropical mark, whatever the zone",
                   "To load until the load line is level with the dock water",
                   "To exceed her summer deadweight by the difference in density between the dock "
                   "and the sea",
                   "Load Line Convention and stability practice: DWA = FWA × (1025 − dock density) "
                   "/ 25; the mark may be submerged by that amount in dock water, as the ship "
                   "rises to it on reaching sea water.\nKey words: dock water allowance, FWA"},
                  {"A ship's mean of the forward and after draughts is greater than her draught "
                   "amidships. What does it show?",
                   "She is hogged", "She is sagged", "She is listed", "She is trimmed by the head",
                   "Draught and displacement: in a hogged hull the midships draught is less than "
                   "the mean of the ends; the mean draught used for displacement is corrected for "
                   "hog or sag (e.g. the 'mean of means').\nKey words: hog, midship draught"},
                  {"Why are the draughts read on both sides, forward, aft and amidships?",
                   "To allow for list, trim and hog or sag in the mean draught",
                   "Because the marks on one side are not certified",
                   "To check the load line certificate against the hull",
                   "Because the draught marks on one side are painted smaller and are hard to read",
                   "Draught and displacement: the mean of the port and starboard readings "
                   "removes list, the ends give the trim, and amidships shows deflection, "
                   "together giving the true mean draught for the tables.\nKey words: draught "
                   "reading, mean draught"},
                  {"In a draught survey, why is the displacement from the hydrostatic tables "
                   "corrected for the density of the water?",
                   "The tables are for sea water of 1.025 t/m³, and the actual water differs",
                   "The tables are made for fresh water, while the ship normally floats in sea "
                   "water",
                   "The density changes the ship's lightweight",
                   "The density corrects for the ship's trim",
                   "Draught and displacement: displacement = tabulated displacement × actual "
                   "density / 1.025, since the tables give the mass for sea water at the "
                   "standard density.\nKey words: density correction, draught survey"},
                  {"Why may a ship with a timber deck cargo load to her timber load lines, with "
                   "less freeboard?",
                   "A properly stowed timber deck cargo adds buoyancy and protection from the sea",
                   "Timber is lighter than water, so the ship cannot sink",
                   "Timber ships trade only in summer zones",
                   "The timber load lines are for fresh water only",
                   "Load Line Convention (timber freeboards): a compact, well-secured deck cargo "
                   "of timber gives the ship extra reserve buoyancy and shelter, so a reduced "
                   "freeboard is assigned, on condition that the stowage rules are met.\nKey "
                   "words: timber load lines"},
              }},
             {"Damage and flooding",
              "Effect on trim and stability of damage and flooding of a compartment, and "
              "countermeasures",
              {},
              {
                  {"A midship compartment is bilged. In the lost buoyancy method, what happens to "
                   "displacement and KG?",
                   "Both stay the same; the lost buoyancy is found again by sinkage",
                   "Both increase, by the weight and height of the water that entered",
                   "Displacement increases and KG falls by the added water",
                   "Displacement stays the same and KG rises with the flooding",
                   "Ship stability, bilging: the lost buoyancy method treats the flooded space as "
                   "no longer part of the hull, so displacement and KG are unchanged while the "
                   "waterplane, KM and draught change; the added weight method gives the same "
                   "final result.\nKey words: lost buoyancy, bilging"},
                  {"How does the permeability of a bilged compartment affect the ship's sinkage?",
                   "The lower the permeability, the less water enters and the less she sinks",
                   "The higher the permeability, the less water enters and the less she sinks",
                   "Permeability affects only the list, not the sinkage",
                   "Permeability matters only when the compartment is an engine room",
                   "Ship stability, bilging: permeability is the fraction of a space that water "
                   "can fill; a hold full of dense cargo (low permeability) lets in less water, so "
                   "the sinkage is smaller than for an empty space.\nKey words: permeability, "
                   "sinkage"},
                  {"After damage a ship lies at an angle of loll (negative initial GM). What "
                   "should the chief mate do first?",
                   "Lower G: fill low tanks one at a time and remove free surfaces",
                   "Pump ballast to the high side to bring her upright",
                   "Jettison cargo from the low side at the level of the deck",
                   "Fill a wing tank on the high side, then one on the low side",
                   "Ship stability: a loll comes from a negative GM, not from an off-centre "
                   "weight; moving weight to the high side makes her flop over to a larger loll on "
                   "the other side. First lower G, starting with the low-side tank of a divided "
                   "pair.\nKey words: angle of loll, lowering G"},
                  {"Which SOLAS regulation requires plans and a booklet showing the watertight "
                   "boundaries, their openings and closures, and how to correct a list after "
                   "flooding?",
                   "SOLAS II-1/19, damage control information",
                   "SOLAS II-2/15, the fire control plan", "SOLAS III/35, the training manual",
                   "SOLAS VI/5, the cargo securing manual",
                   "SOLAS II-1/19: damage control plans are permanently exhibited and booklets are "
                   "provided to the officers, showing watertight compartments, openings with their "
                   "closures and the arrangements for correcting list due to flooding.\nKey words: "
                   "damage control plan, SOLAS II-1/19"},
                  {"Why does water in a partly flooded compartment reduce stability more than its "
                   "weight low in the ship suggests?",
                   "Its free surface causes a virtual rise of G that reduces GM",
                   "Its weight always raises the ship's actual centre of gravity",
                   "It increases the ship's waterplane area and so reduces KM",
                   "It reduces the ship's displacement and so increases KB",
                   "Ship stability: liquid with a free surface moves to the low side as the ship "
                   "heels, giving a virtual rise of G of (i × ρ) / displacement; a compartment "
                   "open to the sea also loses its waterplane.\nKey words: free surface, virtual "
                   "rise of G"},
                  {"Do the added weight and lost buoyancy methods give the same result for a "
                   "bilged compartment?",
                   "The same draughts and righting moments, but different GM values",
                   "The same GM, but different draughts",
                   "Completely different results, so only one method is valid",
                   "The same results only when the compartment is at the ends",
                   "Damage stability: the methods treat the displacement differently (added "
                   "weight increases it, lost buoyancy keeps it), so GM differs, but the product "
                   "displacement × GM, the righting moment, and the draughts agree.\nKey words: "
                   "added weight, lost buoyancy"},
                  {"Why does flooding of an end compartment cause a large change of trim?",
                   "The lost buoyancy acts far from the centre of flotation",
                   "End compartments are always larger than midship ones",
                   "The collision bulkhead lets water into the next space",
                   "The ship's KM falls to zero at the ends",
                   "Damage stability: the trimming moment is the lost buoyancy × its distance "
                   "from the LCF, so a bilged fore or after compartment trims the ship heavily and "
                   "may bring openings under water.\nKey words: end compartment, trim"},
                  {"Why is unsymmetrical flooding more dangerous than symmetrical flooding of the "
                   "same volume?",
                   "It gives a list, which with the reduced GZ may bring openings under water",
                   "It adds more weight than symmetrical flooding",
                   "It always gives a larger GM than symmetrical flooding",
                   "It affects only the trim, not the stability",
                   "Damage stability: water on one side produces a heeling moment; the list "
                   "reduces the freeboard on that side and the range of stability, which is why "
                   "cross-flooding arrangements and the damage control information "
                   "exist.\nKey words: unsymmetrical flooding, list"},
              }},
             {"IMO stability recommendations",
              "IMO recommendations on ship stability: the Intact Stability Code criteria, "
              "weather criterion, damage stability",
              {},
              {
                  {"Under the 2008 IS Code, Part A, 2.2, what is the minimum initial metacentric "
                   "height GM0?",
                   "0.15 m", "0.20 m", "0.30 m", "0.05 m",
                   "IS Code 2008, Part A, 2.2.4: the initial GM0, corrected for free surfaces, is "
                   "not less than 0.15 m. 0.20 m is the GZ required at 30° or more; 0.30 m is the "
                   "Grain Code's GM.\nKey words: IS Code, GM0 0.15 m"},
                  {"Under the 2008 IS Code, Part A, 2.2, what righting lever GZ is required at an "
                   "angle of heel of 30° or more?",
                   "At least 0.20 m", "At least 0.15 m", "At least 0.055 m", "At least 0.30 m",
                   "IS Code 2008, Part A, 2.2.2: GZ is at least 0.20 m at an angle of heel equal "
                   "to or greater than 30°. 0.055 is an area (m·rad), 0.15 m the minimum GM0.\nKey "
                   "words: IS Code, GZ 0.20 m at 30°"},
                  {"Under the 2008 IS Code, Part A, 2.2, what minimum area must lie under the GZ "
                   "curve up to 30° of heel?",
                   "0.055 metre-radians", "0.090 metre-radians", "0.030 metre-radians",
                   "0.20 metre-radians",
                   "IS Code 2008, Part A, 2.2.1: at least 0.055 m·rad up to 30°, 0.09 m·rad up to "
                   "40° (or the downflooding angle if less) and 0.03 m·rad between 30° and 40° (or "
                   "the downflooding angle).\nKey words: IS Code, area under GZ curve"},
                  {"Under the 2008 IS Code, Part A, 2.2, what is the smallest angle of heel at "
                   "which the maximum righting lever may occur?",
                   "25°", "30°", "15°", "40°",
                   "IS Code 2008, Part A, 2.2.3: the maximum GZ should occur at an angle of "
                   "heel not less than 25° (older resolution A.749(18) added \"preferably "
                   "exceeding 30°\"), so that the ship keeps a righting lever well into large "
                   "angles; where this is not practicable the Administration may approve "
                   "equivalent alternative criteria. 30° is the heel at which GZ must reach 0.20 "
                   "m.\nKey words: IS Code, angle of maximum "
                   "GZ"},
                  {"Under the weather criterion of the 2008 IS Code, which limit is suggested for "
                   "the angle of heel under a steady wind?",
                   "16° or 80% of the deck edge immersion angle, whichever is less",
                   "16° or 80% of the deck edge immersion angle, whichever is greater",
                   "25° or 50% of the downflooding angle, whichever is less",
                   "12° or the angle of deck edge immersion, whichever is less",
                   "IS Code 2008, Part A, 2.3: the heel under steady wind is limited as a guide to "
                   "16° or 80% of the angle of deck edge immersion, whichever is less, and area b "
                   "must not be less than area a. 12° is the Grain Code's limit for a grain "
                   "shift.\nKey words: weather criterion, 16°"},
                  {"Why are the area criteria of the 2008 IS Code taken only up to the "
                   "downflooding angle when it is below 40°?",
                   "Beyond it water enters through openings, so no righting energy counts",
                   "Beyond it the GZ curve always becomes negative",
                   "The IS Code has no criteria for angles above 30°",
                   "The downflooding angle is where the deck edge immerses",
                   "IS Code 2008, Part A, 2.2.1 and 2.3: the downflooding angle is where openings "
                   "that cannot be closed weathertight immerse; beyond it the ship takes water and "
                   "loses stability, so areas stop there.\nKey words: downflooding angle, area "
                   "criteria"},
                  {"To which ships does SOLAS make Part A of the 2008 IS Code mandatory?",
                   "Passenger and cargo ships of 24 m in length and over",
                   "Only passenger ships, of any length", "Cargo ships of 500 GT and above only",
                   "All ships of 12 m in length and over",
                   "2008 IS Code, Part A, made mandatory by SOLAS chapter II-1 and the 1988 Load "
                   "Lines Protocol: its criteria apply to passenger and cargo ships of 24 m in "
                   "length and over; Part B gives recommendations.\nKey words: 2008 IS Code, "
                   "application"},
                  {"What must the stability information supplied to the master under SOLAS "
                   "II-1/5-1 enable him to do?",
                   "Obtain accurate guidance on the ship's stability under varying loading",
                   "Obtain the class society's approval before each departure",
                   "Avoid calculating stability by using the standard conditions only",
                   "Certify the ship's lightweight at every port",
                   "SOLAS II-1/5-1: the master is supplied with information, approved by the "
                   "Administration, to obtain by rapid and simple processes accurate guidance on "
                   "stability under varying conditions of service, including limiting KG or GM "
                   "curves.\nKey words: stability information, SOLAS II-1/5-1"},
              }},
         }},
        // F3-C16 "Monitor and control compliance with legislative requirements ...": the
        // table's competence of that name; its one row (international maritime law) is split by
        // the eight subjects it names.
        {"deckmanc16",
         "A-II/2",
         {},
         {
             {"Certificates and documents",
              "Certificates and documents required by international conventions, how they are "
              "obtained, and their validity",
              {},
              {
                  {"Under the ISM Code, which certificate is issued to the ship and which to the "
                   "company?",
                   "Safety Management Certificate to the ship; Document of Compliance to the "
                   "company",
                   "Document of Compliance to the ship; Safety Management Certificate to the "
                   "company",
                   "Both are issued to the ship, one for each flag State",
                   "Both are issued to the company, and copies are kept on board",
                   "ISM Code 13: the company gets a Document of Compliance (a copy kept on board); "
                   "each ship gets a Safety Management Certificate after its verification.\nKey "
                   "words: DOC, SMC, ISM"},
                  {"A Safety Management Certificate is valid for five years and only one "
                   "intermediate verification is held. When is it held?",
                   "Between the second and third anniversary dates",
                   "Within three months of each anniversary date",
                   "Only at the renewal, after five years",
                   "Between the first and second anniversary dates",
                   "ISM Code 13.8: when only one intermediate verification is carried out it takes "
                   "place between the second and third anniversary dates of the SMC.\nKey words: "
                   "SMC, intermediate verification"},
                  {"A ship's certificate expires while she is on passage to the port of survey. "
                   "What extension may the Administration grant under SOLAS I/14?",
                   "Up to three months, to complete the voyage to that port",
                   "Up to twelve months, until the ship's next scheduled dry-docking",
                   "None: the ship must stop trading at once",
                   "Up to six months, at the master's own decision",
                   "SOLAS I/14(e): the Administration may extend the certificate for not more than "
                   "three months so that the ship can complete her voyage to the port where she is "
                   "to be surveyed (one month for short voyages, I/14(f)).\nKey words: SOLAS I/14, "
                   "extension"},
                  {"Which document, issued by the flag State under SOLAS V/14, states the minimum "
                   "number and grades of seafarers?",
                   "The minimum safe manning document", "The crew list",
                   "The ship's Certificate of Registry", "The ISM Document of Compliance",
                   "SOLAS V/14.2: the Administration issues a minimum safe manning document for "
                   "each ship; the master checks before sailing that the crew meets it.\nKey "
                   "words: safe manning document"},
                  {"Which SOLAS regulation requires the Continuous Synopsis Record, and who issues "
                   "it?",
                   "SOLAS XI-1/5; it is issued by the flag State",
                   "SOLAS XI-1/5; it is issued by the classification society",
                   "SOLAS XI-2/5; it is issued by the port State",
                   "SOLAS IX/4; it is issued by the company",
                   "SOLAS XI-1/5: the Administration issues the CSR, an on-board record of the "
                   "ship's history (flag, owners, company, class, ISM and ISPS certifying bodies), "
                   "kept on board and available for inspection.\nKey words: Continuous Synopsis "
                   "Record"},
              }},
             {"Load Line Convention",
              "Responsibilities under the International Convention on Load Lines, 1966",
              {},
              {
                  {"Within what window of the anniversary date must the annual survey for an "
                   "International Load Line Certificate be held?",
                   "Three months before or after each anniversary date",
                   "One month before or after each anniversary date",
                   "Six months before or after each anniversary date",
                   "Within three months after each anniversary date only",
                   "International Convention on Load Lines, 1966, Article 14(1)(c): an annual "
                   "survey within three months before or after each anniversary date, endorsed on "
                   "the certificate.\nKey words: load line annual survey"},
              }},
             {"SOLAS", "Responsibilities under SOLAS", {}},
             {"MARPOL", "Responsibilities under MARPOL", {}},
             {"Health declarations and the IHR",
              "Maritime declarations of health and the International Health Regulations",
              {},
              {
                  {"Who completes the Maritime Declaration of Health under the International "
                   "Health Regulations (2005)?",
                   "The master, countersigned by the ship's surgeon if one is carried",
                   "The ship's agent, from the crew list and health records sent before arrival",
                   "The port health officer, after boarding the ship",
                   "The chief mate, countersigned by the flag State",
                   "IHR (2005), Article 37 and Annex 8: before arriving at the first port in a "
                   "State Party the master ascertains the state of health on board and delivers "
                   "the declaration, countersigned by the surgeon if carried.\nKey words: Maritime "
                   "Declaration of Health, master"},
                  {"How long is a Ship Sanitation Control Exemption Certificate valid under the "
                   "IHR (2005)?",
                   "Six months", "Twelve months", "Three months", "Five years",
                   "IHR (2005), Article 39: the Ship Sanitation Control (Exemption) Certificates "
                   "are valid for six months, extendable by one month if the inspection cannot be "
                   "done at that port.\nKey words: ship sanitation certificate, six months"},
                  {"What is free pratique?",
                   "Permission to enter port, embark or disembark and load or discharge",
                   "Exemption from customs duty on the ship's stores",
                   "Permission to sail, given by the port State control officer after inspection",
                   "Clearance by immigration of the crew for shore leave",
                   "IHR (2005), Article 1 and Article 28: free pratique is the health authority's "
                   "permission for a ship to enter port and carry on her operations; it may be "
                   "granted by radio.\nKey words: free pratique"},
                  {"A crew member shows signs of an infectious disease during the voyage. What "
                   "must the master do under the IHR (2005)?",
                   "Inform the port authority as early as possible before arrival",
                   "Report it only on the Maritime Declaration of Health after arrival",
                   "Land the crew member at once at the nearest port",
                   "Report it only to the flag State",
                   "IHR (2005), Article 28.4: the officer in command makes known to the port "
                   "control, as early as possible before arrival, any case of illness indicative "
                   "of an infectious disease, so that health measures and free pratique can be "
                   "decided.\nKey words: IHR, infectious disease"},
                  {"Which instrument gives the model of the Maritime Declaration of Health?",
                   "The International Health Regulations (2005), Annex 8",
                   "The Maritime Labour Convention, 2006, Regulation 4.1",
                   "SOLAS chapter V, regulation 33", "The International Medical Guide for Ships",
                   "IHR (2005) Annex 8 gives the model Maritime Declaration of Health with its "
                   "health questions; MLC Regulation 4.1 concerns medical care on board.\nKey "
                   "words: IHR Annex 8, declaration of health"},
              }},
             {"Instruments on the safety of ship, persons and cargo",
              "Responsibilities under the instruments affecting the safety of ship, passengers, "
              "crew and cargo (ISM, ISPS, STCW, MLC)",
              {}},
             {"Methods and aids to prevent pollution",
              "Methods and aids to prevent pollution of the marine environment by ships",
              {},
              {
                  {"Under MARPOL Annex I regulation 17, which ships must keep an Oil Record Book "
                   "Part I (machinery space operations)?",
                   "Oil tankers of 150 GT and above and other ships of 400 GT and above",
                   "Only oil tankers of 150 GT and above",
                   "All ships of 100 GT and above, whatever their type, size of engine or fuel",
                   "Ships of 400 GT and above only when trading in special areas",
                   "MARPOL Annex I, regulation 17: the Oil Record Book Part I records machinery "
                   "space operations such as bilge discharges, sludge disposal and bunkering; oil "
                   "tankers also keep Part II for cargo and ballast operations (regulation "
                   "36).\nKey words: Oil Record Book Part I, regulation 17"},
                  {"A port cannot take the ship's oily sludge. What should the master do under "
                   "IMO guidance (MEPC.1/Circ.834)?",
                   "Report the inadequate facilities to the flag State on the IMO form",
                   "Discharge the sludge at sea more than 50 nautical miles from the nearest land",
                   "Burn the sludge in the auxiliary boiler in port",
                   "Keep the sludge on board and say nothing about it",
                   "MARPOL and the consolidated guidance for port reception facility providers "
                   "and users (MEPC.1/Circ.834): alleged inadequacies are reported to the flag "
                   "State, which informs IMO and the port State, so that the facilities can be "
                   "improved.\nKey words: port reception facilities, inadequacy "
                   "report"},
                  {"Under MARPOL Annex II, which category of noxious liquid substances presents "
                   "the major hazard and is most strictly controlled?",
                   "Category X", "Category Y", "Category Z", "Other substances (OS)",
                   "MARPOL Annex II, regulation 6: Category X substances are a major hazard to "
                   "marine resources or human health and their discharge is prohibited; Y is a "
                   "hazard, Z a minor hazard, and OS are outside the categories.\nKey words: "
                   "noxious liquid substances, Category X"},
                  {"Where does the NOx Tier III limit of MARPOL Annex VI regulation 13 apply to "
                   "the engines of ships built after the relevant dates?",
                   "Only in NOx emission control areas", "Everywhere at sea since 1 January 2020",
                   "In the special areas of MARPOL Annex I",
                   "Only within 12 nautical miles of land",
                   "MARPOL Annex VI, regulation 13: Tier II applies world-wide; Tier III applies "
                   "while the ship operates in a NOx emission control area (North American and "
                   "US Caribbean from 2016, Baltic and North Sea from 2021 for new ships).\nKey "
                   "words: NOx Tier III, ECA"},
                  {"Besides MARPOL, which convention requires ships to carry an oil pollution "
                   "emergency plan?",
                   "The OPRC Convention, 1990", "The Civil Liability Convention, 1992",
                   "The AFS Convention, 2001", "The London Convention, 1972",
                   "OPRC 1990, Article 3: each Party requires its ships to carry an oil pollution "
                   "emergency plan, met by the SOPEP of MARPOL Annex I regulation 37; CLC deals "
                   "with liability, AFS with anti-fouling and the London Convention with "
                   "dumping.\nKey words: OPRC, oil pollution emergency plan"},
              }},
             {"National legislation",
              "National legislation implementing international agreements and conventions",
              {},
              {
                  {"How does a convention such as SOLAS come to bind a particular ship?",
                   "Through the law of her flag State, which gives effect to the convention",
                   "Directly, as soon as IMO adopts the convention",
                   "Through the classification society's rules alone, which the owner accepts",
                   "Through the charter party signed by her owners",
                   "International maritime law: a State that becomes a Party undertakes to give "
                   "the convention full effect (SOLAS Article I) by its own laws and regulations, "
                   "which the master and owners must then obey.\nKey words: flag State, "
                   "implementation"},
                  {"What is the tacit acceptance procedure for amending conventions like SOLAS "
                   "and MARPOL?",
                   "Amendments enter into force on a set date unless enough Parties object",
                   "Amendments enter into force only when every Party has ratified them",
                   "Amendments are accepted once the IMO Secretary-General signs them",
                   "Amendments apply at once to the ships of the States that voted for them",
                   "SOLAS Article VIII and MARPOL Article 16: an amendment is deemed accepted on "
                   "a set date unless objected to by a stated number of Parties, so technical "
                   "rules can be updated without waiting years for ratifications.\nKey words: "
                   "tacit acceptance"},
                  {"A foreign ship is in port. Who may inspect her for compliance with the "
                   "conventions, and on what basis?",
                   "The port State, under the control provisions such as SOLAS I/19",
                   "Only her flag State, as the port State has no rights over her at all",
                   "Only her classification society, on behalf of the flag",
                   "The IMO, through its own inspectors in each port",
                   "SOLAS I/19, MARPOL Article 5, STCW Article X and MLC Article V: the port "
                   "State's officers verify certificates and, where there are clear grounds, the "
                   "condition of the ship, and may detain her until deficiencies are "
                   "rectified.\nKey words: port State control"},
                  {"What does 'no more favourable treatment' mean in conventions such as MARPOL "
                   "and the MLC?",
                   "Ships of non-Party States are inspected as strictly as those of Parties",
                   "Ships of Parties get no reduction in port dues",
                   "Flag States may not give their own ships exemptions from any of the "
                   "requirements",
                   "Crews of non-Party ships receive no shore leave",
                   "MARPOL Article 5(4), STCW Article X(5) and MLC Article V(7): port States "
                   "apply the requirements to ships of non-Parties so that those ships gain no "
                   "advantage from their flag's not having ratified.\nKey words: no more "
                   "favourable treatment"},
                  {"Under UNCLOS Article 94, what is the duty of the flag State?",
                   "To exercise effective jurisdiction and control over ships flying its flag",
                   "To provide search and rescue services in all the waters that its ships use",
                   "To inspect foreign ships calling at its ports",
                   "To approve the crew lists of every ship entering its waters",
                   "UNCLOS Article 94: every State effectively exercises its jurisdiction and "
                   "control in administrative, technical and social matters over ships flying "
                   "its flag, including construction, equipment, manning, labour conditions and "
                   "training.\nKey words: UNCLOS Article 94, flag State"},
              }},
         }},
        // F3-C17 "Maintain safety and security of the ships crew and passengers and the
        // operational condition of life-saving, firefighting and other safety systems": the
        // table's competence of that name.
        {"deckmanc17",
         "A-II/2",
         {},
         {
             {"Life-saving appliance regulations",
              "Life-saving appliance regulations (SOLAS III and the LSA Code)",
              {"safef.lsa"}},
             {"Fire and abandon ship drills",
              "Organising fire and abandon ship drills",
              {},
              {
                  {"More than 25% of the crew have not taken part in drills on board this ship in "
                   "the previous month. When must drills be held under SOLAS III/19?",
                   "Within 24 hours of the ship leaving port",
                   "Before the ship leaves port, in every case",
                   "Within one week of the ship leaving port",
                   "At the next monthly drill, as usual",
                   "SOLAS III/19.3.2: each crew member takes part in an abandon ship and a fire "
                   "drill every month, and the drills are held within 24 hours of leaving port if "
                   "more than 25% of the crew have not taken part in drills on that ship in the "
                   "previous month.\nKey words: drills, 25% of the crew"},
                  {"How soon after joining must a crew member be given on-board training in the "
                   "use of the ship's life-saving appliances, under SOLAS III/19?",
                   "As soon as possible, and not later than two weeks",
                   "Before the ship's next monthly abandon ship drill",
                   "Within 24 hours of joining, whatever his duties",
                   "Within one month, at the master's discretion",
                   "SOLAS III/19.4.1: on-board training in the use of the ship's life-saving "
                   "appliances, including survival craft equipment, and in fire-extinguishing "
                   "appliances is given as soon as possible but not later than two weeks after "
                   "joining.\nKey words: on-board training, two weeks"},
                  {"How often must a free-fall lifeboat be free-fall launched with its crew, or a "
                   "simulated launching be carried out, under SOLAS III/19?",
                   "At least once every six months", "At least once every two years",
                   "At least once a month", "At least once every twelve months",
                   "SOLAS III/19.3.3.4: free-fall lifeboats are free-fall launched with crew "
                   "aboard, or simulated launching is carried out, at least once every six months "
                   "(in the three-monthly drills it is launched by free fall or lowered by the "
                   "secondary means).\nKey words: free-fall lifeboat, six months"},
                  {"What must be tested at each abandon ship drill, besides the survival craft?",
                   "The emergency lighting for mustering and abandonment",
                   "The emergency fire pump's capacity at the highest hydrant",
                   "The ship's EPIRB, by a live transmission",
                   "The general alarm from every call point on board",
                   "SOLAS III/19.3.3: emergency lighting for mustering and abandonment is "
                   "tested at each abandon ship drill; a live EPIRB test would raise a false "
                   "alert.\nKey words: abandon ship drill, emergency lighting"},
                  {"At a fire drill, how many jets of water must at least be shown, under SOLAS "
                   "III/19?",
                   "Two", "One", "Three", "Four",
                   "SOLAS III/19.3.4.2: each fire drill includes starting a fire pump, using at "
                   "least the two required jets of water to show that the system is in working "
                   "order, checking the firefighter's outfits, communications, doors, dampers "
                   "and ventilation.\nKey words: fire drill, two jets"},
              }},
             {"Maintaining safety systems",
              "Keeping life-saving, fire-fighting and other safety systems in operational "
              "condition: inspections, maintenance, records",
              {},
              {
                  {"Under SOLAS III/20, how often must the lifeboat engines be run, and for how "
                   "long at least?",
                   "Weekly, for at least 3 minutes", "Monthly, for at least 10 minutes",
                   "Weekly, for at least 30 minutes", "Daily, for at least 1 minute",
                   "SOLAS III/20.6: weekly, survival craft, rescue boats and launching "
                   "appliances are inspected, engines of lifeboats and rescue boats are run ahead "
                   "and astern for at least 3 minutes, and the general emergency alarm is "
                   "tested.\nKey words: weekly inspection, lifeboat engine"},
                  {"How often are the life-saving appliances, including lifeboat equipment, "
                   "inspected with the checklist required by SOLAS III/36?",
                   "Monthly", "Weekly", "Every three months", "Annually",
                   "SOLAS III/20.7: all life-saving appliances, including lifeboat equipment, are "
                   "inspected monthly using the checklist of III/36.1 to make sure they are "
                   "complete and in good order, and a report is entered in the log-book.\nKey "
                   "words: monthly inspection, LSA checklist"},
                  {"At what interval are inflatable liferafts serviced, under SOLAS III/20?",
                   "Not more than 12 months, extendable to 17 months where impracticable",
                   "Not more than 24 months, extendable to 30 months at the next dry-docking",
                   "Not more than 6 months, by the ship's crew",
                   "Not more than 5 years, when the raft is replaced",
                   "SOLAS III/20.8: inflatable liferafts, inflatable lifejackets and marine "
                   "evacuation systems are serviced at intervals not exceeding 12 "
                   "months at an approved station; the Administration may extend it to 17 "
                   "months.\nKey words: liferaft servicing, 12 months"},
                  {"How often must the falls of survival craft launching appliances be turned end "
                   "for end and renewed, under SOLAS III/20?",
                   "Turned at intervals of not more than 30 months, renewed every 5 years at "
                   "most",
                   "Turned at intervals of not more than 12 months, renewed every 3 years at most",
                   "Turned every 5 years, renewed every 10 years at most",
                   "Turned only when damaged, renewed at each special survey",
                   "SOLAS III/20.4: falls are turned end for end at intervals of not more than 30 "
                   "months and renewed when necessary owing to deterioration or at intervals of "
                   "not more than 5 years, whichever is earlier.\nKey words: falls, 30 months, 5 "
                   "years"},
                  {"Which SOLAS regulation requires a maintenance plan for the ship's fire "
                   "protection systems and fire-fighting appliances?",
                   "SOLAS II-2/14", "SOLAS III/20", "SOLAS II-1/26", "SOLAS XI-1/3",
                   "SOLAS II-2/14: fire protection systems and appliances are kept ready for use, "
                   "with a maintenance, testing and inspection plan on board (guidance in "
                   "MSC.1/Circ.1432); III/20 covers life-saving appliances.\nKey words: fire "
                   "safety maintenance plan, SOLAS II-2/14"},
              }},
             {"Protecting persons in emergencies",
              "Actions to protect and safeguard all persons on board in emergencies",
              {},
              {
                  {"When must the muster list be prepared and displayed, under SOLAS III/37?",
                   "Before the ship sails, in conspicuous places on board",
                   "Within 24 hours of the ship sailing, in the crew mess",
                   "Only when the crew changes by more than 25%",
                   "Before the first drill of the voyage, on the bridge only",
                   "SOLAS III/37: the muster list is prepared before the ship proceeds to sea "
                   "and exhibited in conspicuous places, including the bridge, the engine room "
                   "and crew accommodation; it is revised when the crew changes.\nKey words: "
                   "muster list, SOLAS III/37"},
                  {"When does the master order the ship to be abandoned?",
                   "When she can no longer be saved and staying is more dangerous than leaving",
                   "As soon as the general emergency alarm has been sounded",
                   "When the first compartment floods after a collision",
                   "When the company's designated person ashore tells him by phone to leave her",
                   "Emergency management (ISM Code section 5, the master's overriding authority): "
                   "survival craft are a last resort; the decision is the master's alone, taken "
                   "in time for an orderly launching.\nKey words: abandon ship, master's "
                   "decision"},
                  {"After the general emergency alarm, why is a head count at the muster stations "
                   "essential?",
                   "To find who is missing, so that a search on board can be organised",
                   "To record the crew's attendance for the drill report in the official log-book",
                   "To decide which crew members go into the first boat",
                   "To check that everyone is wearing an immersion suit",
                   "Emergency procedures (SOLAS III/37 muster list duties): missing persons may "
                   "be trapped or injured; a prompt count lets the master send search parties "
                   "and tell the rescuers how many are missing.\nKey words: head count, muster "
                   "station"},
                  {"How many immersion suits must a cargo ship carry under SOLAS III/32.3?",
                   "One for every person on board, with more for remote stations",
                   "One for every person that the largest lifeboat on board can carry",
                   "One for each rescue boat crew member only", "One for half the persons on board",
                   "SOLAS III/32.3: an immersion suit of appropriate size is provided for every "
                   "person on board a cargo ship, and extra suits for watch or work stations far "
                   "from where they are stowed.\nKey words: immersion suits, SOLAS III/32"},
                  {"Fire breaks out near the accommodation at night. What is the master's first "
                   "concern for the people on board?",
                   "Raise the alarm, muster everyone and account for all persons",
                   "Send all off-duty crew to fight the fire at once",
                   "Launch the lifeboats at once and wait nearby for the fire to burn out",
                   "Ventilate the accommodation to clear the smoke",
                   "Emergency procedures (SOLAS II-2 and III, muster list): the alarm and "
                   "mustering get everyone out of danger and show who is missing; fire parties "
                   "then act under the muster list, and ventilation is stopped, not "
                   "increased.\nKey words: fire, muster, protecting persons"},
              }},
             {"Limiting damage and salving the ship",
              "Actions to limit damage and salve the ship after a fire, explosion, collision or "
              "grounding",
              {"safef.fire"}},
         }},
        // F3-C18 "Develop emergency and damage control plans and handle emergency situations":
        // the table's competence of that name.
        {"deckmanc18",
         "A-II/2",
         {},
         {
             {"Contingency plans",
              "Preparing contingency plans for response to emergencies",
              {},
              {{"Under ISM Code section 8, what must the company do about possible shipboard "
                "emergencies?",
                "Identify them, set procedures to respond, and exercise them in drills",
                "Leave the whole response to the master's own judgement when they occur",
                "Insure the ship against them and keep the policy on board",
                "Report each one to IMO before the ship's first voyage",
                "ISM Code 8.1–8.3: the company identifies potential emergency situations, "
                "establishes procedures to respond to them, sets up programmes of drills and "
                "exercises, and ensures its shore organisation can respond at any time.\nKey "
                "words: ISM Code section 8, emergency preparedness"},
               {"Which SOLAS regulation requires a decision support system for emergency "
                "management on the bridge of passenger ships?",
                "SOLAS III/29", "SOLAS III/37", "SOLAS II-1/19", "SOLAS V/34",
                "SOLAS III/29: passenger ships have on the bridge a decision support system, "
                "at least a printed emergency plan, covering fire, damage, pollution, unlawful "
                "acts, accidents to persons, cargo accidents and assistance to other "
                "ships.\nKey words: decision support system, SOLAS III/29"},
               {"Which IMO resolution gives the guidelines for an integrated system of "
                "contingency planning for shipboard emergencies?",
                "Resolution A.852(20)", "Resolution A.893(21)", "Resolution A.1203(33)",
                "Resolution A.960(23)",
                "Resolution A.852(20) sets out a common structure for shipboard contingency "
                "plans so that the various required plans fit together; A.893(21) is voyage "
                "planning, A.1203(33) enclosed space entry and A.960(23) pilotage.\nKey words: "
                "A.852(20), integrated contingency planning"},
               {"A chemical tanker carries both an oil and a noxious liquid substance plan. "
                "May they be combined?",
                "Yes, as one shipboard marine pollution emergency plan (SMPEP)",
                "No, MARPOL requires two separate plans in all cases",
                "Only if the flag State and the port State both agree in writing",
                "Only on tankers of less than 5,000 tonnes deadweight",
                "MARPOL Annex II regulation 17 and Annex I regulation 37: the noxious liquid "
                "substances plan may be combined with the SOPEP as a shipboard marine pollution "
                "emergency plan, approved by the Administration.\nKey words: SMPEP, combined "
                "plan"},
               {"A ship is to trade to the United States. Which additional emergency plan must "
                "she carry for oil pollution, and under which law?",
                "A vessel response plan, under the Oil Pollution Act of 1990",
                "A SOPEP approved by the US Coast Guard, under MARPOL alone",
                "A Ship Security Plan, under the Maritime Transportation Security Act",
                "A garbage management plan, under the Clean Air Act",
                "US Oil Pollution Act of 1990 (OPA 90) and 33 CFR 155: tank vessels and other "
                "ships above set sizes operating in US waters carry an approved vessel "
                "response plan naming a qualified individual and contracted response "
                "resources.\nKey words: OPA 90, vessel response plan"},
               {"Under ISM Code section 8.2, what must the company establish to "
                "prepare for emergencies?",
                "Programmes of drills and exercises to prepare for emergency actions",
                "An insurance cover for each emergency that the ship may meet",
                "A rule that the master calls the office before any emergency action",
                "A fixed timetable on which each emergency is to be expected",
                "ISM Code 8.2: the Company should establish programmes for drills and "
                "exercises to prepare for emergency actions; 8.1 requires it to "
                "identify potential emergency situations and procedures to respond to "
                "them.\nKey words: ISM 8, drills and exercises"},
               {"Under ISM Code section 8.3, what must the safety management system "
                "ensure of the company's organisation?",
                "That it can respond at any time to hazards, accidents and emergencies",
                "That it can replace the master within 24 hours of any emergency on "
                "board",
                "That it answers the ship's emergency calls during office hours",
                "That it keeps a salvage tug on standby for each of its ships",
                "ISM Code 8.3: the safety management system should provide for "
                "measures ensuring that the Company's organization can respond at any "
                "time to hazards, accidents and emergency situations involving its "
                "ships.\nKey words: ISM 8.3, shore response"},
               {"Under MARPOL Annex I regulation 37, what must a shipboard oil "
                "pollution emergency plan contain?",
                "The reporting procedure, the authorities to contact and the actions "
                "to limit a spill",
                "The cargo plan and the stability booklet of the ship for the last "
                "laden voyage she made",
                "The list of oil products the ship may carry, with their flash points",
                "The names of the crew trained in oil-spill work, and their "
                "certificates",
                "MARPOL Annex I reg. 37.2: the SOPEP contains at least the procedure "
                "for the master to report an oil pollution incident, the list of "
                "authorities or persons to be contacted, a description of the action "
                "to reduce or control the discharge, and the procedures and point of "
                "contact for co-ordinating with national and local authorities.\nKey "
                "words: SOPEP, MARPOL Annex I reg. 37"}}},
             {"Ship construction and damage control",
              "Ship construction, including damage control: subdivision, watertight doors, "
              "flooding, damage control plans",
              {},
              {{"In a passenger ship, within what time must all power-operated sliding "
                "watertight doors be closable together from the bridge, ship upright?",
                "Not more than 60 seconds", "Not more than 20 seconds", "Not more than 5 minutes",
                "Not more than 2 minutes",
                "SOLAS II-1/13: all power-operated sliding watertight doors can be closed "
                "simultaneously from the central console on the bridge in not more than 60 s, "
                "with the ship upright; each door also closes locally.\nKey words: watertight "
                "doors, 60 seconds"},
               {"Under SOLAS II-1/9, what is the height of the double bottom, as a rule?",
                "B/20, but not less than 760 mm and not more than 2,000 mm",
                "B/10, but not less than 1,000 mm and not more than 3,000 mm",
                "B/20, but not less than 500 mm and not more than 1,500 mm",
                "L/100, but not less than 760 mm and not more than 2,000 mm",
                "SOLAS II-1/9.2: the inner bottom is at least h = B/20 above the keel line, "
                "with "
                "h not less than 760 mm and not required to exceed 2,000 mm, protecting the "
                "ship "
                "against flooding after bottom damage.\nKey words: double bottom height, "
                "B/20"},
               {"In the probabilistic damage stability rules of SOLAS II-1, what must the "
                "attained subdivision index A be?",
                "Not less than the required subdivision index R",
                "Not more than the required subdivision index R",
                "Equal to 1.0 for every cargo ship",
                "Not less than 0.5, whatever the ship's length",
                "SOLAS II-1/6 and 7: A sums, over all damage cases, the probability of the "
                "damage times the probability of surviving it, and must be at least R, which "
                "depends on the ship's length (and persons on board for passenger "
                "ships).\nKey words: attained subdivision index, required index"},
               {"A cargo ship is 150 m long (Lf). Where must her collision bulkhead be from "
                "the forward perpendicular under SOLAS II-1/12?",
                "Between 7.5 m and 12 m", "Between 10 m and 15 m", "Between 3 m and 7.5 m",
                "Between 12 m and 18 m",
                "SOLAS II-1/12.1: not less than 0.05 L or 10 m, whichever is less (7.5 m), and "
                "not more than 0.08 L or 0.05 L + 3 m, whichever is greater (12 m), so that it "
                "is neither damaged in a collision nor leaves too long a forepeak.\nKey words: "
                "collision bulkhead position"},
               {"What is the bulkhead deck?",
                "The uppermost deck to which the main watertight bulkheads and shell are "
                "carried watertight",
                "The lowest deck, forming the top of the double bottom",
                "The deck on which the collision bulkhead ends, at the forecastle",
                "Any deck fitted with watertight doors between the accommodation and the machinery "
                "spaces below",
                "SOLAS II-1/2: the bulkhead deck is the uppermost deck up to which the "
                "transverse watertight bulkheads and the shell are carried watertight; the "
                "subdivision and damage stability rules are built on it.\nKey words: bulkhead "
                "deck"},
               {"Under SOLAS II-1/19, what must be available on the bridge for damage "
                "control?",
                "Plans of the watertight compartments, their openings and means of "
                "closing",
                "A list of the shipyards able to dry-dock the ship at each of her "
                "ports of call",
                "The ship's loading computer printouts for the last three voyages",
                "The builder's drawings of the main engine and its foundations",
                "SOLAS II-1/19: plans showing clearly for each deck and hold the "
                "boundaries of the watertight compartments, the openings in them with "
                "their means of closure and controls, and the arrangements for "
                "correcting list due to flooding, are permanently exhibited or readily "
                "available on the navigation bridge, with booklets for the "
                "officers.\nKey words: damage control plan, SOLAS II-1/19"},
               {"Why is permeability used when working out the effect of flooding a "
                "compartment?",
                "Cargo and structure fill part of the space, so less water enters",
                "Water passes through steel bulkheads at a rate that must be known",
                "The sea water in the compartment is denser than the water outside",
                "Air trapped in the compartment raises the ship's displacement",
                "Permeability is the fraction of a compartment's volume that water can "
                "occupy (for example about 0.95 for accommodation, 0.85 for machinery, "
                "0.60 for stores); the buoyancy lost and the water taken in are the "
                "volume multiplied by the permeability.\nKey words: permeability, "
                "flooding, lost buoyancy"},
               {"After a grounding, why does the master have all tanks and spaces "
                "sounded before trying to refloat?",
                "To find which are breached and how much she is aground before she "
                "comes off",
                "To prove to the charterer that no cargo was lost during the grounding",
                "To let the engineers know how much fuel they may use for the "
                "refloating manoeuvre",
                "To obtain the ship's mean draft for the next entry in the deck log",
                "Soundings show which compartments are open to the sea; with the "
                "drafts and the tide they give the ground reaction and whether the "
                "ship will float and stay stable once off. Refloating a ship with "
                "unknown damage can lead to her sinking in deep water.\nKey words: "
                "grounding, soundings, refloating, damage assessment"},
               {"A ship is holed below the waterline after a collision. What does "
                "damage control do first?",
                "Close watertight doors and openings, and find which compartments are "
                "flooding",
                "Pump ballast into the double bottom at once to raise the ship's GM "
                "before anything else",
                "Order the crew to the lifeboats before the extent of flooding is known",
                "Increase speed to reach the nearest port before the flooding spreads",
                "The first aims are to limit the flooding to as few compartments as "
                "possible (closing watertight doors, hatches and valves) and to assess "
                "it by sounding, so that the master can judge stability, list and trim "
                "and decide on shoring, pumping, counter-flooding or abandonment.\nKey "
                "words: collision, flooding, watertight integrity, damage assessment"}}},
             {"Fire prevention, detection and extinction",
              "Methods and aids for fire prevention, detection and extinction",
              {},
              {{"Under SOLAS III/19, how often must each crew member take part in a "
                "fire drill?",
                "At least once a month", "At least once every three months",
                "Only when joining the ship", "At least once a week in port",
                "SOLAS III/19.3: every crew member shall participate in at least one "
                "abandon ship drill and one fire drill every month (within 24 hours of "
                "leaving port if more than 25% of the crew have not taken part in "
                "drills on that ship in the previous month).\nKey words: fire drill, "
                "monthly, SOLAS III/19"},
               {"Before ordering the release of CO2 into a machinery space on fire, "
                "what must the master be sure of?",
                "Everyone is out and accounted for, and the openings and fans are shut",
                "The fire has burned for at least fifteen minutes without being "
                "controlled",
                "The engine room bilges have been pumped dry to stop any re-flash",
                "The main engine is still running so that the gas spreads evenly",
                "FSS Code chapter 5 and SOLAS II-2/10: CO2 at extinguishing "
                "concentration is lethal, and it only works in a closed space; the "
                "release therefore follows a muster confirming that nobody is left "
                "inside, and the closing of doors, dampers and ventilation, with fuel "
                "pumps and fans stopped remotely.\nKey words: CO2 total flooding, "
                "evacuation, closing openings"},
               {"Why is a machinery space flooded with CO2 kept closed for a long time "
                "after the fire seems out?",
                "Hot surfaces can reignite the fuel when fresh air gets in",
                "The gas must first condense back into liquid in the space",
                "The CO2 cylinders must be recharged before the space opens",
                "Opening it would make the gas freeze the machinery below",
                "CO2 smothers a fire by reducing oxygen but cools little; metal and "
                "fuel stay above their ignition temperature for a long time, so a "
                "space opened early may flash over. Boundary temperatures are "
                "monitored and the space is entered only after it has cooled, with "
                "breathing apparatus.\nKey words: CO2, re-ignition, cooling, re-entry"},
               {"Under the FSS Code, how fast must a high-pressure CO2 system for a "
                "machinery space discharge its gas?",
                "85 % of the required gas within 2 minutes",
                "85 % of the required gas within 10 minutes",
                "Two thirds of the required gas within 2 minutes",
                "All of the required gas within 30 seconds",
                "FSS Code chapter 5, 2.2.1.5: for machinery spaces and cargo "
                "pump-rooms the system must release 85 % of the gas into the space "
                "within 2 minutes; for cargo spaces two thirds within 10 minutes.\nKey "
                "words: CO2 discharge time, FSS Code"},
               {"Why does a fire party cool the boundaries of a compartment on fire?",
                "To stop heat conducted through steel from starting fires next door",
                "To raise the pressure in the compartment and smother the fire",
                "To produce steam inside the compartment, which then puts out the fire",
                "To keep the paint on the fire side from giving off any smoke",
                "Steel bulkheads and decks conduct heat readily; boundary cooling of "
                "the adjacent spaces (and searching them) prevents the fire spreading "
                "by conduction while the fire is attacked or smothered.\nKey words: "
                "boundary cooling, conduction, fire spread"},
               {"What does the figure 60 in an A-60 class division mean?",
                "It keeps the unexposed side below the set temperature rise for 60 "
                "minutes",
                "It withstands the standard fire test for 60 seconds before burning "
                "through",
                "It is built of steel at least 60 mm thick, or of an equivalent "
                "material",
                "It must be inspected every 60 days by the master or the chief mate",
                "SOLAS II-2/3: 'A' class divisions are steel or equivalent, stop smoke "
                "and flame to the end of the one-hour standard fire test, and are "
                "insulated so that the average temperature of the unexposed side rises "
                "by no more than 140 °C (180 °C at any point) within the time given by "
                "the class: 60 minutes for A-60.\nKey words: A-60, fire integrity, "
                "insulation"},
               {"Under SOLAS II-2/15, where must a duplicate set of fire control plans "
                "be kept?",
                "In a marked weathertight enclosure outside the deckhouse, for shore "
                "fire-fighters",
                "In the company's office ashore, to be sent to the port authority in "
                "case of fire on board",
                "In the master's cabin safe, together with the ship's certificates",
                "In the engine control room, next to the CO2 release station",
                "SOLAS II-2/15.2.4: a duplicate set of fire control plans or a booklet "
                "containing them is permanently stored in a prominently marked "
                "weathertight enclosure outside the deckhouse for the assistance of "
                "shore-side fire-fighting personnel.\nKey words: fire control plan, "
                "duplicate, shore fire-fighters"},
               {"Water is being used on a fire in a cargo hold. What must the master "
                "watch for?",
                "Loss of stability from the free surface and weight of the water that "
                "gathers",
                "The water freezing in the hold and blocking the bilge suctions",
                "An increase of GM that makes the ship roll violently and stiffly in a "
                "seaway",
                "The hold ventilation drawing water into the accommodation",
                "Large quantities of fire-fighting water collect on decks and on top of "
                "the cargo, often above the centre of gravity, and with free surface; "
                "both reduce GM, and several ships have capsized "
                "while fighting fires. The master monitors list and drafts, drains or "
                "pumps out the water, and uses only as much as needed.\nKey words: "
                "fire-fighting water, free surface, stability"},
               {"Which is the right way to put out a fire in a galley deep-fat fryer?",
                "A wet chemical agent, or the fryer's own fixed extinguishing system",
                "A water spray from a fire hose, directed straight onto the surface of "
                "the burning oil",
                "A bucket of sand thrown onto the surface of the burning oil",
                "Opening the galley doors and skylights to let the heat escape",
                "SOLAS II-2/10.6.4 requires deep-fat cooking equipment to have an "
                "automatic or manual extinguishing system, tested to an international "
                "standard, with automatic shut-off of the power; a wet chemical agent "
                "saponifies and cools the oil. Water makes burning oil erupt.\nKey "
                "words: deep-fat fryer, wet chemical, SOLAS II-2/10"}}},
             {"Life-saving appliances", "Functions and use of life-saving appliances", {}},
         }},
        // F3-C20 "Organize and manage the provision of medical care onboard": the table's
        // competence of that name.
        {"deckmanc20",
         "A-II/2",
         {},
         {
             {"International Medical Guide for Ships",
              "Use and contents of the International Medical Guide for Ships or an equivalent "
              "national publication: assessment, burns, fluids, doses, medicine chest",
              {"med.burns", "med.parkland", "med.dose", "med.drip", "safef.medical"},
              {
                  {"Under MLC 2006, Standard A4.1, which ships must carry a qualified medical "
                   "doctor?",
                   "Ships carrying 100 or more persons on international voyages of over three days",
                   "All ships carrying more than 12 passengers on any voyage",
                   "Ships of 3,000 GT and above on voyages of more than 24 hours",
                   "Every ship with a crew of 50 or more, whatever her trade and the length of her "
                   "voyages",
                   "MLC 2006, Standard A4.1, paragraph 4(b): a ship carrying 100 or more persons "
                   "and ordinarily engaged on international voyages of more than three days "
                   "carries "
                   "a qualified doctor; other ships have a seafarer in charge of medical "
                   "care.\nKey "
                   "words: MLC A4.1, ship's doctor"},
                  {"On a ship without a doctor, which STCW competence must the person in charge "
                   "of medical care hold?",
                   "Medical care, under STCW Regulation VI/4 (Code A-VI/4-2)",
                   "Medical first aid, under STCW Regulation VI/4 (Code A-VI/4-1) only",
                   "Elementary first aid, under STCW Code A-VI/1",
                   "Proficiency in survival craft, under STCW Regulation VI/2",
                   "STCW Regulation VI/4: seafarers designated to provide medical first aid meet "
                   "A-VI/4-1, and the person designated to take charge of medical care on board "
                   "meets the higher standard of A-VI/4-2.\nKey words: medical care, STCW "
                   "A-VI/4-2"},
                  {"Under MLC 2006, Standard A4.1, how often must the ship's medicine chest and "
                   "medical equipment be inspected by the competent authority?",
                   "At intervals not exceeding 12 months", "At intervals not exceeding 5 years",
                   "Only at the ship's renewal survey", "At intervals not exceeding 36 months",
                   "MLC 2006, Standard A4.1, paragraph 4(a): the medicine chest, medical "
                   "equipment and medical guide are inspected at regular intervals not exceeding "
                   "12 months, so that labelling, expiry dates and storage are correct.\nKey "
                   "words: medicine chest inspection, 12 months"},
                  {"A seafarer is sent ashore for treatment. Which document does MLC 2006 expect "
                   "the master to use?",
                   "The standard medical report form adopted by the competent authority",
                   "The Maritime Declaration of Health of the IHR (2005), handed to the port "
                   "health officer",
                   "A copy of the crew list with the seafarer's name marked",
                   "The ship's official log-book extract only",
                   "MLC 2006, Standard A4.1, paragraph 2: the competent authority adopts a "
                   "standard medical report form for masters and medical personnel, kept "
                   "confidential, so that the doctor ashore receives the history and treatment "
                   "given on board.\nKey words: medical report form, MLC A4.1"},
                  {"A crew member recovered from cold water is severely hypothermic. What does "
                   "the International Medical Guide for Ships advise?",
                   "Handle him gently, keep him horizontal and rewarm him gradually",
                   "Put him in a hot shower at once to rewarm him quickly",
                   "Rub his arms and legs hard to restore the circulation",
                   "Give him a hot alcoholic drink to warm him from inside, then let him walk "
                   "about",
                   "International Medical Guide for Ships (hypothermia): rough handling and rapid "
                   "rewarming of the limbs can cause a fatal heart rhythm or a fall of blood "
                   "pressure; alcohol increases heat loss.\nKey words: hypothermia, gradual "
                   "rewarming"},
                  {"How are controlled drugs in the ship's medicine chest kept?",
                   "Locked away, under the master's responsibility, with a register of their use",
                   "On open shelves in the hospital, so that any officer can reach them at once",
                   "With the other medicines, checked only at the annual inspection of the chest",
                   "In the ship's bonded store, issued by the chief steward",
                   "International Medical Guide for Ships and national rules: controlled drugs "
                   "(such as morphine) are kept in a locked compartment, the master is "
                   "responsible for them, and each receipt, issue and disposal is recorded.\nKey "
                   "words: controlled drugs, register"},
                  {"A crew member may have injured his spine in a fall into a hold. How is he "
                   "moved?",
                   "Immobilised on a rigid stretcher, keeping head, neck and spine in line",
                   "Helped to walk to the ship's hospital if he can stand",
                   "Carried out quickly by two people holding his arms and legs",
                   "Left lying where he is, without any support, until the ship reaches port",
                   "International Medical Guide for Ships (injuries): any movement of the spine "
                   "can damage the spinal cord, so the casualty is kept still, his head and neck "
                   "supported, and he is lifted on a rigid stretcher by a trained team.\nKey "
                   "words: spinal injury, stretcher"},
                  {"What is the first action for severe bleeding from a wound in the arm?",
                   "Firm direct pressure on the wound, with the arm raised",
                   "A tourniquet above the elbow in every case, before anything else",
                   "Washing the wound with clean water to see where the blood comes from",
                   "Giving the casualty a drink to replace the lost fluid",
                   "International Medical Guide for Ships (bleeding): direct pressure with a pad "
                   "controls most bleeding; elevation helps, and a tourniquet is kept for "
                   "life-threatening bleeding that pressure cannot stop.\nKey words: direct "
                   "pressure, bleeding"},
              }},
             {"Medical section of the International Code of Signals",
              "Use and contents of the medical section of the International Code of Signals",
              {},
              {
                  {"What does the single-letter signal W of the International Code of Signals "
                   "mean?",
                   "I require medical assistance", "I require a tug",
                   "I am taking in, discharging or carrying dangerous goods",
                   "I require assistance",
                   "International Code of Signals, single-letter signals: W means 'I require "
                   "medical assistance'; V is 'I require assistance', B is dangerous goods, and "
                   "Z 'I require a tug'.\nKey words: signal W, medical assistance"},
                  {"Which two-letter signal of the International Code of Signals means 'I need a "
                   "doctor'?",
                   "AN", "AM", "NC", "MAA",
                   "International Code of Signals, general section (casualties): AN means 'I need "
                   "a doctor' (with complements for burns or radiation casualties); AM asks 'Have "
                   "you a doctor?', NC is a distress signal and three-letter M groups belong to "
                   "the medical section.\nKey words: AN, I need a doctor"},
                  {"By radiotelephony, which word tells the receiving station that groups of the "
                   "International Code of Signals follow?",
                   "INTERCO", "MEDICO", "SECURITE", "PAN PAN",
                   "International Code of Signals, radiotelephony: the word INTERCO shows that "
                   "the message is in the Code's groups, spelt with the phonetic alphabet, so "
                   "that stations without a common language can understand it.\nKey words: "
                   "INTERCO"},
                  {"Why does a master use the medical section of the International Code of "
                   "Signals with a doctor who does not speak his language?",
                   "Its coded signals have the same meaning in every language",
                   "It is shorter than any message in plain English",
                   "Only coded medical messages are sent free of charge to the ship",
                   "Doctors ashore may reply to ships only in code",
                   "International Code of Signals: it was made for situations where language "
                   "difficulties arise; the medical section's groups and its tables of body "
                   "regions, diseases and medicines let symptoms and advice pass between ship "
                   "and doctor in any language.\nKey words: medical section, language "
                   "difficulties"},
                  {"A doctor ashore advises on a sick crew member by radio. Who decides on the "
                   "treatment given on board and any diversion of the ship?",
                   "The master, responsible for the ship and the medical care on board",
                   "The doctor ashore, whose advice the ship must always follow as an order",
                   "The company's designated person ashore",
                   "The officer in charge of medical care, acting alone",
                   "MLC 2006, Regulation 4.1, and STCW Code A-VI/4: the ship gets medical advice "
                   "by radio, but the master remains responsible for the care given and for "
                   "decisions such as diversion or evacuation, taken with that advice.\nKey words: "
                   "master's responsibility, radio medical advice"},
              }},
             {"Medical First Aid Guide (MFAG)",
              "Use and contents of the Medical First Aid Guide for Use in Accidents Involving "
              "Dangerous Goods",
              {},
              {
                  {"A chemical has splashed into a crew member's eyes. What does first aid under "
                   "the MFAG start with?",
                   "Irrigating the eyes at once with plenty of clean water, lids held open",
                   "Neutralising the chemical with a weak acid or alkali",
                   "Covering both eyes with a dry pad and waiting for radio medical advice",
                   "Rubbing the eyes gently to remove the chemical",
                   "MFAG (supplement to the IMDG Code), eye contact: immediate and prolonged "
                   "irrigation with water removes the chemical; neutralising agents cause more "
                   "harm, and delay allows damage to the eye.\nKey words: MFAG, eye "
                   "contamination"},
                  {"A crew member has collapsed in a hold after a leak of toxic gas from a "
                   "container. What does the MFAG advise first?",
                   "Rescuers with breathing apparatus remove him to fresh air",
                   "The nearest crew member goes straight in at once to carry him out",
                   "Give him oxygen in the hold before moving him",
                   "Ventilate the hold for an hour before anyone enters",
                   "MFAG and enclosed space practice: rescuers must not become casualties, so they "
                   "wear breathing apparatus; the casualty is moved to fresh air, then "
                   "resuscitation "
                   "and oxygen are given as needed.\nKey words: MFAG, toxic gas, rescue"},
                  {"A crew member has swallowed a corrosive substance. Why does the MFAG advise "
                   "against making him vomit?",
                   "The corrosive would burn the gullet again and may enter the lungs",
                   "Vomiting would bring the substance back up unchanged for analysis",
                   "Vomiting would make the substance more corrosive",
                   "It would delay the radio medical advice",
                   "MFAG, poisoning by mouth: induced vomiting passes the corrosive over the "
                   "throat a second time and risks aspiration into the lungs; the mouth is "
                   "rinsed and medical advice sought.\nKey words: MFAG, corrosive, do not induce "
                   "vomiting"},
                  {"Why does the MFAG advise keeping a casualty who has inhaled an irritant gas "
                   "at rest and under observation, even if he seems well?",
                   "Lung oedema may appear many hours after the exposure",
                   "The gas will make him drowsy for a few minutes only",
                   "He must stay in the hospital for the port health officer",
                   "The gas may ignite if he exerts himself",
                   "MFAG, inhalation of irritant gases: some gases (e.g. nitrogen oxides, "
                   "phosgene) cause fluid in the lungs after a delay; rest and observation, with "
                   "radio medical advice, allow it to be treated in time.\nKey words: MFAG, "
                   "delayed lung oedema"},
                  {"When asking for radio medical advice about a casualty of a dangerous good, "
                   "what does the master give about the substance?",
                   "Its proper shipping name and UN number, with the symptoms",
                   "Only the class label shown on the package",
                   "The name of the shipper and the consignee",
                   "The stowage position of the package on board and its gross mass",
                   "MFAG and the IMDG Code: the proper shipping name and UN number identify the "
                   "substance exactly, so the doctor can give specific treatment; the class alone "
                   "covers very different substances.\nKey words: UN number, radio medical "
                   "advice"},
                  {"Of which code is the Medical First Aid Guide (MFAG) a supplement?",
                   "The IMDG Code", "The IMSBC Code", "The IBC Code", "The ISM Code",
                   "MFAG (IMO/WHO/ILO): it is published as a supplement to the IMDG Code, together "
                   "with the EmS Guide, so that first aid for chemical casualties is found from "
                   "the same substance information.\nKey words: MFAG, IMDG Code supplement"},
                  {"A chemical has soaked a crew member's clothing. What does the MFAG advise "
                   "first?",
                   "Remove the contaminated clothing and wash the skin with plenty of water",
                   "Leave the clothing on and cover it with a blanket to keep him warm until "
                   "advice is received",
                   "Wipe the skin with a solvent to dissolve the chemical",
                   "Apply a burn dressing over the clothing and wait for advice",
                   "MFAG, skin contamination: the chemical keeps acting while it is in contact "
                   "with the skin, so clothing is removed (rescuers wearing gloves) and the skin "
                   "washed thoroughly; solvents increase absorption.\nKey words: MFAG, skin "
                   "contamination"},
                  {"A casualty poisoned by a toxic chemical stops breathing. How does the MFAG "
                   "advise rescuers to ventilate him?",
                   "With a bag-valve-mask or pocket mask, not mouth to mouth",
                   "Mouth to mouth at once, without any barrier",
                   "By giving oxygen through a face mask, without any ventilation",
                   "By placing him in the recovery position and waiting",
                   "MFAG, resuscitation: chemical on the casualty's face or breath can poison "
                   "the rescuer, so rescue breathing is given with a barrier device or "
                   "bag-valve-mask, with oxygen when available.\nKey words: MFAG, "
                   "resuscitation, barrier device"},
                  {"Why is a casualty contaminated by a chemical decontaminated before being "
                   "brought into the ship's hospital?",
                   "To protect the carers and keep the chemical from spreading",
                   "Because the hospital has no water supply",
                   "So that the casualty can be weighed to work out the drug doses",
                   "Because MFAG treatment may only begin after a shower",
                   "MFAG: the chemical on skin and clothing can injure those treating the "
                   "casualty and contaminate the space, so clothing is removed and the skin "
                   "washed first, by carers wearing protection.\nKey words: decontamination, "
                   "MFAG"},
              }},
         }},
    };
    return group;
}

}  // namespace velmor::bankgen
