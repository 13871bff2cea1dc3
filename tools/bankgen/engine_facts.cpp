// Facts of marine engineering: diesel engines, auxiliaries, fuel and lubrication, electrical
// systems and workshop practice.

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Each entry holds a question, then four answer strings, then an explanation ending in a "Key
// words" line. The explanation text supports the first answer, and the other three are plausible
// wrong options, some of them as long as the correct one. The explanations open with a subject or
// rule label before a colon. Numbers quoted in the text, such as temperatures and speeds, are
// fixed strings and are not computed anywhere.
constexpr Fact kMachinery[] = {
    {"How many crankshaft revolutions does a four-stroke engine need to complete one working "
     "cycle?",
     "Two", "One", "Four", "Half a revolution",
     "Diesel engine principles: four strokes = two revolutions per cycle; a two-stroke engine "
     "completes its cycle in one revolution.\nKey words: four-stroke cycle"},
    {"How is the fuel ignited in a diesel engine?",
     "By the heat of the air compressed in the cylinder", "By a spark plug",
     "By a glow plug that is kept energised throughout operation", "By an external flame",
     "Diesel engine principles: the air is compressed to a high ratio, so its temperature rises "
     "well above the fuel's self-ignition temperature; fuel injected near top dead centre ignites "
     "without a spark, which is why a diesel is a compression-ignition engine.\nKey words: "
     "compression ignition"},
    {"What device detects the conditions that can lead to a crankcase explosion?",
     "An oil mist detector", "A smoke detector in the engine room",
     "A scavenge temperature "
     "alarm",
     "A fuel oil viscometer",
     "Marine engineering and SOLAS Chapter II-1 regulation 47: an overheated bearing or piston "
     "vaporises lubricating oil into a mist that is explosive when it condenses; the oil mist "
     "detector samples the crankcase and alarms (and can slow the engine) before the mist reaches "
     "an explosive concentration.\nKey words: oil mist detector, crankcase explosion"},
    {"What is the purpose of crankcase explosion relief valves?",
     "To relieve the pressure of an explosion and prevent flame from leaving the crankcase",
     "To drain lubricating oil", "To admit air for combustion",
     "To vent oil mist continuously from the crankcase to atmosphere so that no explosion can "
     "occur",
     "SOLAS Chapter II-1 regulation 27: engines with a cylinder bore of 200 mm or more or a "
     "crankcase volume of 0.6 m³ or more have crankcase explosion relief valves; they open to "
     "release the pressure wave and their flame arrester stops flame reaching the engine room, "
     "then reclose to keep air out.\nKey words: relief valve, crankcase"},
    {"What is a common cause of a scavenge fire in a two-stroke engine?",
     "Blow-by of hot gases igniting oil residues in the scavenge space", "Too low fuel viscosity",
     "Overcooling of the jacket water, causing fuel to condense on the liners", "A faulty governor",
     "Marine engineering: worn or sticking piston rings let hot combustion gas blow past into the "
     "scavenge space, where it ignites excess cylinder oil and unburnt fuel residues; regular "
     "scavenge space inspection and draining prevents it.\nKey words: scavenge fire"},
    {"What is the difference between a purifier and a clarifier?",
     "A purifier separates water and solids from the oil; a clarifier separates mainly solids",
     "A clarifier separates water and solids from the oil; a purifier separates mainly solids",
     "They are the same machine",
     "A purifier only heats the "
     "oil",
     "Centrifugal separation of fuel and lubricating oils: a purifier has a water seal and gravity "
     "disc and discharges separated water continuously as well as sludge; a clarifier has no water "
     "outlet and removes solids (and a little water) as a polishing stage.\nKey words: purifier, "
     "clarifier"},
    {"In a purifier, what determines the position of the oil-water interface?",
     "The gravity disc (dam ring)", "The bowl speed only", "The feed pump pressure",
     "The sludge tank level",
     "Centrifugal purifiers: the gravity disc (dam ring) sets the outlet diameter for water and so "
     "the position of the oil-water interface in the bowl; a denser oil needs a smaller disc, "
     "otherwise the water seal is lost or oil escapes with the water.\nKey words: gravity disc, "
     "interface"},
    {"Why is heavy fuel oil heated before injection?",
     "To reduce its viscosity to the value needed for good atomisation",
     "To raise its flashpoint above the temperature in the fuel injection pump",
     "To increase its density", "To remove sulphur",
     "Fuel treatment: heavy fuel oil is too viscous to atomise at room temperature; the heater, "
     "controlled by a viscometer, brings it to the viscosity the injectors need (about 10-15 cSt), "
     "so it breaks into fine droplets and burns completely.\nKey words: viscosity, atomisation"},
    {"What is the function of a turbocharger?",
     "To use exhaust gas energy to supply air to the engine above atmospheric pressure",
     "To cool the exhaust gas",
     "To use exhaust gas energy to drive the fuel and lubricating oil pumps of the engine",
     "To start the engine",
     "Diesel engine principles: exhaust gas drives a turbine which turns a compressor on the same "
     "shaft; the compressed charge air lets more fuel be burnt per stroke, raising power and "
     "efficiency from energy that would otherwise be lost in the exhaust.\nKey words: "
     "turbocharger, charge air"},
    {"Why is charge air cooled after the turbocharger?",
     "Cooler air is denser, so more air mass enters the cylinder",
     "To protect the exhaust "
     "valve",
     "To reduce lubricating oil consumption by keeping the liner walls cool",
     "To condense fuel vapour",
     "Diesel engine principles: compression heats the air, and hot air is less dense; the charge "
     "air cooler restores density so that a greater mass of air is trapped in the cylinder, "
     "allowing more fuel to be burnt and lowering thermal load.\nKey words: charge air cooler, air "
     "density"},
    {"What should be done before starting a large diesel engine that has been stopped for some "
     "time?",
     "Turn it with the turning gear and blow through with indicator cocks open",
     "Start it on fuel with the indicator cocks closed and load it up at once to warm it through",
     "Drain the lubricating oil",
     "Close the cooling water "
     "valves",
     "Engine operating practice: turning the engine with the turning gear and then blowing through "
     "on air with the indicator cocks open expels any water, fuel or oil that has leaked into the "
     "cylinders, which could otherwise cause hydraulic lock and severe damage.\nKey words: blow "
     "through, turning gear"},
    {"What is the main purpose of the jacket cooling water system?",
     "To remove heat from the cylinder liners and heads and keep them at a steady temperature",
     "To heat the fuel oil", "To cool the charge air only", "To lubricate the pistons",
     "Marine engineering: jacket water removes heat from liners, cylinder covers and exhaust "
     "valves, held at a steady temperature (about 80-90 °C) to avoid thermal stress and cold "
     "corrosion; it is a closed, treated fresh-water circuit cooled by sea water or a central "
     "cooler.\nKey words: jacket water"},
    {"What does the governor of a diesel engine control?",
     "The engine speed, by adjusting the fuel supply", "The lubricating oil pressure",
     "The cooling water temperature", "The exhaust gas temperature, by adjusting the fuel supply",
     "Engine control: the governor senses engine speed and moves the fuel rack to hold the set "
     "speed as load changes; for generators it also shares load between machines in parallel "
     "through its droop setting.\nKey words: governor, speed control"},
    {"Which protective device stops an engine automatically if it runs too fast?",
     "The overspeed trip", "The governor droop", "The low-level alarm", "The relief valve",
     "Engine safety systems: the overspeed trip, independent of the governor, cuts off fuel when "
     "speed exceeds a set limit (typically about 110-115 % of rated speed for auxiliary engines), "
     "protecting against bursting of rotating parts if the governor fails.\nKey words: overspeed "
     "trip"},
};

