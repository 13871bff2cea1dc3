// Computed templates written for the GMDSS general operator: NAVTEX message headers, the
// distress frequencies of a band, the antenna feeder's standing waves and the radio-frequency
// hazard near an antenna. Parameters (the `p` of each result) are listed above each template.

#include <array>
#include <cmath>
#include <string>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// ---- NAVTEX message headers -------------------------------------------------------------------

struct NavtexType {
    // Subject indicator that header() puts in the B2 position; form 2 asks for this letter and
    // builds its wrong options from the letters of other entries.
    char letter;
    // Plain-text meaning: form 0 makes it the right answer for its own type and a wrong answer for
    // types one to three places away, and forms 1 and 2 quote it in the question or the
    // explanation.
    const char* carries;
    // Decides which of form 1's two fixed replies is marked correct; exactly A, B, D and L set it,
    // which matches the wording of that form's "No" reply.
    bool mandatory;  // the receiver cannot be set to reject it
};

// The message types (subject indicators) of the current NAVTEX Manual used here.
constexpr std::array<NavtexType, 12> kNavtexTypes{{
    {'A', "navigational warnings", true},
    {'B', "meteorological warnings", true},
    {'C', "ice reports", false},
    {'D', "search and rescue information, piracy warnings and tsunami warnings", true},
    {'E', "meteorological forecasts", false},
    {'F', "pilot and VTS service messages", false},
    {'G', "AIS service messages", false},
    {'H', "LORAN messages", false},
    {'J', "GNSS messages", false},
    {'K', "messages on other electronic navigational aids", false},
    {'L', "navigational warnings additional to those of type A", true},
    {'Z', "no messages on hand", false},
}};

// Joins "ZCZC ", the station letter, the type letter and a two-digit serial, with a leading zero
// below 10: station 'K', type 'A' and serial 7 give "ZCZC KA07".
std::string header(char station, char type, int serial) {
    return std::string("ZCZC ") + station + type + (serial < 10 ? "0" : "") +
           std::to_string(serial);
}

