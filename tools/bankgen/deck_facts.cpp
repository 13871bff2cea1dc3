// Facts of deck work: compasses, radar, ECDIS, meteorology, cargo and dangerous goods,
// emergencies and search and rescue.

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Eight compass facts. Each initializer in this table and the tables below holds six strings in
// one order: the question, the answer the explanation supports, three wrong answers, and then an
// explanation that ends with a newline and a "Key words:" line. Adjacent literals such as "gyro "
// "compasses" are joined by the compiler into one string, so count fields by commas, not by source
// lines. Compass error here is signed, east positive: variation 3° W with deviation 2° E gives 1°
// W. A gyro reading 088° for a true 090° is 2° low, so 2° is added.
constexpr Fact kCompass[] = {
    {"What is variation?", "The angle between true north and magnetic north at a place",
     "The angle between magnetic north and compass north", "The error of a gyro compass",
     "The angle between the ship's head and true north",
     "Navigation: variation depends on position and changes slowly with time; it is shown on "
     "the chart's compass rose.\nKey words: variation, magnetic meridian"},
    {"What is deviation?",
     "The angle between magnetic north and compass north, caused by the ship's own magnetism",
     "The angle between true north and magnetic north",
     "The difference between two gyro "
     "compasses",
     "The angle between the course and the heading",
     "Navigation: deviation changes with the ship's heading and is tabulated on the deviation "
     "card.\nKey words: deviation, ship's magnetism"},
    {"On what does deviation mainly depend?", "The ship's heading", "The date",
     "The ship's latitude only", "The height of tide",
     "Deviation is caused by the ship's magnetism and changes as she changes heading; hence a "
     "deviation card by ship's head.\nKey words: deviation card"},
    {"On which courses is the speed (steaming) error of a gyro compass greatest?",
     "North and south", "East and west", "North-east and south-west",
     "It does not depend on "
     "course",
     "Gyro compass theory: the speed error depends on course, speed and latitude; it is greatest "
     "on northerly and southerly courses and zero on east and west.\nKey words: steaming error, "
     "gyro"},
    {"A gyro compass bearing is less than the true bearing. How is the gyro error named?", "Low",
     "High", "East", "West",
     "Navigation, gyro error: a gyro that reads less than true is LOW and the error is added to "
     "gyro readings; one that reads more than true is HIGH and the error is subtracted. It is "
     "found by a transit, azimuth or amplitude.\nKey words: gyro error, high, low"},
    {"What does the magnetic compass error combine?", "Variation and deviation",
     "Deviation and gyro error", "Variation and leeway", "Set and drift",
     "Navigation: compass error is the total angle between true north and compass north, so it is "
     "the algebraic sum of variation (earth's field) and deviation (ship's magnetism), easterly "
     "positive and westerly negative.\nKey words: compass error, variation, deviation"},
    {"What is the purpose of the flinders bar of a magnetic compass binnacle?",
     "To correct deviation caused by vertical soft iron", "To correct heeling error only",
     "To light the compass card", "To damp oscillations of the card",
     "Compass adjustment: the flinders bar compensates induced magnetism in vertical soft iron; "
     "the quadrantal spheres compensate horizontal soft iron.\nKey words: flinders bar"},
    {"How can compass error be found at sea without a terrestrial mark?",
     "By an azimuth or amplitude of a celestial body", "By a radar range", "By the echo sounder",
     "By the log",
     "Navigation: compare the compass bearing of the sun or a star with its computed true "
     "bearing (azimuth or amplitude).\nKey words: azimuth, amplitude"},
};

