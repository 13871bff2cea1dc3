// Computed templates of radio (GMDSS) and radar. Parameters (the `p` of each result) are listed
// above each template.

#include <array>

#include "templates.h"

namespace velmor::bankgen {

namespace {

// Generates randomized radio and radar calculation questions. Each generator takes an Rng and
// returns a Generated: q holds the question, and p records the values that were drawn. A generator
// draws its inputs, computes the correct answer, builds wrong options from typical slips such as a
// missing factor of two or the wrong unit, and passes these with a worked explanation to
// numericQuestion or makeQuestion. kTemplates binds each generator to a dotted key and a title,
// and radioTemplates exposes that table. kC is the speed of light in m/s, used by the wavelength
// and radar-timing formulas.
constexpr double kC = 3e8;  // the value radio courses use

// vhfChannel passes the answer and all four distractors through this one formatter, so every
// option uses the same three-decimal form.
std::string mhz(double f) {
    return fixed(f, 3) + " MHz";
}

// p: variant (0 MHz, 1 kHz), frequency
Generated wavelength(Rng& rng) {
    // Variant 0 asks in MHz and variant 1 in kHz; p[0] stores the variant as 0.0 or 1.0.
    const int v = rng.uniformInt(0, 1);
    Generated g;
    if (v == 0) {
        // Example: 100 MHz gives 3e8 / 1e8 = 3.000 m. The distractors are f / 300 = 0.333, ten
        // times the answer (30) and a quarter wave (0.75).
        const double f = rng.stepped(30.0, 300.0, 0.025);
        g.p = {0.0, f};
        g.q = numericQuestion(
            rng, "Wavelength and frequency",
            "Taking c = 3 x 10^8 m/s, what is the wavelength of a " + fixed(f, 3) + " MHz signal?",
            kC / (f * 1e6), 3, " m",
            {f / 300.0, kC / (f * 1e3) / 1000.0 * 10.0, kC / (f * 1e6) / 4.0},
            "Wavelength = c / f = 300 / f(MHz) = 300 / " + fixed(f, 3) + " = " +
                fixed(kC / (f * 1e6), 3) + " m.\nKey words: wavelength, frequency, lambda = c / f");
    } else {
        // Example: 500 kHz gives 3e8 / 5e5 = 600.0 m. The distractors are 6000 (ten times), 1.667
        // (f / 300) and 150 (a quarter wave).
        const double f = rng.stepped(300.0, 25000.0, 0.5);
        g.p = {1.0, f};
        g.q = numericQuestion(
            rng, "Wavelength and frequency",
            "Taking c = 3 x 10^8 m/s, what is the wavelength of a " + fixed(f, 1) + " kHz signal?",
            kC / (f * 1e3), 1, " m", {kC / (f * 1e3) * 10.0, f / 300.0, kC / (f * 1e3) / 4.0},
            "Wavelength = 300,000 / f(kHz) = 300,000 / " + fixed(f, 1) + " = " +
                fixed(kC / (f * 1e3), 1) + " m.\nKey words: wavelength, MF/HF, lambda = c / f");
    }
    return g;
}

// p: frequency MHz
Generated quarterWave(Rng& rng) {
    // The frequency comes either from the marine VHF band (156 to 162 MHz) or from 2 to 30 MHz,
    // chosen by rng.chance(50).
    const double f =
        rng.chance(50) ? rng.stepped(156.0, 162.0, 0.025) : rng.stepped(2.0, 30.0, 0.005);
    // Example: 156.8 MHz gives a wavelength of 1.913 m and l = 0.478 m, while 2 MHz gives 150 m
    // and 37.5 m. Above 100 MHz the answer keeps three decimals because it is under a metre. The
    // distractors are the full, half and eighth wave.
    const double l = kC / (f * 1e6) / 4.0;
    Generated g;
    g.p = {f};
    g.q = numericQuestion(rng, "Quarter-wave antenna length",
                          "What is the length of a quarter-wave antenna for " + fixed(f, 3) +
                              " MHz (c = 3 x 10^8 m/s, "
                              "end effect ignored)?",
                          l, f > 100 ? 3 : 2, " m", {l * 4.0, l * 2.0, l / 2.0},
                          "Wavelength = 300 / " + fixed(f, 3) + " = " + fixed(l * 4.0, 3) +
                              " m; a quarter of it = " + fixed(l, 3) +
                              " m.\nKey words: quarter-wave antenna, wavelength");
    return g;
}

// Channels up to 28 step 50 kHz from 156.000 MHz, and higher channels step 50 kHz from 156.025 MHz
// after subtracting 60. So channel 16 gives 156.800 and channel 70 gives 156.525. Callers pass 1
// to 28 or 60 to 88.
double vhfShipTx(int ch) {
    return ch <= 28 ? 156.0 + 0.05 * ch : 156.025 + 0.05 * (ch - 60);
}

// p: channel
Generated vhfChannel(Rng& rng) {
    int ch = 0;
    do {
        // The channel is redrawn whenever 75 or 76 comes up, so neither is ever asked.
        ch = rng.chance(50) ? rng.uniformInt(1, 28) : rng.uniformInt(60, 88);
    } while (ch == 75 || ch == 76);
    const double f = vhfShipTx(ch);
    Generated g;
    g.p = {double(ch)};
    // The distractors are the duplex coast frequency (+4.6 MHz), a 25 kHz offset and one 50 kHz
    // step either side. For channel 16 these are 161.400, 156.825, 156.750 and 156.850 MHz.
    g.q = makeQuestion(
        rng, "VHF channel frequencies",
        "What is the ship-station transmitting frequency of VHF channel " + std::to_string(ch) +
            "?",
        mhz(f), {mhz(f + 4.6), mhz(f + 0.025), mhz(f - 0.05), mhz(f + 0.05)},
        "ITU Radio Regulations Appendix 18: ship transmit frequency = 156.000 + 0.050 x n MHz "
        "for channels 1 to 28 and 156.025 + 0.050 x (n - 60) MHz for channels 60 to 88; duplex "
        "coast stations transmit 4.6 MHz higher. Channel " +
            std::to_string(ch) + ": " + mhz(f) +
            " (e.g. channel 16 = 156.800 MHz, channel 70 = 156.525 MHz).\nKey words: VHF "
            "channel, Appendix 18, simplex, duplex");
    return g;
}

// Describes one MMSI category: its leading digits, whether a MID from kMids follows them, and the
// name that serves as its answer and as a distractor for the other categories.
struct MmsiKind {
    const char* prefix;  // digits before the MID or the serial
    bool usesMid;
    const char* name;
};
// mmsi stores the row index in p. Index 0, the ship station with an empty prefix, is the only row
// that gets the last-digit rule.
constexpr std::array<MmsiKind, 9> kKinds{{
    {"", true, "A ship station"},
    {"0", true, "A group of ship stations"},
    {"00", true, "A coast station"},
    {"111", true, "A SAR aircraft"},
    {"970", false, "An AIS-SART"},
    {"972", false, "A man-overboard device (AIS MOB)"},
    {"974", false, "An EPIRB with AIS locator"},
    {"98", true, "A craft associated with a parent ship"},
    {"99", true, "An aid to navigation (AtoN)"},
}};
// Every entry has three digits. So a coast station is 00, then three MID digits, then four random
// digits.
constexpr std::array<int, 10> kMids{548, 636, 538, 351, 563, 477, 215, 249, 311, 566};

// p: kind index
Generated mmsi(Rng& rng) {
    const int k = rng.uniformInt(0, static_cast<int>(kKinds.size()) - 1);
    const MmsiKind& kind = kKinds[static_cast<std::size_t>(k)];
    std::string digits = kind.prefix;
    if (kind.usesMid)
        digits += std::to_string(rng.pick(std::span<const int>(kMids)));
    // Random digits pad the number to exactly nine. A ship gets its MID plus six digits, an
    // AIS-SART gets 970 plus six, and a group gets 0, the MID and five. No prefix plus MID is
    // longer than six characters, so the loop only ever appends.
    while (digits.size() < 9)
        digits += static_cast<char>('0' + rng.uniformInt(0, 9));
    if (k == 0 && digits[8] == '0')
        digits[8] = '7';  // keep clear of trailing-zero conventions
    // The options are the eight other category names, shuffled. Every choice is therefore a real
    // MMSI category.
    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<int>(i) != k)
            wrong.emplace_back(kKinds[i].name);
    }
    rng.shuffle(wrong);
    Generated g;
    g.p = {double(k)};
    g.q = makeQuestion(
        rng, "MMSI formats",
        "A DSC or AIS message carries MMSI " + digits + ". What kind of station sent it?",
        kind.name, wrong,
        "ITU-R M.585: ship MIDxxxxxx; group 0MIDxxxxx; coast station 00MIDxxxx; SAR aircraft "
        "111MIDxxx; AIS-SART 970xxyyyy; MOB device 972xxyyyy; EPIRB-AIS 974xxyyyy; craft of a "
        "parent ship 98MIDxxxx; AtoN 99MIDxxxx. MMSI " +
            digits + " is: " + kind.name +
            ".\nKey words: MMSI, MID, maritime identification digits");
    return g;
}

