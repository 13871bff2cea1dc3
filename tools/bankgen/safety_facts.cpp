// Facts of safety: life-saving appliances, fire fighting, medical care, enclosed spaces, safe
// working and leadership.

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Each entry holds, in order, a question, four answer strings and an explanation. In every entry
// of this table the first answer is the one the explanation supports, and the other three are near
// misses such as a wrong interval, count or distance. The explanation names its source, then a
// newline and a "Key words:" line. Adjacent string literals are joined by the compiler, so an
// answer split over two lines, as in the hydrostatic release entry, is still one field. Only the
// commas divide fields, so a misplaced comma shifts every later string of that entry into the
// wrong slot.
constexpr Fact kLsa[] = {
    {"How often must each crew member of a cargo ship take part in an abandon ship drill and a "
     "fire drill?",
     "At least once a month", "Once a week", "Once every three months", "Once a year",
     "SOLAS Chapter III regulation 19.3: at least one abandon ship drill and one fire drill a "
     "month; within 24 hours of leaving port if more than 25 % of the crew have not taken part "
     "in drills on board that ship the previous month.\nKey words: drills, monthly"},
    {"How often must each lifeboat be launched and manoeuvred in the water with its assigned "
     "operating crew?",
     "At least once every three months", "Every month", "Every year",
     "At least once every five years, at the renewal survey",
     "SOLAS Chapter III regulation 19.3: each lifeboat is launched with its assigned operating "
     "crew aboard and manoeuvred in the water at least once every three months during an abandon "
     "ship drill, so the crew knows the release gear and the boat's handling.\nKey words: lifeboat "
     "launching, three months"},
    {"Within what time must a person be able to don an immersion suit unaided?", "2 minutes",
     "1 minute", "5 minutes", "30 seconds",
     "LSA Code 2.3.1: a person must be able to unpack and don an immersion suit without assistance "
     "within 2 minutes, taking into account associated clothing and a lifejacket; a quick donning "
     "time is needed because abandonment can be sudden.\nKey words: immersion suit"},
    {"Within what time must a person be able to don a lifejacket correctly without "
     "assistance?",
     "1 minute", "2 minutes", "5 minutes", "10 seconds",
     "LSA Code 2.2.1: a person must be able to don a lifejacket correctly within one minute "
     "without assistance; time matters at abandonment, and the design must make wrong donning "
     "unlikely.\nKey words: lifejacket"},
    {"What is the minimum burning time of a rocket parachute flare?", "40 seconds", "1 minute",
     "3 minutes", "15 seconds",
     "LSA Code 3.1: rocket parachute flare reaches at least 300 m and burns at least 40 s.\nKey "
     "words: rocket parachute flare"},
    {"To what minimum altitude must a rocket parachute flare rise when fired vertically?", "300 m",
     "150 m", "500 m", "100 m",
     "LSA Code 3.1.1: fired vertically, the rocket reaches at least 300 m, where it ejects a "
     "parachute flare that burns at least 40 s at 30,000 cd; the height makes the signal visible "
     "well beyond the horizon of a small craft.\nKey words: parachute flare, 300 m"},
    {"What is the minimum burning time of a hand flare?", "1 minute", "40 seconds", "3 minutes",
     "10 seconds",
     "LSA Code 3.2: hand flare burns at least 1 minute with at least 15,000 cd.\nKey words: hand "
     "flare"},
    {"For how long must a buoyant smoke signal emit smoke?", "At least 3 minutes",
     "At least 1 minute", "At least 40 seconds", "At least 10 minutes",
     "LSA Code 3.3: a buoyant smoke signal emits smoke of a highly visible colour at a uniform "
     "rate for not less than 3 minutes when floating in calm water; it is a daytime signal, mainly "
     "to show aircraft the position and wind direction.\nKey words: buoyant smoke signal"},
    {"How many rocket parachute flares must be carried on or near the navigating bridge?",
     "Not less than 12", "Not less than 6", "Not less than 4", "Not less than 24",
     "SOLAS Chapter III regulation 6.3: not less than 12 rocket parachute flares, complying with "
     "LSA Code 3.1, stowed on or near the navigating bridge so that the officer of the watch can "
     "fire them at once.\nKey words: distress flares, 12"},
    {"How far must a line-throwing appliance be capable of carrying the line in calm weather?",
     "At least 230 m", "At least 100 m", "At least 500 m", "At least 50 m",
     "LSA Code 7.1: the appliance throws a line at least 230 m in calm weather with reasonable "
     "accuracy; it has at least four projectiles and four lines, so a connection can be made to "
     "another ship or the shore.\nKey words: line-throwing appliance, 230 m"},
    {"What is the purpose of a hydrostatic release unit on a liferaft?",
     "To release the liferaft automatically, before the sinking ship reaches a depth of 4 m",
     "To inflate the liferaft on deck",
     "To release the liferaft automatically when the ship heels beyond 30 degrees as she starts to "
     "sink",
     "To launch "
     "the raft from the bridge",
     "LSA Code 4.1.6: float-free arrangements free the liferaft before the ship has dragged it "
     "deeper than 4 m; water pressure opens the hydrostatic release unit, the buoyant raft floats "
     "up, its painter pulls to inflate it, and the weak link then breaks so the raft is not pulled "
     "down.\nKey words: HRU, float-free"},
};