// Ten radar and ARPA facts. Range discrimination works out like this: a pulse covers about 300 m
// per microsecond, and the echo travels out and back, so half of that, 150 m per microsecond of
// pulse length, separates two targets on one bearing. A 0.5 µs pulse therefore needs more than 75
// m between them. The bearing and range discrimination entries sit side by side, and each lists
// the other's cause as a wrong answer, so editing one calls for checking the other. The sea and
// rain clutter entries likewise use each other's description as a distractor.
constexpr Fact kRadar[] = {
    {"Which radar band is less affected by rain and sea clutter?", "S-band (3 GHz, 10 cm)",
     "X-band (9 GHz, 3 cm)", "Both equally", "Neither: clutter is independent of frequency",
     "Radar principles: the longer S-band wavelength is less attenuated and less reflected by "
     "rain and waves; X-band gives better resolution.\nKey words: S-band, X-band, clutter"},
    {"On which radar band does a radar SART respond?", "X-band (9 GHz)", "S-band (3 GHz)", "Both",
     "Neither",
     "SOLAS Chapter IV regulation 7.1.3 and the IMO SART performance standards: a radar SART "
     "answers only 9 GHz (X-band, 3 cm) radar pulses, showing a line of 12 dots outward from its "
     "position; an S-band radar will not trigger it, so the X-band radar is used to home on "
     "survivors.\nKey words: SART, X-band"},
    {"What mainly determines a radar's bearing discrimination?", "The horizontal beamwidth",
     "The pulse length", "The pulse repetition frequency", "The vertical beamwidth",
     "Radar principles: range discrimination depends on pulse length, bearing discrimination on "
     "horizontal beamwidth.\nKey words: bearing discrimination, beamwidth"},
    {"What mainly determines a radar's range discrimination?", "The pulse length",
     "The horizontal beamwidth", "The antenna height", "The rotation rate",
     "Radar principles: two targets on the same bearing separate when their range difference "
     "exceeds half the pulse length in distance (150 m per microsecond).\nKey words: range "
     "discrimination"},
    {"What does the sea clutter (anti-clutter sea) control reduce?",
     "The gain at short ranges, where wave echoes are strongest",
     "The gain at all ranges "
     "equally",
     "Echoes from rain at all ranges", "Interference from other radars",
     "Radar controls: the sea clutter control is a sensitivity time control (STC) that lowers the "
     "receiver gain most at short range, where wave returns are strongest, and less with "
     "increasing range; set too high it also removes small targets close to the ship.\nKey words: "
     "sea clutter, STC"},
    {"What does the rain clutter (FTC) control do?",
     "Differentiates the echo signal so that "
     "only the leading edge of extended echoes such as rain is shown",
     "Reduces the gain near the ship", "Removes second-trace echoes", "Rotates the picture",
     "Radar controls: the fast time constant (FTC) circuit differentiates the video signal, so a "
     "long, extended echo such as a rain area is reduced to its leading edge and targets inside it "
     "can be seen; it acts at all ranges.\nKey words: rain clutter, FTC"},
    {"What is a blind sector on radar?",
     "A sector in which echoes are obstructed by the ship's structure, such as masts or funnels",
     "The area within the minimum range", "A sector blanked by the guard zone",
     "The area beyond the radar horizon",
     "Radar principles: masts, funnels and cargo gear block the beam, giving blind sectors (no "
     "echoes) and shadow sectors (weakened echoes); they are measured and shown on a diagram near "
     "the display so that the watch knows where targets can be missed.\nKey words: blind sector, "
     "shadow sector"},
    {"In ARPA, what does CPA stand for?", "Closest point of approach", "Course per ARPA",
     "Collision probability assessment", "Corrected plotting angle",
     "IMO performance standards for radar equipment (ARPA/ATA): the closest point of approach is "
     "the minimum distance at which a tracked target will pass if both ships hold course and "
     "speed; TCPA is the time until then, and both drive the CPA/TCPA alarm.\nKey words: CPA, "
     "TCPA"},
    {"Which radar presentation shows other vessels' true movement, with land stationary?",
     "True motion", "Relative motion, head up", "Relative motion, north up",
     "Unstabilised "
     "head up",
     "Radar presentations: in true motion own ship moves across the screen at her own course and "
     "speed, so land and stationary targets stay still and other ships' trails show their true "
     "courses; in relative motion own ship stays fixed and trails show relative movement.\nKey "
     "words: true motion, relative motion"},
    {"What is a trial manoeuvre on ARPA?",
     "A simulation of the effect of a proposed own-ship manoeuvre on all tracked targets",
     "A test of the radar transmitter", "An automatic collision-avoidance alteration",
     "A drill for the watch officer",
     "IMO performance standards for radar equipment (ARPA): the trial manoeuvre shows the "
     "predicted CPA of all tracked targets for a proposed own course and/or speed change, without "
     "the ship altering; it lets the watch officer test an avoiding action before taking it.\nKey "
     "words: trial manoeuvre"},
};