// p: variant (0 ratio to dB, 1 dB to ratio), a, b
Generated decibel(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    Generated g;
    if (v == 0) {
        // Example: P1 = 10 W with factor 2 gives P2 = 20 W and 3.01 dB. The distractors are 6.02
        // dB (the voltage formula), the bare ratio 2, and -3.01 dB (the ratio inverted).
        const double p1 = rng.pick({1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0});
        const double p2 = p1 * rng.stepped(1.5, 40.0, 0.5);
        const double db = 10.0 * std::log10(p2 / p1);
        g.p = {0.0, p1, p2};
        g.q = numericQuestion(
            rng, "Decibels and power ratio",
            "An amplifier raises a signal from " + str(p1, 0) + " W to " + str(p2, 1) +
                " W. What is the gain in decibels?",
            db, 1, " dB", {20.0 * std::log10(p2 / p1), p2 / p1, 10.0 * std::log10(p1 / p2)},
            "Gain = 10 x log10(P2 / P1) = 10 x log10(" + str(p2 / p1, 3) + ") = " + str(db, 1) +
                " dB (20 log is for voltage ratios).\nKey words: decibel, power ratio");
    } else {
        // Example: 3 dB gives 10^0.3 = 1.995. The distractors are 1.413 (dB / 20), 0.3 (dB / 10)
        // and 0.998 (half the answer). p[2] is 0.0 so that both variants store three values.
        const double db = rng.stepped(1.0, 30.0, 0.5);
        const double r = std::pow(10.0, db / 10.0);
        g.p = {1.0, db, 0.0};
        g.q = numericQuestion(
            rng, "Decibels and power ratio",
            "What power ratio corresponds to a gain of " + str(db, 1) + " dB?", r, 2, "",
            {std::pow(10.0, db / 20.0), db / 10.0, std::pow(10.0, db / 10.0) / 2.0},
            "Ratio = 10^(dB / 10) = 10^(" + str(db / 10.0, 2) + ") = " + str(r, 2) +
                ". Every 3 dB "
                "doubles the power.\nKey words: decibel, power ratio");
    }
    return g;
}