// The entries follow the same question, four answers and explanation layout. The star-connection
// entry states VL = sqrt(3) x Vph, and the synchronous-speed entry uses Ns = 120 f / p with the
// example 4 poles at 60 Hz = 1800 rpm. These match the formulas the computed electrical templates
// use, so a change to either side should keep the two in agreement.
constexpr Fact kElectrical[] = {
    {"Before closing the breaker of an incoming generator for parallel operation, what must "
     "match?",
     "Voltage, frequency and phase sequence, with the phases in step", "Only the voltage",
     "Only the current",
     "The power factor and the load current of the generators already on the board",
     "Electrical practice: the incoming machine must have the same voltage, frequency and phase "
     "sequence as the busbars and be in phase at the moment of closing; otherwise large "
     "circulating currents and shock torque occur. The synchroscope or lamps show the phase "
     "difference.\nKey words: synchronising, paralleling"},
    {"When synchronising with a synchroscope, when is the breaker usually closed?",
     "With the pointer rotating slowly in the FAST direction, just before 12 o'clock",
     "With the pointer rotating fast in the SLOW direction, just as it passes 12 o'clock",
     "With the pointer at 6 o'clock", "At any pointer position",
     "Electrical practice: the pointer rotating slowly FAST means the incoming machine is slightly "
     "above bus frequency; closing just before 12 o'clock allows for breaker closing time, and the "
     "incoming machine then takes a little load at once instead of motoring.\nKey words: "
     "synchroscope"},
    {"What does a reverse power relay protect against?",
     "A generator running as a motor (motoring) when its prime mover fails", "Overvoltage",
     "Earth faults", "Reverse phase sequence when an incoming generator is connected to the board",
     "Electrical protection: if a prime mover fails, its alternator draws power from the busbars "
     "and runs as a motor, driving the engine; the reverse power relay trips the breaker after a "
     "set reverse power and time, protecting the engine and the other generators.\nKey words: "
     "reverse power relay"},
    {"What is preferential tripping?",
     "Automatic disconnection of non-essential loads when a generator is overloaded",
     "Tripping of the largest generator first", "Tripping on earth fault",
     "Tripping of the emergency generator first when the main generators are overloaded",
     "Electrical protection, SOLAS Chapter II-1 Part D: when a generator is overloaded, "
     "preferential trips disconnect non-essential loads (such as galley and air conditioning) in "
     "stages, so that the supply to essential services such as steering and propulsion auxiliaries "
     "is kept.\nKey words: preferential trip, non-essential load"},
    {"Which instrument is used to measure insulation resistance?",
     "An insulation resistance tester (megger)", "A clamp-on ammeter around the supply cables",
     "A wattmeter", "A frequency meter",
     "Electrical maintenance: an insulation resistance tester (megger) applies a DC test voltage, "
     "typically 500 V for 440 V equipment, and reads resistance in megohms; a falling trend warns "
     "of moisture or deterioration before a fault.\nKey words: megger, insulation resistance"},
    {"How is an earth fault shown on an insulated (unearthed) ship's distribution system?",
     "By the earth lamps or an insulation monitor on the switchboard",
     "By the generator "
     "tripping at once",
     "By the frequency dropping",
     "By a fuse blowing on the faulty circuit as soon as the fault occurs",
     "Electrical practice: on an insulated system a single earth fault does not trip anything, so "
     "it must be shown; the earth lamp of the faulty phase goes dim or dark while the others "
     "brighten, or an insulation monitor alarms, and the fault is traced before a second fault "
     "causes a short circuit.\nKey words: earth fault, earth lamps"},
    {"In a star-connected three-phase system, how is the line voltage related to the phase "
     "voltage?",
     "Line voltage = sqrt(3) x phase voltage", "Line voltage = phase voltage",
     "Line voltage = 3 x phase voltage", "Phase voltage = sqrt(3) x line voltage",
     "Electrical principles: in star, each line voltage is the phasor difference of two phase "
     "voltages 120° apart, so VL = sqrt(3) x Vph (about 1.732) while line and phase currents are "
     "equal; in delta VL = Vph and IL = sqrt(3) x Iph.\nKey words: star, line voltage"},
    {"What determines the synchronous speed of an AC motor?",
     "Supply frequency and number of poles", "Supply voltage only", "Load on the shaft",
     "Rotor resistance and slip of the rotor",
     "Electrical principles: the rotating magnetic field turns at Ns = 120 f / p (f in Hz, p "
     "number of poles), so a 4-pole motor on 60 Hz has a synchronous speed of 1800 rpm; an "
     "induction motor runs a little slower by its slip.\nKey words: synchronous speed"},
    {"How is the direction of rotation of a three-phase induction motor reversed?",
     "By interchanging any two of the three supply leads",
     "By reversing the field current in the rotor winding of the motor", "By reducing the voltage",
     "By changing the frequency",
     "Electrical principles: reversing the phase sequence reverses the rotating field.\nKey "
     "words: phase sequence, reversing"},
    {"Before working on electrical equipment, what must be done?",
     "Isolate it, lock and tag out the supply, and prove it dead with a tested voltage "
     "detector",
     "Switch off at the local switch and hang a warning notice on it, then start the work at once",
     "Wear rubber gloves and work live", "Inform the master after the work",
     "Code of Safe Working Practices for Merchant Seafarers: isolate the supply, lock and tag it "
     "so nobody can re-energise it, and prove it dead with a voltage detector tested before and "
     "after; a local switch can be operated by others or may not isolate all conductors.\nKey "
     "words: isolation, lock out tag out"},
    {"What is the purpose of the automatic voltage regulator (AVR) of an alternator?",
     "To keep the terminal voltage constant by controlling the excitation",
     "To control the engine speed", "To trip the breaker on overload",
     "To keep the frequency constant by controlling the engine fuel supply",
     "Electrical principles: alternator terminal voltage falls with load and lagging power factor; "
     "the AVR senses it and adjusts the field excitation to keep voltage constant, and shares "
     "reactive load between machines in parallel.\nKey words: AVR, excitation"},
    {"What type of battery electrolyte is used in lead-acid batteries?", "Dilute sulphuric acid",
     "Potassium hydroxide solution", "Distilled water only", "Sodium chloride solution",
     "Battery maintenance: lead-acid cells use dilute sulphuric acid, whose specific gravity, read "
     "with a hydrometer, shows the state of charge; nickel-cadmium cells use potassium hydroxide, "
     "so the two types are kept and serviced apart.\nKey words: lead-acid battery, electrolyte"},
};