// Eight ECDIS facts built around the IHO standards S-52, S-57 and S-63. Two questions ask which
// standard does what and offer the others (plus S-44 or IEC 61174) as wrong answers, and the ENC
// entry names S-57, so each standard's role must read the same across them. The two safety contour
// entries depend on each other: if the mariner sets 12 m and the ENC holds only 10 m and 15 m
// contours, the default rule gives 15 m, never 10 m. Several wrong answers are as long and
// specific as the right ones.
constexpr Fact kEcdis[] = {
    {"What is an ENC?",
     "A vector chart database standardized to IHO S-57 and issued by or for a hydrographic "
     "office",
     "A scanned image of a paper chart",
     "A vector chart database made by a private chart agent to its own format, not by a "
     "hydrographic office",
     "An electronic tide table",
     "IMO ECDIS performance standards and IHO S-57: an ENC is an official vector chart database "
     "whose content, structure and format are standardized, issued by or on the authority of a "
     "government hydrographic office; because each feature is coded, ECDIS can raise depth and "
     "hazard alarms, which a scanned raster chart cannot.\nKey words: ENC, S-57, vector chart"},
    {"Which IHO standard governs the colours and symbols of ECDIS displays?", "S-52", "S-57",
     "S-63", "S-44",
     "IHO S-52 sets the colours, symbols and display rules (presentation library) of ECDIS, so "
     "that every type-approved ECDIS shows the same chart in the same way, including day and night "
     "palettes; S-57 is the data transfer standard and S-63 the data protection scheme.\nKey "
     "words: S-52, presentation library"},
    {"What is the safety contour in ECDIS?",
     "The contour selected by the mariner, from those in the ENC, separating safe from unsafe "
     "water for own ship",
     "The five-metre depth contour, fixed by the ENC producer for all ships regardless of draught "
     "and shown on every chart",
     "The edge of the "
     "traffic separation scheme",
     "The contour of the land",
     "IMO ECDIS performance standards: the mariner chooses the safety contour from the contours in "
     "the ENC, based on the ship's draught and under-keel allowance; ECDIS shows it emphasised, "
     "shades the unsafe side and alarms if the ship or route will cross it.\nKey words: safety "
     "contour"},
    {"If the safety contour set by the mariner is not available in the ENC, what does ECDIS "
     "use?",
     "The next deeper contour", "The next shallower contour", "The 10 m contour",
     "No contour at all",
     "IMO ECDIS performance standards: ECDIS never chooses a shallower contour than the mariner "
     "asked for; if the selected depth is not in the data it defaults to the next deeper contour, "
     "so the error is always on the safe side.\nKey words: safety contour, default"},
    {"When is a ship using ECDIS as its primary means of navigation required to have a "
     "back-up?",
     "Always: an appropriate back-up arrangement is required", "Only in pilotage waters",
     "Only when the ECDIS is operating with raster charts (RCDS)", "Never, ECDIS is type-approved",
     "SOLAS Chapter V regulation 19.2.1.5: where ECDIS is used to meet the chart carriage "
     "requirement, an appropriate back-up arrangement (a second independent ECDIS or an "
     "appropriate folio of paper charts) is always required, because one equipment failure must "
     "not leave the ship without charts.\nKey words: ECDIS back-up"},
    {"What is RCDS mode in ECDIS?",
     "Operation with raster navigational charts where no ENC is available",
     "Operation with ENC only",
     "A radar overlay mode in which the radar image is laid over the ENC display",
     "The route check function",
     "IMO ECDIS performance standards: raster chart display system (RCDS) mode displays official "
     "raster charts (RNC) where no ENC exists; RNCs carry no depth intelligence for alarms, so the "
     "Administration requires an appropriate portfolio of up-to-date paper charts with it.\nKey "
     "words: RCDS, RNC"},
    {"What does ECDIS \"route check\" do?",
     "Checks a planned route against safety contour, hazards and areas for which alarms are set",
     "Transmits the planned route to the VTS centre and to nearby ships by AIS for their approval",
     "Calculates fuel consumption", "Prints the passage plan",
     "IMO ECDIS performance standards: at the planning stage ECDIS checks the planned route and "
     "its cross-track corridor against the safety contour, isolated dangers and prohibited or "
     "special areas, and warns the mariner, so that errors are found before sailing.\nKey words: "
     "route check, voyage planning"},
    {"Which standard protects and authenticates ENC data by encryption?", "IHO S-63", "IHO S-52",
     "IHO S-57", "IEC 61174",
     "IHO S-63 data protection scheme: ENCs are encrypted to protect them from piracy and "
     "digitally signed so that ECDIS can verify they come unaltered from an authorized source; "
     "permits unlock the cells the ship has licensed.\nKey words: S-63, encryption"},
};

