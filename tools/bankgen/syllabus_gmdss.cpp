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

// Builds the GMDSS syllabus table once and hands callers a read-only view of it. The table is a
// function-local static, so it is built on the first call only, and every later call returns a
// view of that same storage rather than a new copy. It holds two competence entries, "gmdssc1"
// then "gmdssc2", in that order, so index 0 of the returned span is always the first. Both carry
// the table reference "A-IV/2" and an empty third field. Each knowledge item's questions keep the
// order in which they are written here.
std::span<const Syllabus> gmdssSyllabus() {
    // A function-local static is initialized once, on the first call, and the language makes that
    // initialization thread-safe, so callers on several threads at once still see one fully built
    // table. Because it is const and static, the vector lives until program exit and nothing can
    // change it after it is built. Adding a question changes only this initializer; no other code
    // has to be touched. Each Fact is six strings: the question, the correct answer in second
    // place, three wrong answers, and an explanation whose last line follows "\nKey words:".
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
                  {"Under the Radio Regulations, what may a radio operator do with "
                   "radiocommunications he receives that are not meant for his station?",
                   "Neither divulge their content nor make any use of it",
                   "Pass their content to the master and the company only",
                   "Log and publish them once 24 hours have passed",
                   "Use them freely if they are routine public traffic",
                   "ITU Radio Regulations Article 17 (secrecy): administrations must forbid the "
                   "unauthorized interception of radiocommunications not intended for general "
                   "use, and the divulgence of their contents or any use of them. Distress and "
                   "safety broadcasts are meant for all.\nKey words: secrecy of correspondence, "
                   "Radio Regulations"},
                  {"Under the Radio Regulations, what must a ship station have before she may "
                   "transmit?",
                   "A licence issued by or for the government of her flag State",
                   "A GMDSS certificate of the master, displayed in the radio room",
                   "A registration of her EPIRB with the nearest RCC",
                   "An agreement with a coast station of each port of call",
                   "ITU Radio Regulations Article 18: no transmitting station may be established "
                   "or operated without a licence issued by or on behalf of the government of the "
                   "country to which the station belongs. The licence, with the operators' "
                   "certificates, is shown at inspections.\nKey words: ship station licence, "
                   "Article 18"},
                  {"In what order of priority do the Radio Regulations place the communications "
                   "of the maritime mobile service?",
                   "Distress, urgency, safety, then all other communications",
                   "Distress, safety, urgency, then all other communications",
                   "Urgency, distress, safety, then all other communications",
                   "Distress, urgency, then safety and all other traffic alike",
                   "ITU Radio Regulations Article 53: distress calls, messages and traffic come "
                   "first, then urgency, then safety communications, then all others. The same "
                   "order decides which traffic gives way on a shared channel.\nKey words: order "
                   "of priority, Article 53"},
                  {"Under the Radio Regulations, may a ship station transmit without identifying "
                   "herself?",
                   "No: transmissions without identification are forbidden",
                   "Yes, for short routine calls to a known station on a working channel",
                   "Yes, when she uses DSC, which needs no identity",
                   "Only when she sends test transmissions of under 10 s",
                   "ITU Radio Regulations Articles 15 and 19: all transmissions must be capable "
                   "of being identified, and transmissions without identification are forbidden; "
                   "a DSC call always carries the caller's MMSI, and a test transmission is "
                   "identified too.\nKey words: identification, Radio Regulations"},
                  {"Under the Radio Regulations, under whose authority is the service of a ship "
                   "station placed?",
                   "The master, or the person responsible for the ship",
                   "The holder of the ship's highest radio certificate",
                   "The flag State's radio inspector for the port of registry",
                   "The coast station whose sea area the ship is in",
                   "ITU Radio Regulations, provisions on the authority of the master: the service "
                   "of a ship station is placed under the authority of the master or person "
                   "responsible for the ship, who also requires the operators to keep secrecy; "
                   "the operator works to his orders.\nKey words: authority of the master, ship "
                   "station"},
                  {"Under SOLAS IV/6, what must be clearly marked on the radio installation?",
                   "The ship's call sign, MMSI and other codes used with it",
                   "The name of the radio operator on watch and his certificate",
                   "The date of the last shore-based maintenance visit only",
                   "The telephone numbers of the RCCs of the whole voyage",
                   "SOLAS Chapter IV regulation 6: every radio installation is clearly marked "
                   "with the call sign, the ship station identity and other codes applicable for "
                   "its use, so that whoever sends an alert or a call has them at hand.\nKey "
                   "words: radio installation, call sign, SOLAS IV/6"},
                  {"Under SOLAS IV/6, where must the control of the VHF channels needed for "
                   "navigational safety be available?",
                   "Immediately to hand at the conning position, and on the wings if needed",
                   "In the radio room, whose door is kept unlocked at sea",
                   "In the master's office, next to the ship earth station",
                   "Only on portable sets carried by the officer of the watch",
                   "SOLAS Chapter IV regulation 6: control of the VHF radiotelephone channels "
                   "required for navigational safety is immediately available on the navigation "
                   "bridge convenient to the conning position and, where necessary, from the "
                   "bridge wings; portable VHF equipment may serve on the wings.\nKey words: VHF "
                   "control, conning position"},
                  {"What does SOLAS IV/14 require of the radio equipment required by Chapter IV?",
                   "Type approval by the Administration, to IMO performance standards",
                   "Manufacture in the flag State, under its own national standards",
                   "A service contract with an Inmarsat land earth station operator",
                   "An annual test by the coast station of the port of registry",
                   "SOLAS Chapter IV regulation 14: all equipment to which the chapter applies is "
                   "of a type approved by the Administration and conforms to performance "
                   "standards not inferior to those adopted by IMO.\nKey words: type approval, "
                   "performance standards"},
                  {"Under SOLAS IV/9, which installation must a ship in sea area A2 carry in "
                   "addition to her VHF?",
                   "An MF installation with DSC on 2187.5 kHz and voice on 2182 kHz",
                   "An HF installation with DSC on every one of the HF distress frequencies",
                   "A second VHF installation with its own DSC controller and antenna",
                   "An Inmarsat ship earth station with an EGC receiver, and no MF set",
                   "SOLAS Chapter IV regulation 9.1.1: a ship in sea area A2 carries an MF radio "
                   "installation able to transmit and receive DSC on 2187.5 kHz and "
                   "radiotelephony on 2182 kHz, besides the VHF of regulation 7, since A2 is "
                   "defined by MF coast station coverage.\nKey words: sea area A2, MF "
                   "installation, SOLAS IV/9"},
                  {"Under SOLAS IV/6, what must a passenger ship have at the conning position for "
                   "distress alerting?",
                   "A distress panel that starts alerts on the radio installations required",
                   "A radio room next to the bridge, kept manned by a radio officer",
                   "A VHF DSC set kept for distress alerts only, with no other use",
                   "An automatic link from the fire detection panel to the EPIRB",
                   "SOLAS Chapter IV regulation 6.4: passenger ships have a distress panel at the "
                   "conning position, with one button that starts a distress alert on all the "
                   "installations required for it or one button for each, so the officer of the "
                   "watch can alert at once.\nKey words: distress panel, passenger ship, SOLAS "
                   "IV/6"},
                  {"Under SOLAS IV/6, how must a passenger ship's position be supplied to her "
                   "radio equipment for distress alerting?",
                   "Automatically and continuously, to all the relevant radio equipment",
                   "By the officer of the watch, typed into each unit every four hours",
                   "Only to the EPIRB, which passes it on to the other installations",
                   "By the coast station, which adds it to the alert when received",
                   "SOLAS Chapter IV regulation 6.5: on passenger ships the position is provided "
                   "continuously and automatically to all relevant radio communication equipment, "
                   "to be included in the initial distress alert when the button is pressed.\nKey "
                   "words: automatic position input, passenger ship"},
                  {"Under the Radio Regulations, what may a station in distress use to attract "
                   "attention and obtain help?",
                   "Any means of radiocommunication at its disposal",
                   "Only the distress frequencies of Appendix 15, DSC first",
                   "Only equipment for which someone on board holds a certificate",
                   "Only equipment approved by the flag State for that ship",
                   "ITU Radio Regulations No. 4.9 and Article 30: no provision of the Regulations "
                   "prevents a station in distress, or a station helping it, from using any means "
                   "of radiocommunication at its disposal to attract attention, make known its "
                   "position and obtain help.\nKey words: any means, station in distress"},
                  {"Which record, attached to the Cargo Ship Safety Radio Certificate, lists the "
                   "radio equipment carried?",
                   "The Record of Equipment, Form R", "The Record of Equipment, Form E",
                   "The Record of Equipment, Form C", "The Record of Equipment, Form P",
                   "SOLAS Chapter I regulation 12 and the Appendix to the Annex of SOLAS: the "
                   "Cargo Ship Safety Radio Certificate is supplemented by a Record of Equipment "
                   "(Form R) listing the installations, the sea areas and the methods of "
                   "maintenance; Form E belongs to the safety equipment certificate and Form P to "
                   "the passenger ship certificate.\nKey words: Form R, Safety Radio Certificate"},
                  {"Under the Radio Regulations, which certificate must the operator of a ship "
                   "station hold?",
                   "One issued or recognized by the government the station is subject to",
                   "One issued by the ITU in Geneva, valid for ships of every flag",
                   "One issued by the coast station of the port of registry",
                   "One issued by the maker of the radio equipment on board",
                   "ITU Radio Regulations Article 47: the service of every ship station is "
                   "performed by an operator holding a certificate issued or recognized by the "
                   "government to which the station is subject; STCW regulation IV/2 then sets "
                   "the training for the GMDSS certificates.\nKey words: operator certificate, "
                   "Article 47"},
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
                  {"A ship's VHF antenna is raised from 9 m to 36 m above the sea. By about what "
                   "factor does its radio horizon grow?",
                   "2", "4", "1.4", "16",
                   "VHF propagation: the radio horizon is proportional to the square root of "
                   "antenna height (about 2.5 times the root of the height in metres, in nautical "
                   "miles), so four times the height gives twice the horizon: about 7.5 nm at 9 "
                   "m, 15 nm at 36 m.\nKey words: radio horizon, square root of height"},
                  {"What is the skip zone of an HF transmission?",
                   "The region between the end of the ground wave and the first sky wave's return",
                   "The sector behind the antenna, into which no energy is radiated at all",
                   "The band of frequencies between two maritime HF bands that ships may not use",
                   "The region beyond the radio horizon reached by neither ground nor sky wave",
                   "HF propagation: the ground wave dies out within a few tens of miles, and the "
                   "sky wave returns from the ionosphere only beyond a certain distance; stations "
                   "in between hear nothing, so a lower band is chosen for a nearer station.\nKey "
                   "words: skip zone, sky wave, ground wave"},
                  {"Why do MF stations 1,000 nautical miles away often come in at night but not "
                   "by day?",
                   "The D layer, which absorbs MF sky waves by day, disappears at night",
                   "The ground wave travels farther over the sea in the cool night air",
                   "Coast stations raise their transmitter power at night to reach ships",
                   "There is less atmospheric noise by night than by day, at all seasons",
                   "MF propagation: by day the low D layer of the ionosphere absorbs MF sky "
                   "waves, so only the ground wave is usable; at night the D layer fades and sky "
                   "waves reflected from higher layers carry far, which is also why NAVTEX "
                   "stations are heard beyond their service areas.\nKey words: D layer, MF sky "
                   "wave, night"},
                  {"Which polarisation do maritime VHF antennas use?", "Vertical", "Horizontal",
                   "Circular", "Elliptical",
                   "Maritime VHF practice: ship and coast station antennas are vertical whips or "
                   "dipoles, so the waves are vertically polarised and a mismatch of polarisation "
                   "between stations, which would cost much signal, is avoided.\nKey words: VHF "
                   "antenna, vertical polarisation"},
                  {"Which frequency range makes up the HF band?", "3 to 30 MHz", "300 kHz to 3 MHz",
                   "30 to 300 MHz", "3 to 30 kHz",
                   "ITU Radio Regulations Article 2 (nomenclature of bands): MF is 300 kHz to 3 "
                   "MHz, HF 3 to 30 MHz, VHF 30 to 300 MHz; so 2182 kHz is MF, 8291 kHz HF and "
                   "channel 16 (156.8 MHz) VHF.\nKey words: HF band, frequency ranges"},
                  {"Why are the insulators and feeder of the MF/HF antenna kept clean of salt and "
                   "soot?",
                   "Deposits let the power leak away and can cause arcing",
                   "Deposits make the antenna a better conductor, which detunes it",
                   "Deposits raise the antenna's resonant frequency above the band",
                   "Deposits only spoil its looks; they do not change performance",
                   "Radio maintenance (SOLAS IV/15, at-sea maintenance): salt and soot on "
                   "insulators form a conducting path, so transmitter power leaks to the ship's "
                   "structure instead of being radiated and the high RF voltage can arc across; "
                   "cleaning is part of the routine checks.\nKey words: antenna insulators, "
                   "leakage, maintenance"},
                  {"What does a high standing wave ratio (SWR) on a transmitter's feeder show?",
                   "A mismatch: much of the power is reflected back from the antenna",
                   "A well-matched antenna radiating nearly all the transmitter power",
                   "A receiver whose gain is set too high for the signal received",
                   "A reserve battery whose voltage falls under the transmit load",
                   "Radio principles: when the antenna's impedance does not match the feeder, "
                   "part of the power is reflected and standing waves form; a high SWR means "
                   "little power is radiated and the transmitter may be harmed, so the tuning "
                   "unit and antenna are checked.\nKey words: SWR, mismatch, reflected power"},
                  {"Which modulation does maritime VHF radiotelephony use?",
                   "Frequency (phase) modulation, class G3E", "Single sideband, class J3E",
                   "Amplitude modulation, class A3E", "Frequency shift keying, class F1B",
                   "Recommendation ITU-R M.489 (VHF equipment of the maritime mobile service): "
                   "maritime VHF voice uses phase modulation (G3E), an FM type that resists noise; "
                   "J3E is "
                   "the MF/HF single-sideband voice and F1B the class of NBDP and NAVTEX.\nKey "
                   "words: G3E, VHF modulation"},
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
                  {"What is the HF 12 MHz band DSC distress and safety frequency?", "12577 kHz",
                   "12290 kHz", "12520 kHz", "16804.5 kHz",
                   "ITU Radio Regulations Appendix 15: in the 12 MHz band DSC uses 12577 kHz, "
                   "radiotelephony 12290 kHz and NBDP 12520 kHz; 16804.5 kHz is the 16 MHz DSC "
                   "frequency. The DSC, voice and telex frequencies of one band go together, so "
                   "the follow-on traffic stays in the band of the alert.\nKey words: 12 MHz, DSC "
                   "distress frequency"},
                  {"What is the HF 4 MHz band radiotelephony distress and safety frequency?",
                   "4125 kHz", "4207.5 kHz", "4177.5 kHz", "6215 kHz",
                   "ITU Radio Regulations Appendix 15: 4125 kHz is the 4 MHz radiotelephony "
                   "distress and safety frequency; 4207.5 kHz is the DSC and 4177.5 kHz the NBDP "
                   "frequency of the same band, and 6215 kHz is the 6 MHz voice frequency.\nKey "
                   "words: 4 MHz, radiotelephony distress frequency"},
                  {"What is the HF 8 MHz band NBDP (radiotelex) distress and safety frequency?",
                   "8376.5 kHz", "8414.5 kHz", "8291 kHz", "8364 kHz",
                   "ITU Radio Regulations Appendix 15: in the 8 MHz band NBDP distress traffic "
                   "uses 8376.5 kHz, after a DSC alert on 8414.5 kHz that names telex as the "
                   "follow-on mode; 8291 kHz is the voice frequency of the band.\nKey words: 8 "
                   "MHz, NBDP, radiotelex"},
                  {"Besides distress, urgency and safety traffic, what may VHF channel 16 be used "
                   "for?",
                   "Calling, kept short, before both stations change to a working channel",
                   "Routine traffic of up to five minutes when no distress traffic is heard",
                   "Port operations and pilot traffic, when the VTS channel is busy",
                   "Nothing else at all: ships must call each other on channel 70 only",
                   "ITU Radio Regulations Appendices 15 and 18: channel 16 is the distress, "
                   "urgency and safety channel and may also be used for calling; the traffic "
                   "itself goes to a working channel, so the channel stays free for alerts.\nKey "
                   "words: channel 16, calling, working channel"},
                  {"The officer must test a VHF transmitter. How is a test on a distress "
                   "frequency kept from disturbing safety traffic?",
                   "Kept as short as possible, on low power or a dummy load, identified",
                   "Sent at full power so that a coast station can confirm reception",
                   "Sent without identification, as test signals need no call sign",
                   "Sent only during the silence periods at 00 and 30 minutes past the hour",
                   "ITU Radio Regulations, provisions on tests and on the distress frequencies: "
                   "test transmissions are kept to a minimum, made into an artificial antenna or "
                   "at reduced power where possible, and carry the station's identification; "
                   "GMDSS has no silence periods.\nKey words: test transmission, distress "
                   "frequency"},
                  {"What is the HF 6 MHz band DSC distress and safety frequency?", "6312 kHz",
                   "6215 kHz", "6268 kHz", "4207.5 kHz",
                   "ITU Radio Regulations Appendix 15: in the 6 MHz band DSC uses 6312 kHz, "
                   "radiotelephony 6215 kHz and NBDP 6268 kHz; 4207.5 kHz is the 4 MHz DSC "
                   "frequency.\nKey words: 6 MHz, DSC distress frequency"},
                  {"What is the HF 16 MHz band radiotelephony distress and safety frequency?",
                   "16420 kHz", "16804.5 kHz", "16695 kHz", "12290 kHz",
                   "ITU Radio Regulations Appendix 15: in the 16 MHz band radiotelephony uses "
                   "16420 kHz, DSC 16804.5 kHz and NBDP 16695 kHz; 12290 kHz is the 12 MHz voice "
                   "frequency.\nKey words: 16 MHz, radiotelephony distress frequency"},
                  {"Under SOLAS IV/7, on which VHF channels must every ship's VHF installation be "
                   "able to work by radiotelephony?",
                   "Channels 6, 13 and 16", "Channels 16 and 70 only", "Channels 6, 8 and 72",
                   "Channels 13, 16 and 67",
                   "SOLAS Chapter IV regulation 7.1.1: the VHF installation transmits and "
                   "receives DSC on channel 70 (156.525 MHz) and radiotelephony on channels 6 "
                   "(156.3 MHz), 13 (156.65 MHz) and 16 (156.8 MHz): on-scene, bridge-to-bridge "
                   "and distress traffic.\nKey words: SOLAS IV/7, VHF channels 6, 13, 16"},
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
                  {"A ship wants to book a routine radiotelephone call through a particular coast "
                   "station by DSC. Which call format does she use?",
                   "An individual call", "An all-ships call", "A geographic area call",
                   "A group call",
                   "ITU Radio Regulations and Recommendation ITU-R M.541: a routine DSC call is "
                   "addressed to one station (individual call) with that station's MMSI; "
                   "all-ships calls are kept for distress, urgency and safety, and area and group "
                   "calls reach many stations at once.\nKey words: DSC format, individual call"},
                  {"A coast station wants its DSC safety call to reach only the ships inside a "
                   "given rectangle of sea. Which address does it use?",
                   "A geographic area call", "An individual call to each ship", "A group call",
                   "An all-ships call on channel 16",
                   "Recommendation ITU-R M.493: a geographic area call names an area by a corner "
                   "position and its extent in latitude and longitude; only DSC receivers whose "
                   "own position lies inside it alert, which is why the position input must be "
                   "correct.\nKey words: geographic area call, DSC"},
                  {"A VHF DSC distress alert sounds on the bridge. What does the officer of the "
                   "watch do first?",
                   "Reads the alert and listens on channel 16 for the distress traffic",
                   "Acknowledges the alert at once by DSC, to stop its repetition",
                   "Relays the alert by DSC to all ships, then listens on channel 70",
                   "Silences the alarm and waits for the NAVTEX or a coast station to report it",
                   "ITU Radio Regulations Article 32 and the IMO procedures for responding to DSC "
                   "distress alerts: a ship that receives a VHF DSC alert sets watch on channel "
                   "16 for the distress call and message; a DSC acknowledgement is normally left "
                   "to the coast station, and a relay is sent only in the cases the Regulations "
                   "name.\nKey words: receipt of DSC alert, channel 16"},
                  {"What does a DSC acknowledgement of a distress alert from a coast station do "
                   "to the ship's own DSC equipment?",
                   "It stops the automatic repetition of the ship's alert",
                   "It switches the transmitter to the next HF DSC band",
                   "It sends the ship's position to the RCC once more",
                   "It clears the alert from the DSC memory and the radio log",
                   "Recommendation ITU-R M.493 and M.541: the distress alert is repeated "
                   "automatically until it is acknowledged or cancelled; the acknowledgement "
                   "stops the repetition, after which the distress traffic continues by voice or "
                   "NBDP. The log entry is still the operator's duty.\nKey words: DSC "
                   "acknowledgement, automatic repetition"},
                  {"A DSC urgency call to all ships is received on VHF channel 70. What does the "
                   "officer of the watch do?",
                   "Listens on the channel the call names for the urgency message",
                   "Acknowledges the call by DSC at once, so that the caller knows",
                   "Relays the call by DSC to the nearest coast station",
                   "Nothing, as an all-ships urgency call concerns only coast stations and RCCs",
                   "ITU Radio Regulations Article 33 and Recommendation ITU-R M.541: a DSC "
                   "urgency call announces a message that follows by voice or NBDP on the channel "
                   "or frequency it names, usually channel 16; ships do not acknowledge an "
                   "all-ships urgency call by DSC.\nKey words: DSC urgency call, follow-on "
                   "message"},
                  {"A ship has just sent a VHF DSC distress alert. How does her distress "
                   "communication continue?",
                   "With the distress call and message by voice on channel 16",
                   "By waiting silently on channel 70 for a DSC acknowledgement",
                   "By repeating the DSC alert by hand every minute until help arrives",
                   "By switching off the VHF to save the reserve battery for the EPIRB",
                   "ITU Radio Regulations Article 32: the DSC distress alert is followed as soon "
                   "as possible by the distress call and message on the associated radiotelephony "
                   "frequency, channel 16 on VHF, which give the details the alert cannot "
                   "carry.\nKey words: distress call and message, channel 16"},
                  {"What is a multi-frequency DSC distress alert on MF/HF?",
                   "One alert attempt sent in turn on several DSC distress frequencies",
                   "An alert sent on one frequency, repeated five times without a pause",
                   "An alert sent on 2187.5 kHz and on VHF channel 70 at the same time",
                   "An alert sent by DSC and by the satellite EPIRB, one after the other",
                   "Recommendation ITU-R M.541: an MF/HF distress attempt may be a "
                   "single-frequency call, repeated on one frequency, or a multi-frequency call "
                   "sent in turn on several of 2187.5, 4207.5, 6312, 8414.5, 12577 and 16804.5 "
                   "kHz, so that the band that propagates best reaches a coast station.\nKey "
                   "words: multi-frequency call, MF/HF DSC"},
                  {"How is a coast station's DSC acknowledgement of a distress alert addressed?",
                   "To all ships, so every station knows the alert is being handled",
                   "To the ship in distress only, by her MMSI, with no other station",
                   "To the ships within a geographic area drawn around the distress",
                   "To the rescue coordination centre, by a group call of the RCCs",
                   "Recommendation ITU-R M.493 and M.541: a DSC distress acknowledgement is sent "
                   "as an all-ships call that names the ship in distress; her equipment stops "
                   "repeating the alert and other ships see that a coast station has taken "
                   "it.\nKey words: DSC distress acknowledgement, all ships"},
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
                  {"In a radiotelephone urgency call, how many times is the urgency signal PAN "
                   "PAN spoken?",
                   "Three times", "Once", "Twice", "Five times",
                   "ITU Radio Regulations Article 33: the urgency call is the signal PAN PAN "
                   "spoken three times, then \"all stations\" or the station called (three "
                   "times), then THIS IS and the ship's identification; the repetition makes sure "
                   "the signal is heard through noise.\nKey words: PAN PAN, urgency call"},
                  {"A ship sent an urgency message asking ships to look out for a man overboard, "
                   "and he has now been recovered. What must she do?",
                   "Cancel the urgency message, addressed to all stations",
                   "Nothing, as urgency messages lapse on their own after an hour",
                   "Send SEELONCE FEENEE on channel 16 to end the urgency traffic",
                   "Send a DSC distress acknowledgement to stop further searching",
                   "ITU Radio Regulations Article 33: a station that sent an urgency message "
                   "calling for action by others cancels it as soon as that action is no longer "
                   "needed, so ships stop searching. SEELONCE FEENEE ends distress traffic and "
                   "belongs to the station in control of it.\nKey words: urgency cancellation"},
                  {"In a radiotelephone safety call, how is the call addressed when a "
                   "navigational warning concerns every ship nearby?",
                   "SECURITE three times, then \"all stations\" three times",
                   "SECURITE once, then the call sign of the nearest coast station",
                   "PAN PAN three times, then \"all ships in the area\" three times",
                   "MAYDAY RELAY once, then \"all stations\" three times",
                   "ITU Radio Regulations Article 33: the safety signal SECURITE is spoken three "
                   "times, followed by \"all stations\" (or the station called), usually on "
                   "channel 16 or 2182 kHz with the message itself on a working frequency; PAN "
                   "PAN is the urgency signal.\nKey words: SECURITE, safety call"},
                  {"Why is the voice traffic that follows an HF DSC distress alert sent in the "
                   "same band as the alert?",
                   "Receiving stations watch the associated frequency of that band",
                   "The other HF bands are kept for the rescue aircraft",
                   "The transmitter cannot change band while an alert is still in its memory",
                   "Coast stations receive voice traffic only on 2182 kHz",
                   "ITU Radio Regulations Article 32 and Appendix 15: each DSC distress frequency "
                   "has an associated radiotelephony and NBDP frequency in the same band, and "
                   "stations that receive the alert tune to that frequency; propagation that "
                   "carried the alert also favours that band.\nKey words: associated frequency, "
                   "HF distress"},
                  {"Why may no radiotelephony be sent on VHF channel 70?",
                   "It is kept for DSC only, and voice would block the alerts",
                   "It is the AIS channel, and voice would jam ship positions",
                   "It is a duplex channel used by coast stations for telephone calls",
                   "It is kept for the survival craft SARTs and their homing signals",
                   "ITU Radio Regulations Appendix 18: channel 70 (156.525 MHz) is used "
                   "exclusively for DSC for distress, safety and calling; any voice on it would "
                   "prevent DSC alerts from being received.\nKey words: channel 70, DSC only"},
                  {"A voice on an MF/HF single-sideband channel sounds high-pitched and distorted "
                   "although the signal is strong. Which control corrects it?",
                   "The clarifier (fine tuning)", "The squelch", "The RF gain",
                   "The transmitter power selector",
                   "MF/HF radiotelephony (J3E, single sideband): with the carrier suppressed, a "
                   "small frequency offset between the stations shifts the pitch of the voice; "
                   "the clarifier trims the receiver frequency until the voice sounds natural. "
                   "Squelch and gain change level, not pitch.\nKey words: clarifier, SSB, fine "
                   "tuning"},
                  {"What does the USA/INT channel-plan switch of a ship's VHF set change?",
                   "Some duplex channels become simplex on the ship's transmit frequency",
                   "The transmitter power falls to 1 W on every channel in US waters",
                   "Channel 16 is replaced by channel 9 as the calling channel",
                   "The DSC watch moves from channel 70 to channel 87B",
                   "ITU Radio Regulations Appendix 18 and national channel plans: in US waters "
                   "several channels that are duplex in the international plan are used simplex "
                   "on the ship-side frequency; a set left in the wrong mode cannot work the "
                   "station on those channels.\nKey words: USA/INT, channel plan, simplex"},
                  {"Under the Radio Regulations, what does the operator do before transmitting on "
                   "a working channel?",
                   "Listens, to make sure no traffic is already in progress on it",
                   "Sends a short carrier, to warn other stations that he will speak",
                   "Calls the nearest coast station for permission to use the channel",
                   "Switches to full power, so that other stations hear him over others",
                   "ITU Radio Regulations, operating procedures: before transmitting, a station "
                   "takes precautions that its emission will not interfere with transmissions "
                   "already in progress, and all stations avoid harmful interference; listening "
                   "first is how the operator does that.\nKey words: listen before transmitting, "
                   "interference"},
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
                  {"In what kind of orbit are the satellites of the Inmarsat GMDSS service?",
                   "Geostationary, about 35,800 km above the equator",
                   "Low polar orbits, about 850 km above the Earth",
                   "Medium Earth orbits, about 20,000 km above the Earth",
                   "Highly inclined orbits that pass over both poles daily",
                   "Inmarsat system (SOLAS IV/10 and the definition of sea area A3): the "
                   "satellites stand over the equator at about 35,800 km, so each covers about a "
                   "third of the Earth but not the polar caps above about 70°; low polar orbits "
                   "belong to Cospas-Sarsat LEOSAR.\nKey words: geostationary, Inmarsat"},
                  {"How do the satellites of the Iridium GMDSS service cover the whole Earth, "
                   "including the poles?",
                   "A constellation of 66 satellites in low, near-polar orbits",
                   "Three geostationary satellites placed at 120° intervals over the equator",
                   "Twelve satellites in medium orbits like those of GPS",
                   "Two satellites that each stay over one of the poles",
                   "Iridium system, recognized by IMO resolution MSC.451(99): 66 active "
                   "satellites in near-polar low Earth orbits (about 780 km) with links between "
                   "them, so a ship in sea area A4 can alert and receive MSI where geostationary "
                   "satellites are below the horizon.\nKey words: Iridium, low Earth orbit, polar "
                   "coverage"},
                  {"Why does a ship earth station need two separate actions, such as lifting a "
                   "cover and holding a button, to send a distress alert?",
                   "To guard against distress alerts sent by accident",
                   "To give the satellite time to find the ship's position",
                   "To choose between Inmarsat and Iridium for the alert",
                   "To let the master approve the alert from his cabin",
                   "IMO performance standards for ship earth stations (for example resolution "
                   "A.807(19) as amended): distress alerts are started by a dedicated control, "
                   "protected against inadvertent operation and needing at least two independent "
                   "actions, because false alerts waste search and rescue effort.\nKey words: "
                   "distress button, false alerts"},
                  {"Which Inmarsat two-digit code does a ship use to report a navigational "
                   "hazard, such as a drifting container, to the shore authorities?",
                   "42", "41", "43", "38",
                   "Inmarsat two-digit special access codes: 32 medical advice, 38 medical "
                   "assistance, 39 maritime assistance, 41 meteorological reports, 42 "
                   "navigational hazards and warnings and 43 ship position reports; code 42 "
                   "reaches the authority that issues navigational warnings.\nKey words: special "
                   "access code 42, navigational hazard"},
                  {"Which details does an Inmarsat-C distress alert sent by the distress button "
                   "carry?",
                   "Its identity, position with its time, course, speed and nature of distress",
                   "Only its identity: the land earth station looks up everything else",
                   "Its identity and a free-text message typed in by the operator",
                   "Its identity and the nature of distress, but no position",
                   "Inmarsat-C system and the IMO performance standards for ship earth stations: "
                   "the distress alert is a short preformatted message with the terminal's "
                   "identity, position and time of position, course, speed and nature of "
                   "distress, routed with priority to the RCC associated with the land earth "
                   "station; the position comes from the GNSS input or is kept up to date by "
                   "hand.\nKey words: Inmarsat-C distress alert, contents"},
                  {"Why must an Inmarsat-C ship earth station be logged in to the ocean region "
                   "whose satellite it uses?",
                   "So that messages addressed to the ship can be routed to it there",
                   "So that its distress alerts are accepted free of charge",
                   "So that the registration of the ship's EPIRB is kept up to date",
                   "So that the NAVTEX receiver can print the messages of that region",
                   "Inmarsat-C system: the network coordination station of each ocean region "
                   "keeps a list of logged-in terminals, and shore-to-ship messages are delivered "
                   "only through the region where the ship is logged in; when the ship passes "
                   "into another region the officer logs in there.\nKey words: Inmarsat-C log-in, "
                   "ocean region"},
                  {"An Inmarsat-C terminal loses its link to the satellite on some headings only. "
                   "What is the likely cause?",
                   "The mast or funnel shadows the antenna from the satellite",
                   "The satellite changes ocean region as the ship turns",
                   "The terminal is not logged in while the ship is turning",
                   "The GNSS input stops updating when the ship alters course",
                   "Inmarsat system (SOLAS IV/10) and installation practice: the ship earth "
                   "station needs a clear line of sight to the geostationary satellite, so "
                   "structures between antenna and satellite block it on some headings; the "
                   "antenna is sited where such blind sectors are smallest.\nKey words: Inmarsat "
                   "antenna, blind sector, shadowing"},
                  {"How is an EGC SafetyNET message for a coastal or search area addressed so "
                   "that only the ships there print it?",
                   "By a circular or rectangular area, checked against the stored position",
                   "By the MMSI of every ship known to be in the area at the time",
                   "By the NAVTEX station letter of the nearest coast to the area",
                   "By the ocean region, so that every ship logged in there prints it",
                   "International SafetyNET Services Manual: MSI for a coastal, search or other "
                   "limited area is addressed to a circular or rectangular area, and the EGC "
                   "receiver prints it only if its own stored position lies inside, which is why "
                   "the position must be kept up to date.\nKey words: EGC area call, SafetyNET "
                   "addressing"},
                  {"When the officer has time, how can an Inmarsat-C ship give the RCC more "
                   "detail than the distress button alert carries?",
                   "By a distress priority message sent through the land earth station",
                   "By a routine message to the company, asking it to call the RCC",
                   "By an EGC message addressed to all ships in the ocean region",
                   "By pressing the distress button again every few minutes",
                   "Inmarsat-C system: besides the short distress alert, the terminal can send a "
                   "text message with distress priority, routed by the land earth station "
                   "straight to its associated RCC, with the details the alert cannot hold. EGC "
                   "is a broadcast service for shore stations, not for ships.\nKey words: "
                   "distress priority message, Inmarsat-C"},
                  {"A ship with engine failure, not in distress, needs a tow arranged through the "
                   "shore by Inmarsat. Which two-digit code does she use?",
                   "39", "38", "42", "32",
                   "Inmarsat two-digit special access codes: 39 is maritime assistance (for "
                   "example a tow or help not amounting to distress), 38 medical assistance, 42 "
                   "navigational hazards and 32 medical advice; distress itself goes by the "
                   "distress button.\nKey words: special access code 39, maritime assistance"},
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
                  {"Under the current NAVTEX Manual, what does message type E carry?",
                   "Meteorological forecasts", "Meteorological warnings", "Ice reports",
                   "Search and rescue information",
                   "IMO NAVTEX Manual, message types: B meteorological warnings, C ice reports, D "
                   "search and rescue information and piracy warnings, E meteorological "
                   "forecasts. B may not be rejected by the receiver; E may.\nKey words: NAVTEX "
                   "message type E"},
                  {"Which NAVTEX message type carries search and rescue information and warnings "
                   "of piracy and armed robbery?",
                   "D", "A", "L", "B",
                   "IMO NAVTEX Manual: type D is search and rescue information and acts of piracy "
                   "warnings; A and L are navigational warnings and B meteorological warnings. "
                   "Types A, B, D and L cannot be rejected by the receiver.\nKey words: NAVTEX "
                   "message type D, SAR, piracy"},
                  {"In the NAVTEX technical preamble ZCZC B1B2B3B4, what does the character B1 "
                   "identify?",
                   "The transmitting station", "The message type", "The serial number",
                   "The NAVAREA or sub-area of origin",
                   "IMO NAVTEX Manual: B1 is the letter of the transmitting station within its "
                   "NAVAREA, B2 the message type and B3B4 the serial number. The officer selects "
                   "stations by B1 and types by B2.\nKey words: NAVTEX preamble, B1, station "
                   "identity"},
                  {"Within about what distance of its transmitter is a NAVTEX station on 518 kHz "
                   "normally meant to be received?",
                   "About 250 to 400 nautical miles", "About 20 to 30 nautical miles",
                   "About 1,000 to 1,500 nautical miles", "Worldwide, by sky wave at night",
                   "IMO NAVTEX Manual: NAVTEX is a coastal service whose stations reach typically "
                   "250 to 400 nautical miles by MF ground wave; ocean areas beyond that are "
                   "served by the recognized mobile satellite services. Sky-wave reception at "
                   "night can bring in distant stations, which is why coverage areas are "
                   "selected.\nKey words: NAVTEX range, coastal service"},
                  {"Under SOLAS IV/7, which ships must be able to receive maritime safety "
                   "information by a recognized mobile satellite service (EGC)?",
                   "Ships on voyages in areas where NAVTEX is not provided",
                   "Every ship of 300 GT and upwards, whatever her trading area may be",
                   "Only passenger ships on international voyages",
                   "Only ships that trade in sea area A4",
                   "SOLAS Chapter IV regulation 7.1.5: besides NAVTEX, a ship needs a facility to "
                   "receive MSI by the enhanced group call of a recognized mobile satellite "
                   "service if she sails in any area where an international NAVTEX service is not "
                   "provided.\nKey words: EGC, SOLAS IV/7, MSI"},
                  {"Which NAVTEX message type carries pilot and VTS service messages?", "F", "E",
                   "G", "K",
                   "IMO NAVTEX Manual: F is pilot and VTS service messages, E meteorological "
                   "forecasts, G AIS messages and K other electronic navigation aid messages. F "
                   "may be rejected by the receiver.\nKey words: NAVTEX message type F"},
                  {"A NAVTEX message is received with a character error rate above 4%. What does "
                   "the receiver do when the same message is broadcast again?",
                   "Takes it again, as the first copy was not marked as received",
                   "Rejects it, as its serial number is already stored",
                   "Sends a request on 518 kHz for the station to repeat it",
                   "Prints it only if it is of message type A or B",
                   "IMO performance standards for NAVTEX receivers (resolution MSC.148(77)): a "
                   "message counts as received only if its character error rate is below 4%, so a "
                   "poor copy is taken again at the next broadcast. NAVTEX receivers only receive "
                   "and cannot ask for a repeat.\nKey words: NAVTEX, error rate, repeat broadcast"},
                  {"Under the World-Wide Navigational Warning Service, who issues the NAVAREA "
                   "warnings of a NAVAREA?",
                   "The NAVAREA coordinator", "The nearest rescue coordination centre",
                   "The IMO Secretariat in London", "The flag State of each ship",
                   "IMO/IHO World-Wide Navigational Warning Service (resolution A.706(17), as "
                   "amended): the NAVAREA coordinator collects information and issues the NAVAREA "
                   "warnings for its area, broadcast by the recognized mobile satellite services; "
                   "coastal warnings go out by NAVTEX.\nKey words: NAVAREA coordinator, WWNWS"},
                  {"Which NAVTEX message type carries ice reports?", "C", "B", "E", "G",
                   "IMO NAVTEX Manual: C is ice reports, B meteorological warnings, E "
                   "meteorological forecasts and G AIS messages. Ice reports may be rejected by "
                   "the receiver when the voyage does not need them.\nKey words: NAVTEX message "
                   "type C, ice reports"},
                  {"A NAVTEX navigational warning reports an unlit wreck close to the planned "
                   "track. What does the officer of the watch do?",
                   "Plots it, tells the master, and has the passage plan adjusted if needed",
                   "Files the printout for the authorities of the next port of call only",
                   "Acknowledges the warning to the NAVTEX station on VHF channel 16",
                   "Waits until the same warning is repeated as a NAVAREA warning",
                   "SOLAS Chapter V regulations 4 and 34 and the IMO NAVTEX Manual: MSI is "
                   "received so that it can be used; a warning affecting the route is plotted, "
                   "reported to the master and taken into the passage plan. NAVTEX is "
                   "receive-only, so no acknowledgement is sent.\nKey words: navigational "
                   "warning, passage plan"},
                  {"What are METAREAs?",
                   "The sea areas for which GMDSS weather forecasts and warnings are issued",
                   "The coverage areas of the NAVTEX stations that broadcast weather",
                   "The areas in which ships must send voluntary weather observations",
                   "The search and rescue regions used for meteorological distress cases",
                   "WMO/IMO World-Wide Met-Ocean Information and Warning Service: the oceans are "
                   "divided into 21 METAREAs, matching the NAVAREAs, each with a preparation "
                   "service that issues forecasts and warnings for broadcast by the recognized "
                   "mobile satellite services.\nKey words: METAREA, marine weather warnings"},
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
                  {"On which frequencies does an activated AIS-SART transmit?",
                   "AIS 1 and AIS 2, on 161.975 and 162.025 MHz",
                   "VHF channel 16 and channel 70, by turns",
                   "406 MHz, with a 121.5 MHz homing signal",
                   "The 9 GHz radar band, in answer to radar pulses",
                   "IMO performance standards for AIS-SARTs (resolution MSC.246(83)): the "
                   "AIS-SART sends position reports on the two AIS channels, so that any AIS "
                   "receiver and ECDIS or radar display with AIS shows it; 9 GHz is the radar "
                   "SART's band.\nKey words: AIS-SART, AIS 1, AIS 2"},
                  {"A radar SART is shown as a line of 12 dots. How does the display change as "
                   "the searching ship comes within about 1 nautical mile?",
                   "The dots widen into arcs, and close in, into concentric circles",
                   "The dots fade away and only the survival craft's echo remains",
                   "The dots turn into a single bright spot at the SART's position",
                   "The line of dots points away from the ship instead of towards it",
                   "IMO performance standards for radar SARTs (A.802(19)) and IAMSAR Volume III: "
                   "close to the SART the radar's sidelobes are also answered, so the dots become "
                   "arcs and then circles around the centre; the nearest dot or arc marks the "
                   "SART's position.\nKey words: radar SART, arcs, circles, close range"},
                  {"Why does a 406 MHz EPIRB with an internal GNSS receiver usually give the RCC "
                   "a position faster than one without?",
                   "It sends its own position in the alert message",
                   "It transmits on 121.5 MHz with a higher power",
                   "Its alert is sent by Inmarsat instead of Cospas-Sarsat",
                   "It transmits continuously instead of in short bursts",
                   "Cospas-Sarsat system and IMO performance standards for float-free 406 MHz "
                   "EPIRBs: an EPIRB with a GNSS receiver includes its position in the burst, so "
                   "the first satellite that hears it can give it to the RCC; without it the "
                   "position must be computed from the Doppler shift or by MEOSAR over several "
                   "bursts.\nKey words: EPIRB, GNSS position, location"},
                  {"Why should a radar SART be held or mounted as high as possible in a survival "
                   "craft, at least 1 m above the sea?",
                   "Its detection range depends on height, like any radar horizon",
                   "Its battery lasts longer when it is kept well clear of the sea water",
                   "Its signal is stronger when it cannot see the sky",
                   "A low SART answers only airborne radars, not ships'",
                   "IMO performance standards for survival craft radar transponders (A.802(19)): "
                   "the 5-mile detection figure assumes the SART is at least 1 m above sea level; "
                   "the range is limited by the radio horizon of both antennas, so height gives "
                   "range.\nKey words: radar SART, mounting height"},
                  {"How is a radar SART tested on board?",
                   "Briefly, in its test mode, watching for its rings on own X-band radar",
                   "By leaving it on for an hour beside the radar and noting the range",
                   "On the S-band radar, whose 10 cm pulses SARTs answer best",
                   "By switching it on and asking the RCC to confirm that it is heard",
                   "Makers' instructions and the monthly checks of the GMDSS radio log: the "
                   "SART's test mode is used for a few seconds within sight of the ship's 9 GHz "
                   "(X-band) radar, which shows rings; a long test drains the battery and can "
                   "mislead other ships. SARTs do not answer S-band radars.\nKey words: radar "
                   "SART test, X-band"},
                  {"Under SOLAS III/6, how many search and rescue locating devices must a cargo "
                   "ship of 500 GT and upwards carry?",
                   "At least one on each side of the ship", "One, stowed on the bridge",
                   "One in each survival craft, however many", "Three, as for two-way VHF sets",
                   "SOLAS Chapter III regulation 6.2.2: at least one search and rescue locating "
                   "device (radar SART or AIS-SART) is carried on each side of every passenger "
                   "ship and cargo ship of 500 GT and upwards; cargo ships of 300 GT to under 500 "
                   "GT carry at least one.\nKey words: SART carriage, SOLAS III/6"},
                  {"Under SOLAS III/6, how many two-way VHF radiotelephone apparatus must a cargo "
                   "ship of 500 GT and upwards carry?",
                   "At least three", "At least two", "At least one",
                   "One for each lifeboat and liferaft",
                   "SOLAS Chapter III regulation 6.2.1: passenger ships and cargo ships of 500 GT "
                   "and upwards carry at least three two-way VHF radiotelephone apparatus; cargo "
                   "ships of 300 GT to under 500 GT carry at least two.\nKey words: two-way VHF, "
                   "SOLAS III/6"},
                  {"Why does a float-free 406 MHz EPIRB carry a flashing light?",
                   "To help searchers see it at night once they are close",
                   "To show the crew that the battery is still fully charged",
                   "To send the alert visually to satellites passing overhead",
                   "To warn other ships that the hull has sunk beneath it",
                   "IMO performance standards for float-free 406 MHz EPIRBs (resolution "
                   "MSC.471(101)): the EPIRB has a low-duty-cycle light visible at night, so that "
                   "a searching unit that has homed on its 121.5 MHz signal can see it at the "
                   "end.\nKey words: EPIRB light, visual locating"},
                  {"Which Cospas-Sarsat satellites detect a 406 MHz alert almost at once but "
                   "cannot find the beacon's position by Doppler?",
                   "GEOSAR", "LEOSAR", "MEOSAR", "All three, as none of them uses Doppler",
                   "Cospas-Sarsat system: geostationary (GEOSAR) satellites see the beacon "
                   "continuously but are fixed relative to it, so there is no Doppler shift and "
                   "the position comes only from the beacon's GNSS data; LEOSAR and MEOSAR "
                   "satellites move and can locate it.\nKey words: GEOSAR, Doppler, Cospas-Sarsat"},
                  {"Under SOLAS IV/7, how must the ship's satellite EPIRB be installed?",
                   "Easily accessible, ready for manual release and carrying to a survival craft",
                   "Locked in a cabinet inside the wheelhouse, to prevent its misuse",
                   "Low in the ship near the engine room, where it is kept warm and dry",
                   "Fixed inside a lifeboat, so that it floats free with the boat",
                   "SOLAS Chapter IV regulation 7.1.6: the satellite EPIRB floats free and "
                   "activates automatically if the ship sinks, can be activated manually, and is "
                   "installed in an easily accessible position, ready to be released by hand and "
                   "carried by one person into a survival craft.\nKey words: EPIRB installation, "
                   "float-free, SOLAS IV/7"},
                  {"What identifies the ship in the message of a 406 MHz EPIRB?",
                   "Its unique beacon identity, coded with the flag State's country code",
                   "The ship's name and call sign, spelled out in full in each burst",
                   "The master's name and the company's emergency telephone number",
                   "Nothing: the RCC identifies the ship from her position alone",
                   "Cospas-Sarsat system: each 406 MHz beacon sends a unique identity containing "
                   "the country code of the flag State (and often the ship's MMSI or call sign), "
                   "which the RCC looks up in the registration database for the ship's details "
                   "and contacts.\nKey words: beacon identity, 406 MHz EPIRB, registration"},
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
                  {"How does the officer check the state of charge of a vented lead-acid reserve "
                   "battery of the radio installation?",
                   "By the electrolyte's specific gravity, read with a hydrometer",
                   "By the electrolyte level in the cells, checked by eye",
                   "By the battery voltage read at the terminals while the charger is running",
                   "By the cell temperature measured after a heavy load",
                   "SOLAS Chapter IV regulation 13 and battery practice: the specific gravity of "
                   "a lead-acid cell's electrolyte rises and falls with its charge, so a "
                   "hydrometer reading cell by cell shows the state of charge; the voltage with "
                   "the charger on shows the charging voltage, not the charge.\nKey words: "
                   "hydrometer, specific gravity, reserve battery"},
                  {"The radio installation takes the ship's position from a navigation receiver. "
                   "What does SOLAS IV/13 require of that input?",
                   "Means to keep it going if the main or emergency source fails",
                   "Nothing: the operator can always type the position in by hand",
                   "A second navigation receiver fitted in the radio room",
                   "Its own battery, tested each week under full load",
                   "SOLAS Chapter IV regulation 13.8: where an uninterrupted input of information "
                   "from the ship's navigational or other equipment is needed for a radio "
                   "installation to work properly, means must ensure the continuous supply of "
                   "that information if the main or emergency source of power fails.\nKey words: "
                   "position input, SOLAS IV/13"},
                  {"How is the DSC equipment checked in the daily tests recorded in the GMDSS "
                   "radio log?",
                   "With its built-in test facility, without radiating a signal",
                   "By a DSC test call to a coast station on 2187.5 kHz and channel 70",
                   "By a distress alert to all ships on VHF channel 70",
                   "By a routine DSC call to another ship on channel 16",
                   "The routine tests of the GMDSS radio log follow the ITU Radio Regulations, "
                   "which keep test transmissions on distress frequencies to a minimum: the DSC "
                   "equipment is checked each day by its internal test without radiation, and on "
                   "air only by an occasional test call to a coast station.\nKey words: daily "
                   "test, DSC, no radiation"},
                  {"How may the officer test an MF/HF DSC installation on the air?",
                   "By a DSC test call addressed to one coast station that accepts tests",
                   "By a distress alert sent with the nature of distress set to \"test\"",
                   "By an all-ships safety call on 2187.5 kHz, answered by nearby ships",
                   "By a distress relay addressed to the nearest coast station",
                   "Recommendation ITU-R M.541 and the ITU Radio Regulations: a DSC test is an "
                   "individual call with the \"test\" telecommand to a coast station, which "
                   "acknowledges it; a distress alert or relay sent as a test would start a "
                   "search, and an all-ships call would sound the alarm on every ship.\nKey "
                   "words: DSC test call, coast station"},
                  {"About what specific gravity does the electrolyte of a fully charged lead-acid "
                   "cell show?",
                   "About 1.28", "About 1.12", "About 1.00", "About 1.84",
                   "Lead-acid battery practice behind the reserve-source checks of SOLAS IV/13: "
                   "the diluted sulphuric acid of a charged cell reads about 1.26 to 1.28 and "
                   "falls towards about 1.12 as the cell discharges; 1.00 is pure water and 1.84 "
                   "concentrated acid.\nKey words: specific gravity, lead-acid, state of charge"},
                  {"What does SOLAS IV/13 require of the way the radio installation's reserve "
                   "batteries are installed?",
                   "Their temperature stays within the maker's limits, charging or idle",
                   "They are fitted below the waterline, where the sea keeps them cool",
                   "They are fitted in the engine room beside the emergency generator",
                   "They share the charger and the cables of the engine starting batteries",
                   "SOLAS Chapter IV regulation 13: accumulator batteries providing the reserve "
                   "source are installed to ensure the highest degree of service, a reasonable "
                   "lifetime, reasonable safety and a temperature within the manufacturer's "
                   "limits whether under charge or idle, so that they give their rated "
                   "hours in all weather.\nKey words: reserve batteries, installation"},
                  {"What lighting does SOLAS IV/6 require for the controls of the radio "
                   "installation?",
                   "A permanent light, independent of the main and emergency sources",
                   "A hand torch kept in a bracket beside the radio installation",
                   "The bridge emergency lighting only, fed from the emergency switchboard",
                   "A portable lamp plugged into the main switchboard when needed",
                   "SOLAS Chapter IV regulation 6: a reliable, permanently arranged electrical "
                   "light, independent of the main and emergency sources of power, is provided "
                   "for adequate illumination of the radio controls, so that alerts can be sent "
                   "in a blackout.\nKey words: radio installation lighting, SOLAS IV/6"},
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
                  {"Which radiotelephony frequencies does the IAMSAR Manual name as the on-scene "
                   "frequencies for ships at a distress scene?",
                   "VHF channel 16 and 2182 kHz", "VHF channel 70 and 2187.5 kHz",
                   "VHF channel 13 and 4125 kHz", "121.5 MHz and 3023 kHz",
                   "IAMSAR Manual Volume III: on-scene radiotelephony between ships normally uses "
                   "channel 16 and 2182 kHz; channel 70 and 2187.5 kHz are DSC-only, and 121.5 "
                   "MHz and 3023 kHz are aeronautical frequencies for contact with aircraft.\nKey "
                   "words: on-scene communications, channel 16, 2182 kHz"},
                  {"What is a rescue sub-centre (RSC)?",
                   "A unit under an RCC, that helps it in a particular part of its region",
                   "A coast station that relays distress alerts from ships to the nearest RCC",
                   "The ship chosen as on-scene coordinator at the scene of distress",
                   "An aircraft that coordinates the search patterns of surface units",
                   "IAMSAR Manual and the SAR Convention 1979 (chapter 1, definitions): an RSC is "
                   "subordinate to a rescue coordination centre and complements it within a "
                   "specified area of the search and rescue region; the on-scene coordinator is a "
                   "unit at the scene.\nKey words: RSC, RCC, search and rescue region"},
                  {"What is a search and rescue region (SRR)?",
                   "An area of defined size, associated with an RCC, where SAR services are given",
                   "The sea area within which a ship must keep watch on VHF channel 16",
                   "The area searched by the ships and aircraft at one distress scene",
                   "The NAVAREA within which a ship's position reports are collected",
                   "International Convention on Maritime Search and Rescue 1979, chapter 1, and "
                   "the IAMSAR Manual: a search and rescue region is an area of defined "
                   "dimensions associated with a rescue coordination centre within which SAR "
                   "services are provided. The area searched at one incident is the search "
                   "area.\nKey words: SRR, RCC, SAR Convention"},
                  {"A coast station broadcasts a MAYDAY RELAY and your ship can give help. What "
                   "does the officer do?",
                   "Tells the coast station or RCC the ship's position, speed and ETA at the scene",
                   "Sends a DSC distress relay to all ships, so that more ships hear of it",
                   "Steams to the scene at full speed without reporting, to save time",
                   "Waits on channel 16 until the RCC calls the ship by name and asks",
                   "ITU Radio Regulations Article 32 and IAMSAR Manual Volume III: a ship able to "
                   "help acknowledges to the station relaying and gives her identity, position, "
                   "speed and estimated time of arrival, so that the RCC can plan the response; a "
                   "further relay only adds traffic.\nKey words: MAYDAY RELAY, response, ETA"},
                  {"Under SOLAS V/7, which ships must carry a plan for cooperation with the "
                   "search and rescue services?",
                   "Passenger ships to which Chapter I applies",
                   "Cargo ships of 500 GT and upwards", "Tankers carrying oil or chemicals in bulk",
                   "All ships trading in sea area A3 or A4, whatever their type",
                   "SOLAS Chapter V regulation 7.3: passenger ships to which Chapter I applies "
                   "carry a plan for cooperation with the appropriate SAR services in an "
                   "emergency, developed with them and exercised periodically, so that "
                   "communications are settled in advance.\nKey words: SAR cooperation plan, "
                   "SOLAS V/7"},
                  {"During distress traffic by radiotelephony, what is spoken at the start of "
                   "every call and message that forms part of it?",
                   "MAYDAY", "PAN PAN", "SECURITE", "SEELONCE",
                   "ITU Radio Regulations Article 32: in distress traffic the distress signal "
                   "MAYDAY is spoken before every call and message, so that any station tuning in "
                   "knows at once that the traffic has priority over all other.\nKey words: "
                   "distress traffic, MAYDAY prefix"},
                  {"Under the IAMSAR Manual, who is the SAR mission coordinator (SMC)?",
                   "The official, usually at the RCC, temporarily coordinating the response to a "
                   "case",
                   "The master of the first ship to reach the scene of the distress",
                   "The pilot of the SAR aircraft flying over the search area",
                   "The coast station operator who received the first distress alert",
                   "IAMSAR Manual (Volumes I to III, definitions): the SAR mission coordinator is "
                   "the official temporarily assigned to coordinate the response to an actual or "
                   "apparent distress situation, normally the head of the RCC or a person he "
                   "designates; the on-scene coordinator works at the scene under the SMC.\nKey "
                   "words: SMC, RCC, on-scene coordinator"},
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
                  {"Which IMO resolution gives the guidelines for avoiding false distress alerts?",
                   "A.814(19)", "A.851(20)", "A.802(19)", "A.706(17)",
                   "IMO resolution A.814(19), guidelines for the avoidance of false distress "
                   "alerts: training, proper installation and testing, and the cancellation "
                   "procedures. A.851(20) is the ship reporting format, A.802(19) the radar SART "
                   "standard and A.706(17) the navigational warning service.\nKey words: "
                   "A.814(19), false alerts"},
                  {"Under the IMO guidelines on false distress alerts, how should a ship that "
                   "reports and cancels her own false alert normally be treated?",
                   "No action is normally taken against the ship or the seafarer",
                   "The officer who sent it loses his GMDSS certificate",
                   "The ship is fined the cost of the search by the RCC",
                   "The ship is detained until the equipment is surveyed",
                   "IMO resolution A.814(19): administrations should normally take no action "
                   "against a ship or mariner for reporting and cancelling a false distress "
                   "alert, so that operators cancel at once rather than hide the mistake; "
                   "repeated violations are dealt with separately.\nKey words: false alert, "
                   "cancellation, no penalty"},
                  {"Which of these is a common cause of false EPIRB alerts that the crew can "
                   "prevent?",
                   "Careless handling or testing that switches the EPIRB to \"on\"",
                   "Heavy rain on the EPIRB while it sits in its float-free bracket",
                   "Radar pulses of the own ship striking the EPIRB at close range",
                   "Leaving the EPIRB's registration with the flag State up to date",
                   "IMO resolution A.814(19): false EPIRB alerts come mainly from improper "
                   "installation, handling, testing and disposal; crews are trained in the "
                   "switches and test procedure, and a removed EPIRB is taken out of service "
                   "properly.\nKey words: false EPIRB alert, handling, testing"},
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
                  {"Under which SOLAS regulation are ship reporting systems adopted and made "
                   "mandatory?",
                   "SOLAS V/11", "SOLAS V/12", "SOLAS IV/7", "SOLAS V/19",
                   "SOLAS Chapter V regulation 11: ship reporting systems contribute to safety of "
                   "life, navigation and the protection of the environment, and IMO adopts them; "
                   "regulation 12 covers vessel traffic services and regulation 19 the carriage "
                   "of navigational equipment.\nKey words: ship reporting systems, SOLAS V/11"},
                  {"Which Inmarsat two-digit code does a voluntary observing ship use to send her "
                   "weather observation to the meteorological service?",
                   "41", "42", "43", "32",
                   "Inmarsat two-digit special access codes: 41 meteorological reports, 42 "
                   "navigational hazards and warnings, 43 ship position reports and 32 medical "
                   "advice; weather reports sent on code 41 reach the national meteorological "
                   "service.\nKey words: special access code 41, weather report"},
                  {"How often does a ship's LRIT equipment normally send its position report?",
                   "Every 6 hours", "Every hour", "Every 12 hours", "Every 24 hours",
                   "SOLAS Chapter V regulation 19-1 and the LRIT performance standards "
                   "(resolution MSC.263(84)): the equipment reports the ship's identity, position "
                   "and its time automatically at 6-hour intervals, four times a day, unless a "
                   "data user asks for more frequent reports.\nKey words: LRIT, 6-hour interval"},
                  {"Under SOLAS V/19-1, which ships on international voyages must be fitted with "
                   "LRIT?",
                   "Passenger ships, including HSC, cargo ships of 300 GT and upwards, and MODUs",
                   "Only cargo ships of 500 GT and upwards, including tankers and bulk carriers",
                   "Only passenger ships carrying more than 12 passengers, including HSC",
                   "All ships of any size that are fitted with an Inmarsat-C terminal",
                   "SOLAS Chapter V regulation 19-1: LRIT applies on international voyages to "
                   "passenger ships including high-speed craft, cargo ships including high-speed "
                   "craft of 300 GT and upwards, and mobile offshore drilling units; ships only "
                   "in sea area A1 with AIS need not carry it.\nKey words: LRIT, application, "
                   "SOLAS V/19-1"},
                  {"Under SOLAS V/31, which of these must the master report by a danger message?",
                   "Winds of force 10 or above for which no storm warning has been received",
                   "Any wind of force 6 or above met during the passage, with its direction",
                   "Fog that reduces the visibility to less than 2 nautical miles",
                   "Any ship seen at sea that does not show on the AIS display",
                   "SOLAS Chapter V regulation 31: danger messages report dangerous ice, a "
                   "dangerous derelict or other direct danger to navigation, a tropical storm, "
                   "sub-freezing air with gale-force winds causing severe ice accretion, and "
                   "winds of force 10 or above with no storm warning received.\nKey words: danger "
                   "message, SOLAS V/31, force 10"},
                  {"Under SOLAS V/31, to whom does the master send a danger message?",
                   "To ships in the vicinity and to the competent authorities",
                   "Only to the company's designated person ashore and the flag State",
                   "Only to the port authority of the next port of call",
                   "Only to the nearest RCC, by a DSC distress alert",
                   "SOLAS Chapter V regulation 31: the master communicates the danger by all "
                   "means at his disposal to ships in the vicinity and to the competent "
                   "authorities, usually preceded by the safety signal SECURITE; it is not a "
                   "distress case, so no distress alert is sent.\nKey words: danger message, "
                   "recipients, SOLAS V/31"},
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
                  {"A ship needs medical assistance (for example an evacuation), not only advice, "
                   "through Inmarsat. Which two-digit code does she use?",
                   "38", "32", "39", "43",
                   "Inmarsat two-digit special access codes: 32 is medical advice, 38 medical "
                   "assistance (including evacuation), 39 maritime assistance and 43 ship "
                   "position reports. Code 38 connects to the RCC that arranges the help.\nKey "
                   "words: special access code 38, medical assistance"},
                  {"Which ILO/IMO/WHO publication is the general guide to diagnosis and treatment "
                   "on board, used with radio medical advice?",
                   "The International Medical Guide for Ships", "The IAMSAR Manual, Volume III",
                   "The Medical First Aid Guide (MFAG)", "The Ship Sanitation Control Certificate",
                   "International Medical Guide for Ships (ILO/IMO/WHO), named in MLC 2006 "
                   "Guideline B4.1.1 (medical care on board, Standard A4.1): it gives the "
                   "diagnosis and treatment that the officer in charge of medical care follows, "
                   "often with advice from a TMAS; the MFAG covers only accidents with dangerous "
                   "goods.\nKey words: International Medical Guide for Ships, IMGS"},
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
                  {"In light signalling under the International Code of Signals, what does AA AA "
                   "AA ... mean?",
                   "The call for an unknown station, or a general call",
                   "The distress signal, as in COLREG Annex IV",
                   "The end of the message just received", "Request to repeat the whole message",
                   "International Code of Signals, flashing light signalling: AA AA AA ... is the "
                   "call for an unknown station or general call, repeated until the station "
                   "called answers with TTTT; AR marks the end of a message.\nKey words: ICS, "
                   "light signalling, AA AA"},
                  {"In flashing light signalling under the International Code of Signals, which "
                   "signal ends a transmission?",
                   "AR", "TTTT", "AA AA AA", "RPT",
                   "International Code of Signals, flashing light: AR is the ending signal, TTTT "
                   "the answering signal, AA AA AA the call for an unknown station and RPT the "
                   "repeat signal.\nKey words: ICS, light signalling, ending signal AR"},
                  {"In the International Code of Signals, which signals are kept for very urgent, "
                   "important or very common messages?",
                   "The single-letter signals", "The two-letter signals of the general section",
                   "The three-letter signals beginning with M",
                   "The numeral pennants with a letter",
                   "International Code of Signals, general instructions: single-letter signals "
                   "are allocated to very urgent, important or very common messages; two-letter "
                   "signals make up the general section and three-letter signals beginning with M "
                   "the medical section.\nKey words: ICS, single-letter signals"},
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
                  {"Under the SMCP, how is a bearing given when nothing else is stated?",
                   "In 360-degree notation from true north",
                   "In points of the compass from magnetic north",
                   "In degrees to port or starboard of the bow",
                   "In 180-degree notation from north or south",
                   "IMO Standard Marine Communication Phrases, general: bearings are given in "
                   "360-degree notation from north, true north unless otherwise stated, except "
                   "relative bearings, which are given from the bow. A convention agreed by both "
                   "sides avoids a wrong course.\nKey words: SMCP, bearings"},
                  {"Under the SMCP, which names of places should be used in messages?",
                   "Those on the chart or in the sailing directions in use",
                   "Local names, as the pilot or the coast station speaks them",
                   "English translations of the names on the local charts",
                   "None: positions are always given by latitude and longitude",
                   "IMO Standard Marine Communication Phrases, general: geographical names should "
                   "be those used on the chart or in the sailing directions in use, and a "
                   "position by latitude and longitude or bearing and distance may be added; both "
                   "ends then read the same name.\nKey words: SMCP, geographical names"},
                  {"Under the SMCP, how should a ship ask for permission to enter a fairway?",
                   "QUESTION. Do I have permission to enter the fairway?",
                   "May I enter the fairway, please, if it is convenient?",
                   "I think I should enter the fairway now, correct?",
                   "REQUEST. You might let me enter the fairway.",
                   "IMO Standard Marine Communication Phrases, general: ambiguous forms such as "
                   "\"may\", \"might\", \"should\" and \"could\" are avoided; a question is "
                   "marked QUESTION and put plainly, for example \"Do I have permission to "
                   "...\".\nKey words: SMCP, avoid may, question"},
                  {"Under the SMCP, how is a position given in latitude and longitude?",
                   "Degrees and minutes (and decimals), north or south, east or west",
                   "Degrees only, rounded, with north or south and east or west",
                   "Degrees, minutes and seconds, always positive from Greenwich",
                   "As a bearing and distance from the last position reported",
                   "IMO Standard Marine Communication Phrases, general: latitude and longitude "
                   "are given in degrees and minutes (and decimals of a minute if necessary), "
                   "north or south of the equator and east or west of Greenwich.\nKey words: "
                   "SMCP, position, latitude, longitude"},
                  {"Under the SMCP, which word does a station say before repeating a part of its "
                   "message that is important enough to need safeguarding?",
                   "Repeat", "Say again", "Correction", "Stand by",
                   "IMO Standard Marine Communication Phrases, general (repetition): if any part "
                   "of a message is important enough to need safeguarding, the word \"Repeat\" "
                   "is said and that part given again. \"Correction\" follows the word "
                   "\"Mistake\" to put right an error, and \"Stand by\" answers when "
                   "information is not yet available.\nKey words: SMCP, repetition, Repeat"},
                  {"Under the SMCP, how does a station answer when the information asked for "
                   "cannot be obtained?",
                   "No information", "Negative", "Stand by", "Nothing known",
                   "IMO Standard Marine Communication Phrases, responses: an affirmative answer "
                   "is \"Yes\" with the phrase in full, a negative one \"No\" with the phrase in "
                   "full; \"Stand by\" when the information is not immediately available and \"No "
                   "information\" when it cannot be obtained.\nKey words: SMCP, no information, "
                   "responses"},
                  {"Under the SMCP, how may a relative bearing be given?",
                   "In degrees from the ship's head, towards port or starboard",
                   "In 360-degree notation from true north, as other bearings",
                   "In compass points measured from magnetic north",
                   "In clock hours, twelve o'clock being right astern",
                   "IMO Standard Marine Communication Phrases, general: bearings are in "
                   "360-degree notation from true north unless otherwise stated, except relative "
                   "bearings, which are expressed in degrees relative to the vessel's head or "
                   "bow, more often to port or starboard.\nKey words: SMCP, relative bearing"},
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
                   "The ship may sail, but only within sea area A1 until the failed equipment is "
                   "repaired",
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
                   "Carrying spare parts for each radio, and the tools and manuals needed to fit "
                   "them",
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
                   "Only avoid DSC test calls, since voice calls carry no voltage to the antenna",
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
                   "Chlorine gas: wear a breathing apparatus whenever entering the space",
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
    // The const vector converts to std::span<const Syllabus> over its own contiguous storage, so
    // the span's size is the number of entries above, two here. Its data pointer refers into the
    // static vector and no element is copied. The span stays valid after this function returns
    // because the static outlives every caller.
    return group;
}

}  // namespace velmor::bankgen
