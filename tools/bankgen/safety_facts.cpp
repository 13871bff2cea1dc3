// Facts of safety: life-saving appliances, fire fighting, medical care, enclosed spaces, safe
// working and leadership.

#include "templates.h"

namespace velmor::bankgen {

namespace {

constexpr Fact kLsa[] = {
    {"How often must each crew member of a cargo ship take part in an abandon ship drill and a "
     "fire drill?",
     "At least once a month", "Once a week", "Once every three months", "Once a year",
     "SOLAS Chapter III regulation 19.3: at least one abandon ship drill and one fire drill a "
     "month; within 24 hours of leaving port if more than 25 % of the crew have not taken part "
     "in drills on board that ship the previous month.\nKey words: drills, monthly"},
    {"How often must each lifeboat be launched and manoeuvred in the water with its assigned "
     "operating crew?",
     "At least once every three months", "Every month", "Every year", "Every five years",
     "SOLAS Chapter III regulation 19.3.3.\nKey words: lifeboat launching, three months"},
    {"Within what time must a person be able to don an immersion suit unaided?", "2 minutes",
     "1 minute", "5 minutes", "30 seconds",
     "LSA Code 2.3.1: immersion suit donned without assistance within 2 minutes.\nKey words: "
     "immersion suit"},
    {"Within what time must a person be able to don a lifejacket correctly without "
     "assistance?",
     "1 minute", "2 minutes", "5 minutes", "10 seconds", "LSA Code 2.2.1.\nKey words: lifejacket"},
    {"What is the minimum burning time of a rocket parachute flare?", "40 seconds", "1 minute",
     "3 minutes", "15 seconds",
     "LSA Code 3.1: rocket parachute flare reaches at least 300 m and burns at least 40 s.\nKey "
     "words: rocket parachute flare"},
    {"To what minimum altitude must a rocket parachute flare rise when fired vertically?", "300 m",
     "150 m", "500 m", "100 m", "LSA Code 3.1.1.\nKey words: parachute flare, 300 m"},
    {"What is the minimum burning time of a hand flare?", "1 minute", "40 seconds", "3 minutes",
     "10 seconds",
     "LSA Code 3.2: hand flare burns at least 1 minute with at least 15,000 cd.\nKey words: hand "
     "flare"},
    {"For how long must a buoyant smoke signal emit smoke?", "At least 3 minutes",
     "At least 1 minute", "At least 40 seconds", "At least 10 minutes",
     "LSA Code 3.3.\nKey words: buoyant smoke signal"},
    {"How many rocket parachute flares must be carried on or near the navigating bridge?",
     "Not less than 12", "Not less than 6", "Not less than 4", "Not less than 24",
     "SOLAS Chapter III regulation 6.3.\nKey words: distress flares, 12"},
    {"How far must a line-throwing appliance be capable of carrying the line in calm weather?",
     "At least 230 m", "At least 100 m", "At least 500 m", "At least 50 m",
     "LSA Code 7.1.\nKey words: line-throwing appliance, 230 m"},
    {"What is the purpose of a hydrostatic release unit on a liferaft?",
     "To release the liferaft automatically when the ship sinks to a depth of about 4 m",
     "To inflate the liferaft on deck", "To keep the raft attached permanently",
     "To launch "
     "the raft from the bridge",
     "LSA Code 4.1.6: float-free arrangements release at a depth of not more than 4 m.\nKey "
     "words: HRU, float-free"},
};

constexpr Fact kFire[] = {
    {"What are the three sides of the fire triangle?", "Fuel, heat and oxygen",
     "Fuel, water and carbon dioxide", "Heat, smoke and oxygen", "Fuel, nitrogen and heat",
     "Fire-fighting principles: remove any side and the fire goes out (the fire tetrahedron adds "
     "the chain reaction).\nKey words: fire triangle"},
    {"How does carbon dioxide mainly extinguish a fire?",
     "By smothering: reducing the oxygen "
     "concentration",
     "By cooling only", "By breaking the chain reaction only",
     "By removing "
     "the fuel",
     "Fire-fighting principles.\nKey words: CO2, smothering"},
    {"How does water mainly extinguish a fire?", "By cooling", "By smothering",
     "By chemical reaction", "By removing fuel",
     "Fire-fighting principles.\nKey words: cooling, water"},
    {"What is the standard outside diameter of the international shore connection flange?",
     "178 mm", "150 mm", "200 mm", "132 mm",
     "FSS Code Chapter 2: international shore connection, outside diameter 178 mm.\nKey words: "
     "international shore connection"},
    {"Which extinguishing agent is unsuitable for a fire in live electrical equipment?",
     "Water jet or foam", "Carbon dioxide", "Dry powder", "Clean agent gas",
     "Fire-fighting principles: conductive agents risk electric shock.\nKey words: electrical "
     "fire"},
    {"Under the European/ISO classification, what is a class B fire?",
     "A fire involving flammable liquids", "A fire of ordinary solid combustibles",
     "A fire involving metals", "A fire involving gases",
     "EN 2 / ISO 3941: A solids, B liquids, C gases, D metals, F cooking oils and fats.\nKey "
     "words: fire classes"},
    {"What must be done before releasing a fixed CO2 system into the engine room?",
     "Evacuate and account for all personnel, close openings and stop ventilation and fuel pumps",
     "Open the skylights to vent smoke", "Start the fire pumps only",
     "Send a team in to check "
     "the fire",
     "SOLAS II-2 and FSS Code Chapter 5 (release alarm and warning).\nKey words: fixed CO2, "
     "engine room fire"},
    {"What is a boundary cooling?",
     "Cooling the bulkheads and decks surrounding a fire to stop "
     "it spreading",
     "Cooling the fire itself with foam", "Flooding the space with CO2",
     "Cooling the fire fighters", "Fire-fighting practice.\nKey words: boundary cooling"},
};

constexpr Fact kMedical[] = {
    {"What is the ratio of chest compressions to rescue breaths in adult CPR?", "30 : 2", "15 : 2",
     "5 : 1", "30 : 5",
     "Resuscitation guidelines (ERC/AHA) and the International Medical Guide for Ships.\nKey "
     "words: CPR, 30:2"},
    {"At what rate should chest compressions be given to an adult?", "100 to 120 per minute",
     "60 to 80 per minute", "140 to 160 per minute", "30 per minute",
     "Resuscitation guidelines (ERC/AHA 2015 onwards).\nKey words: CPR, compression rate"},
    {"Below what core body temperature is a person hypothermic?", "35 °C", "37 °C", "36.5 °C",
     "32 °C",
     "International Medical Guide for Ships: hypothermia is a core temperature below 35 °C.\nKey "
     "words: hypothermia"},
    {"Using the rule of nines, what percentage of an adult's body surface is one whole arm?", "9 %",
     "18 %", "4.5 %", "1 %", "Rule of nines.\nKey words: burns, rule of nines"},
    {"What is the first aid for a thermal burn?",
     "Cool the burn with cool running water for at "
     "least 10 to 20 minutes",
     "Apply butter or ointment", "Burst the blisters",
     "Apply ice "
     "directly",
     "International Medical Guide for Ships / first aid practice.\nKey words: burns, cooling"},
    {"Which publication guides medical first aid for accidents involving dangerous goods?",
     "The Medical First Aid Guide (MFAG)", "The EmS Guide", "The IAMSAR Manual",
     "The ship's sanitation certificate", "IMO/WHO/ILO MFAG.\nKey words: MFAG"},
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
     "Face down with arms under the body", "First aid practice.\nKey words: recovery position"},
    {"Which ILO/IMO/WHO publication is the standard medical guide carried on merchant ships?",
     "The International Medical Guide for Ships", "The IAMSAR Manual", "The ISM Code",
     "The Ship Sanitation Guide",
     "MLC 2006 Standard A4.1.\nKey words: International Medical Guide for Ships"},
};

constexpr Fact kSafeWork[] = {
    {"What oxygen content should the atmosphere of an enclosed space have before entry?",
     "21 % by volume, measured steadily", "At least 16 % by volume", "At least 25 % by volume",
     "At least 18 % by volume",
     "IMO Resolution A.1050(27), Revised recommendations for entering enclosed spaces: 21 % "
     "oxygen, not more than 1 % LFL, toxic gases not more than 50 % of their occupational "
     "exposure limit.\nKey words: enclosed space, oxygen"},
    {"What is the maximum flammable gas concentration for entry into an enclosed space?",
     "Not more than 1 % of the lower flammable limit (LFL)", "Not more than 10 % LFL",
     "Not more than 50 % LFL", "Any value below the LFL",
     "IMO Resolution A.1050(27).\nKey words: LFL, enclosed space"},
    {"How often must enclosed space entry and rescue drills be carried out on board?",
     "At least once every two months", "Once a year", "Once a week",
     "Only at the annual "
     "survey",
     "SOLAS Chapter III regulation 19.3.6.\nKey words: enclosed space drill"},
    {"What must be stationed at the entrance while a person is in an enclosed space?",
     "An attendant in communication with the person inside, able to raise the alarm",
     "Nobody, once the space is tested", "The master", "A fire hose only",
     "IMO Resolution A.1050(27).\nKey words: attendant, enclosed space"},
    {"What document authorises hazardous work such as hot work or enclosed space entry?",
     "A permit to work", "The crew list", "The deck log", "The voyage plan",
     "Code of Safe Working Practices for Merchant Seafarers; ISM safety management system.\nKey "
     "words: permit to work"},
    {"In a risk assessment, what does risk combine?", "The likelihood of harm and its severity",
     "The cost and the time of the work", "The number of crew and the hours worked",
     "The weather and the sea state",
     "Risk assessment principles (Code of Safe Working Practices; ISM Code 1.2.2.2).\nKey "
     "words: risk, likelihood, severity"},
};

constexpr Fact kLeadership[] = {
    {"What are the stages of team development in Tuckman's model?",
     "Forming, storming, norming, performing", "Planning, doing, checking, acting",
     "Storming, forming, performing, norming", "Leading, following, delegating, reviewing",
     "Leadership and teamwork (Tuckman, 1965; STCW Table A-II/2 and A-III/2 leadership "
     "competence).\nKey words: team development"},
    {"What does SMART stand for when setting objectives?",
     "Specific, Measurable, Achievable, Relevant, Time-bound",
     "Simple, Manageable, Accurate, Realistic, Tested", "Safe, Monitored, Agreed, Reported, Timed",
     "Specific, Minimal, Active, Rapid, Total",
     "Management practice.\nKey words: SMART objectives"},
    {"What is closed-loop communication?",
     "The receiver repeats the order back and the sender confirms it is correct",
     "Communication only by written orders", "Communication limited to officers",
     "Speaking only on a closed radio channel",
     "Bridge and engine-room resource management (STCW A-II/1, A-III/1).\nKey words: "
     "closed-loop communication"},
    {"Which leadership style makes decisions with the participation of the team?",
     "Democratic (participative)", "Autocratic", "Laissez-faire", "Transactional only",
     "Leadership styles.\nKey words: democratic leadership"},
    {"Which leadership style is most appropriate in an immediate emergency?",
     "Directive (autocratic), with clear, short orders", "Laissez-faire",
     "Consensus after a full discussion", "Delegating every decision",
     "Leadership practice in emergencies.\nKey words: directive leadership, emergency"},
    {"What is the lowest level of Maslow's hierarchy of needs?", "Physiological needs",
     "Safety needs", "Esteem", "Self-actualization",
     "Maslow's hierarchy: physiological, safety, love and belonging, esteem, "
     "self-actualization.\nKey words: motivation, Maslow"},
    {"What is situational awareness?",
     "Perceiving what is happening, understanding it and anticipating what will happen next",
     "Knowing the ship's position only", "Following the checklist without question",
     "Watching the radar continuously",
     "Bridge/engine-room resource management.\nKey words: situational awareness"},
    {"Which convention requires officers to show competence in leadership and managerial skills "
     "at management level?",
     "STCW (Manila amendments 2010)", "MARPOL", "The Load Line Convention", "COLREG",
     "STCW Code tables A-II/2 and A-III/2: use of leadership and managerial skill.\nKey words: "
     "STCW, leadership"},
};

constexpr TemplateInfo kTemplates[] = {
    {"safef.lsa", "Life-saving appliances and drills", nullptr, kLsa},
    {"safef.fire", "Fire prevention and fire fighting", nullptr, kFire},
    {"safef.medical", "Medical care on board", nullptr, kMedical},
    {"safef.safe_work", "Enclosed spaces and safe working", nullptr, kSafeWork},
    {"safef.leadership", "Leadership and teamwork", nullptr, kLeadership},
};

}  // namespace

std::span<const TemplateInfo> safetyFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
