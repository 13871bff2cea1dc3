// Communication: IMO SMCP, the phonetic alphabet and the International Code of Signals.
// Computed templates list their parameters (`p`) above them; facts name their instrument.

#include <array>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Index k holds the word for the letter 'A' + k, and kOld below uses the same indexing, so kOld[k]
// is a wrong word for the same letter. Both arrays must stay 26 long and in alphabetical order,
// because phonetic indexes them with draws from 0 to 25.
constexpr std::array<const char*, 26> kPhonetic{
    "Alfa",    "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
    "Juliett", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
    "Sierra",  "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu"};
// Words of older alphabets and common slips: the usual wrong words.
constexpr std::array<const char*, 26> kOld{
    "Able",  "Baker", "Charles", "Dog",    "Easy",    "Fox",    "George", "How",   "Item",
    "Jig",   "King",  "Love",    "Mary",   "Nan",     "Oboe",   "Peter",  "Queen", "Roger",
    "Sugar", "Tare",  "Uncle",   "Vector", "William", "Xerxes", "Yoke",   "Zebra"};

// p: the four letters as 0..25
Generated phonetic(Rng& rng) {
    // The four letters are drawn independently, so a letter may repeat; for example {2, 2, 7, 0}
    // gives the call sign "CCHA".
    std::array<int, 4> l{};
    // uniformInt includes both ends (lo + next() % (hi - lo + 1)), so each draw lands on a valid
    // index into both arrays.
    for (auto& x : l)
        x = rng.uniformInt(0, 25);
    // Spells the letters as words separated by spaces. The letter at position oldAt takes its kOld
    // word instead of its kPhonetic word, and -1 matches no position, which gives the correct
    // spelling. For example, {2, 0, 11, 11} with oldAt 0 gives "Charles Alfa Lima Lima".
    auto spell = [&](const std::array<int, 4>& letters, int oldAt) {
        std::string s;
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<std::size_t>(letters[static_cast<std::size_t>(i)]);
            // The space goes only before the second and later words, so the text has no leading or
            // trailing space.
            s += (i ? " " : "") + std::string(i == oldAt ? kOld[k] : kPhonetic[k]);
        }
        return s;
    };
    // Each offset becomes its capital letter ('A' + x); for example {2, 0, 11, 11} gives "CALL".
    std::string sign;
    for (int x : l)
        sign += static_cast<char>('A' + x);
    // Holds the same letters with the second and third exchanged. When those two letters are
    // equal, this spells the key itself, and assemble drops any candidate equal to the answer.
    auto swapped = l;
    std::swap(swapped[1], swapped[2]);
    Generated g;
    // Records the letter offsets in call-sign order as the template's parameters.
    g.p = {double(l[0]), double(l[1]), double(l[2]), double(l[3])};
    // Each oldAt variant differs from the key and from the others in exactly one word, so they are
    // distinct. makeQuestion treats them as computed candidates, but none starts with a digit, so
    // passesForKey refuses none. assemble keeps the first three usable candidates in the order
    // listed and shuffles them into B to D.
    g.q = makeQuestion(
        rng, "IMO phonetic alphabet",
        "How is the call sign " + sign +
            " spelled using the phonetic alphabet of the IMO SMCP and "
            "the International Code of Signals?",
        spell(l, -1), {spell(l, 0), spell(l, 1), spell(l, 2), spell(l, 3), spell(swapped, -1)},
        "Phonetic alphabet (International Code of Signals, IMO SMCP): A Alfa, B Bravo, C Charlie, "
        "D Delta, E Echo, F Foxtrot, G Golf, H Hotel, I India, J Juliett, K Kilo, L Lima, M Mike, "
        "N "
        "November, O Oscar, P Papa, Q Quebec, R Romeo, S Sierra, T Tango, U Uniform, V Victor, W "
        "Whiskey, X X-ray, Y Yankee, Z Zulu.\nKey words: phonetic alphabet, call sign, spelling");
    return g;
}