// In the same layout, the measuring-instrument answers rest on worked arithmetic given in the
// explanations: 0.5 mm pitch over 50 thimble divisions gives 0.01 mm, and 1 mm over 50 vernier
// divisions gives 0.02 mm. Changing a divisor in a question means recomputing the matching answer
// and the wrong options.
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
     "Workshop practice: a feeler gauge is a set of steel leaves of known thickness; the leaf that "
     "just slides into the gap with light drag gives the clearance, for example of bearings, valve "
     "tappets or piston rings.\nKey words: feeler gauge, clearance"},
    {"Which instrument is used to check crankshaft deflections?",
     "A crankshaft deflection "
     "(dial) gauge fitted between the crank webs",
     "A micrometer on the journal", "A feeler gauge at the main bearing", "A spirit level",
     "Marine engineering: a dial gauge placed between the crank webs measures how much they open "
     "and close as the crank turns; the deflections show misalignment or wear of the main "
     "bearings, which would otherwise bend the shaft each revolution and cause fatigue "
     "cracks.\nKey words: crankshaft deflection"},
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
     "Workshop practice: a hacksaw cuts on the push stroke, so the teeth point away from the "
     "handle; pressure is applied forward and released on the return stroke, which prolongs blade "
     "life.\nKey words: hacksaw"},
    {"What safety equipment is essential when using a grinding machine?",
     "Eye protection, with the tool rest adjusted close to the wheel", "Gloves only",
     "A dust mask only", "Ear protection only",
     "Code of Safe Working Practices for Merchant Seafarers (abrasive wheels): grinding throws off "
     "sparks and fragments, so eye protection is essential; the tool rest is kept close to the "
     "wheel (about 3 mm) so that work cannot be drawn in and jam or burst the wheel.\nKey words: "
     "grinding, eye protection"},
    {"What shielding gas is used in MIG welding of steel?",
     "An inert or active gas such as "
     "argon/CO2 mixtures",
     "Oxygen", "Acetylene", "Compressed air",
     "Welding practice: in gas metal arc (MIG/MAG) welding the shielding gas keeps air away from "
     "the molten weld pool; steel is usually welded with argon/CO2 mixtures or pure CO2, while "
     "oxygen or air would oxidise the weld.\nKey words: MIG, shielding gas"},
    {"What colour identifies an acetylene cylinder in most marine practice?", "Maroon", "Black",
     "Green", "White",
     "Gas cylinder identification (EN 1089-3): acetylene maroon, oxygen white shoulder.\nKey "
     "words: acetylene, cylinder colour"},
};