// p: form (0 what it carries, 1 may it be rejected, 2 which letter, 3 language of the
//    frequency), type index, station letter - 'A', serial number, frequency (0 518, 1 490 kHz)
Generated navtexHeader(Rng& rng) {
    // Every parameter is drawn whatever the form, so p always holds five values in the order
    // listed above, even though only the last form reads frequency.
    const int form = rng.uniformInt(0, 3);
    const int t = rng.uniformInt(0, static_cast<int>(kNavtexTypes.size()) - 1);
    // Index 0 to 25 maps onto 'A' to 'Z'; p keeps the index rather than the character so that
    // every entry of p stays numeric.
    const int stationIndex = rng.uniformInt(0, 25);
    const char station = static_cast<char>('A' + stationIndex);
    const int serial = rng.uniformInt(1, 99);
    const int frequency = rng.uniformInt(0, 1);
    // One table entry supplies the letter, the meaning and the mandatory flag, so all three always
    // agree for a given t.
    const NavtexType& type = kNavtexTypes[static_cast<std::size_t>(t)];
    const std::string h = header(station, type.letter, serial);
    const char* topic = "NAVTEX message headers";
    // Lead-in shared by every form's explanation, naming the four characters that follow ZCZC.
    const std::string layout =
        "In the header ZCZC B1B2B3B4, B1 is the transmitter's identity letter, B2 the "
        "message type (subject indicator) and B3B4 the serial number.";
    const std::string keyWords = "\nKey words: NAVTEX, message type, subject indicator";
    // Wrong meanings: the types next to this one in the list, which candidates confuse.
    auto carriesOf = [](int i) {
        // Adding n before the modulo lets t - 1 wrap at the start: with n = 12, carriesOf(-1)
        // reads index 11 (type Z), and carriesOf(14) for t = 11 reads index 2 (type C).
        const auto n = static_cast<int>(kNavtexTypes.size());
        return std::string(kNavtexTypes[static_cast<std::size_t>((i + n) % n)].carries);
    };
    Generated g;
    // Form, type index, station index, serial and frequency, all stored as doubles.
    g.p = {double(form), double(t), double(stationIndex), double(serial), double(frequency)};
    // Form 0's wrong answers are the meanings one after, one before, two after and three after the
    // type. Offsets +1, +11, +2 and +3 modulo 12 are distinct and non-zero, so none repeats the
    // right answer or another wrong one.
    if (form == 0) {
        g.q = makeQuestion(rng, topic,
                           "A NAVTEX receiver prints a message with the header " + h +
                               ". Under the current NAVTEX Manual, what does the message carry?",
                           std::string(type.carries),
                           {carriesOf(t + 1), carriesOf(t - 1), carriesOf(t + 2), carriesOf(t + 3)},
                           layout + " Type " + type.letter + " carries " + type.carries +
                               " (NAVTEX Manual, subject indicators)." + keyWords);
    } else if (form == 1) {
        // Which of the two fixed replies is correct depends only on type.mandatory, and the other
        // one becomes the first wrong answer, so yes and no are never both marked right.
        const std::string yes =
            std::string("Yes: type ") + type.letter + " may be deselected on the receiver";
        const std::string no = std::string("No: types A, B, D and L cannot be rejected");
        const std::string allNo = "No: every message type must always be printed";
        const std::string onlyZ = "Yes: every type except Z may be deselected";
        g.q = makeQuestion(
            rng, topic,
            "The officer of the watch wants the NAVTEX receiver to stop printing messages such "
            "as " +
                h + ". May the receiver be set to reject this message type?",
            type.mandatory ? no : yes,
            {type.mandatory ? yes : no, allNo, onlyZ,
             std::string("Only while the serial number is not 00")},
            layout +
                " Under the current NAVTEX Manual the receiver must not allow types A "
                "(navigational warnings), B (meteorological warnings), D (search and rescue "
                "information) and L (additional navigational warnings) to be rejected; "
                "other types may be deselected. Type " +
                type.letter + " carries " + type.carries + "." + keyWords + ", rejection");
    } else if (form == 2) {
        // Wrong letters step through the table in strides of five: offsets 5, 10, 15 and 20 reduce
        // modulo 12 to 5, 10, 3 and 8, none of them zero, so the right letter never appears among
        // them. For t = 0 (type A) they are F, L, D and J.
        std::vector<std::string> wrong;
        for (int k = 1; k <= 4; ++k) {
            wrong.push_back(std::string("Type ") +
                            kNavtexTypes[static_cast<std::size_t>(
                                             (t + k * 5) % static_cast<int>(kNavtexTypes.size()))]
                                .letter);
        }
        // Form 2 is form 0 turned round: the meaning is given and the letter is asked.
        g.q = makeQuestion(rng, topic,
                           std::string("Which NAVTEX message type, under the current NAVTEX "
                                       "Manual, carries ") +
                               type.carries + "?",
                           std::string("Type ") + type.letter, wrong,
                           layout + " " + type.carries + " are sent as type " + type.letter +
                               " (NAVTEX Manual, subject indicators)." + keyWords);
    } else {
        // Any form value other than 0, 1 and 2 ends up here. Frequency 1 means 490 kHz and the
        // national-language reply, 0 means 518 kHz and the English reply, and the reply not chosen
        // becomes a wrong answer.
        const bool national = frequency == 1;
        const std::string f = national ? "490 kHz" : "518 kHz";
        const std::string english = "In English, as part of the international NAVTEX service";
        const std::string local =
            "In a language the coastal State chooses, as part of a national NAVTEX service";
        g.q = makeQuestion(
            rng, topic,
            "A NAVTEX receiver set to " + f + " prints a message with the header " + h +
                ". In what language is such a message broadcast?",
            national ? local : english,
            {national ? english : local, std::string("In the language of the ship's flag State"),
             std::string("In English and French, one after the other")},
            "518 kHz carries the international NAVTEX service in English; 490 kHz "
            "is used for national NAVTEX services in the language the coastal "
            "State chooses (NAVTEX Manual). " +
                layout + keyWords + ", 518 kHz, 490 kHz");
    }
    return g;
}