// Indexed by a digit's value. smcpNumbers also indexes it directly with the tenths digit, 1 to 9.
constexpr std::array<const char*, 10> kDigits{"zero", "one", "two",   "three", "four",
                                              "five", "six", "seven", "eight", "nine"};

// p: the number times 10 (a decimal when not a multiple of 10), 1 if it is a course
Generated smcpNumbers(Rng& rng) {
    // The true branch asks how a speed with one decimal is spoken; the false branch asks the same
    // for a three-digit course.
    const bool decimal = rng.chance(40);
    // Speeds are 1 to 99 whole knots and courses are 1 to 359 degrees, so a course of 000 is never
    // drawn.
    const int whole = decimal ? rng.uniformInt(1, 99) : rng.uniformInt(1, 359);
    // The tenth is drawn from 1 to 9 so a speed never ends in ".0"; courses carry no tenth.
    const int tenth = decimal ? rng.uniformInt(1, 9) : 0;
    // Pads the number with leading zeros up to minDigits, then speaks each digit, joined by
    // hyphens; digits(45, 3) goes "045" to "zero-four-five". Padding never shortens a longer
    // number, and n must be non-negative because each character is mapped through s[i] - '0'.
    auto digits = [](int n, int minDigits) {
        std::string s = std::to_string(n);
        while (static_cast<int>(s.size()) < minDigits)
            s.insert(0, "0");
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A hyphen goes before each digit after the first, so the text starts and ends with a
            // digit word.
            out += (i ? "-" : "") + std::string(kDigits[static_cast<std::size_t>(s[i] - '0')]);
        }
        return out;
    };
    Generated g;
    if (decimal) {
        // The written form shown in the question; whole 12 and tenth 5 give "12.5".
        const std::string num = std::to_string(whole) + "." + std::to_string(tenth);
        // The key, spoken digit by digit with "decimal" for the point: 12.5 gives "one-two decimal
        // five".
        const std::string right =
            digits(whole, 1) + " decimal " + kDigits[static_cast<std::size_t>(tenth)];
        // Stores 12.5 as 125 with flag 0.0 for a speed, as the parameter comment above describes.
        g.p = {double(whole * 10 + tenth), 0.0};
        // For 12.5 the wrong answers are "12 and five tenths knots", "one-two-five knots" (the
        // point dropped), "one-two comma five knots" and "five decimal one-two knots". The first
        // begins with a number, but the key does not, so passesForKey refuses nothing here.
        g.q = makeQuestion(
            rng, "SMCP: numbers",
            "Under the IMO SMCP, how is the speed \"" + num + " knots\" spoken?", right + " knots",
            {std::to_string(whole) + " and " + kDigits[static_cast<std::size_t>(tenth)] +
                 " tenths knots",
             digits(whole * 10 + tenth, 2) + " knots",
             digits(whole, 1) + " comma " + kDigits[static_cast<std::size_t>(tenth)] + " knots",
             kDigits[static_cast<std::size_t>(tenth)] + std::string(" decimal ") +
                 digits(whole, 1) + " knots"},
            "IMO SMCP, General: numbers are spoken in separate digits, and a decimal point is "
            "spoken as \"decimal\" or \"point\" (\"two decimal five\" for 2.5).\nKey words: SMCP, "
            "numbers, decimal");
    } else {
        // Eight bytes hold the three padded digits and the terminating zero with room to spare,
        // since whole is at most 359.
        char buf[8];
        // %03d shows the course with three digits, as charts and SMCP do; 45 prints as "045".
        std::snprintf(buf, sizeof buf, "%03d", whole);
        // Stores course 45 as 450 with flag 1.0, so a course and a speed with the same digits stay
        // distinguishable.
        g.p = {double(whole * 10), 1.0};
        // For 045 the wrong answers are "45 degrees", "zero-five-five degrees" (ten degrees on,
        // wrapping so that 355 gives 005), "five-four-zero degrees" (digits reversed, which may
        // exceed 359) and "zero-four-five knots". For a palindrome such as 121 the reversed form
        // equals the key and is dropped. The other three still differ from the key, so assemble
        // always finds three.
        g.q = makeQuestion(
            rng, "SMCP: numbers",
            std::string("Under the IMO SMCP, how is the course ") + buf + "° spoken?",
            digits(whole, 3) + " degrees",
            {std::to_string(whole) + " degrees", digits((whole + 10) % 360, 3) + " degrees",
             digits((whole % 10) * 100 + (whole / 10 % 10) * 10 + whole / 100, 3) + " degrees",
             digits(whole, 3) + " knots"},
            "IMO SMCP, General: numbers are spoken in separate digits, and courses and bearings "
            "are given in 360-degree notation with three digits (\"zero-four-five degrees\").\n"
            "Key words: SMCP, course, separate digits");
    }
    return g;
}