// Eight meteorology facts. Most state a northern hemisphere rule in the question and give the
// southern case only in the explanation. The veering entry depends on the dangerous semicircle
// entry before it: both place the right-hand semicircle as dangerous in the northern hemisphere,
// so they must change together. The Beaufort entry's wrong answers are forces 7, 9 and 10, and its
// explanation gives the knot ranges of forces 7, 8 and 9. A 36 kn wind falls in 34-40, which is
// force 8. The dew point entry's explanation ends on hold ventilation, the rule that opens kCargo.
constexpr Fact kWeather[] = {
    {"In the northern hemisphere, standing with your back to the wind, where does low pressure "
     "lie?",
     "On your left hand", "On your right hand", "Directly ahead", "Directly behind",
     "Buys Ballot's law: in the northern hemisphere, with your back to the wind, low pressure is "
     "on your left; in the southern hemisphere on your right.\nKey words: Buys Ballot's law"},
    {"In the northern hemisphere, which semicircle of a tropical revolving storm is the "
     "dangerous one?",
     "The right-hand semicircle (looking along the storm's path)", "The left-hand semicircle",
     "The rear semicircle", "There is no dangerous semicircle",
     "Meteorology / Mariner's Handbook: in the northern hemisphere the right-hand semicircle, in "
     "the southern the left-hand.\nKey words: tropical revolving storm, dangerous semicircle"},
    {"In the northern hemisphere, if the wind veers steadily, where is the ship in relation to a "
     "tropical storm?",
     "In the right-hand (dangerous) semicircle", "In the left-hand (navigable) semicircle",
     "In the path of the storm", "In the eye",
     "Mariner's Handbook: NH veering wind = right-hand semicircle; backing = left-hand; steady "
     "direction with falling pressure = in the path.\nKey words: veering, backing"},
    {"What is the Beaufort force of a wind of 34 to 40 knots?", "Force 8 (gale)",
     "Force 7 (near gale)", "Force 9 (strong gale)", "Force 10 (storm)",
     "Beaufort scale (WMO): force 7 is 28-33 kn, force 8 (gale) 34-40 kn and force 9 (strong gale) "
     "41-47 kn; the sea state, with moderately high waves and well-marked foam streaks, helps to "
     "estimate it without an anemometer.\nKey words: Beaufort, gale"},
    {"In which direction does air circulate round a depression in the northern hemisphere?",
     "Anticlockwise", "Clockwise", "Straight towards the centre", "It depends on the season",
     "Meteorology: air moving towards low pressure is deflected to the right by the Coriolis "
     "effect in the northern hemisphere, so it spirals anticlockwise round a depression; in the "
     "southern hemisphere the deflection is to the left and the circulation clockwise.\nKey words: "
     "depression, circulation"},
    {"What type of fog forms when warm moist air moves over a colder sea surface?", "Advection fog",
     "Radiation fog", "Frontal fog", "Steam fog",
     "Meteorology: warm moist air cooled from below by a colder sea reaches its dew point and "
     "forms advection (sea) fog, which can persist in strong wind; steam fog is the opposite case, "
     "cold air over warmer water.\nKey words: advection fog"},
    {"What does a rapidly falling barometer generally indicate?",
     "The approach of a depression and strengthening wind", "Settled fine weather",
     "An approaching anticyclone", "Nothing significant",
     "Meteorology: the barometric tendency matters more than the reading; a rapid fall means a "
     "depression or trough is approaching, with steep pressure gradients and strengthening wind, "
     "and in the tropics may be the first sign of a revolving storm.\nKey words: barometric "
     "tendency"},
    {"What is the dew point?",
     "The temperature to which air must be cooled, at constant pressure, to become saturated",
     "The temperature of the sea surface", "The wet-bulb reading",
     "The temperature at which "
     "ice forms",
     "Meteorology: when air is cooled to its dew point it is saturated and any further cooling "
     "condenses water as fog, dew or, in a hold, ship's sweat; comparing dew points inside and "
     "outside the hold decides cargo ventilation.\nKey words: dew point, saturation"},
};