// Fire-fighting facts in the same shape as kLsa: question, the supported answer first, three wrong
// answers, then the sourced explanation. Some wrong answers are as long and specific as the right
// one, for example the CO2 option that mentions breaking the chain reaction, or the
// boundary-cooling option about foam from the doorway. Answer length therefore does not give the
// answer away, and that balance is worth keeping when answers are edited. Numeric answers such as
// "178 mm" carry their unit inside the string, so the four options stay plain text and read alike.
constexpr Fact kFire[] = {
    {"What are the three sides of the fire triangle?", "Fuel, heat and oxygen",
     "Fuel, water and carbon dioxide", "Heat, smoke and oxygen", "Fuel, nitrogen and heat",
     "Fire-fighting principles: remove any side and the fire goes out (the fire tetrahedron adds "
     "the chain reaction).\nKey words: fire triangle"},
    {"How does carbon dioxide mainly extinguish a fire?",
     "By smothering: reducing the oxygen "
     "concentration",
     "By cooling only", "By breaking the chain reaction of combustion, like dry powder",
     "By removing "
     "the fuel",
     "Fire-fighting principles: CO2 is a heavy inert gas that displaces air and lowers the oxygen "
     "concentration below what combustion needs; its cooling effect is small, so hot material may "
     "re-ignite if the space is opened too soon.\nKey words: CO2, smothering"},
    {"How does water mainly extinguish a fire?", "By cooling", "By smothering",
     "By chemical reaction", "By removing fuel",
     "Fire-fighting principles: water absorbs a great deal of heat as it warms and turns to steam, "
     "taking the fuel below its ignition temperature; spray also gives a little smothering by the "
     "steam it makes.\nKey words: cooling, water"},
    {"What is the standard outside diameter of the international shore connection flange?",
     "178 mm", "150 mm", "200 mm", "132 mm",
     "FSS Code Chapter 2: the international shore connection has a flange of 178 mm outside "
     "diameter, 64 mm bore and four 19 mm holes on a 132 mm bolt circle, so any ship can connect "
     "its fire main to shore or another ship.\nKey words: international shore connection"},
    {"Which extinguishing agent is unsuitable for a fire in live electrical equipment?",
     "Water jet or foam", "Carbon dioxide", "Dry chemical powder", "Clean agent gas",
     "Fire-fighting principles: a water jet and foam conduct electricity and can give the fire "
     "fighter a shock, so electrical fires are fought with CO2 or dry powder after isolating the "
     "supply where possible.\nKey words: electrical fire"},
    {"Under the European/ISO classification, what is a class B fire?",
     "A fire involving flammable liquids", "A fire of ordinary solid combustibles",
     "A fire involving metals", "A fire involving gases",
     "EN 2 / ISO 3941: A solids, B liquids, C gases, D metals, F cooking oils and fats.\nKey "
     "words: fire classes"},
    {"What must be done before releasing a fixed CO2 system into the engine room?",
     "Evacuate and account for all personnel, close openings and stop ventilation and fuel pumps",
     "Open the skylights to vent smoke", "Start the fire pumps only",
     "Send a team in wearing breathing apparatus to check the fire and confirm it is still burning",
     "SOLAS Chapter II-2 regulation 10 and FSS Code Chapter 5: CO2 in extinguishing concentration "
     "is lethal, so everybody is evacuated and counted first; openings and ventilation are closed "
     "and fuel pumps stopped so that the gas stays in the space and the fire is not fed.\nKey "
     "words: fixed CO2, engine room fire"},
    {"What is boundary cooling?",
     "Cooling the bulkheads and decks surrounding a fire to stop "
     "it spreading",
     "Cooling the seat of the fire itself with foam applied from the nearest doorway",
     "Flooding the space with CO2", "Cooling the fire fighters",
     "Fire-fighting practice: steel conducts heat well, so a fire can ignite material on the far "
     "side of a bulkhead or deck; cooling the surrounding boundaries with water spray contains the "
     "fire in its space.\nKey words: boundary cooling"},
};

