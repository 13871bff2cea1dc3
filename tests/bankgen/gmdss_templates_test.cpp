// Independent checks of the computed templates written for the GMDSS general operator: the
// NAVTEX and distress-frequency tables are written out here again, the antenna formulas from
// the textbook.

#include <array>
#include <string>

#include "template_checks.h"

namespace velmor::bankgen::checks {

namespace {

// Message type letters in the template's order, and the ones a receiver may not reject.
constexpr std::string_view kTypeLetters = "ABCDEFGHJKLZ";
// Form 1 of goc.navtex_header expects the answer to begin with "No:" exactly when the drawn letter
// is one of these four.
constexpr std::string_view kMandatory = "ABDL";

// One band's three frequencies, all in kHz: the DSC frequency, then telephony, then telex.
struct Band {
    double dsc, telephony, telex;  // kHz
};
// Six rows, indexed by p[1] of goc.distress_followon; row 0 is the 2 MHz band.
constexpr std::array<Band, 6> kBands{{{2187.5, 2182, 2174.5},
                                      {4207.5, 4125, 4177.5},
                                      {6312, 6215, 6268},
                                      {8414.5, 8291, 8376.5},
                                      {12577, 12290, 12520},
                                      {16804.5, 16420, 16695}}};

}  // namespace

// Builds one check per GMDSS template id; each check reads the drawn parameters g.p and the
// question g.q of one draw.
CheckMap gmdssChecks() {
    CheckMap m;
    // p[0] selects the form, p[1] indexes kTypeLetters (0 to 11), p[2] is the station's offset
    // from 'A' and p[3] the serial number.
    m["goc.navtex_header"] = [](const Generated& g) {
        const int form = int(g.p[0]);
        const char letter = kTypeLetters[static_cast<std::size_t>(g.p[1])];
        const char station = static_cast<char>('A' + int(g.p[2]));
        // Three chars hold two digits and the terminator, and "%02d" pads single digits; for
        // example p = {0, 3, 1, 7} gives the header "ZCZC BD07".
        char serial[3];
        std::snprintf(serial, sizeof serial, "%02d", int(g.p[3]));
        const std::string header = std::string("ZCZC ") + station + letter + serial;
        // In form 2 the answer names only the type, so the question is not searched for the
        // header.
        if (form != 2) {
            EXPECT_NE(g.q.ques.find(header), std::string::npos) << g.q.ques;
        }
        switch (form) {
            case 1:
                EXPECT_EQ(g.q.a.starts_with("No:"), kMandatory.find(letter) != std::string::npos)
                    << header << " -> " << g.q.a;
                break;
            case 2:
                EXPECT_EQ(g.q.a, std::string("Type ") + letter);
                break;
            case 3:
                // The answer begins "In English" exactly when p[4] is 0.
                EXPECT_EQ(g.q.a.starts_with("In English"), g.p[4] == 0) << g.q.ques;
                break;
            // Forms 0 and above 3 land here; meanings are indexed by the same p[1] as
            // kTypeLetters, so both lists must keep the same order.
            default: {
                // The answer is the meaning of this letter and of no other: each meaning once.
                static const std::array<std::string_view, 12> meanings{
                    "navigational warnings",
                    "meteorological warnings",
                    "ice reports",
                    "search and rescue information, piracy warnings and tsunami warnings",
                    "meteorological forecasts",
                    "pilot and VTS service messages",
                    "AIS service messages",
                    "LORAN messages",
                    "GNSS messages",
                    "messages on other electronic navigational aids",
                    "navigational warnings additional to those of type A",
                    "no messages on hand"};
                EXPECT_EQ(g.q.a, meanings[static_cast<std::size_t>(g.p[1])]) << header;
            }
        }
    };
    // p[0] (0 to 3) picks a pair from the two arrays: form 0 gives the DSC frequency and expects
    // telephony, form 1 DSC to telex, form 2 telephony to DSC, form 3 telephony to telex.
    m["goc.distress_followon"] = [](const Generated& g) {
        const Band& band = kBands[static_cast<std::size_t>(g.p[1])];
        const double expected[] = {band.telephony, band.telex, band.dsc, band.telephony};
        const double given[] = {band.dsc, band.dsc, band.telephony, band.telex};
        const int form = int(g.p[0]);
        EXPECT_DOUBLE_EQ(firstNumber(g.q.a), expected[form]) << g.q.ques;
        // The given frequency is searched with one decimal only when it has a fraction: 4207.5 as
        // "4207.5", 2182 as "2182".
        EXPECT_NE(g.q.ques.find(fixed(given[form], std::fmod(given[form], 1.0) == 0 ? 0 : 1)),
                  std::string::npos)
            << g.q.ques;
    };
    // p[1] is forward power, p[2] reflected power, p[3] the SWR used by form 4; rho is the
    // reflection coefficient; e.g. 100 W forward and 4 W reflected give rho 0.2, SWR 1.5 and a
    // return loss of about 13.98 dB.
    m["goc.feeder_swr"] = [](const Generated& g) {
        const double pf = g.p[1], pr = g.p[2], s = g.p[3];
        const double rho = std::sqrt(pr / pf);
        switch (int(g.p[0])) {
            case 0:
                expectNumber(g, (1 + rho) / (1 - rho));
                // An SWR below 1 is impossible while rho lies in [0, 1).
                EXPECT_GE(firstNumber(g.q.a), 1.0);
                break;
            case 1:
                expectNumber(g, pf - pr);
                break;
            case 2:
                expectNumber(g, rho);
                break;
            case 3:
                expectNumber(g, 10 * std::log10(pf / pr));
                break;
            default: {
                // Form 4 goes back from SWR to reflected power: s = 1.5 gives 0.5 / 2.5 = 0.2, so
                // 4 % of the power.
                const double reflected = (s - 1) / (s + 1);
                expectNumber(g, 100 * reflected * reflected);
            }
        }
    };
    // Forms 0 and 1 take the gain as a ratio from p[2]; forms 2 and 3 convert p[5] from dBi, so 3
    // dBi is about 2.
    m["goc.rf_hazard"] = [](const Generated& g) {
        const double p = g.p[1], r = g.p[3], limit = g.p[4], dbi = g.p[5], loss = g.p[6];
        const double gainRatio = int(g.p[0]) >= 2 ? std::pow(10, dbi / 10) : g.p[2];
        switch (int(g.p[0])) {
            case 0:
                // Power density at distance r: P times gain spread over a sphere of radius r.
                expectNumber(g, p * gainRatio / (4 * kPiT * r * r));
                break;
            case 2:
                // EIRP in watts with the feeder loss p[6] dB taken off the gain: 100 W, 3 dBi and
                // 3 dB loss give 100 W.
                expectNumber(g, p * std::pow(10, (dbi - loss) / 10));
                break;
            default:
                // Forms 1 and 3: the distance at which the density falls to the limit.
                expectNumber(g, std::sqrt(p * gainRatio / (4 * kPiT * limit)));
        }
    };
    return m;
}

}  // namespace velmor::bankgen::checks