// p: echo time microseconds
Generated echoRange(Rng& rng) {
    const double t = rng.stepped(2.0, 400.0, 0.5);
    // The division by two reflects the out-and-back trip. Example: 100 microseconds gives 15000 m
    // = 8.10 nm. The distractors are 16.20 (no halving), 15.00 (kilometres) and 4.05 (halved
    // twice).
    const double m = kC * t * 1e-6 / 2.0;
    Generated g;
    g.p = {t};
    g.q = numericQuestion(
        rng, "Radar range from echo time",
        "A radar echo returns " + str(t, 1) +
            " microseconds after the pulse was transmitted. What "
            "is the target's range (c = 3 x 10^8 m/s)?",
        m / 1852.0, 2, " nm", {m * 2.0 / 1852.0, m / 1000.0, m / 1852.0 / 2.0},
        "Range = c x t / 2 (the pulse travels out and back) = 150 m per microsecond x " +
            str(t, 1) + " = " + str(m, 0) + " m = " + str(m / 1852.0, 2) +
            " nm.\nKey words: radar range, "
            "echo time, c x t / 2");
    return g;
}

// p: PRF Hz
Generated prfRange(Rng& rng) {
    // The PRF is a multiple of 50 Hz. Example: 1000 Hz gives 3e8 / 2000 = 150000 m = 81.0 nm. The
    // distractors are 162.0 (no halving), 150.0 (kilometres) and 40.5.
    const double prf = rng.uniformInt(10, 80) * 50;
    const double r = kC / (2.0 * prf) / 1852.0;
    Generated g;
    g.p = {prf};
    g.q = numericQuestion(rng, "Pulse repetition frequency and range",
                          "A radar transmits " + str(prf, 0) +
                              " pulses per second. Beyond what range do echoes "
                              "return after the next pulse has gone (maximum unambiguous range)?",
                          r, 1, " nm", {kC / prf / 1852.0, kC / (2.0 * prf) / 1000.0, r / 2.0},
                          "Time between pulses = 1 / " + str(prf, 0) +
                              " s; range = c / (2 x PRF) = " + str(kC / (2.0 * prf), 0) +
                              " m = " + str(r, 1) +
                              " nm.\nKey words: PRF, pulse "
                              "repetition frequency, maximum range");
    return g;
}