// First-aid facts, again with the supported answer first. Several strings contain the degree sign,
// as in "35 °C". The bytes stored therefore depend on the encoding the source file is saved in and
// on the compiler's execution character set, and re-saving the file in another encoding changes
// what the question shows. Ratios and percentages ("30 : 2", "9 %") are written out as text with
// their spacing. They are not computed, so a change to a guideline value has to be made by hand in
// both the answer and the explanation of the same entry.
constexpr Fact kMedical[] = {
    {"What is the ratio of chest compressions to rescue breaths in adult CPR?", "30 : 2", "15 : 2",
     "5 : 1", "30 : 5",
     "Resuscitation guidelines (ERC/AHA) and the International Medical Guide for Ships: give 30 "
     "chest compressions then 2 rescue breaths and repeat, keeping interruptions short because "
     "blood flow to the brain stops when compressions stop.\nKey words: CPR, 30:2"},
    {"At what rate should chest compressions be given to an adult?", "100 to 120 per minute",
     "60 to 80 per minute", "140 to 160 per minute", "30 per minute",
     "Resuscitation guidelines (ERC/AHA 2015 onwards): compress the centre of the chest 5 to 6 cm "
     "deep at 100 to 120 per minute, allowing full recoil; slower rates give too little blood flow "
     "and faster ones too shallow compressions.\nKey words: CPR, compression rate"},
    {"Below what core body temperature is a person hypothermic?", "35 °C", "37 °C", "36.5 °C",
     "32 °C",
     "International Medical Guide for Ships: hypothermia is a core temperature below 35 °C; "
     "shivering, confusion and then unconsciousness follow as it falls, so a casualty is rewarmed "
     "gently and handled carefully.\nKey words: hypothermia"},
    {"Using the rule of nines, what percentage of an adult's body surface is one whole arm?", "9 %",
     "18 %", "4.5 %", "1 %",
     "First aid, rule of nines: head 9 %, each arm 9 %, front and back of the trunk 18 % each, "
     "each leg 18 %, perineum 1 %; the burnt area guides fluid replacement and the need for "
     "evacuation.\nKey words: burns, rule of nines"},
    {"What is the first aid for a thermal burn?",
     "Cool the burn under cool running water for at least 20 minutes", "Apply butter or ointment",
     "Burst the blisters", "Apply ice or iced water directly to the burn for at least 20 minutes",
     "International Medical Guide for Ships and first aid guidelines (ERC 2021): cooling with cool "
     "running water for at least 20 minutes limits tissue damage and pain; butter, ice or bursting "
     "blisters increase damage or infection.\nKey words: burns, cooling"},
    {"A crew member gets a chemical splash in the eye. What is the immediate first aid?",
     "Irrigate the eye with plenty of clean running water, holding the eyelids open, for at least "
     "10 minutes",
     "Rub the eye to remove the chemical",
     "Neutralise the chemical with a weak acid or alkaline solution, then bandage both eyes until "
     "seen by a doctor",
     "Cover the eye and wait for symptoms",
     "Medical First Aid Guide (MFAG) and International Medical Guide for Ships: dilute and wash "
     "out the chemical at once with copious water, eyelids held open, then seek radio medical "
     "advice; rubbing spreads it and neutralising agents cause further burns.\nKey words: eye, "
     "chemical splash, irrigation"},
    {"How can a ship obtain medical advice at sea?",
     "Through a Telemedical Assistance Service "
     "(TMAS) by radio or satellite",
     "Only by diverting to the nearest port",
     "From the flag "
     "state only",
     "From the ship's agent",
     "IMO/ILO; MLC 2006 Regulation 4.1 requires access to medical advice by radio or satellite "
     "free of charge.\nKey words: TMAS, radio medical advice"},
    {"In what position is an unconscious casualty who is breathing normally placed?",
     "The recovery position", "Flat on the back with legs raised", "Sitting upright",
     "Face down with arms under the body",
     "First aid practice: the recovery position (on the side, head tilted back) keeps the airway "
     "open and lets vomit or fluid drain from the mouth instead of being inhaled; check breathing "
     "regularly.\nKey words: recovery position"},
    {"Which ILO/IMO/WHO publication is the standard medical guide carried on merchant ships?",
     "The International Medical Guide for Ships", "The IAMSAR Manual",
     "The Ship Captain's Medical Guide of the MCA", "The Ship Sanitation Guide",
     "MLC 2006 Standard A4.1 and Guideline B4.1.1: ships carry a medical chest and a medical "
     "guide, and the International Medical Guide for Ships (ILO/IMO/WHO) is the recognised guide "
     "for treating illness and injury when no doctor is on board.\nKey words: International "
     "Medical Guide for Ships"},
};

