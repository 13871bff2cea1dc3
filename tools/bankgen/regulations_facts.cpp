// Facts of the IMO and ILO instruments: SOLAS, MARPOL, STCW, ISM, ISPS, MLC and Load Lines.

#include "templates.h"

namespace velmor::bankgen {

namespace {

constexpr Fact kSolas[] = {
    {"Which SOLAS chapter deals with life-saving appliances and arrangements?", "Chapter III",
     "Chapter II-2", "Chapter IV", "Chapter V",
     "SOLAS 1974 as amended, Chapter III: Life-saving appliances and arrangements.\nKey words: "
     "SOLAS, LSA"},
    {"Which SOLAS chapter deals with fire protection, fire detection and fire extinction?",
     "Chapter II-2", "Chapter II-1", "Chapter III", "Chapter VI",
     "SOLAS Chapter II-2.\nKey words: SOLAS, fire protection"},
    {"Which SOLAS chapter deals with radiocommunications (GMDSS)?", "Chapter IV", "Chapter V",
     "Chapter III", "Chapter XI-1",
     "SOLAS Chapter IV: Radiocommunications.\nKey words: SOLAS, GMDSS"},
    {"Which SOLAS chapter deals with safety of navigation?", "Chapter V", "Chapter IV",
     "Chapter IX", "Chapter II-1",
     "SOLAS Chapter V: Safety of navigation (applies to all ships on all voyages, with some "
     "exceptions).\nKey words: SOLAS, safety of navigation"},
    {"Which SOLAS chapter makes the ISM Code mandatory?", "Chapter IX", "Chapter XI-2", "Chapter V",
     "Chapter XIII",
     "SOLAS Chapter IX: Management for the safe operation of ships.\nKey words: ISM Code, "
     "SOLAS IX"},
    {"Which SOLAS chapter contains the special measures to enhance maritime security and the "
     "ISPS Code?",
     "Chapter XI-2", "Chapter XI-1", "Chapter IX", "Chapter XII",
     "SOLAS Chapter XI-2.\nKey words: ISPS Code, maritime security"},
    {"Which SOLAS chapter deals with the carriage of dangerous goods?", "Chapter VII", "Chapter VI",
     "Chapter VIII", "Chapter XII",
     "SOLAS Chapter VII: Carriage of dangerous goods (the IMDG Code is mandatory under it).\nKey "
     "words: dangerous goods, IMDG Code"},
    {"Which SOLAS chapter deals with the carriage of cargoes (and oil fuels)?", "Chapter VI",
     "Chapter VII", "Chapter XII", "Chapter II-1",
     "SOLAS Chapter VI: Carriage of cargoes and oil fuels.\nKey words: SOLAS VI, cargoes"},
    {"Which SOLAS chapter deals with construction: subdivision and stability, machinery and "
     "electrical installations?",
     "Chapter II-1", "Chapter II-2", "Chapter I", "Chapter XII",
     "SOLAS Chapter II-1.\nKey words: construction, subdivision, stability"},
    {"Which SOLAS chapter contains additional safety measures for bulk carriers?", "Chapter XII",
     "Chapter VI", "Chapter XI-1", "Chapter XIV", "SOLAS Chapter XII.\nKey words: bulk carriers"},
    {"Which SOLAS chapter makes the Polar Code mandatory?", "Chapter XIV", "Chapter XII",
     "Chapter V", "Chapter XIII",
     "SOLAS Chapter XIV: Safety measures for ships operating in polar waters.\nKey words: "
     "Polar Code"},
    {"Under SOLAS Chapter V, which ships must carry an AIS?",
     "All ships of 300 GT and upwards on international voyages, cargo ships of 500 GT and "
     "upwards not on international voyages, and all passenger ships",
     "Only passenger ships", "Only ships of 10,000 GT and upwards", "Only tankers",
     "SOLAS Chapter V regulation 19.2.4.\nKey words: AIS, carriage requirements"},
};

constexpr Fact kMarpol[] = {
    {"Which MARPOL annex contains the regulations for the prevention of pollution by oil?",
     "Annex I", "Annex II", "Annex IV", "Annex VI",
     "MARPOL 73/78 Annex I: Prevention of pollution by oil.\nKey words: MARPOL, oil"},
    {"Which MARPOL annex deals with noxious liquid substances in bulk?", "Annex II", "Annex I",
     "Annex III", "Annex V",
     "MARPOL Annex II: Control of pollution by noxious liquid substances in bulk.\nKey words: "
     "NLS, chemical tankers"},
    {"Which MARPOL annex deals with harmful substances carried by sea in packaged form?",
     "Annex III", "Annex II", "Annex V", "Annex I",
     "MARPOL Annex III.\nKey words: packaged form, harmful substances"},
    {"Which MARPOL annex deals with sewage from ships?", "Annex IV", "Annex V", "Annex III",
     "Annex VI",
     "MARPOL Annex IV: Prevention of pollution by sewage from ships.\nKey words: sewage"},
    {"Which MARPOL annex deals with garbage from ships?", "Annex V", "Annex IV", "Annex VI",
     "Annex II",
     "MARPOL Annex V: Prevention of pollution by garbage from ships.\nKey words: garbage"},
    {"Which MARPOL annex deals with air pollution from ships?", "Annex VI", "Annex V", "Annex IV",
     "Annex I",
     "MARPOL Annex VI: Prevention of air pollution from ships (SOx, NOx, ozone-depleting "
     "substances, energy efficiency).\nKey words: air pollution"},
    {"What is the maximum oil content of machinery-space bilge water discharged through oil "
     "filtering equipment under MARPOL Annex I?",
     "15 ppm", "100 ppm", "30 ppm", "50 ppm",
     "MARPOL Annex I regulation 15: oil content of the effluent without dilution does not exceed "
     "15 parts per million.\nKey words: 15 ppm, oily water separator"},
    {"Which record book must an oil tanker of 150 GT and above keep for cargo and ballast "
     "operations?",
     "Oil Record Book Part II", "Oil Record Book Part I", "Cargo Record Book",
     "Garbage Record Book",
     "MARPOL Annex I regulation 36: Oil Record Book Part II (cargo/ballast operations); Part I "
     "covers machinery space operations.\nKey words: Oil Record Book"},
    {"Outside special areas, how far from the nearest land may comminuted food waste be "
     "discharged under MARPOL Annex V?",
     "Not less than 3 nautical miles, en route", "Not less than 12 nautical miles",
     "Not less than 25 nautical miles", "Anywhere, at any distance",
     "MARPOL Annex V regulation 4: comminuted food waste (passing a 25 mm screen) not less than "
     "3 nm; food waste not comminuted not less than 12 nm.\nKey words: garbage, food waste"},
    {"Under MARPOL Annex V, may plastics be discharged into the sea?",
     "No, the discharge of all plastics into the sea is prohibited",
     "Yes, more than 25 nautical miles from land", "Yes, if comminuted",
     "Yes, outside special areas",
     "MARPOL Annex V regulation 3: discharge of all plastics is prohibited.\nKey words: "
     "plastics, garbage"},
    {"Under MARPOL Annex IV, at what distance from the nearest land may untreated sewage from "
     "a holding tank be discharged?",
     "More than 12 nautical miles, at a moderate rate while en route at not less than 4 knots",
     "More than 3 nautical miles at any speed", "More than 1 nautical mile", "Anywhere if diluted",
     "MARPOL Annex IV regulation 11: comminuted and disinfected sewage more than 3 nm; other "
     "sewage more than 12 nm, en route at not less than 4 knots.\nKey words: sewage discharge"},
    {"What global limit on the sulphur content of fuel oil applies from 1 January 2020?",
     "0.50 % m/m", "3.50 % m/m", "0.10 % m/m", "1.00 % m/m",
     "MARPOL Annex VI regulation 14.\nKey words: sulphur cap, 0.50 %"},
    {"Which plan must every oil tanker of 150 GT and above and every other ship of 400 GT and "
     "above carry under MARPOL Annex I?",
     "A Shipboard Oil Pollution Emergency Plan (SOPEP)", "A Ship Security Plan",
     "A Cargo Securing Manual", "A Ballast Water Management Plan",
     "MARPOL Annex I regulation 37.\nKey words: SOPEP"},
};

constexpr Fact kStcw[] = {
    {"Under STCW, what is the minimum rest for a watchkeeper in any 24-hour period?", "10 hours",
     "8 hours", "6 hours", "12 hours",
     "STCW Code section A-VIII/1: a minimum of 10 hours of rest in any 24-hour period and 77 "
     "hours in any 7-day period.\nKey words: hours of rest"},
    {"Under STCW, into how many periods may the hours of rest be divided?",
     "No more than two, one of which is at least 6 hours long", "No more than three",
     "Any number, provided the total is 10 hours", "No more than two of equal length",
     "STCW Code section A-VIII/1.\nKey words: hours of rest, two periods"},
    {"Which STCW chapter covers standards regarding the master and deck department?", "Chapter II",
     "Chapter III", "Chapter IV", "Chapter VI",
     "STCW Convention and Code: II master and deck, III engine, IV radiocommunication, V special "
     "training for certain ship types, VI emergency, occupational safety, security, medical care "
     "and survival, VII alternative certification, VIII watchkeeping.\nKey words: STCW chapters"},
    {"Which STCW chapter covers standards regarding the engine department?", "Chapter III",
     "Chapter II", "Chapter V", "Chapter VIII",
     "STCW Chapter III.\nKey words: STCW, engine department"},
    {"Which STCW chapter covers watchkeeping?", "Chapter VIII", "Chapter VI", "Chapter II",
     "Chapter VII",
     "STCW Chapter VIII: Standards regarding watchkeeping (fitness for duty and watchkeeping "
     "arrangements).\nKey words: watchkeeping, STCW VIII"},
    {"Which STCW chapter covers radiocommunication personnel (GMDSS)?", "Chapter IV", "Chapter II",
     "Chapter VI", "Chapter VIII", "STCW Chapter IV.\nKey words: STCW, radio operators"},
    {"Which STCW chapter covers emergency, occupational safety, security, medical care and "
     "survival functions?",
     "Chapter VI", "Chapter V", "Chapter IV", "Chapter VIII",
     "STCW Chapter VI.\nKey words: basic training, survival, medical care"},
    {"Which STCW chapter covers special training requirements for personnel on certain types of "
     "ships (tankers, passenger ships, polar waters)?",
     "Chapter V", "Chapter VI", "Chapter VII", "Chapter III",
     "STCW Chapter V.\nKey words: tanker training, passenger ships"},
    {"Under STCW and MLC, what is the maximum blood alcohol content for watchkeepers?",
     "0.05 % blood alcohol content (or 0.25 mg/l in breath)", "0.08 %", "0.10 %", "0.02 %",
     "STCW Code section A-VIII/1 paragraph 10.\nKey words: alcohol limit, fitness for duty"},
};

constexpr Fact kCodes[] = {
    {"Under the ISM Code, who provides the link between the company and those on board?",
     "The designated person(s) ashore (DPA)", "The company security officer",
     "The flag state surveyor", "The chief engineer",
     "ISM Code section 4.\nKey words: DPA, designated person"},
    {"Under the ISM Code, which document is issued to the company?", "Document of Compliance (DOC)",
     "Safety Management Certificate (SMC)", "International Ship Security Certificate",
     "Safety Construction Certificate",
     "ISM Code section 13: DOC to the company, SMC to each ship.\nKey words: DOC, SMC"},
    {"Under the ISM Code, which certificate is issued to each ship?",
     "Safety Management Certificate (SMC)", "Document of Compliance (DOC)",
     "Continuous Synopsis Record", "International Tonnage Certificate",
     "ISM Code section 13.\nKey words: SMC, ISM"},
    {"How many security levels does the ISPS Code define?", "Three", "Two", "Four", "Five",
     "ISPS Code part A section 2: security level 1 (normal), 2 (heightened), 3 (exceptional).\n"
     "Key words: security levels"},
    {"Under the ISPS Code, who on board is responsible for the ship security plan?",
     "The ship security officer (SSO)", "The company security officer",
     "The port facility "
     "security officer",
     "The chief engineer", "ISPS Code part A section 12.\nKey words: SSO, ship security plan"},
    {"What does the ship security alert system (SSAS) do when activated?",
     "Sends a covert alert ashore identifying the ship and its position, without alarm on board",
     "Sounds the general alarm on board", "Sends a DSC distress alert to all ships",
     "Activates the EPIRB", "SOLAS Chapter XI-2 regulation 6.\nKey words: SSAS, covert alert"},
    {"Under MLC 2006, what are the maximum hours of work?",
     "14 hours in any 24-hour period and 72 hours in any 7-day period",
     "12 hours in any 24-hour period and 60 hours in any 7-day period",
     "16 hours in any 24-hour period and 84 hours in any 7-day period",
     "10 hours in any 24-hour period and 70 hours in any 7-day period",
     "Maritime Labour Convention 2006, Standard A2.3: maximum hours of work, or minimum hours "
     "of rest of 10 in 24 and 77 in 7 days.\nKey words: MLC, hours of work"},
    {"Which certificate shows that a ship complies with the Maritime Labour Convention?",
     "Maritime Labour Certificate with the Declaration of Maritime Labour Compliance",
     "Safety Management Certificate", "International Load Line Certificate",
     "Minimum Safe Manning Document",
     "MLC 2006, Regulation 5.1.3.\nKey words: MLC certificate, DMLC"},
    {"Under the Load Line Convention, which mark is placed 1/48 of the summer draught above the "
     "summer load line?",
     "The tropical load line (T)", "The winter load line (W)", "The fresh water load line (F)",
     "The deck line",
     "International Convention on Load Lines 1966, regulation 40.\nKey words: load line marks, "
     "tropical"},
    {"Which convention requires a ship to carry an International Oil Pollution Prevention "
     "(IOPP) Certificate?",
     "MARPOL Annex I", "SOLAS Chapter II-1", "The Load Line Convention", "MARPOL Annex VI",
     "MARPOL Annex I regulation 7.\nKey words: IOPP certificate"},
    {"What is the maximum validity of a Cargo Ship Safety Equipment Certificate?", "Five years",
     "One year", "Two and a half years", "Ten years",
     "SOLAS Chapter I regulation 14 (harmonized system of survey and certification).\nKey "
     "words: certificate validity"},
    {"Which document states the minimum number and grades of crew for safe manning?",
     "The Minimum Safe Manning Document", "The Crew List", "The Safety Management Certificate",
     "The Continuous Synopsis Record", "SOLAS Chapter V regulation 14.\nKey words: safe manning"},
};

constexpr TemplateInfo kTemplates[] = {
    {"reg.solas", "SOLAS chapters", nullptr, kSolas},
    {"reg.marpol", "MARPOL annexes and discharge rules", nullptr, kMarpol},
    {"reg.stcw", "STCW: watchkeeping and certification", nullptr, kStcw},
    {"reg.codes", "ISM, ISPS, MLC and certificates", nullptr, kCodes},
};

}  // namespace

std::span<const TemplateInfo> regulationsFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