// p: pulse length microseconds
Generated pulseLength(Rng& rng) {
    const double tau = rng.stepped(0.05, 1.20, 0.01);
    // 150 m per microsecond is c / 2, so kC is not needed here. Example: 0.50 microseconds gives
    // 75.0 m. The distractors are 150.0, 300.0 (150 / tau) and 37.5.
    const double d = 150.0 * tau;
    Generated g;
    g.p = {tau};
    g.q = numericQuestion(
        rng, "Range discrimination and pulse length",
        "A radar uses a pulse length of " + str(tau, 2) +
            " microseconds. What is its theoretical "
            "range discrimination (c = 3 x 10^8 m/s)?",
        d, 1, " m", {300.0 * tau, 150.0 / tau, 75.0 * tau},
        "Range discrimination = c x pulse length / 2 = 150 m per microsecond x " + str(tau, 2) +
            " = " + str(d, 1) +
            " m; two targets on the same bearing closer than this merge into "
            "one echo. Shorter pulses are used on short ranges.\nKey words: range discrimination, "
            "pulse length");
    return g;
}

// p: variant (0 radar horizon, 1 detection range), antenna height m, target height m
Generated radarHorizon(Rng& rng) {
    const int v = rng.uniformInt(0, 1);
    const double h = rng.stepped(10.0, 50.0, 0.5);
    // Both heights are drawn in either variant, so p always holds the variant, the antenna height
    // and the target height. The target height enters only variant 1.
    const double t = rng.uniformInt(2, 60);
    Generated g;
    g.p = {double(v), h, t};
    if (v == 0) {
        // Example: h = 25 m gives 2.21 x 5 = 11.05 nm. The distractors are 10.4 (the optical 2.08
        // factor), 5.5 (a linear h / 10) and 6.1 (the 1.22 factor).
        g.q = numericQuestion(
            rng, "Radar horizon",
            "Using d = 2.21 x sqrt(h) (d in nautical miles, h in metres), what is the radar "
            "horizon for an antenna " +
                str(h, 1) + " m above the sea?",
            2.21 * std::sqrt(h), 1, " nm",
            {2.08 * std::sqrt(h), 2.21 * h / 10.0, 1.22 * std::sqrt(h)},
            "d = 2.21 x sqrt(" + str(h, 1) + ") = " + str(2.21 * std::sqrt(h), 1) +
                " nm; the radar "
                "horizon lies beyond the visible horizon (2.08 sqrt h) because radio waves bend "
                "more."
                "\nKey words: radar horizon, super-refraction, antenna height");
    } else {
        // Example: h = 25 m and t = 16 m give 2.21 x (5 + 4) = 19.89 nm. The distractors are 14.15
        // (both heights under one root), 11.05 (target ignored) and 18.72 (factor 2.08).
        const double r = 2.21 * (std::sqrt(h) + std::sqrt(t));
        g.q = numericQuestion(
            rng, "Radar horizon",
            "Using d = 2.21 x (sqrt(h1) + sqrt(h2)), at what maximum range can a target " +
                str(t, 0) + " m high be detected by an antenna " + str(h, 1) +
                " m high, in standard "
                "conditions?",
            r, 1, " nm",
            {2.21 * std::sqrt(h + t), 2.21 * std::sqrt(h), 2.08 * (std::sqrt(h) + std::sqrt(t))},
            "d = 2.21 x (sqrt(" + str(h, 1) + ") + sqrt(" + str(t, 0) + ")) = " + str(r, 1) +
                " nm.\nKey words: radar horizon, target height, detection range");
    }
    return g;
}

// Each row holds the dotted key used by the competence table in registry.cpp, a title, the
// generator and an empty last field.
constexpr TemplateInfo kTemplates[] = {
    {"radio.wavelength", "Wavelength and frequency", wavelength, {}},
    {"radio.quarter_wave", "Quarter-wave antenna length", quarterWave, {}},
    {"radio.vhf_channel", "VHF channel frequencies", vhfChannel, {}},
    {"radio.mmsi", "MMSI formats", mmsi, {}},
    {"radio.decibel", "Decibels and power ratio", decibel, {}},
    {"radar.echo_range", "Radar range from echo time", echoRange, {}},
    {"radar.prf_range", "Pulse repetition frequency and range", prfRange, {}},
    {"radar.pulse_length", "Range discrimination and pulse length", pulseLength, {}},
    {"radar.horizon", "Radar horizon", radarHorizon, {}},
};

}  // namespace

// Returns a view of this file's static array, so the span stays valid for the whole program.
std::span<const TemplateInfo> radioTemplates() {
    return kTemplates;
}

}  // namespace velmor::bankgen