// Enclosed-space and safe-working facts. The wrong answers sit close to the right thresholds: 16
// %, 18 % and 25 % against a steady 21 % oxygen, and 10 % or 50 % of the LFL against 1 %. Each
// option is therefore a plausible misreading rather than an obvious outlier. The attendant entry's
// second option mentions a gas meter and a tested atmosphere, so it sounds reasonable until the
// explanation's rule that the attendant stays at the entrance is applied. The explanations also
// state why each limit exists, such as pockets of vapour disturbed by work.
constexpr Fact kSafeWork[] = {
    {"Under the IMO recommendations for entering enclosed spaces, what oxygen reading is needed "
     "before entry?",
     "21 % by volume, measured steadily", "At least 16 % by volume", "At least 25 % by volume",
     "At least 18 % by volume at any point",
     "IMO Resolution A.1203(33), Revised recommendations for entering enclosed spaces aboard "
     "ships: a steady reading of 21 % oxygen by volume, not more than 1 % of the LFL and toxic "
     "gases not more than 50 % of their occupational exposure limit; a lower oxygen reading means "
     "something is consuming or displacing it.\nKey words: enclosed space, oxygen"},
    {"What is the maximum flammable gas concentration for entry into an enclosed space?",
     "Not more than 1 % of the lower flammable limit (LFL)",
     "Not more than 10 % of the lower flammable limit (LFL)", "Not more than 50 % LFL",
     "Any value below the LFL",
     "IMO Resolution A.1203(33): flammable vapour must not exceed 1 % of the lower flammable "
     "limit; the margin allows for pockets and readings that change as work disturbs sludge or "
     "scale.\nKey words: LFL, enclosed space"},
    {"How often must enclosed space entry and rescue drills be carried out on board?",
     "At least once every two months", "At least once every three months", "Once a week",
     "Only at the annual "
     "survey",
     "SOLAS Chapter III regulation 19.3.6: crew members with enclosed space entry or rescue duties "
     "take part in a drill at least once every two months, because most enclosed-space deaths are "
     "among would-be rescuers.\nKey words: enclosed space drill"},
    {"What must be stationed at the entrance while a person is in an enclosed space?",
     "An attendant in communication with the person inside, able to raise the alarm",
     "Nobody, once the atmosphere has been tested and the person inside carries a gas meter",
     "The master", "A fire hose only",
     "IMO Resolution A.1203(33): an attendant stays at the entrance, keeps in communication with "
     "those inside and raises the alarm if anything goes wrong, but does not enter to rescue "
     "before help arrives.\nKey words: attendant, enclosed space"},
    {"What document authorises hazardous work such as hot work or enclosed space entry?",
     "A permit to work", "The crew list", "The official log book", "The voyage plan",
     "Code of Safe Working Practices for Merchant Seafarers and the ISM safety management system: "
     "a permit to work records the hazards, the precautions taken and the time limits, and is "
     "signed by a responsible officer before the work starts.\nKey words: permit to work"},
    {"In a risk assessment, what does risk combine?", "The likelihood of harm and its severity",
     "The cost and the time of the work", "The number of crew and the hours worked",
     "The weather and the sea state",
     "Risk assessment principles (Code of Safe Working Practices; ISM Code 1.2.2.2): risk is the "
     "likelihood that a hazard causes harm combined with the severity of that harm; controls "
     "reduce one or both until the risk is acceptable.\nKey words: risk, likelihood, severity"},
};

