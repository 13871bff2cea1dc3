#include "synthetic_bank.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmor::bench {

namespace {

constexpr std::array<std::string_view, 8> kTitles{"Passage planning",
                                                  "Collision regulations",
                                                  "Stability and trim",
                                                  "Cargo securing",
                                                  "Meteorology",
                                                  "Fire fighting",
                                                  "Search and rescue (SAR)",
                                                  "Engine room watchkeeping"};

constexpr std::array<std::string_view, 10> kSentences{
    "A vessel is proceeding at 12 knots in restricted visibility off a busy traffic separation "
    "scheme.",
    "The master orders a course alteration of 20\u00b0 to starboard.",
    "Which of the following actions is required by the applicable regulation?",
    "The ship's metacentric height is found to be smaller than expected after loading.",
    "What is the most likely cause of this condition?",
    "During the night watch the officer observes a single white light bearing steady.",
    "The barometer has fallen 6 hPa in three hours while the wind backs to the south-west.",
    "State the correct procedure.",
    "The main engine lubricating oil pressure alarm sounds at 02:40.",
    "Which document must be consulted first?"};

constexpr std::array<std::string_view, 12> kChoices{
    "Reduce speed and sound the prescribed signals",
    "Maintain course and speed as the stand-on vessel",
    "Alter course to port for a vessel forward of the beam",
    "Call the master and record the event in the log book",
    "Ballast the double bottom tanks symmetrically",
    "Shift cargo to the upper tween deck",
    "Consult the Cargo Securing Manual approved by the Administration",
    "Proceed to the nearest port of refuge",
    "Stop the engine and inform the bridge immediately",
    "Increase the cooling water temperature to 90 \u00b0C",
    "Transmit a distress alert on DSC channel 70",
    "Post an additional lookout on the forecastle"};

// Appends `text` as a JSON string (the texts above need no escapes except the quote test).
void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
        }
        out += ch;
    }
    out += '"';
}

}  // namespace

std::string syntheticBank(int questions) {
    std::string out = "[\n";
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int i = 0; i < questions; ++i) {
        std::string ques;
        const std::uint32_t sentences = 1 + next(3);
        for (std::uint32_t s = 0; s < sentences; ++s) {
            ques += (s == 0 ? "" : " ");
            ques += kSentences[next(kSentences.size())];
        }
        std::string exp = "KEY WORDS: ";
        while (exp.size() < 200) {
            exp += kSentences[next(kSentences.size())];
            exp += ' ';
        }
        out += i == 0 ? "  {" : ",\n  {";
        out += "\"title\": ";
        appendString(out, kTitles[next(kTitles.size())]);
        out += ", \"ques\": ";
        appendString(out, ques);
        for (const std::string_view letter : {"A", "B", "C", "D"}) {
            out += ", \"";
            out += letter;
            out += "\": ";
            appendString(out, kChoices[next(kChoices.size())]);
        }
        out += ", \"ans\": \"A\", \"pic\": \"\", \"points\": ";
        out += std::to_string(1 + next(3));
        out += ", \"exp\": ";
        appendString(out, exp);
        out += "}";
    }
    out += "\n]\n";
    return out;
}

}  // namespace velmor::bench