// Defined after kWorkshop but listed before it in the table below. The entries keep the same
// question, four answers and explanation layout, with the supported answer first.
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
     "The CO2 release alarm",
     "SOLAS Chapter II-1 regulation 38: the engineers' alarm, operated from the engine control "
     "room or manoeuvring platform, is clearly audible in the engineers' accommodation so that a "
     "lone engineer can call for help.\nKey words: engineers' alarm"},
    {"Which device passes manoeuvring orders from the bridge to the engine room and shows that "
     "they have been acknowledged?",
     "The engine telegraph", "The rudder angle indicator", "The sound-powered telephone only",
     "The voyage data recorder",
     "SOLAS Chapter II-1 regulation 37: two independent means of communicating orders from the "
     "bridge to the engine control position, one an engine-room telegraph.\nKey words: engine "
     "telegraph"},
    {"What warns personnel before a fixed CO2 system is released into a space?",
     "An audible and visual release alarm in the protected space",
     "The general emergency alarm, sounded from the bridge by the OOW", "A PA announcement only",
     "The engine telegraph",
     "FSS Code Chapter 5 and SOLAS Chapter II-2 regulation 10: an automatic audible and visual "
     "alarm in the protected space warns of the release of the extinguishing medium, sounding long "
     "enough before release for everyone to leave.\nKey words: CO2 alarm"},
    {"How should an order received by internal telephone be acknowledged?",
     "By repeating it back to the sender (closed-loop communication)", "By saying \"OK\"",
     "By hanging up once understood and carrying out the order at once",
     "By writing it in the log only",
     "Bridge and engine-room resource management: the receiver repeats the order back and the "
     "sender confirms it; a misheard order is caught at once, whereas \"OK\" does not prove what "
     "was understood.\nKey words: read-back, closed loop"},
    {"Which communication is required between the bridge and the steering gear compartment?",
     "A means of communication, such as a telephone, between bridge and steering gear "
     "compartment",
     "None, because the steering is remote controlled from the bridge and its rudder angle is "
     "shown there",
     "Only the general alarm", "Only a voice pipe from the engine room",
     "SOLAS Chapter II-1 regulation 29: a means of communication is provided between the "
     "navigation bridge and the steering gear compartment, because in a steering failure the gear "
     "is worked locally on orders from the bridge.\nKey words: steering gear, communication"},
};

// Each entry pairs an identifier and title with a null generator and one fact array, the reverse
// of the computed templates, which have a generator and no facts. The span yields entries in this
// table order, not the order in which the arrays are defined.
constexpr TemplateInfo kTemplates[] = {
    {"engf.machinery", "Marine diesel engines and auxiliaries", nullptr, kMachinery},
    {"engf.electrical", "Electrical systems and protection", nullptr, kElectrical},
    {"engf.internal", "Internal communication systems", nullptr, kInternal},
    {"engf.workshop", "Workshop practice and measuring instruments", nullptr, kWorkshop},
};

}  // namespace

// Returns a span over the namespace-scope table, so it remains valid for the whole program run.
// Each element's fact array is also static, so the facts it points to outlive any caller.
std::span<const TemplateInfo> engineFacts() {
    return kTemplates;
}

}  // namespace velmor::bankgen