// Leadership and teamwork facts. In the Tuckman entry the third option uses the same four stage
// names as the right answer in a different order, so only the order separates them. In the SMART
// entry every wrong expansion also has five words whose initials spell SMART. Because the
// explanations cite their source tables in parentheses, an edit to an answer should be checked
// against the explanation of the same entry, which repeats the key figures and terms.
constexpr Fact kLeadership[] = {
    {"What are the stages of team development in Tuckman's model?",
     "Forming, storming, norming, performing", "Planning, doing, checking, acting",
     "Storming, forming, performing, norming", "Leading, following, delegating, reviewing",
     "Leadership and teamwork (Tuckman, 1965; STCW Tables A-II/2 and A-III/2): a new team first "
     "forms, then has conflict over roles (storming), agrees norms and finally performs; a leader "
     "expects the stages and helps the team through them.\nKey words: team development"},
    {"What does SMART stand for when setting objectives?",
     "Specific, Measurable, Achievable, Relevant, Time-bound",
     "Simple, Manageable, Accurate, Realistic, Tested", "Safe, Monitored, Agreed, Reported, Timed",
     "Specific, Minimal, Active, Rapid, Total",
     "Management practice: an objective that is specific, measurable, achievable, relevant and "
     "time-bound can be checked and delegated; a vague aim such as \"improve safety\" cannot.\nKey "
     "words: SMART objectives"},
    {"What is closed-loop communication?",
     "The receiver repeats the order back and the sender confirms it is correct",
     "Communication only by written orders", "Communication limited to officers",
     "Speaking only on a closed radio channel",
     "Bridge and engine-room resource management (STCW A-II/1, A-III/1): the sender gives the "
     "message, the receiver repeats it back and the sender confirms or corrects it, so "
     "misunderstandings are caught before action is taken.\nKey words: closed-loop communication"},
    {"Which leadership style makes decisions with the participation of the team?",
     "Democratic (participative)", "Autocratic", "Laissez-faire", "Transactional only",
     "Leadership styles: the democratic leader consults the team and decides with its "
     "participation, which draws on everyone's knowledge and builds commitment, but takes "
     "time.\nKey words: democratic leadership"},
    {"Which leadership style is most appropriate in an immediate emergency?",
     "Directive (autocratic), with clear, short orders", "Laissez-faire",
     "Consensus after a full discussion", "Delegating every decision",
     "Leadership practice in emergencies: there is no time for discussion, so the leader directs "
     "with clear, short orders and confirms they are carried out; consultation returns once the "
     "immediate danger is under control.\nKey words: directive leadership, emergency"},
    {"What is the lowest level of Maslow's hierarchy of needs?", "Physiological needs",
     "Safety needs", "Esteem", "Self-actualization",
     "Motivation theory (Maslow): needs run from physiological (food, rest) through safety, love "
     "and belonging and esteem to self-actualization; lower needs must be met before higher ones "
     "motivate, so a tired, hungry crew responds little to praise.\nKey words: motivation, Maslow"},
    {"What is situational awareness?",
     "Perceiving what is happening, understanding it and anticipating what will happen next",
     "Knowing the ship's position only", "Following the checklist without question",
     "Watching the radar continuously",
     "Bridge/engine-room resource management: situational awareness has three levels, perceiving "
     "the elements of the situation, understanding their meaning and projecting what will happen; "
     "errors at any level lead to wrong decisions.\nKey words: situational awareness"},
    {"Which convention requires officers to show competence in leadership and managerial skills "
     "at management level?",
     "STCW (Manila amendments 2010)", "MARPOL", "The Load Line Convention", "COLREG",
     "STCW Code Tables A-II/2 and A-III/2 (Manila amendments 2010): masters, chief mates, chief "
     "and second engineers must show use of leadership and managerial skill, including task "
     "allocation, resource management and decision making.\nKey words: STCW, leadership"},
};