// ---- Distress and safety frequencies of a band -----------------------------------------------

struct DistressBand {
    // Band name used in the explanation's table sentence.
    const char* name;
    // The band's three distress frequencies in kHz. Each ends in .0 or .5, which khz() prints
    // without loss.
    double dsc, telephony, telex;  // kHz
};

// Six bands in ascending order. distressFollowOn takes the neighbouring entries, wrapping at both
// ends, for wrong answers, so this order decides which other band's frequencies appear.
constexpr std::array<DistressBand, 6> kBands{{
    {"MF 2 MHz", 2187.5, 2182.0, 2174.5},
    {"HF 4 MHz", 4207.5, 4125.0, 4177.5},
    {"HF 6 MHz", 6312.0, 6215.0, 6268.0},
    {"HF 8 MHz", 8414.5, 8291.0, 8376.5},
    {"HF 12 MHz", 12577.0, 12290.0, 12520.0},
    {"HF 16 MHz", 16804.5, 16420.0, 16695.0},
}};

// Whole kilohertz print without decimals and anything else with one: 2182.0 gives "2182 kHz" and
// 2187.5 gives "2187.5 kHz".
std::string khz(double f) {
    return fixed(f, std::fmod(f, 1.0) == 0.0 ? 0 : 1) + " kHz";
}

// p: form (0 DSC to telephony, 1 DSC to telex, 2 telephony to DSC, 3 telex to telephony),
//    band index
Generated distressFollowOn(Rng& rng) {
    // Form and band are the only values this function draws itself, so p holds just these two.
    const int form = rng.uniformInt(0, 3);
    const int b = rng.uniformInt(0, static_cast<int>(kBands.size()) - 1);
    const DistressBand& band = kBands[static_cast<std::size_t>(b)];
    // For b = 5 (HF 16 MHz), next wraps to the MF 2 MHz entry.
    const DistressBand& next = kBands[static_cast<std::size_t>((b + 1) % kBands.size())];
    // The size is added before subtracting one because the index arithmetic is unsigned: for b = 0
    // it gives (0 + 6 - 1) % 6 = 5, the HF 16 MHz band.
    const DistressBand& previous =
        kBands[static_cast<std::size_t>((b + kBands.size() - 1) % kBands.size())];
    // Lists all three frequencies of the chosen band and opens every form's explanation, so the
    // right answer is always shown there, whichever form is asked.
    const std::string table = std::string("In the ") + band.name +
                              " band the distress and safety frequencies are " + khz(band.dsc) +
                              " (DSC), " + khz(band.telephony) + " (radiotelephony) and " +
                              khz(band.telex) + " (NBDP, radiotelex). ";
    const std::string reason =
        "Distress traffic follows a DSC alert on the radiotelephony or NBDP frequency of the band "
        "in which the alert was received (Radio Regulations, Appendix 15).";
    const std::string keyWords = "\nKey words: distress and safety frequencies, follow-on traffic";
    Generated g;
    g.p = {double(form), double(b)};
    // DSC frequency given, telephony asked. The wrong answers are the band's other two frequencies
    // and the telephony frequencies of the bands on either side.
    if (form == 0) {
        g.q = makeQuestion(
            rng, "Distress traffic frequencies after a DSC alert",
            "A DSC distress alert is received on " + khz(band.dsc) +
                ". On which frequency should the distress traffic by "
                "radiotelephony be expected?",
            khz(band.telephony),
            {khz(band.telex), khz(band.dsc), khz(next.telephony), khz(previous.telephony)},
            table + reason + keyWords);
    } else if (form == 1) {
        // Same as form 0 but for NBDP: the band's telex frequency is correct, and the neighbours'
        // telex frequencies stand in as wrong answers.
        g.q =
            makeQuestion(rng, "Distress traffic frequencies after a DSC alert",
                         "A DSC distress alert is received on " + khz(band.dsc) +
                             ". The distress traffic will follow by NBDP (radiotelex). On which "
                             "frequency?",
                         khz(band.telex),
                         {khz(band.telephony), khz(band.dsc), khz(next.telex), khz(previous.telex)},
                         table + reason + keyWords);
    } else if (form == 2) {
        // Runs the other way, from the telephony frequency back to the same band's DSC frequency.
        g.q = makeQuestion(rng, "Distress traffic frequencies after a DSC alert",
                           "Distress traffic by radiotelephony is heard on " + khz(band.telephony) +
                               ". On which frequency of the same band are DSC distress alerts "
                               "and acknowledgements sent?",
                           khz(band.dsc),
                           {khz(band.telex), khz(next.dsc), khz(previous.dsc), khz(band.telephony)},
                           table + reason + keyWords);
    } else {
        // Any form value other than 0 to 2 ends up here: the telex frequency is given and the
        // telephony frequency is asked.
        g.q = makeQuestion(
            rng, "Distress traffic frequencies after a DSC alert",
            "Distress traffic by NBDP (radiotelex) is received on " + khz(band.telex) +
                ". Which frequency of the same band carries distress traffic by "
                "radiotelephony?",
            khz(band.telephony),
            {khz(band.dsc), khz(next.telephony), khz(previous.telephony), khz(band.telex)},
            table + reason + keyWords);
    }
    return g;
}

