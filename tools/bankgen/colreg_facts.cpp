// Facts of the International Regulations for Preventing Collisions at Sea (COLREG 1972).

#include "templates.h"

namespace velmor::bankgen {

namespace {

// The steering and sailing rules as thirteen Fact entries, each given as ques, then the correct
// answer in a, three wrong answers in b to d, then exp. The answer has to stay in a, since the
// question built from a fact puts it as choice A and shuffles only B to D, so the order of b to d
// here has no effect. Several entries answer with a rule number and offer other rule numbers as
// the wrong ones, so b, c and d must each differ from a and from one another or a question shows
// the same choice twice.
constexpr Fact kRules[] = {
    {"Which COLREG rule requires every vessel to maintain a proper look-out by sight and hearing "
     "and by all available means?",
     "Rule 5", "Rule 6", "Rule 7", "Rule 8",
     "COLREG Rule 5 (Look-out): every vessel shall at all times keep a proper look-out by sight "
     "and hearing and by all available means appropriate to the circumstances, so as to make a "
     "full appraisal of the situation and of the risk of collision. Radar and AIS support the "
     "look-out but never replace eyes and ears.\nKey words: look-out, sight and hearing, all "
     "available means"},
    {"Which COLREG rule deals with safe speed?", "Rule 6", "Rule 5", "Rule 8", "Rule 19",
     "COLREG Rule 6 (Safe speed): every vessel shall at all times proceed at a safe speed so that "
     "she can take proper and effective action to avoid collision.\nKey words: safe speed"},
    {"Under COLREG Rule 7, what indicates that risk of collision exists?",
     "The compass bearing of an approaching vessel does not appreciably change",
     "The range of an approaching vessel is more than 6 miles and steadily increasing",
     "The other vessel shows a stern light", "The other vessel's bearing changes rapidly",
     "COLREG Rule 7(d)(i): such risk shall be deemed to exist if the compass bearing of an "
     "approaching vessel does not appreciably change (and may exist even with an appreciable "
     "bearing change, particularly with a very large vessel or at close range).\nKey words: risk "
     "of collision, steady bearing"},
    {"Under COLREG Rule 13, when is a vessel deemed to be overtaking?",
     "When coming up with another vessel from more than 22.5° abaft her beam",
     "When coming up with another vessel from up to 22.5° forward of her beam",
     "When her speed is at least 2 knots more than the other vessel's",
     "When she is within 2 miles of the other vessel",
     "COLREG Rule 13(b): a vessel is overtaking when coming up with another from a direction more "
     "than 22.5 degrees abaft her beam (at night she would see only the sternlight).\nKey words: "
     "overtaking, 22.5 degrees abaft the beam"},
    {"Two power-driven vessels meet on reciprocal courses with risk of collision. What does COLREG "
     "Rule 14 require?",
     "Each shall alter course to starboard so that each passes on the port side of the other",
     "Each shall alter course to port so that each passes on the starboard side of the other",
     "The vessel with the other on her starboard side keeps clear", "Both shall stop engines",
     "COLREG Rule 14 (Head-on situation): when two power-driven vessels meet on reciprocal or "
     "nearly reciprocal courses with risk of collision, each alters course to starboard so that "
     "they pass port to port. Neither is stand-on: both act, and in doubt a vessel assumes the "
     "head-on situation exists.\nKey words: head-on, alter to starboard, port to port"},
    {"Two power-driven vessels are crossing with risk of collision. Which one keeps out of the way "
     "under COLREG Rule 15?",
     "The vessel which has the other on her own starboard side",
     "The vessel which has the other on her own port side", "The larger vessel",
     "The vessel with the higher speed, whichever side the other is on",
     "COLREG Rule 15 (Crossing situation): the vessel which has the other on her own starboard "
     "side shall keep out of the way and, if circumstances admit, avoid crossing ahead.\nKey "
     "words: crossing situation, give-way vessel"},
    {"Which COLREG rule sets out the action by the stand-on vessel?", "Rule 17", "Rule 16",
     "Rule 15", "Rule 18",
     "COLREG Rule 17: the stand-on vessel keeps her course and speed, may act once it is apparent "
     "the give-way vessel is not taking appropriate action, and shall act when collision cannot be "
     "avoided by the give-way vessel alone.\nKey words: stand-on vessel"},
    {"Which COLREG rule governs the conduct of vessels in restricted visibility?", "Rule 19",
     "Rule 6", "Rule 35", "Rule 10",
     "COLREG Rule 19 applies to vessels not in sight of one another in or near an area of "
     "restricted visibility: proceed at a safe speed with engines ready for immediate manoeuvre, "
     "and when another vessel is detected by radar alone, determine whether risk of collision "
     "exists and take avoiding action in ample time. Rule 35 gives only the sound signals.\nKey "
     "words: restricted visibility"},
    {"Under COLREG Rule 10, how should a vessel cross a traffic lane?",
     "On a heading as nearly as practicable at right angles to the general direction of traffic "
     "flow",
     "On a heading at an angle of about 45° to the general direction of traffic flow in the lane "
     "it crosses",
     "Only at a speed below 6 knots",
     "Only after obtaining permission from the nearest coast station",
     "COLREG Rule 10(c) (Traffic separation schemes): a vessel shall so far as practicable avoid "
     "crossing traffic lanes, but if obliged to do so shall cross on a heading as nearly as "
     "practicable at right angles to the general direction of traffic flow. The heading, not the "
     "track over the ground, counts: it shows a clear crossing aspect to vessels in the lane and "
     "keeps the time in the lane short.\nKey words: TSS, crossing a traffic lane, right angles"},
    {"Under COLREG Rule 9, which side of a narrow channel should a vessel keep to?",
     "The outer limit of the channel which lies on her starboard side", "The middle of the channel",
     "As near to the outer limit of the channel on her port side as is safe",
     "Whichever side has deeper water",
     "COLREG Rule 9(a) (Narrow channels): a vessel proceeding along a narrow channel or fairway "
     "keeps as near to the outer limit of the channel which lies on her starboard side as is safe "
     "and practicable, so that opposing traffic passes port to port.\nKey words: narrow channel, "
     "starboard side"},
    {"Under COLREG Rule 18, a power-driven vessel under way keeps out of the way of which vessels?",
     "A vessel not under command, a vessel restricted in her ability to manoeuvre, a vessel "
     "engaged in fishing and a sailing vessel",
     "Only vessels not under command", "Only sailing vessels",
     "A vessel not under command, a vessel constrained by her draught, a vessel engaged in fishing "
     "and any vessel smaller than herself",
     "COLREG Rule 18(a) (Responsibilities between vessels): except where Rules 9, 10 and 13 "
     "otherwise require, a power-driven vessel under way keeps out of the way of a vessel not "
     "under command, a vessel restricted in her ability to manoeuvre, a vessel engaged in fishing "
     "and a sailing vessel. The order follows how freely each vessel can manoeuvre; size is no "
     "criterion.\nKey words: responsibilities, hierarchy"},
    {"Which COLREG rule states that action to avoid collision shall be positive, made in ample "
     "time and large enough to be readily apparent?",
     "Rule 8", "Rule 7", "Rule 16", "Rule 2",
     "COLREG Rule 8 (Action to avoid collision): action shall, if circumstances admit, be "
     "positive, made in ample time and with due regard to good seamanship, and an alteration of "
     "course and/or speed shall be large enough to be readily apparent to another vessel observing "
     "visually or by radar; a succession of small alterations should be avoided.\nKey words: "
     "action to avoid collision, ample time"},
    {"Which COLREG rule covers responsibility and the departure from the rules needed to avoid "
     "immediate danger?",
     "Rule 2", "Rule 1", "Rule 3", "Rule 8",
     "COLREG Rule 2 (Responsibility): nothing in the rules exonerates a vessel, her owner, master "
     "or crew from neglecting any precaution required by the ordinary practice of seamen, and Rule "
     "2(b) allows a departure from the rules where necessary to avoid immediate danger, having "
     "regard to all dangers of navigation and collision and any special circumstances.\nKey words: "
     "responsibility, ordinary practice of seamen"},
};

// Lights and shapes as seventeen Fact entries. The arcs agree with one another: 225° for the
// masthead light is two sidelight arcs of 112.5°, and adding the 135° sternlight gives 360°. The
// exp texts rely on this, so changing one arc means checking the other entries too. Several wrong
// answers are the correct answers of neighbouring entries (112.5° offered for the masthead light,
// 225° for a sidelight), so a candidate must tie each figure to its light. The degree signs are
// UTF-8 text, which jsonString passes through unchanged.
constexpr Fact kLights[] = {
    {"Over what arc of the horizon does a masthead light show an unbroken light?", "225°", "112.5°",
     "135°", "360°",
     "COLREG Rule 21(a): the masthead light is a white light over the fore-and-aft centreline "
     "showing an unbroken light over 225°, from right ahead to 22.5° abaft the beam on either "
     "side. With the 135° of the sternlight it covers the whole horizon.\nKey words: masthead "
     "light, 225 degrees"},
    {"Over what arc of the horizon does each sidelight show?", "112.5°", "225°", "135°", "90°",
     "COLREG Rule 21(b): the sidelights, green to starboard and red to port, each show an unbroken "
     "light over 112.5°, from right ahead to 22.5° abaft the beam on their own side, so the colour "
     "seen tells an observer which side of the vessel he is looking at.\nKey words: sidelights, "
     "112.5 degrees"},
    {"Over what arc of the horizon does a sternlight show?", "135°", "112.5°", "225°", "180°",
     "COLREG Rule 21(c): the sternlight is a white light at the stern showing an unbroken light "
     "over 135°, 67.5° from right aft on each side. It fills exactly the sector the masthead light "
     "and sidelights leave dark, so a vessel that sees only the sternlight is overtaking (Rule "
     "13(b)).\nKey words: sternlight, 135 degrees"},
    {"What is the minimum visibility of the masthead light of a vessel of 50 m or more in length?",
     "6 miles", "5 miles", "3 miles", "2 miles",
     "COLREG Rule 22(a): in vessels of 50 m or more the masthead light must be visible at 6 miles, "
     "while sidelights, sternlight, towing light and all-round lights need 3 miles. The masthead "
     "light is usually the first light to reveal an approaching vessel and her heading, so it "
     "needs the longest range.\nKey words: visibility of lights, 6 miles"},
    {"What is the minimum visibility of the sidelights of a vessel of 50 m or more in length?",
     "3 miles", "6 miles", "2 miles", "5 miles",
     "COLREG Rule 22(a): in vessels of 50 m or more in length the sidelights must be visible at a "
     "minimum range of 3 miles; only the masthead light must reach 6 miles. In vessels of 12 m to "
     "less than 50 m the sidelights need reach only 2 miles (Rule 22(b)).\nKey words: visibility "
     "of lights, sidelights, 3 miles"},
    {"What lights does a vessel not under command show when not making way?",
     "Two all-round red lights in a vertical line", "Three all-round red lights in a vertical line",
     "Red, white, red all-round lights in a vertical line", "Two all-round white lights",
     "COLREG Rule 27(a): a vessel not under command shows two all-round red lights in a vertical "
     "line where they can best be seen, and adds sidelights and a sternlight only when making way "
     "through the water. With no way on she shows the two reds alone.\nKey words: not under "
     "command, two red lights"},
    {"What shapes does a vessel not under command show by day?", "Two balls in a vertical line",
     "Ball, diamond, ball in a vertical line", "A cylinder", "Three balls in a vertical line",
     "COLREG Rule 27(a)(ii): a vessel not under command shows two balls or similar shapes in a "
     "vertical line where they can best be seen, the day counterpart of her two all-round red "
     "lights. Ball, diamond, ball would mean restricted in her ability to manoeuvre.\nKey words: "
     "not under command, two balls"},
    {"What lights does a vessel restricted in her ability to manoeuvre show?",
     "All-round lights red, white, red in a vertical line", "Two all-round red lights",
     "Three all-round red lights", "Green over white all-round lights",
     "COLREG Rule 27(b)(i): a vessel restricted in her ability to manoeuvre (other than one "
     "engaged in mine clearance) shows three all-round lights in a vertical line, the highest and "
     "lowest red and the middle white. Two reds alone mean not under command; three reds mean "
     "constrained by her draught.\nKey words: restricted in ability to manoeuvre, red-white-red"},
    {"What day-shapes does a vessel restricted in her ability to manoeuvre show?",
     "Ball, diamond, ball in a vertical line", "Two balls", "Two cones with points together",
     "A cylinder",
     "COLREG Rule 27(b)(ii): three shapes in a vertical line, the highest and lowest balls and the "
     "middle a diamond, matching the red-white-red lights. Two cones with their points together "
     "would mark a vessel engaged in fishing.\nKey words: restricted in ability to manoeuvre, ball "
     "diamond ball"},
    {"What may a vessel constrained by her draught exhibit by day?", "A cylinder", "Two balls",
     "A cone point downwards", "A diamond",
     "COLREG Rule 28: a vessel constrained by her draught may show a cylinder by day, the "
     "counterpart of her three all-round red lights by night. Under Rule 18(d) other vessels, "
     "except those not under command or restricted in their ability to manoeuvre, shall if "
     "circumstances admit avoid impeding her safe passage.\nKey words: constrained by her draught, "
     "cylinder"},
    {"What lights does a vessel engaged in trawling show, in addition to her other lights when "
     "making way?",
     "All-round green over all-round white", "All-round red over all-round white",
     "All-round white over all-round red", "Two all-round green lights",
     "COLREG Rule 26(b): a vessel engaged in trawling shows two all-round lights in a vertical "
     "line, green over white, a masthead light abaft of and higher than the green (optional under "
     "50 m) and, when making way, sidelights and a sternlight. Memory aid: \"green over white, "
     "trawling at night\".\nKey words: trawling, green over white"},
    {"What lights does a vessel engaged in fishing other than trawling show?",
     "All-round red over all-round white", "All-round green over all-round white",
     "All-round white over all-round red", "Red, white, red all-round",
     "COLREG Rule 26(c): a vessel engaged in fishing other than trawling shows all-round red over "
     "all-round white, an all-round white light towards outlying gear extending more than 150 m, "
     "and sidelights and a sternlight when making way. Memory aid: \"red over white, fishing at "
     "night\".\nKey words: fishing, red over white"},
    {"What lights does a pilot vessel on pilotage duty show at her masthead?",
     "All-round white over all-round red", "All-round red over all-round white",
     "All-round green over all-round white", "Two all-round white lights",
     "COLREG Rule 29: a pilot vessel on pilotage duty shows at or near the masthead two all-round "
     "lights in a vertical line, white over red (\"white hat, red nose\"), with sidelights and "
     "sternlight when under way or anchor lights when at anchor. Off duty she shows the lights of "
     "a vessel of her length.\nKey words: pilot vessel, white over red"},
    {"What shape does a vessel at anchor show by day?", "One ball in the forepart", "Two balls",
     "A cone point downwards", "A cylinder",
     "COLREG Rule 30(a)(i): a vessel at anchor shows, where it can best be seen, one ball in the "
     "fore part by day; by night an all-round white light forward, and a vessel of 50 m or more "
     "also a lower all-round white light at or near the stern.\nKey words: at anchor, one ball"},
    {"What shapes does a vessel aground show by day?", "Three balls in a vertical line",
     "Two balls in a vertical line", "One ball", "Ball, diamond, ball",
     "COLREG Rule 30(d)(ii): a vessel aground shows three balls in a vertical line by day and, by "
     "night, two all-round red lights in a vertical line in addition to her anchor lights. Three "
     "balls distinguish her from a vessel not under command (two) and one at anchor (one).\nKey "
     "words: aground, three balls"},
    {"What shape shows that a vessel under sail is also being propelled by machinery?",
     "A cone, apex downwards", "A cone, apex upwards", "A ball", "A diamond",
     "COLREG Rule 25(e): a vessel proceeding under sail when also propelled by machinery shows "
     "forward, where it can best be seen, a conical shape, apex downwards. Under the rules she is "
     "then a power-driven vessel and has no privileges of a sailing vessel.\nKey words: motor "
     "sailing, cone apex down"},
    {"What lights does a vessel constrained by her draught show in addition to those of a "
     "power-driven vessel?",
     "Three all-round red lights in a vertical line", "Two all-round red lights", "Red, white, red",
     "All-round white over red",
     "COLREG Rule 28: a vessel constrained by her draught may, in addition to the lights of a "
     "power-driven vessel, show three all-round red lights in a vertical line (a cylinder by day). "
     "Two reds alone mean not under command; red-white-red means restricted in ability to "
     "manoeuvre.\nKey words: constrained by her draught, three red lights"},
};

// Sound signals as thirteen Fact entries. The \" in a question or answer is a quote mark that
// belongs to the text, not the end of the literal. Some entries come in opposite pairs, such as
// overtaking on the starboard side and on the port side, and each offers the other's answer as a
// wrong one. Editing one entry of such a pair means checking the other, so the two stay mirror
// images. Each exp cites the rule, explains it, and ends after a newline with a "Key words:" line,
// as in the other two lists.
constexpr Fact kSound[] = {
    {"What is a \"short blast\" under the COLREG?", "A blast of about one second's duration",
     "A blast of four to six seconds", "A blast of about two seconds' duration",
     "A blast of half a second",
     "COLREG Rule 32(b): a short blast is a blast of about one second's duration, while a "
     "prolonged blast lasts from four to six seconds (Rule 32(c)); the manoeuvring and warning "
     "signals of Rule 34 are built from these two units.\nKey words: short blast, one second"},
    {"What is a \"prolonged blast\" under the COLREG?",
     "A blast of from four to six seconds' duration", "A blast of about one second",
     "A blast of about ten seconds", "A blast of from two to three seconds' duration",
     "COLREG Rule 32(c): a prolonged blast lasts from four to six seconds, clearly longer than the "
     "one-second short blast; it is the basic unit of the restricted-visibility signals of Rule 35 "
     "and of the bend signal of Rule 34(e).\nKey words: prolonged blast, four to six seconds"},
    {"In sight of another vessel, what does one short blast mean?",
     "I am altering my course to starboard", "I am altering my course to port",
     "I am operating astern propulsion", "I intend to overtake you on your starboard side",
     "COLREG Rule 34(a): when vessels are in sight of one another, a power-driven vessel under way "
     "manoeuvring as authorised or required by the rules signals an alteration to starboard with "
     "one short blast. The signal reports an action being taken, not an intention.\nKey words: "
     "manoeuvring signals, one short blast"},
    {"In sight of another vessel, what do two short blasts mean?",
     "I am altering my course to port", "I am altering my course to starboard",
     "I am operating astern propulsion", "I am in doubt of your intentions",
     "COLREG Rule 34(a): two short blasts mean \"I am altering my course to port\"; like all Rule "
     "34(a) signals they are given by a power-driven vessel under way in sight of another and may "
     "be supplemented by light flashes (Rule 34(b)).\nKey words: manoeuvring signals, two short "
     "blasts"},
    {"In sight of another vessel, what do three short blasts mean?",
     "I am operating astern propulsion", "I am altering my course to port",
     "I am in doubt of your intentions", "I am stopped",
     "COLREG Rule 34(a): three short blasts mean \"I am operating astern propulsion\". The vessel "
     "need not yet be making sternway; the signal warns others that her headway is being taken "
     "off.\nKey words: manoeuvring signals, three short blasts"},
    {"What signal indicates doubt about the intentions or actions of another vessel?",
     "At least five short and rapid blasts", "Three short blasts", "One prolonged blast",
     "Two prolonged blasts followed by one short blast",
     "COLREG Rule 34(d): when vessels in sight of one another are approaching and either fails to "
     "understand the intentions or actions of the other, or doubts whether sufficient action is "
     "being taken to avoid collision, she immediately gives at least five short and rapid blasts, "
     "which may be supplemented by at least five short and rapid flashes.\nKey words: doubt "
     "signal, five short blasts"},
    {"In a narrow channel, what signal means \"I intend to overtake you on your starboard side\"?",
     "Two prolonged blasts followed by one short blast",
     "Two prolonged blasts followed by two short blasts",
     "One prolonged, one short, one prolonged, one short blast", "One short blast",
     "COLREG Rule 34(c)(i): in a narrow channel or fairway, where the vessel ahead must act to "
     "permit safe passing (Rule 9(e)), the overtaking vessel signals \"I intend to overtake you on "
     "your starboard side\" with two prolonged blasts followed by one short blast; the one short "
     "blast echoes the starboard signal of Rule 34(a).\nKey words: overtaking signal, narrow "
     "channel"},
    {"In a narrow channel, what signal means \"I intend to overtake you on your port side\"?",
     "Two prolonged blasts followed by two short blasts",
     "Two prolonged blasts followed by one short blast",
     "Two short blasts followed by two prolonged blasts", "Five short blasts",
     "COLREG Rule 34(c)(i): to overtake on the port side of the vessel ahead in a narrow channel "
     "the signal is two prolonged blasts followed by two short blasts; the two short blasts echo "
     "the port signal of Rule 34(a).\nKey words: overtaking signal, port side"},
    {"What signal does the vessel about to be overtaken give to show agreement?",
     "One prolonged, one short, one prolonged and one short blast, in that order",
     "Two prolonged blasts followed by one short blast, repeated back to the overtaking vessel",
     "Five short blasts", "One short blast",
     "COLREG Rule 34(c)(ii): the vessel about to be overtaken shows agreement with one prolonged, "
     "one short, one prolonged and one short blast, in that order (Morse \"C\", yes); if in doubt "
     "she gives the doubt signal of Rule 34(d) instead.\nKey words: agreement signal, overtaking"},
    {"In restricted visibility, what sound signal does a power-driven vessel making way through "
     "the water give?",
     "One prolonged blast at intervals of not more than 2 minutes",
     "Two prolonged blasts at intervals of not more than 2 minutes",
     "One prolonged followed by two short blasts every 2 minutes",
     "Rapid ringing of the bell every minute",
     "COLREG Rule 35(a): in or near an area of restricted visibility, by day or night, a "
     "power-driven vessel making way through the water sounds one prolonged blast at intervals of "
     "not more than 2 minutes; once stopped with no way on, the signal becomes two prolonged "
     "blasts (Rule 35(b)).\nKey words: restricted visibility, one prolonged blast"},
    {"In restricted visibility, what sound signal does a power-driven vessel under way but stopped "
     "and making no way give?",
     "Two prolonged blasts in succession with an interval of about 2 seconds, at intervals of not "
     "more than 2 minutes",
     "Two prolonged blasts in succession with an interval of about 2 seconds, at intervals of not "
     "more than 30 seconds",
     "Three short blasts every minute",
     "One prolonged followed by two short blasts every 2 minutes",
     "COLREG Rule 35(b): a power-driven vessel under way but stopped and making no way through the "
     "water sounds two prolonged blasts in succession, about 2 seconds apart, at intervals of not "
     "more than 2 minutes, telling others she is under way but has no way on.\nKey words: "
     "restricted visibility, stopped, two prolonged blasts"},
    {"In restricted visibility, what signal does a vessel not under command give?",
     "One prolonged followed by two short blasts at intervals of not more than 2 minutes",
     "Two prolonged blasts in succession, about 2 seconds apart, at intervals of not more than 2 "
     "minutes",
     "One prolonged blast every minute", "Four short blasts",
     "COLREG Rule 35(c): a vessel not under command sounds one prolonged followed by two short "
     "blasts at intervals of not more than 2 minutes. Vessels restricted in their ability to "
     "manoeuvre, constrained by their draught, sailing, fishing, towing or pushing use the same "
     "signal, which warns that she cannot readily keep out of the way.\nKey words: restricted "
     "visibility, prolonged and two short"},
    {"In restricted visibility, what signal does a vessel of less than 100 m at anchor give?",
     "Rapid ringing of the bell for about 5 seconds at intervals of not more than 1 minute",
     "One prolonged blast every 2 minutes",
     "Rapid ringing of the gong for about 5 seconds at intervals of not more than 2 minutes",
     "Two prolonged blasts every minute",
     "COLREG Rule 35(g): a vessel at anchor rings the bell rapidly for about 5 seconds at "
     "intervals of not more than one minute; a vessel of 100 m or more rings it in the fore part "
     "and also sounds the gong in the after part. She may add one short, one prolonged and one "
     "short blast to warn an approaching vessel.\nKey words: at anchor, bell, restricted "
     "visibility"},
};

// The registry entries of this file. Leaving computed as nullptr makes isComputed() false, so each
// entry serves questions from its facts span, which the array converts to with its own length. The
// id is the text by which templates are named elsewhere, so renaming one means renaming every
// place that names it; topic becomes the "title" heading of its questions. A bank takes at most
// kMaxSourcePercent (6) percent from one source while others can still fill it. In a bank of 200,
// that caps each list here at 12 questions, and never more than its own entry count, since a bank
// holds no question text twice.
constexpr TemplateInfo kTemplates[] = {
    {"colreg.rules", "COLREG: steering and sailing rules", nullptr, kRules},
    {"colreg.lights", "COLREG: lights and shapes", nullptr, kLights},
    {"colreg.sound", "COLREG: sound signals", nullptr, kSound},
};

}  // namespace

// Hands out this file's three fact-list templates. kTemplates and the arrays it spans have static
// storage, so the returned span, the facts spans and every string_view they reach stay valid for
// the whole run. Callers may therefore keep pointers or spans into them, as Source and
// TemplateInfo do.
std::span<const TemplateInfo> colregFacts() {
    // The conversion from array to span takes the length, 3 here, from the array type, so an entry
    // added to kTemplates needs no change in this function.
    return kTemplates;
}

}  // namespace velmor::bankgen
