// Facts of the GMDSS: sea areas, distress frequencies, equipment and procedures (SOLAS
// Chapter IV, ITU Radio Regulations).

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Each entry holds a question, its correct answer first, three wrong answers, and an explanation
// that cites its source and ends with a "Key words:" line after a newline. The generator shuffles
// each list's order with an Rng seeded from the competence's result key, so the order here does
// not set the order of questions in a bank. The same key always gives the same shuffle. The wrong
// answers are real neighbouring frequencies and channels from the same bands. Changing one figure
// therefore means checking the correct answer, the distractors and the explanation together, so
// that they still agree.
constexpr Fact kFrequencies[] = {
    {"On which VHF channel is DSC used for distress, urgency and safety calling?",
     "Channel 70 (156.525 MHz)", "Channel 16 (156.800 MHz)", "Channel 13 (156.650 MHz)",
     "Channel 6 (156.300 MHz)",
     "ITU Radio Regulations Appendix 15 and SOLAS Chapter IV: VHF channel 70 (156.525 MHz) is "
     "reserved for digital selective calling, for distress, urgency and safety as well as routine "
     "calls; no voice is allowed on it, and the voice traffic that follows a DSC alert goes on "
     "channel 16.\nKey words: DSC, channel 70"},
    {"What is VHF channel 16 used for?",
     "Distress, urgency and safety radiotelephony and calling (156.800 MHz)", "DSC alerting only",
     "Bridge-to-bridge navigation safety and port operations only (156.650 MHz)", "AIS data",
     "ITU Radio Regulations Appendices 15 and 18: channel 16 (156.800 MHz) is the VHF "
     "radiotelephony frequency for distress, urgency and safety traffic and for calling. DSC "
     "alerting is on channel 70, bridge-to-bridge traffic mainly on channel 13, and AIS on its own "
     "channels AIS 1 and AIS 2.\nKey words: channel 16, radiotelephony"},
    {"What is the MF DSC distress and safety frequency?", "2187.5 kHz", "2182 kHz", "2174.5 kHz",
     "518 kHz",
     "ITU Radio Regulations Appendix 15: on MF the DSC distress alert goes on 2187.5 kHz, and the "
     "follow-on traffic on 2182 kHz by voice or 2174.5 kHz by radiotelex (NBDP). Each DSC alerting "
     "frequency has its voice and NBDP traffic frequencies in the same band.\nKey words: MF DSC, "
     "2187.5 kHz"},
    {"What is the MF radiotelephony distress and safety frequency?", "2182 kHz", "2187.5 kHz",
     "2174.5 kHz", "4125 kHz",
     "ITU Radio Regulations Appendix 15: 2182 kHz is the MF radiotelephony distress and safety "
     "frequency, used for the voice traffic that follows a DSC alert on 2187.5 kHz; 2174.5 kHz is "
     "the MF radiotelex (NBDP) counterpart.\nKey words: 2182 kHz, radiotelephony"},
    {"What is the MF NBDP (radiotelex) distress and safety frequency?", "2174.5 kHz", "2187.5 kHz",
     "2182 kHz", "490 kHz",
     "ITU Radio Regulations Appendix 15: 2174.5 kHz carries MF narrow-band direct-printing "
     "(radiotelex) distress and safety traffic. 490 kHz, by contrast, is the national-language "
     "NAVTEX frequency, a receive-only broadcast.\nKey words: NBDP, 2174.5 kHz"},
    {"What is the HF 8 MHz band DSC distress and safety frequency?", "8414.5 kHz", "8291 kHz",
     "8376.5 kHz", "8412.5 kHz",
     "ITU Radio Regulations Appendix 15: the HF DSC distress and safety frequencies are 4207.5, "
     "6312, 8414.5, 12577 and 16804.5 kHz. In the 8 MHz band the DSC frequency is 8414.5 kHz, "
     "while 8291 kHz is for voice and 8376.5 kHz for NBDP.\nKey words: HF DSC, 8414.5 kHz"},
    {"What is the HF 8 MHz band radiotelephony distress and safety frequency?", "8291 kHz",
     "8414.5 kHz", "8376.5 kHz", "6215 kHz",
     "ITU Radio Regulations Appendix 15: the HF radiotelephony distress and safety frequencies are "
     "4125, 6215, 8291, 12290 and 16420 kHz. In the 8 MHz band, voice traffic that follows a DSC "
     "alert on 8414.5 kHz is on 8291 kHz.\nKey words: HF radiotelephony, 8291 kHz"},
    {"Which set lists the HF DSC distress and safety frequencies?",
     "4207.5, 6312, 8414.5, 12577 and 16804.5 kHz", "4125, 6215, 8291, 12290 and 16420 kHz",
     "4177.5, 6268, 8376.5, 12520 and 16695 kHz", "4209.5, 6314, 8416.5, 12579 and 16806.5 kHz",
     "ITU Radio Regulations Appendix 15: the HF DSC distress and safety frequencies are 4207.5, "
     "6312, 8414.5, 12577 and 16804.5 kHz. The second set is HF radiotelephony, the third HF NBDP, "
     "and the last lists HF NAVTEX and HF NBDP maritime safety information frequencies.\nKey "
     "words: HF DSC frequencies"},
    {"On which frequency is the international NAVTEX service broadcast in English?", "518 kHz",
     "490 kHz", "4209.5 kHz", "2187.5 kHz",
     "SOLAS Chapter IV and the IMO NAVTEX Manual: the international NAVTEX service is broadcast in "
     "English on 518 kHz; 490 kHz carries national-language broadcasts and 4209.5 kHz serves "
     "tropical areas. Stations share each frequency by transmitting in allotted time slots.\nKey "
     "words: NAVTEX, 518 kHz"},
    {"Which VHF channel is an intership channel that may also be used for on-scene communications "
     "between ships and aircraft engaged in search and rescue?",
     "Channel 6 (156.300 MHz)", "Channel 70", "Channel 13 (156.650 MHz)", "Channel 87",
     "ITU Radio Regulations Appendix 18 and the IAMSAR Manual: channel 6 (156.300 MHz) is an "
     "intership channel that may also be used between ships and aircraft engaged in coordinated "
     "search and rescue, which makes it an on-scene channel. Channel 70 is for DSC only and "
     "channel 13 for bridge-to-bridge.\nKey words: channel 6, on-scene"},
    {"Which VHF channel is used primarily for bridge-to-bridge navigation safety communications?",
     "Channel 13 (156.650 MHz)", "Channel 16", "Channel 70", "Channel 6",
     "ITU Radio Regulations Appendix 18: channel 13 (156.650 MHz) is used worldwide mainly for "
     "intership navigation safety (bridge-to-bridge) communication at low power, for example to "
     "agree passing arrangements, which keeps channel 16 free for distress, urgency, safety and "
     "calling.\nKey words: channel 13, bridge-to-bridge"},
    {"On which frequency do Cospas-Sarsat EPIRBs transmit their distress alert?", "406 MHz",
     "121.5 MHz", "1.6 GHz", "9 GHz",
     "SOLAS Chapter IV regulation 7 and Cospas-Sarsat: a satellite EPIRB sends its coded distress "
     "alert on 406 MHz, which the satellites detect and relay to a rescue coordination centre; "
     "121.5 MHz is only the low-power homing signal for searching units.\nKey words: EPIRB, 406 "
     "MHz"},
    {"What is the 121.5 MHz signal of a 406 MHz EPIRB used for?",
     "Homing by search and rescue units", "Satellite detection of the alert",
     "Voice communication with the survivors", "Transmitting the ship's position only",
     "Cospas-Sarsat and SOLAS Chapter IV regulation 7: the coded 406 MHz burst carries the alert "
     "and identity to the satellites, while a low-power 121.5 MHz signal lets aircraft and ships "
     "home on the beacon in the last phase of the search. It carries no voice and no position "
     "data.\nKey words: homing, 121.5 MHz"},
    {"In which band does a radar SART respond?", "The 9 GHz (X-band, 3 cm) radar band",
     "The 3 GHz (S-band, 10 cm) radar band", "VHF channel 70", "406 MHz",
     "SOLAS Chapter IV regulation 7.1.3 and the IMO performance standards: a radar SART replies "
     "only when interrogated by a 9 GHz (X-band, 3 cm) radar, so an S-band radar will not show it; "
     "an AIS-SART is the alternative locating device.\nKey words: SART, X-band"},
    {"What does a radar SART look like on the radar display at a distance?",
     "A line of 12 dots extending outwards from the SART's position", "A single bright echo",
     "Concentric circles around own ship",
     "A line of 20 dashes extending inwards towards own ship's position",
     "IMO performance standards for SARTs: the SART's replies appear as a line of 12 dots on its "
     "bearing, extending outwards from its position; as the searching ship closes in, the dots "
     "turn into arcs and finally into concentric circles around the SART.\nKey words: SART, 12 "
     "dots"},
    {"Which frequency is the aeronautical on-scene frequency for communication between ships and "
     "SAR aircraft in the GMDSS?",
     "123.1 MHz", "121.5 MHz", "156.8 MHz", "243 MHz",
     "IAMSAR Manual Volume III: 123.1 MHz (AM) is the aeronautical on-scene frequency on which SAR "
     "aircraft and ships talk to each other during a search; 121.5 MHz is the aeronautical "
     "emergency frequency and the EPIRB homing signal.\nKey words: SAR aircraft, 123.1 MHz"},
};