// Casualty care and the medical organisation on board, as the master runs them.
constexpr Fact kMedicalCare[] = {
    {"Why is a survivor with hypothermia handled gently and kept lying flat?",
     "Rough handling or standing up can stop a cold heart (ventricular fibrillation)",
     "Lying flat makes the survivor shiver less, so that he loses less of his body heat",
     "Handling the survivor gently keeps his limbs warm enough to avoid frostbite",
     "Keeping him flat stops the sea water in his lungs from reaching his stomach",
     "International Medical Guide for Ships (hypothermia): a cold heart is irritable; sudden "
     "movement, rough handling or raising the casualty upright can cause ventricular fibrillation "
     "or a fall in blood pressure, so survivors are lifted horizontally and rewarmed gradually.\n"
     "Key words: hypothermia, gentle handling, horizontal lift"},
    {"Before asking for radio medical advice, what should the officer have ready?",
     "The patient's history, vital signs, and the medicines carried on board",
     "The patient's passport, the crew list and the ship's last port clearance",
     "The name of the patient's doctor at home and his insurance policy number",
     "The ship's ETA at the next port and the name of her agent there",
     "International Medical Guide for Ships and the medical section of the International Code of "
     "Signals: the doctor ashore can only advise on what he is told; the officer examines the "
     "patient first and reports age, symptoms, history, pulse, breathing, temperature and blood "
     "pressure, and knows what the medicine chest holds.\nKey words: radio medical advice, TMAS, "
     "patient report"},
    {"How is a casualty in shock, with no injury to the spine or legs, placed?",
     "Lying down, with the legs raised", "Sitting up, with the head between the knees",
     "Lying face down, with the arms by the sides", "Standing, supported, to keep the blood moving",
     "International Medical Guide for Ships (shock): the casualty lies down with the legs raised "
     "to help the return of blood to the heart, is kept warm but not overheated and is watched "
     "closely; nothing is given by mouth if surgery may be needed.\nKey words: shock, legs raised"},
    {"On a ship without a doctor, who takes charge of medical care under MLC Standard A4.1?",
     "A seafarer designated for it, trained to the STCW standard for medical care",
     "The cook, who already keeps the ship's food stores and the galley in order",
     "Any volunteer from the crew, chosen afresh when someone falls ill on board",
     "The youngest deck officer, under the supervision of the port health officer",
     "MLC Standard A4.1, paragraph 4(c): ships without a doctor have at least one seafarer in "
     "charge of medical care and of administering medicine as part of his regular duties, or one "
     "competent to give medical first aid, trained to the STCW requirements (Code A-VI/4).\n"
     "Key words: person in charge of medical care, MLC A4.1, STCW A-VI/4"},
    {"Under MLC Standard A4.1, what decides the contents of a ship's medicine chest?",
     "National rules weighing ship type, crew size and the voyages made",
     "One list set by the WHO, the same for every ship whatever her flag",
     "The master alone, from what the crew asked for on the last voyage",
     "The ship's P&I club, according to the cover it gives the shipowner",
     "MLC Standard A4.1, paragraph 4(a): all ships carry a medicine chest, medical equipment and "
     "a medical guide whose specifics the competent authority prescribes, taking into account the "
     "type of ship, the number of persons on board, the nature, destination and duration of "
     "voyages and the relevant national and international recommended medical standards; the "
     "chest is inspected at intervals of not more than 12 months.\nKey words: medicine chest, "
     "contents, MLC A4.1"},
    {"A seafarer has a deep cut that bleeds steadily through a first dressing. What is done next?",
     "Another dressing is put over the first and firm pressure kept on it",
     "The first dressing is pulled off to look at the wound, then replaced",
     "A tourniquet is tied above the wound as the first and only measure",
     "The wound is left open to the air so that the blood can clot",
     "International Medical Guide for Ships (bleeding): removing a soaked dressing disturbs the "
     "clot; a further pad goes on top with firm direct pressure and the limb is raised. A "
     "tourniquet is a last resort for life-threatening limb bleeding that pressure cannot stop.\n"
     "Key words: bleeding, direct pressure, dressing"},
    {"Why are the medical log and the record of medicines given kept up to date on board?",
     "Doctors ashore and in the next port then know what treatment has been given",
     "Port State control fines the ship if the log shows any medicine was used",
     "The flag State pays for medicines according to what the log shows was given",
     "They replace the seafarer's medical certificate until his contract ends",
     "International Medical Guide for Ships and MLC Standard A4.1: a standard medical report form "
     "and a record of treatment let radio medical advisers and doctors ashore see the history, "
     "avoid double doses and continue care; controlled drugs are also accounted for.\nKey "
     "words: medical log, treatment record, continuity of care"},
};

constexpr TemplateInfo kTemplates[] = {
    {"safef.lsa", "Life-saving appliances and drills", nullptr, kLsa},
    {"safef.fire", "Fire prevention and fire fighting", nullptr, kFire},
    {"safef.medical", "Medical care on board", nullptr, kMedical},
    {"safef.medical_care", "Casualty care and medical records", nullptr, kMedicalCare},
    {"safef.safe_work", "Enclosed spaces and safe working", nullptr, kSafeWork},
    {"safef.leadership", "Leadership and teamwork", nullptr, kLeadership},
};

}  // namespace

// Returns a view of kTemplates without copying it. The C array converts to std::span through its
// constructor and carries its length of six entries with it. The array is a constexpr object with
// static storage duration, so the span and every string it reaches stay valid for the whole run.
// The elements are const, so a caller can read the entries but cannot change them.
std::span<const TemplateInfo> safetyFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
