// Syllabus of the engine management level: STCW Code Table A-III/2 (chief engineer officer and
// second engineer officer of ships powered by main propulsion machinery of 3,000 kW or more),
// column "Knowledge, understanding and proficiency". Questions here ask what the chief or
// second engineer decides and answers for.
//
// Each competence lists its knowledge items: a short name, the row in our words, the templates
// and fact lists that serve it here, and the questions written for it. To add a question, add
// one Fact to its item's `facts`:
//     {"Question?", "Correct answer", "Wrong 1", "Wrong 2", "Wrong 3",
//      "Instrument, regulation and one or two sentences of reasoning.\nKey words: ..."},

#include <vector>

#include "templates.h"

namespace velmor::bankgen {

std::span<const Syllabus> engineManagementSyllabus() {
    static const std::vector<Syllabus> group = {
        // F1-C1 "Manage the operation of propulsion plant machinery": the table's competence of
        // that name; its one row (design features and operative mechanism) is split by machine.
        {"engmanc1",
         "A-III/2",
         {},
         {
             {"Marine diesel engine",
              "Design features and operative mechanism of the marine diesel engine and its "
              "auxiliaries: cycles, scavenging, turbocharging, fuel injection, performance",
              {},
              {
                  {"In a uniflow-scavenged two-stroke crosshead engine, how do the air and the "
                   "exhaust gas pass through the cylinder?",
                   "Air enters through liner ports at the bottom; exhaust leaves by a valve in the "
                   "cover",
                   "Air enters by a valve in the cover; exhaust leaves through ports at the bottom",
                   "Air and exhaust both pass through ports on opposite sides of the liner",
                   "Air and exhaust both pass through valves in the cylinder cover, just as in a "
                   "four-stroke engine",
                   "Diesel engine design: in uniflow scavenging the air flows in one direction, "
                   "from the scavenge ports uncovered by the piston near bottom dead centre up to "
                   "the exhaust valve, sweeping the gas out efficiently; loop and cross scavenging "
                   "use ports only.\nKey words: uniflow scavenging, scavenge ports, exhaust valve"},
                  {"Why do large slow-speed two-stroke engines have a crosshead?",
                   "Its guides take side thrust and its stuffing box guards the crankcase",
                   "It lets the engine run much faster than a trunk-piston engine of the same "
                   "cylinder bore",
                   "It removes the need for any cylinder lubrication of the liner and piston",
                   "It allows the engine to be reversed without camshaft changes",
                   "Diesel engine design: the crosshead and guides carry the connecting rod's side "
                   "thrust instead of the piston skirt, so liner wear is low with long strokes; "
                   "the piston rod passes a stuffing box that separates the scavenge space from "
                   "the crankcase and its system oil.\nKey words: crosshead, guide, stuffing box"},
                  {"Why does a large two-stroke engine with constant-pressure turbocharging need "
                   "auxiliary blowers at low load?",
                   "At low load the exhaust energy is too small for the turbocharger to scavenge",
                   "The turbocharger is stopped automatically at low load to keep it from surging "
                   "badly",
                   "The blowers cool the exhaust valves, which overheat at low load",
                   "The blowers supply the starting air needed to keep the engine running",
                   "Diesel engine design: a two-stroke needs scavenge air pressure above exhaust "
                   "pressure; at starting and low load the turbocharger cannot give it, so "
                   "electric auxiliary blowers start automatically below a set scavenge "
                   "pressure.\nKey words: auxiliary blower, constant-pressure turbocharging, "
                   "scavenging"},
                  {"What is the main advantage of common-rail fuel injection over cam-driven jerk "
                   "pumps?",
                   "Injection pressure and timing are set independently of engine speed",
                   "The fuel needs no heating, whatever its viscosity at storage",
                   "The engine can run with no governor at all, since the rail pressure sets its "
                   "speed",
                   "The injectors need no maintenance over the life of the engine",
                   "Diesel engine design: the rail holds fuel at high pressure whatever the speed, "
                   "and electronically controlled valves set the start, duration and shaping of "
                   "injection; atomisation stays good at low load, giving smokeless slow running "
                   "and better economy.\nKey words: common rail, injection pressure, electronic "
                   "control"},
                  {"Why does a diesel engine need a high compression ratio?",
                   "To heat the air above the fuel's self-ignition temperature",
                   "To reduce the volume of exhaust gas that has to pass the turbocharger",
                   "To lower the peak pressure in the cylinder at full load",
                   "To keep the lubricating oil film on the liner thin",
                   "Diesel engine principles: there is no spark, so the air must be compressed "
                   "enough for its temperature to exceed the fuel's ignition temperature by a "
                   "margin; higher compression also raises thermal efficiency.\nKey words: "
                   "compression ignition, compression ratio"},
                  {"Why do four-stroke diesel engines have valve overlap around top dead centre?",
                   "Charge air sweeps out exhaust and cools the combustion chamber",
                   "The fuel can be injected while both valves are still open",
                   "Overlap raises the compression ratio at low engine speeds",
                   "The exhaust gas is recirculated into the cylinder to reduce the NOx emissions",
                   "Diesel engine design: with inlet and exhaust open together, turbocharged air "
                   "scavenges the residual gas and cools the valves and piston crown, allowing "
                   "more air for the next cycle.\nKey words: valve overlap, scavenging, "
                   "four-stroke"},
                  {"Why are modern two-stroke main engines built with a long stroke relative to "
                   "the bore?",
                   "It suits a low speed for an efficient directly coupled propeller",
                   "It lets the engine run faster for a smaller propeller",
                   "It reduces the height of the engine room needed",
                   "It allows fuel of lower quality to burn completely",
                   "Diesel engine design: a long stroke gives the needed piston speed at low rpm, "
                   "matching large slow propellers with high efficiency, and a good combustion "
                   "chamber shape; the engine is taller as a result.\nKey words: stroke-bore "
                   "ratio, low speed, propeller efficiency"},
                  {"Why are the cylinder covers and liner collars of large two-stroke engines "
                   "bore-cooled?",
                   "Drilled passages bring coolant close to the hot face while thick walls carry "
                   "the pressure",
                   "Bore cooling lets the engine run without any jacket cooling water at all, even "
                   "at full load",
                   "The bores let combustion gas escape to cool the piston crown",
                   "The drilled holes reduce the weight of the cover for lifting",
                   "Diesel engine design: high firing pressures need thick sections, but thick "
                   "walls run hot; bores drilled near the combustion face carry cooling water "
                   "close to it, keeping surface temperatures and thermal stress low.\nKey words: "
                   "bore cooling, cylinder cover, thermal stress"},
                  {"Why do crosshead engines have a separate, metered cylinder lubrication system, "
                   "while trunk-piston engines lubricate their liners mainly by oil splashed from "
                   "the crankcase?",
                   "The stuffing box seals the liner off, so it needs its own oil",
                   "Crosshead engines run too fast for any splash lubrication to reach the liners",
                   "Trunk-piston engines burn no residual fuel, so they need no alkaline oil at "
                   "all",
                   "The crankcase oil of a crosshead engine is too thick to reach the cylinders",
                   "Diesel engine design: in a crosshead engine the liner is sealed off from the "
                   "crankcase, so cylinder oil of a base number suited to the fuel is injected "
                   "through quills at a controlled feed rate and is consumed; trunk engines use "
                   "one oil for both duties.\nKey words: cylinder lubrication, crosshead engine, "
                   "base number"},
              }},
             {"Marine steam turbine",
              "Design features and operative mechanism of the marine steam turbine and its "
              "auxiliaries",
              {},
              {
                  {"A main steam turbine is being warmed through before manoeuvring. Why does the "
                   "chief engineer require the rotor to be kept turning while steam is admitted?",
                   "So that it heats evenly and does not bow",
                   "So that thrust bearing oil pressure builds up first",
                   "So that the astern valve can be tested for leaks",
                   "So that condensate drains through the blades",
                   "Marine steam turbine practice: a stationary rotor in a casing with steam heats "
                   "more at the top and bows; a bowed rotor rubs at glands and blade tips and "
                   "vibrates. The rotor is turned with the turning gear (or rolled with steam) "
                   "during warming through and after stopping.\nKey words: rotor bow, turning "
                   "gear, warming through"},
                  {"How does a reaction stage of a steam turbine differ from a pure impulse stage?",
                   "Steam also expands in the moving blades, not only in the fixed nozzles",
                   "Steam expands only in the moving blades and never in the fixed guide blades",
                   "The pressure rises across the moving blades instead of falling",
                   "It uses steam velocity only, so it needs no fixed blades at all",
                   "Steam turbine principles: in a pure impulse stage the whole pressure drop is "
                   "in the nozzles and the pressure is the same on both sides of the moving "
                   "blades; in a reaction stage the drop is shared by the fixed and the moving "
                   "blades.\nKey words: impulse, reaction, pressure drop"},
                  {"Why does a reaction turbine need a balance (dummy) piston, which a pure "
                   "impulse turbine largely does without?",
                   "Pressure drops across its moving blades and pushes the rotor axially",
                   "Its nozzles give the steam a higher velocity than impulse nozzles",
                   "Its rotor runs slower and needs extra mass to stay stable",
                   "The piston seals the casing against air leaking in at the shaft glands",
                   "Steam turbine principles: because the pressure falls across each row of moving "
                   "blades of a reaction turbine, a large end thrust acts on the rotor; a balance "
                   "piston (with the thrust bearing) takes it.\nKey words: reaction turbine, axial "
                   "thrust, balance piston"},
                  {"What is the main purpose of the gland sealing steam of a condensing steam "
                   "turbine?",
                   "To stop air being drawn into the low-pressure end under vacuum",
                   "To cool the journal bearings next to the turbine casing",
                   "To supply the astern turbine with warming steam while manoeuvring",
                   "To keep the condensate warm before it reaches the deaerator",
                   "Steam turbine auxiliaries: labyrinth glands are supplied with low-pressure "
                   "sealing steam; at the LP end under vacuum it stops air in-leakage, which would "
                   "spoil the vacuum, and the leak-off goes to the gland steam condenser.\nKey "
                   "words: gland steam, vacuum, air leakage"},
                  {"Which of these conditions is a standard automatic trip of a main propulsion "
                   "steam turbine?",
                   "Low lubricating oil pressure",
                   "Low sea water temperature at the condenser inlet",
                   "High fuel oil temperature at the boiler burners",
                   "Low level in the distilled water tank",
                   "Steam turbine protection: the emergency stop valve closes on overspeed, low "
                   "lubricating oil pressure, low condenser vacuum and excessive rotor axial "
                   "movement, the faults that destroy bearings and blading within seconds.\nKey "
                   "words: turbine trip, lubricating oil, overspeed"},
                  {"Why is a marine steam turbine built with many stages rather than one?",
                   "Energy taken in steps keeps steam and blade speeds practical and efficient",
                   "Each stage adds superheat to the steam before it reaches the condenser",
                   "One stage would run too slowly to drive the reduction gearing",
                   "Many stages are needed to let the same turbine run astern as well as ahead",
                   "Steam turbine design: expanding steam through the whole pressure range in one "
                   "nozzle gives a velocity that would need impossible blade speeds for "
                   "efficiency; pressure (and velocity) compounding shares the drop among "
                   "stages.\nKey words: compounding, stages, blade speed"},
                  {"Why is double-reduction gearing fitted between the main turbines and the "
                   "propeller shaft?",
                   "The turbines work best at high speed and the propeller at low speed",
                   "The gearing lets the turbines reverse the propeller for astern running",
                   "The gearing absorbs the axial thrust so that no thrust bearing is needed",
                   "The gearing keeps the turbine speed constant whatever the propeller speed",
                   "Steam turbine design: turbines run at thousands of rpm for good blade "
                   "efficiency, while an efficient propeller turns at around a hundred; "
                   "locked-train double-reduction gears make the large speed ratio.\nKey words: "
                   "reduction gearing, turbine speed, propeller speed"},
                  {"Why are the last-stage blades of a low-pressure turbine much longer than those "
                   "of the first stages?",
                   "The specific volume of the steam grows enormously as its pressure falls",
                   "The steam is hottest at the exhaust end and so needs more blade area to cool "
                   "it",
                   "Longer blades at the exhaust end balance the rotor's axial thrust",
                   "The exhaust end turns faster, so the blades must be longer there",
                   "Steam turbine design: near condenser vacuum a kilogram of steam occupies a "
                   "very large volume, so a large annular flow area is needed to pass it at a "
                   "sensible velocity.\nKey words: LP turbine, specific volume, last-stage blades"},
                  {"How does a labyrinth gland reduce steam leakage along a turbine shaft?",
                   "A series of fine clearances throttles the steam in steps",
                   "Soft packing rings press tightly against the rotating shaft",
                   "A film of lubricating oil seals the gap around the shaft",
                   "Carbon rings rub on the shaft and wear to a perfect fit",
                   "Steam turbine design: each fin and chamber drops the pressure a little and "
                   "dissipates the jet's energy, so the total leakage through many restrictions is "
                   "small without contact; sealing steam and a gland condenser deal with the "
                   "rest.\nKey words: labyrinth gland, leakage"},
                  {"What is the advantage of nozzle control (sequential nozzle group valves) on a "
                   "steam turbine?",
                   "Steam is admitted to nozzle groups in turn, cutting throttling losses at part "
                   "load",
                   "All nozzles stay open and the steam is throttled to the required flow",
                   "The turbine can run astern by admitting steam to the last nozzle group",
                   "The nozzle groups let the turbine run safely on wet steam at low loads",
                   "Steam turbine design: throttle governing wastes available energy by dropping "
                   "pressure at all loads; opening nozzle groups one after another keeps full "
                   "steam pressure at the active nozzles, so part-load efficiency is better.\nKey "
                   "words: nozzle control, throttling, part load"},
                  {"What does bled-steam feed heating do for a steam turbine plant?",
                   "It warms the feed water with partly expanded steam, raising cycle efficiency",
                   "It removes the last traces of water from the steam before the HP turbine",
                   "It heats the condenser's sea cooling water so as to prevent any undercooling "
                   "of condensate",
                   "It supplies the gland sealing steam at a higher pressure",
                   "Steam cycles (regenerative heating): steam taken from intermediate stages has "
                   "already done work; its latent heat warms the feed instead of being lost in the "
                   "condenser, so less fuel is needed per unit of work.\nKey words: feed heating, "
                   "bled steam, regenerative cycle"},
                  {"Why do some steam turbine plants reheat the steam between the HP and LP "
                   "turbines?",
                   "To limit moisture in the LP stages and raise efficiency",
                   "To cool the steam before it reaches the condenser",
                   "To let the boiler run at a lower drum pressure",
                   "To supply the astern turbine with dry steam only, when manoeuvring",
                   "Steam cycles: as steam expands it becomes wet, and droplets erode the "
                   "last-stage blades; reheating partly expanded steam keeps it drier in the LP "
                   "turbine and raises the mean temperature of heat addition.\nKey words: reheat, "
                   "wetness, efficiency"},
              }},
             {"Marine gas turbine",
              "Design features and operative mechanism of the marine gas turbine and its "
              "auxiliaries",
              {},
              {
                  {"In a two-shaft marine gas turbine with a free power turbine, what drives the "
                   "compressor?",
                   "The gas generator turbine on the compressor's own shaft",
                   "The power turbine, through the main reduction gearing",
                   "An electric motor supplied from the main switchboard",
                   "A steam turbine fed by the exhaust gas boiler",
                   "Gas turbine principles: the gas generator (compressor, combustor and its "
                   "high-pressure turbine) runs on one shaft; the free power turbine, on a "
                   "separate shaft, takes the remaining energy and drives the load. A starter is "
                   "used only to start.\nKey words: gas generator, free power turbine"},
                  {"What is the main advantage of a free power turbine for ship propulsion?",
                   "The propeller speed can vary apart from the gas generator speed",
                   "The compressor can be started without any starter motor",
                   "The turbine can run in reverse for astern propulsion",
                   "Its part-load fuel consumption is lower than a diesel's",
                   "Gas turbine principles: with no mechanical link between gas generator and "
                   "power turbine, the power turbine and propeller can run at the speed the load "
                   "needs while the gas generator runs at its own best speed; part-load economy "
                   "remains worse than a diesel's.\nKey words: free power turbine, variable speed"},
                  {"How is astern thrust usually obtained in a ship propelled by gas turbines?",
                   "With a controllable-pitch propeller or a reversing gearbox",
                   "By running the power turbine backwards on astern blading",
                   "By reversing the rotation of the gas generator's compressor",
                   "By an astern stage fitted on the gas generator shaft",
                   "Gas turbine propulsion: a gas turbine runs in one direction only, so astern "
                   "thrust comes from a controllable-pitch propeller or a reversing gear (or "
                   "electric drive), unlike the astern turbine of a steam plant.\nKey words: "
                   "astern, controllable-pitch propeller, reversing gear"},
                  {"Why does the available power of a marine gas turbine fall on a hot day?",
                   "Warmer intake air is less dense, so less air mass flows",
                   "The fuel's calorific value falls as the air warms up",
                   "The compressor blades expand and lose their clearance",
                   "The combustor flame is put out more easily in warm air",
                   "Gas turbine performance: output depends on the mass flow of air at a fixed "
                   "turbine inlet temperature limit; hot, thin air lowers the mass flow and so the "
                   "power (ratings are quoted at ISO conditions of 15 °C).\nKey words: ambient "
                   "temperature, air density, derating"},
                  {"Why are the compressors of marine gas turbines washed at intervals?",
                   "Salt and dirt on the blades lower efficiency and surge margin",
                   "Sulphur in the fuel corrodes the fuel nozzles of the combustor",
                   "Carbon builds up on the last stage of the power turbine",
                   "Ice forms on the intake guide vanes in cold weather",
                   "Gas turbine maintenance: salt and dirt that pass the intake filters foul the "
                   "compressor blades, which lowers the pressure ratio, efficiency and margin "
                   "against surge; washing restores them.\nKey words: compressor washing, fouling, "
                   "surge"},
                  {"Why is only part of the compressed air used for combustion in a gas turbine's "
                   "combustor?",
                   "The rest dilutes and cools the gas to a temperature the turbine can take",
                   "The rest is bled off to drive the fuel pumps and the air starter motor of the "
                   "engine",
                   "The rest is needed to atomise the fuel at the burner nozzles",
                   "The rest escapes through the combustor's liner holes as a loss",
                   "Gas turbine design: fuel burns near stoichiometric in the primary zone, far "
                   "too hot for the turbine; secondary and dilution air, admitted through the "
                   "liner, cool the gas to the turbine inlet temperature limit and protect the "
                   "liner.\nKey words: combustor, dilution air, turbine inlet temperature"},
                  {"What does a recuperator (regenerator) add to a gas turbine plant?",
                   "It heats compressor delivery air with exhaust heat, saving fuel",
                   "It recycles exhaust gas into the compressor to cut NOx emissions",
                   "It stores energy from the exhaust to restart the turbine later",
                   "It cools the exhaust gas so that the funnel is less visible",
                   "Gas turbine design: with the exhaust hotter than the compressor outlet, a heat "
                   "exchanger passes exhaust heat to the air before the combustor, so less fuel is "
                   "needed for the same turbine inlet temperature, raising efficiency especially "
                   "at part load.\nKey words: recuperator, regeneration, efficiency"},
                  {"Why do the first-stage turbine blades of modern gas turbines have internal "
                   "cooling passages?",
                   "So gas temperatures above the blade material's limit can be used",
                   "So the blades stay cold enough to avoid collecting salt deposits",
                   "So that the blades can be cleaned by washing through the passages",
                   "So that the fuel can be preheated as it flows through the blades",
                   "Gas turbine design: efficiency and power rise with turbine inlet temperature; "
                   "air bled from the compressor flows through the blades and out through film "
                   "holes, keeping the metal below its creep limit.\nKey words: blade cooling, "
                   "turbine inlet temperature, creep"},
                  {"What do variable inlet guide vanes of a gas turbine compressor do?",
                   "Set the air's flow angle at part speed to prevent stall and surge",
                   "Filter salt and spray out of the air before it reaches the first compressor "
                   "stage",
                   "Reverse the air flow to brake the turbine after shutdown",
                   "Measure the air mass flow for the fuel control system",
                   "Gas turbine design: at low speed the front stages would see too steep an angle "
                   "of attack and stall; turning the guide vanes matches the flow to the blades "
                   "and keeps a surge margin.\nKey words: inlet guide vanes, stall, surge margin"},
                  {"In a combined gas and steam turbine (COGES) plant, where does the steam come "
                   "from?",
                   "From a boiler heated by the gas turbine's exhaust",
                   "From the gas turbine's combustor, injected with water",
                   "From a separate oil-fired boiler used only at sea",
                   "From the cooling water of the gas turbine's bearings",
                   "Gas turbine plants: a heat recovery steam generator in the gas turbine exhaust "
                   "raises steam for a steam turbine, recovering heat that a simple cycle would "
                   "waste and raising overall efficiency.\nKey words: combined cycle, heat "
                   "recovery steam generator, COGES"},
                  {"Why is a simple-cycle gas turbine's efficiency poor at part load?",
                   "Its pressure ratio and turbine inlet temperature both fall",
                   "Its compressor stops and only the turbine keeps running",
                   "Its fuel changes to a lower grade at low power settings",
                   "Its exhaust temperature rises far above its full-load value",
                   "Gas turbine characteristics: power is reduced mainly by cutting fuel, which "
                   "lowers turbine inlet temperature and, with it, pressure ratio; thermal "
                   "efficiency falls steeply, unlike a diesel whose efficiency stays high at part "
                   "load.\nKey words: part load, gas turbine efficiency"},
              }},
             {"Marine steam boiler",
              "Design features and operative mechanism of the marine steam boiler and its "
              "auxiliaries",
              {},
              {
                  {"What is the purpose of the economiser of a water-tube boiler?",
                   "To heat the feed water with heat recovered from the flue gases",
                   "To heat the combustion air with saturated steam bled from the drum",
                   "To superheat the saturated steam leaving the steam drum",
                   "To remove the dissolved oxygen from the boiler feed water",
                   "Boiler design: the economiser sits in the gas uptake and warms the feed water "
                   "before the drum, raising boiler efficiency; a steam air heater warms the air, "
                   "the superheater the steam, the deaerator removes oxygen.\nKey words: "
                   "economiser, feed water, flue gas"},
                  {"The gauge glasses of a fired boiler show no water and the level cannot be "
                   "found. What does the engineer in charge do first?",
                   "Shut off the fuel to the burners",
                   "Feed water at full rate until the level shows",
                   "Open the bottom blow-down to test the level",
                   "Raise the steam pressure to lift the level",
                   "Boiler operating practice: with the level lost, the tubes may already be "
                   "uncovered and overheated; firing is stopped at once, and cold feed is not "
                   "pumped into a boiler that may be overheated, as this can cause tube failure or "
                   "an explosion.\nKey words: low water, gauge glass, stop firing"},
                  {"Why is a superheater safety valve set to lift before the safety valves of the "
                   "steam drum?",
                   "So that steam keeps flowing through and cooling the superheater",
                   "Because the superheater is designed for a higher pressure than the drum",
                   "So that wet steam is discharged before the dry steam is lost",
                   "So that the drum keeps a higher pressure and its tubes stay full",
                   "Boiler design: if the drum valves lifted first, flow through the superheater "
                   "would stop and its tubes, which hold no water, would overheat; the superheater "
                   "valve lifting first keeps steam flowing through it.\nKey words: superheater, "
                   "safety valve, lifting order"},
                  {"What is the purpose of the bottom blow-down of a boiler?",
                   "To remove sludge and concentrated solids from the bottom of the drum",
                   "To remove oil, scum and floating impurities from the water surface",
                   "To drain condensate from the steam lines before warming through",
                   "To release air from the drum when steam is being raised",
                   "Boiler water treatment: sludge and dissolved solids concentrate as water "
                   "evaporates; the bottom blow-down removes them, the scum (surface) blow-down "
                   "takes floating matter, and the air vent releases air.\nKey words: blow-down, "
                   "sludge, dissolved solids"},
                  {"Why is dissolved oxygen removed from boiler feed water?",
                   "It causes pitting corrosion of the boiler tubes and drums",
                   "It raises the boiling point of the water in the drum",
                   "It causes foaming and priming of the water surface",
                   "It forms a hard scale on the heating surfaces of the tubes",
                   "Boiler water treatment: dissolved oxygen attacks steel as local pitting; it is "
                   "removed in the deaerator and by an oxygen scavenger. Scale comes from hardness "
                   "salts, foaming mainly from oil and high dissolved solids.\nKey words: oxygen, "
                   "pitting, deaerator"},
                  {"Why are water-tube boilers used rather than fire-tube boilers for high "
                   "pressures?",
                   "Small-bore tubes hold high pressure with thin walls and raise steam quickly",
                   "Fire-tube boilers cannot burn heavy residual fuel oil in their furnaces at all",
                   "Water-tube boilers need no feed water treatment at all",
                   "Fire-tube boilers cannot be fitted with any safety valves",
                   "Boiler design: hoop stress rises with diameter, so a large fire-tube shell "
                   "needs very thick plate at high pressure; water-tube boilers keep the pressure "
                   "in small tubes and drums, hold less water and respond faster.\nKey words: "
                   "water-tube boiler, pressure, hoop stress"},
                  {"Why can soot fires start in the exhaust gas economiser of a motor ship?",
                   "Soot and unburnt oil build up, especially at low load, and then ignite",
                   "The economiser's water boils dry whenever the engine is at full load",
                   "Hot feed water leaking from the tubes reacts with the exhaust gas",
                   "Sparks from the galley funnel enter the main engine's exhaust uptake",
                   "Boiler design and operation: at low load the gas is dirty and slow, so "
                   "deposits collect on finned tubes; a later hot gas flow can ignite them, and a "
                   "severe fire can melt tubes (hydrogen or iron fire). Regular soot blowing and "
                   "circulation are kept up.\nKey words: soot fire, exhaust gas economiser, low "
                   "load"},
                  {"What drives natural circulation in a water-tube boiler?",
                   "The density difference between downcomer water and riser steam-water mixture",
                   "The feed pump, which pushes water through every tube in turn",
                   "The draught of the flue gas, which drags the water with it",
                   "The steam drum's pressure, which is higher than the water drum's",
                   "Boiler design: heated riser tubes contain a lighter steam-water mixture, "
                   "unheated downcomers solid water; the weight difference drives flow up the "
                   "risers to the drum and down the downcomers, cooling the tubes.\nKey words: "
                   "natural circulation, downcomer, riser"},
                  {"What is a desuperheater of a boiler for?",
                   "To supply lower-temperature steam for auxiliaries from superheated steam",
                   "To turn saturated steam into superheated steam for the turbine",
                   "To remove dissolved gases from the feed water before the drum",
                   "To reduce the boiler's pressure automatically whenever the safety valves lift",
                   "Boiler design: auxiliaries and heating services do not need (or cannot accept) "
                   "high superheat; a desuperheater, often a coil in the drum or a spray, cools "
                   "the steam towards saturation for them.\nKey words: desuperheater, auxiliary "
                   "steam"},
                  {"What is a D-type boiler?",
                   "A two-drum water-tube boiler with the furnace beside the tube bank",
                   "A fire-tube boiler with a D-shaped furnace for exhaust gas",
                   "A boiler that heats its feed water by steam from the turbine",
                   "A composite boiler with one drum for oil firing and one for exhaust gas",
                   "Boiler design: the steam and water drums are joined by a bank of generating "
                   "tubes, and the water-walled furnace lies alongside, giving a D shape in "
                   "section; it was the common marine main boiler.\nKey words: D-type boiler, "
                   "water-tube, two-drum"},
                  {"What is a composite boiler on a motor ship?",
                   "One boiler with both an oil-fired section and an exhaust-gas heated section",
                   "A boiler with two oil-fired furnaces, used together to double its output",
                   "A boiler that burns a mixture of fuel oil and waste oil only, in a single "
                   "furnace",
                   "A boiler that makes steam and fresh water at the same time",
                   "Boiler design: a composite boiler raises steam from main engine exhaust at sea "
                   "and from its own burner in port, in one shell and steam space, saving space "
                   "and cost.\nKey words: composite boiler, exhaust gas, oil-fired"},
                  {"Why are the furnace walls of modern water-tube boilers made of water-wall "
                   "tubes?",
                   "The tubes absorb the radiant heat and protect and replace refractory",
                   "The tubes store extra water in case the feed pump fails at full load",
                   "The tubes superheat the steam before it reaches the drum",
                   "The tubes cool the flue gas before it enters the economiser",
                   "Boiler design: membrane water walls take up the furnace's intense radiant "
                   "heat, raising steam efficiently and keeping the casing cool, with little "
                   "refractory to maintain.\nKey words: water walls, radiant heat, refractory"},
              }},
         }},
        // F1-C2 "Plan and schedule operations": the table's competence of that name; its
        // theoretical and practical knowledge are split by subject.
        {"engmanc2",
         "A-III/2",
         {},
         {
             {"Thermodynamics and heat transmission",
              "Thermodynamics and heat transmission",
              {},
              {
                  {"Why does fouling of the tubes of a heat exchanger reduce its performance?",
                   "The deposit adds a layer of low thermal conductivity to the heat path",
                   "The deposit raises the specific heat of the cooling water",
                   "The deposit makes the flow in the tubes turbulent, which carries less heat",
                   "The deposit turns the counter-flow arrangement into parallel flow",
                   "Heat transmission: heat passes through the wall by conduction, and scale, oil "
                   "or marine growth each add a resistance in series with it, so less heat passes "
                   "for the same temperature difference. The overall heat-transfer coefficient "
                   "falls and outlet temperatures drift.\nKey words: fouling, thermal resistance, "
                   "heat exchanger"},
                  {"Why are most shipboard coolers arranged for counter-flow?",
                   "A larger mean temperature difference transfers more heat for the same area",
                   "Parallel flow causes water hammer in the tube bundle",
                   "Counter-flow makes both fluids leave the cooler at the same temperature",
                   "Counter-flow keeps sea water velocity low enough to avoid erosion",
                   "Heat transmission: in counter-flow the hot fluid meets the coldest water at "
                   "its outlet, so the log mean temperature difference is larger than in parallel "
                   "flow and the cold fluid can leave hotter than the hot fluid's outlet.\nKey "
                   "words: counter-flow, log mean temperature difference"},
                  {"By which mode of heat transfer does heat pass through the metal wall of a "
                   "boiler tube?",
                   "Conduction", "Convection", "Radiation", "Condensation",
                   "Heat transmission: heat reaches the outside of the tube by radiation from the "
                   "flame and convection from the gases, passes through the solid wall by "
                   "conduction, and leaves the inside by convection (boiling) to the water.\nKey "
                   "words: conduction, convection, radiation"},
                  {"What happens to the temperature of the water in a boiler drum as heat is added "
                   "at constant pressure once it boils?",
                   "It stays at the saturation temperature until the water is evaporated",
                   "It rises steadily as the dryness fraction of the steam in the drum increases",
                   "It falls because latent heat is drawn from the water",
                   "It rises at the same rate as it did in the liquid phase",
                   "Thermodynamics of steam: at constant pressure water boils at the saturation "
                   "temperature; added heat is latent heat and changes liquid to vapour without a "
                   "temperature rise. Only dry steam heated further (superheated) rises in "
                   "temperature.\nKey words: saturation temperature, latent heat"},
                  {"Which law of thermodynamics explains why every heat engine must reject heat to "
                   "a colder sink?",
                   "The second law: no cyclic engine turns all the heat it receives into work",
                   "The first law: energy can be neither created nor destroyed",
                   "The zeroth law: two bodies in equilibrium with a third are in equilibrium",
                   "The third law: a perfect crystal's entropy falls to zero at absolute zero",
                   "Thermodynamics: the first law is the energy balance; the second (Kelvin-Planck "
                   "statement) says no engine working in a cycle can convert all heat received "
                   "into work, so some heat always goes to the sink (cooling water, exhaust).\nKey "
                   "words: second law, heat engine, heat rejection"},
                  {"What is the dryness fraction of wet steam?",
                   "The mass of dry vapour in each unit mass of the wet steam",
                   "The temperature of the steam above its saturation value at that pressure",
                   "The volume of water droplets in each unit volume of steam",
                   "The pressure of the steam divided by its saturation pressure",
                   "Thermodynamics of steam: wet steam is a mixture of saturated vapour and water "
                   "at the same temperature; a dryness fraction of 0.9 means 90% of the mass is "
                   "vapour, and its enthalpy is hf + x hfg. Superheat is the temperature above "
                   "saturation.\nKey words: dryness fraction, wet steam, enthalpy"},
              }},
             {"Mechanics and hydromechanics",
              "Mechanics and hydromechanics",
              {},
              {
                  {"Why does cavitation occur at the suction of a centrifugal pump?",
                   "The local pressure falls below the vapour pressure of the liquid",
                   "The discharge pressure rises above the pump's design head",
                   "The liquid's temperature falls below its pour point in the suction line",
                   "Air is drawn in through the gland of the discharge valve",
                   "Hydromechanics: where the pressure at the impeller eye falls below the "
                   "liquid's vapour pressure, vapour bubbles form and collapse further on, eroding "
                   "the impeller and causing noise and loss of head.\nKey words: cavitation, "
                   "vapour pressure, NPSH"},
                  {"Which change raises the net positive suction head available (NPSHa) to a "
                   "centrifugal pump?",
                   "Raising the liquid level in the suction tank",
                   "Heating the liquid in the suction tank",
                   "Throttling the suction valve to steady the flow",
                   "Running the pump at a higher speed",
                   "Hydromechanics: NPSHa = pressure on the liquid surface + static head - "
                   "friction losses in the suction - vapour pressure. A higher level adds static "
                   "head; heating raises vapour pressure and throttling adds losses, both lowering "
                   "NPSHa.\nKey words: NPSH, suction head, vapour pressure"},
                  {"According to the affinity laws, how does the head of a centrifugal pump vary "
                   "with its speed?",
                   "With the square of the speed", "In direct proportion to the speed",
                   "With the cube of the speed", "With the square root of the speed",
                   "Hydromechanics (pump affinity laws): flow varies with speed, head with speed "
                   "squared, power with speed cubed. Halving the speed gives a quarter of the "
                   "head.\nKey words: affinity laws, centrifugal pump, head"},
                  {"Why is a positive displacement pump always fitted with a relief valve on its "
                   "discharge side?",
                   "Against a closed valve its pressure rises until something fails",
                   "It cannot prime itself unless the relief valve is open",
                   "The relief valve regulates its delivery at normal load",
                   "Without it the pump would cavitate when the suction is opened",
                   "Hydromechanics: a positive displacement pump delivers a fixed volume per "
                   "stroke or revolution whatever the resistance, so a closed or blocked discharge "
                   "makes the pressure rise until a pipe, casing or drive fails; the relief valve "
                   "limits it.\nKey words: positive displacement, relief valve"},
                  {"A shaft transmits a constant power. What happens to the torque if the speed is "
                   "halved?",
                   "It doubles", "It halves", "It stays the same", "It becomes four times as great",
                   "Mechanics: power = torque x angular speed (P = 2 pi N T), so at constant power "
                   "the torque is inversely proportional to the speed; this is why low-speed "
                   "shafts need larger diameters.\nKey words: torque, power, shaft speed"},
                  {"What does the flywheel of a diesel engine do?",
                   "It stores energy and smooths the speed changes within each cycle",
                   "It damps the torsional vibration of the shafting at the engine's critical "
                   "speeds",
                   "It takes the propeller thrust and passes it to the hull",
                   "It balances the engine's reciprocating masses as they move",
                   "Mechanics: the torque of a reciprocating engine varies through each "
                   "revolution; the flywheel's moment of inertia absorbs energy when torque is "
                   "high and returns it when low, limiting the cyclic speed variation.\nKey words: "
                   "flywheel, moment of inertia, cyclic irregularity"},
              }},
             {"Propulsive characteristics",
              "Propulsive characteristics of diesel engines, steam and gas turbines: speed, output "
              "and fuel consumption",
              {"eng.cube_law", "eng.endurance"},
              {
                  {"Why is a new propeller designed with a 'light running' margin relative to the "
                   "engine's rated point?",
                   "Fouling and weather make it run heavier, and the margin keeps torque in limits",
                   "A light propeller turns faster and so gives more thrust in all weathers",
                   "The margin allows the engine to run above its maximum continuous rating",
                   "The margin makes the shaft's torsional vibration disappear",
                   "Propulsive characteristics: as hull and propeller foul and in heavy weather, "
                   "more torque is needed at a given rpm; a new propeller that absorbs rated power "
                   "at slightly above rated speed keeps the engine out of its torque limit later "
                   "in service.\nKey words: light running margin, propeller curve, torque limit"},
                  {"The apparent slip of a ship's propeller is negative on one day. What does this "
                   "show?",
                   "The ship moved faster than pitch × rpm, e.g. with a following current",
                   "The propeller has lost a blade and is running out of balance",
                   "The engine's revolution counter is reading far too high for the real shaft "
                   "speed",
                   "The ship is going astern although the propeller turns ahead",
                   "Propulsive characteristics: apparent slip = (pitch × rpm − ship's speed) / "
                   "(pitch × rpm); with a following current or wind the ship's speed over the "
                   "ground can exceed the engine distance, giving a negative value. True slip uses "
                   "speed through the water.\nKey words: negative slip, apparent slip, current"},
                  {"Why can a diesel engine not develop its full power at reduced propeller rpm?",
                   "Its torque is limited, and power is torque times speed",
                   "Its turbocharger stops working below the rated engine speed",
                   "Its fuel pumps cannot deliver any fuel at low engine speeds",
                   "Its governor reduces the rated power in proportion to the load",
                   "Propulsive characteristics: the engine's maximum torque is set by its mean "
                   "effective pressure limit, so at lower rpm the maximum power falls in "
                   "proportion; a heavy propeller that needs more torque overloads the engine "
                   "thermally.\nKey words: torque limit, mean effective pressure, engine layout"},
              }},
             {"Heat cycles, efficiency and heat balance",
              "Heat cycle, thermal efficiency and heat balance of diesel engines, steam and gas "
              "turbines, and steam boilers",
              {},
              {
                  {"In the heat balance of a large two-stroke diesel engine at full load, which "
                   "loss is usually the largest?",
                   "The heat carried away in the exhaust gas",
                   "The heat removed by the jacket cooling water",
                   "The heat removed by the lubricating oil",
                   "The heat radiated from the engine surfaces",
                   "Heat balance: of the fuel's heat about half becomes shaft work; the exhaust "
                   "gas carries about a quarter, the charge air cooler much of the rest, jacket "
                   "water and lubricating oil far less, which is why exhaust gas boilers recover "
                   "the largest share.\nKey words: heat balance, exhaust gas loss"},
                  {"Which ideal cycle is the reference for a steam turbine plant?",
                   "The Rankine cycle", "The Brayton (Joule) cycle", "The Otto cycle",
                   "The reversed Carnot cycle",
                   "Heat cycles: the Rankine cycle (pump, boiler, turbine, condenser) is the steam "
                   "plant's ideal cycle; Brayton is the gas turbine's, Otto and Diesel the "
                   "reciprocating engines', the reversed Carnot the ideal refrigerator.\nKey "
                   "words: Rankine cycle, steam plant"},
                  {"On what does the ideal thermal efficiency of a gas turbine's Brayton (Joule) "
                   "cycle mainly depend?",
                   "The compressor pressure ratio", "The maximum cylinder pressure",
                   "The cut-off ratio of fuel injection", "The vacuum in the condenser",
                   "Heat cycles: ideal Brayton efficiency = 1 - 1/rp^((g-1)/g), rising with the "
                   "pressure ratio rp; the cut-off ratio belongs to the Diesel cycle and the "
                   "condenser vacuum to the Rankine cycle.\nKey words: Brayton cycle, pressure "
                   "ratio"},
                  {"Why does a better condenser vacuum improve the efficiency of a steam turbine "
                   "plant?",
                   "The steam expands to a lower pressure, giving more work per kg",
                   "The feed water returns to the boiler at a higher temperature than before",
                   "The latent heat of the steam rises as the pressure falls",
                   "The boiler needs less superheat for the same turbine output",
                   "Heat cycles: a lower exhaust pressure lowers the temperature at which heat is "
                   "rejected, so the enthalpy drop through the turbine, and the cycle efficiency, "
                   "increase (limited by wetness in the last stages).\nKey words: condenser "
                   "vacuum, Rankine efficiency"},
                  {"What does the Carnot efficiency tell an engineer about a heat engine working "
                   "between two temperatures?",
                   "The highest efficiency any engine could reach between them",
                   "The efficiency that a well-maintained engine reaches in service",
                   "The efficiency of the engine at its most economical load",
                   "The share of the fuel's heat lost in the exhaust gas",
                   "Heat cycles: Carnot efficiency = 1 - T2/T1 (absolute temperatures) is the "
                   "upper limit set by the second law; real cycles fall below it through "
                   "irreversibilities.\nKey words: Carnot efficiency, second law"},
              }},
             {"Refrigeration cycle",
              "Refrigerators and the refrigeration cycle",
              {},
              {
                  {"Where does the refrigerant of a vapour-compression plant take in heat from the "
                   "cold room?",
                   "In the evaporator, as it boils at low pressure",
                   "In the condenser, as it condenses at high pressure",
                   "In the expansion valve, as its pressure drops sharply",
                   "In the compressor, as it is compressed and heated",
                   "Refrigeration cycle: liquid refrigerant boils in the evaporator at low "
                   "pressure and temperature, taking its latent heat from the room; the compressor "
                   "raises the pressure so that the heat can be rejected in the condenser.\nKey "
                   "words: evaporator, vapour-compression cycle"},
                  {"What does the thermostatic expansion valve of a refrigeration plant control?",
                   "The refrigerant flow, to keep the superheat at the evaporator outlet steady",
                   "The compressor suction pressure, by unloading cylinders",
                   "The cold room temperature, by stopping the compressor",
                   "The condenser cooling water flow, to keep the condensing pressure steady at "
                   "all loads",
                   "Refrigeration plant: the valve's bulb senses the suction line temperature at "
                   "the evaporator outlet and opens or closes to hold a set superheat, so the "
                   "evaporator is well filled and no liquid returns to the compressor.\nKey words: "
                   "thermostatic expansion valve, superheat"},
                  {"Why must liquid refrigerant be kept from reaching a reciprocating "
                   "refrigeration compressor?",
                   "Liquid is incompressible and can break valves and other parts",
                   "Liquid would raise the condenser pressure above the cut-out",
                   "Liquid would freeze in the suction line and block the flow",
                   "Liquid in the suction raises the evaporator temperature",
                   "Refrigeration plant: liquid slugging in the cylinder cannot be compressed and "
                   "breaks valve plates, connecting rods or gaskets, and it washes the oil from "
                   "the cylinder; correct superheat and a suction accumulator guard against "
                   "it.\nKey words: liquid slugging, compressor damage"},
                  {"A refrigeration plant has a clean condenser with normal cooling water flow, "
                   "but its condensing pressure is high. What is the most likely cause?",
                   "Air or other non-condensable gas in the system",
                   "A shortage of refrigerant charge",
                   "A choked expansion valve starving the evaporator",
                   "A leaking compressor suction valve",
                   "Refrigeration faults: non-condensable gases collect in the condenser and add "
                   "their own partial pressure, so the head pressure is high for the condensing "
                   "temperature; they are purged at the condenser top. A short charge or choked "
                   "valve lowers pressures.\nKey words: non-condensable gas, head pressure, "
                   "purging"},
                  {"Why may a new refrigeration installation containing R22 not be fitted on board "
                   "today?",
                   "R22 is an HCFC, an ozone-depleting substance barred from new installations",
                   "R22 is too toxic to be used in enclosed machinery spaces",
                   "R22 is flammable and barred from machinery spaces by SOLAS",
                   "R22 exceeds the global warming potential limit set for refrigerants by MARPOL "
                   "Annex VI",
                   "MARPOL Annex VI, regulation 12.3: new installations containing ozone-depleting "
                   "substances are prohibited; those containing HCFCs such as R22 were allowed "
                   "only until 1 January 2020. Annex VI sets no GWP limit for refrigerants; "
                   "existing R22 plants may stay in service without deliberate release.\nKey "
                   "words: ozone-depleting substances, HCFC, R22, "
                   "MARPOL Annex VI"},
                  {"What does the liquid receiver of a vapour-compression refrigeration plant do?",
                   "Stores liquid refrigerant and allows the plant to be pumped down",
                   "Separates the lubricating oil from the refrigerant vapour after the compressor",
                   "Evaporates liquid refrigerant before it enters the compressor",
                   "Heats the refrigerant so that it condenses more easily",
                   "Refrigeration: the receiver after the condenser holds the refrigerant charge "
                   "as liquid, copes with changing demand and lets the charge be pumped into it "
                   "for repairs on the low side.\nKey words: liquid receiver, pump-down, "
                   "refrigerant charge"},
              }},
             {"Fuels and lubricants",
              "Physical and chemical properties of fuels and lubricants",
              {},
              {
                  {"What is the lowest flashpoint of fuel oil generally allowed for use on board "
                   "under SOLAS?",
                   "60 °C", "43 °C", "52 °C", "66 °C",
                   "SOLAS Chapter II-2, regulation 4.2.1: oil fuel with a flashpoint below 60 °C "
                   "may not be used, except as the regulation permits (for example 43 °C for "
                   "emergency generators).\nKey words: flashpoint, SOLAS II-2"},
                  {"What does a high Calculated Carbon Aromaticity Index (CCAI) of a residual fuel "
                   "warn the chief engineer of?",
                   "Poor ignition quality and a long ignition delay",
                   "A high sulphur content in the fuel", "A high content of catalytic fines",
                   "A pour point too high for storage in cold weather",
                   "Fuel properties (ISO 8217): CCAI is calculated from density and viscosity; a "
                   "high value means poor ignition quality, giving late, hard combustion, "
                   "especially in medium- and high-speed engines at low load.\nKey words: CCAI, "
                   "ignition quality"},
                  {"Why are catalytic fines (aluminium and silicon) in residual fuel a concern?",
                   "They are hard particles that wear liners, rings and fuel pumps",
                   "They lower the fuel's flashpoint below the limit that SOLAS sets",
                   "They form sulphuric acid in the exhaust gas",
                   "They raise the fuel's pour point",
                   "Fuel properties (ISO 8217 limits aluminium plus silicon): cat fines from "
                   "refinery cracking cause abrasive wear of fuel pumps, injectors, liners and "
                   "piston rings; they are removed by settling and centrifuging at a low "
                   "throughput.\nKey words: catalytic fines, abrasive wear, separation"},
                  {"A two-stroke main engine will burn 0.10% sulphur fuel for a long period. What "
                   "does the chief engineer decide about the cylinder oil?",
                   "Change to a lower-BN cylinder oil, as the engine maker advises",
                   "Keep the high-BN oil and raise its feed rate",
                   "Keep the high-BN oil, as BN has no link with sulphur",
                   "Change to a higher-BN oil to protect the liners against cold corrosion",
                   "Lubrication practice: the base number neutralises acid from fuel sulphur; with "
                   "low-sulphur fuel the surplus alkaline additive forms hard deposits on the "
                   "piston crown and polishes the liner, so a lower-BN oil is used as the maker "
                   "advises.\nKey words: base number, cylinder oil, low-sulphur fuel"},
                  {"Which analysis result of a four-stroke engine's crankcase oil most clearly "
                   "points to fuel dilution?",
                   "A fall in viscosity together with a lower flashpoint",
                   "A rise in viscosity together with more insolubles",
                   "A rise in sodium together with a higher water content",
                   "A rise in iron together with a rise in chromium",
                   "Lubricating oil analysis: fuel leaking into the crankcase thins the oil and "
                   "lowers its flashpoint; soot and oxidation raise viscosity, sea water shows as "
                   "sodium and water, and wear metals as iron and chromium.\nKey words: oil "
                   "analysis, fuel dilution, viscosity"},
                  {"What is the pour point of a fuel or lubricating oil?",
                   "The lowest temperature at which the oil will still flow",
                   "The temperature at which the oil gives off vapour that will ignite",
                   "The temperature at which wax crystals first appear",
                   "The temperature at which the oil boils off its water",
                   "Fuels and lubricants: below the pour point the oil stops flowing under "
                   "gravity, so tanks and lines are heated to keep it pumpable; the cloud point, "
                   "where wax first appears, is higher.\nKey words: pour point, cloud point, "
                   "heating"},
              }},
             {"Technology of materials",
              "Technology of materials",
              {},
              {
                  {"Why is grey cast iron unsuitable for a component that must take shock loads?",
                   "It is brittle and has little ductility to absorb impact",
                   "It is too soft and wears away quickly under load",
                   "It corrodes in sea water faster than any carbon steel",
                   "Its melting point is too low for use in machinery spaces",
                   "Technology of materials: the graphite flakes in grey cast iron make it strong "
                   "in compression and good at damping vibration, but brittle in tension and "
                   "impact; forged or cast steel is used where shock loads occur.\nKey words: cast "
                   "iron, brittleness, impact"},
                  {"What does annealing do to a steel component?",
                   "It softens the steel and relieves internal stress by slow cooling",
                   "It hardens the surface by heating and quenching in water",
                   "It adds carbon to the surface to give a hard case",
                   "It makes the steel brittle so that it machines more easily",
                   "Heat treatment: annealing heats the steel above its critical range and cools "
                   "it slowly, giving a soft, ductile structure free of internal stress; quenching "
                   "hardens, and carburising case-hardens.\nKey words: annealing, heat treatment"},
                  {"Why are zinc anodes fitted in sea water coolers and sea chests?",
                   "Zinc is less noble and corrodes instead of the metal it protects",
                   "Zinc is more noble and forms a protective oxide film on the tubes",
                   "Zinc dissolves into the water and stops marine growth",
                   "Zinc raises the pH of the sea water so that it stops corroding",
                   "Galvanic corrosion: in sea water the less noble metal of a couple becomes the "
                   "anode and corrodes; zinc, low in the galvanic series, is sacrificed to protect "
                   "steel, bronze and copper alloys, and must be renewed when wasted.\nKey words: "
                   "sacrificial anode, galvanic series"},
                  {"Which property of a material does a Charpy test measure?",
                   "Toughness: the energy absorbed in breaking a notched specimen",
                   "Hardness: the resistance to indentation by a hardened ball",
                   "Tensile strength: the greatest load per unit of original area",
                   "Fatigue limit: the stress it survives for endless load reversals",
                   "Materials testing: a pendulum breaks a notched bar and the energy absorbed "
                   "measures toughness; classification rules call for it on hull and pressure "
                   "steels, at low test temperatures for steels that must stay tough in cold "
                   "service.\nKey words: Charpy, impact test, toughness"},
                  {"What is creep in a component such as a superheater tube?",
                   "Slow permanent strain under steady stress at high temperature",
                   "Sudden fracture after many cycles of varying stress",
                   "Loss of wall thickness by the chemical action of the flue gases",
                   "Hardening of the metal when it is worked while cold",
                   "Technology of materials: at high temperature a metal under constant stress "
                   "keeps stretching slowly and at last ruptures; superheater tubes and turbine "
                   "parts are designed for a creep life. Fatigue, corrosion and work hardening are "
                   "other mechanisms.\nKey words: creep, high temperature"},
                  {"What is stress corrosion cracking?",
                   "Cracking under tensile stress in a particular corrosive environment",
                   "Uniform thinning of a metal surface that is exposed to flowing sea water",
                   "Pitting of a metal in contact with a more noble one",
                   "Wear of a surface caused by repeated sliding contact",
                   "Technology of materials: some alloys crack under sustained tensile stress in a "
                   "specific medium, for example austenitic stainless steel in hot chlorides or "
                   "brass in ammonia, often with little visible corrosion.\nKey words: stress "
                   "corrosion cracking, chlorides"},
                  {"Why is spheroidal graphite (nodular) cast iron chosen for some parts instead "
                   "of grey cast iron?",
                   "Its rounded graphite makes it much tougher and more ductile",
                   "It is cheaper to cast and machine than any grey iron",
                   "Its flake graphite gives better damping of vibration",
                   "It can be welded just as easily as ordinary mild steel in all cases",
                   "Technology of materials: in grey iron graphite flakes act as internal notches, "
                   "making it brittle; treating the melt (with magnesium) forms spheroids, giving "
                   "strength and ductility close to steel while keeping good castability.\nKey "
                   "words: SG iron, nodular graphite, ductility"},
              }},
             {"Fire and extinguishing agents",
              "Chemistry and physics of fire and extinguishing agents",
              {},
              {
                  {"How does carbon dioxide extinguish a fire in a machinery space?",
                   "It lowers the oxygen content below what supports burning",
                   "It cools the burning fuel below its flashpoint",
                   "It breaks the chemical chain reaction in the flame",
                   "It forms a floating film that seals the surface of the oil",
                   "Chemistry of fire: CO2 smothers, diluting the oxygen in the space until "
                   "combustion stops; it cools little, so the space stays closed until hot "
                   "surfaces have cooled. Dry powder acts on the chain reaction and foam forms a "
                   "blanket.\nKey words: CO2, smothering, oxygen"},
                  {"Before the fixed CO2 system is released into the engine room, what must the "
                   "chief engineer confirm?",
                   "Everyone is out, and openings and ventilation are closed",
                   "The emergency generator is running and on the switchboard",
                   "The water spray system has been run to cool the space first",
                   "The engine room fans are running so that the gas spreads evenly",
                   "SOLAS Chapter II-2 regulation 10 and the FSS Code, chapter 5: CO2 at an "
                   "extinguishing concentration is lethal, so the space is mustered and evacuated; "
                   "the system works only if openings are closed and fans stopped to hold the gas "
                   "in.\nKey words: CO2 release, evacuation, ventilation"},
                  {"Why is a water jet not used on a fire in a live switchboard?",
                   "Water conducts, so the user risks an electric shock",
                   "Water reacts with the copper busbars and gives off hydrogen",
                   "Water cools the busbars so quickly that they crack apart",
                   "Water spreads a switchboard fire as it spreads an oil fire",
                   "Fire-fighting: water conducts electricity along the jet; electrical fires are "
                   "fought with CO2 or dry powder, and the supply is isolated as soon as "
                   "possible.\nKey words: electrical fire, water, electric shock"},
                  {"How does foam put out a fire of fuel oil spread on the tank top?",
                   "It smothers the surface, cutting off oxygen, and cools it a little",
                   "It reacts with the fuel and makes it incombustible",
                   "It raises the fuel's flashpoint permanently",
                   "It breaks the chain reaction of the flame as dry powder does",
                   "Chemistry of fire: a foam blanket separates the fuel from the air and stops "
                   "vapour rising; its water content cools. It must not be broken up by a water "
                   "jet.\nKey words: foam, smothering, oil fire"},
                  {"What is the auto-ignition temperature of a fuel?",
                   "The temperature at which it ignites with no flame or spark",
                   "The lowest temperature at which its vapour flashes from a flame",
                   "The temperature at which it keeps burning once it has been lit",
                   "The temperature at which it stops flowing",
                   "Chemistry of fire: fuel spraying onto a surface hotter than its auto-ignition "
                   "temperature ignites by itself, which is why SOLAS II-2 regulation 4.2.2.6.1 "
                   "requires surfaces above 220 °C that may be hit by leaking fuel to be "
                   "insulated. Flash point, fire point and pour point are other properties.\nKey "
                   "words: auto-ignition, hot surface"},
              }},
             {"Electrotechnology and electronics",
              "Marine electrotechnology, electronics and electrical equipment",
              {},
              {
                  {"What does a diode do in a rectifier circuit?",
                   "It lets current pass in one direction only",
                   "It stores charge to smooth the output voltage",
                   "It steps the voltage down to a lower value",
                   "It limits the current by adding a fixed resistance",
                   "Electronics: a diode conducts when forward biased and blocks when reverse "
                   "biased, turning AC into pulsating DC; a capacitor smooths it and a transformer "
                   "changes the voltage.\nKey words: diode, rectifier"},
                  {"Why does the chief engineer watch the power factor of the ship's load?",
                   "A low power factor needs more current for the same kW",
                   "A low power factor raises the frequency of the supply",
                   "A low power factor lowers the kW that the engines must supply",
                   "The power factor fixes the voltage that the AVR holds",
                   "Electrotechnology: current = kW / (sqrt(3) x V x pf), so a low power factor "
                   "loads the alternators, cables and breakers with current (kVA) that does no "
                   "useful work, though the prime mover supplies only the kW.\nKey words: power "
                   "factor, kVA, current"},
                  {"Why does an induction motor take a very high current when started direct on "
                   "line?",
                   "At standstill the slip is greatest, so rotor and stator currents are high",
                   "The starting capacitor draws a surge of charge from the supply",
                   "The field winding is excited at full voltage before the rotor turns",
                   "The brushes short-circuit the rotor until it reaches full speed",
                   "Electrotechnology: at standstill the rotor cuts the rotating field at full "
                   "slip, so the induced rotor current, and the stator current with it, is several "
                   "times full-load current; star-delta, soft starters or autotransformers reduce "
                   "it.\nKey words: starting current, slip, direct on line"},
                  {"What makes a forward-biased thyristor begin to conduct?",
                   "A pulse of current at its gate",
                   "A reverse voltage across its anode and cathode",
                   "A magnetic field across its junction",
                   "A fall in its anode current below the holding value",
                   "Power electronics: a thyristor blocks until a gate pulse fires it, then "
                   "conducts until the current falls below the holding value, which turns it off; "
                   "firing later in each "
                   "half cycle controls the power passed.\nKey words: thyristor, gate, firing "
                   "angle"},
                  {"Why is a ship's 440 V distribution system often insulated rather than earthed?",
                   "A single earth fault then does not trip essential services",
                   "An insulated system needs no insulation monitoring at all",
                   "It halves the current carried by each of the cables",
                   "An earthed system cannot supply three-phase motors",
                   "Electrical installations (SOLAS II-1 Part D): on an insulated system one earth "
                   "fault lets services keep running, but it must be indicated by an earth fault "
                   "or insulation monitor and traced before a second fault causes a short "
                   "circuit.\nKey words: insulated system, earth fault"},
              }},
             {"Automation, instrumentation and control",
              "Fundamentals of automation, instrumentation and control systems",
              {},
              {
                  {"What is the effect of adding integral action to a proportional controller?",
                   "It removes the steady-state offset", "It speeds the response to sudden changes",
                   "It makes the loop stable at any gain",
                   "It stops the controller from overshooting",
                   "Control engineering: integral action keeps changing the output while any error "
                   "remains, so the offset left by proportional action disappears; derivative "
                   "action responds to the rate of change, and integral action tends to add "
                   "overshoot.\nKey words: integral action, offset, PI controller"},
                  {"What is offset in a control loop with proportional action only?",
                   "A lasting difference between set point and measured value",
                   "The time the loop needs to respond to a change in load",
                   "The overshoot that follows a change of set point",
                   "The span between the lowest and highest readings",
                   "Control engineering: a proportional controller needs an error to give an "
                   "output, so after a load change the measured value settles away from the set "
                   "point; integral action removes the offset.\nKey words: offset, proportional "
                   "control"},
                  {"How should the fuel control valve to a boiler's burners fail on loss of air or "
                   "signal?",
                   "It should close", "It should stay where it was",
                   "It should open fully so the boiler keeps steam",
                   "It should move to half open for a low fire",
                   "Control engineering: a fail-safe valve goes to the position that is safe for "
                   "the plant; fuel to a furnace is shut off, so the valve is "
                   "spring-to-close.\nKey words: fail-safe, control valve, boiler"},
                  {"On what principle does a thermocouple measure temperature?",
                   "The voltage produced at a junction of two different metals",
                   "The change in resistance of a fine platinum wire",
                   "The expansion of a liquid sealed in a bulb and capillary",
                   "The bending of a strip made of two bonded metals",
                   "Instrumentation: the Seebeck effect gives a small voltage that depends on the "
                   "temperature difference between the hot and cold junctions; resistance "
                   "thermometers (Pt100), filled systems and bimetal strips work otherwise.\nKey "
                   "words: thermocouple, Seebeck effect"},
                  {"Why does a 4-20 mA transmitter use 4 mA rather than 0 mA for the bottom of its "
                   "range?",
                   "So that a broken wire can be told apart from a zero reading",
                   "Because 4 mA is the least current a signal cable can carry",
                   "Because a 0 mA signal would overheat the receiving card",
                   "So that the signal can be read directly on a voltmeter",
                   "Instrumentation: the live zero means a reading of 0 mA is a fault (open "
                   "circuit or failed transmitter) that the alarm system can detect, and the 4 mA "
                   "also powers two-wire transmitters.\nKey words: 4-20 mA, live zero"},
              }},
             {"Naval architecture and damage control",
              "Naval architecture and ship construction, including damage control",
              {},
              {
                  {"When a ship is hogging, which part of the hull girder is in tension?",
                   "The deck", "The bottom shell", "The neutral axis",
                   "The side shell at the waterline",
                   "Ship construction: in hogging the midship part is supported more than the "
                   "ends, the hull bends with its middle up, the deck stretches (tension) and the "
                   "bottom is compressed; in sagging it is the reverse.\nKey words: hogging, hull "
                   "girder, tension"},
                  {"Why does the chief engineer limit the number of slack tanks during fuel "
                   "transfers at sea?",
                   "Free surface raises the effective centre of gravity and lowers GM",
                   "Slack tanks reduce the ship's reserve buoyancy and its freeboard",
                   "Slack tanks raise the transverse metacentre and make the ship too stiff",
                   "Slack tanks move the centre of buoyancy aft and cause trim",
                   "Ship stability: liquid free to move in a slack tank shifts to the low side "
                   "when the ship heels, acting as a virtual rise of G; the loss of GM depends on "
                   "the tank's breadth and the liquid's density.\nKey words: free surface, GM, "
                   "slack tanks"},
                  {"Why does SOLAS require a collision bulkhead near the bow?",
                   "To confine flooding to the forepeak after the bow is damaged",
                   "To separate the machinery space from the cargo spaces",
                   "To stop a fire in the forecastle from reaching the cargo holds",
                   "To take the thrust of the propeller shaft",
                   "SOLAS Chapter II-1, regulation 12: a watertight collision bulkhead is fitted a "
                   "set distance abaft the forward perpendicular and carried up to the bulkhead "
                   "(freeboard) deck, so that damage to the bow floods only the forepeak.\nKey "
                   "words: collision bulkhead, forepeak"},
                  {"Why must watertight doors in the engine room's bulkheads be kept closed at sea "
                   "except when permitted?",
                   "The damage stability depends on the watertight subdivision",
                   "An open door lets fire spread faster than smoke detectors react",
                   "Open doors upset the ventilation balance of the engine room",
                   "Classification rules forbid any opening in a watertight bulkhead",
                   "SOLAS Chapter II-1, regulations 13 and 13-1 (openings in watertight bulkheads) "
                   "and "
                   "22: watertight doors are closed at sea "
                   "and opened only as permitted, because flooding through an open door would "
                   "exceed the compartments assumed in the damage stability calculation.\nKey "
                   "words: watertight door, subdivision, damage stability"},
                  {"A sea water cooling pipe bursts in the engine room. What is the first damage "
                   "control action?",
                   "Isolate the pipe with the nearest valves to stop the inflow",
                   "Start the emergency fire pump to raise the sea water pressure",
                   "Pump the bilge overboard before closing any valves",
                   "Stop the main engine and report to the company",
                   "Damage control: the inflow is stopped at its source by closing the valves "
                   "either side of the break (the sea valve if needed), then the bilge is pumped "
                   "and the pipe repaired or blanked.\nKey words: flooding, isolation, damage "
                   "control"},
                  {"What is the block coefficient of a ship's hull?",
                   "Underwater volume divided by length × breadth × draught",
                   "Waterplane area divided by length × breadth",
                   "Midship section area divided by breadth × draught",
                   "Displacement divided by the deadweight at the summer draught",
                   "Naval architecture: Cb = V / (L × B × T), V the underwater volume, measures "
                   "fullness; tankers and bulk carriers have high values (about 0.8), fast "
                   "container ships low ones, which affects resistance and power.\nKey words: "
                   "block coefficient, hull form"},
                  {"What is the wake fraction in propulsion?",
                   "The share of speed lost because water near the stern follows the ship",
                   "The share of power lost in the stern tube bearings and the seals",
                   "The share of thrust lost because the propeller sucks water away from the hull",
                   "The share of the propeller disc area covered by the rudder",
                   "Naval architecture: the hull drags water along, so the propeller works in "
                   "water moving forward with it and meets a lower speed of advance (Va = V(1 − "
                   "w)); the thrust deduction is the separate loss from suction on the hull.\nKey "
                   "words: wake fraction, speed of advance"},
              }},
             {"Starting and stopping machinery",
              "Starting up and shutting down main propulsion and auxiliary machinery and their "
              "systems",
              {},
              {
                  {"Why is the turning gear of a main engine interlocked with its starting air "
                   "system?",
                   "So that the engine cannot be started while the gear is engaged",
                   "So that starting air turns the engine slowly while it warms",
                   "So that the gear's motor cannot run without starting air pressure",
                   "So that the air receivers refill whenever the turning gear runs",
                   "Main engine starting system: an engine started with the turning gear engaged "
                   "would wreck the gear and may injure those working on it; the interlock blocks "
                   "starting air until the gear is out.\nKey words: turning gear, interlock, "
                   "starting air"},
                  {"After finished with engines, why are the main engine's lubricating oil and "
                   "jacket water pumps kept running for a time?",
                   "To carry heat away from hot parts while they cool evenly",
                   "To keep the engine ready to start again within seconds",
                   "To flush the remaining fuel out of the injection pumps",
                   "To keep the turbocharger rotor turning for the next start",
                   "Shutting down machinery: pistons, liners and bearings hold much heat; stopping "
                   "the circulation at once lets local temperatures rise, cooking oil and "
                   "straining parts, so the pumps run on (as the maker specifies) while the engine "
                   "cools.\nKey words: finished with engines, cooling down"},
                  {"Why is a diesel generator run unloaded for a few minutes before it is stopped "
                   "after heavy running?",
                   "To let the turbocharger and hot parts cool gradually",
                   "To let the AVR discharge the field before the engine stops",
                   "To drain condensate from the charge air cooler",
                   "To let the governor reset its speed setting for the next start",
                   "Shutting down machinery: stopping a hot engine at once leaves heat soaking "
                   "into the turbocharger bearings and exhaust valves without oil or water flow; a "
                   "short unloaded run lets temperatures fall first.\nKey words: cooling run, "
                   "turbocharger, shut-down"},
                  {"Why is a centrifugal pump normally started with its discharge valve closed or "
                   "nearly closed?",
                   "Its power demand is least at zero flow, so the starting load is low",
                   "It would run backwards if the discharge valve were open at the start",
                   "A closed discharge primes the pump by itself",
                   "Its head is lowest when the discharge is closed",
                   "Pump operation: a centrifugal pump's power rises with flow, so starting "
                   "against a closed discharge limits the motor's load; the valve is then opened, "
                   "and the pump is not run long closed in, or it overheats. Axial-flow pumps are "
                   "the opposite.\nKey words: centrifugal pump, starting, discharge valve"},
                  {"Why are the starting air receivers drained of water and oil before the main "
                   "engine is started?",
                   "Oil and water cause corrosion and can feed a starting air line explosion",
                   "Draining raises the receiver pressure for the first start",
                   "Draining cools the air in the receiver so that it is denser",
                   "Draining tests the relief valve and fusible plug of the starting air receiver",
                   "Starting air system: oil carried from the compressors can ignite if a leaking "
                   "cylinder starting valve lets hot gas into the line, and water corrodes the "
                   "receivers and valves; regular draining removes both.\nKey words: starting air, "
                   "drain, explosion"},
              }},
             {"Operating limits of propulsion plant",
              "Operating limits of the propulsion plant",
              {},
              {
                  {"What does a barred speed range marked on a main engine's tachometer mean?",
                   "Speeds with harmful torsional vibration, to be passed quickly",
                   "Speeds at which the turbocharger surges and which must never be used",
                   "Speeds reserved for manoeuvring in port and pilotage waters",
                   "Speeds at which the governor cannot hold the rpm steady",
                   "Operating limits: the shafting's torsional vibration calculation "
                   "(classification rules) may show a critical speed whose stresses are too high "
                   "for continuous running; it is barred and passed through quickly.\nKey words: "
                   "barred speed range, torsional vibration, critical speed"},
                  {"A ship's hull has fouled badly, and the propeller runs heavy. What does this "
                   "mean for the main engine?",
                   "It must give more torque, so it reaches its limit at a lower rpm",
                   "It needs less fuel because the propeller slips less",
                   "Its speed rises with the same fuel pump setting",
                   "More power is available from it at the usual rpm, as the slip falls",
                   "Operating limits (engine load diagram): a heavy-running propeller needs more "
                   "torque at each speed, moving the operating point towards the torque and "
                   "thermal limits; the rpm that can be run without overload falls.\nKey words: "
                   "heavy propeller, load diagram, torque limit"},
                  {"In heavy weather the propeller races as the stern lifts. What does the chief "
                   "engineer advise?",
                   "Reduce engine speed so that the governor can hold it",
                   "Raise engine speed so that the propeller stays immersed",
                   "Disconnect the overspeed trip to stop the engine tripping",
                   "Switch the governor off and control the fuel by hand",
                   "Operating limits: a racing propeller unloads suddenly, and the engine "
                   "overspeeds before the governor acts; a lower speed setting reduces "
                   "overspeeding, trips and shafting stress. Safety devices are never "
                   "disabled.\nKey words: propeller racing, heavy weather, overspeed"},
                  {"Why is a main engine not run for long periods at very low load without the "
                   "maker's measures?",
                   "Combustion and turbocharging are poor, and deposits build up",
                   "Its crankshaft bearings are overloaded at low speed",
                   "Its jacket water temperature rises above the limit",
                   "Its lubricating oil pressure rises above the relief valve setting",
                   "Operating limits: at very low load the turbocharger gives little air, fuel "
                   "burns poorly and cylinder oil is over-fed, fouling the exhaust system and "
                   "turbocharger; makers give measures (auxiliary blowers, cut-out, periodic "
                   "load-up) for slow steaming.\nKey words: low load, fouling, slow steaming"},
                  {"Why must the exhaust temperature after each cylinder stay within the maker's "
                   "limits?",
                   "High values mean overload or poor combustion that burns valves",
                   "High values mean the cooling water is too cold for the liner",
                   "Low values mean that the turbocharger is overspeeding",
                   "Low values mean that the cylinder oil feed is too high",
                   "Operating limits: exhaust temperature reflects the heat load of each unit; a "
                   "rise shows overload, late or poor injection or too little air, which burns "
                   "exhaust valves and overheats the turbocharger.\nKey words: exhaust "
                   "temperature, thermal load"},
                  {"What is the maximum continuous rating (MCR) of a main engine?",
                   "The greatest power it may deliver continuously at its rated speed",
                   "The power it may deliver for one hour in every twelve hours",
                   "The power it delivers at its most economical specific fuel consumption",
                   "The power it delivers when the propeller is fully fouled",
                   "Operating limits: the MCR is the maximum power (at rated speed) for continuous "
                   "operation set by the maker; service is usually planned at a lower continuous "
                   "service rating, leaving a margin.\nKey words: MCR, continuous service rating"},
                  {"What is the sea margin allowed when the propulsion power of a ship is chosen?",
                   "Extra power above the calm-water trial power for weather and fouling",
                   "The extra draught allowed when the ship is loaded at sea",
                   "The distance a ship keeps from land when testing its engines",
                   "The fuel that is kept in reserve in case of bad weather on the voyage",
                   "Operating limits: the power needed in service exceeds trial power because of "
                   "wind, waves and fouling; a sea margin (often around 15%) is added so that the "
                   "service speed is held with the engine within its continuous rating.\nKey "
                   "words: sea margin, service power"},
              }},
             {"Efficient and safe operation",
              "Efficient operation, surveillance, performance assessment and safety of propulsion "
              "plant and auxiliary machinery",
              {},
              {
                  {"Why does the chief engineer compare engine performance readings with the shop "
                   "trial data at the same load?",
                   "A drift from the new-engine values shows wear, fouling or misadjustment",
                   "The shop trial data set the limits on fuel consumption that MARPOL imposes",
                   "The comparison gives the hours until the next class survey",
                   "The comparison is needed to recalibrate the governor",
                   "Performance assessment: pressures, temperatures and consumption compared at "
                   "the same load with the reference (shop and sea trial) values reveal trends "
                   "such as turbocharger fouling or injector wear before they become faults.\nKey "
                   "words: performance, shop trial, trend"},
                  {"A cylinder's peak pressure is low while its compression pressure and mean "
                   "indicated pressure are normal. What is the most likely cause?",
                   "Fuel injection timed too late", "Fuel injection timed too early",
                   "The cylinder is overloaded", "A broken piston ring leaking gas",
                   "Performance assessment (indicator diagrams): with normal fuel quantity (normal "
                   "mean pressure) and normal compression, a low peak pressure points to late "
                   "injection; "
                   "early injection raises it, and a leaking ring would also lower the compression "
                   "pressure.\nKey "
                   "words: peak pressure, injection timing, indicator diagram"},
                  {"The exhaust temperatures of all cylinders rise together while the scavenge air "
                   "pressure falls at the same load. What is the likely cause?",
                   "A fouled turbocharger or air cooler gives less air",
                   "One fuel injector is dribbling into its cylinder",
                   "The cylinder oil feed rate is set too low",
                   "The jacket water temperature is set too high",
                   "Performance assessment: when every unit runs hot with less charge air, the "
                   "cause is common to all (a dirty turbocharger, air filter or air cooler), not a "
                   "single cylinder's injector.\nKey words: turbocharger fouling, scavenge "
                   "pressure, exhaust temperature"},
                  {"What is the Ship Energy Efficiency Management Plan (SEEMP) that the engine "
                   "department helps carry out?",
                   "A ship-specific plan, required by MARPOL Annex VI, to improve efficiency",
                   "A plan for reducing SOx emissions in emission control areas",
                   "A class notation for ships fitted with low-emission engines",
                   "A SOLAS plan for the planned maintenance of the propulsion machinery",
                   "MARPOL Annex VI, Chapter 4, regulation 26: every ship of 400 gross tonnage and "
                   "above keeps a ship-specific SEEMP on board; it sets out measures such as "
                   "optimised speed, hull and propeller cleaning and machinery performance "
                   "monitoring, and for ships of 5,000 GT and above the fuel oil consumption data "
                   "collection (regulation 27) and the carbon intensity plan (regulation 28).\nKey "
                   "words: SEEMP, energy efficiency, MARPOL "
                   "Annex VI"},
                  {"A cylinder's compression pressure is low and its exhaust temperature high. "
                   "What is a likely cause?",
                   "Blow-by past worn piston rings or a leaking exhaust valve",
                   "A scavenge air pressure that is higher than normal for the load",
                   "Fuel injection timed too early on that unit",
                   "A cylinder oil feed rate higher than normal",
                   "Performance assessment: compression pressure depends on charge air and gas "
                   "tightness; leaking rings or valves let gas escape, lowering compression and "
                   "letting hot gas pass, so the exhaust temperature rises.\nKey words: "
                   "compression pressure, blow-by, exhaust valve"},
              }},
             {"Automatic control of machinery",
              "Functions and mechanism of automatic control of the main engine and of auxiliary "
              "machinery: generators and distribution, boilers, purifiers, refrigeration, pumps, "
              "steering gear, cargo and deck machinery",
              {},
              {
                  {"What does a main engine's automatic slow-down do, compared with a shutdown?",
                   "It lowers engine load to protect it while keeping propulsion",
                   "It stops the engine at once, whatever the cause of the alarm",
                   "It changes over to the standby pump and does nothing else",
                   "It blocks the next start until the alarm has been reset",
                   "Main engine safety system (SOLAS Chapter II-1, regulation 52, and class "
                   "rules): "
                   "slow-down is for faults that load reduction can contain (for example high "
                   "exhaust temperature), keeping the ship under way; automatic shutdown of "
                   "propulsion is kept for faults that could cause serious damage, breakdown or "
                   "explosion, such as overspeed or loss of lubricating oil.\nKey "
                   "words: slow-down, shutdown, safety system"},
                  {"In a periodically unattended machinery space, what starts the standby "
                   "lubricating oil pump?",
                   "A fall in the lubricating oil pressure",
                   "A rise in oil temperature after the cooler",
                   "The bridge pressing the standby start button",
                   "A timer that changes over pumps every watch",
                   "SOLAS Chapter II-1, Part E, regulation 53: where standby machinery is needed "
                   "for propulsion, "
                   "automatic change-over is provided; a pressure switch senses the fall in "
                   "pressure and starts the standby pump, with an alarm.\nKey words: standby pump, "
                   "automatic start, unattended machinery space"},
                  {"How is the jacket cooling water temperature of a main engine usually held "
                   "automatically?",
                   "A three-way valve passes part of the water around the cooler",
                   "The jacket water pump is stopped and started as the temperature needs",
                   "The engine's fuel supply is cut back as the water warms",
                   "Steam is injected into the expansion tank when it is cold",
                   "Automatic control: a temperature controller (or wax-element valve) sets a "
                   "three-way valve that divides the flow between cooler and bypass, keeping the "
                   "engine outlet temperature steady at all loads.\nKey words: three-way valve, "
                   "jacket water, temperature control"},
                  {"How does a power management system respond when the running generators' load "
                   "rises above its set limit?",
                   "It starts a standby generator, synchronises it and shares the load",
                   "It trips the main engine's auxiliary blowers to save power",
                   "It lowers the busbar voltage so that the load falls below the limit",
                   "It raises the frequency so that each generator gives more power",
                   "Automatic control of generators: the power management system starts, "
                   "synchronises and connects the next generator and shares the load; if that is "
                   "not enough, preferential trips shed non-essential loads.\nKey words: power "
                   "management, load-dependent start"},
                  {"After a blackout, what must the main and auxiliary steering gear power units "
                   "do when power is restored?",
                   "Restart automatically", "Stay stopped until the chief engineer resets them",
                   "Restart only when the bridge selects emergency steering",
                   "Restart only after the rudder has been centred by hand",
                   "SOLAS Chapter II-1, regulation 29.5.1: steering gear power units are arranged "
                   "to restart automatically when power is restored after a failure, so steering "
                   "returns without a visit to the steering gear room.\nKey words: steering gear, "
                   "automatic restart, blackout"},
              }},
         }},
        // F1-C3 "Operation, surveillance, performance assessment and maintaining safety of
        // propulsion plant and auxiliary machinery": the table's competence of that name.
        {"engmanc3",
         "A-III/2",
         {},
         {
             {"Diesel engines: operation and maintenance",
              "Operation and maintenance of marine diesel engines, and assessing their performance",
              {},
              {
                  {"A scavenge fire starts in one unit of a two-stroke main engine at sea. What is "
                   "the first action?",
                   "Reduce speed, cut or reduce that unit's fuel and raise its cylinder oil feed",
                   "Stop the engine at once and open the scavenge space doors to let the heat out",
                   "Increase speed so that more scavenge air blows the fire out of the space",
                   "Release the engine-room CO2 system into the scavenge air receiver",
                   "Diesel engine operation (engine makers' instructions): a small scavenge fire "
                   "usually burns itself out once fuel and oil supply to it are reduced; speed is "
                   "reduced, the unit's fuel cut, lubrication kept up and the space never opened "
                   "while hot. A spreading fire calls for stopping and the engine's fixed "
                   "extinguishing system.\nKey words: scavenge fire, slowdown, cylinder "
                   "lubrication"},
                  {"After a high oil mist alarm the main engine is stopped. Why must the crankcase "
                   "doors not be opened at once?",
                   "Air let in could ignite the hot mist and cause a second, worse explosion",
                   "The crankcase oil would drain out through the open doors and down into the "
                   "bilge",
                   "The oil mist detector would lose its reference and need recalibration",
                   "The turning gear cannot be engaged while any crankcase door is open",
                   "Diesel engine safety (makers' instructions and SOLAS II-1/47.2 oil mist "
                   "detection): a hot spot makes an explosive mist; opening the crankcase admits "
                   "oxygen to a hot, rich mixture. The engine is left to cool for the time the "
                   "maker states, people keep clear of relief valves, and the hot spot is then "
                   "found.\nKey words: oil mist, crankcase explosion, secondary explosion"},
                  {"An engine performance check shows one cylinder with normal compression "
                   "pressure but a low maximum pressure. What is the likely cause?",
                   "Late injection or poor fuel injection in that unit",
                   "A leaking exhaust valve of that unit, which lets charge air escape",
                   "Worn piston rings blowing past in that unit",
                   "Low scavenge air pressure to all units",
                   "Diesel performance analysis: normal Pcomp shows the air charge and sealing are "
                   "good; a low Pmax then points to the fuel side, late timing, a worn fuel pump "
                   "or a faulty injector. A leaking valve or worn rings would lower Pcomp as well, "
                   "and low scavenge pressure would affect all units.\nKey words: Pmax, Pcomp, "
                   "injection timing"},
                  {"One cylinder of a main engine shows a low compression pressure, while the "
                   "others are normal. What is the likely cause?",
                   "A leaking exhaust valve or worn, broken piston rings in that unit",
                   "A late fuel injection timing set on the fuel pump of that one unit only",
                   "A fouled turbocharger air filter serving the whole engine",
                   "Too high a viscosity of the fuel supplied to all the units",
                   "Diesel performance analysis: compression pressure depends on the trapped air "
                   "and how well the cylinder seals; blow-by past rings or a leaking exhaust valve "
                   "lowers it in one unit. Injection timing does not affect compression, and air "
                   "supply faults affect all units.\nKey words: compression pressure, blow-by, "
                   "exhaust valve"},
                  {"One cylinder of a running engine shows high exhaust temperature and dark "
                   "smoke, and its fuel valve gets hot. What is the most likely fault?",
                   "A dribbling or badly atomising fuel injector",
                   "A worn piston rod stuffing box on that unit",
                   "A high cooling water temperature at the engine outlet",
                   "A low starting air pressure in the main receiver",
                   "Diesel maintenance: a dribbling injector (worn or sticking needle, eroded "
                   "nozzle holes) delivers fuel in large drops that burn late, raising exhaust "
                   "temperature and smoke; the valve is changed and overhauled on the test "
                   "rig.\nKey words: fuel injector, dribbling, after-burning"},
                  {"Why are a new cylinder liner and piston rings run in at reduced load with a "
                   "raised cylinder oil feed?",
                   "So the surfaces bed in gradually without scuffing",
                   "So the liner expands and seals against the jacket",
                   "So the turbocharger can adjust to the new liner",
                   "So the crankshaft deflections settle after fitting",
                   "Diesel maintenance: new running surfaces have high spots that must wear in "
                   "under controlled load and ample lubrication; running at full load at once "
                   "risks scuffing (micro-seizure) of rings and liner. Makers give a running-in "
                   "programme of load steps and feed rates.\nKey words: running-in, scuffing, "
                   "cylinder lubrication"},
                  {"Why do the starting air branch pipes of a main engine have flame arresters or "
                   "bursting discs near each cylinder's starting valve?",
                   "A leaking start valve can let hot gas ignite oil in the air pipe",
                   "They stop the starting air freezing the cylinder head when it expands",
                   "They keep condensate in the air pipes from reaching the cylinders",
                   "They let the air manifold be drained while the engine is running",
                   "Diesel engine safety (class rules on starting air systems): oil carried over "
                   "from the compressors collects in the starting air pipes; a starting valve "
                   "leaking or sticking open admits combustion gas, which can ignite it. Arresters "
                   "or bursting discs protect the manifold, and pipes are drained regularly.\nKey "
                   "words: starting air explosion, flame arrester, bursting disc"},
                  {"The piston cooling oil outlet temperature of one unit rises above the others. "
                   "What does it indicate?",
                   "Poor cooling flow to that piston or a hot crown from faulty combustion",
                   "A fouled lubricating oil cooler serving the whole engine",
                   "A high sea water temperature at the central cooler inlet",
                   "Too low a cylinder oil feed rate on all units of the engine",
                   "Diesel engine operation: a single unit's rise points to that unit, a "
                   "restricted telescopic pipe or nozzle, or more heat reaching the crown "
                   "(blow-by, after-burning); a common cause would affect all units. The unit is "
                   "slowed down and investigated.\nKey words: piston cooling, outlet temperature, "
                   "single unit"},
                  {"In heavy weather the main engine races whenever the propeller comes out of the "
                   "water. What does the chief engineer advise?",
                   "Reduce speed so the governor can hold it and overspeed trips are avoided",
                   "Raise the overspeed trip setting so that the engine keeps running through it",
                   "Switch the governor off and control the fuel rack by hand",
                   "Increase speed so the ship rides over the waves more quickly",
                   "Diesel engine operation: racing loads the crank train and turbocharger and can "
                   "trip the engine on overspeed, leaving the ship without power in bad weather; a "
                   "lower speed (and the governor's heavy-weather mode where fitted) keeps "
                   "control.\nKey words: racing, heavy weather, overspeed"},
                  {"Over several months, the main engine needs more fuel for the same rpm, "
                   "although its own performance readings are normal. What is the likely cause?",
                   "Hull and propeller fouling, which increases the resistance",
                   "A gradual fall in the calorific value of the fuel bunkered over that time",
                   "Wear of the main engine's crankshaft main bearings",
                   "Leakage of the fuel valves on all cylinders at once",
                   "Diesel engine operation: a fouled hull or propeller needs more torque for the "
                   "same speed (a heavy-running propeller), so fuel index and power rise; hull and "
                   "propeller cleaning restore it, and performance monitoring shows the "
                   "trend.\nKey words: hull fouling, heavy running, fuel consumption"},
                  {"During a routine crankcase inspection of a main engine, which findings matter "
                   "most?",
                   "White metal particles, loose or unlocked bolts and signs of overheating",
                   "The colour and condition of the paint inside the crankcase and on its doors",
                   "The amount of oil mist visible as the doors are opened",
                   "The temperature of the crankcase doors on the outside",
                   "Diesel engine maintenance: the inspection looks for bearing metal, cracks, "
                   "loose or missing locking devices, discoloured parts from heat, water, and good "
                   "oil flow from bearings, so a defect is found before it causes a failure or "
                   "explosion.\nKey words: crankcase inspection, white metal, locking devices"},
                  {"A turbocharger of a two-stroke main engine fails at sea. How can the engine "
                   "usually be kept running?",
                   "With the failed charger locked or blanked off and the engine at reduced load",
                   "At full load, since the auxiliary blowers can replace the failed turbocharger "
                   "entirely",
                   "Only after the failed turbocharger has been replaced by a spare at sea",
                   "By running the engine astern, which needs less scavenge air",
                   "Diesel engine operation (makers' emergency procedures): the rotor is locked or "
                   "the charger is removed and blanked, and the engine runs at the reduced load "
                   "the remaining chargers or auxiliary blowers allow, with exhaust temperatures "
                   "watched.\nKey words: turbocharger failure, emergency running, reduced load"},
                  {"Crankshaft deflections of a main engine differ between the loaded and the "
                   "ballast condition. Why?",
                   "The hull bends differently with loading, which changes the bearing alignment",
                   "The crankshaft expands more when the ship is loaded",
                   "The bearings wear faster while the ship is in ballast",
                   "The deflection gauge reads differently when the engine room is cooled by "
                   "colder sea water",
                   "Diesel engine maintenance: the engine seating follows the double bottom, whose "
                   "deflection changes with cargo and ballast; deflections are therefore taken and "
                   "compared at similar conditions and temperatures, noting the draught.\nKey "
                   "words: crankshaft deflection, hull deflection, loading condition"},
              }},
             {"Steam turbines: operation and maintenance",
              "Operation and maintenance of marine steam turbines",
              {},
              {
                  {"At steady full power and unchanged sea water temperature, the main condenser "
                   "vacuum of a turbine ship falls slowly over several watches. What does the "
                   "chief engineer have checked first?",
                   "Air leaking into the condenser side, or a faulty air ejector",
                   "The superheater safety valve lifting below its set pressure",
                   "The feed water temperature at the economiser inlet being too low",
                   "The lubricating oil temperature at the turbine bearings being too low",
                   "Steam turbine operation: with the cooling water unchanged, a slow loss of "
                   "vacuum points to non-condensable gas building up in the condenser: air drawn "
                   "in at LP glands, joints or drain lines, or an air ejector (or vacuum pump) no "
                   "longer removing it. Loss of vacuum cuts output and efficiency and can trip the "
                   "turbine.\nKey words: condenser vacuum, air leakage, air ejector"},
                  {"The rotor position indicator of a main steam turbine shows the rotor moving "
                   "slowly further along its axis over some weeks. What does this warn of?",
                   "Wear of the thrust bearing pads", "Wear of the forward journal bearing shells",
                   "Erosion of the last-stage blades by wet steam",
                   "Leakage of sealing steam at the low-pressure glands",
                   "Steam turbine monitoring: the thrust bearing holds the rotor's axial position; "
                   "as its pads wear the rotor moves axially, and the small axial clearances "
                   "between fixed and moving blades close. Excessive axial movement is a standard "
                   "trip. Journal wear shows as radial movement and vibration.\nKey words: rotor "
                   "position, thrust bearing, axial clearance"},
                  {"Why is continuous astern running of a main steam turbine limited in time by "
                   "the maker?",
                   "The idling ahead blading churns steam and overheats the exhaust end",
                   "The astern turbine has no thrust bearing to take the reversed thrust",
                   "The condenser cannot accept exhaust steam that arrives from astern",
                   "The boiler cannot supply astern steam at its full design pressure",
                   "Steam turbine operation: the astern stages usually sit in the LP casing on the "
                   "same rotor; when running astern the ahead blading rotates backwards in steam, "
                   "and the windage (churning) heats the casing and blades. Makers limit the time "
                   "and temperature of astern running.\nKey words: astern running, windage, "
                   "overheating"},
                  {"Water is carried over with the steam from the boiler into a running main "
                   "turbine. What damage is the chief engineer most concerned about?",
                   "Blade erosion and impact, with sudden thrust and vibration",
                   "Scale forming on the nozzles that narrows their area over time",
                   "Overheating of the superheater because no steam passes through it",
                   "Corrosion of the condenser tubes by the boiler water chemicals",
                   "Steam turbine operation: slugs of water strike the blading at high speed, "
                   "eroding and even breaking blades, and cause sudden axial thrust and vibration. "
                   "Priming is prevented by correct drum level and water treatment, and steam "
                   "lines are drained before steam is admitted.\nKey words: water carry-over, "
                   "priming, blade damage"},
                  {"Why does the chief engineer have the main turbine's lubricating oil "
                   "centrifuged and its water content watched closely?",
                   "Water weakens the oil film, causing bearing and gear damage and rust",
                   "Water raises the viscosity until the oil pumps can no longer deliver it",
                   "Water lowers the flash point of the oil so that the sump may catch fire",
                   "Water makes the oil too thin to drive the governor's hydraulic relay",
                   "Turbine lubrication: turbine oil in steam plant is exposed to gland steam "
                   "leaks and cooler leaks; free and emulsified water reduces film strength in "
                   "bearings and gear meshes, promotes rust and sludge, and breaks down additives. "
                   "The oil is purified continuously and tested for water.\nKey words: turbine "
                   "oil, water contamination, purifier"},
                  {"Water keeps appearing in a main turbine's lubricating oil although the oil "
                   "coolers are tight. What is a common source?",
                   "Gland steam leaking along the shaft into the bearing housings",
                   "Condensation from the air in the sump on a cold night",
                   "Boiler feed water leaking through the main thrust bearing",
                   "Sea water from the condenser carried over with the steam",
                   "Steam turbine operation: too high a gland sealing steam pressure, or worn "
                   "labyrinths, let steam escape along the shaft, where it condenses in the "
                   "bearing housings and the oil; gland steam pressure and the gland exhauster are "
                   "checked.\nKey words: gland steam, water in oil, turbine"},
                  {"The salinity alarm on the condensate from the main condenser sounds. What is "
                   "the likely cause?",
                   "A leaking condenser tube or tube plate joint letting sea water in",
                   "Too much oxygen scavenger dosed into the feed system",
                   "A rise in the condenser vacuum at steady load",
                   "Steam leaking past the main stop valve when closed",
                   "Steam plant operation: sea water at higher pressure than the condensate side "
                   "leaks in through a failed tube or joint; salts reach the boilers and cause "
                   "scale, corrosion and carry-over, so the leak is found (e.g. by isolating "
                   "halves of the condenser) and plugged promptly.\nKey words: condenser leak, "
                   "salinity, condensate"},
                  {"Why is the overspeed trip of a steam turbo-generator tested at intervals?",
                   "If it stuck, a sudden loss of load could let the turbine run away",
                   "The test recalibrates the governor's speed droop setting",
                   "The trip must be reset each month or it will not close",
                   "Testing it drains condensate from the turbine casing",
                   "Steam turbine protection: when a generator breaker trips, the turbine suddenly "
                   "loses its load and accelerates; the governor should hold it, and the "
                   "independent overspeed trip is the last defence against a rotor burst. It is "
                   "tested as the maker prescribes.\nKey words: overspeed trip, runaway, "
                   "turbo-generator"},
                  {"Why is undercooling (condensate depression) in a main condenser avoided?",
                   "It wastes heat and lets the condensate absorb more oxygen",
                   "It raises the condenser pressure and so spoils the vacuum at the exhaust",
                   "It makes the steam wet at the last-stage blades",
                   "It floods the air ejectors with condensate",
                   "Steam plant operation: condensate cooled below the saturation temperature at "
                   "the condenser pressure must be reheated in the feed system, wasting fuel, and "
                   "cold water dissolves more air; regenerative condensers and correct cooling "
                   "water flow keep depression small.\nKey words: undercooling, condensate "
                   "depression, oxygen"},
                  {"At the same load, the first-stage pressure of a main turbine has crept up over "
                   "months. What is the likely cause?",
                   "Deposits on nozzles and blades narrowing the steam passages",
                   "Erosion of the last-stage blades by wet steam",
                   "Wear of the thrust bearing allowing axial movement",
                   "Leakage of the gland sealing steam at the low-pressure end of the turbine",
                   "Steam turbine monitoring: silica and salt carried over from the boiler deposit "
                   "in the nozzles and blading, reducing the flow area, so stage pressures rise "
                   "and efficiency falls; good boiler water control prevents it, and washing may "
                   "remove deposits.\nKey words: turbine deposits, stage pressure, carry-over"},
                  {"What is the gravity (header) tank of a steam turbine's lubricating oil system "
                   "for?",
                   "To feed the bearings while the rotor runs down after a pump failure",
                   "To store clean oil for topping up the sump after it has been purified",
                   "To settle water out of the oil before it reaches the bearings",
                   "To keep the oil pressure constant when the ship rolls",
                   "Steam turbine lubrication: the tank, kept full by overflow, supplies oil by "
                   "gravity to the bearings and gearing for the minutes a turbine takes to stop "
                   "after loss of oil pressure, preventing wiped bearings.\nKey words: gravity "
                   "tank, lubricating oil, run-down"},
                  {"Why are the conductivity and pH of a steam plant's feed water and condensate "
                   "monitored continuously?",
                   "To detect contamination at once and keep corrosion under control",
                   "To measure the steam flow through the main turbine",
                   "To set the speed of the main feed pump automatically",
                   "To find the dryness fraction of the steam as it reaches the turbine",
                   "Steam plant operation: a rise in conductivity shows salts (often a condenser "
                   "leak) entering the cycle; pH is kept in the alkaline range to protect steel "
                   "and copper alloys. Early detection prevents scale and carry-over in boiler and "
                   "turbine.\nKey words: conductivity, pH, feed water"},
              }},
             {"Gas turbines: operation and maintenance",
              "Operation and maintenance of marine gas turbines",
              {},
              {
                  {"While a marine gas turbine is starting, the exhaust gas temperature climbs "
                   "fast towards its limit before the engine reaches idle speed. What is the "
                   "correct action?",
                   "Abort the start at once by shutting off the fuel",
                   "Open the fuel valve further to accelerate through it",
                   "Engage the power turbine load to absorb the extra heat",
                   "Let the start continue, since the temperature drops at idle",
                   "Gas turbine operation: a 'hot start' (too much fuel for the air flow, or slow "
                   "acceleration) can overheat the turbine blades in seconds; the start is aborted "
                   "by cutting fuel, and the engine is motored to cool and purge before the cause "
                   "is found.\nKey words: hot start, exhaust gas temperature, abort"},
                  {"Which set of signs indicates surge of the compressor of a running gas turbine?",
                   "Bangs, fluctuating delivery pressure and a rising exhaust temperature",
                   "A steady fall of lubricating oil pressure while the speed stays constant",
                   "White smoke at the exhaust and low fuel pressure at the nozzles",
                   "A gradual rise of generator speed with the load unchanged",
                   "Gas turbine operation: in surge the flow through the compressor breaks down "
                   "and reverses periodically; air flow falls, so the turbine gets too little air "
                   "for its fuel and the exhaust temperature rises. Fouling, damaged blades or "
                   "wrong bleed/guide vane positions cause it.\nKey words: compressor surge, "
                   "stall, exhaust temperature"},
                  {"What is a borescope inspection of a marine gas turbine used for?",
                   "To view blades and combustors inside without opening the casings",
                   "To measure blade tip clearances while the engine runs at full load",
                   "To test the fuel nozzles' spray pattern on a bench in the workshop",
                   "To measure the rotor's vibration through the bearing housings",
                   "Gas turbine maintenance: an optical probe passed through inspection ports "
                   "shows compressor and turbine blades, nozzle guide vanes and combustor liners "
                   "(cracks, burning, erosion, fouling), so condition-based decisions are made "
                   "without dismantling the engine.\nKey words: borescope, hot section, condition "
                   "monitoring"},
                  {"At the same power and ambient conditions, a gas turbine's exhaust temperature "
                   "and fuel flow have risen steadily over several weeks. What does this trend "
                   "usually show?",
                   "Loss of compressor or turbine efficiency, often from fouling",
                   "A higher calorific value of the fuel now being burned",
                   "A thermocouple in the exhaust duct that has begun to read too high",
                   "Better sealing at the blade tips after running in",
                   "Gas turbine performance monitoring: more fuel and a hotter exhaust for the "
                   "same output mean the engine converts heat less efficiently, typically "
                   "compressor fouling (cured by washing) or hot-section wear. A single faulty "
                   "thermocouple would not change the fuel flow.\nKey words: trend monitoring, "
                   "fouling, efficiency"},
                  {"Why is the sodium and vanadium content of marine gas turbine fuel kept very "
                   "low?",
                   "They cause hot corrosion of the turbine blades and vanes",
                   "They lower the fuel's flash point below the SOLAS limit",
                   "They block the fuel filters by forming wax at low temperature",
                   "They raise the fuel's viscosity too high for the atomisers",
                   "Gas turbine fuels: sodium (often from sea water) and vanadium form low-melting "
                   "salts and oxides that attack the protective oxide of hot blades and vanes (hot "
                   "corrosion, sulphidation); this is why gas turbines burn distillate fuel with "
                   "strict limits on these metals.\nKey words: hot corrosion, sodium, vanadium"},
                  {"Why is a marine gas turbine run at idle for a cool-down period before it is "
                   "shut down?",
                   "So hot section temperatures even out, avoiding distortion and rubs",
                   "So that the fuel in the combustor is burnt before the fuel valve closes",
                   "So that the compressor can be washed while it is still hot",
                   "So that the lubricating oil is heated for the next start",
                   "Gas turbine operation: stopping from load leaves casings and rotors unevenly "
                   "hot; they cool at different rates and clearances can close, causing rubs or "
                   "rotor bow, and heat soaking back into bearings degrades the oil. A cool-down "
                   "at idle prevents this.\nKey words: cool-down, hot section, distortion"},
                  {"Why is the pressure drop across a gas turbine's air intake filters monitored?",
                   "A rising drop shows clogging, which cuts power and can lead to surge",
                   "A falling drop shows the filters are working better than designed",
                   "The drop sets the fuel flow to the combustors at full power",
                   "A rising drop shows that the compressor blades are eroding",
                   "Gas turbine operation: fouled filters (salt, dust, icing) restrict the air, "
                   "lowering mass flow and power and raising temperatures; a high drop alarms so "
                   "that filters are cleaned or changed, and a bypass protects against "
                   "collapse.\nKey words: intake filter, pressure drop"},
                  {"What do the magnetic chip detectors in a gas turbine's lubricating oil system "
                   "show?",
                   "Early bearing or gear wear, by collecting steel particles",
                   "The water content of the oil, by its electrical resistance",
                   "The oil's viscosity, by the force needed to turn a magnet",
                   "The oil level in the sump, by the position of a float",
                   "Gas turbine maintenance: chip detectors in the scavenge lines catch ferrous "
                   "debris; particles found at inspection (or signalled by an electric detector) "
                   "give early warning of bearing or gear distress before failure.\nKey words: "
                   "chip detector, wear debris, condition monitoring"},
                  {"A wide spread appears between the exhaust thermocouple readings around a gas "
                   "turbine's exhaust. What does it usually show?",
                   "A faulty fuel nozzle or combustor giving uneven combustion",
                   "A freshly cleaned compressor giving more air to one side of the combustor",
                   "An increase in the calorific value of the fuel",
                   "A normal start-up condition that clears at full load",
                   "Gas turbine monitoring: an even temperature pattern means even combustion; a "
                   "hot or cold spot that persists points to a blocked, worn or leaking nozzle or "
                   "a damaged liner, which can burn nozzle guide vanes. The nozzles are "
                   "inspected.\nKey words: exhaust temperature spread, fuel nozzle, combustor"},
                  {"Why is an off-line (crank) wash of a gas turbine compressor more effective "
                   "than an on-line wash?",
                   "Cleaning fluid soaks the cold blades at cranking speed and removes more "
                   "deposits",
                   "The turbine runs at full power during the wash, which scours the blades",
                   "The wash water is heated by the combustors and so dissolves salt faster",
                   "An off-line wash uses sea water, which dissolves salt deposits better than "
                   "fresh water",
                   "Gas turbine maintenance: on-line washing at load removes light deposits only; "
                   "with the engine cooled and turned on the starter, detergent can soak and rinse "
                   "the blading thoroughly. Both use fresh water and approved cleaners.\nKey "
                   "words: crank wash, compressor cleaning"},
                  {"During a gas turbine start, the engine lights but stops accelerating well "
                   "below idle speed. What is this and what is done?",
                   "A hung start; the start is aborted and the cause found",
                   "A normal pause; fuel is added until it accelerates",
                   "A hot start; the load is applied to cool the turbine",
                   "A flame-out; the igniters are left on until it recovers",
                   "Gas turbine operation: in a hung start the turbine cannot supply enough power "
                   "to accelerate (weak starter, too little fuel, compressor fouling, bleed valve "
                   "fault); adding fuel raises temperature dangerously, so the start is aborted "
                   "and the engine motored to cool.\nKey words: hung start, abort, starting"},
                  {"Why are the hot-section parts of a marine gas turbine given lives in running "
                   "hours and in numbers of starts?",
                   "They suffer creep from time at temperature and fatigue from each heating cycle",
                   "They wear only when the turbine is stopped and cools down",
                   "Their lives are set by the fuel's sulphur content alone",
                   "Each start cleans the blades of deposits, so they last longer the more starts "
                   "they have",
                   "Gas turbine maintenance: blades and vanes creep under long exposure to high "
                   "temperature, and every start-stop cycle causes thermal fatigue; both are "
                   "tracked to plan inspections and replacements.\nKey words: hot section, creep, "
                   "thermal fatigue, life limits"},
              }},
             {"Auxiliary machinery: operation and maintenance",
              "Operation and maintenance of auxiliary machinery: pumping and piping systems, "
              "auxiliary boiler plant, steering gear",
              {},
              {
                  {"On a tanker of 10,000 gross tonnage and above, what must the main steering "
                   "gear achieve after a single failure in one of its power actuating systems, "
                   "under SOLAS Chapter II-1, regulation 29?",
                   "Steering capability regained in not more than 45 seconds",
                   "Steering capability regained in not more than 28 seconds",
                   "Steering by the emergency tiller within 10 minutes",
                   "Steering kept with no interruption at all in any case",
                   "SOLAS II-1/29 (its paragraph for tankers, chemical tankers and gas carriers of "
                   "10,000 GT and above): a single failure of the piping or of one power unit of "
                   "the main steering gear may not leave the ship without steering for more than "
                   "45 s; the failed system is isolated automatically or from the bridge. The "
                   "chief engineer has the arrangement tested as part of the steering gear "
                   "checks.\nKey words: steering gear, single failure, 45 seconds"},
                  {"What fixed storage of hydraulic fluid must a ship's hydraulic steering gear "
                   "have under SOLAS Chapter II-1, regulation 29?",
                   "A tank able to recharge at least one power actuating system, reservoir "
                   "included",
                   "Enough drums of oil in the store to refill the whole system twice over",
                   "A tank holding 200 litres, whatever the size of the steering gear",
                   "None, as long as a low-level alarm is fitted on each reservoir",
                   "SOLAS II-1/29.12: each hydraulic reservoir has a low-level alarm (bridge and "
                   "machinery space) for the earliest warning of leakage, and a fixed storage "
                   "tank, piped so the systems can be recharged from within the steering gear "
                   "compartment, holds enough to recharge at least one power actuating system "
                   "including its reservoir.\nKey words: steering gear, storage tank, hydraulic "
                   "fluid"},
                  {"Routine tests of an auxiliary boiler's water show the chloride content rising "
                   "steadily. What does the chief engineer suspect?",
                   "Sea water is leaking into the feed system",
                   "Too much oxygen scavenger is being dosed",
                   "Oil is leaking in from the fuel heating coils",
                   "The phosphate reserve is being used up too fast",
                   "Boiler water treatment: chlorides come with sea water, through a leaking "
                   "condenser, drains cooler or contaminated make-up water; they raise dissolved "
                   "solids and cause corrosion. The source is found, and blow-down and treatment "
                   "are increased. Oil would show in the observation tank.\nKey words: chlorides, "
                   "sea water contamination, boiler water test"},
                  {"At the same speed and suction conditions, a centrifugal pump delivers less and "
                   "less over months. Which worn part is the most likely cause?",
                   "The wear rings between impeller and casing",
                   "The mechanical seal faces on the pump shaft",
                   "The pump's foot valve on the suction line",
                   "The ball bearings at the driving end",
                   "Pump maintenance: as wear ring clearance grows, more liquid leaks back from "
                   "the discharge to the eye of the impeller, so the delivered flow and head fall "
                   "while power is still absorbed. Clearances are measured at overhaul against the "
                   "maker's limits.\nKey words: wear ring, internal leakage, centrifugal pump"},
                  {"On a two-stage air compressor, the intermediate pressure and the second-stage "
                   "delivery temperature rise. What is the likely fault?",
                   "A leaking second-stage suction or delivery valve",
                   "A leaking first-stage suction valve",
                   "A blocked air filter at the first-stage suction",
                   "A fouled aftercooler downstream of the compressor",
                   "Auxiliary machinery: when second-stage valves leak, that stage passes less "
                   "air, so air builds up between the stages and the stage compresses hot "
                   "recirculated air; a first-stage fault would lower the intermediate pressure "
                   "instead.\nKey words: air compressor, intermediate pressure, valve leakage"},
                  {"A fuel oil purifier keeps losing its water seal and discharging oil through "
                   "the water outlet. Which is a likely cause?",
                   "Too large a gravity disc for the oil's density",
                   "Too small a gravity disc for the oil's density",
                   "Too low a feed rate to the purifier bowl",
                   "Too low a temperature of the seal water",
                   "Auxiliary machinery (centrifugal separators): the gravity disc places the "
                   "oil-water interface; one too large moves the interface outwards until oil "
                   "passes the water outlet. A smaller disc moves the interface back inwards; too "
                   "high a feed rate can also break the seal.\nKey words: gravity disc, water "
                   "seal, purifier"},
                  {"The provision refrigeration compressor runs continuously, the rooms stay warm, "
                   "suction pressure is low and evaporator superheat high. What is the likely "
                   "cause?",
                   "A shortage of refrigerant in the system",
                   "Air in the condenser raising the compressor's head pressure",
                   "Too much refrigerant flooding the evaporators",
                   "A compressor discharge valve stuck wide open",
                   "Refrigeration troubleshooting: with too little refrigerant the evaporator is "
                   "starved, so the vapour leaves highly superheated at low pressure and little "
                   "heat is removed; bubbles show in the sight glass. The leak is found and "
                   "repaired before recharging.\nKey words: refrigerant shortage, superheat, "
                   "suction pressure"},
                  {"Why should a centrifugal pump not be run for long with its discharge valve "
                   "shut?",
                   "The trapped liquid heats up and can vaporise, damaging the pump",
                   "The motor's current rises until the overload trips it each time",
                   "The pump loses its prime at once and the impeller starts to run in reverse",
                   "The discharge pressure rises without limit and bursts the pipe",
                   "Auxiliary machinery: at zero flow all the absorbed power goes into the liquid "
                   "in the casing, which heats, may flash to vapour and overheat seals and "
                   "bearings; the current is lowest at zero flow, and pressure is limited to "
                   "shut-off head.\nKey words: centrifugal pump, shut-off head, minimum flow"},
                  {"Why is the effluent of a biological sewage treatment plant disinfected before "
                   "it is discharged?",
                   "To kill the coliform bacteria so that the effluent meets its standard",
                   "To dissolve the sludge so that it can be pumped overboard with the effluent",
                   "To add oxygen so that the bacteria in the sea can grow",
                   "To cool the effluent before it reaches the ship's side",
                   "Auxiliary machinery (MARPOL Annex IV and resolution MEPC.227(64)): treated "
                   "effluent is disinfected, usually by chlorine or UV, to reduce thermotolerant "
                   "coliforms, and any residual chlorine is kept as low as practicable.\nKey "
                   "words: disinfection, sewage effluent, coliforms"},
                  {"The fuel on board is of poor quality, with high density and much water and "
                   "sediment. How does the chief engineer adjust the separators?",
                   "Reduce the throughput so each separator has longer to separate",
                   "Increase the throughput so the fuel passes through quicker",
                   "Lower the separating temperature to thicken the fuel",
                   "Bypass the separators altogether and rely on the engine's automatic fine "
                   "filters",
                   "Auxiliary machinery (centrifugal separators): separation efficiency rises as "
                   "flow falls, because particles have longer to reach the bowl wall; with poor "
                   "fuel the flow is cut towards the engine's consumption, the temperature kept "
                   "high and discharges made more often.\nKey words: separator throughput, fuel "
                   "quality, efficiency"},
                  {"Why is the rudder's jumping clearance measured at dry-docking?",
                   "It shows wear of the rudder carrier bearing as the rudder settles",
                   "It shows the wear-down of the propeller shaft's aft stern tube bearing",
                   "It sets the rudder angle indicator to zero",
                   "It measures the clearance between rudder and propeller",
                   "Auxiliary machinery (steering gear and rudder): the gap between the rudder and "
                   "its jumping stopper decreases as the carrier bearing wears and the rudder "
                   "drops; it is recorded against earlier readings and the maker's limits.\nKey "
                   "words: jumping clearance, carrier bearing, rudder drop"},
                  {"Why does the torque a Rapson-slide steering gear can apply rise as the rudder "
                   "angle increases?",
                   "The effective lever arm from the rams to the stock grows with the angle",
                   "The hydraulic pressure rises automatically in proportion to the rudder angle",
                   "The pump delivers more oil as the rudder moves further over",
                   "The rudder's own weight helps the rams at the larger angles",
                   "Steering gear design: in a Rapson slide the ram force acts through a sliding "
                   "crosshead on the tiller; at rudder angle θ the contact point lies d/cos θ from "
                   "the stock (d at midships) and the ram force F gives a normal force F/cos θ, so "
                   "torque = F·d/cos² θ and rises as the rudder's hydrodynamic load rises.\nKey "
                   "words: Rapson slide, steering gear, torque"},
              }},
             {"Control systems: operation and testing",
              "Operation, testing and maintenance of control systems",
              {},
              {
                  {"Why does the remote control system of a main engine started with air limit the "
                   "number of consecutive automatic start attempts?",
                   "To keep enough starting air for further manual starts",
                   "To stop the scavenge space from filling with unburnt fuel",
                   "To protect the starting air valves from overheating",
                   "To keep the turning gear from engaging while starting",
                   "SOLAS II-1 regulation 31 (machinery controls): where propulsion is remotely "
                   "controlled, the number of consecutive automatic start attempts that fail is "
                   "limited to safeguard sufficient starting air pressure, and an alarm warns of "
                   "low starting air pressure while starting is still possible.\nKey words: start "
                   "attempts, starting air, remote control"},
                  {"How does the chief engineer prove that the main engine's low lubricating oil "
                   "pressure shutdown works?",
                   "By lowering the pressure at the sensor so the whole chain trips",
                   "By pressing the lamp test button on the alarm panel in the control room",
                   "By shorting the shutdown relay's output terminals in the cabinet",
                   "By checking the sensor's calibration certificate from the makers",
                   "Control system testing: a function test should act on the sensed quantity "
                   "(test cock or calibrated pressure source at the sensor) so that sensor, "
                   "wiring, logic and the final element are all proved; a lamp test proves only "
                   "the display.\nKey words: function test, shutdown, sensor"},
                  {"Which automatic shutdown of a main diesel engine can normally not be "
                   "overridden from the bridge?",
                   "Overspeed", "Low lubricating oil pressure", "High cooling water temperature",
                   "High thrust bearing temperature",
                   "Classification rules for machinery control: the bridge may override most "
                   "shutdowns and slowdowns in an emergency, accepting engine damage to keep "
                   "propulsion, but the overspeed shutdown cannot be overridden because a runaway "
                   "engine destroys itself within seconds.\nKey words: override, overspeed, "
                   "shutdown"},
                  {"The cable from a temperature sensor of the machinery alarm system breaks. What "
                   "should a well-designed system do?",
                   "Raise a sensor fault alarm for that channel",
                   "Keep showing the last good value until repaired",
                   "Show the channel as normal, since no limit is exceeded",
                   "Stop the engine, since the value is no longer known",
                   "SOLAS II-1 regulation 51.1 (alarm system of periodically unattended machinery "
                   "spaces): the alarm system is designed, as far as practicable, on the "
                   "fail-to-safety principle, so a fault in the system itself shows as an alarm; a "
                   "broken wire or short circuit gives a sensor fault alarm, so a dead channel is "
                   "never taken for a normal reading.\nKey words: sensor fault, self-monitoring, "
                   "fail-safe"},
                  {"After a main engine jacket water temperature controller was retuned, the "
                   "temperature swings steadily above and below the set point. What adjustment is "
                   "made first?",
                   "Reduce the gain (widen the proportional band)",
                   "Raise the gain (narrow the proportional band)",
                   "Shorten the integral time of the controller",
                   "Raise the set point by the size of the swing",
                   "Control loop tuning: a loop that oscillates has too much gain or integral "
                   "action for the process lag; lowering the gain (a wider band) or lengthening "
                   "the integral time damps it. More gain or a shorter integral time makes the "
                   "swings worse.\nKey words: PID tuning, hunting, proportional band"},
                  {"On loss of control air, to which position should the main engine jacket water "
                   "temperature control valve fail?",
                   "Full flow through the cooler, for maximum cooling",
                   "Full bypass of the cooler, so the water stays hot",
                   "Mid-position, so that half the water is cooled",
                   "Wherever it was last, held there by the air trapped in the actuator",
                   "Control systems (fail-safe design): overheating an engine does more harm than "
                   "overcooling it for a while, so the valve's spring drives it to full cooling "
                   "when the air fails, and the engineers regulate by hand if needed.\nKey words: "
                   "fail-safe, control valve, air failure"},
                  {"Why are control valves with an equal-percentage characteristic often chosen "
                   "for heat exchanger temperature control?",
                   "They keep the loop gain more even as the process conditions change",
                   "They open fully with a much smaller signal than linear valves need to do",
                   "They need no positioner, whatever the forces on the stem",
                   "They cannot be damaged by cavitation, unlike linear valves",
                   "Control systems: in many processes the valve's share of the system pressure "
                   "drop changes with flow; an equal-percentage trim (each equal lift step changes "
                   "flow by an equal percentage) compensates, so the loop stays stable across the "
                   "range.\nKey words: valve characteristic, equal percentage, loop gain"},
                  {"What does a stroke test of a control valve check?",
                   "That the valve moves over its full travel smoothly as the signal goes 0-100%",
                   "That the valve body holds its hydraulic test pressure without leaking at the "
                   "joints",
                   "That the controller's set point matches the process value",
                   "That the valve's flow coefficient matches its nameplate",
                   "Control systems testing: stepping the signal through its range shows whether "
                   "the valve reaches each position, opens and closes fully and without sticking "
                   "or overshoot, and whether the positioner needs calibration.\nKey words: stroke "
                   "test, control valve, positioner"},
                  {"A temperature loop keeps oscillating with a steady amplitude even after "
                   "retuning, and the valve is seen to move in jumps. What is the likely cause?",
                   "Sticking of the valve stem (stiction) or a worn positioner linkage",
                   "Too little integral action set in the controller for that process",
                   "A sensor that reads a little too low all the time",
                   "Too large a cooler for the heat load",
                   "Control systems: a valve that sticks until the signal has built up and then "
                   "jumps causes a limit cycle that tuning cannot cure; the gland, stem and "
                   "positioner are serviced.\nKey words: stiction, limit cycle, control valve"},
                  {"What is hunting of a governor or control loop?",
                   "A continuous oscillation of the controlled value about its set point",
                   "A slow drift of the set point away from the value the operator entered",
                   "A permanent offset between the set point and the measured value",
                   "A sudden trip of the controller when a sensor fails",
                   "Control systems: too much gain, too little damping or a sticking linkage makes "
                   "the output overshoot repeatedly, so speed or temperature keeps swinging; the "
                   "cause is found and the controller retuned.\nKey words: hunting, oscillation, "
                   "governor"},
              }},
             {"Cargo-handling equipment and deck machinery",
              "Operation and maintenance of cargo-handling equipment and deck machinery",
              {},
              {
                  {"Under ILO Convention No. 152, how often must every lifting appliance of the "
                   "ship's cargo gear be thoroughly examined by a competent person?",
                   "At least once every 12 months", "At least once every five years",
                   "At least once every six months", "Only after a major repair",
                   "ILO C152 (Occupational Safety and Health (Dock Work) Convention, 1979): "
                   "lifting appliances are thoroughly examined at least once every 12 months and "
                   "load tested before first use, after a major repair and at least once every "
                   "five years; results go in the register of lifting appliances.\nKey words: "
                   "thorough examination, cargo gear, register"},
                  {"Under ILO Convention No. 152, at what longest interval is a ship's cargo crane "
                   "load tested, if no repair calls for it sooner?",
                   "Five years", "One year", "Two and a half years", "Ten years",
                   "ILO C152 (Dock Work Convention): a lifting appliance is tested with a proof "
                   "load before first use, after any major alteration or repair, and at intervals "
                   "of not more than five years; it is thoroughly examined every 12 months between "
                   "tests.\nKey words: proof load test, five years, lifting appliance"},
                  {"While the ship lies at anchor, how should the load of the anchor chain be "
                   "carried?",
                   "By the chain stopper or the brake, with the windlass out of gear",
                   "By the windlass motor, kept running in gear to hold the chain",
                   "By the gypsy alone, with the hydraulic motor kept under pressure",
                   "By the mooring winch drums, taking turns of chain around them",
                   "Windlass design (class rules): a windlass is built to heave the anchor and "
                   "chain, not to hold the ship at anchor; the brake and the chain stopper take "
                   "the riding load, and the gypsy is disengaged so that a surge cannot damage the "
                   "gear or motor.\nKey words: windlass, chain stopper, brake"},
                  {"According to the OCIMF Mooring Equipment Guidelines, at about what load should "
                   "a mooring winch brake render (slip)?",
                   "About 60% of the line's minimum breaking load",
                   "About 100% of the line's minimum breaking load",
                   "About 30% of the line's minimum breaking load",
                   "About 150% of the line's minimum breaking load",
                   "OCIMF Mooring Equipment Guidelines: the winch brake holds up to about 60% of "
                   "the ship design minimum breaking load of the line and then renders, so the "
                   "brake, not the line, gives way under an excessive load. Brake capacity is "
                   "tested at intervals and after relining.\nKey words: winch brake, render, "
                   "minimum breaking load"},
                  {"Why does SOLAS Chapter II-2, regulation 4.5 require temperature sensing at the "
                   "bulkhead shaft glands, bearings and casings of cargo pumps in a tanker's "
                   "pump-room?",
                   "An overheated gland or bearing could ignite cargo vapour",
                   "Hot cargo could otherwise reach the engine-room through the gland",
                   "The driving motor trips if the shaft expands too far",
                   "The sensors tell the bridge the cargo's discharge temperature",
                   "SOLAS II-2/4.5.10: in cargo pump-rooms of tankers, temperature sensing devices "
                   "at bulkhead shaft glands, bearings and pump casings give warning of friction "
                   "heating, a source of ignition in a space where cargo vapour may be "
                   "present.\nKey words: cargo pump-room, shaft gland, temperature sensing"},
                  {"Why is the hydraulic oil of deck cranes warmed up before use in very cold "
                   "weather?",
                   "Cold, thick oil makes pumps cavitate and the crane respond sluggishly",
                   "Cold oil makes the slewing brake slip, so the jib drifts",
                   "Warm oil is needed to keep the crane driver's cab heated",
                   "Cold oil lowers the relief valve setting and the crane drops its load",
                   "Deck machinery operation: oil viscosity rises steeply in the cold; pumps "
                   "starve and cavitate, controls lag and seals can fail. Heaters or low-load "
                   "circulation warm the oil to the maker's minimum before cargo work.\nKey words: "
                   "hydraulic oil, cold weather, warm-up"},
                  {"Why are the wire ropes of cargo cranes lubricated in service?",
                   "To reduce internal wear between strands and to prevent corrosion",
                   "To make the rope slip on the drum so that it cannot be overloaded",
                   "To increase the rope's breaking load above its certificate value",
                   "To stop the rope from stretching permanently under the proof load at each test",
                   "Cargo gear maintenance: a wire rope's strands rub on each other and on sheaves "
                   "as it bends; lubricant that penetrates the core reduces this wear and keeps "
                   "out water. Ropes are examined for broken wires, corrosion and "
                   "deformation.\nKey words: wire rope, lubrication, wear"},
                  {"Why are counterbalance (load-holding) valves fitted on the hydraulic cylinders "
                   "of hatch covers and crane jibs?",
                   "To hold the load if a hose bursts, so it cannot fall",
                   "To raise the system pressure above the relief valve setting",
                   "To let the cylinders move faster when lowering the load",
                   "To filter the oil before it enters each cylinder",
                   "Deck machinery design: a valve mounted on the cylinder holds the trapped oil "
                   "and opens only under pilot pressure from the control side; a burst hose or a "
                   "control fault then cannot let the cover or jib drop.\nKey words: "
                   "counterbalance valve, load holding, hydraulic cylinder"},
                  {"What proof load is applied when a ship's crane of safe working load up to 20 "
                   "tonnes is load tested?",
                   "25% more than the safe working load", "10% more than the safe working load",
                   "50% more than the safe working load",
                   "The safe working load itself, held for five minutes",
                   "Cargo gear testing (ILO C152 and classification rules for lifting appliances): "
                   "proof loads are SWL + 25% up to 20 t, SWL + 5 t from 20 to 50 t, and SWL + 10% "
                   "above 50 t; the test is recorded in the register of lifting appliances.\nKey "
                   "words: proof load, safe working load, crane test"},
                  {"Why are the rubber packings and compression bars of hatch covers inspected and "
                   "renewed when worn?",
                   "They keep the holds weathertight, a condition of the load line",
                   "They stop the covers from rusting solid to the hatch coaming while in port",
                   "They let the covers slide open with less hydraulic power",
                   "They reduce noise when the covers are closed at sea",
                   "Deck machinery maintenance (Load Line Convention, conditions of assignment): "
                   "hatch covers must be weathertight; hardened, torn or permanently set packings "
                   "and worn compression bars let water into the holds. They are checked at the "
                   "annual load line survey.\nKey words: hatch cover packing, weathertightness, "
                   "load line"},
                  {"Why do electric motors of deck machinery on the open deck need a high degree "
                   "of protection, such as IP56?",
                   "They must withstand dust and heavy seas washing over them",
                   "They run at a higher supply voltage than the motors in the engine room",
                   "They must not give off heat that could warm the cargo",
                   "They are cooled only by the sea water that reaches them",
                   "Deck machinery design: the IP code's first digit rates protection against "
                   "solids and the second against water; exposed motors, starters and junction "
                   "boxes are rated for heavy seas, and their seals and drains are kept in "
                   "order.\nKey words: IP rating, deck machinery, enclosure"},
                  {"Why is the slewing bearing of a deck crane checked by measuring its tilting "
                   "clearance at intervals?",
                   "Growing clearance shows bearing wear that could lead to a dangerous failure",
                   "The clearance sets the crane's lifting speed",
                   "The measurement shows whether the jib luffing wire needs renewing yet",
                   "The clearance must grow for the crane to slew freely",
                   "Cargo gear maintenance: the slewing ring carries the whole crane; rocking "
                   "(tilting) clearance measured under a defined load and compared with the "
                   "maker's limit shows bearing wear, and bolt tension is checked, since failure "
                   "can topple the crane.\nKey words: slewing bearing, tilting clearance, crane"},
                  {"Why does OCIMF guidance advise against leaving mooring winches on automatic "
                   "self-tensioning while the ship is alongside?",
                   "The winches can let the ship creep along the berth as they pay out and heave",
                   "Self-tensioning overheats the winch motors within a few minutes",
                   "Self-tensioning stops the winch brakes from being applied at all",
                   "The winches then pull the ship far too tightly against the fenders",
                   "Mooring equipment (OCIMF Mooring Equipment Guidelines): winches on opposing "
                   "lines rendering and heaving against each other can let the ship walk along the "
                   "berth; lines are held on the brakes and tended by the crew.\nKey words: "
                   "self-tensioning winch, mooring, OCIMF"},
              }},
         }},
        // F1-C4 "Manage fuel, lubrication and ballast": the table's competence "Manage fuel,
        // lubrication and ballast operations"; its one row (operation and maintenance of
        // machinery, including pumps and piping) is split by the systems the title names.
        {"engmanc4",
         "A-III/2",
         {},
         {
             {"Fuel oil systems and bunkering",
              "Fuel oil systems: bunkering, storage, treatment, quantities, sulphur limits",
              {"eng.sulphur"},
              {
                  {"Under SOLAS Chapter II-2, regulation 4.2, how hot may fuel oil in storage "
                   "tanks normally be heated?",
                   "Not within 10 °C below its flashpoint", "Up to its flashpoint, but not above",
                   "Up to 10 °C above its flashpoint", "To any temperature, if the tank is vented",
                   "SOLAS II-2/4.2: unless specially arranged, fuel in storage tanks is not heated "
                   "to within 10 °C of its flashpoint, so flammable vapour is not formed in the "
                   "tank; heating keeps it above its pour point for pumping.\nKey words: fuel "
                   "heating, flashpoint, storage tank"},
              }},
             {"Lubrication systems",
              "Lubricating oil systems: operation, treatment, analysis",
              {},
              {
                  {"Why does the chief engineer of a two-stroke crosshead engine have the scavenge "
                   "(piston underside) drain oil sampled and analysed regularly?",
                   "Its iron content and residual BN show liner wear and whether the feed rate "
                   "suits the fuel",
                   "It shows whether the system oil in the crankcase sump has been contaminated by "
                   "sea water leaking in",
                   "It measures the calorific value of the fuel actually burnt in each unit",
                   "It shows whether the crosshead bearings are wearing faster than the main "
                   "bearings",
                   "Cylinder lubrication management: the oil drained from under the pistons has "
                   "passed the liner; high iron (especially with low residual base number) shows "
                   "corrosive or abrasive wear and too little feed or BN, while a high residual BN "
                   "with low iron allows the feed rate to be cut.\nKey words: scavenge drain oil, "
                   "iron, residual BN, feed rate"},
                  {"Where should a lubricating oil sample for laboratory analysis be drawn?",
                   "From a running line before the filter, with the engine running",
                   "From the bottom of the sump tank drain after the engine has stopped",
                   "From the purifier's sludge outlet during a discharge",
                   "From the storage tank of new oil before it is put into the system",
                   "Lubricating oil analysis: a representative sample comes from a point where the "
                   "oil is flowing and well mixed, upstream of filters that would remove the wear "
                   "particles; the sample cock is flushed first. Sump bottoms and sludge give "
                   "misleading results.\nKey words: oil sample, representative, sampling point"},
                  {"The main engine's automatic lubricating oil filter back-flushes much more "
                   "often than before, and flakes of white metal are found in it. What does the "
                   "chief engineer decide?",
                   "Stop and open up the bearings for inspection before going on",
                   "Fit finer filter inserts so that the flakes are all caught",
                   "Raise the lubricating oil pressure to protect the bearings",
                   "Run the purifier at a higher throughput until the flakes stop",
                   "Lubrication system management: white metal in the filter means a bearing "
                   "(main, crankpin or crosshead) is failing; running on risks a wiped bearing, "
                   "crankshaft damage and a crankcase explosion from a hot spot. The bearings are "
                   "inspected at the first safe opportunity, with the bridge informed.\nKey words: "
                   "white metal, filter, bearing failure"},
                  {"The base number (BN) of a trunk-piston generator engine's lubricating oil has "
                   "fallen well below the maker's limit, while its viscosity is normal. What does "
                   "the chief engineer decide?",
                   "Renew part or all of the charge to restore the BN",
                   "Raise the purifier throughput, which restores the BN",
                   "Raise the oil temperature so that the acids boil off",
                   "Keep running, since a low BN protects the liners better",
                   "Lubricating oil management: the BN of a trunk engine's oil is used up "
                   "neutralising sulphur acids from combustion; purification removes water and "
                   "solids but cannot restore alkalinity. Below the limit the oil no longer "
                   "protects against corrosive wear, so it is topped up heavily or renewed.\nKey "
                   "words: base number, depletion, trunk-piston engine"},
                  {"The BN of a crosshead engine's system oil is rising steadily, with more "
                   "insolubles. What is the usual cause?",
                   "Cylinder oil and residues leaking past the piston rod stuffing boxes",
                   "Sea water leaking into the sump through a defective lubricating oil cooler",
                   "Fuel leaking into the crankcase from a high-pressure pipe",
                   "Too high a purifier temperature boiling off the light fractions",
                   "Lubrication system management: in a crosshead engine the stuffing boxes keep "
                   "the high-BN cylinder oil and combustion residues out of the crankcase; worn "
                   "rings let them drain into the system oil, raising its BN, viscosity and "
                   "insolubles. The stuffing box drain quantity is watched.\nKey words: stuffing "
                   "box, system oil, base number"},
                  {"At sea, the level in the stern tube lubricating oil header tank falls steadily "
                   "although no leak is found inboard. What does this show?",
                   "Oil is leaking out past the aft seal into the sea",
                   "Sea water is leaking in past the aft seal into the oil",
                   "The stern tube bearing is wearing down and taking more oil",
                   "The oil is evaporating because the stern tube runs hot",
                   "Stern tube management: oil lost with no inboard leak goes out through the aft "
                   "(outboard) seal, an oil discharge into the sea; sea water getting in raises "
                   "the level and shows as water in the oil. The loss is logged and reported, and "
                   "the header height may be adjusted.\nKey words: stern tube, aft seal, oil "
                   "leakage"},
                  {"Why are lubricating oil samples from the same point sent for analysis at "
                   "regular intervals rather than only when a problem is suspected?",
                   "Trends show gradual changes that a single sample cannot",
                   "Each sample refills the oil's additives as it is drawn",
                   "The laboratory charges less for samples that are sent in a regular series",
                   "Regular sampling lowers the oil's water content",
                   "Lubrication management: viscosity, base number, water, insolubles and wear "
                   "metals are judged mainly by their trend over time; a sudden change against a "
                   "stable history points to a developing fault.\nKey words: oil analysis, trend, "
                   "condition monitoring"},
              }},
             {"Ballast systems",
              "Ballast systems and ballast water management: operation, exchange, treatment, "
              "records",
              {},
              {
                  {"Why does a ballast water management system using UV light usually treat the "
                   "water both when it is taken in and again when it is discharged?",
                   "UV leaves no residual, so organisms that regrow in the tank are killed on "
                   "discharge",
                   "The UV lamps need twice the dose, because sea water absorbs most of their "
                   "light before it acts",
                   "The filter works only during discharge, so organisms pass it on uptake",
                   "Regulation D-2 requires two separate treatments for every ballast operation",
                   "Ballast water treatment: UV damages the organisms' DNA but leaves nothing in "
                   "the tank to go on acting, so surviving or regrowing organisms are treated "
                   "again on discharge (the filter is usually bypassed then). The system's type "
                   "approval defines the sequence.\nKey words: UV treatment, regrowth, discharge"},
                  {"On a ship whose ballast water management system makes active substances by "
                   "electrolysis (electrochlorination), what is dosed into the ballast water at "
                   "discharge and why?",
                   "A neutraliser, so that the residual oxidant is removed before it reaches the "
                   "sea",
                   "More hypochlorite, so that any organisms that survived the voyage in the tanks "
                   "are killed",
                   "A coagulant, so that the sediment settles in the tanks before discharge",
                   "An oxygen scavenger, so that the tank coating is protected from corrosion",
                   "Ballast water treatment with active substances (approved under procedure G9): "
                   "the total residual oxidant left in the ballast is harmful to the environment, "
                   "so it is measured and neutralised (for example with sodium thiosulphate) at "
                   "discharge to below the approved limit.\nKey words: electrochlorination, total "
                   "residual oxidant, neutralisation"},
                  {"Under the BWM Convention, regulation B-1, which ballast water management plan "
                   "must each ship carry?",
                   "A plan approved by the Administration and specific to the ship",
                   "A company plan that covers all the ships of the fleet",
                   "A plan approved by each port State that the ship intends to visit",
                   "A plan drawn up by the master and kept up to date on board",
                   "BWM Convention regulation B-1: each ship carries and implements a Ballast "
                   "Water Management Plan approved by the Administration, specific to the ship, "
                   "detailing its procedures, the safety of the operations, sediment disposal and "
                   "the officer in charge.\nKey words: Ballast Water Management Plan, approval"},
                  {"For how long at most is an International Ballast Water Management Certificate "
                   "issued?",
                   "Five years", "Two and a half years", "One year", "Until the next dry-docking",
                   "BWM Convention regulation E-5: the certificate is issued for a period not "
                   "exceeding five years, subject to annual and intermediate surveys (regulation "
                   "E-1) endorsed on it.\nKey words: International Ballast Water Management "
                   "Certificate, validity"},
                  {"What must the initial survey of a newly installed ballast water management "
                   "system now include under regulation E-1 of the BWM Convention?",
                   "A commissioning test in which treated ballast water is sampled and analysed",
                   "A type approval test of the system at a land-based test facility",
                   "A ballast water exchange by the sequential method, witnessed by the surveyor "
                   "at sea",
                   "A check that the system was used on every voyage in the past month",
                   "BWM Convention regulation E-1.1.1, as amended (in force 1 June 2022): when a "
                   "ballast water management system is installed, the survey includes a "
                   "commissioning test, sampling and analysis of treated water as in the IMO "
                   "guidance (BWM.2/Circ.70), to confirm the installed system works.\nKey words: "
                   "commissioning test, initial survey, BWMS"},
              }},
             {"Pumps and piping systems",
              "Operation and maintenance of pumps and piping systems",
              {},
              {
                  {"After a length of fuel oil pressure piping has been renewed, to what pressure "
                   "is it normally hydraulically tested under classification rules?",
                   "1.5 times its design pressure", "1.1 times its working pressure",
                   "2.5 times its design pressure", "The relief valve's set pressure",
                   "Classification rules for piping: pressure pipes are tested hydraulically at "
                   "1.5 times the design pressure after fabrication or repair, to prove the welds "
                   "and joints with a margin over the highest pressure they meet in service.\nKey "
                   "words: hydraulic test, piping, design pressure"},
                  {"Why is an eductor often used for stripping the last water from ballast tanks?",
                   "It has no moving parts and keeps suction when it draws in air",
                   "It needs no driving water, so it saves power at the end of pumping",
                   "It can deliver against any discharge head, whatever the driving water pressure",
                   "It separates oil from the water before it goes overboard",
                   "Pumps and piping: an eductor uses a jet of driving water to entrain the tank "
                   "water; unlike a centrifugal pump it does not lose suction when the level falls "
                   "and air is drawn in, so it can strip tanks down to the bell mouth.\nKey words: "
                   "eductor, stripping, ballast"},
                  {"Why is a centrifugal ballast pump fitted with a priming (vacuum) system?",
                   "A centrifugal pump cannot draw liquid up into a suction full of air",
                   "The vacuum system raises the pump's delivery head at full flow",
                   "The vacuum system cools the pump's mechanical seal when running",
                   "The priming system measures the ballast water flow for the Ballast Water "
                   "Record Book",
                   "Pumps and piping: an impeller spinning in air develops almost no suction, so "
                   "the pump must be primed when the liquid is below it; a vacuum pump or ejector "
                   "removes the air from the suction line and casing until liquid arrives.\nKey "
                   "words: priming, centrifugal pump, vacuum pump"},
                  {"As the discharge valve of a radial-flow centrifugal pump is closed in, what "
                   "happens to the power it takes?",
                   "It falls, since the flow falls", "It rises, since the head rises",
                   "It stays the same at all flows and heads", "It rises until the motor trips",
                   "Pumps: for radial-flow centrifugal pumps the power curve rises with flow, so "
                   "throttling reduces power (which is why they are started against a closed "
                   "valve); axial-flow pumps behave the opposite way.\nKey words: centrifugal "
                   "pump, power curve, throttling"},
                  {"Why are screw pumps often used for fuel and lubricating oil transfer and "
                   "service?",
                   "They give a steady flow of viscous oil with little shearing",
                   "They can run dry for long periods without any damage",
                   "They need no relief valve, since they cannot build up a dangerous pressure",
                   "They give a high flow of thin liquids such as sea water",
                   "Pumps: a screw pump is a positive displacement pump whose meshing screws move "
                   "the oil smoothly and quietly, handling high viscosity and self-priming; like "
                   "all such pumps it needs a relief valve.\nKey words: screw pump, viscous oil, "
                   "positive displacement"},
              }},
         }},
        // F2-C5 "Manage the operation of electrical and electronic control equipment": the
        // table's competence of that name.
        {"engmanc5",
         "A-III/2",
         {},
         {
             {"Electrotechnology and power electronics",
              "Marine electrotechnology, electronics, power electronics",
              {},
              {
                  {"Why can large variable frequency drives cause trouble on a ship's electrical "
                   "network?",
                   "Harmonic currents distort the voltage, heat machines and upset electronics",
                   "They draw a leading power factor that makes the generators' voltage rise "
                   "without limit",
                   "They feed DC into the busbars, which saturates the transformers' cores",
                   "They lower the supply frequency in proportion to the speed of the drive",
                   "Power electronics: a drive's rectifier draws current in pulses, rich in 5th, "
                   "7th and higher harmonics; on a ship's relatively weak network these distort "
                   "the voltage, overheat motors, transformers and cables, and disturb sensitive "
                   "equipment. Class rules limit total harmonic distortion.\nKey words: harmonics, "
                   "variable frequency drive, voltage distortion"},
                  {"How are the harmonics drawn by large electric propulsion drives usually "
                   "reduced?",
                   "With 12- or 24-pulse rectifiers fed by phase-shifting transformers, or with "
                   "filters",
                   "By running the drives only at full speed, where their rectifiers draw no "
                   "harmonic currents",
                   "By earthing the neutral of the propulsion transformers solidly to the hull",
                   "By fitting larger fuses in the supply to each drive's rectifier",
                   "Power electronics: phase-shifted rectifier groups cancel the lower harmonics "
                   "(a 12-pulse arrangement removes the 5th and 7th), and passive or active "
                   "filters absorb the rest; active-front-end drives draw nearly sinusoidal "
                   "current.\nKey words: multi-pulse rectifier, harmonic filter, propulsion drive"},
                  {"In a PWM variable frequency drive, what does the inverter stage do?",
                   "It switches the DC link voltage with IGBTs to build AC of the frequency wanted",
                   "It converts the incoming AC supply into a smooth DC voltage for the link",
                   "It stores energy in batteries to carry the motor through a blackout",
                   "It raises the supply voltage so that the motor can run well above its rated "
                   "speed when needed",
                   "Power electronics: the rectifier and DC link give a steady DC voltage; the "
                   "inverter's IGBTs switch it in pulses of varying width so that the motor "
                   "current approximates a sine wave of the chosen frequency and voltage.\nKey "
                   "words: PWM, inverter, IGBT"},
                  {"Why is a transformer rated in kVA rather than in kW?",
                   "Its losses depend on voltage and current, not on power factor",
                   "Its output in kW is fixed by the frequency of the supply alone",
                   "It supplies only reactive power, which is measured in kVA",
                   "Its rating in kW would change with the ambient temperature",
                   "Electrotechnology: copper losses depend on current and iron losses on voltage, "
                   "so the heating limit is set by volt-amperes; the real power delivered depends "
                   "on the load's power factor, which the transformer does not control.\nKey "
                   "words: transformer rating, kVA, power factor"},
                  {"What does an on-line (double-conversion) UPS do for the machinery alarm and "
                   "control systems?",
                   "Supplies them continuously from its inverter, so a mains failure causes no "
                   "break",
                   "Switches them over to the emergency generator as soon as the main supply has "
                   "failed completely",
                   "Starts a standby generator whenever the mains voltage falls below its limit",
                   "Raises the supply frequency to keep the computers' clocks accurate",
                   "Power electronics: the load always runs from the UPS inverter, fed from the "
                   "rectifier and battery; if the mains fails, the battery carries on with no "
                   "interruption for the designed time, bridging the gap until the emergency "
                   "source is on line.\nKey words: UPS, inverter, battery, uninterrupted supply"},
                  {"Why must the secondary of a current transformer never be open-circuited while "
                   "its primary carries current?",
                   "A dangerously high voltage appears across the open secondary",
                   "The primary current would then fall to zero at once",
                   "The transformer would feed current back into the busbars",
                   "The meter connected to it would read twice the true value",
                   "Electrotechnology: a current transformer's primary current is set by the load; "
                   "with the secondary open, there is no opposing ampere-turns, the core saturates "
                   "and a high voltage is induced, a shock and insulation hazard. The secondary is "
                   "shorted before a meter is removed.\nKey words: current transformer, open "
                   "circuit, high voltage"},
                  {"A pump motor built for 50 Hz is supplied at 60 Hz and the same voltage. What "
                   "is the main effect?",
                   "It runs about 20% faster, and the pump takes much more power",
                   "It runs about 20% slower and so cannot start the pump against its head",
                   "It runs at the same speed but draws 20% less current",
                   "It does not start, since 60 Hz is too high for its windings",
                   "Electrotechnology: an induction motor's speed follows the supply frequency; a "
                   "centrifugal pump's power rises roughly with the cube of speed (about 1.7 times "
                   "for +20%), so the motor can overload, while its flux falls. Motors are matched "
                   "to the ship's frequency.\nKey words: frequency, motor speed, pump power"},
                  {"What does the capacitor after a diode bridge rectifier do?",
                   "Smooths the pulsating DC output", "Converts the DC back into AC",
                   "Raises the frequency of the ripple on the output",
                   "Protects the diodes from reverse voltage",
                   "Power electronics: a bridge gives DC that pulses at twice the supply frequency "
                   "(six times for three-phase); the capacitor charges at the peaks and supplies "
                   "the load between them, reducing ripple.\nKey words: rectifier, smoothing "
                   "capacitor, ripple"},
                  {"How is the output voltage of a thyristor-controlled rectifier varied?",
                   "By delaying the firing angle of the thyristors in each half cycle",
                   "By changing the number of thyristors that are connected in the bridge at a "
                   "time",
                   "By varying the frequency of the AC supply to the bridge",
                   "By switching a resistor in series with the DC output",
                   "Power electronics: a thyristor conducts from the moment it is fired until the "
                   "current falls to zero; firing it later in each half cycle passes a smaller "
                   "part of the wave, lowering the mean output voltage (phase angle control).\nKey "
                   "words: thyristor, firing angle, controlled rectifier"},
                  {"Why is the ship's 230 V lighting system supplied through transformers from the "
                   "440 V network?",
                   "To separate the lighting network, so an earth fault there does not spread",
                   "To raise the frequency of the lighting supply to reduce flicker",
                   "To allow the lighting to run on direct current from the transformer",
                   "To supply the lighting with more current than the 440 V system could ever "
                   "deliver",
                   "Electrotechnology: the transformers give a separate, insulated 230 V system at "
                   "a safer voltage for lighting and small power; faults in it are confined and "
                   "monitored by its own insulation monitor.\nKey words: lighting transformer, "
                   "insulated system, earth fault"},
                  {"Why can diesel-electric propulsion save fuel when the ship's power demand "
                   "varies a lot?",
                   "Only as many generators run as the load needs, each near its best load",
                   "The electric propulsion motors produce more power than the diesel engines put "
                   "in",
                   "The generators run on cheaper fuel than a main engine can burn",
                   "The propeller turns faster for the same power with an electric motor",
                   "Electrotechnology: the power management system starts and stops generator sets "
                   "so those running work near their most efficient load, whereas one large engine "
                   "at low load has poorer efficiency; conversion losses of a few per cent are the "
                   "price.\nKey words: diesel-electric, power management, part load"},
                  {"Why may a large transformer's breaker trip when the healthy transformer is "
                   "first energised?",
                   "A magnetising inrush current of several times rated current flows briefly",
                   "The transformer always takes its full-load current even with no load connected",
                   "The transformer's windings are short-circuited until they warm up",
                   "The transformer feeds its secondary voltage back into the primary",
                   "Electrotechnology: switching on at an unfavourable point of the voltage wave "
                   "drives the core into saturation, giving a large, short inrush current; "
                   "protection settings allow for it, and large units may be pre-magnetised.\nKey "
                   "words: inrush current, transformer, protection"},
                  {"What does a capacitor bank for power factor correction do?",
                   "Supplies reactive current locally, so generators and cables carry less current",
                   "Stores enough energy to carry the essential load through a short blackout",
                   "Raises the frequency of the supply to the motors",
                   "Filters all harmonics out of the ship's network",
                   "Electrotechnology: inductive loads draw lagging reactive current; capacitors "
                   "supply it close to the load, so the current from the generators (and their "
                   "losses) falls for the same active power. Care is needed where harmonics could "
                   "cause resonance.\nKey words: power factor correction, capacitor, reactive "
                   "current"},
              }},
             {"Main engine control and safety devices",
              "Design features and configuration of automatic control equipment and safety devices "
              "of the main engine",
              {},
              {
                  {"Under SOLAS Chapter II-1, regulation 47, which internal combustion engines "
                   "must have crankcase oil mist detectors, bearing temperature monitors or "
                   "equivalent devices?",
                   "Those of 2,250 kW and above or with cylinders over 300 mm bore",
                   "Those of 750 kW and above or with cylinders of over 200 mm bore",
                   "Only main propulsion engines of 10,000 kW and above, of any cylinder bore",
                   "Only engines in spaces that are manned at all times",
                   "SOLAS II-1/47.2 (periodically unattended machinery spaces): internal "
                   "combustion engines of 2,250 kW and above or with a cylinder bore of more than "
                   "300 mm have crankcase oil mist detectors or engine bearing temperature "
                   "monitors or equivalent devices, to detect the hot spot that leads to a "
                   "crankcase explosion.\nKey words: oil mist detector, crankcase explosion, 2,250 "
                   "kW"},
                  {"Under SOLAS Chapter II-1, regulation 27, which internal combustion engines "
                   "must be fitted with crankcase explosion relief valves?",
                   "Those of 200 mm cylinder diameter or 0.6 m3 crankcase volume and above",
                   "Those of 300 mm cylinder diameter or 2,250 kW rated output and above",
                   "Only two-stroke crosshead engines, whatever their size",
                   "Only engines burning residual fuel of any cylinder size",
                   "SOLAS II-1/27.4: engines with a cylinder diameter of 200 mm or a crankcase "
                   "volume of 0.6 m3 and above have crankcase explosion relief valves of an "
                   "approved type with sufficient relief area, arranged to limit injury to "
                   "personnel from the discharge.\nKey words: crankcase relief valve, 200 mm, 0.6 "
                   "m3"},
                  {"Why does the governor of a turbocharged main engine have a scavenge air "
                   "pressure (charge air) fuel limiter?",
                   "To limit fuel to what the available air can burn while accelerating",
                   "To stop the turbocharger from overspeeding when the engine is stopped",
                   "To hold the engine speed constant in heavy weather with racing",
                   "To cut the fuel when the scavenge air temperature is too high",
                   "Main engine control: when the engine is accelerated, the turbocharger lags and "
                   "there is too little air for a full fuel charge; the limiter caps the fuel "
                   "index by charge air pressure, preventing heavy smoke, fouling and thermal "
                   "overload of the pistons and exhaust valves.\nKey words: governor, scavenge air "
                   "limiter, acceleration"},
                  {"What is the difference between an automatic slowdown and an automatic shutdown "
                   "of a main diesel engine?",
                   "A slowdown reduces the speed to a safe level; a shutdown stops the engine",
                   "A slowdown stops the engine; a shutdown closes the fuel to half the cylinders",
                   "A slowdown is only an alarm on the bridge, while a shutdown reduces the speed",
                   "A slowdown acts only at sea and a shutdown only during manoeuvring",
                   "Main engine safety systems (class rules for machinery control): faults that "
                   "allow running at reduced load (e.g. high exhaust temperature, high scavenge "
                   "temperature) give a slowdown; faults that would destroy the engine (overspeed, "
                   "low lubricating oil pressure) give a shutdown that cuts the fuel.\nKey words: "
                   "slowdown, shutdown, safety system"},
                  {"Why does the main engine's remote control system pass quickly through a barred "
                   "speed range?",
                   "Torsional vibration stresses in the shafting are too high there for steady "
                   "running",
                   "The turbocharger surges in that range unless both auxiliary blowers are kept "
                   "running",
                   "The fuel pumps cannot deliver a steady quantity at those rack positions",
                   "The propeller cavitates there and damages the rudder and stern frame",
                   "Shafting design (class rules on torsional vibration): where a torsional "
                   "critical speed gives stresses above the limit for continuous running, a barred "
                   "range is marked on the tachometer and the control system does not allow steady "
                   "running in it.\nKey words: barred speed range, torsional vibration, critical "
                   "speed"},
                  {"Why does the main engine control system block starting while the turning gear "
                   "is engaged?",
                   "Starting would wreck the turning gear and could injure people at it",
                   "The turning gear itself supplies the starting air to the cylinders when "
                   "engaged",
                   "The engine would start in the wrong direction of rotation",
                   "The lubricating oil pumps stop when the turning gear is engaged",
                   "Main engine safety devices (class rules): an interlock cuts the starting air "
                   "(and start signal) while the turning gear is engaged, so the engine cannot "
                   "turn with the gear in mesh and people working on the engine are "
                   "protected.\nKey words: turning gear interlock, starting air"},
                  {"What must happen before a reversible two-stroke main engine can be started "
                   "astern?",
                   "The fuel cams and starting air distributor are shifted to the astern position",
                   "The propeller pitch is set to full astern by the bridge",
                   "The turning gear is engaged to turn the engine backwards",
                   "The auxiliary blowers are reversed so that they draw air back out of the "
                   "scavenge space",
                   "Main engine control: a direct reversing engine changes its timing (fuel pump "
                   "cams or electronic timing, and the starting air distributor) to the astern "
                   "sequence; the control system checks the reversing is complete before admitting "
                   "starting air.\nKey words: reversing, starting air distributor, astern"},
                  {"What does the wrong-way alarm of a reversible main engine detect?",
                   "The engine turning in the opposite direction to the telegraph order",
                   "The propeller turning while the engine is stopped in port",
                   "The bridge and engine-room telegraphs showing different speed orders at the "
                   "same time",
                   "The engine running with the turning gear still engaged",
                   "Main engine safety devices: if, after a reversal, the engine runs in the wrong "
                   "direction (e.g. a faulty reversing servo), the alarm sounds and fuel is "
                   "blocked, since the ship would move contrary to the order.\nKey words: "
                   "wrong-way alarm, reversing"},
                  {"In an electronically controlled main engine without a camshaft, what sets the "
                   "timing of fuel injection and exhaust valve opening?",
                   "The engine control system, from crank angle sensors, through hydraulic "
                   "actuators",
                   "A chain-driven camshaft that is reset by the bridge each time the speed is "
                   "changed",
                   "The turbocharger speed, through a mechanical governor linkage",
                   "The fuel pump's fixed cam profile, set once on the test bed",
                   "Main engine control: the control units read the crank angle (with redundant "
                   "sensors) and open servo valves that drive fuel boosters and exhaust valve "
                   "actuators with high-pressure oil, so timing can change with load and "
                   "mode.\nKey words: electronic engine, crank angle sensor, hydraulic actuator"},
                  {"Why does an electronically controlled main engine have redundant crank angle "
                   "sensors?",
                   "Injection and valve timing depend on them, so one failure must not stop the "
                   "engine",
                   "One sensor measures ahead running and the other sensor astern running",
                   "The second sensor measures the shaft's torque for the bridge",
                   "Class requires two sensors only for ships in ice",
                   "Main engine control: without a valid crank angle the control units cannot time "
                   "fuel injection or exhaust valve opening; duplicated sensors with "
                   "cross-checking let the engine continue on the healthy one and alarm the "
                   "fault.\nKey words: crank angle sensor, redundancy, electronic engine"},
              }},
             {"Generator and distribution system",
              "Design features and configuration of automatic control equipment and safety devices "
              "of the generator and distribution system",
              {},
              {
                  {"What is discrimination (selectivity) in a ship's electrical protection system?",
                   "Only the breaker nearest the fault trips, so the rest stay supplied",
                   "Essential and non-essential consumers are given different supply voltages by "
                   "design",
                   "The generator breakers trip before any feeder breaker on a fault",
                   "Each breaker trips on its own kind of fault and ignores all others",
                   "Distribution system design (class rules on protection and selectivity): trip "
                   "settings and times are graded so that a fault is cleared by the protective "
                   "device nearest to it, leaving the rest of the system, and above all the "
                   "generators, in service.\nKey words: discrimination, selectivity, protection"},
                  {"Why must the breaking capacity of a circuit breaker be at least the "
                   "prospective short-circuit current where it is fitted?",
                   "So that it can interrupt a fault without failing or exploding",
                   "So that it does not trip on the starting current of large motors",
                   "So that its contacts do not overheat at the normal full load",
                   "So that it can be closed on to a dead busbar without a check",
                   "Distribution system design: a short circuit near the main switchboard can "
                   "reach many times the generators' rated current; a breaker asked to break more "
                   "than its rating may fail to clear the arc and be destroyed, spreading the "
                   "damage.\nKey words: breaking capacity, short-circuit current"},
                  {"When the main supply fails and the emergency generator takes over, what "
                   "happens to the interconnector feeder from the main switchboard?",
                   "It is opened automatically at the emergency switchboard",
                   "It stays closed, so that the emergency generator feeds the main switchboard",
                   "It is opened by hand by the engineer on watch when he arrives",
                   "It is closed, so that the two switchboards share the load",
                   "SOLAS II-1/43 (emergency source of power in cargo ships): the emergency "
                   "switchboard is normally fed from the main switchboard; on failure of the main "
                   "source the interconnector is disconnected automatically at the emergency "
                   "switchboard, so the emergency generator supplies only emergency services.\nKey "
                   "words: interconnector, emergency switchboard"},
                  {"Why are the governors of generators that run in parallel set with speed droop?",
                   "So the load is shared steadily between them in proportion",
                   "So each generator runs faster as its load increases",
                   "So the frequency stays exactly constant at every load",
                   "So the generators can run without any synchronising",
                   "Generator control: with droop, each governor lowers speed slightly as load "
                   "rises, so every set finds a stable share of the load; isochronous governors in "
                   "parallel need load-sharing lines or they hunt. The power management system "
                   "corrects the frequency.\nKey words: speed droop, load sharing, governor"},
                  {"Why does a generator's voltage dip when a large induction motor is started "
                   "direct on line?",
                   "The large lagging starting current causes a voltage drop until the AVR "
                   "recovers",
                   "The motor feeds power back into the generator for as long as it accelerates",
                   "The governor lowers the generator's speed in proportion to the current",
                   "The breaker's contacts open briefly while the motor is starting",
                   "Generator and distribution: the starting current, several times rated and at "
                   "low power factor, drops voltage across the generator's reactance; the AVR "
                   "boosts excitation to restore it. Large consumers are checked against the "
                   "allowed dip.\nKey words: voltage dip, starting current, AVR"},
                  {"Why does the power supply from a shaft generator driven by a fixed-pitch "
                   "propeller engine need a frequency converter?",
                   "The main engine's speed varies, but the network needs a steady frequency",
                   "The shaft generator gives DC, which must be converted for the motors",
                   "The converter stops the main engine automatically when the generator is "
                   "overloaded",
                   "The converter lets the shaft generator run without any excitation",
                   "Generator and distribution: with a fixed-pitch propeller the engine speed "
                   "changes with the ship's speed; a static converter produces fixed frequency and "
                   "voltage from the variable generator output, so the shaft generator can run "
                   "across a speed range.\nKey words: shaft generator, frequency converter"},
                  {"Why is the main switchboard of a ship with a large generating plant divided "
                   "into two sections by a bus-tie breaker?",
                   "So a fault on one section leaves the other supplying duplicated essential "
                   "services",
                   "So that each section can run at its own different voltage and frequency",
                   "So the generators cannot run in parallel with each other at all",
                   "So that the emergency generator can feed one section alone",
                   "SOLAS II-1/41 and class rules: where the main generating capacity is large, "
                   "the main busbars are subdivided (by breakers or removable links), with "
                   "duplicated essential consumers and generators split between the parts, so one "
                   "fault cannot black out the whole ship.\nKey words: bus-tie breaker, busbar "
                   "subdivision, redundancy"},
                  {"What does differential protection of a large generator detect?",
                   "Internal faults, by comparing the currents at both ends of each winding",
                   "Overload, by measuring the total current that the generator supplies to the "
                   "busbars",
                   "Reverse power, by measuring the direction of the power flow",
                   "Under-frequency, by comparing the speed with the busbar frequency",
                   "Generator protection: in a healthy winding the current entering equals the "
                   "current leaving; a difference means current is escaping through a fault in the "
                   "winding or its connections, and the relay trips the breaker and de-excites the "
                   "machine quickly.\nKey words: differential protection, internal fault, "
                   "generator"},
              }},
             {"Steam boiler control and safety devices",
              "Design features and configuration of automatic control equipment and safety devices "
              "of the steam boiler",
              {},
              {
                  {"The flame of a running boiler burner goes out. What must the flame failure "
                   "device do?",
                   "Shut off the fuel to that burner within a few seconds",
                   "Re-ignite the burner at once with the igniter",
                   "Sound an alarm and leave the fuel valve open for a relight",
                   "Open the forced draught damper to full air flow",
                   "Boiler safety devices (class rules for oil-fired boilers): fuel sprayed into a "
                   "hot furnace without a flame forms an explosive mixture; the flame scanner and "
                   "its relay close the burner's fuel valves within seconds, and the furnace is "
                   "purged before any re-ignition.\nKey words: flame failure, flame scanner, fuel "
                   "shut-off"},
                  {"What does the low-low water level device of an auxiliary boiler do when it "
                   "acts?",
                   "Shuts off the fuel to the burner", "Starts the standby feed water pump",
                   "Opens the feed water regulating valve fully",
                   "Closes the main steam stop valve",
                   "Boiler safety devices (class rules): at the first low level an alarm sounds "
                   "(and the feed control acts); at the low-low level the burner is tripped, "
                   "because firing with the heating surfaces uncovered overheats the tubes. The "
                   "trip is reset by hand after the cause is found.\nKey words: low-low level, "
                   "burner trip, boiler protection"},
                  {"Which three measurements does three-element feed water control of a water-tube "
                   "boiler use?",
                   "Drum level, steam flow and feed water flow",
                   "Drum level, steam pressure and furnace pressure",
                   "Steam flow, fuel flow and combustion air flow",
                   "Drum level, feed temperature and steam temperature",
                   "Boiler control: drum level alone misleads at load changes (swell and shrink), "
                   "so steam flow acts as a feed-forward signal, feed flow as a fast inner loop, "
                   "and the level trims the result. This keeps the level steady through "
                   "manoeuvring.\nKey words: three-element control, swell, shrink"},
                  {"What does a boiler safety valve accumulation test prove?",
                   "The valves pass all the steam at full firing without the pressure rising more "
                   "than 10% over the approved working pressure",
                   "The valves lift at exactly their set pressure and reseat at the working "
                   "pressure",
                   "The easing gear works from a position outside the boiler room, where the "
                   "operator is safe from the discharge",
                   "The main steam stop valve closes tightly against full boiler pressure",
                   "Boiler safety valves (class rules): with the main stop valve closed and the "
                   "burners at full firing, the accumulation of pressure must stay within 10% of "
                   "the approved working pressure, proving the valves' total discharge capacity "
                   "matches the boiler's evaporation.\nKey words: accumulation test, safety valve, "
                   "relieving capacity"},
                  {"What does the oxygen trim of a boiler's combustion control do?",
                   "It adjusts the air-fuel ratio to keep a small, steady excess of air",
                   "It adds oxygen to the feed water so that the steam drum does not corrode "
                   "inside",
                   "It shuts off the burner whenever oxygen is found in the flue gas",
                   "It measures the oxygen in the boiler room to protect the crew",
                   "Boiler control: an oxygen analyser in the uptake trims the air damper so that "
                   "excess air stays just enough for complete combustion; too much air wastes heat "
                   "in the flue gas, too little gives smoke and soot.\nKey words: oxygen trim, "
                   "excess air, combustion control"},
                  {"What does the high steam pressure cut-out of an auxiliary boiler do?",
                   "It stops firing at a pressure below the safety valves' setting",
                   "It opens the safety valves before the pressure gets too high",
                   "It dumps steam to the condenser until the drum pressure has fallen back to "
                   "normal",
                   "It starts the feed pump to cool the water in the drum",
                   "Boiler safety devices: the burner control stops firing when steam pressure "
                   "reaches a limit set below the safety valve lifting pressure, so the valves "
                   "lift only if the control fails; firing restarts when pressure falls.\nKey "
                   "words: high pressure cut-out, burner, safety valve"},
                  {"Why must each burner's flame scanner be aimed so that it sees only its own "
                   "flame?",
                   "So that a failed flame is not hidden by the flame of another burner",
                   "So that it is not damaged by the radiant heat of the other burners' flames "
                   "nearby",
                   "So that it can measure the temperature of its own burner's flame",
                   "So that the igniter's spark does not switch off the burner",
                   "Boiler safety devices: in a multi-burner furnace a scanner that sees a "
                   "neighbour's flame would keep a burner's fuel on after its own flame failed; "
                   "scanners are sighted and tested for discrimination.\nKey words: flame scanner, "
                   "discrimination, flame failure"},
                  {"Why does the burner sequence of a boiler prove combustion air flow before "
                   "ignition is allowed?",
                   "Without air the fuel cannot burn and would fill the furnace",
                   "The air flow switch measures the steam pressure in the drum",
                   "The fan must run first to cool the flame scanner's electronics",
                   "The air flow is needed to open the main fuel valve mechanically",
                   "Boiler control: the forced draught fan running and an air flow or pressure "
                   "switch made are interlocks for purge and ignition; firing without air would "
                   "produce an explosive fuel vapour accumulation.\nKey words: air flow proving, "
                   "burner sequence, interlock"},
                  {"Why does an auxiliary boiler's burner control block firing when the heavy fuel "
                   "is too cold?",
                   "Thick fuel atomises badly, giving smoke and unburnt fuel in the furnace",
                   "Cold fuel would freeze the flame scanner's lens",
                   "Cold fuel raises the steam pressure far too quickly on lighting",
                   "The fuel pump cannot turn with cold fuel in it",
                   "Boiler control and safety devices: the burner needs fuel at the right "
                   "viscosity; a low temperature (or high viscosity) interlock prevents ignition "
                   "or trips the burner, since poorly atomised fuel can collect and explode on "
                   "reignition.\nKey words: fuel temperature interlock, atomisation, burner"},
                  {"Why must a boiler have two independent means of showing the water level?",
                   "A single gauge can fail or block, and the water level is vital to the boiler",
                   "One gauge shows the water level and the other shows the steam pressure in the "
                   "drum",
                   "One gauge is for the day and the other is lit for the night",
                   "The two gauges are averaged to give the true level in a seaway",
                   "Boiler safety devices (class rules): low water overheats tubes in minutes, so "
                   "two independent level indications (gauge glasses or a glass and a remote "
                   "indicator) are fitted, checked by blowing through, and compared.\nKey words: "
                   "water level gauges, boiler safety"},
              }},
             {"Control of electric motors",
              "Design features and configuration of operational control equipment for electric "
              "motors",
              {},
              {
                  {"Why does a variable frequency drive supplying an induction motor keep the "
                   "ratio of voltage to frequency about constant below rated speed?",
                   "To keep the magnetic flux, and so the available torque, constant",
                   "To keep the motor's slip constant, so that its speed does not vary",
                   "To keep the supply's power factor at unity at all speeds",
                   "To keep the motor's starting current equal to its rated current",
                   "Motor control: the flux of an induction motor is proportional to V/f; lowering "
                   "the frequency without lowering the voltage would saturate the core and "
                   "overheat it, while a low V/f weakens the torque. Above rated speed the voltage "
                   "is held and the flux falls (field weakening).\nKey words: variable frequency "
                   "drive, V/f, flux"},
                  {"A loaded three-phase induction motor loses one supply phase while running. "
                   "What happens, and what should protect it?",
                   "It keeps running, draws excess current and overheats; phase-failure or "
                   "overload protection trips it",
                   "It stops at once, since it cannot run on two phases; the no-volt release then "
                   "prevents a restart",
                   "It runs on at reduced speed with normal current, so no protection needs to act",
                   "It reverses direction; the reverse-power relay in the starter trips it",
                   "Motor protection: single phasing makes a running motor carry its load on two "
                   "lines with much higher current and unbalanced heating; it may not restart once "
                   "stopped. Thermal overload or phase-loss relays in the starter trip it before "
                   "the windings burn.\nKey words: single phasing, overload, phase failure"},
                  {"Why is a large bow thruster motor usually started through an auto-transformer "
                   "or soft starter rather than direct on line?",
                   "To limit the starting current so that the voltage dip does not upset other "
                   "consumers",
                   "To let the motor start against full propeller pitch without overheating its "
                   "windings or its starter",
                   "To make the motor run at a lower speed once it has started",
                   "To save the cost of the main circuit breaker in the switchboard",
                   "Motor control: direct-on-line starting draws six or more times the rated "
                   "current; for a large motor this dips the busbar voltage, can trip generators "
                   "or drop contactors. Reduced-voltage starting (with the thruster at zero pitch) "
                   "limits the current, and the power management system checks spare capacity "
                   "first.\nKey words: starting current, voltage dip, soft starter"},
                  {"Up to what temperature is a class F motor insulation designed to work?",
                   "155 °C", "130 °C", "180 °C", "105 °C",
                   "Motor design (IEC 60085 thermal classes): class A 105 °C, B 130 °C, F 155 °C, "
                   "H 180 °C; marine motors are often class F insulation used to class B "
                   "temperature rise, for a margin in hot engine rooms.\nKey words: insulation "
                   "class, class F, 155 °C"},
                  {"When a crane driven by a variable frequency drive lowers a heavy load, where "
                   "does the energy regenerated by the motor go?",
                   "Into the DC link, then to a braking resistor or back to the supply",
                   "Into the motor's own windings, which heat up and absorb all of it as losses",
                   "Into the brake drum, since the drive cannot accept any energy",
                   "Into the ship's batteries through the emergency switchboard",
                   "Motor control: the overhauling load drives the motor as a generator; the "
                   "energy raises the DC link voltage, and a chopper dumps it in a braking "
                   "resistor, or an active front end returns it to the network.\nKey words: "
                   "regenerative braking, braking resistor, DC link"},
                  {"Why are the anti-condensation heaters of large motors switched on when the "
                   "motors are stopped?",
                   "To keep the windings above the dew point so moisture does not settle",
                   "To keep the bearings' grease soft for the next start",
                   "To preheat the motor so that its starting current is lower",
                   "To dry out the oil in the motor's bearing housings",
                   "Motor control equipment: an idle motor cools and draws in damp air, and "
                   "condensation lowers the insulation resistance; heaters, switched on by the "
                   "starter's auxiliary contact when the motor stops, keep it dry.\nKey words: "
                   "anti-condensation heater, insulation resistance"},
                  {"How does a soft starter limit the starting current of an induction motor?",
                   "Thyristors ramp the voltage up from a reduced value",
                   "A resistor in the rotor circuit is cut out in several steps",
                   "The supply frequency is raised slowly from zero",
                   "The windings are connected in star for the whole run",
                   "Motor control: back-to-back thyristors in each phase control the voltage "
                   "applied, so the current and torque rise smoothly; at full voltage a bypass "
                   "contactor usually takes over. Starting torque is reduced with the voltage "
                   "squared.\nKey words: soft starter, thyristor, reduced voltage"},
                  {"Why does a reversing motor starter have electrical and mechanical interlocks "
                   "between its forward and reverse contactors?",
                   "Closing both at once would short-circuit two supply phases",
                   "Both contactors must close together to give full starting torque",
                   "The interlocks stop the motor from running in either direction",
                   "The interlocks make the motor change direction without stopping",
                   "Motor control: the reverse contactor swaps two phases; if both contactors "
                   "closed, two lines would be connected directly together. Auxiliary contacts in "
                   "each coil circuit and a mechanical link between the contactors make it "
                   "impossible.\nKey words: reversing starter, interlock, contactor"},
                  {"What does the thermistor protection built into a motor's windings detect that "
                   "a current-sensing overload relay may miss?",
                   "Overheating from poor cooling or high ambient at normal current",
                   "A short circuit between two of the motor's supply cables",
                   "An earth fault in the cable to the motor",
                   "A fall in the supply frequency of the network",
                   "Motor protection: thermistors (PTC) sense the winding temperature itself, so "
                   "they respond to a blocked fan, dirt, high ambient temperature or frequent "
                   "starting, which do not raise the running current.\nKey words: thermistor "
                   "protection, winding temperature"},
              }},
             {"High-voltage installations",
              "Design features of high-voltage installations",
              {},
              {
                  {"Why are the main generators of a large ship with electric propulsion built for "
                   "6.6 kV rather than 440 V?",
                   "For the same power, the current is lower, so cables and switchgear are smaller",
                   "A higher voltage makes the insulation resistance of the generator windings "
                   "higher",
                   "A higher voltage is safer to work on, because the switchgear is enclosed",
                   "The generators can run at a higher frequency at the higher voltage",
                   "High-voltage installations: power = √3 × V × I × power factor, so raising the "
                   "voltage 15 times cuts the current by the same factor; conductors, busbars and "
                   "breakers become smaller and the prospective short-circuit current stays within "
                   "what breakers can break.\nKey words: high voltage, current, fault level"},
                  {"Why is the neutral point of a ship's 6.6 kV generator often earthed through a "
                   "resistor?",
                   "To limit the earth fault current while letting the fault be detected",
                   "To raise the insulation resistance of the whole system to earth",
                   "To raise the earth fault current so that fuses blow more quickly",
                   "To provide a return path for the normal load current",
                   "High-voltage installations: a solidly earthed HV neutral would give huge earth "
                   "fault currents; an insulated one allows dangerous transient overvoltages. A "
                   "neutral earthing resistor limits the fault current to a small value and gives "
                   "a signal for the earth fault protection.\nKey words: neutral earthing "
                   "resistor, earth fault"},
                  {"An HV switchboard panel has been isolated and locked off for work. What is "
                   "done before anyone touches its conductors?",
                   "Prove them dead with an approved tester and connect the earthing",
                   "Measure the insulation resistance of the busbars with a 500 V tester",
                   "Wait two minutes for the capacitor charge to leak away by itself",
                   "Switch off the emergency generator so no back-feed is possible",
                   "HV safety (company safety rules and permit to work): after isolation and "
                   "locking, the conductors are tested dead with an approved HV tester (itself "
                   "proved before and after) and earthed by the earthing switch or portable "
                   "earths; only then is the permit issued for work.\nKey words: prove dead, "
                   "earthing, HV permit"},
                  {"After an insulation resistance test of a 6.6 kV motor with a 5 kV tester, why "
                   "is the winding earthed for some time before it is touched?",
                   "The winding's capacitance holds a dangerous charge after the test",
                   "The insulation needs time to cool after the test current has heated it",
                   "The earth connection resets the motor's thermal protection relay",
                   "The tester's reading is only valid once the winding is earthed",
                   "HV testing: a long cable and winding act as a capacitor charged to the test "
                   "voltage; the charge (and dielectric absorption, which can return after a brief "
                   "discharge) is drained by earthing for several times the test duration.\nKey "
                   "words: insulation test, capacitance, discharge"},
                  {"What is the polarisation index of the insulation of an HV machine?",
                   "The insulation resistance after 10 minutes divided by that after 1 minute",
                   "The insulation resistance after 1 minute divided by that after 10 minutes",
                   "The insulation resistance measured at 5 kV divided by that measured at 500 V",
                   "The insulation resistance when hot divided by that when cold",
                   "HV maintenance (IEEE 43 practice): clean dry insulation's resistance keeps "
                   "rising as it polarises, giving an index of 2 or more; moist or dirty "
                   "insulation leaks, so the reading barely rises and the index falls towards "
                   "1.\nKey words: polarisation index, insulation resistance"},
                  {"What do the interlocks between an HV circuit breaker and its earthing switch "
                   "prevent?",
                   "Earthing a live circuit, and closing the breaker on to an earthed one",
                   "Opening the breaker while the circuit is carrying its load",
                   "Testing the insulation of the outgoing cables while the breaker is racked out",
                   "Operating the breaker from the remote position in the control room",
                   "High-voltage installations: mechanical and electrical interlocks make the "
                   "earthing switch closable only with the breaker open (racked out) and the "
                   "circuit dead, and stop the breaker closing while the earth is on.\nKey words: "
                   "earthing switch, interlock, HV switchgear"},
                  {"What does partial discharge monitoring of HV machines and cables detect?",
                   "Insulation defects that are developing before they break down",
                   "Earth faults that have already tripped the protection",
                   "Overloads of the HV cables above their rated continuous current",
                   "Harmonics produced by the frequency converters",
                   "High-voltage installations: small discharges in voids, surface tracking or "
                   "delamination of HV insulation grow over time; monitoring them online shows "
                   "deterioration trends so the machine or cable can be repaired before "
                   "failure.\nKey words: partial discharge, HV insulation, condition monitoring"},
                  {"Why are stress cones or stress-control sleeves fitted at the terminations of "
                   "screened HV cables?",
                   "To control the electric field where the screen ends and prevent discharges",
                   "To take the mechanical strain of the cable's weight off the conductor at the "
                   "terminal",
                   "To seal the cable against sea water entering along its armouring",
                   "To earth the conductor when the cable is disconnected",
                   "High-voltage installations: where the earthed screen is cut back, the field "
                   "concentrates at its edge; a stress cone spreads it, so the insulation and air "
                   "near the termination are not overstressed.\nKey words: cable termination, "
                   "stress cone, electric field"},
                  {"Why is an HV circuit breaker withdrawn (racked out) to the isolated position "
                   "before work on its circuit?",
                   "It gives a visible gap that can be locked, so the circuit cannot be energised",
                   "It discharges the cable's capacitance safely through the breaker's own "
                   "contacts",
                   "It allows the breaker to be tested on load while the circuit is worked on",
                   "It resets the protection relays so they are ready for the next start",
                   "High-voltage installations: an open breaker can be closed by mistake; racking "
                   "it out separates it from the busbar with shutters closed over the contacts, "
                   "which are locked, before the circuit is proved dead and earthed.\nKey words: "
                   "racking out, isolation, HV breaker"},
                  {"Why are HV cables built with an earthed metallic screen around the insulation?",
                   "It confines the electric field and carries earth fault current safely",
                   "It makes the cable stiff enough to be laid in the ship without any support "
                   "trays",
                   "It protects the conductor from overheating at full load current",
                   "It allows the cable to be run through tanks holding fuel oil",
                   "High-voltage installations: the screen keeps the field evenly within the "
                   "insulation (avoiding surface discharges), makes the outside safe to touch and "
                   "provides a path for fault current so protection operates.\nKey words: cable "
                   "screen, electric field, HV cable"},
                  {"What is a sanction-for-test document in high-voltage work?",
                   "An authorisation for testing that may need earths removed or equipment "
                   "energised",
                   "A certificate that the HV switchboard passed its factory test",
                   "A form that lets any engineer officer test HV equipment without needing a "
                   "permit",
                   "The record of insulation values kept for class surveys",
                   "High-voltage installations (company HV safety rules): work and testing are "
                   "controlled by separate documents; a sanction for test is issued when a test "
                   "requires conditions a permit to work forbids, and other permits on the circuit "
                   "are cancelled or suspended first.\nKey words: sanction for test, HV safety "
                   "documents, permit"},
              }},
             {"Hydraulic and pneumatic control",
              "Features of hydraulic and pneumatic control equipment",
              {},
              {
                  {"What is the standard signal range of pneumatic control instruments?",
                   "0.2 to 1.0 bar (3 to 15 psi)", "0 to 1.0 bar (0 to 15 psi)",
                   "0.4 to 2.0 bar (6 to 30 psi)", "0.2 to 7.0 bar (3 to 100 psi)",
                   "Pneumatic control: transmitters and controllers use 0.2 to 1.0 bar gauge (3 to "
                   "15 psi); the live zero of 0.2 bar tells a true zero reading from a lost air "
                   "supply or broken line, as 4 mA does for a 4 to 20 mA loop.\nKey words: "
                   "pneumatic signal, 0.2 to 1.0 bar, live zero"},
                  {"Why is control air dried and filtered more carefully than working air?",
                   "Water and oil block or corrode the small orifices and nozzles of the "
                   "instruments",
                   "Dry air is denser, so the instruments respond faster to a change",
                   "Moist air raises the supply pressure above the pressure the instruments are "
                   "rated for",
                   "Filtering reduces the noise of the air exhausting from the positioners",
                   "Pneumatic control: nozzle-flapper units and positioners have orifices of "
                   "fractions of a millimetre; condensate, oil and rust stick or block them and "
                   "cause erratic control. Control air passes through a dryer and fine filters, "
                   "and its dew point is watched.\nKey words: control air, air dryer, orifice"},
                  {"Why is a hydraulic accumulator pre-charged with nitrogen rather than "
                   "compressed air?",
                   "Oxygen with oil under pressure can ignite, and it oxidises the oil",
                   "Nitrogen dissolves in the oil and improves its lubricating properties",
                   "Nitrogen is compressed more easily, so the accumulator stores more energy",
                   "Air would freeze in the accumulator when the pressure is released",
                   "Hydraulic systems: a gas charge stores energy as oil compresses it. With air, "
                   "oxygen and oil mist under high pressure risk a diesel-type ignition and "
                   "oxidation of the oil, so dry nitrogen is used; the pre-charge is checked with "
                   "the oil side at zero pressure.\nKey words: accumulator, nitrogen, pre-charge"},
                  {"Why do hydraulic servo and proportional valves need much cleaner oil than "
                   "plain directional valves?",
                   "Their very small clearances jam or wear with fine particles",
                   "Their solenoids overheat when the oil contains any water at all",
                   "They work at a higher pressure, which dirty oil cannot reach",
                   "They are cooled by the oil, which dirt makes too thick to flow",
                   "Hydraulic control: spools of servo valves fit within a few micrometres, and "
                   "their pilot stages have small nozzles; silt-sized particles cause sticking, "
                   "drift and wear. Fine filtration and regular oil cleanliness checks (ISO 4406 "
                   "code) protect them.\nKey words: servo valve, cleanliness, filtration"},
                  {"What does the positioner on a pneumatically operated control valve do?",
                   "Compares the signal with the stem position and sets the actuator pressure to "
                   "match",
                   "Limits the air pressure to the actuator so that its diaphragm cannot burst at "
                   "full signal",
                   "Changes the valve's flow characteristic from linear to equal percentage",
                   "Holds the valve in its last position when the control signal is lost",
                   "Pneumatic control: friction in the gland and forces from the process make the "
                   "stem lag the signal; the positioner measures the stem position and feeds the "
                   "actuator as much air as needed to reach the position the signal calls "
                   "for.\nKey words: valve positioner, actuator, stem position"},
                  {"Why is the oil of a hydraulic control system kept within its temperature "
                   "range?",
                   "Hot oil thins and leaks past seals, cold oil is sluggish and sticky",
                   "Hot oil foams and so raises the working pressure of the whole system too high",
                   "Cold oil conducts electricity and disturbs the solenoid valves",
                   "The oil's density, not its viscosity, changes with temperature",
                   "Hydraulic control: viscosity falls as oil warms, increasing internal leakage, "
                   "wear and loss of control accuracy, and oxidation speeds up; cold, thick oil "
                   "causes slow response and pump cavitation. Heaters and coolers keep it in "
                   "range.\nKey words: hydraulic oil, viscosity, temperature"},
                  {"What is the advantage of a pressure-compensated variable-displacement pump in "
                   "a hydraulic system?",
                   "It delivers only the flow needed, so less power turns into heat",
                   "It delivers a fixed flow, whatever the pressure in the system",
                   "It needs no relief valve, since it can never exceed its rating",
                   "It runs in both directions to reverse the hydraulic actuators",
                   "Hydraulic control: the pump reduces its stroke as system pressure reaches the "
                   "compensator setting, so at standstill it delivers only leakage flow; a fixed "
                   "pump would pass its full flow over the relief valve as heat. A relief valve is "
                   "still fitted.\nKey words: variable displacement pump, pressure compensator"},
                  {"Why is air bled from a hydraulic system after maintenance?",
                   "Trapped air makes the actuators spongy and erratic and damages the oil",
                   "Air in the oil raises its viscosity and makes the pump overload",
                   "The air would be pumped into the tank and pressurise it to bursting",
                   "Air stops the oil cooler from working by blocking its water side",
                   "Hydraulic control: air compresses, so actuators move unevenly and lose "
                   "stiffness; bubbles collapsing under pressure cause noise, heating and "
                   "oxidation of the oil (diesel effect).\nKey words: air in hydraulic oil, "
                   "bleeding"},
                  {"Why is the return filter of a hydraulic system fitted with a bypass valve and "
                   "a clogging indicator?",
                   "So a blocked element is shown and does not burst or starve the system",
                   "So the oil can be filtered twice when it is very dirty",
                   "So the oil returns to the tank faster when it is cold",
                   "So that the filter element can be changed while the pumps are running at full "
                   "pressure",
                   "Hydraulic control: as the element loads with dirt, the pressure drop rises; "
                   "the indicator warns that it needs changing, and the bypass opens before the "
                   "element collapses, letting unfiltered oil through only until it is "
                   "renewed.\nKey words: return filter, bypass, clogging indicator"},
                  {"Why are hydraulic hoses renewed at set intervals even when no damage is "
                   "visible?",
                   "The rubber ages inside and a hose can burst without warning",
                   "New hoses raise the pressure the pump can deliver",
                   "Old hoses change the viscosity of the hydraulic oil",
                   "Hoses shrink with age until the crimped couplings come apart",
                   "Hydraulic control: hose materials degrade with heat, ozone, pressure cycles "
                   "and oil, often from the inside; makers give a service life, and a burst hose "
                   "sprays oil at high pressure, a fire and injection hazard.\nKey words: "
                   "hydraulic hose, service life, burst"},
                  {"What does a proportional valve in a hydraulic control system do?",
                   "It varies flow or pressure in proportion to an electrical input signal",
                   "It shares the oil flow equally between two actuators at all loads and speeds",
                   "It opens fully whenever the pressure reaches its setting",
                   "It keeps the oil temperature proportional to the load",
                   "Hydraulic control: a proportional solenoid positions the spool according to "
                   "the command current, giving smooth, variable speed or force (for example in "
                   "cranes and steering gear), unlike an on-off directional valve.\nKey words: "
                   "proportional valve, electro-hydraulic control"},
              }},
         }},
        // F2-C6 "Manage troubleshooting, restoration of electrical and electronic control
        // equipment to operating": the table's competence "... to operating condition".
        {"engmanc6",
         "A-III/2",
         {},
         {
             {"Troubleshooting electrical and control equipment",
              "Troubleshooting electrical and electronic control equipment",
              {},
              {
                  {"On an insulated 440 V three-phase system, one earth lamp goes dark while the "
                   "other two glow brighter. What does this show?",
                   "An earth fault on the phase whose lamp is dark",
                   "An earth fault on both phases whose lamps are bright",
                   "An open circuit in the phase whose lamp is dark",
                   "A blown lamp, since a healthy system shows no change",
                   "Electrical troubleshooting: each earth lamp sits between a phase and earth; an "
                   "earth fault puts its phase at earth potential, so its lamp dims or goes out "
                   "and the others see line voltage and brighten. The insulation monitor shows the "
                   "same as a fall in resistance.\nKey words: earth lamps, earth fault, insulated "
                   "system"},
                  {"Why is an earth fault on an insulated 440 V system found and cleared promptly, "
                   "although the system goes on running with it?",
                   "A second earth fault on another phase makes a short circuit and trips services",
                   "The earth fault current overloads the generator's stator windings within a few "
                   "hours",
                   "The insulation monitor switches the system off automatically after one watch",
                   "A single earth fault doubles the voltage on the other two phases at once",
                   "Electrical troubleshooting: an insulated system keeps supplying essential "
                   "services with one earth fault, which is its advantage, but a second fault on "
                   "another phase forms a phase-to-phase short circuit through the hull, tripping "
                   "both circuits. The phases rise towards line voltage to earth, stressing "
                   "insulation.\nKey words: insulated system, second earth fault"},
                  {"A brushless generator that has stood idle for months runs up to speed but "
                   "builds up no voltage. What is the usual cause and remedy?",
                   "Lost residual magnetism; the exciter field is flashed from a DC source",
                   "A worn governor; the speed setting is raised well above the generator's rated "
                   "speed",
                   "Low insulation; the generator is run at full load to dry it out",
                   "Wrong phase sequence; two of the output cables are swapped over",
                   "Electrical troubleshooting: a self-excited generator needs residual magnetism "
                   "in its exciter to start building up voltage; after long idleness, heavy shock "
                   "or a fault it may be lost, and briefly applying a battery to the exciter field "
                   "(as the maker prescribes) restores it.\nKey words: residual magnetism, field "
                   "flashing, voltage build-up"},
                  {"An AC contactor hums loudly and chatters when it is closed. What is a likely "
                   "cause?",
                   "Dirty pole faces, a broken shading ring or a low coil voltage",
                   "The main contacts are worn and need their tips filed smooth",
                   "The overload relay is set too high for the motor's full-load current",
                   "The motor it feeds is running with too little load on the shaft",
                   "Control equipment troubleshooting: an AC magnet holds steadily only if its "
                   "faces meet cleanly and the shading ring keeps flux through each current zero; "
                   "dirt, a cracked ring or too low a coil voltage make it vibrate, overheat the "
                   "coil and burn the contacts.\nKey words: contactor, shading ring, chatter"},
                  {"A ventilation fan motor runs hot although its current is normal. What is the "
                   "most likely cause?",
                   "Its cooling is poor: a dirty frame, blocked air path or damaged cooling fan",
                   "Its supply voltage is 5% above the rated value on all three phases",
                   "Its overload relay has been set slightly below its full-load current",
                   "Its insulation resistance is higher than the value it had when new",
                   "Electrical troubleshooting: with normal current the losses are normal, so the "
                   "heat is not being removed; dirt on the fins, a broken cooling fan or blocked "
                   "vents raise winding temperature and shorten insulation life.\nKey words: motor "
                   "overheating, cooling, normal current"},
                  {"After a long idle period in humid weather, a motor's insulation resistance "
                   "reads very low. What does the chief engineer decide?",
                   "Dry the windings out and test again before the motor is run",
                   "Run it at full load, since the heat will dry it in service",
                   "Renew the motor, since low insulation resistance can never be restored on "
                   "board",
                   "Ignore the reading, since damp insulation reads low anyway",
                   "Electrical troubleshooting: moisture lowers insulation resistance; starting a "
                   "damp motor risks a breakdown to earth. The winding is dried with heaters, warm "
                   "air or a low-voltage current, and the insulation and polarisation index are "
                   "retested.\nKey words: insulation resistance, drying out, motor"},
                  {"A fuse in a control circuit blows each time the circuit is switched on. What "
                   "is done?",
                   "Find and clear the short or earth fault in that circuit",
                   "Fit a fuse of a higher current rating so that it stops blowing when switched "
                   "on",
                   "Bridge the fuse with wire until the next port",
                   "Change the fuse for one of a slower type each time",
                   "Control equipment troubleshooting: a fuse that blows at once shows a fault "
                   "current; the circuit is isolated and tested in sections (insulation and "
                   "continuity) to find the fault. A larger fuse or a bridge removes the "
                   "protection and risks fire.\nKey words: fuse, short circuit, fault finding"},
                  {"A generator's voltage swings up and down steadily while its speed stays "
                   "constant. Where is the fault most likely?",
                   "In the AVR or its voltage sensing and excitation circuits",
                   "In the governor or the fuel rack linkage of the prime mover driving it",
                   "In the preferential trip relays of the main switchboard",
                   "In the reverse power relay of the generator's breaker",
                   "Generator troubleshooting: with steady speed, a voltage that hunts points to "
                   "the excitation control: AVR stability setting, a loose sensing connection, or "
                   "faulty rectifier diodes on the rotating exciter.\nKey words: AVR, voltage "
                   "hunting, excitation"},
                  {"A feeder breaker trips instantly each time it is closed. What does the chief "
                   "engineer require?",
                   "Stop reclosing it and find the fault on the feeder by testing",
                   "Close it again and again until the fault burns itself clear of the cable",
                   "Raise the breaker's instantaneous trip setting to the maximum",
                   "Feed the circuit from another breaker with a higher rating",
                   "Electrical troubleshooting: an instantaneous trip means a short circuit or "
                   "heavy fault; reclosing on it stresses the breaker and cables and can cause "
                   "fire. The feeder is isolated and tested in sections (insulation, continuity) "
                   "until the fault is found.\nKey words: breaker trip, short circuit, fault "
                   "finding"},
                  {"An earth fault on a deck lighting circuit appears whenever the decks are "
                   "washed and clears when they dry. Where is the fault most likely?",
                   "Water entering a deck light fitting or junction box",
                   "A fault in the main generator's stator winding",
                   "A loose connection somewhere in the engine-room lighting distribution board",
                   "The insulation monitor itself giving false readings",
                   "Electrical troubleshooting: a fault that follows wetting points to an exposed "
                   "fitting with a failed gasket, cracked glass or gland; the circuit's fittings "
                   "are opened, dried and resealed to the right IP rating.\nKey words: "
                   "intermittent earth fault, deck lighting, water ingress"},
                  {"The winding resistances of a three-phase motor's phases differ noticeably. "
                   "What does this indicate?",
                   "Shorted turns or a poor joint in the winding with the odd value",
                   "A normal difference, since phases are never wound alike",
                   "A low insulation resistance between the windings and the motor frame",
                   "A fault in the motor's cooling fan or its bearings",
                   "Electrical troubleshooting: the phases of a healthy winding match closely; a "
                   "low value suggests shorted turns, a high one a loose or burnt connection. A "
                   "low-resistance ohmmeter is used, with temperature noted.\nKey words: winding "
                   "resistance, shorted turns, motor test"},
                  {"Two generators in parallel share the reactive load well, but one takes much "
                   "more kW than the other. Where is the fault?",
                   "In the governor settings or speed droop of the sets",
                   "In the excitation (AVR) of the heavily loaded set",
                   "In the preferential trip relays of the switchboard",
                   "In the current transformers feeding the two kW meters only",
                   "Generator troubleshooting: active load sharing depends on the prime movers' "
                   "governors; unequal droop or a faulty actuator makes one set take more; the "
                   "excitation affects only reactive sharing.\nKey words: active load sharing, "
                   "governor, droop"},
              }},
             {"Function tests of equipment and safety devices",
              "Function tests of electrical and electronic control equipment and safety devices",
              {},
              {
                  {"How does the chief engineer best prove the automatic start and connection of "
                   "the emergency generator?",
                   "Cut the supply to the emergency switchboard and time the start and connection",
                   "Start the generator by hand and close its breaker on to the emergency "
                   "switchboard",
                   "Run the generator off load for an hour and check its voltage and frequency",
                   "Check the starting battery voltage and the date of the last service",
                   "Emergency power testing (SOLAS II-1 regulation 43 calls for periodic testing "
                   "of the complete emergency system, including the automatic starting "
                   "arrangements): only a simulated loss of the main supply proves the detection, "
                   "start, voltage build-up and automatic connection as in a real blackout.\nKey "
                   "words: emergency generator, automatic start, function test"},
                  {"How is the insulation (earth fault) monitor of the 440 V switchboard "
                   "function-tested?",
                   "By connecting a known test resistance between a phase and earth",
                   "By pressing the lamp test button and checking that all the earth lamps light "
                   "up",
                   "By measuring the insulation of each feeder with a 500 V tester",
                   "By opening the generator breaker and checking the reading falls",
                   "Electrical function tests: the monitor's own test (or a test resistor of known "
                   "value applied from a phase to earth) makes a real earth fault current flow, so "
                   "the measuring circuit, the reading and the alarm at the set value are all "
                   "proved.\nKey words: insulation monitor, earth fault, test resistance"},
                  {"What does a secondary injection test of a generator breaker's protection relay "
                   "prove?",
                   "That the relay trips at its set current and time when test current is fed to "
                   "it",
                   "That the generator's windings can carry the full short-circuit fault current "
                   "without damage",
                   "That the breaker's main contacts have a low enough resistance when closed",
                   "That the current transformers have the correct ratio and polarity",
                   "Protection testing: a test set feeds current into the relay's inputs (in place "
                   "of the current transformers) and the tripping current and time are checked "
                   "against the settings; primary injection, through the current transformers, "
                   "also proves them.\nKey words: secondary injection, protection relay, trip "
                   "setting"},
                  {"How is the automatic start of a standby lubricating oil pump proved during a "
                   "function test?",
                   "Lower the pressure at the pressure switch and check that the standby starts",
                   "Stop the running pump at its starter with the engine running and watch the "
                   "pressure on the gauge",
                   "Press the standby pump's start button and listen for it to run",
                   "Read the pump's running hours to see that it has started recently",
                   "Function tests: bleeding the pressure at the switch's test cock, with the "
                   "engine safe, proves switch, setting, wiring and starter together, and shows "
                   "the standby starts before the low pressure alarm and shutdown act; tripping "
                   "the running pump in service risks the engine.\nKey words: standby pump, "
                   "automatic start, pressure switch"},
                  {"A safety device of the main engine is found faulty and has to be bypassed "
                   "until spares arrive. What does the chief engineer do?",
                   "Record the bypass, inform the master and the watch, add checks and repair it "
                   "soon",
                   "Bypass it quietly, since the watchkeepers would only be worried by the news of "
                   "it",
                   "Bypass it and reset the alarm limits of the other channels to cover for it",
                   "Keep it bypassed until the next dry-docking, when class will inspect it",
                   "Safety management (ISM Code 10, maintenance, and the company's procedure for "
                   "overriding safety devices): an inhibited protection is recorded, its risk "
                   "assessed and made known, compensating checks put in place, and the defect "
                   "repaired and tested as soon as possible.\nKey words: bypass, safety device, "
                   "ISM Code"},
                  {"What does a function test of the main switchboard's preferential trips prove?",
                   "Non-essential loads are shed in stages when a generator is overloaded",
                   "Essential loads restart automatically, one after another in sequence, after a "
                   "blackout",
                   "The generators share the load in proportion to their ratings",
                   "The breakers open when the busbar voltage falls below its limit",
                   "Function tests: the preferential trip relay, set below the generator's "
                   "overload trip, sheds non-essential consumers (air conditioning, galley, deck "
                   "machinery) in stages so the generator keeps essential services; the test "
                   "checks the settings, the time delays and each trip.\nKey words: preferential "
                   "trip, non-essential load, overload"},
                  {"Why is the main engine's emergency stop tested from each position where one is "
                   "fitted?",
                   "It must act through its own circuit, independent of the remote control system",
                   "It is the only practical way to check that the cylinder starting air valves "
                   "are tight",
                   "The bridge position works only when the engine room has been told",
                   "Each test recalibrates the governor's speed setting to the rated speed",
                   "Function tests (SOLAS II-1/31 and class rules on machinery control): the "
                   "emergency stop is independent of the normal control system, so that a control "
                   "failure cannot prevent stopping; each button and its wiring to the shutdown "
                   "device is proved.\nKey words: emergency stop, independent circuit, function "
                   "test"},
                  {"When the engineers' alarm required by SOLAS Chapter II-1, regulation 38 is "
                   "function-tested, what is checked?",
                   "That it sounds clearly in the engineers' accommodation when operated",
                   "That it stops the main engine automatically when it has not been answered in "
                   "time",
                   "That it switches the ship's lighting over to the emergency supply",
                   "That it opens the CO2 release cabinet in the engine control room",
                   "SOLAS II-1/38: an engineers' alarm, operated from the engine control room or "
                   "manoeuvring platform, is clearly audible in the engineers' accommodation, so "
                   "the engineer on watch can call help; the test confirms it is heard in each "
                   "cabin.\nKey words: engineers' alarm, SOLAS II-1/38"},
                  {"How is an engine-room bilge well high-level alarm function-tested?",
                   "By making the sensor act (lift the float or fill the well) and checking every "
                   "alarm point",
                   "By pressing the alarm panel's test button for that channel",
                   "By measuring the resistance of the float switch's cable from the alarm cabinet",
                   "By checking the date of the sensor's last calibration",
                   "Function tests: the sensor itself is made to act, and the alarm is confirmed "
                   "at the machinery alarm panel, on the bridge and in the duty engineer's cabin "
                   "(for periodically unattended machinery spaces), so the whole chain is "
                   "proved.\nKey words: bilge alarm, function test, UMS"},
                  {"How is a smoke detector of the engine-room fire detection system "
                   "function-tested?",
                   "With test smoke or aerosol at the head, checking the panel shows the right "
                   "zone",
                   "By pressing the detector's head firmly with a rod until the panel gives an "
                   "alarm",
                   "By heating the detector with a naked flame until it responds",
                   "By disconnecting the detector so that the panel shows a fault",
                   "Function tests (SOLAS II-2/7.3.2, periodic testing of fixed fire detection "
                   "systems): detectors are tested with equipment producing smoke or aerosol "
                   "particles (or hot air for heat detectors) in the right range, so the sensing "
                   "element, the loop and the zone indication are all checked.\nKey words: smoke "
                   "detector, function test, fire detection"},
                  {"How is the blackout recovery of the power management system proved?",
                   "By a planned blackout test, checking automatic start, connection and "
                   "sequential restart",
                   "By starting the standby generator by hand and then closing its breaker on to "
                   "the busbar",
                   "By reading the last blackout's times from the alarm log",
                   "By checking the generators' running hours in the PMS",
                   "Function tests: with precautions agreed with the bridge (in port or in a safe "
                   "area), tripping the running generator shows whether the standby starts, "
                   "connects within the required time and restarts essential consumers in "
                   "sequence.\nKey words: blackout test, power management, standby generator"},
                  {"How is a main engine oil mist detector function-tested?",
                   "With the maker's test device or test smoke at the sensor, checking alarm and "
                   "slowdown",
                   "By opening a crankcase door while the engine is running at full sea speed",
                   "By pressing the detector's reset button and watching the display",
                   "By reading the detector's last calibration date from its label",
                   "Function tests (SOLAS II-1/47.2 and the maker's instructions): a known opacity "
                   "(test filter, test gas or smoke) at the measuring head proves the sensing, the "
                   "alarm and the slowdown or shutdown output.\nKey words: oil mist detector, "
                   "function test"},
                  {"Before a generator overhauled in port is put back on the busbar, why are its "
                   "governor and overspeed trip tested?",
                   "So it cannot run away if its load is lost suddenly",
                   "So its kW meter reads correctly on the switchboard",
                   "So its AVR builds up voltage at a lower speed",
                   "So its running hours counter restarts at zero",
                   "Function tests: after an overhaul the speed control and the overspeed trip are "
                   "proved, since a sudden loss of load with a sticking governor is the case the "
                   "trip exists for; load tests then check stable sharing.\nKey words: governor, "
                   "overspeed trip, generator test"},
                  {"Why is the emergency generator run on load from time to time, not only started "
                   "and run off load?",
                   "It proves the set carries the emergency load and burns off light-load deposits",
                   "Off-load running damages the generator's windings at once",
                   "The governor works only when the generator is loaded",
                   "Class requires the emergency generator to run at its full load every single "
                   "week",
                   "Function tests: an off-load run shows only that the engine starts; loading it "
                   "(on the emergency switchboard or a load bank) proves voltage and frequency "
                   "under load and burns off the deposits that build up at light load.\nKey words: "
                   "emergency generator, load test"},
                  {"Why are the results of function tests of safety devices recorded in the "
                   "planned maintenance system?",
                   "To prove they were done and to show trends such as drifting set points",
                   "Because the devices stop working if the tests are not recorded in the system",
                   "So the maker can charge for the tests at the next service visit",
                   "To replace the need for any class survey of the devices",
                   "Function tests (ISM Code 10): records with date, result and set value show the "
                   "tests were made as planned and reveal gradual changes (a switch acting later "
                   "each time) before it fails; class and auditors review them.\nKey words: test "
                   "records, planned maintenance, trends"},
              }},
             {"Troubleshooting monitoring systems",
              "Troubleshooting monitoring systems",
              {},
              {
                  {"The 4-20 mA channel of a fuel pressure transmitter reads 0 mA on the alarm "
                   "system, while the local gauge shows normal pressure. What is the likely fault?",
                   "A break in the loop wiring or loss of the loop supply",
                   "The fuel pressure has fallen to zero at the engine",
                   "The transmitter has been over-ranged by a pressure surge in the line",
                   "The alarm system's display has lost its scaling",
                   "Monitoring systems: a live-zero loop never carries less than about 4 mA while "
                   "it is healthy, so 0 mA means no current flows: an open circuit, blown fuse or "
                   "dead transmitter. A good system shows it as a sensor fault rather than as zero "
                   "pressure.\nKey words: 4-20 mA, open circuit, sensor fault"},
                  {"A Pt100 resistance temperature sensor of the alarm system suddenly reads far "
                   "above its range. What is the most likely cause?",
                   "An open circuit in the sensor element or its wiring",
                   "A short circuit between the two sensor wires at the terminal box",
                   "A drop in the 24 V supply to the alarm system",
                   "A real overheating that the other sensors missed",
                   "Monitoring systems: a Pt100's resistance rises with temperature, so an open "
                   "circuit (infinite resistance) reads as a very high temperature, and a short "
                   "circuit as a very low one; the sensor and wiring are checked with a multimeter "
                   "against the Pt100 table.\nKey words: Pt100, open circuit, resistance "
                   "thermometer"},
                  {"Why must a thermocouple be connected to its monitoring unit with compensating "
                   "cable of the matching type?",
                   "Other metals make extra junctions that add errors",
                   "Ordinary cable cannot carry the thermocouple's current",
                   "Compensating cable screens out the electrical noise",
                   "The cable's resistance sets the thermocouple's range",
                   "Monitoring systems: a thermocouple's EMF depends on the temperature difference "
                   "between its hot junction and the cold junction at the instrument; wiring of "
                   "other metals creates new junctions at the terminals whose temperature adds an "
                   "error. Compensating cable carries the junction to the instrument.\nKey words: "
                   "thermocouple, compensating cable, cold junction"},
                  {"All the channels of one input card of the machinery alarm system show sensor "
                   "faults at the same moment. What is checked first?",
                   "The input card and its power supply",
                   "Each sensor connected to that card in turn",
                   "The set points of each channel on the card",
                   "The alarm printer and the log computer",
                   "Troubleshooting monitoring systems: many simultaneous faults sharing one piece "
                   "of hardware point to that common part (card, fuse, power supply, network "
                   "link), not to all the sensors failing at once. Look for the common cause "
                   "before the individual ones.\nKey words: common cause, input card, fault "
                   "finding"},
                  {"The 24 V DC supply of the monitoring system shows an earth fault and several "
                   "readings are erratic. How is the fault located?",
                   "Disconnect the outgoing circuits one at a time until the indication clears",
                   "Renew the sensors with erratic readings, beginning with the oldest one fitted",
                   "Earth the negative pole firmly so that the system becomes stable",
                   "Switch the supply off and on again to clear the earth indication",
                   "Troubleshooting: on an insulated DC system the earth fault monitor shows only "
                   "that a fault exists; isolating the branches in turn (where safe) shows which "
                   "circuit carries it, and the search is narrowed within that circuit. Earthing a "
                   "pole deliberately would make a second fault a short circuit.\nKey words: earth "
                   "fault, DC supply, fault location"},
                  {"At full load, an exhaust gas thermocouple reads about the engine-room "
                   "temperature. What is a likely cause?",
                   "A short circuit in its cable, forming a new junction near the instrument",
                   "An open circuit in the thermocouple element, which always makes it read "
                   "ambient",
                   "Too high a gas temperature, beyond the thermocouple's range",
                   "Fouling of the exhaust valve of that cylinder by carbon",
                   "Monitoring troubleshooting: a short between the two legs makes the measuring "
                   "junction the point of the short, so the reading is the temperature there "
                   "(often engine-room ambient). An open circuit usually gives a burnout (upscale "
                   "or fault) indication.\nKey words: thermocouple, short circuit, false reading"},
                  {"How is the calibration of a pressure transmitter of the monitoring system "
                   "checked on board?",
                   "By applying known pressures and comparing its output at several points",
                   "By comparing its reading with that of the next transmitter fitted on the same "
                   "line",
                   "By measuring the resistance of its loop wiring with a multimeter",
                   "By checking that it reads zero when the system is shut down",
                   "Monitoring troubleshooting: a calibrator (hand pump with reference gauge or "
                   "dead-weight tester) applies known pressures across the range; the output (e.g. "
                   "4-20 mA) is compared at each point to find zero and span errors, which are "
                   "then adjusted.\nKey words: calibration, pressure transmitter, zero and span"},
                  {"Why are some machinery alarms, such as low lubricating oil pressure, inhibited "
                   "automatically while an engine is stopped?",
                   "So values normal at standstill do not raise false alarms",
                   "So that the sensors wear less while the engine is stopped for long periods",
                   "So the alarm system's power supply can be switched off",
                   "So that engineers cannot test the alarms at standstill",
                   "Monitoring systems: many limits only make sense with the machine running; the "
                   "inhibit is released automatically when the engine runs (often after a delay), "
                   "so the alarm list shows only real faults. An inhibit that fails to release is "
                   "itself a fault to look for.\nKey words: alarm inhibition, standstill, nuisance "
                   "alarms"},
                  {"Two redundant temperature sensors of the same point disagree by several "
                   "degrees. How does the engineer find the faulty one?",
                   "Compare both with a calibrated reference or local instrument",
                   "Trust the higher reading, since a failing sensor can only ever read low",
                   "Average the two and set the alarm limits to match the result",
                   "Disconnect both until the maker's engineer comes aboard",
                   "Monitoring troubleshooting: a deviation alarm tells that one of the pair is "
                   "wrong but not which; a check against an independent, calibrated reference "
                   "shows the faulty one, which is then tested and replaced.\nKey words: redundant "
                   "sensors, deviation, calibration"},
                  {"After a blackout, why does the chief engineer study the alarm and event log of "
                   "the monitoring system?",
                   "To find the order of events and the first fault that started it",
                   "To delete the old alarms so that the list is clear for the engineer of the "
                   "next watch",
                   "To count how many alarms there were for the monthly report",
                   "To prove that the watch engineer acknowledged every alarm",
                   "Monitoring systems: a blackout floods the list with consequential alarms; the "
                   "time-stamped log shows what happened first (for example a fuel pressure drop "
                   "before the generator trip), which points to the root cause.\nKey words: event "
                   "log, first-up alarm, root cause"},
                  {"Several analogue sensor readings jump whenever a large frequency-converter "
                   "drive runs. What is the likely cause?",
                   "Electrical interference on poorly screened or badly routed signal cables",
                   "The sensors are measuring the real process changes that the drive causes in "
                   "the plant",
                   "The drive lowers the monitoring system's supply voltage to zero",
                   "The sensors are being powered by the drive's DC link",
                   "Monitoring troubleshooting: fast switching in drives couples noise into signal "
                   "cables run alongside power cables; screened twisted pairs, screens earthed as "
                   "designed (usually at one end) and separate routing remove it.\nKey words: "
                   "electrical interference, screening, signal cable"},
                  {"A pressure-type level transmitter on a tank reads wrongly after the tank is "
                   "filled with a much lighter oil. Why?",
                   "It measures hydrostatic head, so the level depends on the density set",
                   "Lighter oil does not conduct the transmitter's electrical signal to the "
                   "monitoring system",
                   "The lighter oil evaporates and fills the transmitter's line",
                   "The transmitter measures temperature, which lighter oil changes",
                   "Monitoring systems: pressure at the tank bottom = ρ g h; with a lower density, "
                   "the same level gives less pressure, so the indicated level reads low unless "
                   "the density setting is changed.\nKey words: hydrostatic level, density, tank "
                   "gauging"},
                  {"Why does the monitoring system alarm on a cylinder's exhaust temperature "
                   "deviation from the mean as well as on a high value?",
                   "A deviation shows a fault in one unit at any load",
                   "The mean is always higher than the alarm limit",
                   "High limits are not allowed by the class rules",
                   "A deviation alarm needs no sensor on the cylinder",
                   "Monitoring systems: at low load a faulty unit may stay below a fixed high "
                   "limit while differing clearly from the others; the deviation alarm catches it "
                   "early at any load.\nKey words: exhaust temperature deviation, mean value, "
                   "alarm"},
                  {"A sensor channel gives brief fault alarms whenever the machine vibrates. What "
                   "is the likely cause?",
                   "A loose terminal or a damaged cable at the sensor",
                   "A set point that is too close to the normal value",
                   "A wrong scaling of the channel in the software",
                   "An input card that is overloaded by too many channels",
                   "Monitoring troubleshooting: an intermittent open circuit that follows "
                   "vibration points to a loose screw terminal, a cracked conductor or a worn "
                   "connector near the machine; the wiring is checked by moving it while watching "
                   "the reading.\nKey words: intermittent fault, loose terminal, vibration"},
                  {"Why are standing alarms, which stay active for days, a problem in the "
                   "machinery alarm system?",
                   "They hide new faults and teach the watch to ignore alarms",
                   "They use up the alarm system's memory and so stop the whole system working",
                   "They make the alarm system switch to its battery supply",
                   "They stop the engine's automatic slowdowns from acting",
                   "Monitoring systems: an alarm list full of known, accepted alarms makes it easy "
                   "to miss a new one; the causes are fixed, or limits and inhibits corrected with "
                   "approval, so that every alarm means something.\nKey words: standing alarm, "
                   "alarm management"},
              }},
             {"Software version control",
              "Software version control",
              {},
              {
                  {"Before a maker's service engineer loads a new software version into the main "
                   "engine control system, what does the chief engineer require?",
                   "A backup of the present version, a record of both versions and a test after",
                   "Nothing, since the maker is responsible for all of the system's software",
                   "Only the service engineer's signature in the engine-room log book",
                   "A new type approval certificate for the engine from the classification society",
                   "Software version control (IACS UR E22 on computer-based systems and the "
                   "company's change management): every change is planned, the old version and "
                   "settings backed up, both versions recorded, and the system function-tested "
                   "before it is relied on, so that the change can be undone.\nKey words: software "
                   "update, backup, change management"},
                  {"After a software update in port, the main engine control system behaves "
                   "unexpectedly in its function test. What does the chief engineer decide?",
                   "Restore the previous recorded version and report to the maker before sailing",
                   "Sail as planned and let the maker correct the fault at the next port",
                   "Leave the new version and switch the engine to manual control for good",
                   "Adjust the control parameters by trial and error until the behaviour looks "
                   "normal again",
                   "Software version control: a change that fails its test is rolled back to the "
                   "last version known to work, from the backup taken before the update; the fault "
                   "is reported to the maker and, under the ISM Code, the master is told of any "
                   "limitation.\nKey words: rollback, function test, software version"},
                  {"Why is a copy of the control systems' software and parameter settings kept on "
                   "board?",
                   "So a system can be restored to the last known good version after a failure",
                   "So the ship's officers can change the program code when the maker is not "
                   "available",
                   "Because the flag State inspects the program code at each annual survey",
                   "So the software can be installed on other ships of the same company",
                   "Software version control: a failed card, hard disk or a bad update can erase "
                   "the program or settings; with a current, labelled backup on board the system "
                   "can be restored quickly to the version recorded as in service.\nKey words: "
                   "backup, restore, known good version"},
                  {"A service engineer wants to plug a USB memory stick into the engine control "
                   "system's computer. What does the chief engineer require first?",
                   "That it is scanned for malware on a stand-alone computer",
                   "That it is formatted on the engine control computer itself",
                   "That the computer is disconnected from its power supply",
                   "That the engineer signs the engine-room log book for it",
                   "Cyber risk management (IMO MSC-FAL.1/Circ.3 and industry guidelines on cyber "
                   "security on board): removable media are a main path for malware into "
                   "operational technology, so they are checked on an isolated machine before "
                   "being connected.\nKey words: removable media, malware, cyber security"},
                  {"Under IMO resolution MSC.428(98), by when were cyber risks to be addressed in "
                   "the ship's safety management system?",
                   "By the first annual verification of the company's DOC after 1 January 2021",
                   "By the first renewal survey of the ship's Cargo Ship Safety Construction "
                   "Certificate",
                   "By 1 July 2024, for ships contracted for construction from that date",
                   "By the ship's first dry-docking after 1 January 2019",
                   "IMO resolution MSC.428(98): Administrations are encouraged to ensure cyber "
                   "risks are appropriately addressed in safety management systems under the ISM "
                   "Code no later than the first annual verification of the company's Document of "
                   "Compliance after 1 January 2021.\nKey words: MSC.428(98), cyber risk, ISM "
                   "Code"},
                  {"Why is the engine control and monitoring network kept separate from the ship's "
                   "office and crew internet network?",
                   "So malware on the office side cannot reach the machinery control systems",
                   "So the crew internet runs faster without machinery data on the same network",
                   "Because the classification society forbids any data leaving the engine room",
                   "Because the two networks use different voltages and cannot be connected",
                   "Cyber risk management (IMO MSC-FAL.1/Circ.3 and IACS UR E26/E27 for new "
                   "ships): operational technology is segregated from IT networks, with "
                   "controlled, monitored connections only where needed, to limit the spread of "
                   "malware and unauthorised access.\nKey words: network segregation, operational "
                   "technology, cyber security"},
                  {"Who may change alarm limits and control parameters in the machinery monitoring "
                   "system?",
                   "Only authorised persons with the right access level, and each change recorded",
                   "Any watchkeeper on duty, whenever an alarm becomes a nuisance during the watch",
                   "Only the maker's service engineer, never a member of the crew",
                   "Any officer, as long as the old value is written on the panel",
                   "Software and configuration control: access levels (passwords) limit who may "
                   "change settings; changes are authorised by the chief engineer, recorded with "
                   "old and new values and reasons, and tested, so that the system's configuration "
                   "is always known.\nKey words: access control, parameter change, record"},
                  {"What should the ship's record of control system software hold for each system?",
                   "The version in service, when and by whom it was installed, and where its "
                   "backup is",
                   "Only the maker's name and the date on which the ship was delivered from the "
                   "building yard",
                   "The program's source code, so that the crew can correct its faults",
                   "The passwords of every user, written on the front page for emergencies",
                   "Software version control (IACS UR E22 and company change management): an "
                   "up-to-date register of versions, changes and backups lets the ship restore a "
                   "known configuration, tell makers what is installed and show class that changes "
                   "were managed.\nKey words: software register, version, backup"},
                  {"Why are operating system updates on an engine control workstation applied only "
                   "when approved by the system maker?",
                   "An untested update can stop the control software working correctly",
                   "The updates are too large to download over the ship's satellite internet link",
                   "The flag State must approve each update before it is installed",
                   "Updates erase the alarm history that class must inspect",
                   "Software version control: control applications are validated on a particular "
                   "software base; an update not tested by the maker may break drivers or timing. "
                   "Approved updates come through the maker, with a backup before and a test "
                   "after.\nKey words: software update, compatibility, maker approval"},
                  {"Why are the maker's default passwords on control system workstations changed "
                   "when the ship is delivered?",
                   "Default passwords are widely known and would let anyone in",
                   "Default passwords expire after the guarantee period ends",
                   "Default passwords cannot be typed on the ship's keyboards",
                   "The classification society issues its own passwords",
                   "Cyber risk management (IMO MSC-FAL.1/Circ.3; IACS UR E27 for new systems): "
                   "known default credentials are an easy route for unauthorised access; they are "
                   "replaced with controlled accounts and access levels, and records kept of who "
                   "holds them.\nKey words: default password, access control, cyber security"},
                  {"A software change to a class-approved main engine control system alters its "
                   "functions. Who must be involved?",
                   "The classification society, which reviews the change",
                   "Nobody at all, provided the change is made by the maker's own service engineer",
                   "Only the company's IT department ashore",
                   "Only the flag State's port State control officer",
                   "Software version control (IACS UR E22 on computer-based systems): changes "
                   "affecting approved functions are managed, documented and submitted to class as "
                   "the rules require, with tests, so the system stays within its approval.\nKey "
                   "words: software change, class approval, UR E22"},
                  {"Why is the maker's remote access to the engine control system allowed only "
                   "when authorised and supervised from on board?",
                   "An open remote link is a path for cyber attacks and unplanned changes",
                   "Remote access uses too much of the ship's satellite bandwidth while the ship "
                   "is at sea",
                   "The maker's staff are not permitted to see the ship's position",
                   "Remote access resets the alarm limits to the factory values",
                   "Cyber risk management (MSC-FAL.1/Circ.3, IACS UR E26/E27): remote connections "
                   "are opened for a defined task, by an authorised person, monitored and closed "
                   "afterwards, and changes are recorded as for any other software change.\nKey "
                   "words: remote access, cyber security, authorisation"},
                  {"After a control system has been restored from its backup following a failure, "
                   "what does the chief engineer require before relying on it?",
                   "A function test and a check that version and settings match the record",
                   "Nothing more, since a backup is always identical in every respect to the lost "
                   "system",
                   "A new type approval from the classification society for the system",
                   "Only that the screen shows the maker's logo when it starts",
                   "Software version control: an old or wrong backup may hold outdated parameters; "
                   "the restored version and settings are compared with the register and the "
                   "system's functions and alarms tested before operation.\nKey words: restore, "
                   "function test, version check"},
                  {"Why are the clocks of the ship's control and monitoring systems kept "
                   "synchronised?",
                   "So events logged by different systems fall in the right order",
                   "So that the control computers run their programs faster",
                   "So that software licences do not expire early",
                   "So that the alarm horns sound at the same pitch",
                   "Software and system management: after an incident, alarm and event logs from "
                   "the engine control, power management and bridge systems are compared; without "
                   "a common time base the sequence of events cannot be reconstructed.\nKey words: "
                   "time synchronisation, event log"},
              }},
         }},
        // F3-C7 "Manage safe and effective maintenance and repair procedures": the table's
        // competence of that name.
        {"engmanc7",
         "A-III/2",
         {},
         {
             {"Marine engineering practice",
              "Theoretical knowledge of marine engineering practice",
              {},
              {
                  {"How is a shrink fit made, for example a coupling on a shaft?",
                   "The outer part is heated to expand it, slid on and left to grip as it cools",
                   "The outer part is pressed on cold with a hydraulic press and then welded",
                   "Both parts are heated equally, so that they expand together before they are "
                   "assembled",
                   "The shaft is heated so that it grows into the bore of the cold outer part",
                   "Marine engineering practice: the bore is made slightly smaller than the shaft "
                   "(interference); heating the outer part (or cooling the inner) gives clearance "
                   "for assembly, and the contraction on cooling produces the grip that transmits "
                   "torque.\nKey words: shrink fit, interference, thermal expansion"},
                  {"Why is thick or high-carbon steel preheated before it is welded?",
                   "To slow the cooling, avoiding hard, brittle zones and hydrogen cracking",
                   "To burn off the mill scale, so that the molten weld metal flows on more easily",
                   "To soften the steel permanently so it can be machined afterwards",
                   "To reduce the amount of filler metal that the joint will need",
                   "Marine engineering practice (welding): rapid cooling of the heat-affected zone "
                   "in hardenable steel forms hard martensite, which cracks with diffused hydrogen "
                   "and restraint; preheat (and controlled cooling) keeps the cooling rate "
                   "down.\nKey words: preheating, heat-affected zone, hydrogen cracking"},
                  {"A bronze valve is fitted in a steel sea water pipe. Which metal corrodes "
                   "faster at the joint?",
                   "The steel pipe", "The bronze valve", "Both equally", "Neither, in sea water",
                   "Marine engineering practice (galvanic corrosion): in an electrolyte the less "
                   "noble metal of a couple becomes the anode and corrodes; steel is less noble "
                   "than bronze, so the pipe wastes next to the valve unless the joint is "
                   "insulated or an anode is fitted.\nKey words: galvanic corrosion, anode, "
                   "dissimilar metals"},
                  {"The fracture face of a broken pump shaft shows smooth 'beach marks' spreading "
                   "from one point and a small rough zone where it finally broke. What kind of "
                   "failure is this?",
                   "Fatigue", "Overload in one blow", "Creep", "Brittle fracture from cold",
                   "Marine engineering practice (failure analysis): a fatigue crack grows step by "
                   "step under repeated stress, leaving beach marks around its origin (often a "
                   "notch, keyway or corrosion pit); the rough final zone is where the remaining "
                   "section broke at once.\nKey words: fatigue failure, beach marks"},
                  {"Why is white metal (a tin-based alloy) used to line large plain bearings?",
                   "It is soft, embeds dirt and fails without scoring the journal",
                   "It is harder than the steel journal, so it wears the shaft smooth in service",
                   "It conducts no heat, so the oil stays cool in the bearing",
                   "It needs no oil, since the metal lubricates itself",
                   "Marine engineering practice: the soft lining conforms to the journal, absorbs "
                   "small particles and, if oil fails, melts or wipes before the steel journal is "
                   "seriously damaged; it is bonded to a strong steel shell.\nKey words: white "
                   "metal, bearing lining, embeddability"},
                  {"Why is 90/10 copper-nickel often used for sea water piping?",
                   "It resists sea water corrosion and marine fouling well",
                   "It is the cheapest pipe material of all those available for sea water service",
                   "It can be welded to steel without any special technique",
                   "It is magnetic, which keeps the sea water flow steady",
                   "Marine engineering practice: copper-nickel forms a protective film in sea "
                   "water and releases copper that discourages growth; flow velocity is kept "
                   "within limits to avoid erosion, and contact with steel is insulated against "
                   "galvanic attack.\nKey words: copper-nickel, sea water piping, corrosion"},
                  {"Why must O-rings and seals be of an elastomer compatible with the fluid they "
                   "seal?",
                   "A wrong material swells, hardens or dissolves and then leaks",
                   "A wrong material changes the viscosity of the fluid in service over time",
                   "Compatible material is needed only for the colour coding",
                   "Any elastomer seals any fluid once it has been tightened",
                   "Marine engineering practice: for example nitrile suits mineral oils but not "
                   "some synthetic fluids or high temperatures, where fluorocarbon (Viton) is "
                   "used; the maker's material and temperature range are kept to.\nKey words: "
                   "O-ring, elastomer compatibility, seals"},
                  {"Why is a keyed coupling on a propeller shaft given a fitted, tapered seat "
                   "rather than relying on the key alone?",
                   "The friction of the tight taper carries the torque; the key only locates it",
                   "The taper allows the coupling to slide along the shaft in service",
                   "The key would otherwise rust in the sea water",
                   "The taper makes the coupling much easier to remove at sea without any special "
                   "tools",
                   "Marine engineering practice: a key alone concentrates stress in the keyway and "
                   "allows fretting; a properly pulled-up taper (or a keyless hydraulic fit) "
                   "transmits the torque by friction, and the key is a safety.\nKey words: taper "
                   "fit, keyway, torque transmission"},
                  {"Why must the threads and nut faces of a bolt tightened by torque be lubricated "
                   "as the maker specifies?",
                   "Friction takes most of the torque, so the lubricant decides the preload "
                   "reached",
                   "A dry thread makes the bolt stronger and so allows a higher torque",
                   "The lubricant seals the thread against leaks of the fluid inside",
                   "The lubricant stops the torque wrench from slipping on the nut",
                   "Marine engineering practice: most of the applied torque overcomes thread and "
                   "face friction; a different lubricant (or none) changes the friction and so the "
                   "bolt tension for the same torque, giving loose or overstretched bolts.\nKey "
                   "words: torque tightening, friction, preload"},
                  {"What is the difference between hardening and tempering of a steel part?",
                   "Hardening quenches it hard but brittle; tempering reheats it to restore "
                   "toughness",
                   "Hardening heats it slowly in a furnace; tempering cools it quickly in oil",
                   "Hardening adds carbon to the surface; tempering then removes the carbon from "
                   "it again",
                   "They are two names for the same heat treatment used by different makers",
                   "Marine engineering practice (heat treatment): quenching from above the "
                   "critical temperature forms hard martensite; tempering at a lower temperature "
                   "relieves stress and trades some hardness for toughness. Case hardening adds "
                   "carbon to the surface.\nKey words: hardening, tempering, heat treatment"},
                  {"Why must thin-wall bearing shells be fitted with the correct crush (nip)?",
                   "So the shells are held tight in the housing and cannot turn or fret",
                   "So that the oil clearance is made larger for a better flow of oil through the "
                   "bearing",
                   "So the shells can be fitted without tightening the bolts",
                   "So the white metal is pressed into the journal's surface",
                   "Marine engineering practice: the shells stand slightly proud of the housing "
                   "joint; tightening the bolts compresses them into full contact, giving support, "
                   "heat transfer and no movement. Filing the joint faces removes the crush and "
                   "leads to failure.\nKey words: bearing crush, bearing shell, fretting"},
              }},
             {"Safe and effective maintenance and repair",
              "Managing safe and effective maintenance and repair procedures",
              {"safef.safe_work", "safety.risk"},
              {
                  {"Before a main engine piston is lifted out with the engine-room crane, what "
                   "does the second engineer check about the lifting gear?",
                   "That crane, slings and shackles are certified, marked and rated above the load",
                   "That the crane is painted and its controls are labelled in two languages",
                   "Only that the crane's motor turns in both directions without any load",
                   "Only that the slings look new, since their certificates stay ashore with the "
                   "company",
                   "Safe maintenance (Code of Safe Working Practices and the ship's register of "
                   "lifting gear): every item used in a lift is marked with its safe working load, "
                   "certified and inspected before use, and the total load including tools is "
                   "within the lowest rating in the chain.\nKey words: lifting gear, safe working "
                   "load, certification"},
                  {"Why must a purifier bowl be confirmed at a complete standstill before it is "
                   "opened?",
                   "It runs on for a long time after switch-off and can cause serious injury",
                   "The bowl must first cool down before the sludge inside it can be removed "
                   "safely by hand",
                   "Opening it while turning would let the operating water drain away",
                   "The motor restarts automatically when the cover is lifted",
                   "Safe maintenance: a separator bowl turning at several thousand rpm stores a "
                   "large amount of energy and runs on for many minutes; it is braked, its "
                   "standstill confirmed and its motor isolated and locked before the frame hood "
                   "is opened.\nKey words: separator, standstill, stored energy"},
                  {"How are compressed springs, such as those of a relief valve or a large valve, "
                   "released during dismantling?",
                   "Gradually, with the proper tool, keeping out of the line of release",
                   "All at once, by cutting through the retaining studs with an angle grinder",
                   "By heating the spring until it loses its temper and goes slack",
                   "By loosening one nut fully before starting on the next one",
                   "Safe maintenance: a spring stores energy that can throw parts violently; the "
                   "compression is taken up by a tool or long studs and released evenly and "
                   "gradually, with nobody in line with the parts.\nKey words: stored energy, "
                   "spring, dismantling"},
                  {"A non-routine repair with several hazards is to start. What does the second "
                   "engineer hold with the team just before work begins?",
                   "A toolbox talk on the job's risk assessment, controls and each person's role",
                   "A written examination to check that each person knows the job",
                   "A meeting with the company by telephone to obtain its permission for the job "
                   "to go ahead",
                   "Nothing, since the permit to work has already been signed",
                   "Safe maintenance (ISM Code 7, Code of Safe Working Practices): the team is "
                   "briefed on the assessed hazards, the isolations and precautions, the sequence, "
                   "and who does what and what stops the job, so that everybody works from the "
                   "same plan.\nKey words: toolbox talk, risk assessment, briefing"},
                  {"Before a portable angle grinder is used in the workshop, what is checked?",
                   "The disc is rated for the speed, the guard is fitted and eye protection worn",
                   "The grinder is plugged into the nearest socket with the longest cable",
                   "The disc is the largest one that fits the grinder, whatever speed it is rated "
                   "for",
                   "The guard is removed so that the operator can see the work better",
                   "Safe maintenance (Code of Safe Working Practices): an over-sped disc can "
                   "burst; the guard and eye and face protection protect against fragments and "
                   "sparks, and the work is clamped.\nKey words: grinder, abrasive wheel, guard"},
                  {"When may work be done on live electrical equipment on board?",
                   "Only when unavoidable, under a permit, with insulated tools and a second "
                   "person",
                   "Whenever isolating the equipment would take longer than doing the job itself "
                   "while live",
                   "Whenever the voltage is 440 V or less, with no special precautions",
                   "Only at night, when the electrical load on the ship is lowest",
                   "Safe maintenance (Code of Safe Working Practices and company permit rules): "
                   "equipment is normally isolated and proved dead; live work is a last resort, "
                   "authorised, with insulated tools and mats, PPE and a competent person standing "
                   "by who can isolate and give first aid.\nKey words: live working, electrical "
                   "permit, isolation"},
                  {"When must a safety harness be worn for work in the engine room?",
                   "When working at height where a fall is possible, attached to a strong point",
                   "Only when working outside on the open deck, and never inside the engine room "
                   "itself",
                   "Only when the ship is rolling by more than ten degrees in a seaway",
                   "Only when the chief engineer is not present to supervise the work",
                   "Safe maintenance (Code of Safe Working Practices, work at height): where a "
                   "person could fall, for example from staging over an engine or in a casing, a "
                   "harness with lanyard is attached to a secure point, and the work is permitted "
                   "and supervised.\nKey words: work at height, safety harness"},
                  {"Before the sea water side of a cooler below the waterline is opened, what does "
                   "the second engineer make sure of?",
                   "Both sea valves shut and locked, the side drained and vented, and no inflow",
                   "Only the inlet valve shut, since the overboard outlet is always above the "
                   "waterline",
                   "Only the cooler's vent opened, so that the pressure falls to zero",
                   "Only the pump stopped, since water cannot flow without it",
                   "Safe maintenance: a cooler below the waterline is open to the sea through both "
                   "its valves; each is closed, secured and tagged, the side drained and checked "
                   "for leakage past the valves before the covers come off, or the engine room "
                   "floods.\nKey words: sea water isolation, cooler, flooding risk"},
                  {"A cooler is to be cleaned with an acid descaling solution. Which precautions "
                   "are needed?",
                   "Eye and skin protection, ventilation, and neutralising before disposal",
                   "None, since descaling chemicals are mild when diluted",
                   "Only gloves, since the acid gives off no fumes at all",
                   "Only a fire extinguisher, since the acid is flammable",
                   "Safe maintenance (chemical Safety Data Sheet): acids burn skin and eyes and, "
                   "reacting with scale and metal, give off gases (including hydrogen), so the "
                   "work is ventilated, PPE worn, and the spent solution neutralised and disposed "
                   "of as the SDS and MARPOL allow.\nKey words: descaling, acid, PPE"},
              }},
             {"Planning maintenance",
              "Planning maintenance, including statutory and class verifications",
              {},
              {
                  {"Under the ISM Code, section 10.3, what must the safety management system "
                   "provide for equipment whose sudden operational failure may result in hazardous "
                   "situations?",
                   "Specific measures to promote its reliability, including regular testing of "
                   "standby equipment",
                   "Replacement of the equipment at fixed intervals set by the flag State, "
                   "whatever its condition or running hours",
                   "A spare unit of every such item, kept on board at all times",
                   "Annual inspection of the equipment by the classification society",
                   "ISM Code 10.3: the company identifies equipment and technical systems whose "
                   "sudden failure may be hazardous and provides specific measures to promote "
                   "their reliability, including regular testing of standby arrangements and of "
                   "equipment not in continuous use; the planned maintenance system carries this "
                   "out.\nKey words: ISM Code 10.3, critical equipment, standby testing"},
                  {"Under a classification society's continuous survey of machinery scheme, how "
                   "often must each surveyable item be examined?",
                   "At least once in each five-year cycle", "At least once a year",
                   "At least once every two and a half years", "Only when it is opened for repair",
                   "Class continuous machinery survey (CSM): items are examined in rotation so "
                   "that each is surveyed at least once within the five-year cycle, the interval "
                   "between two examinations of an item not exceeding five years; the chief "
                   "engineer plans overhauls to match, and may be authorised to examine some items "
                   "himself.\nKey words: continuous survey, machinery, five years"},
                  {"How does condition-based maintenance differ from planned maintenance by "
                   "running hours?",
                   "Overhauls are made when measured condition shows a need, not at fixed hours",
                   "Overhauls are made only after a breakdown has stopped the machine",
                   "Overhauls are made at fixed running hours, but only by the maker's own service "
                   "engineers",
                   "Overhauls are made at fixed calendar dates regardless of the running hours",
                   "Maintenance planning: condition-based maintenance uses trends of vibration, "
                   "oil analysis, performance and inspection findings to decide when to overhaul, "
                   "avoiding both needless opening up and failures between fixed intervals; class "
                   "may approve it as a survey arrangement.\nKey words: condition-based "
                   "maintenance, condition monitoring"},
                  {"Why are the running hours of main and auxiliary machinery recorded in the "
                   "planned maintenance system?",
                   "So overhauls fall due at the maker's intervals and are shown to be done",
                   "So that the crew's overtime can be worked out each month from the machinery "
                   "running hours",
                   "So the port State can charge dues by the hours the engines have run",
                   "So the fuel consumption of the ship can be calculated from them",
                   "Planning maintenance (ISM Code 10): maker's intervals are often in running "
                   "hours; recording them lets the system schedule jobs, and the records show the "
                   "company, class and auditors that maintenance follows the plan.\nKey words: "
                   "running hours, planned maintenance system"},
                  {"Why does the chief engineer keep minimum stock levels for critical spare "
                   "parts?",
                   "So critical equipment can be repaired without waiting for delivery",
                   "So the ship's stores can be sold ashore at the end of the charter",
                   "Because the classification society requires every spare part to be held in "
                   "double quantity",
                   "So the company can avoid keeping any spares in its warehouse",
                   "Planning maintenance: spares for equipment whose failure affects safety or "
                   "propulsion are identified, minimum levels set (with class-recommended spares), "
                   "and reordering triggered when stock falls, since delivery to a ship can take "
                   "weeks.\nKey words: critical spares, minimum stock, inventory"},
                  {"A planned maintenance job on safety-critical equipment cannot be done by its "
                   "due date. What does the chief engineer do?",
                   "Record the deferral with a risk assessment and report it for company approval",
                   "Change the due date in the system quietly so that the job no longer shows as "
                   "overdue",
                   "Leave it overdue without comment until the next inspection finds it",
                   "Do the job quickly by skipping the steps that take the longest time",
                   "Planning maintenance (ISM Code 10 and company procedures): postponing "
                   "maintenance of critical equipment is a controlled decision, with the risk "
                   "assessed, interim measures taken and approval recorded; silent overdue jobs "
                   "are non-conformities.\nKey words: deferred maintenance, risk assessment, ISM "
                   "Code"},
                  {"Which engine-room work is normally planned for a dry-docking rather than at "
                   "sea?",
                   "Overhaul of sea chest valves and survey of the propeller shaft",
                   "Overhaul of one generator engine's cylinder heads and valves",
                   "Cleaning of the fuel oil purifiers' bowls",
                   "Renewal of the main engine's fuel injectors",
                   "Planning maintenance: sea suction and overboard valves, sea chests, stern tube "
                   "seals, tailshaft withdrawal and propeller work need the hull out of the water; "
                   "they are planned with class survey due dates so the docking covers them.\nKey "
                   "words: dry-docking, sea valves, tailshaft survey"},
                  {"What does the classification society's survey status report tell the chief "
                   "engineer?",
                   "Which surveys, items and conditions of class are due, and when",
                   "The names of the surveyors who will attend the ship at the next dry-docking",
                   "The value of the ship as assessed for the company's insurers",
                   "The ship's daily fuel consumption reported to the society",
                   "Planning maintenance: the status shows due dates and windows of periodical "
                   "surveys, machinery items under continuous survey, and outstanding conditions "
                   "of class or memoranda, so maintenance and surveys can be planned "
                   "together.\nKey words: survey status, class, due dates"},
                  {"When may the chief engineer change a maintenance interval in the planned "
                   "maintenance system?",
                   "When experience or condition data justify it, with company approval and within "
                   "limits",
                   "Whenever the engine crew are too busy to do the job on its planned due date",
                   "Never, since intervals are fixed by the flag State for the ship's life",
                   "Whenever the maker's service engineer is unavailable to do the job",
                   "Planning maintenance (ISM Code 10): intervals start from the maker's "
                   "recommendations; they may be adjusted on evidence (wear measurements, "
                   "analyses, failures) through the company's change procedure, keeping class and "
                   "statutory requirements.\nKey words: maintenance interval, change, ISM Code 10"},
                  {"After an unexpected breakdown of a machine maintained under the planned "
                   "maintenance system, why is its maintenance plan reviewed?",
                   "To see whether the plan missed the failure and should be changed",
                   "To find a crew member to blame for the breakdown",
                   "To delete the breakdown from the machine's maintenance history records",
                   "To postpone all other maintenance until it is repaired",
                   "Planning maintenance: a breakdown shows a failure mode the plan did not "
                   "prevent; the root cause is found and the tasks, intervals or spares adjusted, "
                   "reported through the SMS.\nKey words: breakdown, root cause, maintenance plan "
                   "review"},
              }},
             {"Planning repairs",
              "Planning repairs",
              {},
              {
                  {"While the ship is in a port of another Contracting Government, a defect "
                   "affecting its safety is found in the main engine. Under SOLAS Chapter I, "
                   "regulation 11(d), whom must the master or owner also report to at once?",
                   "The appropriate authorities of that port State",
                   "The ship's P&I club, which decides whether it may sail",
                   "The engine maker, which must approve any repair",
                   "The charterer, since the ship cannot keep its schedule",
                   "SOLAS I/11(c) and (d): the defect is reported at the earliest opportunity to "
                   "the Administration or the organization responsible for the certificate, which "
                   "decides on a survey; in a port of another Contracting Government the master or "
                   "owner also reports immediately to that port State, which checks that the "
                   "survey is made.\nKey words: SOLAS I/11(d), port State, defect report"},
                  {"After a temporary repair at sea has been accepted by the classification "
                   "society's surveyor, what does the society usually record?",
                   "A condition of class with a date for the permanent repair",
                   "A withdrawal of class until the ship reaches a repair yard",
                   "A new Safety Construction Certificate without any conditions",
                   "Nothing, because temporary repairs are outside class rules",
                   "Classification practice: a repair that restores safety but not the rules' "
                   "standard is accepted with a condition of class (recommendation) stating what "
                   "must be done and by when; it is tracked in the ship's class status, and "
                   "missing the date endangers class.\nKey words: condition of class, temporary "
                   "repair, due date"},
                  {"Why does the chief engineer send a detailed, itemised repair list to the "
                   "superintendent well before a dry-docking?",
                   "So yards can quote, plan the work and order parts, and no job is forgotten",
                   "Because the flag State must approve every repair list in advance",
                   "Because the classification society refuses to survey any job not on the list",
                   "So that the crew need not take any part in the repairs during the stay in dock",
                   "Repair planning: an itemised repair list (job, extent, drawings, "
                   "measurements, parts and services needed) lets yards price the work comparably, "
                   "lets long-lead spares be ordered and lets the docking period be planned; jobs "
                   "found later become costly extras.\nKey words: repair list, "
                   "dry-docking, planning"},
                  {"Some weeks after a repair yard overhauled a cargo pump turbine, the same fault "
                   "reappears within the yard's guarantee period. What does the chief engineer do?",
                   "Record the defect and report it through the company for a guarantee claim",
                   "Repair it on board at once and keep no record, to save the ship's time",
                   "Have another yard repair it at the next port and send the bill to the ship",
                   "Wait for the next dry-docking, when the yard will find the fault itself",
                   "Repair planning: defects in work under guarantee are documented (dates, "
                   "findings, photographs, running hours) and notified to the company, which "
                   "claims from the yard and arranges the repair; unauthorised repairs by others "
                   "can void the guarantee.\nKey words: guarantee claim, repair records, yard"},
                  {"Before immobilising the main engine at anchor or alongside for repairs, what "
                   "does the chief engineer confirm first?",
                   "Master's agreement and port permission, with spares, tools and people ready",
                   "Only that the spares are on board, since the work is purely an engine-room "
                   "matter",
                   "That the classification society has a surveyor present for the whole job",
                   "That the ship's generators can be stopped for the duration of the work",
                   "Repair planning: loss of propulsion affects the ship's safety and the port, so "
                   "the master agrees and the port authority's permission is obtained where the "
                   "port requires it; the work is planned with spares, tools, manpower, a risk "
                   "assessment and an estimate of time so the engine is back in service as "
                   "agreed.\nKey words: immobilisation, permission, repair planning"},
                  {"A welded repair is planned on a component covered by class, such as a main "
                   "engine part. What is needed?",
                   "Class agreement, an approved procedure and a qualified welder",
                   "Only the chief engineer's signature in the log book",
                   "Only a welder from the crew who has a good record of work",
                   "No approval, if the repair is made while at sea",
                   "Planning repairs (class rules): repairs to class items need the society's "
                   "agreement on the method, materials, welder qualification and testing (often "
                   "NDE), and a survey; unapproved repairs can invalidate class.\nKey words: "
                   "welding repair, class approval, procedure"},
                  {"A defect at sea is beyond the ship's ability to repair. What does the chief "
                   "engineer do?",
                   "Assess its effect on safety, inform the master and company, and plan a port "
                   "repair",
                   "Keep it to himself and repair it temporarily on board without telling anyone "
                   "ashore",
                   "Stop the main engine and wait for a repair team to reach the ship",
                   "Disconnect all alarms linked to it so that the crew are not worried",
                   "Planning repairs: the chief assesses the risk and any operating limits, takes "
                   "temporary measures, informs the master (who decides on the voyage) and the "
                   "company, which arranges spares, service engineers and class attendance at a "
                   "suitable port.\nKey words: repair planning, reporting, temporary measures"},
                  {"Why does the chief engineer quote the engine's serial number and the maker's "
                   "part numbers when ordering spares?",
                   "So the right part for that engine's build and version is supplied",
                   "So that the customs office in the next port can charge the correct import duty",
                   "So class can record the spare in the ship's certificate",
                   "So the maker can bill the company at the right discount",
                   "Planning repairs: parts change between engine versions and modifications; the "
                   "serial number and the part numbers from the engine's own manual identify "
                   "exactly what fits, avoiding wrong deliveries and delays.\nKey words: spare "
                   "parts ordering, serial number, part number"},
                  {"Shore contractors come on board to repair machinery in the engine room. Whose "
                   "safety rules apply to their work?",
                   "The ship's safety management system, with its permits and supervision",
                   "Only the contractors' own safety rules, since they are not members of the crew",
                   "Only the port's rules, since the ship is alongside the quay",
                   "No rules, since the repair yard carries the insurance",
                   "Planning repairs (ISM Code and the ship's SMS): the ship remains responsible "
                   "for safety on board; contractors are briefed, included in permits to work and "
                   "isolations, and supervised by the responsible engineer.\nKey words: "
                   "contractors, permit to work, supervision"},
                  {"After a major repair, what is done before the machinery is declared ready for "
                   "service?",
                   "A test run under load, checks of readings, records made and any class survey "
                   "done",
                   "Only a visual check that all the covers and guards have been put back in place",
                   "Only the contractor's signature on the job sheet for payment",
                   "Nothing more, since the repair was done by qualified staff",
                   "Planning repairs: a repaired machine is proved by running it up in stages, "
                   "checking temperatures, pressures and vibration, and recording clearances and "
                   "results; where class items are involved the surveyor attends before it returns "
                   "to service.\nKey words: test run, return to service, class survey"},
              }},
         }},
        // F3-C8 "Detect and identify the cause of machinery malfunctions and correct faults":
        // the table's competence of that name.
        {"engmanc8",
         "A-III/2",
         {},
         {
             {"Detecting malfunctions and locating faults",
              "Detection of machinery malfunction, location of faults and action to prevent damage",
              {},
              {
                  {"The vibration spectrum of a centrifugal pump shows a high peak at once per "
                   "revolution (1×), mainly in the radial direction. What is the likely cause?",
                   "Unbalance of the rotating assembly", "Damage in a rolling element bearing",
                   "Cavitation at the impeller's inlet",
                   "Pulsation as the impeller vanes pass the casing cutwater",
                   "Fault detection by vibration analysis: unbalance gives a radial force that "
                   "turns with the shaft, hence a peak at 1× running speed; misalignment shows "
                   "more at 2× and axially, bearing defects at their own high frequencies, and "
                   "cavitation as broadband noise.\nKey words: vibration analysis, unbalance, 1× "
                   "running speed"},
                  {"Vibration readings of a motor-driven pump show high axial vibration with "
                   "strong peaks at once and twice running speed. What is the most likely cause?",
                   "Misalignment between motor and pump shafts",
                   "Unbalance of the pump's impeller alone",
                   "Electrical imbalance of the motor's three-phase supply",
                   "Air drawn in through the pump's suction",
                   "Fault detection by vibration analysis: angular or offset misalignment of "
                   "coupled shafts produces axial vibration and a strong 2× component; it is "
                   "checked and corrected with dial gauges or laser alignment after the cause "
                   "(soft foot, pipe strain) is removed.\nKey words: misalignment, axial "
                   "vibration, 2× running speed"},
                  {"Condition monitoring of a fan shows rising peaks at the bearing defect "
                   "frequencies in the high-frequency (envelope) spectrum. What is developing?",
                   "Damage in a rolling element bearing", "Unbalance from dirt on the fan blades",
                   "Looseness of the fan on its shaft", "Resonance of the fan's foundation",
                   "Fault detection: a spall on a race or rolling element gives impacts at "
                   "frequencies set by the bearing geometry and speed; envelope analysis finds "
                   "them early, so the bearing can be renewed at a planned stop before it "
                   "fails.\nKey words: bearing defect frequency, envelope analysis"},
                  {"The water content of a four-stroke engine's crankcase oil rises, and its "
                   "jacket water tank needs topping up more often. Where is the leak most likely?",
                   "Jacket water into the crankcase, at liner seal rings or a cracked liner",
                   "Sea water into the oil through a leaking lubricating oil cooler tube or its "
                   "tube plate",
                   "Condensation from the charge air cooler draining into the sump",
                   "Fresh water from the purifier's operating water entering the sump",
                   "Fault location: losing jacket water while the oil gains water points to a path "
                   "between them inside the engine; finding the jacket water treatment chemical "
                   "(e.g. nitrite) rather than chlorides in it confirms jacket water, and the "
                   "liner O-rings or cracks are found by pressure testing.\nKey words: water in "
                   "oil, jacket water, liner seal rings"},
                  {"The temperature of one main bearing rises steadily at constant load while the "
                   "lubricating oil pressure and temperature stay normal. What does the chief "
                   "engineer decide?",
                   "Slow down and prepare to stop and inspect that bearing",
                   "Raise the oil pressure and carry on at the same speed",
                   "Disconnect the sensor, since the oil readings are normal",
                   "Increase speed to raise the oil flow through the bearing",
                   "Fault detection: a local temperature rise with normal supply conditions means "
                   "that bearing is running badly (wiping, loss of clearance, misalignment); "
                   "running on risks seizure, crankshaft damage and a crankcase explosion. The "
                   "bridge is informed and the engine slowed and stopped.\nKey words: bearing "
                   "temperature, hot bearing, slowdown"},
                  {"The vibration of the main engine's turbocharger rises suddenly at constant "
                   "load. What does the chief engineer do?",
                   "Reduce the load and investigate for blade damage, fouling or bearing failure",
                   "Increase the load so that the turbocharger runs quickly through its critical "
                   "speed",
                   "Wash the turbine side with water at full load to clean the blades",
                   "Carry on until arrival, since turbochargers always vibrate a little",
                   "Fault detection: a sudden vibration change means the rotor's balance or "
                   "support has changed (a broken or fouled blade, a failing bearing); a "
                   "turbocharger at full speed can disintegrate, so load is reduced and the cause "
                   "found, cutting out the charger if needed.\nKey words: turbocharger vibration, "
                   "imbalance, bearing"},
                  {"The crankcase pressure of a four-stroke auxiliary engine rises and much more "
                   "gas comes from its crankcase vent. What is the likely cause?",
                   "Blow-by past worn, stuck or broken piston rings",
                   "A leaking fuel injector spraying into the sump",
                   "A choked lubricating oil filter at the engine inlet",
                   "A high jacket water temperature at the engine outlet",
                   "Fault detection: combustion gas leaking past the rings pressurises the "
                   "crankcase and carries soot into the oil; the unit is found from cylinder "
                   "pressures, temperatures or a blow-by check, and the rings renewed.\nKey words: "
                   "blow-by, crankcase pressure, piston rings"},
                  {"The aft stern tube bearing temperature rises steadily at sea. What does the "
                   "chief engineer decide first?",
                   "Reduce speed, check the oil supply and header tank, and inform the bridge",
                   "Increase speed so that the shaft lifts on a thicker oil film",
                   "Switch off the high-temperature alarm, since the sea outside cools the bearing "
                   "anyway",
                   "Pump sea water into the stern tube to cool the bearing directly",
                   "Fault detection: an oil-lubricated stern bearing overheats from lack of oil, "
                   "water in the oil, misalignment or a fouled rope; a wiped aft bearing can "
                   "disable the ship, so load is reduced while the cause is found.\nKey words: "
                   "stern tube bearing, temperature, slowdown"},
                  {"A purifier's vibration rises gradually during operation and falls after each "
                   "sludge discharge. What is the likely cause?",
                   "Uneven sludge build-up unbalancing the bowl",
                   "Worn bearings on the purifier's vertical shaft",
                   "A gravity disc too small for the fuel density",
                   "A low temperature of the fuel at the purifier",
                   "Fault detection: sludge collecting unevenly in the bowl shifts its centre of "
                   "mass; discharge restores balance. Shorter intervals between discharges, or "
                   "cleaning of blocked discharge ports, cure it; worn bearings would not improve "
                   "after a discharge.\nKey words: separator vibration, sludge, imbalance"},
                  {"What does a bearing wear monitoring system on a large two-stroke engine "
                   "measure?",
                   "The position of each crosshead near bottom dead centre, which drops as "
                   "bearings wear",
                   "The temperature of each main bearing's oil outlet",
                   "The iron content of the system oil in the sump, measured continuously by "
                   "magnetic sensors",
                   "The vibration of the engine frame at each cylinder",
                   "Fault detection: proximity sensors measure the distance to the crosshead at "
                   "bottom dead centre on every revolution; wear of crosshead, crankpin or main "
                   "bearings lowers it, so wear is detected long before a hot bearing.\nKey words: "
                   "bearing wear monitoring, crosshead, two-stroke"},
                  {"The oil temperature of a hydraulic deck machinery system rises steadily "
                   "although its load has not changed. What is a likely cause?",
                   "A relief valve passing internally or a fouled oil cooler",
                   "Too large an oil tank for the system's flow",
                   "A new filter element fitted in the return line",
                   "Too low a setting of the hydraulic tank's low-level alarm switch",
                   "Fault detection: oil passing a leaking relief valve or worn pump loses its "
                   "pressure as heat without doing work, and a fouled cooler removes less; both "
                   "raise temperature, thin the oil and increase leakage further.\nKey words: "
                   "hydraulic overheating, relief valve, cooler"},
                  {"The jacket water outlet temperature of one cylinder rises while the other "
                   "units stay normal. What is the likely cause?",
                   "Restricted cooling in that unit, from deposits, a valve or trapped air",
                   "A fouled central cooler serving the whole engine",
                   "A higher sea water temperature at the sea chest",
                   "A faulty thermostatic valve on the engine's common jacket water outlet main",
                   "Fault location: a common cause (cooler, thermostatic valve, sea temperature) "
                   "would affect all units; a single unit points to its own water passages (scale, "
                   "sludge), a throttled or closed valve, air trapped at its outlet, or more heat "
                   "from combustion in that unit.\nKey words: jacket water temperature, single "
                   "unit, cooling restriction"},
                  {"A diesel engine's exhaust shows blue smoke. What is the usual cause?",
                   "Lubricating oil being burnt", "Too little air for the fuel",
                   "Water in the exhaust gas", "Fuel of too low a viscosity at the injectors",
                   "Fault detection: blue smoke comes from lubricating oil passing worn rings or "
                   "valve guides, or from a turbocharger seal leak; black smoke means incomplete "
                   "combustion (too little air, poor injection); white smoke means water or "
                   "steam.\nKey words: blue smoke, lubricating oil, exhaust colour"},
                  {"White smoke appears at the exhaust of a running auxiliary engine and its "
                   "jacket water level falls. What is suspected?",
                   "Cooling water leaking into the cylinders or the exhaust",
                   "Too much fuel injected at the engine's full load",
                   "Lubricating oil passing the turbocharger's seals",
                   "Too high a charge air temperature after the air cooler",
                   "Fault detection: water entering a cylinder (cracked cover or liner) or an "
                   "exhaust manifold turns to steam and shows white; the loss of jacket water "
                   "confirms it. Running on risks hydraulic lock and corrosion.\nKey words: white "
                   "smoke, water leak, cracked cylinder cover"},
              }},
             {"Inspection and adjustment",
              "Inspection and adjustment of equipment",
              {},
              {
                  {"The crankshaft deflection readings of one unit of a main engine are above the "
                   "maker's limit. What do they most often indicate?",
                   "Misalignment from worn or uneven main bearings",
                   "Wear of the crosshead guide shoes of that unit",
                   "Too large a clearance in the crankpin bearing",
                   "Wear of the piston rings of that cylinder",
                   "Engine inspection: deflections measure the opening and closing of the crank "
                   "webs over a revolution; they change when the journals are not in line, usually "
                   "because main bearings have worn unevenly or the hull/bedplate has deformed. "
                   "Readings are compared with earlier ones and with the loading condition.\nKey "
                   "words: crankshaft deflection, alignment, main bearings"},
                  {"In dry dock, what does the poker gauge (wear-down gauge) reading at the stern "
                   "frame measure?",
                   "The wear-down of the aft stern tube bearing",
                   "The axial float of the propeller shaft",
                   "The clearance between the propeller and rudder",
                   "The run-out of the propeller shaft flange",
                   "Stern tube inspection: the gap between the shaft and a fixed reference at the "
                   "stern tube end is measured with the poker gauge and compared with the original "
                   "reading; the difference is the bearing's wear-down, recorded at each docking "
                   "and judged against class limits.\nKey words: poker gauge, wear-down, stern "
                   "tube bearing"},
                  {"On the test rig, a main engine fuel injection valve opens well below its "
                   "specified pressure. What is done?",
                   "Reset the spring load to the specified opening pressure and check the spray",
                   "Fit the valve as it is, since a lower opening pressure gives a finer spray",
                   "Lap the nozzle seat until the opening pressure rises to the setting",
                   "Raise the fuel pump's delivery pressure to make up for the difference in "
                   "opening",
                   "Engine maintenance: opening pressure is set by the spring (shims or adjusting "
                   "screw); a weak setting causes poor atomisation and dribbling. After adjustment "
                   "the valve is checked for tightness, spray pattern and chatter before "
                   "refitting.\nKey words: fuel valve, opening pressure, test rig"},
                  {"Why is the valve clearance (tappet clearance) of a four-stroke engine checked "
                   "with the engine cold and the cam follower on the base circle of the cam?",
                   "The valve is then fully closed, and the clearance allows for hot expansion",
                   "The valve spring is then fully compressed, which makes reading easy",
                   "The push rod then carries its full spring load, so the gap is at its smallest",
                   "The crankshaft is then at bottom dead centre on the firing stroke",
                   "Engine adjustment: on the base circle the valve is seated and the lifting gear "
                   "unloaded; the clearance set cold leaves room for the valve stem and push rod "
                   "to grow when hot, so the valve still closes fully. Too little burns valves, "
                   "too much makes noise and wear.\nKey words: tappet clearance, base circle, "
                   "thermal expansion"},
                  {"Why is the wear of a cylinder liner measured at the same marked positions with "
                   "a calibrated gauge each time?",
                   "So the readings compare over time and give the wear rate",
                   "So the liner does not need to be taken out of the engine",
                   "So that the classification society can waive its own survey",
                   "So the maker can replace the liner under its guarantee",
                   "Engine inspection: liner calibration at fixed heights and in the fore-aft and "
                   "athwartships directions, with the gauge checked against its standard, shows "
                   "the wear profile and rate; it tells whether the liner reaches its limit before "
                   "the next overhaul and whether lubrication or fuel suit the engine.\nKey words: "
                   "liner calibration, wear rate"},
                  {"How is a fuel injection valve checked for tightness on the test rig?",
                   "Hold pressure just below opening and see that no fuel drips",
                   "Pump it quickly and count the number of spray bursts",
                   "Raise the pressure well above opening and hold it there",
                   "Blow compressed air through it and listen for any leaks at the needle",
                   "Engine adjustment: after the opening pressure is set, pressure is held a "
                   "little below it for a set time; the nozzle must stay dry, since a dribbling "
                   "seat causes after-burning, carbon and high exhaust temperature.\nKey words: "
                   "fuel valve, tightness test, test rig"},
                  {"Why is the burn-off of a two-stroke piston crown measured with a template at "
                   "overhaul?",
                   "To find the thickness lost to hot corrosion against the maker's limits",
                   "To set the compression ratio of the engine for the next voyage",
                   "To measure the wear of the piston rings in their grooves",
                   "To check the alignment of the piston rod where it passes through the stuffing "
                   "box",
                   "Inspection: hot gas and impinging fuel burn away the crown top; the template "
                   "shows the loss, which is recorded and compared with limits, and points to "
                   "injection or cooling faults if it is rapid.\nKey words: piston crown burning, "
                   "template, inspection"},
                  {"Why are piston ring groove clearances measured when a piston is overhauled?",
                   "Worn grooves let rings twist and flutter, so they break or leak",
                   "The grooves wear only when the cylinder oil feed rate is too high",
                   "The groove depth decides the piston's compression ratio",
                   "Measuring the grooves shows the wear rate of the cylinder liner",
                   "Inspection: as grooves wear, the ring's axial clearance grows; the ring then "
                   "tilts, seals badly and may break. Clearances are compared with the maker's "
                   "limits, and grooves reconditioned or the crown renewed.\nKey words: ring "
                   "groove, axial clearance, piston overhaul"},
                  {"How is the tooth contact of a reduction gear checked during inspection?",
                   "By a thin coat of marking blue, turning the gears and reading the contact "
                   "pattern",
                   "By measuring the gear casing's temperature rise after one hour of running at "
                   "full power",
                   "By listening to the gears with a stethoscope while they turn",
                   "By weighing the pinion to find how much metal it has lost",
                   "Inspection: a marking compound on the teeth shows where they bear; the pattern "
                   "should cover most of the face width evenly. A pattern at one end shows "
                   "misalignment, to be corrected before pitting or tooth damage starts.\nKey "
                   "words: tooth contact, marking blue, gear alignment"},
                  {"Why is the fuel pump lead (injection timing) checked after a fuel pump of a "
                   "main engine has been overhauled?",
                   "Wrong timing changes that unit's maximum pressure, fuel use and temperatures",
                   "The lead sets the quantity of fuel that the pump delivers to the unit at full "
                   "load",
                   "The check shows whether the fuel pump's plunger is worn out",
                   "The timing decides the opening pressure of the fuel valve on the cover",
                   "Adjustment: reassembly can shift the cam, roller or plunger position; the lead "
                   "is measured and set to the maker's value (or the VIT setting), then confirmed "
                   "by the unit's Pmax on a performance check.\nKey words: fuel pump lead, "
                   "injection timing, Pmax"},
                  {"Why is the axial float of a turbocharger rotor measured at overhaul?",
                   "To check the thrust bearing's wear before the blades can rub",
                   "To set the turbocharger's speed for the engine's full load",
                   "To find the amount of carbon on the turbine's nozzle ring",
                   "To check the balance of the rotor without a balancing machine",
                   "Inspection: the thrust bearing keeps the rotor's axial position; as it wears, "
                   "axial float grows and the compressor or turbine blades may touch their "
                   "casings. Axial and radial clearances are compared with the maker's "
                   "limits.\nKey words: turbocharger, axial float, thrust bearing"},
                  {"Why are the joints of hot pipework with new gaskets checked and retightened "
                   "after first reaching working temperature?",
                   "The gaskets and bolts settle as they heat, and the joint may loosen",
                   "The bolts expand and grow tighter, so they must be slackened",
                   "The gaskets harden and must all be replaced after the first heating cycle",
                   "Class requires every joint to be tightened twice in any case",
                   "Inspection and adjustment: gaskets creep and bolts relax when first heated, "
                   "lowering the clamping load; checking and retightening to the specified torque "
                   "(where the maker allows) prevents leaks of steam, fuel or exhaust gas.\nKey "
                   "words: gasket, retightening, thermal cycling"},
              }},
             {"Non-destructive examination",
              "Non-destructive examination",
              {},
              {
                  {"Which defects can dye penetrant testing find?",
                   "Only defects open to the surface",
                   "Defects anywhere in the section of the part",
                   "Only defects lying just below the surface",
                   "Only defects in ferromagnetic material",
                   "Non-destructive examination: the penetrant is drawn by capillarity into flaws "
                   "open to the surface and then drawn out by the developer; it cannot reach "
                   "buried flaws. It works on any non-porous material, magnetic or not.\nKey "
                   "words: dye penetrant, surface crack"},
                  {"Why can magnetic particle inspection not be used to look for cracks in a "
                   "nickel-aluminium-bronze propeller?",
                   "The material is not ferromagnetic", "The propeller's surface is too rough",
                   "The cracks in bronze are too narrow", "The particles stain bronze permanently",
                   "Non-destructive examination: magnetic particle testing needs a material that "
                   "can be magnetised, so that a crack causes flux leakage that gathers the "
                   "particles; non-ferrous alloys and austenitic stainless steel are examined by "
                   "dye penetrant instead.\nKey words: magnetic particle, ferromagnetic, "
                   "propeller"},
                  {"Which non-destructive method measures the remaining wall thickness of a pipe "
                   "or plate from one side only?",
                   "Ultrasonic testing", "Dye penetrant testing", "Magnetic particle testing",
                   "Visual testing",
                   "Non-destructive examination: an ultrasonic probe times the echo from the far "
                   "wall, giving the thickness without access to the inside; it is used for hull "
                   "thickness gauging and for pipes suspected of corrosion or erosion.\nKey words: "
                   "ultrasonic thickness gauging, wall thickness"},
                  {"Which non-destructive method gives a permanent image of internal weld defects "
                   "such as porosity and slag inclusions?",
                   "Radiographic testing", "Dye penetrant testing", "Magnetic particle testing",
                   "Hardness testing",
                   "Non-destructive examination: X- or gamma-rays passing through the weld expose "
                   "a film or detector; voids and inclusions show as darker areas, and the film is "
                   "kept as a record. Because of the radiation hazard, the area is cleared and "
                   "controlled while exposures are made.\nKey words: radiography, weld, porosity"},
                  {"Which non-destructive method is commonly used from inside the tubes to find "
                   "thinning and pitting of condenser and heat exchanger tubes?",
                   "Eddy current testing", "Magnetic particle testing", "Dye penetrant testing",
                   "Hydraulic pressure testing",
                   "Non-destructive examination: a probe drawn through each non-ferrous tube "
                   "induces eddy currents that change where the wall is thinned, pitted or "
                   "cracked; it grades the whole bundle so tubes can be plugged before they leak. "
                   "A pressure test shows only tubes already leaking.\nKey words: eddy current, "
                   "heat exchanger tubes"},
                  {"Why must the surface be cleaned and degreased before a dye penetrant test?",
                   "Oil and dirt fill the cracks and keep the penetrant out",
                   "The penetrant is flammable and would ignite on oily metal",
                   "Grease changes the colour of the developer from white to red",
                   "A clean surface makes the penetrant dry faster before use",
                   "Non-destructive examination: the penetrant enters flaws by capillary action, "
                   "so any oil, paint, scale or water in the crack stops it and the flaw stays "
                   "hidden; cleaning with solvent and drying come first.\nKey words: dye "
                   "penetrant, surface preparation"},
                  {"Why is an ultrasonic thickness gauge checked on a reference block of the same "
                   "material before use?",
                   "Sound velocity differs between materials, so calibration makes readings "
                   "correct",
                   "The reference block warms the probe to working temperature",
                   "The block removes old couplant from the probe face",
                   "The gauge only works properly after it has first measured a known, machined "
                   "defect",
                   "Non-destructive examination: the gauge converts echo time into thickness using "
                   "the sound velocity; setting it on a block of known thickness of the same "
                   "material, and checking zero, prevents systematic errors.\nKey words: "
                   "ultrasonic gauge, calibration, reference block"},
                  {"In magnetic particle testing, why is a part magnetised in two directions at "
                   "right angles?",
                   "Cracks show best when they lie across the magnetic flux",
                   "One direction magnetises only the surface of the part",
                   "Two directions are needed to remove the magnetism afterwards",
                   "The particles stick only where two fields cross each other",
                   "Non-destructive examination: a crack parallel to the flux disturbs it little "
                   "and may be missed; testing in two perpendicular directions finds cracks of any "
                   "orientation.\nKey words: magnetic particle testing, flux direction, crack "
                   "orientation"},
                  {"Why is a couplant (gel or oil) used between the probe and the surface in "
                   "ultrasonic testing?",
                   "Air would reflect the sound, so the couplant lets it pass into the metal",
                   "It protects the probe's piezoelectric crystal from the heat of the component",
                   "It cleans the surface of rust and scale during the scan",
                   "It colours any crack so that it can be seen afterwards",
                   "Non-destructive examination: the acoustic mismatch between air and steel "
                   "reflects almost all the ultrasound; a thin layer of couplant transmits it into "
                   "the part and the echo back.\nKey words: ultrasonic testing, couplant"},
                  {"A crack found by dye penetrant on a crankshaft web is to be assessed. Why is "
                   "an ultrasonic examination then made?",
                   "To find how deep the crack goes, which penetrant cannot show",
                   "To clean the penetrant out of the crack before repair",
                   "To confirm that the crankshaft is made of ferromagnetic steel",
                   "To measure the crankshaft's deflection at that web",
                   "Non-destructive examination: penetrant shows only a crack's surface length; "
                   "its depth and extent inside, which decide whether it can be ground out or the "
                   "part condemned, need ultrasonic (or other volumetric) testing. Class is "
                   "involved for crankshafts.\nKey words: crack depth, ultrasonic testing, dye "
                   "penetrant"},
                  {"Which non-destructive method is chosen to find internal flaws deep inside a "
                   "thick steel forging such as a crankshaft?",
                   "Ultrasonic testing", "Dye penetrant testing", "Magnetic particle testing",
                   "Visual inspection",
                   "Non-destructive examination: penetrant and magnetic particle methods find "
                   "surface or near-surface flaws; ultrasound penetrates thick steel and reflects "
                   "from internal discontinuities, locating their depth and size.\nKey words: "
                   "ultrasonic testing, forging, internal flaws"},
                  {"Which non-destructive method is used to look for surface cracks in austenitic "
                   "stainless steel welds?",
                   "Dye penetrant testing", "Magnetic particle testing",
                   "Eddy current of the bulk metal", "Hydraulic pressure testing",
                   "Non-destructive examination: austenitic stainless steel is non-magnetic, so "
                   "magnetic particle testing does not work; penetrant finds surface-breaking "
                   "cracks on any non-porous material.\nKey words: stainless steel, dye penetrant, "
                   "weld"},
                  {"Why is the hardness of the heat-affected zone measured after a weld repair of "
                   "a steel shaft?",
                   "High hardness shows brittle structure that may crack",
                   "Low hardness shows the weld is too strong for the shaft",
                   "Hardness shows how deep the weld metal has penetrated",
                   "Hardness shows whether the shaft is still magnetic",
                   "Non-destructive examination: rapid cooling can leave hard, brittle martensite "
                   "next to the weld, prone to cracking in service; hardness readings against the "
                   "procedure's limit show whether heat treatment is needed.\nKey words: hardness "
                   "test, heat-affected zone, weld repair"},
              }},
         }},
        // F3-C9 "Ensure safe working practices": the table's one row (safe working practices),
        // split by the hazards of machinery-space work.
        {"engmanc9",
         "A-III/2",
         {},
         {
             {"Enclosed space entry",
              "Safe entry into enclosed spaces: atmosphere testing, permits, rescue (IMO "
              "resolution A.1203(33))",
              {"safety.gas_units", "safef.safe_work"},
              {
                  {"Under IMO resolution A.1203(33), who may authorise entry into an enclosed "
                   "space on board?",
                   "The master or the responsible person he has nominated, through a permit",
                   "Any officer who has been on board for more than one month",
                   "The person who will enter, once he has tested the atmosphere himself",
                   "The port State or terminal representative, whenever the ship is in port",
                   "IMO resolution A.1203(33), Revised recommendations for entering enclosed "
                   "spaces aboard ships: no one enters an enclosed space without the permission of "
                   "the master or the nominated responsible person and without following the "
                   "procedures (permit, testing, ventilation, communication, rescue "
                   "readiness).\nKey words: enclosed space, authorisation, permit"},
                  {"Which atmosphere tests are made before people enter a fuel oil double-bottom "
                   "tank?",
                   "Oxygen, flammable gas, and toxic gases likely there such as H2S",
                   "Oxygen only, since fuel oil tanks give off no toxic vapours",
                   "Flammable gas only, since the oxygen content is always normal",
                   "Temperature and humidity only, since the tank has been ventilated",
                   "IMO resolution A.1203(33): the atmosphere is tested for oxygen, flammable "
                   "gases or vapours and any toxic gases the space may hold (residual fuels can "
                   "give off hydrogen sulphide), with calibrated instruments, at several levels, "
                   "before and during entry.\nKey words: atmosphere testing, oxygen, H2S"},
                  {"Why must rescue equipment and a rescue plan be ready before anyone enters an "
                   "enclosed space?",
                   "Many deaths are rescuers who enter unprotected to help a collapsed person",
                   "The classification society must inspect the rescue equipment at each entry",
                   "Rescue equipment is needed to ventilate the space before it is entered",
                   "The rescue plan tells the person entering how long he may stay inside",
                   "IMO resolution A.1203(33) and SOLAS III/19 enclosed-space drills: when someone "
                   "collapses, the urge to rush in without breathing apparatus kills would-be "
                   "rescuers; a planned rescue with breathing apparatus, lifting gear and "
                   "stretcher ready avoids this.\nKey words: enclosed space rescue, breathing "
                   "apparatus, rescue plan"},
              }},
             {"Permits to work and isolation",
              "Permit-to-work systems and isolation of machinery and electrical equipment",
              {},
              {
                  {"What is the main purpose of a permit-to-work system for hazardous work in the "
                   "machinery spaces?",
                   "To see that hazards are controlled and the work formally authorised and closed",
                   "To record the hours worked by each crew member for the hours of rest records",
                   "To transfer the responsibility for the work's safety from the ship's officers "
                   "to the company ashore",
                   "To let the classification society approve each job before it starts",
                   "Safe working practice (ISM Code 7 and the company's SMS, Code of Safe Working "
                   "Practices for Merchant Seafarers): the permit is a written check that the job "
                   "has been assessed, isolations and precautions are in place, the people are "
                   "briefed, and that the plant is returned safely when the permit is signed "
                   "off.\nKey words: permit to work, authorisation, hazardous work"},
                  {"A pump motor is to be overhauled under a permit. Where is the isolation lock "
                   "applied?",
                   "On its breaker at the switchboard, locked off, with the key kept by the person "
                   "working",
                   "On the local stop button next to the pump, pressed in and taped over",
                   "On the pump's suction valve only, since the motor cannot run dry for long",
                   "On the starter's control circuit fuse, which is removed and handed to the "
                   "officer of the watch",
                   "Isolation (lock-out/tag-out): the energy source itself is isolated at the "
                   "point that cuts all supply, the breaker locked off and tagged, and the key "
                   "held by the person at risk; a stop button or control fuse can be reset and "
                   "does not isolate the power circuit. The motor is then proved dead.\nKey words: "
                   "lock-out, tag-out, electrical isolation"},
                  {"Before a section of heated fuel oil pipe is opened, how is its isolation made "
                   "safe and proved?",
                   "Valves closed and locked, pressure released and drained through a vent, and "
                   "zero confirmed",
                   "The fuel pump stopped at its starter, with a sign hung on the starter panel",
                   "One valve closed upstream, since the downstream valve holds back no pressure",
                   "The pipe left to cool for an hour, after which any trapped pressure will have "
                   "leaked away by itself",
                   "Isolation of pressure systems (Code of Safe Working Practices): every valve "
                   "that could admit fluid is closed, locked and tagged, and the trapped section "
                   "is vented and drained to prove it is at zero pressure before a joint is "
                   "broken, cautiously and away from the face.\nKey words: isolation, pressure "
                   "release, fuel oil pipe"},
                  {"Before a permit to work is cancelled and the machinery returned to service, "
                   "what must the officer who issued it confirm?",
                   "Work done, people and tools clear, guards back, isolations removed in order",
                   "The spare parts used have been entered in the stores inventory",
                   "The person in charge of the work has signed the engine-room log book",
                   "The classification society has been told that the machine is back in service "
                   "again",
                   "Permit-to-work practice: closing the permit is as formal as opening it; the "
                   "machine is inspected, guards and covers refitted, everyone clear and told, and "
                   "isolations removed in a controlled order before a test run.\nKey words: permit "
                   "sign-off, return to service"},
                  {"A job done under a permit to work will carry on past the end of the working "
                   "shift into the next. What is done?",
                   "The permit is handed over formally and the conditions checked again",
                   "The permit stays valid, since the job has not changed",
                   "The work goes on without a permit, since it was started safely",
                   "A new permit is needed only if the leader of the next shift asks for one to be "
                   "issued",
                   "Permit-to-work practice: a permit is valid for a stated period and persons; "
                   "when the work passes to another team or shift, the permit is formally "
                   "revalidated or reissued, isolations and atmosphere re-checked, and the new "
                   "team briefed.\nKey words: permit validity, shift handover"},
                  {"Two permit requests would have hot work going on above a tank that is being "
                   "vented at the same time. What does the officer issuing permits do?",
                   "Refuse to let them overlap and reschedule one of the jobs",
                   "Issue both, since each job is safe on its own",
                   "Issue both, provided each team keeps a fire extinguisher at hand",
                   "Let the two teams decide between themselves",
                   "Permit-to-work practice: permits are coordinated so that one job's hazard "
                   "(flammable vapour from venting) cannot meet another's ignition source; "
                   "conflicting work is separated in time or place.\nKey words: simultaneous "
                   "operations, permit coordination, hot work"},
                  {"Where is a permit to work kept while the work is in progress?",
                   "Displayed at the work site, with a copy held by the issuing officer",
                   "Locked in the master's safe, so that nobody on board can alter or lose it",
                   "With the company's safety department ashore",
                   "Nowhere, since it is only needed before the work starts",
                   "Permit-to-work practice: the permit at the job tells everyone what is "
                   "authorised and which precautions apply; the issuer's copy (or a log) shows "
                   "which permits are open, so no system is restored while work is under way.\nKey "
                   "words: permit display, permit log"},
              }},
             {"Risk assessment",
              "Risk assessment and control measures",
              {"safety.risk"},
              {
                  {"When must the risk assessment for a routine engine-room job be reviewed?",
                   "When conditions, equipment or people change, or after an incident",
                   "Only when the classification society renews the ship's class certificate",
                   "Never, since a routine job keeps the same risks for the life of the ship",
                   "Only every five years, with the renewal of the Safety Management Certificate",
                   "Risk assessment (ISM Code 1.2.2.2 and the Code of Safe Working Practices): an "
                   "assessment is valid for the conditions it considered; new equipment, a "
                   "different team, weather, simultaneous work or lessons from an incident call "
                   "for it to be reviewed before the job.\nKey words: risk assessment review, "
                   "change"},
                  {"What is the residual risk of a job?",
                   "The risk that remains after the control measures are in place",
                   "The risk as it was before any control measure was applied",
                   "The risk that remains only for the person in charge of the job",
                   "The risk of pollution from the waste the job leaves behind",
                   "Risk assessment: hazards are identified, the initial risk rated, controls "
                   "chosen, and the residual risk rated again; if it is not acceptable (as low as "
                   "reasonably practicable), more controls are added or the job is not done.\nKey "
                   "words: residual risk, control measures"},
                  {"Who should take part in the risk assessment for a non-routine engine-room job?",
                   "The people who will do the work, led by a competent officer",
                   "Only the chief engineer, who signs it on behalf of the team",
                   "Only the company's safety department ashore, by e-mail",
                   "Only the master, since he is responsible for safety on board",
                   "Risk assessment (Code of Safe Working Practices): the people doing the job "
                   "know its practical hazards; a competent person leads, and the result is "
                   "briefed to everyone involved before the work starts.\nKey words: risk "
                   "assessment, participation, competent person"},
              }},
             {"Hot work and fire safety",
              "Hot work, fire prevention and fire safety in machinery spaces",
              {"safef.fire"},
              {
                  {"Before hot work on a pipe that has carried fuel oil, what must be done?",
                   "Clean, gas-free and test it, and issue a hot work permit with a fire watch",
                   "Blow the pipe through with compressed air and start once it is cool",
                   "Fill the pipe with water and weld while the water is still inside",
                   "Paint the pipe with a fire-resistant paint all around the area to be welded",
                   "Hot work safety (Code of Safe Working Practices and the SMS hot work "
                   "procedure): residues in a pipe or tank can give flammable vapour; the item is "
                   "isolated, cleaned and gas-freed, the atmosphere tested, combustibles removed, "
                   "a permit issued and a fire watch posted with extinguishers.\nKey words: hot "
                   "work, gas-free, fire watch"},
                  {"Why is a fire watch kept for a period after hot work has ended?",
                   "Smouldering material can burst into flame some time later",
                   "The welding equipment must be guarded until it is stored",
                   "The permit cannot be closed until the metal is fully cold",
                   "The fire detectors stay isolated until the watch leaves",
                   "Hot work safety: sparks and hot slag can lodge in insulation, bilges or behind "
                   "linings and smoulder before flaring up; the watch stays after the work to "
                   "check the area, including the other side of bulkheads and decks.\nKey words: "
                   "fire watch, smouldering, hot work"},
                  {"Why are oily rags in the engine room kept in closed metal bins and disposed of "
                   "regularly?",
                   "Oil-soaked rags can heat up and ignite by spontaneous combustion",
                   "Oily rags give off carbon monoxide while they are in store",
                   "The closed bins keep the rags dry so that they can be washed and reused",
                   "The metal bins let the oil drip out of the rags into the bilge",
                   "Fire prevention in machinery spaces: oils oxidising in a heap of rags release "
                   "heat that cannot escape, which can ignite them; closed metal containers limit "
                   "air and contain any fire, and good housekeeping removes fuel for fires.\nKey "
                   "words: oily rags, spontaneous combustion, housekeeping"},
              }},
             {"Protective equipment and machinery hazards",
              "Personal protective equipment and the hazards of rotating machinery, pressure, "
              "heat, noise and chemicals",
              {},
              {
                  {"What is the maximum noise level the IMO Code on Noise Levels on Board Ships "
                   "(resolution MSC.337(91)) sets for machinery spaces of new ships?",
                   "110 dB(A)", "85 dB(A)", "90 dB(A)", "120 dB(A)",
                   "Code on Noise Levels on Board Ships, chapter 4 (mandatory under SOLAS "
                   "II-1/3-12): machinery spaces have a limit of 110 dB(A); continuously manned "
                   "machinery control rooms and workshops have much lower limits. Hearing "
                   "protection is needed wherever the noise is high.\nKey words: noise code, "
                   "machinery spaces, 110 dB(A)"},
                  {"Under the IMO Code on Noise Levels on Board Ships, above what noise level must "
                   "the entrances to a space carry warning notices requiring hearing protection?",
                   "85 dB(A)", "70 dB(A)", "100 dB(A)", "110 dB(A)",
                   "Code on Noise Levels on Board Ships (MSC.337(91)), chapter 7: spaces with "
                   "noise levels above 85 dB(A) are marked at their entrances with warning signs "
                   "that hearing protectors must be worn; protectors are provided for everyone "
                   "entering.\nKey words: 85 dB(A), warning sign, hearing protection"},
                  {"Where does the chief engineer find the hazards, protective equipment and first "
                   "aid for a boiler water treatment chemical?",
                   "In the chemical's Safety Data Sheet", "In the boiler maker's instruction book",
                   "In the ship's Fire Control Plan", "In the Oil Record Book, Part I",
                   "Chemical safety (Code of Safe Working Practices; supplier's SDS): the Safety "
                   "Data Sheet gives the hazards, required PPE, handling, storage, spill and "
                   "first-aid measures, and is kept where the chemical is used.\nKey words: safety "
                   "data sheet, chemical hazard, PPE"},
                  {"A jet of oil from a pinhole leak in a high-pressure hydraulic line strikes a "
                   "motorman's hand, leaving only a small mark. What does the chief engineer "
                   "ensure?",
                   "That it is treated as serious and urgent medical advice is sought at once",
                   "That the mark is cleaned and covered, since little oil could have entered",
                   "That the motorman rests for an hour and returns to work if there is no pain",
                   "That the wound is left open to the air so that the oil can drain out of it",
                   "Machinery hazards: fluid injected under the skin at high pressure spreads "
                   "along the tissues and causes severe damage and infection hidden behind a small "
                   "entry wound; it needs surgical treatment within hours, so radio medical advice "
                   "is sought at once.\nKey words: injection injury, high pressure, medical "
                   "advice"},
                  {"Why are eye-wash stations fitted near the battery room and the chemical store?",
                   "Acid or alkali splashed in the eye must be flushed with water at once",
                   "The water cools the batteries when they are on heavy charge",
                   "Class requires fresh water outlets at every room with a door",
                   "The stations supply the distilled water for topping up the battery cells",
                   "Protective equipment and hazards (Code of Safe Working Practices; chemical "
                   "SDS): seconds count with corrosive splashes; immediate, prolonged flushing "
                   "limits eye damage, and goggles or face shields are worn when handling battery "
                   "acid and boiler chemicals.\nKey words: eye-wash, corrosive chemicals, first "
                   "aid"},
                  {"Why must gloves not be worn when working at a rotating lathe or drill?",
                   "A glove can be caught and pull the hand into the machine",
                   "Gloves make the work piece slip in the chuck",
                   "Gloves reduce the accuracy of the measurements",
                   "Gloves become too hot from the cutting fluid and the swarf",
                   "Machinery hazards (Code of Safe Working Practices): rotating chucks, spindles "
                   "and swarf can catch loose gloves, sleeves, hair or jewellery and drag the "
                   "person in; close-fitting clothing, eye protection and guards are used "
                   "instead.\nKey words: rotating machinery, entanglement, gloves"},
                  {"While old pipe lagging is being removed, material suspected to contain "
                   "asbestos is found. What is done?",
                   "Stop, leave it undisturbed, seal off the area and have it identified and "
                   "removed by experts",
                   "Wet it with water and carry on removing it carefully with hand tools, wearing "
                   "a paper dust mask",
                   "Sweep it up quickly and put it in the incinerator with other waste",
                   "Paint it over so that the fibres are held down, and carry on",
                   "Machinery hazards (SOLAS II-1/3-5 bans new asbestos-containing materials): "
                   "disturbed asbestos releases fibres that cause fatal lung disease years later; "
                   "work stops, the area is controlled, and the material is sampled and dealt with "
                   "by trained specialists.\nKey words: asbestos, SOLAS II-1/3-5, fibres"},
              }},
         }},
        // F4-C10 "Control, trim and stress": the table's competence "Control trim, stability and
        // stress"; the first row (construction, trim and stability principles) is split.
        {"engmanc10",
         "A-III/2",
         {},
         {
             {"Ship construction principles",
              "Fundamental principles of ship construction: structural members, hull stresses, "
              "watertight subdivision",
              {},
              {
                  {"Where in the hull girder's cross-section is the longitudinal bending stress "
                   "smallest?",
                   "At the neutral axis, near mid-depth", "At the strength deck, far from the keel",
                   "At the keel plate on the centreline",
                   "At the bilge strake at the turn of bilge",
                   "Ship construction (beam theory): bending stress is proportional to the "
                   "distance from the neutral axis, so it is greatest in the deck and bottom and "
                   "nearly zero about mid-depth; this is why deck and bottom plating are the "
                   "thickest and of the highest grade.\nKey words: neutral axis, bending stress, "
                   "section modulus"},
                  {"Why are openings cut in the strength deck, such as hatchways, given rounded "
                   "corners?",
                   "Sharp corners concentrate stress and start fatigue cracks",
                   "Rounded corners make the hatch covers easier to fit tightly",
                   "Rounded corners give more clear opening for the same frame",
                   "Class rules require it only so that water drains off the deck",
                   "Ship construction: the deck carries high longitudinal stress, and a sharp "
                   "corner multiplies it locally; rounded or elliptical corners (often with "
                   "thicker insert plates) keep the peak stress low so cracks do not start "
                   "there.\nKey words: stress concentration, hatch corner, fatigue"},
                  {"Which watertight bulkheads must every cargo ship have as a minimum under "
                   "classification rules and SOLAS?",
                   "A collision bulkhead, an after peak bulkhead and one at each end of the "
                   "machinery space",
                   "A collision bulkhead only, with the rest of the hull below the deck left as "
                   "one open space",
                   "A bulkhead between every pair of cargo holds and none at the machinery space",
                   "An after peak bulkhead and one at the forward end of the engine room only",
                   "Ship construction (SOLAS II-1/12 for the peak and machinery space bulkheads, "
                   "and class rules): the collision bulkhead protects against bow damage, the "
                   "after peak bulkhead encloses the stern tube, and the machinery space is closed "
                   "at both ends; further bulkheads follow from length and damage stability.\nKey "
                   "words: watertight bulkheads, collision bulkhead, machinery space"},
                  {"Why is a cofferdam fitted between a fuel oil tank and an adjacent fresh water "
                   "tank?",
                   "So that a leak from either tank cannot contaminate the other",
                   "So that the fuel oil tank can be heated without boiling the water",
                   "So that the hull girder is stiffened at the tank boundaries",
                   "So that air can vent from both tanks through a common pipe",
                   "Ship construction (class rules for tank arrangements): an empty, accessible "
                   "space between tanks holding incompatible liquids ensures a leak in one "
                   "boundary drains into the cofferdam, where it is found, instead of into the "
                   "other tank.\nKey words: cofferdam, tank separation, contamination"},
                  {"Why are some transverse bulkheads built with corrugated plating?",
                   "The corrugations stiffen the plating, so separate stiffeners are not needed",
                   "Corrugated plating is lighter because it is thinner than flat plate of any use",
                   "The corrugations let water drain between the holds when the ship heels",
                   "Corrugations allow the bulkhead to stretch as the hull hogs and sags",
                   "Ship construction: folding the plate gives it a high section modulus in one "
                   "direction, so a corrugated bulkhead needs no welded stiffeners; it is easier "
                   "to clean in cargo holds and tanks.\nKey words: corrugated bulkhead, "
                   "stiffening"},
                  {"Why are deep floors, girders and a heavy seating fitted under the main engine?",
                   "To carry the engine's weight, torque reaction and vibration into the hull",
                   "To raise the engine so that its sump can drain to the bilge wells",
                   "To insulate the engine room from the double-bottom fuel tanks' heat",
                   "To make room for the shaft tunnel beneath the engine's bedplate",
                   "Ship construction: the engine seating and the stiffened double bottom below "
                   "spread the engine's weight and dynamic forces, keep the bedplate aligned, and "
                   "limit the hull deflection that would upset crankshaft alignment.\nKey words: "
                   "engine seating, double bottom, alignment"},
                  {"How is the propeller thrust transmitted to the hull?",
                   "Through the thrust bearing, seated firmly on the ship's structure",
                   "Through the stern tube bearings, which take it on their white metal",
                   "Through the rudder stock, which is fixed in the rudder trunk",
                   "Through the crankshaft's main bearings, which share it equally",
                   "Ship construction and propulsion: the shaft's thrust collar bears on the pads "
                   "of the thrust bearing (often built into the main engine's bedplate), whose "
                   "seating passes the force into the double bottom and hull girder.\nKey words: "
                   "thrust bearing, propeller thrust"},
                  {"Why are the sheer strake and the bilge strake amidships of large ships often "
                   "of a tougher steel grade?",
                   "They are highly stressed, and tough steel stops cracks from running",
                   "They are the thinnest plates of the hull and need extra hardness",
                   "They are exposed to sea water and need better corrosion resistance",
                   "They carry the main engine's weight directly down to the keel",
                   "Ship construction (classification rules on steel grades): the corners of the "
                   "hull girder see the highest bending stresses and stress concentrations; steels "
                   "with high notch toughness (higher grades such as E) act as crack "
                   "arresters.\nKey words: sheer strake, bilge strake, steel grade, crack arrest"},
                  {"Why is the bottom structure near the bow strengthened in many ships?",
                   "To resist slamming impacts when the bow lifts and falls in head seas",
                   "To carry the weight of the anchors and their cables stowed in the chain locker",
                   "To support the bulbous bow when the ship is in dry dock",
                   "To resist the thrust of the propeller at full speed",
                   "Ship construction (class rules, bottom slamming): the forward bottom of a ship "
                   "at light draught can leave the water and slam down; heavier plating and closer "
                   "stiffening there prevent damage.\nKey words: slamming, forward bottom, "
                   "strengthening"},
                  {"Why are longitudinals kept continuous through transverse web frames and "
                   "bulkheads, passing through slots or bracketed at them?",
                   "So their share of the hull's longitudinal strength is not interrupted",
                   "So that the web frames can be removed for access when needed",
                   "So that the tanks on each side can drain into each other",
                   "So that the hull can flex freely between the transverse bulkheads",
                   "Ship construction: a longitudinal that stopped at each web would carry no "
                   "bending load across it and create stress concentrations; continuity (or "
                   "effective bracketing) keeps the hull girder's section modulus.\nKey words: "
                   "longitudinal continuity, hull girder"},
              }},
             {"Transverse stability",
              "Factors affecting transverse stability and measures to preserve it: KM, KG, GM, GZ, "
              "list, free surface",
              {},
              {
                  {"During a long voyage the chief engineer's fuel transfers will leave several "
                   "wide double-bottom tanks partly full at once. Why must the chief mate be told "
                   "beforehand?",
                   "Their free surfaces will reduce the ship's effective GM",
                   "Partly filled double-bottom tanks raise the ship's KM",
                   "The ship's displacement rises as fuel is moved between tanks",
                   "The tanks' sounding pipes would otherwise flood the engine room",
                   "Stability: each slack tank adds a free surface correction (its free surface "
                   "moment divided by displacement) that raises the effective KG; wide tanks "
                   "matter most, since the moment grows with the cube of the breadth. The chief "
                   "mate plans transfers to keep few tanks slack.\nKey words: free surface, slack "
                   "tanks, effective GM"},
                  {"Heavy fuel is transferred from a double-bottom tank up to the settling tanks "
                   "high in the engine room. What happens to the ship's GM, ignoring free surface?",
                   "It falls, because the centre of gravity G rises",
                   "It rises, because the centre of buoyancy B rises",
                   "It stays the same, because no weight has left the ship",
                   "It rises, because the metacentre M rises with the fuel",
                   "Transverse stability: moving weight upwards raises G by w × d / Δ, and GM = KM "
                   "− KG falls by the same amount; the displacement and so KM are unchanged. Slack "
                   "tanks during the transfer reduce GM further.\nKey words: vertical shift of "
                   "weight, KG, GM"},
                  {"Why does a ship with a very large GM give an uncomfortable and damaging ride "
                   "at sea?",
                   "Its short, jerky roll stresses the crew, cargo lashings and machinery",
                   "Its long, slow roll makes it hang for a long time at large angles of heel",
                   "It heels permanently to one side in any beam wind",
                   "It trims by the head whenever it rolls to either side",
                   "Transverse stability: the roll period is roughly proportional to the beam "
                   "divided by √GM, so a stiff ship rolls quickly with large accelerations; a "
                   "tender ship (small GM) rolls slowly. A moderate GM gives an easier "
                   "motion.\nKey words: stiff ship, roll period, GM"},
                  {"On a long voyage the ship's rolling period lengthens noticeably as fuel is "
                   "burnt from the double bottom tanks. What does this show?",
                   "Its GM has decreased", "Its GM has increased", "Its displacement has increased",
                   "Its KM has increased",
                   "Transverse stability: the roll period T ≈ C × B / √GM, so a longer period "
                   "means a smaller GM; burning low fuel raises G. The chief engineer plans "
                   "consumption and transfers with the chief mate to keep GM adequate.\nKey words: "
                   "rolling period, GM, fuel consumption"},
                  {"A wide double-bottom tank, part full, is divided by one centreline "
                   "longitudinal bulkhead. To what fraction is the free surface effect reduced?",
                   "One quarter", "One half", "One third", "One sixteenth",
                   "Transverse stability: a tank's free surface moment is proportional to length × "
                   "breadth³; two tanks of half the breadth give 2 × (1/2)³ = 1/4 of the original. "
                   "This is why wide tanks have longitudinal divisions.\nKey words: free surface, "
                   "longitudinal subdivision, breadth cubed"},
                  {"The engine-room crane lifts a heavy cylinder cover off the engine. Where does "
                   "its weight act for the ship's stability while it hangs?",
                   "At the point of suspension, the crane's sheave",
                   "At the cover's own centre of gravity",
                   "At the level of the engine-room floor plates below it",
                   "At the ship's centre of buoyancy",
                   "Transverse stability: a freely hanging weight acts as if it were at its point "
                   "of suspension, so lifting it raises G at once to that height; at sea the "
                   "load's swing also needs care.\nKey words: suspended weight, point of "
                   "suspension, KG"},
                  {"For small angles of heel, what is the transverse metacentre (M)?",
                   "Where the vertical through the heeled centre of buoyancy cuts the centreline",
                   "Where the vertical through the centre of gravity cuts the waterline",
                   "The centre of the waterplane area of the ship when upright",
                   "The point about which the ship trims in the fore-and-aft direction",
                   "Transverse stability: as the ship heels a little, B moves out to the low side; "
                   "the vertical through the new B meets the centreline at M, which is fixed for "
                   "small angles. GM = KM − KG and the righting lever GZ ≈ GM sin θ.\nKey words: "
                   "metacentre, centre of buoyancy, GM"},
                  {"A ship lies at an angle of loll. Which correction is made first?",
                   "Fill a small, divided double-bottom tank on the low side",
                   "Fill a large wing tank on the high side to bring her upright",
                   "Pump out a low double-bottom tank to lighten the ship",
                   "Move weights from the low side to the high side on deck",
                   "Transverse stability: loll means negative upright GM; G must be lowered. "
                   "Filling a small low tank on the low side adds low weight with little free "
                   "surface; filling the high side first could make the ship flop over to a larger "
                   "loll on the other side.\nKey words: angle of loll, negative GM, ballasting"},
                  {"What is the angle of vanishing stability on a GZ curve?",
                   "The angle at which the righting lever falls back to zero",
                   "The angle at which the deck edge first immerses",
                   "The angle at which the righting lever is greatest",
                   "The angle at which water starts to flood in through the tank air pipes",
                   "Transverse stability: beyond the angle of maximum GZ the righting lever "
                   "decreases; where it reaches zero, the ship has no tendency to right itself and "
                   "will capsize if heeled further. The range of stability runs up to it.\nKey "
                   "words: angle of vanishing stability, range of stability, GZ curve"},
                  {"The same off-centre weight is loaded on two similar ships of equal "
                   "displacement. Which lists more?",
                   "The one with the smaller GM", "The one with the larger GM",
                   "Both list by the same angle", "The one with the deeper draught",
                   "Transverse stability: the list is given by tan θ = GG1 / GM, where GG1 = w × d "
                   "/ Δ is the same for both; a smaller GM gives a larger list.\nKey words: list, "
                   "GM, off-centre weight"},
                  {"An empty double-bottom ballast tank is filled completely at sea. What happens "
                   "to the ship's GM once the tank is full?",
                   "It increases, since weight added low brings G down",
                   "It decreases, since any added weight raises G",
                   "It stays the same, since the tank is inside the hull",
                   "It decreases, since a full tank has a large free surface",
                   "Transverse stability: weight added below the centre of gravity lowers G (and "
                   "the small rise of KM or change with draught is usually minor), so GM rises; "
                   "while the tank is filling, its free surface reduces GM temporarily.\nKey "
                   "words: ballasting, KG, GM"},
                  {"Why must the cross-over valve between a pair of slack port and starboard wing "
                   "tanks be kept shut at sea?",
                   "Open, they act as one wide tank and the liquid can shift",
                   "Opened, the tanks would siphon their contents into the engine-room bilge",
                   "Opened, the valve lets air into the tanks and spoils the soundings",
                   "Opened, the fuel in the tanks would mix with the ballast water",
                   "Transverse stability: free surface moment grows with the cube of the breadth, "
                   "so two connected wing tanks behave as one very wide tank and liquid runs to "
                   "the low side when the ship heels, causing a list and a large loss of GM.\nKey "
                   "words: cross-over valve, free surface, wing tanks"},
                  {"What is KM, and where does the engineer find it?",
                   "The metacentre's height above the keel, from the hydrostatic tables",
                   "The height of the centre of gravity above the keel, from the loading computer "
                   "only",
                   "The distance from the keel to the waterline, read from the draught marks",
                   "The metacentric height after free surface, from the engine-room tank tables",
                   "Transverse stability: KM depends on hull form and draught (KM = KB + BM) and "
                   "is tabulated in the hydrostatic particulars; GM = KM − KG, with KG from the "
                   "loading condition.\nKey words: KM, hydrostatic tables, metacentre"},
                  {"What is the righting moment of a heeled ship?",
                   "Displacement multiplied by the righting lever GZ",
                   "Displacement multiplied by the metacentric radius BM",
                   "The weight of the heeling load times its height",
                   "The righting lever GZ divided by the displacement",
                   "Transverse stability: the buoyancy force (equal to the weight) acting through "
                   "B and the weight acting through G form a couple whose arm is GZ; the righting "
                   "moment Δ × GZ resists the heel.\nKey words: righting moment, GZ, displacement"},
              }},
             {"Trim",
              "Factors affecting trim and measures to control it: moments, MCTC, draughts",
              {"stab.trim", "stab.mean_draft"},
              {
                  {"A ship uses fuel from a deep tank well forward of its centre of flotation. How "
                   "does its trim change?",
                   "The trim by the stern increases", "The trim by the head increases",
                   "The trim does not change, only the draught",
                   "The ship lists towards the tank side",
                   "Trim: removing weight forward of the centre of flotation causes a trimming "
                   "moment by the stern equal to the weight times its distance from the LCF; the "
                   "change of trim is that moment divided by MCTC.\nKey words: trim, centre of "
                   "flotation, MCTC"},
                  {"What does MCTC mean in a ship's hydrostatic tables?",
                   "The moment needed to change the trim by one centimetre",
                   "The mean change of trim for each tonne loaded at the ends",
                   "The maximum change of trim allowed in the load condition",
                   "The mass needed to change the mean draught by one centimetre",
                   "Trim: MCTC (tonne-metres per cm) = Δ × GML / (100 × L); the change of trim in "
                   "cm is the trimming moment divided by MCTC. The mass per cm of mean draught is "
                   "TPC.\nKey words: MCTC, moment to change trim"},
                  {"About which point does a ship trim when a small weight is loaded or moved?",
                   "The centre of flotation", "The centre of buoyancy", "The centre of gravity",
                   "The midship point of the keel",
                   "Trim: the ship rotates longitudinally about the centre of area of the "
                   "waterplane (LCF); a weight loaded right over the LCF sinks the ship bodily "
                   "without changing trim.\nKey words: centre of flotation, trim"},
                  {"Why are the suctions of double-bottom tanks usually placed at the after end of "
                   "each tank?",
                   "Ships normally trim by the stern, so the liquid drains aft to the suction",
                   "The after end of each tank is nearest to the engine-room pumps and their "
                   "delivery valves",
                   "Liquid is drawn aft by the ship's forward motion through the water",
                   "The forward end of each tank is reserved for the sounding pipe's striker",
                   "Trim: at sea and in ballast the ship normally trims by the stern, so the "
                   "liquid collects at the after end, where the suction can empty the tank; a trim "
                   "by the head leaves unpumpable remains.\nKey words: trim by the stern, tank "
                   "suction, draining"},
                  {"Why does the chief engineer want enough stern draught in the ballast "
                   "condition?",
                   "To keep the propeller immersed, so it does not race in a seaway",
                   "To keep the stern tube seal cool by running it in deeper, cooler water",
                   "To make the sea water cooling pumps work against less head",
                   "To reduce the torque on the shafting when the ship goes astern",
                   "Trim and propulsion: with the propeller partly out of the water, it loses "
                   "thrust, the engine races as it emerges (overspeed trips) and shafting and "
                   "stern tube see shock loads; ballast is planned for adequate stern "
                   "immersion.\nKey words: propeller immersion, racing, ballast draught"},
                  {"Why do many ships adjust their trim at sea with ballast or fuel, for the same "
                   "displacement?",
                   "Hull resistance changes with trim, so the best trim saves fuel",
                   "A trim by the head keeps the propeller deeper in the water",
                   "The load line rules require an even keel at all times at sea",
                   "Trim changes the ship's GM and so reduces rolling in a seaway",
                   "Trim and performance: at a given draught and speed, resistance varies with "
                   "trim (bulb immersion, wave pattern); trim optimisation, often part of the "
                   "SEEMP, uses model tests or service data to choose the trim with least "
                   "power.\nKey words: trim optimisation, resistance, fuel saving"},
                  {"A ship's LCG lies aft of the LCB it would have on an even keel at that "
                   "displacement. How does it float?",
                   "Trimmed by the stern, until B has moved aft under G",
                   "On an even keel, since G and B always lie on one vertical",
                   "Trimmed by the head, until B has moved forward of G",
                   "On an even keel but deeper, since only the mean draught changes",
                   "Trim: at rest G and B lie on one vertical. If G is aft of the even-keel LCB, "
                   "the trimming moment Δ × (LCB − LCG) trims the ship by the stern until the "
                   "immersed volume's centre B has moved aft under G; the trim is that moment "
                   "divided by MCTC.\nKey words: LCG, LCB, trimming moment"},
                  {"How is a change of trim shared between the forward and after draughts?",
                   "In proportion to each end's distance from the centre of flotation",
                   "Equally, half at the bow and half at the stern",
                   "All at the end nearer to where the weight was added",
                   "In proportion to each end's distance from the midship section of the ship",
                   "Trim: the ship rotates about the LCF, so each draught changes by the total "
                   "trim change times (its distance from the LCF / length); if the LCF is aft of "
                   "amidships, the forward draught changes more.\nKey words: change of trim, LCF, "
                   "draught"},
                  {"Fuel is pumped from a forward tank to an aft tank at sea. Which quantity stays "
                   "practically unchanged?",
                   "The displacement and the draught at the centre of flotation",
                   "The trim, since no weight has left the ship",
                   "The forward draught, since the bow tank is only partly emptied",
                   "The after draught, since the stern tank was already partly full before the "
                   "transfer",
                   "Trim: a shift of weight within the ship changes neither displacement nor mean "
                   "draught at the LCF; the ship rotates about the LCF, trimming by the stern by w "
                   "× d / MCTC.\nKey words: shift of weight, trim, LCF"},
                  {"A compartment close to the ship's centre of flotation is bilged. What mainly "
                   "happens to the draughts?",
                   "Mostly a parallel sinkage, with little change of trim",
                   "A large trim by the head, with little sinkage",
                   "A large trim by the stern, with little sinkage",
                   "No change at all, since the compartment lies so close to the LCF",
                   "Damage and trim: lost buoyancy near the LCF produces almost no trimming "
                   "moment, so the ship sinks bodily by the lost volume over the intact waterplane "
                   "area; compartments near the ends cause large trim.\nKey words: bilging, "
                   "parallel sinkage, LCF"},
              }},
             {"Draught and displacement",
              "Draught and displacement: TPC, fresh water allowance, tank quantities",
              {},
              {
                  {"What does the fresh water allowance of a ship give?",
                   "How far the ship sinks going from sea water to fresh water at summer "
                   "displacement",
                   "How much fresh water the ship must keep on board for the crew",
                   "How far the summer load line may be submerged at sea when the ship is trading "
                   "in the tropics",
                   "How much fresh water ballast may be taken without a ballast exchange",
                   "Load Line Convention, Annex I, regulation 40: the fresh water allowance is the "
                   "change of mean draught between water of density 1.025 and 1.000 t/m3 at summer "
                   "displacement; in fresh water the summer line may be submerged by it.\nKey "
                   "words: fresh water allowance, density, draught"},
                  {"Why does a bunker survey correct the tank soundings for trim, list and "
                   "temperature before the quantity is agreed?",
                   "So the volume read from the tables, corrected to 15 °C, gives the true mass",
                   "So the fuel's sulphur content can be calculated from its density",
                   "So the ship's deadweight can be recorded in the Oil Record Book",
                   "So the supplier's flow meter can be calibrated against the ship's own tank "
                   "soundings",
                   "Bunker quantities: volumes from sounding tables depend on trim and list; the "
                   "observed volume is reduced to 15 °C with the volume correction factor, then "
                   "multiplied by the density at 15 °C to give tonnes, compared with the bunker "
                   "delivery note.\nKey words: bunker survey, volume correction, 15 °C"},
                  {"What does TPC stand for in the hydrostatic tables, and on what does it depend?",
                   "Tonnes per centimetre immersion; the waterplane area and water density",
                   "Trim per centimetre; the ship's length between perpendiculars and the position "
                   "of the LCF",
                   "Tonnes per centimetre immersion; the ship's depth and its KG",
                   "Total propulsion capacity; the engine's power at that draught",
                   "Draught and displacement: TPC = A × ρ / 100 (A the waterplane area in m2, ρ in "
                   "t/m3), the mass that changes the mean draught by 1 cm; it changes with draught "
                   "as the waterplane changes.\nKey words: TPC, waterplane area"},
                  {"What is the dock water allowance?",
                   "The change of draught for water between fresh and salt density",
                   "The extra draught allowed when the ship is in dry dock",
                   "The depth of water needed under the keel in a dock",
                   "The fresh water a ship may load while alongside a dock",
                   "Load line practice: in dock water of density between 1.000 and 1.025 t/m3 the "
                   "allowance is FWA × (1.025 − ρ) / 0.025, by which the appropriate load line may "
                   "be submerged.\nKey words: dock water allowance, density, FWA"},
                  {"What does a ship's lightship weight include?",
                   "Hull, machinery and equipment, with fluids in machinery at working level",
                   "Hull and machinery with full fuel, stores and fresh water tanks on board",
                   "Only the hull structure, without machinery or any equipment",
                   "Everything on board except the cargo in the holds",
                   "Draught and displacement: lightship is the ship complete and ready for "
                   "service, including water in boilers and oil in machinery systems to working "
                   "levels, but without cargo, fuel in tanks, stores, crew or ballast.\nKey words: "
                   "lightship, displacement"},
                  {"A ship moves from sea water into fresh water with no change of weight. What "
                   "happens?",
                   "It sinks deeper, since it must displace a larger volume",
                   "It rises, since fresh water gives more buoyancy",
                   "Its draught stays the same, since its weight is unchanged",
                   "It lists towards the side from which the fresh water flows in",
                   "Draught and displacement: displacement (mass) = volume × density; with a lower "
                   "water density the displaced volume must rise, so the ship sinks by about its "
                   "fresh water allowance at summer draught.\nKey words: density, displacement, "
                   "fresh water"},
                  {"What is reserve buoyancy?",
                   "The volume of the enclosed watertight hull above the waterline",
                   "The weight of ballast kept for emergencies",
                   "The buoyancy of the ship's liferafts and lifeboats",
                   "The difference between the summer and the winter displacement of the ship",
                   "Draught and displacement: the watertight volume above the waterline can be "
                   "immersed before the ship sinks; freeboard rules preserve it, and it supports "
                   "the ship when a compartment floods.\nKey words: reserve buoyancy, freeboard"},
              }},
             {"Damage and flooding",
              "Effect on trim and stability of damage and flooding of a compartment, and "
              "countermeasures",
              {},
              {
                  {"In the lost buoyancy method of calculating the effect of bilging a "
                   "compartment, what is assumed about the ship's displacement and KG?",
                   "Both stay unchanged; the flooded volume simply no longer gives buoyancy",
                   "Both increase by the weight of the flood water let in through the hole",
                   "Displacement stays the same but KG rises by the free surface effect",
                   "Displacement increases but KG falls, since the water lies low in the ship",
                   "Damage stability: the lost buoyancy (constant displacement) method treats the "
                   "bilged compartment as no longer part of the hull; the ship sinks until the "
                   "intact waterplane replaces the lost volume, and KM changes with the reduced "
                   "waterplane. The added weight method gives the same final position.\nKey words: "
                   "lost buoyancy, bilging, constant displacement"},
                  {"What permeability do the SOLAS Chapter II-1 damage stability calculations "
                   "assign to machinery spaces?",
                   "0.85", "0.60", "0.95", "0.70",
                   "SOLAS II-1 regulation 7-3: permeabilities are 0.60 for stores, 0.85 for "
                   "machinery, 0.95 for accommodation and void spaces, and 0 or 0.95 for liquids, "
                   "whichever is more severe; the machinery fills much of the engine-room's "
                   "volume.\nKey words: permeability, machinery space, SOLAS II-1/7-3"},
                  {"A damaged ship takes up a list and counter-flooding a tank on the other side "
                   "is proposed. What must be established first?",
                   "Whether the list comes from off-centre flooding or from a negative GM (loll)",
                   "Whether the tank to be flooded has a sounding pipe that can be read",
                   "Whether the list is already more than the angle at which the lifeboats can "
                   "still be launched",
                   "Whether the ship's draught will then be more than the load line allows",
                   "Damage control: a list from off-centre weight is corrected by counter-weight "
                   "on the other side; a list from negative GM (loll) is not, and flooding the "
                   "high side can make the ship flop over to a larger angle. With loll, GM is "
                   "restored by lowering weight or removing free surface first.\nKey words: "
                   "counter-flooding, angle of loll, negative GM"},
                  {"Why can the bilge pumps seldom keep up with a hole in the shell plating well "
                   "below the waterline?",
                   "Inflow grows with the hole's area and the square root of its depth",
                   "Bilge pumps are not allowed to run while the ship is damaged",
                   "Sea water is too dense for the bilge pumps, which are designed and rated for "
                   "fresh water",
                   "The bilge suctions are always blocked by debris after a collision",
                   "Damage control (hydromechanics): flow through a hole is about Cd × A × √(2gh), "
                   "so even a hole of a few hundred square centimetres a few metres down admits "
                   "far more than the bilge pumps can discharge. Stopping or reducing the hole "
                   "(patch, boundary closing) comes first.\nKey words: inflow rate, hole, bilge "
                   "pump capacity"},
                  {"After damage, a ship settles deeper and trims. Why does the chief engineer "
                   "have air pipes, ventilators and other openings near the new waterline watched "
                   "and closed?",
                   "Water entering them would flood further spaces progressively",
                   "They would otherwise draw oil vapour into the engine room",
                   "Closing them raises the ship's metacentric height at once",
                   "They must be kept open so that the flooded spaces below can vent their trapped "
                   "air",
                   "Damage stability: progressive flooding through openings that reach the "
                   "waterline (air pipes, ventilators, doors left open) can sink a ship that would "
                   "have survived the first damage; the damage stability calculations assume they "
                   "are closed or above the final waterline.\nKey words: progressive flooding, "
                   "downflooding, openings"},
                  {"Why is water from fire-fighting that collects on an upper deck or in the "
                   "accommodation a danger to the ship?",
                   "Its weight is high and its free surface large, so GM falls",
                   "It corrodes the deck plating faster than any other kind of water would",
                   "It raises the ship's freeboard and exposes the propeller",
                   "It cools the deck so much that the plating may crack",
                   "Damage and flooding: fire-fighting water adds weight high in the ship and "
                   "spreads with a large free surface; both reduce GM and can cause a list or "
                   "capsize. Drainage is arranged and the quantity of water watched.\nKey words: "
                   "fire-fighting water, free surface, stability"},
                  {"A compartment amidships is bilged and the waterplane there is lost. What "
                   "happens to the ship's KM, other things being equal?",
                   "It usually falls, since the lost waterplane reduces BM",
                   "It always rises, since the ship sinks deeper into the water",
                   "It stays the same, since the displacement is unchanged",
                   "It rises by the same amount as the ship's draught increases",
                   "Damage stability: BM = I / V, and with the flooded compartment open to the sea "
                   "its waterplane no longer contributes to I; the ship sinks and KB rises a "
                   "little, but the loss of I usually lowers KM and GM.\nKey words: bilging, lost "
                   "waterplane, BM"},
                  {"After a compartment floods, why are valves on ballast and bilge lines that "
                   "pass through it closed?",
                   "Damaged pipes there could let water into intact spaces through open valves",
                   "Closed valves raise the ship's freeboard and so its reserve buoyancy",
                   "The pumps would otherwise run dry and be damaged by the flood water",
                   "Open valves would let flood water escape, making the damage seem worse",
                   "Damage control: pipes broken in the flooded space become open paths for "
                   "progressive flooding into other compartments; valves at the intact boundaries "
                   "are closed (the damage control plan shows them).\nKey words: progressive "
                   "flooding, pipe systems, valves"},
                  {"What is the purpose of cross-flooding fittings between wing tanks of some "
                   "ships?",
                   "To reduce heel after off-centre flooding by letting water reach the other side",
                   "To let the ballast pump fill both wing tanks at the same time in port",
                   "To vent the air from the double-bottom tanks when they are being filled",
                   "To drain the wing tanks into the engine-room bilge after damage",
                   "Damage stability (SOLAS II-1 Part B-1 and resolution MSC.362(92) on "
                   "cross-flooding): after asymmetric damage, cross-flooding ducts or pipes let "
                   "water flow into the intact side and reduce the heel quickly, within the time "
                   "allowed by the standard.\nKey words: cross-flooding, asymmetric flooding, "
                   "heel"},
                  {"A compartment amidships is bilged. How is the ship's bodily sinkage found by "
                   "the lost buoyancy method?",
                   "The lost volume divided by the remaining intact waterplane area",
                   "The flooded volume divided by the ship's original waterplane area",
                   "The weight of flood water divided by the original TPC",
                   "The lost volume divided by the ship's length and breadth",
                   "Damage and flooding: the buoyancy of the open compartment below the waterline "
                   "is lost and must be regained from the intact waterplane; sinkage = lost volume "
                   "/ (original waterplane area − area of the flooded compartment's "
                   "waterplane).\nKey words: bodily sinkage, lost buoyancy, intact waterplane"},
              }},
             {"IMO stability recommendations",
              "IMO recommendations on ship stability: intact stability criteria, damage stability",
              {},
              {
                  {"Under the 2008 IS Code, Part A, what minimum area must lie under the righting "
                   "lever (GZ) curve up to 40° or the angle of downflooding if less?",
                   "0.090 metre-radians", "0.055 metre-radians", "0.030 metre-radians",
                   "0.20 metre-radians",
                   "2008 IS Code, Part A, 2.2.1: the area under the GZ curve is at least 0.055 "
                   "m·rad up to 30°, at least 0.090 m·rad up to 40° (or the downflooding angle), "
                   "and at least 0.030 m·rad between 30° and 40°.\nKey words: IS Code, area under "
                   "GZ curve, 0.090"},
                  {"Under the 2008 IS Code, Part A, what minimum area must lie under the GZ curve "
                   "between 30° and 40° of heel (or the downflooding angle if less)?",
                   "0.030 metre-radians", "0.090 metre-radians", "0.055 metre-radians",
                   "0.015 metre-radians",
                   "2008 IS Code, Part A, 2.2.1: between 30° and 40° (or the downflooding angle) "
                   "the area is at least 0.030 m·rad, which keeps reserve righting energy at large "
                   "angles; 0.055 and 0.090 apply up to 30° and up to 40°.\nKey words: IS Code, "
                   "area between 30° and 40°, 0.030"},
                  {"What is the legal status of the two parts of the 2008 Intact Stability Code?",
                   "Part A is mandatory under SOLAS and the Load Line Protocol; Part B is "
                   "recommendatory",
                   "Both parts are only recommendations, which each flag State may adopt or ignore "
                   "as it sees fit",
                   "Part B is mandatory for all ships; Part A applies only to passenger ships",
                   "Both parts are mandatory, but only for ships built after 1 January 2020",
                   "2008 IS Code, Introduction: Part A (mandatory criteria) is made mandatory by "
                   "SOLAS and the 1988 Load Line Protocol; Part B holds recommendations for "
                   "particular ship types and guidance on stability information.\nKey words: IS "
                   "Code, Part A mandatory, Part B recommendatory"},
                  {"Under SOLAS Chapter II-1, regulation 5, when must a cargo ship be inclined to "
                   "find its lightship displacement and centre of gravity?",
                   "On completion, and again after alterations that affect its stability",
                   "At every renewal survey of its Safety Construction Certificate",
                   "Every five years, at the same dry-docking as the hull survey",
                   "Only when the master reports that the ship has become noticeably tender in "
                   "service",
                   "SOLAS II-1/5: every passenger ship and cargo ship is inclined on completion, "
                   "and where alterations materially affect the stability the master is given "
                   "amended stability information, with re-inclining if needed; passenger ships "
                   "also have a lightweight survey at most every five years.\nKey words: inclining "
                   "test, lightship, stability information"},
                  {"What does the severe wind and rolling (weather) criterion of the 2008 IS Code "
                   "check?",
                   "That the ship rolled to windward can withstand a gust without capsizing",
                   "That the ship's roll period stays longer than the period of the waves",
                   "That the deck edge never immerses when the ship turns at full speed",
                   "That cargo cannot shift when the ship rolls to 30° in a following sea",
                   "2008 IS Code, Part A, 2.3: the ship under a steady beam wind heels to an "
                   "equilibrium angle, is assumed rolled to windward by the waves and then hit by "
                   "a gust; the area b of reserve righting energy must be at least the heeling "
                   "energy area a.\nKey words: weather criterion, gust, area b not less than a"},
                  {"How must partly filled tanks be allowed for in the stability calculations that "
                   "show compliance with the IS Code?",
                   "By correcting GM and the GZ curve for their free surface effects",
                   "By ignoring them, as long as each tank is less than half full",
                   "By assuming every tank to be either completely full or empty",
                   "By adding their weight at the deck level of the ship",
                   "2008 IS Code (Part A, 2.2 criteria apply to the corrected values; Part B, "
                   "chapter 3, gives the methods): the free surface of liquids in tanks reduces "
                   "stability, so the GM and GZ values compared with the criteria include free "
                   "surface corrections for the tanks that may be slack.\nKey words: free surface "
                   "correction, IS Code, GM"},
                  {"Under SOLAS Chapter II-1, regulation 5-1, what is the stability information "
                   "supplied to the master for?",
                   "To give him accurate guidance on the stability in varying service conditions",
                   "To show the port State the ship's lightweight at the time it was delivered",
                   "To let the classification society calculate the ship's gross tonnage",
                   "To record the fuel and ballast quantities on board at each departure",
                   "SOLAS II-1/5-1: the master is supplied with information, approved by the "
                   "Administration, to enable him by rapid and simple processes to obtain accurate "
                   "guidance on the stability under varying conditions of service; chief mate and "
                   "chief engineer use it for fuel and ballast planning.\nKey words: stability "
                   "information, SOLAS II-1/5-1, master"},
                  {"Under MARPOL Annex I, regulation 28, what angle of heel after unsymmetrical "
                   "flooding is generally the limit for an oil tanker in its damaged condition?",
                   "25°, or 30° if no deck edge is immersed",
                   "15°, or 20° if no deck edge is immersed",
                   "12°, whatever the position of the deck edge may be",
                   "40°, the angle of downflooding",
                   "MARPOL Annex I regulation 28.3: in the final stage of flooding the heel due to "
                   "unsymmetrical flooding does not exceed 25°, which may be 30° if no deck edge "
                   "immersion occurs, and residual stability is required over a range of at least "
                   "20° beyond equilibrium.\nKey words: oil tanker damage stability, heel limit, "
                   "MARPOL I/28"},
                  {"Why does the stability booklet include arrival conditions with only about 10% "
                   "of fuel and stores?",
                   "Using low tanks raises G, so arrival is often the worst stability case",
                   "Port State control checks only the arrival conditions",
                   "The ship is heaviest on arrival, so the draught is deepest",
                   "Fuel oil is denser at arrival, because it has cooled down during the sea "
                   "passage",
                   "Ship stability (2008 IS Code, Part B, standard loading conditions): "
                   "consumables are mostly carried low, so as they are used KG rises and free "
                   "surfaces may grow; the criteria must still be met on arrival.\nKey words: "
                   "arrival condition, consumables, KG"},
                  {"When ballast water is exchanged at sea by the sequential method, what must "
                   "stay within the limits of the ballast water management plan?",
                   "Stability, hull stresses, draughts, propeller immersion and bridge visibility",
                   "Only the time taken, so that the exchange ends before the next port",
                   "Only the ballast pump's running hours and its motor current",
                   "Only the volume of water pumped through, which must be three times each tank's "
                   "volume",
                   "Ballast water management (BWM Convention regulation B-4 and the G6 "
                   "guidelines): emptying and refilling tanks in turn changes stability, bending "
                   "moments and shear forces, trim and forward draught; the approved sequence "
                   "keeps each step within limits, or the exchange is not made.\nKey words: "
                   "sequential exchange, stability, hull stress"},
                  {"In the probabilistic damage stability rules of SOLAS Chapter II-1, what does "
                   "the factor s represent?",
                   "The probability that the ship survives the flooding of a given zone",
                   "The probability that a given zone of the hull will be damaged in a collision",
                   "The ship's subdivision length used in the calculation",
                   "The safety margin added to the required index R",
                   "SOLAS II-1/7-2: for each damage case, p is the probability that the zone is "
                   "flooded and s the probability of surviving it (from final heel, GZ range and "
                   "maximum GZ); the attained index sums p × s over all cases.\nKey words: factor "
                   "s, survival probability, attained index"},
              }},
         }},
        // F4-C11 "Monitor and control compliance with legislative requirements ...": the
        // table's competence of that name; its one row is split by the eight subjects it names.
        {"engmanc11",
         "A-III/2",
         {},
         {
             {"Certificates and documents",
              "Certificates and documents required by international conventions, how they are "
              "obtained, and their validity",
              {},
              {
                  {"Under the harmonised system of survey and certification, when may the annual "
                   "survey of a cargo ship's statutory certificates be held?",
                   "Within three months before or after each anniversary date",
                   "Within one month before or after each anniversary date",
                   "At any time in the year that follows each anniversary date",
                   "Only on the anniversary date itself, or the ship is detained",
                   "Harmonised system of survey and certification (SOLAS I/10 and the HSSC "
                   "guidelines): annual surveys fall within three months either side of each "
                   "anniversary date of the certificate, and are endorsed on it; the intermediate "
                   "survey replaces the second or third annual.\nKey words: HSSC, annual survey, "
                   "anniversary date"},
                  {"A cargo ship's Safety Equipment Certificate expires while the ship is at sea, "
                   "away from any port where it can be surveyed. Under SOLAS Chapter I, regulation "
                   "14, what may the Administration do?",
                   "Extend it for up to three months so the ship can reach the port of survey",
                   "Extend it for up to one year, until the ship's next scheduled dry-docking",
                   "Nothing; the ship must anchor where it is until a flag State surveyor has "
                   "boarded it",
                   "Let the master extend it himself by an entry in the official log book",
                   "SOLAS I/14(e): if a ship is not in a port where it can be surveyed when its "
                   "certificate expires, the Administration may extend the certificate by up to "
                   "three months, only so that it can complete its voyage to that port; it may not "
                   "leave that port without a new certificate.\nKey words: certificate extension, "
                   "three months, SOLAS I/14"},
                  {"What does the Engine International Air Pollution Prevention (EIAPP) "
                   "Certificate show?",
                   "That a marine diesel engine of over 130 kW meets its NOx emission limits",
                   "That the ship's fuel oil meets the sulphur limit in force where it trades",
                   "That the ship's incinerator is approved for burning sludge and plastics",
                   "That the ship's energy efficiency design index has been verified at sea trials",
                   "MARPOL Annex VI regulation 13 and the NOx Technical Code 2008: each marine "
                   "diesel engine over 130 kW is certified for its NOx Tier; the EIAPP certificate "
                   "and the engine's technical file (with its approved settings and components) "
                   "stay with the engine, and changes are recorded in the record book of engine "
                   "parameters.\nKey words: EIAPP, NOx Technical Code, 130 kW"},
                  {"For how long is an International Energy Efficiency (IEE) Certificate valid?",
                   "For the ship's life, unless withdrawn, reflagged or majorly converted",
                   "Five years, subject to annual and intermediate surveys",
                   "One year, renewed with each annual carbon intensity rating of the ship",
                   "Until the ship's next dry-docking, when the hull is surveyed",
                   "MARPOL Annex VI regulation 9: the IEE Certificate is valid throughout the life "
                   "of the ship, subject to the conditions in the regulation (withdrawal, change "
                   "of flag, major conversion); the IAPP certificate, by contrast, runs for five "
                   "years.\nKey words: IEE Certificate, validity"},
                  {"Under MARPOL Annex VI, which ships must hold an International Air Pollution "
                   "Prevention (IAPP) Certificate?",
                   "Ships of 400 gross tonnage and above on voyages to other Parties' ports or "
                   "waters",
                   "Every ship, whatever its size or trade, with any diesel engine of more than "
                   "130 kW fitted",
                   "Only oil tankers of 150 gross tonnage and above on international voyages",
                   "Only ships that trade inside emission control areas for sulphur or NOx",
                   "MARPOL Annex VI regulations 5 and 6: ships of 400 GT and above engaged in "
                   "voyages to ports or offshore terminals under the jurisdiction of other "
                   "Parties, and platforms and drilling rigs, are surveyed and issued the IAPP "
                   "certificate, valid for up to five years.\nKey words: IAPP certificate, 400 "
                   "gross tonnage"},
              }},
             {"Load Line Convention",
              "Responsibilities under the International Convention on Load Lines, 1966",
              {},
              {
                  {"Under the Load Line Convention, at the level of which load line is the "
                   "horizontal line through the centre of the load line disc?",
                   "The summer load line", "The tropical load line", "The winter load line",
                   "The fresh water load line",
                   "International Convention on Load Lines, 1966, Annex I, regulations 5 and 6: "
                   "the disc's horizontal line passes through its centre, which is placed "
                   "amidships at the summer freeboard below the deck line; the other lines are "
                   "measured from the summer line.\nKey words: load line disc, Plimsoll mark, "
                   "summer load line"},
                  {"Under the Load Line Convention, how far below the summer load line is the "
                   "winter load line marked?",
                   "1/48 of the summer draught", "1/24 of the summer draught",
                   "1/48 of the summer freeboard", "The fresh water allowance",
                   "Load Line Convention, Annex I, regulation 40: the tropical freeboard is the "
                   "summer freeboard less 1/48 of the summer draught and the winter freeboard is "
                   "the summer freeboard plus 1/48 of the summer draught; the fresh water "
                   "allowance follows from displacement and TPC.\nKey words: winter load line, "
                   "1/48 of draught"},
                  {"For which ships is a Winter North Atlantic (WNA) load line marked?",
                   "Ships of not more than 100 metres in length",
                   "Ships of more than 100 metres in length",
                   "All ships that trade in the North Atlantic in winter",
                   "Only ships carrying timber deck cargoes",
                   "Load Line Convention, Annex I, regulation 40: the WNA freeboard is assigned to "
                   "ships of not more than 100 m in length, which are most at risk in the winter "
                   "seasonal zone of the North Atlantic; longer ships use the winter mark "
                   "there.\nKey words: WNA, winter North Atlantic, 100 metres"},
                  {"What is checked at the annual survey of a ship's International Load Line "
                   "Certificate?",
                   "That hull and superstructures are unaltered and closing appliances kept in "
                   "order",
                   "That the ship's draught marks have been repainted and the load line disc "
                   "re-welded in place",
                   "That the ship was never loaded beyond its summer load line in the past year",
                   "That the lightship weight has not changed, by a new inclining test",
                   "Load Line Convention, Article 14: the annual survey checks that no alteration "
                   "has been made to hull or superstructures affecting the freeboard and that the "
                   "fittings and appliances protecting openings (hatches, doors, ventilators, air "
                   "pipes, scuppers and overboard valves), guard rails, freeing ports and means of "
                   "access are maintained.\nKey words: load line annual survey, conditions of "
                   "assignment"},
                  {"For how long at most is an International Load Line Certificate (1966) issued?",
                   "Five years", "Four years", "Three years", "Ten years",
                   "Load Line Convention, Article 19: the certificate is issued for a period not "
                   "exceeding five years, and endorsed at annual surveys held within three months "
                   "of each anniversary date under the harmonised system.\nKey words: "
                   "International Load Line Certificate, five years"},
              }},
             {"SOLAS", "Responsibilities under SOLAS", {}},
             {"MARPOL", "Responsibilities under MARPOL", {}},
             {"Health declarations and the IHR",
              "Maritime declarations of health and the International Health Regulations",
              {},
              {
                  {"Under the International Health Regulations (2005), who completes and signs the "
                   "Maritime Declaration of Health?",
                   "The master, countersigned by the ship's surgeon if one is carried",
                   "The port health officer, after inspecting the crew on arrival",
                   "The ship's agent, from the crew list sent to the port",
                   "The chief engineer, as head of the sanitation systems",
                   "IHR (2005), Article 37 and Annex 8: the master ascertains the state of health "
                   "on board before arrival at the first port and completes the declaration, "
                   "countersigned by the ship's surgeon if carried, and delivers it to the "
                   "competent authority.\nKey words: Maritime Declaration of Health, IHR, master"},
                  {"Under the IHR (2005), when should the master tell the port's competent "
                   "authority of illness on board that may indicate an infectious disease?",
                   "As early as possible before arrival", "Only after arrival, at the inspection",
                   "Only if a crew member has died", "Within 24 hours after berthing",
                   "IHR (2005), Article 28: the officer in charge informs the port's competent "
                   "authority as early as possible before arrival of any illness indicative of an "
                   "infection or evidence of a public health risk on board, so that the port can "
                   "prepare and grant or refuse free pratique.\nKey words: IHR, notification, free "
                   "pratique"},
                  {"Which system kept by the engine department is routinely inspected before a "
                   "Ship Sanitation Control Exemption Certificate is issued?",
                   "The potable water system: storage, treatment and distribution",
                   "The starting air system, with its air receivers and their automatic drain "
                   "traps",
                   "The steering gear hydraulic system and its oil storage tank",
                   "The fixed CO2 fire-extinguishing system and its cylinder room",
                   "IHR (2005), Annex 3 (areas for inspection) and the WHO ship sanitation "
                   "guidance: potable water tanks, treatment and distribution are among the areas "
                   "inspected, with sewage, waste, galleys and stores, since they can spread "
                   "infection.\nKey words: potable water, ship sanitation, IHR"},
                  {"What does free pratique mean under the IHR (2005)?",
                   "Permission to enter port and to embark, disembark, load or unload",
                   "Exemption from customs duty for the ship's bonded stores",
                   "Permission to sail without a Maritime Declaration of Health",
                   "Release from the obligation to keep a valid ship sanitation certificate on "
                   "board",
                   "IHR (2005), Article 1: free pratique is the permission for a ship to enter a "
                   "port, embark or disembark, discharge or load cargo or stores; it may be "
                   "granted by radio before arrival when the health information shows no public "
                   "health risk.\nKey words: free pratique, IHR"},
                  {"Which events during the voyage must the master report in the Maritime "
                   "Declaration of Health?",
                   "Deaths other than by accident and illness that may be infectious",
                   "Only injuries caused by accidents in the engine room",
                   "Only crew members who signed off at the previous port",
                   "Only the fresh water and stores taken on at the last port",
                   "IHR (2005), Article 37 and Annex 8: the declaration answers questions on "
                   "deaths other than as a result of accident, cases of suspected infectious "
                   "disease, illness greater than normal, sick persons on board, and medical "
                   "treatment during the voyage, and lists the ports called at in the past 30 "
                   "days.\nKey words: Maritime Declaration of Health, IHR, infectious disease"},
              }},
             {"Instruments on the safety of ship, persons and cargo",
              "Responsibilities under the instruments affecting the safety of ship, passengers, "
              "crew and cargo (ISM, ISPS, STCW, MLC)",
              {}},
             {"Methods and aids to prevent pollution",
              "Methods and aids to prevent pollution of the environment by ships",
              {},
              {
                  {"Which values are monitored continuously in the washwater discharged by an "
                   "exhaust gas cleaning system (scrubber)?",
                   "pH, PAH and turbidity", "Sulphur, nitrogen and oxygen",
                   "Oil content, chlorides and hardness", "Temperature, salinity and density",
                   "2021 Guidelines for exhaust gas cleaning systems (resolution MEPC.340(77)): "
                   "washwater discharged overboard is monitored for pH, polycyclic aromatic "
                   "hydrocarbons (PAH) and turbidity, with limits and records, alongside the "
                   "SO2/CO2 ratio of the cleaned exhaust.\nKey words: EGCS, washwater, pH, PAH, "
                   "turbidity"},
                  {"How does a selective catalytic reduction (SCR) unit reduce the NOx in a diesel "
                   "engine's exhaust to meet Tier III?",
                   "Ammonia from urea reacts with NOx over a catalyst to give nitrogen and water",
                   "The catalyst burns the NOx with the excess oxygen in the exhaust to give "
                   "carbon dioxide",
                   "Water sprayed into the exhaust dissolves the NOx and is pumped overboard",
                   "The exhaust is recirculated to the engine so that NOx is burnt again",
                   "MARPOL Annex VI regulation 13 (Tier III in NOx emission control areas): in an "
                   "SCR, urea solution injected into the hot exhaust forms ammonia, which reduces "
                   "NOx to nitrogen and water on the catalyst; the exhaust temperature must be "
                   "high enough for the reaction.\nKey words: SCR, urea, Tier III"},
                  {"For a sewage treatment plant type-approved under resolution MEPC.227(64), what "
                   "limit applies to thermotolerant coliforms in the effluent?",
                   "100 per 100 ml (geometric mean)", "250 per 100 ml (geometric mean)",
                   "1,000 per 100 ml (geometric mean)", "10 per 100 ml (geometric mean)",
                   "Resolution MEPC.227(64), 2012 Guidelines on sewage treatment plants: the "
                   "effluent's geometric mean of thermotolerant coliforms may not exceed 100 per "
                   "100 ml, with limits too for total suspended solids, BOD5, COD and pH; the "
                   "plant keeps them only if kept in good order.\nKey words: sewage treatment "
                   "plant, coliforms, MEPC.227(64)"},
                  {"Under the AFS Convention, which biocide has been prohibited in anti-fouling "
                   "systems since 1 January 2023, in addition to organotin compounds?",
                   "Cybutryne", "Copper oxide", "Zinc pyrithione", "Tributyltin",
                   "International Convention on the Control of Harmful Anti-fouling Systems on "
                   "Ships, Annex 1 as amended by resolution MEPC.331(76): cybutryne may not be "
                   "applied or re-applied from 1 January 2023; organotins such as tributyltin have "
                   "been prohibited since the Convention came into force in 2008. Copper-based "
                   "paints remain allowed.\nKey words: AFS Convention, cybutryne, anti-fouling"},
                  {"Under MARPOL Annex VI regulation 28, when must a ship develop a corrective "
                   "action plan for its carbon intensity?",
                   "After a D rating for three consecutive years, or an E rating in one year",
                   "After any single year rated C or lower by the Administration",
                   "Only when its attained EEXI is above the required value",
                   "After two consecutive years rated D, or after any rating of C in the same "
                   "period",
                   "MARPOL Annex VI regulation 28: a ship rated D for three consecutive years, or "
                   "rated E, develops a plan of corrective actions to reach the required annual "
                   "operational CII, as part of its SEEMP, which is verified.\nKey words: CII "
                   "rating, corrective action plan, SEEMP"},
              }},
             {"National legislation",
              "National legislation implementing international agreements and conventions",
              {},
              {
                  {"Under UNCLOS Article 94, which State must effectively exercise jurisdiction "
                   "and control in administrative, technical and social matters over a ship?",
                   "The flag State", "The port State", "The coastal State",
                   "The State of the owner's residence",
                   "UNCLOS Article 94: every State effectively exercises its jurisdiction and "
                   "control over ships flying its flag, including their construction, equipment, "
                   "seaworthiness, manning, labour conditions and crew training; port and coastal "
                   "States have more limited powers.\nKey words: UNCLOS Article 94, flag State "
                   "duties"},
                  {"On what basis does a classification society issue statutory certificates such "
                   "as the IOPP Certificate to a ship?",
                   "As a recognized organization under a delegation of authority from the flag "
                   "State",
                   "Under its own class rules, which every flag State accepts in place of the "
                   "conventions",
                   "As an agent of IMO, which issues all statutory certificates in its own name",
                   "At the owner's request, without any agreement with the flag State needed",
                   "Code for Recognized Organizations (RO Code, resolution MSC.349(92)) and SOLAS "
                   "I/6, MARPOL Annex I/6: surveys and certificates are the flag State's; it may "
                   "delegate them to a recognized organization by a formal agreement and remains "
                   "responsible for them.\nKey words: recognized organization, delegation, RO "
                   "Code"},
                  {"Under the MLC, 2006, which part of the Declaration of Maritime Labour "
                   "Compliance is drawn up by the flag State, listing its national requirements?",
                   "Part I", "Part II", "Both parts, jointly with the owner",
                   "Neither part; the owner writes both",
                   "MLC, 2006, Regulation 5.1.3 and Standard A5.1.3: DMLC Part I, drawn up by the "
                   "competent authority, lists the national requirements that give effect to the "
                   "Convention; Part II, drawn up by the shipowner, sets out the measures adopted "
                   "to ensure ongoing compliance.\nKey words: DMLC Part I, national requirements, "
                   "MLC"},
                  {"When the flag Administration exempts a ship from a requirement of SOLAS under "
                   "the powers the Convention gives it, what must the ship carry?",
                   "An Exemption Certificate issued by the Administration",
                   "A letter from the classification society only",
                   "An entry in the official log book signed by the master",
                   "Nothing, since exemptions are recorded only ashore",
                   "SOLAS I/4 and I/12(a)(vii): an exemption granted by the Administration under "
                   "the Convention is recorded on an Exemption Certificate, carried with the "
                   "certificate it relates to, so port State officers can see the legal basis for "
                   "the difference.\nKey words: exemption certificate, flag State, SOLAS I/12"},
                  {"Under SOLAS Chapter I, regulation 5, who may allow an alternative fitting or "
                   "arrangement in place of one the Convention requires?",
                   "The Administration, if satisfied it is at least as effective, informing IMO",
                   "The master, if the fitting required is not available in port",
                   "The classification society alone, without the flag State being told of it",
                   "The port State control officer during an inspection",
                   "SOLAS I/5 (equivalents): the flag Administration may allow another fitting, "
                   "material, appliance or arrangement if satisfied by trial or otherwise that it "
                   "is at least as effective, and communicates the particulars to IMO; national "
                   "rules and notices record such decisions.\nKey words: equivalents, SOLAS I/5, "
                   "Administration"},
              }},
         }},
        // F4-C12 "Maintain safety and security of the ships crew and passengers and the
        // operational condition of life-saving, fire-fighting and other safety systems": the
        // table's competence of that name.
        {"engmanc12",
         "A-III/2",
         {},
         {
             {"Life-saving appliance regulations",
              "Life-saving appliance regulations (SOLAS III and the LSA Code)",
              {"safef.lsa"}},
             {"Fire and abandon ship drills",
              "Organising fire and abandon ship drills",
              {},
              {
                  {"Which lifeboat task does SOLAS Chapter III, regulation 19 include in every "
                   "abandon ship drill, usually given to the engine department?",
                   "Starting and operating the lifeboat engine",
                   "Renewing the lifeboat engine's fuel and oil",
                   "Testing the lifeboat's on-load release gear",
                   "Turning the lifeboat falls end for end",
                   "SOLAS III/19.3.3 (abandon ship drill): besides mustering, donning lifejackets "
                   "and preparing and lowering boats, each drill includes starting and operating "
                   "the lifeboat engine; engineers assigned to boats keep the engines ready and "
                   "show others how to start them.\nKey words: abandon ship drill, lifeboat "
                   "engine"},
                  {"Under SOLAS Chapter III, regulation 19, how are drills to be conducted as far "
                   "as practicable?",
                   "As if there were an actual emergency",
                   "With every alarm announced well in advance",
                   "Only in port, with the ship's main engine stopped",
                   "Only with the officers, who then brief the ratings",
                   "SOLAS III/19.3.1: drills are, as far as practicable, conducted as if there "
                   "were an actual emergency; realistic scenarios (a fire in the purifier room, a "
                   "blackout during the drill) show whether the crew and equipment would really "
                   "work.\nKey words: drills, actual emergency, realism"},
                  {"How should the master and chief engineer plan the ship's programme of fire "
                   "drills?",
                   "To practise in turn the emergencies likely for the ship's type and cargo",
                   "To repeat the same engine-room fire scenario so that it becomes routine",
                   "To hold them only on the deck, so that machinery is never put at risk",
                   "To follow the order of the spaces on the fire control plan, one space each "
                   "week",
                   "SOLAS III/19.3.4.1: fire drills are planned to give due consideration to "
                   "regular practice in the various emergencies that may occur depending on the "
                   "type of ship and cargo; for the engine room this means fuel spray fires, "
                   "purifier room, boiler flat, switchboard and incinerator scenarios.\nKey words: "
                   "fire drill planning, scenarios"},
                  {"An engine-room fire drill practises total flooding with the fixed CO2 system. "
                   "What is done?",
                   "Evacuation, head count and closing down are practised; no gas is released",
                   "A few cylinders are released into the space to check the nozzles discharge",
                   "The whole system is released once a year with the engine room evacuated",
                   "The pilot cylinders are fired so the crew can hear the release alarm",
                   "Fire drills (SOLAS III/19 and the FSS Code, chapter 5): the drill rehearses "
                   "the alarm, evacuation, head count, stopping fans and fuel pumps, closing "
                   "openings and the release procedure up to the point of release; discharging CO2 "
                   "would endanger people and empty the system.\nKey words: CO2 drill, head count, "
                   "closing down"},
                  {"Besides starting a fire pump and using the two required jets, which of these "
                   "does SOLAS III/19 require every fire drill to include?",
                   "Checking fire doors, fire dampers and ventilation openings",
                   "Changing over the main switchboard to shore power",
                   "Test-firing a portable CO2 extinguisher in the engine room",
                   "Draining the whole fire main to check that it is free of rust and scale",
                   "SOLAS III/19.3.4.2: each fire drill includes reporting to stations, starting a "
                   "fire pump, checking firefighter's outfits and rescue equipment, communication "
                   "equipment, and the operation of watertight doors, fire doors, fire dampers and "
                   "main inlets and outlets of ventilation systems in the drill area.\nKey words: "
                   "fire drill, fire dampers, ventilation"},
              }},
             {"Maintaining safety systems",
              "Keeping life-saving, fire-fighting and other safety systems in operational "
              "condition",
              {},
              {
                  {"Under the FSS Code, what minimum capacity must a cargo ship's emergency fire "
                   "pump have?",
                   "40% of the total required fire pump capacity, and not less than 25 m3/h",
                   "25% of the total required fire pump capacity, and not less than 15 m3/h",
                   "The same capacity as one of the main fire pumps, whatever that capacity may be",
                   "Enough to supply one jet at the highest hydrant, and no more",
                   "FSS Code, chapter 12, 2.2.1.1: the emergency fire pump's capacity is at least "
                   "40% of the total capacity of the fire pumps required by SOLAS II-2/10.2.2.4.1 "
                   "and in any case not less than 25 m3/h; it must also give the required pressure "
                   "at the hydrants.\nKey words: emergency fire pump, 40%, 25 m3/h"},
                  {"How is the quantity of CO2 in the fixed system's cylinders usually checked on "
                   "board?",
                   "By liquid-level gauging of each cylinder, or by weighing",
                   "By reading the pressure gauge fitted on the CO2 manifold",
                   "By releasing a small amount of gas through the test valve",
                   "By checking the date stamped on each cylinder neck",
                   "Fire protection maintenance (SOLAS II-2/14 maintenance plan, IMO guidelines "
                   "MSC.1/Circ.1432): CO2 is a liquefied gas, so cylinder pressure depends on "
                   "temperature, not content; contents are checked with a level indicator or by "
                   "weighing, and cylinders that have lost content are recharged.\nKey words: CO2 "
                   "cylinders, level gauging, weighing"},
                  {"A zone of the engine-room fire detection system is isolated for hot work. What "
                   "does the chief engineer make sure of?",
                   "A fire watch meanwhile, and the zone restored as soon as the work ends",
                   "The zone stays isolated until the next survey, to avoid any more false alarms",
                   "The whole fire detection panel is switched off to silence the alarms",
                   "The zone is isolated without telling the bridge, to avoid confusion",
                   "Maintaining safety systems (SOLAS II-2/7 and the hot work permit): an isolated "
                   "detection zone leaves the space unprotected, so the isolation is limited to "
                   "the zone and time needed, logged and known on the bridge, covered by a fire "
                   "watch, and undone and checked after the work.\nKey words: fire detection, "
                   "isolation, hot work"},
                  {"Why is the air from the breathing air compressor used to charge self-contained "
                   "breathing apparatus tested for quality at intervals?",
                   "Carbon monoxide, oil or water in it could harm or kill the wearer",
                   "Its oxygen content rises in storage and makes the cylinders unsafe",
                   "The cylinders need dry air only so that their paint is not damaged",
                   "The test shows whether the compressor's safety valve is set correctly",
                   "Maintaining safety systems (FSS Code, chapter 3, and MSC.1/Circ.1432): a "
                   "compressor drawing exhaust gas or with worn rings and wet filters can deliver "
                   "air with CO, oil mist or water, which may poison the wearer or freeze the "
                   "regulator; the air is tested against a breathing air standard.\nKey words: "
                   "breathing air, SCBA, air quality"},
                  {"On a cargo ship with periodically unattended machinery spaces, what must the "
                   "fire main arrangements provide under SOLAS Chapter II-2, regulation 10.2?",
                   "Immediate water supply, by remote start of a main fire pump or a pressurised "
                   "main",
                   "A fire pump that is started by hand in the engine room whenever it is needed",
                   "A fire main that is kept drained in port to prevent it from freezing",
                   "A portable pump kept on deck in place of the main fire pumps",
                   "SOLAS II-2/10.2: where machinery spaces are unattended, water must be "
                   "available from the fire main at once, for example by starting a main fire pump "
                   "from the navigation bridge and fire control station or by keeping the main "
                   "permanently pressurised; the chief engineer keeps this arrangement "
                   "tested.\nKey words: fire main, unattended machinery space, remote start"},
              }},
             {"Protecting persons in emergencies",
              "Actions to protect and safeguard all persons on board in emergencies",
              {},
              {
                  {"For how long at least must an emergency escape breathing device (EEBD) supply "
                   "air?",
                   "10 minutes", "3 minutes", "30 minutes", "5 minutes",
                   "FSS Code, chapter 3, 2.2: an EEBD supplies air or oxygen for at least 10 "
                   "minutes and is used only to escape from a dangerous atmosphere, never for "
                   "fire-fighting or entering tanks; SOLAS II-2/13.4.3 requires them in machinery "
                   "spaces.\nKey words: EEBD, 10 minutes, escape"},
                  {"What does SOLAS Chapter II-2, regulation 13 require for escape from a "
                   "machinery space of category A?",
                   "Two widely separated means of escape, one giving continuous fire shelter",
                   "A single steel ladder leading up to the engine-room workshop door, if it is "
                   "kept clear",
                   "An escape hatch in the engine-room skylight only",
                   "One escape trunk from the shaft tunnel only",
                   "SOLAS II-2/13.4.2: each machinery space of category A has two means of escape, "
                   "as widely separated as possible; one is a ladder in a protected enclosure "
                   "giving continuous fire shelter from the lower part of the space to a safe "
                   "position outside (or a door to a safe escape route). The chief engineer keeps "
                   "them clear and marked.\nKey words: means of escape, machinery space, protected "
                   "enclosure"},
                  {"Why should a person in cold water wearing a lifejacket keep still in the HELP "
                   "position rather than swim about?",
                   "Swimming pumps cold water past the body and speeds up heat loss",
                   "Swimming makes the lifejacket's light and whistle stop working",
                   "Keeping still makes the person sink lower and be sheltered from wind",
                   "Keeping still allows the body temperature to rise above normal",
                   "Survival at sea (SOLAS III training, IMO guidance on cold water survival): "
                   "movement flushes warmed water away from the skin and raises heat loss; the "
                   "Heat Escape Lessening Posture, knees drawn up and arms close to the chest, "
                   "protects the areas that lose most heat.\nKey words: HELP position, "
                   "hypothermia, cold water"},
                  {"An engineer has fallen from a ladder into the engine-room bilge area and may "
                   "have a spinal injury. How is he brought up to the deck?",
                   "In a rigid stretcher (e.g. a Neil Robertson), spine kept immobilised",
                   "Carried up the ladder over a crew member's shoulder as quickly as possible, to "
                   "save time",
                   "Helped to walk up slowly, since moving keeps the circulation going",
                   "Lifted by his arms and legs by two people to the nearest landing",
                   "Protecting persons in emergencies (WHO International Medical Guide for Ships): "
                   "a suspected spinal injury is moved only with the head and spine kept in line, "
                   "in a rigid stretcher that can be hoisted vertically through engine-room "
                   "hatches and trunks.\nKey words: spinal injury, Neil Robertson stretcher, "
                   "casualty handling"},
                  {"During a long repair in a very hot engine room, an oiler becomes confused and "
                   "stops sweating. What does the chief engineer recognise and do?",
                   "Heat stroke: cool him at once, move him to a cool place and get medical advice",
                   "Fatigue: send him to his cabin to rest until the next watch",
                   "Seasickness: give him tablets and let him carry on working out in the fresh "
                   "air",
                   "Heat cramps: give him salt tablets and water and let him return to the job",
                   "Protecting persons (WHO International Medical Guide for Ships): confusion and "
                   "hot, dry skin show heat stroke, a life-threatening failure of the body's "
                   "cooling; rapid cooling and radio medical advice are needed. Work in heat is "
                   "planned with rest, fluids and ventilation.\nKey words: heat stroke, engine "
                   "room, first aid"},
              }},
             {"Limiting damage and salving the ship",
              "Actions to limit damage and salve the ship after a fire, explosion, collision or "
              "grounding",
              {"safef.fire"}},
         }},
        // F4-C13 "Develop emergency and damage control plans and handle emergency situations":
        // the table's competence of that name.
        {"engmanc13",
         "A-III/2",
         {},
         {
             {"Ship construction and damage control",
              "Ship construction, including damage control",
              {},
              {
                  {"What is a cement box used for in damage control?",
                   "A temporary watertight repair of a leak in shell plating or piping",
                   "A permanent repair of a cracked main engine bedplate, carried out at sea",
                   "Ballast to correct a list after a double-bottom tank is holed",
                   "A fire-resistant enclosure built around a leaking fuel pipe",
                   "Damage control: a shuttering box is built around the leak, which is first "
                   "stopped or led off with a drain pipe, and filled with quick-setting cement; "
                   "once set, the drain is plugged. It holds until a permanent repair is made and "
                   "is reported to class.\nKey words: cement box, temporary repair, leak"},
                  {"How does the double bottom help when a ship grounds and its bottom shell "
                   "plating is holed?",
                   "The inner bottom keeps the water out of the holds and machinery space",
                   "The double bottom tanks pump out the water that comes in automatically",
                   "The air in the double bottom lifts the ship off the ground by itself",
                   "The double bottom spreads the load so that the hull cannot be holed",
                   "Ship construction (SOLAS II-1/9, double bottoms): a watertight inner bottom "
                   "over the bottom shell limits flooding from bottom damage to the double-bottom "
                   "tank concerned, which the damage stability calculations assume; the tanks are "
                   "sounded after any grounding.\nKey words: double bottom, grounding, inner "
                   "bottom"},
                  {"Why is an emergency bilge suction fitted to the main sea water circulating "
                   "pump of the engine room?",
                   "It is the largest pump available for pumping out a flooding engine room",
                   "It cools the main engine with bilge water when the sea chests are blocked",
                   "It pumps out the oily bilges directly overboard without the separator",
                   "It allows the fire main to be supplied from the engine-room bilges",
                   "Damage control (class rules on bilge systems): the emergency (bilge injection) "
                   "suction lets the largest pump in the space, normally the main cooling water "
                   "pump, draw straight from the engine-room bilge when flooding exceeds the bilge "
                   "pumps' capacity; its use is logged and reported as an emergency "
                   "discharge.\nKey words: emergency bilge suction, flooding, circulating pump"},
                  {"A compartment next to the engine room floods. Why is the engine-room bulkhead "
                   "that holds the water back watched most closely near its lower part?",
                   "The water pressure on it grows with depth, so it is greatest at the bottom",
                   "The bulkhead plating is made thinnest near the tank top, by design, to save "
                   "weight",
                   "The air trapped above the water pushes hardest on the lower plating",
                   "The lower part of the bulkhead has no stiffeners at all",
                   "Damage control (hydrostatics): the pressure on a flooded bulkhead is ρ g h, "
                   "rising with the head of water above each point, so the lower part carries the "
                   "highest load; bulging, leaking joints and stiffener buckling are looked for "
                   "there first, and shoring is placed to match.\nKey words: hydrostatic pressure, "
                   "bulkhead, flooding"},
                  {"Which temporary repair stops a leak from a pinhole in a low-pressure sea water "
                   "pipe?",
                   "A pipe repair clamp or a wrap with a rubber insert",
                   "Tightening the nearest flange bolts until it stops",
                   "A welded patch made with the pipe still full",
                   "A coat of paint over the hole once it is dry",
                   "Damage control: a bolted repair clamp with a rubber liner, or a proprietary "
                   "wrap, seals a small leak at once and can be fitted with the system isolated; "
                   "the pipe is then renewed at the first opportunity.\nKey words: temporary "
                   "repair, pipe clamp, leak"},
                  {"During flooding of a space, why are its watertight doors and any "
                   "cross-connections closed before pumping starts?",
                   "To confine the water to the damaged space and keep the rest intact",
                   "To raise the air pressure in the space so that the water flows out faster",
                   "To let the bilge pumps draw air instead of water at first",
                   "To stop the crew from entering the space to fight the leak",
                   "Damage control: boundaries are set first so flooding cannot spread through "
                   "doors, ducts or pipes; then the inflow is reduced and the space pumped as "
                   "capacity allows, with stability watched throughout.\nKey words: flooding "
                   "boundaries, watertight doors, damage control"},
                  {"Why does SOLAS require the emergency generator to be placed above the "
                   "uppermost continuous deck, away from the main machinery spaces?",
                   "So that a fire or flooding in the machinery space cannot disable it",
                   "So that its exhaust gas is never drawn into the engine room",
                   "So that it can be started from the bridge by a long cable",
                   "So that it shares the main engine's cooling water system",
                   "SOLAS II-1/43 (and 42 for passenger ships): the emergency source, its "
                   "switchboard and fuel are located so that a casualty in the main machinery "
                   "spaces does not affect them, readily accessible from the open deck.\nKey "
                   "words: emergency generator, location, SOLAS II-1/43"},
              }},
             {"Fire prevention, detection and extinction",
              "Methods and aids for fire prevention, detection and extinction",
              {"safef.fire"},
              {
                  {"Oil from a leaking flange has soaked into the lagging of an exhaust pipe. What "
                   "does the chief engineer order?",
                   "Stop the leak and renew the oil-soaked insulation",
                   "Paint the lagging so that the oil cannot seep out",
                   "Leave it until the next dry-docking, since it is dry now",
                   "Cover the lagging with a sheet of plastic to catch drips",
                   "Fire prevention (SOLAS II-2/4.2.2.6): surfaces above 220 °C that oil could "
                   "reach are insulated and protected; insulation soaked with oil can ignite at a "
                   "lower temperature than the oil itself (wick effect), so the source is stopped "
                   "and the lagging renewed with oil-resistant cladding.\nKey words: hot surfaces, "
                   "insulation, oil-soaked lagging"},
                  {"Why is a fixed fire detection and alarm system required in a machinery space "
                   "that is periodically unattended?",
                   "So a fire is detected and signalled at once with no one in the space",
                   "So the fixed CO2 system is released automatically when smoke appears",
                   "So the bridge can switch off the engine-room lighting from a distance",
                   "So the engine-room fans start automatically to clear any smoke",
                   "SOLAS II-2/7.4: periodically unattended machinery spaces have an approved "
                   "fixed fire detection system that detects a fire early and alarms at the bridge "
                   "and to the engineers; fixed gas systems are always released by hand after "
                   "evacuation.\nKey words: fire detection, unattended machinery space"},
                  {"Why is the emergency fire pump placed outside the machinery space that holds "
                   "the main fire pumps, with its own sea suction and power?",
                   "So a fire in that space cannot put all the fire pumps out of action",
                   "So that it can be tested without stopping the main fire pumps",
                   "So that its noise does not disturb the engineers keeping the engine-room watch",
                   "So that it can pump out the engine room when it floods",
                   "SOLAS II-2/10.2.2.3 (cargo ships): where a fire in one compartment could "
                   "disable all the fire pumps, a fixed emergency fire pump is fitted elsewhere, "
                   "with independent suction and power, so water stays available to fight the "
                   "fire.\nKey words: emergency fire pump, location, independence"},
                  {"Why must fuel oil tanks and pipes not be placed where leaks could fall on "
                   "heated surfaces?",
                   "Oil on hot surfaces can ignite and start a machinery space fire",
                   "Heated surfaces would make the fuel too thin to pump",
                   "The fuel's sulphur would corrode the hot surfaces",
                   "Heat from the surfaces would boil the water in the fuel",
                   "Fire prevention (SOLAS II-2/4.2.2): fuel oil arrangements are placed and "
                   "protected (screens, jacketed pipes, drip trays) so that leaks cannot reach hot "
                   "surfaces such as exhaust pipes and boiler casings; most engine-room fires "
                   "start this way.\nKey words: fuel leaks, hot surfaces, fire prevention"},
                  {"Under the FSS Code, within what time must 85% of the required CO2 be "
                   "discharged into a machinery space?",
                   "2 minutes", "10 minutes", "30 seconds", "5 minutes",
                   "FSS Code, chapter 5, 2.2: for machinery spaces the system is arranged so that "
                   "85% of the gas can be discharged into the space within 2 minutes, enough to "
                   "stop a fast-growing fuel fire.\nKey words: CO2 discharge time, 85%, 2 minutes"},
              }},
             {"Life-saving appliances",
              "Functions and use of life-saving appliances",
              {"safef.lsa"},
              {
                  {"Under the LSA Code, what speed and endurance must the engine of a fully loaded "
                   "lifeboat give in calm water?",
                   "At least 6 knots, with fuel for at least 24 hours",
                   "At least 4 knots, with fuel for at least 12 hours",
                   "At least 8 knots, with fuel for at least 48 hours",
                   "At least 2 knots, with fuel for at least 6 hours",
                   "LSA Code 4.4.6 (lifeboat propulsion): a fully loaded lifeboat makes at least 6 "
                   "knots ahead in calm water and carries fuel for 24 hours at that speed; the "
                   "engine can be started at −15 °C within 2 minutes.\nKey words: lifeboat engine, "
                   "6 knots, 24 hours"},
                  {"Under SOLAS Chapter III, regulation 20, at what interval at most must lifeboat "
                   "on-load release gear be overhauled and tested with 1.1 times the loaded boat's "
                   "mass?",
                   "Five years", "One year", "Two and a half years", "Ten years",
                   "SOLAS III/20.11.2: on-load release gear is maintained as instructed, "
                   "thoroughly examined and operationally tested at the annual surveys, and "
                   "overhauled and tested under a load of 1.1 times the total mass of the fully "
                   "loaded lifeboat at least once every five years.\nKey words: on-load release "
                   "gear, five years, 1.1 times"},
                  {"Under the LSA Code, for how long must a lifeboat engine be able to run after a "
                   "cold start with the boat out of the water?",
                   "Not less than 5 minutes", "Not less than 30 seconds",
                   "Not less than 30 minutes", "Not less than 1 hour",
                   "LSA Code 4.4.6: the engine can operate for at least 5 minutes after starting "
                   "from cold with the lifeboat out of the water, which allows weekly test runs in "
                   "the davits; the cooling is arranged for this.\nKey words: lifeboat engine, out "
                   "of the water, 5 minutes"},
              }},
         }},
        // F4-C14 "Use of leadership and managerial skill": the table's competence "Use
        // leadership and managerial skills".
        {"engmanc14",
         "A-III/2",
         {},
         {
             {"Personnel management and training",
              "Shipboard personnel management and training",
              {},
              {
                  {"Under STCW regulation I/14, who is responsible for ensuring that seafarers "
                   "newly assigned to a ship are familiarised with their specific duties and the "
                   "ship's arrangements?",
                   "The company", "The flag State", "The manning agency", "The seafarer alone",
                   "STCW regulation I/14 and section A-I/14: the company ensures that seafarers "
                   "hold the right certificates and are familiarised with their specific duties "
                   "and with all ship arrangements, installations, equipment and procedures before "
                   "being assigned to them; on board, the chief engineer carries this out for the "
                   "engine department.\nKey words: STCW I/14, company responsibilities, "
                   "familiarisation"},
                  {"Under the ISM Code, section 6.5, what must the company establish for its "
                   "personnel?",
                   "Procedures for identifying any training needed in support of the SMS",
                   "A training centre ashore where every seafarer spends one month a year",
                   "An annual written examination that each officer must pass to stay on board",
                   "A rule that only officers may train ratings, and only in port",
                   "ISM Code 6.5: the company establishes and maintains procedures for identifying "
                   "any training which may be required in support of the safety management system "
                   "and ensures it is provided; the chief engineer's appraisals and drill findings "
                   "feed this.\nKey words: ISM Code 6.5, training needs"},
                  {"How must an engine cadet's approved seagoing service be documented for it to "
                   "count towards the STCW certificate of officer in charge of an engineering "
                   "watch?",
                   "In an approved training record book", "In the engine-room log book only",
                   "In a letter from the master on leaving", "In the cadet's seaman's book only",
                   "STCW regulation III/1 and section A-III/1: the seagoing service is part of an "
                   "approved training programme that meets the Code and is documented in an "
                   "approved training record book, which the chief engineer and the designated "
                   "training officer check and sign.\nKey words: training record book, engine "
                   "cadet, STCW III/1"},
                  {"Two engineers argue openly about how a job should be done, and the work is "
                   "suffering. What does the chief engineer do first?",
                   "Hear each one in private, establish the facts and then set clear expectations",
                   "Ignore it, since such disputes between officers usually settle themselves in "
                   "time",
                   "Side at once with the senior of the two to keep the chain of command",
                   "Report both men to the company and request their replacement",
                   "Personnel management: a conflict is handled early and fairly, by listening to "
                   "each party separately, separating facts from personalities, deciding the "
                   "technical question and making roles and standards clear; escalation to the "
                   "company is for what cannot be settled on board.\nKey words: conflict, "
                   "personnel management, leadership"},
                  {"The chief engineer delegates a main engine overhaul to the second engineer. "
                   "What does the chief engineer remain responsible for?",
                   "The outcome, so he stays informed and checks the key steps",
                   "Nothing, since delegation passes full responsibility to the second",
                   "Only the paperwork, since the second has the technical knowledge",
                   "Only the spare parts, since the second handles the people",
                   "Personnel management: authority for a task can be delegated, but not the "
                   "responsibility of the head of department; the chief agrees the plan, makes "
                   "sure the resources and skills are there, and checks the critical points "
                   "(clearances, tightening, tests).\nKey words: delegation, responsibility, "
                   "supervision"},
                  {"Which signs suggest that an engineer is seriously fatigued?",
                   "Slower reactions, lapses of attention and mistakes in routine tasks",
                   "A steady heart rate and an unchanged performance throughout the watch",
                   "Eagerness to take on extra work and long working hours",
                   "A strong appetite and a wish to talk with others",
                   "Personnel management (IMO Guidelines on fatigue, MSC.1/Circ.1598): fatigue "
                   "shows as slowed responses, poor memory and judgement, irritability and "
                   "microsleeps; the chief engineer plans work and rest to prevent it and relieves "
                   "people who show it.\nKey words: fatigue, signs, work planning"},
              }},
             {"Conventions and national legislation",
              "International maritime conventions and recommendations, and national legislation, "
              "on crew and work on board",
              {"reg.codes"},
              {
                  {"Under the MLC, 2006, Standard A2.1, who must sign a seafarer's employment "
                   "agreement?",
                   "The seafarer and the shipowner or its representative",
                   "The seafarer and the master, acting on behalf of the flag State",
                   "The seafarer and the manning agent, acting for the port State",
                   "The seafarer alone, since it is a statement of his own terms",
                   "MLC, 2006, Regulation 2.1 and Standard A2.1: the agreement is signed by both "
                   "the seafarer and the shipowner or a representative; the seafarer may examine "
                   "it and seek advice first and keeps a signed original.\nKey words: seafarer's "
                   "employment agreement, MLC"},
                  {"Under the MLC, 2006, what is the minimum age for employment or work on board a "
                   "ship?",
                   "16 years", "15 years", "17 years", "18 years",
                   "MLC, 2006, Regulation 1.1 and Standard A1.1: no person below 16 may work on a "
                   "ship; night work and work likely to jeopardise health or safety are forbidden "
                   "under 18, with limited exceptions for training.\nKey words: minimum age, 16, "
                   "MLC"},
              }},
             {"Task and workload management",
              "Planning and coordination, personnel assignment, time and resource constraints, "
              "prioritisation",
              {},
              {
                  {"Time in port allows only one of these engine-room jobs to be done. Which does "
                   "the chief engineer put first?",
                   "Repair of the emergency fire pump, which fails to deliver pressure",
                   "Painting the engine-room floor plates before the superintendent's visit",
                   "An overhaul of the spare purifier, which is not yet due",
                   "Renewal of the workshop lathe's worn drive belt",
                   "Task management: priority goes to defects affecting safety, seaworthiness and "
                   "statutory compliance (SOLAS II-2 requires the emergency fire pump), then to "
                   "work that keeps essential machinery available; cosmetic and not-yet-due work "
                   "waits.\nKey words: prioritisation, safety-critical equipment"},
                  {"A main engine repair at anchor will need about 30 hours of continuous work. "
                   "How does the chief engineer plan the labour?",
                   "In shifts, so that each person still gets the minimum hours of rest",
                   "With the whole department working until the job is done, then resting",
                   "With the two most skilled engineers working on it without a break",
                   "By suspending the hours of rest rules, since the ship is not sailing",
                   "Workload management (STCW A-VIII/1 and MLC Standard A2.3): rest of at least 10 "
                   "hours in any 24 and 77 hours in any 7 days still applies in port; suspension "
                   "is only for emergencies. Shifts with handovers keep the work going and the "
                   "people alert.\nKey words: shift planning, hours of rest, fatigue"},
                  {"After a long night of manoeuvring, the engine crew are tired and a routine, "
                   "non-urgent overhaul is due that morning. What does the chief engineer decide?",
                   "Postpone it until the crew have rested",
                   "Start it at once, since it is scheduled",
                   "Do it himself alone, to spare the crew",
                   "Give it to the newest rating to learn",
                   "Task and workload management: fatigue causes errors in maintenance, which can "
                   "create new hazards; a job with slack in its schedule is moved to when the "
                   "people are rested, and the planned maintenance record shows the new date.\nKey "
                   "words: fatigue, workload, rescheduling"},
                  {"Why does the chief engineer agree the engine department's work plan for a port "
                   "stay with the master and chief mate?",
                   "Immobilisation, power, cranes and ballast needs can clash with cargo work",
                   "The chief mate must approve every technical job that is done in the engine "
                   "room",
                   "The master signs the engine-room job list so that the crew are paid",
                   "Port State control requires the deck officers to check engine work",
                   "Task management (coordination): engine work can need the main engine "
                   "immobilised, boilers or generators shut down, cranes or deck crew, or ballast "
                   "changes, all of which affect cargo operations and port rules; one plan avoids "
                   "conflict and unsafe surprises.\nKey words: coordination, planning, port stay"},
                  {"Why does the chief engineer plan maintenance around the ship's voyage "
                   "schedule?",
                   "Jobs that need the main engine stopped are fitted into port stays",
                   "All maintenance must by law be done at sea, and never in port or at anchor",
                   "The voyage schedule sets the running hours of each machine",
                   "The charterer decides which maintenance jobs may be done",
                   "Task and workload management: immobilising work (main engine, stern tube, sea "
                   "valves) needs port time and often permission, while jobs on duplicated "
                   "auxiliaries can be done at sea; matching jobs to the schedule keeps the ship "
                   "available.\nKey words: maintenance scheduling, port stay, immobilisation"},
                  {"Why does the chief engineer book shore services, such as cranes, spare "
                   "deliveries and class attendance, well before a port stay?",
                   "So that the resources arrive when the planned work needs them",
                   "So that the crew do not need to do any work at all during the stay",
                   "So the port charges less for the ship's time alongside",
                   "So the agent can cancel the port stay if it is not needed",
                   "Task and workload management: jobs depending on outside resources are "
                   "scheduled around their availability; late booking leaves the crew waiting and "
                   "the work unfinished at departure.\nKey words: planning, shore services, port "
                   "stay"},
                  {"In the middle of a port stay, an urgent unplanned job arises. How does the "
                   "chief engineer deal with it?",
                   "Assess its risk and reprioritise, deferring lower-priority work",
                   "Add it to the end of the list and do it if time remains",
                   "Ask the crew to work through their rest hours to get everything done",
                   "Refuse it, since the plan for the stay has already been agreed",
                   "Task and workload management: plans are updated as conditions change; the new "
                   "job is ranked by safety and operational importance, people and time "
                   "reassigned, and deferred jobs recorded and reported.\nKey words: "
                   "reprioritisation, planning, workload"},
                  {"Why does the chief engineer estimate the man-hours of each job before a port "
                   "stay?",
                   "To check the work fits the time and people and to decide what to defer",
                   "To calculate the crew's wages for the month directly from the man-hour "
                   "estimates",
                   "To prove to the charterer that the ship is fully manned",
                   "To set the order in which the crew go ashore in port",
                   "Task and workload management: comparing the hours needed with the people and "
                   "time available shows at once whether the plan is realistic, where help (shore "
                   "staff) is needed and which lower-priority jobs wait, while keeping hours of "
                   "rest.\nKey words: man-hours, work planning, prioritisation"},
                  {"Why does the chief engineer pair a junior engineer with an experienced one on "
                   "a critical overhaul?",
                   "The job is done safely while the junior learns it",
                   "Two people always finish any job in half the time",
                   "The rules forbid juniors to touch critical machinery",
                   "The experienced engineer can then rest during the job",
                   "Task and workload management: assigning people by competence secures the "
                   "critical work, and supervised practice builds the skills the ship will need "
                   "later (succession, training records).\nKey words: personnel assignment, "
                   "on-the-job training"},
              }},
             {"Effective resource management",
              "Allocation and prioritisation of resources, communication on board and ashore, team "
              "experience, assertiveness and leadership including motivation, situational "
              "awareness",
              {},
              {
                  {"A junior engineer sees that the second engineer is about to open a pressurised "
                   "filter by mistake. What does good engine-room resource management expect of "
                   "him?",
                   "Speak up at once, state the hazard clearly and persist",
                   "Say nothing, since questioning a senior officer undermines his authority",
                   "Mention it at the end of the watch so that the work is not interrupted",
                   "Report it to the chief engineer later in writing, once the job has been "
                   "finished",
                   "Engine-room resource management (STCW A-III/2, leadership and teamwork): "
                   "assertiveness means any team member states a safety concern promptly and "
                   "clearly, with facts, and the leader listens; authority gradients that silence "
                   "juniors are a common factor in accidents.\nKey words: assertiveness, challenge "
                   "and response, teamwork"},
                  {"Why does the chief engineer hold a debriefing after an engine-room emergency "
                   "or drill?",
                   "To learn what worked and improve procedures and training",
                   "To find the person to blame for the mistakes and report him to the company",
                   "To fill in the engine-room log book's time entries correctly",
                   "To satisfy the port State that the drill was actually held",
                   "Engine-room resource management: a debrief in a no-blame setting captures "
                   "lessons (timing, communication, equipment, procedures), which feed the SMS's "
                   "corrective actions and the next training.\nKey words: debriefing, lessons "
                   "learned, continuous improvement"},
                  {"When does the chief engineer, with the master, decide to man the engine room "
                   "continuously instead of running it unattended at sea?",
                   "In restricted visibility, heavy traffic, manoeuvring or machinery trouble",
                   "Only when the ship is in port with the main engine stopped",
                   "Only on the day of the company's annual safety audit",
                   "Only when the engine-room air temperature has risen above 40 °C at the control "
                   "room",
                   "Engine-room resource management (STCW A-VIII/2, Part 4-2): the chief engineer, "
                   "in consultation with the master, decides the composition of the engineering "
                   "watch according to the ship, machinery and conditions, including restricted "
                   "visibility and shallow or congested waters.\nKey words: engineering watch, "
                   "UMS, manning"},
                  {"What is a steep authority gradient in an engine-room team?",
                   "Juniors feel unable to question or correct their seniors",
                   "Seniors must consult every junior before deciding anything",
                   "The team has too many officers for the ratings available",
                   "The chief engineer delegates all decisions to the second",
                   "Engine-room resource management: when the gap in status is too great, juniors "
                   "keep quiet about errors they see; leaders flatten it by inviting challenge, "
                   "while keeping clear decision authority.\nKey words: authority gradient, "
                   "assertiveness, leadership"},
                  {"During an engine-room emergency, the second engineer is overloaded with tasks. "
                   "What does the chief engineer do?",
                   "Share out tasks to others and stay free to oversee the whole situation",
                   "Take over all the second engineer's tasks himself at once",
                   "Let the second engineer carry on by himself, since he knows the plant best",
                   "Stop all tasks until the second engineer has caught up",
                   "Engine-room resource management: task saturation leads to missed alarms and "
                   "errors; the leader redistributes work, prioritises, and keeps the overall "
                   "picture rather than getting absorbed in one job.\nKey words: workload, task "
                   "saturation, delegation"},
                  {"A developing fault will soon force a main engine slowdown. When should the "
                   "bridge be told?",
                   "At once, with the expected effect on speed and how long it may last",
                   "Only when the slowdown has actually happened",
                   "Only if the bridge asks why the speed has dropped",
                   "At the end of the watch, in the written report",
                   "Engine-room resource management (bridge-engine communication): the master "
                   "needs time to assess traffic, navigation and weather before losing power; "
                   "early, clear information lets the ship be placed safely.\nKey words: bridge "
                   "communication, slowdown, early warning"},
                  {"Why does the chief engineer brief the engine team before arrival and "
                   "manoeuvring?",
                   "So everyone knows the plan, their role, the expected orders and the "
                   "contingencies",
                   "So that the bridge no longer needs to tell the engine room about any of the "
                   "manoeuvres",
                   "So the team can leave the control room once the briefing is over",
                   "So the master can sign the engine-room log book in advance",
                   "Engine-room resource management: a briefing shares the situation (port, tides, "
                   "tugs, machinery state), assigns tasks (standby generators, air, steering gear) "
                   "and agrees what to do if something fails, so the team acts together.\nKey "
                   "words: briefing, manoeuvring, teamwork"},
              }},
             {"Decision-making techniques",
              "Situation and risk assessment, generating options, choosing a course of action, "
              "evaluating the outcome",
              {},
              {
                  {"After a decision has been carried out, what is the last step of a sound "
                   "decision-making process?",
                   "Review the outcome and adjust the plan if needed",
                   "Record the decision so it cannot be changed later",
                   "Inform the crew that no further options exist",
                   "Start the next job without looking back at it",
                   "Decision-making (STCW A-III/2): situation and risk assessment, generating "
                   "options, choosing and carrying out a course of action, then evaluating the "
                   "outcome; the review shows whether the situation developed as expected and what "
                   "to change.\nKey words: decision-making, evaluation, review"},
                  {"In the hierarchy of risk controls, which type of measure is the most "
                   "effective?",
                   "Eliminating the hazard", "Personal protective equipment",
                   "Warning signs and procedures", "Training the crew to take care",
                   "Risk assessment (Code of Safe Working Practices): controls are chosen in "
                   "order: elimination, substitution, engineering controls (guards, isolation), "
                   "administrative controls (procedures, signs, permits) and last PPE, which "
                   "protects only the wearer and only if used correctly.\nKey words: hierarchy of "
                   "controls, elimination"},
                  {"What does it mean to reduce a risk 'as low as reasonably practicable' (ALARP)?",
                   "Reduce it until further reduction would cost far more than the benefit gained",
                   "Reduce it to zero, whatever the cost or the time that this may take",
                   "Reduce it only as far as the law and class rules require, and never any "
                   "further",
                   "Reduce it until the crew agree that they are willing to accept it",
                   "Risk assessment: a risk is ALARP when the time, trouble and cost of further "
                   "measures would be grossly disproportionate to the risk reduction; zero risk is "
                   "rarely achievable, and legal minimums are a floor, not the aim.\nKey words: "
                   "ALARP, risk reduction"},
                  {"In a fast-developing engine-room emergency, who should make the decisions?",
                   "The senior engineer in charge, giving clear orders and using the team's input",
                   "Each engineer separately, acting according to his own judgement of the "
                   "situation",
                   "The whole team together, by vote on each action",
                   "The company ashore, by telephone before each step",
                   "Decision-making and leadership: in urgent situations one person directs so "
                   "actions are coordinated; the leader listens to information from the team but "
                   "decides and gives clear, confirmed orders.\nKey words: leadership, emergency "
                   "decision-making, command"},
                  {"What is the danger of plan continuation bias during a long repair or "
                   "manoeuvre?",
                   "Warning signs are ignored and the plan goes on after it has become unsafe",
                   "The plan is changed so often that nobody knows what to do next",
                   "The team refuses to start the plan until it is perfect",
                   "The plan is written down so that it can be checked later",
                   "Decision-making: the closer a goal seems, the harder it is to abandon the "
                   "plan; setting decision points and stop criteria in advance, and reviewing the "
                   "situation, counters it.\nKey words: plan continuation bias, stop criteria"},
                  {"In a risk matrix, which two factors set the rating of a risk?",
                   "The likelihood of the event and the severity of its consequences",
                   "The cost of the job and the number of people needed to carry it out",
                   "The time available and the experience of the team",
                   "The age of the machinery and its running hours",
                   "Decision-making and risk assessment: risk combines how likely a harmful event "
                   "is and how severe its outcome would be; the matrix ranks risks so controls go "
                   "where they matter most.\nKey words: risk matrix, likelihood, severity"},
                  {"What is confirmation bias in fault finding?",
                   "Favouring evidence for the first idea and ignoring what contradicts it",
                   "Checking each fault twice before any action is taken at all",
                   "Confirming every decision with the company's office ashore before acting on it",
                   "Asking the crew to confirm that they have understood orders",
                   "Decision-making: once a cause is suspected, people tend to see only the "
                   "readings that fit it; deliberately looking for disconfirming evidence and "
                   "considering alternatives avoids fixing the wrong fault.\nKey words: "
                   "confirmation bias, fault finding, decision-making"},
                  {"Why should more than one option be considered before a decision in an "
                   "engine-room emergency, time allowing?",
                   "It avoids fixation on the first idea and may show a safer course",
                   "Regulations require three options to be written down every time",
                   "It delays the decision until the situation resolves itself",
                   "It lets the crew vote on the option that they like best",
                   "Decision-making (STCW A-III/2 leadership and managerial skills): generating "
                   "options, even briefly, reveals risks and alternatives; the leader then "
                   "chooses, acts and reviews the outcome.\nKey words: generating options, "
                   "decision-making"},
              }},
             {"Standard operating procedures",
              "Development, implementation and oversight of standard operating procedures",
              {},
              {
                  {"Under the ISM Code, section 7, what must the company establish for key "
                   "shipboard operations concerning safety and pollution prevention?",
                   "Procedures, plans and instructions, including checklists as appropriate",
                   "A certificate of competency for each operation, issued by the flag State",
                   "Detailed instructions for each watch, written by the master at each port",
                   "Nothing formal, since the officers' certificates cover these operations",
                   "ISM Code 7 (shipboard operations): the company establishes procedures, plans "
                   "and instructions, including checklists as appropriate, for key shipboard "
                   "operations; the tasks are defined and assigned to qualified personnel.\nKey "
                   "words: ISM Code 7, procedures, checklists"},
                  {"Under the ISM Code, section 11, what must happen to obsolete versions of "
                   "safety management system documents on board?",
                   "They are promptly removed", "They are kept next to the new ones",
                   "They are marked in red and left in use",
                   "They stay in use until the next audit",
                   "ISM Code 11.2: the company controls documents so that valid versions are "
                   "available at all relevant locations, changes are reviewed and approved by "
                   "authorised personnel, and obsolete documents are promptly removed, so no one "
                   "works to an old procedure.\nKey words: document control, ISM Code 11"},
                  {"The second engineer finds that an engine-room procedure of the SMS no longer "
                   "matches the equipment after a modification. What does the chief engineer do?",
                   "Report it through the SMS so that the procedure is reviewed and amended",
                   "Tell the crew to ignore the procedure and work from experience instead",
                   "Amend the controlled copy on board by hand, and send no report ashore about it",
                   "Leave it until the next external audit finds it as a non-conformity",
                   "ISM Code 9 and 11: deficiencies in the SMS are reported to the company, "
                   "investigated and corrected; a changed procedure is approved and issued under "
                   "document control. Meanwhile the crew are briefed on safe interim "
                   "instructions.\nKey words: non-conformity, procedure review, document control"},
                  {"Why does an engine-room standard operating procedure, such as change-over to "
                   "low-sulphur fuel, include a checklist?",
                   "So that the steps are done in order and none is missed, even under pressure",
                   "So that the company can claim against the fuel supplier if any step goes wrong",
                   "Because the flag State signs each completed checklist on board",
                   "So that the operation can be given to any crew member, trained or not",
                   "Standard operating procedures (ISM Code 7): a checklist turns the procedure "
                   "into checked steps (valve positions, temperatures, viscosity, timing, records) "
                   "so that memory lapses, distraction and shortcuts do not cause failures; it is "
                   "also a record of what was done.\nKey words: checklist, SOP, fuel change-over"},
                  {"Under the ISM Code, section 5, who on board is responsible for periodically "
                   "reviewing the safety management system and reporting its deficiencies to "
                   "shore-based management?",
                   "The master", "The chief engineer", "The designated person ashore",
                   "The company security officer",
                   "ISM Code 5.1.5: the master is responsible for periodically reviewing the SMS "
                   "and reporting its deficiencies to the shore-based management; heads of "
                   "department such as the chief engineer contribute their findings for the engine "
                   "department.\nKey words: ISM Code 5, master's review"},
                  {"Why does a standard operating procedure name who is responsible for each step?",
                   "So everyone knows who does and who checks each part of the task",
                   "So that the company can deduct pay for any step done late",
                   "So that only one person ever works on the engine at a time",
                   "So the procedure can be used without any training at all",
                   "Standard operating procedures (ISM Code 3 and 7): defined responsibilities and "
                   "authority for each task prevent steps being missed or done twice and make "
                   "supervision clear.\nKey words: responsibilities, SOP, ISM Code"},
                  {"Who approves a new standard operating procedure for the engine room before it "
                   "is used?",
                   "The company, through its document control, after review by the ship",
                   "The engineer who wrote it, simply by signing it in the engine-room log book",
                   "The port State, at the next inspection in port",
                   "The engine maker, since it concerns its machinery",
                   "Standard operating procedures (ISM Code 11): documents are reviewed and "
                   "approved by authorised personnel before issue; shipboard heads of department "
                   "draft and review them, the company approves and issues controlled copies.\nKey "
                   "words: document approval, SOP, ISM Code 11"},
                  {"Why are new emergency procedures, such as blackout recovery, practised in "
                   "drills?",
                   "To check that they work and that the crew can carry them out",
                   "To use up the drill time required each month by the flag State",
                   "To find out which crew member is the quickest",
                   "To show the port State that the ship has procedures",
                   "Standard operating procedures (ISM Code 8, emergency preparedness): procedures "
                   "are tested in drills and exercises; problems found are fed back so the "
                   "procedure is corrected before a real emergency.\nKey words: emergency "
                   "procedures, drills, ISM Code 8"},
                  {"Why do some engine-room procedures include hold points where a second person "
                   "must check before the work goes on?",
                   "So critical steps are verified independently before they cannot be undone",
                   "So that the work takes longer and the crew get more rest between the steps",
                   "So that two people share the blame if something goes wrong",
                   "So the company can count the hours spent on each job",
                   "Standard operating procedures (ISM Code 7): for steps with serious "
                   "consequences (opening systems, releasing isolations, starting a rebuilt "
                   "engine) an independent check catches errors the doer is blind to.\nKey words: "
                   "hold point, independent verification, SOP"},
                  {"In which language must a ship's engine-room procedures be written and "
                   "understood?",
                   "The ship's working language, understood by the crew who use them",
                   "The language of the flag State only, whatever languages the crew may speak",
                   "The language of the engine maker, since they wrote the manuals",
                   "English only, even if no one on board reads it well",
                   "Standard operating procedures (ISM Code 6.6 and SOLAS V/14.3): the company "
                   "establishes a working language and ensures the crew can communicate "
                   "effectively in SMS duties; procedures are issued in a language they "
                   "understand.\nKey words: working language, ISM Code 6.6"},
              }},
         }},
    };
    return group;
}

}  // namespace velmor::bankgen