// Each entry holds, in order, the question, the correct answer, three wrong answers and the
// explanation, as factQuestion reads them. These go through assemble uncomputed, so the wrong
// answers are kept as written and shuffled, with one point each. They must still be three
// distinct, non-empty texts different from the answer, or assemble throws logic_error.
constexpr Fact kMarkers[] = {
    {"Which SMCP message marker introduces a message asking for information?", "QUESTION",
     "REQUEST", "ADVICE", "INFORMATION",
     "IMO SMCP message markers: QUESTION indicates that the following message is of "
     "interrogative character.\nKey words: message markers, QUESTION"},
    {"Which SMCP message marker precedes the reply to a previous question?", "ANSWER",
     "INFORMATION", "INTENTION", "ADVICE",
     "IMO SMCP: ANSWER indicates that the following message is the reply to a previous "
     "question.\nKey words: message markers, ANSWER"},
    {"Which SMCP message marker asks for action from others with respect to the ship?", "REQUEST",
     "INSTRUCTION", "QUESTION", "ADVICE",
     "IMO SMCP: REQUEST indicates that the contents of the following message are asking for "
     "action from others with respect to the ship.\nKey words: message markers, REQUEST"},
    {"Which SMCP message marker is restricted to observed facts, situations and the like?",
     "INFORMATION", "ADVICE", "WARNING", "INTENTION",
     "IMO SMCP: INFORMATION indicates that the following message is restricted to observed "
     "facts.\nKey words: message markers, INFORMATION"},
    {"Which SMCP message marker informs others about the sender's own immediate navigational "
     "actions?",
     "INTENTION", "INFORMATION", "ADVICE", "INSTRUCTION",
     "IMO SMCP: INTENTION indicates that the following message informs others about immediate "
     "navigational actions intended to be taken.\nKey words: message markers, INTENTION"},
    {"Which SMCP message marker informs others about dangers?", "WARNING", "ADVICE", "INSTRUCTION",
     "INFORMATION",
     "IMO SMCP: WARNING indicates that the following message informs other traffic "
     "participants about dangers.\nKey words: message markers, WARNING"},
    {"Which SMCP message marker implies that the sender wishes to influence the recipient by a "
     "recommendation?",
     "ADVICE", "INSTRUCTION", "REQUEST", "WARNING",
     "IMO SMCP: ADVICE indicates that the following message implies the intention of the sender "
     "to influence the recipient by a recommendation; the recipient decides whether to follow "
     "it.\nKey words: message markers, ADVICE"},
    {"Which SMCP message marker implies that the sender, for example a VTS station or naval "
     "vessel, has full authority to give the order?",
     "INSTRUCTION", "ADVICE", "WARNING", "REQUEST",
     "IMO SMCP: INSTRUCTION indicates the intention of the sender to influence the recipient by "
     "a regulation; the sender must have full authority to do so.\nKey words: message markers, "
     "INSTRUCTION"},
    {"In SMCP, what is said when an error has been made in a message?",
     "\"Mistake\", followed by \"Correction\" and the corrected part",
     "\"Repeat\" and the whole "
     "message",
     "\"Sorry\" and the corrected part", "\"Cancel\" and a new call",
     "IMO SMCP, General: if a mistake is made in a message, say \"Mistake\" followed by the word "
     "\"Correction\" plus the corrected part of the message.\nKey words: SMCP, mistake, "
     "correction"},
    {"In SMCP, what is the reply when a message is fully understood and will be complied with?",
     "\"I will comply\" (or \"I will...\") stating the action", "\"Roger\"", "\"OK\"",
     "\"Stand by\"",
     "IMO SMCP: responses to an instruction or advice are positive (\"I will comply\" / \"I "
     "will...\") or negative (\"I will not...\"); unclear words such as \"OK\" are avoided.\nKey "
     "words: SMCP, responses"},
    {"Which SMCP word asks the other station to repeat the message?", "\"Say again\"", "\"Repeat\"",
     "\"Again please\"", "\"Over\"",
     "IMO SMCP, Standard organizational phrases: \"Say again\" asks for repetition; \"I say "
     "again\" precedes the sender's own repetition.\nKey words: SMCP, say again"},
    {"Which spoken word ends a transmission when a reply is expected?", "\"Over\"", "\"Out\"",
     "\"Finish\"", "\"Roger\"",
     "IMO SMCP and ITU radiotelephone procedure: \"Over\" ends a transmission expecting a reply; "
     "\"Out\" ends the exchange.\nKey words: over, out, radiotelephone procedure"},
    {"Which prefix is spoken three times before a distress message?", "MAYDAY", "PAN-PAN",
     "SECURITE", "SEELONCE",
     "ITU Radio Regulations / IMO SMCP: MAYDAY (distress), PAN-PAN (urgency), SECURITE "
     "(safety).\nKey words: distress, MAYDAY"},
    {"Which signal precedes an urgency message by radiotelephony?", "PAN-PAN", "MAYDAY", "SECURITE",
     "SILENCE FINI",
     "ITU Radio Regulations / IMO SMCP: the urgency signal PAN-PAN, spoken three times.\nKey "
     "words: urgency, PAN-PAN"},
    {"Which signal precedes a safety message (for example a navigational warning) by "
     "radiotelephony?",
     "SECURITE", "PAN-PAN", "MAYDAY", "SEELONCE MAYDAY",
     "ITU Radio Regulations / IMO SMCP: the safety signal SECURITE, spoken three times.\nKey "
     "words: safety signal, SECURITE"},
    {"In SMCP, how is \"1.5\" spoken?", "\"One decimal five\" (or \"one point five\")",
     "\"One and a half\"", "\"Fifteen\"", "\"One comma five\"",
     "IMO SMCP, General: numbers are spoken digit by digit, the decimal point as \"decimal\" or "
     "\"point\".\nKey words: SMCP, numbers"},
    {"What does the SMCP phrase \"Stand by on channel ...\" mean?",
     "Listen on the channel stated and wait for a call",
     "Change to the channel and transmit at "
     "once",
     "Switch off the VHF set", "Stop all transmissions on every channel",
     "IMO SMCP, Standard organizational phrases: \"Stand by\" asks the station to wait and listen "
     "on the channel stated.\nKey words: SMCP, stand by"},
    {"Which language does SOLAS require on the bridge for bridge-to-bridge and bridge-to-shore "
     "safety communications, and which phrases are recommended?",
     "English, using the IMO Standard Marine Communication Phrases",
     "The flag state's language, "
     "using the ICS signal codes",
     "Any language agreed by the masters",
     "French or English, "
     "using Morse code",
     "SOLAS Chapter V regulation 14: English is used on the bridge as the working language for "
     "bridge-to-bridge and bridge-to-shore safety communications; IMO Resolution A.918(22) "
     "adopted the SMCP.\nKey words: SMCP, working language, SOLAS V/14"},
};