// ---- Standing waves on an antenna feeder ------------------------------------------------------

// p: form (0 SWR, 1 power to the antenna, 2 reflection coefficient, 3 return loss, 4 reflected
//    share from SWR), forward power W, reflected power W, SWR (form 4)
Generated feederSwr(Rng& rng) {
    // All values are drawn whatever the form, so p always holds form, pf, pr and s4, although only
    // form 4 reads s4 and form 4 ignores pf and pr.
    const int form = rng.uniformInt(0, 4);
    // VHF sets get small forward powers with half-watt steps of reflected power; MF/HF sets get
    // larger powers with whole-watt steps.
    const bool vhf = rng.chance(40);
    const double pf = vhf ? rng.pick({20.0, 25.0}) : rng.pick({100.0, 150.0, 200.0, 250.0, 400.0});
    // Reflected power between 4 % and 30 % of the forward power, in whole or half watts.
    const double step = vhf ? 0.5 : 1.0;
    const double pr = rng.stepped(pf * 0.04, pf * 0.30, step);
    // With pr held at 4 % to 30 % of pf, gamma lies between 0.2 and about 0.548, so 1 - gamma
    // stays well above zero and SWR runs from 1.5 to about 3.42. Example: pf = 100 W and pr = 9 W
    // give gamma = 0.3 and SWR = 1.3 / 0.7 = 1.86.
    const double gamma = std::sqrt(pr / pf);
    const double swr = (1.0 + gamma) / (1.0 - gamma);
    // Form 4 has its own SWR, independent of pf and pr: s4 = 3.0 gives g4 = 2 / 4 = 0.5, a
    // reflected share of 25 %.
    const double s4 = rng.stepped(1.2, 4.0, 0.1);
    const double g4 = (s4 - 1.0) / (s4 + 1.0);
    // Lead-in for forms 0 to 3. pr is shown with one decimal so that half-watt VHF values appear
    // in full.
    const std::string set = std::string(vhf ? "A VHF" : "An MF/HF") + " transmitter shows " +
                            str(pf, 0) + " W forward and " + str(pr, 1) +
                            " W reflected power on its feeder. ";
    // Worked solution shared by the explanations of forms 0 and 2.
    const std::string work = "Reflection coefficient = sqrt(Pr / Pf) = sqrt(" + str(pr, 1) + " / " +
                             str(pf, 0) + ") = " + str(gamma, 3) + "; SWR = (1 + " + str(gamma, 3) +
                             ") / (1 - " + str(gamma, 3) + ") = " + str(swr, 2) + ". ";
    const std::string keyWords = "\nKey words: standing wave ratio, reflected power, feeder";
    const char* topic = "Antenna feeder: standing waves and reflected power";
    Generated g;
    g.p = {double(form), pf, pr, s4};
    switch (form) {
        case 0:
            // The wrong answers use the power ratio where its square root belongs, forward power
            // over delivered power, and 1 + gamma without the division.
            g.q = numericQuestion(
                rng, topic, set + "What is the standing wave ratio (SWR), to one decimal place?",
                swr, 1, "", {(1.0 + pr / pf) / (1.0 - pr / pf), pf / (pf - pr), 1.0 + gamma},
                work +
                    "The square root turns the power ratio into the voltage ratio; a high SWR "
                    "points to a fault in the antenna or feeder." +
                    keyWords);
            break;
        case 1:
            // The correct answer leaves feeder loss aside. pf * (1 - gamma) is a wrong answer that
            // scales the power by the voltage ratio.
            g.q = numericQuestion(
                rng, topic, set + "What power reaches the antenna, to one decimal place of a watt?",
                pf - pr, 1, " W", {pf + pr, pr, pf * (1.0 - gamma)},
                "Power delivered = forward - reflected = " + str(pf, 0) + " - " + str(pr, 1) +
                    " = " + str(pf - pr, 1) + " W (losses in the feeder itself left aside)." +
                    keyWords);
            break;
        case 2:
            // pr / pf is the ratio without the square root: with pf = 100 and pr = 9 it gives 0.09
            // against the correct 0.30.
            g.q = numericQuestion(
                rng, topic,
                set + "What is the magnitude of the reflection coefficient, to two decimal places?",
                gamma, 2, "", {pr / pf, 1.0 - gamma, (swr - 1.0) / swr},
                work +
                    "The reflection coefficient is a ratio of voltages, so it is the square "
                    "root of the power ratio." +
                    keyWords);
            break;
        case 3:
            // pf = 100 W and pr = 9 W give 10 log10(11.1) = 10.5 dB. The 20 log10 wrong answer
            // treats the power ratio as a voltage ratio.
            g.q = numericQuestion(
                rng, topic, set + "What is the return loss, in dB to one decimal place?",
                10.0 * std::log10(pf / pr), 1, " dB",
                {20.0 * std::log10(pf / pr), 10.0 * std::log10(pf / (pf - pr)),
                 std::log10(pf / pr)},
                "Return loss = 10 log10(Pf / Pr) = 10 log10(" + str(pf, 0) + " / " + str(pr, 1) +
                    ") = " + str(10.0 * std::log10(pf / pr), 1) +
                    " dB; the larger it is, the better the antenna is matched." + keyWords +
                    ", return loss, decibel");
            break;
        default:
            // Reached for form 4: the reflected share is the square of the coefficient. (SWR - 1)
            // / SWR and 100 / SWR are wrong answers.
            g.q = numericQuestion(
                rng, topic,
                "An SWR meter on an antenna feeder reads " + str(s4, 1) +
                    ". What percentage of the forward power is reflected, to one decimal place?",
                g4 * g4 * 100.0, 1, " %", {g4 * 100.0, (s4 - 1.0) / s4 * 100.0, 100.0 / s4},
                "Reflection coefficient = (SWR - 1) / (SWR + 1) = (" + str(s4, 1) + " - 1) / (" +
                    str(s4, 1) + " + 1) = " + str(g4, 3) + "; reflected share = coefficient² = " +
                    str(g4 * g4 * 100.0, 1) + " %." + keyWords);
            break;
    }
    return g;
}

