// Syllabus of the engine operational level: STCW Code Table A-III/1 (officer in charge of an
// engineering watch in a manned engine-room or designated duty engineer in a periodically
// unmanned engine-room), column "Knowledge, understanding and proficiency". Questions here ask
// what the engineer officer of the watch does.
//
// Each competence lists its knowledge items: a short name, the row in our words, the templates
// and fact lists that serve it here, and the questions written for it. To add a question, add
// one Fact to its item's `facts`:
//     {"Question?", "Correct answer", "Wrong 1", "Wrong 2", "Wrong 3",
//      "Instrument, regulation and one or two sentences of reasoning.\nKey words: ..."},

#include <vector>

#include "templates.h"

namespace velmor::bankgen {

std::span<const Syllabus> engineOperationalSyllabus() {
    static const std::vector<Syllabus> group = {
        // F1-C1 "Maintain a safe engineering watch": the table's competence of that name; the
        // principles row is split by watch duty.
        {"engoptc1",
         "A-III/1",
         {},
         {
             {"Taking over and handing over the watch",
              "Duties in taking over, accepting and handing over an engineering watch (STCW "
              "Code A-VIII/2)",
              {},
              {
                  {"When the engineering watch is due to be handed over, a fuel transfer between "
                   "tanks is still in progress. Under STCW Code section A-VIII/2, who completes "
                   "it?",
                   "The officer being relieved, unless the chief engineer orders otherwise",
                   "The relieving officer, who takes it over at the usual time of handover",
                   "Whichever officer the officer of the navigational watch nominates",
                   "Nobody: the transfer is stopped until the new watch has settled in",
                   "STCW Code section A-VIII/2, part 4-2 (taking over the engineering watch): "
                   "an important operation under way at handover is concluded by the officer "
                   "being relieved unless the chief engineer officer orders otherwise, so that "
                   "it is not split between two people.\nKey words: handover, operation in "
                   "progress"},
                  {"The engineer due to relieve the watch appears to be under the influence of "
                   "alcohol. What does the officer being relieved do?",
                   "Does not hand over the watch and notifies the chief engineer",
                   "Hands over and records the relieving officer's condition in the log",
                   "Hands over but stays in the control room for the first hour",
                   "Hands over after informing the officer of the navigational watch",
                   "STCW Code section A-VIII/2, part 4-2: the officer in charge shall not hand "
                   "over if there is reason to believe the relief is obviously not capable of "
                   "carrying out the watchkeeping duties effectively, and shall then notify the "
                   "chief engineer officer.\nKey words: unfit relief, handover"},
                  {"Regarding maintenance work in the machinery spaces, what must the relieving "
                   "engineer satisfy himself about before taking over?",
                   "All work being done, who is doing it and its potential hazards",
                   "Only the work the chief engineer has ordered in writing for the next watch",
                   "Only the work that will continue into his own watch, not that completed",
                   "Only work on the main engine, since the ratings look after the auxiliaries",
                   "STCW Code section A-VIII/2, part 4-2: before taking over, the relieving "
                   "officer is informed of the nature of all work being performed on machinery "
                   "and systems, the personnel involved and potential hazards; an isolated "
                   "system or a person in a tank affects what he may start.\nKey words: work in "
                   "progress, potential hazards"},
                  {"The ship is about to pass through shallow water with a muddy bottom. Why is "
                   "this passed on to the engineer taking over the watch?",
                   "Sea suctions may draw in mud, so strainers and cooling temperatures need "
                   "watching",
                   "The main engine must be changed over to diesel oil before the ship enters "
                   "shallow water",
                   "The stern tube must be drained of oil while the depth is small",
                   "The bilge high-level alarms must be bypassed until the ship is in deep water",
                   "STCW Code section A-VIII/2, part 4-2: the relieving officer is told of "
                   "potentially adverse conditions from bad weather, ice, contaminated or "
                   "shallow water; mud and sand choke sea-water strainers and coolers and "
                   "cooling temperatures rise.\nKey words: shallow water, sea suction, "
                   "strainers"},
                  {"Which of the following does the relieving engineer confirm before accepting "
                   "the watch, under STCW Code section A-VIII/2?",
                   "The availability of fire-fighting appliances and the state of the "
                   "engine-room log",
                   "The position of the ship on the chart and the course to steer for the next "
                   "four hours",
                   "The cargo stowage plan and the loading sequence of the holds",
                   "The crew list and the shore-leave arrangements for the next port",
                   "STCW Code section A-VIII/2, part 4-2: the list includes standing orders, work "
                   "in progress, bilge and tank levels, the mode of operation of main and "
                   "auxiliary systems, adverse conditions, ratings' reports, the availability of "
                   "fire-fighting appliances and the state of completion of the engine-room "
                   "log.\nKey words: taking over, fire-fighting appliances, engine-room log"},
              }},
             {"Routine watch duties and logs",
              "Routine duties during a watch; machinery space logs and the significance of the "
              "readings taken",
              {"eng.pressure_units", "eng.temperature_units"},
              {
                  {"Under STCW Code section A-VIII/2, what does the engineer officer of the watch "
                   "do with orders from the bridge to change the speed or direction of the main "
                   "engine?",
                   "Carries them out promptly and records them",
                   "Carries them out only after the chief engineer has confirmed them",
                   "Records them only when the engine is on local control",
                   "Carries them out and records them at sea only, not in port",
                   "STCW Code section A-VIII/2, part 4-2: bridge orders are promptly executed "
                   "and changes in direction or speed of the main propulsion units are recorded, "
                   "unless the Administration has found recording impracticable for the "
                   "ship.\nKey words: bridge orders, movement book"},
                  {"On the watch round, one cylinder's exhaust temperature is well above the "
                   "others while the load is steady. What does the engineer of the watch do?",
                   "Investigate the cause, such as the fuel injector or valve, and inform the "
                   "chief engineer",
                   "Log the reading and take no action, since the average of the exhaust "
                   "temperatures is normal",
                   "Reduce the jacket cooling water temperature of that unit",
                   "Increase the cylinder lubricating oil feed rate of all units",
                   "STCW Code section A-VIII/2, part 4-2: the officer of the watch notifies the "
                   "chief engineer of any malfunction that may damage propulsion machinery; a "
                   "high exhaust temperature on one unit points to its fuel injection, exhaust "
                   "valve or scavenge air.\nKey words: exhaust temperature, deviation, "
                   "fault-finding"},
                  {"Why is the pressure difference across the main lubricating oil filter "
                   "logged each watch?",
                   "A rising difference shows the filter clogging, so it is changed over in time",
                   "A rising difference shows that the oil is getting thinner as the engine warms "
                   "up",
                   "It gives the oil flow to the engine directly in litres per hour",
                   "It shows the oil level in the sump tank without the need to sound it",
                   "Machinery space logs: trends matter more than single readings; a growing "
                   "differential pressure means the element is loading with dirt and the oil "
                   "supply will fall if the filter is not changed over.\nKey words: filter "
                   "differential pressure, trend"},
                  {"The bilge wells of the engine room now fill twice as fast as on earlier "
                   "watches. Why is this significant?",
                   "It shows a new leak, of sea water, cooling water or oil, to be traced and "
                   "stopped",
                   "It is normal in a heavy seaway and needs no entry in the engine-room log or "
                   "report",
                   "It shows that the bilge high-level alarm has been set too low",
                   "It shows that the oily-water separator is running too slowly",
                   "Routine watch duties: comparing soundings and pumping intervals with "
                   "earlier watches reveals leaks early; the relieving officer also checks "
                   "bilge levels under STCW Code section A-VIII/2.\nKey words: bilge, rate of "
                   "filling, leak"},
                  {"The jacket cooling water expansion tank level falls steadily from watch to "
                   "watch. What does it show?",
                   "Jacket water is being lost, for example through a leak or a cracked liner "
                   "or cylinder head",
                   "Normal thermal contraction of the water, which needs no action",
                   "The sea-water side of the cooler is fouled and must be cleaned",
                   "The jacket water temperature controller has failed in the open position, "
                   "overcooling the water",
                   "Machinery watchkeeping practice: a closed jacket water system should keep "
                   "its level; steady loss means a leak to the bilge, to the cooler's sea-water "
                   "side or into a cylinder, to be traced and reported.\nKey words: expansion "
                   "tank, jacket water, loss"},

                  {"Under STCW Code section A-VIII/2, in which case must the engineer of the "
                   "watch notify the chief engineer without delay?",
                   "In any emergency, or when in doubt what decision or measures to take",
                   "At every change of speed ordered from the bridge during manoeuvring",
                   "At every automatic start of a standby pump, however quickly it settles",
                   "At every routine fuel transfer from the storage to the settling tanks",
                   "STCW Code section A-VIII/2, part 4-2: the chief engineer is notified without "
                   "delay of engine damage or a malfunction that may endanger safe operation, of "
                   "any malfunction that may damage machinery or its control systems, and in any "
                   "emergency or if in doubt; bridge orders are carried out and recorded.\nKey "
                   "words: notify chief engineer, emergency, doubt"},
                  {"In a periodically unattended machinery space, what does STCW Code section "
                   "A-VIII/2 require of the designated duty engineer?",
                   "To be immediately available and on call to attend the machinery spaces",
                   "To make a round of the machinery spaces every four hours during the night",
                   "To stay in the engine control room during the night, ready for alarms",
                   "To be on call only while the ship is in port and the crew is ashore",
                   "STCW Code section A-VIII/2, part 4-2: in a periodically unattended machinery "
                   "space the designated duty officer is immediately available and on call; the "
                   "alarm system calls him, and he attends at once.\nKey words: periodically "
                   "unattended, duty engineer, on call"},
              }},
             {"Change-over to local control",
              "Safety and emergency procedures; change-over from remote or automatic to local "
              "control of all systems",
              {},
              {
                  {"The bridge remote control of the main engine fails. Under SOLAS chapter II-1 "
                   "regulation 31, what should the remote control system do until local control "
                   "is in operation?",
                   "Give an alarm and keep the preset speed and direction of thrust",
                   "Stop the main engine at once and sound the general alarm",
                   "Put the engine to full ahead so that the ship keeps steerage way",
                   "Transfer control to the control room without giving any alarm",
                   "SOLAS chapter II-1 regulation 31.2: a failure of the remote control system "
                   "gives an alarm and, unless impracticable, the preset speed and direction of "
                   "thrust are maintained until local control is in operation; local control "
                   "must remain possible whatever part of the remote control fails.\nKey "
                   "words: remote control failure, local control"},
                  {"Under SOLAS chapter II-1 regulation 31, from how many locations may the "
                   "propulsion machinery be remotely controlled at one time?",
                   "From one location only (interconnected positions there are allowed)",
                   "From two: the navigation bridge and the engine control room together",
                   "From every control position, the bridge having priority over the others",
                   "From the bridge wings only, when the ship is manoeuvring in port",
                   "SOLAS chapter II-1 regulation 31.2: remote control of the propulsion "
                   "machinery is possible from one location at a time; at that location "
                   "interconnected control positions, such as bridge wings, are permitted. "
                   "Control is therefore transferred, never shared.\nKey words: one location, "
                   "transfer of control"},
                  {"The main engine is to be run from the local control stand. What does the "
                   "engineer make sure of before taking over control there?",
                   "That communication with the bridge works and the transfer is acknowledged at "
                   "both ends",
                   "That the engine is stopped, since control can only change over at rest",
                   "That the governor and the overspeed trip are disconnected for manual running "
                   "from the stand",
                   "That the engine telegraph is switched off so orders come by telephone only",
                   "SOLAS chapter II-1 regulation 37: orders reach the normal control position by "
                   "two independent means, one an engine-room telegraph, and any other position "
                   "controlling the propeller has its own means of communication; the control "
                   "transfer is agreed with the bridge and the safety devices stay in "
                   "service.\nKey words: local control stand, communication, change-over"},
                  {"Under SOLAS chapter V regulation 26, how often must emergency steering drills, "
                   "including direct control from the steering gear compartment, be held?",
                   "At least once every three months", "At least once every month",
                   "Within 12 hours before each departure", "At least once a year",
                   "SOLAS chapter V regulation 26.4: emergency steering drills every three "
                   "months include direct control within the steering gear compartment, the "
                   "communication procedure with the bridge and, where applicable, alternative "
                   "power supplies; the steering gear itself is checked and tested within 12 "
                   "hours before departure.\nKey words: emergency steering drill, three "
                   "months"},
                  {"Where must the block diagram showing the change-over procedures for the "
                   "remote steering gear control systems and power units be displayed?",
                   "On the navigation bridge and in the steering gear compartment",
                   "In the engine control room and in the chief engineer's office",
                   "Only in the steering gear compartment, next to the trick wheel",
                   "Only in the ship's Safety Management System manual on the bridge",
                   "SOLAS chapter V regulation 26: simple operating instructions with a block "
                   "diagram of the change-over procedures are permanently displayed on the "
                   "navigation bridge and in the steering gear compartment, where the change is "
                   "made.\nKey words: steering gear, change-over procedure, block diagram"},
              }},
             {"Safety precautions and immediate actions",
              "Safety precautions during a watch and immediate actions in the event of fire or "
              "accident, with particular reference to oil systems",
              {},
              {
                  {"A high-pressure fuel pipe on a running generator engine sprays fuel towards "
                   "the hot exhaust. What is the first action of the engineer of the watch?",
                   "Stop the engine and its fuel supply, and raise the alarm",
                   "Wrap the pipe in rags and keep the engine running until relieved",
                   "Start the engine-room fans at full speed to disperse the fuel mist",
                   "Call the chief engineer and wait for his orders before acting",
                   "STCW Code section A-VIII/2 (immediate action for the safety of the ship "
                   "without waiting) and SOLAS chapter II-2 regulation 4.2 (oil fuel "
                   "arrangements): a fuel spray on a hot surface is the commonest cause of "
                   "engine-room fires, so the source is removed first.\nKey words: fuel spray, "
                   "hot surface, engine-room fire"},
                  {"A fire in the engine room prevents access to the fuel oil settling tank. How "
                   "is its outlet valve closed?",
                   "By its quick-closing valve, operated from a safe position outside the space",
                   "By the fuel transfer pump's stop button in the engine control room",
                   "It cannot be closed and the tank is left to empty into the fire",
                   "By flooding the space with fixed CO2, which then closes the valve "
                   "automatically",
                   "SOLAS chapter II-2 regulation 4.2.2.3.4: a pipe from a storage, settling or "
                   "daily service tank of 500 litres or more above the double bottom has a valve "
                   "on the tank that can be closed from a safe position outside the "
                   "space.\nKey words: quick-closing valve, fuel tank"},
                  {"Under SOLAS chapter II-2 regulation 4.2, above which temperature must "
                   "surfaces that could be hit by oil from a failed fuel system be insulated?",
                   "220 °C", "60 °C", "150 °C", "350 °C",
                   "SOLAS chapter II-2 regulation 4.2: surfaces above 220 °C that may be "
                   "impinged by oil after a fuel system failure are properly insulated; the "
                   "watch keeps lagging and shields in place after any work.\nKey words: hot "
                   "surfaces, 220 °C, insulation"},
                  {"A rating is found collapsed at the bottom of a cofferdam that was being "
                   "cleaned. What does the engineer of the watch do?",
                   "Raise the alarm and call the rescue team, entering only with breathing "
                   "apparatus",
                   "Go down at once without breathing apparatus to bring him out, since time is "
                   "short",
                   "Send another rating down on a line to check whether he is breathing",
                   "Start a portable fan and enter as soon as the oxygen reading is 18%",
                   "IMO resolution A.1203(33) (entering enclosed spaces) and SOLAS chapter III "
                   "regulation 19: the atmosphere that overcame the casualty can overcome the "
                   "rescuer; entry is made only with breathing apparatus as part of the rescue "
                   "plan (18% oxygen is not safe; 21% is the expected reading).\nKey words: "
                   "enclosed space, rescue, breathing apparatus"},
                  {"Before the fixed CO2 system of the engine room is released in a fire, what "
                   "must be done?",
                   "Everyone is out and counted; openings, fans and fuel pumps are shut",
                   "The engine-room fans are left running to spread the gas evenly",
                   "The engine-room doors are wedged open so that the fire team can watch",
                   "The gas is released first and the release alarm sounded afterwards",
                   "SOLAS chapter II-2 regulation 10 and the FSS Code chapter 5: carbon dioxide "
                   "is lethal at extinguishing concentrations, so the space is evacuated and "
                   "mustered first; openings are closed and fans and fuel pumps stopped so that "
                   "the concentration holds.\nKey words: CO2 release, evacuation, "
                   "closing down"},
              }},
             {"Engine-room resource management",
              "Engine-room resource management: allocation and prioritisation of resources, "
              "effective communication, assertiveness and leadership, situational awareness, "
              "team experience",
              {},
              {
                  {"A junior engineer believes the officer of the watch is about to open the "
                   "wrong valve. What does assertiveness require of him?",
                   "To state his concern at once, clearly and with his reason",
                   "To stay silent, because the officer of the watch is senior to him",
                   "To report it to the chief engineer after the watch has ended",
                   "To open another valve himself to make up for the mistake",
                   "STCW Code Table A-III/1, engine-room resource management: assertiveness "
                   "means speaking up clearly when safety is at stake, whatever the rank; a "
                   "concern kept back or raised too late prevents nothing.\nKey words: "
                   "assertiveness, speaking up"},
                  {"The officer of the watch tells a rating to start No. 2 fuel transfer pump. "
                   "What completes closed-loop communication?",
                   "The rating repeats the order back, then reports when the pump is running",
                   "The rating nods and starts whichever transfer pump is nearest to him",
                   "The officer writes the order in the log and the rating reads it later",
                   "The officer repeats the order twice so that there is no need for a reply",
                   "STCW Code Table A-III/1, engine-room resource management (effective "
                   "communication): the receiver repeats the message and the sender confirms, "
                   "and completion is reported, so misunderstandings are caught.\nKey words: "
                   "closed-loop communication, read-back"},
                  {"During manoeuvring, a sludge tank high-level alarm sounds and, seconds later, "
                   "a main engine low lubricating oil pressure alarm. Which is attended to first?",
                   "The low main engine lubricating oil pressure",
                   "The sludge tank high level, because it sounded first",
                   "Both are acknowledged and left until manoeuvring ends",
                   "Whichever alarm is nearer to the engine control room",
                   "STCW Code Table A-III/1, engine-room resource management (prioritisation): "
                   "a threat to propulsion during manoeuvring endangers the ship and leads to a "
                   "slowdown or shutdown; a sludge tank fills slowly and can wait a few minutes, "
                   "whatever the order of the alarms.\nKey words: "
                   "prioritisation, alarms"},
                  {"The ship will arrive at the pilot station in one hour and a purifier overhaul "
                   "is planned on the watch. What does the officer of the watch decide?",
                   "To postpone the overhaul so that the watch is free for manoeuvring",
                   "To start the overhaul at once so that it is finished before the pilot",
                   "To give the overhaul to the only rating on watch and go to the bridge",
                   "To carry on and put the main engine on bridge control while he works",
                   "STCW Code section A-VIII/2, part 4-2: the officer of the watch is neither "
                   "assigned nor undertakes duties that interfere with supervising the "
                   "propulsion machinery; all machinery used for manoeuvring must be ready to go "
                   "to "
                   "manual operation.\nKey words: allocation of resources, manoeuvring"},
                  {"What does situational awareness mean for the engineer of the watch?",
                   "Knowing what is happening in the plant and around the ship, and what it may "
                   "lead to",
                   "Knowing where each member of the engine-room crew is at every moment during "
                   "the watch",
                   "Watching the alarm panel, since every fault is shown there in time",
                   "Following the chief engineer's standing orders word for word",
                   "STCW Code Table A-III/1, engine-room resource management: situational "
                   "awareness is perceiving the state of the plant, understanding it and "
                   "anticipating what comes next, for example a heavy load before a "
                   "manoeuvre.\nKey words: situational awareness"},
              }},
         }},
        // F1-C2 "Use English in oral and written form": the table's competence "Use English in
        // written and oral form".
        {"engoptc2",
         "A-III/1",
         {},
         {
             {"English for engineering publications",
              "English adequate to use engineering publications: manuals, instructions, "
              "circulars",
              {},
              {
                  {"In IMO instruments such as SOLAS and the STCW Code, what does the word "
                   "\"should\" in a provision tell the engineer?",
                   "It gives a recommendation, not a mandatory requirement",
                   "It gives a mandatory requirement, exactly as \"shall\" does",
                   "It gives a requirement that applies to new ships only",
                   "It gives a requirement that the flag State must always enforce",
                   "IMO drafting convention: mandatory provisions use \"shall\" (for example STCW "
                   "Code section A-VIII/2 and SOLAS regulations), while recommendations and "
                   "guidance, such as STCW Code section B, use \"should\". Reading a manual or "
                   "circular, the engineer keeps the two apart.\nKey words: shall, should, "
                   "mandatory, recommendatory"},
                  {"A maker's manual uses the signal words of ANSI Z535.6. Which word introduces "
                   "a message about possible damage to the machinery only, with no risk of injury "
                   "to people?",
                   "NOTICE", "CAUTION", "WARNING", "DANGER",
                   "ANSI Z535.6 (safety information in product manuals): DANGER and WARNING mark "
                   "hazards that will or could cause death or serious injury, CAUTION minor or "
                   "moderate injury, and NOTICE practices not related to personal injury, such as "
                   "damage to equipment. Other makers may use CAUTION for equipment damage, so "
                   "the manual's own key is read first.\nKey words: signal words, NOTICE, "
                   "CAUTION, WARNING"},
                  {"A maker's manual limits continuous running to 85 % MCR. What does the "
                   "abbreviation MCR stand for?",
                   "Maximum continuous rating", "Maximum cylinder revolutions",
                   "Minimum combustion rate", "Manoeuvring control range",
                   "Engine makers' terminology (ISO 3046-1 power ratings): MCR is the maximum "
                   "continuous rating, the highest power the engine may deliver continuously; "
                   "load limits, fuel consumption and performance curves in the manual are given "
                   "as a percentage of it.\nKey words: MCR, rating, engine load"},
                  {"A maker's new service letter states that it supersedes an earlier letter on "
                   "the same bearing. What does this mean for the engineer?",
                   "The earlier letter is replaced and its instructions are no longer followed",
                   "The earlier letter stays valid and the new one only adds to its instructions",
                   "The earlier letter must be read first, as the new one only summarises it",
                   "The earlier letter applies until the next class survey, then the new one does",
                   "English of technical publications: to supersede is to take the place of. The "
                   "new letter replaces the old one, which is marked as superseded so that nobody "
                   "works to outdated instructions; ISM Code section 11 requires that only valid "
                   "documents be in use.\nKey words: supersede, service letter, document control"},
                  {"The manual says: \"Tighten the nuts crosswise in three stages, the final "
                   "stage to 100 % of the specified torque.\" How are the nuts tightened?",
                   "Criss-cross, raising the torque in steps until full torque at the third stage",
                   "Each nut in turn round the circle, straight to full torque at the first pass",
                   "In a criss-cross order to full torque, then the whole round is repeated twice "
                   "more",
                   "Three nuts at a time to full torque, working across the flange from one side",
                   "English of technical publications: \"crosswise\" means diagonally opposite "
                   "nuts in turn, and \"in three stages\" means a partial torque at the first and "
                   "second pass and the specified torque only at the third, so that the joint is "
                   "pulled down evenly.\nKey words: crosswise, stages, tightening sequence"},
              }},
             {"English for engineering duties",
              "English adequate to perform engineering duties: reports, logs, orders, spoken "
              "communication on board",
              {},
              {
                  {"The engine-room log records: \"No. 2 generator tripped on overspeed.\" What "
                   "happened to the generator?",
                   "A protective device stopped it automatically because it ran too fast",
                   "The engineer of the watch stopped it by hand because it ran too fast",
                   "It was started automatically as standby because the load was too high",
                   "Its speed was reduced to normal by the governor and it stayed on load",
                   "English for engineering duties: a machine \"trips\" when a safety or "
                   "protective device shuts it down or opens its breaker automatically; the log "
                   "names the cause, here the overspeed trip, so that the next watch knows what "
                   "to investigate.\nKey words: trip, overspeed, engine-room log"},
                  {"The second engineer tells you: \"Crack open the steam valve to the heater.\" "
                   "What do you do?",
                   "Open the valve very slightly, to let a little steam through at first",
                   "Open the valve fully at once, so that the heater warms up as quickly as "
                   "possible",
                   "Check the valve body for cracks before putting the heater on line",
                   "Open the drain valve first and leave the steam valve shut for now",
                   "English for engineering duties: to crack a valve open is to open it just off "
                   "its seat. Steam is admitted slowly so that the line warms and drains and "
                   "water hammer is avoided.\nKey words: crack open, warming through, water "
                   "hammer"},
                  {"The chief engineer orders: \"Blank off the cooler's outlet while the tubes "
                   "are plugged.\" What is asked for?",
                   "A blank flange is fitted so that the outlet pipe is closed off",
                   "The outlet valve is opened so that the cooler drains completely",
                   "The outlet pipe is painted with a blank (unmarked) colour code",
                   "The outlet thermometer is removed and its pocket left open",
                   "English for engineering duties: to blank off is to close an opening or pipe "
                   "end with a blank (blind) flange or plate, a positive isolation that a leaking "
                   "valve cannot give.\nKey words: blank off, blind flange, isolation"},
                  {"The second engineer says: \"Bleed the fuel filter before you put it on "
                   "line.\" What does he want?",
                   "Trapped air vented through the vent cock until fuel flows without bubbles",
                   "A sample of fuel drawn from the filter's drain cock and sent for laboratory "
                   "analysis",
                   "The filter element taken out and washed through with clean diesel oil",
                   "The filter drained of all fuel so that it goes on line empty",
                   "English for engineering duties: to bleed a system is to release trapped air "
                   "or gas, here through the filter's vent cock; air left in a fuel filter can "
                   "reach the injection pumps and stop the engine.\nKey words: bleed, vent, air "
                   "lock"},
                  {"A pump gland is running hot, and the engineer tells the rating to \"slack off "
                   "the gland nuts a little\". What is the rating to do?",
                   "Loosen the nuts a little, evenly on both sides",
                   "Tighten the nuts a little, evenly on both sides",
                   "Take the nuts off and renew the packing rings",
                   "Leave the nuts alone and grease the gland instead",
                   "English for engineering duties: to slack off is to loosen; a gland that weeps "
                   "(drips slowly) is usually correct, since packing needs a small leak-off to "
                   "cool and lubricate it, and one that runs hot is slackened. Tightening (to "
                   "take up) is the opposite order.\nKey words: slack off, gland, packing, "
                   "weeping"},
              }},
         }},
        // F1-C3 "Use internal communication systems": the table's one row (operation of all
        // internal communication systems on board), split by system.
        {"engoptc3",
         "A-III/1",
         {},
         {
             {"Telephones and talk-back systems",
              "Operating sound-powered and automatic telephones and talk-back systems",
              {"engf.internal"},
              {
                  {"On a talk-back unit, why must the engineer release the press-to-talk key "
                   "after speaking?",
                   "The unit works one way at a time, so he cannot hear the reply",
                   "The unit's amplifier overheats if the key is held down for more than a minute",
                   "The unit's battery is charged only while the press-to-talk key is released",
                   "The unit switches to the public address system if the key is held down",
                   "Internal communication: simple talk-back units are half-duplex, carrying "
                   "speech one way at a time; messages are short, ended clearly, and the reply "
                   "listened for, as in radio procedure.\nKey words: talk-back, press-to-talk, "
                   "half-duplex"},
                  {"Why are the telephones in machinery spaces fitted with a flashing light or an "
                   "acoustic hood?",
                   "So that calls are noticed and heard over noise of up to about 110 dB(A)",
                   "So that the telephone can be used as an alarm when the general alarm fails",
                   "So that the line can be used to call the bridge without lifting the handset",
                   "So that the telephone still works when the ship's main power supply fails",
                   "IMO Code on Noise Levels on Board Ships (resolution MSC.337(91)): machinery "
                   "spaces may reach 110 dB(A); a bell alone is not heard there and speech is "
                   "masked, so lamps, hoods or booths are provided, and hearing protection is "
                   "worn.\nKey words: noise, telephone, flashing light"},
              }},
             {"Engine telegraph and orders",
              "Engine-room telegraph, order recording and communication between bridge and "
              "engine control room",
              {},
              {
                  {"Under SOLAS chapter II-1 regulation 37, how are orders passed from the bridge "
                   "to the position where the main engine's speed and direction are normally "
                   "controlled?",
                   "By two independent means, one an engine-room telegraph showing orders and "
                   "replies at both ends",
                   "By one engine-room telegraph, backed up by the portable radios of the "
                   "watch",
                   "By a single sound-powered telephone, since the telegraph is optional "
                   "equipment",
                   "By two telephones, one automatic and one sound-powered; an engine-room "
                   "telegraph is not required",
                   "SOLAS chapter II-1 regulation 37: at least two independent means of "
                   "communicating orders, one of them an engine-room telegraph giving visual "
                   "indication of orders and responses in the machinery space and on the "
                   "bridge.\nKey words: engine-room telegraph, two independent means"},
                  {"During manoeuvring the wrong-way alarm sounds at the engine control "
                   "position. What does it mean?",
                   "The engine is turning opposite to the direction the telegraph orders",
                   "The telegraph order has not been answered within the set time",
                   "The ship is still moving astern although the engine is already running ahead",
                   "The engine speed is above the limit set for manoeuvring in port",
                   "Engine-room telegraph and manoeuvring systems: the wrong-way alarm compares "
                   "the ordered direction with the actual direction of rotation of the engine; "
                   "the engineer reverses the engine at once and informs the bridge.\nKey "
                   "words: wrong-way alarm, direction of rotation"},
                  {"How does the engine control room acknowledge an order received on the "
                   "engine-room telegraph?",
                   "By moving its reply handle to the same order, which stops the bell",
                   "By ringing the bridge on the telephone to repeat the order back to them",
                   "By pressing the alarm acknowledge button on the main alarm panel",
                   "By writing the order in the movement book before carrying it out",
                   "SOLAS chapter II-1 regulation 37 (orders and responses shown at both "
                   "ends): the reply handle set to the order tells the bridge it has been "
                   "received; the order is then carried out and recorded.\nKey words: "
                   "telegraph reply, acknowledgement"},
                  {"What does the telegraph order \"Finished with engines\" tell the engine "
                   "room?",
                   "The main engine is no longer needed and may be shut down and secured",
                   "The engine is to be stopped but kept ready for an immediate start",
                   "The engine is to be put on bridge control for the rest of the passage",
                   "The engine is to run at sea speed and the manoeuvring watch may end",
                   "Engine-room telegraph orders: \"Stand by\" means be ready to manoeuvre, "
                   "\"Stop\" keeps the engine ready for use, and \"Finished with engines\" "
                   "releases it so that starting air and auxiliaries can be secured.\nKey "
                   "words: finished with engines, telegraph"},
                  {"What is written in the engine-room movement book during manoeuvring?",
                   "Each engine order from the bridge with the time at which it was given",
                   "The fuel consumption of each hour of the passage and the tank soundings",
                   "The names of the engineers and ratings on watch and their hours of rest",
                   "The position of the ship each time the engine speed is changed",
                   "STCW Code section A-VIII/2, part 4-2: changes in direction or speed of the "
                   "main propulsion units are recorded; the movement book (bell book) holds each "
                   "order and its time, and is compared with the bridge record.\nKey words: "
                   "movement book, bell book"},
              }},
             {"Alarms and public address",
              "General emergency alarm, engineers' alarm, public address system",
              {},
              {
                  {"What is the general emergency alarm signal on board?",
                   "Seven or more short blasts followed by one long blast",
                   "One long blast followed by seven or more short blasts",
                   "Continuous ringing of the alarm bells for at least one minute",
                   "Three short blasts repeated until the crew have mustered",
                   "SOLAS chapter III regulation 6.4 and LSA Code paragraph 7.2.1: the general "
                   "emergency alarm is seven or more short blasts followed by one long blast on "
                   "the ship's whistle or siren and the alarm bells; the crew then act on the "
                   "muster list.\nKey words: general emergency alarm"},
                  {"What is the purpose of the engineers' alarm required by SOLAS chapter II-1 "
                   "regulation 38?",
                   "To call engineers in their cabins, operated from the engine control room",
                   "To warn everyone in the engine room before the fixed CO2 system is released "
                   "there",
                   "To tell the bridge that the engine room is unattended for the night",
                   "To call the crew to their muster stations when the ship is abandoned",
                   "SOLAS chapter II-1 regulation 38: an engineers' alarm is operated from the "
                   "engine control room or manoeuvring platform and is clearly audible in the "
                   "engineers' accommodation, to summon help.\nKey words: engineers' alarm"},
                  {"In a periodically unattended machinery space, what happens if a machinery "
                   "alarm is not attended to locally within a limited time?",
                   "The engineers' alarm is activated automatically",
                   "The main engine is stopped automatically at once",
                   "The alarm is cancelled and stored in the alarm log",
                   "The general emergency alarm sounds throughout the ship",
                   "SOLAS chapter II-1 regulation 51.1: the alarm system sounds in the control "
                   "position, reaches the engineers' cabins through a selector switch, alarms on "
                   "the bridge where action is needed, and activates the engineers' alarm if not "
                   "attended to locally within a limited time.\nKey words: unattended "
                   "machinery space, alarm system"},
                  {"Before fixed CO2 is released into the engine room, for how long at least must "
                   "the pre-discharge alarm sound?",
                   "20 seconds", "5 seconds", "2 minutes", "10 minutes",
                   "FSS Code chapter 5 paragraph 2.1.3.2 (SOLAS chapter II-2 regulation 10): the "
                   "audible pre-discharge alarm is activated automatically and sounds long "
                   "enough to evacuate the space, and never less than 20 seconds before the gas "
                   "is released.\nKey words: CO2 pre-discharge alarm, 20 seconds"},
                  {"The general emergency alarm sounds while the engineer is on watch. What "
                   "does he do?",
                   "Carries out the duties the muster list gives him",
                   "Goes straight to his lifeboat whatever the muster list says",
                   "Stops the main engine and goes to the bridge for orders",
                   "Waits in the control room until the alarm has stopped",
                   "SOLAS chapter III regulations 8 and 37: the muster list gives each person's "
                   "duties and station for each emergency; engine-room watchkeepers often "
                   "have duties in the machinery spaces first.\nKey words: muster list, general "
                   "alarm"},
              }},
             {"Portable radios",
              "Portable on-board radios: channels, procedure, use in emergencies",
              {"radio.vhf_channel"},
              {
                  {"Under Appendix 18 of the ITU Radio Regulations, which VHF channels may also "
                   "be used for on-board communications, with an effective radiated power of not "
                   "more than 1 W?",
                   "Channels 15 and 17", "Channels 16 and 70", "Channels 6 and 13",
                   "Channels 9 and 72",
                   "ITU Radio Regulations Appendix 18, note to channels 15 and 17: they may be "
                   "used for on-board communications provided the effective radiated power does "
                   "not exceed 1 W. Channel 16 is for distress and calling and channel 70 for DSC "
                   "only, so they are never used for work.\nKey words: on-board communications, "
                   "channel 15, channel 17, 1 W"},
                  {"An engineer is to enter a cofferdam with a portable radio while a rating "
                   "attends at the entrance. What is done before entry?",
                   "The radio is tested with the attendant and the reporting interval is agreed",
                   "The radio is tuned to channel 16 so that the bridge can hear every call from "
                   "the space",
                   "The radio is left switched off to save its battery until it is needed",
                   "The radio is given to the attendant, who calls the bridge every half hour",
                   "IMO resolution A.1203(33) (entering enclosed spaces aboard ships): a system "
                   "of communication between those inside and the attendant is agreed and tested "
                   "before entry, including how often they report and what the attendant does if "
                   "a call is missed.\nKey words: enclosed space, communication, attendant"},
                  {"A portable radio used in the cargo pump room of a tanker is marked \"Ex ia\". "
                   "What does this marking mean?",
                   "It is intrinsically safe and cannot ignite a flammable atmosphere",
                   "It is waterproof to a depth of 1 m for 30 minutes",
                   "It is approved for use on the GMDSS distress and safety channels only",
                   "It is fitted with an external aerial for use inside enclosed steel spaces",
                   "IEC 60079 series: \"Ex\" marks equipment for explosive atmospheres and \"ia\" "
                   "intrinsic safety, where the energy in the circuit is too low to ignite gas "
                   "even with faults. ISGOTT allows only such certified-safe radios in hazardous "
                   "areas of tankers.\nKey words: Ex ia, intrinsically safe, hazardous area"},
                  {"How does the engineer of the watch begin a call to the bridge on the ship's "
                   "portable radio?",
                   "With the station called, then his own: \"Bridge, engine room\"",
                   "With his own station, then the one called: \"Engine room, bridge\"",
                   "With \"Mayday\" or \"Pan-Pan\", so that the bridge answers at once",
                   "With the channel number, then the time and his own name",
                   "Radio procedure (ITU Radio Regulations practice; IMO SMCP): the called "
                   "station is named first and the calling station second, so that everyone on "
                   "the channel knows at once for whom the call is meant; urgency and distress "
                   "signals are kept for real emergencies.\nKey words: calling procedure, "
                   "portable radio, station names"},
              }},
         }},
        // F1-C4 "Operate main and auxiliary machinery and associated control systems": the
        // table's competence of that name; its rows (construction, safety, preparation and
        // operation) are split by machine.
        {"engoptc4",
         "A-III/1",
         {"engmanc1", "engmanc3"},
         {
             {"Marine diesel engine",
              "Construction and operation of the marine diesel engine",
              {"engf.machinery", "eng.piston_speed", "eng.sfoc", "eng.thermal_efficiency"},
              {
                  {"Why are the drains of the scavenge air box of a two-stroke engine checked "
                   "each watch?",
                   "Oil or water there shows blow-by or a cooler leak",
                   "The drains let the starting air out of the box after each manoeuvre",
                   "The drains show whether the cylinder oil pumps are running at all",
                   "The drains cool the scavenge air when it is too hot for the engine",
                   "Two-stroke engine watchkeeping: a little drainage is normal, but oil in "
                   "quantity shows over-lubrication or ring blow-by, and water shows condensation "
                   "or a leaking cooler; residue left in the box is the fuel for scavenge "
                   "fires.\nKey words: scavenge drains, blow-by, scavenge fire"},
                  {"Why is a water mist catcher fitted after the charge air cooler?",
                   "Water condensed from the air would wash oil off the liners",
                   "Water in the charge air would freeze at the inlet of the turbocharger",
                   "Water in the charge air would lower the engine's compression ratio",
                   "Water would otherwise cool the exhaust gas and reduce boiler output",
                   "Diesel engine operation: in warm, humid weather the cooled charge air gives "
                   "up water; droplets entering the cylinders remove lubrication and cause liner "
                   "wear and corrosion, so the catcher separates them and drains them away.\nKey "
                   "words: water mist catcher, charge air, condensation"},
                  {"In a four-stroke trunk-piston engine, what takes the side thrust of the "
                   "connecting rod?",
                   "The piston skirt bearing against the liner",
                   "The crosshead shoes running in their guides",
                   "The gudgeon pin bearing in the small end",
                   "The main bearings at each side of the crank",
                   "Diesel engine construction: a trunk piston has a long skirt that bears on the "
                   "liner and transmits the side thrust. With no crosshead there is no piston rod "
                   "or stuffing box between cylinder and crankcase, and oil splash from the "
                   "crankcase helps to lubricate the liner.\nKey "
                   "words: trunk piston, side thrust, skirt"},
                  {"Why are fuel injectors tested on a test rig after overhaul?",
                   "To check opening pressure, spray pattern and dribbling",
                   "To measure how much fuel each injector delivers at full load in one hour",
                   "To check the injector's cooling water flow before it is fitted to the head",
                   "To harden the nozzle tip by pressure before the injector goes into service",
                   "Diesel engine maintenance (maker's instructions): a wrong opening pressure, "
                   "poor atomisation or a dribbling nozzle gives late, smoky combustion, high "
                   "exhaust temperatures and fouling. Hands are kept clear of the spray, which "
                   "can penetrate skin.\nKey words: injector test, opening pressure, atomisation"},
                  {"What does the oil scraper ring of a trunk piston do?",
                   "It scrapes surplus oil off the liner into the crankcase",
                   "It seals the combustion gases above the top compression ring",
                   "It spreads fuel evenly over the liner for better combustion",
                   "It keeps the piston centred in the liner at top dead centre",
                   "Diesel engine construction: compression rings seal the gas; the oil scraper "
                   "(control) ring below them leaves only a thin film on the liner, limiting oil "
                   "consumption and deposits.\nKey words: oil scraper ring, piston rings, trunk "
                   "piston"},
                  {"In an electronically controlled two-stroke main engine, what replaces the "
                   "camshaft?",
                   "Servo oil driving injection and exhaust valves under electronic control",
                   "A chain drive that turns a lighter camshaft at twice the speed of the "
                   "crankshaft",
                   "Electric motors that turn each fuel pump's cam separately at crankshaft speed",
                   "Starting air pressure that opens the fuel valves and exhaust valves in turn",
                   "Diesel engine construction: the control system times fuel injection and "
                   "exhaust valve movement from the crank angle, using a high-pressure servo oil "
                   "or common rail, so timing can be varied with load; the servo oil system's "
                   "pumps and filters are watched closely.\nKey words: electronically controlled "
                   "engine, servo oil, camshaft-less"},
                  {"A main engine turbocharger surges with loud bangs while the ship is at sea. "
                   "What is a likely cause?",
                   "Fouling of the air filter, air cooler or turbine",
                   "Too low a jacket cooling water temperature at the outlet of the engine",
                   "Too high a fuel oil viscosity in the service tank before the purifier",
                   "Too low a level in the turbocharger's lubricating oil sight glass",
                   "Turbocharger operation: surge occurs when the compressor's pressure ratio is "
                   "too high for the flow, as when the air or gas path is fouled or the load "
                   "changes sharply; cleaning restores the margin.\nKey words: turbocharger "
                   "surge, fouling, air flow"},
                  {"Why is the exhaust valve spindle of a large diesel engine made to rotate a "
                   "little at each opening?",
                   "So that the seat wears and heats evenly and does not burn locally",
                   "So that the valve opens faster against the cylinder's gas pressure",
                   "So that the spindle is lubricated by the oil in the valve guide",
                   "So that the exhaust gas is given a swirl as it enters the manifold",
                   "Diesel engine construction: a rotator or vane wheel on the spindle turns the "
                   "valve slightly each stroke, spreading wear and heat around the seat and "
                   "breaking up deposits, so seats last longer between overhauls.\nKey words: "
                   "exhaust valve, valve rotation, seat burning"},
                  {"Why is the jacket cooling water of a large diesel engine kept at a fairly "
                   "high outlet temperature, of the order of 80 °C or more?",
                   "To keep the liner walls above the acid dew point and limit thermal stress",
                   "To heat the fuel in the service tank without using any steam from the boiler",
                   "To make the cooling water boil so that it carries away more heat from the "
                   "liners",
                   "To keep the lubricating oil in the sump thin enough for the pumps to draw",
                   "Diesel engine operation (maker's limits): liner surfaces that run too cold "
                   "condense sulphuric acid from the combustion gas and suffer cold corrosion, "
                   "and large temperature differences across the walls raise thermal stress.\nKey "
                   "words: jacket water temperature, cold corrosion, thermal stress"},
                  {"What does the torsional vibration damper at the free end of a diesel engine's "
                   "crankshaft do?",
                   "It reduces the amplitude of the crankshaft's torsional vibration",
                   "It carries the axial thrust of the propeller into the bedplate",
                   "It stores energy to keep the engine turning between firing strokes",
                   "It keeps the crankshaft from bending between the main bearings",
                   "Diesel engine construction: firing impulses twist the crankshaft at its "
                   "natural frequencies; a viscous or spring damper absorbs this energy, "
                   "protecting the shaft from fatigue. Its condition is checked by oil samples or "
                   "as the maker directs.\nKey words: torsional vibration damper, crankshaft"},
              }},
             {"Marine steam turbine",
              "Construction and operation of the marine steam turbine",
              {},
              {
                  {"How is astern power usually obtained in a geared steam turbine propulsion "
                   "plant?",
                   "From separate astern stages, usually in the low-pressure turbine casing",
                   "By reversing the direction of the steam flow through the ahead blading",
                   "By reversing the gearbox with a clutch, the turbines always running ahead",
                   "By a reversible pitch propeller, since turbines cannot run astern at all",
                   "Steam turbine construction: astern wheels, commonly at the exhaust end of the "
                   "LP turbine, are driven when steam is switched from the ahead to the astern "
                   "manoeuvring valve; they turn idly in vacuum when running ahead and give less "
                   "power than the ahead turbines.\nKey words: astern turbine, manoeuvring valve"},
                  {"What is a velocity-compounded (Curtis) stage of a steam turbine?",
                   "Nozzles followed by two rows of moving blades with a row of fixed guide "
                   "blades between them",
                   "Several pressure stages, each with its own row of nozzles and a single row of "
                   "moving blades",
                   "Rows of moving blades in which the steam expands, with no fixed blades or "
                   "nozzles at all",
                   "A single nozzle directing steam on to the blades around the whole "
                   "circumference of the disc",
                   "Steam turbine construction: in a Curtis stage all the pressure drop takes "
                   "place in the nozzles, and the high-velocity steam gives up its kinetic energy "
                   "in two moving rows, being turned back by the fixed row between them; it suits "
                   "the first stage of a turbine.\nKey words: Curtis stage, velocity compounding, "
                   "impulse"},
                  {"What protects the low-pressure turbine casing and the condenser if the vacuum "
                   "is lost while steam is still being admitted?",
                   "Atmospheric relief valves or bursting discs on the exhaust casing",
                   "The gland sealing steam, which is shut off automatically on vacuum loss",
                   "The main stop valve, which opens wider to lower the exhaust pressure",
                   "The condensate pump, which speeds up to remove the extra steam",
                   "Steam turbine construction: the LP casing and condenser are designed for "
                   "vacuum; relief valves or bursting diaphragms open to atmosphere if the "
                   "pressure rises above it, while the low-vacuum trip shuts off the steam.\nKey "
                   "words: atmospheric relief, LP casing, loss of vacuum"},
                  {"What is scoop circulation of a main condenser?",
                   "At speed the ship's motion forces sea water through it",
                   "A pump scoops the condensate from the hot well back to the boiler",
                   "A scoop in the funnel draws air through the condenser for cooling",
                   "The circulating pump scoops cooling water from the ship's side tanks",
                   "Steam plant: a scoop inlet at the ship's bottom uses ram pressure at speed to "
                   "drive the circulating water, so the main circulating pump can be stopped; at "
                   "low speed and when manoeuvring the pump is used.\nKey words: scoop "
                   "circulation, main condenser"},
                  {"Why is the condensate level in the hot well of a main condenser controlled?",
                   "Too high floods tubes and spoils vacuum; too low starves the pump",
                   "Too high makes the boiler water too cold; too low makes it boil in the hot "
                   "well",
                   "Too high stops the turbine's glands sealing; too low lets air into the boiler",
                   "Too high raises the sea-water flow; too low lowers the turbine's speed at sea",
                   "Steam plant operation: condensate covering tubes reduces condensing surface "
                   "and vacuum, while a low level lets the extraction pump lose suction and "
                   "cavitate; a level controller recirculates or spills condensate.\nKey words: "
                   "hot well level, condensate pump, vacuum"},
                  {"What does the gland steam condenser of a steam turbine plant do?",
                   "It draws off the glands' leak-off steam and air and condenses it",
                   "It condenses the main exhaust steam when the main condenser is stopped",
                   "It heats the gland sealing steam before it enters the turbine's glands",
                   "It cools the turbine bearings' oil with condensate from the hot well",
                   "Steam plant: a small condenser with an exhauster keeps the outer gland "
                   "pockets slightly below atmospheric pressure, so steam does not escape into "
                   "the engine room, and the condensate is recovered.\nKey words: gland steam "
                   "condenser, leak-off, gland exhauster"},
                  {"Why are the ahead and astern manoeuvring valves of a steam turbine "
                   "interlocked?",
                   "So that steam cannot be admitted ahead and astern at the same time",
                   "So that the turbine cannot be started without the turning gear engaged",
                   "So that the astern valve opens first whenever the ahead valve is closed",
                   "So that the boiler pressure is kept constant during manoeuvring",
                   "Steam turbine control: admitting steam to both the ahead and astern blading "
                   "would waste steam and overheat the astern turbine, which runs idle in vacuum "
                   "when going ahead.\nKey words: manoeuvring valves, interlock, astern turbine"},
                  {"On the watch, why are the oil outlet temperatures of the main turbine's "
                   "bearings compared with one another and with earlier readings?",
                   "A bearing running hotter than the others warns of trouble before it fails",
                   "The average of the readings gives the steam temperature at the turbine inlet",
                   "The hottest bearing shows which turbine stage is producing the most power",
                   "The readings are needed to set the gland sealing steam pressure each watch",
                   "Steam turbine watchkeeping: turbine bearings run with small clearances at "
                   "high speed; a rising outlet temperature at one bearing, with steady oil inlet "
                   "conditions, points to wear, misalignment or a supply fault there and is "
                   "reported at once.\nKey words: bearing temperature, trend, turbine "
                   "watchkeeping"},
              }},
             {"Marine gas turbine",
              "Construction and operation of the marine gas turbine",
              {},
              {
                  {"Why is a gas turbine motored by its starter for a time before fuel is "
                   "admitted and ignited?",
                   "To purge fuel vapour from it and give enough air flow for ignition",
                   "To warm the combustion chambers up to the fuel's auto-ignition temperature",
                   "To build up the lubricating oil pressure, since there is no pre-lube pump",
                   "To check the overspeed trip, which is only tested at the start of each run",
                   "Gas turbine starting sequence: the starter turns the compressor to blow out "
                   "unburnt fuel or vapour (avoiding a hot start or explosion) and to reach the "
                   "air flow for light-off; it stays engaged until the engine is "
                   "self-sustaining.\nKey words: purge, light-off, starter, self-sustaining speed"},
                  {"Why is the gas temperature at the turbine inlet of a gas turbine strictly "
                   "limited?",
                   "The blades lose strength and creep at high temperature",
                   "The compressor would surge if the gases entering the turbine were any hotter",
                   "The fuel would no longer burn completely above this temperature in the chamber",
                   "The exhaust would then be too hot to be used in a waste heat boiler on board",
                   "Gas turbine operation: the turbine blades run red-hot under high centrifugal "
                   "load; above the limit their creep life falls rapidly, so the control system "
                   "limits fuel on turbine inlet or exhaust gas temperature.\nKey words: turbine "
                   "inlet temperature, creep, blade life"},
                  {"Why is the air intake of a marine gas turbine fitted with demisters and "
                   "filters?",
                   "To keep salt spray out, which fouls the compressor and corrodes the hot blades",
                   "To silence the intake noise, which would otherwise exceed the limits in the "
                   "engine room",
                   "To warm the intake air in cold weather, so that the compressor does not ice up",
                   "To measure the air flow into the compressor for the fuel control system",
                   "Marine gas turbine practice: sea salt in the intake air deposits on the "
                   "compressor blades and lowers efficiency, and sodium with sulphur from the "
                   "fuel causes hot corrosion of the turbine blades; separators and filters "
                   "remove the spray.\nKey words: intake filtration, salt, hot corrosion"},
                  {"How is major maintenance of a marine aero-derivative gas turbine usually "
                   "carried out?",
                   "The gas generator is swapped as a module and overhauled ashore",
                   "The engine is opened in place and its blades renewed by the crew",
                   "The blades are rebuilt in place by welding during a port stay",
                   "The turbine runs until it fails, since it cannot be maintained",
                   "Gas turbine maintenance: aero-derivative units are designed for module "
                   "exchange, the gas generator being removed through the intake or exhaust "
                   "trunking and replaced by a spare within hours or days; on board, the "
                   "engineers inspect, wash and monitor.\nKey words: module exchange, gas "
                   "generator, aero-derivative"},
                  {"Once a gas turbine has lit off and accelerated, what is done with the "
                   "igniters?",
                   "They are switched off, since the flame sustains itself",
                   "They stay on all the time, since the flame needs them",
                   "They are switched to high energy for full power running",
                   "They are used to warm the fuel before it reaches the nozzles",
                   "Gas turbine operation: igniters (spark plugs) are energised only during "
                   "light-off; the continuous combustion then keeps itself going, and the "
                   "igniters are used again only for relight.\nKey words: igniter, light-off, "
                   "continuous combustion"},
                  {"Why do aero-derivative marine gas turbines use synthetic lubricating oil?",
                   "It resists high bearing temperatures without breaking down",
                   "It is cheaper than mineral oil and can be bought in every port",
                   "It mixes with the fuel so that the bearings are lubricated by both",
                   "It does not need filtering, since it cannot carry any dirt at all",
                   "Gas turbine lubrication: the hot sections' bearings run at temperatures that "
                   "oxidise mineral oils; synthetic ester oils keep their properties, and the oil "
                   "is not mixed with mineral grades.\nKey words: synthetic oil, gas turbine "
                   "bearings"},
                  {"A gas turbine suffers a flame-out. What is done before it is relit?",
                   "The fuel is shut off and the engine purged of unburnt fuel",
                   "The igniters are switched on at once while fuel is still flowing",
                   "The power turbine is braked to a stop and its blades inspected",
                   "The compressor is washed to remove the unburnt fuel from it",
                   "Gas turbine operation: after the flame goes out, fuel sprayed into a hot "
                   "engine can explode or cause a hot start on relight; the control cuts fuel and "
                   "the engine is motored to purge before the relight sequence.\nKey words: "
                   "flame-out, purge, relight"},
                  {"What do the compressor bleed valves of a gas turbine do during starting and "
                   "at low power?",
                   "They let air off so the compressor keeps clear of surge",
                   "They add air to the combustor so that the flame stays lit",
                   "They cool the turbine blades by blowing air through them",
                   "They release fuel vapour from the engine before light-off",
                   "Gas turbine operation: at low speed the rear compressor stages cannot pass "
                   "all the air the front stages deliver; opening bleed valves (with variable "
                   "guide vanes) keeps the flow stable, and they close as speed rises.\nKey "
                   "words: bleed valve, compressor, surge margin"},
              }},
             {"Marine boiler",
              "Construction and operation of the marine boiler",
              {},
              {
                  {"In a fire-tube (smoke-tube) auxiliary boiler, what flows inside the tubes?",
                   "The hot combustion gases, with the water around the tubes",
                   "The boiler water, with the combustion gases around the tubes",
                   "The steam from the drum, which is superheated as it passes through",
                   "The feed water, which is preheated before it enters the drum",
                   "Boiler construction: in a fire-tube boiler the gases pass through tubes "
                   "surrounded by water in the shell; in a water-tube boiler the water and steam "
                   "are inside the tubes and the gases outside. Fire-tube boilers hold more water "
                   "and suit lower pressures.\nKey words: fire-tube, water-tube, boiler types"},
                  {"Under SOLAS chapter II-1 regulation 32, how many safety valves are normally "
                   "fitted to a boiler?",
                   "At least two, unless one is accepted as adequate",
                   "At least four, two on the drum and two on the superheater",
                   "At least three, one of them on the steam drum",
                   "One, provided that it is tested at each survey",
                   "SOLAS chapter II-1 regulation 32.1: every boiler and unfired steam generator "
                   "has not less than two safety valves of adequate capacity; the Administration "
                   "may permit one where it is satisfied that this gives adequate protection "
                   "against overpressure.\nKey words: safety valves, boiler, SOLAS II-1/32"},
                  {"Under SOLAS chapter II-1 regulation 32, on which conditions must an oil-fired "
                   "boiler run without manual supervision shut off its fuel and give an alarm?",
                   "Low water level, air supply failure and flame failure",
                   "High water level, low fuel temperature and high chloride content",
                   "Low steam demand, high funnel temperature and low fuel tank level",
                   "High feed water temperature, low fuel pressure and soot build-up",
                   "SOLAS chapter II-1 regulation 32.2: oil-fired boilers intended to operate "
                   "without manual supervision have safety arrangements that shut off the fuel "
                   "supply and give an alarm on low water level, air supply failure or flame "
                   "failure, the conditions that lead to burnt tubes or a furnace explosion.\nKey "
                   "words: low water level, flame failure, air supply failure"},
                  {"What is the refractory lining of a boiler furnace for?",
                   "To protect the casing from the flame and keep heat in the furnace",
                   "To stop the boiler water leaking out through the furnace walls",
                   "To filter soot from the combustion gases before they reach the tubes",
                   "To absorb the noise of the burner so that the boiler room is quiet",
                   "Boiler construction: refractory bricks or castable lining protect steel parts "
                   "not cooled by water and radiate heat back into the flame; cracked or fallen "
                   "refractory is repaired to avoid hot spots on the casing.\nKey words: "
                   "refractory, furnace, casing"},
                  {"What does the feed check valve on a boiler's feed inlet do?",
                   "It stops boiler water flowing back into the feed line",
                   "It regulates the feed flow according to the drum level",
                   "It relieves excess feed pressure back to the hot well",
                   "It closes when the water in the feed line is too cold",
                   "Boiler construction: a screw-down non-return feed check valve at the shell "
                   "lets feed in but not out, so the boiler does not empty if feed pressure fails "
                   "or the line leaks; it can also be shut to isolate the boiler.\nKey words: "
                   "feed check valve, non-return, boiler mountings"},
                  {"What is the siphon (U-tube) below a boiler's steam pressure gauge for?",
                   "It holds water that protects the gauge from live steam",
                   "It drains condensate from the gauge back to the boiler",
                   "It damps the needle so the gauge reads an average value",
                   "It lets the gauge be changed while the boiler is steaming",
                   "Boiler mountings: condensate trapped in the siphon transmits the pressure "
                   "while keeping hot steam out of the gauge's Bourdon tube, which would "
                   "otherwise be damaged and read wrongly; a cock allows the gauge to be tested "
                   "or changed.\nKey words: pressure gauge, siphon, Bourdon tube"},
                  {"What does the superheater of a boiler do?",
                   "It heats saturated steam further, giving dry steam",
                   "It heats the feed water before it enters the steam drum",
                   "It heats the combustion air with heat from the flue gases",
                   "It raises the steam pressure above the safety valve setting",
                   "Boiler construction: saturated steam from the drum passes through superheater "
                   "tubes in the gas stream and leaves hotter than its saturation temperature at "
                   "the same pressure, so it carries more energy and no water to the "
                   "turbine.\nKey words: superheater, saturated steam, dry steam"},
                  {"What is the fusible plug in the furnace crown of some fire-tube boilers for?",
                   "It melts if the water level falls too low, releasing steam",
                   "It melts if the fuel pressure falls too low, stopping the burner",
                   "It melts if the feed water is too hot, letting cold water in",
                   "It melts if the safety valve sticks, relieving the drum pressure",
                   "Boiler mountings: the plug's low-melting core is cooled by the water above "
                   "it; if the level falls and uncovers the crown, it melts and steam blows into "
                   "the furnace, warning the watch before the plate overheats.\nKey words: "
                   "fusible plug, low water, furnace crown"},
                  {"Why is the water level of a steaming boiler normally kept near the middle of "
                   "the gauge glass?",
                   "It leaves a margin against uncovering the tubes and against carry-over",
                   "It gives the largest steam output the burner can reach at full firing",
                   "It keeps the safety valves from lifting during sudden load changes",
                   "It lets the gauge glass be blown through without stopping the burner",
                   "Boiler operation: a low level risks overheating the heating surfaces and a "
                   "trip, while a high level lets water carry over with the steam (priming) into "
                   "the steam lines and machinery; the control set point leaves room for swell "
                   "and shrink at load changes.\nKey words: water level, carry-over, gauge glass"},
              }},
             {"Shafting and propeller",
              "Shafting installations, including the propeller",
              {"eng.slip", "eng.cube_law"},
              {
                  {"What is the function of the main thrust bearing of a propulsion shaft line?",
                   "It transmits the propeller thrust to the hull",
                   "It carries the weight of the propeller on the stern tube",
                   "It keeps the shaft in line at each intermediate bearing",
                   "It takes up the shaft's growth as the engine warms up",
                   "Shafting: the propeller pushes on the shaft, and the thrust collar and pads "
                   "of the thrust bearing, bolted to its seating on the ship's structure, pass "
                   "that push to the hull so that the ship moves; the stern tube bearing carries "
                   "the propeller's weight.\nKey words: thrust bearing, thrust collar, propeller "
                   "thrust"},
                  {"Why is the header tank of an oil-lubricated stern tube placed above the load "
                   "waterline?",
                   "So that the oil inside is at higher pressure than the sea outside the seal",
                   "So that the oil level can be read from the deck without entering the tunnel",
                   "So that the oil is cooled by the air in the casing before it returns to the "
                   "tube",
                   "So that the oil can be drained to the sea quickly if the seal is damaged",
                   "Stern tube practice: with the oil head greater than the sea-water head at the "
                   "seal, any leakage is of oil outwards rather than water in, which would ruin "
                   "the bearing; the header tank level is watched, since a falling level means "
                   "oil leaking to sea.\nKey words: stern tube, header tank, oil pressure"},
                  {"The temperature of one intermediate shaft bearing rises well above the "
                   "others. What is the likely cause?",
                   "A lubrication fault, such as a low oil level in its sump",
                   "A rise in the sea-water temperature outside the hull",
                   "A change of the propeller pitch ordered from the bridge",
                   "A fault in the bearing's temperature alarm, as others are normal",
                   "Shafting watchkeeping: intermediate bearings are usually self-lubricated from "
                   "a sump by a disc or ring; a low level, contaminated oil, a stuck ring or a "
                   "change in alignment makes one bearing run hot, and the reading is checked by "
                   "hand before it is dismissed.\nKey words: intermediate bearing, lubrication, "
                   "temperature"},
                  {"What is the shaft earthing device (slip ring and brushes) of a propeller "
                   "shaft for?",
                   "To keep shaft voltage low and protect the bearings from spark erosion",
                   "To carry the current of the shaft generator to the main switchboard",
                   "To measure the shaft's power by the current flowing through the brushes",
                   "To warn the watch that the shaft has stopped by breaking a circuit",
                   "Shafting: a rotating shaft insulated by oil films builds up a potential "
                   "against the hull; an earthing device bonds it so that currents do not spark "
                   "across bearings and gear teeth, and it completes the circuit of the hull's "
                   "impressed current cathodic protection.\nKey words: shaft earthing, spark "
                   "erosion, cathodic protection"},
                  {"What is the pitch of a fixed pitch propeller?",
                   "The axial distance it would advance in one revolution without slip",
                   "The distance between the tips of two neighbouring blades on its circle",
                   "The angle of its blades measured from the shaft's centre line",
                   "The distance the ship actually moves in one turn of the propeller",
                   "Propeller geometry: pitch is the advance per turn of the blade's helix in a "
                   "solid medium; the ship's actual advance per turn is less, and the difference "
                   "expressed as a percentage is the slip.\nKey words: propeller pitch, slip, "
                   "advance"},
                  {"How is the pitch of a controllable pitch propeller changed?",
                   "A hydraulic servo piston in the hub turns the blades through crank pins",
                   "The blades are unbolted and turned by hand to the angle ordered",
                   "The shaft speed is changed, which twists the blades by centrifugal force",
                   "An electric motor in each blade root turns the blade on its own bearing",
                   "CPP construction: oil is led through the hollow shaft from an oil "
                   "distribution box to a servo piston in the hub, whose movement turns the "
                   "blades about their axes; a feedback signal shows the actual pitch, which the "
                   "engineer compares with the order.\nKey words: controllable pitch, servo "
                   "piston, hub"},
                  {"What does a flexible coupling between a geared engine and the shaft line do?",
                   "It takes up small misalignment and damps torsional vibration",
                   "It lets the shaft turn at a different speed from the gearbox",
                   "It carries the propeller thrust into the engine's bedplate",
                   "It disconnects the shaft automatically when the engine overspeeds",
                   "Shafting: rubber or spring elements allow small movements between engine and "
                   "gearbox or shaft and reduce torsional vibration; the elements age and are "
                   "inspected for cracks and heat.\nKey words: flexible coupling, torsional "
                   "vibration, misalignment"},
                  {"Why is the temperature of the aft stern tube bearing monitored?",
                   "A rise warns of lubrication loss before the bearing is wiped",
                   "A rise shows that the propeller is fouled and the ship needs hull cleaning",
                   "A rise shows that sea water is too warm for the main engine's coolers",
                   "A rise is normal in port and needs no action while the shaft is stopped",
                   "Shafting: the aft bearing carries most of the propeller's weight and overhung "
                   "load; its temperature and the stern tube oil level and consumption are "
                   "watched, since a wiped bearing means dry-docking.\nKey words: stern tube "
                   "bearing, temperature, wiping"},
              }},
             {"Pumps, compressors, purifiers and heat exchangers",
              "Other auxiliaries: pumps, air compressors, purifiers, fresh water generators, "
              "heat exchangers",
              {"eng.pump_power", "eng.heat"},
              {
                  {"Why is sealing water admitted to the bowl of a fuel oil purifier before the "
                   "oil feed is opened?",
                   "To form the water seal, without which oil leaves by the water outlet",
                   "To cool the bowl down after it has been run up to speed on the motor",
                   "To wash the disc stack clean of the sludge left in it by the previous run of "
                   "the purifier",
                   "To check that the operating water system opens and closes the bowl",
                   "Centrifugal separator practice: in a purifier the water seal fills the outer "
                   "part of the bowl and holds the oil-water interface; without it the oil passes "
                   "straight out through the water outlet to the sludge tank.\nKey words: water "
                   "seal, purifier, oil-water interface"},
                  {"Why are intercoolers fitted between the stages of a starting air compressor?",
                   "To cool the air, saving work and protecting valves and oil",
                   "To raise the air temperature so that the receivers stay free of water",
                   "To lower the pressure of the air before it enters the next stage",
                   "To separate the lubricating oil from the air before it is discharged",
                   "Air compressors: cooling between stages brings the compression nearer to "
                   "isothermal, so less work is needed, and keeps discharge temperatures below "
                   "those at which oil in the valves and pipes can carbonise and ignite; "
                   "condensed water is drained at each stage.\nKey words: intercooler, "
                   "multi-stage compressor, discharge temperature"},
                  {"What happens when the salinity meter of a fresh water generator reads above "
                   "its set point?",
                   "The product is dumped instead of going to the tanks",
                   "The generator is stopped and its shell opened for inspection",
                   "The sea-water feed is cut off until the salinity has fallen",
                   "The alarm sounds but the water still goes to the storage tank",
                   "Fresh water generators: a salinometer with a dump valve stops salty water "
                   "(from priming or a leak) reaching the tanks, where it would spoil the boiler "
                   "feed and drinking water; the cause is then found.\nKey words: salinometer, "
                   "dump valve, fresh water"},
                  {"What does a fusible plug on the discharge of an air compressor protect "
                   "against?",
                   "An air temperature high enough to risk an explosion",
                   "An air pressure too high for the receiver's design pressure",
                   "A failure of the cooling water supply to the cylinder jackets",
                   "A loss of lubricating oil pressure to the crankshaft bearings",
                   "Air compressor protection: overheated compressed air carrying oil vapour can "
                   "ignite in the delivery pipe; the fusible plug melts and releases the air "
                   "before that, while relief valves protect each stage against "
                   "overpressure.\nKey words: fusible plug, discharge temperature, air line "
                   "explosion"},
                  {"Why is an air compressor started unloaded?",
                   "So that the motor can run up to speed before it has to compress air",
                   "So that the receiver pressure rises slowly and the relief valve stays shut",
                   "So that the cylinder oil spreads before the first stroke of the piston",
                   "So that the cooling water can be shut until the compressor is warm",
                   "Air compressors: unloaders hold suction valves open or drains open at start, "
                   "so starting current and torque stay low; they also drain condensate. Load is "
                   "applied once at speed.\nKey words: unloader, starting, air compressor"},
                  {"Why is a plate heat exchanger tightened only to the maker's stated plate-pack "
                   "dimension?",
                   "Over-tightening crushes the gaskets and plates",
                   "Over-tightening makes the heat exchanger cool too much",
                   "Over-tightening raises the flow and overcools the oil",
                   "Over-tightening makes the heat exchanger impossible to drain",
                   "Heat exchanger maintenance: after cleaning, the tie bolts are drawn up evenly "
                   "to the specified pack length; too tight damages gaskets and plates and causes "
                   "leaks, too loose leaks at once.\nKey words: plate heat exchanger, tightening "
                   "dimension, gaskets"},
                  {"Why are the parts of a purifier bowl reassembled only in their own bowl, with "
                   "their marks lined up?",
                   "The bowl is balanced as a set, and mixed parts cause vibration at speed",
                   "The marks show the direction in which the bowl must rotate on its spindle",
                   "Mixed parts change the gravity disc's size and so the interface position",
                   "Mixed parts cannot be tightened, since each thread is cut to its bowl only",
                   "Separator maintenance (maker's manual): the bowl runs at several thousand "
                   "revolutions a minute and is dynamically balanced with its own parts; wrong "
                   "parts or misaligned marks can cause dangerous vibration and bowl "
                   "failure.\nKey words: purifier bowl, balance, assembly marks"},
                  {"In a fresh water generator, what does the brine ejector do?",
                   "It removes the concentrated brine and helps keep the vacuum",
                   "It injects the sea water feed into the evaporator as a fine spray",
                   "It pumps the fresh water produced to the ship's storage tanks",
                   "It doses chemicals into the feed to stop scale in the tubes",
                   "Fresh water generators: an ejector driven by sea water from the ejector pump "
                   "draws out the brine and non-condensable gases; too little ejector water "
                   "pressure lets the vacuum fall and output drop.\nKey words: brine ejector, "
                   "vacuum, fresh water generator"},
                  {"A fresh water generator's output falls while its vacuum stays normal. What "
                   "does it usually point to?",
                   "Scale on the heating surfaces, or too little heat",
                   "A leak in the condenser that lets sea water into the product",
                   "A salinometer set point that has been raised too high",
                   "A faulty salinometer that dumps good water back to the bilge",
                   "Fresh water generator operation: output depends on the heat passed to the sea "
                   "water; scale on the evaporator plates or a low jacket water flow or "
                   "temperature reduces it, and the plates are cleaned chemically as the maker "
                   "directs.\nKey words: fresh water generator, scale, output"},
              }},
             {"Refrigeration, air conditioning and ventilation",
              "Construction, preparation, operation and fault detection of refrigeration, "
              "air-conditioning and ventilation systems",
              {},
              {
                  {"Bubbles are seen in the sight glass of the liquid line of a refrigeration "
                   "plant while it runs normally. What do they usually show?",
                   "A shortage of refrigerant in the system", "Too much refrigerant in the system",
                   "Too much lubricating oil in the refrigerant",
                   "Moisture in the refrigerant freezing at the valve",
                   "Refrigeration fault-finding: the liquid line should carry bubble-free liquid "
                   "to the expansion valve; persistent bubbles mean flash gas, usually from an "
                   "undercharge after a leak, which is found and repaired before gas is added. "
                   "Moisture is shown by the sight glass's colour indicator.\nKey words: sight "
                   "glass, undercharge, flash gas"},
                  {"Why are the evaporator coils of a provision refrigeration room defrosted at "
                   "intervals?",
                   "Frost insulates the coils and reduces their heat transfer",
                   "Frost raises the pressure in the liquid line and trips the plant",
                   "Frost blocks the expansion valve's bulb and stops all flow",
                   "Frost makes the compressor run without load, which damages it",
                   "Refrigeration operation: moisture from the room air freezes on the coils; the "
                   "ice layer insulates them and blocks the air flow, so the room temperature "
                   "rises. It is removed by electric heaters or hot gas on a timer.\nKey words: "
                   "defrosting, evaporator, frost"},
                  {"Why is the crankcase heater of a refrigeration compressor switched on while "
                   "the compressor is stopped?",
                   "To keep refrigerant from dissolving in the oil, which would foam at start",
                   "To keep the oil thin enough to be pumped through the oil separator",
                   "To keep the suction pressure above the setting of the low-pressure cut-out",
                   "To keep the cylinder walls from sweating in the humid engine room air",
                   "Refrigeration compressors: a cold idle crankcase collects refrigerant, which "
                   "dissolves in the oil; at start-up the pressure drops, it boils off and the "
                   "oil foams and is carried away, leaving the bearings short of oil. The heater "
                   "keeps the oil warmer than the system.\nKey words: crankcase heater, oil "
                   "foaming, refrigerant migration"},
                  {"In summer, why does an air-conditioning plant cool the air below its dew "
                   "point before reheating some of it?",
                   "To condense moisture out of it and lower its humidity",
                   "To kill bacteria in the air before it enters the cabins",
                   "To raise its relative humidity above that of the outside air",
                   "To stop the evaporator frosting during the night hours",
                   "Air-conditioning: air cooled below its dew point loses water on the cooler, "
                   "which drains away; the cool, dry air is then reheated as needed so that the "
                   "cabins get a comfortable temperature and humidity.\nKey words: dew point, "
                   "dehumidification, reheating"},
                  {"Under SOLAS chapter II-2 regulation 5.2, from where must it be possible to "
                   "stop the power ventilation of a machinery space?",
                   "From a position outside the space that a fire in it will not cut off",
                   "From the ventilation fan starters inside the space, next to the fans",
                   "From the engine control room only, whether or not it is inside the space",
                   "From the fan room only, through the fans' local emergency stop buttons",
                   "SOLAS chapter II-2 regulation 5.2: ventilation openings can be closed and "
                   "power ventilation stopped from outside the spaces served, at controls not cut "
                   "off by a fire in them, so that air can be shut off from a fire and a fixed "
                   "gas system can work.\nKey words: ventilation stop, remote control, machinery "
                   "space fire"},
                  {"What does the low-pressure cut-out of a refrigeration compressor do?",
                   "It stops the compressor when the suction pressure falls below its setting",
                   "It stops the compressor when the condenser pressure rises above its setting",
                   "It opens the expansion valve when the suction pressure falls too low",
                   "It starts the compressor when the oil pressure falls below its setting",
                   "Refrigeration controls: when the room solenoid valves close the suction "
                   "pressure falls and the LP switch stops the compressor (pump-down), restarting "
                   "it when pressure rises; it also protects against running with too little "
                   "refrigerant. The HP cut-out guards the discharge side.\nKey words: "
                   "low-pressure cut-out, pump-down, suction pressure"},
                  {"What does the high-pressure cut-out of a refrigeration compressor protect "
                   "against?",
                   "A discharge pressure that is too high, such as from condenser water failure",
                   "A suction pressure that is too low when the cold rooms are down to temperature",
                   "A lubricating oil pressure that is too low for the compressor's bearings",
                   "A liquid refrigerant level that is too high in the receiver after charging",
                   "Refrigeration controls: the HP cut-out stops the compressor before the "
                   "discharge pressure endangers the plant, as from loss of condenser cooling, "
                   "air in the system or a closed valve; it is usually manually reset so that the "
                   "cause is found.\nKey words: high-pressure cut-out, discharge pressure"},
                  {"What does the oil separator in the discharge line of a refrigeration "
                   "compressor do?",
                   "It returns oil carried over by the gas to the compressor's crankcase",
                   "It removes water from the refrigerant before it reaches the condenser",
                   "It separates air from the refrigerant and vents it to the atmosphere",
                   "It filters dirt from the refrigerant before the expansion valve",
                   "Refrigeration plant: oil carried into the condenser and evaporator coats the "
                   "tubes and lowers heat transfer, while the compressor runs short of oil; the "
                   "separator catches it and returns it by a float valve.\nKey words: oil "
                   "separator, refrigeration compressor"},
                  {"Why is the filter-drier renewed after the refrigerant circuit has been opened?",
                   "To remove moisture let in while the system was open",
                   "To remove the old refrigerant, which cannot be used after opening",
                   "To add fresh oil, which the filter-drier releases into the system",
                   "To remove the air, which the drier absorbs from the refrigerant",
                   "Refrigeration maintenance: moisture let in while the system was open "
                   "ice-blocks the expansion valve and reacts with refrigerant and oil to form "
                   "acids; the system is also evacuated before recharging.\nKey words: "
                   "filter-drier, moisture, evacuation"},
                  {"Why do the engine-room supply fans normally deliver more air than the exhaust "
                   "fans remove?",
                   "The engines and boilers draw combustion air from the space",
                   "The air must leave by the funnel casing to cool the exhaust gas",
                   "The exhaust fans are kept small to save electrical power",
                   "The extra air keeps the fuel tanks below their flash point",
                   "Machinery space ventilation: diesel engines and boilers take large quantities "
                   "of combustion air, and a slight overpressure keeps out dirty or cold air and "
                   "helps the machinery and people; fans are stopped from outside in a fire.\nKey "
                   "words: ventilation, combustion air, overpressure"},
                  {"In a provision plant serving several cold rooms, how is each room held at its "
                   "temperature?",
                   "A room thermostat opens and closes its liquid solenoid valve",
                   "The compressor's speed is set by hand for whichever room is the warmest",
                   "The condenser cooling water is throttled for the room that is too cold",
                   "The expansion valve of each room is adjusted by hand on every watch",
                   "Refrigeration controls: each room's thermostat controls its solenoid valve; "
                   "when all valves close, suction pressure falls and the low-pressure switch "
                   "stops the compressor, which restarts when a room calls for cooling "
                   "again.\nKey words: room thermostat, solenoid valve, provision plant"},
                  {"What does the water regulating valve on a refrigeration condenser's cooling "
                   "water do?",
                   "It varies the water flow to keep the condensing pressure steady",
                   "It stops the water flow when the compressor is running at full load",
                   "It lets water into the refrigerant circuit to cool the gas directly",
                   "It keeps the sea-water flow constant whatever the sea temperature",
                   "Refrigeration controls: sensing discharge pressure, the valve opens as the "
                   "pressure rises and throttles as it falls, so the condensing pressure, and "
                   "with it the expansion valve's feed, stays stable in cold and warm sea "
                   "water.\nKey words: water regulating valve, condensing pressure"},
              }},
             {"Steering gear",
              "Construction and operation of steering gear",
              {},
              {
                  {"In an electro-hydraulic steering gear, what does the hunting (follow-up) gear "
                   "do?",
                   "It returns the pump to zero stroke when the rudder reaches the order",
                   "It moves the rudder back to midships when the helm order is taken off",
                   "It switches to the second pump when the first one cannot hold the rudder",
                   "It limits the rudder angle to 35° by stopping the pump motor at the stop",
                   "Steering gear construction: the helm order displaces the pump control from "
                   "neutral; as the rudder moves, the hunting gear feeds its movement back and "
                   "brings the pump's stroke to zero when the rudder angle matches the "
                   "order.\nKey words: hunting gear, follow-up, variable delivery pump"},
                  {"In a four-ram steering gear, one ram leaks and its pair of rams is isolated "
                   "by the valves. What happens?",
                   "Steering continues on the other pair, with less rudder torque available",
                   "Steering is lost until the leaking ram has been repaired and refilled",
                   "Steering continues at full torque, since both pumps now feed two rams",
                   "Steering continues only by direct control from the emergency tiller",
                   "Steering gear operation: the isolating and bypass valves let the gear work on "
                   "one pair of rams; at the same pressure it gives about half the torque, so the "
                   "bridge is told, since rudder movement and speed may have to be limited.\nKey "
                   "words: four-ram steering gear, isolation, reduced torque"},
                  {"Why are relief valves fitted to the part of a steering gear's hydraulic "
                   "system that the isolating valves can shut in?",
                   "Pressure there can be raised above design by the pumps or by sea forces on "
                   "the rudder",
                   "They let the isolated part refill itself with oil from the tank after repairs",
                   "They hold the rudder midships while the isolated part is shut in",
                   "The oil must be let back to the tank whenever the rudder is put midships",
                   "SOLAS chapter II-1 regulation 29.2.3: relief valves are fitted to any part of "
                   "the hydraulic system that can be isolated and in which pressure can be "
                   "generated from the power source or from external forces, set no higher than "
                   "the design pressure; heavy seas striking the rudder are such external "
                   "forces.\nKey "
                   "words: relief valve, rudder shock, design pressure"},
                  {"During the steering gear test before departure, why is the rudder's position "
                   "at the stock compared with the bridge rudder angle indicator?",
                   "To confirm that the indicator shows the true angle",
                   "To set the rudder stops to the angle shown on the bridge",
                   "To calibrate the autopilot's course-keeping for the voyage",
                   "To measure how fast the rudder moves from side to side",
                   "SOLAS chapter V regulation 26.2: the test includes the rudder angle "
                   "indicators in relation to the actual position of the rudder; an indicator "
                   "that is out misleads the helmsman and the officer of the watch, so the error "
                   "is corrected before sailing.\nKey words: rudder angle indicator, steering "
                   "test"},
                  {"What does the low-level alarm of a steering gear's hydraulic oil tank warn of?",
                   "Loss of oil, as from a leak, that could disable steering",
                   "A tank overfilled during topping up after maintenance",
                   "Oil too cold for the pumps to draw after a long stop",
                   "Water in the oil from condensation in the steering room",
                   "SOLAS chapter II-1 regulation 29: a low-level alarm on each hydraulic fluid "
                   "reservoir gives early warning of leakage, audible and visual on the "
                   "navigation bridge and in the machinery space; the leak is found and the "
                   "systems isolated as needed.\nKey words: steering gear, low-level alarm, "
                   "hydraulic oil"},
                  {"Under SOLAS chapter V regulation 25, how many steering gear power units are "
                   "run in areas where navigation demands special caution?",
                   "More than one, where they can operate together",
                   "One only, the other kept on standby for emergencies",
                   "None: the steering is changed to the emergency gear",
                   "One, changed over to the other every half hour",
                   "SOLAS chapter V regulation 25: in areas where navigation demands special "
                   "caution, ships have more than one steering gear power unit in operation when "
                   "the units are capable of simultaneous operation, so that a failure of one "
                   "does not stop the rudder.\nKey words: power units, restricted waters, SOLAS "
                   "V/25"},
                  {"How is the ship steered from the steering gear compartment when bridge "
                   "control fails?",
                   "By local control of the power unit, with orders by telephone",
                   "By the autopilot, which switches itself to the steering compartment when "
                   "control fails",
                   "By the bow thruster, used from the bridge until bridge control has been "
                   "repaired",
                   "By turning the rudder stock by hand with a long bar fitted at the tiller",
                   "SOLAS chapter II-1 regulation 29 and chapter V regulation 26: local control "
                   "in the steering gear compartment, communication with the bridge and a rudder "
                   "angle indicator there are practised in the emergency steering drills every "
                   "three months.\nKey words: emergency steering, local control, steering gear "
                   "compartment"},
                  {"What does the rudder carrier bearing of a steering gear do?",
                   "It carries the weight of the rudder",
                   "It transmits the rams' force to the rudder",
                   "It limits the rudder angle to 35° each side",
                   "It seals the stock against sea water entry",
                   "Steering gear construction: the carrier, on the steering flat above the "
                   "rudder trunk, supports the rudder's weight and locates the stock; its wear is "
                   "measured as rudder drop at dry-docking, and its lubrication is kept up.\nKey "
                   "words: rudder carrier, rudder drop"},
                  {"Why does a steering gear motor have an overload alarm rather than an overload "
                   "trip under SOLAS chapter II-1 regulation 30?",
                   "So that steering is not lost by the motor being switched off",
                   "So that the motor needs no short-circuit protection at all",
                   "So that the motor can run at a higher speed when overloaded",
                   "So that the alarm can be silenced from the steering flat only",
                   "SOLAS chapter II-1 regulation 30.3: steering gear circuits and motors have "
                   "short-circuit protection, an overload alarm and, for polyphase circuits, a "
                   "phase failure alarm; the overload gives a warning on the bridge and in the "
                   "machinery space instead of tripping.\nKey words: steering gear motor, "
                   "overload alarm, SOLAS II-1/30"},
              }},
             {"Automatic control systems",
              "Automatic control systems of machinery",
              {},
              {
                  {"How is the viscosity of heavy fuel oil before the main engine usually "
                   "controlled automatically?",
                   "A viscosimeter measures it and a controller varies the steam to the final "
                   "heater",
                   "A thermostat holds the oil at a fixed temperature set once a year by the maker",
                   "A flow meter measures it and the booster pump speed is raised as it thickens",
                   "A controller adds diesel oil to the heavy fuel oil until it flows freely "
                   "enough",
                   "Fuel treatment control: since fuels differ, temperature alone does not give "
                   "the injection viscosity; the viscosimeter's signal sets the heating, with a "
                   "temperature mode kept as a back-up.\nKey words: viscosity control, "
                   "viscosimeter, fuel heater"},
                  {"Why does the bridge control system raise the main engine speed only slowly "
                   "over the upper part of its range, up to full load?",
                   "To let the engine's thermal load rise gradually as it takes up more load",
                   "To keep the ship's speed within the limit set for manoeuvring in port",
                   "To give the turbocharger time to switch its auxiliary blower on and off",
                   "To let the shaft generator stay connected to the grid during the change",
                   "Main engine remote control: the load-up programme spreads the last part of "
                   "the increase over a period so that pistons, liners and heads warm up evenly "
                   "and thermal stress is limited; in an emergency the bridge may cancel it.\nKey "
                   "words: load-up programme, thermal load, remote control"},
                  {"In a machinery alarm system, how does a pressure switch differ from a "
                   "pressure transmitter?",
                   "The switch changes state at a set point; the transmitter gives a continuous "
                   "signal",
                   "The switch gives a continuous signal; the transmitter changes state at a set "
                   "point",
                   "The switch works only on lubricating oil; the transmitter works on any fluid",
                   "The switch needs a 4-20 mA loop; the transmitter needs only a pair of contacts",
                   "Instrumentation: a switch is a binary sensor (contacts open or close at its "
                   "setting), used for alarms and trips; a transmitter sends the measured value, "
                   "for example as 4-20 mA, which the system displays and compares with alarm "
                   "limits.\nKey words: pressure switch, transmitter, set point"},
                  {"Why are many alarms of the machinery alarm system given a short time delay?",
                   "So that brief changes, such as levels moving in a seaway, give no false alarms",
                   "So that the engineer has time to correct the fault before the alarm can be "
                   "heard",
                   "So that the system can test the sensor before it sends the alarm to the cabins",
                   "So that several faults arriving together are shown as one group alarm on the "
                   "bridge panel",
                   "Alarm system design: short transients are filtered by a delay so that the "
                   "watch is not swamped by nuisance alarms, which would be silenced and ignored; "
                   "safety shutdowns have short or no delays.\nKey words: alarm delay, nuisance "
                   "alarms, transients"},
                  {"Why are the readings of the alarm system's sensors compared with local gauges "
                   "and thermometers on rounds?",
                   "To find sensors that have drifted before an alarm is missed",
                   "To keep the local gauges in use, since they are otherwise never read",
                   "To calibrate the local gauges from the alarm system's values",
                   "To measure how quickly the alarm system's computer answers a request",
                   "Automatic control systems: a drifting transmitter can hide a real fault or "
                   "give false alarms; comparison on rounds and in planned function tests shows "
                   "it, and the sensor is recalibrated or renewed.\nKey words: sensor drift, "
                   "local gauge, alarm system"},
                  {"What does the personal (dead-man) alarm do when an engineer works alone in a "
                   "periodically unattended machinery space?",
                   "It raises an alarm if he does not reset it in time",
                   "It records the time he enters and leaves the machinery space",
                   "It switches off the fire detection in the space while he works",
                   "It calls him back to the control room when an alarm sounds",
                   "Periodically unattended machinery spaces (classification rules): the duty "
                   "engineer switches the system on when he enters; if it is not acknowledged at "
                   "the set interval, a pre-warning and then an alarm go to the bridge and other "
                   "engineers.\nKey words: dead-man alarm, lone working, UMS"},
                  {"Why does a shutdown panel show which condition tripped the engine first?",
                   "Other alarms follow a trip; the first shows the cause",
                   "The first alarm is the only one that is recorded in the log",
                   "The first alarm must be reset before the engine can be stopped",
                   "The first alarm restarts the engine automatically after a delay",
                   "Alarm and safety systems: a trip on low oil pressure, for example, is "
                   "followed by many consequential alarms; first-out indication tells the "
                   "engineer where to look before the engine is restarted.\nKey words: first-out, "
                   "shutdown, fault finding"},
                  {"Why does the machinery alarm and monitoring system have a battery-backed "
                   "supply?",
                   "So that it keeps working through a blackout",
                   "So that it can run for weeks in port with the generators stopped",
                   "So that the batteries can also start the emergency generator",
                   "So that the system can run the bilge pumps during a blackout",
                   "Automatic control systems (SOLAS chapter II-1 regulation 51 for unattended "
                   "machinery spaces): the alarm system has a continuous power supply with "
                   "automatic change-over to a standby supply, so alarms are not lost when the "
                   "main supply fails.\nKey words: alarm system, UPS, standby supply"},
              }},
             {"Fuel, lubricating oil and cooling systems",
              "Fluid flow and characteristics of lubricating oil, fuel oil and cooling systems",
              {},
              {
                  {"In a central cooling system, which circuit is cooled directly by sea water?",
                   "Only the low-temperature fresh water, in the central coolers",
                   "The jacket cooling water and the lubricating oil, each in its own cooler",
                   "The charge air coolers, with the fresh water cooling everything else",
                   "Every cooler in the engine room, with the fresh water only as back-up",
                   "Machinery systems: in central cooling, sea water passes only through the "
                   "central coolers; low-temperature fresh water then cools the lubricating oil, "
                   "charge air and other coolers and the high-temperature jacket circuit, so "
                   "fewer parts are exposed to corrosive sea water.\nKey words: central cooling, "
                   "low-temperature circuit, sea water"},
                  {"Why is the fuel supply and circulating system of a main engine burning heavy "
                   "fuel kept under a pressure of several bar?",
                   "To stop water and light ends in the hot fuel boiling off as gas",
                   "To force the fuel through the purifiers at a rate above the engine's use",
                   "To let the fuel reach the injection pumps without being heated at all",
                   "To keep the fuel's flash point above 60 °C in the hot engine room",
                   "Fuel systems: heavy fuel is heated to well above 100 °C for injection; at "
                   "atmospheric pressure any water and light ends would flash into vapour, "
                   "causing gas pockets and irregular injection, so the circuit is "
                   "pressurised.\nKey words: pressurised fuel system, gassing, booster pump"},
                  {"Why is the suction of a fuel oil service tank placed a little above the tank "
                   "bottom?",
                   "So that water and sludge settled at the bottom are not drawn to the engine",
                   "So that the tank's heating coil is always covered by fuel while it is running",
                   "So that the tank cannot be pumped dry by the transfer pump when it is in use",
                   "So that air is drawn in first when the level is low, warning the watch in time",
                   "Fuel systems: water and sediment settle to the bottom of settling and service "
                   "tanks and are drained off there through the drain valves; the suction above "
                   "them takes clean fuel.\nKey words: service tank, suction, water drain"},
                  {"A sample of the main engine's crankcase lubricating oil looks milky. What "
                   "does this usually show?",
                   "Water contamination of the oil", "Fuel dilution of the oil",
                   "Oxidation from overheating of the oil", "Wear metal particles in the oil",
                   "Lubricating oil condition: water forms an emulsion that makes the oil cloudy "
                   "or milky; its source, such as a cooler leak or a purifier fault, is found at "
                   "once, since water lowers film strength and can cause bearing damage and "
                   "corrosion.\nKey words: milky oil, water contamination, emulsion"},
                  {"Why is heavy fuel oil heated to about 98 °C before the centrifugal separator?",
                   "It becomes thinner and its density falls further below that of water",
                   "It becomes thicker, so its droplets carry the water out more quickly",
                   "Its flash point rises, so it can be separated without fire risk",
                   "Its sulphur settles out as sludge, which the bowl then discharges",
                   "Separation of fuel: by Stokes' law the settling velocity rises with the "
                   "density difference between water or particles and oil and falls with the "
                   "oil's viscosity; heating improves both. Makers commonly give about 98 °C for "
                   "heavy fuel.\nKey words: separation temperature, Stokes' law, viscosity"},
                  {"Why is a new bunker delivery not loaded into a tank still holding fuel from "
                   "another supply?",
                   "The two fuels may be incompatible and throw out sludge",
                   "The mixture would have twice the sulphur of either fuel",
                   "The mixture would always have a lower flash point",
                   "The soundings of a mixed tank cannot be converted to mass",
                   "Fuel management (ISO 8217 fuels): mixing residual fuels from different "
                   "sources can destabilise the asphaltenes, which precipitate as sludge and "
                   "block filters and separators; new bunkers go to empty tanks until "
                   "tested.\nKey words: fuel compatibility, sludge, bunkering"},
                  {"Why is the lubricating oil of a main engine purified continuously while the "
                   "engine runs?",
                   "To remove water and dirt from the oil as they enter it",
                   "To raise the oil's alkalinity to match the fuel's sulphur",
                   "To cool the oil so that the cooler can be bypassed",
                   "To keep the sump level up by adding fresh oil",
                   "Lubricating oil systems: a bypass separator takes oil from the sump, removes "
                   "water, sludge and particles and returns it, extending oil life; the separator "
                   "temperature and throughput are set for lube oil.\nKey words: lube oil "
                   "purification, bypass, water removal"},
                  {"Gas bubbles and a rising level appear in a main engine's jacket water "
                   "expansion tank. What do they suggest?",
                   "Combustion gas leaking into the water, as via a cracked liner",
                   "The jacket water heater is switched on while the engine is already running hot",
                   "The expansion tank has been overfilled with treated water during a top-up",
                   "The sea-water pump is drawing air through a leaking suction strainer cover",
                   "Cooling systems: combustion gas entering through a crack or leaking seal "
                   "pressurises the system and shows at the vent; the unit is found by testing "
                   "each cylinder, and the engine slowed and the chief engineer informed.\nKey "
                   "words: jacket water, gas in water, cracked liner"},
                  {"Why are samples of the main engine's system oil sent ashore for analysis at "
                   "intervals?",
                   "To follow its viscosity, water, alkalinity and wear metals as a trend",
                   "To renew the oil's certificate of quality for the next port State control",
                   "To find out how much oil the engine consumed since the last sample",
                   "To return the oil to the supplier if it has been delivered wrongly",
                   "Lubricating oil management (maker's instructions): laboratory analysis shows "
                   "contamination by water or fuel, ageing and wear before damage occurs; results "
                   "are compared with limits and earlier samples.\nKey words: oil analysis, "
                   "trend, wear metals"},
                  {"Why is the oil side of a lubricating oil cooler normally kept at a higher "
                   "pressure than the water side?",
                   "So that a leak puts oil into the water, not water into oil",
                   "So that the oil flows faster and is cooled more than the water",
                   "So that the cooler tubes cannot foul with deposits from the oil",
                   "So that the oil pump can run without any pressure regulation",
                   "Cooling systems: water in the lubricating oil damages bearings quickly, so "
                   "the oil is kept at the higher pressure; a tube leak then shows as oil in the "
                   "cooling water or expansion tank.\nKey words: lube oil cooler, pressure "
                   "difference, leak direction"},
              }},
             {"Deck machinery",
              "Deck machinery",
              {},
              {
                  {"What does the hoist upper limit switch of a deck crane prevent?",
                   "The hook block being hoisted into the jib head",
                   "The jib being luffed down on to its rest",
                   "The crane slewing into the ship's accommodation",
                   "The wire being paid out to its last turns",
                   "Crane safety devices: the hoist upper limit stops the hoisting before the "
                   "hook block meets the jib head sheaves, which could part the wire and drop the "
                   "load; other limits cover luffing, slewing and the last turns on the drum. "
                   "They are tested before cargo work.\nKey words: limit switch, hoist, "
                   "two-blocking"},
                  {"Before the anchor is let go on the brake, what is done at the windlass?",
                   "The cable lifter is taken out of gear so that it runs on the brake alone",
                   "The cable lifter is kept in gear and the motor run astern to lower the anchor",
                   "The brake is released and the motor is used to hold back the cable",
                   "The chain stopper is kept on and the brake released before the order",
                   "Windlass operation: to let go, the cable lifter is declutched from the "
                   "gearing, the stopper and lashings removed and the anchor held on the brake, "
                   "then released; in deep water the anchor is walked out in gear instead.\nKey "
                   "words: declutch, cable lifter, letting go"},
                  {"Why are the brake linings and drum of a mooring winch kept free of oil, "
                   "grease and water?",
                   "They lower the friction, so the brake slips well below its set load",
                   "They make the brake bite harder, so that the mooring line may part first",
                   "They make the linings swell, so that the brake can no longer be released",
                   "They corrode the drum, so that the brake cannot be tightened at all",
                   "Deck machinery maintenance: the holding power of a band brake depends on the "
                   "friction between lining and drum; contamination can cut it drastically, so "
                   "linings are kept clean, renewed at their wear limit and the brakes "
                   "tested.\nKey words: band brake, friction, mooring winch"},
                  {"Why are deck cranes slewed, luffed and hoisted smoothly, without sudden "
                   "starts and stops?",
                   "Sudden movements add dynamic load to wire and structure",
                   "Sudden movements make the hydraulic oil too hot to use",
                   "Sudden movements reset the crane's load indicator to zero",
                   "Sudden movements drain the crane's hydraulic accumulators",
                   "Crane operation: a jerk or a swinging load can multiply the static load on "
                   "the wire, jib and slewing bearing well above the safe working load; controls "
                   "are moved progressively and loads kept from swinging.\nKey words: dynamic "
                   "load, crane operation, safe working load"},
                  {"Why is the windlass run and tested before the ship arrives at an anchorage?",
                   "To prove it works before it is actually needed",
                   "To warm the cable so that it does not freeze to the cable lifter",
                   "To wear in the brake linings so that they hold better later",
                   "To run the hydraulic oil up to its maximum working pressure",
                   "Deck machinery operation (ISM Code section 7, arrival checks): the power pack "
                   "is started, the windlass run in gear and brakes checked, so any defect is "
                   "found while there is time to act.\nKey words: windlass test, arrival, "
                   "anchoring"},
                  {"Why do hydraulic winches have brakes that are applied by springs and released "
                   "by hydraulic pressure?",
                   "The brake holds the load if power is lost",
                   "The brake makes the winch heave faster when released",
                   "The brake is cheaper to make than a band brake",
                   "The brake releases itself when the load is too high",
                   "Deck machinery: a spring-applied, pressure-released brake is fail-safe; it "
                   "engages when the lever returns to neutral or the hydraulics fail, so a "
                   "suspended load or line tension is held.\nKey words: fail-safe brake, "
                   "hydraulic winch"},
                  {"Why are the hydraulic oil filters of deck machinery changed when their "
                   "pressure drop indicator shows?",
                   "A clogged filter bypasses dirty oil, which wears pumps and valves",
                   "A clogged filter raises the oil level in the tank above its mark",
                   "A clogged filter cools the oil too much for the machinery to run",
                   "A clogged filter makes the winch run faster than its rated speed",
                   "Hydraulic maintenance: when a filter clogs, its bypass opens and unfiltered "
                   "oil reaches close-fitting pump and valve parts; elements are changed on "
                   "indication and the oil sampled for cleanliness.\nKey words: hydraulic filter, "
                   "bypass, contamination"},
                  {"Why must a mooring line be reeled on to a winch drum in the direction the "
                   "maker marks?",
                   "The band brake holds far less if pulled the wrong way",
                   "The drum turns faster when the line is reeled the right way",
                   "The line wears less when it leaves the top of the drum",
                   "The winch motor overheats if it heaves the wrong way round",
                   "Mooring winches (OCIMF Mooring Equipment Guidelines): a band brake is "
                   "designed for the line pull to tighten the band against its fixed end; reeled "
                   "the other way the pull eases the band off and its holding power falls "
                   "sharply.\nKey words: brake "
                   "direction, mooring winch, reeling"},
                  {"Why is the windlass cable lifter's dog clutch engaged only when the cable "
                   "lifter and shaft are stopped?",
                   "Engaging while turning can break the dogs and jerk the cable",
                   "Engaging while turning releases the brake band automatically",
                   "Engaging while turning reverses the hydraulic motor's rotation",
                   "Engaging while turning resets the windlass's overload setting",
                   "Deck machinery operation: the dog clutch has no means of matching speeds; it "
                   "is engaged with the motor stopped and the cable held on the brake, then the "
                   "brake is released for heaving.\nKey words: dog clutch, cable lifter, windlass"},
                  {"Why are the guards over the open gearing and drum ends of a mooring winch "
                   "kept in place?",
                   "They stop hands and clothing being drawn into moving parts",
                   "They keep the brake band at the right working temperature",
                   "They keep the lubricating oil from splashing over the deck",
                   "They carry part of the line load when the winch is heaving",
                   "Deck machinery safety (Code of Safe Working Practices for Merchant "
                   "Seafarers): exposed gears and rotating parts catch loose clothing and "
                   "fingers; guards are refitted after maintenance and checked before mooring "
                   "operations.\nKey words: machinery guard, winch, entanglement"},
              }},
             {"Safety and emergency procedures",
              "Safety and emergency procedures for operating propulsion plant machinery, "
              "including control systems",
              {},
              {
                  {"After a blackout at sea, a generator has been started and connected. Why are "
                   "the essential services restarted in sequence rather than all at once?",
                   "So that starting currents do not overload the generator and trip it again",
                   "So that the bridge has time to log each machine as it comes back into service",
                   "So that the emergency generator can be stopped before the main services "
                   "restart",
                   "So that each pump's strainers can be cleaned before it is started up again",
                   "Blackout recovery: each motor draws several times its full-load current at "
                   "start; sequential restart, often automatic, keeps the generator within its "
                   "capacity while steering gear, lubricating oil and cooling pumps come back "
                   "first.\nKey words: blackout, sequential restart, starting current"},
                  {"The main engine must keep running in an emergency although a slow-down has "
                   "been requested. Who decides to cancel the slow-down?",
                   "The bridge, because the ship's safety needs the engine's power",
                   "The engineer of the watch alone, because the engine belongs to his watch",
                   "Nobody on board: a slow-down can only be reset when the cause is cleared",
                   "The chief engineer alone, after he has inspected the engine for damage",
                   "Main engine safety system: slow-downs and some shutdowns may be cancelled "
                   "from the bridge when the ship's safety, for example in narrow waters, matters "
                   "more than the engine; the engine-room keeps watch on the fault and informs "
                   "the chief engineer.\nKey words: slow-down cancel, override, bridge"},
                  {"How does the emergency stop of the main engine on the navigation bridge act?",
                   "Through its own circuit, independent of the bridge control system",
                   "Through the bridge control system, which slows the engine to dead slow",
                   "Through the engine-room telegraph, which asks the engineer to stop",
                   "Through the power management system, which opens the generator breakers",
                   "SOLAS chapter II-1 regulation 31.2: the main propulsion machinery has an "
                   "emergency stopping device on the navigation bridge, independent of the bridge "
                   "control system, so that the engine can be stopped even if that system fails; "
                   "it is tested at intervals.\nKey words: emergency stop, independent, bridge"},
                  {"Divers are to inspect the propeller while the ship is at anchor. What does "
                   "the engine room do?",
                   "Blocks the engine and shaft from turning, and tags the controls",
                   "Keeps the main engine on bridge control, ready for a quick start",
                   "Stops only the sea-water pumps, since the engine is already stopped",
                   "Runs the shaft slowly on the turning gear so the divers can see it",
                   "Safety procedures (permit to work under ISM Code section 7): the turning gear "
                   "is engaged, starting air shut and vented, the controls tagged and sea "
                   "suctions near the divers secured, so that nothing can move while they are in "
                   "the water.\nKey words: diving operations, isolation, propeller"},
                  {"A fire breaks out at the fuel oil purifiers. What does the engineer of the "
                   "watch do first, after raising the alarm?",
                   "Stop the purifiers and fuel pumps remotely, cutting the fuel",
                   "Open the purifier room door wide to let the smoke out of the room",
                   "Start all the ventilation fans to clear the smoke from the engine room",
                   "Fight the fire with a water jet aimed at the purifier bowls",
                   "Engine-room fire response (SOLAS chapter II-2 regulation 4.2; muster list): "
                   "cutting off fuel removes what feeds the fire; remote stops and quick-closing "
                   "valves are used, openings closed and the local fire-fighting system or "
                   "extinguishers brought into action.\nKey words: purifier fire, fuel shut-off, "
                   "remote stop"},
                  {"Under SOLAS chapter II-2 regulation 10.5.6, what must a category A machinery "
                   "space of over 500 m3 in a cargo ship of 2,000 GT have besides its fixed "
                   "fire-extinguishing system?",
                   "Local application systems over high-risk areas such as purifiers",
                   "A second fixed CO2 system that can be released from inside the engine control "
                   "room",
                   "Portable foam applicators at each engine unit, in place of the local systems",
                   "Automatic sprinklers fitted over every machine in the whole machinery space",
                   "SOLAS chapter II-2 regulation 10.5.6: fixed water-based or equivalent local "
                   "application systems cover the fire hazard areas (fronts of boilers and "
                   "incinerators, purifiers for heated fuel, top of engines) and can be released "
                   "without evacuating the whole space.\nKey words: local application system, "
                   "water mist, machinery spaces"},
                  {"Why are self-closing fire doors of the engine room never wedged or tied open?",
                   "A fire could then spread and smoke reach the escape routes",
                   "The doors would then wear out their hinges far too quickly",
                   "The engine room ventilation would then stop working at all",
                   "The fire detectors would then give false alarms in the space",
                   "SOLAS chapter II-2 regulation 9 (containment of fire): fire doors in A-class "
                   "divisions are self-closing; hold-back hooks without remote release are not "
                   "allowed, since an open door defeats the fire boundary.\nKey words: fire door, "
                   "self-closing, fire boundary"},
                  {"What is an emergency escape breathing device (EEBD) in the machinery space "
                   "for?",
                   "Only for escaping from a hazardous atmosphere",
                   "For fighting a fire in the space for a short time",
                   "For entering enclosed spaces to rescue a casualty",
                   "For working in a tank that is short of oxygen",
                   "SOLAS chapter II-2 regulation 13.4.3 and FSS Code chapter 3: EEBDs give about "
                   "10 minutes of air for escape; they are not for fire-fighting, entry or "
                   "rescue, which need a self-contained breathing apparatus.\nKey words: EEBD, "
                   "escape, machinery space"},
                  {"Why are the remote stops of the engine room's fuel pumps and ventilation fans "
                   "tested at intervals?",
                   "So that they are known to work when a fire prevents local access",
                   "So that the pumps and fans can be run at a lower speed when needed",
                   "So that the fire detectors can be checked at the same time",
                   "So that the pumps' running hours can be reset for maintenance",
                   "SOLAS chapter II-2 regulations 5.2 and 14: means of stopping fans and fuel "
                   "pumps from outside the space are part of the fire protection systems and are "
                   "kept ready by testing as the maintenance plan requires.\nKey words: remote "
                   "stop, fuel pumps, ventilation, testing"},
                  {"Why is a hot work permit required before welding in the engine room?",
                   "The fire risk near fuel and oil must be controlled first",
                   "The welding current must be agreed with the electrician beforehand",
                   "The welder's certificate must be seen by the master every time",
                   "The fixed CO2 system must be released before any welding starts",
                   "Hot work control (MSC.1/Circ.1321, guidelines to prevent fires in "
                   "engine-rooms; company permit system): the area is cleared of combustibles, "
                   "pipes and tanks checked, a fire watch posted and equipment ready, and the "
                   "area watched after the work.\nKey words: hot work permit, fire watch, engine "
                   "room"},
              }},
             {"Main engine: preparation and operation",
              "Preparing and operating the main engine and its auxiliaries, fault detection and "
              "measures to prevent damage",
              {},
              {
                  {"Why is the jacket cooling water of a large main engine preheated before the "
                   "engine is started?",
                   "To limit thermal stress and liner wear at start and to help ignition",
                   "To thin the heavy fuel in the injection pumps before the first start",
                   "To raise the starting air pressure in the receivers before the start",
                   "To dry the scavenge air before it enters the cylinders at the start",
                   "Main engine preparation: makers call for the jacket water to be preheated, "
                   "usually to about 50 °C or more, before start; a cold engine started and "
                   "loaded suffers high thermal stress, poor combustion and cold corrosion.\nKey "
                   "words: preheating, jacket water, thermal stress"},
                  {"When fuel is changed over from heavy fuel to distillate before a port or "
                   "emission control area, why is the change made gradually?",
                   "A fast fall in temperature can make the injection pump plungers stick",
                   "A fast change would leave too much sulphur in the fuel for hours",
                   "A fast change would raise the distillate's viscosity beyond its limit",
                   "A fast change would make the purifiers lose their water seals",
                   "Fuel changeover practice: makers limit the rate of temperature change (often "
                   "to about 2 °C a minute); a plunger cools faster than its barrel, its "
                   "clearance closes and it can seize. The distillate's viscosity must also stay "
                   "high enough.\nKey words: fuel changeover, thermal shock, plunger seizure"},
                  {"During manoeuvring one cylinder's starting air branch pipe becomes hot. What "
                   "does this show?",
                   "That cylinder's starting air valve is leaking hot gas back into the pipe",
                   "That cylinder's fuel injector is dribbling fuel into the starting air line",
                   "That cylinder's exhaust valve is sticking open during the starting sequence",
                   "That cylinder's starting air valve opens too late and uses too little air",
                   "Main engine operation: a starting air valve that does not seat lets "
                   "combustion gas into the starting air pipe, heating it; with oil in the line "
                   "this can cause a starting air line explosion, so the valve is changed at the "
                   "first chance.\nKey words: starting air valve, leak, air line explosion"},
                  {"Before the main engine is turned on the turning gear in preparation for sea, "
                   "what must be running?",
                   "The main lubricating oil pump, so that the bearings get oil",
                   "The fuel oil booster pump, so that the injection pumps are full of fuel",
                   "The auxiliary blowers, so that the scavenge space is free of any gas",
                   "The sea-water pump, so that the jacket water is cooled while it turns",
                   "Main engine preparation: bearings and the turning gear's load need an oil "
                   "film from the start; the lubricating oil system is started, its pressure "
                   "checked and the cylinder lubricators primed before the engine is turned.\nKey "
                   "words: lubricating oil, turning gear, preparation for sea"},
                  {"Before a main engine running on heavy fuel is started, why is heated fuel "
                   "circulated through its injection system?",
                   "To bring the whole system to injection viscosity",
                   "To clean the fuel in the pipes before it reaches the purifiers",
                   "To cool the fuel pumps, which get hot while the engine stands",
                   "To measure the fuel consumption at idle before the start",
                   "Main engine preparation: cold heavy fuel in the pumps and pipes is too "
                   "viscous to inject; circulating fuel at working temperature through the "
                   "engine's fuel system before start gives good atomisation from the first "
                   "injection.\nKey words: fuel circulation, viscosity, preparation"},
                  {"Before departure the main engine is tried ahead and astern. What is agreed "
                   "first?",
                   "The bridge's permission, since the propeller will turn",
                   "The chief engineer's permission alone, since it is an engine test",
                   "Nothing: the test is part of the routine and needs no permission",
                   "The pilot's permission, given by radio when he boards the ship",
                   "Main engine preparation (ISM Code section 7 pre-departure checks): the "
                   "propeller wash and thrust affect moorings, boats and people alongside, so the "
                   "bridge checks the propeller is clear and agrees before the short trials on "
                   "air and fuel.\nKey words: engine trial, bridge permission, departure"},
                  {"Why does the engineer of the watch check that every cylinder lubricator quill "
                   "is delivering oil?",
                   "A blocked quill starves part of the liner, which can scuff",
                   "A blocked quill raises the fuel consumption of that unit",
                   "A blocked quill lowers the charge air pressure of the engine",
                   "A blocked quill makes the exhaust valve of that unit stick",
                   "Main engine operation: cylinder oil is fed to the liner through quills around "
                   "its circumference; if one fails, that area runs without an oil film and the "
                   "rings and liner scuff, so flow indicators and alarms are checked.\nKey words: "
                   "cylinder lubrication, quill, scuffing"},
                  {"What does a scavenge port inspection of a two-stroke engine show?",
                   "The state of rings, piston and liner, without dismantling",
                   "The timing of the fuel pumps relative to the crankshaft",
                   "The clearance of the main bearings and the crank deflection",
                   "The exhaust valve seats and the condition of the spindles",
                   "Main engine operation (maker's maintenance programme): through the scavenge "
                   "ports the piston is turned past, and ring movement, breakage, deposits, "
                   "scuffing and lubrication are seen; regular inspection shows wear trends.\nKey "
                   "words: scavenge port inspection, piston rings, liner"},
                  {"Why is a main engine normally changed over to distillate fuel before a long "
                   "stop such as dry-docking?",
                   "So that heavy fuel does not solidify in the fuel system",
                   "So that the engine can be stopped without the turning gear",
                   "So that the cylinder oil can be stopped while the engine runs",
                   "So that the sulphur limit in the dry dock's port is met",
                   "Main engine operation: heavy fuel left in pumps and pipes without heating and "
                   "circulation becomes too viscous to pump; flushing through with distillate "
                   "leaves the system ready for a cold start.\nKey words: changeover to "
                   "distillate, long stop, fuel system"},
                  {"The bridge rings \"Stand by engine\". What does the engine room make ready?",
                   "The engine and auxiliaries for immediate manoeuvring, with power to spare",
                   "The main engine for stopping, with the fuel changed over and the turning gear "
                   "engaged",
                   "The emergency generator, which is started and connected before every manoeuvre",
                   "The engine-room log, which is closed and signed before the manoeuvring begins",
                   "Main engine operation (company procedures under ISM Code section 7): standing "
                   "by means the engine and its systems are ready to answer any order at once; "
                   "extra generators, full air receivers, manned control room and checked "
                   "communications are usual.\nKey words: stand by engine, manoeuvring, readiness"},
              }},
             {"Steam boiler and steam systems: operation",
              "Preparing and operating the steam boiler, its auxiliaries and steam systems, "
              "fault detection and measures to prevent damage",
              {},
              {
                  {"Why is the gauge glass of a boiler blown through regularly?",
                   "To make sure its connections are clear so that it shows the true level",
                   "To remove scale from the boiler drum through the gauge glass cocks",
                   "To lower the chloride content of the boiler water by draining some off",
                   "To warm the glass so that it does not crack when the boiler is fired",
                   "Boiler operation: a choked steam or water connection makes the glass show a "
                   "false level; blowing through each connection in turn and watching the level "
                   "return proves it; the level indicators are the watch's only direct view of "
                   "the water.\nKey words: gauge glass, blowing through, false level"},
                  {"When steam is raised from cold, why is the drum air vent left open until "
                   "steam issues from it?",
                   "To let out the air, which would otherwise stay in the steam space",
                   "To lower the drum pressure so that the safety valves do not lift early",
                   "To let the fire-side gases out of the furnace while the burner is lit",
                   "To check that the feed check valve is shut while the boiler is cold",
                   "Boiler operation: air left in the boiler mixes with the steam, lowers heat "
                   "transfer and brings oxygen for corrosion; the vent is shut only when a steady "
                   "flow of steam shows the air has gone. Firing is kept low meanwhile to limit "
                   "thermal stress.\nKey words: air vent, raising steam"},
                  {"Why is the furnace of an oil-fired boiler purged with air before the burner "
                   "is lit?",
                   "To clear out fuel vapour that could explode when the burner is lit",
                   "To cool the refractory so that it does not crack when it is lit",
                   "To dry the fuel oil in the burner before it is atomised into the flame",
                   "To raise the furnace pressure so that the flame lights more easily",
                   "Boiler combustion control: the pre-purge, usually several air changes of the "
                   "furnace, removes fuel vapour after a failed ignition or a leaking valve; "
                   "after a flame failure the purge is always repeated before another "
                   "attempt.\nKey words: pre-purge, furnace explosion, ignition"},
                  {"What does a steam trap do in a steam heating line?",
                   "It lets condensate pass and holds back the steam",
                   "It lets steam pass and holds back all condensate",
                   "It lowers the steam pressure to the heater's need",
                   "It stops the steam flow if the heater overheats",
                   "Steam systems: a trap discharges condensate (and air) to the drain or return "
                   "line while keeping live steam in the heater; a trap blowing steam wastes "
                   "heat, and one stuck shut floods the heater with condensate.\nKey words: steam "
                   "trap, condensate, drain"},
                  {"Oil is seen in the observation tank (hot well) of an auxiliary boiler's "
                   "condensate system. What does the engineer do?",
                   "Find the leaking heating coil and keep the oil out of the boiler",
                   "Add more feed water treatment chemicals until the oil film has disappeared",
                   "Blow down the boiler at once, since the oil in the tank is already in it",
                   "Raise the hot well temperature so that the oil evaporates from the surface",
                   "Steam system operation: condensate returns from heating coils in fuel and oil "
                   "tanks, so oil in the observation tank means a leaking coil. Oil in the boiler "
                   "forms an insulating film on the tubes, which then overheat; the coils are "
                   "isolated in turn to find the leak.\nKey words: observation tank, oil "
                   "contamination, heating coil"},
                  {"Why are chemicals dosed into an auxiliary boiler's water according to the "
                   "water tests?",
                   "To prevent corrosion and scale in the boiler",
                   "To raise the boiling point of the water so that more steam is made",
                   "To colour the water so that leaks can be traced in the steam system",
                   "To lower the steam pressure when the boiler load is light",
                   "Boiler water treatment (maker's and chemical supplier's instructions): the "
                   "tests show alkalinity, phosphate or other reserves and chlorides; dosing "
                   "keeps the water alkaline and hardness in soft sludge, which blow-down "
                   "removes.\nKey words: boiler water treatment, alkalinity, scale"},
                  {"Why is a boiler's safety valve never gagged or its setting raised by the crew?",
                   "It is the last protection against overpressure",
                   "It would then make the boiler steam faster and waste the fuel burnt",
                   "It would then have to be tested every day at its new lifting pressure",
                   "It would then let water into the steam lines when the valve lifted",
                   "Boiler operation (SOLAS chapter II-1 regulation 32): the safety valves are "
                   "set and sealed at survey; a gagged valve cannot relieve pressure, and a "
                   "boiler explosion follows if the controls fail. The easing gear is kept "
                   "free.\nKey words: safety valve, gagging, overpressure"},
                  {"Why is water kept circulating through an exhaust gas boiler while the main "
                   "engine runs, even when little steam is needed?",
                   "Dry tubes in hot exhaust gas overheat and soot on them can catch fire",
                   "The water must be kept moving so that the feed pump does not overheat",
                   "The circulation keeps the exhaust gas temperature high for the turbocharger",
                   "The circulation is needed to keep the oil-fired boiler's burner lit",
                   "Exhaust gas boiler operation (maker's instructions): without circulation "
                   "tubes can run dry, overheat and, with soot deposits, start a soot fire that "
                   "may burn the tubes; where the boiler may run dry it is designed for it.\nKey "
                   "words: exhaust gas boiler, circulation, soot fire"},
                  {"How is the low water level alarm and cut-out of an auxiliary boiler tested?",
                   "By lowering the level at the sensor and seeing it act",
                   "By pressing the alarm panel's lamp test button for a few seconds",
                   "By raising the steam pressure until the safety valves begin to lift",
                   "By switching the feed pump off and waiting for the level to rise",
                   "Boiler operation: the low water level shut-off required by SOLAS chapter II-1 "
                   "regulation 32.2 is tested by operating the sensing element itself, under "
                   "the maker's procedure, to prove the burner "
                   "stops and the alarm sounds before the tubes could be uncovered.\nKey words: "
                   "low water level, cut-out test, float chamber"},
              }},
             {"Auxiliary prime movers",
              "Preparing and operating auxiliary prime movers and their systems",
              {"elec.gen_frequency"},
              {
                  {"A diesel generator engine's overspeed protective device is set so that the "
                   "speed cannot exceed the rated speed by more than about how much?",
                   "15 %", "5 %", "30 %", "50 %",
                   "IACS UR M3 (speed governor and overspeed protection): engines driving "
                   "generators have a separate overspeed protective device, so adjusted that the "
                   "speed cannot exceed the maximum rated speed by more than 15 %; it is tested "
                   "at the maker's intervals.\nKey words: overspeed trip, generator engine, 15 %"},
                  {"Under SOLAS chapter II-1 regulation 44, how many consecutive starts must the "
                   "stored energy of an emergency generator's starting device provide?",
                   "At least three", "At least six", "At least two", "At least twelve",
                   "SOLAS chapter II-1 regulation 44: each emergency generating set arranged to "
                   "start automatically has a starting device with stored energy for at least "
                   "three consecutive starts, with a second source for three more within 30 "
                   "minutes unless manual starting is effective.\nKey words: emergency generator, "
                   "starting, three starts"},
                  {"Which conditions normally shut a diesel generator engine down automatically?",
                   "Overspeed and low lubricating oil pressure",
                   "Low starting air pressure and high fuel temperature",
                   "Low level in the fuel service tank and high generator load",
                   "High exhaust temperature of one cylinder and low charge air pressure",
                   "Generator engine protection: overspeed and loss of lubricating oil pressure "
                   "destroy an engine in seconds, so they shut it down; high cooling water "
                   "temperature often does too. Most other abnormal readings only raise an alarm "
                   "for the watch.\nKey words: shutdown, overspeed, low lube oil pressure"},
                  {"A diesel generator's speed and frequency swing up and down at a steady load. "
                   "What is the likely cause?",
                   "A governor fault or a sticking linkage to the fuel pumps",
                   "A shortage of starting air in the receivers supplying the generator",
                   "A power factor that is too high on the switchboard for the load",
                   "An air cooler that is too clean for the charge air temperature",
                   "Generator engine operation: speed hunting comes from the governor (setting, "
                   "oil, compensation) or friction and slack in the linkage to the fuel pumps; "
                   "load sharing with other generators suffers too.\nKey words: hunting, "
                   "governor, fuel linkage"},
                  {"Why is the jacket water of a standby diesel generator kept preheated?",
                   "So that it can start and take load at once without thermal shock",
                   "So that its lubricating oil does not need to be changed so often",
                   "So that its starting air consumption is kept as low as possible",
                   "So that its fuel can be changed over to heavy fuel while it stands",
                   "Auxiliary engine operation: a warm standby set can be started and loaded "
                   "quickly by the power management system after a failure, with less liner wear "
                   "and thermal stress than a cold start.\nKey words: preheating, standby "
                   "generator, quick start"},
                  {"Under SOLAS chapter II-1 regulation 44, in what condition must an emergency "
                   "generating set be able to start readily?",
                   "In its cold condition at a temperature of 0 °C",
                   "After being preheated to its working temperature",
                   "At an engine room temperature of at least 15 °C",
                   "Only after its lubricating oil has been heated",
                   "SOLAS chapter II-1 regulation 44.1: emergency generating sets are capable of "
                   "being readily started in their cold condition at 0 °C; where lower "
                   "temperatures are likely, heating arrangements are provided.\nKey words: "
                   "emergency generator, cold start, 0 °C"},
                  {"What is the crankcase breather of a diesel generator engine for?",
                   "To vent blow-by gases so that crankcase pressure stays low",
                   "To let cooling air into the crankcase so that the bearings stay cool",
                   "To add oil mist to the charge air so that the piston rings are lubricated",
                   "To let the crankcase oil level be read without stopping the engine",
                   "Auxiliary engine construction: gases that pass the rings pressurise the "
                   "crankcase and push oil out of seals; the breather vents them, usually through "
                   "an oil mist separator, and heavy breathing shows worn rings or liners.\nKey "
                   "words: crankcase breather, blow-by"},
                  {"All the exhaust temperatures of a diesel generator rise together with a high "
                   "charge air temperature. What is the likely cause?",
                   "A fouled charge air cooler or too little water",
                   "A leaking fuel injector on one of the engine's cylinders",
                   "A generator breaker that has been closed out of phase",
                   "A low level in the generator engine's lubricating oil sump",
                   "Auxiliary engine fault-finding: warmer charge air is less dense, so the "
                   "engine gets less air and runs hotter throughout; the cooler's air and water "
                   "sides and its cooling water temperature are checked. One injector would "
                   "affect one cylinder only.\nKey words: charge air cooler, exhaust temperature, "
                   "fault finding"},
                  {"Why does a diesel generator engine have an overspeed trip separate from its "
                   "governor?",
                   "A governor fault is itself a cause of overspeed",
                   "The governor cannot control the speed at light loads",
                   "The trip sets the generator's frequency on starting",
                   "The trip lets the governor run without any oil supply",
                   "Auxiliary engine protection (IACS UR M3): a sticking fuel rack or a failed "
                   "governor can let the engine run away, so an independent device stops it by "
                   "cutting fuel or air; it is tested at intervals.\nKey words: overspeed trip, "
                   "governor failure, independent protection"},
              }},
         }},
        // F1-C5 "Operate fuel, lubrication, ballast and pumping systems and associated control
        // system": the table's competence "Operate fuel, lubrication, ballast and other pumping
        // systems and associated control systems".
        {"engoptc5",
         "A-III/1",
         {"engmanc4"},
         {
             {"Pumps and piping systems",
              "Operational characteristics of pumps and piping systems, including control "
              "systems",
              {"eng.pump_power", "eng.pump_time"},
              {
                  {"Why must a centrifugal pump be primed before it can draw water from a tank "
                   "below it?",
                   "An impeller running in air cannot make enough suction to lift the water",
                   "Priming removes the air that would otherwise overload the driving motor",
                   "Priming removes the water hammer that would break the discharge valve",
                   "A centrifugal pump only turns when its casing is full of liquid",
                   "Pump principles: a centrifugal pump develops head in proportion to the "
                   "density of the fluid in it, and air is about 800 times lighter than water; "
                   "a self-priming or vacuum-priming device removes the air first. Air in the "
                   "casing lightens the load on the motor; it does not overload it.\nKey words: "
                   "priming, centrifugal pump"},
                  {"Why is a positive displacement pump never started against a closed discharge "
                   "valve?",
                   "Its pressure rises until a relief valve lifts or the pump or pipe fails",
                   "Its flow falls to zero and it draws its largest starting current at once",
                   "It loses its prime and has to be primed again before it will pump",
                   "It runs backwards and drains the discharge line into the suction tank",
                   "Pump principles: a gear, screw or piston pump delivers a fixed volume each "
                   "revolution whatever the pressure, so a closed outlet builds pressure without "
                   "limit; such pumps have relief valves.\nKey words: positive displacement "
                   "pump, relief valve"},
                  {"Why is a centrifugal pump usually started with its discharge valve closed?",
                   "The power it takes is least at zero flow, so the motor starts on light load",
                   "The pump cannot lose its prime while the discharge valve stays closed",
                   "It makes the casing relief valve lift and prove itself before the pumping "
                   "starts",
                   "The suction pressure rises and removes any cavitation in the impeller",
                   "Pump principles: for a radial-flow centrifugal pump the power rises with "
                   "flow, so starting against a closed discharge gives the lowest starting load; "
                   "the valve is then opened slowly. It must not run long closed, as the water "
                   "heats up.\nKey words: centrifugal pump, starting, shut-off"},
                  {"What causes cavitation in a centrifugal pump?",
                   "Pressure at the impeller eye falling below the liquid's vapour pressure",
                   "Suction pressure rising above the discharge pressure of the pump",
                   "Air drawn in through the discharge valve when it is throttled too much",
                   "Running the pump at a lower speed than its rated speed for long periods",
                   "Pump principles: vapour bubbles form where the pressure falls below the "
                   "vapour pressure and collapse violently as pressure rises, pitting the "
                   "impeller; high suction lift, hot liquid and a choked suction strainer cause "
                   "it.\nKey words: cavitation, vapour pressure, NPSH"},
                  {"A second identical centrifugal pump is started in parallel with the first on "
                   "the same piping. What mainly increases?",
                   "The flow, though by less than double because pipe resistance rises",
                   "The head, which doubles while the flow stays the same as before",
                   "The flow and the head, which both double at the same time",
                   "Nothing: the second pump only circulates water back through the first",
                   "Pump principles: pumps in parallel add flow at the same head, pumps in "
                   "series add head at the same flow; the working point lies on the system "
                   "curve, so the combined flow is less than twice one pump's.\nKey words: "
                   "pumps in parallel, system curve"},

                  {"Why is each bilge suction in the machinery space fitted with a mud box or "
                   "strum box?",
                   "To stop debris from blocking the bilge pipes and pumps",
                   "To stop the bilge water from flowing back into the well",
                   "To separate the oil from the water before it is pumped",
                   "To slow the flow so that the pump is not overloaded",
                   "Bilge arrangements (SOLAS chapter II-1 regulation 35-1 and classification "
                   "rules): bilge suctions in machinery spaces are led from easily accessible mud "
                   "boxes with straight tailpipes, and strums "
                   "elsewhere, so that rags and debris cannot choke the system; they are cleaned "
                   "regularly.\nKey words: mud box, strum box, bilge suction"},
                  {"Why is a non-return valve fitted in the discharge of each of two pumps that "
                   "run in parallel?",
                   "So that water is not driven back through the pump that is stopped",
                   "So that both pumps share the load equally at all times in service",
                   "So that the running pump cannot draw air through its own gland",
                   "So that the pressure gauge reads the sum of the two pumps' heads",
                   "Pumping systems: without a non-return valve the running pump would circulate "
                   "water backwards through the idle one, spinning it in reverse and losing "
                   "delivery; it also lets the standby pump start against the system.\nKey words: "
                   "non-return valve, parallel pumps, backflow"},
                  {"What causes water hammer in a pipeline, and how is it avoided?",
                   "Sudden valve closure; valves are moved slowly",
                   "Air in the pipe compressing; the pipe is run completely empty",
                   "Low pump speed; the pump is run at its full speed at all times",
                   "Cold pipe walls; the pipe is lagged along its whole length",
                   "Pumping systems: stopping a moving column of liquid quickly, or steam "
                   "condensing in contact with water, gives pressure surges that can burst pipes "
                   "and fittings; valves are opened and closed slowly and steam lines "
                   "drained.\nKey words: water hammer, pressure surge, valve operation"},
                  {"Why does the engineer watch the differential pressure across a sea-water "
                   "pump's suction strainer?",
                   "A rising difference shows the strainer choking",
                   "A rising difference shows that the pump's impeller is wearing out",
                   "A falling difference shows that the sea chest valve has been shut",
                   "A rising difference shows that the ship's draught is increasing",
                   "Pumping systems: weed, shells and mud collect in the strainer; the rising "
                   "pressure drop lowers the suction pressure until the pump cavitates and "
                   "cooling suffers, so the standby strainer is changed over and the dirty one "
                   "cleaned.\nKey words: suction strainer, differential pressure, cavitation"},
                  {"Why is the standby pump of a duty and standby pair run in turn at set "
                   "intervals?",
                   "To prove it works and keep it from seizing or corroding while idle",
                   "To keep its motor's insulation resistance below the alarm setting",
                   "To let the duty pump cool down, since pumps cannot run continuously",
                   "To keep the suction strainer clean by reversing the flow through it",
                   "Pumping systems (planned maintenance under ISM Code section 10): a pump that "
                   "stands idle for months may not start when the duty pump fails; changing over "
                   "at intervals proves the standby and shares the running hours.\nKey words: "
                   "standby pump, change-over, readiness"},
              }},
             {"Routine pumping operations",
              "Routine pumping operations: transfers, soundings, tank quantities",
              {"stab.tank_volume"},
              {
                  {"Before transferring fuel oil to a storage tank, what does the engineer do "
                   "first?",
                   "Sounds the receiving tank and works out how much it can safely take",
                   "Starts the transfer pump and watches the vent for the first oil",
                   "Opens all the tank valves on the line so that no tank can overflow",
                   "Asks the bridge for the trim, and starts once the trim is known",
                   "The ship's fuel transfer procedure (ISM Code section 7, plans for shipboard "
                   "operations): the quantity the receiving tank can take is known before the "
                   "pump starts, the line-up is checked and the level watched, so no tank "
                   "overflows into the overflow tank or through its air pipe.\nKey words: fuel "
                   "transfer, sounding"},
                  {"The short sounding pipe of a fuel tank in the engine room has a self-closing "
                   "cock. Why must the cock never be tied open?",
                   "Fuel could overflow through the pipe onto hot surfaces or into the space",
                   "The tank's air pipe would then draw air through the sounding pipe instead",
                   "The sounding tape would be damaged by the vapour leaving the open pipe",
                   "The remote tank gauge would read zero while the cock is kept open",
                   "SOLAS chapter II-2 regulation 4.2: short sounding pipes of oil fuel tanks in "
                   "machinery spaces have self-closing devices so that fuel cannot escape when "
                   "a tank is overfilled or pressed up.\nKey words: sounding pipe, self-closing "
                   "cock"},
                  {"Why is a fuel oil tank not filled to more than about 90 to 95% of its "
                   "capacity?",
                   "To leave room for the oil to expand as it warms, so it cannot overflow",
                   "To leave room for water to settle out at the bottom of the tank",
                   "Because the tank calibration tables give no volumes above 95% of the capacity",
                   "Because the heating coils would be uncovered at a higher level",
                   "Bunkering and transfer practice (the ship's procedures under ISM Code section "
                   "7): fuel expands by roughly 0.07% per degree Celsius, and heated fuel warms "
                   "further in the tank, so a tank filled to the top spills through its air "
                   "pipe.\nKey words: ullage, thermal expansion, overflow"},
                  {"What is the difference between a sounding and an ullage?",
                   "A sounding measures the liquid's depth; an ullage the space above it",
                   "A sounding is read by tape; an ullage is always read by a remote gauge",
                   "A sounding is taken in ballast tanks, an ullage in fuel tanks only",
                   "A sounding measures volume; an ullage measures the mass of the liquid",
                   "Tank measurement: a sounding is the depth from the bottom (striker plate) to "
                   "the surface; an ullage is the distance from the reference point at the top "
                   "down to the surface. The tank table turns either into a volume.\nKey "
                   "words: sounding, ullage"},
                  {"During a fuel transfer the overflow tank high-level alarm sounds. What does "
                   "the engineer do first?",
                   "Stops the transfer, then finds which tank has overflowed",
                   "Resets the alarm and goes on, since the overflow tank has room",
                   "Pumps the overflow tank overboard through the separator",
                   "Opens another tank's filling valve to share out the flow",
                   "MARPOL Annex I and SOPEP practice: oil reaching the overflow tank means a "
                   "tank is full or wrongly lined up; stopping the pump ends the flow before the "
                   "overflow tank itself spills.\nKey words: overflow tank, alarm, "
                   "transfer"},

                  {"Why is a tank's air pipe checked clear before the tank is filled?",
                   "A blocked vent lets the pressure build up until the tank may rupture",
                   "A blocked vent lets the fuel heat up until it reaches its flash point",
                   "A blocked vent makes the sounding pipe show a false level while filling",
                   "A blocked vent makes the transfer pump run too fast when it starts",
                   "Pumping operations (Load Line Convention and SOLAS tank venting rules): air "
                   "must escape as liquid enters, or the tank is over-pressurised; emptying "
                   "against a blocked vent can collapse it by vacuum. Air pipe heads with floats "
                   "are checked at intervals.\nKey words: air pipe, overpressure, tank filling"},
                  {"During deballasting the tank's level stops falling although the pump is still "
                   "running. What is the likely cause?",
                   "The suction has lost water or is blocked, for example a choked strainer",
                   "The pump is running too fast, so the tank is emptying without showing it",
                   "The sounding pipe has filled with air, so the reading cannot change",
                   "The overboard valve is open too wide, so the pump cannot deliver",
                   "Pumping operations: a pump that runs without moving water has lost suction "
                   "(air drawn in at a low level, a closed or choked suction, a clogged strainer) "
                   "and may overheat; the line-up and strainers are checked.\nKey words: loss of "
                   "suction, strainer, deballasting"},
                  {"Why is the heating of a fuel tank shut off when the level falls towards the "
                   "heating coils?",
                   "Exposed coils can overheat the residue and give off flammable vapour",
                   "Exposed coils make the tank's sounding read higher than the true level",
                   "Exposed coils make the fuel too thin for the transfer pump to draw",
                   "Exposed coils freeze when they are no longer covered by the warm fuel",
                   "Fuel handling (SOLAS chapter II-2 regulation 4.2: oil fuel is not heated to "
                   "within 10 °C of its flash point, save in defined conditions): coils out of "
                   "the oil heat the tank atmosphere and residues locally, so heating is stopped "
                   "before they are exposed.\nKey words: heating coils, tank heating, fuel vapour"},
                  {"Why is lubricating oil transferred only through its own lines, never through "
                   "fuel lines?",
                   "Fuel or other oils left in the lines would contaminate it",
                   "Fuel lines are too narrow for the flow of lubricating oil",
                   "Lubricating oil would dissolve the seals of the fuel valves",
                   "Lubricating oil must be transferred at a higher pressure",
                   "Pumping operations: even small amounts of fuel dilute lubricating oil, "
                   "lowering its viscosity and flash point; separate, marked systems and correct "
                   "line-ups keep grades apart, and the tank is sampled after bunkering.\nKey "
                   "words: lubricating oil transfer, contamination, line-up"},
              }},
             {"Bilge, ballast and cargo pumping",
              "Operating bilge, ballast and cargo pumping systems",
              {},
              {
                  {"Why are the suction valves on a bilge distribution chest of the screw-down "
                   "non-return type?",
                   "So water cannot flow back from the bilge main into a compartment",
                   "So that the bilge pump cannot draw from two bilges at the same time",
                   "So that oil floating in the bilge is held back while water is pumped",
                   "So that the bilge main can be pressed up with sea water to clear the roses",
                   "SOLAS chapter II-1 regulation 35-1: bilge valves are arranged so that water "
                   "cannot pass from the sea or from water ballast spaces into machinery or "
                   "cargo spaces, or from one compartment to another.\nKey words: bilge "
                   "system, non-return valve"},
                  {"Where a ship exchanges its ballast water at sea (standard D-1), where should "
                   "the exchange be made whenever possible under the BWM Convention?",
                   "At least 200 nautical miles from the nearest land, in water at least 200 m "
                   "deep",
                   "At least 50 nautical miles from the nearest land, in any depth of water",
                   "At least 12 nautical miles from the nearest land, in water 50 m deep",
                   "Anywhere outside port limits, provided the ship is under way and clear",
                   "BWM Convention regulation B-4.1: exchange at least 200 nautical miles from "
                   "the nearest land in water at least 200 m deep; where that is not possible, "
                   "as far from land as possible and at least 50 nautical miles, in water at "
                   "least 200 m deep. Exchange meets only standard D-1; under regulation B-3 "
                   "ships have had to meet the D-2 performance standard (a treatment system) from "
                   "an IOPP renewal survey set by that regulation, and all of them from 8 "
                   "September 2024, so exchange now serves mainly as a contingency "
                   "measure.\nKey words: ballast water exchange, 200 nautical miles"},
                  {"When ballast water is exchanged by pumping through the tank to meet standard "
                   "D-1, how much water is pumped through each tank?",
                   "Three times the volume of the tank", "Once the volume of the tank",
                   "One and a half times the volume of the tank", "95% of the volume of the tank",
                   "BWM Convention regulation D-1.2: pumping through three times the volume of "
                   "each tank is taken to meet the 95% volumetric exchange standard; less may be "
                   "accepted only if 95% is shown to be reached.\nKey words: pumping-through, "
                   "D-1, three volumes"},
                  {"For how long must entries in the Ballast Water Record Book be kept on board "
                   "after the last entry?",
                   "At least two years", "At least three years", "At least one year",
                   "At least five years",
                   "BWM Convention regulation B-2: entries are kept on board for at least two "
                   "years after the last entry and then in the Company's control for at least "
                   "three more years.\nKey words: Ballast Water Record Book, two years"},
                  {"On an oil tanker, the bilges of which space may never be discharged through "
                   "the machinery-space oil filtering equipment?",
                   "The cargo pump-room", "The engine room", "The steering gear compartment",
                   "The purifier room",
                   "MARPOL Annex I regulation 15.2.4: on an oil tanker the oily mixture "
                   "discharged through the machinery-space equipment must not originate from "
                   "cargo pump-room bilges; those go to the slop tanks (regulation 29) and "
                   "leave only under the cargo-area rules of regulation 34.\nKey words: cargo "
                   "pump-room bilge, oil tanker"},

                  {"A UV ballast water treatment system shows low UV intensity while ballasting. "
                   "Why does it matter?",
                   "The dose may be too low to meet the D-2 standard",
                   "The lamps will overheat and must be switched off until the ship is at sea",
                   "The ballast pumps will cavitate, since UV lamps reduce the pumps' suction",
                   "The ballast water record book need not be filled in for that operation",
                   "BWM Convention regulation D-2 and the system's type approval: UV treatment "
                   "works only at the approved dose; low intensity from dirty quartz sleeves, "
                   "ageing lamps or turbid water means flow is reduced, the sleeves cleaned or "
                   "the event recorded and reported.\nKey words: UV treatment, D-2, ballast water"},
                  {"Under the BWM Convention regulation B-4, when is a ship not required to carry "
                   "out a ballast water exchange?",
                   "When the master judges it would endanger the ship's safety",
                   "When the ballast pumps would need to run for more than 12 hours at sea",
                   "When the ship is within 50 miles of land for most of her voyage",
                   "When the ballast water was taken from water that looked clean",
                   "BWM Convention regulation B-4.4: a ship is not required to exchange ballast "
                   "if the master reasonably decides that it would threaten the safety or "
                   "stability of the ship, its crew or passengers because of adverse weather, "
                   "design or stress, equipment failure or other extraordinary conditions; the "
                   "reasons are recorded.\nKey words: ballast exchange, safety exemption, B-4"},
                  {"To what is the emergency bilge suction of a machinery space usually connected?",
                   "The largest power pump other than a bilge pump, often the main sea-water pump",
                   "The oily-water separator's feed pump, which then discharges through the "
                   "separator",
                   "The fire pump's sea suction, which is opened to the bilge by a non-return "
                   "valve",
                   "The ballast pump's discharge, so that the bilge is flushed out to the sea",
                   "SOLAS chapter II-1 regulation 35-1 (bilge pumping arrangements): machinery "
                   "spaces have an emergency bilge suction, commonly from the main cooling "
                   "sea-water pump, for flooding beyond the bilge pumps' capacity; its valve is "
                   "kept free and marked.\nKey words: emergency bilge suction, flooding"},
                  {"Why are ballast tanks kept either full (pressed up) or empty at sea, rather "
                   "than slack?",
                   "Slack tanks reduce stability and sloshing can damage the structure",
                   "Slack tanks corrode faster than full tanks under any conditions",
                   "Slack tanks make the ballast pumps lose suction when they are started",
                   "Slack tanks let sediment settle, which the D-2 standard prohibits",
                   "Ballast operations (stability booklet, SOLAS chapter II-1 regulation 5-1): a "
                   "slack tank adds free surface effect, and liquid surging in it in a seaway "
                   "loads internal structure; tanks are left slack only as the loading plan "
                   "allows.\nKey words: slack tank, free surface, sloshing"},
                  {"While one bilge well is pumped, why are the suction valves of the other wells "
                   "kept shut?",
                   "An open valve on an empty well lets the pump draw air",
                   "An open valve on another well lets the pump run faster and overheat",
                   "An open valve on another well makes the bilge alarm sound at once",
                   "An open valve on another well fills the separator with sea water",
                   "Bilge pumping: the pump draws from the easiest path, so an uncovered suction "
                   "admits air and the pump loses suction; only the well being pumped is opened, "
                   "and valves are closed again afterwards.\nKey words: bilge suction valves, "
                   "air, loss of suction"},
              }},
             {"Oily-water separators",
              "Oily-water separator (or similar equipment) requirements and operation",
              {"eng.ows_ppm"},
              {
                  {"On what principle does the first stage of a typical bilge oily-water "
                   "separator work?",
                   "Oil is lighter than water and rises out of it by gravity",
                   "A bowl turning at high speed throws the water outwards",
                   "Chemicals dosed into the feed dissolve the oil in the water",
                   "A membrane lets oil pass through while it holds back the water",
                   "MARPOL Annex I regulation 14 (oil filtering equipment): the first stage is a "
                   "gravity separator in which oil droplets rise to collect at the top; a "
                   "high-speed bowl is a purifier, not a bilge separator.\nKey words: "
                   "oily-water separator, gravity separation"},
                  {"What do the coalescer elements of an oily-water separator do?",
                   "Join fine oil droplets into larger drops that rise out of the water",
                   "Heat the mixture so that the oil evaporates from the water surface",
                   "Measure the oil content of the effluent before it is discharged overboard",
                   "Remove the solids from the bilge water before it reaches the pump",
                   "Oil filtering equipment (MARPOL Annex I regulation 14): droplets too small to "
                   "rise in the gravity stage join on the coalescer media into drops large "
                   "enough to separate; the 15 ppm bilge alarm measures the effluent.\nKey "
                   "words: coalescer, fine droplets"},
                  {"Why is a bilge separator usually fed by a screw or piston pump rather than a "
                   "centrifugal pump?",
                   "A centrifugal pump breaks the oil into fine droplets that are hard to "
                   "separate",
                   "A centrifugal pump cannot deliver against the separator's back pressure",
                   "A screw pump adds heat to the mixture, which helps the oil to separate",
                   "A centrifugal pump cannot be stopped by the 15 ppm alarm signal",
                   "Oil filtering equipment practice (MARPOL Annex I regulation 14): a low-shear "
                   "pump "
                   "keeps oil droplets large; the high shear in a centrifugal impeller makes "
                   "fine dispersions and emulsions.\nKey words: low-shear pump, emulsion"},
                  {"Under resolution MEPC.107(49), for how long must a 15 ppm bilge alarm store "
                   "its record of date, time and alarm status?",
                   "At least 18 months", "At least 3 years", "At least 6 months",
                   "Until the next port State control inspection",
                   "Resolution MEPC.107(49) (revised guidelines for pollution prevention equipment "
                   "for machinery space bilges): the bilge alarm records date, time, alarm "
                   "status and operating status and stores them for at least 18 months, so that "
                   "discharges can be checked against the Oil Record Book.\nKey words: 15 ppm "
                   "bilge alarm, recording, 18 months"},
                  {"Why is an oily-water separator filled with clean water before the bilge water "
                   "is admitted?",
                   "So that oil entering rises and collects at the top and does not reach the "
                   "outlet",
                   "So that the 15 ppm alarm can be calibrated with the clean water",
                   "To wash out the coalescer elements left dirty by the last run",
                   "To cool the separator, which heats up when it runs empty",
                   "Oily-water separator operation (MARPOL Annex I regulation 14): a separator "
                   "full of water keeps the oil-water interface in the upper chamber, where the "
                   "oil is drawn off; started empty, oil would flow straight to the "
                   "discharge.\nKey words: oily-water separator, filling, start-up"},

                  {"What does the automatic stopping device of a 15 ppm bilge separator do when "
                   "the oil content exceeds 15 ppm?",
                   "It stops the overboard discharge and recirculates it",
                   "It stops the separator's feed pump until the watch restarts it",
                   "It opens the oil outlet so that the oil is led to the sludge tank",
                   "It adds clean water to dilute the discharge below 15 ppm",
                   "MARPOL Annex I regulation 14 and resolution MEPC.107(49): the 15 ppm bilge "
                   "alarm operates a three-way valve or similar device so that effluent above 15 "
                   "ppm is recirculated to the bilge or a holding tank rather than "
                   "discharged.\nKey words: automatic stopping device, 15 ppm, three-way valve"},
                  {"Under resolution MEPC.107(49), when is the accuracy of the 15 ppm bilge alarm "
                   "checked?",
                   "At IOPP renewal surveys, by the maker or a person he authorises",
                   "At every port call, by the engineer of the watch with clean water",
                   "Once a month, by the chief engineer with a sample of bilge water",
                   "Only when the alarm gives a reading above 15 ppm during a discharge",
                   "Resolution MEPC.107(49): the 15 ppm bilge alarm is checked for accuracy at "
                   "IOPP certificate renewal surveys by the manufacturer or a person authorised "
                   "by him, or replaced by a calibrated unit; the calibration certificate is kept "
                   "on board.\nKey words: 15 ppm bilge alarm, calibration, IOPP renewal"},
                  {"What does the oil-water interface probe in the upper part of a bilge "
                   "separator do?",
                   "It senses the collected oil and opens the oil outlet to the sludge tank",
                   "It measures the oil content of the water going overboard and stops the "
                   "discharge",
                   "It senses the water level in the bilge well and starts the separator's feed "
                   "pump",
                   "It heats the oil that has collected so that it flows out to the sludge tank",
                   "Oily-water separators: separated oil gathers at the top of the vessel; when "
                   "the probe detects it has reached a set depth, the oil valve opens and clean "
                   "water pushes it out, while the 15 ppm alarm watches the water outlet.\nKey "
                   "words: interface probe, oil discharge valve, separator"},
              }},
         }},
        // F2-C6 "Operate electrical, electronic and control systems": the table's competence of
        // that name; its row (electrical, electronic and control equipment) is split.
        {"engoptc6",
         "A-III/1",
         {"engmanc5"},
         {
             {"Generators and distribution",
              "Generator and distribution systems",
              {"elec.gen_frequency", "elec.three_phase", "elec.transformer"},
              {
                  {"Before the shore supply breaker is closed in port, what does the engineer "
                   "check?",
                   "That voltage, frequency and phase sequence match the ship's",
                   "That the ship's generators are running in parallel with the shore",
                   "That the emergency generator is connected to the main switchboard",
                   "That the insulation monitor is switched off for the changeover",
                   "Shore connection practice: a wrong phase sequence reverses every motor and a "
                   "wrong voltage or frequency damages equipment; the shore breaker is "
                   "interlocked so that the ship's generators are off the board before it "
                   "closes.\nKey words: shore supply, phase sequence, interlock"},
                  {"In normal service, how is the emergency switchboard supplied?",
                   "From the main switchboard through an interconnector feeder",
                   "From the emergency generator, running at all times at sea",
                   "From the batteries through an inverter, at all times",
                   "From the shaft generator, directly and without protection",
                   "SOLAS chapter II-1 regulation 43: the emergency switchboard is normally fed "
                   "from the main switchboard by an interconnector, disconnected automatically at "
                   "the emergency switchboard when the main supply fails and the emergency "
                   "generator takes over.\nKey words: emergency switchboard, interconnector"},
                  {"What does the undervoltage release of a generator circuit breaker do?",
                   "It trips the breaker, or blocks closing, on low generator voltage",
                   "It raises the generator's voltage when the load on the busbars increases",
                   "It trips the breaker when the generator runs as a motor on reverse power",
                   "It trips the breaker when an earth fault appears on the busbars",
                   "Generator protection: the undervoltage release prevents a generator without "
                   "voltage from being closed on to live busbars, which would act as a short "
                   "circuit, and opens the breaker if its voltage collapses.\nKey words: "
                   "undervoltage release, generator breaker"},
                  {"Two generators in parallel share the kW load equally, but one ammeter reads "
                   "much higher than the other. What is the likely cause?",
                   "Unequal excitation, so the reactive load is not shared",
                   "Unequal governor settings, so the kW load is not shared",
                   "A faulty ammeter, since equal kW means equal current",
                   "A reversed phase sequence on the generator that reads high",
                   "Parallel operation: kW sharing is set by the governors and kVAr sharing by "
                   "the excitation; a faulty or badly set AVR makes one machine carry more "
                   "reactive current, so its current and power factor differ at equal kW.\nKey "
                   "words: reactive load sharing, AVR, excitation"},
                  {"Why is the stator winding temperature of a generator monitored by embedded "
                   "sensors?",
                   "Overload or cooling failure overheats and ages the insulation",
                   "It shows the generator's frequency, which depends on the stator temperature",
                   "It lets the automatic voltage regulator set the excitation current",
                   "It controls the preferential trips, which act on winding temperature only",
                   "Generator monitoring: resistance temperature detectors in the stator slots "
                   "warn of overload, blocked air coolers or leaking cooler water; insulation "
                   "life roughly halves for every 10 °C or so above its rating.\nKey words: "
                   "stator temperature, RTD, insulation life"},
                  {"Why is a generator's load judged by its kW meter rather than its ammeter?",
                   "The ammeter includes reactive current, which the engine does not supply",
                   "The ammeter reads only one phase, which is always lower than the others",
                   "The kW meter includes the excitation current taken by the generator",
                   "The kW meter reads the engine's speed as well as the electrical load",
                   "Generators: current depends on both real and reactive power; the prime mover "
                   "supplies only the real power (kW), while the reactive part loads the windings "
                   "and AVR. Both limits, kW and current, must be respected.\nKey words: kW, "
                   "reactive current, generator load"},
                  {"Why is the insulation monitor's reading of the main switchboard logged on "
                   "every watch?",
                   "A slowly falling reading warns of a developing earth fault",
                   "The reading gives the total load on the switchboard in kW",
                   "The reading must be reset to zero at the start of each watch",
                   "The reading shows the frequency of the busbars over the watch",
                   "Generators and distribution: an insulated system keeps running with one earth "
                   "fault, so the monitor's trend matters; a steady fall points to moisture or "
                   "damage, found before a second fault on another phase trips circuits.\nKey "
                   "words: insulation monitor, earth fault, trend"},
              }},
             {"Starting, paralleling and changing over generators",
              "Preparing, starting, paralleling and changing over generators",
              {"engf.electrical"},
              {
                  {"After an incoming generator has been synchronised and its breaker closed, how "
                   "is load transferred to it?",
                   "By raising its governor setting and lowering the other's",
                   "By raising its voltage with the AVR until its ammeter shows an equal share",
                   "By opening the other generator's breaker, so that the load moves at once",
                   "By lowering the busbar frequency until the new generator takes its share",
                   "Parallel operation: real (kW) load follows the fuel admitted, so governor "
                   "settings are changed in opposite directions; reactive load is shared by the "
                   "voltage regulators. Power management does this automatically.\nKey words: "
                   "load transfer, governor, kW sharing"},
                  {"Before a generator is taken off the board, what is done before its breaker is "
                   "opened?",
                   "Its load is transferred to the other sets until it carries almost none",
                   "Its voltage is raised so that the other sets take over its reactive load",
                   "Its engine is stopped so that the breaker opens by reverse power",
                   "Its breaker is opened at once, since the other sets take the load",
                   "Changing over generators: unloading first avoids a load shock on the "
                   "remaining sets and arcing at the breaker; the breaker is opened near zero "
                   "load, and the engine run off load before stopping.\nKey words: taking off "
                   "load, changeover, generator breaker"},
                  {"During synchronising, the synchroscope pointer turns slowly in the FAST "
                   "direction. What does this show?",
                   "The incoming generator's frequency is slightly higher",
                   "The incoming generator's voltage is slightly higher",
                   "The incoming generator's phase sequence is reversed",
                   "The incoming generator's frequency is slightly lower",
                   "Synchronising: the pointer shows the phase difference between incoming "
                   "machine and busbar; its rotation in FAST means the incoming machine is "
                   "faster. A slow turn in FAST is what is wanted, so the machine takes load on "
                   "closing.\nKey words: synchroscope, fast, frequency"},
                  {"What can happen if a generator's breaker is closed while it is well out of "
                   "phase with the busbars?",
                   "A heavy current and torque shock that can damage it and trip breakers",
                   "Nothing serious: the generator pulls itself into step without any shock",
                   "The generator's frequency will fall slowly until it matches the busbars",
                   "The busbar voltage rises slowly to the generator's voltage without harm",
                   "Synchronising: the voltage difference across the breaker drives a large "
                   "current, and the machine is jerked into step, stressing windings, shaft and "
                   "coupling; check synchronising relays block closing outside a small "
                   "window.\nKey words: out of phase, synchronising, torque shock"},
                  {"After a blackout, why may the first generator's breaker be closed without "
                   "synchronising?",
                   "The busbars are dead, so there is no voltage to match",
                   "Synchronising is only needed when the load is high",
                   "The emergency generator synchronises it automatically",
                   "The breaker synchronises by itself as it is closed",
                   "Generator operation: synchronising matches an incoming machine to a live "
                   "busbar; on a dead bus the first machine is closed directly, the control "
                   "checking that the bus is really dead, and later machines are synchronised to "
                   "it.\nKey words: dead bus, synchronising, blackout"},
                  {"Before a generator started by hand is synchronised, what does the engineer "
                   "check?",
                   "Its engine readings, and steady voltage and frequency",
                   "That its breaker has been closed on to the dead busbar section",
                   "That the other generators have been taken off load first",
                   "That the preferential trips have been switched out of service",
                   "Generator operation: after start the set is checked (lubricating oil "
                   "pressure, cooling, leaks, exhaust) and allowed to settle at rated voltage and "
                   "frequency before synchronising and taking load.\nKey words: generator start, "
                   "checks, synchronising"},
              }},
             {"Electric motors and starting methods",
              "Electrical motors, including starting methods",
              {"elec.sync_speed", "elec.motor_slip", "elec.star_delta"},
              {
                  {"What does the thermal overload relay of a motor starter protect against?",
                   "Sustained overcurrent that would overheat the windings",
                   "A short circuit in the cable between starter and motor",
                   "A loss of voltage on the switchboard during a blackout",
                   "A reversal of phase sequence after the cables are changed",
                   "Motor protection: the relay has an inverse time characteristic that lets the "
                   "short starting current pass but trips on a lasting overload; short circuits "
                   "are cleared by fuses or the breaker, and loss of voltage by the undervoltage "
                   "release.\nKey words: thermal overload, motor protection"},
                  {"A pump motor's supply cables have been disconnected and reconnected. What is "
                   "checked on the first start?",
                   "The direction of rotation", "The motor's synchronous speed",
                   "The insulation's polarisation", "The motor's power factor",
                   "Electric motors: exchanging any two supply phases reverses a three-phase "
                   "motor, so the direction is checked by a short start; a pump run backwards "
                   "delivers little and some can unscrew their impellers.\nKey words: direction "
                   "of rotation, phase sequence"},
                  {"Why does an induction motor draw more current when its supply voltage is low "
                   "while it drives the same load?",
                   "Its torque falls with voltage, so slip and current rise",
                   "Its resistance falls with the voltage, so more current flows through it",
                   "Its speed rises as voltage falls, so it takes more power from the supply",
                   "Its power factor becomes leading, so the current rises to make up for it",
                   "Induction motors: torque varies roughly with the square of the voltage; to "
                   "deliver the same torque the rotor slips more and draws more current, and the "
                   "windings overheat.\nKey words: low voltage, slip, motor current"},
                  {"What does the second digit of a motor's IP rating under IEC 60529 describe?",
                   "Its protection against water", "Its protection against solid objects and dust",
                   "Its insulation class and temperature limit", "Its mechanical impact strength",
                   "IEC 60529: the first digit is protection against solid objects and dust, the "
                   "second against water, for example 6 for powerful water jets; deck motors need "
                   "a high second digit.\nKey words: IP rating, IEC 60529, water protection"},
                  {"Why are the bearings of an electric motor not filled with more grease than "
                   "the maker states?",
                   "Too much grease churns and overheats, which damages the bearing",
                   "Too much grease lets the rotor drop and touch the stator",
                   "Too much grease makes the motor take more starting current",
                   "Too much grease reduces the insulation resistance of the windings",
                   "Motor maintenance: over-greasing makes the grease churn and raises bearing "
                   "temperature, and grease can be pushed into the windings; the maker's quantity "
                   "and interval are used, with the drain plug open while greasing.\nKey words: "
                   "motor bearings, grease, overheating"},
                  {"Why is a large motor not restarted many times in quick succession after it "
                   "trips?",
                   "Each start heats the windings, so repeated starts can overheat them",
                   "Each start raises the motor's speed, so it would overspeed in the end",
                   "Each start weakens the magnets, so the motor would lose its torque",
                   "Each start drains a starting capacitor that needs minutes to recharge",
                   "Electric motors: the starting current is several times full-load current and "
                   "heats rotor and stator; makers give the number of starts allowed from cold "
                   "and hot, and the cause of a trip is found first.\nKey words: starts per hour, "
                   "starting current, motor heating"},
                  {"What does duty type S1 on a motor's rating plate mean under IEC 60034-1?",
                   "Continuous running at constant load", "Short-time running followed by a rest",
                   "Intermittent running with frequent starts",
                   "Running only on a single-phase supply",
                   "IEC 60034-1 duty types: S1 is continuous duty, S2 short-time duty and S3 to "
                   "S10 various intermittent and varying duties; a motor rated for short-time "
                   "duty overheats if run continuously.\nKey words: duty type, S1, rating plate"},
                  {"A centrifugal pump's motor draws well below its normal current. Which is a "
                   "likely cause?",
                   "The discharge valve is shut or the suction has lost water",
                   "The pump is delivering far more water than it was designed for",
                   "The motor's supply voltage is well below the rated voltage",
                   "The pump's bearings have become tight and are running hot",
                   "Electric motors in service: a centrifugal pump's power falls when flow falls, "
                   "so low current points to a closed valve, air-bound suction or a choked "
                   "strainer; high current points to excess flow, mechanical binding or low "
                   "voltage.\nKey words: motor current, centrifugal pump, low load"},
              }},
             {"High-voltage installations",
              "High-voltage installations",
              {},
              {
                  {"Who may operate the switchgear of the ship's high-voltage system?",
                   "Only persons authorised under the ship's HV safety rules",
                   "Any engineer officer holding a certificate of competency",
                   "Any electrician, once he has read the switchboard's manual",
                   "Anyone on the watch, provided that the chief engineer is told",
                   "High-voltage safety rules (company procedures under ISM Code section 7): HV "
                   "switching, isolation and earthing are done only by persons trained and named "
                   "as authorised, and HV rooms are kept locked; others work only under a permit "
                   "issued by them.\nKey words: authorised person, HV switching, safety rules"},
                  {"Why is it dangerous to approach exposed high-voltage conductors even without "
                   "touching them?",
                   "The voltage can flash over the air gap to a person nearby",
                   "The magnetic field around them stops the heart at any distance",
                   "The conductors are hot enough to burn a person a metre away",
                   "The conductors give off a toxic gas when a person comes close",
                   "High-voltage safety: at several kilovolts an arc can bridge an air gap of "
                   "some centimetres, so minimum approach distances are kept and live HV parts "
                   "are enclosed behind interlocked doors and shutters.\nKey words: flashover, "
                   "approach distance, high voltage"},
                  {"Why does the operator wear arc-rated clothing and a face shield when racking "
                   "an HV circuit breaker in or out?",
                   "An arc fault releases intense heat, light and blast",
                   "The breaker's insulating oil may spray out hot when it is being racked",
                   "The switchboard room is kept cold and the clothing protects against cold",
                   "The HV breaker gives off ultraviolet light whenever it is moved by hand",
                   "High-voltage safety: racking and switching are the moments when arc faults "
                   "are most likely; the arc's energy causes severe burns and pressure, so "
                   "arc-rated personal protective equipment is worn and remote racking used where "
                   "fitted.\nKey words: arc flash, PPE, racking"},
                  {"When an HV circuit breaker truck is withdrawn from its cubicle, what covers "
                   "the live busbar contacts?",
                   "Shutters that close automatically and can be padlocked",
                   "Insulating tape applied by the operator over each contact",
                   "A rubber mat that is hung in front of the cubicle",
                   "Nothing: the busbars are always dead when a breaker is out",
                   "HV switchgear (IEC 62271-200): automatic shutters close over the fixed "
                   "contacts (spouts) as the breaker is withdrawn; they are locked during work so "
                   "that nobody reaches the live busbar side.\nKey words: shutters, withdrawable "
                   "breaker, HV switchgear"},
                  {"Why are HV switchboards built with internal arc classification and pressure "
                   "relief flaps?",
                   "To vent the gas of an internal arc away from the operators",
                   "To let cooling air into the panels when the breakers carry full load",
                   "To let the SF6 gas out of the breakers whenever they are operated",
                   "To let the insulation monitor measure the panel's air pressure",
                   "HV switchgear (IEC 62271-200, internal arc classification): an arc inside a "
                   "panel releases hot gas under pressure; flaps and ducts direct it away from "
                   "accessible sides, and operators stand at those sides.\nKey words: internal "
                   "arc, pressure relief, HV switchboard"},
                  {"How is the arc quenched in the vacuum circuit breakers of many ship's HV "
                   "switchboards?",
                   "The contacts part inside a sealed vacuum bottle",
                   "The contacts part in oil, which cools and smothers the arc",
                   "A jet of compressed air blows the arc out of the chamber",
                   "A water spray inside the breaker cools the contacts",
                   "HV switchgear: in a vacuum interrupter there is little gas to ionise, so the "
                   "arc goes out at the first current zero; the bottles need little maintenance "
                   "but their contact wear is checked as the maker directs.\nKey words: vacuum "
                   "circuit breaker, arc quenching"},
                  {"An HV pump motor has been stopped from the control room. May its terminal box "
                   "be opened?",
                   "No: it must first be isolated, proved dead and earthed",
                   "Yes: once the motor has stopped turning its terminals are dead",
                   "Yes: if the motor's stop button is held down by a second person",
                   "Yes: if the anti-condensation heater has also been switched off",
                   "High-voltage safety rules: a stopped motor's terminals may still be live, and "
                   "it can be restarted automatically or remotely; only the authorised person's "
                   "isolation, proving dead and earthing under a permit make it safe.\nKey words: "
                   "HV motor, isolation, terminal box"},
              }},
             {"Sequential control circuits",
              "Sequential control circuits and associated system devices",
              {},
              {
                  {"In a direct-on-line starter's control circuit, what is the auxiliary contact "
                   "of the contactor wired in parallel with the start button for?",
                   "It keeps the contactor energised after the start button is released",
                   "It stops the motor when the thermal overload relay trips on high current",
                   "It prevents the motor from starting while the stop button is pressed",
                   "It gives the running signal to the alarm system and the switchboard lamp",
                   "Control circuits: the hold-in (latching) contact closes with the contactor "
                   "and bridges the momentary start button; the normally closed stop button and "
                   "overload contacts in series break the circuit to stop the motor.\nKey words: "
                   "hold-in contact, latching, DOL starter"},
                  {"Why are the stop buttons of a motor control circuit normally closed contacts "
                   "wired in series?",
                   "So that a broken wire or loose contact stops the motor",
                   "So that pressing two stop buttons together does not damage the contacts",
                   "So that the motor can be restarted from any stop button that is pressed",
                   "So that the contactor coil takes less current while the motor runs",
                   "Fail-safe control design: with normally closed stop contacts in series with "
                   "the coil, any open circuit de-energises the contactor, so a fault stops the "
                   "motor instead of leaving it impossible to stop.\nKey words: fail-safe, stop "
                   "button, normally closed"},
                  {"In a sequential control, such as the start-up of a purifier, when does the "
                   "next step begin?",
                   "When the transition condition after the present step is fulfilled",
                   "After a fixed time, whether or not the present step has been completed",
                   "As soon as the operator presses the start button for the next step",
                   "When all the steps of the sequence have been started at the same time",
                   "Sequential control (IEC 60848 GRAFCET, IEC 61131-3): each step ends when its "
                   "transition condition, such as speed reached, a limit switch made or a timer "
                   "run out, is true; a step whose condition never comes keeps the sequence "
                   "waiting or raises an alarm.\nKey words: sequence, step, transition condition"},
                  {"When does the contact of an on-delay timer relay change over?",
                   "A set time after its coil has been energised",
                   "At once when its coil is energised, returning after a set time",
                   "A set time after its coil has been de-energised",
                   "Every time its coil is energised for longer than one second",
                   "Timer relays: an on-delay timer changes over after its coil has been "
                   "energised for the set time and returns at once on de-energising; an off-delay "
                   "timer changes over at once and returns a set time after de-energising. "
                   "Star-delta starters use an on-delay timer.\nKey words: on-delay timer, "
                   "off-delay timer, relay"},
                  {"How does a programmable logic controller (PLC) work through its program?",
                   "In repeated scans: read the inputs, run the program, then set the outputs",
                   "Only when an input changes, running the part of the program for that input",
                   "Once at start-up, after which the outputs stay as they were set by the program",
                   "In repeated scans: set the outputs first, then read the inputs, then run the "
                   "program",
                   "PLC operation (IEC 61131): the cyclic scan copies the inputs into an image, "
                   "executes the program on that image and then writes the outputs; the scan time "
                   "limits how fast the PLC can react to a change.\nKey words: PLC, scan cycle, "
                   "inputs and outputs"},
                  {"What does the watchdog of a programmable logic controller do?",
                   "It detects a hung program and puts the outputs in a safe state",
                   "It counts how many times each output has switched since the last service",
                   "It stops unauthorised users from changing the program by a password",
                   "It records every input change so that faults can be traced afterwards",
                   "PLC operation: a timer must be reset by each scan; if the program stops "
                   "cycling, the timer runs out, an alarm is raised and outputs go to their "
                   "defined safe states.\nKey words: watchdog, PLC, fail-safe"},
                  {"What does a limit switch give a sequential control?",
                   "Proof that a part has reached its end position",
                   "A measure of how fast the moving part is travelling",
                   "A delay before the next step of the sequence starts",
                   "Power to drive the moving part to its end position",
                   "Sequential control: limit switches or proximity sensors on valves, doors and "
                   "slides report positions such as fully open or closed, which form the "
                   "transition conditions for the next step and the interlocks.\nKey words: limit "
                   "switch, position feedback"},
                  {"What does a set-reset (SR) function in a PLC program do?",
                   "Its output stays on after a set signal until a reset signal comes",
                   "Its output follows the set input and drops as soon as set is released",
                   "Its output switches on after a delay set by the reset input",
                   "Its output counts how many times the set input has been made",
                   "Sequential control (IEC 61131-3): the SR or RS function block is a memory, "
                   "like a latched relay; which input dominates when both are true is part of the "
                   "design, for example reset dominant for a motor's stop.\nKey words: set-reset, "
                   "latch, PLC memory"},
                  {"Why are motor starter control circuits supplied at a low voltage through a "
                   "control transformer?",
                   "It makes push buttons and wiring safer and parts smaller",
                   "It makes the motor start with less current from the main supply",
                   "It lets the motor run at a lower speed when it is lightly loaded",
                   "It protects the motor's windings against overloads on the supply",
                   "Control circuits: contactor coils, relays and push buttons at 24 V or 110 V "
                   "reduce the shock risk to operators and allow lighter components; the "
                   "transformer also isolates the control circuit from the main supply.\nKey "
                   "words: control transformer, control voltage"},
              }},
             {"Basic electronic circuit elements",
              "Characteristics of basic electronic circuit elements",
              {"elec.ohm", "elec.resistors", "elec.power"},
              {
                  {"How is a Zener diode normally used in a simple voltage stabiliser?",
                   "Reverse-biased, holding a nearly constant voltage across the load",
                   "Forward-biased, rectifying alternating current into direct current",
                   "Reverse-biased, blocking all current until the supply is switched off",
                   "Forward-biased, amplifying the current drawn by the load",
                   "Electronic components: above its breakdown (Zener) voltage a reverse-biased "
                   "Zener diode conducts while keeping its voltage nearly constant; a series "
                   "resistor limits the current.\nKey words: Zener diode, voltage regulation, "
                   "reverse bias"},
                  {"How does a capacitor behave towards direct and alternating current in steady "
                   "conditions?",
                   "It blocks steady DC but passes alternating current",
                   "It passes direct current but blocks alternating current",
                   "It passes both equally, like a short length of copper wire",
                   "It blocks both, like an open switch in the circuit",
                   "Electronic components: once charged a capacitor passes no steady DC, while AC "
                   "flows as it charges and discharges; its reactance falls as frequency rises. "
                   "This is used for coupling, filtering and smoothing.\nKey words: capacitor, "
                   "reactance, DC blocking"},
                  {"How does the resistance of an NTC thermistor change as its temperature rises?",
                   "It falls", "It rises", "It stays the same", "It drops to zero at once",
                   "Electronic components: a negative temperature coefficient thermistor loses "
                   "resistance as temperature rises, strongly and non-linearly; it is used for "
                   "temperature sensing and inrush current limiting. A Pt100 sensor's resistance "
                   "rises with temperature.\nKey words: NTC thermistor, temperature coefficient"},
                  {"Why is a light-emitting diode connected in series with a resistor?",
                   "To limit the current through it to a safe value",
                   "To make it light up in both directions of current",
                   "To raise the voltage across it above the supply",
                   "To change the colour of the light it gives off",
                   "Electronic components: an LED has a nearly fixed forward voltage and little "
                   "resistance, so without a series resistor its current would rise until it "
                   "burnt out.\nKey words: LED, series resistor, current limiting"},
                  {"What is an opto-coupler used for in a control circuit?",
                   "To pass a signal by light, keeping the circuits isolated",
                   "To amplify a weak light signal so that it can drive a large contactor",
                   "To measure the light level in the engine room for the lighting control",
                   "To convert a digital signal into an analogue current of 4 to 20 mA",
                   "Electronic components: an LED and a photo-transistor in one package carry the "
                   "signal across an insulating gap, so that faults or interference on the field "
                   "side do not reach the control electronics.\nKey words: opto-coupler, galvanic "
                   "isolation"},
                  {"When a transistor is used as a switch, what controls the larger collector "
                   "current?",
                   "A small base current", "The collector voltage alone",
                   "The emitter resistor alone", "The supply frequency alone",
                   "Electronic components: in a bipolar transistor a small base current lets a "
                   "much larger collector current flow; driven fully on or off it acts as a "
                   "switch, for example for a relay coil, with a diode across the coil.\nKey "
                   "words: transistor switch, base current"},
                  {"Why is a power transistor or thyristor mounted on a heat sink?",
                   "To carry away heat so that its junction stays within its limit",
                   "To connect it electrically to earth so that it switches more quickly",
                   "To shield it from electrical interference from the cables around it",
                   "To store heat, so that it works better when the cabinet is cold",
                   "Power electronics: losses in a semiconductor heat its junction, which fails "
                   "quickly above its limit; heat sinks, fans and clean air paths in drives and "
                   "rectifiers are part of maintenance.\nKey words: heat sink, junction "
                   "temperature, semiconductor"},
                  {"Why are time-delay (slow-acting) fuses used in motor circuits?",
                   "They pass the starting current but clear a lasting fault",
                   "They blow faster than other fuses when the motor is started",
                   "They can be reset after blowing, like a circuit breaker",
                   "They protect the motor against a loss of one phase alone",
                   "Circuit elements: a motor's starting current is several times its full-load "
                   "current for a few seconds; a time-delay fuse rides through it while still "
                   "clearing a short circuit. Overload and single phasing are left to the "
                   "overload relay.\nKey words: time-delay fuse, starting current"},
              }},
             {"Flowcharts of control systems",
              "Flowcharts for automatic and control systems",
              {},
              {
                  {"In a flowchart of a control sequence drawn with ISO 5807 symbols, what does a "
                   "diamond show?",
                   "A decision, with an exit for each possible answer",
                   "A process step, such as starting a pump or opening a valve",
                   "The start or the end of the sequence being described",
                   "Data read in from a sensor or written out to a display",
                   "ISO 5807 flowchart symbols: the diamond is a decision (for example \"Pressure "
                   "above 2 bar?\") with yes and no exits; a rectangle is a process, a rounded "
                   "terminator the start or end, a parallelogram input or output.\nKey words: "
                   "flowchart, decision, diamond"},
                  {"Which ISO 5807 flowchart symbol shows data input or output, such as reading a "
                   "level sensor?",
                   "A parallelogram", "A diamond", "A rectangle", "A rounded terminator",
                   "ISO 5807 flowchart symbols: the parallelogram is data input or output; the "
                   "diamond a decision, the rectangle a process step and the rounded terminator "
                   "the start or end.\nKey words: flowchart, parallelogram, input and output"},
                  {"A purifier start flowchart reads: start motor; \"speed reached within 5 "
                   "min?\" no: alarm and stop; yes: close bowl and add sealing water; \"seal "
                   "confirmed?\" no: alarm; yes: open oil feed. The speed is reached but no seal "
                   "is confirmed. What happens?",
                   "An alarm is given and the oil feed stays closed",
                   "The oil feed opens and an alarm is given as well",
                   "The motor is stopped at once without any alarm",
                   "The sequence goes back and restarts the motor",
                   "Reading a flowchart: follow the path taken at each decision. The speed check "
                   "passes (yes), the seal check fails (no) and that exit leads only to the "
                   "alarm; the step that opens the oil feed lies on the yes path and is never "
                   "reached.\nKey words: flowchart, decision path, purifier sequence"},
                  {"In a flowchart, how is a wait such as \"fill the tank until the high level is "
                   "reached\" drawn?",
                   "A decision whose \"no\" exit loops back to the check before it",
                   "A process box whose exit leads straight to the end of the chart",
                   "A terminator placed between the filling step and the next step",
                   "Two parallel process boxes joined side by side without a decision",
                   "Flowcharts: a condition tested repeatedly is a loop, the decision's \"no\" "
                   "path returning to repeat the step or check and the \"yes\" path going on; a "
                   "good chart also shows a time-out exit so that the loop cannot run "
                   "forever.\nKey words: flowchart, loop, time-out"},
                  {"In a sequential function chart (GRAFCET, IEC 60848), what separates two "
                   "successive steps?",
                   "A transition with its condition", "A decision diamond with two exits",
                   "A terminator marking the end", "An action box attached to the step",
                   "Sequential function charts (IEC 60848 GRAFCET, IEC 61131-3 SFC): steps, with "
                   "their actions, alternate with transitions; the sequence passes a transition "
                   "when the step before it is active and its condition is true.\nKey words: "
                   "GRAFCET, SFC, transition"},
                  {"In ISO 5807 flowcharts, how is a predefined process (a sub-sequence drawn on "
                   "another chart) shown?",
                   "A rectangle with double side lines", "A diamond with a small circle inside it",
                   "A rounded rectangle with a shadow", "A parallelogram with a thick border",
                   "ISO 5807: the predefined process symbol, a rectangle with double lines at its "
                   "sides, calls a sequence described elsewhere, such as the purge sequence "
                   "within a boiler start-up chart.\nKey words: predefined process, sub-routine, "
                   "flowchart"},
                  {"What does a small circle with a letter in it show on a flowchart?",
                   "A connector to the matching circle elsewhere",
                   "A decision with more than two possible answers",
                   "A point where the operator must confirm by a button",
                   "A timer that delays the next step of the sequence",
                   "ISO 5807: connectors join flow lines that would otherwise cross the page or "
                   "continue on another sheet; the flow leaves at one lettered circle and resumes "
                   "at the matching one.\nKey words: connector, flowchart"},
                  {"Which ISO 5807 symbol marks the start and the end of a flowchart?",
                   "A rounded terminator", "A diamond-shaped box", "A small circle",
                   "A plain rectangle",
                   "ISO 5807: the terminator marks where the sequence begins (\"Start\") and "
                   "where it ends (\"Stop\", \"Ready\"); each chart has one start and every path "
                   "leads to an end or loops back.\nKey words: terminator, flowchart, start"},
                  {"In a sequential function chart (GRAFCET), how is the start of two branches "
                   "that run at the same time drawn?",
                   "With a double horizontal line after a single transition",
                   "With a single horizontal line and a transition on each branch",
                   "With a diamond whose two exits lead to the two branches",
                   "With two terminator symbols drawn side by side at the top",
                   "Sequential function charts (IEC 60848, IEC 61131-3): a simultaneous "
                   "divergence (both branches active) is shown by a double line; an alternative "
                   "divergence, where only one branch is taken, uses a single line with a "
                   "transition on each branch.\nKey words: GRAFCET, simultaneous branches, "
                   "divergence"},
              }},
             {"Control of machinery items",
              "Functions and features of control systems for machinery items, including main "
              "propulsion control and steam boiler automatic control",
              {},
              {
                  {"When boiler load increases, why does the combustion control raise the air "
                   "before the fuel, and on a load decrease reduce the fuel before the air?",
                   "So that the furnace never has more fuel than its air can burn",
                   "So that the steam pressure rises faster when the load goes up",
                   "So that the forced-draught fan is never stopped while firing",
                   "So that the flame scanner always sees a bright yellow flame",
                   "Boiler combustion control (cross-limiting): air leads on increase and lags on "
                   "decrease, so the mixture never goes fuel-rich, which would give smoke, soot "
                   "and unburnt fuel that could explode in the furnace.\nKey words: air-fuel "
                   "ratio, cross-limiting, combustion control"},
                  {"In a controllable pitch propeller plant run in combinator mode, what does the "
                   "single bridge lever set?",
                   "Both the pitch and the shaft speed, along a programmed curve",
                   "Only the pitch, the shaft speed being fixed at its rated value",
                   "Only the shaft speed, the pitch being fixed at its design value",
                   "The pitch, while the engineer of the watch sets the shaft speed",
                   "CPP control: in combinator mode each lever position gives a pair of pitch and "
                   "speed values chosen for efficiency; in constant-speed mode, used with a shaft "
                   "generator, only the pitch changes.\nKey words: combinator, controllable pitch "
                   "propeller, pitch and speed"},
                  {"How does the automatic combustion control of an auxiliary boiler keep its "
                   "steam pressure steady?",
                   "It changes the firing rate as the steam pressure moves from its set point",
                   "It opens the safety valves a little whenever the steam pressure rises",
                   "It changes the feed water flow as the steam pressure moves from its set point",
                   "It starts and stops the steam consumers to match the boiler's output",
                   "Boiler automatic control: a pressure transmitter or switches give the signal; "
                   "small boilers use on-off or high-low firing, larger ones modulate fuel and "
                   "air together; safety valves are a protection, not a control.\nKey words: "
                   "steam pressure control, firing rate, modulating"},
                  {"Why is the main engine's safety system kept independent of its remote control "
                   "system?",
                   "So that a fault in the control system cannot stop the engine being shut down",
                   "So that the bridge can start the engine even when the safety system has "
                   "tripped",
                   "So that the safety system can be switched off when the engine is manoeuvring",
                   "So that the remote control system can run without any alarms being raised",
                   "Machinery control (classification rules on safety systems): shutdowns on "
                   "overspeed or low lubricating oil pressure act through separate sensors and "
                   "circuits, so one failure does not disable both control and protection.\nKey "
                   "words: safety system, independence, remote control"},
                  {"Why does an auxiliary boiler's burner always light at low fire?",
                   "Ignition at minimum fuel and air limits any delayed-ignition bang",
                   "The burner can only be lit when the steam pressure is already at its maximum",
                   "The low fire position gives the highest efficiency the boiler can reach",
                   "The flame scanner can only see a flame when the fuel flow is at its lowest",
                   "Boiler burner control: light-off at minimum firing keeps the furnace pressure "
                   "pulse small if ignition is late and avoids thermal shock; the controller "
                   "moves to modulation only after the flame is proved.\nKey words: low fire, "
                   "light-off, burner sequence"},
                  {"Why is the main engine of a controllable pitch propeller plant started with "
                   "the pitch at zero?",
                   "So that it starts against little load and gives no thrust",
                   "So that the pitch feedback can be calibrated before the start",
                   "So that the hub's servo oil pressure builds up faster",
                   "So that the shaft generator can be connected before the start",
                   "CPP control: at zero pitch the propeller absorbs little power and the ship "
                   "does not move, so the engine starts and runs up easily; an interlock commonly "
                   "blocks starting with pitch set.\nKey words: zero pitch, start interlock, CPP"},
                  {"What does the torque (fuel index) limiter of a main engine governor prevent?",
                   "Overloading the engine when the propeller runs heavy at a given speed",
                   "Running the engine above its overspeed setting when the propeller races",
                   "Starting the engine while the turning gear is still engaged",
                   "Reversing the engine while the ship still has headway",
                   "Main propulsion control: the governor limits the fuel index according to "
                   "speed, so that in heavy weather, a fouled hull or acceleration the engine is "
                   "not driven beyond its torque and thermal limits.\nKey words: torque limiter, "
                   "fuel index, heavy propeller"},
                  {"What does an auxiliary boiler's automatic control do when the steam pressure "
                   "reaches its stop setting?",
                   "It shuts the fuel and post-purges, restarting at a lower setting",
                   "It opens the safety valves until the pressure falls back to the set point",
                   "It stops the feed pump so that the water level drops and less steam forms",
                   "It keeps the burner firing at full rate and opens the steam dump valve",
                   "Boiler automatic control: on-off controlled boilers cycle between a stop and "
                   "a start pressure; each stop is followed by a purge of the furnace and each "
                   "start by the full pre-purge and ignition sequence.\nKey words: pressure "
                   "control, burner cycle, post-purge"},
              }},
             {"Automatic control methods",
              "Automatic control methodologies and their characteristics",
              {},
              {
                  {"What distinguishes closed-loop control from open-loop control?",
                   "The measured output is fed back and compared with the set point",
                   "The controller is closed in a cabinet that cannot be opened at sea",
                   "The controller acts on a fixed program without any measurement at all",
                   "The loop uses electric signals instead of pneumatic ones throughout",
                   "Control principles: in closed-loop (feedback) control the error between set "
                   "point and measurement drives the correction; open-loop control acts without "
                   "checking the result, so disturbances go uncorrected.\nKey words: closed loop, "
                   "feedback, open loop"},
                  {"A starting air compressor starts automatically at 25 bar and stops at 30 bar. "
                   "Which method of control is this?",
                   "Two-position (on-off) control with a differential",
                   "Proportional control with a proportional band of 5 bar",
                   "Proportional and integral control with a fixed set point",
                   "Cascade control with the receiver as the slave loop",
                   "Control methods: on-off control switches the output fully on or off; the "
                   "differential (here 5 bar) keeps the compressor from starting and stopping too "
                   "often. The pressure therefore cycles between the two settings.\nKey words: "
                   "on-off control, differential"},
                  {"In cascade control, what does the output of the master controller do?",
                   "It sets the set point of the slave controller",
                   "It drives the control valve directly itself",
                   "It takes over when the slave controller fails",
                   "It shows the operator the loop's average error",
                   "Cascade control: an outer (master) loop on the main variable, such as jacket "
                   "water outlet temperature, gives the set point to a faster inner (slave) loop, "
                   "which corrects its own disturbances before they reach the main variable.\nKey "
                   "words: cascade control, master, slave"},
                  {"A temperature controller's output from 4 to 12 mA opens a heating valve and "
                   "from 12 to 20 mA a cooling valve. What is this arrangement called?",
                   "Split-range control", "Cascade control", "Ratio control",
                   "Feed-forward control",
                   "Control methods: in split-range control one controller output is divided "
                   "between two final elements acting in sequence over parts of its range; ratio "
                   "control keeps one flow in proportion to another.\nKey words: split-range, "
                   "control valve, heating and cooling"},
                  {"What does feed-forward add to a feedback control loop?",
                   "Correction for a measured disturbance before it changes the controlled value",
                   "A second measurement of the controlled value to check the first transmitter",
                   "Integral action that removes the offset left by the proportional controller",
                   "A delay that stops the loop from reacting to short disturbances in the process",
                   "Control methods: feedback acts only after an error appears; feed-forward "
                   "measures a disturbance, such as steam flow in boiler level control, and "
                   "corrects for it at once, the feedback loop trimming what remains.\nKey words: "
                   "feed-forward, disturbance, feedback"},
                  {"Which control method keeps the air flow to a burner in fixed proportion to "
                   "the fuel flow?",
                   "Ratio control", "Split-range control", "Two-position control",
                   "Cascade control",
                   "Control methods: in ratio control a secondary flow is controlled to a set "
                   "multiple of a measured primary flow; boiler combustion control uses it for "
                   "the air-fuel ratio, trimmed by oxygen in the flue gas.\nKey words: ratio "
                   "control, air-fuel ratio"},
                  {"What is dead time in a controlled process?",
                   "The delay before an input change starts to affect the measurement",
                   "The time the controller is switched off for maintenance each year",
                   "The time the process needs to reach its final value after a change",
                   "The time between two scans of the controller's program",
                   "Process dynamics: dead time, such as the time hot water takes to travel from "
                   "a mixing valve to the sensor, makes loops hard to control; sensors are placed "
                   "close to the valve and the controller tuned more gently.\nKey words: dead "
                   "time, transport delay"},
                  {"Why must the feedback in a control loop be negative?",
                   "So that the correction opposes the error",
                   "So that the measured value is always below the set point",
                   "So that the controller's output signal is always below zero",
                   "So that the loop uses less energy than an open loop would",
                   "Control principles: negative feedback subtracts the measurement from the set "
                   "point so that the output acts against deviations; with positive feedback a "
                   "deviation grows until the output saturates. A wrongly chosen controller "
                   "action has this effect.\nKey words: negative feedback, stability"},
                  {"How does a self-acting wax-element thermostatic valve control a cooling water "
                   "temperature?",
                   "The wax expands as it warms and moves the valve itself",
                   "A thermocouple in the wax sends a signal to a pneumatic actuator",
                   "An electric heater melts the wax to open the valve when it is cold",
                   "The wax dissolves in the water and changes the flow through the valve",
                   "Control devices: in a self-acting (direct-acting) valve the sensing element "
                   "supplies the force; the expanding wax pushes the valve towards the cooler as "
                   "the water warms. It needs no air or electricity but has a fixed range.\nKey "
                   "words: wax element, self-acting, thermostatic valve"},
                  {"What is the main drawback of two-position (on-off) control?",
                   "The controlled value keeps cycling between the switching points",
                   "The controlled value settles with a permanent offset from set point",
                   "The controller needs a 4-20 mA signal to drive its final element",
                   "The controller cannot be used with an electric motor or heater",
                   "Control methods: on-off control is simple and robust, but the value swings "
                   "between the upper and lower switching points; a wider differential means "
                   "fewer starts and larger swings.\nKey words: on-off control, cycling, "
                   "differential"},
              }},
             {"PID control",
              "Proportional-integral-derivative control characteristics and devices for process "
              "control",
              {},
              {
                  {"A controller has a proportional band of 50 %. What does this mean?",
                   "A 50 % change of the measured range moves the output over its full range",
                   "The output moves by 50 % of its range for each 1 % change of measurement",
                   "The controller corrects 50 % of the error and leaves the rest as offset",
                   "The output stays at 50 % until the error leaves the band around set point",
                   "PID control: proportional band is the change of the measured value, as a "
                   "percentage of its range, that drives the output from one end to the other; "
                   "gain is 100 divided by the band, here 2.\nKey words: proportional band, gain"},
                  {"To what does the derivative action of a PID controller respond?",
                   "The rate of change of the error", "The size of the error at the moment",
                   "The error added up over time", "The set point chosen by the operator",
                   "PID control: proportional action responds to the present error, integral to "
                   "its sum over time, derivative to how fast it is changing, so derivative "
                   "action opposes rapid change and helps slow processes such as "
                   "temperature.\nKey words: derivative action, rate of change"},
                  {"What is integral windup in a PI controller?",
                   "The integral keeps growing while the output is at its limit, so it overshoots",
                   "The integral action is switched off whenever the error is smaller than the "
                   "dead band",
                   "The integral makes the proportional band grow wider with each passing minute",
                   "The integral winds the set point slowly towards the measured value over time",
                   "PID control: if the valve is already fully open and the error persists, the "
                   "integral term keeps accumulating; when the process recovers the controller "
                   "holds the output at the limit too long and overshoots. Anti-windup stops the "
                   "integration at the output limits.\nKey words: integral windup, saturation, "
                   "overshoot"},
                  {"What is a reverse-acting controller?",
                   "One whose output falls as the measured value rises",
                   "One whose output rises as the measured value rises",
                   "One that switches the valve fully closed on a fault",
                   "One whose set point is lowered when the load rises",
                   "Controller action: a reverse-acting controller lowers its output when the "
                   "measurement rises above the set point, for example reducing steam to a heater "
                   "as temperature rises; the action is chosen with the valve's fail position so "
                   "that the loop corrects, not amplifies.\nKey words: reverse acting, direct "
                   "acting, controller action"},
                  {"What does an I/P converter do in a process control loop?",
                   "It converts a 4-20 mA signal into a proportional pneumatic signal for the "
                   "valve",
                   "It converts the pneumatic output of a transmitter into a current for the "
                   "alarm panel",
                   "It converts the current drawn by a valve's motor into a pressure for the "
                   "display",
                   "It converts the process pressure into a 4-20 mA signal for the controller's "
                   "input",
                   "Process control devices: an electronic controller gives a current signal and "
                   "most valve actuators are pneumatic; the current-to-pressure converter, or a "
                   "valve positioner, gives for example 0.2 to 1.0 bar for 4 to 20 mA.\nKey "
                   "words: I/P converter, 4-20 mA, pneumatic actuator"},
                  {"The integral time of a PI controller is increased. What happens?",
                   "The integral action weakens, removing offset more slowly",
                   "The integral action strengthens, so offset is removed faster",
                   "The proportional band narrows, so the loop becomes unstable",
                   "The derivative action is added to the controller's output",
                   "PID control: integral action repeats the proportional action once every "
                   "integral time, so a longer time means weaker action; too short an integral "
                   "time causes oscillation.\nKey words: integral time, reset, offset"},
                  {"What is bumpless transfer when a controller is switched from manual to "
                   "automatic?",
                   "The output continues from its manual value without a sudden jump",
                   "The set point is changed to zero before the controller takes over",
                   "The controller waits until the error is zero before it takes over",
                   "The valve is closed first and then opened slowly by the controller",
                   "PID control: bumpless transfer initialises the controller (its integral term) "
                   "from the manual output, so the valve does not jump and upset the process at "
                   "the change-over.\nKey words: bumpless transfer, manual, automatic"},
                  {"Why is derivative action seldom used on flow control loops?",
                   "Flow signals are noisy, and derivative would amplify the noise",
                   "Flow never changes quickly enough for any derivative action to be needed",
                   "Flow loops must have an offset, which derivative action would remove",
                   "Flow transmitters cannot send a signal that changes with time at all",
                   "PID control: derivative action reacts to rate of change, so fast, noisy "
                   "signals such as flow make the output jump; PI control suits flow, while slow "
                   "processes such as temperature benefit from derivative.\nKey words: derivative "
                   "action, noise, flow loop"},
                  {"Why do some controllers and valve positioners have a small dead band?",
                   "So that they do not keep correcting tiny errors and wear the valve",
                   "So that they stop correcting once the error is larger than the band",
                   "So that they can follow the set point faster after a large change",
                   "So that their output stays at the set point during a power failure",
                   "Process control devices: constant small corrections cause valve stem and "
                   "actuator wear and hunting from friction; a dead band ignores errors within a "
                   "small range, at the cost of a little accuracy.\nKey words: dead band, "
                   "positioner, hunting"},
              }},
         }},
        // F2-C7 "Maintainance and repair of electronic and electrical equipment": the table's
        // competence "Maintenance and repair of electrical and electronic equipment".
        {"engoptc7",
         "A-III/1",
         {"engmanc6"},
         {
             {"Electrical safety and isolation",
              "Safety requirements for work on shipboard electrical systems, including safe "
              "isolation before work",
              {},
              {
                  {"Why is the voltage tester checked on a known live source before and after a "
                   "circuit is proved dead?",
                   "To prove that the tester works, so that its \"dead\" reading can be trusted",
                   "To charge the tester's battery so that it lasts for the whole of the test",
                   "To calibrate the tester's scale to the voltage of the ship's switchboard",
                   "To discharge the capacitors in the circuit through the tester's leads",
                   "Safe isolation procedure (Code of Safe Working Practices for Merchant "
                   "Seafarers; company procedures under ISM Code section 7): a faulty tester "
                   "shows \"no voltage\" on a live circuit, so it is proved on a known source or "
                   "proving unit before and after the test.\nKey words: prove dead, voltage "
                   "tester, proving unit"},
                  {"Under a lock-out procedure, who may remove the personal padlock that an "
                   "electrician has put on an isolator?",
                   "Only the electrician who fitted it, normally",
                   "Any engineer who needs the equipment running",
                   "The officer of the watch at the end of his watch",
                   "The rating who is working on the equipment with him",
                   "Lock-out and tag-out practice (company permit-to-work system under ISM Code "
                   "section 7): each person working fits his own lock and keeps the key, so that "
                   "nobody can energise the equipment while he is exposed; removal by anyone else "
                   "follows a strict, authorised procedure.\nKey words: lock-out, personal "
                   "padlock, tag-out"},
                  {"A variable frequency drive has just been isolated for work. Why must the "
                   "engineer wait and then measure before touching its terminals?",
                   "Its DC link capacitors hold a dangerous voltage for minutes",
                   "Its cooling fan keeps running for some minutes after isolation",
                   "Its motor keeps generating until the pump has fully stopped",
                   "Its control battery keeps the output stage switching for a time",
                   "Electrical safety: a drive's DC link capacitors stay charged after the supply "
                   "is cut; the maker states a discharge time, after which the DC link voltage is "
                   "measured before work starts.\nKey words: VFD, DC link, stored charge"},
                  {"Why is a pump motor not made safe for work simply by pressing its stop button?",
                   "An automatic or remote start can restart it, as the supply stays on",
                   "The stop button only slows the motor and leaves it turning at low speed",
                   "The stop button must be pressed twice to stop the motor fully and safely",
                   "The stop button also trips the main breaker of the whole switchboard section",
                   "Safe isolation: a stop button opens only the control circuit; the motor is "
                   "isolated at its breaker or isolator, which is locked and tagged, and proved "
                   "dead at the motor.\nKey words: isolation, stop button, automatic start"},
                  {"A rating has collapsed while touching a live conductor. What is the first "
                   "thing to do?",
                   "Cut off the supply, or pull him clear with dry insulating material",
                   "Pull him clear by his hands so that first aid can start at once",
                   "Throw water over him to cool the burns before anything else",
                   "Start chest compressions while he is still touching the conductor",
                   "Electric shock first aid (WHO International Medical Guide for Ships; Code of "
                   "Safe Working Practices for Merchant Seafarers): a rescuer who touches the "
                   "casualty while he is live becomes a second casualty, so the supply is cut or "
                   "the casualty separated with insulating material, then first aid begins.\nKey "
                   "words: electric shock, rescue, first aid"},
                  {"Why are non-conducting mats or gratings kept in place in front of and behind "
                   "the main switchboard?",
                   "They insulate the person from the steel deck if a live part is touched",
                   "They stop tools from being dropped into the switchboard's busbars",
                   "They keep the switchboard room's deck dry when the air is humid",
                   "They mark the area where only the chief engineer may stand",
                   "SOLAS chapter II-1 regulation 45: non-conducting mats or gratings are "
                   "provided at the front and rear of switchboards where necessary, so that a "
                   "person touching a live part is not also in contact with the earthed hull; "
                   "they are kept clean and whole.\nKey words: insulating mat, switchboard, "
                   "electric shock"},
              }},
             {"Maintenance of electrical machines and DC systems",
              "Maintenance and repair of switchboards, electric motors, generators and DC "
              "systems",
              {"elec.battery"},
              {
                  {"Why is the battery room ventilated and naked lights and sparks forbidden in "
                   "it?",
                   "Charging lead-acid batteries gives off hydrogen, which is explosive",
                   "Charging lead-acid batteries gives off carbon monoxide, which is toxic",
                   "The electrolyte vapour is flammable once the room is above 30 °C",
                   "The charger's transformer overheats unless the air is changed often",
                   "Battery room practice (classification society rules on battery "
                   "installations): vented lead-acid cells give off hydrogen and oxygen, "
                   "especially near the end of charging; ventilation keeps the hydrogen well "
                   "below its lower explosive limit of about 4 %.\nKey words: battery room, "
                   "hydrogen, ventilation"},
                  {"How is the state of charge of a vented lead-acid cell checked?",
                   "By its electrolyte's specific gravity, read with a hydrometer",
                   "By the insulation resistance of the cell, read with a megger",
                   "By the height of the electrolyte above the plates, read by eye",
                   "By the temperature of the cell's terminals during the charge",
                   "Battery maintenance: in a lead-acid cell the specific gravity rises with "
                   "charge (about 1.28 when fully charged, depending on the maker); readings, "
                   "cell voltages and electrolyte levels are logged and topped up with distilled "
                   "water only.\nKey words: hydrometer, specific gravity, lead-acid"},
                  {"An electric motor has been flooded with sea water. What is done before it is "
                   "started again?",
                   "It is washed with fresh water, dried out and its insulation tested",
                   "It is started at once, since its heat will drive out the remaining water",
                   "It is sprayed with contact cleaner and started as soon as it looks dry outside",
                   "It is run on reduced voltage for an hour to dry the windings from within",
                   "Maintenance of electrical machines: salt and water lower the insulation "
                   "resistance; the salt is washed out with fresh water, the windings dried by "
                   "heat, and the motor started only when the insulation resistance is acceptable "
                   "and rising.\nKey words: flooded motor, dry out, insulation resistance"},
                  {"Why are worn carbon brushes of a machine replaced with brushes of the same "
                   "grade and bedded in?",
                   "The grade suits the machine, and bedding gives full contact",
                   "Any grade will do, but bedding is needed to make the brushes shorter",
                   "The grade fixes the machine's speed, and bedding sets its voltage",
                   "The grade only affects the colour of the sparking seen at the rings",
                   "Maintenance of electrical machines: the maker's brush grade suits the current "
                   "density and the ring or commutator; brushes are bedded with fine abrasive "
                   "paper to the ring's curve, and spring pressure checked, to avoid sparking and "
                   "uneven wear.\nKey words: carbon brushes, brush grade, bedding"},
                  {"Why are the terminals of lead-acid batteries kept clean and coated with "
                   "petroleum jelly?",
                   "To prevent corrosion and high-resistance connections",
                   "To insulate the terminals so that they cannot be shorted",
                   "To stop the electrolyte evaporating through the terminals",
                   "To raise the specific gravity of the electrolyte inside",
                   "Battery maintenance: acid spray and gases corrode the terminals; a corroded "
                   "joint has high resistance, heats up and fails under the heavy current of "
                   "engine starting or emergency loads, so terminals are cleaned, tightened and "
                   "greased.\nKey words: battery terminals, corrosion, petroleum jelly"},
              }},
             {"Fault detection and location",
              "Detecting electrical malfunctions, locating faults, preventing damage",
              {"elec.ohm", "elec.resistors"},
              {
                  {"The insulation monitor of the 440 V insulated system shows an earth fault. "
                   "How is the faulty circuit usually found?",
                   "By switching circuits off one at a time and watching the monitor",
                   "By switching off all circuits together and restoring them in any order",
                   "By touching the switchboard's feeder cables to find the one that is warm",
                   "By measuring the voltage between each phase and earth at every consumer",
                   "Fault location: with the bridge told before any essential service is "
                   "interrupted, feeders are opened briefly one by one; the reading recovers when "
                   "the faulty one is off, and the search continues down that circuit.\nKey "
                   "words: earth fault, insulation monitor, fault location"},
                  {"A three-phase motor hums but does not turn when it is switched on. What is "
                   "the likely cause?",
                   "One supply phase is missing, for example through a blown fuse",
                   "The supply voltage is a little higher than the motor's rating",
                   "The motor's anti-condensation heater has been left switched on",
                   "The motor is connected with its phase sequence reversed",
                   "Fault finding: on two phases a three-phase induction motor produces no "
                   "starting torque and draws heavy current with a hum; it is switched off at "
                   "once, before the overload trips or the windings burn, and fuses and contacts "
                   "checked.\nKey words: missing phase, hum, starting"},
                  {"Why is the switchboard inspected with an infrared (thermal) camera while it "
                   "is on load?",
                   "Loose connections run hot and show up before they fail",
                   "The camera measures the insulation resistance of each busbar",
                   "The camera shows the current in each cable by its colour code",
                   "The camera measures each cable's current without a clamp meter",
                   "Fault detection (condition monitoring): a high-resistance joint heats under "
                   "load and can burn out or start a fire; thermography finds it without opening "
                   "the panel to work live, so it can be tightened during planned isolation.\nKey "
                   "words: thermography, loose connection, switchboard"},
                  {"A motor runs hot at its usual load, and its three phase currents read 28 A, "
                   "28 A and 36 A. What does this point to?",
                   "A fault in one phase: its connection, contactor or winding",
                   "A mechanical overload of the pump the motor is driving",
                   "Normal running, since phase currents always differ a lot",
                   "A supply frequency that is a little above the rated value",
                   "Fault detection: a balanced motor draws equal phase currents; a mechanical "
                   "overload would raise all three together, while imbalance shows a "
                   "high-resistance connection, a failing contactor, an unbalanced supply or a "
                   "winding fault, each of which overheats the motor.\nKey words: phase currents, "
                   "imbalance, overheating"},
                  {"A tank heater's element is suspected to be open-circuit. How does the "
                   "engineer confirm it?",
                   "Isolate it and measure its resistance: infinite means open",
                   "Leave it switched on and feel whether its terminal box is warm",
                   "Measure the supply voltage at its terminals with the heater on",
                   "Test its insulation to earth, which reads zero if it is open",
                   "Fault location: with the circuit isolated and proved dead, an ohmmeter across "
                   "the element reads its cold resistance (a few ohms to tens of ohms); an "
                   "infinite reading shows a break, while a low insulation reading to earth is a "
                   "different fault.\nKey words: open circuit, resistance, heater element"},
              }},
             {"Testing and measuring equipment",
              "Construction and operation of electrical testing and measuring equipment",
              {},
              {
                  {"Why are electronic components disconnected before a 500 V insulation test of "
                   "a circuit?",
                   "The DC test voltage can damage them", "They would make the reading too high",
                   "The tester cannot run on their supply",
                   "They would discharge the tester's battery",
                   "Insulation testing: a 500 V or higher DC test voltage can destroy "
                   "semiconductors, sensors and electronic cards, so they are disconnected or "
                   "shorted out as the maker instructs before the test.\nKey words: insulation "
                   "test, electronics, test voltage"},
                  {"A clamp-on ammeter round the whole two-core cable of a running single-phase "
                   "motor reads almost zero. Why?",
                   "The currents in the two cores are equal and opposite, so their fields cancel",
                   "The clamp meter reads only direct current and the motor takes alternating "
                   "current",
                   "The cable's armour screens the field from the clamp completely at mains "
                   "frequency",
                   "The motor is running without load and takes almost no current from the supply",
                   "Clamp meters: the jaw measures the magnetic field of the net current through "
                   "it; with go and return conductors both inside, the net current is nil. One "
                   "core is clamped on its own.\nKey words: clamp-on ammeter, net current, "
                   "magnetic field"},
                  {"How is a multimeter connected to measure the current taken by a DC circuit?",
                   "In series with the circuit, using the meter's current sockets",
                   "In parallel with the supply, using the meter's voltage sockets",
                   "In parallel with the load, using the meter's current sockets",
                   "Across the fuse, using the meter's resistance range",
                   "Measurement: an ammeter has very low resistance and goes in series so that "
                   "the current passes through it; connected in parallel it short-circuits the "
                   "supply and blows its fuse or worse. Voltage is measured in parallel.\nKey "
                   "words: multimeter, ammeter, series connection"},
                  {"Why must a circuit be dead when its resistance is measured with a multimeter?",
                   "The meter uses its own battery; outside voltage gives false readings",
                   "The resistance of copper changes greatly whenever a current is flowing "
                   "through it",
                   "The meter's resistance range works only when both leads are connected to earth",
                   "The circuit's fuses must be removed, since they would melt under the test "
                   "current",
                   "Measurement: the ohmmeter passes a small current from its own source and "
                   "calculates the resistance; a live circuit adds its own voltage, giving false "
                   "readings and possibly damaging the meter.\nKey words: resistance measurement, "
                   "ohmmeter, dead circuit"},
                  {"What does the CAT III 600 V marking of a multimeter mean under IEC 61010?",
                   "It withstands the transients of distribution circuits up to 600 V",
                   "It measures voltages of up to 600 V with an accuracy of better than 3 %",
                   "It may be used on circuits of up to 600 kV if the leads are insulated",
                   "It is safe to use on any circuit, since it trips internally above 600 V",
                   "IEC 61010 measurement categories: CAT II covers appliance outlets, CAT III "
                   "fixed installations such as distribution boards and motor circuits, CAT IV "
                   "the origin of the supply; the meter and leads must be rated for the circuit's "
                   "category and voltage.\nKey words: CAT III, IEC 61010, transient overvoltage"},
                  {"Why is a true-RMS multimeter used to measure currents and voltages on a "
                   "variable frequency drive?",
                   "Average-responding meters misread distorted waveforms",
                   "Only a true-RMS meter can measure direct current at all",
                   "A true-RMS meter is the only type that has a current clamp",
                   "An average-responding meter cannot measure voltages over 50 V",
                   "Measurement: average-responding meters are calibrated for pure sine waves; "
                   "the distorted waveforms of drives and rectifiers make them read wrongly, "
                   "often low, while a true-RMS meter gives the heating value.\nKey words: true "
                   "RMS, harmonics, VFD"},
                  {"Why are the leads and the item under test not touched during an insulation "
                   "resistance test?",
                   "The tester applies a high DC voltage that can give a shock",
                   "The hand's moisture would raise the reading to infinity",
                   "The tester's battery would discharge through the body",
                   "The leads would heat up and melt the insulation under test",
                   "Insulation testing: the tester applies 500 V or more DC, and the circuit's "
                   "capacitance stays charged afterwards; the item is discharged to earth after "
                   "the test before anyone touches it.\nKey words: insulation test, test voltage, "
                   "discharge"},
              }},
             {"Function and performance tests",
              "Function and performance tests of monitoring systems, automatic control devices "
              "and protective devices",
              {"engf.electrical"},
              {
                  {"After testing an alarm channel that had been inhibited for the test, what "
                   "must the engineer make sure of?",
                   "That the channel is re-enabled and the system normal",
                   "That the channel stays inhibited until the next planned test",
                   "That the test result is kept verbal, so the log stays short",
                   "That the alarm is reset by the next watch, not by himself",
                   "Function tests: an inhibited channel gives no warning of a real fault, so it "
                   "is restored, checked on the alarm list and the test recorded; forgotten "
                   "inhibits are a known cause of undetected failures.\nKey words: inhibit, alarm "
                   "test, restore"},
                  {"How are battery-powered emergency light fittings tested?",
                   "By cutting their normal supply and timing how long they stay lit",
                   "By pressing the lamp test button on the main switchboard for a moment",
                   "By measuring the battery voltage with the normal supply left switched on",
                   "By replacing each lamp with a new one at the monthly safety inspection",
                   "Function tests (SOLAS chapter II-1 regulation 43 and the maker's test "
                   "routine): only a real loss of supply proves that the change-over, battery and "
                   "lamp work; the test duration and results are recorded.\nKey words: emergency "
                   "lighting, function test, battery"},
                  {"How is a high-temperature alarm tested without waiting for the machine to "
                   "overheat?",
                   "The sensor is heated in a calibrator, or its signal simulated at the input",
                   "The alarm set point is lowered to the normal running temperature for a week",
                   "The machine is run without cooling water until the alarm sounds",
                   "The alarm panel's lamp test button is pressed and held down",
                   "Function tests: heating the sensor tests the whole chain; simulating the "
                   "signal tests the channel and alarm but not the sensor, which is then checked "
                   "against a reference. Set points are restored and the test recorded.\nKey "
                   "words: temperature alarm, calibrator, function test"},
                  {"Why is pressing the lamp test button on the alarm panel not a function test "
                   "of the alarms?",
                   "It proves only the lamps and horn, not the sensors and circuits",
                   "It resets every alarm and clears the alarm list in the system",
                   "It switches the alarm system over to its standby power supply",
                   "It tests the sensors but not the lamps and horns on the panel",
                   "Function and performance tests: a real test operates each sensor or injects "
                   "its signal so that the sensor, wiring, channel and annunciation are all "
                   "proved.\nKey words: lamp test, function test, alarm chain"},
              }},
             {"Electrical and electronic diagrams",
              "Interpreting electrical and simple electronic diagrams",
              {},
              {
                  {"What does a single-line diagram of a ship's main switchboard show?",
                   "Each three-phase circuit as one line, with generators, breakers and feeders",
                   "Each wire of each circuit with its terminal numbers and its cable routes on "
                   "board",
                   "Only the control circuits of the breakers, drawn with their relays and "
                   "contacts",
                   "Only the emergency circuits, drawn in a single line to keep the diagram short",
                   "Electrical diagrams: a single-line diagram represents the three conductors of "
                   "a circuit by one line to give an overview of sources, busbars, breakers and "
                   "consumers; wiring diagrams show the individual wires and terminals.\nKey "
                   "words: single-line diagram, switchboard"},
                  {"In what state are relay and contactor contacts drawn on a circuit diagram?",
                   "In the de-energised state, with no supply to their coils",
                   "In the energised state, as they are while the plant runs",
                   "In whatever state the designer finds the most readable",
                   "In the state they take when the alarm is being tested",
                   "Electrical diagrams (IEC 60617 and IEC 61082): contacts are shown in the "
                   "unactuated, de-energised position; \"normally open\" and \"normally closed\" "
                   "refer to that state.\nKey words: circuit diagram, normally open, normally "
                   "closed"},
                  {"On a diode symbol, what does the bar across the point of the triangle mark?",
                   "The cathode", "The anode", "The gate", "The collector",
                   "Electronic symbols (IEC 60617): the triangle points in the direction of "
                   "conventional current when forward-biased, from anode to cathode; the bar is "
                   "the cathode, marked by a band on the component itself.\nKey words: diode, "
                   "cathode, symbol"},
                  {"How does a wiring (connection) diagram differ from a circuit (schematic) "
                   "diagram?",
                   "It shows the wires, terminals and cable numbers as connected on board",
                   "It shows how the circuit works, without any terminals or cable numbers",
                   "It shows only the power circuits, and never the control circuits at all",
                   "It shows the same as the schematic, but drawn to a smaller scale",
                   "Electrical diagrams (IEC 61082): the circuit diagram explains function, with "
                   "components arranged for clarity; the wiring diagram shows where each wire "
                   "goes, used when tracing and reconnecting cables during fault-finding.\nKey "
                   "words: wiring diagram, schematic, terminals"},
                  {"On the symbol of an NPN transistor, where is the arrow and which way does it "
                   "point?",
                   "On the emitter, pointing outwards", "On the emitter, pointing inwards",
                   "On the collector, pointing outwards",
                   "On the base, pointing towards the collector",
                   "Electronic symbols (IEC 60617): the arrow is always on the emitter and shows "
                   "the direction of conventional current; outwards for NPN, inwards for PNP "
                   "(\"points in proudly\").\nKey words: NPN, transistor, emitter arrow"},
                  {"How is a ladder (relay logic) diagram of a control circuit read?",
                   "Each rung is a circuit between the two supply rails, read left to right, top "
                   "down",
                   "Each rung is a separate three-phase supply, read from the motor back to the "
                   "supply",
                   "The rails are the motor cables and the rungs their terminal connections",
                   "The diagram is read from the bottom up, the last rung being switched first",
                   "Electrical diagrams: contacts on the left of a rung act on the coil or output "
                   "on the right; following rungs in order, and cross-references from each coil "
                   "to its contacts, traces the sequence when fault-finding.\nKey words: ladder "
                   "diagram, rung, relay logic"},
                  {"On a circuit diagram drawn to IEC 60617, what does a dot where two lines "
                   "cross or meet show?",
                   "A connection between the two conductors",
                   "Two conductors that cross without a connection",
                   "A point where the cable passes through a bulkhead",
                   "A test point where a meter may be connected",
                   "Electrical diagrams (IEC 60617, IEC 61082): a junction dot marks a "
                   "connection; lines that cross without a dot are not connected, which matters "
                   "when tracing a circuit during fault-finding.\nKey words: junction dot, "
                   "connection, circuit diagram"},
              }},
         }},
        // F3-C8 "Appropriate use of hand tools, machine tools and measuring intruments for
        // fabrication and repair on board": the table's competence of that name; the tools row
        // is split by kind of tool.
        {"engoptc8",
         "A-III/1",
         {},
         {
             {"Materials",
              "Characteristics and limitations of materials used in construction and repair of "
              "ships and equipment",
              {},
              {
                  {"What gives stainless steel its resistance to corrosion?",
                   "Chromium, which forms a thin protective oxide film",
                   "Carbon, which hardens the surface against attack",
                   "Nickel plating applied to the surface after rolling",
                   "Sulphur, which makes the surface repel sea water",
                   "Materials: stainless steels contain at least about 10.5 % chromium, which "
                   "forms a passive oxide layer that heals itself in air; where oxygen is "
                   "lacking, as under deposits in stagnant sea water, the film breaks down and "
                   "pitting follows.\nKey words: stainless steel, chromium, passive film"},
                  {"As the carbon content of a plain carbon steel rises, how do its properties "
                   "change?",
                   "It becomes harder and stronger but less ductile and harder to weld",
                   "It becomes softer and more ductile, and easier to weld without preheat",
                   "It becomes more resistant to corrosion in sea water and less magnetic",
                   "It becomes more ductile but weaker, like wrought iron",
                   "Materials: more carbon gives more strength and hardness and, after quenching, "
                   "much more hardness, at the cost of ductility and weldability; higher-carbon "
                   "steels need preheating to avoid cracking.\nKey words: carbon content, "
                   "hardness, weldability"},
                  {"Why are many mild steel sea-water pipes galvanised or lined?",
                   "To protect the steel from sea-water corrosion",
                   "To make the pipes strong enough for the pressure",
                   "To make the pipes easier to bend when fitting",
                   "To stop the pipes conducting heat to the water",
                   "Materials: bare steel corrodes quickly in aerated sea water; zinc "
                   "(galvanising), rubber or plastic linings protect it, though welding destroys "
                   "them locally, so pipes are coated after fabrication.\nKey words: galvanising, "
                   "sea-water pipe, corrosion"},
                  {"A copper pipe has become hard after bending. How is it softened again?",
                   "By heating it to a dull red and letting it cool or quenching it",
                   "By hammering it until it is straight and then bending it again",
                   "By heating it gently to 100 °C in boiling water for about an hour",
                   "By cooling it in ice so that the metal's grains close up",
                   "Materials: cold working hardens copper, which then cracks; annealing (heating "
                   "to a dull red, then cooling in air or water) restores its ductility before "
                   "further bending.\nKey words: work hardening, annealing, copper"},
                  {"Why is good ventilation or fume extraction needed when galvanised steel is "
                   "welded or cut?",
                   "The zinc coating gives off oxide fumes that cause metal fume fever",
                   "The zinc coating makes the arc unstable unless the air is moving",
                   "The zinc coating gives off hydrogen, which can explode in the space",
                   "The zinc coating turns into a toxic liquid that runs into the joint",
                   "Materials and hot work (Code of Safe Working Practices for Merchant "
                   "Seafarers): zinc vaporises at welding temperatures and forms zinc oxide fume, "
                   "which causes flu-like metal fume fever; the coating is removed near the joint "
                   "and fumes extracted.\nKey words: galvanised steel, zinc fume, metal fume "
                   "fever"},
                  {"Why can a shaft break by fatigue at a stress well below its tensile strength?",
                   "Repeated stress cycles grow a crack from a notch until the rest fails",
                   "The shaft's metal softens a little each time it is loaded and unloaded",
                   "The steel's tensile strength falls steadily with running hours",
                   "The shaft's metal turns brittle whenever it is cooled in sea water",
                   "Materials: under alternating stress a crack starts at a stress raiser such as "
                   "a keyway, sharp corner or corrosion pit and grows with each cycle, leaving "
                   "beach marks, until the remaining section breaks.\nKey words: fatigue, stress "
                   "raiser, beach marks"},
                  {"Why are rubber and nitrile spares such as O-rings stored away from heat, "
                   "sunlight and electric motors?",
                   "Heat, light and ozone age them, so they harden and crack",
                   "They would lose their colour and could no longer be identified",
                   "They would absorb moisture and swell to twice their size",
                   "They would pick up a static charge and attract dust",
                   "Materials: elastomers degrade with heat, ultraviolet light and the ozone "
                   "produced near electrical equipment; they are kept cool, dark and sealed, and "
                   "shelf lives observed.\nKey words: elastomer, storage, ozone ageing"},
                  {"Why is PTFE used for some valve seats and seals?",
                   "It is chemically inert and has very low friction",
                   "It is harder than steel and never wears at all",
                   "It conducts heat well and keeps the valve cool",
                   "It stays elastic up to 600 °C, like metal",
                   "Materials: PTFE resists almost all chemicals and slides easily, but it creeps "
                   "under load and has a limited temperature range, so it is used within its "
                   "ratings.\nKey words: PTFE, chemical resistance, low friction"},
              }},
             {"Fabrication and repair processes",
              "Characteristics and limitations of fabrication and repair processes: welding, "
              "brazing, machining",
              {},
              {
                  {"How does brazing differ from welding?",
                   "The parent metal is not melted; a filler melting above 450 °C flows in",
                   "The parent metal is melted, together with a filler rod of the same composition",
                   "No filler metal is used; the parts are pressed together while they are red-hot",
                   "The filler melts below 450 °C and the joint is made without any flux at all",
                   "Fabrication processes: in brazing the filler (often a copper or silver alloy) "
                   "melts above about 450 °C but below the parent metal and is drawn in by "
                   "capillary action; below 450 °C it is soldering, and in welding the parent "
                   "metal itself fuses.\nKey words: brazing, welding, soldering, capillary action"},
                  {"Why are low-hydrogen welding electrodes kept dry in a heated container before "
                   "use?",
                   "Moisture in the coating brings hydrogen into the weld, which cracks",
                   "Moisture in the coating makes the arc too hot for thin steel plate",
                   "Moisture in the coating makes the slag too hard to be chipped off",
                   "Moisture in the coating changes the electrode's rated welding current",
                   "Welding consumables: the coating absorbs water from the air; in the arc it "
                   "breaks down into hydrogen, which diffuses into the weld and causes hydrogen "
                   "(cold) cracking, so the maker's drying and storage instructions are "
                   "followed.\nKey words: low-hydrogen electrode, hydrogen cracking, storage"},
                  {"Why are flashback arrestors fitted to the oxygen and acetylene lines of a gas "
                   "welding set?",
                   "To stop a flame travelling back into the hoses and cylinders",
                   "To keep the gas pressures equal in the two hoses at all times",
                   "To stop the gas flow when the torch is put down on the bench",
                   "To mix the gases in the right proportion before the torch",
                   "Gas welding safety (Code of Safe Working Practices for Merchant Seafarers): a "
                   "flashback, with reverse flow of gas, can carry flame into the hose or "
                   "regulator and cause a cylinder fire or explosion; arrestors with non-return "
                   "valves stop it.\nKey words: flashback arrestor, oxy-acetylene, non-return "
                   "valve"},
                  {"Why is the welding return lead clamped to the work close to the weld?",
                   "So that the current does not pass through bearings and other parts",
                   "So that the welding machine draws less current from the switchboard",
                   "So that the electrode does not stick to the work when the arc starts",
                   "So that the weld cools more slowly and does not crack afterwards",
                   "Electric arc welding safety (Code of Safe Working Practices for Merchant "
                   "Seafarers): a return current taking a path through the ship can arc across "
                   "bearings, gear teeth or instrument cables and damage them, and can cause "
                   "stray-current heating elsewhere.\nKey words: return lead, welding current, "
                   "stray current"},
                  {"Why is the slag removed from each weld run before the next run is laid?",
                   "Slag left in would be trapped as inclusions in the weld",
                   "Slag left in would make the next run too hot and burn through",
                   "Slag left in would make the welding current rise too high",
                   "Slag left in would stop the electrode from striking an arc",
                   "Welding practice: the slag protects the cooling weld but must be chipped and "
                   "brushed off before the next pass, or it is trapped in the joint as inclusions "
                   "that start cracks and fail inspection.\nKey words: slag inclusion, multi-run "
                   "weld"},
                  {"What is tack welding used for?",
                   "To hold parts in place before the full weld is made",
                   "To repair a crack in cast iron without any preheating",
                   "To weld thin sheet without using a filler metal at all",
                   "To test a welder's skill before he welds the real job",
                   "Welding practice: short tack welds fix the parts in position and alignment "
                   "and keep the gap even; they are cleaned and either fused into the main weld "
                   "or ground out.\nKey words: tack weld, alignment, fabrication"},
                  {"What causes distortion in welding, and how is it reduced?",
                   "Uneven heating and shrinkage; by tacking and welding sequence",
                   "Too much filler metal; by using a thinner electrode on every run",
                   "A wet electrode; by drying the electrodes before they are used",
                   "Too little current; by increasing the current on the first run",
                   "Welding practice: weld metal shrinks as it cools and pulls the parts; "
                   "restraint, tack welds, back-step and balanced sequences, and presetting the "
                   "parts limit the distortion.\nKey words: welding distortion, shrinkage, "
                   "welding sequence"},
              }},
             {"Properties and parameters in fabrication",
              "Properties and parameters considered in fabricating and repairing systems and "
              "components: fits, tolerances, threads",
              {},
              {
                  {"What is an interference fit?",
                   "The shaft is larger than the hole, so the parts are pressed or shrunk on",
                   "The hole is larger than the shaft, so the parts slide together by hand",
                   "The shaft and hole are the same size, so the parts are fitted with a mallet",
                   "The parts are held together by a key that interferes with their rotation",
                   "Limits and fits (ISO 286): in an interference fit the shaft is always larger "
                   "than the hole, giving a joint that carries load by friction; a clearance fit "
                   "always leaves a gap and a transition fit may give either.\nKey words: "
                   "interference fit, shrink fit, limits and fits"},
                  {"How is a rolling bearing with an interference fit usually mounted on a shaft "
                   "on board?",
                   "The bearing is heated evenly so that it expands, then slid on",
                   "The bearing is driven on with a hammer blow on its outer ring",
                   "The shaft is heated so that it expands, and the bearing slid on",
                   "The bearing is cooled in ice so that it shrinks, then pressed on",
                   "Bearing fitting: an induction heater or oil bath expands the inner ring "
                   "(makers usually limit it to about 120 °C) so that it slides on and grips as "
                   "it cools; hammering through the rolling elements damages the races.\nKey "
                   "words: bearing heater, interference fit, mounting"},
                  {"A shaft is drawn as Ø50 h7. In the ISO system of limits and fits (ISO 286), "
                   "what does the lower-case h show?",
                   "A shaft tolerance zone whose upper limit is the nominal size",
                   "A hole tolerance zone whose lower limit is the nominal size",
                   "A shaft hardness grade, with 7 the hardness on the scale",
                   "A surface finish grade, with 7 the roughness in microns",
                   "ISO 286: lower-case letters are shafts and capitals are holes; the \"h\" "
                   "shaft has an upper deviation of zero, so it is at most 50.000 mm, and the "
                   "number 7 is the tolerance grade (the width of the zone).\nKey words: ISO 286, "
                   "h7, tolerance"},
                  {"What does the designation M12 × 1.25 on a drawing mean?",
                   "A metric thread of 12 mm diameter and 1.25 mm pitch",
                   "A metric thread of 12 mm diameter and 1.25 threads per mm",
                   "A metric thread of 1.25 mm depth and 12 threads in all",
                   "A metric bolt 12 mm long with a 1.25 mm thread depth",
                   "Screw threads (ISO 261 and ISO 965): M is the ISO metric thread, 12 the "
                   "nominal diameter in mm, and 1.25 the pitch in mm, a fine pitch (the coarse "
                   "pitch of M12 is 1.75 mm).\nKey words: metric thread, pitch, fine thread"},
                  {"What is a transition fit?",
                   "A fit that may give a small clearance or a small interference",
                   "A fit that always gives a large clearance between the parts",
                   "A fit that always gives a heavy interference between the parts",
                   "A fit that changes from clearance to interference as it warms",
                   "Limits and fits (ISO 286): where the tolerance zones of hole and shaft "
                   "overlap, any pair may have a little clearance or a little interference; such "
                   "fits, for example H7/k6, locate parts accurately and are assembled with light "
                   "pressure.\nKey words: transition fit, tolerance zones"},
                  {"What does property class 8.8 on the head of a metric bolt mean under ISO "
                   "898-1?",
                   "Tensile strength 800 MPa, yield 80 % of it",
                   "Diameter 8 mm and thread pitch 0.8 mm",
                   "Length 88 mm from under the head to the tip",
                   "Hardness 88 on the Rockwell B scale",
                   "ISO 898-1: the first number is one-hundredth of the nominal tensile strength "
                   "in MPa and the second ten times the ratio of yield to tensile strength; a "
                   "replacement bolt must be of the same or higher class.\nKey words: property "
                   "class, bolt strength, ISO 898-1"},
                  {"A dimension is given as 50 mm +0.05/-0.02. What is its tolerance?", "0.07 mm",
                   "0.05 mm", "0.03 mm", "0.02 mm",
                   "Limits and fits: the upper limit is 50.05 mm and the lower 49.98 mm; the "
                   "tolerance is the difference between them, 0.07 mm.\nKey words: tolerance, "
                   "limits, deviation"},
              }},
             {"Emergency and temporary repairs",
              "Methods for safe emergency or temporary repairs",
              {},
              {
                  {"A sea-water pipe in the engine room develops a small pinhole leak at sea. "
                   "What is a suitable temporary repair?",
                   "Isolate it, clean the pipe and fit a repair clamp with a rubber insert",
                   "Weld over the leak at once while the pipe is still full of sea water",
                   "Wrap the pipe with insulating tape while the pump is still running",
                   "Leave it running and put a drip tray under the pipe until the next port",
                   "Temporary repairs: with the pressure off, a pipe clamp over a rubber pad, or "
                   "an epoxy and glass-fibre wrap, makes a tight temporary repair; it is recorded "
                   "and reported so that the pipe is renewed permanently.\nKey words: pipe clamp, "
                   "pinhole leak, temporary repair"},
                  {"The leak alarm of a jacketed high-pressure fuel pipe to an injector sounds. "
                   "What is the proper repair?",
                   "The pipe is renewed with a spare, that cylinder cut out meanwhile",
                   "The outer jacket is wrapped with tape until the ship reaches the next port",
                   "The leak is sealed with epoxy putty while the engine keeps running",
                   "The jacket drain is plugged so that the leaking fuel stays inside",
                   "SOLAS chapter II-2 regulation 4.2.2.5.2: external high-pressure fuel lines "
                   "are jacketed, with collection of leaks and an alarm; a high-pressure pipe is "
                   "never patched, since a spray on hot surfaces causes fires, so the engine is "
                   "stopped or the unit cut out and a spare fitted.\nKey words: high-pressure "
                   "fuel pipe, jacketed pipe, leak alarm"},
                  {"A cast-iron pump casing has a crack. Which repair on board avoids the heat of "
                   "welding?",
                   "Metal stitching across the crack", "Arc welding with mild steel electrodes",
                   "Oxy-acetylene welding without preheat",
                   "Brazing with a silver-alloy filler rod",
                   "Repair processes: cast iron is brittle and cracks again when welded without "
                   "careful preheat and slow cooling; cold metal stitching, with drilled and "
                   "tapped keys across the crack, or an epoxy repair compound, restores it "
                   "without heat.\nKey words: metal stitching, cast iron, cold repair"},
                  {"How does a cement box stop a leak in the shell plating?",
                   "Quick-setting cement fills a box built over it, with a pipe to drain water "
                   "until it sets",
                   "Cement is pumped into the double bottom until it fills the whole tank around "
                   "the leak",
                   "A steel box is welded over the leak and left empty, so that air pressure "
                   "holds the water",
                   "Dry cement powder is packed into the hole from outside the hull by a diver at "
                   "anchor",
                   "Damage control: a box of planks or steel is built around the leak, a drain "
                   "pipe lets water out while quick-setting cement is poured, and the pipe is "
                   "plugged once the cement has set; a permanent repair follows in dry dock.\nKey "
                   "words: cement box, shell leak, temporary repair"},
                  {"A tube of a shell-and-tube sea-water cooler leaks. What is the usual "
                   "temporary repair?",
                   "Both ends of the tube plugged with tapered plugs",
                   "The leaking end of the tube plugged with a cork",
                   "The tube filled with epoxy resin through one end",
                   "The cooler run with the sea-water outlet throttled",
                   "Heat exchanger repairs: plugging both ends isolates the tube; the number "
                   "plugged is recorded and limited (makers often allow up to about 10 %) since "
                   "each one lowers the cooling surface and raises the velocity in the rest.\nKey "
                   "words: tube plugging, cooler, tapered plug"},
                  {"After a temporary repair of a defect that affects the ship's safety, what "
                   "does SOLAS chapter I regulation 11 require?",
                   "The defect is reported to the Administration or the certificate's issuer",
                   "Nothing further, provided the repair is entered in the engine-room log",
                   "Only the owner is told, at the end of the voyage, with the repair bill",
                   "Class is told only if the repair fails before the next port is reached",
                   "SOLAS chapter I regulation 11(c): whenever an accident occurs or a defect is "
                   "discovered that affects the ship's safety, the master or owner reports at the "
                   "earliest opportunity to the Administration, surveyor or recognized "
                   "organization, which decides whether a survey is needed.\nKey words: temporary "
                   "repair, report, SOLAS I/11"},
                  {"A hot steam flange joint is leaking. Why are its bolts not tightened while "
                   "the line is under pressure?",
                   "A stud can fail or the gasket blow out, releasing steam",
                   "The steam would cool the bolts so that they cannot then be tightened",
                   "The tightening would raise the steam pressure above the safety valve",
                   "The line would have to be drained first to make the bolts reachable",
                   "Repair safety (permit to work under ISM Code section 7): tightening a loaded "
                   "joint can overstress studs already near their limit; the line is isolated, "
                   "depressurised and drained, and the joint remade.\nKey words: steam leak, live "
                   "joint, isolation"},
              }},
             {"Safety with tools",
              "Safety measures for a safe working environment and for using hand tools, machine "
              "tools and measuring instruments",
              {},
              {
                  {"Why is the chuck key never left in the chuck of a lathe?",
                   "It is thrown out violently when the spindle starts",
                   "It wears the jaws unevenly while the lathe runs",
                   "It stops the chuck from gripping the work evenly",
                   "It upsets the balance and causes poor surface finish",
                   "Machine tool safety: a key left in the chuck becomes a missile at start-up; "
                   "many lathes have spring-ejecting keys or interlocked guards for this "
                   "reason.\nKey words: chuck key, lathe safety"},
                  {"Why is work on a pillar drill clamped in a vice or to the table rather than "
                   "held by hand?",
                   "The drill can grab the work and spin it, especially as it breaks through",
                   "The hand would warm the work and change the size of the hole being drilled",
                   "The clamp lets the drill run faster than would be safe with hand-held work",
                   "The work would otherwise be drilled at the wrong angle to the table surface",
                   "Machine tool safety: as the drill breaks through, it tends to grab and spin "
                   "the work, which can injure the hand holding it; work is clamped, and gloves "
                   "are not worn near rotating spindles.\nKey words: pillar drill, clamping, "
                   "breakthrough"},
                  {"Why is a chisel whose head has mushroomed ground back before it is used?",
                   "Chips from the burred head can fly off when it is struck",
                   "The mushroomed head makes the cutting edge go blunt quickly",
                   "The burred head makes the chisel cut at the wrong angle",
                   "The mushroomed head is too soft to transmit the blows",
                   "Hand tool safety (Code of Safe Working Practices for Merchant Seafarers): the "
                   "work-hardened burr on a struck tool cracks and sends sharp fragments flying; "
                   "heads are dressed and eye protection worn.\nKey words: chisel, mushroomed "
                   "head, flying fragments"},
                  {"Why are portable electric tools used inside a double-bottom tank supplied at "
                   "reduced voltage or through a residual current device?",
                   "The wet, conductive steel space makes electric shock more likely and severe",
                   "The tank's steel walls reduce the power that reaches the tool's motor",
                   "The tools run faster at reduced voltage and cut the steel more cleanly",
                   "The tank's atmosphere is always flammable, and low voltage cannot ignite it",
                   "Electrical safety (Code of Safe Working Practices for Merchant Seafarers): in "
                   "confined, damp steel spaces the body is in good contact with earth, so "
                   "low-voltage or battery tools, or an RCD, limit the shock; leads are checked "
                   "before use.\nKey words: portable tools, reduced voltage, RCD"},
                  {"Why does the engineer stand clear of the hoses and fittings of a hydraulic "
                   "bolt-tensioning tool while it is pressurised?",
                   "A burst releases an oil jet that can pierce the skin",
                   "The hoses give off heat that can burn anyone standing near them",
                   "The pump makes a noise that can damage hearing at close range",
                   "The oil mist from the fittings is toxic if breathed for a moment",
                   "Tool safety (maker's instructions; Code of Safe Working Practices for "
                   "Merchant Seafarers): at pressures of up to about 1,500 bar an oil jet injects "
                   "oil under the skin and a failed fitting or stud becomes a missile; hoses are "
                   "checked and people kept out of line.\nKey words: hydraulic tools, injection "
                   "injury, high pressure"},
                  {"Why are oxygen cylinder valves and regulators kept free of oil and grease?",
                   "Oil can ignite violently in high-pressure oxygen",
                   "Oil makes the valve threads slip so that it cannot be closed",
                   "Oil blocks the regulator's gauge so that it reads too low",
                   "Oil mixes with the oxygen and makes the flame too cool",
                   "Gas welding safety (Code of Safe Working Practices for Merchant Seafarers): "
                   "oil and grease burn fiercely or explode in pure oxygen under pressure, so "
                   "fittings are never lubricated and are handled with clean hands and "
                   "gloves.\nKey words: oxygen, oil, ignition"},
                  {"Why is compressed air never used to blow dust off clothing or skin?",
                   "Air forced through the skin or into the eyes can injure",
                   "The air is too cold and gives the skin frostbite in a few seconds",
                   "The dust becomes electrically charged and gives an electric shock",
                   "The air pressure tears the clothing, which then catches in machines",
                   "Tool safety (Code of Safe Working Practices for Merchant Seafarers): "
                   "compressed air can penetrate skin, enter the bloodstream or body openings and "
                   "drive particles into the eyes; brushes or vacuum cleaners are used "
                   "instead.\nKey words: compressed air, injury, cleaning"},
              }},
             {"Measuring instruments",
              "Using measuring instruments: micrometers, vernier callipers, gauges, units",
              {"eng.micrometer", "eng.vernier", "eng.inch_mm"},
              {
                  {"Why is the ratchet of a micrometer used when a reading is taken?",
                   "It applies the same light measuring force every time",
                   "It locks the spindle so that the reading cannot change",
                   "It sets the micrometer to zero before each measurement",
                   "It moves the spindle faster towards the work to save time",
                   "Measuring instruments: turning the thimble directly lets the user squeeze the "
                   "work harder on some readings than others; the ratchet slips at a set torque "
                   "so that readings are repeatable.\nKey words: micrometer, ratchet, measuring "
                   "force"},
                  {"What is a dial test indicator used for when a shaft is checked between "
                   "centres?",
                   "To measure its run-out as it is turned",
                   "To measure its diameter at each bearing",
                   "To measure the hardness of its surface", "To measure the pitch of its threads",
                   "Measuring instruments: the indicator's plunger rests on the surface, and the "
                   "swing of the needle as the shaft is turned shows eccentricity or bending, "
                   "read in hundredths of a millimetre.\nKey words: dial gauge, run-out, shaft"},
                  {"Why are precise measurements taken with the part and the instrument at the "
                   "same temperature?",
                   "Both expand with heat, so a difference gives a false reading",
                   "The instrument's scale becomes hard to read when it is warm",
                   "The part's surface becomes too soft to measure when it is warm",
                   "A warm part is softer, so the instrument presses into it",
                   "Measuring instruments: steel expands about 0.012 mm per metre per degree; a "
                   "hot part measured with a cold instrument reads large, so parts are let cool "
                   "or readings corrected, and the instrument is not held in the hand longer than "
                   "needed.\nKey words: thermal expansion, measurement, temperature"},
                  {"Which jaws of a vernier calliper measure the inside diameter of a bore?",
                   "The small upper jaws, pointing outwards",
                   "The large lower jaws, pointing inwards", "The depth rod at the end of the beam",
                   "The step at the end of the sliding jaw",
                   "Measuring instruments: the lower jaws take outside dimensions, the upper "
                   "(inside) jaws bore diameters, the depth rod depths and the step steps; the "
                   "reading is taken with the jaws square to the bore.\nKey words: vernier "
                   "calliper, inside jaws, bore"},
                  {"What is a telescopic gauge used for?",
                   "To transfer a bore's size, to be read with a micrometer",
                   "To measure the depth of a blind hole directly from its scale",
                   "To check the flatness of a cylinder cover's joint face",
                   "To measure the pitch of a thread by setting it in the grooves",
                   "Measuring instruments: the spring-loaded plungers are locked at the bore size "
                   "and the gauge is measured across with an outside micrometer; feel and "
                   "squareness decide the accuracy.\nKey words: telescopic gauge, bore, "
                   "micrometer"},
                  {"How is the flatness of a cylinder cover's joint face checked on board?",
                   "With a straight edge and feeler gauges",
                   "With a vernier calliper across the face at several places",
                   "With a micrometer at the centre and at the edge of the face",
                   "With a dial gauge on the cover while the engine is turned",
                   "Measuring instruments: a straight edge laid across the face in several "
                   "directions, with feeler gauges under it, or the blue contact pattern on a "
                   "surface plate, shows high and low spots before the face is lapped or "
                   "machined.\nKey words: flatness, straight edge, marking blue"},
                  {"Why is a micrometer checked with its setting standard before use?",
                   "To find and correct any zero error", "To warm it to the work's temperature",
                   "To oil its spindle threads for use", "To set its ratchet to a higher force",
                   "Measuring instruments: wear, dirt or a knock can shift the zero; closing on a "
                   "setting standard of known size shows the error, which is adjusted out or "
                   "allowed for.\nKey words: micrometer, zero error, setting standard"},
              }},
             {"Machine tools",
              "Using machine tools: lathe, drilling machine, tapping",
              {"eng.lathe", "eng.tap_drill"},
              {
                  {"When a long shaft is turned between the chuck and the tailstock of a lathe, "
                   "what does the tailstock centre do?",
                   "It supports the free end so that the shaft does not bend away",
                   "It drives the shaft round at the same speed as the lathe's chuck",
                   "It feeds the cutting tool along the shaft at the chosen rate",
                   "It sets the depth of cut by moving the shaft towards the tool",
                   "Lathe work: long work held only in the chuck deflects under the cutting force "
                   "and chatters; the tailstock centre, or a steady for very long work, supports "
                   "the free end.\nKey words: tailstock, centre, deflection"},
                  {"When a thread is cut on a lathe, what moves the saddle along the work?",
                   "The lead screw, through the engaged half-nut",
                   "The feed shaft, through the apron's friction clutch",
                   "The tailstock hand wheel, turned at steady speed",
                   "The cross-slide screw, turned by hand at each pass",
                   "Lathe work: for screw cutting the lead screw is geared to the spindle so that "
                   "the saddle moves exactly one pitch per revolution of the work; the half-nut "
                   "engages it, while the feed shaft drives ordinary turning feeds.\nKey words: "
                   "lead screw, half-nut, screw cutting"},
                  {"Why is cutting fluid used when drilling and turning steel?",
                   "It cools and lubricates the cut, so tools last longer",
                   "It softens the steel ahead of the tool, so that less power is needed to cut",
                   "It hardens the surface of the work as it is being cut by the tool",
                   "It stops the chips from forming, so that the cut is continuous",
                   "Machining: most of the heat of cutting goes into the chip and tool; the fluid "
                   "carries it away, reduces friction at the cutting edge and washes chips "
                   "clear.\nKey words: cutting fluid, tool life, machining"},
                  {"Why is the spindle speed of a drilling machine reduced for a larger drill?",
                   "To keep the cutting speed at the drill's edge right",
                   "To give the larger drill more torque by raising its cutting speed",
                   "To stop the drill chuck from loosening on the tapered spindle",
                   "To keep the drill from wandering off the centre-punch mark",
                   "Machining: cutting speed is π × diameter × revolutions, so a larger drill at "
                   "the same speed cuts faster at its edge, overheats and blunts; speeds are "
                   "taken from tables for the material.\nKey words: cutting speed, drill size, "
                   "spindle speed"},
                  {"Why is a centre-punch mark made before a hole is drilled?",
                   "It locates the drill point so that it does not wander",
                   "It hardens the metal so that the hole has a clean edge",
                   "It marks the depth to which the hole is to be drilled",
                   "It relieves the stress in the metal before drilling",
                   "Machining practice: the point of a twist drill skids on a flat surface; a "
                   "punch mark, and for large holes a pilot hole, starts it in the right "
                   "place.\nKey words: centre punch, marking out, drilling"},
                  {"Why is a lathe cutting tool set at the centre height of the work?",
                   "So that it cuts at its designed angles and leaves no pip",
                   "So that the tool wears evenly on both its top and front faces",
                   "So that the lathe can run faster without the work chattering",
                   "So that the cut chips fall away from the operator to the back",
                   "Lathe work: a tool above centre rubs and one below digs in; either leaves a "
                   "pip at the centre when facing. The height is set against the tailstock centre "
                   "or a gauge.\nKey words: centre height, lathe tool, facing"},
                  {"How is swarf removed from a lathe or drilling machine?",
                   "With a brush or hook, the machine stopped",
                   "By hand, once the swarf has cooled down a little",
                   "With compressed air blown across the machine",
                   "By running the machine faster to throw it off",
                   "Machine tool safety (Code of Safe Working Practices for Merchant Seafarers): "
                   "swarf is sharp and hot and can wrap round a turning spindle; compressed air "
                   "throws chips into eyes. Brushes, hooks and a stopped machine are used.\nKey "
                   "words: swarf, machine safety"},
              }},
             {"Hand tools",
              "Using hand tools: spanners, torque wrenches, files, saws",
              {"eng.torque", "engf.workshop"},
              {
                  {"Why is a click-type torque wrench set back to its lowest setting after use?",
                   "So that its spring does not take a set and lose accuracy",
                   "So that it cannot be used by mistake as an ordinary spanner",
                   "So that its ratchet does not wear while it is in store",
                   "So that its scale can be read more easily next time",
                   "Hand tools: the wrench's spring held compressed for long periods weakens and "
                   "the wrench then under-tightens; wrenches are also calibrated at intervals and "
                   "not used to loosen nuts.\nKey words: torque wrench, spring, calibration"},
                  {"Why is a ring spanner preferred to an open-ended spanner on a tight nut?",
                   "It grips all six corners, so it is less likely to slip",
                   "It is longer than an open-ended spanner, so it always gives more torque",
                   "It is made of softer steel, so it does not damage the nut's surface",
                   "It fits nuts of several sizes, so the right size need not be found",
                   "Hand tools: an open-ended spanner bears on two flats only and spreads under "
                   "load; a ring spanner or socket spreads the load round the nut. Extension "
                   "tubes on spanners are not used.\nKey words: ring spanner, open-ended spanner, "
                   "rounding"},
                  {"Why is a file never used without its handle?",
                   "The pointed tang can be driven into the hand",
                   "The file cuts only when pushed through a handle",
                   "The handle keeps the file's teeth from clogging",
                   "The handle balances the file so that it cuts straight",
                   "Hand tool safety (Code of Safe Working Practices for Merchant Seafarers): the "
                   "tang is sharp, and if the file catches, it can pierce the palm or wrist; "
                   "handles are checked for splits and fitted firmly.\nKey words: file, tang, "
                   "handle"},
                  {"Why is a hammer whose head is loose on its shaft not used?",
                   "The head can fly off and injure someone",
                   "The hammer strikes with too little force",
                   "The shaft can split and splinter the hand",
                   "The head marks the work more than usual",
                   "Hand tool safety (Code of Safe Working Practices for Merchant Seafarers): "
                   "tools are inspected before use; a loose head is refitted with a proper wedge "
                   "or the hammer withdrawn, never soaked or taped.\nKey words: hammer, loose "
                   "head, inspection"},
                  {"Why are tools with insulated handles to IEC 60900 used when working near live "
                   "low-voltage parts?",
                   "Their insulation is rated and tested against accidental contact",
                   "Their insulation lets them be used on high-voltage conductors while live",
                   "Their insulation makes it unnecessary to isolate the circuit before work",
                   "Their insulation stops the tool from being magnetised by the current",
                   "Electrical tool safety: IEC 60900 tools are rated for 1,000 V AC and "
                   "individually tested; they reduce the risk during unavoidable work near live "
                   "parts but do not replace isolation, and damaged insulation means the tool is "
                   "withdrawn.\nKey words: insulated tools, IEC 60900, live work"},
                  {"Why is a pipe wrench not used on the nuts of machinery?",
                   "Its teeth damage the flats and it can slip",
                   "It cannot be turned in both directions",
                   "It applies too little torque to the nut",
                   "It is only allowed on copper pipework",
                   "Hand tools: a pipe wrench grips round work with hardened teeth; on a nut it "
                   "damages the corners so that the proper spanner no longer fits, and it may "
                   "slip and injure the hand.\nKey words: pipe wrench, nuts, spanner"},
              }},
             {"Sealants and packings",
              "Using the various types of sealants and packings",
              {},
              {
                  {"When a pump gland is repacked with cut rings, how are the joints of the rings "
                   "arranged?",
                   "Staggered around the shaft, so that no two joints line up",
                   "All in line at the top, so that leaks can be seen at once",
                   "All in line at the bottom, so that leak-off drains away",
                   "Staggered, with the lantern ring placed at the outer end",
                   "Gland packing practice: joints in line would make a leak path; each ring is "
                   "seated in turn with its joint staggered (often by 90° to 120°), the lantern "
                   "ring lined up with its supply, and the gland nuts tightened evenly and "
                   "lightly.\nKey words: gland packing, staggered joints, lantern ring"},
                  {"Why must a pump with a mechanical shaft seal never be run dry?",
                   "Without a liquid film, the seal faces overheat and crack or score",
                   "Without a liquid film, the seal springs lose their tension for good",
                   "Without a liquid film, the shaft sleeve expands and seizes the impeller",
                   "Without a liquid film, the motor overloads and its breaker trips",
                   "Mechanical seals: the lapped faces run on a thin film of the pumped liquid, "
                   "which lubricates and cools them; dry running destroys the faces in seconds, "
                   "so the pump is filled and vented before start.\nKey words: mechanical seal, "
                   "dry running, seal faces"},
                  {"Why must the material of a replacement O-ring suit the fluid and temperature?",
                   "The wrong elastomer can swell, harden or break down",
                   "The wrong elastomer changes colour, which hides leaks from view",
                   "The wrong elastomer is always too small for the groove it fits",
                   "The wrong elastomer conducts heat, which overheats the fluid",
                   "Seals: elastomers differ in their resistance to oils, fuels, water, steam and "
                   "temperature, for example nitrile for mineral oils and fluorocarbon for higher "
                   "temperatures; a wrong one fails early, so the maker's part is used.\nKey "
                   "words: O-ring, elastomer, compatibility"},
                  {"How does an anaerobic thread-locking compound cure?",
                   "In the absence of air, in contact with the metal of the joint",
                   "In contact with air, once the joint has been left open to dry",
                   "When heated to about 200 °C by the machine in service",
                   "When mixed with a separate hardener just before it is applied",
                   "Sealants: anaerobic compounds stay liquid in air and harden when air is "
                   "excluded between close-fitting metal surfaces, locking and sealing threads; "
                   "grades differ in strength, and high-strength grades need heat to undo.\nKey "
                   "words: anaerobic, thread locker, curing"},
                  {"Under SOLAS chapter II-1 regulation 3-5, may a spare gasket containing "
                   "asbestos found in the store be fitted on board?",
                   "No: new installation of materials containing asbestos is prohibited",
                   "Yes: asbestos is allowed in gaskets for steam and hot oil services",
                   "Yes: spares already on board may be fitted until the stock is used up",
                   "Yes: if the chief engineer records it in the engine-room log book",
                   "SOLAS chapter II-1 regulation 3-5: since 1 January 2011 new installation of "
                   "materials containing asbestos is prohibited on all ships, without exception; "
                   "suspect spares are quarantined and landed.\nKey words: asbestos, gasket, "
                   "SOLAS II-1/3-5"},
                  {"Why is a new gasket fitted each time a flange joint is broken?",
                   "A used gasket has taken a permanent set and will not seal",
                   "A used gasket has stuck to one flange and cannot be lifted",
                   "A used gasket has shrunk by drying and no longer fits the bolts",
                   "A used gasket has become harder, which would crack the flanges",
                   "Gaskets: compressed fibre and similar gaskets deform to fill the flange "
                   "surfaces and lose their recovery; reused, they leak. Flanges are cleaned and "
                   "the right gasket material for the fluid and temperature is used.\nKey words: "
                   "gasket, permanent set, flange joint"},
                  {"In which direction is PTFE tape wound on to a right-hand male thread?",
                   "Clockwise as seen from the thread's end, so it does not unwind",
                   "Anticlockwise as seen from the thread's end, so it bunches up",
                   "Along the thread's axis, in strips laid side by side",
                   "In either direction, since the tape cannot unwind",
                   "Sealants: wound clockwise when viewed from the end of a right-hand thread, "
                   "the tape is dragged tighter, not unwound, as the mating part turns over it; "
                   "the first thread is left bare "
                   "so that tape does not enter the system.\nKey words: PTFE tape, thread sealing"},
              }},
         }},
        // F3-C9 "Maintenance and repair of shipboard machinery and equipment": the table's
        // competence of that name.
        {"engoptc9",
         "A-III/1",
         {"engmanc7", "engmanc8"},
         {
             {"Safe isolation for maintenance",
              "Safety measures for repair and maintenance, including safe isolation of machinery "
              "and equipment before work",
              {},
              {
                  {"A sea-water pump is to be opened up. After its valves are shut and its motor "
                   "isolated, what shows that the casing can safely be opened?",
                   "The casing drain, once opened, empties and then stays dry, with zero pressure",
                   "The motor's running lamp on the switchboard has gone out since it was stopped",
                   "The suction valve hand wheel is hard to turn, so the valve must be tight",
                   "The pressure gauge on the discharge side reads the same as before the stop",
                   "Safe isolation for maintenance: valves can pass; draining the casing and "
                   "watching that no more water flows proves the isolation holds before the bolts "
                   "are slackened. The valves and breaker are locked and tagged under the "
                   "permit.\nKey words: isolation, drain, proving isolation"},
                  {"What is double block and bleed isolation of a pipeline?",
                   "Two closed valves in series, with a vented drain open between them",
                   "Two open valves in parallel, with a drain between them kept closed",
                   "One closed valve, with a drain upstream of it that is bled twice a watch",
                   "One blank flange fitted, with the line bled by slackening its bolts",
                   "Isolation practice: if the first valve leaks, the fluid escapes at the open "
                   "bleed instead of passing the second valve to the work; it is used for fuel, "
                   "steam and other hazardous services, and the bleed shows any leakage.\nKey "
                   "words: double block and bleed, isolation"},
                  {"Work is to be done inside the main engine crankcase. What is done with the "
                   "starting air system?",
                   "The main starting air valve is shut and locked and the lines vented",
                   "The starting air receivers are topped up so that the engine can be turned",
                   "The starting air valves of the cylinders are greased and left in place",
                   "The starting air system is left in service for a quick start if needed",
                   "Main engine safety (maker's instructions; permit to work): besides engaging "
                   "the turning gear, whose interlock blocks starting, the air supply is closed "
                   "and the pipes vented so that no stored air can turn the engine while people "
                   "are inside.\nKey words: starting air, crankcase entry, isolation"},
                  {"Before a hydraulic system with an accumulator is opened, what is done?",
                   "The accumulator's pressure is released until the gauge shows zero",
                   "The accumulator is filled to its full pressure to hold the oil back",
                   "The pump is stopped, which empties the accumulator automatically",
                   "The accumulator's gas side is opened to the air to let the gas out",
                   "Stored energy: an accumulator keeps the system pressurised after the pump "
                   "stops; it is discharged through its dump valve to tank and zero pressure "
                   "confirmed before any fitting is slackened.\nKey words: accumulator, stored "
                   "energy, hydraulic isolation"},
                  {"One of two boilers with a common blow-down line is to be entered while the "
                   "other is steaming. Why are its blow-down, feed and steam valves locked shut?",
                   "Steam or hot water from the working boiler could enter through them",
                   "The boiler being entered would drain its remaining water through the shared "
                   "lines",
                   "The working boiler would lose pressure if the valves were left open",
                   "The shared lines would freeze while the boiler stood cold and empty",
                   "Boiler entry (enclosed space procedures under IMO resolution A.1203(33)): "
                   "common blow-down, feed and steam lines can scald a person inside if a valve "
                   "is opened or passes, so they are shut, locked, tagged or blanked and the "
                   "space ventilated and tested.\nKey words: boiler entry, common blow-down, "
                   "isolation"},
              }},
             {"Basic mechanical knowledge",
              "Appropriate basic mechanical knowledge and skills",
              {"eng.torque"},
              {
                  {"Why are tab washers, split pins or locking wire fitted to nuts on running "
                   "machinery?",
                   "To stop the nuts working loose under vibration",
                   "To let the nuts be tightened with less torque",
                   "To seal the threads against oil leaking out",
                   "To show that the nuts have been tightened once",
                   "Mechanical practice: vibration and changing loads can loosen nuts; positive "
                   "locking devices prevent it and are renewed, not reused, at reassembly.\nKey "
                   "words: locking devices, split pin, tab washer"},
                  {"Why are large main engine studs tightened with hydraulic jacks rather than a "
                   "spanner?",
                   "The jack gives an accurate, even pre-tension without thread friction",
                   "The jack lets a single person tighten the nut to any tension he likes",
                   "The jack heats the stud slightly so that it grips the nut more firmly",
                   "The jack makes the stud permanently longer, which locks the nut in place",
                   "Bolt tensioning: the jack stretches the stud by a known pressure, the nut is "
                   "run down and the pressure released, so the pre-tension does not depend on "
                   "friction at the threads and nut face as a torque does.\nKey words: hydraulic "
                   "tensioning, pre-tension, studs"},
                  {"What does a feather key between a shaft and a hub do?",
                   "It transmits the torque between them", "It locates the hub against end float",
                   "It seals the joint against leakage", "It centres the hub on the shaft",
                   "Mechanical components: the key fits in keyways in both shaft and hub and "
                   "carries the torque in shear; axial location comes from shoulders, nuts or set "
                   "screws.\nKey words: key, keyway, torque"},
              }},
             {"Dismantling, adjustment and reassembly",
              "Maintenance and repair: dismantling, adjusting and reassembling machinery and "
              "equipment",
              {"eng.maintenance"},
              {
                  {"When a ball bearing with an interference fit on the shaft is removed, where "
                   "does the puller apply its force?",
                   "On the inner ring, so that no force passes through the balls",
                   "On the outer ring, since it gives the puller jaws a better grip",
                   "On the cage, since it holds the balls together as one unit",
                   "On the shaft end only, pushing it out of the bearing by hammer",
                   "Maintenance practice: force through the rolling elements brinells the races; "
                   "the puller acts on the ring with the interference fit, here the inner ring, "
                   "and a bearing to be re-used is handled with care.\nKey words: bearing puller, "
                   "inner ring, dismantling"},
                  {"Why are match marks made on parts before they are dismantled?",
                   "So that they go back in the same position and way round",
                   "So that the maker can trace them under the guarantee",
                   "So that worn parts can be told from spares in the store",
                   "So that the class surveyor can see they have been opened",
                   "Maintenance practice: parts that have run in together, such as bearing caps, "
                   "gear meshes and couplings, must be refitted as before to keep their alignment "
                   "and fit.\nKey words: match marks, reassembly"},
                  {"A pump has been reassembled after overhaul. Why is it turned by hand before "
                   "it is started?",
                   "To check that it turns freely, without binding or rubbing",
                   "To fill its casing with the liquid before the motor is started",
                   "To bed in its new bearings under light load before the start",
                   "To set its impeller clearance by feel with the casing closed",
                   "Maintenance practice: turning by hand shows a misaligned coupling, a rubbing "
                   "impeller or a tight seal before the motor can do damage; the rotation "
                   "direction is then checked on the first start.\nKey words: turning by hand, "
                   "reassembly, free rotation"},
                  {"Why are the nuts of a cover or flange slackened a little at a time in a cross "
                   "pattern before they are removed?",
                   "So the load is released evenly and the part not distorted",
                   "So that the nuts can be reused without any further inspection",
                   "So that the gasket stays stuck to both faces for refitting",
                   "So that the studs stay in tension and do not fall out",
                   "Maintenance practice: releasing one side first throws the load on to the "
                   "remaining nuts and can bend the part or let it jump if under pressure or "
                   "spring load; even slackening avoids both.\nKey words: slackening sequence, "
                   "distortion, dismantling"},
              }},
             {"Specialised tools and measuring instruments",
              "Using appropriate specialised tools and measuring instruments",
              {"eng.micrometer", "engf.workshop"}},
             {"Design and materials of equipment",
              "Design characteristics and selection of materials in the construction of "
              "equipment",
              {},
              {
                  {"Why are many ship propellers cast in nickel-aluminium bronze?",
                   "It is strong and resists sea-water corrosion and cavitation",
                   "It is the lightest alloy that can be cast in one piece of that size",
                   "It is magnetic, so it keeps marine growth off the propeller blades",
                   "It is soft enough for damaged blades to be straightened by hammer",
                   "Materials of equipment: nickel-aluminium bronze combines strength, "
                   "castability and good resistance to corrosion, corrosion fatigue and "
                   "cavitation erosion in sea water, which suits highly loaded propellers.\nKey "
                   "words: propeller, nickel-aluminium bronze"},
                  {"Why are cylinder liners of diesel engines usually made of cast iron?",
                   "Its graphite helps lubrication and it resists wear and casts easily",
                   "It is stronger in tension than any forged steel of the same thickness",
                   "It does not expand when heated, so the liner keeps its size when hot",
                   "It resists corrosion so well that the liner needs no cooling water",
                   "Materials of equipment: the graphite in grey or alloyed cast iron acts as a "
                   "lubricant and holds oil, and the material wears well against piston rings; it "
                   "is also easy to cast in the required shape.\nKey words: cylinder liner, cast "
                   "iron, graphite"},
                  {"Why are expansion bellows fitted in the exhaust gas pipes of diesel engines?",
                   "To take up the thermal expansion of the hot pipes",
                   "To reduce the noise of the exhaust in the funnel",
                   "To collect the soot falling from the turbocharger",
                   "To let the exhaust gas cool before the boiler",
                   "Design of equipment: the exhaust pipe grows considerably as it heats; bellows "
                   "let it move without overloading the turbocharger casing and pipe supports, "
                   "and they are watched for cracks.\nKey words: expansion bellows, thermal "
                   "expansion, exhaust pipe"},
                  {"Why is the crown of a large two-stroke engine's piston made of heat-resistant "
                   "alloy steel?",
                   "It keeps its strength when hot and resists burning",
                   "It is lighter than aluminium and lowers the inertia forces",
                   "It is softer than the liner, so the liner does not wear",
                   "It conducts heat so poorly that it needs no cooling oil",
                   "Materials of equipment: the crown faces the combustion gases and full firing "
                   "pressure; a chromium-molybdenum steel keeps its strength when hot, and the "
                   "crown is cooled by oil or water. Burnt crowns are measured against wear "
                   "limits at overhauls.\nKey words: piston crown, alloy steel, high temperature"},
                  {"Why are the seats of many exhaust valves hard-faced with a cobalt or nickel "
                   "alloy such as Stellite?",
                   "To resist wear, hot corrosion and burning",
                   "To make the seats softer, so that they bed in more quickly",
                   "To insulate the valve so that it runs cooler than the gas",
                   "To lower the cost of the valve compared with plain steel",
                   "Materials of equipment: exhaust valve seats work hot in corrosive gas and are "
                   "hammered shut each cycle; hard-facing alloys keep their hardness when hot and "
                   "resist corrosion, so seats last longer between overhauls.\nKey words: exhaust "
                   "valve, Stellite, hard-facing"},
              }},
             {"Machinery drawings and handbooks",
              "Interpreting machinery drawings and handbooks",
              {},
              {
                  {"On a drawing in first-angle projection, the convention in ISO 128 drawings "
                   "used in Europe, where is the plan (top view) placed?",
                   "Below the front view", "Above the front view", "To the right of the front view",
                   "In place of the front view",
                   "Engineering drawing (ISO 128 and ISO 5456-2): in first-angle projection the "
                   "view from above is drawn below the front view; in third-angle projection it "
                   "is drawn above. The projection symbol in the title block says which is "
                   "used.\nKey words: first-angle projection, plan, views"},
                  {"On a machinery drawing, what does a thin dashed line show?",
                   "Hidden edges and outlines", "Centre lines and axes",
                   "Cutting planes of sections", "Visible edges and outlines",
                   "Engineering drawing (ISO 128): continuous thick lines are visible edges, thin "
                   "dashed lines hidden edges, thin long-dash dotted lines centre lines and axes, "
                   "and the cutting plane is a chain line thick at its ends.\nKey words: line "
                   "types, hidden detail, ISO 128"},
                  {"On a sectional view of a machinery drawing, what does the hatched area show?",
                   "The surfaces cut by the section plane", "The surfaces that are to be machined",
                   "The parts made of cast iron only", "The parts to be painted after fitting",
                   "Engineering drawing (ISO 128): hatching, usually thin lines at 45°, marks "
                   "where the cutting plane passes through material; adjacent parts are hatched "
                   "in different directions or spacings so that they can be told apart.\nKey "
                   "words: section, hatching"},
                  {"The maker's handbook gives a bearing clearance of 0.20 mm new and 0.35 mm "
                   "maximum. What does the engineer do if he measures 0.38 mm?",
                   "Renews the bearing shell, since the wear limit is exceeded",
                   "Refits it as it is, since 0.38 mm is near enough the 0.35 mm",
                   "Files the bearing cap to reduce the clearance to 0.20 mm",
                   "Refits it and checks the clearance again after a year",
                   "Machinery handbooks: the new value is the clearance as built and the maximum "
                   "is the wear limit beyond which the part is renewed; filing caps destroys the "
                   "bearing's fit. The reading is recorded for the trend.\nKey words: wear limit, "
                   "bearing clearance, maker's handbook"},
                  {"How does a detail drawing differ from an assembly drawing?",
                   "It shows one part with all its dimensions and tolerances",
                   "It shows all the parts fitted together with item numbers",
                   "It shows the pipes and valves of the system in diagram form",
                   "It shows the part in colour to show the materials used",
                   "Machinery drawings: the detail drawing gives everything needed to make or "
                   "check one part; the assembly drawing shows how parts fit together, with a "
                   "parts list, and is used for dismantling and ordering.\nKey words: detail "
                   "drawing, assembly drawing"},
              }},
             {"Piping, hydraulic and pneumatic diagrams",
              "Interpreting piping, hydraulic and pneumatic diagrams",
              {},
              {
                  {"In ISO 1219-1 fluid power symbols, how is a hydraulic pump's symbol told from "
                   "a pneumatic compressor's?",
                   "The triangle in the circle is filled for hydraulic and hollow for pneumatic",
                   "The triangle in the circle is hollow for hydraulic and filled for pneumatic",
                   "The circle is drawn with a double line for hydraulic and a single one for air",
                   "The hydraulic symbol is a square and the pneumatic symbol is a circle",
                   "ISO 1219-1: energy conversion units are circles; a solid triangle shows a "
                   "hydraulic flow and an open one a pneumatic flow, pointing outwards for pumps "
                   "and compressors and inwards for motors.\nKey words: ISO 1219, pump symbol, "
                   "hydraulic, pneumatic"},
                  {"In a hydraulic diagram, what does the designation 4/3 of a directional "
                   "control valve mean?",
                   "Four ports and three switching positions",
                   "Four positions and three ports in all",
                   "Four bar pilot pressure and three positions",
                   "Four solenoids and three return springs",
                   "ISO 1219-1: directional valves are named by ports and positions; each "
                   "position is a square showing the flow paths, the ports drawn on the square of "
                   "the position it holds at rest.\nKey words: 4/3 valve, ports, positions"},
                  {"A hydraulic cylinder is controlled by a 4/3 valve with a closed centre. What "
                   "happens when the valve is in its centre position?",
                   "All ports are blocked and the cylinder is held where it is",
                   "All ports are open to tank and the cylinder moves freely",
                   "The pump flows straight to tank, and the cylinder extends",
                   "Pressure goes to both sides, and the cylinder retracts",
                   "Hydraulic diagrams: the centre square of a closed-centre valve shows every "
                   "port blocked, so the oil in the cylinder is trapped and it holds its load "
                   "(apart from leakage); a tandem or open centre unloads the pump instead.\nKey "
                   "words: closed centre, 4/3 valve, holding"},
                  {"Under ISO 14726, which basic colour identifies pipes carrying fuel oil?",
                   "Brown", "Yellow", "Green", "Blue",
                   "ISO 14726 (identification colours for ships' piping): fuel is brown, "
                   "lubricating oil yellow, sea water green and fresh water blue; the colours let "
                   "the diagram be matched with the pipes on board.\nKey words: ISO 14726, pipe "
                   "colours, fuel oil"},
                  {"On a pneumatic diagram, what does the service unit marked FRL at the air "
                   "supply do?",
                   "It filters the air, regulates its pressure and adds lubricating oil",
                   "It fills the receiver, releases excess pressure and locks the supply",
                   "It freezes out water, reduces noise and limits the flow of the air",
                   "It feeds the air to each cylinder in turn, returning it to a line",
                   "Pneumatic systems (ISO 1219-1 symbols): the filter-regulator-lubricator unit "
                   "removes water and dirt, sets the working pressure and, where the equipment "
                   "needs it, adds an oil mist; control air for instruments is kept "
                   "oil-free.\nKey words: FRL, air preparation, pneumatics"},
              }},
         }},
        // F4-C10 "Ensure compliance with pollution-prevention requirements": the table's
        // competence of that name.
        {"engoptc10",
         "A-III/1",
         {"engmanc11"},
         {
             {"Precautions against pollution",
              "Precautions to prevent pollution of the marine environment (MARPOL Annexes I to "
              "VI)",
              {"reg.marpol"},
              {
                  {"Under MARPOL Annex IV, how far from the nearest land must a ship be to "
                   "discharge sewage that has been comminuted and disinfected by an approved "
                   "system (no approved sewage treatment plant fitted)?",
                   "More than 3 nautical miles", "More than 12 nautical miles",
                   "More than 25 nautical miles",
                   "Anywhere outside port limits, provided the ship is under way",
                   "MARPOL Annex IV regulation 11.1.1: comminuted and disinfected sewage may be "
                   "discharged more than 3 nautical miles from the nearest land; sewage that is "
                   "not comminuted or disinfected needs more than 12 nautical miles.\nKey words: "
                   "sewage, comminuted, disinfected, 3 nautical miles"},
                  {"Untreated sewage (neither comminuted nor disinfected) is held in the holding "
                   "tank. Under MARPOL Annex IV, on which condition may it be pumped overboard?",
                   "More than 12 nautical miles from land, en route at 4 knots or more, at a "
                   "moderate rate",
                   "More than 3 nautical miles from the nearest land, at any speed of the ship",
                   "More than 12 nautical miles from land, with the ship stopped so that it "
                   "disperses evenly",
                   "Never at sea: untreated sewage may only be landed to a port reception "
                   "facility ashore",
                   "MARPOL Annex IV regulation 11.1.1: sewage stored in holding tanks is "
                   "discharged at a moderate rate while the ship is en route at not less than 4 "
                   "knots, more than 12 nautical miles from the nearest land; moving and "
                   "distance give dilution.\nKey words: holding tank, 12 nautical miles, 4 "
                   "knots"},
                  {"Under MARPOL Annex V, where may plastics, such as synthetic ropes and "
                   "plastic garbage bags, be discharged into the sea?",
                   "Nowhere: discharge of all plastics into the sea is prohibited",
                   "More than 12 nautical miles from the nearest land, en route",
                   "More than 25 nautical miles from land, where they will sink",
                   "Outside special areas, after being shredded to pieces under 25 mm",
                   "MARPOL Annex V regulation 3.2: the discharge into the sea of all plastics, "
                   "including synthetic ropes, fishing nets and plastic garbage bags, is "
                   "prohibited everywhere; they are landed or incinerated.\nKey words: plastics, "
                   "garbage, prohibited"},
                  {"Under MARPOL Annex V, outside special areas, what is the least distance from "
                   "the nearest land at which food waste comminuted to pass a 25 mm screen may be "
                   "discharged, with the ship en route?",
                   "3 nautical miles", "12 nautical miles", "25 nautical miles",
                   "No limit once the waste has been comminuted",
                   "MARPOL Annex V regulation 4.1: comminuted or ground food waste (passing a "
                   "screen with openings no greater than 25 mm) not less than 3 nautical miles "
                   "from the nearest land; other food waste not less than 12 nautical miles, the "
                   "ship en route and as far as practicable from land.\nKey words: food waste, "
                   "comminuted, 25 mm"},
                  {"An engineer repairs a refrigeration unit charged with an ozone-depleting "
                   "refrigerant. What does MARPOL Annex VI regulation 12 prohibit?",
                   "Deliberate emissions of the refrigerant, including venting it during "
                   "servicing",
                   "Recovering the refrigerant into a cylinder before opening the system",
                   "Recording the refrigerant recharged in the ozone-depleting substances "
                   "record book",
                   "Landing the recovered refrigerant to a reception facility for disposal",
                   "MARPOL Annex VI regulation 12.2: any deliberate emission of ozone-depleting "
                   "substances is prohibited, including emissions while maintaining, servicing, "
                   "repairing or disposing of systems; only minimal releases during recapture or "
                   "recycling are excepted.\nKey words: ozone-depleting substances, deliberate "
                   "emissions, refrigerant"},

                  {"Under MARPOL Annex V, may used cooking oil from the galley be discharged into "
                   "the sea?",
                   "No: its discharge into the sea is prohibited everywhere",
                   "Yes: outside special areas, if the ship is more than 12 miles from land",
                   "Yes: if it is mixed with food waste and comminuted before discharge",
                   "Yes: if it is first passed through the oily-water separator",
                   "MARPOL Annex V: cooking oil is garbage and none of the exceptions for "
                   "discharge apply to it, so it is kept for reception facilities; it must not go "
                   "to the bilges either, where it would load the oily-water separator.\nKey "
                   "words: cooking oil, garbage, MARPOL Annex V"},
                  {"Under MARPOL Annex I regulation 12, what connection may the piping from the "
                   "sludge tank have to the outside of the ship?",
                   "Only the standard discharge connection for reception facilities",
                   "An overboard valve that is sealed shut while the ship is in port",
                   "A direct overboard line through the oily-water separator's outlet",
                   "Any connection, provided it is recorded in the Oil Record Book",
                   "MARPOL Annex I regulation 12: sludge tank piping has no direct connection "
                   "overboard other than the standard discharge connection referred to in "
                   "regulation 13, and no interconnection with the bilge piping except common "
                   "lines leading to the standard connection.\nKey words: sludge tank, standard "
                   "discharge connection"},
                  {"Under MARPOL Annex I, may machinery-space bilge water processed to below 15 "
                   "ppm be discharged in the Antarctic area?",
                   "No: any discharge of oil or oily mixtures is prohibited there",
                   "Yes: if the ship is en route and the 15 ppm alarm is working",
                   "Yes: if the ship is more than 12 miles from the ice shelf",
                   "Yes: if the discharge is recorded in the Oil Record Book",
                   "MARPOL Annex I regulation 15: in the Antarctic area any discharge into the "
                   "sea of oil or oily mixtures from any ship is prohibited, so bilge water is "
                   "kept on board for a reception facility.\nKey words: Antarctic area, oily "
                   "mixtures, special area"},
                  {"Under MARPOL Annex VI regulation 14, what is recorded when the fuel is "
                   "changed over before entering an emission control area?",
                   "The compliant fuel in each tank, with date, time and position",
                   "The sulphur content of each tank, measured on board with a test kit",
                   "The name of the engineer who carried out the change, only",
                   "The engine's power and speed at the moment of the change",
                   "MARPOL Annex VI regulation 14: ships using separate fuels carry a written "
                   "changeover procedure, and the volume of low-sulphur fuel in each tank and the "
                   "date, time and position at completion are recorded in the logbook prescribed "
                   "by the Administration.\nKey words: fuel changeover, ECA, record"},
                  {"Under MARPOL Annex VI, may a ship without an approved exhaust gas cleaning "
                   "system carry fuel with more than 0.50 % sulphur for its own use?",
                   "No: carriage of such fuel for use is prohibited",
                   "Yes: if it is used only outside emission control areas",
                   "Yes: if it is kept in a sealed tank until the next port",
                   "Yes: if it is blended with distillate before it is used",
                   "MARPOL Annex VI regulation 14.1.3 (in force since 1 March 2020): "
                   "non-compliant fuel may not be carried for combustion purposes for propulsion "
                   "or operation on board unless the ship has an approved equivalent such as a "
                   "scrubber.\nKey words: carriage ban, sulphur, 0.50 %"},
                  {"A ship cannot obtain compliant fuel at its bunker port. What does MARPOL "
                   "Annex VI regulation 18 require?",
                   "The flag Administration and the next port are notified",
                   "Nothing, since the ship may then burn whatever fuel is available there",
                   "The ship stays in port until compliant fuel is delivered by the supplier",
                   "The master buys fuel elsewhere and records it only in the engine-room log",
                   "MARPOL Annex VI regulation 18.2: the ship provides a record of its efforts to "
                   "buy compliant fuel and notifies its Administration and the competent "
                   "authority of the destination port (a fuel oil non-availability report).\nKey "
                   "words: FONAR, non-availability, regulation 18"},
                  {"Under MARPOL Annex V, may ash from the ship's incinerator be discharged into "
                   "the sea?",
                   "No: incinerator ash is garbage whose discharge is prohibited",
                   "Yes: outside special areas, more than 12 miles from the nearest land",
                   "Yes: if it is mixed with food waste and comminuted before discharge",
                   "Yes: if it contains no plastic, at any distance from the land",
                   "MARPOL Annex V (2013 revision) and its implementation guidelines: incinerator "
                   "ashes are not among the garbage categories that may be discharged, and ash "
                   "from plastics is expressly prohibited, so ash is kept for reception "
                   "facilities and recorded.\nKey words: incinerator ash, garbage, MARPOL Annex V"},
                  {"Sludge and garbage are burnt in the incinerator at sea. Where is the "
                   "incineration of the garbage recorded?",
                   "In the Garbage Record Book, with date, time, position, category and amount",
                   "In the Oil Record Book Part I only, together with the sludge that was burnt",
                   "In the engine-room log only, since incineration is not a discharge to sea",
                   "Nowhere, since burning on board is not a disposal under MARPOL Annex V",
                   "MARPOL Annex V regulation 10: each discharge into the sea, delivery to "
                   "reception facilities and completed incineration is entered in the Garbage "
                   "Record Book; the sludge burnt is entered separately in the Oil Record "
                   "Book.\nKey words: Garbage Record Book, incineration, record"},
                  {"Does MARPOL Annex IV control the discharge of grey water from showers and "
                   "galley sinks?",
                   "No: grey water alone is not sewage under Annex IV",
                   "Yes: it may only be discharged through an approved sewage plant",
                   "Yes: it may only be discharged more than 12 miles from land",
                   "Yes: it must be kept in the sewage holding tank at all times",
                   "MARPOL Annex IV regulation 1: sewage means drainage from toilets, medical "
                   "premises and spaces with live animals, and other waste water mixed with "
                   "these; grey water alone is outside the Annex, though some ports and areas "
                   "regulate it.\nKey words: grey water, sewage definition, MARPOL Annex IV"},
                  {"Under MARPOL Annex I regulation 16, may a cargo ship of 20,000 GT carry "
                   "ballast water in her fuel oil tanks?",
                   "No, except where abnormal conditions make it necessary",
                   "Yes, provided the ballast water is exchanged in open sea before arrival",
                   "Yes, provided the tanks were cleaned and gas-freed before the ballasting",
                   "Yes, in any fuel tank, provided the quantity is entered in the log",
                   "MARPOL Annex I regulation 16: ships of 4,000 GT and above other than oil "
                   "tankers carry no ballast water in fuel oil tanks; if abnormal conditions make "
                   "it necessary, the oily ballast goes to reception facilities or through the 15 "
                   "ppm equipment and is recorded.\nKey words: ballast in fuel tanks, MARPOL "
                   "Annex I regulation 16"},
                  {"Which of these is a sulphur oxide emission control area under MARPOL Annex VI?",
                   "The North Sea", "The Red Sea", "The Persian Gulf", "The Black Sea",
                   "MARPOL Annex VI regulation 14 and Appendix VII: SOx ECAs include the Baltic "
                   "Sea, the North Sea, the North American and US Caribbean areas and, since 1 "
                   "May 2025, the Mediterranean; inside them fuel sulphur is limited to 0.10 % "
                   "m/m.\nKey words: emission control area, North Sea, sulphur"},
                  {"Under the BWM Convention regulation B-5, how are sediments from ballast tanks "
                   "disposed of?",
                   "As the ship's Ballast Water Management Plan sets out",
                   "Overboard at any time, since sediments are not ballast",
                   "Mixed with the sludge and burnt in the incinerator",
                   "Left in the tanks until the ship is finally scrapped",
                   "BWM Convention regulation B-5: ships remove and dispose of sediments in "
                   "accordance with their Ballast Water Management Plan, which normally sends "
                   "them to reception facilities; tank design should reduce their build-up.\nKey "
                   "words: sediments, BWM Convention, B-5"},
                  {"Under MARPOL Annex IV regulation 9, which equipment can meet a ship's sewage "
                   "system requirement?",
                   "A treatment plant, a comminuting and disinfecting system, or a holding tank",
                   "A grey water tank with a pump that discharges overboard whenever it is full",
                   "The oily-water separator, used for sewage when it is not needed for bilge "
                   "water",
                   "A direct overboard pipe from the toilets, if the ship is always at sea",
                   "MARPOL Annex IV regulation 9: ships to which the Annex applies have one of "
                   "these systems; the treatment plant and comminuting system are type-approved "
                   "and the holding tank sized for the ship's operation and crew.\nKey words: "
                   "sewage system, Annex IV, holding tank"},
                  {"What is a \"magic pipe\" in an engine room?",
                   "An illegal bypass sending oily waste overboard",
                   "A drain that returns clean oil from the separator to the service tank",
                   "A line that lets the bilge alarm be tested with clean water",
                   "A pipe that carries sewage to the treatment plant by gravity",
                   "MARPOL Annex I regulations 14 and 15: oily bilge water and sludge may only be "
                   "discharged within the conditions and through the approved equipment; bypasses "
                   "are criminal offences in many States, with heavy penalties for the officers "
                   "involved.\nKey words: magic pipe, illegal discharge, MARPOL Annex I"},
                  {"Under MARPOL Annex IV, which ships on international voyages need an "
                   "International Sewage Pollution Prevention Certificate?",
                   "Ships of 400 GT and above, and smaller ones certified for over 15 persons",
                   "Only passenger ships, whatever their size or the number of persons on board",
                   "Only ships of 10,000 GT and above that have a sewage treatment plant",
                   "All ships of any size, including those certified for fewer than 15 persons",
                   "MARPOL Annex IV regulations 2 and 5: the Annex applies to ships of 400 GT and "
                   "above and to ships under 400 GT certified to carry more than 15 persons; "
                   "after survey they receive the ISPP certificate.\nKey words: ISPP certificate, "
                   "Annex IV, application"},
                  {"Under MARPOL Annex I regulation 15, may a ship lying at anchor discharge "
                   "machinery-space bilge water processed to below 15 ppm?",
                   "No: the ship must be proceeding en route",
                   "Yes: the 15 ppm limit is the only condition",
                   "Yes: if she is more than 3 miles from land",
                   "Yes: if the anchorage is outside a special area",
                   "MARPOL Annex I regulation 15.2: outside special areas a ship of 400 GT and "
                   "above may discharge only when proceeding en route, through approved "
                   "equipment, with an oil content not exceeding 15 ppm, and not from cargo "
                   "pump-room bilges or mixed with cargo residues.\nKey words: en route, bilge "
                   "discharge, regulation 15"},
              }},
             {"Anti-pollution procedures and equipment",
              "Anti-pollution procedures and their equipment: oil filtering equipment, "
              "discharge limits, record books, fuel sulphur",
              {"eng.oil_discharge", "eng.ows_ppm", "eng.sulphur"},
              {
                  {"Under MARPOL Annex I regulation 17, who signs each completed operation "
                   "entered in the Oil Record Book Part I?",
                   "The officer or officers in charge of the operation concerned",
                   "The master, who alone signs every entry in the book",
                   "The rating who did the work, countersigned by the next watch",
                   "The chief engineer, once a day for all the day's operations together",
                   "MARPOL Annex I regulation 17.4: each completed operation is signed by the "
                   "officer or officers in charge of the operations concerned, and each "
                   "completed page is signed by the master.\nKey words: Oil Record Book Part I, "
                   "signature"},
                  {"For how long after the last entry must the Oil Record Book be preserved "
                   "under MARPOL Annex I?",
                   "Three years", "Two years", "One year", "Until the next renewal survey",
                   "MARPOL Annex I regulation 17.6: the Oil Record Book is kept readily "
                   "available for inspection and preserved for three years after the last "
                   "entry (the Garbage Record Book is kept two years).\nKey words: Oil Record "
                   "Book, three years"},
                  {"Bilge water is being discharged through the oil filtering equipment of a "
                   "ship of 12,000 GT when the oil content of the effluent exceeds 15 ppm. What "
                   "must the equipment do?",
                   "Give an alarm and automatically stop the overboard discharge",
                   "Give an alarm only; the engineer stops the discharge when convenient",
                   "Dilute the effluent with sea water until it is below 15 ppm",
                   "Record the event and continue, since 15 ppm is an average over the pump-out",
                   "MARPOL Annex I regulation 14.7 (required for ships of 10,000 GT and above by "
                   "14.2): the oil filtering equipment has an alarm and an arrangement that "
                   "automatically stops any discharge above 15 ppm; dilution is never a way to "
                   "comply (regulation 15.2).\nKey words: 15 ppm alarm, automatic stopping"},
                  {"In the Oil Record Book Part I, under which code is the bunkering of fuel or "
                   "bulk lubricating oil recorded?",
                   "H", "C", "D", "G",
                   "MARPOL Annex I, Appendix III (Oil Record Book Part I): H is bunkering of "
                   "fuel or bulk lubricating oil; C is collection and disposal of oil residues "
                   "(sludge), D the non-automatic discharge or disposal of bilge water and G "
                   "accidental or other exceptional discharges.\nKey words: Oil Record Book "
                   "codes, bunkering"},
                  {"Before entering a SOx emission control area, the ship changes over to "
                   "compliant fuel. What must be recorded under MARPOL Annex VI regulation 14?",
                   "Low-sulphur fuel volume per tank, and date, time and position at completion",
                   "Only the sulphur content printed on the bunker delivery note of the fuel",
                   "The date of change-over; the position is recorded by the bridge only if "
                   "asked",
                   "Nothing, provided the fuel sample of the last bunkering is kept on board "
                   "for a year",
                   "MARPOL Annex VI regulation 14.6: ships using separate fuels carry a written "
                   "change-over procedure, and the volume of low-sulphur fuel in each tank and "
                   "the date, time and position of the ship when the change-over is completed "
                   "are recorded in the log-book prescribed by the Administration.\nKey words: "
                   "fuel change-over, emission control area"},
                  {"Under MARPOL Annex VI regulation 16, below which combustion flue gas outlet "
                   "temperature must no waste be fed into a continuous-feed shipboard "
                   "incinerator?",
                   "850 °C", "600 °C", "450 °C", "1200 °C",
                   "MARPOL Annex VI regulation 16.9: the flue gas outlet temperature is "
                   "monitored at all times and waste is not fed below 850 °C; a batch-loaded "
                   "incinerator's chamber must reach 600 °C within 5 minutes of start-up.\nKey "
                   "words: incinerator, 850 °C"},
                  {"Where may sludge oil generated in normal operation NOT be burnt in the "
                   "ship's boilers, under MARPOL Annex VI regulation 16?",
                   "Inside ports, harbours and estuaries",
                   "Anywhere within 12 nautical miles of land",
                   "Anywhere in a MARPOL Annex I special area, such as the Baltic",
                   "At sea while the ship is under way at more than 4 knots",
                   "MARPOL Annex VI regulation 16.4: sewage sludge and sludge oil from normal "
                   "operation may be incinerated in the main or auxiliary power plant or "
                   "boilers, but not inside ports, harbours and estuaries.\nKey words: sludge "
                   "oil, boiler, incineration"},

                  {"What is recorded in the Ozone-depleting Substances Record Book required by "
                   "MARPOL Annex VI regulation 12?",
                   "Each recharge, repair, release and landing of ozone-depleting substances",
                   "The fuel changeovers made before entering emission control areas",
                   "The daily readings of the refrigeration plant's pressures and temperatures",
                   "The quantities of garbage incinerated and landed to reception facilities",
                   "MARPOL Annex VI regulation 12: entries of the mass of substances supplied, "
                   "recharged, repaired, discharged (deliberately or not) and delivered to "
                   "reception facilities are made in the record book, in mass (kg), without "
                   "delay.\nKey words: ODS record book, refrigerant, MARPOL Annex VI"},
                  {"A fuel injector of an engine certified under the NOx Technical Code is "
                   "renewed. Which injector may be fitted?",
                   "One of the type listed in the Technical File, the change being recorded",
                   "Any injector of the same size, since the NOx Technical File covers only the "
                   "engine's power",
                   "Any injector approved by the engine maker, whether or not it appears in the "
                   "Technical File",
                   "An injector of any make, provided the exhaust smoke is checked afterwards for "
                   "one watch",
                   "MARPOL Annex VI regulation 13 and the NOx Technical Code 2008: "
                   "NOx-influencing components carry identification numbers listed in the "
                   "Technical File; a replacement must match, and changes are entered in the "
                   "Record Book of Engine Parameters for the engine parameter check.\nKey words: "
                   "NOx Technical File, engine parameters, component"},
                  {"Under MARPOL Annex VI regulation 16, may PVC be burnt in the ship's "
                   "incinerator?",
                   "Only in an incinerator type-approved for burning PVC",
                   "Yes, in any incinerator, provided it is burnt at sea",
                   "Yes, if it is mixed with sludge oil before burning",
                   "No, never, whatever the incinerator's approval",
                   "MARPOL Annex VI regulation 16.2: incineration of polyvinyl chlorides is "
                   "prohibited except in shipboard incinerators for which IMO type approval "
                   "certificates have been issued that allow it; Annex I, II and III cargo "
                   "residues and PCBs are never burnt.\nKey words: incinerator, PVC, regulation "
                   "16"},
                  {"Why is air blown continuously into the aeration tank of a biological sewage "
                   "treatment plant?",
                   "The aerobic bacteria that break down the sewage need oxygen",
                   "The air cools the sewage so that it does not smell in the tank",
                   "The air pushes the sewage overboard against the sea pressure",
                   "The air disinfects the sewage before it reaches the settling tank",
                   "Sewage treatment (MARPOL Annex IV; resolution MEPC.227(64)): the plant relies "
                   "on aerobic digestion; if the blower stops the bacteria die, the plant turns "
                   "septic and the effluent no longer meets the standard, so the blower is "
                   "watched like any other machine.\nKey words: aeration, sewage treatment plant, "
                   "bacteria"},
                  {"In the Oil Record Book Part I, under which code letter is a failure of the "
                   "oil filtering equipment recorded?",
                   "F", "D", "C", "H",
                   "Oil Record Book Part I (MARPOL Annex I regulation 17; MEPC.1/Circ.736/Rev.2): "
                   "code F is the condition of the oil filtering equipment, with the time of "
                   "failure and of repair; C is sludge, D non-automatic bilge discharge and H "
                   "bunkering.\nKey words: Oil Record Book, code F, oil filtering equipment"},
                  {"In the Oil Record Book Part I, under which code letter is a non-automatic "
                   "discharge of machinery-space bilge water through the 15 ppm equipment "
                   "recorded?",
                   "D", "E", "C", "I",
                   "Oil Record Book Part I (MEPC.1/Circ.736/Rev.2): code D covers non-automatic "
                   "discharge overboard, transfer or disposal otherwise of bilge water; E covers "
                   "automatic starting of discharge, C collection and disposal of oil residues "
                   "and I additional procedures.\nKey words: Oil Record Book, code D, bilge water"},
                  {"In the Oil Record Book Part I, under which code letter is the weekly "
                   "inventory of oil residues (sludge) retained on board recorded?",
                   "C", "D", "F", "H",
                   "Oil Record Book Part I (MEPC.1/Circ.736/Rev.2): code C covers collection, "
                   "transfer and disposal of oil residues, including the weekly inventory of the "
                   "sludge tanks (C.11); entries are signed by the officer in charge and each "
                   "page by the master.\nKey words: Oil Record Book, code C, sludge inventory"},
                  {"Why are designated in-use fuel oil sampling points fitted under MARPOL Annex "
                   "VI regulation 14?",
                   "So that the fuel actually being burnt can be sampled",
                   "So that the bunker supplier can take his own sample during the bunker delivery",
                   "So that the purifier's performance can be checked on fuel before the separator",
                   "So that the fuel's viscosity can be checked before it is sent to the boiler",
                   "MARPOL Annex VI regulation 14 (with MEPC.1/Circ.864/Rev.1): sampling points "
                   "downstream of the service tank let authorities and the crew sample the fuel "
                   "in use to verify its sulphur content, apart from the MARPOL delivery "
                   "sample.\nKey words: in-use sample, sulphur, sampling point"},
                  {"Under MARPOL Annex I regulation 17, in which language are Oil Record Book "
                   "entries made on a ship holding an IOPP certificate?",
                   "In a flag State language and in English, French or Spanish",
                   "In the ship's working language only, whatever the flag State's language",
                   "In English only, since the Oil Record Book is an international document",
                   "In the language of the port State where the operation was carried out",
                   "MARPOL Annex I regulation 17: entries are made in an official language of the "
                   "flag State and, for ships holding an IOPP certificate, in English, French or "
                   "Spanish; the official-language entry prevails in a dispute.\nKey words: Oil "
                   "Record Book, language, regulation 17"},
                  {"Which figure on the bunker delivery note shows whether the fuel meets MARPOL "
                   "Annex VI regulation 14?",
                   "The sulphur content in % m/m", "The density at 15 °C in kg/m3",
                   "The kinematic viscosity at 50 °C", "The flash point in degrees Celsius",
                   "MARPOL Annex VI regulation 18 and Appendix V: the bunker delivery note gives "
                   "product name, quantity, density and sulphur content, with the supplier's "
                   "declaration that the fuel meets regulation 14; sulphur is the figure compared "
                   "with the 0.50 % or 0.10 % limit.\nKey words: bunker delivery note, sulphur "
                   "content"},
                  {"In the Oil Record Book Part I, under which code letter is an accidental or "
                   "exceptional discharge of oil recorded?",
                   "G", "F", "D", "I",
                   "Oil Record Book Part I (MARPOL Annex I regulation 17): code G records "
                   "accidental or other exceptional discharges, with time, position, quantity and "
                   "type of oil and the circumstances; the discharge is also reported under the "
                   "SOPEP.\nKey words: Oil Record Book, code G, accidental discharge"},
                  {"Why is a bilge separator fed at a steady rate within its rated capacity?",
                   "Too high a rate carries oil through to the outlet",
                   "Too high a rate cools the separator so the oil cannot rise",
                   "Too high a rate makes the 15 ppm alarm read too low",
                   "Too high a rate empties the bilge well before the alarm",
                   "Oily-water separators: separation needs time for droplets to rise and "
                   "coalesce; overloading or a surging centrifugal feed breaks up droplets and "
                   "passes oil, tripping the 15 ppm alarm.\nKey words: separator throughput, "
                   "residence time, 15 ppm"},
                  {"Why are aerosol cans and batteries kept out of the ship's incinerator?",
                   "Cans can burst, and batteries hold heavy metals",
                   "Cans and batteries make the incinerator burn too cool for the sludge",
                   "Cans and batteries are the only garbage that may be thrown into the sea",
                   "Cans and batteries block the incinerator's ash door when they melt",
                   "MARPOL Annex VI regulation 16.2 prohibits incinerating garbage containing "
                   "more than traces of heavy metals; pressurised cans can explode in the "
                   "furnace. Both are landed to reception facilities and recorded.\nKey words: "
                   "incinerator, batteries, aerosol cans"},
                  {"Who signs the label of the sealed MARPOL fuel sample taken at bunkering?",
                   "The supplier's representative and the ship's officer in charge",
                   "The port State control officer, who collects the sample after bunkering",
                   "The chief engineer alone, who keeps the sample in his cabin afterwards",
                   "The laboratory that tests the sample, when it receives it ashore",
                   "MARPOL Annex VI regulation 18: the representative sample is sealed and signed "
                   "by the supplier's representative and by the master or officer in charge of "
                   "the bunker operation on completion, and kept under the ship's control.\nKey "
                   "words: MARPOL sample, seal, signature"},
                  {"Under MARPOL Annex I regulation 17, which ships must carry an Oil Record Book "
                   "Part I?",
                   "Oil tankers of 150 GT and above and other ships of 400 GT and above",
                   "All ships of 100 GT and above, whether or not they carry oil as cargo",
                   "Only oil tankers, since other ships carry oil only as their own fuel",
                   "Only ships of 10,000 GT and above that have an oily-water separator",
                   "MARPOL Annex I regulation 17: every oil tanker of 150 GT and above and every "
                   "other ship of 400 GT and above has an Oil Record Book Part I (machinery space "
                   "operations), kept for three years after the last entry.\nKey words: Oil "
                   "Record Book, applicability, 400 GT"},
                  {"Sludge has been landed to a port reception facility. What is kept with the "
                   "Oil Record Book?",
                   "The waste delivery receipt from the reception facility",
                   "A sample of the sludge in a sealed container for a year",
                   "A photograph of the sludge tank after it was emptied",
                   "Nothing, since the entry in the Oil Record Book is enough",
                   "Landing of oil residues (MARPOL Annex I regulation 17; MEPC.1/Circ.834 "
                   "standard waste delivery receipt): the receipt issued by the facility, with "
                   "the quantity landed, supports the code C entry and is kept on board with the "
                   "book.\nKey words: waste delivery receipt, sludge, reception facility"},
                  {"What does the supplement (Form A) to the IOPP certificate of a ship other "
                   "than a tanker list?",
                   "The ship's oil pollution prevention equipment",
                   "The names of the officers who may sign the Oil Record Book",
                   "The quantities of fuel bunkered during the year before survey",
                   "The ports where the ship may discharge oily bilge water",
                   "MARPOL Annex I regulation 7: the record of construction and equipment (Form A "
                   "for ships other than oil tankers) lists the oil filtering equipment, 15 ppm "
                   "alarm, sludge tanks, standard discharge connection and other arrangements; "
                   "the engineer checks the ship matches it.\nKey words: IOPP certificate, Form "
                   "A, equipment"},
                  {"Why is oily bilge water left to settle in the bilge holding tank before it is "
                   "processed?",
                   "Free oil floats up and is drained off first",
                   "The water cools, so the separator works without heating",
                   "The oil sinks to the bottom, where the separator draws it",
                   "The settling lowers the water's salt content for the alarm",
                   "Bilge water treatment (MEPC.1/Circ.642, integrated bilge water treatment): "
                   "settling lets free oil rise and be skimmed to the sludge tank, so the "
                   "separator receives water with less oil and works within its capacity.\nKey "
                   "words: bilge holding tank, settling, separator"},
                  {"The bilge separator has broken down. What does the engineer do with the bilge "
                   "water?",
                   "Keep it on board and land it to a reception facility",
                   "Pump it overboard if a sample of it looks clean in a bottle",
                   "Pump it overboard while under way, more than 12 miles from land",
                   "Mix it with the fuel in the settling tank and burn it in the engine",
                   "MARPOL Annex I regulation 15 and the Oil Record Book code F entry: without "
                   "working oil filtering equipment no discharge is allowed; the bilge water is "
                   "stored and landed, the failure and repair recorded.\nKey words: separator "
                   "failure, holding tank, reception facility"},
                  {"Why is garbage segregated on board into the MARPOL Annex V categories?",
                   "Each category has its own disposal rules",
                   "Segregation lets all the garbage be thrown overboard together at sea",
                   "Segregation is only needed for garbage landed in the ship's home port",
                   "Segregation lets the incinerator burn everything without any sorting",
                   "MARPOL Annex V and the Garbage Management Plan: food waste, plastics, "
                   "domestic and operational wastes, ash, cooking oil and others are treated "
                   "differently; mixing spoils permitted discharge and risks illegal disposal of "
                   "plastics.\nKey words: garbage segregation, categories, plastics"},
                  {"Why does the engineer note the density at 15 °C given on the bunker delivery "
                   "note?",
                   "To convert the volume received into mass and set the purifier",
                   "To prove that the fuel meets the sulphur limit of regulation 14",
                   "To calculate the fuel's flash point for the fuel oil record",
                   "To decide whether the fuel may be burnt in an emission control area",
                   "MARPOL Annex VI regulation 18 and Appendix V (contents of the bunker delivery "
                   "note): the density lets the soundings, corrected for temperature, be turned "
                   "into tonnes for checking the quantity delivered, and decides the purifier's "
                   "gravity disc; sulphur is the figure for regulation 14.\nKey words: bunker "
                   "delivery note, density, quantity"},
                  {"While bilge water is processed, someone proposes opening a sea-water flushing "
                   "valve at the separator inlet to bring the 15 ppm reading down. Why is this "
                   "not done?",
                   "The 15 ppm limit applies without dilution, so it is illegal",
                   "The sea water would cool the separator so that the oil no longer rises in it",
                   "The sea water would make the 15 ppm alarm read higher, not lower, than before",
                   "The sea water would fill the bilge holding tank faster than it can be pumped",
                   "MARPOL Annex I regulation 15: the oil content of the effluent without "
                   "dilution must not exceed 15 ppm; diluting it to pass the alarm disguises an "
                   "oily discharge and is an offence, however clean the outlet looks.\nKey words: "
                   "dilution, 15 ppm, illegal discharge"},
              }},
             {"Proactive environmental measures",
              "The importance of proactive measures to protect the marine environment",
              {},
              {
                  {"The engine-room bilge well fills faster than usual because a pump gland "
                   "leaks steadily. What is the proactive measure?",
                   "Repair or adjust the gland so that less oily bilge water is generated",
                   "Pump the bilge through the separator more often and leave the gland as it "
                   "is",
                   "Transfer the bilge water to the sludge tank every watch",
                   "Add detergent to the bilge so that the oil disperses",
                   "MARPOL Annex I regulation 14 and the ISM Code section 10 (maintenance): "
                   "stopping leaks at their source reduces the oily water the ship must "
                   "process; detergents create emulsions the separator cannot treat.\nKey "
                   "words: bilge water, leak, source reduction"},
                  {"Why are detergents and chemical cleaners kept out of the engine-room bilges "
                   "as far as possible?",
                   "They form stable emulsions that the oily-water separator cannot separate",
                   "They raise the flashpoint of the oil in the bilge",
                   "They are prohibited on board by MARPOL Annex V",
                   "They make the 15 ppm alarm read lower than the true oil content",
                   "MARPOL Annex I regulation 14 (oil filtering equipment): separators work by "
                   "gravity and coalescence of free oil droplets; emulsified oil passes through "
                   "or trips the 15 ppm alarm, so bilge water must be kept free of "
                   "emulsifiers.\nKey words: emulsion, oily-water separator, detergent"},
                  {"During a fuel transfer a settling tank nearly overflowed, but the engineer "
                   "stopped the pump in time and no oil was spilt. What does the ISM Code "
                   "expect?",
                   "Report it as a near miss, to be investigated and acted on",
                   "Nothing, because no oil reached the sea or the bilge",
                   "An entry in the Oil Record Book under code G",
                   "A report to the port State control officer at the next port",
                   "ISM Code section 9: non-conformities, accidents and hazardous situations "
                   "(near misses) are reported to the Company, investigated and analysed to "
                   "improve safety and pollution prevention, and corrective action is "
                   "taken.\nKey words: near miss, ISM Code, corrective action"},
                  {"Which MARPOL Annex VI document sets out a ship's measures to improve the "
                   "energy efficiency of its operation, which the engine-room watch helps to "
                   "carry out?",
                   "The Ship Energy Efficiency Management Plan (SEEMP)",
                   "The Shipboard Oil Pollution Emergency Plan (SOPEP)",
                   "The International Air Pollution Prevention Certificate",
                   "The Engine International Air Pollution Prevention Certificate",
                   "MARPOL Annex VI chapter 4: every ship of 400 GT and above keeps a SEEMP; "
                   "measures such as optimum trim, speed, heat recovery and engine tuning "
                   "reduce fuel use and emissions.\nKey words: SEEMP, energy efficiency"},
                  {"Before bunkering starts, which measure keeps a small overflow on deck from "
                   "reaching the sea?",
                   "Plugging the deck scuppers and placing drip trays under the manifold",
                   "Opening the scuppers so that rainwater and oil drain away quickly",
                   "Starting at the highest pumping rate to shorten the operation",
                   "Keeping the SOPEP equipment locked away until a spill occurs",
                   "MARPOL Annex I regulation 37 (SOPEP) and ISM Code section 7 (plans for "
                   "shipboard operations): scuppers plugged, drip trays and absorbents ready "
                   "and a slow start are the usual bunkering precautions.\nKey words: "
                   "bunkering, scuppers, drip trays"},
                  {"Under MARPOL Annex V, what does a ship's Garbage Management Plan set out?",
                   "Procedures for minimising, collecting, storing, processing and disposing of "
                   "garbage",
                   "Only the list of port reception facilities on the ship's trade",
                   "The record of each discharge or incineration of garbage",
                   "The placards that tell the crew the discharge requirements",
                   "MARPOL Annex V regulation 10.2: the plan gives written procedures for "
                   "minimising, collecting, storing, processing and disposing of garbage and "
                   "names the person in charge of it; discharges are recorded in the Garbage "
                   "Record Book.\nKey words: Garbage Management Plan, minimising"},

                  {"Under MARPOL Annex VI regulation 27, which data does a ship of 5,000 GT and "
                   "above collect and report each calendar year?",
                   "Its fuel consumption by type, with distance travelled and hours under way",
                   "Its garbage landed ashore by category, with the ports where it was received",
                   "Its ballast water exchanged at sea, with the positions of each exchange",
                   "Its bilge water discharged through the separator, with the oil content",
                   "MARPOL Annex VI regulation 27 (IMO Data Collection System): the data are "
                   "collected by the methodology in the SEEMP, reported to the Administration and "
                   "verified; the engine room keeps accurate consumption records for it.\nKey "
                   "words: IMO DCS, fuel consumption, regulation 27"},
                  {"Why are drip trays and save-alls under fuel and lube oil equipment drained to "
                   "a drain or sludge tank rather than to the bilge?",
                   "To keep oil out of the bilge water, so less oily water needs treating",
                   "To keep the bilge wells dry, so that the bilge alarms never need to be tested",
                   "To let the oil be returned to the engine without passing through a purifier",
                   "To let the bilge pumps run without priming when the engine room is pumped",
                   "Pollution prevention (MEPC.1/Circ.642 on integrated bilge water treatment): "
                   "keeping oil and clean water out of the bilges cuts the quantity of oily bilge "
                   "water and the load on the separator, and so the risk of an illegal "
                   "discharge.\nKey words: drip tray, bilge water reduction, sludge tank"},
                  {"Why is clean water, such as air-conditioning condensate, led away separately "
                   "rather than into the engine-room bilges?",
                   "It would only add to the oily bilge water that must be treated",
                   "It would make the bilge water too cold for the separator to work",
                   "It would dilute the oil so that the 15 ppm alarm reads too high",
                   "It would corrode the bilge piping, which is only for oily water",
                   "Pollution prevention (MEPC.1/Circ.642): segregating clean drains keeps the "
                   "bilge holding tank for water that actually needs separation, so the separator "
                   "treats less and works better.\nKey words: condensate, clean drains, bilge "
                   "water"},
                  {"How does an exhaust gas boiler help to reduce a ship's emissions at sea?",
                   "It makes steam from waste heat instead of burning fuel for it",
                   "It removes sulphur oxides from the exhaust gas as the gas passes through",
                   "It lowers the main engine's fuel consumption by cooling the charge air",
                   "It filters the soot out of the exhaust before it reaches the funnel",
                   "Energy efficiency (MARPOL Annex VI, SEEMP): heat recovered from the main "
                   "engine's exhaust supplies heating and sometimes a turbo-generator, so less "
                   "fuel is burnt in the auxiliary boiler and generators.\nKey words: waste heat "
                   "recovery, exhaust gas boiler, emissions"},
                  {"In a port with shore power, why does the engineer connect to it and stop the "
                   "generators?",
                   "Local emissions and noise from the ship in port are largely removed",
                   "The ship's generators are not allowed to run while the ship is moored",
                   "The shore supply is always cheaper and more reliable than the ship's",
                   "The ship's switchboard then needs no watch kept on it during the stay",
                   "Environmental measures: with the generators stopped, exhaust emissions (NOx, "
                   "SOx, particles and CO2 on board) and noise in the port area fall; the "
                   "connection follows the shore power procedure and the ship's checks.\nKey "
                   "words: shore power, cold ironing, port emissions"},
                  {"Why does a ship's planned slow steaming cut its fuel consumption per mile?",
                   "Power falls roughly with the cube of speed, so fuel per mile falls",
                   "The engine's specific fuel consumption always falls at lower loads",
                   "The hull's resistance disappears altogether below a certain speed",
                   "The propeller's slip becomes negative at low speed, adding free thrust",
                   "Energy efficiency (SEEMP under MARPOL Annex VI regulation 26): power varies "
                   "roughly as the cube of speed, so fuel per hour falls faster than time at sea "
                   "rises; the engine is then run within the maker's limits for long low-load "
                   "operation.\nKey words: slow steaming, cube law, fuel per mile"},
                  {"A ship meets the EEXI by an engine power limitation. When may the engineer "
                   "override it?",
                   "Only for the ship's safety or to save life, the use being reported",
                   "Whenever the ship is behind her schedule and the charterer asks for more speed",
                   "Whenever the weather is fair, since power limits apply only in heavy weather",
                   "At any time, provided the chief engineer enters it in the engine-room log",
                   "MARPOL Annex VI regulations 23 and 25 and the guidelines on shaft/engine "
                   "power limitation (resolution MEPC.335(76)): the limited power may be exceeded "
                   "only to secure the safety of the ship or save life at sea; each use is "
                   "recorded and reported to the Administration.\nKey words: EEXI, engine power "
                   "limitation, override"},
                  {"Why is the turbocharger of a main engine washed at regular intervals at sea?",
                   "Deposits on the compressor and turbine lower efficiency and raise fuel use",
                   "Washing cools the turbocharger, which would otherwise reach its speed limit",
                   "Washing removes the lubricating oil that leaks into the exhaust side",
                   "Washing keeps the air filter wet, which removes salt from the intake air",
                   "Engine performance (SEEMP under MARPOL Annex VI regulation 26): fouled blades "
                   "reduce charge air, raising exhaust temperatures, fuel consumption and "
                   "emissions; water or dry cleaning at the maker's intervals and loads restores "
                   "them.\nKey words: turbocharger washing, efficiency, emissions"},
                  {"Why does fitting variable frequency drives to large sea-water cooling pumps "
                   "save fuel?",
                   "The pump speed follows the cooling need, saving power",
                   "The drives raise the motor's efficiency to 100 % at every pump speed",
                   "The drives let the pumps run without any cooling water flow in port",
                   "The drives turn the motors into generators when the pumps are stopped",
                   "Energy efficiency (SEEMP): by the affinity laws a pump's power varies roughly "
                   "with the cube of its speed, so running slower in cool water or at part load "
                   "instead of throttling saves much electrical power, and so fuel.\nKey words: "
                   "variable frequency drive, affinity laws, energy saving"},
                  {"Why is main engine performance monitored and compared with earlier results as "
                   "part of the SEEMP?",
                   "Faults such as worn injectors show as higher fuel use and emissions",
                   "The port State requires a copy of the readings at every port of call",
                   "The readings set the charter party speed for the next voyage",
                   "The readings are needed to renew the EIAPP certificate each year",
                   "Energy efficiency (MARPOL Annex VI regulation 26, SEEMP): trends in "
                   "pressures, temperatures and specific fuel consumption reveal deterioration "
                   "early; correcting it reduces fuel consumption and CO2, NOx and smoke.\nKey "
                   "words: performance monitoring, SEEMP, fuel consumption"},
                  {"What is the purpose of a ship's Biofouling Management Plan under the IMO "
                   "Biofouling Guidelines?",
                   "To limit the transfer of invasive aquatic species on the hull",
                   "To keep the ship's drinking water tanks free of bacteria and algae growth",
                   "To control the anti-fouling paint's toxic content under the AFS Convention",
                   "To plan the ballast water exchange sequence for the ship's voyages",
                   "IMO Biofouling Guidelines (resolution MEPC.378(80)): the plan sets out "
                   "anti-fouling systems, inspection, cleaning and record keeping, including "
                   "niche areas such as sea chests and the propeller, which the engineers help to "
                   "keep clean.\nKey words: biofouling, invasive species, niche areas"},
                  {"Why does the engineer set the sludge discharge interval of a fuel separator "
                   "with care?",
                   "Too frequent discharges waste fuel as sludge; too few lower separation",
                   "Too frequent discharges raise the fuel's sulphur content for the engine",
                   "Too few discharges make the separator's motor take less current",
                   "Too few discharges let the separator run without sealing water",
                   "Proactive environmental measures: each discharge sends some fuel to the "
                   "sludge tank, so needless discharges increase sludge for disposal; too long an "
                   "interval lets solids build up and carry over. The interval suits the fuel's "
                   "dirt content.\nKey words: sludge discharge, separator, sludge reduction"},
                  {"Why are leaking steam traps found and repaired promptly?",
                   "Traps blowing live steam waste heat, and so the boiler's fuel",
                   "Leaking traps raise the boiler pressure above the safety valves",
                   "Leaking traps add oil to the condensate going back to the boiler",
                   "Leaking traps cool the heater so the fuel becomes too viscous",
                   "Energy efficiency (SEEMP): a trap passing steam lets it escape to the "
                   "condensate system unused, so the boiler burns more fuel; traps are checked by "
                   "temperature, sound or sight glass.\nKey words: steam trap, energy loss, fuel"},
                  {"Why is the lagging of steam pipes and hot exhaust pipes kept in good repair?",
                   "It saves heat and fuel and covers hot surfaces",
                   "It protects the pipes against corrosion by the sea water in the bilge",
                   "It keeps the engine room cold enough for the machinery to be stopped",
                   "It stops the pipes expanding when they are heated by the steam flow",
                   "Energy and fire safety (SEEMP; SOLAS chapter II-2 regulation 4.2.2.6: "
                   "surfaces above 220 °C that oil may reach are insulated): damaged lagging "
                   "wastes heat and exposes hot surfaces to fuel or oil leaks.\nKey words: "
                   "lagging, heat loss, hot surfaces"},
                  {"At sea in open water, why does the engineer avoid running two generators at "
                   "light load when one can carry the load safely?",
                   "A generator engine uses less fuel per kWh when loaded",
                   "Two generators in parallel cannot share the load at all",
                   "A single generator gives a higher frequency at sea",
                   "Two running generators double the load on the boiler",
                   "Energy efficiency (SEEMP under MARPOL Annex VI regulation 26): specific fuel "
                   "consumption is lowest at medium to high load, and light running fouls "
                   "engines; redundancy for manoeuvring and restricted waters still comes "
                   "first.\nKey words: generator load, specific fuel consumption, SEEMP"},
                  {"Why does a ship avoid taking ballast in very shallow water or where "
                   "propellers stir up the bottom?",
                   "Sediment and organisms come in with the water",
                   "The ballast pumps cannot prime in shallow water",
                   "The ballast water would be too warm to treat",
                   "The ballast would be too dense for the tanks",
                   "BWM Convention guidelines (G4, ballast water management): minimising uptake "
                   "of sediment and organisms, for example avoiding shallow and turbid water, "
                   "outfalls and darkness when organisms rise, reduces the load on the treatment "
                   "system and sediment in the tanks.\nKey words: ballast uptake, sediment, "
                   "organisms"},
                  {"Why are refrigeration and air-conditioning plants leak-tested at regular "
                   "intervals?",
                   "Escaping refrigerants harm the ozone layer or the climate",
                   "Leaks let sea water into the refrigerant, which then freezes the valves",
                   "Leaks raise the discharge pressure until the safety valves lift",
                   "Leak tests are only needed when the plant is charged with ammonia",
                   "Environmental measures (MARPOL Annex VI regulation 12 on ozone-depleting "
                   "substances): finding leaks early keeps emissions small; HFC replacements have "
                   "high global warming potential, so they too are kept in the system and "
                   "recovered.\nKey words: refrigerant leak, ozone depletion, greenhouse gas"},
                  {"Why does keeping the tank top and machinery clean of oil help prevent "
                   "pollution?",
                   "Less oil reaches the bilges, so there is less oily water to treat",
                   "Clean machinery needs less lubricating oil, so less is bunkered",
                   "Clean tank tops let the bilge pumps run without any strainers",
                   "Clean machinery gives off less heat, so less cooling water is used",
                   "Proactive measures: leaks wiped up and stopped at the source keep the bilge "
                   "water clean and small in quantity, reduce the separator's load and lower the "
                   "fire risk.\nKey words: housekeeping, oil leaks, bilge water"},
                  {"The stern tube header tank level falls steadily at sea. Why is this a "
                   "pollution matter as well as a machinery one?",
                   "The oil is probably leaking to sea through the aft seal",
                   "The oil is being burnt in the main engine's cylinders",
                   "The oil is draining into the bilge, which is harmless",
                   "The oil is evaporating because the tank is too warm",
                   "Environmental measures: oil lost from the stern tube passes the outboard seal "
                   "into the sea; the loss is measured, recorded and reported as the company "
                   "requires, and seal repairs or environmentally acceptable lubricants are "
                   "considered.\nKey words: stern tube leak, oil-to-sea interface, pollution"},
              }},
         }},
        // F4-C11 "Maintain seaworthiness of the ship": the table's competence of that name; the
        // stability row is split by subject.
        {"engoptc11",
         "A-III/1",
         {"engmanc10"},
         {
             {"Stability tables and diagrams",
              "Working knowledge and application of stability, trim and stress tables, diagrams "
              "and stress-calculating equipment: GM, list, free surface",
              {"stab.gm", "stab.list", "stab.fsc"},
              {
                  {"After a ballast change the loading instrument shows the still-water bending "
                   "moment at 90 % of the harbour limit but 110 % of the seagoing limit. The ship "
                   "sails in two hours. What follows?",
                   "The condition may not go to sea: ballast or fuel must be redistributed first",
                   "The condition is acceptable, since the harbour limit is the one that counts",
                   "The condition is acceptable at sea if the speed is reduced in a seaway",
                   "The condition may go to sea if the draught marks are read again before sailing",
                   "IACS UR S1 (loading manuals and loading instruments): the seagoing limits of "
                   "still-water bending moment and shear force apply at sea, the higher harbour "
                   "limits only in port. The engineer tells the chief mate and redistributes "
                   "ballast or fuel as ordered before departure.\nKey words: loading instrument, "
                   "bending moment, seagoing limit"},
                  {"What does the curve of statical stability (GZ curve) in the stability booklet "
                   "show?",
                   "The righting lever at each heel angle", "The draught at each displacement",
                   "The metacentric height at each draught and trim",
                   "The trim at each loading condition",
                   "Stability booklet: the GZ curve shows the righting lever against heel; its "
                   "initial slope relates to GM and its range and area measure reserve stability "
                   "against the IS Code criteria.\nKey words: GZ curve, righting lever, heel"},
                  {"What is KG?", "The height of the centre of gravity above the keel",
                   "The height of the metacentre above the centre of gravity",
                   "The distance of the centre of buoyancy from amidships",
                   "The height of the keel above the ship's waterline",
                   "Stability: KG is found from the loading condition by taking moments of "
                   "weights about the keel; GM is KM minus KG, so anything that raises KG reduces "
                   "GM.\nKey words: KG, centre of gravity, GM"},
                  {"Fuel is pumped from a port wing tank to the starboard wing tank. What happens "
                   "to the ship?",
                   "She lists to starboard as her centre of gravity moves across",
                   "She lists to port as her centre of buoyancy moves across",
                   "She trims by the head as her centre of gravity moves forward",
                   "Nothing, since no weight has been added to or removed from her",
                   "Stability: moving weight transversely moves G towards the tank being filled "
                   "and the ship heels until B is under G again; the engineer agrees such "
                   "transfers with the chief mate.\nKey words: transverse shift, list, centre of "
                   "gravity"},
                  {"A slack tank is half full. How does the loss of GM from its free surface "
                   "change if more liquid is pumped in, the tank still being slack?",
                   "It stays about the same, since it depends on the surface's size, not the "
                   "quantity",
                   "It doubles, since the free surface correction is proportional to the liquid's "
                   "mass",
                   "It disappears at once, since any liquid above half full has no free surface "
                   "effect",
                   "It rises steadily, since the tank's centre of gravity moves up with the "
                   "liquid level",
                   "Stability: the free surface correction is the surface's second moment of area "
                   "times the liquid's density, divided by the displacement; in a box-shaped tank "
                   "the surface does not change with depth, so the loss is the same however much "
                   "liquid it holds until it is full or empty.\nKey words: free surface, slack "
                   "tank, GM"},
              }},
             {"Draught and tank quantities",
              "Draught and displacement: TPC, fresh water allowance, tank quantities",
              {"stab.tpc", "stab.fwa", "stab.tank_volume"},
              {
                  {"Why is the temperature of the fuel recorded with each tank sounding?",
                   "Volume changes with temperature, so density is corrected",
                   "The tank's steel expands, so the sounding reads lower when it is warm",
                   "The sounding tape must be corrected for the heat of the fuel",
                   "The fuel's flash point must be checked at each sounding",
                   "Tank quantities: mass = volume × density at the tank temperature; the density "
                   "at 15 °C from the bunker delivery note is corrected with volume correction "
                   "factors, so the quantity on board is known in tonnes.\nKey words: fuel "
                   "temperature, density, mass"},
                  {"Why does the engineer compare the fuel consumed by the flow meters with the "
                   "change in tank soundings each day?",
                   "A difference shows a leak, a meter fault or a sounding error",
                   "A difference is normal and is always entered as an unexplained loss",
                   "The comparison is needed only when the fuel is changed over at an ECA",
                   "The comparison lets the meters be calibrated from the tank soundings",
                   "Tank quantities: consumption by meter and by sounding should agree within the "
                   "accuracy of both; a growing difference shows a leak to another tank or "
                   "overboard, a faulty meter or an error, and is investigated.\nKey words: fuel "
                   "consumption, soundings, flow meter"},
                  {"What is a ship's deadweight?",
                   "Displacement less lightweight: cargo, fuel, stores, crew",
                   "Displacement plus lightweight at the summer load draught",
                   "The mass of the empty ship with machinery but no fuel",
                   "The volume of all enclosed spaces, in units of 100 cubic feet",
                   "Draught and displacement: lightweight is the empty ship; deadweight is what "
                   "she carries (cargo, fuel, lubricating oil, water, stores, crew); gross "
                   "tonnage is a measure of volume, not mass.\nKey words: deadweight, "
                   "lightweight, displacement"},
                  {"Why is water-finding paste put on the sounding tape or rod when a fuel tank "
                   "is sounded?",
                   "It changes colour where water is, showing water under the fuel",
                   "It stops the fuel sticking to the tape so that it reads cleanly",
                   "It changes colour with temperature to show how hot the fuel is",
                   "It protects the tape from corrosion by the sulphur in the fuel",
                   "Tank quantities: water settles under fuel; the paste's colour change marks "
                   "the water level, so free water can be drained and the fuel quantity "
                   "corrected.\nKey words: water-finding paste, sounding, water in fuel"},
                  {"Why is a striking plate fitted under the lower end of a sounding pipe?",
                   "To protect the plating from the blows of the sounding bob",
                   "To close the pipe's end when the tank is being pressed up",
                   "To keep the tank's contents from entering the sounding pipe",
                   "To mark the zero of the tank's calibration table",
                   "Tank arrangements: the sounding bob strikes the same spot each time; the "
                   "plate stops it wearing through the shell or tank top over the years.\nKey "
                   "words: striking plate, sounding pipe"},
                  {"How is the ship's displacement found from her draughts?",
                   "The corrected mean draught is used in the hydrostatic tables",
                   "The forward draught alone is entered in the capacity tables",
                   "The midship draughts are multiplied by the ship's length",
                   "The summer freeboard is subtracted from the deepest draught",
                   "Draught and displacement: the mean of the fore, aft and midship draughts, "
                   "corrected for trim and hull deflection, gives displacement from the "
                   "hydrostatic tables or curves, then corrected for water density.\nKey words: "
                   "displacement, hydrostatic tables, mean draught"},
              }},
             {"Watertight integrity",
              "Fundamentals of watertight integrity",
              {},
              {
                  {"At sea, the engineer of the watch finds a watertight door of the engine room "
                   "wedged open with nobody using it. What does he do?",
                   "Closes it and reports it, as it must be kept closed at sea when not in use",
                   "Leaves it open for ventilation, since the sea is calm and the ship upright",
                   "Leaves it open and closes it only if a bilge high-level alarm sounds",
                   "Takes out the wedge and leaves the door open for the next rating to pass",
                   "SOLAS chapter II-1, part B-4, regulation 22 (prevention and control of water "
                   "ingress): watertight doors are kept closed at sea except when necessarily "
                   "opened for passage or work, and are closed again at once; an open door "
                   "makes two compartments one.\nKey words: watertight door, kept closed"},
                  {"A new cable is to be led through a watertight bulkhead. How is it passed "
                   "through?",
                   "Through an approved watertight penetration (gland or transit) for it",
                   "Through a hole cut to the cable size and sealed with silicone afterwards",
                   "Through the nearest existing pipe penetration, alongside the pipe",
                   "Through a ventilation duct that already passes through the bulkhead",
                   "SOLAS chapter II-1 regulations 13 and 13-1: penetrations of watertight "
                   "bulkheads keep the bulkhead's watertightness and strength, so only approved "
                   "penetration systems are used.\nKey words: watertight bulkhead, "
                   "penetration"},
                  {"Why do the air pipes of tanks ending on an exposed deck have automatic "
                   "closing heads?",
                   "To stop sea water entering the tank when the pipe head is submerged",
                   "To stop the tank being pressed up beyond its design pressure",
                   "To keep the tank under a slight vacuum so it drains more quickly",
                   "To let the tank be sounded without opening its sounding pipe",
                   "International Convention on Load Lines, Annex I regulation 20: air pipes "
                   "on exposed decks have permanently attached closing appliances (automatic "
                   "heads) so that green water cannot flood the tank, while air still flows in "
                   "and out.\nKey words: air pipe, automatic closing head"},
                  {"Why are the sea-water inlet and overboard valves of the engine room "
                   "operated from time to time?",
                   "So that they can be closed quickly if a pipe or cooler connected to them "
                   "fails",
                   "So that marine growth is kept out of the sea chest gratings outside",
                   "So that the sea-water pumps run cooler when the valves are worked",
                   "So that air trapped in the sea chest is released through the valve",
                   "SOLAS chapter II-1 regulation 15 (openings in the shell) and ISM Code "
                   "section 10.3: a valve that has not moved for months may seize; the shell "
                   "valve is the only barrier between the sea and the engine room when a pipe "
                   "bursts.\nKey words: sea valves, shell openings, exercise"},
                  {"What is the purpose of the collision bulkhead?",
                   "To keep the sea out of the rest of the ship if the bow is damaged",
                   "To carry the anchors and windlass loads down to the keel",
                   "To separate the engine room from the cargo holds as a fire-resisting boundary",
                   "To stiffen the bow against panting in a head sea",
                   "SOLAS chapter II-1 regulation 12: the collision bulkhead is the foremost "
                   "watertight bulkhead, watertight up to the bulkhead deck, with limited "
                   "openings, so that damage forward floods only the fore peak.\nKey words: "
                   "collision bulkhead"},

                  {"Why are the engine-room casing doors and skylights on the weather deck kept "
                   "closed in heavy weather?",
                   "Water shipped on deck could flood the engine room",
                   "The engine room would be too cold for the machinery to run",
                   "The ventilation fans would stall against the wind pressure",
                   "The fire detectors would give false alarms from sea spray",
                   "International Convention on Load Lines, Annex I, regulation 17 (machinery "
                   "space openings): openings on exposed decks are framed and closed by "
                   "weathertight steel doors and covers; open, they let seas down-flood the "
                   "machinery space.\nKey words: casing door, down-flooding, weathertight"},
                  {"Why is a double-bottom tank manhole in the engine room closed with a sound "
                   "joint and all its bolts after an inspection?",
                   "The tank must stay tight against leakage and flooding",
                   "The tank must be kept gas-free for the next inspection",
                   "The bolts carry the weight of the engine above the tank",
                   "The joint lets the tank breathe as the temperature changes",
                   "Watertight integrity: a tank top manhole is part of the tank's boundary and "
                   "the inner bottom; a poor joint leaks oil or water into the engine room, or "
                   "lets the space flood through the tank if the bottom is damaged.\nKey words: "
                   "manhole, tank top, tightness"},
              }},
             {"Partial loss of intact buoyancy",
              "Fundamental actions in the event of partial loss of intact buoyancy",
              {},
              {
                  {"A sea-water cooling pipe bursts and the engine room begins to flood. What "
                   "does the engineer of the watch do first?",
                   "Closes the sea valve of the burst pipe and raises the alarm",
                   "Starts all bilge pumps and waits to see whether they keep up",
                   "Stops the main engine so that the pipe pressure falls to zero",
                   "Goes to the bridge to report in person before doing anything",
                   "STCW Code section A-VIII/2 (immediate action and notifying the chief "
                   "engineer and bridge) and SOLAS chapter II-1 regulation 15: isolating the "
                   "source stops the inflow; pumping without isolation only delays "
                   "flooding.\nKey words: flooding, isolate, sea valve"},
                  {"Why is water moving freely in a partly flooded engine room dangerous for "
                   "stability?",
                   "Its free surface reduces the effective metacentric height (GM)",
                   "It raises the metacentre and so makes the ship too stiff",
                   "It lowers the centre of gravity and makes the ship roll faster",
                   "It increases the reserve buoyancy of the compartment above it",
                   "Stability principles (IMO Intact Stability Code, free surface effect): a "
                   "free surface shifts to the low side as the ship heels, raising the "
                   "effective centre of gravity and so reducing GM; pumping out or "
                   "subdividing it helps.\nKey words: free surface, flooding, GM"},
                  {"Which document on board shows the watertight boundaries, their openings and "
                   "means of closure, and how to correct a list caused by flooding?",
                   "The damage control plan and booklet", "The fire control plan and its copy",
                   "The capacity plan and tank tables",
                   "The shipboard oil pollution emergency plan",
                   "SOLAS chapter II-1 regulation 19: plans and booklets permanently exhibited "
                   "or readily available show the watertight compartments, the openings and "
                   "their closing devices and controls, and the arrangements for correcting a "
                   "list due to flooding.\nKey words: damage control plan"},
                  {"After hull damage, why are all tanks and spaces sounded and compared with "
                   "their last readings?",
                   "To find which compartments are flooding and how fast",
                   "To update the Oil Record Book before the next port",
                   "To calibrate the remote level gauges against the tapes",
                   "To prove the hull stress readings of the loading computer",
                   "Damage control practice (SOLAS chapter II-1 regulation 19): the extent and "
                   "rate of flooding decide the action - isolation, pumping, transfer of "
                   "liquids - and the master's decisions on stability.\nKey words: damage "
                   "assessment, soundings"},
                  {"Water enters the shaft tunnel from a failed stern tube seal faster than the "
                   "bilge pump removes it. What keeps the water out of the engine room?",
                   "Closing the watertight door at the forward end of the tunnel",
                   "Stopping the shaft so that the seal closes by itself again",
                   "Opening the tunnel bilge to the engine-room bilge well to share the pumping",
                   "Pumping the aft peak tank full so that the water is pressed out",
                   "SOLAS chapter II-1 regulation 12 (the stern tube enclosed in a watertight "
                   "space) and part B-4: the tunnel is a separate watertight compartment, and "
                   "closing its door confines flooding to it; any opening to the engine room "
                   "lets the water follow.\nKey words: shaft tunnel, "
                   "watertight door"},

                  {"Why does the engineer estimate the flooding rate from successive soundings of "
                   "a damaged space?",
                   "To judge whether the pumps can keep the water down",
                   "To work out the ship's new freeboard for the log",
                   "To decide when the bilge alarm needs to be reset",
                   "To record the time for the ship's insurance claim",
                   "Damage control: comparing the rate of rise with the capacity of the bilge and "
                   "ballast pumps shows whether the inflow can be held or the space must be "
                   "closed off and the master advised.\nKey words: flooding rate, soundings, pump "
                   "capacity"},
                  {"After a flooding has been stopped, why does the engineer keep watching the "
                   "list, trim and soundings?",
                   "To detect progressive flooding through boundaries or pipes",
                   "To find out when the ship will return to her original draught",
                   "To decide when the bilge pumps can be stopped for maintenance",
                   "To decide when the watertight doors may be opened again",
                   "Damage control: water can spread through damaged bulkheads, ventilation, "
                   "pipes or cable passages; a changing list or rising soundings elsewhere show "
                   "it early so that boundaries are closed and the master informed.\nKey words: "
                   "progressive flooding, monitoring, damage control"},
              }},
             {"Principal structural members",
              "The principal structural members of a ship and the proper names of its parts",
              {},
              {
                  {"In a double bottom, what are the vertical transverse plates joining the "
                   "bottom shell to the tank top at intervals called?",
                   "Floors", "Side girders", "Stringers", "Longitudinals",
                   "Ship construction: floors are transverse members in the double bottom, "
                   "solid or bracket type; girders (centre and side) run fore and aft; "
                   "stringers are fore-and-aft members on the side shell.\nKey words: floors, "
                   "double bottom"},
                  {"What is the fore-and-aft plate on the ship's centreline in the double bottom "
                   "called?",
                   "The centre girder (keelson)", "The sheer strake", "The bilge keel",
                   "The deck girder",
                   "Ship construction: the centre girder runs the length of the double bottom "
                   "on the centreline and joins the keel plate to the tank top; it is a main "
                   "longitudinal strength member.\nKey words: centre girder, keelson"},
                  {"What is the sheer strake?",
                   "The uppermost strake of side shell plating, next to the strength deck",
                   "The strake of bottom plating on each side of the keel plate",
                   "The strake of deck plating next to the hatch openings",
                   "The strake of shell plating at the turn of the bilge",
                   "Ship construction: the sheer strake carries high longitudinal bending "
                   "stress with the deck stringer plate; the strake beside the keel is the "
                   "garboard strake and at the turn of bilge the bilge strake.\nKey words: "
                   "sheer strake"},
                  {"A ship is supported by a wave crest amidships while its ends are over the "
                   "troughs. Which condition is this?",
                   "Hogging", "Sagging", "Racking", "Panting",
                   "Ship construction (longitudinal strength): support amidships with the ends "
                   "unsupported bends the hull with the deck in tension and the bottom in "
                   "compression; sagging is the opposite (crests at the ends).\nKey words: "
                   "hogging, longitudinal bending"},
                  {"Which structure in the fore peak resists the in-and-out working of the bow "
                   "plating in a seaway?",
                   "Panting beams and stringers", "Pounding floors and brackets",
                   "The collision bulkhead alone", "Bilge keels and bilge brackets",
                   "Ship construction: panting, the in-and-out movement of the shell at the "
                   "ends from changing water pressure, is resisted by panting beams, stringers "
                   "and closer frames; pounding (slamming) is taken by strengthened bottom "
                   "forward.\nKey words: panting, fore peak"},

                  {"What is the tank top?", "The inner bottom plating over the double bottom",
                   "The deck plating above the fuel tanks of the engine room",
                   "The top plating of the fore peak tank, below the chain locker",
                   "The plating across the top of the engine casing in the funnel",
                   "Ship construction: the tank top (inner bottom) closes the double bottom tanks "
                   "and carries the main engine seatings and cargo loads; it is the second "
                   "barrier if the bottom shell is breached.\nKey words: tank top, inner bottom, "
                   "double bottom"},
                  {"What is a web frame?",
                   "A deep frame at intervals supporting stringers and frames",
                   "A light frame fitted between every two ordinary frames of the hull",
                   "A member running fore and aft along the side plating",
                   "A frame in the double bottom that carries the tank top manholes",
                   "Ship construction: web frames are much deeper than ordinary frames and, with "
                   "stringers, form a grillage that carries loads from the side shell; in the "
                   "engine room they also stiffen the hull around the machinery.\nKey words: web "
                   "frame, stringer, side structure"},
                  {"What is a duct keel?",
                   "A passage along the double bottom's centreline that carries the pipes",
                   "A keel plate that is shaped to direct water flow towards the propeller and "
                   "rudder",
                   "A solid bar keel fitted to small ships in place of the flat keel plating",
                   "A ventilation duct fitted along the keel to dry out the double bottom tanks",
                   "Ship construction: a duct keel, formed by two longitudinal girders near the "
                   "centreline, carries ballast and fuel pipes forward, so that they do not pass "
                   "through the tanks and can be inspected; it is entered as an enclosed "
                   "space.\nKey words: duct keel, double bottom, piping"},
              }},
         }},
        // F4-C15 "Monitor comppliance with legislative requirements": the table's competence
        // "Monitor compliance with legislative requirements"; its one row (the IMO conventions)
        // is split by convention.
        {"engoptc15",
         "A-III/1",
         {"engmanc11"},
         {
             {"SOLAS",
              "Basic working knowledge of SOLAS",
              {"reg.solas"},
              {
                  {"Under SOLAS chapter II-1 regulation 43, for how long must the emergency "
                   "source of electrical power of a cargo ship be able to supply its emergency "
                   "services?",
                   "18 hours", "36 hours", "12 hours", "3 hours",
                   "SOLAS chapter II-1 regulation 43.2: on a cargo ship the emergency source "
                   "supplies emergency lighting, fire pump, radio and other services for 18 "
                   "hours; a passenger ship's (regulation 42) must do so for 36 hours.\nKey "
                   "words: emergency source of power, cargo ship, 18 hours"},
                  {"On loss of the main supply, within what time at most must an automatically "
                   "started emergency generator supply the emergency switchboard?",
                   "45 seconds", "10 seconds", "2 minutes", "5 minutes",
                   "SOLAS chapter II-1 regulations 42 and 43: the emergency generator starts "
                   "automatically and is connected to the emergency switchboard as quickly as is "
                   "safe and practicable, within 45 seconds at most; the watch tests this "
                   "regularly.\nKey words: emergency generator, automatic start, 45 "
                   "seconds"},
                  {"Under SOLAS chapter III regulation 19, how often must each crew member of a "
                   "cargo ship take part in at least one abandon ship drill and one fire drill?",
                   "Every month", "Every week", "Every three months", "Before every voyage",
                   "SOLAS chapter III regulation 19.3.2: every crew member takes part in at "
                   "least one abandon ship drill and one fire drill every month, and within 24 "
                   "hours of leaving port if more than 25% of the crew are new to the "
                   "ship.\nKey words: drills, abandon ship, fire drill, monthly"},
                  {"Under SOLAS chapter III regulation 19, how often must enclosed space entry "
                   "and rescue drills be held?",
                   "At least once every two months", "At least once every month",
                   "At least once every three months", "At least once every year",
                   "SOLAS chapter III regulation 19.3 (amended by resolution MSC.350(92), in force "
                   "2015): crew members with enclosed-space entry or rescue duties take part in "
                   "a drill at least once every two months, planned and conducted safely; IMO "
                   "resolution A.1203(33) gives the current recommendations for entering "
                   "enclosed spaces.\nKey "
                   "words: enclosed space drill, two months"},
                  {"Which SOLAS certificate of a cargo ship covers the structure, machinery and "
                   "electrical installations?",
                   "The Cargo Ship Safety Construction Certificate",
                   "The Cargo Ship Safety Equipment Certificate",
                   "The International Oil Pollution Prevention Certificate",
                   "The Safety Management Certificate of the ship",
                   "SOLAS chapter I regulation 12: the Safety Construction Certificate follows "
                   "the survey of hull, machinery and equipment (regulation 10); the Safety "
                   "Equipment Certificate covers life-saving and fire-fighting "
                   "equipment.\nKey words: Cargo Ship Safety Construction Certificate"},
              }},
             {"MARPOL",
              "Basic working knowledge of MARPOL",
              {"reg.marpol", "eng.oil_discharge", "eng.sulphur"},
              {
                  {"Under MARPOL Annex I regulation 37, which ships must carry a Shipboard Oil "
                   "Pollution Emergency Plan?",
                   "Oil tankers of 150 GT and above and other ships of 400 GT and above",
                   "Oil tankers of 400 GT and above and other ships of 1000 GT and above",
                   "Every ship of 400 GT and above, oil tankers and other ships alike",
                   "Only oil tankers of 150 GT and above, whatever their trade or area",
                   "MARPOL Annex I regulation 37.1: every oil tanker of 150 GT and above and "
                   "every other ship of 400 GT and above carries an approved SOPEP, the same "
                   "thresholds as for the IOPP certificate.\nKey words: SOPEP, 150 GT, 400 "
                   "GT"},
                  {"Under MARPOL Annex VI regulation 18, for how long is the bunker delivery "
                   "note kept on board after the fuel has been delivered?",
                   "Three years", "One year", "Two years", "Until the fuel is consumed",
                   "MARPOL Annex VI regulation 18.6: the bunker delivery note is kept on board "
                   "for three years after delivery; the sealed sample with it is kept until the "
                   "fuel is substantially consumed and for at least 12 months.\nKey words: "
                   "bunker delivery note, three years"},
                  {"Under MARPOL Annex VI regulation 18, for how long at least is the sealed "
                   "sample of delivered fuel oil kept under the ship's control?",
                   "Until the fuel is substantially consumed, and at least 12 months",
                   "Until the ship leaves the bunkering port, and at least one week",
                   "Three years after delivery, together with the bunker delivery note",
                   "Until the next port State control inspection has been completed",
                   "MARPOL Annex VI regulation 18.8.1: the representative sample is sealed and "
                   "signed and kept under the ship's control until the fuel is substantially "
                   "consumed, but for not less than 12 months.\nKey words: MARPOL sample, 12 "
                   "months"},
                  {"Under MARPOL Annex I, which discharge of oil or oily mixture from a ship is "
                   "allowed in the Antarctic area?",
                   "None: any discharge into the sea is prohibited",
                   "Bilge water of up to 15 ppm, through the oil filtering equipment",
                   "Bilge water of up to 15 ppm, if the ship is over 12 nautical miles out",
                   "Clean ballast only, as in the other special areas of Annex I",
                   "MARPOL Annex I regulation 15.4: in the Antarctic area any discharge into the "
                   "sea of oil or oily mixtures from any ship is prohibited; elsewhere 15 ppm "
                   "through the equipment is the limit.\nKey words: Antarctic area, "
                   "prohibited"},
                  {"Which MARPOL Annex covers the prevention of air pollution from ships, "
                   "including sulphur in fuel and ozone-depleting substances?",
                   "Annex VI", "Annex IV", "Annex V", "Annex II",
                   "MARPOL Annex VI: regulation 12 ozone-depleting substances, 13 NOx, 14 SOx "
                   "and particulate matter, 16 shipboard incineration; Annex IV is sewage, V "
                   "garbage, II noxious liquid substances.\nKey words: MARPOL Annex VI, air "
                   "pollution"},
              }},
             {"STCW",
              "Basic working knowledge of STCW: certification, watchkeeping, hours of rest",
              {"reg.stcw", "safety.rest_hours"},
              {
                  {"Under STCW section A-VIII/1, what alcohol limit applies to watchkeeping "
                   "personnel?",
                   "0.05% blood alcohol or 0.25 mg/l in the breath",
                   "0.08% blood alcohol or 0.40 mg/l in the breath",
                   "0.02% blood alcohol or 0.10 mg/l in the breath",
                   "The limit set by the MLC, 2006 for all seafarers",
                   "STCW regulation VIII/1 and section A-VIII/1 paragraph 10: a limit of not "
                   "greater than 0.05% blood alcohol level or 0.25 mg/l alcohol in the breath; "
                   "the limit is set by STCW, not by the MLC.\nKey words: alcohol limit, "
                   "0.05%, watchkeepers"},
                  {"Under STCW section A-VIII/1, how may the hours of rest in any 24-hour period "
                   "be divided?",
                   "Into no more than two periods, one of them at least 6 hours long",
                   "Into no more than three periods, one of them at least 6 hours long",
                   "Into no more than two periods, each at least 5 hours long",
                   "Into any number of periods, if they add up to at least 10 hours",
                   "STCW section A-VIII/1 paragraphs 2 and 3: at least 10 hours of rest in any 24 "
                   "hours "
                   "in no more than two periods, one of at least 6 hours, with intervals between "
                   "consecutive periods of no more than 14 hours; and 77 hours in any 7 "
                   "days.\nKey words: hours of rest, two periods, 6 hours"},
                  {"Under STCW section A-VIII/1, what is the longest interval allowed between "
                   "consecutive periods of rest?",
                   "14 hours", "12 hours", "16 hours", "18 hours",
                   "STCW section A-VIII/1 paragraph 3: the interval between consecutive periods "
                   "of rest does not exceed 14 hours; the 10 hours in 24 and 77 hours in 7 days "
                   "apply as well.\nKey words: hours of rest, interval, 14 hours"},
                  {"Which STCW regulation sets the minimum requirements for the certificate of an "
                   "officer in charge of an engineering watch?",
                   "Regulation III/1", "Regulation III/2", "Regulation III/3", "Regulation II/1",
                   "STCW Convention chapter III: regulation III/1 is the officer in charge of an "
                   "engineering watch (Table A-III/1), III/2 chief and second engineers of ships "
                   "of 3,000 kW or more, III/3 those of 750 to 3,000 kW; II/1 is the deck "
                   "officer of the watch.\nKey words: STCW regulation III/1, certification"},
                  {"Under STCW regulation III/1, to ships of what main propulsion power does the "
                   "certificate of an officer in charge of an engineering watch apply?",
                   "750 kW or more", "3,000 kW or more", "350 kW or more", "1,500 kW or more",
                   "STCW regulation III/1: every officer in charge of an engineering watch in a "
                   "manned engine-room, or designated duty engineer in a periodically unmanned "
                   "one, on a seagoing ship of 750 kW propulsion power or more holds a "
                   "certificate; 3,000 kW is the threshold between regulations III/2 and "
                   "III/3.\nKey words: 750 kW, regulation III/1"},
              }},
             {"ISM and ISPS Codes",
              "Basic working knowledge of the ISM Code and the ISPS Code (safety management and "
              "security)",
              {"reg.codes"},
              {
                  {"Under the ISM Code, what is the role of the designated person ashore?",
                   "To link the Company and the ship, with direct access to top management",
                   "To command the ship when the master is ashore on the Company's business",
                   "To issue the Safety Management Certificate on behalf of the flag State",
                   "To carry out port State control inspections on the Company's ships",
                   "ISM Code section 4: the designated person(s) provide a link between the "
                   "Company and those on board, monitor safety and pollution prevention, and "
                   "have direct access to the highest level of management.\nKey words: "
                   "designated person ashore, ISM Code"},
                  {"Under ISM Code section 10, which equipment must the safety management "
                   "system identify and test regularly?",
                   "Equipment and systems whose sudden failure may cause hazardous situations",
                   "Only the equipment required by SOLAS chapter III (life-saving appliances)",
                   "Only the equipment named on the Cargo Ship Safety Equipment Certificate",
                   "Only equipment which the classification society has found defective",
                   "ISM Code section 10.3: the Company identifies equipment and technical "
                   "systems whose sudden operational failure may result in hazardous situations "
                   "and promotes their reliability, including regular testing of stand-by "
                   "arrangements not in continuous use.\nKey words: critical equipment, ISM "
                   "section 10"},
                  {"Which certificate does a ship receive when its safety management system has "
                   "been audited and found to comply with the ISM Code?",
                   "The Safety Management Certificate", "The Document of Compliance",
                   "The International Ship Security Certificate",
                   "The Cargo Ship Safety Construction Certificate",
                   "ISM Code section 13: the Company receives a Document of Compliance and each "
                   "ship a Safety Management Certificate; a copy of the DOC is kept on "
                   "board.\nKey words: Safety Management Certificate, Document of "
                   "Compliance"},
                  {"Under the ISPS Code, which security level means that additional protective "
                   "measures are kept in place for a period because of a heightened risk of a "
                   "security incident?",
                   "Security level 2", "Security level 1", "Security level 3",
                   "Whichever level the master alone decides",
                   "ISPS Code part A section 2: level 1 is the normal level with minimum "
                   "measures at all times, level 2 heightened risk with additional measures for "
                   "a period, level 3 a probable or imminent incident with further specific "
                   "measures for a limited period.\nKey words: ISPS, security level 2"},
                  {"Under the ISPS Code, who on board is responsible for implementing and "
                   "maintaining the ship security plan?",
                   "The ship security officer", "The company security officer",
                   "The port facility security officer", "The designated person ashore",
                   "ISPS Code part A section 12: the ship security officer, accountable to the "
                   "master, implements and maintains the ship security plan; the company "
                   "security officer (section 11) acts for the Company ashore.\nKey words: "
                   "ship security officer, ship security plan"},
              }},
         }},
        // F4-C16 "Application of leadership and teamworking skills": the table's competence of
        // that name.
        {"engoptc16",
         "A-III/1",
         {"engmanc14"},
         {
             {"Personnel management and training",
              "Working knowledge of shipboard personnel management and training",
              {},
              {
                  {"Under STCW regulation VI/1 and section A-VI/1, when must a newly joined "
                   "engine rating receive safety familiarization?",
                   "Before being assigned to any shipboard duties",
                   "Within two weeks of joining the ship",
                   "Before taking part in the first abandon ship drill",
                   "Within 24 hours of the ship leaving port",
                   "STCW Code section A-VI/1, paragraph 1: everyone employed or engaged on board, "
                   "other than passengers, receives safety familiarization before being assigned "
                   "shipboard duties. The two weeks is the SOLAS chapter III regulation 19.4 "
                   "limit for on-board training in the use of life-saving appliances.\nKey words: "
                   "safety familiarization, newly joined, STCW VI/1"},
                  {"Under STCW regulation III/4, which rating of the engine-room watch need not "
                   "hold a certificate as a rating forming part of an engineering watch?",
                   "A rating under training or whose duties are of an unskilled nature",
                   "A rating with more than six months' seagoing service in the engine room",
                   "A rating who keeps watch only in port and never at sea",
                   "A rating who holds a certificate of proficiency in survival craft",
                   "STCW regulation III/4: every rating forming part of an engine-room watch or "
                   "designated to perform duties in a periodically unattended engine-room is duly "
                   "certified, except ratings under training and ratings whose duties are of an "
                   "unskilled nature; the trainee still works under supervision.\nKey words: "
                   "rating, engineering watch, STCW III/4"},
                  {"The engineer of the watch is to teach a new wiper to clean a fuel oil "
                   "purifier bowl. Which method gives the best result?",
                   "Explain, demonstrate, let him do it under supervision, then give feedback",
                   "Give him the maker's manual to read and let him do the job alone the next day",
                   "Do the whole job himself while the wiper watches, then sign the training "
                   "record",
                   "Let him start at once, correcting each mistake as soon as it has been made",
                   "ISM Code section 6.5 requires the training each person needs to be identified "
                   "and given; the explain-demonstrate-practise-check sequence lets the trainee "
                   "ask questions and shows that he can do the job safely before he does it "
                   "alone.\nKey words: on-board training, demonstration, feedback"},
                  {"A motorman wishes to complain about his accommodation. Under the MLC, 2006, "
                   "Standard A5.1.5, what may he do?",
                   "Use the on-board procedure, which lets him go directly to the master or ashore",
                   "Complain only through his head of department, who decides whether the master "
                   "is told",
                   "Complain only in writing to the flag State after he has signed off the ship",
                   "Complain only after the ship reaches its home port, through his union",
                   "MLC, 2006, Standard A5.1.5: on-board complaint procedures let seafarers "
                   "complain at the level they consider appropriate, including directly to the "
                   "master and to authorities ashore, and forbid victimization for "
                   "complaining.\nKey words: on-board complaint, MLC, victimization"},
                  {"A rating in the engine room refuses to wear hearing protection near the "
                   "running generators. What does the engineer do first?",
                   "Explain the hazard and require him to wear it",
                   "Let him work without it, since it is his own hearing at risk",
                   "Send him off the ship at the next port without telling him why",
                   "Stop the generators until the rating agrees to wear protection",
                   "Personnel management (MLC, 2006, Regulation 4.3; IMO Code on Noise Levels on "
                   "Board Ships): hearing protection is required in high-noise spaces; the "
                   "officer explains why and enforces the rule, and persistent refusal goes to "
                   "the chief engineer.\nKey words: hearing protection, supervision, safety rules"},
                  {"Under the MLC, 2006, Standard A2.3, where is the table of shipboard working "
                   "arrangements displayed?",
                   "Where all can see it, in the working language and English",
                   "In the master's office, shown to a rating only if he asks for it",
                   "In the company's office ashore, with a copy sent to the flag State",
                   "In each cabin, in the rating's own language only",
                   "MLC, 2006, Standard A2.3, paragraph 10: a table with the shipboard working "
                   "arrangements, including the schedule of service at sea and in port and the "
                   "maximum hours of work or minimum hours of rest, is posted in an easily "
                   "accessible place in the working language and in English.\nKey words: working "
                   "arrangements, MLC A2.3, posting"},
                  {"Why is the training given to engine ratings on board recorded?",
                   "To show competence and the training still needed",
                   "To let the company charge the ratings for the training",
                   "To replace the certificates the ratings must hold",
                   "To count the hours towards the ratings' overtime",
                   "ISM Code section 6.5: the company identifies training needs and ensures that "
                   "training is provided; records show what has been done, support appraisal and "
                   "reveal gaps before a rating is given a task.\nKey words: training records, "
                   "competence, ISM Code 6.5"},
                  {"Under STCW Code section A-VIII/1, where are the engine-room watch schedules "
                   "kept?",
                   "Posted where they are easily accessible",
                   "In the master's safe, shown on request", "In the company's office ashore only",
                   "In the chief engineer's cabin only",
                   "STCW Code section A-VIII/1: watch schedules are posted where they are easily "
                   "accessible, and records of daily hours of rest are kept so that compliance "
                   "can be monitored.\nKey words: watch schedule, posting, STCW A-VIII/1"},
                  {"Under the MLC, 2006, Standard A2.5.1, after what longest period of service on "
                   "board is a seafarer entitled to repatriation?",
                   "Less than 12 months", "Exactly 18 months of service", "Exactly 24 months",
                   "No limit is set",
                   "MLC, 2006, Standard A2.5.1: the maximum period of service on board after "
                   "which a seafarer is entitled to repatriation is less than 12 months; "
                   "contracts and the rotation plan respect this.\nKey words: repatriation, 12 "
                   "months, MLC A2.5"},
                  {"What is the main purpose of a rating's performance appraisal on board?",
                   "To give fair feedback and find training needs",
                   "To decide the rating's pay rise for next year",
                   "To record faults for use in a dismissal later",
                   "To compare the rating with those on other ships",
                   "Personnel management (ISM Code section 6.5 training needs): appraisal against "
                   "agreed standards recognises good work, points out what to improve and "
                   "identifies training, which motivates people when it is honest and "
                   "two-way.\nKey words: appraisal, feedback, training needs"},
                  {"Under the MLC, 2006, Standard A4.3, on which ships is a ship's safety "
                   "committee established?",
                   "On ships with five or more seafarers", "On ships of 3,000 GT and above only",
                   "On passenger ships only, of any size", "On ships with more than 50 seafarers",
                   "MLC, 2006, Standard A4.3: a ship's safety committee, with seafarers' safety "
                   "representatives taking part, is established on board ships with five or more "
                   "seafarers, as part of the occupational safety and health programme.\nKey "
                   "words: safety committee, MLC A4.3"},
              }},
             {"Conventions and national legislation",
              "International maritime conventions and recommendations, and national legislation",
              {"reg.stcw", "safety.rest_hours"},
              {
                  {"Under Article 92 of UNCLOS, to whose jurisdiction is a merchant ship subject "
                   "on the high seas?",
                   "The exclusive jurisdiction of its flag State",
                   "The jurisdiction of the State of its next port",
                   "The jurisdiction of the nearest coastal State",
                   "The jurisdiction of the crew members' own States",
                   "United Nations Convention on the Law of the Sea, Article 92: ships sail under "
                   "the flag of one State only and are subject to its exclusive jurisdiction on "
                   "the high seas, save in exceptional cases; the flag State's national "
                   "legislation gives effect on board to the conventions it has ratified.\nKey "
                   "words: flag State, UNCLOS, jurisdiction"},
                  {"Under STCW regulation I/2, in what form must an engineer's certificate be "
                   "kept while he serves on board?",
                   "In original, on board the ship on which he serves",
                   "As a certified copy, the original kept by the company",
                   "As a scanned copy held on the company's server",
                   "In original, lodged with the flag State's consul",
                   "STCW regulation I/2: certificates and endorsements are kept available in "
                   "their original form on board the ship on which the holder is serving, for "
                   "port State control and other inspection; copies alone do not satisfy the "
                   "rule.\nKey words: certificate, original, STCW I/2"},
                  {"Under the MLC, 2006, Standard A1.1, may a 17-year-old engine rating be put on "
                   "night watches?",
                   "No: night work under 18 is prohibited, save for training exceptions",
                   "Yes: the minimum age for any work on board, including nights, is 16",
                   "Yes: if he has completed his basic safety training before joining",
                   "Yes: if his parents have given their consent in writing to the master",
                   "MLC, 2006, Standard A1.1: the minimum age is 16, and night work of seafarers "
                   "under 18 is prohibited; the competent authority may allow exceptions only for "
                   "effective training programmes or duties of a specific nature, after "
                   "consultation.\nKey words: young seafarer, night work, MLC A1.1"},
                  {"Under the MLC, 2006, Standard A1.2, what is the longest validity of a medical "
                   "certificate for a seafarer aged 18 or over?",
                   "Two years", "One year", "Three years", "Five years",
                   "MLC, 2006, Standard A1.2: medical certificates are valid for a maximum of two "
                   "years, or one year for seafarers under 18; colour vision certificates for up "
                   "to six years.\nKey words: medical certificate, validity, MLC A1.2"},
                  {"Under STCW regulation I/11, at what interval must an engineer's certificate "
                   "of competency be revalidated to continue seagoing service?",
                   "At intervals not exceeding five years", "At intervals not exceeding two years",
                   "At intervals not exceeding ten years",
                   "Never: it is valid for the holder's life",
                   "STCW regulation I/11: masters, officers and radio operators serving at sea "
                   "revalidate their certificates at intervals not exceeding five years, showing "
                   "continued medical fitness and professional competence, usually by sea "
                   "service.\nKey words: revalidation, five years, STCW I/11"},
                  {"Under the MLC, 2006, Standard A2.1, what must a seafarer have before he "
                   "starts work on board?",
                   "A Seafarers' Employment Agreement signed by him and the shipowner",
                   "A letter of appointment from the manning agent, not signed by him",
                   "A verbal agreement with the master, confirmed at the end of the voyage",
                   "A copy of the collective agreement, without any individual agreement",
                   "MLC, 2006, Standard A2.1: each seafarer has an agreement signed by himself "
                   "and the shipowner or a representative, keeps a signed original, and has had "
                   "the chance to review it and take advice before signing.\nKey words: "
                   "Seafarers' Employment Agreement, MLC A2.1"},
                  {"What is port State control?",
                   "Inspection of foreign ships in a State's ports against the conventions",
                   "Control of a port's pilots and tugs by the State whose flag the ship flies",
                   "Inspection of a State's own ships by its flag surveyors before each voyage",
                   "Control of the cargo operations of a port by the ship's classification society",
                   "SOLAS chapter I regulation 19 and similar provisions of MARPOL, STCW, Load "
                   "Line and MLC: a port State may inspect foreign ships to verify that "
                   "certificates are valid and that the ship and crew comply, and detain "
                   "substandard ships.\nKey words: port State control, inspection, detention"},
              }},
             {"Task and workload management",
              "Planning and coordination, personnel assignment, time and resource constraints, "
              "prioritisation",
              {"eng.man_hours"},
              {
                  {"In port the engine-room job list is longer than the time before sailing. "
                   "Which jobs does the engineer plan first?",
                   "Those on equipment needed for a safe departure, critical equipment first",
                   "The shortest jobs, so that as many as possible are finished before sailing",
                   "The jobs that have waited longest on the list, whatever the equipment",
                   "The jobs the ratings prefer, since motivated ratings work more quickly",
                   "ISM Code section 10.3: equipment whose sudden failure may cause hazardous "
                   "situations is identified and kept reliable. Planning puts work that affects "
                   "safe departure first and defers the rest.\nKey words: prioritisation, "
                   "critical equipment, port stay"},
                  {"The engineer plans a night job for the two ratings who worked all day. What "
                   "must he check under STCW Code section A-VIII/1?",
                   "That each still has at least 10 hours' rest in any 24 hours and 77 in any 7 "
                   "days",
                   "That each still has at least 8 hours' rest in any 24 hours and 70 in any 7 "
                   "days",
                   "That each still has at least 6 hours' rest in any 24 hours, taken in any "
                   "number of periods",
                   "That the job stops at midnight, whatever rest the ratings had during the day",
                   "STCW Code section A-VIII/1: a minimum of 10 hours' rest in any 24-hour "
                   "period, in no more than two periods one of at least 6 hours, and 77 hours in "
                   "any 7-day period, apply to watch ratings as to officers; a plan that breaks "
                   "them needs other hands.\nKey words: hours of rest, planning, STCW A-VIII/1"},
                  {"Halfway through a job in port, the engineer sees that it will not be finished "
                   "before the planned departure. What does he do?",
                   "Tells the chief engineer at once, so he can decide on more hands or a delay",
                   "Leaves out the final running test so that the job is finished on time",
                   "Carries on and reports the delay when the bridge asks for the engine to be "
                   "ready",
                   "Boxes up the machine unfinished and records the job as completed",
                   "Task and workload management: time constraints are reported early, while "
                   "there are still options; STCW Code section A-VIII/2 also requires the chief "
                   "engineer to be told of anything that affects the propulsion plant.\nKey "
                   "words: time constraint, reporting, planning"},
                  {"In a repair plan made of several dependent tasks, what is the critical path?",
                   "The chain of tasks whose total duration sets the shortest time for the whole "
                   "job",
                   "The list of tasks that carry the highest risk to the engineers and ratings "
                   "doing them",
                   "The tasks that can be done in parallel without affecting each other",
                   "The route the ratings take through the engine room to reach the job",
                   "Planning technique (critical path method): a delay to any task on the "
                   "critical path delays the whole job, so these tasks get the people and spares "
                   "first; tasks off it have float.\nKey words: critical path, planning, "
                   "dependencies"},
                  {"Why is every completed job entered in the planned maintenance system with "
                   "running hours and findings?",
                   "So that the next maintenance is scheduled and the history is kept",
                   "So that the maker can charge for the parts that were used on board",
                   "So that the job need not be reported to the chief engineer at all",
                   "So that the ratings' overtime can be worked out from the entries",
                   "ISM Code section 10: maintenance is carried out at appropriate intervals and "
                   "records are kept; the entries set the next due date and show trends in wear "
                   "and faults.\nKey words: planned maintenance, records, ISM Code 10"},
                  {"A job on the purifiers will not be finished before the end of the watch. What "
                   "is handed over to the next engineer?",
                   "The state of the job, the isolations and the permits in force",
                   "Only the spares that have been used, so that they can be re-ordered",
                   "Nothing, since the job will be restarted from the beginning next day",
                   "Only the time the job started, for the planned maintenance record",
                   "STCW Code section A-VIII/2, part 4-2: the relieving engineer is informed of "
                   "the nature of all work being performed, the personnel involved and potential "
                   "hazards; isolations and permits must be known so that nobody re-energises a "
                   "system by mistake.\nKey words: handover of work, isolation, permit"},
                  {"Before a purifier is stripped down for overhaul, why are the spares checked?",
                   "So the machine is not left open for want of a part",
                   "So that the maker can be asked to send a service engineer",
                   "So that the old parts can be thrown away before the start",
                   "So that the overhaul can be recorded in the movement book",
                   "Task management: checking spares, tools and manuals before starting avoids "
                   "equipment being out of service longer than planned; missing parts are ordered "
                   "or the job rescheduled.\nKey words: spares, planning, overhaul"},
                  {"A job at anchor will leave the main engine unable to start for six hours. "
                   "What is needed before the work begins?",
                   "The master's agreement, via the chief engineer",
                   "Only an entry in the engine-room log, afterwards",
                   "Only the second engineer's agreement, given verbally",
                   "Nothing, since the ship is at anchor",
                   "Task planning (ISM Code section 7; port rules): immobilising the propulsion "
                   "affects the ship's safety, so the master agrees, the bridge knows when the "
                   "engine will be available, and many ports also require their permission.\nKey "
                   "words: immobilisation, master's permission, planning"},
                  {"Hot work in the engine room is planned for the same afternoon as bunkering. "
                   "What does the engineer arrange?",
                   "The hot work is rescheduled until bunkering has finished",
                   "Both go ahead, with a fire extinguisher at the bunker station",
                   "The hot work goes ahead if the bunkering rate is reduced",
                   "Both go ahead if the ship's fire alarm is switched off",
                   "Planning of work (ISM Code section 7; MSC.1/Circ.1321 on preventing "
                   "engine-room fires): hot work near fuel systems or during fuel transfers is "
                   "avoided; conflicting jobs are separated in time.\nKey words: hot work, "
                   "bunkering, simultaneous operations"},
              }},
             {"Effective resource management",
              "Allocation and prioritisation of resources, communication on board and ashore, "
              "team experience, assertiveness and leadership including motivation, situational "
              "awareness",
              {"safef.leadership"},
              {
                  {"Before a cylinder unit overhaul, why does the engineer in charge brief the "
                   "whole team?",
                   "So that everyone knows the plan, his task and the hazards",
                   "So that the chief engineer need not be told about the overhaul beforehand",
                   "So that the permit to work can be left out for the simpler steps of the job",
                   "So that the ratings can decide among themselves who does which task",
                   "Engine-room resource management (STCW Code Table A-III/1, leadership and "
                   "teamworking): a briefing builds a shared picture of the job, assigns roles "
                   "and lets the team raise concerns before work starts, when changes are "
                   "cheap.\nKey words: briefing, shared plan, team"},
                  {"A newly joined motorman is to help with a job on the purifiers, which he has "
                   "not done before. How does the engineer use the team's experience?",
                   "He pairs him with an experienced rating and checks his work",
                   "He gives him the job alone so that he learns by his own mistakes",
                   "He keeps him off the job until he has read all the manuals",
                   "He lets him choose whether he wants to work alone or not",
                   "Resource management: tasks are matched to experience, and less experienced "
                   "people work under supervision with someone who knows the job, which also "
                   "trains them (STCW Code Table A-III/1, effective resource management).\nKey "
                   "words: team experience, supervision, allocation"},
                  {"During a long night repair, a rating starts making careless mistakes and is "
                   "slow to respond. What does the engineer in charge do?",
                   "Recognise likely fatigue, give him a break and review the plan",
                   "Tell him to hurry up, since the job must be finished before breakfast",
                   "Ignore it, since fatigue does not affect experienced engine ratings",
                   "Give him the most demanding task, to keep him alert until the end",
                   "Fatigue management (IMO Guidelines on Fatigue, MSC.1/Circ.1598; STCW Code "
                   "section A-VIII/1): slowed reactions and errors are signs of fatigue; the work "
                   "is reorganised and rest given, since a tired person is a hazard to himself "
                   "and others.\nKey words: fatigue, signs, rest"},
                  {"The engine-room team speaks several first languages. How does the engineer "
                   "make sure an instruction has been understood?",
                   "Uses simple phrases and has the rating repeat it back",
                   "Speaks faster and louder so that the instruction sounds more urgent",
                   "Writes the instruction in his own language on the control room board",
                   "Assumes it was understood if the rating nods, to save time at work",
                   "Communication on board (SOLAS chapter V regulation 14.3 working language; "
                   "STCW Code Table A-III/1): short, standard phrases and read-back confirm "
                   "understanding across language and culture differences.\nKey words: working "
                   "language, read-back, multicultural team"},
                  {"What is assertiveness in engine-room resource management?",
                   "Stating a concern clearly and firmly until it is resolved",
                   "Giving orders loudly so that nobody questions the officer in charge",
                   "Keeping doubts to oneself so as not to upset the senior engineer",
                   "Refusing all orders that one has not had the chance to discuss",
                   "Resource management (STCW Code Table A-III/1, assertiveness and leadership): "
                   "any member who sees a risk speaks up with facts and a proposal, and persists "
                   "until answered, while respecting the chain of command.\nKey words: "
                   "assertiveness, speaking up"},
                  {"In the first minutes of an engine-room fire, which leadership style suits "
                   "best?",
                   "Directive, with clear orders", "Consultative, agreeing each step with the team",
                   "Hands-off, letting each person choose his task",
                   "Participative, voting on each step to be taken",
                   "Leadership (STCW Code Table A-III/1): in an emergency with little time, clear "
                   "direction and defined roles work best; once the situation is stable, "
                   "consultation improves the plan and involves the team.\nKey words: leadership "
                   "style, emergency, directive"},
                  {"A fault will force the main engine speed to be reduced within the hour. When "
                   "is the bridge told?",
                   "At once, so that the bridge can plan for it",
                   "Only when the speed is actually reduced, to avoid alarm",
                   "Only after the chief engineer has repaired the fault",
                   "At the end of the watch, in the handover to the mate",
                   "Communication on board (STCW Code section A-VIII/2: the engineer of the watch "
                   "keeps the bridge informed of anything that affects speed or steering): early "
                   "warning lets the bridge account for it in traffic and pilotage.\nKey words: "
                   "communication, bridge, speed reduction"},
                  {"Several alarms and a fuel leak arise together in the engine room. Why does "
                   "the engineer of the watch call for help early?",
                   "So that he is not overloaded and each problem gets attention",
                   "So that the chief engineer can take over the watch entirely",
                   "So that the alarms can be silenced by someone else at once",
                   "So that the bridge is told only after the situation is over",
                   "Engine-room resource management (STCW Code section A-VIII/2: call the chief "
                   "engineer in an emergency or doubt): a single person cannot handle several "
                   "events; sharing tasks early keeps situational awareness and prevents "
                   "escalation.\nKey words: workload, calling for help, resource management"},
                  {"What is complacency in engine-room watchkeeping?",
                   "Overconfidence from routine, so that changes are missed",
                   "Careful checking of every reading against earlier records",
                   "Refusing to follow orders that one considers to be unsafe",
                   "Working long hours without taking the rest that is due",
                   "Resource management: when nothing has gone wrong for a long time, checks "
                   "become hurried and trends ignored; structured rounds, comparisons with log "
                   "records and questioning attitudes counter it.\nKey words: complacency, "
                   "routine, vigilance"},
              }},
             {"Decision-making techniques",
              "Situation and risk assessment, identifying options, choosing a course of action, "
              "evaluating the outcome",
              {"safety.risk"},
              {
                  {"In the FOR-DEC decision-making model, what step comes right after the facts "
                   "have been gathered?",
                   "Identifying the options", "Deciding on the action", "Carrying out the action",
                   "Checking the outcome",
                   "Decision-making techniques: FOR-DEC stands for Facts, Options, Risks and "
                   "benefits, Decision, Execution, Check; listing the options before choosing "
                   "guards against fixing on the first idea.\nKey words: FOR-DEC, options, "
                   "decision-making"},
                  {"Why does the engineer evaluate the outcome after a decision has been carried "
                   "out?",
                   "To see whether it worked, and correct course if not",
                   "To find someone to blame if the outcome was not as expected",
                   "To complete the log, since the decision itself needs no check",
                   "To let the chief engineer decide whether it should be reported",
                   "Decision-making techniques (STCW Code Table A-III/1): the last step of any "
                   "decision process is to review the result against the aim and adjust, and the "
                   "lessons are shared so that the next decision is better.\nKey words: "
                   "evaluation, outcome, feedback"},
                  {"Why are checklists used for emergency procedures in the engine room?",
                   "They stop steps being missed under stress",
                   "They replace the need for the crew to know the procedure",
                   "They give the officer time to think while a rating reads",
                   "They let untrained crew carry out the procedure alone",
                   "Decision-making under time pressure (ISM Code section 8, emergency "
                   "preparedness): stress narrows attention and memory, so short checklists make "
                   "sure critical actions are taken in order.\nKey words: checklist, emergency, "
                   "stress"},
                  {"What does a company's stop-work authority allow a rating to do?",
                   "Stop a job he believes unsafe, without blame",
                   "Stop any job he dislikes, with no need to give a reason to anyone",
                   "Stop a job only after the master has confirmed it in writing",
                   "Stop a job only when a person has already been injured on it",
                   "Safety management (ISM Code sections 1.2 and 5; company SMS): anyone may stop "
                   "work they believe unsafe; the supervisor reviews the hazard and the job "
                   "restarts only when it is made safe. The policy encourages people to speak "
                   "up.\nKey words: stop-work authority, safety culture"},
                  {"What is the difference between a hazard and a risk?",
                   "A hazard can cause harm; risk adds likelihood and severity",
                   "A hazard is always minor; a risk is always serious and urgent",
                   "A hazard has already happened; a risk may happen later",
                   "There is none: the two words mean the same thing",
                   "Risk assessment (ISM Code section 1.2.2.2): hazards are identified first, "
                   "then the risk each poses is judged by likelihood and consequence, so controls "
                   "go where risk is highest.\nKey words: hazard, risk, risk assessment"},
                  {"What is normalisation of deviance in an engine-room team?",
                   "Small breaches of procedure become accepted because nothing went wrong",
                   "Each team member follows his own procedure instead of the written one",
                   "Deviations from the plan are always reported and corrected at once",
                   "Procedures are changed so often that nobody knows which is in force",
                   "Decision-making and safety culture: when a short cut is taken repeatedly "
                   "without consequence, the risk seems to shrink and the short cut becomes "
                   "normal, until an accident; audits, near-miss reports and questioning "
                   "attitudes counter it (ISM Code section 9).\nKey words: normalisation of "
                   "deviance, safety culture"},
                  {"In the \"Swiss cheese\" model of accidents, when does an accident happen?",
                   "When weaknesses in several layers of defence line up at once",
                   "When one person makes a single error, whatever the defences",
                   "When the safety management system has no written procedures",
                   "When a machine fails without any human error being involved",
                   "Decision-making and risk (STCW Code Table A-III/1; James Reason's accident "
                   "model): each barrier, such as design, procedures, supervision and alarms, has "
                   "holes; an accident passes only when they line up, so keeping every layer "
                   "sound, and not relying on one, prevents it.\nKey words: Swiss cheese model, "
                   "defences, barriers"},
                  {"What is a dynamic risk assessment during a job?",
                   "Re-assessing the risks as conditions change while the work goes on",
                   "A risk assessment written once ashore and used unchanged on every ship",
                   "A risk assessment made only after an accident, to find its causes",
                   "A calculation of the risk from the running hours of the machinery",
                   "Risk assessment (ISM Code section 1.2.2.2): the written assessment is made "
                   "before the job, but conditions change, such as a leak, fatigue or weather; "
                   "the team stops, re-assesses and adds controls before carrying on.\nKey words: "
                   "dynamic risk assessment, changing conditions"},
              }},
         }},
    };
    return group;
}

}  // namespace velmor::bankgen