// Eight cargo facts. The ventilation rule compares dew points, not temperatures, and a temperature
// comparison is offered as the wrong answer. With an outside dew point of 8 °C against 12 °C in
// the hold, ventilate, because the incoming air is drier; with 14 °C outside, do not. The stowage
// factor is volume per tonne, and its inverse, mass per cubic metre, is the first distractor. A
// cargo at 1.5 m³/t fills a 15 000 m³ hold at 10 000 t, ignoring broken stowage. The IMSBC group
// entry uses the Group B definition as a distractor.
constexpr Fact kCargo[] = {
    {"When should a hold with hygroscopic cargo be ventilated to avoid ship's sweat?",
     "When the dew point of the outside air is lower than the dew point of the air in the hold",
     "When the outside air temperature is higher than the temperature of the air and cargo in the "
     "hold",
     "Whenever it is raining", "Never: hygroscopic cargo must not be ventilated",
     "Cargo care, dew point rule: ventilate when the outside air's dew point is below the hold "
     "air's dew point, because the incoming air is then drier and removes moisture; ventilating "
     "with wetter air makes it condense on the cold ship's structure.\nKey words: ventilation, dew "
     "point, sweat"},
    {"What is the stowage factor of a cargo?",
     "The volume occupied by one tonne of the cargo "
     "as stowed",
     "The mass of one cubic metre of the cargo as stowed in the hold",
     "The percentage of broken "
     "stowage",
     "The weight of dunnage per tonne",
     "Cargo work: the stowage factor is the volume one tonne of cargo occupies as stowed, usually "
     "in m³/t (or ft³/long ton); it includes packaging but not broken stowage, and shows whether "
     "the ship will fill her cubic capacity before reaching her deadweight.\nKey words: stowage "
     "factor"},
    {"What is broken stowage?",
     "Space in a hold that cannot be filled by cargo because of the "
     "shape of the cargo or the hold",
     "Damaged cargo", "Cargo stowed on deck",
     "Cargo left behind (shut out) at the port of loading because the hold space booked for it was "
     "full",
     "Cargo work: broken stowage is the space lost between packages and round frames, beams and "
     "other structure; it is allowed for as a percentage when planning how much cargo a hold will "
     "take.\nKey words: broken stowage"},
    {"Which code governs the safe carriage of solid bulk cargoes?", "The IMSBC Code",
     "The IMDG Code", "The IBC Code", "The Timber Deck Cargo Code",
     "SOLAS Chapter VI regulation 1-1 and Chapter VII regulation 7-1 make the International "
     "Maritime Solid Bulk Cargoes (IMSBC) Code mandatory; it lists each bulk cargo's hazards, "
     "testing and carriage conditions, whereas the IMDG Code covers packaged dangerous goods.\nKey "
     "words: IMSBC"},
    {"In the IMSBC Code, what is a Group A cargo?",
     "A cargo that may liquefy if shipped at a "
     "moisture content above its transportable moisture limit",
     "A cargo that possesses a chemical hazard which could give rise to a dangerous situation on a "
     "ship",
     "A cargo with no special hazards", "A grain cargo",
     "IMSBC Code: Group A liquefaction, Group B chemical hazards, Group C neither.\nKey words: "
     "liquefaction, TML"},
    {"Which document must a ship carrying cargo units have, approved by the Administration, for "
     "securing them?",
     "A Cargo Securing Manual", "A Grain Loading Manual", "The ship's stability booklet only",
     "A Ballast Water Management Plan",
     "SOLAS Chapter VI regulation 5.6 and Chapter VII regulation 5: cargo units and transport "
     "units are loaded, stowed and secured throughout the voyage in accordance with the Cargo "
     "Securing Manual approved by the Administration, drawn up to the standard of the CSS "
     "Code.\nKey words: Cargo Securing Manual"},
    {"Which code governs the carriage of grain in bulk?", "The International Grain Code",
     "The International Solid Bulk Cargoes Code", "The IMDG Code", "The TDC Code",
     "SOLAS Chapter VI Part C makes the International Grain Code mandatory: grain settles and "
     "shifts, so the ship must show by the approved grain loading information that her stability "
     "allows for the assumed heeling moments.\nKey words: Grain Code"},
    {"What is the purpose of a hose test on hatch covers?",
     "To check weathertightness of the "
     "hatch cover joints",
     "To clean the hatch covers", "To test the fire main",
     "To test the cargo hold bilge suctions and high-level alarms",
     "Cargo care: a jet of water from a hose (or an ultrasonic test) on the joints and seals of "
     "closed hatch covers shows whether they are weathertight before loading water-sensitive "
     "cargo; leaks found are repaired before sailing.\nKey words: hatch covers, weathertightness"},
};