// ---- Radio-frequency hazard near an antenna ---------------------------------------------------

// p: form (0 power density, 1 safe distance, 2 EIRP, 3 safe distance from dBi), power W,
//    gain (ratio), distance m (form 0), limit W/m² (forms 1, 3), gain dBi (forms 2, 3),
//    feeder loss dB (form 2)
Generated rfHazard(Rng& rng) {
    // Power, both kinds of gain, distance, limit and loss are drawn whatever the form, so p always
    // has seven entries in the order listed above.
    const int form = rng.uniformInt(0, 3);
    const double p = rng.pick({25.0, 50.0, 100.0, 150.0, 250.0, 400.0});
    const double dbi = rng.pick({2.15, 3.0, 5.0, 6.0, 9.0, 12.0});
    // Forms 2 and 3 state the gain in dBi, so the ratio is derived from it (3 dBi gives about
    // 2.00, 12 dBi about 15.85). Forms 0 and 1 pick a ratio directly and leave dbi unused.
    const double gain = form >= 2 ? std::pow(10.0, dbi / 10.0) : rng.pick({1.64, 2.0, 3.0, 5.0});
    const double r = rng.stepped(0.5, 6.0, 0.5);
    const double limit = rng.pick({2.0, 10.0});
    const double loss = rng.stepped(0.5, 3.0, 0.5);
    const double kFourPi = 4.0 * kPi;
    const std::string keyWords =
        "\nKey words: radio-frequency radiation, power density, safe distance";
    const char* topic = "Radio-frequency hazard near a transmitting antenna";
    Generated g;
    g.p = {double(form), p, gain, r, limit, dbi, loss};
    if (form == 0) {
        // 100 W into gain 2 at r = 2 m gives 200 / (4 pi x 4) = 3.98 W/m². The wrong answers drop
        // one power of r, drop the gain, or drop the 4 pi.
        const double s = p * gain / (kFourPi * r * r);
        g.q = numericQuestion(
            rng, topic,
            "A transmitter feeds " + str(p, 0) + " W to an antenna of gain " + str(gain, 2) +
                " (as a ratio). Taking the far-field formula, what is the power density " +
                str(r, 1) + " m from the antenna, in W/m² to two decimal places?",
            s, 2, " W/m²", {p * gain / (kFourPi * r), p / (kFourPi * r * r), p * gain / (r * r)},
            "S = P x G / (4 pi r²) = " + str(p, 0) + " x " + str(gain, 2) + " / (4 pi x " +
                str(r, 1) + "²) = " + str(s, 2) +
                " W/m². The density falls with the square of the distance." + keyWords);
    } else if (form == 1) {
        // The density formula solved for r, with S set to the limit: 100 W, gain 2 and 10 W/m²
        // give sqrt(200 / 125.7) = 1.26 m.
        const double d = std::sqrt(p * gain / (kFourPi * limit));
        g.q = numericQuestion(
            rng, topic,
            "A transmitter feeds " + str(p, 0) + " W to an antenna of gain " + str(gain, 2) +
                " (as a ratio). The ship's safety instructions limit exposure to " + str(limit, 0) +
                " W/m². Taking the far-field formula, within what distance of the antenna may "
                "no one stay while it transmits, in metres to one decimal place?",
            d, 1, " m",
            {p * gain / (kFourPi * limit), std::sqrt(p / (kFourPi * limit)),
             std::sqrt(p * gain / limit)},
            "r = sqrt(P x G / (4 pi S)) = sqrt(" + str(p, 0) + " x " + str(gain, 2) +
                " / (4 pi x " + str(limit, 0) + ")) = " + str(d, 1) +
                " m. Mark the zone and keep people out of it while the set transmits." + keyWords);
    } else if (form == 2) {
        // Gain and loss combine in dB before conversion: 100 W, 6 dBi and 1 dB loss give 100 x
        // 10^0.5 = 316 W. The wrong answers add the loss, ignore it, or multiply by the dB
        // difference itself.
        const double eirp = p * std::pow(10.0, (dbi - loss) / 10.0);
        g.q = numericQuestion(
            rng, topic,
            "A transmitter delivers " + str(p, 0) + " W into a feeder with a loss of " +
                str(loss, 1) + " dB, feeding an antenna of " + str(dbi, 2) +
                " dBi. What is the effective isotropic radiated power (EIRP), to the nearest "
                "watt?",
            eirp, 0, " W",
            {p * std::pow(10.0, (dbi + loss) / 10.0), p * std::pow(10.0, dbi / 10.0),
             p * (dbi - loss)},
            "EIRP = P x 10^((G - L) / 10) = " + str(p, 0) + " x 10^((" + str(dbi, 2) + " - " +
                str(loss, 1) + ") / 10) = " + str(eirp, 0) +
                " W: the feeder loss is subtracted in dB before the gain is applied." + keyWords +
                ", EIRP, dBi");
    } else {
        // The same distance as form 1, but the gain is the ratio derived from dbi. The first wrong
        // answer puts the dBi figure in place of that ratio.
        const double d = std::sqrt(p * gain / (kFourPi * limit));
        g.q = numericQuestion(
            rng, topic,
            "A " + str(p, 0) + " W transmitter feeds an antenna of " + str(dbi, 2) +
                " dBi. The ship's safety instructions limit exposure to " + str(limit, 0) +
                " W/m². Taking the far-field formula and no feeder loss, what is the minimum "
                "safe distance from the antenna, in metres to one decimal place?",
            d, 1, " m",
            {std::sqrt(p * dbi / (kFourPi * limit)), std::sqrt(p / (kFourPi * limit)),
             p * gain / (kFourPi * limit)},
            "Gain = 10^(" + str(dbi, 2) + " / 10) = " + str(gain, 2) +
                "; r = sqrt(P x G / (4 pi S)) = sqrt(" + str(p, 0) + " x " + str(gain, 2) +
                " / (4 pi x " + str(limit, 0) + ")) = " + str(d, 1) + " m." + keyWords + ", dBi");
    }
    return g;
}

}  // namespace

