// Facts of marine engineering: diesel engines, auxiliaries, fuel and lubrication, electrical
// systems and workshop practice.

#include "templates.h"

namespace velmor::bankgen {

namespace {

constexpr Fact kMachinery[] = {
    {"How many crankshaft revolutions does a four-stroke engine need to complete one working "
     "cycle?",
     "Two", "One", "Four", "Half a revolution",
     "Diesel engine principles: four strokes = two revolutions per cycle; a two-stroke engine "
     "completes its cycle in one revolution.\nKey words: four-stroke cycle"},
    {"How is the fuel ignited in a diesel engine?",
     "By the heat of the air compressed in the cylinder", "By a spark plug",
     "By a glow plug throughout operation", "By an external flame",
     "Diesel engine principles: compression ignition.\nKey words: compression ignition"},
    {"What device detects the conditions that can lead to a crankcase explosion?",
     "An oil mist detector", "A smoke detector in the engine room",
     "A scavenge temperature "
     "alarm",
     "A fuel oil viscometer",
     "Marine engineering (and SOLAS II-1 for large engines): oil mist detection; crankcase "
     "explosion relief valves limit the damage.\nKey words: oil mist detector, crankcase "
     "explosion"},
    {"What is the purpose of crankcase explosion relief valves?",
     "To relieve the pressure of an explosion and prevent flame from leaving the crankcase",
     "To drain lubricating oil", "To admit air for combustion", "To vent the fuel system",
     "SOLAS Chapter II-1 regulation 27 and marine engineering practice.\nKey words: relief "
     "valve, crankcase"},
    {"What is a common cause of a scavenge fire in a two-stroke engine?",
     "Blow-by of hot gases igniting oil residues in the scavenge space", "Too low fuel viscosity",
     "Overcooling of the jacket water", "A faulty governor",
     "Marine engineering: piston ring blow-by and excess cylinder oil deposit.\nKey words: "
     "scavenge fire"},
    {"What is the difference between a purifier and a clarifier?",
     "A purifier separates water and solids from the oil; a clarifier separates mainly solids",
     "A clarifier removes water only", "They are the same machine",
     "A purifier only heats the "
     "oil",
     "Centrifugal separation of fuel and lubricating oils.\nKey words: purifier, clarifier"},
    {"In a purifier, what determines the position of the oil-water interface?",
     "The gravity disc (dam ring)", "The bowl speed only", "The feed pump pressure",
     "The sludge tank level",
     "Centrifugal purifiers: the gravity disc is chosen according to the oil's density.\nKey "
     "words: gravity disc, interface"},
    {"Why is heavy fuel oil heated before injection?",
     "To reduce its viscosity to the value needed for good atomisation", "To raise its flashpoint",
     "To increase its density", "To remove sulphur",
     "Fuel treatment: viscosity control by heater and viscometer.\nKey words: viscosity, "
     "atomisation"},
    {"What is the function of a turbocharger?",
     "To use exhaust gas energy to supply air to the engine above atmospheric pressure",
     "To cool the exhaust gas", "To drive the fuel pumps", "To start the engine",
     "Diesel engine principles.\nKey words: turbocharger, charge air"},
    {"Why is charge air cooled after the turbocharger?",
     "Cooler air is denser, so more air mass enters the cylinder",
     "To protect the exhaust "
     "valve",
     "To reduce lubricating oil consumption", "To condense fuel vapour",
     "Diesel engine principles: charge air cooler.\nKey words: charge air cooler, air density"},
    {"What should be done before starting a large diesel engine that has been stopped for some "
     "time?",
     "Turn it with the turning gear and blow through with indicator cocks open",
     "Start it at full load immediately", "Drain the lubricating oil",
     "Close the cooling water "
     "valves",
     "Engine operating practice: checks for water or oil in the cylinders.\nKey words: blow "
     "through, turning gear"},
    {"What is the main purpose of the jacket cooling water system?",
     "To remove heat from the cylinder liners and heads and keep them at a steady temperature",
     "To heat the fuel oil", "To cool the charge air only", "To lubricate the pistons",
     "Marine engineering: jacket water cooling.\nKey words: jacket water"},
    {"What does the governor of a diesel engine control?",
     "The engine speed, by adjusting the fuel supply", "The lubricating oil pressure",
     "The cooling water temperature", "The exhaust gas temperature only",
     "Engine control.\nKey words: governor, speed control"},
    {"Which protective device stops an engine automatically if it runs too fast?",
     "The overspeed trip", "The governor droop", "The low-level alarm", "The relief valve",
     "Engine safety systems.\nKey words: overspeed trip"},
};

constexpr Fact kElectrical[] = {
    {"Before closing the breaker of an incoming generator for parallel operation, what must "
     "match?",
     "Voltage, frequency and phase sequence, with the phases in step", "Only the voltage",
     "Only the current", "The power factor only",
     "Electrical practice: synchronising, checked with the synchroscope or lamps.\nKey words: "
     "synchronising, paralleling"},
    {"When synchronising with a synchroscope, when is the breaker usually closed?",
     "With the pointer rotating slowly in the FAST direction, just before 12 o'clock",
     "With the pointer rotating fast in the SLOW direction", "With the pointer at 6 o'clock",
     "At any pointer position",
     "Electrical practice: the incoming machine slightly faster takes load at once.\nKey words: "
     "synchroscope"},
    {"What does a reverse power relay protect against?",
     "A generator running as a motor (motoring) when its prime mover fails", "Overvoltage",
     "Earth faults", "Reverse phase sequence",
     "Electrical protection.\nKey words: reverse power relay"},
    {"What is preferential tripping?",
     "Automatic disconnection of non-essential loads when a generator is overloaded",
     "Tripping of the largest generator first", "Tripping on earth fault",
     "Tripping the "
     "emergency generator first",
     "Electrical protection, SOLAS II-1 electrical installations.\nKey words: preferential "
     "trip, non-essential load"},
    {"Which instrument is used to measure insulation resistance?",
     "An insulation resistance tester (megger)", "A clamp-on ammeter", "A wattmeter",
     "A frequency meter",
     "Electrical maintenance: insulation tested with a DC test voltage, typically 500 V for "
     "440 V equipment.\nKey words: megger, insulation resistance"},
    {"How is an earth fault shown on an insulated (unearthed) ship's distribution system?",
     "By the earth lamps or an insulation monitor on the switchboard",
     "By the generator "
     "tripping at once",
     "By the frequency dropping", "By a fuse blowing on every circuit",
     "Electrical practice: earth indication lamps dim on the faulty phase.\nKey words: earth "
     "fault, earth lamps"},
    {"What is the phase relationship between line and phase voltage in a star connection?",
     "Line voltage = sqrt(3) x phase voltage", "Line voltage = phase voltage",
     "Line voltage = 3 x phase voltage", "Phase voltage = sqrt(3) x line voltage",
     "Electrical principles: star VL = 1.732 Vph, IL = Iph; delta VL = Vph, IL = 1.732 Iph.\n"
     "Key words: star, line voltage"},
    {"What determines the synchronous speed of an AC motor?",
     "Supply frequency and number of poles", "Supply voltage only", "Load on the shaft",
     "Rotor resistance only", "Ns = 120 f / p.\nKey words: synchronous speed"},
    {"How is the direction of rotation of a three-phase induction motor reversed?",
     "By interchanging any two of the three supply leads", "By reversing the field current",
     "By reducing the voltage", "By changing the frequency",
     "Electrical principles: reversing the phase sequence reverses the rotating field.\nKey "
     "words: phase sequence, reversing"},
    {"Before working on electrical equipment, what must be done?",
     "Isolate it, lock and tag out the supply, and prove it dead with a tested voltage "
     "detector",
     "Switch off at the local switch only", "Wear rubber gloves and work live",
     "Inform the master after the work",
     "Code of Safe Working Practices for Merchant Seafarers: electrical isolation and permit to "
     "work.\nKey words: isolation, lock out tag out"},
    {"What is the purpose of the automatic voltage regulator (AVR) of an alternator?",
     "To keep the terminal voltage constant by controlling the excitation",
     "To control the engine speed", "To trip the breaker on overload",
     "To control the "
     "frequency",
     "Electrical principles.\nKey words: AVR, excitation"},
    {"What type of battery electrolyte is used in lead-acid batteries?", "Dilute sulphuric acid",
     "Potassium hydroxide solution", "Distilled water only", "Sodium chloride solution",
     "Battery maintenance: lead-acid (sulphuric acid, specific gravity check by hydrometer); "
     "nickel-cadmium (potassium hydroxide).\nKey words: lead-acid battery, electrolyte"},
};

constexpr Fact kWorkshop[] = {
    {"What is the least count of a standard metric micrometer?", "0.01 mm", "0.1 mm", "0.02 mm",
     "0.001 mm",
     "Measuring instruments: 0.5 mm spindle pitch / 50 thimble divisions = 0.01 mm.\nKey words: "
     "micrometer, least count"},
    {"What is the least count of a common metric vernier caliper with a 50-division vernier?",
     "0.02 mm", "0.01 mm", "0.05 mm", "0.1 mm",
     "Measuring instruments: 1 mm / 50 = 0.02 mm.\nKey words: vernier caliper"},
    {"Which instrument measures the clearance between two surfaces, such as a bearing gap?",
     "A feeler gauge", "A vernier height gauge", "A tachometer", "A hydrometer",
     "Workshop practice.\nKey words: feeler gauge, clearance"},
    {"Which instrument is used to check crankshaft deflections?",
     "A crankshaft deflection "
     "(dial) gauge fitted between the crank webs",
     "A micrometer on the journal", "A feeler gauge at the main bearing", "A spirit level",
     "Marine engineering: crankweb deflection readings indicate bearing alignment.\nKey words: "
     "crankshaft deflection"},
    {"Which hacksaw blade is suitable for cutting thin-walled tube?",
     "A fine blade (about 32 "
     "teeth per inch)",
     "A coarse blade (about 14 teeth per inch)",
     "Any blade, fitted with the "
     "teeth towards the handle",
     "A woodworking blade",
     "Workshop practice: at least three teeth should be in contact with the work.\nKey words: "
     "hacksaw, teeth per inch"},
    {"Which way should the teeth of a hacksaw blade point?",
     "Away from the handle, cutting on "
     "the forward stroke",
     "Towards the handle", "It does not matter", "Upwards",
     "Workshop practice.\nKey words: hacksaw"},
    {"What safety equipment is essential when using a grinding machine?",
     "Eye protection, with the tool rest adjusted close to the wheel", "Gloves only",
     "A dust mask only", "Ear protection only",
     "Code of Safe Working Practices: abrasive wheels.\nKey words: grinding, eye protection"},
    {"What shielding gas is used in MIG welding of steel?",
     "An inert or active gas such as "
     "argon/CO2 mixtures",
     "Oxygen", "Acetylene", "Compressed air", "Welding practice.\nKey words: MIG, shielding gas"},
    {"What colour identifies an acetylene cylinder in most marine practice?", "Maroon", "Black",
     "Green", "White",
     "Gas cylinder identification (EN 1089-3): acetylene maroon, oxygen white shoulder.\nKey "
     "words: acetylene, cylinder colour"},
};

constexpr Fact kInternal[] = {
    {"Which shipboard telephone works without any external power supply?",
     "The sound-powered telephone", "The automatic exchange telephone",
     "The talk-back "
     "system",
     "The public address system",
     "Shipboard communication systems: sound-powered telephones link the bridge, engine room, "
     "steering gear and emergency stations.\nKey words: sound-powered telephone"},
    {"What alarm must be operable from the engine control room or manoeuvring platform and be "
     "clearly audible in the engineers' accommodation?",
     "The engineers' alarm", "The general emergency alarm", "The fire detection alarm",
     "The CO2 release alarm", "SOLAS Chapter II-1 regulation 38.\nKey words: engineers' alarm"},
    {"Which device passes manoeuvring orders from the bridge to the engine room and shows that "
     "they have been acknowledged?",
     "The engine telegraph", "The rudder angle indicator", "The sound-powered telephone only",
     "The voyage data recorder",
     "SOLAS Chapter II-1 regulation 37: two independent means of communicating orders from the "
     "bridge to the engine control position, one an engine-room telegraph.\nKey words: engine "
     "telegraph"},
    {"What warns personnel before a fixed CO2 system is released into a space?",
     "An audible and visual release alarm in the protected space",
     "The general emergency alarm only", "A PA announcement only", "The engine telegraph",
     "FSS Code Chapter 5: automatic audible warning of the release of fire-extinguishing "
     "medium.\nKey words: CO2 alarm"},
    {"How should an order received by internal telephone be acknowledged?",
     "By repeating it back to the sender (closed-loop communication)", "By saying \"OK\"",
     "By hanging up once understood", "By writing it in the log only",
     "Bridge and engine-room resource management.\nKey words: read-back, closed loop"},
    {"Which communication is required between the bridge and the steering gear compartment?",
     "A means of communication, such as a telephone, between bridge and steering gear "
     "compartment",
     "None, the steering is remote controlled", "Only the general alarm",
     "Only a voice pipe from the engine room",
     "SOLAS Chapter II-1 regulation 29: means of communication between the navigation bridge and "
     "the steering gear compartment.\nKey words: steering gear, communication"},
};

constexpr TemplateInfo kTemplates[] = {
    {"engf.machinery", "Marine diesel engines and auxiliaries", nullptr, kMachinery},
    {"engf.electrical", "Electrical systems and protection", nullptr, kElectrical},
    {"engf.internal", "Internal communication systems", nullptr, kInternal},
    {"engf.workshop", "Workshop practice and measuring instruments", nullptr, kWorkshop},
};

}  // namespace

std::span<const TemplateInfo> engineFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