// Twelve IMDG facts. The first explanation lists all nine classes, and the later class questions
// draw their wrong answers from that list, so any class number changed in one entry has to agree
// with the list there. Divisions are written as strings such as "Class 5.2". The flashpoint entry
// carries two thresholds. A liquid at 40 °C closed-cup is class 3 because 40 is not more than 60,
// but it lies above the 23 °C limit that the explanation uses, with boiling point, to set the
// packing group. The EmS and MFAG entries each offer the other guide as a wrong answer.
constexpr Fact kImdg[] = {
    {"Which IMDG class contains flammable liquids?", "Class 3", "Class 2", "Class 4", "Class 5",
     "IMDG Code classes: 1 explosives, 2 gases, 3 flammable liquids, 4 flammable solids, 5 "
     "oxidizing substances and organic peroxides, 6 toxic and infectious, 7 radioactive, 8 "
     "corrosive, 9 miscellaneous.\nKey words: IMDG classes"},
    {"Which IMDG class contains explosives?", "Class 1", "Class 2", "Class 5.2", "Class 9",
     "IMDG Code Part 2: class 1 explosives, divided 1.1 to 1.6 by hazard (mass explosion, "
     "projection, fire, minor hazard and insensitive substances and articles); each also has a "
     "compatibility group for segregation.\nKey words: explosives, class 1"},
    {"Which IMDG class contains gases?", "Class 2", "Class 3", "Class 1", "Class 6.1",
     "IMDG Code Part 2: class 2 covers gases, divided by their main hazard into 2.1 flammable, 2.2 "
     "non-flammable non-toxic and 2.3 toxic gases; the division decides the label and the "
     "segregation.\nKey words: gases, class 2"},
    {"Which IMDG class contains radioactive material?", "Class 7", "Class 6.2", "Class 9",
     "Class 8",
     "IMDG Code Part 2: class 7 radioactive material, with category I-, II- and III-WHITE/YELLOW "
     "labels by the dose rate at the package surface and its transport index.\nKey words: "
     "radioactive, class 7"},
    {"Which IMDG class contains corrosive substances?", "Class 8", "Class 6.1", "Class 5.1",
     "Class 3",
     "IMDG Code Part 2: class 8 substances destroy skin or corrode metals by chemical action; "
     "their label is black and white showing liquid attacking a hand and a metal bar.\nKey words: "
     "corrosive, class 8"},
    {"What does IMDG class 4.3 contain?",
     "Substances which, in contact with water, emit "
     "flammable gases",
     "Substances liable to spontaneous combustion in contact with air", "Flammable solids",
     "Organic peroxides",
     "IMDG Code Part 2: class 4.3 substances react with water to give off flammable gases (for "
     "example calcium carbide giving acetylene), so they are kept dry and water is not used on "
     "them; 4.1 is flammable solids and 4.2 spontaneous combustion.\nKey words: dangerous when "
     "wet"},
    {"What does IMDG class 5.2 contain?", "Organic peroxides", "Oxidizing substances",
     "Toxic substances", "Infectious substances",
     "IMDG Code Part 2: class 5 is divided into 5.1 oxidizing substances, which give off oxygen "
     "and feed a fire, and 5.2 organic peroxides, which are thermally unstable and may decompose "
     "violently, some needing temperature control.\nKey words: organic peroxides"},
    {"What does IMDG class 6.2 contain?", "Infectious substances", "Toxic (poisonous) substances",
     "Radioactive material", "Corrosive substances",
     "IMDG Code Part 2: class 6 is divided into 6.1 toxic substances, harmful if swallowed, "
     "inhaled or absorbed through the skin, and 6.2 infectious substances, which contain pathogens "
     "such as bacteria or viruses.\nKey words: infectious substances"},
    {"Which IMDG packing group indicates the highest danger?", "Packing group I",
     "Packing group II", "Packing group III", "Packing group IV",
     "IMDG Code Part 2: packing group I is for substances presenting great danger, II medium "
     "danger and III minor danger; the group decides the strength of packaging and limits "
     "quantities.\nKey words: packing group"},
    {"Where does a ship find the emergency response procedures for fire and spillage of a "
     "dangerous good?",
     "In the EmS Guide (Emergency Schedules), by the EmS numbers F-x and S-x",
     "In the ship's stability booklet",
     "In the Medical First Aid Guide (MFAG), by the table number given for each UN number",
     "In the IAMSAR Manual",
     "IMO EmS Guide, a supplement to the IMDG Code: each dangerous goods entry in the Dangerous "
     "Goods List carries a fire schedule (F-A to F-J) and a spillage schedule (S-A to S-Z), and "
     "the guide sets out the response for each.\nKey words: EmS, F-A, S-A"},
    {"Which guide gives medical first aid for accidents involving dangerous goods?",
     "The Medical First Aid Guide (MFAG)", "The EmS Guide (Emergency Schedules)",
     "The IAMSAR Manual", "The IMDG Code index",
     "IMO/WHO/ILO Medical First Aid Guide (MFAG), a supplement to the IMDG Code: it gives the "
     "treatment of poisoning and chemical injury by substance group, used with the International "
     "Medical Guide and radio medical advice.\nKey words: MFAG"},
    {"Up to what flashpoint are liquids classed as flammable liquids (class 3) in the IMDG "
     "Code?",
     "Not more than 60 °C closed-cup", "Not more than 23 °C closed-cup", "Not more than 100 °C",
     "Not more than 35 °C open-cup",
     "IMDG Code 2.3.1: class 3 covers liquids with a flashpoint of not more than 60 °C closed-cup; "
     "the lower flashpoints (below 23 °C) and boiling point then fix packing group I, II or III "
     "within the class.\nKey words: flashpoint, class 3"},
};