// Static storage keeps the array alive after the call, so the returned span stays valid. The ids
// given here are the strings that gmdssUses refers to.
std::span<const TemplateInfo> gmdssTemplates() {
    static const std::array<TemplateInfo, 4> list{{
        {"goc.navtex_header", "NAVTEX message headers", navtexHeader, {}},
        {"goc.distress_followon",
         "Distress traffic frequencies after a DSC alert",
         distressFollowOn,
         {}},
        {"goc.feeder_swr", "Antenna feeder: standing waves and reflected power", feederSwr, {}},
        {"goc.rf_hazard", "Radio-frequency hazard near a transmitting antenna", rfHazard, {}},
    }};
    return list;
}

// Each of the seven entries ties a template id from gmdssTemplates to a section title under
// gmdssc1 or gmdssc2. Feeder SWR, RF hazard and distress follow-on appear under both; the NAVTEX
// header appears only under gmdssc1.
std::span<const TemplateUse> gmdssUses() {
    static const std::array<TemplateUse, 7> list{{
        {"gmdssc1", "Maritime safety information: NAVTEX and EGC", "goc.navtex_header"},
        {"gmdssc1", "Distress and safety frequencies", "goc.distress_followon"},
        {"gmdssc1", "Radio principles and antennas", "goc.feeder_swr"},
        {"gmdssc1", "Radio principles and antennas", "goc.rf_hazard"},
        {"gmdssc2", "Hazards of radio equipment", "goc.rf_hazard"},
        {"gmdssc2", "Breakdown of radio installations", "goc.feeder_swr"},
        {"gmdssc2", "Radio services when abandoning ship", "goc.distress_followon"},
    }};
    return list;
}

}  // namespace velmor::bankgen
