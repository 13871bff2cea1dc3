// Facts of the IMO and ILO instruments: SOLAS, MARPOL, STCW, ISM, ISPS, MLC and Load Lines.

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Holds four constant tables of multiple-choice questions on maritime regulations and hands them
// out as templates through one accessor. Each table is an array of Fact aggregates, and each entry
// is built from six string literals in order: the question, the answer that its explanation
// supports, three alternatives of the same form, and an explanation that ends with a newline and a
// "Key words:" line. kTemplates pairs each table with an id and a title, and regulationsFacts
// returns that list as a span. The tables and the list are constexpr with internal linkage, so
// they are fixed at compile time and nothing is built at run time. This first table has twelve
// SOLAS entries: eleven ask which chapter covers a subject, and one asks which ships must carry an
// AIS.
constexpr Fact kSolas[] = {
    {"Which SOLAS chapter deals with life-saving appliances and arrangements?", "Chapter III",
     "Chapter II-2", "Chapter IV", "Chapter V",
     "SOLAS 1974 as amended, Chapter III (Life-saving appliances and arrangements) sets what "
     "survival craft, lifejackets and immersion suits a ship carries and how musters and drills "
     "are held; the technical details of the appliances are in the LSA Code, mandatory under "
     "it.\nKey words: SOLAS, LSA"},
    {"Which SOLAS chapter deals with fire protection, fire detection and fire extinction?",
     "Chapter II-2", "Chapter II-1", "Chapter III", "Chapter VI",
     "SOLAS Chapter II-2 (Construction - fire protection, fire detection and fire extinction) "
     "covers structural fire protection, detection and extinguishing systems and means of escape; "
     "the Fire Safety Systems (FSS) Code, mandatory under it, gives the engineering details.\nKey "
     "words: SOLAS, fire protection"},
    {"Which SOLAS chapter deals with radiocommunications (GMDSS)?", "Chapter IV", "Chapter V",
     "Chapter III", "Chapter XI-1",
     "SOLAS Chapter IV (Radiocommunications) makes the GMDSS mandatory: it defines the sea areas, "
     "the functional requirements and the radio equipment, watches and maintenance each ship "
     "needs.\nKey words: SOLAS, GMDSS"},
    {"Which SOLAS chapter deals with safety of navigation?", "Chapter V", "Chapter IV",
     "Chapter IX", "Chapter II-1",
     "SOLAS Chapter V (Safety of navigation) applies, with few exceptions, to all ships on all "
     "voyages, and covers navigational warnings, carriage of navigational equipment such as ECDIS "
     "and AIS, voyage planning, ship reporting and the duty to assist persons in distress.\nKey "
     "words: SOLAS, safety of navigation"},
    {"Which SOLAS chapter makes the ISM Code mandatory?", "Chapter IX", "Chapter XI-2", "Chapter V",
     "Chapter XIII",
     "SOLAS Chapter IX (Management for the safe operation of ships) makes the ISM Code mandatory "
     "for passenger ships, tankers, bulk carriers, gas carriers, high-speed craft, and other cargo "
     "ships and mobile offshore drilling units of 500 GT and upwards.\nKey words: ISM Code, SOLAS "
     "IX"},
    {"Which SOLAS chapter contains the special measures to enhance maritime security and the ISPS "
     "Code?",
     "Chapter XI-2", "Chapter XI-1", "Chapter IX", "Chapter XII",
     "SOLAS Chapter XI-2 (Special measures to enhance maritime security) makes the ISPS Code "
     "mandatory and requires the ship security alert system; Chapter XI-1 holds other special "
     "measures such as the IMO ship identification number and the Continuous Synopsis Record.\nKey "
     "words: ISPS Code, maritime security"},
    {"Which SOLAS chapter deals with the carriage of dangerous goods?", "Chapter VII", "Chapter VI",
     "Chapter VIII", "Chapter XII",
     "SOLAS Chapter VII (Carriage of dangerous goods) governs dangerous goods in packaged form and "
     "in solid bulk, making the IMDG Code mandatory, and brings in the IBC, IGC and INF Codes for "
     "chemicals, gases and irradiated nuclear fuel in bulk.\nKey words: dangerous goods, IMDG "
     "Code"},
    {"Which SOLAS chapter deals with the carriage of cargoes (and oil fuels)?", "Chapter VI",
     "Chapter VII", "Chapter XII", "Chapter II-1",
     "SOLAS Chapter VI (Carriage of cargoes and oil fuels) covers cargo information, stowage and "
     "securing, grain and other solid bulk cargoes, and oil fuel safety; dangerous goods are dealt "
     "with separately in Chapter VII.\nKey words: SOLAS VI, cargoes"},
    {"Which SOLAS chapter deals with construction: subdivision and stability, machinery and "
     "electrical installations?",
     "Chapter II-1", "Chapter II-2", "Chapter I", "Chapter XII",
     "SOLAS Chapter II-1 (Construction - structure, subdivision and stability, machinery and "
     "electrical installations) covers watertight subdivision and damage stability, steering gear "
     "and the main and emergency sources of electrical power; fire safety is in Chapter II-2.\nKey "
     "words: construction, subdivision, stability"},
    {"Which SOLAS chapter contains additional safety measures for bulk carriers?", "Chapter XII",
     "Chapter VI", "Chapter XI-1", "Chapter XIV",
     "SOLAS Chapter XII (Additional safety measures for bulk carriers), adopted after heavy losses "
     "of bulk carriers in the 1990s, covers survival with a flooded hold, structural strength, "
     "hold water level detectors and loading instruments.\nKey words: bulk carriers"},
    {"Which SOLAS chapter makes the Polar Code mandatory?", "Chapter XIV", "Chapter XII",
     "Chapter V", "Chapter XIII",
     "SOLAS Chapter XIV (Safety measures for ships operating in polar waters), in force since 1 "
     "January 2017, makes the safety part of the Polar Code mandatory; its environmental part is "
     "made mandatory through MARPOL.\nKey words: Polar Code"},
    {"Under SOLAS Chapter V, which ships must carry an AIS?",
     "All ships of 300 GT and upwards on international voyages, cargo ships of 500 GT and upwards "
     "not on international voyages, and all passenger ships",
     "Only passenger ships", "Only ships of 10,000 GT and upwards", "Only tankers",
     "SOLAS Chapter V regulation 19.2.4: AIS is carried by all ships of 300 GT and upwards engaged "
     "on international voyages, cargo ships of 500 GT and upwards not engaged on international "
     "voyages, and passenger ships irrespective of size, so that ships and shore stations identify "
     "and track one another automatically.\nKey words: AIS, carriage requirements"},
};

