// Syllabus of the GMDSS general operator: STCW Code Table A-IV/2 (GMDSS radio operators),
// column "Knowledge, understanding and proficiency".
//
// Each competence lists its knowledge items: a short name, the row in our words, the templates
// and fact lists that serve it here, and the questions written for it. To add a question, add
// one Fact to its item's `facts`:
//     {"Question?", "Correct answer", "Wrong 1", "Wrong 2", "Wrong 3",
//      "Instrument, regulation and one or two sentences of reasoning.\nKey words: ..."},

#include <vector>

#include "templates.h"

namespace velmor::bankgen {

std::span<const Syllabus> gmdssSyllabus() {
    static const std::vector<Syllabus> group = {
        // F1-C1 "Transmit and receive information using GMDSS subsystems and equipment and
        // fulfilling the functional requirements of GMDSS": the table's competence of that
        // name. Its row asks for the Radio Regulations' requirements of the general operator
        // (the first nine items, by subsystem) and six further subjects (the last six).
        {"gmdssc1",
         "A-IV/2",
         {},
         {
             {"GMDSS principles and sea areas",
              "The functional requirements of the GMDSS, sea areas A1 to A4 and the equipment each "
              "requires (SOLAS IV)",
              {"gmdss.areas"},
              {
                  {"To which ships does SOLAS Chapter IV (radiocommunications) apply?",
                   "Passenger ships, and cargo ships of 300 GT and upwards, on international "
                   "voyages",
                   "Cargo ships of 500 GT and upwards on international voyages, but no passenger "
                   "ships",
                   "All ships of 150 GT and upwards, including those on domestic voyages",
                   "Passenger ships only, whatever their size and their voyages",
                   "SOLAS Chapter IV regulation 1: the chapter applies to the ships the Convention "
                   "covers (international voyages, every passenger ship) and to cargo ships of 300 "
                   "GT and upwards, so the 500 GT limit that applies to cargo ships elsewhere in "
                   "SOLAS does not apply to the radio installation.\nKey words: SOLAS IV "
                   "application, 300 GT"},
                  {"A cargo ship is in mid-Atlantic at 40° N, far beyond the range of any VHF or "
                   "MF coast station but within the coverage of a recognized mobile satellite "
                   "service. In which GMDSS sea area is she?",
                   "A3", "A2", "A4", "A1",
                   "SOLAS Chapter IV regulation 2: A3 is the area, excluding A1 and A2, within the "
                   "coverage of a recognized mobile satellite service with continuous alerting. A4 "
                   "is only what lies outside A1, A2 and A3, and A1 and A2 need VHF or MF coast "
                   "station coverage.\nKey words: sea area A3, ocean passage"},
                  {"From where on board must it be possible to initiate the ship's GMDSS distress "
                   "alerts?",
                   "From the position from which the ship is normally navigated",
                   "Only from the radio room, where the main transceivers are fitted",
                   "From the master's cabin and the engine control room",
                   "From any place on deck where a portable VHF can be used",
                   "SOLAS Chapter IV regulation 7.1.1 (VHF DSC), with the same rule for the MF, HF "
                   "and satellite installations in regulations 9 and 10: distress alerts must be "
                   "started from the navigating position, where the officer of the watch is.\nKey "
                   "words: distress alert, navigating position"},
                  {"Which GMDSS functional requirement does a radar SART or an AIS-SART serve?",
                   "Transmitting and receiving signals for locating",
                   "Transmitting ship-to-shore distress alerts by a second, independent means",
                   "Receiving maritime safety information", "Bridge-to-bridge communications",
                   "SOLAS Chapter IV regulation 4.1.6: every ship must be able to transmit and "
                   "receive signals for locating. A SART sends no alert of its own; it shows the "
                   "survivors' position on the radar or AIS display of a searching unit.\nKey "
                   "words: functional requirements, locating, SART"},
                  {"Under SOLAS IV/16, who must be designated on board to have primary "
                   "responsibility for radiocommunications during distress incidents?",
                   "One of the persons qualified for distress and safety radiocommunications",
                   "The chief engineer, who maintains the radio reserve source of energy and its "
                   "batteries",
                   "Whichever officer has the watch when the distress incident begins",
                   "The company security officer, who keeps contact with the ship ashore",
                   "SOLAS Chapter IV regulation 16: every ship carries personnel qualified for "
                   "distress and safety radiocommunications, and one of them is designated to have "
                   "primary responsibility for radiocommunications during distress incidents, so "
                   "that the duty is settled before it is needed.\nKey words: radio personnel, "
                   "SOLAS IV/16"},
                  {"Which GMDSS operator certificate is limited to ships operating in sea area "
                   "A1?",
                   "The Restricted Operator's Certificate (ROC)",
                   "The General Operator's Certificate (GOC)",
                   "The First-class Radio Electronic Certificate",
                   "The Long Range Certificate for pleasure craft",
                   "STCW regulation IV/2 and the ITU Radio Regulations: the GOC covers all sea "
                   "areas, while the ROC covers the equipment and procedures for ships in sea "
                   "area A1 only.\nKey words: ROC, GOC, sea area A1"},
              }},
             {"Radio principles and antennas",
              "Frequency, wavelength and propagation of the MF, HF and VHF bands; antennas; power "
              "ratios in decibels",
              {"radio.wavelength", "radio.quarter_wave", "radio.decibel"},
              {
                  {"How does a VHF signal normally travel between two ships?",
                   "By the space wave, roughly line of sight, a little beyond the horizon",
                   "By the sky wave, reflected by the ionosphere over thousands of miles",
                   "By the ground wave, following the earth's curvature for several hundred miles",
                   "By a duct in the sea surface, whatever the height of the antennas",
                   "Radio propagation (VHF, 30 to 300 MHz, ITU Radio Regulations Article 2): VHF "
                   "is not reflected by the ionosphere and its ground wave dies out quickly, so "
                   "range depends on the heights of both antennas. That is why sea area A1 reaches "
                   "only some tens of miles from a coast station.\nKey words: VHF propagation, "
                   "line of sight"},
                  {"Why do the coast stations of sea area A2 work on MF, around 2 MHz?",
                   "Its ground wave gives reliable coverage well beyond VHF range",
                   "Its sky wave gives reliable worldwide coverage around local noon",
                   "It travels by line of sight only, so it suffers neither fading nor noise",
                   "It needs no antenna tuning on board, whereas VHF always needs a tuner",
                   "Radio propagation and SOLAS IV/2: MF travels as a ground wave that follows the "
                   "earth's surface for a few hundred miles, so an MF coast station with DSC watch "
                   "covers an A2 area well beyond the VHF (A1) range.\nKey words: MF ground wave, "
                   "sea area A2"},
                  {"A ship wants to work a distant HF coast station. Compared with daytime, which "
                   "frequencies usually work better at night?",
                   "Lower HF bands, such as 4 or 6 MHz instead of 16 MHz",
                   "Higher HF bands, such as 22 MHz instead of 8 MHz",
                   "VHF channels, as the ionosphere reflects VHF only at night",
                   "MF 2182 kHz, whose ground wave reaches any distance at night",
                   "HF propagation: HF travels by the sky wave, reflected by the ionosphere. At "
                   "night the ionization falls and so does the highest usable frequency, so lower "
                   "bands are chosen; by day higher bands. That is why the Radio Regulations "
                   "(Appendix 15) give distress frequencies in each HF band.\nKey words: HF "
                   "propagation, sky wave, band choice"},
                  {"Which class of emission is used for MF and HF radiotelephony in the maritime "
                   "mobile service?",
                   "J3E: single sideband, suppressed carrier, upper sideband",
                   "F3E: frequency modulation, as used on the VHF channels",
                   "A3E: amplitude modulation, double sideband with full carrier",
                   "F1B: frequency-shift keying, as used for DSC and NBDP",
                   "Recommendation ITU-R M.1173 (single-sideband transmitters of the maritime "
                   "mobile service), with the frequencies of Radio Regulations Appendix 15: MF/HF "
                   "radiotelephony, including 2182 kHz, uses J3E, single sideband with suppressed "
                   "carrier on the upper sideband. FM is the VHF mode and F1B the DSC and NBDP "
                   "mode; SSB saves power and bandwidth on the long-range bands.\nKey words: J3E, "
                   "single sideband, MF/HF"},
                  {"What does the antenna tuning unit of an MF/HF installation do?",
                   "It matches the antenna to the transmitter on each frequency",
                   "It chooses which HF DSC frequency the scanning receiver listens on next",
                   "It filters the ship's radar pulses out of the MF/HF receiver's input",
                   "It converts the transmitter's output to the EPIRB band at 406 MHz",
                   "MF/HF installation: one wire or whip antenna serves frequencies from 1.6 to "
                   "27.5 MHz, so its impedance changes with frequency; the tuning unit matches it "
                   "on each frequency so that the power reaches the antenna and is not "
                   "reflected.\nKey words: antenna tuning unit, impedance matching"},
                  {"Why does the MF ground wave travel farther over the sea than over land?",
                   "Sea water conducts well, so the wave loses less energy",
                   "The ionosphere is lower over the sea by day",
                   "Land reflects the wave back towards the transmitter",
                   "The sea's surface is flat, so there is no radio horizon",
                   "Radio propagation: the ground wave induces currents in the surface it "
                   "follows; good conductivity of sea water keeps losses low, so MF ranges over "
                   "sea are much greater than over dry land.\nKey words: ground wave, "
                   "conductivity, MF range"},
              }},
             {"Distress and safety frequencies",
              "The frequencies for distress and safety traffic by DSC, radiotelephony and NBDP",
              {"gmdss.frequencies"},
              {
                  {"Under SOLAS IV/12, which radiotelephone listening watch does a ship keep at "
                   "sea, where practicable, besides her DSC watches?",
                   "VHF channel 16", "VHF channel 13", "2182 kHz", "VHF channel 6",
                   "SOLAS IV/12: every ship at sea keeps, where practicable, a continuous "
                   "listening watch on VHF channel 16, at the position from which she is "
                   "normally navigated; the DSC watches of IV/12.1 are kept on channel 70 and the "
                   "MF/HF DSC frequencies fitted.\nKey words: channel 16 watch, SOLAS IV/12"},
                  {"A ship fitted with MF/HF DSC keeps a continuous DSC watch on 2187.5 kHz and "
                   "8414.5 kHz. Which further HF DSC watch does SOLAS IV/12 require?",
                   "One more HF DSC distress frequency, suited to the time and position",
                   "All five HF DSC frequencies at the same time, day and night",
                   "None, since a watch on 8414.5 kHz already covers every HF band",
                   "The HF radiotelephony distress frequency 8291 kHz",
                   "SOLAS IV/12.1.3: on the DSC distress and safety frequencies 2187.5 kHz, "
                   "8414.5 kHz and on at least one of 4207.5, 6312, 12577 or 16804.5 kHz, "
                   "appropriate to the time of day and the ship's position; a scanning receiver "
                   "may be used.\nKey words: HF DSC watch, scanning receiver"},
                  {"A DSC safety call to all ships is received on VHF channel 70. Where does the "
                   "officer listen for the safety message itself?",
                   "On the voice channel named in the DSC call",
                   "On channel 70, where the message follows as voice",
                   "On NAVTEX, which repeats every DSC safety call",
                   "On 2182 kHz, which carries all VHF safety traffic",
                   "ITU Radio Regulations, DSC procedures: a DSC call announces the urgency or "
                   "safety message and names the working frequency or channel; channel 70 is "
                   "used only for digital calls and never for voice.\nKey words: DSC safety "
                   "call, announced channel, channel 70"},
                  {"Why does the operator reduce the VHF transmitter power to 1 W when working a "
                   "nearby station?",
                   "To avoid blocking more distant stations on the same channel",
                   "Because 25 W may be used only for distress traffic",
                   "To make the VHF battery last through the watch",
                   "Because full power distorts the speech of stations at short range",
                   "ITU Radio Regulations: stations use the least power needed for satisfactory "
                   "communication; VHF sets have a 1 W setting, required for certain channels "
                   "and port work, so that a short-range exchange does not block the channel "
                   "over a wide area.\nKey words: VHF low power, 1 W, interference"},
              }},
             {"Digital selective calling",
              "DSC: maritime identities (MMSI), call categories and formats, distress alert, "
              "acknowledgement and relay procedures",
              {"radio.mmsi"},
              {
                  {"What does a DSC distress alert contain?",
                   "The MMSI, the position and its time (UTC), the nature of distress and the mode "
                   "of the follow-on traffic",
                   "The ship's name, call sign, port of registry, cargo and persons on board, in "
                   "free text",
                   "Only the MMSI: the coast station finds the position and nature of distress in "
                   "the registration database",
                   "The MMSI and position only; the nature of distress can be given afterwards by "
                   "voice only",
                   "ITU Radio Regulations Article 32 and Recommendation ITU-R M.493: the DSC "
                   "distress alert identifies the ship (MMSI) and gives her position with its "
                   "time, the nature of distress and whether the distress traffic will follow by "
                   "radiotelephony or NBDP. Name and details follow in the voice message.\nKey "
                   "words: DSC distress alert, contents"},
                  {"An operator sends a DSC distress alert with the distress button alone, without "
                   "choosing a nature of distress. What nature does the alert carry?",
                   "Undesignated distress", "Sinking", "Abandoning ship",
                   "None: the equipment refuses to send it until one is chosen",
                   "Recommendation ITU-R M.493 (DSC equipment) and M.541 (operating procedures): "
                   "when no nature is selected the alert is sent as \"undesignated distress\", "
                   "with the position and time from the navigation input, so that an alert is "
                   "never delayed by the menu.\nKey words: undesignated distress, DSC"},
                  {"A ship's MF DSC distress alert is not acknowledged. What does the DSC "
                   "equipment do?",
                   "Repeats the alert automatically after a random delay of 3.5 to 4.5 minutes",
                   "Repeats the alert at once and continuously until the operator stops it",
                   "Sends nothing more until the operator starts a new alert by hand",
                   "Hands the alert over to the satellite EPIRB, which then starts to transmit",
                   "Recommendation ITU-R M.541: an unacknowledged DSC distress alert is repeated "
                   "automatically after a random delay of 3.5 to 4.5 minutes until it is "
                   "acknowledged or cancelled. The random delay keeps alerts of two ships from "
                   "colliding each time.\nKey words: DSC, automatic repetition"},
                  {"A ship in sea area A2 receives an MF DSC distress alert from a vessel nearby. "
                   "How should she normally acknowledge it?",
                   "By radiotelephony on 2182 kHz, and inform a coast station or RCC",
                   "By a DSC acknowledgement on 2187.5 kHz, with no further action",
                   "By a DSC distress relay to all ships on 2187.5 kHz",
                   "By NBDP on 2174.5 kHz, the follow-on mode for every alert",
                   "ITU Radio Regulations Article 32 and the IMO procedures for responding to DSC "
                   "distress alerts: ships acknowledge by radiotelephony on the associated "
                   "frequency and inform the shore. A DSC acknowledgement is left to coast "
                   "stations (a ship sends one only when an RCC or coast station tells her to), "
                   "because it stops the alert's automatic repetition.\nKey words: "
                   "acknowledgement, DSC distress alert"},
                  {"Under the Radio Regulations, when does a ship that learns of another ship in "
                   "distress transmit a distress alert relay?",
                   "When that ship cannot alert herself, or the relaying master judges more help "
                   "is needed",
                   "Whenever she hears a distress alert, whether or not a coast station has "
                   "already acknowledged it",
                   "Only when the ship in distress asks her by name to relay the alert",
                   "Only after a coast station has acknowledged the first alert by DSC",
                   "ITU Radio Regulations Article 32: a station that learns that a mobile unit is "
                   "in distress transmits a distress alert relay when the unit cannot alert "
                   "herself, or when the master of the relaying ship considers that further help "
                   "is necessary. Relaying every alert would flood the channels.\nKey words: "
                   "distress alert relay"},
                  {"What does the \"subsequent communications\" part of a DSC distress alert tell "
                   "the stations that receive it?",
                   "Whether the distress traffic that follows will be by radiotelephony or NBDP",
                   "Which coast station the ship has chosen to acknowledge her alert",
                   "The channel that her portable VHF sets will use in the survival craft",
                   "The kind of help the ship needs, such as a tow or a doctor",
                   "Recommendation ITU-R M.493 and Radio Regulations Article 32: the alert names "
                   "the mode of the follow-on traffic, so that receiving stations listen on the "
                   "associated radiotelephony or NBDP frequency of the same band (for example 2182 "
                   "kHz after 2187.5 kHz).\nKey words: DSC, subsequent communications"},
                  {"Which DSC call category does a coast station use to announce a navigational "
                   "warning or an important meteorological warning?",
                   "Safety", "Urgency", "Routine", "Distress relay",
                   "ITU Radio Regulations, DSC categories: distress for grave and imminent "
                   "danger, urgency for the safety of a ship or person, safety for navigational "
                   "and meteorological warnings; the message itself follows by voice or NBDP on "
                   "the frequency announced.\nKey words: DSC categories, safety call"},
                  {"Which DSC calls may be addressed to \"all ships\"?",
                   "Only distress, urgency and safety calls",
                   "Any call, including routine calls to find a ship",
                   "Only distress alerts, never urgency or safety calls",
                   "Only routine calls, since distress alerts need no address",
                   "ITU Radio Regulations and Recommendation ITU-R M.541: all-ships DSC calls are "
                   "limited to distress, urgency and safety, so that alarms on every bridge sound "
                   "only for traffic that concerns safety; routine calls are addressed to one "
                   "station or group.\nKey words: all ships call, DSC, priority"},
              }},
             {"VHF, MF and HF radiotelephony",
              "Operating VHF, MF and HF radiotelephone equipment: channels, working procedure, "
              "distress, urgency and safety calls",
              {"radio.vhf_channel"},
              {
                  {"What does the urgency signal PAN PAN announce?",
                   "A very urgent message about the safety of a ship, aircraft or person",
                   "Grave and imminent danger to a ship, with a request for immediate assistance",
                   "An important navigational or meteorological warning",
                   "The end of distress traffic on the frequency in use",
                   "ITU Radio Regulations Article 33: the urgency signal shows that the station "
                   "has a very urgent message about the safety of a mobile unit or a person. Grave "
                   "and imminent danger calls for MAYDAY (Article 32); warnings take "
                   "SECURITE.\nKey words: urgency signal, PAN PAN"},
                  {"In the radiotelephone distress call, how is the ship in distress identified?",
                   "Her name spoken three times, then her call sign and MMSI",
                   "Her MMSI spoken three times, then her name once",
                   "Her call sign spelt once in the phonetic alphabet, and nothing more",
                   "Her name and port of registry, each spoken twice, then her position",
                   "ITU Radio Regulations Article 32: the distress call is MAYDAY (three times), "
                   "THIS IS, the ship's name (three times), her call sign or other identification "
                   "and her MMSI (if the alert was sent by DSC). The position belongs to the "
                   "distress message that follows.\nKey words: distress call, radiotelephony"},
                  {"How does a ship begin a radiotelephone call that relays a distress message for "
                   "another vessel?",
                   "MAYDAY RELAY, spoken three times", "MAYDAY, spoken three times",
                   "PAN PAN RELAY, spoken three times", "SECURITE RELAY, spoken three times",
                   "ITU Radio Regulations Article 32: a distress relay call begins MAYDAY RELAY "
                   "(three times), then ALL STATIONS or the coast station's name, THIS IS and the "
                   "relaying ship's name. MAYDAY alone would claim that the caller herself is in "
                   "distress.\nKey words: MAYDAY RELAY, distress relay"},
                  {"How does a station end its radiotelephone acknowledgement of receipt of a "
                   "distress message?",
                   "With the word RECEIVED followed by the signal MAYDAY",
                   "With SEELONCE MAYDAY, to keep the frequency clear",
                   "With the words MAYDAY RELAY and its own call sign",
                   "With the procedure word OUT, as at the end of any routine call",
                   "ITU Radio Regulations Article 32: the acknowledgement is MAYDAY, the name and "
                   "call sign or MMSI of the ship in distress, THIS IS, the acknowledging "
                   "station's name and call sign, RECEIVED, MAYDAY.\nKey words: acknowledgement of "
                   "distress, RECEIVED MAYDAY"},
                  {"Which details does a radiotelephone distress message give after the ship's "
                   "identification?",
                   "Her position, the nature of distress and the assistance required",
                   "Her next port, her ETA there and the cargo she carries",
                   "The time of her DSC alert and the MMSI of the coast station that acknowledged "
                   "it",
                   "Her gross tonnage, flag State, owner's address and P&I club",
                   "ITU Radio Regulations Article 32: the distress message gives MAYDAY, the "
                   "ship's name, call sign and MMSI, then her position, the nature of distress, "
                   "the kind of assistance required and any other useful information such as "
                   "persons on board.\nKey words: distress message, contents"},
                  {"What does the squelch control of a VHF set do?",
                   "It mutes the receiver's noise when no signal is present",
                   "It increases the transmitter power for distant stations",
                   "It selects the dual-watch channel automatically",
                   "It filters out every signal weaker than the one on channel 16",
                   "VHF operation: the squelch is set just past the point where the noise "
                   "stops, so weak signals still open it; set too high, it keeps the receiver "
                   "silent and weak distress calls can be missed.\nKey words: squelch, VHF "
                   "receiver"},
                  {"Why does a ship's VHF usually reach a coast station farther away than another "
                   "ship?",
                   "The coast station's antenna is mounted much higher",
                   "Coast stations transmit on a different, longer-range band",
                   "VHF signals follow the coastline by ground wave",
                   "Ships' VHF sets are limited to 1 W when calling other ships",
                   "Radio propagation: VHF travels roughly line of sight, so range depends on the "
                   "heights of both antennas; a high coast station antenna gives 30 nautical "
                   "miles or more, ship to ship often about 15 to 20.\nKey words: VHF range, "
                   "antenna height, line of sight"},
                  {"What does the dual-watch function of a VHF set do?",
                   "It monitors channel 16 while the set listens on another selected channel",
                   "It transmits on two channels at once for distress traffic",
                   "It keeps a DSC watch on channel 70 and replaces the DSC receiver",
                   "It doubles the transmitter's power for long-range calls",
                   "VHF operation: dual watch samples channel 16 and a second channel in turn, "
                   "so calls on 16 are not missed while working; it does not replace the "
                   "dedicated channel 70 DSC watch receiver required by SOLAS IV/12.\nKey "
                   "words: dual watch, channel 16"},
              }},
             {"Satellite communications",
              "Recognised mobile satellite services: ship earth stations, distress alerts and "
              "priority messages",
              {},
              {
                  {"Besides Inmarsat, which mobile satellite service did IMO recognize for use in "
                   "the GMDSS in 2018, with coverage that includes the polar regions?",
                   "Iridium", "Cospas-Sarsat", "Globalstar", "Thuraya",
                   "SOLAS Chapter IV regulation 2 defines a recognized mobile satellite service as "
                   "one recognized by IMO. IMO recognized Iridium by resolution MSC.451(99) in "
                   "2018; its low-orbit satellites cover the whole globe. Cospas-Sarsat carries "
                   "EPIRB alerts only and is not a two-way service; Globalstar and Thuraya are not "
                   "recognized. (The BeiDou Message Service System was recognized in 2022 for a "
                   "limited area of East Asia only.)\nKey words: recognized mobile satellite "
                   "service, Iridium"},
                  {"Why can an Inmarsat ship earth station not be relied on in the polar regions?",
                   "Its geostationary satellites are too low above the horizon beyond about 70° of "
                   "latitude",
                   "The ITU Radio Regulations forbid satellite distress alerting beyond 60° of "
                   "latitude",
                   "Sea ice under the ship absorbs the 1.6 GHz signal to the satellite",
                   "Its satellites circle the poles and leave gaps only near the equator",
                   "SOLAS IV/2 and the sea area definitions: Inmarsat's satellites are "
                   "geostationary over the equator, so in high latitudes they are low on the "
                   "horizon or below it. Sea area A4, or coverage by a low-orbit service, begins "
                   "there.\nKey words: geostationary satellite, polar coverage"},
                  {"What kind of service does an Inmarsat-C ship earth station give?",
                   "Store-and-forward text and data messages, with distress alerting",
                   "Real-time voice calls with distress priority, but no text messages",
                   "HF radiotelex relayed through a satellite, in real time",
                   "Reception of 406 MHz EPIRB alerts from ships nearby",
                   "SOLAS IV/10 and the Inmarsat-C system: messages are sent to the land earth "
                   "station and forwarded from there, not in real time; the terminal also sends "
                   "distress alerts and receives EGC (SafetyNET) broadcasts.\nKey words: "
                   "Inmarsat-C, store and forward"},
                  {"In which radio band do Inmarsat ship earth stations transmit and receive?",
                   "L-band, around 1.5 and 1.6 GHz", "X-band, around 9 GHz",
                   "S-band, around 3 GHz like a 10 cm radar", "VHF, around 156 to 162 MHz",
                   "Inmarsat system (SOLAS IV/10): ship earth stations receive around 1.5 GHz and "
                   "transmit around 1.6 GHz, in the L-band, which passes the atmosphere and rain "
                   "with little loss and allows small antennas.\nKey words: L-band, Inmarsat"},
                  {"A ship's DSC and satellite equipment has no automatic position input. At what "
                   "interval must the position in it be updated by hand while the ship is under "
                   "way?",
                   "At intervals not exceeding 4 hours", "At intervals not exceeding 8 hours",
                   "At intervals not exceeding 12 hours", "Once a day, at noon",
                   "SOLAS Chapter IV regulation 18: equipment able to include the position in a "
                   "distress alert is fed automatically from a navigation receiver; where it is "
                   "not, position and time are updated by hand at intervals not exceeding 4 hours "
                   "while under way, so an alert's position is never more than 4 hours old.\nKey "
                   "words: position "
                   "updating, SOLAS IV/18"},
                  {"Where is a distress alert sent from a ship earth station delivered?",
                   "Through the satellite service's land earth station to an associated RCC",
                   "To all ships within 500 nm, by an automatic EGC broadcast from the satellite",
                   "To the ship's owner and flag State, who then inform an RCC",
                   "To the nearest MF coast station, which acknowledges it by DSC",
                   "SOLAS IV/10 and the IAMSAR Manual: a satellite distress alert has priority "
                   "through the system and is routed by the land earth station to its associated "
                   "RCC, which acknowledges it and may alert ships in the area by an EGC SAR "
                   "broadcast.\nKey words: satellite distress alert, RCC"},
              }},
             {"Maritime safety information: NAVTEX and EGC",
              "Receiving maritime safety information by NAVTEX and by enhanced group calling: "
              "message types, station identities, programming",
              {},
              {
                  {"Under the current NAVTEX Manual, what does message type L carry?",
                   "Navigational warnings additional to those under type A",
                   "Search and rescue information and piracy warnings for the area",
                   "Pilot and VTS service messages for the coastal area",
                   "Meteorological forecasts for the coastal area",
                   "IMO NAVTEX Manual, subject indicator characters (B2): A navigational warnings, "
                   "B meteorological warnings, C ice reports, D SAR information and piracy "
                   "warnings, E forecasts, F pilot and VTS messages, L navigational warnings "
                   "additional to A. Like A, B and D, type L should not be rejected by the "
                   "receiver.\nKey words: NAVTEX, message type L"},
                  {"What does NAVTEX message type Z mean?", "No message on hand",
                   "Test transmission of the station", "Cancellation of an earlier warning",
                   "Special service allocated by the NAVTEX Coordinating Panel",
                   "IMO NAVTEX Manual: subject indicator Z means \"no messages on hand\" (QRU), "
                   "sent when a station has nothing to broadcast in its slot.\nKey words: NAVTEX, "
                   "type Z"},
                  {"A NAVTEX message begins ZCZC FA12. What does the letter A show?",
                   "The subject: a navigational warning",
                   "The identity of the transmitting station", "The serial number of the message",
                   "That the message must be printed even if received before",
                   "IMO NAVTEX Manual: the identifier is B1 (transmitter identity, here F), B2 "
                   "(subject indicator, here A: navigational warning) and B3B4 (serial number, "
                   "here 12). The receiver selects stations by B1 and subjects by B2.\nKey words: "
                   "NAVTEX identifier, B1 B2 B3 B4"},
                  {"What does a NAVTEX receiver do with a message whose serial number (B3B4) is "
                   "00?",
                   "Prints it each time it is received, whatever the settings",
                   "Rejects it, because 00 marks a test transmission",
                   "Prints it only if its subject type has been selected",
                   "Stores it without printing, as a cancelled warning",
                   "IMO NAVTEX Manual and the NAVTEX receiver performance standards: serial number "
                   "00 is reserved for vital messages and not used for routine ones; the receiver "
                   "always prints such a message and never suppresses it as already received.\nKey "
                   "words: NAVTEX, serial number 00"},
                  {"How do NAVTEX stations share the single frequency 518 kHz without interfering "
                   "with each other?",
                   "Each station transmits only in its own 10-minute slots, every 4 hours",
                   "Each station transmits on its own small offset from 518 kHz",
                   "Stations transmit in turn, but only when a ship asks for a broadcast by DSC",
                   "Only one station in each NAVAREA transmits, for the whole area",
                   "IMO NAVTEX Manual: NAVTEX is time-shared; each station has a 10-minute slot "
                   "every 4 hours, and stations with the same slot are far enough apart, with "
                   "limited power, not to interfere.\nKey words: NAVTEX, time sharing, 518 kHz"},
                  {"Why must the position in an EGC receiver be kept up to date?",
                   "It uses the position to select messages addressed to the area the ship is in",
                   "It reports the ship's position back to the RCC with every message it receives",
                   "It sets its clock from the time zone of the position entered",
                   "It uses the position to choose the NAVTEX stations to be printed",
                   "International SafetyNET Services Manual, Iridium SafetyCast Service Manual and "
                   "SOLAS IV/7.1.5: EGC messages are addressed "
                   "to NAVAREAs, coastal warning areas or circular and rectangular areas, for "
                   "example around a distress; the receiver prints those that include its "
                   "position, so a wrong position loses them.\nKey words: EGC, area addressing"},
                  {"Into how many NAVAREAs is the world divided for the World-Wide Navigational "
                   "Warning Service?",
                   "21", "16", "13", "17",
                   "IMO resolution A.706(17), as amended: 21 NAVAREAs (I to XXI), five of them "
                   "(XVII to XXI) in the Arctic since 2011; the METAREAs of the WMO use the same "
                   "areas.\nKey words: NAVAREA, WWNWS"},
                  {"Which service brings NAVAREA warnings and METAREA forecasts to a ship in "
                   "mid-ocean, beyond NAVTEX range?",
                   "Enhanced group calling (EGC) over a recognized mobile satellite service",
                   "NAVTEX on 490 kHz, broadcast in the national language",
                   "VHF DSC all-ships calls from the nearest coast stations",
                   "AIS safety-related broadcast messages from shore stations",
                   "SOLAS Chapter IV regulation 7.1.5 and the Joint IMO/IHO/WMO Manual on Maritime "
                   "Safety Information: MSI for ocean areas is broadcast by EGC (SafetyNET, and "
                   "Iridium's SafetyCast); NAVTEX covers only coastal waters within some hundreds "
                   "of miles of its stations.\nKey words: EGC, NAVAREA, METAREA"},
                  {"Why does the officer set the NAVTEX receiver to take only the stations that "
                   "cover the ship's area and route?",
                   "To avoid a flood of irrelevant messages while missing none for his area",
                   "Because a receiver can hold the messages of only one station",
                   "Because stations outside the area transmit on another frequency",
                   "Because the message types A, B, D and L are sent only by the nearest station",
                   "IMO NAVTEX Manual: each station's coverage area is published; selecting the "
                   "stations (B1 characters) for the area and passage keeps the messages "
                   "relevant, while types A, B, D and L from selected stations cannot be "
                   "rejected.\nKey words: NAVTEX station selection, coverage area"},
              }},
             {"EPIRB and SART",
              "Satellite EPIRBs (COSPAS-SARSAT), radar SARTs and AIS-SARTs: operation, testing and "
              "maintenance",
              {},
              {
                  {"Under SOLAS IV/7, which locating device must every ship carry?",
                   "A search and rescue locating device working in the 9 GHz band or on the AIS "
                   "frequencies",
                   "A 121.5 MHz personal locator beacon for every person on board, worn on the "
                   "lifejacket",
                   "A passive radar reflector on each lifeboat, and no electronic device",
                   "An Inmarsat-C terminal in each survival craft",
                   "SOLAS Chapter IV regulation 7.1.3: a search and rescue locating device capable "
                   "of operating either in the 9 GHz band (radar SART) or on frequencies dedicated "
                   "for AIS (AIS-SART). Chapter III/6 sets how many are carried.\nKey words: SART, "
                   "AIS-SART, SOLAS IV/7"},
                  {"How does an activated AIS-SART appear to ships nearby?",
                   "As an AIS target with a SART symbol, at its own GNSS position",
                   "As a line of 12 dots on an X-band radar, extending beyond its position",
                   "As a DSC distress alert on channel 70 giving its MMSI",
                   "As a 121.5 MHz homing tone heard on the ship's VHF direction finder only",
                   "IMO performance standards for AIS-SARTs (resolution MSC.246(83)): the AIS-SART "
                   "sends AIS position reports from its built-in GNSS receiver, with an identity "
                   "beginning 970; the 12 dots belong to the radar SART.\nKey words: AIS-SART, "
                   "display"},
                  {"How long must the battery of a radar SART last under its IMO performance "
                   "standard?",
                   "96 hours on standby, then 8 hours of responding",
                   "48 hours on standby, then 24 hours of responding",
                   "8 hours on standby, then 96 hours of responding",
                   "24 hours in all, standby and responding together",
                   "IMO resolution A.802(19), performance standards for survival craft radar "
                   "SARTs: enough capacity for 96 hours in standby and then 8 hours of "
                   "transmission while continuously interrogated, as survivors may wait days for a "
                   "searching radar.\nKey words: SART, battery, 96 hours"},
                  {"For how long must a 406 MHz satellite EPIRB operate once activated?",
                   "At least 48 hours", "At least 24 hours", "At least 96 hours",
                   "At least 8 hours",
                   "IMO performance standards for float-free 406 MHz EPIRBs (resolution A.810(19), "
                   "now MSC.471(101)): the battery powers the beacon for at least 48 hours, enough "
                   "for satellite detection and for homing by SAR units.\nKey words: EPIRB, "
                   "battery, 48 hours"},
                  {"What frees a float-free EPIRB from its bracket when the ship sinks?",
                   "A hydrostatic release unit, which works before it reaches a depth of 4 m",
                   "A salt-water switch in the bracket, which works as soon as spray reaches it",
                   "A timer that starts when the ship's main power fails",
                   "A radio signal from the DSC controller on the bridge",
                   "IMO resolution A.662(16), performance standards for float-free release and "
                   "activation arrangements: the release works automatically before a depth of 4 "
                   "m, the EPIRB floats up and switches itself on.\nKey words: hydrostatic release "
                   "unit, float-free EPIRB"},
                  {"How does a 406 MHz EPIRB's alert reach a rescue coordination centre?",
                   "Via Cospas-Sarsat satellites, a ground station (LUT) and a mission control "
                   "centre",
                   "Via the Inmarsat land earth station that the ship last logged in to for EGC",
                   "Via the nearest VHF coast station, which hears it on channel 70",
                   "Via ships in range, which relay it automatically by DSC",
                   "SOLAS IV/7.1.6 and the Cospas-Sarsat system: satellites pick up the 406 MHz "
                   "burst, a local user terminal (LUT) processes it and a mission control centre "
                   "passes the alert to the RCC responsible for the position.\nKey words: "
                   "Cospas-Sarsat, LUT, MCC"},
                  {"Which check belongs in the routine on-board inspection of a float-free EPIRB?",
                   "Its self-test, and the expiry dates of its battery and hydrostatic release",
                   "A live 406 MHz transmission for one minute, to confirm the RCC receives it",
                   "Switching it on in a tank of water to prove that it floats and activates",
                   "Opening it to measure the battery voltage with a multimeter",
                   "SOLAS IV/15.9 and the IMO guidelines on annual testing of 406 MHz EPIRBs "
                   "(MSC/Circ.1040, now MSC.1/Circ.1040/Rev.2): the beacon is checked in its "
                   "self-test mode, with the expiry dates of battery and release; a live "
                   "transmission "
                   "would be a false distress alert, and opening the sealed beacon may spoil its "
                   "watertightness.\nKey words: EPIRB, routine check"},
                  {"Under SOLAS IV/15, at what maximum interval must a satellite EPIRB undergo "
                   "shore-based maintenance?",
                   "5 years", "12 months", "2 years", "10 years",
                   "SOLAS IV/15.9: satellite EPIRBs are tested at intervals not exceeding 12 "
                   "months for all aspects of operational efficiency, and undergo maintenance "
                   "at an approved shore-based facility at intervals not exceeding 5 years "
                   "(guidelines in MSC/Circ.1039).\nKey words: EPIRB, shore-based "
                   "maintenance, 5 years"},
                  {"Under its IMO performance standard, from what distance must a radar SART "
                   "1 m above the sea be detected by a ship's radar with its antenna 15 m high?",
                   "At least 5 nautical miles", "At least 2 nautical miles",
                   "At least 12 nautical miles", "At least 30 nautical miles",
                   "IMO performance standards for survival craft radar transponders (A.802(19), "
                   "as amended): detection by a navigational radar at 15 m from at least 5 "
                   "nautical miles, and by an airborne radar at 3,000 ft from at least 30 "
                   "nautical miles; a higher mounting increases the range.\nKey words: radar "
                   "SART, detection range"},
              }},
             {"Power supplies and radio records",
              "Reserve sources of energy and batteries; the radio log and the use of UTC",
              {"elec.battery", "nav.zone_time"},
              {
                  {"Within what time must the automatic charger bring the radio installation's "
                   "reserve batteries back to their required minimum capacity?",
                   "10 hours", "6 hours", "1 hour", "24 hours",
                   "SOLAS Chapter IV regulation 13: where the reserve source is a rechargeable "
                   "battery, an automatic charger must recharge it to the minimum capacity within "
                   "10 hours. 1 and 6 hours are the periods the reserve source must supply the "
                   "installation.\nKey words: reserve source, battery charger, 10 hours"},
                  {"How often must the capacity of the radio installation's reserve batteries be "
                   "checked?",
                   "At intervals not exceeding 12 months, when the ship is not at sea",
                   "At every 5-yearly shore-based maintenance of the EPIRB",
                   "Daily at sea, by a full discharge of the batteries",
                   "Only when the batteries are renewed",
                   "SOLAS Chapter IV regulation 13: the capacity of the battery or batteries is "
                   "checked by an appropriate method at intervals not exceeding 12 months, when "
                   "the ship is not at sea, because a discharge test leaves the ship without a "
                   "full reserve for a time.\nKey words: battery capacity check, SOLAS IV/13"},
                  {"What must the reserve source of energy of the GMDSS installation be "
                   "independent of?",
                   "The ship's propelling power and the ship's electrical system",
                   "The radio installation that it supplies and its antennas",
                   "Only the main source of power; it may be the emergency generator itself",
                   "Only the propelling power; it may be fed through the main switchboard",
                   "SOLAS Chapter IV regulation 13: the reserve source supplies the radio "
                   "installation when the main and emergency sources fail, so it must be "
                   "independent of the propelling power and of the ship's electrical system.\nKey "
                   "words: reserve source of energy, independence"},
                  {"For how long must the emergency source of electrical power of a cargo ship be "
                   "able to supply the GMDSS radio installation?",
                   "18 hours", "36 hours", "6 hours", "3 hours",
                   "SOLAS Chapter II-1 regulation 43 (cargo ships): the emergency source supplies "
                   "the VHF, MF, MF/HF and ship earth station installations for 18 hours; for "
                   "passenger ships regulation 42 requires 36 hours.\nKey words: emergency source, "
                   "18 hours, radio installation"},
                  {"What must be recorded in the ship's GMDSS radio record (log)?",
                   "All incidents of the radio service that appear important to safety of life at "
                   "sea",
                   "Only the distress alerts that the ship herself has transmitted, with their "
                   "times",
                   "All commercial calls and their durations, so that the accounting authority can "
                   "bill them",
                   "Only the daily battery voltages and the weekly DSC test calls",
                   "SOLAS Chapter IV regulation 17: a record is kept, as the Radio Regulations "
                   "require, of all incidents connected with the radiocommunication service which "
                   "appear to be of importance to safety of life at sea, including distress, "
                   "urgency and safety traffic received.\nKey words: radio log, SOLAS IV/17"},
                  {"Which time is used for entries in the GMDSS radio log and in distress "
                   "messages?",
                   "UTC", "Ship's time", "Zone time of the ship's position",
                   "Local time of the nearest coast station",
                   "ITU Radio Regulations Article 2 (dates and times): the international radio "
                   "services use Coordinated Universal Time, so that stations in different time "
                   "zones, the RCC and the log agree on when an alert was sent.\nKey words: UTC, "
                   "radio log"},
              }},
             {"SAR radiocommunications",
              "Search and rescue radiocommunications, including the procedures of the IAMSAR "
              "Manual",
              {},
              {
                  {"During distress traffic, which signal does the station in control of the "
                   "traffic use to impose silence on interfering stations?",
                   "SEELONCE MAYDAY", "SEELONCE FEENEE", "PRU-DONCE", "MAYDAY RELAY",
                   "ITU Radio Regulations Article 32: the station in distress or the station "
                   "controlling the distress traffic imposes silence with SEELONCE MAYDAY. "
                   "SEELONCE FEENEE and PRU-DONCE end or relax the silence; MAYDAY RELAY begins a "
                   "relay.\nKey words: SEELONCE MAYDAY, radio silence"},
                  {"What does PRU-DONCE mean when sent during distress traffic?",
                   "Restricted working may be resumed on the frequency",
                   "Distress traffic has ended and normal working may be resumed",
                   "All stations must keep silence on the frequency",
                   "The ship in distress has been found and assisted",
                   "ITU Radio Regulations Article 32: PRU-DONCE tells stations that restricted "
                   "working may resume while distress traffic is still going on; SEELONCE FEENEE "
                   "is sent when the distress traffic has ended.\nKey words: PRU-DONCE, restricted "
                   "working"},
                  {"Which station sends SEELONCE FEENEE, and when?",
                   "The station that controlled the distress traffic, when that traffic has ended",
                   "Any ship nearby, as soon as the first SAR unit has arrived on scene",
                   "The coast station nearest the scene, as soon as it has acknowledged the alert "
                   "by DSC",
                   "The RCC, when it receives the first situation report from the scene",
                   "ITU Radio Regulations Article 32: when distress traffic has ceased, the "
                   "station that controlled it sends a message on the distress frequencies ending "
                   "with SEELONCE FEENEE, and normal working may resume.\nKey words: SEELONCE "
                   "FEENEE, end of distress traffic"},
                  {"To whom does the on-scene coordinator send situation reports (SITREPs) during "
                   "a search?",
                   "The SAR mission coordinator at the RCC",
                   "The aircraft coordinator, who forwards them to the ships",
                   "The flag State of the ship in distress",
                   "Every ship in the search area, by a DSC all-ships call",
                   "IAMSAR Manual Volume III: the OSC coordinates the units on scene and reports "
                   "regularly by SITREPs to the SAR mission coordinator (SMC), who directs the "
                   "whole operation from the RCC.\nKey words: SITREP, OSC, SMC"},
                  {"Ships reach a distress scene before the RCC has designated an on-scene "
                   "coordinator. Who takes on the duties of OSC?",
                   "The first ship to arrive, until an OSC is designated",
                   "The largest ship present, whatever time she arrived",
                   "The ship in distress, as she controls the distress traffic",
                   "Nobody: the ships wait for the RCC's designation before searching",
                   "IAMSAR Manual Volume III: until an OSC is designated, the first facility to "
                   "arrive on scene assumes the OSC's duties, so that the search starts "
                   "coordinated; the RCC may later designate another unit.\nKey words: OSC, first "
                   "on scene"},
                  {"Which volume of the IAMSAR Manual must every ship carry under SOLAS?",
                   "Volume III, Mobile facilities", "Volume I, Organization and management",
                   "Volume II, Mission coordination", "All three volumes, kept up to date",
                   "SOLAS Chapter V regulation 21.2: ships carry an up-to-date copy of Volume III "
                   "of the IAMSAR Manual, written for ships and aircraft taking part in SAR; "
                   "Volumes I and II are for SAR services ashore.\nKey words: IAMSAR Volume III, "
                   "SOLAS V/21"},
                  {"A master receives a distress alert but finds it impossible or unreasonable to "
                   "go to the assistance of the persons in distress. What must he do?",
                   "Enter the reason in the log-book and inform the SAR service",
                   "Nothing further, as long as he does not acknowledge the alert",
                   "Send a DSC distress relay to all ships and continue his voyage",
                   "Ask the ship's owners for permission before taking any action",
                   "SOLAS Chapter V regulation 33.1: a master who cannot proceed, or judges it "
                   "unreasonable or unnecessary, enters the reason in the log-book and informs the "
                   "appropriate SAR service, so that the RCC can plan with the ships that do "
                   "go.\nKey words: SOLAS V/33, obligation to assist"},
              }},
             {"False distress alerts",
              "Preventing false distress alerts and mitigating the effects of one sent",
              {},
              {
                  {"A DSC distress alert has been sent by mistake on 2187.5 kHz. On which "
                   "frequency is it cancelled by voice?",
                   "2182 kHz", "2187.5 kHz", "2174.5 kHz", "VHF channel 16",
                   "IMO resolution A.814(19), guidelines for the avoidance of false distress "
                   "alerts: reset the equipment, tune to the radiotelephony frequency of the band "
                   "used (2182 kHz for MF DSC) and cancel the alert to all stations.\nKey words: "
                   "false alert, cancellation, 2182 kHz"},
                  {"A false DSC distress alert went out on the 8 and 12 MHz HF DSC frequencies. "
                   "Where is it cancelled by voice?",
                   "On the radiotelephony distress frequency of each band used: 8291 and 12290 kHz",
                   "On 2182 kHz only, which every coast station keeps watch on",
                   "On 8414.5 and 12577 kHz, the DSC frequencies that were used",
                   "On VHF channel 16 only, as the nearest coast station will relay it",
                   "IMO resolution A.814(19): after a false HF DSC alert the operator tunes to the "
                   "radiotelephony distress and safety frequency in each band on which the alert "
                   "was sent (Radio Regulations Appendix 15) and cancels it there.\nKey words: "
                   "false alert, HF, cancellation"},
                  {"How is the voice cancellation of a false distress alert addressed?",
                   "ALL STATIONS, spoken three times", "MAYDAY, spoken three times",
                   "PAN PAN, spoken three times", "SECURITE, spoken three times",
                   "IMO resolution A.814(19) and Radio Regulations Article 32: the cancellation is "
                   "a broadcast to all stations; MAYDAY would start a new distress call.\nKey "
                   "words: false alert, ALL STATIONS"},
                  {"What does the voice cancellation of a false DSC distress alert give?",
                   "The ship's name, call sign and MMSI, and that the alert is cancelled",
                   "The nature of distress and the assistance that the ship no longer needs",
                   "Only the MMSI, as the receiving sets already show the ship's name",
                   "The RCC's identity and the reference number of the case it opened",
                   "IMO resolution A.814(19): the broadcast to all stations gives the ship's name, "
                   "call sign and DSC number (MMSI) and cancels the false alert, so that coast "
                   "stations and ships can match it to the alert they received.\nKey words: false "
                   "alert, cancellation message"},
                  {"A ship's satellite EPIRB has been activated by accident. What must be done?",
                   "Inform the nearest coast station or RCC at once and cancel the alert",
                   "Switch it off and say nothing, as one burst does not reach an RCC",
                   "Leave it on until a SAR unit arrives, as only a SAR unit may reset it",
                   "Send a DSC distress alert as well, so the RCC sees that it is genuine",
                   "IMO resolution A.814(19): if an EPIRB is activated by accident, the ship "
                   "contacts the nearest coast station, coast earth station or RCC and cancels the "
                   "distress alert; the first burst may already have been detected.\nKey words: "
                   "false alert, EPIRB"},
                  {"Why must a 406 MHz EPIRB be registered, and its registration kept up to date?",
                   "So that an RCC can identify the ship from the beacon's code and check the "
                   "alert",
                   "So that the satellites can warn the ship by EGC when its battery is about to "
                   "expire",
                   "So that its 121.5 MHz homing signal carries the owner's address",
                   "So that coast stations can test it remotely each month",
                   "SOLAS Chapter IV regulation 5-1: GMDSS identities are registered and the data "
                   "made available to RCCs at all times. With it an RCC can call the ship or her "
                   "owners and clear a false alert before SAR units are sent.\nKey words: EPIRB "
                   "registration, false alert"},
              }},
             {"Ship reporting systems",
              "Ship reporting systems",
              {},
              {
                  {"Which describes AMVER?",
                   "A voluntary worldwide ship reporting system run by the US Coast Guard for SAR",
                   "A mandatory IMO ship reporting system, adopted under SOLAS V/11, for all ships",
                   "A vessel traffic service that covers the ports of the United States",
                   "An Inmarsat broadcast of maritime safety information",
                   "AMVER (Automated Mutual-assistance Vessel Rescue system) is a voluntary, "
                   "worldwide computer-based system: from ships' reports an RCC can find the ships "
                   "best placed to help in a distress. It is not one of the mandatory systems of "
                   "SOLAS V/11.\nKey words: AMVER, voluntary reporting"},
                  {"A ship taking part in AMVER is on passage. How often should she send position "
                   "reports?",
                   "At intervals of not more than 48 hours", "Every 4 hours",
                   "Every 12 hours, at 0000 and 1200 UTC", "Only on departure and on arrival",
                   "AMVER reporting: a sailing plan, a position report within 24 hours of "
                   "departure and then at least every 48 hours, deviation reports and an arrival "
                   "report; the computer then predicts her position between reports.\nKey words: "
                   "AMVER, position report, 48 hours"},
                  {"Under the IMO standard format for ship reports (resolution A.851(20)), which "
                   "report is sent on arrival at the destination or on leaving the area of the "
                   "system?",
                   "Final report (FR)", "Deviation report (DR)", "Position report (PR)",
                   "Sailing plan (SP)",
                   "IMO resolution A.851(20), general principles for ship reporting systems: SP "
                   "before or on departure, PR to update the position, DR when the position "
                   "differs significantly from the plan, FR on arrival or leaving the area.\nKey "
                   "words: ship reporting, final report"},
                  {"Which ship report under resolution A.851(20) is sent when the ship's position "
                   "differs significantly from that expected from her sailing plan?",
                   "Deviation report (DR)", "Position report (PR)", "Final report (FR)",
                   "Dangerous goods report (DG)",
                   "IMO resolution A.851(20): a deviation report is sent when the position varies "
                   "significantly from the one predicted from the sailing plan or previous "
                   "reports, or the route is changed.\nKey words: ship reporting, deviation "
                   "report"},
                  {"Which report under resolution A.851(20) is required for an incident involving "
                   "the loss, or likely loss, overboard of packaged dangerous goods?",
                   "Dangerous goods report (DG)", "Harmful substances report (HS)",
                   "Marine pollutants report (MP)", "Deviation report (DR)",
                   "IMO resolution A.851(20) and MARPOL Protocol I: DG for packaged dangerous "
                   "goods lost or likely lost overboard; HS for harmful substances in bulk (oil, "
                   "noxious liquids); MP for packaged marine pollutants.\nKey words: dangerous "
                   "goods report, ship reporting"},
              }},
             {"Radio medical services",
              "Radio medical advice and assistance services",
              {},
              {
                  {"Under MLC 2006, what do ships pay for medical advice by radio or satellite, "
                   "including passing the messages?",
                   "Nothing: it is free of charge to all ships, whatever their flag",
                   "The normal charges for ship-to-shore calls to the coast station",
                   "Nothing, but only ships flying the coast State's flag benefit",
                   "A fee invoiced afterwards to the seafarer's employer",
                   "MLC 2006 Standard A4.1.4(d): medical advice by radio or satellite, including "
                   "specialist advice, is available 24 hours a day, and it and the onward "
                   "transmission of the messages are free of charge to all ships irrespective of "
                   "flag.\nKey words: radio medical advice, MLC A4.1"},
                  {"What is a TMAS?",
                   "A shore-based telemedical assistance service whose doctors advise ships at sea",
                   "The flag State's service that inspects the ship's medicine chest",
                   "A satellite data link from the ship's hospital to the doctors in the owner's "
                   "office",
                   "The training course required for the ship's medical care officer",
                   "IAMSAR Manual and IMO guidance on medical assistance: a Telemedical Assistance "
                   "Service gives medical advice to ships at sea, 24 hours a day, usually reached "
                   "through an RCC or coast station; it works with the RCC when an evacuation is "
                   "needed.\nKey words: TMAS, medical advice"},
                  {"In the International Code of Signals, how are the signals of the medical "
                   "section formed?",
                   "Three-letter groups beginning with M", "Two-letter groups beginning with W",
                   "Single letters followed by one numeral", "Four-letter groups beginning with MD",
                   "International Code of Signals, medical section: three-letter signals beginning "
                   "with M, so that a ship and a doctor without a common language can exchange "
                   "symptoms and advice; the single letter W means \"I require medical "
                   "assistance\".\nKey words: ICS, medical section"},
                  {"Which Inmarsat two-digit special access code connects a ship to medical "
                   "advice?",
                   "32", "38", "39", "42",
                   "Inmarsat two-digit codes: 32 medical advice, 38 medical assistance (for "
                   "example an evacuation), 39 maritime assistance, 42 navigational hazards and "
                   "warnings. The call is routed to a service that gives the advice free.\nKey "
                   "words: Inmarsat code 32, medical advice"},
                  {"Before calling for radio medical advice about a sick crew member, what should "
                   "the officer have ready?",
                   "The patient's age, symptoms, pulse, temperature and treatment given so far",
                   "Only the ship's name, call sign and position; the doctor will ask for nothing "
                   "else",
                   "The patient's passport and contract details, for the owner's insurer",
                   "A list of the ports where the patient could be landed within a week",
                   "MLC 2006 Regulation 4.1 and the International Medical Guide for Ships: the "
                   "doctor can only advise from what the ship reports, so the patient's details, "
                   "observations (pulse, breathing, temperature) and any medicine given are "
                   "prepared before the call.\nKey words: radio medical advice, patient details"},
                  {"A crew member is seriously ill and the master needs medical advice by radio. "
                   "Which priority does the call normally have?",
                   "Urgency", "Distress", "Safety", "Routine",
                   "ITU Radio Regulations, Article 33 (urgency communications): a call for "
                   "medical advice or evacuation of a seriously ill person is an urgency call "
                   "(PAN PAN), as the safety of a person is at stake but the ship is not in grave "
                   "and imminent danger; distress is reserved for that.\nKey words: medical "
                   "advice, urgency, PAN PAN"},
              }},
             {"International Code of Signals and SMCP",
              "Using the International Code of Signals and the IMO Standard Marine Communication "
              "Phrases",
              {"smcp.phonetic", "smcp.markers"},
              {
                  {"Which International Code of Signals group is one of the distress signals "
                   "listed in COLREG Annex IV?",
                   "NC", "AE", "NE", "CN",
                   "COLREG Annex IV lists the signal NC of the International Code of Signals among "
                   "the distress signals. AE means \"I must abandon my vessel\"; NE and CN are not "
                   "distress signals.\nKey words: NC, distress signal, Annex IV"},
                  {"Which International Code of Signals group means \"I must abandon my vessel\"?",
                   "AE", "NC", "V", "W",
                   "International Code of Signals, general section: AE means \"I must abandon my "
                   "vessel\". NC is the distress signal of COLREG Annex IV, V means \"I require "
                   "assistance\" and W \"I require medical assistance\".\nKey words: ICS, AE, "
                   "abandon"},
                  {"Which word tells a station that groups of the International Code of Signals "
                   "follow in a radiotelephone message?",
                   "INTERCO", "SIGNALCODE", "CODEGROUP", "MEDICO",
                   "International Code of Signals, radiotelephony: the word INTERCO shows that the "
                   "groups that follow are from the Code, spelt in the phonetic alphabet, so they "
                   "are not read as plain language.\nKey words: INTERCO, ICS by radiotelephony"},
                  {"Under the SMCP, how is a position given by bearing and distance from a "
                   "landmark expressed?",
                   "Bearing of the position from the mark, in 360° notation from true north",
                   "Bearing of the mark from the ship, in relative notation from the ship's bow",
                   "Bearing of the mark from the ship, in compass points such as NNE",
                   "Bearing of the position from the mark, in degrees magnetic",
                   "IMO SMCP, General: when a position is related to a mark, the mark is a "
                   "well-defined charted object and the bearing is in 360° notation from true "
                   "north, that of the position FROM the mark.\nKey words: SMCP, position, bearing "
                   "from mark"},
                  {"In the International Code of Signals, what are the substitute flags used for?",
                   "To repeat a flag already in the same hoist, as one set of flags is carried",
                   "To replace flags that have been lost or damaged at sea",
                   "To show that the signal is a distress signal",
                   "To mark the end of a signal that is sent by flashing light",
                   "International Code of Signals, flag signalling: the three substitutes repeat "
                   "the first, second or third flag of the same class above them in the hoist, so "
                   "a group such as AA can be made with a single set of flags.\nKey words: "
                   "substitute flags, flag hoist"},
                  {"How does a ship show that she has seen, and then understood, a flag signal "
                   "made to her?",
                   "Answering pennant at the dip when seen, then close up when understood",
                   "Answering pennant close up when seen, then hauled down when understood",
                   "Flag C when seen, then the answering pennant when understood",
                   "A long blast on the whistle, then the answering pennant at the dip",
                   "International Code of Signals, flag signalling: the receiving station hoists "
                   "the answering pennant at the dip when the signal is seen and close up when it "
                   "is understood, lowering it to the dip again for the next hoist.\nKey words: "
                   "answering pennant, flag signalling"},
              }},
             {"English for safety communications",
              "The English language, written and spoken, for communicating information relevant to "
              "safety of life at sea",
              {},
              {
                  {"Under the SMCP, how are times expressed in safety communications?",
                   "In 24-hour UTC notation, with local time stated as such where used",
                   "In 12-hour ship's time with a.m. or p.m., as written in the deck log-book",
                   "In the zone time of the listening coast station",
                   "In UTC, but spoken as words such as \"half past four\"",
                   "IMO SMCP, General: times are given in the 24-hour UTC notation; if local time "
                   "is used, as in ports, it is clearly stated. Mixing conventions causes errors "
                   "in distress and SAR messages.\nKey words: SMCP, times, UTC"},
                  {"Under the SMCP, what does a speed given in knots without further notation "
                   "mean?",
                   "Speed through the water", "Speed over the ground",
                   "Speed made good since the last position", "Engine speed converted to knots",
                   "IMO SMCP, General: speeds are in knots, meaning speed through the water unless "
                   "\"ground speed\" (speed over the ground) is said.\nKey words: SMCP, speed"},
                  {"Under the SMCP, how should a question be answered in the affirmative?",
                   "\"Yes\", followed by the appropriate phrase in full",
                   "\"Affirmative\", on its own and without a phrase",
                   "\"Roger\", followed by the name of the other station",
                   "\"OK\", followed by the time the message was received",
                   "IMO SMCP, General (responses): an affirmative answer is \"Yes\" followed by "
                   "the appropriate phrase in full, a negative one \"No\" with the phrase, so that "
                   "a misheard word cannot reverse the meaning.\nKey words: SMCP, responses, yes"},
                  {"Under the SMCP, how should distances be given?",
                   "Preferably in nautical miles or cables, the unit always being stated",
                   "In kilometres, which all stations understand, with no unit needing to be said",
                   "In metres only, as radar ranges are displayed that way",
                   "In nautical miles only, the unit being left out",
                   "IMO SMCP, General: distances are preferably in nautical miles or cables "
                   "(tenths of a mile), otherwise in kilometres or metres, and the unit is always "
                   "stated.\nKey words: SMCP, distances"},
                  {"Under the SMCP, how are courses given?",
                   "In 360° notation from north, true unless otherwise stated",
                   "In compass points such as NE by N, magnetic",
                   "In 180° notation east or west of north, true",
                   "As relative bearings from the ship's head",
                   "IMO SMCP, General: courses are always in 360-degree notation from north (true "
                   "north unless otherwise stated); whether it is to or from a mark may be "
                   "stated.\nKey words: SMCP, courses"},
              }},
         }},
        // F1-C2 "Provide radio services in emergencies": the table's competence of that name.
        {"gmdssc2",
         "A-IV/2",
         {},
         {
             {"Radio services when abandoning ship",
              "Radio services when abandoning ship: distress alert and message, float-free EPIRB, "
              "SART, portable VHF",
              {},
              {
                  {"Which radio equipment is taken into the survival craft when a cargo ship is "
                   "abandoned?",
                   "The portable two-way VHF sets and the SARTs or AIS-SARTs",
                   "The Inmarsat-C terminal, unplugged from the bridge with its antenna",
                   "The NAVTEX receiver, so that MSI can still be read",
                   "The MF/HF handset and the radio reserve battery",
                   "SOLAS Chapter III regulation 6.2: the two-way VHF apparatus and the search and "
                   "rescue locating devices are stowed so that they can be rapidly placed in any "
                   "survival craft; the fixed installation cannot work there.\nKey words: abandon "
                   "ship, portable VHF, SART"},
                  {"How many two-way VHF radiotelephone apparatus must a cargo ship of 500 GT and "
                   "upwards carry for survival craft?",
                   "At least three", "At least two", "At least one for each survival craft",
                   "At least four",
                   "SOLAS Chapter III regulation 6.2.1: at least three on every passenger ship and "
                   "every cargo ship of 500 GT and upwards; at least two on cargo ships of 300 to "
                   "500 GT.\nKey words: two-way VHF, SOLAS III/6"},
                  {"How many search and rescue locating devices must a cargo ship of 500 GT and "
                   "upwards carry?",
                   "At least one on each side of the ship", "One only, kept on the bridge",
                   "One in each liferaft, packed with its equipment",
                   "One for every 25 persons on board",
                   "SOLAS Chapter III regulation 6.2.2: at least one locating device on each side "
                   "of every passenger ship and cargo ship of 500 GT and upwards (one on cargo "
                   "ships of 300 to 500 GT), so that one can be taken whichever side is used.\nKey "
                   "words: SART, number carried"},
                  {"A rescuing ship's X-band radar shows a line of 12 dots from a SART. Where is "
                   "the survival craft?",
                   "At about the dot nearest to the rescuing ship",
                   "At the dot farthest from the rescuing ship",
                   "At the middle of the line of dots",
                   "Anywhere within the ring that the dots form around it",
                   "IMO performance standards for SARTs and the IAMSAR Manual Volume III: the "
                   "response starts at the SART and extends outwards, so its position is close to "
                   "the innermost dot; near the SART the dots become arcs and then circles.\nKey "
                   "words: SART, 12 dots, position"},
                  {"Survivors in a liferaft see a ship passing. On which channel should they first "
                   "call her with the portable VHF?",
                   "Channel 16", "Channel 70", "Channel 13", "Channel 87",
                   "SOLAS IV/12.2 and Radio Regulations Appendix 18: ships at sea keep a listening "
                   "watch on channel 16, the radiotelephony distress channel; channel 70 is for "
                   "DSC only, which survival-craft VHF sets do not transmit.\nKey words: survival "
                   "craft VHF, channel 16"},
                  {"Why is an EPIRB that has been taken into a survival craft best secured to the "
                   "craft by its lanyard?",
                   "So that its position and homing signal lead rescuers to the survivors",
                   "So that its battery can be kept charged from the survival craft's light",
                   "So that it cannot transmit until the rescuers are within sight",
                   "Because it transmits only when its antenna touches the craft",
                   "SOLAS IV/7.1.6 requires the EPIRB to be able to be carried into a survival "
                   "craft. Tied to the craft, the 406 MHz position and the 121.5 MHz homing signal "
                   "show where the survivors are, not where the beacon has drifted.\nKey words: "
                   "EPIRB, survival craft, homing"},
              }},
             {"Radio services in a fire on board",
              "Radio services in a fire on board: alerting, communications, protecting the "
              "installation",
              {},
              {
                  {"An engine-room fire is being fought and is under control, but the master wants "
                   "nearby ships and the coast station to know in case help is needed. Which "
                   "priority fits the message?",
                   "Urgency (PAN PAN)", "Distress (MAYDAY)", "Safety (SECURITE)", "Routine",
                   "ITU Radio Regulations Articles 32 and 33: distress is for grave and imminent "
                   "danger requiring immediate assistance; a very urgent message about the safety "
                   "of the ship without that danger is urgency. If the fire gets out of control, a "
                   "distress alert follows.\nKey words: urgency, fire on board"},
                  {"A fire on board has got out of control. Which nature of distress best "
                   "describes it in a DSC distress alert?",
                   "Fire, explosion", "Undesignated distress", "Disabled and adrift",
                   "Listing, in danger of capsizing",
                   "Recommendation ITU-R M.493: the DSC natures of distress include fire, "
                   "explosion; flooding; collision; grounding; listing; sinking; disabled and "
                   "adrift; abandoning ship. Choosing the right one tells rescuers at once what "
                   "help to bring.\nKey words: nature of distress, fire"},
                  {"What does SOLAS require of the two-way portable radiotelephones used by the "
                   "fire parties?",
                   "At least two for each fire party, explosion-proof or intrinsically safe",
                   "At least one for the whole ship, of any type approved for VHF use",
                   "One for each fire party, using the survival-craft VHF sets",
                   "At least two for each fire party, of any ordinary type of marine VHF set",
                   "SOLAS Chapter II-2 regulation 10.10.4: a minimum of two two-way portable "
                   "radiotelephones for each fire party for fire-fighters' communication, of an "
                   "explosion-proof or intrinsically safe type, as they may be used in flammable "
                   "atmospheres.\nKey words: fire party, portable radio, intrinsically safe"},
                  {"A fire has cut both the main and the emergency sources of electrical power. "
                   "What keeps the GMDSS installation working?",
                   "The reserve source of energy (the radio batteries)",
                   "The main switchboard, through the shore connection box",
                   "The transitional source of the emergency lighting only",
                   "The uninterruptible supply of the ECDIS",
                   "SOLAS Chapter IV regulation 13: the reserve source supplies the radio "
                   "installation for distress and safety communications when the main and "
                   "emergency sources fail (1 hour, or 6 hours where the emergency source does not "
                   "supply it).\nKey words: reserve source of energy, fire"},
                  {"Which extinguisher is suitable for a fire in live radio equipment?",
                   "A CO2 extinguisher", "A foam extinguisher", "A water extinguisher",
                   "A fire hose set to spray",
                   "IMO resolution A.951(23), marine portable fire extinguishers: electrical fires "
                   "are fought with CO2 (or dry powder), which does not conduct; water and foam "
                   "conduct and can give a shock. Isolate the supply first where possible.\nKey "
                   "words: electrical fire, CO2"},
              }},
             {"Breakdown of radio installations",
              "Partial or full breakdown of radio installations: reserve source, duplication, "
              "alternative means of alerting",
              {"elec.battery"},
              {
                  {"How must a ship trading in sea areas A3 and A4 ensure the availability of her "
                   "radio equipment?",
                   "By a combination of at least two methods, such as duplication",
                   "By any one method the owner chooses, such as shore-based maintenance",
                   "By at-sea maintenance only, with a radio electronic officer on board",
                   "By duplicating every item of radio equipment, and nothing more",
                   "SOLAS Chapter IV regulation 15.7: ships in sea areas A1 and A2 use at least "
                   "one of duplication of equipment, shore-based maintenance or at-sea maintenance "
                   "capability; ships in A3 and A4 use a combination of at least two.\nKey words: "
                   "availability, duplication, A3 and A4"},
                  {"The MF/HF DSC controller of a ship in sea area A3 fails. Which equipment can "
                   "still send a ship-to-shore distress alert?",
                   "The ship earth station, or the satellite EPIRB",
                   "The NAVTEX receiver, by its alarm output to the coast station",
                   "The AIS transponder, by a safety-related text message",
                   "The radar SART, switched on at the bridge",
                   "SOLAS Chapter IV regulations 4.1.1 and 10: ships can alert ship-to-shore by at "
                   "least two separate and independent means, so a satellite alert (SES or EPIRB) "
                   "remains. NAVTEX only receives; a SART only responds to radars.\nKey words: "
                   "independent means of alerting, breakdown"},
                  {"A radio failure occurs at a port without repair facilities, and the ship can "
                   "still perform all distress and safety functions. Under SOLAS IV/15, what "
                   "follows?",
                   "The failure alone neither makes the ship unseaworthy nor is a reason to delay "
                   "her",
                   "The ship must be detained until the failed equipment has been repaired",
                   "The ship may sail, but only within sea area A1 until the repair is made",
                   "The ship may sail only after the flag State has issued an exemption",
                   "SOLAS Chapter IV regulation 15.8: provided the ship can perform all distress "
                   "and safety functions, a malfunction is not considered as making her "
                   "unseaworthy or as a reason for delay where repair facilities are not readily "
                   "available.\nKey words: malfunction, SOLAS IV/15.8"},
                  {"A breakdown of the MF/HF transceiver is found during a watch. Where must it be "
                   "recorded?",
                   "In the radio log, as an incident important to safety of life at sea",
                   "Only in the engine-room log book, as an electrical fault of the radio",
                   "Only in the official log book, with the crew matters",
                   "Nowhere, provided it is repaired within 24 hours",
                   "SOLAS Chapter IV regulation 17: the radio record contains all incidents of the "
                   "radio service important to safety of life at sea; a failure of required "
                   "equipment is one, and the record shows when the ship lost and regained the "
                   "capability.\nKey words: radio log, breakdown"},
                  {"Which method of ensuring availability does SOLAS IV/15 call duplication of "
                   "equipment?",
                   "Carrying extra radio equipment, so that the functions survive a single failure",
                   "Carrying spare parts for each radio, and the tools to fit them",
                   "Having a shore company maintain the installation at each port",
                   "Carrying a second qualified GMDSS operator on every watch",
                   "SOLAS Chapter IV regulation 15 and the IMO radio maintenance guidelines for "
                   "sea "
                   "areas A3 and A4 (resolution A.702(17)): duplication means extra equipment (for "
                   "example a "
                   "second VHF DSC or ship earth station) so that the distress functions survive a "
                   "single failure; spare parts support at-sea maintenance.\nKey words: "
                   "duplication of equipment"},
              }},
             {"Hazards of radio equipment",
              "Preventive measures against hazards of radio equipment: electrical hazards and "
              "non-ionizing radiation",
              {},
              {
                  {"Which precaution protects the crew from the radio-frequency radiation of a "
                   "transmitting satellite antenna?",
                   "Keeping outside the marked safety distance while it can transmit",
                   "Wearing a lead apron, as against X-rays, when working near the radome",
                   "Keeping clear of it only while the radar is on standby",
                   "Covering the radome with a tarpaulin while people are on deck",
                   "Non-ionizing radiation: high-gain antennas of ship earth stations and radars "
                   "can heat body tissue close to them, so manufacturers mark a safety distance "
                   "and transmitters are switched off before work near them. Lead shielding is for "
                   "ionizing radiation.\nKey words: RF radiation, safety distance"},
                  {"Before someone works aloft near the MF/HF transmitting antenna, what must be "
                   "done?",
                   "Switch off and isolate the transmitter, with a warning notice at the set",
                   "Tell the radio operator to use only low power while the work goes on",
                   "Only avoid DSC test calls; voice calls carry no voltage to the antenna",
                   "Nothing, provided the worker wears a safety harness",
                   "ISM Code section 7 (shipboard operations) and safe working practice: the "
                   "antenna carries a high RF voltage when the set transmits, even at low power; "
                   "the transmitter is isolated and notices posted so that nobody transmits while "
                   "work is done.\nKey words: working aloft, antenna, isolation"},
                  {"A crew member touches the MF/HF whip antenna while the transmitter is on air. "
                   "What is the hazard?",
                   "RF burns and shock from the high voltage on the antenna",
                   "Ionizing radiation, as from an X-ray tube",
                   "Only interference with the crew member's own handheld VHF",
                   "None: a whip antenna carries only a low voltage",
                   "MF/HF antennas carry RF voltages of several hundred volts or more at "
                   "transmitter power; touching them causes deep RF burns. Antennas and feeders "
                   "are placed or guarded out of reach.\nKey words: RF burns, antenna hazard"},
                  {"Which hazard must be controlled where the radio reserve lead-acid batteries "
                   "are charged?",
                   "Hydrogen gas: ventilate the space and keep sparks and flames away",
                   "Chlorine gas: wear a breathing apparatus when entering the space",
                   "Carbon monoxide: fit a CO detector next to the charger",
                   "Ozone: charge the batteries only while the ship is in port",
                   "SOLAS IV/13 and battery practice: charging lead-acid cells gives off hydrogen, "
                   "which is explosive in air; battery spaces are ventilated and naked lights and "
                   "sparks kept away. The sulphuric acid electrolyte also calls for eye "
                   "protection.\nKey words: battery charging, hydrogen"},
                  {"Why must one wait, or discharge them, before touching the power circuits of a "
                   "transmitter just switched off?",
                   "Its capacitors may still hold a dangerous charge",
                   "Its crystal oscillator must first settle to frequency",
                   "Its antenna tuner must first return to its home position",
                   "Its DSC watch receiver must first finish its self-test",
                   "Electrical safety: filter and power-supply capacitors of a transmitter can "
                   "hold a lethal charge after the supply is switched off, so they are discharged "
                   "with an earthed probe before work begins.\nKey words: capacitors, electrical "
                   "hazard"},
              }},
         }},
    };
    return group;
}

}  // namespace velmor::bankgen