// The generator's takeFact only moves its cursor forward through a list, so each fact gives at
// most one question per bank. These 13 entries, with the 16 frequency entries, can add at most 29
// questions between them. A fact is skipped when its question text has already been taken from any
// source in the same bank, because the bank's seen set holds question texts. Two entries with the
// same wording, in either list, would therefore yield only one question. Such a clash would also
// cost the later one its place in the draw.
constexpr Fact kAreas[] = {
    {"What is GMDSS sea area A1?",
     "An area within radiotelephone coverage of at least one VHF coast station with continuous DSC "
     "alerting",
     "An area within radiotelephone coverage of at least one MF coast station in which continuous "
     "DSC alerting is available",
     "The area covered by the Inmarsat geostationary satellites", "The polar regions",
     "SOLAS Chapter IV regulation 2: sea area A1 is the area within radiotelephone coverage of at "
     "least one VHF coast station in which continuous DSC alerting is available, as defined by a "
     "Contracting Government. VHF range makes it typically some 20 to 30 nautical miles from the "
     "station.\nKey words: sea area A1, VHF"},
    {"What is GMDSS sea area A2?",
     "An area, excluding A1, within radiotelephone coverage of at least one MF coast station with "
     "continuous DSC alerting",
     "An area, excluding A1, within radiotelephone coverage of at least one HF coast station with "
     "continuous DSC alerting",
     "The area outside all satellite coverage", "The area between 70° N and 70° S",
     "SOLAS Chapter IV regulation 2: sea area A2 excludes A1 and lies within radiotelephone "
     "coverage of at least one MF coast station in which continuous DSC alerting is available, as "
     "defined by a Contracting Government, typically some 100 to 150 nautical miles from the "
     "station.\nKey words: sea area A2, MF"},
    {"What is GMDSS sea area A3?",
     "An area, excluding A1 and A2, within the coverage of a recognized mobile satellite service "
     "with continuous alerting",
     "An area within MF coast station coverage", "The area beyond 70° latitude",
     "Any area within 150 nm of the coast",
     "SOLAS Chapter IV regulation 2: sea area A3 excludes A1 and A2 and lies within the coverage "
     "of a recognized mobile satellite service supported by the ship earth station carried, in "
     "which continuous alerting is available. With geostationary satellites it reaches roughly "
     "from 70 N to 70 S.\nKey words: sea area A3, satellite"},
    {"What is GMDSS sea area A4?", "An area outside sea areas A1, A2 and A3",
     "The area within VHF coverage", "The area within MF coverage",
     "The area within 20 nm of the coast",
     "SOLAS Chapter IV regulation 2: sea area A4 is whatever lies outside sea areas A1, A2 and A3. "
     "Beyond geostationary satellite coverage this means in practice the polar regions, where "
     "ships rely on HF or a satellite service that covers the poles.\nKey words: sea area A4"},
    {"How many of the nine GMDSS functional requirements does a ship have to be capable of "
     "fulfilling?",
     "All nine", "Seven", "Five", "Only the distress alerting ones",
     "SOLAS Chapter IV regulation 4: transmitting ship-to-shore distress alerts by two separate "
     "means, receiving shore-to-ship alerts, ship-to-ship alerts, SAR coordinating communications, "
     "on-scene communications, locating signals, MSI, general radiocommunications and "
     "bridge-to-bridge communications.\nKey words: functional requirements"},
    {"By how many separate and independent means must a ship be able to send ship-to-shore "
     "distress alerts?",
     "At least two, each using a different radiocommunication service", "One",
     "At least three, one of which must use the Inmarsat satellite system", "Four",
     "SOLAS Chapter IV regulation 4.1.1: every ship must be able to transmit ship-to-shore "
     "distress alerts by at least two separate and independent means, each using a different "
     "radiocommunication service (for example DSC and a satellite service or the EPIRB), so that a "
     "single failure cannot leave the ship unable to call for help.\nKey words: distress alerting, "
     "two independent means"},
    {"Which methods does SOLAS Chapter IV allow for ensuring availability of GMDSS equipment?",
     "Duplication of equipment, shore-based maintenance, at-sea maintenance capability (or a "
     "combination)",
     "Only carrying spare parts",
     "Only shore-based maintenance, with the equipment serviced at every port of call by an "
     "approved radio company",
     "Only a second radio operator",
     "SOLAS Chapter IV regulation 15: availability is ensured by duplication of equipment, "
     "shore-based maintenance or an at-sea electronic maintenance capability, or a combination "
     "approved by the Administration. Ships in sea areas A1 and A2 use at least one method; ships "
     "in A3 and A4 a combination of at least two.\nKey words: maintenance, duplication"},
    {"How long must the reserve source of energy supply the radio installation when the emergency "
     "source of electrical power fully supplies it?",
     "1 hour", "6 hours", "18 hours", "30 minutes",
     "SOLAS Chapter IV regulation 13.2: the reserve source of energy must run the radio "
     "installation for 1 hour where the emergency source of electrical power fully supplies it, or "
     "6 hours where it does not; the shorter period suffices because the emergency generator can "
     "carry the radio load.\nKey words: reserve source of energy"},
    {"What is the Inmarsat service that broadcasts maritime safety information (MSI) by satellite "
     "called?",
     "SafetyNET, by enhanced group call (EGC)", "SARSAT", "AMVER", "VTS",
     "SOLAS Chapter IV regulation 7.1.5: ships receive MSI by NAVTEX and, beyond NAVTEX range, by "
     "enhanced group call (EGC). On Inmarsat the EGC MSI service is SafetyNET (Iridium offers "
     "SafetyCast); AMVER is a ship-reporting system and SARSAT is part of the EPIRB system.\nKey "
     "words: MSI, EGC, SafetyNET"},
    {"Which NAVTEX message type letter is used for navigational warnings?", "A", "B", "D", "E",
     "IMO NAVTEX Manual: A navigational warnings, B meteorological warnings, D search and rescue "
     "information, E meteorological forecasts; L carries further navigational warnings that follow "
     "on from A.\nKey words: NAVTEX, message types"},
    {"Under the current IMO NAVTEX Manual, which message types cannot be rejected by the receiver?",
     "A, B, D and L", "A, B and D only", "A, E and J", "B, D, E and L",
     "IMO NAVTEX Manual: navigational warnings (A, with L for further navigational warnings), "
     "meteorological warnings (B) and search and rescue information (D) are safety-critical, so a "
     "receiver may not be set to reject them.\nKey words: NAVTEX, mandatory messages"},
    {"At what maximum interval must a satellite EPIRB be tested for all aspects of operational "
     "efficiency under SOLAS?",
     "12 months", "5 years", "1 month", "30 months",
     "SOLAS Chapter IV regulation 15.9: satellite EPIRBs are tested at intervals not exceeding 12 "
     "months for all aspects of operational efficiency, with emphasis on frequency stability, "
     "signal strength and coding, and receive shore-based maintenance at intervals not exceeding 5 "
     "years. The 5-year figure is the maintenance interval, not the test interval.\nKey words: "
     "EPIRB, annual test"},
    {"What should be done after an inadvertent DSC distress alert on VHF?",
     "Cancel it by DSC (where possible) and broadcast a cancellation by voice on channel 16",
     "Switch off the set and say nothing", "Send a second alert to confirm",
     "Let it run, wait for the coast station to acknowledge, then explain the error on channel 70",
     "IMO guidelines for avoiding false distress alerts (Resolution A.814(19)): the ship cancels "
     "the alert by DSC where the equipment allows, then broadcasts to all stations on channel 16 "
     "that the alert is cancelled, giving name, call sign and MMSI. Silence would leave rescue "
     "services searching.\nKey words: false alert, cancellation"},
};

// Both entries have no computed generator, so their questions come only from their fact arrays.
// The generator draws these facts in its fact rounds, before any computed template is tried. The
// first field is the id that sourcesFor passes to findTemplate. When that id is named both in the
// registered list and in a syllabus item, or again in a template use, addTemplate adds it only
// once. It also throws "unknown template" for an id that cannot be found, so renaming an id here
// means renaming it wherever it is referenced.
constexpr TemplateInfo kTemplates[] = {
    {"gmdss.frequencies", "GMDSS distress frequencies", nullptr, kFrequencies},
    {"gmdss.areas", "GMDSS sea areas and requirements", nullptr, kAreas},
};

}  // namespace

// Returns a span over the two static constexpr entries above. Because the array lives for the
// whole program, the span and the fact arrays it points to stay valid for as long as callers hold
// them. This matters because the generator keeps raw pointers to Source data while it builds a
// bank.
std::span<const TemplateInfo> gmdssFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