// Thirteen MARPOL entries: six map a subject to its annex, and seven test discharge limits, record
// books, the sulphur limit and the SOPEP. Many strings span several source lines and are joined by
// adjacent-literal concatenation, so only the commas decide where one field ends. Dropping a comma
// merges two options into one field and moves every later string of that entry up one place, so
// the explanation would land where an option belongs. The long sewage alternatives and the
// food-waste answers are the easiest places to make that slip.
constexpr Fact kMarpol[] = {
    {"Which MARPOL annex contains the regulations for the prevention of pollution by oil?",
     "Annex I", "Annex II", "Annex IV", "Annex VI",
     "MARPOL 73/78 Annex I (Prevention of pollution by oil) sets the oil discharge criteria and "
     "requires oil filtering equipment, Oil Record Books, the IOPP Certificate and the SOPEP; "
     "noxious liquids in bulk are Annex II.\nKey words: MARPOL, oil"},
    {"Which MARPOL annex deals with noxious liquid substances in bulk?", "Annex II", "Annex I",
     "Annex III", "Annex V",
     "MARPOL Annex II (Control of pollution by noxious liquid substances in bulk) sorts chemicals "
     "carried in bulk into categories X, Y, Z and OS by their hazard to the marine environment and "
     "sets discharge conditions and the Cargo Record Book; packaged goods are Annex III.\nKey "
     "words: NLS, chemical tankers"},
    {"Which MARPOL annex deals with harmful substances carried by sea in packaged form?",
     "Annex III", "Annex II", "Annex V", "Annex I",
     "MARPOL Annex III (Prevention of pollution by harmful substances carried by sea in packaged "
     "form) covers packing, marking, labelling, documentation and stowage of marine pollutants, "
     "applied in practice through the IMDG Code.\nKey words: packaged form, harmful substances"},
    {"Which MARPOL annex deals with sewage from ships?", "Annex IV", "Annex V", "Annex III",
     "Annex VI",
     "MARPOL Annex IV (Prevention of pollution by sewage from ships) sets discharge conditions by "
     "treatment and distance from land and requires an approved sewage treatment plant, "
     "comminuting and disinfecting system or holding tank, certified by the ISPP Certificate.\nKey "
     "words: sewage"},
    {"Which MARPOL annex deals with garbage from ships?", "Annex V", "Annex IV", "Annex VI",
     "Annex II",
     "MARPOL Annex V (Prevention of pollution by garbage from ships) prohibits the discharge of "
     "all garbage except where expressly permitted (such as food waste and certain cargo residues) "
     "and requires placards, a Garbage Management Plan and a Garbage Record Book.\nKey words: "
     "garbage"},
    {"Which MARPOL annex deals with air pollution from ships?", "Annex VI", "Annex V", "Annex IV",
     "Annex I",
     "MARPOL Annex VI (Prevention of air pollution from ships) limits emissions of sulphur oxides, "
     "nitrogen oxides, ozone-depleting substances and volatile organic compounds, and carries the "
     "energy-efficiency rules (EEDI, EEXI, SEEMP, CII). Sewage and garbage belong to Annexes IV "
     "and V.\nKey words: air pollution"},
    {"What is the maximum oil content of machinery-space bilge water discharged through oil "
     "filtering equipment under MARPOL Annex I?",
     "15 ppm", "100 ppm", "30 ppm", "50 ppm",
     "MARPOL Annex I regulation 15: machinery-space bilge water may be discharged only with the "
     "ship en route, through approved oil filtering equipment, with an oil content of the effluent "
     "without dilution not exceeding 15 parts per million; a 15 ppm bilge alarm watches the "
     "effluent.\nKey words: 15 ppm, oily water separator"},
    {"Which record book must an oil tanker of 150 GT and above keep for cargo and ballast "
     "operations?",
     "Oil Record Book Part II", "Oil Record Book Part I", "Cargo Record Book (Annex II)",
     "Garbage Record Book",
     "MARPOL Annex I regulation 36: an oil tanker of 150 GT and above records cargo and ballast "
     "operations (loading, transfer, discharge, tank cleaning, slops) in Oil Record Book Part II; "
     "Part I (regulation 17) records machinery space operations.\nKey words: Oil Record Book"},
    {"Outside special areas, how far from the nearest land may comminuted food waste be discharged "
     "under MARPOL Annex V?",
     "Not less than 3 nautical miles, en route", "Not less than 12 nautical miles, en route",
     "Not less than 25 nautical miles", "Anywhere, at any distance",
     "MARPOL Annex V regulation 4: outside special areas, food waste comminuted or ground to pass "
     "a screen with openings no greater than 25 mm may be discharged, en route, not less than 3 "
     "nautical miles from the nearest land; food waste not so treated not less than 12 nautical "
     "miles. Ground waste disperses and breaks down quickly, hence the shorter distance.\nKey "
     "words: garbage, food waste"},
    {"Under MARPOL Annex V, may plastics be discharged into the sea?",
     "No, the discharge of all plastics into the sea is prohibited",
     "Yes, more than 25 nautical miles from the nearest land outside special areas",
     "Yes, if comminuted", "Yes, outside special areas",
     "MARPOL Annex V regulation 3.2: discharge into the sea of all plastics, including synthetic "
     "ropes, synthetic fishing nets, plastic garbage bags and incinerator ash from plastic "
     "products, is prohibited everywhere and at any distance from land; plastics are kept on board "
     "for a port reception facility.\nKey words: plastics, garbage"},
    {"Under MARPOL Annex IV, at what distance from the nearest land may untreated sewage from a "
     "holding tank be discharged?",
     "More than 12 nautical miles, at a moderate rate while en route at not less than 4 knots",
     "More than 3 nautical miles, at any rate while en route at a speed of not less than 4 knots",
     "More than 1 nautical mile", "Anywhere if diluted",
     "MARPOL Annex IV regulation 11: sewage that is not comminuted and disinfected may be "
     "discharged more than 12 nautical miles from the nearest land, stored sewage at a moderate "
     "rate with the ship en route at not less than 4 knots so that it is dispersed in the wake; "
     "comminuted and disinfected sewage may go at more than 3 nautical miles.\nKey words: sewage "
     "discharge"},
    {"What global limit on the sulphur content of fuel oil applies from 1 January 2020?",
     "0.50 % m/m", "3.50 % m/m", "0.10 % m/m", "1.00 % m/m",
     "MARPOL Annex VI regulation 14: since 1 January 2020 the sulphur content of fuel oil used on "
     "board may not exceed 0.50 % m/m (down from 3.50 %), and inside an emission control area the "
     "limit is 0.10 % m/m; exhaust gas cleaning systems may be approved as an equivalent.\nKey "
     "words: sulphur cap, 0.50 %"},
    {"Which plan must every oil tanker of 150 GT and above and every other ship of 400 GT and "
     "above carry under MARPOL Annex I?",
     "A Shipboard Oil Pollution Emergency Plan (SOPEP)", "A Ship Security Plan",
     "A Cargo Securing Manual", "A Ballast Water Management Plan approved by the flag",
     "MARPOL Annex I regulation 37: every oil tanker of 150 GT and above and every other ship of "
     "400 GT and above carries an approved Shipboard Oil Pollution Emergency Plan setting out the "
     "reporting procedure, the contacts ashore and the actions to reduce or control a discharge of "
     "oil.\nKey words: SOPEP"},
};