constexpr Fact kEmergency[] = {
    {"What is the general emergency alarm signal?",
     "Seven or more short blasts followed by one long blast", "One long blast",
     "Continuous ringing of the bell", "Seven or more long blasts followed by one short blast",
     "SOLAS Chapter III regulation 6.4.2 and LSA Code 7.2.1.1: seven or more short blasts followed "
     "by one long blast on the ship's whistle or siren and the electric bell or klaxon call all "
     "persons to the muster stations.\nKey words: general emergency alarm"},
    {"In a Williamson turn, when is the rudder put over to the opposite side?",
     "When the heading has changed 60° from the original course",
     "When the heading has changed 90°", "When the heading has changed 240°",
     "Immediately after the alarm",
     "IAMSAR Manual Volume III: put the rudder hard over to one side, and after a deviation of 60° "
     "from the original course hard over to the other side; when 20° short of the reciprocal "
     "course, midships, so the ship returns along her own track, useful at night or in poor "
     "visibility.\nKey words: Williamson turn"},
    {"In a Scharnow turn, when is the rudder put over to the opposite side?",
     "After the heading has changed 240° from the original course",
     "After the heading has changed 60°",
     "After the heading has changed 120° from the original course", "After 90 seconds",
     "IAMSAR Manual Volume III: the Scharnow turn puts the rudder hard over, and after a deviation "
     "of 240° from the original course hard over to the other side; it brings the ship back into "
     "her wake quickly, but is not effective if the person was lost some time before.\nKey words: "
     "Scharnow turn"},
    {"Which man-overboard manoeuvre is fastest when the person is still in sight close aboard?",
     "The single (Anderson) turn", "The Williamson turn", "The Scharnow turn",
     "An expanding square search",
     "IAMSAR Manual Volume III: in the single (Anderson) turn the rudder goes hard over towards "
     "the casualty and is held until the ship comes round towards the person; it is the fastest "
     "recovery when the person is in sight, but hard to do for a single-screw ship.\nKey words: "
     "Anderson turn, immediate action"},
    {"What is the first action on the bridge when a person is seen falling overboard?",
     "Release the lifebuoy with light and smoke signal, put the rudder over to the side of the "
     "casualty, and raise the alarm",
     "Stop the engines at once, send a lookout aloft and wait for the master's orders before any "
     "turn is made or alarm is given",
     "Reduce speed and call the "
     "company",
     "Call the coast station first",
     "IAMSAR Manual Volume III, man overboard: releasing the lifebuoy marks the position and gives "
     "the person flotation, rudder to the casualty's side swings the stern and propeller clear, "
     "and the alarm brings lookouts and the recovery team.\nKey words: man overboard, immediate "
     "action"},
    {"What does the IAMSAR Manual Volume III contain?",
     "Mobile facilities: guidance for ships and aircraft in search and rescue",
     "Organization and management",
     "Mission coordination: guidance for RCC staff and SAR mission coordinators",
     "Port state control procedures",
     "IAMSAR Manual: Volume I covers organization and management, II mission coordination and III "
     "mobile facilities; SOLAS V/21 requires ships to carry an up-to-date Volume III, which guides "
     "the master acting in distress, as a rescue unit or as on-scene coordinator.\nKey words: "
     "IAMSAR"},
    {"Who coordinates search and rescue operations at the scene?", "The on-scene coordinator (OSC)",
     "The master of the vessel in distress", "The flag state", "The nearest port",
     "IAMSAR Manual: the SAR mission coordinator (SMC) at the rescue coordination centre directs "
     "the whole operation, and designates an on-scene coordinator (OSC), often the master of the "
     "first suitable ship to arrive, to coordinate the units in the search area.\nKey words: OSC, "
     "SMC"},
    {"Which search pattern is most suitable when the location of the search object is known "
     "within close limits?",
     "Expanding square search", "Parallel track search", "Creeping line ahead search",
     "Contour search",
     "IAMSAR Manual: expanding square (SS) for a close datum; sector search (VS) for a "
     "well-defined datum; parallel track for large areas.\nKey words: search patterns"},
    {"Which search pattern suits a large area with uncertain location, covered by one or more "
     "ships?",
     "Parallel track search", "Expanding square search", "Sector search", "Williamson turn",
     "IAMSAR Manual Volume III: the parallel track (sweep) search covers a large area evenly when "
     "the position of the search object is uncertain; several ships can search in line abreast, "
     "each on its own track.\nKey words: parallel track search"},
    {"Which doors or manholes may be fitted in the collision bulkhead below the bulkhead deck?",
     "None: no doors, manholes, access openings or ventilation ducts are allowed there",
     "Hinged watertight doors kept closed at sea",
     "Sliding watertight doors worked from the bridge and kept closed at all times at sea",
     "Bolted manholes for tank access",
     "SOLAS Chapter II-1 regulation 12 (peak and machinery space bulkheads): the collision "
     "bulkhead is the ship's first watertight barrier after a bow impact, so it is kept free of "
     "doors, manholes, access openings and ventilation ducts below the bulkhead deck.\nKey words: "
     "collision bulkhead"},
};