// Uses the same layout and rules as kMarkers. Each question names its own letter, so entries can
// be reordered freely.
constexpr Fact kFlags[] = {
    {"What does the single-letter flag signal \"A\" mean?",
     "I have a diver down; keep well clear at slow speed",
     "I am taking in, discharging or "
     "carrying dangerous goods",
     "Yes (affirmative)", "I require a pilot",
     "International Code of Signals, single-letter signals: A.\nKey words: ICS, flag A, diver"},
    {"What does the single-letter flag signal \"B\" mean?",
     "I am taking in, or discharging, or carrying dangerous goods", "I have a diver down",
     "Keep clear of me; I am manoeuvring with difficulty", "I am on fire",
     "International Code of Signals: B.\nKey words: ICS, flag B, dangerous goods"},
    {"What does the single-letter signal \"C\" mean?",
     "Yes (affirmative or \"the significance of "
     "the previous group should be read in the affirmative\")",
     "No (negative)",
     "I require "
     "assistance",
     "Stop carrying out your intentions",
     "International Code of Signals: C.\nKey words: ICS, affirmative"},
    {"What does the single-letter signal \"D\" mean?",
     "Keep clear of me; I am manoeuvring with difficulty",
     "I am altering my course to "
     "starboard",
     "I am disabled; communicate with me", "I am dragging my anchor",
     "International Code of Signals: D.\nKey words: ICS, flag D"},
    {"What does the single-letter signal \"E\" mean?", "I am altering my course to starboard",
     "I am altering my course to port", "My engines are going astern", "Keep clear of me",
     "International Code of Signals: E (I is the signal for altering to port).\nKey words: ICS, "
     "flag E"},
    {"What does the single-letter signal \"F\" mean?", "I am disabled; communicate with me",
     "I require medical assistance", "I am on fire", "I require a tug",
     "International Code of Signals: F.\nKey words: ICS, flag F"},
    {"What does the single-letter signal \"G\" mean (not by a fishing vessel)?",
     "I require a pilot", "I have a pilot on board", "I require a tug",
     "I require medical assistance",
     "International Code of Signals: G means \"I require a pilot\"; made by fishing vessels "
     "working close together on the fishing grounds it means \"I am hauling nets\".\nKey words: "
     "ICS, flag G, pilot"},
    {"What does the single-letter signal \"H\" mean?", "I have a pilot on board",
     "I require a pilot", "I am in quarantine", "Man overboard",
     "International Code of Signals: H.\nKey words: ICS, flag H, pilot"},
    {"What does the single-letter signal \"I\" mean?", "I am altering my course to port",
     "I am altering my course to starboard", "I am operating astern propulsion", "I am stopped",
     "International Code of Signals: I.\nKey words: ICS, flag I"},
    {"What does the single-letter signal \"J\" mean?",
     "I am on fire and have dangerous cargo on board: keep well clear of me (or I am leaking "
     "dangerous cargo)",
     "I wish to communicate with you", "I require assistance", "I am dragging my anchor",
     "International Code of Signals: J.\nKey words: ICS, flag J, fire, dangerous cargo"},
    {"What does the single-letter signal \"K\" mean?", "I wish to communicate with you",
     "You should stop your vessel instantly",
     "My vessel is stopped and making no way through "
     "the water",
     "I require a tug", "International Code of Signals: K.\nKey words: ICS, flag K"},
    {"What does the single-letter signal \"L\" mean (at sea)?",
     "You should stop your vessel "
     "instantly",
     "I wish to communicate with you", "My vessel is stopped and making no way",
     "I am dragging my anchor",
     "International Code of Signals: L (in harbour: the ship is in quarantine).\nKey words: ICS, "
     "flag L"},
    {"What does the single-letter signal \"M\" mean?",
     "My vessel is stopped and making no way through the water",
     "You should stop your vessel "
     "instantly",
     "I am operating astern propulsion", "I require medical assistance",
     "International Code of Signals: M.\nKey words: ICS, flag M"},
    {"What does the single-letter signal \"N\" mean?", "No (negative)", "Yes (affirmative)",
     "I require assistance", "Stop carrying out your intentions",
     "International Code of Signals: N.\nKey words: ICS, negative"},
    {"What does the single-letter signal \"O\" mean?", "Man overboard",
     "I require medical "
     "assistance",
     "I require assistance", "I am disabled",
     "International Code of Signals: O.\nKey words: ICS, flag O, man overboard"},
    {"What does the single-letter signal \"P\" mean in harbour?",
     "All persons should report on board as the vessel is about to proceed to sea",
     "I have a pilot on board", "My vessel is healthy and I request free pratique",
     "I am taking in dangerous goods",
     "International Code of Signals: P (the \"Blue Peter\"); at sea it may be used by fishing "
     "vessels to mean \"my nets have come fast upon an obstruction\".\nKey words: ICS, flag P"},
    {"What does the single-letter signal \"Q\" mean?",
     "My vessel is \"healthy\" and I request free pratique", "I am in quarantine",
     "I require medical assistance", "All persons report on board",
     "International Code of Signals: Q.\nKey words: ICS, flag Q, free pratique"},
    {"What does the single-letter signal \"S\" mean?", "I am operating astern propulsion",
     "I am altering my course to starboard", "Keep clear of me", "I require a tug",
     "International Code of Signals: S.\nKey words: ICS, flag S"},
    {"What does the single-letter signal \"T\" mean?",
     "Keep clear of me; I am engaged in pair trawling", "I am altering my course to port",
     "You are running into danger", "I require a tug",
     "International Code of Signals: T.\nKey words: ICS, flag T"},
    {"What does the single-letter signal \"U\" mean?", "You are running into danger",
     "I require assistance", "Keep clear of me", "Stop carrying out your intentions",
     "International Code of Signals: U.\nKey words: ICS, flag U"},
    {"What does the single-letter signal \"V\" mean?", "I require assistance",
     "I require medical assistance", "You are running into danger", "I am disabled",
     "International Code of Signals: V.\nKey words: ICS, flag V"},
    {"What does the single-letter signal \"W\" mean?", "I require medical assistance",
     "I require assistance", "Man overboard", "I request free pratique",
     "International Code of Signals: W.\nKey words: ICS, flag W, medical"},
    {"What does the single-letter signal \"X\" mean?",
     "Stop carrying out your intentions and watch for my signals",
     "You are running into "
     "danger",
     "No (negative)", "I am dragging my anchor",
     "International Code of Signals: X.\nKey words: ICS, flag X"},
    {"What does the single-letter signal \"Y\" mean?", "I am dragging my anchor", "I require a tug",
     "My vessel is stopped", "I am altering my course to port",
     "International Code of Signals: Y.\nKey words: ICS, flag Y"},
    {"What does the single-letter signal \"Z\" mean?", "I require a tug", "I am dragging my anchor",
     "I require a pilot", "I am disabled",
     "International Code of Signals: Z (by fishing vessels close together: I am shooting "
     "nets).\nKey words: ICS, flag Z, tug"},
};

// Each entry is an id, a topic, a generator and a fact list. Computed templates have a generator
// and no facts; fact templates have a nullptr generator and their array. findTemplate returns the
// first entry whose id matches, so ids must not repeat across all templates.
constexpr TemplateInfo kTemplates[] = {
    {"smcp.phonetic", "IMO phonetic alphabet", phonetic, {}},
    {"smcp.numbers", "SMCP: numbers", smcpNumbers, {}},
    {"smcp.markers", "SMCP: message markers and procedure", nullptr, kMarkers},
    {"ics.flags", "International Code of Signals", nullptr, kFlags},
};

}  // namespace

// The span views a namespace-scope array with static storage, so it stays valid for the whole run
// of the program.
std::span<const TemplateInfo> communicationTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