// Nine STCW entries: two on hours of rest, one on the alcohol limit and six that map a department
// or function to its chapter. The Chapter II entry's explanation lists chapters II to VIII in one
// sentence, so it overlaps the later chapter questions. When one chapter's wording changes, that
// summary must still agree with it. The rest-hour figures (10 in 24, 77 in 7 days) also appear in
// the MLC hours entry in the next table, so the two tables must give the same numbers.
constexpr Fact kStcw[] = {
    {"Under STCW, what is the minimum rest for a watchkeeper in any 24-hour period?", "10 hours",
     "8 hours", "6 hours", "12 hours",
     "STCW Code section A-VIII/1 paragraph 2: every person assigned duty as officer in charge of a "
     "watch or as a rating forming part of a watch has a minimum of 10 hours of rest in any "
     "24-hour period and 77 hours in any 7-day period, so that fatigue does not impair the "
     "watch.\nKey words: hours of rest"},
    {"Under STCW, into how many periods may the hours of rest be divided?",
     "No more than two, one of which is at least 6 hours long", "No more than three",
     "Any number of periods, provided the total is at least 10 hours in 24",
     "No more than two of equal length",
     "STCW Code section A-VIII/1 paragraph 3: hours of rest may be divided into no more than two "
     "periods, one of which is at least 6 hours long, and consecutive periods of rest may not be "
     "more than 14 hours apart, so that every watchkeeper gets one long, unbroken sleep.\nKey "
     "words: hours of rest, two periods"},
    {"Which STCW chapter covers standards regarding the master and deck department?", "Chapter II",
     "Chapter III", "Chapter IV", "Chapter VI",
     "STCW Convention and Code: II master and deck, III engine, IV radiocommunication, V special "
     "training for certain ship types, VI emergency, occupational safety, security, medical care "
     "and survival, VII alternative certification, VIII watchkeeping.\nKey words: STCW chapters"},
    {"Which STCW chapter covers standards regarding the engine department?", "Chapter III",
     "Chapter II", "Chapter V", "Chapter VIII",
     "STCW Chapter III (Standards regarding the engine department) covers certification of "
     "engineer officers, electro-technical officers and engine-room ratings; the master and deck "
     "department are Chapter II.\nKey words: STCW, engine department"},
    {"Which STCW chapter covers watchkeeping?", "Chapter VIII", "Chapter VI", "Chapter II",
     "Chapter VII",
     "STCW Chapter VIII (Standards regarding watchkeeping) covers fitness for duty, meaning hours "
     "of rest and alcohol limits, and the arrangements and principles for keeping deck, engine and "
     "radio watches.\nKey words: watchkeeping, STCW VIII"},
    {"Which STCW chapter covers radiocommunication personnel (GMDSS)?", "Chapter IV", "Chapter II",
     "Chapter VI", "Chapter VIII",
     "STCW Chapter IV (Radiocommunication and radio operators) covers certification of GMDSS radio "
     "operators (GOC and ROC); keeping the radio watch itself falls under Chapter VIII.\nKey "
     "words: STCW, radio operators"},
    {"Which STCW chapter covers emergency, occupational safety, security, medical care and "
     "survival functions?",
     "Chapter VI", "Chapter V", "Chapter IV", "Chapter VIII",
     "STCW Chapter VI covers basic safety training (personal survival, fire prevention and "
     "fire-fighting, elementary first aid, personal safety and social responsibilities), "
     "proficiency in survival craft, advanced fire-fighting, medical first aid and medical care, "
     "and security training.\nKey words: basic training, survival, medical care"},
    {"Which STCW chapter covers special training requirements for personnel on certain types of "
     "ships (tankers, passenger ships, polar waters)?",
     "Chapter V", "Chapter VI", "Chapter VII", "Chapter III",
     "STCW Chapter V covers special training for personnel on certain types of ships: oil, "
     "chemical and liquefied gas tankers, passenger ships, ships subject to the IGF Code and ships "
     "operating in polar waters.\nKey words: tanker training, passenger ships"},
    {"Under STCW, what is the maximum blood alcohol content for watchkeepers?",
     "0.05 % blood alcohol content (or 0.25 mg/l in breath)",
     "0.08 % blood alcohol content (or 0.40 mg/l in breath)", "0.10 %", "0.02 %",
     "STCW Code section A-VIII/1 paragraph 10 (mandatory since the 2010 Manila amendments): "
     "Administrations set a limit of not more than 0.05 % blood alcohol content or 0.25 mg/l "
     "alcohol in the breath, or a quantity of alcohol leading to that concentration, for masters, "
     "officers and seafarers on designated safety, security and environmental duties. The limit "
     "comes from STCW; the MLC sets none.\nKey words: alcohol limit, fitness for duty"},
};