// Seven topic entries. Each holds an id with the "deck." prefix, a title, a null third field and
// one fact table passed whole by name. No separate count is kept here, so adding or removing a
// Fact needs no change in this table. The seven ids all differ. Entries are listed in the order
// deckFacts hands them back, and each fact table appears exactly once.
constexpr TemplateInfo kTemplates[] = {
    {"deck.compass", "Magnetic and gyro compasses", nullptr, kCompass},
    {"deck.radar", "Radar and ARPA", nullptr, kRadar},
    {"deck.ecdis", "ECDIS", nullptr, kEcdis},
    {"deck.weather", "Meteorology", nullptr, kWeather},
    {"deck.cargo", "Cargo care and stowage", nullptr, kCargo},
    {"deck.imdg", "IMDG Code: classes and emergency response", nullptr, kImdg},
    {"deck.emergency", "Emergencies and search and rescue", nullptr, kEmergency},
};

}  // namespace

// Exposes the seven deck topics as a read-only view. The table is a constexpr array in an unnamed
// namespace with static storage, so the view stays valid for the whole program, never changes and
// is never empty. Callers receive compass, radar, ECDIS, meteorology, cargo, IMDG and emergency,
// in that order.
std::span<const TemplateInfo> deckFacts() {
    // The built-in array converts implicitly to std::span, which takes its length, seven, from the
    // array type, so the count follows any entry added above.
    return kTemplates;
}

}  // namespace velmor::bankgen