// Twelve entries under the title about ISM, ISPS, MLC and certificates: three ISM, three ISPS
// including the SSAS entry whose explanation cites SOLAS XI-2, two MLC, and four on other
// certificates and marks, among them the only Load Line entry. Several entries mirror each other.
// The DOC question offers the SMC as a wrong option and the SMC question offers the DOC, and each
// explanation describes the other document. An edit to one therefore needs checking against its
// partner.
constexpr Fact kCodes[] = {
    {"Under the ISM Code, who provides the link between the company and those on board?",
     "The designated person(s) ashore (DPA)", "The company security officer (CSO) ashore",
     "The flag state surveyor", "The chief engineer",
     "ISM Code section 4: the company designates a person or persons ashore with direct access to "
     "the highest level of management, to ensure the safe operation of each ship and to provide a "
     "link between the company and those on board, monitoring the safety and pollution-prevention "
     "aspects.\nKey words: DPA, designated person"},
    {"Under the ISM Code, which document is issued to the company?", "Document of Compliance (DOC)",
     "Safety Management Certificate (SMC)", "International Ship Security Certificate",
     "Safety Construction Certificate",
     "ISM Code section 13: the Document of Compliance is issued to the company once its safety "
     "management system complies with the Code, for the ship types it operates, and a copy is kept "
     "on board; each ship receives its own Safety Management Certificate after verification on "
     "board.\nKey words: DOC, SMC"},
    {"Under the ISM Code, which certificate is issued to each ship?",
     "Safety Management Certificate (SMC)", "Document of Compliance (DOC)",
     "Continuous Synopsis Record", "International Ship Security Certificate",
     "ISM Code section 13.7: the Safety Management Certificate is issued to each ship after "
     "verifying that the company and its shipboard management operate in accordance with the "
     "approved safety management system; the company holds the Document of Compliance, a copy of "
     "which is kept on board.\nKey words: SMC, ISM"},
    {"How many security levels does the ISPS Code define?", "Three", "Two", "Four", "Five",
     "ISPS Code part A section 2: security level 1 is the normal level at which minimum protective "
     "measures are kept at all times, level 2 the heightened level for a period of heightened "
     "risk, and level 3 the exceptional level when a security incident is probable or "
     "imminent.\nKey words: security levels"},
    {"Under the ISPS Code, which officer on board maintains and supervises the implementation of "
     "the ship security plan?",
     "The ship security officer (SSO)", "The company security officer",
     "The port facility security officer", "The chief engineer",
     "ISPS Code part A section 12: the ship security officer, designated by the company and "
     "accountable to the master, maintains and supervises the implementation of the ship security "
     "plan, including its amendments, security inspections and drills; the company security "
     "officer ashore has the plan developed and approved.\nKey words: SSO, ship security plan"},
    {"What does the ship security alert system (SSAS) do when activated?",
     "Sends a covert alert ashore identifying the ship and its position, without alarm on board",
     "Sounds the general alarm on board",
     "Sends a DSC distress alert to all ships and coast stations in range, and sounds the bridge "
     "alarm",
     "Activates the EPIRB",
     "SOLAS Chapter XI-2 regulation 6: when activated the ship security alert system sends a "
     "ship-to-shore security alert to a competent authority designated by the Administration, "
     "identifying the ship and giving her position, without alerting other ships and without any "
     "alarm on board, so that intruders are not warned.\nKey words: SSAS, covert alert"},
    {"Under MLC 2006, what are the maximum hours of work?",
     "14 hours in any 24-hour period and 72 hours in any 7-day period",
     "12 hours in any 24-hour period and 60 hours in any 7-day period",
     "16 hours in any 24-hour period and 84 hours in any 7-day period",
     "10 hours in any 24-hour period and 70 hours in any 7-day period",
     "Maritime Labour Convention 2006, Standard A2.3 paragraph 5: the flag state fixes either "
     "maximum hours of work (14 hours in any 24-hour period and 72 hours in any 7-day period) or "
     "minimum hours of rest (10 hours in any 24-hour period and 77 hours in any 7-day "
     "period).\nKey words: MLC, hours of work"},
    {"Which certificate shows that a ship complies with the Maritime Labour Convention?",
     "Maritime Labour Certificate with the Declaration of Maritime Labour Compliance",
     "Safety Management Certificate", "International Load Line Certificate",
     "Minimum Safe Manning Document with the crew list and seafarers' employment agreements",
     "MLC 2006, Regulation 5.1.3: a ship of 500 GT or more on international voyages carries a "
     "Maritime Labour Certificate, issued by the flag state after inspection, together with the "
     "Declaration of Maritime Labour Compliance (Part I by the flag state, Part II by the "
     "shipowner) showing how the requirements are met on board.\nKey words: MLC certificate, DMLC"},
    {"Under the Load Line Convention, which mark is placed 1/48 of the summer draught above the "
     "summer load line?",
     "The tropical load line (T)", "The winter load line (W)", "The fresh water load line (F)",
     "The deck line",
     "International Convention on Load Lines 1966, regulation 40: the tropical load line is one "
     "forty-eighth of the summer draught above the summer load line and the winter load line the "
     "same distance below it, the summer draught being measured from the top of the keel to the "
     "centre of the ring.\nKey words: load line marks, tropical"},
    {"Which convention requires a ship to carry an International Oil Pollution Prevention (IOPP) "
     "Certificate?",
     "MARPOL Annex I", "SOLAS Chapter II-1", "The Load Line Convention", "MARPOL Annex VI",
     "MARPOL Annex I regulations 6 and 7: after the initial survey an International Oil Pollution "
     "Prevention Certificate is issued to every oil tanker of 150 GT and above and every other "
     "ship of 400 GT and above; air pollution has its own IAPP Certificate under Annex VI.\nKey "
     "words: IOPP certificate"},
    {"What is the maximum validity of a Cargo Ship Safety Equipment Certificate?", "Five years",
     "One year", "Two and a half years", "Ten years",
     "SOLAS Chapter I regulation 14: the Cargo Ship Safety Equipment, Safety Construction and "
     "Safety Radio Certificates are issued for a period not exceeding five years, kept valid by "
     "annual and periodical surveys under the harmonized system; a Passenger Ship Safety "
     "Certificate runs for not more than 12 months.\nKey words: certificate validity"},
    {"Which document states the minimum number and grades of crew for safe manning?",
     "The Minimum Safe Manning Document", "The Crew List", "The Safety Management Certificate",
     "The Continuous Synopsis Record",
     "SOLAS Chapter V regulation 14: the Administration issues a Minimum Safe Manning Document "
     "stating the minimum number and grades (capacities) of seafarers needed for the ship to be "
     "safely manned; the crew list only records who is actually on board.\nKey words: safe "
     "manning"},
};

// Registers the four tables in the order SOLAS, MARPOL, STCW, codes, each under an id with the
// "reg." prefix and a display title. The third member is nullptr in every entry. The tables hold
// 12, 13, 9 and 12 entries, 46 in all. Because this array is constexpr, every member given here
// must be a constant expression, and the fact arrays it names must be constexpr as well.
constexpr TemplateInfo kTemplates[] = {
    {"reg.solas", "SOLAS chapters", nullptr, kSolas},
    {"reg.marpol", "MARPOL annexes and discharge rules", nullptr, kMarpol},
    {"reg.stcw", "STCW: watchkeeping and certification", nullptr, kStcw},
    {"reg.codes", "ISM, ISPS, MLC and certificates", nullptr, kCodes},
};

}  // namespace

// Returns a view of kTemplates without copying it. The array converts to a span whose size is the
// array length, so the result has four elements; for example, element 1 is the "reg.marpol" entry
// with its thirteen MARPOL facts. kTemplates has static storage, so the span stays valid for the
// whole program and each call sees the same elements in the same order. Callers get const access
// only, so they cannot change the tables through it.
std::span<const TemplateInfo> regulationsFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
